/*
 * Carries the register's selection into the dialog's controls and back. opisRadniciSel describes
 * the links and the payment options, uKontrole fills them from `selekcija`, and izKontrola builds
 * a new `selekcija` from the result. The control names such as "lblMesto" are the keys joining the
 * three, so they must be spelled alike in each. The payment options are tied to the texts in
 * kIsplate by their numbers 1 to 4.
 */
#include "payroll/zaposleni/F_Radnici_Sel.h"

namespace zorel {
namespace {

// The payment modes by their options' values; 0: none chosen.
const char* const kIsplate[] = {"", "SVI", "BLAGAJNA", "KNJIZICA", "TR"};

// Each link names the chooser form and the properties holding the chosen id and name. The degree
// has no form of its own: it uses the generic F__Izbor, which is told the class and the key field
// through ulazi. The last number of each payment option is its index in kIsplate, so "Knjizica"
// with 3 stands for "KNJIZICA".
OpisSelekcije opisRadniciSel() {
    return kratkaSelekcija(
        "F_Radnici_Sel",
        {vezaSelekcije("lblMesto", "cmdMesto", QStringLiteral("Mesto:"),
                       {QStringLiteral("F_Mesta_Izbor"), "Mes_Id", "MES_NAZIV"}),
         vezaSelekcije("lblOpstina", "cmdOpstina", QStringLiteral("Opština:"),
                       {QStringLiteral("F_Opstine_Izbor"), "Ops_Id", "Ops_NAZIV"}),
         vezaSelekcije("lblMZ", "cmdMZ", QStringLiteral("Mesna zajednica:"),
                       {QStringLiteral("F_MZ_Izbor"), "Mz_Id", "Mz_NAZIV"}),
         vezaSelekcije("lblRadnoMesto", "cmdRadnoMesto", QStringLiteral("Radno mesto:"),
                       {QStringLiteral("F_Radna_Mesta_Izbor"), "Rm_Id", "Rm_NAZIV"}),
         vezaSelekcije("lblSS", "cmdSS", QStringLiteral("Školska sprema:"),
                       {QStringLiteral("F_Skolska_Sprema_Izbor"), "Ss_Id", "Ss_NAZIV"}),
         vezaSelekcije(
             "lblSSS", "cmdSSS", QStringLiteral("Stepen ŠS:"),
             {.forma = QStringLiteral("F__Izbor"),
              .id = "lngId",
              .naziv = "Sss_Naziv",
              .ulazi = {{QStringLiteral("strImeKlase"), QStringLiteral("clsStepeniSkolskihSprema")},
                        {QStringLiteral("strPK"), QStringLiteral("Sss_Id")}},
              .nazivIzReda = true}),
         vezaSelekcije("lblOrgJed", "cmdOrgJed", QStringLiteral("Org. jedinica:"),
                       {QStringLiteral("F_OJ_Izbor"), "Oj_Id", "Oj_Naziv"}),
         {.vrsta = VrstaSelekcije::Opcije,
          .ime = "Isplata",
          .ime2 = "frmIsplata",
          .natpis = QStringLiteral("Način isplate:"),
          .opcije = {{"optSvi", QStringLiteral("Svi"), 1},
                     {"optBlagajna", QStringLiteral("Blagajna"), 2},
                     {"optKnjizica", QStringLiteral("Knjizica"), 3},
                     {"optTekuciRacun", QStringLiteral("Tekuci racun"), 4}},
          .podrazumevano = 0}});
}

}  // namespace

F_Radnici_Sel::F_Radnici_Sel(QWidget* parent) : OkvirSelekcije(opisRadniciSel(), parent) {}

void F_Radnici_Sel::uKontrole() {
    const SelekcijaRadnika& s = selekcija;
    postaviVezu("lblMesto", s.lngMesId, s.strMesto);
    postaviVezu("lblOpstina", s.lngOpsId, s.strOpstina);
    postaviVezu("lblMZ", s.lngMzId, s.strMZ);
    postaviVezu("lblRadnoMesto", s.lngRmId, s.strRadnoMesto);
    postaviVezu("lblSS", s.lngSsId, s.strSS);
    postaviVezu("lblSSS", s.lngSssId, s.strSSS);
    postaviVezu("lblOrgJed", s.lngOjId, s.strOJ);
    // Turns the stored text back into the option's number: "TR" gives 4. An empty or unknown text
    // leaves 0, which selects no option.
    int opcija = 0;
    for (int i = 1; i < 5; ++i)
        if (s.strIsplata == QLatin1String(kIsplate[i])) opcija = i;
    postaviOpciju("Isplata", opcija);
}

// A payment mode left unchosen keeps the one the register had.
void F_Radnici_Sel::izKontrola(const RezultatSelekcije& r) {
    // Starts from an empty record, not from the current one, so a field added to SelekcijaRadnika
    // but not copied here would fall back to its default each time.
    SelekcijaRadnika s;
    const auto veza = [&r](const char* ime, int& id, QString& naziv) {
        id = r.id(ime);
        naziv = r.naziv(ime);
    };
    veza("lblMesto", s.lngMesId, s.strMesto);
    veza("lblOpstina", s.lngOpsId, s.strOpstina);
    veza("lblMZ", s.lngMzId, s.strMZ);
    veza("lblRadnoMesto", s.lngRmId, s.strRadnoMesto);
    veza("lblSS", s.lngSsId, s.strSS);
    veza("lblSSS", s.lngSssId, s.strSSS);
    veza("lblOrgJed", s.lngOjId, s.strOJ);
    const int opcija = r.opcija("Isplata");
    // The range test also protects the array index. The old `selekcija` is read here, so it may be
    // replaced only afterwards.
    s.strIsplata =
        opcija >= 1 && opcija <= 4 ? QLatin1String(kIsplate[opcija]) : selekcija.strIsplata;
    selekcija = s;
}

}  // namespace zorel

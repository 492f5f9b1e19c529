/*
 * Turns a salary selection into dialog controls and back. opisPlateSel describes the fields once
 * for the base dialog, uKontrole fills them from `selekcija`, and izKontrola rebuilds `selekcija`
 * from the result. The field names, such as "lblOJ" and "Tip", tie the three together, so a
 * renamed field has to be renamed in all of them. The two option groups travel as positions in the
 * text lists below.
 */
#include "payroll/plate/F_Plate_Sel.h"

namespace zorel {
namespace {

// The options' values are their places in these lists.
const char* const kTipoviPlateSel[] = {"proizvodna", "neproizvodna", "sva"};
// The order has to match the option numbers in opisPlateSel. "KNJIZICA" is at place 1, so it
// selects optKnjizica, and choosing that option gives "KNJIZICA" back.
const char* const kIsplatePlateSel[] = {"TR", "KNJIZICA", "BLAGAJNA", "SVI"};

// The comparison is exact, including case, and an unknown or empty text gives -1, which the caller
// turns into its default. `n` has to be the length of `lista`, since the array carries no length
// of its own.
int mestoOpcijePlateSel(const QString& vrednost, const char* const* lista, int n) {
    for (int i = 0; i < n; ++i)
        if (vrednost == QLatin1String(lista[i])) return i;
    return -1;
}

OpisSelekcije opisPlateSel() {
    OpisSelekcije o{"F_Plate_Sel"};
    o.polja = {
        vezaSelekcije("lblOJ", "cmdOJ", QStringLiteral("Org.jed.:"),
                      {QStringLiteral("F_OJ_Izbor"), "Oj_Id", "Oj_Naziv"}),
        vezaSelekcije("lblRadnoMesto", "cmdRadnoMesto", QStringLiteral("Radno mesto:"),
                      {QStringLiteral("F_Radna_Mesta_Izbor"), "Rm_Id", "Rm_NAZIV"}),
        vezaSelekcije(
            "lblSSS", "cmdSSS", QStringLiteral("Stepen ŠS:"),
            {.forma = QStringLiteral("F__Izbor"),
             .id = "lngId",
             .naziv = "Sss_NAZIV",
             .ulazi = {{QStringLiteral("strImeKlase"), QStringLiteral("clsStepeniSkolskihSprema")},
                       {QStringLiteral("strPK"), QStringLiteral("Sss_Id")}},
             .nazivIzReda = true}),
        vezaSelekcije("lblBanka", "cmdBanka", QStringLiteral("Banka (kreditor):"),
                      {.forma = QStringLiteral("F_PL_Izbor"),
                       .id = "Pl_Id",
                       .naziv = "Pl_Naziv",
                       .ulazi = {{QStringLiteral("blnBanka"), true}}}),
        {.vrsta = VrstaSelekcije::Opcije,
         .ime = "Tip",
         .ime2 = "frmTip",
         .natpis = QStringLiteral("Tip radnog mesta:"),
         .opcije = {{"optProizvodno", QStringLiteral("Proizvodno"), 0},
                    {"optNeproizvodna", QStringLiteral("Neproizvodno"), 1},
                    {"optSva", QStringLiteral("Sva"), 2}},
         .podrazumevano = 2,
         .inace = 2},
        {.vrsta = VrstaSelekcije::Opcije,
         .ime = "Isplata",
         .ime2 = "frmIsplata",
         .natpis = QStringLiteral("Način isplate:"),
         .opcije = {{"optTekuciRacun", QStringLiteral("Tekuci racun"), 0},
                    {"optKnjizica", QStringLiteral("Knjizica"), 1},
                    {"optBlagajna", QStringLiteral("Blagajna"), 2},
                    {"optSvi", QStringLiteral("Svi"), 3}},
         .podrazumevano = 3,
         .inace = 3},
    };
    o.natpisIzlaza = QStringLiteral("Izlaz");
    return o;
}

}  // namespace

// The base receives only the layout. `selekcija` is set by the caller after construction, so its
// values reach the controls through uKontrole.
F_Plate_Sel::F_Plate_Sel(QWidget* parent) : OkvirSelekcije(opisPlateSel(), parent) {}

void F_Plate_Sel::uKontrole() {
    const SelekcijaPlata& s = selekcija;
    postaviVezu("lblOJ", s.lngOjId, s.strOj);
    postaviVezu("lblRadnoMesto", s.lngRmId, s.strRm);
    postaviVezu("lblSSS", s.lngSssId, s.strSSS);
    postaviVezu("lblBanka", s.lngBankId, s.strBank);
    const int tip = mestoOpcijePlateSel(s.strPro, kTipoviPlateSel, 3);
    const int isplata = mestoOpcijePlateSel(s.strIsplata, kIsplatePlateSel, 4);
    // A text found in neither list falls back to the widest choice: 2 is "sva" and 3 is "SVI".
    postaviOpciju("Tip", tip < 0 ? 2 : tip);
    postaviOpciju("Isplata", isplata < 0 ? 3 : isplata);
}

void F_Plate_Sel::izKontrola(const RezultatSelekcije& r) {
    // Starts from a fresh selection and assigns it whole at the end, so nothing of the earlier
    // `selekcija` survives. A field added to SelekcijaPlata has to be carried over here, or it
    // returns to its default.
    SelekcijaPlata s;
    const auto veza = [&r](const char* ime, int& id, QString& naziv) {
        id = r.id(ime);
        naziv = r.naziv(ime);
    };
    veza("lblOJ", s.lngOjId, s.strOj);
    veza("lblRadnoMesto", s.lngRmId, s.strRm);
    veza("lblSSS", s.lngSssId, s.strSSS);
    veza("lblBanka", s.lngBankId, s.strBank);
    const int tip = r.opcija("Tip"), isplata = r.opcija("Isplata");
    // The range check keeps the index inside the list: a Tip of -1 gives "sva" and an Isplata of 4
    // gives "SVI".
    s.strPro = QLatin1String(kTipoviPlateSel[tip >= 0 && tip < 3 ? tip : 2]);
    s.strIsplata = QLatin1String(kIsplatePlateSel[isplata >= 0 && isplata < 4 ? isplata : 3]);
    selekcija = s;
}

}  // namespace zorel

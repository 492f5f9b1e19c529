/*
 * Describes the selection dialog as data and moves its values in both directions. opisOSSel tells
 * the base frame which link rows, dates and options to build, uKontrole fills those controls from
 * the public members, and izKontrola writes the result back into the same members. The control
 * names, such as "lblStatus", are the keys that tie the three together, so a renamed row has to
 * change in each of them. The members hold ids only, so the names shown are looked up again when
 * the controls are filled.
 */
#include "assets/os/F_OS_Sel.h"

#include "assets/sifarnici/Sifarnici.h"
#include "data/modFont.h"
#include "masterdata/organizacija/clsOJ.h"
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {
namespace {

#define S QStringLiteral

OpisSelekcije opisOSSel() {
    OpisSelekcije o{"F_OS_Sel"};
    o.osveziSve = true;
    o.natpisSve = S("Poni{ti uslov");
    o.sveSelektuje = false;
    PoljeSelekcije datumi{VrstaSelekcije::Datumi, "dtpOd", "dtpDo", S("Datum nabavke    od:"),
                          S("Do:")};
    // The values 1 and 0 are what uKontrole sets and izKontrola compares with, so they have to
    // change together with those two.
    PoljeSelekcije vrsta{VrstaSelekcije::Opcije, "fraVrsta", nullptr, QString()};
    vrsta.opcije = {{"optInventar", S("Sitan inventar do 5 god."), 1},
                    {"optOS", S("Osnovna sredstva"), 0}};
    vrsta.zapamceno = true;
    o.polja = {
        vezaSelekcije("lblAmortizacionaGrupa", "cmdAmortizacionaGrupa", S("Amortizaciona grupa:"),
                      {S("F_Amortizacione_Grupe_Izbor"), "Amgr_Id", "Amgr_Naziv"}),
        vezaSelekcije("lblPoreskaGrupa", "cmdPoreskaGrupa", S("Poreska grupa:"),
                      {.forma = S("F__Izbor"),
                       .id = "lngId",
                       .naziv = "Ampgr_Naziv",
                       .ulazi = {{S("strImeKlase"), S("clsPoreskeAmortizacioneGrupe")},
                                 {S("strPK"), S("Ampgr_Id")}},
                       .nazivIzReda = true}),
        vezaSelekcije("lblKategorija", "cmdKategorija", S("Kategorija:"),
                      {S("F_Kategorije_OS_Izbor"), "Kaos_Id", "Kaos_Naziv"}),
        vezaSelekcije("lblStatus", "cmdStatus", S("Status:"),
                      {S("F_Status_OS_Izbor"), "Stos_Id", "Stos_Naziv"}),
        vezaSelekcije("lblLokacija", "cmdLokacija", S("Lokacija:"),
                      {S("F_Lokacije_OS_Izbor"), "Los_Id", "Los_NAZIV"}),
        vezaSelekcije(
            "lblOJ", "cmdOJ", S("OJ:"),
            {.forma = S("F_OJ_Izbor"), .id = "Oj_Id", .naziv = "Oj_Naziv", .pretvoriNaziv = false}),
        datumi,
        vrsta,
    };
    return o;
}

// The entry's name read through its list's view; empty for none.
QString nazivSifre(const sifarnici::Sifarnik& s, int id, const char* polje) {
    // An id of 0 or less means nothing is chosen, so the row stays empty without a read.
    if (id <= 0) return {};
    clsSifarnik c(s);
    c.Vidi(id);
    if (!c.rsJedno.IsOpen() || c.rsJedno.Eof()) return {};
    return modFont::UnicodeUWin(c.rsJedno.value(QLatin1String(polje)).toString());
}

// Cuts a date to midnight, so 14 March 15:30 becomes 14 March 00:00. An invalid date stays
// invalid, which callers take as no bound.
QDateTime datumSel(const QDateTime& d) {
    return d.isValid() ? QDateTime(d.date(), QTime(0, 0)) : QDateTime();
}

}  // namespace

F_OS_Sel::F_OS_Sel(QWidget* parent) : OkvirSelekcije(opisOSSel(), parent) {}

void F_OS_Sel::uKontrole() {
    postaviVezu("lblAmortizacionaGrupa", lngAmgrId,
                nazivSifre(assets::kAmortizacioneGrupe, lngAmgrId, "Amgr_Naziv"));
    postaviVezu("lblPoreskaGrupa", lngAmpgrId,
                nazivSifre(assets::kAmortizacionePoreskeGrupe, lngAmpgrId, "Ampgr_Naziv"));
    postaviVezu("lblKategorija", lngKaosId,
                nazivSifre(assets::kKategorijeOS, lngKaosId, "Kos_NAZIV"));
    postaviVezu("lblStatus", lngStosId, nazivSifre(assets::kStatusOS, lngStosId, "Stos_Naziv"));
    postaviVezu("lblLokacija", lngLosId, nazivSifre(assets::kLokacijeOS, lngLosId, "Los_NAZIV"));
    QString oj;
    // The unit's name is shown as it was read, without the modFont conversion of nazivSifre, in
    // line with pretvoriNaziv = false in its row of opisOSSel.
    if (lngOjId > 0) {
        clsOJ c;
        if (c.Vidi(lngOjId) && c.rsJedan.IsOpen() && !c.rsJedan.Eof())
            oj = c.rsJedan.value(S("Oj_Naziv")).toString();
    }
    postaviVezu("lblOJ", lngOjId, oj);
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviOpciju("fraVrsta", blnDo5god ? 1 : 0);
}

void F_OS_Sel::izKontrola(const RezultatSelekcije& r) {
    lngAmgrId = r.id("lblAmortizacionaGrupa");
    lngAmpgrId = r.id("lblPoreskaGrupa");
    lngKaosId = r.id("lblKategorija");
    lngStosId = r.id("lblStatus");
    lngLosId = r.id("lblLokacija");
    lngOjId = r.id("lblOJ");
    // Both ends of the range come back under the name of the first date control.
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    dtOd = datumSel(d.od);
    dtDo = datumSel(d.do_);
    blnDo5god = r.opcija("fraVrsta") == 1;
}

#undef S

}  // namespace zorel

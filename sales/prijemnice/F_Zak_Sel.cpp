/*
 * Describes the fields of the receipt selection dialog and carries their values between `sel` and
 * the controls. The description from opisZakSel goes to the base class at construction; uKontrole
 * then fills the controls from `sel`, and izKontrola writes the user's choice back. The control
 * names are the only link between the three, so a renamed field must be changed in all of them.
 */
#include "sales/prijemnice/F_Zak_Sel.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/dokumenti/RegistarDokumenta.h"

namespace zorel {
namespace {

// Numbers of the fraTip options. They stay inside the dialog: `sel.tip` holds the texts "svi",
// "pl" and "fl", translated in uKontrole and izKontrola.
enum TipDobavljaca { kSvi = 0, kPL = 1, kFL = 2 };

OpisSelekcije opisZakSel() {
    OpisSelekcije o{.ime = "F_Zak_Sel"};
    o.polja = {
        vezaSelekcije("lblPL", "cmdPL", s("Dobavlja~:"), {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
        vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}),
        vezaSelekcije("lblMagacin", "cmdMagacin", s("Magacin:"),
                      {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"}),
        vezaSelekcije("lblTipRobe", "cmdTipRobe", s("Tip robe:"),
                      {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"}),
        vezaSelekcije("lblVN", "cmdVN", s("Vrsta nabavke:"),
                      {s("F_Vrste_Nabavki_Izbor"), "Vn_Id", "Vn_Naziv"}),
        vezaSelekcije("lblKomercijalista", "cmdKomercijalista", s("Komercijalista:"),
                      {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"}),
        periodSelekcije(),
        {.vrsta = VrstaSelekcije::Brojevi,
         .ime = "txtRbrOd",
         .ime2 = "txtRbrDo",
         .natpis = s("Od broja:"),
         .natpis2 = s("do broja:")},
        {.vrsta = VrstaSelekcije::Opcije,
         .ime = "fraTip",
         .natpis = s("PL/FL:"),
         .opcije = {{"optSvi", s("Svi"), kSvi}, {"optPL", s("PL"), kPL}, {"optFL", s("FL"), kFL}}},
        {.vrsta = VrstaSelekcije::Opcije,
         .ime = "fraSerija",
         .opcije = {{"optDomaci", s("Domace prijemnice"), 0},
                    {"optInostrani", s("Inostrane prijemnice"), 1}}},
    };
    o.natpisIzlaza = s("Odustani");
    return o;
}

// An empty date stays an invalid QDateTime, meaning no bound. A valid one gets midnight, so the
// end of the period is the start of its last day, not its end.
QDateTime danZakSel(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}
// The way back for the controls. Any date up to the end of 1900 counts as no date: 1900-01-01
// leaves the field empty, 1901-01-01 is shown.
QDate danZakSel(const QDateTime& t) {
    return t.isValid() && t.date().year() > 1900 ? t.date() : QDate();
}

QString nazivPlSel(int plId) {
    return modStandardneFunkcije::DajTekstPolja(
        Sql::skalar(modBaza::cnBaza(), s("SELECT Pl_Naziv FROM Pravna_Lica WHERE Pl_Id = :Id"),
                    {{s("Id"), plId}}));
}

}  // namespace

F_Zak_Sel::F_Zak_Sel(QWidget* parent) : OkvirSelekcije(opisZakSel(), parent) {}

void F_Zak_Sel::uKontrole() {
    // Names of the supplier, location and warehouse are looked up by id, since `sel` keeps only
    // their ids. For the goods type, procurement kind and representative the name travels in
    // `sel`.
    if (sel.plId > 0) postaviVezu("lblPL", sel.plId, modFont::UnicodeUWin(nazivPlSel(sel.plId)));
    if (sel.zlgId > 0) postaviVezu("lblLag", sel.zlgId, RegistarDokumenta::NazivLagera(sel.zlgId));
    if (sel.magId > 0)
        postaviVezu("lblMagacin", sel.magId, RegistarDokumenta::NazivMagacina(sel.magId));
    postaviDatume("dtpOd", danZakSel(sel.od), danZakSel(sel.doDana));
    if (sel.trId > 0) postaviVezu("lblTipRobe", sel.trId, sel.tr);
    if (sel.vnId > 0) postaviVezu("lblVN", sel.vnId, sel.vn);
    if (sel.flIdKomercijalista > 0)
        postaviVezu("lblKomercijalista", sel.flIdKomercijalista, sel.flKomercijalista);
    // Any text other than exactly "pl" or "fl", an empty one included, selects all suppliers.
    postaviOpciju("fraTip", sel.tip == QLatin1String("pl")   ? kPL
                            : sel.tip == QLatin1String("fl") ? kFL
                                                             : kSvi);
    postaviBrojeve("txtRbrOd", sel.rbrOd, sel.rbrDo);
    postaviOpciju("fraSerija", sel.inostrana ? 1 : 0);
    // Cleared whenever the controls are filled, so a choice confirmed earlier is not taken for a
    // new one.
    blnSelektovati = false;
}

void F_Zak_Sel::izKontrola(const RezultatSelekcije& r) {
    sel.plId = r.id("lblPL");
    sel.zlgId = r.id("lblLag");
    sel.magId = r.id("lblMagacin");
    // "dtpOd" names the whole period and gives both of its ends, as "txtRbrOd" does for the
    // ordinal range.
    sel.od = danZakSel(r.datumi("dtpOd").od);
    sel.doDana = danZakSel(r.datumi("dtpOd").do_);
    sel.trId = r.id("lblTipRobe");
    // The name is kept only together with an id, so a cleared field leaves no old name behind in
    // `sel`.
    sel.tr = sel.trId > 0 ? r.naziv("lblTipRobe") : QString();
    sel.vnId = r.id("lblVN");
    sel.vn = sel.vnId > 0 ? r.naziv("lblVN") : QString();
    sel.flIdKomercijalista = r.id("lblKomercijalista");
    sel.flKomercijalista = sel.flIdKomercijalista > 0 ? r.naziv("lblKomercijalista") : QString();
    const int tip = r.opcija("fraTip");
    sel.tip = tip == kPL ? s("pl") : tip == kFL ? s("fl") : s("svi");
    sel.rbrOd = r.brojevi("txtRbrOd").od;
    sel.rbrDo = r.brojevi("txtRbrOd").do_;
    sel.inostrana = r.opcija("fraSerija") == 1;
}

}  // namespace zorel

/*
 * Describes the fields of the activity selection dialog and moves the conditions between its
 * public members and the controls. The description goes to the base class constructor; the derived
 * constructor then adapts the first inventory number field. uKontrole fills the controls from the
 * members and izKontrola reads them back, both by the control names given in the description, so a
 * renamed control must change in all these places.
 */
#include "assets/aktivnosti/F_Aktivnosti_OS_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

// The unit's caption is its code, ":" and its name.
void izaberiJedinicu(VezaPolje* v) {
    // A click on a set unit only clears it, so replacing one takes two clicks.
    if (v->id() > 0) return v->obrisi();
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OJ_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    // Read while f still owns the form, which is destroyed on return; a missing property converts
    // to 0 and leaves the field as it was.
    const int ojId = f->property("Oj_Id").toInt();
    if (ojId > 0)
        v->postavi(
            ojId, f->property("Oj_Sifra").toString() + S(":") + f->property("Oj_Naziv").toString());
}

OpisSelekcije opisSelekcijeAktivnosti() {
    OpisSelekcije o{"F_Aktivnosti_OS_Sel"};
    o.naslov = S("Aktivnosti OS - selekcija");
    o.natpisIzlaza = S("Odustani");
    PoljeSelekcije inv{VrstaSelekcije::TekstVeza, "txtInvBrojOd", "cmdOS",
                       S("Inventarni broj:  od")};
    // The click is left empty here because the constructor connects this button to cmdOS_Click.
    inv.klik = {};
    PoljeSelekcije period = periodSelekcije();
    period.natpis2 = S("do:");
    o.polja = {
        vezaSelekcije(
            "lblTipAktivnosti", "cmdTipAktivnosti", S("Tip aktivnosti:"),
            {.forma = S("F_Aktivnosti_OS_Tip_Izbor"), .id = "Taos_Id", .naziv = "Taos_Naziv"}),
        vezaSelekcije("lblOJ", "cmdOJ", S("Org. jedinica:"), {}, izaberiJedinicu),
        vezaSelekcije("lblKonto", "cmdKonto", S("Konto:"),
                      {.forma = S("F_Konta_Izbor"), .id = "Kon_Id", .naziv = "Kon_Naziv"}),
        inv,
        {VrstaSelekcije::Tekst, "txtInvBrojDo", nullptr, S("do:")},
        period,
    };
    return o;
}

}  // namespace

F_Aktivnosti_OS_Sel::F_Aktivnosti_OS_Sel(QWidget* parent)
    : OkvirSelekcije(opisSelekcijeAktivnosti(), parent) {
    // Lets the number be typed as well as chosen.
    if (auto* t = findChild<QLineEdit*>(S("txtInvBrojOd"))) t->setReadOnly(false);
    // The button is found by its text field's name, not by "cmdOS".
    if (QPushButton* b = dugme("txtInvBrojOd"))
        connect(b, &QPushButton::clicked, this,
                [this] { radnjaSelekcije(this, "cmdOS_Click", [this] { cmdOS_Click(); }); });
}

void F_Aktivnosti_OS_Sel::cmdOS_Click() {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OS_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    // With no asset chosen, the number already in the field stays.
    if (f->property("Os_Id").toInt() <= 0) return;
    postaviTekst("txtInvBrojOd", f->property("Os_Inventarni_Broj").toString());
}

void F_Aktivnosti_OS_Sel::uKontrole() {
    postaviVezu("lblTipAktivnosti", lngTaosId, strTaos);
    postaviVezu("lblOJ", lngOjId, strOj);
    postaviVezu("lblKonto", lngKonId, strKon);
    postaviTekst("txtInvBrojOd", strInvBrojOd);
    postaviTekst("txtInvBrojDo", strInvBrojDo);
    postaviDatume("dtpOd", dtOd, dtDo);
}

void F_Aktivnosti_OS_Sel::izKontrola(const RezultatSelekcije& r) {
    lngTaosId = r.id("lblTipAktivnosti");
    strTaos = r.naziv("lblTipAktivnosti");
    lngOjId = r.id("lblOJ");
    strOj = r.naziv("lblOJ");
    lngKonId = r.id("lblKonto");
    strKon = r.naziv("lblKonto");
    strInvBrojOd = r.naziv("txtInvBrojOd");
    strInvBrojDo = r.tekst("txtInvBrojDo");
    // Days without their time.
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    // 5 March 14:30 becomes 5 March 00:00, so dtDo holds the start of the last day, not its end.
    dtOd = d.od.isValid() ? d.od.date().startOfDay() : QDateTime();
    dtDo = d.do_.isValid() ? d.do_.date().startOfDay() : QDateTime();
}

#undef S

}  // namespace zorel

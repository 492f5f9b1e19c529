/*
 * Describes the selection dialog of the loan register and moves its values between the fields and
 * a SelekcijaKredita. The base class builds the dialog from the description; uKontrole writes the
 * selection into the fields, and izKontrola turns the result into a new selection. The field names
 * are the link between the three, so they must match everywhere. The person chooser at namespace
 * level is shared with the loan's entry form.
 */
#include "payroll/krediti/F_Krediti_Radnika_Sel.h"

#include "core/modMetod.h"
#include "data/modFont.h"

#include <memory>

namespace zorel {
namespace {

OpisSelekcije opisKreditiSel() {
    OpisSelekcije o{"F_Krediti_Radnika_Sel"};
    o.osveziSve = true;
    o.natpisSve = QString::fromUtf8("Poništi uslov");
    o.sveSelektuje = false;
    o.natpisIzlaza = QStringLiteral("Odustani");
    o.okvir = "Frame1";
    o.okvirDugmadi = "Frame2";
    o.polja = {
        vezaSelekcije("lblPL", "cmdPL", QStringLiteral("Kreditor:"),
                      {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
        vezaSelekcije("lblVrsta", "cmdVrsta", QStringLiteral("Vrsta kredita:"),
                      {QStringLiteral("F_Krediti_Vrste_Izbor"), "Vkr_Id", "Vkr_Naziv"}),
        vezaSelekcije("lblGrupni", "cmdGrupni", QStringLiteral("Grupni kredit:"),
                      {QStringLiteral("F_Krediti_Grupni_Izbor"), "Gkr_Id", "Gkr_Naziv"}),
        vezaSelekcije("lblRadnik", "cmdRadnik", QStringLiteral("Radnik:"),
                      {QStringLiteral("F_Radnici_Izbor"), "Fl_Id", "FL_PREZIME"},
                      izaberiRadnikaKredita),
        periodSelekcije(),
    };
    return o;
}

}  // namespace

void izaberiRadnikaKredita(VezaPolje* v) {
    // A click on a set field ends with the clearing; a second click is needed to choose someone
    // else.
    if (v->id() > 0) return v->obrisi();
    // The chooser is owned here, so its properties can still be read after it closes. A missing
    // chooser or an id that is not positive leaves the field empty.
    const std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(QStringLiteral("F_Radnici_Izbor"));
    if (!f) return;
    const int flId = f->property("Fl_Id").toInt();
    if (flId <= 0) return;
    v->postavi(flId, modFont::UnicodeUWin(f->property("FL_PREZIME").toString() + QLatin1Char(' ') +
                                          f->property("FL_IME").toString()));
}

F_Krediti_Radnika_Sel::F_Krediti_Radnika_Sel(QWidget* parent)
    : OkvirSelekcije(opisKreditiSel(), parent) {}

void F_Krediti_Radnika_Sel::uKontrole() {
    const SelekcijaKredita& s = selekcija;
    postaviVezu("lblPL", s.lngPlId, s.strPL);
    postaviVezu("lblVrsta", s.lngVkrId, s.strVkr);
    postaviVezu("lblGrupni", s.lngGkrId, s.strGkr);
    postaviVezu("lblRadnik", s.lngFlId, s.strFl);
    postaviDatume("dtpOd", s.dtOd, s.dtDo);
}

void F_Krediti_Radnika_Sel::izKontrola(const RezultatSelekcije& r) {
    // Starts from an empty selection, so no condition from the previous one survives unless its
    // field still holds it.
    SelekcijaKredita s;
    const auto veza = [&r](const char* ime, int& id, QString& naziv) {
        id = r.id(ime);
        naziv = r.naziv(ime);
    };
    veza("lblPL", s.lngPlId, s.strPL);
    veza("lblVrsta", s.lngVkrId, s.strVkr);
    veza("lblGrupni", s.lngGkrId, s.strGkr);
    veza("lblRadnik", s.lngFlId, s.strFl);
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    // The time is set to midnight, while an invalid date stays invalid and leaves that side of the
    // period open.
    s.dtOd = d.od.isValid() ? QDateTime(d.od.date(), QTime(0, 0)) : QDateTime();
    s.dtDo = d.do_.isValid() ? QDateTime(d.do_.date(), QTime(0, 0)) : QDateTime();
    selekcija = s;
}

}  // namespace zorel

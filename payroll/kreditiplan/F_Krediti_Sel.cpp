/*
 * Describes a selection dialog as data and moves its values between the public members and the
 * controls. The base class gets the description at construction; uKontrole writes the members into
 * the controls and izKontrola reads them back. The controls are addressed by name, so the names in
 * all three places must agree.
 */
#include "payroll/kreditiplan/F_Krediti_Sel.h"

#include "data/Tekst.h"
#include "payroll/krediti/F_Krediti_Radnika_Sel.h"

namespace zorel {
namespace {

OpisSelekcije opisKreditiPlanSel() {
    OpisSelekcije o{"F_Krediti_Sel"};
    o.osveziSve = true;
    o.natpisSve = QString::fromUtf8("Poništi uslov");
    o.sveSelektuje = false;
    o.natpisIzlaza = s("Odustani");
    // Creditor and legal-person user share one chooser and differ only in their label names, which
    // therefore must stay distinct.
    o.polja = {
        vezaSelekcije("lblKreditor", "cmdKreditor", s("Kreditor:"),
                      {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
        vezaSelekcije("lblVrsta", "cmdVrsta", s("Vrsta kredita:"),
                      {s("F_Krediti_Vrste_Izbor"), "Vkr_Id", "Vkr_Naziv"}),
        vezaSelekcije("lblPlKorisnik", "cmdPLKorisnik", s("PL - korisnik:"),
                      {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}),
        vezaSelekcije("lblRadnik", "cmdRadnik", s("FL - korisnik:"),
                      {s("F_Radnici_Izbor"), "Fl_Id", "FL_PREZIME"}, izaberiRadnikaKredita),
        periodSelekcije(),
    };
    return o;
}

// Sets a valid end of the period to midnight and turns an invalid one into an empty QDateTime,
// which still means no limit.
QDateTime bezVremena(const QDateTime& d) {
    return d.isValid() ? QDateTime(d.date(), QTime(0, 0)) : QDateTime();
}

}  // namespace

F_Krediti_Sel::F_Krediti_Sel(QWidget* parent) : OkvirSelekcije(opisKreditiPlanSel(), parent) {}

void F_Krediti_Sel::uKontrole() {
    postaviVezu("lblKreditor", lngPlKreditorId, strPLKreditor);
    postaviVezu("lblVrsta", lngVkrId, strVkr);
    postaviVezu("lblPlKorisnik", lngPlKorisnikId, strPlKorisnik);
    postaviVezu("lblRadnik", lngFlKorisnikId, strFlKorisnik);
    // Both ends travel under the one name "dtpOd".
    postaviDatume("dtpOd", dtOd, dtDo);
}

void F_Krediti_Sel::izKontrola(const RezultatSelekcije& r) {
    lngPlKreditorId = r.id("lblKreditor");
    strPLKreditor = r.naziv("lblKreditor");
    lngVkrId = r.id("lblVrsta");
    strVkr = r.naziv("lblVrsta");
    lngPlKorisnikId = r.id("lblPlKorisnik");
    strPlKorisnik = r.naziv("lblPlKorisnik");
    lngFlKorisnikId = r.id("lblRadnik");
    strFlKorisnik = r.naziv("lblRadnik");
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    dtOd = bezVremena(d.od);
    dtDo = bezVremena(d.do_);
}

}  // namespace zorel

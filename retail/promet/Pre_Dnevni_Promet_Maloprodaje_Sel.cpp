/*
 * The selection dialog of the turnover report, built from a declarative description of its fields.
 * uKontrole() copies sel into the controls, and izKontrola() writes the entered values back into
 * sel. The click handlers and sve() change the controls only, so sel stays as it was until
 * izKontrola() runs. The fields are addressed by their names throughout.
 */
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje_Sel.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/forma/VezaPolje.h"

#include <QPushButton>

namespace zorel {
namespace {

// The names given here are the keys by which the other methods set and read the fields, so a
// renamed field must be renamed there too. The period is a single field with two dates, reached
// under its first name, "dtpOd".
OpisSelekcije opisSelPrometa() {
    OpisSelekcije o = kratkaSelekcija(
        "Pre_Dnevni_Promet_Maloprodaje_Sel",
        {vezaSelekcije("lblLag", "cmdZlg", s("Lager:"), {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"},
                       klikDijaloga(&Pre_Dnevni_Promet_Maloprodaje_Sel::cmdZlg_Click)),
         {.vrsta = VrstaSelekcije::Datumi,
          .ime = "dtpOd",
          .ime2 = "dtpDo",
          .natpis = s("Za period       od:"),
          .natpis2 = s("do:")},
         {.vrsta = VrstaSelekcije::Vreme, .ime = "dtpVremeOd", .natpis = s("Vreme od:")},
         {.vrsta = VrstaSelekcije::Vreme, .ime = "dtpVremeDo", .natpis = s("Vreme do:")},
         vezaSelekcije("lblKor", "cmdKor", s("Korisnik:"), {},
                       klikDijaloga(&Pre_Dnevni_Promet_Maloprodaje_Sel::cmdKor_Click)),
         {.vrsta = VrstaSelekcije::Veza,
          .ime = "lblStatus",
          .ime2 = "cmdStatus",
          .natpis = QString::fromUtf8("Status računa:"),
          .izbor = {s("F_Status_MLP_Racuna_Izbor"), "Smr_Id", "Smr_Naziv"},
          .zapamceno = true},
         {.vrsta = VrstaSelekcije::Potvrda,
          .ime = "chkUsluge",
          .natpis = s("Prikazati usluge:"),
          .podrazumevano = 1}});
    o.osveziSve = true;
    o.natpisSve = QString::fromUtf8("Poništi uslov");
    o.sveSelektuje = false;
    o.natpisIzlaza = s("Izlaz");
    return o;
}

// Replaces an invalid date by the start of the zero date, so the caller gets a valid QDateTime in
// either case.
QDateTime nultiAkoPrazan(const QDateTime& d) {
    return d.isValid() ? d : modStandardneFunkcije::NultiDan().startOfDay();
}

}  // namespace

Pre_Dnevni_Promet_Maloprodaje_Sel::Pre_Dnevni_Promet_Maloprodaje_Sel(QWidget* parent)
    : OkvirSelekcije(opisSelPrometa(), parent) {}

void Pre_Dnevni_Promet_Maloprodaje_Sel::uKontrole() {
    postaviVezu("lblLag", sel.lngZlgId, sel.strZlg);
    postaviDatume("dtpOd", sel.dtOd, sel.dtDo);
    postaviVreme("dtpVremeOd", sel.dtVremeOd.time());
    postaviVreme("dtpVremeDo", sel.dtVremeDo.time());
    postaviVezu("lblKor", 0, QString());
    postaviVezu("lblStatus", sel.lngSmrId, sel.strSmr);
    postaviPotvrdu("chkUsluge", sel.blnUsluge);
    if (sesija().lngZlgRedBr > 0) {
        // Both buttons have to go: the first would choose another location, and the second would
        // clear it through sve().
        dugme("lblLag")->hide();
        if (auto* b = findChild<QPushButton*>(s("cmdSve"))) b->hide();
    }
}

void Pre_Dnevni_Promet_Maloprodaje_Sel::izKontrola(const RezultatSelekcije& r) {
    sel.lngZlgId = r.id("lblLag");
    // A name is kept only together with a positive id. The report's panels test the name for being
    // empty, so a leftover text would show a location that is not applied.
    sel.strZlg = sel.lngZlgId > 0 ? r.naziv("lblLag") : QString();
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    sel.dtOd = nultiAkoPrazan(d.od);
    sel.dtDo = nultiAkoPrazan(d.do_);
    const QDate nula = modStandardneFunkcije::NultiDan();
    // Only the time part counts here; the zero date merely completes the QDateTime.
    sel.dtVremeOd = QDateTime(nula, r.vreme("dtpVremeOd"));
    sel.dtVremeDo = QDateTime(nula, r.vreme("dtpVremeDo"));
    sel.lngKorId = r.id("lblKor");
    sel.strKor = sel.lngKorId > 0 ? r.naziv("lblKor") : QString();
    sel.lngSmrId = r.id("lblStatus");
    sel.strSmr = sel.lngSmrId > 0 ? r.naziv("lblStatus") : QString();
    sel.blnUsluge = r.potvrda("chkUsluge");
}

void Pre_Dnevni_Promet_Maloprodaje_Sel::sve() {
    const int g = Sat::danas().year();
    postaviVezu("lblLag", 0, QString());
    // Covers the whole current year, for example 1 January to 31 December 2024; lblStatus is
    // deliberately absent from the fields reset here.
    postaviDatume("dtpOd", QDate(g, 1, 1).startOfDay(), QDate(g, 12, 31).startOfDay());
    postaviVreme("dtpVremeOd", QTime(0, 0));
    postaviVreme("dtpVremeDo", QTime(0, 0));
    postaviVezu("lblKor", 0, QString());
    postaviPotvrdu("chkUsluge", true);
}

void Pre_Dnevni_Promet_Maloprodaje_Sel::cmdZlg_Click() {
    F_Zlg_Izbor izbor(this);
    // Has to be set before the dialog is shown, since it limits what the user can choose there.
    izbor.blnMaloprodaja = true;
    Modalno::PrikaziModalno(&izbor);
    if (izbor.blnIzbor && izbor.Zlg_Id > 0) postaviVezu("lblLag", izbor.Zlg_Id, izbor.Zlg_Naziv);
}

void Pre_Dnevni_Promet_Maloprodaje_Sel::cmdKor_Click() {
    if (veza("lblKor")->id() > 0) return postaviVezu("lblKor", 0, QString());
    // The chosen form is read through named properties, so its class need not be known here. A
    // missing form or property gives id 0, which leaves the field empty and also keeps the null
    // form from being used below.
    const auto f = modMetod::PrikaziIzbor(s("izb_PrijavaKonobara"));
    const int kor = f ? f->property("sel.lngKorId").toInt() : 0;
    if (kor > 0) postaviVezu("lblKor", kor, f->property("strKorisnik").toString());
}

}  // namespace zorel

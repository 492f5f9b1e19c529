/*
 * Builds the selection dialog and carries values between its controls and sel. The caller fills
 * sel, calls Ucitaj to copy it into the controls, runs the dialog and then checks blnIzbor before
 * using sel. Confirming checks the two day fields first and writes sel after both are good, so a
 * failed check leaves it as it was. Cancelling empties strTip and keeps blnIzbor false.
 */
#include "finance/kartice/F_PL_Dospeca_Sel.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "ui/DatumPolje.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "data/Tekst.h"
#include "ui/forma/UrednikCelija.h"

namespace zorel {
namespace {

// Serves both as the empty value given to the date fields and as the limit in nulti, so the two
// must stay the same date.
const QDate kBezDatumaPLDospecaSel(1899, 12, 30);

bool nulti(const QDateTime& d) { return !d.isValid() || d.date() <= kBezDatumaPLDospecaSel; }

// Returns the pointer with its own type, so a control can be created, named and stored in one
// expression.
template <typename T>
T* imenovan(T* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}

// Two options, one group.
void par(QObject* vlasnik, QRadioButton* a, QRadioButton* b) {
    // Radio buttons exclude each other by default just among children of one parent. An explicit
    // group keeps each pair independent of where the layout places it; the dialog owns the group.
    auto* g = new QButtonGroup(vlasnik);
    g->addButton(a);
    g->addButton(b);
}

}  // namespace

F_PL_Dospeca_Sel::F_PL_Dospeca_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_PL_Dospeca_Sel"));
    setWindowTitle(s(" Dospeca na placanje - selekcija"));
    optKupci = imenovan(new QRadioButton(s("Dugovanja kupaca")), "optKupci");
    optDobavljaci = imenovan(new QRadioButton(s("Obaveze prema dobavljačima")), "optDobavljaci");
    optDinari = imenovan(new QRadioButton(s("Dinari")), "optDinari");
    optEvri = imenovan(new QRadioButton(s("Evri")), "optEvri");
    optDomaci = imenovan(new QRadioButton(s("Domaci")), "optDomaci");
    optInostrani = imenovan(new QRadioButton(s("Inostrani")), "optInostrani");
    optStatusIRDa = imenovan(new QRadioButton(s("d")), "optStatusIRDa");
    optStatusIRNe = imenovan(new QRadioButton(s("n")), "optStatusIRNe");
    par(this, optKupci, optDobavljaci);
    par(this, optDinari, optEvri);
    par(this, optDomaci, optInostrani);
    par(this, optStatusIRDa, optStatusIRNe);
    dtpOd = new DatumPolje(s("dtpOd"), kBezDatumaPLDospecaSel);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatumaPLDospecaSel);
    dtpValutaOd = new DatumPolje(s("dtpValutaOd"), kBezDatumaPLDospecaSel);
    dtpValutaDo = new DatumPolje(s("dtpValutaDo"), kBezDatumaPLDospecaSel);
    txtRokOd = imenovan(new QLineEdit, "txtRokOd");
    txtRokDo = imenovan(new QLineEdit, "txtRokDo");
    for (QLineEdit* e : {txtRokOd, txtRokDo}) unos::SamoBroj(e, true);
    akviziter_ =
        new VezaPolje("lblAkviziter", "cmdAkviziter", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    korisnik_ = new VezaPolje("lblKorisnik", "cmdKorisnik",
                              {s("F_Korisnici_Izbor"), "Kor_Id", "Kor_Korisnicko_Ime"});
    status_ =
        new VezaPolje("lblStatusIR", "cmdStatusIR", {s("F_Ir_Izbor_Statusa"), "Sr_Id", "Sr_NAZIV"});
    chkUkljucitiPredracune =
        imenovan(new QCheckBox(s(" Uključiti predračune")), "chkUkljucitiPredracune");
    chkUkljucitiOpise =
        imenovan(new QCheckBox(s(" Uključiti opise stavki računa")), "chkUkljucitiOpise");
    chkMinusi = imenovan(new QCheckBox(s(" Uključiti račune sa negativnim iznosima")), "chkMinusi");
    chkPrikazatiTelefone = imenovan(new QCheckBox(s("Prikazati telefone")), "chkPrikazatiTelefone");
    auto* cmdOdaberi = imenovan(new QPushButton(s("Selektuj")), "cmdOdaberi");
    auto* cmdOdustani = imenovan(new QPushButton(s("Odustani")), "cmdOdustani");

    // Puts two controls side by side in one form row, with a caption between them if one is given,
    // such as "do:" in a date range. The inner layout makes both controls children of the new
    // widget, and the stretch keeps them to the left.
    const auto dva = [](QWidget* a, QWidget* b, const QString& natpis = {}) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        if (!natpis.isEmpty()) h->addWidget(new QLabel(natpis));
        h->addWidget(b);
        h->addStretch();
        return w;
    };
    auto* okvir = new QWidget;
    RedoviForme r(okvir);
    r.red(QString(), dva(optKupci, optDobavljaci));
    r.red(s("Datum dok. od:"), dva(dtpOd, dtpDo, s("do:")));
    r.red(s("Valuta:"), dva(dtpValutaOd, dtpValutaDo, s("do:")));
    r.red(QString(), dva(optDinari, optEvri));
    r.red(QString(), dva(optDomaci, optInostrani));
    r.red(s("Rok   od:"), dva(txtRokOd, txtRokDo, s("do:")));
    r.red(s("Prodavac:"), akviziter_);
    r.red(s("Odgovorni radnik:"), korisnik_);
    r.red(s("Status izl. rač.:"), status_, dva(optStatusIRDa, optStatusIRNe));
    for (QCheckBox* c :
         {chkUkljucitiPredracune, chkUkljucitiOpise, chkMinusi, chkPrikazatiTelefone})
        r.red(QString(), c);
    r.zavrsi();
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(okvir);
    l->addLayout(dugmad);

    // The lambda takes v by value because the loop variable is gone by the time a button is
    // clicked.
    for (VezaPolje* v : {akviziter_, korisnik_, status_})
        connect(v->dugme(), &QPushButton::clicked, this, [v] {
            // A tag of "0" is emptied before the call, so izaberiIliObrisi meets a blank tag there
            // instead of a number. Other tags pass through unchanged.
            if (v->natpis()->property("Tag").toString() == QLatin1String("0"))
                v->natpis()->setProperty("Tag", QString());
            v->izaberiIliObrisi();
        });
    connect(cmdOdaberi, &QPushButton::clicked, this, &F_PL_Dospeca_Sel::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_PL_Dospeca_Sel::cmdOdustani_Click);
    modForm::PodesiIzgled(this, true);
}

// Must run after the caller has filled sel and before the dialog is shown; controls do not follow
// later changes to sel.
void F_PL_Dospeca_Sel::Ucitaj() {
    // Closing with Esc or the window frame does not run cmdOdustani_Click, so the flag has to
    // start as false for that to count as a cancel.
    blnIzbor = false;
    const QDate danas = Sat::danas();
    // Both buttons of a pair are set, but the one given true decides, since the group then clears
    // the other. Passing false alone cannot clear the checked button of an exclusive group.
    optDobavljaci->setChecked(!sel.kupci());
    optKupci->setChecked(sel.kupci());
    // Empty document dates get a default: on 10 March 2024 they become 01.01.2024 and 10.03.2024.
    // A range the user cleared earlier is therefore filled in again when the dialog reopens, while
    // an empty start of the due range stays empty.
    dtpOd->postavi(nulti(sel.dtOd) ? QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0)) : sel.dtOd);
    dtpDo->postavi(nulti(sel.dtDo) ? QDateTime(danas, QTime(0, 0)) : sel.dtDo);
    dtpValutaOd->postavi(nulti(sel.dtValutaOd) ? QDateTime() : sel.dtValutaOd);
    dtpValutaDo->postavi(sel.dtValutaDo);
    optDinari->setChecked(sel.blnDinari);
    optEvri->setChecked(!sel.blnDinari);
    optInostrani->setChecked(sel.blnIno);
    optDomaci->setChecked(!sel.blnIno);
    chkUkljucitiPredracune->setChecked(sel.blnUkljucitiPredracune);
    chkUkljucitiOpise->setChecked(sel.blnPrikazatiOpise);
    chkMinusi->setChecked(sel.blnPrikazatiMinuse);
    chkPrikazatiTelefone->setChecked(sel.blnPrikazatiTelefone);
    akviziter_->postavi(sel.lngPlIdProdavca, sel.strProdavac);
    korisnik_->postavi(sel.lngKorIdOdgLice, sel.strKorOdgLice);
    status_->postavi(sel.lngSrId, sel.strStatusIR);
    optStatusIRDa->setChecked(sel.blnStatusIR);
    optStatusIRNe->setChecked(!sel.blnStatusIR);
    txtRokOd->setText(QString::number(sel.lngRokOd));
    txtRokDo->setText(QString::number(sel.lngRokDo));
}

// Both day fields are read before anything is stored. If either gives no number, the method
// returns with the dialog still open and blnIzbor and sel unchanged.
void F_PL_Dospeca_Sel::cmdOdaberi_Click() {
    const std::optional<int> rokOd = unos::CeoBrojPolja(txtRokOd, s("Dospe}a"));
    if (!rokOd) return;
    const std::optional<int> rokDo = unos::CeoBrojPolja(txtRokDo, s("Dospe}a"));
    if (!rokDo) return;
    blnIzbor = true;
    // strTip gets a value on both sides, as F_PL_Dospeca::Selekcija rejects a selection where it
    // is empty.
    sel.strTip = optDobavljaci->isChecked() ? s("dobavljaci") : s("kupci");
    // Drops the time of day, so 05.03.2024 14:30 is stored as 05.03.2024 00:00. An empty field
    // becomes an invalid QDateTime, which nulti here and postavljen in the screen both read as not
    // set.
    const auto datum = [](DatumPolje* d) {
        return d->jePrazan() ? QDateTime() : QDateTime(d->vrednost().date(), QTime(0, 0));
    };
    sel.dtOd = datum(dtpOd);
    sel.dtDo = datum(dtpDo);
    sel.dtValutaOd = datum(dtpValutaOd);
    sel.dtValutaDo = datum(dtpValutaDo);
    sel.blnDinari = optDinari->isChecked();
    sel.blnIno = optInostrani->isChecked();
    // For the salesperson, the responsible user and the status, the id and the displayed text are
    // stored together; Ucitaj needs both to restore the field, and the grouped print takes the
    // salesperson's name from here.
    sel.lngPlIdProdavca = akviziter_->id();
    sel.strProdavac = akviziter_->natpis()->text();
    sel.lngKorIdOdgLice = korisnik_->id();
    sel.strKorOdgLice = korisnik_->natpis()->text();
    sel.lngSrId = status_->id();
    sel.strStatusIR = status_->natpis()->text();
    sel.blnStatusIR = optStatusIRDa->isChecked();
    sel.blnUkljucitiPredracune = chkUkljucitiPredracune->isChecked();
    sel.blnPrikazatiOpise = chkUkljucitiOpise->isChecked();
    sel.blnPrikazatiMinuse = chkMinusi->isChecked();
    sel.blnPrikazatiTelefone = chkPrikazatiTelefone->isChecked();
    // Both optionals were checked at the top, so reading them here is valid.
    sel.lngRokOd = *rokOd;
    sel.lngRokDo = *rokDo;
    accept();
}

// Empties strTip in the dialog's own sel, so a caller that skips blnIzbor can still tell the
// selection was abandoned. The other fields keep what the caller put in, because edits in the
// controls are copied on confirmation alone.
void F_PL_Dospeca_Sel::cmdOdustani_Click() {
    sel.strTip.clear();
    blnIzbor = false;
    reject();
}

}  // namespace zorel

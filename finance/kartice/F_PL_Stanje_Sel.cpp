/*
 * Lets the user choose which partner balances to list: side, period, kind of partner, status and
 * other filters. The caller copies its selection into the dialog, calls Ucitaj to show it, runs
 * the dialog modally and then checks blnOsveziti and strTip before copying the selection back.
 * Options are stored as their position within a row, so the lists in Ucitaj and cmdOdaberi_Click
 * must keep the same order. Fields are written just on confirmation, after the period and the
 * delay have been checked.
 */
#include "finance/kartice/F_PL_Stanje_Sel.h"

#include "core/Sat.h"
#include "data/Poruke.h"
#include "ui/DatumPolje.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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

// Handed to both period fields as their value for no date; it lies before any period a user would
// enter.
const QDate kBezDatumaPLStanjeSel(1899, 12, 30);

// The object name is set apart from the caption, so a control can still be found by name when its
// text changes.
QRadioButton* opcijaPLStanjeSel(const char* ime, const QString& tekst) {
    auto* o = new QRadioButton(tekst);
    o->setObjectName(QLatin1String(ime));
    return o;
}

QCheckBox* poljePLStanjeSel(const char* ime, const QString& tekst) {
    auto* c = new QCheckBox(tekst);
    c->setObjectName(QLatin1String(ime));
    return c;
}

// Options of one choice side by side; `iskljucive` false lets none be selected.
QWidget* grupa(QObject* vlasnik, std::initializer_list<QRadioButton*> opcije,
               bool iskljucive = true) {
    // The group belongs to the dialog and is deleted with it. Each row has its own group, so
    // choosing in one row doesn't clear an option in another.
    auto* g = new QButtonGroup(vlasnik);
    auto* r = new QWidget;
    auto* h = new QHBoxLayout(r);
    h->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* o : opcije) {
        g->addButton(o);
        h->addWidget(o);
    }
    h->addStretch();
    if (!iskljucive) {
        // Qt's exclusive groups don't let the checked button be switched off, so exclusivity is
        // dropped and rebuilt by hand: checking one clears the others, while a second click on it
        // leaves none.
        g->setExclusive(false);
        QObject::connect(g, &QButtonGroup::buttonToggled, vlasnik,
                         [g](QAbstractButton* b, bool on) {
                             // Clearing the other buttons raises this signal again with on false;
                             // returning here ends that chain.
                             if (!on) return;
                             for (QAbstractButton* o : g->buttons())
                                 if (o != b) o->setChecked(false);
                         });
    }
    return r;
}

QWidget* uRedPLStanjeSel(std::initializer_list<QWidget*> w) {
    auto* r = new QWidget;
    auto* h = new QHBoxLayout(r);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : w) h->addWidget(x);
    h->addStretch();
    return r;
}

// The option of `i` among `o` checked.
void oznaci(std::initializer_list<QRadioButton*> o, int i) {
    // Position 1 over three options sets false, true, false. A position outside the row checks
    // nothing new, and in an exclusive group the button already checked then stays so.
    int k = 0;
    for (QRadioButton* b : o) b->setChecked(k++ == i);
}
// The reverse of oznaci: gives the position of the first checked option, or `inace` when none is.
// With the second of three checked it returns 1.
int oznacena(std::initializer_list<QRadioButton*> o, int inace) {
    int k = 0;
    for (QRadioButton* b : o) {
        if (b->isChecked()) return k;
        ++k;
    }
    return inace;
}

}  // namespace

F_PL_Stanje_Sel::F_PL_Stanje_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_PL_Stanje_Sel"));
    setWindowTitle(s(" Stanje poslovnih partnera - selekcija"));
    // A link field pairs a caption and a button with the form that supplies the choice, the id
    // field to take and the field to show.
    status_ = new VezaPolje("lblStatus", "cmdStatus",
                            {s("F_Status_Pravnog_Lica_Izbor"), "Spl_Id", "Spl_NAZIV"});
    statusIR_ =
        new VezaPolje("lblStatusIR", "cmdStatusIR", {s("F_Ir_Izbor_Statusa"), "Sr_Id", "Sr_NAZIV"});
    tir_ = new VezaPolje("lblTir", "cmdTir",
                         {s("F_Tipovi_Izlaznih_Racuna_Izbor"), "Tir_Id", "Tir_Naziv"});
    korisnik_ = new VezaPolje("lblKorisnik", "cmdKorisnik",
                              {s("F_Korisnici_Izbor"), "Kor_Id", "Kor_Korisnicko_Ime"});
    optDobavljaci = opcijaPLStanjeSel("optDobavljaci", QStringLiteral("Dobavljači:"));
    optKupci = opcijaPLStanjeSel("optKupci", s("Kupci:"));
    optZbirno = opcijaPLStanjeSel("optZbirno", s("Svi:"));
    optDomaciDa = opcijaPLStanjeSel("optDomaciDa", QStringLiteral("Domaći"));
    optDomaciNe = opcijaPLStanjeSel("optDomaciNe", s("Inostrani"));
    optPL = opcijaPLStanjeSel("optPL", s("Pravna lica"));
    optFL = opcijaPLStanjeSel("optFL", s("Fizicka lica"));
    optPLFL = opcijaPLStanjeSel("optPLFL", s("Svi"));
    optPartnerDa = opcijaPLStanjeSel("optPartnerDa", s("Da"));
    optPartnerNe = opcijaPLStanjeSel("optPartnerNe", s("Ne"));
    optPartnerSvi = opcijaPLStanjeSel("optPartnerSvi", s("Svi"));
    optZatvorenoDa = opcijaPLStanjeSel("optZatvorenoDa", s("Zatvoreno"));
    optZatvorenoNe = opcijaPLStanjeSel("optZatvorenoNe", s("Nezatvoreno"));
    optZatvorenoSve = opcijaPLStanjeSel("optZatvorenoSve", s("Sve"));
    optPovezanoDa = opcijaPLStanjeSel("optPovezanoDa", s("Povezano"));
    optPovezanoNe = opcijaPLStanjeSel("optPovezanoNe", s("Nepovezano"));
    optPovezanoSve = opcijaPLStanjeSel("optPovezanoSve", s("Sve"));
    optPoDatumuDokumenta = opcijaPLStanjeSel("optPoDatumuDokumenta", s("Dokumenta"));
    optPoDatumuKnjizenja = opcijaPLStanjeSel("optPoDatumuKnjizenja", QStringLiteral("Knjiženja"));
    optStatusIRDa = opcijaPLStanjeSel("optStatusIRDa", s("d"));
    optStatusIRNe = opcijaPLStanjeSel("optStatusIRNe", s("n"));
    chkPredracuni = poljePLStanjeSel("chkPredracuni", QStringLiteral("Uključiti predračune"));
    chkPrikazatiTelefone = poljePLStanjeSel("chkPrikazatiTelefone", s("Prikazati telefone"));
    chkPrikazatiDinare = poljePLStanjeSel("chkPrikazatiDinare", s("Prikazati dinarske iznose"));
    dtpOd = new DatumPolje(s("dtpOd"), kBezDatumaPLStanjeSel);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatumaPLStanjeSel);
    cmbGodina = new QComboBox;
    cmbGodina->setObjectName(s("cmbGodina"));
    cmbGodina->addItem(s("Sve godine"));
    const int godina = Sat::danas().year();
    // Eleven years follow "Sve godine": in 2025 they run from 2015 to 2025.
    for (int g = godina - 10; g <= godina; ++g) cmbGodina->addItem(QString::number(g));
    txtKasnjenje = new QLineEdit;
    txtKasnjenje->setObjectName(s("txtKasnjenje"));
    unos::SamoBroj(txtKasnjenje, true);
    auto* cmdOdaberi = new QPushButton(s("Selektuj"));
    cmdOdaberi->setObjectName(s("cmdOdaberi"));
    auto* cmdOdustani = new QPushButton(s("Odustani"));
    cmdOdustani->setObjectName(s("cmdOdustani"));

    auto* okvir = new QWidget;
    RedoviForme r(okvir);
    // The side is the one row built as non-exclusive, so it can be left without a choice.
    r.red(QString(), grupa(this, {optDobavljaci, optKupci, optZbirno}, false));
    r.red(s("Za period od:"), uRedPLStanjeSel({dtpOd, new QLabel(s(", do:")), dtpDo}));
    r.red(s("Godina:"), cmbGodina);
    r.red(QString(), grupa(this, {optDomaciDa, optDomaciNe}));
    r.red(QString(), grupa(this, {optPL, optFL, optPLFL}));
    r.red(s("Poslovni partner:"), grupa(this, {optPartnerDa, optPartnerNe, optPartnerSvi}));
    r.red(QString(), grupa(this, {optZatvorenoDa, optZatvorenoNe, optZatvorenoSve}));
    r.red(QString(), grupa(this, {optPovezanoDa, optPovezanoNe, optPovezanoSve}));
    r.red(s("Po datumu:"), grupa(this, {optPoDatumuDokumenta, optPoDatumuKnjizenja}));
    r.red(s("Status pravnog lica:"), status_);
    r.red(QStringLiteral("Status izlaznih računa:"),
          uRedPLStanjeSel({statusIR_, grupa(this, {optStatusIRDa, optStatusIRNe})}));
    r.red(QStringLiteral("Tip računa:"), tir_);
    r.red(s("Odgovorno lice:"), korisnik_);
    r.red(QString(), uRedPLStanjeSel({chkPredracuni, chkPrikazatiTelefone, chkPrikazatiDinare}));
    r.red(QStringLiteral("Kašnjenje:"), uRedPLStanjeSel({txtKasnjenje, new QLabel(s("dana"))}));
    r.zavrsi();
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(okvir);
    l->addLayout(dugmad);

    for (VezaPolje* v : {status_, statusIR_, tir_, korisnik_})
        connect(v->dugme(), &QPushButton::clicked, this, [v] { v->izaberiIliObrisi(); });
    // Dinar amounts are an extra for foreign partners, so choosing domestic ones clears and locks
    // the box, and choosing foreign ones unlocks it, still cleared.
    connect(optDomaciDa, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        chkPrikazatiDinare->setChecked(false);
        chkPrikazatiDinare->setEnabled(false);
    });
    connect(optDomaciNe, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        chkPrikazatiDinare->setChecked(false);
        chkPrikazatiDinare->setEnabled(true);
    });
    connect(cmdOdaberi, &QPushButton::clicked, this, &F_PL_Stanje_Sel::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_PL_Stanje_Sel::cmdOdustani_Click);
    modForm::PodesiIzgled(this, true);
}

void F_PL_Stanje_Sel::Ucitaj() {
    // Cleared on loading, so a dialog closed before "Selektuj" is pressed counts as a cancel for
    // the caller.
    blnOsveziti = false;
    optDobavljaci->setChecked(strTip == QLatin1String("dobavljaci"));
    optKupci->setChecked(strTip == QLatin1String("kupci"));
    optZbirno->setChecked(strTip == QLatin1String("zbirno"));
    dtpOd->postavi(dtOd);
    dtpDo->postavi(dtDo);
    // A year missing from the box leaves its current entry in place, because setCurrentText on a
    // list that can't be edited ignores unknown text.
    cmbGodina->setCurrentText(lngGodina > 1949 ? QString::number(lngGodina) : s("Sve godine"));
    // The order in these lists gives the stored numbers their meaning: F_PL_Stanje takes bytDomaci
    // 1 as foreign, and bytPLFL 0 and 1 as legal and natural persons. Moving an option changes
    // what is queried and printed.
    oznaci({optDomaciDa, optDomaciNe}, bytDomaci);
    oznaci({optPL, optFL, optPLFL}, bytPLFL);
    oznaci({optPartnerDa, optPartnerNe, optPartnerSvi}, bytPartner);
    oznaci({optZatvorenoDa, optZatvorenoNe, optZatvorenoSve}, bytZatvoreno);
    oznaci({optPovezanoDa, optPovezanoNe, optPovezanoSve}, bytPovezano);
    oznaci({optPoDatumuDokumenta, optPoDatumuKnjizenja}, blnPoDatKnj ? 1 : 0);
    status_->postavi(lngSplId, strStatus);
    statusIR_->postavi(lngSrId, strStatusIR);
    tir_->postavi(lngTirId, strTir);
    korisnik_->postavi(lngOdgovorniKorisnik, strOdgovorniKorisnik);
    optStatusIRDa->setChecked(blnStatusIR);
    optStatusIRNe->setChecked(!blnStatusIR);
    chkPredracuni->setChecked(blnPredracuni);
    chkPrikazatiTelefone->setChecked(blnPrikazatiTelefone);
    // Has to come after the domestic or foreign option is set, since the toggled handlers clear
    // this box.
    chkPrikazatiDinare->setChecked(blnPrikazatiDinare);
    // Set explicitly because toggled isn't raised when the option already had the right state.
    chkPrikazatiDinare->setEnabled(bytDomaci == 1);
    txtKasnjenje->setText(QString::number(lngKasnjenje));
}

void F_PL_Stanje_Sel::cmdOdaberi_Click() {
    blnOsveziti = true;
    const QDateTime od = dtpOd->vrednost(), doDana = dtpDo->vrednost();
    // Compared just when both ends are given, so a period may stay open on either side; equal days
    // pass. From 10.05. to 09.05. is refused and the dialog stays open.
    if (od.isValid() && doDana.isValid() && od > doDana) {
        Poruke::PrikaziPoruku(2, 2, s("Stanje PL"), s("Razdoblje nije dobro odre|eno!!"));
        return;
    }
    // No value means the delay couldn't be taken as a whole number. Leaving here, before the
    // assignments, keeps the filters as they were loaded.
    const std::optional<int> kasnjenje = unos::CeoBrojPolja(txtKasnjenje, s("Stanje PL"));
    if (!kasnjenje) return;
    // With no side checked strTip keeps its earlier value; if that is empty, the caller treats the
    // result as a cancel.
    if (optKupci->isChecked()) strTip = s("kupci");
    if (optDobavljaci->isChecked()) strTip = s("dobavljaci");
    if (optZbirno->isChecked()) strTip = s("zbirno");
    lngGodina = 0;
    dtOd = od;
    dtDo = doDana;
    lngSplId = status_->id();
    // The caption is kept just with a real id, so a dropped status doesn't leave its text behind
    // for the printed list.
    strStatus = lngSplId > 0 ? status_->natpis()->text() : QString();
    lngSrId = statusIR_->id();
    strStatusIR = lngSrId > 0 ? statusIR_->natpis()->text() : QString();
    lngTirId = tir_->id();
    strTir = lngTirId > 0 ? tir_->natpis()->text() : QString();
    blnStatusIR = optStatusIRDa->isChecked();
    blnPredracuni = chkPredracuni->isChecked();
    blnPrikazatiTelefone = chkPrikazatiTelefone->isChecked();
    blnPrikazatiDinare = chkPrikazatiDinare->isChecked();
    // The last argument is the value for a row with nothing checked: 2 stands for everything in
    // the three-way rows, while bytDomaci and bytPLFL fall back to 0, domestic and legal persons.
    bytPartner = oznacena({optPartnerDa, optPartnerNe, optPartnerSvi}, 2);
    bytDomaci = oznacena({optDomaciDa, optDomaciNe}, 0);
    bytPLFL = oznacena({optPL, optFL, optPLFL}, 0);
    bytZatvoreno = oznacena({optZatvorenoDa, optZatvorenoNe, optZatvorenoSve}, 2);
    bytPovezano = oznacena({optPovezanoDa, optPovezanoNe, optPovezanoSve}, 2);
    lngOdgovorniKorisnik = korisnik_->id();
    strOdgovorniKorisnik = lngOdgovorniKorisnik > 0 ? korisnik_->natpis()->text() : QString();
    // Anything other than the document date counts as the posting date, the reverse of the 0 and 1
    // used in Ucitaj.
    blnPoDatKnj = !optPoDatumuDokumenta->isChecked();
    lngKasnjenje = *kasnjenje;
    accept();
}

// Both marks tested by the caller are reset. This empties the dialog's own copy of strTip; the
// register's selection isn't touched, because it is copied back after that test.
void F_PL_Stanje_Sel::cmdOdustani_Click() {
    blnOsveziti = false;
    strTip.clear();
    reject();
}

}  // namespace zorel

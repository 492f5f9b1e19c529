#include "finance/virmani/F_Virman.h"

#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "ui/forma/modForm.h"
#include "ui/report/modStampa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace zorel {
namespace {

#define S QStringLiteral

const char* const kTagVirmaniVirman = "Tag";

QLineEdit* poljeVirmaniVirman(const char* ime) {
    auto* t = new QLineEdit;
    t->setObjectName(QLatin1String(ime));
    return t;
}

QLabel* natpisVirmaniVirman(const char* tekst) {
    auto* l = new QLabel(QString::fromUtf8(tekst));
    l->setStyleSheet(S("font-size: 8pt"));
    return l;
}

QPushButton* dugmeVirmaniVirman(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

int F_Virman::PlIdFirme() {
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (!pl.IsOpen() || pl.RecordCount() == 0 || pl.indeksPolja(S("Pl_Id")) < 0) return 0;
    pl.MoveFirst();
    return pl.value(S("Pl_Id")).toInt();
}

F_Virman& F_Virman::instanca() {
    static F_Virman* f = new F_Virman;
    return *f;
}

F_Virman::F_Virman(QWidget* parent) : QDialog(parent) {
    setObjectName(S("F_Virman"));
    setWindowTitle(S(" Virman"));
    txtDuznik = poljeVirmaniVirman("txtDuznik");
    txtSvrhaPlacanja = poljeVirmaniVirman("txtSvrhaPlacanja");
    txtPrimalac = poljeVirmaniVirman("txtPrimalac");
    txtDatumPrijema = poljeVirmaniVirman("txtDatumPrijema");
    txtSifraPlacanja = poljeVirmaniVirman("txtSifraPlacanja");
    txtValuta = poljeVirmaniVirman("txtValuta");
    txtIznos = poljeVirmaniVirman("txtIznos");
    txtRacunDuznika = poljeVirmaniVirman("txtRacunDuznika");
    txtBrojModelaDuznika = poljeVirmaniVirman("txtBrojModelaDuznika");
    txtPozivNaBrojDuznika = poljeVirmaniVirman("txtPozivNaBrojDuznika");
    txtRacunPrimaoca = poljeVirmaniVirman("txtRacunPrimaoca");
    txtBrojModelaPrimaoca = poljeVirmaniVirman("txtBrojModelaPrimaoca");
    txtPozivNaBrojPrimaoca = poljeVirmaniVirman("txtPozivNaBrojPrimaoca");
    txtDatumValute = poljeVirmaniVirman("txtDatumValute");
    chkHitno = new QCheckBox(S("hitno"));
    chkHitno->setObjectName(S("chkHitno"));
    cmdTR = dugmeVirmaniVirman("cmdTR", S("..."));
    cmdTrPrimaoca = dugmeVirmaniVirman("cmdTrPrimaoca", S("..."));
    for (QPushButton* b : {cmdTR, cmdTrPrimaoca}) b->setFixedWidth(30);
    for (QLineEdit* t : {txtRacunDuznika, txtRacunPrimaoca})
        t->setProperty(kTagVirmaniVirman, QString());

    // The printed form: the left half names the parties and the purpose, the right half holds
    // the payment code, currency, amount, accounts and references.
    auto* g = new QGridLayout;
    auto* naslov = new QLabel(S("NALOG ZA PRENOS"));
    naslov->setObjectName(S("lblNaslov"));
    naslov->setStyleSheet(S("font-weight: bold; font-size: 12pt"));
    g->addWidget(naslov, 0, 3, 1, 3, Qt::AlignRight);
    g->addWidget(txtDuznik, 1, 0, 1, 2);
    g->addWidget(natpisVirmaniVirman("Dužnik - nalogodavac"), 2, 0, 1, 2);
    g->addWidget(txtSvrhaPlacanja, 3, 0, 1, 2);
    g->addWidget(natpisVirmaniVirman("Svrha plaćanja"), 4, 0, 1, 2);
    g->addWidget(txtPrimalac, 5, 0, 1, 2);
    g->addWidget(natpisVirmaniVirman("Poverilac - primalac"), 6, 0, 1, 2);
    g->addWidget(natpisVirmaniVirman("pečat i potpis nalogodavca"), 8, 0);
    g->addWidget(txtDatumPrijema, 7, 1);
    g->addWidget(natpisVirmaniVirman("mesto i datum prijema"), 8, 1);

    g->addWidget(txtSifraPlacanja, 1, 3);
    g->addWidget(txtValuta, 1, 4);
    g->addWidget(txtIznos, 1, 5);
    g->addWidget(natpisVirmaniVirman("šifra plaćanja"), 2, 3);
    g->addWidget(natpisVirmaniVirman("valuta"), 2, 4);
    g->addWidget(natpisVirmaniVirman("iznos"), 2, 5);
    auto* rd = new QHBoxLayout;
    rd->addWidget(txtRacunDuznika, 1);
    rd->addWidget(cmdTR);
    g->addLayout(rd, 3, 3, 1, 3);
    g->addWidget(natpisVirmaniVirman("račun dužnika - nalogodavca"), 4, 3, 1, 3);
    g->addWidget(txtBrojModelaDuznika, 5, 3);
    g->addWidget(txtPozivNaBrojDuznika, 5, 4, 1, 2);
    g->addWidget(natpisVirmaniVirman("broj modela"), 6, 3);
    g->addWidget(natpisVirmaniVirman("poziv na broj (zaduženje)"), 6, 4, 1, 2);
    auto* rp = new QHBoxLayout;
    rp->addWidget(txtRacunPrimaoca, 1);
    rp->addWidget(cmdTrPrimaoca);
    g->addLayout(rp, 7, 3, 1, 3);
    g->addWidget(natpisVirmaniVirman("račun poverioca - primaoca"), 8, 3, 1, 3);
    g->addWidget(txtBrojModelaPrimaoca, 9, 3);
    g->addWidget(txtPozivNaBrojPrimaoca, 9, 4, 1, 2);
    g->addWidget(natpisVirmaniVirman("broj modela"), 10, 3);
    g->addWidget(natpisVirmaniVirman("poziv na broj (odobrenje)"), 10, 4, 1, 2);
    g->addWidget(txtDatumValute, 11, 3);
    g->addWidget(natpisVirmaniVirman("datum valute"), 12, 3);
    g->addWidget(chkHitno, 11, 4);
    g->setColumnMinimumWidth(2, 20);

    auto* cmdOdaberi = dugmeVirmaniVirman("cmdOdaberi", S("Odaberi"));
    auto* cmdOdustani = dugmeVirmaniVirman("cmdOdustani", S("Odustani"));
    auto* d = new QHBoxLayout;
    d->addStretch(1);
    d->addWidget(cmdOdaberi);
    d->addWidget(cmdOdustani);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(d);

    connect(cmdOdaberi, &QPushButton::clicked, this, [this] {
        blnOdabrano = true;
        accept();
    });
    connect(cmdOdustani, &QPushButton::clicked, this, [this] {
        blnOdabrano = false;
        reject();
    });
    connect(cmdTR, &QPushButton::clicked, this, &F_Virman::cmdTR_Click);
    connect(cmdTrPrimaoca, &QPushButton::clicked, this, &F_Virman::cmdTrPrimaoca_Click);
}

void F_Virman::showEvent(QShowEvent* e) {
    if (!ucitan_) {
        ucitan_ = true;
        modForm::PodesiIzgled(this, true);
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    // Every showing starts unchosen and offers the recipient's accounts of the caller's partner.
    blnOdabrano = false;
    cmdTrPrimaoca->setVisible(lngPlIdPrimaoca > 0);
    QDialog::showEvent(e);
}

void F_Virman::Unload() {
    lngPlIdPrimaoca = 0;
    blnOdabrano = false;
}

void F_Virman::racun(QLineEdit* box, int plId) {
    if (!box->property(kTagVirmaniVirman).toString().isEmpty()) {
        box->setProperty(kTagVirmaniVirman, QString());
        box->clear();
        return;
    }
    const F_Tekuci_Racun_Izbor::Rezultat r = F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = plId});
    if (r.Tr_Id <= 0) return;
    box->setProperty(kTagVirmaniVirman, QString::number(r.Tr_Id));
    box->setText(modFont::UnicodeUWin(r.Tr_Broj));
}

void F_Virman::cmdTR_Click() { racun(txtRacunDuznika, PlIdFirme()); }

void F_Virman::cmdTrPrimaoca_Click() { racun(txtRacunPrimaoca, lngPlIdPrimaoca); }

}  // namespace zorel

#undef S

#include "finance/blagajna/F_Blagajna_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/modFont.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/DatumPolje.h"
#include "ui/forma/modForm.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QDate kBezDatumaBlagajnaSel(1899, 12, 30);
constexpr const char* kTag = "Tag";

QPushButton* dugme(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

int tag(const QLabel* l) { return l->property(kTag).toString().trimmed().toInt(); }

}  // namespace

F_Blagajna_Sel::F_Blagajna_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_Blagajna_Sel"));
    setWindowTitle(s("Selekcija"));
    auto* frame1 = new QGroupBox;
    frame1->setObjectName(s("Frame1"));
    auto* g = new QGridLayout(frame1);
    dtpOd = new DatumPolje(s("dtpOd"), kBezDatumaBlagajnaSel);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatumaBlagajnaSel);
    lblPromena = new QLabel;
    lblPromena->setObjectName(s("lblPromena"));
    lblPromena->setFrameShape(QFrame::StyledPanel);
    QPushButton* cmdPromena = dugme("cmdPromena", s("..."));
    g->addWidget(new QLabel(s("Od dana:")), 0, 0);
    g->addWidget(dtpOd, 0, 1);
    g->addWidget(new QLabel(s("Do:")), 0, 2);
    g->addWidget(dtpDo, 0, 3);
    g->addWidget(new QLabel(s("Vrsta promene:")), 1, 0);
    g->addWidget(lblPromena, 1, 1, 1, 2);
    g->addWidget(cmdPromena, 1, 3);
    auto* frame2 = new QGroupBox;
    frame2->setObjectName(s("Frame2"));
    auto* h = new QHBoxLayout(frame2);
    QPushButton* cmdSelektuj = dugme("cmdSelektuj", s("Selektuj"));
    QPushButton* cmdIzlaz = dugme("cmdIzlaz", QStringLiteral("Izađi"));
    cmdSelektuj->setDefault(true);
    h->addStretch();
    h->addWidget(cmdSelektuj);
    h->addWidget(cmdIzlaz);
    auto* v = new QVBoxLayout(this);
    v->addWidget(frame1);
    v->addWidget(frame2);
    connect(cmdPromena, &QPushButton::clicked, this, &F_Blagajna_Sel::cmdPromena_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Blagajna_Sel::cmdSelektuj_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void F_Blagajna_Sel::setVisible(bool visible) {
    if (visible && !ucitan_) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Blagajna_Sel::Ucitaj() {
    ucitan_ = true;
    lblPromena->setProperty(kTag, QString::number(lngVbpId));
    lblPromena->setText(strVbp);
    dtpOd->postavi(dtOd);
    dtpDo->postavi(dtDo);
    blnSelektovati = false;
    modForm::PodesiFormu(this, false);
}

// A set kind (a tag other than empty and "0") is cleared; otherwise the chooser.
void F_Blagajna_Sel::cmdPromena_Click() {
    if (tag(lblPromena) != 0) {
        lblPromena->setProperty(kTag, QString());
        lblPromena->clear();
        return;
    }
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(s("F_Blagajna_Vp_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int vbp = izbor->property("Vbp_Id").toInt();
    if (vbp <= 0) return;
    lblPromena->setProperty(kTag, QString::number(vbp));
    lblPromena->setText(modFont::UnicodeUWin(izbor->property("Vbp_NAZIV").toString()));
}

void F_Blagajna_Sel::cmdSelektuj_Click() {
    blnSelektovati = true;
    lngVbpId = tag(lblPromena);
    strVbp = lblPromena->text();
    dtOd = dtpOd->vrednost();
    dtDo = dtpDo->vrednost();
    accept();
}

}  // namespace zorel

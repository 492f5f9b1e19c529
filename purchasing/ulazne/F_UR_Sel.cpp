#include "purchasing/ulazne/F_UR_Sel.h"

#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

const QDate kBezDatuma(1899, 12, 30);

QPushButton* dugme(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

QWidget* par(QWidget* a, const char* natpis, QWidget* b) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a);
    l->addWidget(new QLabel(QString::fromUtf8(natpis)));
    l->addWidget(b);
    return w;
}

}  // namespace

F_UR_Sel::F_UR_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_UR_Sel"));
    setWindowTitle(QStringLiteral("Selekcija"));
    optDomaci = new QRadioButton(QStringLiteral("Domaci racuni"));
    optDomaci->setObjectName(QStringLiteral("optDomaci"));
    optInostrani = new QRadioButton(QStringLiteral("Inostrani racuni"));
    optInostrani->setObjectName(QStringLiteral("optInostrani"));
    lblPL = new QLabel;
    lblPL->setObjectName(QStringLiteral("lblPL"));
    lblPL->setProperty("Tag", QString());
    cmdPL = dugme("cmdPL", QStringLiteral("..."));
    ugovor_ = new VezaPolje("lblUgovor", "cmdUgovor",
                            {QStringLiteral("F_Ugovori_Izbor"), "Ugo_Id", "Ugo_Naziv"});
    dtpOd = new DatumPolje(QStringLiteral("dtpOd"), kBezDatuma);
    dtpDo = new DatumPolje(QStringLiteral("dtpDo"), kBezDatuma);
    dtpKnjOd = new DatumPolje(QStringLiteral("dtpKnjOd"), kBezDatuma);
    dtpKnjDo = new DatumPolje(QStringLiteral("dtpKnjDo"), kBezDatuma);

    auto* serija = new QGroupBox;
    auto* sl = new QHBoxLayout(serija);
    auto* grupa = new QButtonGroup(serija);
    for (QRadioButton* o : {optDomaci, optInostrani}) {
        sl->addWidget(o);
        grupa->addButton(o);
    }
    auto* pl = new QWidget;
    auto* pll = new QHBoxLayout(pl);
    pll->setContentsMargins(0, 0, 0, 0);
    pll->addWidget(lblPL, 1);
    pll->addWidget(cmdPL);

    auto* osn = new QWidget;
    RedoviForme r(osn);
    r.red(QString::fromUtf8("Dobavljač:"), pl);
    r.red(QStringLiteral("Ugovor:"), ugovor_);
    r.red(QStringLiteral("Dat. dok. od:"), par(dtpOd, "Do:", dtpDo));
    r.red(QStringLiteral("Dat. knj.  od:"), par(dtpKnjOd, "Do:", dtpKnjDo));
    r.zavrsi();

    QPushButton* cmdSelektuj = dugme("cmdSelektuj", QStringLiteral("Selektuj"));
    QPushButton* cmdIzadji = dugme("cmdIzadji", QString::fromUtf8("Izađi"));
    cmdSelektuj->setDefault(true);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdSelektuj);
    dugmad->addWidget(cmdIzadji);
    auto* l = new QVBoxLayout(this);
    l->addWidget(serija);
    l->addWidget(osn);
    l->addLayout(dugmad);

    connect(cmdPL, &QPushButton::clicked, this, &F_UR_Sel::cmdPL_Click);
    connect(ugovor_->dugme(), &QPushButton::clicked, ugovor_, &VezaPolje::izaberiIliObrisi);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_UR_Sel::cmdSelektuj_Click);
    connect(cmdIzadji, &QPushButton::clicked, this, &F_UR_Sel::cmdIzadji_Click);
}

void F_UR_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_UR_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    (blnInostrani ? optInostrani : optDomaci)->setChecked(true);
    if (lngPlId > 0) {
        lblPL->setText(strPlNaziv);
        lblPL->setProperty("Tag", QString(QStringLiteral("PL") + QString::number(lngPlId)));
    } else if (lngFlId > 0) {
        lblPL->setText(strFlNaziv);
        lblPL->setProperty("Tag", QString(QStringLiteral("FL") + QString::number(lngFlId)));
    }
    ugovor_->postavi(lngUgoId, strUgovor);
    dtpOd->postavi(dtOd);
    dtpDo->postavi(dtDo);
    dtpKnjOd->postavi(dtKnjOd);
    dtpKnjDo->postavi(dtKnjDo);
    blnSelektovati = false;
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

// A chosen supplier is cleared; none chosen opens the chooser of both kinds of person.
void F_UR_Sel::cmdPL_Click() {
    if (!lblPL->property("Tag").toString().isEmpty()) {
        lblPL->clear();
        lblPL->setProperty("Tag", QString());
        return;
    }
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({2, QString()});
    if (r.Pl_Id > 0)
        lblPL->setProperty("Tag", QString(QStringLiteral("PL") + QString::number(r.Pl_Id)));
    else if (r.Fl_Id > 0)
        lblPL->setProperty("Tag", QString(QStringLiteral("FL") + QString::number(r.Fl_Id)));
    else
        return;
    lblPL->setText(modFont::ZaPrikaz(r.Naziv));
}

void F_UR_Sel::cmdSelektuj_Click() {
    blnSelektovati = true;
    blnInostrani = optInostrani->isChecked();
    const QString tag = lblPL->property("Tag").toString();
    const int id = tag.mid(2).toInt();
    lngPlId = lngFlId = 0;
    strPlNaziv.clear();
    strFlNaziv.clear();
    if (tag.startsWith(QLatin1String("PL"))) {
        lngPlId = id;
        strPlNaziv = lblPL->text();
    } else if (tag.startsWith(QLatin1String("FL"))) {
        lngFlId = id;
        strFlNaziv = lblPL->text();
    }
    dtOd = dtpOd->vrednost();
    dtDo = dtpDo->vrednost();
    dtKnjOd = dtpKnjOd->vrednost();
    dtKnjDo = dtpKnjDo->vrednost();
    lngUgoId = ugovor_->id();
    strUgovor = ugovor_->natpis()->text();
    accept();
}

void F_UR_Sel::cmdIzadji_Click() {
    blnSelektovati = false;
    reject();
}

}  // namespace zorel

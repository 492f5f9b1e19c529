#include "finance/kamate/F_Obracun_Kamata_Sel.h"

#include "data/modFont.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "ui/DatumPolje.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QDate kBezDatumaObracunKamataSel(1899, 12, 30);

QPushButton* dugmeObracunKamataSel(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

F_Obracun_Kamata_Sel::F_Obracun_Kamata_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_Obracun_Kamata_Sel"));
    setWindowTitle(s("Selekcija"));
    auto* okvir = new QGroupBox;
    auto* g = new QGridLayout(okvir);
    dtpOd = new DatumPolje(s("dtpOd"), kBezDatumaObracunKamataSel);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatumaObracunKamataSel);
    lblKupac = new QLabel;
    lblKupac->setObjectName(s("lblKupac"));
    lblKupac->setFrameShape(QFrame::StyledPanel);
    QPushButton* cmdPartner = dugmeObracunKamataSel("cmdPartner", s("..."));
    g->addWidget(new QLabel(s("Kupac:")), 0, 0);
    g->addWidget(lblKupac, 0, 1, 1, 2);
    g->addWidget(cmdPartner, 0, 3);
    g->addWidget(new QLabel(s("Od dana:")), 1, 0);
    g->addWidget(dtpOd, 1, 1);
    g->addWidget(new QLabel(s("Do:")), 1, 2);
    g->addWidget(dtpDo, 1, 3);
    auto* h = new QHBoxLayout;
    QPushButton* cmdSelektuj = dugmeObracunKamataSel("cmdSelektuj", s("Selektuj"));
    QPushButton* cmdIzlaz = dugmeObracunKamataSel("cmdIzlaz", QStringLiteral("Izađi"));
    cmdSelektuj->setDefault(true);
    h->addStretch();
    h->addWidget(cmdSelektuj);
    h->addWidget(cmdIzlaz);
    auto* v = new QVBoxLayout(this);
    v->addWidget(okvir);
    v->addLayout(h);
    connect(cmdPartner, &QPushButton::clicked, this, &F_Obracun_Kamata_Sel::cmdPartner_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Obracun_Kamata_Sel::cmdSelektuj_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void F_Obracun_Kamata_Sel::setVisible(bool visible) {
    if (visible && !ucitan_) {
        ucitan_ = true;
        blnSelektovati = false;
        if (lngFlId > 0) {
            vrsta_ = s("FL");
            id_ = lngFlId;
            lblKupac->setText(strFlNaziv);
        } else if (lngPlId > 0) {
            vrsta_ = s("PL");
            id_ = lngPlId;
            lblKupac->setText(strPlNaziv);
        }
        dtpOd->postavi(dtOd);
        dtpDo->postavi(dtDo);
    }
    QDialog::setVisible(visible);
}

void F_Obracun_Kamata_Sel::cmdPartner_Click() {
    if (!vrsta_.isEmpty()) {
        vrsta_.clear();
        id_ = 0;
        return lblKupac->clear();
    }
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({.bytIno = 2});
    if (r.Pl_Id <= 0 && r.Fl_Id <= 0) return;
    vrsta_ = r.Pl_Id > 0 ? s("PL") : s("FL");
    id_ = r.Pl_Id > 0 ? r.Pl_Id : r.Fl_Id;
    lblKupac->setText(modFont::UnicodeUWin(r.Naziv));
}

void F_Obracun_Kamata_Sel::cmdSelektuj_Click() {
    blnSelektovati = true;
    const bool pl = vrsta_ == s("PL"), fl = vrsta_ == s("FL");
    lngPlId = pl ? id_ : 0;
    strPlNaziv = pl ? lblKupac->text() : QString();
    lngFlId = fl ? id_ : 0;
    strFlNaziv = fl ? lblKupac->text() : QString();
    dtOd = dtpOd->vrednost();
    dtDo = dtpDo->vrednost();
    accept();
}

}  // namespace zorel

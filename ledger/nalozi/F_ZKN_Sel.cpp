#include "ledger/nalozi/F_ZKN_Sel.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ledger/nalozi/F_Tipovi_Knjiznih_Naloga_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/DatumPolje.h"
#include "ui/forma/modForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {
const QDate kBezDatumaZKNSel(1899, 12, 30);

QLineEdit* natpis(const char* ime) {
    auto* l = new QLineEdit;
    l->setObjectName(QLatin1String(ime));
    l->setReadOnly(true);
    return l;
}
QPushButton* dugmeZKNSel(const char* ime, const char* tekst) {
    auto* b = new QPushButton(QLatin1String(tekst));
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}
// An unset bound shows empty, standing on the given day of this year once typed into.
void postavi(DatumPolje* p, const QDateTime& d) {
    p->setDate(d.isValid() && d.date() > kBezDatumaZKNSel ? d.date() : kBezDatumaZKNSel);
}
QDateTime procitaj(const DatumPolje* p) {
    return p->date() <= kBezDatumaZKNSel ? QDateTime() : QDateTime(p->date(), QTime(0, 0));
}
}  // namespace

F_ZKN_Sel::F_ZKN_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ZKN_Sel"));
    setWindowTitle(QStringLiteral("Selekcija"));
    auto* g = new QGridLayout(this);
    dtpOd = new DatumPolje(QStringLiteral("dtpOd"), kBezDatumaZKNSel);
    dtpDo = new DatumPolje(QStringLiteral("dtpDo"), kBezDatumaZKNSel);
    dtpOdKnj = new DatumPolje(QStringLiteral("dtpOdKnj"), kBezDatumaZKNSel);
    dtpDoKnj = new DatumPolje(QStringLiteral("dtpDoKnj"), kBezDatumaZKNSel);
    lblDok = natpis("lblDok");
    lblTkn = natpis("lblTkn");
    QPushButton* cmdDok = dugmeZKNSel("cmdDok", "...");
    QPushButton* cmdTkn = dugmeZKNSel("cmdTkn", "...");
    QPushButton* cmdSelektuj = dugmeZKNSel("cmdSelektuj", "Selektuj");
    QPushButton* cmdIzadji = dugmeZKNSel("cmdIzadji", "Izađi");
    cmdSelektuj->setDefault(true);
    g->addWidget(new QLabel(QStringLiteral("Datum dok. od:")), 0, 0);
    g->addWidget(dtpOd, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Do:")), 0, 2);
    g->addWidget(dtpDo, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Datum knj. od:")), 1, 0);
    g->addWidget(dtpOdKnj, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Do:")), 1, 2);
    g->addWidget(dtpDoKnj, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Dokument:")), 2, 0);
    g->addWidget(lblDok, 2, 1, 1, 2);
    g->addWidget(cmdDok, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Tip naloga:")), 3, 0);
    g->addWidget(lblTkn, 3, 1, 1, 2);
    g->addWidget(cmdTkn, 3, 3);
    g->addWidget(cmdSelektuj, 4, 2);
    g->addWidget(cmdIzadji, 4, 3);
    connect(cmdDok, &QPushButton::clicked, this, &F_ZKN_Sel::cmdDok_Click);
    connect(cmdTkn, &QPushButton::clicked, this, &F_ZKN_Sel::cmdTkn_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_ZKN_Sel::cmdSelektuj_Click);
    connect(cmdIzadji, &QPushButton::clicked, this, &QDialog::reject);
}

void F_ZKN_Sel::setVisible(bool visible) {
    if (visible && !ucitan_) Ucitaj();
    QDialog::setVisible(visible);
}

void F_ZKN_Sel::Ucitaj() {
    ucitan_ = true;
    blnSelektovati = false;
    postavi(dtpOd, dtOd);
    postavi(dtpDo, dtDo);
    postavi(dtpOdKnj, dtOdKnj);
    postavi(dtpDoKnj, dtDoKnj);
    postaviDokument(lngDokId);
    lblTkn->setText(lngTknId > 0 ? modFont::UnicodeUWin(strTkn) : QString());
    modForm::PodesiFormu(this, false);
}

void F_ZKN_Sel::postaviDokument(int dokId) {
    lngDokId = std::max(0, dokId);
    lblDok->clear();
    clsDokument dok;
    if (lngDokId > 0 && dok.Vidi(lngDokId) && dok.rsJedno.IsOpen() && !dok.rsJedno.Eof())
        lblDok->setText(modFont::UnicodeUWin(
            modStandardneFunkcije::DajTekstPolja(dok.rsJedno.value(QStringLiteral("Dok_Naziv")))));
}

void F_ZKN_Sel::cmdDok_Click() {
    if (lngDokId > 0) return postaviDokument(0);
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Dokument_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    postaviDokument(izbor->property("Dok_Id").toInt());
}

void F_ZKN_Sel::cmdTkn_Click() {
    if (lngTknId > 0) {
        lngTknId = 0;
        strTkn.clear();
        lblTkn->clear();
        return;
    }
    const IzabraniTip t = IzaberiTipNaloga(this);
    if (t.id <= 0) return;
    lngTknId = t.id;
    strTkn = t.naziv;
    lblTkn->setText(modFont::UnicodeUWin(strTkn));
}

void F_ZKN_Sel::cmdSelektuj_Click() {
    dtOd = procitaj(dtpOd);
    dtDo = procitaj(dtpDo);
    dtOdKnj = procitaj(dtpOdKnj);
    dtDoKnj = procitaj(dtpDoKnj);
    blnSelektovati = true;
    accept();
}

}  // namespace zorel

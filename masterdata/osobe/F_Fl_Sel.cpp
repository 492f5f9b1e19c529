#include "masterdata/osobe/F_Fl_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/mesta/clsMesta.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modForm.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace PoljaSelekcije;
// The pickers show the zero date as blank.
const QDate kBezDatumaFlSel(1899, 12, 30);

bool imaDatum(const QDate& d) { return d.isValid() && d > kBezDatumaFlSel; }

QDateEdit* birac(const char* ime) {
    auto* d = new DatumPolje(QLatin1String(ime), kBezDatumaFlSel);
    d->setDate(kBezDatumaFlSel);
    return d;
}

}  // namespace

QDate SelekcijaFL::uGodini(const QDate& d, int godina) {
    const QDate u(godina, d.month(), d.day());
    // 29 February of a year without it rolls over to 1 March.
    return u.isValid() ? u : QDate(godina, 3, 1);
}

bool SelekcijaFL::prolazi(const QVariant& mesId, const QVariant& datumRodjenja, int godina) const {
    if (lngMesId > 0 && (mesId.isNull() || mesId.toInt() != lngMesId)) return false;
    const bool od = imaDatum(dtRodjOd), doDatuma = imaDatum(dtRodjDo);
    if (!od && !doDatuma) return true;
    const QDate rodjen = datumRodjenja.isNull()
                             ? QDate()
                             : modStandardneFunkcije::DajDatumPolja(datumRodjenja).date();
    if (!imaDatum(rodjen)) return false;
    const QDate rodjendan = uGodini(rodjen, godina);
    if (od && rodjendan < uGodini(dtRodjOd, godina)) return false;
    if (doDatuma && rodjendan > uGodini(dtRodjDo, godina)) return false;
    return true;
}

F_Fl_Sel::F_Fl_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Fl_Sel"));
    setWindowTitle(QStringLiteral("Selekcija"));
    dtpRodjOd = birac("dtpRodjOd");
    dtpRodjDo = birac("dtpRodjDo");
    lblMesto = veza("lblMesto", 220);
    QPushButton* cmdMesto = dugme("cmdMesto", QStringLiteral("..."));
    cmdMesto->setFixedWidth(28);
    QPushButton* cmdSelektuj = dugme("cmdSelektuj", QStringLiteral("Selektuj"));
    QPushButton* cmdSve = dugme("cmdSve", modFont::ZaPrikaz(QStringLiteral("Poni{ti uslov")));
    QPushButton* cmdIzlaz = dugme("cmdIzlaz", QStringLiteral("Izlaz"));

    auto* frame1 = new QGroupBox;
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QFormLayout(frame1);
    auto* datumi = new QHBoxLayout;
    datumi->addWidget(dtpRodjOd);
    datumi->addWidget(new QLabel(QStringLiteral("do:")));
    datumi->addWidget(dtpRodjDo);
    f->addRow(QStringLiteral("Rodjendan od:"), datumi);
    auto* mesto = new QHBoxLayout;
    mesto->addWidget(lblMesto, 1);
    mesto->addWidget(cmdMesto);
    f->addRow(QStringLiteral("Mesto:"), mesto);
    auto* frame2 = new QGroupBox;
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* dugmad = new QHBoxLayout(frame2);
    dugmad->addStretch();
    for (QPushButton* b : {cmdSelektuj, cmdSve, cmdIzlaz}) dugmad->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame1);
    l->addWidget(frame2);

    connect(cmdMesto, &QPushButton::clicked, this, &F_Fl_Sel::cmdMesto_Click);
    connect(cmdSve, &QPushButton::clicked, this, &F_Fl_Sel::cmdSve_Click);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Fl_Sel::cmdSelektuj_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &F_Fl_Sel::cmdIzlaz_Click);
}

void F_Fl_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Fl_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    postavi(lblMesto, 0, QString());
    if (lngMesId > 0) {
        clsMesta m;
        m.Vidi(lngMesId);
        if (modStandardneFunkcije::ImaTekuciSlog(m.rsJedno))
            postavi(lblMesto, lngMesId,
                    modFont::UnicodeUWin(modStandardneFunkcije::DajTekstPolja(
                        m.rsJedno.value(QStringLiteral("MES_NAZIV")))));
    }
    postaviDatum(true, dtRodjOd);
    postaviDatum(false, dtRodjDo);
    blnSelektovati = false;
}

void F_Fl_Sel::postaviDatum(bool od, const QDate& d) {
    (od ? dtpRodjOd : dtpRodjDo)->setDate(imaDatum(d) ? d : kBezDatumaFlSel);
}

QDate F_Fl_Sel::datum(bool od) const {
    const QDate d = (od ? dtpRodjOd : dtpRodjDo)->date();
    return imaDatum(d) ? d : QDate();
}

void F_Fl_Sel::cmdMesto_Click() {
    if (idIz(lblMesto) > 0) return postavi(lblMesto, 0, QString());
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Mesta_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int id = izbor->property("Mes_Id").toInt();
    if (id > 0)
        postavi(lblMesto, id, modFont::UnicodeUWin(izbor->property("MES_NAZIV").toString()));
}

void F_Fl_Sel::cmdSve_Click() {
    postavi(lblMesto, 0, QString());
    postaviDatum(true, QDate());
    postaviDatum(false, QDate());
}

void F_Fl_Sel::cmdSelektuj_Click() {
    lngMesId = idIz(lblMesto);
    dtRodjOd = datum(true);
    dtRodjDo = datum(false);
    blnSelektovati = true;
    accept();
}

void F_Fl_Sel::cmdIzlaz_Click() {
    blnSelektovati = false;
    reject();
}

}  // namespace zorel

/*
 * Lets the user pick a start date, an end date or both, with optional times of day, and stores the
 * result in the izbori::Dana object it was given. pripremi loads that object into the widgets;
 * odaberi copies the widgets back and sets blnIzbor. A missing date is an invalid QDateTime in the
 * results and the floor date kBezDatuma in the pickers, with postaviDatum and datum converting
 * between the two.
 */
#include "ui/dijalozi/Izb_Dana.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/DatumPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

namespace zorel {
namespace {

// The picker's floor stands for "no date" and shows blank.
const QDate kBezDatuma(1752, 9, 14);

// The zero day counts as missing just like an invalid value, so postaviDatum treats both alike.
bool nijePostavljen(const QDateTime& d) {
    return !d.isValid() || d.date() == modStandardneFunkcije::NultiDan();
}

QDateEdit* datumPicker(const char* ime, QWidget* roditelj) {
    return new DatumPolje(QString::fromLatin1(ime), kBezDatuma, roditelj);
}

QTimeEdit* vremePicker(const char* ime, QWidget* roditelj) {
    auto* t = new QTimeEdit(roditelj);
    t->setObjectName(QString::fromLatin1(ime));
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    t->hide();
    return t;
}

}  // namespace

Izb_Dana::Izb_Dana(izbori::Dana& stanje, QWidget* parent)
    : IzbDijalog(QStringLiteral("Izb_Dana"), QStringLiteral(" Izbor datuma"), parent), s_(stanje) {
    lblOd_ = new QLabel(QStringLiteral("Od:"), this);
    lblOd_->setObjectName(QStringLiteral("lblOd"));
    lblDo_ = new QLabel(QStringLiteral("Do:"), this);
    lblDo_->setObjectName(QStringLiteral("lblDo"));
    dtpOd_ = datumPicker("dtpOd", this);
    dtpDo_ = datumPicker("dtpDo", this);
    chkOd_ = new QCheckBox(this);
    chkOd_->setObjectName(QStringLiteral("chkOd"));
    chkDo_ = new QCheckBox(this);
    chkDo_->setObjectName(QStringLiteral("chkDo"));
    chkOd_->hide();
    chkDo_->hide();
    dtpVremeOd_ = vremePicker("dtpVremeOd", this);
    dtpVremeDo_ = vremePicker("dtpVremeDo", this);
    QPushButton* cmdOdaberi = dugme(QStringLiteral("cmdOdaberi"), QStringLiteral("Odaberi"));
    QPushButton* cmdOdustani = dugme(QStringLiteral("cmdOdustani"), QStringLiteral("Iza|i"));
    cmdOdaberi->setDefault(true);

    auto* mreza = new QGridLayout;
    mreza->addWidget(lblOd_, 0, 0);
    mreza->addWidget(chkOd_, 0, 1);
    mreza->addWidget(dtpOd_, 0, 2);
    mreza->addWidget(dtpVremeOd_, 0, 3);
    mreza->addWidget(lblDo_, 1, 0);
    mreza->addWidget(chkDo_, 1, 1);
    mreza->addWidget(dtpDo_, 1, 2);
    mreza->addWidget(dtpVremeDo_, 1, 3);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    mreza->addLayout(dugmad, 2, 0, 1, 4);
    setLayout(mreza);

    // A ticked check box brings the date back.
    for (auto [chk, dtp] : {std::pair{chkOd_, dtpOd_}, std::pair{chkDo_, dtpDo_}}) {
        // Unticking parks the picker on the floor date, which datum reads as no date. Ticking
        // fills in a default only if the picker still stands there: in 2024 that is 1 January 2024
        // for dtpOd_ and 31 December 2024 for dtpDo_.
        connect(chk, &QCheckBox::toggled, this, [this, dtp](bool da) {
            dtp->setEnabled(da);
            if (!da)
                dtp->setDate(kBezDatuma);
            else if (dtp->date() == kBezDatuma) {
                const int godina = Sat::danas().year();
                dtp->setDate(dtp == dtpOd_ ? QDate(godina, 1, 1) : QDate(godina, 12, 31));
            }
        });
    }
    connect(cmdOdaberi, &QPushButton::clicked, this, &Izb_Dana::odaberi);
    connect(cmdOdustani, &QPushButton::clicked, this, &Izb_Dana::odustani);
}

// The state outlives the dialog, so the title is cleared to keep it from appearing on a later
// opening that sets none.
Izb_Dana::~Izb_Dana() { s_.strNaslov.clear(); }

void Izb_Dana::postaviDatum(QDateEdit* dtp, QCheckBox* chk, const QDateTime& datum,
                            const QDate& zamena) {
    // A missing date stays blank only when blnNulaUNull is set; otherwise zamena takes its place
    // and the picker is enabled.
    const bool prazan = nijePostavljen(datum) && s_.blnNulaUNull;
    // setChecked can fire the toggled handler, which may change the date itself, so the real date
    // has to be set after it.
    chk->setChecked(!prazan);
    dtp->setDate(!nijePostavljen(datum) ? datum.date() : prazan ? kBezDatuma : zamena);
    dtp->setEnabled(!prazan);
    // isVisibleTo answers correctly while the dialog is not yet on screen, when isVisible would be
    // false. For this to work, pripremi must set the pickers' visibility before it calls
    // postaviDatum.
    chk->setVisible(prazan && dtp->isVisibleTo(this));
}

void Izb_Dana::pripremi() {
    if (!s_.strNaslov.isEmpty()) setWindowTitle(modFont::ZaPrikaz(s_.strNaslov));
    // The first two characters choose the dates, the next two the times: "1011" shows dtpOd_ alone
    // with both time fields, while an empty strTip shows both dates and no times.
    const QString datumi = s_.strTip.left(2);
    const QString vremena = s_.strTip.mid(2, 2);
    const bool od = datumi != QStringLiteral("01");
    const bool doDatuma = datumi != QStringLiteral("10");
    lblOd_->setVisible(od);
    dtpOd_->setVisible(od);
    lblDo_->setVisible(doDatuma);
    dtpDo_->setVisible(doDatuma);
    dtpVremeOd_->setVisible(vremena == QStringLiteral("11"));
    dtpVremeDo_->setVisible(vremena == QStringLiteral("11"));

    const int godina = Sat::danas().year();
    postaviDatum(dtpOd_, chkOd_, s_.dtOd, QDate(godina, 1, 1));
    postaviDatum(dtpDo_, chkDo_, s_.dtDo, QDate(godina, 12, 31));
    dtpVremeOd_->setTime(s_.dtVremeOd.isValid() ? s_.dtVremeOd.time() : QTime(0, 0));
    dtpVremeDo_->setTime(s_.dtVremeDo.isValid() ? s_.dtVremeDo.time() : QTime(0, 0));
    // Stays false unless odaberi runs, so closing the window in another way does not count as a
    // choice.
    s_.blnIzbor = false;
}

QDateTime Izb_Dana::datum(const QDateEdit* dtp) const {
    if (dtp->date() == kBezDatuma) return {};
    return QDateTime(dtp->date(), QTime(0, 0));
}

void Izb_Dana::odaberi() {
    s_.dtOd = datum(dtpOd_);
    s_.dtDo = datum(dtpDo_);
    const QDate nulti = modStandardneFunkcije::NultiDan();
    // Only the time of day carries meaning here; the date part is the zero day.
    s_.dtVremeOd = QDateTime(nulti, dtpVremeOd_->time());
    s_.dtVremeDo = QDateTime(nulti, dtpVremeDo_->time());
    s_.blnIzbor = true;
    accept();
}

void Izb_Dana::odustani() {
    s_.blnIzbor = false;
    reject();
}

}  // namespace zorel

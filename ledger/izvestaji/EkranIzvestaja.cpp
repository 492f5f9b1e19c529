/*
 * Provides report screens with a window around one read-only grid. A derived screen creates its
 * controls through the helpers and hands its rows to prikazi, which fills the model, sets the
 * columns and selects the first row. The rows are held twice, in redovi_ and in the model, so
 * whatever reorders the model's recordset must copy it back. The controls are children of the
 * window and are deleted with it.
 */
#include "ledger/izvestaji/EkranIzvestaja.h"

#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace zorel {

EkranIzvestaja::EkranIzvestaja(const char* ime, const char* naslov, const char* imeGrida,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), model_(new RecordSetModel(this)), grid_(new QTableView(this)) {
    setObjectName(QLatin1String(ime));
    setWindowTitle(modFont::ZaPrikaz(QLatin1String(naslov)));
    // Closing only hides the window, so its rows, its filters and the first-showing flag last
    // until the next Show().
    setAttribute(Qt::WA_DeleteOnClose, false);
    grid_->setObjectName(QLatin1String(imeGrida));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setModel(model_);
}

void EkranIzvestaja::Show() {
    if (!prikazan_) {
        // Set before the styling, so it is done once. If blnOdustao is on at that moment,
        // PodesiFormu is skipped for good, yet the window still opens.
        prikazan_ = true;
        modForm::PodesiIzgled(this, true);
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    show();
}

QPushButton* EkranIzvestaja::dugme(const char* ime, const char* tekst) {
    auto* b = new QPushButton(modFont::ZaPrikaz(QLatin1String(tekst)), this);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

QLabel* EkranIzvestaja::labela(const char* ime, const char* tekst) {
    // Read as UTF-8, whereas dugme and the window title read Latin-1 and so need plain 7-bit text.
    auto* l = new QLabel(modFont::ZaPrikaz(QString::fromUtf8(tekst)), this);
    l->setObjectName(QLatin1String(ime));
    return l;
}

QLineEdit* EkranIzvestaja::polje(const char* ime) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(ime));
    return e;
}

QDateEdit* EkranIzvestaja::datum(const char* ime) {
    auto* d = new QDateEdit(this);
    d->setObjectName(QLatin1String(ime));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

void EkranIzvestaja::periodTekuceGodine(QDateEdit* od, QDateEdit* doDana) {
    // The year is read once, so both ends fall in the same year even at midnight on New Year's
    // Eve.
    const int g = Sat::danas().year();
    od->setDate(QDate(g, 1, 1));
    doDana->setDate(QDate(g, 12, 31));
}

void EkranIzvestaja::prikazi(const RecordSet& rs, const modRs::KoloneGrida& kolone) {
    // A closed recordset is replaced by one without fields, so the rows of an earlier run do not
    // stay in the grid.
    redovi_ = rs.IsOpen() ? rs : RecordSet::napravi({});
    model_->postavi(redovi_);
    // A copy, because the captions are converted for display while the caller's list keeps its
    // 7-bit form.
    modRs::KoloneGrida k = kolone;
    for (modRs::KolonaGrida& c : k) c.naslov = modFont::ZaPrikaz(c.naslov);
    modRs::PostaviKolone(grid_, k);
    naPrviRed();
}

void EkranIzvestaja::naPrviRed() {
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 0));
}

void EkranIzvestaja::naPoslednjiRed() {
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
}

// Call once per screen: a second call would connect a second handler, and each click would then
// switch the order twice.
void EkranIzvestaja::sortirajKlikom() {
    grid_->horizontalHeader()->setSectionsClickable(true);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int i) {
        const QString polje = model_->imePolja(i);
        if (polje.isEmpty()) return;
        RecordSet& rs = model_->recordSet();
        const QString opadajuce = polje + QStringLiteral(" DESC");
        // Repeated clicks on one header give descending, ascending, descending. A click on another
        // field starts with descending again.
        rs.setSort(rs.Sort().compare(opadajuce, Qt::CaseInsensitive) == 0 ? polje : opadajuce);
        model_->osvezi();
        redovi_ = rs;
    });
}

void EkranIzvestaja::dodajPeriod(RecordSet& labele, int rbr, const QDate& od, const QDate& doDana) {
    if (!od.isValid() && !doDana.isValid()) return;
    QString t;
    if (od.isValid()) t = QStringLiteral(" Od: ") + od.toString(QStringLiteral("dd.MM.yyyy"));
    if (doDana.isValid())
        t += QStringLiteral("  Do: ") + doDana.toString(QStringLiteral("dd.MM.yyyy"));
    // Trimming removes the leading blanks, so a period with only an end date reads "Do: ..." with
    // nothing before it.
    labele.dodajRed({rbr, QStringLiteral("Za razdoblje:"), t.trimmed()});
}

}  // namespace zorel

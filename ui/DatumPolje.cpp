/*
 * Takes a typed date in one of two ways: digits gathered in unos_ as a whole date, or digits left
 * to Qt's own editing of a section. keyPressEvent() picks the way; zavrsiUnos() closes a whole
 * entry by setting the parsed date or going back to datumPre_. uUnosu_ marks the first way and
 * uDelu_ the second, and Tab or a lost focus ends both. While uUnosu_ is set, validate() lets
 * unfinished text stand.
 */
#include "ui/DatumPolje.h"

#include "core/Unos.h"
#include "data/Poruke.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace zorel {
namespace {

bool cifraIliTacka(const QString& t) {
    // isDigit() also accepts digits of other scripts; the limit of 128 keeps 0 to 9.
    return t.size() == 1 && (t.at(0) == u'.' || (t.at(0).isDigit() && t.at(0).unicode() < 128));
}

// A date typed so far that cannot go on: a four-digit year after points, or eight digits.
bool zavrsen(const QString& t) {
    // "15.3.90" and "150390" do not match, since more digits may follow; they wait until the
    // typing ends.
    static const QRegularExpression oblik(
        QStringLiteral("^(\\d{1,2}\\.\\d{1,2}\\.\\d{4}\\.?|\\d{8})$"));
    return oblik.match(t).hasMatch();
}

}  // namespace

DatumPolje::DatumPolje(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setDateRange(unos::NajranijiDatum(), unos::NajkasnijiDatum());
}

DatumPolje::DatumPolje(const QString& ime, const QDate& bezDatuma, QWidget* parent)
    : DatumPolje(parent) {
    setObjectName(ime);
    setCalendarPopup(true);
    setMinimumDate(bezDatuma);
    // Qt takes an empty special text as none, and prazan() needs one, hence the space.
    setSpecialValueText(QStringLiteral(" "));
}

void DatumPolje::postavi(const QDateTime& d) {
    setDate(d.isValid() && d.date() > minimumDate() ? d.date() : minimumDate());
}

QDateTime DatumPolje::vrednost() const {
    return prazan() ? QDateTime() : QDateTime(date(), QTime(0, 0));
}

bool DatumPolje::prazan() const { return !specialValueText().isEmpty() && date() == minimumDate(); }

bool DatumPolje::izabranDeo() const {
    const QLineEdit* l = lineEdit();
    return !prazan() && l->hasSelectedText() && l->selectedText() != l->text();
}

void DatumPolje::prikaziTekuci() {
    lineEdit()->setText(prazan() ? specialValueText() : textFromDateTime(dateTime()));
}

void DatumPolje::zavrsiUnos() {
    if (!uUnosu_) return;
    // Cleared first: a message that takes the focus leads through focusOutEvent() back here, and
    // that call must return at once.
    uUnosu_ = false;
    const QString t = unos_;
    unos_.clear();
    const QDate d = unos::Datum(t);
    const bool uz = d.isValid() && d > minimumDate() && d <= maximumDate();
    if (uz) {
        setDate(d);
        prikaziTekuci();
        lineEdit()->end(false);
        return;
    }
    // Qt's box may have taken a day of the typed text meanwhile ("31" of "31.02."): back to
    // the date the typing began with.
    setDate(datumPre_);
    prikaziTekuci();
    if (!t.isEmpty()) Poruke::PrikaziGresku(QStringLiteral("Datum"), unos::PorukaDatuma(t));
}

void DatumPolje::keyPressEvent(QKeyEvent* e) {
    // The keypad's digits count as typing; a digit with Ctrl, Alt or Shift ends the entry and goes
    // to Qt's box.
    const bool kucanje = cifraIliTacka(e->text()) && !(e->modifiers() & ~Qt::KeypadModifier);
    // The first digit replaces the selection, so uDelu_ keeps the following digits in the same
    // section.
    if (kucanje && !uUnosu_ && (uDelu_ || izabranDeo())) {
        uDelu_ = true;  // a section being typed: Qt's box, within the range
        QDateEdit::keyPressEvent(e);
        return;
    }
    if (kucanje) {
        if (!uUnosu_) datumPre_ = date();
        uUnosu_ = true;
        // Eleven characters hold the longest form, "31.12.1990."; more are dropped.
        if (unos_.size() < 11) unos_ += e->text();
        lineEdit()->setText(unos_);
        if (zavrsen(unos_)) zavrsiUnos();
        e->accept();
        return;
    }
    if (uUnosu_ && e->key() == Qt::Key_Backspace) {
        unos_.chop(1);
        lineEdit()->setText(unos_);
        e->accept();
        return;
    }
    uDelu_ = false;
    zavrsiUnos();
    QDateEdit::keyPressEvent(e);
}

void DatumPolje::focusInEvent(QFocusEvent* e) {
    QDateEdit::focusInEvent(e);
    // Reached by the keyboard, the whole date is selected: typing replaces it.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
        e->reason() == Qt::ShortcutFocusReason)
        lineEdit()->selectAll();
}

void DatumPolje::focusOutEvent(QFocusEvent* e) {
    uDelu_ = false;
    zavrsiUnos();
    QDateEdit::focusOutEvent(e);
}

bool DatumPolje::focusNextPrevChild(bool sledece) {
    uDelu_ = false;
    zavrsiUnos();
    return QWidget::focusNextPrevChild(sledece);
}

QValidator::State DatumPolje::validate(QString& tekst, int& pozicija) const {
    if (tekst.trimmed().isEmpty() && !specialValueText().isEmpty()) return QValidator::Acceptable;
    if (uUnosu_) return QValidator::Intermediate;  // a date being typed whole
    return QDateEdit::validate(tekst, pozicija);
}

QDateTime DatumPolje::dateTimeFromText(const QString& tekst) const {
    if (tekst.trimmed().isEmpty() && !specialValueText().isEmpty()) return minimumDateTime();
    return QDateEdit::dateTimeFromText(tekst);
}

}  // namespace zorel

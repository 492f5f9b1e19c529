#include "ui/DatumPolje.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace zorel {
namespace {

// A whole date as it is typed: d.M.yyyy, a closing point allowed. Null when it is none.
QDate celDatum(const QString& tekst) {
    static const QRegularExpression oblik(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\.?$"));
    const auto m = oblik.match(tekst.trimmed());
    if (!m.hasMatch()) return QDate();
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

bool cifraIliTacka(const QString& t) {
    return t.size() == 1 && (t.at(0) == u'.' || (t.at(0).isDigit() && t.at(0).unicode() < 128));
}

}  // namespace

DatumPolje::DatumPolje(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

DatumPolje::DatumPolje(const QString& ime, const QDate& bezDatuma, QWidget* parent)
    : DatumPolje(parent) {
    setObjectName(ime);
    setCalendarPopup(true);
    setMinimumDate(bezDatuma);
    setSpecialValueText(QStringLiteral(" "));
}

void DatumPolje::postavi(const QDateTime& d) {
    setDate(d.isValid() && d.date() > minimumDate() ? d.date() : minimumDate());
}

QDateTime DatumPolje::vrednost() const {
    return prazan() ? QDateTime() : QDateTime(date(), QTime(0, 0));
}

bool DatumPolje::prazan() const { return !specialValueText().isEmpty() && date() == minimumDate(); }

void DatumPolje::zavrsiUnos() {
    if (!uUnosu_) return;
    uUnosu_ = false;
    unos_.clear();
    // An unfinished date leaves the box empty, as it was.
    if (prazan()) lineEdit()->setText(specialValueText());
}

void DatumPolje::keyPressEvent(QKeyEvent* e) {
    // An empty box has no sections to type into: the date is typed whole, as text, and
    // taken once it is a whole date.
    if ((uUnosu_ || prazan()) && cifraIliTacka(e->text()) &&
        !(e->modifiers() & ~Qt::KeypadModifier)) {
        uUnosu_ = true;
        if (unos_.size() < 11) unos_ += e->text();
        lineEdit()->setText(unos_);
        const QDate d = celDatum(unos_);
        if (d.isValid() && d > minimumDate() && d <= maximumDate()) {
            uUnosu_ = false;
            unos_.clear();
            setDate(d);
            lineEdit()->end(false);
        }
        e->accept();
        return;
    }
    if (uUnosu_ && e->key() == Qt::Key_Backspace) {
        unos_.chop(1);
        lineEdit()->setText(unos_);
        e->accept();
        return;
    }
    zavrsiUnos();
    QDateEdit::keyPressEvent(e);
}

void DatumPolje::focusOutEvent(QFocusEvent* e) {
    zavrsiUnos();
    QDateEdit::focusOutEvent(e);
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

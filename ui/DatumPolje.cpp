#include "ui/DatumPolje.h"

namespace zorel {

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

QValidator::State DatumPolje::validate(QString& tekst, int& pozicija) const {
    if (tekst.trimmed().isEmpty() && !specialValueText().isEmpty()) return QValidator::Acceptable;
    return QDateEdit::validate(tekst, pozicija);
}

QDateTime DatumPolje::dateTimeFromText(const QString& tekst) const {
    if (tekst.trimmed().isEmpty() && !specialValueText().isEmpty()) return minimumDateTime();
    return QDateEdit::dateTimeFromText(tekst);
}

}  // namespace zorel

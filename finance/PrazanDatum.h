// The date a dialog's declared date box gives its class: the kit reads an empty box as the
// lowest date, which the finance classes store as it is; they store no date as Null.
#pragma once
#include <QDate>
#include <QDateTime>

namespace zorel {

inline QDateTime datumIliNista(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime();
}

}  // namespace zorel

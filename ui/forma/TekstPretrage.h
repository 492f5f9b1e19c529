// The text a filter box searches a value in: what the grid shows for dates, numbers in full.
#pragma once
#include <QString>
#include <QVariant>

namespace zorel::modRs {

QString tekstZaPretragu(const QVariant& v);

}  // namespace zorel::modRs

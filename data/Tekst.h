// A text written in the source: sources are UTF-8.
#pragma once
#include <QtCore/QString>

namespace zorel {

inline QString s(const char* t) { return QString::fromUtf8(t); }

}  // namespace zorel

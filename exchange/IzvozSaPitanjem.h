// An export of clsIzvoz run for the screen that asked for it: when the document's file is
// there, the class's question is put to the user and, on "Da", the export runs again
// replacing the file.
#pragma once
#include <QString>
#include <functional>

namespace zorel {

class clsIzvoz;

// The file's path; "" when the user kept the file that was there.
QString izveziSaPitanjem(const std::function<QString(clsIzvoz&)>& izvoz);

}  // namespace zorel

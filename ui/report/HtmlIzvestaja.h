// The page model written as one HTML file: every page a block of the paper's size, its texts,
// lines, boxes and pictures placed where the page model puts them, in Unicode (UTF-8).
#pragma once
#include <QString>

namespace zorel::report {

class StranicaModel;

// The HTML document of every page of the model.
QString HtmlIzvestaja(StranicaModel& model, const QString& naslov = QString());
// The same into a file, written whole or not at all; false when it cannot be written.
bool IzveziHtml(StranicaModel& model, const QString& putanja, const QString& naslov = QString());

}  // namespace zorel::report

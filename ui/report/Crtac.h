// Crtac: draws the page model with QPainter onto a PDF file, a printer or an image for the
// preview. The painter works in twips; fonts are sized in twips as well (a point is 20 twips),
// so the same layout measures and draws alike on every device.
#pragma once
#include "ui/report/StranicaModel.h"

#include <QFont>
#include <QImage>

class QPainter;
class QPrinter;

namespace zorel::report::Crtac {

// The installed font that stands in for a layout's font: "Arial" is "Liberation Sans", every
// other one "DejaVu Sans" (condensed for the condensed faces).
QString porodicaFonta(const QString& ime);
QFont qfont(const Font& f);

// One page onto a painter whose coordinates are twips from the paper's top left corner.
void nacrtaj(QPainter& p, StranicaModel& model, const Stranica& stranica);

// Every page into a PDF file; false when the file cannot be written.
bool izveziPdf(StranicaModel& model, const QString& putanja);
// Every page (or pages od..do, 1-based) onto the printer, in the model's orientation.
bool stampaj(StranicaModel& model, QPrinter& printer, int od = 0, int doStrane = 0);
// Page i (0-based) as an image at the zoom (1.0 = real size on a 96 dpi screen).
QImage slika(StranicaModel& model, int i, double zoom);

}  // namespace zorel::report::Crtac

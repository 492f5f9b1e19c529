/*
 * Builds a report with one section whose single picture object starts at the top left corner and
 * fills the frame kOkvirStampeSlike.
 */
#include "sales/ponude/rptSlika.h"

#include "sales/ponude/Ponuda.h"

namespace zorel::rptSlika {

report::Izvestaj napravi() {
    report::Izvestaj r;
    r.dodajSekciju(QStringLiteral("ReportHeader"), report::Oblast::ZaglavljeIzvestaja,
                   kOkvirStampeSlike.height())
        .slika(QStringLiteral("imgSlika"), QString(), 0, 0, kOkvirStampeSlike.width(),
               kOkvirStampeSlike.height());
    return r;
}

}  // namespace zorel::rptSlika

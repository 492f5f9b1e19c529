// Every text of every page of a laid-out overview print fits its box, unless it wraps.
#pragma once
#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>

namespace zorel::test {

inline void nistaOdseceno(report::StranicaModel& m) {
    for (int i = 0; auto st = m.stranica(i); ++i) {
        for (const report::Stavka& x : st->stavke) {
            if (x.vrsta != report::Stavka::Tekst || x.prelom) continue;
            EXPECT_LE(QFontMetricsF(report::Crtac::qfont(x.font)).horizontalAdvance(m.tekst(x)),
                      x.mesto.width())
                << x.objekat.toStdString() << " " << m.tekst(x).toStdString();
        }
    }
}

}  // namespace zorel::test

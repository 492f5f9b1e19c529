// A date box that may be emptied by typing: the empty box is the lowest date, "no date".
#include "ui/DatumPolje.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <utility>

namespace zorel {
namespace {

TEST(DatumPolje, PrazanUnosJeBezDatuma) {
    const QDate bezDatuma(1899, 12, 30);
    DatumPolje d(QStringLiteral("dtpDatum"), bezDatuma);
    d.setDate(QDate(2026, 5, 4));
    d.show();
    EXPECT_EQ(d.text(), QStringLiteral("04.05.2026"));
    // Everything deleted and confirmed: the empty date, shown empty.
    QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&d, Qt::Key_Backspace);
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.date(), bezDatuma);
    EXPECT_EQ(d.text().trimmed(), QString());
    // A box without the empty date keeps its date when emptied.
    DatumPolje obavezan;
    obavezan.setDate(QDate(2026, 5, 4));
    obavezan.show();
    QTest::keyClick(&obavezan, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&obavezan, Qt::Key_Backspace);
    QTest::keyClick(&obavezan, Qt::Key_Return);
    EXPECT_EQ(obavezan.date(), QDate(2026, 5, 4));
}

// A whole date typed into the empty box is that date; what is no whole date leaves it empty.
TEST(DatumPolje, CeoDatumUPrazno) {
    const QDate bezDatuma(1899, 12, 30);
    const std::pair<const char*, QDate> slucajevi[] = {
        {"15.03.2026", QDate(2026, 3, 15)},
        {"5.3.2026", QDate(2026, 3, 5)},
        {"31.12.1999.", QDate(1999, 12, 31)},
        {"31.02.2026", bezDatuma},
        {"15.03.20", bezDatuma},
        {"15032026", bezDatuma},
    };
    for (const bool ispraznjen : {false, true}) {
        for (const auto& [tekst, datum] : slucajevi) {
            SCOPED_TRACE(std::string(tekst) + (ispraznjen ? " (emptied)" : ""));
            DatumPolje d(QStringLiteral("dtpDatum"), bezDatuma);
            d.setDate(ispraznjen ? QDate(2026, 5, 4) : bezDatuma);
            d.show();
            if (ispraznjen) {
                QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(&d, Qt::Key_Backspace);
            }
            QTest::keyClicks(&d, QLatin1String(tekst));
            QTest::keyClick(&d, Qt::Key_Return);
            EXPECT_EQ(d.date(), datum);
            if (datum == bezDatuma) {
                EXPECT_EQ(d.text().trimmed(), QString());
            }
        }
    }
}

}  // namespace
}  // namespace zorel

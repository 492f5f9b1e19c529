// A date box that may be emptied by typing: the empty box is the lowest date, "no date".
#include "ui/DatumPolje.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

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

}  // namespace
}  // namespace zorel

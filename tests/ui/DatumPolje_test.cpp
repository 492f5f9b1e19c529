// A date box that may be emptied by typing: the empty box is the lowest date, "no date".
#include "ui/DatumPolje.h"

#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFocusEvent>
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
    test::TestRukovalac poruke;
    const QDate bezDatuma(1899, 12, 30);
    const std::pair<const char*, QDate> slucajevi[] = {
        {"15.03.2026", QDate(2026, 3, 15)},   {"5.3.2026", QDate(2026, 3, 5)},
        {"31.12.1999.", QDate(1999, 12, 31)}, {"31.02.2026", bezDatuma},
        {"15.03.20", QDate(2020, 3, 15)},     {"15032026", QDate(2026, 3, 15)},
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

// A date typed whole, into an empty box or over a filled one however it was reached: the
// date, or a refusal with a message that leaves the box as it was.
TEST(DatumPolje, KucaniDatumiUPraznoIPopunjeno) {
    test::SrpskiLokalUTestu srpski;
    const QDate bezDatuma(1899, 12, 30), ranije(2026, 1, 4);
    const std::pair<const char*, QDate> slucajevi[] = {
        {"15031990", QDate(1990, 3, 15)},
        {"150390", QDate(1990, 3, 15)},
        {"15.3.90", QDate(1990, 3, 15)},
        {"15.03.1990", QDate(1990, 3, 15)},
        {"28.12.2026", QDate(2026, 12, 28)},
        {"04.01.3112", QDate()},  // refused: after 2100
        {"31121899", QDate()},    // refused: before 1900
        {"31.02.2026", QDate()},
        {"1503", QDate()},
    };
    enum class Pre { Prazno, CtrlA, Home, Tab };
    for (const Pre pre : {Pre::Prazno, Pre::CtrlA, Pre::Home, Pre::Tab}) {
        for (const auto& [tekst, datum] : slucajevi) {
            SCOPED_TRACE(std::string(tekst) + " / " + std::to_string(int(pre)));
            test::TestRukovalac poruke;
            QWidget okvir;
            QLineEdit pre_(&okvir);
            DatumPolje d(QStringLiteral("dtpDatum"), bezDatuma, &okvir);
            QLineEdit posle(&okvir);
            const QDate bilo = pre == Pre::Prazno ? bezDatuma : ranije;
            d.setDate(bilo);
            okvir.show();
            switch (pre) {
                case Pre::Prazno:
                    break;
                case Pre::CtrlA:
                    QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
                    break;
                case Pre::Home:
                    QTest::keyClick(&d, Qt::Key_Home);
                    break;
                case Pre::Tab: {
                    // Reached by Tab from the box before: the whole date is selected.
                    pre_.setFocus();
                    QFocusEvent u(QEvent::FocusIn, Qt::TabFocusReason);
                    QApplication::sendEvent(&d, &u);
                    break;
                }
            }
            QTest::keyClicks(&d, QLatin1String(tekst));
            QTest::keyClick(&d, Qt::Key_Return);
            EXPECT_EQ(d.date(), datum.isValid() ? datum : bilo);
            EXPECT_EQ(poruke.poruke.size(), datum.isValid() ? 0u : 1u);
            if (!datum.isValid() && !poruke.poruke.empty()) {
                EXPECT_TRUE(poruke.poruke[0].tekst.contains(QLatin1String(tekst)));
            }
            EXPECT_EQ(d.text().trimmed(),
                      bilo == bezDatuma && !datum.isValid()
                          ? QString()
                          : (datum.isValid() ? datum : bilo).toString(u"dd.MM.yyyy"));
        }
    }
}

// Tab leaves the box; a typed date not yet taken is taken on the way out. A selected section
// still takes digits, within the range.
TEST(DatumPolje, TabIzlaziIzPoljaIOdeljak) {
    test::TestRukovalac poruke;
    QWidget okvir;
    DatumPolje d(QStringLiteral("dtpDatum"), QDate(1899, 12, 30), &okvir);
    QLineEdit posle(&okvir);
    d.setDate(QDate(2026, 1, 4));
    okvir.show();
    QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&d, QStringLiteral("150390"));
    EXPECT_EQ(d.date(), QDate(2026, 1, 4));  // "150390" may go on to "15039012"
    QTest::keyClick(&d, Qt::Key_Tab);
    EXPECT_EQ(d.date(), QDate(1990, 3, 15));
    // Tab again, then a whole date: it is the date, not digits in the month.
    QTest::keyClick(&d, Qt::Key_Tab);
    QTest::keyClicks(&d, QStringLiteral("04.01.2026"));
    EXPECT_EQ(d.date(), QDate(2026, 1, 4));
    EXPECT_TRUE(poruke.poruke.empty());
    // The year section selected: 3112 is past the range and is not taken.
    d.setCurrentSection(QDateTimeEdit::YearSection);
    d.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&d, QStringLiteral("3112"));
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_LE(d.date(), QDate(2100, 12, 31));
    d.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(&d, QStringLiteral("20"));
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.date().day(), 20);
    EXPECT_EQ(d.date().month(), 1);
}

}  // namespace
}  // namespace zorel

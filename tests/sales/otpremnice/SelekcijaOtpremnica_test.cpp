// The register's row test: one note whatever its date, a customer order's notes alone, else
// the location, warehouse and the period's ends (a note without a date as of 30.12.1899).
#include "sales/otpremnice/SelekcijaOtpremnica.h"

#include <gtest/gtest.h>

using namespace zorel::sales::otpremnice;

namespace {

// Rows that mix criteria pin their precedence: zoId 7 accepts the note although zlgId 9 and a 2027
// start would each refuse it, and ziporId 3 likewise overrides zlgId 9.
TEST(SelekcijaOtpremnica, ProveriSlog) {
    // Both period ends are inclusive: od and doDana equal to this day accept the note, while an
    // end one day earlier or a start one day later refuses it.
    const QDate jun(2026, 6, 15);
    const RedOtpremnice red{.zoId = 7, .ziporId = 3, .zlgId = 1, .magId = 2, .datum = jun};
    // With no date it counts as 30.12.1899, so an end on that very day accepts it and a start on
    // 1.1.1900, two days later, refuses it.
    const RedOtpremnice bezDatuma{.zoId = 8, .zlgId = 1};
    struct Slucaj {
        const char* naziv;
        SelekcijaOtpremnica sel;
        RedOtpremnice red;
        bool prima;
    } const slucajevi[] = {
        {"no bounds", {}, red, true},
        {"the note, out of the period",
         {.zoId = 7, .zlgId = 9, .od = QDate(2027, 1, 1)},
         red,
         true},
        {"another note", {.zoId = 6}, red, false},
        {"the order's, out of the location", {.ziporId = 3, .zlgId = 9}, red, true},
        {"another order", {.ziporId = 4}, red, false},
        {"no order on the note", {.ziporId = 3}, bezDatuma, false},
        {"location", {.zlgId = 1}, red, true},
        {"another location", {.zlgId = 9}, red, false},
        {"warehouse", {.zlgId = 1, .magId = 2}, red, true},
        {"another warehouse", {.magId = 5}, red, false},
        {"first day", {.od = jun, .doDana = jun}, red, true},
        {"after the end", {.doDana = jun.addDays(-1)}, red, false},
        {"before the start", {.od = jun.addDays(1)}, red, false},
        {"no date, open start", {.doDana = QDate(1899, 12, 30)}, bezDatuma, true},
        {"no date, a start", {.od = QDate(1900, 1, 1)}, bezDatuma, false},
    };
    for (const Slucaj& c : slucajevi) {
        // Names the failing row, since EXPECT_EQ lets the loop run on.
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(ProveriSlog(c.sel, c.red), c.prima);
    }
}

}  // namespace

// The loan's instalment plan: dates by the end-of-month rule, equal principal parts with the
// remainder on the last so the plan repays the value, intercalary interest for the grace period
// unrounded, interest on the declining balance rounded to the cent; the months read from the
// start of a box's text.
#include "payroll/kreditiplan/PlanRata.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zorel::kreditiplan;

namespace {

TEST(PlanRata, DodajMeseceNaKrajMeseca) {
    struct Slucaj {
        QDate od;
        int meseci;
        QDate ocekivano;
    } const slucajevi[] = {
        {{2025, 1, 31}, 1, {2025, 2, 28}},  {{2024, 1, 31}, 1, {2024, 2, 29}},
        {{2025, 2, 28}, 1, {2025, 3, 31}},  {{2024, 2, 28}, 1, {2024, 3, 28}},
        {{2024, 2, 29}, 1, {2024, 3, 31}},  {{2025, 4, 30}, 1, {2025, 5, 31}},
        {{2025, 1, 30}, 1, {2025, 2, 28}},  {{2025, 3, 15}, 2, {2025, 5, 15}},
        {{2025, 11, 30}, 3, {2026, 2, 28}}, {{2025, 5, 20}, 0, {2025, 5, 20}},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(DodajMesece(c.od, c.meseci), c.ocekivano)
            << c.od.toString(Qt::ISODate).toStdString();
}

TEST(PlanRata, MeseciSaPocetkaTeksta) {
    struct Slucaj {
        const char* tekst;
        int ocekivano;
    } const slucajevi[] = {{"3", 3},      {"3,00", 3}, {"3.00", 3}, {"2.5", 2},   {"3.5", 4},
                           {" 12 m", 12}, {"", 0},     {"abc", 0},  {"1.2.7", 1}, {"6,75", 6}};
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(CeoBrojSaPocetka(QString::fromUtf8(c.tekst)), c.ocekivano) << c.tekst;
}

// Each plan's dates, interests and totals; its principal parts add up to the value exactly.
TEST(PlanRata, PrimeriPlanova) {
    struct Rata {
        QDate datum;
        double glavnica, kamata, ukupno;
    };
    struct Slucaj {
        const char* naziv;
        UlazPlana ulaz;
        std::vector<Rata> rate;
    } const slucajevi[] = {
        {"1000.00 u 3 rate, 12 %",
         {1000.00, 3, {2025, 1, 31}, 0, 1, 12, 12},
         {{{2025, 1, 31}, 333.33, 0, 333.33},
          {{2025, 2, 28}, 333.33, 6.22, 339.55},
          {{2025, 3, 31}, 333.34, 3.44, 336.78}}},
        {"1234.56 u 3 rate, 14.3 %",
         {1234.56, 3, {2025, 1, 31}, 0, 1, 14.3, 14.3},
         {{{2025, 1, 31}, 411.52, 0, 411.52},
          {{2025, 2, 28}, 411.52, 9.15, 420.67},
          {{2025, 3, 31}, 411.52, 5.07, 416.59}}},
        {"100.00 u 3 rate na 2 meseca",
         {100.00, 3, {2025, 3, 15}, 0, 2, 10, 0},
         {{{2025, 3, 15}, 33.33, 0, 33.33},
          {{2025, 5, 15}, 33.33, 1.13, 34.46},
          {{2025, 7, 15}, 33.34, 0.56, 33.90}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const std::vector<RataPlana> plan = NapraviPlan(c.ulaz);
        ASSERT_EQ(plan.size(), c.rate.size());
        double glavnice = 0;
        for (size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].redBr, int(i) + 1);
            EXPECT_EQ(plan[i].datum, c.rate[i].datum);
            EXPECT_NEAR(plan[i].glavnica, c.rate[i].glavnica, 1e-9);
            EXPECT_NEAR(plan[i].kamata, c.rate[i].kamata, 1e-9);
            EXPECT_NEAR(plan[i].ukupno, c.rate[i].ukupno, 1e-9);
            glavnice += plan[i].glavnica;
        }
        EXPECT_NEAR(glavnice, c.ulaz.vrednost, 1e-9);
    }
}

// A grace period moves the first instalment and gives it the intercalary interest of the whole
// value for those days, not rounded; the next period's interest uses the regular rate.
TEST(PlanRata, GrejsPeriod) {
    const std::vector<RataPlana> plan = NapraviPlan({999.99, 2, {2025, 1, 31}, 2, 1, 12, 6.5});
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].datum, QDate(2025, 3, 31));
    EXPECT_DOUBLE_EQ(plan[0].kamata, 999.99 * 59 * 6.5 / 36000);
    EXPECT_NE(plan[0].kamata, std::round(plan[0].kamata * 100) / 100);
    EXPECT_DOUBLE_EQ(plan[0].ukupno, 500.00 + 999.99 * 59 * 6.5 / 36000);
    EXPECT_EQ(plan[1].datum, QDate(2025, 4, 30));
    EXPECT_NEAR(plan[1].glavnica, 499.99, 1e-9);
    EXPECT_NEAR(plan[1].kamata, 5.00, 1e-9);  // 499.99 × 30 × 12 ÷ 36000 = 4.9999
}

TEST(PlanRata, BezRata) {
    for (int n : {0, -1, -3})
        EXPECT_TRUE(NapraviPlan({1000, n, {2025, 1, 31}, 0, 1, 12, 12}).empty());
}

}  // namespace

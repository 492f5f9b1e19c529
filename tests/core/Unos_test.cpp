// Typed numbers and dates: one reading for grid cells and form fields. A text is a value or is
// refused; it is never read as another value.
#include "core/Unos.h"

#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <optional>

namespace zorel {
namespace {

class UnosSrpski : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    }
    void TearDown() override { QLocale::setDefault(prethodni_); }
    QLocale prethodni_;
};

// The field reader agrees with the grid's: a number, or a refusal (Greska) for the same texts.
std::optional<double> kaoPolje(const QString& t) {
    if (!modStandardneFunkcije::JeBroj(t)) return std::nullopt;
    return modStandardneFunkcije::TekstUBroj(t);
}

TEST_F(UnosSrpski, BrojeviKaoIzGridaIzPolja) {
    const std::pair<const char*, std::optional<double>> slucajevi[] = {
        // Thousands points with the decimal comma.
        {"1.234,50", 1234.5},
        {"1.234,5", 1234.5},
        {"1.000,50", 1000.5},
        {"-1.234.567,891", -1234567.891},
        {"1.234.567", 1234567.0},
        {"12.345.678,05", 12345678.05},
        // The comma alone, and the point as decimal mark where it is the only separator.
        {"1234,50", 1234.5},
        {"0,05", 0.05},
        {",5", 0.5},
        {"5,", 5.0},
        {"12.5", 12.5},
        {"117.2345", 117.2345},
        {"0.125", 0.125},
        {"1234.567", 1234.567},
        {"1.234", 1.234},  // one point, no comma: the decimal mark
        {"+3", 3.0},
        {" 17 ", 17.0},
        // Refused: points out of place, two commas, a point after the comma, letters.
        {"1.23,4", std::nullopt},
        {"1.2345,6", std::nullopt},
        {"12.34.56", std::nullopt},
        {"1.234.5", std::nullopt},
        {".234,5", std::nullopt},
        {"1,234,5", std::nullopt},
        {"1,234.5", std::nullopt},
        {"1.234,5.0", std::nullopt},
        {"3O", std::nullopt},
        {"1O", std::nullopt},
        {"12 345", std::nullopt},
        {"1e3", std::nullopt},
        {"-", std::nullopt},
        {",", std::nullopt},
        {"--1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& [tekst, broj] : slucajevi) {
        SCOPED_TRACE(tekst);
        const QString t = QString::fromLatin1(tekst);
        const std::optional<double> celija = unos::Broj(t);
        const std::optional<double> polje = kaoPolje(t);
        ASSERT_EQ(celija.has_value(), broj.has_value());
        ASSERT_EQ(polje.has_value(), broj.has_value());
        if (!broj) {
            EXPECT_THROW(modStandardneFunkcije::TekstUBroj(t), Greska);
            continue;
        }
        EXPECT_NEAR(*celija, *broj, 1e-9);
        EXPECT_NEAR(*polje, *broj, 1e-9);
    }
    EXPECT_FALSE(unos::Broj(QString()).has_value());
}

TEST(Unos, CeoBrojSamoCifre) {
    const std::pair<const char*, std::optional<qlonglong>> slucajevi[] = {
        {"30", 30},
        {" 7 ", 7},
        {"-2", -2},
        {"+15", 15},
        {"3O", std::nullopt},
        {"3,0", std::nullopt},
        {"1.000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1234567890123456", std::nullopt},
    };
    for (const auto& [tekst, broj] : slucajevi)
        EXPECT_EQ(unos::CeoBroj(QString::fromLatin1(tekst)), broj) << tekst;
}

TEST(Unos, Datumi) {
    const std::pair<const char*, QDate> slucajevi[] = {
        {"15.03.1990", QDate(1990, 3, 15)},
        {"15031990", QDate(1990, 3, 15)},
        {"150390", QDate(1990, 3, 15)},
        {"15.3.90", QDate(1990, 3, 15)},
        {"5.3.2026", QDate(2026, 3, 5)},
        {"5.3.2026.", QDate(2026, 3, 5)},
        {"281226", QDate(2026, 12, 28)},
        {"01.01.49", QDate(2049, 1, 1)},
        {"01.01.50", QDate(1950, 1, 1)},
        {"01.01.1900", QDate(1900, 1, 1)},
        {"31.12.2100", QDate(2100, 12, 31)},
        // Refused: outside 1900 to 2100, no such day, other forms.
        {"04.01.3112", QDate()},
        {"31.12.1899", QDate()},
        {"01.01.2101", QDate()},
        {"31.02.2026", QDate()},
        {"29022025", QDate()},
        {"1503199", QDate()},
        {"15.03.199", QDate()},
        {"1.3", QDate()},
        {"2026-03-15", QDate()},
        {"15/03/2026", QDate()},
        {"", QDate()},
    };
    for (const auto& [tekst, datum] : slucajevi)
        EXPECT_EQ(unos::Datum(QString::fromLatin1(tekst)), datum) << tekst;
    EXPECT_EQ(unos::Datum(QStringLiteral("29.02.2024")), QDate(2024, 2, 29));
}

}  // namespace
}  // namespace zorel

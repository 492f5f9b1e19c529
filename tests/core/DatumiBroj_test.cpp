#include "core/Zaokruzi.h"
#include "core/modBroj.h"
#include "core/modDatumi.h"

#include <gtest/gtest.h>
#include <string>

using namespace zorel;

namespace {

QDateTime dt(int g, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(g, m, d), QTime(h, min, s));
}

}  // namespace

TEST(DatumiTekst, SqlIFilter) {
    const QString sql = QStringLiteral("CONVERT(DATETIME, '2011-03-05 00:00:00', 102)");
    EXPECT_EQ(modDatumi::DatumZaSql(dt(2011, 3, 5, 23, 59, 59)), sql);
    EXPECT_EQ(modDatumi::DatumZaSql(QDate(2011, 3, 5)), sql);
    EXPECT_EQ(modDatumi::DatumZaSql(QDate(999, 1, 2)),
              QStringLiteral("CONVERT(DATETIME, '0999-01-02 00:00:00', 102)"));

    const std::pair<QDateTime, const char*> filteri[] = {
        {dt(2011, 3, 5, 14, 30), "#5/3/2011#"},
        {dt(2011, 12, 25), "#25/12/2011#"},
    };
    for (const auto& [datum, ocekivano] : filteri)
        EXPECT_EQ(modDatumi::DatumZaAccess(datum), QString::fromUtf8(ocekivano));
}

TEST(DatumiDelovi, DatumIVreme) {
    const QDateTime d = dt(2011, 3, 5, 14, 30, 15);
    EXPECT_EQ(modDatumi::SamoDatum(d), dt(2011, 3, 5));
    EXPECT_EQ(modDatumi::SamoVreme(d), dt(1899, 12, 30, 14, 30, 15));
}

TEST(DatumiDelovi, BrojDanaUMesecu) {
    const std::pair<QDateTime, int> slucajevi[] = {
        {dt(2012, 2, 1), 29},  {dt(2012, 2, 29, 23, 59), 29}, {dt(2011, 2, 15), 28},
        {dt(2000, 2, 10), 29}, {dt(1900, 2, 10), 28},         {dt(2011, 1, 31), 31},
        {dt(2011, 4, 30), 30}, {dt(2011, 12, 31), 31},
    };
    for (const auto& [datum, dana] : slucajevi) {
        SCOPED_TRACE(datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(modDatumi::BrojDanaUMesecu(datum), dana);
    }
}

TEST(DatumiMeseci, NazivIBroj) {
    const char* nazivi[] = {"Januar", "Februar", "Mart",      "April",   "Maj",      "Juni",
                            "Juli",   "August",  "Septembar", "Oktobar", "Novembar", "Decembar"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(modDatumi::NazivMeseca(m), QString::fromUtf8(nazivi[m - 1]));
        EXPECT_EQ(modDatumi::BrojMeseca(QString::fromUtf8(nazivi[m - 1])), QString::number(m));
    }
    for (int m : {0, 13, -1}) EXPECT_EQ(modDatumi::NazivMeseca(m), QString()) << m;

    const std::pair<const char*, const char*> ostali[] = {
        {"", "0"}, {"januar", ""}, {"MART", ""}, {"Maj ", ""}, {"13", ""}};
    for (const auto& [naziv, ocekivano] : ostali)
        EXPECT_EQ(modDatumi::BrojMeseca(QString::fromUtf8(naziv)), QString::fromUtf8(ocekivano))
            << naziv;
}

TEST(BrojDecimalniDeo, UvekOdNuleDoJedan) {
    const std::pair<double, double> slucajevi[] = {
        {-2.25, 0.75}, {2.25, 0.25}, {3, 0}, {-3, 0}, {0, 0}};
    for (const auto& [broj, deo] : slucajevi) EXPECT_EQ(modBroj::DecimalniDeo(broj), deo) << broj;
    const double sitan = modBroj::DecimalniDeo(-1e-20);
    EXPECT_GE(sitan, 0.0);
    EXPECT_LT(sitan, 1.0);
}

TEST(BrojDecimale, DajDecimale) {
    struct Slucaj {
        double broj;
        int decimala;
        const char* ocekivano;
    };
    const Slucaj slucajevi[] = {
        {2.996, 2, "x"},      {2.5, 2, "5"},
        {3, 2, "00"},         {3, 3, "0"},
        {-2.25, 2, "25"},     {2.05, 2, "05"},
        {2.35, 2, "35"},      {2.125, 2, "12"},
        {2.375, 2, "38"},     {1.23456789, 0, "2345679"},
        {0.99999999, 0, "x"}, {2.0000001, 0, "0000001"},
        {7.25, 1, "2"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.broj) + " / " + std::to_string(s.decimala));
        EXPECT_EQ(modBroj::DajDecimale(s.broj, s.decimala), QString::fromUtf8(s.ocekivano));
    }
}

TEST(Zaokruzivanje, NaParnoIOdNule) {
    struct Slucaj {
        double x;
        int decimala;
        double naParno;
        double odNule;
    };
    const Slucaj slucajevi[] = {
        {2.5, 0, 2, 3},
        {3.5, 0, 4, 4},
        {-2.5, 0, -2, -3},
        {0.125, 2, 0.12, 0.13},
        {0.375, 2, 0.38, 0.38},
        {-0.125, 2, -0.12, -0.13},
        {1234.5678, 2, 1234.57, 1234.57},
        {2.675, 2, 2.68, 2.68},
        {-1.4, 0, -1, -1},
        {0.3, 11, 0.3, 0.3},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.x) + " / " + std::to_string(s.decimala));
        EXPECT_DOUBLE_EQ(ZaokruziNaParno(s.x, s.decimala), s.naParno);
        EXPECT_DOUBLE_EQ(ZaokruziOdNule(s.x, s.decimala), s.odNule);
    }
}

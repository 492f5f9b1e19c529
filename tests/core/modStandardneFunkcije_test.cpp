/*
 * Pins the functions that turn database fields and typed text into numbers, strings, truth values
 * and dates, together with small helpers for digits, lists and open forms. Most tests walk a table
 * of inputs and expected results and name the current case with SCOPED_TRACE. Null gives a default
 * value, while a value that can't be read raises Greska. Some results depend on the decimal sign,
 * so the fixtures set the default QLocale of the whole process, to the C locale or to Serbian, and
 * put the old one back after each test.
 */
#include "core/modStandardneFunkcije.h"

#include "data/Greska.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

using namespace zorel;
using namespace zorel::modStandardneFunkcije;

namespace {

// Two kinds of Null: a QVariant without any type, and one that has a type but no value. The
// readers must treat both alike.
const QVariant kNull;
const QVariant kTipskiNull{QMetaType::fromType<double>()};  // SQL Null of a typed column

// Parts left out are zero, so three arguments give midnight of that day.
QDateTime dtStandardneFunkcije(int g, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(g, m, d), QTime(h, min, s, ms));
}

// Runs each test under the given default locale and restores the previous one.
class SaLokalom : public ::testing::Test {
  protected:
    // The locale only takes effect in SetUp, not here.
    explicit SaLokalom(QLocale lokal) : lokal_(std::move(lokal)) {}
    void SetUp() override { QLocale::setDefault(lokal_); }
    void TearDown() override { QLocale::setDefault(prethodni_); }

  private:
    QLocale lokal_;
    // A default-constructed QLocale is a copy of the current default. This member is built with
    // the fixture, before SetUp changes the default, and so holds the locale to return to.
    QLocale prethodni_;
};

class StandardneFunkcije : public SaLokalom {
  protected:
    // Gives the decimal point whatever the settings of the machine that runs the test.
    StandardneFunkcije() : SaLokalom(QLocale::c()) {}
};

// A locale that writes the decimal comma and groups with points.
class StandardneZarez : public SaLokalom {
  protected:
    StandardneZarez()
        : SaLokalom(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)) {}
};

}  // namespace

TEST_F(StandardneFunkcije, NullPoljaDajuPodrazumevano) {
    for (const QVariant& n : {kNull, kTipskiNull}) {
        // A QVariant without a type may have no type name, and a null pointer must not reach the
        // trace.
        SCOPED_TRACE(n.typeName() ? n.typeName() : "invalid");
        // The readers share one signature, so they can stand in a single list as function
        // pointers.
        for (auto citac : {DajBrojPolja, DajBrojPolja0, DajBrojPolja2, DajBrojPolja3, DajBrojPolja4,
                           DajBrojPolja5, DajBrojPolja6})
            EXPECT_EQ(citac(n), 0.0);
        for (auto citac : {DajTekstPolja, DajCeoBrojKaoTekstPolja, DajBrojKaoTekstPolja})
            EXPECT_EQ(citac(n), QString());
        EXPECT_FALSE(DajLogickoPolja(n));
        // Null becomes the zero date 1899-12-30, the same that NultiDatum returns, so a caller
        // can't tell a Null from that stored day.
        EXPECT_EQ(DajDatumPolja(n), dtStandardneFunkcije(1899, 12, 30));
        EXPECT_EQ(DatumBezVremena(n), dtStandardneFunkcije(1899, 12, 30));
        EXPECT_EQ(ZnakNaPoziciji(n, 1), QString());
        EXPECT_EQ(CifraSDesna(n, 1), QString());
        EXPECT_EQ(CifraSDesnaIliNula(n, 1), QString());
    }
    EXPECT_EQ(NultiDatum(), dtStandardneFunkcije(1899, 12, 30));
}

TEST_F(StandardneFunkcije, BrojPolja) {
    struct Slucaj {
        const char* opis;
        double (*citac)(const QVariant&);
        QVariant polje;
        double ocekivano;
    };
    // Halves are rounded to the even neighbour: with two decimals 0.125 gives 0.12 and 0.375 gives
    // 0.38. The halves used are sums of powers of two and so exact in a double; a value such as
    // 0.015 would not be a true half. DajBrojPolja keeps 11 decimals, and a true value counts as
    // -1.
    const Slucaj slucajevi[] = {
        {"2: half down to even", DajBrojPolja2, 0.125, 0.12},
        {"2: half up to even", DajBrojPolja2, 0.375, 0.38},
        {"2: negative half", DajBrojPolja2, -0.125, -0.12},
        {"3: half to even", DajBrojPolja3, 0.0625, 0.062},
        {"4: half to even", DajBrojPolja4, 0.03125, 0.0312},
        {"0: 2.5", DajBrojPolja0, 2.5, 2.0},
        {"0: 3.5", DajBrojPolja0, 3.5, 4.0},
        {"0: -2.5", DajBrojPolja0, -2.5, -2.0},
        {"5 decimals", DajBrojPolja5, 1.234567, 1.23457},
        {"6 decimals", DajBrojPolja6, 1.2345674, 1.234567},
        {"11 decimals", DajBrojPolja, 1.0 / 3.0, 0.33333333333},
        {"integer column", DajBrojPolja, qlonglong(7), 7.0},
        {"text with a point", DajBrojPolja, QStringLiteral("2.5"), 2.5},
        {"truth value", DajBrojPolja, true, -1.0},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        EXPECT_DOUBLE_EQ(s.citac(s.polje), s.ocekivano);
    }
}

TEST_F(StandardneFunkcije, TekstPolja) {
    struct Slucaj {
        QString (*citac)(const QVariant&);
        QVariant polje;
        QString ocekivano;
    };
    // DajCeoBrojKaoTekstPolja rounds down, not towards zero, so 7.9 gives 7 and -7.2 gives -8. It
    // keeps a blank in the sign's place for numbers that are not negative, and -0.0 counts as one
    // of these. DajBrojKaoTekstPolja reads a text only as far as it is a number: " 12abc" gives
    // "12".
    const Slucaj slucajevi[] = {
        {DajTekstPolja, QStringLiteral("  abc  "), QStringLiteral("abc")},
        {DajTekstPolja, 2.5, QStringLiteral("2.5")},
        {DajTekstPolja, qlonglong(42), QStringLiteral("42")},
        {DajCeoBrojKaoTekstPolja, 7.9, QStringLiteral(" 7")},
        {DajCeoBrojKaoTekstPolja, -7.2, QStringLiteral("-8")},
        {DajCeoBrojKaoTekstPolja, -0.0, QStringLiteral(" 0")},
        {DajBrojKaoTekstPolja, 2.5, QStringLiteral("2.5")},
        {DajBrojKaoTekstPolja, QStringLiteral(" 12abc"), QStringLiteral("12")},
        {DajBrojKaoTekstPolja, 0.00001, QStringLiteral("1E-05")},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.polje.toString().toStdString());
        EXPECT_EQ(s.citac(s.polje), s.ocekivano);
    }
}

TEST_F(StandardneFunkcije, LogickoPolje) {
    // Every number other than zero is true, 0.5 included, so the value must not be cut to a whole
    // number first. A text may hold a word or a number.
    const std::pair<QVariant, bool> slucajevi[] = {
        {-1, true},
        {0, false},
        {true, true},
        {QStringLiteral("True"), true},
        {QStringLiteral("false"), false},
        {QStringLiteral("-1"), true},
        {QStringLiteral("0"), false},
        {0.5, true},
    };
    for (const auto& [polje, ocekivano] : slucajevi) {
        SCOPED_TRACE(polje.toString().toStdString());
        EXPECT_EQ(DajLogickoPolja(polje), ocekivano);
    }
}

TEST_F(StandardneFunkcije, Datumi) {
    struct Slucaj {
        QVariant vrednost;
        QDateTime datum;
        QDateTime bezVremena;
    };
    // Text is accepted with a blank or a "T" between date and time, with milliseconds, or without
    // a time. DajDatumPolja keeps the time, and DatumBezVremena sets it to midnight.
    const Slucaj slucajevi[] = {
        {dtStandardneFunkcije(2011, 3, 5, 14, 30), dtStandardneFunkcije(2011, 3, 5, 14, 30),
         dtStandardneFunkcije(2011, 3, 5)},
        {QDate(2011, 3, 5), dtStandardneFunkcije(2011, 3, 5), dtStandardneFunkcije(2011, 3, 5)},
        {QStringLiteral("2011-03-05 00:00:00"), dtStandardneFunkcije(2011, 3, 5),
         dtStandardneFunkcije(2011, 3, 5)},
        {QStringLiteral("2011-03-05 14:30:00"), dtStandardneFunkcije(2011, 3, 5, 14, 30),
         dtStandardneFunkcije(2011, 3, 5)},
        {QStringLiteral("2011-03-05T14:30:00.250"),
         dtStandardneFunkcije(2011, 3, 5, 14, 30, 0, 250), dtStandardneFunkcije(2011, 3, 5)},
        {QStringLiteral("2011-03-05"), dtStandardneFunkcije(2011, 3, 5),
         dtStandardneFunkcije(2011, 3, 5)},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.vrednost.toString().toStdString());
        EXPECT_EQ(DajDatumPolja(s.vrednost), s.datum);
        EXPECT_EQ(DatumBezVremena(s.vrednost), s.bezVremena);
    }
}

TEST_F(StandardneFunkcije, NeispravnaVrednostDizeGresku) {
    // An empty text is an error for DajBrojPolja, although Null gives 0 there and TekstUBroj reads
    // blank text as 0. A bare number is not accepted as a date. "3000000000" is a number but lies
    // above 2147483647, the largest 32-bit int.
    const std::function<void()> pozivi[] = {
        [] { DajBrojPolja(QStringLiteral("abc")); },
        [] { DajBrojPolja(QStringLiteral("")); },
        [] { DajBrojPolja(dtStandardneFunkcije(2011, 3, 5)); },
        [] { DajLogickoPolja(QStringLiteral("mozda")); },
        [] { DajDatumPolja(QStringLiteral("nije datum")); },
        [] { DatumBezVremena(12); },
        [] { TekstUBroj(QStringLiteral("12x")); },
        [] { TekstUBroj(QStringLiteral("inf")); },
        [] { TekstUCeoBroj(QStringLiteral("abc")); },
        [] { TekstUCeoBroj(QStringLiteral("3000000000")); },
    };
    for (size_t i = 0; i < std::size(pozivi); ++i) {
        SCOPED_TRACE(i);
        try {
            pozivi[i]();
            // Reached only when the call did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const Greska& g) {
            EXPECT_EQ(g.izvor(), QStringLiteral("modStandardneFunkcije"));
        }
    }
}

TEST_F(StandardneFunkcije, TekstUBrojeve) {
    struct Slucaj {
        const char* tekst;
        bool jeBroj;
        bool jeCeo;
        double broj;  // TekstUBroj, when a number
        int ceo;      // TekstUCeoBroj, when a number
    };
    // Blank text counts as the whole number 0. JeCeoBroj looks at the value and not the spelling,
    // so "1e3" is whole. TekstUCeoBroj also takes fractions and rounds halves to even: 2.5 gives
    // 2, 3.5 gives 4. Under this locale the comma is no decimal sign, so "2,5" is not a number.
    const Slucaj slucajevi[] = {
        {"", true, true, 0, 0},
        {"   ", true, true, 0, 0},
        {" 17 ", true, true, 17, 17},
        {"2.5", true, false, 2.5, 2},
        {"3.5", true, false, 3.5, 4},
        {"-2.5", true, false, -2.5, -2},
        {"-0.125", true, false, -0.125, 0},
        {"1e3", true, true, 1000, 1000},
        {"2,5", false, false, 0, 0},
        {"12x", false, false, 0, 0},
        {"nan", false, false, 0, 0},
    };
    for (const auto& s : slucajevi) {
        const QString t = QString::fromUtf8(s.tekst);
        SCOPED_TRACE(s.tekst);
        EXPECT_EQ(JeBroj(t), s.jeBroj);
        EXPECT_EQ(JeCeoBroj(t), s.jeCeo);
        // The conversions raise an error for a text that is no number, so they are called for the
        // others only.
        if (!s.jeBroj) continue;
        EXPECT_DOUBLE_EQ(TekstUBroj(t), s.broj);
        EXPECT_EQ(TekstUCeoBroj(t), s.ceo);
    }
}

TEST_F(StandardneFunkcije, DopuniTekst) {
    struct Slucaj {
        const char* tekst;
        int duzina;
        const char* dopuna;
        bool sDesna;
        const char* ocekivano;
    };
    // The text is trimmed before it is measured: " 7" has length 1 and gets three zeros to reach
    // 4. A text that is already longer is not cut. The filler is added once for each place that is
    // short, so "7" with length 3 and "ab" becomes "abab7", five characters; only a filler of one
    // character gives the exact length.
    const Slucaj slucajevi[] = {
        {" 7", 4, "0", false, "0007"},  {"12345", 3, "0", false, "12345"},
        {"ab ", 5, "*", true, "ab***"}, {"7", 3, "ab", false, "abab7"},
        {"", 2, "0", true, "00"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        EXPECT_EQ(DopuniTekst(QString::fromUtf8(s.tekst), s.duzina, QString::fromUtf8(s.dopuna),
                              s.sDesna),
                  QString::fromUtf8(s.ocekivano));
    }
}

TEST_F(StandardneFunkcije, ZnakoviTeksta) {
    struct Slucaj {
        QString (*funkcija)(const QVariant&, int);
        QVariant tekst;
        int n;
        const char* ocekivano;
    };
    // Positions count from 1, from the left in ZnakNaPoziciji and from the right in the other two.
    // A position outside the text gives an empty string. CifraSDesnaIliNula gives "0" there
    // instead, so "5" at 2 reads like "05", but an empty text still gives an empty result.
    const Slucaj slucajevi[] = {
        {ZnakNaPoziciji, QStringLiteral("abc"), 1, "a"},
        {ZnakNaPoziciji, QStringLiteral("abc"), 3, "c"},
        {ZnakNaPoziciji, QStringLiteral("abc"), 4, ""},
        {ZnakNaPoziciji, QStringLiteral("abc"), 0, ""},
        {ZnakNaPoziciji, 12345, 2, "2"},
        {CifraSDesna, QStringLiteral("12345"), 1, "5"},
        {CifraSDesna, QStringLiteral("12345"), 5, "1"},
        {CifraSDesna, QStringLiteral("12"), 3, ""},
        {CifraSDesnaIliNula, QStringLiteral("5"), 2, "0"},
        {CifraSDesnaIliNula, QStringLiteral(""), 1, ""},
        {CifraSDesnaIliNula, QStringLiteral("12345"), 2, "4"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tekst.toString().toStdString() + " " + std::to_string(s.n));
        EXPECT_EQ(s.funkcija(s.tekst, s.n), QString::fromUtf8(s.ocekivano));
    }
}

TEST_F(StandardneFunkcije, SamoCifreIBrojDecimala) {
    EXPECT_EQ(SamoCifre(QStringLiteral("A-12/3 b4")), QStringLiteral("1234"));
    EXPECT_EQ(SamoCifre(QStringLiteral("abc")), QString());
    // The count comes from the value, so trailing zeros can't appear: 3 has none, and 2.25 has
    // two.
    const std::pair<double, int> decimale[] = {
        {2.25, 2}, {3, 0}, {0.125, 3}, {-1.5, 1}, {0.0001, 4}};
    for (const auto& [broj, ocekivano] : decimale) {
        SCOPED_TRACE(broj);
        EXPECT_EQ(BrojDecimala(broj), ocekivano);
    }
}

TEST_F(StandardneFunkcije, PostojiUListi) {
    struct Slucaj {
        const char* lista;
        const char* vrednost;
        bool ocekivano;
    };
    // Whole elements are compared, so "2" is not found in "20,8,0". Blanks count on both sides:
    // "20, 8" holds " 8" and not "8". An empty list has no elements, not even an empty one.
    const Slucaj slucajevi[] = {
        {"20,8,0", "8", true}, {"20,8,0", " 8", false}, {"20,8,0", "2", false},
        {"20,8,0", "0", true}, {"20, 8", "8", false},   {"", "", false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string(s.lista) + " / " + s.vrednost);
        EXPECT_EQ(PostojiUListi(QString::fromUtf8(s.lista), QString::fromUtf8(s.vrednost)),
                  s.ocekivano);
    }
}

TEST_F(StandardneFunkcije, VeciManji) {
    struct Slucaj {
        double a, b, veci, manji;
    };
    // Equal values give the second: 0 and -0 tell which one came back.
    const Slucaj slucajevi[] = {
        {1, 2, 2, 1}, {3, -2, 3, -2}, {0.0, -0.0, -0.0, -0.0}, {-0.0, 0.0, 0.0, 0.0}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.a) + " " + std::to_string(s.b));
        EXPECT_EQ(Veci(s.a, s.b), s.veci);
        // 0 and -0 compare as equal, so the check above passes for either of them; only the sign
        // bit shows which argument was returned.
        EXPECT_EQ(std::signbit(Veci(s.a, s.b)), std::signbit(s.veci));
        EXPECT_EQ(Manji(s.a, s.b), s.manji);
        EXPECT_EQ(std::signbit(Manji(s.a, s.b)), std::signbit(s.manji));
    }
}

TEST_F(StandardneFunkcije, Val) {
    // Val reads the longest number at the start of the text and ignores the rest; with no number
    // there it gives 0 and raises nothing. The decimal sign is the point, so "2,5" gives 2. "D"
    // works as an exponent letter like "E": "2.5D2x" is 2.5 * 100 = 250. An exponent without
    // digits is dropped, so "3e" gives 3.
    const std::pair<const char*, double> slucajevi[] = {
        {"", 0},
        {"abc", 0},
        {"  -12.5kg", -12.5},
        {"1.2.3", 1.2},
        {"2,5", 2},
        {".5", 0.5},
        {"1E-05", 0.00001},
        {"3e", 3},
        {"2.5D2x", 250},
        {"+7", 7},
        {"-", 0},
    };
    for (const auto& [tekst, ocekivano] : slucajevi) {
        SCOPED_TRACE(tekst);
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(tekst)), ocekivano);
    }
}

TEST_F(StandardneFunkcije, FormaOtvorena) {
    auto forma = std::make_unique<QWidget>();  // never shown: a hidden form is still loaded
    // The form is found by its object name, which has to match in full and in letter case.
    // Creating a QWidget needs a running QApplication, so the test program must set one up.
    forma->setObjectName(QStringLiteral("frmProba"));
    EXPECT_TRUE(FormaOtvorena(QStringLiteral("frmProba")));
    EXPECT_FALSE(FormaOtvorena(QStringLiteral("FRMPROBA")));
    EXPECT_FALSE(FormaOtvorena(QStringLiteral("frmProb")));
    // Destroying the widget is what makes it count as closed; hiding it would not be enough.
    forma.reset();
    EXPECT_FALSE(FormaOtvorena(QStringLiteral("frmProba")));
}

// The point has two roles. In "1.234,5" there is a comma, so the point only groups and the result
// is 1234.5. In "1.234" there is none, so the point is the decimal mark and the result is 1.234,
// although this locale by itself would read 1234.
TEST_F(StandardneZarez, BrojeviUDecimalnomZarezu) {
    // Typed under a decimal comma: the comma, and without one the point, is the decimal mark.
    const std::pair<const char*, double> slucajevi[] = {
        {"2,5", 2.5},     {"2.5", 2.5},        {"1.234", 1.234},       {"-1.234", -1.234},
        {"1,234", 1.234}, {"1.234,5", 1234.5}, {"117.2345", 117.2345}, {" 17 ", 17},
    };
    for (const auto& [tekst, broj] : slucajevi) {
        SCOPED_TRACE(tekst);
        EXPECT_TRUE(JeBroj(QLatin1String(tekst)));
        EXPECT_DOUBLE_EQ(TekstUBroj(QLatin1String(tekst)), broj);
    }
    // With the point read as a decimal mark this is a fraction; read as a grouping sign it would
    // be whole.
    EXPECT_FALSE(JeCeoBroj(QStringLiteral("1.234")));
    EXPECT_FALSE(JeBroj(QStringLiteral("1.2.3x")));
    EXPECT_FALSE(JeCeoBroj(QStringLiteral("2,5")));
    // 2.5 is halfway between two whole numbers and goes to the even one, as under the C locale.
    EXPECT_EQ(TekstUCeoBroj(QStringLiteral("2,5")), 2);
    // Database text keeps its point: not read as 1234.
    EXPECT_DOUBLE_EQ(DajBrojPolja(QStringLiteral("1.234")), 1.234);
    // Writing uses the decimal comma but no grouping point, so 1234.5 does not become "1.234,5".
    EXPECT_EQ(DajTekstPolja(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(BrojDecimala(2.25), 2);
}

// Under the decimal comma a number keeps its decimals when written as text; a text is still read
// up to its first character that is not part of a number with a point.
TEST_F(StandardneZarez, BrojKaoTekstZadrzavaDecimale) {
    // In the last case reading and writing use different signs: "99.99 din" is read with a point
    // up to the blank, and the number is then written with a comma.
    const std::pair<QVariant, QString> slucajevi[] = {
        {3.333, QStringLiteral("3,333")},
        {117.1234, QStringLiteral("117,1234")},
        {-0.85, QStringLiteral("-0,85")},
        {qlonglong(12), QStringLiteral("12")},
        {QStringLiteral("99.99 din"), QStringLiteral("99,99")},
    };
    for (const auto& [polje, ocekivano] : slucajevi) {
        SCOPED_TRACE(polje.toString().toStdString());
        EXPECT_EQ(DajBrojKaoTekstPolja(polje), ocekivano);
    }
}

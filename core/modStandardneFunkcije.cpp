/*
 * Turns field values and typed text into numbers, texts, truth values and dates, and works on
 * digits and lists in text. A field reader settles Null first, then converts by the type held in
 * the QVariant: numbers pass through brojVrednosti and a rounding, texts through tekstVrednosti.
 * Text from the database and text typed by the user have separate readers, because a point or
 * comma can mean something else in each. The default QLocale decides how numbers and dates are
 * written, so results can change with it. Failed conversions throw Greska, with 13 for a type
 * mismatch and 6 for an overflow; Val instead stops at what it cannot read.
 */
#include "core/modStandardneFunkcije.h"

#include "core/Unos.h"
#include "core/Zaokruzi.h"
#include "data/DatumPolja.h"
#include "data/Greska.h"
#include "data/RecordSet.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <cmath>
#include <limits>
#include <optional>

namespace zorel::modStandardneFunkcije {
namespace {

const QString kIzvorStandardneFunkcije = QStringLiteral("modStandardneFunkcije");

// Being noreturn, this may stand at the end of a branch that yields no value: the text case of
// brojVrednosti relies on it not to run on into the default case.
[[noreturn]] void neslaganjeTipa() {
    throw Greska(kIzvorStandardneFunkcije, QStringLiteral("Type mismatch"), 13);
}
[[noreturn]] void prekoracenje() {
    throw Greska(kIzvorStandardneFunkcije, QStringLiteral("Overflow"), 6);
}

// Trims spaces only, as the legacy Trim does; tabs and line breaks stay.
QString bezRazmaka(const QString& s) {
    // The kept part is the range from od up to but not including doo. For "  a b " they end at 2
    // and 5, which gives "a b"; for blanks alone they meet and the result is empty.
    qsizetype od = 0;
    qsizetype doo = s.size();
    while (od < doo && s.at(od) == u' ') ++od;
    while (doo > od && s.at(doo - 1) == u' ') --doo;
    return s.mid(od, doo - od);
}

std::optional<double> procitaj(const QLocale& lokal, const QString& tekst) {
    bool ok = false;
    const double dStandardneFunkcije = lokal.toDouble(tekst.trimmed(), &ok);
    // QLocale also reads "inf" and "nan", which are no numbers here.
    if (!ok || !std::isfinite(dStandardneFunkcije)) return std::nullopt;
    return dStandardneFunkcije;
}

// Typed text: under a decimal comma (the program's locale) the typed-number rules of Unos, as in
// every number box; otherwise the locale, then a point.
std::optional<double> brojIzUnosa(const QString& tekst) {
    const QLocale lokal;
    // Under a decimal comma the answer of unos::Broj is final: a text it refuses is not tried
    // again with a point.
    if (lokal.decimalPoint() == QLatin1String(",")) return unos::Broj(tekst);
    // For a locale whose separator is neither comma nor point, a text without that separator is
    // tried with a point first. Group separators are refused in this try, so "1,234" is left to
    // the locale instead of becoming 1234 here.
    if (lokal.decimalPoint() != QLatin1String(".") && !tekst.contains(lokal.decimalPoint())) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        if (auto dStandardneFunkcije = procitaj(c, tekst)) return dStandardneFunkcije;
    }
    if (auto dStandardneFunkcije = procitaj(lokal, tekst)) return dStandardneFunkcije;
    return procitaj(QLocale::c(), tekst);
}

// Text that the database gives writes numbers with a point, so "1.234" must not become 1234
// under a locale that groups with points.
std::optional<double> brojIzBaze(const QString& tekst) {
    QLocale c = QLocale::c();
    // Without this option the C locale would take the comma of "1,234" as grouping and give 1234;
    // refused here, the text goes on to the program's locale, which reads 1.234 where the comma is
    // decimal.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    if (auto dStandardneFunkcije = procitaj(c, tekst)) return dStandardneFunkcije;
    return procitaj(QLocale(), tekst);
}

// A field value as a number; truth values count as -1 and 0.
double brojVrednosti(const QVariant& v) {
    // The direct reads through constData are valid only because typeId has matched the exact
    // stored type, so a new case must cast to its own type. A 64-bit integer beyond 2^53 may lose
    // its last digits in the double. Text must be a number as a whole: "12abc" or an empty text
    // raises the type mismatch.
    switch (v.typeId()) {
        case QMetaType::Double:  // what the engines give a number column: no conversion
            return *static_cast<const double*>(v.constData());
        case QMetaType::LongLong:
            return double(*static_cast<const qlonglong*>(v.constData()));
        case QMetaType::Int:
            return *static_cast<const int*>(v.constData());
        case QMetaType::Bool:
            return v.toBool() ? -1.0 : 0.0;
        case QMetaType::QString:
            if (auto dStandardneFunkcije = brojIzBaze(v.toString())) return *dStandardneFunkcije;
            neslaganjeTipa();
        default: {
            bool ok = false;
            const double dStandardneFunkcije = v.toDouble(&ok);
            if (!ok) neslaganjeTipa();
            return dStandardneFunkcije;
        }
    }
}

// A number as the legacy writes it: the locale's decimal separator, no grouping, at most 15
// significant digits, an exponent below 1E-4 and from 1E+15.
QString tekstBroja(double broj) {
    QLocale lokal;
    lokal.setNumberOptions(lokal.numberOptions() | QLocale::OmitGroupSeparator);
    // Fifteen digits hide the binary remainder: 0.1 + 0.2 is written as 0.3 in the locale's form,
    // not as 0.30000000000000004.
    return lokal.toString(broj + 0.0, 'G', 15);  // + 0.0 turns -0 into 0
}

QString tekstVrednosti(const QVariant& v) {
    // Truth values are written as fixed English words, whatever the locale, and DajLogickoPolja
    // reads the same words back. A date-time at exactly midnight is written as its day alone, so
    // it looks the same as a plain date.
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return tekstBroja(v.toDouble());
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::QDate:
            return QLocale().toString(v.toDate(), QLocale::ShortFormat);
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            const QString dan = QLocale().toString(dt.date(), QLocale::ShortFormat);
            if (dt.time() == QTime(0, 0)) return dan;
            return dan + QChar(u' ') + dt.time().toString(u"HH:mm:ss");
        }
        default:
            return v.toString();
    }
}

// A date field's value; the zero date for Null.
QDateTime datumVrednosti(const QVariant& v) { return DatumPolja::DajDatumPolja(v); }

double zaokruzenoPolje(const QVariant& polje, int decimala) {
    // Null must be settled before the conversion: an invalid QVariant holds no number and would
    // end in the type mismatch instead of 0.
    return polje.isNull() ? 0.0 : ZaokruziNaParno(brojVrednosti(polje), decimala);
}

// Only the ASCII digits count. QChar::isDigit would also accept digits of other scripts.
bool jeCifra(QChar z) { return z >= u'0' && z <= u'9'; }

}  // namespace

QDateTime NultiDatum() { return DatumPolja::NultiDatum(); }

QString DajTekstPolja(const QVariant& polje) {
    return polje.isNull() ? QString() : bezRazmaka(tekstVrednosti(polje));
}

// The general reader still rounds, to 11 decimals, which drops the tiny remainders that sums of
// doubles leave behind.
double DajBrojPolja(const QVariant& polje) { return zaokruzenoPolje(polje, 11); }
double DajBrojPolja0(const QVariant& polje) { return zaokruzenoPolje(polje, 0); }
// Written with "##,##0.00" and read back the rounded value stays as it is, so it is returned
// directly; the same holds for 3 and 4 decimals.
double DajBrojPolja2(const QVariant& polje) { return zaokruzenoPolje(polje, 2); }
double DajBrojPolja3(const QVariant& polje) { return zaokruzenoPolje(polje, 3); }
double DajBrojPolja4(const QVariant& polje) { return zaokruzenoPolje(polje, 4); }
double DajBrojPolja5(const QVariant& polje) { return zaokruzenoPolje(polje, 5); }
double DajBrojPolja6(const QVariant& polje) { return zaokruzenoPolje(polje, 6); }

// Text is first compared with the two words, without letter case or outer blanks; any other text
// must be a number. So "-1" gives true, "0" gives false, and a word such as "abc" raises the type
// mismatch.
bool DajLogickoPolja(const QVariant& polje) {
    if (polje.isNull()) return false;
    if (polje.typeId() == QMetaType::Bool) return polje.toBool();
    if (polje.typeId() == QMetaType::QString) {
        const QString t = polje.toString().trimmed();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0) return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    }
    return brojVrednosti(polje) != 0.0;
}

QDateTime DajDatumPolja(const QVariant& polje) { return DatumPolja::DajDatumPolja(polje); }

QString DajCeoBrojKaoTekstPolja(const QVariant& polje) {
    if (polje.isNull()) return QString();
    // Rounding to 11 decimals comes before floor, so 2.9999999999999 counts as 3 and not 2. Floor
    // goes down for negatives too: -2.5 becomes -3.
    const double ceo = std::floor(DajBrojPolja(polje)) + 0.0;
    const QString tekst = QString::number(ceo, 'G', 15);
    // A number that is not negative gets a blank in the place of the sign: 5 gives " 5" and -5
    // gives "-5". Code that joins or measures this text must allow for the blank.
    if (ceo < 0) return tekst;
    return QChar(u' ') + tekst;
}

QString DajBrojKaoTekstPolja(const QVariant& polje) {
    if (polje.isNull()) return QString();
    // A number is written as it is: its text in the program's locale has a decimal comma, which
    // the point-only reader would cut at ("3,333" read back as 3).
    switch (polje.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return tekstBroja(polje.toDouble());
        default:
            // Val takes the leading number and raises no type mismatch, so text "12abc" gives "12"
            // and "abc" gives "0", where DajBrojPolja would throw.
            return tekstBroja(Val(tekstVrednosti(polje)));
    }
}

// Blank text counts as 0, so an empty box is valid input; other text that is no number raises the
// type mismatch.
double TekstUBroj(const QString& tekst) {
    const QString t = bezRazmaka(tekst);
    if (t.isEmpty()) return 0.0;
    const auto dStandardneFunkcije = brojIzUnosa(t);
    if (!dStandardneFunkcije) neslaganjeTipa();
    return *dStandardneFunkcije;
}

int TekstUCeoBroj(const QString& tekst) {
    // The range is checked after rounding, so a value of 2147483647.4 still fits. The check has to
    // precede the cast, because casting a double outside the int range is undefined behaviour.
    const double dStandardneFunkcije = ZaokruziNaParno(TekstUBroj(tekst), 0);
    if (dStandardneFunkcije < std::numeric_limits<int>::min() ||
        dStandardneFunkcije > std::numeric_limits<int>::max())
        prekoracenje();
    return static_cast<int>(dStandardneFunkcije);
}

// Uses the same trimming and reader as TekstUBroj, blank text included, so a true answer means
// that TekstUBroj will not raise a mismatch. Keep the two in step.
bool JeBroj(const QString& tekst) {
    const QString t = bezRazmaka(tekst);
    return t.isEmpty() || brojIzUnosa(t).has_value();
}

bool JeCeoBroj(const QString& tekst) {
    const QString t = bezRazmaka(tekst);
    if (t.isEmpty()) return true;
    const auto dStandardneFunkcije = brojIzUnosa(t);
    // This tests for a fraction only, not for the int range: 3000000000 passes here, yet
    // TekstUCeoBroj raises an overflow for it.
    return dStandardneFunkcije && *dStandardneFunkcije == std::floor(*dStandardneFunkcije);
}

QString DopuniTekst(const QString& tekst, int duzina, const QString& dopuna, bool sDesna) {
    const QString t = bezRazmaka(tekst);
    const qsizetype koliko = duzina - t.size();
    if (koliko <= 0) return t;
    // The filler is repeated once for each missing character, so the result has the asked length
    // only with a filler of one character: "7" filled to 3 with "0" on the left gives "007". A
    // text already long enough is returned trimmed but never shortened.
    const QString dodatak = dopuna.repeated(koliko);
    if (sDesna) return t + dodatak;
    return dodatak + t;
}

// Positions count from 1 and the text is not trimmed, so leading blanks count. A position outside
// the text gives an empty result.
QString ZnakNaPoziciji(const QVariant& tekst, int pozicija) {
    if (tekst.isNull() || pozicija < 1) return QString();
    const QString t = tekstVrednosti(tekst);
    return pozicija > t.size() ? QString() : t.mid(pozicija - 1, 1);
}

QString CifraSDesna(const QVariant& tekst, int n) {
    if (tekst.isNull() || n < 1) return QString();
    const QString t = tekstVrednosti(tekst);
    // Counted from the right, starting at 1: for "1234", n = 1 gives "4", n = 4 gives "1" and n =
    // 5 gives an empty text.
    return n > t.size() ? QString() : t.mid(t.size() - n, 1);
}

QString CifraSDesnaIliNula(const QVariant& tekst, int n) {
    if (tekst.isNull() || n < 1) return QString();
    const QString t = tekstVrednosti(tekst);
    // An empty text is settled before the length test, which would otherwise answer "0". Past the
    // left end the text acts as if filled with zeros: "57" with n = 3 gives "0".
    if (t.isEmpty()) return QString();
    return n > t.size() ? QStringLiteral("0") : t.mid(t.size() - n, 1);
}

QString SamoCifre(const QString& tekst) {
    QString cifre;
    for (const QChar z : tekst)
        if (jeCifra(z)) cifre += z;
    return cifre;
}

int BrojDecimala(double broj) {
    const QString t = tekstBroja(broj);
    // Since tekstBroja leaves out grouping, the first comma or point found is the decimal
    // separator: 12.25 has it at index 2 of 5 characters, so 5 - 2 - 1 = 2 decimals.
    qsizetype i = t.indexOf(u',');
    if (i < 0) i = t.indexOf(u'.');
    return i < 0 ? 0 : static_cast<int>(t.size() - i - 1);
}

// Items are compared whole, with letter case and blanks counted: "1, 2" contains " 2" but not "2".
bool PostojiUListi(const QString& lista, const QString& vrednost) {
    // An empty list has no items, not one empty item.
    return !lista.isEmpty() && lista.split(u',').contains(vrednost);
}

double Veci(double a, double b) { return a > b ? a : b; }
double Manji(double a, double b) { return a < b ? a : b; }

QDateTime DatumBezVremena(const QVariant& vrednost) {
    if (vrednost.isNull()) return NultiDatum();
    QDateTime dStandardneFunkcije = datumVrednosti(vrednost);
    // With the time at midnight, tekstVrednosti writes the result as a day alone.
    dStandardneFunkcije.setTime(QTime(0, 0));
    return dStandardneFunkcije;
}

bool FormaOtvorena(const QString& ime) {
    const QWidgetList prozori = QApplication::topLevelWidgets();
    return std::any_of(prozori.cbegin(), prozori.cend(),
                       [&](const QWidget* w) { return w->objectName() == ime; });
}

double Val(const QString& tekst) {
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n && (tekst.at(i) == u' ' || tekst.at(i) == u'\t')) ++i;
    QString broj;
    if (i < n && (tekst.at(i) == u'-' || tekst.at(i) == u'+')) broj += tekst.at(i++);
    // Tracks whether a digit was seen, so that a lone sign or point gives 0 instead of failing in
    // the conversion below.
    bool cifra = false;
    bool tacka = false;
    for (; i < n; ++i) {
        const QChar z = tekst.at(i);
        if (jeCifra(z)) {
            // The first point is kept and a second one ends the number: "1.2.3" gives 1.2. A comma
            // ends it as well.
            cifra = true;
        } else if (z == u'.' && !tacka) {
            tacka = true;
        } else {
            break;
        }
        broj += z;
    }
    if (!cifra) return 0.0;
    // The exponent counts only when digits follow it.
    if (i < n && QStringView(u"EeDd").contains(tekst.at(i))) {
        qsizetype j = i + 1;
        // Both E and D are written as "e", the form the conversion accepts, so "1D2" gives 100. In
        // "5e+" no digit follows, the exponent is dropped and the result is 5.
        QString eksponent = QStringLiteral("e");
        if (j < n && (tekst.at(j) == u'-' || tekst.at(j) == u'+')) eksponent += tekst.at(j++);
        const qsizetype pocetak = j;
        while (j < n && jeCifra(tekst.at(j))) eksponent += tekst.at(j++);
        if (j > pocetak) broj += eksponent;
    }
    bool ok = false;
    // The collected text has a point as separator whatever the program's locale, hence the C
    // locale. A number too large for a double, such as "1e999", fails here and raises the
    // overflow. Adding 0.0 turns the negative zero of "-0" into 0.
    const double dStandardneFunkcije = QLocale::c().toDouble(broj, &ok);
    if (!ok) prekoracenje();
    return dStandardneFunkcije + 0.0;
}

}  // namespace zorel::modStandardneFunkcije

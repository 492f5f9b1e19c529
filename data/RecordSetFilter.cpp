/*
 * Turns ADO filter and sort texts into structures that run directly on rows of QVariant. A filter
 * passes from FilterParser's tokens to a tree of nodes held by index in RsFilter, which prolazi
 * then walks for each row, comparing stored values with literals across types. A sort text becomes
 * a list of field places and directions, which sortiraj applies to a list of row numbers without
 * moving any row. Both parsers resolve names to field places through the caller's look-up, so
 * their results hold for rows with that same field order. Malformed text raises Greska while
 * parsing; evaluation itself answers true or false.
 */
#include "data/RecordSetFilter.h"

#include "data/Greska.h"
#include "data/Srpski.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace zorel::detail {

// Throws on every call, so callers carry on without a return: the code after a failed check may
// rely on that check having held.
void losArgumentRs() {
    throw Greska(QStringLiteral("ADODB.Recordset"),
                 QStringLiteral("Arguments are of the wrong type, are out of acceptable range, "
                                "or are in conflict with one another."),
                 3001);
}

// Raised for an unknown name in a sort; an unknown name in a filter gets error 3001 from
// losArgumentRs instead.
void nemaPoljaRs() {
    throw Greska(QStringLiteral("ADODB.Recordset"),
                 QStringLiteral("Item cannot be found in the collection corresponding to the "
                                "requested name or ordinal."),
                 3265);
}

namespace {

using Vrsta = RsFilter::Vrsta;

// Sorts the many QVariant types into the four kinds that the comparisons and the sort switch on.
// Null is tested first because a typed Null still reports its type, such as Int, and would
// otherwise pass for the number 0. Types not listed count as text.
Vrsta vrstaVrednosti(const QVariant& v) {
    if (v.isNull()) return Vrsta::Null;
    switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return Vrsta::Broj;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            return Vrsta::Datum;
        default:
            return Vrsta::Tekst;
    }
}

// Truth values count as -1 and 0, as the callers write them.
double kaoBroj(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
    return v.toDouble();
}

QString kaoTekst(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads as "0.3", so it
            // equals the literal '0.3'.
            return QString::number(v.toDouble(), 'g', 15);
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return v.toString();
    }
}

// The sign of a - b as -1, 0 or 1, found without subtracting, so extreme values can't overflow.
template <class T>
int znak(T a, T b) {
    return (a > b) - (a < b);
}

int porediTekst(const QString& a, const QString& b) {
    return znak(QString::compare(a, b, Qt::CaseInsensitive), 0);
}

// A date as day and time of day on the legacy date scale (day 0 is 30 December 1899); wall
// clock values, so the time zone of a QDateTime does not matter.
struct Trenutak {
    qint64 dan = 0;
    int ms = 0;
};

// A bare date gets midnight and a bare time gets day 0, so all three date types can be compared
// with each other. 1 January 1900 at noon gives day 2 and 43200000 ms.
Trenutak trenutak(const QVariant& v) {
    static const QDate nulti(1899, 12, 30);
    switch (v.typeId()) {
        case QMetaType::QDate:
            return {nulti.daysTo(v.toDate()), 0};
        case QMetaType::QTime:
            return {0, v.toTime().msecsSinceStartOfDay()};
        default: {
            const QDateTime dt = v.toDateTime();
            return {nulti.daysTo(dt.date()), dt.time().msecsSinceStartOfDay()};
        }
    }
}

// The day decides and the time of day breaks ties; both are whole numbers, so two moments compare
// exactly.
int poredi(Trenutak a, Trenutak b) {
    return a.dan != b.dan ? znak(a.dan, b.dan) : znak(a.ms, b.ms);
}

// The day with the time as its fraction: day 2 at noon is 2.5. Needed where a date meets a plain
// number or serves as a sort key.
double serijski(Trenutak t) { return double(t.dan) + t.ms / 86400000.0; }

// d/m/yyyy or d.m.yyyy (day first), or yyyy-mm-dd; an optional time h:mm[:ss].
QVariant citajDatum(const QString& s) {
    static const QRegularExpression danPrvi(QStringLiteral(
        R"(^\s*(\d{1,2})[./](\d{1,2})[./](\d{4})\.?(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    static const QRegularExpression godinaPrva(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?\s*$)"));
    int d = 0, m = 0, g = 0;
    QRegularExpressionMatch r = danPrvi.match(s);
    if (r.hasMatch()) {
        d = r.captured(1).toInt();
        m = r.captured(2).toInt();
        g = r.captured(3).toInt();
    } else {
        r = godinaPrva.match(s);
        // An invalid QVariant means "not a date"; the callers test for it rather than catch an
        // error.
        if (!r.hasMatch()) return {};
        g = r.captured(1).toInt();
        m = r.captured(2).toInt();
        d = r.captured(3).toInt();
    }
    const QDate datum(g, m, d);
    // Groups that took no part in the match read as empty text and so as 0: a date without a time
    // means midnight. A fraction of a second is accepted by the pattern but dropped.
    const QTime vreme(r.captured(4).toInt(), r.captured(5).toInt(), r.captured(6).toInt());
    // The patterns check digits alone; this turns away impossible values such as 31/2/2024 or
    // 25:00.
    if (!datum.isValid() || !vreme.isValid()) return {};
    return QDateTime(datum, vreme);
}

// A text field read as a number: only when the whole text is one.
std::optional<double> tekstKaoBroj(const QString& s) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QChar c = t.front();
    if (!c.isDigit() && c != u'-' && c != u'+' && c != u'.') return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

// Compares a stored value with a filter literal: negative, 0 or positive as the value is below,
// equal to or above it, nullopt when the two can't be compared. The literal's kind picks the
// branch and the value's kind the conversion. The caller has already dealt with Null values.
// `logicko` marks a field whose numbers are truth values.
std::optional<int> porediSaVrednoscu(const QVariant& v, const RsFilter::Vrednost& lit,
                                     bool logicko) {
    const Vrsta k = vrstaVrednosti(v);
    switch (lit.vrsta) {
        case Vrsta::Broj:
            // A truth value against a number: any number but 0 is true ("= 1" finds -1).
            if (logicko && k == Vrsta::Broj)
                return znak(kaoBroj(v) != 0 ? -1.0 : 0.0, lit.broj != 0 ? -1.0 : 0.0);
            // A QVariant that holds a bool gets the same treatment even when its field isn't
            // marked logical; this must come before the plain number test, since Bool also counts
            // as a number and True would then be -1 against a literal 1.
            if (v.typeId() == QMetaType::Bool) return znak(kaoBroj(v), lit.broj != 0 ? -1.0 : 0.0);
            if (k == Vrsta::Broj) return znak(kaoBroj(v), lit.broj);
            if (k == Vrsta::Datum) return znak(serijski(trenutak(v)), lit.broj);
            {
                // A text field is compared as a number when its whole text is one, so "007" equals
                // 7; "12a" is instead compared as text with the literal as it was typed.
                const QString s = v.toString();
                if (const auto d = tekstKaoBroj(s)) return znak(*d, lit.broj);
                return porediTekst(s, lit.tekst);
            }
        case Vrsta::Tekst:
            // A quoted literal that reads as a date is compared by moment with a date field, so
            // '5.3.2024' and '2024-03-05' find the same rows.
            if (k == Vrsta::Datum && lit.datum.isValid())
                return poredi(trenutak(v), trenutak(lit.datum));
            return porediTekst(kaoTekst(v), lit.tekst);
        case Vrsta::Datum:
            if (k == Vrsta::Datum) return poredi(trenutak(v), trenutak(lit.datum));
            if (k == Vrsta::Broj) return znak(kaoBroj(v), serijski(trenutak(lit.datum)));
            {
                // A text that isn't a date has no order against a date literal: nullopt makes the
                // comparison fail under every operator, <> included.
                const QVariant d = citajDatum(v.toString());
                if (!d.isValid()) return std::nullopt;
                return poredi(trenutak(d), trenutak(lit.datum));
            }
        // The parser turns comparisons with NULL into the JeNull and NijeNull operators, so a
        // literal of this kind isn't expected here.
        case Vrsta::Null:
            break;
    }
    return std::nullopt;
}

// LIKE with * and % for any run of characters; the parts between them must appear in order.
bool odgovaraUzorku(const QString& s, const QStringList& delovi) {
    // One part means the pattern had no wildcard, so LIKE is then equality without letter case.
    if (delovi.size() == 1) return QString::compare(s, delovi.front(), Qt::CaseInsensitive) == 0;
    const QString& prvi = delovi.front();
    const QString& zadnji = delovi.back();
    // Keeps the first and last part from sharing characters: 'ab*ba' must not match "aba",
    // although it both starts with "ab" and ends with "ba".
    if (s.size() < prvi.size() + zadnji.size()) return false;
    if (!s.startsWith(prvi, Qt::CaseInsensitive) || !s.endsWith(zadnji, Qt::CaseInsensitive))
        return false;
    // The middle parts are sought between the end of the first part and the start of the last.
    // Taking the leftmost place for each leaves the most room for those that follow, so no
    // backtracking is needed.
    qsizetype od = prvi.size();
    const qsizetype kraj = s.size() - zadnji.size();
    for (qsizetype iRecordSetFilter = 1; iRecordSetFilter + 1 < delovi.size(); ++iRecordSetFilter) {
        const QString& deo = delovi[iRecordSetFilter];
        // Neighbouring wildcards, as in 'A**B', leave an empty part, which matches anywhere.
        if (deo.isEmpty()) continue;
        const qsizetype p = s.indexOf(deo, od, Qt::CaseInsensitive);
        if (p < 0 || p + deo.size() > kraj) return false;
        od = p + deo.size();
    }
    return true;
}

// Words that can't stand as a bare field name in a filter; a field with such a name has to be
// written in brackets, as [Or].
bool jeRezervisana(const QString& s) {
    static const char* const reci[] = {"AND", "OR", "LIKE", "IS", "NOT", "NULL", "TRUE", "FALSE"};
    for (const char* r : reci)
        if (s.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

namespace {
// A sort key read once per row, so that comparing is cheap and touches no row.
struct SortVrednost {
    // The rank is compared before the value, so a column of mixed kinds still has one consistent
    // order: ascending puts Null first, then numbers and dates, then text.
    int rang = 0;  // 0 Null, 1 number or date, 2 text
    double broj = 0;
    std::optional<Srpski::Kljuc> tekst;  // names order as the engines order them
};

// Numbers and dates share rank 1 and one scale, the date as its serial number. Truth values count
// as -1 and 0, so True sorts before False when ascending.
SortVrednost zaSort(const QVariant& v) {
    switch (vrstaVrednosti(v)) {
        case Vrsta::Null:
            return {};
        case Vrsta::Broj:
            return {1, kaoBroj(v), {}};
        case Vrsta::Datum:
            return {1, serijski(trenutak(v)), {}};
        case Vrsta::Tekst:
            return {2, 0, Srpski::Kljuc(v.toString())};
    }
    return {};
}

// The rank decides which member is read: `tekst` is set for rank 2 alone, so it may be
// dereferenced there. Two Nulls are equal.
int poredi(const SortVrednost& a, const SortVrednost& b) {
    if (a.rang != b.rang) return znak(a.rang, b.rang);
    if (a.rang == 1) return znak(a.broj, b.broj);
    if (a.rang == 2) return a.tekst->poredi(*b.tekst);
    return 0;
}
}  // namespace

// Reorders `redovi`, a list of row numbers into `podaci`, by the keys in turn; the rows themselves
// stay where they are. Every row number and every key's field must be in range.
void sortiraj(std::vector<int>& redovi, const std::vector<QVector<QVariant>>& podaci,
              const std::vector<SortKljuc>& kljucevi) {
    const size_t n = redovi.size();
    // One column of prepared values per key, addressed by position in `redovi`, not by row number,
    // because `redovi` may list just some of the rows.
    std::vector<std::vector<SortVrednost>> kolone(kljucevi.size());
    for (size_t k = 0; k < kljucevi.size(); ++k) {
        kolone[k].reserve(n);
        for (const int r : redovi) kolone[k].push_back(zaSort(podaci[r][kljucevi[k].polje]));
    }
    std::vector<int> poredak(n);
    for (size_t iRecordSetFilter = 0; iRecordSetFilter < n; ++iRecordSetFilter)
        poredak[iRecordSetFilter] = int(iRecordSetFilter);
    // The sort is stable, so rows equal in every key keep the order they came in, also under DESC,
    // since the comparison is turned round and not the result.
    std::stable_sort(poredak.begin(), poredak.end(), [&](int a, int b) {
        for (size_t k = 0; k < kljucevi.size(); ++k) {
            const int c = poredi(kolone[k][a], kolone[k][b]);
            if (c != 0) return kljucevi[k].opadajuce ? c > 0 : c < 0;
        }
        return false;
    });
    // Turns sorted positions back into row numbers: with `redovi` 7, 2, 5 and `poredak` 1, 0, 2
    // the result is 2, 7, 5.
    std::vector<int> sortirani(n);
    for (size_t iRecordSetFilter = 0; iRecordSetFilter < n; ++iRecordSetFilter)
        sortirani[iRecordSetFilter] = redovi[poredak[iRecordSetFilter]];
    redovi.swap(sortirani);
}

// Reads "[Puni naziv] DESC, Sifra" into two keys, the first descending. A blank text gives no
// keys, which leaves the order as it is.
std::vector<SortKljuc> parsirajSort(const QString& tekst, const NadjiPolje& nadji) {
    std::vector<SortKljuc> kljucevi;
    if (tekst.trimmed().isEmpty()) return kljucevi;
    // Commas inside [brackets] belong to the name.
    QStringList delovi;
    QString deo;
    bool uZagradi = false;
    for (const QChar c : tekst) {
        if (c == u'[') uZagradi = true;
        if (c == u']') uZagradi = false;
        if (c == u',' && !uZagradi) {
            delovi << deo;
            deo.clear();
        } else {
            deo += c;
        }
    }
    // The last part has no comma after it. An empty part, as in "A,,B" or after a trailing comma,
    // is refused below.
    delovi << deo;
    for (const QString& d : delovi) {
        const QString t = d.trimmed();
        QString ime;
        QString smer;
        if (t.startsWith(u'[')) {
            const qsizetype z = t.indexOf(u']');
            if (z < 0) losArgumentRs();
            ime = t.mid(1, z - 1).trimmed();
            // Whatever follows the bracket is taken as the direction, so any surplus word fails
            // the ASC / DESC test below.
            smer = t.mid(z + 1).trimmed();
        } else {
            const QStringList reci =
                t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            // An unbracketed name is a single word with at most a direction after it; a name with
            // spaces needs brackets.
            if (reci.isEmpty() || reci.size() > 2) losArgumentRs();
            ime = reci.front();
            if (reci.size() == 2) smer = reci.back();
        }
        if (ime.isEmpty()) losArgumentRs();
        bool opadajuce = false;
        if (smer.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0)
            opadajuce = true;
        else if (!smer.isEmpty() && smer.compare(QLatin1String("ASC"), Qt::CaseInsensitive) != 0)
            losArgumentRs();
        const int iRecordSetFilter = nadji(ime);
        if (iRecordSetFilter < 0) nemaPoljaRs();
        kljucevi.push_back({iRecordSetFilter, opadajuce});
    }
    return kljucevi;
}

// Descent over the tokens: OR of ANDs of comparisons or parenthesised expressions; a chain is
// read in a loop, only parentheses nest.
class FilterParser {
  public:
    // Keeps references to all three arguments, so they must outlive the parser; RsFilter::parsiraj
    // uses it as a temporary within one statement.
    FilterParser(const QString& tekst, const NadjiPolje& nadji, RsFilter& f)
        : t_(tekst), nadji_(nadji), f_(f) {}

    // The first token must be read before the descent, since each rule looks at the current token.
    // An empty text fails inside izraz, as a comparison must begin with a field name.
    void parsiraj() {
        sledeci();
        f_.koren_ = izraz();
        // izraz stops at the first token it can't use; anything left over, such as the bracket in
        // "A = 1)", is an error.
        if (tok_.vrsta != Tok::Kraj) losArgumentRs();
    }

  private:
    // Bracketed names have a kind of their own so that they are never taken for keywords.
    enum class Tok { Kraj, Ime, ImeUZagradi, Broj, Tekst, Datum, Otvorena, Zatvorena, Op };
    struct Token {
        Tok vrsta = Tok::Kraj;
        QString tekst;
    };

    // Past the end it gives a null character, which is no digit, letter or sign, so the scanning
    // loops stop there without a length test of their own.
    QChar znakNa(qsizetype iRecordSetFilter) const {
        return iRecordSetFilter < t_.size() ? t_[iRecordSetFilter] : QChar();
    }

    // Reads the next token into tok_ and leaves i_ just behind it. At the end of the text tok_
    // stays Kraj, however often this is called.
    void sledeci() {
        const qsizetype n = t_.size();
        while (i_ < n && t_[i_].isSpace()) ++i_;
        tok_ = {};
        if (i_ >= n) return;
        const QChar c = t_[i_];
        if (c == u'(' || c == u')') {
            tok_.vrsta = c == u'(' ? Tok::Otvorena : Tok::Zatvorena;
            ++i_;
        } else if (c == u'[') {
            const qsizetype z = t_.indexOf(u']', i_ + 1);
            if (z < 0) losArgumentRs();
            tok_ = {Tok::ImeUZagradi, t_.mid(i_ + 1, z - i_ - 1).trimmed()};
            if (tok_.tekst.isEmpty()) losArgumentRs();
            i_ = z + 1;
        } else if (c == u'\'') {
            QString s;
            // A doubled quote stands for one quote inside the text: 'a''b' gives a'b. A single
            // quote ends the literal, and reaching the end of the text first is an error.
            for (++i_;; ++i_) {
                if (i_ >= n) losArgumentRs();
                if (t_[i_] == u'\'') {
                    if (znakNa(i_ + 1) != u'\'') break;
                    ++i_;
                }
                s += t_[i_];
            }
            ++i_;
            tok_ = {Tok::Tekst, s};
        } else if (c == u'#') {
            const qsizetype z = t_.indexOf(u'#', i_ + 1);
            if (z < 0) losArgumentRs();
            tok_ = {Tok::Datum, t_.mid(i_ + 1, z - i_ - 1)};
            i_ = z + 1;
        } else if (pocinjeBroj()) {
            const qsizetype od = i_;
            if (c == u'-' || c == u'+') ++i_;
            while (znakNa(i_).isDigit()) ++i_;
            if (znakNa(i_) == u'.') {
                ++i_;
                while (znakNa(i_).isDigit()) ++i_;
            }
            if (znakNa(i_) == u'e' || znakNa(i_) == u'E') {
                // The exponent is taken only when a digit follows it: "2e5" is one number, while
                // "2e" gives the number 2 and then the name e.
                qsizetype j = i_ + 1;
                if (znakNa(j) == u'-' || znakNa(j) == u'+') ++j;
                if (znakNa(j).isDigit()) {
                    i_ = j;
                    while (znakNa(i_).isDigit()) ++i_;
                }
            }
            tok_ = {Tok::Broj, t_.mid(od, i_ - od)};
        } else if (c == u'<' || c == u'>' || c == u'=') {
            qsizetype duzina = 1;
            const QChar d = znakNa(i_ + 1);
            if (c == u'<' && (d == u'>' || d == u'=')) duzina = 2;
            if (c == u'>' && d == u'=') duzina = 2;
            tok_ = {Tok::Op, t_.mid(i_, duzina)};
            i_ += duzina;
        } else if (c.isLetter() || c == u'_') {
            const qsizetype od = i_;
            while (znakNa(i_).isLetterOrNumber() || znakNa(i_) == u'_') ++i_;
            tok_ = {Tok::Ime, t_.mid(od, i_ - od)};
        } else {
            losArgumentRs();
        }
    }

    // Accepts 5, -5, .5 and -.5, but not a lone sign or point, which then ends as an error in
    // sledeci.
    bool pocinjeBroj() const {
        const QChar c = znakNa(i_);
        if (c.isDigit()) return true;
        qsizetype j = i_;
        if (c == u'-' || c == u'+') ++j;
        if (znakNa(j).isDigit()) return true;
        return znakNa(j) == u'.' && znakNa(j + 1).isDigit();
    }

    // Keywords match without letter case and only as bare names, so neither [And] nor 'and' can
    // join two comparisons.
    bool jeRec(const char* rec) const {
        return tok_.vrsta == Tok::Ime &&
               tok_.tekst.compare(QLatin1String(rec), Qt::CaseInsensitive) == 0;
    }

    // Nodes are named by index because the vector may move them as it grows. Members are added
    // before the node that joins them.
    int dodaj(RsFilter::Cvor c) {
        f_.cvorovi_.push_back(std::move(c));
        return int(f_.cvorovi_.size()) - 1;
    }

    // A chain of operands joined by one word; a single operand stands for itself.
    template <typename Operand>
    int lanac(RsFilter::Cvor::Tip tip, const char* rec, Operand operand) {
        // For "A = 1 OR B = 2 OR C = 3" the comparisons become nodes 0, 1 and 2, and one Ili node
        // 3 lists them. Without the word the operand's own index is returned, so no chain node has
        // a single member.
        const int prvi = operand();
        if (!jeRec(rec)) return prvi;
        RsFilter::Cvor c;
        c.tip = tip;
        c.clanovi.push_back(prvi);
        while (jeRec(rec)) {
            sledeci();
            c.clanovi.push_back(operand());
        }
        return dodaj(std::move(c));
    }

    // The operands of OR are whole AND chains, which makes AND bind tighter: "A = 1 OR B = 2 AND C
    // = 3" means A = 1 or both of the others.
    int izraz() {
        return lanac(RsFilter::Cvor::Tip::Ili, "OR", [this] { return clan(); });
    }

    int clan() {
        return lanac(RsFilter::Cvor::Tip::I, "AND", [this] { return cinilac(); });
    }

    int cinilac() {
        if (tok_.vrsta != Tok::Otvorena) return poredjenje();
        // Each level of parentheses is a level of this descent: a typed filter nested without
        // end is refused before it exhausts the stack.
        if (++dubina_ > kNajvecaDubina)
            throw Greska(
                QStringLiteral("ADODB.Recordset"),
                QStringLiteral("Filter je ugnezden dublje od %1 nivoa.").arg(kNajvecaDubina), 3001);
        sledeci();
        const int e = izraz();
        // Stepping back out means the count follows depth, not the number of parentheses: "(A = 1)
        // OR (B = 2)" never goes past 1.
        --dubina_;
        if (tok_.vrsta != Tok::Zatvorena) losArgumentRs();
        sledeci();
        return e;
    }

    // Reads one "field operator value" and returns its node, with the current token left on
    // whatever follows. The name is resolved here, so evaluation works with field places alone.
    int poredjenje() {
        using Op = RsFilter::Op;
        if (tok_.vrsta == Tok::Ime && jeRezervisana(tok_.tekst)) losArgumentRs();
        if (tok_.vrsta != Tok::Ime && tok_.vrsta != Tok::ImeUZagradi) losArgumentRs();
        RsFilter::Cvor c;
        c.polje = nadji_(tok_.tekst);
        if (c.polje < 0) losArgumentRs();
        sledeci();
        if (jeRec("IS")) {
            sledeci();
            const bool ne = jeRec("NOT");
            if (ne) sledeci();
            if (!jeRec("NULL")) losArgumentRs();
            sledeci();
            c.op = ne ? Op::NijeNull : Op::JeNull;
            return dodaj(std::move(c));
        }
        if (jeRec("LIKE")) {
            sledeci();
            // The pattern is copied first, because vrednost() moves on to the next token and may
            // empty a literal made of control characters.
            const QString uzorak = tok_.tekst;
            if (tok_.vrsta != Tok::Tekst && tok_.vrsta != Tok::Broj) losArgumentRs();
            c.op = Op::Like;
            c.vrednost = vrednost();
            // Cut at every * and %: a pattern without wildcards stays one part.
            QString deo;
            for (const QChar z : uzorak) {
                if (z == u'*' || z == u'%') {
                    c.vrednost.delovi << deo;
                    deo.clear();
                } else {
                    deo += z;
                }
            }
            // The part after the last wildcard is added even when empty: 'A*' gives "A" and "",
            // which lets odgovaraUzorku accept any ending.
            c.vrednost.delovi << deo;
            return dodaj(std::move(c));
        }
        if (tok_.vrsta != Tok::Op) losArgumentRs();
        const QString op = tok_.tekst;
        // The tokenizer produces six operators, so what is left at the end of this chain is ">=".
        c.op = op == u"="    ? Op::Jednako
               : op == u"<>" ? Op::Razlicito
               : op == u"<"  ? Op::Manje
               : op == u">"  ? Op::Vece
               : op == u"<=" ? Op::ManjeJednako
                             : Op::VeceJednako;
        sledeci();
        c.vrednost = vrednost();
        // "= NULL" and "<> NULL" become the tests IS NULL and IS NOT NULL; an order against NULL,
        // as in "< NULL", is refused.
        if (c.vrednost.vrsta == RsFilter::Vrsta::Null) {
            if (c.op == Op::Jednako)
                c.op = Op::JeNull;
            else if (c.op == Op::Razlicito)
                c.op = Op::NijeNull;
            else
                losArgumentRs();
        }
        return dodaj(std::move(c));
    }

    // Reads the current token as a literal and steps past it. Several members may be filled,
    // because the type of the field it will meet isn't known here.
    RsFilter::Vrednost vrednost() {
        RsFilter::Vrednost v;
        switch (tok_.vrsta) {
            case Tok::Broj: {
                bool ok = false;
                v.vrsta = RsFilter::Vrsta::Broj;
                v.broj = tok_.tekst.toDouble(&ok);
                if (!ok) losArgumentRs();
                v.tekst = tok_.tekst;
                break;
            }
            case Tok::Tekst: {
                v.vrsta = RsFilter::Vrsta::Tekst;
                v.tekst = tok_.tekst;
                // A literal of control characters only ("> '\r'", the lists' condition for
                // "no filter") counts as the empty text, so every non-empty text passes it.
                if (std::all_of(v.tekst.cbegin(), v.tekst.cend(),
                                [](QChar z) { return z.unicode() < 0x20; }))
                    v.tekst.clear();
                // An invalid date is no error here: the text is then just a text. Between # signs,
                // below, it is one.
                v.datum = citajDatum(tok_.tekst);
                break;
            }
            case Tok::Datum:
                v.vrsta = RsFilter::Vrsta::Datum;
                v.datum = citajDatum(tok_.tekst);
                if (!v.datum.isValid()) losArgumentRs();
                break;
            case Tok::Ime:
                // NULL leaves the value as constructed, and poredjenje recognises it by its kind.
                if (jeRec("NULL")) break;
                if (jeRec("TRUE") || jeRec("FALSE")) {
                    v.vrsta = RsFilter::Vrsta::Broj;
                    v.broj = jeRec("TRUE") ? -1 : 0;
                    // The word is kept beside the number so that a text field holding "true" also
                    // matches TRUE.
                    v.tekst = jeRec("TRUE") ? QStringLiteral("True") : QStringLiteral("False");
                    break;
                }
                losArgumentRs();
            default:
                losArgumentRs();
        }
        sledeci();
        return v;
    }

    const QString& t_;
    const NadjiPolje& nadji_;
    RsFilter& f_;
    qsizetype i_ = 0;
    Token tok_;
    // 256 nested levels are accepted and the 257th is refused. This also bounds the recursion of
    // prolazi over the finished tree.
    static constexpr int kNajvecaDubina = 256;
    int dubina_ = 0;
};

// Parses first and then marks the comparisons on logical fields, asking `jeLogicko` by field
// place. With an empty function no comparison gets marked by this step.
RsFilter RsFilter::parsiraj(const QString& tekst, const NadjiPolje& nadji,
                            const std::function<bool(int)>& jeLogicko) {
    RsFilter f;
    FilterParser(tekst, nadji, f).parsiraj();
    if (jeLogicko)
        for (Cvor& c : f.cvorovi_)
            if (c.tip == Cvor::Tip::Poredjenje && c.polje >= 0) c.logicko = jeLogicko(c.polje);
    return f;
}

// Parentheses add no node, so "(A = 1)" counts as one comparison; any AND or OR puts a chain node
// at the root.
bool RsFilter::jednoPoredjenje() const {
    return koren_ >= 0 && cvorovi_[koren_].tip == Cvor::Tip::Poredjenje;
}

// A filter without a root lets every row through.
bool RsFilter::prolazi(const QVector<QVariant>& red) const {
    return koren_ < 0 || prolazi(koren_, red);
}

bool RsFilter::prolazi(int iRecordSetFilter, const QVector<QVariant>& red) const {
    const Cvor& c = cvorovi_[iRecordSetFilter];
    switch (c.tip) {
        case Cvor::Tip::I:
            return std::all_of(c.clanovi.begin(), c.clanovi.end(),
                               [&](int k) { return prolazi(k, red); });
        case Cvor::Tip::Ili:
            return std::any_of(c.clanovi.begin(), c.clanovi.end(),
                               [&](int k) { return prolazi(k, red); });
        case Cvor::Tip::Poredjenje:
            break;
    }
    // The row must have the fields the filter was parsed against, because the place isn't checked
    // here.
    const QVariant& v = red[c.polje];
    const bool jeNull = v.isNull();
    if (c.op == Op::JeNull) return jeNull;
    if (c.op == Op::NijeNull) return !jeNull;
    // Null satisfies no comparison, not even <>: "A <> 1" leaves out rows where A is Null, and
    // they have to be asked for with IS NULL. The two tests above must therefore come first.
    if (jeNull) return false;
    if (c.op == Op::Like) return odgovaraUzorku(kaoTekst(v), c.vrednost.delovi);
    const std::optional<int> r = porediSaVrednoscu(v, c.vrednost, c.logicko);
    // Values that can't be compared fail under every operator, in the same way as Null.
    if (!r) return false;
    switch (c.op) {
        case Op::Jednako:
            return *r == 0;
        case Op::Razlicito:
            return *r != 0;
        case Op::Manje:
            return *r < 0;
        case Op::Vece:
            return *r > 0;
        case Op::ManjeJednako:
            return *r <= 0;
        case Op::VeceJednako:
            return *r >= 0;
        // JeNull, NijeNull and Like have already returned above.
        default:
            return false;
    }
}

}  // namespace zorel::detail

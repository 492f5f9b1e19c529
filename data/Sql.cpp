#include "data/Sql.h"
#include "data/GeneracijaKataloga.h"
#include "data/SqlDatumi.h"
#include "data/SqlObrada.h"

#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Imena.h"
#include "data/OdlozeniUpis.h"
#include "data/PgRezultat.h"
#include "data/RecordSet.h"
#include "data/SqliteVeza.h"
#include "data/TehnickaGreska.h"
#include "data/Transakcija.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <optional>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace zorel::Sql {
namespace {

using datumi::citajDatumSql;
using datumi::Ponoci;
using datumi::PoslednjiDatum;
using datumi::PoslednjiDatumBajtova;

TehnickaGreska greskaBaze(const QSqlError& e) {
    return TehnickaGreska(QStringLiteral("Baza"), QString(),
                          e.databaseText().isEmpty() ? e.text() : e.databaseText(),
                          e.nativeErrorCode().toInt(), OdbijanjePravilom(e.nativeErrorCode()));
}

// How a fetched value is normalised for its column.
enum class Pretvori { Nista, UInt, UDouble, UDatum, UTekst };

struct Kolona {
    PoljeDefinicija def;
    Pretvori pretvori = Pretvori::Nista;
    QByteArray izvorno;  // the name as SQLite gave it, when read through the library
};

int velicinaIzTipa(const QString& tip) {
    const int a = tip.indexOf(QLatin1Char('('));
    if (a < 0) return 0;
    return QStringView(tip).mid(a + 1, tip.indexOf(QLatin1Char(')'), a) - a - 1).toInt();
}

// The kinds of column a result can have, with their ADO type, size and value conversion.
enum class VrstaSql { Ceo, Veliki, Realan, Datum, Tekst, Binarni, Logicki, Nepoznata };

Kolona kolona(const QString& ime, VrstaSql v, int velicinaTeksta = 0) {
    struct Opis {
        int tip, velicina;
        Pretvori pretvori;
    };
    static const Opis opisi[] = {
        {AdoTip::adInteger, 4, Pretvori::UInt},    {AdoTip::adBigInt, 8, Pretvori::Nista},
        {AdoTip::adDouble, 8, Pretvori::UDouble},  {AdoTip::adDBTimeStamp, 8, Pretvori::UDatum},
        {AdoTip::adVarWChar, 0, Pretvori::UTekst}, {AdoTip::adLongVarBinary, 0, Pretvori::Nista},
        {AdoTip::adBoolean, 1, Pretvori::Nista},   {AdoTip::adEmpty, 0, Pretvori::Nista},
    };
    const Opis& o = opisi[int(v)];
    Kolona k;
    k.def = {ime, o.tip, v == VrstaSql::Tekst ? velicinaTeksta : o.velicina};
    k.pretvori = o.pretvori;
    return k;
}

// SQLite: the declared type of a result column says what the value means; an expression has
// none and is typed from its values.
Kolona kolonaSqlite(const char* decl, const QString& ime) {
    if (!decl) return kolona(ime, VrstaSql::Nepoznata);
    const QString t = QString::fromLatin1(decl).toUpper();
    const auto ima = [&](const char* rec) { return t.contains(QLatin1String(rec)); };
    if (ima("BIGINT")) return kolona(ime, VrstaSql::Veliki);
    if (ima("INT") || ima("BOOL")) return kolona(ime, VrstaSql::Ceo);  // truth values are -1 / 0
    if (ima("CHAR") || ima("TEXT") || ima("CLOB"))
        return kolona(ime, VrstaSql::Tekst, velicinaIzTipa(t));
    if (ima("DATE") || ima("TIME")) return kolona(ime, VrstaSql::Datum);
    if (ima("BLOB")) return kolona(ime, VrstaSql::Binarni);
    return kolona(ime, VrstaSql::Realan);  // REAL, DOUBLE, FLOAT, NUMERIC, DECIMAL
}

// A column typed by the driver: its value type and, for a text, its length.
Kolona kolonaIzTipa(int metaTip, int duzina, const QString& ime) {
    switch (metaTip) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UInt:
            return kolona(ime, VrstaSql::Ceo);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return kolona(ime, VrstaSql::Veliki);
        case QMetaType::Double:
            return kolona(ime, VrstaSql::Realan);
        case QMetaType::Bool:
            return kolona(ime, VrstaSql::Logicki);
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
            return kolona(ime, VrstaSql::Datum);
        case QMetaType::QByteArray:
            return kolona(ime, VrstaSql::Binarni);
        default:
            return kolona(ime, VrstaSql::Tekst, duzina > 0 ? duzina : 0);
    }
}

Kolona kolonaIzPolja(const QSqlField& f, const QString& ime) {
    return kolonaIzTipa(f.metaType().id(), f.length(), ime);
}

inline QVariant normalizuj(QVariant v, Pretvori p, PoslednjiDatum& kes) {
    const int tip = v.metaType().id();
    switch (p) {
        case Pretvori::Nista:
            return v;
        // A value that is no number (a text in a numeric column of a file from elsewhere) stays
        // as it is, so that a check of it sees it rather than a 0.
        case Pretvori::UInt: {
            if (tip == QMetaType::Int) return v;
            if (tip == QMetaType::LongLong) return QVariant(int(v.toLongLong()));
            bool ok = false;
            const int i = v.toInt(&ok);
            return ok ? QVariant(i) : v;
        }
        case Pretvori::UDouble: {
            if (tip == QMetaType::Double) return v;
            bool ok = false;
            const double d = v.toDouble(&ok);
            return ok ? QVariant(d) : v;
        }
        case Pretvori::UDatum:
            switch (tip) {
                case QMetaType::QDateTime:
                    return v;
                case QMetaType::QDate:
                    return QDateTime(v.toDate(), QTime(0, 0));
                case QMetaType::QString:
                    return kes.datumZa(v.toString());
                default:
                    return v.toDateTime();
            }
        case Pretvori::UTekst:
            return tip == QMetaType::QString ? v : QVariant(v.toString());
    }
    return v;
}

sqlite3_stmt* sqliteIskaz(QSqlQuery& q) {
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
        return *static_cast<sqlite3_stmt* const*>(h.constData());
    return nullptr;
}

// A column typed from its values (SQLite expressions): the first non-Null value decides.
void odrediTip(Kolona& k, const QVariant& v) {
    const int t = v.metaType().id();
    const VrstaSql vrsta = (t == QMetaType::LongLong || t == QMetaType::Int) ? VrstaSql::Veliki
                           : t == QMetaType::Double                          ? VrstaSql::Realan
                           : t == QMetaType::QByteArray                      ? VrstaSql::Binarni
                                                                             : VrstaSql::Tekst;
    const Kolona tip = kolona(k.def.ime, vrsta);
    k.def = tip.def;  // the values stay as they came
}

// A text as SQLite writes a date: "yyyy-MM-dd", with " HH:mm:ss" (or "T") and ".zzz".
bool oblikDatuma(const QString& s) {
    const qsizetype n = s.size();
    if (n != 10 && n != 19 && n != 23) return false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        const bool cifra = c >= u'0' && c <= u'9';
        switch (i) {
            case 4:
            case 7:
                if (c != u'-') return false;
                break;
            case 10:
                if (c != u' ' && c != u'T') return false;
                break;
            case 13:
            case 16:
                if (c != u':') return false;
                break;
            case 19:
                if (c != u'.') return false;
                break;
            default:
                if (!cifra) return false;
        }
    }
    return true;
}

// The statement casts the column to a text ("CAST(d AS VARCHAR(30)) AS Ime"): a text it stays.
bool izricitTekst(const QString& sql, const QString& ime) {
    static const QRegularExpression kastUTekst(
        QStringLiteral("^CAST\\s*\\(.*\\sAS\\s+(N?VARCHAR|N?CHAR|TEXT|CHARACTER)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (kastUTekst.match(ime).hasMatch()) return true;
    if (!sql.contains(QLatin1String("CAST"), Qt::CaseInsensitive)) return false;
    const QRegularExpression alias(
        QStringLiteral("CAST\\s*\\(.*?\\sAS\\s+(N?VARCHAR|N?CHAR|TEXT|CHARACTER)\\b(\\s*\\(\\s*\\d+"
                       "\\s*\\))?\\s*\\)\\s*"
                       "(AS\\s+)?[\"\\[]?") +
            QRegularExpression::escape(ime) + QStringLiteral("\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return alias.match(sql).hasMatch();
}

// A column typed from its values as text whose every value is a date (an expression over date
// columns: MIN, CASE, COALESCE, a union) is a date column, as its source columns are; not one
// the statement casts to a text.
void tipizujDatume(Kolona& k, std::vector<QVector<QVariant>>& redovi, int i, const QString& sql) {
    if (k.def.tip != AdoTip::adVarWChar) return;
    bool ima = false;
    for (const auto& r : redovi) {
        const QVariant& v = r[i];
        if (v.isNull()) continue;
        if (v.metaType().id() != QMetaType::QString || !oblikDatuma(v.toString())) return;
        ima = true;
    }
    if (!ima || izricitTekst(sql, k.def.ime)) return;
    PoslednjiDatum kes;
    for (auto& r : redovi)
        if (!r[i].isNull()) r[i] = kes.datumZa(r[i].toString());
    k.def = kolona(k.def.ime, VrstaSql::Datum).def;
}

}  // namespace

namespace {

// Forward-only: PostgreSQL's rows are read as the server sends them.
void pokreni(QSqlQuery& q, const QString& sql, const Vezivanja& v) {
    OdlozeniUpis::upisi(q.driver());
    if (Cevovod::ceka(q.driver())) Cevovod::posalji(q.driver());
    const bool pg = q.driver() && q.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    q.setForwardOnly(true);
    if (pg) q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (v.isEmpty()) {
        // Without bindings the text runs as it is (PostgreSQL cannot prepare DDL).
        if (!q.exec(sql)) throw greskaBaze(q.lastError());
        return;
    }
    if (!q.prepare(sql)) throw greskaBaze(q.lastError());
    const auto motor = pg ? Dijalekt::Motor::PostgreSQL : Dijalekt::Motor::SQLite;
    for (const Vez& b : v)
        q.bindValue(b.ime.startsWith(QLatin1Char(':')) ? b.ime : QLatin1Char(':') + b.ime,
                    Dijalekt::zaVezivanje(motor, b.vrednost));
    if (!q.exec()) throw greskaBaze(q.lastError());
}

}  // namespace

void izvrsiUpit(QSqlQuery& q, const QString& sql, const Vezivanja& v) { pokreni(q, sql, v); }

namespace {

// Statements with bindings are prepared once per connection and kept, so that a statement run
// again (every line of a posting) is neither parsed again nor, on PostgreSQL, prepared and
// deallocated again. The key is the text with the names it binds: a call binds every name of its
// key, so no placeholder keeps a value of an earlier run. They are dropped with the catalogue
// (after DDL and when modBaza closes a connection) and when the connection's driver is no longer
// the one they were prepared on.

// One kept statement: the names it binds, in the order a call gives them, and on SQLite the
// placeholder each name binds (worked out on its first run; empty when the library cannot run
// it, so the driver does).
// The columns a statement reads, once typed, and (when every column has its type) the fields
// its sets share.
struct OpisKolona {
    bool postoji = false;
    std::vector<Kolona> kolone;
    bool netipizovanih = false;
    std::shared_ptr<const detail::PoljaSkupa> polja;
};

struct Iskaz {
    std::shared_ptr<QSqlQuery> q;
    QStringList imena;
    std::vector<int> mesta;
    bool mestaOdredjena = false;
    OpisKolona opis;  // of the columns SQLite reads through the library
    // PostgreSQL: the driver's name of the statement on the server, looked up when it is first
    // sent with others (empty when it was not found: it then runs after them, through the
    // driver).
    QString tekst;
    QByteArray imeNaServeru;
    bool imeTrazeno = false;
};
struct Iskazi {
    QPointer<QSqlDriver> drajver;
    QHash<QString, std::vector<std::shared_ptr<Iskaz>>> poTekstu;
    int broj = 0;
    // PostgreSQL: statements run on the connection, and the run at which its plans go.
    qint64 runs = 0;
    qint64 nanovo = 16;
};
constexpr int kNajviseIskaza = 200;

QHash<QString, Iskazi>& iskaziSql() {
    static QHash<QString, Iskazi> k;
    return k;
}

// The connection whose reads are being announced (unapred), if any.
thread_local const QSqlDriver* tNajava = nullptr;

// The connection's kept statements, none when its driver is not the one they were made on.
Iskazi& iskaziVeze(const QSqlDatabase& db) {
    Iskazi& k = iskaziSql()[db.connectionName()];
    if (k.drajver != db.driver()) {
        k = Iskazi();
        k.drajver = db.driver();
    }
    return k;
}

void prebroj(const QSqlDatabase& db, Iskazi& k) {
    if (++k.runs < k.nanovo) return;
    k.nanovo *= 2;
    QSqlQuery q(db);
    q.exec(QStringLiteral("DISCARD PLANS"));  // in a failed transaction: at the next doubling
}

bool istaImena(const QStringList& imena, const Vezivanja& v) {
    if (imena.size() != v.size()) return false;
    for (int i = 0; i < v.size(); ++i)
        if (imena[i] != v[i].ime) return false;
    return true;
}

// The kept statement for the text and names on db, prepared on first use; Greska when it does
// not prepare.
std::shared_ptr<Iskaz> pripremljen(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    QSqlDriver* d = db.driver();
    // Rows held back are written before anything else runs (they may be read or referenced).
    OdlozeniUpis::upisi(d);
    Iskazi& k = iskaziVeze(db);
    const bool pg = d && d->dbmsType() == QSqlDriver::PostgreSQL;
    if (pg) prebroj(db, k);
    std::vector<std::shared_ptr<Iskaz>>& uz = k.poTekstu[sql];
    for (auto it = uz.begin(); it != uz.end(); ++it) {
        if (!istaImena((*it)->imena, v)) continue;
        // SQLite finalizes the statements of a connection that closes.
        if (pg || sqliteIskaz(*(*it)->q)) return *it;
        uz.erase(it);
        --k.broj;
        break;
    }
    auto q = std::make_shared<QSqlQuery>(db);
    // PostgreSQL: set per run (Pripremljen).
    q->setForwardOnly(!pg);
    if (pg) q->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q->prepare(sql)) throw greskaBaze(q->lastError());
    if (k.broj >= kNajviseIskaza) {
        k.poTekstu.clear();
        k.broj = 0;
    }
    auto iskaz = std::make_shared<Iskaz>();
    iskaz->q = std::move(q);
    if (pg) iskaz->tekst = sql;
    for (const Vez& b : v) iskaz->imena << b.ime;
    k.poTekstu[sql].push_back(iskaz);
    ++k.broj;
    return iskaz;
}

// SQLite runs a kept statement through the library itself: on every run Qt's driver
// describes each result column anew (its name, table and declared type, as a field), which
// costs more than a keyed read of one row. Values are bound and read as the driver binds and
// reads them, and a failure carries the same text and code. The statement stays Qt's: the
// driver finalizes it when the connection closes.
class SqliteKorak {
  public:
    // The placeholder of each name, in order; empty when a name is not the statement's or a
    // placeholder would stay unbound: the driver then runs it and reports that as it always has.
    static std::vector<int> mesta(sqlite3_stmt* st, const QStringList& imena) {
        std::vector<int> r;
        std::vector<bool> vezan(size_t(sqlite3_bind_parameter_count(st)) + 1, false);
        int vezanih = 0;
        for (const QString& ime : imena) {
            const QByteArray u =
                (ime.startsWith(QLatin1Char(':')) ? ime : QLatin1Char(':') + ime).toUtf8();
            const int i = sqlite3_bind_parameter_index(st, u.constData());
            if (i <= 0) return {};
            if (!vezan[size_t(i)]) ++vezanih;
            vezan[size_t(i)] = true;
            r.push_back(i);
        }
        if (vezanih != int(vezan.size()) - 1 || r.empty()) return {};
        return r;
    }

    static bool vezi(sqlite3_stmt* st, const std::vector<int>& mesta, const Vezivanja& v) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        for (int k = 0; k < v.size(); ++k) {
            const QVariant& x = v[k].vrednost;
            // Numbers and texts go as they are; the rest as the dialect binds them.
            const int tip = x.metaType().id();
            const bool kaoJeste = tip == QMetaType::Double || tip == QMetaType::Int ||
                                  tip == QMetaType::LongLong || tip == QMetaType::QString;
            const int i = mesta[size_t(k)];
            if ((kaoJeste ? veziJednu(st, i, x)
                          : veziJednu(st, i, Dijalekt::zaVezivanje(Dijalekt::Motor::SQLite, x))) !=
                SQLITE_OK)
                return false;
        }
        return true;
    }

    static QVariant vrednost(sqlite3_stmt* st, int i) {
        switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                return QVariant(qlonglong(sqlite3_column_int64(st, i)));
            case SQLITE_FLOAT:
                return QVariant(sqlite3_column_double(st, i));
            case SQLITE_NULL:
                return QVariant();
            case SQLITE_BLOB: {
                const char* b = static_cast<const char*>(sqlite3_column_blob(st, i));
                return QVariant(QByteArray(b, sqlite3_column_bytes(st, i)));
            }
            default: {
                const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                return QVariant(QString::fromUtf8(s, sqlite3_column_bytes(st, i)));
            }
        }
    }

    // The column's name as the driver gives it.
    static QString ime(sqlite3_stmt* st, int i) {
        QString r = QString::fromUtf8(sqlite3_column_name(st, i));
        if (r.contains(QLatin1Char('"'))) r.remove(QLatin1Char('"'));
        return r;
    }

    // Null as the drivers take it: a null text or bytes, an invalid date or time.
    static bool jeNull(const QVariant& v) {
        if (!v.isValid() || v.isNull()) return true;
        switch (v.metaType().id()) {
            case QMetaType::QString:
                return static_cast<const QString*>(v.constData())->isNull();
            case QMetaType::QByteArray:
                return static_cast<const QByteArray*>(v.constData())->isNull();
            case QMetaType::QDateTime:
                return !v.toDateTime().isValid();
            case QMetaType::QDate:
                return !v.toDate().isValid();
            case QMetaType::QTime:
                return !v.toTime().isValid();
            default:
                return false;
        }
    }

  private:
    static int veziTekst(sqlite3_stmt* st, int i, const QString& s) {
        const QByteArray u = s.toUtf8();
        return sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    static int veziJednu(sqlite3_stmt* st, int i, const QVariant& v) {
        if (jeNull(v)) return sqlite3_bind_null(st, i);
        switch (v.metaType().id()) {
            case QMetaType::QByteArray: {
                const QByteArray* b = static_cast<const QByteArray*>(v.constData());
                return sqlite3_bind_blob(st, i, b->constData(), int(b->size()), SQLITE_TRANSIENT);
            }
            case QMetaType::Int:
            case QMetaType::Bool:
                return sqlite3_bind_int(st, i, v.toInt());
            case QMetaType::Double:
                return sqlite3_bind_double(st, i, v.toDouble());
            case QMetaType::UInt:
            case QMetaType::LongLong:
                return sqlite3_bind_int64(st, i, v.toLongLong());
            case QMetaType::QDateTime:
                return veziTekst(st, i, v.toDateTime().toString(Qt::ISODateWithMs));
            case QMetaType::QTime:
                return veziTekst(st, i, v.toTime().toString(u"hh:mm:ss.zzz"));
            case QMetaType::QString:
                return veziTekst(st, i, *static_cast<const QString*>(v.constData()));
            default:
                return veziTekst(st, i, v.toString());
        }
    }
};

// The rows of a statement stepped through the library; a failure carries SQLite's own text and
// code, as the driver reports it.
class SqliteKoraci {
  public:
    // The first step (a statement that is not a read does all its work here).
    void pokreni(sqlite3_stmt* st) {
        st_ = st;
        korak_ = sqlite3_step(st_);
        if (korak_ != SQLITE_ROW && korak_ != SQLITE_DONE) {
            const QString tekst = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st_)));
            sqlite3_reset(st_);
            throw TehnickaGreska(QStringLiteral("Baza"), QString(), tekst, korak_,
                                 (korak_ & 0xff) == SQLITE_CONSTRAINT);
        }
        promenjeno_ = sqlite3_changes(sqlite3_db_handle(st_));
    }
    int promenjeno() const { return promenjeno_; }
    bool sledeci() {
        if (prvi_) {
            prvi_ = false;
            return korak_ == SQLITE_ROW;
        }
        if (korak_ != SQLITE_ROW) return false;
        korak_ = sqlite3_step(st_);
        if (korak_ == SQLITE_ROW) return true;
        if (korak_ != SQLITE_DONE) {
            const QString tekst = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st_)));
            throw TehnickaGreska(QStringLiteral("Baza"), QString(), tekst, korak_,
                                 (korak_ & 0xff) == SQLITE_CONSTRAINT);
        }
        return false;
    }

  private:
    sqlite3_stmt* st_ = nullptr;
    int korak_ = SQLITE_DONE;
    int promenjeno_ = 0;
    bool prvi_ = true;
};

// ---- PostgreSQL: a kept statement sent with the statements waiting before it (Cevovod)

void vezi(QSqlQuery& q, Dijalekt::Motor m, const Vezivanja& v) {
    for (const Vez& b : v)
        q.bindValue(b.ime.startsWith(QLatin1Char(':')) ? b.ime : QLatin1Char(':') + b.ime,
                    Dijalekt::zaVezivanje(m, b.vrednost));
}

// The text the driver prepares on the server for a statement with named placeholders: each name
// (":" and letters, digits or "_", not after another ":") and each "?" outside quotes becomes $1,
// $2 and so on, in order, as the driver writes them.
QString naServeru(const QString& upit) {
    const auto slovo = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'_';
    };
    QString r;
    r.reserve(upit.size() + upit.size() / 4);
    QChar navodnik;
    int broj = 0;
    for (qsizetype i = 0; i < upit.size(); ++i) {
        const QChar c = upit[i];
        if (!navodnik.isNull()) {
            if (c == navodnik) navodnik = QChar();
            r += c;
        } else if (c == u':' && (i == 0 || upit[i - 1] != u':') && i + 1 < upit.size() &&
                   slovo(upit[i + 1])) {
            qsizetype j = i + 2;
            while (j < upit.size() && slovo(upit[j])) ++j;
            r += QLatin1Char('$') + QString::number(++broj);
            i = j - 1;
        } else if (c == u'?') {
            r += QLatin1Char('$') + QString::number(++broj);
        } else {
            if (c == u'\'' || c == u'"' || c == u'`') navodnik = c;
            r += c;
        }
    }
    return r;
}

// The driver's name of a kept statement on the server, found once by the text it prepared;
// empty when it is not found (the statement then runs through the driver).
const QByteArray& imeNaServeru(Iskaz& i, PGconn* c) {
    if (i.imeTrazeno) return i.imeNaServeru;
    const QByteArray tekst = naServeru(i.tekst).toUtf8();
    const char* vrednosti[] = {tekst.constData()};
    PGresult* r = PQexecParams(
        c,
        "SELECT name FROM pg_prepared_statements WHERE statement = 'PREPARE ' || name || "
        "' AS ' || $1 ORDER BY prepare_time DESC LIMIT 1",
        1, nullptr, vrednosti, nullptr, nullptr, 0);
    // A failed transaction answers nothing: asked again at the next run.
    if (PQresultStatus(r) == PGRES_TUPLES_OK) {
        i.imeTrazeno = true;
        if (PQntuples(r) == 1) i.imeNaServeru = QByteArray(PQgetvalue(r, 0, 0));
    }
    PQclear(r);
    return i.imeNaServeru;
}

// A bound value as the text the server reads for its parameter (nullopt: Null): nothing is
// quoted, and the server parses no statement around it.
std::optional<QByteArray> tekstParametra(const QVariant& v) {
    if (SqliteKorak::jeNull(v)) return std::nullopt;
    char b[32];
    const auto broj = [&](auto x) {
        const auto r = std::to_chars(b, b + sizeof b, x);
        return QByteArray(b, qsizetype(r.ptr - b));
    };
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::SChar:
            return broj(v.toLongLong());
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UChar:
            return broj(v.toULongLong());
        case QMetaType::Double:
        case QMetaType::Float: {
            const double x = v.toDouble();
            if (std::isnan(x)) return QByteArrayLiteral("NaN");
            if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
            return broj(x);  // the shortest text that reads back as the same number
        }
        case QMetaType::Bool:
            return v.toBool() ? "true" : "false";
        case QMetaType::QByteArray:
            return QByteArrayLiteral("\\x") + v.toByteArray().toHex();
        case QMetaType::QDate:
            return v.toDate().toString(Qt::ISODate).toUtf8();
        case QMetaType::QTime:
            return v.toTime().toString(Qt::ISODateWithMs).toUtf8();
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
        default:
            return v.toString().toUtf8();
    }
}

// A kept statement's run by its name on the server, with the values bound to q.
Cevovod::Izvrsenje izvrsenje(const QByteArray& ime, const QSqlQuery& q) {
    Cevovod::Izvrsenje r;
    r.ime = ime;
    const QVariantList vrednosti = q.boundValues();
    r.vrednosti.reserve(size_t(vrednosti.size()));
    for (const QVariant& v : vrednosti) r.vrednosti.push_back(tekstParametra(v));
    return r;
}

// A kept statement's run by its name on the server with the values v, bound to its query; none
// when the name is not found there.
std::optional<Cevovod::Izvrsenje> poImenu(Iskaz& i, PGconn* c, const Vezivanja& v) {
    const QByteArray& ime = imeNaServeru(i, c);
    if (ime.isEmpty()) return std::nullopt;
    vezi(*i.q, Dijalekt::Motor::PostgreSQL, v);
    return izvrsenje(ime, *i.q);
}

// A value of a result read here, as the driver gives it (PgRezultat, and the driver's way for
// what that leaves: numbers that are not numbers, infinities, types read as text).
QVariant vrednostPg(const pg_result* r, int red, int i) {
    QVariant v;
    if (PgRezultat::vrednost(r, red, i, &v)) return v;
    const int tip = PgRezultat::tip(r, i);
    if (PQgetisnull(r, red, i)) return QVariant(QMetaType(tip));
    const char* s = PQgetvalue(r, red, i);
    switch (tip) {
        case QMetaType::Double:
            if (qstricmp(s, "NaN") == 0) return qQNaN();
            if (qstricmp(s, "Infinity") == 0) return qInf();
            if (qstricmp(s, "-Infinity") == 0) return -qInf();
            return QVariant();
        case QMetaType::QDate:
            return QDate::fromString(QString::fromLatin1(s), Qt::ISODate);
        case QMetaType::QTime:
            return QTime::fromString(QString::fromLatin1(s), Qt::ISODate);
        case QMetaType::QDateTime:
            return QDateTime::fromString(QString::fromLatin1(s), Qt::ISODate);
        default:
            return QString::fromUtf8(s);
    }
}

// Runs a kept statement; it is reset when the call is done with it, so that it holds no read
// of SQLite open and no result of PostgreSQL. `citanje`: its rows are read into a set, on
// PostgreSQL one at a time as the server sends them (see IzvorPg); otherwise the driver takes
// PostgreSQL's whole result before the call goes on.
class Pripremljen {
  public:
    Pripremljen(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
                bool citanje = false)
        : iskaz_(pripremljen(db, sql, v)),
          q_(iskaz_->q),
          motor_(q_->driver() && q_->driver()->dbmsType() == QSqlDriver::PostgreSQL
                     ? Dijalekt::Motor::PostgreSQL
                     : Dijalekt::Motor::SQLite),
          citanje_(citanje) {
        if (motor_ == Dijalekt::Motor::SQLite) st_ = sqliteIskaz(*q_);
        if (motor_ == Dijalekt::Motor::PostgreSQL) q_->setForwardOnly(citanje);
        if (st_ && !iskaz_->mestaOdredjena) {
            iskaz_->mesta = SqliteKorak::mesta(st_, iskaz_->imena);
            iskaz_->mestaOdredjena = true;
        }
        pokreni(v);
    }
    // Runs the statement once more, with other values of the same names (a write; a read's
    // rows are read before).
    void ponovi(const Vezivanja& v) {
        koraci_ = SqliteKoraci();
        pokreni(v);
    }
    ~Pripremljen() {
        if (st_)
            sqlite3_reset(st_);
        else
            q_->finish();
    }
    Pripremljen(const Pripremljen&) = delete;
    Pripremljen& operator=(const Pripremljen&) = delete;

    // Run through the library (SQLite) rather than through the driver.
    sqlite3_stmt* sqlite() const { return st_; }
    OpisKolona& opis() { return iskaz_->opis; }
    QSqlQuery& q() { return *q_; }
    // PostgreSQL: the result when the statement went with the ones waiting before it.
    const pg_result* pgIshod() const { return pg_.get(); }
    int promenjeno() const {
        if (pg_) return QByteArray(PQcmdTuples(pg_.get())).toInt();
        return st_ ? koraci_.promenjeno() : q_->numRowsAffected();
    }
    SqliteKoraci& koraci() { return koraci_; }
    // The next row, as QSqlQuery::next.
    bool sledeci() {
        if (pg_) return ++red_ < PQntuples(pg_.get());
        return st_ ? koraci_.sledeci() : q_->next();
    }
    QVariant vrednost(int i) {
        if (pg_) return vrednostPg(pg_.get(), red_, i);
        return st_ ? SqliteKorak::vrednost(st_, i) : q_->value(i);
    }

  private:
    void pokreni(const Vezivanja& v) {
        if (st_ && !iskaz_->mesta.empty() && SqliteKorak::vezi(st_, iskaz_->mesta, v)) {
            koraci_.pokreni(st_);
            return;
        }
        if (st_) sqlite3_reset(st_);
        st_ = nullptr;
        vezi(*q_, motor_, v);
        pg_.reset();
        if (motor_ == Dijalekt::Motor::PostgreSQL && Cevovod::uToku(q_->driver())) {
            // By its name on the server, with what waits, in one exchange; through the driver
            // after it when the statement has no name found on the server.
            if (PGconn* c = Cevovod::veza(q_->driver())) {
                const QByteArray& ime = imeNaServeru(*iskaz_, c);
                if (!ime.isEmpty()) {
                    const Cevovod::Izvrsenje i = izvrsenje(ime, *q_);
                    // A read announced and answered with the exchange before: its result.
                    if (citanje_) pg_ = Cevovod::uzmi(q_->driver(), i);
                    if (!pg_) pg_ = Cevovod::posalji(q_->driver(), i);
                    red_ = -1;
                    if (pg_) return;
                }
            }
            Cevovod::posalji(q_->driver());
        }
        if (!q_->exec()) {
            const QSqlError e = q_->lastError();
            q_->finish();
            throw greskaBaze(e);
        }
    }

    std::shared_ptr<Iskaz> iskaz_;
    std::shared_ptr<QSqlQuery> q_;
    Dijalekt::Motor motor_;
    bool citanje_;
    sqlite3_stmt* st_ = nullptr;
    SqliteKoraci koraci_;
    Cevovod::Ishod pg_;
    int red_ = -1;
};

// The columns a statement's text reads, once typed: the same text reads the same columns with
// the same types, so a statement run once per posted line describes them once. Columns without
// a declared type are kept untyped and typed from each read's values.
QHash<QString, OpisKolona>& opisiKolona() {
    static QHash<QString, OpisKolona> k;
    return k;
}

// What a result is read from: a query run by the driver, or a statement run by SQLite.
struct IzvorQt {
    QSqlQuery& q;
    QSqlRecord rec;
    bool pg;
    sqlite3_stmt* st;
    explicit IzvorQt(QSqlQuery& upit)
        : q(upit),
          rec(upit.record()),
          pg(upit.driver() && upit.driver()->dbmsType() == QSqlDriver::PostgreSQL),
          st(pg ? nullptr : sqliteIskaz(upit)) {}
    int kolona() const { return rec.count(); }
    QString ime(int i) const { return rec.fieldName(i); }
    bool isto(const Kolona& k, int i) const {
        return k.def.ime.compare(rec.fieldName(i), Qt::CaseInsensitive) == 0;
    }
    Kolona opis(int i, const QString& ime) const {
        return st ? kolonaSqlite(sqlite3_column_decltype(st, i), ime)
                  : kolonaIzPolja(rec.field(i), ime);
    }
    const void* kljuc() const { return q.driver(); }
    bool sledeci() { return q.next(); }
    QVariant vrednost(int i) const { return q.value(i); }
    // A forward-only read ends early on a failure (PostgreSQL sends the rows before it).
    void proveri() const {
        if (q.lastError().isValid()) throw greskaBaze(q.lastError());
    }
};

// A PostgreSQL result read from libpq row by row as the driver receives it, while the server
// still sends the rest (PgRezultat::tekuci); a value it alone reads comes through the driver.
// Dates and time stamps come already as the set keeps them and are read once per text. A failure
// after the first rows ends the read with the driver's error.
struct IzvorPg {
    QSqlQuery* q;        // nullptr: a whole result of our own (Cevovod), read row by row
    const pg_result* r;  // the current row's (row 0), or the whole result's
    int red = 0;
    const void* drajver = nullptr;
    bool pg = true;
    std::vector<char> nasa;      // read here
    std::vector<char> datumska;  // a date or time stamp the set keeps as a date-time
    std::vector<char> gotova;    // read here as the set keeps it: straight into the cell
    std::vector<char> tekstualna;
    std::vector<PoslednjiDatumBajtova> kes;
    // A column's last text with its bytes: lists repeat texts row after row (a document's
    // code, its description), which then share one string.
    struct PoslednjiTekst {
        std::string bajtovi;
        QVariant tekst;
    };
    std::vector<PoslednjiTekst> tekstovi;
    int kolona() const { return PQnfields(r); }
    QString ime(int i) const { return QString::fromUtf8(PQfname(r, i)); }
    bool isto(const Kolona& k, int i) const {
        return k.def.ime.compare(ime(i), Qt::CaseInsensitive) == 0;
    }
    Kolona opis(int i, const QString& ime) const {
        return kolonaIzTipa(PgRezultat::tip(r, i), PgRezultat::duzina(r, i), ime);
    }
    const void* kljuc() const { return q ? q->driver() : drajver; }
    void pripremi(const std::vector<Kolona>& kolone) {
        const int n = kolona();
        nasa.assign(size_t(n), 0);
        datumska.assign(size_t(n), 0);
        gotova.assign(size_t(n), 0);
        tekstualna.assign(size_t(n), 0);
        kes.resize(size_t(n));
        tekstovi.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            const Kolona& k = kolone[size_t(i)];
            nasa[size_t(i)] = PgRezultat::citaSe(r, i);
            const int t = PgRezultat::tip(r, i);
            datumska[size_t(i)] = nasa[size_t(i)] && k.pretvori == Pretvori::UDatum &&
                                  (t == QMetaType::QDate || t == QMetaType::QDateTime);
            const bool isti = k.pretvori == Pretvori::Nista ||
                              (k.pretvori == Pretvori::UInt && t == QMetaType::Int) ||
                              (k.pretvori == Pretvori::UDouble && t == QMetaType::Double) ||
                              (k.pretvori == Pretvori::UTekst && t == QMetaType::QString);
            gotova[size_t(i)] =
                nasa[size_t(i)] && k.def.tip != AdoTip::adEmpty && (datumska[size_t(i)] || isti);
            tekstualna[size_t(i)] = t == QMetaType::QString;
        }
    }
    // A value the set keeps as it is read here, written into its cell (a Null left as it is);
    // false for the others.
    bool uCeliju(int i, QVariant& c) {
        if (!gotova[size_t(i)]) return false;
        if (PQgetisnull(r, red, i)) return true;
        if (datumska[size_t(i)]) {
            c = vrednost(i);
            return true;
        }
        if (!tekstualna[size_t(i)]) {
            if (PgRezultat::vrednost(r, red, i, &c)) return true;
            c = QVariant();  // the driver's value then
            return false;
        }
        const char* s = PQgetvalue(r, red, i);
        const size_t n = size_t(PQgetlength(r, red, i));
        PoslednjiTekst& t = tekstovi[size_t(i)];
        if (!t.tekst.isValid() || t.bajtovi.size() != n ||
            std::memcmp(t.bajtovi.data(), s, n) != 0) {
            t.bajtovi.assign(s, n);
            t.tekst = QVariant(QString::fromUtf8(s, qsizetype(n)));
        }
        c = t.tekst;
        return true;
    }
    bool sledeci() {
        if (!q) return ++red < PQntuples(r);
        if (!q->next()) return false;
        r = PgRezultat::tekuci(*q);
        return r != nullptr;
    }
    void proveri() const {
        if (q && q->lastError().isValid()) throw greskaBaze(q->lastError());
    }
    QVariant procitaj(int i) {
        QVariant v;
        if (nasa[size_t(i)] && PgRezultat::vrednost(r, red, i, &v)) return v;
        return q ? q->value(i) : vrednostPg(r, red, i);
    }
    QVariant vrednost(int i) {
        if (!datumska[size_t(i)] || PQgetisnull(r, red, i)) return procitaj(i);
        return kes[size_t(i)].datumZa(PQgetvalue(r, red, i), PQgetlength(r, red, i), [&] {
            QVariant v = procitaj(i);
            return v.metaType().id() == QMetaType::QDate
                       ? QVariant(QDateTime(v.toDate(), QTime(0, 0)))
                       : v;
        });
    }
};

struct IzvorSqlite {
    SqliteKoraci& p;
    sqlite3_stmt* st;
    bool pg = false;
    int kolona() const { return sqlite3_column_count(st); }
    QString ime(int i) const { return SqliteKorak::ime(st, i); }
    bool isto(const Kolona& k, int i) const {
        const char* n = sqlite3_column_name(st, i);
        return !k.izvorno.isEmpty() && n && k.izvorno == n;
    }
    Kolona opis(int i, const QString& ime) const {
        Kolona k = kolonaSqlite(sqlite3_column_decltype(st, i), ime);
        k.izvorno = QByteArray(sqlite3_column_name(st, i));
        return k;
    }
    const void* kljuc() const { return sqlite3_db_handle(st); }
    bool sledeci() { return p.sledeci(); }
    // Date columns are read from their bytes, once per text.
    std::vector<char> datumska;
    std::vector<PoslednjiDatumBajtova> kes;
    std::vector<Ponoci> ponoci;
    // A typed column's conversion; an untyped one (typed from its values) has none here.
    std::vector<std::optional<Pretvori>> pretvori;
    void pripremi(const std::vector<Kolona>& kolone) {
        const size_t n = kolone.size();
        datumska.assign(n, 0);
        kes.resize(n);
        ponoci.resize(n);
        pretvori.assign(n, std::nullopt);
        for (size_t i = 0; i < n; ++i) {
            datumska[i] = kolone[i].pretvori == Pretvori::UDatum;
            if (kolone[i].def.tip != AdoTip::adEmpty) pretvori[i] = kolone[i].pretvori;
        }
    }
    // The value the set keeps, written straight into its cell where the engine's type is the one
    // the column converts to (a Null left as it is), as vrednost and normalizuj would give it;
    // false for the others.
    bool uCeliju(int i, QVariant& c) {
        const std::optional<Pretvori> p = pretvori[size_t(i)];
        if (!p) return false;
        const int tip = sqlite3_column_type(st, i);
        if (tip == SQLITE_NULL) return true;
        switch (*p) {
            case Pretvori::Nista:
                c = SqliteKorak::vrednost(st, i);
                return true;
            case Pretvori::UInt:
                if (tip != SQLITE_INTEGER) return false;
                c = QVariant(int(sqlite3_column_int64(st, i)));
                return true;
            case Pretvori::UDouble:
                if (tip != SQLITE_FLOAT) return false;
                c = QVariant(sqlite3_column_double(st, i));
                return true;
            case Pretvori::UTekst:
            case Pretvori::UDatum:
                if (tip != SQLITE_TEXT) return false;
                if (*p == Pretvori::UTekst) {
                    c = SqliteKorak::vrednost(st, i);
                    return true;
                }
                break;
        }
        const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        const int n = sqlite3_column_bytes(st, i);
        if (std::any_of(s, s + n, [](char z) { return uchar(z) >= 0x80; })) return false;
        c = kes[size_t(i)].datumZa(s, n, [&] {
            return QVariant(citajDatumSql(QLatin1StringView(s, n), ponoci[size_t(i)]));
        });
        return true;
    }
    QVariant vrednost(int i) {
        if (!datumska[size_t(i)] || sqlite3_column_type(st, i) != SQLITE_TEXT)
            return SqliteKorak::vrednost(st, i);
        const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        const int n = sqlite3_column_bytes(st, i);
        if (std::any_of(s, s + n, [](char c) { return uchar(c) >= 0x80; }))
            return SqliteKorak::vrednost(st, i);
        return kes[size_t(i)].datumZa(s, n, [&] {
            return QVariant(citajDatumSql(QLatin1StringView(s, n), ponoci[size_t(i)]));
        });
    }
};

// Types the columns of a result from what the source says of them.
template <typename Izvor>
OpisKolona opisi(const Izvor& iz, const QString& sql) {
    const int n = iz.kolona();
    OpisKolona o;
    o.postoji = true;
    o.kolone.resize(size_t(n));
    QStringList aliasi;
    if (iz.pg) aliasi = Imena::aliasi(sql);
    for (int i = 0; i < n; ++i) {
        QString ime = iz.ime(i);
        if (iz.pg) {
            bool nadjen = false;
            for (const QString& a : aliasi)
                if (a.compare(ime, Qt::CaseInsensitive) == 0) {
                    ime = a;
                    nadjen = true;
                    break;
                }
            if (!nadjen) ime = Imena::kanonsko(ime);
        }
        Kolona& k = o.kolone[size_t(i)];
        k = iz.opis(i, ime);
        if (Imena::jeLogicko(ime)) {  // -1 / 0 as an integer, typed as a truth value
            k.def = kolona(ime, VrstaSql::Logicki).def;
            k.pretvori = Pretvori::UInt;
        }
        // Untyped columns stay untyped in the kept description; each read types them from its
        // values.
        if (k.def.tip == AdoTip::adEmpty) o.netipizovanih = true;
    }
    if (!o.netipizovanih) {
        QVector<PoljeDefinicija> polja;
        for (const Kolona& k : o.kolone) polja.push_back(k.def);
        o.polja = RecordSet::poljaZaSkupove(polja);
    }
    return o;
}

template <typename Izvor>
bool opisuje(const OpisKolona& o, const Izvor& iz) {
    if (!o.postoji || int(o.kolone.size()) != iz.kolona()) return false;
    for (int i = 0; i < int(o.kolone.size()); ++i)
        if (!iz.isto(o.kolone[size_t(i)], i)) return false;
    return true;
}

// The rows of a result. `kept` is the statement's own description when it has one; otherwise
// descriptions are kept per connection and text, checked against the result's names, so a
// connection's address used again by another connection never lends its description.
template <typename Izvor>
RecordSet citajSkup(Izvor& iz, const QString& sql, const ObradaReda& obradi,
                    OpisKolona* kept = nullptr) {
    const int n = iz.kolona();
    const OpisKolona* opis = nullptr;
    OpisKolona nov;
    if (kept) {
        if (!opisuje(*kept, iz)) *kept = opisi(iz, sql);
        opis = kept;
    } else {
        const QString kljucOpisa = QString::number(quintptr(iz.kljuc()), 16) + QLatin1Char('\x1f') +
                                   QString::number(n) + QLatin1Char('\x1f') + sql;
        const auto it = opisiKolona().constFind(kljucOpisa);
        // A copy: a row's handling may run statements elsewhere that change the kept descriptions.
        if (it != opisiKolona().constEnd() && opisuje(*it, iz)) {
            nov = *it;
        } else {
            nov = opisi(iz, sql);
            if (!sql.isEmpty()) {
                if (opisiKolona().size() >= 2000) opisiKolona().clear();
                opisiKolona().insert(kljucOpisa, nov);
            }
        }
        opis = &nov;
    }
    // Untyped columns are typed from this read's values, on a copy.
    std::vector<Kolona> tipovi;
    if (opis->netipizovanih) tipovi = opis->kolone;
    const std::vector<Kolona>& kolone = opis->netipizovanih ? tipovi : opis->kolone;

    std::vector<QVector<QVariant>> redovi;
    std::vector<PoslednjiDatum> kes(static_cast<size_t>(n));
    std::vector<Pretvori> pretvori(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) pretvori[size_t(i)] = kolone[size_t(i)].pretvori;
    if constexpr (requires { iz.pripremi(kolone); }) iz.pripremi(kolone);
    while (iz.sledeci()) {
        QVector<QVariant> red(n);
        QVariant* celije = red.data();
        for (int i = 0; i < n; ++i) {
            if constexpr (requires { iz.uCeliju(i, celije[i]); })
                if (iz.uCeliju(i, celije[i])) continue;
            QVariant v = iz.vrednost(i);
            if (v.isNull()) continue;
            if (opis->netipizovanih && tipovi[size_t(i)].def.tip == AdoTip::adEmpty)
                odrediTip(tipovi[size_t(i)], v);
            red[i] = pretvori[size_t(i)] == Pretvori::Nista
                         ? std::move(v)
                         : normalizuj(std::move(v), pretvori[size_t(i)], kes[size_t(i)]);
        }
        if (obradi) obradi(red);
        redovi.push_back(std::move(red));
    }
    if constexpr (requires { iz.proveri(); }) iz.proveri();
    if (opis->netipizovanih)
        for (int i = 0; i < n; ++i)
            if (opis->kolone[size_t(i)].def.tip == AdoTip::adEmpty)
                tipizujDatume(tipovi[size_t(i)], redovi, i, sql);

    RecordSet rs = opis->polja ? RecordSet::naPoljima(opis->polja) : RecordSet::napravi({});
    if (!opis->polja)
        for (const Kolona& k : kolone)
            rs.dodajPolje(k.def.tip == AdoTip::adEmpty ? kolona(k.def.ime, VrstaSql::Tekst).def
                                                       : k.def);  // only Nulls
    rs.rezervisi(int(redovi.size()));
    for (auto& r : redovi) rs.dodajRed(std::move(r), true);
    rs.zavrsiUcitavanje();
    return rs;
}

// Announces a read as the kept statement would run it with these values; nothing when the
// statement has no name found on the server (the read then runs when it is made).
void najavi(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    PGconn* c = Cevovod::veza(db.driver());
    if (!c) return;
    const std::shared_ptr<Iskaz> i = pripremljen(db, sql, v);
    if (std::optional<Cevovod::Izvrsenje> iz = poImenu(*i, c, v))
        Cevovod::najavi(db.driver(), std::move(*iz), i);
}

RecordSet uSkup(Pripremljen& p, const QString& sql, const ObradaReda& obradi) {
    if (p.sqlite()) {
        IzvorSqlite iz{p.koraci(), p.sqlite()};
        return citajSkup(iz, sql, obradi, &p.opis());
    }
    if (const pg_result* r = p.pgIshod()) {
        IzvorPg iz{nullptr, r, -1, p.q().driver()};
        return citajSkup(iz, sql, obradi);
    }
    if (const pg_result* r = PgRezultat::tekuci(p.q())) {
        IzvorPg iz{&p.q(), r};
        return citajSkup(iz, sql, obradi);
    }
    IzvorQt iz(p.q());
    return citajSkup(iz, sql, obradi);
}

}  // namespace

RecordSet uSkup(QSqlQuery& q, const QString& sql) { return uSkup(q, sql, ObradaReda()); }

RecordSet uSkup(QSqlQuery& q, const QString& sql, const ObradaReda& obradi) {
    IzvorQt iz(q);
    return citajSkup(iz, sql, obradi);
}

RecordSet upit(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
               const ObradaReda& obradi) {
    if (!v.isEmpty() && tNajava && tNajava == db.driver()) {
        najavi(db, sql, v);
        return RecordSet::napravi({});
    }
    if (!v.isEmpty()) {
        Pripremljen p(db, sql, v, true);
        return uSkup(p, sql, obradi);
    }
    prebrojIzvrsenje(db);
    QSqlQuery q(db);
    if (db.driver() && db.driver()->dbmsType() != QSqlDriver::PostgreSQL) {
        // SQLite: a text without placeholders is stepped through the library, as a kept
        // statement is; the driver copies every value into a row of its own first.
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw greskaBaze(q.lastError());
        sqlite3_stmt* st = sqliteIskaz(q);
        if (st && sqlite3_bind_parameter_count(st) == 0) {
            SqliteKoraci koraci;
            koraci.pokreni(st);
            IzvorSqlite iz{koraci, st};
            return citajSkup(iz, sql, obradi);
        }
        if (!q.exec()) throw greskaBaze(q.lastError());
        return uSkup(q, sql, obradi);
    }
    pokreni(q, sql, v);
    if (const pg_result* r = PgRezultat::tekuci(q)) {
        IzvorPg iz{&q, r};
        return citajSkup(iz, sql, obradi);
    }
    return uSkup(q, sql, obradi);
}

RecordSet upit(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    return upit(db, sql, v, ObradaReda());
}

void prodji(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
            const std::function<void(const RedCitanja&)>& obradi) {
    Pripremljen p(db, sql, v, true);
    const RedCitanja red(p.sqlite(), [&p](int i) { return p.vrednost(i); });
    while (p.sledeci()) obradi(red);
    if (!p.sqlite() && !p.pgIshod() && p.q().lastError().isValid())
        throw greskaBaze(p.q().lastError());
}

int izvrsi(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    if (!v.isEmpty()) {
        Pripremljen p(db, sql, v);
        return p.promenjeno();
    }
    prebrojIzvrsenje(db);
    QSqlQuery q(db);
    izvrsiUpit(q, sql, v);
    // DDL run as a plain statement (the SQL console) changes what the catalogue knows.
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(sql).hasMatch()) {
        Imena::registrujIzDdl(sql);
        zaboraviKatalog();
    }
    return q.numRowsAffected();
}

int izvrsiZaRedove(const QSqlDatabase& db, const QString& sql, const QStringList& imena,
                   const QList<QVariantList>& kolone) {
    if (kolone.size() != imena.size())
        throw Greska(QStringLiteral("Sql"), QStringLiteral("Vrednosti ne odgovaraju imenima."));
    const qsizetype redova = kolone.isEmpty() ? 0 : kolone.first().size();
    for (const QVariantList& k : kolone)
        if (k.size() != redova)
            throw Greska(QStringLiteral("Sql"), QStringLiteral("Vrednosti ne odgovaraju imenima."));
    Vezivanja v;
    v.reserve(imena.size());
    for (const QString& ime : imena) v.push_back({ime, QVariant()});
    int promenjeno = 0;
    // The statement is looked up and its places found once, for the first row.
    std::optional<Pripremljen> p;
    for (qsizetype r = 0; r < redova; ++r) {
        for (qsizetype k = 0; k < v.size(); ++k) v[k].vrednost = kolone[k][r];
        if (p)
            p->ponovi(v);
        else
            p.emplace(db, sql, v);
        promenjeno += p->promenjeno();
    }
    return promenjeno;
}

namespace {

// On SQLite a RETURNING clause runs as a trigger, so every such INSERT keeps a statement journal
// (a copy of each page it touches, allocated and freed per row). A one-row INSERT ... VALUES
// that returns the table's rowid column runs without the clause and reads the connection's
// last rowid instead. The text without the clause, or empty when the statement must keep it;
// decided once per text.
QString bezReturning(const QSqlDatabase& db, const QString& sql) {
    static QHash<QString, QString> kes;
    const QString kljuc = db.connectionName() + QLatin1Char('\x1f') + sql;
    auto it = kes.constFind(kljuc);
    if (it != kes.constEnd()) return it.value();
    static const QRegularExpression re(
        QStringLiteral(
            "^\\s*INSERT\\s+INTO\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*\\((.*)\\)\\s*"
            "VALUES\\s*\\(([^()]|\\([^()]*\\))*\\)\\s*RETURNING\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString r;
    const QRegularExpressionMatch m = re.match(sql);
    if (m.hasMatch() && !sql.contains(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
        // Only an INTEGER PRIMARY KEY of its own is the rowid.
        const RecordSet pk =
            upit(db, QStringLiteral("SELECT name, type FROM pragma_table_info(:t) WHERE pk > 0"),
                 {{QStringLiteral("t"), m.captured(1)}});
        if (pk.RecordCount() == 1 &&
            pk.value(0).toString().compare(m.captured(4), Qt::CaseInsensitive) == 0 &&
            pk.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            r = sql.left(m.capturedStart(4)).trimmed().chopped(int(qstrlen("RETURNING")));
    }
    kes.insert(kljuc, r);
    return r;
}

}  // namespace

QVariant skalar(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    if (!v.isEmpty() && db.driver() && db.driver()->dbmsType() == QSqlDriver::SQLite) {
        const QString umetanje = bezReturning(db, sql);
        if (!umetanje.isEmpty()) {
            Pripremljen p(db, umetanje, v);
            if (p.promenjeno() != 1) return QVariant();
            return QVariant(qlonglong(sqlite3_last_insert_rowid(sqliteVeza(db))));
        }
    }
    if (!v.isEmpty()) {
        Pripremljen p(db, sql, v);
        if (!p.sledeci()) return QVariant();
        QVariant r = p.vrednost(0);
        return r.isNull() ? QVariant() : r;
    }
    prebrojIzvrsenje(db);
    QSqlQuery q(db);
    izvrsiUpit(q, sql, v);
    if (!q.next()) return QVariant();
    QVariant r = q.value(0);
    return r.isNull() ? QVariant() : r;
}

void posalji(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
             const Cevovod::Ocekivano* ocekivano) {
    const QSqlDriver* d = db.driver();
    // Without values the text goes as it is (a setting of the session).
    if (v.isEmpty() && !ocekivano && Transakcija::uToku(db) && Cevovod::uToku(d)) {
        OdlozeniUpis::upisi(d);
        Cevovod::dodaj(d, {{}, {}, sql.toUtf8()});
        return;
    }
    if (!v.isEmpty() && Transakcija::uToku(db)) {
        if (PGconn* c = Cevovod::veza(d)) {
            // Held rows are queued first, as they would run first.
            const std::shared_ptr<Iskaz> i = pripremljen(db, sql, v);
            if (std::optional<Cevovod::Izvrsenje> iz = poImenu(*i, c, v)) {
                Cevovod::dodaj(
                    d, std::move(*iz),
                    ocekivano ? std::optional<Cevovod::Ocekivano>(*ocekivano) : std::nullopt, i);
                return;
            }
        }
    }
    const QVariant r = skalar(db, sql, v);
    if (ocekivano && (!r.isValid() || r.toLongLong() != ocekivano->vrednost)) {
        Transakcija::Odbaci(db);
        throw Greska(ocekivano->modul, ocekivano->opis);
    }
}

bool izmeniRedove(const QSqlDatabase& db, const QString& sql, const Vezivanja& v, int redova,
                  const QString& izvor, const QString& opis) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL || !Transakcija::uToku(db))
        return izvrsi(db, sql, v) == redova;
    // Another count fails the statement itself (an invalid cast).
    const Cevovod::Ocekivano ocekivano{redova, izvor, opis, true};
    Vezivanja sa = v;
    sa.push_back({QStringLiteral("OcekivanoRedova"), redova});
    posalji(db,
            QStringLiteral("WITH u AS (") + sql +
                QStringLiteral(" RETURNING 1) SELECT CASE WHEN z.n = :OcekivanoRedova THEN z.n "
                               "ELSE CAST(CAST(z.n AS text) || ' redova' AS bigint) END FROM "
                               "(SELECT COUNT(*) AS n FROM u) AS z"),
            sa, &ocekivano);
    return true;
}

void unapred(const QSqlDatabase& db, const std::function<void()>& citanja) {
    if (!citanja || !Transakcija::uToku(db) || !Cevovod::uToku(db.driver())) return;
    const QSqlDriver* pre = std::exchange(tNajava, db.driver());
    const auto vrati = qScopeGuard([pre] { tNajava = pre; });
    citanja();
}

RecordSet otvoriZaIzmenu(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
                         const QString& tabela, const QString& kljuc) {
    const QString t = proveriTabelu(db, tabela);
    const QString k = proveriKolonu(db, t, kljuc);
    RecordSet rs = upit(db, sql, v);
    rs.vezi({db.connectionName(), t, k});
    return rs;
}

// ---- catalogue ----

namespace {
QHash<QString, QStringList>& katalogSql() {
    static QHash<QString, QStringList> k;
    return k;
}
}  // namespace

QStringList kolone(const QSqlDatabase& db, const QString& tabela) {
    if (!Dijalekt::jeIme(tabela)) return {};
    const QString kljuc = db.connectionName() + QLatin1Char('\x1f') + tabela.toLower();
    auto it = katalogSql().constFind(kljuc);
    if (it != katalogSql().constEnd()) return it.value();
    QStringList r;
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) {
        // Read now, also while reads are announced: the caller goes on with the answer.
        const QSqlDriver* najava = std::exchange(tNajava, nullptr);
        const auto vrati = qScopeGuard([najava] { tNajava = najava; });
        RecordSet rs = upit(
            db,
            // What information_schema.columns answers, read from the catalogue itself:
            // the view costs a scan of every column of the database.
            QStringLiteral(
                "SELECT a.attname FROM pg_catalog.pg_attribute a "
                "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                "WHERE c.relnamespace = (SELECT n.oid FROM pg_catalog.pg_namespace n "
                "WHERE n.nspname = current_schema()) AND c.relname = :t "
                "AND c.relkind IN ('r', 'v', 'f', 'p') AND a.attnum > 0 AND NOT a.attisdropped "
                "AND (pg_catalog.pg_has_role(c.relowner, 'USAGE') OR "
                "pg_catalog.has_column_privilege(c.oid, a.attnum, "
                "'SELECT, INSERT, UPDATE, REFERENCES')) ORDER BY a.attnum"),
            {{QStringLiteral("t"), tabela.toLower()}});
        for (; !rs.Eof(); rs.MoveNext()) r << Imena::kanonsko(rs.value(0).toString());
    } else {
        RecordSet rs = upit(db, QStringLiteral("SELECT name FROM pragma_table_info(:t)"),
                            {{QStringLiteral("t"), tabela}});
        for (; !rs.Eof(); rs.MoveNext()) r << rs.value(0).toString();
    }
    // A missing table is remembered too (later subsystems' tables are asked for on every
    // posting); DDL and schema changes forget the catalogue.
    katalogSql().insert(kljuc, r);
    return r;
}

void zaboraviKatalog() {
    novaGeneracijaKataloga();
    katalogSql().clear();
    iskaziSql().clear();
    opisiKolona().clear();
}

QString proveriTabelu(const QSqlDatabase& db, const QString& tabela) {
    if (kolone(db, tabela).isEmpty())
        throw TehnickaGreska(QStringLiteral("Baza"), QStringLiteral("Nepostojeca tabela: "),
                             tabela);
    return Imena::kanonsko(tabela);
}

QString proveriKolonu(const QSqlDatabase& db, const QString& tabela, const QString& kolona) {
    for (const QString& k : kolone(db, tabela))
        if (k.compare(kolona, Qt::CaseInsensitive) == 0) return k;
    throw TehnickaGreska(QStringLiteral("Baza"), QStringLiteral("Nepostojeca kolona: "),
                         tabela + QLatin1Char('.') + kolona);
}

void prebrojIzvrsenje(const QSqlDatabase& db) {
    if (db.driver() && db.driver()->dbmsType() == QSqlDriver::PostgreSQL)
        prebroj(db, iskaziVeze(db));
}

}  // namespace zorel::Sql

#include "data/Sql.h"
#include "data/SqlObrada.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Imena.h"
#include "data/RecordSet.h"
#include "data/SqliteVeza.h"
#include "data/TehnickaGreska.h"
#include "data/TestKuka.h"

#include <sqlite3.h>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <memory>

namespace zorel::Sql {
namespace {

TehnickaGreska greskaBaze(const QSqlError& e) {
    return TehnickaGreska(QStringLiteral("Baza"), QString(),
                          e.databaseText().isEmpty() ? e.text() : e.databaseText(),
                          e.nativeErrorCode().toInt());
}

// How a fetched value is normalised for its column.
enum class Pretvori { Nista, UInt, UDouble, UDatum, UTekst };

// "yyyy-MM-dd HH:mm:ss[.zzz]", "yyyy-MM-ddTHH:mm:ss" or "yyyy-MM-dd", by fixed positions.
QDateTime citajDatum(const QString& s) {
    const auto cifre = [&](int od, int n, int* v) {
        int r = 0;
        for (int i = od; i < od + n; ++i) {
            const char16_t c = s[i].unicode();
            if (c < u'0' || c > u'9') return false;
            r = r * 10 + (c - u'0');
        }
        *v = r;
        return true;
    };
    int g, m, d, h = 0, mi = 0, se = 0, ms = 0;
    if (s.size() < 10 || !cifre(0, 4, &g) || !cifre(5, 2, &m) || !cifre(8, 2, &d))
        return QDateTime();
    if (s.size() >= 19 && !(cifre(11, 2, &h) && cifre(14, 2, &mi) && cifre(17, 2, &se)))
        return QDateTime();
    if (s.size() >= 23 && s[19] == QLatin1Char('.')) cifre(20, 3, &ms);
    return QDateTime(QDate(g, m, d), QTime(h, mi, se, ms));
}

// Dates repeat within a list (document dates at midnight, a year holding a few hundred); a local
// date-time costs a time-zone look-up to build, so a column's dates are kept by their text.
struct PoslednjiDatum {
    static constexpr qsizetype kNajvise = 4096;
    QString tekst;
    QDateTime datum;
    QHash<QString, QDateTime> procitani;
    const QDateTime& datumZa(const QString& s) {
        if (s == tekst) return datum;
        auto it = procitani.constFind(s);
        if (it == procitani.constEnd()) {
            if (procitani.size() >= kNajvise) procitani.clear();
            it = procitani.insert(s, citajDatum(s));
        }
        tekst = s;
        datum = it.value();
        return datum;
    }
};

struct Kolona {
    PoljeDefinicija def;
    Pretvori pretvori = Pretvori::Nista;
};

int velicinaIzTipa(const QString& tip) {
    const int a = tip.indexOf(QLatin1Char('('));
    if (a < 0) return 0;
    return QStringView(tip).mid(a + 1, tip.indexOf(QLatin1Char(')'), a) - a - 1).toInt();
}

// The kinds of column a result can have, with their ADO type, size and value conversion.
enum class Vrsta { Ceo, Veliki, Realan, Datum, Tekst, Binarni, Logicki, Nepoznata };

Kolona kolona(const QString& ime, Vrsta v, int velicinaTeksta = 0) {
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
    k.def = {ime, o.tip, v == Vrsta::Tekst ? velicinaTeksta : o.velicina};
    k.pretvori = o.pretvori;
    return k;
}

// SQLite: the declared type of a result column says what the value means; an expression has
// none and is typed from its values.
Kolona kolonaSqlite(const char* decl, const QString& ime) {
    if (!decl) return kolona(ime, Vrsta::Nepoznata);
    const QString t = QString::fromLatin1(decl).toUpper();
    const auto ima = [&](const char* rec) { return t.contains(QLatin1String(rec)); };
    if (ima("BIGINT")) return kolona(ime, Vrsta::Veliki);
    if (ima("INT") || ima("BOOL")) return kolona(ime, Vrsta::Ceo);  // truth values are -1 / 0
    if (ima("CHAR") || ima("TEXT") || ima("CLOB"))
        return kolona(ime, Vrsta::Tekst, velicinaIzTipa(t));
    if (ima("DATE") || ima("TIME")) return kolona(ime, Vrsta::Datum);
    if (ima("BLOB")) return kolona(ime, Vrsta::Binarni);
    return kolona(ime, Vrsta::Realan);  // REAL, DOUBLE, FLOAT, NUMERIC, DECIMAL
}

Kolona kolonaIzPolja(const QSqlField& f, const QString& ime) {
    switch (f.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UInt:
            return kolona(ime, Vrsta::Ceo);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return kolona(ime, Vrsta::Veliki);
        case QMetaType::Double:
            return kolona(ime, Vrsta::Realan);
        case QMetaType::Bool:
            return kolona(ime, Vrsta::Logicki);
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
            return kolona(ime, Vrsta::Datum);
        case QMetaType::QByteArray:
            return kolona(ime, Vrsta::Binarni);
        default:
            return kolona(ime, Vrsta::Tekst, f.length() > 0 ? f.length() : 0);
    }
}

inline QVariant normalizuj(QVariant v, Pretvori p, PoslednjiDatum& kes) {
    const int tip = v.metaType().id();
    switch (p) {
        case Pretvori::Nista:
            return v;
        case Pretvori::UInt:
            if (tip == QMetaType::Int) return v;
            return tip == QMetaType::LongLong ? QVariant(int(v.toLongLong())) : QVariant(v.toInt());
        case Pretvori::UDouble:
            return tip == QMetaType::Double ? v : QVariant(v.toDouble());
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
    const Vrsta vrsta = (t == QMetaType::LongLong || t == QMetaType::Int) ? Vrsta::Veliki
                        : t == QMetaType::Double                          ? Vrsta::Realan
                        : t == QMetaType::QByteArray                      ? Vrsta::Binarni
                                                                          : Vrsta::Tekst;
    const Kolona tip = kolona(k.def.ime, vrsta);
    k.def = tip.def;  // the values stay as they came
}

}  // namespace

void izvrsiUpit(QSqlQuery& q, const QString& sql, const Vezivanja& v) {
    q.setForwardOnly(true);
    const bool pg = q.driver() && q.driver()->dbmsType() == QSqlDriver::PostgreSQL;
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

namespace {

// Statements with bindings are prepared once per connection and kept, so that a statement run
// again (every line of a posting) is neither parsed again nor, on PostgreSQL, prepared and
// deallocated again. The key is the text with the names it binds: a call binds every name of its
// key, so no placeholder keeps a value of an earlier run. They are dropped with the catalogue
// (after DDL and when modBaza closes a connection) and when the connection's driver is no longer
// the one they were prepared on.
struct Iskazi {
    QPointer<QSqlDriver> drajver;
    QHash<QString, std::shared_ptr<QSqlQuery>> upiti;
};
constexpr int kNajviseIskaza = 200;

QHash<QString, Iskazi>& iskazi() {
    static QHash<QString, Iskazi> k;
    return k;
}

QString kljucIskaza(const QString& sql, const Vezivanja& v) {
    QString k = sql;
    for (const Vez& b : v) {
        k += QLatin1Char('\x1f');
        k += b.ime;
    }
    return k;
}

// The kept statement for the text and names on db, prepared on first use; Greska when it does
// not prepare.
std::shared_ptr<QSqlQuery> pripremljen(const QSqlDatabase& db, const QString& sql,
                                       const Vezivanja& v) {
    QSqlDriver* d = db.driver();
    Iskazi& k = iskazi()[db.connectionName()];
    if (k.drajver != d) {
        k.upiti.clear();
        k.drajver = d;
    }
    const bool pg = d && d->dbmsType() == QSqlDriver::PostgreSQL;
    const QString kljuc = kljucIskaza(sql, v);
    auto it = k.upiti.find(kljuc);
    if (it != k.upiti.end()) {
        // SQLite finalizes the statements of a connection that closes.
        if (pg || sqliteIskaz(**it)) return *it;
        k.upiti.erase(it);
    }
    auto q = std::make_shared<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (pg) q->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q->prepare(sql)) throw greskaBaze(q->lastError());
    if (k.upiti.size() >= kNajviseIskaza) k.upiti.clear();
    k.upiti.insert(kljuc, q);
    return q;
}

// Runs a kept statement; it is reset when the call is done with it, so that it holds no read
// of SQLite open and no result of PostgreSQL.
class Pripremljen {
  public:
    Pripremljen(const QSqlDatabase& db, const QString& sql, const Vezivanja& v)
        : q_(pripremljen(db, sql, v)) {
        const auto motor = q_->driver() && q_->driver()->dbmsType() == QSqlDriver::PostgreSQL
                               ? Dijalekt::Motor::PostgreSQL
                               : Dijalekt::Motor::SQLite;
        for (const Vez& b : v)
            q_->bindValue(b.ime.startsWith(QLatin1Char(':')) ? b.ime : QLatin1Char(':') + b.ime,
                          Dijalekt::zaVezivanje(motor, b.vrednost));
        if (!q_->exec()) {
            const QSqlError e = q_->lastError();
            q_->finish();
            throw greskaBaze(e);
        }
    }
    ~Pripremljen() { q_->finish(); }
    Pripremljen(const Pripremljen&) = delete;
    Pripremljen& operator=(const Pripremljen&) = delete;
    QSqlQuery& q() { return *q_; }

  private:
    std::shared_ptr<QSqlQuery> q_;
};

}  // namespace

RecordSet uSkup(QSqlQuery& q, const QString& sql) { return uSkup(q, sql, ObradaReda()); }

namespace {
// The columns a statement's text reads, once typed: the same text reads the same columns with
// the same types, so a statement run once per posted line describes them once. Columns without
// a declared type are kept untyped and typed from each read's values.
QHash<QString, std::vector<Kolona>>& opisiKolona() {
    static QHash<QString, std::vector<Kolona>> k;
    return k;
}
}  // namespace

RecordSet uSkup(QSqlQuery& q, const QString& sql, const ObradaReda& obradi) {
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    const bool pg = q.driver() && q.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    sqlite3_stmt* st = pg ? nullptr : sqliteIskaz(q);

    // Per connection (its driver) and text; the names are checked against the result's, so a
    // driver address used again by another connection never lends its description.
    const QString kljucOpisa = QString::number(quintptr(q.driver()), 16) + QLatin1Char('\x1f') +
                               QString::number(n) + QLatin1Char('\x1f') + sql;
    const auto opis = opisiKolona().constFind(kljucOpisa);
    bool opisan = opis != opisiKolona().constEnd();
    for (int i = 0; opisan && i < n; ++i)
        opisan = (*opis)[size_t(i)].def.ime.compare(rec.fieldName(i), Qt::CaseInsensitive) == 0;
    std::vector<Kolona> kolone = opisan ? *opis : std::vector<Kolona>(n);
    bool netipizovanih = false;
    QStringList aliasi;
    if (pg && !opisan) aliasi = Imena::aliasi(sql);
    for (int i = 0; i < n && !opisan; ++i) {
        QString ime = rec.fieldName(i);
        if (pg) {
            bool nadjen = false;
            for (const QString& a : aliasi)
                if (a.compare(ime, Qt::CaseInsensitive) == 0) {
                    ime = a;
                    nadjen = true;
                    break;
                }
            if (!nadjen) ime = Imena::kanonsko(ime);
        }
        kolone[i] = st ? kolonaSqlite(sqlite3_column_decltype(st, i), ime)
                       : kolonaIzPolja(rec.field(i), ime);
        if (Imena::jeLogicko(ime)) {  // -1 / 0 as an integer, typed as a truth value
            kolone[i].def = kolona(ime, Vrsta::Logicki).def;
            kolone[i].pretvori = Pretvori::UInt;
        }
    }
    // Untyped columns stay untyped in the kept description; each read types them from its values.
    for (const Kolona& k : kolone)
        if (k.def.tip == AdoTip::adEmpty) netipizovanih = true;
    if (!opisan && !sql.isEmpty()) {
        if (opisiKolona().size() >= 2000) opisiKolona().clear();
        opisiKolona().insert(kljucOpisa, kolone);
    }

    std::vector<QVector<QVariant>> redovi;
    std::vector<PoslednjiDatum> kes(n);
    std::vector<Pretvori> pretvori(n);
    for (int i = 0; i < n; ++i) pretvori[i] = kolone[i].pretvori;
    while (q.next()) {
        QVector<QVariant> red(n);
        for (int i = 0; i < n; ++i) {
            QVariant v = q.value(i);
            if (v.isNull()) continue;
            if (netipizovanih && kolone[i].def.tip == AdoTip::adEmpty) odrediTip(kolone[i], v);
            red[i] = pretvori[i] == Pretvori::Nista ? std::move(v)
                                                    : normalizuj(std::move(v), pretvori[i], kes[i]);
        }
        if (obradi) obradi(red);
        redovi.push_back(std::move(red));
    }

    RecordSet rs = RecordSet::napravi({});
    for (auto& k : kolone) {
        if (k.def.tip == AdoTip::adEmpty)
            k.def = kolona(k.def.ime, Vrsta::Tekst).def;  // only Nulls
        rs.dodajPolje(k.def);
    }
    rs.rezervisi(int(redovi.size()));
    for (auto& r : redovi) rs.dodajRed(std::move(r), true);
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet upit(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
               const ObradaReda& obradi) {
    if (!v.isEmpty()) {
        Pripremljen p(db, sql, v);
        return uSkup(p.q(), sql, obradi);
    }
    QSqlQuery q(db);
    izvrsiUpit(q, sql, v);
    return uSkup(q, sql, obradi);
}

RecordSet upit(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    if (!v.isEmpty()) {
        Pripremljen p(db, sql, v);
        return uSkup(p.q(), sql);
    }
    QSqlQuery q(db);
    izvrsiUpit(q, sql, v);
    return uSkup(q, sql);
}

int izvrsi(const QSqlDatabase& db, const QString& sql, const Vezivanja& v) {
    if (!v.isEmpty()) {
        Pripremljen p(db, sql, v);
        return p.q().numRowsAffected();
    }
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
            if (p.q().numRowsAffected() != 1) return QVariant();
            return QVariant(qlonglong(sqlite3_last_insert_rowid(sqliteVeza(db))));
        }
    }
    if (!v.isEmpty()) {
        Pripremljen p(db, sql, v);
        if (!p.q().next()) return QVariant();
        QVariant r = p.q().value(0);
        return r.isNull() ? QVariant() : r;
    }
    QSqlQuery q(db);
    izvrsiUpit(q, sql, v);
    if (!q.next()) return QVariant();
    QVariant r = q.value(0);
    return r.isNull() ? QVariant() : r;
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
QHash<QString, QStringList>& katalog() {
    static QHash<QString, QStringList> k;
    return k;
}
}  // namespace

QStringList kolone(const QSqlDatabase& db, const QString& tabela) {
    if (!Dijalekt::jeIme(tabela)) return {};
    const QString kljuc = db.connectionName() + QLatin1Char('\x1f') + tabela.toLower();
    auto it = katalog().constFind(kljuc);
    if (it != katalog().constEnd()) return it.value();
    QStringList r;
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) {
        RecordSet rs =
            upit(db,
                 QStringLiteral("SELECT column_name FROM information_schema.columns "
                                "WHERE table_schema = current_schema() AND table_name = :t "
                                "ORDER BY ordinal_position"),
                 {{QStringLiteral("t"), tabela.toLower()}});
        for (; !rs.Eof(); rs.MoveNext()) r << Imena::kanonsko(rs.value(0).toString());
    } else {
        RecordSet rs = upit(db, QStringLiteral("SELECT name FROM pragma_table_info(:t)"),
                            {{QStringLiteral("t"), tabela}});
        for (; !rs.Eof(); rs.MoveNext()) r << rs.value(0).toString();
    }
    // A missing table is remembered too (later subsystems' tables are asked for on every
    // posting); DDL and schema changes forget the catalogue.
    katalog().insert(kljuc, r);
    return r;
}

void zaboraviKatalog() {
    katalog().clear();
    iskazi().clear();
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

}  // namespace zorel::Sql

// ---- write-back of bound sets ----

namespace zorel::detail {

QVariant upisiRed(const VezaZaIzmenu& veza, const QVector<PoljeDefinicija>& polja,
                  const QVector<QVariant>& stari, const QVector<QVariant>& novi,
                  const std::vector<bool>& izmenjeno, bool novRed) {
    TestKuka::tacka("upis reda");
    QSqlDatabase db = QSqlDatabase::database(veza.konekcija, false);
    const QString t = Dijalekt::navedi(veza.tabela);
    const QString k = Dijalekt::navedi(veza.kljuc);
    Sql::Vezivanja v;
    QStringList kolone;
    for (int i = 0; i < polja.size(); ++i) {
        if (!izmenjeno[size_t(i)]) continue;
        const QString ime = Sql::proveriKolonu(db, veza.tabela, polja[i].ime);
        if (novRed && ime.compare(veza.kljuc, Qt::CaseInsensitive) == 0 && !novi[i].isValid())
            continue;
        kolone << Dijalekt::navedi(ime);
        v.push_back({QStringLiteral(":p") + QString::number(v.size()), novi[i]});
    }
    if (novRed) {
        QString sql;
        if (kolone.isEmpty()) {
            sql = QStringLiteral("INSERT INTO ") + t +
                  QStringLiteral(" DEFAULT VALUES RETURNING ") + k;
        } else {
            QStringList mesta;
            for (const auto& b : v) mesta << b.ime;
            sql = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") +
                  kolone.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                  mesta.join(QLatin1Char(',')) + QStringLiteral(") RETURNING ") + k;
        }
        return Sql::skalar(db, sql, v);
    }
    int kljucIndeks = -1;
    for (int i = 0; i < polja.size(); ++i)
        if (polja[i].ime.compare(veza.kljuc, Qt::CaseInsensitive) == 0) kljucIndeks = i;
    if (kljucIndeks < 0)
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Skup nema kljuc ") + veza.kljuc);
    if (kolone.isEmpty()) return stari[kljucIndeks];
    QStringList dodele;
    for (int i = 0; i < kolone.size(); ++i) dodele << kolone[i] + QStringLiteral(" = ") + v[i].ime;
    v.push_back({QStringLiteral(":kljuc"), stari[kljucIndeks]});
    const int n = Sql::izvrsi(db,
                              QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") +
                                  dodele.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") + k +
                                  QStringLiteral(" = :kljuc"),
                              v);
    if (n == 0)
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Red za izmenu nije pronadjen."));
    return novi[kljucIndeks].isValid() ? novi[kljucIndeks] : stari[kljucIndeks];
}

void obrisiRed(const VezaZaIzmenu& veza, const QVariant& kljuc) {
    TestKuka::tacka("brisanje reda");
    QSqlDatabase db = QSqlDatabase::database(veza.konekcija, false);
    Sql::izvrsi(db,
                QStringLiteral("DELETE FROM ") + Dijalekt::navedi(veza.tabela) +
                    QStringLiteral(" WHERE ") + Dijalekt::navedi(veza.kljuc) +
                    QStringLiteral(" = :kljuc"),
                {{QStringLiteral(":kljuc"), kljuc}});
}

}  // namespace zorel::detail

#include "data/Shema.h"
#include "data/ShemaTabele.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Imena.h"
#include "data/PoglediVeze.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Srpski.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"

#include <sqlite3.h>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zorel::Shema {
namespace {

Upisnik<QString, Modul, kljuc::Tacan, nacin::PoUpisu>& upisaniModuli() {
    static Upisnik<QString, Modul, kljuc::Tacan, nacin::PoUpisu> m(QStringLiteral("Shema"));
    return m;
}

// In folder order, modules of one folder in the order of registration.
std::vector<Modul> moduli() {
    std::vector<Modul> v;
    for (const auto& [ime, m] : upisaniModuli().unosi()) v.push_back(m);
    std::stable_sort(v.begin(), v.end(),
                     [](const Modul& a, const Modul& b) { return a.redosled < b.redosled; });
    return v;
}

// The generated text of a described table, by its name.
Upisnik<QString, QString>& tabele() {
    static Upisnik<QString, QString> t(QStringLiteral("Tabele seme"));
    return t;
}

// The file's text with each "-- @tabela <Table>" line replaced by the table's statements; a
// table not described yet fails, or with `samoPoznate` stays a comment.
QString procitaj(const QString& resurs, bool samoPoznate = false) {
    QFile f(resurs);
    if (!f.open(QIODevice::ReadOnly))
        throw Greska(QStringLiteral("Shema"), QStringLiteral("Nema fajla seme ") + resurs);
    QString tekst = QString::fromUtf8(f.readAll());
    static const QRegularExpression oznaka(QStringLiteral("^--\\s*@tabela\\s+(\\w+)[ \\t]*$"),
                                           QRegularExpression::MultilineOption);
    for (qsizetype od = 0;;) {
        const auto m = oznaka.match(tekst, od);
        if (!m.hasMatch()) break;
        const QString* t = tabele().nadji(m.captured(1));
        if (!t) {
            if (!samoPoznate)
                throw Greska(
                    QStringLiteral("Shema"),
                    QStringLiteral("Nema opisa tabele %1 (%2)").arg(m.captured(1), resurs));
            od = m.capturedEnd();
            continue;
        }
        tekst.replace(m.capturedStart(), m.capturedLength(), *t);
        od = m.capturedStart() + t->size();
    }
    return tekst;
}

// Sections by version number.
std::map<int, QString> verzije(const QString& tekst) {
    static const QRegularExpression oznaka(QStringLiteral("^--\\s*@verzija\\s+(\\d+)\\s*$"),
                                           QRegularExpression::MultilineOption);
    std::map<int, QString> r;
    auto it = oznaka.globalMatch(tekst);
    int tekuca = -1;
    qsizetype pocetak = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        if (tekuca >= 0) r[tekuca] += tekst.mid(pocetak, m.capturedStart() - pocetak);
        tekuca = m.captured(1).toInt();
        pocetak = m.capturedEnd();
    }
    if (tekuca >= 0) r[tekuca] += tekst.mid(pocetak);
    return r;
}

QStringList iskazi(const QString& tekst) {
    static const QRegularExpression kraj(QStringLiteral(";[ \\t]*(\\r?\\n|$)"));
    QStringList r;
    for (const QString& deo : tekst.split(kraj)) {
        QStringList linije;
        for (const QString& l : deo.split(QLatin1Char('\n')))
            if (!l.trimmed().startsWith(QLatin1String("--"))) linije << l;
        const QString s = linije.join(QLatin1Char('\n')).trimmed();
        if (!s.isEmpty()) r << s;
    }
    return r;
}

// A column's reference as a schema file declares it: "Col TYPE ... REFERENCES Parent
// [(ParentCol)] [ON DELETE CASCADE | SET NULL]" in CREATE TABLE or ALTER TABLE ... ADD COLUMN.
struct Referenca {
    QString tabela, kolona, roditelj, kolonaRoditelja, akcija;
    QString ime() const {
        return (QStringLiteral("fk_") + tabela + QLatin1Char('_') + kolona).toLower().left(63);
    }
};

const QRegularExpression& klauzulaReference() {
    static const QRegularExpression re(
        QStringLiteral("\\s+REFERENCES\\s+(\\w+)(?:\\s*\\(\\s*(\\w+)\\s*\\))?"
                       "(\\s+ON\\s+DELETE\\s+(?:CASCADE|SET\\s+NULL|RESTRICT|NO\\s+ACTION))?"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The statement without its reference clauses, and the references it declares.
QString odvojiReference(const QString& iskaz, std::vector<Referenca>* reference,
                        const std::function<bool(const QString& roditelj)>& odvoji = {}) {
    static const QRegularExpression kreiraj(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression izmeni(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(?:COLUMN\\s+)?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prvaRec(QStringLiteral("^\\s*(\\w+)"));
    const auto k = kreiraj.match(iskaz);
    const auto a = k.hasMatch() ? QRegularExpressionMatch() : izmeni.match(iskaz);
    if (!k.hasMatch() && !a.hasMatch()) return iskaz;
    const QString tabela = k.hasMatch() ? k.captured(1) : a.captured(1);
    QStringList linije = iskaz.split(QLatin1Char('\n'));
    for (QString& l : linije) {
        const auto r = klauzulaReference().match(l);
        if (!r.hasMatch()) continue;
        // The column is the first word of its definition: after the last ',' or '(' before it.
        const QString ispred = l.left(r.capturedStart());
        const qsizetype pocetak =
            std::max(ispred.lastIndexOf(QLatin1Char(',')), ispred.lastIndexOf(QLatin1Char('(')));
        const QString kolona =
            a.hasMatch() ? a.captured(2) : prvaRec.match(ispred.mid(pocetak + 1)).captured(1);
        if (reference)
            reference->push_back({tabela, kolona, r.captured(1), r.captured(2),
                                  r.captured(3).simplified().toUpper()});
        if (!odvoji || odvoji(r.captured(1))) l.remove(r.capturedStart(), r.capturedLength());
    }
    return linije.join(QLatin1Char('\n'));
}

void napraviTabeluVerzija(const QSqlDatabase& db) {
    Sql::izvrsi(db, QStringLiteral("CREATE TABLE IF NOT EXISTS Sema_Verzija ("
                                   "Sv_Modul VARCHAR(50) NOT NULL PRIMARY KEY, "
                                   "Sv_Verzija INTEGER NOT NULL)"));
}

std::map<int, QString> deloviModula(const Modul& m) {
    if (!m.resurs.isEmpty()) return verzije(procitaj(m.resurs));
    std::map<int, QString> delovi;
    for (int v = 1; v <= m.verzijeKoda; ++v) delovi[v] = QString();
    return delovi;
}

}  // namespace

void registruj(const Modul& m) {
    upisaniModuli().registruj(m.ime, m);
    // The names are known before any query reads them back (a described table's, once it is).
    if (!m.resurs.isEmpty()) Imena::registrujIzDdl(procitaj(m.resurs, true));
}

void registrujTabelu(const QString& tabela, const QString& tekst) {
    tabele().registruj(tabela, tekst);
    Imena::registrujIzDdl(tekst);
}

void odjavi(const QString& ime) { upisaniModuli().odjavi(ime); }

namespace {

std::vector<Referenca> sveReference() {
    std::vector<Referenca> r;
    for (const Modul& m : moduli()) {
        if (m.resurs.isEmpty()) continue;
        for (const auto& [broj, tekst] : verzije(procitaj(m.resurs)))
            for (const QString& s : iskazi(tekst)) odvojiReference(s, &r);
    }
    return r;
}

// PostgreSQL refuses a reference to a table that does not exist yet, and the folders create
// their tables in folder order: the references go in once both tables are there, each as a
// named constraint, so a later start adds what an interrupted one left out.
void dodajReferencePostgres(const QSqlDatabase& db) {
    // Referring columns that already have their key (declared inline, or added before).
    QSet<QString> postojece;
    RecordSet rs = Sql::upit(
        db, QStringLiteral(
                "SELECT k.table_name, k.column_name FROM information_schema.table_constraints t "
                "JOIN information_schema.key_column_usage k ON k.constraint_schema = "
                "t.constraint_schema "
                "AND k.constraint_name = t.constraint_name "
                "WHERE t.constraint_type = 'FOREIGN KEY' AND t.table_schema = current_schema()"));
    const auto oznaka = [](const QString& t, const QString& k) {
        return (t + QLatin1Char('.') + k).toLower();
    };
    for (; !rs.Eof(); rs.MoveNext())
        postojece.insert(oznaka(rs.value(0).toString(), rs.value(1).toString()));
    for (const Referenca& r : sveReference()) {
        if (postojece.contains(oznaka(r.tabela, r.kolona))) continue;
        if (Sql::kolone(db, r.roditelj).isEmpty()) continue;
        const QStringList kolone = Sql::kolone(db, r.tabela);
        if (!kolone.contains(r.kolona, Qt::CaseInsensitive)) continue;
        QString sql =
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4")
                .arg(Dijalekt::navedi(r.tabela), Dijalekt::navedi(r.ime()),
                     Dijalekt::navedi(r.kolona), Dijalekt::navedi(r.roditelj));
        if (!r.kolonaRoditelja.isEmpty())
            sql += QStringLiteral(" (") + Dijalekt::navedi(r.kolonaRoditelja) + QLatin1Char(')');
        if (!r.akcija.isEmpty()) sql += QLatin1Char(' ') + r.akcija;
        Sql::izvrsi(db, sql);
        postojece.insert(oznaka(r.tabela, r.kolona));
    }
}

// SQLite applies the schema with references unchecked (a folder's seeds may refer to rows of a
// later folder) and checks every row once all is in.
void proveriReferenceSqlite(const QSqlDatabase& db) {
    RecordSet rs = Sql::upit(
        db, QStringLiteral("SELECT \"table\", rowid, \"parent\" FROM pragma_foreign_key_check"));
    if (rs.Eof()) return;
    throw Greska(QStringLiteral("Shema"),
                 QStringLiteral("Red tabele %1 (%2) upucuje na nepostojeci red tabele %3.")
                     .arg(rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString()));
}

}  // namespace

void izvrsiDdl(const QSqlDatabase& db, const QString& ddl) {
    const auto m = Dijalekt::motor(db);
    static const QLatin1String samoPostgres("@POSTGRESQL@");
    for (QString s : iskazi(ddl)) {
        if (s.startsWith(samoPostgres)) {
            if (m != Dijalekt::Motor::PostgreSQL) continue;
            s = s.mid(samoPostgres.size()).trimmed();
        }
        Sql::izvrsi(db, Dijalekt::ddl(
                            m, m == Dijalekt::Motor::PostgreSQL
                                   ? odvojiReference(s, nullptr,
                                                     [&](const QString& roditelj) {
                                                         return Sql::kolone(db, roditelj).isEmpty();
                                                     })
                                   : s));
    }
    Imena::registrujIzDdl(ddl);
    Sql::zaboraviKatalog();
}

int verzija(const QSqlDatabase& db, const QString& modul) {
    if (Sql::kolone(db, QStringLiteral("Sema_Verzija")).isEmpty()) return 0;
    return Sql::skalar(db,
                       QStringLiteral("SELECT Sv_Verzija FROM Sema_Verzija WHERE Sv_Modul = :m"),
                       {{QStringLiteral("m"), modul}})
        .toInt();
}

namespace {
using KoraciVeze =
    Upisnik<QString, std::function<void(const QSqlDatabase&)>, kljuc::Tacan, nacin::PoUpisu>;
KoraciVeze& koraciVeze() {
    static KoraciVeze k(QStringLiteral("Koraci veze"));
    return k;
}
}  // namespace

void primeni(const QSqlDatabase& db) {
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    // SQLite: references unchecked while the schema goes in (the pragma is a no-op inside a
    // transaction), and checked whole at the end.
    struct ProveraReferenci {
        QSqlDatabase db;
        bool ukljuci = false;
        ~ProveraReferenci() {
            if (ukljuci) Sql::izvrsi(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        }
    } provera{db};
    if (!pg && !Transakcija::uToku(db) &&
        Sql::skalar(db, QStringLiteral("PRAGMA foreign_keys")).toInt() == 1) {
        Sql::izvrsi(db, QStringLiteral("PRAGMA foreign_keys = OFF"));
        provera.ukljuci = true;
    }
    Imena::registruj(QStringLiteral("Sema_Verzija"));
    Imena::registruj(QStringLiteral("Sv_Modul"));
    Imena::registruj(QStringLiteral("Sv_Verzija"));
    {
        Transakcija t(db);
        // Two workstations opening a new server database at once apply it once.
        if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
            Sql::skalar(db, QStringLiteral("SELECT pg_advisory_xact_lock(7310001)"));
        napraviTabeluVerzija(db);
        Srpski::napraviUBazi(db);  // text columns are declared with it
        t.Potvrdi();
    }
    Sql::zaboraviKatalog();
    // The versions as they stand, read once: a section recorded there is passed over without a
    // transaction of its own (versions only grow); one still to come is checked again under the
    // lock before it goes in.
    QHash<QString, int> zapisane;
    for (RecordSet rs =
             Sql::upit(db, QStringLiteral("SELECT Sv_Modul, Sv_Verzija FROM Sema_Verzija"));
         !rs.Eof(); rs.MoveNext())
        zapisane.insert(rs.value(0).toString(), rs.value(1).toInt());
    bool primenjeno = false;
    for (const Modul& m : moduli()) {
        const auto delovi = deloviModula(m);
        for (const auto& [broj, tekst] : delovi) {
            if (zapisane.value(m.ime) >= broj) continue;
            Transakcija t(db);
            if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
                Sql::skalar(db, QStringLiteral("SELECT pg_advisory_xact_lock(7310001)"));
            if (verzija(db, m.ime) >= broj) {
                t.Potvrdi();
                continue;
            }
            // The kept views of the connection steps bind the tables a step may change; they
            // are made again after the steps.
            if (!primenjeno) PoglediVeze::ukloni(db);
            izvrsiDdl(db, tekst);
            primenjeno = true;
            if (m.seme) m.seme(db, broj);
            if (Sql::izvrsi(
                    db,
                    QStringLiteral("UPDATE Sema_Verzija SET Sv_Verzija = :v WHERE Sv_Modul = :m"),
                    {{QStringLiteral("v"), broj}, {QStringLiteral("m"), m.ime}}) == 0)
                Sql::izvrsi(db,
                            QStringLiteral(
                                "INSERT INTO Sema_Verzija (Sv_Modul, Sv_Verzija) VALUES (:m, :v)"),
                            {{QStringLiteral("m"), m.ime}, {QStringLiteral("v"), broj}});
            t.Potvrdi();
        }
    }
    Sql::zaboraviKatalog();
    if (pg || primenjeno) {  // the check is a whole scan: only after something went in
        Transakcija t(db);
        if (pg) {
            Sql::skalar(db, QStringLiteral("SELECT pg_advisory_xact_lock(7310001)"));
            dodajReferencePostgres(db);
        } else {
            proveriReferenceSqlite(db);
        }
        t.Potvrdi();
    }
    for (const auto& korak : koraciVeze().unosi()) korak.second(db);
}

void registrujKorakVeze(const QString& ime, std::function<void(const QSqlDatabase& db)> korak) {
    koraciVeze().registruj(ime, std::move(korak));
}

QString nepotpuna(const QSqlDatabase& db) {
    // A connection of that name may have read another database before.
    Sql::zaboraviKatalog();
    const QString r = nepotpuna([&](const QString& m) { return verzija(db, m); },
                                [&](const QString& t) { return !Sql::kolone(db, t).isEmpty(); });
    Sql::zaboraviKatalog();
    return r;
}

QString nepotpuna(sqlite3* db) {
    // The first column of the first row of a statement with one bound text; empty when none.
    const auto jedan = [db](const char* sql, const QString& vrednost) {
        sqlite3_stmt* st = nullptr;
        QString r;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray v = vrednost.toUtf8();
            sqlite3_bind_text(st, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        return r;
    };
    const auto imaTabelu = [&](const QString& t) {
        return jedan(
                   "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = "
                   "lower(?)",
                   t)
                   .toInt() > 0;
    };
    const bool verzije = imaTabelu(QStringLiteral("Sema_Verzija"));
    return nepotpuna(
        [&](const QString& m) {
            return verzije
                       ? jedan("SELECT Sv_Verzija FROM Sema_Verzija WHERE Sv_Modul = ?", m).toInt()
                       : 0;
        },
        imaTabelu);
}

QString nepotpuna(const std::function<int(const QString& modul)>& verzijaModula,
                  const std::function<bool(const QString& tabela)>& imaTabelu) {
    if (!imaTabelu(QStringLiteral("Sema_Verzija"))) return QStringLiteral("nema tabele verzija");
    static const QRegularExpression tabela(
        QStringLiteral("\\b(CREATE|DROP)\\s+TABLE\\s+(?:IF\\s+(?:NOT\\s+)?EXISTS\\s+)?([A-Za-z_][A-"
                       "Za-z0-9_]*)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const Modul& m : moduli()) {
        const auto delovi = deloviModula(m);
        if (delovi.empty()) continue;
        const int v = verzijaModula(m.ime);
        if (v < 1 || v > delovi.rbegin()->first)
            return QStringLiteral("modul %1 u verziji %2").arg(m.ime).arg(v);
        QStringList tabele;
        for (const auto& [broj, tekst] : delovi) {
            if (broj > v) break;
            for (auto it = tabela.globalMatch(tekst); it.hasNext();) {
                const auto r = it.next();
                const QString ime = r.captured(2);
                if (r.captured(1).compare(QLatin1String("CREATE"), Qt::CaseInsensitive) == 0)
                    tabele << ime;
                else
                    tabele.removeAll(ime);
            }
        }
        for (const QString& t : tabele)
            if (!imaTabelu(t)) return QStringLiteral("nema tabele ") + t;
    }
    return QString();
}

QByteArray otisak() {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const Modul& m : moduli()) {
        h.addData(m.ime.toUtf8());
        h.addData(m.resurs.isEmpty() ? m.otisakKoda : procitaj(m.resurs).toUtf8());
    }
    return h.result().toHex().left(12);
}

}  // namespace zorel::Shema

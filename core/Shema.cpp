/*
 * Keeps the list of registered schema modules and brings a database up to their latest versions. A
 * module is either a script cut into numbered sections or a count of versions carried out by its
 * own function. primeni walks the modules by redosled and their versions upwards, and records each
 * finished version in Sema_Verzija, where verzija reads it back. Modules must therefore be
 * registered before primeni runs.
 */
#include "core/Shema.h"

#include "core/Dijalekt.h"
#include "core/Greska.h"
#include "core/Imena.h"
#include "core/Sql.h"
#include "core/Transakcija.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <map>

namespace zorel::Shema {
namespace {

std::vector<Modul>& moduli() {
    // Built on first use, so a module can register even during static initialisation.
    static std::vector<Modul> m;
    return m;
}

QString procitaj(const QString& resurs) {
    QFile f(resurs);
    if (!f.open(QIODevice::ReadOnly))
        throw Greska(QStringLiteral("Shema"), QStringLiteral("Nema fajla seme ") + resurs);
    return QString::fromUtf8(f.readAll());
}

// Sections by version number.
std::map<int, QString> verzije(const QString& tekst) {
    static const QRegularExpression oznaka(QStringLiteral("^--\\s*@verzija\\s+(\\d+)\\s*$"),
                                           QRegularExpression::MultilineOption);
    // The map puts sections in ascending order whatever their order in the script. Text before the
    // first mark is dropped, and sections that repeat a number are joined.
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
    // Only a ';' at the end of a line closes a statement; one in mid-line, or with a comment after
    // it, does not. A script must not end a line with ';' inside a literal or a body, or it is cut
    // there.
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

void napraviTabeluVerzija(const QSqlDatabase& db) {
    Sql::izvrsi(db, QStringLiteral("CREATE TABLE IF NOT EXISTS Sema_Verzija ("
                                   "Sv_Modul VARCHAR(50) NOT NULL PRIMARY KEY, "
                                   "Sv_Verzija INTEGER NOT NULL)"));
}

std::map<int, QString> deloviModula(const Modul& m) {
    if (!m.resurs.isEmpty()) return verzije(procitaj(m.resurs));
    std::map<int, QString> delovi;
    // A module without a script gets empty sections: with verzijeKoda 3, versions 1 to 3 run no
    // statements and leave the work to seme.
    for (int v = 1; v <= m.verzijeKoda; ++v) delovi[v] = QString();
    return delovi;
}

}  // namespace

void registruj(const Modul& m) {
    auto& v = moduli();
    // Registering a name again replaces the earlier module instead of running both.
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Modul& x) { return x.ime == m.ime; }), v.end());
    v.push_back(m);
    // The stable sort keeps modules of equal redosled in the order they were registered.
    std::stable_sort(v.begin(), v.end(), [](const Modul& a, const Modul& b) { return a.redosled < b.redosled; });
    // The names are known before any query reads them back.
    if (!m.resurs.isEmpty()) Imena::registrujIzDdl(procitaj(m.resurs));
}

void odjavi(const QString& ime) {
    auto& v = moduli();
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Modul& x) { return x.ime == ime; }), v.end());
}

void izvrsiDdl(const QSqlDatabase& db, const QString& ddl) {
    const auto m = Dijalekt::motor(db);
    for (const QString& s : iskazi(ddl)) Sql::izvrsi(db, Dijalekt::ddl(m, s));
    Imena::registrujIzDdl(ddl);
    Sql::zaboraviKatalog();
}

int verzija(const QSqlDatabase& db, const QString& modul) {
    // A missing table, like a module without a row, reads as version 0, so every section numbered
    // from 1 is still due.
    if (Sql::kolone(db, QStringLiteral("Sema_Verzija")).isEmpty()) return 0;
    return Sql::skalar(db, QStringLiteral("SELECT Sv_Verzija FROM Sema_Verzija WHERE Sv_Modul = :m"),
                       {{QStringLiteral("m"), modul}})
        .toInt();
}

void primeni(const QSqlDatabase& db) {
    Imena::registruj(QStringLiteral("Sema_Verzija"));
    Imena::registruj(QStringLiteral("Sv_Modul"));
    Imena::registruj(QStringLiteral("Sv_Verzija"));
    {
        Transakcija t(db);
        // Two workstations opening a new server database at once apply it once.
        if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
            Sql::skalar(db, QStringLiteral("SELECT pg_advisory_xact_lock(7310001)"));
        napraviTabeluVerzija(db);
        t.Potvrdi();
    }
    Sql::zaboraviKatalog();
    for (const Modul& m : moduli()) {
        const auto delovi = deloviModula(m);
        for (const auto& [broj, tekst] : delovi) {
            // One transaction per version holds its statements, its code step and its new number,
            // so a failure later on leaves the finished versions recorded and the next run goes on
            // from there.
            Transakcija t(db);
            if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
                Sql::skalar(db, QStringLiteral("SELECT pg_advisory_xact_lock(7310001)"));
            // Read again under the lock, since another workstation may have applied this version
            // during the wait. With version 2 stored, sections 1 and 2 are passed over and 3 runs.
            if (verzija(db, m.ime) >= broj) {
                t.Potvrdi();
                continue;
            }
            izvrsiDdl(db, tekst);
            if (m.seme) m.seme(db, broj);
            // The first version of a module finds no row to update, so the row is inserted then.
            if (Sql::izvrsi(db, QStringLiteral("UPDATE Sema_Verzija SET Sv_Verzija = :v WHERE Sv_Modul = :m"),
                            {{QStringLiteral("v"), broj}, {QStringLiteral("m"), m.ime}}) == 0)
                Sql::izvrsi(db, QStringLiteral("INSERT INTO Sema_Verzija (Sv_Modul, Sv_Verzija) VALUES (:m, :v)"),
                            {{QStringLiteral("m"), m.ime}, {QStringLiteral("v"), broj}});
            t.Potvrdi();
        }
    }
    Sql::zaboraviKatalog();
}

// A short mark of the registered schemas, which changes with a module's name, its place in the
// order or its script. A change inside a seme function shows only through otisakKoda.
QByteArray otisak() {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const Modul& m : moduli()) {
        h.addData(m.ime.toUtf8());
        h.addData(m.resurs.isEmpty() ? m.otisakKoda : procitaj(m.resurs).toUtf8());
    }
    return h.result().toHex().left(12);
}

}  // namespace zorel::Shema

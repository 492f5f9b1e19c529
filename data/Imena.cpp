/*
 * Keeps table and column names as the schema spelled them. registruj and registrujIzDdl fill one
 * registry that kanonsko reads, so the DDL has to be registered before names are looked up. The
 * same pass over the DDL fills the set behind jeLogicko. aliasi stands apart: it scans a query's
 * text and registers nothing.
 */
#include "data/Imena.h"

#include "data/Upisnik.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace zorel::Imena {
namespace {
// Letter case ignored; a name met again in another statement is normal, the later spelling wins.
using Registar = Upisnik<QString, QString, kljuc::BezVelicineSlova, nacin::Ponovljiv>;
Registar& registar() {
    static Registar r(QStringLiteral("Imena"));
    return r;
}

// Lower-cased column names without their table: a LOGICKI column in one table marks that name for
// all tables.
QSet<QString>& logicke() {
    static QSet<QString> s;
    return s;
}

// Words that open a table constraint, such as "PRIMARY KEY (A, B)", which must not be registered
// as a column.
bool jeKljucnaRec(const QString& s) {
    static const QStringList reci = {QStringLiteral("primary"), QStringLiteral("foreign"),
                                     QStringLiteral("unique"), QStringLiteral("check"),
                                     QStringLiteral("constraint")};
    return reci.contains(s.toLower());
}

// Splits the body of a CREATE TABLE at the commas outside parentheses.
QStringList delovi(const QString& telo) {
    QStringList r;
    int dubina = 0;
    int pocetak = 0;
    for (int i = 0; i < telo.size(); ++i) {
        const QChar c = telo[i];
        if (c == QLatin1Char('('))
            ++dubina;
        else if (c == QLatin1Char(')'))
            --dubina;
        else if (c == QLatin1Char(',') && dubina == 0) {
            // "A INTEGER, B NUMERIC(10,2)" gives two pieces, since the second comma lies at depth
            // 1.
            r << telo.mid(pocetak, i - pocetak);
            pocetak = i + 1;
        }
    }
    // The last piece has no comma after it; an empty body gives one empty piece, which prvoIme
    // doesn't match.
    r << telo.mid(pocetak);
    return r;
}
}  // namespace

void registruj(const QString& ime) {
    if (!ime.isEmpty()) registar().registruj(ime, ime);
}

void registrujIzDdl(const QString& ddl) {
    static const QRegularExpression tabela(
        QStringLiteral(
            "CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\"?([A-Za-z_][A-Za-z0-9_]*)\"?\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dodaj(
        QStringLiteral("ALTER\\s+TABLE\\s+\"?([A-Za-z_][A-Za-z0-9_]*)\"?\\s+ADD\\s+(?:COLUMN\\s+)?"
                       "\"?([A-Za-z_][A-Za-z0-9_]*)\"?\\s+([A-Za-z_]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prvoIme(
        QStringLiteral("^\\s*\"?([A-Za-z_][A-Za-z0-9_]*)\"?(?:\\s+([A-Za-z_]+))?"));

    auto it = tabela.globalMatch(ddl);
    while (it.hasNext()) {
        const auto m = it.next();
        registruj(m.captured(1));
        // The body runs to the parenthesis that closes the one after the name.
        int dubina = 1;
        int i = m.capturedEnd(0);
        const int pocetak = i;
        for (; i < ddl.size() && dubina > 0; ++i) {
            if (ddl[i] == QLatin1Char('('))
                ++dubina;
            else if (ddl[i] == QLatin1Char(')'))
                --dubina;
        }
        // i stands one past the closing parenthesis, hence the - 1: in "CREATE TABLE T (A INT)"
        // the body starts at 16, i ends at 22, and 5 characters are taken.
        for (const QString& deo : delovi(ddl.mid(pocetak, i - pocetak - 1))) {
            const auto k = prvoIme.match(deo);
            if (!k.hasMatch() || jeKljucnaRec(k.captured(1))) continue;
            registruj(k.captured(1));
            if (k.captured(2).compare(QLatin1String("LOGICKI"), Qt::CaseInsensitive) == 0)
                logicke().insert(k.captured(1).toLower());
        }
    }
    auto it2 = dodaj.globalMatch(ddl);
    while (it2.hasNext()) {
        const auto m = it2.next();
        // The table is registered here too, so an ALTER read without its CREATE still gives both
        // names.
        registruj(m.captured(1));
        registruj(m.captured(2));
        if (m.captured(3).compare(QLatin1String("LOGICKI"), Qt::CaseInsensitive) == 0)
            logicke().insert(m.captured(2).toLower());
    }
}

bool jeLogicko(const QString& kolona) { return logicke().contains(kolona.toLower()); }

QString kanonsko(const QString& ime) {
    const QString* k = registar().nadji(ime);
    return k ? *k : ime;
}

QStringList aliasi(const QString& sql) {
    static QHash<QString, QStringList> kes;
    auto it = kes.constFind(sql);
    if (it != kes.constEnd()) return it.value();
    static const QRegularExpression re(QStringLiteral("\\bAS\\s+\"?([A-Za-z_][A-Za-z0-9_]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    // The names stay as the query spells them, in text order, repeats kept.
    QStringList r;
    auto mi = re.globalMatch(sql);
    while (mi.hasNext()) r << mi.next().captured(1);
    // The keys are whole query texts, so the cache is emptied once it passes 4096 entries instead
    // of growing with each new text.
    if (kes.size() > 4096) kes.clear();
    kes.insert(sql, r);
    return r;
}

}  // namespace zorel::Imena

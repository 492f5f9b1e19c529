/*
 * Builds the SQL text of two books from SELECTs that other code registers under numbers. Two
 * registries, one per book, live in function-local statics, and each function that touches one
 * holds the same mutex while doing so. The text is put together under that lock: the stored
 * functions are called with the caller's options and their results joined into one union, which is
 * then ordered, numbered or counted. No query runs here; callers get a string whose named
 * parameters they still have to bind.
 */
#include "ledger/knjige/IzvoriTK.h"

#include "data/UnijaPogleda.h"
#include "data/Upisnik.h"

#include <QMutex>
#include <QRegularExpression>

namespace zorel::IzvoriTK {
namespace {

// Built on the first call, so a registration made during another unit's static initialisation
// finds it ready. QMutex is not recursive: a registered Upit must not call back into a locking
// function of this namespace, because its text is built while the lock is held.
QMutex& mutex() {
    static QMutex m;
    return m;
}
using Registar = Upisnik<int, Upit>;
Registar& knjiga() {
    static Registar r(QStringLiteral("Izvori trgovacke knjige"));
    return r;
}
Registar& kpo() {
    static Registar r(QStringLiteral("Izvori KPO knjige"));
    return r;
}

using UnijaPogleda::Kolona;
// The ordering text and the prefix search below name these columns literally, so a rename here has
// to be carried there too.
const Kolona kKnjiga[] = {
    {"Tk_Id", "INTEGER"},
    {"Id", "INTEGER"},
    {"Datum", "DATETIME"},
    {"Opis", "VARCHAR(5000)"},
    {"Zaduzenje", "DOUBLE PRECISION"},
    {"Razduzenje", "DOUBLE PRECISION"},
    {"Datum_Uplate", "DATETIME"},
    {"Iznos_Uplate", "DOUBLE PRECISION"},
    {"Datum_Sort", "DATETIME"},
};
const Kolona kKPO[] = {
    {"Datum", "DATETIME"},
    {"Opis", "VARCHAR(5000)"},
    {"Prihod_Proizvodi", "DOUBLE PRECISION"},
    {"Prihod_Usluge", "DOUBLE PRECISION"},
};

// Every source read by column name (UnijaPogleda: typed on PostgreSQL, without a branch of no
// table there when a source is registered).
template <std::size_t N>
QString spoj(const Opcije& o, const Kolona (&kolone)[N], const Registar& r) {
    const QString spisak = UnijaPogleda::spisak(o.motor, kolone);
    QStringList izvori;
    // The source's number makes its alias unique: source 3 becomes SELECT ... FROM (its text) i3.
    for (const auto& [broj, upit] : r.unosi())
        izvori << QStringLiteral("SELECT ") + spisak + QStringLiteral(" FROM (") + upit(o) +
                      QStringLiteral(") i") + QString::number(broj);
    return UnijaPogleda::unija(o.motor, kolone, izvori);
}

}  // namespace

Pazari pazari(const QString& strVrstaDelatnosti, bool blnPoNacinima, bool blnPoStatusima) {
    // The business kind decides before either flag is looked at, in any letter case.
    if (strVrstaDelatnosti.compare(QLatin1String("BREM"), Qt::CaseInsensitive) == 0)
        return Pazari::Brem;
    // The status flag counts only together with the payment-method flag; alone it still gives
    // PoDanu.
    if (!blnPoNacinima) return Pazari::PoDanu;
    return blnPoStatusima ? Pazari::PoNacinimaIStatusima : Pazari::PoNacinima;
}

void registruj(int broj, Upit upit) {
    QMutexLocker l(&mutex());
    knjiga().registruj(broj, std::move(upit));
}

void odjavi(int broj) {
    QMutexLocker l(&mutex());
    knjiga().odjavi(broj);
}

std::vector<int> brojevi() {
    QMutexLocker l(&mutex());
    std::vector<int> r;
    for (const auto& [b, u] : knjiga().unosi()) r.push_back(b);
    return r;
}

// Gives back a copy, so the caller can use the source after the lock is released even if it is
// unregistered meanwhile.
Upit nadji(int broj) {
    QMutexLocker l(&mutex());
    const Upit* u = knjiga().nadji(broj);
    return u ? *u : Upit();
}

namespace {
// The CASE terms put Null first on both engines, since by default SQLite sorts Null first and
// PostgreSQL last. Tk_Id and Id settle ties. The list and the row search share this text, so a
// found row number matches the row's place in the list.
const QString kRedosled = QStringLiteral(
    "Datum_Sort, CASE WHEN Iznos_Uplate IS NULL THEN 0 ELSE 1 END, Iznos_Uplate, CASE WHEN "
    "Razduzenje IS NULL THEN 0 ELSE 1 END, Razduzenje, Tk_Id, Id");
}

QString unija(const Opcije& o) {
    QMutexLocker l(&mutex());
    return QStringLiteral("SELECT * FROM (") + spoj(o, kKnjiga, knjiga()) +
           QStringLiteral(") k ORDER BY ") + kRedosled;
}

// The sources counted one by one: no row of them is built.
QString brojRedova(const Opcije& o) {
    // Starting from 0 keeps the statement valid with no source; with sources 1 and 2 it reads
    // SELECT 0 + (count of i1) + (count of i2).
    QMutexLocker l(&mutex());
    QString s = QStringLiteral("SELECT 0");
    for (const auto& [broj, upit] : knjiga().unosi())
        s += QStringLiteral(" + (SELECT COUNT(*) FROM (") + upit(o) + QStringLiteral(") i") +
             QString::number(broj) + u')';
    return s;
}

QString prviPoOpisu(const Opcije& o) {
    // Rows are numbered in the inner query, before the filter on Opis, so Rn is the place among
    // all rows and not among the matches. Comparing with SUBSTR instead of LIKE keeps % and _ in
    // the prefix literal; :Duzina must be the prefix's length.
    QMutexLocker l(&mutex());
    return QStringLiteral("SELECT x.Rn FROM (SELECT ROW_NUMBER() OVER (ORDER BY ") + kRedosled +
           QStringLiteral(") AS Rn, Opis FROM (") + spoj(o, kKnjiga, knjiga()) +
           QStringLiteral(
               ") k) x WHERE SUBSTR(x.Opis, 1, :Duzina) = :Prefiks ORDER BY x.Rn LIMIT 1");
}

QString polozaj(const Opcije& o) {
    // The word boundary keeps a longer name that merely starts with :GodOd or :GodDo from being
    // renamed.
    static const QRegularExpression od(QStringLiteral(":GodOd\\b")),
        doDana(QStringLiteral(":GodDo\\b"));
    // Renaming the day's parameters lets the same sources appear twice in one statement with two
    // periods. With 120 rows counted before the day and the match third in it, the result is 123;
    // with no match MAX gives Null and COALESCE turns it into 0. Both helpers take the mutex
    // themselves, so it must not be held here.
    QString dan = prviPoOpisu(o);
    dan.replace(od, QStringLiteral(":DanOd")).replace(doDana, QStringLiteral(":DanDo"));
    // The day's row named once: the count runs only when it is there.
    return QStringLiteral("SELECT COALESCE(MAX(d.Rn + (") + brojRedova(o) +
           QStringLiteral(")), 0) FROM (") + dan + QStringLiteral(") d");
}

// Names come without the colon, once each, in order of first appearance: a text with :ZlgId,
// :GodOd and :ZlgId again gives ZlgId, GodOd.
QStringList imenaParametara(const QString& sql) {
    static const QRegularExpression ime(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList r;
    for (auto it = ime.globalMatch(sql); it.hasNext();) {
        const QString n = it.next().captured(1);
        if (!r.contains(n)) r << n;
    }
    return r;
}

void registrujKPO(int broj, Upit upit) {
    QMutexLocker l(&mutex());
    kpo().registruj(broj, std::move(upit));
}

void odjaviKPO(int broj) {
    QMutexLocker l(&mutex());
    kpo().odjavi(broj);
}

QString unijaKPO(const Opcije& o) {
    QMutexLocker l(&mutex());
    // Null plus a number is Null in SQL, so each part is made 0 for the total: 100 and Null give
    // 100, while the two columns themselves stay as delivered.
    return QStringLiteral(
               "SELECT Datum, Opis, Prihod_Proizvodi, Prihod_Usluge, COALESCE(Prihod_Proizvodi, "
               "0) + COALESCE(Prihod_Usluge, 0) AS Prihod_Ukupno FROM (") +
           spoj(o, kKPO, kpo()) + QStringLiteral(") k ORDER BY Datum, Opis");
}

// The cast to integer drops the leading zeros, so 2011-03-05 gives 5.3.2011. The expression is
// pasted in three times, and a Null date makes the whole text Null.
QString kratakDatum(Dijalekt::Motor m, const QString& izraz) {
    if (m == Dijalekt::Motor::PostgreSQL) {
        const auto deo = [&](const char* d) -> QString {
            return QStringLiteral("CAST(EXTRACT(") + QLatin1String(d) + QStringLiteral(" FROM ") +
                   izraz + QStringLiteral(") AS INTEGER)");
        };
        return deo("DAY") + QStringLiteral(" || '.' || ") + deo("MONTH") +
               QStringLiteral(" || '.' || ") + deo("YEAR");
    }
    const auto deo = [&](const char* f) -> QString {
        return QStringLiteral("CAST(strftime('") + QLatin1String(f) + QStringLiteral("', ") +
               izraz + QStringLiteral(") AS INTEGER)");
    };
    return deo("%d") + QStringLiteral(" || '.' || ") + deo("%m") + QStringLiteral(" || '.' || ") +
           deo("%Y");
}

// PostgreSQL cuts the value to 500 characters in this cast; SQLite ignores the length.
QString tekst(const QString& izraz) {
    return QStringLiteral("COALESCE(CAST(") + izraz + QStringLiteral(" AS VARCHAR(500)), '')");
}

}  // namespace zorel::IzvoriTK

/*
 * Hands out and checks ordinals and document numbers within a scope of rows. Uzmi, UzmiIliOdbij
 * and UzmiBroj follow one path: require a running transaction, lock the scope, ask Zauzet, then
 * keep the value, replace it or refuse it. Zauzet and Sledeci build their WHERE clause with the
 * same helper, so both look at the same rows. The lock must come before the reads and the caller
 * must store the value in the same transaction, because the lock ends with it. The remaining
 * functions clear repeat marks and turn refused writes into messages.
 */
#include "core/RedniBroj.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

namespace zorel::RedniBroj {
namespace {

// A hash that every process computes alike (FNV-1a over UTF-8), as a 32-bit lock key.
qint32 trajniHes(const QString& tekst) {
    // The hash must agree between workstations, since both sides have to ask for the same lock;
    // Qt's qHash may be seeded differently in each process.
    quint32 h = 2166136261u;
    for (const char c : tekst.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return qint32(h);
}

// Decides whether the scope is bounded by the firm; a table without the column is numbered across
// all its rows.
bool imaFirmu(const QSqlDatabase& db, const QString& tabela) {
    for (const QString& k : Sql::kolone(db, tabela))
        if (k.compare(QLatin1String("Kom_Id"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The scope's WHERE clause (bound), the row itself left out.
QString uslov(const QSqlDatabase& db, const Opseg& o, Sql::Vezivanja& v) {
    const QString t = Sql::proveriTabelu(db, o.tabela);
    QStringList delovi;
    const auto dodaj = [&](const QString& izraz, const QString& op, const QVariant& vrednost) {
        // The name comes from the count of bindings so far (:o0, :o1, ...), so v must be the same
        // list that the query is then run with.
        const QString ime = QStringLiteral(":o") + QString::number(v.size());
        delovi << izraz + op + ime;
        v.push_back({ime, vrednost});
    };
    if (imaFirmu(db, t)) dodaj(QStringLiteral("Kom_Id"), QStringLiteral(" = "), sesija().lngKomId);
    for (const auto& [kolona, vrednost] : o.serija)
        dodaj(Dijalekt::navedi(Sql::proveriKolonu(db, t, kolona)), QStringLiteral(" = "), vrednost);
    if (!o.kolonaDatuma.isEmpty()) {
        const QString d = Dijalekt::navedi(Sql::proveriKolonu(db, t, o.kolonaDatuma));
        // The year is a half-open range: for 2024, from 2024-01-01 00:00 up to but not including
        // 2025-01-01 00:00, so a document late on 31 December still counts.
        dodaj(d, QStringLiteral(" >= "), QDateTime(QDate(o.godina, 1, 1), QTime(0, 0)));
        dodaj(d, QStringLiteral(" < "), QDateTime(QDate(o.godina + 1, 1, 1), QTime(0, 0)));
    }
    // A new document has no id yet and leaves nothing out; a saved one must not find its own
    // number taken.
    if (!o.kljuc.isEmpty() && o.id > 0)
        dodaj(Dijalekt::navedi(Sql::proveriKolonu(db, t, o.kljuc)), QStringLiteral(" <> "), o.id);
    // The parentheses keep an OR inside the condition from escaping the ANDs around it.
    if (!o.uslov.isEmpty()) delovi << QStringLiteral("(") + o.uslov + QStringLiteral(")");
    return delovi.isEmpty() ? QString()
                            : QStringLiteral(" WHERE ") + delovi.join(QStringLiteral(" AND "));
}

}  // namespace

void Zakljucaj(const Opseg& o) {
    if (o.zakljucaj) {
        o.zakljucaj();
        return;
    }
    const QSqlDatabase db = modBaza::cnBaza();
    // The lock lasts as long as the transaction, so without one it would be gone before the number
    // is stored.
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL || !Transakcija::uToku(db)) return;
    // The text names table, column and series values in the order given, so callers that share a
    // scope must list its series in the same order to meet on one lock. The extra condition is not
    // part of it: scopes that differ only there wait for each other.
    QString serija = o.tabela.toUpper() + QLatin1Char('.') + o.kolona.toUpper();
    for (const auto& [kolona, vrednost] : o.serija)
        serija += QLatin1Char('|') + kolona.toUpper() + QLatin1Char('=') + vrednost.toString();
    // The two-key form: a key space apart from the ledger's one-key locks.
    const int godina = o.kolonaDatuma.isEmpty() ? 0 : o.godina;
    // The second key joins firm and year: firm 3 in 2024 gives 3 * 10000 + 2024 = 32024, and 30000
    // when no date bounds the scope. The arithmetic is unsigned, so a large firm id wraps instead
    // of overflowing. Scopes that happen to share both keys only wait for each other.
    Sql::skalar(
        db,
        QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_advisory_xact_lock(CAST(:s AS INTEGER), "
                       "CAST(:f AS INTEGER))) z"),
        {{QStringLiteral("s"), trajniHes(serija)},
         {QStringLiteral("f"), qint32(quint32(sesija().lngKomId) * 10000u + quint32(godina))}});
}

bool Zauzet(const Opseg& o, const QVariant& vrednost) {
    const QSqlDatabase db = modBaza::cnBaza();
    Sql::Vezivanja v;
    const QString gde = uslov(db, o, v);
    const QString k = Dijalekt::navedi(Sql::proveriKolonu(db, o.tabela, o.kolona));
    v.push_back({QStringLiteral("rb"), vrednost});
    return Sql::skalar(
               db,
               QStringLiteral("SELECT COUNT(*) FROM ") + Dijalekt::navedi(o.tabela) +
                   (gde.isEmpty() ? QStringLiteral(" WHERE ") : gde + QStringLiteral(" AND ")) + k +
                   QStringLiteral(" = :rb"),
               v)
               .toInt() > 0;
}

int Sledeci(const Opseg& o) {
    const QSqlDatabase db = modBaza::cnBaza();
    Sql::Vezivanja v;
    const QString gde = uslov(db, o, v);
    const QString k = Dijalekt::navedi(Sql::proveriKolonu(db, o.tabela, o.kolona));
    const QVariant maks =
        Sql::skalar(db,
                    QStringLiteral("SELECT MAX(") + k + QStringLiteral(") FROM ") +
                        Dijalekt::navedi(o.tabela) + gde,
                    v);
    // MAX over no rows is Null, hence 1. Gaps are not filled: with 1, 2 and 7 stored the next is
    // 8.
    return maks.isNull() ? 1 : maks.toInt() + 1;
}

int Uzmi(const Opseg& o, int redBr, bool ponovljen) {
    if (!Transakcija::uToku(modBaza::cnBaza()))
        throw Greska(QStringLiteral("RedniBroj"), QStringLiteral("Transakcija nije u toku."));
    // Locked before Zauzet reads, and also for a repeated ordinal, so that another save in the
    // scope cannot take a number between the check and the write.
    Zakljucaj(o);
    if (ponovljen || redBr <= 0 || !Zauzet(o, redBr)) return redBr;
    return Sledeci(o);
}

std::optional<int> UzmiIliOdbij(const Opseg& o, int redBr, bool predlog) {
    if (!Transakcija::uToku(modBaza::cnBaza()))
        throw Greska(QStringLiteral("RedniBroj"), QStringLiteral("Transakcija nije u toku."));
    Zakljucaj(o);
    // An ordinal of 0 or below means none and comes back as a value, not as a refusal.
    if (redBr <= 0 || !Zauzet(o, redBr)) return redBr;
    if (!predlog) return std::nullopt;
    return Sledeci(o);
}

std::optional<QString> UzmiBroj(const Opseg& o, const QString& broj, bool predlog,
                                const std::function<QString()>& sledeci) {
    if (!Transakcija::uToku(modBaza::cnBaza()))
        throw Greska(QStringLiteral("RedniBroj"), QStringLiteral("Transakcija nije u toku."));
    Zakljucaj(o);
    // A blank number is returned exactly as given, spaces included, and is never looked up.
    if (broj.trimmed().isEmpty() || !Zauzet(o, broj)) return broj;
    if (!predlog) return std::nullopt;
    // Called only for a taken proposal, so a caller passing predlog as false may leave sledeci
    // empty; with true it must be callable.
    const QString novi = sledeci();
    // The next one is read under the lock: taken, it names a scope the proposal does not count.
    if (Zauzet(o, novi))
        throw Greska(QStringLiteral("RedniBroj"),
                     QStringLiteral("Slede}i broj je zauzet: ") + novi);
    return novi;
}

QString OdbijenaIzmena(const Opseg& rbr, bool pomerenRbr, int redBr, const Opseg& broja,
                       bool pomerenBroj, const QString& brDok) {
    // The test is on the optional, not on the number in it: an ordinal of 0 holds a value and is
    // accepted. Only what moved is locked and checked.
    if (pomerenRbr && !UzmiIliOdbij(rbr, redBr, false)) return PorukaDuplikata();
    if (pomerenBroj && !UzmiBroj(broja, brDok, false, {})) return PorukaDuplikataBroja();
    return {};
}

void OcistiPonovljene(const QString& tabela, const QString& kljuc, int id,
                      const std::vector<std::pair<bool, QString>>& oznake) {
    const QSqlDatabase db = modBaza::cnBaza();
    const QString t = Sql::proveriTabelu(db, tabela);
    QStringList skup;
    for (const auto& [pomeren, oznaka] : oznake)
        if (pomeren)
            skup << Dijalekt::navedi(Sql::proveriKolonu(db, t, oznaka)) + QStringLiteral(" = 0");
    // With no mark to clear the SET list would be empty and the UPDATE invalid.
    if (skup.isEmpty()) return;
    Sql::izvrsi(db,
                QStringLiteral("UPDATE ") + Dijalekt::navedi(t) + QStringLiteral(" SET ") +
                    skup.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                    Dijalekt::navedi(Sql::proveriKolonu(db, t, kljuc)) + QStringLiteral(" = :Id"),
                {{QStringLiteral("Id"), id}});
}

bool JeDuplikat(const std::exception& e) {
    // An exception of another type carries no database code and is not taken for a duplicate.
    const auto* g = dynamic_cast<const Greska*>(&e);
    if (!g) return false;
    // PostgreSQL's SQLSTATE 23505; SQLite's extended code of a unique constraint, or its
    // primary code with the constraint's text.
    return g->broj() == 23505 || g->broj() == 2067 ||
           g->opis().contains(QLatin1String("UNIQUE constraint failed")) ||
           g->opis().contains(QLatin1String("duplicate key value"));
}

QString PorukaDuplikata() { return QStringLiteral("Redni broj ve} postoji !"); }

QString PorukaDuplikata(const std::exception& e) {
    const auto* g = dynamic_cast<const Greska*>(&e);
    // The error's text tells which index refused: one that mentions Br_Dok concerns the document
    // number. Everything else, other exception types included, gets the ordinal's message.
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive)
               ? PorukaDuplikataBroja()
               : PorukaDuplikata();
}

QString PorukaDuplikataBroja() { return QStringLiteral("Broj dokumenta ve} postoji !"); }

QString PorukaZamenjenogBroja(const QString& predlog, const QString& broj) {
    return QStringLiteral("Broj ") + predlog +
           QStringLiteral(" je zauzet; dokument je sa~uvan pod brojem ") + broj + QLatin1Char('.');
}

}  // namespace zorel::RedniBroj

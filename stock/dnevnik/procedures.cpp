// The procedures of the stock posting journal.
#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "stock/dnevnik/Knjizenje.h"

#include <utility>

namespace zorel::stock::dnevnik {
namespace {

Sql::Vez ceo(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
Sql::Vez tekst(const PozivProcedure& p, const char* ime, int sirina) {
    return {QLatin1String(ime), p.pText(QLatin1Char('@') + QLatin1String(ime)).left(sirina)};
}
Sql::Vez logicki(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.p(QLatin1Char('@') + QLatin1String(ime)).toBool() ? -1 : 0};
}
Sql::Vez datum(const PozivProcedure& p, const char* ime) {
    const QVariant v = p.p(QLatin1Char('@') + QLatin1String(ime));
    return {QLatin1String(ime), v.isValid() && !v.isNull() ? QVariant(v.toDateTime()) : QVariant()};
}

void reg(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// A year as a range of days, :Od inclusive and :Do exclusive, so that date indexes serve.
Sql::Vez od(int g) { return {QStringLiteral("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))}; }
Sql::Vez doKraja(int g) {
    return {QStringLiteral("Do"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))};
}

QString godina(const PozivProcedure& p, const QString& kolona) {
    return Dijalekt::godina(Dijalekt::motor(p.db()), kolona);
}

// A document's new journal row in one statement: its code's first type, the year's next
// number (or the one given above 0) and the type's name with the document's number as the
// description. Nothing is written, and no row returned, when the code has no type with a
// code, or the document already has a row of that type. The text and its values.
std::pair<QString, Sql::Vezivanja> noviPoOznaci(const PozivProcedure& p) {
    const int g = p.pInt(QStringLiteral("@Godina"));
    return {QStringLiteral(
                "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                "Dnev_Opis, Dnev_Ident, Dnev_Knj, Dnev_Knj_Fin, Kor_Id, Dnev_Datum_Sys, "
                "Dnev_Vreme_Sys) SELECT :KomId, d.Dok_Id, CASE WHEN :RedBr > 0 THEN :RedBr ELSE "
                "COALESCE((SELECT Dnev_Red_Br FROM Dnevnik WHERE Kom_Id = :KomId AND ") +
                godina(p, QStringLiteral("Dnev_Datum")) +
                QStringLiteral(
                    " = :Godina ORDER BY Dnev_Red_Br DESC LIMIT 1), 0) + 1 END, :Datum, "
                    "SUBSTR(d.Dok_Oznaka, 1, 10), SUBSTR(COALESCE(d.Dok_Naziv, '') || :Broj, 1, "
                    "100), :Ident, -1, 0, NULLIF(:KorId, 0), :DatumSys, :VremeSys FROM Dokument d "
                    "WHERE d.Dok_Id = (SELECT MIN(Dok_Id) FROM Dokument WHERE Dok_Oznaka = "
                    ":Oznaka) AND COALESCE(d.Dok_Oznaka, '') <> '' AND NOT EXISTS (SELECT 1 FROM "
                    "Dnevnik WHERE Dok_Id = d.Dok_Id AND Dnev_Ident = :Ident AND Kom_Id = :KomId) "
                    "RETURNING Dnev_Id, Dok_Id, Dnev_Red_Br, Dnev_Dok, Dnev_Opis"),
            {ceo(p, "KomId"),
             ceo(p, "RedBr"),
             {QStringLiteral("Godina"), g},
             datum(p, "Datum"),
             tekst(p, "Broj", 100),
             ceo(p, "Ident"),
             ceo(p, "KorId"),
             datum(p, "DatumSys"),
             datum(p, "VremeSys"),
             tekst(p, "Oznaka", 5)}};
}

bool naPostgresuDnevnikProcedures(const PozivProcedure& p) {
    return Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL;
}

// Conditions of the posting checks that must keep to their index. PostgreSQL plans a check
// made in a long transaction with statistics taken while the journal was small (they never
// catch up within it), and the plain conditions then take the (Kom_Id, Dnev_Datum) or the
// journal-number index and read every row of the year or of the firm.

QString neproknjizeniGodine(const PozivProcedure& p) {
    return Knjizenje::neproknjizeniUDanima(p.db());
}

// The year of a document's rows: on PostgreSQL as a condition no index serves, so that the
// document's own index (a few rows) is read.
QString godinaDokumenta(const PozivProcedure& p) {
    return naPostgresuDnevnikProcedures(p)
               ? QStringLiteral(
                     "(CASE WHEN Dnev_Datum >= :Od AND Dnev_Datum < :Do "
                     "THEN 1 ELSE 0 END) = 1")
               : QStringLiteral("Dnev_Datum >= :Od AND Dnev_Datum < :Do");
}

// The registered headers whose table exists on this database, with checked names.
struct Spoj {
    QString kod, tabela, kljuc, redBr, izvor, oznaka;
    bool preskociURasknjizavanju = false;
    bool izvorNaListi = false;
};
QList<Spoj> spojevi(const QSqlDatabase& db) {
    QList<Spoj> l;
    for (const QString& kod : Knjizenje::kodovi()) {
        const Knjizenje::Klasa* k = Knjizenje::nadji(kod);
        const Knjizenje::Zaglavlje& z = k->zaglavlje;
        if (z.tabela.isEmpty() || z.kljuc.isEmpty() || Sql::kolone(db, z.tabela).isEmpty())
            continue;
        if (z.redBr.isEmpty() && z.izvor.isEmpty()) continue;
        Spoj s;
        s.kod = kod;
        s.tabela = Dijalekt::navedi(Sql::proveriTabelu(db, z.tabela));
        s.kljuc = Dijalekt::navedi(Sql::proveriKolonu(db, z.tabela, z.kljuc));
        if (!z.redBr.isEmpty())
            s.redBr = Dijalekt::navedi(Sql::proveriKolonu(db, z.tabela, z.redBr));
        if (!z.izvor.isEmpty())
            s.izvor = Dijalekt::navedi(Sql::proveriKolonu(db, z.tabela, z.izvor));
        s.oznaka = z.oznakaOpisa;
        s.preskociURasknjizavanju = z.preskocitiURasknjizavanju;
        s.izvorNaListi = z.izvorNaListi;
        l << s;
    }
    return l;
}

// A journal row: reading, adding, changing, deleting and renumbering.
void registrujRedoveDnevnika() {
    reg("s_Dnevnik_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT Dnevnik.*, Dokument.Dok_Oznaka, Korisnici.Kor_Korisnicko_Ime "
                           "FROM Dnevnik INNER JOIN Dokument ON Dokument.Dok_Id = Dnevnik.Dok_Id "
                           "LEFT JOIN Korisnici ON Korisnici.Kor_Id = Dnevnik.Kor_Id "
                           "WHERE Dnevnik.Dnev_Id = :DnevId"),
            {ceo(p, "DnevId")}));
    });
    // A document's rows by its code's first type, as s_Dnevnik_Vidi gives a row.
    reg("s_Dnevnik_Vidi_Dokument", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT Dnevnik.*, Dokument.Dok_Oznaka, Korisnici.Kor_Korisnicko_Ime "
                           "FROM Dnevnik INNER JOIN Dokument ON Dokument.Dok_Id = Dnevnik.Dok_Id "
                           "LEFT JOIN Korisnici ON Korisnici.Kor_Id = Dnevnik.Kor_Id "
                           "WHERE Dnevnik.Dok_Id = (SELECT MIN(Dok_Id) FROM Dokument WHERE "
                           "Dok_Oznaka = :Oznaka) AND Dnevnik.Dnev_Ident = :Ident AND "
                           "Dnevnik.Kom_Id = :KomId ORDER BY Dnevnik.Dnev_Id"),
            {tekst(p, "Oznaka", 5), ceo(p, "Ident"), ceo(p, "KomId")}));
    });
    // Without a signed-in user the row names none.
    reg("s_Dnevnik_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, "
                           "Dnev_Dok, Dnev_Opis, "
                           "Dnev_Ident, Dnev_Knj, Dnev_Knj_Fin, Kor_Id, Dnev_Datum_Sys, "
                           "Dnev_Vreme_Sys) VALUES "
                           "(:KomId, :DokId, :RedBr, :Datum, :Dok, :Opis, :Ident, :Knj, :KnjFin, "
                           "NULLIF(:KorId, 0), "
                           ":DatumSys, :VremeSys) RETURNING Dnev_Id"),
            {ceo(p, "KomId"), ceo(p, "DokId"), ceo(p, "RedBr"), datum(p, "Datum"),
             tekst(p, "Dok", 10), tekst(p, "Opis", 100), ceo(p, "Ident"), logicki(p, "Knj"),
             logicki(p, "KnjFin"), ceo(p, "KorId"), datum(p, "DatumSys"), datum(p, "VremeSys")}));
    });
    // A document's new row (noviPoOznaci): the row written, none when nothing was.
    reg("s_Dnevnik_Dodaj_Po_Oznaci", [](PozivProcedure& p) {
        const auto [sql, v] = noviPoOznaci(p);
        p.vratiSkup(p.upit(sql, v));
    });
    // The same row sent without waiting for it (Sql::posalji): on PostgreSQL in a transaction
    // it goes with the next statement waited for or with the commit, and fails itself, and the
    // transaction with it, when it writes no row.
    reg("s_Dnevnik_Posalji_Po_Oznaci", [](PozivProcedure& p) {
        const auto [sql, v] = noviPoOznaci(p);
        static const Cevovod::Ocekivano jedan{
            1, QStringLiteral("Dnevnik"), QStringLiteral("Zapis u dnevniku nije upisan."), true};
        Sql::posalji(p.db(),
                     QStringLiteral("WITH r AS (") + sql +
                         QStringLiteral(") SELECT CASE WHEN z.n = 1 THEN 1 ELSE "
                                        "CAST(CAST(z.n AS text) || ' redova' AS bigint) END "
                                        "FROM (SELECT COUNT(*) AS n FROM r) AS z"),
                     v, &jedan);
    });
    static const auto izmena = [](PozivProcedure& p) {
        return std::pair{
            QStringLiteral("UPDATE Dnevnik SET Dnev_Red_Br = :RedBr, Dnev_Datum = :Datum, "
                           "Dnev_Dok = :Dok, Dnev_Opis = :Opis, Dnev_Ident = :Ident, "
                           "Dnev_Knj = :Knj, Dnev_Knj_Fin = :KnjFin WHERE Dnev_Id = :DnevId"),
            Sql::Vezivanja{ceo(p, "RedBr"), datum(p, "Datum"), tekst(p, "Dok", 10),
                           tekst(p, "Opis", 100), ceo(p, "Ident"), logicki(p, "Knj"),
                           logicki(p, "KnjFin"), ceo(p, "DnevId")}};
    };
    reg("s_Dnevnik_Izmeni", [](PozivProcedure& p) {
        const auto [sql, v] = izmena(p);
        p.postaviIzlaz(p.izvrsi(sql, v));
    });
    // The same change sent without waiting for it (Sql::izmeniJedanRed): on PostgreSQL in a
    // transaction it fails itself, and the transaction with it, when it changes no row; the
    // rows changed go out where it ran at once.
    reg("s_Dnevnik_Izmeni_Posalji", [](PozivProcedure& p) {
        const auto [sql, v] = izmena(p);
        p.postaviIzlaz(Sql::izmeniJedanRed(p.db(), sql, v, QStringLiteral("Dnevnik"),
                                           QStringLiteral("Zapis u dnevniku nije izmenjen."))
                           ? 1
                           : 0);
    });
    reg("s_Dnevnik_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Dnevnik WHERE Dnev_Id = :DnevId"), {ceo(p, "DnevId")});
    });
    // A new ordinal for an unposted row of the firm in the year; the count of rows changed.
    reg("s_Dnevnik_Red_Br", [](PozivProcedure& p) {
        const int g = p.pInt(QStringLiteral("@Godina"));
        p.postaviIzlaz(p.izvrsi(
            QStringLiteral("UPDATE Dnevnik SET Dnev_Red_Br = :RedBr WHERE Dnev_Id = :DnevId AND "
                           "Kom_Id = :KomId AND Dnev_Knj = 0 AND Dnev_Datum >= :Od AND "
                           "Dnev_Datum < :Do"),
            {ceo(p, "RedBr"), ceo(p, "DnevId"), ceo(p, "KomId"), od(g), doKraja(g)}));
    });
    // Renumbering in one statement: @Ids and @RedBr are lists of integers, each id taking the
    // ordinal at the same place; only the firm's unposted rows of the year change. The count
    // of changed rows goes out.
    reg("s_Dnevnik_Preslozi", [](PozivProcedure& p) {
        const int g = p.pInt(QStringLiteral("@Godina"));
        const bool pg = Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL;
        const QString ids = p.pText(QStringLiteral("@Ids"));
        const QString brojevi = p.pText(QStringLiteral("@RedBr"));
        // PostgreSQL: two arrays taken apart side by side. SQLite: one JSON array of [id, n]
        // pairs (two arrays joined on their keys would be a nested loop).
        QString prvi, drugi;
        if (pg) {
            prvi = QLatin1Char('{') + ids + QLatin1Char('}');
            drugi = QLatin1Char('{') + brojevi + QLatin1Char('}');
        } else {
            const QStringList a = ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
            const QStringList b = brojevi.split(QLatin1Char(','), Qt::SkipEmptyParts);
            QStringList l;
            for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
                l << QLatin1Char('[') + QString::number(a[i].toInt()) + QLatin1Char(',') +
                         QString::number(b[i].toInt()) + QLatin1Char(']');
            prvi = QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        const QString parovi =
            pg ? QStringLiteral(
                     "unnest(CAST(:Ids AS integer[]), CAST(:RedBr AS integer[])) AS "
                     "u(id, n)")
               : QStringLiteral(
                     "(SELECT json_extract(value, '$[0]') AS id, "
                     "json_extract(value, '$[1]') AS n FROM json_each(:Ids)) u");
        Sql::Vezivanja v{{QStringLiteral("Ids"), prvi}, ceo(p, "KomId"), od(g), doKraja(g)};
        if (pg) v.push_back({QStringLiteral("RedBr"), drugi});
        // The firm, year and flag as one condition no index serves: each listed row is then
        // read by its key. Given to an index, they let SQLite walk the year's unposted rows
        // and pass over the whole list for each of them.
        p.postaviIzlaz(p.izvrsi(
            QStringLiteral("UPDATE Dnevnik SET Dnev_Red_Br = u.n FROM ") + parovi +
                QStringLiteral(" WHERE Dnevnik.Dnev_Id = u.id AND (CASE WHEN Dnevnik.Kom_Id = "
                               ":KomId AND Dnevnik.Dnev_Knj = 0 AND Dnevnik.Dnev_Datum >= :Od AND "
                               "Dnevnik.Dnev_Datum < :Do THEN 1 ELSE 0 END) = 1"),
            v));
    });
}

// What the posting checks read of the journal.
void registrujProvereDnevnika() {
    // The firm's rows of one document.
    reg("s_Dnevnik_Nadji", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT Dnev_Id FROM Dnevnik WHERE Dok_Id = :DokId AND Dnev_Ident = :Ident "
                       "AND Kom_Id = :KomId ORDER BY Dnev_Id"),
                   {ceo(p, "DokId"), ceo(p, "Ident"), ceo(p, "KomId")}));
    });
    // What writing a document's row needs, in one read: its code's first type (compared
    // exactly, as s_Dokument_Vidi_Po_Oznaci compares it), the document's rows of that type in
    // the firm (how many, the first) and the year's highest number of the firm (Null when the
    // year has none). No row when the code has no type.
    reg("s_Dnevnik_Za_Red_Dokumenta", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT d.Dok_Id, d.Dok_Oznaka, d.Dok_Naziv, (SELECT COUNT(*) FROM Dnevnik WHERE "
                "Dok_Id = d.Dok_Id AND Dnev_Ident = :Ident AND Kom_Id = :KomId) AS Redova, "
                "(SELECT MIN(Dnev_Id) FROM Dnevnik WHERE Dok_Id = d.Dok_Id AND Dnev_Ident = "
                ":Ident AND Kom_Id = :KomId) AS Dnev_Id, (SELECT Dnev_Red_Br FROM Dnevnik WHERE "
                "Kom_Id = :KomId AND ") +
                godina(p, QStringLiteral("Dnev_Datum")) +
                QStringLiteral(
                    " = :Godina ORDER BY Dnev_Red_Br DESC LIMIT 1) AS Poslednji FROM Dokument d "
                    "WHERE d.Dok_Oznaka = :Oznaka ORDER BY d.Dok_Id LIMIT 1"),
            {ceo(p, "Ident"), ceo(p, "KomId"), ceo(p, "Godina"), tekst(p, "Oznaka", 5)}));
    });
    // The year as a range of days and the flag first: the index on (Kom_Id, Dnev_Knj,
    // Dnev_Datum) reads only the year's unposted rows, not the firm's whole journal.
    reg("s_Dnevnik_Broj_Neproknjizenih", [](PozivProcedure& p) {
        const int g = p.pInt(QStringLiteral("@Godina"));
        p.postaviIzlaz(
            p.skalar(QStringLiteral("SELECT COUNT(Dnev_Id) AS Broj FROM Dnevnik WHERE ") +
                         neproknjizeniGodine(p),
                     {ceo(p, "KomId"), od(g), doKraja(g)}));
    });
    // What the posting check asks of the other years: whether the firm has rows in earlier
    // years (1 or 0), its opening stock rows (Dok_Id 1) in this one, and the year of the first
    // row of a later year by journal number. The years as ranges of days, so the indexes on the
    // date and on the document serve instead of a pass over the firm's whole journal.
    reg("s_Dnevnik_Stanje_Godina", [](PozivProcedure& p) {
        const int gd = p.pInt(QStringLiteral("@Godina"));
        const Sql::Vezivanja v{ceo(p, "KomId"), od(gd), doKraja(gd)};
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Ranije"), AdoTip::adInteger, 4},
                                           {QStringLiteral("PS"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Kasnija"), AdoTip::adInteger, 4}});
        const QVariant ranije = p.skalar(
            QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS x FROM Dnevnik WHERE Kom_Id = :KomId "
                           "AND Dnev_Datum < :Od LIMIT 1) r"),
            {v[0], v[1]});
        // The year counted in the select list: in the WHERE clause the planner would take the
        // date index and pass over the whole year instead of the firm's few opening rows.
        const QVariant ps = p.skalar(
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN Dnev_Datum >= :Od AND Dnev_Datum < :Do "
                           "THEN 1 ELSE 0 END), 0) FROM Dnevnik WHERE Kom_Id = :KomId AND "
                           "Dok_Id = 1"),
            v);
        // On PostgreSQL ordered by an expression, so that the rows of the later years come
        // from the date index instead of a walk of the firm's journal numbers that finds none.
        const QVariant kasnija =
            p.skalar(QStringLiteral("SELECT ") + godina(p, QStringLiteral("Dnev_Datum")) +
                         QStringLiteral(" FROM Dnevnik WHERE Kom_Id = :KomId AND Dnev_Datum >= :Do "
                                        "ORDER BY ") +
                         (naPostgresuDnevnikProcedures(p) ? QStringLiteral("Dnev_Red_Br + 0")
                                                          : QStringLiteral("Dnev_Red_Br")) +
                         QStringLiteral(", Dnev_Id LIMIT 1"),
                     {v[0], v[2]});
        rs.dodajRed({ranije.toInt(), ps.toInt(),
                     kasnija.isNull() ? QVariant() : QVariant(kasnija.toInt())});
        rs.zavrsiUcitavanje();
        p.vratiSkup(rs);
    });
    // The posting check's reads, through the indexes on the document and on the unposted rows
    // instead of the whole year: one document's rows of the year in journal order, and whether
    // another document's row of the year below an ordinal is unposted.
    reg("s_Dnevnik_Redovi_Dokumenta", [](PozivProcedure& p) {
        const int g = p.pInt(QStringLiteral("@Godina"));
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT Dnev_Red_Br, Dnev_Knj FROM Dnevnik WHERE Kom_Id = :KomId AND "
                           "Dnev_Dok = :Dok AND Dnev_Ident = :Ident AND ") +
                godinaDokumenta(p) + QStringLiteral(" ORDER BY Dnev_Red_Br, Dnev_Id"),
            {ceo(p, "KomId"),
             {QStringLiteral("Dok"), p.pText(QStringLiteral("@Dok"))},
             ceo(p, "Ident"),
             od(g),
             doKraja(g)}));
    });
    reg("s_Dnevnik_Nize_Neproknjizen", [](PozivProcedure& p) {
        const int g = p.pInt(QStringLiteral("@Godina"));
        p.postaviIzlaz(p.skalar(
            QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS x FROM Dnevnik WHERE ") +
                neproknjizeniGodine(p) +
                QStringLiteral(" AND Dnev_Red_Br < :RedBr AND (Dnev_Dok <> :Dok OR Dnev_Ident <> "
                               ":Ident) LIMIT 1) n"),
            {ceo(p, "KomId"),
             od(g),
             doKraja(g),
             ceo(p, "RedBr"),
             {QStringLiteral("Dok"), p.pText(QStringLiteral("@Dok"))},
             ceo(p, "Ident")}));
    });
}

// The journal's lists of a year.
void registrujListeDnevnika() {
    // The firm's rows of one year in journal order, for the checks: Preskociv is 1 on a row of a
    // document made for another one (a levelling or a short work order of a retail bill) that
    // the unposting check leaves out. With @DnevId (and its @RedBr) only what the unposting
    // check reads: that row of the year and the two rows after it that it does not pass over,
    // found through the journal-number index instead of reading the whole year.
    reg("s_Dnevnik_Lista_Godine", [](PozivProcedure& p) {
        QString sql = QStringLiteral(
            "SELECT Dnevnik.Dnev_Id, Dnevnik.Dok_Id, Dnevnik.Dnev_Red_Br, Dnevnik.Dnev_Dok, "
            "Dnevnik.Dnev_Ident, Dnevnik.Dnev_Knj, ");
        QString preskociv = QStringLiteral("0");
        QString spojevi_;
        const int g = p.pInt(QStringLiteral("@Godina"));
        Sql::Vezivanja v{ceo(p, "KomId")};
        int n = 0;
        for (const Spoj& s : spojevi(p.db())) {
            if (s.izvor.isEmpty() || !s.preskociURasknjizavanju) continue;
            const QString a = QStringLiteral("h") + QString::number(++n);
            const QString kod = QStringLiteral("k") + QString::number(n);
            spojevi_ += QStringLiteral(" LEFT JOIN ") + s.tabela + QLatin1Char(' ') + a +
                        QStringLiteral(" ON ") + a + QLatin1Char('.') + s.kljuc +
                        QStringLiteral(" = Dnevnik.Dnev_Ident AND Dnevnik.Dnev_Dok = :") + kod;
            v.push_back({kod, s.kod});
            preskociv = QStringLiteral("CASE WHEN COALESCE(") + a + QLatin1Char('.') + s.izvor +
                        QStringLiteral(", 0) <> 0 THEN 1 ELSE ") + preskociv +
                        QStringLiteral(" END");
        }
        sql += preskociv + QStringLiteral(" AS Preskociv FROM Dnevnik") + spojevi_ +
               QStringLiteral(" WHERE Dnevnik.Kom_Id = :KomId");
        const int red = p.pInt(QStringLiteral("@DnevId"));
        if (red <= 0) {
            sql += QStringLiteral(" AND Dnevnik.Dnev_Datum >= :Od AND Dnevnik.Dnev_Datum < :Do");
            v.push_back(od(g));
            v.push_back(doKraja(g));
        } else {
            // The year's index (firm, year, number, row) walked in journal order from the row on:
            // no sort, and it stops at the third row however many follow. On PostgreSQL the
            // start is one row comparison of values the planner does not see (each in its own
            // subquery): near the end of the year a plan made for the values looks cheaper than
            // the kept one by more than planning costs, and the server would plan every call.
            // A row passed over is the exception (<> 1, not = 0, as the planner reckons it): the
            // walk that stops at the third row stays the cheapest plan at every table size.
            const int redBr = p.pInt(QStringLiteral("@RedBr"));
            v.push_back({QStringLiteral("God"), g});
            v.push_back({QStringLiteral("RedBr"), redBr});
            v.push_back({QStringLiteral("DnevId"), red});
            sql += QStringLiteral(" AND ") + godina(p, QStringLiteral("Dnev_Datum")) +
                   QStringLiteral(" = :God AND ");
            if (Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL) {
                sql += QStringLiteral(
                           "(Dnevnik.Dnev_Red_Br, Dnevnik.Dnev_Id) >= "
                           "((SELECT CAST(:RedBr AS INTEGER)), (SELECT CAST(:DnevId AS INTEGER))) "
                           "AND (Dnevnik.Dnev_Id = :DnevId2 OR ") +
                       preskociv + QStringLiteral(" <> 1)");
            } else {
                sql += QStringLiteral(
                           "Dnevnik.Dnev_Red_Br >= :RedBr AND (Dnevnik.Dnev_Id = :DnevId OR (") +
                       preskociv +
                       QStringLiteral(
                           " = 0 AND (Dnevnik.Dnev_Red_Br > :RedBr2 OR "
                           "Dnevnik.Dnev_Id > :DnevId2)))");
                v.push_back({QStringLiteral("RedBr2"), redBr});
            }
            v.push_back({QStringLiteral("DnevId2"), red});
        }
        sql += QStringLiteral(" ORDER BY Dnevnik.Dnev_Red_Br, Dnevnik.Dnev_Id");
        if (red > 0) sql += QStringLiteral(" LIMIT 3");
        p.vratiSkup(p.upit(sql, v));
    });
    // The journal screen's list of a year: every column, Ulaz, Opis from the document's
    // current ordinal where its header is registered, the user's name; documents made for
    // another one are left out unless their code keeps them listed.
    reg("s_Dnevnik_Lista", [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "KomId"), ceo(p, "Godina")};
        QString opis = QStringLiteral("Dnevnik.Dnev_Opis");
        QString spojevi_, iskljuci, grane;
        int n = 0;
        for (const Spoj& s : spojevi(p.db())) {
            const QString a = QStringLiteral("h") + QString::number(++n);
            const QString kod = QStringLiteral("k") + QString::number(n);
            const QString oz = QStringLiteral("o") + QString::number(n);
            spojevi_ += QStringLiteral(" LEFT JOIN ") + s.tabela + QLatin1Char(' ') + a +
                        QStringLiteral(" ON ") + a + QLatin1Char('.') + s.kljuc +
                        QStringLiteral(" = Dnevnik.Dnev_Ident AND Dnevnik.Dnev_Dok = :") + kod;
            v.push_back({kod, s.kod});
            // One branch per document of one flat CASE (a row joins at most one header):
            // nested CASEs, one per code, outgrow SQLite's parser stack.
            if (!s.redBr.isEmpty() && !s.oznaka.isEmpty()) {
                grane += QStringLiteral(" WHEN ") + a + QLatin1Char('.') + s.kljuc +
                         QStringLiteral(" IS NOT NULL THEN CAST(:") + oz +
                         QStringLiteral(" AS VARCHAR(50)) || CAST(") + a + QLatin1Char('.') +
                         s.redBr + QStringLiteral(" AS VARCHAR(10))");
                v.push_back({oz, s.oznaka});
            }
            if (!s.izvor.isEmpty() && !s.izvorNaListi)
                iskljuci += QStringLiteral(" AND COALESCE(") + a + QLatin1Char('.') + s.izvor +
                            QStringLiteral(", 0) = 0");
        }
        if (!grane.isEmpty())
            opis = QStringLiteral("CASE") + grane + QStringLiteral(" ELSE ") + opis +
                   QStringLiteral(" END");
        const QString sql = QStringLiteral(
                                "SELECT Dnevnik.*, CASE WHEN Dokument.Dok_Oznaka IN ('PS', 'UR', "
                                "'PRED', 'INPRI', 'VIS', "
                                "'PRI', 'PREN') THEN 1 ELSE 0 END AS Ulaz, ") +
                            opis +
                            QStringLiteral(
                                " AS Opis, Korisnici.Kor_Korisnicko_Ime FROM Dnevnik "
                                "INNER JOIN Dokument ON Dokument.Dok_Id = Dnevnik.Dok_Id") +
                            spojevi_ +
                            QStringLiteral(
                                " LEFT JOIN Korisnici ON Korisnici.Kor_Id = Dnevnik.Kor_Id "
                                "WHERE Dnevnik.Kom_Id = :KomId AND ") +
                            godina(p, QStringLiteral("Dnevnik.Dnev_Datum")) +
                            QStringLiteral(" = :Godina") + iskljuci +
                            QStringLiteral(" ORDER BY Dnevnik.Dnev_Red_Br, Dnevnik.Dnev_Id");
        p.vratiSkup(p.upit(sql, v));
    });
}

}  // namespace

void registrujProcedure() {
    registrujRedoveDnevnika();
    registrujProvereDnevnika();
    registrujListeDnevnika();
}

}  // namespace zorel::stock::dnevnik

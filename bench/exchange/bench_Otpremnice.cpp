// Stock documents over the transfer database at size: 1,000 delivery notes of ten lines sent
// through the driver and the stock writer (with their goods rows), then taken in at the agency
// as local notes, each against the same rows written raw (one transaction per document,
// prepared statements, the duplicate check's read, the marks). Goal: within 3 times each.
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/exchange/Slanje.h"
#include "core/Izbori.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/prenos/clsPrenos.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// Sizes the fill and is also the expected count in the final check, so the two stay in step.
const int kOtpremnica = velicina(1000, 20);
constexpr int kStavki = 10;

// Call it right after the insert has run. On PostgreSQL the key comes from the first column of the
// RETURNING row, elsewhere from lastInsertId. The finish() releases the result so that the same
// prepared statement can run again for the next row.
int noviIdOtp(QSqlQuery& q, bool pg) {
    const int id = pg && q.next() ? q.value(0).toInt() : q.lastInsertId().toInt();
    q.finish();
    return id;
}

bool jePg(const QSqlDatabase& db) { return Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL; }

// The client, its agency and buyer, one location, ten articles (on `db`), the notes posted to
// stock: the agency's Pl_Id.
int napuniOtpremnice(const QSqlDatabase& db) {
    const bool pg = jePg(db);
    // One transaction spans the whole fill, so its thousands of inserts are not committed one by
    // one.
    Transakcija t(db);
    const int mes = Sql::skalar(db, s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES "
                                      "('Beograd', '11000') RETURNING Mes_Id"))
                        .toInt();
    // The client is an update, not an insert: the new database has to hold Pl_Id 1 already.
    Sql::izvrsi(db, s("UPDATE Pravna_Lica SET Pl_PIB = '101', Mes_Id = :m WHERE Pl_Id = 1"),
                {{s("m"), mes}});
    const auto lice = [&](const char* naziv, const char* pib) {
        return Sql::skalar(db,
                           s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, "
                             "Mes_Id) VALUES (:n, :p, -1, 0, :m) RETURNING Pl_Id"),
                           {{s("n"), s(naziv)}, {s("p"), s(pib)}, {s("m"), mes}})
            .toInt();
    };
    const int agencija = lice("Agencija", "202");
    const int kupac = lice("Kupac", "303");
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                        .toInt();
    // Kept in code order: robe[0] is the key of ART-0 and robe[9] that of ART-9. The agency's
    // database gets the same codes later under keys of its own, so the code is what links an
    // article across the two.
    std::vector<int> robe;
    for (int a = 0; a < kStavki; ++a)
        robe.push_back(Sql::skalar(db,
                                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                     "Rob_NAZIV) VALUES (1, 13, 3, :s, :s) RETURNING Rob_Id"),
                                   {{s("s"), s("ART-%1").arg(a)}})
                           .toInt());
    QSqlQuery z(db), st(db);
    z.prepare(s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Zo_Red_Br, Zo_Br_Dok, Zo_Datum, "
                "Zo_Robu_Primio, Zo_Proknjizeno_Rob) VALUES (1, ?, ?, ?, ?, ?, 'Pera', -1)") +
              (pg ? s(" RETURNING Zo_Id") : QString()));
    st.prepare(
        s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Red_Br, So_Kolicina, So_Pros_Cena, "
          "So_Prod_Cena) VALUES (?, ?, ?, ?, 50.01, 99.99)"));
    for (int i = 0; i < kOtpremnica; ++i) {
        const QDateTime d(QDate(2026, 1 + i % 12, 1 + i % 28), QTime(0, 0));
        // Zo_Red_Br runs from 1 without repeats; sirovoSlanje relies on that to find a note's
        // Zo_Id from its number.
        izvrsiPripremljen(z, {zlg, kupac, i + 1, s("O%1/26").arg(i + 1), d});
        const int zo = noviIdOtp(z, pg);
        // Ten different articles per note, with quantities from 3.333 up to 12.333.
        for (int k = 0; k < kStavki; ++k)
            izvrsiPripremljen(st, {zo, robe[size_t(k)], k + 1, 3.333 + k});
    }
    t.Potvrdi();
    return agencija;
}

// A table's rows by Zprn_Id, its key left out, and the statement that writes one again.
struct KopijaOtp {
    QString tabela;
    // Column names in the order of the placeholders in upis; each row in redovi keeps its values
    // in this same order.
    QStringList kolone;
    QSqlQuery upis;
    // Keyed by the Zprn_Id the rows were read with. The header table has one row per key, the
    // other tables any number, or no entry at all.
    QHash<int, std::vector<std::vector<QVariant>>> redovi;
};

// Expects k.tabela to be set and the table to have a Zprn_Id column, because the rows are grouped
// by it. The columns are taken from the result itself, so the copy follows the table's definition
// without a list here.
void procitajOtp(const QSqlDatabase& db, KopijaOtp& k, const QString& kljuc) {
    RecordSet rs = Sql::upit(db, s("SELECT * FROM ") + k.tabela);
    int zprn = -1;
    std::vector<int> mesta;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString ime = rs.Fields(i).Name();
        // This test has to come before the key is skipped: in Zag_Prenos the key is Zprn_Id
        // itself, which is left out of the copied columns but still needed for grouping.
        if (ime.compare(s("Zprn_Id"), Qt::CaseInsensitive) == 0) zprn = i;
        if (ime.compare(kljuc, Qt::CaseInsensitive) == 0) continue;
        k.kolone << ime;
        // Remembers where each kept column stands in the result, since leaving the key out shifts
        // the rest: with the key at 0, the first kept column is at 1.
        mesta.push_back(i);
    }
    // An empty table skips the loop and still gets its insert statement.
    for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
        std::vector<QVariant> red;
        for (int i : mesta) red.push_back(rs.value(i));
        k.redovi[rs.value(zprn).toInt()].push_back(std::move(red));
    }
    QStringList upitnici;
    for (int i = 0; i < k.kolone.size(); ++i) upitnici << s("?");
    k.upis = QSqlQuery(db);
    // The header insert alone asks for its new key, because the child rows have to be tied to it;
    // nobody reads the keys of the other tables.
    k.upis.prepare(s("INSERT INTO ") + k.tabela + s(" (") + k.kolone.join(s(", ")) +
                   s(") VALUES (") + upitnici.join(s(", ")) + s(")") +
                   (jePg(db) && k.tabela == s("Zag_Prenos") ? s(" RETURNING Zprn_Id") : QString()));
}

// Case is ignored because PostgreSQL returns unquoted column names in lower case. A missing name
// gives -1, while the callers use the result as an index at once, so the name has to be among the
// columns.
int mestoOtp(const QStringList& kolone, const char* ime) {
    for (int i = 0; i < kolone.size(); ++i)
        if (kolone[i].compare(s(ime), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The send's rows written again raw: per note the duplicate check's read, its rows in one
// transaction, then its flag.
double sirovoSlanje(const QSqlDatabase& prenos, const QSqlDatabase& baza) {
    const bool pg = jePg(prenos);
    KopijaOtp z{s("Zag_Prenos")}, v{s("Stv_Prenos")}, r{s("Stv_Roba")}, d{s("Dodatni_Podaci")};
    procitajOtp(prenos, z, s("Zprn_Id"));
    // Each child table with its own key, which procitajOtp leaves out so that the database assigns
    // a new one to every copied row.
    const std::pair<KopijaOtp*, const char*> deca[] = {
        {&v, "Sprn_Id"}, {&r, "Stvr_Id"}, {&d, "Dp_Id"}};
    for (const auto& [k, kljuc] : deca) procitajOtp(prenos, *k, s(kljuc));
    const int redBr = mestoOtp(z.kolone, "Zprn_Dok_Red_Br");
    RecordSet ids = Sql::upit(baza, s("SELECT Zo_Id, Zo_Red_Br FROM Zi_Otp"));
    // From a note's number to its Zo_Id: the sent header carries the number, while the flag is set
    // by key.
    QHash<int, int> zo;
    for (ids.MoveFirst(); !ids.Eof(); ids.MoveNext())
        zo.insert(ids.value(1).toInt(), ids.value(0).toInt());
    QSqlQuery provera(prenos), oznaka(baza);
    provera.prepare(
        s("SELECT Zprn_Id FROM Zag_Prenos WHERE Dok_Id = ? AND Pl_Id_Komitenta = ? AND "
          "Pj_Id_Komitenta = ? AND Zprn_Dok_Red_Br = ? AND Zprn_Dok_Br_Dok = ?"));
    oznaka.prepare(s("UPDATE Zi_Otp SET Zo_Proknjizeno_Fin = -1 WHERE Zo_Id = ?"));
    // The clock starts after all rows are in memory and the statements are prepared, so it covers
    // the lookups and the writes, not the reading of the source rows.
    QElapsedTimer tm;
    tm.start();
    // The hash gives the records in no particular order, which does not matter here as each record
    // is written independently.
    for (auto it = z.redovi.cbegin(); it != z.redovi.cend(); ++it) {
        const std::vector<QVariant>& zag = it.value().front();
        // Stands for the cost of the duplicate lookup. Its answer is dropped, and it finds no row
        // to trip over, since the notes are numbered like O1/26 and not x.
        izvrsiPripremljen(provera, {0, 0, 0, zag[size_t(redBr)], s("x")});
        provera.finish();
        // transaction() is not const, hence the copy of the handle; both copies refer to the same
        // connection.
        QSqlDatabase(prenos).transaction();
        izvrsiPripremljen(z.upis, zag);
        const int novi = noviIdOtp(z.upis, pg);
        for (const auto& [k, kljuc] : deca) {
            const int zprn = mestoOtp(k->kolone, "Zprn_Id");
            // The row is taken by value because its Zprn_Id is about to be replaced. A table
            // without rows for this record yields an empty list and writes nothing.
            for (std::vector<QVariant> red : k->redovi.value(it.key())) {
                // Ties the child to the header just written; with the old value it would be
                // attached to the record it was copied from.
                red[size_t(zprn)] = novi;
                izvrsiPripremljen(k->upis, red);
            }
        }
        QSqlDatabase(prenos).commit();
        // The flag lives in the other database, outside the transaction above, and is set after
        // that transaction's commit.
        izvrsiPripremljen(oznaka, {zo.value(zag[size_t(redBr)].toInt())});
    }
    return sekundi(tm);
}

// The taking-in written raw: per record the note and its lines as the receiver stores them and
// the record's mark, in one local transaction.
double sirovoPrijem(const QSqlDatabase& baza, const QSqlDatabase& prenos,
                    const std::vector<int>& zapisi) {
    const bool pg = jePg(baza);
    // Covers every record in the transfer database, including the copies sirovoSlanje added; just
    // those listed in zapisi are looked up later. Each stored row is code, quantity, price, in
    // that order.
    RecordSet roba = Sql::upit(prenos, s("SELECT Zprn_Id, Stvr_Sifra, Stvr_Kol_Izl, "
                                         "Stvr_Prod_Cena FROM Stv_Roba ORDER BY Stvr_Id"));
    QHash<int, std::vector<std::vector<QVariant>>> redovi;
    for (roba.MoveFirst(); !roba.Eof(); roba.MoveNext())
        redovi[roba.value(0).toInt()].push_back({roba.value(1), roba.value(2), roba.value(3)});
    RecordSet artikli = Sql::upit(baza, s("SELECT Rob_Sifra, Rob_Id FROM Roba"));
    // The goods rows carry codes, so each line needs the local Rob_Id found here.
    QHash<QString, int> rob;
    for (artikli.MoveFirst(); !artikli.Eof(); artikli.MoveNext())
        rob.insert(artikli.value(0).toString(), artikli.value(1).toInt());
    // Any existing location and party will do for the raw notes, so the highest keys are taken. An
    // empty table would give NULL, and so 0.
    const int zlg = Sql::skalar(baza, s("SELECT MAX(Zlg_Id) FROM Zag_Lag")).toInt();
    const int pl = Sql::skalar(baza, s("SELECT MAX(Pl_Id) FROM Pravna_Lica")).toInt();
    QSqlQuery z(baza), st(baza), oznaka(prenos);
    z.prepare(s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Zo_Red_Br, Zo_Br_Dok, Zo_Datum, "
                "Zo_Napomena, Zo_Robu_Primio) VALUES (1, ?, ?, ?, ?, ?, '', 'Pera')") +
              (pg ? s(" RETURNING Zo_Id") : QString()));
    st.prepare(
        s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Red_Br, So_Opis, So_Kolicina, "
          "So_Pros_Cena, So_Prod_Cena, So_Rabat) VALUES (?, ?, 1, '', ?, 0, ?, 0)"));
    // Matches just records not yet marked, which is why the caller resets the marks before this
    // function runs.
    oznaka.prepare(
        s("UPDATE Zag_Prenos SET Zprn_Preneto = 1, Zprn_Agn_Ident = ? WHERE Zprn_Id = "
          "? AND COALESCE(Zprn_Preneto, 0) = 0"));
    QElapsedTimer tm;
    tm.start();
    int n = 0;
    for (int zprn : zapisi) {
        QSqlDatabase(baza).transaction();
        // Braced values are evaluated left to right, so ++n takes effect before the document
        // number is built: the first note gets 100001 and R1. The offset keeps these numbers well
        // above a count of notes starting at 1.
        izvrsiPripremljen(
            z, {zlg, pl, 100000 + ++n, s("R%1").arg(n), QDateTime(QDate(2026, 6, 1), QTime(0, 0))});
        const int zo = noviIdOtp(z, pg);
        for (const std::vector<QVariant>& r : redovi.value(zprn))
            izvrsiPripremljen(st, {zo, rob.value(r[0].toString()), r[1], r[2]});
        // Runs on the transfer connection, so the local transaction does not cover it.
        izvrsiPripremljen(oznaka, {zo, zprn});
        QSqlDatabase(baza).commit();
    }
    return sekundi(tm);
}

}  // namespace

// The result says whether the rows arrived in full; the ratios are printed but do not decide it.
// The one process plays both sides, first the client and then the agency, by reopening kCnBaza on
// another database.
bool otpremnice(const Motor& m) {
    bool ok = false;
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), m.novaBaza("otpremnice"));
        const QString prenos = m.novaBaza("otpremnice_prenos");
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        sesija().strPrenos = s("KOMITENT");
        sesija().strServerZaPrenos = prenos;
        sesija().strTipIR.clear();
        sesija().strVrstaDelatnosti.clear();
        const int agencija = napuniOtpremnice(modBaza::cnBaza());
        // Answers in place of the dialogs, so the send runs unattended. The agency key is captured
        // by value because these functions stay installed after the try block has ended, until the
        // reset at the bottom.
        clsPrenos::postaviRazgovor({.izborAgencije = [agencija] { return agencija; },
                                    .pitanje = [](const QString&, const QString&) { return true; },
                                    .izborDana =
                                        [](izbori::Dana& d) {
                                            d.dtOd = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
                                            d.dtDo = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
                                            d.blnIzbor = true;
                                        },
                                    .izborZaPrenos =
                                        [](RecordSet& rs, bool) {
                                            // Ticks every offered record; an unticked one would be
                                            // missing from the counts checked later.
                                            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                                                rs.setValue(s("Stavke"), true);
                                            return true;
                                        }});
        QElapsedTimer tm;
        tm.start();
        clsPrenos().PrenosOdKomitentaNaServer();
        const double naseSlanje = sekundi(tm);
        int poslato = 0, robaPoslata = 0;
        std::vector<int> zapisi;
        double sirSlanje = 0;
        {
            // The inner block ends the life of this handle and of the recordset before the
            // connection is closed by name; Qt expects no handle or query to be left when a
            // connection is removed.
            const QSqlDatabase t = modBaza::otvori(s("bench_otp_prenos"), prenos, false);
            // The counts and the list of records are read before the raw copy runs. sirovoSlanje
            // writes the same rows into these tables again, so afterwards 1,000 notes would count
            // as 2,000.
            poslato = Sql::skalar(t, s("SELECT COUNT(*) FROM Zag_Prenos")).toInt();
            robaPoslata = Sql::skalar(t, s("SELECT COUNT(*) FROM Stv_Roba")).toInt();
            RecordSet z = Sql::upit(t, s("SELECT Zprn_Id FROM Zag_Prenos ORDER BY Zprn_Id"));
            for (z.MoveFirst(); z.RecordCount() > 0 && !z.Eof(); z.MoveNext())
                zapisi.push_back(z.value(0).toInt());
            sirSlanje = sirovoSlanje(t, modBaza::cnBaza());
        }
        modBaza::zatvori(s("bench_otp_prenos"));
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));

        // The agency: a fresh database with the articles by code, the records taken in.
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), m.novaBaza("otpremnice_prijem"));
        sesija().strKonekcijaZaPrenos = prenos;
        const QSqlDatabase tp = modBaza::otvori(QLatin1String(modBaza::kCnPrenos), prenos, true);
        for (int a = 0; a < kStavki; ++a)
            Sql::izvrsi(modBaza::cnBaza(),
                        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                          "(1, 13, 3, :s, :s)"),
                        {{s("s"), s("ART-%1").arg(a)}});
        clsPrenos p;
        tm.restart();
        int prenetih = 0;
        for (int id : zapisi) prenetih += p.PrenosDokumentaUAgenciju(id) ? 1 : 0;
        const double nasePrijem = sekundi(tm);
        // Counted before sirovoPrijem adds its own lines to the same table.
        const int lokalnih =
            Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Si_Otp")).toInt();
        // Clears the marks left by the timed run; otherwise the raw update, which asks for an
        // unmarked record, would find nothing to write and look too fast.
        Sql::izvrsi(tp, s("UPDATE Zag_Prenos SET Zprn_Preneto = 0, Zprn_Agn_Ident = 0"));
        const double sirPrijem = sirovoPrijem(modBaza::cnBaza(), tp, zapisi);
        // For 1,000 notes this means 1,000 headers and 10,000 goods rows sent, then 1,000 records
        // taken in and 10,000 local lines.
        ok = poslato == kOtpremnica && robaPoslata == kOtpremnica * kStavki &&
             prenetih == kOtpremnica && lokalnih == kOtpremnica * kStavki;
        if (!ok)
            std::fprintf(stderr, "%s: poslato %d (roba %d), preneto %d (stavki %d)\n", m.ime,
                         poslato, robaPoslata, prenetih, lokalnih);
        else
            std::printf(
                "%s: %d otpremnica po %d stavki\n"
                "  slanje %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n"
                "  prijem %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n",
                m.ime, kOtpremnica, kStavki, naseSlanje, sirSlanje, naseSlanje / sirSlanje,
                nasePrijem, sirPrijem, nasePrijem / sirPrijem);
    } catch (const std::exception& e) {
        // ok is set after the last database step, so any exception from those steps leaves it
        // false.
        std::fprintf(stderr, "%s: %s\n", m.ime, e.what());
    }
    // Reached after success and failure alike, once the handles and queries of the try block are
    // gone. The first close repeats the one above and matters when the inner block threw before
    // reaching it.
    clsPrenos::postaviRazgovor({});
    modBaza::zatvori(s("bench_otp_prenos"));
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench

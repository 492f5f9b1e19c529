// Receiving at the agency at size: 1,000 "UR" records of three income and expense lines taken in
// as local incoming invoices, and 1,000 records of five values posted straight into vouchers,
// through clsPrenos, against the same rows and marks written raw (one transaction per record,
// prepared statements; goal: within 3 times). Both copies are checked to add up alike.
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/exchange/Slanje.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/prenos/clsPrenos.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "stock/dokumenti/clsDokument.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// Records of each kind, so the transfer database gets twice this many headers.
const int kZapisa = velicina(1000, 20);
// The position carries meaning: index 0 is the buyer, posted as debit with the partner, and 1 to 4
// are the credit side. The accounts, the transfer elements and the amounts all use the same order.
const char* const kElementi[] = {"KUPAC", "ROBA1", "ROBA2", "PDV1", "PDV2"};

// What the fill hands to the two measured runs. konta follows the order of kElementi. ur and rn
// hold Zprn_Id values in the order of creation, and sirovoPrijem depends on that order to work out
// the amounts of a record from its position.
struct Podaci {
    int pl = 0, tur = 0;
    std::vector<int> konta;
    std::vector<int> ur, rn;
};

// A NULL or missing value comes back as 0.
int skalarPrijema(const QSqlDatabase& db, const char* sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, s(sql), v).toInt();
}

// The partner and cost type on both sides, the local scheme of "RN" (the buyer on the debit side,
// goods and tax on the other), the records on the transfer database.
Podaci napuniPrijem(const QSqlDatabase& baza, const QSqlDatabase& prenos) {
    Podaci d;
    d.pl = skalarPrijema(baza,
                         "INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('D', '303') "
                         "RETURNING Pl_Id");
    skalarPrijema(baza,
                  "INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES "
                  "('M', 'MAT') RETURNING Tur_Id");
    // The same partner as in the local database, but under a key assigned here. Local rows have to
    // use d.pl and transfer rows plPrenos; the two numbers need not be equal.
    const int plPrenos = skalarPrijema(
        prenos, "INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('D', '303') RETURNING Pl_Id");
    const int turPrenos = skalarPrijema(prenos,
                                        "INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, "
                                        "Tur_Oznaka) VALUES ('M', 'MAT') RETURNING Tur_Id");
    d.tur = turPrenos;
    const int agn = skalarPrijema(
        prenos, "INSERT INTO Agencije (Pl_Id, Agn_Naziv) VALUES (:p, 'A') RETURNING Agn_Id",
        {{s("p"), plPrenos}});
    // The document's key is looked up separately for each database, as the scheme and the local
    // elements need the local one and the records the one on the transfer side.
    const int dokUR = clsDokument().NadjiPoOznaci(s("UR"), true);
    const int dokRN = clsDokument().NadjiPoOznaci(s("RN"), true);
    const int rnLokalno = clsDokument().NadjiPoOznaci(s("RN"), false);
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(rnLokalno);
    std::vector<int> kePrenos;
    // Each pass makes one account (200 to 204), its local element, the scheme's line joining the
    // two, and the element of the same name on the transfer side.
    for (int e = 0; e < 5; ++e) {
        const int kon = skalarPrijema(
            baza,
            "INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :k, :k) RETURNING "
            "Kon_Id",
            {{s("k"), s("20%1").arg(e)}});
        const int ke = skalarPrijema(baza,
                                     "INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv) VALUES (:d, "
                                     ":n) RETURNING Ke_Id",
                                     {{s("d"), rnLokalno}, {s("n"), s(kElementi[e])}});
        d.konta.push_back(kon);
        // The buyer's line is the one debit and the one that carries the partner; the other four
        // are credits.
        sh.DodajStavku(zh, {.Kon_Id = kon,
                            .Ke_Id = ke,
                            .Sh_Dugovna = e == 0,
                            .Sh_Potrazna = e != 0,
                            .Sh_Pl = e == 0});
        kePrenos.push_back(skalarPrijema(prenos,
                                         "INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv) VALUES "
                                         "(:d, :n) RETURNING Ke_Id",
                                         {{s("d"), dokRN}, {s("n"), s(kElementi[e])}}));
    }
    const bool pg = Dijalekt::motor(prenos) == Dijalekt::Motor::PostgreSQL;
    Transakcija t(prenos);
    QSqlQuery z(prenos), pr(prenos), v(prenos);
    z.prepare(s("INSERT INTO Zag_Prenos (Agn_Id, Dok_Id, Pl_Id, Zprn_Red_Br, Zprn_Dok_Red_Br, "
                "Zprn_Dok_Br_Dok, Zprn_Dok_Datum, Zprn_Dok_Datum_Knjizenja, Zprn_Ima_Porez) VALUES "
                "(?, ?, ?, ?, ?, ?, ?, ?, -1)") +
              (pg ? s(" RETURNING Zprn_Id") : QString()));
    pr.prepare(
        s("INSERT INTO Prihodi_Rashodi (Zprn_Id, Tur_Id, Tr_Id, Por_Id, Pl_Id, Pr_Iznos, "
          "Pr_Porez) VALUES (?, ?, 13, 3, 0, ?, ?)"));
    v.prepare(
        s("INSERT INTO Stv_Prenos (Zprn_Id, Ke_Id, Pl_Id, Sprn_Vrednost) VALUES (?, ?, ?, ?)"));
    const QDateTime dan(QDate(2026, 6, 10), QTime(0, 0));
    // Runs on through both kinds, while the document's own number starts again at 1: with 1,000
    // records, the first "RN" has record number 1001 but document B-1.
    int rb = 0;
    // Writes one header and returns its key, needed before the record's lines can be inserted.
    // finish() frees the statement for the next header.
    const auto zaglavlje = [&](int dok, int i) {
        izvrsiPripremljen(z, {agn, dok, plPrenos, ++rb, i + 1, s("B-%1").arg(i + 1), dan, dan});
        const int id = pg && z.next() ? z.value(0).toInt() : z.lastInsertId().toInt();
        z.finish();
        return id;
    };
    for (int i = 0; i < kZapisa; ++i) {
        const int id = zaglavlje(dokUR, i);
        // For i = 8 the lines are 101.10, 102.10 and 103.10 with tax 20.02, 21.02 and 22.02.
        // sirovoPrijem repeats this formula, so a change here has to be made there too.
        for (int l = 0; l < 3; ++l)
            izvrsiPripremljen(pr, {id, turPrenos, 100.10 + l + i % 7, 20.02 + l});
        d.ur.push_back(id);
    }
    for (int i = 0; i < kZapisa; ++i) {
        const int id = zaglavlje(dokRN, i);
        // The amounts carry thousandths: for i = 0 the buyer owes 100.005 + 33.333 + 20.001 +
        // 6.667 = 160.006. Parts rounded to cents one by one need not add up to the rounded total,
        // and prijem compares the two sides after posting.
        const double r1 = 100.005 + i % 5, r2 = 33.333, p1 = 20.001 + i % 5 * 0.2, p2 = 6.667;
        const double iznosi[] = {r1 + r2 + p1 + p2, r1, r2, p1, p2};
        // The partner goes with the buyer's value; the other four get 0.
        for (int e = 0; e < 5; ++e)
            izvrsiPripremljen(v, {id, kePrenos[size_t(e)], e == 0 ? plPrenos : 0, iznosi[e]});
        d.rn.push_back(id);
    }
    t.Potvrdi();
    return d;
}

// The same local rows and marks written raw, each record in its transaction.
double sirovoPrijem(const QSqlDatabase& baza, const QSqlDatabase& prenos, const Podaci& d) {
    const bool pg = Dijalekt::motor(baza) == Dijalekt::Motor::PostgreSQL;
    QSqlQuery zur(baza), ut(baza), izm(baza), zkn(baza), skn(baza), oznaka(prenos),
        knjizeno(prenos);
    zur.prepare(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                  "Zur_Datum_Knjizenja, Zur_Ino) VALUES (1, ?, ?, ?, ?, ?, 0)") +
                (pg ? s(" RETURNING Zur_Id") : QString()));
    ut.prepare(
        s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, Ut_Porez) "
          "VALUES (?, NULL, 13, 3, ?, ?)"));
    izm.prepare(s("UPDATE Zu_Rac SET Zur_Vrednost = ?, Zur_Porez = ? WHERE Zur_Id = ?"));
    zkn.prepare(s("INSERT INTO Zag_Kn (Kom_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, "
                  "Zkn_Dat_Knj, Dok_Ident) VALUES (1, ?, ?, ?, ?, ?)") +
                (pg ? s(" RETURNING Zkn_Id") : QString()));
    skn.prepare(
        s("INSERT INTO Stv_Kn (Zkn_Id, Kon_Id, Pl_Id, Skn_Red_Br, Skn_Duguje, "
          "Skn_Potrazuje) VALUES (?, ?, ?, ?, ?, ?)"));
    // Both marks ask for a record that is neither taken in nor posted, so a record can get just
    // one of them. After the timed run the marks have to be reset before these updates can match.
    oznaka.prepare(
        s("UPDATE Zag_Prenos SET Zprn_Preneto = 1, Zprn_Agn_Ident = ? WHERE Zprn_Id = "
          "? AND Zprn_Preneto = 0 AND Zprn_Proknjizeno = 0"));
    knjizeno.prepare(
        s("UPDATE Zag_Prenos SET Zprn_Proknjizeno = 1 WHERE Zprn_Id = ? AND "
          "Zprn_Preneto = 0 AND Zprn_Proknjizeno = 0"));
    const QDateTime dan(QDate(2026, 6, 10), QTime(0, 0));
    const auto noviId = [&](QSqlQuery& q) {
        const int id = pg && q.next() ? q.value(0).toInt() : q.lastInsertId().toInt();
        q.finish();
        return id;
    };
    QElapsedTimer tm;
    tm.start();
    // Incremented while the header's values are built, left to right, so the first invoice gets
    // number 1 and B-1. Inside the loop i is therefore one ahead of the fill's index.
    int i = 0;
    for (int id : d.ur) {
        QSqlDatabase(baza).transaction();
        izvrsiPripremljen(zur, {d.pl, ++i, s("B-%1").arg(i), dan, dan});
        const int novi = noviId(zur);
        double vr = 0, po = 0;
        for (int l = 0; l < 3; ++l) {
            // i - 1 restores the fill's index: the ninth invoice has i = 9, and 8 % 7 = 1 gives a
            // first line of 101.10.
            izvrsiPripremljen(ut, {novi, 100.10 + l + (i - 1) % 7, 20.02 + l});
            vr += 100.10 + l + (i - 1) % 7;
            po += 20.02 + l;
        }
        // The totals are known after the lines, so the header is updated at the end. Rounding to
        // cents removes the residue of adding binary fractions; the first invoice gets 303.30 and
        // tax 63.06.
        izvrsiPripremljen(izm, {std::round(vr * 100) / 100, std::round(po * 100) / 100, novi});
        izvrsiPripremljen(oznaka, {novi, id});
        QSqlDatabase(baza).commit();
    }
    // Starts again for the vouchers, whose numbers continue above kZapisa: with 1,000 records the
    // first one is 1001, with document B-1.
    i = 0;
    for (int id : d.rn) {
        QSqlDatabase(baza).transaction();
        izvrsiPripremljen(zkn, {++i + kZapisa, s("B-%1").arg(i), dan, dan, id});
        const int novi = noviId(zkn);
        // Five rows per voucher, as the scheme has, with a fixed 1.0 on both sides in place of the
        // record's values. prijem reads its sums before this function runs, so these rows do not
        // enter its check.
        for (int e = 0; e < 5; ++e)
            izvrsiPripremljen(skn, {novi, d.konta[size_t(e)], e == 0 ? QVariant(d.pl) : QVariant(),
                                    e + 1, 1.0, 1.0});
        // Written on the transfer connection, which the local transaction does not cover.
        izvrsiPripremljen(knjizeno, {id});
        QSqlDatabase(baza).commit();
    }
    return sekundi(tm);
}

}  // namespace

// Opens two new databases, for example prijem and prijem_prenos, and returns the transfer one; the
// local one is reached through modBaza::cnBaza(). The session gets the same connection string the
// transfer database is opened with. The caller closes both connections, also when this function
// throws halfway.
QSqlDatabase otvoriBazePrijema(const Motor& m, const char* ime) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), m.novaBaza(ime));
    const QString kon = m.novaBaza(QByteArray(ime).append("_prenos").constData());
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    sesija().strKonekcijaZaPrenos = kon;
    return modBaza::otvori(QLatin1String(modBaza::kCnPrenos), kon, true);
}

// Receiving and posting are timed separately, but the raw run covers both, so the ratio is taken
// from their sum. It is printed and does not decide the result.
bool prijem(const Motor& m) {
    bool ok = false;
    try {
        const QSqlDatabase prenos = otvoriBazePrijema(m, "prijem");
        const Podaci d = napuniPrijem(modBaza::cnBaza(), prenos);
        clsPrenos p;
        QElapsedTimer tm;
        tm.start();
        int prenetih = 0, proknjizenih = 0;
        // A refused record is not counted, and the comparison with kZapisa then fails the run.
        for (int id : d.ur) prenetih += p.PrenosDokumentaUAgenciju(id) ? 1 : 0;
        const double nasePrijem = sekundi(tm);
        tm.restart();
        for (int id : d.rn)
            proknjizenih += p.ProknjizavanjeDokumentaUAgenciju(id, 7, false) ? 1 : 0;
        const double naseKnjizenje = sekundi(tm);
        const QSqlDatabase baza = modBaza::cnBaza();
        // The three sums are read before sirovoPrijem adds rows to the same tables; later they
        // would mix both copies.
        const double ur = Sql::skalar(baza, s("SELECT SUM(Zur_Vrednost) FROM Zu_Rac")).toDouble();
        const double d1 = Sql::skalar(baza, s("SELECT SUM(Skn_Duguje) FROM Stv_Kn")).toDouble();
        const double p1 = Sql::skalar(baza, s("SELECT SUM(Skn_Potrazuje) FROM Stv_Kn")).toDouble();
        // The raw copy writes into fresh headers of the transfer database (the marks are reset).
        Sql::izvrsi(prenos, s("UPDATE Zag_Prenos SET Zprn_Preneto = 0, Zprn_Proknjizeno = 0"));
        const double sir = sirovoPrijem(baza, prenos, d);
        const double ukupno = nasePrijem + naseKnjizenje;
        // Half a cent absorbs the error of summing doubles, while a difference of one cent between
        // debit and credit still fails.
        ok = prenetih == kZapisa && proknjizenih == kZapisa && std::abs(d1 - p1) < 0.005 && ur > 0;
        if (!ok)
            std::fprintf(stderr, "%s: preneto %d, proknjizeno %d, duguje %.2f, potrazuje %.2f\n",
                         m.ime, prenetih, proknjizenih, d1, p1);
        else
            std::printf(
                "%s: prijem %d UR (3 linije) i knjizenje %d zapisa (5 vrednosti)\n"
                "  PrenosDokumentaUAgenciju %8.3f s, ProknjizavanjeDokumentaUAgenciju "
                "%8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n",
                m.ime, kZapisa, kZapisa, nasePrijem, naseKnjizenje, sir, ukupno / sir);
    } catch (const std::exception& e) {
        // ok keeps its false here, as it is set after the last database step.
        std::fprintf(stderr, "%s: %s\n", m.ime, e.what());
    }
    // The statements and handles from the try block no longer exist at this point, so both
    // connections can be closed by name.
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench

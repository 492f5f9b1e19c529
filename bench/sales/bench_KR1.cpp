// The consignment book KR1 at size: one consignment location, 1,000 articles on 5,000 receipt
// lines, 25,000 sign-off and 25,000 return lines. NapuniKR1 (the refill of one document) against
// the same reads and writes raw (goal: within 3 times); the register's list of 10,000 documents
// against its raw query (goal: within 2 times).
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Shema.h"
#include "data/Transakcija.h"
#include "sales/komision/F_KR1_Lista.h"
#include "sales/komision/clsKomision.h"
#include "stock/pozicije/OdjavaKomisiona.h"

#include <QElapsedTimer>
#include <array>
#include <cstdio>

namespace zorel::bench {
namespace {

// Builds one consignment location with receipts, sign-offs and returns, then times the refill of a
// KR1 document and the load of the register, each against raw SQL. The sign-offs and returns sit
// in a table of the benchmark's own, which is registered as a source before the document is added
// and withdrawn at the end. Application and raw side refill the same document in turn, and their
// line counts must agree. The register is filled to size only after the refills, so these meet a
// single document.
const int kRobaKr1 = velicina(1000, 50), kPrijemnicaKr1 = velicina(50, 5),
          kLinijaKr1 = velicina(100, 50), kIzvoraKr1 = velicina(25000, 1250),
          kDokumenataKr1 = velicina(10000, 50);

// Ids of the location, the consignor and the document, with the document's date. An id that is not
// positive in zkr means that there is nothing to refill, and the benchmark then fails.
struct PodaciKr1 {
    int zlg = 0, pl = 0, zkr = 0;
    QDateTime dan;
};

PodaciKr1 podaciKr1(const QSqlDatabase& db) {
    PodaciKr1 p;
    const int godina = Sat::danas().year();
    // The last day of the year, so that the period from 1 January to the document's date takes in
    // all the receipts and movements written below.
    p.dan = QDateTime(QDate(godina, 12, 31), QTime(0, 0));
    // Both kinds of movement share this table and are told apart by Vrsta. The index begins with
    // the three columns that the raw sums compare for equality.
    Shema::izvrsiDdl(db, s("CREATE TABLE Bench_Kr1 (Vrsta INTEGER, Zlg_Id INTEGER, Rob_Id "
                           "INTEGER, Kolicina DOUBLE PRECISION, Datum DATETIME);\n"
                           "CREATE INDEX IX_Bench_Kr1 ON Bench_Kr1 (Vrsta, Zlg_Id, Rob_Id);\n"));
    Sql::zaboraviKatalog();
    Transakcija t(db);
    p.pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K', "
                             "'Komitent') RETURNING Pl_Id"))
               .toInt();
    p.zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, "
                              "Zlg_Nas_Lager, Zlg_Aktivan) VALUES (1, 1, 'Komision', -1, -1, -1) "
                              "RETURNING Zlg_Id"))
                .toInt();
    std::vector<int> robe;
    // Codes are padded to five digits, 00001 onward, and double as names.
    for (int i = 0; i < kRobaKr1; ++i)
        robe.push_back(Sql::skalar(db,
                                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                                     "VALUES (1, 13, :s, :s) RETURNING Rob_Id"),
                                   {{s("s"), s("%1").arg(i + 1, 5, 10, QLatin1Char('0'))}})
                           .toInt());
    {
        VisestrukiUpis u(db, s("Su_Pri"),
                         {s("Zup_Id"), s("Rob_Id"), s("Sup_Red_Br"), s("Sup_Kolicina"),
                          s("Sup_Nab_Cen"), s("Sup_Prod_Cen")});
        // Each receipt's header is inserted on its own to obtain its id, while the lines of all
        // receipts gather in one multi-row insert. That insert is finished only after the last
        // receipt.
        for (int z = 0; z < kPrijemnicaKr1; ++z) {
            const int zup =
                Sql::skalar(
                    db,
                    s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Pl_Id, Zup_Red_Br, Zup_Datum, "
                      "Zup_Datum_Prijema) VALUES (1, :z, :p, :r, :d, :d2) RETURNING Zup_Id"),
                    {{s("z"), p.zlg},
                     {s("p"), p.pl},
                     {s("r"), z + 1},
                     {s("d"), QDateTime(QDate(godina, 1, 1).addDays(z), QTime(0, 0))},
                     {s("d2"), QDateTime(QDate(godina, 1, 1).addDays(z), QTime(0, 0))}})
                    .toInt();
            // The articles go round: at full size receipt 0 has articles 0 to 99 and receipt 10
            // starts again at article 0, so each article stands on five receipt lines.
            for (int i = 0; i < kLinijaKr1; ++i)
                u.dodaj({zup, robe[std::size_t((z * kLinijaKr1 + i) % kRobaKr1)], i + 1, 10.0,
                         99.99, 120.5});
        }
        u.zavrsi();
    }
    {
        VisestrukiUpis u(db, s("Bench_Kr1"),
                         {s("Vrsta"), s("Zlg_Id"), s("Rob_Id"), s("Kolicina"), s("Datum")});
        // Even rows are sign-offs and odd rows returns. As the number of articles is even, an
        // article gets movements of one kind only. Quantities run from 0.25 to 3.25 in quarters,
        // which a double holds exactly: article 0 at full size has 50 sign-offs that add up to 86.
        for (int i = 0; i < 2 * kIzvoraKr1; ++i)
            u.dodaj({int(i % 2 == 0 ? OdjavaKomisiona::Vrsta::Odjave
                                    : OdjavaKomisiona::Vrsta::PovratiDobavljacu),
                     p.zlg, robe[std::size_t(i % kRobaKr1)], 0.25 + (i % 7) * 0.5,
                     QDateTime(QDate(godina, 1, 1).addDays(i % 360), QTime(0, 0))});
        u.zavrsi();
    }
    t.Potvrdi();
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Bench_Kr1", "ANALYZE Su_Pri", "ANALYZE Zu_Pri"})
            Sql::izvrsi(db, s(a));
    // Each kind is registered with its own query, the kind written into the text as a number. The
    // name must be the same one that meriKR1 later uses to withdraw it.
    for (OdjavaKomisiona::Vrsta v :
         {OdjavaKomisiona::Vrsta::Odjave, OdjavaKomisiona::Vrsta::PovratiDobavljacu})
        OdjavaKomisiona::registruj(
            {v, s("bench"),
             s("SELECT Zlg_Id, Rob_Id, Kolicina, 0 AS Rate, Datum FROM Bench_Kr1 WHERE Vrsta = ") +
                 QString::number(int(v))});
    // Added after the commit and after both sources are registered, so the document finds its data
    // in place. It takes ordinal 1, and dokumentiKr1 goes on from 2.
    p.zkr = clsKomision().Dodaj(p.pl, 0, p.zlg, 0, 1, s("001"), p.dan, 0, {});
    return p;
}

// The same reads and writes raw: the lines deleted, then per receipt line the three sums and,
// when something is outstanding, the line added, in one transaction.
double sirovoKr1(const QSqlDatabase& db, const PodaciKr1& p) {
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    // Both bounds are midnights and the upper one is exclusive, so movements at any hour of the
    // document's last day would still count.
    const QDateTime od(QDate(p.dan.date().year(), 1, 1), QTime(0, 0));
    const QDateTime doKraja(p.dan.date().addDays(1), QTime(0, 0));
    // Needed before the sums: the lines of the previous refill would otherwise count as already
    // booked, and nothing would be left outstanding.
    Sql::izvrsi(db, s("DELETE FROM Stv_Kr1 WHERE Zkr_Id = :z"), {{s("z"), p.zkr}});
    QSqlQuery pri(db), izv(db), knj(db), dodaj(db);
    pri.prepare(
        s("SELECT s.Sup_Id, s.Rob_Id, s.Sup_Nab_Cen, s.Sup_Prod_Cen FROM Su_Pri s JOIN "
          "Zu_Pri z ON z.Zup_Id = s.Zup_Id WHERE z.Zlg_Id = :z AND z.Zup_Datum_Prijema "
          ">= :o AND z.Zup_Datum_Prijema < :d ORDER BY z.Zup_Datum_Prijema, z.Zup_Id, "
          "s.Sup_Red_Br, s.Sup_Id"));
    izv.prepare(
        s("SELECT SUM(Kolicina), MAX(Datum) FROM Bench_Kr1 WHERE Vrsta = :v AND Zlg_Id = "
          ":z AND Rob_Id = :r AND Datum >= :o AND Datum < :d"));
    knj.prepare(
        s("SELECT SUM(s.Skr_Isplacena_Kolicina), SUM(s.Skr_Kolicina_Povrata) FROM "
          "Stv_Kr1 s JOIN Zag_Kr1 z ON z.Zkr_Id = s.Zkr_Id WHERE z.Zlg_Id = :z AND "
          "s.Rob_Id = :r AND z.Zkr_Datum >= :o AND z.Zkr_Datum < :d"));
    dodaj.prepare(
        s("INSERT INTO Stv_Kr1 (Zkr_Id, Rob_Id, Sup_Id, Skr_Red_Br, Skr_Datum_Isplate, "
          "Skr_Isplacena_Kolicina, Skr_Iznos_Isplate, Skr_Datum_Povrata, "
          "Skr_Kolicina_Povrata, Skr_Prodajna_Vrednost_Povrata) VALUES (:k, :r, :s, "
          ":b, :di, :qi, :ii, :dp, :qp, :vp)"));
    pri.bindValue(s(":z"), p.zlg);
    pri.bindValue(s(":o"), od);
    pri.bindValue(s(":d"), QDateTime(QDate(p.dan.date().year() + 1, 1, 1), QTime(0, 0)));
    pri.exec();
    std::vector<std::array<QVariant, 4>> linije;
    while (pri.next()) linije.push_back({pri.value(0), pri.value(1), pri.value(2), pri.value(3)});
    int rbr = 1;
    for (const auto& l : linije) {
        double q[2];
        QVariant datumi[2];
        for (int v = 0; v < 2; ++v) {
            izv.bindValue(s(":v"), int(v == 0 ? OdjavaKomisiona::Vrsta::Odjave
                                              : OdjavaKomisiona::Vrsta::PovratiDobavljacu));
            izv.bindValue(s(":z"), p.zlg);
            izv.bindValue(s(":r"), l[1]);
            izv.bindValue(s(":o"), od);
            izv.bindValue(s(":d"), doKraja);
            izv.exec();
            izv.next();
            // The sum always gives one row, and its NULL for an article without movements becomes
            // 0 here.
            q[v] = izv.value(0).toDouble();
            datumi[v] = izv.value(1);
        }
        // This sum also sees the lines already added in this transaction, because it covers all
        // documents of the location, the current one included. The first receipt line of an
        // article thus takes its whole outstanding quantity. Article 0 gets 86 on receipt 0; on
        // receipt 10 it finds 86 - 86 = 0.
        knj.bindValue(s(":z"), p.zlg);
        knj.bindValue(s(":r"), l[1]);
        knj.bindValue(s(":o"), od);
        knj.bindValue(s(":d"), doKraja);
        knj.exec();
        knj.next();
        const double q1 = q[0] - knj.value(0).toDouble(), q2 = q[1] - knj.value(1).toDouble();
        // The small tolerance keeps a rounding remainder from counting as a quantity. A skipped
        // line uses no ordinal, so the numbering has no gaps. At full size 5,000 receipt lines
        // leave 1,000 document lines, one per article.
        if (q1 <= 1e-9 && q2 <= 1e-9) continue;
        const QVariant vrednosti[] = {p.zkr,
                                      l[1],
                                      l[0],
                                      rbr++,
                                      q1 > 1e-9 ? datumi[0] : QVariant(),
                                      q1,
                                      l[2].toDouble() * q1,
                                      q2 > 1e-9 ? datumi[1] : QVariant(),
                                      q2,
                                      l[3].toDouble() * q2};
        // Binding goes by position, so the array must keep the order of the placeholders in the
        // insert. An empty QVariant leaves the date NULL for the side that has nothing
        // outstanding.
        for (int i = 0; i < 10; ++i) dodaj.bindValue(i, vrednosti[i]);
        dodaj.exec();
    }
    t.Potvrdi();
    return sekundi(tm);
}

// Fills the register up to its size with documents that have no lines and no receipt.
void dokumentiKr1(const QSqlDatabase& db, const PodaciKr1& p) {
    VisestrukiUpis u(
        db, s("Zag_Kr1"),
        {s("Kom_Id"), s("Pl_Id"), s("Zlg_Id"), s("Zkr_Red_Br"), s("Zkr_Br_Dok"), s("Zkr_Datum")});
    // Starts at 1 because the measured document is already there; together they make exactly
    // kDokumenataKr1.
    for (int i = 1; i < kDokumenataKr1; ++i)
        u.dodaj({1, p.pl, p.zlg, i + 1, s("%1").arg(i + 1), p.dan});
    u.zavrsi();
}

// The sums are subqueries and the joins are left ones, so documents without lines or without a
// receipt stay in the list. The raw side therefore returns as many rows as the register must show.
const char* const kSirovaListaKr1 =
    "SELECT z.*, pl.Pl_Naziv, l.Zlg_Naziv, p.Zup_Br_Dok, (SELECT SUM(x.Skr_Iznos_Isplate) FROM "
    "Stv_Kr1 x WHERE x.Zkr_Id = z.Zkr_Id), (SELECT SUM(x.Skr_Prodajna_Vrednost_Povrata) FROM "
    "Stv_Kr1 x WHERE x.Zkr_Id = z.Zkr_Id), (SELECT SUM(x.Skr_Isplacena_Kolicina * "
    "sp.Sup_Prod_Cen) FROM Stv_Kr1 x LEFT JOIN Su_Pri sp ON sp.Sup_Id = x.Sup_Id WHERE x.Zkr_Id "
    "= z.Zkr_Id) FROM Zag_Kr1 z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN "
    "Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Zu_Pri p ON p.Zup_Id = z.Zup_Id WHERE z.Kom_Id = "
    ":k ORDER BY z.Zkr_Red_Br, z.Zkr_Id";

}  // namespace

// Returns true when each refill succeeded with equal line counts, the register showed all
// documents and no message was counted. The ratios are printed but not judged.
bool meriKR1(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "kr1");
    BrojacPoruka poruke;
    const PodaciKr1 p = podaciKr1(db);
    std::vector<double> nasa, sirova;
    bool uspeh = p.zkr > 0;
    int linija = 0;
    // A failed refill ends the rounds, as further times would be of no use.
    for (int k = 0; k < 3 && uspeh; ++k) {
        QElapsedTimer tm;
        tm.start();
        uspeh = clsKomision().IzracunajStavke(p.zkr);
        nasa.push_back(sekundi(tm));
        // The count left by the application's refill, read before the raw side replaces those
        // lines. Only the number of lines is compared afterwards, not their contents.
        linija = Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Kr1")).toInt();
        sirova.push_back(sirovoKr1(db, p));
        uspeh = uspeh && Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Kr1")).toInt() == linija;
    }
    std::printf(
        "%s: KR1, %d stavki prijemnica, %d odjava i povrata\n  NapuniKR1 (%d stavki): "
        "%.3f s, sirovo %.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, kPrijemnicaKr1 * kLinijaKr1, 2 * kIzvoraKr1, linija, medijana(nasa),
        medijana(sirova), medijana(nasa) / medijana(sirova));
    // Kept until now because the refills sum over the location's documents, and thousands more of
    // them would change that load.
    dokumentiKr1(db, p);
    std::vector<double> lista, sirovaLista;
    int redova = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        // Building the form belongs to the measured time, as opening the register does for a user.
        // A new form in each round means that no rows are carried over.
        F_KR1_Lista f;
        f.Ucitaj();
        redova = f.brojRedova();
        lista.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, s(kSirovaListaKr1), {{s("k"), 1}});
        sirovaLista.push_back(sekundi(tm));
    }
    std::printf("  registar KR1 (%d redova): %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
                redova, medijana(lista), medijana(sirovaLista),
                medijana(lista) / medijana(sirovaLista));
    // The sources are registered outside the database and would outlast it, so both are withdrawn
    // by the name they were given before the database is closed.
    for (OdjavaKomisiona::Vrsta v :
         {OdjavaKomisiona::Vrsta::Odjave, OdjavaKomisiona::Vrsta::PovratiDobavljacu})
        OdjavaKomisiona::odjavi(v, s("bench"));
    zatvoriGlavnu(db);
    // Says which condition failed, since the result alone does not tell them apart.
    if (!uspeh || redova != kDokumenataKr1 || poruke.broj != 0)
        std::printf("  KR1: stavke %s, %d redova registra od %d, %d poruka\n",
                    uspeh ? "iste" : "razlicite", redova, kDokumenataKr1, poruke.broj);
    return uspeh && redova == kDokumenataKr1 && poruke.broj == 0;
}

}  // namespace zorel::bench

// A book letter over 500 goods lines of one article's position: posting and unposting to stock
// (each line a value-only receipt and the value it booked), against the same position writes
// done raw in one transaction. The letter register over 10,000 letters (half with a line and a
// payment on a statement, each on an incoming invoice of 5 goods lines): opened, against the raw
// list query, and moved row by row, against the raw reads of the two panes per row. The two VAT
// books over 10,000 letters (half with a debit amount and three outgoing-invoice lines, half with
// a credit amount and three incoming-invoice lines, at 20, 10 and 0 %: 30,000 per-rate rows),
// printed from the register, against the raw list query and the raw per-rate rows.
#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/pisma/F_Pisma_Lista.h"
#include "sales/pisma/Pismo.h"
#include "sales/pisma/clsPismo.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QElapsedTimer>
#include <cstdio>

namespace zorel::bench {
namespace {

// Number of receipt lines tied to the letter. The seeding loop, the printed report and, through
// Pisma_Roba, both timed sides follow from it.
const int kLinijaPisma = velicina(500, 10);

// Ids passed from the seeding to the measurement. The timed code works with slg, the stock
// position, and pis, the letter; zlg and rob serve the inserts that build them.
struct PodaciPisma {
    int zlg = 0, rob = 0, slg = 0, pis = 0;
};

// Builds the chain a letter over goods needs, top down, because each insert uses ids returned by
// earlier ones: heading, article, stock position, invoice, receipt, receipt lines, letter, and the
// links from letter to lines. One transaction covers it, so the timed code starts from committed
// rows.
PodaciPisma podaciPisma(const QSqlDatabase& db) {
    PodaciPisma p;
    Transakcija t(db);
    p.zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                              "Zlg_Aktivan) VALUES (1, 1, 'Veleprodaja', 0, -1) RETURNING Zlg_Id"))
                .toInt();
    p.rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
                              "13, 'A', 'Artikal') RETURNING Rob_Id"))
                .toInt();
    // Quantity, average price and value agree from the start: 5000 x 12.5 = 62500. The received
    // quantity must stay above the issued one, since the raw update divides by their difference,
    // here 5000.
    p.slg = Sql::skalar(db,
                        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                          "Slg_Pros_Cen, Slg_Nab_Vred_Ul) VALUES (:z, :r, 5000, 0, 12.5, 62500) "
                          "RETURNING Slg_Id"),
                        {{s("z"), p.zlg}, {s("r"), p.rob}})
                .toInt();
    const QDateTime dan(QDate(Sat::danas().year(), 1, 10), QTime(0, 0));
    const int zur = Sql::skalar(db,
                                s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Red_Br, Zur_Datum) "
                                  "VALUES (1, :z, 1, :d) RETURNING Zur_Id"),
                                {{s("z"), p.zlg}, {s("d"), dan}})
                        .toInt();
    const int zup = Sql::skalar(db,
                                s("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zlg_Id, Zup_Red_Br, "
                                  "Zup_Datum) VALUES (1, :u, :z, 1, :d) RETURNING Zup_Id"),
                                {{s("u"), zur}, {s("z"), p.zlg}, {s("d"), dan}})
                        .toInt();
    {
        VisestrukiUpis u(
            db, s("Su_Pri"),
            {s("Zup_Id"), s("Rob_Id"), s("Sup_Red_Br"), s("Sup_Kolicina"), s("Sup_Neto_Cen")});
        for (int i = 0; i < kLinijaPisma; ++i)
            u.dodaj({zup, p.rob, i + 1, 3.333 + i % 7, 12.40 + i % 11});
        // The batch has to be finished before the INSERT ... SELECT below, which reads these lines
        // back from Su_Pri.
        u.zavrsi();
    }
    // The letter's -333.33 is the amount spread over the lines. sirovoPismo repeats the same
    // figure as a literal, so the two must be changed together or the raw side books a different
    // total.
    p.pis = Sql::skalar(db,
                        s("INSERT INTO Pisma (Kom_Id, Zur_Id, Pis_Red_Br, Pis_Datum, "
                          "Pis_Potrazuje) VALUES (1, :u, 1, :d, -333.33) RETURNING Pis_Id"),
                        {{s("u"), zur}, {s("d"), dan}})
                .toInt();
    // Ties the receipt's lines to the letter, one Pisma_Roba row per line. Those rows later hold
    // the booked values.
    Sql::izvrsi(db,
                s("INSERT INTO Pisma_Roba (Pis_Id, Sup_Id) SELECT :p, Sup_Id FROM Su_Pri WHERE "
                  "Zup_Id = :z"),
                {{s("p"), p.pis}, {s("z"), zup}});
    t.Potvrdi();
    return p;
}

// The same writes raw: per line the position's value and average and the line's booked value,
// then the flag, posting and unposting, in one transaction.
double sirovoPismo(const QSqlDatabase& db, const PodaciPisma& p) {
    // The clock starts before the transaction opens and is read after the commit, so preparing the
    // statements and committing both count towards the raw time.
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    QSqlQuery linije(db), pozicija(db), linija(db), zastavica(db);
    // The line value comes from quantity and price, which posting does not touch. Both passes
    // therefore compute the same shares.
    linije.prepare(
        s("SELECT pr.Pr_Id, s.Sup_Kolicina * s.Sup_Neto_Cen FROM Pisma_Roba pr JOIN "
          "Su_Pri s ON s.Sup_Id = pr.Sup_Id WHERE pr.Pis_Id = :p ORDER BY pr.Pr_Id"));
    // In an UPDATE the right-hand side sees the old column values, so the share is added again
    // inside the average, through a second placeholder bound to the same number. With an issued
    // value of 0, the whole letter takes the value from 62500 to 62166.67 and the average to
    // 62166.67 / 5000 = 12.433334.
    pozicija.prepare(
        s("UPDATE Stv_Lag SET Slg_Nab_Vred_Ul = Slg_Nab_Vred_Ul + :v, Slg_Pros_Cen "
          "= (Slg_Nab_Vred_Ul + :v2 - Slg_Nab_Vred_Izl) / (Slg_Kol_Ul - "
          "Slg_Kol_Izl) WHERE Slg_Id = :s"));
    linija.prepare(s("UPDATE Pisma_Roba SET Pr_Vrednost = :v WHERE Pr_Id = :i"));
    zastavica.prepare(s("UPDATE Pisma SET Pis_Proknjizeno_Rob = :f WHERE Pis_Id = :p"));
    // The first pass posts and the second takes the same shares off again, so the position ends
    // where it began, apart from floating-point rounding.
    for (const int znak : {1, -1}) {
        linije.bindValue(s(":p"), p.pis);
        linije.exec();
        std::vector<std::pair<int, double>> v;
        double ukupno = 0;
        // The lines are gathered before anything is written because a share needs the total, known
        // only after the last row.
        while (linije.next()) {
            v.emplace_back(linije.value(0).toInt(), linije.value(1).toDouble());
            ukupno += v.back().second;
        }
        for (const auto& [id, vrednost] : v) {
            // A share is proportional to line value. For two lines worth 100 and 300 the shares
            // are -83.3325 and -249.9975, and the unposting pass gives the same numbers with a
            // plus sign. The seeded quantities and prices are positive, so the total is not zero
            // when there are lines.
            const double udeo = znak * -333.33 * vrednost / ukupno;
            pozicija.bindValue(s(":v"), udeo);
            pozicija.bindValue(s(":v2"), udeo);
            pozicija.bindValue(s(":s"), p.slg);
            pozicija.exec();
            // Unposting stores 0 as the line's booked value, not the reversed share; only the
            // position receives the reversal.
            linija.bindValue(s(":v"), znak > 0 ? udeo : 0.0);
            linija.bindValue(s(":i"), id);
            linija.exec();
        }
        // The flag follows the -1 for true, 0 for false convention that the seeded Zlg_Aktivan
        // also uses.
        zastavica.bindValue(s(":f"), znak > 0 ? -1 : 0);
        zastavica.bindValue(s(":p"), p.pis);
        zastavica.exec();
    }
    t.Potvrdi();
    return sekundi(tm);
}

const int kPisamaRegistra = velicina(10000, 50);
constexpr int kRacunaRegistra = 100;
// Number of row moves timed. It has to stay below the letter count, because the raw reads take
// that many ids counted back from the row where the form stops.
const int kPomeranja = velicina(1000, 5);

// 100 suppliers, each with an incoming invoice whose receipt holds 5 goods lines; 10,000 letters
// of this year over them, every second one with an outgoing-invoice line and a payment.
void podaciRegistraPisama(const QSqlDatabase& db) {
    // Loads the register's data in dependency order: suppliers with their invoices and receipts,
    // then letters, then invoice lines and statement lines, and last the payments, which need the
    // ids of both a letter and a statement line.
    Transakcija t(db);
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                        .toInt();
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                                      "VALUES (1, 13, 'A', 'Artikal') RETURNING Rob_Id"))
                        .toInt();
    const int godina = Sat::danas().year();
    const QDateTime dan(QDate(godina, 1, 5), QTime(0, 0));
    std::vector<int> partneri, racuni;
    for (int i = 0; i < kRacunaRegistra; ++i) {
        const int pl = Sql::skalar(db,
                                   s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                     "(:s, :s) RETURNING Pl_Id"),
                                   {{s("s"), s("P%1").arg(i)}})
                           .toInt();
        const int zur = Sql::skalar(db,
                                    s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Pl_Id, Zur_Red_Br, "
                                      "Zur_Datum) VALUES (1, :z, :p, :r, :d) RETURNING Zur_Id"),
                                    {{s("z"), zlg}, {s("p"), pl}, {s("r"), i + 1}, {s("d"), dan}})
                            .toInt();
        const int zup = Sql::skalar(db,
                                    s("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zlg_Id, Zup_Red_Br, "
                                      "Zup_Datum) VALUES (1, :u, :z, :r, :d) RETURNING Zup_Id"),
                                    {{s("u"), zur}, {s("z"), zlg}, {s("r"), i + 1}, {s("d"), dan}})
                            .toInt();
        VisestrukiUpis su(
            db, s("Su_Pri"),
            {s("Zup_Id"), s("Rob_Id"), s("Sup_Red_Br"), s("Sup_Kolicina"), s("Sup_Neto_Cen")});
        // Five identical lines per receipt. The goods pane must show exactly these five, which the
        // measurement checks after the moves.
        for (int k = 0; k < 5; ++k) su.dodaj({zup, rob, k + 1, 3.333, 99.99});
        su.zavrsi();
        // The two vectors run in parallel: the same index gives a supplier and that supplier's own
        // invoice. Letters use one index for both, so a letter does not point to another
        // supplier's invoice.
        partneri.push_back(pl);
        racuni.push_back(zur);
    }
    {
        VisestrukiUpis p(
            db, s("Pisma"),
            {s("Kom_Id"), s("Pl_Id"), s("Zur_Id"), s("Pis_Red_Br"), s("Pis_Br_Dok"), s("Pis_Datum"),
             s("Pis_Datum_Knjizenja"), s("Pis_Duguje"), s("Pis_Potrazuje")});
        for (int i = 0; i < kPisamaRegistra; ++i) {
            // The remainder keeps dates within the year: letter 359 falls 359 days after 1 January
            // and letter 360 starts again at 1 January.
            const QDateTime d(QDate(godina, 1, 1).addDays(i % 360), QTime(0, 0));
            // Even indexes get a debit of 333.27 and odd ones a credit of 249.98. The even ones
            // are those that later receive an invoice line and a payment.
            p.dodaj({1, partneri[size_t(i % kRacunaRegistra)], racuni[size_t(i % kRacunaRegistra)],
                     i + 1, s("KP-%1").arg(i + 1), d, d, i % 2 ? 0.0 : 333.27,
                     i % 2 ? 249.98 : 0.0});
        }
        p.zavrsi();
    }
    // From here on a letter's id is computed as prvo + i, which relies on the batch having been
    // given consecutive ids in insertion order.
    const int prvo = Sql::skalar(db, s("SELECT MIN(Pis_Id) FROM Pisma")).toInt();
    const int ziz = Sql::skalar(db,
                                s("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, "
                                  "Ziz_Datum) VALUES (1, 1, 'IZ', :d) RETURNING Ziz_Id"),
                                {{s("d"), dan}})
                        .toInt();
    {
        VisestrukiUpis ir(db, s("Pisma_Ir"),
                          {s("Pis_Id"), s("Por_Id"), s("Pir_Iznos"), s("Pir_Porez")});
        VisestrukiUpis si(db, s("Stv_Izv"), {s("Ziz_Id"), s("Siz_Red_Br"), s("Siz_Duguje")});
        // Steps of two pick the debit letters. The tax is contained in the amount: 333.27 x 20 /
        // 120 = 55.55 after rounding.
        for (int i = 0; i < kPisamaRegistra; i += 2) {
            ir.dodaj({prvo + i, 4, 333.27, 55.55});
            si.dodaj({ziz, i + 1, 100.01});
        }
        ir.zavrsi();
        // The statement lines must be in the table before the smallest Siz_Id is read, since the
        // payments derive their ids from it.
        si.zavrsi();
    }
    const int prvaStavka = Sql::skalar(db, s("SELECT MIN(Siz_Id) FROM Stv_Izv")).toInt();
    {
        VisestrukiUpis u(db, s("Uplate"), {s("Siz_Id"), s("Pis_Id"), s("Upl_Potrazuje")});
        // One statement line exists per second letter, so the letter index is halved to find it:
        // letter index 6 pays through prvaStavka + 3.
        for (int i = 0; i < kPisamaRegistra; i += 2)
            u.dodaj({prvaStavka + i / 2, prvo + i, 100.01});
        u.zavrsi();
    }
    t.Potvrdi();
    // PostgreSQL plans from stored statistics, which may not yet reflect a bulk load. Refreshing
    // them after the commit keeps both sides from being timed on plans made for nearly empty
    // tables.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Pisma", "ANALYZE Pisma_Ir", "ANALYZE Uplate",
                              "ANALYZE Stv_Izv", "ANALYZE Su_Pri", "ANALYZE Zu_Pri"})
            Sql::izvrsi(db, s(a));
}

// Payments and line counts are read in subqueries, because joining those tables directly would
// repeat a letter once per matching row. The left joins keep letters that lack a partner, person
// or kind, and the payment sums are NULL where there are no payments.
const char* const kSirovaListaPisama =
    "SELECT p.*, pl.Pl_Naziv, fl.FL_PREZIME, fl.FL_IME, v.Vkp_Oznaka, (SELECT SUM(u.Upl_Duguje) "
    "FROM Uplate u WHERE u.Pis_Id = p.Pis_Id), (SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE "
    "u.Pis_Id = p.Pis_Id), (SELECT COUNT(*) FROM Pisma_Ur x WHERE x.Pis_Id = p.Pis_Id), (SELECT "
    "COUNT(*) FROM Pisma_Ir x WHERE x.Pis_Id = p.Pis_Id) FROM Pisma p LEFT JOIN Pravna_Lica pl ON "
    "pl.Pl_Id = p.Pl_Id LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = p.Fl_Id LEFT JOIN "
    "Vrste_Knjiznih_Pisama v ON v.Vkp_Id = p.Vkp_Id WHERE p.Kom_Id = :k ORDER BY p.Pis_Red_Br";
// The payments pane for one letter, with the number and date of the statement behind each payment.
// The inner joins leave out payments that have no statement line.
const char* const kSiroviIzvodiPisma =
    "SELECT u.*, z.Ziz_Br_Dok, z.Ziz_Datum FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id "
    "JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id WHERE u.Pis_Id = :p ORDER BY z.Ziz_Red_Br";
// The goods pane starts from the letter's invoice and lists the lines of its receipts, whether or
// not the letter covers them. Pr_Id is NULL for lines not tied to the letter, which is the case
// for the five seeded here.
const char* const kSirovaRobaPisma =
    "SELECT pr.Pr_Id, s.Sup_Id, z.Zup_Red_Br, r.Rob_NAZIV, s.Sup_Kolicina * s.Sup_Neto_Cen FROM "
    "Pisma p JOIN Zu_Pri z ON z.Zur_Id = p.Zur_Id JOIN Su_Pri s ON s.Zup_Id = z.Zup_Id JOIN Roba "
    "r ON r.Rob_Id = s.Rob_Id LEFT JOIN Pisma_Roba pr ON pr.Pis_Id = p.Pis_Id AND pr.Sup_Id = "
    "s.Sup_Id WHERE p.Pis_Id = :p ORDER BY z.Zup_Red_Br, s.Sup_Red_Br";

bool meriRegistarPisama(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "pisma_registar");
    BrojacPoruka poruke;
    podaciRegistraPisama(db);
    std::vector<double> otvaranje, sirovo;
    int redova = 0;
    // Form and raw query alternate over three rounds and the medians are compared, so one slow
    // round does not decide the ratio. A new form is built inside the clock, so its construction
    // counts as part of opening; its destruction falls outside both timings.
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        F_Pisma_Lista f;
        f.Ucitaj();
        redova = f.brojRedova();
        otvaranje.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, s(kSirovaListaPisama), {{s("k"), 1}});
        sirovo.push_back(sekundi(tm));
    }
    // This form is built and loaded before the clock starts, leaving just the row moves in the
    // measurement.
    F_Pisma_Lista f;
    f.Ucitaj();
    QElapsedTimer tm;
    tm.start();
    for (int i = 0; i < kPomeranja; ++i) f.Sledeci();
    const double pomeranje = sekundi(tm);
    // Read after the last move, so it reflects the goods pane of the row where the form stopped.
    const int roba = modRs::ModelGrida(f.grdRoba())->rowCount();
    tm.restart();
    for (int i = 0; i < kPomeranja; ++i) {
        // Takes the kPomeranja consecutive ids just below the current one. If the form stands on
        // id 1001 after 1000 moves, the raw reads run over ids 1 to 1000.
        const int id = f.tekuciId() - kPomeranja + i;
        sirovUpit(db, s(kSiroviIzvodiPisma), {{s("p"), id}});
        sirovUpit(db, s(kSirovaRobaPisma), {{s("p"), id}});
    }
    const double sirovoPomeranje = sekundi(tm);
    std::printf(
        "  registar pisama (%d redova): otvaranje %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)\n"
        "  pomeranje za red (%d puta, %d redova robe): %.3f ms, sirova okna %.3f ms: odnos %.2f "
        "(cilj <= 2)\n",
        redova, medijana(otvaranje), medijana(sirovo), medijana(otvaranje) / medijana(sirovo),
        kPomeranja, roba, pomeranje * 1e3 / kPomeranja, sirovoPomeranje * 1e3 / kPomeranja,
        pomeranje / sirovoPomeranje);
    zatvoriGlavnu(db);
    // Success depends on the row counts and on no message having been raised. The time ratios are
    // printed as targets and do not fail the run.
    return redova == kPisamaRegistra && roba == 5 && poruke.broj == 0;
}

const int kPisamaKnjiga = velicina(10000, 50);

// 100 partners; the first half of the letters debit (KIR) with three outgoing-invoice lines, the
// second half credit (KPR) with three incoming-invoice lines, each line at its own rate.
void podaciKnjigaPisama(const QSqlDatabase& db) {
    Transakcija t(db);
    const int godina = Sat::danas().year();
    std::vector<int> partneri;
    for (int i = 0; i < 100; ++i)
        partneri.push_back(Sql::skalar(db,
                                       s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                         "(:s, :s) RETURNING Pl_Id"),
                                       {{s("s"), s("K%1").arg(i)}})
                               .toInt());
    // Splits the letters between the two books: of 10,000, indexes 0 to 4999 are debit and the
    // rest credit. The lines below are divided at the same index and must stay in step with it.
    const int pola = kPisamaKnjiga / 2;
    {
        VisestrukiUpis p(db, s("Pisma"),
                         {s("Kom_Id"), s("Pl_Id"), s("Pis_Red_Br"), s("Pis_Br_Dok"), s("Pis_Datum"),
                          s("Pis_Datum_Knjizenja"), s("Pis_Duguje"), s("Pis_Duguje_Porez"),
                          s("Pis_Potrazuje"), s("Pis_Potrazuje_Porez")});
        for (int i = 0; i < kPisamaKnjiga; ++i) {
            const QDateTime d(QDate(godina, 1, 1).addDays(i % 360), QTime(0, 0));
            const bool duguje = i < pola;
            // The letter amounts equal the sums of their lines: 1234.56 + 333.27 + 100.00 =
            // 1667.83, with tax 205.76 + 30.30 + 0 = 236.06. Credit letters carry both figures as
            // negatives.
            p.dodaj({1, partneri[size_t(i % 100)], i + 1, s("KP-%1").arg(i + 1), d, d,
                     duguje ? 1667.83 : 0.0, duguje ? 236.06 : 0.0, duguje ? 0.0 : -1667.83,
                     duguje ? 0.0 : -236.06});
        }
        p.zavrsi();
    }
    const int prvo = Sql::skalar(db, s("SELECT MIN(Pis_Id) FROM Pisma")).toInt();
    // 1,234.56 at 20 %, 333.27 (3.333 x 99.99) at 10 %, 100.00 at 0 %.
    const struct {
        int porId;
        double iznos, porez;
    } stope[] = {{4, 1234.56, 205.76}, {5, 333.27, 30.30}, {1, 100.0, 0.0}};
    {
        VisestrukiUpis ir(db, s("Pisma_Ir"),
                          {s("Pis_Id"), s("Por_Id"), s("Pir_Iznos"), s("Pir_Porez")});
        VisestrukiUpis ur(db, s("Pisma_Ur"),
                          {s("Pis_Id"), s("Por_Id"), s("Pur_Iznos"), s("Pur_Porez")});
        for (int i = 0; i < kPisamaKnjiga; ++i)
            for (const auto& st : stope) {
                // Debit letters get their lines in Pisma_Ir and credit letters in Pisma_Ur, the
                // latter with the sign turned to match the letter. With 10,000 letters each table
                // receives 5000 x 3 = 15,000 rows.
                if (i < pola)
                    ir.dodaj({prvo + i, st.porId, st.iznos, st.porez});
                else
                    ur.dodaj({prvo + i, st.porId, -st.iznos, -st.porez});
            }
        ir.zavrsi();
        ur.zavrsi();
    }
    t.Potvrdi();
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Pisma", "ANALYZE Pisma_Ir", "ANALYZE Pisma_Ur"})
            Sql::izvrsi(db, s(a));
}

// The per-rate rows as the books need them: a letter's lines by rate, a letter without lines of
// its side by its own amount.
const char* const kSiroveStopeKIR =
    "SELECT p.Pis_Id, po.Por_Stopa, po.Por_Pozicija, SUM(l.Pir_Iznos), SUM(l.Pir_Porez) FROM "
    "Pisma p JOIN Pisma_Ir l ON l.Pis_Id = p.Pis_Id LEFT JOIN Porezi po ON po.Por_Id = l.Por_Id "
    "WHERE p.Kom_Id = :k GROUP BY p.Pis_Id, po.Por_Stopa, po.Por_Pozicija UNION ALL SELECT "
    "p.Pis_Id, po.Por_Stopa, po.Por_Pozicija, p.Pis_Duguje, p.Pis_Duguje_Porez FROM Pisma p LEFT "
    "JOIN Porezi po ON po.Por_Id = p.Por_Id WHERE p.Kom_Id = :k AND p.Pis_Duguje <> 0 AND NOT "
    "EXISTS (SELECT 1 FROM Pisma_Ir l WHERE l.Pis_Id = p.Pis_Id) ORDER BY 1, 2";
// Lines are also grouped by Tr_Id and Tur_Odbija_PDV, not by rate alone. The second branch covers
// credit letters without lines; on the seeded data it adds no rows, because debit letters have a
// credit amount of 0 and credit letters have lines.
const char* const kSiroveStopeKPR =
    "SELECT p.Pis_Id, l.Tr_Id, tu.Tur_Odbija_PDV, po.Por_Stopa, SUM(l.Pur_Iznos), "
    "SUM(l.Pur_Porez) FROM Pisma p JOIN Pisma_Ur l ON l.Pis_Id = p.Pis_Id LEFT JOIN "
    "Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = l.Tur_Id LEFT JOIN Porezi po ON po.Por_Id = "
    "l.Por_Id WHERE p.Kom_Id = :k GROUP BY p.Pis_Id, l.Tr_Id, tu.Tur_Odbija_PDV, po.Por_Stopa "
    "UNION ALL SELECT p.Pis_Id, p.Tr_Id, tu.Tur_Odbija_PDV, po.Por_Stopa, p.Pis_Potrazuje, "
    "p.Pis_Potrazuje_Porez FROM Pisma p LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = "
    "p.Tur_Id LEFT JOIN Porezi po ON po.Por_Id = p.Por_Id WHERE p.Kom_Id = :k AND "
    "p.Pis_Potrazuje <> 0 AND NOT EXISTS (SELECT 1 FROM Pisma_Ur l WHERE l.Pis_Id = p.Pis_Id) "
    "ORDER BY 1, 4";

// Each book printed from the register (into the viewer, answered unseen) against the raw list
// query and the raw per-rate rows; the per-rate rows are one read, not one per letter.
bool meriKnjigePisama(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "pisma_knjige");
    BrojacPoruka poruke;
    podaciKnjigaPisama(db);
    // Answers modal windows with 0 so that printing does not wait for a person at the viewer. The
    // handler is replaced by an empty one once both books are done.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    F_Pisma_Lista f;
    f.Ucitaj();
    const int redova = f.brojRedova();
    bool uspeh = redova == kPisamaKnjiga;
    for (const bool kir : {true, false}) {
        std::vector<double> nasa, sirova;
        for (int k = 0; k < 3; ++k) {
            // Cleared before each print, so that a non-null source afterwards comes from this
            // print and not from the round before.
            Izv_Opsti::instanca().rptIzvor = nullptr;
            QElapsedTimer tm;
            tm.start();
            kir ? f.StampajKIR() : f.StampajKPR();
            nasa.push_back(sekundi(tm));
            uspeh = uspeh && Izv_Opsti::instanca().rptIzvor != nullptr;
            tm.restart();
            // The list query is the same for both books and reads letters of both kinds; the
            // per-rate query is chosen by book.
            sirovUpit(db, s(kSirovaListaPisama), {{s("k"), 1}});
            sirovUpit(db, s(kir ? kSiroveStopeKIR : kSiroveStopeKPR), {{s("k"), 1}});
            sirova.push_back(sekundi(tm));
        }
        std::printf(
            "  %s pisama (%d pisama, %d redova po stopama): %.3f s, sirovo %.3f s: "
            "odnos %.2f (cilj <= 2)\n",
            kir ? "KIR" : "KPR", redova, kPisamaKnjiga / 2 * 3, medijana(nasa), medijana(sirova),
            medijana(nasa) / medijana(sirova));
    }
    Modalno::postaviRukovaoca({});
    zatvoriGlavnu(db);
    return uspeh && poruke.broj == 0;
}

}  // namespace

bool meriPisma(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "pisma");
    BrojacPoruka poruke;
    const PodaciPisma p = podaciPisma(db);
    // The position's value before the first round, compared at the end to show that the postings
    // and unpostings cancelled out.
    const double pre = Sql::skalar(db, s("SELECT Slg_Nab_Vred_Ul FROM Stv_Lag WHERE Slg_Id = :s"),
                                   {{s("s"), p.slg}})
                           .toDouble();
    std::vector<double> nasa, sirova;
    bool uspeh = true;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        int id = p.pis;
        // The earlier result stands last in the condition, so a failed round does not stop later
        // ones from running. Unposting runs only if posting succeeded, and it must leave the
        // letter unposted for the raw pass that follows.
        uspeh = clsPismo().Proknjizi(id) && clsPismo().Rasknjizi(id) && uspeh;
        nasa.push_back(sekundi(tm));
        sirova.push_back(sirovoPismo(db, p));
    }
    const double posle = Sql::skalar(db, s("SELECT Slg_Nab_Vred_Ul FROM Stv_Lag WHERE Slg_Id = :s"),
                                     {{s("s"), p.slg}})
                             .toDouble();
    std::printf(
        "%s: knjizno pismo, %d stavki robe\n  knjizenje i rasknjizavanje: %.3f s; sirovo "
        "%.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, kLinijaPisma, medijana(nasa), medijana(sirova), medijana(nasa) / medijana(sirova));
    zatvoriGlavnu(db);
    // The tolerance of 1e-6 allows for rounding left by adding and subtracting shares as doubles.
    // The register and the books are measured only if the checks before them pass, since && stops
    // at the first failure.
    return uspeh && std::fabs(posle - pre) < 1e-6 && poruke.broj == 0 && meriRegistarPisama(m) &&
           meriKnjigePisama(m);
}

}  // namespace zorel::bench

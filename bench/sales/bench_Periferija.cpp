// The invoice register's periphery at size: the dBASE import of 20,000 rows (2,000 invoices of
// ten lines) that creates 2,000 buyers in 100 places and 5,000 articles against 50,000 partners,
// beside raw inserts of the same rows; and the transfer of tied delivery notes (25 and 50 notes
// of 40 lines) into an invoice, beside raw writes of the same lines, so that the cost per line
// shows whether it stays flat.
#include "bench/ledger/Priprema.h"
#include "core/DbfCitac.h"
#include "core/Sat.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/register/OtpremniceRacuna.h"
#include "sales/register/UvozIR.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <optional>

namespace zorel::bench {

namespace {

// Joins a prefix and a number, as in F12. The different prefixes keep the seeded, imported and raw
// rows apart.
QString n(const char* pre, int i) { return s(pre) + QString::number(i); }

int lager(const QSqlDatabase& db) {
    return Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                             "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
        .toInt();
}

// Rows one by one through a bare prepared statement, each in its own transaction (or all in
// one, as the transfer writes them).
void sirovoBenchPeriferija(const QSqlDatabase& db, const QString& sql, int redova,
                           const std::function<std::vector<QVariant>(int)>& red,
                           bool jedna = false) {
    // With jedna set, an outer transaction is opened before the first row and confirmed after the
    // last, around the ones opened for each row. Otherwise the optional stays empty and each row
    // commits alone.
    std::optional<Transakcija> sve;
    if (jedna) sve.emplace(db);
    QSqlQuery q(db);
    q.prepare(sql);
    for (int i = 0; i < redova; ++i) {
        Transakcija t(db);
        // The callback decides how many values are bound, so it must return one for each
        // placeholder, in the statement's order.
        const std::vector<QVariant> v = red(i);
        for (size_t k = 0; k < v.size(); ++k) q.bindValue(int(k), v[k]);
        // Throwing leaves before the row's Potvrdi, so a failed row is not confirmed and no time
        // is reported for a partial run.
        if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
        t.Potvrdi();
    }
    if (sve) sve->Potvrdi();
}

// Times reading and importing the file against raw writes of equal size in the same database. The
// raw rows come second and use their own codes, so they do not meet the imported ones.
bool meriUvoz(const Motor& m) {
    const int kPartnera = velicina(50000, 200), kRacuna = velicina(2000, 20),
              kArtikala = velicina(5000, 50);
    constexpr int kLinija = 10;
    QSqlDatabase db = otvoriGlavnu(m, "uvoz_ir");
    BrojacPoruka poruke;
    const int zlg = lager(db);
    {
        Transakcija t(db);
        VisestrukiUpis p(db, s("Pravna_Lica"),
                         {s("Pl_Sifra"), s("Pl_Naziv"), s("Pl_PIB"), s("Pl_Stara_Sifra")});
        // Partners get codes 00002 to 50001 at full size, below the raw buyers' codes, which start
        // at 60000. Their Pl_PIB begins with 1 while the file's begins with 9, so no imported
        // buyer matches a seeded one by that number.
        for (int i = 2; i <= kPartnera + 1; ++i)
            p.dodaj({QString::number(i).rightJustified(5, QLatin1Char('0')), n("Partner ", i),
                     n("1", i), n("G", i)});
        p.zavrsi();
        Sql::izvrsi(db, s("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) SELECT Pl_Id, '160-1' "
                          "FROM Komitenti WHERE Kom_Id = 1"));
        t.Potvrdi();
    }
    // Taken from the clock, so the dates always fall in the current year. They are built as year,
    // month and day without separators, the form a dBASE date field holds.
    const QString godina = QString::number(Sat::danas().year());
    QVector<QStringList> redovi;
    for (int r = 0; r < kRacuna; ++r)
        for (int l = 0; l < kLinija; ++l) {
            // Articles are dealt out in a circle: at full size invoices 0 to 499 bring in all
            // 5,000, ten each, and invoice 500 starts again at article 0. The later invoices
            // therefore test finding an article instead of creating one.
            const int art = (r * kLinija + l) % kArtikala;
            // The values follow the field order given to Napravi below. The place name is the same
            // everywhere, and only the postal number, 11000 to 11099, tells the 100 places apart.
            redovi.push_back({n("F", r), QString(godina + s("0105")), QString(godina + s("0205")),
                              QString(godina + s("0105")), s("O1"), n("9", r), n("N", r),
                              n("Kupac ", r), s("Ulica 1"), QString::number(11000 + r % 100),
                              s("Mesto"), n("S", art), s("D"), n("Artikal ", art), s("2"),
                              s("10.5"), s("0")});
        }
    // The file is built in memory before the clock starts, so only reading it back and importing
    // it are timed. Field widths have to hold the longest value: S4999 fits the 6 characters of
    // FS_SIF.
    const QByteArray fajl = DbfCitac::Napravi({{"FA_BD", 'C', 8},
                                               {"FA_DAT_ZA", 'D', 8},
                                               {"FA_DAT_VA", 'D', 8},
                                               {"FA_DAT_PR", 'D', 8},
                                               {"FA_OTP", 'C', 6},
                                               {"FA_KOPIB", 'C', 9},
                                               {"FA_KOGRUPA", 'C', 6},
                                               {"FA_KONAZ", 'C', 30},
                                               {"FA_ADRE", 'C', 30},
                                               {"FA_POSTA", 'C', 5},
                                               {"FA_GRAD", 'C', 20},
                                               {"FS_SIF", 'C', 6},
                                               {"FS_SIFOLD", 'C', 4},
                                               {"FS_NAZ", 'C', 30},
                                               {"FS_KOL", 'N', 10, 3},
                                               {"FS_VPC", 'N', 12, 2},
                                               {"FS_RAB", 'N', 6, 2}},
                                              redovi);

    QElapsedTimer tm;
    tm.start();
    const DbfCitac::Rezultat t = DbfCitac::Procitaj(fajl);
    const UvozIR::Rezultat r = UvozIR::Uvezi(t.redovi, zlg);
    const double nas = sekundi(tm);

    // The same rows raw, one transaction per invoice as the import writes them: the buyer,
    // the articles first seen in it, the header and its lines.
    tm.restart();
    {
        // Preparing these four statements falls inside the raw time, and each is then reused for
        // all its rows.
        QSqlQuery kupac(db), artikal(db), zaglavlje(db), linija(db);
        kupac.prepare(
            s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES (?, ?, ?) "
              "RETURNING Pl_Id"));
        artikal.prepare(
            s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, "
              "Rob_Cena) VALUES (1, 13, 3, 750, ?, ?, 10.5) RETURNING Rob_Id"));
        zaglavlje.prepare(
            s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, "
              "Zir_Datum) VALUES (1, ?, ?, ?, ?, ?) RETURNING Zir_Id"));
        // The amounts are fixed: 2 * 10.5 = 21, tax of 18% is 3.78, together 24.78. The raw side
        // therefore does no arithmetic per line.
        linija.prepare(
            s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
              "Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost) VALUES (?, ?, 3, ?, 2, "
              "10.5, 0, 3.78, 24.78)"));
        // Returns the key from a RETURNING statement, or 0 when there is no row, as for the
        // invoice lines, whose result is ignored. finish closes the result so the statement can be
        // run again.
        const auto izvrsi = [](QSqlQuery& q, const std::vector<QVariant>& v) {
            for (size_t k = 0; k < v.size(); ++k) q.bindValue(int(k), v[k]);
            if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
            const int id = q.next() ? q.value(0).toInt() : 0;
            q.finish();
            return id;
        };
        // Holds the key of each article already inserted, with 0 for one not seen yet. It stands
        // in for a lookup in the database.
        std::vector<int> artikli(kArtikala, 0);
        for (int r = 0; r < kRacuna; ++r) {
            Transakcija t(db);
            const int pl = izvrsi(kupac, {QString::number(60000 + r), s("Sirov"), n("8", r)});
            const int zir =
                izvrsi(zaglavlje, {zlg, pl, 100000 + r, n("S", r), Sat::danas().startOfDay()});
            for (int l = 0; l < kLinija; ++l) {
                // A reference, so the key of a new article is stored for later invoices: slot 0 is
                // filled by invoice 0 and reused by invoice 500.
                int& rob = artikli[(r * kLinija + l) % kArtikala];
                if (rob == 0)
                    rob = izvrsi(artikal, {n("X", (r * kLinija + l) % kArtikala), s("Sirov")});
                izvrsi(linija, {zir, rob, l + 1});
            }
            t.Potvrdi();
        }
    }
    const double sirov = sekundi(tm);
    std::printf(
        "%s: uvoz %d redova (%d racuna, %d stavki, %d kupaca, %d mesta, %d artikala) "
        "%.3f s, sirovo %.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, int(redovi.size()), r.racuna, r.stavki, r.kupaca, r.mesta, r.artikala, nas, sirov,
        nas / sirov);
    zatvoriGlavnu(db);
    // Each invoice has its own buyer, so the number of buyers must equal the number of invoices.
    // The places are printed but not checked, and the ratio does not affect the result.
    return r.doKraja && r.racuna == kRacuna && r.stavki == kRacuna * kLinija &&
           r.kupaca == kRacuna && r.artikala == kArtikala;
}

// Run for two sizes so that the printed milliseconds per line can be compared: if the cost is
// flat, 25 and 50 notes give about the same figure. Each size has its own database name.
bool meriPrenos(const Motor& m, int otpremnica) {
    constexpr int kLinija = 40;
    QSqlDatabase db = otvoriGlavnu(m, otpremnica < 50 ? "prenos_otp_mali" : "prenos_otp");
    BrojacPoruka poruke;
    const int zlg = lager(db);
    const int pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                     "('K', 'Kupac') RETURNING Pl_Id"))
                       .toInt();
    std::vector<int> roba;
    for (int i = 0; i < kLinija; ++i)
        roba.push_back(Sql::skalar(db,
                                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                     "Rob_NAZIV) VALUES (1, 13, 3, :s, :s) RETURNING Rob_Id"),
                                   {{s("s"), n("R", i)}})
                           .toInt());
    // The invoice starts without lines. The notes below are tied to it by Zir_Id, and the transfer
    // is then called with its key and the buyer's.
    const int zir = Sql::skalar(db,
                                s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, "
                                  "Zir_Br_Dok, Zir_Datum) VALUES (1, :z, :p, 1, '1', :d) "
                                  "RETURNING Zir_Id"),
                                {{s("z"), zlg}, {s("p"), pl}, {s("d"), Sat::danas().startOfDay()}})
                        .toInt();
    {
        Transakcija t(db);
        VisestrukiUpis l(db, s("Si_Otp"),
                         {s("Zo_Id"), s("Rob_Id"), s("So_Red_Br"), s("So_Opis"), s("So_Kolicina"),
                          s("So_Prod_Cena"), s("So_Rabat")});
        for (int o = 0; o < otpremnica; ++o) {
            // The header is inserted at once, since its lines need the key, while the lines of all
            // notes are gathered in one batch. The value n serves as both number and document.
            const int zo = Sql::skalar(db,
                                       s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Zir_Id, "
                                         "Zo_Red_Br, Zo_Br_Dok, Zo_Datum) VALUES (1, :z, :p, "
                                         ":r, :n, :n, :d) RETURNING Zo_Id"),
                                       {{s("z"), zlg},
                                        {s("p"), pl},
                                        {s("r"), zir},
                                        {s("n"), o + 1},
                                        {s("d"), Sat::danas().startOfDay()}})
                               .toInt();
            // Each note under its own description: no line merges with another note's.
            for (int k = 0; k < kLinija; ++k)
                l.dodaj({zo, roba[k], k + 1, QString::number(o), 2.0, 10.0, 0.0});
        }
        // The batch is finished before the commit, so that the transfer finds all the lines in
        // place.
        l.zavrsi();
        t.Potvrdi();
    }
    QElapsedTimer tm;
    tm.start();
    const bool ok = OtpremniceRacuna::PrenesiStavke(zir, pl);
    const double nas = sekundi(tm);
    // The expected number of lines, 25 * 40 = 1,000 or 50 * 40 = 2,000, holds only because no
    // lines merge.
    const int linija = otpremnica * kLinija;
    tm.restart();
    // The raw lines go into the same invoice, numbered from 10000, well above the 2,000 that the
    // transfer can reach. Their amounts are fixed: 2 * 10 = 20, tax 3.6, together 23.6.
    sirovoBenchPeriferija(
        db,
        s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Opis, "
          "Sir_Kolicina, Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost) VALUES (?, ?, 3, ?, "
          "?, 2, 10, 0, 3.6, 23.6)"),
        linija,
        [&](int i) -> std::vector<QVariant> {
            // Rebuilds article and note from the running index: i = 45 gives article 5 and
            // description 1, the sixth line of the second note.
            return {zir, roba[i % kLinija], 10000 + i, QString::number(i / kLinija)};
        },
        true);
    const double sirov = sekundi(tm);
    // The limit on the number leaves out the raw lines, which are already in the invoice at this
    // point.
    const int napravljeno =
        Sql::skalar(db, s("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br < 10000"),
                    {{s("z"), zir}})
            .toInt();
    std::printf(
        "%s: prenos %d otpremnica po %d stavki: %.3f s (%.2f ms po stavci), sirovo "
        "%.3f s: odnos %.2f\n",
        m.ime, otpremnica, kLinija, nas, nas * 1000 / linija, sirov, nas / sirov);
    zatvoriGlavnu(db);
    return ok && napravljeno == linija;
}

}  // namespace

bool meriPeriferiju(const Motor& m) {
    // Stops at the first failure: a wrong import skips both transfers, and a wrong transfer of 25
    // notes skips the one of 50.
    return meriUvoz(m) && meriPrenos(m, 25) && meriPrenos(m, 50);
}

}  // namespace zorel::bench

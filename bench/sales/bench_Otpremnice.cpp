// Delivery notes: 1,000 notes of 10 lines posted to stock and unposted one by one through the
// class against the same rows written raw (a transaction per note on both sides), a 200-line
// consignment note levelled at both ends against its rows raw, and the invoicing list over
// 5,000 notes of a month against its raw query. Statements per line are
// counted on SQLite. Called from the invoices benchmark's main.

#include "bench/ledger/Priprema.h"
#include "bench/sales/OsnovaOtpremnica.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/otpremnice/clsOtpremnica.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

namespace zorel::bench {

// A wholesale location whose articles hold plenty at the average 50, and a buyer.
OsnovaOtp osnovaOtp(const QSqlDatabase& db) {
    // Builds the shared base in one transaction and returns its keys. The order of o.robe matters:
    // article r becomes line r + 1 of each note, and the raw posting finds lines by that number.
    OsnovaOtp o;
    Transakcija t(db);
    o.lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                                "Zlg_Prod_Cen) VALUES (1, 1, 'Veleprodaja', -1, 0) RETURNING "
                                "Zlg_Id"))
                  .toInt();
    o.kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K', "
                                "'Kupac') RETURNING Pl_Id"))
                  .toInt();
    // The named value s stands twice in the statement and is bound once, so an article's code and
    // name are the same, O0, O1 and so on.
    for (int i = 0; i < kStavkiNote; ++i)
        o.robe.push_back(Sql::skalar(db,
                                     s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                       "Rob_NAZIV) VALUES (1, 13, 4, :s, :s) RETURNING Rob_Id"),
                                     {{s("s"), s("O%1").arg(i)}})
                             .toInt());
    // The values given to dodaj below follow this column order.
    VisestrukiUpis p(db, s("Stv_Lag"),
                     {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul"), s("Slg_Kol_Izl"),
                      s("Slg_Pros_Cen"), s("Slg_Prod_Cen"), s("Slg_Nab_Vred_Ul"),
                      s("Slg_Nab_Vred_Izl"), s("Slg_Prod_Vred_Ul"), s("Slg_Prod_Vred_Izl")});
    // The purchase value is quantity times average, so value divided by quantity gives the average
    // back: at 50, 1e7 pieces carry 5e8. Selling price and selling values are 0, as the location
    // is opened with Zlg_Prod_Cen 0.
    for (int rob : o.robe)
        p.dodaj({o.lager, rob, 1e7, 0.0, kNabavnaOtp, 0.0, 1e7 * kNabavnaOtp, 0.0, 0.0, 0.0});
    // The batch is finished before the commit, so that its last rows belong to the same
    // transaction.
    p.zavrsi();
    t.Potvrdi();
    return o;
}

// `broj` notes of the buyer from the location, each of 10 lines, dated in June (day by index).
std::vector<int> napraviNote(const QSqlDatabase& db, const OsnovaOtp& o, int broj, int prvi) {
    // Keys are returned in order of creation, which the caller relies on when it unposts from the
    // back. With broj 3 and prvi 1001 the notes are numbered 1001 to 1003 and their documents
    // 1001/26 to 1003/26.
    std::vector<int> ids;
    Transakcija t(db);
    QSqlQuery z(db), st(db);
    z.prepare(
        s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Zo_Red_Br, Zo_Br_Dok, Zo_Datum) VALUES (1, "
          "?, ?, ?, ?, ?) RETURNING Zo_Id"));
    // The average cost So_Pros_Cena starts at 0; the raw posting fills it in and its reversal sets
    // it to 0 again.
    st.prepare(
        s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, Por_Id, So_Red_Br, So_Kolicina, So_Pros_Cena, "
          "So_Prod_Cena, So_Rabat) VALUES (?, ?, 4, ?, ?, 0, ?, 0)"));
    const auto m = Dijalekt::motor(db);
    for (int i = 0; i < broj; ++i) {
        // The day wraps after 28, so the date stays in June for any index: i = 27 gives the 28th
        // and i = 28 the 1st again. The date goes through Dijalekt because this statement is bound
        // directly, for either engine.
        const QVariant v[] = {o.lager, o.kupac, prvi + i, s("%1/26").arg(prvi + i),
                              Dijalekt::zaVezivanje(m, QDate(2026, 6, 1 + i % 28).startOfDay())};
        for (int k = 0; k < 5; ++k) z.bindValue(k, v[k]);
        // The new key arrives as a result row, so a successful exec is not enough: next must find
        // that row too.
        if (!z.exec() || !z.next()) throw Greska(s("bench"), s("nota"));
        const int id = z.value(0).toInt();
        // Closes the header's result before its lines are written and before the statement is run
        // again for the next note.
        z.finish();
        ids.push_back(id);
        for (int r = 0; r < kStavkiNote; ++r) {
            const QVariant w[] = {id, o.robe[size_t(r)], r + 1, kKolicinaOtp, kCenaOtp};
            for (int k = 0; k < 5; ++k) st.bindValue(k, w[k]);
            if (!st.exec()) throw Greska(s("bench"), s("stavka note"));
        }
    }
    t.Potvrdi();
    return ids;
}

// The position of a statement in this list is the index knjizi passes to upisi: 0 stock, 1 note
// line, 2 journal insert, 3 journal delete, 4 note header. Reordering the list without changing
// knjizi would bind values to the wrong statement.
SirovoKnjizenjeNote::SirovoKnjizenjeNote(const QSqlDatabase& db)
    : d_(db, {s("UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl + ?, Slg_Nab_Vred_Izl = "
                "Slg_Nab_Vred_Izl + ? WHERE Zlg_Id = ? AND Rob_Id = ?"),
              s("UPDATE Si_Otp SET So_Pros_Cena = ? WHERE Zo_Id = ? AND So_Red_Br = ?"),
              s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                "Dnev_Ident, Dnev_Knj) VALUES (1, (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka "
                "= 'OTP'), ?, ?, 'OTP', ?, -1)"),
              s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'OTP' AND Dnev_Ident = ?"),
              s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = ? WHERE Zo_Id = ?")}) {}

// With znak 1 it posts a note, with -1 it takes the posting back, in one transaction per note. It
// does not check the note's present state, so calling it twice with the same sign would move the
// stock twice.
void SirovoKnjizenjeNote::knjizi(const OsnovaOtp& o, int zoId, int znak) {
    d_.zapocni();
    for (int r = 0; r < kStavkiNote; ++r) {
        // The statement adds, so the sign alone reverses it: for a quantity of 2 at an average of
        // 50, posting adds 2 and 100 to the issued columns, and unposting adds -2 and -100.
        d_.upisi(0, {znak * kKolicinaOtp, znak * kKolicinaOtp * kNabavnaOtp, o.lager,
                     o.robe[size_t(r)]});
        d_.upisi(1, {znak > 0 ? kNabavnaOtp : 0.0, zoId, r + 1});
    }
    // The counter only grows: each posting takes a new journal number, and unposting deletes the
    // row by the note's key without giving the number back.
    if (znak > 0)
        d_.upisi(2, {++brojDnevnika_, QDate(2026, 6, 20).startOfDay(), zoId});
    else
        d_.upisi(3, {zoId});
    d_.upisi(4, {znak > 0 ? -1 : 0, zoId});
    d_.potvrdi();
}

namespace {

// Counts the kNota notes already made for posting: only the difference is added before the list is
// measured, so this must not be smaller than kNota.
const int kNotaListe = velicina(5000, 50);
const int kStavkiKomisiona = velicina(200, 10);

// A consignment note of 200 lines from a selling-price location (positions at 100) into the
// consignee's (holding 7 of each at 120), at 150: levelled at both ends. Posted through the
// class, then the rows that posting leaves written raw in one transaction for a second note.
void meriKomision(const QSqlDatabase& db, bool& dobro) {
    // Failures are gathered in dobro, which belongs to the caller; the ratio is only printed. The
    // setup transaction is committed before the class writes its first note.
    int izvor = 0, komision = 0, kupac = 0;
    std::vector<int> robe;
    {
        Transakcija t(db);
        izvor = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                  "Zlg_Aktivan, Zlg_Prod_Cen) VALUES (1, 2, 'Prodavnica', -1, "
                                  "-1) RETURNING Zlg_Id"))
                    .toInt();
        komision = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                     "Zlg_Aktivan, Zlg_Prod_Cen) VALUES (1, 3, 'Komision', -1, "
                                     "-1) RETURNING Zlg_Id"))
                       .toInt();
        kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('KK', "
                                  "'Komisionar') RETURNING Pl_Id"))
                    .toInt();
        for (int i = 0; i < kStavkiKomisiona; ++i)
            robe.push_back(Sql::skalar(db,
                                       s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                         "Rob_NAZIV) VALUES (1, 13, 4, :s, :s) RETURNING Rob_Id"),
                                       {{s("s"), s("KM%1").arg(i)}})
                               .toInt());
        VisestrukiUpis p(db, s("Stv_Lag"),
                         {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul"), s("Slg_Kol_Izl"),
                          s("Slg_Pros_Cen"), s("Slg_Prod_Cen"), s("Slg_Nab_Vred_Ul"),
                          s("Slg_Nab_Vred_Izl"), s("Slg_Prod_Vred_Ul"), s("Slg_Prod_Vred_Izl")});
        // Selling values are quantity times selling price: 1e6 * 100 = 1e8 at the source and 7 *
        // 120 = 840 at the consignee. The raw levelling below works from these same prices.
        for (int rob : robe) {
            p.dodaj({izvor, rob, 1e6, 0.0, kNabavnaOtp, 100.0, 1e6 * kNabavnaOtp, 0.0, 1e8, 0.0});
            p.dodaj(
                {komision, rob, 7.0, 0.0, kNabavnaOtp, 120.0, 7 * kNabavnaOtp, 0.0, 840.0, 0.0});
        }
        p.zavrsi();
        t.Potvrdi();
    }
    // Creates an unposted note through the class, outside the timed parts, with line i + 1 holding
    // article i at 150. Both notes use the same articles, so the second touches the same stock
    // rows as the first.
    const auto nota = [&](int redBr) {
        Otpremnica z;
        z.zlgId = izvor;
        z.zlgIdKomision = komision;
        z.plId = kupac;
        z.redBr = redBr;
        z.brDok = s("K%1").arg(redBr);
        z.datum = QDate(2026, 6, 15).startOfDay();
        clsOtpremnica o;
        const int zo = o.Dodaj(z);
        for (int i = 0; i < kStavkiKomisiona; ++i)
            o.DodajStavku(zo, robe[size_t(i)], i + 1, QString(), kKolicinaOtp, 0, 150, 0, 0);
        return zo;
    };
    int zo = nota(90001);
    // The counter is shared and keeps running, so it is cleared after the note is created and read
    // before the check query below; otherwise their statements would be counted as posting.
    gNaredbi = 0;
    QElapsedTimer tm;
    tm.start();
    dobro = clsOtpremnica().Proknjizi(zo) && dobro;
    const double nasa = sekundi(tm);
    const long naredbi = gNaredbi;
    // One levelling is expected per location: the source goes from 100 to 150 and the consignee
    // from 120 to 150. The whole table is counted, so the raw headers must come after this check.
    dobro = dobro && Sql::skalar(db, s("SELECT COUNT(*) FROM Zag_Niv")).toInt() == 2;

    const int drugi = nota(90002);
    // Statements are addressed by position: 0 levelling line, 1 source stock, 2 consignee stock, 3
    // note line, 4 levelling header, 5 journal, 6 note header. The object is built before the
    // clock is restarted.
    SiroviUpisi d(
        db, {s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
               "Sniv_Stara_Cena, Sniv_Nova_Cena, Sniv_Nab_Cena) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             s("UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl + ?, Slg_Nab_Vred_Izl = "
               "Slg_Nab_Vred_Izl + ?, Slg_Prod_Vred_Ul = Slg_Prod_Vred_Ul + ?, Slg_Prod_Vred_Izl "
               "= Slg_Prod_Vred_Izl + ? WHERE Zlg_Id = ? AND Rob_Id = ?"),
             s("UPDATE Stv_Lag SET Slg_Kol_Ul = Slg_Kol_Ul + ?, Slg_Nab_Vred_Ul = Slg_Nab_Vred_Ul "
               "+ ?, Slg_Prod_Vred_Ul = Slg_Prod_Vred_Ul + ?, Slg_Prod_Cen = ? WHERE Zlg_Id = ? "
               "AND Rob_Id = ?"),
             s("UPDATE Si_Otp SET So_Pros_Cena = ? WHERE Zo_Id = ? AND So_Red_Br = ?"),
             s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, Zniv_Datum, "
               "Zniv_Dok_Osnov, Zniv_Ident, Zniv_Proknjizeno_Rob) VALUES (1, ?, ?, 'N', ?, 'OTP', "
               "?, -1) RETURNING Zniv_Id"),
             s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
               "Dnev_Ident, Dnev_Knj) VALUES (1, (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka "
               "= ?), ?, ?, ?, ?, -1)"),
             s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1 WHERE Zo_Id = ?")});
    const QDateTime danas = Sat::danas().startOfDay();
    tm.restart();
    {
        d.zapocni();
        int niv[2] = {};
        // The levelling headers go in first because their lines need the returned keys: niv[0] is
        // the source's and niv[1] the consignee's. Their numbers are 900 and 901.
        for (int k = 0; k < 2; ++k)
            niv[k] = d.citaj(4, {k == 0 ? izvor : komision, 900 + k, danas, drugi}, 1)
                         .at(0)
                         .at(0)
                         .toInt();
        for (int i = 0; i < kStavkiKomisiona; ++i) {
            const QVariant rob = robe[size_t(i)];
            // The source is levelled only for the quantity leaving it, the consignee for the 7
            // pieces it already holds. The prices are constants repeated from the setup, not read
            // back from stock.
            d.upisi(0, {niv[0], rob, i + 1, kKolicinaOtp, 100.0, 150.0, kNabavnaOtp});
            d.upisi(0, {niv[1], rob, i + 1, 7.0, 120.0, 150.0, kNabavnaOtp});
            // The incoming selling value grows by the price difference of 50 and the outgoing one
            // by the full 150. For a quantity of 2 that is +100 and +300, a net fall of 200, which
            // is the 2 pieces at their old price of 100.
            d.upisi(1, {kKolicinaOtp, kKolicinaOtp * kNabavnaOtp, kKolicinaOtp * 50,
                        kKolicinaOtp * 150, izvor, rob});
            // The received goods enter at 150, and 7 * 30 = 210 lifts the old pieces to the new
            // price: 840 + 210 = 1050 = 7 * 150.
            d.upisi(2, {kKolicinaOtp, kKolicinaOtp * kNabavnaOtp, kKolicinaOtp * 150 + 7 * 30,
                        150.0, komision, rob});
            d.upisi(3, {kNabavnaOtp, drugi, i + 1});
        }
        // Raised before each use, so the three journal rows get 950001 to 950003, the levellings
        // ahead of the note.
        int broj = 950000;
        for (const auto& [kod, id] :
             {std::pair{"NIV", niv[0]}, std::pair{"NIV", niv[1]}, std::pair{"OTP", drugi}})
            d.upisi(5, {QString::fromLatin1(kod), ++broj, danas, QString::fromLatin1(kod), id});
        d.upisi(6, {drugi});
        d.potvrdi();
    }
    const double sirova = sekundi(tm);
    std::printf("  %-44s %8.3f s, sirovo %8.3f s: odnos %.2f (cilj <= 3)",
                "komision 200 stavki:", nasa, sirova, nasa / sirova);
    // A count of zero means statements were not counted on this engine, so the figure is left out.
    if (naredbi) std::printf(", %.1f naredbi/stavci", double(naredbi) / kStavkiKomisiona);
    std::printf("\n");
}

// The target is only printed, not tested. Statements per line appear when naredbi is not zero, so
// stavki must then be above zero: 80,000 statements over 10,000 lines print as 8.0.
void ispisiOtp(const char* sta, double nasa, double sirova, double cilj, long naredbi, int stavki) {
    std::printf("  %-44s %8.3f s, sirovo %8.3f s: odnos %.2f (cilj <= %.0f)", sta, nasa, sirova,
                nasa / sirova, cilj);
    if (naredbi) std::printf(", %.1f naredbi/stavci", double(naredbi) / stavki);
    std::printf("\n");
}

}  // namespace

// The stages share one database and depend on their order: the notes are posted and unposted by
// the class, then by the raw writes, and stay in place for the invoicing list. The result reports
// correctness, not speed.
bool meriOtpremnice(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "otpremnice");
    brojiNaredbe(db);
    // A fixed clock keeps the run independent of the day it is started on; the reset at the end
    // gives it back.
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    // Has to exist before the first command, since its count at the end fails the run if it is
    // above zero.
    BrojacPoruka poruke;
    std::printf("%s: otpremnice\n", m.ime);
    const OsnovaOtp o = osnovaOtp(db);
    bool dobro = true;

    // ---- Posting and unposting through the class
    const std::vector<int> note = napraviNote(db, o, kNota, 1);
    clsOtpremnica otp;
    gNaredbi = 0;
    QElapsedTimer tm;
    tm.start();
    for (int id : note) {
        int i = id;
        // The call stands before dobro so that it is made even after a failure. The other way
        // round, && would skip the remaining notes and the time would cover less work.
        dobro = otp.Proknjizi(i) && dobro;
    }
    const double knjizenje = sekundi(tm);
    const long naredbiKnjizenja = gNaredbi;
    gNaredbi = 0;
    tm.restart();
    // The journal takes postings back last first.
    for (auto it = note.rbegin(); it != note.rend(); ++it) {
        int i = *it;
        dobro = otp.Rasknjizi(i) && dobro;
    }
    const double rasknjizenje = sekundi(tm);
    const long naredbiRasknjizenja = gNaredbi;
    // Checks that unposting cleared the flag on every note, which also leaves them ready for the
    // raw posting of the same rows.
    dobro =
        dobro &&
        Sql::skalar(db, s("SELECT COUNT(*) FROM Zi_Otp WHERE Zo_Proknjizeno_Rob <> 0")).toInt() ==
            0;

    // ---- The same rows raw
    double sirovoKnjizenje = 0, sirovoRasknjizenje = 0;
    {
        SirovoKnjizenjeNote sirovo(db);
        // The raw unposting below can go in forward order, as it deletes journal rows by note and
        // looks at no other posting.
        tm.restart();
        for (int id : note) sirovo.knjizi(o, id, 1);
        sirovoKnjizenje = sekundi(tm);
        tm.restart();
        for (int id : note) sirovo.knjizi(o, id, -1);
        sirovoRasknjizenje = sekundi(tm);
    }
    ispisiOtp("knjizenje 1000 otpremnica x 10:", knjizenje, sirovoKnjizenje, 3, naredbiKnjizenja,
              kNota * kStavkiNote);
    ispisiOtp("rasknjizavanje 1000 otpremnica x 10:", rasknjizenje, sirovoRasknjizenje, 3,
              naredbiRasknjizenja, kNota * kStavkiNote);

    // Runs before the list on purpose: its two notes are dated 15 June and their articles are part
    // of the row count expected there.
    meriKomision(db, dobro);

    // ---- The invoicing list over 5,000 notes of June (those above among them)
    napraviNote(db, o, kNotaListe - kNota, kNota + 1);
    tm.restart();
    // The class is given the last day of the month, while the raw query uses a bound before 1
    // July; both take in notes of 30 June.
    dobro = otp.IzlistajZaFakturisanje(QDate(2026, 6, 1), QDate(2026, 6, 30)) && dobro;
    const double lista = sekundi(tm);
    // Rows are per buyer, business unit and article, not per note. The first buyer's notes all
    // repeat the same 10 articles and the consignee's two notes share 200, so 10 + 200 = 210 rows
    // at full size.
    dobro = dobro && otp.rsZlista.RecordCount() == kStavkiNote + kStavkiKomisiona;
    tm.restart();
    // COALESCE puts notes without a business unit into group 0, so they form one group per buyer
    // and article.
    const int redova = sirovUpit(
        db,
        s("SELECT z.Pl_Id, COALESCE(z.Pj_Id_Kupca, 0), s.Rob_Id, SUM(s.So_Kolicina), "
          "SUM(s.So_Vraceno) FROM Zi_Otp z JOIN Si_Otp s ON s.Zo_Id = z.Zo_Id WHERE z.Kom_Id = 1 "
          "AND z.Zir_Id IS NULL AND z.Zo_Datum >= :od AND z.Zo_Datum < :do GROUP BY z.Pl_Id, "
          "COALESCE(z.Pj_Id_Kupca, 0), s.Rob_Id"),
        {{s("od"), QDate(2026, 6, 1).startOfDay()}, {s("do"), QDate(2026, 7, 1).startOfDay()}});
    const double sirovaLista = sekundi(tm);
    dobro = dobro && redova == kStavkiNote + kStavkiKomisiona;
    // Passes 0 statements, so no count per line is printed and the divisor 1 is not used.
    ispisiOtp("lista za fakturisanje (5000 otpremnica):", lista, sirovaLista, 2, 0, 1);

    Sat::postavi({});
    if (poruke.broj > 0) dobro = false;
    if (!dobro) std::fprintf(stderr, "otpremnice: pogresno knjizenje ili lista\n");
    zatvoriGlavnu(db);
    return dobro;
}

}  // namespace zorel::bench

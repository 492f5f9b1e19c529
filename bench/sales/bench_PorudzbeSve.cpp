// "Pravljenje SVIH veleprodajnih racuna" from the customer order register over 500 orders of
// this year of 10 lines each (3.333 pieces at 99.99 and up, a rebate on every third line):
// a wholesale invoice per order with its lines, revenue lines and totals, the order marked
// realised, a transaction per order; against the same invoices written raw through prepared
// statements, a transaction per order. The two sides run in turn, three rounds, and their
// invoices' values are compared.
#include "bench/Merenja.h"
#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "bench/sales/OsnovaPorudzbi.h"
#include "core/Sat.h"
#include "data/Transakcija.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Lista.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace zorel::bench {
namespace {

// With 200 articles and 10 lines an order, no article repeats within an order and the same ten
// come round again every 20 orders.
const int kPorudzbiSvih = velicina(500, 10), kArtikalaSvih = velicina(200, 20);
constexpr int kStavkiSvih = 10;

// Returns the order ids in ascending order; sveSirovo walks this list, while the register finds
// the orders by itself.
std::vector<int> porudzbeSvih(const QSqlDatabase& db, const OsnovaPorudzbi& o) {
    Transakcija t(db);
    // Gives the firm a bank account, whose Tr_Id meriSvePorudzbe reads back and sveSirovo writes
    // into every invoice header.
    Sql::izvrsi(db, s("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br, Tr_Za_Stampu) VALUES "
                      "((SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1), '160-1', 1, -1)"));
    // Article prices differ by cents, id 10 getting 99.99 + 3 * 0.01 = 100.02, while the order
    // lines below all say 99.99. The raw invoices use the article's price, so a side that took the
    // order's price would end with another total.
    Sql::izvrsi(db, s("UPDATE Roba SET Rob_Cena = 99.99 + (Rob_Id % 7) * 0.01"));
    {
        VisestrukiUpis u(db, s("Zi_Por"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zipor_Red_Br"), s("Zipor_Br_Dok"),
                          s("Zipor_Datum"), s("Zipor_Aktivna"), s("Zipor_Realizovana")});
        // The last 20 days, none before this year's first: the period the register proposes.
        const QDate danas = Sat::danas(), prvi(danas.year(), 1, 1);
        // The later of the two dates wins: on 5 January ten days back would be 26 December, and
        // the order gets 1 January instead. The empty QTime makes it midnight.
        for (int i = 0; i < kPorudzbiSvih; ++i)
            u.dodaj({1, o.pl, i + 1, QString::number(i + 1),
                     QDateTime(std::max(prvi, danas.addDays(-(i % 20))), QTime()), -1, 0});
        u.zavrsi();
    }
    std::vector<int> ids;
    for (RecordSet rs = Sql::upit(db, s("SELECT Zipor_Id FROM Zi_Por ORDER BY Zipor_Id"));
         !rs.Eof(); rs.MoveNext())
        ids.push_back(rs.value(0).toInt());
    VisestrukiUpis u(db, s("Si_Por"),
                     {s("Zipor_Id"), s("Rob_Id"), s("Por_Id"), s("Sipor_Red_Br"),
                      s("Sipor_Kolicina"), s("Sipor_Cena"), s("Sipor_Rabat")});
    int n = 0;
    for (const int z : ids)
        for (int k = 0; k < kStavkiSvih; ++k, ++n)
            u.dodaj({z, o.roba[size_t(n) % o.roba.size()], o.por, k + 1, 3.333, 99.99,
                     n % 3 == 0 ? 5.0 : 0.0});
    u.zavrsi();
    t.Potvrdi();
    return ids;
}

// The orders' invoices raw, a transaction each: the order's lines with the article's price,
// goods type and rate, the next ordinal, the header, the lines with their tax and value, a
// revenue line per goods type and rate, the header's totals and the realised mark.
double sveSirovo(const QSqlDatabase& db, const std::vector<int>& porudzbe, int zlg, int pl,
                 int tr) {
    // Started before the statements are set up, so their setup counts in the raw time.
    QElapsedTimer tm;
    tm.start();
    SiroviUpisi d(
        db,
        {s("SELECT s.Rob_Id, s.Por_Id, s.Sipor_Kolicina, s.Sipor_Rabat, r.Rob_Cena, r.Tr_Id, "
           "p.Por_Stopa FROM Si_Por s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON "
           "p.Por_Id = s.Por_Id WHERE s.Zipor_Id = ? ORDER BY s.Sipor_Red_Br, s.Sipor_Id"),
         s("SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac WHERE Kom_Id = 1"),
         s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zipor_Id, Tr_Id, Npl_Id, Zir_Red_Br, "
           "Zir_Br_Dok, Zir_Datum, Zir_DPO, Zir_Ima_Porez) VALUES (1, ?, ?, ?, ?, 1, ?, ?, ?, ?, "
           "-1) RETURNING Zir_Id"),
         s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, Sir_Cena, "
           "Sir_Rabat, Sir_Porez, Sir_Pros_Cen, Sir_Vrednost) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, "
           "?)"),
         s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
           "Ip_Nabavna_Vrednost) VALUES (?, ?, ?, ?, ?, 0)"),
         s("UPDATE Zi_Rac SET Zir_Vrednost = ?, Zir_Porez = ? WHERE Zir_Id = ?"),
         s("UPDATE Zi_Por SET Zipor_Realizovana = -1 WHERE Zipor_Id = ?")});
    // The names are positions in the statement list above and must keep its order; a statement
    // added in the middle needs its name at the same place.
    enum { kLinije, kRedBr, kZaglavlje, kStavka, kPrihod, kIznosi, kRealizovana };
    const QDateTime danas(Sat::danas(), QTime());
    for (const int z : porudzbe) {
        d.zapocni();
        // Reads all lines of the order into memory before the first write. The seven columns are
        // then used by position: article, tax, quantity, rebate, price, goods type, rate.
        const std::vector<std::vector<QVariant>> l = d.citaj(kLinije, {z}, 7);
        // COALESCE makes the first number 1 when there are no invoices yet. It is read again for
        // each order, after the previous invoice was committed, so the numbers go up by one.
        const int redBr = d.citaj(kRedBr, {}, 1).at(0).at(0).toInt();
        // RETURNING yields the new header's id, which the lines, the revenue rows and the totals
        // all need. Should no row come back, at(0) throws and the run stops instead of writing
        // lines without a header.
        const QVariant zir =
            d.citaj(kZaglavlje, {zlg, pl, z, tr, redBr, QString::number(redBr), danas, danas}, 1)
                .at(0)
                .at(0)
                .toInt();
        double vrednost = 0, porez = 0;
        // Keyed by goods type and tax id, holding the value with tax and the tax. A new key starts
        // at zero for both, so adding needs no check for a first line.
        std::map<std::pair<int, int>, std::pair<double, double>> grupe;
        int rb = 0;
        for (const std::vector<QVariant>& x : l) {
            const double kol = x[2].toDouble(), rabat = x[3].toDouble(), cena = x[4].toDouble();
            // The rebate comes off the price before the quantity is applied: 3.333 pieces at
            // 100.02 less 5 % give 316.698, and at a rate of 20 the tax is 63.340 and the line's
            // value 380.038.
            const double osnovica = (100 - rabat) * cena / 100 * kol;
            // The rate is rounded to a whole percent. A line whose tax id has no row in Porezi
            // gets a null rate from the LEFT JOIN, which reads as 0 and so bears no tax.
            const double p = std::round(x[6].toDouble()) * osnovica / 100;
            d.upisi(kStavka, {zir, x[0], x[1], ++rb, kol, cena, rabat, p, osnovica + p});
            vrednost += osnovica + p;
            porez += p;
            auto& g = grupe[{x[5].toInt(), x[1].toInt()}];
            g.first += osnovica + p;
            g.second += p;
        }
        // Written after the whole order is read, because a group is complete only then; lines of
        // one goods type and tax share one row.
        for (const auto& [k, g] : grupe)
            d.upisi(kPrihod, {zir, k.first, k.second, g.first, g.second});
        // Rounding happens once, on the invoice total and not on its lines, so 380.038 would be
        // stored as 380.04. The tax goes in unrounded.
        d.upisi(kIznosi, {std::round(vrednost * 100) / 100, porez, zir});
        d.upisi(kRealizovana, {z});
        d.potvrdi();
    }
    return sekundi(tm);
}

// The sum of the values of the invoices above `posle`, and their count.
std::pair<double, int> racuniPosle(const QSqlDatabase& db, int posle) {
    // Depends on ids that grow: the caller notes the highest id before a side runs, and all above
    // it is that side's work. With no new invoices the result is 0 and 0.
    RecordSet r = Sql::upit(db,
                            s("SELECT COALESCE(SUM(Zir_Vrednost), 0), COUNT(*) FROM Zi_Rac WHERE "
                              "Zir_Id > :p"),
                            {{s("p"), posle}});
    return {r.value(0).toDouble(), r.value(1).toInt()};
}

}  // namespace

// Requires from both sides one invoice per order and nearly equal totals in the last round. The
// tolerance is 0.005 an invoice, 2.50 for 500, which is as much as rounding each header to two
// decimals can move one side's total.
bool meriSvePorudzbe(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "porudzbe_sve");
    BrojacPoruka poruke;
    const OsnovaPorudzbi o = osnovaPorudzbi(db, kArtikalaSvih);
    const std::vector<int> ids = porudzbeSvih(db, o);
    const int tr = Sql::skalar(db, s("SELECT MIN(Tr_Id) FROM Tekuci_Racuni")).toInt();
    analiziraj(db);
    std::vector<double> nasa, sirova;
    std::pair<double, int> nase{}, sirove{};
    int prikazano = 0;
    long naredbi = 0, sirovihNaredbi = 0;
    brojiNaredbe(db);
    for (int k = 0; k < 3; ++k) {
        // Makes all orders open again, or the register would have nothing to invoice after the
        // first round. The invoices of earlier rounds stay, so with 500 orders the third round
        // starts on 2,000 of them.
        Sql::izvrsi(db, s("UPDATE Zi_Por SET Zipor_Realizovana = 0"));
        int pre = Sql::skalar(db, s("SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac")).toInt();
        {
            F_Porudzba_Kupca_Lista f;
            // Opening the register stays outside the timer and, as gNaredbi is zeroed afterwards,
            // outside the statement count too.
            f.Show();
            prikazano = f.brojRedova();
            QElapsedTimer tm;
            tm.start();
            gNaredbi = 0;
            f.NapraviSveVeleprodajneRacune();
            nasa.push_back(sekundi(tm));
            naredbi = gNaredbi;
            f.close();
        }
        nase = racuniPosle(db, pre);
        // The register's pass has just marked the orders realised. Clearing the mark gives the raw
        // pass the same change to write at the end of each order.
        Sql::izvrsi(db, s("UPDATE Zi_Por SET Zipor_Realizovana = 0"));
        // The mark moves past the invoices the register has just made, so the raw sum does not
        // include them.
        pre = Sql::skalar(db, s("SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac")).toInt();
        gNaredbi = 0;
        sirova.push_back(sveSirovo(db, ids, o.zlg, o.pl, tr));
        sirovihNaredbi = gNaredbi;
        sirove = racuniPosle(db, pre);
    }
    zatvoriGlavnu(db);
    const double a = medijana(nasa), b = medijana(sirova);
    std::printf(
        "%s: pravljenje svih racuna iz %d porudzbi po %d stavki: min %.3f / medijana %.3f s; "
        "sirovo min %.3f / medijana %.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, kPorudzbiSvih, kStavkiSvih, *std::min_element(nasa.begin(), nasa.end()), a,
        *std::min_element(sirova.begin(), sirova.end()), b, a / b);
    // The counts belong to the last round, and a zero count prints no line.
    if (naredbi)
        std::printf("  naredbi po porudzbi: %.1f, sirovo %.1f\n", double(naredbi) / kPorudzbiSvih,
                    double(sirovihNaredbi) / kPorudzbiSvih);
    // "Gotovo" once a round.
    const bool uspeh = prikazano == kPorudzbiSvih && nase.second == kPorudzbiSvih &&
                       sirove.second == kPorudzbiSvih &&
                       std::abs(nase.first - sirove.first) < 0.005 * kPorudzbiSvih &&
                       poruke.broj == 3;
    if (!uspeh)
        std::fprintf(stderr, "porudzbe_sve: %d prikazano, %d/%d racuna, %.2f/%.2f, %d poruka\n",
                     prikazano, nase.second, sirove.second, nase.first, sirove.first, poruke.broj);
    return uspeh;
}

}  // namespace zorel::bench

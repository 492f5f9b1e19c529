// Posting a goods receipt to stock and back: the automatic levelling at a selling-price location,
// the stock price with and without VAT, the correction of negative lines, the questions before
// anything is written, the exact reversal, whole or nothing at every data call, and what the
// stock card, the trade book and the ledger read of a posted receipt.
#include "ledger/knjige/clsTK.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/sales/prijemnice/Prijemnica.h"

#include <cmath>
#include <map>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class PrijemnicaKnjizenjeDb : public test::PrijemnicaDb {
  protected:
    // As the register posts: its questions first.
    bool proknjizi(int zup) { return PotvrdiIProknjizi<clsZak>(zup); }
    bool rasknjizi(int zup) { return clsZak().Rasknjizi(zup); }
    int brojNivelacija() { return id("SELECT COUNT(*) FROM Zag_Niv"); }
    int brojIspravki() { return id("SELECT COUNT(*) FROM Zag_Ispravka"); }
    int slg(int rob, int zlg = 0) {
        return id(QStringLiteral("SELECT Slg_Id FROM Stv_Lag WHERE Rob_Id = :r AND Zlg_Id = :z"),
                  {{QStringLiteral("r"), rob}, {QStringLiteral("z"), zlg > 0 ? zlg : lager}});
    }
    // Booking values by element (an empty map when they failed).
    static std::map<QString, double> vrednosti(int id) {
        std::map<QString, double> m;
        const std::optional<dokumenti::VrednostiDokumenta> v =
            dokumenti::citajKnjizneVrednosti(s("PRI"), id);
        EXPECT_TRUE(v.has_value());
        if (v)
            for (const dokumenti::KnjiznaVrednost& r : *v) m[r.element] += r.vrednost;
        return m;
    }
};

// Levelling only at a selling-price location, of a position holding goods at another price;
// one whose totals come to 0 is deleted again.
TEST_F(PrijemnicaKnjizenjeDb, NivelacijaPoSlucajevima) {
    struct Slucaj {
        const char* naziv;
        bool prodCen;
        bool pozicija;
        double kolicina, staraCena;
        int nivelacija;  // levellings left
    } const slucajevi[] = {
        {"bez prodajnih cena", false, true, 5, 100, 0},
        {"bez pozicije", true, false, 0, 0, 0},
        {"ista cena", true, true, 5, 150, 0},
        {"pozicija bez robe", true, true, 0, 100, 0},
        {"nulti iznosi", true, true, 0.0001, 149.99, 0},
        {"druga cena", true, true, 7.5, 100, 1},
    };
    int i = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int zlg = c.prodCen ? lager : veleprodaja;
        const int rob = roba(QStringLiteral("N%1").arg(++i));
        if (c.pozicija) pozicija(rob, c.kolicina, 80, c.staraCena, zlg);
        const int pre = brojNivelacija();
        const int zup = prijemnica(zlg);
        stavka(zup, rob, 2, 90, 0, 150);
        ASSERT_TRUE(proknjizi(zup));
        EXPECT_EQ(brojNivelacija() - pre, c.nivelacija);
    }
    // The levelling posted for the receipt: its number and basis, the position at the new price.
    RecordSet niv = Sql::upit(db(), QStringLiteral("SELECT * FROM Zag_Niv"));
    ASSERT_FALSE(niv.Eof());
    EXPECT_EQ(niv.value(QStringLiteral("Zniv_Br_Dok")).toString(), QStringLiteral("0001/26"));
    EXPECT_EQ(niv.value(QStringLiteral("Zniv_Dok_Osnov")).toString(), QStringLiteral("PRI"));
    EXPECT_NE(niv.value(QStringLiteral("Zniv_Proknjizeno_Rob")).toInt(), 0);
    const int rob = id("SELECT Rob_Id FROM Roba WHERE Rob_Sifra = 'N6'");
    EXPECT_DOUBLE_EQ(polje(slg(rob), "Slg_Prod_Cen"), 150);
    EXPECT_NEAR(polje(slg(rob), "Slg_Prod_Vred_Ul") - polje(slg(rob), "Slg_Prod_Vred_Izl"),
                9.5 * 150, 1e-9);
}

// The levelling's lines, written at once before it posts: one per line whose position holds goods
// at another price, numbered in the lines' order, from the position's price and stock; unposted,
// the positions are back to the cent and the levelling is gone.
TEST_F(PrijemnicaKnjizenjeDb, NivelacijaStavkeIRasknjizavanje) {
    const int a = roba(QStringLiteral("L1")), b = roba(QStringLiteral("L2")),
              d = roba(QStringLiteral("L4"));
    pozicija(a, 7.5, 12.40, 20);
    pozicija(b, 10, 100, 150);
    pozicija(d, 3.333, 99.99, 120.01);
    const int zup = prijemnica(lager);
    stavka(zup, a, 3.333, 99.99, 0, 150.49);
    stavka(zup, b, 1, 90, 0, 150);
    stavka(zup, d, 1.5, 99.99, 2.5, 130.13);
    const QString pre = test::otisakTabela(db(), {QStringLiteral("Stv_Lag")});
    ASSERT_TRUE(proknjizi(zup));
    struct Red {
        int rob;
        double kolicina, stara, nova;
    } const ocekivano[] = {{a, 7.5, 20, 150.49}, {d, 3.333, 120.01, 130.13}};
    RecordSet rs = Sql::upit(db(), s("SELECT Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
                                     "Sniv_Stara_Cena, Sniv_Nova_Cena FROM Stv_Niv ORDER BY "
                                     "Sniv_Red_Br"));
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++n) {
        ASSERT_LT(n, 2);
        SCOPED_TRACE(n);
        EXPECT_EQ(rs.value(0).toInt(), ocekivano[n].rob);
        EXPECT_EQ(rs.value(1).toInt(), n + 1);
        EXPECT_NEAR(rs.value(2).toDouble(), ocekivano[n].kolicina, 1e-9);
        EXPECT_NEAR(rs.value(3).toDouble(), ocekivano[n].stara, 1e-9);
        EXPECT_NEAR(rs.value(4).toDouble(), ocekivano[n].nova, 1e-9);
    }
    EXPECT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(polje(slg(a), "Slg_Prod_Cen"), 150.49);
    EXPECT_DOUBLE_EQ(polje(slg(d), "Slg_Prod_Cen"), 130.13);
    ASSERT_TRUE(rasknjizi(zup));
    EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Stv_Lag")}), pre);
    EXPECT_EQ(brojNivelacija(), 0);
}

// The stock price: net with the deduction, net plus VAT without it on a receipt with VAT.
TEST_F(PrijemnicaKnjizenjeDb, CenaSaIBezPDV) {
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Porezi (Por_Id, Por_Sifra, Por_Stopa, "
                                     "Por_Stopa_O, Por_Stopa_V, Por_Stopa_N, Por_Opis, "
                                     "Por_Opis_O, Por_Opis_V, Por_Opis_N, Por_PDV, Por_Pozicija, "
                                     "Por_Fiskalna_Oznaka) VALUES (20, '20', 20, 0, 0, 0, '20%', "
                                     "'', '', '', -1, '', '')"));
    struct Slucaj {
        bool pdv, odbija;
        double cena;
    } const slucajevi[] = {{true, true, 100}, {true, false, 120}, {false, false, 100}};
    int i = 0;
    for (const Slucaj& c : slucajevi) {
        const int rob = roba(QStringLiteral("P%1").arg(++i), 20);
        const int zup = prijemnica(veleprodaja, false, c.pdv);
        stavka(zup, rob, 1, 100, 0, 0, 20, c.odbija);
        ASSERT_TRUE(proknjizi(zup));
        EXPECT_NEAR(polje(slg(rob, veleprodaja), "Slg_Pros_Cen"), c.cena, 1e-9);
    }
}

// Posted and unposted: the positions exactly as before, the calculation number given and reset.
TEST_F(PrijemnicaKnjizenjeDb, KnjizenjeIRasknjizavanje) {
    const int rob = roba(QStringLiteral("A1"));
    const int p = pozicija(rob, 7.5, 12.40, 20);
    const int zup = prijemnica(lager);
    stavka(zup, rob, 3.333, 99.99, 0, 20);
    const QString pre = test::otisakTabela(db(), {QStringLiteral("Stv_Lag")});
    ASSERT_TRUE(proknjizi(zup));
    EXPECT_NEAR(polje(p, "Slg_Kol_Ul"), 10.833, 1e-9);
    // The line enters at its stored value, 333.27 (3.333 x 99.99 to the cent).
    EXPECT_NEAR(polje(p, "Slg_Nab_Vred_Ul"), 7.5 * 12.40 + 333.27, 1e-9);
    EXPECT_NE(zaglavlje(zup, "Zup_Proknjizeno"), 0);
    EXPECT_GE(zaglavlje(zup, "Zup_Rbr_Kalk"), 1);
    EXPECT_EQ(id(QStringLiteral("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PRI' AND "
                                "Dnev_Ident = :i"),
                 {{QStringLiteral("i"), zup}}),
              1);
    // Posting a posted receipt does nothing, and says nothing.
    const size_t poruka = poruke.poruke.size();
    EXPECT_FALSE(proknjizi(zup));
    EXPECT_EQ(poruke.poruke.size(), poruka);
    ASSERT_TRUE(rasknjizi(zup));
    EXPECT_EQ(zaglavlje(zup, "Zup_Rbr_Kalk"), 0);
    EXPECT_EQ(zaglavlje(zup, "Zup_Proknjizeno"), 0);
    EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Stv_Lag")}), pre);
    EXPECT_FALSE(rasknjizi(zup));
    // Its cleared journal row would hold up the next posting of the year.
    ASSERT_TRUE(clsZak().Brisi(zup));
    // A receipt without lines posts: journal row, flag and calculation number.
    const int prazna = prijemnica(lager);
    ASSERT_TRUE(proknjizi(prazna));
    EXPECT_GE(zaglavlje(prazna, "Zup_Rbr_Kalk"), 1);
}

// Negative lines: a correction of |q| x (net - average); none at the average (no header left);
// an article without a position rolls everything back.
TEST_F(PrijemnicaKnjizenjeDb, IspravkaNegativnihStavki) {
    struct Slucaj {
        double prosek;
        int ispravki;
        double vrednost;
    } const slucajevi[] = {{100, 1, -20}, {90, 0, 0}};
    int i = 0;
    for (const Slucaj& c : slucajevi) {
        const int rob = roba(QStringLiteral("I%1").arg(++i));
        pozicija(rob, 10, c.prosek, 0, veleprodaja);
        const int zup = prijemnica(veleprodaja);
        stavka(zup, rob, -2, 90);
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Ispravka"));
        ASSERT_TRUE(proknjizi(zup));
        EXPECT_EQ(brojIspravki(), c.ispravki);
        if (c.ispravki == 0) continue;
        RecordSet z = Sql::upit(db(), QStringLiteral("SELECT * FROM Zag_Ispravka"));
        EXPECT_EQ(z.value(QStringLiteral("Zispr_Br_Dok")).toString(), QStringLiteral("001/26"));
        EXPECT_EQ(z.value(QStringLiteral("Zispr_Napomena")).toString(),
                  QStringLiteral("Pri br. %1").arg(int(zaglavlje(zup, "Zup_Red_Br"))));
        EXPECT_DOUBLE_EQ(broj(QStringLiteral("SELECT Sispr_Vred_Ul FROM Stv_Ispravka")),
                         c.vrednost);
        // Unposting takes the correction away with it.
        ASSERT_TRUE(rasknjizi(zup));
        EXPECT_EQ(brojIspravki(), 0);
        ASSERT_TRUE(clsZak().Brisi(zup));
    }
    const int bez = roba(QStringLiteral("BEZ"));
    const int zup = prijemnica(veleprodaja);
    stavka(zup, bez, -1, 50);
    const QString pre = sve();
    EXPECT_FALSE(proknjizi(zup));
    EXPECT_EQ(poslednja(), QStringLiteral("Roba BEZ ne postoji na lageru!"));
    EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("Prijemnica"));
    EXPECT_EQ(sve(), pre);
}

// One question per zero quantity and zero price before anything is written; "Ne" posts nothing.
TEST_F(PrijemnicaKnjizenjeDb, PitanjaONulama) {
    const int rob = roba(QStringLiteral("A1")), rob2 = roba(QStringLiteral("A2"));
    const int zup = prijemnica(veleprodaja);
    stavka(zup, rob, 0, 10);
    stavka(zup, rob2, 0, 10);
    const QString pre = sve();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe};
    EXPECT_FALSE(proknjizi(zup));
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(sve(), pre);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};
    EXPECT_TRUE(proknjizi(zup));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Prijemnica"));
    EXPECT_EQ(poruke.poruke[0].tekst,
              QStringLiteral("Imate NULA koli~inu. Jeste lis sigurni da `elite proknji`iti "
                             "prijemnicu?"));
    const int cena = prijemnica(veleprodaja);
    stavka(cena, rob, 1, 0);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    EXPECT_FALSE(proknjizi(cena));
    EXPECT_EQ(poslednja(),
              QStringLiteral("Imate NULA cenu. Jeste lis sigurni da `elite proknji`iti "
                             "prijemnicu?"));
}

// The posting itself asks nothing; a posted receipt has no question, its storno the questions
// of its lines.
TEST_F(PrijemnicaKnjizenjeDb, PitanjaSuEkrana) {
    const int rob = roba(QStringLiteral("A1"));
    const int zup = prijemnica(veleprodaja);
    stavka(zup, rob, 0, 99.99);
    stavka(zup, rob, 3.333, 0);
    ASSERT_EQ(clsZak().PitanjaPreKnjizenja(zup).size(), 2u);
    poruke.poruke.clear();
    int id = zup;
    ASSERT_TRUE(clsZak().Proknjizi(id));
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    EXPECT_TRUE(clsZak().PitanjaPreKnjizenja(zup).empty());
    const std::vector<Pitanje> storno = clsZak().PitanjaPreStorna(zup);
    ASSERT_EQ(storno.size(), 2u);
    EXPECT_EQ(storno[1].tekst,
              QStringLiteral("Imate NULA cenu. Jeste lis sigurni da `elite proknji`iti "
                             "prijemnicu?"));
    EXPECT_FALSE(storno[1].samoDa);
}

// A receipt marked posted without its journal row is not unposted: nothing is reversed.
TEST_F(PrijemnicaKnjizenjeDb, BezDnevnikaSeNeRasknjizava) {
    const int rob = roba(QStringLiteral("A1"));
    pozicija(rob, 5, 10, 0, veleprodaja);
    const int zup = prijemnica(veleprodaja);
    stavka(zup, rob, 2, 10);
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zu_Pri SET Zup_Proknjizeno = -1 WHERE Zup_Id = :i"),
                {{QStringLiteral("i"), zup}});
    const QString pre = sve();
    EXPECT_FALSE(rasknjizi(zup));
    EXPECT_EQ(sve(), pre);
}

// Whole or nothing at every data call: a posting with a levelling and a correction, then its
// unposting.
TEST_F(PrijemnicaKnjizenjeDb, CeloIliNistaUSvakojTacki) {
    const int a = roba(QStringLiteral("A1")), b = roba(QStringLiteral("A2"));
    pozicija(a, 7.5, 12.40, 20);
    pozicija(b, 10, 100, 150);
    const int zup = prijemnica(lager);
    stavka(zup, a, 3.333, 99.99, 2.5, 25.5);
    stavka(zup, b, -2, 90, 0, 150);
    const QStringList tabele{QStringLiteral("Zu_Pri"), QStringLiteral("Su_Pri")};
    uSvakojTacki([&] { return proknjizi(zup); }, tabele);
    EXPECT_EQ(brojNivelacija(), 1);
    EXPECT_EQ(brojIspravki(), 1);
    uSvakojTacki([&] { return rasknjizi(zup); }, tabele);
    EXPECT_EQ(brojIspravki(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Proknjizeno_Rob <> 0"), 0);
}

// What the stock card, the trade book and the ledger read of a posted receipt: the card's line
// at the stock price, the book's row at the selling value, booking values that balance.
TEST_F(PrijemnicaKnjizenjeDb, KarticaKnjigaIKnjizneVrednosti) {
    const int rob = roba(QStringLiteral("A1"), 3);
    const int zup = prijemnica(lager, false, true);
    const int sup = stavka(zup, rob, 3.333, 99.99, 0, 150.49, 3, false);
    ASSERT_TRUE(proknjizi(zup));
    const IzvoriKartice::Izvor* izvor = IzvoriKartice::nadji(s("PRI"));
    ASSERT_NE(izvor, nullptr);
    RecordSet k = Sql::upit(
        db(),
        QStringLiteral("SELECT * FROM (") + izvor->upit + QStringLiteral(") k WHERE k.ID = :i"),
        {{QStringLiteral("i"), sup}});
    ASSERT_FALSE(k.Eof());
    EXPECT_NEAR(k.value(QStringLiteral("Pros_cen")).toDouble(), 99.99 * 1.18, 1e-9);
    EXPECT_NEAR(k.value(QStringLiteral("Nab_Vred_Ul")).toDouble(), 3.333 * 99.99 * 1.18, 1e-9);
    EXPECT_NEAR(k.value(QStringLiteral("Prod_Vred_Ul")).toDouble(), 3.333 * 150.49, 1e-9);

    clsTK tk;
    tk.NapuniListu(lager, QDate(2026, 1, 1), QDate(2026, 12, 31), true);
    ASSERT_FALSE(tk.rsLista.Eof());
    EXPECT_NEAR(tk.rsLista.value(QStringLiteral("Zaduzenje")).toDouble(), 3.333 * 150.49, 1e-9);

    // Without the deduction the VAT is in the purchase value: no VAT row.
    std::map<QString, double> iznosi = vrednosti(zup);
    EXPECT_DOUBLE_EQ(iznosi[s("ROBA - NABAVNA VREDNOST")], 393.25);
    EXPECT_DOUBLE_EQ(iznosi[s("ROBA - PRODAJNA VREDNOST")], 501.58);
    EXPECT_DOUBLE_EQ(iznosi[s("RAZLIKA U CENI")], 108.33);
    EXPECT_EQ(iznosi.count(s("PDV")), 0u);
    EXPECT_DOUBLE_EQ(iznosi[s("DOBAVLJAC")], 393.25);

    // With the deduction: the VAT row, the supplier the sum of the rounded rows.
    const int zup2 = prijemnica(veleprodaja, false, true);
    stavka(zup2, rob, 3.333, 99.99, 0, 0, 3, true);
    ASSERT_TRUE(proknjizi(zup2));
    std::map<QString, double> d = vrednosti(zup2);
    EXPECT_DOUBLE_EQ(d[s("ROBA - NABAVNA VREDNOST")], 333.27);
    EXPECT_DOUBLE_EQ(d[s("PDV")], 59.99);
    EXPECT_DOUBLE_EQ(d[s("DOBAVLJAC")], 393.26);
    EXPECT_EQ(d.count(s("ROBA - PRODAJNA VREDNOST")), 0u);
}

// Two lines of 1.5 at the selling price 10.03 into a location at selling prices: the document,
// the stock and the ledger say 30.09 alike (15.045 twice, rounded once), not 15.04 + 15.04; the
// purchase value is the lines' stored values, 9.02 each (9.015 half to even).
TEST_F(PrijemnicaKnjizenjeDb, ProdajnaVrednostJednimZaokruzivanjem) {
    const int rob = roba(QStringLiteral("C2"));
    const int zup = prijemnica(lager);
    stavka(zup, rob, 1.5, 6.01, 0, 10.03);
    stavka(zup, rob, 1.5, 6.01, 0, 10.03);
    ASSERT_TRUE(proknjizi(zup));
    const int p = slg(rob);
    const double zaliha = polje(p, "Slg_Prod_Vred_Ul") - polje(p, "Slg_Prod_Vred_Izl");
    EXPECT_NEAR(zaliha, 30.09, 1e-9);
    std::map<QString, double> v = vrednosti(zup);
    EXPECT_DOUBLE_EQ(v[s("ROBA - PRODAJNA VREDNOST")], 30.09);
    EXPECT_DOUBLE_EQ(v[s("ROBA - NABAVNA VREDNOST")], 18.04);
    EXPECT_NEAR(polje(p, "Slg_Nab_Vred_Ul") - polje(p, "Slg_Nab_Vred_Izl"), 18.04, 1e-9);
    EXPECT_DOUBLE_EQ(v[s("RAZLIKA U CENI")], 12.05);
    ASSERT_TRUE(rasknjizi(zup));
    EXPECT_NEAR(polje(p, "Slg_Prod_Vred_Ul"), 0, 1e-9);
}

// A storno of a receipt: 7.5 at 12.40 on hand, R1 3.333 at 99.99 less 7.5 %, R2 2 at 50.01,
// storno of R1. The negative line goes out at its own price (-308.27) and the correction of
// |q| x (price - average) puts back 178.08 (to the cent): the goods account moves by what the
// stock moves, -130.19, with the correction as the counter side, so the voucher balances; at a
// selling-price location the margin takes the correction too. Unposting takes it all back.
TEST_F(PrijemnicaKnjizenjeDb, StornoIspravkaUNalogu) {
    struct Slucaj {
        const char* opis;
        bool maloprodaja;
        double prod;  // the selling price of the lines and the stock
    };
    int n = 0;
    for (const Slucaj& c : {Slucaj{"veleprodaja", false, 0}, Slucaj{"maloprodaja", true, 149.99}}) {
        SCOPED_TRACE(c.opis);
        const int zlg = c.maloprodaja ? lager : veleprodaja;
        const int rob = roba(QStringLiteral("S%1").arg(++n));
        const int p = pozicija(rob, 7.5, 12.40, c.prod, zlg);
        const int r1 = prijemnica(zlg);
        stavka(r1, rob, 3.333, 99.99, 7.5, c.prod);
        ASSERT_TRUE(proknjizi(r1));
        const int r2 = prijemnica(zlg);
        stavka(r2, rob, 2, 50.01, 0, c.prod);
        ASSERT_TRUE(proknjizi(r2));
        const double nabavnaPre = polje(p, "Slg_Nab_Vred_Ul") - polje(p, "Slg_Nab_Vred_Izl");
        const auto stanje = [&] {
            std::vector<double> v;
            for (const char* k :
                 {"Slg_Kol_Ul", "Slg_Kol_Izl", "Slg_Nab_Vred_Ul", "Slg_Nab_Vred_Izl",
                  "Slg_Prod_Vred_Ul", "Slg_Prod_Vred_Izl", "Slg_Pros_Cen"})
                v.push_back(polje(p, k));
            return v;
        };
        const std::vector<double> pre = stanje();

        const int storno = clsZak().StornirajIProknjizi(r1, 0);
        ASSERT_GT(storno, 0) << poslednja().toStdString();
        EXPECT_DOUBLE_EQ(broj(QStringLiteral("SELECT SUM(Sispr_Vred_Ul) FROM Stv_Ispravka")),
                         178.08);
        const double pomak =
            polje(p, "Slg_Nab_Vred_Ul") - polje(p, "Slg_Nab_Vred_Izl") - nabavnaPre;
        EXPECT_NEAR(pomak, -308.27 + 178.08, 1e-9);  // the line's stored value
        std::map<QString, double> v = vrednosti(storno);
        EXPECT_DOUBLE_EQ(v[s("ROBA - NABAVNA VREDNOST")], -130.19);
        EXPECT_NEAR(v[s("ROBA - NABAVNA VREDNOST")], pomak, 1e-9);
        EXPECT_DOUBLE_EQ(v[s("ISPRAVKA VREDNOSTI")], 178.08);
        EXPECT_DOUBLE_EQ(v[s("DOBAVLJAC")], -308.27);
        // The posting schemes offer every element the values name.
        for (const auto& [element, iznos] : v)
            EXPECT_TRUE(imaElement(QStringLiteral("PRI"), element)) << element.toStdString();
        // Goods and VAT against the supplier and the correction.
        EXPECT_NEAR(v[s("ROBA - NABAVNA VREDNOST")] + v[s("PDV")],
                    v[s("DOBAVLJAC")] + v[s("ISPRAVKA VREDNOSTI")], 1e-9);
        if (c.maloprodaja) {
            EXPECT_DOUBLE_EQ(v[s("ROBA - PRODAJNA VREDNOST")], -499.92);
            EXPECT_NEAR(v[s("RAZLIKA U CENI")],
                        v[s("ROBA - PRODAJNA VREDNOST")] - v[s("ROBA - NABAVNA VREDNOST")], 1e-9);
            // Goods at selling value against margin, supplier and correction.
            EXPECT_NEAR(v[s("ROBA - PRODAJNA VREDNOST")] + v[s("PDV")],
                        v[s("RAZLIKA U CENI")] + v[s("DOBAVLJAC")] + v[s("ISPRAVKA VREDNOSTI")],
                        1e-9);
        } else {
            EXPECT_EQ(v.count(s("RAZLIKA U CENI")), 0u);
        }
        ASSERT_TRUE(rasknjizi(storno));
        const std::vector<double> posle = stanje();
        for (size_t i = 0; i < pre.size(); ++i) EXPECT_NEAR(posle[i], pre[i], 1e-9) << i;
        EXPECT_EQ(vrednosti(storno).count(s("ISPRAVKA VREDNOSTI")), 0u);
        // Its unposted journal row would hold up the next posting.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Dnevnik WHERE Dnev_Knj = 0"));
    }
}

}  // namespace

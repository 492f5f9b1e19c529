// Book letters: the members' results (kinds by mark, Null ids and texts, refused changes and
// deletes), the stock posting case by case (shares of the credit amount as value-only receipts,
// in cents and fractional quantities), whole or nothing at every data call, unposting after a
// change of the letter, and the booking values balanced to the cent.
#include "sales/pisma/Pismo.h"
#include "sales/pisma/KnjigaPisama.h"
#include "sales/pisma/clsPismo.h"

#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/stock/nivelacije/Lager.h"

#include <cmath>

#include <map>
#include <optional>
#include <vector>

using namespace zorel;

namespace {

QDateTime danPisma(int m, int d) { return QDate(2026, m, d).startOfDay(); }

class PismoDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
               "VALUES (1, 2, 'Veleprodaja', 0, -1) RETURNING Zlg_Id");
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') "
               "RETURNING Pl_Id");
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }

    // An incoming invoice with one goods receipt holding the lines (article, quantity, net
    // price); the receipt's line ids in order.
    std::vector<int> faktura(int& zurId, const std::vector<std::tuple<int, double, double>>& l) {
        zurId = id(s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Pl_Id, Zur_Red_Br, Zur_Datum) VALUES "
                     "(1, :l, :p, 1, :d) RETURNING Zur_Id"),
                   {{s("l"), veleprodaja}, {s("p"), dobavljac}, {s("d"), danPisma(5, 1)}});
        // Each receipt its own ordinal.
        const int zup = id(s("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zlg_Id, Zup_Red_Br, Zup_Datum) "
                             "VALUES (1, :z, :l, :r, :d) RETURNING Zup_Id"),
                           {{s("z"), zurId},
                            {s("l"), veleprodaja},
                            {s("r"), ++brojPrijemnica},
                            {s("d"), danPisma(5, 1)}});
        std::vector<int> v;
        int rb = 0;
        for (const auto& [rob, kol, cena] : l)
            v.push_back(
                id(s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Red_Br, Sup_Kolicina, "
                     "Sup_Neto_Cen) VALUES (:z, :r, :b, :k, :c) RETURNING Sup_Id"),
                   {{s("z"), zup}, {s("r"), rob}, {s("b"), ++rb}, {s("k"), kol}, {s("c"), cena}}));
        return v;
    }
    Pismo pismo(int zurId, double potrazuje) {
        Pismo p;
        p.komId = 1;
        p.plId = dobavljac;
        p.zurId = zurId;
        p.redBr = ++brojPisama;
        p.brDok = QString::number(brojPisama) + s("/2026");
        p.datum = danPisma(6, 1);
        p.datumKnjizenja = danPisma(6, 1);
        p.potrazuje = potrazuje;
        return p;
    }
    double nabavna(int slg) { return polje(slg, "Slg_Nab_Vred_Ul"); }
    bool proknjizeno(int pisId) {
        return id(s("SELECT Pis_Proknjizeno_Rob FROM Pisma WHERE Pis_Id = :i"),
                  {{s("i"), pisId}}) != 0;
    }
    int redoviDnevnika(int pisId) {
        return id(s("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PIS' AND Dnev_Ident = :i AND "
                    "Dnev_Knj <> 0"),
                  {{s("i"), pisId}});
    }
    QStringList tabele() const {
        return {s("Pisma"), s("Pisma_Roba"), s("Pisma_Ir"), s("Pisma_Ur")};
    }

    int veleprodaja = 0, dobavljac = 0, brojPisama = 0, brojPrijemnica = 0;
};

// DajIdVrste: the two seeded marks, -1 for an unknown one; a letter added with that kind
// stores none, ids of 0 and empty texts stored as Null; every column read back as written.
TEST_F(PismoDb, VrsteINull) {
    clsPismo c;
    EXPECT_GT(c.DajIdVrste(s("KSK")), 0);
    EXPECT_GT(c.DajIdVrste(s("POV")), 0);
    EXPECT_NE(c.DajIdVrste(s("KSK")), c.DajIdVrste(s("POV")));
    EXPECT_EQ(c.DajIdVrste(s("NEMA")), -1);
    c.VidiVrstu(c.DajIdVrste(s("POV")));
    EXPECT_EQ(c.rsVrsta.value(s("Vkp_Naziv")).toString(), s("Povratnica"));

    Pismo p = pismo(0, -12.34);
    p.vkpId = c.DajIdVrste(s("NEMA"));
    p.opis = s("Opis pisma");
    p.dugujePorez = 0.5;
    p.potrazujePorez = -2.06;
    p.potvrdjenPDV = true;
    const int id = c.Dodaj(p);
    ASSERT_GT(id, 0);
    RecordSet r = Sql::upit(db(), s("SELECT * FROM Pisma WHERE Pis_Id = :i"), {{s("i"), id}});
    for (const char* k :
         {"Vkp_Id", "Zur_Id", "Zir_Id", "Fl_Id", "Tur_Id", "Pis_Napomena", "Pis_Valuta"})
        EXPECT_TRUE(r.value(QLatin1String(k)).isNull()) << k;
    c.Vidi(id);
    const Pismo z = c.Zaglavlje();
    EXPECT_EQ(z.plId, dobavljac);
    EXPECT_EQ(z.opis, s("Opis pisma"));
    EXPECT_NEAR(z.potrazuje, -12.34, 1e-9);
    EXPECT_NEAR(z.potrazujePorez, -2.06, 1e-9);
    EXPECT_TRUE(z.potvrdjenPDV);
    EXPECT_FALSE(z.proknjizenoRob);
    EXPECT_EQ(z.datum, danPisma(6, 1));
    EXPECT_EQ(z.plNaziv, s("Dobavljac"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Lines of both kinds, their counts and sums on the letter, the letters of an invoice, and the
// VAT book lists that replace the line lists.
TEST_F(PismoDb, StavkeIKnjige) {
    clsPismo c;
    int zur = 0;
    faktura(zur, {});
    const int id = c.Dodaj(pismo(zur, -120.6));
    ASSERT_GT(id, 0);
    const int pur = c.DodajUr(id, zur, 0, 13, 4, -100.5, -16.75);
    ASSERT_GT(pur, 0);
    ASSERT_GT(c.DodajUr(id, 0, 0, 13, 5, -20.1, -1.83), 0);
    ASSERT_GT(c.DodajIr(id, 0, 13, 4, 99.99, 16.67, 0), 0);
    EXPECT_TRUE(c.IzmeniUr(pur, zur, 0, 13, 4, -100.55, -16.76));
    c.VidiUr(pur);
    EXPECT_NEAR(c.rsUrJedan.value(s("Pur_Iznos")).toDouble(), -100.55, 1e-9);
    EXPECT_NEAR(c.rsUrJedan.value(s("Por_Stopa")).toDouble(), 20, 1e-9);

    c.Izlistaj(1);
    ASSERT_EQ(c.rsLista.RecordCount(), 1);
    EXPECT_EQ(c.rsLista.value(s("Broj_UR")).toInt(), 2);
    EXPECT_EQ(c.rsLista.value(s("Broj_IR")).toInt(), 1);
    c.IzlistajPoRacunu(1, zur, 0);
    EXPECT_EQ(c.rsLista.RecordCount(), 1);
    // What the letter gives that invoice: its one line there, not the line without an invoice.
    EXPECT_NEAR(c.rsLista.value(s("Pur_Iznos")).toDouble(), -100.55, 1e-9);
    EXPECT_NEAR(c.rsLista.value(s("Pir_Iznos")).toDouble(), 0, 1e-9);
    c.IzlistajPoRacunu(1, 0, zur);
    EXPECT_EQ(c.rsLista.RecordCount(), 0);

    c.IzlistajIr(id);
    c.IzlistajUr(id);
    EXPECT_EQ(c.rsUrLista.RecordCount(), 2);
    c.IzlistajZaKPR(danPisma(6, 1), danPisma(6, 30));
    c.IzlistajZaKIR(danPisma(6, 1), danPisma(6, 30));
    // One row per rate on each side.
    ASSERT_EQ(c.rsUrLista.RecordCount(), 2);
    double potrazuje = 0, porez = 0;
    for (RecordSet r = c.rsUrLista.Clone(); !r.Eof(); r.MoveNext()) {
        potrazuje += r.value(s("Potrazuje")).toDouble();
        porez += r.value(s("Porez")).toDouble();
    }
    EXPECT_NEAR(potrazuje, -120.65, 1e-9);
    EXPECT_NEAR(porez, -18.59, 1e-9);
    ASSERT_EQ(c.rsIrLista.RecordCount(), 1);
    EXPECT_NEAR(c.rsIrLista.value(s("Duguje")).toDouble(), 99.99, 1e-9);
    EXPECT_EQ(c.rsIrLista.indeksPolja(s("Pir_Id")), -1);  // the lines must be listed again
    c.IzlistajZaKPR(danPisma(7, 1), danPisma(7, 31));
    EXPECT_EQ(c.rsUrLista.RecordCount(), 0);
}

// The members' real results: a refused add reports and gives 0, a refused change false, a
// delete refused while payment links name the letter or it is posted reported and the letter
// stays; a delete takes its lines along.
TEST_F(PismoDb, ClanoviNaGresci) {
    clsPismo c;
    Pismo bez = pismo(0, 1);
    bez.komId = 0;
    EXPECT_EQ(c.Dodaj(bez), 0);
    ASSERT_FALSE(poruke.poruke.empty());
    poruke.poruke.clear();

    Pismo p = pismo(0, -5.55);
    p.id = c.Dodaj(p);
    ASSERT_GT(p.id, 0);
    Pismo oba = p;
    oba.flId =
        id("INSERT INTO Fizicka_Lica (Fl_Prezime, Fl_Ime) VALUES ('P', 'A') "
           "RETURNING Fl_Id");
    EXPECT_FALSE(c.Izmeni(oba));  // one partner kind per letter
    EXPECT_FALSE(poruke.poruke.empty());
    poruke.poruke.clear();
    p.potrazuje = -6.66;
    EXPECT_TRUE(c.Izmeni(p));

    ASSERT_GT(c.DodajIr(p.id, 0, 13, 4, 1.2, 0.2, 0), 0);
    Sql::izvrsi(db(), s("INSERT INTO Uplate (Pis_Id, Upl_Duguje) VALUES (:i, 1.5)"),
                {{s("i"), p.id}});
    EXPECT_FALSE(c.Brisi(p.id));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(s("uplate")));
    c.Izlistaj(1);
    EXPECT_NEAR(c.rsLista.value(s("Upl_Duguje")).toDouble(), 1.5, 1e-9);
    Sql::izvrsi(db(), s("DELETE FROM Uplate"));
    Sql::izvrsi(db(), s("UPDATE Pisma SET Pis_Proknjizeno_Rob = -1"));
    poruke.poruke.clear();
    EXPECT_FALSE(c.Brisi(p.id));
    EXPECT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Pisma"), 1);
    Sql::izvrsi(db(), s("UPDATE Pisma SET Pis_Proknjizeno_Rob = 0"));
    EXPECT_TRUE(c.Brisi(p.id));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Pisma") + id("SELECT COUNT(*) FROM Pisma_Ir"), 0);
}

// Stock posting case by case: the share each goods line receives (to the cent, the remainder to
// the largest), whether the journal row and the flag are written, and what the user hears.
TEST_F(PismoDb, KnjizenjeUStanje) {
    struct Linija {
        double kol, cena;
        bool usluga = false;
        bool pripada = true;
    };
    struct Slucaj {
        const char* ime;
        bool faktura;
        std::vector<Linija> linije;
        double potrazuje;
        bool uspeh;
        std::vector<double> udeli;  // each line's change of its position's purchase value
        bool poruka;
    };
    // -33.33 by 249.975 and 41.3292: -28.6016 and -4.7284.
    const Slucaj slucajevi[] = {
        {"300 i 100 od 400", true, {{3, 100}, {1, 100}}, -40, true, {-30, -10}, false},
        {"centi i razlomci",
         true,
         {{2.5, 99.99}, {3.333, 12.40}},
         -33.33,
         true,
         {-28.60, -4.73},
         false},
        {"ostatak najvecoj",
         true,
         {{1, 100}, {1, 100}, {1, 100}},
         10,
         true,
         {3.34, 3.33, 3.33},
         false},
        {"deo linija", true, {{3, 100}, {1, 100, false, false}}, 8, true, {6, 0}, false},
        {"bez fakture", false, {}, -40, true, {}, false},
        {"bez linija robe", true, {{3, 100, false, false}}, -40, true, {0}, false},
        {"odbijen drugi prijem", true, {{3, 100}, {1, 100, true}}, -40, false, {0, 0}, true},
        {"vrednost robe 0", true, {{0, 100}, {0, 50}}, -40, false, {0, 0}, true},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.ime);
        poruke.poruke.clear();
        std::vector<int> roba, pozicije;
        std::vector<std::tuple<int, double, double>> l;
        for (const Linija& x : sl.linije) {
            roba.push_back(x.usluga ? id(s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, "
                                           "Rob_NAZIV) VALUES (1, 1, 'U', 'Usluga') RETURNING "
                                           "Rob_Id"))
                                    : LagerDb::roba(s("R") + QString::number(++brojPisama)));
            pozicije.push_back(x.usluga ? 0 : pozicija(roba.back(), 10, 12.5, 0, veleprodaja));
            l.emplace_back(roba.back(), x.kol, x.cena);
        }
        int zur = 0;
        const std::vector<int> sup = faktura(zur, l);
        clsPismo c;
        int pis = c.Dodaj(pismo(sl.faktura ? zur : 0, sl.potrazuje));
        ASSERT_GT(pis, 0);
        if (sl.faktura)
            for (std::size_t i = 0; i < sup.size(); ++i)
                if (sl.linije[i].pripada) {
                    ASSERT_GT(c.DodajRobu(pis, sup[i]), 0);
                }
        std::vector<double> pre;
        for (int p : pozicije) pre.push_back(p ? nabavna(p) : 0);
        const QString otisakPre = otisak(tabele());

        EXPECT_EQ(c.Proknjizi(pis), sl.uspeh);
        EXPECT_EQ(!poruke.poruke.empty(), sl.poruka);
        if (!sl.uspeh) {
            EXPECT_EQ(otisak(tabele()), otisakPre);
            continue;
        }
        EXPECT_TRUE(proknjizeno(pis));
        EXPECT_EQ(redoviDnevnika(pis), 1);
        for (std::size_t i = 0; i < pozicije.size(); ++i) {
            EXPECT_NEAR(nabavna(pozicije[i]) - pre[i], sl.udeli[i], 1e-6) << i;
            EXPECT_NEAR(polje(pozicije[i], "Slg_Pros_Cen"), nabavna(pozicije[i]) / 10, 1e-6);
        }
        // Posting twice: false without a word, nothing changed.
        const QString posle = otisak(tabele());
        EXPECT_FALSE(c.Proknjizi(pis));
        EXPECT_EQ(otisak(tabele()), posle);
        EXPECT_TRUE(poruke.poruke.empty());

        EXPECT_TRUE(c.Rasknjizi(pis));
        EXPECT_FALSE(proknjizeno(pis));
        EXPECT_EQ(redoviDnevnika(pis), 0);
        for (std::size_t i = 0; i < pozicije.size(); ++i)
            EXPECT_NEAR(nabavna(pozicije[i]), pre[i], 1e-9) << i;
        EXPECT_FALSE(c.Rasknjizi(pis));
        // Its unposted journal row goes with it, else it would stop the next posting.
        EXPECT_TRUE(c.Brisi(pis));
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PIS'")), 0);
    }
}

// Unposting takes back what posting booked though the letter's amount changed meanwhile; the
// card shows the value-only receipts while posted.
TEST_F(PismoDb, RasknjizenjePoslePromene) {
    const int r1 = LagerDb::roba(s("A")), r2 = LagerDb::roba(s("B"));
    const int p1 = pozicija(r1, 4, 25.25, 0, veleprodaja),
              p2 = pozicija(r2, 3.333, 12.4, 0, veleprodaja);
    int zur = 0;
    const std::vector<int> sup = faktura(zur, {{r1, 2.5, 99.99}, {r2, 3.333, 12.40}});
    clsPismo c;
    Pismo p = pismo(zur, -33.33);
    p.id = c.Dodaj(p);
    for (int x : sup) ASSERT_GT(c.DodajRobu(p.id, x), 0);
    const QString pre = otisak();
    ASSERT_TRUE(c.Proknjizi(p.id));
    IzvoriKartice::obnovi(db());
    EXPECT_NEAR(broj(s("SELECT SUM(Nab_Vred_Ul) FROM Q_Kartica WHERE Dnev_Dok = 'PIS'")), -33.33,
                1e-6);
    // A goods line of a posted letter stays.
    c.rsROBA.MoveFirst();
    EXPECT_FALSE(c.BrisiRobu(c.rsROBA.value(s("Pr_Id")).toInt()));
    p.potrazuje = -99.99;
    ASSERT_TRUE(c.Izmeni(p));
    ASSERT_TRUE(c.Rasknjizi(p.id));
    EXPECT_NEAR(nabavna(p1), 4 * 25.25, 1e-9);
    EXPECT_NEAR(nabavna(p2), 3.333 * 12.4, 1e-9);
    // Only the journal row's posted mark differs.
    Sql::izvrsi(db(), s("DELETE FROM Dnevnik"));
    EXPECT_EQ(otisak(), pre);
}

// Whole or nothing: a posting and an unposting with the N-th data call failing, N = 1, 2, ...
TEST_F(PismoDb, SvakaTacka) {
    const int r1 = LagerDb::roba(s("A")), r2 = LagerDb::roba(s("B"));
    pozicija(r1, 10, 10, 0, veleprodaja);
    pozicija(r2, 10, 10, 0, veleprodaja);
    int zur = 0;
    const std::vector<int> sup = faktura(zur, {{r1, 3, 100}, {r2, 1, 100}});
    clsPismo c;
    int pis = c.Dodaj(pismo(zur, -40));
    for (int x : sup) ASSERT_GT(c.DodajRobu(pis, x), 0);
    uSvakojTacki([&] { return clsPismo().Proknjizi(pis); }, tabele());
    EXPECT_TRUE(proknjizeno(pis));
    uSvakojTacki([&] { return clsPismo().Rasknjizi(pis); }, tabele());
    EXPECT_FALSE(proknjizeno(pis));
}

// Booking values of a letter of 1,234.56 at 20 % and 10 %: the base and tax of each rate
// rounded, the partner's amount their sum, so the voucher balances to the cent.
TEST_F(PismoDb, KnjizneVrednosti) {
    clsPismo c;
    Pismo p = pismo(0, 0);
    p.duguje = 1234.56;
    p.dugujePorez = 168.35;
    p.id = c.Dodaj(p);
    ASSERT_GT(c.DodajIr(p.id, 0, 13, 4, 740.736, 123.456, 0), 0);
    ASSERT_GT(c.DodajIr(p.id, 0, 13, 5, 493.824, 44.893, 0), 0);
    clsDokument d;
    ASSERT_TRUE(d.IzlistajVrednostiKnjiznihElemenata(s("PIS"), p.id));
    std::map<QString, double> zbir;
    std::map<std::pair<QString, int>, double> poStopi;
    for (RecordSet r = d.rsLista.Clone(); !r.Eof(); r.MoveNext()) {
        const QString e = r.value(s("Element")).toString();
        const double v = r.value(s("Vrednost")).toDouble();
        zbir[e] += v;
        poStopi[{e, r.value(s("Por_Id")).toInt()}] += v;
        EXPECT_NEAR(v * 100, std::round(v * 100), 1e-6) << e.toStdString();
    }
    EXPECT_NEAR(zbir[s("IZNOS")], 1234.56, 0.005);
    EXPECT_NEAR(zbir[s("OSNOVICA")] + zbir[s("PDV")], zbir[s("IZNOS")], 1e-9);
    EXPECT_NEAR((poStopi[{s("PDV"), 4}]), 123.46, 0.005);
    EXPECT_NEAR((poStopi[{s("OSNOVICA"), 4}]), 617.28, 0.005);
    EXPECT_NEAR((poStopi[{s("PDV"), 5}]), 44.89, 0.005);
    EXPECT_NEAR((poStopi[{s("OSNOVICA"), 5}]), 448.93, 0.005);
}

// The VAT of the period by side: the output tax of the lines against outgoing invoices, the
// deductible input tax of the lines against incoming invoices (a cost type that deducts none
// left out), a letter outside the period not at all; the partner card's sides.
TEST_F(PismoDb, PdvIKarticaPartnera) {
    const int bezOdbitka = id(
        "INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Odbija_PDV) VALUES ('Reprezentacija', "
        "0) RETURNING Tur_Id");
    clsPismo c;
    Pismo kupcu = pismo(0, 0);
    kupcu.duguje = -123.45;
    kupcu.id = c.Dodaj(kupcu);
    ASSERT_GT(c.DodajIr(kupcu.id, 0, 13, 4, -123.45, -20.575, 0), 0);
    const int dobavljacu = c.Dodaj(pismo(0, -61.2));
    ASSERT_GT(c.DodajUr(dobavljacu, 0, 0, 13, 5, -55.0, -5.0), 0);
    ASSERT_GT(c.DodajUr(dobavljacu, 0, bezOdbitka, 0, 4, -6.2, -1.03), 0);
    Pismo kasnije = pismo(0, 0);
    kasnije.duguje = 10;
    kasnije.dugujePorez = 1.67;
    kasnije.porId = 4;
    kasnije.datumKnjizenja = danPisma(7, 2);
    ASSERT_GT(c.Dodaj(kasnije), 0);

    std::map<QString, std::map<int, std::pair<double, double>>> pdv;
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) {
        if (!kod.startsWith(s("PIS"))) continue;
        for (RecordSet r = izvor.poStopama(db(), 1, danPisma(6, 1), danPisma(7, 1)); !r.Eof();
             r.MoveNext()) {
            auto& x = pdv[kod][r.value(s("Por_Id")).toInt()];
            x.first += r.value(s("Osnovica")).toDouble();
            x.second += r.value(s("Iznos")).toDouble();
        }
    }
    ASSERT_EQ(pdv[s("PIS")].size(), 1u);
    EXPECT_NEAR(pdv[s("PIS")][4].first, -102.87, 0.005);
    EXPECT_NEAR(pdv[s("PIS")][4].second, -20.58, 0.005);
    ASSERT_EQ(pdv[s("PIS_UR")].size(), 1u);
    EXPECT_NEAR(pdv[s("PIS_UR")][5].first, -50.0, 0.005);
    EXPECT_NEAR(pdv[s("PIS_UR")][5].second, -5.0, 0.005);

    RecordSet k = Sql::upit(db(), s("SELECT Strana, SUM(Duguje) AS D, SUM(Potrazuje) AS P FROM "
                                    "Q_Kartica_Partnera_Stavke WHERE Opis = 'PIS' GROUP BY Strana "
                                    "ORDER BY Strana"));
    ASSERT_EQ(k.RecordCount(), 2);
    EXPECT_NEAR(k.value(s("D")).toDouble(), -113.45, 0.005);  // the customer side's two letters
    EXPECT_NEAR(k.value(s("P")).toDouble(), 0, 0.005);
    k.MoveNext();
    EXPECT_NEAR(k.value(s("D")).toDouble(), 0, 0.005);
    EXPECT_NEAR(k.value(s("P")).toDouble(), -61.2, 0.005);
}

}  // namespace

namespace {

// One letter's amount as each reader shows it: the ledger's partner amount, the partner card,
// the VAT return (base and tax of its rates) and the book of letters.
struct Citanja {
    double knjizenje = 0, kartica = 0, pdv = 0, knjiga = 0;
};

Citanja procitaj(const QSqlDatabase& db, int pisId, bool kupcu) {
    Citanja c;
    clsDokument d;
    if (d.IzlistajVrednostiKnjiznihElemenata(s("PIS"), pisId))
        for (RecordSet r = d.rsLista.Clone(); !r.Eof(); r.MoveNext())
            if (r.value(s("Element")).toString() == s("IZNOS"))
                c.knjizenje += r.value(s("Vrednost")).toDouble();
    RecordSet k = Sql::upit(db,
                            s("SELECT SUM(Duguje) AS D, SUM(Potrazuje) AS P FROM "
                              "Q_Kartica_Partnera_Stavke WHERE Opis = 'PIS' AND Id = :i"),
                            {{s("i"), pisId}});
    c.kartica = k.value(kupcu ? s("D") : s("P")).toDouble();
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) {
        if (kod != (kupcu ? s("PIS") : s("PIS_UR"))) continue;
        for (RecordSet r = izvor.poStopama(db, 1, danPisma(6, 1), danPisma(7, 1)); !r.Eof();
             r.MoveNext())
            c.pdv += r.value(s("Osnovica")).toDouble() + r.value(s("Iznos")).toDouble();
    }
    const RecordSet lista = Sql::upit(
        db,
        s("SELECT Pis_Id AS Pis_ID, Pis_Red_Br, Pis_Datum, Pis_Datum_Knjizenja, Pis_Br_Dok, "
          "'Partner' AS Naziv, Pis_Duguje, Pis_Duguje_Porez, Pis_Potrazuje FROM Pisma WHERE "
          "Pis_Id = :i"),
        {{s("i"), pisId}});
    clsPismo p;
    if (kupcu) {
        p.IzlistajZaKIR(danPisma(6, 1), danPisma(6, 30));
        const RecordSet r = knjigaPisama::ZaKIR(lista, p.rsIrLista).redovi;
        if (r.RecordCount() == 1) c.knjiga = r.value(s("P7")).toDouble();
    } else {
        p.IzlistajZaKPR(danPisma(6, 1), danPisma(6, 30));
        const RecordSet r = knjigaPisama::ZaKPR(lista, p.rsUrLista);
        if (r.value(s("P1")).toInt() != 0) c.knjiga = r.value(s("P8")).toDouble();
    }
    return c;
}

}  // namespace

// A letter's header is the sum of its lines after every writer, so the ledger, the partner
// card, the VAT return and the book of letters show one figure: a header typed otherwise, a
// line added, changed and deleted, on each side.
TEST_F(PismoDb, ZaglavljeJeZbirLinija) {
    struct Linija {
        int porId;
        double iznos, porez;
    };
    struct Slucaj {
        const char* opis;
        bool kupcu;
        double zaglavlje;
        std::vector<Linija> linije;
        std::optional<Linija> izmena;  // the first line changed to this
        bool brisiPoslednju;
        double iznos, porez;  // the header afterwards, in every reader
    };
    const std::vector<Slucaj> slucajevi = {
        {"a header of -1,234.56 over lines of -1,235.31",
         true,
         -1234.56,
         {{4, -740.0, -123.33}, {5, -495.31, -45.03}},
         std::nullopt,
         false,
         -1235.31,
         -168.36},
        {"a cash discount of 7.5 % of an invoice of 1,234.56 at 20 %, header 0",
         true,
         0,
         {{4, -92.592, -15.432}},
         std::nullopt,
         false,
         -92.59,
         -15.43},
        {"a header of 0 over the lines of a discount, in fractions of a cent",
         true,
         0,
         {{4, -8.33175, -1.38863}, {4, -66.654, -11.109}},
         std::nullopt,
         false,
         -74.99,
         -12.5},
        {"a line changed and the last one deleted",
         true,
         -100,
         {{4, -100.0, -16.67}, {5, -12.5, -1.14}},
         Linija{4, -333.27, -55.545},
         true,
         -333.27,
         -55.54},
        {"the supplier side",
         false,
         -61.2,
         {{5, -55.555, -5.05}, {4, -6.2, -1.03}},
         std::nullopt,
         false,
         -61.76,
         -6.08},
        {"the supplier side, a line changed",
         false,
         -10,
         {{4, -10.0, -1.67}},
         Linija{4, -12.005, -2.0008},
         false,
         -12.0,
         -2.0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        for (const char* t : {"DELETE FROM Pisma_Ir", "DELETE FROM Pisma_Ur", "DELETE FROM Pisma"})
            Sql::izvrsi(db(), s(t));
        clsPismo k;
        Pismo p = pismo(0, c.kupcu ? 0 : c.zaglavlje);
        p.duguje = c.kupcu ? c.zaglavlje : 0;
        p.id = k.Dodaj(p);
        ASSERT_GT(p.id, 0);
        std::vector<int> ids;
        for (const Linija& l : c.linije)
            ids.push_back(c.kupcu ? k.DodajIr(p.id, 0, 13, l.porId, l.iznos, l.porez, 0)
                                  : k.DodajUr(p.id, 0, 0, 13, l.porId, l.iznos, l.porez));
        for (int i : ids) ASSERT_GT(i, 0);
        if (c.izmena) {
            const Linija& l = *c.izmena;
            EXPECT_TRUE(c.kupcu ? k.IzmeniIr(ids[0], 0, 13, l.porId, l.iznos, l.porez, 0)
                                : k.IzmeniUr(ids[0], 0, 0, 13, l.porId, l.iznos, l.porez));
        }
        if (c.brisiPoslednju) EXPECT_TRUE(c.kupcu ? k.BrisiIr(ids.back()) : k.BrisiUr(ids.back()));
        // The header saved again as the dialog saves it keeps the lines' sum.
        k.Vidi(p.id);
        EXPECT_TRUE(k.Izmeni(k.Zaglavlje()));
        k.Vidi(p.id);
        const Pismo z = k.Zaglavlje();
        EXPECT_NEAR(c.kupcu ? z.duguje : z.potrazuje, c.iznos, 1e-9);
        EXPECT_NEAR(c.kupcu ? z.dugujePorez : z.potrazujePorez, c.porez, 1e-9);
        EXPECT_NEAR(c.kupcu ? z.potrazuje : z.duguje, 0, 1e-9);
        const Citanja r = procitaj(db(), p.id, c.kupcu);
        EXPECT_NEAR(r.knjizenje, c.iznos, 0.001);
        EXPECT_NEAR(r.kartica, c.iznos, 0.001);
        EXPECT_NEAR(r.pdv, c.iznos, 0.001);
        EXPECT_NEAR(r.knjiga, c.iznos, 0.001);
        EXPECT_TRUE(poruke.poruke.empty());
    }
}

namespace {

// The VAT books of letters by rate give what each letter books: two article types at 20 % of
// -1.005 with -0.1675 tax each (booked as -1.00 and -0.17 apiece: -1.66 without tax, -0.34 tax)
// and a line of -3.333 x 99.99 at 10 %; the book of issued invoices in its 20 % and 10 % slots,
// the book of received invoices in its base and deductible tax.
TEST_F(PismoDb, KnjigePdvPoStopamaKaoKnjizenje) {
    const double iznos10 = -3.333 * 99.99, porez10 = iznos10 * 10 / 110;
    clsPismo c;
    Pismo kupcu = pismo(0, 0);
    kupcu.id = c.Dodaj(kupcu);
    Pismo dobavljacu = pismo(0, 0);
    dobavljacu.id = c.Dodaj(dobavljacu);
    for (const int tr : {13, 1}) {
        ASSERT_GT(c.DodajIr(kupcu.id, 0, tr, 4, -1.005, -0.1675, 0), 0);
        ASSERT_GT(c.DodajUr(dobavljacu.id, 0, 0, tr, 4, -1.005, -0.1675), 0);
    }
    ASSERT_GT(c.DodajIr(kupcu.id, 0, 13, 5, iznos10, porez10, 0), 0);
    ASSERT_GT(c.DodajUr(dobavljacu.id, 0, 0, 13, 5, iznos10, porez10), 0);
    // What each letter books per rate: base and tax.
    std::map<std::pair<int, int>, std::pair<double, double>> knjizeno;
    for (const int pisId : {kupcu.id, dobavljacu.id}) {
        clsDokument d;
        ASSERT_TRUE(d.IzlistajVrednostiKnjiznihElemenata(s("PIS"), pisId));
        for (RecordSet r = d.rsLista.Clone(); !r.Eof(); r.MoveNext()) {
            auto& x = knjizeno[{pisId, r.value(s("Por_Id")).toInt()}];
            const QString e = r.value(s("Element")).toString();
            if (e == s("OSNOVICA")) x.first += r.value(s("Vrednost")).toDouble();
            if (e == s("PDV")) x.second += r.value(s("Vrednost")).toDouble();
        }
    }
    EXPECT_NEAR((knjizeno[{kupcu.id, 4}].first), -1.66, 1e-9);
    EXPECT_NEAR((knjizeno[{kupcu.id, 4}].second), -0.34, 1e-9);
    const RecordSet lista = Sql::upit(
        db(), s("SELECT Pis_Id AS Pis_ID, Pis_Red_Br, Pis_Datum, Pis_Datum_Knjizenja, Pis_Br_Dok, "
                "'Partner' AS Naziv, Pis_Duguje, Pis_Duguje_Porez, Pis_Potrazuje FROM Pisma "
                "ORDER BY Pis_Id"));
    c.IzlistajZaKIR(danPisma(6, 1), danPisma(6, 30));
    const knjigaPisama::KIR kir = knjigaPisama::ZaKIR(lista, c.rsIrLista);
    ASSERT_EQ(kir.redovi.RecordCount(), 1);
    EXPECT_NEAR(kir.redovi.value(s("P12")).toDouble(), (knjizeno[{kupcu.id, 4}].first), 1e-9);
    EXPECT_NEAR(kir.redovi.value(s("P13")).toDouble(), (knjizeno[{kupcu.id, 4}].second), 1e-9);
    EXPECT_NEAR(kir.redovi.value(s("P14")).toDouble(), (knjizeno[{kupcu.id, 5}].first), 1e-9);
    EXPECT_NEAR(kir.redovi.value(s("P15")).toDouble(), (knjizeno[{kupcu.id, 5}].second), 1e-9);
    c.IzlistajZaKPR(danPisma(6, 1), danPisma(6, 30));
    const RecordSet kpr = knjigaPisama::ZaKPR(lista, c.rsUrLista);
    ASSERT_EQ(kpr.RecordCount(), 1);
    EXPECT_NEAR(kpr.value(s("P11a")).toDouble(),
                (knjizeno[{dobavljacu.id, 4}].first + knjizeno[{dobavljacu.id, 5}].first), 1e-9);
    EXPECT_NEAR(kpr.value(s("P13")).toDouble(),
                (knjizeno[{dobavljacu.id, 4}].second + knjizeno[{dobavljacu.id, 5}].second), 1e-9);
}

}  // namespace

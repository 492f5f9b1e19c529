// The texts of a book letter's note with the VAT part: the title and notice by the sign, the
// single invoice in the description, the table and the per-rate totals of a side with more
// lines (rates as on the lines, every line in "Sve ukupno"), the letter's own amounts without
// lines; amounts in cents, one line of 3.333 x 99.99 at 10 %.
#include "sales/pisma/KassaPisma.h"

#include "data/Tekst.h"
#include "sales/pisma/rptPIS_Kassa.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>

// Inside the namespace: a unity batch sharing this file sees no using-directive of it.
namespace zorel::kassaPisma {
namespace {

struct SlucajKasse {
    const char* naziv;
    Pismo pismo;
    const char* naslov;
    const char* lblKupac;
    const char* opis;
    const char* ukupno;
    std::vector<Red> redovi;
};

const Racun kR20{s("IR-1"), 1234.56, 205.76, 20};
const Racun kR10{s("IR-2"), 333.27, 30.3, 10};  // 3.333 x 99.99
const Racun kR20b{s("IR-3"), 100.0, 16.67, 20};

Pismo pismo(double duguje, double potrazuje, std::vector<Racun> ir, std::vector<Racun> ur,
            const char* opis = "Popust") {
    Pismo p;
    p.brDok = s("KP-7");
    p.datum = QDate(2026, 6, 3);
    p.opis = s(opis);
    p.duguje = duguje;
    p.potrazuje = potrazuje;
    p.izlazni = std::move(ir);
    p.ulazni = std::move(ur);
    return p;
}

}  // namespace

TEST(KassaPisma, SaPDV) {
    Pismo bezStavki = pismo(0, -333.27, {}, {}, "  ");
    bezStavki.potrazujePorez = -30.3;
    bezStavki.stopa = 10;
    const SlucajKasse slucajevi[] = {
        {"jedan izlazni, odobrenje",
         pismo(-333.27, 0, {kR10}, {}),
         "Knji`no odobrenje br. KP-7",
         "Kupac:",
         "Popust\n\tZa ra~un br. IR-2; Osnovica: 302,97;  Stopa: 10,00%;  Porez: 30,30;  "
         "Ukupno: 333,27",
         "",
         {}},
        {"tri izlazna, zaduzenje",
         pismo(1667.83, 0, {kR20, kR10, kR20b}, {}),
         "Knji`no zadu`enje br. KP-7",
         "Kupac:",
         "Popust",
         "Ukupno: \n\tOsnovica 20%: 1.112,13;  \tPorez 20%: 222,43\n\tOsnovica 10%: "
         "302,97;  \tPorez 10%: 30,30\n\tSve ukupno:   1.667,83",
         {{s("IR-1"), 1028.8, 20, 205.76, 1234.56},
          {s("IR-2"), 302.97, 10, 30.3, 333.27},
          {s("IR-3"), 83.33, 20, 16.67, 100.0}}},
        {"jedan izlazni i jedan ulazni, bez opisa",
         pismo(-1234.56, 0, {kR20}, {{s("UR-9"), -333.27, -30.3, 10}}, ""),
         "Knji`no odobrenje br. KP-7",
         "Kupac:",
         "\tZa ra~un br. IR-1; Osnovica: 1028,80;  Stopa: 20,00%;  Porez: 205,76;  Ukupno: "
         "1234,56\n\tZa ra~un br. UR-9; \tOsnovica: 302,97;  \tStopa: 10,00%;  \tPorez: "
         "30,30;  \tUkupno: 333,27",
         "",
         {}},
        {"bez stavki, iznos pisma",
         bezStavki,
         "Knji`no odobrenje br. KP-7",
         "Dobavlja~:",
         "",
         "Osnovica: 302,97;  Stopa: 10,00%;  Porez: 30,30;  Ukupno: 333,27",
         {}},
        {"treca stopa ulazi u sve ukupno",
         pismo(0, 1384.56, {}, {kR20, {s("UR-0"), 50.0, 0, 0}, kR10, {QString(), 0.01, 0, 0}}),
         "Knji`no zadu`enje br. KP-7",
         "Dobavlja~:",
         "Popust",
         "Ukupno: \n\tOsnovica 20%: 1.028,80;  \tPorez 20%: 205,76\n\tOsnovica 10%: "
         "302,97;  \tPorez 10%: 30,30\n\tSve ukupno:   1.617,84",
         {{s("IR-1"), 1028.8, 20, 205.76, 1234.56},
          {s("UR-0"), 50.0, 0, 0, 50.0},
          {s("IR-2"), 302.97, 10, 30.3, 333.27}}},
    };
    for (const SlucajKasse& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const Kassa k = SaPDV(c.pismo);
        EXPECT_EQ(k.naslov, s(c.naslov));
        EXPECT_EQ(k.lblKupac, s(c.lblKupac));
        EXPECT_EQ(k.datum, s("03.06.2026"));
        EXPECT_EQ(k.opis, s(c.opis));
        EXPECT_EQ(k.ukupno, s(c.ukupno));
        EXPECT_EQ(k.zaglavlje, !c.redovi.empty());
        ASSERT_EQ(k.redovi.size(), c.redovi.size());
        for (std::size_t i = 0; i < c.redovi.size(); ++i) {
            EXPECT_EQ(k.redovi[i].racun, c.redovi[i].racun);
            EXPECT_NEAR(k.redovi[i].osnovica, c.redovi[i].osnovica, 1e-9);
            EXPECT_NEAR(k.redovi[i].stopa, c.redovi[i].stopa, 1e-9);
            EXPECT_NEAR(k.redovi[i].porez, c.redovi[i].porez, 1e-9);
            EXPECT_NEAR(k.redovi[i].ukupno, c.redovi[i].ukupno, 1e-9);
        }
        // The notice speaks of a debit note wherever a credit note says "odobrenje".
        const bool zaduzenje = k.naslov.contains(s("zadu`enje"));
        EXPECT_EQ(k.napomena.contains(s("odobrenje")), !zaduzenje);
        EXPECT_EQ(k.napomena.count(s("zadu`enje")), zaduzenje ? 1 : 0);
    }
}

TEST(KassaPisma, Osnov) {
    Pismo p = pismo(-1, 0, {}, {});
    EXPECT_TRUE(SaPDV(p).osnov.isEmpty());
    p.vrstaOznaka = s("R");
    p.vrstaNaziv = s("Rabat");
    EXPECT_EQ(SaPDV(p).osnov, s("Osnov: Rabat"));
}

// The drawn note: the table's totals in cents equal the letter's, Serbian numbers, no text over
// another; a description, totals text or note under 6 characters leaves its section out, and a
// letter without a table prints no table sections.
TEST(KassaPisma, Stranica) {
    const struct {
        const char* naziv;
        Pismo pismo;
        const char* napomena;
        bool opis, ukupno, napomenaVidljiva, tabela;
        const char* naslov;  // as drawn, in Unicode
    } slucajevi[] = {
        {"tri racuna", pismo(1667.83, 0, {kR20, kR10, kR20b}, {}), "Hvala na saradnji", true, true,
         true, true, "Knji\u017eno zadu\u017eenje br. KP-7"},
        {"jedan racun, kratki tekstovi", pismo(-333.27, 0, {}, {}, "Kupon"), "Hvala", false, true,
         false, false, "Knji\u017eno odobrenje br. KP-7"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        report::Izvestaj r = rptPIS_Kassa::napravi();
        const RecordSet rs = rptPIS_Kassa::Popuni(r, SaPDV(c.pismo), s(c.napomena));
        auto m = r.slozi(rs);
        test::StraneIzgleda strane(*m);
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
        const auto st = m->stranica(0);
        ASSERT_TRUE(st);
        EXPECT_EQ(!st->objekta(s("txtOpis")).empty(), c.opis);
        EXPECT_EQ(!st->objekta(s("txtUkupno")).empty(), c.ukupno);
        EXPECT_EQ(!st->objekta(s("txtNapomena")).empty(), c.napomenaVidljiva);
        EXPECT_EQ(!st->objekta(s("lblNapomena")).empty(), c.napomenaVidljiva);
        EXPECT_EQ(!st->objekta(s("Racun")).empty(), c.tabela);
        EXPECT_EQ(!st->objekta(s("lblOsnovica")).empty(), c.tabela);
        if (c.tabela) {
            EXPECT_NEAR(strane.Broj("fldZbirOsnovica"), 1415.10, 1e-9);
            EXPECT_NEAR(strane.Broj("fldZbirPorez"), 252.73, 1e-9);
            EXPECT_NEAR(strane.Broj("fldZbirUkupno"), c.pismo.duguje, 1e-9);
            EXPECT_NEAR(strane.Zbir({"Ukupno"}), c.pismo.duguje, 1e-9);
        } else {
            EXPECT_TRUE(st->objekta(s("fldZbirUkupno")).empty());
        }
        EXPECT_EQ(m->tekst(*st->prva(s("lblRacun"))), s(c.naslov));
    }
}

// The short note: a credit note's title whatever the sign, the outgoing invoices in dinars in
// the description, no notice, table or totals.
TEST(KassaPisma, BezPDV) {
    const struct {
        Pismo pismo;
        const char* opis;
    } slucajevi[] = {
        {pismo(1567.83, 0, {kR20, kR10}, {}),
         "Popust\n\n\tZa ra~un br. IR-1; 1234,56 dinara\n\tZa ra~un br. IR-2; 333,27 dinara"},
        {pismo(0, -333.27, {}, {kR10}, " "), "\n"},
    };
    for (const auto& c : slucajevi) {
        const Kassa k = BezPDV(c.pismo);
        EXPECT_EQ(k.naslov, s("Knji`no odobrenje br. KP-7"));
        EXPECT_EQ(k.opis, s(c.opis));
        EXPECT_TRUE(k.napomena.isEmpty());
        EXPECT_TRUE(k.ukupno.isEmpty());
        EXPECT_TRUE(k.redovi.empty());
        EXPECT_EQ(k.datum, s("03.06.2026"));
    }
}

}  // namespace zorel::kassaPisma

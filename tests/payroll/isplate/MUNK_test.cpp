// The MUN-K lists and the tax and contribution orders worked out from them: the computed lists by
// period (whole units) and by batch (cents, halves to even on the decimal value), the plain lists
// by municipality, employment and payment date, the recipients' municipalities, an empty amount
// ending a list with one report, and the five kinds of order (the two pension roundings, health
// per municipality and none at a rate rounding to 0, the taxes), the value date and the file name.
#include "tests/payroll/isplate/MUNK.h"
#include "masterdata/mesta/clsOpstine.h"
#include "payroll/isplate/NaloziIsplataFL.h"

using namespace zorel;

namespace {

using test::danIsplate;
using namespace NaloziIsplataFL;

// Three payments whose contribution is 10.4 each: 30 when each is rounded, 31 when the sum is.
TEST(NaloziIsplataFL, ZaokruzivanjaPenzijskog) {
    const Stope st{.doprinos = 10, .koeficijent = 1};
    const struct {
        std::vector<double> iznosi;
        double zaposleni, nezaposleni;
    } slucajevi[] = {
        {{104, 104, 104}, 31, 30},
        {{333.27}, 33, 33},    // 3.333 x 99.99: taxable 333, contribution 33.3
        {{105, 105}, 21, 20},  // 10.5 twice: 21 once rounded, 10 + 10 each to even
        {{}, 0, 0},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.iznosi.size());
        EXPECT_EQ(PioZaposlenih(c.iznosi, st), c.zaposleni);
        EXPECT_EQ(PioNezaposlenih(c.iznosi, st), c.nezaposleni);
    }
    // Health to the cent then whole: 12,345.67 x 1.5 less 20 % is 14,815; at 10.3 % 1,525.945.
    EXPECT_EQ(Zdravstvo({12345.67}, {.zdravstvo = 10.3, .normiranje = 20, .koeficijent = 1.5}),
              1526);
    EXPECT_EQ(Porez(14815, {.porez = 20}), 2963);
}

struct Lazni {
    std::map<std::pair<int, int>, std::vector<double>> iznosi;
    std::map<int, double> oporezivo;
    std::vector<int> opstine;
    Izvori izvori() const {
        return {[this](int ops, int zap) {
                    const auto i = iznosi.find({ops, zap});
                    return i == iznosi.end() ? std::vector<double>{} : i->second;
                },
                [this](int zap) { return oporezivo.count(zap) ? oporezivo.at(zap) : 0.0; },
                [this](int) { return opstine; }};
    }
};

// The kinds in order, the employed pension for the payer's municipality, health per
// municipality of the others, the taxes on the batch's taxable amounts.
TEST(NaloziIsplataFL, PetVrstaNaloga) {
    const Stope st{.doprinos = 10, .zdravstvo = 5, .porez = 20, .koeficijent = 1};
    Lazni l;
    l.iznosi[{1, 1}] = {104, 104, 104};
    l.iznosi[{0, 0}] = {200, 300.5, 1000};
    l.iznosi[{1, 0}] = {200};
    l.iznosi[{2, 0}] = {300.5};
    l.iznosi[{3, 0}] = {1000};
    l.opstine = {1, 2, 3};
    l.oporezivo = {{0, 1500}, {1, 312}};
    const std::vector<NalogPoreza> n = NaloziPoreza(st, 1, l.izvori());
    ASSERT_EQ(n.size(), 7u);
    const struct {
        const char* sablon;
        double iznos;
        int ops;
        bool porez;
    } ocekivano[] = {
        {"Doprinos za PIO (VOI) - Zaposleni", 31, 1, false},
        {"Doprinos za PIO (VOI) - Nezaposleni", 150, 1, false},  // 20 + 30 (300) + 100
        {"Doprinos za zdravstvo (VOI) - Nezaposleni", 10, 1, false},
        {"Doprinos za zdravstvo (VOI) - Nezaposleni", 15, 2, false},  // 300 x 5 % (G to whole)
        {"Doprinos za zdravstvo (VOI) - Nezaposleni", 50, 3, false},
        {"Porez (VOI) - Nezaposleni", 300, 1, true},
        {"Porez (VOI) - Zaposleni", 62, 1, true},  // 62.4
    };
    for (size_t i = 0; i < n.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n[i].sablon, s(ocekivano[i].sablon));
        EXPECT_EQ(n[i].iznos, ocekivano[i].iznos);
        EXPECT_EQ(n[i].opsId, ocekivano[i].ops);
        EXPECT_EQ(n[i].porez, ocekivano[i].porez);
    }
    EXPECT_EQ(n[0].opis, s("Doprinos za PIO na teret primljenih prihoda"));
    EXPECT_EQ(n[2].opis, s("Doprinos za zdravstveno osiguranje na teret primaoca prihoda"));
    EXPECT_EQ(n[5].opis, s("Porez na dohodak gra|ana - nezaposleni"));
    EXPECT_EQ(n[6].opis, s("Porez na dohodak gra|ana - zaposleni "));

    // A health rate of 0.4 % rounds to 0: no health order; only employed: no other orders.
    Stope niska = st;
    niska.zdravstvo = 0.4;
    int zdravstvo = 0;
    for (const NalogPoreza& x : NaloziPoreza(niska, 1, l.izvori()))
        zdravstvo += x.sablon.contains(s("zdravstvo"));
    EXPECT_EQ(zdravstvo, 0);
    Lazni zaposleni;
    zaposleni.iznosi[{1, 1}] = {104};
    zaposleni.oporezivo = {{1, 104}};
    const std::vector<NalogPoreza> z = NaloziPoreza(st, 1, zaposleni.izvori());
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].sablon, s("Doprinos za PIO (VOI) - Zaposleni"));
    EXPECT_EQ(z[1].sablon, s("Porez (VOI) - Zaposleni"));
    EXPECT_TRUE(NaloziPoreza(st, 1, Lazni{}.izvori()).empty());
}

TEST(NaloziIsplataFL, DatumIIme) {
    EXPECT_EQ(DatumValute(QDate(2011, 3, 5)), s("2011-3-5"));
    EXPECT_EQ(DatumValute(QDate(2026, 12, 30)), s("2026-12-30"));
    const struct {
        const char* firma;
        const char* sredina;
        int broj;
        const char* ime;
    } imena[] = {
        {"Alfa d.o.o.", "_VOI_Neto_", 12, "Alfa_VOI_Neto_12.txt"},
        {"A/B:C d.o.o.", "_VOI_Doprinosi_", 3, "ABC_VOI_Doprinosi_3.txt"},
        {"../x", "_VOI_Neto_", 1, "x_VOI_Neto_1.txt"},
        {"  Beta", "_VOI_Neto_", 7, "Bet_VOI_Neto_7.txt"},
    };
    for (const auto& i : imena)
        EXPECT_EQ(PredlozenoIme(s(i.firma), s(i.sredina), i.broj), s(i.ime)) << i.firma;
}

class MUNKListeDb : public test::MUNKDb {};

// 10,000 x 1.25 at 20 % and 22 % and the roundings of both lists: by period the gross unrounded,
// the taxable amount and the contribution whole; by batch each to the cent.
TEST_F(MUNKListeDb, ZaokruzivanjaListi) {
    const struct {
        double koef, norm, dopr, iznos;
        double tPeriod, dPeriod, tObracun, dObracun;
    } slucajevi[] = {
        {1.25, 20, 22, 10000, 10000, 2200, 10000, 2200},
        {1.5, 20, 22, 12345.67, 14815, 3259, 14814.80, 3259.26},
        {1, 0, 10, 1234.5, 1234, 123, 1234.5, 123.45},
        {1, 0, 10, 1235.5, 1236, 124, 1235.5, 123.55},
        {1.2, 100, 22, 999.99, 0, 0, 0, 0},
        {1, 10, 0, 333.27, 300, 0, 299.94, 0},  // 3.333 x 99.99
    };
    int dan = 1;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.iznos);
        const QDateTime d = danIsplate(2026, 3, dan++);
        const int tip = vrsta(c.koef, c.norm, c.dopr);
        const int z = obracun(tip, d, d);
        isplata(z, tip, osoba("Peri}", "Ana", bg, "0101990710011"), c.iznos);
        clsIsplateFizickimLicima p;
        ASSERT_TRUE(p.IzlistajMUN_K(d, d, 0, 0));
        ASSERT_EQ(p.rsLista.RecordCount(), 1);
        p.rsLista.MoveFirst();
        EXPECT_EQ(p.rsLista.FieldCount(), 7);
        EXPECT_DOUBLE_EQ(p.rsLista.value(s("Oporezivi_Iznos")).toDouble(), c.tPeriod);
        EXPECT_DOUBLE_EQ(p.rsLista.value(s("Doprinos")).toDouble(), c.dPeriod);
        clsIsplateFizickimLicima o;
        ASSERT_TRUE(o.IzlistajMUN_K_Opsti(z, 0, 0));
        ASSERT_EQ(o.rsLista.RecordCount(), 1);
        o.rsLista.MoveFirst();
        EXPECT_EQ(o.rsLista.FieldCount(), 8);
        EXPECT_DOUBLE_EQ(o.rsLista.value(s("Oporezivi_Iznos")).toDouble(), c.tObracun);
        EXPECT_DOUBLE_EQ(o.rsLista.value(s("Doprinos")).toDouble(), c.dObracun);
        EXPECT_EQ(o.rsLista.value(s("Red_Br")).toInt(), 1);
        EXPECT_EQ(o.rsLista.value(s("Datum")).toDateTime(), d);
    }
    EXPECT_EQ(brojGresaka(), 0);
}

// Names converted for the forms' fonts, rows numbered in the list's order, the municipality
// ignored by batch, the plain lists by municipality and employment, the old name alike.
TEST_F(MUNKListeDb, RedoviIUslovi) {
    const int tip = vrsta(1.25, 20, 22);
    const int z = obracun(tip, danIsplate(2026, 5, 10), danIsplate(2026, 5, 12));
    isplata(z, tip, osoba("Đorđević", "Žika", bg, "0101990710011"), 1000);
    isplata(z, tip, osoba("Babić", "Ćira", ns, "020298571002"), 2000.01);
    isplata(z, tip, osoba("Zaposlen", "Ivo", bg, "0303980710033"), 3000, true);
    clsIsplateFizickimLicima o;
    ASSERT_TRUE(o.IzlistajMUN_K_Opsti(z, ns, 0));
    ASSERT_EQ(o.rsLista.RecordCount(), 2);  // every municipality, whatever was asked
    o.rsLista.MoveFirst();
    EXPECT_EQ(o.rsLista.value(s("Naziv")).toString(), s("\\or|evi} @ika"));
    EXPECT_EQ(o.rsLista.value(s("Prezime")).toString(), s("\\or|evi}"));
    EXPECT_EQ(o.rsLista.value(s("Ime")).toString(), s("@ika"));
    EXPECT_EQ(o.rsLista.value(s("Datum")).toDateTime(), danIsplate(2026, 5, 12));
    o.rsLista.MoveNext();
    EXPECT_EQ(o.rsLista.value(s("Red_Br")).toInt(), 2);
    EXPECT_EQ(o.rsLista.value(s("JMBG")).toString(), s("020298571002"));
    EXPECT_DOUBLE_EQ(o.rsLista.value(s("Doprinos")).toDouble(), 440);  // 2,000.01 x 1.25 x 0.8

    const struct {
        int ops, zap, redova;
    } plain[] = {{0, 0, 2}, {bg, 0, 1}, {ns, 0, 1}, {ni, 0, 0}, {0, 1, 1}, {bg, 1, 1}, {0, 2, 3}};
    for (const auto& c : plain) {
        SCOPED_TRACE(c.ops * 10 + c.zap);
        clsIsplateFizickimLicima a, b;
        a.Izlistaj_MUN_K_Po_Obracunu(z, c.ops, c.zap);
        b.Izlistaj_MUN_K_Po_Obracunu_Stari(z, c.ops, c.zap);
        ASSERT_TRUE(a.rsLista.IsOpen());
        EXPECT_EQ(a.rsLista.RecordCount(), c.redova);
        EXPECT_EQ(b.rsLista.RecordCount(), c.redova);
    }
    clsOpstine op;
    op.IzlistajZaMUNKPoObracunu(z, 0);
    ASSERT_EQ(op.rsLista.RecordCount(), 2);
    op.rsLista.MoveFirst();
    EXPECT_EQ(op.rsLista.value(s("Ops_NAZIV")).toString(), s("Beograd"));
    op.IzlistajZaMUNK(danIsplate(2026, 5, 12), danIsplate(2026, 5, 12), 1);
    EXPECT_EQ(op.rsLista.RecordCount(), 1);
    op.IzlistajZaOPJ(danIsplate(2026, 5, 1), danIsplate(2026, 5, 31), 2, 2);
    EXPECT_EQ(op.rsLista.RecordCount(), 2);
    op.IzlistajZaOPJ(danIsplate(2026, 5, 1), danIsplate(2026, 5, 31), 3, 2);
    EXPECT_EQ(op.rsLista.RecordCount(), 0);
    EXPECT_EQ(brojGresaka(), 0);
}

// The period by the payment date, the batch's date without one; a municipality of 0 for all.
TEST_F(MUNKListeDb, RazdobljePoDatumuIsplate) {
    const int tip = vrsta(1, 0, 10);
    const int a = obracun(tip, danIsplate(2026, 4, 30), danIsplate(2026, 5, 2));
    const int b = obracun(tip, danIsplate(2026, 5, 20));
    const int c = obracun(tip, danIsplate(2026, 5, 31), danIsplate(2026, 6, 1));
    for (int z : {a, b, c}) isplata(z, tip, osoba("Osoba", "X", ns, "1"), 100);
    clsIsplateFizickimLicima l;
    l.Izlistaj_MUN_K(danIsplate(2026, 5, 1), danIsplate(2026, 5, 31), 0, 0);
    EXPECT_EQ(l.rsLista.RecordCount(), 2);
    l.Izlistaj_MUN_K(danIsplate(2026, 5, 1), danIsplate(2026, 5, 31), bg, 0);
    EXPECT_EQ(l.rsLista.RecordCount(), 0);
    clsIsplateFizickimLicima prazna;
    ASSERT_TRUE(prazna.IzlistajMUN_K(danIsplate(2020, 1, 1), danIsplate(2020, 1, 2), 0, 0));
    EXPECT_TRUE(prazna.rsLista.IsOpen());
    EXPECT_EQ(prazna.rsLista.RecordCount(), 0);
}

// An empty amount ends a computed list with one report naming the person; the rows before it
// stay. By period an empty coefficient does the same; by batch it counts as 0.
TEST_F(MUNKListeDb, PrazanIznosZavrsavaListu) {
    const int tip = vrsta(1.25, 20, 22);
    const QDateTime d = danIsplate(2026, 7, 1);
    const int z = obracun(tip, d, d);
    isplata(z, tip, osoba("Prvi", "A", bg, "1"), 100);
    const int druga = isplata(z, tip, osoba("Drugi", "B", bg, "2"), 200);
    isplata(z, tip, osoba("Treci", "C", bg, "3"), 300);
    Sql::izvrsi(db(), s("UPDATE Isplate_Fizickim_Licima SET Ifl_Iznos = NULL WHERE Ifl_Id = :i"),
                {{s("i"), druga}});
    for (const bool poObracunu : {true, false}) {
        SCOPED_TRACE(poObracunu);
        poruke.poruke.clear();
        clsIsplateFizickimLicima l;
        EXPECT_FALSE(poObracunu ? l.IzlistajMUN_K_Opsti(z, 0, 0) : l.IzlistajMUN_K(d, d, 0, 0));
        EXPECT_EQ(l.rsLista.RecordCount(), 1);
        ASSERT_EQ(brojGresaka(), 1);
        EXPECT_TRUE(poruke.poruke[0].prikaz.contains(s("Drugi B")))
            << poruke.poruke[0].prikaz.toStdString();
        EXPECT_TRUE(poruke.poruke[0].prikaz.contains(poObracunu ? s("IzlistajMUN-K opsti")
                                                                : s("IzlistajMUN_K")));
    }
    Sql::izvrsi(db(), s("UPDATE Isplate_Fizickim_Licima SET Ifl_Iznos = 200 WHERE Ifl_Id = :i"),
                {{s("i"), druga}});
    Sql::izvrsi(db(),
                s("UPDATE Vrste_Isplata_Fizickim_Licima SET Vifl_Bruto_Koeficijent = NULL "
                  "WHERE Vifl_Id = :v"),
                {{s("v"), tip}});
    poruke.poruke.clear();
    clsIsplateFizickimLicima o;
    EXPECT_TRUE(o.IzlistajMUN_K_Opsti(z, 0, 0));
    EXPECT_EQ(o.rsLista.RecordCount(), 3);
    clsIsplateFizickimLicima p;
    EXPECT_FALSE(p.IzlistajMUN_K(d, d, 0, 0));
    EXPECT_EQ(brojGresaka(), 1);
}

}  // namespace

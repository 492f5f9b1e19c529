// The prints of the incoming invoice book without the window: the statutory book's columns of
// each kind of invoice (the share not covered by advances, cost rows with and without import
// VAT, the flat compensation at 5 %, the foreign series with its unpaid invoices left out), the
// verification list in the invoice's currency, the tax-calculation book's footer lines, the
// header texts, and the cost rows of a selection read at once.
#include "purchasing/knjiga/StampaKnjigeUR.h"
#include "purchasing/knjiga/rptKPR_Likvi.h"
#include "purchasing/knjiga/rptKnjigaUR.h"
#include "sales/pisma/rptKPR.h"

#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

using namespace zorel;

namespace {

// One row of the register's list as the prints read it.
struct RacunStampeUR {
    int id = 1;
    double vrednost = 0, porez = 0, avans = 0;
    const char* stopa = "20";
    const char* odbija = "*";
    bool pdv = true, ino = false;
    int troskova = 0;
    double inoOsnovica = 0, razlikaDev = 0;
};

RecordSet listaStampeUR(const std::vector<RacunStampeUR>& racuni) {
    RecordSet rs = knjigaUlaznih::PraznaKnjiga();
    for (const RacunStampeUR& r : racuni) {
        rs.AddNew();
        rs.setValue(s("Zur_ID"), r.id);
        rs.setValue(s("Zur_Red_Br"), r.id);
        rs.setValue(s("Zur_Br_Dok"), QString(s("UR-") + QString::number(r.id)));
        rs.setValue(s("Pl_Naziv"), s("Dobavljač d.o.o.\nPIB:100200300\nBeograd"));
        rs.setValue(s("Zur_Datum"), QDate(2026, 6, 3).startOfDay());
        rs.setValue(s("Zur_Datum_Knjizenja"), QDate(2026, 6, 5).startOfDay());
        rs.setValue(s("Zur_Vrednost"), r.vrednost);
        rs.setValue(s("Zur_Porez"), r.porez);
        rs.setValue(s("Iznos_Avansa"), r.avans);
        rs.setValue(s("Por_Stopa"), s(r.stopa));
        rs.setValue(s("Tur_Odbija_PDV"), s(r.odbija));
        rs.setValue(s("Zur_PDV"), r.pdv);
        rs.setValue(s("Inostrani"), r.ino);
        rs.setValue(s("Broj_Troskova"), r.troskova);
        rs.setValue(s("Zur_Ino_Osnovica"), r.inoOsnovica);
        rs.setValue(s("Razlika_Dev"), r.razlikaDev);
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// The list's further columns, row by row.
void dopuniStampeUR(RecordSet& lista, const std::vector<const char*>& polja,
                    const std::vector<std::vector<double>>& redovi) {
    std::size_t i = 0;
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext(), ++i) {
        for (std::size_t j = 0; j < polja.size(); ++j)
            lista.setValue(QLatin1String(polja[j]), redovi[i][j]);
        lista.Update();
    }
    lista.MoveFirst();
}

// The amounts the drawn pages print in the named objects.
void proveriIzneseStampeUR(const test::StraneIzgleda& strane,
                           const std::vector<std::pair<const char*, double>>& iznosi) {
    for (const auto& [ime, iznos] : iznosi) EXPECT_NEAR(strane.Broj(ime), iznos, 0.005) << ime;
}

using KoloneStampeUR = std::map<std::string, double>;  // the columns that are not Null

void proveriKoloneStampeUR(const RecordSet& kpr, const KoloneStampeUR& ocekivano) {
    for (const char* p : rptKPR::kIznosi) {
        SCOPED_TRACE(p);
        const QVariant v = kpr.value(QLatin1String(p));
        const auto it = ocekivano.find(p);
        if (it == ocekivano.end()) {
            EXPECT_TRUE(v.isNull()) << v.toDouble();
        } else {
            ASSERT_FALSE(v.isNull());
            EXPECT_NEAR(v.toDouble(), it->second, 0.005);
        }
    }
}

knjigaUlaznih::TrosakKPR trosakStampeUR(double iznos, double porez, double stopa, bool odbija,
                                        bool robni, int trId = 0, int zurIdIno = 0,
                                        bool inoPorez = false) {
    return {iznos, porez, stopa, odbija, robni, trId, zurIdIno, inoPorez};
}

// Each kind of invoice against the statutory columns; P8 is always the value.
TEST(StampaKnjigeUR, KoloneKnjigePrimljenihRacuna) {
    struct Slucaj {
        const char* ime;
        RacunStampeUR r;
        std::vector<knjigaUlaznih::TrosakKPR> troskovi;
        bool inostranaKnjiga;
        KoloneStampeUR kolone;
    };
    // A goods row of 3.333 @ 99.99 with 20 % VAT, a non-deductible cost type's row and a row
    // without VAT.
    const std::vector<knjigaUlaznih::TrosakKPR> podeljen{
        trosakStampeUR(399.92, 66.65, 20, false, true, 13),
        trosakStampeUR(120, 20, 20, false, false), trosakStampeUR(50, 0, 0, true, false)};
    const Slucaj slucajevi[] = {
        {"advance covers half",
         {.vrednost = 1200, .porez = 200, .avans = 600},
         {},
         false,
         {{"P8", 1200}, {"P11a", 1000}, {"P12", 100}, {"P13", 100}, {"P14", 0}}},
        {"nothing deductible",
         {.vrednost = 1200, .porez = 200, .avans = 600, .odbija = "-"},
         {},
         false,
         {{"P8", 1200}, {"P12", 100}, {"P13", 0}, {"P14", 100}}},
        {"with cents",
         {.vrednost = 1234.56, .porez = 205.76, .avans = 617.28},
         {},
         false,
         {{"P8", 1234.56}, {"P11a", 1028.80}, {"P12", 102.88}, {"P13", 102.88}, {"P14", 0}}},
        {"supplier outside VAT",
         {.vrednost = 333.27, .stopa = "-", .pdv = false},
         {},
         false,
         {{"P8", 333.27}, {"P10", 333.27}, {"P11a", 0}, {"P12", 0}, {"P13", 0}, {"P14", 0}}},
        {"flat compensation at 5 %",
         {.vrednost = 105, .porez = 5, .avans = 52.5, .stopa = "5"},
         {},
         false,
         {{"P8", 105}, {"P14", 0}, {"P17", 50}, {"P18", 2.5}}},
        {"foreign customs base",
         {.vrednost = 600, .stopa = "-", .ino = true, .inoOsnovica = 500},
         {},
         true,
         {{"P8", 600},
          {"P11", 600},
          {"P11a", 500},
          {"P15", 500},
          {"P12", 0},
          {"P13", 0},
          {"P14", 0}}},
        {"foreign, tied import VAT",
         {.vrednost = 600, .stopa = "-", .ino = true, .troskova = 1, .inoOsnovica = 500},
         {trosakStampeUR(600, 0, 0, true, false),
          trosakStampeUR(100, 100, 20, true, false, 0, 1, true)},
         true,
         {{"P8", 600}, {"P11", 600}, {"P11a", 500}, {"P13", 0}, {"P15", 500}, {"P16", 100}}},
        {"import VAT with and without a rate",
         {.vrednost = 250, .porez = 250, .troskova = 2},
         {trosakStampeUR(200, 200, 20, true, false, 0, 0, true),
          trosakStampeUR(50, 50, 0, true, false, 0, 0, true)},
         false,
         {{"P8", 250}, {"P15", 1000}, {"P16", 250}}},
        {"split with a goods row",
         {.vrednost = 569.92, .porez = 86.65, .stopa = "20,0", .odbija = "x", .troskova = 3},
         podeljen,
         false,
         {{"P8", 569.92},
          {"P9", 50},
          {"P11a", 333.27},
          {"P12", 86.65},
          {"P13", 66.65},
          {"P14", 20}}},
        {"split at 5 % and half covered",
         {.vrednost = 210, .porez = 10, .avans = 105, .stopa = "5", .troskova = 1},
         {trosakStampeUR(210, 10, 5, true, false)},
         false,
         {{"P8", 210}, {"P17", 100}, {"P18", 5}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        knjigaUlaznih::TroskoviKPR troskovi;
        if (!c.troskovi.empty()) troskovi[c.r.id] = c.troskovi;
        const RecordSet kpr =
            knjigaUlaznih::ZaKPR(listaStampeUR({c.r}), c.inostranaKnjiga, false, troskovi);
        ASSERT_EQ(kpr.RecordCount(), 1);
        EXPECT_EQ(kpr.value(s("P1")).toInt(), c.r.id);
        EXPECT_EQ(kpr.value(s("P4")).toString(), s("UR-1"));
        EXPECT_EQ(kpr.value(s("P2")).toDateTime().date(), QDate(2026, 6, 5));
        EXPECT_TRUE(kpr.value(s("P3")).isNull());
        proveriKoloneStampeUR(kpr, c.kolone);
    }
}

// The foreign series answered "Ne": a rest above 0 (rounded to cents) leaves the invoice out;
// none left prints "Nema dokumenata", as an empty list does.
TEST(StampaKnjigeUR, NeplaceniINemaDokumenata) {
    const RecordSet lista =
        listaStampeUR({{.id = 1, .vrednost = 99.99, .ino = true, .razlikaDev = 0.004},
                       {.id = 2, .vrednost = 333.27, .ino = true, .razlikaDev = 10.5}});
    RecordSet kpr = knjigaUlaznih::ZaKPR(lista, true, true, {});
    ASSERT_EQ(kpr.RecordCount(), 1);
    EXPECT_EQ(kpr.value(s("P1")).toInt(), 1);
    EXPECT_EQ(knjigaUlaznih::ZaKPR(lista, true, false, {}).RecordCount(), 2);
    for (const RecordSet& l :
         {listaStampeUR({{.id = 2, .vrednost = 1, .ino = true, .razlikaDev = 0.01}}),
          listaStampeUR({})}) {
        kpr = knjigaUlaznih::ZaKPR(l, true, true, {});
        ASSERT_EQ(kpr.RecordCount(), 1);
        EXPECT_EQ(kpr.value(s("P1")).toInt(), 0);
        EXPECT_EQ(kpr.value(s("P6")).toString(), s("Nema dokumenata"));
        EXPECT_TRUE(kpr.value(s("P8")).isNull());
    }
}

// Section4_Format: the base with the right to deduct is the deductible value less its tax;
// the lines without the right are what is left of each total.
TEST(StampaKnjigeUR, PodnozjeKnjigeZaPoreskiObracun) {
    struct Slucaj {
        rptKnjigaUR::Zbirovi z;
        rptKnjigaUR::Podnozje p;
    };
    const Slucaj slucajevi[] = {
        {{1567.83, 1361.85, 205.98, 1234.56, 205.76, 99.99}, {1028.80, 233.28, 333.05, 0.22}},
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        // The printed deductible base (rounded) is what the base line subtracts.
        {{100.005, 83.338, 16.667, 100.005, 16.667, 0}, {83.338, 0, -0.002, 0}},
    };
    for (const Slucaj& c : slucajevi) {
        const rptKnjigaUR::Podnozje p = rptKnjigaUR::IzracunajPodnozje(c.z);
        EXPECT_NEAR(p.odbitnaOsnovica, c.p.odbitnaOsnovica, 1e-9);
        EXPECT_NEAR(p.vrednost, c.p.vrednost, 1e-9);
        EXPECT_NEAR(p.osnovica, c.p.osnovica, 1e-9);
        EXPECT_NEAR(p.porez, c.p.porez, 1e-9);
    }
}

// The header texts: each date line only when a bound is set, the VAT dates on the posting
// dates' second line, the selection's lines without an empty one.
TEST(StampaKnjigeUR, TekstoviZaglavlja) {
    SelekcijaKnjigeUR sel;
    EXPECT_TRUE(knjigaUlaznih::RazdobljeDokumenta(sel).isEmpty());
    EXPECT_TRUE(knjigaUlaznih::RazdobljeKnjizenja(sel, s("Datum PDV-a - ")).isEmpty());
    EXPECT_TRUE(knjigaUlaznih::SelekcijaLikvidature(sel).isEmpty());
    sel.dtOd = QDate(2026, 1, 1).startOfDay();
    sel.dtDoKnj = QDate(2026, 6, 30).startOfDay();
    sel.dtOdPDV = QDate(2026, 6, 1).startOfDay();
    sel.dtDoPDV = QDate(2026, 6, 30).startOfDay();
    sel.lngOjId = 2;
    sel.strOjNaziv = s("Magacin");
    sel.lngNplId = 1;
    sel.strNpl = s("Virmanski");
    EXPECT_EQ(knjigaUlaznih::RazdobljeDokumenta(sel), s("Datum dokumenta -  od: 01.01.2026  "));
    EXPECT_EQ(knjigaUlaznih::RazdobljeKnjizenja(sel, s("Datum PDV-a - ")),
              s("Datum knji`enja -  do: 30.06.2026\nDatum PDV-a -  od: 01.06.2026   do: "
                "30.06.2026"));
    EXPECT_EQ(knjigaUlaznih::SelekcijaKnjige(sel), s("OJ: Magacin\nNa~in pla}anja: Virmanski"));
    EXPECT_EQ(knjigaUlaznih::SelekcijaLikvidature(sel),
              s("Datum ra~una:  Od: 01.01.2026  \nDatum knji`enja:  do: 30.06.2026\n"
                "Datum PDV-a:  Od: 01.06.2026   do: 30.06.2026\nOJ: Magacin\n"
                "Na~in pla}anja: Virmanski"));
    sel.dtOdPDV = sel.dtDoPDV = QDateTime();
    sel.dtDoKnj = QDateTime();
    EXPECT_TRUE(knjigaUlaznih::RazdobljeKnjizenja(sel, s("Datum PDV-A - ")).isEmpty());
}

class StampaKnjigeURDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    int racun(bool ino, const char* datum) {
        return Sql::skalar(db(),
                           s("INSERT INTO Zu_Rac (Kom_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Ino, "
                             "Zur_Datum_Knjizenja) VALUES (1, 1, 'T', :i, :d) RETURNING Zur_Id"),
                           {{s("i"), ino ? -1 : 0},
                            {s("d"), QDate::fromString(s(datum), Qt::ISODate).startOfDay()}})
            .toInt();
    }
    void red(int zurId, double iznos, double porez, QVariant ino = {}, bool inoPorez = false) {
        Sql::izvrsi(db(),
                    s("INSERT INTO UR_Troskovi (Zur_Id, Por_Id, Ut_Iznos, Ut_Porez, Zur_Id_Ino, "
                      "Ut_Ino_Porez) VALUES (:z, 4, :i, :p, :n, :ip)"),
                    {{s("z"), zurId},
                     {s("i"), iznos},
                     {s("p"), porez},
                     {s("n"), ino},
                     {s("ip"), inoPorez ? -1 : 0}});
    }
};

// One read for the selection: the series and the posting dates bound it; in the foreign
// series a foreign invoice takes the import VAT rows tied to it from a domestic invoice.
TEST_F(StampaKnjigeURDb, TroskoviSelekcije) {
    const int domaci = racun(false, "2026-06-05");
    const int kasni = racun(false, "2026-08-01");
    const int strani = racun(true, "2026-06-10");
    red(domaci, 399.92, 66.65);
    red(domaci, 120.01, 20);
    red(kasni, 10, 0);
    red(strani, 600, 0);
    red(domaci, 205.76, 205.76, strani, true);
    SelekcijaKnjigeUR sel;
    sel.dtOdKnj = QDate(2026, 6, 1).startOfDay();
    sel.dtDoKnj = QDate(2026, 6, 30).startOfDay();
    knjigaUlaznih::TroskoviKPR t = knjigaUlaznih::TroskoviZaKPR(sel);
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(t[domaci].size(), 3u);
    EXPECT_NEAR(t[domaci][0].iznos, 399.92, 1e-9);
    EXPECT_NEAR(t[domaci][0].stopa, 20, 1e-9);
    EXPECT_TRUE(t[domaci][0].robni);
    EXPECT_EQ(t[domaci][2].zurIdIno, strani);
    EXPECT_TRUE(t[domaci][2].inoPorez);

    sel.blnInostrani = true;
    t = knjigaUlaznih::TroskoviZaKPR(sel);
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(t[strani].size(), 2u);
    EXPECT_NEAR(t[strani][0].iznos, 600, 1e-9);
    EXPECT_NEAR(t[strani][1].porez, 205.76, 1e-9);
    EXPECT_EQ(t[strani][1].zurIdIno, strani);

    sel = SelekcijaKnjigeUR{};  // no bound: every invoice of the series
    t = knjigaUlaznih::TroskoviZaKPR(sel);
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(t[kasni].size(), 1u);
}

// The verification list of the foreign series in currency, Saldo its value less approvals and
// payments; drawn with its totals in the Serbian form and no text over another.
TEST_F(StampaKnjigeURDb, ListaZaLikvidaturuUValuti) {
    RecordSet lista =
        listaStampeUR({{.id = 1, .vrednost = 117500}, {.id = 2, .vrednost = 39159.75}});
    dopuniStampeUR(lista, {"Zur_Vrednost_Dev", "Odobreno_Dev", "Zur_Placeno_Dev", "Odobreno"},
                   {{1234.56, 100.01, 1000, 5}, {333.27, 0, 33.33, 5}});
    RecordSet rs = knjigaUlaznih::ZaLikvidaturu(lista, true);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_NEAR(rs.value(s("Vrednost")).toDouble(), 1234.56, 1e-9);
    EXPECT_NEAR(rs.value(s("Saldo")).toDouble(), 134.55, 1e-9);
    EXPECT_NEAR(knjigaUlaznih::ZaLikvidaturu(lista, false).value(s("Saldo")).toDouble(), 117495,
                1e-9);

    report::Izvestaj r = rptKPR_Likvi::napravi();
    r.objekat(s("txtSelekcija"))->tekst = s("Datum ra~una:  Od: 01.01.2026  \nOJ: Magacin");
    const auto m = r.slozi(rs);
    test::StraneIzgleda strane(*m);
    proveriIzneseStampeUR(strane, {{"fldSuma_Vrednost", 1567.83},
                                   {"fldSuma_Odobreno", 100.01},
                                   {"fldSuma_Placeno", 1033.33},
                                   {"fldSuma_Saldo", 434.49}});
    const auto st = m->stranica(0);
    EXPECT_EQ(st->prva(s("lblSveUkupno"))->tekst, s("Sve ukupno:"));
    EXPECT_EQ(st->prva(s("fldDobavljac"))->tekst, s("Dobavljač d.o.o.\nPIB:100200300\nBeograd"));
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();
}

// The tax-calculation book drawn from the list: the base formula, the footer's computed lines
// under their columns and the deductible VAT captioned with the real rates of Porezi.
TEST_F(StampaKnjigeURDb, KnjigaZaPoreskiObracun) {
    RecordSet lista = listaStampeUR({{.id = 1, .vrednost = 1234.56, .porez = 205.76},
                                     {.id = 2, .vrednost = 399.92, .porez = 66.65, .odbija = "-"},
                                     {.id = 3, .vrednost = 99.99, .stopa = "-", .pdv = false}});
    dopuniStampeUR(lista, {"Odbitna_Osnovica", "Odbitni_Porez", "Bez_Poreza", "PDV_18", "PDV_8"},
                   {{1234.56, 205.76, 0, 205.76, 0}, {0, 0, 0, 0, 0}, {0, 0, 99.99, 0, 0}});
    const RecordSet rs = knjigaUlaznih::ZaKnjiguUR(lista);
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.value(s("ZUR_BR_DOK")).toString(), s("UR-1"));
    EXPECT_EQ(rs.value(s("Tur_Odbija_PDV")).toString(), s("*"));

    const report::Izvestaj r = rptKnjigaUR::napravi();
    const auto m = r.slozi(rs);
    test::StraneIzgleda strane(*m);
    proveriIzneseStampeUR(strane, {{"fldSuma_Vrednost", 1734.47},
                                   {"fldSuma_Osnovica", 1362.07},
                                   {"fldSuma_Porez", 272.41},
                                   {"txtOdbitnaOsnovica", 1028.80},
                                   {"txtVred", 399.92},
                                   {"txtOsn", 333.27},
                                   {"txtPor", 66.65},
                                   {"fldSuma_Bez_Poreza", 99.99},
                                   {"fldSuma_PDV_18", 205.76}});
    const auto st = m->stranica(0);
    EXPECT_EQ(st->prva(s("lblOpstaStopa"))->tekst, s("Ukupno sa pravom na odbitak 20%:"));
    EXPECT_EQ(st->prva(s("lblOstaleStope"))->tekst, s("Ukupno sa pravom na odbitak 18%, 10%, 8%:"));
    // The value and the base of a row with tax; none without.
    const auto osnovice = st->objekta(s("fldOsnovica"));
    ASSERT_EQ(osnovice.size(), 3u);
    EXPECT_EQ(osnovice[0]->tekst, s("1.028,80"));
    EXPECT_EQ(osnovice[2]->tekst, s("0,00"));
    EXPECT_EQ(st->prva(s("txtOdbitnaOsnovica"))->mesto.left(),
              st->prva(s("fldSuma_Osnovica"))->mesto.left());
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();
}

// The statutory book drawn: the supplier on its three lines grows the row, the totals in the
// Serbian form under "Sve ukupno:", no text over another.
TEST_F(StampaKnjigeURDb, KnjigaPrimljenihRacunaNaStrani) {
    const RecordSet kpr = knjigaUlaznih::ZaKPR(
        listaStampeUR({{.id = 1, .vrednost = 1234.56, .porez = 205.76, .avans = 617.28},
                       {.id = 2, .vrednost = 399.92, .porez = 66.65}}),
        false, false, {});
    const report::Izvestaj r = rptKPR::napravi();
    const auto m = r.slozi(kpr);
    test::StraneIzgleda strane(*m);
    proveriIzneseStampeUR(strane, {{"fldSumaP8", 1634.48},
                                   {"fldSumaP11a", 1362.07},
                                   {"fldSumaP12", 169.53},
                                   {"fldSumaP13", 169.53}});
    const auto st = m->stranica(0);
    const auto p6 = st->objekta(s("fldP6"));
    ASSERT_EQ(p6.size(), 2u);
    EXPECT_EQ(p6[0]->tekst, s("Dobavljač d.o.o.\nPIB:100200300\nBeograd"));
    EXPECT_GE(p6[1]->mesto.top(), p6[0]->mesto.bottom());
    EXPECT_EQ(st->prva(s("lblSveUkupno"))->tekst, s("Sve ukupno:"));
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();
}

}  // namespace

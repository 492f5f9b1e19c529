// The PP OD return of a run: the lines filled over a small payroll in three bands (minimum wage
// 40,000, five average salaries 100,000), whole dinars halves to even, the run's kinds
// (cumulative, no net, exemption, pensioner, founders), the payee accounts and their warnings,
// the header, and the refusals before anything.
#include "data/Sql.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/plate/ElementiPoPlatama.h"
#include "payroll/plate/clsStavkePlata_DAL.h"
#include "payroll/zarade/clsSheme_LD.h"
#include "tests/payroll/stampa/Obrasci.h"
#include "ui/report/Izv_Opsti.h"

#include <QApplication>
#include <array>
#include <map>

using namespace zorel;

namespace {

#define S QStringLiteral

using Red = std::array<QString, 5>;  // Ukupno, S_01, S_02, S_03, Racun as printed

// The printed lines by number, over every page.
std::map<QString, Red> linijeStrana(report::StranicaModel& m) {
    std::map<QString, Red> l;
    for (int i = 0; i < m.brojStrana(); ++i) {
        const auto str = m.stranica(i);
        for (const report::Stavka* rb : str->objekta(S("fldRedBr"))) {
            Red r;
            const char* const kolone[] = {"fldUkupno", "fldS_01", "fldS_02", "fldS_03", "fldRacun"};
            for (int k = 0; k < 5; ++k)
                for (const report::Stavka* x : str->objekta(QLatin1String(kolone[k])))
                    if (x->mesto.top() == rb->mesto.top()) r[std::size_t(k)] = m.tekst(*x);
            l[m.tekst(*rb)] = r;
        }
    }
    return l;
}

class StampaODNoviDb : public test::ObrasciDb {
  protected:
    void SetUp() override {
        ObrasciDb::SetUp();
        vpr = id("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV) VALUES ('DOO') RETURNING Vpr_Id");
        Sql::izvrsi(db(),
                    S("UPDATE Pravna_Lica SET Vpr_Id = :v WHERE Pl_Id = (SELECT Pl_Id FROM "
                      "Komitenti WHERE Kom_Id = 1)"),
                    {{S("v"), vpr}});
        stopa("RADNIK_PIO", 10.5);
        stopa("RADNIK_ZDRAVSTVO", 6.15);
        stopa("RADNIK_NEZAPOSLENI", 0.75);
        stopa("POSLODAVAC_PIO", 11);
        stopa("POSLODAVAC_ZDRAVSTVO", 6.15);
        stopa("POSLODAVAC_NEZAPOSLENI", 0.75);
    }
    void TearDown() override {
        for (Izv_Opsti* p : prozori()) p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObrasciDb::TearDown();
    }
    static std::vector<Izv_Opsti*> prozori() {
        std::vector<Izv_Opsti*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Izv_Opsti*>(w); p && p->isVisible()) v.push_back(p);
        return v;
    }
    // A run of the month with its minimum wage (0: none), average salary and type.
    int run(const QDate& mesec, double nz = 40000, int topId = 1, bool bezNeta = false) {
        const int op = obracun(mesec);
        Sql::izvrsi(db(),
                    S("UPDATE Obracuni_Plata SET Op_Prosecna_Plata_Ukupna = 20000, Top_Id = :t, "
                      "Op_Bez_Neta = :b, Op_Datum_Isplate = :d WHERE Op_Id = :o"),
                    {{S("t"), topId},
                     {S("b"), bezNeta ? -1 : 0},
                     {S("d"), QDate(mesec.year(), mesec.month(), 28).startOfDay()},
                     {S("o"), op}});
        if (nz > 0)
            Sql::izvrsi(db(),
                        S("INSERT INTO Najmanje_Zarade (Op_Id, Sss_Id, Nz_Iznos) SELECT :o, "
                          "MIN(Sss_Id), :n FROM Stepen_Skolske_Spreme"),
                        {{S("o"), op}, {S("n"), nz}});
        return op;
    }
    // A salary: gross, base, the employee's PIO and health items, beneficial service.
    int zarada(int op, double bruto, double osnovica, double pio, double zdr, double staz = 0,
               std::initializer_list<const char*> zastavice = {}) {
        const int plt = plata(op, zaposleni("Perić", 0, zastavice));
        element(plt, "UKUPNA_BRUTO_ZARADA", bruto);
        element(plt, "OSNOVICA_DOPRINOSI", osnovica);
        element(plt, "RADNIK_PIO", pio);
        element(plt, "RADNIK_ZDRAVSTVO", zdr);
        if (staz) element(plt, "BENEFICIRAN_RADNI_STAZ", staz);
        return plt;
    }
    void racun(const char* element, const char* broj, bool osnivac) {
        const int banka =
            id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Trezor') RETURNING Pl_Id");
        const int tr = Sql::skalar(db(),
                                   S("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, :b) "
                                     "RETURNING Tr_Id"),
                                   {{S("p"), banka}, {S("b"), QLatin1String(broj)}})
                           .toInt();
        Sql::izvrsi(db(),
                    S("INSERT INTO Uplatni_Tekuci_Racuni (Sop_Id, Vpr_Id, Tr_Id, Utr_Osnivac, "
                      "Utr_Radnik, Utr_Trudnica, Utr_Bolovanje) SELECT MIN(Sop_Id), :v, :t, :o, "
                      ":r, 0, 0 FROM Shema_Obracuna_Plata WHERE Sop_Element = :e"),
                    {{S("v"), vpr},
                     {S("t"), tr},
                     {S("o"), osnivac ? -1 : 0},
                     {S("r"), osnivac ? 0 : -1},
                     {S("e"), QLatin1String(element)}});
    }
    // The lines of the print in the one viewer it shows.
    std::map<QString, Red> stampaj(
        int op, bool osnivaci = false,
        void (clsStampa::*obrazac)(int&, bool&) = &clsStampa::Odstampaj_OD_Novi) {
        for (Izv_Opsti* p : prozori()) p->close();
        clsStampa st;
        int id = op;
        (st.*obrazac)(id, osnivaci);
        const auto v = prozori();
        if (v.size() != 1) return std::map<QString, Red>{};
        model = v[0]->rptIzvor;
        return linijeStrana(*model);
    }
    int upozorenja() const {
        int n = 0;
        for (const auto& p : poruke.poruke)
            n += p.naslov == u"OD" && p.tekst == S("Nemate uplatni ra~un!");
        return n;
    }
    int vpr = 0;
    std::shared_ptr<report::StranicaModel> model;
};

Red r(const char* u, const char* a, const char* b, const char* c, const char* racun = "") {
    return {QString::fromUtf8(u), QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
            QString::fromUtf8(racun)};
}

// A run of type 1 over three bands: sums and rates in whole dinars (98,765.43 → 98,765; 10.5 %
// of it 10,370.325 → 10,370; 2.5 → 2 and 3.5 → 4), line 7. 0, the copies with their accounts,
// the empty lines, six warnings less the one account found, the header.
TEST_F(StampaODNoviDb, TipJedanUTriPojasa) {
    const int op = run(QDate(2011, 3, 1));
    zarada(op, 98765.43, 98765.43, 10370.37, 6074.07, 2.5);
    zarada(op, 30000.00, 40000.00, 4200.00, 2460.00, 3.5);
    zarada(op, 150000.00, 100000.00, 10500.00, 6150.00);
    racun("RADNIK_PIO", "840-4848-37", false);
    racun("RADNIK_PIO", "840-9999-99", true);  // the founders' account is not the employees'
    auto l = stampaj(op);
    ASSERT_EQ(l.size(), 66u);
    EXPECT_EQ(l[S("1.")], r("278.765", "98.765", "30.000", "150.000"));
    EXPECT_EQ(l[S("2.")], r("3", "1", "1", "1"));
    EXPECT_EQ(l[S("3.")], r("238.765", "98.765", "40.000", "100.000"));
    EXPECT_EQ(l[S("9.")], r("6", "2", "4", "0"));
    EXPECT_EQ(l[S("12.")], l[S("9.")]);
    EXPECT_EQ(l[S("10.")], l[S("1.")]);
    EXPECT_EQ(l[S("7.")], r("0", "0", "", ""));
    // 10.5 %: 10,370.325, 4,200 and 10,500; 11 %: 10,864.15, 4,400 and 11,000.
    EXPECT_EQ(l[S("11.1.1")], r("25.070", "10.370", "4.200", "10.500", "840-4848-37"));
    EXPECT_EQ(l[S("11.2.1")], r("26.264", "10.864", "4.400", "11.000"));
    EXPECT_EQ(l[S("14.1.1")], l[S("11.1.1")]);
    EXPECT_EQ(l[S("4.1.1")], r("25.070", "10.370", "4.200", "10.500"));
    EXPECT_EQ(l[S("8.1.1")], r("0", "0", "0", "0"));
    // 6.15 % and 0.75 % of 98,765, 40,000 and 100,000.
    EXPECT_EQ(l[S("11.1.2")], r("14.684", "6.074", "2.460", "6.150"));
    EXPECT_EQ(l[S("11.1")][0], S("41.545"));  // 25,070 + 14,684 + 1,791 (741 + 300 + 750)
    EXPECT_EQ(l[S("2.2")], r("0", "0", "0", "0"));
    EXPECT_EQ(l[S("2.1")], r("0", "0", "", ""));
    for (const char* prazna : {"5.", "6.", "13.", "13.1.2", "13.2.3", "I", "V"})
        EXPECT_EQ(l[QString::fromUtf8(prazna)], r("", "", "", "")) << prazna;
    EXPECT_EQ(upozorenja(), 5);
    report::StranicaModel& m = *model;
    EXPECT_EQ(tekst(m, "txtZaMesec"), S("Za mesec: Mart 2011. godine"));
    EXPECT_EQ(tekst(m, "txtVrstaIsplate"), S(" (Ceo mesec)"));
    EXPECT_EQ(tekst(m, "txtDatumIsplate"), S("28.03.2011"));
    EXPECT_FALSE(tekst(m, "txtFirma").isEmpty());
    EXPECT_EQ(tekst(m, "lblObrazac"), S("PP OD"));
}

// The run's kinds: founders (accounts with the flags swapped), no net, the exemption case
// (items' sums), a pensioner (PIO rate times base, health from the items), a cumulative run
// over an earlier one of its month.
TEST_F(StampaODNoviDb, VrsteObracuna) {
    struct Slucaj {
        const char* opis;
        bool osnivaci, bezNeta;
        std::initializer_list<const char*> zastavice;
        Red l1, l3opis, l111, l112;
        int upozorenja;
    };
    // A salary of 50,000.00 base 50,000.00 with items PIO 5,555.55 and health 3,333.33.
    const Slucaj slucajevi[] = {
        {"osnivaci",
         true,
         false,
         {"Rad_Osnivac"},
         r("50.000", "50.000", "0", "0"),
         r("", "", "", ""),
         r("5.250", "5.250", "0", "0", "840-1-11"),
         r("3.075", "3.075", "0", "0"),
         5},
        {"osnivaci bez osnivaca",
         true,
         false,
         {},
         r("0", "0", "0", "0"),
         r("", "", "", ""),
         r("0", "0", "0", "0", "840-1-11"),
         r("0", "0", "0", "0"),
         5},
        {"bez neta",
         false,
         true,
         {},
         r("0", "0", "0", "0"),
         r("Osnovica za obra~un doprinosa  (bez isplate)", "", "", ""),
         r("5.250", "5.250", "0", "0"),
         r("3.075", "3.075", "0", "0"),
         6},
        {"olaksica",
         false,
         false,
         {"Rad_Doprinosi_100"},
         r("50.000", "50.000", "0", "0"),
         r("", "", "", ""),
         r("5.556", "5.556", "0", "0"),
         r("3.333", "3.333", "0", "0"),
         6},
        {"penzioner",
         false,
         false,
         {"Rad_Penzioner"},
         r("50.000", "50.000", "0", "0"),
         r("", "", "", ""),
         r("5.250", "5.250", "0", "0"),
         r("3.333", "3.333", "0", "0"),
         6},
    };
    racun("RADNIK_PIO", "840-1-11", true);
    int mesec = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int op = run(QDate(2012, 1, 1).addMonths(mesec++), 40000, 1, c.bezNeta);
        zarada(op, 50000, 50000, 5555.55, 3333.33, 0, c.zastavice);
        auto l = stampaj(op, c.osnivaci);
        ASSERT_EQ(l.size(), 66u);
        EXPECT_EQ(l[S("1.")], c.l1);
        EXPECT_EQ(l[S("10.")], c.l1);
        EXPECT_EQ(l[S("11.1.1")], c.l111);
        EXPECT_EQ(l[S("11.1.2")], c.l112);
        EXPECT_EQ(upozorenja(), c.upozorenja);
        if (!c.l3opis[0].isEmpty()) {
            QStringList opisi;
            for (int i = 0; i < model->brojStrana(); ++i)
                for (const report::Stavka* x : model->stranica(i)->objekta(S("fldOpis")))
                    opisi << model->tekst(*x);
            EXPECT_TRUE(opisi.contains(S("Osnovica za obračun doprinosa  (bez isplate)")))
                << opisi.join(u'|').toStdString();
        }
    }
}

// A cumulative run: lines 1. and 3. over the month, 10. and 11.x this run, 7. the difference,
// 8.x the rates on the earlier runs' base.
TEST_F(StampaODNoviDb, KumulativniObracun) {
    const int prvi = run(QDate(2013, 5, 1));
    zarada(prvi, 60000, 60000, 6300, 3690);
    const int drugi = run(QDate(2013, 5, 1), 40000, 2);
    zarada(drugi, 45000.50, 45000.50, 4725.05, 2767.53);
    auto l = stampaj(drugi);
    ASSERT_EQ(l.size(), 66u);
    EXPECT_EQ(l[S("10.")], r("45.000", "45.000", "0", "0"));  // 45,000.50 to even
    EXPECT_EQ(l[S("1.")], r("105.000", "105.000", "0", "0"));
    EXPECT_EQ(l[S("7.")], r("60.000", "60.000", "", ""));
    EXPECT_EQ(l[S("3.")], r("105.000", "105.000", "0", "0"));
    EXPECT_EQ(l[S("8.1.1")], r("6.300", "6.300", "0", "0"));
    EXPECT_EQ(l[S("11.1.1")], r("4.725", "4.725", "0", "0"));
    EXPECT_EQ(l[S("4.1.1")], r("11.025", "11.025", "0", "0"));
}

// Refused before anything: no minimum wage, no enterprise kind, a rate element missing from the
// scheme; nothing is shown.
TEST_F(StampaODNoviDb, Odbijanja) {
    const int op = run(QDate(2014, 2, 1), 0);
    zarada(op, 1000, 1000, 105, 61.5);
    EXPECT_TRUE(stampaj(op).empty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, S("OD"));
    EXPECT_EQ(poruke.poruke[0].tekst, S("Najni`a zarada za obra~un nije uneta!"));
    Sql::izvrsi(db(), S("UPDATE Pravna_Lica SET Vpr_Id = NULL"));
    poruke.poruke.clear();
    const int drugi = run(QDate(2014, 3, 1));
    EXPECT_TRUE(stampaj(drugi).empty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Vrsta preduze}a nije uneta!"));
    Sql::izvrsi(db(), S("UPDATE Pravna_Lica SET Vpr_Id = :v"), {{S("v"), vpr}});
    Sql::izvrsi(db(), S("UPDATE Shema_Obracuna_Plata SET Sop_Element = 'NEMA' WHERE "
                        "Sop_Element = 'POSLODAVAC_NEZAPOSLENI'"));
    poruke.poruke.clear();
    EXPECT_TRUE(stampaj(drugi).empty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("U {emi obra~una nema elementa POSLODAVAC_NEZAPOSLENI!"));
    EXPECT_TRUE(prozori().empty());
}

// The earlier layout: its 57 AOP lines unrounded (19.5 % of 1,001 = 195.195 and two rates of
// 0.03 % = 0.3003 add up to 196 where rounded lines would give 195), line 10. band 1 of this
// run in its total only, 11.x rates on it, the differences of a cumulative run only, "stav 1"
// counted with the 80 % flag, the modal viewer.
TEST_F(StampaODNoviDb, StariObrazac) {
    stopa("RADNIK_PIO", 19.5);
    stopa("RADNIK_ZDRAVSTVO", 0.03);
    stopa("RADNIK_NEZAPOSLENI", 0.03);
    const int prvi = run(QDate(2016, 4, 1));
    zarada(prvi, 50000.00, 1001.00, 0, 0, 0, {"Rad_Doprinosi_80"});
    clsStampa st;
    int id = prvi;
    bool osnivaci = false;
    st.Odstampaj_OD_Stari(id, osnivaci);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_TRUE(ObrasciDb::pregledi[0]);
    auto l = linijeStrana(*predato[0]);
    ASSERT_EQ(l.size(), 60u);  // 57 with AOP and the sections I to III
    EXPECT_EQ(l[S("2.2")], r("1", "1", "", ""));
    EXPECT_EQ(l[S("2.3")], r("0", "0", "", ""));
    EXPECT_EQ(l[S("3.")], r("1.001", "1.001", "0", "0"));
    EXPECT_EQ(l[S("4.1.1")], r("195", "195", "0", "0"));
    EXPECT_EQ(l[S("4.1.2")], r("0", "0", "0", "0"));
    EXPECT_EQ(l[S("4.1")], r("196", "196", "0", "0"));
    EXPECT_EQ(l[S("10.")], r("50.000", "", "", ""));
    EXPECT_EQ(l[S("11.1.1")], r("9.750", "", "", ""));
    EXPECT_EQ(l[S("7.")], r("", "", "", ""));  // type 1: no differences
    EXPECT_EQ(l[S("8.1.1")], r("", "", "", ""));
    EXPECT_EQ(tekst(*predato[0], "txtVrstaIsplate"), S("; Ceo mesec"));
    EXPECT_EQ(upozorenja(), 6);

    const int drugi = run(QDate(2016, 4, 1), 40000, 2);
    zarada(drugi, 60000.00, 1234.56, 0, 0);
    id = drugi;
    st.Odstampaj_OD_Stari(id, osnivaci);
    ASSERT_EQ(predato.size(), 2u);
    l = linijeStrana(*predato[1]);
    EXPECT_EQ(l[S("1.")], r("110.000", "110.000", "0", "0"));
    EXPECT_EQ(l[S("10.")], r("60.000", "", "", ""));
    EXPECT_EQ(l[S("7.")], r("50.000", "", "", ""));
    // 4.1.1: 19.5 % of 2,235.56 = 435.9342; 11.1.1: 19.5 % of 60,000 = 11,700.
    EXPECT_EQ(l[S("4.1.1")][0], S("436"));
    EXPECT_EQ(l[S("11.1.1")], r("11.700", "", "", ""));
    EXPECT_EQ(l[S("8.1.1")], r("-11.264", "", "", ""));
}

// The variant layout: its texts, 4.1.1 row 3 times the rate in the exemption case while 11.1.1
// and 4.2.1 take the items, 10. unrounded, "; " and the type, twelve account look-ups (two
// warnings for one missing account); a cumulative run's 7. and 8.x the month less this run.
TEST_F(StampaODNoviDb, VarijantaXX) {
    racun("RADNIK_PIO", "840-1-11", false);
    racun("RADNIK_ZDRAVSTVO", "840-2-22", false);
    racun("RADNIK_NEZAPOSLENI", "840-3-33", false);
    racun("POSLODAVAC_PIO", "840-4-44", false);
    racun("POSLODAVAC_ZDRAVSTVO", "840-5-55", false);
    const int op = run(QDate(2017, 6, 1));
    const int plt = zarada(op, 50000.50, 50000.00, 5555.55, 3333.33, 0, {"Rad_Doprinosi_100"});
    element(plt, "POSLODAVAC_PIO", 4444.44);
    auto l = stampaj(op, false, &clsStampa::Odstampaj_OD_NoviXX);
    ASSERT_EQ(l.size(), 66u);
    EXPECT_EQ(l[S("2.2.1")], r("1", "1", "", ""));
    EXPECT_EQ(l[S("1.")], r("50.000", "50.000", "0", "0"));  // 50,000.50 to even
    EXPECT_EQ(l[S("4.1.1")], r("5.250", "5.250", "0", "0"));
    EXPECT_EQ(l[S("11.1.1")], r("5.556", "5.556", "0", "0", "840-1-11"));
    EXPECT_EQ(l[S("4.2.1")], r("4.444", "4.444", "0", "0"));
    EXPECT_EQ(l[S("14.1.1")], r("5.556", "5.556", "0", "0", "840-1-11"));
    EXPECT_EQ(l[S("14.2.3")][4], QString());
    EXPECT_EQ(l[S("7.")], r("", "", "", ""));
    EXPECT_EQ(upozorenja(), 2);  // POSLODAVAC_NEZAPOSLENI on 11.2.3 and on 14.2.3
    EXPECT_EQ(tekst(*model, "txtVrstaIsplate"), S("; Ceo mesec"));
    QStringList opisi;
    for (int i = 0; i < model->brojStrana(); ++i)
        for (const report::Stavka* x : model->stranica(i)->objekta(S("fldOpis")))
            opisi << model->tekst(*x);
    EXPECT_TRUE(opisi.contains(S("Za zdravstvo (red.br. 4.1.2 minus red.br.8.1.2)")));

    const int drugi = run(QDate(2017, 6, 1), 40000, 2);
    zarada(drugi, 42000, 42000, 0, 0);
    l = stampaj(drugi, false, &clsStampa::Odstampaj_OD_NoviXX);
    ASSERT_EQ(l.size(), 66u);
    EXPECT_EQ(l[S("1.")], r("92.000", "92.000", "0", "0"));
    EXPECT_EQ(l[S("10.")], r("42.000", "42.000", "0", "0"));
    EXPECT_EQ(l[S("7.")], r("50.000", "", "", ""));
    // 4.1.1: 10.5 % of 92,000 = 9,660; 11.1.1: of 42,000 = 4,410.
    EXPECT_EQ(l[S("8.1.1")], r("5.250", "", "", ""));
}

// The sum of contributions comes back with its paras.
TEST_F(StampaODNoviDb, ZbirDoprinosaSaParama) {
    const int op = run(QDate(2015, 1, 1));
    zarada(op, 98765.43, 3.333, 99.99, 0.5);
    zarada(op, 1000.00, 0, 0.01, 0);
    EXPECT_NEAR(clsStavkePlata_DAL().DajVrednostDoprinosa(op, S("RADNIK_PIO"), 0, 0, false, false),
                100.00, 1e-9);
    EXPECT_NEAR(clsStavkePlata_DAL().DajVrednostDoprinosa(op, S("OSNOVICA_DOPRINOSI"), 40000, 0,
                                                          false, false),
                3.333, 1e-9);
}

// The bands from one read of the salaries' elements give what the band members give one call a
// band: the run, cumulative from January, the month's earlier runs; founders apart; a value on
// a bound; cents and 3.333 × 99.99.
TEST_F(StampaODNoviDb, PojaseviIzJednogCitanja) {
    const int januar = run(QDate(2013, 1, 1));
    zarada(januar, 70000.55, 70000.55, 7350.06, 4305.03);
    const int prvi = run(QDate(2013, 5, 1));
    zarada(prvi, 40000, 40000, 4200, 2460);  // on the minimum wage's bound
    zarada(prvi, 333.27, 333.27, 34.99, 20.5);
    const int op = run(QDate(2013, 5, 1), 40000, 2);
    zarada(op, 98765.43, 98765.43, 10370.37, 6074.07);
    zarada(op, 150000.01, 100000, 10500, 6150);
    zarada(op, 30000.5, 40000, 4200, 2460, 0, {"Rad_Osnivac"});
    clsStavkePlata_DAL d;
    const std::pair<double, double> pojasevi[] = {{40000, 100000}, {0, 40000}, {100000, 0}};
    for (const char* e : {"UKUPNA_BRUTO_ZARADA", "OSNOVICA_DOPRINOSI", "RADNIK_PIO"}) {
        const QString el = QString::fromLatin1(e);
        for (const bool osn : {false, true})
            for (const auto& [donja, gornja] : pojasevi) {
                SCOPED_TRACE(testing::Message() << e << " " << osn << " " << donja);
                const auto zbir = [&](bool c, bool ranije, const QString& po) {
                    return ElementiPoPlatama::Procitaj(op, c || ranije, ranije)
                        .Zbir(el, po, donja, gornja, osn);
                };
                const QString bruto = S("UKUPNA_BRUTO_ZARADA");
                for (const bool c : {false, true}) {
                    EXPECT_NEAR(zbir(c, false, bruto),
                                d.DajVrednostDoprinosa(op, el, donja, gornja, osn, c), 1e-6);
                    EXPECT_NEAR(zbir(c, false, el),
                                d.DajVrednostPoStruci(op, el, 0, donja, gornja, osn, c), 1e-6);
                    EXPECT_NEAR(ElementiPoPlatama::Procitaj(op, c, false)
                                    .Zbir(S("OSNOVICA_DOPRINOSI"), el, donja, gornja, osn),
                                d.DajOsnovicuPoStruci(op, el, 0, donja, gornja, osn, c), 1e-6);
                }
                EXPECT_NEAR(zbir(true, true, bruto),
                            d.DajVrednostDoprinosaBezTekuceg(op, el, donja, gornja, osn, true),
                            1e-6);
                EXPECT_EQ(
                    ElementiPoPlatama::Procitaj(op, false, false).Broj(el, donja, gornja, osn),
                    d.DajBrojZaposlenih(op, 0, el, donja, gornja, osn));
            }
    }
    // The cumulative sum takes January; the month's earlier run alone 40,333.27.
    EXPECT_NEAR(ElementiPoPlatama::Procitaj(op, true, false)
                    .Zbir(S("UKUPNA_BRUTO_ZARADA"), S("UKUPNA_BRUTO_ZARADA"), 0, 0, false),
                70000.55 + 40000 + 333.27 + 98765.43 + 150000.01, 1e-6);
    EXPECT_NEAR(ElementiPoPlatama::Procitaj(op, false, true)
                    .Zbir(S("UKUPNA_BRUTO_ZARADA"), S("UKUPNA_BRUTO_ZARADA"), 0, 0, false),
                40333.27, 1e-6);
}

// The frame's reads of every element or flag at once give what the members give one at a time:
// the rates (a salary's own percent over the scheme's, an element the scheme lacks), the counts
// of each flag for employees and founders, the payee accounts by the founders' flag (an element
// of two scheme lines, an account without a number, one of another subkind).
TEST_F(StampaODNoviDb, OkvirIzJednogCitanja) {
    const int op = run(QDate(2016, 4, 1));
    const int plt = zarada(op, 50000, 50000, 5555.55, 3333.33, 0, {"Rad_Doprinosi_80"});
    zarada(op, 1000.5, 1000.5, 105.05, 61.53, 0,
           {"Rad_Osnivac", "Rad_Invalid", "Rad_Mladji_Od_30"});
    const int nepuno = zarada(op, 333.27, 333.27, 34.99, 20.5, 0, {"Rad_Mladji_Od_30"});
    Sql::izvrsi(db(),
                S("UPDATE Radi SET Rad_Prijavljeno_Sati = 4 WHERE Rad_Id = (SELECT Rad_Id FROM "
                  "Plate WHERE Plt_Id = :p)"),
                {{S("p"), nepuno}});
    Sql::izvrsi(db(),
                S("UPDATE Stavke_Plata SET Splt_Procenat = 12.5 WHERE Plt_Id = :p AND Sop_Id IN "
                  "(SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = 'RADNIK_PIO')"),
                {{S("p"), plt}});
    clsObracunPlata_DAL o;
    const QStringList kodovi = {S("RADNIK_PIO"), S("RADNIK_ZDRAVSTVO"), S("POSLODAVAC_PIO"),
                                S("POSLODAVAC_NEZAPOSLENI"), S("NEMA")};
    RecordSet procenti = o.IzlistajProcenteElemenata(op, kodovi);
    std::map<QString, double> poKodu;
    for (procenti.MoveFirst(); !procenti.Eof(); procenti.MoveNext())
        poKodu[procenti.value(0).toString()] = procenti.value(1).toDouble();
    for (const QString& k : kodovi) {
        SCOPED_TRACE(k.toStdString());
        EXPECT_EQ(poKodu.count(k) == 1, clsSheme_LD().DajIdPoElementu(k) > 0);
        if (poKodu.count(k)) EXPECT_EQ(poKodu[k], o.DajProcenatElementa(op, k));
    }
    EXPECT_EQ(poKodu[S("RADNIK_PIO")], 12.5);

    clsStavkePlata_DAL d;
    const char* const zastavice[] = {"Doprinosi80",     "Doprinosi100", "NepotpunoRadnoVreme",
                                     "PripravniciDo30", "MladjiOd30",   "Invalidi"};
    for (const bool osn : {false, true}) {
        RecordSet rs = d.IzlistajBrojZaposlenihPoTipovima(op, osn);
        ASSERT_EQ(rs.RecordCount(), 1);
        rs.MoveFirst();
        for (const char* z : zastavice) {
            const QString x = QString::fromLatin1(z);
            SCOPED_TRACE(testing::Message() << z << " " << osn);
            EXPECT_EQ(
                rs.value(x).toInt(),
                d.DajBrojZaposlenihPoTipu(op, x == u"Doprinosi80", x == u"Doprinosi100",
                                          x == u"NepotpunoRadnoVreme", osn, x == u"PripravniciDo30",
                                          x == u"MladjiOd30", x == u"Invalidi"));
        }
        EXPECT_EQ(rs.value(S("MladjiOd30")).toInt(), osn ? 1 : 2);
    }

    racun("RADNIK_PIO", "840-1-11", false);
    racun("RADNIK_PIO", "840-1-12", true);
    racun("POSLODAVAC_PIO", "", false);
    const int drugi =
        id("INSERT INTO Shema_Obracuna_Plata (Sop_Naziv, Sop_Element) VALUES ('PIO 2', "
           "'RADNIK_ZDRAVSTVO') RETURNING Sop_Id");
    const int tr = id("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES ('840-2-22') RETURNING Tr_Id");
    const int ad =
        id("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV) VALUES ('AD') RETURNING Vpr_Id");
    Sql::izvrsi(db(),
                S("INSERT INTO Uplatni_Tekuci_Racuni (Sop_Id, Vpr_Id, Tr_Id, Utr_Osnivac, "
                  "Utr_Radnik, Utr_Trudnica, Utr_Bolovanje) VALUES (:s, :v, :t, 0, -1, 0, 0), "
                  "(:s, :v2, :t, 0, -1, 0, 0)"),
                {{S("s"), drugi}, {S("v"), vpr}, {S("v2"), ad}, {S("t"), tr}});
    for (const bool osn : {false, true}) {
        RecordSet rs = o.IzlistajUplatneRacuneElemenata(kodovi, vpr, osn, !osn, false, false);
        std::map<QString, QString> racuni;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            racuni[rs.value(0).toString()] = rs.value(S("Tr_Broj")).toString();
        for (const QString& k : kodovi) {
            SCOPED_TRACE(testing::Message() << k.toStdString() << " " << osn);
            clsTekuciRacun t;
            t.VidiUplatniRacun(t.DajId(k, vpr, osn, !osn, false, false));
            const bool ima = t.rsJedan.IsOpen() && !t.rsJedan.Eof();
            ASSERT_EQ(racuni.count(k) == 1, ima);
            if (ima) EXPECT_EQ(racuni[k], t.rsJedan.value(S("Tr_Broj")).toString());
        }
        EXPECT_EQ(racuni[S("RADNIK_PIO")], osn ? S("840-1-12") : S("840-1-11"));
    }
}

}  // namespace

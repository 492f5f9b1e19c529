// A salary's calculation on the database: the starting values with the run's loan instalments
// (replaced on a re-run, none beside a salary of the same type and month, a delete that leaves
// its row), the reads of a recalculation (run, salary, employment, month, minimum earnings, the
// first half's base and gross) and what is saved, missing monthly parameters, and the check of
// the seeded scheme.
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "tests/payroll/krediti/Krediti.h"

#include <QDate>
#include <cmath>
#include <map>

using namespace zorel;

namespace {

#define S QStringLiteral

class ObracunPlateDb : public test::KreditiDb {
  protected:
    void SetUp() override {
        KreditiDb::SetUp();
        sesija().strTipIR.clear();
        sesija().blnDoprinosiUPrvomDelu = false;
        for (const auto& [kod, procenat] : {std::pair{"RADNIK_PIO", 10.5},
                                            {"RADNIK_ZDRAVSTVO", 5.15},
                                            {"RADNIK_NEZAPOSLENI", 0.75},
                                            {"RADNIK_POREZ", 10.0},
                                            {"POSLODAVAC_PIO", 10.0},
                                            {"POSLODAVAC_ZDRAVSTVO", 5.15},
                                            {"POSLODAVAC_NEZAPOSLENI", 0.75}})
            Sql::izvrsi(db(),
                        S("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = :p WHERE "
                          "Sop_Element = :e"),
                        {{S("p"), procenat}, {S("e"), QString::fromLatin1(kod)}});
        Sql::izvrsi(db(), S("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = 26.4 WHERE "
                            "Sop_Id_Roditelj = 0 AND Sop_Red_Br = 9"));
    }
    // A run of firm 1: 176 hours, average wage 100,000, minimum 30,000, non-taxable 25,000.
    int obracunTipa(int topId, const QDate& datum) {
        return id(
            "INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec, Op_Datum, Op_PFC, "
            "Op_Prosecna_Plata_Ukupna, Op_Prosecna_Plata_U_Privredi, Op_Najmanja_Plata, "
            "Op_Neoporezivi_Iznos) VALUES (1, :t, :r, :m, :d, 176, 100000, 90000, 30000, 25000) "
            "RETURNING Op_Id",
            {{S("t"), topId},
             {S("r"), ++redBr},
             {S("m"), QDate(datum.year(), datum.month(), 1).startOfDay()},
             {S("d"), datum.startOfDay()}});
    }
    void mesecniParametri(const QDate& mesec, int sati, int praznika) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                      "Mpoz_Broj_Radnih_Sati, Mpoz_Broj_Sati_Praznika) VALUES (:m, :s, :p)"),
                    {{S("m"), mesec.startOfDay()}, {S("s"), sati}, {S("p"), praznika}});
    }
    int plataSaOsnovicom(int opId, int radId, double bruto) {
        const int plt = plata(opId, radId);
        Sql::izvrsi(db(), S("UPDATE Plate SET Plt_Bruto_Osnovica = :b WHERE Plt_Id = :p"),
                    {{S("b"), bruto}, {S("p"), plt}});
        return plt;
    }
    // The engine holding the run, the salary and its employment; the salary's rows made and
    // their starting values saved.
    void napravi(clsStavkePlata_BUS& b, int opId, int pltId, int radId) {
        ASSERT_TRUE(b.objObracun.Vidi(opId));
        b.objPlata.Vidi(pltId);
        b.objRadnik.Vidi(radId);
        ASSERT_EQ(b.Formiraj(pltId), -1);
        ASSERT_EQ(b.Izlistaj(pltId), -1);
        ASSERT_TRUE(b.PostaviInicijalneVrednosti(b.rsLista, true));
    }
    void casovaPoVremenu(int pltId, double casova) {
        Sql::izvrsi(db(),
                    S("UPDATE Stavke_Plata SET Splt_Casova = :c WHERE Plt_Id = :p AND Sop_Id = "
                      "(SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = "
                      "'PO_VREMENU')"),
                    {{S("c"), casova}, {S("p"), pltId}});
    }
    bool preracunaj(clsStavkePlata_BUS& b, int pltId) {
        b.Izlistaj(pltId);
        b.rsLista.MoveFirst();
        return b.ObradiIzmenuStavke(b.rsLista, 4, true);
    }
    static double dinara(int pltId, const char* kod) {
        return clsStavkePlata_BUS().DajVrednostPoNazivu(pltId, QString::fromLatin1(kod));
    }
    int kreditSa(int flId, int plId, double prva, double ostale, double dug, int ukupno,
                 int preostalo, int nacin, const QDate& vaziOd, bool aktivan = true) {
        const int kr = kredit(flId, plId, dug, dug);
        Sql::izvrsi(db(),
                    S("UPDATE Krediti_Radnika SET Kr_Prva_Rata = :pr, Kr_Ostale_Rate = :os, "
                      "Kr_Ukupno_Meseci = :u, Kr_Preostalo_Meseci = :o, Nik_Id = :n, "
                      "Kr_Vazi_Od = :v, Kr_Aktivan = :a WHERE Kr_Id = :k"),
                    {{S("pr"), prva},
                     {S("os"), ostale},
                     {S("u"), ukupno},
                     {S("o"), preostalo},
                     {S("n"), nacin},
                     {S("v"), vaziOd.startOfDay()},
                     {S("a"), aktivan ? -1 : 0},
                     {S("k"), kr}});
        return kr;
    }
    // The run's instalment rows: loan id -> amount.
    std::map<int, double> rate(int opId) {
        std::map<int, double> r;
        RecordSet rs = Sql::upit(db(),
                                 S("SELECT Kr_Id, Urk_Iznos FROM Uplate_Rata_Kredita "
                                   "WHERE Op_Id = :o"),
                                 {{S("o"), opId}});
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r[rs.value(0).toInt()] = rs.value(1).toDouble();
        return r;
    }
    int redBr = 0;
};

TEST_F(ObracunPlateDb, RateKreditaURunu) {
    const int op = obracunTipa(4, QDate(2026, 3, 15));
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    const int fl = flRadnika(rad);
    const int banka = kreditor("Banka");
    const QDate jan(2026, 1, 1);
    const int prva = kreditSa(fl, banka, 5000, 1000, 3333.33, 10, 10, 1, jan);
    const int podeljen = kreditSa(fl, banka, 2000, 1000, 9000, 10, 5, 2, jan);
    kreditSa(fl, banka, 500, 500, 5000, 10, 9, 1, jan, false);
    const int kasni = kreditSa(fl, banka, 500, 500, 5000, 10, 9, 1, QDate(2026, 3, 16));
    const int plt = plata(op, rad);
    const std::map<int, double> ocekivano{{prva, 3333.33}, {podeljen, 500}};

    // Made twice: the second replaces the first's rows.
    for (int krug = 1; krug <= 2; ++krug) {
        SCOPED_TRACE(krug);
        clsStavkePlata_BUS b;
        napravi(b, op, plt, rad);
        EXPECT_EQ(rate(op), ocekivano);
        EXPECT_NEAR(dinara(plt, "KREDITI"), 3833.33, 1e-9);
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // A delete that leaves the row: reported, no new instalment, the row's amount counted.
    Procedura brisi =
        KatalogProcedura::zameni(S("s_Uplate_Rata_Kredita_Brisi"), [](PozivProcedure&) {});
    Sql::izvrsi(db(), S("UPDATE Krediti_Radnika SET Kr_Prva_Rata = 100 WHERE Kr_Id = :k"),
                {{S("k"), prva}});
    {
        clsStavkePlata_BUS b;
        napravi(b, op, plt, rad);
    }
    KatalogProcedura::zameni(S("s_Uplate_Rata_Kredita_Brisi"), brisi);
    EXPECT_EQ(rate(op), ocekivano);
    EXPECT_NEAR(dinara(plt, "KREDITI"), 3833.33, 1e-9);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(S("Rata kredita nije obrisana")));
    poruke.poruke.clear();

    // A second salary of the employment in a run of the same type and month: no instalments.
    const int drugi = obracunTipa(4, QDate(2026, 3, 20));
    const int plt2 = plata(drugi, rad);
    clsStavkePlata_BUS b;
    napravi(b, drugi, plt2, rad);
    EXPECT_TRUE(rate(drugi).empty());
    EXPECT_DOUBLE_EQ(dinara(plt2, "KREDITI"), 0);
    // Another type of the same month is not such a salary; the first loan is paid off, the
    // split one pays its whole instalment in a whole-month run, the later one is valid by now.
    const int cela = obracunTipa(1, QDate(2026, 3, 31));
    const int plt3 = plata(cela, rad);
    napravi(b, cela, plt3, rad);
    EXPECT_EQ(rate(cela), (std::map<int, double>{{podeljen, 1000}, {kasni, 500}}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// A gross base of 87,654.32 over 168 hours of regular work and the month's 8 holiday hours: the
// reads of run, salary, employment and month give the amounts; what is saved is unrounded.
TEST_F(ObracunPlateDb, PreracunPlate) {
    mesecniParametri(QDate(2026, 3, 1), 176, 8);
    const int op = obracunTipa(1, QDate(2026, 3, 31));
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    const int plt = plataSaOsnovicom(op, rad, 87654.32);
    clsStavkePlata_BUS b;
    napravi(b, op, plt, rad);
    casovaPoVremenu(plt, 168);
    ASSERT_TRUE(preracunaj(b, plt));
    EXPECT_TRUE(poruke.poruke.empty());
    const double g = 87654.32;
    EXPECT_NEAR(dinara(plt, "PO_VREMENU"), g * 168 / 176, 1e-6);
    EXPECT_NEAR(dinara(plt, "UKUPNA_BRUTO_ZARADA"), g, 1e-6);
    EXPECT_NEAR(dinara(plt, "OSNOVICA_DOPRINOSI"), g, 1e-6);
    EXPECT_NEAR(dinara(plt, "RADNIK_PIO"), 9203.7036, 1e-6);
    EXPECT_NEAR(dinara(plt, "NEOPOREZIVI_IZNOS"), 25000, 1e-9);
    EXPECT_NEAR(dinara(plt, "RADNIK_POREZ"), 6265.432, 1e-6);
    EXPECT_NEAR(dinara(plt, "UKUPNA_NETO_ZARADA"), 67013.57952, 1e-6);
    EXPECT_NEAR(dinara(plt, "OSTATAK"), 67013.57952, 1e-6);
    EXPECT_NEAR(dinara(plt, "POSLODAVAC_IZDACI"), 8765.432 + 4514.19748 + 657.4074, 1e-6);

    // 167.5 hours: the non-taxable amount prorated by 175.5 of the fund's 176 hours, rounded to
    // the cent in the tax base only.
    casovaPoVremenu(plt, 167.5);
    ASSERT_TRUE(preracunaj(b, plt));
    const double bruto = g * 175.5 / 176, neoporezivo = 25000 * 175.5 / 176;
    EXPECT_NEAR(dinara(plt, "UKUPNA_BRUTO_ZARADA"), bruto, 1e-6);
    EXPECT_NEAR(dinara(plt, "NEOPOREZIVI_IZNOS"), neoporezivo, 1e-6);
    EXPECT_NEAR(dinara(plt, "OSNOVICA_POREZ"), bruto - 24928.98, 1e-6);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The second half reads the first half's lifted base (15,000 on a gross of 10,000): its own
// base of 40,000 is lowered by the excess of 5,000.
TEST_F(ObracunPlateDb, DrugaPolovinaPosleProve) {
    mesecniParametri(QDate(2026, 3, 1), 176, 0);
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    struct Deo {
        int topId;
        QDate datum;
        double bruto, osnovica;
    };
    for (const Deo& d :
         {Deo{4, QDate(2026, 3, 15), 10000, 15000}, Deo{5, QDate(2026, 3, 31), 40000, 35000}}) {
        SCOPED_TRACE(d.topId);
        const int op = obracunTipa(d.topId, d.datum);
        const int plt = plataSaOsnovicom(op, rad, d.bruto);
        clsStavkePlata_BUS b;
        napravi(b, op, plt, rad);
        casovaPoVremenu(plt, 176);
        ASSERT_TRUE(preracunaj(b, plt));
        EXPECT_NEAR(dinara(plt, "UKUPNA_BRUTO_ZARADA"), d.bruto, 1e-6);
        EXPECT_NEAR(dinara(plt, "OSNOVICA_DOPRINOSI"), d.osnovica, 1e-6);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A month without parameters: the message, and the calculation goes on with finite values.
TEST_F(ObracunPlateDb, BezMesecnihParametara) {
    const int op = obracunTipa(2, QDate(2026, 4, 15));
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    Sql::izvrsi(db(), S("UPDATE Radi SET Rad_Neto_Osnovica = 60000.5 WHERE Rad_Id = :r"),
                {{S("r"), rad}});
    const int plt = plata(op, rad);
    clsStavkePlata_BUS b;
    napravi(b, op, plt, rad);
    casovaPoVremenu(plt, 88.5);
    ASSERT_TRUE(preracunaj(b, plt));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, S("OP"));
    EXPECT_EQ(poruke.poruke[0].tekst, S("Nemate mese~ne parametre!"));
    EXPECT_EQ(poruke.poruke[0].tip, 4);
    RecordSet rs = Sql::upit(db(),
                             S("SELECT Splt_Procenat, Splt_Casova, Splt_Bodova, "
                               "Splt_Dinara FROM Stavke_Plata WHERE Plt_Id = :p"),
                             {{S("p"), plt}});
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(rs.value(i).toDouble()));
    EXPECT_GT(dinara(plt, "UKUPNA_BRUTO_ZARADA"), 0);
    // The split run's share (over the month's hours) skipped; the hours' share of the fund kept.
    EXPECT_NEAR(dinara(plt, "NEOPOREZIVI_IZNOS"), 25000 * 88.5 / 176, 1e-9);
}

// The seeded scheme has every position; its rates are left for the users to type.
TEST_F(ObracunPlateDb, ProveraSheme) {
    Sql::izvrsi(db(), S("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = 0"));
    payroll::NalazSheme n = clsStavkePlata_BUS::ProveriShemu();
    EXPECT_TRUE(n.nedostaju.empty());
    QStringList stope;
    for (const payroll::Polozaj& p : n.bezProcenta) stope << payroll::TekstPolozaja(p);
    EXPECT_EQ(stope, (QStringList{S("9.0"), S("9.1"), S("9.2"), S("9.3"), S("9.4"), S("15.1"),
                                  S("15.2"), S("15.3")}));
    Sql::izvrsi(db(), S("DELETE FROM Shema_Obracuna_Plata WHERE Sop_Element = 'KREDITI'"));
    n = clsStavkePlata_BUS::ProveriShemu();
    ASSERT_EQ(n.nedostaju.size(), 1u);
    EXPECT_EQ(payroll::TekstPolozaja(n.nedostaju[0]), S("13.2"));
}

}  // namespace

// Payroll runs: a run stored and read back whole (no payment date as none), one minimum wage
// per degree made with it (together or not at all), the run list's totals from its salaries'
// element rows, the newest run of the active firm only, the run chooser's name and its empty list,
// the run-type chooser's filter, and a delete that takes the run's rows with it whole or not at all
// and refuses a posted run.
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "payroll/obracuni/Izbori.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <memory>

using namespace zorel;

namespace {

#define S QStringLiteral

class ObracuniPlataDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2011, 2, 10), QTime(9, 0)); });
        test::dodajFirmu(db(), 2);
        test::dodajFirmu(db(), 3);
    }
    void TearDown() override {
        Sat::postavi({});
        sesija().lngKomId = 1;
        BazaTest::TearDown();
    }
    QVariant skalar(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v);
    }
    static ObracunPlata obracun(const QDate& mesec, int topId, int redBr) {
        ObracunPlata o;
        o.topId = topId;
        o.redBr = redBr;
        o.mesec = mesec.startOfDay();
        o.datum = QDate(mesec.year(), mesec.month(), 28).startOfDay();
        o.vrednostCasa = 99.99;
        o.najmanjaPlata = 15000.5;
        o.prosecnaPlataUPrivredi = 98765.43;
        o.prosecnaPlataUkupna = 101234.57;
        o.pfc = 176;
        o.radnihDana = 22;
        o.regres = 3333.33;
        o.topliObrok = 4321.09;
        o.topliObrokUracunat = true;
        o.neoporeziviIznos = 7822.01;
        o.netoOsnovica = 12345.67;
        return o;
    }
    int dodaj(const ObracunPlata& o) { return clsObracunPlata_BUS().Dodaj(o); }
    // A salary of the run with its rows of the three total elements.
    void plata(int opId, double bruto, double neto, double izdaci) {
        const int radId =
            skalar(S("INSERT INTO Radi (Kom_Id, Rad_Red_Br) VALUES (1, 1) RETURNING Rad_Id"))
                .toInt();
        const int pltId = skalar(S("INSERT INTO Plate (Op_Id, Rad_Id) VALUES (:o, :r) RETURNING "
                                   "Plt_Id"),
                                 {{S("o"), opId}, {S("r"), radId}})
                              .toInt();
        const std::pair<const char*, double> redovi[] = {{"UKUPNA_BRUTO_ZARADA", bruto},
                                                         {"UKUPNA_NETO_ZARADA", neto},
                                                         {"POSLODAVAC_IZDACI", izdaci},
                                                         {"UKUPNI_CASOVI", 168}};
        for (const auto& [element, iznos] : redovi)
            Sql::izvrsi(db(),
                        S("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara) SELECT :p, "
                          "Sop_Id, :d FROM Shema_Obracuna_Plata WHERE Sop_Element = :e"),
                        {{S("p"), pltId}, {S("d"), iznos}, {S("e"), QLatin1String(element)}});
    }
    QString otisak() {
        return test::otisakTabela(
            db(), {S("Obracuni_Plata"), S("Najmanje_Zarade"), S("Plate"), S("Stavke_Plata")});
    }
    int redova(const char* tabela, int opId) {
        return skalar(S("SELECT COUNT(*) FROM %1 WHERE Op_Id = :o").arg(QLatin1String(tabela)),
                      {{S("o"), opId}})
            .toInt();
    }
};

TEST_F(ObracuniPlataDb, UpisICitanje) {
    const int id = dodaj(obracun(QDate(2010, 12, 17), 1, 4));
    ASSERT_GT(id, 0);
    clsObracunPlata_BUS c;
    ASSERT_TRUE(c.Vidi(id));
    ASSERT_EQ(c.rsJedno.RecordCount(), 1);
    ObracunPlata r = zapis::izReda(c.rsJedno, kObracunPlata);
    // The month as its first day, no payment date read back empty, the type's name and mark.
    EXPECT_EQ(r.mesec.date(), QDate(2010, 12, 1));
    EXPECT_TRUE(c.rsJedno.value(S("Op_Datum_Isplate")).isNull());
    EXPECT_TRUE(!r.datumIsplate.isValid() ||
                r.datumIsplate.date() <= modStandardneFunkcije::NultiDatum().date());
    EXPECT_EQ(r.topNaziv, S("Ceo mesec"));
    EXPECT_EQ(r.topOznaka, S("CM"));
    EXPECT_EQ(r.komId, 1);
    EXPECT_EQ(r.redBr, 4);
    EXPECT_DOUBLE_EQ(r.prosecnaPlataUPrivredi, 98765.43);
    EXPECT_DOUBLE_EQ(r.prosecnaPlataUkupna, 101234.57);
    EXPECT_DOUBLE_EQ(r.regres, 3333.33);
    EXPECT_DOUBLE_EQ(r.topliObrok, 4321.09);
    EXPECT_DOUBLE_EQ(r.netoOsnovica, 12345.67);
    EXPECT_DOUBLE_EQ(r.pfc, 176);
    EXPECT_EQ(r.radnihDana, 22);
    EXPECT_TRUE(r.topliObrokUracunat);
    EXPECT_FALSE(r.bezNeta);
    EXPECT_DOUBLE_EQ(r.bruto, 0);

    // One minimum wage of 0 per degree; one changed alone.
    ASSERT_TRUE(c.IzlistajNajmanjeZarade(id));
    const int stepeni = skalar(S("SELECT COUNT(*) FROM Stepen_Skolske_Spreme")).toInt();
    ASSERT_GT(stepeni, 0);
    EXPECT_EQ(c.rsNZ.RecordCount(), stepeni);
    EXPECT_EQ(skalar(S("SELECT COUNT(*) FROM Najmanje_Zarade WHERE Nz_Iznos <> 0")).toInt(), 0);
    c.rsNZ.MoveFirst();
    EXPECT_FALSE(c.rsNZ.value(S("Sss_NAZIV")).toString().isEmpty());
    const int nzId = c.rsNZ.value(S("Nz_Id")).toInt();
    ASSERT_TRUE(c.IzmeniNajmanjuZarade(nzId, 33333.33));
    EXPECT_DOUBLE_EQ(
        skalar(S("SELECT SUM(Nz_Iznos) FROM Najmanje_Zarade WHERE Op_Id = :o"), {{S("o"), id}})
            .toDouble(),
        33333.33);

    // A change: another type, a payment date, a net point value; the month's first day again.
    ObracunPlata o = obracun(QDate(2011, 1, 31), 2, 5);
    o.datumIsplate = QDate(2011, 2, 5).startOfDay();
    o.vrednostNetoBoda = 12.3456;
    o.bezNeta = true;
    ASSERT_TRUE(c.Izmeni(id, o));
    ASSERT_TRUE(c.Vidi(id));
    r = zapis::izReda(c.rsJedno, kObracunPlata);
    EXPECT_EQ(r.mesec.date(), QDate(2011, 1, 1));
    EXPECT_EQ(r.datumIsplate.date(), QDate(2011, 2, 5));
    EXPECT_EQ(r.topId, 2);
    EXPECT_EQ(r.redBr, 5);
    EXPECT_DOUBLE_EQ(r.vrednostNetoBoda, 12.3456);
    EXPECT_TRUE(r.bezNeta);
    EXPECT_EQ(r.komId, 1);
}

// The run's totals are the sums of its salaries' rows of the three elements; another run's
// rows and other elements are not counted; a run without salaries has 0.
TEST_F(ObracuniPlataDb, ZbiroviListe) {
    const int a = dodaj(obracun(QDate(2010, 11, 1), 1, 1));
    const int b = dodaj(obracun(QDate(2010, 12, 1), 1, 2));
    const int prazan = dodaj(obracun(QDate(2010, 12, 1), 4, 2));  // same month and ordinal
    plata(a, 98765.43, 70123.45, 16049.38);
    plata(a, 101234.57, 71876.55, 16450.62);
    plata(b, 99999.99, 71000.01, 16250.00);
    clsObracunPlata_BUS c;
    ASSERT_TRUE(c.Izlistaj());
    ASSERT_EQ(c.rsLista.RecordCount(), 3);
    struct Zbir {
        int id;
        double bruto, neto, izdaci;
    };
    const Zbir zbirovi[] = {
        {a, 200000.00, 142000.00, 32500.00}, {b, 99999.99, 71000.01, 16250.00}, {prazan, 0, 0, 0}};
    c.rsLista.MoveFirst();
    for (const Zbir& z : zbirovi) {
        SCOPED_TRACE(z.id);
        ASSERT_FALSE(c.rsLista.Eof());
        EXPECT_EQ(c.rsLista.value(S("Op_Id")).toInt(), z.id);
        EXPECT_NEAR(c.rsLista.value(S("Bruto")).toDouble(), z.bruto, 1e-6);
        EXPECT_NEAR(c.rsLista.value(S("Neto")).toDouble(), z.neto, 1e-6);
        EXPECT_NEAR(c.rsLista.value(S("Izdaci_Poslodavca")).toDouble(), z.izdaci, 1e-6);
        c.rsLista.MoveNext();
    }
    ASSERT_TRUE(c.Vidi(a));
    EXPECT_NEAR(c.rsJedno.value(S("Bruto")).toDouble(), 200000.00, 1e-6);
    // Another firm sees none of them.
    sesija().lngKomId = 2;
    ASSERT_TRUE(c.Izlistaj());
    EXPECT_EQ(c.rsLista.RecordCount(), 0);
}

TEST_F(ObracuniPlataDb, NajnovijiAktivneFirme) {
    const int nov1 = dodaj(obracun(QDate(2010, 12, 1), 1, 2));
    dodaj(obracun(QDate(2010, 11, 1), 1, 3));
    dodaj(obracun(QDate(2010, 12, 1), 1, 1));
    sesija().lngKomId = 2;
    const int nov2 = dodaj(obracun(QDate(2011, 1, 1), 1, 1));
    dodaj(obracun(QDate(2010, 10, 1), 1, 2));
    const struct { int firma, najnoviji; } slucajevi[] = {{1, nov1}, {2, nov2}, {3, 0}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.firma);
        sesija().lngKomId = s.firma;
        clsObracunPlata_BUS c;
        ASSERT_TRUE(c.VidiNajnoviju());
        if (s.najnoviji == 0) {
            EXPECT_EQ(c.rsJedno.RecordCount(), 0);
            continue;
        }
        ASSERT_EQ(c.rsJedno.RecordCount(), 1);
        EXPECT_EQ(c.rsJedno.value(S("Op_Id")).toInt(), s.najnoviji);
        EXPECT_EQ(c.rsJedno.value(S("Kom_Id")).toInt(), s.firma);
    }
}

TEST_F(ObracuniPlataDb, IzborObracuna) {
    dodaj(obracun(QDate(2010, 11, 1), 4, 1));
    const int dec = dodaj(obracun(QDate(2010, 12, 1), 1, 2));
    {
        std::unique_ptr<IzborOkvir> f(F_Obracun_Plata_Izbor::napravi());
        EXPECT_EQ(f->windowTitle(), S(" Izbor obracuna plata"));
        f->setProperty("Op_Id", 77);
        f->Ucitaj();
        EXPECT_EQ(f->property("Op_Id").toInt(), 0);
        ASSERT_EQ(f->brojRedova(), 2);
        EXPECT_EQ(f->tekuciRed(), 1);  // the last run
        EXPECT_EQ(f->tekst(1, 1), S("12.2010"));
        EXPECT_EQ(f->tekst(0, 3), S("Prva polovina"));
        f->cmdOdaberi_Click();
        EXPECT_EQ(f->property("Op_Id").toInt(), dec);
        EXPECT_EQ(f->property("Op_NAZIV").toString(), S("Decembar 2010: Ceo mesec"));
    }
    // A firm without runs: an empty list, nothing chosen.
    sesija().lngKomId = 3;
    std::unique_ptr<IzborOkvir> f(F_Obracun_Plata_Izbor::napravi());
    f->Ucitaj();
    EXPECT_EQ(f->brojRedova(), 0);
    f->cmdOdaberi_Click();
    EXPECT_EQ(f->property("Op_Id").toInt(), 0);
}

TEST_F(ObracuniPlataDb, IzborTipa) {
    IzborOkvir f(F_TOP_Izbor::opis());
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(" Izbor tipa obračuna plata"));
    const struct {
        const char* tekst;
        int redova;
    } slucajevi[] = {{"", 5}, {"polovina", 2}, {"deo po", 2}, {"Ceo", 1}, {"xyz", 0}, {"", 5}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        f.pretraga()->setText(QString::fromUtf8(s.tekst));
        EXPECT_EQ(f.brojRedova(), s.redova);
    }
    f.pretraga()->setText(S("Druga polovina"));
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Top_Id").toInt(), 5);
    EXPECT_EQ(f.property("Top_NAZIV").toString(), S("Druga polovina"));
}

// A delete takes the run's salary rows, salaries and minimum wages, whole or not at all, and
// leaves another run as it was.
TEST_F(ObracuniPlataDb, BrisanjeCeloIliNista) {
    const int a = dodaj(obracun(QDate(2010, 11, 1), 1, 1));
    const int b = dodaj(obracun(QDate(2010, 12, 1), 1, 2));
    plata(a, 98765.43, 70123.45, 16049.38);
    plata(a, 101234.57, 71876.55, 16450.62);
    plata(b, 99999.99, 71000.01, 16250.00);
    test::TestRukovalac poruke;
    const int tacaka = test::uSvakojTacki([this] { return otisak(); },
                                          [a] { return clsObracunPlata_BUS().Brisi(a); });
    EXPECT_GT(tacaka, 1);
    for (const char* t : {"Obracuni_Plata", "Najmanje_Zarade", "Plate"}) {
        EXPECT_EQ(redova(t, a), 0) << t;
        EXPECT_GT(redova(t, b), 0) << t;
    }
    EXPECT_EQ(skalar(S("SELECT COUNT(*) FROM Stavke_Plata")).toInt(), 4);  // b's four rows
}

// A new run and its minimum wages are stored together or not at all.
TEST_F(ObracuniPlataDb, DodavanjeCeloIliNista) {
    test::TestRukovalac poruke;
    EXPECT_GT(test::uSvakojTacki([this] { return otisak(); },
                                 [this] { return dodaj(obracun(QDate(2010, 12, 1), 1, 1)) > 0; }),
              1);
    EXPECT_EQ(skalar(S("SELECT COUNT(*) FROM Obracuni_Plata")).toInt(), 1);
    EXPECT_EQ(skalar(S("SELECT COUNT(*) FROM Najmanje_Zarade")).toInt(),
              skalar(S("SELECT COUNT(*) FROM Stepen_Skolske_Spreme")).toInt());
}

TEST_F(ObracuniPlataDb, ProknjizenSeNeBrise) {
    const int a = dodaj(obracun(QDate(2010, 11, 1), 1, 1));
    plata(a, 98765.43, 70123.45, 16049.38);
    Sql::izvrsi(db(), S("UPDATE Obracuni_Plata SET Op_Proknjizen_Fin = -1 WHERE Op_Id = :o"),
                {{S("o"), a}});
    const QString pre = otisak();
    test::TestRukovalac poruke;
    EXPECT_FALSE(clsObracunPlata_BUS().Brisi(a));
    EXPECT_EQ(otisak(), pre);
    bool receno = false;
    for (const auto& p : poruke.poruke)
        receno |= QString(p.tekst + p.prikaz).contains(S("proknji`en"));
    EXPECT_TRUE(receno);
}

}  // namespace

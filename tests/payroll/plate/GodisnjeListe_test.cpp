// An employment's yearly lists and the firm's M-4 auxiliary summary: the yearly slip by the
// run's date with unposted salaries, the average over whole months of posted salaries divided
// by the months that have one, the employee's M-4 list of the first ten active groups month by
// month; the summary's columns (base less sick leave, twice the employer's pension less the
// sick leave's share, empty sums), its persons and their order, the same rows through the
// procedure, and its failures.
#include "data/KatalogProcedura.h"
#include "payroll/plate/M4PomocniZbirni.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "tests/payroll/plate/Plate.h"

#include <QDate>
#include <cmath>

using namespace zorel;

namespace {

#define S QStringLiteral

class GodisnjeListeDb : public test::PlateDb {
  protected:
    // A posted (or unposted) salary of the employment in a new run of that month.
    int plataUMesecu(int radId, const QDate& mesec, bool proknjizeno, int komId = 1) {
        return plata(obracun(mesec, komId), radId, proknjizeno);
    }
    void rodjen(int radId, const QDate& d) {
        Sql::izvrsi(db(),
                    S("UPDATE Fizicka_Lica SET FL_Datum_Rodjenja = :d WHERE Fl_Id = (SELECT "
                      "Fl_Id FROM Radi WHERE Rad_Id = :r)"),
                    {{S("d"), d.startOfDay()}, {S("r"), radId}});
    }
    void procenatPio(double p) {
        Sql::izvrsi(db(),
                    S("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = :p WHERE Sop_Element = "
                      "'POSLODAVAC_PIO'"),
                    {{S("p"), p}});
    }
    // The value of a field in the row whose `kljuc` column holds `naziv`; "-" when no row.
    static QVariant polje(RecordSet& rs, const char* kljuc, const QString& naziv,
                          const char* kolona) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(QLatin1String(kljuc)).toString() == naziv)
                return rs.value(QLatin1String(kolona));
        return S("-");
    }
    static QStringList kolona(RecordSet& rs, const char* ime) {
        QStringList l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.value(QLatin1String(ime)).toString();
        return l;
    }
    static void blizu(const QVariant& v, double ocekivano) {
        ASSERT_FALSE(v.isNull());
        EXPECT_NEAR(v.toDouble(), ocekivano, 1e-7);
    }
};

// Every salary of the year by the run's date, posted or not: a run of December calculated in
// January counts into the new year; hours and dinars summed per element, sorted by group.
TEST_F(GodisnjeListeDb, GodisnjiListicPoDatumuObracuna) {
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    const int mart = plataUMesecu(rad, QDate(2026, 3, 1), true);
    const int april = plataUMesecu(rad, QDate(2026, 4, 1), false);
    const int decembar = plataUMesecu(rad, QDate(2025, 12, 1), true);
    const int stari = plataUMesecu(rad, QDate(2025, 11, 1), true);
    Sql::izvrsi(db(),
                S("UPDATE Obracuni_Plata SET Op_Datum = :d WHERE Op_Id = (SELECT Op_Id FROM "
                  "Plate WHERE Plt_Id = :p)"),
                {{S("d"), QDate(2026, 1, 5).startOfDay()}, {S("p"), decembar}});
    element(mart, "PO_VREMENU", 333.27, 3.333);
    element(april, "PO_VREMENU", 99.99, 1.5);
    element(decembar, "PO_VREMENU", 0.01, 0.25);
    element(stari, "PO_VREMENU", 5000.0, 8.0);
    element(mart, "UKUPNA_NETO_ZARADA", 45678.91);
    clsStavkePlata_BUS st;
    ASSERT_EQ(st.IzlistajGodisnjiListic(rad, 2026), -1);
    RecordSet& l = st.rsLista;
    EXPECT_EQ(l.RecordCount(), 2);
    blizu(polje(l, "Sop_Element", S("PO_VREMENU"), "Splt_Dinara"), 333.27 + 99.99 + 0.01);
    blizu(polje(l, "Sop_Element", S("PO_VREMENU"), "Splt_Casova"), 3.333 + 1.5 + 0.25);
    EXPECT_EQ(polje(l, "Sop_Element", S("PO_VREMENU"), "Sort").toInt(), 1);
    EXPECT_EQ(polje(l, "Sop_Element", S("UKUPNA_NETO_ZARADA"), "Sort").toInt(), 10);
    EXPECT_EQ(kolona(l, "Sop_Naziv"), (QStringList{S("Rad po vremenu"), S("Ukupna neto zarada")}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The period widened to whole months; posted salaries only, divided by the months that have
// one; none gives no rows.
TEST_F(GodisnjeListeDb, ProsecnaPlata) {
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    const int mart = plataUMesecu(rad, QDate(2026, 3, 1), true);
    const int april = plataUMesecu(rad, QDate(2026, 4, 1), false);
    const int maj = plataUMesecu(rad, QDate(2026, 5, 1), true);
    element(mart, "PO_VREMENU", 1000.01, 3.333);
    element(april, "PO_VREMENU", 7777.77, 8.0);
    element(maj, "PO_VREMENU", 2000.02, 1.5);
    element(maj, "UKUPNA_NETO_ZARADA", 99.99);
    struct Slucaj {
        QDate od, doDana;
        int redova;
        double dinara, casova, neto;
    };
    for (const Slucaj& c : {Slucaj{{2026, 3, 15}, {2026, 5, 10}, 2, 1500.015, 2.4165, 49.995},
                            Slucaj{{2026, 5, 31}, {2026, 5, 1}, 2, 2000.02, 1.5, 99.99},
                            Slucaj{{2026, 4, 2}, {2026, 4, 29}, 0, 0, 0, 0},
                            Slucaj{{2026, 6, 1}, {2026, 7, 31}, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.od.toString().toStdString());
        clsStavkePlata_BUS st;
        ASSERT_EQ(st.IzlistajProsecnuPlatu(rad, c.od.startOfDay(), c.doDana.startOfDay()), -1);
        RecordSet& l = st.rsLista;
        ASSERT_TRUE(l.IsOpen());
        ASSERT_EQ(l.RecordCount(), c.redova);
        if (c.redova == 0) continue;
        blizu(polje(l, "Sop_Element", S("PO_VREMENU"), "Splt_Dinara"), c.dinara);
        blizu(polje(l, "Sop_Element", S("PO_VREMENU"), "Splt_Casova"), c.casova);
        blizu(polje(l, "Sop_Element", S("UKUPNA_NETO_ZARADA"), "Splt_Dinara"), c.neto);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// Every active element of the first ten groups, with or without amounts; the posted salaries
// of the active firm per run month, Null for a month without any.
TEST_F(GodisnjeListeDb, M4PomocniPoMesecima) {
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    const int mart = plataUMesecu(rad, QDate(2026, 3, 1), true);
    const int mart2 = plataUMesecu(rad, QDate(2026, 3, 1), true);
    const int april = plataUMesecu(rad, QDate(2026, 4, 1), false);
    const int druga = plataUMesecu(rad, QDate(2026, 5, 1), true, 2);
    const int prosla = plataUMesecu(rad, QDate(2025, 12, 1), true);
    element(mart, "PO_VREMENU", 1000.01, 3.333);
    element(mart2, "PO_VREMENU", 0.01);
    element(april, "PO_VREMENU", 7777.77);
    element(druga, "PO_VREMENU", 555.55);
    element(prosla, "PO_VREMENU", 1.0);
    element(mart, "OSNOVICA_POREZ", 10.0);
    Sql::izvrsi(db(), S("UPDATE Shema_Obracuna_Plata SET Sop_Aktivan = 0 WHERE Sop_Element = "
                        "'OSNOVICA_POREZ'"));
    clsStavkePlata_BUS st;
    ASSERT_EQ(st.IzlistajM4Pomocni(rad, 2026), -1);
    RecordSet& l = st.rsLista;
    ASSERT_EQ(l.FieldCount(), 17);
    const QStringList nazivi = kolona(l, "Sop_Naziv");
    for (const char* ima : {"Redovan rad", "Rad po vremenu", "Ukupna neto zarada", "Bolovanja"})
        EXPECT_TRUE(nazivi.contains(QString::fromUtf8(ima))) << ima;
    // Group 11 and its elements, group 15's employer pension, the inactive element: missing.
    for (const char* nema : {"Ostali časovi", "PIO - poslodavac", "Osnovica za porez"})
        EXPECT_FALSE(nazivi.contains(QString::fromUtf8(nema))) << nema;
    const QStringList sort = kolona(l, "Sort");
    for (int i = 1; i < sort.size(); ++i) EXPECT_LE(sort[i - 1].toInt(), sort[i].toInt());
    EXPECT_LE(sort.last().toInt(), 10);
    blizu(polje(l, "Sop_Naziv", S("Rad po vremenu"), "Mart"), 1000.02);
    blizu(polje(l, "Sop_Naziv", S("Rad po vremenu"), "Ukupno"), 1000.02);
    for (const char* m : {"Januar", "April", "Maj", "Decembar"})
        EXPECT_TRUE(polje(l, "Sop_Naziv", S("Rad po vremenu"), m).isNull()) << m;
    EXPECT_TRUE(polje(l, "Sop_Naziv", S("Redovan rad"), "Ukupno").isNull());
    EXPECT_TRUE(poruke.poruke.empty());
}

class M4ZbirniDb : public GodisnjeListeDb {
  protected:
    // Both routes: the business class and the procedure, which must give the same rows.
    RecordSet zbirni(int godina, bool osnivaci) {
        clsStavkePlata_BUS a;
        EXPECT_TRUE(a.IzlistajM4PomocniZbirni(godina, osnivaci));
        clsStavkePlata_BUS b;
        EXPECT_EQ(b.IzlistajM4PomocniZbirni_Novi(godina, osnivaci), -1);
        EXPECT_EQ(a.rsLista.FieldCount(), 66);
        EXPECT_EQ(b.rsLista.FieldCount(), 66);
        EXPECT_EQ(a.rsLista.RecordCount(), b.rsLista.RecordCount());
        for (a.rsLista.MoveFirst(), b.rsLista.MoveFirst(); !a.rsLista.Eof() && !b.rsLista.Eof();
             a.rsLista.MoveNext(), b.rsLista.MoveNext())
            for (int i = 0; i < 66; ++i) EXPECT_EQ(a.rsLista.value(i), b.rsLista.value(i)) << i;
        return a.rsLista;
    }
};

// A month of 100,000 base, 20,000 sick leave and 11,000 employer pension at 11 %, and the same
// with cents at 10.5 %; a person with sick leave alone, an unposted salary, a founder, and the
// year.
TEST_F(M4ZbirniDb, KoloneIOsobe) {
    struct Slucaj {
        int godina;
        double p, osnovica, bolovanje, pio, bruto, doprinosi, doprinosiBolovanja;
    };
    for (const Slucaj& c :
         {Slucaj{2024, 11, 100000, 20000, 11000, 80000, 17600, 4400},
          Slucaj{2025, 10.5, 123456.78, 23456.78, 12962.96, 100000.00, 20999.9962, 4925.9238}}) {
        SCOPED_TRACE(c.godina);
        Sql::izvrsi(db(), S("DELETE FROM Stavke_Plata"));
        Sql::izvrsi(db(), S("DELETE FROM Plate"));
        procenatPio(c.p);
        const int a = radnik("Perić", QDate(2020, 1, 1));
        const int mart = plataUMesecu(a, QDate(c.godina, 3, 1), true);
        element(mart, "OSNOVICA_DOPRINOSI", c.osnovica);
        element(mart, "BOLOVANJE_DO_30", c.bolovanje * 0.75);
        element(mart, "BOLOVANJE_100", c.bolovanje * 0.25);
        element(mart, "POSLODAVAC_PIO", c.pio);
        element(mart, "UKUPNA_NETO_ZARADA", 3.333 * 99.99);
        // Not posted: left out of every sum.
        const int april = plataUMesecu(a, QDate(c.godina, 4, 1), false);
        element(april, "OSNOVICA_DOPRINOSI", 999.99);
        element(april, "POSLODAVAC_PIO", 99.99);
        // Sick leave alone in May.
        const int b = radnik("Babić", QDate(2020, 1, 1));
        const int maj = plataUMesecu(b, QDate(c.godina, 5, 1), true);
        element(maj, "BOLOVANJE_PREKO_30", 5000.55);
        const int osnivac = radnik("Osnivač", QDate(2020, 1, 1));
        Sql::izvrsi(db(), S("UPDATE Radi SET Rad_Osnivac = -1 WHERE Rad_Id = :r"),
                    {{S("r"), osnivac}});
        element(plataUMesecu(osnivac, QDate(c.godina, 3, 1), true), "OSNOVICA_DOPRINOSI", 1.0);

        RecordSet rs = zbirni(c.godina, false);
        ASSERT_EQ(kolona(rs, "Naziv"), (QStringList{S("Perić Ana"), S("Babić Ana")}));
        const QString per = S("Perić Ana"), bab = S("Babić Ana");
        blizu(polje(rs, "Naziv", per, "Mart_Bruto"), c.bruto);
        blizu(polje(rs, "Naziv", per, "Mart_Doprinosi"), c.doprinosi);
        blizu(polje(rs, "Naziv", per, "Mart_Bruto_Bolovanje"), c.bolovanje);
        blizu(polje(rs, "Naziv", per, "Mart_Doprinosi_Bolovanje"), c.doprinosiBolovanja);
        blizu(polje(rs, "Naziv", per, "Mart_Neto"), 333.26667);
        blizu(polje(rs, "Naziv", per, "Ukupno_Bruto"), c.bruto);
        blizu(polje(rs, "Naziv", per, "Ukupno_Doprinosi"), c.doprinosi);
        for (const char* f : {"April_Bruto", "April_Doprinosi", "April_Neto", "Januar_Bruto"})
            EXPECT_TRUE(polje(rs, "Naziv", per, f).isNull()) << f;
        // Only sick leave: no gross, no pension contributions; the compensation and its share.
        EXPECT_TRUE(polje(rs, "Naziv", bab, "Maj_Bruto").isNull());
        EXPECT_TRUE(polje(rs, "Naziv", bab, "Maj_Doprinosi").isNull());
        blizu(polje(rs, "Naziv", bab, "Maj_Bruto_Bolovanje"), 5000.55);
        blizu(polje(rs, "Naziv", bab, "Maj_Doprinosi_Bolovanje"), 5000.55 * 2 * c.p / 100);
        blizu(polje(rs, "Naziv", bab, "Ukupno_Bruto_Bolovanje"), 5000.55);

        RecordSet osn = zbirni(c.godina, true);
        EXPECT_EQ(kolona(osn, "Naziv"), (QStringList{S("Osnivač Ana")}));
        EXPECT_EQ(zbirni(c.godina + 10, false).RecordCount(), 0);
        Sql::izvrsi(db(), S("DELETE FROM Stavke_Plata"));
        Sql::izvrsi(db(), S("DELETE FROM Plate"));
        Sql::izvrsi(db(), S("DELETE FROM Radi"));
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// Ordered by day, month and year of birth; a leading "?" of the name becomes "Ć"; a person with
// a salary of the year but none posted has a row of empty sums.
TEST_F(M4ZbirniDb, RedosledPoRodjenju) {
    struct Osoba {
        const char* prezime;
        QDate rodjen;
    };
    for (const Osoba& o : {Osoba{"Kasni", {1980, 5, 15}}, Osoba{"?irić", {1990, 1, 20}},
                           Osoba{"Rani", {1975, 5, 15}}, Osoba{"Prvi", {1999, 12, 1}}}) {
        const int r = radnik(o.prezime, QDate(2020, 1, 1));
        rodjen(r, o.rodjen);
        element(plataUMesecu(r, QDate(2026, 2, 1), true), "UKUPNA_NETO_ZARADA", 1.5);
    }
    const int bez = radnik("Neproknjižen", QDate(2020, 1, 1));
    rodjen(bez, QDate(1970, 6, 30));
    element(plataUMesecu(bez, QDate(2026, 2, 1), false), "UKUPNA_NETO_ZARADA", 8.0);
    RecordSet rs = zbirni(2026, false);
    EXPECT_EQ(kolona(rs, "Naziv"), (QStringList{S("Prvi Ana"), S("Rani Ana"), S("Kasni Ana"),
                                                S("Ćirić Ana"), S("Neproknjižen Ana")}));
    blizu(polje(rs, "Naziv", S("Rani Ana"), "Februar_Neto"), 1.5);
    for (int i = 1; i < 66; ++i)
        EXPECT_TRUE(
            polje(rs, "Naziv", S("Neproknjižen Ana"), rs.definicija(i).ime.toUtf8()).isNull());
}

// A scheme without "BOLOVANJE_100" has no such sick leave; without another code the summary
// fails: reported once under the business class, or by the data access for the procedure.
TEST_F(M4ZbirniDb, ElementiSheme) {
    const int r = radnik("Perić", QDate(2020, 1, 1));
    const int plt = plataUMesecu(r, QDate(2026, 3, 1), true);
    element(plt, "OSNOVICA_DOPRINOSI", 1000.0);
    element(plt, "BOLOVANJE_100", 300.0);
    element(plt, "BOLOVANJE_DO_30", 100.0);
    Sql::izvrsi(db(), S("UPDATE Shema_Obracuna_Plata SET Sop_Element = 'X' WHERE Sop_Element = "
                        "'BOLOVANJE_100'"));
    RecordSet rs = zbirni(2026, false);
    blizu(polje(rs, "Naziv", S("Perić Ana"), "Mart_Bruto"), 900.0);
    blizu(polje(rs, "Naziv", S("Perić Ana"), "Mart_Bruto_Bolovanje"), 100.0);
    EXPECT_TRUE(poruke.poruke.empty());

    Sql::izvrsi(db(), S("UPDATE Shema_Obracuna_Plata SET Sop_Element = 'Y' WHERE Sop_Element = "
                        "'BOLOVANJE_PORODILJSKO'"));
    clsStavkePlata_BUS a;
    EXPECT_FALSE(a.IzlistajM4PomocniZbirni(2026, false));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].prikaz.contains(S("BOLOVANJE_PORODILJSKO")))
        << poruke.poruke[0].prikaz.toStdString();
    poruke.poruke.clear();
    clsStavkePlata_BUS b;
    EXPECT_EQ(b.IzlistajM4PomocniZbirni_Novi(2026, false), -1);
    EXPECT_FALSE(b.rsLista.IsOpen() && b.rsLista.RecordCount() > 0);
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

}  // namespace

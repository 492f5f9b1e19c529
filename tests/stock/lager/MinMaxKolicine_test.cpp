// The planning quantities screen: the shortage and surplus rules as a table, the real balance
// less unposted invoices, saving a typed cell and the opening choice of location.
#include "stock/lager/MinMaxKolicine.h"
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Upisnik.h"
#include "stock/lager/F_SLG_MinMaxKol.h"
#include "stock/pozicije/Rezervacije.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/modRs.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Input rows as the position list gives them.
RecordSet ulaz(double kolUl, double kolIzl, double realno, double min, double maks, double opt) {
    // Zlg_Id and Rob_Id are declared but never given a value, so the rules under test have to work
    // from the quantities, the real balance and the three planning figures alone.
    RecordSet rs = RecordSet::napravi({{s("Slg_Id"), AdoTip::adInteger, 4},
                                       {s("Zlg_Id"), AdoTip::adInteger, 4},
                                       {s("Rob_Id"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 30},
                                       {s("Slg_Kol_Ul"), AdoTip::adDouble, 8},
                                       {s("Slg_Kol_Izl"), AdoTip::adDouble, 8},
                                       {s("Realno_Stanje"), AdoTip::adDouble, 8},
                                       {s("Slg_Minimalna_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Slg_Maksimalna_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Slg_Optimalna_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Slg_Oznaka"), AdoTip::adVarWChar, 30}});
    // One AddNew and one Update, so exactly one row goes in; this is why the table test can insist
    // on a RecordCount of 1.
    rs.AddNew();
    rs.setValue(s("Slg_Id"), 1);
    rs.setValue(s("Rob_Sifra"), s("A"));
    rs.setValue(s("Slg_Kol_Ul"), kolUl);
    rs.setValue(s("Slg_Kol_Izl"), kolIzl);
    rs.setValue(s("Realno_Stanje"), realno);
    rs.setValue(s("Slg_Minimalna_Kolicina"), min);
    rs.setValue(s("Slg_Maksimalna_Kolicina"), maks);
    rs.setValue(s("Slg_Optimalna_Kolicina"), opt);
    // The spaces around the label are deliberate input: the table test expects "polica", so the
    // trimming is checked in each case.
    rs.setValue(s("Slg_Oznaka"), s(" polica "));
    rs.Update();
    return rs;
}

// Turns a null cell into NAN, so one double can stand for both "empty" and a number. NAN is never
// equal to itself, so the result has to be tested with isnan and not by comparison.
double ili(const QVariant& v) { return v.isNull() ? NAN : v.toDouble(); }

TEST(MinMaxKolicine, Redovi) {
    struct Slucaj {
        const char* opis;
        double kolUl, kolIzl, realno, min, maks, opt;
        double manjak, visak;  // NAN: empty
    };
    // Both differences use the real balance. A book balance of 12 with 7 real and a minimum of 8
    // is short by 1; 25 real over a maximum of 20 is a surplus of 5; -2 real against a minimum of
    // 3 is short by 5. Exactly on the limit (8, 8, 8) gives neither, and the optimum of 9 in that
    // row changes nothing.
    const Slucaj slucajevi[] = {
        {"min 10, realno 4", 4, 0, 4, 10, 0, 0, 6, NAN},
        {"maks 0 nikad visak", 1000, 0, 1000, 0, 0, 0, NAN, NAN},
        {"iznad maksimuma", 30, 5, 25, 0, 20, 0, NAN, 5},
        {"knjigovodstveno iznad, realno ispod", 12, 0, 7, 8, 0, 0, 1, NAN},
        {"tacno na minimumu", 8, 0, 8, 8, 8, 9, NAN, NAN},
        {"negativno realno", 0, 0, -2, 3, 1, 0, 5, NAN},
    };
    for (const Slucaj& c : slucajevi) {
        RecordSet r =
            MinMaxKolicine::Redovi(ulaz(c.kolUl, c.kolIzl, c.realno, c.min, c.maks, c.opt));
        ASSERT_EQ(r.RecordCount(), 1) << c.opis;
        r.MoveFirst();
        // The book balance is received less issued and takes no notice of the real balance: 30 - 5
        // = 25, and in the fourth case 12 although the real balance is 7.
        EXPECT_DOUBLE_EQ(r.value(s("Stanje")).toDouble(), c.kolUl - c.kolIzl) << c.opis;
        // Compares one column with its expected value, where NAN demands an empty cell. A plain 0
        // in the cell would therefore fail a case that expects NAN.
        const auto isto = [&](const char* polje, double ocekivano) {
            const double v = ili(r.value(QLatin1String(polje)));
            if (std::isnan(ocekivano))
                EXPECT_TRUE(std::isnan(v)) << c.opis << " " << polje;
            else
                EXPECT_DOUBLE_EQ(v, ocekivano) << c.opis << " " << polje;
        };
        isto("Manjak", c.manjak);
        isto("Visak", c.visak);
        // A planning quantity of 0 shows empty.
        isto("Slg_Minimalna_Kolicina", c.min == 0 ? NAN : c.min);
        isto("Slg_Maksimalna_Kolicina", c.maks == 0 ? NAN : c.maks);
        isto("Slg_Optimalna_Kolicina", c.opt == 0 ? NAN : c.opt);
        EXPECT_EQ(r.value(s("Slg_Oznaka")).toString(), s("polica")) << c.opis;
    }
}

// Unposted invoice lines of the location, standing in for the sales folders' invoices.
class MinMaxKolicineDb : public test::LagerDb {
  protected:
    void SetUp() override {
        // The base comes first because the table below is created through db().
        LagerDb::SetUp();
        Shema::izvrsiDdl(db(), s("CREATE TABLE Test_MinMax_Racuni (Zlg_Id INTEGER, Rob_Id "
                                 "INTEGER, Datum DATETIME, Kolicina DOUBLE PRECISION);"));
        Zamene zamene;
        // Registered under a kind and the name "test"; TearDown has to give the same pair to
        // remove it. The test table has no expiry date, so the query supplies Vazi_Do as a NULL
        // cast to a date, which gives the column a type.
        Rezervacije::registruj({Rezervacije::Vrsta::NeproknjizeniRacuni, s("test"),
                                s("SELECT Zlg_Id, Rob_Id, Datum, CAST(NULL AS DATE) AS Vazi_Do, "
                                  "Kolicina FROM Test_MinMax_Racuni")});
    }
    void TearDown() override {
        // The source is withdrawn before its table is dropped, so no registered query is left
        // pointing at a table that is gone.
        Rezervacije::odjavi(Rezervacije::Vrsta::NeproknjizeniRacuni, s("test"));
        Sql::izvrsi(db(), s("DROP TABLE Test_MinMax_Racuni"));
        LagerDb::TearDown();
    }
    void racun(int robId, double kolicina, const QDate& datum) {
        Sql::izvrsi(db(), s("INSERT INTO Test_MinMax_Racuni VALUES (:z, :r, :d, :k)"),
                    {{s("z"), lager},
                     {s("r"), robId},
                     {s("d"), QDateTime(datum, QTime(0, 0))},
                     {s("k"), kolicina}});
    }
    // The form's row of the article.
    static bool naRobu(F_SLG_MinMaxKol& f, int robId) {
        // Searches by moving the form's current row, and leaves the form on the row it found. The
        // vrednost and otkucaj calls that follow depend on that position; after a false result the
        // form stands on the last row.
        for (int r = 0; r < f.brojRedova(); ++r) {
            f.PostaviRed(r);
            if (f.vrednost(s("Rob_ID")).toInt() == robId) return true;
        }
        return false;
    }
    // Types `v` into the current row's cell of `polje`, as the grid does.
    static void otkucaj(F_SLG_MinMaxKol& f, const char* polje, const QVariant& v) {
        // The column is found by the field name kept in the header's user role, so neither the
        // caption nor the column order matters.
        QAbstractItemModel* m = f.grid()->model();
        int k = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::UserRole + 1).toString() ==
                QLatin1String(polje))
                k = c;
        // A failed ASSERT leaves only this helper and not the calling test, so the caller's later
        // checks still run.
        ASSERT_GE(k, 0);
        ASSERT_TRUE(m->setData(m->index(f.tekuciRed(), k), v, Qt::EditRole));
    }
};

TEST_F(MinMaxKolicineDb, Ekran) {
    const int a = roba(s("A1")), b = roba(s("B1"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Jm_Id = 750"));
    const int slgA = pozicija(a, 12, 1, 0);
    pozicija(b, 3, 1, 0);
    const QDate danas = Sat::danas();
    // Only this invoice lowers the real balance: 12 - 5 = 7. If the one for 100 from 31 December
    // were counted too, the result would be -93.
    racun(a, 5, danas);
    racun(a, 100, QDate(danas.year() - 1, 12, 31));  // last year's: not counted

    // Cancelling the opening choice closes the screen.
    {
        // The answer has to be in place before Show, because Show itself opens the location
        // dialog. The block ends this form and its answers before the second set is created.
        test::ModalniOdgovori modalni({[](QWidget& w) { test::klikni(w, "cmdOdustani"); }});
        F_SLG_MinMaxKol f;
        f.Show();
        EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("F_Zlg_Izbor")});
        EXPECT_FALSE(f.isVisible());
    }
    test::ModalniOdgovori modalni({[](QWidget& w) {
        w.findChild<QLineEdit*>(s("txtNaziv"))->setText(s("Prodav"));
        test::klikni(w, "cmdOdaberi");
    }});
    F_SLG_MinMaxKol f;
    f.resize(1200, 500);
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.lngZlgId, lager);
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel2"))->text(), s("LAGER: Prodavnica"));
    ASSERT_EQ(f.brojRedova(), 2);
    ASSERT_TRUE(naRobu(f, a));
    EXPECT_DOUBLE_EQ(f.vrednost(s("Stanje")).toDouble(), 12);
    EXPECT_DOUBLE_EQ(f.vrednost(s("Realno_Stanje")).toDouble(), 7);

    // A minimum of 8: short by 1 against the real balance, though the book balance is above.
    otkucaj(f, "Slg_Minimalna_Kolicina", 8.0);
    // The row is found again after each typed cell, so the checks do not depend on which row is
    // current once the value has been saved.
    ASSERT_TRUE(naRobu(f, a));
    EXPECT_DOUBLE_EQ(f.vrednost(s("Manjak")).toDouble(), 1);
    EXPECT_TRUE(f.vrednost(s("Visak")).isNull());
    EXPECT_DOUBLE_EQ(polje(slgA, "Slg_Minimalna_Kolicina"), 8);

    // The label alone: the quantities stay.
    otkucaj(f, "Slg_Oznaka", s("  polica 3 "));
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Slg_Oznaka FROM Stv_Lag WHERE Slg_Id = :i"), {{s("i"), slgA}})
            .toString(),
        s("polica 3"));
    // Still 8: saving the label did not write over the planning quantities with empty or zero
    // values.
    EXPECT_DOUBLE_EQ(polje(slgA, "Slg_Minimalna_Kolicina"), 8);
    ASSERT_TRUE(naRobu(f, a));
    EXPECT_EQ(f.vrednost(s("Slg_Oznaka")).toString(), s("polica 3"));

    // Typing 0 stores 0 and empties the cell; the shortage goes.
    otkucaj(f, "Slg_Minimalna_Kolicina", 0.0);
    EXPECT_DOUBLE_EQ(polje(slgA, "Slg_Minimalna_Kolicina"), 0);
    ASSERT_TRUE(naRobu(f, a));
    EXPECT_TRUE(f.vrednost(s("Slg_Minimalna_Kolicina")).isNull());
    EXPECT_TRUE(f.vrednost(s("Manjak")).isNull());

    RecordSet l = f.Labele();
    ASSERT_EQ(l.RecordCount(), 1);  // no type of goods
    l.MoveFirst();
    EXPECT_EQ(l.value(s("Labela")).toString() + l.value(s("Tekst")).toString(),
              s("Lager:Prodavnica"));
    EXPECT_TRUE(poruke.poruke.empty());
    f.close();
}

// The list keeps articles without a unit of measure, and counts the unposted invoices of the
// program clock's year: with the clock in another year than the computer's, an invoice dated
// in the computer's year is not counted; fractional quantities are taken as they are.
TEST_F(MinMaxKolicineDb, BezJediniceIGodinaSata) {
    // Five years ahead, so the program clock's year and the computer's year cannot be the same.
    const int godina = QDate::currentDate().year() + 5;
    Sat::postavi([godina] { return QDateTime(QDate(godina, 3, 15), QTime(9, 0)); });
    const int a = roba(s("A1")), b = roba(s("B1"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Jm_Id = 750 WHERE Rob_Id = :r"), {{s("r"), a}});
    pozicija(a, 12.5, 1, 0);
    pozicija(b, 3.25, 1, 0);
    // Both ends of the clock's year count, 1 January and 31 December; the next 1 January and the
    // computer's today do not. That leaves 12.5 - 2.25 = 10.25 for A1 and 3.25 - 0.125 = 3.125 for
    // B1.
    racun(a, 2.25, QDate(godina, 1, 1));
    racun(a, 100, QDate::currentDate());
    racun(a, 7, QDate(godina + 1, 1, 1));
    racun(b, 0.125, QDate(godina, 12, 31));
    clsSLG slg;
    // Goes past the form: the list is loaded into rsLista and handed to Redovi, the same rule
    // function the table test uses.
    slg.NapuniListuZaMinMaxKolicine(lager);
    RecordSet r = MinMaxKolicine::Redovi(slg.rsLista);
    QStringList redovi;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        redovi << r.value(s("Rob_Sifra")).toString() + QLatin1Char('|') +
                      r.value(s("Jm_Oznaka")).toString() + QLatin1Char('|') +
                      QString::number(r.value(s("Stanje")).toDouble(), 'f', 4) + QLatin1Char('|') +
                      QString::number(r.value(s("Realno_Stanje")).toDouble(), 'f', 4);
    // B1 was given no unit, so nothing stands between its two bars; a list that required a unit
    // would lose the row altogether.
    EXPECT_EQ(redovi, (QStringList{s("A1|kom|12.5000|10.2500"), s("B1||3.2500|3.1250")}));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

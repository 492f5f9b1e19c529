// The register of incoming invoices: the first selection (posting dates from 1 January or,
// under "BREM", from the first of the month; cancelled, the register stays unseen), the series
// panel, the filter boxes (box 0 an equal ordinal, the others "contain", an apostrophe as it
// stands, empty boxes hiding rows without a number), the views over one list, the reload back
// to the standard view, the service-mode and one-way posting entries, and closing dropping the
// contract.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "purchasing/knjiga/F_UR_Izbor.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class UrKnjigaRegistarDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Modalno::postaviRukovaoca([this](QObject* o) {
            auto* d = qobject_cast<F_Ur_Knjiga_Sel1*>(o);
            if (!d) return 0;
            predlog = d->sel;
            if (!izabrati) return 0;
            d->sel.dtOdKnj = d->sel.dtDoKnj = QDateTime();  // every posting date
            d->sel.blnInostrani = inostrani;
            d->blnSelektovati = true;
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        sesija().strVrstaDelatnosti.clear();
        sesija().blnServisniRezim = false;
        sesija().blnJednosmernoKnjizenje = false;
        BazaTest::TearDown();
    }
    int racun(int redBr, const char* brDok, const char* dobavljac, double vrednost,
              bool ino = false) {
        const int pl =
            Sql::skalar(db(),
                        s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                          "(:s, :n) RETURNING Pl_Id"),
                        {{s("s"), QString::number(redBr)}, {s("n"), QString::fromUtf8(dobavljac)}})
                .toInt();
        return Sql::skalar(db(),
                           s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, "
                             "Zur_Vrednost, Zur_Ino, Zur_Kurs, Zur_Datum_Knjizenja) VALUES "
                             "(1, :p, :r, :b, :v, :i, 117.5, '2027-01-05') RETURNING Zur_Id"),
                           {{s("p"), pl},
                            {s("r"), redBr},
                            {s("b"), brDok ? QVariant(QString::fromUtf8(brDok)) : QVariant()},
                            {s("v"), vrednost},
                            {s("i"), ino ? -1 : 0}})
            .toInt();
    }
    QStringList naslovi(const F_Ur_Knjiga& k) {
        QStringList l;
        const auto* m = k.grid()->model();
        for (int i = 0; i < m->columnCount(); ++i)
            if (!k.grid()->isColumnHidden(i)) l << m->headerData(i, Qt::Horizontal).toString();
        return l;
    }

    bool izabrati = true;
    bool inostrani = false;
    SelekcijaKnjigeUR predlog;
    test::TestRukovalac poruke;
};

TEST_F(UrKnjigaRegistarDb, PrvaSelekcijaIPeriodKnjizenja) {
    izabrati = false;
    sesija().strVrstaDelatnosti = s("BREM");
    F_Ur_Knjiga k;
    k.sel.lngUgoId = 3;  // a contract preset reaches the dialog
    k.Show();
    EXPECT_FALSE(k.isVisible());
    EXPECT_TRUE(k.blnSelekcijaOtkazana);
    const QDate danas = QDate::currentDate();
    EXPECT_EQ(predlog.dtOdKnj.date(), QDate(danas.year(), danas.month(), 1));
    EXPECT_EQ(predlog.dtDoKnj.date(), danas);
    EXPECT_EQ(predlog.lngUgoId, 3);
    EXPECT_EQ(k.sel.lngUgoId, 0);
    sesija().strVrstaDelatnosti.clear();
    F_Ur_Knjiga d;
    d.sel.lngPlId = 9;
    d.Show();
    EXPECT_EQ(predlog.dtOdKnj.date(), QDate(danas.year(), 1, 1));
    EXPECT_EQ(predlog.lngPlId, 0);  // a fresh supplier at each opening
}

TEST_F(UrKnjigaRegistarDb, FilteriPrikaziIZatvaranje) {
    racun(12, "A-12", "Petrovic", 1234.56);
    racun(3, "B-3", "O'Brien", 10.01);
    racun(4, nullptr, "Bez broja", 1);
    racun(5, "INO", "Strani", 1175, true);
    sesija().blnServisniRezim = false;
    sesija().blnJednosmernoKnjizenje = true;
    F_Ur_Knjiga k;
    k.sel.lngUgoId = 0;
    k.Show();
    ASSERT_TRUE(k.isVisible());
    EXPECT_EQ(k.brojRedova(), 3);
    EXPECT_EQ(k.findChild<QLabel*>(s("Panel2"))->text(), modFont::ZaPrikaz(s("DOMA]I RA^UNI")));
    EXPECT_FALSE(k.findChild<QAction*>(s("mnuRenumeracija"))->isVisible());
    EXPECT_FALSE(k.findChild<QAction*>(s("mnuRasknjizi"))->isEnabled());
    EXPECT_FALSE(k.findChild<QAction*>(s("mnuRasknjiziSve"))->isEnabled());

    k.PrikaziFilter(true);
    EXPECT_EQ(k.brojRedova(), 2);  // every box empty: rows without a number hidden
    k.txtFilter(0)->setText(s("12"));
    EXPECT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.vrednost(s("Zur_Br_Dok")).toString(), s("A-12"));
    k.txtFilter(0)->setText(s("1"));
    EXPECT_EQ(k.brojRedova(), 0);  // equal, not "contains"
    k.txtFilter(0)->clear();
    k.txtFilter(4)->setText(s("'bri"));
    EXPECT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.vrednost(s("Zur_Red_Br")).toInt(), 3);
    EXPECT_EQ(k.tekstStatusa(), s("1-i od 1"));

    // The views share the list; the frame is hidden and every row shows.
    k.PrikaziTip(F_Ur_Knjiga::Prikaz::Likvidatura);
    EXPECT_FALSE(k.filterPrikazan());
    EXPECT_EQ(k.brojRedova(), 3);
    EXPECT_TRUE(naslovi(k).contains(s("Preostalo za uplatu")));
    k.PrikaziTip(F_Ur_Knjiga::Prikaz::Poreski);
    EXPECT_TRUE(naslovi(k).contains(s("Iznos povezanih avansa")));
    // The tax view's boxes filter it too; Up and Down in a box move one row.
    k.PrikaziFilter(true);
    k.txtFilter(1)->setText(s("-"));  // A-12, B-3
    ASSERT_EQ(k.brojRedova(), 2);
    k.Prvi();
    QTest::keyClick(k.txtFilter(1), Qt::Key_Down);
    EXPECT_EQ(k.tekstStatusa(), s("2-i od 2"));
    QTest::keyClick(k.txtFilter(1), Qt::Key_Down);  // past the last row it steps back
    EXPECT_EQ(k.tekstStatusa(), s("2-i od 2"));
    QTest::keyClick(k.txtFilter(1), Qt::Key_Up);
    EXPECT_EQ(k.tekstStatusa(), s("1-i od 2"));
    k.txtFilter(1)->clear();
    k.OsveziListu();
    EXPECT_EQ(k.prikaz(), F_Ur_Knjiga::Prikaz::Standardni);
    EXPECT_TRUE(naslovi(k).contains(s("Saldo")));

    k.sel.lngUgoId = 7;
    k.close();
    EXPECT_EQ(k.sel.lngUgoId, 0);
}

// An added invoice that the filter hides has the whole book built again; a changed one is read
// again into its row, with cents.
TEST_F(UrKnjigaRegistarDb, DodatIOsvezenRacun) {
    racun(1, "A-1", "Petrovic", 100);
    F_Ur_Knjiga k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 1);
    k.PrikaziFilter(true);
    k.txtFilter(0)->setText(s("999"));
    ASSERT_EQ(k.brojRedova(), 0);
    const int van = racun(2, "B-2", "Drugi", 50);
    k.DodajRacunUListu(van);  // hidden by the filter: the book is built again
    EXPECT_FALSE(k.filterPrikazan());
    EXPECT_EQ(k.brojRedova(), 2);
    EXPECT_EQ(k.vrednost(s("Zur_ID")).toInt(), van);
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Vrednost = 1234.56 WHERE Zur_Id = :z"),
                {{s("z"), van}});
    k.OsveziRacunUListi(van);
    EXPECT_EQ(k.brojRedova(), 2);
    EXPECT_NEAR(k.vrednost(s("Zur_Vrednost")).toDouble(), 1234.56, 1e-9);
    EXPECT_NEAR(k.vrednost(s("Razlika")).toDouble(), 1234.56, 1e-9);
    EXPECT_EQ(k.vrednost(s("Pl_Naziv")).toString(), s("Drugi\nPIB:\n"));
    k.DodajRacunUListu(0);
    EXPECT_EQ(k.brojRedova(), 2);
}

// The chooser: a supplier's invoices, the named condition "without goods lines" (any other
// name lists nothing, the text never reaching the query), the two search boxes, and
// "Odaberi" on an empty list answering none.
TEST_F(UrKnjigaRegistarDb, IzborUlaznihRacuna) {
    const int a = racun(1, "A-1", "Petrovic", 12.34);
    const int b = racun(2, "B-2", "Petrovic d.o.o.", 3.33);
    const int rob = Sql::skalar(db(), s("INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                                        "(1, 'R', 'Roba') RETURNING Rob_Id"))
                        .toInt();
    Sql::izvrsi(db(), s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Kolicina) VALUES (:z, :r, 3.333)"),
                {{s("z"), b}, {s("r"), rob}});
    const auto izbor = [&](const QString& uslov) {
        auto f = std::make_unique<F_UR_Izbor>();
        f->setProperty("strWhere", uslov);
        f->Ucitaj();
        return f;
    };
    EXPECT_EQ(izbor(QString())->brojRedova(), 2);
    auto bez = izbor(s(F_UR_Izbor::kBezStavki));
    ASSERT_EQ(bez->brojRedova(), 1);
    EXPECT_EQ(bez->tekuci().value(s("Zur_Id")).toInt(), a);
    EXPECT_EQ(izbor(s("1=1) OR (1=1"))->brojRedova(), 0);

    auto f = izbor(QString());
    f->polje(s("txtDobavljac"))->setText(s("d.o.o"));
    ASSERT_EQ(f->brojRedova(), 1);
    f->cmdOdaberi_Click();
    EXPECT_EQ(f->property("Zur_Id").toInt(), b);
    EXPECT_NEAR(f->property("Zur_Vrednost").toDouble(), 3.33, 1e-9);
    EXPECT_EQ(f->property("Zur_Br_Dok").toString(), s("B-2"));
    auto g = izbor(QString());
    g->polje(s("txtbr_dok"))->setText(s("nema"));
    g->cmdOdaberi_Click();
    EXPECT_EQ(g->property("Zur_Id").toInt(), 0);
    EXPECT_EQ(g->property("Zur_Red_Br").toInt(), 0);
}

TEST_F(UrKnjigaRegistarDb, InostraniUValuti) {
    racun(5, "INO", "Strani", 1175, true);
    inostrani = true;
    F_Ur_Knjiga k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.findChild<QLabel*>(s("Panel2"))->text(), modFont::ZaPrikaz(s("INOSTRANI RA^UNI")));
    k.PrikaziTip(F_Ur_Knjiga::Prikaz::Likvidatura);
    bool devize = false;
    for (const auto& c : F_Ur_Knjiga::kolone(F_Ur_Knjiga::Prikaz::Likvidatura, true))
        devize = devize || c.polje == QLatin1String("Zur_Vrednost_Dev");
    EXPECT_TRUE(devize);
    EXPECT_NEAR(k.vrednost(s("Zur_Vrednost_Dev")).toDouble(), 10, 1e-9);
    EXPECT_EQ(k.vrednost(s("Val_Oznaka")).toString(), QString());  // no currency stored
}

}  // namespace

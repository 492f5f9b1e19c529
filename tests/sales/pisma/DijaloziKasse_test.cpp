// The small dialogs of the cash discount and the letters: the firm's own rules (add, the cell
// button, a changed cell, delete asked), the period chooser (a period taken, an empty list,
// cancelled) and the letter selection (confirmed unchanged, left, the partner toggle).
#include "sales/pisma/F_Kassas_Konto.h"
#include "sales/pisma/F_Pisma_Sel.h"
#include "sales/pisma/Izb_Kasse.h"

#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/KassaSkontoOkvir.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace {

class DijaloziKasseDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strVrstaDelatnosti.clear();
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), s(sql), v).toInt();
    }
    // "flag:from-to:percent" of the firm's own rules.
    QStringList pravilaFirme() {
        RecordSet rs = Sql::upit(
            db(), s("SELECT Ksk_Za_Valutu, Ksk_Rok_Od, Ksk_Rok_Do, Ksk_Procenat FROM Kassas_Konto "
                    "WHERE Kom_Id = 1 AND Pl_Id IS NULL AND Zir_Id IS NULL ORDER BY Ksk_Id"));
        QStringList l;
        for (; !rs.Eof(); rs.MoveNext())
            l << s("%1:%2-%3:%4")
                     .arg(rs.value(0).toInt())
                     .arg(rs.value(1).toInt())
                     .arg(rs.value(2).toInt())
                     .arg(rs.value(3).toDouble());
        return l;
    }
};

// The firm's rules whatever the business kind: the four columns, an added rule for the due
// date from 0 to 0 days at 0 %, the cell button flipping it, a typed percentage saved, "Ne"
// deleting nothing; the grid holds what the database holds after each.
TEST_F(DijaloziKasseDb, PravilaFirme) {
    sesija().strVrstaDelatnosti = s("FARM");
    const int pl = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') RETURNING Pl_Id");
    Sql::izvrsi(db(),
                s("INSERT INTO Kassas_Konto (Kom_Id, Pl_Id, Ksk_Rok_Do, Ksk_Procenat) "
                  "VALUES (1, :p, 10, 3)"),
                {{s("p"), pl}});
    F_Kassas_Konto f;
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), s("Kassas konto"));
    QTableView* grid = f.findChild<QTableView*>(s("Z_Grid"));
    ASSERT_NE(grid, nullptr);
    QStringList kolone;
    for (int k = 0; k < grid->model()->columnCount(); ++k)
        if (!grid->isColumnHidden(k))
            kolone << grid->model()->headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(kolone, (QStringList{s("Za valutu"), s("Od (dana)"), s("Do (dana)"), s("Procenat")}));
    EXPECT_EQ(grid->model()->rowCount(), 0);  // the buyer's rule is not the firm's
    for (const char* skriveno : {"cmdStampa", "cmdExcel", "cmdFormirajKassu"})
        EXPECT_TRUE(f.findChild<QPushButton*>(QLatin1String(skriveno))->isHidden()) << skriveno;

    Modalno::postaviRukovaoca([](QObject* o) {
        ADD_FAILURE() << "no chooser: " << o->objectName().toStdString();
        return 0;
    });
    f.findChild<QPushButton*>(s("cmdDodajKassu"))->click();
    EXPECT_EQ(pravilaFirme(), QStringList{s("-1:0-0:0")});
    EXPECT_EQ(grid->model()->rowCount(), 1);

    f.okvir()->grdKassasKonto_ButtonClick();
    EXPECT_EQ(pravilaFirme(), QStringList{s("0:0-0:0")});
    auto* m = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(
        m->setData(m->index(0, m->recordSet().indeksPolja(s("Ksk_Procenat"))), 2.75, Qt::EditRole));
    EXPECT_EQ(pravilaFirme(), QStringList{s("0:0-0:2.75")});
    EXPECT_DOUBLE_EQ(
        m->index(0, m->recordSet().indeksPolja(s("Ksk_Procenat"))).data(Qt::EditRole).toDouble(),
        2.75);

    test::TestRukovalac poruke;
    poruke.odgovori = {modOpsti::IzlazNe};
    f.findChild<QPushButton*>(s("cmdBrisiKassu"))->click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Kassas konto"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(pravilaFirme().size(), 1);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.findChild<QPushButton*>(s("cmdBrisiKassu"))->click();
    EXPECT_TRUE(pravilaFirme().isEmpty());
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Kassas_Konto"), 1);
}

// The periods of an invoice for one rate: the chosen one's amount and last day; an empty list
// and a cancel end without a period.
TEST_F(DijaloziKasseDb, IzborKasse) {
    const int zir =
        id("INSERT INTO Zi_Rac (Kom_Id, Zir_Red_Br, Zir_Datum) VALUES (1, 1, "
           "'2026-06-01 00:00:00') RETURNING Zir_Id");
    const int rob = id("INSERT INTO Roba (Kom_Id, Rob_NAZIV) VALUES (1, 'Lek') RETURNING Rob_Id");
    // 3.333 @ 99.99 at 10 %, 1.5 @ 10.01 at 20 %.
    Sql::izvrsi(db(),
                s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Kolicina, Sir_Cena, "
                  "Sir_Vrednost) VALUES (:z, :r, 5, 3.333, 99.99, 333.27), (:z2, :r2, 4, "
                  "1.5, 10.01, 15.02)"),
                {{s("z"), zir}, {s("r"), rob}, {s("z2"), zir}, {s("r2"), rob}});
    Sql::izvrsi(db(),
                s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Rok_Od, Ksk_Rok_Do, "
                  "Ksk_Procenat) VALUES (1, :z, 0, 7, 3), (1, :z2, 8, 15, 2)"),
                {{s("z"), zir}, {s("z2"), zir}});

    Izb_Kasse izbor;
    izbor.setProperty("lngZirId", zir);
    izbor.setProperty("lngPorId", 5);
    izbor.Ucitaj();
    EXPECT_EQ(izbor.windowTitle(), s(" Izbor kasse"));
    ASSERT_EQ(izbor.brojRedova(), 2);
    izbor.grid()->setCurrentIndex(izbor.grid()->model()->index(1, 0));
    izbor.cmdOdaberi_Click();
    EXPECT_TRUE(izbor.Izbor);
    EXPECT_EQ(izbor.lngDo, 15);
    EXPECT_NEAR(izbor.dblKassa, 333.27 * 2 / 100, 1e-9);

    Izb_Kasse odustao;
    odustao.lngZirId = zir;
    odustao.lngPorId = 5;
    odustao.Ucitaj();
    odustao.cmdOdustani_Click();
    EXPECT_FALSE(odustao.Izbor);

    Izb_Kasse prazan;
    prazan.lngZirId = zir + 1;
    prazan.lngPorId = 5;
    prazan.show();
    EXPECT_EQ(prazan.brojRedova(), 0);
    prazan.cmdOdaberi_Click();
    EXPECT_FALSE(prazan.Izbor);
    EXPECT_FALSE(prazan.isVisible());
    EXPECT_EQ(prazan.result(), QDialog::Rejected);
}

// Confirmed unchanged the selection gives back what it was given (no dates stay no dates);
// "Izađi" keeps the caller's values whatever the screen shows; the partner button clears a
// set partner and chooses when none is set.
TEST_F(DijaloziKasseDb, SelekcijaPisama) {
    const int pl = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') RETURNING Pl_Id");
    {
        F_Pisma_Sel f;
        f.lngPlId = pl;
        f.strPlNaziv = s("Kupac");
        f.bytPotvrdjeno = 1;
        f.bytObracunato = 0;
        f.Ucitaj();
        EXPECT_EQ(f.windowTitle(), s("Selekcija"));
        f.cmdSelektuj_Click();
        EXPECT_TRUE(f.blnSelektovati);
        EXPECT_EQ(f.lngPlId, pl);
        EXPECT_EQ(f.strPlNaziv, s("Kupac"));
        for (const QDateTime& d : {f.dtOd, f.dtDo, f.dtKnjOd, f.dtKnjDo}) EXPECT_FALSE(d.isValid());
        EXPECT_EQ(f.bytPotvrdjeno, 1);
        EXPECT_EQ(f.bytObracunato, 0);
    }
    {
        F_Pisma_Sel f;
        f.dtOd = QDate(2026, 1, 1).startOfDay();
        f.dtKnjDo = QDate(2026, 6, 30).startOfDay();
        f.Ucitaj();
        f.cmdSelektuj_Click();
        EXPECT_EQ(f.dtOd, QDate(2026, 1, 1).startOfDay());
        EXPECT_FALSE(f.dtDo.isValid());
        EXPECT_FALSE(f.dtKnjOd.isValid());
        EXPECT_EQ(f.dtKnjDo.date(), QDate(2026, 6, 30));
        EXPECT_EQ(f.lngPlId, 0);
        EXPECT_EQ(f.bytPotvrdjeno, 2);
    }
    {
        F_Pisma_Sel f;
        f.lngPlId = pl;
        f.strPlNaziv = s("Kupac");
        f.Ucitaj();
        f.cmdPL_Click();  // cleared
        f.postaviOpciju("optObracunato", 0);
        f.postaviDatume("dtpOd", QDate(2026, 2, 1).startOfDay(), QDateTime());
        f.cmdIzlaz_Click();
        EXPECT_FALSE(f.blnSelektovati);
        EXPECT_EQ(f.lngPlId, pl);
        EXPECT_EQ(f.bytObracunato, 2);
        EXPECT_FALSE(f.dtOd.isValid());
    }
    {
        Modalno::postaviRukovaoca([pl](QObject* o) {
            auto* izbor = qobject_cast<F_PL_Izbor*>(o);
            if (!izbor) return 0;
            izbor->rez.Pl_Id = pl;
            izbor->rez.Pl_Naziv = s("Kupac d.o.o.");
            return 1;
        });
        F_Pisma_Sel f;
        f.Ucitaj();
        f.cmdPL_Click();
        f.cmdSelektuj_Click();
        EXPECT_EQ(f.lngPlId, pl);
        EXPECT_EQ(f.strPlNaziv, s("Kupac d.o.o."));
    }
}

}  // namespace

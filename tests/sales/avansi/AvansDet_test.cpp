// The value-advance dialog: the checks in their order, the ordinal question, the tax from the
// chosen rate, revenue lines written at once with the header's sums and common rate, a goods
// advance read-only, and a change that fails staying open.
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "sales/avansi/F_Ir_Avansi_Det.h"
#include "tests/sales/avansi/KnjigaAvansa.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

class AvansDetDb : public test::KnjigaAvansaDb {
  protected:
    void snimi(F_Ir_Avansi_Det& d) { test::KnjigaAvansaDb::snimi(d); }
    void upisi(F_Ir_Avansi_Det& d, int red, const char* polje, double v) {
        test::KnjigaAvansaDb::upisi(d.grdPrihodi, red, polje, v);
    }
};

// Each check alone, in order, titled "Avansni izlazni ra~un", saves nothing; then a new advance
// saves, turns to change mode on the revenue tab.
TEST_F(AvansDetDb, ProvereUnosa) {
    F_Ir_Avansi_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(d.txtRbr->text(), t("1"));
    EXPECT_EQ(d.txtBrDok->text(), t("001/26"));
    EXPECT_TRUE(d.chkImaPorez->isChecked());
    EXPECT_FALSE(d.SSTab->isTabEnabled(1));
    struct Korak {
        std::function<void()> priprema;
        const char* poruka;
    } koraci[] = {
        {[&] { d.txtRbr->clear(); }, "Redni broj niste uneli !"},
        {[&] { d.txtRbr->setText(t("12a")); }, "Redni broj je neispravno une{en!"},
        {[&] { d.txtRbr->setText(t("2.5")); }, "Redni broj je neispravno une{en!"},
        {[&] { d.txtRbr->setText(t("1")); }, "Kupca niste uneli !"},
        {[&] {
             izaberiKupca(kupac);
             d.cmdPL_Click();
             d.txtBrDok->clear();
         },
         "Broj dokumenta niste uneli !"},
        {[&] {
             d.txtBrDok->setText(t("001/26"));
             d.dtpDatum->postavi(QDateTime());
         },
         "Datum niste uneli !"},
        {[&] {
             d.dtpDatum->postavi(dan(2026, 6, 1));
             d.txtVrednost->setText(t("x"));
         },
         "Datum niste uneli !"},
        {[&] {
             d.txtVrednost->setText(t("1200"));
             d.txtPorez->setText(t("1o"));
         },
         "Datum niste uneli !"},
    };
    for (const Korak& k : koraci) {
        poruke.poruke.clear();
        k.priprema();
        snimi(d);
        ASSERT_EQ(poruke.poruke.size(), 1u) << k.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, t(k.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, t("Avansni izlazni ra~un"));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zia_Rac"), 0);
    }
    // The tax from the rate while the tax box reads 0; a second click removes the rate.
    d.txtPorez->clear();
    izaberiStopu(test::kPor20, 20);
    d.cmdPorez_Click();
    EXPECT_EQ(d.txtPorez->text(), t("200"));
    EXPECT_EQ(d.lblPorez->text(), t("20%:Opis"));
    d.cmdPorez_Click();
    EXPECT_TRUE(d.txtPorez->text().isEmpty());
    EXPECT_TRUE(d.lblPorez->property("Tag").toString().isEmpty());
    d.txtPorez->setText(t("150"));
    izaberiStopu(test::kPor20, 20);
    d.cmdPorez_Click();
    EXPECT_EQ(d.txtPorez->text(), t("150"));

    poruke.poruke.clear();
    snimi(d);
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(d.Zia_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    EXPECT_EQ(d.SSTab->currentIndex(), 1);
    EXPECT_TRUE(d.SSTab->isTabEnabled(1));
    EXPECT_EQ(broj("SELECT Zia_Vrednost FROM Zia_Rac WHERE Zia_Id = :x", d.Zia_Id), 1200);
    EXPECT_EQ(broj("SELECT Zia_Porez FROM Zia_Rac WHERE Zia_Id = :x", d.Zia_Id), 150);
    EXPECT_EQ(id("SELECT Por_Id FROM Zia_Rac"), test::kPor20);
    EXPECT_EQ(id("SELECT Pl_Id FROM Zia_Rac"), kupac);
}

// The ordinal used in the same firm and year: "Da" proposes the next one of the current year
// and saves nothing, "Odustajem" saves nothing, "Ne" saves the duplicate. Another year's is
// free.
TEST_F(AvansDetDb, RedniBrojVecPostoji) {
    avans({.redBr = 5, .datum = dan(2025, 3, 1), .pl = kupac});
    avans({.redBr = 7, .datum = dan(2026, 3, 1), .pl = kupac});
    F_Ir_Avansi_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    izaberiKupca(kupac);
    d.cmdPL_Click();
    d.dtpDatum->postavi(dan(2025, 5, 1));
    d.txtRbr->setText(t("5"));
    poruke.odgovori = {5, modOpsti::IzlazDa};
    snimi(d);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Redni broj ve} postoji !"));
    EXPECT_EQ(poruke.poruke[1].tip, 5);
    EXPECT_EQ(poruke.poruke[1].tekst, t("Ho}ete li da program izgeneri{e slede}i redni broj?"));
    EXPECT_EQ(d.txtRbr->text(), t("8"));  // the current year's next, though dated 2025
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zia_Rac"), 2);

    d.txtRbr->setText(t("5"));
    poruke.odgovori = {5, modOpsti::IzlazOdustajem};
    snimi(d);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zia_Rac"), 2);
    EXPECT_EQ(d.EditMod, 2);

    poruke.odgovori = {5, modOpsti::IzlazNe};
    snimi(d);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zia_Rac WHERE Zia_Red_Br = 5"), 2);
    EXPECT_EQ(d.EditMod, 1);

    // The advance itself is no duplicate of itself; 7 is free in 2025.
    poruke.poruke.clear();
    d.txtRbr->setText(t("7"));
    snimi(d);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Revenue lines: each action writes at once and the header takes the sums; a common rate
// becomes the header's, mixed rates leave none and the label lists them ("18,18,8").
TEST_F(AvansDetDb, PrihodiIUkupno) {
    const int zia = avans({.pl = kupac, .porId = test::kPor20, .vrednost = 50, .porez = 5});
    F_Ir_Avansi_Det d;
    d.EditMod = 1;
    d.Zia_Id = zia;
    d.Ucitaj();
    EXPECT_EQ(d.txtVrednost->text(), t("50"));
    EXPECT_FALSE(d.cmdPorez->isHidden());

    for (int i = 0; i < 2; ++i) {
        izaberiTip(1);
        izaberiStopu(test::kPor18, 18);
        d.cmdDodaj_Click();
    }
    ASSERT_EQ(d.rsPrihodi().RecordCount(), 2);
    EXPECT_EQ(id("SELECT Por_Id FROM Zia_Rac"), test::kPor18);  // all at 18
    EXPECT_TRUE(d.cmdPorez->isHidden());
    upisi(d, 0, "Iap_Iznos", 118);
    upisi(d, 0, "Iap_Porez", 18);
    upisi(d, 1, "Iap_Iznos", 236);
    izaberiTip(1);
    izaberiStopu(test::kPor8, 8);
    d.cmdDodaj_Click();
    upisi(d, 2, "Iap_Iznos", 108);
    upisi(d, 2, "Iap_Porez", 8);

    EXPECT_EQ(broj("SELECT Zia_Vrednost FROM Zia_Rac WHERE Zia_Id = :x", zia), 462);
    EXPECT_EQ(broj("SELECT Zia_Porez FROM Zia_Rac WHERE Zia_Id = :x", zia), 26);
    EXPECT_TRUE(Sql::skalar(db(), t("SELECT Por_Id FROM Zia_Rac")).isNull());
    EXPECT_EQ(d.lblPorez->text(), t("18,18,8"));
    EXPECT_EQ(broj("SELECT Iap_Porez FROM Ir_Avansni_Prihodi WHERE Iap_Id = (SELECT MIN(Iap_Id) "
                   "FROM Ir_Avansni_Prihodi WHERE Zia_Id = :x)",
                   zia),
              18);  // stored as typed

    // The rate button of a line; a cancelled chooser saves the line as it stands.
    d.PostaviPrihod(2);
    izaberiStopu(test::kPor18, 18);
    d.Stopa_Click();
    EXPECT_EQ(id("SELECT Por_Id FROM Zia_Rac"), test::kPor18);
    izbori[t("F_Porez_Izbor")].push_back({});
    d.Stopa_Click();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Ir_Avansni_Prihodi WHERE Por_Id = 3"), 3);

    // Deleting the current line (the third, then the first), then the last one, which leaves
    // the header's sums as they were.
    for (int i = 0; i < 3; ++i) d.cmdBrisi_Click();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Ir_Avansni_Prihodi"), 0);
    EXPECT_EQ(broj("SELECT Zia_Vrednost FROM Zia_Rac WHERE Zia_Id = :x", zia), 236);
    EXPECT_TRUE(d.cmdPorez->isHidden());
}

// A goods advance opened for change keeps its amounts, flag, rate and revenue lines
// read-only; view disables both tabs' frames.
TEST_F(AvansDetDb, RobniIPregled) {
    const int zia = avans({.pl = kupac, .vrednost = 120, .porez = 20});
    Sql::izvrsi(db(), t("INSERT INTO Sia_Rac (Zia_Id, Sia_Kolicina, Sia_Cena) VALUES (:z, 1, 100)"),
                {{t("z"), zia}});
    F_Ir_Avansi_Det d;
    d.EditMod = 1;
    d.Zia_Id = zia;
    d.Ucitaj();
    EXPECT_FALSE(d.txtVrednost->isEnabled());
    EXPECT_FALSE(d.txtPorez->isEnabled());
    EXPECT_FALSE(d.chkImaPorez->isEnabled());
    EXPECT_TRUE(d.cmdPorez->isHidden());
    EXPECT_FALSE(d.frmPrihodi->isEnabled());
    EXPECT_TRUE(d.txtBrDok->isEnabled());
    EXPECT_TRUE(d.findChild<QWidget*>(t("frmOsn"))->isEnabled());

    F_Ir_Avansi_Det v;
    v.EditMod = 0;
    v.Zia_Id = zia;
    v.Ucitaj();
    EXPECT_FALSE(v.findChild<QWidget*>(t("frmOsn"))->isEnabled());
    EXPECT_FALSE(v.frmPrihodi->isEnabled());
    EXPECT_TRUE(v.findChild<QPushButton*>(t("cmdSnimi"))->isHidden());
}

// A change the database does not take reports "Greska pri unosu" and stays open.
TEST_F(AvansDetDb, NeuspelaIzmena) {
    const int zia = avans({.pl = kupac, .vrednost = 10});
    F_Ir_Avansi_Det d;
    d.EditMod = 1;
    d.Zia_Id = zia;
    d.Ucitaj();
    d.txtBrDok->setText(t("009/26"));
    Sql::izvrsi(db(), t("DELETE FROM Zia_Rac WHERE Zia_Id = :z"), {{t("z"), zia}});
    snimi(d);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Greska pri unosu"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("Izlazni avansni ra~un"));
    EXPECT_NE(d.result(), QDialog::Accepted);
}

}  // namespace

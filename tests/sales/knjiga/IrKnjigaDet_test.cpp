// The book entry dialog: the checks in their order, the ordinal question and its three answers,
// the tax proposed from a rate, the first save turning to the revenue lines, lines written at
// once with the header's sums and rates, a goods invoice read-only, a pledged invoice keeping
// its buyer, and the foreign tab only for the foreign series.
#include "data/Sql.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "sales/knjiga/F_Ir_Knjiga_Det.h"
#include "tests/sales/knjiga/KnjigaIR.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

class IrKnjigaDetDb : public test::KnjigaIRDb {
  protected:
    void snimi(F_Ir_Knjiga_Det& d) { test::KnjigaAvansaDb::snimi(d); }
    void upisi(F_Ir_Knjiga_Det& d, int red, const char* polje, double v) {
        test::KnjigaAvansaDb::upisi(d.grdPrihodi, red, polje, v);
    }
};

// Each check alone, in its order, under "Izlazni ra~un", saves nothing; the tax from the rate
// fills only an empty tax box; then the entry saves and turns to change mode on tab 2.
TEST_F(IrKnjigaDetDb, ProvereUnosa) {
    F_Ir_Knjiga_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(d.txtRbr->text(), t("1"));
    EXPECT_EQ(d.txtBrDok->text(), t("0001/26"));
    EXPECT_TRUE(d.chkImaPorez->isChecked());
    EXPECT_FALSE(d.SSTab->isTabEnabled(1));
    EXPECT_FALSE(d.SSTab->isTabVisible(2));
    struct Korak {
        std::function<void()> priprema;
        const char* poruka;
    } koraci[] = {
        {[&] { d.txtBrDok->clear(); }, "Kupca niste uneli !"},
        {[&] {
             izaberiKupca(stranac, 0, 0);
             d.cmdPL_Click();
         },
         "Broj dokumenta niste uneli !"},
        {[&] {
             d.txtBrDok->setText(t("0001/26"));
             d.dtpDatum->postavi(QDateTime());
         },
         "Datum niste uneli !"},
        {[&] {
             d.dtpDatum->postavi(dan(2026, 6, 1));
             d.txtVrednost->setText(t("x"));
         },
         "Neispravna vrednost !"},
        {[&] {
             d.txtVrednost->setText(t("1200"));
             d.txtPorez->setText(t("1o"));
         },
         "Neispravna vrednost !"},
        {[&] {
             d.txtPorez->clear();
             d.txtRbr->setText(t("2.5"));
         },
         "Redni broj je neispravno une{en!"},
        {[&] { d.txtRbr->setText(t("1")); }, "U|ite u (kroz selekciju) u inostrane ra~une!"},
    };
    for (const Korak& k : koraci) {
        poruke.poruke.clear();
        k.priprema();
        snimi(d);
        ASSERT_EQ(poruke.poruke.size(), 1u) << k.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, t(k.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, t("Izlazni ra~un"));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 0);
    }
    // The buyer is never emptied by its button; a cancelled chooser keeps it.
    izbori[t("F_PLFL_Izbor")].push_back({});
    d.cmdPL_Click();
    EXPECT_EQ(d.lblPL->property("Tag").toString(), t("PL") + QString::number(stranac));
    izaberiKupca(kupac, 0, 0);
    d.cmdPL_Click();

    // 1,200 at 20 into an empty tax box: 200.00; a second click removes the rate and the tax;
    // a typed tax stays.
    izaberiStopu(test::kPor20, 20);
    d.cmdPorez_Click();
    EXPECT_EQ(d.txtPorez->text(), t("200"));
    EXPECT_EQ(d.lblPorez->text(), t("20%:Opis"));
    d.cmdPorez_Click();
    EXPECT_TRUE(d.txtPorez->text().isEmpty());
    d.txtVrednost->setText(t("1234,56"));
    izaberiStopu(test::kPor20, 20);
    d.cmdPorez_Click();
    EXPECT_EQ(d.txtPorez->text(), t("205,76"));
    d.cmdPorez_Click();
    d.txtPorez->setText(t("150"));
    izaberiStopu(test::kPor20, 20);
    d.cmdPorez_Click();
    EXPECT_EQ(d.txtPorez->text(), t("150"));

    poruke.poruke.clear();
    snimi(d);
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(d.Zir_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    EXPECT_EQ(d.SSTab->currentIndex(), 1);
    EXPECT_TRUE(d.SSTab->isTabEnabled(1));
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", d.Zir_Id), 1234.56, 1e-9);
    EXPECT_NEAR(broj("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :x", d.Zir_Id), 150, 1e-9);
    EXPECT_EQ(id("SELECT Por_Id FROM Zi_Rac"), test::kPor20);
    EXPECT_EQ(id("SELECT Zir_Ino FROM Zi_Rac"), 0);
}

// The foreign series: a domestic buyer is refused, then the rate and the currency are asked.
TEST_F(IrKnjigaDetDb, InostranaSerija) {
    F_Ir_Knjiga_Det d;
    d.EditMod = 2;
    d.blnInostrani = true;
    d.Ucitaj();
    EXPECT_TRUE(d.SSTab->isTabVisible(2));
    izaberiKupca(kupac, 0, 1);
    d.cmdPL_Click();
    snimi(d);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("U|ite u (kroz selekciju) u doma}e ra~une!"));
    izaberiKupca(stranac, 0, 1);
    d.cmdPL_Click();
    for (const char* kurs : {"0", "117,5"}) {
        poruke.poruke.clear();
        d.txtKurs->setText(t(kurs));
        snimi(d);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, t("Niste uneli kurs !"));
    }
    izbori[t("F_Valute_Izbor")].push_back([](QObject* f) {
        f->setProperty("Val_Id", 2);
        f->setProperty("Val_NAZIV", t("Evro"));
    });
    d.cmdValuta_Click();
    poruke.poruke.clear();
    snimi(d);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT Zir_Ino FROM Zi_Rac"), -1);
    EXPECT_NEAR(broj("SELECT Zir_Kurs FROM Zi_Rac WHERE Zir_Id = :x", d.Zir_Id), 117.5, 1e-9);

    // Opened for viewing by a caller that does not set the series: no foreign tab.
    F_Ir_Knjiga_Det v;
    v.Zir_Id = d.Zir_Id;
    v.Ucitaj();
    EXPECT_FALSE(v.SSTab->isTabVisible(2));
    EXPECT_FALSE(v.findChild<QWidget*>(t("frmOsn"))->isEnabled());
    EXPECT_FALSE(v.frmDevizniDeo->isEnabled());
    EXPECT_TRUE(v.findChild<QPushButton*>(t("cmdSnimi"))->isHidden());
}

// A taken ordinal of the firm's year and series: "Da" proposes the next one of the current year
// and saves nothing, "Odustajem" saves nothing, "Ne" saves the repeat.
TEST_F(IrKnjigaDetDb, RedniBrojVecPostoji) {
    racun({.redBr = 5, .datum = dan(2025, 3, 1), .pl = kupac});
    racun({.redBr = 7, .pl = kupac});
    racun({.redBr = 9, .pl = stranac, .ino = -1});
    F_Ir_Knjiga_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    izaberiKupca(kupac, 0, 0);
    d.cmdPL_Click();
    d.dtpDatum->postavi(dan(2025, 5, 1));
    d.txtRbr->setText(t("5"));
    poruke.odgovori = {5, modOpsti::IzlazDa};
    snimi(d);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Redni broj ve} postoji !"));
    EXPECT_EQ(poruke.poruke[1].tip, 5);
    EXPECT_EQ(poruke.poruke[1].tekst, t("Ho}ete li da program izgeneri{e slede}i redni broj?"));
    EXPECT_EQ(d.txtRbr->text(), t("8"));  // the current year's domestic series
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 3);

    d.txtRbr->setText(t("5"));
    poruke.odgovori = {5, modOpsti::IzlazOdustajem};
    snimi(d);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 3);

    poruke.odgovori = {5, modOpsti::IzlazNe};
    snimi(d);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Red_Br = 5"), 2);
    EXPECT_EQ(d.EditMod, 1);

    // The entry is no repeat of itself; 7 is free in 2025.
    poruke.poruke.clear();
    d.txtRbr->setText(t("7"));
    snimi(d);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Revenue lines: a goods type and a rate make a line (no rate: "Morate odabrati porez!"); each
// typed amount, to the cent, saves at once and the header takes the sums; mixed rates leave the
// entry without one and the label lists them.
TEST_F(IrKnjigaDetDb, PrihodiIUkupno) {
    const int zir = racun({.pl = kupac, .porId = test::kPor20, .vrednost = 50, .porez = 5});
    F_Ir_Knjiga_Det d;
    d.EditMod = 1;
    d.Zir_Id = zir;
    d.Ucitaj();
    EXPECT_EQ(d.txtVrednost->text(), t("50"));
    EXPECT_FALSE(d.cmdPorez->isHidden());

    izbori[t("F_Tip_Robe_Izbor")].push_back({});
    d.cmdDodaj_Click();
    izaberiTip(1);
    izbori[t("F_Porez_Izbor")].push_back({});
    d.cmdDodaj_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Morate odabrati porez!"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("IR"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Ir_Prihodi"), 0);

    izaberiTip(1);
    izaberiStopu(test::kPor20, 20);
    d.cmdDodaj_Click();
    izaberiTip(2);
    izaberiStopu(5, 10);
    d.cmdDodaj_Click();
    ASSERT_EQ(d.rsPrihodi().RecordCount(), 2);
    EXPECT_TRUE(d.cmdPorez->isHidden());
    upisi(d, 0, "Ip_Iznos", 1000);
    upisi(d, 0, "Ip_Porez", 166.666);  // kept to the cent
    upisi(d, 1, "Ip_Iznos", 500);
    upisi(d, 1, "Ip_Porez", 45.45);
    upisi(d, 1, "Ip_Nabavna_Vrednost", 3.333 * 99.99);
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", zir), 1500, 1e-9);
    EXPECT_NEAR(broj("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :x", zir), 212.12, 1e-9);
    EXPECT_TRUE(Sql::skalar(db(), t("SELECT Por_Id FROM Zi_Rac")).isNull());
    EXPECT_EQ(d.lblPorez->text(), t("20,10"));
    EXPECT_EQ(d.txtVrednost->text(), t("1.500,00"));
    EXPECT_EQ(d.txtPorez->text(), t("212,12"));
    EXPECT_NEAR(
        broj("SELECT Ip_Nabavna_Vrednost FROM Ir_Prihodi WHERE Por_Id = 5 AND Zir_Id = :x", zir),
        333.27, 1e-9);

    // "Snimi" with the sums shown keeps them and closes.
    snimi(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", zir), 1500, 1e-9);

    // Reopened: the sums and both rates again; one line left gives its rate.
    F_Ir_Knjiga_Det e;
    e.EditMod = 1;
    e.Zir_Id = zir;
    e.Ucitaj();
    EXPECT_EQ(e.lblPorez->text(), t("20,10"));
    e.frmPrihodi->PostaviPrihod(1);
    e.cmdBrisi_Click();
    EXPECT_EQ(id("SELECT Por_Id FROM Zi_Rac"), test::kPor20);
    EXPECT_NEAR(broj("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :x", zir), 166.67, 1e-9);
    EXPECT_EQ(e.txtPorez->text(), t("166,67"));
}

// A goods invoice keeps its amounts, flag, rate and revenue lines read-only; a pledged one keeps
// its buyer and shows the depositor.
TEST_F(IrKnjigaDetDb, RobniIZalog) {
    const int zir = racun({.pl = kupac, .vrednost = 120, .porez = 20});
    const int rob =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
           "4, 1, 'R1', 'Roba') RETURNING Rob_Id");
    Sql::izvrsi(db(),
                t("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Kolicina, Sir_Cena) VALUES (:z, "
                  ":r, 1, 100)"),
                {{t("z"), zir}, {t("r"), rob}});
    uZalogu(zir, drugi);
    F_Ir_Knjiga_Det d;
    d.EditMod = 1;
    d.Zir_Id = zir;
    d.Ucitaj();
    EXPECT_FALSE(d.txtVrednost->isEnabled());
    EXPECT_FALSE(d.txtPorez->isEnabled());
    EXPECT_FALSE(d.chkImaPorez->isEnabled());
    EXPECT_TRUE(d.cmdPorez->isHidden());
    EXPECT_FALSE(d.frmPrihodi->isEnabled());
    EXPECT_TRUE(d.txtBrDok->isEnabled());
    EXPECT_EQ(d.lblDeponent->text(), t("Drugi"));
    EXPECT_TRUE(d.cmdPL->isHidden());
    EXPECT_EQ(d.lblPL->property("Tag").toString(), t("PL") + QString::number(kupac));

    // The header saved: its goods amounts stand.
    d.txtBrDok->setText(t("0009/26"));
    snimi(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", zir), 120, 1e-9);
}

// The location chooser offers wholesale locations only and stores what it gives; a failed
// change reports "Greska pri unosu" and stays open.
TEST_F(IrKnjigaDetDb, LagerINeuspelaIzmena) {
    const int zir = racun({.pl = kupac, .vrednost = 10});
    F_Ir_Knjiga_Det d;
    d.EditMod = 1;
    d.Zir_Id = zir;
    d.Ucitaj();
    const int veleprodaja =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Aktivan) VALUES (1, "
           "'Veleprodaja', -1) RETURNING Zlg_Id");
    izbori[t("F_Zlg_Izbor")].push_back([&](QObject* f) {
        f->setProperty("Zlg_Id", veleprodaja);
        f->setProperty("Zlg_Naziv", t("Veleprodaja"));
    });
    d.cmdLager_Click();
    EXPECT_EQ(d.lblLager->property("Tag").toString(), QString::number(veleprodaja));
    snimi(d);
    EXPECT_EQ(id("SELECT Zlg_Id FROM Zi_Rac"), veleprodaja);

    F_Ir_Knjiga_Det e;
    e.EditMod = 1;
    e.Zir_Id = zir;
    e.Ucitaj();
    e.txtBrDok->setText(t("0009/26"));
    Sql::izvrsi(db(), t("DELETE FROM Zi_Rac WHERE Zir_Id = :z"), {{t("z"), zir}});
    poruke.poruke.clear();
    snimi(e);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Greska pri unosu"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("Izlazni ra~un"));
    EXPECT_NE(e.result(), QDialog::Accepted);
}

// Every field the dialog binds, stored with cents and a four-place rate: shown as stored, and
// saved unchanged it stays as it was.
TEST_F(IrKnjigaDetDb, SvaPoljaPrikazanaISacuvana) {
    const int zir = racun({.pl = kupac, .vrednost = 1234.56, .porez = 205.76, .kurs = 117.1234});
    const int sr = id("SELECT MIN(Sr_Id) FROM Status_Racuna");
    const int npl = id("SELECT MIN(Npl_Id) FROM Nacin_Placanja");
    const int val = id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
    const int oj =
        id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES (1, 'Prodaja') "
           "RETURNING Oj_Id");
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (1, 1, "
           "'Centrala') RETURNING Pj_Id");
    const int zlg =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 'Veleprodaja', "
           "-1) RETURNING Zlg_Id");
    Sql::izvrsi(
        db(),
        t("UPDATE Zi_Rac SET Sr_Id = :sr, Oj_Id = :oj, Pj_Id_Komitenta = :pj, Npl_Id = :npl, "
          "Val_Id = :val, Zlg_Id = :zlg, Zir_Valuta = :v, Zir_Napomena = 'Po ugovoru', "
          "Zir_Ima_Porez = 0, Zir_Storno = -1, Zir_Poklon = -1, Zir_Reeksport = -1 "
          "WHERE Zir_Id = :z"),
        {{t("sr"), sr},
         {t("oj"), oj},
         {t("pj"), pj},
         {t("npl"), npl},
         {t("val"), val},
         {t("zlg"), zlg},
         {t("v"), dan(2026, 3, 31)},
         {t("z"), zir}});
    const char* const kolone =
        "SELECT Sr_Id, Oj_Id, Pj_Id_Komitenta, Npl_Id, Val_Id, Zlg_Id, Zir_Red_Br, Zir_Br_Dok, "
        "Zir_Datum, Zir_Valuta, Zir_Vrednost, Zir_Porez, Zir_Kurs, Zir_Napomena, Zir_Ima_Porez, "
        "Zir_Storno, Zir_Poklon, Zir_Zalog, Zir_Reeksport FROM Zi_Rac WHERE Zir_Id = :z";
    const auto red = [&] {
        const RecordSet rs = Sql::upit(db(), t(kolone), {{t("z"), zir}});
        QStringList l;
        for (int i = 0; i < rs.FieldCount(); ++i) l << rs.value(i).toString();
        return l;
    };
    const QStringList pre = red();

    F_Ir_Knjiga_Det d;
    d.EditMod = 1;
    d.Zir_Id = zir;
    d.Ucitaj();
    const std::pair<QLabel*, std::pair<int, const char*>> labele[] = {
        {d.lblStatus, {sr, "Redovno"}},       {d.lblOJ, {oj, "Prodaja"}},
        {d.lblPJKomitenta, {pj, "Centrala"}}, {d.lblNacinPlacanja, {npl, "Virmanski"}},
        {d.lblValuta, {val, "Evro"}},         {d.lblLager, {zlg, "Veleprodaja"}}};
    for (const auto& [l, ocekivano] : labele) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_EQ(l->property("Tag").toString(), QString::number(ocekivano.first));
        EXPECT_EQ(l->text(), t(ocekivano.second));
    }
    EXPECT_EQ(d.txtVrednost->text(), t("1234,56"));
    EXPECT_EQ(d.txtPorez->text(), t("205,76"));
    EXPECT_EQ(d.txtKurs->text(), t("117,1234"));
    EXPECT_EQ(d.dtpValuta->date(), QDate(2026, 3, 31));
    EXPECT_EQ(d.txtNapomena->toPlainText(), t("Po ugovoru"));
    for (const auto& [c, ocekivano] :
         {std::pair{d.chkImaPorez, false}, std::pair{d.chkStorno, true},
          std::pair{d.chkPoklon, true}, std::pair{d.chkZalog, false},
          std::pair{d.chkReeksport, true}})
        EXPECT_EQ(c->isChecked(), ocekivano) << c->objectName().toStdString();

    poruke.poruke.clear();
    snimi(d);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(red(), pre);
}

}  // namespace

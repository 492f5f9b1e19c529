// The goods receipt header dialog: its checks in order, the repeated ordinal of the series with
// its three answers, the repeated supplier number within the firm, both skipped under "BREM";
// the defaults with one and with two locations; the two supplier kinds and the VAT box; the
// invoice chooser's presets; a posted receipt's fixed fields; the receipt chooser's presets and
// search; the selection dialog's values back and forth.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "sales/prijemnice/F_Zak_Det.h"
#include "sales/prijemnice/F_Zak_Izbor.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/support/ZameniKuku.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class PrijemnicaUnosDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PDV) VALUES ('D1', "
                 "'Dobavljac', 0) RETURNING Pl_Id"));
        osoba =
            id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
                 "RETURNING Fl_Id"));
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strVrstaDelatnosti.clear();
        PrijemnicaDb::TearDown();
    }
    // A receipt written as stored: firm, series, ordinal, supplier and number in 2026.
    int upisi(int kom, bool ino, int redBr, int pl, const char* brDok) {
        return id(s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
                    "Zup_Inostrana, Pl_Id) VALUES (:k, :z, :r, :b, '2026-03-02 00:00:00', :i, "
                    ":p) RETURNING Zup_Id"),
                  {{s("k"), kom},
                   {s("z"), lager},
                   {s("r"), redBr},
                   {s("b"), QLatin1String(brDok)},
                   {s("i"), ino ? -1 : 0},
                   {s("p"), pl > 0 ? QVariant(pl) : QVariant()}});
    }
    static QLineEdit* tekst(QWidget& d, const char* ime) {
        return d.findChild<QLineEdit*>(QLatin1String(ime));
    }
    static QLabel* labela(QWidget& d, const char* ime) {
        return d.findChild<QLabel*>(QLatin1String(ime));
    }
    static QPushButton* dugme(QWidget& d, const char* ime) {
        return d.findChild<QPushButton*>(QLatin1String(ime));
    }
    // A new receipt filled in validly: ordinal, number, location, the legal-person supplier.
    void popuni(F_Zak_Det& d, int redBr, const char* brDok = "R-7") {
        d.EditMod = 2;
        d.Ucitaj();
        tekst(d, "txtRbr")->setText(QString::number(redBr));
        tekst(d, "txtBrDok")->setText(QLatin1String(brDok));
        labela(d, "lblLag")->setProperty("Tag", QString::number(lager));
        dugme(d, "cmdMagacin")->setVisible(false);
        labela(d, "lblPL")->setProperty("Tag", QString::number(dobavljac));
    }
    void snimi(F_Zak_Det& d) { dugme(d, "cmdSnimi")->click(); }
    int brojPrijemnica() { return id("SELECT COUNT(*) FROM Zu_Pri"); }

    int dobavljac = 0, osoba = 0;
};

// The first failing check shows its error titled "Prijemnica" and nothing is saved.
TEST_F(PrijemnicaUnosDb, ProvereRedom) {
    struct Slucaj {
        const char* poruka;
        std::function<void(F_Zak_Det&)> pokvari;
    };
    const Slucaj slucajevi[] = {
        {"Redni broj je obavezan za unos!",
         [](F_Zak_Det& d) {
             tekst(d, "txtRbr")->clear();
             tekst(d, "txtBrDok")->clear();
         }},
        {"Redni broj je neispravno unesen!",
         [](F_Zak_Det& d) {
             tekst(d, "txtRbr")->setText(s("1a"));
             tekst(d, "txtBrDok")->clear();
         }},
        {"Broj dokumenta je obavezan za unos!",
         [](F_Zak_Det& d) {
             tekst(d, "txtBrDok")->setText(s("  "));
             labela(d, "lblLag")->setProperty("Tag", QString());
         }},
        {"Lager je obavezan za unos !",
         [](F_Zak_Det& d) {
             labela(d, "lblLag")->setProperty("Tag", QString());
             dugme(d, "cmdMagacin")->setVisible(true);
         }},
        {"Magacin je obavezan za unos !",
         [](F_Zak_Det& d) {
             dugme(d, "cmdMagacin")->setVisible(true);
             labela(d, "lblPL")->setProperty("Tag", QString());
         }},
        {"Obavezno je uneti ili pravno ili fizi~ko lice!",
         [](F_Zak_Det& d) { labela(d, "lblPL")->setProperty("Tag", QString()); }},
        {"Obavezno je uneti ili pravno ili fizi~ko lice!",
         [this](F_Zak_Det& d) { labela(d, "lblFL")->setProperty("Tag", QString::number(osoba)); }},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        F_Zak_Det d;
        popuni(d, 1);
        c.pokvari(d);
        poruke.poruke.clear();
        snimi(d);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Prijemnica"));
        EXPECT_EQ(d.Zup_Id, 0);
        EXPECT_EQ(brojPrijemnica(), 0);
    }
    // Valid, a natural person instead: saved with its values.
    F_Zak_Det d;
    popuni(d, 3, " 12/A ");
    labela(d, "lblPL")->setProperty("Tag", QString());
    labela(d, "lblFL")->setProperty("Tag", QString::number(osoba));
    poruke.poruke.clear();
    snimi(d);
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(d.Zup_Id, 0);
    clsZak z;
    ASSERT_TRUE(z.PostaviSvojstva(d.Zup_Id));
    EXPECT_EQ(z.lngRedBr, 3);
    EXPECT_EQ(z.lngFlId, osoba);
    EXPECT_EQ(z.lngPlId, 0);
    EXPECT_TRUE(z.blnPDV);
    EXPECT_EQ(z.datDatum.date(), QDate(2026, 6, 20));
    EXPECT_FALSE(z.blnInostrana);
}

// A repeated ordinal of the series and year: "Da" proposes the next one and does not save,
// "Odustajem" stops, "Ne" saves; the other series' same ordinal is no repeat; under "BREM"
// neither repeat is asked about.
TEST_F(PrijemnicaUnosDb, PonovljeniRedniBroj) {
    upisi(1, false, 5, 0, "X");
    {
        F_Zak_Det d;
        popuni(d, 5);
        poruke.odgovori = {modOpsti::IzlazKlikni, modOpsti::IzlazDa};
        snimi(d);
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Redni broj ve} postoji !"));
        EXPECT_EQ(poruke.poruke[1].tekst, s("Ho}ete li da program izgeneri{e slede}i redni broj?"));
        EXPECT_EQ(tekst(d, "txtRbr")->text(), s("6"));
        EXPECT_EQ(brojPrijemnica(), 1);
        poruke.poruke.clear();
        snimi(d);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(brojPrijemnica(), 2);
    }
    // "Odustajem" stops; "Ne" goes on to the save, which refuses the typed ordinal another
    // receipt has: nothing is written either way.
    for (int odgovor : {modOpsti::IzlazOdustajem, modOpsti::IzlazNe}) {
        poruke.poruke.clear();
        F_Zak_Det d;
        popuni(d, 5, odgovor == modOpsti::IzlazNe ? "N" : "O");
        poruke.odgovori = {modOpsti::IzlazKlikni, odgovor};
        const int pre = brojPrijemnica();
        snimi(d);
        EXPECT_EQ(brojPrijemnica(), pre);
        EXPECT_EQ(d.Zup_Id, 0);
        ASSERT_EQ(poruke.poruke.size(), odgovor == modOpsti::IzlazNe ? 3u : 2u);
        EXPECT_EQ(poruke.poruke.back().tekst, odgovor == modOpsti::IzlazNe
                                                  ? s("Redni broj ve} postoji !")
                                                  : s("Ho}ete li da program izgeneri{e "
                                                      "slede}i redni broj?"));
    }
    // Foreign 5 beside the domestic 5.
    poruke.poruke.clear();
    F_Zak_Det ino;
    ino.blnInostrana = true;
    popuni(ino, 5, "I");
    snimi(ino);
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(ino.Zup_Id, 0);
    EXPECT_NE(id("SELECT Zup_Inostrana FROM Zu_Pri WHERE Zup_Id = :z", {{s("z"), ino.Zup_Id}}), 0);
    // "BREM": no question; a typed ordinal another receipt has is still refused at save, a
    // free one with the same supplier number is saved.
    sesija().strVrstaDelatnosti = s("BREM");
    F_Zak_Det brem;
    popuni(brem, 5, "N");
    snimi(brem);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Redni broj ve} postoji !"));
    EXPECT_EQ(brem.Zup_Id, 0);
    poruke.poruke.clear();
    tekst(brem, "txtRbr")->setText(s("7"));
    snimi(brem);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_GT(brem.Zup_Id, 0);
}

// The same supplier's number in the year asks; another firm's receipt does not count.
TEST_F(PrijemnicaUnosDb, BrojDobavljacaUFirmi) {
    test::dodajFirmu(db(), 2);
    upisi(2, false, 1, dobavljac, "R-7");
    {
        F_Zak_Det d;
        popuni(d, 1);
        snimi(d);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_GT(d.Zup_Id, 0);
    }
    for (int odgovor : {modOpsti::IzlazNe, modOpsti::IzlazDa}) {
        F_Zak_Det d;
        popuni(d, 2);
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazKlikni, odgovor};
        const int pre = brojPrijemnica();
        snimi(d);
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst,
                  s("Ova kombinacija dobavlja~ + broj dok. + godina ve} postoji !"));
        EXPECT_EQ(poruke.poruke[1].tekst,
                  s("Jeste li sigurni da ho}ete da snimite ovu prijemnicu?"));
        EXPECT_EQ(brojPrijemnica(), pre + (odgovor == modOpsti::IzlazDa ? 1 : 0));
    }
}

// With two locations none is preset; with one it is. A legal person sets the VAT box from its
// flag and clears the natural person; a natural person ticks it and clears the legal person.
TEST_F(PrijemnicaUnosDb, PodrazumevanoIDobavljaci) {
    {
        F_Zak_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        EXPECT_EQ(labela(d, "lblLag")->property("Tag").toString(), QString());
        EXPECT_EQ(tekst(d, "txtRbr")->text(), s("1"));
        EXPECT_EQ(tekst(d, "txtKepoRedBr")->text(), s("0"));
        EXPECT_EQ(tekst(d, "txtRbrKalk")->text(), s("0"));
        EXPECT_EQ(labela(d, "lblVrednost")->text(), s("0"));
        EXPECT_TRUE(d.findChild<QCheckBox*>(s("chkPDV"))->isChecked());
        EXPECT_EQ(d.findChild<QDateEdit*>(s("dtpDatumPrijema"))->date(), QDate(2026, 6, 20));
    }
    test::dodajFirmu(db(), 2);
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Kom_Id = 2 WHERE Zlg_Id = :z"),
                {{s("z"), veleprodaja}});
    F_Zak_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(labela(d, "lblLag")->property("Tag").toString(), QString::number(lager));
    EXPECT_EQ(labela(d, "lblLag")->text(), s("Prodavnica"));

    auto* pdv = d.findChild<QCheckBox*>(s("chkPDV"));
    labela(d, "lblFL")->setProperty("Tag", QString::number(osoba));
    for (bool obveznik : {false, true}) {
        Modalno::postaviRukovaoca([&](QObject* o) {
            auto* izbor = qobject_cast<F_PL_Izbor*>(o);
            if (!izbor) return 0;
            izbor->rez.Pl_Id = dobavljac;
            izbor->rez.Pl_Naziv = s("Dobavljac");
            izbor->rez.blnPDV = obveznik;
            return 1;
        });
        labela(d, "lblPL")->setProperty("Tag", QString());
        dugme(d, "cmdPL")->click();
        EXPECT_EQ(labela(d, "lblPL")->property("Tag").toString(), QString::number(dobavljac));
        EXPECT_EQ(pdv->isChecked(), obveznik);
        EXPECT_TRUE(labela(d, "lblFL")->property("Tag").toString().isEmpty());
    }
    Modalno::postaviRukovaoca([&](QObject* o) {
        o->setProperty("Fl_Id", osoba);
        o->setProperty("Fl_Naziv", s("Peric Pera"));
        return 1;
    });
    pdv->setChecked(false);
    dugme(d, "cmdFL")->click();
    EXPECT_EQ(labela(d, "lblFL")->property("Tag").toString(), QString::number(osoba));
    EXPECT_TRUE(pdv->isChecked());
    EXPECT_TRUE(labela(d, "lblPL")->property("Tag").toString().isEmpty());
}

// The invoice chooser gets the supplier and the condition of invoices without goods lines; the
// caption shows ordinal and number. A posted receipt opened for change keeps location,
// warehouse and VAT flag.
TEST_F(PrijemnicaUnosDb, RacunIProknjizena) {
    F_Zak_Det d;
    popuni(d, 1);
    QString forma, uslov;
    int plIzbora = -1;
    Modalno::postaviRukovaoca([&](QObject* o) {
        forma = o->objectName();
        plIzbora = o->property("lngPlId").toInt();
        uslov = o->property("strWhere").toString();
        o->setProperty("Zur_Id", 9);
        o->setProperty("Zur_Red_Br", 4);
        o->setProperty("Zur_Br_Dok", s("F-44"));
        return 1;
    });
    dugme(d, "cmdRacun")->click();
    EXPECT_EQ(forma, s("F_UR_Izbor"));
    EXPECT_EQ(plIzbora, dobavljac);
    EXPECT_EQ(uslov, s("BezStavki"));
    EXPECT_EQ(labela(d, "lblRacun")->text(), s("Rbr. 4, br. dok. F-44"));
    EXPECT_EQ(labela(d, "lblRacun")->property("Tag").toString(), s("9"));

    const int zup = prijemnica(lager);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Proknjizeno = -1 WHERE Zup_Id = :z"),
                {{s("z"), zup}});
    F_Zak_Det izmena;
    izmena.EditMod = 1;
    izmena.Zup_Id = zup;
    izmena.Ucitaj();
    EXPECT_TRUE(dugme(izmena, "cmdZlg")->isHidden());
    EXPECT_TRUE(dugme(izmena, "cmdMagacin")->isHidden());
    EXPECT_FALSE(izmena.findChild<QCheckBox*>(s("chkPDV"))->isEnabled());
    EXPECT_EQ(labela(izmena, "lblLag")->text(), s("Prodavnica"));
}

// The chooser lists the receipts of its presets; the emptied box shows every row again.
TEST_F(PrijemnicaUnosDb, IzborPrijemnice) {
    const int a = upisi(1, false, 1, dobavljac, "A-1");
    upisi(1, false, 2, 0, "B-2");
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Fl_Id = :f WHERE Pl_Id IS NULL"), {{s("f"), osoba}});
    {
        F_Zak_Izbor f;
        f.setProperty("Pl_Id", dobavljac);
        f.Ucitaj();
        ASSERT_EQ(f.brojRedova(), 1);
        f.cmdOdaberi_Click();
        EXPECT_EQ(f.property("Zup_Id").toInt(), a);
        EXPECT_EQ(f.property("Br_Dok").toString(), s("A-1"));
    }
    F_Zak_Izbor f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 2);
    f.polje(s("txtNaziv"))->setText(s("peric"));
    EXPECT_EQ(f.brojRedova(), 1);
    f.polje(s("txtNaziv"))->clear();
    EXPECT_EQ(f.brojRedova(), 2);
    f.polje(s("txtBrDok"))->setText(s("B-"));
    EXPECT_EQ(f.brojRedova(), 1);
}

// The selection shows what it was given and gives back what the user left.
TEST_F(PrijemnicaUnosDb, SelekcijaTamoINazad) {
    F_Zak_Sel d;
    d.sel.plId = dobavljac;
    d.sel.zlgId = lager;
    d.sel.od = QDate(2026, 1, 1);
    d.sel.doDana = QDate(2026, 12, 31);
    d.sel.tip = s("fl");
    d.sel.rbrOd = 3;
    d.sel.rbrDo = 9;
    d.sel.inostrana = true;
    d.sel.vnId = 4;
    d.sel.vn = s("Uvoz");
    d.Ucitaj();
    EXPECT_EQ(d.veza("lblPL")->natpis()->text(), s("Dobavljac"));
    EXPECT_EQ(d.veza("lblLag")->natpis()->text(), s("Prodavnica"));
    d.sel = {};
    d.cmdSelektuj_Click();
    EXPECT_TRUE(d.blnSelektovati);
    EXPECT_EQ(d.sel.plId, dobavljac);
    EXPECT_EQ(d.sel.zlgId, lager);
    EXPECT_EQ(d.sel.od, QDate(2026, 1, 1));
    EXPECT_EQ(d.sel.doDana, QDate(2026, 12, 31));
    EXPECT_EQ(d.sel.tip, s("fl"));
    EXPECT_EQ(d.sel.rbrOd, 3);
    EXPECT_EQ(d.sel.rbrDo, 9);
    EXPECT_TRUE(d.sel.inostrana);
    EXPECT_EQ(d.sel.vnId, 4);
    EXPECT_EQ(d.sel.vn, s("Uvoz"));
}

// The next KEPU ordinal: what the book's hook gives for the location and the receipt's year; a
// book that cannot be read (0) leaves the field as it is.
TEST_F(PrijemnicaUnosDb, SledeciRedniBrojKEPU) {
    std::vector<std::pair<int, QDate>> pitanja;
    int odgovor = 7;
    {
        const test::ZameniKuku kepu{&dokumenti::registrujSledeciRedBrKEPU,
                                    [&](int zlgId, const QDate& d) {
                                        pitanja.push_back({zlgId, d});
                                        return odgovor;
                                    }};
        F_Zak_Det d;
        popuni(d, 1);
        dugme(d, "cmdRedniBroj")->click();
        EXPECT_EQ(tekst(d, "txtKepoRedBr")->text(), s("7"));
        odgovor = 0;
        dugme(d, "cmdRedniBroj")->click();
        EXPECT_EQ(tekst(d, "txtKepoRedBr")->text(), s("7"));
    }
    ASSERT_EQ(pitanja.size(), 2u);
    EXPECT_EQ(pitanja[0].first, lager);
    EXPECT_EQ(pitanja[0].second.year(), 2026);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A save the database refuses shows "Greska pri unosu" and keeps the dialog and nothing.
TEST_F(PrijemnicaUnosDb, GreskaPriUnosu) {
    sesija().strVrstaDelatnosti = s("BREM");
    F_Zak_Det d;
    popuni(d, 1);
    TestKuka::postavi(1);
    snimi(d);
    TestKuka::resetuj();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poslednja(), s("Greska pri unosu"));
    EXPECT_EQ(d.Zup_Id, 0);
    EXPECT_EQ(brojPrijemnica(), 0);
    snimi(d);
    EXPECT_GT(d.Zup_Id, 0);
}

}  // namespace

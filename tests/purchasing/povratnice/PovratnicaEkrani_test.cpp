// The return's screens: the header dialog's proposals, its checks in their order, the supplier
// as a legal or a natural person, the warehouse and invoice toggles; the item entry's chooser,
// stock check and refusals of a posted return.
#include "tests/purchasing/povratnice/Povratnica.h"

#include "data/Tekst.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Det.h"
#include "purchasing/povratnice/UnosStavkiPovratnice.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

class PovratnicaEkraniDb : public test::PovratnicaDb {
  protected:
    template <class W>
    static W* dete(QWidget& f, const char* ime) {
        return f.findChild<W*>(QLatin1String(ime));
    }
    static QString tag(QWidget& f, const char* labela) {
        return dete<QLabel>(f, labela)->property("Tag").toString();
    }
    static void postavi(QWidget& f, const char* labela, int id) {
        dete<QLabel>(f, labela)->setProperty("Tag", QString::number(id));
    }
    // The firm's only location, kept by warehouses.
    void jedanLagerSaMagacinima() {
        Sql::izvrsi(db(), s("INSERT INTO Komitenti (Kom_Id, Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES "
                            "(2, 1, '2', 'Druga')"));
        Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Kom_Id = 2 WHERE Zlg_Id <> :z"), {{s("z"), lager}});
        Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Magacini = -1 WHERE Zlg_Id = :z"),
                    {{s("z"), lager}});
    }
    static test::ModalniOdgovori::Korak izaberi(const char* id, int vrednost) {
        return [=](QWidget& w) {
            w.setProperty(id, vrednost);
            if (auto* d = qobject_cast<QDialog*>(&w)) d->accept();
        };
    }
};

// Adding: the next ordinal and number, today, the only location preset with its warehouse
// required; then the checks in order, each refusal keeping the dialog open.
TEST_F(PovratnicaEkraniDb, ProveraPoRedu) {
    povratnica(veleprodaja);
    jedanLagerSaMagacinima();
    struct Slucaj {
        const char *rbr, *brDok;
        bool dobavljac, bezLagera, magacin;
        const char* poruka;  // nullptr: saved
    } const slucajevi[] = {
        {"", "", false, false, false, "Redni broj je obavezan za unos!"},
        {"12a", "", false, false, false, "Redni broj je neispravno une{en!"},
        {"12", " ", false, false, false, "Broj dokumenta je obavezan za unos!"},
        {"12", "012/26", false, false, false, "Dobavlja~ je obavezan za unos !"},
        {"12", "012/26", true, true, false, "Lager je obavezan za unos !"},
        {"12", "012/26", true, false, false, "Obavezno je uneti magacin!"},
        {"12", "012/26", true, false, true, nullptr},
    };
    const int mag =
        id("INSERT INTO Magacini (Kom_Id, Mag_Red_Br, Mag_Naziv) VALUES (1, 1, 'M1') RETURNING "
           "Mag_Id");
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.rbr) + " " + (c.poruka ? c.poruka : "snimljeno"));
        F_Povratnica_Dobavljacu_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(dete<QLineEdit>(f, "txtRbr")->text(), s("2"));
        EXPECT_EQ(dete<QLineEdit>(f, "txtBrDok")->text(), s("002/26"));
        EXPECT_EQ(tag(f, "lblLag"), QString::number(lager));
        EXPECT_FALSE(dete<QPushButton>(f, "cmdMagacin")->isHidden());
        dete<QLineEdit>(f, "txtRbr")->setText(QLatin1String(c.rbr));
        dete<QLineEdit>(f, "txtBrDok")->setText(QLatin1String(c.brDok));
        if (c.dobavljac) postavi(f, "lblPL", dobavljac);
        if (c.bezLagera) postavi(f, "lblLag", 0);
        if (c.magacin) postavi(f, "lblMagacin", mag);
        poruke.poruke.clear();
        dete<QPushButton>(f, "cmdSnimi")->click();
        if (c.poruka) {
            EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
            EXPECT_EQ(poruke.poruke.back().naslov, s("Povratnica dobavljacu"));
            EXPECT_EQ(f.Zup_Id, 0);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            ASSERT_GT(f.Zup_Id, 0);
            cls.Vidi(f.Zup_Id);
            EXPECT_EQ(cls.Zaglavlje().lngMagId, mag);
            EXPECT_EQ(cls.Zaglavlje().lngRedBr, 12);
        }
    }
}

// A legal person empties the natural one and the other way round; a location without
// warehouses hides the warehouse; the invoice button empties a shown invoice and then offers
// the legal person's invoices; a posted return keeps its location.
TEST_F(PovratnicaEkraniDb, IzboriIPrekidaci) {
    int z = povratnica(veleprodaja, racun);
    test::ModalniOdgovori modalni(
        {izaberi("Fl_Id", fizicko), izaberi("Pl_Id", dobavljac), izaberi("Zlg_Id", veleprodaja)});
    F_Povratnica_Dobavljacu_Det f;
    f.EditMod = 1;
    f.Zup_Id = z;
    f.Ucitaj();
    EXPECT_EQ(tag(f, "lblUR"), QString::number(racun));
    dete<QPushButton>(f, "cmdFL")->click();
    EXPECT_EQ(tag(f, "lblFL"), QString::number(fizicko));
    EXPECT_TRUE(tag(f, "lblPL").isEmpty());
    dete<QPushButton>(f, "cmdPL")->click();
    EXPECT_EQ(tag(f, "lblPL"), QString::number(dobavljac));
    EXPECT_TRUE(tag(f, "lblFL").isEmpty());
    dete<QPushButton>(f, "cmdZlg")->click();
    EXPECT_TRUE(dete<QPushButton>(f, "cmdMagacin")->isHidden());
    EXPECT_EQ(modalni.prikazane.size(), 3u);
    dete<QPushButton>(f, "cmdUR")->click();
    EXPECT_TRUE(tag(f, "lblUR").isEmpty());
    EXPECT_EQ(modalni.prikazane.size(), 3u);
    int plId = -1;
    modalni.koraci.push_back([&](QWidget& w) {
        plId = w.property("lngPlId").toInt();
        w.setProperty("Zur_Id", racun);
        w.setProperty("Zur_Br_Dok", s("UR-7"));
        qobject_cast<QDialog*>(&w)->accept();
    });
    dete<QPushButton>(f, "cmdUR")->click();
    EXPECT_EQ(plId, dobavljac);
    EXPECT_EQ(tag(f, "lblUR"), QString::number(racun));
    dete<QPushButton>(f, "cmdSnimi")->click();
    EXPECT_EQ(f.Zup_Id, z);

    const int a = roba(s("A1"));
    pozicija(a, 10, 5, 0, veleprodaja);
    stavkaPov(z, a, 1, 5, 0);
    ASSERT_TRUE(cls.Proknjizi(z));
    F_Povratnica_Dobavljacu_Det g;
    g.EditMod = 1;
    g.Zup_Id = z;
    g.Ucitaj();
    EXPECT_TRUE(dete<QPushButton>(g, "cmdZlg")->isHidden());
    EXPECT_TRUE(dete<QPushButton>(g, "cmdMagacin")->isHidden());
}

// Item entry: the wholesale chooser's article at its average and list price, quantity 0, the
// next ordinal; a quantity above the balance refused (also when only a price changed), the
// whole balance accepted; a posted return refuses adding, serial numbers and deleting.
TEST_F(PovratnicaEkraniDb, UnosStavki) {
    const int a = roba(s("A1"), 3, 55);
    Sql::izvrsi(db(), s("UPDATE Roba SET Jm_Id = 750 WHERE Rob_Id = :r"), {{s("r"), a}});
    pozicija(a, 7.5, 12.34, 0, veleprodaja);
    int z = povratnica(veleprodaja);
    test::ModalniOdgovori modalni({[&](QWidget& w) {
        auto& f = dynamic_cast<F_Slg_Izbor&>(w);
        f.rez.Rob_Id = a;
        f.rez.Pros_cen = 12.34;
        f.rez.Prod_Cen = 0;
        f.rez.Rob_Cena = 55;
        f.accept();
    }});
    const int sup = UnosStavkiPovratnice::Dodaj(z);
    ASSERT_GT(sup, 0);
    cls.VidiStavku(sup);
    StavkaPovratniceDobavljacu red = cls.Stavka();
    EXPECT_EQ(red.lngRedBr, 1);
    EXPECT_DOUBLE_EQ(red.dblKolicina, 0);
    EXPECT_DOUBLE_EQ(red.dblCena, 12.34);
    EXPECT_DOUBLE_EQ(red.dblProdCena, 55);
    struct Slucaj {
        double kolicina, cena;
        bool snimljeno;
    } const slucajevi[] = {{7.5, 12.34, true}, {7.6, 12.34, false}, {7.6, 99.99, false}};
    for (const Slucaj& c : slucajevi) {
        poruke.poruke.clear();
        red.dblKolicina = c.kolicina;
        red.dblCena = c.cena;
        EXPECT_EQ(UnosStavkiPovratnice::Izmeni(z, red), c.snimljeno);
        if (!c.snimljeno) {
            EXPECT_EQ(poslednja(), s("Na lageru imate 7.5 kom"));
            EXPECT_DOUBLE_EQ(stavkaPolje(sup, "Sup_Kolicina"), 7.5);
        }
    }
    ASSERT_TRUE(cls.Proknjizi(z));
    EXPECT_EQ(UnosStavkiPovratnice::Dodaj(z), 0);
    EXPECT_EQ(poslednja(), s("Povratnica je proknji`eno!"));
    EXPECT_FALSE(UnosStavkiPovratnice::SerijskiBrojevi(z, red));
    EXPECT_EQ(poslednja(), s("Dokument je proknji`en"));
    EXPECT_FALSE(UnosStavkiPovratnice::Brisi(z, sup));
    EXPECT_EQ(poslednja(), s("Povratnica je proknji`ena"));
    ASSERT_TRUE(cls.Rasknjizi(z));
    poruke.odgovori.push_back(6);
    EXPECT_TRUE(UnosStavkiPovratnice::Brisi(z, sup));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Su_Pov"), 0);
}

}  // namespace

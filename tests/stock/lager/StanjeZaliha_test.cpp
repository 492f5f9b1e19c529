// "Stanje zaliha": the selection dialog's display and read-back, the screen's rows, narrowed
// columns, status panels and description lines, and a failed load.
#include "stock/lager/StanjeZaliha.h"
#include "data/Sesija.h"
#include "data/TestKuka.h"
#include "stock/lager/F_Stavke_Magacina_Lista.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Each panel is cut after its first colon: "Roba:Kafa: 200g" gives the label "Roba:" and the text
// "Kafa: 200g", and blanks around a text stay. Numbering starts at 2, and the sixth panel, "Vrsta:
// sva", gives no line.
TEST(StanjeZaliha, Labele) {
    const QStringList paneli{s("Lager: svi "), s("Magacin: x "),     s("Tip:Roba"),
                             s("Grupa: sve "), s("Roba:Kafa: 200g"), s("Vrsta: sva")};
    RecordSet l = StanjeZaliha::Labele(paneli);
    QStringList r;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        r << l.value(s("Rbr")).toString() + s("|") + l.value(s("Labela")).toString() + s("|") +
                 l.value(s("Tekst")).toString();
    EXPECT_EQ(r, (QStringList{s("2|Lager:| svi "), s("3|Magacin:| x "), s("4|Tip:|Roba"),
                              s("5|Grupa:| sve "), s("6|Roba:|Kafa: 200g")}));
}

// Article A1 lies at two locations, one of them marked as holding others' goods, so narrowing by
// location and kind changes the row count: 3 rows with no restriction, 2 for Prodavnica with own
// goods.
class StanjeZalihaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        grupa =
            id(s("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Naziv) VALUES (1, 13, 'Pića') "
                 "RETURNING Grp_Id"));
        tudji =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Tudja_Roba, "
               "Zlg_Aktivan) VALUES (1, 3, 'Komision', -1, -1) RETURNING Zlg_Id");
        a = roba(s("A1"));
        b = roba(s("B1"));
        pozicija(a, 10, 2, 0);        // 20 in Prodavnica
        pozicija(b, 5, 4, 0);         // 20
        pozicija(a, 3, 1, 0, tudji);  // 3 in Komision
    }
    // setChecked emits toggled but not clicked, so code tied to a click does not run. A test that
    // needs it calls click(), as Selekcija does with OptGrupa_1.
    static void izaberi(QWidget& w, const char* opcija) {
        test::deo<QRadioButton>(w, QLatin1String(opcija))->setChecked(true);
    }
    int grupa = 0, tudji = 0, a = 0, b = 0;
};

// The dialog shows each preset; "Jedna" without a chosen item comes back as "Bez".
TEST_F(StanjeZalihaDb, Selekcija) {
    F_Stavke_Magacina_Sel d;
    d.lngZlgId = -1;
    d.lngGrpId = grupa;
    d.lngCijaRoba = 0;
    // Ucitaj turns the presets into checked buttons, so they are set before it. lngMagId is left
    // as constructed and shows as OptMagacin_2.
    d.Ucitaj();
    EXPECT_TRUE(d.findChild<QRadioButton*>(s("optLager_0"))->isChecked());
    EXPECT_TRUE(d.findChild<QRadioButton*>(s("OptMagacin_2"))->isChecked());
    EXPECT_TRUE(d.findChild<QRadioButton*>(s("OptGrupa_1"))->isChecked());
    EXPECT_EQ(d.findChild<QLabel*>(s("lblGrupa"))->text(), s("Pića"));
    EXPECT_TRUE(d.findChild<QRadioButton*>(s("OptCijaRoba_1"))->isChecked());
    // The group's button without a type: the group is cleared and no chooser opens.
    test::ModalniOdgovori modalni;
    d.cmdGrupa_Click();
    EXPECT_TRUE(d.findChild<QLabel*>(s("lblGrupa"))->text().isEmpty());
    EXPECT_TRUE(d.findChild<QRadioButton*>(s("OptGrupa_0"))->isChecked());
    // The same attempt through the option button, this time with a real click. modalni was given
    // no steps, and its empty prikazane proves that neither way opened a dialog.
    d.findChild<QRadioButton*>(s("OptGrupa_1"))->click();
    EXPECT_TRUE(modalni.prikazane.empty());
    izaberi(d, "optRoba_1");
    d.cmdOdaberi_Click();
    ASSERT_TRUE(d.blnSelektovati);
    // The choice of all locations comes back as the -1 it was preset to. The article asked for as
    // a single one but never picked returns as 0, and so does the cleared group.
    EXPECT_EQ(d.lngZlgId, -1);
    EXPECT_EQ(d.lngMagId, 0);
    EXPECT_EQ(d.lngGrpId, 0);
    EXPECT_EQ(d.lngRobId, 0);
    EXPECT_EQ(d.lngCijaRoba, 0);
}

TEST_F(StanjeZalihaDb, Ekran) {
    {
        test::ModalniOdgovori modalni({[](QWidget& w) { test::klikni(w, "cmdOdustani"); }});
        F_Stavke_Magacina_Lista f;
        f.Show();
        EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("F_Stavke_Magacina_Sel")});
        EXPECT_FALSE(f.isVisible());
    }
    test::ModalniOdgovori modalni({[](QWidget& w) {
        izaberi(w, "optLager_0");
        izaberi(w, "optRoba_0");
        izaberi(w, "OptCijaRoba_2");
        test::klikni(w, "cmdOdaberi");
    }});
    F_Stavke_Magacina_Lista f;
    f.resize(1200, 500);
    f.Show();
    ASSERT_TRUE(f.isVisible());
    ASSERT_EQ(f.brojRedova(), 3);
    QStringList r;
    for (int i = 0; i < f.brojRedova(); ++i) {
        f.PostaviRed(i);
        r << f.vrednost(s("Zlg_Naziv")).toString() + s(" ") +
                 f.vrednost(s("Rob_Naziv")).toString() + s(" ") +
                 f.vrednost(s("Stanje")).toString() + s(" ") + f.vrednost(s("Vrednost")).toString();
        EXPECT_TRUE(f.vrednost(s("Mag_Naziv")).isNull());
    }
    // Sorting fixes the content of the rows and leaves their order open. Vrednost is quantity
    // times price: 10 x 2 and 5 x 4 both give 20, 3 x 1 gives 3.
    r.sort();
    EXPECT_EQ(
        r, (QStringList{s("Komision A1 3 3"), s("Prodavnica A1 10 20"), s("Prodavnica B1 5 20")}));
    const QHeaderView* h = f.grid()->horizontalHeader();
    EXPECT_LT(h->sectionSize(1), h->sectionSize(0) / 2);  // the warehouse column narrowed
    EXPECT_EQ(f.paneli(), (QStringList{s("Lager: svi "), s("Magacin: x "), s("Tip: x "),
                                       s("Grupa: x "), s("Roba: sva "), s("Vrsta: sva")}));
    // Panel7 shows entry 5 of paneli, an offset of two that agrees with Labele numbering its lines
    // from 2.
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel7"))->text(), s("Vrsta: sva"));
    RecordSet l = f.Labele();
    ASSERT_EQ(l.RecordCount(), 5);
    l.MoveLast();
    EXPECT_EQ(l.value(s("Rbr")).toInt(), 6);
    EXPECT_EQ(l.value(s("Labela")).toString(), s("Roba:"));
    EXPECT_EQ(l.value(s("Tekst")).toString(), s(" sva "));

    // One location, own goods, every article: its name in the panel, its column narrowed.
    modalni.koraci.push_back([this](QWidget& w) {
        // Puts the location's id and name on the label directly, with no chooser opened. Both are
        // read back below: the id as lngZlgId, the name in the first panel.
        PoljaSelekcije::postavi(w.findChild<QLabel*>(s("lblLag")), lager, s("Prodavnica"));
        izaberi(w, "optLager_1");
        izaberi(w, "OptCijaRoba_0");
        test::klikni(w, "cmdOdaberi");
    });
    f.Selekcija();
    EXPECT_EQ(f.lngZlgId, lager);
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.paneli().value(0), s("Lager:Prodavnica"));
    EXPECT_EQ(f.paneli().value(5), s("Vrsta: naša"));
    EXPECT_LT(h->sectionSize(0), h->sectionSize(5) / 4);

    // A failed load: reported, and the grid empty.
    TestKuka::postavi(1);
    f.UcitajListu();
    // Reset ahead of the checks: a failing ASSERT leaves the test at once and would skip a reset
    // placed after it.
    TestKuka::resetuj();
    EXPECT_EQ(f.brojRedova(), 0);
    // Stops the test if nothing was reported, since the next check indexes the first message.
    ASSERT_EQ(poruke.poruke.size(), 1u);  // the error report, once
    EXPECT_FALSE(poruke.poruke[0].prikaz.isEmpty());
    f.close();
}

}  // namespace

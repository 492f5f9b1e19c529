// The payroll scheme: the seeded tree at the calculation's cells with each code once, the place
// of a new element by command, the node texts, the element dialog's checks and its one number,
// deletes refused or taking the payee accounts, the payee-account grid's buttons and the two
// readers of the scheme's codes.
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"
#include "payroll/zarade/F_Sheme_LD_Det.h"
#include "payroll/zarade/F_Sheme_LD_List.h"
#include "payroll/zarade/clsSheme_LD.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <map>
#include <set>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

class ShemaDb : public test::BazaTest {
  protected:
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // The element at the cell (order, sub-order) of the seeded tree; 0 when none.
    int naMestu(int red, int pod) {
        return broj(pod == 0 ? s("SELECT MIN(Sop_Id) FROM Shema_Obracuna_Plata WHERE "
                                 "Sop_Id_Roditelj = 0 AND Sop_Red_Br = :r")
                             : s("SELECT MIN(d.Sop_Id) FROM Shema_Obracuna_Plata d JOIN "
                                 "Shema_Obracuna_Plata g ON g.Sop_Id = d.Sop_Id_Roditelj WHERE "
                                 "g.Sop_Red_Br = :r AND d.Sop_Pod_Red_Br = :p"),
                    {{s("r"), red}, {s("p"), pod}});
    }
    static QStringList deca(QTreeWidget* t, QTreeWidgetItem* c = nullptr) {
        QStringList l;
        const int n = c ? c->childCount() : t->topLevelItemCount();
        for (int i = 0; i < n; ++i) l << (c ? c->child(i) : t->topLevelItem(i))->text(0);
        return l;
    }
    // The element dialog's step: name and number typed, saved, closed.
    static test::ModalniOdgovori::Korak novi(const char* naziv, const char* broj) {
        return [=](QWidget& d) {
            QMetaObject::invokeMethod(&d, "Ucitaj");
            deo<QLineEdit>(d, s("txtNaziv"))->setText(s(naziv));
            deo<QLineEdit>(d, s("txtRedBr"))->setText(s(broj));
            klikni(d, "cmdSnimi");
            d.close();
        };
    }
    void praznaShema() { Sql::izvrsi(db(), s("DELETE FROM Shema_Obracuna_Plata")); }
    test::TestRukovalac poruke;
};

// Each cell the calculation addresses holds one element with its code; every code once; only the
// total gross has a percent; the typed orders are entered by hand.
TEST_F(ShemaDb, SemenskaShema) {
    struct Mesto {
        int red, pod;
        const char* element;  // nullptr: none
    };
    const Mesto mesta[] = {{1, 1, "PO_VREMENU"},
                           {1, 2},
                           {1, 3},
                           {1, 5},
                           {1, 7},
                           {2, 1},
                           {2, 2},
                           {2, 3},
                           {3, 0},
                           {4, 1, "MINULI_RAD"},
                           {4, 3},
                           {4, 4},
                           {4, 5},
                           {5, 1},
                           {5, 2},
                           {5, 3},
                           {5, 4},
                           {6, 0},
                           {7, 1, "BOLOVANJE_DO_30"},
                           {7, 2, "BOLOVANJE_100"},
                           {7, 3},
                           {7, 4, "BOLOVANJE_PREKO_30"},
                           {7, 5, "BOLOVANJE_PORODILJSKO"},
                           {8, 0, "UKUPNA_BRUTO_ZARADA"},
                           {8, 1, "OSNOVICA_DOPRINOSI"},
                           {8, 2, "OSNOVICA_POREZ"},
                           {8, 3, "NEOPOREZIVI_IZNOS"},
                           {8, 4, "DOBROVOLJNI_PIO"},
                           {8, 5},
                           {9, 0},
                           {9, 1, "RADNIK_PIO"},
                           {9, 2, "RADNIK_ZDRAVSTVO"},
                           {9, 3, "RADNIK_NEZAPOSLENI"},
                           {9, 4, "RADNIK_POREZ"},
                           {9, 5, "BENEFICIRAN_RADNI_STAZ"},
                           {10, 0, "UKUPNA_NETO_ZARADA"},
                           {11, 1},
                           {11, 2},
                           {12, 0, "UKUPNI_CASOVI"},
                           {13, 1},
                           {13, 2, "KREDITI"},
                           {13, 3},
                           {13, 4},
                           {13, 5},
                           {13, 7},
                           {13, 8},
                           {13, 9},
                           {13, 20},
                           {14, 0, "OSTATAK"},
                           {15, 0, "POSLODAVAC_IZDACI"},
                           {15, 1, "POSLODAVAC_PIO"},
                           {15, 2, "POSLODAVAC_ZDRAVSTVO"},
                           {15, 3, "POSLODAVAC_NEZAPOSLENI"},
                           {15, 4}};
    clsSheme_LD sh;
    for (const Mesto& m : mesta) {
        SCOPED_TRACE(std::to_string(m.red) + "." + std::to_string(m.pod));
        const int id = naMestu(m.red, m.pod);
        ASSERT_GT(id, 0);
        ASSERT_TRUE(sh.Vidi(id));
        EXPECT_EQ(sh.rsJedan.value(s("Sop_Element")).toString(),
                  m.element ? s(m.element) : QString());
        EXPECT_EQ(sh.rsJedan.value(s("Sop_Procenat")).toDouble(),
                  m.red == 8 && m.pod == 0 ? 100 : 0);
        const bool unosi = m.red <= 7 || m.red == 11 || m.red == 13;
        EXPECT_EQ(sh.rsJedan.value(s("Sop_Unosi_Se")).toInt() != 0, unosi);
        if (m.element) EXPECT_EQ(sh.DajIdPoElementu(s(m.element)), id);
    }
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM (SELECT Sop_Element FROM Shema_Obracuna_Plata WHERE "
                     "Sop_Element IS NOT NULL GROUP BY Sop_Element HAVING COUNT(*) > 1) x")),
              0);
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Shema_Obracuna_Plata WHERE Sop_Procenat <> 0")), 1);
    EXPECT_EQ(sh.DajIdPoElementu(s("NEMA_GA")), 0);

    // The tree: "01. " ... "15. ", a parent's children by sub-order.
    F_Sheme_LD_List f;
    f.Ucitaj();
    const QStringList vrh = deca(f.stablo());
    ASSERT_EQ(vrh.size(), 15);
    EXPECT_EQ(vrh.front(), s("01. Redovan rad"));
    EXPECT_TRUE(vrh[7].startsWith(s("08. "))) << vrh[7].toStdString();
    const QStringList obustave = deca(f.stablo(), f.cvor(naMestu(13, 0)));
    ASSERT_EQ(obustave.size(), 20);
    EXPECT_EQ(obustave[1], s("02. Krediti"));
    EXPECT_EQ(obustave[11], s("12. Obustava 12"));
}

// Where a new element goes by command, on an empty tree, with a top node and with a child
// selected; a child keeps its number as the sub-order with order 0.
TEST_F(ShemaDb, MestoNovogElementa) {
    praznaShema();
    F_Sheme_LD_List f;
    f.Ucitaj();
    for (const char* k : {"tlbNizi", "NiziNivo"}) {
        f.Komanda(s(k));
        ASSERT_EQ(poruke.poruke.size(), 1u) << k;
        EXPECT_EQ(poruke.poruke[0].naslov, s("Shema obracuna plata"));
        EXPECT_EQ(poruke.poruke[0].tekst,
                  s("Za unos prve sheme iskoristite opciju 'Ubaci u isti nivo'"));
        poruke.poruke.clear();
    }
    test::ModalniOdgovori odgovori({novi("Zarada", "7"), novi("Dodatak", "12"),
                                    novi("Obustava", "3"), novi("Ostatak", "14"),
                                    novi("Treci", "123")});
    f.Komanda(s("IstiNivo"));  // an empty tree: the top level
    const int zarada = f.izabran();
    ASSERT_GT(zarada, 0);
    f.Komanda(s("tlbNizi"));  // under the selected top node
    const int dodatak = f.izabran();
    f.Komanda(s("IstiNivo"));  // the menu: beside the selected child
    const int obustava = f.izabran();
    f.Komanda(s("tlbIstiNivo"));  // the toolbar: the top level, a child selected
    f.izaberi(dodatak);
    f.Komanda(s("NiziNivo"));  // below the child
    const int treci = f.izabran();
    EXPECT_EQ(deca(f.stablo()), (QStringList{s("07. Zarada"), s("14. Ostatak")}));
    EXPECT_EQ(deca(f.stablo(), f.cvor(zarada)), (QStringList{s("12. Dodatak"), s("03. Obustava")}));
    EXPECT_EQ(deca(f.stablo(), f.cvor(dodatak)), QStringList{s("123. Treci")});
    struct Sacuvano {
        int id, roditelj, red, pod;
    };
    for (const Sacuvano& c : {Sacuvano{zarada, 0, 7, 0}, Sacuvano{dodatak, zarada, 0, 12},
                              Sacuvano{obustava, zarada, 0, 3}, Sacuvano{treci, dodatak, 0, 123}}) {
        const RecordSet rs = Sql::upit(db(),
                                       s("SELECT Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, "
                                         "Sop_Aktivan, Sop_Unosi_Se FROM Shema_Obracuna_Plata "
                                         "WHERE Sop_Id = :i"),
                                       {{s("i"), c.id}});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.value(0).toInt(), c.roditelj);
        EXPECT_EQ(rs.value(1).toInt(), c.red);
        EXPECT_EQ(rs.value(2).toInt(), c.pod);
        EXPECT_NE(rs.value(3).toInt(), 0);  // both boxes ticked for a new element
        EXPECT_NE(rs.value(4).toInt(), 0);
    }
    // Reopened in a fresh tree: the same shape.
    F_Sheme_LD_List g;
    g.Ucitaj();
    EXPECT_EQ(deca(g.stablo(), g.cvor(zarada)), (QStringList{s("03. Obustava"), s("12. Dodatak")}));
}

// The checks in order, nothing saved; a new element stays open in change mode on its accounts.
TEST_F(ShemaDb, ProvereIPrelazakUIzmenu) {
    struct Slucaj {
        const char* naziv;
        const char* broj;
        const char* procenat;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {"", "1", "", "Naziv niste uneli !"},
        {"A", "", "", "Redni broj niste uneli !"},
        {"A", "0", "", "Redni broj niste uneli !"},
        {"A", "x1", "", "Redni broj niste dobro uneli !"},
        {"A", "2", "pet", "Procenat nije dobro une{en !"},
    };
    test::SrpskiLokalUTestu lokal;
    const int pre = broj(s("SELECT COUNT(*) FROM Shema_Obracuna_Plata"));
    F_Sheme_LD_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    auto* tabovi = deo<QTabWidget>(d, s("SSTab1"));
    EXPECT_FALSE(tabovi->isTabEnabled(1));
    for (const Slucaj& c : slucajevi) {
        poruke.poruke.clear();
        deo<QLineEdit>(d, s("txtNaziv"))->setText(s(c.naziv));
        deo<QLineEdit>(d, s("txtRedBr"))->setText(s(c.broj));
        deo<QLineEdit>(d, s("txtProcenat"))->setText(s(c.procenat));
        klikni(d, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u) << c.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Shema"));
    }
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Shema_Obracuna_Plata")), pre);
    deo<QLineEdit>(d, s("txtProcenat"))->setText(s("19,9"));
    poruke.poruke.clear();
    klikni(d, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(d.Sop_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    EXPECT_TRUE(tabovi->isTabEnabled(1));
    EXPECT_EQ(tabovi->currentIndex(), 1);
    EXPECT_NEAR(Sql::skalar(db(),
                            s("SELECT Sop_Procenat FROM Shema_Obracuna_Plata WHERE "
                              "Sop_Id = :i"),
                            {{s("i"), d.Sop_Id}})
                    .toDouble(),
                19.9, 1e-9);
}

// An element with elements below it is refused; a leaf goes with its payee accounts.
TEST_F(ShemaDb, Brisanje) {
    clsSheme_LD sh;
    const int grupa = naMestu(9, 0), pio = naMestu(9, 1);
    clsTekuciRacun tr;
    const int racun = tr.Dodaj(0, 0, 0, s("840-1"), 0);
    ASSERT_GT(tr.DodajUplatniRacun(pio, 3, racun), 0);
    EXPECT_EQ(sh.Brisi(grupa), 0);
    EXPECT_GT(naMestu(9, 0), 0);
    EXPECT_EQ(sh.Brisi(pio), -1);
    EXPECT_EQ(naMestu(9, 1), 0);
    EXPECT_EQ(
        broj(s("SELECT COUNT(*) FROM Uplatni_Tekuci_Racuni WHERE Sop_Id = :i"), {{s("i"), pio}}),
        0);
}

// Each cell button once, a flag twice back to its value, a cancelled chooser leaving the row;
// the scheme's codes read by the payee accounts and the public-revenue references.
TEST_F(ShemaDb, UplatniRacuniIKodovi) {
    const int pio = naMestu(9, 1);
    clsTekuciRacun tr;
    const int racun = tr.Dodaj(0, 0, 0, s("840-1"), 0);
    const int utr = tr.DodajUplatniRacun(pio, 3, racun);
    ASSERT_GT(utr, 0);
    F_Sheme_LD_Det d;
    d.EditMod = 1;
    d.Sop_Id = pio;
    d.Ucitaj();
    ASSERT_EQ(d.racuni()->rowCount(), 1);
    const auto procitaj = [&] {
        return Sql::upit(db(),
                         s("SELECT Vpr_Id, Tr_Id, Utr_Osnivac, Utr_Radnik, Utr_Trudnica, "
                           "Utr_Bolovanje FROM Uplatni_Tekuci_Racuni WHERE Utr_Id = :i"),
                         {{s("i"), utr}});
    };
    const auto zastava = [&](int k) { return procitaj().value(k).toInt() != 0; };
    for (int k = 2; k <= 5; ++k) {
        const char* polja[] = {"Utr_Osnivac", "Utr_Radnik", "Utr_Trudnica", "Utr_Bolovanje"};
        const bool bilo = zastava(k);
        d.grdRacuni_ButtonClick(0, s(polja[k - 2]));
        EXPECT_NE(zastava(k), bilo) << polja[k - 2];
        for (int j = 2; j <= 5; ++j)
            if (j != k) EXPECT_FALSE(zastava(j)) << polja[j - 2];
        d.grdRacuni_ButtonClick(0, s(polja[k - 2]));
        EXPECT_EQ(zastava(k), bilo) << polja[k - 2];
    }
    {
        // Both choosers cancelled: the row stays.
        test::ModalniOdgovori odgovori({nullptr, nullptr});
        d.grdRacuni_ButtonClick(0, s("Vpr_Naziv"));
        d.grdRacuni_ButtonClick(0, s("Tr_Broj"));
        EXPECT_EQ(odgovori.prikazane.size(), 2u);
    }
    EXPECT_EQ(procitaj().value(0).toInt(), 3);
    EXPECT_EQ(procitaj().value(1).toInt(), racun);
    // The readers of the codes, as the start-up installs them.
    tr.IzmeniUplatniRacun(utr, pio, 3, racun, false, true, false, false);
    EXPECT_EQ(tr.DajId(s("RADNIK_PIO"), 3, false, true, false, false), utr);
    EXPECT_EQ(tr.DajId(s("RADNIK_PIO"), 4, false, true, false, false), -1);
    ASSERT_TRUE(bool(UslugePozivaNaBroj::elementSheme()));
    EXPECT_EQ(UslugePozivaNaBroj::elementSheme()(pio), s("RADNIK_PIO"));

    d.cmdBrisi_Click();
    EXPECT_EQ(d.racuni()->rowCount(), 0);
}

}  // namespace

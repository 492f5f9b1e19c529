// The advance book: its selection against the advances, the part at a selected rate, the
// selection dialog's values, and from the book window the linking, unlinking and closing
// amount of invoices and the posting refusals.
#include "sales/avansi/KnjigaAvansa.h"
#include "sales/avansi/F_Ir_Avansi.h"
#include "sales/avansi/F_Ir_Avansi_Sel1.h"
#include "tests/sales/avansi/KnjigaAvansa.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace zorel;

namespace {

// Adds two helpers to the shared fixture: one reads the book into a map by document number, the
// other enters an invoice that an advance can be linked to. Neither checks anything itself, so the
// expectations stay in the tests.
class AvansnaKnjigaDb : public test::KnjigaAvansaDb {
  protected:
    // The book's rows as Zia_Br_Dok -> row.
    std::map<QString, std::map<QString, QVariant>> redovi(const SelekcijaAvansa& sel) {
        // The outer map sorts by document number, so a caller that walks it gets the numbers in
        // alphabetical order whatever order the book returns. Two advances with the same number
        // would fall into one entry, so a test must give its advances different numbers.
        std::map<QString, std::map<QString, QVariant>> m;
        for (RecordSet rs = knjigaAvansa::Lista(sel); !rs.Eof(); rs.MoveNext()) {
            auto& r = m[rs.value(t("Zia_Br_Dok")).toString()];
            for (const char* p : {"Zia_Vrednost", "Zia_Porez", "Por_Stopa", "Zia_Razlika",
                                  "Pl_Naziv", "Zia_Placeno"})
                r[t(p)] = rs.value(t(p));
        }
        return m;
    }
    // Enters a posted invoice (-1 is the posted flag) for the fixture's buyer and returns its id.
    // The ordinal is one above the highest so far, and COALESCE makes it 1 in an empty table. The
    // document number is fixed, so two calls in one test give two invoices with the same number.
    int racun(double vrednost, int porId) {
        const int zir =
            id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
               "Zir_Vrednost, Zir_Proknjizeno) VALUES (1, :p, "
               "(SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), '00001/26', :d, :v, "
               "-1) RETURNING Zir_Id",
               {{t("p"), kupac}, {t("d"), dan(2026, 6, 1)}, {t("v"), vrednost}});
        // One revenue line carries the whole value at the given rate, so the invoice's lines add
        // up to its header.
        Sql::izvrsi(db(),
                    t("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos) VALUES (:z, 1, :p, "
                      ":i)"),
                    {{t("z"), zir}, {t("p"), porId}, {t("i"), vrednost}});
        return zir;
    }
};

// The selection test and the amounts of each row, case by case.
TEST_F(AvansnaKnjigaDb, SelekcijaIIznosi) {
    avans({.redBr = 1,
           .brDok = "A",
           .pl = kupac,
           .porId = test::kPor20,
           .vrednost = 120,
           .porez = 20});
    // B has no rate of its own, but two revenue lines that add up to its header: 118 + 108 = 226,
    // with tax 18 + 8 = 26. It is the row that shows how several rates appear in the book and how
    // one of them is cut out.
    avans({.redBr = 2,
           .brDok = "B",
           .pl = kupac,
           .vrednost = 226,
           .porez = 26,
           .prihodi = {{test::kPor18, 118, 18}, {test::kPor8, 108, 8}}});
    avans({.redBr = 3, .brDok = "C", .fl = osoba, .vrednost = 50, .imaPorez = false});
    avans({.redBr = 4, .brDok = "D", .pl = drugi, .vrednost = 10});
    // An invalid QDateTime stands for an advance without a date. E must still appear in a
    // selection that is limited by dates, while G, dated on the last day of 2025, must not.
    avans({.redBr = 5, .brDok = "E", .datum = QDateTime(), .pl = kupac, .vrednost = 5});
    avans({.redBr = 6, .brDok = "F", .pl = stranac, .vrednost = 7});
    avans({.redBr = 7, .brDok = "G", .datum = dan(2025, 12, 31), .pl = kupac, .vrednost = 9});
    avans({.redBr = 8, .brDok = "H", .pl = kupac, .vrednost = 30});
    // The payment of 100 leaves 226 - 100 = 126 open on B, which is the difference expected below
    // both with and without a selected rate.
    Sql::izvrsi(db(), t("INSERT INTO Uplate (Zia_Id, Upl_Potrazuje) SELECT Zia_Id, 100 FROM "
                        "Zia_Rac WHERE Zia_Br_Dok = 'B'"));

    // Each selection below starts as a copy of the initial one and changes one condition, so a
    // difference in the rows comes from that condition. The rate is the exception in form: it
    // needs both the id and the percentage.
    SelekcijaAvansa sve = SelekcijaAvansa::Pocetna();
    SelekcijaAvansa kupca = sve, podrucja = sve, stope = sve, bez = sve, sa = sve, strani = sve;
    kupca.lngPlId = kupac;
    podrucja.lngPodId = podrucje;
    stope.lngPorId = test::kPor8;
    stope.dblStopa = 8;
    bez.strPDV = t("bez");
    sa.strPDV = t("sa");
    strani.blnInostrani = true;
    // A case pairs a selection with the document numbers it must return, in alphabetical order.
    // With the rate 8, A drops out because its own rate is 20. B stays for its line at 8, and C,
    // D, E and H stay because they have no rate at all.
    const struct {
        const char* ime;
        SelekcijaAvansa sel;
        QStringList redovi;
    } slucajevi[] = {
        // A natural person and a partner without a place are domestic; no date passes.
        {"sve", sve, {t("A"), t("B"), t("C"), t("D"), t("E"), t("H")}},
        {"kupac", kupca, {t("A"), t("B"), t("E"), t("H")}},
        {"podrucje", podrucja, {t("A"), t("B"), t("E"), t("H")}},
        {"stopa 8: its own rate or none", stope, {t("B"), t("C"), t("D"), t("E"), t("H")}},
        {"bez PDV-a", bez, {t("C")}},
        {"sa PDV-om", sa, {t("A"), t("B"), t("D"), t("E"), t("H")}},
        {"inostrani", strani, {t("F")}},
    };
    for (const auto& c : slucajevi) {
        // The comparison of the two lists depends on order. It works because redovi returns a
        // sorted map, not because the book is sorted by number.
        QStringList dobijeno;
        for (const auto& [br, r] : redovi(c.sel)) dobijeno << br;
        EXPECT_EQ(dobijeno, c.redovi) << c.ime;
    }

    auto r = redovi(sve);
    // The comma separates the two rates 18 and 8 of B's revenue lines; it is not a decimal comma.
    // A has a single rate of its own and shows it alone.
    EXPECT_EQ(r[t("B")][t("Por_Stopa")].toString(), t("18,8"));
    EXPECT_EQ(r[t("A")][t("Por_Stopa")].toString(), t("20"));
    EXPECT_EQ(r[t("C")][t("Pl_Naziv")].toString(), t("Petrovic Ana"));
    EXPECT_DOUBLE_EQ(r[t("B")][t("Zia_Razlika")].toDouble(), 126);

    // At the rate 8: only the lines at 8; without lines nor rate, 0; the difference whole.
    r = redovi(stope);
    // With the rate 8 selected, B shows the value 108 and tax 8 of its line at that rate. Its
    // difference is still taken from the whole advance, 226 - 100 = 126, and not 108 - 100 = 8.
    EXPECT_EQ(r[t("B")][t("Por_Stopa")].toString(), t("8"));
    EXPECT_DOUBLE_EQ(r[t("B")][t("Zia_Vrednost")].toDouble(), 108);
    EXPECT_DOUBLE_EQ(r[t("B")][t("Zia_Porez")].toDouble(), 8);
    EXPECT_DOUBLE_EQ(r[t("B")][t("Zia_Razlika")].toDouble(), 126);
    // H matches because it has no rate, but nothing in it can be assigned to 8, so its value is 0
    // while its whole 30 remains as the difference.
    EXPECT_DOUBLE_EQ(r[t("H")][t("Zia_Vrednost")].toDouble(), 0);
    EXPECT_DOUBLE_EQ(r[t("H")][t("Zia_Razlika")].toDouble(), 30);
}

// A rate of 8.5 computes an advance of its own rate with 8 (the rate rounded to even).
TEST_F(AvansnaKnjigaDb, StopaZaokruzena) {
    const int por = stopa(8.5);
    // The base is 108.5 - 8.5 = 100, so the two possible rates give results that cannot be
    // confused: 8 gives 108 and 8, while 8.5 would give back the stored 108.5 and 8.5.
    avans({.brDok = "A", .pl = kupac, .porId = por, .vrednost = 108.5, .porez = 8.5});
    SelekcijaAvansa sel = SelekcijaAvansa::Pocetna();
    sel.lngPorId = por;
    sel.dblStopa = 8;
    auto r = redovi(sel);
    EXPECT_DOUBLE_EQ(r[t("A")][t("Zia_Vrednost")].toDouble(), 108);
    EXPECT_DOUBLE_EQ(r[t("A")][t("Zia_Porez")].toDouble(), 8);
}

// The selection dialog returns what it was given; "Bez PDV-a" drops the rate; a filled buyer
// is cleared by its button without a chooser.
TEST_F(AvansnaKnjigaDb, DijalogSelekcije) {
    // The values make a full round trip: Ucitaj puts them from sel into the controls, and
    // cmdSelektuj_Click reads the controls back into sel. A field lost on either way shows up as a
    // changed value below.
    F_Ir_Avansi_Sel1 d;
    d.sel.lngPlId = kupac;
    d.sel.strPlNaziv = t("Kupac");
    // An invalid start date means no lower limit. It must come back invalid and not as today's
    // date or some default of the date control.
    d.sel.dtOd = QDateTime();
    d.sel.dtDo = dan(2026, 5, 31);
    d.sel.lngPorId = test::kPor18;
    d.sel.strPorez = t("18%:Opis");
    d.sel.strPDV = t("sa");
    d.sel.blnInostrani = true;
    d.Ucitaj();
    d.cmdSelektuj_Click();
    EXPECT_TRUE(d.blnSelektovati);
    EXPECT_EQ(d.sel.lngPlId, kupac);
    EXPECT_EQ(d.sel.strPlNaziv, t("Kupac"));
    EXPECT_FALSE(d.sel.dtOd.isValid());
    EXPECT_EQ(d.sel.dtDo.date(), QDate(2026, 5, 31));
    EXPECT_EQ(d.sel.lngPorId, test::kPor18);
    EXPECT_EQ(d.sel.strPDV, t("sa"));
    EXPECT_TRUE(d.sel.blnInostrani);

    F_Ir_Avansi_Sel1 e;
    // The second dialog starts from the result of the first, so a buyer and the rate 18 are
    // already filled in when the buttons are tried.
    e.sel = d.sel;
    e.Ucitaj();
    // On a filled buyer the button empties the field. The empty list of shown forms proves that no
    // chooser was opened, and the id 0 read from the label means that no buyer is selected.
    e.cmdPL_Click();
    EXPECT_TRUE(prikazane.empty());
    EXPECT_EQ(PoljaSelekcije::idIz(e.lblPL), 0);
    // Checking the radio button runs its handler at once, so the rate button is already hidden on
    // the next line. The test asks isHidden because the dialog itself is not shown here, and
    // isVisible would be false for its controls in any case.
    e.optPDVbez->setChecked(true);
    EXPECT_TRUE(e.cmdPorez->isHidden());
    e.cmdSelektuj_Click();
    EXPECT_EQ(e.sel.lngPorId, 0);
    EXPECT_EQ(e.sel.lngPlId, 0);
    EXPECT_EQ(e.sel.strPDV, t("bez"));

    // A preset rate does not survive "Svi".
    F_Ir_Avansi_Sel1 f;
    // The rate 18 is still in sel when the dialog loads, but the cleared VAT choice selects "Svi".
    // The selection that comes back must then hold the rate id 0, or the list would be narrowed by
    // a rate that no longer applies.
    f.sel = d.sel;
    f.sel.strPDV.clear();
    f.Ucitaj();
    EXPECT_TRUE(f.optPDVsvi->isChecked());
    f.cmdSelektuj_Click();
    EXPECT_EQ(f.sel.lngPorId, 0);
}

// From the book: an invoice linked through the chooser, the closing amount corrected (beyond
// the remainder refused, the grid shows the stored amount again), the link removed.
TEST_F(AvansnaKnjigaDb, PovezivanjeIzKnjige) {
    const int zia = avans({.brDok = "A",
                           .pl = kupac,
                           .porId = test::kPor20,
                           .vrednost = 120,
                           .porez = 20,
                           .prihodi = {{test::kPor20, 120, 20}}});
    // The invoice of 300 is larger than the advance of 120, so the advance is what limits the
    // linked amount.
    const int zir = racun(300, test::kPor20);
    F_Ir_Avansi k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 1);
    k.PrikaziStavke();
    // The handler plays the user in the invoice chooser. It checks that the book passed its buyer
    // on, then sets the properties that the book reads when the chooser closes. It must be queued
    // before the click, because the click opens the chooser and returns after it.
    izbori[t("F_IR_Izbor")].push_back([&](QObject* f) {
        EXPECT_EQ(f->property("lngPlId").toInt(), kupac);
        f->setProperty("Zir_Id", zir);
        f->setProperty("Zir_Vrednost", 300.0);
    });
    k.findChild<QPushButton*>(t("cmdDodajRacun"))->click();
    ASSERT_EQ(k.rsRacuni().RecordCount(), 1);
    // Of the invoice's 300 only 120 can be closed by this advance. The book's column with the
    // closed sum must follow the new link without reopening the book.
    EXPECT_DOUBLE_EQ(k.rsRacuni().value(t("Zira_Iznos")).toDouble(), 120);
    EXPECT_DOUBLE_EQ(k.vrednost(t("Zatvoreno")).toDouble(), 120);

    // The column is found by its field name, so the test does not depend on the order of the
    // grid's columns.
    auto* m = qobject_cast<RecordSetModel*>(k.grdRacuni->model());
    int kol = 0;
    while (m->imePolja(kol) != t("Zira_Iznos")) ++kol;
    // setData with the edit role takes the same way as typing into the grid. The amount is checked
    // in the table and in the book's sum, since the two are updated separately from the grid's own
    // cell.
    ASSERT_TRUE(m->setData(m->index(0, kol), 80.0, Qt::EditRole));
    EXPECT_DOUBLE_EQ(broj("SELECT Zira_Iznos FROM Zir_Avansi WHERE Zia_Id = :x", zia), 80);
    EXPECT_DOUBLE_EQ(k.vrednost(t("Zatvoreno")).toDouble(), 80);
    // The advance has 120 in all, so 130 is refused. setData still returns true, so its result
    // does not tell whether the amount was stored; the table and the recordset, both back at 80,
    // do.
    ASSERT_TRUE(m->setData(m->index(0, kol), 130.0, Qt::EditRole));
    EXPECT_DOUBLE_EQ(broj("SELECT Zira_Iznos FROM Zir_Avansi WHERE Zia_Id = :x", zia), 80);
    EXPECT_DOUBLE_EQ(k.rsRacuni().value(t("Zira_Iznos")).toDouble(), 80);

    // The first click is answered with No and must leave the link in place. The second is answered
    // with Yes and removes it, after which the closed sum returns to 0.
    poruke.odgovori = {modOpsti::IzlazNe};
    k.findChild<QPushButton*>(t("cmdBrisiRacun"))->click();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zir_Avansi"), 1);
    poruke.odgovori = {modOpsti::IzlazDa};
    k.findChild<QPushButton*>(t("cmdBrisiRacun"))->click();
    EXPECT_EQ(poruke.poruke.back().tekst, t("Jeste li sigurni?"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zir_Avansi"), 0);
    EXPECT_EQ(k.rsRacuni().RecordCount(), 0);
    EXPECT_DOUBLE_EQ(k.vrednost(t("Zatvoreno")).toDouble(), 0);
}

// The payments panel: "Nepovezane uplate" opens the buyer's advance payments, "Otvori uplatu"
// the allocation of the linked statement line with its amounts; a change there reloads the
// payments and the paid sum.
TEST_F(AvansnaKnjigaDb, PanelUplata) {
    const int zia = avans({.brDok = "A", .pl = kupac, .vrednost = 120, .porez = 20});
    const int ziz =
        id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Br_Dok, Ziz_Datum) VALUES (1, '17', "
           ":d) RETURNING Ziz_Id",
           {{t("d"), dan(2026, 3, 2)}});
    // The statement line brings in 90, and the payment below assigns 50 of it to the advance. The
    // different amounts show whether the book passes the line's amount and the allocated amount in
    // the right properties.
    const int siz =
        id("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Potrazuje) VALUES (:z, :p, 90) "
           "RETURNING Siz_Id",
           {{t("z"), ziz}, {t("p"), kupac}});
    Sql::izvrsi(db(), t("INSERT INTO Uplate (Siz_Id, Zia_Id, Upl_Potrazuje) VALUES (:s, :z, 50)"),
                {{t("s"), siz}, {t("z"), zia}});
    F_Ir_Avansi k;
    k.Show();
    k.PrikaziStavke();
    ASSERT_EQ(k.rsUplate().RecordCount(), 1);
    EXPECT_DOUBLE_EQ(k.vrednost(t("Zia_Placeno")).toDouble(), 50);

    // The checks run while the form is open, on the properties the book has set before showing it.
    // The handler then changes the payment as the user would and sets blnBiloIzmena, the sign for
    // the book to read the payments again.
    izbori[t("F_IOS_Izbor")].push_back([&](QObject* f) {
        EXPECT_EQ(f->property("strBrojIzvoda").toString(), t("17"));
        EXPECT_EQ(f->property("lngSizId").toInt(), siz);
        EXPECT_EQ(f->property("lngPlId").toInt(), kupac);
        EXPECT_DOUBLE_EQ(f->property("dblPotrazuje").toDouble(), 90);
        EXPECT_DOUBLE_EQ(f->property("dblUplPotrazuje").toDouble(), 50);
        Sql::izvrsi(db(), t("UPDATE Uplate SET Upl_Potrazuje = 90"));
        f->setProperty("blnBiloIzmena", true);
    });
    k.findChild<QPushButton*>(t("cmdIzmeniUplatu"))->click();
    ASSERT_EQ(prikazane, std::vector<QString>{t("F_IOS_Izbor")});
    // Both places must show 90: the paid sum in the book's row and the amount in the payments
    // panel.
    EXPECT_DOUBLE_EQ(k.vrednost(t("Zia_Placeno")).toDouble(), 90);
    EXPECT_DOUBLE_EQ(k.rsUplate().value(t("Upl_Potrazuje")).toDouble(), 90);

    izbori[t("F_Pl_Avansne_Uplate")].push_back(
        [&](QObject* f) { EXPECT_EQ(f->property("lngPlId").toInt(), kupac); });
    k.findChild<QPushButton*>(t("cmdDodajUplatu"))->click();
    EXPECT_EQ(prikazane.back(), t("F_Pl_Avansne_Uplate"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Posting refusals, and a posted advance that cannot be deleted.
TEST_F(AvansnaKnjigaDb, KnjizenjeOdbijeno) {
    // The first command finds an advance that is not posted, so there is nothing to undo: one
    // message and no other effect.
    const int zia = avans({.brDok = "A", .pl = kupac, .vrednost = 10});
    F_Ir_Avansi k;
    k.Show();
    k.RasknjiziFin();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    // Signs such as ` and ~ belong to the expected text and are compared as written, so they must
    // not be replaced by letters here.
    EXPECT_EQ(poruke.poruke[0].tekst, t("Dokument nije proknji`en"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("Izlazni avansni ra~un"));

    // The flag is changed directly in the table, behind the open book. OsveziTekuciRed has to
    // follow, because the book's current row was read before the change.
    Sql::izvrsi(db(), t("UPDATE Zia_Rac SET Zia_Proknjizeno_Fin = -1 WHERE Zia_Id = :z"),
                {{t("z"), zia}});
    k.OsveziTekuciRed();
    // The messages are emptied before each command, so the count of 1 belongs to that command
    // alone.
    poruke.poruke.clear();
    k.ProknjiziFin();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Dokument je ve} proknji`en"));
    poruke.poruke.clear();
    k.Komanda(t("Brisi"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Dokument je proknji`en"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("Knjiga izlaznih avansnih racuna"));
    // The count confirms that the refused deletion left the advance in the table, which the
    // message alone would not prove.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zia_Rac"), 1);
}

// The status text of the book and an empty book's commands that need a row.
TEST_F(AvansnaKnjigaDb, PraznaKnjiga) {
    F_Ir_Avansi k;
    k.Show();
    EXPECT_EQ(k.brojRedova(), 0);
    // None of these commands has a current row to work on. They must return without a message and
    // without opening a form, and must not read a value from the empty recordset.
    k.UbaciRacun();
    k.ProknjiziFin();
    k.KarticaPartnera();
    k.Komanda(t("Brisi"));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(prikazane.empty());
    EXPECT_EQ(k.findChild<QLabel*>(t("Panel2"))->text(), t("DOMAĆI RAČUNI"));
}

}  // namespace

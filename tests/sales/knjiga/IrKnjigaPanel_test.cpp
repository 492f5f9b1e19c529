// The lower panel of the outgoing invoice book: its three frames, the payments by their source,
// a credit note's letter below zero, the advances linked within the smaller value (once),
// "Zatvoreno ra~unima" edited to 0, unlinking without a question, and the allocation dialog
// handed a statement line's and a cash-desk line's amounts.
#include "data/Sesija.h"
#include "sales/knjiga/F_IR_Knjiga_Sel.h"
#include "sales/knjiga/F_Ir_Knjiga.h"
#include "sales/knjiga/PanelKnjige.h"
#include "tests/sales/knjiga/KnjigaIR.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QTableView>
#include <tuple>

using namespace zorel;

namespace {

// Drives the lower panel through one long test on a single stored invoice of 1,000. A bank
// payment, a cash-desk payment and a credit note are inserted first; then the book is opened, the
// invoice's row is selected and the panel's recordsets and commands are used. The advance steps
// build on one another: links are made, removed, made with a second advance, set to 0 and removed
// again, so their order matters. Dialogs are answered by lambdas queued in izbori before the
// command that opens them.
class IrKnjigaPanelDb : public test::KnjigaIRDb {
  protected:
    void SetUp() override {
        KnjigaIRDb::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        KnjigaIRDb::TearDown();
    }
    // Reads the linked advances as advance id, rate and closed amount. It walks a clone, which has
    // its own cursor, so the panel's current record does not move between steps. The rows keep the
    // recordset's order, and the checks rely on it: rate 8 comes before rate 20.
    static std::vector<std::tuple<int, int, double>> avansi(sales::knjiga::PanelKnjige& p) {
        std::vector<std::tuple<int, int, double>> r;
        for (RecordSet a = p.rsAvansi().Clone(); !a.Eof(); a.MoveNext())
            r.emplace_back(a.value(t("Zia_ID")).toInt(), a.value(t("Por_Stopa")).toInt(),
                           a.value(t("Zira_Iznos")).toDouble());
        return r;
    }
    // Reads the sum from the database, not from the panel. COALESCE turns an invoice without links
    // into 0, so a result of 0 can't tell "no link" from "a link of 0".
    double zatvoreno(int zirId) {
        return Sql::skalar(db(),
                           t("SELECT COALESCE(SUM(Zira_Iznos), 0) FROM Zir_Avansi WHERE "
                             "Zir_Id = :z"),
                           {{t("z"), zirId}})
            .toDouble();
    }
    // An advance answered by the chooser.
    void izaberiAvans(int ziaId, double vrednost) {
        // One answer serves one DodajAvans call. The lambda runs after this method has returned
        // and therefore holds the id and the value by copy. The value goes over as text, for which
        // QString::number keeps six significant digits, enough for 1200 and 300.30.
        izbori[t("F_IR_Avansi_Izbor")].push_back([this, ziaId, vrednost](QObject* o) {
            EXPECT_EQ(o->property("lngPlId").toInt(), kupac);
            o->setProperty("Zia_Id", ziaId);
            o->setProperty("Zia_Vrednost", QString::number(vrednost));
        });
    }
};

TEST_F(IrKnjigaPanelDb, UplatePismaIAvansi) {
    // 1,000 split 600 at 20 % and 400 at 8 %.
    const int z =
        racun({.pl = kupac,
               .vrednost = 1000,
               .porez = 129.63,
               .prihodi = {{test::kPor20, 600, 100, 3.333 * 99.99}, {test::kPor8, 400, 29.63, 0}}});
    const int ziz =
        id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum) VALUES "
           "(1, 1, 'I1', '2026-03-02') RETURNING Ziz_Id");
    const int siz =
        id("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Potrazuje) VALUES "
           "(:z, :p, 1, 300.33) RETURNING Siz_Id",
           {{t("z"), ziz}, {t("p"), kupac}});
    // Only 250.25 of the statement line's 300.33 is linked to the invoice. The gap lets the
    // allocation checks below tell the line's own amount from the link's amount.
    id("INSERT INTO Uplate (Siz_Id, Zir_Id, Upl_Potrazuje) VALUES (:s, :z, 250.25) RETURNING "
       "Upl_Id",
       {{t("s"), siz}, {t("z"), z}});
    const int zblg =
        id("INSERT INTO Zag_Blag (Kom_Id, Zblg_Red_Br, Zblg_Br_Dok, Zblg_Datum) "
           "VALUES (1, 1, 'B7', '2026-03-03') RETURNING Zblg_Id");
    const int sblg =
        id("INSERT INTO Stv_Blag (Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Uplata) VALUES "
           "(:z, :p, 1, 20.01) RETURNING Sblg_Id",
           {{t("z"), zblg}, {t("p"), kupac}});
    id("INSERT INTO Uplate (Sblg_Id, Zir_Id, Upl_Potrazuje) VALUES (:s, :z, 20.01) RETURNING "
       "Upl_Id",
       {{t("s"), sblg}, {t("z"), z}});
    const int pis =
        id("INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Br_Dok, Pis_Datum) VALUES (1, :p, "
           "'KO-1', '2026-03-04') RETURNING Pis_Id",
           {{t("p"), kupac}});
    id("INSERT INTO Pisma_Ir (Pis_Id, Zir_Id, Pir_Iznos) VALUES (:p, :z, -500) RETURNING Pir_Id",
       {{t("p"), pis}, {t("z"), z}});

    F_Ir_Knjiga k;
    otvoriKnjigu(k);
    QStringList naslovi;
    for (const char* okvir : {"frmUplate", "frmPisma", "frmAvansi"})
        naslovi << k.findChild<QGroupBox*>(t(okvir))->title();
    EXPECT_EQ(naslovi, (QStringList{t("Uplate (izvodi i kompenzacije)"),
                                    t("Knjižna pisma po računu"), t("Avansni računi po računu")}));
    // Loaded while the panel is hidden.
    EXPECT_TRUE(k.findChild<QFrame*>(t("frmStavke"))->isHidden());
    naRacun(k, z);
    sales::knjiga::PanelKnjige& p = *k.panel();
    std::vector<std::tuple<QString, QDate, double>> uplate;
    for (RecordSet u = p.rsUplate().Clone(); !u.Eof(); u.MoveNext())
        uplate.emplace_back(u.value(t("Br_Dok")).toString(), u.value(t("Datum")).toDate(),
                            u.value(t("Upl_Potrazuje")).toDouble());
    // The prefix tells the source, (i) for the statement and (b) for the cash desk. This order
    // also fixes the row numbers used below: 0 is the statement line, 1 the cash-desk line.
    EXPECT_EQ(uplate, (std::vector<std::tuple<QString, QDate, double>>{
                          {t("(i)I1"), QDate(2026, 3, 2), 250.25},
                          {t("(b)B7"), QDate(2026, 3, 3), 20.01}}));
    ASSERT_EQ(p.rsPisma().RecordCount(), 1);
    RecordSet pisma = p.rsPisma().Clone();
    EXPECT_EQ(pisma.value(t("Pis_Br_Dok")).toString(), t("KO-1"));
    // The -500 stays in Pis_Duguje with its sign; it is not turned into a positive Upl_Potrazuje.
    EXPECT_DOUBLE_EQ(pisma.value(t("Pis_Duguje")).toDouble(), -500);
    EXPECT_DOUBLE_EQ(pisma.value(t("Upl_Potrazuje")).toDouble(), 0);

    // The allocation: the statement line with its number and date, the cash-desk line with its
    // receipt and payout, the link's amounts and the cash document's date.
    struct Predato {
        // Filled by position from the braces in the lambda below, so the fields must keep the
        // order in which the properties are read there.
        int siz = -1, sblg = -1;
        QString broj;
        QDate datum;
        double duguje = -1, potrazuje = -1, uplPotrazuje = -1;
    };
    std::vector<Predato> predato;
    for (int red : {0, 1}) {
        izbori[t("F_IOS_Izbor")].push_back([&](QObject* o) {
            predato.push_back({o->property("lngSizId").toInt(), o->property("lngSblgId").toInt(),
                               o->property("strBrojIzvoda").toString(),
                               o->property("dtDatumIzvoda").toDateTime().date(),
                               o->property("dblDuguje").toDouble(),
                               o->property("dblPotrazuje").toDouble(),
                               o->property("dblUplPotrazuje").toDouble()});
            EXPECT_EQ(o->property("lngPlId").toInt(), kupac);
        });
        // IzmeniUplatu works on the grid's current row, so the row has to be set first.
        p.grdUplate->setCurrentIndex(p.grdUplate->model()->index(red, 0));
        p.IzmeniUplatu();
    }
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_EQ(predato[0].siz, siz);
    EXPECT_EQ(predato[0].broj, t("I1"));
    EXPECT_EQ(predato[0].datum, QDate(2026, 3, 2));
    EXPECT_DOUBLE_EQ(predato[0].potrazuje, 300.33);
    EXPECT_DOUBLE_EQ(predato[0].uplPotrazuje, 250.25);
    // A cash-desk payment hands over 0 for the statement line and an empty number, although its
    // document is B7; the date is still passed.
    EXPECT_EQ(predato[1].siz, 0);
    EXPECT_EQ(predato[1].sblg, sblg);
    EXPECT_EQ(predato[1].broj, QString());
    EXPECT_EQ(predato[1].datum, QDate(2026, 3, 3));
    EXPECT_DOUBLE_EQ(predato[1].duguje, 0);
    EXPECT_DOUBLE_EQ(predato[1].potrazuje, 20.01);
    EXPECT_DOUBLE_EQ(predato[1].uplPotrazuje, 20.01);

    // 1,200 against 1,000 closes 1,000 by the invoice's rates; linked again, nothing more.
    const int a1200 = avans({.brDok = "A-1",
                             .pl = kupac,
                             .vrednost = 1200,
                             .porez = 200,
                             .prihodi = {{test::kPor20, 1200, 200}}});
    // The first round closes min(1200, 1000) = 1000, split 600 and 400 like the invoice's revenue
    // lines, although the advance itself has only rate 20. The payments and the credit note
    // already on the invoice do not lower the 1,000. The second round finds nothing left to close
    // and must neither add rows nor raise the amounts.
    for (int i = 0; i < 2; ++i) {
        izaberiAvans(a1200, 1200);
        p.DodajAvans();
    }
    EXPECT_EQ(avansi(p),
              (std::vector<std::tuple<int, int, double>>{{a1200, 8, 400}, {a1200, 20, 600}}));
    EXPECT_NEAR(k.vrednost(t("Iznos_Avansa")).toDouble(), 1000, 1e-9);  // the row refreshed
    p.BrisiAvans();
    p.BrisiAvans();
    EXPECT_TRUE(avansi(p).empty());
    // 300 closes 300 by the advance's rates.
    const int a300 = avans({.brDok = "A-2",
                            .pl = kupac,
                            .vrednost = 300.30,
                            .porez = 22.24,
                            .prihodi = {{test::kPor8, 300.30, 22.24}}});
    // Now the advance is the smaller side, min(300.30, 1000) = 300.30, so its single rate 8 is
    // used and nothing falls on rate 20. The two removals above are needed first, since the
    // earlier links had closed the whole invoice.
    izaberiAvans(a300, 300.30);
    poruke.poruke.clear();
    p.DodajAvans();
    EXPECT_EQ(avansi(p), (std::vector<std::tuple<int, int, double>>{{a300, 8, 300.30}}));
    EXPECT_TRUE(poruke.poruke.empty());

    // "Zatvoreno ra~unima" edited to 0: the link stays at 0, the row's advances follow.
    auto* m = p.grdAvansi->model();
    // The column is looked up by its header, so its place in the grid may change. If no header
    // matches, -1 remains and the assertion stops the test before it is used as an index.
    int kolona = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == t("Zatvoreno računima")) kolona = c;
    ASSERT_GE(kolona, 0);
    // The edit enters an empty string, which is expected to be stored as 0.
    ASSERT_TRUE(m->setData(m->index(0, kolona), QString(), Qt::EditRole));
    // Lets work that the edit may have put into the event loop run before the link and the book's
    // row are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(avansi(p), (std::vector<std::tuple<int, int, double>>{{a300, 8, 0}}));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zir_Avansi WHERE Zir_Id = :z", {{t("z"), z}}), 1);
    EXPECT_NEAR(k.vrednost(t("Iznos_Avansa")).toDouble(), 0, 1e-9);
    // Unlinking asks nothing.
    poruke.poruke.clear();
    p.BrisiAvans();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_DOUBLE_EQ(zatvoreno(z), 0);
    // The sum was 0 before the unlinking too, so it is the count, 1 above and 0 here, that proves
    // the link is gone.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zir_Avansi WHERE Zir_Id = :z", {{t("z"), z}}), 0);
    k.close();
}

}  // namespace

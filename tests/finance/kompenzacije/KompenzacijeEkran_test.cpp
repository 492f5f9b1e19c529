// The set-off register and dialog offscreen: the dialog's checks in their order, the offers of the
// current set-off, a line taken by its button and removed again, a typed amount and the row's
// totals, a posted set-off kept from deletion.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "finance/kompenzacije/F_Kompenzacija_Det.h"
#include "finance/kompenzacije/F_Kompenzacija_Lista.h"
#include "finance/kompenzacije/clsKompenzacija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <gtest/gtest.h>
#include <QTableView>

using namespace zorel;

namespace {

// Turns a narrow literal into a QString by decoding it as UTF-8, so the SQL, field names and
// expected messages go through one conversion.
QString tKompenzacijeEkran(const char* x) { return QString::fromUtf8(x); }

// Each row fills in one more field than the row before it, so the expected message shows which
// check comes first: row number, document number, supplier, buyer. A document number of one blank
// counts as missing, "1a" is refused as a number, and an empty message means the input is
// accepted, even with partner 5 on both sides.
TEST(KompenzacijaDet, RedProvera) {
    const struct {
        const char *rbr, *brDok;
        int dob, kup;
        const char* poruka;
    } kSlucajevi[] = {
        {"", "", 0, 0, "Redni broj je obavezan za unos!"},
        {"1a", "", 0, 0, "Redni broj je neispravno une{en!"},
        {"1", " ", 0, 0, "Broj dokumenta je obavezan za unos!"},
        {"1", "0001/11", 0, 0, "Dobavlja~ je obavezan za unos !"},
        {"1", "0001/11", 5, 0, "Kupac je obavezan za unos!"},
        {"1", "0001/11", 5, 5, ""},
    };
    for (const auto& c : kSlucajevi)
        EXPECT_EQ(F_Kompenzacija_Det::Provera(tKompenzacijeEkran(c.rbr),
                                              tKompenzacijeEkran(c.brDok), c.dob, c.kup),
                  tKompenzacijeEkran(c.poruka))
            << c.poruka;
}

class KompenzacijeEkranDb : public test::BazaTest {
  protected:
    // The base fixture is set up first because the inserts below need db(). The firm and the clock
    // are set before the set-off is added, and the inserted invoices carry the same firm, 1.
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2011, 5, 10), QTime(9, 0)); });
        pl = Sql::skalar(db(),
                         tKompenzacijeEkran("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Partner') "
                                            "RETURNING Pl_Id"))
                 .toInt();
        Sql::izvrsi(
            db(),
            tKompenzacijeEkran("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, "
                               "Zur_Datum, Zur_Vrednost) VALUES (1, :p, 1, 'U-1', :d, 1000)"),
            {{tKompenzacijeEkran("p"), pl},
             {tKompenzacijeEkran("d"), QDateTime(QDate(2011, 3, 1), QTime(0, 0))}});
        Sql::izvrsi(
            db(),
            tKompenzacijeEkran("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, "
                               "Zir_Datum, Zir_Vrednost) VALUES (1, :p, 1, 'I-1', :d, 400)"),
            {{tKompenzacijeEkran("p"), pl},
             {tKompenzacijeEkran("d"), QDateTime(QDate(2011, 3, 2), QTime(0, 0))}});
        // The one partner is both supplier and buyer, so the set-off has an offer on each side:
        // U-1 of 1000 incoming and I-1 of 400 outgoing.
        clsKompenzacija k;
        zkp = k.Dodaj(pl, pl, 1, tKompenzacijeEkran("0001/11"),
                      QDateTime(QDate(2011, 4, 1), QTime(0, 0)), {});
        Modalno::postaviRukovaoca([](QObject*) { return 0; });
    }
    // The handler, clock and session firm live outside the fixture object, so they are put back
    // here; otherwise the next test would start with them.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Reads the amount of the first row and moves the grid's own record set there, since the set
    // is held by reference. That is enough while each grid has one row.
    static double iznos(QTableView* g) {
        RecordSet& rs = modRs::ModelGrida(g)->recordSet();
        rs.MoveFirst();
        return rs.value(tKompenzacijeEkran("Skp_Iznos")).toDouble();
    }
    test::TestRukovalac poruke;
    int pl = 0, zkp = 0;
};

TEST_F(KompenzacijeEkranDb, StavkeDugmetomIIznosom) {
    using StavkeKompenzacije::Strana;
    F_Kompenzacija_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.tekuciId(), zkp);
    ASSERT_EQ(f.grdUR()->model()->rowCount(), 1);
    ASSERT_EQ(f.grdIR()->model()->rowCount(), 1);
    // DugmeStavke receives just the side, so the row it is to work on has to be made current
    // first.
    f.grdUR()->setCurrentIndex(f.grdUR()->model()->index(0, 0));
    f.DugmeStavke(Strana::Ulazna);
    EXPECT_DOUBLE_EQ(iznos(f.grdUR()), 1000);
    EXPECT_DOUBLE_EQ(f.vrednost(tKompenzacijeEkran("Vrednost_UR")).toDouble(), 1000);
    // A typed amount on the outgoing side, then the difference.
    QAbstractItemModel* m = f.grdIR()->model();
    // setData needs a column number; looking it up by field name keeps the test independent of the
    // column order.
    const int k =
        modRs::ModelGrida(f.grdIR())->recordSet().indeksPolja(tKompenzacijeEkran("Skp_Iznos"));
    ASSERT_TRUE(m->setData(m->index(0, k), tKompenzacijeEkran("250"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(f.vrednost(tKompenzacijeEkran("Vrednost_IR")).toDouble(), 250);
    EXPECT_DOUBLE_EQ(f.vrednost(tKompenzacijeEkran("Razlika")).toDouble(), 750);
    // The button again removes the line.
    f.DugmeStavke(Strana::Ulazna);
    // The second press takes the 1000 back to 0 and deletes that line, leaving the outgoing 250 in
    // the table. The difference keeps its sign: 0 - 250 = -250.
    EXPECT_DOUBLE_EQ(iznos(f.grdUR()), 0);
    EXPECT_EQ(Sql::skalar(db(), tKompenzacijeEkran("SELECT COUNT(*) FROM Stv_Komp")).toInt(), 1);
    EXPECT_DOUBLE_EQ(f.vrednost(tKompenzacijeEkran("Razlika")).toDouble(), -250);

    // Posted to the ledger: deleting is refused.
    Sql::izvrsi(db(), tKompenzacijeEkran("UPDATE Zag_Komp SET Zkp_Proknjizeno_Fin = -1"));
    // Earlier messages are dropped so that the count of one belongs to the refused deletion.
    poruke.poruke.clear();
    f.Komanda(tKompenzacijeEkran("Brisi"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tKompenzacijeEkran("Dokument je proknji`en"));
    EXPECT_EQ(f.brojRedova(), 1);
}

}  // namespace

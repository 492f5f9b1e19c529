// The exchange-difference register and dialog: the dialog's checks in their order, a typed line
// amount and the header's totals, a posted calculation kept from deletion and change.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "finance/kompenzacije/F_Obracun_Kursnih_Razlika_Det.h"
#include "finance/kompenzacije/F_Obracun_Kursnih_Razlika_Lista.h"
#include "masterdata/valute/clsKurs.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <gtest/gtest.h>
#include <QTableView>

using namespace zorel;

namespace {

// The first test calls the static Provera on plain strings, without the database fixture; the
// second drives the register form against a test database. The fixture stores one header with one
// line, 10 on the Duguje side, and replaces the clock, the modal handler and the session's
// company, which are shared state and are reset in TearDown. The second test is one chain: it
// edits the line through the grid model, marks the header posted by SQL, then checks that later
// attempts leave the edited value alone.
QString tObracunKursnihRazlika(const char* x) { return QString::fromUtf8(x); }

TEST(ObracunKursnihRazlikaDet, RedProvera) {
    // Each row passes the checks of the rows above it and fails at the next, so a reordered check
    // changes a message. A blank rate counts as missing, "abc" as unreadable and "0" as zero.
    // "117,25" gets past the rate checks and stops only at currency 0, so comma and point are both
    // accepted.
    const struct {
        const char *rbr, *brDok, *kurs;
        int val;
        const char* poruka;
    } kSlucajevi[] = {
        {"", "", "", 0, "Redni broj niste uneli !"},
        {"1", "", "", 0, "Broj niste uneli !"},
        {"1", "1/11", " ", 0, "Kurs niste uneli !"},
        {"1", "1/11", "abc", 0, "Kurs niste dobro uneli !"},
        {"1", "1/11", "0", 0, "Kurs je 0 !"},
        {"1", "1/11", "117,25", 0, "Valutu niste uneli !"},
        {"1", "1/11", "117.25", 3, ""},
    };
    for (const auto& c : kSlucajevi)
        EXPECT_EQ(F_Obracun_Kursnih_Razlika_Det::Provera(tObracunKursnihRazlika(c.rbr),
                                                         tObracunKursnihRazlika(c.brDok),
                                                         tObracunKursnihRazlika(c.kurs), c.val),
                  tObracunKursnihRazlika(c.poruka))
            << c.poruka;
}

class ObracunKursnihRazlikaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // The fixed day falls two weeks after the calculation's date, so the result does not
        // depend on when the test runs.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(9, 0)); });
        Modalno::postaviRukovaoca([](QObject*) { return 0; });
        const int eur =
            Sql::skalar(
                db(), tObracunKursnihRazlika("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'"))
                .toInt();
        pl = Sql::skalar(db(), tObracunKursnihRazlika(
                                   "INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('P') RETURNING "
                                   "Pl_Id"))
                 .toInt();
        clsKurs k;
        zokr = k.DodajZaglavljeKursneRazlike(eur, 1, tObracunKursnihRazlika("1/26"),
                                             QDateTime(QDate(2026, 6, 1), QTime(0, 0)), 117, {});
        k.DodajStavkuKursneRazlike(zokr, pl, 0, 0, 10, 0);
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
    int pl = 0, zokr = 0;
};

TEST_F(ObracunKursnihRazlikaDb, IznosStavkeIProknjizen) {
    F_Obracun_Kursnih_Razlika_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_DOUBLE_EQ(f.vrednost(tObracunKursnihRazlika("Duguje")).toDouble(), 10);
    QTableView* g = f.gridStavki();
    ASSERT_EQ(g->model()->rowCount(), 1);
    // The recordset's field position serves as the model's column, so the two must keep the same
    // order.
    const int k =
        modRs::ModelGrida(g)->recordSet().indeksPolja(tObracunKursnihRazlika("Sokr_Potrazuje"));
    ASSERT_TRUE(
        g->model()->setData(g->model()->index(0, k), tObracunKursnihRazlika("4,5"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(f.vrednost(tObracunKursnihRazlika("Potrazuje")).toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(
        Sql::skalar(
            db(), tObracunKursnihRazlika("SELECT Sokr_Potrazuje FROM Stv_Obracuni_Kursnih_Razlika"))
            .toDouble(),
        4.5);

    // This update bypasses the open form, so the refusals below cannot rest on a flag read when it
    // was loaded.
    Sql::izvrsi(db(), tObracunKursnihRazlika(
                          "UPDATE Zag_Obracuni_Kursnih_Razlika SET Zokr_Proknjizeno_Fin = -1"));
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.Komanda(tObracunKursnihRazlika("Brisi"));
    g->setCurrentIndex(g->model()->index(0, 0));
    f.BrisiStavku();
    // setData answers true although the change is refused; the refusal shows only in the third
    // message and the stored 4.5.
    ASSERT_TRUE(
        g->model()->setData(g->model()->index(0, k), tObracunKursnihRazlika("9"), Qt::EditRole));
    ASSERT_EQ(poruke.poruke.size(), 3u);
    for (const auto& p : poruke.poruke)
        EXPECT_EQ(p.tekst, tObracunKursnihRazlika("Dokument je proknji`en"));
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_DOUBLE_EQ(
        Sql::skalar(
            db(), tObracunKursnihRazlika("SELECT Sokr_Potrazuje FROM Stv_Obracuni_Kursnih_Razlika"))
            .toDouble(),
        4.5);
    // Cleared again so that the count covers Proknjizi alone, whose refusal has its own text.
    poruke.poruke.clear();
    f.Proknjizi();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tObracunKursnihRazlika("Dokument je ve} proknji`en"));
}

}  // namespace

// The list of calculations by tax rate: the running number counts the rows of the year outside
// the period; a cancelled period chooser prints nothing; the layout groups by rate.
#include "purchasing/kalkulacije/ListaPoStopama.h"
#include "core/Modalno.h"
#include "purchasing/kalkulacije/rptKalkulacije.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/support/BazaTest.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Four rows of 2012 on the tenth of January to April, with the rates alternating 20, 10, 20, 10.
// Sorting by rate therefore pulls the numbers out of date order, which the expected lists rely on.
// Values in dodajRed follow the column order above.
RecordSet poStopama() {
    using namespace AdoTip;
    RecordSet r = RecordSet::napravi({{s("Datum"), adDate, 8},
                                      {s("Osnov"), adVarWChar, 150},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("RuC"), adDouble, 8},
                                      {s("Por_Stopa"), adDouble, 8},
                                      {s("Porez"), adDouble, 8},
                                      {s("Prodajna_Vrednost"), adDouble, 8}});
    const auto d = [](int m, int dd) { return QDate(2012, m, dd).startOfDay(); };
    r.dodajRed({d(1, 10), s("UR br. 1"), 100.0, 20.0, 20.0, 24.0, 144.0});
    r.dodajRed({d(2, 10), s("UR br. 2"), 100.0, 20.0, 10.0, 12.0, 132.0});
    r.dodajRed({d(3, 10), s("UR br. 3"), 100.0, 20.0, 20.0, 24.0, 144.0});
    r.dodajRed({d(4, 10), s("UR br. 4"), 100.0, 20.0, 10.0, 12.0, 132.0});
    r.zavrsiUcitavanje();
    return r;
}

// Joins number and rate into one string per row, such as "2@10", so a single list comparison
// checks the sort, the numbering and the rate together.
QStringList brojevi(RecordSet l) {
    QStringList r;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        r << l.value(s("RedBr")).toString() + u'@' + l.value(s("Poreska_Stopa")).toString();
    return r;
}

// Numbers run by date across both rates and do not restart per rate: January is 1 and February 2.
// The output is then ordered by rate, so February's 2@10 comes before January's 1@20.
TEST(ListaPoStopama, RedniBrojPoStopi) {
    struct {
        QDate od, doDana;
        QStringList ocekivano;
    } const slucajevi[] = {
        {QDate(2012, 1, 1), QDate(2012, 12, 31), {s("2@10"), s("4@10"), s("1@20"), s("3@20")}},
        // Rows outside the period still advance the number.
        {QDate(2012, 2, 1), QDate(2012, 3, 31), {s("2@10"), s("3@20")}},
        {QDate(2012, 4, 1), QDate(2012, 4, 30), {s("4@10")}},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(brojevi(kalkulacijaUR::ListaPoStopama(poStopama(), 2012, c.od, c.doDana)),
                  c.ocekivano)
            << c.od.toString().toStdString();
    // The browser's filter.
    EXPECT_EQ(
        brojevi(kalkulacijaUR::ListaPoStopama(
            poStopama(), 2012, QDate(2012, 1, 1), QDate(2012, 12, 31),
            [](const RecordSet& r) { return r.value(s("Osnov")).toString() != s("UR br. 2"); })),
        (QStringList{s("3@10"), s("1@20"), s("2@20")}));
    // With a filter the numbers close up (March becomes 2 above), so the page checks below use a
    // fresh list without one.
    const RecordSet l =
        kalkulacijaUR::ListaPoStopama(poStopama(), 2012, QDate(2012, 1, 1), QDate(2012, 12, 31));
    // Selling value less tax: 132 − 12 for the 10 % rows and 144 − 24 for the 20 % rows, 120
    // either way.
    EXPECT_DOUBLE_EQ(l.value(s("Prodajna_Vrednost_Bez_PDV")).toDouble(), 120.0);
    // Grouped by rate on the page, with the rate's sums.
    const auto m = rptKalkulacije::rptMlpKalkulacijeIzgled().slozi(l);
    const auto p = m->stranica(0);
    ASSERT_TRUE(p);
    // Two groups in ascending rate: 132 + 132 = 264 at 10 %, then 144 + 144 = 288 at 20 %.
    const auto sume = p->objekta(s("fldGrupa_Prodajna_Vrednost"));
    ASSERT_EQ(sume.size(), 2u);
    EXPECT_EQ(sume[0]->tekst, s("264,00"));
    EXPECT_EQ(sume[1]->tekst, s("288,00"));
    EXPECT_EQ(p->objekta(s("lblStopa")).size(), 2u);
}

class ListaPoStopamaDb : public test::BazaTest {};

TEST_F(ListaPoStopamaDb, OdustanakNeStampa) {
    int predato = 0;
    okvirStampe::postaviPredaju([&](std::shared_ptr<report::StranicaModel>, bool) { ++predato; });
    bool izbor = false;
    // Answers the period chooser in place of a user. The dates are filled in both rounds, so
    // blnIzbor alone separates cancelling from accepting; izbor is captured by reference so the
    // second call sees the change.
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (f->objectName() == s("Izb_Dana")) {
            izbori::dana().blnIzbor = izbor;
            izbori::dana().dtOd = QDate(2012, 1, 1).startOfDay();
            izbori::dana().dtDo = QDate(2012, 12, 31).startOfDay();
        }
        return 0;
    });
    kalkulacijaUR::StampajListuPoStopama(1, s("Lager"), 2012);
    EXPECT_EQ(predato, 0);
    izbor = true;
    kalkulacijaUR::StampajListuPoStopama(1, s("Lager"), 2012);
    EXPECT_EQ(predato, 1);
    // Both handlers refer to locals of this test and must be removed before it returns.
    Modalno::postaviRukovaoca({});
    okvirStampe::postaviPredaju({});
}

}  // namespace

// The VAT book layouts on the drawn page: rptKPR's printed column numbers over its fields (P11a
// at 11, no P7), the header sections a caller hides, totals of the filled cells only on two
// lines in the Serbian form, no text over another; the two rated slots' rule.
#include "sales/pisma/rptKPR.h"
#include "sales/pisma/rptKIR.h"

#include "data/Tekst.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "ui/report/StopePdv.h"
#include "ui/report/StranicaModel.h"

#include <optional>

using namespace zorel;

namespace {

class rptKPRDb : public test::BazaTest {
  protected:
    // Rows of (P1, P6, {field, value}); a field not given stays Null.
    static RecordSet redovi(const std::vector<std::map<const char*, double>>& iznosi) {
        RecordSet rs = rptKPR::NoviSkup();
        int i = 0;
        for (const auto& m : iznosi) {
            rs.AddNew();
            rs.setValue(s("P1"), ++i);
            rs.setValue(s("P2"), QDate(2026, 6, i).startOfDay());
            rs.setValue(s("P4"), QString(s("UR-") + QString::number(i)));
            rs.setValue(s("P6"), s("Dobavlja~ d.o.o., Beograd, 100200300"));
            for (const auto& [k, v] : m) rs.setValue(QLatin1String(k), v);
            rs.Update();
        }
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
};

TEST_F(rptKPRDb, KoloneIZbirovi) {
    report::Izvestaj r = rptKPR::napravi();
    const RecordSet podaci =
        redovi({{{"P8", 1234.56}, {"P11a", 1028.8}, {"P12", 205.76}, {"P13", 205.76}},
                {{"P8", 333.27}, {"P9", 333.27}},
                {{"P8", 12.4}, {"P11a", 10.33}, {"P14", 2.07}}});
    const auto m = r.slozi(podaci);
    const auto st = m->stranica(0);
    ASSERT_TRUE(st);

    // Printed 1 to 18 left to right, each over its field.
    const char* const polja[] = {"P1",  "P2",   "P3",  "P4",  "P5",  "P6",  "P8",  "P9",  "P10",
                                 "P11", "P11a", "P12", "P13", "P14", "P15", "P16", "P17", "P18"};
    int levo = -1;
    for (int n = 1; n <= 18; ++n) {
        const QString p = QLatin1String(polja[n - 1]);
        SCOPED_TRACE(p.toStdString());
        const report::Stavka* broj = st->prva(s("lblBroj") + p);
        const report::Stavka* polje = st->prva(s("fld") + p);
        ASSERT_TRUE(broj && polje);
        EXPECT_EQ(broj->tekst, QString::number(n));
        EXPECT_EQ(broj->mesto.left(), polje->mesto.left());
        EXPECT_GT(broj->mesto.left(), levo);
        levo = broj->mesto.left();
    }
    EXPECT_EQ(r.objekatAkoPostoji(s("fldP7")), nullptr);

    test::StraneIzgleda strane(*m);
    EXPECT_NEAR(strane.Broj("fldSumaP8"), 1580.23, 0.005);
    EXPECT_NEAR(strane.Broj("fldSumaP11a"), 1039.13, 0.005);
    EXPECT_NEAR(strane.Broj("fldSumaP9"), 333.27, 0.005);
    EXPECT_NEAR(strane.Broj("fldSumaP14"), 2.07, 0.005);
    EXPECT_TRUE(strane.Ima(1234.56));
    // The totals stand on two lines, alternating.
    const int prvi = st->prva(s("fldSumaP9"))->mesto.top();
    const int drugi = st->prva(s("fldSumaP8"))->mesto.top();
    EXPECT_LT(prvi, drugi);
    for (const char* p : {"fldSumaP11", "fldSumaP12", "fldSumaP14", "fldSumaP16", "fldSumaP18"})
        EXPECT_EQ(st->prva(s(p))->mesto.top(), prvi) << p;
    for (const char* p : {"fldSumaP10", "fldSumaP11a", "fldSumaP13", "fldSumaP15", "fldSumaP17"})
        EXPECT_EQ(st->prva(s(p))->mesto.top(), drugi) << p;
    // An empty cell prints nothing.
    EXPECT_EQ(st->objekta(s("fldP9")).size(), 3u);
    int prazno = 0;
    for (const report::Stavka* x : st->objekta(s("fldP9"))) prazno += x->tekst.isEmpty();
    EXPECT_EQ(prazno, 2);
    ASSERT_TRUE(st->prva(s("lblSveUkupno")));
    EXPECT_EQ(st->prva(s("lblStr"))->tekst, s("str."));
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();
}

// A caller hides the booking period and the selection section: the headings move up; shown,
// the selection line prints.
TEST_F(rptKPRDb, SkriveneSekcije) {
    const RecordSet podaci = redovi({{{"P8", 99.99}}});
    report::Izvestaj sve = rptKPR::napravi();
    sve.objekat(s("txtSelekcija"))->tekst = s("Dobavlja~: 123");
    const auto m1 = sve.slozi(podaci);
    const auto st1 = m1->stranica(0);
    ASSERT_TRUE(st1->prva(s("txtSelekcija")));
    EXPECT_EQ(st1->prva(s("txtRazdobljeKnjizenja"))->tekst, s("Razdoblje knjizenja"));

    report::Izvestaj skriveno = rptKPR::napravi();
    skriveno.objekat(s("txtRazdobljeKnjizenja"))->vidljiv = false;
    skriveno.sekcija(s("secSelekcija"))->vidljiva = false;
    const auto m2 = skriveno.slozi(podaci);
    const auto st2 = m2->stranica(0);
    EXPECT_EQ(st2->prva(s("txtSelekcija")), nullptr);
    EXPECT_EQ(st2->prva(s("txtRazdobljeKnjizenja")), nullptr);
    EXPECT_LT(st2->prva(s("lblBrojP1"))->mesto.top(), st1->prva(s("lblBrojP1"))->mesto.top());
    test::StraneIzgleda(*m2).BezPreklapanja();
}

// Without records: the headings and the totals line.
TEST_F(rptKPRDb, BezRedova) {
    for (const auto& napravi : {&rptKPR::napravi, &rptKIR::napravi}) {
        const report::Izvestaj r = napravi();
        const auto m = r.slozi(RecordSet::napravi(rptKPR::NoviSkup().definicije()));
        ASSERT_EQ(m->brojStrana(), 1);
        const auto st = m->stranica(0);
        EXPECT_TRUE(st->prva(s("lblSveUkupno")));
        EXPECT_TRUE(st->prva(s("txtNaslov")));
        EXPECT_TRUE(st->objekta(s("fldP1")).empty());
    }
}

// The rated slots: the highest positive rate first, equal rates within half a cent one, a third
// rate without a slot; headings with the real rate.
TEST(StopePdv, DveStope) {
    struct Slucaj {
        std::vector<double> stope;
        double prva, druga;
        std::size_t ostale;
    };
    const Slucaj slucajevi[] = {
        {{10, 20, 20.001, 0}, 20, 10, 0},
        {{8, 18, 20, 10}, 20, 18, 2},
        {{0, -5}, 0, 0, 0},
        {{7.5}, 7.5, 0, 0},
    };
    for (const Slucaj& sl : slucajevi) {
        const report::Stope st = report::StopeIzVrednosti(sl.stope);
        EXPECT_DOUBLE_EQ(st.prva, sl.prva);
        EXPECT_DOUBLE_EQ(st.druga, sl.druga);
        EXPECT_EQ(st.ostale.size(), sl.ostale);
    }
    const report::Stope st = report::StopeIzVrednosti({10, 20});
    EXPECT_EQ(report::SlotStope(st, 20.004), 1);
    EXPECT_EQ(report::SlotStope(st, 10), 2);
    EXPECT_EQ(report::SlotStope(st, 8), 0);
    EXPECT_EQ(report::NaslovStope(7.5), s("Po stopi od 7,5%"));
}

}  // namespace

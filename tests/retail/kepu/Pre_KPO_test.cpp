// The flat-rate turnover book screen: ordinals in the ledger's order, the carry columns, the
// texts as stored, and the printed book's carry bands.
#include "retail/kepu/Pre_KPO.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "retail/kepu/rptKPO.h"
#include "tests/retail/kepu/KEPUDb.h"
#include "ui/dijalozi/Izb_Dana.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

using namespace zorel;
using namespace testKEPU;

namespace {

// The second row has no services unless `sveUsluge`.
RecordSet izvorKPO(int n, double proizvodi, double usluge, bool sveUsluge = false) {
    RecordSet r = RecordSet::napravi({{s("Datum"), AdoTip::adDBTimeStamp, 8},
                                      {s("Opis"), AdoTip::adVarWChar, 400},
                                      {s("Prihod_Proizvodi"), AdoTip::adDouble, 8},
                                      {s("Prihod_Usluge"), AdoTip::adDouble, 8},
                                      {s("Prihod_Ukupno"), AdoTip::adDouble, 8}});
    // Dates fall back so that the ordinals cannot follow them.
    for (int i = 0; i < n; ++i)
        r.dodajRed({dan(12, 31).addDays(-i), QStringLiteral("Pazar %1").arg(i + 1), proizvodi,
                    i == 1 && !sveUsluge ? QVariant() : QVariant(usluge),
                    proizvodi + (i == 1 && !sveUsluge ? 0 : usluge)});
    r.zavrsiUcitavanje();
    return r;
}

// Ordinals 1, 2, 3 in the rows' order whatever their dates; DONOS_ 0 on the first row, then
// the sums before each row; an empty revenue counts as 0; the last PRENOS_ are the totals.
TEST(Pre_KPO, RedniBrojeviIPrenosi) {
    RecordSet z = Pre_KPO::ListaEkrana(izvorKPO(3, 3.333 * 99.99, 0.5 * 12.35));
    ASSERT_EQ(z.RecordCount(), 3);
    const double p = 333.26667, u = 6.175;
    const struct {
        int rb;
        double donosP, donosU, donosUk, prenosP, prenosU, prenosUk;
    } ocekivano[] = {{1, 0, 0, 0, p, u, p + u},
                     {2, p, u, p + u, 2 * p, u, 2 * p + u},
                     {3, 2 * p, u, 2 * p + u, 3 * p, 2 * u, 3 * p + 2 * u}};
    z.MoveFirst();
    for (const auto& o : ocekivano) {
        const auto v = [&](const char* c) { return z.value(QLatin1String(c)).toDouble(); };
        EXPECT_EQ(z.value(s("Red_Br")).toInt(), o.rb);
        EXPECT_NEAR(v("DONOS_Prihod_Proizvodi"), o.donosP, 1e-9);
        EXPECT_NEAR(v("DONOS_Prihod_Usluge"), o.donosU, 1e-9);
        EXPECT_NEAR(v("DONOS_Prihod_Ukupno"), o.donosUk, 1e-9);
        EXPECT_NEAR(v("PRENOS_Prihod_Proizvodi"), o.prenosP, 1e-9);
        EXPECT_NEAR(v("PRENOS_Prihod_Usluge"), o.prenosU, 1e-9);
        EXPECT_NEAR(v("PRENOS_Prihod_Ukupno"), o.prenosUk, 1e-9);
        z.MoveNext();
    }
    EXPECT_TRUE(Pre_KPO::ListaEkrana(RecordSet()).IsOpen());
}

// One page: neither "DONOS:" nor "PRENOS:"; over three pages the carry of each page is what the
// next brings, and "UKUPNO:" closes the book to the cent.
TEST(Pre_KPO, Stampa) {
    {
        auto m = rptKPO::napravi({}).slozi(Pre_KPO::ListaEkrana(izvorKPO(2, 1.5, 2.25)));
        const QStringList st = straneKnjige(*m);
        ASSERT_EQ(st.size(), 1);
        EXPECT_TRUE(
            st[0].startsWith(s("KNJIGA O OSTVARENOM PROMETU| PAUŠALNO OPOREZOVANIH OBVEZNIKA|")));
        EXPECT_FALSE(st[0].contains(s("|DONOS:|")));
        EXPECT_FALSE(st[0].contains(s("|PRENOS:|")));
        EXPECT_TRUE(st[0].contains(s("|UKUPNO:|3,00|2,25|5,25")));
    }
    auto m = rptKPO::napravi({}).slozi(
        Pre_KPO::ListaEkrana(izvorKPO(130, 3.333 * 99.99, 0.5 * 12.35, true)));
    const QStringList st = straneKnjige(*m);
    ASSERT_EQ(st.size(), 3);
    for (int i = 1; i < 3; ++i) {
        const int pr = st[i - 1].indexOf(s("|PRENOS:|"));
        const int d = st[i].indexOf(s("|DONOS:|"));
        ASSERT_GE(pr, 0);
        ASSERT_GE(d, 0);
        EXPECT_EQ(st[i].mid(d + 8).section(u'|', 0, 2), st[i - 1].mid(pr + 9).section(u'|', 0, 2));
    }
    EXPECT_FALSE(st[2].contains(s("|PRENOS:|")));
    // 130 x 333.26667 and 130 x 6.175.
    EXPECT_TRUE(st[2].contains(s("|UKUPNO:|43.324,67|802,75|44.127,42"))) << st[2].toStdString();
}

class Pre_KPODb : public KEPUDb {
  protected:
    void SetUp() override {
        KEPUDb::SetUp();
        izbori::InstalirajPrikaz();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); });
        Modalno::postaviRukovaoca([this](QObject* f) {
            if (qobject_cast<Izb_Dana*>(f)) {
                ++periodi;
                izbori::Dana& d = izbori::dana();
                d.blnIzbor = potvrdi;
                d.dtOd = QDate(2026, 1, 1).startOfDay();
                d.dtDo = QDate(2026, 12, 31).startOfDay();
            }
            if (auto* v = qobject_cast<Izv_Opsti*>(f))
                stampa = straneKnjige(*v->rptIzvor).join(u'#');
            return 0;
        });
    }
    void TearDown() override {
        izbori::dana().blnIzbor = false;
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        KEPUDb::TearDown();
    }
    bool potvrdi = true;
    int periodi = 0;
    QString stampa;
};

// The takings of each day: services apart from goods, the description as stored; a cancelled
// period at opening closes the screen, later it keeps the list.
TEST_F(Pre_KPODb, Ekran) {
    pazar(prodavnica, dan(3, 2), 4, kRobaKEPU, 333.27);
    pazar(prodavnica, dan(3, 2), 4, kUslugeKEPU, 6.18);
    pazar(prodavnica, dan(3, 3), 4, kRobaKEPU, 12.35);
    {
        potvrdi = false;
        Pre_KPO f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
    }
    potvrdi = true;
    Pre_KPO f;
    f.Show();
    ASSERT_TRUE(f.isVisible());
    ASSERT_EQ(f.brojRedova(), 2);
    f.PostaviRed(0);
    EXPECT_EQ(f.vrednost(s("Red_Br")).toInt(), 1);
    EXPECT_NEAR(f.vrednost(s("Prihod_Proizvodi")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Prihod_Usluge")).toDouble(), 6.18, 1e-9);
    EXPECT_NEAR(f.vrednost(s("PRENOS_Prihod_Ukupno")).toDouble(), 339.45, 1e-9);
    f.PostaviRed(1);
    EXPECT_EQ(f.vrednost(s("Red_Br")).toInt(), 2);
    EXPECT_NEAR(f.vrednost(s("DONOS_Prihod_Ukupno")).toDouble(), 339.45, 1e-9);
    potvrdi = false;
    f.Selekcija();
    EXPECT_EQ(f.brojRedova(), 2);
    f.Komanda(s("Stampa"));
    EXPECT_TRUE(stampa.contains(s("|UKUPNO:|345,62|6,18|351,80"))) << stampa.toStdString();
}

}  // namespace

// The trade record book screen: its running columns, the builder chosen by the period's end
// and the location's pricing, the manual rows' commands, and the printed book over pages.
#include "retail/kepu/Pre_KEPO.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "ledger/knjige/Pre_TK_Det.h"
#include "retail/kepu/rptKEPO.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "tests/retail/kepu/KEPUDb.h"
#include "ui/dijalozi/Izb_Dana.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <functional>

using namespace zorel;
using namespace testKEPU;

namespace {

// A builder's rows: Red_Br, Datum, Opis, Zaduzenje, Razduzenje, Datum_Uplate, Iznos_Uplate,
// Kepu_Id.
struct RedKnjige {
    double zaduzenje, razduzenje;
    QVariant iznosUplate;
    int kepuId;
};

RecordSet knjigaIzRedova(const std::vector<RedKnjige>& redovi) {
    RecordSet r = clsKEPO::praznaLista();
    int rb = 0;
    for (const RedKnjige& x : redovi) {
        ++rb;
        r.dodajRed({rb, dan(3, 1).addDays(rb), QStringLiteral("Red %1").arg(rb), x.zaduzenje,
                    x.razduzenje, x.iznosUplate.isNull() ? QVariant() : QVariant(dan(3, 2)),
                    x.iznosUplate, x.kepuId});
    }
    r.zavrsiUcitavanje();
    return r;
}

// First row: DONOS_ 0, PRENOS_ its own amounts; then the running sums; Saldo charges less
// discharges, payments leave it; the services book has no Kepu_Id.
TEST(Pre_KEPO, TekuceKolone) {
    const RecordSet k = knjigaIzRedova(
        {{3.333 * 99.99, 0, {}, 0}, {0, 0.5 * 12.35, 100.01, 7}, {10.10, 20.20, QVariant(), 0}});
    for (const bool usluge : {false, true}) {
        RecordSet z = Pre_KEPO::ListaEkrana(k, usluge);
        ASSERT_EQ(z.RecordCount(), 3);
        struct Ocekivano {
            double donosZad, donosRaz, donosUpl, prenosZad, prenosRaz, prenosUpl, saldo;
        } ocekivano[] = {
            {0, 0, 0, 333.26667, 0, 0, 333.26667},
            {333.26667, 0, 0, 333.26667, 6.175, 100.01, 327.09167},
            {333.26667, 6.175, 100.01, 343.36667, 26.375, 100.01, 316.99167},
        };
        z.MoveFirst();
        for (const Ocekivano& o : ocekivano) {
            const auto v = [&](const char* p) { return z.value(QLatin1String(p)).toDouble(); };
            EXPECT_NEAR(v("DONOS_Zaduzenje"), o.donosZad, 1e-9);
            EXPECT_NEAR(v("DONOS_Razduzenje"), o.donosRaz, 1e-9);
            EXPECT_NEAR(v("DONOS_Iznos_Uplate"), o.donosUpl, 1e-9);
            EXPECT_NEAR(v("PRENOS_Zaduzenje"), o.prenosZad, 1e-9);
            EXPECT_NEAR(v("PRENOS_Razduzenje"), o.prenosRaz, 1e-9);
            EXPECT_NEAR(v("PRENOS_Iznos_Uplate"), o.prenosUpl, 1e-9);
            EXPECT_NEAR(v("Saldo"), o.saldo, 1e-9);
            z.MoveNext();
        }
        z.MoveFirst();
        z.MoveNext();
        EXPECT_EQ(z.value(s("Kepu_Id")).isNull(), usluge);
        if (!usluge) EXPECT_EQ(z.value(s("Kepu_Id")).toInt(), 7);
        EXPECT_TRUE(z.value(s("Datum_Uplate")).isValid());
    }
}

// Over three pages: "DONOS:" from page 2 with what the previous page carried ("PRENOS:"),
// "UKUPNO:" and the signature lines on the last; the titles by the location.
TEST(Pre_KEPO, StampaPoStranama) {
    std::vector<RedKnjige> redovi(130, RedKnjige{3.333 * 99.99, 0.5 * 12.35, {}, 0});
    const RecordSet z = Pre_KEPO::ListaEkrana(knjigaIzRedova(redovi), false);
    rptKEPO::Postavke p;
    p.txtLager = s("Lager: Prodavnica");
    auto model = rptKEPO::napravi(p).slozi(z);
    const QStringList st = straneKnjige(*model);
    ASSERT_EQ(st.size(), 3);
    QStringList prenosi;
    for (int i = 0; i < 3; ++i) {
        const QString& strana = st[i];
        EXPECT_TRUE(strana.startsWith(s("KEPU KNJIGA|Lager: Prodavnica|"))) << i;
        EXPECT_TRUE(strana.contains(s("|Upla\u0107eno na |\u017eiro-ra\u010dun|Iznos dinara|")))
            << i;
        EXPECT_EQ(strana.contains(s("|DONOS:|")), i > 0) << i;
        EXPECT_EQ(strana.contains(s("|PRENOS:|")), i < 2) << i;
        EXPECT_EQ(strana.contains(s("|UKUPNO:|")), i == 2) << i;
        EXPECT_EQ(strana.contains(s("|Odgovorno lice")), i == 2) << i;
        const int pr = strana.indexOf(s("|PRENOS:|"));
        if (pr >= 0) prenosi << strana.mid(pr + 9).section(u'|', 0, 2);
        if (i > 0) {
            const int d = strana.indexOf(s("|DONOS:|"));
            ASSERT_GE(d, 0);
            EXPECT_EQ(strana.mid(d + 8).section(u'|', 0, 2), prenosi[i - 1]) << i;
        }
    }
    // 130 x 333.26667 and 130 x 6.175, in the Serbian form.
    EXPECT_TRUE(st[2].contains(s("|UKUPNO:|43.324,67|802,75|0,00|"))) << st[2].toStdString();
    EXPECT_TRUE(st[2].contains(s("|M.P.|")));
}

class Pre_KEPODb : public KEPUDb {
  protected:
    void SetUp() override {
        KEPUDb::SetUp();
        izbori::InstalirajPrikaz();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); });
        Modalno::postaviRukovaoca([this](QObject* f) {
            if (qobject_cast<Izb_Dana*>(f)) {
                izbori::Dana& d = izbori::dana();
                d.blnIzbor = potvrdiPeriod;
                d.dtOd = od.startOfDay();
                d.dtDo = doDana.startOfDay();
                return 0;
            }
            if (auto* z = qobject_cast<F_Zlg_Izbor*>(f)) {
                ++izboriLagera;
                uslovLagera = z->strWhere;
                z->blnIzbor = zlg > 0;
                z->Zlg_Id = zlg;
                z->Zlg_Naziv = s("Izabrani");
                return 0;
            }
            return modalno ? modalno(f) : 0;
        });
    }
    void TearDown() override {
        izbori::dana().blnIzbor = false;
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        KEPUDb::TearDown();
    }
    static QStringList opisi(const RecordSet& r) {
        RecordSet k = r;
        QStringList o;
        for (k.MoveFirst(); !k.BOF() && !k.Eof(); k.MoveNext())
            o << k.value(s("Opis")).toString() + u'|' +
                     QString::number(k.value(s("Zaduzenje")).toDouble(), 'f', 5);
        return o;
    }

    int zlg = 0, izboriLagera = 0;
    bool potvrdiPeriod = true;
    QDate od{2026, 1, 1}, doDana{2026, 12, 31};
    QVector<UslovZLG::Deo> uslovLagera;
    std::function<int(QObject*)> modalno;
};

// The builder by the year of the period's end and the location's pricing: 31.12.2009 the first
// book for any location, 01.01.2010 the book at selling prices or at purchase prices.
TEST_F(Pre_KEPODb, IzborGraditelja) {
    for (const int z : {prodavnica, veleprodaja}) {
        // Each receipt its own ordinal of the firm's year.
        const int rb = z == prodavnica ? 1 : 3;
        prijemnica(z, dan(2009, 12, 30), rb, 3.333, 99.99, 80.01);
        prijemnica(z, dan(2010, 1, 1), rb + 1, 0.5, 12.35, 10.05);
    }
    using Graditelj = bool (clsKEPO::*)(int, int, const QDate&, const QDate&);
    const struct {
        int& zlg;
        QDate doDana;
        Graditelj graditelj;
    } slucajevi[] = {
        {prodavnica, QDate(2009, 12, 31), &clsKEPO::NapuniListu},
        {veleprodaja, QDate(2009, 12, 31), &clsKEPO::NapuniListu},
        {prodavnica, QDate(2010, 1, 1), &clsKEPO::NapuniListu2010},
        {veleprodaja, QDate(2010, 1, 1), &clsKEPO::NapuniListu2010_NabavnaCena},
    };
    od = QDate(2009, 1, 1);
    for (const auto& c : slucajevi) {
        zlg = c.zlg;
        doDana = c.doDana;
        Pre_KEPO f;
        f.Show();
        ASSERT_TRUE(f.isVisible());
        clsKEPO k;
        (k.*c.graditelj)(zlg, 0, od, doDana);
        ASSERT_GT(k.rsLista.RecordCount(), 0);
        EXPECT_EQ(opisi(f.rsZ()), opisi(k.rsLista)) << c.doDana.toString().toStdString();
        f.close();
    }
    // The chooser leaves out retail locations that are not consignment stores.
    ASSERT_EQ(uslovLagera.size(), 1);
    clsZLG l;
    QString tip;
    ASSERT_TRUE(l.NapuniListuZaIzbor(tip, uslovLagera));
    QStringList imena;
    for (l.rsLista.MoveFirst(); !l.rsLista.Eof(); l.rsLista.MoveNext())
        imena << l.rsLista.value(s("Zlg_Naziv")).toString();
    EXPECT_FALSE(imena.contains(s("Prodavnica")));
    EXPECT_TRUE(imena.contains(s("Veleprodaja")));
}

// A cancelled opening closes the screen; manual rows take the row dialog and the delete
// question, document rows and the services book none; a refused delete says so.
TEST_F(Pre_KEPODb, RucniRedovi) {
    {
        zlg = 0;
        Pre_KEPO f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(sesija().blnOdustao);
    }
    zlg = veleprodaja;
    prijemnica(zlg, dan(3, 1), 1, 3.333, 99.99, 80.01);
    const int rucniId = rucni(zlg, dan(3, 5), "Ručni", 12.35);
    int dijalozi = 0;
    modalno = [&](QObject* o) {
        if (auto* d = qobject_cast<Pre_TK_Det*>(o)) {
            ++dijalozi;
            EXPECT_TRUE(d->blnKepu);
            EXPECT_EQ(d->Kepu_Id, rucniId);
        }
        return 0;
    };
    Pre_KEPO f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    f.PostaviRed(0);
    for (const char* k : {"Izmeni", "Vidi", "Brisi"}) f.Komanda(QLatin1String(k));
    EXPECT_EQ(dijalozi, 0);
    EXPECT_TRUE(poruke.poruke.empty());
    f.PostaviRed(1);
    f.Komanda(s("Vidi"));
    EXPECT_EQ(dijalozi, 1);
    poruke.odgovori = {7};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(f.brojRedova(), 2);
    poruke.odgovori = {6};
    f.Komanda(s("Brisi"));
    ASSERT_GE(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke.back().tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(f.brojRedova(), 1);
    poruke.poruke.clear();
    poruke.odgovori = {6};
    f.PostaviRed(0);
    f.Komanda(s("Brisi"));
    EXPECT_TRUE(poruke.poruke.empty());

    // The print of the location's book.
    QString stampa;
    modalno = [&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) stampa = straneKnjige(*v->rptIzvor).join(u'#');
        return 0;
    };
    f.Komanda(s("Stampa"));
    EXPECT_TRUE(stampa.startsWith(s("KEPU KNJIGA|Lager: Izabrani|"))) << stampa.toStdString();
}

// "KEPU SKLADI[TAR" only for a partner-owned location of others' goods that is neither a
// consignment nor a retail location.
TEST(Pre_KEPO, Naslov) {
    const struct {
        int plId;
        bool tudja, komision, maloprodaja;
        const char* naslov;
    } slucajevi[] = {{5, true, false, false, "KEPU SKLADI[TAR"},
                     {-1, true, false, false, "KEPU KNJIGA"},
                     {5, false, false, false, "KEPU KNJIGA"},
                     {5, true, true, false, "KEPU KNJIGA"},
                     {5, true, false, true, "KEPU KNJIGA"}};
    for (const auto& c : slucajevi) {
        clsZLG z;
        z.lngPlId = c.plId;
        z.blnTudjaRoba = c.tudja;
        z.blnKomision = c.komision;
        z.blnMaloprodaja = c.maloprodaja;
        EXPECT_EQ(rptKEPO::Naslov(z), QLatin1String(c.naslov));
    }
}

}  // namespace

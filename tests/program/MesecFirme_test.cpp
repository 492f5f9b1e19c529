// A firm's month made from a seed through the program's classes, without a message shown, and
// its books reconciled after it (ProveraMeseca.h: the cards, the vouchers, stock against the
// ledger, the partners, the VAT calculation and the invoice books by rate, the trade book, the
// takings, the trial balance; here the fixed assets and the payroll run); then the unposting of
// everything in reverse order back to the opening state. A failing seed names itself.
#include "tests/support/MesecFirme.h"
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/obracun/clsSOOS_BUS.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/os/clsOS_BUS.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/plate/clsPlata_BUS.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/ProveraMeseca.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class MesecFirmeDb : public test::BazaTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 3, 31), QTime(18, 0)); });
    }
    void TearDown() override {
        Sat::postavi({});
        sesija().lngKomId = 1;
        sesija().lngKasId = 0;
        BazaTest::TearDown();
    }

    double broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toDouble();
    }

    test::TestRukovalac poruke;
};

double naCent(double x) { return ZaokruziNaParno(x, 2); }

// Per account: purchase, written-off and present value.
struct VrednostiOS {
    double nabavna = 0, otpisana = 0, trenutna = 0;
};
using PoKontimaOS = std::map<QString, VrednostiOS>;

// Each account's values of two books, each to the cent, named in a failure.
void uporediOS(unsigned seme, const char* prva, const PoKontimaOS& a, const char* druga,
               const PoKontimaOS& b) {
    std::map<QString, std::pair<VrednostiOS, VrednostiOS>> oba;
    for (const auto& [k, v] : a) oba[k].first = v;
    for (const auto& [k, v] : b) oba[k].second = v;
    for (const auto& [k, v] : oba) {
        const std::pair<const char*, std::pair<double, double>> kolone[] = {
            {"nabavna", {v.first.nabavna, v.second.nabavna}},
            {"otpisana", {v.first.otpisana, v.second.otpisana}},
            {"sadasnja", {v.first.trenutna, v.second.trenutna}}};
        for (const auto& [ime, x] : kolone)
            EXPECT_NEAR(naCent(x.first), naCent(x.second), 0.001)
                << "seme " << seme << ", konto " << k.toStdString() << " " << ime << ": " << prva
                << " " << x.first << ", " << druga << " " << x.second;
    }
}

// The fixed assets at the month's end. The state by accounts is the sum of the assets' own
// views, each present value its purchase less its written-off value; March's calculation by
// accounts holds each account's purchase, written-off (before it and its depreciation) and
// present value; its header's totals are its lines', each line's present value its purchase
// less what was and is written off. Over the month per account: what the purchase value grew
// by (disposals counted back at what they took) is what the assets' incoming invoices booked
// on the account, the only asset documents the ledger holds; what the written-off value grew
// by is the depreciation of the month's calculations by accounts less what the disposals took.
void osnovnaSredstva(const QSqlDatabase& db, const test::MesecFirme& m) {
    const unsigned seme = m.seme();
    const QDate kraj(2026, 3, 31);
    const test::MesecFirme::StanjeOS stanje = m.sredstva(kraj);
    ASSERT_GT(stanje.size(), m.sredstvaOtvaranja().size()) << "seme " << seme;
    PoKontimaOS sredstva, poKontima, obracun, promena, knjige;
    for (const auto& [os, st] : stanje) {
        EXPECT_NEAR(st.trenutna, naCent(st.nabavna - st.otpisana), 0.001)
            << "seme " << seme << ", sredstvo " << os << ": sadasnja " << st.trenutna
            << ", nabavna " << st.nabavna << " - otpisana " << st.otpisana;
        VrednostiOS& v = sredstva[st.konto];
        v.nabavna += st.nabavna;
        v.otpisana += st.otpisana;
        v.trenutna += st.trenutna;
        const auto o = m.sredstvaOtvaranja().find(os);
        const double nab = o == m.sredstvaOtvaranja().end() ? 0 : o->second.nabavna,
                     otp = o == m.sredstvaOtvaranja().end() ? 0 : o->second.otpisana;
        promena[st.konto].nabavna += st.nabavna - nab;
        promena[st.konto].otpisana += st.otpisana - otp;
    }
    clsOS_BUS b;
    IzborOS izbor;
    izbor.dtDo = kraj.startOfDay();
    ASSERT_TRUE(b.IzlistajPoKontima(izbor)) << "seme " << seme;
    for (RecordSet& r = b.rsLista; !r.Eof(); r.MoveNext()) {
        VrednostiOS& v = poKontima[r.value(s("Kon_Konto")).toString()];
        v.nabavna += r.value(s("Nabavna_Vrednost")).toDouble();
        v.otpisana += r.value(s("Otpisana_Vrednost")).toDouble();
        v.trenutna += r.value(s("Trenutna_Vrednost")).toDouble();
    }
    uporediOS(seme, "stanje po kontima", poKontima, "sredstva", sredstva);
    clsSOOS_BUS st;
    ASSERT_TRUE(st.Izlistaj(m.obracunMeseca(), 1)) << "seme " << seme;
    for (RecordSet& r = st.rsLista; !r.Eof(); r.MoveNext()) {
        VrednostiOS& v = obracun[r.value(s("Kon_Konto")).toString()];
        v.nabavna += r.value(s("Nabavna_Vrednost")).toDouble();
        v.otpisana +=
            r.value(s("Otpisana_Vrednost")).toDouble() + r.value(s("Amortizacija")).toDouble();
        v.trenutna += r.value(s("Sadasnja_Vrednost")).toDouble();
    }
    uporediOS(seme, "obracun po kontima", obracun, "stanje po kontima", poKontima);
    // The header's totals and its lines.
    clsZOOS_BUS z;
    ASSERT_TRUE(z.Vidi(m.obracunMeseca()) && !z.rsJedno.Eof()) << "seme " << seme;
    ASSERT_TRUE(st.Izlistaj(m.obracunMeseca(), 0)) << "seme " << seme;
    const char* const zbirovi[][2] = {{"Nabavna_Vrednost", "Soos_Nabavna_Vrednost"},
                                      {"Otpisana_Vrednost", "Soos_Otpisana_Vrednost"},
                                      {"Amortizacija", "Soos_Amortizacija"},
                                      {"Sadasnja_Vrednost", "Soos_Sadasnja_Vrednost"}};
    double linije[4] = {};
    for (RecordSet& r = st.rsLista; !r.Eof(); r.MoveNext()) {
        for (int i = 0; i < 4; ++i) linije[i] += r.value(QLatin1String(zbirovi[i][1])).toDouble();
        const double nab = r.value(s("Soos_Nabavna_Vrednost")).toDouble(),
                     otp = r.value(s("Soos_Otpisana_Vrednost")).toDouble(),
                     am = r.value(s("Soos_Amortizacija")).toDouble();
        EXPECT_NEAR(r.value(s("Soos_Sadasnja_Vrednost")).toDouble(), nab - otp - am, 1e-4)
            << "seme " << seme << ", stavka obracuna " << r.value(s("Soos_Id")).toInt();
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(z.rsJedno.value(QLatin1String(zbirovi[i][0])).toDouble(), linije[i], 1e-4)
            << "seme " << seme << ", obracun " << zbirovi[i][0] << ": zaglavlje "
            << z.rsJedno.value(QLatin1String(zbirovi[i][0])).toDouble() << ", stavke " << linije[i];
    // The month's disposals counted back at what they took.
    clsAktivnosti_OS akt;
    akt.Izlistaj(QDate(2026, 3, 1).startOfDay(), kraj.startOfDay(), 0, 0, 0, {}, {});
    ASSERT_TRUE(akt.rsLista.IsOpen()) << "seme " << seme;
    int otudjenja = 0;
    for (RecordSet& r = akt.rsLista; !r.Eof(); r.MoveNext()) {
        EXPECT_NE(r.value(s("Aos_Proknjizeno")).toInt(), 0) << "seme " << seme;
        if (r.value(s("Taos_Smanjuje_Kolicinu")).toInt() == 0) continue;
        VrednostiOS& v = promena[stanje.at(r.value(s("Os_Id")).toInt()).konto];
        v.nabavna += r.value(s("Aos_Nabavna_Vrednost")).toDouble();
        v.otpisana += r.value(s("Aos_Otpisana_Vrednost")).toDouble();
        ++otudjenja;
    }
    EXPECT_GT(otudjenja, 0) << "seme " << seme;
    for (auto& [k, v] : promena) {
        v.trenutna = v.nabavna - v.otpisana;
        knjige[k].nabavna = Sql::skalar(db,
                                        s("SELECT COALESCE(SUM(s.Skn_Duguje - s.Skn_Potrazuje), "
                                          "0) FROM Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id "
                                          "WHERE k.Kon_Konto = :k"),
                                        {{s("k"), k}})
                                .toDouble();
    }
    clsSOOS_BUS periodicno;
    ASSERT_TRUE(periodicno.IzlistajPoKontimaIOJ_Periodicno(QDate(2026, 3, 1).startOfDay(),
                                                           kraj.startOfDay()))
        << "seme " << seme;
    for (RecordSet& r = periodicno.rsPregled; !r.Eof(); r.MoveNext())
        knjige[r.value(s("Kon_Konto")).toString()].otpisana +=
            r.value(s("Amortizacija")).toDouble();
    for (auto& [k, v] : knjige) v.trenutna = v.nabavna - v.otpisana;
    uporediOS(seme, "promena sredstava", promena, "nalozi i amortizacija", knjige);
}

// The payroll run's voucher against its salaries as each salary shows its values, each to the
// cent: the gross cost, the net the workers are paid, the employer's three contributions.
void obracunPlata(const QSqlDatabase& db, const test::MesecFirme& m) {
    const unsigned seme = m.seme();
    int obracuna = 0;
    for (const test::MesecFirme::Dokument& d : m.dokumenti()) {
        if (d.kod != QLatin1String("OP")) continue;
        ++obracuna;
        clsPlata_BUS plate;
        ASSERT_NE(plate.Izlistaj(d.id), 0) << "seme " << seme;
        clsStavkePlata_BUS stavke;
        double bruto = 0, neto = 0, poslodavac = 0;
        for (RecordSet p = plate.rsLista.Clone(); !p.Eof(); p.MoveNext()) {
            const int plt = p.value(s("Plt_Id")).toInt();
            const auto v = [&](const char* kod) {
                return stavke.DajVrednostPoNazivu(plt, QLatin1String(kod));
            };
            bruto += v("UKUPNA_BRUTO_ZARADA");
            neto += naCent(v("UKUPNA_NETO_ZARADA"));
            for (const char* k :
                 {"POSLODAVAC_PIO", "POSLODAVAC_ZDRAVSTVO", "POSLODAVAC_NEZAPOSLENI"})
                poslodavac += naCent(v(k));
        }
        const auto naKontu = [&](const char* konto, bool duguje) {
            const double x = Sql::skalar(db,
                                         s("SELECT COALESCE(SUM(s.Skn_Duguje - s.Skn_Potrazuje), "
                                           "0) FROM Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id "
                                           "JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id JOIN Dokument t "
                                           "ON t.Dok_Id = z.Dok_Id WHERE t.Dok_Oznaka = 'OP' AND "
                                           "z.Dok_Ident = :i AND k.Kon_Konto = :k"),
                                         {{s("i"), d.id}, {s("k"), QLatin1String(konto)}})
                                 .toDouble();
            return duguje ? x : -x;
        };
        const std::tuple<const char*, double, double> preseci[] = {
            {"bruto 5200", naKontu("5200", true), naCent(bruto)},
            {"neto 4500", naKontu("4500", false), naCent(neto)},
            {"doprinosi poslodavca 5210", naKontu("5210", true), naCent(poslodavac)},
            {"doprinosi poslodavca 4530", naKontu("4530", false), naCent(poslodavac)}};
        for (const auto& [ime, nalog, plata] : preseci)
            EXPECT_NEAR(nalog, plata, 0.001) << "seme " << seme << ", obracun plata " << d.id << " "
                                             << ime << ": nalog " << nalog << ", plate " << plata;
    }
    EXPECT_EQ(obracuna, 1) << "seme " << seme;
}

TEST_P(MesecFirmeDb, KnjigeSeSlazu) {
    const unsigned seme = GetParam();
    SCOPED_TRACE(testing::Message() << "seme " << seme);
    test::MesecFirme m(db(), seme);
    ASSERT_TRUE(m.napravi()) << "seme " << seme << ": " << m.greska().toStdString() << " / "
                             << (poruke.poruke.empty() ? std::string()
                                                       : poruke.poruke.back().tekst.toStdString());

    EXPECT_TRUE(poruke.poruke.empty())
        << "seme " << seme << ": " << poruke.poruke.front().tekst.toStdString();

    // Every book of the month agrees with the others.
    for (const std::string& r : test::ProveriKnjigeMeseca(db(), m)) ADD_FAILURE() << r;
    osnovnaSredstva(db(), m);
    obracunPlata(db(), m);

    // Unposting in reverse order: back to the opening stock, then to nothing.
    ASSERT_TRUE(m.rasknjiziDo(m.otvaranje()))
        << "seme " << seme << ": " << m.greska().toStdString();
    const test::MesecFirme::Stanje stanje = m.pozicije();
    ASSERT_EQ(stanje.size(), m.stanjeOtvaranja().size()) << "seme " << seme;
    for (const auto& [k, v] : stanje) {
        const auto it = m.stanjeOtvaranja().find(k);
        ASSERT_NE(it, m.stanjeOtvaranja().end()) << "seme " << seme;
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(v[i], it->second[i], 1e-6)
                << "seme " << seme << ", lager " << k.first << " roba " << k.second << " kolona "
                << i << ": posle rasknjizavanja " << v[i] << ", otvaranje " << it->second[i];
    }
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Stv_Kn")), 0) << "seme " << seme;
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zag_Kn")), 0) << "seme " << seme;
    // The assets' month unposted: each asset bought before it as it opened, the month's
    // purchases at their purchase value with nothing written off, no calculation but February's.
    ASSERT_TRUE(m.rasknjiziSredstva()) << "seme " << seme << ": " << m.greska().toStdString();
    for (const auto& [os, st] : m.sredstva(QDate(2026, 3, 31))) {
        const auto o = m.sredstvaOtvaranja().find(os);
        const bool otvoreno = o != m.sredstvaOtvaranja().end();
        const double nabavna = otvoreno ? o->second.nabavna
                                        : broj(s("SELECT Os_Nabavna_Vrednost FROM "
                                                 "Osnovna_Sredstva WHERE Os_Id = :o"),
                                               {{s("o"), os}});
        const std::pair<double, double> kolone[] = {
            {st.nabavna, nabavna},
            {st.otpisana, otvoreno ? o->second.otpisana : 0},
            {double(st.kolicina), otvoreno ? o->second.kolicina : double(st.kolicina)}};
        for (const auto& [posle, pre] : kolone)
            EXPECT_NEAR(posle, pre, 0.001) << "seme " << seme << ", sredstvo " << os
                                           << ": posle rasknjizavanja " << posle << ", pre " << pre;
    }
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Zaglavlja_Obracuna_OS")), 1) << "seme " << seme;
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Aktivnosti_OS WHERE Aos_Proknjizeno <> 0")), 0)
        << "seme " << seme;
    ASSERT_TRUE(m.rasknjiziDo(0)) << "seme " << seme << ": " << m.greska().toStdString();
    EXPECT_TRUE(m.pozicije().empty()) << "seme " << seme;
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Q_Testiranje_Kartica")), 0) << "seme " << seme;
}

INSTANTIATE_TEST_SUITE_P(Seme, MesecFirmeDb, ::testing::Range(1u, 21u));

}  // namespace

// A firm's month made from a seed through the program's classes, without a message shown, and
// the books reconciled after it: the stock positions with their cards; every posted document
// with its voucher and its booking values; the stock each document moved with what its voucher
// books on the goods accounts of the location's kind; the daily takings with the day's receipts
// by rate and by payment method; the trial balance with the journal; and the unposting of
// everything in reverse order back to the opening state. A failing seed names itself.
#include "tests/support/MesecFirme.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/nalozi/clsFin.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

using namespace zorel;

namespace {

double naCent(double x) { return ZaokruziNaParno(x, 2); }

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

// The voucher of a posted document against its booking values mapped by the month's scheme:
// per account and partner, debit less credit.
using SaldoKonta = std::map<std::pair<QString, int>, double>;

SaldoKonta saldoVrednosti(const test::MesecFirme& m, const QString& kod,
                          const dokumenti::VrednostiDokumenta& vrednosti) {
    SaldoKonta o;
    for (const dokumenti::KnjiznaVrednost& v : vrednosti)
        for (const test::MesecFirme::LinijaSeme& l : m.sema())
            if (l.kod == kod && l.element.compare(v.element, Qt::CaseInsensitive) == 0 &&
                (l.zlgId == 0 || l.zlgId == v.zlgId) && (l.turId == 0 || l.turId == v.turId))
                o[{l.konto, l.partner ? v.plId : 0}] += l.duguje ? v.vrednost : -v.vrednost;
    return o;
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

    // The card check: every position equals its card replayed.
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Q_Testiranje_Kartica")), 0) << "seme " << seme;

    // Every posted document has one voucher, balanced, equal to its booking values.
    double ukupnoNaloga = 0;
    for (const test::MesecFirme::Dokument& d : m.dokumenti()) {
        if (!d.finansijsko) continue;
        const QString dok = QStringLiteral("%1 %2, seme %3").arg(d.kod).arg(d.id).arg(seme);
        const Sql::Vezivanja v{{s("k"), d.kod}, {s("i"), d.id}};
        const QString nalozi =
            s("FROM Zag_Kn z JOIN Dokument k ON k.Dok_Id = z.Dok_Id WHERE "
              "k.Dok_Oznaka = :k AND z.Dok_Ident = :i");
        ASSERT_EQ(broj(s("SELECT COUNT(*) ") + nalozi, v), 1) << dok.toStdString();
        const QString stavke =
            s("FROM Stv_Kn s JOIN Konta ko ON ko.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = (SELECT "
              "z.Zkn_Id ") +
            nalozi + s(")");
        const double duguje = broj(s("SELECT SUM(s.Skn_Duguje) ") + stavke, v);
        const double potrazuje = broj(s("SELECT SUM(s.Skn_Potrazuje) ") + stavke, v);
        EXPECT_NEAR(duguje, potrazuje, 0.001)
            << dok.toStdString() << ": duguje " << duguje << ", potrazuje " << potrazuje;
        ukupnoNaloga += duguje;

        SaldoKonta o;
        std::vector<int> uNalogu{d.id};
        uNalogu.insert(uNalogu.end(), d.vezani.begin(), d.vezani.end());
        for (const int i : uNalogu) {
            const std::optional<dokumenti::VrednostiDokumenta> vr =
                dokumenti::citajKnjizneVrednosti(d.kod, i);
            ASSERT_TRUE(vr.has_value()) << dok.toStdString() << " / " << i;
            for (const auto& [k, x] : saldoVrednosti(m, d.kod, *vr)) o[k] += x;
        }
        SaldoKonta n;
        RecordSet r = Sql::upit(
            db(),
            s("SELECT ko.Kon_Konto, COALESCE(s.Pl_Id, 0), s.Skn_Duguje, s.Skn_Potrazuje ") + stavke,
            v);
        for (; !r.Eof(); r.MoveNext())
            n[{r.value(0).toString(), r.value(1).toInt()}] +=
                r.value(2).toDouble() - r.value(3).toDouble();
        std::map<std::pair<QString, int>, std::pair<double, double>> oba;
        for (const auto& [k, x] : o) oba[k].first = x;
        for (const auto& [k, x] : n) oba[k].second = x;
        for (const auto& [k, x] : oba)
            EXPECT_NEAR(naCent(x.first), naCent(x.second), 0.001)
                << dok.toStdString() << ", konto " << k.first.toStdString() << " partner "
                << k.second << ": knjizne vrednosti " << x.first << ", nalog " << x.second;
    }

    // The stock book against the ledger, document by document: the purchase value a document
    // moved at the wholesale location is what its voucher books on the wholesale goods account,
    // the selling value it moved at the store what it books on the store's goods account.
    // Per document (code, id): the stock it moved at each location, the ledger per account.
    using PoDokumentu = std::map<std::tuple<QString, int, QString>, double>;
    PoDokumentu lager, knjiga;
    for (RecordSet r = Sql::upit(
             db(), s("SELECT d.Dnev_Dok, d.Dnev_Ident, k.Zlg_Id, SUM(k.Nab_Vred_Ul - "
                     "k.Nab_Vred_Izl), SUM(k.Prod_Vred_Ul - k.Prod_Vred_Izl) FROM Q_Kartica k "
                     "JOIN Dnevnik d ON d.Kom_Id = 1 AND d.Dnev_Dok = k.Dnev_Dok AND "
                     "d.Dnev_Red_Br = k.Dnev_Red_Br GROUP BY d.Dnev_Dok, d.Dnev_Ident, k.Zlg_Id"));
         !r.Eof(); r.MoveNext()) {
        const bool veleprodaja = r.value(2).toInt() == m.veleprodaja();
        lager[{r.value(0).toString(), r.value(1).toInt(), veleprodaja ? s("1320") : s("1340")}] =
            naCent(r.value(veleprodaja ? 3 : 4).toDouble());
    }
    for (RecordSet r = Sql::upit(
             db(), s("SELECT k.Dok_Oznaka, z.Dok_Ident, ko.Kon_Konto, SUM(s.Skn_Duguje - "
                     "s.Skn_Potrazuje) FROM Stv_Kn s JOIN Konta ko ON ko.Kon_Id = s.Kon_Id JOIN "
                     "Zag_Kn z ON z.Zkn_Id = s.Zkn_Id JOIN Dokument k ON k.Dok_Id = z.Dok_Id "
                     "GROUP BY k.Dok_Oznaka, z.Dok_Ident, ko.Kon_Konto"));
         !r.Eof(); r.MoveNext())
        knjiga[{r.value(0).toString(), r.value(1).toInt(), r.value(2).toString()}] =
            naCent(r.value(3).toDouble());
    for (const test::MesecFirme::Dokument& d : m.dokumenti()) {
        if (!d.finansijsko) continue;
        for (const char* konto : {"1320", "1340"}) {
            const std::tuple<QString, int, QString> k{d.kod, d.id, QLatin1String(konto)};
            const double naLageru = lager.count(k) ? lager.at(k) : 0;
            const double naKontu = knjiga.count(k) ? knjiga.at(k) : 0;
            EXPECT_NEAR(naLageru, naKontu, 0.001)
                << d.kod.toStdString() << " " << d.id << ", seme " << seme
                << (konto == std::string("1320") ? ": lager veleprodaje " : ": lager prodavnice ")
                << naLageru << ", konto " << konto << " " << naKontu;
        }
    }

    // The daily takings of each day: by rate the day's receipts' values by rate (each receipt's
    // to the cent), by payment method what the receipts were paid by.
    for (int dan = 1; dan <= 31; ++dan) {
        const QDateTime od(QDate(2026, 3, dan), QTime(0, 0));
        const Sql::Vezivanja v{{s("od"), od}, {s("do"), od.addDays(1)}};
        const QString pazar =
            s("FROM Pazar WHERE Kom_Id = 1 AND Paz_Za_Uplatu = 0 AND Paz_Datum "
              ">= :od AND Paz_Datum < :do");
        const QString racuni =
            s("FROM Zim_Rac z WHERE z.Kom_Id = 1 AND z.Zim_Proknjizeno <> 0 AND "
              "z.Zim_Datum >= :od AND z.Zim_Datum < :do");
        // Each row's amount to the cent into its key's pair, on the pazar side or the receipts'.
        const auto saberi = [&](const QString& sql, std::map<int, std::pair<double, double>>& u,
                                bool pazarStrana) {
            for (RecordSet r = Sql::upit(db(), sql, v); !r.Eof(); r.MoveNext()) {
                std::pair<double, double>& x = u[r.value(0).toInt()];
                (pazarStrana ? x.first : x.second) += naCent(r.value(1).toDouble());
            }
        };
        const struct {
            const char* po;
            QString pazar, racuni;
        } preseci[] = {
            {"stopa ", s("SELECT Por_Id, SUM(Paz_Vrednost) ") + pazar + s(" GROUP BY Por_Id"),
             s("SELECT s.Por_Id, SUM(s.Sim_Vrednost) FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id "
               "= s.Zim_Id WHERE z.Zim_Id IN (SELECT z.Zim_Id ") +
                 racuni + s(") GROUP BY z.Zim_Id, s.Por_Id")},
            {"nacin placanja ",
             s("SELECT Npl_Id, SUM(Paz_Vrednost) ") + pazar + s(" GROUP BY Npl_Id"),
             s("SELECT p.Npl_Id, SUM(p.Zrp_Iznos) FROM Zim_Rac_Placanja p WHERE p.Zrp_Iznos <> 0 "
               "AND p.Zim_Id IN (SELECT z.Zim_Id ") +
                 racuni + s(") GROUP BY p.Npl_Id")},
        };
        for (const auto& presek : preseci) {
            std::map<int, std::pair<double, double>> u;
            saberi(presek.pazar, u, true);
            saberi(presek.racuni, u, false);
            for (const auto& [kljuc, x] : u)
                EXPECT_NEAR(x.first, x.second, 0.001)
                    << "seme " << seme << ", " << dan << ". mart, " << presek.po << kljuc
                    << ": pazar " << x.first << ", racuni " << x.second;
        }
    }

    // The trial balance: debit equals credit equals the journal's total.
    RecordSet bb = clsFin::RedoviBrutoBilansa(QDate(2026, 1, 1), QDate(2026, 12, 31), false);
    ASSERT_TRUE(bb.IsOpen());
    double bbD = 0, bbP = 0;
    for (bb.MoveFirst(); !bb.Eof(); bb.MoveNext()) {
        if (bb.value(s("Kon_Konto")).toString().startsWith(s("aaa"))) continue;
        bbD += bb.value(s("Uku_Duguje")).toDouble();
        bbP += bb.value(s("Uku_Potrazuje")).toDouble();
    }
    const double dnevnik = broj(s("SELECT COALESCE(SUM(Skn_Duguje), 0) FROM Stv_Kn"));
    EXPECT_NEAR(bbD, bbP, 0.001) << "seme " << seme << ": bruto bilans duguje " << bbD
                                 << ", potrazuje " << bbP;
    EXPECT_NEAR(bbD, dnevnik, 0.001)
        << "seme " << seme << ": bruto bilans " << bbD << ", dnevnik " << dnevnik;
    EXPECT_NEAR(dnevnik, ukupnoNaloga, 0.001)
        << "seme " << seme << ": dnevnik " << dnevnik << ", nalozi dokumenata " << ukupnoNaloga;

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
    ASSERT_TRUE(m.rasknjiziDo(0)) << "seme " << seme << ": " << m.greska().toStdString();
    EXPECT_TRUE(m.pozicije().empty()) << "seme " << seme;
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Q_Testiranje_Kartica")), 0) << "seme " << seme;
}

INSTANTIATE_TEST_SUITE_P(Seme, MesecFirmeDb, ::testing::Range(1u, 21u));

}  // namespace

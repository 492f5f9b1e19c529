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
#include "finance/kartice/ListaIOS.h"
#include "finance/kartice/clsPLKartica.h"
#include "finance/uplate/clsUplate.h"
#include "ledger/izvestaji/Kartice.h"
#include "ledger/nalozi/clsFin.h"
#include "ledger/pdv/clsObracunPDV.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "retail/kepu/clsKEPO.h"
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

// Each partner's card against its documents: per partner account what the documents'
// booking values owe or are owed (the scheme's partner lines), and the partner balance's
// totals the card's.
void karticePartnera(const QSqlDatabase& db, const test::MesecFirme& m) {
    const unsigned seme = m.seme();
    SaldoKonta dokumenata;
    for (const test::MesecFirme::Dokument& d : m.dokumenti()) {
        if (!d.finansijsko) continue;
        std::vector<int> uNalogu{d.id};
        uNalogu.insert(uNalogu.end(), d.vezani.begin(), d.vezani.end());
        for (const int i : uNalogu) {
            const auto vr = dokumenti::citajKnjizneVrednosti(d.kod, i);
            ASSERT_TRUE(vr.has_value()) << d.kod.toStdString() << " " << i;
            for (const auto& [k, x] : saldoVrednosti(m, d.kod, *vr))
                if (k.second > 0) dokumenata[k] += x;
        }
        for (const test::MesecFirme::Dokument::Stavka& st : d.stavke)
            if (st.plId > 0) dokumenata[{st.konto, st.plId}] += st.saldo;
    }
    const QDate od(2026, 1, 1), doDana(2026, 12, 31);
    RecordSet stanja = ledger::izvestaji::FinPartneri(od, doDana, QString());
    // The open documents of each side by partner, debit less credit: with every money line
    // linked in full, what each card holds.
    std::map<std::pair<bool, int>, double> otvoreno;
    for (const bool kupac : {true, false}) {
        clsUplate u;
        if (kupac)
            u.IzlistajDospecaKupca(false, 0, 0, false);
        else
            u.IzlistajDospecaDobavljaca(0);
        ASSERT_TRUE(u.rsDospeca.IsOpen()) << "seme " << seme;
        for (RecordSet& r = u.rsDospeca; !r.Eof(); r.MoveNext())
            otvoreno[{kupac, r.value(s("Pl_Id")).toInt()}] +=
                r.value(s("Duguje")).toDouble() - r.value(s("Potrazuje")).toDouble();
    }
    int redovaKartica = 0;
    for (RecordSet pl = Sql::upit(db, s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_Sifra LIKE "
                                        "'K%' OR Pl_Sifra LIKE 'D%' ORDER BY Pl_Id"));
         !pl.Eof(); pl.MoveNext()) {
        const int plId = pl.value(0).toInt();
        std::map<QString, double> kartica;
        double duguje = 0, potrazuje = 0;
        for (RecordSet k = ledger::izvestaji::KarticaPartnera(plId, od, doDana); !k.Eof();
             k.MoveNext()) {
            const double dug = k.value(s("SKN_DUGUJE")).toDouble(),
                         pot = k.value(s("SKN_POTRAZUJE")).toDouble();
            kartica[k.value(s("KON_KONTO")).toString()] += dug - pot;
            duguje += dug;
            potrazuje += pot;
            ++redovaKartica;
        }
        std::map<QString, std::pair<double, double>> oba;
        for (const auto& [k, x] : dokumenata)
            if (k.second == plId) oba[k.first].first = x;
        for (const auto& [konto, x] : kartica) oba[konto].second = x;
        for (const auto& [konto, x] : oba)
            EXPECT_NEAR(naCent(x.first), naCent(x.second), 0.001)
                << "seme " << seme << ", partner " << plId << " konto " << konto.toStdString()
                << ": dokumenti " << x.first << ", kartica " << x.second;
        // The partner's card of each side: its balance what the ledger's accounts of the
        // side's documents hold for the partner (the customers' invoices; the suppliers'
        // invoices and the loans taken), and its open items' balance the card's.
        for (const bool kupac : {true, false}) {
            const QStringList konta =
                kupac ? QStringList{s("2040")} : QStringList{s("4350"), s("4140")};
            const char* strana = kupac ? "kupci" : "dobavljaci";
            clsPLKartica pk;
            pk.NapuniListu(plId, 0, QLatin1String(strana), QDateTime(), doDana.endOfDay(), false);
            ASSERT_TRUE(pk.rsLista.IsOpen()) << "seme " << seme << ", partner " << plId;
            double saldoKartice = 0;
            for (RecordSet& r = pk.rsLista; !r.Eof(); r.MoveNext())
                saldoKartice +=
                    r.value(s("Duguje")).toDouble() - r.value(s("Potrazuje")).toDouble();
            double uKnjizi = 0;
            for (const QString& k : konta) uKnjizi += kartica.count(k) ? kartica.at(k) : 0;
            EXPECT_NEAR(naCent(saldoKartice), naCent(uKnjizi), 0.001)
                << "seme " << seme << ", partner " << plId << " " << strana << ": kartica "
                << saldoKartice << ", konta " << konta.join(s("+")).toStdString() << " " << uKnjizi;
            clsUplate u;
            if (kupac)
                u.IzlistajIosKupca(plId, doDana.endOfDay());
            else
                u.IzlistajIosDobavljaca(plId, doDana.endOfDay(), false);
            ListaIOS::Zbirovi z;
            ListaIOS::Napravi(u.rsIOS, kupac, doDana, doDana, doDana, &z);
            EXPECT_NEAR(naCent(z.duguje - z.potrazuje), naCent(saldoKartice), 0.001)
                << "seme " << seme << ", partner " << plId << " " << strana << ": otvorene stavke "
                << z.duguje - z.potrazuje << ", kartica " << saldoKartice;
            const double dospeca = otvoreno.count({kupac, plId}) ? otvoreno.at({kupac, plId}) : 0;
            EXPECT_NEAR(naCent(dospeca), naCent(saldoKartice), 0.001)
                << "seme " << seme << ", partner " << plId << " " << strana
                << ": otvoreni dokumenti " << dospeca << ", kartica " << saldoKartice;
        }
        double dugujeStanja = 0, potrazujeStanja = 0;
        for (stanja.MoveFirst(); !stanja.Eof(); stanja.MoveNext())
            if (stanja.value(s("Pl_Id")).toInt() == plId) {
                dugujeStanja += stanja.value(s("Duguje_Ukupno")).toDouble();
                potrazujeStanja += stanja.value(s("Potrazuje_Ukupno")).toDouble();
            }
        EXPECT_NEAR(dugujeStanja, duguje, 0.001)
            << "seme " << seme << ", partner " << plId << ": stanje duguje " << dugujeStanja
            << ", kartica " << duguje;
        EXPECT_NEAR(potrazujeStanja, potrazuje, 0.001)
            << "seme " << seme << ", partner " << plId << ": stanje potrazuje " << potrazujeStanja
            << ", kartica " << potrazuje;
    }
    EXPECT_GT(redovaKartica, 0) << "seme " << seme;
}

// The VAT calculation of March: per document code and rate the tax of the code's posted
// documents' booking values, for every code that is a source of the calculation.
void obracunPdv(const QSqlDatabase& db, const test::MesecFirme& m) {
    const unsigned seme = m.seme();
    clsObracunPDV o;
    const QDateTime od(QDate(2026, 3, 1), QTime(0, 0)), doDana(QDate(2026, 3, 31), QTime(0, 0));
    const int zop = o.Dodaj(clsObracunPDV::PredlogRednogBroja(), clsObracunPDV::PredlogBroja(), od,
                            doDana, doDana, QString());
    ASSERT_GT(zop, 0) << "seme " << seme;
    ASSERT_TRUE(o.NapraviStavke(zop)) << "seme " << seme;
    std::map<std::pair<QString, int>, std::pair<double, double>> pdv;
    for (RecordSet r = Sql::upit(db,
                                 s("SELECT Sop_Dokument, Por_Id, Sop_Porez FROM "
                                   "Stv_Obr_PDV WHERE Zop_Id = :z"),
                                 {{s("z"), zop}});
         !r.Eof(); r.MoveNext())
        pdv[{r.value(0).toString().trimmed(), r.value(1).toInt()}].first += r.value(2).toDouble();
    QStringList izvori;
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) izvori << kod;
    for (const test::MesecFirme::Dokument& d : m.dokumenti()) {
        if (!d.finansijsko || !izvori.contains(d.kod)) continue;
        std::vector<int> uNalogu{d.id};
        uNalogu.insert(uNalogu.end(), d.vezani.begin(), d.vezani.end());
        for (const int i : uNalogu) {
            const auto vr = dokumenti::citajKnjizneVrednosti(d.kod, i);
            ASSERT_TRUE(vr.has_value()) << d.kod.toStdString() << " " << i;
            for (const dokumenti::KnjiznaVrednost& v : *vr)
                if (v.element == s("PDV")) pdv[{d.kod, v.porId}].second += v.vrednost;
        }
    }
    // The advances' tax that the month's final invoices take back, each closing row's at its
    // rate in cents.
    for (RecordSet r = Sql::upit(db,
                                 s("SELECT a.Por_Id, a.Zira_Iznos * p.Por_Stopa / (100 + "
                                   "p.Por_Stopa) FROM Zir_Avansi a JOIN Zi_Rac z ON z.Zir_Id = "
                                   "a.Zir_Id JOIN Porezi p ON p.Por_Id = a.Por_Id WHERE "
                                   "z.Zir_Proknjizeno_Fin <> 0 AND z.Zir_Datum >= :od AND "
                                   "z.Zir_Datum < :do"),
                                 {{s("od"), od}, {s("do"), doDana.addDays(1)}});
         !r.Eof(); r.MoveNext())
        pdv[{s("AIR"), r.value(0).toInt()}].second -= naCent(r.value(1).toDouble());
    EXPECT_FALSE(pdv.empty()) << "seme " << seme;
    for (const auto& [k, x] : pdv)
        EXPECT_NEAR(naCent(x.first), naCent(x.second), 0.001)
            << "seme " << seme << ", PDV " << k.first.toStdString() << " stopa " << k.second
            << ": obracun " << x.first << ", dokumenti " << x.second;
    ASSERT_TRUE(o.Brisi(zop)) << "seme " << seme;
}

// The trade record book of the store against its stock at selling price, per day and kind
// of document: each row in cents, the charges what the documents moved in (less out), the
// discharges what the day's receipts took out.
void trgovackaKnjiga(const QSqlDatabase& db, const test::MesecFirme& m) {
    const unsigned seme = m.seme();
    clsKEPO kepu;
    ASSERT_TRUE(kepu.NapuniListu2010(m.maloprodaja(), 0, QDate(2026, 1, 1), QDate(2026, 12, 31)))
        << "seme " << seme;
    // The kind of document by the beginning of the row's description.
    const std::pair<const char*, const char*> vrste[] = {
        {"Po~etno stanje", "PS"},
        {"Prijemnica", "PRI"},
        {"Prenosnica", "PREN"},
        {"Dnevni pazar", "MPR"},
        {"Nivelacija br.", "NIV"},
        {"Nivelacija", "ISPR"},
        {"Interna prijemnica", "INPRI"},
        {"Interna otpremnica", "INOTP"},
        {"Manjak", "MANJ"},
        {"Vi{ak", "VIS"},
        {"Interno trebovanje", "INTR"},
        {"Revers", "REV"},
    };
    std::map<std::pair<QDate, QString>, std::pair<double, double>> redovi;
    for (RecordSet& r = kepu.rsLista; !r.Eof(); r.MoveNext()) {
        const QString opis = r.value(s("Opis")).toString();
        const double zad = r.value(s("Zaduzenje")).toDouble(),
                     raz = r.value(s("Razduzenje")).toDouble();
        for (const double x : {zad, raz})
            EXPECT_EQ(x, naCent(x)) << "seme " << seme << ", " << opis.toStdString() << ": " << x;
        // A return of a customer is a discharge, one to a supplier a charge.
        QString kod;
        if (opis.startsWith(s("Povratnica"))) kod = raz != 0 ? s("IPOV") : s("ULPOV");
        for (const auto& [pocetak, k] : vrste)
            if (kod.isEmpty() && opis.startsWith(QLatin1String(pocetak))) kod = s(k);
        ASSERT_FALSE(kod.isEmpty()) << "seme " << seme << ": " << opis.toStdString();
        redovi[{r.value(s("Datum")).toDate(), kod}].first += zad - raz;
    }
    // A document's movement to the cent, its lines added on their decimal values; a
    // receipt's by its lines, each what the buyer paid.
    std::map<std::tuple<QDate, QString, int>, DecimalniZbir> dokumenata;
    for (RecordSet r =
             Sql::upit(db,
                       s("SELECT d.Dnev_Datum, d.Dnev_Dok, d.Dnev_Ident, k.Prod_Vred_Ul - "
                         "k.Prod_Vred_Izl FROM Q_Kartica k JOIN Dnevnik d ON d.Kom_Id = 1 AND "
                         "d.Dnev_Dok = k.Dnev_Dok AND d.Dnev_Red_Br = k.Dnev_Red_Br WHERE "
                         "k.Zlg_Id = :z"),
                       {{s("z"), m.maloprodaja()}});
         !r.Eof(); r.MoveNext()) {
        const QString kod = r.value(1).toString();
        const double x = r.value(3).toDouble();
        dokumenata[{r.value(0).toDate(), kod, r.value(2).toInt()}].dodaj(kod == s("MPR") ? naCent(x)
                                                                                         : x);
    }
    for (const auto& [k, x] : dokumenata)
        redovi[{std::get<0>(k), std::get<1>(k)}].second += naCent(x.vrednost());
    for (const auto& [k, x] : redovi)
        EXPECT_NEAR(x.first, x.second, 0.001)
            << "seme " << seme << ", " << k.first.toString(Qt::ISODate).toStdString() << " "
            << k.second.toStdString() << ": KEPU " << x.first << ", lager " << x.second;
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
        for (const test::MesecFirme::Dokument::Stavka& st : d.stavke)
            o[{st.konto, st.plId}] += st.saldo;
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

    // The month pays part of its invoices, and closes its advances by final invoices.
    EXPECT_GT(broj(s("SELECT COUNT(*) FROM Uplate")), 0) << "seme " << seme;
    EXPECT_GT(broj(s("SELECT COUNT(*) FROM Zir_Avansi")), 0) << "seme " << seme;
    karticePartnera(db(), m);
    obracunPdv(db(), m);
    trgovackaKnjiga(db(), m);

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

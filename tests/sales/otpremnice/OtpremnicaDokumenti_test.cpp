// The documents made from a delivery note: the invoice through the invoice's header dialog
// (dates, basis, lines, the link, a second invoice refused), the consignee's invoice and the
// storno goods receipt, each written whole or not at all.
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "data/TestKuka.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/RacunIzOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/support/ZameniKuku.h"

#include <QVariantMap>

#include "data/Tekst.h"

using namespace zorel;

namespace {

// The invoice dialog's stand-in: keeps what it was preset with; shown, it saves an invoice from
// it (or, cancelled, none).
class RacunIzOtpremnice : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Zir_Id MEMBER Zir_Id)
  public:
    int Zir_Id = 0;
    static inline QVariantMap unapred;
    Q_INVOKABLE void PostaviUnapred(const QVariantMap& m) { unapred = m; }
};

class OtpremnicaDokumentiDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        kupac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K', 'Kupac') "
                 "RETURNING Pl_Id"));
        Modalno::postaviRukovaoca([this](QObject* f) {
            auto* r = qobject_cast<RacunIzOtpremnice*>(f);
            if (!r || otkazati) return 0;
            const QVariantMap& m = RacunIzOtpremnice::unapred;
            clsZir z;
            z.PostaviInicijalneVrednosti(false);
            z.lngZlgId = m.value(s("lngZlgId")).toInt();
            z.lngPlId = m.value(s("lngPlId")).toInt();
            z.datDatum = m.value(s("datDatum")).toDateTime();
            z.datValuta = m.value(s("datValuta")).toDateTime();
            z.datDPO = m.value(s("datDPO")).toDateTime();
            z.strOsnov = m.value(s("strOsnov")).toString();
            z.blnImaPorez = m.value(s("imaPorez"), 1).toInt() != 0;
            r->Zir_Id = z.Dodaj();
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        TestKuka::resetuj();
        PrijemnicaDb::TearDown();
    }
    struct Linija {
        double kolicina, cena, rabat;
    };
    // A note of the buyer from the location on 28 January with lines of the article.
    int nota(int rob, std::initializer_list<Linija> linije, const QString& napomena = {}) {
        Otpremnica z;
        z.zlgId = lager;
        z.plId = kupac;
        z.redBr = 1;
        z.brDok = s("0007/26");
        z.datum = dan(1, 28);
        z.napomena = napomena;
        z.mestoIsporuke = s("Beograd");
        const int zo = clsOtpremnica().Dodaj(z);
        int rbr = 0;
        for (const Linija& l : linije)
            EXPECT_GT(clsOtpremnica().DodajStavku(zo, rob, ++rbr, s("o"), l.kolicina, 0, l.cena,
                                                  l.rabat, 0),
                      0);
        return zo;
    }
    QString racuni() { return otisak({s("Zi_Rac"), s("Si_Rac"), s("Zi_Otp")}); }
    int kupac = 0;
    bool otkazati = false;
    // The invoice dialog stands in; the program's is back afterwards.
    test::ZameniKuku<modMetod::Tvorac> racun_{
        &modMetod::zameni, s("F_Ir_Det"), {[] { return new RacunIzOtpremnice; }, {}}};
};

// The invoice: the note's date, due 10 days later, date of supply, basis, place, the warehouse
// hidden; one line per note line with the article's rate (3 x 200 less 10 % at 20 %: 108 and
// 648; 3.333 @ 99.99 to the cent); the note linked; a second invoice refused.
TEST_F(OtpremnicaDokumentiDb, RacunIzOtpremnice) {
    const int rob = roba(s("A"), 4);
    const int zo = nota(rob, {{3, 200, 10}, {3.333, 99.99, 0}});
    const int zir = racunIzOtpremnice::NapraviRacun(zo);
    ASSERT_GT(zir, 0);
    const QVariantMap& m = RacunIzOtpremnice::unapred;
    EXPECT_EQ(m.value(s("datDatum")).toDateTime(), dan(1, 28));
    EXPECT_EQ(m.value(s("datValuta")).toDateTime(), dan(2, 7));
    EXPECT_EQ(m.value(s("datDPO")).toDateTime(), dan(1, 28));
    EXPECT_EQ(m.value(s("strOsnov")).toString(), s("Otpremnica br. 0007/26"));
    EXPECT_EQ(m.value(s("strMestoIsporuke")).toString(), s("Beograd"));
    EXPECT_EQ(m.value(s("strMagacin")).toString(), QString());
    EXPECT_EQ(m.value(s("lngZlgId")).toInt(), lager);
    EXPECT_FALSE(m.contains(s("imaPorez")));
    const Sql::Vezivanja v{{s("z"), zir}};
    EXPECT_DOUBLE_EQ(
        broj(s("SELECT Sir_Porez FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 1"), v), 108);
    EXPECT_DOUBLE_EQ(
        broj(s("SELECT Sir_Vrednost FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 1"), v), 648);
    // 333.27 + 66.65, each to the cent.
    EXPECT_NEAR(broj(s("SELECT Sir_Vrednost FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 2"), v),
                399.92, 1e-9);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = %1 AND Por_Id = 4").arg(zir)), 2);
    EXPECT_EQ(id(s("SELECT Zir_Id FROM Zi_Otp WHERE Zo_Id = %1").arg(zo)), zir);
    // "Izlazni ra~un!" asked; not answered "Da": the register stays closed.
    EXPECT_EQ(poruke.poruke.back().tekst, s("@elite li otvoriti novi izlazni ra~un ?"));

    poruke.poruke.clear();
    const QString pre = racuni();
    EXPECT_EQ(racunIzOtpremnice::NapraviRacun(zo), 0);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Ova otpremnica je ve} fakturisana!"));
    EXPECT_EQ(racuni(), pre);
}

// A cancelled dialog writes nothing; a failure anywhere takes the whole invoice back;
// the consignee's invoice is dated today with the firm's VAT flag and leaves the note unlinked.
TEST_F(OtpremnicaDokumentiDb, OdustajanjeIOdbijanje) {
    const int rob = roba(s("A"), 4);
    const int zo = nota(rob, {{3, 200, 10}, {1, 5, 0}});
    const QString pre = racuni();
    otkazati = true;
    EXPECT_EQ(racunIzOtpremnice::NapraviRacun(zo), 0);
    EXPECT_EQ(racuni(), pre);
    otkazati = false;

    // A failure at any data call leaves no invoice and no link.
    uSvakojTacki([&] { return racunIzOtpremnice::NapraviRacun(zo) > 0; },
                 {s("Zi_Rac"), s("Si_Rac"), s("Zi_Otp")});
    Sql::izvrsi(db(), s("UPDATE Zi_Otp SET Zir_Id = NULL"));

    const int zir = racunIzOtpremnice::NapraviRacunZaKomisionara(zo);
    ASSERT_GT(zir, 0);
    const QVariantMap& m = RacunIzOtpremnice::unapred;
    EXPECT_EQ(m.value(s("datDatum")).toDateTime().date(), QDate(2026, 6, 20));
    EXPECT_EQ(m.value(s("datValuta")).toDateTime().date(), QDate(2026, 6, 30));
    EXPECT_EQ(m.value(s("strOsnov")).toString(), QString());
    EXPECT_TRUE(m.contains(s("imaPorez")));
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id IS NOT NULL")), 0);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = %1").arg(zir)), 2);
    // Unlinked: another one may follow.
    EXPECT_GT(racunIzOtpremnice::NapraviRacunZaKomisionara(zo), zir);
}

// The storno receipt: the note's location, number, date and note text, its lines negated at
// the price less the discount (5 x 100 less 20 %: -5, 100, 80, -400; 3.333 @ 99.99), in one
// transaction; note 0 or a failure at any data call gives 0 and leaves nothing.
TEST_F(OtpremnicaDokumentiDb, StornoPrijemnica) {
    const int rob = roba(s("A"), 4);
    const int zo = nota(rob, {{5, 100, 20}, {3.333, 99.99, 0}});
    const QString pre = otisak({s("Zu_Pri"), s("Su_Pri")});
    EXPECT_EQ(clsOtpremnica().IskopirajOtpremnicuUStornoPrijemnicu(0), 0);
    EXPECT_EQ(otisak({s("Zu_Pri"), s("Su_Pri")}), pre);
    uSvakojTacki([&] { return clsOtpremnica().IskopirajOtpremnicuUStornoPrijemnicu(zo) > 0; },
                 {s("Zu_Pri"), s("Su_Pri")});
    const int zup = id(s("SELECT MAX(Zup_Id) FROM Zu_Pri"));
    ASSERT_GT(zup, 0);
    EXPECT_EQ(id(s("SELECT Zlg_Id FROM Zu_Pri WHERE Zup_Id = %1").arg(zup)), lager);
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Zup_Br_Dok FROM Zu_Pri WHERE Zup_Id = %1").arg(zup)).toString(),
        s("0007/26"));
    const char* kolone[] = {"Sup_Kolicina", "Sup_Nab_Cen", "Sup_Neto_Cen", "Sup_Vrednost"};
    // The value to the cent.
    const double ocekivano[][4] = {{-5, 100, 80, -400}, {-3.333, 99.99, 99.99, -333.27}};
    for (int red = 0; red < 2; ++red)
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(kolone[k]);
            EXPECT_NEAR(
                broj(s("SELECT ") + QLatin1String(kolone[k]) +
                     s(" FROM Su_Pri WHERE Zup_Id = %1 AND Sup_Red_Br = %2").arg(zup).arg(red + 1)),
                ocekivano[red][k], 1e-9);
        }
    EXPECT_NEAR(zaglavlje(zup, "Zup_Vrednost"), ZaokruziNaParno(-400 - 3.333 * 99.99, 2), 1e-9);
}

}  // namespace

#include "OtpremnicaDokumenti_test.moc"

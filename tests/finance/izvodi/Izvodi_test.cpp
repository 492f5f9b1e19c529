#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "finance/uplate/clsUplate.h"
#include "tests/finance/PodaciUplata.h"
#include "ui/forma/modRs.h"

#include <functional>

using namespace zorel;
using test::dan;

namespace {

class IzvodiDb : public test::UplateTest {
  protected:
    QString otisak() {
        return test::otisakTabela(
            db(), {QStringLiteral("Zag_Izv"), QStringLiteral("Stv_Izv"), QStringLiteral("Uplate")});
    }
    // The action with the n-th data call failing, n = 1, 2, ...: each failed run answers false
    // and leaves the tables as they were; the first run that passes every call succeeds.
    void uSvakojTacki(const std::function<bool()>& radnja) {
        const QString pre = otisak();
        for (int n = 1; n < 100; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool uspelo = radnja();
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            if (!palo) {
                EXPECT_TRUE(uspelo) << "tacka " << n;
                EXPECT_GT(n, 2);
                return;
            }
            EXPECT_FALSE(uspelo) << "tacka " << n;
            ASSERT_EQ(otisak(), pre) << "tacka " << n;
        }
        FAIL() << "radnja ne prolazi";
    }
};

// The closing text of a line from its links: the last kind in the fixed order that names an
// ordinal, the total for several links, nothing without links; an unregistered kind closes
// nothing.
TEST_F(IzvodiDb, TekstZatvaranja) {
    const int ziz = izvod(dan(2026, 5, 4));
    const int zir = racunIzlazni(1000, 0, 1, 42);
    const int zur = dokument("Zur", 15);
    const int zim = dokument("Zim", 7);
    const int rataSaBrojem = dokument("Rata", 3, 0, zim);
    const int rataBezBroja = dokument("Rata", QVariant(), 0, zim);
    CiljeviUplata::odjavi(QStringLiteral("Pis"));

    struct Veza {
        const char* kolona;
        int id;
        double iznos;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Veza> veze;
        QString ocekivano;
    };
    const std::vector<Slucaj> slucajevi{
        {"bez veze", {}, QString()},
        {"ulazni", {{"Zur_Id", zur, 500}}, QStringLiteral("UR-15")},
        {"izlazni", {{"Zir_Id", zir, 500}}, QStringLiteral("IR-42")},
        {"maloprodajni", {{"Zim_Id", zim, 500}}, QStringLiteral("MLP-7")},
        {"rata sa brojem", {{"Rata_Id", rataSaBrojem, 500}}, QStringLiteral("RATA-3")},
        {"rata bez broja", {{"Rata_Id", rataBezBroja, 500}}, QStringLiteral("MLP-7-rata")},
        {"neprijavljena vrsta", {{"Pis_Id", 9, 500}}, QString()},
        {"dve veze",
         {{"Zur_Id", zur, 600}, {"Zir_Id", zir, 400.5}},
         modRs::Formatiraj(1000.5, QStringLiteral("##,##0.00"))},
    };
    for (const Slucaj& c : slucajevi) {
        const int siz = stavka(ziz, 0, 1000.5);
        for (const Veza& v : c.veze) veza(siz, 0, v.kolona, v.id, 0, v.iznos);
        clsStavkeIzvoda s;
        ASSERT_TRUE(s.PostaviSvojstva(siz)) << c.opis;
        EXPECT_EQ(s.strZatvorenje, c.ocekivano) << c.opis;
    }
}

// A line drops out of the firm's unlinked lines once its links add up to its amounts to the
// cent; the links of a receipt stand on the receiving side.
TEST_F(IzvodiDb, NepovezaneStavkeNaCent) {
    const int ziz = izvod(dan(2026, 5, 4));
    const int zir1 = racunIzlazni(600), zir2 = racunIzlazni(400);
    clsStavkeIzvoda s;
    clsUplate u;
    const int deljena = stavka(ziz, 0, 1000);
    for (auto [zir, iznos] : {std::pair{zir1, 600.0}, std::pair{zir2, 400.0}}) {
        DokumentUplate d;
        d.zirId = zir;
        ASSERT_GT(u.Dodaj(deljena, 0, d, 0, iznos, false, false), 0);
    }
    const int skoro = stavka(ziz, 0, 1000);
    veza(skoro, 0, "Zir_Id", zir1, 0, 1000.004);
    const int nedostaje = stavka(ziz, 0, 1000);
    veza(nedostaje, 0, "Zir_Id", zir1, 0, 999.99);
    const int isplata = stavka(ziz, 500, 0);
    veza(isplata, 0, "Zur_Id", dokument("Zur", 1), 500, 0);
    const int bezVeza = stavka(ziz, 0, 10);
    // Another firm's line is not listed.
    test::dodajFirmu(db(), 2);
    stavka(izvod(dan(2026, 5, 4), 0, false, 2), 0, 5);

    u.IzlistajPoIzvodu(deljena);
    ASSERT_EQ(u.rsLista.RecordCount(), 2);
    for (u.rsLista.MoveFirst(); !u.rsLista.Eof(); u.rsLista.MoveNext())
        EXPECT_EQ(u.rsLista.value(QStringLiteral("Upl_Duguje")).toDouble(), 0);

    s.NapuniListu(0);
    QList<int> ids;
    for (s.rsLista.MoveFirst(); !s.rsLista.Eof(); s.rsLista.MoveNext())
        ids << s.rsLista.value(QStringLiteral("Siz_Id")).toInt();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{nedostaje, bezVeza}));
    ASSERT_TRUE(s.PostaviSvojstvaZaIzmenu(deljena));
    EXPECT_DOUBLE_EQ(s.dblUplPotrazuje, 1000);
    EXPECT_DOUBLE_EQ(s.dblUplDuguje, 0);
}

// The four kinds are numbered on their own within the firm and today's year; the account's
// count takes every kind; a new header is stored unposted, and a change keeps its kind.
TEST_F(IzvodiDb, NumeracijaIVrste) {
    clsZaglavljeIzvoda z;
    int dodato = 0;
    for (bool devizni : {false, true})
        for (bool drugi : {false, true}) {
            ASSERT_TRUE(z.PostaviInicijalneVrednosti(devizni, drugi));
            EXPECT_EQ(z.lngRedBr, 1);
            for (int i = 0; i < (devizni ? 1 : drugi ? 2 : 3); ++i) {
                ASSERT_TRUE(z.PostaviInicijalneVrednosti(devizni, drugi));
                z.lngTrId = racun_;
                z.blnDevizni = devizni;
                z.blnGradjevinski = drugi;
                z.blnProknjizeno = true;
                ASSERT_GT(z.Dodaj(), 0);
                ++dodato;
            }
        }
    const std::pair<std::pair<bool, bool>, int> sledeci[] = {
        {{false, false}, 4}, {{false, true}, 3}, {{true, false}, 2}, {{true, true}, 2}};
    for (const auto& [vrsta, ocekivano] : sledeci) {
        ASSERT_TRUE(z.PostaviInicijalneVrednosti(vrsta.first, vrsta.second));
        EXPECT_EQ(z.lngRedBr, ocekivano);
    }
    // Last year's statements and another firm's do not count.
    izvod(dan(2025, 12, 31), 0, false, 1, 40);
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(false, false));
    EXPECT_EQ(z.lngRedBr, 4);
    ASSERT_EQ(dodato, 7);
    EXPECT_EQ(z.DajSledeciRbrPoTR(2026, racun_), 8);
    EXPECT_EQ(z.DajSledeciRbrPoTR(2025, racun_), 2);
    // Added with the posted box ticked, stored unposted.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Izv WHERE Ziz_Proknjizeno <> 0"), 0);

    z.NapuniListu({.devizni = true});
    ASSERT_EQ(z.rsLista.RecordCount(), 2);
    const int zizId = z.rsLista.value(QStringLiteral("Ziz_Id")).toInt();
    ASSERT_TRUE(z.PostaviSvojstva(zizId));
    EXPECT_TRUE(z.blnDevizni);
    z.blnDevizni = false;
    EXPECT_EQ(z.Izmeni(zizId), zizId);
    ASSERT_TRUE(z.PostaviSvojstva(zizId));
    EXPECT_TRUE(z.blnDevizni);
    z.lngRedBr = -1;
    EXPECT_EQ(z.Dodaj(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, "Redni broj je obavezan za unos!");
}

// Deleting a line takes its links, a header its lines and their links: whole or nothing.
TEST_F(IzvodiDb, BrisanjeSaVezama) {
    const int ziz = izvod(dan(2026, 5, 4));
    const int zir = racunIzlazni(1000);
    const int prva = stavka(ziz, 0, 600), druga = stavka(ziz, 0, 400);
    veza(prva, 0, "Zir_Id", zir, 0, 300);
    veza(prva, 0, "Zir_Id", zir, 0, 300);
    veza(druga, 0, "Zir_Id", zir, 0, 400);

    clsStavkeIzvoda s;
    uSvakojTacki([&] { return s.Brisi(prva); });
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate"), 1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Izv"), 1);
    clsZaglavljeIzvoda z;
    uSvakojTacki([&] { return z.Brisi(ziz); });
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate") + broj("SELECT COUNT(*) FROM Stv_Izv") +
                  broj("SELECT COUNT(*) FROM Zag_Izv"),
              0);
    clsStavkeIzvoda sv;
    EXPECT_DOUBLE_EQ(sv.DajUkupanPovezanIznosPoRacunu(zir), 0);
}

}  // namespace

// Posting statements under "I": the voucher formed from the lines' accounts, the bank side from
// the scheme, whole or nothing, unposting; the walk over the register's list.
#include "finance/izvodi/KnjizenjeIzvoda.h"
#include "finance/izvodi/F_Izvod_Lista.h"
#include "tests/finance/izvodi/IzvodiTest.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QAction>
#include <functional>
#include <tuple>

using namespace zorel;
using test::dan;

namespace {

class KnjizenjeIzvodaDb : public test::IzvodiTest {
  protected:
    QString otisak() {
        return test::otisakTabela(db(), {QStringLiteral("Zag_Izv"), QStringLiteral("Stv_Izv"),
                                         QStringLiteral("Zag_Kn"), QStringLiteral("Stv_Kn")});
    }
    // Kon_Id, Pl_Id, debit, credit of the voucher's lines in order.
    std::vector<std::tuple<int, int, double, double>> linije(int zknId) {
        std::vector<std::tuple<int, int, double, double>> l;
        RecordSet rs = Sql::upit(db(),
                                 QStringLiteral("SELECT Kon_Id, Pl_Id, Skn_Duguje, Skn_Potrazuje "
                                                "FROM Stv_Kn WHERE Zkn_Id = :z ORDER BY Skn_Id"),
                                 {{QStringLiteral("z"), zknId}});
        for (; !rs.Eof(); rs.MoveNext())
            l.emplace_back(rs.value(0).toInt(), rs.value(1).toInt(), rs.value(2).toDouble(),
                           rs.value(3).toDouble());
        return l;
    }
};

// A line without account refuses the voucher with the register's message and writes nothing;
// then the voucher of "I" for the statement: each line on its account and partner (received on
// the credit side, paid out on the debit side), the bank side from the two elements on the
// statement's account; a posted statement is left alone; unposting deletes the voucher.
TEST_F(KnjizenjeIzvodaDb, NalogIzStavkiIBanke) {
    const int kupac = partner("Kupac"), dobavljac = partner("Dobavljac");
    const int ziz = izvod(dan(2026, 6, 10));
    const int uplata = stavka(ziz, 0, 1000, kupac);
    const int isplata = stavka(ziz, 300, 0, dobavljac);
    konto(uplata, kKupci);

    for (const bool devizni : {false, true}) {
        poruke.poruke.clear();
        EXPECT_EQ(izvodi::Proknjizi(ziz, devizni), 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst,
                  devizni ? QStringLiteral("Gre{ka pri knjizenju")
                          : QStringLiteral(
                                "Gre{ka pri knjizenju. Verovatno imate neiskontiranih stavki."));
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 0);

    konto(isplata, kDobavljaci);
    poruke.poruke.clear();
    const int zkn = izvodi::Proknjizi(ziz, false);
    ASSERT_GT(zkn, 0);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(proknjizen(ziz), -1);
    EXPECT_EQ(id("SELECT Dok_Id FROM Zag_Kn WHERE Zkn_Id = :z", {{QStringLiteral("z"), zkn}}),
              dokI);
    EXPECT_EQ(id("SELECT Dok_Ident FROM Zag_Kn WHERE Zkn_Id = :z", {{QStringLiteral("z"), zkn}}),
              ziz);
    using L = std::tuple<int, int, double, double>;
    EXPECT_EQ(linije(zkn), (std::vector<L>{{kKupci, kupac, 0, 1000},
                                           {kDobavljaci, dobavljac, 300, 0},
                                           {kBanka, 0, 1000, 0},
                                           {kBanka, 0, 0, 300}}));

    EXPECT_EQ(izvodi::Proknjizi(ziz, false), 0);  // posted already: silently
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 1);

    EXPECT_TRUE(izvodi::Rasknjizi(ziz));
    EXPECT_EQ(proknjizen(ziz), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Kn"), 0);
    EXPECT_FALSE(izvodi::Rasknjizi(ziz));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Dokument nije proknji`en"));
}

// Whole or nothing: with the n-th data call failing the tables stay as they were (no formed
// voucher is left behind); then the posting goes through.
TEST_F(KnjizenjeIzvodaDb, CeloIliNista) {
    const int ziz = izvod(dan(2026, 6, 10));
    konto(stavka(ziz, 0, 500, partner()), kKupci);
    const QString pre = otisak();
    for (int n = 1; n < 200; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const int zkn = izvodi::Proknjizi(ziz, false);
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            EXPECT_GT(zkn, 0);
            EXPECT_GT(n, 3);
            EXPECT_EQ(proknjizen(ziz), -1);
            return;
        }
        EXPECT_EQ(zkn, 0) << "tacka " << n;
        ASSERT_EQ(otisak(), pre) << "tacka " << n;
    }
    FAIL() << "knjizenje ne prolazi";
}

// "Proknjizi sve" from the current statement to the end: "Da" posts, "Ne" goes on,
// "Odustajem" ends the walk; started on the last statement it asks once. "Rasknjizi sve" on a
// statement that is not posted warns and goes on.
TEST_F(KnjizenjeIzvodaDb, ProknjiziSve) {
    std::vector<int> izvodi;
    for (int i = 1; i <= 3; ++i) {
        izvodi.push_back(izvod(dan(2026, 6, i), 0, false, 1, i));
        konto(stavka(izvodi.back(), 0, 100 * i, partner()), kKupci);
    }
    F_Izvod_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazOdustajem};
    f.Prvi();
    f.ProknjiziSve();
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Knji`enje izvoda"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("@elite li proknji`iti izvod br. 1"));
    EXPECT_EQ(poruke.poruke[2].tekst, QStringLiteral("@elite li proknji`iti izvod br. 3"));
    EXPECT_EQ(proknjizen(izvodi[0]), -1);
    EXPECT_EQ(proknjizen(izvodi[1]), 0);
    EXPECT_EQ(proknjizen(izvodi[2]), 0);
    EXPECT_EQ(f.vrednost(QStringLiteral("Ziz_Proknjizeno")).toInt(), 0);

    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Zadnji();
    f.ProknjiziSve();
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(proknjizen(izvodi[2]), -1);

    // The single command on a posted statement warns and posts nothing; the walk passes it by.
    poruke.poruke.clear();
    f.findChild<QAction*>(QStringLiteral("mnuKnjizenje"))->trigger();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 2);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Izvod"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument je ve} proknji`en"));
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.ProknjiziSve();
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 2);

    poruke.poruke.clear();
    // The warning takes an answer too.
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.Prvi();
    f.RasknjiziSve();
    EXPECT_EQ(proknjizen(izvodi[0]), 0);
    EXPECT_EQ(proknjizen(izvodi[2]), 0);
    std::vector<QString> tekstovi;
    for (const auto& p : poruke.poruke) tekstovi.push_back(p.tekst);
    EXPECT_EQ(tekstovi,
              (std::vector<QString>{QStringLiteral("@elite li rasknji`iti izvod br. 1"),
                                    QStringLiteral("@elite li rasknji`iti izvod br. 2"),
                                    QStringLiteral("Dokument nije proknji`en"),
                                    QStringLiteral("@elite li rasknji`iti izvod br. 3")}));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 0);

    // One-way posting leaves no unposting in either register.
    sesija().blnJednosmernoKnjizenje = true;
    for (bool devizni : {false, true}) {
        std::unique_ptr<IzvodLista> r;
        if (devizni)
            r = std::make_unique<F_Izvod_Devizni_Lista>();
        else
            r = std::make_unique<F_Izvod_Lista>();
        r->Show();
        for (const char* ime : {"mnuRasknjizavanje", "mnuRasknjiziSve"})
            EXPECT_FALSE(r->findChild<QAction*>(QLatin1String(ime))->isEnabled()) << ime;
    }
}

}  // namespace

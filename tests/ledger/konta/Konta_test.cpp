// The chart of accounts: the class's members and their procedures (links, refused deletes, the
// copy of a chart, account values over journal-voucher lines), AOP numbers and position
// corrections.
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/konta/clsAOPi.h"
#include "ledger/konta/clsIspravkaPozicije.h"
#include "ledger/konta/clsKonta.h"
#include "tests/ledger/konta/KontaTest.h"

#include <cmath>
#include <map>

using namespace zorel;

namespace {

using KontaDb = test::KontaTest;

// Takes one clsKonta object through lookup, add, change and the lists. Vidi fills `rsJedno` and
// the list calls fill `rsLista`, so a list must be checked before the next call replaces it.
TEST_F(KontaDb, ClanoviIListe) {
    clsKonta k;
    konto("2020", "Kupci u zemlji", true);
    const int b = konto("2021", "Kupci u inostranstvu");
    const int c = konto("4350", "Dobavljaci");
    EXPECT_EQ(k.DajId(QStringLiteral("2021")), b);
    // An unknown number gives -1, while a refused add below gives 0.
    EXPECT_EQ(k.DajId(QStringLiteral("9999")), -1);
    {
        ZadrziVrednost<int> druga(sesija().lngKomId, 2);  // the number is the firm's own
        EXPECT_EQ(k.DajId(QStringLiteral("2020")), -1);
    }
    // A second account with a taken number is refused by the database and reported.
    EXPECT_EQ(k.Dodaj(QStringLiteral("2020"), QStringLiteral("x"), QString(), false, false, false),
              0);
    // One message in the whole test so far: the two failed lookups above reported nothing.
    EXPECT_EQ(poruke.poruke.size(), 1u);

    // The three flags are active, passive and PL/FL. The name has a letter outside Latin-1, so
    // reading it back also proves that such text survives the trip.
    ASSERT_TRUE(k.Izmeni(c, QStringLiteral("4351"), QStringLiteral("Dobavljači"),
                         QStringLiteral("opis"), false, true, true));
    ASSERT_TRUE(k.Vidi(c));
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kon_Konto")).toString(), QStringLiteral("4351"));
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kon_Naziv")).toString(),
              QStringLiteral("Dobavljači"));
    // Flags are stored as -1 for true and 0 for false, so a comparison with 1 would fail.
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kon_Pasivan")).toInt(), -1);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kon_PLFL_Analitika")).toInt(), -1);
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kom_Id")).toInt(), 1);

    ASSERT_TRUE(k.Izlistaj());
    // Sorted by number, with 4350 already listed under its changed number 4351.
    EXPECT_EQ(brojevi(k.rsLista), QStringList({"2020", "2021", "4351"}));
    ASSERT_TRUE(k.IzlistajPoPrefiksu(QStringLiteral("202")));
    EXPECT_EQ(brojevi(k.rsLista), QStringList({"2020", "2021"}));
    // Taken as a LIKE pattern the percent sign would match all three accounts; as plain text it
    // begins no number.
    ASSERT_TRUE(k.IzlistajPoPrefiksu(QStringLiteral("%")));  // a value, not a pattern
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
}

// A new link takes the opposite side; toggling it writes the flag; deleting it removes it.
TEST_F(KontaDb, VezanaKonta) {
    clsKonta k;
    const int a = konto("2020", "Kupci");
    const int b = konto("6010", "Prihodi", false, true);
    // The id returned is the link's own, not an account's, and is what the change and the delete
    // below need.
    const int vk = k.DodajVezaniKonto(a, b, false);
    ASSERT_GT(vk, 0);
    ASSERT_TRUE(k.IzlistajVezanaKonta(a));
    ASSERT_EQ(k.rsLista.RecordCount(), 1);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Kon_Id_Vezan")).toInt(), b);
    // Number and PL/FL flag come from the linked account: `b` was created with the flag set and
    // `a` without it.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Kon_Konto")).toString(), QStringLiteral("6010"));
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Kon_PLFL_Analitika")).toInt(), -1);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Vk_Ista_Strana")).toInt(), 0);
    // Changes the side only; the link keeps its id, so the delete below can still use it.
    ASSERT_TRUE(k.IzmeniVezaniKonto(vk, true));
    k.IzlistajVezanaKonta(a);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Vk_Ista_Strana")).toInt(), -1);
    ASSERT_TRUE(k.BrisiVezanKonto(vk));
    k.IzlistajVezanaKonta(a);
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
}

// An account that voucher or scheme lines use stays (Brisi false); an unused one goes with its
// links, both ways, and its AOP numbers.
TEST_F(KontaDb, BrisiOdbijaKontoUUpotrebi) {
    clsKonta k;
    // Three accounts are each held by a different reference: a voucher line, a scheme line, and
    // the second account of a scheme line. `slobodan` is the one that can go, and `drugi` is its
    // partner in the links.
    const int uNalogu = konto("2020", "U nalogu");
    const int uSemi = konto("2030", "U semi");
    const int povezanUSemi = konto("2040", "Povezan u semi");
    const int slobodan = konto("2050", "Slobodan");
    const int drugi = konto("2060", "Drugi");
    nalog(1, QDate(2025, 3, 1), {{uNalogu, 10, 0}});
    const int zh =
        Sql::skalar(db(), QStringLiteral(
                              "INSERT INTO Zag_Sh (Kom_Id, Dok_Id) VALUES (1, 2) RETURNING Zh_Id"))
            .toInt();
    // One scheme line names two accounts, in Kon_Id and Kon_Id_Povez, and either column must be
    // enough to block a delete.
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Stv_Sh (Zh_Id, Kon_Id, Kon_Id_Povez, Ke_Id) VALUES (:zh, :k, :p, 1)"),
        {{QStringLiteral("zh"), zh},
         {QStringLiteral("k"), uSemi},
         {QStringLiteral("p"), povezanUSemi}});
    for (int id : {uNalogu, uSemi, povezanUSemi}) {
        SCOPED_TRACE(id);
        // The refusal alone is not enough: the account is read again to show that its row is still
        // there.
        EXPECT_FALSE(k.Brisi(id));
        EXPECT_TRUE(k.Vidi(id));
        EXPECT_EQ(k.rsJedno.RecordCount(), 1);
    }
    // Three links: two touch `slobodan`, one from each side, and the third does not. Deleting it
    // must remove the first two and leave one.
    k.DodajVezaniKonto(slobodan, drugi, false);
    k.DodajVezaniKonto(drugi, slobodan, true);
    k.DodajVezaniKonto(drugi, uNalogu, true);
    clsAOPi aop;
    aop.Dodaj(slobodan, QStringLiteral("0123"));
    EXPECT_TRUE(k.Brisi(slobodan));
    EXPECT_EQ(broj("Konta WHERE Kon_Id = " + QString::number(slobodan)), 0);
    EXPECT_EQ(broj("Konta_Vezana"), 1);  // drugi -> uNalogu stays
    EXPECT_EQ(broj("AOPi"), 0);
}

// The copy brings accounts, links re-pointed to the copies and AOP numbers, and only into a
// firm without accounts: the procedure refuses otherwise.
TEST_F(KontaDb, KopiranjeSamoUPrazanKontniPlan) {
    clsKonta k;
    test::dodajFirmu(db(), 2);
    {
        // Within this block firm 2 is active, so the accounts, the link and the AOP numbers become
        // its chart. After it firm 1 is active again and is the target of the copy.
        ZadrziVrednost<int> izvor(sesija().lngKomId, 2);
        const int a = konto("2020", "Kupci", true);
        const int b = konto("6010", "Prihodi", false, true);
        k.DodajVezaniKonto(a, b, true);
        clsAOPi aop;
        // Leading zeros and a full eight characters: a number kept as an integer, or cut to four
        // places, would not come back the same.
        aop.Dodaj(a, QStringLiteral("0047"));
        aop.Dodaj(b, QStringLiteral("12345678"));
    }
    // The argument is the firm to copy from; the copy goes into the active firm.
    ASSERT_TRUE(k.Kopiranje(2));
    ASSERT_TRUE(k.Izlistaj());
    EXPECT_EQ(brojevi(k.rsLista), QStringList({"2020", "6010"}));
    // These are new ids looked up in firm 1. The `a` and `b` of the block above were firm 2's
    // accounts.
    const int a = k.DajId(QStringLiteral("2020"));
    const int b = k.DajId(QStringLiteral("6010"));
    ASSERT_TRUE(k.Vidi(a));
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kon_Aktivan")).toInt(), -1);
    ASSERT_TRUE(k.IzlistajVezanaKonta(a));
    ASSERT_EQ(k.rsLista.RecordCount(), 1);
    // The copied link must lead to firm 1's own 6010. A plain copy of the row would still point to
    // firm 2's account.
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Kon_Id_Vezan")).toInt(), b);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Vk_Ista_Strana")).toInt(), -1);
    clsAOPi aop;
    aop.Izlistaj(a);
    EXPECT_EQ(aop.rsLista.value(QStringLiteral("Aop_Broj")).toString(), QStringLiteral("0047"));
    aop.Izlistaj(b);
    EXPECT_EQ(aop.rsLista.value(QStringLiteral("Aop_Broj")).toString(), QStringLiteral("12345678"));
    // Counted over both firms: the original link and its copy.
    EXPECT_EQ(broj("Konta_Vezana"), 2);

    // Firm 1 now has accounts, so the second copy is refused. The totals stay at two accounts and
    // two AOP numbers per firm, four of each.
    EXPECT_FALSE(k.Kopiranje(2));
    EXPECT_EQ(broj("Konta"), 4);
    EXPECT_EQ(broj("AOPi"), 4);
}

// The year's balance is debit minus credit over every voucher of the year, 0 without lines.
TEST_F(KontaDb, VrednostZaGodinuIPS) {
    clsKonta k;
    const int a = konto("2020", "Kupci");
    const int prazan = konto("2030", "Bez stavki");
    // Asked before any voucher exists: a sum over no lines must come back as 0.
    EXPECT_EQ(k.DajVrednostKontaZaGodinu(prazan, 2025), 0.0);
    const int p1 = partner("P1"), p2 = partner("P2");
    // The vouchers sit on the edges of the year: 1 January and 31 December 2025 count, 1 January
    // 2026 does not. If that last one were included, the balance would be too high by 1000.
    nalog(1, QDate(2025, 1, 1), {{a, 100, 0, p1}});
    nalog(tipZG(), QDate(2025, 12, 31), {{a, 0, 30, p1}});
    nalog(2, QDate(2025, 6, 30), {{a, 5, 45.5, p2}, {a, 20, 0}});
    nalog(2, QDate(2026, 1, 1), {{a, 1000, 0}});
    // Comes to 49.5. The closing voucher's 30 is included, and so is the line without a partner.
    EXPECT_DOUBLE_EQ(k.DajVrednostKontaZaGodinu(a, 2025), 100 - 30 + 5 - 45.5 + 20);
    EXPECT_EQ(k.DajVrednostKontaZaGodinu(prazan, 2025), 0.0);
    EXPECT_EQ(k.DajVrednostKontaZaGodinu(a, 2024), 0.0);

    ASSERT_TRUE(k.DajVrednostiZaPS(a, 2025));
    // Five lines were written for the account; the four of 2025 fall into three groups, as both
    // lines of `p1` are added together.
    ASSERT_EQ(k.rsPS.RecordCount(), 3);
    // Per partner (none = 0): debits and credits of the year.
    std::map<int, std::pair<double, double>> poPartneru;
    // A missing partner reads as 0, which serves as the map's key for it. The map also makes the
    // comparison independent of the order of the rows.
    for (k.rsPS.MoveFirst(); !k.rsPS.Eof(); k.rsPS.MoveNext())
        poPartneru[k.rsPS.value(QStringLiteral("Pl_Id")).toInt()] = {
            k.rsPS.value(QStringLiteral("Duguje")).toDouble(),
            k.rsPS.value(QStringLiteral("Potrazuje")).toDouble()};
    const std::map<int, std::pair<double, double>> ocekivano{
        {0, {20, 0}}, {p1, {100, 30}}, {p2, {5, 45.5}}};
    EXPECT_EQ(poPartneru, ocekivano);
}

// The value of a prefix: the opening balance alone or everything, the closing voucher left out
// or counted, whole days of the period, the document or the posting date, and no sign.
TEST_F(KontaDb, VrednostPoPrefiksu) {
    const int kupci = konto("2020", "Kupci");
    const int kupci2 = konto("2021", "Kupci ino");
    const int prihodi = konto("6010", "Prihodi");
    nalog(1, QDate(2025, 1, 1), {{kupci, 100, 0}});  // PS
    // Document dated 15 March, posted on 2 April: March includes it by document date and leaves it
    // out by posting date. Its class 2 line is worth 50 - 20 = 30.
    nalog(2, QDate(2025, 3, 15), {{kupci2, 50, 20}, {prihodi, 0, 80}}, QDate(2025, 4, 2));
    // The period's end is passed as midnight of 31 March, so this line counts only if the whole
    // last day is included.
    nalog(2, QDateTime(QDate(2025, 3, 31), QTime(18, 30)),
          {{kupci, 7, 0}});  // late on the period's last day
    nalog(tipZG(), QDate(2025, 12, 31), {{prihodi, 80, 0}, {kupci, 0, 1}});
    // Outside 2025, so its 1000 would show at once if the start of the period were ignored.
    nalog(2, QDate(2024, 6, 1), {{kupci, 1000, 0}});
    test::dodajFirmu(db(), 2);
    {
        ZadrziVrednost<int> druga(sesija().lngKomId, 2);
        // The same number in another firm. Here konto follows the active firm, while nalog is told
        // the firm by its last argument. The 500 would spoil every class 2 sum if firms were
        // mixed.
        const int tudji = konto("2020", "Kupci druge firme");
        nalog(2, QDate(2025, 3, 1), {{tudji, 500, 0}}, QDate(), 2);
    }
    const QDateTime god(QDate(2025, 1, 1), QTime(0, 0)), krajGod(QDate(2025, 12, 31), QTime(0, 0));
    struct Slucaj {
        const char* opis;
        const char* prefiks;
        QDateTime od, doDana;
        bool ps, bezZG, poKnjizenju;
        // Given without a sign; the signed balance is compared with it through fabs.
        double vrednost;
    };
    const QDateTime mart(QDate(2025, 3, 1), QTime(0, 0)),
        krajMarta(QDate(2025, 3, 31), QTime(0, 0));
    // Class 2 over the year is 100 + 30 + 7 - 1 = 136, and 137 without the closing voucher, whose
    // credit of 1 drops out. Class 6 has a credit of 80 that the closing voucher cancels, so it
    // gives 0 with that voucher and 80 without it. March gives 30 + 7 by document date, but 7 by
    // posting date, as the 30 moves to April.
    const std::vector<Slucaj> slucajevi = {
        {"sve klase 2", "2", god, krajGod, false, false, false, 100 + 30 + 7 - 1},
        {"samo PS", "2", god, krajGod, true, false, false, 100},
        {"bez ZG", "2", god, krajGod, false, true, false, 100 + 30 + 7},
        {"PS bez ZG", "202", god, krajGod, true, true, false, 100},
        {"prihodi bez ZG, bez znaka", "6", god, krajGod, false, true, false, 80},
        {"prihodi zatvoreni", "6", god, krajGod, false, false, false, 0},
        {"jedan konto", "2021", god, krajGod, false, false, false, 30},
        {"period do kraja poslednjeg dana", "2", mart, krajMarta, false, false, false, 30 + 7},
        {"po datumu knjizenja", "2", mart, krajMarta, false, false, true, 7},
        {"nepostojeci prefiks", "9", god, krajGod, false, false, false, 0},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        clsKonta k;
        // The choice of date is a field of the object, not an argument, so it has to be set before
        // the calls. A new object for each case keeps it from carrying over.
        k.blnPoDatumuKnjizenja = s.poKnjizenju;
        EXPECT_DOUBLE_EQ(k.DajVrednostKontaPoPrefiksu(QLatin1String(s.prefiks), 2025, s.od,
                                                      s.doDana, s.ps, s.bezZG, false),
                         s.vrednost);
        // The signed balance, and the same from the balances of every account in one read.
        const double saldo = k.DajSaldoKontaPoPrefiksu(QLatin1String(s.prefiks), 2025, s.od,
                                                       s.doDana, s.ps, s.bezZG);
        EXPECT_DOUBLE_EQ(std::fabs(saldo), s.vrednost);
        // If the read fails, the first reported message is added to the test's output.
        ASSERT_TRUE(k.IzlistajSaldaPoKontima(2025, s.od, s.doDana, s.ps, s.bezZG))
            << (poruke.poruke.empty() ? std::string() : poruke.poruke[0].tekst.toStdString());
        double zbir = 0;
        // The list has one signed balance per account, so the prefix is applied here and the
        // matching rows are added up. For "2" that means 2020 and 2021 together.
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext())
            if (k.rsLista.value(QStringLiteral("Kon_Konto"))
                    .toString()
                    .startsWith(QLatin1String(s.prefiks)))
                zbir += k.rsLista.value(QStringLiteral("Saldo")).toDouble();
        // The tolerance is half of a hundredth, as the total is built here from separate balances
        // in floating point.
        EXPECT_NEAR(zbir, saldo, 0.005);
    }
    // Credit balances keep their sign: the revenues without the closing voucher.
    clsKonta k;
    // With the closing voucher left out only the credit of 80 remains, and debit minus credit
    // makes it negative.
    EXPECT_DOUBLE_EQ(
        k.DajSaldoKontaPoPrefiksu(QStringLiteral("6"), 2025, god, krajGod, false, true), -80);
    // The debit side stays positive: the same 136 as in the first case of the table.
    EXPECT_DOUBLE_EQ(
        k.DajSaldoKontaPoPrefiksu(QStringLiteral("2"), 2025, god, krajGod, false, false), 136);
    // Covers the ten cases as well: a prefix without accounts gives 0 and no message.
    EXPECT_TRUE(poruke.poruke.empty());
}

// AOP numbers and position corrections keep up to 8 characters.
TEST_F(KontaDb, AOPiIIspravkePozicija) {
    const int a = konto("2020", "Kupci");
    clsAOPi aop;
    // Letters are accepted, so an AOP number is treated as text. The chart's dialog relies on this
    // for its new rows.
    const int id = aop.Dodaj(a, QStringLiteral("xxx"));
    ASSERT_GT(id, 0);
    ASSERT_TRUE(aop.Izmeni(id, QStringLiteral("1234")));
    ASSERT_TRUE(aop.Vidi(id));
    EXPECT_EQ(aop.rsJedno.value(QStringLiteral("Aop_Broj")).toString(), QStringLiteral("1234"));
    EXPECT_TRUE(aop.Brisi(id));
    aop.Izlistaj(a);
    // Izlistaj replaces the earlier contents, so an empty list here means that the row is gone
    // from the table.
    EXPECT_EQ(aop.rsLista.RecordCount(), 0);

    clsIspravkaPozicije ip;
    // A correction may be negative, and the sign must survive the round trip.
    const int ipId = ip.Dodaj(2025, QStringLiteral("1234"), -12.5, true);
    ASSERT_GT(ipId, 0);
    test::dodajFirmu(db(), 2);
    {
        // Written while firm 2 is active. The list below is read for firm 1 and must hold one row,
        // not two.
        ZadrziVrednost<int> druga(sesija().lngKomId, 2);
        ip.Dodaj(2025, QStringLiteral("0001"), 1, false);
    }
    ASSERT_TRUE(ip.Izlistaj());
    ASSERT_EQ(ip.rsLista.RecordCount(), 1);
    EXPECT_EQ(ip.rsLista.value(QStringLiteral("Ip_AOP")).toString(), QStringLiteral("1234"));
    EXPECT_EQ(ip.rsLista.value(QStringLiteral("Ip_Ispravka")).toDouble(), -12.5);
    EXPECT_EQ(ip.rsLista.value(QStringLiteral("Ip_Tekuca_Godina")).toInt(), -1);
    // Changes all four values at once, the flag from true to false included, so a column left out
    // of the update would show in the checks below or keep its old value.
    ASSERT_TRUE(ip.Izmeni(ipId, 2024, QStringLiteral("12345678"), 3, false));
    ASSERT_TRUE(ip.Vidi(ipId));
    EXPECT_EQ(ip.rsJedno.value(QStringLiteral("Ip_Godina")).toInt(), 2024);
    EXPECT_EQ(ip.rsJedno.value(QStringLiteral("Ip_AOP")).toString(), QStringLiteral("12345678"));
    EXPECT_EQ(ip.rsJedno.value(QStringLiteral("Ip_Tekuca_Godina")).toInt(), 0);
    EXPECT_TRUE(ip.Brisi(ipId));
    ip.Izlistaj();
    // Only firm 1's list is checked: the row of firm 2 is still in the table at this point.
    EXPECT_EQ(ip.rsLista.RecordCount(), 0);
}

}  // namespace

// The fixed-asset record: its state on a day in a unit through every reading procedure, the
// lists' default bounds and small-inventory switch, the writers (Os_Do_5g kept, a failure
// reported as false) and cents moved between units.
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/obracun/clsSOOS_DAL.h"
#include "assets/os/Kartica.h"
#include "assets/os/clsOS_BUS.h"
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <array>
#include <cmath>
#include <map>

using namespace zorel;

namespace {

// The macro is object-like, so a bare token S anywhere below becomes QStringLiteral; no type or
// variable here may have that name. It stands after the includes, so their headers do not see it,
// and it is undefined at the end of the file.
#define S QStringLiteral

// A valid date with a null time becomes midnight in QDateTime, so rows and queried days built here
// carry no hours, and a row dated on the queried day compares as equal to it.
QDateTime d(int g, int m, int dan) { return QDateTime(QDate(g, m, dan), QTime()); }

// Holds the reference rows and the writers of raw movements. Assets go through clsOS_BUS, but
// activities, moves and calculation lines are inserted by plain SQL, so a test can set dates,
// posted flags and amounts freely and then check what the reading procedures make of them.
class OsnovnaSredstvaDb : public test::BazaTest {
  protected:
    // The base SetUp runs first because the inserts below need db(). Firm 1, status 1 and unit of
    // measure 750 are used without being inserted here, so the prepared database has to hold them
    // already.
    void SetUp() override {
        BazaTest::SetUp();
        // Fixes today at 15 June 2026, later than the movements in these tests, which end in 2025.
        // Lists that read the state today must therefore give the same figures as the state on 31
        // December 2025.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
        oj1 =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '01', 'Uprava') RETURNING Oj_Id"));
        oj2 =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '02', 'Magacin') RETURNING Oj_Id"));
        van =
            id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv, Stos_Amortizacija, "
                 "Stos_Aktivno) VALUES ('2', 'Van funkcije', 0, 0) RETURNING Stos_Id"));
        nabavka = tip(S("Nabavka"), 0, -1, -1, 0);
        rashod = tip(S("Rashod"), -1, 0, 0, 0);
        gasenje = tip(S("Stavljanje van funkcije"), 0, 0, 0, 0);
        // Only the pair from status 1 to the new status is allowed for gasenje. An activity row
        // stores no status of its own, so this row is what ties the type to the status an asset
        // has afterwards.
        Sql::izvrsi(db(),
                    S("INSERT INTO Moguce_Promene_Statusa (Taos_Id, Stos_Id_Izvor, Stos_Id_Ponor) "
                      "VALUES (:t, 1, :v)"),
                    {{S("t"), gasenje}, {S("v"), van}});
        grupa =
            id(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                 "Amgr_Stopa_Amortizacije) VALUES (1, 'G1', 'Racunari', 12.5) "
                 "RETURNING Amgr_Id"));
        konto1 = konto(S("0230"));
        konto2 = konto(S("0220"));
    }
    void TearDown() override {
        // The clock is set through a static call and would outlive the test, so an empty function
        // takes the place of the fixed one before the base tears down.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Meant for INSERT ... RETURNING, whose first value is the new key. A Null result turns into 0
    // through toInt, and 0 is also what these tests pass for no unit or no account.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // Flags are stored as -1 for true and 0 for false. A type that raises the purchase value takes
    // its amount from the activity's Aos_Vrednost, while the disposal type has that flag at 0 and
    // relies on the purchase and written-off amounts in the activity row.
    int tip(const QString& naziv, int smanjuje, int povecava, int nabavna, int otpisana) {
        return id(S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
                    "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost, "
                    "Taos_Trenutna_Vrednost, Taos_Amortizacija, Taos_Poreski) "
                    "VALUES (:n, :s, :p, :nv, :ov, -1, 0, 0) RETURNING Taos_Id"),
                  {{S("n"), naziv},
                   {S("s"), smanjuje},
                   {S("p"), povecava},
                   {S("nv"), nabavna},
                   {S("ov"), otpisana}});
    }
    int konto(const QString& broj) {
        return id(S("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :k, :k) "
                    "RETURNING Kon_Id"),
                  {{S("k"), broj}});
    }
    // Builds a consistent record in memory and writes nothing: the current value is derived as
    // purchase less written-off, so 10000.00 and 1000.00 give 9000.00. Tests change single fields
    // before handing it to Dodaj or Izmeni.
    OsnovnoSredstvo sredstvo(const QString& broj, int kolicina, double nabavna, double otpisana,
                             const QDateTime& datum = d(2024, 1, 15)) {
        OsnovnoSredstvo z;
        z.lngAmgrId = grupa;
        z.lngVaId = 1;
        z.lngStosId = 1;
        z.lngOjId = oj1;
        z.lngKonId = konto1;
        z.lngJmId = 750;
        z.lngRedBr = 1;
        z.strInventarniBroj = broj;
        z.strNaziv = S("Racunar ") + broj;
        z.dblStopaAmortizacije = 12.5;
        z.lngKolicina = kolicina;
        z.dtDatumNabavke = datum;
        z.dblFakturnaVrednost = nabavna;
        z.dblNabavnaVrednost = nabavna;
        z.dblOtpisanaVrednost = otpisana;
        z.dblTrenutnaVrednost = nabavna - otpisana;
        return z;
    }
    // Amounts are passed as positive numbers even for a disposal; the type's flags decide the
    // direction. A disposal of 3 with 3000.00 and 1125.00 lowers quantity, purchase value and
    // written-off value by those amounts.
    void aktivnost(int os, int taos, int oj, const QDateTime& datum, int kolicina, double vrednost,
                   double nabavna, double otpisana, bool proknjizeno) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Oj_Id, Aos_Datum, Aos_Kolicina, "
                      "Aos_Vrednost, Aos_Nabavna_Vrednost, Aos_Otpisana_Vrednost, "
                      "Aos_Proknjizeno) VALUES (:t, :o, :oj, :d, :k, :v, :n, :ot, :p)"),
                    {{S("t"), taos},
                     {S("o"), os},
                     {S("oj"), oj},
                     {S("d"), datum},
                     {S("k"), kolicina},
                     {S("v"), vrednost},
                     {S("n"), nabavna},
                     {S("ot"), otpisana},
                     {S("p"), proknjizeno ? -1 : 0}});
    }
    // The row is always written as posted. The share of value that travels with the pieces is not
    // worked out here, so the caller has to pass purchase and written-off amounts that fit the
    // quantity moved.
    void premesti(int os, int izvor, int ponor, const QDateTime& datum, int kolicina,
                  double nabavna, double otpisana) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Promene_Lokacija_OS (Kom_Id, Os_Id, Oj_Id_Izvor, Oj_Id_Ponor, "
                      "Plos_Datum, Plos_Kolicina, Plos_Nabavna_Vrednost, Plos_Otpisana_Vrednost, "
                      "Plos_Proknjizeno) VALUES (1, :o, :i, :p, :d, :k, :n, :ot, -1)"),
                    {{S("o"), os},
                     {S("i"), izvor},
                     {S("p"), ponor},
                     {S("d"), datum},
                     {S("k"), kolicina},
                     {S("n"), nabavna},
                     {S("ot"), otpisana}});
    }
    // One calculation's header with a line per month end of the months given (unit 0: none).
    void obracun(int os, int oj, int godina, int odMeseca, int doMeseca, double iznos,
                 bool proknjizeno) {
        // The posted flag belongs to the header, so the lines of one call are posted or unposted
        // together. A test that needs both kinds calls this twice.
        const int z = id(S("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Zoos_Knjigovodstveni, "
                           "Zoos_Poreski, Zoos_Proknjizeno) VALUES (1, -1, 0, :p) "
                           "RETURNING Zoos_Id"),
                         {{S("p"), proknjizeno ? -1 : 0}});
        for (int m = odMeseca; m <= doMeseca; ++m) {
            // The last day is the first of the next month less one day, which covers leap years
            // and December: February 2024 gives 29 February, and December rolls into January
            // before stepping back to the 31st.
            const QDate kraj = QDate(godina, m, 1).addMonths(1).addDays(-1);
            Sql::izvrsi(db(),
                        S("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Oj_Id, Soos_Od, "
                          "Soos_Do, Soos_Amortizacija) VALUES (:z, :o, :oj, :od, :do, :a)"),
                        {{S("z"), z},
                         {S("o"), os},
                         {S("oj"), oj ? QVariant(oj) : QVariant()},
                         {S("od"), QDateTime(QDate(godina, m, 1), QTime())},
                         {S("do"), QDateTime(kraj, QTime())},
                         {S("a"), iznos}});
        }
    }
    // Half a cent absorbs the rounding of sums in doubles and still tells apart two amounts that
    // differ by one cent.
    static bool blizu(double a, double b) { return std::fabs(a - b) < 0.005; }

    // Keys are assigned by the database in SetUp, so tests refer to these members and never to
    // fixed numbers.
    int oj1 = 0, oj2 = 0, van = 0, nabavka = 0, rashod = 0, gasenje = 0, grupa = 0, konto1 = 0,
        konto2 = 0;
    // Collects the messages shown to the user, so the test of the writers can check that a failure
    // was reported and not only returned.
    test::TestRukovalac poruke;
};

// A Null value reads as 0 here, so an expected 0 does not prove that the field held a number.
double broj(RecordSet& rs, const char* polje) {
    return rs.Fields(QLatin1String(polje)).Value().toDouble();
}

// An asset of 10 with a purchase of 2, two years of monthly lines, a change of status, a move
// of 4 to a second unit and a disposal of 3 there; an unposted activity and calculation count
// nothing.
TEST_F(OsnovnaSredstvaDb, StanjePoDanuIJedinici) {
    clsOS_BUS os;
    const int a = os.Dodaj(sredstvo(S("100"), 10, 10000.00, 1000.00), false, false);
    ASSERT_GT(a, 0);
    aktivnost(a, nabavka, oj1, d(2024, 3, 1), 2, 2000.00, 0, 0, true);
    obracun(a, oj1, 2024, 1, 12, 100.25, true);
    obracun(a, oj1, 2025, 1, 12, 100.25, true);
    // A second calculation for a month that already has a posted line: if unposted headers
    // counted, the written-off value from June 2024 on would be 999.99 too high.
    obracun(a, oj1, 2024, 6, 6, 999.99, false);
    aktivnost(a, gasenje, oj1, d(2025, 1, 10), 0, 0, 0, 0, true);
    premesti(a, oj1, oj2, d(2025, 2, 1), 4, 4000.00, 1500.00);
    aktivnost(a, rashod, oj2, d(2025, 6, 1), 3, 0, 3000.00, 1125.00, true);
    aktivnost(a, nabavka, oj1, d(2025, 3, 1), 5, 5000.00, 0, 0, false);

    struct Slucaj {
        QDateTime dan;
        // The unit is given by position because the real keys are not known when the table is
        // written; the loop translates 1 and 2 into oj1 and oj2.
        int jedinica;  // 0: all, 1, 2
        int kolicina;
        double nabavna, otpisana;
        bool vanFunkcije;
        int jedinicaTrenutna;  // 1 or 2
    };
    // Written-off value is the opening 1000.00 plus 100.25 for each month ended by the day.
    // Fifteen months to 31 March 2025 give 2503.75, of which the move carries 1500.00 to the
    // second unit and leaves 1003.75. By 31 December 2025 it is 1000.00 + 24 * 100.25 - 1125.00 =
    // 2281.00, split into 1906.00 and 375.00.
    const Slucaj slucajevi[] = {
        {d(2024, 2, 29), 0, 10, 10000.00, 1200.50, false, 1},
        {d(2024, 2, 29), 2, 0, 0, 0, false, 1},
        {d(2024, 12, 31), 0, 12, 12000.00, 2203.00, false, 1},
        {d(2025, 3, 31), 0, 12, 12000.00, 2503.75, true, 2},
        {d(2025, 3, 31), 1, 8, 8000.00, 1003.75, true, 2},
        {d(2025, 3, 31), 2, 4, 4000.00, 1500.00, true, 2},
        {d(2025, 12, 31), 0, 9, 9000.00, 2281.00, true, 2},
        {d(2025, 12, 31), 1, 8, 8000.00, 1906.00, true, 2},
        {d(2025, 12, 31), 2, 1, 1000.00, 375.00, true, 2},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(
            QString(s.dan.toString(S("yyyy-MM-dd")) + S(" / ") + QString::number(s.jedinica))
                .toStdString());
        const int oj = s.jedinica == 1 ? oj1 : s.jedinica == 2 ? oj2 : 0;
        // Each call refills rsJedno, and an asset with nothing in the unit asked for must still
        // give one row, with zeros, as the second case shows.
        ASSERT_TRUE(os.Vidi(a, s.dan, oj));
        ASSERT_EQ(os.rsJedno.RecordCount(), 1);
        EXPECT_EQ(os.rsJedno.Fields(S("Kolicina")).Value().toInt(), s.kolicina);
        EXPECT_TRUE(blizu(broj(os.rsJedno, "Nabavna_Vrednost"), s.nabavna));
        EXPECT_TRUE(blizu(broj(os.rsJedno, "Otpisana_Vrednost"), s.otpisana))
            << broj(os.rsJedno, "Otpisana_Vrednost");
        EXPECT_TRUE(blizu(broj(os.rsJedno, "Trenutna_Vrednost"), s.nabavna - s.otpisana));
        EXPECT_EQ(os.rsJedno.Fields(S("Stos_Naziv")).Value().toString(),
                  s.vanFunkcije ? S("Van funkcije") : S("U funkciji"));
        // The current unit is the target of the move even though 8 of the pieces stay in the first
        // unit, and it does not depend on the unit asked for.
        EXPECT_EQ(os.rsJedno.Fields(S("Oj_Id_Trenutna")).Value().toInt(),
                  s.jedinicaTrenutna == 1 ? oj1 : oj2);
        // The stored row stays as entered.
        EXPECT_EQ(os.rsJedno.Fields(S("Os_Kolicina")).Value().toInt(), 10);
        EXPECT_EQ(os.rsJedno.Fields(S("Stos_Id")).Value().toInt(), 1);
    }

    // The register, a grouped list and the chooser agree with the view.
    IzborOS izbor;
    // One selection object serves several lists, so each filter is put back to 0 before the next
    // one is tried; otherwise unit and status would narrow the result together.
    izbor.dtDo = d(2025, 12, 31);
    ASSERT_TRUE(os.Izlistaj(izbor));
    ASSERT_EQ(os.rsLista.RecordCount(), 1);
    EXPECT_EQ(os.rsLista.Fields(S("Kolicina")).Value().toInt(), 9);
    EXPECT_TRUE(blizu(broj(os.rsLista, "Trenutna_Vrednost"), 6719.00));
    EXPECT_EQ(os.rsLista.Fields(S("Stos_Naziv")).Value().toString(), S("Van funkcije"));
    izbor.lngOjId = oj2;
    ASSERT_TRUE(os.Izlistaj(izbor));
    EXPECT_TRUE(blizu(broj(os.rsLista, "Nabavna_Vrednost"), 1000.00));
    izbor.lngOjId = 0;
    izbor.lngStosId = 1;
    ASSERT_TRUE(os.Izlistaj(izbor));
    EXPECT_EQ(os.rsLista.RecordCount(), 0);  // its status on the day is the new one
    izbor.lngStosId = 0;
    ASSERT_TRUE(os.IzlistajPoGrupama(izbor));
    ASSERT_EQ(os.rsLista.RecordCount(), 1);
    EXPECT_EQ(os.rsLista.Fields(S("Amgr_Sifra")).Value().toString(), S("G1"));
    EXPECT_TRUE(blizu(broj(os.rsLista, "Otpisana_Vrednost"), 2281.00));
    EXPECT_TRUE(blizu(broj(os.rsLista, "Trenutna_Vrednost"), 6719.00));

    ASSERT_TRUE(os.IzlistajZaIzbor());  // today: 2026
    // The row count is checked before the map is filled, because two rows for the same unit would
    // merge under one key and go unnoticed.
    ASSERT_EQ(os.rsLista.RecordCount(), 2);
    std::map<int, int> poJedinici;
    for (os.rsLista.MoveFirst(); !os.rsLista.Eof(); os.rsLista.MoveNext())
        poJedinici[os.rsLista.Fields(S("Oj_Id_Sa_Stanjem")).Value().toInt()] =
            os.rsLista.Fields(S("Kolicina")).Value().toInt();
    EXPECT_EQ(poJedinici, (std::map<int, int>{{oj1, 8}, {oj2, 1}}));

    // The calculation's list: the state today with the status's flags.
    ASSERT_TRUE(os.IzlistajZaObracun());
    ASSERT_EQ(os.rsLista.RecordCount(), 1);
    EXPECT_EQ(os.rsLista.Fields(S("Kolicina")).Value().toInt(), 9);
    EXPECT_TRUE(blizu(broj(os.rsLista, "Nabavna_Vrednost"), 9000.00));
    EXPECT_TRUE(blizu(broj(os.rsLista, "Otpisana_Vrednost"), 2281.00));
    EXPECT_TRUE(blizu(broj(os.rsLista, "Trenutna_Vrednost"), 6719.00));
    // The list carries both figures: this one is the purchase value as entered, while
    // Nabavna_Vrednost above is 10000.00 + 2000.00 - 3000.00.
    EXPECT_TRUE(blizu(broj(os.rsLista, "Os_Nabavna_Vrednost"), 10000.00));
    EXPECT_EQ(os.rsLista.Fields(S("Oj_Id_Trenutna")).Value().toInt(), oj2);
    // The flag comes from the status in force today, which was inserted with 0, and not from
    // status 1 stored with the asset.
    EXPECT_EQ(os.rsLista.Fields(S("Stos_Amortizacija")).Value().toInt(), 0);

    // The card ends at today's state, in every unit and in each.
    struct Kartica {
        int oj, redova, kolicina;
        double nabavna, otpisana;
    };
    // Over both units the 28 rows are the opening, purchase, status change, disposal and 24
    // monthly lines; the move is left out since it changes no total. In the first unit the
    // outgoing move takes the place of the disposal. The second unit has just the incoming move
    // and the disposal.
    for (const Kartica& k :
         {Kartica{0, 28, 9, 9000.00, 2281.00}, Kartica{oj1, 28, 8, 8000.00, 1906.00},
          Kartica{oj2, 2, 1, 1000.00, 375.00}}) {
        SCOPED_TRACE(k.oj);
        ASSERT_TRUE(os.IzlistajKarticu(a, k.oj));
        EXPECT_EQ(os.rsKartica.RecordCount(), k.redova);
        os.rsKartica.MoveFirst();
        // The first unit starts with the asset's opening row, type 1. The second has no opening,
        // so its card starts with the incoming move, type 4.
        EXPECT_EQ(os.rsKartica.Fields(S("Tip")).Value().toInt(), k.oj == oj2 ? 4 : 1);
        // Turns the rows of changes into a card with running balances, so its last row must hold
        // the final state. The loop further down sums the raw rows independently and must reach
        // the same amounts.
        RecordSet kartica = assets::NapuniKarticu(os.rsKartica);
        kartica.MoveLast();
        EXPECT_EQ(kartica.Fields(S("Stanje")).Value().toInt(), k.kolicina);
        EXPECT_TRUE(blizu(broj(kartica, "Trenutna_Vrednost"), k.nabavna - k.otpisana));
        double nabavna = 0, otpisana = 0;
        for (os.rsKartica.MoveFirst(); !os.rsKartica.Eof(); os.rsKartica.MoveNext()) {
            nabavna += broj(os.rsKartica, "Nabavna_Vrednost");
            otpisana +=
                broj(os.rsKartica, "Otpisana_Vrednost") + broj(os.rsKartica, "Amortizacija");
        }
        EXPECT_TRUE(blizu(nabavna, k.nabavna));
        EXPECT_TRUE(blizu(otpisana, k.otpisana));
    }

    clsAktivnosti_OS akt;
    akt.IzlistajZaProveru(a);
    // The unposted purchase is among the 4, so this check sees activities that the state ignores.
    EXPECT_EQ(akt.rsLista.RecordCount(), 4);
    EXPECT_TRUE(clsPromeneLokacijaOS().ImaPromenaLokacija(a));
    const int b = os.Dodaj(sredstvo(S("101"), 1, 10.10, 0), false, false);
    akt.IzlistajZaProveru(b);
    EXPECT_EQ(akt.rsLista.RecordCount(), 0);
    EXPECT_FALSE(clsPromeneLokacijaOS().ImaPromenaLokacija(b));

    // The types offered: the status change is allowed from "U funkciji" only.
    ASSERT_TRUE(os.IzlistajTipoveAktivnosti(a));
    QStringList tipovi;
    for (; !os.rsListaTipovaAktivnosti.Eof(); os.rsListaTipovaAktivnosti.MoveNext())
        tipovi << os.rsListaTipovaAktivnosti.Fields(S("Taos_Naziv")).Value().toString();
    // The asset is out of use by now, so the status change is not offered. The other two types
    // have no row in Moguce_Promene_Statusa and are offered all the same.
    EXPECT_EQ(tipovi, (QStringList{S("Nabavka"), S("Rashod")}));
}

// The firm-wide readings a run makes at once give what each asset's own view gives: the
// state per unit, the list for a calculation, the tax view and the latest line. Assets with a
// line without unit, lines in two units, posted and unposted lines of both books, activities of
// types that move no status before one that does, a move, and one with nothing.
TEST_F(OsnovnaSredstvaDb, CelaFirmaKaoPojedinacno) {
    const int prva =
        id(S("INSERT INTO Amortizacione_Poreske_Grupe (Va_Id, Ampgr_Red_Br, Ampgr_Naziv, "
             "Ampgr_Stopa) VALUES (1, 1, 'I', 10) RETURNING Ampgr_Id"));
    const int druga =
        id(S("INSERT INTO Amortizacione_Poreske_Grupe (Va_Id, Ampgr_Red_Br, Ampgr_Naziv, "
             "Ampgr_Stopa) VALUES (2, 2, 'II', 15) RETURNING Ampgr_Id"));
    clsOS_BUS os;
    QList<int> sredstva;
    for (int i = 0; i < 4; ++i) {
        OsnovnoSredstvo z = sredstvo(QString::number(200 + i), 3 + i, 1234.56 + i, 99.99 * i);
        // Assets alternate between the two tax groups, two in each, so the counts per group
        // further down can be told from the count of 4 for both together.
        z.lngAmpgrId = i % 2 == 0 ? prva : druga;
        sredstva << os.Dodaj(z, false, false);
        ASSERT_GT(sredstva.back(), 0);
    }
    const int a = sredstva[0], b = sredstva[1], c = sredstva[2];
    aktivnost(a, nabavka, oj1, d(2024, 3, 1), 2, 333.33, 0, 0, true);
    aktivnost(a, rashod, oj1, d(2024, 9, 1), 1, 0, 3.33, 0.99, true);
    aktivnost(a, gasenje, oj1, d(2025, 1, 10), 0, 0, 0, 0, true);
    // A purchase dated after the status change, so the latest activity is not the one that decides
    // the status.
    aktivnost(a, nabavka, oj1, d(2025, 2, 1), 1, 10.01, 0, 0, true);
    obracun(a, oj1, 2024, 1, 12, 10.33, true);
    obracun(a, 0, 2025, 1, 3, 7.77, true);  // no unit: the asset's
    obracun(a, oj1, 2025, 4, 6, 1.11, false);
    obracun(b, oj1, 2024, 1, 6, 5.55, true);
    obracun(b, oj2, 2024, 7, 12, 4.44, true);
    premesti(b, oj1, oj2, d(2024, 7, 1), 1, 300.00, 50.50);
    aktivnost(c, gasenje, oj1, d(2024, 5, 5), 0, 0, 0, 0, false);
    // A posted tax line of a and an unposted one of c.
    for (const auto& [zaSredstvo, proknjizeno] : {std::pair{a, -1}, std::pair{c, 0}}) {
        const int z = id(S("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Zoos_Knjigovodstveni, "
                           "Zoos_Poreski, Zoos_Proknjizeno) VALUES (1, 0, -1, :p) "
                           "RETURNING Zoos_Id"),
                         {{S("p"), proknjizeno}});
        // One line covers the whole year and has no unit. Its amount has three decimals, so a tax
        // reading that rounded it to cents would miss 123.456 by 0.004, within the tolerance of
        // blizu.
        Sql::izvrsi(db(),
                    S("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Soos_Od, Soos_Do, "
                      "Soos_Amortizacija) VALUES (:z, :o, :od, :do, 123.456)"),
                    {{S("z"), z},
                     {S("o"), zaSredstvo},
                     {S("od"), d(2024, 1, 1)},
                     {S("do"), d(2024, 12, 31)}});
    }

    clsSOOS_DAL dal;
    // The first day falls just before the move of 1 July 2024, when the second asset has nothing
    // in the second unit; the other two fall after it.
    for (const QDateTime& dan : {d(2024, 6, 30), d(2024, 12, 31), d(2025, 12, 31)}) {
        SCOPED_TRACE(dan.toString(S("yyyy-MM-dd")).toStdString());
        std::map<std::pair<int, int>, std::array<double, 3>> poJedinici;
        // Columns are read by position: asset, unit, quantity, purchase value, written-off value.
        // A pair of asset and unit may be absent from the result.
        RecordSet st = dal.IzlistajStanjeZaObracun(dan);
        ASSERT_TRUE(st.IsOpen());
        for (; !st.Eof(); st.MoveNext())
            poJedinici[{st.value(0).toInt(), st.value(1).toInt()}] = {
                st.value(2).toDouble(), st.value(3).toDouble(), st.value(4).toDouble()};
        std::map<int, RecordSet> poreski;
        RecordSet pv = dal.IzlistajPoreskoStanje(dan, 3);
        ASSERT_TRUE(pv.IsOpen());
        EXPECT_EQ(pv.RecordCount(), 4);
        for (; !pv.Eof(); pv.MoveNext()) {
            ASSERT_TRUE(os.VidiPoreski(pv.Fields(S("Os_Id")).Value().toInt(), dan));
            for (const char* k : {"Kolicina", "Nabavna_Vrednost", "Otpisana_Vrednost",
                                  "Trenutna_Vrednost", "Stos_Id", "Ampgr_Stopa"})
                EXPECT_EQ(pv.Fields(QLatin1String(k)).Value().toDouble(), broj(os.rsJedno, k)) << k;
        }
        if (dan == d(2025, 12, 31)) {
            // The line without unit is the asset's unit's; the move takes its share.
            EXPECT_TRUE(blizu(poJedinici[{a, oj1}][2], 12 * 10.33 + 3 * 7.77 - 0.99));
            EXPECT_TRUE(blizu(poJedinici[{b, oj1}][2], 99.99 + 6 * 5.55 - 50.50));
            EXPECT_TRUE(blizu(poJedinici[{b, oj2}][2], 6 * 4.44 + 50.50));
            EXPECT_TRUE(blizu(poJedinici[{b, oj2}][1], 300.00));
            ASSERT_TRUE(os.VidiPoreski(a, dan));  // the posted tax line alone
            EXPECT_TRUE(blizu(broj(os.rsJedno, "Otpisana_Vrednost"), 123.456 - 0.99));
        }
        EXPECT_EQ(dal.IzlistajPoreskoStanje(dan, 1).RecordCount(), 2);
        EXPECT_EQ(dal.IzlistajPoreskoStanje(dan, 2).RecordCount(), 2);
        for (const int s : sredstva)
            for (const int oj : {oj1, oj2}) {
                SCOPED_TRACE(QString::number(oj).toStdString());
                ASSERT_TRUE(os.Vidi(s, dan, oj));
                const auto i = poJedinici.find({s, oj});
                // An absent pair counts as zeros, which must match the row of zeros that Vidi
                // gives for a unit without pieces.
                const std::array<double, 3> v =
                    i == poJedinici.end() ? std::array<double, 3>{} : i->second;
                // The firm-wide reading is taken as a double here, while the view gives whole
                // pieces, so the fraction is cut off before comparing.
                EXPECT_EQ(broj(os.rsJedno, "Kolicina"), std::trunc(v[0]));
                EXPECT_TRUE(blizu(broj(os.rsJedno, "Nabavna_Vrednost"), v[1]));
                EXPECT_TRUE(blizu(broj(os.rsJedno, "Otpisana_Vrednost"), v[2]));
            }
    }

    // Today's list against each view; the latest accounting lines.
    ASSERT_TRUE(os.IzlistajZaObracun());
    // A reference into os, not a copy: only calls that leave rsLista alone, such as Vidi with its
    // rsJedno, may be made inside the loop.
    RecordSet& lista = os.rsLista;
    ASSERT_EQ(lista.RecordCount(), 4);
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        const int s = lista.Fields(S("Os_Id")).Value().toInt();
        ASSERT_TRUE(os.Vidi(s, QDateTime(), 0));
        for (const char* k : {"Kolicina", "Nabavna_Vrednost", "Otpisana_Vrednost",
                              "Trenutna_Vrednost", "Stos_Amortizacija", "Oj_Id_Trenutna"})
            EXPECT_EQ(broj(lista, k), broj(os.rsJedno, k)) << k;
    }
    std::map<int, QDate> zadnji;
    RecordSet z = dal.IzlistajDatumeZadnjegObracuna();
    for (; !z.Eof(); z.MoveNext()) zadnji[z.value(0).toInt()] = z.value(1).toDateTime().date();
    for (const int s : sredstva)
        EXPECT_EQ(zadnji.count(s) ? zadnji[s] : QDate(), dal.DajDatumZadnjegObracuna(s).date());
    EXPECT_EQ(zadnji[a], QDate(2025, 6, 30));  // unposted lines count
}

// Three pieces with cents, one moved with its share: each unit holds its part, unit 0 all.
TEST_F(OsnovnaSredstvaDb, CentiPoJedinicama) {
    clsOS_BUS os;
    const int a = os.Dodaj(sredstvo(S("200"), 3, 1234.56, 333.33), false, false);
    ASSERT_GT(a, 0);
    // A third of each amount moves with one of three pieces: 1234.56 / 3 = 411.52 and 333.33 / 3 =
    // 111.11.
    premesti(a, oj1, oj2, d(2025, 5, 5), 1, 411.52, 111.11);
    struct Slucaj {
        int jedinica;
        int kolicina;
        double nabavna, otpisana;
    };
    for (const Slucaj& s : {Slucaj{1, 2, 823.04, 222.22}, Slucaj{2, 1, 411.52, 111.11},
                            Slucaj{0, 3, 1234.56, 333.33}}) {
        SCOPED_TRACE(s.jedinica);
        ASSERT_TRUE(os.Vidi(a, {}, s.jedinica == 1 ? oj1 : s.jedinica == 2 ? oj2 : 0));
        EXPECT_EQ(os.rsJedno.Fields(S("Kolicina")).Value().toInt(), s.kolicina);
        // An exact comparison: what remains after 1234.56 - 411.52 must come back as the very
        // double written 823.04, so leftover binary error in the reading would fail here.
        EXPECT_EQ(broj(os.rsJedno, "Nabavna_Vrednost"), s.nabavna);
        EXPECT_EQ(broj(os.rsJedno, "Otpisana_Vrednost"), s.otpisana);
        EXPECT_TRUE(blizu(broj(os.rsJedno, "Trenutna_Vrednost"), s.nabavna - s.otpisana));
    }
    // Per account and unit, sorted by account, then unit code.
    const int b = os.Dodaj(sredstvo(S("201"), 1, 99.99, 0), false, false);
    OsnovnoSredstvo z = sredstvo(S("201"), 1, 99.99, 0);
    // Account 0220 was inserted after 0230, so sorting by key instead of account number would put
    // this row last. The row also shows that the list follows the changed account and unit, not
    // those first entered.
    z.lngKonId = konto2;
    z.lngOjId = oj2;
    ASSERT_TRUE(os.Izmeni(b, z, false));
    ASSERT_TRUE(os.IzlistajPoKontimaIOJ({}));
    QStringList redovi;
    for (; !os.rsLista.Eof(); os.rsLista.MoveNext())
        redovi << os.rsLista.Fields(S("Kon_Konto")).Value().toString() + S("/") +
                      os.rsLista.Fields(S("Oj_Sifra")).Value().toString() + S("/") +
                      QString::number(broj(os.rsLista, "Nabavna_Vrednost"), 'f', 2);
    EXPECT_EQ(redovi, (QStringList{S("0220/02/99.99"), S("0230/01/823.04"), S("0230/02/411.52")}));
}

// Zero dates: the register reaches the database's last date, the grouped lists 1 January 2900;
// the small-inventory switch picks one kind.
TEST_F(OsnovnaSredstvaDb, PodrazumevaneGraniceISitanInventar) {
    clsOS_BUS os;
    const int prvi = os.Dodaj(sredstvo(S("1"), 1, 10.10, 0, d(1900, 1, 1)), false, false);
    const int kasni = os.Dodaj(sredstvo(S("2"), 1, 20.20, 0, d(2950, 5, 5)), false, false);
    const int sitan = os.Dodaj(sredstvo(S("3"), 1, 30.30, 0, d(2020, 1, 1)), true, false);
    // Sorts the keys because these checks are about which assets are listed, not in what order.
    const auto ids = [&](RecordSet& rs) {
        QList<int> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) r << rs.Fields(S("Os_Id")).Value().toInt();
        std::sort(r.begin(), r.end());
        return r;
    };
    IzborOS izbor;
    ASSERT_TRUE(os.Izlistaj(izbor));
    EXPECT_EQ(ids(os.rsLista), (QList<int>{prvi, kasni}));
    ASSERT_TRUE(os.IzlistajPoKontimaAnaliticki(izbor));
    // The purchase of 2950 lies beyond 1 January 2900 and drops out, while the one on 1 January
    // 1900 is still inside the lower bound.
    EXPECT_EQ(ids(os.rsLista), (QList<int>{prvi}));
    izbor.blnDo5god = true;
    ASSERT_TRUE(os.Izlistaj(izbor));
    EXPECT_EQ(ids(os.rsLista), (QList<int>{sitan}));
    ASSERT_TRUE(os.IzlistajPoGrupamaAnaliticki(izbor));
    EXPECT_EQ(ids(os.rsLista), (QList<int>{sitan}));
    ASSERT_TRUE(os.IzlistajZaObracun());
    // The calculation's list takes no selection: it holds both kinds of inventory and even the
    // asset bought in 2950, although today is 2026.
    EXPECT_EQ(os.rsLista.RecordCount(), 3);
}

// The writers: an unset reference is Null, a change keeps the flag and the firm, a missing
// number is below 1, a failing change procedure is false.
TEST_F(OsnovnaSredstvaDb, UpisiIGreske) {
    clsOS_BUS os;
    OsnovnoSredstvo z = sredstvo(S("INV-7"), 1, 1234.56, 333.33);
    z.lngKonId = 0;
    const int a = os.Dodaj(z, true, false);
    ASSERT_GT(a, 0);
    EXPECT_TRUE(
        Sql::skalar(db(), S("SELECT Kon_Id FROM Osnovna_Sredstva WHERE Os_Id = :a"), {{S("a"), a}})
            .isNull());
    z.strNaziv = S("Promenjen");
    ASSERT_TRUE(os.Izmeni(a, z, false));
    ASSERT_TRUE(os.VidiElementarno(a));
    EXPECT_EQ(os.rsJedno.Fields(S("Os_Naziv")).Value().toString(), S("Promenjen"));
    // Izmeni has no parameter for the flag that Dodaj received as true, so the change must leave
    // the stored one alone. The check is for nonzero because true may be stored as -1.
    EXPECT_NE(os.rsJedno.Fields(S("Os_Do_5g")).Value().toInt(), 0);
    EXPECT_EQ(os.rsJedno.Fields(S("Kom_Id")).Value().toInt(), 1);
    EXPECT_EQ(os.NadjiPoInventarnomBroju(S("INV-7"), false), a);
    EXPECT_LT(os.NadjiPoInventarnomBroju(S("NEMA"), false), 1);

    // The catalogue is shared beyond this test, so the former procedure is kept and put back
    // below. Until then only EXPECT checks are used: a failing ASSERT would return at once and
    // leave the throwing procedure in place.
    const Procedura stara = KatalogProcedura::zameni(
        S("s_OS_Izmeni"), [](PozivProcedure&) { throw Greska(S("Baza"), S("veza prekinuta")); });
    // Cleared before the call, so a message found afterwards can only come from this failure. The
    // thrown Greska must end as false plus a message and not leave Izmeni.
    poruke.poruke.clear();
    EXPECT_FALSE(os.Izmeni(a, z, false));
    EXPECT_FALSE(poruke.poruke.empty());
    // The same on a unit's database.
    const QString konString = S("Provider=SQLite;Data Source=") + folder() + S("/jedinica.db");
    modBaza::otvori(S("jedinica"), konString, true);
    // The last argument of Izmeni sends the change to the unit's database, so the session gets the
    // same connection string that was opened above. It is cleared again before that database is
    // closed.
    sesija().strKonekcijaZaPrenos = konString;
    poruke.poruke.clear();
    EXPECT_FALSE(os.Izmeni(a, z, true));
    EXPECT_FALSE(poruke.poruke.empty());
    sesija().strKonekcijaZaPrenos.clear();
    modBaza::zatvori(S("jedinica"));
    KatalogProcedura::zameni(S("s_OS_Izmeni"), stara);
    // Runs once the original procedure is back; the number must then be as unknown to the search
    // as one never entered.
    ASSERT_TRUE(os.Brisi(a));
    EXPECT_LT(os.NadjiPoInventarnomBroju(S("INV-7"), false), 1);
}

#undef S

}  // namespace

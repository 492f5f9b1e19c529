// The incoming invoice book's entry: numbering by series in today's year, the payment method on
// add and change, the order of the required-field checks, the rescale on a changed rate (whole
// or nothing with the save), the names and amounts computed when loading, the lists, the
// delete's refusals, the look-up by ordinal and the copy into another database.
#include "core/Sat.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include "data/Tekst.h"

using namespace zorel;

namespace {

// Checks the entry object of the incoming invoice book against a test database, with the clock
// fixed at 3 January 2027. Entries are either inserted directly by unos(), when a test needs a
// given ordinal, or prepared by nov() and saved through Dodaj(); the results are read back through
// the object's loaders and lists, and through plain SQL where the stored value itself matters. The
// clock, the failure hook and the session's connection setting are shared state outside the
// fixtures, so the TearDown() methods put them back. A derived fixture adds a second database as
// the target of the copy.
QDateTime danKnjige(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// Gives each test a fixed clock, one supplier and a recorder of the messages shown.
class ZurKnjigaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // Just after New Year, so that an entry of December 2026 belongs to last year and one of 2
        // January 2027 to the current one.
        Sat::postavi([] { return danKnjige(2027, 1, 3); });
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') "
               "RETURNING Pl_Id");
    }
    void TearDown() override {
        // A failed ASSERT can leave a test while the hook is still armed; it is reset first so
        // that no later data call fails because of it.
        TestKuka::resetuj();
        // An empty function takes the fixed clock away again.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Returns the first value of the statement as a number, so it serves both INSERT ...
    // RETURNING, for the new id, and SELECT COUNT(*).
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    // The statement must name its one parameter :i.
    double broj(const char* sql, int i) {
        return Sql::skalar(db(), QString::fromUtf8(sql), {{s("i"), i}}).toDouble();
    }
    // A stored entry: ordinal, series and posting date.
    int unos(int redBr, bool ino, const QDateTime& knj, const QDateTime& datum = {}) {
        // Bypasses Dodaj(), so neither numbering nor checks interfere. Without datum the invoice
        // date equals the posting date. Payment method, tax rate and invoice type stay unset,
        // which several tests rely on.
        return id(
            "INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Ino, Zur_Datum, "
            "Zur_Datum_Knjizenja, Zur_Br_Dok) VALUES (1, :p, :r, :i, :d, :k, 'X') "
            "RETURNING Zur_Id",
            {{s("p"), dobavljac},
             {s("r"), redBr},
             {s("i"), ino ? -1 : 0},
             {s("d"), datum.isValid() ? datum : knj},
             {s("k"), knj}});
    }
    // Advances 1, 5 and 6 of the supplier (600.00 with 100.00 tax, 3.333 with 0.56), for
    // closing rows to name.
    void zatvaranjaAvansa() {
        // The ids are written out, not generated, so that closing rows can name 1, 5 and 6 as
        // literals; :a also serves as the ordinal.
        for (const auto& [zua, vrednost, porez] :
             {std::tuple{1, 10.01, 0.0}, {5, 600.00, 100.00}, {6, 3.333, 0.56}})
            Sql::izvrsi(db(),
                        s("INSERT INTO Zua_Rac (Zua_Id, Kom_Id, Pl_Id, Zua_Red_Br, Zua_Br_Dok, "
                          "Zua_Datum, Zua_Vrednost, Zua_Porez) VALUES (:a, 1, :p, :a, 'A', "
                          "'2027-01-01', :v, :t)"),
                        {{s("a"), zua}, {s("p"), dobavljac}, {s("v"), vrednost}, {s("t"), porez}});
    }
    // An unsaved entry with all that Dodaj() insists on: the date comes from the initial values,
    // the supplier and the document number are set here. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    clsZurKnjiga nov(bool ino = false) {
        clsZurKnjiga z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngPlId = dobavljac;
        z.strBrDok = s("R-1");
        return z;
    }

    int dobavljac = 0;
    test::TestRukovalac poruke;
};

TEST_F(ZurKnjigaDb, NumeracijaPoSerijiUTekucojGodini) {
    // Ordinal 57 belongs to 2026, so the first entry of 2027 gets 1 and not 58.
    unos(57, false, danKnjige(2026, 12, 30));
    EXPECT_EQ(nov(false).lngRedBr, 1);
    // Each series counts for itself: the foreign one goes from 4 to 5, the domestic one from 2 to
    // 3.
    unos(4, true, danKnjige(2027, 1, 2));
    unos(2, false, danKnjige(2027, 1, 2));
    EXPECT_EQ(nov(false).lngRedBr, 3);
    EXPECT_EQ(nov(true).lngRedBr, 5);
    const clsZurKnjiga z = nov(true);
    EXPECT_TRUE(z.blnInostrani);
    // A new entry starts with payment method 1, and its VAT date is the day of the fixed clock.
    EXPECT_EQ(z.lngNplId, 1);
    EXPECT_EQ(z.lngPlId, dobavljac);
    EXPECT_EQ(z.datDatumPDV.date(), QDate(2027, 1, 3));
}

TEST_F(ZurKnjigaDb, NacinPlacanjaIObaveznaPolja) {
    clsZurKnjiga z = nov();
    // Zero is treated differently by the two saves: Dodaj() stores method 1 in its place, while
    // Izmeni() below stores NULL.
    z.lngNplId = 0;
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    EXPECT_EQ(broj("SELECT Npl_Id FROM Zu_Rac WHERE Zur_Id = :i", zurId), 1);
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    z.lngNplId = 0;
    EXPECT_EQ(z.Izmeni(zurId), zurId);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac WHERE Npl_Id IS NULL"), 1);
    // A row without a payment method loads as none.
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    // NULL comes back as -1, not as the 0 that was saved.
    EXPECT_EQ(z.lngNplId, -1);

    // Each case fills one field more than the one before, so the message shows which check runs
    // first: supplier, then date, then document number.
    const struct {
        bool dobavljac, datum, broj;
        const char* poruka;
    } slucajevi[] = {{false, false, false, "Dobavlja~ je obavezan za unos!"},
                     {true, false, false, "Datum je obavezan za unos!"},
                     {true, true, false, "Broj ra~una je obavezan za unos!"}};
    for (const auto& c : slucajevi) {
        clsZurKnjiga n = nov();
        n.lngPlId = c.dobavljac ? dobavljac : -1;
        if (!c.datum) n.datDatum = QDateTime();
        if (!c.broj) n.strBrDok.clear();
        poruke.poruke.clear();
        // Add and change make the same checks and each shows one message, hence two. A refused
        // change returns 0, unlike the -1 of a save that failed in the database.
        EXPECT_EQ(n.Dodaj(), 0);
        EXPECT_EQ(n.Izmeni(zurId), 0);
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni ra~un"));
        EXPECT_EQ(poruke.poruke[0].tekst, QString::fromUtf8(c.poruka));
    }
    // Only the entry saved at the start exists; the three refused adds wrote nothing.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 1);
}

TEST_F(ZurKnjigaDb, IznosiSaCentimaIPlacanjeUDevizama) {
    clsZurKnjiga z = nov(true);
    z.dblVrednost = 1234.56;
    z.dblPorez = 205.76;
    z.dblKurs = 117.5;
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    // A bank statement header with its own rate.
    const auto izvod = [&](double kurs) {
        return id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Kurs) VALUES (1, :k) RETURNING Ziz_Id",
                  {{s("k"), kurs}});
    };
    // With a statement the payment hangs on a new statement line and takes its rate from there;
    // with zizId 0 the link is NULL and the payment has no rate at all.
    const auto uplata = [&](int zizId, double iznos) {
        const int siz = zizId > 0 ? id("INSERT INTO Stv_Izv (Ziz_Id) VALUES (:z) RETURNING Siz_Id",
                                       {{s("z"), zizId}})
                                  : 0;
        id("INSERT INTO Uplate (Siz_Id, Zur_Id, Upl_Duguje) VALUES (:s, :z, :u) RETURNING Upl_Id",
           {{s("s"), siz > 0 ? QVariant(siz) : QVariant()}, {s("z"), zurId}, {s("u"), iznos}});
    };
    // 1170 at 117 and 1180 at 118 are 10 each, so 2350 paid is 20 in the currency.
    uplata(izvod(117), 1170);
    uplata(izvod(118), 1180);
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    EXPECT_NEAR(z.dblZurPlaceno, 2350, 0.005);
    EXPECT_NEAR(z.dblZurPlacenoDev, 20, 1e-9);
    // A cash-desk link and a statement at rate 0 count only in the paid amount.
    uplata(0, 600.00);
    // Nothing can be divided by rate 0. The two payments add 600.00 + 17.29 = 617.29 to the paid
    // amount, and the currency amount stays at 20.
    uplata(izvod(0), 17.29);
    const int pis = id("INSERT INTO Pisma (Kom_Id) VALUES (1) RETURNING Pis_Id");
    // The loader approves only letter lines below 0 and takes them without the sign: -100.01
    // counts as 100.01, the following line of 50 not at all.
    id("INSERT INTO Pisma_Ur (Pis_Id, Zur_Id, Pur_Iznos) VALUES (:p, :z, -100.01) RETURNING "
       "Pur_Id",
       {{s("p"), pis}, {s("z"), zurId}});
    id("INSERT INTO Pisma_Ur (Pis_Id, Zur_Id, Pur_Iznos) VALUES (:p, :z, 50) RETURNING Pur_Id",
       {{s("p"), pis}, {s("z"), zurId}});
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    EXPECT_NEAR(z.dblVrednost, 1234.56, 0.005);
    EXPECT_NEAR(z.dblPorez, 205.76, 0.005);
    EXPECT_NEAR(z.dblZurPlaceno, 2350 + 617.29, 0.005);
    EXPECT_NEAR(z.dblZurPlacenoDev, 20, 1e-9);
    EXPECT_NEAR(z.dblOdobreno, 100.01, 0.005);
    EXPECT_EQ(z.lngBrojTroskova, 0);
    // Letter lines and payment links keep the entry.
    EXPECT_FALSE(z.Brisi(zurId));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 1);
}

// The hand-entered cost rows follow a changed rate; an unchanged one leaves them.
TEST_F(ZurKnjigaDb, PromenaKursaSamoKadSeKursMenja) {
    // From rate 100 to 110 amounts grow by 1.1: 120.50 becomes 132.55.
    clsZurKnjiga z = nov(true);
    z.dblKurs = 100;
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    // The last three arguments are the tax rate's id, the amount and the tax in it.
    const int ut = clsTroskovi().Dodaj(zurId, 0, 0, 0, 4, 120.50, 20.08);
    ASSERT_GT(ut, 0);
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    // The whole entry is saved with only the note changed. The cost row must keep 120.50, as
    // rescaling is tied to the rate and not to saving as such.
    z.strNapomena = s("bez promene kursa");
    EXPECT_EQ(z.Izmeni(zurId), zurId);
    EXPECT_NEAR(broj("SELECT Ut_Iznos FROM UR_Troskovi WHERE Ut_Id = :i", ut), 120.50, 1e-9);
    z.dblKurs = 110;
    EXPECT_EQ(z.Izmeni(zurId), zurId);
    EXPECT_NEAR(broj("SELECT Zur_Kurs FROM Zu_Rac WHERE Zur_Id = :i", zurId), 110, 1e-9);
    EXPECT_NEAR(broj("SELECT Ut_Iznos FROM UR_Troskovi WHERE Ut_Id = :i", ut), 132.55, 0.005);
}

TEST_F(ZurKnjigaDb, VrstaRacuna) {
    // A goods receipt makes an invoice a goods one, as items or stock posting do.
    const int robni = unos(1, false, danKnjige(2027, 1, 2));
    // Has neither items nor a goods receipt; the posting flag set below is enough to make it a
    // goods invoice.
    const int proknjizen = unos(2, false, danKnjige(2027, 1, 2));
    const int troskovni = unos(3, false, danKnjige(2027, 1, 2));
    const int zavisni = unos(4, false, danKnjige(2027, 1, 2));
    id("INSERT INTO Zu_Pri (Kom_Id, Zur_Id) VALUES (1, :z) RETURNING Zup_Id", {{s("z"), robni}});
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Proknjizeno = -1 WHERE Zur_Id = :z"),
                {{s("z"), proknjizen}});
    ASSERT_GT(clsTroskovi().Dodaj(troskovni, 0, 0, 0, 4, 10.01, 1.67), 0);
    // The link has two sides: Zur_Id is the goods invoice that bears the cost, Zur_Id_Trosak the
    // invoice that is the cost. Only the second counts as a dependent cost.
    id("INSERT INTO Zavisni_Troskovi (Zur_Id, Zur_Id_Trosak) VALUES (:r, :z) RETURNING Zt_Id",
       {{s("r"), robni}, {s("z"), zavisni}});
    // Each entry meets exactly one of the three conditions, so a query that mixes them up fails on
    // some row. Id 0 names no entry and answers false to all.
    const struct {
        int zurId;
        bool robni, slozeni, zavisni;
    } slucajevi[] = {{robni, true, false, false},
                     {proknjizen, true, false, false},
                     {troskovni, false, true, false},
                     {zavisni, false, false, true},
                     {0, false, false, false}};
    clsZurKnjiga z;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.zurId);
        EXPECT_EQ(z.DaLiJeRacunRobni(c.zurId), c.robni);
        EXPECT_EQ(z.DaLiRacunImaSlozeneTroskove(c.zurId), c.slozeni);
        EXPECT_EQ(z.DaLiJeRacunZavisniTrosak(c.zurId), c.zavisni);
    }
}

TEST_F(ZurKnjigaDb, ListeZaIzbor) {
    const int drugi =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D2', 'Drugi') "
           "RETURNING Pl_Id");
    const int prvi = unos(1, false, danKnjige(2027, 1, 2));
    id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Br_Dok) VALUES (1, :p, 'Y') RETURNING Zur_Id",
       {{s("p"), drugi}});
    id("INSERT INTO Uplate (Zur_Id, Upl_Duguje) VALUES (:z, 10.05) RETURNING Upl_Id",
       {{s("z"), prvi}});
    clsZurKnjiga z;
    // This list is not narrowed by supplier and also holds the entry without dates; the next one
    // is limited to the supplier passed in.
    z.NapuniListuZaIzborZaZavisneTroskove();
    EXPECT_EQ(z.rsLista.RecordCount(), 2);
    z.NapuniListuZaIzbor(dobavljac);
    ASSERT_EQ(z.rsLista.RecordCount(), 1);
    EXPECT_EQ(z.rsLista.value(s("PL_NAZIV")).toString(), s("Dobavljac"));
    EXPECT_NEAR(z.rsLista.value(s("Zur_Placeno")).toDouble(), 10.05, 0.005);
}

TEST_F(ZurKnjigaDb, BrisanjeINalazenjePoRednomBroju) {
    // Ordinal 7 exists in both years. The look-up answers with the entry of 2027, though it is of
    // the foreign series, and gives 0 for an ordinal not in use.
    const int stari = unos(7, false, danKnjige(2026, 3, 1));
    const int novi = unos(7, true, danKnjige(2027, 1, 2));
    clsZurKnjiga z;
    EXPECT_EQ(z.NadjiIdPoRednomBroju(7), novi);
    EXPECT_EQ(z.NadjiIdPoRednomBroju(8), 0);
    EXPECT_NE(novi, stari);
    // The delete takes the entry's cost rows and stock-journal rows with it, and no other's.
    for (int zurId : {stari, novi}) {
        // Both entries get a cost row and a journal row, so the counts after the delete show what
        // was taken and what was left.
        ASSERT_GT(clsTroskovi().Dodaj(zurId, 0, 0, 0, 4, 99.99, 16.67), 0);
        // A journal row refers to its entry by Dnev_Dok and Dnev_Ident together; Dok_Id is looked
        // up by its code.
        Sql::izvrsi(db(),
                    s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                      "Dnev_Ident) SELECT 1, Dok_Id, 7, :d, 'UR', :z FROM Dokument WHERE "
                      "Dok_Oznaka = 'UR'"),
                    {{s("d"), danKnjige(2027, 1, 2)}, {s("z"), zurId}});
    }
    EXPECT_TRUE(z.Brisi(stari));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 1);
    // The total and the count for the remaining entry are both 1, so the row that survived is the
    // right one.
    EXPECT_EQ(id("SELECT COUNT(*) FROM UR_Troskovi WHERE Zur_Id = :z", {{s("z"), novi}}), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM UR_Troskovi"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'UR'"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Ident = :z", {{s("z"), novi}}), 1);
    // An advance closing refuses it, with everything it carries kept.
    zatvaranjaAvansa();
    Sql::izvrsi(db(),
                s("INSERT INTO Zur_Avansi (Zura_Id, Zua_Id, Zur_Id, Zura_Iznos) VALUES (9, "
                  "1, :z, 10.01)"),
                {{s("z"), novi}});
    EXPECT_FALSE(z.Brisi(novi));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM UR_Troskovi"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik"), 1);
}

// A changed rate rescales the goods items and the cost rows with the save: with each data call
// failing in turn the entry keeps its old rate and nothing it carries changes; the run that
// stands has all of it.
TEST_F(ZurKnjigaDb, PromenaKursaCelaIliNista) {
    // The entry carries one goods item and one cost row, so the change writes to three tables and
    // can fail between any two of them.
    clsZurKnjiga z = nov(true);
    z.dblKurs = 100;
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    const int rob =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
           "(1, 4, 13, 'A1', 'Artikal') RETURNING Rob_Id");
    const int sur =
        id("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, Sur_Nab_Cen, "
           "Sur_Neto_Cen) VALUES (:z, :r, 4, 1, 3.333, 99.99, 99.99) RETURNING Sur_Id",
           {{s("z"), zurId}, {s("r"), rob}});
    const int ut = clsTroskovi().Dodaj(zurId, 0, 0, 0, 4, 120.50, 20.08);
    ASSERT_GT(ut, 0);
    ASSERT_TRUE(z.PostaviSvojstva(zurId));
    z.dblKurs = 110;
    const QStringList tabele{s("Zu_Rac"), s("Su_Rac"), s("UR_Troskovi")};
    // The state before the change; after each failed attempt the three tables must give the same
    // fingerprint.
    const QString pre = test::otisakTabela(db(), tabele);
    bool stoji = false;
    // Run n makes the nth data call fail. As n grows the failure moves through the save, until n
    // lies beyond its last call and the save succeeds. The bound of 400 only keeps a save that
    // never succeeds from looping for ever.
    for (int n = 1; n < 400 && !stoji; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const int rezultat = z.Izmeni(zurId);
        // True when the save got as far as call n. A save that fails without reaching it failed
        // for another reason, and the test stops there. The count is read before the reset.
        const bool palo = TestKuka::brojTacaka() >= n;
        // The hook must be off before the fingerprint is taken, or its own queries could be made
        // to fail.
        TestKuka::resetuj();
        stoji = rezultat == zurId;
        if (stoji) break;
        ASSERT_TRUE(palo) << "tacka " << n;
        ASSERT_EQ(rezultat, -1) << "tacka " << n;
        ASSERT_EQ(test::otisakTabela(db(), tabele), pre) << "tacka " << n;
    }
    ASSERT_TRUE(stoji);
    EXPECT_NEAR(broj("SELECT Zur_Kurs FROM Zu_Rac WHERE Zur_Id = :i", zurId), 110, 1e-9);
    // 99.99 * 1.1 = 109.989: the price keeps its third decimal and is not rounded to cents.
    EXPECT_NEAR(broj("SELECT Sur_Nab_Cen FROM Su_Rac WHERE Sur_Id = :i", sur), 109.989, 1e-6);
    EXPECT_NEAR(broj("SELECT Ut_Iznos FROM UR_Troskovi WHERE Ut_Id = :i", ut), 132.55, 0.005);
}

// The loader names what the entry names; the bare loader reads the row and keeps the names.
TEST_F(ZurKnjigaDb, SvojstvaSaNazivima) {
    const int mesto = id("INSERT INTO Mesta (MES_NAZIV) VALUES ('Novi Sad') RETURNING Mes_Id");
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '101', Mes_Id = :m WHERE Pl_Id = :p"),
                {{s("m"), mesto}, {s("p"), dobavljac}});
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, 3, "
           "'Magacin') RETURNING Pj_Id",
           {{s("p"), dobavljac}});
    const int tur =
        id("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, Tur_Odbija_PDV) "
           "VALUES ('Zakup', 'ZAK', -1) RETURNING Tur_Id");
    const int oj =
        id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv, Oj_Oznaka) VALUES "
           "(1, 'Uprava', 'UP') RETURNING Oj_Id");
    const int ugo =
        id("INSERT INTO Ugovori (Kom_Id, Ugo_Br_Dok, Ugo_Naziv) VALUES (1, 'U-7', "
           "'Zakup lokala') RETURNING Ugo_Id");
    // The payment method and the currency are found by their codes, so the test does not depend on
    // their ids.
    const int npl = id("SELECT Npl_Id FROM Nacin_Placanja WHERE Npl_Oznaka = 'G'");
    const int val = id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
    clsZurKnjiga z = nov(true);
    z.lngPjIdDobavljaca = pj;
    z.lngTurId = tur;
    z.lngPorId = 4;
    z.lngOjId = oj;
    z.lngUgoId = ugo;
    z.lngNplId = npl;
    z.lngValId = val;
    z.dblVrednost = 3333.00;
    // Has more than two decimals on purpose: saving rounds the tax to 555.50.
    z.dblPorez = 555.5049;
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    EXPECT_NEAR(broj("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i", zurId), 555.50, 1e-9);

    // A fresh object, so each name below has to come from the database and cannot be left over
    // from z.
    clsZurKnjiga k;
    ASSERT_TRUE(k.PostaviSvojstva(zurId));
    EXPECT_EQ(k.strPLSifra, s("D1"));
    EXPECT_EQ(k.strPL, s("Dobavljac"));
    EXPECT_EQ(k.strPIB, s("101"));
    EXPECT_EQ(k.strMesto, s("Novi Sad"));
    EXPECT_EQ(k.strPjDobavljaca, s("Magacin"));
    EXPECT_EQ(k.lngPjRedBrDobavljaca, 3);
    EXPECT_EQ(k.strTurNaziv, s("Zakup"));
    EXPECT_EQ(k.strTurOznaka, s("ZAK"));
    EXPECT_TRUE(k.blnOdbijaPDV);
    EXPECT_NEAR(k.dblStopa, 20, 1e-9);
    // The code and the name are joined by a colon, here and in strUgo; with neither present only
    // the colon remains, as the end of the test shows.
    EXPECT_EQ(k.strPorez, QString::fromUtf8("20%:Opšta stopa PDV-a 20%"));
    EXPECT_EQ(k.strValutaOznaka, s("EUR"));
    EXPECT_EQ(k.strOjNaziv, s("Uprava"));
    EXPECT_EQ(k.strOJOznaka, s("UP"));
    EXPECT_EQ(k.strUgo, s("U-7:Zakup lokala"));
    EXPECT_EQ(k.strNpl, s("Gotovinski"));
    EXPECT_EQ(k.lngNplId, npl);
    EXPECT_TRUE(k.strFl.isEmpty());
    EXPECT_TRUE(k.strBrojPredracuna.isEmpty());

    // Another entry's bare row: its own columns, the names as they were.
    const int drugi = unos(9, false, danKnjige(2027, 1, 2));
    // After the bare loader the ids are those of the new entry, but the names are still those of
    // the one before: lngTurId is -1 while strTurNaziv says "Zakup". Names may be used only after
    // PostaviSvojstva().
    ASSERT_TRUE(k.PostaviElementarnaSvojstva(drugi));
    EXPECT_EQ(k.lngZurId, drugi);
    EXPECT_EQ(k.lngRedBr, 9);
    EXPECT_EQ(k.lngTurId, -1);
    EXPECT_EQ(k.lngPorId, -1);
    EXPECT_EQ(k.strTurNaziv, s("Zakup"));
    // Id 0 matches no entry, and the loader reports that by returning false.
    EXPECT_FALSE(k.PostaviElementarnaSvojstva(0));
    // Without a tax rate the rate part is empty.
    ASSERT_TRUE(k.PostaviSvojstva(drugi));
    EXPECT_EQ(k.strPorez, s(":"));
    EXPECT_EQ(k.strUgo, s(":"));
}

// The book's list: the firm's entries of the tax rate or of none, by the year of the invoice
// date and the ordinal, with the paid (also in the currency, a statement at rate 0 left out),
// approved (letters whose credit is below 0), split and closed amounts; the pre-invoice and
// "no goods items" conditions bound.
TEST_F(ZurKnjigaDb, ListaKnjige) {
    test::dodajFirmu(db(), 2);
    // Has the highest ordinal but the earlier year, so it must come first; sorting by ordinal
    // alone would put it last.
    const int lani = unos(57, false, danKnjige(2026, 12, 20));
    const int prvi = unos(1, true, danKnjige(2027, 1, 2));
    const int drugi = unos(2, false, danKnjige(2027, 1, 2));
    const int robni = unos(3, false, danKnjige(2027, 1, 2));
    // An entry of the second firm with the same supplier; it must not turn up in any of the lists
    // below.
    id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok) VALUES (2, :p, 1, 'F2') "
       "RETURNING Zur_Id",
       {{s("p"), dobavljac}});
    // Sets up the filters: this entry has rate 4 and pre-invoice 7, the next one rate 2, and the
    // other two no rate.
    Sql::izvrsi(db(),
                s("UPDATE Zu_Rac SET Zur_Vrednost = 1234.56, Por_Id = 4, Zupr_Id = 7 WHERE "
                  "Zur_Id = :z"),
                {{s("z"), prvi}});
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Por_Id = 2 WHERE Zur_Id = :z"), {{s("z"), drugi}});
    const int rob =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
           "(1, 4, 13, 'A1', 'Artikal') RETURNING Rob_Id");
    // The only goods item in the test, so the condition bezStavki leaves out exactly this entry.
    id("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, Sur_Nab_Cen) "
       "VALUES (:z, :r, 4, 1, 3.333, 99.99) RETURNING Sur_Id",
       {{s("z"), robni}, {s("r"), rob}});
    const auto izvod = [&](double kurs) {
        return id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Kurs) VALUES (1, :k) RETURNING Ziz_Id",
                  {{s("k"), kurs}});
    };
    const auto uplata = [&](int zizId, double iznos) {
        const int siz =
            id("INSERT INTO Stv_Izv (Ziz_Id) VALUES (:z) RETURNING Siz_Id", {{s("z"), zizId}});
        id("INSERT INTO Uplate (Siz_Id, Zur_Id, Upl_Duguje) VALUES (:s, :z, :u) RETURNING Upl_Id",
           {{s("s"), siz}, {s("z"), prvi}, {s("u"), iznos}});
    };
    uplata(izvod(117), 1170);
    uplata(izvod(118), 1180);
    uplata(izvod(0), 617.29);
    // A letter of credit below 0 approves its lines (their absolute amounts); one above 0 not.
    const auto pismo = [&](double potrazuje, double iznos) {
        // The sign that the list looks at is that of the letter, Pis_Potrazuje, not of its line.
        const int pis =
            id("INSERT INTO Pisma (Kom_Id, Pis_Potrazuje) VALUES (1, :p) RETURNING "
               "Pis_Id",
               {{s("p"), potrazuje}});
        id("INSERT INTO Pisma_Ur (Pis_Id, Zur_Id, Pur_Iznos) VALUES (:p, :z, :i) RETURNING Pur_Id",
           {{s("p"), pis}, {s("z"), prvi}, {s("i"), iznos}});
    };
    // The two letters have opposite signs in header and line, which tells the list from the
    // loader. The list takes the line of the letter below 0 and gives 100.01; the loader takes the
    // line below 0 and gives 50.
    pismo(-100.01, 100.01);
    pismo(50, -50);
    ASSERT_GT(clsTroskovi().Dodaj(prvi, 0, 0, 0, 4, 1000.00, 166.67), 0);
    ASSERT_GT(clsTroskovi().Dodaj(prvi, 0, 0, 0, 4, 234.56, 39.09), 0);

    clsZurKnjiga z;
    // Collects the ids in the order of the list, so the comparisons below check the sorting as
    // well as the content.
    const auto ids = [&] {
        QList<int> r;
        RecordSet rs = z.rsLista;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) r << rs.value(s("Zur_Id")).toInt();
        return r;
    };
    // Rate 0 means no restriction by rate.
    z.NapuniListu(0);
    EXPECT_EQ(ids(), (QList<int>{lani, prvi, drugi, robni}));
    // Entries without a rate stay in the list for any rate asked for; only the entry with rate 2
    // drops out.
    z.NapuniListu(4);
    EXPECT_EQ(ids(), (QList<int>{lani, prvi, robni}));
    // This variant takes the rate from the object's own field instead of an argument.
    z.lngPorId = 2;
    z.NapuniListu_Novi();
    EXPECT_EQ(ids(), (QList<int>{lani, drugi, robni}));
    z.NapuniListu(0, {.zuprId = 7});
    ASSERT_EQ(ids(), QList<int>{prvi});
    const RecordSet& rs = z.rsLista;
    EXPECT_EQ(rs.value(s("PL_NAZIV")).toString(), s("Dobavljac"));
    EXPECT_NEAR(rs.value(s("Zur_Vrednost")).toDouble(), 1234.56, 0.005);
    // All three payments count as paid, 1170 + 1180 + 617.29 = 2967.29, but only the first two
    // have a usable rate and make up the 20 in the currency.
    EXPECT_NEAR(rs.value(s("Zur_Placeno")).toDouble(), 2350 + 617.29, 0.005);
    EXPECT_NEAR(rs.value(s("Zur_Placeno_Dev")).toDouble(), 20, 1e-9);
    EXPECT_NEAR(rs.value(s("Odobreno")).toDouble(), 100.01, 0.005);
    EXPECT_EQ(rs.value(s("Broj_Troskova")).toInt(), 2);
    EXPECT_NEAR(rs.value(s("Zatvoreno")).toDouble(), 0, 1e-9);
    EXPECT_NEAR(rs.value(s("Por_Stopa")).toDouble(), 20, 1e-9);
    EXPECT_NE(rs.value(s("Inostrani")).toInt(), 0);
    // The loader counts the letter lines below 0 instead.
    ASSERT_TRUE(z.PostaviSvojstva(prvi));
    EXPECT_NEAR(z.dblOdobreno, 50, 0.005);
    EXPECT_NEAR(z.dblZurPlaceno, 2967.29, 0.005);
    // A condition's value is bound, never SQL text.
    z.NapuniListu(0, {.zuprId = 7, .bezStavki = true});
    EXPECT_EQ(ids(), QList<int>{prvi});
    // Supplier 0 means all suppliers here. In DajNeplaceneRacune() it means the entries without
    // one.
    z.NapuniListuZaIzbor(0, {.bezStavki = true});
    EXPECT_EQ(ids(), (QList<int>{lani, prvi, drugi}));
    z.NapuniListuZaIzbor(dobavljac, {.zuprId = 7});
    EXPECT_EQ(ids(), QList<int>{prvi});
    EXPECT_TRUE(poruke.poruke.empty());
}

// A supplier's unpaid entries of the active firm only, to the cent; an entry without a legal
// person counts as supplier 0.
TEST_F(ZurKnjigaDb, NeplaceniRacuni) {
    test::dodajFirmu(db(), 2);
    // With placeno 0 no payment row is written, so entries without any payment are covered as well
    // as partly paid ones.
    const auto racun = [&](int kom, const QVariant& pl, double vrednost, double placeno) {
        const int z =
            id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, "
               "Zur_Vrednost) VALUES (:k, :p, 1, 'N', :v) RETURNING Zur_Id",
               {{s("k"), kom}, {s("p"), pl}, {s("v"), vrednost}});
        if (placeno != 0)
            id("INSERT INTO Uplate (Zur_Id, Upl_Duguje) VALUES (:z, :u) RETURNING Upl_Id",
               {{s("z"), z}, {s("u"), placeno}});
        return z;
    };
    // Still owes 1234.56 - 617.29 = 617.27 and is listed; the next one is paid in full and is not.
    const int delimicno = racun(1, dobavljac, 1234.56, 617.29);
    racun(1, dobavljac, 100.01, 100.01);
    // One cent is enough to count as unpaid, so a tolerance in the comparison would lose this
    // entry.
    const int neplacen = racun(1, dobavljac, 0.01, 0);
    racun(2, dobavljac, 500, 0);
    const int bezDobavljaca = racun(1, QVariant(), 20, 0);
    clsZurKnjiga z;
    z.DajNeplaceneRacune(dobavljac);
    QList<int> ids;
    for (z.rsLista.MoveFirst(); !z.rsLista.Eof(); z.rsLista.MoveNext())
        ids << z.rsLista.value(s("Zur_Id")).toInt();
    EXPECT_EQ(ids, (QList<int>{delimicno, neplacen}));
    z.rsLista.MoveFirst();
    // The column holds the amount paid so far, not what remains.
    EXPECT_NEAR(z.rsLista.value(s("Placeno")).toDouble(), 617.29, 0.005);
    EXPECT_EQ(z.rsLista.FieldCount(), 6);
    z.DajNeplaceneRacune(0);
    ASSERT_EQ(z.rsLista.RecordCount(), 1);
    EXPECT_EQ(z.rsLista.value(s("Zur_Id")).toInt(), bezDobavljaca);
}

// The entries an advance was closed against: empty without closing rows, one row per closing
// row with the closing's own rate.
TEST_F(ZurKnjigaDb, ListaPoAvansnomRacunu) {
    clsZurKnjiga z;
    z.NapuniListuPoAvansnomRacunu(5);
    EXPECT_EQ(z.rsLista.RecordCount(), 0);
    zatvaranjaAvansa();
    // The later entry is inserted first, so the expected order can come only from sorting and not
    // from the order of insertion.
    const int kasniji = unos(2, false, danKnjige(2027, 1, 2));
    const int raniji = unos(1, false, danKnjige(2026, 12, 30));
    // Advance 5 closes both entries, each at a different rate; advance 6 closes only the earlier
    // one and must stay out of the list for advance 5.
    Sql::izvrsi(db(),
                s("INSERT INTO Zur_Avansi (Zura_Id, Zua_Id, Zur_Id, Por_Id, Zura_Iznos) VALUES "
                  "(1, 5, :a, 4, 617.29), (2, 5, :b, 2, 100.01), (3, 6, :b, 4, 1)"),
                {{s("a"), kasniji}, {s("b"), raniji}});
    z.NapuniListuPoAvansnomRacunu(5);
    ASSERT_EQ(z.rsLista.RecordCount(), 2);
    EXPECT_EQ(z.rsLista.value(s("Zur_Id")).toInt(), raniji);
    // The rate of 8 comes from the closing row (Por_Id 2); the entry itself has no rate.
    EXPECT_NEAR(z.rsLista.value(s("Por_Stopa")).toDouble(), 8, 1e-9);
    EXPECT_NEAR(z.rsLista.value(s("Zura_Iznos")).toDouble(), 100.01, 0.005);
    ASSERT_TRUE(z.PostaviSvojstva(raniji));
    // Here the closings of both advances count: 100.01 + 1 = 101.01.
    EXPECT_NEAR(z.dblZatvoreno, 101.01, 0.005);
    // The tax report's list adds the advances closed against each entry, each advance once.
    z.NapuniListuZaPoreskiIzvestaj(0);
    ASSERT_EQ(z.rsLista.RecordCount(), 2);
    EXPECT_EQ(z.rsLista.value(s("Zur_Id")).toInt(), raniji);
    // The advances are added at their full value, not at the amount closed: 600 + 3.333 = 603.333,
    // with tax 100 + 0.56 = 100.56. The later entry was closed against advance 5 alone and shows
    // 600.
    EXPECT_NEAR(z.rsLista.value(s("Vrednost_Avansa")).toDouble(), 603.333, 1e-9);
    EXPECT_NEAR(z.rsLista.value(s("Porez_Po_Avansima")).toDouble(), 100.56, 1e-9);
    z.rsLista.MoveNext();
    EXPECT_NEAR(z.rsLista.value(s("Vrednost_Avansa")).toDouble(), 600, 1e-9);
}

// The copy into the database the connection setting names: the supplier found there by its
// code, the next ordinal of that database's year of the invoice date, the cost rows without
// their type; header and rows stand or fall together there, and only a copy that stands marks
// the entry posted to the ledger here.
class ZurKnjigaPrenosDb : public ZurKnjigaDb {
  protected:
    // Prepares the target and points the session's connection setting at it. The target stays open
    // under a name of its own, so a test can arrange and read it independently of the connection
    // the copy makes.
    void SetUp() override {
        ZurKnjigaDb::SetUp();
        cilj_ = s("Provider=SQLite;Data Source=") + folder() + s("/dislocirana.db");
        const QSqlDatabase c = modBaza::otvori(s("priprema"), cilj_, true);
        // Inserted first to shift the id of D1 in the target, because the copy has to find the
        // supplier by code and not carry the local Pl_Id over.
        Sql::izvrsi(c, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('X9', 'Drugi')"));
        ciljniDobavljac_ =
            Sql::skalar(c, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', "
                             "'Dobavljac tamo') RETURNING Pl_Id"))
                .toInt();
        // Two years with different highest ordinals. An invoice dated 28 December 2026 must get
        // 42: counting over all years would give 91, and counting in the clock's year 2027 would
        // give 1.
        for (const auto& [redBr, datum] :
             {std::pair{41, QDate(2026, 11, 2)}, std::pair{90, QDate(2025, 5, 5)}})
            Sql::izvrsi(c,
                        s("INSERT INTO Zu_Rac (Kom_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum) VALUES "
                          "(1, :r, 'T', :d)"),
                        {{s("r"), redBr}, {s("d"), datum.startOfDay()}});
        stara_ = sesija().strKonekcija;
        sesija().strKonekcija = cilj_;
    }
    void TearDown() override {
        // The setting outlives the fixture, so the previous value is put back.
        sesija().strKonekcija = stara_;
        modBaza::zatvori(s("priprema"));
        ZurKnjigaDb::TearDown();
    }
    QSqlDatabase cilj() const { return QSqlDatabase::database(s("priprema")); }
    // Stores the entry to be copied, with two cost rows whose amounts add up to its value (1000.00
    // + 234.56). Their different tax rates let a test tell them apart and refuse just one.
    int unesi() {
        clsZurKnjiga z = nov();
        z.datDatum = danKnjige(2026, 12, 28);
        z.dblVrednost = 1234.56;
        z.dblPorez = 205.76;
        z.strNapomena = s("zakup");
        const int zurId = z.Dodaj();
        EXPECT_GT(clsTroskovi().Dodaj(zurId, 0, 0, 0, 4, 1000.00, 166.67), 0);
        EXPECT_GT(clsTroskovi().Dodaj(zurId, 0, 0, 0, 2, 234.56, 17.37), 0);
        return zurId;
    }
    // Tells whether the entry in the source database is marked as posted to the ledger; NULL reads
    // as not posted.
    bool fin(int zurId) {
        return broj("SELECT Zur_Proknjizeno_Fin FROM Zu_Rac WHERE Zur_Id = :i", zurId) != 0;
    }

    QString cilj_, stara_;
    int ciljniDobavljac_ = 0;
};

TEST_F(ZurKnjigaPrenosDb, KopijaUDruguBazu) {
    const int zurId = unesi();
    clsZurKnjiga z;
    ASSERT_TRUE(z.PrebaciDislociraniRacun(zurId));
    // The mark is set on the source entry only; the copy arrives unposted, as checked below.
    EXPECT_TRUE(fin(zurId));
    const RecordSet kopija = Sql::upit(cilj(), s("SELECT * FROM Zu_Rac WHERE Zur_Br_Dok = 'R-1'"));
    ASSERT_EQ(kopija.RecordCount(), 1);
    EXPECT_EQ(kopija.value(s("Pl_Id")).toInt(), ciljniDobavljac_);
    EXPECT_EQ(kopija.value(s("Zur_Red_Br")).toInt(), 42);
    EXPECT_EQ(kopija.value(s("Kom_Id")).toInt(), 1);
    EXPECT_NEAR(kopija.value(s("Zur_Vrednost")).toDouble(), 1234.56, 0.005);
    EXPECT_NEAR(kopija.value(s("Zur_Porez")).toDouble(), 205.76, 0.005);
    EXPECT_EQ(kopija.value(s("Zur_Napomena")).toString(), s("zakup"));
    EXPECT_EQ(kopija.value(s("Zur_Proknjizeno_Fin")).toInt(), 0);
    // Sorted by amount, so the current row is the one of 234.56 with rate 2.
    const RecordSet redovi = Sql::upit(
        cilj(),
        s("SELECT Tur_Id, Por_Id, Ut_Iznos, Ut_Porez FROM UR_Troskovi WHERE Zur_Id = :z ORDER "
          "BY Ut_Iznos"),
        {{s("z"), kopija.value(s("Zur_Id"))}});
    ASSERT_EQ(redovi.RecordCount(), 2);
    EXPECT_TRUE(redovi.value(s("Tur_Id")).isNull());
    EXPECT_EQ(redovi.value(s("Por_Id")).toInt(), 2);
    EXPECT_NEAR(redovi.value(s("Ut_Iznos")).toDouble(), 234.56, 0.005);
    EXPECT_NEAR(redovi.value(s("Ut_Porez")).toDouble(), 17.37, 0.005);
    // The copy must remove the connection it opened under this name, on which nothing may depend
    // afterwards.
    EXPECT_FALSE(QSqlDatabase::contains(s("cnDislociranaBaza")));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(ZurKnjigaPrenosDb, BezKopije) {
    const int zurId = unesi();
    // Counts the copies by document number, since the target already holds two other entries.
    const auto kopija = [&] {
        return Sql::skalar(cilj(), s("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Br_Dok = 'R-1'"))
            .toInt();
    };
    clsZurKnjiga z;
    // No supplier of that code there.
    Sql::izvrsi(cilj(), s("UPDATE Pravna_Lica SET Pl_Sifra = 'D7' WHERE Pl_Sifra = 'D1'"));
    EXPECT_FALSE(z.PrebaciDislociraniRacun(zurId));
    // The code is put back so that the next refusal can come only from the trigger.
    Sql::izvrsi(cilj(), s("UPDATE Pravna_Lica SET Pl_Sifra = 'D1' WHERE Pl_Sifra = 'D7'"));
    // A cost row refused there takes the header with it.
    Sql::izvrsi(cilj(), s("CREATE TRIGGER odbij BEFORE INSERT ON UR_Troskovi WHEN NEW.Por_Id = "
                          "2 BEGIN SELECT RAISE(ABORT, 'odbijeno'); END"));
    // The trigger refuses only the row with rate 2. The header and the row with rate 4 are
    // acceptable to it, so finding neither in the target shows that the copy is undone as a whole.
    EXPECT_FALSE(z.PrebaciDislociraniRacun(zurId));
    EXPECT_EQ(kopija(), 0);
    EXPECT_EQ(Sql::skalar(cilj(), s("SELECT COUNT(*) FROM UR_Troskovi")).toInt(), 0);
    EXPECT_FALSE(fin(zurId));
    // The setting naming this very database copies nothing.
    sesija().strKonekcija = modBaza::izvorVeze(s(modBaza::kCnBaza));
    EXPECT_FALSE(z.PrebaciDislociraniRacun(zurId));
    // Still one entry: a copy into the same database would have doubled it.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 1);
    EXPECT_FALSE(fin(zurId));
    // A database that refuses the connection: reported, the password nowhere in the report.
    poruke.poruke.clear();
    sesija().strKonekcija =
        s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=nema;User ID=u;"
          "Password=TajnaLozinka7");
    EXPECT_FALSE(z.PrebaciDislociraniRacun(zurId));
    // Must hold before the loop, which would pass without checking anything if no message had been
    // shown.
    ASSERT_FALSE(poruke.poruke.empty());
    for (const auto& p : poruke.poruke) {
        // Both the raw text and the form prepared for display are searched, as either could carry
        // the connection string.
        EXPECT_FALSE(p.tekst.contains(s("TajnaLozinka7"))) << p.tekst.toStdString();
        EXPECT_FALSE(p.prikaz.contains(s("TajnaLozinka7"))) << p.prikaz.toStdString();
    }
    // After each refusal the entry stays unposted, so the copy can be tried again later.
    EXPECT_FALSE(fin(zurId));
    EXPECT_EQ(kopija(), 0);
}

}  // namespace

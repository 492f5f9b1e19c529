/*
 * Checks the article class and the cash register's article choice against a test database holding
 * two firms. Rows are mostly prepared with plain SQL, the class is called, and its return value,
 * properties or record sets are compared with the stored data. The active firm, business kind and
 * register type come from the session, so tests that change them affect later calls. Dodaj and
 * Izmeni give the id on success, 0 when a check refuses the data, and -1 when the write fails or
 * the article does not exist. The last fixture adds a second connection to test the kept chooser
 * list.
 */
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/IzborRobeZaKasu.h"
#include "masterdata/artikli/clsRoba.h"
#include "tests/support/BazaTest.h"
#include "tests/support/NaredbeSqlite.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <vector>

using namespace zorel;

namespace {

QString tRoba(const char* s) { return QString::fromUtf8(s); }

constexpr int kPorez = 4;  // seeded rate
constexpr int kTip = 13;   // seeded type "ROB"
constexpr int kJm = 750;   // seeded unit "kom"

// Firm 1 is the active one. The second firm exists so that tests can show which searches stop at
// the firm's border and which do not.
class RobaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        test::dodajFirmu(db(), 2);
    }
    // An article written directly, so that the class's own writes are not what is tested.
    int artikal(int komId, const QString& sifra, const QString& barKod = {},
                const QVariant& trId = kTip) {
        // Jm_Id is not written, so an article has no unit until a test sets one; the stocktaking
        // test depends on that. The name is "Artikal " plus the code, which the name search uses.
        return Sql::skalar(db(),
                           tRoba("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, "
                                 "Rob_Bar_Kod) "
                                 "VALUES (:k, :tr, :p, :s, :n, :b) RETURNING Rob_Id"),
                           {{tRoba("k"), komId},
                            {tRoba("tr"), trId},
                            {tRoba("p"), kPorez},
                            {tRoba("s"), sifra},
                            {tRoba("n"), QString(tRoba("Artikal ") + sifra)},
                            {tRoba("b"), barKod}})
            .toInt();
    }
    // A valid new article in the properties.
    static void popuni(clsRoba& r) {
        // Must come first: it sets the defaults and proposes a free code, and the lines below then
        // fill in what the checks and links need. Calling popuni again on the same object
        // therefore prepares another new article.
        ASSERT_TRUE(r.PostaviInicijalneVrednosti());
        r.strNaziv = tRoba("Čaj od nane");
        r.lngTrId = kTip;
        r.lngPorId = kPorez;
        r.lngJmId = kJm;
    }
    int broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), tRoba(sql), v).toInt();
    }
    test::TestRukovalac poruke;
};

// The proposal is the highest numeric code of the active firm plus one, padded to five digits: 99
// and 12 give "00100". At "99999" it stays there instead of growing to six digits.
TEST_F(RobaDb, PredlogSifre) {
    struct Slucaj {
        std::vector<const char*> sifre;  // the active firm's codes
        const char* predlog;
    };
    const Slucaj slucajevi[] = {
        {{}, "00001"},
        {{"00099", "00012"}, "00100"},
        {{"99999"}, "99999"},
        {{"A1234"}, "00001"},
        // A code with a letter first does not restart the numbering of the numeric codes.
        {{"00007", "A1234"}, "00008"},
    };
    for (const Slucaj& c : slucajevi) {
        Sql::izvrsi(db(), tRoba("DELETE FROM Roba"));
        // If firms were mixed, the first case would propose "00501" instead of "00001".
        artikal(2, tRoba("00500"));  // another firm's code does not count
        for (const char* s : c.sifre) artikal(1, tRoba(s));
        clsRoba r;
        ASSERT_TRUE(r.PostaviInicijalneVrednosti());
        EXPECT_EQ(r.strSifra, tRoba(c.predlog)) << c.predlog;
        EXPECT_EQ(r.lngBrojKesaUSetu, 1);
        EXPECT_TRUE(r.blnAktivna && r.blnImaPorez && r.blnPrikazNaKasi);
        EXPECT_FALSE(r.blnLek || r.blnEkoTaksa);
    }
}

// Each of the first three rows mends one fault of the row before, so the expected message shows
// the order of the checks: name, code, tax rate. A rate of 0 and one of -1 are both taken as
// missing.
TEST_F(RobaDb, ProvereRedomIBezUpisa) {
    struct Slucaj {
        const char* naziv;
        const char* sifra;
        int porId;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {"   ", "", 0, "Naziv robe je obavezan za unos!"},
        {"Hleb", "  ", 0, "[ifra robe je obavezna za unos!"},
        {"Hleb", "00001", 0, "Porez je obavezan za unos!"},
        {"Hleb", "00001", -1, "Porez je obavezan za unos!"},
    };
    const int postojeci = artikal(1, tRoba("00009"));
    for (const Slucaj& c : slucajevi) {
        clsRoba r;
        popuni(r);
        r.strNaziv = tRoba(c.naziv);
        r.strSifra = tRoba(c.sifra);
        r.lngPorId = c.porId;
        poruke.poruke.clear();
        EXPECT_EQ(r.Dodaj(), 0) << c.poruka;
        EXPECT_EQ(r.Izmeni(postojeci), 0) << c.poruka;
        // One message from Dodaj and one from Izmeni: a check stops at the first fault, even in
        // the first row where all three values are bad.
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst, tRoba(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, tRoba("Roba"));
    }
    // The count shows that Dodaj wrote nothing, and the search for 'Hleb' that Izmeni left the
    // existing article alone.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba"), 1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Rob_NAZIV = 'Hleb'"), 0);
}

// The links below 1 are written as Null on insert and on change; empty texts stay empty.
TEST_F(RobaDb, NullPraviloUnosIIzmena) {
    // Covers zero, the usual "none" value -1 and a further negative number, so the rule is "below
    // 1" and not one special value. The tax rate is not among these links because the checks
    // refuse it when it is missing.
    for (const int c : {0, -1, -2}) {
        clsRoba r;
        popuni(r);
        r.lngTrId = c;
        r.lngJmId = c;
        r.lngGrupId = c;
        r.lngDrzIdPorekla = c;
        const int id = r.Dodaj();
        ASSERT_GT(id, 0);
        const RecordSet rs =
            Sql::upit(db(),
                      tRoba("SELECT Tr_Id, Jm_Id, Grp_Id, Drz_Id_Porekla, Rob_Stara_Sifra, Kom_Id "
                            "FROM Roba WHERE Rob_Id = :id"),
                      {{tRoba("id"), id}});
        for (const char* k : {"Tr_Id", "Jm_Id", "Grp_Id", "Drz_Id_Porekla"})
            EXPECT_TRUE(rs.value(tRoba(k)).isNull()) << k << " " << c;
        // Null and an empty text both read as an empty string, so isNull has to be checked
        // separately.
        EXPECT_FALSE(rs.value(tRoba("Rob_Stara_Sifra")).isNull());
        EXPECT_EQ(rs.value(tRoba("Rob_Stara_Sifra")).toString(), QString());
        EXPECT_EQ(rs.value(tRoba("Kom_Id")).toInt(), 1);

        // Real links are stored first. Otherwise the Nulls found afterwards could be left over
        // from the insert and would prove nothing about Izmeni.
        r.lngTrId = kTip;
        r.lngJmId = kJm;
        ASSERT_EQ(r.Izmeni(id), id);
        r.lngTrId = c;
        r.lngJmId = c;
        ASSERT_EQ(r.Izmeni(id), id);
        EXPECT_EQ(
            broj("SELECT COUNT(*) FROM Roba WHERE Rob_Id = :id AND Tr_Id IS NULL AND Jm_Id IS NULL",
                 {{tRoba("id"), id}}),
            1)
            << c;
    }
}

TEST_F(RobaDb, IzmenaNepostojecegIBrisanje) {
    clsRoba r;
    popuni(r);
    // The data is valid, so the checks pass and the result is -1 for a missing article, not the 0
    // of a refused one.
    EXPECT_EQ(r.Izmeni(999), -1);
    const int id = r.Dodaj();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(r.Brisi(id));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba"), 0);
}

TEST_F(RobaDb, UcitavanjaINazivi) {
    clsRoba r;
    popuni(r);
    r.strStaraSifra = tRoba("ST-1");
    r.dblCena = 12.5;
    const int id = r.Dodaj();
    ASSERT_GT(id, 0);

    // A second object is used so that the values can only come from the database, not from what
    // was set before Dodaj.
    clsRoba u;
    ASSERT_TRUE(u.PostaviSvojstva(id));
    EXPECT_EQ(u.strNaziv, tRoba("Čaj od nane"));
    EXPECT_EQ(u.strStaraSifra, tRoba("ST-1"));
    EXPECT_DOUBLE_EQ(u.dblCena, 12.5);
    EXPECT_EQ(u.strTipRobe, tRoba("ROBA"));
    EXPECT_EQ(u.strOznakaTipaRobe, tRoba("ROB"));
    EXPECT_EQ(u.strJmOznaka, tRoba("kom"));
    EXPECT_DOUBLE_EQ(u.dblStopa, 20);
    EXPECT_EQ(u.lngGrupId, -1);  // Null reads as -1
    EXPECT_EQ(u.lngGrupIdKategorija, -1);

    // The lighter loads keep category and account as they were.
    u.lngGrupIdKategorija = 77;
    // Neither 77 nor 88 is stored for the article, so a load that touched these properties would
    // overwrite them.
    u.lngKonId = 88;
    ASSERT_TRUE(u.PostaviSvojstvaZaMaloprodaju(id));
    ASSERT_TRUE(u.PostaviElementarnaSvojstva(id));
    EXPECT_EQ(u.lngGrupIdKategorija, 77);
    EXPECT_EQ(u.lngKonId, 88);

    // Without a type the full and retail loads find nothing; without a tax rate the rate is -1.
    const int bezTipa = artikal(1, tRoba("00050"), {}, QVariant());
    // The elementary load still finds the same article, so a caller that must handle articles
    // without a type has to use that one.
    EXPECT_FALSE(u.PostaviSvojstva(bezTipa));
    EXPECT_FALSE(u.PostaviSvojstvaZaMaloprodaju(bezTipa));
    EXPECT_TRUE(u.PostaviElementarnaSvojstva(bezTipa));
    Sql::izvrsi(db(), tRoba("UPDATE Roba SET Por_Id = NULL WHERE Rob_Id = :id"),
                {{tRoba("id"), id}});
    // The missing rate does not hide the article, unlike a missing type: the load succeeds, and
    // both the rate and its id read as -1.
    ASSERT_TRUE(u.PostaviSvojstva(id));
    EXPECT_DOUBLE_EQ(u.dblStopa, -1);
    EXPECT_EQ(u.lngPorId, -1);
    EXPECT_EQ(u.DajPorId(id), -1);
    EXPECT_FALSE(u.PostaviSvojstva(12345));
}

// Each kind of key is searched within the active firm, and -1 means not found. The code O'1 checks
// that an apostrophe in a value does not disturb the statement.
TEST_F(RobaDb, TrazenjaPoKljucevima) {
    const int a = artikal(1, tRoba("00001"), tRoba("111"));
    const int b = artikal(1, tRoba("O'1"));
    const int tudji = artikal(2, tRoba("00002"), tRoba("444"));
    Sql::izvrsi(
        db(),
        tRoba("UPDATE Roba SET Rob_Stara_Sifra = 'S1', Rob_Sifra_Dob = 'D-1' WHERE Rob_Id = :id"),
        {{tRoba("id"), a}});
    clsRoba r;
    ASSERT_GT(r.DodajBarKod(a, tRoba("222")), 0);
    ASSERT_GT(r.DodajBarKod(tudji, tRoba("333")), 0);

    struct Slucaj {
        const char *sifra, *stara, *bar;
        int ocekivan;
    };
    // The barcode is looked for in the article itself (111) and among the additional codes (222).
    // 333 and 444 are present in the same two places, but for the other firm's article, so they
    // give -1.
    const Slucaj slucajevi[] = {
        {"00001", "", "", a}, {"O'1", "", "", b},  {"", "S1", "", a},   {"", "", "111", a},
        {"", "", "222", a},   {"", "", "333", -1}, {"", "", "444", -1}, {"00002", "", "", -1},
        {"", "", "", -1},     {"", "", "999", -1},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(r.DajRobId(tRoba(c.sifra), tRoba(c.stara), tRoba(c.bar)), c.ocekivan)
            << c.sifra << c.stara << c.bar;

    // The plain barcode look-up reads Rob_Bar_Kod only.
    EXPECT_EQ(r.DajRobIdPoBarkodu(tRoba("111")), a);
    EXPECT_EQ(r.DajRobIdPoBarkodu(tRoba("222")), -1);
    EXPECT_EQ(r.DajRobIdPoSifri(tRoba("O'1")), b);
    EXPECT_EQ(r.DajRobIdPoSifri(tRoba("00002")), -1);
    // Spaces around the supplier code are trimmed, and a code of spaces alone finds nothing. The
    // second argument narrows the search: with 5 the same code is no longer found.
    EXPECT_EQ(r.DajRobIdPoSifriDobavljaca(tRoba(" D-1 ")), a);
    EXPECT_EQ(r.DajRobIdPoSifriDobavljaca(tRoba("  ")), -1);
    EXPECT_EQ(r.DajRobIdPoSifriDobavljaca(tRoba("D-1"), 5), -1);
    EXPECT_EQ(r.DajRobIdPoNazivu(tRoba("Artikal 00001")), a);
    // This text is the beginning of an existing name, so the search compares the whole name.
    EXPECT_EQ(r.DajRobIdPoNazivu(tRoba("Artikal 0000")), -1);
    EXPECT_TRUE(r.ImaSifreDobavljaca());
    EXPECT_FALSE(r.ImaStareSifre());
}

TEST_F(RobaDb, DodatniBarKodovi) {
    const int a = artikal(1, tRoba("00001"));
    clsRoba r;
    const int bk1 = r.DodajBarKod(a, tRoba("860"));
    const int bk2 = r.DodajBarKod(a, tRoba("123"));
    ASSERT_GT(bk1, 0);
    ASSERT_GT(bk2, 0);
    r.IzlistajBarKodove(a);
    ASSERT_EQ(r.rsBarKodovi.RecordCount(), 2);
    r.rsBarKodovi.MoveFirst();
    // 123 was added second but comes first, so the list does not follow the order of entry.
    EXPECT_EQ(r.rsBarKodovi.value(tRoba("Bk_Kod")).toString(), tRoba("123"));
    EXPECT_TRUE(r.IzmeniBarKod(bk1, tRoba("861")));
    // Loads one code into rsBarKod, which is separate from the list in rsBarKodovi.
    r.VidiBarKod(bk1);
    EXPECT_EQ(r.rsBarKod.value(tRoba("Bk_Kod")).toString(), tRoba("861"));
    EXPECT_EQ(r.DajRobId({}, {}, tRoba("861")), a);
    EXPECT_TRUE(r.BrisiBarKod(bk1));
    EXPECT_EQ(r.DajRobId({}, {}, tRoba("861")), -1);

    // A failing change reports and gives false.
    TestKuka::postavi(1);
    EXPECT_FALSE(r.IzmeniBarKod(bk2, tRoba("999")));
    TestKuka::postavi(0);
    EXPECT_EQ(r.DajRobId({}, {}, tRoba("123")), a);
}

TEST_F(RobaDb, ListeUFirmiIPoUslovu) {
    const int roba = artikal(1, tRoba("00002"));
    const int usluga = artikal(1, tRoba("00001"));
    // Makes the article a service and marks it active with -1. The samoAktivne case below must
    // accept that value as true.
    Sql::izvrsi(db(), tRoba("UPDATE Roba SET Tr_Id = 1, Rob_Aktivna = -1 WHERE Rob_Id = :id"),
                {{tRoba("id"), usluga}});
    artikal(2, tRoba("00003"));
    artikal(1, tRoba("00004"), {}, QVariant());  // no type: left out of the full list
    clsRoba r;
    struct Slucaj {
        UslovRobe uslov;
        std::vector<int> ocekivani;
    };
    // The service has the lower code but the higher id, so the first case also fixes the order by
    // code. The quoted text in the last case is compared as an ordinary type mark and matches
    // nothing.
    const Slucaj slucajevi[] = {
        {{}, {usluga, roba}},
        {{.tipOznaka = tRoba("USL")}, {usluga}},
        {{.tipOznakaIzuzeta = tRoba("USL")}, {roba}},
        {{.samoAktivne = true}, {usluga}},
        {{.tipOznaka = tRoba("x' OR '1'='1")}, {}},
    };
    // The chooser's narrow list has the same rows.
    const auto ids = [&] {
        std::vector<int> r_;
        // Walks whatever rsLista holds at the moment, so it has to be called after each fill.
        for (r.rsLista.MoveFirst(); !r.rsLista.Eof(); r.rsLista.MoveNext())
            r_.push_back(r.rsLista.value(tRoba("Rob_Id")).toInt());
        return r_;
    };
    for (const Slucaj& c : slucajevi) {
        r.NapuniListu(c.uslov);
        EXPECT_EQ(ids(), c.ocekivani);
        r.NapuniListuZaIzborRobe(c.uslov);
        EXPECT_EQ(ids(), c.ocekivani);
    }
    r.NapuniListuZaIzbor({});
    // The article without a type counts here, unlike in the lists above; the other firm's article
    // still does not.
    EXPECT_EQ(r.rsLista.RecordCount(), 3);
    // Stocktaking needs a tax rate and a unit.
    Sql::izvrsi(db(), tRoba("UPDATE Roba SET Jm_Id = 750 WHERE Rob_Id = :id"),
                {{tRoba("id"), roba}});
    // All the firm's articles have a rate, but only this one now has a unit, so one row is left.
    // Its quantity is Null, not 0, before anything is counted.
    r.NapuniListuZaPopis({});
    ASSERT_EQ(r.rsLista.RecordCount(), 1);
    EXPECT_TRUE(r.rsLista.value(tRoba("Kolicina")).isNull());
    r.NapuniListuTipovaRobe();
    EXPECT_GE(r.rsTipRobe.RecordCount(), 4);
    EXPECT_TRUE(poruke.poruke.empty());
}

class RobaFarmacijaDb : public RobaDb {
  protected:
    int lokacija(int komId, bool aktivan, bool komision) {
        return Sql::skalar(
                   db(),
                   tRoba("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Aktivan, Zlg_Komision) "
                         "VALUES (:k, 'L', :a, :ko) RETURNING Zlg_Id"),
                   {{tRoba("k"), komId}, {tRoba("a"), aktivan}, {tRoba("ko"), komision}})
            .toInt();
    }
};

// Pharmacy: a new article gets one empty position in each active non-consignment location of
// the active firm, whole or not at all.
TEST_F(RobaFarmacijaDb, PozicijeSamoUAktivnimLokacijamaFirme) {
    // Only this location meets all the conditions. Each of the next three breaks one: consignment,
    // inactive, other firm.
    const int l1 = lokacija(1, true, false);
    lokacija(1, true, true);
    lokacija(1, false, false);
    lokacija(2, true, false);

    // With another business kind the same insert writes no positions, although a suitable location
    // exists.
    sesija().strVrstaDelatnosti = tRoba("AGENCIJA");
    clsRoba r;
    popuni(r);
    ASSERT_GT(r.Dodaj(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Lag"), 0);

    sesija().strVrstaDelatnosti = tRoba("FARM");
    const QStringList tabele{tRoba("Roba"), tRoba("Stv_Lag")};
    // The fingerprint covers both tables and already includes the article added above, so it shows
    // a row left behind in either one.
    const QString pre = test::otisakTabela(db(), tabele);
    int id = 0;
    // Moves the failure one step further on each try until the insert gets through, so each write
    // of Dodaj fails once. The limit of 50 only keeps the loop finite; the check after it catches
    // the case where no try succeeds.
    for (int n = 1; n < 50 && id <= 0; ++n) {
        TestKuka::postavi(n);
        popuni(r);
        id = r.Dodaj();
        // Switched off before the tables are read, so the hook cannot disturb the comparison.
        TestKuka::postavi(0);
        if (id <= 0) {
            EXPECT_EQ(id, -1);
            EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << n;
        }
    }
    ASSERT_GT(id, 0);
    const RecordSet rs = Sql::upit(
        db(), tRoba("SELECT Zlg_Id, Slg_Kol_Ul, Slg_Oznaka FROM Stv_Lag WHERE Rob_Id = :id"),
        {{tRoba("id"), id}});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(tRoba("Zlg_Id")).toInt(), l1);
    EXPECT_DOUBLE_EQ(rs.value(tRoba("Slg_Kol_Ul")).toDouble(), 0);
    // One position in total: the failed tries left none, and the other three locations got none.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stv_Lag"), 1);
}

}  // namespace

namespace {

// The cash register's look-up over every firm; several matches open the stock chooser of the
// business kind, with the barcode filter where it applies.
TEST_F(RobaDb, DajRobIdZaKasu) {
    // Two pairs share a key across the firms: 555 in the articles themselves and 888 in the
    // additional codes. 777 belongs to one article only and is found without a choice.
    const int a = artikal(1, tRoba("K1"), tRoba("555"));
    const int drugi = artikal(2, tRoba("K2"), tRoba("555"));  // the same barcode in another firm
    const int samo = artikal(2, tRoba("K3"));
    clsRoba r;
    ASSERT_GT(r.DodajBarKod(samo, tRoba("777")), 0);
    ASSERT_GT(r.DodajBarKod(a, tRoba("888")), 0);
    ASSERT_GT(r.DodajBarKod(drugi, tRoba("888")), 0);
    Sql::izvrsi(db(), tRoba("UPDATE Roba SET Rob_Stara_Sifra = 'S' WHERE Rob_Id IN (:a, :b)"),
                {{tRoba("a"), a}, {tRoba("b"), drugi}});

    QString otvoren;
    QVariant filter;
    int izbor = 0;
    const auto izborNaziva = [](const char* ime) {
        // Makes a bare QObject that carries only the form's name, enough for the handler to see
        // which chooser was opened. The name is copied into the inner function because that runs
        // after this one has returned.
        return modMetod::Tvorac{[n = tRoba(ime)] {
                                    auto* o = new QObject;
                                    o->setObjectName(n);
                                    return o;
                                },
                                {tRoba("Show")}};
    };
    const test::ZameniKuku mlp{&modMetod::zameni, tRoba("F_Slg_Izbor_Za_MLP"),
                               izborNaziva("F_Slg_Izbor_Za_MLP")};
    const test::ZameniKuku knjizara{&modMetod::zameni, tRoba("F_Slg_Izbor_Za_Knjizaru"),
                                    izborNaziva("F_Slg_Izbor_Za_Knjizaru")};
    // Plays the user: it notes the form and its barcode filter, then writes the pick into Rob_Id.
    // The locals are captured by reference, so the handler is removed at the end of the test,
    // before they go out of scope.
    Modalno::postaviRukovaoca([&](QObject* f) {
        otvoren = f->objectName();
        filter = f->property("strBarKod");
        f->setProperty("Rob_Id", izbor);
        return 0;
    });
    struct Slucaj {
        const char *sifra, *stara, *bar, *delatnost, *kasa;
        int izbor, ocekivan;
        const char* chooser;  // "" none opened
        bool saFilterom;
    };
    // A pick of 0 means the user chose nothing, which gives -1. The filter is handed over for the
    // HCP register, in either letter case, and for the bookshop, but only when the search was by
    // barcode: the HCP row with an old code has none.
    const Slucaj slucajevi[] = {
        {"K9", "", "", "", "GALEB", 0, -1, "", false},     // none
        {"K2", "", "", "", "GALEB", 0, drugi, "", false},  // another firm's code
        {"", "", "777", "", "GALEB", 0, samo, "", false},  // only in Bar_Kodovi
        {"", "", "555", "", "GALEB", drugi, drugi, "F_Slg_Izbor_Za_MLP", false},
        {"", "", "888", "", "hcp", a, a, "F_Slg_Izbor_Za_MLP", true},
        {"", "S", "", "", "HCP", 0, -1, "F_Slg_Izbor_Za_MLP", false},
        {"", "", "555", "KNJIZARA", "GALEB", a, a, "F_Slg_Izbor_Za_Knjizaru", true},
    };
    for (const Slucaj& c : slucajevi) {
        sesija().strVrstaDelatnosti = tRoba(c.delatnost);
        sesija().strTipKase = tRoba(c.kasa);
        otvoren.clear();
        // An invalid QVariant marks "no filter set", because reading a property the form was never
        // given also returns one.
        filter = QVariant();
        izbor = c.izbor;
        // The class opens nothing: several articles it hands to the screen, which lets the
        // user pick.
        const int klasa = r.DajRobIdZaKasu(tRoba(c.sifra), tRoba(c.stara), tRoba(c.bar));
        EXPECT_TRUE(otvoren.isEmpty());
        // Several matches are reported as kViseRoba, so callers must test for it before using the
        // result as an id.
        EXPECT_EQ(klasa, *c.chooser ? clsRoba::kViseRoba : c.ocekivan) << c.sifra << c.bar;
        EXPECT_EQ(IzaberiRobuZaKasu(tRoba(c.sifra), tRoba(c.stara), tRoba(c.bar)), c.ocekivan)
            << c.sifra << c.stara << c.bar;
        EXPECT_EQ(otvoren, tRoba(c.chooser)) << c.bar;
        EXPECT_EQ(filter.isValid(), c.saFilterom) << c.bar;
        if (c.saFilterom) {
            EXPECT_EQ(filter.toString(), tRoba(c.bar));
        }
    }
    Modalno::postaviRukovaoca({});
    sesija().strVrstaDelatnosti.clear();
    sesija().strTipKase = tRoba("GALEB");
}

}  // namespace

namespace {

// The chooser's list kept across calls, on a database another connection (another
// workstation) writes as well.
class IzborRobeZadrzanDb : public RobaDb {
  protected:
    // The database is kept in a file so that a second connection can open the same data.
    bool uFajlu() const override { return true; }
    void SetUp() override {
        RobaDb::SetUp();
        druga_ = modBaza::otvori(tRoba("izbor_robe_druga"), konString(), false);
    }
    void TearDown() override {
        // The handle is released first, because Qt requires that no copy of a connection is in use
        // when it is removed.
        druga_ = QSqlDatabase();
        modBaza::zatvori(tRoba("izbor_robe_druga"));
        RobaDb::TearDown();
    }
    // The statements a list read runs on this connection (SQLite; -1 elsewhere).
    int naredbiCitanja(clsRoba& r, const UslovRobe& u = {}) {
        // Statements are counted only on SQLite. The list is filled either way, so callers can
        // check the rows everywhere and skip the count when it is negative.
        if (!sqliteVeza(db())) {
            r.NapuniListuZaIzborRobe(u);
            return -1;
        }
        return test::naredbiSqlite(db(), [&] { r.NapuniListuZaIzborRobe(u); });
    }
    // Field `polje` of article `robId` in the list; an invalid QVariant when it is not there.
    static QVariant uListi(clsRoba& r, int robId, const char* polje) {
        // A clone has a position of its own, so the search does not move the cursor of the list
        // under test.
        RecordSet c = r.rsLista.Clone();
        for (c.MoveFirst(); !c.Eof(); c.MoveNext())
            if (c.value(tRoba("Rob_Id")).toInt() == robId) return c.value(tRoba(polje));
        return {};
    }
    QSqlDatabase druga_;
};

// Every change another connection makes to the articles or to a table the list joins shows on
// the next read; an unchanged database gives the kept list after one read of its stamp.
TEST_F(IzborRobeZadrzanDb, ProcitanaPonovoSamoPosleIzmene) {
    const int a = artikal(1, tRoba("00001"));
    const int b = artikal(1, tRoba("00002"));
    // The unit is needed for the case that renames it; without it a change in the units table
    // would not show in these rows.
    Sql::izvrsi(db(), tRoba("UPDATE Roba SET Jm_Id = :j WHERE Kom_Id = 1"), {{tRoba("j"), kJm}});
    artikal(2, tRoba("00009"));
    clsRoba r;
    const int prvo = naredbiCitanja(r);
    ASSERT_EQ(r.rsLista.RecordCount(), 2);
    if (prvo >= 0) EXPECT_EQ(prvo, 2);  // the stamp and the list
    // Unchanged: the same rows again, after the stamp alone.
    {
        clsRoba r2;
        const int n = naredbiCitanja(r2);
        if (n >= 0) EXPECT_EQ(n, 1);
        r.rsLista.MoveFirst();
        // Marks a row in memory only. That r2 shows the mark proves both objects share the kept
        // rows; a fresh read would bring back the stored name.
        r.rsLista.zameniNa(r.rsLista.bookmark(), r.rsLista.indeksPolja(tRoba("Rob_NAZIV")),
                           tRoba("oznaceno"));
        EXPECT_EQ(uListi(r2, a, "Rob_NAZIV").toString(), tRoba("oznaceno"));
    }
    struct Slucaj {
        const char* naziv;
        const char* sql;  // on the other connection; :a and :b the two articles
        int robId;
        const char* polje;
        QVariant ocekivano;  // invalid: the article is not in the list
    };
    // The changes add up and their order matters: b is used before it is deleted. The new
    // article's id is fixed at b + 100 so that it is known in advance, and it is listed although
    // it has no rate or unit.
    const Slucaj slucajevi[] = {
        {"cena", "UPDATE Roba SET Rob_Cena = 3333.33 WHERE Rob_Id = :a", a, "Rob_Cena", 3333.33},
        {"naziv", "UPDATE Roba SET Rob_NAZIV = 'Čaj 0,333 l' WHERE Rob_Id = :b", b, "Rob_NAZIV",
         tRoba("Čaj 0,333 l")},
        {"stopa poreza", "UPDATE Porezi SET Por_Stopa = 99.99 WHERE Por_Id = 4", a, "Por_Stopa",
         99.99},
        {"oznaka tipa", "UPDATE Tipovi_Roba SET Tr_Oznaka = 'RB' WHERE Tr_Id = 13", b, "Tr_Oznaka",
         tRoba("RB")},
        {"jedinica", "UPDATE Jedinice_Mere SET Jm_Oznaka = 'kg' WHERE Jm_Id = 750", a, "Jm_Oznaka",
         tRoba("kg")},
        {"brisanje", "DELETE FROM Roba WHERE Rob_Id = :b", b, "Rob_Id", QVariant()},
        {"unos",
         "INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Id, Rob_Sifra, Rob_NAZIV) "
         "VALUES (1, 13, :b + 100, '00003', 'Novi')",
         b + 100, "Rob_NAZIV", tRoba("Novi")},
    };
    for (const Slucaj& c : slucajevi) {
        Sql::izvrsi(druga_, tRoba(c.sql), {{tRoba("a"), a}, {tRoba("b"), b}});
        clsRoba r2;
        const int n = naredbiCitanja(r2);
        // Two statements again: the stamp differed, so the list was read anew.
        if (n >= 0) EXPECT_EQ(n, 2) << c.naziv;
        const QVariant v = uListi(r2, c.robId, c.polje);
        if (!c.ocekivano.isValid()) {
            EXPECT_FALSE(v.isValid()) << c.naziv;
        } else if (c.ocekivano.typeId() == QMetaType::Double) {
            EXPECT_NEAR(v.toDouble(), c.ocekivano.toDouble(), 1e-9) << c.naziv;
        } else {
            EXPECT_EQ(v.toString(), c.ocekivano.toString()) << c.naziv;
        }
    }
    // Several statements of one transaction on the other connection all show once it commits.
    {
        Transakcija t(druga_);
        Sql::izvrsi(druga_, tRoba("UPDATE Roba SET Rob_Cena = 3.33 WHERE Rob_Id = :a"),
                    {{tRoba("a"), a}});
        Sql::izvrsi(druga_, tRoba("UPDATE Roba SET Rob_NAZIV = 'Drugi' WHERE Rob_Id = :a"),
                    {{tRoba("a"), a}});
        t.Potvrdi();
        clsRoba r2;
        naredbiCitanja(r2);
        EXPECT_NEAR(uListi(r2, a, "Rob_Cena").toDouble(), 3.33, 1e-9);
        EXPECT_EQ(uListi(r2, a, "Rob_NAZIV").toString(), tRoba("Drugi"));
    }
    // In a transaction of its own connection every read sees the changes made in it so far.
    {
        Transakcija t(db());
        clsRoba r2;
        for (const double cena : {3333.33, 99.99}) {
            Sql::izvrsi(db(), tRoba("UPDATE Roba SET Rob_Cena = :c WHERE Rob_Id = :a"),
                        {{tRoba("c"), cena}, {tRoba("a"), a}});
            // A list kept from the first pass would still show 3333.33 in the second, so within a
            // transaction each read must bring the current rows. The last price, 99.99, is what
            // the rollback check below expects.
            r2.NapuniListuZaIzborRobe();
            EXPECT_NEAR(uListi(r2, a, "Rob_Cena").toDouble(), cena, 1e-9);
        }
        t.Potvrdi();
    }
    // A change rolled back on the other connection leaves the stamp, and the list is kept.
    {
        clsRoba r2;
        // Brings the kept list up to date after the commit above; otherwise the next count would
        // be 2 for that reason alone.
        naredbiCitanja(r2);
        // Not confirmed, so leaving the block undoes the change. The next block has to be
        // separate, to read only after that.
        Transakcija t(druga_);
        Sql::izvrsi(druga_, tRoba("UPDATE Roba SET Rob_Cena = 1 WHERE Rob_Id = :a"),
                    {{tRoba("a"), a}});
    }
    {
        clsRoba r2;
        const int n = naredbiCitanja(r2);
        if (n >= 0) EXPECT_EQ(n, 1);
        EXPECT_NEAR(uListi(r2, a, "Rob_Cena").toDouble(), 99.99, 1e-9);
    }
    // Another firm or another condition is a list of its own.
    sesija().lngKomId = 2;
    {
        clsRoba r2;
        naredbiCitanja(r2);
        // Firm 2 has this one article. If the list were kept without regard to the firm, the two
        // rows of firm 1 would show here.
        ASSERT_EQ(r2.rsLista.RecordCount(), 1);
        EXPECT_EQ(r2.rsLista.value(tRoba("Rob_Sifra")).toString(), tRoba("00009"));
    }
    sesija().lngKomId = 1;
    {
        clsRoba r2;
        naredbiCitanja(r2);
        EXPECT_EQ(r2.rsLista.RecordCount(), 2);
        // Both articles of the firm are of another type, so the result is empty. The unfiltered
        // list read just before must not be given back for this condition.
        naredbiCitanja(r2, {.tipOznaka = tRoba("USL")});
        EXPECT_EQ(r2.rsLista.RecordCount(), 0);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// Triggers a restore left out are made again with the next connection, and then renew the
// stamp; while they are all there a connection only counts them.
TEST_F(IzborRobeZadrzanDb, OkidaciPonovoNapravljeni) {
    const int a = artikal(1, tRoba("00001"));
    // On PostgreSQL dropping the function with CASCADE also removes the triggers that call it.
    // Otherwise they are dropped one by one: four tables with insert, update and delete make
    // twelve.
    if (jePostgres())
        Sql::izvrsi(db(), tRoba("DROP FUNCTION opr_nova_oznaka() CASCADE"));
    else
        for (const char* t : {"roba", "tipovi_roba", "porezi", "jedinice_mere"})
            for (const char* d : {"_i", "_u", "_d"})
                Sql::izvrsi(db(), tRoba("DROP TRIGGER opr_roba_") + tRoba(t) + tRoba(d));
    const auto oznaka = [&] {
        return Sql::skalar(db(), tRoba("SELECT Opr_Oznaka FROM Oznake_Promena WHERE Opr_Grupa = "
                                       "'Roba'"));
    };
    const QVariant pre = oznaka();
    Sql::izvrsi(druga_, tRoba("UPDATE Roba SET Rob_Cena = 1.5 WHERE Rob_Id = :a"),
                {{tRoba("a"), a}});
    // Confirms that the triggers are really gone; otherwise the checks after they are remade would
    // prove nothing.
    EXPECT_EQ(oznaka(), pre);  // nothing renews it now
    masterdata::artikli::napraviOznakuIzbora(db());
    masterdata::artikli::napraviOznakuIzbora(db());  // all there: nothing more
    // The first statement changes no value, yet the stamp must be renewed: it follows the write,
    // not a difference in the data. Both run on the other connection, because triggers belong to
    // the database and not to the connection that made them.
    for (const char* sql : {"UPDATE Porezi SET Por_Stopa = Por_Stopa WHERE Por_Id = 4",
                            "UPDATE Roba SET Rob_Cena = 2.5 WHERE Rob_Id = :a"}) {
        const QVariant bio = oznaka();
        Sql::izvrsi(druga_, tRoba(sql), {{tRoba("a"), a}});
        EXPECT_NE(oznaka(), bio) << sql;
    }
}

}  // namespace

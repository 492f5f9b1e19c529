/*
 * Checks the partner pick lists of clsPravnaLica_BUS: what each one holds, when it is read again
 * and, in VPN mode, how it is served from a second database. The helpers fill either database with
 * partners, places, accounts and a natural person, after which a list method is called and its
 * public record set examined. TestKuka supplies the measure: the checkpoints a call passes tell a
 * mere freshness check from a full read, and a chosen checkpoint can be made to fail. That setting
 * is global, so it has to be put back to 0 after use.
 */
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_DAL.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <algorithm>
#include <functional>

using namespace zorel;

namespace {

using Clan = void (clsPravnaLica_BUS::*)(bool&);

// The helpers take the database as a parameter, because the VPN tests fill and read the selection
// database with the same ones.
class IzborDb : public test::BazaTest {
  protected:
    void TearDown() override {
        // The named connections are closed before the base class tears down its part. Tests that
        // stay with the main database pass through here too.
        modBaza::zatvori(QStringLiteral("cnIzbor"));
        modBaza::zatvori(QStringLiteral("test_izbor"));
        BazaTest::TearDown();
    }
    void izvrsi(const QSqlDatabase& b, const QString& sql, const Sql::Vezivanja& v = {}) {
        Sql::izvrsi(b, sql, v);
    }
    // The statement must have the parameter :n, which gets the name.
    int idPo(const QSqlDatabase& b, const char* sql, const QString& naziv) {
        return Sql::skalar(b, QLatin1String(sql), {{QStringLiteral("n"), naziv}}).toInt();
    }
    // Each partner gets the next code, on either database.
    int dodajPartnera(const QSqlDatabase& b, const QString& naziv, int mesId = 0, int vplId = 0) {
        // The counter gives "90001", "90002" and so on, so codes don't repeat within a test on
        // either database. A place or kind of 0 is stored as NULL, not as a reference to a row 0.
        izvrsi(
            b,
            QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Mes_Id, Vpl_Id) "
                           "VALUES (:s, :n, '1001', :m, :v)"),
            {{QStringLiteral("s"), QStringLiteral("9%1").arg(++sifra_, 4, 10, QLatin1Char('0'))},
             {QStringLiteral("n"), naziv},
             {QStringLiteral("m"), mesId > 0 ? QVariant(mesId) : QVariant()},
             {QStringLiteral("v"), vplId > 0 ? QVariant(vplId) : QVariant()}});
        // If the same name is entered twice, the highest id belongs to the row just added.
        return idPo(b, "SELECT MAX(Pl_Id) FROM Pravna_Lica WHERE Pl_Naziv = :n", naziv);
    }
    // No partner left: the firms, which stand on legal persons, go first.
    void isprazniPartnere(const QSqlDatabase& b) {
        // The order follows the references between the tables: a legal person can't be deleted
        // while a firm still points to it.
        for (const char* t : {"Komitenti_Korisnici", "Komitenti", "Pravna_Lica"})
            izvrsi(b, QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
    int dodajMesto(const char* naziv, const QVariant& drzId) {
        // An empty drzId is stored as NULL, which makes a place without a country.
        izvrsi(db(),
               QStringLiteral(
                   "INSERT INTO Mesta (MES_NAZIV, Mes_Sifra, Drz_Id) VALUES (:n, 'M1', :d)"),
               {{QStringLiteral("n"), QLatin1String(naziv)}, {QStringLiteral("d"), drzId}});
        return idPo(db(), "SELECT MAX(Mes_Id) FROM Mesta WHERE MES_NAZIV = :n",
                    QLatin1String(naziv));
    }
    void dodajRacun(const char* kolona, int id, const char* broj) {
        // The owner's column, Pl_Id or Fl_Id, is put into the text because a column name can't be
        // bound as a parameter; the values are bound.
        izvrsi(db(),
               QStringLiteral("INSERT INTO Tekuci_Racuni (%1, Tr_Broj) VALUES (:id, :b)")
                   .arg(QLatin1String(kolona)),
               {{QStringLiteral("id"), id}, {QStringLiteral("b"), QLatin1String(broj)}});
    }

    // Home and foreign places, a place without a country, banks, accounts and a natural person.
    void napuni() {
        // Austria is entered with Drz_Maticna 0, which makes its partners foreign. The home
        // country, Srbija, is already in a new database and is only looked up.
        izvrsi(db(), QStringLiteral("INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka, Drz_Maticna) "
                                    "VALUES ('Austrija', 'AUT', 0)"));
        const int srb =
            idPo(db(), "SELECT Drz_Id FROM Drzave WHERE Drz_Maticna = 1 AND Drz_NAZIV = :n",
                 QStringLiteral("Srbija"));
        const int aut = idPo(db(), "SELECT Drz_Id FROM Drzave WHERE Drz_NAZIV = :n",
                             QStringLiteral("Austrija"));
        const int bg = dodajMesto("Beograd", srb), bec = dodajMesto("Bec", aut),
                  nigde = dodajMesto("Nigde", QVariant());
        izvrsi(db(),
               QStringLiteral(
                   "INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV, Vpl_Banka) VALUES ('Banka', -1)"));
        izvrsi(db(),
               QStringLiteral(
                   "INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV, Vpl_Banka) VALUES ('Firma', 0)"));
        const int banka = idPo(db(), "SELECT Vpl_Id FROM Vrste_Pravnih_Lica WHERE Vpl_NAZIV = :n",
                               QStringLiteral("Banka"));
        const int firma = idPo(db(), "SELECT Vpl_Id FROM Vrste_Pravnih_Lica WHERE Vpl_NAZIV = :n",
                               QStringLiteral("Firma"));
        // The partners cover each pairing of home or foreign with firm or bank, and one more has a
        // place without a country and no kind.
        const int domaca = dodajPartnera(db(), QStringLiteral("Domaca"), bg, firma);
        dodajPartnera(db(), QStringLiteral("Strana"), bec, firma);
        const int bankaD = dodajPartnera(db(), QStringLiteral("Banka D"), bg, banka);
        dodajPartnera(db(), QStringLiteral("Banka S"), bec, banka);
        dodajPartnera(db(), QStringLiteral("Bez drzave"), nigde);
        izvrsi(db(),
               QStringLiteral(
                   "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Petar')"));
        const int fl = idPo(db(), "SELECT Fl_Id FROM Fizicka_Lica WHERE FL_PREZIME = :n",
                            QStringLiteral("Petrovic"));
        // Domaca gets two accounts, so a list with accounts must show it twice. Strana and Banka S
        // get none and must be absent from such lists.
        dodajRacun("Pl_Id", domaca, "160-1");
        dodajRacun("Pl_Id", domaca, "160-2");
        dodajRacun("Pl_Id", bankaD, "908-1");
        dodajRacun("Fl_Id", fl, "205-1");
    }

    static QStringList nazivi(const RecordSet& rs) {
        // Works on a clone, so that reading the names doesn't move the list's own position. The
        // combined lists call the column Naziv, the others Pl_Naziv. Sorting leaves out the
        // question of order but keeps repeated names, which the lists with accounts need.
        RecordSet c = rs.Clone();
        const QString polje = c.indeksPolja(QStringLiteral("Pl_Naziv")) >= 0
                                  ? QStringLiteral("Pl_Naziv")
                                  : QStringLiteral("Naziv");
        QStringList n;
        for (c.MoveFirst(); !c.Eof(); c.MoveNext()) n << c.value(polje).toString();
        std::sort(n.begin(), n.end());
        return n;
    }

    // The checkpoints one call passes.
    static int tacaka(const std::function<void()>& f) {
        // The counter runs on through the whole test, so only the difference belongs to this call.
        const int pre = TestKuka::brojTacaka();
        f();
        return TestKuka::brojTacaka() - pre;
    }

    test::TestRukovalac poruke;
    int sifra_ = 0;
};

// What each list holds: partners without a place or a country stay listed; domestic means the
// home country; natural persons join the combined lists.
TEST_F(IzborDb, SadrzajLista) {
    napuni();
    const QStringList sviPl = {"Banka D", "Banka S",    "Bez drzave",
                               "Domaca",  "Moja firma", "Strana"};
    // Pairs a list method with the record set it fills, both as pointers to members, so that one
    // loop can check all the lists.
    struct Slucaj {
        Clan clan;
        RecordSet clsPravnaLica_BUS::*lista;
        QStringList nazivi;
        std::vector<const char*> kolone;
    };
    const std::vector<const char*> pl = {"Pl_Id",    "Pl_Sifra",  "Pl_Stara_Sifra",
                                         "Pl_Naziv", "Mes_Naziv", "Pl_PIB"};
    const std::vector<const char*> plTr = {"Pl_Id", "Pl_Naziv", "Tr_Id", "Tr_Broj"};
    const std::vector<const char*> plfl = {"Pl_Id", "Fl_Id",     "Sifra",    "Stara_Sifra",
                                           "Naziv", "Mes_Naziv", "Mat_Broj", "PDV"};
    const std::vector<const char*> plflTr = {"Pl_Id", "Fl_Id", "Naziv", "Tr_Id", "Tr_Broj"};
    // Foreign means everything not known to be in the home country: "Bez drzave", the firm without
    // a place and the natural person without one are all listed there. "Banka S" is a bank but is
    // missing from the banks with accounts, as it has none.
    const std::vector<Slucaj> slucajevi = {
        {&clsPravnaLica_BUS::Izbor, &clsPravnaLica_BUS::rsIzbor, sviPl, pl},
        {&clsPravnaLica_BUS::IzborBanaka,
         &clsPravnaLica_BUS::rsIzborBanaka,
         {"Banka D", "Banka S"},
         pl},
        {&clsPravnaLica_BUS::IzborDomacih,
         &clsPravnaLica_BUS::rsIzborDomaci,
         {"Banka D", "Domaca"},
         pl},
        {&clsPravnaLica_BUS::IzborInostranih,
         &clsPravnaLica_BUS::rsIzborInostrani,
         {"Banka S", "Bez drzave", "Moja firma", "Strana"},
         pl},
        {&clsPravnaLica_BUS::IzborInostranihBanaka,
         &clsPravnaLica_BUS::rsIzborInoBanke,
         {"Banka S"},
         pl},
        {&clsPravnaLica_BUS::IzborBanakaSaTR,
         &clsPravnaLica_BUS::rsIzborBanakaSaTR,
         {"Banka D"},
         plTr},
        {&clsPravnaLica_BUS::IzborSaTR,
         &clsPravnaLica_BUS::rsIzborSaTR,
         {"Banka D", "Domaca", "Domaca"},
         plTr},
        {&clsPravnaLica_BUS::IzborDomacihPLFL,
         &clsPravnaLica_BUS::rsIzborDomacihPLFL,
         {"Banka D", "Domaca"},
         plfl},
        {&clsPravnaLica_BUS::IzborInostranihPLFL,
         &clsPravnaLica_BUS::rsIzborInostranihPLFL,
         {"Banka S", "Bez drzave", "Moja firma", "Petrovic Petar", "Strana"},
         plfl},
        {&clsPravnaLica_BUS::IzborPLFL, &clsPravnaLica_BUS::rsIzborPLFL,
         sviPl + QStringList{"Petrovic Petar"}, plfl},
        {&clsPravnaLica_BUS::IzborPLFLSaTR,
         &clsPravnaLica_BUS::rsIzborPLFLSaTR,
         {"Banka D", "Domaca", "Domaca", "Petrovic Petar"},
         plflTr},
    };
    clsPravnaLica_BUS b;
    for (size_t i = 0; i < slucajevi.size(); ++i) {
        const Slucaj& s = slucajevi[i];
        // No forced reading is asked for; a list that was not opened before must be read all the
        // same.
        bool f = false;
        (b.*s.clan)(f);
        const RecordSet& rs = b.*s.lista;
        ASSERT_TRUE(rs.IsOpen()) << i;
        // Both sides are sorted the same way, because appending the natural person to sviPl leaves
        // the names out of order.
        QStringList ocekivano = s.nazivi;
        std::sort(ocekivano.begin(), ocekivano.end());
        EXPECT_EQ(nazivi(rs), ocekivano) << i;
        for (const char* k : s.kolone)
            EXPECT_GE(rs.indeksPolja(QLatin1String(k)), 0) << i << " " << k;
    }
    // A natural person's row carries its Fl_Id and a Pl_Id no legal person has.
    RecordSet c = b.rsIzborPLFL.Clone();
    ASSERT_TRUE(c.Find(QStringLiteral("Naziv = 'Petrovic Petar'")));
    // The 0 is what tells the two kinds of rows apart in a combined list, so code that uses a
    // chosen row must look at Fl_Id when Pl_Id is 0.
    EXPECT_EQ(c.value(QStringLiteral("Pl_Id")).toInt(), 0);
    EXPECT_GT(c.value(QStringLiteral("Fl_Id")).toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The combined lists' "PIB/JMBG" column: a legal person's tax number (not its registration
// number), a natural person's JMBG.
TEST_F(IzborDb, PibIliJmbgUKombinovanimListama) {
    napuni();
    // Both numbers are set and differ, so a list that takes the registration number for the tax
    // number fails the comparison.
    izvrsi(db(), QStringLiteral("UPDATE Pravna_Lica SET Pl_PIB = '101234567', Pl_Maticni_Broj = "
                                "'07654321' WHERE Pl_Naziv = 'Domaca'"));
    izvrsi(db(), QStringLiteral("UPDATE Fizicka_Lica SET Fl_JMBG = '0101990710011' WHERE "
                                "FL_PREZIME = 'Petrovic'"));
    clsPravnaLica_BUS b;
    // Both lists hold Domaca, so both are checked for it. The natural person has no place and is
    // not among the domestic ones, which is why he is looked for only in the full list below.
    for (auto [clan, lista] :
         {std::pair{&clsPravnaLica_BUS::IzborPLFL, &clsPravnaLica_BUS::rsIzborPLFL},
          std::pair{&clsPravnaLica_BUS::IzborDomacihPLFL,
                    &clsPravnaLica_BUS::rsIzborDomacihPLFL}}) {
        bool f = false;
        (b.*clan)(f);
        RecordSet c = (b.*lista).Clone();
        ASSERT_TRUE(c.Find(QStringLiteral("Naziv = 'Domaca'")));
        EXPECT_EQ(c.value(QStringLiteral("Mat_Broj")).toString().trimmed(),
                  QStringLiteral("101234567"));
    }
    RecordSet c = b.rsIzborPLFL.Clone();
    ASSERT_TRUE(c.Find(QStringLiteral("Naziv = 'Petrovic Petar'")));
    EXPECT_EQ(c.value(QStringLiteral("Mat_Broj")).toString().trimmed(),
              QStringLiteral("0101990710011"));
}

// When a list is read again, and which order it has afterwards.
TEST_F(IzborDb, Svezina) {
    // The price of asking for the highest id alone, in checkpoints. A call that costs exactly this
    // has only checked whether the list is fresh; one that costs more has read it again.
    const int najveciID = tacaka([] { clsPravnaLica_DAL().DajNajveciID(); });
    struct Slucaj {
        const char* ime;
        bool procitanaPre;
        std::function<void()> izmedju;
        bool forsiraj;
        bool cita;
        QString sort;  // the order after the opening, the user having chosen "Pl_Naziv DESC"
        int poruka;    // messages shown
    };
    // The cases share one object and one database and depend on their order: the second finds the
    // list the first has read, and the last finds the partners already deleted by the one before
    // it.
    const std::vector<Slucaj> slucajevi = {
        {"nikad procitana", false, {}, false, true, QString(), 0},
        {"sveza", true, {}, false, false, QStringLiteral("Pl_Naziv DESC"), 0},
        {"novi partner", true, [this] { dodajPartnera(db(), QStringLiteral("Novi")); }, false, true,
         QStringLiteral("Pl_Naziv DESC"), 0},
        {"forsirano", true, {}, true, true, QString(), 0},
        {"greska racuna kao zastarela", true, [] { TestKuka::postavi(1); }, false, true,
         QStringLiteral("Pl_Naziv DESC"), 1},
        {"prazna baza", true, [this] { isprazniPartnere(db()); }, false, true,
         QStringLiteral("Pl_Naziv DESC"), 0},
        {"prazna baza ponovo", true, {}, false, true, QStringLiteral("Pl_Naziv DESC"), 0},
    };
    clsPravnaLica_BUS b;
    for (const Slucaj& s : slucajevi) {
        // Only the very first case leaves the list closed on purpose; the others need one that has
        // been read before.
        if (s.procitanaPre && !b.rsIzbor.IsOpen()) {
            bool f = false;
            b.Izbor(f);
        }
        // Acts as the user's click on a heading. A repeated reading must restore this order, while
        // a forced one starts without any, as the expected values show.
        if (b.rsIzbor.IsOpen()) b.rsIzbor.setSort(QStringLiteral("Pl_Naziv DESC"));
        if (s.izmedju) s.izmedju();
        // Cleared after the preparation, so that only messages of the measured opening are
        // counted.
        poruke.poruke.clear();
        // Izbor takes its flag by reference, so it gets a variable of its own and not the constant
        // case.
        bool f = s.forsiraj;
        const int cena = tacaka([&] { b.Izbor(f); });
        EXPECT_EQ(cena > najveciID, s.cita) << s.ime;
        if (!s.cita) {
            EXPECT_EQ(cena, najveciID) << s.ime;
        }
        ASSERT_TRUE(b.rsIzbor.IsOpen()) << s.ime;
        EXPECT_EQ(b.rsIzbor.Sort(), s.sort) << s.ime;
        EXPECT_EQ(int(poruke.poruke.size()), s.poruka) << s.ime;
        if (s.poruka) {
            EXPECT_TRUE(poruke.poruke[0].tekst.contains(QStringLiteral("DAL.PravnaLica"))) << s.ime;
        }
        // A failure still set would strike in the next case's preparation.
        TestKuka::postavi(0);
    }
    // After the partners were deleted the list is open but empty, and it is read anew at each
    // opening, as the last two cases expect.
    EXPECT_EQ(b.rsIzbor.RecordCount(), 0);
}

// A new database knows the kind of banks (kind 3): a legal person entered with it is a bank the
// bank chooser offers, and only such persons are.
TEST_F(IzborDb, BankaSeMozeIzabrati) {
    // Exactly one kind may be marked as a bank, and its id must be 3, since the partner below is
    // entered with that number.
    RecordSet vrste =
        Sql::upit(db(), QStringLiteral("SELECT Vpl_Id, Vpl_Banka FROM Vrste_Pravnih_Lica "
                                       "WHERE Vpl_Banka <> 0"));
    ASSERT_EQ(vrste.RecordCount(), 1);
    EXPECT_EQ(vrste.value(0).toInt(), 3);
    dodajPartnera(db(), QStringLiteral("Moja banka"), 0, 3);
    dodajPartnera(db(), QStringLiteral("Kupac"), 0, 1);
    clsPravnaLica_BUS b;
    // Asks for a forced reading, so the two partners just entered are certain to be considered.
    bool izBaze = true;
    b.IzborBanaka(izBaze);
    EXPECT_TRUE(b.rsIzborBanaka.Clone().Find(QStringLiteral("Pl_Naziv = 'Moja banka'")));
    EXPECT_FALSE(b.rsIzborBanaka.Clone().Find(QStringLiteral("Pl_Naziv = 'Kupac'")));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The shared instance keeps its lists between openings.
TEST_F(IzborDb, DeljenaInstanca) {
    EXPECT_EQ(&clsPravnaLica_BUS::deljeni(), &clsPravnaLica_BUS::deljeni());
}

// Adds a second database and switches the session to VPN mode, so that the list methods take their
// rows from there instead of the main database.
class IzborVpnDb : public IzborDb {
  protected:
    void SetUp() override {
        IzborDb::SetUp();
        // The selection database: a second SQLite file with the tables and no partners.
        konIzbor_ =
            QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/izbor.db");
        // Opened under a name of the test's own, which lets the tests read and change the file
        // beside the connection that the code under test uses.
        QSqlDatabase s = modBaza::otvori(QStringLiteral("test_izbor"), konIzbor_);
        // A new database comes with its own firm and country. They are removed, so that whatever
        // is found later was copied; partners go before places and places before countries, as
        // each refers to the next.
        isprazniPartnere(s);
        for (const char* t : {"Mesta", "Drzave"})
            izvrsi(s, QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The session is switched only when the file is ready, since from here on an opening would
        // go to it.
        sesija().blnVPNKlijent = true;
        sesija().strKonStringZaIzbor = konIzbor_;
    }
    // The false returns the connection as it is, without trying to open it if it is closed.
    QSqlDatabase izbor() { return QSqlDatabase::database(QStringLiteral("test_izbor"), false); }
    // The text is appended as it stands, so a condition may follow the table's name, as in "Drzave
    // WHERE Drz_Maticna = 1".
    int broj(const QSqlDatabase& b, const char* tabela) {
        return Sql::skalar(b, QStringLiteral("SELECT count(*) FROM ") + QLatin1String(tabela))
            .toInt();
    }
    // The connection itself and the session's record of it must both still name the main database;
    // a switch that was not undone would send later work to the selection file.
    void glavnaNetaknuta() {
        EXPECT_EQ(modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)), konString());
        EXPECT_EQ(sesija().strKonekcija, konString());
    }
    QString konIzbor_;
};

// Every opening reads the selection database, after copying what it lacks: country, place and
// partner, names with apostrophes as they stand; partners without a place come too.
TEST_F(IzborVpnDb, ListaIzBazeZaIzbor) {
    napuni();
    // The apostrophe would break a copy that pastes names into SQL text, and the missing place
    // would lose the partner in a copy that goes only through places.
    dodajPartnera(db(), QStringLiteral("O'Brien d.o.o."));
    clsPravnaLica_BUS b;
    bool f = false;
    b.Izbor(f);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(broj(izbor(), "Pravna_Lica"), broj(db(), "Pravna_Lica"));
    // The three places that napuni enters; the partners without one add none.
    EXPECT_EQ(broj(izbor(), "Mesta"), 3);
    EXPECT_EQ(broj(izbor(), "Drzave"), 2);
    EXPECT_EQ(b.rsIzbor.RecordCount(), broj(db(), "Pravna_Lica"));
    // Within the search condition the apostrophe is doubled; the name found has a single one.
    EXPECT_TRUE(b.rsIzbor.Clone().Find(QStringLiteral("Pl_Naziv = 'O''Brien d.o.o.'")));
    // Follows the references within the selection database, so it also proves that the copied
    // partner, place and country still fit together.
    RecordSet m =
        Sql::upit(izbor(), QStringLiteral("SELECT m.MES_NAZIV, d.Drz_NAZIV FROM Pravna_Lica p "
                                          "JOIN Mesta m ON m.Mes_Id = p.Mes_Id JOIN Drzave d "
                                          "ON d.Drz_Id = m.Drz_Id WHERE p.Pl_Naziv = 'Strana'"));
    ASSERT_EQ(m.RecordCount(), 1);
    EXPECT_EQ(m.value(1).toString(), QStringLiteral("Austrija"));
    // The home country stays the home country there: the domestic lists are not empty.
    EXPECT_EQ(
        Sql::skalar(izbor(), QStringLiteral("SELECT Drz_NAZIV FROM Drzave WHERE Drz_Maticna = 1"))
            .toString(),
        Sql::skalar(db(), QStringLiteral("SELECT Drz_NAZIV FROM Drzave WHERE Drz_Maticna = 1"))
            .toString());
    EXPECT_EQ(broj(izbor(), "Drzave WHERE Drz_Maticna = 1"), 1);

    // Only the selection database is asked for the list: a row only it holds is listed.
    dodajPartnera(izbor(), QStringLiteral("Samo u izboru"));
    // The main database has not changed since the last opening, so the added row can only come
    // from the selection database, read once more.
    b.Izbor(f);
    EXPECT_TRUE(b.rsIzbor.Clone().Find(QStringLiteral("Pl_Naziv = 'Samo u izboru'")));
    glavnaNetaknuta();
}

// An error at any step of an opening: the selection database holds all or none of the copy
// (one transaction), a reported error keeps the list as it was, the main connection is untouched;
// the next opening copies everything.
TEST_F(IzborVpnDb, GreskaVracaStanje) {
    clsPravnaLica_BUS b;
    bool f = false;
    // This opening copies the firm alone, so the rows of napuni below are exactly what later
    // openings still have to copy.
    b.Izbor(f);
    ASSERT_EQ(b.rsIzbor.RecordCount(), 1);
    napuni();
    // Takes the selection database back to the firm alone, so that each round has the whole copy
    // to do. Partners are deleted before places and places before countries because of the
    // references.
    const auto vrati = [&] {
        izvrsi(izbor(), QStringLiteral("DELETE FROM Pravna_Lica WHERE Pl_Id > 1"));
        izvrsi(izbor(), QStringLiteral("DELETE FROM Mesta"));
        izvrsi(izbor(), QStringLiteral("DELETE FROM Drzave"));
    };
    const QStringList tabele = {QStringLiteral("Pravna_Lica"), QStringLiteral("Mesta"),
                                QStringLiteral("Drzave")};
    // The state that a failed copy has to leave behind, taken before any row of napuni gets there.
    const QString pre = test::otisakTabela(izbor(), tabele);
    // Counts the checkpoints of an opening that really copies; the loop then makes each of them
    // fail once. The check for more than 4 guards against a loop that passes because it hardly
    // runs.
    const int tacakaOtvaranja = tacaka([&] { b.Izbor(f); });
    ASSERT_GT(tacakaOtvaranja, 4);
    for (int k = 1; k <= tacakaOtvaranja; ++k) {
        vrati();
        poruke.poruke.clear();
        // A list with the single value 77 that no reading would produce: if it is still there
        // after the error, the list was kept.
        b.rsIzbor = Sql::upit(db(), QStringLiteral("SELECT 77 AS Pl_Id"));
        TestKuka::postavi(k);
        b.Izbor(f);
        // Reset before the checks, whose own queries could otherwise meet the failure.
        TestKuka::postavi(0);
        const bool sve = broj(izbor(), "Pravna_Lica") == broj(db(), "Pravna_Lica");
        EXPECT_TRUE(sve || test::otisakTabela(izbor(), tabele) == pre) << k;
        // Only an error reported by BUS.PravnaLica promises to keep the old list. At other steps
        // the opening may go on after the error, so the list isn't checked there.
        const bool bus = std::any_of(poruke.poruke.begin(), poruke.poruke.end(), [](const auto& p) {
            return p.tekst.contains(QStringLiteral("BUS.PravnaLica"));
        });
        if (bus) {
            EXPECT_EQ(b.rsIzbor.RecordCount(), 1) << k;
            EXPECT_EQ(b.rsIzbor.value(0).toInt(), 77) << k;
        }
        glavnaNetaknuta();
    }
    // The same object is used after all the failures, so this also shows that none of them left it
    // unable to copy and read.
    vrati();
    poruke.poruke.clear();
    b.Izbor(f);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(b.rsIzbor.RecordCount(), broj(db(), "Pravna_Lica"));
}

// A selection database that cannot be opened: the error box never shows its password, and the
// main database serves the next opening outside VPN mode.
TEST_F(IzborVpnDb, LozinkaSeNePrikazuje) {
    // Nothing is expected to answer on port 1 of the local machine, so the connection fails with
    // an error whose text could carry the connection string.
    sesija().strKonStringZaIzbor = QStringLiteral(
        "Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=x;User ID=u;Password=TajnaIzbora7");
    clsPravnaLica_BUS b;
    bool f = false;
    b.Izbor(f);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_FALSE(poruke.poruke[0].tekst.contains(QStringLiteral("TajnaIzbora7")));
    // The message must still say where the error arose, so hiding the password can't be done by
    // dropping the whole text.
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(QStringLiteral("Izbor")));
    // There was no earlier list to keep, so after the failure it is still closed.
    EXPECT_FALSE(b.rsIzbor.IsOpen());
    glavnaNetaknuta();
    sesija().blnVPNKlijent = false;
    // The same object now reads the main database, where the firm is the only partner.
    b.Izbor(f);
    EXPECT_EQ(b.rsIzbor.RecordCount(), 1);
}

}  // namespace

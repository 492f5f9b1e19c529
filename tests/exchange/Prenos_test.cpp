/*
 * Exercises clsPrenos against real databases: how it opens the transfer database, how it stores
 * transfer records there, and how it pairs an agency with a client or a business unit with its
 * head office. The fixture answers the choosers and questions from its own fields and collects the
 * messages shown, so no window is needed. Control runs through the global session: a test sets its
 * settings, calls a method, then compares the result, the session, the rows and the messages.
 * Steps within a test build on the rows and the open connection left by earlier steps, so their
 * order matters.
 */
#include "core/KonekcioniString.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/SistemskiParametri.h"
#include "data/Sql.h"
#include "data/Veze.h"
#include "exchange/prenos/clsPrenos.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QCoreApplication>

using namespace zorel;

namespace {

QString tPrenos(const char* t) { return QString::fromUtf8(t); }

// SetUp puts this into the session, and poruke() and the connection checks search for it. It has
// to stay a text that could not turn up in a message or connection string by chance, or those
// checks would fail for no reason.
const QString kLozinka = tPrenos("tajna123");

// The openings, reached as the class reaches them.
class ProbniPrenos : public clsPrenos {
  public:
    using clsPrenos::DiskonektujServerZaPrenos;
    using clsPrenos::KonektujBazuZaPrenos;
    using clsPrenos::KonektujRacunarZaPrenos;
    using clsPrenos::KonektujServerZaPrenos;
    using clsPrenos::NadjiKeIdNaServeruZaPrenos;
};

// The main database is the client's (or the unit's); the transfer databases and the agency's
// are SQLite files of the test's folder. The settings and the connections are put back after.
class PrenosDb : public test::BazaTest {
  protected:
    // The base class runs first because the session is copied only after it. The copy therefore
    // holds whatever the base class set up, and TearDown can hand that same state back before the
    // base class finishes.
    void SetUp() override {
        BazaTest::SetUp();
        staro_ = sesija();
        sesija().strBazaLozinka = kLozinka;
        sesija().lngKomId = 1;
        // postaviRazgovor returns the callbacks that were in place, and they are kept for
        // TearDown. The new ones capture this, so they must not stay installed once the fixture is
        // gone: a later call would reach a destroyed object.
        staroRazgovor_ =
            clsPrenos::postaviRazgovor({.izborRacunara =
                                            [this] {
                                                // Counting the calls lets a test tell "nobody was
                                                // asked" from "asked and answered", which the
                                                // returned value alone would not show.
                                                ++izboraRacunara;
                                                return racunar;
                                            },
                                        .izborAgencije =
                                            [this] {
                                                ++izboraAgencije;
                                                return agencija;
                                            },
                                        .pitanje =
                                            [this](const QString& naslov, const QString& pitanje) {
                                                // Kept as title|question, the same shape poruke()
                                                // gives to messages. The list is not emptied between
                                                // steps, so a comparison sees every question asked
                                                // since the test began.
                                                pitanja << naslov + u'|' + pitanje;
                                                return odgovor;
                                            }});
    }
    // Undoes SetUp in reverse. Both extra connections are closed first, since they can point at
    // files in the test's folder, and the base class comes last.
    void TearDown() override {
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        modBaza::zatvori(tPrenos("agencija"));
        clsPrenos::postaviRazgovor(staroRazgovor_);
        sesija() = staro_;
        BazaTest::TearDown();
    }
    // Gives a complete connection string, not a bare path: "prenos.db" becomes
    // Provider=SQLite;Data Source=<folder>/prenos.db. It can therefore be used wherever a setting
    // accepts a whole string in place of a server name.
    QString fajl(const char* ime) const {
        return tPrenos("Provider=SQLite;Data Source=") + folder() + u'/' + tPrenos(ime);
    }
    // Returns the first value of the statement as a number. It serves both INSERT ... RETURNING,
    // where that value is the new id, and plain SELECTs. A NULL reads as 0, which mesto() relies
    // on.
    static int dodaj(const QSqlDatabase& db, const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db, tPrenos(sql), v).toInt();
    }
    // Both the table and the condition go into the SQL text as they stand, without binding, so
    // pass fixed text here and use dodaj() with bound values for anything else.
    static int broj(const QSqlDatabase& db, const char* tabela, const char* uslov = "1 = 1") {
        return dodaj(db,
                     (std::string("SELECT count(*) FROM ") + tabela + " WHERE " + uslov).c_str());
    }
    static void racunarUBazi(const QSqlDatabase& db, const char* naziv, const QString& kon) {
        Sql::izvrsi(db,
                    tPrenos("INSERT INTO Racunari (Pl_Id, Rac_NAZIV, Rac_ConnectionString) "
                            "VALUES (1, :n, :k)"),
                    {{tPrenos("n"), tPrenos(naziv)}, {tPrenos("k"), kon}});
    }
    // The place of a database's legal persons (the mapping needs its postal code).
    static int mesto(const QSqlDatabase& db) {
        // min() over no rows gives one NULL row, not an empty result, so a missing place arrives
        // here as 0 and falls through to the INSERT. Later calls on the same database then find
        // that row and reuse it.
        const int id =
            dodaj(db, "SELECT min(Mes_Id) FROM Mesta WHERE Mes_Postanski_Broj = '11000'");
        if (id > 0) return id;
        return dodaj(db,
                     "INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Beograd', "
                     "'11000') RETURNING Mes_Id");
    }
    static int pravnoLice(const QSqlDatabase& db, const char* naziv, const char* pib) {
        return dodaj(db,
                     "INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Mes_Id) "
                     "VALUES (:n, :p, -1, 0, :m) RETURNING Pl_Id",
                     {{tPrenos("n"), tPrenos(naziv)},
                      {tPrenos("p"), tPrenos(pib)},
                      {tPrenos("m"), mesto(db)}});
    }
    // Firm 1's legal person, its seed code given up (every new database has that code, and the
    // transfer database's own row keeps it).
    static void prvoLice(const QSqlDatabase& db, const char* naziv, const char* pib) {
        // An UPDATE, so the row with Pl_Id 1 must already exist; without it nothing would change
        // and the later search by PIB would find no such legal person.
        Sql::izvrsi(db,
                    tPrenos("UPDATE Pravna_Lica SET Pl_Naziv = :n, Pl_PIB = :p, Mes_Id = :m, "
                            "Pl_Sifra = NULL WHERE Pl_Id = 1"),
                    {{tPrenos("n"), tPrenos(naziv)},
                     {tPrenos("p"), tPrenos(pib)},
                     {tPrenos("m"), mesto(db)}});
    }
    // The code doubles as the firm's name. A pjId of 0 is stored as NULL, meaning no business
    // unit, and true is stored as -1, the value this schema's flags use.
    static int firma(const QSqlDatabase& db, int plId, int pjId, const char* sifra, bool maticna) {
        return dodaj(db,
                     "INSERT INTO Komitenti (Pl_Id, Pj_Id, Kom_Sifra, Kom_NAZIV, "
                     "Kom_Maticna_Firma, Kom_Aktivan) VALUES (:p, :j, :s, :s, :m, -1) "
                     "RETURNING Kom_Id",
                     {{tPrenos("p"), plId},
                      {tPrenos("j"), pjId > 0 ? QVariant(pjId) : QVariant()},
                      {tPrenos("s"), tPrenos(sifra)},
                      {tPrenos("m"), maticna ? -1 : 0}});
    }
    // Every message shown so far, none with the password; then forgotten.
    std::vector<QString> poruke() {
        // Reading empties the store, so each call returns only what was shown since the previous
        // one. A test that skips a call would see the old messages mixed into its next comparison.
        std::vector<QString> v;
        for (const auto& p : rukovalac.poruke) {
            v.push_back(p.naslov + u'|' + p.tekst);
            EXPECT_FALSE(p.tekst.contains(kLozinka) || p.prikaz.contains(kLozinka))
                << p.tekst.toStdString();
        }
        rukovalac.poruke.clear();
        return v;
    }

    test::TestRukovalac rukovalac;
    // The answers the callbacks give. Left at their defaults, racunar and agencija act as a
    // cancelled pick, and odgovor as a "Da".
    QString racunar;
    int agencija = 0;
    bool odgovor = true;
    int izboraRacunara = 0;
    int izboraAgencije = 0;
    QStringList pitanja;

  private:
    Sesija staro_;
    clsPrenos::Razgovor staroRazgovor_;
};

// The first of the two messages a failed opening shows, in the title|text form of poruke(). The
// space at the end belongs to the text.
const QString kGreskaVeze = tPrenos("Baza|Greska pri konektovanju baze podataka. ");

TEST_F(PrenosDb, OtvaranjaVeze) {
    // The password is replaced by a reference before the string is registered. The catalogue has
    // spaces around its value and the server name also contains FIRMA, so putting in the new
    // catalogue by plain text replacement would damage the server: only Initial Catalog may
    // change, and /nema/FIRMA-srv must survive.
    const QString referenca = Tajne::SkloniLozinku(
        tPrenos("Provider=SQLOLEDB.1;Password=") + kLozinka +
        tPrenos(";User ID=sa;Initial Catalog = FIRMA ;Data Source=/nema/FIRMA-srv"));
    ASSERT_FALSE(referenca.contains(kLozinka));
    const QString jedinica =
        tPrenos("Provider=PostgreSQL;Server=/nema/srv;Database=Firma;User ID=sa");
    enum class Otvaranje { Server, Baza, Racunar };
    // One row of the table: the settings and registered computers before the call, then the
    // result, session string and number of questions expected after it.
    struct Slucaj {
        const char* opis;
        Otvaranje otvaranje;
        QString server;        // ServerZaPrenos or Server
        QStringList racunari;  // registered computers
        QString izbor;         // the chooser's answer
        QString katalog;
        bool otvoreno;
        QString konekcija;  // strKonekcijaZaPrenos after it
        // Stays 0 while at most one computer is registered and becomes 1 with two: {sqlite} is
        // opened directly, while {sqlite, referenca} needs a choice.
        int izbora;
    };
    const QString sqlite = fajl("prenos.db");
    // A failed opening does not always leave the session string blank. When a server was known,
    // the string that was tried stays there, as with /nema/srv; with "?", only spaces or a
    // cancelled choice there was nothing to try, and it ends up blank. Rows without a catalogue
    // expect Prenos as the default.
    const std::vector<Slucaj> slucajevi = {
        {"upitnik", Otvaranje::Server, tPrenos("?"), {}, {}, tPrenos("Prenos"), false, {}, 0},
        {"prazno", Otvaranje::Server, tPrenos("  "), {}, {}, tPrenos("Prenos"), false, {}, 0},
        {"ceo string", Otvaranje::Server, sqlite, {}, {}, tPrenos("Prenos"), true, sqlite, 0},
        {"server: lozinka van teksta",
         Otvaranje::Server,
         tPrenos("/nema/srv"),
         {},
         {},
         tPrenos("Prenos"),
         false,
         tPrenos("Provider=PostgreSQL;Server=/nema/srv;Database=Prenos;User ID=sa"),
         0},
        {"jedan racunar", Otvaranje::Racunar, {}, {sqlite}, {}, tPrenos("Prenos"), true, sqlite, 0},
        {"referenca lozinke, katalog s razmacima, ime u serveru",
         Otvaranje::Racunar,
         {},
         {sqlite, referenca},
         referenca,
         tPrenos("Prenos"),
         false,
         QString(referenca).replace(tPrenos("Initial Catalog = FIRMA "),
                                    tPrenos("Initial Catalog=Prenos")),
         1},
        {"jedinica bez ImeZaPrenos",
         Otvaranje::Racunar,
         {},
         {jedinica},
         {},
         {},
         false,
         QString(jedinica).replace(tPrenos("Firma"), tPrenos("Prenos")),
         0},
        {"centrala bez ImeZaPrenos",
         Otvaranje::Baza,
         tPrenos("/nema/srv"),
         {},
         {},
         {},
         false,
         tPrenos("Provider=PostgreSQL;Server=/nema/srv;Database=Prenos;User ID=sa"),
         0},
        {"izbor otkazan",
         Otvaranje::Racunar,
         {},
         {sqlite, jedinica},
         {},
         tPrenos("Prenos"),
         false,
         {},
         1},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The number of registered computers decides whether the chooser appears, so rows from the
        // previous case must not remain.
        Sql::izvrsi(db(), tPrenos("DELETE FROM Racunari"));
        for (const QString& r : c.racunari) racunarUBazi(db(), "R", r);
        // The same value goes into both settings, because one way of opening takes its server from
        // strServerZaPrenos and another from strBazaServer. One column of the table then covers
        // both.
        sesija().strServerZaPrenos = c.server;
        sesija().strBazaServer = c.server;
        racunar = c.izbor;
        izboraRacunara = 0;
        ProbniPrenos p;
        const bool r = c.otvaranje == Otvaranje::Server ? p.KonektujServerZaPrenos(c.katalog)
                       : c.otvaranje == Otvaranje::Baza ? p.KonektujBazuZaPrenos(c.katalog)
                                                        : p.KonektujRacunarZaPrenos(c.katalog);
        EXPECT_EQ(r, c.otvoreno);
        // The connection is shared and outlives p, so this also checks what a failed attempt does
        // to an earlier one: the case after "ceo string" starts with an open database and must end
        // with a closed one.
        EXPECT_EQ(modBaza::cnPrenos().isOpen(), c.otvoreno);
        // Nothing resets this string between cases. The last case follows one that left a full
        // string behind, so a blank value here shows that the cancelled call cleared it.
        EXPECT_EQ(sesija().strKonekcijaZaPrenos, c.konekcija);
        EXPECT_FALSE(sesija().strKonekcijaZaPrenos.contains(kLozinka));
        EXPECT_EQ(izboraRacunara, c.izbora);
        const std::vector<QString> v = poruke();
        if (c.otvoreno) {
            EXPECT_TRUE(v.empty());
            // the transfer tables are there, the schema applied
            EXPECT_EQ(broj(modBaza::cnPrenos(), "Zag_Prenos"), 0);
        } else {
            // Only the first message has a fixed text to compare. The second is merely counted,
            // though poruke() has already checked that it does not contain the password.
            ASSERT_EQ(v.size(), 2u);
            EXPECT_EQ(v[0], kGreskaVeze);
        }
    }
    // A host: the string names the catalogue and the login, the password goes to the driver.
    if (jePostgres()) {
        // The main database's own string supplies the server, login and catalogue, so the opening
        // is tried on a host known to work. Just the server name is put into the setting, which
        // forces the class to build the rest itself.
        const KonekcioniString k = KonekcioniString::parsiraj(konString());
        sesija().strServerZaPrenos = k.server;
        sesija().strBazaKorisnik = k.korisnik;
        ProbniPrenos h;
        EXPECT_TRUE(h.KonektujServerZaPrenos(k.baza));
        EXPECT_EQ(sesija().strKonekcijaZaPrenos, tPrenos("Provider=PostgreSQL;Server=") + k.server +
                                                     tPrenos(";Database=") + k.baza +
                                                     tPrenos(";User ID=") + k.korisnik);
        EXPECT_TRUE(poruke().empty());
    }
    // Closing twice: the second time says so.
    sesija().strServerZaPrenos = sqlite;
    ProbniPrenos p;
    ASSERT_TRUE(p.KonektujServerZaPrenos(tPrenos("Prenos")));
    EXPECT_TRUE(p.DiskonektujServerZaPrenos());
    EXPECT_FALSE(modBaza::cnPrenos().isOpen());
    EXPECT_TRUE(poruke().empty());
    // Closing an already closed connection still returns true; the message is the only sign. The
    // session string also survives closing, as the last line of the test checks.
    EXPECT_TRUE(p.DiskonektujServerZaPrenos());
    EXPECT_EQ(poruke(),
              std::vector<QString>{tPrenos("Diskonektovanje baze|Baza je vec diskonektovana!")});
    EXPECT_EQ(sesija().strKonekcijaZaPrenos, sqlite);
}

// The records of one transfer database: numbering per agency, child rows, values to the cent.
TEST_F(PrenosDb, ZapisiPrenosa) {
    // On PostgreSQL the main database serves as the transfer database, its procedures there.
    sesija().strServerZaPrenos = jePostgres() ? konString() : fajl("prenos.db");
    ProbniPrenos p;
    ASSERT_TRUE(p.KonektujServerZaPrenos(tPrenos("Prenos")));
    const QSqlDatabase t = modBaza::cnPrenos();
    const int plAgencije = pravnoLice(t, "Agencija", "202");
    const int plKupca = pravnoLice(t, "Kupac", "303");
    // -1 means that this legal person is not an agency yet. After DodajAgenciju the same search
    // gives the new id.
    EXPECT_EQ(p.NadjiAgenciju(plAgencije), -1);
    const int agn = p.DodajAgenciju(plAgencije, {});
    ASSERT_GT(agn, 0);
    EXPECT_EQ(p.NadjiAgenciju(plAgencije), agn);
    const int druga = p.DodajAgenciju(1, tPrenos("Druga"));

    // One header is reused for three inserts, with only the fields under test changed between
    // them, so the rest are equal in all three rows.
    prenos::ZaglavljePrenosa z;
    z.agnId = agn;
    z.plIdKomitenta = 7;
    z.dokId = 5;
    z.plId = plKupca;
    z.datum = QDateTime(QDate(2026, 3, 2), QTime());
    z.dokBrDok = tPrenos("  0001/26  ");
    z.napomena = tPrenos("napomena");
    const int prvi = p.Dodaj(z);
    ASSERT_GT(prvi, 0);
    z.plIdKomitenta = 8;
    z.datum = QDateTime(QDate(2025, 12, 31), QTime());
    const int drugi = p.Dodaj(z);
    z.agnId = druga;
    const int tudji = p.Dodaj(z);
    // The second header has another client and an earlier year but the same agency, and still gets
    // number 2. The third changes only the agency and starts again at 1, so the number depends on
    // neither the client nor the date.
    for (const auto& [id, redBr] : {std::pair{prvi, 1}, std::pair{drugi, 2}, std::pair{tudji, 1}}) {
        p.Vidi(id);
        ASSERT_TRUE(p.rsZJedno.IsOpen());
        EXPECT_EQ(p.rsZJedno.value(tPrenos("Zprn_Red_Br")).toInt(), redBr);
        // ids of 0 stored as 0, the marks 0 by default, the number trimmed
        EXPECT_EQ(p.rsZJedno.value(tPrenos("Pj_Id_Komitenta")), QVariant(0));
        EXPECT_EQ(p.rsZJedno.value(tPrenos("Npl_Id")), QVariant(0));
        EXPECT_EQ(p.rsZJedno.value(tPrenos("Zprn_Preneto")).toInt(), 0);
        EXPECT_EQ(p.rsZJedno.value(tPrenos("Zprn_Proknjizeno")).toInt(), 0);
        EXPECT_EQ(p.rsZJedno.value(tPrenos("Zprn_Dok_Br_Dok")).toString(), tPrenos("0001/26"));
    }
    // Only the first header has client 7; the second, for the same agency, has client 8 and must
    // be filtered out.
    p.Izlistaj(agn, 7, 0);
    ASSERT_EQ(p.rsZlista.RecordCount(), 1);
    EXPECT_EQ(p.rsZlista.value(tPrenos("Dok_Oznaka")).toString(), tPrenos("IR"));
    EXPECT_EQ(p.rsZlista.value(tPrenos("Dok_Naziv")).toString(), tPrenos("Izlazni racun"));
    EXPECT_EQ(p.rsZlista.value(tPrenos("Partner")).toString(), tPrenos("Kupac"));

    // A header without values or additional data.
    p.IzlistajStavke(prvi);
    ASSERT_TRUE(p.rsSlista.IsOpen());
    EXPECT_EQ(p.rsSlista.RecordCount(), 0);
    EXPECT_EQ(p.DajVrednostDodatnogPodatka(prvi, tPrenos("JMBG")), tPrenos(""));
    // Qt's == treats a null QString and an empty one as equal, so the comparison above cannot tell
    // them apart and this check is needed.
    EXPECT_FALSE(p.DajVrednostDodatnogPodatka(prvi, tPrenos("JMBG")).isNull());

    const int ke = p.NadjiKeIdNaServeruZaPrenos(tPrenos("IR"), tPrenos("Kupci"), tPrenos("Kupci"));
    ASSERT_GT(ke, 0);
    // With the document type and element known, a different third argument does not change the id
    // found. An unknown document type gives -1.
    EXPECT_EQ(p.NadjiKeIdNaServeruZaPrenos(tPrenos("IR"), tPrenos("Kupci"), tPrenos("x")), ke);
    EXPECT_EQ(p.NadjiKeIdNaServeruZaPrenos(tPrenos("NEMA"), tPrenos("Kupci"), tPrenos("x")), -1);
    // 3.333 * 99.99 is 333.26667, and the row must read back as exactly 333.27. The comparison has
    // no tolerance, so a value stored without rounding to the cent would fail.
    prenos::VrednostPrenosa v{
        .zprnId = prvi, .keId = ke, .trId = 1, .porId = 1, .vrednost = 3.333 * 99.99};
    ASSERT_GT(p.DodajStavku(v), 0);
    v.vrednost = 1234.56;
    ASSERT_GT(p.DodajStavku(v), 0);
    p.IzlistajStavke(prvi);
    ASSERT_EQ(p.rsSlista.RecordCount(), 2);
    EXPECT_EQ(p.rsSlista.value(tPrenos("Sprn_Vrednost")).toDouble(), 333.27);
    EXPECT_EQ(p.rsSlista.value(tPrenos("Vrednost")).toDouble(), 333.27);
    EXPECT_EQ(p.rsSlista.value(tPrenos("Element")).toString(), tPrenos("Kupci"));
    EXPECT_EQ(p.rsSlista.value(tPrenos("Ke_Naziv")).toString(), tPrenos("Kupci"));
    EXPECT_EQ(p.rsSlista.value(tPrenos("Zlg_Id")), QVariant(0));
    p.rsSlista.MoveNext();
    EXPECT_EQ(p.rsSlista.value(tPrenos("Vrednost")).toDouble(), 1234.56);

    const int roba = p.DodajRobu(
        {.zprnId = prvi, .sifra = tPrenos("ABCDEFGHIJKL"), .kolIzl = 3.333, .prodCena = 99.99});
    ASSERT_GT(roba, 0);
    p.VidiRobu(roba);
    EXPECT_EQ(p.rsROBA.value(tPrenos("Stvr_Sifra")).toString(), tPrenos("ABCDEFGHIJKL"));
    EXPECT_EQ(p.rsROBA.value(tPrenos("Stvr_Kol_Izl")).toDouble(), 3.333);
    // The change sends a new code together with the quantity, but only the quantity may move from
    // 3.333 to 1.5; the code keeps its first value, all twelve characters of it.
    EXPECT_TRUE(p.IzmeniRobu({.stvrId = roba, .sifra = tPrenos("X"), .kolIzl = 1.5}));
    p.VidiRobu(roba);
    EXPECT_EQ(p.rsROBA.value(tPrenos("Stvr_Sifra")).toString(), tPrenos("ABCDEFGHIJKL"));
    EXPECT_EQ(p.rsROBA.value(tPrenos("Stvr_Kol_Izl")).toDouble(), 1.5);

    const int pr = p.DodajPrihodRashod(
        {.zprnId = prvi, .iznos = 1234.56, .porez = 3.333 * 99.99, .dugujeIznos = 1234.56});
    ASSERT_GT(pr, 0);
    p.VidiPrihodRashod(pr);
    EXPECT_EQ(p.rsPRJedno.value(tPrenos("Pr_Iznos")).toDouble(), 1234.56);
    EXPECT_EQ(p.rsPRJedno.value(tPrenos("Pr_Porez")).toDouble(), 333.27);

    const int dp = p.DodajDodatniPodatak(
        {.zprnId = prvi, .polje = tPrenos("JMBG"), .vrednost = tPrenos("0101990710001")});
    ASSERT_GT(dp, 0);
    EXPECT_EQ(p.DajVrednostDodatnogPodatka(prvi, tPrenos("JMBG")), tPrenos("0101990710001"));
    EXPECT_EQ(p.DajVrednostDodatnogPodatka(prvi, tPrenos("TR")), tPrenos(""));
    // The value belongs to both the header and the field name: neither another field of this
    // header nor the same field of another header may return it.
    EXPECT_EQ(p.DajVrednostDodatnogPodatka(drugi, tPrenos("JMBG")), tPrenos(""));

    // Brisi takes the header's rows with it.
    EXPECT_TRUE(p.Brisi(prvi));
    for (const char* tabela :
         {"Zag_Prenos", "Stv_Prenos", "Stv_Roba", "Prihodi_Rashodi", "Dodatni_Podaci"})
        EXPECT_EQ(broj(t, tabela, (std::string("Zprn_Id = ") + std::to_string(prvi)).c_str()), 0)
            << tabela;
    EXPECT_EQ(broj(t, "Zag_Prenos"), 2);
    EXPECT_TRUE(poruke().empty());

    // A failure is reported under the class's source and the member's label.
    const Procedura stara = KatalogProcedura::zameni(
        tPrenos("s_Zag_Prenos_Dodaj"),
        [](PozivProcedure&) { throw Greska(tPrenos("Baza"), tPrenos("veza prekinuta")); });
    EXPECT_EQ(p.Dodaj(z), 0);
    KatalogProcedura::zameni(tPrenos("s_Zag_Prenos_Dodaj"), stara);
    ASSERT_EQ(rukovalac.poruke.size(), 1u);
    EXPECT_TRUE(rukovalac.poruke[0].tekst.contains(tPrenos("BUS.Predajnica")));
    EXPECT_TRUE(rukovalac.poruke[0].tekst.contains(tPrenos("Dodaj")));
    rukovalac.poruke.clear();
}

// The pairing over three databases: the client's (the main one), the agency's and the transfer
// database; then a business unit and its head office on a transfer database of their own.
TEST_F(PrenosDb, UparivanjeAgencijeKomitentaIJedinice) {
    // The same legal person has its own Pl_Id in each database, so PIB is what links them: 101 is
    // the client and 202 the agency everywhere in this test.
    prvoLice(db(), "Klijent", "101");
    const int agencijaKodKlijenta = pravnoLice(db(), "Agencija", "202");
    const QSqlDatabase ag = modBaza::otvori(tPrenos("agencija"), fajl("agencija.db"), true);
    prvoLice(ag, "Agencija", "202");
    const int klijentUAgenciji = firma(ag, pravnoLice(ag, "Klijent", "101"), 0, "00002", false);
    sesija().strServerZaPrenos = fajl("prenos.db");
    sesija().strPrenos = tPrenos("KOMITENT");
    // Rows without Agn_Id are not pairs and are left out. The connection is fetched on each call,
    // so the count follows whichever transfer database is open at that moment.
    const auto parova = [] { return broj(modBaza::cnPrenos(), "Komitenti", "Agn_Id IS NOT NULL"); };

    // First send: the agency is picked, its row, the client and the pair are made.
    agencija = agencijaKodKlijenta;
    clsPrenos prvi;
    ASSERT_TRUE(prvi.PostavljanjeIDova());
    EXPECT_EQ(izboraAgencije, 1);
    EXPECT_TRUE(poruke().empty());
    // This is the agency's id on the transfer database. It must not be mixed up with
    // agencijaKodKlijenta, which is the id in the client's database.
    const int plAgencije =
        dodaj(modBaza::cnPrenos(), "SELECT Pl_Id FROM Pravna_Lica WHERE Pl_PIB = '202'");
    EXPECT_EQ(dodaj(modBaza::cnPrenos(), "SELECT Agn_Id FROM Agencije WHERE Pl_Id = :p",
                    {{tPrenos("p"), plAgencije}}),
              prvi.srv_lngAgnId);
    EXPECT_EQ(prvi.srv_lngPlIdAgencije, plAgencije);
    EXPECT_EQ(prvi.srv_lngPlIdKomitenta,
              dodaj(modBaza::cnPrenos(), "SELECT Pl_Id FROM Pravna_Lica WHERE Pl_PIB = '101'"));
    EXPECT_EQ(prvi.srv_lngPjIdKomitenta, 0);
    EXPECT_EQ(parova(), 1);
    const RecordSet par =
        Sql::upit(modBaza::cnPrenos(), tPrenos("SELECT * FROM Komitenti WHERE Kom_Id = :k"),
                  {{tPrenos("k"), prvi.srv_lngKomId}});
    ASSERT_EQ(par.RecordCount(), 1);
    EXPECT_EQ(par.value(tPrenos("Agn_Id")).toInt(), prvi.srv_lngAgnId);
    EXPECT_EQ(par.value(tPrenos("Pl_Id_Komitenta")).toInt(), prvi.srv_lngPlIdKomitenta);
    EXPECT_TRUE(par.value(tPrenos("Kom_Sifra")).toString().startsWith(u'#'));
    // The pair is unique: a second row of it is refused.
    EXPECT_ANY_THROW(Sql::izvrsi(
        modBaza::cnPrenos(),
        tPrenos("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV, Agn_Id, Pl_Id_Komitenta) "
                "VALUES (:k, '#X', '', :a, :k)"),
        {{tPrenos("k"), prvi.srv_lngPlIdKomitenta}, {tPrenos("a"), prvi.srv_lngAgnId}}));

    // Second send: no chooser, the agency from the pair.
    agencija = 0;
    clsPrenos drugi;
    ASSERT_TRUE(drugi.PostavljanjeIDova());
    EXPECT_EQ(izboraAgencije, 1);
    EXPECT_EQ(drugi.srv_lngAgnId, prvi.srv_lngAgnId);
    EXPECT_EQ(drugi.srv_lngKomId, prvi.srv_lngKomId);
    EXPECT_EQ(parova(), 1);

    {
        // The agency's side, on the client's firm in its own database.
        Veze::NaVezi naAgenciji(tPrenos("agencija"));
        // lngKomId and strPrenos belong to the whole session and do not go back by themselves at
        // the end of this block, which is why both are set again after it.
        sesija().lngKomId = klijentUAgenciji;
        sesija().strPrenos = tPrenos("AGENCIJA");
        clsPrenos a;
        ASSERT_TRUE(a.PostavljanjeIDova_Agencija());
        EXPECT_EQ(a.srv_lngPlIdAgencije, plAgencije);
        EXPECT_EQ(a.srv_lngAgnId, prvi.srv_lngAgnId);
        EXPECT_EQ(a.srv_lngKomId, prvi.srv_lngKomId);
        EXPECT_TRUE(pitanja.isEmpty());
        EXPECT_TRUE(poruke().empty());

        // No parent firm, then two.
        struct Maticne {
            const char* uslov;
            const char* poruka;
        };
        for (const Maticne& m :
             {Maticne{"0", "Prenos|Treba definisati mati~nu firmu!!!"},
              Maticne{"-1", "Prenos|Treba definisati SAMO JEDNU mati~nu firmu!!!"}}) {
            Sql::izvrsi(ag,
                        tPrenos("UPDATE Komitenti SET Kom_Maticna_Firma = ") + tPrenos(m.uslov));
            clsPrenos bez;
            // On the agency's side the result is true even when no agency was resolved. Callers
            // have to look at the ids: -1 for the agency's legal person and 0 for the agency.
            EXPECT_TRUE(bez.PostavljanjeIDova_Agencija());
            EXPECT_EQ(bez.srv_lngPlIdAgencije, -1);
            EXPECT_EQ(bez.srv_lngAgnId, 0);
            EXPECT_EQ(poruke(), std::vector<QString>{tPrenos(m.poruka)});
        }
        // The last pass marked every firm as a parent. Clearing all but firm 1 leaves exactly one,
        // which the following steps need.
        Sql::izvrsi(ag, tPrenos("UPDATE Komitenti SET Kom_Maticna_Firma = 0 WHERE Kom_Id <> 1"));

        // A client not yet on the transfer database: "Ne" leaves it there, "Da" registers it.
        sesija().lngKomId = firma(ag, pravnoLice(ag, "Novi", "404"), 0, "00003", false);
        odgovor = false;
        clsPrenos ne;
        EXPECT_TRUE(ne.PostavljanjeIDova_Agencija());
        EXPECT_EQ(ne.srv_lngPlIdKomitenta, -1);
        EXPECT_EQ(ne.srv_lngAgnId, 0);
        EXPECT_EQ(poruke(), std::vector<QString>{
                                tPrenos("Prenos|Komitent nije registrovan na serveru za prenos!")});
        EXPECT_EQ(pitanja, QStringList{tPrenos("Prenos|@elite li da ga registrujete?")});
        EXPECT_EQ(broj(modBaza::cnPrenos(), "Pravna_Lica", "Pl_PIB = '404'"), 0);
        odgovor = true;
        clsPrenos da;
        EXPECT_TRUE(da.PostavljanjeIDova_Agencija());
        EXPECT_GT(da.srv_lngPlIdKomitenta, 0);
        EXPECT_EQ(da.srv_lngAgnId, prvi.srv_lngAgnId);
        // Two clients of the same agency: the pair from the first send and the one just
        // registered.
        EXPECT_EQ(parova(), 2);
        // The result is not needed. The call checks these messages for the password and empties
        // the store for the next comparison.
        poruke();
    }

    // A client firm that cancels the pick: nothing is written.
    sesija().strPrenos = tPrenos("KOMITENT");
    sesija().lngKomId = firma(db(), pravnoLice(db(), "Drugi", "505"), 0, "00002", false);
    // An agency without PIB: its mapping says so and nothing is paired (no agency of nobody).
    agencija = pravnoLice(db(), "Bez PIB-a", "");
    clsPrenos bezPib;
    // Unlike the agency's side, the client's side returns false when it cannot pair, so the
    // transfer can stop there.
    EXPECT_FALSE(bezPib.PostavljanjeIDova());
    EXPECT_EQ(poruke(), std::vector<QString>{tPrenos("Prenos!|Bez PIB-a nema PIB!!! ")});
    EXPECT_EQ(broj(modBaza::cnPrenos(), "Agencije"), 1);
    EXPECT_EQ(parova(), 2);
    agencija = 0;
    clsPrenos otkazan;
    EXPECT_FALSE(otkazan.PostavljanjeIDova());
    EXPECT_EQ(otkazan.srv_lngAgnId, 0);
    EXPECT_EQ(poruke(), std::vector<QString>{tPrenos("Prenos.|Niste registrovani!!!")});
    EXPECT_EQ(parova(), 2);
    EXPECT_EQ(broj(modBaza::cnPrenos(), "Agencije"), 1);

    // A client paired twice.
    sesija().lngKomId = 1;
    // A pair is unique by agency and client together, so the same client can be entered again
    // under a second agency. The client's side then cannot tell which one is meant: it gives -1 as
    // the agency, whereas a cancelled pick gives 0.
    const int druga = dodaj(modBaza::cnPrenos(),
                            "INSERT INTO Agencije (Pl_Id, Agn_Naziv) VALUES (1, '') "
                            "RETURNING Agn_Id");
    Sql::izvrsi(modBaza::cnPrenos(),
                tPrenos("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV, Agn_Id, "
                        "Pl_Id_Komitenta) VALUES (:k, '#Y', '', :a, :k)"),
                {{tPrenos("k"), prvi.srv_lngPlIdKomitenta}, {tPrenos("a"), druga}});
    clsPrenos dupli;
    EXPECT_FALSE(dupli.PostavljanjeIDova());
    EXPECT_EQ(dupli.srv_lngAgnId, -1);
    EXPECT_EQ(poruke(), std::vector<QString>{
                            tPrenos("Prenos|Dupli komitent!!! Molimo Vas da se za pomo} obratite "
                                    "tehni~koj podr{ci!")});

    // A business unit pairs its company with itself; head office finds the same pair.
    const int pj = dodaj(db(),
                         "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv, Pj_Adresa) "
                         "VALUES (1, 1, 'Radnja', 'Ulica 1') RETURNING Pj_Id");
    const int jedinica = firma(db(), 1, pj, "00004", false);
    // The only registered computer, so the unit's opening takes it without asking. From here on
    // the transfer database is centrala.db, which has none of the pairs made above.
    racunarUBazi(db(), "Centrala", fajl("centrala.db"));
    sesija().lngKomId = jedinica;
    int agnCentrale = 0;
    int komCentrale = 0;
    // The first pass creates the agency and the pair, and the second must find them: the counts
    // stay at 1 and both ids match those saved from the first.
    for (int slanje = 0; slanje < 2; ++slanje) {
        clsPrenos u;
        ASSERT_TRUE(u.PostavljanjeIDova_PJ_Centrala());
        EXPECT_EQ(izboraRacunara, 0);
        const QSqlDatabase c = modBaza::cnPrenos();
        EXPECT_EQ(dodaj(c, "SELECT Pl_Id FROM Agencije WHERE Agn_Id = :a",
                        {{tPrenos("a"), u.srv_lngAgnId}}),
                  u.srv_lngPlIdKomitenta);
        EXPECT_EQ(broj(c, "Agencije"), 1);
        EXPECT_EQ(broj(c, "Komitenti", "Agn_Id IS NOT NULL"), 1);
        EXPECT_GT(u.srv_lngPjIdKomitenta, 0);
        if (slanje == 1) {
            EXPECT_EQ(u.srv_lngAgnId, agnCentrale);
            EXPECT_EQ(u.srv_lngKomId, komCentrale);
        }
        agnCentrale = u.srv_lngAgnId;
        komCentrale = u.srv_lngKomId;
    }
    EXPECT_TRUE(poruke().empty());
    sesija().lngKomId = 1;
    sesija().strBazaServer = fajl("centrala.db");
    // With this on, the ids found are also shown as messages, which the last check compares. The
    // agency and the client carry the same plId there, because the company is paired with itself.
    // TearDown restores the session, so the setting does not reach other tests.
    sesija().blnServisniRezim = true;
    clsPrenos centrala;
    // The unit is given by its id in the main database, while srv_lngPjIdKomitenta holds the one
    // on the transfer database. Head office must arrive at the pair the unit made, not create
    // another.
    ASSERT_TRUE(centrala.PostavljanjeIDova_Centrala_PJ(pj));
    EXPECT_EQ(centrala.srv_lngAgnId, agnCentrale);
    EXPECT_EQ(centrala.srv_lngKomId, komCentrale);
    const QString pjId = QString::number(centrala.srv_lngPjIdKomitenta);
    const QString plId = QString::number(centrala.srv_lngPlIdKomitenta);
    // plain boxes under the application's title
    const QString n = QCoreApplication::applicationName() + u'|';
    EXPECT_EQ(poruke(), (std::vector<QString>{
                            n + tPrenos("srv_lngPlIdAgencije : ") + plId,
                            n + tPrenos("srv_lngPlIdKomitenta : ") + plId,
                            n + tPrenos("srv_lngPjIdKomitenta : ") + pjId,
                            n + tPrenos("srv_lngAgnId : ") + QString::number(agnCentrale)}));
}

}  // namespace

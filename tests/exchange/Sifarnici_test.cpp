// Code lists copied into another site's database, and the sales agent's synchronisation with
// head office: the local database is cnBaza, the other site a second database of the same
// engine with the whole schema.
#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "exchange/prenos/clsPrenos.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDateTime>
#include <QSet>
#include <cmath>

using namespace zorel;

namespace {

// Name of the connection to the second database. TearDown closes it by this same name, so a test
// that opens another connection must pick a different one.
const QString kDruga = QStringLiteral("drugaBaza");

// Runs a statement that yields one value and converts it to int. A NULL converts to 0, which the
// tests read as "none". INSERT ... RETURNING goes through here too, so one call both makes a row
// and hands back its key.
int id(const QSqlDatabase& d, const char* sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(d, s(sql), v).toInt();
}
// The same for prices and quantities, whose fraction id() would lose: 12.5 has to come back as
// 12.5.
double broj(const QSqlDatabase& d, const char* sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(d, s(sql), v).toDouble();
}
// Finds or makes the place with postal code 11000 in the given database. On a table without it
// min() gives NULL, read as 0, and the row is inserted; later calls reuse it, so several partners
// made in one database share one place.
int mesto(const QSqlDatabase& d) {
    const int m = id(d, "SELECT min(Mes_Id) FROM Mesta WHERE Mes_Postanski_Broj = '11000'");
    return m > 0 ? m
                 : id(d,
                      "INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Beograd', "
                      "'11000') RETURNING Mes_Id");
}
// Inserts a legal person and returns its key. The PIB is what the copy matches partners by, so an
// empty or blank one makes a row that cannot be matched. The place is taken from the same database
// d, because the keys of the two databases are independent.
int pravnoLice(const QSqlDatabase& d, const char* naziv, const char* pib) {
    return id(d,
              "INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Mes_Id) VALUES "
              "(:n, :p, -1, 0, :m) RETURNING Pl_Id",
              {{s("n"), s(naziv)}, {s("p"), s(pib)}, {s("m"), mesto(d)}});
}
// Inserts a natural person, matched between databases by JMBG; an empty one makes a row that the
// copy has to skip.
int fizickoLice(const QSqlDatabase& d, const char* prezime, const char* jmbg) {
    return id(d,
              "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG, Mes_Id) VALUES (:p, 'Ime', "
              ":j, :m) RETURNING Fl_Id",
              {{s("p"), s(prezime)}, {s("j"), s(jmbg)}, {s("m"), mesto(d)}});
}
// Inserts an article for unit 1, with the code serving as its name as well (:s is bound once and
// used twice). True is stored as -1 and false as 0. The bags per set differ from 1 only where a
// test needs to see whether that column was copied or overwritten.
int artikal(const QSqlDatabase& d, const char* sifra, bool aktivna = true, int kesa = 1) {
    return id(d,
              "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna, "
              "Rob_Broj_Kesa_U_Setu) VALUES (1, 13, 4, 750, :s, :s, :a, :k) RETURNING Rob_Id",
              {{s("s"), s(sifra)}, {s("a"), aktivna ? -1 : 0}, {s("k"), kesa}});
}
int lager(const QSqlDatabase& d) {
    return id(d,
              "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
              "VALUES (1, 1, 'Magacin', 0, -1) RETURNING Zlg_Id");
}
// Writes a stock position with its values derived from quantity and selling price, so that they
// agree from the start: 10 in, 4 out at 120 gives 1200 in and 480 out. The cost price is fixed at
// 1.
void pozicija(const QSqlDatabase& d, int zlg, int rob, double ul, double izl, double cena) {
    Sql::izvrsi(d,
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Prod_Cen, "
                  "Slg_Pros_Cen, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES (:z, :r, :u, :i, :c, "
                  "1, :vu, :vi)"),
                {{s("z"), zlg},
                 {s("r"), rob},
                 {s("u"), ul},
                 {s("i"), izl},
                 {s("c"), cena},
                 {s("vu"), ul * cena},
                 {s("vi"), izl * cena}});
}

// Gives a test two databases and a scripted user. The dialogs of clsPrenos are replaced by
// callbacks that read their answers from the fields below and record what was asked, so a test
// sets the fields, runs the copy and then compares both databases and the records.
class SifarniciDb : public test::BazaTest {
  protected:
    // The base SetUp has to run first: db(), konString() and folder() are used straight after it.
    void SetUp() override {
        BazaTest::SetUp();
        if (jePostgres()) {
            // The second name is derived from the main database's name, so fixtures running on
            // differently named databases do not collide.
            ime_ = KonekcioniString::parsiraj(konString()).baza + s("_druga");
            // A run that was broken off may have left the database behind, and CREATE DATABASE
            // fails on an existing name.
            test::obrisiBazu(db(), ime_);
            // Names cannot be bound as parameters in CREATE DATABASE, so they are quoted as
            // identifiers. The template's name carries the schema fingerprint, which ties the copy
            // to the current schema.
            Sql::izvrsi(
                db(),
                s("CREATE DATABASE ") + Dijalekt::navediTacno(ime_) + s(" TEMPLATE ") +
                    Dijalekt::navediTacno(s("zorel_tpl_") + QString::fromLatin1(Shema::otisak())) +
                    s(" STRATEGY FILE_COPY"));
            druga_ = postgresKonString(ime_);
        } else {
            // On SQLite the second database is just another file in the test's folder, so it needs
            // no dropping of its own in TearDown.
            druga_ = s("Provider=SQLite;Data Source=") + folder() + s("/druga.db");
        }
        d_ = modBaza::otvori(kDruga, druga_, true);
        // Installs the scripted dialogs and keeps the former ones for TearDown. The callbacks
        // capture this, so they must not stay installed after the fixture is gone.
        staro_ =
            clsPrenos::postaviRazgovor({.pitanje =
                                            [this](const QString& naslov, const QString& pitanje) {
                                                // Title and text are joined with a bar, the same
                                                // form tekstovi() uses for messages, so both lists
                                                // are compared alike.
                                                pitanja << naslov + u'|' + pitanje;
                                                return odgovor;
                                            },
                                        .izborZaPrenos =
                                            [this](RecordSet& rsZ, bool blnStavke) {
                                                // A copy of code lists must ask for the choice with
                                                // this argument false; any other value fails the
                                                // test from inside the dialog.
                                                EXPECT_FALSE(blnStavke);
                                                ++izbora;
                                                // Plays the user in front of the list of tables:
                                                // notes the count offered under each mark and
                                                // unticks the marks named in neoznaceno. The record
                                                // set comes by reference, so the unticking reaches
                                                // the copy that asked.
                                                for (rsZ.MoveFirst(); !rsZ.Eof(); rsZ.MoveNext()) {
                                                    const QString o =
                                                        rsZ.value(s("Oznaka")).toString();
                                                    ponudjeno[o] = rsZ.value(s("Broj")).toInt();
                                                    if (neoznaceno.contains(o))
                                                        rsZ.setValue(s("Prenos"), false);
                                                }
                                                return potvrdi;
                                            },
                                        .izborRacunaraSaId =
                                            [this] {
                                                // The chosen computer as key and connection string.
                                                // A key of 0 stands for "none chosen", and the copy
                                                // then ends before offering any table.
                                                return std::pair{racId, racString};
                                            }});
        // By default the copy goes to the second database; a test may point it elsewhere before
        // the call.
        racString = druga_;
    }
    // The order matters. The dialogs go back first, then the connections are closed, because
    // PostgreSQL refuses to drop a database that is still in use. The base TearDown comes last,
    // since the drop itself runs over db().
    void TearDown() override {
        clsPrenos::postaviRazgovor(staro_);
        // Qt wants no live copy of a connection when it is removed, so the handle kept here is
        // emptied before the name is closed.
        d_ = QSqlDatabase();
        modBaza::zatvori(kDruga);
        modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        modBaza::zatvori(QStringLiteral("ZaPrenos"));
        if (jePostgres()) test::obrisiBazu(db(), ime_);
        BazaTest::TearDown();
    }
    // All messages shown so far, in order, as title and text. Reading does not clear them: a test
    // that makes several copies and compares the list exactly has to empty poruke.poruke between
    // them.
    QStringList tekstovi() const {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.naslov + u'|' + p.tekst;
        return t;
    }

    QSqlDatabase d_;  // the other site
    QString druga_, ime_;
    // The dialogs in force before SetUp, put back by TearDown.
    clsPrenos::Razgovor staro_;
    test::TestRukovalac poruke;
    // The answers.
    int racId = 1;
    QString racString;
    // Marks (PL, FL, ROB) that the scripted user unticks; empty means that everything offered is
    // taken.
    QSet<QString> neoznaceno;
    // potvrdi confirms or cancels the choice of tables, odgovor answers each yes/no question in
    // the same way.
    bool potvrdi = true, odgovor = true;
    // What was asked and offered.
    QStringList pitanja;
    // How many times the choice of tables was shown, which tells a copy cancelled there from one
    // that ended earlier.
    int izbora = 0;
    // Mark to offered row count. Entries are only added or overwritten, so a test comparing the
    // set of marks clears it before each copy.
    QHash<QString, int> ponudjeno;
};

// ---- Code lists into a business unit

TEST_F(SifarniciDb, PrenosNaJedinicuDodajeSamoNedostajuce) {
    pravnoLice(db(), "Alfa", "111");
    pravnoLice(db(), "Bez PIB-a", "  ");
    pravnoLice(db(), "Gama nova", "333");
    // The same PIB under another name, so that both a duplicate and an overwritten name would
    // show.
    const int gamaTamo = pravnoLice(d_, "Gama stara", "333");
    fizickoLice(db(), "Petrovic", "0101990710011");
    fizickoLice(db(), "Bez JMBG", "");
    artikal(db(), "R-1");
    // A code made of one blank counts as no code, like the blank PIB and the empty JMBG above.
    artikal(db(), " ");
    // Counted after the unit's own rows are made and before the copy. The checks below use
    // differences, so rows the schema brings along do not disturb them.
    const int plPre = id(d_, "SELECT count(*) FROM Pravna_Lica");
    const int flPre = id(d_, "SELECT count(*) FROM Fizicka_Lica");
    const int robPre = id(d_, "SELECT count(*) FROM Roba");

    clsPrenos().PrenosSifarnikaNaPoslovnuJedinicu();
    EXPECT_EQ(tekstovi(), (QStringList{s("Prenos podataka.|Odaberite Va{u poslovnu jedinicu!!!"),
                                       s("Prenos|Prenos izvr{en!!!")}));
    // The counts cover every row, those without a key too.
    EXPECT_EQ(ponudjeno.value(s("PL")), id(db(), "SELECT count(*) FROM Pravna_Lica"));
    EXPECT_EQ(ponudjeno.value(s("FL")), id(db(), "SELECT count(*) FROM Fizicka_Lica"));
    // Articles are counted for unit 1 only, while both kinds of persons are counted over the whole
    // table.
    EXPECT_EQ(ponudjeno.value(s("ROB")), id(db(), "SELECT count(*) FROM Roba WHERE Kom_Id = 1"));
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Pravna_Lica WHERE Pl_PIB = '111'"), 1);
    // Found by its PIB: neither duplicated nor changed.
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Pravna_Lica WHERE Pl_PIB = '333'"), 1);
    // Read by the key the row had before the copy, so a row deleted and made anew under the same
    // PIB would not pass.
    EXPECT_EQ(Sql::skalar(d_, s("SELECT Pl_Naziv FROM Pravna_Lica WHERE Pl_Id = :i"),
                          {{s("i"), gamaTamo}})
                  .toString(),
              s("Gama stara"));
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Pravna_Lica WHERE Pl_Naziv = 'Bez PIB-a'"), 0);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Fizicka_Lica WHERE Fl_JMBG = '0101990710011'"), 1);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Fizicka_Lica WHERE FL_PREZIME = 'Bez JMBG'"), 0);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Roba WHERE Rob_Sifra = 'R-1'"), 1);
    // One of three partners is added: Alfa is new, the blank PIB is skipped and 333 is already
    // there. Persons and articles likewise gain one row each.
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Pravna_Lica") - plPre, 1);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Fizicka_Lica") - flPre, 1);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Roba") - robPre, 1);

    // A second copy adds nothing.
    const QStringList tabele{s("Pravna_Lica"), s("Fizicka_Lica"), s("Roba"), s("Mesta")};
    // Taken after the first copy and compared after the second. Places are included because
    // copying a partner can make a place as well.
    const QString otisak = test::otisakTabela(d_, tabele);
    clsPrenos().PrenosSifarnikaNaPoslovnuJedinicu();
    EXPECT_EQ(test::otisakTabela(d_, tabele), otisak);
}

// Partners sharing a place and a municipality: each made at the unit once (or found there) and
// given to every one of them. An article whose code the unit has is left as it is there.
TEST_F(SifarniciDb, MestaIKljuceviNaJedinici) {
    // Makes a place with a given postal code without looking for an existing one, unlike mesto(),
    // so the test decides which side has which place.
    const auto mestoOpstina = [](const QSqlDatabase& d, const char* naziv, const char* broj) {
        return id(d,
                  "INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES (:n, :b) RETURNING "
                  "Mes_Id",
                  {{s("n"), s(naziv)}, {s("b"), s(broj)}});
    };
    const int ops = id(db(),
                       "INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('077', 'Vracar') "
                       "RETURNING Ops_Id");
    const int kg = mestoOpstina(db(), "Kragujevac", "34000");
    const int ns = mestoOpstina(db(), "Novi Sad", "21000");
    // The unit has Novi Sad but not Kragujevac. Made in a different order than here, the rows can
    // carry crossed keys: if both databases start alike, Novi Sad there gets the number Kragujevac
    // has here, and a key copied without mapping would point to the wrong place.
    const int nsTamo = mestoOpstina(d_, "Novi Sad", "21000");
    struct Partner {
        const char* naziv;
        const char* pib;
        int mes, ops;
    };
    // The first two partners share a new place and a new municipality, the third has no
    // municipality (0 is stored as NULL), and the fourth joins a place the unit already had with
    // the municipality made for the others.
    for (const Partner& p : {Partner{"Prvi", "101", kg, ops}, Partner{"Drugi", "102", kg, ops},
                             Partner{"Treci", "103", ns, 0}, Partner{"Cetvrti", "104", ns, ops}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Mes_Id, "
                      "Ops_Id) VALUES (:n, :p, -1, 0, :m, :o)"),
                    {{s("n"), s(p.naziv)},
                     {s("p"), s(p.pib)},
                     {s("m"), p.mes},
                     {s("o"), p.ops > 0 ? QVariant(p.ops) : QVariant()}});
    artikal(db(), "AB-1");
    artikal(db(), "R-2");
    // Inactive and with 3 bags per set, against an active article with 1 here, so an overwrite
    // would be visible.
    const int abTamo = artikal(d_, "AB-1", false, 3);
    const int mestaPre = id(d_, "SELECT count(*) FROM Mesta");
    const int robPre = id(d_, "SELECT count(*) FROM Roba");

    clsPrenos().PrenosSifarnikaNaPoslovnuJedinicu();
    EXPECT_EQ(tekstovi().last(), s("Prenos|Prenos izvr{en!!!"));
    // The keys given at the unit. min() would hide a duplicate, so the number of rows is checked
    // separately just below.
    const int kgTamo = id(d_, "SELECT min(Mes_Id) FROM Mesta WHERE Mes_Postanski_Broj = '34000'");
    const int opsTamo = id(d_, "SELECT min(Ops_Id) FROM Opstine WHERE Ops_Sifra = '077'");
    // Exactly one new place: Kragujevac was made once for two partners and Novi Sad was found.
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Mesta") - mestaPre, 1);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Opstine WHERE Ops_Sifra = '077'"), 1);
    struct Ocekivano {
        const char* pib;
        int mes, ops;
    };
    for (const Ocekivano& o : {Ocekivano{"101", kgTamo, opsTamo}, Ocekivano{"102", kgTamo, opsTamo},
                               Ocekivano{"103", nsTamo, 0}, Ocekivano{"104", nsTamo, opsTamo}}) {
        SCOPED_TRACE(o.pib);
        EXPECT_EQ(
            id(d_, "SELECT count(*) FROM Pravna_Lica WHERE Pl_PIB = :p", {{s("p"), s(o.pib)}}), 1);
        EXPECT_EQ(id(d_, "SELECT Mes_Id FROM Pravna_Lica WHERE Pl_PIB = :p", {{s("p"), s(o.pib)}}),
                  o.mes);
        // COALESCE turns a missing municipality into 0, the value expected for partner 103.
        EXPECT_EQ(id(d_, "SELECT COALESCE(Ops_Id, 0) FROM Pravna_Lica WHERE Pl_PIB = :p",
                     {{s("p"), s(o.pib)}}),
                  o.ops);
    }
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Roba") - robPre, 1);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Roba WHERE Rob_Sifra = 'AB-1'"), 1);
    EXPECT_EQ(id(d_, "SELECT Rob_Broj_Kesa_U_Setu FROM Roba WHERE Rob_Id = :r", {{s("r"), abTamo}}),
              3);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Roba WHERE Rob_Sifra = 'R-2'"), 1);
}

TEST_F(SifarniciDb, IzborIOdustajanje) {
    pravnoLice(db(), "Alfa", "111");
    fizickoLice(db(), "Petrovic", "0101990710011");
    artikal(db(), "R-1");
    // The order has to match the positions in Slucaj::dodato.
    const QStringList tabele{s("Pravna_Lica"), s("Fizicka_Lica"), s("Roba")};
    struct Slucaj {
        const char* naziv;
        int racId;
        bool potvrdi;
        QSet<QString> neoznaceno;
        bool naJedinicu;
        QStringList poruke;
        int izbora;
        // Added per table (Pravna_Lica, Fizicka_Lica, Roba).
        std::array<int, 3> dodato;
    };
    const QString izabrati = s("Prenos podataka.|Odaberite Va{u poslovnu jedinicu!!!");
    const QString centrala = s("Prenos podataka.|Odaberite ra~unar centrale!!!");
    const QString gotovo = s("Prenos|Prenos izvr{en!!!");
    // The cases run in this order on one second database, and what a case adds stays for the next.
    // "bez fizickih lica" adds Alfa and R-1, so "u centralu" can add only Petrovic: Alfa is found
    // and articles are not offered there. Moving a case changes the expected numbers.
    const Slucaj slucajevi[] = {
        {"racunar nije izabran", 0, true, {}, true, {izabrati}, 0, {0, 0, 0}},
        {"izbor nije potvrdjen", 1, false, {}, true, {izabrati}, 1, {0, 0, 0}},
        {"sve odcekirano",
         1,
         true,
         {s("PL"), s("FL"), s("ROB")},
         true,
         {izabrati, gotovo},
         1,
         {0, 0, 0}},
        {"bez fizickih lica", 1, true, {s("FL")}, true, {izabrati, gotovo}, 1, {1, 0, 1}},
        {"u centralu", 1, true, {}, false, {centrala, gotovo}, 1, {0, 1, 0}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // What the previous case recorded is cleared, since the messages and the marks are
        // compared exactly.
        poruke.poruke.clear();
        ponudjeno.clear();
        izbora = 0;
        racId = c.racId;
        potvrdi = c.potvrdi;
        neoznaceno = c.neoznaceno;
        std::array<int, 3> pre{};
        for (int i = 0; i < 3; ++i)
            pre[size_t(i)] = Sql::skalar(d_, s("SELECT count(*) FROM ") + tabele[i]).toInt();
        if (c.naJedinicu)
            clsPrenos().PrenosSifarnikaNaPoslovnuJedinicu();
        else
            clsPrenos().PrenosSifarnikaUCentralu();
        EXPECT_EQ(tekstovi(), c.poruke);
        EXPECT_EQ(izbora, c.izbora);
        // Without a choice nothing was offered. Head office is offered partners and persons but no
        // articles.
        if (c.izbora > 0)
            EXPECT_EQ(QSet<QString>(ponudjeno.keyBegin(), ponudjeno.keyEnd()),
                      c.naJedinicu ? (QSet<QString>{s("PL"), s("FL"), s("ROB")})
                                   : (QSet<QString>{s("PL"), s("FL")}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(
                Sql::skalar(d_, s("SELECT count(*) FROM ") + tabele[i]).toInt() - pre[size_t(i)],
                c.dodato[size_t(i)])
                << tabele[i].toStdString();
    }
}

// The transfer connection open before is back after the copy, also after a database that
// cannot be opened; the failure is reported as the one error of the copy.
TEST_F(SifarniciDb, VezaZaPrenosSeVraca) {
    const QString ranija = s("Provider=SQLite;Data Source=") + folder() + s("/ranija.db");
    modBaza::otvori(QLatin1String(modBaza::kCnPrenos), ranija, true);
    // The session's string and the open connection describe the same database, and the copy has to
    // bring back both.
    sesija().strKonekcijaZaPrenos = ranija;
    pravnoLice(db(), "Alfa", "111");
    // SQLite creates a missing file but not a missing folder, so this target cannot be opened.
    const QString nema = s("Provider=SQLite;Data Source=") + folder() + s("/nema/nema.db");
    for (const QString& cilj : {druga_, nema}) {
        SCOPED_TRACE(cilj.toStdString());
        poruke.poruke.clear();
        racString = cilj;
        clsPrenos().PrenosSifarnikaNaPoslovnuJedinicu();
        EXPECT_EQ(sesija().strKonekcijaZaPrenos, ranija);
        EXPECT_TRUE(modBaza::cnPrenos().isOpen());
        EXPECT_EQ(modBaza::izvorVeze(QLatin1String(modBaza::kCnPrenos)), ranija);
        // The request to choose a unit comes first, so the outcome of the copy starts at index 1.
        ASSERT_GE(poruke.poruke.size(), 2u);
        if (cilj == druga_) {
            EXPECT_EQ(poruke.poruke.back().tekst, s("Prenos izvr{en!!!"));
        } else {
            EXPECT_EQ(poruke.poruke[1].naslov, s("Prenos"));
            EXPECT_EQ(poruke.poruke[1].tekst, s("Greska prilikom prenosa fizi~kih lica"));
            EXPECT_TRUE(poruke.poruke.back().obavestenje);
        }
    }
    // The partner reached the one target that opened, and only once.
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Pravna_Lica WHERE Pl_PIB = '111'"), 1);
}

// ---- The sales agent's synchronisation

class AkviziterDb : public SifarniciDb {
  protected:
    // The base SetUp has to come first, as it fills druga_. The synchronisation takes its target
    // from the session and not from the computer dialog.
    void SetUp() override {
        SifarniciDb::SetUp();
        sesija().strServerZaPrenos = druga_;
        sesija().strImeZaPrenos = s("Centrala");
    }
    // Saves an order through clsPorudzbaKupca, as the program itself does, instead of by SQL. Each
    // article in the list gives one line, so {a1, a1} makes two lines with ordinals 1 and 2. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    int porudzbina(int plId, const QString& brDok, std::initializer_list<int> artikli) {
        clsPorudzbaKupca p;
        ZaglavljePorudzbe z;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
        z.plId = plId;
        z.brDok = z.predlozeniBrDok = brDok;
        z.datum = z.valuta = QDateTime(QDate(2026, 12, 20), QTime(0, 0));
        // The blanks around the note are deliberate: at head office it is expected as "Napomena"
        // without them.
        z.napomena = s(" Napomena ");
        const int zipor = p.Dodaj(z);
        EXPECT_GT(zipor, 0);
        int rb = 0;
        for (const int rob : artikli) {
            StavkaPorudzbe st;
            st.ziporId = zipor;
            st.robId = rob;
            st.porId = 4;
            st.redBr = ++rb;
            // Quantity and price with fractions, looked for later at head office by exact value,
            // so any rounding on the way would show.
            st.kolicina = 3.333;
            st.cena = 99.99;
            st.rabat = 10;
            EXPECT_GT(p.DodajStavku(st), 0);
        }
        return zipor;
    }
    // Reads the local mark that an order was sent; any value but 0 counts, since true is stored as
    // -1.
    bool realizovana(int zipor) {
        return id(db(), "SELECT Zipor_Realizovana FROM Zi_Por WHERE Zipor_Id = :z",
                  {{s("z"), zipor}}) != 0;
    }
};

TEST_F(AkviziterDb, LagerIRobaIzCentrale) {
    const int kupac = pravnoLice(d_, "Kupac", "444");
    Sql::izvrsi(d_,
                s("INSERT INTO Poslovne_Jedinice (Pl_Id, Mes_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, "
                  ":m, 1, 'Jedinica 1')"),
                {{s("p"), kupac}, {s("m"), mesto(d_)}});
    const int zlgC = lager(d_);
    const int a1 = artikal(d_, "A1", true, 6);
    const int a2 = artikal(d_, "A2");
    artikal(d_, "A3", false);
    artikal(d_, "A4", false);
    // The state expected here is in minus out minus unposted invoices: for A1 10 - 4 - 1 = 5.
    pozicija(d_, zlgC, a1, 10, 4, 120);
    // For A2 10.5 - 4.25 - 1.125 = 5.125; the 2 on the posted invoice are not subtracted again.
    pozicija(d_, zlgC, a2, 10.5, 4.25, 99.99);
    // 1 and 1.125 on unposted invoices of the location; a posted one does not count.
    int rb = 0;
    for (const auto& [rob, kol, proknjizen] :
         {std::tuple{a1, 1.0, 0}, std::tuple{a2, 1.125, 0}, std::tuple{a2, 2.0, -1}}) {
        ++rb;
        const int zir =
            id(d_,
               "INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
               "Zir_Valuta, Zir_Proknjizeno) VALUES (1, :l, :p, :rb, :rbt, :d, :d, :k) RETURNING "
               "Zir_Id",
               {{s("l"), zlgC},
                {s("rb"), rb},
                {s("rbt"), QString::number(rb)},
                {s("p"), kupac},
                {s("d"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
                {s("k"), proknjizen}});
        Sql::izvrsi(d_,
                    s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                      "Sir_Cena, Sir_Rabat, Sir_Pros_Cen, Sir_Porez) VALUES (:z, :r, 4, 1, :k, 1, "
                      "0, 1, 0)"),
                    {{s("z"), zir}, {s("r"), rob}, {s("k"), kol}});
    }
    // Here: A4 active, A5 a position head office no longer holds, A2 a position to overwrite.
    const int zlg = lager(db());
    const int a4 = artikal(db(), "A4");
    const int a5 = artikal(db(), "A5");
    const int a2l = artikal(db(), "A2");
    // This position is not deleted but emptied: its 7 in become 0 and the price 0, while the 2 out
    // stay.
    pozicija(db(), zlg, a5, 7, 2, 50);
    pozicija(db(), zlg, a2l, 1, 1, 5);
    // Puts the same wrong price on all local articles, so each price checked below must have been
    // written by the synchronisation.
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Cena = 77"));

    EXPECT_EQ(clsPrenos().SinhronizacijaAkvizitera(), 0);
    // The three questions come in this order, and the scripted user says yes to each.
    EXPECT_EQ(pitanja, (QStringList{s("Prenos|@elite li preneti pravna lica iz centrale?"),
                                    s("Prenos|@elite li preneti poslovne jedinice iz centrale?"),
                                    s("Prenos|@elite li preneti robu i lager iz centrale?")}));
    EXPECT_EQ(tekstovi(), QStringList{s("Prenos|Prenos je gotov!")});
    EXPECT_EQ(id(db(), "SELECT count(*) FROM Pravna_Lica WHERE Pl_PIB = '444'"), 1);
    EXPECT_EQ(id(db(),
                 "SELECT count(*) FROM Poslovne_Jedinice j JOIN Pravna_Lica p ON p.Pl_Id = j.Pl_Id "
                 "WHERE p.Pl_PIB = '444' AND j.Pj_Red_Br = 1"),
              1);
    // Goods: made with their bags per set; an inactive one unknown here is not made, a known
    // one is made inactive.
    EXPECT_EQ(id(db(), "SELECT Rob_Broj_Kesa_U_Setu FROM Roba WHERE Rob_Sifra = 'A1'"), 6);
    EXPECT_EQ(id(db(), "SELECT count(*) FROM Roba WHERE Rob_Sifra = 'A3'"), 0);
    EXPECT_EQ(id(db(), "SELECT Rob_Aktivna FROM Roba WHERE Rob_Id = :r", {{s("r"), a4}}), 0);
    struct Ocekivano {
        const char* sifra;
        double ul, izl, cena, vrednost;
    };
    // The value is the quantity times the price, rounded to two decimals: 5 x 120 = 600, and 5.125
    // x 99.99 = 512.44875, stored as 512.45.
    for (const Ocekivano& o :
         {Ocekivano{"A1", 5, 0, 120, 600}, Ocekivano{"A2", 5.125, 0, 99.99, 512.45},
          Ocekivano{"A5", 0, 2, 0, 0}}) {
        SCOPED_TRACE(o.sifra);
        const Sql::Vezivanja v{{s("s"), s(o.sifra)}, {s("z"), zlg}};
        // One position for each article at the location. Checked first, because with duplicates
        // the columns below would be read from just one of the rows.
        EXPECT_EQ(id(db(),
                     "SELECT count(*) FROM Stv_Lag l JOIN Roba r ON r.Rob_Id = l.Rob_Id WHERE "
                     "r.Rob_Sifra = :s AND l.Zlg_Id = :z",
                     v),
                  1);
        // The column is put in as text, since a column name cannot be bound like the code and the
        // location.
        const char* upit =
            "SELECT %1 FROM Stv_Lag l JOIN Roba r ON r.Rob_Id = l.Rob_Id WHERE r.Rob_Sifra = :s "
            "AND l.Zlg_Id = :z";
        const auto kolona = [&](const char* k) {
            return Sql::skalar(db(), s(upit).arg(s(k)), v).toDouble();
        };
        EXPECT_DOUBLE_EQ(kolona("l.Slg_Kol_Ul"), o.ul);
        EXPECT_DOUBLE_EQ(kolona("l.Slg_Kol_Izl"), o.izl);
        EXPECT_DOUBLE_EQ(kolona("l.Slg_Prod_Cen"), o.cena);
        EXPECT_DOUBLE_EQ(kolona("l.Slg_Prod_Vred_Ul"), o.vrednost);
        EXPECT_DOUBLE_EQ(kolona("r.Rob_Cena"), o.cena);
    }
    // A4 has no stock position, so its price falls from 77 to 0.
    EXPECT_DOUBLE_EQ(broj(db(), "SELECT Rob_Cena FROM Roba WHERE Rob_Id = :r", {{s("r"), a4}}), 0);
}

TEST_F(AkviziterDb, BezLageraCeneIPorudzbineIpak) {
    odgovor = false;
    const int kupacC = pravnoLice(d_, "Kupac", "444");
    const int artC = artikal(d_, "A1");
    // Head office has no location; here the only price comes from a position.
    const int zlg = lager(db());
    const int a1 = artikal(db(), "A1");
    const int a9 = artikal(db(), "A9");  // unknown at head office
    const int a7 = artikal(db(), "A7");
    // The one local position, and so the one source of a price other than 0 in the second run.
    pozicija(db(), zlg, a7, 3, 0, 12.5);
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Cena = 77"));
    const int kupac = pravnoLice(db(), "Kupac", "444");
    const int bezPiba = pravnoLice(db(), "Bez PIB-a", "");
    // Three outcomes are prepared: an order that goes whole, one refused because A9 is unknown at
    // head office, and one whose buyer has no PIB to be found by.
    const int dobra = porudzbina(kupac, s("0001/26"), {a1, a1});
    const int losa = porudzbina(kupac, s("0002/26"), {a1, a9});
    const int bezKupca = porudzbina(bezPiba, s("0003/26"), {a1});
    const int porPre = id(d_, "SELECT count(*) FROM Zi_Por");

    clsPrenos().SinhronizacijaAkvizitera();
    // "Ne" to all three: nothing taken over, the orders sent all the same.
    EXPECT_EQ(pitanja.size(), 3);
    EXPECT_EQ(id(db(), "SELECT count(*) FROM Pravna_Lica WHERE Pl_PIB = '444'"), 1);
    const QStringList t = tekstovi();
    EXPECT_TRUE(t.contains(s("Prenos porud`bi|Nepostoje}a {ifra: A9")))
        << t.join(u'\n').toStdString();
    EXPECT_EQ(t.back(), s("Prenos|Prenos je gotov!"));
    // A single unknown article holds back the whole order, which stays unmarked and is offered
    // again. A buyer that cannot be matched does not: the order goes without one.
    EXPECT_TRUE(realizovana(dobra));
    EXPECT_FALSE(realizovana(losa));
    EXPECT_TRUE(realizovana(bezKupca));
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Zi_Por") - porPre, 2);
    // The order with its lines as the Part fixes them; the unknown code left nothing there.
    const int zC = id(d_, "SELECT Zipor_Id FROM Zi_Por WHERE Zipor_Br_Dok = '0001/26'");
    ASSERT_GT(zC, 0);
    // The buyer carries head office's key, found by PIB 444, and not the local one.
    EXPECT_EQ(id(d_, "SELECT Pl_Id FROM Zi_Por WHERE Zipor_Id = :z", {{s("z"), zC}}), kupacC);
    EXPECT_EQ(
        Sql::skalar(d_, s("SELECT Zipor_Napomena FROM Zi_Por WHERE Zipor_Id = :z"), {{s("z"), zC}})
            .toString(),
        s("Napomena"));
    // The mark is set on the agent's side only; at head office the order arrives as not yet
    // realised.
    EXPECT_EQ(id(d_, "SELECT Zipor_Realizovana FROM Zi_Por WHERE Zipor_Id = :z", {{s("z"), zC}}),
              0);
    EXPECT_EQ(id(d_,
                 "SELECT count(*) FROM Si_Por WHERE Zipor_Id = :z AND Rob_Id = :r AND "
                 "Sipor_Kolicina = 3.333 AND Sipor_Cena = 99.99",
                 {{s("z"), zC}, {s("r"), artC}}),
              2);
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Zi_Por WHERE Zipor_Br_Dok = '0002/26'"), 0);
    // Lines without a header would mean that the refused order had been written in part.
    EXPECT_EQ(id(d_,
                 "SELECT count(*) FROM Si_Por WHERE Zipor_Id NOT IN (SELECT Zipor_Id FROM "
                 "Zi_Por)"),
              0);
    EXPECT_EQ(id(d_, "SELECT COALESCE(Pl_Id, 0) FROM Zi_Por WHERE Zipor_Br_Dok = '0003/26'"), 0);

    // A second run offers only the refused order; with the goods asked for and no location at
    // head office, the prices are still recomputed.
    odgovor = true;
    poruke.poruke.clear();
    clsPrenos().SinhronizacijaAkvizitera();
    // Still two: the orders already marked were not sent again, and the third was refused again.
    EXPECT_EQ(id(d_, "SELECT count(*) FROM Zi_Por") - porPre, 2);
    // The price comes from A7's position, while A1 has none and goes from 77 to 0.
    EXPECT_DOUBLE_EQ(broj(db(), "SELECT Rob_Cena FROM Roba WHERE Rob_Id = :r", {{s("r"), a7}}),
                     12.5);
    EXPECT_DOUBLE_EQ(broj(db(), "SELECT Rob_Cena FROM Roba WHERE Rob_Id = :r", {{s("r"), a1}}), 0);
    // With no location at head office the local quantities are left alone and not emptied as in
    // LagerIRobaIzCentrale.
    EXPECT_DOUBLE_EQ(broj(db(), "SELECT Slg_Kol_Ul FROM Stv_Lag WHERE Rob_Id = :r", {{s("r"), a7}}),
                     3);
}

TEST_F(AkviziterDb, NeuspelaVezaZavrsava) {
    // A string that cannot be opened as a database.
    sesija().strServerZaPrenos = s("?");
    const int kupac = pravnoLice(db(), "Kupac", "444");
    const int zipor = porudzbina(kupac, s("0001/26"), {artikal(db(), "A1")});
    // The result is 0 here as well as after a complete run, so a caller cannot tell failure from
    // success by it; the messages do that.
    EXPECT_EQ(clsPrenos().SinhronizacijaAkvizitera(), 0);
    // The connection is tried before the first question, so the user is asked nothing, and the
    // order stays unmarked for the next run.
    EXPECT_TRUE(pitanja.isEmpty());
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Greska pri konektovanju baze podataka. "));
    EXPECT_FALSE(realizovana(zipor));
}

}  // namespace

// An incoming invoice carried into a second database: the supplier found by tax number (left as
// it is) or made with its place by postal code and country by mark; a book item's publisher and
// producer made by name, sharing one new place; a plain item's producer by name; the header's
// ordinal, number, dates, VAT flag and note kept, its VAT and value computed from the items; a
// third item whose article the file lacks, or a failing data call, leaving nothing; the move to
// the unit's registered database.
#include "core/Modalno.h"
#include "core/NaBazi.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "purchasing/RazmenaUR.h"
#include "purchasing/ulazne/DokumentiIzUR.h"
#include "tests/exchange/AccessDb.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Builds a firm's database with one incoming invoice and a second database for a business unit,
// then carries the invoice from one to the other through an exported file. modBaza::cnBaza()
// decides which database is current, so the export runs before a NaBazi guard is made and every
// look into the unit happens while one is alive. The unit's records have other names than the
// firm's under the same tax number, postal code and country mark, which tells a found record from
// a made one. Row counts taken before and after an import show what it left behind.
class UlazniRacunDrugaBazaDb : public test::AccessDb {
  protected:
    // The order follows the keys: countries, places, parties, articles, the book, the header and
    // then its items, since each insert needs the ids returned before it. The unit's database is
    // filled last and closed again, so that a test opens it afresh under its own connection name.
    void SetUp() override {
        AccessDb::SetUp();
        const int srb =
            id(s("INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka) VALUES ('Srbija 1', 'SRB') "
                 "RETURNING Drz_Id"));
        const int ns = id(s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES "
                            "('Novi Sad', '21000', :d) RETURNING Mes_Id"),
                          {{s("d"), srb}});
        dobavljac = id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Mes_Id) VALUES "
                         "('D1', 'Dobavljac', '202', :m) RETURNING Pl_Id"),
                       {{s("m"), ns}});
        const int cg =
            id(s("INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka) VALUES ('Crna Gora', "
                 "'MNE') RETURNING Drz_Id"));
        const int cetinje = id(s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) "
                                 "VALUES ('Cetinje', '81250', :d) RETURNING Mes_Id"),
                               {{s("d"), cg}});
        // A place id of 0 is stored as NULL, which gives a party with no place at all.
        const auto lice = [&](const char* sifra, const char* naziv, const char* pib, int mes) {
            return id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Mes_Id) VALUES (:s, "
                        ":n, :p, :m) RETURNING Pl_Id"),
                      {{s("s"), s(sifra)},
                       {s("n"), s(naziv)},
                       {s("p"), s(pib)},
                       {s("m"), mes > 0 ? QVariant(mes) : QVariant()}});
        };
        // The publisher and the producer share one place on purpose: an import that made a place
        // per party would leave Cetinje twice in the unit.
        const int izdavac = lice("I1", "Izdavac", "303", cetinje);
        const int proizvodjac = lice("P1", "Proizvodjac", "404", cetinje);
        const int drugi = lice("P2", "Proizvodjac bez mesta", "505", 0);
        knjiga = roba(s("B1"), 5, 0, proizvodjac);
        obicna = roba(s("A2"), 1, 0, drugi);
        const int jezik =
            id(s("INSERT INTO Jezici (Jz_Naziv, Jz_Oznaka) VALUES ('Srpski', 'sr') "
                 "RETURNING Jz_Id"));
        const int pismo =
            id(s("INSERT INTO Knjizevna_Pisma (Kpis_Naziv, Kpis_Oznaka) VALUES "
                 "('Cirilica', 'C') RETURNING Kpis_Id"));
        const int oprema =
            id(s("INSERT INTO Oprema (Opr_Naziv, Opr_Oznaka) VALUES ('Tvrdi "
                 "povez', 'T') RETURNING Opr_Id"));
        // The book has no id of its own: Knj_Id takes the id of the article it describes.
        Sql::izvrsi(db(),
                    s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, "
                      "Knj_Naziv) VALUES (:r, :k, :j, :o, :i, 'Na Drini cuprija')"),
                    {{s("r"), knjiga},
                     {s("k"), pismo},
                     {s("j"), jezik},
                     {s("o"), oprema},
                     {s("i"), izdavac}});
        const auto dan = [](int m, int d) { return QDate(2026, m, d).startOfDay(); };
        // The file's value is not the items': the import computes its own.
        zur = id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Ino, Zur_Red_Br, Zur_Br_Dok, "
                   "Zur_Datum, Zur_Datum_Knjizenja, Zur_Valuta, Zur_Datum_PDV, Zur_PDV, "
                   "Zur_Napomena, Zur_Proknjizeno, Zur_Vrednost) VALUES (1, :p, :z, 0, 17, "
                   "'F-17', :d1, :d2, :d3, :d4, -1, 'napomena', -1, 999) RETURNING Zur_Id"),
                 {{s("p"), dobavljac},
                  {s("z"), lager},
                  {s("d1"), dan(6, 1)},
                  {s("d2"), dan(6, 2)},
                  {s("d3"), dan(7, 1)},
                  {s("d4"), dan(6, 3)}});
        // 3.333 x 99.99 = 333.26667, so this item shows whether the value is rounded to the cent
        // before it is summed.
        stavka(1, knjiga, 5, 3.333, 99.99);
        stavka(2, obicna, 1, 2, 10);
        jedinica = s("Provider=SQLite;Data Source=") + dir.filePath(s("jedinica.db"));
        modBaza::otvori(s("pripremaUlaznog"), jedinica, true);
        {
            // While this guard lives, cnBaza() is the unit's database and the inserts below go
            // there. It hides the static method of the same name inside this block, and the block
            // ends it before the connection is closed.
            const NaBazi tamo(s("pripremaUlaznog"), jedinica, s("Test"), s("Test"), true);
            Sql::izvrsi(modBaza::cnBaza(),
                        s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                          "Zlg_Aktivan) VALUES (1, 1, 'Radnja', 0, -1)"));
            // The supplier known there by its tax number under another name; a place of the
            // new supplier's postal code and a country of its mark under other names.
            Sql::izvrsi(modBaza::cnBaza(),
                        s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('X', "
                          "'Dobavljac tamo', '202')"));
            Sql::izvrsi(modBaza::cnBaza(),
                        s("INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka) VALUES ('Srbija', 'SRB')"));
            // The country inserted just above has the highest id, so MAX(Drz_Id) ties the place to
            // it.
            Sql::izvrsi(modBaza::cnBaza(),
                        s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES "
                          "('Novi Sad (NS)', '21000', (SELECT MAX(Drz_Id) FROM Drzave))"));
        }
        modBaza::zatvori(s("pripremaUlaznog"));
    }
    // The failure hook is reset before the base class cleans up, so that an armed failure cannot
    // strike the cleanup's own data calls.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        TestKuka::resetuj();
        AccessDb::TearDown();
    }
    // Adds an item to the invoice in zur, so the header must exist first. The one price goes into
    // both the purchase and the net price with a discount of 0, and no value is given for the
    // item.
    void stavka(int rbr, int robId, int porId, double kolicina, double cena) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                      "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen, Sur_Rabat, Sur_Odbija_PDV) VALUES "
                      "(:z, :r, :p, :b, :k, :c, :c, 0, 0, -1)"),
                    {{s("z"), zur},
                     {s("r"), robId},
                     {s("p"), porId},
                     {s("b"), rbr},
                     {s("k"), kolicina},
                     {s("c"), cena}});
    }
    // Changes the exported file between two imports through a connection of its own, which leaves
    // the firm's invoice as it was.
    static void uFajlu(const QString& fajl, const QString& sql) {
        access::Veza veza;
        veza.Otvori(fajl);
        Sql::izvrsi(veza.db(), sql);
    }
    // Reads from the current database, so the caller must hold a NaBazi guard on the unit; without
    // one the same query would be answered from the firm's data.
    static QVariant tamo(const char* sql) { return Sql::skalar(modBaza::cnBaza(), s(sql)); }
    // Joins the row counts of the tables into one text such as 1/2/4. The invoice and item counts
    // must stay the first two, because a test cuts them off by position. Counts show added or
    // removed rows, not changed contents.
    static QString stanje() {
        QStringList l;
        for (const char* t : {"Zu_Rac", "Su_Rac", "Pravna_Lica", "Mesta", "Drzave", "Roba",
                              "Grupe_Roba", "Jezici", "Knjizevna_Pisma", "Oprema", "Knjige"})
            l << Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM ") + s(t)).toString();
        return l.join(u'/');
    }

    // Holds the unit's database file and is removed with the fixture object, so each test starts
    // with a new unit.
    QTemporaryDir dir;
    QString jedinica;
    int dobavljac = 0, knjiga = 0, obicna = 0, zur = 0;
};

// One exported file is imported several times into the same unit, and each step builds on the rows
// left by the one before, so the steps cannot be reordered.
TEST_F(UlazniRacunDrugaBazaDb, IzvozIUvoz) {
    clsIzvoz izvoz;
    // The four parties expected in the file are the supplier, the publisher and the two producers;
    // the two places are Novi Sad and Cetinje.
    const QString fajl = izvoz.Access_IzveziUlazniRacun(zur);
    // Per item its article and group; the producers, the book, its code lists, the publisher
    // and the places and countries once.
    for (const auto& [tabela, redova] : {std::pair{"Su_Rac", 2},
                                         {"Roba", 2},
                                         {"Knjige", 1},
                                         {"Pravna_Lica", 4},
                                         {"Mesta", 2},
                                         {"Drzave", 2},
                                         {"Jezici", 1},
                                         {"Knjizevna_Pisma", 1},
                                         {"Oprema", 1}})
        EXPECT_EQ(Sql::skalar(izvoz.conAccess.db(), s("SELECT COUNT(*) FROM ") + s(tabela)).toInt(),
                  redova)
            << tabela;
    // The export's own connection to the file is closed before the import opens the same file.
    izvoz.conAccess.Zatvori();

    // Must live to the end of the test, since the imports and all the checks below go through
    // cnBaza().
    const NaBazi veza(s("drugaUlaznog"), jedinica, s("Test"), s("Test"), true);
    // The second argument is the ordinal of the location in the unit, here the 'Radnja' inserted
    // in SetUp with ordinal 1.
    const int novi = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
    ASSERT_GT(novi, 0);
    const RecordSet z = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT p.Pl_Naziv, z.Zur_Red_Br, z.Zur_Br_Dok, z.Zur_Datum, z.Zur_Datum_Knjizenja, "
          "z.Zur_Valuta, z.Zur_Datum_PDV, z.Zur_PDV, z.Zur_Napomena, z.Zur_Proknjizeno, "
          "z.Zur_Porez, z.Zur_Vrednost FROM Zu_Rac z JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id "
          "WHERE z.Zur_Id = :z"),
        {{s("z"), novi}});
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(z.value(0).toString(), s("Dobavljac tamo"));  // found by tax number, unchanged
    EXPECT_EQ(z.value(1).toInt(), 17);
    EXPECT_EQ(z.value(2).toString(), s("F-17"));
    const int dani[][2] = {{6, 1}, {6, 2}, {7, 1}, {6, 3}};
    // The four dates are columns 3 to 6 of the query, in the order of the array, so i = 2 compares
    // Zur_Valuta with 1 July.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(z.value(3 + i).toDateTime().date(), QDate(2026, dani[i][0], dani[i][1])) << i;
    // Flags are stored as -1 for true, so the check is for non-zero and not for 1.
    EXPECT_NE(z.value(7).toInt(), 0);
    EXPECT_EQ(z.value(8).toString(), s("napomena"));
    // The invoice was posted in the firm (-1) but arrives unposted in the unit.
    EXPECT_EQ(z.value(9).toInt(), 0);
    // 3.333 at 99.99 at 10 %: 333.27 and 33.33; 2 at 10 without VAT: 20.
    EXPECT_NEAR(z.value(10).toDouble(), 33.33, 1e-9);
    // 333.27 + 33.33 + 20 = 386.60, while the header in the file says 999.
    EXPECT_NEAR(z.value(11).toDouble(), 386.60, 1e-9);
    EXPECT_NEAR(tamo("SELECT s.Sur_Vrednost FROM Su_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                     "WHERE r.Rob_Sifra = 'B1'")
                    .toDouble(),
                333.27, 1e-9);
    // The publisher and the producer by name, made with one new place of theirs; the plain
    // article's producer by name too; the book row stays in the file.
    EXPECT_EQ(tamo("SELECT COUNT(*) FROM Mesta WHERE MES_NAZIV = 'Cetinje'").toInt(), 1);
    // The inner joins give a row only if the producer has a place, so a producer made without one
    // would fail here as an empty text.
    EXPECT_EQ(tamo("SELECT m.MES_NAZIV FROM Roba r JOIN Pravna_Lica p ON p.Pl_Id = "
                   "r.Pl_Id_Proizvodjac JOIN Mesta m ON m.Mes_Id = p.Mes_Id WHERE r.Rob_Sifra = "
                   "'B1'")
                  .toString(),
              s("Cetinje"));
    EXPECT_EQ(tamo("SELECT m.MES_NAZIV FROM Pravna_Lica p JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
                   "WHERE p.Pl_Naziv = 'Izdavac'")
                  .toString(),
              s("Cetinje"));
    // This producer has no place, so the query does not join Mesta; such a join would drop the
    // row.
    EXPECT_EQ(tamo("SELECT p.Pl_Naziv FROM Roba r JOIN Pravna_Lica p ON p.Pl_Id = "
                   "r.Pl_Id_Proizvodjac WHERE r.Rob_Sifra = 'A2'")
                  .toString(),
              s("Proizvodjac bez mesta"));
    EXPECT_EQ(tamo("SELECT COUNT(*) FROM Knjige").toInt(), 0);
    // The book's language comes over even though the book row does not.
    EXPECT_EQ(tamo("SELECT COUNT(*) FROM Jezici WHERE Jz_Naziv = 'Srpski'").toInt(), 1);

    // Only the book item, the file's value still 999: 333.27 + 33.33. Everything found now.
    uFajlu(fajl, s("DELETE FROM Su_Rac WHERE Sur_Red_Br = 2"));
    // Taken after the first import, when every party, place and code list the file needs is
    // already in the unit.
    const QString pre = stanje();
    const int drugi = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
    ASSERT_GT(drugi, novi);
    const RecordSet d = Sql::upit(modBaza::cnBaza(),
                                  s("SELECT Zur_Porez, Zur_Vrednost, Zur_Red_Br FROM Zu_Rac "
                                    "WHERE Zur_Id = :z"),
                                  {{s("z"), drugi}});
    EXPECT_NEAR(d.value(0).toDouble(), 33.33, 1e-9);
    // 333.27 + 33.33 = 366.60 with the second item gone from the file.
    EXPECT_NEAR(d.value(1).toDouble(), 366.60, 1e-9);
    EXPECT_EQ(d.value(2).toInt(), 18);  // 17 is taken there now
    // The first two counts rise with the new invoice and its item, so mid(2) leaves them out. The
    // others must be equal, which proves that the second import found its records and made no
    // duplicates.
    QStringList p = pre.split(u'/'), posle = stanje().split(u'/');
    EXPECT_EQ(posle.mid(2), p.mid(2));

    // A new supplier: its place by postal code, its country by mark, both as they are there.
    Sql::izvrsi(modBaza::cnBaza(), s("UPDATE Pravna_Lica SET Pl_PIB = '999' WHERE Pl_PIB = '202'"));
    // With the tax number changed above, 202 is no longer known in the unit and the supplier has
    // to be made anew.
    const int treci = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
    // The name comes from the file, while the place and the country carry the unit's names: 'Novi
    // Sad (NS)' and not 'Novi Sad', 'Srbija' and not 'Srbija 1'.
    EXPECT_EQ(Sql::skalar(modBaza::cnBaza(),
                          s("SELECT p.Pl_Naziv || '/' || m.MES_NAZIV || '/' || d.Drz_NAZIV FROM "
                            "Zu_Rac z JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id JOIN Mesta m ON "
                            "m.Mes_Id = p.Mes_Id JOIN Drzave d ON d.Drz_Id = m.Drz_Id WHERE "
                            "z.Zur_Id = :z"),
                          {{s("z"), treci}})
                  .toString(),
              s("Dobavljac/Novi Sad (NS)/Srbija"));

    // A location ordinal there is none of: nothing imported.
    const QString sada = stanje();
    // ADD_FAILURE records the failure without leaving the test, so the counts below are compared
    // even if the import wrongly goes through.
    try {
        clsUvoz().Access_UveziUlazniRacun(fajl, 4);
        ADD_FAILURE() << "primljen";
    } catch (const Greska& e) {
        EXPECT_EQ(e.opis(), s("Nema lagera rednog broja 4."));
    }
    EXPECT_EQ(stanje(), sada);
    // An empty file name is answered with 0 and not with an exception.
    EXPECT_EQ(clsUvoz().Access_UveziUlazniRacun(QString(), 1), 0);
}

// A third item whose article the file lacks, or any failing data call, leaves nothing there.
TEST_F(UlazniRacunDrugaBazaDb, GreskaNistaNeOstavlja) {
    // Uses the article of item 2 again, so the file has three items over two articles until the
    // third is redirected below.
    stavka(3, obicna, 1, 1, 1);
    const QString fajl = clsIzvoz().Access_IzveziUlazniRacun(zur);
    const NaBazi veza(s("drugaUlaznog"), jedinica, s("Test"), s("Test"), true);
    const QString pre = stanje();
    bool uspelo = false;
    // Run n makes the n-th data call fail. The loop ends with the first run that gets through with
    // no failure; the limit of 3000 stops it if that never happens.
    for (int n = 1; n < 3000 && !uspelo; ++n) {
        SCOPED_TRACE(n);
        TestKuka::resetuj();
        TestKuka::postavi(n);
        // Set to 0 in each run, so an import that throws leaves 0 here just as one that returns 0
        // does.
        int novi = 0;
        try {
            novi = clsUvoz().Access_UveziUlazniRacun(fajl, 1);
        } catch (const std::exception&) {
        }
        // Fewer points passed than n means the failure was never reached: with 40 calls in an
        // import, run 41 is the first to succeed. The count has to be read before the reset on the
        // next line.
        uspelo = TestKuka::brojTacaka() < n;
        // The hook is off before the checks, which make data calls themselves.
        TestKuka::resetuj();
        if (uspelo) {
            ASSERT_GT(novi, 0);
            EXPECT_EQ(
                Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = :z"),
                            {{s("z"), novi}})
                    .toInt(),
                3);
        } else {
            ASSERT_EQ(novi, 0);
            // Every failed run must leave the same counts, otherwise the next run would start from
            // a half-imported invoice.
            ASSERT_EQ(stanje(), pre);
        }
    }
    // Tells a finished import from a loop that ran into its limit.
    EXPECT_TRUE(uspelo);
    // Items go before the headers they refer to. Parties and code lists made by the successful run
    // stay, so the state is counted again below.
    Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Su_Rac"));
    Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Zu_Rac"));
    // No article in the file has this id, so the import meets two good items before the bad one
    // and must undo them too.
    uFajlu(fajl, s("UPDATE Su_Rac SET Rob_Id = 9999 WHERE Sur_Red_Br = 3"));
    const QString pre2 = stanje();
    try {
        clsUvoz().Access_UveziUlazniRacun(fajl, 1);
        ADD_FAILURE() << "primljen";
    } catch (const Greska& e) {
        EXPECT_EQ(e.opis(), s("Artikal stavke 3 nije u fajlu."));
    }
    EXPECT_EQ(stanje(), pre2);
}

// The move to the unit whose registered computer has the location's ordinal: imported there
// with that ordinal and posted on "Da"; the firm's connection back.
TEST_F(UlazniRacunDrugaBazaDb, PrenosNaPoslovnuJedinicu) {
    // The unit belongs to the firm's own legal entity and has ordinal 1, the same as the location
    // in the unit's database.
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES ((SELECT Pl_Id FROM "
           "Komitenti WHERE Kom_Id = 1), 1, 'Radnja') RETURNING Pj_Id");
    // The computer's row links the unit to its database: its connection string is where the move
    // has to write.
    Sql::izvrsi(db(),
                s("INSERT INTO Racunari (Rac_NAZIV, Rac_ConnectionString, Pl_Id, Pj_Id) VALUES "
                  "('R', :k, (SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1), :pj)"),
                {{s("k"), jedinica}, {s("pj"), pj}});
    // The invoice starts unposted here, unlike in the other tests.
    Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Proknjizeno = 0"));
    // The exchange functions are kept outside the fixture, so the earlier ones are saved and put
    // back after the call.
    const RazmenaUR::Usluge stare = RazmenaUR::usluge();
    RazmenaUR::postavi(
        {.izveziUlazniRacun = [](int z) { return clsIzvoz().Access_IzveziUlazniRacun(z); },
         .uveziUlazniRacun = [](const QString& f,
                                int rbr) { return clsUvoz().Access_UveziUlazniRacun(f, rbr); }});
    const QString pre = sesija().strKonekcija;
    const QString bazaPre = modBaza::cnBaza().databaseName();
    test::TestRukovalac poruke;
    // The answer is queued before the call, because the move asks its question while it runs.
    poruke.odgovori = {modOpsti::IzlazDa};
    EXPECT_TRUE(dokumentiIzUR::PrenosNaPoslovnuJedinicu(zur));
    RazmenaUR::postavi(stare);
    // Both the session's connection text and the open database must be the firm's again, as one
    // could be restored without the other.
    EXPECT_EQ(sesija().strKonekcija, pre);
    EXPECT_EQ(modBaza::cnBaza().databaseName(), bazaPre);
    // An assertion and not an expectation: back() on an empty list is undefined.
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Ra~un proknji`en!"));
    // The move has returned to the firm's database, so the unit is opened again to look at the
    // result.
    const NaBazi veza(s("proveraUlaznog"), jedinica, s("Test"), s("Test"), true);
    // With a count of 1 each MAX is simply that invoice's value; the count is checked first for
    // this reason.
    const RecordSet z =
        Sql::upit(modBaza::cnBaza(), s("SELECT COUNT(*), MAX(Zur_Red_Br), MAX(Zur_Proknjizeno), "
                                       "MAX(Zur_Vrednost) FROM Zu_Rac"));
    EXPECT_EQ(z.value(0).toInt(), 1);
    EXPECT_EQ(z.value(1).toInt(), 17);
    EXPECT_NE(z.value(2).toInt(), 0);
    // The same sum as after a direct import, again computed from the items and not taken from the
    // 999.
    EXPECT_NEAR(z.value(3).toDouble(), 386.60, 1e-9);
}

}  // namespace

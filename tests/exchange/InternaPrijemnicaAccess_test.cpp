// Internal receipts through exchange files: a receipt written (an article and group per line, each
// unit once) and read back as a new unposted receipt in the default location, its lines numbered
// anew with their quantities and prices of cents; articles found by code (one of another group
// takes the file's group, barcode and name), groups by ordinal, a new article's unit by name; a
// refused file, a cancelled location chooser or a path that is no ".mdb" writes nothing.
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "exchange/AccessFajl.h"
#include "exchange/IzvozSaPitanjem.h"
#include "exchange/UvozSaIzborom.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "tests/exchange/AccessDb.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Fixture for the tests below: one receipt of three lines, where article A1 stands on two lines
// and B2 on one. A1 has a unit, a group and a barcode of its own, so an import has something to
// find, take over or lose. The tests export this receipt, change the file by SQL and import it
// into the same database, so an article counts as new only when its code in the file has been
// changed.
class InternaPrijemnicaAccessDb : public test::AccessDb {
  protected:
    void SetUp() override {
        AccessDb::SetUp();
        // The unit and the group are made before the articles because the update of A1 below
        // refers to their ids. Group ordinal 4 is what the import matches on, so the expectations
        // name 4 and not the row id.
        jm =
            id(s("INSERT INTO Jedinice_Mere (Jm_Naziv, Jm_Oznaka) VALUES ('litar', 'l') "
                 "RETURNING Jm_Id"));
        grupa =
            id(s("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, Grp_Naziv) VALUES (1, 13, "
                 "4, 'Pica') RETURNING Grp_Id"));
        artikal = roba(s("A1"), 3, 100);
        Sql::izvrsi(db(),
                    s("UPDATE Roba SET Jm_Id = :j, Grp_Id = :g, Rob_Bar_Kod = '860' WHERE "
                      "Rob_Id = :r"),
                    {{s("j"), jm}, {s("g"), grupa}, {s("r"), artikal}});
        drugi = roba(s("B2"), 3, 10);
        // Ordinal 7 comes back twice: in the export's file name, "Interna_Prijemnica_7.mdb", and
        // as the base of the next receipt's ordinal, 8. The note is set so that a test can see
        // that an import does not carry it over.
        zip = cls.Dodaj(lager, 0, 0, 0, 7, s("0007/26"), QDate(2026, 5, 4).startOfDay(),
                        s("napomena"), 3);
        EXPECT_GT(zip, 0);
        // Ordinals with gaps: the import numbers its lines anew.
        EXPECT_GT(cls.DodajStavku(zip, artikal, 5, 3.333, 99.99, 120.55), 0);
        EXPECT_GT(cls.DodajStavku(zip, drugi, 7, 2.5, 12.34, 15.01), 0);
        // The negative quantity marks the last line: the tests pick it out with "Sip_Kolicina < 0"
        // to delete or spoil just this one.
        EXPECT_GT(cls.DodajStavku(zip, artikal, 9, -1.25, 99.99, 120.55), 0);
    }
    void TearDown() override {
        // The handlers set in the tests capture locals of the test body by reference, and those
        // are gone by now. The handler must be dropped before anything else can open a modal form.
        Modalno::postaviRukovaoca({});
        AccessDb::TearDown();
    }
    // The argument's type picks the overload: a C string gives an int, a std::string a double.
    // Counts and ids therefore go in as literals or through c_str(), while a sum with decimals has
    // to be passed as a std::string or it would lose its fraction.
    int broj(const char* sql) { return Sql::skalar(db(), s(sql)).toInt(); }
    double broj(const std::string& sql) {
        return Sql::skalar(db(), QString::fromStdString(sql)).toDouble();
    }
    // Reads one whole number from an exchange file. The connection object lives only for this
    // call, so the tests can go on to copy, change or import the same file.
    static int uFajlu(const QString& fajl, const char* sql) {
        access::Veza v;
        v.Otvori(fajl);
        return Sql::skalar(v.db(), s(sql)).toInt();
    }
    // Runs one statement on an exchange file, over a connection of its own as in uFajlu. Several
    // changes take several calls, and they apply in the order of the calls.
    static void uFajl(const QString& fajl, const char* sql) {
        access::Veza v;
        v.Otvori(fajl);
        Sql::izvrsi(v.db(), s(sql));
    }
    // A fingerprint of the tables an import may write: five row counts and A1's name, joined with
    // "/". Parts 0 and 1 are the receipt headers and lines, so section('/', 2) leaves what must
    // stay equal even after a successful import into the same database. The name is there because
    // an overwritten article would not change any count.
    QString stanje() {
        QStringList l;
        for (const char* t : {"Zint_Pri", "Sint_Pri", "Roba", "Grupe_Roba", "Jedinice_Mere"})
            l << QString::number(broj(("SELECT COUNT(*) FROM " + std::string(t)).c_str()));
        l << Sql::skalar(db(), s("SELECT Rob_NAZIV FROM Roba WHERE Rob_Sifra = 'A1'")).toString();
        return l.join(u'/');
    }
    // Works once per test folder: with the file already there, the class returns an empty path and
    // the name check fails. Tests that export again call the class or izveziSaPitanjem directly.
    QString izvezi() {
        const QString fajl = clsIzvoz().Access_IzveziInternuPrijemnicu(zip);
        EXPECT_EQ(QFileInfo(fajl).fileName(), s("Interna_Prijemnica_7.mdb"));
        return fajl;
    }
    clsInternaPrijemnica cls;
    int jm = 0, grupa = 0, artikal = 0, drugi = 0, zip = 0;
};

TEST_F(InternaPrijemnicaAccessDb, IzvozIUvoz) {
    const QString fajl = izvezi();
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Zint_Pri"), 1);
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Sint_Pri"), 3);
    // An article and its group per line, the unit once.
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Roba"), 3);
    // Two group rows for three lines: both lines of A1 write "Pica", and the line of B2 adds none.
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Grupe_Roba"), 2);
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Jedinice_Mere WHERE Jm_Naziv = 'litar'"), 1);

    // The file is there: "Ne" keeps it as it is and writes nothing.
    uFajl(fajl, "DELETE FROM Sint_Pri WHERE Sip_Kolicina < 0");
    // Emptied so that the counts below see only the messages of the repeated exports. The line
    // just deleted from the file is the marker: 2 lines mean the file was left alone, 3 that it
    // was written anew.
    poruke.poruke.clear();
    {
        // The class asks nothing: it leaves the question for the screen.
        clsIzvoz c;
        // An empty path alone does not tell why nothing was written; the caller learns that from
        // strPitanje and strNaslovPitanja, which stay on the clsIzvoz object. That is why the
        // object is named here and not a temporary.
        EXPECT_TRUE(c.Access_IzveziInternuPrijemnicu(zip).isEmpty());
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(c.strNaslovPitanja, s("Interna_Prijemnica"));
        EXPECT_FALSE(c.strPitanje.isEmpty());
    }
    // The way a screen exports: izveziSaPitanjem supplies the clsIzvoz, and the question the class
    // left is put to the user through the message handler, where the test's prepared answer is
    // taken.
    const auto izveziInternuPrijemnicu = [&] {
        return izveziSaPitanjem([&](clsIzvoz& c) { return c.Access_IzveziInternuPrijemnicu(zip); });
    };
    poruke.odgovori = {modOpsti::IzlazNe};
    EXPECT_TRUE(izveziInternuPrijemnicu().isEmpty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Interna_Prijemnica"));
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Sint_Pri"), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    // After "Da" the path is the same as that of the first export: the file is replaced, not
    // written beside the old one under another name.
    EXPECT_EQ(izveziInternuPrijemnicu(), fajl);
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Sint_Pri"), 3);

    // The exported receipt gives its number up to the one read back.
    Sql::izvrsi(db(), s("UPDATE Zint_Pri SET Zip_Br_Dok = 'IZVEZENA' WHERE Zip_Id = :z"),
                {{s("z"), zip}});
    // Taken after the exported receipt was renamed and right before the import, so the comparison
    // below covers the import alone.
    const QString pre = stanje();
    const int novi = clsUvoz().Access_UveziInternuPrijemnicu(fajl);
    // An id above zip shows that a second receipt was made and the exported one was not reused.
    ASSERT_GT(novi, zip);
    // The same database: every article, group and unit is found, none made or changed.
    EXPECT_EQ(stanje().section(u'/', 2), pre.section(u'/', 2));
    const RecordSet z =
        Sql::upit(db(),
                  s("SELECT Zlg_Id, Mag_Id, Zlg_Id_Izlaz, Fl_Id_Akviziter, Zip_Red_Br, Zip_Br_Dok, "
                    "Zip_Datum, Zip_Napomena, Zip_Kepo_Red_Br, Zip_Proknjizeno_Rob, Zip_Rbr_Kalk "
                    "FROM Zint_Pri WHERE Zip_Id = :z"),
                  {{s("z"), novi}});
    ASSERT_FALSE(z.Eof());
    EXPECT_EQ(z.value(0).toInt(), lager);
    // Mag_Id, Zlg_Id_Izlaz and Fl_Id_Akviziter. toInt() gives 0 for NULL as well, so the check
    // accepts either and says only that no id was set.
    for (int k : {1, 2, 3}) EXPECT_EQ(z.value(k).toInt(), 0) << k;
    // The ordinal is given anew, 7 + 1 = 8, while the document number comes from the file, which
    // was written before the local receipt was renamed to "IZVEZENA".
    EXPECT_EQ(z.value(4).toInt(), 8);
    EXPECT_EQ(z.value(5).toString(), s("0007/26"));
    EXPECT_EQ(z.value(6).toDateTime().date(), QDate(2026, 5, 4));
    // The exported receipt had the note "napomena"; the new one has none.
    EXPECT_TRUE(z.value(7).toString().isEmpty());
    // The Kepo ordinal, the posted mark and the calculation number start at 0 or NULL, so the new
    // receipt is unposted.
    for (int k : {8, 9, 10}) EXPECT_EQ(z.value(k).toInt(), 0) << k;

    // Sorted by ordinal so that the rows meet the expected ones in order: file ordinals 5, 7 and 9
    // have become 1, 2 and 3. Quantities such as 3.333 and -1.25 must come through unrounded.
    RecordSet st = Sql::upit(db(),
                             s("SELECT Sip_Red_Br, Rob_Id, Sip_Kolicina, Sip_Cena, Sip_Prod_Cena "
                               "FROM Sint_Pri WHERE Zip_Id = :z ORDER BY Sip_Red_Br"),
                             {{s("z"), novi}});
    struct Red {
        int redBr, rob;
        double kolicina, cena, prodajna;
    } const ocekivano[] = {{1, artikal, 3.333, 99.99, 120.55},
                           {2, drugi, 2.5, 12.34, 15.01},
                           {3, artikal, -1.25, 99.99, 120.55}};
    for (const Red& r : ocekivano) {
        // An assertion that ends the test, because reading values past the last row would give
        // nothing useful. The Eof check after the loop covers the other side, a line too many.
        ASSERT_FALSE(st.Eof()) << r.redBr;
        EXPECT_EQ(st.value(0).toInt(), r.redBr);
        EXPECT_EQ(st.value(1).toInt(), r.rob);
        EXPECT_DOUBLE_EQ(st.value(2).toDouble(), r.kolicina);
        EXPECT_DOUBLE_EQ(st.value(3).toDouble(), r.cena);
        EXPECT_DOUBLE_EQ(st.value(4).toDouble(), r.prodajna);
        st.MoveNext();
    }
    EXPECT_TRUE(st.Eof());
}

// The articles of the file against the local ones.
TEST_F(InternaPrijemnicaAccessDb, ArtikliGrupeIJedinice) {
    const QString fajl = izvezi();
    // One case: changes to a copy of the file, an optional local change, then A1's expected state
    // and the number of new rows. The cases share one database, so their order counts. The second
    // case leaves A1 as "Sok", "861", in group 4; the third needs that local group to show that a
    // file without one removes it, and its barcode returns to "860" because each copy starts from
    // the first export. A null robNaziv means that the line must point to a new article.
    struct Slucaj {
        const char* naziv;
        std::vector<const char*> fajl;  // changes of the file
        const char* lokalno;            // a change here first (or none)
        // A1 afterwards: its name, barcode, the ordinal and name of its group (0: none), unit.
        const char *robNaziv, *barKod;
        int grpRedBr;
        const char *grpNaziv, *jedinica;
        int novihRoba, novihGrupa, novihJedinica;
    } const slucajevi[] = {
        {"isti artikal u istoj grupi ostaje",
         {"UPDATE Roba SET Rob_NAZIV = 'Drugo ime', Rob_Bar_Kod = '999'"},
         nullptr,
         "A1",
         "860",
         4,
         "Pica",
         "litar",
         0,
         0,
         0},
        {"artikal druge grupe uzima grupu, bar-kod i naziv iz fajla",
         {"UPDATE Roba SET Rob_NAZIV = 'Sok', Rob_Bar_Kod = ' 861 ' WHERE Rob_Sifra = 'A1'"},
         "UPDATE Roba SET Grp_Id = NULL WHERE Rob_Sifra = 'A1'",
         "Sok",
         "861",
         4,
         "Pica",
         "litar",
         0,
         0,
         0},
        {"artikal bez grupe u fajlu gubi svoju",
         {"UPDATE Roba SET Grp_Id = NULL, Rob_NAZIV = 'Bez grupe' WHERE Rob_Sifra = 'A1'"},
         nullptr,
         "Bez grupe",
         "860",
         0,
         "",
         "litar",
         0,
         0,
         0},
        {"nov artikal, nova grupa po rednom broju, jedinica po nazivu",
         {"UPDATE Roba SET Rob_Sifra = 'N1' WHERE Rob_Sifra = 'A1'",
          "UPDATE Grupe_Roba SET Grp_Red_Br = 40, Grp_Naziv = 'Sokovi'",
          "UPDATE Jedinice_Mere SET Jm_Naziv = 'Bure' WHERE Jm_Naziv = 'litar'"},
         nullptr,
         nullptr,
         nullptr,
         40,
         "Sokovi",
         "Bure",
         1,
         1,
         1},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const QString kopija = folder() + s("/slucaj.mdb");
        // QFile::copy does not overwrite, so the copy of the previous case has to go first. The
        // export itself stays unchanged for the next case.
        QFile::remove(kopija);
        ASSERT_TRUE(QFile::copy(fajl, kopija));
        for (const char* sql : c.fajl) uFajl(kopija, sql);
        // The local change comes before the counts, so the differences below are the import's work
        // alone.
        if (c.lokalno) Sql::izvrsi(db(), s(c.lokalno));
        // Rows are compared as differences because the receipts and articles of earlier cases stay
        // in the database. The local variable hides the fixture's roba() inside the loop.
        const int roba = broj("SELECT COUNT(*) FROM Roba");
        const int grupe = broj("SELECT COUNT(*) FROM Grupe_Roba");
        const int jedinice = broj("SELECT COUNT(*) FROM Jedinice_Mere");
        const int novi = clsUvoz().Access_UveziInternuPrijemnicu(kopija);
        ASSERT_GT(novi, 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba") - roba, c.novihRoba);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Grupe_Roba") - grupe, c.novihGrupa);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Jedinice_Mere") - jedinice, c.novihJedinica);
        // The article of the receipt's first line (two lines of a new article make it once).
        const RecordSet r = Sql::upit(
            db(),
            s("SELECT r.Rob_NAZIV, r.Rob_Bar_Kod, COALESCE(g.Grp_Red_Br, 0), "
              "COALESCE(g.Grp_Naziv, ''), j.Jm_Naziv, r.Rob_Cena, r.Rob_Id, "
              "(SELECT COUNT(DISTINCT Rob_Id) FROM Sint_Pri WHERE Zip_Id = :z) FROM Sint_Pri s "
              "JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
              "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id WHERE s.Zip_Id = :z AND "
              "s.Sip_Red_Br = 1"),
            {{s("z"), novi}});
        ASSERT_FALSE(r.Eof());
        if (c.robNaziv) {
            EXPECT_EQ(r.value(0).toString(), s(c.robNaziv));
            EXPECT_EQ(r.value(1).toString(), s(c.barKod));
            // The same id as before: the article was updated in place, not replaced by another
            // with the same code.
            EXPECT_EQ(r.value(6).toInt(), artikal);
        } else {
            EXPECT_NE(r.value(6).toInt(), artikal);
            // From a receipt file the new article gets no price of its own, only the line does;
            // compare the transfer below, where the file's price is taken.
            EXPECT_DOUBLE_EQ(r.value(5).toDouble(), 0);
        }
        // The query turns a missing group into 0 and an empty name, which is what the case without
        // a group expects.
        EXPECT_EQ(r.value(2).toInt(), c.grpRedBr);
        EXPECT_EQ(r.value(3).toString(), s(c.grpNaziv));
        EXPECT_EQ(r.value(4).toString(), s(c.jedinica));
        EXPECT_EQ(r.value(7).toInt(), 2);
    }
}

// A transfer file and an internal dispatch file make a receipt too: their lines' quantities and
// prices; a new article takes the local unit of the file's id (none when there is no such unit)
// and, from a transfer, the file's price.
TEST_F(InternaPrijemnicaAccessDb, IzPrenosniceIOtpremnice) {
    // Creating "Ponor" as the other side of the transfer also adds a second location, and from
    // then on an import cannot settle on a location by itself.
    const int zpren = clsPrenosnica().Dodaj(lager, 0, lokacija("Ponor", true), 0, 4, s("0004/26"),
                                            QDate(2026, 6, 1).startOfDay(), QString(), 0);
    // Two locations now: the receipt goes to the one chosen.
    std::vector<QString> izbori;
    // Stands in for the user at a modal form: it notes which form was opened and leaves the chosen
    // location in the form's Zlg_Id property, from where the import gets it. izbori thus shows
    // both that a chooser came up and how often.
    Modalno::postaviRukovaoca([&](QObject* f) {
        izbori.push_back(f->objectName());
        f->setProperty("Zlg_Id", lager);
        return 0;
    });
    ASSERT_GT(clsPrenosnica().DodajStavku(zpren, artikal, 3, 1, 2.5, 99.99, 120.55, 0), 0);
    ASSERT_GT(clsPrenosnica().DodajStavku(zpren, drugi, 3, 2, 1.333, 12.34, 15.01, 0), 0);
    const QString prenosnica = clsIzvoz().Access_IzveziPrenosnicu(zpren);
    // The new code makes the article unknown here, so the import has to create it; 45.5 is a price
    // that occurs nowhere else, so its source is clear.
    uFajl(prenosnica, "UPDATE Roba SET Rob_Sifra = 'T1', Rob_Cena = 45.5 WHERE Rob_Sifra = 'A1'");
    // Gives the file a cost price unlike the line's other prices: 120.55 - 10 = 110.55 and 15.01 -
    // 10 = 5.01. The receipt's Sip_Cena must show these values and not 99.99 and 12.34.
    uFajl(prenosnica, "UPDATE Stv_Pren SET Spren_Pros_Cena = Spren_Prod_Cena - 10");

    // A dispatch file built by hand with only some of the tables: no groups and no units. The
    // blanks around " 0003/26 " must be trimmed, ordinals 4 and 8 become 1 and 2, and unit id
    // 999999 exists neither here nor in the file, so the new article ends up without a unit. Its
    // price of 7 is not taken over.
    const QString otpremnica = folder() + s("/Interna_Otpremnica_3.mdb");
    for (const char* sql :
         {"CREATE TABLE Zint_Otp (Zio_Id INTEGER, Zio_Br_Dok TEXT, Zio_Datum DATETIME)",
          "INSERT INTO Zint_Otp VALUES (5, ' 0003/26 ', '2026-04-01 00:00:00')",
          "CREATE TABLE Sint_Otp (Sio_Id INTEGER, Zio_Id INTEGER, Rob_Id INTEGER, Sio_Red_Br "
          "INTEGER, Sio_Kolicina DOUBLE PRECISION, Sio_Cena DOUBLE PRECISION, Sio_Prod_Cena "
          "DOUBLE PRECISION)",
          "INSERT INTO Sint_Otp VALUES (1, 5, 70, 4, 2.5, 99.99, 120.55)",
          "INSERT INTO Sint_Otp VALUES (2, 5, 70, 8, 1.333, 12.34, 15.01)",
          "CREATE TABLE Roba (Rob_Id INTEGER, Tr_Id INTEGER, Por_Id INTEGER, Grp_Id INTEGER, Jm_Id "
          "INTEGER, Rob_Sifra TEXT, Rob_NAZIV TEXT, Rob_Cena DOUBLE PRECISION)",
          "INSERT INTO Roba VALUES (70, 13, 3, NULL, 999999, 'D1', 'Otpremljeno', 7)"})
        uFajl(otpremnica, sql);

    // The two sources differ in the import call, in where Sip_Cena comes from and in what the new
    // article receives; quantities and sale prices are the same and are checked in common.
    struct Slucaj {
        const char* naziv;
        std::function<int()> uvoz;
        const char *brDok, *sifra;
        QDate datum;
        double cenaRobe;
        int jedinica;  // of the new article
        double cene[2];
    } const slucajevi[] = {
        {"prenosnica",
         [&] {
             // Goes through uveziSaIzborom because the class opens no chooser itself. The callback
             // works on the clsUvoz it is handed, which is how the chosen location reaches the
             // import.
             return uveziSaIzborom(
                 [&](clsUvoz& c) { return c.Access_UveziPrenosnicu(prenosnica); });
         },
         "0004/26",
         "T1",
         QDate(2026, 6, 1),
         45.5,
         jm,
         {110.55, 5.01}},
        {"otpremnica",
         [&] {
             return uveziSaIzborom(
                 [&](clsUvoz& c) { return c.Access_UveziInternuOtpremnicu(otpremnica); });
         },
         "0003/26",
         "D1",
         QDate(2026, 4, 1),
         0,
         0,
         {99.99, 12.34}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int novi = c.uvoz();
        ASSERT_GT(novi, 0);
        const RecordSet z = Sql::upit(
            db(), s("SELECT Zip_Br_Dok, Zip_Datum, Zlg_Id FROM Zint_Pri WHERE Zip_Id = :z"),
            {{s("z"), novi}});
        EXPECT_EQ(z.value(0).toString(), s(c.brDok));
        EXPECT_EQ(z.value(1).toDateTime().date(), c.datum);
        EXPECT_EQ(z.value(2).toInt(), lager);
        // Exactly one chooser per import. The list is emptied right after so that the next case
        // starts from none.
        EXPECT_EQ(izbori, std::vector<QString>{s("F_Zlg_Izbor")});
        izbori.clear();
        RecordSet st = Sql::upit(
            db(),
            s("SELECT s.Sip_Red_Br, s.Sip_Kolicina, s.Sip_Cena, s.Sip_Prod_Cena, r.Rob_Sifra, "
              "r.Rob_Cena, COALESCE(r.Jm_Id, 0) FROM Sint_Pri s JOIN Roba r ON r.Rob_Id = "
              "s.Rob_Id WHERE s.Zip_Id = :z ORDER BY s.Sip_Red_Br"),
            {{s("z"), novi}});
        ASSERT_EQ(st.RecordCount(), 2);
        const double kolicine[] = {2.5, 1.333}, prodajne[] = {120.55, 15.01};
        for (int k = 0; k < 2; ++k, st.MoveNext()) {
            EXPECT_EQ(st.value(0).toInt(), k + 1);
            EXPECT_DOUBLE_EQ(st.value(1).toDouble(), kolicine[k]);
            // A tolerance here, since 110.55 and 5.01 were computed by a subtraction in the file
            // and need not equal the literals to the last bit.
            EXPECT_NEAR(st.value(2).toDouble(), c.cene[k], 1e-9);
            EXPECT_DOUBLE_EQ(st.value(3).toDouble(), prodajne[k]);
        }
        st.MoveFirst();
        EXPECT_EQ(st.value(4).toString(), s(c.sifra));
        EXPECT_DOUBLE_EQ(st.value(5).toDouble(), c.cenaRobe);
        EXPECT_EQ(st.value(6).toInt(), c.jedinica);
    }
}

// An internal dispatch written to its file (header, lines, each article, group and unit once)
// and read back by the dispatch import as a receipt with the same quantities and prices; a new
// article of a unit this database lacks by id finds it by the file unit's name.
TEST_F(InternaPrijemnicaAccessDb, OtpremnicaTamoINazad) {
    // The dispatch is inserted directly by SQL. Its ordinal 12 gives the file name,
    // "Interna_Otpremnica_12.mdb", and its number "0012/26" is what the imported receipts are
    // recognised by.
    const int zio =
        id(s("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Red_Br, Zio_Br_Dok, Zio_Datum, "
             "Zio_Datum_Knjizenja) VALUES (1, :l, 12, '0012/26', '2026-07-03 00:00:00', "
             "'2026-07-03 00:00:00') RETURNING Zio_Id"),
           {{s("l"), lager}});
    // The lines serve twice: as the rows to insert and as what the imported receipt must hold.
    // They are listed by rising ordinal because the import numbers them 1 to 3 in that order. The
    // last, with quantity 0.125, is the one under 1 that is deleted from the file as a marker.
    struct Linija {
        int rob, redBr;
        double kolicina, cena, prodajna;
    } const linije[] = {{artikal, 4, 3.333, 99.99, 120.55},
                        {drugi, 6, 2.5, 12.34, 15.01},
                        {artikal, 9, 0.125, 99.99, 120.55}};
    for (const Linija& l : linije)
        Sql::izvrsi(db(),
                    s("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Por_Id, Sio_Red_Br, Sio_Kolicina, "
                      "Sio_Cena, Sio_Rabat, Sio_Prod_Cena) VALUES (:z, :r, 3, :b, :q, :c, 0, :p)"),
                    {{s("z"), zio},
                     {s("r"), l.rob},
                     {s("b"), l.redBr},
                     {s("q"), l.kolicina},
                     {s("c"), l.cena},
                     {s("p"), l.prodajna}});
    const QString fajl = clsIzvoz().Access_IzveziInternuOtpremnicu(zio);
    EXPECT_EQ(QFileInfo(fajl).fileName(), s("Interna_Otpremnica_12.mdb"));
    for (const auto& [sql, n] : {std::pair{"SELECT COUNT(*) FROM Zint_Otp", 1},
                                 {"SELECT COUNT(*) FROM Sint_Otp", 3},
                                 {"SELECT COUNT(*) FROM Roba", 3},
                                 {"SELECT COUNT(*) FROM Grupe_Roba", 2},
                                 {"SELECT COUNT(*) FROM Jedinice_Mere", 1}})
        EXPECT_EQ(uFajlu(fajl, sql), n) << sql;
    // The file is there: "Ne" keeps it, "" back and nothing written.
    uFajl(fajl, "DELETE FROM Sint_Otp WHERE Sio_Kolicina < 1");
    poruke.poruke.clear();
    {
        // The class asks nothing: it leaves the question for the screen.
        clsIzvoz c;
        EXPECT_TRUE(c.Access_IzveziInternuOtpremnicu(zio).isEmpty());
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(c.strNaslovPitanja, s("Interna_Otpremnica"));
        EXPECT_FALSE(c.strPitanje.isEmpty());
    }
    const auto izveziInternuOtpremnicu = [&] {
        return izveziSaPitanjem([&](clsIzvoz& c) { return c.Access_IzveziInternuOtpremnicu(zio); });
    };
    poruke.odgovori = {modOpsti::IzlazNe};
    EXPECT_TRUE(izveziInternuOtpremnicu().isEmpty());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Interna_Otpremnica"));
    // Still 2 of the 3 lines: "Ne" left the shortened file alone. After "Da" the third line is
    // back.
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Sint_Otp"), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    EXPECT_EQ(izveziInternuOtpremnicu(), fajl);
    EXPECT_EQ(uFajlu(fajl, "SELECT COUNT(*) FROM Sint_Otp"), 3);
    // An id without a dispatch is an error and throws; the empty path is kept for the case of a
    // file already there.
    EXPECT_THROW(clsIzvoz().Access_IzveziInternuOtpremnicu(999999), std::exception);

    // In the second case the article's unit id and the unit row in the file are both changed to
    // 999999, an id this database lacks. The unit must then be looked up by its name, "Bure", and
    // since that is missing too, it is created.
    struct Slucaj {
        const char* naziv;
        std::vector<const char*> fajl;  // changes of the file
        int novihRoba, novihJedinica;
        const char* jedinica;  // of the first line's article
    } const slucajevi[] = {
        {"ista baza: sve nadjeno", {}, 0, 0, "litar"},
        {"nov artikal, jedinica kojoj ovde nema id-a po nazivu iz fajla",
         {"UPDATE Roba SET Rob_Sifra = 'N1', Jm_Id = 999999 WHERE Rob_Sifra = 'A1'",
          "UPDATE Jedinice_Mere SET Jm_Id = 999999, Jm_Naziv = 'Bure'"},
         1,
         1,
         "Bure"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // Each case's receipt alone bears the dispatch's number.
        Sql::izvrsi(db(), s("DELETE FROM Zint_Pri WHERE Zip_Br_Dok = '0012/26'"));
        const QString kopija = folder() + s("/Interna_Otpremnica_kopija.mdb");
        QFile::remove(kopija);
        ASSERT_TRUE(QFile::copy(fajl, kopija));
        for (const char* sql : c.fajl) uFajl(kopija, sql);
        const int roba = broj("SELECT COUNT(*) FROM Roba");
        const int jedinice = broj("SELECT COUNT(*) FROM Jedinice_Mere");
        // There is one location in this test, so the class import needs no chooser and is called
        // directly.
        const int novi = clsUvoz().Access_UveziInternuOtpremnicu(kopija);
        ASSERT_GT(novi, 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba") - roba, c.novihRoba);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Jedinice_Mere") - jedinice, c.novihJedinica);
        const RecordSet z =
            Sql::upit(db(),
                      s("SELECT Zip_Br_Dok, Zip_Datum, Zlg_Id, Zip_Proknjizeno_Rob FROM Zint_Pri "
                        "WHERE Zip_Id = :z"),
                      {{s("z"), novi}});
        EXPECT_EQ(z.value(0).toString(), s("0012/26"));
        EXPECT_EQ(z.value(1).toDateTime().date(), QDate(2026, 7, 3));
        EXPECT_EQ(z.value(2).toInt(), lager);
        EXPECT_EQ(z.value(3).toInt(), 0);
        RecordSet st = Sql::upit(
            db(),
            s("SELECT s.Sip_Red_Br, s.Sip_Kolicina, s.Sip_Cena, s.Sip_Prod_Cena, j.Jm_Naziv "
              "FROM Sint_Pri s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere j ON "
              "j.Jm_Id = r.Jm_Id WHERE s.Zip_Id = :z ORDER BY s.Sip_Red_Br"),
            {{s("z"), novi}});
        ASSERT_EQ(st.RecordCount(), 3);
        for (int k = 0; k < 3; ++k, st.MoveNext()) {
            EXPECT_EQ(st.value(0).toInt(), k + 1);
            EXPECT_DOUBLE_EQ(st.value(1).toDouble(), linije[k].kolicina);
            EXPECT_DOUBLE_EQ(st.value(2).toDouble(), linije[k].cena);
            EXPECT_DOUBLE_EQ(st.value(3).toDouble(), linije[k].prodajna);
        }
        st.MoveFirst();
        EXPECT_EQ(st.value(4).toString(), s(c.jedinica));
        // The std::string argument picks the double overload. The sum is 333.26667 + 30.85 +
        // 12.49875 = 376.61542; amounts rounded to cents would give 376.62 and fail at this
        // tolerance.
        EXPECT_NEAR(broj("SELECT SUM(Sip_Kolicina * Sip_Cena) FROM Sint_Pri WHERE Zip_Id = " +
                         std::to_string(novi)),
                    3.333 * 99.99 + 2.5 * 12.34 + 0.125 * 99.99, 1e-9);
    }
}

// Refused files, a cancelled chooser and paths that are no ".mdb" leave the database as it was.
TEST_F(InternaPrijemnicaAccessDb, OdbijeniFajl) {
    const QString fajl = izvezi();
    const QString pre = stanje();
    // The first two cases spoil only the last line, so the lines before it are good. The
    // fingerprint must still be unchanged afterwards, which shows that no part of a receipt is
    // left behind.
    struct Slucaj {
        const char* naziv;
        const char* sql;
    } const slucajevi[] = {
        {"negativna cena poslednje stavke",
         "UPDATE Sint_Pri SET Sip_Cena = -0.01 WHERE Sip_Kolicina < 0"},
        {"artikal poslednje stavke nije u fajlu",
         "UPDATE Sint_Pri SET Rob_Id = 999999 WHERE Sip_Kolicina < 0"},
        {"bez kolone prodajne cene", "ALTER TABLE Sint_Pri DROP COLUMN Sip_Prod_Cena"},
        {"bez stavki", "DROP TABLE Sint_Pri"},
        {"bez zaglavlja", "DELETE FROM Zint_Pri"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const QString kopija = folder() + s("/odbijen.mdb");
        QFile::remove(kopija);
        ASSERT_TRUE(QFile::copy(fajl, kopija));
        uFajl(kopija, c.sql);
        EXPECT_THROW(clsUvoz().Access_UveziInternuPrijemnicu(kopija), std::exception);
        EXPECT_EQ(stanje(), pre);
    }
    // The ending decides how a bad path is reported: a missing ".mdb" throws, while a path with
    // another ending gives 0 without an exception.
    EXPECT_THROW(clsUvoz().Access_UveziInternuPrijemnicu(folder() + s("/nema.mdb")),
                 std::exception);
    for (const char* put : {"", "prijemnica.txt", "Interna_Prijemnica_7.mdb.bak"})
        EXPECT_EQ(clsUvoz().Access_UveziInternuPrijemnicu(folder() + u'/' + s(put)), 0) << put;
    // Several locations: the class opens no chooser and, none chosen, makes nothing. The
    // screen's import refuses a bad file before any choice, chooses for a good one, and the
    // chooser left without a choice makes nothing.
    const int magacin = lokacija("Magacin", false);
    std::vector<QString> izbori;
    int izabran = 0;
    // izabran is captured by reference: 0 stands for a chooser left without a choice, and the
    // assignment further down changes the answer of this same handler.
    Modalno::postaviRukovaoca([&](QObject* f) {
        izbori.push_back(f->objectName());
        f->setProperty("Zlg_Id", izabran);
        return 0;
    });
    const auto uvezi = [](const QString& put) {
        return uveziSaIzborom([&](clsUvoz& c) { return c.Access_UveziInternuPrijemnicu(put); });
    };
    EXPECT_EQ(clsUvoz().Access_UveziInternuPrijemnicu(fajl), 0);
    EXPECT_TRUE(izbori.empty());
    const QString bezZaglavlja = folder() + s("/bez_zaglavlja.mdb");
    QFile::remove(bezZaglavlja);
    ASSERT_TRUE(QFile::copy(fajl, bezZaglavlja));
    uFajl(bezZaglavlja, "DELETE FROM Zint_Pri");
    // The file is checked before the user is asked: the import throws and izbori is still empty.
    EXPECT_THROW(uvezi(bezZaglavlja), std::exception);
    EXPECT_TRUE(izbori.empty());
    EXPECT_EQ(uvezi(fajl), 0);
    EXPECT_EQ(izbori, std::vector<QString>{s("F_Zlg_Izbor")});
    // Covers all the attempts so far, including the one where the chooser was opened and left.
    EXPECT_EQ(stanje(), pre);

    izabran = magacin;
    const int novi = uvezi(fajl);
    ASSERT_GT(novi, 0);
    // Two in total: the cancelled chooser and this one. The list is not emptied in between.
    EXPECT_EQ(izbori.size(), 2u);
    EXPECT_EQ(broj(("SELECT Zlg_Id FROM Zint_Pri WHERE Zip_Id = " + std::to_string(novi)).c_str()),
              magacin);
}

// A new article its class refuses (no name, no tax rate) leaves its lines out, the others
// numbered on; each refusal's message is shown once, after the import's transaction ended.
TEST_F(InternaPrijemnicaAccessDb, OdbijenNoviArtikal) {
    const QString fajl = folder() + s("/Interna_Otpremnica_9.mdb");
    for (const char* sql :
         {"CREATE TABLE Zint_Otp (Zio_Id INTEGER, Zio_Br_Dok TEXT, Zio_Datum DATETIME)",
          "INSERT INTO Zint_Otp VALUES (5, '0009/26', '2026-04-02 00:00:00')",
          "CREATE TABLE Sint_Otp (Sio_Id INTEGER, Zio_Id INTEGER, Rob_Id INTEGER, Sio_Red_Br "
          "INTEGER, Sio_Kolicina DOUBLE PRECISION, Sio_Cena DOUBLE PRECISION, Sio_Prod_Cena "
          "DOUBLE PRECISION)",
          "INSERT INTO Sint_Otp VALUES (1, 5, 70, 1, 1, 1, 1)",
          "INSERT INTO Sint_Otp VALUES (2, 5, 71, 2, 3.333, 99.99, 120.55)",
          "INSERT INTO Sint_Otp VALUES (3, 5, 72, 3, 1, 1, 1)",
          "INSERT INTO Sint_Otp VALUES (4, 5, 70, 4, 2, 2, 2)",
          "INSERT INTO Sint_Otp VALUES (5, 5, 71, 5, 1.25, 12.34, 15.01)",
          "CREATE TABLE Roba (Rob_Id INTEGER, Tr_Id INTEGER, Por_Id INTEGER, Grp_Id INTEGER, Jm_Id "
          "INTEGER, Rob_Sifra TEXT, Rob_NAZIV TEXT, Rob_Sifra_Dob TEXT, Rob_Stara_Sifra TEXT)",
          "INSERT INTO Roba VALUES (70, 13, 3, NULL, NULL, 'N1', '  ', NULL, NULL)",
          "INSERT INTO Roba VALUES (71, 13, 3, NULL, NULL, 'N2', 'Novo', 'D-7', 'S-7')",
          "INSERT INTO Roba VALUES (72, 13, NULL, NULL, NULL, 'N3', 'Bez poreza', NULL, NULL)"})
        uFajl(fajl, sql);
    // Whether a write transaction was open when each message reached the user.
    struct UTransakciji : Poruke::RukovalacPorukama {
        // Puts itself in front of the current message handler for as long as it lives and restores
        // that one in the destructor. It keeps a reference to it, so the earlier handler must
        // outlive this object; as a local of the test it ends before TearDown.
        explicit UTransakciji(const QSqlDatabase& d) : db(d), pre(Poruke::rukovalacPorukama()) {
            Poruke::postaviRukovaocaPorukama(this);
        }
        ~UTransakciji() override { Poruke::postaviRukovaocaPorukama(&pre); }
        int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
            // The state is noted before the message is passed on. Forwarding keeps the fixture's
            // list of messages and its prepared answers working as without this wrapper.
            otvorena.push_back(Transakcija::uToku(db));
            return pre.poruka(tip, ikona, naslov, tekst);
        }
        void obavestenje(const QString& tekst, const QString& naslov) override {
            pre.obavestenje(tekst, naslov);
        }
        QSqlDatabase db;
        Poruke::RukovalacPorukama& pre;
        std::vector<bool> otvorena;
    } pracenje(db());
    poruke.poruke.clear();
    const int novi = clsUvoz().Access_UveziInternuOtpremnicu(fajl);
    // Refused articles do not fail the import: a receipt is still made from the remaining lines.
    ASSERT_GT(novi, 0);
    std::vector<std::pair<QString, QString>> prikazane;
    for (const auto& p : poruke.poruke) prikazane.emplace_back(p.naslov, p.tekst);
    // Two messages for three dropped lines, in the order in which the articles appear: article 70
    // is reported once although two lines use it.
    EXPECT_EQ(prikazane, (std::vector<std::pair<QString, QString>>{
                             {s("Roba"), s("Naziv robe je obavezan za unos!")},
                             {s("Roba"), s("Porez je obavezan za unos!")}}));
    // One entry per message, both false: an open write transaction would otherwise wait for the
    // user to answer.
    EXPECT_EQ(pracenje.otvorena, (std::vector<bool>{false, false}));
    RecordSet st = Sql::upit(
        db(),
        s("SELECT s.Sip_Red_Br, s.Sip_Kolicina, s.Sip_Cena, r.Rob_Sifra, r.Rob_NAZIV, "
          "r.Rob_Sifra_Dob, r.Rob_Stara_Sifra, r.Por_Id FROM Sint_Pri s JOIN Roba r ON r.Rob_Id "
          "= s.Rob_Id WHERE s.Zip_Id = :z ORDER BY s.Sip_Red_Br"),
        {{s("z"), novi}});
    // Ends the test here if the number of lines is wrong, as the loop reads exactly two rows.
    ASSERT_EQ(st.RecordCount(), 2);
    const double kolicine[] = {3.333, 1.25}, cene[] = {99.99, 12.34};
    for (int k = 0; k < 2; ++k, st.MoveNext()) {
        EXPECT_EQ(st.value(0).toInt(), k + 1);
        EXPECT_DOUBLE_EQ(st.value(1).toDouble(), kolicine[k]);
        EXPECT_DOUBLE_EQ(st.value(2).toDouble(), cene[k]);
        EXPECT_EQ(st.value(3).toString(), s("N2"));
        EXPECT_EQ(st.value(4).toString(), s("Novo"));
        EXPECT_EQ(st.value(5).toString(), s("D-7"));
        EXPECT_EQ(st.value(6).toString(), s("S-7"));
        EXPECT_EQ(st.value(7).toInt(), 3);
    }
    // The refused articles must not remain in the article table either, not even without lines.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra IN ('N1', 'N3')"), 0);
}

}  // namespace

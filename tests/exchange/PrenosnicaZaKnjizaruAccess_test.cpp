// A bookshop's transfer file read as a new unposted internal receipt: its lines' quantities and
// prices of cents; groups, languages, scripts, equipment, legal persons, places and countries
// found by name or made once; a new article with its producer and its book row, an existing one
// keeping its book; a refused file writes nothing.
#include "core/Modalno.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/AccessFajl.h"
#include "exchange/UvozSaIzborom.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "tests/exchange/AccessDb.h"

#include <gtest/gtest.h>
#include <QFile>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Builds two books with the code lists they refer to, puts both on one transfer note and exports
// it once per test; the tests then import edited copies of that file into the very database it
// came from. A name left unedited is therefore found on import, and a test that wants a row made
// has to rename it in the copy first. Results are judged by the row counts of stanje() before and
// after, and by reading the new receipt back.
class PrenosnicaZaKnjizaruDb : public test::AccessDb {
  protected:
    void SetUp() override {
        AccessDb::SetUp();
        const int drz =
            id(s("INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka, Drz_Pozivni_Broj) VALUES "
                 "('Srbija', 'SRB', '381') RETURNING Drz_Id"));
        const int mes = id(s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES "
                             "('Beograd', '11000', :d) RETURNING Mes_Id"),
                           {{s("d"), drz}});
        izdavac = id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Mes_Id) VALUES "
                       "('00009', 'Laguna', '100200300', :m) RETURNING Pl_Id"),
                     {{s("m"), mes}});
        const int pismo =
            id(s("INSERT INTO Knjizevna_Pisma (Kpis_Naziv, Kpis_Oznaka) VALUES "
                 "('Latinica', 'L') RETURNING Kpis_Id"));
        const int oprema =
            id(s("INSERT INTO Oprema (Opr_Naziv, Opr_Oznaka) VALUES ('Tvrd povez', "
                 "'T') RETURNING Opr_Id"));
        const int jezik = id(s("SELECT MIN(Jz_Id) FROM Jezici WHERE Jz_Naziv = 'Engleski'"));
        // Ordinal 4 matters: the group 'Nova', made later by an import, is expected to take 5.
        const int grupa =
            id(s("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, Grp_Naziv) VALUES (1, 13, 4, "
                 "'Romani') RETURNING Grp_Id"));
        for (const char* sifra : {"K1", "K2"}) {
            // The publisher is also passed as the article's legal person, so that the imported
            // book's publisher and the article's producer can be expected to be the same.
            const int r = roba(s(sifra), 3, 1250.5, izdavac);
            Sql::izvrsi(db(), s("UPDATE Roba SET Grp_Id = :g WHERE Rob_Id = :r"),
                        {{s("g"), grupa}, {s("r"), r}});
            // The book row has no key of its own: Knj_Id is the article's Rob_Id, and the joins
            // below rely on it.
            Sql::izvrsi(db(),
                        s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, "
                          "Knj_Naziv, Knj_Autor, Knj_Godina, Knj_Internet_Cena) VALUES (:r, :p, "
                          ":j, :o, :i, :n, 'Autor', 2024, 999.99)"),
                        {{s("r"), r},
                         {s("p"), pismo},
                         {s("j"), jezik},
                         {s("o"), oprema},
                         {s("i"), izdavac},
                         {s("n"), s("Naslov ") + s(sifra)}});
            knjige.push_back(r);
        }
        const int ponor = lokacija("Ponor", false);
        const int zpren = clsPrenosnica().Dodaj(lager, 0, ponor, 0, 5, s("0005/26"),
                                                QDate(2026, 8, 14).startOfDay(), QString(), 0);
        // These quantities and prices come back as the expected values in FajlSaKnjigama. The
        // second quantity, 2.5, is also how OdbijeniFajl picks the last line in its edits, so the
        // two must stay different.
        EXPECT_GT(clsPrenosnica().DodajStavku(zpren, knjige[0], 3, 1, 3.333, 99.99, 120.55, 0), 0);
        EXPECT_GT(clsPrenosnica().DodajStavku(zpren, knjige[1], 3, 2, 2.5, 12.34, 15.01, 0), 0);
        // The export follows all the inserts above because the file holds only what exists at this
        // moment.
        fajl = clsIzvoz().Access_IzveziPrenosnicuZaKnjizare(zpren);
        // Two locations: the receipt goes to the one chosen.
        Modalno::postaviRukovaoca([this](QObject* f) {
            f->setProperty("Zlg_Id", lager);
            return 0;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is taken down with it; left in place, it would
        // point to a destroyed object in the next test.
        Modalno::postaviRukovaoca({});
        AccessDb::TearDown();
    }
    // The import as its screen runs it: the location chosen first.
    static int uvezi(const QString& fajl) {
        // Gives the id of the new receipt, or 0 when the path is empty or names no file. A file
        // refused for its content throws instead.
        return uveziSaIzborom(
            [&](clsUvoz& c) { return c.Access_UveziPrenosnicu_Za_Knjizaru(fajl); });
    }
    int broj(const char* tabela) { return id(s("SELECT COUNT(*) FROM ") + QLatin1String(tabela)); }
    // The order is a contract: Slucaj::novih starts at index 2 (Roba), and other tests address
    // Pravna_Lica, Mesta and Drzave as 5, 6 and 7. A table inserted in the middle shifts them all.
    static constexpr const char* kTabele[] = {
        "Zint_Pri", "Sint_Pri", "Roba",   "Knjige", "Grupe_Roba",     "Pravna_Lica",
        "Mesta",    "Drzave",   "Jezici", "Oprema", "Knjizevna_Pisma"};
    // Counts only: a changed value in an existing row does not show here and needs its own check.
    std::vector<int> stanje() {
        std::vector<int> v;
        for (const char* t : kTabele) v.push_back(broj(t));
        return v;
    }
    // Applies the statements in the given order to a fresh copy and leaves the exported file as it
    // was. The path is the same on each call, so a copy is good only until the next one.
    QString kopija(const std::vector<const char*>& izmene) {
        const QString k = folder() + s("/Prenosnica_kopija.mdb");
        // QFile::copy does not overwrite, so the copy of the previous case has to go first.
        QFile::remove(k);
        EXPECT_TRUE(QFile::copy(fajl, k));
        access::Veza v;
        v.Otvori(k);
        for (const char* sql : izmene) Sql::izvrsi(v.db(), s(sql));
        return k;
    }
    // Article ids in the order K1, K2, which is also the order of the note's lines.
    std::vector<int> knjige;
    int izdavac = 0;
    // The export as written by SetUp; tests only read it and edit copies.
    QString fajl;
};

TEST_F(PrenosnicaZaKnjizaruDb, FajlSaKnjigama) {
    {
        // The publisher, its place and country, each book's code lists: once in the file.
        access::Veza v;
        v.Otvori(fajl);
        // Both books share one publisher, language, binding, script and group, so a second row in
        // one of these tables would mean that the export wrote it once per book.
        for (const char* t : {"Pravna_Lica", "Mesta", "Drzave", "Jezici", "Oprema",
                              "Knjizevna_Pisma", "Grupe_Roba"})
            EXPECT_EQ(Sql::skalar(v.db(), s("SELECT COUNT(*) FROM ") + QLatin1String(t)).toInt(), 1)
                << t;
        EXPECT_EQ(Sql::skalar(v.db(), s("SELECT COUNT(*) FROM Knjige")).toInt(), 2);
    }
    // Made at the receiving site, by table (in the order of kTabele, from Roba on).
    struct Slucaj {
        const char* naziv;
        // Prefixing the code makes the articles unknown here, for example K1 becomes NK1. The
        // cases use different letters (N, P, Q) because articles made by an earlier case stay in
        // the database and would be found by a later one.
        std::vector<const char*> fajl;
        // Rows expected to be added; entry i - 2 belongs to kTabele[i], so novih[0] is Roba and
        // novih[3] is Pravna_Lica.
        std::vector<int> novih;  // Roba, Knjige, Grupe_Roba, Pravna_Lica, Mesta, Drzave, Jezici,
                                 // Oprema, Knjizevna_Pisma
        const char* naslov;      // the first line's book title here
    } const slucajevi[] = {
        {"ista baza: sve nadjeno, knjiga ostaje svoja",
         {"UPDATE Knjige SET Knj_Naziv = 'Drugi naslov'"},
         {0, 0, 0, 0, 0, 0, 0, 0, 0},
         "Naslov K1"},
        {"druga knjizara: sve novo, izdavac i proizvodjac jednom",
         {"UPDATE Roba SET Rob_Sifra = 'N' || Rob_Sifra",
          "UPDATE Grupe_Roba SET Grp_NAZIV = 'Nova'", "UPDATE Pravna_Lica SET Pl_Naziv = 'Vulkan'",
          "UPDATE Mesta SET MES_NAZIV = 'Nis'", "UPDATE Drzave SET Drz_NAZIV = 'Crna Gora'",
          "UPDATE Jezici SET Jz_Naziv = 'Ruski'", "UPDATE Oprema SET Opr_NAZIV = 'Broz'",
          "UPDATE Knjizevna_Pisma SET Kpis_NAZIV = 'Cir'"},
         {2, 2, 1, 1, 1, 1, 1, 1, 1},
         "Naslov K1"},
        {"pravno lice istog naziva a drugog PIB-a ostaje",
         {"UPDATE Roba SET Rob_Sifra = 'P' || Rob_Sifra", "UPDATE Pravna_Lica SET Pl_PIB = '999'"},
         {2, 2, 0, 0, 0, 0, 0, 0, 0},
         "Naslov K1"},
        {"artikal bez knjige u fajlu: bez knjige i bez sifarnika knjige",
         {"UPDATE Roba SET Rob_Sifra = 'Q' || Rob_Sifra", "DELETE FROM Knjige",
          "UPDATE Jezici SET Jz_Naziv = 'Ruski'"},
         {2, 0, 0, 0, 0, 0, 0, 0, 0},
         nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // Each case's receipt alone bears the file's number.
        Sql::izvrsi(db(), s("DELETE FROM Zint_Pri WHERE Zip_Br_Dok = '0005/26'"));
        const QString k = kopija(c.fajl);
        // Taken after the old receipt is deleted, so the differences below come from the import
        // alone.
        const std::vector<int> pre = stanje();
        const int novi = uvezi(k);
        ASSERT_GT(novi, 0);
        const std::vector<int> posle = stanje();
        EXPECT_EQ(posle[0] - pre[0], 1);
        EXPECT_EQ(posle[1] - pre[1], 2);
        // The first two tables gain the same in every case, one header and two lines, so only the
        // rest are read from the case.
        for (size_t i = 2; i < posle.size(); ++i)
            EXPECT_EQ(posle[i] - pre[i], c.novih[i - 2]) << kTabele[i];
        const RecordSet z =
            Sql::upit(db(),
                      s("SELECT Zip_Br_Dok, Zip_Datum, Zlg_Id, Zip_Proknjizeno_Rob, Zlg_Id_Izlaz "
                        "FROM Zint_Pri WHERE Zip_Id = :z"),
                      {{s("z"), novi}});
        EXPECT_EQ(z.value(0).toString(), s("0005/26"));
        EXPECT_EQ(z.value(1).toDateTime().date(), QDate(2026, 8, 14));
        EXPECT_EQ(z.value(2).toInt(), lager);
        // The receipt is left unposted, and the next check reads 0 for the outgoing location
        // whether the column holds zero or null.
        EXPECT_EQ(z.value(3).toInt(), 0);
        EXPECT_EQ(z.value(4).toInt(), 0);
        // Pravna_Lica is joined twice, as the book's publisher (column 8) and as the article's
        // producer (column 9). The book side uses left joins, so a line whose article has no book
        // still counts among the two expected.
        RecordSet st = Sql::upit(
            db(),
            s("SELECT s.Sip_Red_Br, s.Sip_Kolicina, s.Sip_Cena, s.Sip_Prod_Cena, r.Rob_Cena, "
              "k.Knj_Naziv, k.Knj_Internet_Cena, j.Jz_Naziv, pl.Pl_Naziv, pr.Pl_Naziv, g.Grp_Naziv "
              "FROM Sint_Pri s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Knjige k ON k.Knj_Id "
              "= r.Rob_Id LEFT JOIN Jezici j ON j.Jz_Id = k.Jz_Id LEFT JOIN Pravna_Lica pl ON "
              "pl.Pl_Id = k.Pl_Id_Izdavac LEFT JOIN Pravna_Lica pr ON pr.Pl_Id = "
              "r.Pl_Id_Proizvodjac LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id WHERE s.Zip_Id = "
              ":z ORDER BY s.Sip_Red_Br"),
            {{s("z"), novi}});
        ASSERT_EQ(st.RecordCount(), 2);
        const double kolicine[] = {3.333, 2.5}, cene[] = {99.99, 12.34},
                     prodajne[] = {120.55, 15.01};
        for (int i = 0; i < 2; ++i, st.MoveNext()) {
            EXPECT_EQ(st.value(0).toInt(), i + 1);
            EXPECT_DOUBLE_EQ(st.value(1).toDouble(), kolicine[i]);
            EXPECT_DOUBLE_EQ(st.value(2).toDouble(), cene[i]);
            EXPECT_DOUBLE_EQ(st.value(3).toDouble(), prodajne[i]);
            // The article's own price holds both for an article found here and for one made from
            // the file, which carries the same 1250.5.
            EXPECT_DOUBLE_EQ(st.value(4).toDouble(), 1250.5);
        }
        // The loop left the set past its end; the book checks below read the first line.
        st.MoveFirst();
        if (!c.naslov) {
            // With the books deleted from the file, the new article has no Knjige row and the left
            // join gives null.
            EXPECT_TRUE(st.value(5).isNull());
            continue;
        }
        // In the first case the file says 'Drugi naslov' and the title here must still be 'Naslov
        // K1': a found article's book is not overwritten.
        EXPECT_EQ(st.value(5).toString(), s(c.naslov));
        EXPECT_DOUBLE_EQ(st.value(6).toDouble(), 999.99);
        // The book's publisher and the article's producer: one legal person, found or made.
        EXPECT_EQ(st.value(8).toString(), st.value(9).toString());
        // Two empty names would also be equal, so the name has to be there as well.
        EXPECT_FALSE(st.value(8).toString().isEmpty());
    }
    // The new book's language and publisher are the ones made of the file.
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Knjige k JOIN Jezici j ON j.Jz_Id = k.Jz_Id JOIN "
                   "Pravna_Lica p ON p.Pl_Id = k.Pl_Id_Izdavac JOIN Mesta m ON m.Mes_Id = "
                   "p.Mes_Id JOIN Drzave d ON d.Drz_Id = m.Drz_Id WHERE j.Jz_Naziv = 'Ruski' AND "
                   "p.Pl_Naziv = 'Vulkan' AND m.MES_NAZIV = 'Nis' AND d.Drz_NAZIV = 'Crna Gora'")),
              2);
    // The new group by name takes the next ordinal here.
    EXPECT_EQ(id(s("SELECT Grp_Red_Br FROM Grupe_Roba WHERE Grp_Naziv = 'Nova'")), 5);
}

// The file carries each line's wholesale selling price; a new publisher without a place is made
// without one (no place or country); a third line whose article the file lacks leaves nothing.
TEST_F(PrenosnicaZaKnjizaruDb, IzdavacBezMestaITrecaStavka) {
    {
        access::Veza v;
        v.Otvori(fajl);
        EXPECT_EQ(Sql::skalar(v.db(), s("SELECT COUNT(*) FROM Stv_Pren WHERE Spren_Prod_Cena_VP "
                                        "IS NOT NULL"))
                      .toInt(),
                  2);
    }
    const std::vector<int> pre = stanje();
    // References go before the rows they point to: the publisher's Mes_Id is cleared first, then
    // places and countries are deleted.
    const int novi = uvezi(kopija({"UPDATE Roba SET Rob_Sifra = 'M' || Rob_Sifra",
                                   "UPDATE Pravna_Lica SET Pl_Naziv = 'Bez mesta', Mes_Id = NULL",
                                   "DELETE FROM Mesta", "DELETE FROM Drzave"}));
    ASSERT_GT(novi, 0);
    const std::vector<int> posle = stanje();
    EXPECT_EQ(posle[5] - pre[5], 1);  // Pravna_Lica
    EXPECT_EQ(posle[6], pre[6]);      // Mesta
    EXPECT_EQ(posle[7], pre[7]);      // Drzave
    EXPECT_TRUE(Sql::skalar(db(), s("SELECT Mes_Id FROM Pravna_Lica WHERE Pl_Naziv = 'Bez mesta'"))
                    .isNull());

    // The import above added rows, so the refused one needs its own starting counts.
    const std::vector<int> pre2 = stanje();
    EXPECT_THROW(uvezi(kopija({"UPDATE Roba SET Rob_Sifra = 'T' || Rob_Sifra",
                               "UPDATE Pravna_Lica SET Pl_Naziv = 'Treci'",
                               "INSERT INTO Stv_Pren (Spren_Id, Zpren_Id, Rob_Id, Spren_Red_Br, "
                               "Spren_Kolicina, Spren_Pros_Cena, Spren_Prod_Cena) SELECT 9999, "
                               "Zpren_Id, 999999, 3, 1, 1, 1 FROM Zag_Pren"})),
                 std::exception);
    EXPECT_EQ(stanje(), pre2);
}

// A refused file writes nothing: the tables and columns read are checked first, a refused
// number of the last line rolls back what was made before it.
TEST_F(PrenosnicaZaKnjizaruDb, OdbijeniFajl) {
    // Taken once for all cases, since none of them may add a row; a leak in one case also fails
    // those after it.
    const std::vector<int> pre = stanje();
    struct Slucaj {
        const char* naziv;
        std::vector<const char*> fajl;
    } const slucajevi[] = {
        {"bez zaglavlja", {"DROP TABLE Zag_Pren"}},
        {"knjige bez kolone jezika", {"ALTER TABLE Knjige DROP COLUMN Jz_Id"}},
        {"pravna lica bez naziva", {"ALTER TABLE Pravna_Lica DROP COLUMN Pl_Naziv"}},
        {"negativna cena poslednje stavke posle novih sifarnika",
         {"UPDATE Roba SET Rob_Sifra = 'N' || Rob_Sifra", "UPDATE Jezici SET Jz_Naziv = 'Ruski'",
          "UPDATE Stv_Pren SET Spren_Pros_Cena = -0.01 WHERE Spren_Kolicina = 2.5"}},
        {"artikal poslednje stavke nije u fajlu",
         {"UPDATE Roba SET Rob_Sifra = 'N' || Rob_Sifra",
          "UPDATE Stv_Pren SET Rob_Id = 999999 WHERE Spren_Kolicina = 2.5"}},
        {"jezici bez naziva", {"ALTER TABLE Jezici DROP COLUMN Jz_Naziv"}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // Two kinds of refusal are covered: a missing table or column, and a bad last line. In the
        // second kind the renamed codes make the first line create new rows, which gives the
        // rollback something to undo.
        EXPECT_THROW(uvezi(kopija(c.fajl)), std::exception);
        EXPECT_EQ(stanje(), pre);
    }
    // No file to read is not an error: an empty path and a name that was not written to the folder
    // both give 0 without throwing.
    for (const char* put : {"", "Prenosnica_5.txt"})
        EXPECT_EQ(uvezi(*put ? folder() + u'/' + QLatin1String(put) : QString()), 0) << put;
    EXPECT_EQ(stanje(), pre);
}

}  // namespace

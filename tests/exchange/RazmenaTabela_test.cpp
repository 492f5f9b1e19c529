// The shared rules of the exchange files: the write-once routine, the template made from this
// database's catalogue (or the folder's own "Prenos.mdb"), a new file written under another name
// until complete, the generic copy of one row with its parents both ways (keys kept, a
// self-reference and a cycle of two tables stopped, a parent the file lacks left to the local
// row), the emptying of a file, and the book catalogue's exchange through them.
#include "core/Modalno.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "masterdata/knjige/clsKnjige.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "tests/exchange/AccessDb.h"
#include "ui/admin/katalog/Katalog.h"
#include "ui/dijalozi/Izbori.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class RazmenaTabelaDb : public test::AccessDb {
  protected:
    void SetUp() override {
        AccessDb::SetUp();
        jm =
            id(s("INSERT INTO Jedinice_Mere (Jm_Naziv, Jm_Oznaka) VALUES ('litar', 'l') "
                 "RETURNING Jm_Id"));
        grupa =
            id(s("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, Grp_Naziv) VALUES (1, "
                 "13, 4, 'Pica') RETURNING Grp_Id"));
        artikal = roba(s("A1"), 3, 99.99);
        Sql::izvrsi(db(), s("UPDATE Roba SET Jm_Id = :j, Grp_Id = :g WHERE Rob_Id = :r"),
                    {{s("j"), jm}, {s("g"), grupa}, {s("r"), artikal}});
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        AccessDb::TearDown();
    }
    QString put(const char* ime) const { return folder() + u'/' + QLatin1String(ime); }
    static int uFajlu(const QString& fajl, const QString& sql) {
        access::Veza v;
        v.Otvori(fajl);
        return Sql::skalar(v.db(), sql).toInt();
    }
    static void uFajl(const QString& fajl, const char* sql) {
        access::Veza v;
        v.Otvori(fajl);
        Sql::izvrsi(v.db(), s(sql));
    }
    // A new file from the template with the rows of `tabele` (table, key) in it.
    QString izvezi(const char* ime, const QVector<std::pair<const char*, int>>& redovi) {
        clsIzvoz c;
        c.conAccess.NoviIzSablona(put(ime));
        for (const auto& [t, k] : redovi) c.Access_IzveziTabelu(s(t), k);
        return c.conAccess.Zavrsi();
    }
    int jm = 0, grupa = 0, artikal = 0;
};

// The write-once routine: a key present, absent, 0 and none.
TEST_F(RazmenaTabelaDb, UpisJednom) {
    access::Veza v;
    v.Otvori(put("jednom.mdb"));
    Sql::izvrsi(v.db(), s("CREATE TABLE T (K INTEGER, N TEXT)"));
    Sql::izvrsi(v.db(), s("INSERT INTO T VALUES (5, 'bilo')"));
    const RecordSet izvor = Sql::upit(db(),
                                      s("SELECT 6 AS K, Jm_Naziv AS N, Jm_Oznaka AS O "
                                        "FROM Jedinice_Mere WHERE Jm_Id = :j"),
                                      {{s("j"), jm}});
    const struct {
        const char* kljuc;
        qint64 vrednost;
        int posle;
    } slucajevi[] = {{"K", 5, 1}, {"K", 6, 2}, {"K", 6, 2}, {"K", 0, 3}, {"", 5, 4}};
    for (const auto& c : slucajevi) {
        v.UpisiRedAkoNema(izvor, s("T"), QLatin1String(c.kljuc), c.vrednost);
        EXPECT_EQ(Sql::skalar(v.db(), s("SELECT COUNT(*) FROM T")).toInt(), c.posle)
            << c.kljuc << c.vrednost;
    }
    // The columns both sides have; an empty source writes nothing.
    EXPECT_EQ(Sql::skalar(v.db(), s("SELECT N FROM T WHERE K = 6")).toString(), s("litar"));
    v.UpisiRedAkoNema(RecordSet::napravi({{s("K"), AdoTip::adInteger, 4}}), s("T"), s("K"), 0);
    EXPECT_EQ(Sql::skalar(v.db(), s("SELECT COUNT(*) FROM T")).toInt(), 4);
}

// Without "Prenos.mdb" the template holds every user table with every column; the folder's own
// template is used when it is there, a "Roba" of fewer columns filled only in those.
TEST_F(RazmenaTabelaDb, Sablon) {
    const QString sablon = access::Sablon();
    EXPECT_NE(QFileInfo(sablon).fileName(), s("Prenos.mdb"));
    access::Veza v;
    v.Otvori(sablon);
    QStringList tabele;
    for (const katalog::Tabela& t : katalog::Tabele(db()))
        if (!t.pogled) tabele << t.ime.toLower();
    QStringList uSablonu;
    for (const QString& t : v.db().tables()) uSablonu << t.toLower();
    tabele.sort();
    uSablonu.sort();
    EXPECT_EQ(uSablonu, tabele);
    for (const char* t : {"Zag_Pren", "Stv_Pren", "Roba", "Grupe_Roba"})
        EXPECT_EQ(Sql::kolone(v.db(), s(t)).size(), Sql::kolone(db(), s(t)).size()) << t;
    EXPECT_EQ(uFajlu(sablon, s("SELECT COUNT(*) FROM Roba")), 0);
    v.Zatvori();

    uFajl(put("Prenos.mdb"), "CREATE TABLE Roba (Rob_Id INTEGER, Rob_Sifra TEXT)");
    EXPECT_EQ(access::Sablon(), put("Prenos.mdb"));
    clsInternaPrijemnica p;
    const int zip =
        p.Dodaj(lager, 0, 0, 0, 3, s("0003/26"), QDate(2026, 5, 4).startOfDay(), QString(), 0);
    ASSERT_GT(p.DodajStavku(zip, artikal, 1, 3.333, 99.99, 120.55), 0);
    const QString fajl = clsIzvoz().Access_IzveziInternuPrijemnicu(zip);
    access::Veza f;
    f.Otvori(fajl);
    EXPECT_EQ(Sql::kolone(f.db(), s("Roba")).size(), 2);
    EXPECT_EQ(Sql::skalar(f.db(), s("SELECT Rob_Sifra FROM Roba")).toString(), s("A1"));
}

// A row goes out with its parents first and comes back with its keys; a row already there is
// updated in place; a self-reference and a cycle of two tables stop; emptying empties all.
TEST_F(RazmenaTabelaDb, RedSaRoditeljima) {
    for (const char* ddl :
         {"CREATE TABLE Cvor (Cvor_Id INTEGER PRIMARY KEY, Cvor_Roditelj INTEGER REFERENCES "
          "Cvor (Cvor_Id), Cvor_Naziv VARCHAR(20), Cvor_Iznos DOUBLE PRECISION)",
          "CREATE TABLE Prvi (Prvi_Id INTEGER PRIMARY KEY, Drugi_Id INTEGER, Prvi_Naziv "
          "VARCHAR(20))",
          "CREATE TABLE Drugi (Drugi_Id INTEGER PRIMARY KEY, Prvi_Id INTEGER REFERENCES Prvi "
          "(Prvi_Id), Drugi_Naziv VARCHAR(20))",
          "ALTER TABLE Prvi ADD COLUMN Prvi_Drugi INTEGER REFERENCES Drugi (Drugi_Id)",
          "INSERT INTO Cvor VALUES (1, 1, 'koren', 333.27)",
          "INSERT INTO Cvor VALUES (2, 1, 'list', 120.55)",
          "INSERT INTO Prvi VALUES (1, NULL, 'prvi', NULL)",
          "INSERT INTO Drugi VALUES (1, 1, 'drugi')", "UPDATE Prvi SET Prvi_Drugi = 1"})
        Sql::izvrsi(db(), s(ddl));
    Sql::zaboraviKatalog();
    const QString fajl =
        izvezi("redovi.mdb", {{"Roba", artikal}, {"Cvor", 2}, {"Prvi", 1}, {"Roba", artikal}});
    for (const char* t : {"Roba", "Grupe_Roba", "Jedinice_Mere", "Prvi", "Drugi"})
        EXPECT_EQ(uFajlu(fajl, s("SELECT COUNT(*) FROM ") + QLatin1String(t)), 1) << t;
    EXPECT_EQ(uFajlu(fajl, s("SELECT COUNT(*) FROM Cvor")), 2);
    EXPECT_EQ(uFajlu(fajl, s("SELECT Grp_Id FROM Grupe_Roba")), grupa);

    // Back into this database: the rows that were gone come back under their keys, a changed
    // one is overwritten.
    Sql::izvrsi(db(), s("DELETE FROM Cvor"));
    Sql::izvrsi(db(), s("UPDATE Drugi SET Drugi_Naziv = 'promenjen'"));
    Sql::izvrsi(db(), s("UPDATE Prvi SET Prvi_Naziv = 'promenjen'"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_NAZIV = 'promenjen' WHERE Rob_Id = :r"),
                {{s("r"), artikal}});
    {
        clsUvoz u;
        u.UspostaviVezu(fajl);
        u.Access_UveziTabele(s("Cvor"), true);
        u.Access_UveziTabelu(s("Prvi"), 1, true);
        u.Access_UveziTabelu(s("Roba"), artikal, true);
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Cvor"), 2);
    EXPECT_EQ(id("SELECT Cvor_Roditelj FROM Cvor WHERE Cvor_Id = 2"), 1);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Cvor_Iznos FROM Cvor WHERE Cvor_Id = 1")), 333.27);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Cvor_Iznos FROM Cvor WHERE Cvor_Id = 2")), 120.55);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Drugi_Naziv FROM Drugi WHERE Drugi_Id = 1")).toString(),
              s("drugi"));
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Prvi_Naziv FROM Prvi")).toString(), s("prvi"));
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Rob_NAZIV FROM Roba WHERE Rob_Id = :r"), {{s("r"), artikal}})
            .toString(),
        s("A1"));

    clsIzvoz c;
    c.UspostaviVezu(fajl);
    c.Access_IsprazniBazu();
    for (const char* t : {"Roba", "Grupe_Roba", "Cvor", "Prvi", "Drugi", "Zag_Pren"})
        EXPECT_EQ(
            Sql::skalar(c.conAccess.db(), s("SELECT COUNT(*) FROM ") + QLatin1String(t)).toInt(), 0)
            << t;
    // A file without one of the tables cannot be emptied.
    clsIzvoz bez;
    bez.UspostaviVezu(put("bez.mdb"));
    Sql::izvrsi(bez.conAccess.db(), s("CREATE TABLE Roba (Rob_Id INTEGER)"));
    EXPECT_THROW(bez.Access_IsprazniBazu(), Greska);
}

// A parent the file lacks is left to the local row; with none here, or a value the column cannot
// take, the import stops and writes nothing. File content never becomes SQL.
TEST_F(RazmenaTabelaDb, OdbijeniUvoz) {
    const QString fajl = izvezi("odbijen.mdb", {{"Roba", artikal}});
    uFajl(fajl, "DELETE FROM Grupe_Roba");
    uFajl(fajl, "UPDATE Roba SET Rob_NAZIV = 'iz fajla', Rob_Sifra = 'a''; DROP TABLE Roba'");
    {
        clsUvoz u;
        u.UspostaviVezu(fajl);
        u.Access_UveziTabele(s("Roba"), true);
    }
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Rob_Sifra FROM Roba WHERE Rob_Id = :r"), {{s("r"), artikal}})
            .toString(),
        s("a'; DROP TABLE Roba"));
    EXPECT_EQ(id(s("SELECT Grp_Id FROM Roba WHERE Rob_Id = :r"), {{s("r"), artikal}}), grupa);

    const struct {
        const char* izmena;
    } slucajevi[] = {{"UPDATE Roba SET Grp_Id = 9999, Rob_NAZIV = 'drugi'"},
                     {"UPDATE Roba SET Rob_Cena = 'abc', Rob_NAZIV = 'drugi'"},
                     {"UPDATE Roba SET Rob_Cena = 1e300, Rob_NAZIV = 'drugi'"}};
    for (const auto& c : slucajevi) {
        const QString f = izvezi("odbijen2.mdb", {{"Roba", artikal}});
        uFajl(f, c.izmena);
        clsUvoz u;
        u.UspostaviVezu(f);
        EXPECT_THROW(u.Access_UveziTabele(s("Roba"), true), Greska) << c.izmena;
        EXPECT_EQ(id("SELECT COUNT(*) FROM Roba WHERE Rob_NAZIV = 'drugi'"), 0) << c.izmena;
    }
    clsUvoz u;
    u.UspostaviVezu(fajl);
    EXPECT_THROW(u.Access_UveziTabele(s("Nema_Takve"), true), Greska);
}

// A transfer's file: its lines without the wholesale selling price, an article and group per
// line; 3.333 at 99.99 and the selling price 120.55 come back as they were. An export that fails
// half-way leaves the earlier file as it was and no file of its own.
TEST_F(RazmenaTabelaDb, PrenosnicaIPrekinutIzvoz) {
    const int ponor =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 2, 'Ponor', -1) RETURNING Zlg_Id");
    const int zpren = clsPrenosnica().Dodaj(lager, 0, ponor, 0, 12, s("0012/26"),
                                            QDate(2026, 6, 1).startOfDay(), QString(), 0);
    for (int i = 0; i < 2; ++i)
        clsPrenosnica().DodajStavku(zpren, artikal, 3, i + 1, 3.333, 99.99, 120.55, 0);
    clsIzvoz prvi;
    const QString fajl = prvi.Access_IzveziPrenosnicu(zpren);
    prvi.conAccess.Zatvori();
    EXPECT_EQ(fajl, put("Prenosnica_12.mdb"));
    EXPECT_EQ(uFajlu(fajl, s("SELECT COUNT(*) FROM Roba")), 2);
    EXPECT_EQ(uFajlu(fajl, s("SELECT COUNT(*) FROM Grupe_Roba")), 2);
    {
        access::Veza v;
        v.Otvori(fajl);
        EXPECT_EQ(Sql::skalar(v.db(), s("SELECT COUNT(*) FROM Stv_Pren WHERE "
                                        "Spren_Prod_Cena_VP IS NOT NULL"))
                      .toInt(),
                  0);
    }
    {
        clsUvoz u;
        u.lngZlgIzabran = lager;
        const int zip = u.Access_UveziPrenosnicu(fajl);
        ASSERT_GT(zip, 0);
        const RecordSet st = Sql::upit(db(),
                                       s("SELECT Sip_Kolicina, Sip_Cena, Sip_Prod_Cena FROM "
                                         "Sint_Pri WHERE Zip_Id = :z ORDER BY Sip_Red_Br"),
                                       {{s("z"), zip}});
        ASSERT_EQ(st.RecordCount(), 2);
        EXPECT_DOUBLE_EQ(st.value(0).toDouble(), 3.333);
        EXPECT_DOUBLE_EQ(st.value(1).toDouble(), 99.99);
        EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 120.55);
        EXPECT_NEAR(st.value(0).toDouble() * st.value(1).toDouble(), 333.27, 0.005);
    }

    // A template whose line table refuses the second line.
    uFajl(put("Prenos.mdb"),
          "CREATE TABLE Stv_Pren (Spren_Id INTEGER, Zpren_Id INTEGER, Rob_Id INTEGER, "
          "Spren_Kolicina DOUBLE PRECISION)");
    uFajl(put("Prenos.mdb"),
          "CREATE TRIGGER puno BEFORE INSERT ON Stv_Pren WHEN (SELECT COUNT(*) FROM Stv_Pren) "
          ">= 1 BEGIN SELECT RAISE(ABORT, 'puno'); END");
    clsPrenosnica().DodajStavku(zpren, artikal, 3, 3, 1, 10, 12, 0);
    clsIzvoz drugi;
    drugi.blnPrepisi = true;
    EXPECT_ANY_THROW(drugi.Access_IzveziPrenosnicu(zpren));
    drugi.conAccess.Zatvori();
    EXPECT_EQ(uFajlu(fajl, s("SELECT COUNT(*) FROM Stv_Pren")), 2);
    EXPECT_EQ(QDir(folder()).entryList({s("*.novi")}).size(), 0);
}

// The book catalogue through the generic operations: the file chosen (the Access folder setting
// stays) emptied and filled with the books, their co-publishers and the rows they refer to; the
// import brings them back under their keys.
TEST_F(RazmenaTabelaDb, KatalogKnjiga) {
    const int pl = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Suizdavac') RETURNING Pl_Id");
    ASSERT_GT(clsKnjige().Dodaj(artikal, 0, 0, 0, pl, 0, s("Naslov"), s("Autor"), 2020, s("978"),
                                QDate(2026, 1, 5).startOfDay(), 10, 30, 200, 20, QString(), false,
                                s("P1"), 0),
              0);
    ASSERT_GT(clsIzdavaci().Dodaj(artikal, pl), 0);
    const QString fajl = put("knjige.mdb");
    const QString folderPre = sesija().strAccessPath;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == QLatin1String("Izb_Fajla")) {
            izbori::fajla().Path = fajl;
            izbori::fajla().blnIzbor = true;
        }
        return 1;
    });
    clsKnjige k;
    k.Izlistaj(0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
    k.IzveziKnjige(k.rsLista);
    EXPECT_EQ(sesija().strAccessPath, folderPre);
    EXPECT_EQ(uFajlu(fajl, s("SELECT COUNT(*) FROM Knjige")), 1);
    EXPECT_EQ(uFajlu(fajl, s("SELECT COUNT(*) FROM Izdavaci")), 1);
    EXPECT_EQ(uFajlu(fajl, s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_Naziv = 'Suizdavac'")), pl);

    Sql::izvrsi(db(), s("UPDATE Knjige SET Knj_Autor = 'promenjen'"));
    Sql::izvrsi(db(), s("DELETE FROM Izdavaci"));
    k.UveziKnjige();
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Knj_Autor FROM Knjige")).toString(), s("Autor"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Izdavaci"), 1);
}

// The older transfer import: the default location only, groups left out, a found article left as
// it is, a new one without price or tax flag, any file name.
TEST_F(RazmenaTabelaDb, StaraPrenosnica) {
    const int ponor =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 2, 'Ponor', -1) RETURNING Zlg_Id");
    const int nova = roba(s("N1"), 3, 50);
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Ima_Porez = -1, Grp_Id = :g WHERE Rob_Id = :r"),
                {{s("g"), grupa}, {s("r"), nova}});
    const int zpren = clsPrenosnica().Dodaj(lager, 0, ponor, 0, 5, s("0005/26"),
                                            QDate(2026, 6, 1).startOfDay(), QString(), 0);
    clsPrenosnica().DodajStavku(zpren, artikal, 3, 1, 3.333, 99.99, 120.55, 0);
    clsPrenosnica().DodajStavku(zpren, nova, 3, 2, 2, 10, 12, 0);
    clsPrenosnica().DodajStavku(zpren, nova, 3, 3, 1, 10, 12, 0);
    const QString mdb = clsIzvoz().Access_IzveziPrenosnicu(zpren);
    const QString fajl = put("stara.dat");
    ASSERT_TRUE(QFile::copy(mdb, fajl));
    Sql::izvrsi(db(), s("UPDATE Roba SET Grp_Id = NULL WHERE Rob_Id = :r"), {{s("r"), artikal}});
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Sifra = 'N1-staro' WHERE Rob_Id = :r"),
                {{s("r"), nova}});
    const int pre = id("SELECT COUNT(*) FROM Zint_Pri");
    // Two locations and no chooser: nothing.
    EXPECT_EQ(clsUvoz().Access_UveziPrenosnicu_Stara(fajl), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zint_Pri"), pre);

    // The firm's only location left.
    Sql::izvrsi(db(), s("DELETE FROM Stv_Pren"));
    Sql::izvrsi(db(), s("DELETE FROM Zag_Pren"));
    Sql::izvrsi(db(), s("DELETE FROM Zag_Lag WHERE Zlg_Id = :z"), {{s("z"), ponor}});
    const int zip = clsUvoz().Access_UveziPrenosnicu_Stara(fajl);
    ASSERT_GT(zip, 0);
    EXPECT_EQ(id(s("SELECT Zlg_Id FROM Zint_Pri WHERE Zip_Id = :z"), {{s("z"), zip}}), lager);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Sint_Pri WHERE Zip_Id = :z AND Sip_Red_Br IN (1, 2, 3)"),
                 {{s("z"), zip}}),
              3);
    EXPECT_EQ(id(s("SELECT COALESCE(Grp_Id, 0) FROM Roba WHERE Rob_Id = :r"), {{s("r"), artikal}}),
              0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra = 'N1'"), 1);
    EXPECT_EQ(id("SELECT COALESCE(Grp_Id, 0) + Rob_Ima_Porez FROM Roba WHERE Rob_Sifra = 'N1'"), 0);
    EXPECT_EQ(broj(s("SELECT Rob_Cena FROM Roba WHERE Rob_Sifra = 'N1'")), 0.0);
    EXPECT_DOUBLE_EQ(broj(s("SELECT SUM(Sip_Kolicina * Sip_Cena) FROM Sint_Pri WHERE Zip_Id = :z "
                            "AND Sip_Red_Br = 1"),
                          {{s("z"), zip}}),
                     3.333 * 99.99);
}

}  // namespace

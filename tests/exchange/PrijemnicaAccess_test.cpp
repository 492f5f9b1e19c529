// Goods receipts through exchange files and to a business unit: a receipt written and read
// into a second database as a new unposted one with the same header and lines; a file without
// the receipt's columns or with a refused number writes nothing; the register's import takes
// only an .mdb file; the receipt moved to the database of the unit its location's ordinal names
// and posted there, the firm's connection back on every path and no password in the log.
#include "core/Modalno.h"
#include "core/NaBazi.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "sales/prijemnice/clsZak.h"
#include "tests/exchange/AccessDb.h"
#include "ui/dijalozi/Izbori.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// The list is a static inside a function because a Qt message handler is a plain function and
// cannot capture a local; the handler and the test both reach it through this call. It outlives a
// test, so it is cleared before the handler is installed.
QStringList& zapisnikPrijemnice() {
    static QStringList l;
    return l;
}

void beleziPrijemnice(QtMsgType, const QMessageLogContext&, const QString& poruka) {
    zapisnikPrijemnice() << poruka;
}

// The fixture holds a receipt of two lines with ordinal 12 in the firm's database, and a second
// database, jedinica, with one added location and no receipt. Checks read through
// modBaza::cnBaza(), and a NaBazi object switches that connection for as long as it lives, so the
// same call reads one database or the other depending on where it stands.
class PrijemnicaAccessDb : public test::AccessDb {
  protected:
    void SetUp() override {
        AccessDb::SetUp();
        // Ids do not travel between the databases; the copies are compared by the supplier's tax
        // number, here 202.
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('D1', "
                 "'Dobavljac', '202') RETURNING Pl_Id"));
        artikal = roba(s("A1"), 4, 100);
        clsZak z;
        bool ino = false;
        z.PostaviInicijalneVrednosti(ino);
        z.lngZlgId = lager;
        z.lngPlId = dobavljac;
        z.strBrdok = s("D-12");
        z.datDatum = QDate(2026, 5, 4).startOfDay();
        z.datDatumPrijema = QDate(2026, 5, 6).startOfDay();
        z.blnPDV = true;
        z.strNapomena = s("iz fajla");
        zup = z.Dodaj();
        EXPECT_GT(zup, 0);
        // The ordinal is set by SQL once the receipt exists. The file name Prijemnica_12.mdb, the
        // next free ordinal 13 and the check in the unit's database all rest on this 12.
        Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Red_Br = 12 WHERE Zup_Id = :z"),
                    {{s("z"), zup}});
        // Quantity, purchase price, discount and sale price. The first line works out to a net
        // price of 89.991 and a value of 299.94, the second, without discount, to 2.5 times 12.34,
        // which is 30.85.
        for (const auto& [kol, cena, rabat, prod] :
             {std::tuple{3.333, 99.99, 10.0, 149.99}, std::tuple{2.5, 12.34, 0.0, 15.0}}) {
            clsSak sak;
            int zz = zup;
            sak.PostaviInicijalneVrednosti(zz);
            sak.lngRobId = artikal;
            sak.lngPorId = 4;
            sak.dblKolicina = kol;
            sak.dblNabCen = cena;
            sak.dblRabat = rabat;
            sak.dblProdCen = prod;
            const int sup = sak.Dodaj(zz);
            // The line is added and then saved again with the same fields; getting its own id back
            // is taken as the sign of success.
            EXPECT_EQ(sak.Izmeni(sup), sup);
        }
        jedinica = s("Provider=SQLite;Data Source=") + dir.filePath(s("jedinica.db"));
        // The file is opened under a name of its own, used inside the block and closed after it,
        // when the NaBazi has ended. Closing it sooner would take the connection from under the
        // block that works on it.
        modBaza::otvori(s("pripremaPrijemnice"), jedinica, true);
        {
            const NaBazi tamo(s("pripremaPrijemnice"), jedinica, s("Test"), s("Test"), true);
            // The location has ordinal 1, the number the tests pass to Access_UveziPrijemnicu and
            // the business unit carries in Pj_Red_Br.
            Sql::izvrsi(modBaza::cnBaza(),
                        s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                          "Zlg_Aktivan) VALUES (1, 1, 'Radnja', 0, -1)"));
        }
        modBaza::zatvori(s("pripremaPrijemnice"));
    }
    void TearDown() override {
        // The handlers set by the tests capture locals by reference, and those are gone once the
        // test body ends, so the handler is removed before the base class tears down.
        Modalno::postaviRukovaoca({});
        AccessDb::TearDown();
    }
    // The receipt's header and lines as they travel (ids and ordinals within it left out).
    static QStringList prijemnicaUBazi(int zupId) {
        QStringList v;
        // The inner join gives no row for a receipt without a supplier. Zup_Proknjizeno is among
        // the columns, so a copy that arrived posted would differ from its unposted source.
        RecordSet z = Sql::upit(modBaza::cnBaza(),
                                s("SELECT z.Zup_Red_Br, z.Zup_Br_Dok, z.Zup_Datum, "
                                  "z.Zup_Datum_Prijema, z.Zup_PDV, z.Zup_Napomena, z.Zup_Vrednost, "
                                  "p.Pl_PIB, z.Zup_Proknjizeno FROM Zu_Pri z JOIN Pravna_Lica p ON "
                                  "p.Pl_Id = z.Pl_Id WHERE z.Zup_Id = :z"),
                                {{s("z"), zupId}});
        // A receipt that is not found gives an empty list. Two empty lists would compare as equal,
        // so a caller has to check the size of the first one.
        if (z.Eof()) return v;
        // Column 6, the value, is written with six decimals so that equal amounts give equal text;
        // the other columns are compared as they are read.
        for (int i = 0; i < 9; ++i)
            v << (i == 6 ? QString::number(z.value(i).toDouble(), 'f', 6) : z.value(i).toString());
        // Each line adds nine entries in the order of its ordinal: ordinal, article code and rate
        // as text, then six amounts with six decimals. The article is named by code because its id
        // may differ in the other database.
        for (RecordSet l =
                 Sql::upit(modBaza::cnBaza(),
                           s("SELECT s.Sup_Red_Br, r.Rob_Sifra, s.Por_Id, s.Sup_Kolicina, "
                             "s.Sup_Nab_Cen, s.Sup_Rabat, s.Sup_Neto_Cen, s.Sup_Prod_Cen, "
                             "s.Sup_Vrednost FROM Su_Pri s JOIN Roba r ON r.Rob_Id = "
                             "s.Rob_Id WHERE s.Zup_Id = :z ORDER BY s.Sup_Red_Br"),
                           {{s("z"), zupId}});
             !l.Eof(); l.MoveNext())
            for (int i = 0; i < 9; ++i)
                v << (i < 3 ? l.value(i).toString()
                            : QString::number(l.value(i).toDouble(), 'f', 6));
        return v;
    }
    // Row counts of receipts, lines, partners and articles in the firm's database, joined into one
    // text. An import that failed halfway and left an article or a partner behind would change it,
    // even with no receipt written.
    QString stanje() {
        QStringList l;
        for (const char* t : {"Zu_Pri", "Su_Pri", "Pravna_Lica", "Roba"})
            l << Sql::skalar(db(), s("SELECT COUNT(*) FROM ") + s(t)).toString();
        return l.join(u'/');
    }
    // The exchange file gets a connection of its own, independent of cnBaza(), so it can be
    // altered while a NaBazi is in force. The connection object ends with the call, before an
    // import opens the file.
    static void uFajlu(const QString& fajl, const QString& sql) {
        access::Veza veza;
        veza.Otvori(fajl);
        Sql::izvrsi(veza.db(), sql);
    }

    QTemporaryDir dir;
    // A connection string and not a path, so it fits both NaBazi and Rac_ConnectionString.
    QString jedinica;
    int dobavljac = 0, artikal = 0, zup = 0;
};

// Written to "Prijemnica_12.mdb" and read into the second database: the same header (ordinal,
// number, dates, VAT flag, note, value, supplier by tax number) and lines, unposted.
TEST_F(PrijemnicaAccessDb, IzvozIUvozUDruguBazu) {
    // The article is a book: its record comes along with its script, language, equipment and
    // publisher, found there by name or made.
    const int drzava =
        id(s("INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka) VALUES ('Crna Gora', "
             "'MNE') RETURNING Drz_Id"));
    // The publisher and the producer both stand in this place, so a place made once for each of
    // them on the other side would be counted there as 2 instead of 1.
    const int mesto = id(s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Drz_Id) VALUES "
                           "('Podgorica', '81000', :d) RETURNING Mes_Id"),
                         {{s("d"), drzava}});
    const int izdavac = id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Mes_Id) VALUES "
                             "('I1', 'Izdavac', '303', :m) RETURNING Pl_Id"),
                           {{s("m"), mesto}});
    // The article's producer goes with it, with its place and country.
    const int proizvodjac =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Mes_Id) VALUES ('P1', "
             "'Proizvodjac', '404', :m) RETURNING Pl_Id"),
           {{s("m"), mesto}});
    Sql::izvrsi(db(), s("UPDATE Roba SET Pl_Id_Proizvodjac = :p WHERE Rob_Id = :r"),
                {{s("p"), proizvodjac}, {s("r"), artikal}});
    const int jezik =
        id(s("INSERT INTO Jezici (Jz_Naziv, Jz_Oznaka) VALUES ('Srpski', 'sr') "
             "RETURNING Jz_Id"));
    const int pismo =
        id(s("INSERT INTO Knjizevna_Pisma (Kpis_Naziv, Kpis_Oznaka) VALUES "
             "('Cirilica', 'C') RETURNING Kpis_Id"));
    const int oprema =
        id(s("INSERT INTO Oprema (Opr_Naziv, Opr_Oznaka) VALUES ('Tvrdi povez', "
             "'T') RETURNING Opr_Id"));
    // The book takes the article's own id as its key, Knj_Id being equal to Rob_Id; the joins
    // below find the book through it.
    Sql::izvrsi(
        db(),
        s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, Knj_Naziv, "
          "Knj_Autor, Knj_Godina, Knj_Popust) VALUES (:r, :k, :j, :o, :i, 'Na Drini "
          "cuprija', 'Andric', 1945, 12.5)"),
        {{s("r"), artikal}, {s("k"), pismo}, {s("j"), jezik}, {s("o"), oprema}, {s("i"), izdavac}});
    // The exporter is kept in a variable, not used as a temporary as in the other tests, because
    // the row counts below are read through its conAccess, still open on the written file.
    clsIzvoz izvoz;
    const QString fajl = izvoz.Access_IzveziPrijemnicu(zup);
    EXPECT_EQ(QFileInfo(fajl).fileName(), s("Prijemnica_12.mdb"));
    // The article and its line once per line; the producer, publisher, place and country once.
    for (const auto& [tabela, redova] : {std::pair{"Su_Pri", 2},
                                         {"Roba", 2},
                                         {"Knjige", 1},
                                         {"Pravna_Lica", 3},
                                         {"Mesta", 1},
                                         {"Drzave", 1},
                                         {"Jezici", 1},
                                         {"Knjizevna_Pisma", 1},
                                         {"Oprema", 1}})
        EXPECT_EQ(Sql::skalar(izvoz.conAccess.db(), s("SELECT COUNT(*) FROM ") + s(tabela)).toInt(),
                  redova)
            << tabela;
    // The export lets go of the file before the import opens it.
    izvoz.conAccess.Zatvori();
    // This has to be read while cnBaza() is still the firm's; once tamo exists, the same function
    // reads the second database.
    const QStringList ovde = prijemnicaUBazi(zup);
    // Nine header entries and nine for each of two lines, 27 in all. The check is fatal, because
    // with an empty list the comparison below could pass without comparing a receipt.
    ASSERT_EQ(ovde.size(), 9 + 2 * 9);
    // It lives to the end of the test, so each cnBaza() from here on means the second database.
    const NaBazi tamo(s("drugaPrijemnice"), jedinica, s("Test"), s("Test"), true);
    const int novi = clsUvoz().Access_UveziPrijemnicu(fajl, 1);
    ASSERT_GT(novi, 0);
    EXPECT_EQ(prijemnicaUBazi(novi), ovde);
    // With inner joins throughout, a language, script, equipment or publisher that was not made or
    // not linked would drop the row, and the count would be 0 instead of 1.
    const RecordSet k = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT k.Knj_Naziv, k.Knj_Autor, k.Knj_Godina, k.Knj_Popust, j.Jz_Naziv, p.Kpis_Naziv, "
          "o.Opr_Naziv, i.Pl_PIB FROM Knjige k JOIN Roba r ON r.Rob_Id = k.Knj_Id JOIN Jezici j "
          "ON j.Jz_Id = k.Jz_Id JOIN Knjizevna_Pisma p ON p.Kpis_Id = k.Kpis_Id JOIN Oprema o ON "
          "o.Opr_Id = k.Opr_Id JOIN Pravna_Lica i ON i.Pl_Id = k.Pl_Id_Izdavac WHERE r.Rob_Sifra "
          "= 'A1'"));
    ASSERT_EQ(k.RecordCount(), 1);
    EXPECT_EQ(k.value(0).toString(), s("Na Drini cuprija"));
    EXPECT_EQ(k.value(1).toString(), s("Andric"));
    EXPECT_EQ(k.value(2).toInt(), 1945);
    EXPECT_NEAR(k.value(3).toDouble(), 12.5, 1e-12);
    EXPECT_EQ(k.value(4).toString(), s("Srpski"));
    EXPECT_EQ(k.value(5).toString(), s("Cirilica"));
    EXPECT_EQ(k.value(6).toString(), s("Tvrdi povez"));
    EXPECT_EQ(k.value(7).toString(), s("303"));
    // The new article's producer resolved by tax number, made with its place and country; the
    // publisher by name with its place by name.
    const RecordSet p = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT p.Pl_PIB, m.MES_NAZIV, m.Mes_Postanski_Broj, d.Drz_Oznaka FROM Roba r JOIN "
          "Pravna_Lica p ON p.Pl_Id = r.Pl_Id_Proizvodjac JOIN Mesta m ON m.Mes_Id = p.Mes_Id JOIN "
          "Drzave d ON d.Drz_Id = m.Drz_Id WHERE r.Rob_Sifra = 'A1'"));
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.value(0).toString(), s("404"));
    EXPECT_EQ(p.value(1).toString(), s("Podgorica"));
    EXPECT_EQ(p.value(2).toString(), s("81000"));
    EXPECT_EQ(p.value(3).toString(), s("MNE"));
    EXPECT_EQ(Sql::skalar(modBaza::cnBaza(),
                          s("SELECT m.MES_NAZIV FROM Pravna_Lica p JOIN Mesta m ON m.Mes_Id = "
                            "p.Mes_Id WHERE p.Pl_PIB = '303'"))
                  .toString(),
              s("Podgorica"));
    EXPECT_EQ(Sql::skalar(modBaza::cnBaza(),
                          s("SELECT COUNT(*) FROM Mesta WHERE MES_NAZIV = 'Podgorica'"))
                  .toInt(),
              1);
    // Read again: the article is there, so no second book record.
    const int drugi = clsUvoz().Access_UveziPrijemnicu(fajl, 1);
    EXPECT_GT(drugi, novi);
    // The sender's ordinal is taken here now: the next free one (ordinals are unique).
    EXPECT_EQ(Sql::skalar(modBaza::cnBaza(), s("SELECT Zup_Red_Br FROM Zu_Pri WHERE Zup_Id = :z"),
                          {{s("z"), drugi}})
                  .toInt(),
              13);
    EXPECT_EQ(Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Knjige")).toInt(), 1);
    // An empty path is no error: the import returns 0 and throws nothing.
    EXPECT_EQ(clsUvoz().Access_UveziPrijemnicu(QString(), 1), 0);
}

// A file without a column the import reads, or with a refused number in a line, writes nothing.
TEST_F(PrijemnicaAccessDb, LosFajlNistaNeUpisuje) {
    const struct {
        const char* sql;
        const char* poruka;
    } slucajevi[] = {{"ALTER TABLE Su_Pri DROP COLUMN Sup_Rabat", "nema Su_Pri.Sup_Rabat"},
                     {"UPDATE Su_Pri SET Sup_Nab_Cen = -1 WHERE Sup_Red_Br = 2", "Red 2"},
                     {"UPDATE Su_Pri SET Sup_Rabat = 120 WHERE Sup_Red_Br = 2", "Red 2"},
                     {"UPDATE Su_Pri SET Sup_Kolicina = 9e999 WHERE Sup_Red_Br = 1", "Red 1"},
                     {"DELETE FROM Roba", "Artikal stavke 1 nije u fajlu."}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sql);
        // The former case has spoiled its file, so it is removed and the unchanged receipt is
        // exported anew.
        QFile::remove(folder() + s("/Prijemnica_12.mdb"));
        const QString fajl = clsIzvoz().Access_IzveziPrijemnicu(zup);
        uFajlu(fajl, s(c.sql));
        // The order counts: the file is written while the article still has the code A1, and only
        // then does that code disappear from this database. The import therefore finds no A1, and
        // an article it makes before failing would show in the counts.
        Sql::izvrsi(db(), s("DELETE FROM Roba WHERE Rob_Sifra = 'A1' AND Rob_Id <> :r"),
                    {{s("r"), artikal}});
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Sifra = 'B1' WHERE Rob_Id = :r"),
                    {{s("r"), artikal}});  // the article is made anew
        // The deletion above can change the number of articles, so the counts are taken after it.
        const QString pre = stanje();
        try {
            // No NaBazi is in force here, so the file is read back into the firm's database, the
            // same one stanje() counts.
            clsUvoz().Access_UveziPrijemnicu(fajl, 1);
            // Reached only when the import did not throw, which fails the case.
            ADD_FAILURE() << "primljen";
        } catch (const Greska& e) {
            EXPECT_TRUE(e.opis().contains(s(c.poruka))) << e.opis().toStdString();
        }
        EXPECT_EQ(stanje(), pre);
        // The code goes back to A1, or the next case's file would carry B1 and the import would
        // find that article here.
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Sifra = 'A1' WHERE Rob_Id = :r"),
                    {{s("r"), artikal}});
    }
}

// A line is saved with the net price and value of its purchase price and discount (100, 10 %, 3:
// 90 and 270), whatever the file carried, and the receipt's value is the sum of its lines. An
// article found by code in the same group is left as it is; in another group, or without one in
// the file, it takes the file's group, barcode and name.
TEST_F(PrijemnicaAccessDb, StavkeIGrupeNadjeneRobe) {
    // This group belongs to the firm's database and travels in the file; the groups of the second
    // database are set up case by case in the loop.
    const int grupa =
        id(s("INSERT INTO Grupe_Roba (Kom_Id, Grp_Naziv, Tr_Id) VALUES (1, 'Knjige', "
             "13) RETURNING Grp_Id"));
    Sql::izvrsi(db(), s("UPDATE Roba SET Grp_Id = :g, Rob_Bar_Kod = '111' WHERE Rob_Id = :r"),
                {{s("g"), grupa}, {s("r"), artikal}});
    const QString fajl = clsIzvoz().Access_IzveziPrijemnicu(zup);
    // The net price 12345 here and the total 1.23 below contradict the line's own price, discount
    // and quantity, so a figure copied from the file instead of computed would stand out.
    uFajlu(fajl, s("UPDATE Su_Pri SET Sup_Nab_Cen = 100, Sup_Rabat = 10, Sup_Kolicina = 3, "
                   "Sup_Neto_Cen = 12345 WHERE Sup_Red_Br = 1"));
    uFajlu(fajl, s("UPDATE Zu_Pri SET Zup_Vrednost = 1.23"));
    uFajlu(fajl, s("UPDATE Roba SET Rob_NAZIV = 'Iz fajla', Rob_Bar_Kod = '999'"));
    // Equal group names keep the local A1 and 111. A different group takes group, name and barcode
    // from the file. A file without a group still brings its name and barcode, and leaves the
    // article with no group, read below as an empty text.
    const struct {
        const char *grupaUOvojBazi, *uFajlu;  // the local article's group, the file's
        const char *naziv, *barKod, *grupa;
    } slucajevi[] = {{"Knjige", "Knjige", "A1", "111", "Knjige"},
                     {"Druga", "Knjige", "Iz fajla", "999", "Knjige"},
                     {"Druga", nullptr, "Iz fajla", "999", ""}};
    const NaBazi tamo(s("grupePrijemnice"), jedinica, s("Test"), s("Test"), true);
    // The local article has rate 2, while the receipt's lines were saved with rate 4; the imported
    // line is expected to have 2.
    const int lokalna =
        Sql::skalar(modBaza::cnBaza(), s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, "
                                         "Rob_NAZIV, Rob_Bar_Kod) VALUES (1, 2, 13, 'A1', 'A1', "
                                         "'111') RETURNING Rob_Id"))
            .toInt();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.grupaUOvojBazi + std::string(c.uFajlu ? c.uFajlu : "-"));
        // The group is deleted and inserted again, so one row of that name exists whatever the
        // former case left.
        Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Grupe_Roba WHERE Grp_Naziv = :n"),
                    {{s("n"), s(c.grupaUOvojBazi)}});
        const int g = Sql::skalar(modBaza::cnBaza(),
                                  s("INSERT INTO Grupe_Roba (Kom_Id, Grp_Naziv, Tr_Id) VALUES (1, "
                                    ":n, 13) RETURNING Grp_Id"),
                                  {{s("n"), s(c.grupaUOvojBazi)}})
                          .toInt();
        // A former case may have given the article the file's name, barcode and group, so the
        // starting values are put back before each import.
        Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Roba SET Grp_Id = :g, Rob_NAZIV = 'A1', Rob_Bar_Kod = '111' WHERE "
                      "Rob_Id = :r"),
                    {{s("g"), g}, {s("r"), lokalna}});
        // This changes the file for good, so the case without a group has to be the last one.
        if (!c.uFajlu) uFajlu(fajl, s("DELETE FROM Grupe_Roba"));
        const int novi = clsUvoz().Access_UveziPrijemnicu(fajl, 1);
        ASSERT_GT(novi, 0);
        // The outer join keeps the row of an article that has no group, and COALESCE turns its
        // NULL into the empty text the third case expects.
        const RecordSet r = Sql::upit(modBaza::cnBaza(),
                                      s("SELECT r.Rob_NAZIV, r.Rob_Bar_Kod, COALESCE(g.Grp_Naziv, "
                                        "'') FROM Roba r LEFT JOIN Grupe_Roba g ON g.Grp_Id = "
                                        "r.Grp_Id WHERE r.Rob_Id = :r"),
                                      {{s("r"), lokalna}});
        EXPECT_EQ(r.value(0).toString(), s(c.naziv));
        EXPECT_EQ(r.value(1).toString(), s(c.barKod));
        EXPECT_EQ(r.value(2).toString(), s(c.grupa));
        RecordSet st = Sql::upit(modBaza::cnBaza(),
                                 s("SELECT Sup_Neto_Cen, Sup_Vrednost, Por_Id FROM Su_Pri WHERE "
                                   "Zup_Id = :z ORDER BY Sup_Red_Br"),
                                 {{s("z"), novi}});
        EXPECT_NEAR(st.value(0).toDouble(), 90, 1e-9);
        EXPECT_NEAR(st.value(1).toDouble(), 270, 1e-9);
        EXPECT_EQ(st.value(2).toInt(), 2);  // the local article's rate
        // The altered line gives 270 and the untouched second one 30.85, together 300.85. The
        // header has to agree with this sum and not with the 1.23 in the file.
        const double zbir = Sql::skalar(modBaza::cnBaza(),
                                        s("SELECT SUM(Sup_Vrednost) FROM Su_Pri WHERE Zup_Id = :z"),
                                        {{s("z"), novi}})
                                .toDouble();
        EXPECT_NEAR(
            Sql::skalar(modBaza::cnBaza(), s("SELECT Zup_Vrednost FROM Zu_Pri WHERE Zup_Id = :z"),
                        {{s("z"), novi}})
                .toDouble(),
            zbir, 1e-9);
        EXPECT_GT(zbir, 270);
    }
    // The article was found by its code in all three imports, so there is still only one.
    EXPECT_EQ(Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Roba")).toInt(), 1);
}

// An outgoing invoice of this database read in the second one as an incoming invoice of its
// firm (the buyer): the issuing firm found there by tax number or made, the book's article
// made with its producer, the line's prices and the totals computed there, 3.333 at 99.99 less
// 10 %: 299.94 and 20 % VAT 59.99.
TEST_F(PrijemnicaAccessDb, IzlazniURacunDrugeBaze) {
    // The tax numbers tie the two sides together: 100 is the issuing firm here, 4444 the buyer,
    // and further down the second database's firm also gets 4444, so the invoice is addressed to
    // the firm that reads it.
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '100' WHERE Pl_Id = (SELECT Pl_Id FROM "
                        "Komitenti WHERE Kom_Id = 1)"));
    const int kupac =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K1', "
             "'Jedinica', '4444') RETURNING Pl_Id"));
    const int proizvodjac =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('P1', 'Proizvodjac', "
             "'404') RETURNING Pl_Id"));
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Pl_Id_Proizvodjac = :p, Jm_Id = 750, Rob_Ima_Porez = -1 "
                  "WHERE Rob_Id = :r"),
                {{s("p"), proizvodjac}, {s("r"), artikal}});
    // The article has a book record in this database, but the invoice's import is expected to
    // bring only the article: Knjige in the second database must count 0.
    Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id, Knj_Naziv) VALUES (:r, 'Knjiga')"),
                {{s("r"), artikal}});
    clsZir z;
    z.PostaviInicijalneVrednosti(false);
    z.lngZlgId = lager;
    z.lngPlId = kupac;
    z.lngRedBr = 7;
    z.strBrdok = s("IR-7");
    z.blnImaPorez = true;
    z.datDatum = QDate(2026, 6, 10).startOfDay();
    const int zir = z.Dodaj();
    ASSERT_GT(zir, 0);
    clsSir st;
    st.PostaviInicijalneVrednosti(zir);
    st.lngRobId = artikal;
    st.lngPorId = 4;
    st.dblKolicina = 3.333;
    st.dblCena = 99.99;
    st.dblRabat = 10;
    ASSERT_GT(st.Dodaj(zir), 0);
    const QString fajl = clsIzvoz().Access_IzveziIzlazniRacun(zir);
    ASSERT_FALSE(fajl.isEmpty());

    const NaBazi tamo(s("drugaIzlaznog"), jedinica, s("Test"), s("Test"), true);
    Sql::izvrsi(modBaza::cnBaza(), s("UPDATE Pravna_Lica SET Pl_PIB = '4444' WHERE Pl_Id = (SELECT "
                                     "Pl_Id FROM Komitenti WHERE Kom_Id = 1)"));
    const int zur = clsUvoz().Access_UveziIzlazniRacun(fajl, 1);
    ASSERT_GT(zur, 0);
    // Header, line, article, issuing firm and producer are joined, so one invoice of one line
    // gives one row only if all of them were made and linked. Books are counted in a subquery,
    // because a join would lose the row when there are none.
    const RecordSet r = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT p.Pl_PIB, z.Zur_Br_Dok, z.Zur_Porez, z.Zur_Vrednost, s.Sur_Neto_Cen, "
          "s.Sur_Vrednost, r.Rob_Sifra, r.Rob_Sifra_Dob, pr.Pl_PIB, "
          "(SELECT COUNT(*) FROM Knjige) FROM Zu_Rac z JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id "
          "JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN "
          "Pravna_Lica pr ON pr.Pl_Id = r.Pl_Id_Proizvodjac WHERE z.Zur_Id = :z"),
        {{s("z"), zur}});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(0).toString(), s("100"));
    EXPECT_EQ(r.value(1).toString(), s("IR-7"));
    // The net price is 99.99 times 0.9, which is 89.991; times 3.333 it is 299.940003, kept as
    // 299.94. VAT at 20 % is 59.988, rounded to 59.99, and the invoice's total is 299.94 plus
    // 59.99, which is 359.93.
    EXPECT_NEAR(r.value(2).toDouble(), 59.99, 1e-9);
    EXPECT_NEAR(r.value(3).toDouble(), 359.93, 1e-9);
    EXPECT_NEAR(r.value(4).toDouble(), 89.991, 1e-9);
    EXPECT_NEAR(r.value(5).toDouble(), 299.94, 1e-9);
    EXPECT_EQ(r.value(6).toString(), s("A1"));
    // The sender's code is expected twice, as the code of the new article and in Rob_Sifra_Dob.
    EXPECT_EQ(r.value(7).toString(), s("A1"));
    EXPECT_EQ(r.value(8).toString(), s("404"));
    EXPECT_EQ(r.value(9).toInt(), 0);  // the invoice brings no book records
}

// The register's import takes only a chosen path ending in "MDB" (any case), with location 0,
// and reloads; the export refreshes the row.
TEST_F(PrijemnicaAccessDb, RegistarSamoMdb) {
    QStringList uvozi;
    // The services are kept outside the test's own objects, so the present pair is copied here and
    // put back at the end; otherwise a later test would call a function whose captured list no
    // longer exists.
    const kopijePrijemnice::Usluge stare = kopijePrijemnice::usluge();
    // The export stays the real one. The import is replaced by a recorder that notes the path and
    // the location as "path#ordinal" and returns 0, so no file is read and the paths below need
    // not exist.
    kopijePrijemnice::postaviRazmenu(stare.izvezi, [&](const QString& f, int rbr) {
        uvozi << f + u'#' + QString::number(rbr);
        return 0;
    });
    QString izabran;
    // The handler stands in for the user. For the file dialog it leaves the path and a
    // confirmation in izbori::fajla(), even when the path is empty, so the form must turn down an
    // empty name by itself. The selection form is accepted with 1, and other forms get 0.
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (f->objectName() == s("Izb_Fajla")) {
            izbori::fajla().Path = izabran;
            izbori::fajla().blnIzbor = true;
        }
        if (auto* sel = qobject_cast<F_Zak_Sel*>(f)) {
            sel->blnSelektovati = true;
            return 1;
        }
        return 0;
    });
    F_Zak_Lista f;
    f.postaviZupId(zup);
    f.Show();
    // The last name contains "mdb" but does not end in it, so it shows that the end of the path is
    // what counts.
    for (const char* ime : {"x.txt", "", "prijemnica.mdbx"}) {
        izabran = s(ime);
        f.UvozIzAccessa();
    }
    EXPECT_TRUE(uvozi.isEmpty());
    izabran = s("p.MdB");
    f.UvozIzAccessa();
    EXPECT_EQ(uvozi, QStringList{s("p.MdB#0")});
    // This goes through the real export kept above and must write the file under the receipt's
    // ordinal.
    f.IzvozUAccess();
    EXPECT_TRUE(QFileInfo::exists(folder() + s("/Prijemnica_12.mdb")));
    kopijePrijemnice::postaviRazmenu(stare.izvezi, stare.uvezi);
}

// The move to the business unit: without a computer of the location's ordinal nothing moves;
// a unit database that does not open says so; a sound one gets the receipt, posted there on
// "Da". Each time cnBaza and strKonekcija are the firm's again and the log holds no password.
TEST_F(PrijemnicaAccessDb, PrenosNaPoslovnuJedinicu) {
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES ((SELECT Pl_Id FROM "
           "Komitenti WHERE Kom_Id = 1), 1, 'Radnja') RETURNING Pj_Id");
    // The old rows are deleted first, so the unit has one computer, with the connection string
    // under test. The first move below runs before this is called.
    const auto racunar = [&](const QString& kon) {
        Sql::izvrsi(db(), s("DELETE FROM Racunari"));
        Sql::izvrsi(db(),
                    s("INSERT INTO Racunari (Rac_NAZIV, Rac_ConnectionString, Pl_Id, Pj_Id) VALUES "
                      "('R', :k, (SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1), :pj)"),
                    {{s("k"), kon}, {s("pj"), pj}});
    };
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (auto* sel = qobject_cast<F_Zak_Sel*>(f)) {
            sel->blnSelektovati = true;
            return 1;
        }
        return 0;
    });
    const QString pre = sesija().strKonekcija;
    const QString bazaPre = modBaza::cnBaza().databaseName();
    // The session's string and the open connection are checked separately, as either could be left
    // pointing at the unit. The count of 1 shows that the move neither removes the firm's receipt
    // nor reads the file back into the firm's database.
    const auto vraceno = [&] {
        EXPECT_EQ(sesija().strKonekcija, pre);
        EXPECT_EQ(modBaza::cnBaza().databaseName(), bazaPre);
        EXPECT_EQ(Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Zu_Pri")).toInt(), 1);
    };
    // The switch to the unit's database ends with the return, so the caller is on the firm's
    // connection again when it looks at the result. With no receipts the count is 0 and both
    // maxima are NULL.
    const auto uJedinici = [&] {
        const NaBazi tamo(s("proveraPrijemnice"), jedinica, s("Test"), s("Test"), true);
        return Sql::upit(modBaza::cnBaza(),
                         s("SELECT COUNT(*), MAX(Zup_Proknjizeno), MAX(Zup_Red_Br) FROM Zu_Pri"));
    };
    F_Zak_Lista f;
    f.postaviZupId(zup);
    f.Show();
    zapisnikPrijemnice().clear();
    // The handler is installed after the form is shown and the list cleared, so the log holds only
    // what the moves write.
    const QtMessageHandler stari = qInstallMessageHandler(beleziPrijemnice);

    poruke.poruke.clear();
    // No computer leads to the unit's database yet: the move ends without a message and the unit
    // still has no receipt.
    f.PrenosNaPoslovnuJedinicu();
    EXPECT_TRUE(poruke.poruke.empty());
    vraceno();
    EXPECT_EQ(uJedinici().value(0).toInt(), 0);

    // Nothing is expected to answer on port 1, so opening fails. The string holds a password, and
    // that text is looked for in the message here and in the whole log at the end.
    racunar(
        s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=nema;User ID=u;"
          "Password=tajna123"));
    poruke.odgovori = {modOpsti::IzlazDa};
    f.PrenosNaPoslovnuJedinicu();
    vraceno();
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(
        s("Veza sa bazom poslovne jedinice nije uspostavljena.")));
    EXPECT_FALSE(poruke.poruke.back().tekst.contains(s("tajna123")));

    racunar(jedinica);
    // The messages of the failed move are dropped, so the last two looked at below belong to this
    // one.
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};  // the file replaced, posted
    f.PrenosNaPoslovnuJedinicu();
    vraceno();
    // Fatal, because size() is unsigned and size() - 2 would wrap round to a huge index with fewer
    // than two messages.
    ASSERT_GE(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[poruke.poruke.size() - 2].tekst,
              s("Gotovo. @elite li odmah i proknji`iti prijemnicu?"));
    EXPECT_EQ(poruke.poruke.back().tekst, s("Prijemnica je proknji`ena!"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Prenos"));
    // The unit now holds one receipt with the firm's ordinal 12; the posted flag is only required
    // to differ from 0.
    const RecordSet tamo = uJedinici();
    EXPECT_EQ(tamo.value(0).toInt(), 1);
    EXPECT_NE(tamo.value(1).toInt(), 0);
    EXPECT_EQ(tamo.value(2).toInt(), 12);

    // The former handler goes back before the log is searched. The search covers all three moves,
    // including the failed connection whose string contained the password.
    qInstallMessageHandler(stari);
    for (const QString& z : zapisnikPrijemnice())
        EXPECT_FALSE(z.contains(s("tajna123"))) << z.toStdString();
}

}  // namespace

// A supplier's outgoing-invoice file read as an incoming invoice, from a file written here row by
// row: partners resolved by natural keys and by name; the lines at the file's price and discount,
// the local article's rate and VAT flag and the selling price of its one stock position, the
// header's VAT and value computed here; new articles, groups and units made once, a found
// article left as it is; serial numbers reused or made with one movement; the buyer check and
// its question; a failure at any point leaving nothing.
#include "core/Modalno.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsUvoz.h"
#include "purchasing/RazmenaUR.h"
#include "tests/exchange/AccessDb.h"

#include <gtest/gtest.h>
#include <QFile>
#include <iterator>
#include <tuple>
#include <vector>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// A line of the file: its article's row id in the file, quantity, price and discount.
struct LinijaFajla {
    int robId;
    double kolicina, cena, rabat;
};

class IzlazniKaoUlazniDb : public test::AccessDb {
  protected:
    void SetUp() override {
        AccessDb::SetUp();
        // This firm is known by its tax number; the sender by its own.
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '100' WHERE Pl_Id = (SELECT Pl_Id "
                            "FROM Komitenti WHERE Kom_Id = 1)"));
        posiljalac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('S1', "
                 "'Stari naziv', '555') RETURNING Pl_Id"));
        a1 = roba(s("A1"), 4, 100);
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Ima_Porez = -1, Jm_Id = 750 WHERE Rob_Id = :r"),
                    {{s("r"), a1}});
        fajl = folder() + s("/Izlazni_Racun_7.mdb");
    }

    // The file: the header (buyer `kupac`, a row of the file's Pravna_Lica), the sending firm,
    // its legal persons, places and countries, the articles and the lines.
    void napisi(const std::vector<LinijaFajla>& linije, int kupac = 20) {
        QFile::remove(fajl);
        access::Veza v;
        v.Otvori(fajl);
        const auto x = [&](const char* sql) { Sql::izvrsi(v.db(), s(sql)); };
        x("CREATE TABLE Zi_Rac (Zir_Id INTEGER, Kom_Id INTEGER, Pl_Id INTEGER, Zir_Red_Br "
          "INTEGER, Zir_Br_Dok TEXT, Zir_Datum DATETIME, Zir_Valuta DATETIME, Zir_Vrednost DOUBLE "
          "PRECISION, Zir_Porez DOUBLE PRECISION, Zir_Ima_Porez INTEGER, Zir_Napomena TEXT)");
        Sql::izvrsi(v.db(),
                    s("INSERT INTO Zi_Rac VALUES (1, 3, :k, 7, 'IR-7', '2026-06-10 00:00:00', "
                      "'2026-06-25 00:00:00', 1.23, 0.5, -1, ' iz fajla ')"),
                    {{s("k"), kupac}});
        x("CREATE TABLE Komitenti (Kom_Id INTEGER, Pl_Id INTEGER)");
        x("INSERT INTO Komitenti VALUES (3, 10)");
        x("CREATE TABLE Pravna_Lica (Pl_Id INTEGER, Mes_Id INTEGER, Pl_Sifra TEXT, Pl_Naziv TEXT, "
          "Pl_PIB TEXT, Pl_Kucni_Broj TEXT, Pl_PDV INTEGER)");
        x("INSERT INTO Pravna_Lica VALUES (10, 30, 'S1', 'Posiljalac', '555', NULL, -1), "
          "(20, NULL, 'K1', 'Kupac', '100', NULL, 0), (21, NULL, 'K2', 'Drugi', '321', NULL, 0), "
          "(22, NULL, 'K3', 'Bez PIB', NULL, NULL, 0), "
          "(40, 31, 'S1', 'Proizvodjac', '777', ' 12 ', -1), "
          "(60, 32, 'P6', 'Novo mesto', '888', NULL, 0), (70, NULL, 'P7', 'Bez mesta', '999', "
          "NULL, 0), (80, NULL, 'I8', 'Izdavac X', NULL, NULL, 0), (90, NULL, 'I9', 'Novi "
          "izdavac', NULL, NULL, 0), (91, 33, 'I10', 'Izdavac sa mestom', NULL, NULL, 0)");
        x("CREATE TABLE Mesta (Mes_Id INTEGER, Drz_Id INTEGER, MES_NAZIV TEXT, Mes_Postanski_Broj "
          "TEXT, Mes_Oznaka TEXT)");
        x("INSERT INTO Mesta VALUES (30, 50, 'Novi Sad', '21000', 'NS'), (31, 51, 'Nis', "
          "'18000', 'NI'), (32, 51, 'Subotica', '24000', 'SU'), (33, 50, 'Kragujevac', "
          "'34000', 'KG')");
        x("CREATE TABLE Drzave (Drz_Id INTEGER, Drz_NAZIV TEXT, Drz_Oznaka TEXT, "
          "Drz_Pozivni_Broj TEXT)");
        x("INSERT INTO Drzave VALUES (50, 'Srbija', 'SRB', '381'), (51, 'Nova zemlja', 'NOV', "
          "'999'), (52, 'Italija', 'ITA', '39'), (1, 'Prva zemlja', 'PRV', '1')");
        x("CREATE TABLE Roba (Rob_Id INTEGER, Grp_Id INTEGER, Tr_Id INTEGER, Jm_Id INTEGER, "
          "Por_Id INTEGER, Pl_Id_Proizvodjac INTEGER, Drz_Id_Porekla INTEGER, Rob_Sifra TEXT, "
          "Rob_NAZIV TEXT, Rob_Bar_Kod TEXT, Rob_Stara_Sifra TEXT, Rob_Ima_Porez INTEGER, "
          "Rob_Rabat DOUBLE PRECISION, Rob_Broj_Kesa_U_Setu INTEGER)");
        // A1 known here (another name, group and rate in the file); N1 and N2 new.
        x("INSERT INTO Roba VALUES (1, 5, 13, 61, 3, 40, 52, 'A1', 'Drugo ime', '111', NULL, 0, "
          "0, 0), (2, 5, 13, 61, 2, 40, 52, ' N1 ', 'Nova roba', '222', 'S-N1', -1, 2.5, 0), "
          "(3, 6, 13, 62, 4, NULL, NULL, 'N2', 'Druga nova', NULL, NULL, 0, 0, 0), "
          "(4, 6, 13, 62, 4, NULL, NULL, 'N3', 'Treca nova', NULL, NULL, 0, 0, 0)");
        x("CREATE TABLE Grupe_Roba (Grp_Id INTEGER, Grp_NAZIV TEXT, Grp_Opis TEXT, Grp_Oznaka "
          "TEXT)");
        x("INSERT INTO Grupe_Roba VALUES (5, 'Grupa iz fajla', 'opis', 'GF'), (6, 'Druga grupa', "
          "NULL, NULL)");
        x("CREATE TABLE Jedinice_Mere (Jm_Id INTEGER, Jm_NAZIV TEXT, Jm_Oznaka TEXT)");
        x("INSERT INTO Jedinice_Mere VALUES (61, 'KOMAD', 'kom'), (62, 'paket', 'pak')");
        x("CREATE TABLE Si_Rac (Sir_Id INTEGER, Zir_Id INTEGER, Rob_Id INTEGER, Por_Id INTEGER, "
          "Sir_Red_Br INTEGER, Sir_Kolicina DOUBLE PRECISION, Sir_Cena DOUBLE PRECISION, "
          "Sir_Rabat DOUBLE PRECISION)");
        int n = 0;
        for (const LinijaFajla& l : linije) {
            ++n;
            Sql::izvrsi(v.db(), s("INSERT INTO Si_Rac VALUES (:i, 1, :r, 3, :i, :k, :c, :p)"),
                        {{s("i"), 100 + n},
                         {s("r"), l.robId},
                         {s("k"), l.kolicina},
                         {s("c"), l.cena},
                         {s("p"), l.rabat}});
        }
        x("CREATE TABLE Serijski_Brojevi (Sb_Id INTEGER, Sb_Broj TEXT, Sb_Rok_Vazenja DATETIME, "
          "Sb_Broj_Certifikata TEXT, Sb_Datum_Certifikata DATETIME)");
        x("CREATE TABLE Serijski_Brojevi_Promene (Sbp_Id INTEGER, Sb_Id INTEGER, Dok_Id INTEGER, "
          "Sbp_Ident INTEGER)");
    }
    void uFajlu(const char* sql) {
        access::Veza v;
        v.Otvori(fajl);
        Sql::izvrsi(v.db(), s(sql));
    }
    int uvezi(bool potvrdjeno = true) {
        clsUvoz u;
        u.blnPotvrdjeno = potvrdjeno;
        return u.Access_UveziIzlazniRacun(fajl, 0);
    }
    QString naziv(const char* sql, int id) {
        return Sql::skalar(db(), s(sql), {{s("i"), id}}).toString();
    }
    QString stanje() {
        return test::otisakTabela(
            db(), {s("Zu_Rac"), s("Su_Rac"), s("Roba"), s("Pravna_Lica"), s("Mesta"), s("Drzave"),
                   s("Grupe_Roba"), s("Jedinice_Mere"), s("Serijski_Brojevi"),
                   s("Serijski_Brojevi_Promene")});
    }

    QString fajl;
    int posiljalac = 0, a1 = 0;
};

// Resolving by natural keys: a tax number known here gives that partner unchanged; a new one is
// made with its place by postal code and that place's country by mark (found or made); none
// without a place in the file. A book's legal person: by name, its place and country by name,
// the file's country 1 for one without a place.
TEST_F(IzlazniKaoUlazniDb, PartneriPoKljucevimaIPoNazivu) {
    napisi({});
    Sql::izvrsi(db(), s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Nis ovde', "
                        "'18000')"));
    Sql::izvrsi(db(), s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('I8', 'Izdavac "
                        "X')"));
    const int drzava = id("SELECT COUNT(*) FROM Drzave");
    const struct {
        int plId;
        bool poNazivu;
        const char *pib, *naziv, *mesto, *drzava;
    } slucajevi[] = {
        {10, false, "555", "Stari naziv", "", ""},                    // found by tax number
        {40, false, "777", "Proizvodjac", "Nis ovde", ""},            // place by postal code
        {60, false, "888", "Novo mesto", "Subotica", "Nova zemlja"},  // both made
        {70, false, "999", "Bez mesta", "", ""},
        {80, true, "", "Izdavac X", "", ""},  // found by name
        {90, true, "", "Novi izdavac", "", ""},
        {91, true, "", "Izdavac sa mestom", "Kragujevac", "Srbija"},
        {99, false, "", "", "", ""},  // not in the file
    };
    clsUvoz u;
    u.UspostaviVezu(fajl);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.plId);
        const int pl = c.poNazivu ? u.PravnoLiceKnjige(c.plId) : u.PartnerPoKljucevima(c.plId);
        if (c.plId == 99) {
            EXPECT_EQ(pl, 0);
            continue;
        }
        ASSERT_GT(pl, 0);
        // Asked again: the same one, nothing made twice.
        EXPECT_EQ(c.poNazivu ? u.PravnoLiceKnjige(c.plId) : u.PartnerPoKljucevima(c.plId), pl);
        RecordSet r =
            Sql::upit(db(),
                      s("SELECT COALESCE(p.Pl_PIB, ''), p.Pl_Naziv, COALESCE(m.MES_NAZIV, "
                        "''), COALESCE(d.Drz_NAZIV, '') FROM Pravna_Lica p LEFT JOIN "
                        "Mesta m ON m.Mes_Id = p.Mes_Id LEFT JOIN Drzave d ON d.Drz_Id "
                        "= m.Drz_Id WHERE p.Pl_Id = :p"),
                      {{s("p"), pl}});
        EXPECT_EQ(r.value(0).toString(), s(c.pib));
        EXPECT_EQ(r.value(1).toString(), s(c.naziv));
        EXPECT_EQ(r.value(2).toString(), s(c.mesto));
        EXPECT_EQ(r.value(3).toString(), s(c.drzava));
    }
    EXPECT_EQ(id(s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_PIB = '555'")), posiljalac);
    // The producer's code S1 is taken here: the next free one.
    EXPECT_NE(naziv("SELECT Pl_Sifra FROM Pravna_Lica WHERE Pl_PIB = :i", 777), s("S1"));
    EXPECT_EQ(naziv("SELECT Pl_Kucni_Broj FROM Pravna_Lica WHERE Pl_PIB = :i", 777), s("12"));
    // Nova zemlja by mark, the file's country 1 for the publisher without a place; Srbija found.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Drzave"), drzava + 2);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Drzave WHERE Drz_NAZIV = 'Prva zemlja'"), 1);
}

// The lines at the file's price and discount, the header's VAT and value computed here (the
// file's 1.23 and 0.5 replaced), the dates and number of the outgoing invoice, today as posting
// and VAT date, the next local ordinal, unposted, supplier the sending firm.
TEST_F(IzlazniKaoUlazniDb, StavkeIUkupno) {
    const struct {
        double kolicina, cena, rabat, neto, vrednost, porez, ukupno;
    } slucajevi[] = {{3, 100, 10, 90, 270, 54, 324},
                     {3.333, 99.99, 10, 89.991, 299.94, 59.99, 359.93}};
    int redBr = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.kolicina);
        napisi({{1, c.kolicina, c.cena, c.rabat}});
        const int zur = uvezi();
        ASSERT_GT(zur, 0);
        RecordSet z =
            Sql::upit(db(),
                      s("SELECT Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, Zur_Valuta, "
                        "Zur_Datum_Knjizenja, Zur_Datum_PDV, Zur_Vrednost, Zur_Porez, "
                        "Zur_Proknjizeno, Zur_Ino, Zur_Napomena FROM Zu_Rac WHERE Zur_Id = :z"),
                      {{s("z"), zur}});
        EXPECT_EQ(z.value(0).toInt(), posiljalac);
        EXPECT_EQ(z.value(1).toInt(), lager);
        EXPECT_EQ(z.value(2).toInt(), ++redBr);
        EXPECT_EQ(z.value(3).toString(), s("IR-7"));
        EXPECT_EQ(z.value(4).toDateTime().date(), QDate(2026, 6, 10));
        EXPECT_EQ(z.value(5).toDateTime().date(), QDate(2026, 6, 25));
        EXPECT_EQ(z.value(6).toDateTime().date(), QDate(2026, 6, 20));
        EXPECT_EQ(z.value(7).toDateTime().date(), QDate(2026, 6, 20));
        EXPECT_NEAR(z.value(8).toDouble(), c.ukupno, 1e-9);
        EXPECT_NEAR(z.value(9).toDouble(), c.porez, 1e-9);
        EXPECT_EQ(z.value(10).toInt(), 0);
        EXPECT_EQ(z.value(11).toInt(), 0);
        EXPECT_EQ(z.value(12).toString(), s("iz fajla"));
        RecordSet st = Sql::upit(db(),
                                 s("SELECT Rob_Id, Por_Id, Sur_Kolicina, Sur_Nab_Cen, Sur_Rabat, "
                                   "Sur_Neto_Cen, Sur_Vrednost, Sur_Odbija_PDV FROM Su_Rac WHERE "
                                   "Zur_Id = :z"),
                                 {{s("z"), zur}});
        ASSERT_EQ(st.RecordCount(), 1);
        EXPECT_EQ(st.value(0).toInt(), a1);
        EXPECT_EQ(st.value(1).toInt(), 4);  // the local article's rate, not the file's
        EXPECT_NEAR(st.value(2).toDouble(), c.kolicina, 1e-12);
        EXPECT_NEAR(st.value(3).toDouble(), c.cena, 1e-12);
        EXPECT_NEAR(st.value(4).toDouble(), c.rabat, 1e-12);
        EXPECT_NEAR(st.value(5).toDouble(), c.neto, 1e-9);
        EXPECT_NEAR(st.value(6).toDouble(), c.vrednost, 1e-9);
        EXPECT_NE(st.value(7).toInt(), 0);
    }
    // The found article is left as it is.
    EXPECT_EQ(naziv("SELECT Rob_NAZIV FROM Roba WHERE Rob_Id = :i", a1), s("A1"));
    EXPECT_EQ(id(s("SELECT Por_Id FROM Roba WHERE Rob_Id = :r"), {{s("r"), a1}}), 4);
}

// The selling price of the article's one stock position in the location; none or several: 0. A
// new article's VAT-deductible flag is its own, from the file's tax flag.
TEST_F(IzlazniKaoUlazniDb, ProdajnaCenaIzPozicije) {
    const int n2 = roba(s("N2"), 4);
    const int n3 = roba(s("N3"), 4);
    pozicija(a1, 5, 80, 150);
    pozicija(n3, 1, 80, 160);
    pozicija(n3, 1, 80, 170);
    napisi({{1, 1, 10, 0}, {3, 1, 10, 0}, {4, 1, 10, 0}});
    const int zur = uvezi();
    ASSERT_GT(zur, 0);
    RecordSet st = Sql::upit(db(),
                             s("SELECT Rob_Id, Sur_Prod_Cen, Sur_Odbija_PDV FROM Su_Rac WHERE "
                               "Zur_Id = :z ORDER BY Sur_Red_Br"),
                             {{s("z"), zur}});
    const std::tuple<int, double, bool> ocekivano[] = {
        {a1, 150, true}, {n2, 0, false}, {n3, 0, false}};
    for (const auto& [rob, cena, odbija] : ocekivano) {
        ASSERT_FALSE(st.Eof());
        EXPECT_EQ(st.value(0).toInt(), rob);
        EXPECT_DOUBLE_EQ(st.value(1).toDouble(), cena);
        EXPECT_EQ(st.value(2).toInt() != 0, odbija);
        st.MoveNext();
    }
}

// A new article from the file's row: its type and rate as they stand, its group and unit by name
// (made once, a unit of another letter case reused), its producer by tax number, its country of
// origin by mark, the sender's code as its supplier's code too; two lines make it once.
TEST_F(IzlazniKaoUlazniDb, NovaRobaJednom) {
    napisi({{2, 1, 10, 0}, {2, 2, 10, 0}, {3, 1, 5, 0}});
    const int grupa = id("SELECT COUNT(*) FROM Grupe_Roba");
    const int jedinica = id("SELECT COUNT(*) FROM Jedinice_Mere");
    ASSERT_GT(uvezi(), 0);
    RecordSet r =
        Sql::upit(db(), s("SELECT r.Tr_Id, r.Por_Id, g.Grp_Naziv, j.Jm_Id, p.Pl_PIB, "
                          "d.Drz_Oznaka, r.Rob_Sifra_Dob, r.Rob_Stara_Sifra, r.Rob_Ima_Porez, "
                          "r.Rob_Rabat, r.Rob_Bar_Kod FROM Roba r JOIN Grupe_Roba g ON "
                          "g.Grp_Id = r.Grp_Id JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
                          "JOIN Pravna_Lica p ON p.Pl_Id = r.Pl_Id_Proizvodjac JOIN Drzave d "
                          "ON d.Drz_Id = r.Drz_Id_Porekla WHERE r.Rob_Sifra = 'N1'"));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(0).toInt(), 13);
    EXPECT_EQ(r.value(1).toInt(), 2);
    EXPECT_EQ(r.value(2).toString(), s("Grupa iz fajla"));
    EXPECT_EQ(r.value(3).toInt(), 750);  // "KOMAD" is the local "komad"
    EXPECT_EQ(r.value(4).toString(), s("777"));
    EXPECT_EQ(r.value(5).toString(), s("ITA"));
    EXPECT_EQ(r.value(6).toString(), s("N1"));
    EXPECT_EQ(r.value(7).toString(), s("S-N1"));
    EXPECT_NE(r.value(8).toInt(), 0);
    EXPECT_DOUBLE_EQ(r.value(9).toDouble(), 2.5);
    EXPECT_EQ(r.value(10).toString(), s("222"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Grupe_Roba"), grupa + 2);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Jedinice_Mere"), jedinica + 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra IN ('N1', 'N2')"), 2);
    // A second file finds them all by name and code.
    ASSERT_GT(uvezi(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Grupe_Roba"), grupa + 2);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Jedinice_Mere"), jedinica + 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra IN ('N1', 'N2')"), 2);
}

// A line's serial number: the article's own of that number reused, else made; each line one "UR"
// movement in of its quantity, whatever document id the sending database gave its movement.
TEST_F(IzlazniKaoUlazniDb, SerijskiBrojevi) {
    const int stari = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'SB-1') "
                           "RETURNING Sb_Id"),
                         {{s("r"), a1}});
    napisi({{1, 2, 10, 0}, {1, 3.5, 10, 0}, {1, 1, 10, 0}});
    uFajlu(
        "INSERT INTO Serijski_Brojevi VALUES (7, 'SB-1', NULL, NULL, NULL), (8, 'SB-2', "
        "'2027-01-31 00:00:00', ' C-9 ', NULL)");
    uFajlu("INSERT INTO Serijski_Brojevi_Promene VALUES (1, 7, 9, 101), (2, 8, 9, 102)");
    const int zur = uvezi();
    ASSERT_GT(zur, 0);
    RecordSet p = Sql::upit(
        db(),
        s("SELECT b.Sb_Id, b.Sb_Broj, COALESCE(b.Sb_Broj_Certifikata, ''), p.Sbp_Ulaz, "
          "p.Sbp_Izlaz, s.Sur_Red_Br FROM Serijski_Brojevi_Promene p JOIN Serijski_Brojevi b ON "
          "b.Sb_Id = p.Sb_Id JOIN Su_Rac s ON s.Sur_Id = p.Sbp_Ident JOIN Dokument d ON d.Dok_Id = "
          "p.Dok_Id WHERE d.Dok_Oznaka = 'UR' AND s.Zur_Id = :z ORDER BY s.Sur_Red_Br"),
        {{s("z"), zur}});
    ASSERT_EQ(p.RecordCount(), 2);
    EXPECT_EQ(p.value(0).toInt(), stari);
    EXPECT_DOUBLE_EQ(p.value(3).toDouble(), 2);
    EXPECT_EQ(p.value(5).toInt(), 1);
    p.MoveNext();
    EXPECT_NE(p.value(0).toInt(), stari);
    EXPECT_EQ(p.value(1).toString(), s("SB-2"));
    EXPECT_EQ(p.value(2).toString(), s("C-9"));
    EXPECT_DOUBLE_EQ(p.value(3).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(p.value(4).toDouble(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Serijski_Brojevi"), 2);
}

// An invoice whose buyer is this firm (by tax number) is read at once; one to another buyer or
// to one without a tax number asks "Ra~un u fajlu nije izdat ovoj firmi. Uvesti ga ipak?" before
// anything is written. Through the register's service the question is put: "Ne" imports
// nothing, "Da" the invoice.
TEST_F(IzlazniKaoUlazniDb, KupacMoraBitiOvaFirma) {
    const struct {
        int kupac;
        bool pita;
    } slucajevi[] = {{20, false}, {21, true}, {22, true}, {99, true}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.kupac);
        napisi({{1, 1, 10, 0}}, c.kupac);
        const QString pre = stanje();
        clsUvoz u;
        const int zur = u.Access_UveziIzlazniRacun(fajl, 0);
        EXPECT_EQ(zur == 0, c.pita);
        EXPECT_EQ(u.strPitanje.isEmpty(), !c.pita);
        if (!c.pita) continue;
        EXPECT_EQ(u.strPitanje, s("Ra~un u fajlu nije izdat ovoj firmi. Uvesti ga ipak?"));
        EXPECT_EQ(u.strNaslovPitanja, s("Ulazni ra~un"));
        EXPECT_EQ(stanje(), pre);
    }
    napisi({{1, 1, 10, 0}}, 21);
    const int racuna = id("SELECT COUNT(*) FROM Zu_Rac");
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    EXPECT_EQ(RazmenaUR::UveziIzlazniRacun(fajl, 0), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Ra~un u fajlu nije izdat ovoj firmi. Uvesti ga ipak?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni ra~un"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), racuna);
    poruke.odgovori = {modOpsti::IzlazDa};
    EXPECT_GT(RazmenaUR::UveziIzlazniRacun(fajl, 0), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), racuna + 1);
}

// A failure at any data call, the third line's included, leaves no header, line, article,
// group, unit, partner, place, country or serial number; a file whose third line's article is
// missing says so and writes nothing either.
TEST_F(IzlazniKaoUlazniDb, GreskaNistaNeOstavlja) {
    napisi({{2, 1, 10, 0}, {3, 2, 10, 5}, {4, 3.333, 99.99, 10}});
    uFajlu("INSERT INTO Serijski_Brojevi VALUES (8, 'SB-2', NULL, NULL, NULL)");
    uFajlu("INSERT INTO Serijski_Brojevi_Promene VALUES (2, 8, 5, 103)");
    const QString pre = stanje();
    // What a run that got past a failed call wrote, removed by key.
    const std::pair<const char*, const char*> redom[] = {{"Serijski_Brojevi_Promene", "Sbp_Id"},
                                                         {"Serijski_Brojevi", "Sb_Id"},
                                                         {"Su_Rac", "Sur_Id"},
                                                         {"Zu_Rac", "Zur_Id"},
                                                         {"Roba", "Rob_Id"},
                                                         {"Grupe_Roba", "Grp_Id"},
                                                         {"Jedinice_Mere", "Jm_Id"},
                                                         {"Pravna_Lica", "Pl_Id"},
                                                         {"Mesta", "Mes_Id"},
                                                         {"Drzave", "Drz_Id"}};
    std::vector<int> najveci;
    for (const auto& [t, k] : redom)
        najveci.push_back(id(s("SELECT COALESCE(MAX(") + s(k) + s("), 0) FROM ") + s(t)));
    bool uspelo = false;
    int tacaka = 0;
    for (int n = 1; n < 3000 && !uspelo; ++n) {
        SCOPED_TRACE(n);
        TestKuka::resetuj();
        TestKuka::postavi(n);
        int zur = 0;
        try {
            zur = uvezi();
        } catch (const std::exception&) {
        }
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        tacaka = n;
        if (zur > 0) {
            // Whole: the three lines are there.
            EXPECT_EQ(id(s("SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = :z"), {{s("z"), zur}}), 3);
            uspelo = !palo;
            if (uspelo) break;
            for (size_t i = 0; i < std::size(redom); ++i)
                Sql::izvrsi(db(),
                            s("DELETE FROM ") + s(redom[i].first) + s(" WHERE ") +
                                s(redom[i].second) + s(" > :m"),
                            {{s("m"), najveci[i]}});
        }
        ASSERT_EQ(stanje(), pre);
    }
    EXPECT_TRUE(uspelo);
    EXPECT_GT(tacaka, 10);

    // The third line's article is not in the file.
    Sql::izvrsi(db(), s("DELETE FROM Serijski_Brojevi_Promene"));
    Sql::izvrsi(db(), s("DELETE FROM Serijski_Brojevi"));
    Sql::izvrsi(db(), s("DELETE FROM Su_Rac"));
    Sql::izvrsi(db(), s("DELETE FROM Zu_Rac"));
    Sql::izvrsi(db(), s("DELETE FROM Roba WHERE Rob_Sifra <> 'A1'"));
    napisi({{2, 1, 10, 0}, {3, 2, 10, 5}, {44, 1, 10, 0}});
    const QString pre2 = stanje();
    try {
        uvezi();
        ADD_FAILURE() << "primljen";
    } catch (const Greska& e) {
        EXPECT_EQ(e.opis(), s("Artikal stavke 3 nije u fajlu."));
    }
    EXPECT_EQ(stanje(), pre2);
}

}  // namespace

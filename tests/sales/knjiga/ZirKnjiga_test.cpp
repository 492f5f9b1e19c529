// The value-only invoice of the book: numbering per series, the checks in order, every column
// written and loaded with the joined names and sums, the totals from revenue lines to the cent,
// the book's list one row per revenue line, deleting with work items, and the copy into another
// database whole or not at all.
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "tests/sales/knjiga/KnjigaIR.h"
#include "tests/support/SvakaTacka.h"

using namespace zorel;

namespace {

class ZirKnjigaDb : public test::KnjigaIRDb {
  protected:
    void SetUp() override {
        KnjigaIRDb::SetUp();
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        test::dodajFirmu(db(), 2);
        Sql::izvrsi(db(), t("UPDATE Tabele SET Tab_Dodaj = -1, Tab_Izmeni = -1, Tab_Brisi = -1 "
                            "WHERE Tab_Naziv = 'Zi_Rac'"));
    }
    void TearDown() override {
        sesija().blnKorisnickeAktivnosti = false;
        KnjigaIRDb::TearDown();
    }
    // A complete new entry of the domestic series.
    void popuni(clsZirKnjiga& k) {
        bool ino = false;
        ASSERT_TRUE(k.PostaviInicijalneVrednosti(ino));
        k.lngPlId = kupac;
        k.strBrdok = t("0001/26");
    }
    int aktivnosti(int vrsta, int id) {
        return this->id(
            "SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = 'Zi_Rac' "
            "AND Tka_Id = :v AND Ka_Ident = :i",
            {{t("v"), vrsta}, {t("i"), id}});
    }
};

// The proposal of each series: the highest ordinal and number of the firm's year plus one, the
// other series, other years and other firms apart; past 9999 the number takes five digits.
TEST_F(ZirKnjigaDb, PredlogBrojaPoSeriji) {
    const struct {
        const char* opis;
        std::vector<Racun> postojeci;
        bool ino;
        int redBr;
        const char* brDok;
    } slucajevi[] = {
        {"prvi u godini", {}, false, 1, "0001/26"},
        {"prvi inostrani", {{.redBr = 7, .brDok = "0042/26"}}, true, 1, "0001/26"},
        {"domaci posle 42",
         {{.redBr = 7, .brDok = "0042/26"}, {.redBr = 30, .brDok = "0090/26", .ino = -1}},
         false,
         8,
         "0043/26"},
        {"inostrani posle 5",
         {{.redBr = 7, .brDok = "0042/26"}, {.redBr = 3, .brDok = "0005/26", .ino = -1}},
         true,
         4,
         "0006/26"},
        {"posle 9999", {{.redBr = 9999, .brDok = "9999/26"}}, false, 10000, "10000/26"},
        {"posle 10000", {{.redBr = 2, .brDok = "10000/26"}}, false, 3, "10001/26"},
        {"prosla godina",
         {{.redBr = 50, .brDok = "0100/25", .datum = dan(2025, 12, 31)}},
         false,
         1,
         "0001/26"},
        {"druga firma", {{.redBr = 9, .brDok = "0009/26", .komId = 2}}, false, 1, "0001/26"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), t("DELETE FROM Zi_Rac"));
        for (const Racun& r : c.postojeci) racun(r);
        clsZirKnjiga k;
        bool ino = c.ino;
        ASSERT_TRUE(k.PostaviInicijalneVrednosti(ino));
        EXPECT_EQ(k.lngRedBr, c.redBr);
        EXPECT_EQ(k.strBrdok, t(c.brDok));
        EXPECT_EQ(k.blnIno, c.ino);
    }
    clsZirKnjiga k;
    bool ino = false;
    k.PostaviInicijalneVrednosti(ino);
    for (int v : {k.lngOjId, k.lngPlId, k.lngFlId, k.lngPjIdKomitenta, k.lngSrId, k.lngPorId,
                  k.lngValId, k.lngZlgId})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(k.lngFlIdAkviziter, 0);
    EXPECT_EQ(k.datDatum, dan(2026, 6, 20));
    EXPECT_EQ(k.datValuta, dan(2026, 6, 20));
}

// The first missing of buyer, date and number refuses adding, changing and the copy with its
// message under "Izlazni ra~un"; nothing is written.
TEST_F(ZirKnjigaDb, ProveraPoRedu) {
    const int postojeci = racun({.pl = kupac, .vrednost = 10});
    const struct {
        std::function<void(clsZirKnjiga&)> kvar;
        const char* poruka;
    } slucajevi[] = {
        {[](clsZirKnjiga& k) {
             k.lngPlId = -1;
             k.lngFlId = 0;
             k.strBrdok.clear();
         },
         "Dobavlja~ je obavezan za unos!"},
        {[](clsZirKnjiga& k) {
             k.datDatum = QDateTime();
             k.strBrdok.clear();
         },
         "Datum je obavezan za unos!"},
        {[](clsZirKnjiga& k) { k.datDatum = QDateTime(QDate(1899, 12, 30), QTime()); },
         "Datum je obavezan za unos!"},
        {[](clsZirKnjiga& k) { k.strBrdok.clear(); }, "Broj ra~una je obavezan za unos!"},
    };
    for (const auto& c : slucajevi) {
        for (int nacin = 0; nacin < 2; ++nacin) {
            SCOPED_TRACE(std::string(c.poruka) + (nacin ? " izmena" : " unos"));
            poruke.poruke.clear();
            clsZirKnjiga k;
            popuni(k);
            c.kvar(k);
            EXPECT_EQ(nacin ? k.Izmeni(postojeci) : k.Dodaj(), 0);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, t(c.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, t("Izlazni ra~un"));
        }
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 1);
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", postojeci), 10, 1e-9);
}

// Every column of adding and of changing, loaded back with the joined names; activity rows 1
// and 2; the salesperson and the series are written once.
TEST_F(ZirKnjigaDb, DodajIzmeniIUcitaj) {
    sesija().blnKorisnickeAktivnosti = true;
    const int sr =
        id("INSERT INTO Status_Racuna (Sr_Naziv, Sr_Oznaka) VALUES ('Sporan', 'SP') "
           "RETURNING Sr_Id");
    const int oj =
        id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv, Oj_Oznaka) VALUES "
           "(1, 'Prodaja', 'PR') RETURNING Oj_Id");
    const int val = id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
    clsZirKnjiga k;
    bool ino = true;
    ASSERT_TRUE(k.PostaviInicijalneVrednosti(ino));
    k.lngPlId = stranac;
    k.lngFlIdAkviziter = osoba;
    k.lngSrId = sr;
    k.lngOjId = oj;
    k.lngPorId = test::kPor20;
    k.lngValId = val;
    k.strBrdok = t("0001/26");
    k.dblVrednost = 1234.565;  // stored to the cent, halves to even
    k.dblPorez = 205.76;
    k.dblKurs = 117.1234;
    k.blnStorno = k.blnPoklon = k.blnReeksport = true;
    k.strNapomena = t("prva");
    const int zirId = k.Dodaj();
    ASSERT_GT(zirId, 0);
    EXPECT_EQ(aktivnosti(1, zirId), 1);
    EXPECT_TRUE(poruke.poruke.empty());

    clsZirKnjiga u;
    ASSERT_TRUE(u.PostaviSvojstva(zirId));
    EXPECT_EQ(u.lngPlId, stranac);
    EXPECT_EQ(u.lngFlId, -1);
    EXPECT_EQ(u.lngNplId, 0);
    EXPECT_EQ(u.lngZlgId, -1);
    EXPECT_EQ(u.lngRedBr, 1);
    EXPECT_EQ(u.strPL, t("Stranac"));
    EXPECT_EQ(u.strPLSifra, t("K3"));
    EXPECT_EQ(u.strStatus, t("Sporan"));
    EXPECT_EQ(u.strStatusOznaka, t("SP"));
    EXPECT_EQ(u.strOJOznaka, t("PR"));
    EXPECT_EQ(u.strValutaOznaka, t("EUR"));
    EXPECT_EQ(u.dblStopa, 20);
    EXPECT_EQ(u.strPorez, t("20%:Opšta stopa PDV-a 20%"));
    EXPECT_NEAR(u.dblVrednost, 1234.56, 1e-9);
    EXPECT_NEAR(u.dblPorez, 205.76, 1e-9);
    EXPECT_NEAR(u.dblKurs, 117.1234, 1e-9);
    EXPECT_TRUE(u.blnIno && u.blnStorno && u.blnPoklon && u.blnReeksport);
    EXPECT_FALSE(u.blnZalog || u.blnProknjizenoFin || u.blnProknjizenoRob);
    EXPECT_EQ(u.strNapomena, t("prva"));
    EXPECT_EQ(id("SELECT Fl_Id_Akviziter FROM Zi_Rac"), osoba);
    EXPECT_EQ(id("SELECT Zir_Inostrani FROM Zi_Rac"), -1);

    // Changing: the buyer to a person, no rate, an empty note kept as text; the series stays.
    u.lngPlId = 0;
    u.lngFlId = osoba;
    u.lngPorId = 0;
    u.blnIno = false;
    u.lngFlIdAkviziter = 0;
    u.strNapomena.clear();
    u.dblVrednost = 99.99 * 3.333;  // 333.26667
    u.blnStorno = false;
    ASSERT_EQ(u.Izmeni(zirId), zirId);
    EXPECT_EQ(aktivnosti(2, zirId), 1);
    clsZirKnjiga p;
    ASSERT_TRUE(p.PostaviSvojstva(zirId));
    EXPECT_EQ(p.lngPlId, -1);
    EXPECT_EQ(p.lngFlId, osoba);
    EXPECT_EQ(p.strPL, t("Petrovic Ana"));
    EXPECT_EQ(p.lngPorId, -1);
    EXPECT_EQ(p.strPorez, t(":"));
    EXPECT_NEAR(p.dblVrednost, 333.27, 1e-9);
    EXPECT_TRUE(p.blnIno);
    EXPECT_FALSE(p.blnStorno);
    EXPECT_EQ(id("SELECT Fl_Id_Akviziter FROM Zi_Rac"), osoba);
    EXPECT_TRUE(Sql::skalar(db(), t("SELECT Zir_Napomena FROM Zi_Rac")).toString().isEmpty());
    EXPECT_FALSE(p.PostaviSvojstva(zirId + 100));
    EXPECT_EQ(p.lngZirId, zirId);  // a missing invoice leaves the properties
}

// The derived amounts of loading: every payment link counts as paid; in currency only the
// statement payments of a foreign invoice, at the statement's rate (none or 0 counts as 1);
// approved are the reducing letter lines only; closed are the advance rows; the depositor comes
// through the pledge.
TEST_F(ZirKnjigaDb, IzvedeniIznosi) {
    const int zirId = racun({.pl = stranac, .vrednost = 1000, .kurs = 117, .ino = -1});
    const auto izvod = [&](double kurs, double iznos) {
        const int ziz =
            id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Br_Dok, Ziz_Datum, Ziz_Kurs) VALUES "
               "(1, 'I', :d, :k) RETURNING Ziz_Id",
               {{t("d"), dan(2026, 4, 1)}, {t("k"), kurs}});
        const int siz =
            id("INSERT INTO Stv_Izv (Ziz_Id, Siz_Potrazuje) VALUES (:z, :i) "
               "RETURNING Siz_Id",
               {{t("z"), ziz}, {t("i"), iznos}});
        Sql::izvrsi(db(),
                    t("INSERT INTO Uplate (Siz_Id, Zir_Id, Upl_Potrazuje) VALUES (:s, :r, :i)"),
                    {{t("s"), siz}, {t("r"), zirId}, {t("i"), iznos}});
    };
    izvod(0, 100.01);
    izvod(2, 50.50);
    Sql::izvrsi(db(), t("INSERT INTO Uplate (Zir_Id, Upl_Potrazuje) VALUES (:r, 10)"),
                {{t("r"), zirId}});
    const int pis =
        id("INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Br_Dok) VALUES (1, :p, 'P') "
           "RETURNING Pis_Id",
           {{t("p"), stranac}});
    for (double iznos : {-100.25, 40.0, -0.5})
        Sql::izvrsi(db(), t("INSERT INTO Pisma_Ir (Pis_Id, Zir_Id, Pir_Iznos) VALUES (:p, :r, :i)"),
                    {{t("p"), pis}, {t("r"), zirId}, {t("i"), iznos}});
    const int zia = avans({.pl = stranac, .vrednost = 300});
    Sql::izvrsi(db(),
                t("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Zira_Iznos) VALUES (:a, :r, 120.3)"),
                {{t("a"), zia}, {t("r"), zirId}});
    prihod(zirId, test::kPor20, 1000, 166.67);
    uZalogu(zirId, drugi);

    clsZirKnjiga k;
    ASSERT_TRUE(k.PostaviSvojstva(zirId));
    EXPECT_NEAR(k.dblZirPlaceno, 160.51, 1e-9);
    EXPECT_NEAR(k.dblZirPlacenoDev, 100.01 + 25.25, 1e-9);
    EXPECT_NEAR(k.dblOdobreno, 100.75, 1e-9);
    EXPECT_NEAR(k.dblZatvoreno, 120.3, 1e-9);
    EXPECT_EQ(k.lngBrojPrihoda, 1);
    EXPECT_EQ(k.strDeponent, t("Drugi"));

    // A domestic invoice has nothing paid in currency.
    Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Zir_Ino = 0"));
    ASSERT_TRUE(k.PostaviSvojstva(zirId));
    EXPECT_EQ(k.dblZirPlacenoDev, 0);
}

// The totals from revenue lines, each line to the cent: one rate gives the entry that rate,
// two give none; the server's summing does the same, and writing a line of a value-only entry
// keeps its header at the lines' sums; a goods invoice keeps its own amounts.
TEST_F(ZirKnjigaDb, SaberiPrihode) {
    const int zirId = racun({.pl = kupac, .porId = test::kPor8, .vrednost = 5, .porez = 1});
    prihod(zirId, test::kPor20, 1000, 166.67);
    prihod(zirId, 5, 500, 45.45);
    clsZirKnjiga k;
    ASSERT_TRUE(k.SaberiPrihode(zirId));
    ASSERT_TRUE(k.PostaviSvojstva(zirId));
    EXPECT_NEAR(k.dblVrednost, 1500, 1e-9);
    EXPECT_NEAR(k.dblPorez, 212.12, 1e-9);
    EXPECT_EQ(k.lngPorId, -1);

    // One line (3.333 at 99.99 with 20%): its rate, each amount to the cent.
    const int drugi = racun({.redBr = 2, .pl = kupac});
    const int ip = prihod(drugi, test::kPor20, 399.92000, 66.65333);
    clsZirKnjiga z;
    ASSERT_TRUE(z.SaberiPrihode(drugi));
    ASSERT_TRUE(z.PostaviSvojstva(drugi));
    EXPECT_NEAR(z.dblVrednost, 399.92, 1e-9);
    EXPECT_NEAR(z.dblPorez, 66.65, 1e-9);
    EXPECT_EQ(z.lngPorId, test::kPor20);

    // Through the revenue class: a line's change carries the header along.
    clsPrihodi p;
    ASSERT_TRUE(p.Izmeni(ip, 1, test::kPor8, 108.005, 8.004, 50));
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", drugi), 108.00, 1e-9);
    EXPECT_NEAR(broj("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :x", drugi), 8.00, 1e-9);
    EXPECT_EQ(id("SELECT Por_Id FROM Zi_Rac WHERE Zir_Id = :x", {{t("x"), drugi}}), test::kPor8);
    // The line itself is stored to the cent, half to even.
    EXPECT_NEAR(broj("SELECT Ip_Iznos FROM Ir_Prihodi WHERE Ip_Id = :x", ip), 108.00, 1e-9);
    EXPECT_NEAR(broj("SELECT Ip_Porez FROM Ir_Prihodi WHERE Ip_Id = :x", ip), 8.00, 1e-9);
    ASSERT_GT(p.Dodaj(drugi, 2, test::kPor20, 12.34, 2.06, 0), 0);
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", drugi), 120.34, 1e-9);
    EXPECT_TRUE(
        Sql::skalar(db(), t("SELECT Por_Id FROM Zi_Rac WHERE Zir_Id = :x"), {{t("x"), drugi}})
            .isNull());
    p.Vidi(ip);
    ASSERT_TRUE(p.rsJedan.IsOpen());
    EXPECT_EQ(p.rsJedan.value(t("Tr_NAZIV")).toString(), t("USLUGE"));
    ASSERT_TRUE(p.Brisi(ip));
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", drugi), 12.34, 1e-9);

    // The server's summing.
    Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Zir_Vrednost = 0, Zir_Porez = 0 WHERE Zir_Id = :x"),
                {{t("x"), zirId}});
    EXPECT_EQ(k.SabiranjePrihoda(zirId), 0);
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", zirId), 1500, 1e-9);

    // A goods invoice: its lines' amounts stand, whatever its revenue lines or a change say.
    const int robni = racun({.redBr = 3, .pl = kupac, .vrednost = 333.27, .porez = 0});
    const int rob =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
           "4, 1, 'R1', 'Roba') RETURNING Rob_Id");
    Sql::izvrsi(db(),
                t("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Kolicina, Sir_Cena) VALUES (:z, "
                  ":r, 3.333, 99.99)"),
                {{t("z"), robni}, {t("r"), rob}});
    prihod(robni, test::kPor20, 1, 1);
    clsZirKnjiga r;
    ASSERT_TRUE(r.PostaviSvojstva(robni));
    EXPECT_TRUE(r.DaLiJeRacunRobni(robni));
    EXPECT_FALSE(r.DaLiJeRacunRobni(zirId));
    r.dblVrednost = 5;
    ASSERT_EQ(r.Izmeni(robni), robni);
    EXPECT_NEAR(broj("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :x", robni), 333.27, 1e-9);
}

// The book's list for the period: one row per revenue line with the invoice's columns repeated,
// one row for an invoice without lines; the line's rate and position, the consignment mark;
// open dates take every invoice, the last day counts whole.
TEST_F(ZirKnjigaDb, ListaKnjige) {
    const int komision =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Komision) VALUES (1, "
           "'Komision', -1) RETURNING Zlg_Id");
    const int obican =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv) VALUES (1, 'Lager') RETURNING Zlg_Id");
    const int prvi =
        racun({.pl = kupac,
               .vrednost = 1399.92,
               .porez = 233.32,
               .prihodi = {{test::kPor20, 399.92, 66.65, 300.5}, {test::kPor8, 1000, 166.67, 0}}});
    const int drugi = racun({.redBr = 2,
                             .datum = QDateTime(QDate(2026, 3, 31), QTime(15, 0)),
                             .fl = osoba,
                             .porId = test::kPor20,
                             .vrednost = 12.34});
    Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Zlg_Id = :l WHERE Zir_Id = :z"),
                {{t("l"), komision}, {t("z"), prvi}});
    Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Zlg_Id = :l WHERE Zir_Id = :z"),
                {{t("l"), obican}, {t("z"), drugi}});
    racun({.redBr = 3, .datum = dan(2026, 4, 1), .pl = kupac});
    racun({.redBr = 4, .pl = kupac, .komId = 2});

    clsZirKnjiga k;
    k.Izlistaj(dan(2026, 3, 1), dan(2026, 3, 31));
    RecordSet& l = k.rsLista;
    ASSERT_EQ(l.RecordCount(), 3);
    l.MoveFirst();
    EXPECT_EQ(l.value(t("Zir_Id")).toInt(), prvi);
    EXPECT_EQ(l.value(t("Naziv")).toString(), t("Kupac"));
    EXPECT_EQ(l.value(t("Broj_Prihoda")).toInt(), 2);
    EXPECT_EQ(l.value(t("Irp_Por_Stopa")).toDouble(), 20);
    EXPECT_NEAR(l.value(t("Ip_Iznos")).toDouble(), 399.92, 1e-9);
    EXPECT_NEAR(l.value(t("Ip_Porez")).toDouble(), 66.65, 1e-9);
    EXPECT_EQ(l.value(t("Komision")).toInt(), 0);
    l.MoveNext();
    EXPECT_EQ(l.value(t("Zir_Id")).toInt(), prvi);
    EXPECT_EQ(l.value(t("irp_Por_Id")).toInt(), test::kPor8);
    EXPECT_NEAR(l.value(t("Zir_Vrednost")).toDouble(), 1399.92, 1e-9);
    l.MoveNext();
    EXPECT_EQ(l.value(t("Zir_Id")).toInt(), drugi);
    EXPECT_EQ(l.value(t("Naziv")).toString(), t("Petrovic Ana"));
    EXPECT_EQ(l.value(t("Broj_Prihoda")).toInt(), 0);
    EXPECT_TRUE(l.value(t("Ip_Iznos")).isNull());
    EXPECT_EQ(l.value(t("Por_Stopa")).toDouble(), 20);
    EXPECT_EQ(l.value(t("Komision")).toInt(), 1);
    for (const char* kolona :
         {"Zir_Kurs",    "Zir_Proknjizeno_Fin", "Zir_Reeksport",   "Zir_Zalog",
          "Zir_Poklon",  "Zir_Ima_Porez",       "Ugo_Id",          "Tir_Id",
          "Npl_Id",      "Pj_Id_Komitenta",     "Fl_Id_Akviziter", "PIB",
          "Pod_Id",      "Sr_Oznaka",           "Oj_Oznaka",       "Tir_Oznaka",
          "Val_Oznaka",  "Pj_Red_Br",           "Por_Pozicija",    "Inostrani",
          "Zir_Placeno", "Zir_Placeno_Dev",     "Zatvoreno",       "Odobreno",
          "Deponent",    "irp_Por_Pozicija"})
        EXPECT_GE(l.indeksPolja(t(kolona)), 0) << kolona;

    k.Izlistaj(QDateTime(), QDateTime());
    EXPECT_EQ(k.rsLista.RecordCount(), 4);

    // The newest invoice with an ordinal, of any year and series; none.
    racun({.redBr = 2, .datum = dan(2025, 3, 1), .pl = kupac});
    EXPECT_EQ(k.NadjiIdPoRednomBroju(2), drugi);
    EXPECT_EQ(k.NadjiIdPoRednomBroju(77), 0);

    // The lists of the book screen.
    k.NapuniListu();
    EXPECT_EQ(k.rsLista.RecordCount(), 4);
    k.NapuniListuStara();
    EXPECT_EQ(k.rsLista.RecordCount(), 3);
    EXPECT_EQ(k.rsLista.value(t("PL_NAZIV")).toString(), t("Kupac"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The invoices a legal person may pledge: of the period, on no pledge line; kind 1 of type
// "REC" or none without a goods line off the positive list, kind 0 of type "PROD" or with such
// a line, kind 2 all.
TEST_F(ZirKnjigaDb, ListaZaZaloge) {
    const int rec =
        id("INSERT INTO Tipovi_Izlaznih_Racuna (Tir_Oznaka, Tir_Naziv) VALUES "
           "('REC', 'Recepti') RETURNING Tir_Id");
    const int prod =
        id("INSERT INTO Tipovi_Izlaznih_Racuna (Tir_Oznaka, Tir_Naziv) VALUES "
           "('PROD', 'Prodaja') RETURNING Tir_Id");
    const int bezTipa = racun({.redBr = 1, .pl = kupac});
    const int recept = racun({.redBr = 2, .pl = kupac});
    const int prodaja = racun({.redBr = 3, .pl = kupac});
    const int vanListe = racun({.redBr = 4, .pl = kupac});
    const int zalozen = racun({.redBr = 5, .pl = kupac});
    racun({.redBr = 6, .datum = dan(2026, 5, 1), .pl = kupac});
    racun({.redBr = 7, .pl = drugi});
    for (const auto& [z, tip] :
         {std::pair{recept, rec}, std::pair{prodaja, prod}, std::pair{vanListe, rec}})
        Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Tir_Id = :t WHERE Zir_Id = :z"),
                    {{t("t"), tip}, {t("z"), z}});
    const int rob =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, "
           "Rob_Pozitivna_Lista) VALUES (1, 4, 1, 'R1', 'Roba', 0) RETURNING Rob_Id");
    Sql::izvrsi(db(),
                t("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Kolicina, Sir_Cena) VALUES (:z, "
                  ":r, 3.333, 99.99)"),
                {{t("z"), vanListe}, {t("r"), rob}});
    uZalogu(zalozen, drugi);
    const auto lista = [&](int vrsta) {
        clsZirKnjiga k;
        k.NapuniListuZaIzborZaZaloge(kupac, dan(2026, 3, 1), dan(2026, 3, 1), vrsta);
        std::vector<int> ids;
        for (RecordSet r = k.rsLista; !r.Eof(); r.MoveNext()) ids.push_back(r.value(0).toInt());
        return ids;
    };
    EXPECT_EQ(lista(1), (std::vector<int>{bezTipa, recept}));
    EXPECT_EQ(lista(0), (std::vector<int>{prodaja, vanListe}));
    EXPECT_EQ(lista(2), (std::vector<int>{bezTipa, recept, prodaja, vanListe}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The salesperson reports over the revenue lines of the period and series.
TEST_F(ZirKnjigaDb, IzvestajiProdavaca) {
    const int prvi =
        racun({.pl = kupac, .prihodi = {{test::kPor20, 120, 20, 70.5}, {test::kPor8, 108, 8, 50}}});
    const int drugi = racun({.redBr = 2, .pl = kupac, .prihodi = {{test::kPor20, 60, 10, 1}}});
    racun({.redBr = 3, .pl = stranac, .ino = -1, .prihodi = {{test::kPor20, 999, 0, 0}}});
    Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Fl_Id_Akviziter = :o"), {{t("o"), osoba}});
    Sql::izvrsi(db(), t("UPDATE Ir_Prihodi SET Tr_Id = 2 WHERE Zir_Id = :z"), {{t("z"), drugi}});
    clsPrihodi p;
    p.IzlistajStanjeProdavaca(dan(2026, 1, 1), dan(2026, 12, 31), false);
    ASSERT_EQ(p.rsLista.RecordCount(), 1);
    EXPECT_EQ(p.rsLista.value(t("Prodavac")).toString(), t("Petrovic Ana"));
    EXPECT_NEAR(p.rsLista.value(t("Ip_Iznos")).toDouble(), 288, 1e-9);
    EXPECT_NEAR(p.rsLista.value(t("Razlika")).toDouble(), 288 - 38 - 121.5, 1e-9);
    p.IzlistajProdavaceZaGrupniIzvestaj(dan(2026, 1, 1), dan(2026, 12, 31), false);
    EXPECT_EQ(p.rsLista.RecordCount(), 2);
    p.IzlistajRacunePoProdavacu(osoba, dan(2026, 1, 1), dan(2026, 12, 31), true);
    ASSERT_EQ(p.rsRacuni.RecordCount(), 1);
    EXPECT_NEAR(p.rsRacuni.value(t("Ip_Iznos")).toDouble(), 999, 1e-9);
    p.IzlistajRacunePoProdavacu(osoba, dan(2026, 3, 1), dan(2026, 3, 1), false);
    ASSERT_EQ(p.rsRacuni.RecordCount(), 2);
    EXPECT_EQ(p.rsRacuni.value(t("Zir_Id")).toInt(), prvi);
    EXPECT_NEAR(p.rsRacuni.value(t("Ip_Porez")).toDouble(), 28, 1e-9);
}

// Deleting unties the work items in the same transaction and logs kind 3; a linked payment
// refuses it and nothing is removed, the work items' link included.
TEST_F(ZirKnjigaDb, BrisiSaRadovima) {
    sesija().blnKorisnickeAktivnosti = true;
    Sql::izvrsi(db(), t("CREATE TABLE Zag_Radovi (Zr_Id INTEGER PRIMARY KEY, Zr_Red_Br INTEGER, "
                        "Zr_Br_Dok VARCHAR(30), Zr_Datum DATE, Zr_Kurs DOUBLE PRECISION, Znl_Id "
                        "INTEGER, Zipn_Id INTEGER, Zir_Id INTEGER)"));
    Sql::zaboraviKatalog();
    const int placen = racun({.pl = kupac, .prihodi = {{test::kPor20, 10, 1.67, 0}}});
    const int slobodan = racun({.redBr = 2, .pl = kupac, .prihodi = {{test::kPor20, 5, 0.83, 0}}});
    Sql::izvrsi(db(), t("INSERT INTO Uplate (Zir_Id, Upl_Potrazuje) VALUES (:r, 10)"),
                {{t("r"), placen}});
    for (const auto& [zr, zir] : {std::pair{1, placen}, std::pair{2, slobodan}})
        Sql::izvrsi(db(),
                    t("INSERT INTO Zag_Radovi (Zr_Id, Zr_Red_Br, Zr_Kurs, Zir_Id) VALUES "
                      "(:i, :i, 117.5, :z)"),
                    {{t("i"), zr}, {t("z"), zir}});
    // The interim statement of the work items at the invoice's rate.
    const int nal = id("INSERT INTO Zag_Nal (Kom_Id, Znl_Br_Dok) VALUES (1, 'N') RETURNING Znl_Id");
    Sql::izvrsi(db(),
                t("INSERT INTO Stv_Nal (Znl_Id, Zr_Id, Snl_Red_Br, Snl_Opis, Snl_Kolicina, "
                  "Snl_Cena) VALUES (:n, 2, 1, 'Rad', 3.333, 99.99)"),
                {{t("n"), nal}});
    Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Zir_Kurs = 118 WHERE Zir_Id = :z"),
                {{t("z"), slobodan}});
    clsZirKnjiga k;
    k.NapuniListuZaSituaciju(slobodan);
    ASSERT_EQ(k.rsLista.RecordCount(), 1);
    const double vrednost = 3.333 * 99.99;
    EXPECT_NEAR(k.rsLista.value(t("Snl_Vrednost")).toDouble(), vrednost, 1e-9);
    EXPECT_NEAR(k.rsLista.value(t("Vrednost_Eur")).toDouble(), vrednost / 117.5, 1e-9);
    EXPECT_NEAR(k.rsLista.value(t("Kursna_Razlika_Din")).toDouble(),
                118 * vrednost / 117.5 - vrednost, 1e-9);

    EXPECT_FALSE(k.Brisi(placen));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id = :z", {{t("z"), placen}}), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z", {{t("z"), placen}}), 1);
    EXPECT_EQ(id("SELECT Zir_Id FROM Zag_Radovi WHERE Zr_Id = 1"), placen);
    EXPECT_EQ(aktivnosti(3, placen), 0);

    ASSERT_TRUE(k.Brisi(slobodan));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id = :z", {{t("z"), slobodan}}), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z", {{t("z"), slobodan}}), 0);
    EXPECT_TRUE(Sql::skalar(db(), t("SELECT Zir_Id FROM Zag_Radovi WHERE Zr_Id = 2")).isNull());
    EXPECT_EQ(aktivnosti(3, slobodan), 1);
}

// The copy into the database the connection setting names: the buyer found there by its code,
// the next ordinal of that database's year over all its firms and series, the revenue lines
// with the invoice's purchase value; header and lines stand or fall together there, and only a
// copy that stands marks the invoice posted to the ledger here.
class ZirKnjigaPrenosDb : public ZirKnjigaDb {
  protected:
    void SetUp() override {
        ZirKnjigaDb::SetUp();
        cilj_ = t("Provider=SQLite;Data Source=") + folder() + t("/druga_ir.db");
        const QSqlDatabase c = modBaza::otvori(t("priprema"), cilj_, true);
        ciljniKupac_ = Sql::skalar(c, t("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                        "('K1', 'Kupac tamo') RETURNING Pl_Id"))
                           .toInt();
        test::dodajFirmu(c, 2);
        for (const auto& [redBr, godina, kom] : {std::tuple{41, 2026, 2}, std::tuple{90, 2025, 1}})
            Sql::izvrsi(c,
                        t("INSERT INTO Zi_Rac (Kom_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                          "Zir_Ino) VALUES (:k, :r, 'T', :d, -1)"),
                        {{t("k"), kom}, {t("r"), redBr}, {t("d"), dan(godina, 5, 5)}});
        stara_ = sesija().strKonekcija;
        sesija().strKonekcija = cilj_;
    }
    void TearDown() override {
        sesija().strKonekcija = stara_;
        modBaza::zatvori(t("priprema"));
        ZirKnjigaDb::TearDown();
    }
    QSqlDatabase cilj() const { return QSqlDatabase::database(t("priprema")); }
    int kopija() {
        return Sql::skalar(cilj(), t("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Br_Dok = '0007/26'"))
            .toInt();
    }
    bool fin(int zirId) {
        return broj("SELECT Zir_Proknjizeno_Fin FROM Zi_Rac WHERE Zir_Id = :x", zirId) != 0;
    }
    int unesi() {
        const int zirId = racun(
            {.redBr = 7,
             .brDok = "0007/26",
             .pl = kupac,
             .vrednost = 1234.56,
             .porez = 205.76,
             .prihodi = {{test::kPor20, 1000.00, 166.67, 0}, {test::kPor8, 234.56, 39.09, 0}}});
        Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Zir_Napomena = 'usluge' WHERE Zir_Id = :z"),
                    {{t("z"), zirId}});
        return zirId;
    }
    QString cilj_, stara_;
    int ciljniKupac_ = 0;
};

TEST_F(ZirKnjigaPrenosDb, KopijaUDruguBazu) {
    const int zirId = unesi();
    clsZirKnjiga k;
    ASSERT_TRUE(k.PrebaciDislociraniRacun(zirId));
    EXPECT_TRUE(fin(zirId));
    const RecordSet r = Sql::upit(cilj(), t("SELECT * FROM Zi_Rac WHERE Zir_Br_Dok = '0007/26'"));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(t("Pl_Id")).toInt(), ciljniKupac_);
    EXPECT_EQ(r.value(t("Zir_Red_Br")).toInt(), 42);
    EXPECT_EQ(r.value(t("Kom_Id")).toInt(), 1);
    EXPECT_NEAR(r.value(t("Zir_Vrednost")).toDouble(), 1234.56, 1e-9);
    EXPECT_NEAR(r.value(t("Zir_Porez")).toDouble(), 205.76, 1e-9);
    EXPECT_EQ(r.value(t("Zir_Napomena")).toString(), t("usluge"));
    EXPECT_EQ(r.value(t("Zir_Proknjizeno_Fin")).toInt(), 0);
    const RecordSet l = Sql::upit(cilj(),
                                  t("SELECT Por_Id, Ip_Iznos, Ip_Porez FROM Ir_Prihodi WHERE "
                                    "Zir_Id = :z ORDER BY Ip_Iznos"),
                                  {{t("z"), r.value(t("Zir_Id"))}});
    ASSERT_EQ(l.RecordCount(), 2);
    EXPECT_EQ(l.value(t("Por_Id")).toInt(), test::kPor8);
    EXPECT_NEAR(l.value(t("Ip_Porez")).toDouble(), 39.09, 1e-9);
    EXPECT_FALSE(QSqlDatabase::contains(t("cnDislociranaBazaIR")));
}

TEST_F(ZirKnjigaPrenosDb, BezKopije) {
    const int zirId = unesi();
    clsZirKnjiga k;
    // No buyer of that code there.
    Sql::izvrsi(cilj(), t("UPDATE Pravna_Lica SET Pl_Sifra = 'K7' WHERE Pl_Sifra = 'K1'"));
    EXPECT_FALSE(k.PrebaciDislociraniRacun(zirId));
    Sql::izvrsi(cilj(), t("UPDATE Pravna_Lica SET Pl_Sifra = 'K1' WHERE Pl_Sifra = 'K7'"));
    // A revenue line refused there takes the header with it.
    Sql::izvrsi(cilj(), t("CREATE TRIGGER odbij BEFORE INSERT ON Ir_Prihodi WHEN NEW.Por_Id = 2 "
                          "BEGIN SELECT RAISE(ABORT, 'odbijeno'); END"));
    EXPECT_FALSE(k.PrebaciDislociraniRacun(zirId));
    EXPECT_EQ(kopija(), 0);
    EXPECT_EQ(Sql::skalar(cilj(), t("SELECT COUNT(*) FROM Ir_Prihodi")).toInt(), 0);
    EXPECT_FALSE(fin(zirId));
    Sql::izvrsi(cilj(), t("DROP TRIGGER odbij"));
    // A failure at any data call there leaves nothing there and the flag unset.
    const auto otisak = [&]() -> QString {
        return QString::number(kopija()) + t("/") +
               Sql::skalar(cilj(), t("SELECT COUNT(*) FROM Ir_Prihodi")).toString() + t("/") +
               QString::number(fin(zirId));
    };
    EXPECT_GT(
        test::uSvakojTacki(otisak, [&] { return clsZirKnjiga().PrebaciDislociraniRacun(zirId); }),
        0);
    EXPECT_EQ(kopija(), 1);
    EXPECT_TRUE(fin(zirId));
    // The setting naming this very database copies nothing.
    Sql::izvrsi(db(), t("UPDATE Zi_Rac SET Zir_Proknjizeno_Fin = 0"));
    sesija().strKonekcija = modBaza::izvorVeze(t(modBaza::kCnBaza));
    EXPECT_FALSE(k.PrebaciDislociraniRacun(zirId));
    EXPECT_FALSE(fin(zirId));
    // A database that refuses the connection: nothing shown, the password nowhere.
    poruke.poruke.clear();
    sesija().strKonekcija =
        t("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=nema;"
          "User ID=u;Password=TajnaLozinka7");
    EXPECT_FALSE(k.PrebaciDislociraniRacun(zirId));
    for (const auto& p : poruke.poruke) EXPECT_FALSE(p.tekst.contains(t("TajnaLozinka7")));
    EXPECT_FALSE(fin(zirId));
}

}  // namespace

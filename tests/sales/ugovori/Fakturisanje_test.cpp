// The monthly invoicing runs from contracts and of tenants' rents: which contracts are billed,
// the lines' texts and prices, the rent items, the tenant-billing numbering, and that an error
// half-way leaves no half invoice.
#include "tests/sales/ugovori/Fakturisanje.h"
#include "core/modOpsti.h"
#include "sales/izlazne/EkranFakturisanja.h"
#include "sales/izlazne/clsZir.h"
#include "sales/ugovori/Stanarine.h"
#include "sales/ugovori/clsUgovori.h"
#include "tests/support/SrpskiLokal.h"

#include <cmath>

using namespace zorel;

namespace {

// Each test plays a user's answers into an invoicing run and then reads the written invoices back
// with SQL. The fixtures hold the answers as queues and single values (dates, numbers, options,
// account, replies to questions), which must be set before a run starts. Runs enter either through
// the screen functions in `fakturisanje`, which ask for those answers, or straight through
// `clsZir`, which takes them in a struct and shows nothing. The rent fixture builds on the
// contract fixture and adds units, persons and a seeded month of rent parameters. One test needs
// no database and checks the pure rent calculation.
QString tFakturisanje(const char* s) { return QString::fromUtf8(s); }

class MesecnoFakturisanjeDb : public test::FakturisanjeDb {
  protected:
    // A negative `plId` stands for the default buyer, while 0 is stored as it is. That is how a
    // test makes a contract with no legal entity and a natural person in `flId` instead. The
    // ordinal is raised before use, so contracts of one test get 1, 2, 3 and so on.
    int ugovor(const char* brDok, int mod, bool aktivan = true, int plId = -1, int flId = 0,
               int rok = 0) {
        PodaciUgovora p;
        p.lngPlId = plId < 0 ? kupac : plId;
        p.lngFlId = flId;
        p.lngRedBr = ++redBr;
        p.strBrDok = tFakturisanje(brDok);
        p.datDatum = QDateTime(danas, QTime(0, 0));
        p.strNaziv = tFakturisanje(brDok);
        p.blnAktivan = aktivan;
        p.bytFakturisanje = mod;
        p.lngRokPlacanja = rok;
        return clsUgovori().Dodaj(p);
    }
    // `cena` is the price in dinars and `evro` the price in euros. When both are given, the euro
    // price times the typed rate is what reaches the invoice.
    int stavka(int ugoId, int robId, const char* naziv, double kolicina, double cena,
               double evro = 0) {
        return clsUgovori().DodajStavkuUgovora(ugoId, 0, robId, 0, tFakturisanje(naziv), kolicina,
                                               cena, evro);
    }
    // The dialogs of one run: June as the month, the invoicing date, the account, the rate,
    // the option and the answer about the numbers.
    void pokreni(int opcija, double kurs = 117, bool brojevi = false, int mesec = 1) {
        // The date dialogs take their answers in order, first the month to bill and then the
        // invoicing date, so swapping the two entries would bill the wrong month. The default
        // month 1 is why the expected texts say "Januar".
        dani = {{QDate(2026, mesec, 1), {}}, {QDate(2026, 6, 10), {}}};
        racun = trId;
        // The parameter `brojevi` hides the fixture's member of the same name, so `this->` is
        // needed to reach the queue of typed numbers.
        this->brojevi = {kurs};
        opcije = {opcija};
        // Reply 6 puts the contract numbers on the lines and reply 7 leaves them out.
        poruke.odgovori = {brojevi ? 6 : 7};
        fakturisanje::MesecnoFakturisanje();
    }
    // The contract's invoices after Zir_Id `posle`.
    int racuniUgovora(int ugoId) {
        return celo("SELECT COUNT(*) FROM Zi_Rac WHERE Ugo_Id = :u AND Zir_Id > :p",
                    {{tFakturisanje("u"), ugoId}, {tFakturisanje("p"), posle}});
    }
    int redBr = 0;
    // Acts as a watermark: a test stores the highest Zir_Id here before a run, so that invoices of
    // earlier runs are not counted. With 0 the invoices of all runs count.
    int posle = 0;
};

// Option 1 bills mode 2, option 2 mode 3, no choice mode 0; modes 1 and 4 and inactive
// contracts never.
TEST_F(MesecnoFakturisanjeDb, IzborNacinaFakturisanja) {
    const int roba = artikal("U1");
    // The index in this vector equals the contract's mode, which the checks below rely on when
    // they look up `ugovori[mod]`.
    std::vector<int> ugovori;
    for (int mod = 0; mod <= 4; ++mod) {
        ugovori.push_back(ugovor(QString::number(mod).toUtf8().constData(), mod));
        stavka(ugovori.back(), roba, "Usluga", 1, 10);
    }
    // Uses mode 2, which option 1 does bill, so a missing invoice can only come from the contract
    // being inactive. It has no lines.
    const int neaktivan = ugovor("N2", 2, false);
    struct Slucaj {
        int opcija;
        // The mode whose contract must get an invoice under `opcija`; the other four modes must
        // get none.
        int mod;
    } slucajevi[] = {{0, 0}, {1, 2}, {2, 3}};
    for (const Slucaj& s : slucajevi) {
        // Has to be read before the run. The three runs share one database, so without a new
        // watermark the second pass would also count the first pass's invoice.
        posle = celo("SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac");
        pokreni(s.opcija);
        for (int mod = 0; mod <= 4; ++mod)
            EXPECT_EQ(racuniUgovora(ugovori[mod]), mod == s.mod ? 1 : 0)
                << "opcija " << s.opcija << ", nacin " << mod;
        EXPECT_EQ(racuniUgovora(neaktivan), 0);
    }
    // A second run bills again.
    posle = 0;
    // The watermark is back at 0, so the count takes in the earlier run with option 1 as well: one
    // invoice from then and one from now make 2. A contract already billed for the same month is
    // therefore not skipped.
    pokreni(1);
    EXPECT_EQ(racuniUgovora(ugovori[2]), 2);
}

// Lines by the contract's lines: the name or the article's, the month, the contract number
// after "Da"; euro prices at the typed rate; the due date after the payment term; a natural
// person's contract billed to the person.
TEST_F(MesecnoFakturisanjeDb, StavkeICene) {
    const int roba = artikal("ODR");
    // The payment term of 15 days moves the due date from the invoicing date 10.06.2026 to
    // 25.06.2026.
    const int ugo = ugovor("001/26", 2, true, -1, 0, 15);
    // The spaces around the name are there to show that it is trimmed before " za mesec" is added.
    stavka(ugo, roba, "  Odrzavanje  ", 2, 100);
    // Two fallbacks in one line: the empty name makes the text start with the article's name
    // "ODR", and the euro price wins over the 500 dinars, giving 10 x 117.5 = 1175.
    stavka(ugo, roba, "", 1, 500, 10);
    const int fl = celo(
        "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
        "RETURNING Fl_Id");
    // Passing 0 rather than the default -1 keeps the buyer empty, so the invoice has to take its
    // customer from `fl`.
    const int ugoFl = ugovor("002/26", 2, true, 0, fl);
    // The angle brackets must arrive on the invoice line unchanged, neither escaped nor treated as
    // a placeholder.
    stavka(ugoFl, roba, "<opis>", 1, 50);
    pokreni(1, 117.5, true);
    // The rate warning contains "kurs". It must stay away when a euro price meets a positive rate.
    EXPECT_FALSE(ima(tFakturisanje("kurs")));
    const int zir =
        celo("SELECT Zir_Id FROM Zi_Rac WHERE Ugo_Id = :u", {{tFakturisanje("u"), ugo}});
    ASSERT_GT(zir, 0);
    EXPECT_EQ(tekst("SELECT Sir_Opis FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 1",
                    {{tFakturisanje("z"), zir}}),
              tFakturisanje("Odrzavanje za mesec Januar, po ugovoru br. 001/26"));
    EXPECT_EQ(tekst("SELECT Sir_Opis FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 2",
                    {{tFakturisanje("z"), zir}}),
              tFakturisanje("ODR za mesec Januar, po ugovoru br. 001/26"));
    // A line with no euro price keeps its dinar price; the rate of 117.5 does not touch it.
    EXPECT_DOUBLE_EQ(iznos("SELECT Sir_Cena FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 1",
                           {{tFakturisanje("z"), zir}}),
                     100);
    EXPECT_DOUBLE_EQ(iznos("SELECT Sir_Cena FROM Si_Rac WHERE Zir_Id = :z AND Sir_Red_Br = 2",
                           {{tFakturisanje("z"), zir}}),
                     1175);
    EXPECT_EQ(Sql::skalar(db(), tFakturisanje("SELECT Zir_Datum FROM Zi_Rac WHERE Zir_Id = :z"),
                          {{tFakturisanje("z"), zir}})
                  .toDateTime()
                  .date(),
              QDate(2026, 6, 10));
    EXPECT_EQ(Sql::skalar(db(), tFakturisanje("SELECT Zir_Valuta FROM Zi_Rac WHERE Zir_Id = :z"),
                          {{tFakturisanje("z"), zir}})
                  .toDateTime()
                  .date(),
              QDate(2026, 6, 25));
    // A run leaves its invoices unposted, which is the value 0 in this column.
    EXPECT_EQ(
        celo("SELECT Zir_Proknjizeno FROM Zi_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), zir}}),
        0);
    EXPECT_EQ(celo("SELECT Zlg_Id FROM Zi_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), zir}}),
              lager);
    EXPECT_EQ(celo("SELECT Tr_Id FROM Zi_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), zir}}),
              trId);
    EXPECT_EQ(celo("SELECT Fl_Id FROM Zi_Rac WHERE Ugo_Id = :u", {{tFakturisanje("u"), ugoFl}}),
              fl);
    EXPECT_EQ(tekst("SELECT s.Sir_Opis FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id "
                    "WHERE z.Ugo_Id = :u",
                    {{tFakturisanje("u"), ugoFl}}),
              tFakturisanje("<opis> za mesec Januar, po ugovoru br. 002/26"));
    proveriZbiroveRacuna();
}

// A euro price with a rate of 0 or less bills nothing; a cancelled stock-location step too.
TEST_F(MesecnoFakturisanjeDb, KursNulaOdbijen) {
    const int roba = artikal("E");
    const int ugo = ugovor("001/26", 2);
    // The dinar price is 0 and the euro price 10, so the line can be priced only through the rate.
    stavka(ugo, roba, "Evro", 1, 0, 10);
    // With a rate of 0 the price would come out as 10 x 0 = 0. The run has to refuse with a
    // message about the rate instead of writing an invoice worth nothing.
    pokreni(1, 0);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 0);
    EXPECT_TRUE(ima(tFakturisanje("kurs")));
    // An empty queue makes the next date dialog return without an answer, which the run must treat
    // as a cancel.
    dani.clear();
    fakturisanje::MesecnoFakturisanje();  // the month's dialog cancelled
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 0);
}

// An error at any write stops the run: every invoice written has all its lines, and the
// message is shown; without an error every contract gets its invoice.
TEST_F(MesecnoFakturisanjeDb, GreskaNeOstavljaPolaRacuna) {
    const int roba = artikal("U");
    for (const char* b : {"001/26", "002/26", "003/26"}) {
        const int u = ugovor(b, 2);
        // Each contract has exactly two lines, and the check for half-written invoices below
        // depends on that number.
        stavka(u, roba, "A", 1, 10);
        stavka(u, roba, "B", 2, 20);
    }
    bool zaustavljen = false;  // some failure stopped the run half-way
    // Pass n makes the n-th write fail, so the failure moves one write further each time. The loop
    // ends with the first pass that gets through undisturbed.
    for (int n = 1;; ++n) {
        // Invoices finished before a failure stay in the table, so each pass needs its own
        // starting Id to count just what it added.
        const Sql::Vezivanja nova{
            {tFakturisanje("p"), celo("SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac")}};
        poruke.poruke.clear();
        // The answers are used up by a run and are therefore filled in again for each pass.
        dani = {{QDate(2026, 5, 1), {}}, {QDate(2026, 6, 10), {}}};
        racun = trId;
        brojevi = {1.0};
        opcije = {1};
        poruke.odgovori = {7};
        TestKuka::postavi(n);
        fakturisanje::MesecnoFakturisanje();
        // Disarmed straight after the run, so that the queries and the next pass's preparation are
        // not hit by the planned failure.
        TestKuka::postavi(0);
        // The question about contract numbers is recorded as a message too, so a run without
        // errors leaves one entry and a failed run at least two.
        const bool palo = poruke.poruke.size() > 1;  // more than the question
        // Looks at the invoices of all passes so far, not just the newest. One with no lines or a
        // single line would be counted, so a header saved without its lines shows up here.
        EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac z WHERE (SELECT COUNT(*) FROM Si_Rac s "
                       "WHERE s.Zir_Id = z.Zir_Id) <> 2"),
                  0)
            << "n = " << n;
        const int novih = celo("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id > :p", nova);
        // Remembers that at least one failure really cut a run short. Without this the test could
        // pass even if the hook never fired, because the first pass would end the loop at once.
        zaustavljen = zaustavljen || (palo && novih < 3);
        // Both conditions are needed: no error message, and one new invoice for each of the three
        // contracts.
        if (!palo && novih == 3) break;
        // An upper limit, so that a run which never completes fails the test instead of looping
        // forever.
        ASSERT_LT(n, 400);
    }
    EXPECT_TRUE(zaustavljen);
}

// ---- Rents

// The items of one tenant by the table of the rent rules; the price is without VAT.
TEST(Stanarine, Stavke) {
    using stanarine::Ulaz;
    // The rows pin how quantity and price are formed. Rent is one unit at area x points x
    // coefficient x share, 50 x 10 x 0.5 = 250. Water is 7.5 per household member, 3 x 7.5 = 22.5.
    // Electricity is given with VAT, so 1200 / 1.20 = 1000. Heating and waste removal go by area,
    // 40 units at the item's price.
    struct Slucaj {
        const char* opis;
        // Fields a row does not name keep their defaults. The row "bez grejanja" relies on this:
        // `imaGrejanje` is not set there, and that alone turns the charge off.
        Ulaz u;
        // Tells whether the item is billed, independently of the amounts. Without heating it is
        // false although quantity 40 and price 30 are still worked out, while an unknown item name
        // gives true with both amounts 0.
        bool naplacuje;
        // The share `naplata` lowers the price and never the quantity: heating at one half stays
        // 40 units, at 30 x 0.5 = 15. The VAT rate is taken out of the electricity amount only;
        // rent at 20 % is still 125 for one half.
        double kolicina, cena;
    } slucajevi[] = {
        {"stanarina",
         {.sistemskiNaziv = tFakturisanje("STANARINA"),
          .povrsina = 50,
          .bodova = 10,
          .koeficijent = 0.5,
          .naplata = 1,
          .stopa = 0},
         true,
         1,
         250},
        {"stanarina pola",
         {.sistemskiNaziv = tFakturisanje("STANARINA"),
          .povrsina = 50,
          .bodova = 10,
          .koeficijent = 0.5,
          .naplata = 0.5,
          .stopa = 20},
         true,
         1,
         125},
        {"voda",
         {.sistemskiNaziv = tFakturisanje("VODA"), .naplata = 1, .cena = 40, .clanova = 3},
         true,
         22.5,
         40},
        {"struja",
         {.sistemskiNaziv = tFakturisanje("ELEKTRICNA ENERGIJA"),
          .naplata = 1,
          .stopa = 20,
          .iznosStruje = 1200},
         true,
         1,
         1000},
        {"struja pola",
         {.sistemskiNaziv = tFakturisanje("ELEKTRICNA ENERGIJA"),
          .naplata = 0.5,
          .stopa = 20,
          .iznosStruje = 1200},
         true,
         1,
         500},
        {"grejanje",
         {.sistemskiNaziv = tFakturisanje("GREJANJE"),
          .povrsina = 40,
          .naplata = 0.5,
          .cena = 30,
          .stopa = 20,
          .imaGrejanje = true},
         true,
         40,
         15},
        {"bez grejanja",
         {.sistemskiNaziv = tFakturisanje("GREJANJE"), .povrsina = 40, .naplata = 1, .cena = 30},
         false,
         40,
         30},
        {"smece",
         {.sistemskiNaziv = tFakturisanje("IZNOSENJE SMECA"),
          .povrsina = 40,
          .naplata = 1,
          .cena = 2,
          .stopa = 20},
         true,
         40,
         2},
        {"drugo",
         {.sistemskiNaziv = tFakturisanje("NESTO"), .povrsina = 40, .naplata = 1, .cena = 2},
         true,
         0,
         0},
    };
    for (const Slucaj& s : slucajevi) {
        // `Obracunaj` works from its input alone, so the rows need no database and their order
        // does not matter.
        const stanarine::Stavka r = stanarine::Obracunaj(s.u);
        EXPECT_EQ(r.naplacuje, s.naplacuje) << s.opis;
        EXPECT_DOUBLE_EQ(r.kolicina, s.kolicina) << s.opis;
        EXPECT_DOUBLE_EQ(r.cena, s.cena) << s.opis;
    }
    // The texts as the program writes them, under its Serbian locale.
    const test::SrpskiLokalUTestu lokal;
    // The sizes are those of the first table row, now with the article's name, a note and the
    // month filled in, since these three feed the text.
    Ulaz u{.sistemskiNaziv = tFakturisanje("STANARINA"),
           .povrsina = 50,
           .bodova = 10,
           .koeficijent = 0.5,
           .naplata = 1,
           .nazivRobe = tFakturisanje("Stanarina"),
           .napomena = tFakturisanje("Napomena"),
           .mesec = tFakturisanje("Januar")};
    // Area and points are printed with two decimals and the coefficient with six, with the decimal
    // comma of the Serbian locale. The lines are joined by CR LF, and the space before the second
    // break is part of the expected text.
    EXPECT_EQ(
        stanarine::Obracunaj(u).opis,
        tFakturisanje("Stanarina za mesec Januar\r\n50,00 m2 * 10,00 B * 0,500000 K \r\nNapomena"));
    // The system name selects the formula, while the text opens with the article's name. As
    // `nazivRobe` is not changed, the water item still begins with "Stanarina".
    u.sistemskiNaziv = tFakturisanje("VODA");
    u.clanova = 3;
    // A note of blanks counts as no note, so the text must end after the quantities without a
    // further line break.
    u.napomena = tFakturisanje(" ");
    EXPECT_EQ(stanarine::Obracunaj(u).opis,
              tFakturisanje("Stanarina za mesec Januar\r\n7.5 m3/cl * 3 cl "));
}

class StanarineDb : public MesecnoFakturisanjeDb {
  protected:
    // The code is stored as the name as well. Units may share a code, since every call inserts a
    // new row, and an empty code makes the kind of unit whose tenants are skipped.
    int jedinica(const char* sifra) {
        return celo(
            "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) VALUES (1, "
            ":s, :s) RETURNING Oj_Id",
            {{tFakturisanje("s"), QLatin1String(sifra)}});
    }
    int osoba(const char* prezime) {
        return celo(
            "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES (:p, 'I') RETURNING "
            "Fl_Id",
            {{tFakturisanje("p"), QLatin1String(prezime)}});
    }
    // The month's header with the six standard items priced.
    void stanarinaZaMesec(int godina, int mesec) {
        // Seeding takes year and month from the program's clock, so the clock is moved into the
        // wanted month first. The values are captured by copy because the function stays installed
        // after this line.
        Sat::postavi([=] { return QDateTime(QDate(godina, mesec, 5), QTime(9, 0)); });
        clsUgovori u;
        u.NapuniInicijalnuStanarinu();
        // Puts the clock back on the fixture's day. It reads `danas` at each call, so a test that
        // changes `danas` later moves the clock with it.
        Sat::postavi([this] { return QDateTime(danas, QTime(9, 0)); });
        // The coefficient and the prices are set on all rows in the tables. With 0.5 a flat of 50
        // at 10 points costs 250.
        Sql::izvrsi(db(), tFakturisanje("UPDATE Zag_Stanarine SET Zst_Koeficijent = 0.5"));
        Sql::izvrsi(db(), tFakturisanje("UPDATE Stv_Stanarine SET Sst_Cena = 10"));
    }
    void pokreniStanarine(int pocetak, int mesec = 12, int godina = 2010) {
        dani = {{QDate(godina, mesec, 1), {}}, {danas, {}}};
        racun = trId;
        // The second entry is a cancelled dialog. If the starting number is refused, the run asks
        // again, gets no answer and ends there instead of billing with another number.
        brojevi = {double(pocetak), std::nullopt};
        fakturisanje::MesecnoFakturisanje_BREM_Stanarine();
    }
};

// Seeding adds the header and the six items with their service articles, created once in the
// active firm at 20 % and unit 750; a second seeding adds a second header.
TEST_F(StanarineDb, InicijalnaStanarina) {
    clsUgovori u;
    u.NapuniInicijalnuStanarinu();
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zag_Stanarine WHERE Zst_Godina = 2026 AND Zst_Mesec = 6 "
                   "AND Zst_Tekst = 'Tekst za ispis na fakturu'"),
              1);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Stv_Stanarine"), 6);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Roba WHERE Kom_Id = 1 AND Por_Id = 4 AND Jm_Id = 750 "
                   "AND Tr_Id = 1"),
              6);
    // The article's name is not the system name in another case, so code must reach the article
    // through Rob_Id and not by comparing names.
    EXPECT_EQ(tekst("SELECT r.Rob_NAZIV FROM Stv_Stanarine s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                    "WHERE s.Sst_Sistemski_Naziv = 'GRADJEVINSKO ZEMLJISTE'"),
              tFakturisanje("Gradjevinski zemljiste"));
    u.NapuniInicijalnuStanarinu();
    // The second seeding does not look for an existing header of the month: headers go from 1 to 2
    // and items from 6 to 12. The articles stay at 6 because those already there are used again.
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zag_Stanarine"), 2);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Stv_Stanarine"), 12);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Roba"), 6);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A January run for December: numbers from the typed start with today's year, the unit's
// location or "Usluge", no heating line without heating and no gap, VAT added once; a tenant
// without a unit code is named and skipped; no header for the month bills nothing.
TEST_F(StanarineDb, FakturisanjeStanara) {
    stanarinaZaMesec(2010, 12);
    // Must come after the seeding. The rents are for December 2010 but are billed in January 2011,
    // so the two years differ and the numbering has to show which one it uses.
    danas = QDate(2011, 1, 15);
    const int oj1 = jedinica("1");
    // No stock location matches the code "9", so this tenant's invoice must fall back to "Usluge".
    const int oj9 = jedinica("9");
    const int ojBez = jedinica("");
    clsUgovori u;
    // Antic has heating and pays in full, which gives six lines. Bojic below has no heating, which
    // gives five, and a share of 50.
    const int a = u.DodajStanara(oj1, osoba("Antic"), 1, 50, 10, 3, 1200, true, true, 100);
    const int b = u.DodajStanara(oj9, osoba("Bojic"), 2, 40, 10, 2, 600, true, false, 50);
    u.DodajStanara(ojBez, osoba("Cvetic"), 3, 40, 10, 2, 600, true, false, 100);
    // An inactive tenant in a valid unit. Of the four tenants he and Cvetic get no invoice, which
    // leaves two.
    u.DodajStanara(oj1, osoba("Neaktivni"), 4, 40, 10, 2, 600, false, false, 100);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    pokreniStanarine(42);

    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 2);
    const auto racunOsobe = [&](const char* prezime) {
        return celo(
            "SELECT z.Zir_Id FROM Zi_Rac z JOIN Fizicka_Lica f ON f.Fl_Id = z.Fl_Id "
            "WHERE f.FL_PREZIME = :p",
            {{tFakturisanje("p"), QLatin1String(prezime)}});
    };
    const int za = racunOsobe("Antic"), zb = racunOsobe("Bojic");
    // The ordinal is padded to five digits and followed by the last two digits of the invoicing
    // year, so 42 becomes "00042/11" and not "/10".
    EXPECT_EQ(tekst("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), za}}),
              tFakturisanje("00042/11"));
    EXPECT_EQ(tekst("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), zb}}),
              tFakturisanje("00043/11"));
    EXPECT_EQ(celo("SELECT Zlg_Id FROM Zi_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), za}}),
              lager);
    EXPECT_EQ(tekst("SELECT l.Zlg_Naziv FROM Zi_Rac z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
                    "WHERE z.Zir_Id = :z",
                    {{tFakturisanje("z"), zb}}),
              tFakturisanje("Usluge"));
    EXPECT_EQ(tekst("SELECT Zir_OSNOV FROM Zi_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), za}}),
              tFakturisanje("Tekst za ispis na fakturu"));
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), za}}), 6);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), zb}}), 5);
    // Bojic's five lines must be numbered up to 5. A run that used up an ordinal for the skipped
    // heating item would end at 6.
    EXPECT_EQ(
        celo("SELECT MAX(Sir_Red_Br) FROM Si_Rac WHERE Zir_Id = :z", {{tFakturisanje("z"), zb}}),
        5);
    // Electricity of 1,200 with VAT: one line at 1,000, its value 1,200.
    const Sql::Vezivanja struja{{tFakturisanje("z"), za}};
    EXPECT_DOUBLE_EQ(iznos("SELECT s.Sir_Cena FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                           "WHERE s.Zir_Id = :z AND r.Rob_NAZIV = 'Elektricna energija'",
                           struja),
                     1000);
    EXPECT_NEAR(iznos("SELECT s.Sir_Vrednost FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                      "WHERE s.Zir_Id = :z AND r.Rob_NAZIV = 'Elektricna energija'",
                      struja),
                1200, 0.005);
    // Rent 50 x 10 x 0.5 at 20 %: 250 without VAT, 300 with it.
    EXPECT_DOUBLE_EQ(iznos("SELECT s.Sir_Cena FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                           "WHERE s.Zir_Id = :z AND r.Rob_NAZIV = 'Stanarina'",
                           struja),
                     250);
    EXPECT_NEAR(iznos("SELECT s.Sir_Vrednost FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                      "WHERE s.Zir_Id = :z AND r.Rob_NAZIV = 'Stanarina'",
                      struja),
                300, 0.005);
    EXPECT_TRUE(ima(tFakturisanje("Cvetic")));

    // No header for the month: the warning and nothing written.
    poruke.poruke.clear();
    // Only December 2010 was seeded, so November has no parameters. The start 100 is free, which
    // leaves the missing header as the reason for stopping.
    pokreniStanarine(100, 11);
    EXPECT_TRUE(ima(tFakturisanje("Trebalo bi uneti parametre za stanarine!")));
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 2);
    proveriZbiroveRacuna();
}

// A start whose ordinals are taken is refused with the next free one proposed.
TEST_F(StanarineDb, ZauzetRedniBroj) {
    stanarinaZaMesec(2026, 5);
    clsUgovori u;
    u.DodajStanara(jedinica("1"), osoba("A"), 1, 50, 10, 3, 1200, true, true, 100);
    u.DodajStanara(jedinica("1"), osoba("B"), 2, 50, 10, 3, 1200, true, true, 100);
    // An invoice with ordinal 8 in the year of the run. The start 7 itself is free, so the refusal
    // shows that the whole range the two tenants need is checked, not just its first number.
    Sql::izvrsi(db(),
                tFakturisanje("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, "
                              "Zir_Datum, Zir_Ino) VALUES (1, :l, :p, 8, '00008/26', :d, 0)"),
                {{tFakturisanje("l"), lager},
                 {tFakturisanje("p"), kupac},
                 {tFakturisanje("d"), QDateTime(danas, QTime(0, 0))}});
    dani = {{QDate(2026, 5, 1), {}}, {danas, {}}};
    racun = trId;
    brojevi = {7.0, std::nullopt};  // 7 and 8 would be used; the proposal is cancelled
    fakturisanje::MesecnoFakturisanje_BREM_Stanarine();
    EXPECT_TRUE(ima(tFakturisanje("Redni broj ve} postoji !")));
    // Two number dialogs were opened: the first one empty, the second offering 9, the ordinal
    // after the highest one taken.
    ASSERT_EQ(predlozeni.size(), 2u);
    EXPECT_EQ(predlozeni[0], QString());
    EXPECT_EQ(predlozeni[1], tFakturisanje("9"));
    EXPECT_EQ(labele[1], tFakturisanje("Red.br.:"));
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 1);

    dani = {{QDate(2026, 5, 1), {}}, {danas, {}}};
    // The taken 8 is refused again, but now the second dialog is answered with 9, and the run goes
    // on to use 9 and 10.
    brojevi = {8.0, 9.0};
    fakturisanje::MesecnoFakturisanje_BREM_Stanarine();
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Red_Br IN (9, 10)"), 2);
}

// The contract run: option 1 bills mode 1, a contract without a unit is warned about and takes
// the chosen location, or "Usluge"; its natural person and invoice type go on the invoice.
TEST_F(StanarineDb, FakturisanjePoUgovorima) {
    const int roba = artikal("U");
    const int fl = osoba("Fizicko");
    const int ugo = ugovor("001/26", 1, true, 0, fl);
    // The euro price again comes before the dinar price: 2 x 117 = 234, not 100.
    stavka(ugo, roba, "Zakup", 1, 100, 2);
    const int drugi = ugovor("002/26", 2);
    stavka(drugi, roba, "Zakup", 1, 100);
    dani = {{QDate(2026, 5, 1), {}}, {danas, {}}};
    racun = trId;
    // This run asks for the starting ordinal first and for the rate second; the order of the two
    // answers matters.
    brojevi = {5.0, 117.0};
    opcije = {1};
    // No location is picked for the contract without a unit, so its invoice goes to "Usluge" and
    // the contract is still billed.
    izborLagera = 0;
    fakturisanje::MesecnoFakturisanje_BREM_Po_Ugovorima();
    EXPECT_TRUE(ima(tFakturisanje("Ugovor br. 001/26 nema pridru`enu OJ !?")));
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 1);
    EXPECT_EQ(celo("SELECT Fl_Id FROM Zi_Rac WHERE Ugo_Id = :u", {{tFakturisanje("u"), ugo}}), fl);
    EXPECT_EQ(tekst("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Ugo_Id = :u", {{tFakturisanje("u"), ugo}}),
              tFakturisanje("00005/26"));
    EXPECT_EQ(tekst("SELECT l.Zlg_Naziv FROM Zi_Rac z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
                    "WHERE z.Ugo_Id = :u",
                    {{tFakturisanje("u"), ugo}}),
              tFakturisanje("Usluge"));
    EXPECT_DOUBLE_EQ(iznos("SELECT s.Sir_Cena FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = "
                           "s.Zir_Id WHERE z.Ugo_Id = :u",
                           {{tFakturisanje("u"), ugo}}),
                     234);
    proveriZbiroveRacuna();
}

// The contract run itself shows nothing: it bills with the answers it is given. The screen asks
// whether to show the contracts' numbers and passes the answer: "Da" puts the number on the lines,
// "Ne" leaves it out.
TEST_F(MesecnoFakturisanjeDb, OdgovoriEkranaIKlasaBezProzora) {
    const int roba = artikal("ODR");
    const int ugo = ugovor("001/26", 2);
    // The third decimal of the quantity matters: 3.333 x 99.99 is 333.27, while a quantity cut to
    // 3.33 would give 332.97.
    stavka(ugo, roba, "Odrzavanje", 3.333, 99.99);
    const auto opisPosle = [&] {
        return tekst(
            "SELECT s.Sir_Opis FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id "
            "WHERE z.Zir_Id > :p",
            {{tFakturisanje("p"), posle}});
    };
    struct Slucaj {
        int odgovor;
        const char* opis;
    } slucajevi[] = {{modOpsti::IzlazDa, "Odrzavanje za mesec Januar, po ugovoru br. 001/26"},
                     {modOpsti::IzlazNe, "Odrzavanje za mesec Januar"}};
    for (const Slucaj& s : slucajevi) {
        posle = celo("SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac");
        pokreni(1, 117, s.odgovor == modOpsti::IzlazDa);
        // One message, the question itself, means that the run added none of its own.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst,
                  tFakturisanje("@lite li da se prika`u i brojevi ugovora?"));
        EXPECT_EQ(opisPosle(), tFakturisanje(s.opis));
        // Recorded messages pile up over runs, so they are cleared to let the next pass expect one
        // again.
        poruke.poruke.clear();
    }

    prikazane.clear();
    posle = celo("SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac");
    // The same answers the screen collects, handed over as a struct. `mod` is the contract's mode
    // itself and not the option number: the screen's option 1 corresponds to mode 2 here.
    clsZir::UlazFakturisanja u;
    u.zlgId = lager;
    u.mesec = QDate(2026, 2, 1);
    u.datum = QDate(2026, 6, 10);
    u.trId = trId;
    u.kurs = 117;
    u.mod = 2;
    u.brojeviUgovora = true;
    clsZir().MesecnoFakturisanje(u);
    EXPECT_TRUE(prikazane.empty());
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(racuniUgovora(ugo), 1);
    EXPECT_EQ(opisPosle(), tFakturisanje("Odrzavanje za mesec Februar, po ugovoru br. 001/26"));
    EXPECT_NEAR(iznos("SELECT s.Sir_Kolicina * s.Sir_Cena FROM Si_Rac s JOIN Zi_Rac z ON "
                      "z.Zir_Id = s.Zir_Id WHERE z.Zir_Id > :p",
                      {{tFakturisanje("p"), posle}}),
                333.27, 0.005);
}

// The tenants' contract run itself shows nothing: it says what it needs (another starting
// ordinal, opening on the next free one; the location of each contract without a unit) and
// writes nothing until it has the answers, then bills with them.
TEST_F(StanarineDb, PoUgovorimaTraziOdgovoreBezProzora) {
    const int roba = artikal("U");
    const int ugo = ugovor("001/26", 1);
    stavka(ugo, roba, "Zakup", 3.333, 99.99);
    const int saJedinicom = ugovor("002/26", 1);
    stavka(saJedinicom, roba, "Zakup", 1, 10);
    // Gives the second contract a unit directly in the table, so that just the first one needs a
    // location from the caller.
    Sql::izvrsi(db(), tFakturisanje("UPDATE Ugovori SET Oj_Id = :o WHERE Ugo_Id = :u"),
                {{tFakturisanje("o"), jedinica("1")}, {tFakturisanje("u"), saJedinicom}});
    Sql::izvrsi(db(),
                tFakturisanje("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, "
                              "Zir_Datum, Zir_Ino) VALUES (1, :l, :p, 4, '00004/26', :d, 0)"),
                {{tFakturisanje("l"), lager},
                 {tFakturisanje("p"), kupac},
                 {tFakturisanje("d"), QDateTime(danas, QTime(0, 0))}});
    clsZir::UlazBrem u;
    u.mesec = QDate(2026, 5, 1);
    u.datum = danas;
    u.trId = trId;
    u.opcija = 1;
    clsZir z;
    struct Slucaj {
        int redBr;
        bool zauzet;
    } slucajevi[] = {{0, false}, {3, true}};
    for (const Slucaj& s : slucajevi) {
        u.redBr = s.redBr;
        const clsZir::PotrebaBrem p = z.MesecnoFakturisanje_BREM_Po_Ugovorima(u);
        EXPECT_TRUE(p.redBr) << s.redBr;
        EXPECT_EQ(p.zauzet, s.zauzet) << s.redBr;
        EXPECT_EQ(p.predlog, 5) << s.redBr;
    }
    u.redBr = 5;
    // The ordinal is accepted now, but the location is still open. The run stops before its first
    // write, so the table holds just the invoice inserted above.
    clsZir::PotrebaBrem p = z.MesecnoFakturisanje_BREM_Po_Ugovorima(u);
    EXPECT_FALSE(p.redBr);
    ASSERT_EQ(p.bezJedinice.size(), 1u);
    EXPECT_EQ(p.bezJedinice[0].Ugo_Id, ugo);
    EXPECT_EQ(p.bezJedinice[0].Ugo_Br_Dok, tFakturisanje("001/26"));
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 1);

    // The chosen location is stored under the contract's Id. The flag next to it tells the run
    // that the choice has been made, so it no longer asks.
    u.lageri.insert(ugo, lager);
    u.lageriIzabrani = true;
    p = z.MesecnoFakturisanje_BREM_Po_Ugovorima(u);
    EXPECT_FALSE(p.redBr);
    EXPECT_TRUE(p.bezJedinice.empty());
    // The inserted invoice and one for each of the two contracts.
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Zi_Rac"), 3);
    EXPECT_EQ(celo("SELECT Zlg_Id FROM Zi_Rac WHERE Ugo_Id = :u", {{tFakturisanje("u"), ugo}}),
              lager);
    EXPECT_EQ(tekst("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Ugo_Id = :u", {{tFakturisanje("u"), ugo}}),
              tFakturisanje("00005/26"));
    EXPECT_NEAR(iznos("SELECT Sir_Cena * Sir_Kolicina FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = "
                      "s.Zir_Id WHERE z.Ugo_Id = :u",
                      {{tFakturisanje("u"), ugo}}),
                333.27, 0.005);
    EXPECT_TRUE(prikazane.empty());
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

// The documents made of a customer order: the pharmacy split into invoices and delivery notes
// by unit and by the chosen dimensions, whole or nothing with the realised mark; the catering
// ticket narrowed by the article type and the order marked printed after it; the catering
// lists by table and waiter.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "ui/report/modStampa.h"

#include <map>

using namespace zorel;

namespace {

// The split's options as the user ticks them.
class OpcijePodeleTest : public izbori::Prikaz {
  public:
    // Position i stands for option i + 1 of the dialog. The cases below show what each does: 0
    // splits domestic from foreign, 1 drugs from the rest, 3 the tax rates, 4 the named producer's
    // goods.
    std::array<bool, 5> izbor{};
    bool odustani = false;
    int brojOpcija = 0;
    std::array<bool, 5> ponudjeno{};
    // The other choosers are left exactly as they were passed in; the tests here rely on the
    // checkbox one.
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk& o) override {
        // What the dialog was offered is kept for the test to check after the call; the next
        // display overwrites it.
        brojOpcija = o.lngBrojOpcija;
        for (int i = 0; i < 5; ++i) {
            // The preset must be read before the tick is written over it, otherwise the test would
            // see its own choice as the offer. All five places are copied even when four options
            // are shown.
            ponudjeno[i] = o.opcija(i);
            o.opcija(i) = izbor[i];
        }
        o.blnOdustani = odustani;
    }
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

// Fixture with one firm, a buyer with one unit, a producer, a warehouse and five articles whose
// traits differ, so that each way of splitting an order gives another grouping. Session values and
// hooks set here are shared by the process, and TearDown puts them back.
class DokumentiPorudzbeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        // The expected values are derived from this fixed moment: the "/26" of the document
        // numbers, the due date of 5 July and the time on the ticket.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 15, 30)); });
        // A chooser (the bank account's, when the accounts cannot be read) is cancelled.
        Modalno::postaviRukovaoca([this](QObject* o) {
            prikazane << o->objectName();
            return 0;
        });
        const int plFirme = id("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1");
        // Only an account for print is taken; of those the lower ordinal.
        id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br, Tr_Za_Stampu) VALUES (:p, "
           "'160-0', 1, 0) RETURNING Tr_Id",
           {{s("p"), plFirme}});
        id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br, Tr_Za_Stampu) VALUES (:p, "
           "'160-3', 3, -1) RETURNING Tr_Id",
           {{s("p"), plFirme}});
        // Ordinal 2 is inserted after ordinal 3, so picking the first account by id would give the
        // wrong one; '160-0' has a lower ordinal but is not for print.
        racunFirme =
            id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br, Tr_Za_Stampu) VALUES (:p, "
               "'160-2', 2, -1) RETURNING Tr_Id",
               {{s("p"), plFirme}});
        // The 15 days of payment set the due date of the invoices: 20 June 2026 + 15 = 5 July
        // 2026.
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Pl_Rok_Placanja) VALUES "
               "('K1', 'Kupac', '101', 15) RETURNING Pl_Id");
        // The 'PIB PROIZVODJACA' parameter is matched to this '555' when the split by producer is
        // tested.
        proizvodjac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('P1', 'Proizvodjac', "
               "'555') RETURNING Pl_Id");
        pj =
            id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, 1, "
               "'Apoteka') RETURNING Pj_Id",
               {{s("p"), kupac}});
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
               "Zlg_Veleprodaja, Zlg_Prod_Cen) VALUES (1, 1, 'Magacin', -1, -1, -1) RETURNING "
               "Zlg_Id");
        const int drzava = id("INSERT INTO Drzave (Drz_Naziv) VALUES ('Italija') RETURNING Drz_Id");
        // The place in stope is what the order lines refer to: 0 is 20 %, 1 is 10 %, 2 is 0 %.
        for (double st : {20.0, 10.0, 0.0})
            stope.push_back(
                id("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES (:s, "
                   ":st, 'PDV') RETURNING Por_Id",
                   {{s("s"), QString::number(st)}, {s("st"), st}}));
        // code, foreign, drug, the producer's
        struct Artikal {
            const char* sifra;
            bool strana, lek, proizvodjaca;
        } artikli[] = {{"A", false, true, false},
                       {"B", true, false, false},
                       {"C", false, false, true},
                       {"D", false, true, false},
                       {"E", false, true, true}};
        for (const Artikal& a : artikli) {
            // Every article gets the 20 % rate here, while the order lines carry their own. A
            // split that took the rate from the article instead of the line would put A, B, C and
            // E on one invoice and fail the "stope" case. An article without a country of origin
            // counts as domestic.
            const int r =
                id("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena, "
                   "Rob_Lek, Drz_Id_Porekla, Pl_Id_Proizvodjac) VALUES (1, 13, :p, :s, :s, 1, :l, "
                   ":d, :pr) RETURNING Rob_Id",
                   {{s("p"), stope[0]},
                    {s("s"), s(a.sifra)},
                    {s("l"), a.lek ? -1 : 0},
                    {s("d"), a.strana ? QVariant(drzava) : QVariant()},
                    {s("pr"), a.proizvodjaca ? QVariant(proizvodjac) : QVariant()}});
            // The two maps are inverse: roba turns a code into the id the database needs, sifre
            // turns ids read back into codes for comparison.
            roba[a.sifra] = r;
            sifre[r] = s(a.sifra);
        }
        // A's position sells at 120.50; the others have none and keep the ordered price.
        Sql::izvrsi(db(),
                    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Prod_Cen) VALUES (:z, "
                      ":r, 10, 120.5)"),
                    {{s("z"), lager}, {s("r"), roba["A"]}});
    }
    // The modal handler captures this, so it has to be removed before the fixture is destroyed;
    // the hooks and session values would otherwise carry over into the next test.
    void TearDown() override {
        sesija().lngKorId = 0;
        Modalno::postaviRukovaoca({});
        TestKuka::resetuj();
        Sat::postavi({});
        modStampa::postaviStampanje({});
        sesija().strMaliPrinter.clear();
        BazaTest::TearDown();
    }
    // Serves both plain selects and INSERT ... RETURNING, where the scalar is the new key. A NULL
    // reads as 0.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), s(sql), v).toInt();
    }
    double broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), s(sql), v).toDouble();
    }
    // A: 3.333 @ 99.99 (rebate 10, pj, 20 %), B: 2.5 @ 12.40 (pj, 10 %), C: 1 @ 5.55 (pj, 0 %),
    // D: 1.5 @ 7.77 (no unit, 20 %), E: 2 @ 3.33 (pj, 10 %).
    int porudzba() {
        clsPorudzbaKupca p;
        ZaglavljePorudzbe z;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
        z.plId = kupac;
        // The header is stored first because each line needs its id.
        const int zipor = p.Dodaj(z);
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns int.
        EXPECT_GT(zipor, 0);
        struct Linija {
            const char* roba;
            double kolicina, cena, rabat;
            // An index into stope, not a percentage.
            int stopa;
            bool jedinica;
        } linije[] = {{"A", 3.333, 99.99, 10, 0, true},
                      {"B", 2.5, 12.40, 0, 1, true},
                      {"C", 1, 5.55, 0, 2, true},
                      {"D", 1.5, 7.77, 0, 0, false},
                      {"E", 2, 3.33, 0, 1, true}};
        for (const Linija& l : linije) {
            StavkaPorudzbe st;
            st.ziporId = zipor;
            st.robId = roba[l.roba];
            st.porId = stope[l.stopa];
            // Asked again for each line, after the previous one is stored, since the next ordinal
            // depends on the lines already there.
            st.redBr = clsPorudzbaKupca::SledeciRedBrStavke(zipor);
            st.kolicina = l.kolicina;
            st.cena = l.cena;
            st.rabat = l.rabat;
            // 0 means no unit. D is the one such line, which is why it stands on a document of its
            // own in every split.
            st.pjIdKupac = l.jedinica ? pj : 0;
            EXPECT_GT(p.DodajStavku(st), 0);
        }
        return zipor;
    }
    // Each document in the order made: "unit:codes", the unit 0 for none.
    std::vector<QString> dokumenti(const char* zaglavlje, const char* stavke, const char* kljuc,
                                   const char* jedinica) {
        std::vector<QString> v;
        // Table and column names cannot be bound as parameters, so they are put into the text; the
        // callers pass literals. Ordering by the key gives the order in which the documents were
        // made.
        RecordSet z = Sql::upit(db(), s("SELECT %1 AS K, COALESCE(%2, 0) AS P FROM %3 ORDER BY %1")
                                          .arg(QLatin1String(kljuc), QLatin1String(jedinica),
                                               QLatin1String(zaglavlje)));
        for (; !z.Eof(); z.MoveNext()) {
            QStringList kodovi;
            RecordSet l = Sql::upit(db(),
                                    s("SELECT Rob_Id FROM %1 WHERE %2 = :k")
                                        .arg(QLatin1String(stavke), QLatin1String(kljuc)),
                                    {{s("k"), z.value(s("K"))}});
            for (; !l.Eof(); l.MoveNext()) kodovi << sifre[l.value(s("Rob_Id")).toInt()];
            // Sorted so that the comparison does not depend on the order in which the lines are
            // read.
            kodovi.sort();
            v.push_back((z.value(s("P")).toInt() == pj ? s("pj") : s("0")) + s(":") +
                        kodovi.join(QLatin1Char(',')));
        }
        return v;
    }
    // Any nonzero value counts as realised, so both -1 and 1 do.
    bool realizovana(int zipor) {
        return id("SELECT Zipor_Realizovana FROM Zi_Por WHERE Zipor_Id = :z", {{s("z"), zipor}}) !=
               0;
    }
    void pibProizvodjaca(const char* pib) {
        // The old row goes first, so repeated cases leave a single value of the parameter.
        Sql::izvrsi(db(), s("DELETE FROM Parametri WHERE Par_Naziv = 'PIB PROIZVODJACA'"));
        Sql::izvrsi(db(),
                    s("INSERT INTO Parametri (Par_Naziv, Par_Vrednost) VALUES ('PIB PROIZVODJACA', "
                      ":v)"),
                    {{s("v"), s(pib)}});
    }

    test::TestRukovalac poruke;
    OpcijePodeleTest opcije;
    // Declared after opcije, whose address it takes: members are destroyed in reverse order, so
    // this one goes before the view it points to.
    test::ZameniKuku<izbori::Prikaz*> prikaz_{&izbori::postaviPrikaz, &opcije};
    QStringList prikazane;
    int racunFirme = 0, kupac = 0, proizvodjac = 0, pj = 0, lager = 0;
    std::vector<int> stope;
    // Looking up a code that was not inserted adds it with id 0 instead of failing, so a misspelt
    // code shows up as a wrong id.
    std::map<std::string, int> roba;
    std::map<int, QString> sifre;
};

// Units (lines without a unit apart, first) x passes x the chosen dimensions, in the nesting
// order; every tax rate of the order has its own invoice, 0 % included.
TEST_F(DokumentiPorudzbeDb, PodelaURacune) {
    // In "domaca x lek" the unit's lines fall into domestic drugs (A, E), domestic others (C) and
    // foreign others (B). No line is a foreign drug, and that empty combination makes no invoice.
    struct Slucaj {
        const char* naziv;
        std::array<bool, 5> izbor;
        const char* pib;
        // In the order the invoices are made, which is part of what is checked. By rate, 20 %
        // gives A, 10 % gives B and E, 0 % gives C.
        std::vector<QString> racuni;
    } slucajevi[] = {
        {"bez podele", {}, "", {s("0:D"), s("pj:A,B,C,E")}},
        {"domaca x lek",
         {true, true, false, false, false},
         "",
         {s("0:D"), s("pj:A,E"), s("pj:C"), s("pj:B")}},
        {"stope",
         {false, false, false, true, false},
         "",
         {s("0:D"), s("pj:A"), s("pj:B,E"), s("pj:C")}},
        {"proizvodjac",
         {false, false, false, false, true},
         "555",
         {s("0:D"), s("pj:A,B"), s("pj:C,E")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // dokumenti and the sums below read whole tables, so the previous case has to be cleared.
        // Lines and revenue refer to an invoice and are deleted before it.
        Sql::izvrsi(db(), s("DELETE FROM Ir_Prihodi"));
        Sql::izvrsi(db(), s("DELETE FROM Si_Rac"));
        Sql::izvrsi(db(), s("DELETE FROM Kassas_Konto"));
        Sql::izvrsi(db(), s("DELETE FROM Zi_Rac"));
        pibProizvodjaca(c.pib);
        opcije.izbor = c.izbor;
        // A new order for each case: the split marks its order realised, and a reused one would
        // pass that check without the run having done anything.
        const int zipor = porudzba();
        poruke.poruke.clear();
        // Answers No to the closing question about viewing the invoices, whose text is checked
        // below.
        poruke.odgovori = {modOpsti::IzlazNe};
        clsPorudzbaKupca p;
        ASSERT_TRUE(p.NapraviIzlazneRacune_FARM(zipor));
        EXPECT_EQ(dokumenti("Zi_Rac", "Si_Rac", "Zir_Id", "Pj_Id_Kupca"), c.racuni);
        EXPECT_TRUE(realizovana(zipor));
        // Each invoice's stored totals (to the cent) and revenue lines are the sums of its lines;
        // its lines are numbered 1 .. n.
        EXPECT_GT(broj("SELECT MIN(Zir_Vrednost) FROM Zi_Rac"), 0);
        // Counts the invoices that break a rule, so 0 is the pass. The numbering is compared as
        // text "distinct:min:max" against "n:1:n": two lines numbered 1, 2 give "2:1:2", a gap 1,
        // 3 gives "2:1:3" and a repeat 1, 1 gives "1:1:1", both different from the expected
        // "2:1:2".
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac z WHERE ABS(z.Zir_Vrednost - (SELECT "
                     "SUM(s.Sir_Vrednost) FROM Si_Rac s WHERE s.Zir_Id = z.Zir_Id)) > 0.005 OR "
                     "ABS(z.Zir_Porez - (SELECT SUM(s.Sir_Porez) FROM Si_Rac s WHERE s.Zir_Id = "
                     "z.Zir_Id)) > 0.005 OR ABS(COALESCE((SELECT SUM(i.Ip_Iznos) FROM Ir_Prihodi "
                     "i WHERE i.Zir_Id = z.Zir_Id), 0) - (SELECT SUM(s.Sir_Vrednost) FROM "
                     "Si_Rac s WHERE s.Zir_Id = z.Zir_Id)) > 0.005 OR (SELECT COUNT(DISTINCT "
                     "s.Sir_Red_Br) || ':' || MIN(s.Sir_Red_Br) || ':' || MAX(s.Sir_Red_Br) FROM "
                     "Si_Rac s WHERE s.Zir_Id = z.Zir_Id) <> (SELECT COUNT(*) || ':1:' || "
                     "COUNT(*) FROM Si_Rac s WHERE s.Zir_Id = z.Zir_Id)"),
                  0);
        // Option 5 only with a producer named, then preset.
        EXPECT_EQ(opcije.brojOpcija, *c.pib ? 5 : 4);
        EXPECT_EQ(opcije.ponudjeno[4], *c.pib != 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite novoformirane ra~une?"));
    }
    // The last run's invoices: the account for print of the lowest ordinal, the buyer's days,
    // rebate 0, A at its position's price, the others at the ordered one.
    EXPECT_EQ(id("SELECT COUNT(DISTINCT Tr_Id) FROM Zi_Rac"), 1);
    EXPECT_EQ(id("SELECT MIN(Tr_Id) FROM Zi_Rac"), racunFirme);
    EXPECT_EQ(id("SELECT MIN(Npl_Id) FROM Zi_Rac"), 1);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT MIN(Zir_Valuta) FROM Zi_Rac")).toDateTime().date(),
              QDate(2026, 7, 5));
    // A was ordered with a rebate of 10, so a maximum of 0 shows that the rebate is not carried
    // over to the invoice.
    EXPECT_DOUBLE_EQ(broj("SELECT MAX(Sir_Rabat) FROM Si_Rac"), 0);
    const Sql::Vezivanja a{{s("r"), roba["A"]}}, d{{s("r"), roba["D"]}};
    // The warehouse position's 120.5 replaces the ordered 99.99. Each article is on one line of
    // the last run, so the scalar is unambiguous.
    EXPECT_NEAR(broj("SELECT Sir_Cena FROM Si_Rac WHERE Rob_Id = :r", a), 120.5, 1e-9);
    EXPECT_NEAR(broj("SELECT Sir_Kolicina FROM Si_Rac WHERE Rob_Id = :r", a), 3.333, 1e-12);
    EXPECT_NEAR(broj("SELECT Sir_Cena FROM Si_Rac WHERE Rob_Id = :r", d), 7.77, 1e-9);
}

// A failure at any data call, the third document's included, leaves nothing of the split and
// the order unrealised; a cancelled choice makes nothing either.
TEST_F(DokumentiPorudzbeDb, PodelaCelaIliNista) {
    // The split by rate makes four invoices, which gives failures between documents room to leave
    // a partial result.
    opcije.izbor = {false, false, false, true, false};
    const int zipor = porudzba();
    opcije.odustani = true;
    clsPorudzbaKupca p;
    EXPECT_FALSE(p.NapraviIzlazneRacune_FARM(zipor));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 0);
    opcije.odustani = false;
    // Zi_Por is part of the fingerprint so that a realised mark left behind by a failed split is
    // noticed as well as leftover rows.
    const auto otisak = [this] {
        return test::otisakTabela(
            db(), {s("Zi_Rac"), s("Si_Rac"), s("Kassas_Konto"), s("Zi_Por"), s("Ir_Prihodi")});
    };
    EXPECT_GT(test::uSvakojTacki(otisak, [&] { return p.NapraviIzlazneRacune_FARM(zipor); }), 0);
    // D, A, B with E, and C. Rows left by an earlier failed attempt would raise the count.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 4);
    EXPECT_TRUE(realizovana(zipor));
}

// Delivery notes: four options, the first three preset; numbered in the firm's series.
TEST_F(DokumentiPorudzbeDb, PodelaUOtpremnice) {
    const int zipor = porudzba();
    // The first and third presets are unticked, leaving the drug split: A and E are drugs, B and C
    // are not, D has no unit.
    opcije.izbor = {false, true, false, false, false};
    poruke.odgovori = {modOpsti::IzlazNe};
    clsPorudzbaKupca p;
    ASSERT_TRUE(p.NapraviOtpremnice_FARM(zipor));
    EXPECT_EQ(opcije.brojOpcija, 4);
    EXPECT_EQ(opcije.ponudjeno, (std::array<bool, 5>{true, true, true, false, false}));
    EXPECT_EQ(dokumenti("Zi_Otp", "Si_Otp", "Zo_Id", "Pj_Id_Kupca"),
              (std::vector<QString>{s("0:D"), s("pj:A,E"), s("pj:B,C")}));
    // Three notes numbered from 1 in 2026. The leading zeros let MAX on text find the highest
    // number.
    EXPECT_EQ(Sql::skalar(db(), s("SELECT MAX(Zo_Br_Dok) FROM Zi_Otp")).toString(), s("0003/26"));
    EXPECT_TRUE(realizovana(zipor));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite novoformirane otpremnice?"));
}

// The ticket: the lines of the article type (all without one), the order's date with the time
// of printing, on the small printer, then the order marked printed; nothing for a type none of
// its lines has.
TEST_F(DokumentiPorudzbeDb, TiketPoTipuRobe) {
    const int zipor = porudzba();
    const int usluge =
        id("INSERT INTO Tipovi_Roba (Tr_Oznaka, Tr_Naziv) VALUES ('U', 'Usluge') "
           "RETURNING Tr_Id");
    // A and B alone change to the new type, so a ticket for 'U' must hold these two and leave out
    // D.
    Sql::izvrsi(db(), s("UPDATE Roba SET Tr_Id = :t WHERE Rob_Id IN (:a, :b)"),
                {{s("t"), usluge}, {s("a"), roba["A"]}, {s("b"), roba["B"]}});
    std::vector<QStringList> odstampano;
    QStringList stampaci;
    modStampa::postaviStampanje([&](report::StranicaModel& m, const QString& stampac) {
        // The model belongs to the caller, while the helper wants a shared pointer. The empty
        // deleter keeps the pointer from freeing a model it does not own.
        odstampano.push_back(test::tekstoviStrana(
            std::shared_ptr<report::StranicaModel>(&m, [](report::StranicaModel*) {})));
        stampaci << stampac;
        return true;
    });
    const auto odstampana = [&] {
        return id("SELECT Zipor_Odstampano FROM Zi_Por WHERE Zipor_Id = :z", {{s("z"), zipor}}) !=
               0;
    };
    clsPorudzbaKupca p;
    // With no line of the type there is nothing to print, and the order must then stay unmarked
    // too.
    p.OdstampajJednuPorudzbu(zipor, s("X"));
    EXPECT_TRUE(odstampano.empty());
    EXPECT_FALSE(odstampana());

    p.OdstampajJednuPorudzbu(zipor, s("U"));
    ASSERT_EQ(odstampano.size(), 1u);
    const QStringList& t = odstampano[0];
    // contains on a string list compares whole items, so the letter A inside another printed text
    // does not count.
    EXPECT_TRUE(t.contains(s("A"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(s("B")));
    EXPECT_FALSE(t.contains(s("D")));
    EXPECT_TRUE(t.contains(s("20.06.2026, 09:15:30")));
    EXPECT_FALSE(t.contains(s("Popust (%):")));
    // This test names no small printer in the session, and the ticket is then expected on the
    // current one.
    EXPECT_EQ(stampaci[0], modStampa::TrenutniStampac());
    EXPECT_TRUE(odstampana());

    // Cleared so that the mark checked at the end can come from the second print alone.
    Sql::izvrsi(db(), s("UPDATE Zi_Por SET Zipor_Odstampano = 0"));
    p.OdstampajJednuPorudzbu(zipor);
    ASSERT_EQ(odstampano.size(), 2u);
    for (const char* k : {"A", "B", "C", "D", "E"}) EXPECT_TRUE(odstampano[1].contains(s(k))) << k;
    EXPECT_TRUE(odstampana());
}

// The table's and the waiter's active orders: those without an invoice, those not realised.
TEST_F(DokumentiPorudzbeDb, ListeZaUgostitelje) {
    const int stol = id("INSERT INTO Stolovi (Stol_Oznaka) VALUES ('S1') RETURNING Stol_Id");
    // The declarators are evaluated from left to right, so the ids rise from a to c, the order the
    // lists are compared in.
    const int a = porudzba(), b = porudzba(), c = porudzba();
    Sql::izvrsi(db(), s("UPDATE Zi_Por SET Stol_Id = :s, Kor_Id = 1"), {{s("s"), stol}});
    // b is realised without an invoice and c, below, is invoiced without being realised, so each
    // list must leave out a different order; a is in both.
    Sql::izvrsi(db(), s("UPDATE Zi_Por SET Zipor_Realizovana = 1 WHERE Zipor_Id = :z"),
                {{s("z"), b}});
    Sql::izvrsi(db(), s("INSERT INTO Zi_Rac (Kom_Id, Zipor_Id) VALUES (1, :z)"), {{s("z"), c}});
    const auto ids = [](RecordSet& rs) {
        std::vector<int> v;
        // Reading moves the caller's record set to its end, so it has to be put back to the first
        // row before a value is read from it again.
        for (rs.MoveFirst(); rs.IsOpen() && !rs.Eof(); rs.MoveNext())
            v.push_back(rs.value(s("Zipor_Id")).toInt());
        return v;
    };
    clsPorudzbaKupca p;
    p.IzlistajNefakturisane(stol, 1);
    EXPECT_EQ(ids(p.rsZlista), (std::vector<int>{a, b}));
    p.IzlistajNerealizovane(stol, 1);
    EXPECT_EQ(ids(p.rsZlista), (std::vector<int>{a, c}));
    // The orders belong to waiter 1, so the same table gives nothing for waiter 2.
    p.IzlistajNerealizovane(stol, 2);
    EXPECT_TRUE(ids(p.rsZlista).empty());
    // The 0 does not narrow the list, and the buyer's orders all come back, the realised and the
    // invoiced one included.
    p.IzlistajZaUgostitelje(0, kupac);
    ASSERT_EQ(p.rsZlista.RecordCount(), 3);
    p.rsZlista.MoveFirst();
    EXPECT_EQ(p.rsZlista.value(s("Stol_Oznaka")).toString(), s("S1"));
    EXPECT_EQ(p.rsZlista.value(s("Kor_Korisnicko_Ime")).toString(),
              Sql::skalar(db(), s("SELECT Kor_Korisnicko_Ime FROM Korisnici WHERE Kor_Id = 1"))
                  .toString());
}

}  // namespace

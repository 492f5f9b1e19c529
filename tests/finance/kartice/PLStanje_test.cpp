// The partner balances of clsPLStanje over the card views, and the opening balances it writes.
#include "core/firme/clsKomitent.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/kartice/F_PL_Devizna_Kartica.h"
#include "finance/kartice/F_PL_Stanje.h"
#include "finance/kartice/F_PL_Stanje_Sel.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/ListaDevizneKartice.h"
#include "finance/kartice/ListaStanja.h"
#include "finance/kartice/PocetnoStanje.h"
#include "finance/kartice/clsPLKartica.h"
#include "finance/kartice/clsPLStanje.h"
#include "finance/kartice/rptPLStanje.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/DatumPolje.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Midnight of the given day. Tests bind the result into SQL conditions such as "Zur_Datum = :d",
// so a time part other than 0:00 would make those equalities miss.
QDateTime danPLStanje(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// A partner's row of the balance list: carried forward and up to the end, to the cent.
struct Stanje {
    // The carried-forward pair is a part of the second pair, not an addition to it. For "Kupac"
    // the 1000 invoiced in January stands in donosD and again inside d, which is 1000 + 500 =
    // 1500.
    double donosD = 0, donosP = 0, d = 0, p = 0;
    // Compares doubles exactly, which works because both sides are whole cents: stanja() rounds
    // what it reads through cent(), and the expected values are whole numbers.
    bool operator==(const Stanje&) const = default;
};
// Lets a failed map comparison print the amounts as "1000/0 1500/350", carried forward first.
std::ostream& operator<<(std::ostream& o, const Stanje& s) {
    return o << s.donosD << "/" << s.donosP << " " << s.d << "/" << s.p;
}
// A null or non-numeric value becomes 0, so an empty sum and a sum of zero compare as equal.
double cent(const QVariant& v) { return std::round(v.toDouble() * 100) / 100; }

// Sets up the reference rows that both fixtures need, namely bank, account, currency, statuses and
// places, and offers small insert helpers that return the new ids. It writes no invoices or
// statements itself; a test that wants the common set calls podaci().
class PLStanjeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The rows the helpers insert carry Kom_Id 1, so the session has to stand on the same firm
        // for the lists to find them.
        sesija().lngKomId = 1;
        // A pre-invoice source, so that the "_pred" views hold something of their own.
        IzvoriPlKartice::registruj(
            s("Test_Predracuni"),
            {s("SELECT t.Kom_Id, t.Pl_Id, NULL AS Fl_Id, t.Zipr_Datum AS Datum, t.Zipr_Datum AS "
               "Datum_Knjizenja, NULL AS Datum_Valute, 'IP' AS Opis, t.Zipr_Red_Br AS Red_Br, "
               "t.Zipr_Br_Dok AS Br_Dok, '' AS Lager, 250.0 AS Duguje, 0.0 AS Potrazuje, "
               "t.Zipr_Id AS Id, '' AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0.0 AS "
               "Duguje_Dev, 0.0 AS Potrazuje_Dev FROM Zi_Pred t"),
             IzvoriPlKartice::Strana::Kupac, true});
        // Comes after registruj, so that the test source is already among the registered ones when
        // the database is refreshed.
        IzvoriPlKartice::obnovi(db());
        // The start date fixes the date of the opening documents: the day before 1 January 2026
        // gives the 31 December 2025 that the tests below expect.
        Sql::izvrsi(db(), s("UPDATE Komitenti SET Kom_Datum_Pocetka = :d WHERE Kom_Id = 1"),
                    {{s("d"), danPLStanje(2026, 1, 1)}});
        // Runs after the UPDATE, so that whatever the shared firm object reads from the row
        // already has the new start date in it.
        clsKomitent::deljeni().Vidi(1);
        const int banka = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id");
        // This account carries a bank but no Pl_Id, so it does not count as an account of the
        // firm. PocetnoStanjeDb adds one with Pl_Id = 1 for that purpose.
        racun_ =
            id("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, '160-1') RETURNING Tr_Id",
               {{s("b"), banka}});
        eur_ =
            id("INSERT INTO Valute (Val_Sifra, Val_Oznaka) VALUES ('998', 'XEU') RETURNING "
               "Val_Id");
        status_ = id("INSERT INTO Status_Racuna (Sr_Naziv) VALUES ('Sporno') RETURNING Sr_Id");
        spl_ =
            id("INSERT INTO Statusi_Pravnih_Lica (Spl_Naziv) VALUES ('Aktivan') RETURNING "
               "Spl_Id");
        // Relies on the database already holding a home country. Without one the lookup gives 0,
        // and the domestic place below would point to no country.
        const int srbija = id("SELECT MIN(Drz_Id) FROM Drzave WHERE Drz_Maticna = 1");
        // Drz_Maticna = 0 is what makes a partner foreign here: "Inostrani" gets a place in this
        // country and so falls under the foreign lists.
        const int strana =
            id("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Austrija', 0) RETURNING "
               "Drz_Id");
        domace_ =
            id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Novi Sad', :d) RETURNING "
               "Mes_Id",
               {{s("d"), srbija}});
        strano_ = id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Be~', :d) RETURNING Mes_Id",
                     {{s("d"), strana}});
    }
    void TearDown() override {
        // DodajPSCeloIliNista ends its last round with postavi(0) and no reset after it, so the
        // hook is reset here before the next test starts.
        TestKuka::resetuj();
        // The registration is made through a static call and not tied to this fixture object, so
        // it has to be withdrawn here; otherwise the next SetUp would register the same name over
        // a live one.
        IzvoriPlKartice::odjavi(s("Test_Predracuni"));
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    // Runs a statement and takes its first value as an int. It serves both INSERT ... RETURNING,
    // where the value is the new key, and SELECT COUNT(*). A null result reads as 0.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toInt();
    }
    // Each partner made here gets the tax number '101', which is why the screen's list shows names
    // such as "Kupac (101)". A default QVariant leaves the place, status or user null, and flags
    // are stored as -1 for true and 0 for false.
    int partner(const char* naziv, const QVariant& mesto, bool poslovni = true,
                const QVariant& spl = {}, const QVariant& kor = {}) {
        return id(
            "INSERT INTO Pravna_Lica (Pl_Naziv, Mes_Id, Pl_Poslovni_Partner, Spl_Id, Kor_Id, "
            "Pl_PIB) VALUES (:n, :m, :pp, :s, :k, '101') RETURNING Pl_Id",
            {{s("n"), QLatin1String(naziv)},
             {s("m"), mesto},
             {s("pp"), poslovni ? -1 : 0},
             {s("s"), spl},
             {s("k"), kor}});
    }
    // Exactly one of pl and fl is given by the callers, for a legal or a natural person. The due
    // date equals the invoice date, so a delay counts from the day of the invoice. The value is in
    // dinars even with a currency: 1170 at a rate of 117 stands for 10 units.
    int izlazni(const QVariant& pl, const QVariant& fl, const QDateTime& d, double v,
                const QVariant& sr = {}, const QVariant& val = {}, double kurs = 0) {
        return id(
            "INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Fl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
            "Zir_Valuta, Zir_Vrednost, Sr_Id, Val_Id, Zir_Kurs, Zir_Br_Dok_Ponovljen) VALUES (1, "
            ":p, :f, (SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), '1', "
            ":d, :d, :v, :s, :val, :k, (SELECT COUNT(*) + 1 FROM Zi_Rac)) RETURNING Zir_Id",
            {{s("p"), pl},
             {s("f"), fl},
             {s("d"), d},
             {s("v"), v},
             {s("s"), sr},
             {s("val"), val},
             {s("k"), kurs}});
    }
    // Writes one statement with a single line and returns the line's id, not the header's, because
    // payments are linked by line. A debit is money paid to the partner, a credit money received
    // from them. Amounts are in dinars, as on the invoices.
    int izvod(int pl, const QDateTime& d, double dug, double pot, const QVariant& val = {},
              double kurs = 0) {
        // Ziz_Red_Br is the same for all statements made here, while the second number grows with
        // the highest id, so the headers still differ from each other. A statement counts as
        // foreign exactly when a currency is passed.
        const int z =
            id("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Val_Id, Ziz_Red_Br, Ziz_Red_Br_Ponovljen, "
               "Ziz_Datum, "
               "Ziz_Kurs, Ziz_Devizni) VALUES (1, :t, :val, 1, (SELECT COALESCE(MAX(Ziz_Id), 0) + "
               "1 FROM Zag_Izv), :d, :k, :dv) RETURNING "
               "Ziz_Id",
               {{s("t"), racun_},
                {s("val"), val},
                {s("d"), d},
                {s("k"), kurs},
                {s("dv"), val.isValid() ? -1 : 0}});
        return id(
            "INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, Siz_Potrazuje) "
            "VALUES (:z, :p, 1, :d, :po) RETURNING Siz_Id",
            {{s("z"), z}, {s("p"), pl}, {s("d"), dug}, {s("po"), pot}});
    }
    // Ties a received payment to an outgoing invoice. The line keeps its own amount; the link
    // decides whether the payment counts as connected and which invoice status it follows.
    void veza(int siz, int zir, double iznos) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Uplate (Siz_Id, Zir_Id, Upl_Potrazuje) VALUES (:s, :z, :p)"),
                    {{s("s"), siz}, {s("z"), zir}, {s("p"), iznos}});
    }

    // The fixture of the balance lists, in 2026 with the period from 1 March.
    void podaci() {
        // The one partner with a status and a responsible user, so the filters on these two fields
        // must return this row alone.
        kupac_ = partner("Kupac", domace_, true, spl_, 1);
        // Not marked as a business partner: the option for the others finds it, the one for
        // business partners does not, and the best-partner list leaves it out.
        dobavljac_ = partner("Dobavljac", domace_, false);
        inostrani_ = partner("Inostrani", strano_);
        // Has no documents and must not show up in any of the expected lists.
        partner("Bez prometa", domace_);
        osoba_ =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Mes_Id) VALUES ('Peric', "
               "'Pera', :m) RETURNING Fl_Id",
               {{s("m"), domace_}});
        // Lies before the period and so makes up the whole carried-forward debit of 1000.
        izlazni(kupac_, {}, danPLStanje(2026, 1, 10), 1000);
        // The status sits on this invoice alone. The next line links 300 to it, so filtering by
        // the status gives a debit of 500 and a credit of 300.
        const int ir2 = izlazni(kupac_, {}, danPLStanje(2026, 4, 10), 500, status_);
        veza(izvod(kupac_, danPLStanje(2026, 5, 1), 0, 300), ir2, 300);
        // Left without a link on purpose: it is the 50 by which the connected credit of 300
        // differs from the full 350.
        izvod(kupac_, danPLStanje(2026, 6, 1), 0, 50);
        // Falls after the period's end, so it counts only when the end is open: 1000 + 500 + 700 =
        // 2200.
        izlazni(kupac_, {}, danPLStanje(2027, 1, 5), 700);
        // Has no amount of its own; the source registered in SetUp gives each pre-invoice a debit
        // of 250, hence 1500 + 250 = 1750 when pre-invoices are included.
        id("INSERT INTO Zi_Pred (Kom_Id, Pl_Id, Zipr_Red_Br, Zipr_Datum) VALUES (1, :p, 1, :d) "
           "RETURNING Zipr_Id",
           {{s("p"), kupac_}, {s("d"), danPLStanje(2026, 4, 20)}});
        // The two dates fall on either side of 1 March. By document date the 800 belongs to the
        // period; by posting date, 15 February, it is carried forward as well.
        id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
           "Zur_Datum_Knjizenja, Zur_Vrednost) VALUES (1, :p, 1, 'U1', :d, :dk, 800) RETURNING "
           "Zur_Id",
           {{s("p"), dobavljac_},
            {s("d"), danPLStanje(2026, 4, 1)},
            {s("dk"), danPLStanje(2026, 2, 15)}});
        izvod(dobavljac_, danPLStanje(2026, 5, 10), 200, 0);
        // At 117 these 1170 dinars are 10 XEU, and the linked payment of 585 is 5 XEU. The same
        // row can therefore be expected as 10/5 in currency and 1170/585 in dinars.
        const int ino = izlazni(inostrani_, {}, danPLStanje(2026, 4, 1), 1170, {}, eur_, 117);
        veza(izvod(inostrani_, danPLStanje(2026, 5, 1), 0, 585, eur_, 117), ino, 585);
        // An invoice with no legal person at all, only the natural person, so it appears just in
        // the lists that include natural persons.
        izlazni({}, osoba_, danPLStanje(2026, 4, 1), 400);
    }

    // The list by partner name (and currency), to the cent.
    std::map<QString, Stanje> stanja(RecordSet rs) {
        // Keyed by name, so the order of the rows plays no part in the comparison. Two rows with
        // the same key would leave the later one.
        std::map<QString, Stanje> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QString ime = rs.value(s("Naziv")).toString();
            // Marks the foreign-currency rows, so that a case expecting a currency balance cannot
            // be met by a dinar row of the same partner. Domestic rows carry "Rsd" and keep the
            // plain name.
            if (rs.value(s("Val_Oznaka")).toString() == QLatin1String("XEU")) ime += s(" XEU");
            r[ime] = {cent(rs.value(s("Donos_Duguje"))), cent(rs.value(s("Donos_Potrazuje"))),
                      cent(rs.value(s("Duguje"))), cent(rs.value(s("Potrazuje")))};
        }
        return r;
    }

    // Collects the messages the code under test shows, so a test can check their text and title,
    // or that there were none.
    test::TestRukovalac poruke;
    int racun_ = 0, eur_ = 0, status_ = 0, spl_ = 0, domace_ = 0, strano_ = 0;
    int kupac_ = 0, dobavljac_ = 0, inostrani_ = 0, osoba_ = 0;
};

// Starting point of the list tests: the period from 1 March to the end of 2026, with the other
// options as ArgumentiStanja sets them. It returns a fresh object, so a change made by one case
// does not reach the next.
ArgumentiStanja argumenti(const char* tip) {
    ArgumentiStanja a;
    a.strTip = QLatin1String(tip);
    a.dtOd = danPLStanje(2026, 3, 1);
    a.dtDo = danPLStanje(2026, 12, 31);
    return a;
}

// Each option of the list alone over one fixture.
TEST_F(PLStanjeDb, ListaPoOpcijama) {
    podaci();
    struct Slucaj {
        const char* opis;
        // A std::function, because some of the changes capture the fixture to reach ids that exist
        // only once podaci() has run.
        std::function<void(ArgumentiStanja&)> izmena;
        const char* tip;
        std::map<QString, Stanje> ocekivano;
    };
    // The first case is the base that the others vary: 1000 carried forward, 1000 + 500 = 1500
    // debit, 300 + 50 = 350 credit. With bytPovezano 0 the invoices and the linked 300 remain;
    // with 1 just the unlinked 50 does. Without a start date nothing is carried forward, while the
    // totals stay the same.
    const std::vector<Slucaj> slucajevi = {
        {"kupci", [](auto&) {}, "kupci", {{s("Kupac"), {1000, 0, 1500, 350}}}},
        {"bez pocetka", [](auto& a) { a.dtOd = {}; }, "kupci", {{s("Kupac"), {0, 0, 1500, 350}}}},
        {"bez kraja", [](auto& a) { a.dtDo = {}; }, "kupci", {{s("Kupac"), {1000, 0, 2200, 350}}}},
        {"status d",
         [this](auto& a) { a.lngSrId = status_; },
         "kupci",
         {{s("Kupac"), {0, 0, 500, 300}}}},
        {"status n",
         [this](auto& a) {
             // With blnStatusIR false the status excludes instead of selecting. The invoice of 500
             // goes and so does the 300 linked to it, which leaves 1500 - 500 = 1000 and 350 - 300
             // = 50.
             a.lngSrId = status_;
             a.blnStatusIR = false;
         },
         "kupci",
         {{s("Kupac"), {1000, 0, 1000, 50}}}},
        {"povezano",
         [](auto& a) { a.bytPovezano = 0; },
         "kupci",
         {{s("Kupac"), {1000, 0, 1500, 300}}}},
        {"nepovezano", [](auto& a) { a.bytPovezano = 1; }, "kupci", {{s("Kupac"), {0, 0, 0, 50}}}},
        {"kasnjenje",
         [](auto& a) {
             // On 15 April the invoice of 10 April is 5 days past its due date, fewer than the 10
             // asked for, so only the January 1000 counts. The payments come in May and June,
             // after this end, so the credit is 0.
             a.dtDo = danPLStanje(2026, 4, 15);
             a.lngKasnjenje = 10;
         },
         "kupci",
         {{s("Kupac"), {1000, 0, 1000, 0}}}},
        {"kasnjenje bez kraja",
         [](auto& a) {
             // Without an end there is no day to measure the delay from. The expected row then has
             // no invoices, just the credits of 350.
             a.dtOd = {};
             a.dtDo = {};
             a.lngKasnjenje = 10;
         },
         "kupci",
         {{s("Kupac"), {0, 0, 0, 350}}}},
        {"predracuni",
         [](auto& a) { a.blnPredracuni = true; },
         "kupci",
         {{s("Kupac"), {1000, 0, 1750, 350}}}},
        {"kupci po datumu knjizenja",
         [](auto& a) { a.blnPoDatKnj = true; },
         "kupci",
         {{s("Kupac"), {1000, 0, 1500, 350}}}},
        {"dobavljaci", [](auto&) {}, "dobavljaci", {{s("Dobavljac"), {0, 0, 200, 800}}}},
        {"dobavljaci po datumu knjizenja",
         [](auto& a) { a.blnPoDatKnj = true; },
         "dobavljaci",
         {{s("Dobavljac"), {0, 800, 200, 800}}}},
        {"poslovni partneri", [](auto& a) { a.bytPartner = 0; }, "dobavljaci", {}},
        {"ostali",
         [](auto& a) { a.bytPartner = 1; },
         "dobavljaci",
         {{s("Dobavljac"), {0, 0, 200, 800}}}},
        {"status pravnog lica",
         [this](auto& a) { a.lngSplId = spl_; },
         "zbirno",
         {{s("Kupac"), {1000, 0, 1500, 350}}}},
        {"odgovorni korisnik",
         [](auto& a) { a.lngOdgovorniKorisnik = 1; },
         "zbirno",
         {{s("Kupac"), {1000, 0, 1500, 350}}}},
        {"fizicka lica",
         [](auto& a) { a.bytPLFL = 1; },
         "kupci",
         {{s("Peric Pera"), {0, 0, 400, 0}}}},
        // Together, the legal persons' own conditions (here the home country) do not apply.
        {"svi",
         [](auto& a) { a.bytPLFL = 2; },
         "kupci",
         {{s("Kupac"), {1000, 0, 1500, 350}},
          {s("Inostrani"), {0, 0, 1170, 585}},
          {s("Peric Pera"), {0, 0, 400, 0}}}},
        {"devizno",
         [](auto& a) { a.bytDomaci = 1; },
         "kupci",
         {{s("Inostrani XEU"), {0, 0, 10, 5}}}},
        {"devizno u dinarima",
         [](auto& a) {
             // Still the foreign list, so the row keeps its XEU mark, but the amounts stay in
             // dinars instead of becoming 10 and 5.
             a.bytDomaci = 1;
             a.blnPrikazatiDinare = true;
         },
         "kupci",
         {{s("Inostrani XEU"), {0, 0, 1170, 585}}}},
        {"devizno povezano",
         [](auto& a) {
             a.bytDomaci = 1;
             a.bytPovezano = 0;
         },
         "kupci",
         {{s("Inostrani XEU"), {0, 0, 10, 5}}}},
        {"devizno nepovezano",
         [](auto& a) {
             // The foreign partner's payment of 585 is linked in full, so nothing unconnected is
             // left and the partner drops out of the list altogether.
             a.bytDomaci = 1;
             a.bytPovezano = 1;
         },
         "kupci",
         {}},
        {"godina", [](auto& a) { a.lngGodina = 2026; }, "kupci", {}},
    };
    // One object serves all cases in turn, which also shows that each call replaces the rows of
    // the one before, including with an empty list.
    clsPLStanje st;
    for (const Slucaj& c : slucajevi) {
        ArgumentiStanja a = argumenti(c.tip);
        c.izmena(a);
        st.NapuniListu(a);
        std::map<QString, Stanje> dobijeno = stanja(st.rsLista);
        EXPECT_EQ(dobijeno, c.ocekivano) << c.opis;
    }
    // An empty list is a valid result: the cases that expect no rows must not raise a message
    // either.
    EXPECT_TRUE(poruke.poruke.empty());
}

// The latest invoice and the period's count read the active firm's invoices only.
TEST_F(PLStanjeDb, ZadnjiDatumIBrojFakturaAktivneFirme) {
    podaci();
    test::dodajFirmu(db(), 2);
    // Same partner, other firm, and later than any invoice of firm 1. If the firm were not part of
    // the condition, this date would become the latest one.
    Sql::izvrsi(db(),
                s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Datum, Zir_Vrednost) VALUES "
                  "(2, :p, 1, :d, 5)"),
                {{s("p"), kupac_}, {s("d"), danPLStanje(2028, 1, 1)}});
    clsPLStanje st;
    st.NapuniListu(argumenti("kupci"));
    ASSERT_EQ(st.rsLista.RecordCount(), 1);
    // The latest invoice is taken regardless of the period: 5 January 2027 lies after its end. The
    // count below does keep to the period and sees just the invoice of 10 April.
    EXPECT_EQ(st.rsLista.value(s("Zadnji_Datum")).toDateTime().date(), QDate(2027, 1, 5));
    EXPECT_EQ(st.rsLista.value(s("Broj_Faktura")).toInt(), 1);
    EXPECT_EQ(st.rsLista.value(s("PIB")).toString(), s("101"));
    EXPECT_EQ(st.rsLista.value(s("Val_Oznaka")).toString(), s("Rsd"));
    EXPECT_EQ(st.rsLista.value(s("Mes_Naziv")).toString(), s("Novi Sad"));
}

// A failed list leaves nothing of the list before it, after its message.
TEST_F(PLStanjeDb, NeuspelaListaSePrazni) {
    podaci();
    clsPLStanje st;
    st.NapuniListu(argumenti("kupci"));
    ASSERT_EQ(st.rsLista.RecordCount(), 1);
    // A side the class does not know is the simplest way to make the call fail after one that
    // succeeded.
    ArgumentiStanja a = argumenti("nepoznato");
    st.NapuniListu(a);
    EXPECT_EQ(st.rsLista.RecordCount(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Pravna lica"));
}

// The all-time totals of one legal person, and nothing of it left after a failed load.
TEST_F(PLStanjeDb, PostaviSvojstva) {
    podaci();
    clsPLStanje st;
    ASSERT_TRUE(st.PostaviSvojstva(kupac_));
    EXPECT_EQ(st.strNaziv, s("Kupac"));
    EXPECT_EQ(st.strMesto, s("Novi Sad"));
    EXPECT_EQ(st.lngMesId, domace_);
    // 1000 + 500 + 700, so the invoice of 2027 is in and the pre-invoice of 250 is not.
    EXPECT_NEAR(st.dblDuguje, 2200, 0.005);
    EXPECT_NEAR(st.dblPotrazuje, 350, 0.005);
    // The date of the partner's earliest document, here the January invoice. A partner without
    // documents gets an invalid date, as checked at the end.
    EXPECT_EQ(st.dtPS.date(), QDate(2026, 1, 10));
    // Loads an id that does not exist into an object that still holds "Kupac", so any field left
    // over would show.
    EXPECT_FALSE(st.PostaviSvojstva(999999));
    EXPECT_EQ(st.lngPlId, 0);
    EXPECT_TRUE(st.strNaziv.isEmpty());
    EXPECT_EQ(st.dblDuguje, 0);
    EXPECT_FALSE(st.dtPS.isValid());
    const int bez = partner("Bez prometa 2", {});
    ASSERT_TRUE(st.PostaviSvojstva(bez));
    // -1 stands for a partner without a place. Such a partner still loads successfully, with
    // totals of 0.
    EXPECT_EQ(st.lngMesId, -1);
    EXPECT_EQ(st.dblDuguje, 0);
    EXPECT_FALSE(st.dtPS.isValid());
}

// Counts turnover inside the period with nothing carried forward: "Kupac" has a debit of 500, not
// 1500, because the January invoice lies before 1 March. The foreign partner is listed too, in
// dinars.
TEST_F(PLStanjeDb, NajboljiPartneri) {
    podaci();
    clsPLStanje st;
    st.NajboljiPartneri(s("kupci"), danPLStanje(2026, 3, 1), danPLStanje(2026, 12, 31), false);
    std::map<QString, std::pair<double, double>> r;
    for (st.rsLista.MoveFirst(); !st.rsLista.Eof(); st.rsLista.MoveNext())
        r[st.rsLista.value(s("Pl_Naziv")).toString()] = {cent(st.rsLista.value(s("Duguje"))),
                                                         cent(st.rsLista.value(s("Potrazuje")))};
    // The supplier is no business partner.
    const std::map<QString, std::pair<double, double>> ocekivano{{s("Kupac"), {500, 350}},
                                                                 {s("Inostrani"), {1170, 585}}};
    EXPECT_EQ(r, ocekivano);
}

// Adds what the opening balances need: a partner without a place and an account of the firm. It
// does not call podaci(), so the invoice and statement tables start empty and the tests can count
// whole tables.
class PocetnoStanjeDb : public PLStanjeDb {
  protected:
    void SetUp() override {
        PLStanjeDb::SetUp();
        plId_ = partner("Partner", {});
        // Pl_Id = 1 marks the account as the firm's own. The bank's id is looked up by name
        // because the base fixture keeps it in a local variable.
        Sql::izvrsi(db(), s("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) SELECT Pl_Id, 1, "
                            "'160-9' FROM Pravna_Lica WHERE Pl_Naziv = 'Banka'"));
        // The opening statement is expected on the firm's account with the lowest id.
        prviRacun_ = id("SELECT MIN(Tr_Id) FROM Tekuci_Racuni WHERE Pl_Id = 1");
    }
    // The touched tables, row by row.
    QString otisak() {
        // A text image of the tables that Dodaj_PS writes to. Two equal images mean no row was
        // added, removed or changed in the listed columns. Each query sorts by its key, as
        // otherwise the same rows could come back in another order and look like a change.
        QString r;
        for (const char* sql :
             {"SELECT Zur_Id, Pl_Id, Tur_Id, Zur_Vrednost, Zur_Datum FROM Zu_Rac ORDER BY 1",
              "SELECT Zir_Id, Pl_Id, Zir_Vrednost, Zir_Datum FROM Zi_Rac ORDER BY 1",
              "SELECT Ziz_Id, Tr_Id, Ziz_Red_Br, Ziz_Datum FROM Zag_Izv ORDER BY 1",
              "SELECT Siz_Id, Ziz_Id, Pl_Id, Siz_Duguje, Siz_Potrazuje FROM Stv_Izv ORDER BY 1",
              "SELECT Tur_Id, Tur_Oznaka FROM Tipovi_Ulaznih_Racuna ORDER BY 1"}) {
            RecordSet rs = Sql::upit(db(), QLatin1String(sql));
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                for (int i = 0; i < rs.FieldCount(); ++i) r += rs.value(i).toString() + s(";");
                r += s("\n");
            }
            // Separates the tables, so a row cannot pass from the end of one to the start of the
            // next unnoticed.
            r += s("--\n");
        }
        return r;
    }
    int plId_ = 0, prviRacun_ = 0;
};

// The four cases: a supplier's credit an incoming invoice of the "PS" cost type, a supplier's
// debit and a customer's credit lines of one opening statement, a customer's debit an outgoing
// invoice; all dated the day before the start.
TEST_F(PocetnoStanjeDb, DodajPSUCetiriSlucaja) {
    clsPLStanje st;
    // Left uninitialised because Dodaj_PS has to set all three on each call: the id of the
    // document it wrote, and 0 for the other two.
    int zur, zir, siz;
    // After the partner come debit, credit, the supplier flag and the customer flag. The side and
    // the column with the amount together choose the kind of document.
    ASSERT_TRUE(st.Dodaj_PS(plId_, 0, 100, true, false, zur, zir, siz));
    EXPECT_GT(zur, 0);
    EXPECT_EQ(zir + siz, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Tipovi_Ulaznih_Racuna WHERE Tur_Oznaka = 'PS' AND "
                 "Tur_NAZIV = 'Pocetno stanje'"),
              1);
    ASSERT_TRUE(st.Dodaj_PS(plId_, 0, 40, true, false, zur, zir, siz));
    // The first call created the cost type; the second must find and reuse it, so the table still
    // holds one row after two invoices.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Tipovi_Ulaznih_Racuna"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Red_Br = 0 AND Zur_Br_Dok = 'PS' AND "
                 "Zur_Datum = :d AND Zur_Datum_PDV = :d AND Tur_Id IS NOT NULL",
                 {{s("d"), danPLStanje(2025, 12, 31)}}),
              2);

    ASSERT_TRUE(st.Dodaj_PS(plId_, 70, 0, true, false, zur, zir, siz));
    EXPECT_GT(siz, 0);
    EXPECT_EQ(zur + zir, 0);
    int siz2;
    // Uses a second variable so that the supplier's line id survives for the comparison and for
    // the query on both lines below.
    ASSERT_TRUE(st.Dodaj_PS(plId_, 0, 30, false, true, zur, zir, siz2));
    EXPECT_GT(siz2, siz);
    // Two lines, one header: the second call attaches its line to the opening statement that the
    // first one created.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv WHERE Ziz_Red_Br = 0 AND Ziz_Br_Dok = 'PS' AND "
                 "Ziz_Datum = :d AND Tr_Id = :t",
                 {{s("d"), danPLStanje(2025, 12, 31)}, {s("t"), prviRacun_}}),
              1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Izv WHERE (Siz_Id = :a AND Siz_Duguje = 70 AND "
                 "Siz_Potrazuje = 0) OR (Siz_Id = :b AND Siz_Duguje = 0 AND Siz_Potrazuje = 30)",
                 {{s("a"), siz}, {s("b"), siz2}}),
              2);

    ASSERT_TRUE(st.Dodaj_PS(plId_, 55, 0, false, true, zur, zir, siz));
    EXPECT_GT(zir, 0);
    EXPECT_EQ(zur + siz, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id = :z AND Zir_Red_Br = 0 AND "
                 "Zir_Br_Dok = 'PS' AND Zir_Vrednost = 55 AND Zir_Datum = :d",
                 {{s("z"), zir}, {s("d"), danPLStanje(2025, 12, 31)}}),
              1);
    EXPECT_TRUE(poruke.poruke.empty());

    // Each side lists its invoices and the statement lines of its own side; the partner
    // without a place is there.
    const auto lista = [&](bool dobavljaci) {
        st.IzlistajPocetnoStanje(dobavljaci, !dobavljaci);
        // A multiset, because the order of the rows is not part of the expectation while their
        // number is: a doubled row would make the sets differ.
        std::multiset<std::pair<double, double>> r;
        for (st.rsLista.MoveFirst(); !st.rsLista.Eof(); st.rsLista.MoveNext())
            r.insert({cent(st.rsLista.value(s("Duguje"))), cent(st.rsLista.value(s("Potrazuje")))});
        return r;
    };
    EXPECT_EQ(lista(true), (std::multiset<std::pair<double, double>>{{0, 100}, {0, 40}, {70, 0}}));
    EXPECT_EQ(lista(false), (std::multiset<std::pair<double, double>>{{55, 0}, {0, 30}}));
}

// Without an account of the firm no statement line is written, after the message.
TEST_F(PocetnoStanjeDb, DodajPSBezRacunaFirme) {
    // The base fixture's account remains, but it has no Pl_Id of the firm and must not be taken in
    // its place.
    Sql::izvrsi(db(), s("DELETE FROM Tekuci_Racuni WHERE Pl_Id = 1"));
    const QString pre = otisak();
    clsPLStanje st;
    // Starting from 9 shows that the ids are set to 0 on failure as well, and not merely left
    // alone.
    int zur = 9, zir = 9, siz = 9;
    EXPECT_FALSE(st.Dodaj_PS(plId_, 70, 0, true, false, zur, zir, siz));
    EXPECT_EQ(zur + zir + siz, 0);
    EXPECT_EQ(otisak(), pre);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Morate uneti teku}i ra~un firme!"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("PS"));
}

// Whole or nothing: every call failing in turn leaves the tables as they were.
TEST_F(PocetnoStanjeDb, DodajPSCeloIliNista) {
    struct Slucaj {
        double d, p;
        bool dob;
    };
    // One case for each kind of document: incoming invoice, statement line, outgoing invoice. Each
    // works on the tables as the successful last round of the case before left them.
    for (const Slucaj c : {Slucaj{0, 100, true}, Slucaj{70, 0, true}, Slucaj{55, 0, false}}) {
        // Round n makes the n-th hook point fail. If a call passes k points, rounds 1 to k must
        // fail and round k + 1 runs through undisturbed and ends the loop.
        for (int n = 1;; ++n) {
            // Taken anew in each round and before the hook is armed, so that its own queries are
            // not the ones made to fail.
            const QString pre = otisak();
            poruke.poruke.clear();
            TestKuka::resetuj();
            TestKuka::postavi(n);
            clsPLStanje st;
            int zur, zir, siz;
            const bool ok = st.Dodaj_PS(plId_, c.d, c.p, c.dob, !c.dob, zur, zir, siz);
            // Whether the call got as far as point n. It is read right after the call, so the
            // queries of otisak() below have no part in the count.
            const bool okinuto = TestKuka::brojTacaka() >= n;
            TestKuka::postavi(0);
            // No failure took place in this round, so the call must have succeeded and left a
            // document behind.
            if (!okinuto) {
                EXPECT_TRUE(ok);
                EXPECT_NE(otisak(), pre);
                break;
            }
            EXPECT_FALSE(ok) << n;
            EXPECT_EQ(otisak(), pre) << n;
            EXPECT_FALSE(poruke.poruke.empty()) << n;
            // Ends the test if the number of points never falls below n, where the loop would
            // otherwise run for ever.
            ASSERT_LT(n, 50);
        }
    }
}

// A row typed over: a credit replaced by a debit moves the balance from the invoice to a
// statement line and back; an amount of 0 deletes the document; another amount changes it.
TEST_F(PocetnoStanjeDb, SnimiDobavljaca) {
    clsPLStanje st;
    const QDateTime ps = clsPLStanje::NadjiDatumPocetnogStanja();
    // A row not saved yet: the three document ids are 0. The last two values are the debit and the
    // credit.
    PocetnoStanje::Red r{plId_, 0, 0, 0, 0, 100};
    PocetnoStanje::Snimi(st, r, s("Potrazuje"), true, ps);
    ASSERT_GT(r.zurId, 0);
    r.potrazuje = 120;
    // The third argument names the column just typed. The row already has an invoice id, so that
    // same invoice gets the new amount and no second one appears.
    PocetnoStanje::Snimi(st, r, s("Potrazuje"), true, ps);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Id = :z AND Zur_Vrednost = 120",
                 {{s("z"), r.zurId}}),
              1);
    // The row now holds a debit of 60 and the old credit of 120. The column named in the call
    // decides: the debit stays, the credit is set to 0 and its invoice is deleted.
    r.duguje = 60;
    PocetnoStanje::Snimi(st, r, s("Duguje"), true, ps);
    EXPECT_EQ(r.zurId, 0);
    ASSERT_GT(r.sizId, 0);
    EXPECT_EQ(r.potrazuje, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Izv WHERE Siz_Duguje = 60"), 1);
    r.potrazuje = 30;
    PocetnoStanje::Snimi(st, r, s("Potrazuje"), true, ps);
    EXPECT_EQ(r.sizId, 0);
    EXPECT_GT(r.zurId, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Izv"), 0);
    // The statement header stays when its line goes.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv WHERE Ziz_Red_Br = 0"), 1);
    // An amount of 0 in the typed column removes the document, and the row is back to having no
    // ids.
    r.potrazuje = 0;
    PocetnoStanje::Snimi(st, r, s("Potrazuje"), true, ps);
    EXPECT_EQ(r.zurId + r.zirId + r.sizId, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A customer invoice with a payment linked to it cannot be deleted: it keeps its amount and
// the row its debit alone, after the warning; no statement line is written.
TEST_F(PocetnoStanjeDb, SnimiPovezaniRacunOstaje) {
    clsPLStanje st;
    const QDateTime ps = clsPLStanje::NadjiDatumPocetnogStanja();
    PocetnoStanje::Red r{plId_, 0, 0, 0, 55, 0};
    PocetnoStanje::Snimi(st, r, s("Duguje"), false, ps);
    ASSERT_GT(r.zirId, 0);
    // The link alone matters here; the payment needs no statement line to keep the invoice from
    // being deleted.
    Sql::izvrsi(db(), s("INSERT INTO Uplate (Zir_Id, Upl_Potrazuje) VALUES (:z, 10)"),
                {{s("z"), r.zirId}});
    // Kept aside because Snimi writes to the row, and the check must compare against the id from
    // before.
    const int zir = r.zirId;
    // Typing a credit beside the debit of 55 asks for a switch from invoice to statement line.
    // Since the invoice cannot go, the row has to return to 55 and 0.
    r.potrazuje = 20;
    PocetnoStanje::Snimi(st, r, s("Potrazuje"), false, ps);
    EXPECT_EQ(r.zirId, zir);
    EXPECT_EQ(r.duguje, 55);
    EXPECT_EQ(r.potrazuje, 0);
    EXPECT_EQ(r.sizId, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Izv"), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Neuspe{no brisanje ra~una. Ra~un je mo`da povezan."));
    EXPECT_EQ(poruke.poruke[0].naslov, s("PS"));
}

// The start date moves every opening document of the firm, and nothing else.
TEST_F(PocetnoStanjeDb, PromenaDatumaPocetka) {
    clsPLStanje st;
    int zur, zir, siz;
    ASSERT_TRUE(st.Dodaj_PS(plId_, 0, 100, true, false, zur, zir, siz));
    ASSERT_TRUE(st.Dodaj_PS(plId_, 55, 0, false, true, zur, zir, siz));
    ASSERT_TRUE(st.Dodaj_PS(plId_, 70, 0, true, false, zur, zir, siz));
    // Shares the number 0, the partner and the date with the opening invoice and differs in its
    // document number. Its date must stay, which shows that 'PS' is what selects the documents to
    // move.
    const int obican =
        id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, Zur_Vrednost) "
           "VALUES (1, :p, 0, 'U-1', :d, 5) RETURNING Zur_Id",
           {{s("p"), plId_}, {s("d"), danPLStanje(2025, 12, 31)}});
    ASSERT_TRUE(PocetnoStanje::PromeniDatumPocetka(QDate(2026, 3, 1)));
    // The day before the new start. 2026 is no leap year, so that is 28 February.
    const QDateTime novi = danPLStanje(2026, 2, 28);
    EXPECT_EQ(clsPLStanje::NadjiDatumPocetnogStanja(), novi);
    const Sql::Vezivanja d{{s("d"), novi}};
    // All five dates of an incoming opening invoice have to move together; the count is 1 only if
    // each of them matches.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Br_Dok = 'PS' AND Zur_Datum = :d AND "
                 "Zur_Valuta = :d AND Zur_Datum_Knjizenja = :d AND Zur_Datum_PDV = :d AND "
                 "Zur_Datum_Prijema = :d",
                 d),
              1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Datum = :d AND Zir_Valuta = :d", d), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Izv WHERE Ziz_Datum = :d", d), 1);
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Zur_Datum FROM Zu_Rac WHERE Zur_Id = :z"), {{s("z"), obican}})
            .toDateTime(),
        danPLStanje(2025, 12, 31));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The foreign-currency card's totals: a statement line's exchange difference goes to the dinar
// debit when it is a payment received, to the dinar credit when it is a payment made.
TEST_F(PLStanjeDb, DeviznaKarticaZbirovi) {
    const int pl = partner("Inostrani", strano_);
    const int ir = izlazni(pl, {}, danPLStanje(2026, 4, 1), 1170, {}, eur_, 117);
    // Belongs to the year before the one asked for, so the card folds its 1 XEU into the opening
    // row.
    izlazni(pl, {}, danPLStanje(2025, 6, 1), 117, {}, eur_, 117);
    // 590 dinars at 118 are 5 XEU, while the invoice was booked at 117, where 5 XEU are 585. The
    // change of rate is what creates the exchange difference.
    const int uplata = izvod(pl, danPLStanje(2026, 5, 1), 0, 590, eur_, 118);
    veza(uplata, ir, 590);
    const int ur =
        id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
           "Zur_Vrednost, Val_Id, Zur_Kurs) VALUES (1, :p, 1, 'U1', :d, 351, :v, 117) "
           "RETURNING Zur_Id",
           {{s("p"), pl}, {s("d"), danPLStanje(2026, 4, 1)}, {s("v"), eur_}});
    // 236 at 118 is 2 XEU, paid against the supplier invoice of 351 at 117, which is 3 XEU.
    const int isplata = izvod(pl, danPLStanje(2026, 5, 1), 236, 0, eur_, 118);
    Sql::izvrsi(db(), s("INSERT INTO Uplate (Siz_Id, Zur_Id, Upl_Duguje) VALUES (:s, :z, 236)"),
                {{s("s"), isplata}, {s("z"), ur}});
    const double kr1 = clsStavkeIzvoda().IzracunajKursnuRazliku(uplata);
    const double kr2 = clsStavkeIzvoda().IzracunajKursnuRazliku(isplata);
    // With a difference of 0 the totals below would hold no matter which side it was added to, so
    // the test stops here if there is none.
    ASSERT_NE(kr1, 0);
    ASSERT_NE(kr2, 0);

    clsPLKartica k;
    ListaDevizneKartice::Liste l = ListaDevizneKartice::Napravi(k, pl, 0, s("zbirno"), 2026);
    // One "PS" row of the earlier year, the two invoices, the two statement lines.
    ASSERT_EQ(l.kartica.RecordCount(), 5);
    QStringList redosled;
    for (l.kartica.MoveFirst(); !l.kartica.Eof(); l.kartica.MoveNext()) {
        const QString opis = l.kartica.value(s("Opis")).toString();
        redosled << opis;
        if (opis == QLatin1String("IZV"))
            EXPECT_FALSE(l.kartica.value(s("Kursna_Razlika")).isNull());
        else
            EXPECT_TRUE(l.kartica.value(s("Kursna_Razlika")).isNull());
    }
    EXPECT_EQ(redosled.first(), s("PS"));
    // Within 1 May the line without a currency credit first.
    EXPECT_EQ(redosled.mid(3), (QStringList{s("IZV"), s("IZV")}));
    // Both lines bear the same date, so the last row must be the received payment with its 5 XEU
    // credit.
    l.kartica.MoveLast();
    EXPECT_NEAR(l.kartica.value(s("Potrazuje_Dev")).toDouble(), 5, 0.005);

    ASSERT_EQ(l.zbir.RecordCount(), 1);
    l.zbir.MoveFirst();
    // Reads from the current row of the totals, so it relies on the MoveFirst above.
    const auto z = [&](const char* k) { return l.zbir.value(QLatin1String(k)).toDouble(); };
    EXPECT_EQ(l.zbir.value(s("Val_Oznaka")).toString(), s("XEU"));
    // 1 from the earlier year, 10 invoiced and 2 paid out make 13. Against the credit of 5 + 3 = 8
    // this leaves the balance of 5 checked below.
    EXPECT_NEAR(z("Duguje_Dev"), 1 + 10 + 2, 0.005);
    EXPECT_NEAR(z("Potrazuje_Dev"), 5 + 3, 0.005);
    EXPECT_NEAR(z("Saldo_Dev"), 5, 0.005);
    EXPECT_NEAR(z("Kursna_Razlika"), kr1 + kr2, 0.005);
    // The dinar amounts come from the documents, 117 + 1170 + 236, and the received payment's
    // difference is added on top. The credit side does the same with the difference of the payment
    // made.
    EXPECT_NEAR(z("Duguje_Din"), 117 + 1170 + 236 + kr1, 0.005);
    EXPECT_NEAR(z("Potrazuje_Din"), 590 + 351 + kr2, 0.005);
    EXPECT_NEAR(z("Saldo_Din"), z("Duguje_Din") - z("Potrazuje_Din"), 0.005);
}

// The screen's list: closed, open and, with a delay, each side's own sign; the carried-forward
// balance and the period's amounts apart; the tax number after the name.
TEST_F(PLStanjeDb, ListaEkrana) {
    podaci();
    // A closed customer: 200 invoiced, 200 paid.
    const int zatvoren = partner("Zatvoren", domace_);
    izlazni(zatvoren, {}, danPLStanje(2026, 4, 1), 200);
    izvod(zatvoren, danPLStanje(2026, 4, 2), 0, 200);
    // A customer who paid more than invoiced.
    const int preplata = partner("Preplata", domace_);
    // Both documents lie before 1 March, so this partner comes in with a carried-forward balance
    // of -50 and no movement in the period.
    izlazni(preplata, {}, danPLStanje(2026, 1, 1), 100);
    izvod(preplata, danPLStanje(2026, 1, 2), 0, 150);
    struct Slucaj {
        const char* tip;
        // For zatvoreno, 0 asks for settled partners, 1 for those with a balance, and 2 for both.
        int zatvoreno, kasnjenje;
        QStringList ocekivano;
    };
    // With a delay, customers need a debit balance: "Kupac" stays with 1150, while "Preplata" at
    // -50 and "Zatvoren" at 0 drop out. Suppliers need a credit balance, such as 800 - 200 = 600.
    // The combined list does not filter by sign, so "Preplata" stays there.
    const std::vector<Slucaj> slucajevi = {
        {"kupci", 2, 0, {s("Kupac (101)"), s("Preplata (101)"), s("Zatvoren (101)")}},
        {"kupci", 0, 0, {s("Zatvoren (101)")}},
        {"kupci", 1, 0, {s("Kupac (101)"), s("Preplata (101)")}},
        {"kupci", 2, 10, {s("Kupac (101)")}},
        {"dobavljaci", 2, 10, {s("Dobavljac (101)")}},
        {"zbirno", 1, 10, {s("Dobavljac (101)"), s("Kupac (101)"), s("Preplata (101)")}},
    };
    clsPLStanje st;
    for (const Slucaj& c : slucajevi) {
        ListaStanja::Postavke p{argumenti(c.tip), c.zatvoreno, false};
        p.argumenti.lngKasnjenje = c.kasnjenje;
        RecordSet rs = ListaStanja::Napravi(st, p);
        QStringList imena;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) imena << rs.value(s("Naziv")).toString();
        // The order in which the list arrives is not under test, so both sides are compared
        // sorted.
        imena.sort();
        EXPECT_EQ(imena, c.ocekivano) << c.tip << " " << c.zatvoreno << " " << c.kasnjenje;
    }
    RecordSet rs = ListaStanja::Napravi(st, {argumenti("kupci"), 2, false});
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (rs.value(s("Naziv")).toString() != QLatin1String("Kupac (101)")) continue;
        EXPECT_NEAR(rs.value(s("Donos")).toDouble(), 1000, 0.005);
        // The period's own amount, without the part carried forward: 1500 - 1000 = 500. The
        // balance is then 1000 + 500 - 350 = 1150.
        EXPECT_NEAR(rs.value(s("Duguje")).toDouble(), 500, 0.005);
        EXPECT_NEAR(rs.value(s("Potrazuje")).toDouble(), 350, 0.005);
        EXPECT_NEAR(rs.value(s("Stanje")).toDouble(), 1150, 0.005);
    }
    // An open end leaves out the "do" part of the text.
    EXPECT_EQ(ListaStanja::Razdoblje(danPLStanje(2026, 3, 1), {}), s("Razdoblje: od 01.03.2026"));
}

// Flattens a print into "object=text" strings, so a test can look for one field without knowing
// its page or position. The loop ends at the first page number for which the model has no page.
QStringList tekstoviPLStanje(const std::shared_ptr<report::StranicaModel>& m) {
    QStringList l;
    for (int i = 0; auto p = m->stranica(i); ++i)
        for (const report::Stavka& st : p->stavke)
            if (st.vrsta == report::Stavka::Tekst) l << st.objekat + s("=") + m->tekst(st);
    return l;
}

// The delay box takes digits only; a text that is no whole number is refused with a message and
// the selection stays open, never read as 0.
TEST_F(PLStanjeDb, KasnjenjeCeoBroj) {
    F_PL_Stanje_Sel sel;
    sel.Ucitaj();
    sel.show();
    auto* k = sel.findChild<QLineEdit*>(s("txtKasnjenje"));
    ASSERT_TRUE(k);
    k->clear();
    // A lone minus gets through the box's input filter although it is not a number, so the refusal
    // has to come from the button.
    QTest::keyClicks(k, s("-"));
    test::klikni(sel, "cmdOdaberi");
    EXPECT_TRUE(sel.isVisible());
    EXPECT_EQ(sel.result(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Stanje PL"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("\"-\" nije ceo broj. Upi{ite samo cifre."));
    k->clear();
    // The letter and the comma are dropped while typing, which leaves 455.
    QTest::keyClicks(k, s("4x5,5"));
    EXPECT_EQ(k->text(), s("455"));
    test::klikni(sel, "cmdOdaberi");
    EXPECT_EQ(sel.result(), int(QDialog::Accepted));
    EXPECT_EQ(sel.lngKasnjenje, 455);
    // Still the one message from the first attempt; the accepted one added none.
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// The screen: a reversed period is refused in the dialog, which stays open; the list of the
// chosen side, its print and the reminder with the row's balance.
TEST_F(PLStanjeDb, F_PL_Stanje) {
    podaci();
    F_PL_Stanje f;
    // The answer is prepared before Show(), because Show() itself opens the modal selection and
    // waits for it. The cast relies on that being the first dialog to appear.
    test::ModalniOdgovori modalni({[](QWidget& w) {
        auto& sel = static_cast<F_PL_Stanje_Sel&>(w);
        sel.findChild<QRadioButton*>(s("optKupci"))->setChecked(true);
        sel.findChild<QRadioButton*>(s("optPartnerSvi"))->setChecked(true);
        sel.findChild<DatumPolje*>(s("dtpOd"))->postavi(danPLStanje(2026, 12, 31));
        sel.findChild<DatumPolje*>(s("dtpDo"))->postavi(danPLStanje(2026, 3, 1));
        test::klikni(w, "cmdOdaberi");
        // The reversed period leaves the result at 0, so the same dialog can be corrected and
        // confirmed a second time.
        EXPECT_EQ(sel.result(), 0);
        sel.findChild<DatumPolje*>(s("dtpOd"))->postavi(danPLStanje(2026, 3, 1));
        sel.findChild<DatumPolje*>(s("dtpDo"))->postavi(danPLStanje(2026, 12, 31));
        test::klikni(w, "cmdOdaberi");
    }});
    f.Show();
    ASSERT_TRUE(f.isVisible());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Stanje PL"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Razdoblje nije dobro odre|eno!!"));
    EXPECT_EQ(f.windowTitle().trimmed(), s("Pravna lica - finansijsko stanje"));
    // Just "Kupac" is left: the foreign partner and the natural person do not belong to the
    // domestic customers who are legal persons.
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel2"))->text(), s("Kupci u zemlji"));
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel3"))->text(),
              s("Razdoblje: od 01.03.2026 do 31.12.2026"));

    // The print is left in the shared report window as its source, from which the texts are read.
    f.Komanda(s("Stampa"));
    QStringList l = tekstoviPLStanje(Izv_Opsti::instanca().rptIzvor);
    EXPECT_TRUE(l.contains(s("txtNaslov=Stanje poslovnih partnera")))
        << l.join(s("|")).toStdString();
    EXPECT_TRUE(l.contains(s("txtTip=Kupci - pravna lica")));
    EXPECT_TRUE(l.contains(s("fldNaziv=Kupac (101)")));

    // Works on the list's current row and replaces the report source, so the texts have to be
    // collected again. The amount is 1500 - 350 = 1150, and the name comes without the tax number
    // that the list shows.
    f.Opomena();
    l = tekstoviPLStanje(Izv_Opsti::instanca().rptIzvor);
    EXPECT_TRUE(l.contains(s("txtSaldoUKorist=1,150.00 dinara."))) << l.join(s("|")).toStdString();
    EXPECT_TRUE(l.contains(s("txtPLNaziv=Kupac")));
    f.close();
}

// The foreign card's print: the lines and, under "Ukupno:", one line per currency.
TEST_F(PLStanjeDb, StampaDevizneKartice) {
    podaci();
    clsPLKartica k;
    // The last argument is the year, with 0 for all years, so there is no opening row.
    const ListaDevizneKartice::Liste l =
        ListaDevizneKartice::Napravi(k, inostrani_, 0, s("kupci"), 0);
    const QStringList t =
        tekstoviPLStanje(rptDeviznaKartica::Slozi(l.kartica, l.zbir, s("kupci"), s("Inostrani")));
    EXPECT_TRUE(t.contains(s("txtNaslov=Devizna finansijska kartica")));
    EXPECT_TRUE(t.contains(s("txtTip=Kupac:")));
    EXPECT_TRUE(t.contains(s("lblUkupno=Ukupno:")));
    EXPECT_TRUE(t.contains(s("txtZbir0_Val_Oznaka=XEU")));
    // Invoice 10 XEU less payment 5 XEU. The 0 in the field name is the index of the totals row,
    // one for each currency.
    EXPECT_TRUE(t.contains(s("txtZbir0_Saldo_Dev=5,00"))) << t.join(s("|")).toStdString();
}

// The foreign card opened for a caller's partner and confirmed as it is keeps that partner: its
// lines and one totals row per currency.
TEST_F(PLStanjeDb, F_PL_Devizna_Kartica) {
    podaci();
    F_PL_Devizna_Kartica f;
    // Set before Show(), since the selection dialog opened there takes the partner and the name
    // from the form.
    f.lngPlId = inostrani_;
    f.strPlNaziv = s("Inostrani");
    test::ModalniOdgovori modalni({[](QWidget& w) {
        EXPECT_EQ(w.findChild<QLabel*>(s("lblPL"))->text(), s("Inostrani"));
        test::klikni(w, "cmdOdaberi");
    }});
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.lngPlId, inostrani_);
    // The invoice of 10 XEU and the payment of 5 XEU.
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.Zbir().RecordCount(), 1);
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel4"))->text(), s("Godina: < sve godine > "));
    f.close();
}

}  // namespace

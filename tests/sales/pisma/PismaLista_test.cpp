// The book letter register: the open balance, the columns of a listed row (partner of either
// kind, empty invoice counts, the payments), the selection case by case with one letter of an
// earlier year opened by its id, the refused and the real deletes, the change under full
// locking, the posting to the ledger and back as a balanced voucher dated by the booking date,
// and the goods pane with its toggle.
#include "sales/pisma/F_Pisma_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "tests/sales/pisma/PismaEkranDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include <functional>
#include <vector>

using namespace zorel;
using namespace zorel::modStandardneFunkcije;

namespace {

// Runs the letter register form against a test database: each test inserts its rows with the
// fixture's helpers, loads the form with Ucitaj, runs a command and compares what the form, the
// tables and the recorded messages then say. Rows go in before Ucitaj, because the form shows what
// it read at that moment. Dialogs never wait for a user: a handler given to Modalno plays them,
// reading and setting their properties, while message boxes end up in the fixture's recorder. The
// clock fixed at 15 June 2026 decides which letters the default selection of the current year
// shows.
QDateTime danListePisama(int g, int m, int d, int sat = 0) {
    return QDateTime(QDate(g, m, d), QTime(sat, 0));
}

// The register with its frame commands at hand.
struct ListaPisama : F_Pisma_Lista {
    using F_Pisma_Lista::Brisi;
    using F_Pisma_Lista::Dodaj;
    using F_Pisma_Lista::Izmeni;
    using F_Pisma_Lista::Stampaj;
};

// The fixture is built anew for each test, so letter numbers start again and the first letter of a
// test is KP-1.
class PismaListaDb : public test::PismaEkranDb {
  protected:
    // Handlers set by the tests capture locals of the test body by reference. Those are gone by
    // now, so the handler is dropped before anything else can call it. The session flags go back
    // to false so that full locking or one-way posting does not reach the next test.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().blnPotpunoZakljucavanje = false;
        sesija().blnJednosmernoKnjizenje = false;
        PismaEkranDb::TearDown();
    }
    // The tests fill this with designated initializers, which must follow the order of
    // declaration, so reordering the fields breaks the callers. A partner id of 0 is stored as
    // NULL; with both left at 0 the letter has no partner.
    struct Novo {
        int pl = 0, fl = 0;
        // Falls within the year of the fixed clock, so a letter without a date of its own is
        // listed by default.
        QDateTime datum = danListePisama(2026, 6, 1);
        QDateTime knjizenje;  // invalid: the date
        double duguje = 0, potrazuje = 0, porez = 0;
        bool potvrdjen = false;
    };
    // Inserts a letter of firm 1, the firm of the session, and returns its id. The braced list is
    // evaluated from left to right, so the counter raised for the ordinal number is already the
    // new one in the document number: the second letter gets 2 and KP-2. A confirmed letter is
    // stored as -1, as the other flags here are.
    int pismo(const Novo& n) {
        return id(
            "INSERT INTO Pisma (Kom_Id, Pl_Id, Fl_Id, Por_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum, "
            "Pis_Datum_Knjizenja, Pis_Duguje, Pis_Potrazuje, Pis_Duguje_Porez, Pis_Potvrdjen_PDV) "
            "VALUES (1, :p, :f, 4, :r, :b, :d, :k, :du, :po, :pd, :pv) RETURNING Pis_Id",
            {{s("p"), n.pl > 0 ? QVariant(n.pl) : QVariant()},
             {s("f"), n.fl > 0 ? QVariant(n.fl) : QVariant()},
             {s("r"), ++brojPisama},
             {s("b"), s("KP-") + QString::number(brojPisama)},
             {s("d"), n.datum},
             {s("k"), n.knjizenje.isValid() ? n.knjizenje : n.datum},
             {s("du"), n.duguje},
             {s("po"), n.potrazuje},
             {s("pd"), n.porez},
             {s("pv"), n.potvrdjen ? -1 : 0}});
    }
    // A statement line of the letter's payment.
    void uplata(int pisId, double duguje, double potrazuje) {
        // A payment hangs on a chain of three rows: the statement, its line, and the payment that
        // joins the line to the letter. The amounts stand in the last one only.
        const int ziz =
            id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum) VALUES (1, 1, "
               "'IZ-1', '2026-06-10 00:00:00') RETURNING Ziz_Id");
        // The partner of the line is the buyer, whoever the partner of the letter is.
        const int siz =
            id("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br) VALUES (:z, :p, 1) RETURNING "
               "Siz_Id",
               {{s("z"), ziz}, {s("p"), kupac}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Uplate (Siz_Id, Pis_Id, Upl_Duguje, Upl_Potrazuje) VALUES (:s, "
                      ":p, :d, :o)"),
                    {{s("s"), siz}, {s("p"), pisId}, {s("d"), duguje}, {s("o"), potrazuje}});
    }
    // Collects the ids in the order of the rows, so comparing the result checks the sorting as
    // well as the selection. An empty list gives an empty vector.
    static std::vector<int> prikazani(const F_Pisma_Lista& f) {
        std::vector<int> ids;
        RecordSet r = modRs::PrikazaniRedovi(f.grid());
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) ids.push_back(r.value(s("Pis_ID")).toInt());
        return ids;
    }
    // Reads the table itself, so a check does not depend on what the form still holds. The column
    // name is put into the text because a name cannot be bound as a parameter.
    QVariant polje(const char* kolona, int pisId) {
        return Sql::skalar(db(), s("SELECT %1 FROM Pisma WHERE Pis_Id = :i").arg(s(kolona)),
                           {{s("i"), pisId}});
    }
    // Only the texts, in the order in which the messages came; titles are checked apart where they
    // matter.
    std::vector<QString> tekstovi() const {
        std::vector<QString> t;
        for (const auto& p : poruke.poruke) t.push_back(p.tekst);
        return t;
    }

    // Only ever rises within a test, also after letters are deleted, so no number comes twice.
    int brojPisama = 0;
    // Keeps each message shown and answers questions from the queue in odgovori.
    test::TestRukovalac poruke;
};

// Without a debit amount the payments' debit less their credit less the letter's credit; with
// one, the debit with the payments' debit less their credit.
TEST(PismaLista, Razlika) {
    struct Slucaj {
        double duguje, potrazuje, uplDuguje, uplPotrazuje, razlika;
    };
    // With a debit: 1234.56 + 0.01 - 205.76 = 1028.81. Without one: 99.99 - 0 - 333.27 = -233.28.
    // The last case shows that a negative debit counts as a debit too: the other formula would
    // give 0 instead of -99.99.
    for (const Slucaj& c : std::vector<Slucaj>{{1000, 0, 0, 400, 600},
                                               {0, 500, 0, 0, -500},
                                               {0, 333.27, 99.99, 0, -233.28},
                                               {1234.56, 0, 0.01, 205.76, 1028.81},
                                               {-99.99, 0, 0, 0, -99.99}}) {
        // The amounts have no exact binary form, so they are compared within a tolerance far below
        // a cent.
        EXPECT_NEAR(F_Pisma_Lista::Razlika(c.duguje, c.potrazuje, c.uplDuguje, c.uplPotrazuje),
                    c.razlika, 1e-9)
            << c.duguje << " " << c.potrazuje;
    }
}

// A listed row: the partner's name of either kind, the payments and the balance from them,
// the invoice counts empty without lines.
TEST_F(PismaListaDb, RedListe) {
    const int dug = pismo({.pl = kupac, .duguje = 1000});
    const int pot = pismo({.fl = osoba, .potrazuje = 500});
    uplata(dug, 0, 400);
    // The invoice line is counted in Broj_IR, but its amount stays out of the balance, which is
    // 1000 - 400 = 600 below.
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma_Ir (Pis_Id, Por_Id, Pir_Iznos, Pir_Porez) VALUES (:p, 4, "
                  "333.27, 55.55)"),
                {{s("p"), dug}});
    F_Pisma_Lista f;
    f.Ucitaj();
    // The rest of the test picks rows by position, so it stops here if the order is different.
    ASSERT_EQ(prikazani(f), (std::vector<int>{dug, pot}));
    f.PostaviRed(0);
    EXPECT_EQ(f.vrednost(s("Naziv")).toString(), s("Kupac"));
    EXPECT_NEAR(f.vrednost(s("Upl_Potrazuje")).toDouble(), 400, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Razlika")).toDouble(), 600, 1e-9);
    EXPECT_EQ(f.vrednost(s("Broj_IR")).toInt(), 1);
    EXPECT_TRUE(f.vrednost(s("Broj_UR")).isNull());
    // The statement line below it.
    RecordSet& iz = modRs::ModelGrida(f.gridStavki())->recordSet();
    // Stops before the first record is read from an empty set.
    ASSERT_EQ(iz.RecordCount(), 1);
    iz.MoveFirst();
    EXPECT_EQ(iz.value(s("Ziz_Br_Dok")).toString(), s("IZ-1"));
    EXPECT_NEAR(iz.value(s("Upl_Potrazuje")).toDouble(), 400, 1e-9);
    // Changing the row must also refill the lower pane: the statement line of the first letter has
    // to be gone, as this one has no payment.
    f.PostaviRed(1);
    EXPECT_EQ(f.vrednost(s("Naziv")).toString(), s("Petrovic Ana"));
    EXPECT_NEAR(f.vrednost(s("Razlika")).toDouble(), -500, 1e-9);
    EXPECT_TRUE(f.vrednost(s("Broj_IR")).isNull());
    EXPECT_EQ(modRs::ModelGrida(f.gridStavki())->rowCount(), 0);
    // The status counts from one, so row index 1 is shown as the second.
    EXPECT_EQ(f.tekstStatusa(), s("2-i od 2"));
}

// The selection case by case; the last day of a period counts whole; a letter opened by its id
// shows whatever its year, until a selection is made.
TEST_F(PismaListaDb, Selekcija) {
    const int a = pismo({.pl = kupac, .datum = danListePisama(2026, 3, 1), .potvrdjen = true});
    // Dated in July but booked in August, so the two kinds of period can be told apart.
    const int b = pismo({.fl = osoba,
                         .datum = danListePisama(2026, 7, 1),
                         .knjizenje = danListePisama(2026, 8, 3)});
    const int c = pismo({.pl = kupac, .datum = danListePisama(2025, 12, 31)});
    // At 15:00 on the last day of the year: an upper limit taken as midnight at the start of that
    // day would lose this letter.
    const int d = pismo({.pl = kupac, .datum = danListePisama(2026, 12, 31, 15)});
    struct Slucaj {
        const char* opis;
        std::function<void(F_Pisma_Lista&)> postavi;
        std::vector<int> ids;
    };
    // The numbers run against the usual sense of a flag: 0 selects the confirmed or calculated
    // letters and 1 those that are not. A form left alone holds 2 for the calculated ones, as the
    // dialog check below shows, and does not filter by it.
    const std::vector<Slucaj> slucajevi = {
        {"ove godine", [](F_Pisma_Lista&) {}, {a, b, d}},
        {"partner", [&](F_Pisma_Lista& f) { f.lngPlId = kupac; }, {a, d}},
        {"potvrdjeno", [](F_Pisma_Lista& f) { f.bytPotvrdjeno = 0; }, {a}},
        {"nepotvrdjeno", [](F_Pisma_Lista& f) { f.bytPotvrdjeno = 1; }, {b, d}},
        {"neobracunato", [](F_Pisma_Lista& f) { f.bytObracunato = 1; }, {a, b, d}},
        {"obracunato", [](F_Pisma_Lista& f) { f.bytObracunato = 0; }, {}},
        {"knjizenje u avgustu",
         [](F_Pisma_Lista& f) {
             // Clearing the document dates, which start as the current year, leaves the booking
             // period as the only limit.
             f.dtOd = f.dtDo = QDateTime();
             f.dtKnjOd = danListePisama(2026, 8, 1);
             f.dtKnjDo = danListePisama(2026, 8, 31);
         },
         {b}},
        {"bez granica",
         [](F_Pisma_Lista& f) { f.dtOd = f.dtDo = f.dtKnjOd = f.dtKnjDo = QDateTime(); },
         {a, b, c, d}},
        {"jedno pismo prosle godine", [&](F_Pisma_Lista& f) { f.lngPisId = c; }, {c}},
    };
    // Each case gets a new form, so fields set by one case cannot narrow the next.
    for (const Slucaj& k : slucajevi) {
        SCOPED_TRACE(k.opis);
        F_Pisma_Lista f;
        k.postavi(f);
        f.Ucitaj();
        EXPECT_EQ(prikazani(f), k.ids);
    }

    // Through the selection dialog, which gets the current selection and gives back its own.
    F_Pisma_Lista f;
    // Starts from the state in which one letter of the year before is opened by its id.
    f.lngPisId = c;
    f.Ucitaj();
    // Stands in for the dialog. The form still hands over 1 January 2026 as the lower limit,
    // although the letter shown is from 2025. The handler then chooses the buyer and marks the
    // selection as made through blnSelektovati.
    Modalno::postaviRukovaoca([&](QObject* o) {
        EXPECT_EQ(o->objectName(), s("F_Pisma_Sel"));
        EXPECT_EQ(o->property("dtOd").toDateTime(), danListePisama(2026, 1, 1));
        EXPECT_EQ(o->property("bytObracunato").toInt(), 2);
        o->setProperty("lngPlId", kupac);
        o->setProperty("blnSelektovati", true);
        return 0;
    });
    f.Selekcija();
    // The id has to be cleared, or the single letter would go on overriding the new selection.
    EXPECT_EQ(f.lngPisId, 0);
    EXPECT_EQ(prikazani(f), (std::vector<int>{a, d}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Refused while posted to the ledger or to stock; a delete the procedure refuses keeps the row
// with "Neuspe{no brisanje"; otherwise after the question.
TEST_F(PismaListaDb, Brisanje) {
    // An empty poruke does not mean silence: it marks the case in which only the last message is
    // compared, because the data layer reports first. An empty odgovori means that no question is
    // expected.
    struct Slucaj {
        const char* opis;
        std::function<void(int)> pripremi;
        std::deque<int> odgovori;
        std::vector<QString> poruke;
        bool obrisano;
    };
    // Returns a step that sets the given flag on a letter. The column is captured by value, since
    // the parameter of the outer lambda is gone by the time the inner one runs.
    const auto zastava = [&](const char* kolona) {
        return [&, kolona](int p) {
            Sql::izvrsi(db(), s("UPDATE Pisma SET %1 = -1 WHERE Pis_Id = :p").arg(s(kolona)),
                        {{s("p"), p}});
        };
    };
    // In the payment case the answer is yes and the letter still stays, because a payment row
    // refers to it.
    const std::vector<Slucaj> slucajevi = {
        {"u finansijskom",
         zastava("Pis_Proknjizeno_Fin"),
         {},
         {s("Dokument je proknji`en")},
         false},
        {"u robnom", zastava("Pis_Proknjizeno_Rob"), {}, {s("Dokument je proknji`en")}, false},
        {"odgovor ne", [](int) {}, {modOpsti::IzlazNe}, {s("Jeste li sigurni?")}, false},
        {"vezano za uplatu", [&](int p) { uplata(p, 0, 99.99); }, {modOpsti::IzlazDa}, {}, false},
        {"obrisano", [](int) {}, {modOpsti::IzlazDa}, {s("Jeste li sigurni?")}, true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int p = pismo({.pl = kupac, .duguje = 333.27});
        c.pripremi(p);
        ListaPisama f;
        f.Ucitaj();
        // Brisi works on the current row, so the test first makes sure that this is the letter of
        // the case.
        ASSERT_EQ(f.tekuciId(), p);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        f.Brisi();
        // The list and the table are both checked: a refused letter must stay in both, a deleted
        // one must leave both.
        EXPECT_EQ(f.brojRedova(), c.obrisano ? 0 : 1);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Pisma WHERE Pis_Id = :p", {{s("p"), p}}),
                  c.obrisano ? 0 : 1);
        if (!c.poruke.empty()) {
            EXPECT_EQ(tekstovi(), c.poruke);
        } else {
            // The data layer's report, then the register's.
            ASSERT_FALSE(poruke.poruke.empty());
            EXPECT_EQ(poruke.poruke.back().tekst, s("Neuspe{no brisanje"));
            EXPECT_EQ(poruke.poruke.back().naslov, s("Knji`no pismo"));
        }
        // The refusal carries a different title from the failed delete above.
        if (c.poruke == std::vector<QString>{s("Dokument je proknji`en")}) {
            EXPECT_EQ(poruke.poruke.front().naslov, s("Knjizna pisma"));
        }
        // Payments go first, because a letter cannot be deleted while one refers to it. Emptying
        // both leaves the next case with a single letter.
        Sql::izvrsi(db(), s("DELETE FROM Uplate"));
        Sql::izvrsi(db(), s("DELETE FROM Pisma"));
    }
}

// A change of a letter posted to the ledger is refused under full locking only.
TEST_F(PismaListaDb, IzmenaPodZakljucavanjem) {
    const int p = pismo({.pl = kupac, .duguje = 99.99});
    Sql::izvrsi(db(), s("UPDATE Pisma SET Pis_Proknjizeno_Fin = -1 WHERE Pis_Id = :p"),
                {{s("p"), p}});
    // Gathers the mode of each dialog opened. An empty list therefore proves that the change was
    // stopped before the dialog.
    std::vector<int> otvoreno;
    Modalno::postaviRukovaoca([&](QObject* o) {
        otvoreno.push_back(o->property("EditMod").toInt());
        return 0;
    });
    for (const bool zakljucano : {true, false}) {
        SCOPED_TRACE(zakljucano);
        sesija().blnPotpunoZakljucavanje = zakljucano;
        ListaPisama f;
        f.Ucitaj();
        poruke.poruke.clear();
        otvoreno.clear();
        f.Izmeni();
        EXPECT_EQ(tekstovi(), zakljucano ? std::vector<QString>{s("Dokument je proknji`en")}
                                         : std::vector<QString>{});
        // Mode 1 is the change of an existing letter; adding one opens the same property with 2.
        EXPECT_EQ(otvoreno, zakljucano ? std::vector<int>{} : std::vector<int>{1});
    }
}

// A buyer's letter of 1,234.56 with 205.76 VAT: a voucher dated by the booking date, balanced to
// the cent; posted again it warns; unposted it leaves nothing; one-way posting disables that.
TEST_F(PismaListaDb, KnjizenjeUFinansijsko) {
    clsKonta konta;
    const int k1 = konta.Dodaj(s("2040"), s("K"), {}, false, false, false);
    const int k2 = konta.Dodaj(s("6040"), s("P"), {}, false, false, false);
    const int k3 = konta.Dodaj(s("4700"), s("V"), {}, false, false, false);
    const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PIS'");
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dokId);
    ASSERT_GT(zh, 0);
    // Builds the posting scheme: the whole amount on the debit side, the base and the tax on the
    // credit side. It balances because 1234.56 = 1028.80 + 205.76.
    for (const auto& [el, kon, dug] :
         {std::tuple{"IZNOS", k1, true}, std::tuple{"OSNOVICA", k2, false},
          std::tuple{"PDV", k3, false}}) {
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = kon;
        // The element is looked up by name within its document type, so the scheme does not rely
        // on fixed ids.
        st.Ke_Id = id("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n",
                      {{s("d"), dokId}, {s("n"), s(el)}});
        st.Sh_Dugovna = dug;
        st.Sh_Potrazna = !dug;
        st.Sh_Predznak = s("+");
        ASSERT_GT(sh.DodajStavku(zh, st), 0);
    }
    // The two dates differ on purpose, so the check of the voucher date shows which of them was
    // used.
    const int p = pismo({.pl = kupac,
                         .datum = danListePisama(2026, 6, 1),
                         .knjizenje = danListePisama(2026, 6, 5),
                         .duguje = 1234.56,
                         .porez = 205.76});
    F_Pisma_Lista f;
    f.Ucitaj();
    f.ProknjiziUFinansijsko();
    EXPECT_TRUE(DajLogickoPolja(f.vrednost(s("Pis_Proknjizeno_Fin"))));
    // The voucher is found through the letter's id. If there is none the helper returns 0, and the
    // next line ends the test.
    const int zkn = id("SELECT Zkn_Id FROM Zag_Kn WHERE Dok_Ident = :p", {{s("p"), p}});
    ASSERT_GT(zkn, 0);
    EXPECT_EQ(DajDatumPolja(Sql::skalar(db(), s("SELECT Zkn_Dat_Knj FROM Zag_Kn WHERE Zkn_Id = :z"),
                                        {{s("z"), zkn}})),
              danListePisama(2026, 6, 5));
    // A sum over no lines is NULL and reads as 0, so a voucher without lines fails the checks
    // below.
    const auto zbir = [&](const char* sql) {
        return Sql::skalar(db(), s(sql), {{s("z"), zkn}}).toDouble();
    };
    EXPECT_NEAR(zbir("SELECT SUM(Skn_Duguje) FROM Stv_Kn WHERE Zkn_Id = :z"), 1234.56, 1e-9);
    EXPECT_NEAR(zbir("SELECT SUM(Skn_Potrazuje) FROM Stv_Kn WHERE Zkn_Id = :z"), 1234.56, 1e-9);
    EXPECT_NEAR(zbir("SELECT SUM(s.Skn_Potrazuje) FROM Stv_Kn s JOIN Konta k ON k.Kon_Id = "
                     "s.Kon_Id WHERE s.Zkn_Id = :z AND k.Kon_Konto = '4700'"),
                205.76, 1e-9);

    poruke.poruke.clear();
    f.ProknjiziUFinansijsko();
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument je ve} proknji`en")});
    // The warning alone is not enough: the second attempt must not have left another voucher.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 1);

    f.RasknjiziIzFinansijskog();
    EXPECT_FALSE(DajLogickoPolja(f.vrednost(s("Pis_Proknjizeno_Fin"))));
    EXPECT_EQ(polje("Pis_Proknjizeno_Fin", p).toInt(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Kn"), 0);
    poruke.poruke.clear();
    f.RasknjiziIzFinansijskog();
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument nije proknji`en")});

    // Set before the second form is built and shown, because the state of its menu action is read
    // right after Show.
    sesija().blnJednosmernoKnjizenje = true;
    F_Pisma_Lista g;
    g.Show();
    EXPECT_FALSE(g.findChild<QAction*>(s("mnuRasknjiziFin"))->isEnabled());
    g.close();
}

// The goods of the letter's incoming invoice at quantity x net price; a click on "Pripada"
// attaches and detaches a line, and does nothing while the letter is posted to stock.
TEST_F(PismaListaDb, RobaPoRacunu) {
    // The cell texts below are compared with a decimal comma.
    test::SrpskiLokalUTestu lokal;
    const int lager =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id");
    const int rob =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
           "(1, 4, 1, 'A', 'Artikal') RETURNING Rob_Id");
    const int zur =
        id("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Pl_Id, Zur_Red_Br, Zur_Datum) VALUES "
           "(1, :l, :p, 1, '2026-05-01 00:00:00') RETURNING Zur_Id",
           {{s("l"), lager}, {s("p"), kupac}});
    // The goods are reached through a chain: the letter points to the invoice, the invoice has
    // this receipt, and the receipt has the lines. Its number 7 appears in the Dokument column.
    const int zup =
        id("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zlg_Id, Zup_Red_Br, Zup_Datum) "
           "VALUES (1, :z, :l, 7, '2026-05-01 00:00:00') RETURNING Zup_Id",
           {{s("z"), zur}, {s("l"), lager}});
    // Both values need rounding to cents: 2.5 x 99.99 = 249.975 is shown as 249,98 and 3.333 x
    // 99.99 = 333.26667 as 333,27.
    for (const auto& [rb, kol] : {std::pair{1, 2.5}, std::pair{2, 3.333}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Red_Br, Sup_Kolicina, "
                      "Sup_Neto_Cen) VALUES (:z, :r, :b, :k, 99.99)"),
                    {{s("z"), zup}, {s("r"), rob}, {s("b"), rb}, {s("k"), kol}});
    const int p = pismo({.pl = kupac, .potrazuje = 500});
    // The helper does not set the invoice, so the link is added here, before the form loads.
    Sql::izvrsi(db(), s("UPDATE Pisma SET Zur_Id = :z WHERE Pis_Id = :p"),
                {{s("z"), zur}, {s("p"), p}});
    F_Pisma_Lista f;
    f.Ucitaj();
    QTableView* g = f.grdRoba();
    auto* m = modRs::ModelGrida(g);
    ASSERT_EQ(m->rowCount(), 2);
    const int vrednost = f.rsRoba().indeksPolja(s("Vrednost"));
    EXPECT_EQ(m->data(m->index(0, vrednost)).toString(), s("249,98"));
    EXPECT_EQ(m->data(m->index(1, vrednost)).toString(), s("333,27"));
    EXPECT_EQ(m->data(m->index(0, f.rsRoba().indeksPolja(s("Dokument")))).toString(),
              s("PRI br. 7"));
    // Moves the form's own record set and not a copy, so the grid row is chosen again before each
    // toggle.
    const auto pripada = [&](int red) {
        RecordSet& r = f.rsRoba();
        r.MoveFirst();
        r.Move(red);
        return DajLogickoPolja(r.value(s("Pripada")));
    };
    // An attached line is one row in this table, so the count shows whether a toggle was written.
    const auto redova = [&] { return id("SELECT COUNT(*) FROM Pisma_Roba"); };

    g->setCurrentIndex(m->index(1, 0));
    f.PrebaciRobu();
    EXPECT_TRUE(pripada(1));
    EXPECT_FALSE(pripada(0));
    EXPECT_EQ(redova(), 1);

    // The flag changes behind the loaded form, so the toggle has to go by the state in the table
    // and not by the row read earlier.
    Sql::izvrsi(db(), s("UPDATE Pisma SET Pis_Proknjizeno_Rob = -1 WHERE Pis_Id = :p"),
                {{s("p"), p}});
    g->setCurrentIndex(m->index(1, 0));
    f.PrebaciRobu();
    EXPECT_TRUE(pripada(1));
    EXPECT_EQ(redova(), 1);

    Sql::izvrsi(db(), s("UPDATE Pisma SET Pis_Proknjizeno_Rob = 0 WHERE Pis_Id = :p"),
                {{s("p"), p}});
    g->setCurrentIndex(m->index(1, 0));
    f.PrebaciRobu();
    EXPECT_FALSE(pripada(1));
    EXPECT_EQ(redova(), 0);
    // The refused toggle is silent too: none of the three clicks may bring up a message.
    EXPECT_TRUE(poruke.poruke.empty());
}

// A letter added while the typed filter hides it: the filter gives way to the letters with a
// partner (one without is hidden) and the list stands on its last row, the new letter.
TEST_F(PismaListaDb, DodatoPismoSkrivenoFilterom) {
    const int prvo = pismo({.pl = kupac, .duguje = 249.98});
    // KP-2, without a partner: the letter that must stay hidden after the filter gives way.
    pismo({.duguje = 1});
    ListaPisama f;
    f.Ucitaj();
    // Matches the first letter only; the one added below becomes KP-3.
    f.txtFilter(0)->setText(s("KP-1"));
    int novo = 0;
    // Does what the dialog would do: inserts the letter and hands its id back through the Pis_Id
    // property, by which the form can find it.
    Modalno::postaviRukovaoca([&](QObject* o) {
        EXPECT_EQ(o->property("EditMod").toInt(), 2);
        novo = pismo({.pl = kupac, .potrazuje = 333.27});
        o->setProperty("Pis_Id", novo);
        return 0;
    });
    f.Dodaj();
    EXPECT_FALSE(f.filterPrikazan());
    EXPECT_EQ(prikazani(f), (std::vector<int>{prvo, novo}));
    EXPECT_EQ(f.tekuciId(), novo);
    EXPECT_NEAR(f.vrednost(s("Razlika")).toDouble(), -333.27, 1e-9);
}

// The list print: its title and the totals of the seven amount columns, in cents.
TEST_F(PismaListaDb, StampaListeSaSumama) {
    test::SrpskiLokalUTestu lokal;
    const int a = pismo({.pl = kupac, .duguje = 333.27, .porez = 55.55});  // 3.333 x 99.99
    pismo({.pl = kupac, .duguje = 249.98});                                // 2.5 x 99.99
    pismo({.fl = osoba, .potrazuje = 1234.56});
    uplata(a, 0, 0.01);
    // Any dialog that printing opens is closed at once with 0; the report is then taken from the
    // shared Izv_Opsti instance.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    ListaPisama f;
    f.Ucitaj();
    f.Stampaj();
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    test::StraneIzgleda strane(*model);
    // Rbr, number, date, kind, partner, then the amounts.
    EXPECT_EQ(strane.Broj("Suma6"), 583.25);
    EXPECT_EQ(strane.Broj("Suma7"), 1234.56);
    EXPECT_EQ(strane.Broj("Suma9"), 0.01);
    EXPECT_EQ(strane.Broj("Suma11"), 55.55);
    // The balance adds up row by row: 333.27 - 0.01 = 333.26, then 249.98, then -1234.56, together
    // -651.32.
    EXPECT_EQ(strane.Broj("Suma12"), -651.32);
    strane.SamoSrpskiBrojevi();
    // Hides the fixture's method of the same name: these are the texts printed on the pages, not
    // the messages.
    QStringList tekstovi;
    for (int i = 0; auto st = model->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst) tekstovi << model->tekst(x);
    EXPECT_TRUE(tekstovi.contains(QString::fromUtf8("Knjižna pisma")))
        << tekstovi.join(u'|').toStdString();
}

// The partner card of a legal person's letter, shown without waiting; none for a natural person.
TEST_F(PismaListaDb, KarticaPartnera) {
    pismo({.pl = kupac, .duguje = 99.99});
    pismo({.fl = osoba, .duguje = 99.99});
    // The card does not pass through the Modalno handler, so it is looked for among the visible
    // top-level windows of the application.
    const auto kartice = [] {
        std::vector<QWidget*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_PL_Kartica") && w->isVisible()) v.push_back(w);
        return v;
    };
    // The card's own dialogs are left unanswered.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    F_Pisma_Lista f;
    f.Ucitaj();
    // The natural person comes first, while no card is open yet, so an empty result really means
    // that none was shown.
    f.PostaviRed(1);
    f.KarticaPartnera();
    EXPECT_TRUE(kartice().empty());
    f.PostaviRed(0);
    f.KarticaPartnera();
    const std::vector<QWidget*> k = kartice();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0]->property("lngPlId").toInt(), kupac);
    EXPECT_EQ(k[0]->property("strPlNaziv").toString(), s("Kupac"));
    // The card outlives the command that opened it. It is removed here so that it does not stay
    // among the application's windows.
    k[0]->close();
    delete k[0];
}

// Posting to stock and back warns when the letter already stands so, and changes nothing.
TEST_F(PismaListaDb, RobnoUpozorenja) {
    const int p = pismo({.pl = kupac, .potrazuje = 333.27});
    struct Slucaj {
        bool proknjizeno;
        void (F_Pisma_Lista::*komanda)();
        const char* poruka;
    };
    // Each command is paired with the state it would itself bring about, so there is nothing left
    // for it to do.
    for (const Slucaj& c :
         {Slucaj{true, &F_Pisma_Lista::ProknjiziURobno, "Knji`no pismo je proknji`eno"},
          Slucaj{false, &F_Pisma_Lista::RasknjiziIzRobnog, "Knji`no pismo nije proknji`eno"}}) {
        SCOPED_TRACE(c.poruka);
        // Written before the form is built, so the form loads the letter already in that state.
        Sql::izvrsi(db(), s("UPDATE Pisma SET Pis_Proknjizeno_Rob = :f WHERE Pis_Id = :p"),
                    {{s("f"), c.proknjizeno ? -1 : 0}, {s("p"), p}});
        F_Pisma_Lista f;
        f.Ucitaj();
        poruke.poruke.clear();
        (f.*c.komanda)();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Knji`no pismo"));
        EXPECT_EQ(poruke.poruke[0].tip, 2);
        // The flag must stand as it was set, and the next check finds no journal entry for a
        // letter, so the command stopped before doing any work.
        EXPECT_EQ(polje("Pis_Proknjizeno_Rob", p).toInt() != 0, c.proknjizeno);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'PIS'"), 0);
    }
}

}  // namespace

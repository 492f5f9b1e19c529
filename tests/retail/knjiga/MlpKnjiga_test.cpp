// The book of retail receipts paid by transfer: one row per transfer payment row of the
// selection (the current year at first, a buyer, open ends), the row read again after a change
// and after an add, the delete's refusals, the print on the invoice book's settlement layout,
// and the payment links below with a statement line re-allocated.
#include "core/modOpsti.h"
#include "retail/knjiga/F_Mlp_Knjiga.h"
#include "retail/knjiga/F_Mlp_Knjiga_Sel.h"
#include "retail/knjiga/KnjigaMLP.h"
#include "retail/racuni/F_MLP_Ir_Det.h"
#include "tests/retail/racuni/Kupci.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TekstoviStrana.h"
#include "ui/RecordSetModel.h"
#include "ui/report/Izv_Opsti.h"

#include <QPushButton>
#include <QTableView>
#include <memory>

using namespace zorel;
using test::tMlp;

namespace {

// Fixture for the book's tests: it adds one tax rate, one article and a second payment method to
// the base's buyers. Tests create receipts straight in the database, open the screen, and answer
// its dialogs through `izbori` and its message boxes through `poruke`.
class MlpKnjigaDb : public test::MaloprodajaKupciDb {
  protected:
    // The base must be set up first, because the tax rate, the article and the payment method are
    // all looked up or stored through its database.
    void SetUp() override {
        MaloprodajaKupciDb::SetUp();
        porez = stopa(20);
        artikal = roba("A", 13, porez);
        // Method 1 is the transfer, the one the book lists. The lowest id above it serves as the
        // other method, so no second id is fixed here.
        gotovina = id("SELECT MIN(Npl_Id) FROM Nacin_Placanja WHERE Npl_Id > 1");
    }
    void TearDown() override {
        // Service mode lives in the shared session. An ASSERT that fails inside a test skips that
        // test's own reset, so the flag is cleared here as well.
        sesija().blnServisniRezim = false;
        MaloprodajaKupciDb::TearDown();
    }
    // A receipt of 3.333 x 99.99 (333.27) with its buyers and its payment rows by method.
    int racunKnjige(const QDateTime& datum, int plId, int flId, double virman, double gotovo) {
        const int z = racun(datum);
        stavka(z, artikal, porez, 3.333, 99.99);
        // An id of 0 or less is stored as NULL, which leaves the receipt without that kind of
        // buyer.
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Pl_Id = :p, Fl_Id = :f WHERE Zim_Id = :z"),
                    {{tMlp("p"), plId > 0 ? QVariant(plId) : QVariant()},
                     {tMlp("f"), flId > 0 ? QVariant(flId) : QVariant()},
                     {tMlp("z"), z}});
        // This updates payment rows and inserts none, so `racun` must already have made one for
        // each method; otherwise the amounts would be lost without an error. The two amounts need
        // not add up to the receipt's 333.27: some tests pass 100 and 0.
        for (const auto& [npl, iznos] : {std::pair{1, virman}, std::pair{gotovina, gotovo}})
            Sql::izvrsi(db(),
                        tMlp("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :i WHERE Zim_Id = :z AND "
                             "Npl_Id = :n"),
                        {{tMlp("i"), iznos}, {tMlp("z"), z}, {tMlp("n"), npl}});
        return z;
    }
    std::unique_ptr<F_Mlp_Knjiga> otvori() {
        auto f = std::make_unique<F_Mlp_Knjiga>();
        f->Show();
        return f;
    }
    // Walks the list by making each row current in turn. The last row stays current afterwards, so
    // a caller must call `PostaviRed` before it reads values from another row.
    std::vector<int> redovi(F_Mlp_Knjiga& f) {
        std::vector<int> ids;
        for (int r = 0; r < f.brojRedova(); ++r) {
            f.PostaviRed(r);
            ids.push_back(f.tekuciId());
        }
        return ids;
    }
    QStringList tekstovi() {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.tekst;
        return t;
    }

    int porez = 0, artikal = 0, gotovina = 0;
    // Handlers are queued under a form's class name before the action that opens it. A handler
    // plays the user by setting the form's fields; a null one leaves the form unanswered, as a
    // cancel does.
    test::OdgovoriIzbora izbori;
};

// The year's receipts with a transfer, by ordinal: a half-transfer receipt with its transfer
// amount, none without one, a second transfer row a second row; a buyer or other years.
TEST_F(MlpKnjigaDb, Lista) {
    const QDateTime jun(QDate(2026, 6, 1), QTime(0, 0));
    const int pola = racunKnjige(jun, pl, 0, 166.63, 166.64);
    const int gotovo = racunKnjige(jun, pl, 0, 0, 333.27);
    const int fizicko = racunKnjige(jun, 0, fl, 333.27, 0);
    // Dated on the last day of the period, so it also checks that the end date is included.
    const int dva = racunKnjige(QDateTime(QDate(2026, 12, 31), QTime(0, 0)), pl, 0, 300, 0);
    // 300 + 33.27 makes up the receipt's 333.27 in two transfer rows, which is why its id is
    // expected twice.
    Sql::izvrsi(db(),
                tMlp("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, 1, "
                     "33.27)"),
                {{tMlp("z"), dva}});
    // One day before the period's start: absent from the first list, present once the start is
    // left open.
    const int lane = racunKnjige(QDateTime(QDate(2025, 12, 31), QTime(0, 0)), pl, 0, 333.27, 0);
    EXPECT_GT(gotovo, 0);

    auto f = otvori();
    EXPECT_EQ(f->windowTitle(), tMlp(" Knjiga izlaznih maloprodajnih racuna"));
    EXPECT_EQ(f->sel.dtOd.date(), QDate(2026, 1, 1));
    EXPECT_EQ(f->sel.dtDo.date(), QDate(2026, 12, 31));
    EXPECT_EQ(redovi(*f), (std::vector<int>{pola, fizicko, dva, dva}));
    f->PostaviRed(0);
    // The row shows only the transfer part, 166.63, and not the receipt's 333.27.
    EXPECT_NEAR(f->vrednost(tMlp("Zim_Vrednost")).toDouble(), 166.63, 1e-9);
    EXPECT_EQ(f->vrednost(tMlp("Kupac")).toString(), tMlp("Kupac doo"));
    f->PostaviRed(1);
    EXPECT_EQ(f->vrednost(tMlp("Kupac")).toString(), tMlp("Petrovic Ana"));

    // An invalid date leaves that side open and buyer 0 means any buyer. "Open end" starts on 2
    // June, so the receipts of 1 June drop out and only the two rows of 31 December remain. The
    // dates taken from `f->sel` are copied here, before the loop changes the selection. The
    // unbounded case must stay last, since the cancel check below counts its five rows.
    const struct {
        const char* opis;
        MlpKnjiga::Selekcija sel;
        std::vector<int> ids;
    } slucajevi[] = {
        {"buyer", {f->sel.dtOd, f->sel.dtDo, pl}, {pola, dva, dva}},
        {"open start", {{}, f->sel.dtDo, pl}, {lane, pola, dva, dva}},
        {"open end", {jun.addDays(1), {}, 0}, {dva, dva}},
        {"no bounds, no buyer", {}, {lane, pola, fizicko, dva, dva}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        izbori.izbori[tMlp("F_Mlp_Knjiga_Sel")].push_back([&c](QObject* o) {
            auto* d = static_cast<F_Mlp_Knjiga_Sel*>(o);
            d->dtOd = c.sel.dtOd;
            d->dtDo = c.sel.dtDo;
            d->lngPlId = c.sel.lngPlId;
            d->blnSelektovati = true;
        });
        f->Selekcija();
        std::vector<int> ids = redovi(*f);
        std::vector<int> ocekivani = c.ids;
        // Ordinals restart each year: the order is by ordinal alone.
        std::sort(ids.begin(), ids.end());
        // Sorting both sides keeps duplicates, so the receipt with two transfers must still appear
        // twice.
        std::sort(ocekivani.begin(), ocekivani.end());
        EXPECT_EQ(ids, ocekivani);
    }
    // A cancelled selection changes nothing.
    izbori.izbori[tMlp("F_Mlp_Knjiga_Sel")].push_back(nullptr);
    f->Selekcija();
    EXPECT_EQ(f->brojRedova(), 5);
}

// The dialog gives back what it was given and the pickers' values.
TEST_F(MlpKnjigaDb, Selekcija) {
    // The form is never shown: `Ucitaj` fills the controls from the fields and the click reads
    // them back. The end date is left unset to check that an empty picker stays invalid and does
    // not turn into some default date.
    F_Mlp_Knjiga_Sel d;
    d.dtOd = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    d.lngPlId = pl;
    d.strPlNaziv = tMlp("Kupac doo");
    d.Ucitaj();
    d.cmdSelektuj_Click();
    EXPECT_TRUE(d.blnSelektovati);
    EXPECT_EQ(d.dtOd.date(), QDate(2026, 1, 1));
    EXPECT_FALSE(d.dtDo.isValid());
    EXPECT_EQ(d.lngPlId, pl);
    EXPECT_EQ(d.strPlNaziv, tMlp("Kupac doo"));
}

// A change reads the row as the book does (the buyers' names run together); an add shows the
// whole value and the payment rows until the book is loaded again.
TEST_F(MlpKnjigaDb, RedPosleIzmeneIDodavanja) {
    const int z = racunKnjige(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), pl, 0, 100, 0);
    auto f = otvori();
    ASSERT_EQ(f->brojRedova(), 1);
    izbori.izbori[tMlp("F_MLP_Ir_Det")].push_back([&](QObject* o) {
        EXPECT_EQ(static_cast<F_MLP_Ir_Det*>(o)->EditMod, 1);
        // The database is changed while the dialog is open, so the second name can reach the list
        // only if the book reads the row again.
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Fl_Id = :f WHERE Zim_Id = :z"),
                    {{tMlp("f"), fl}, {tMlp("z"), z}});
    });
    f->Komanda(tMlp("Izmeni"));
    EXPECT_EQ(f->vrednost(tMlp("Kupac")).toString(), tMlp("Kupac dooPetrovic Ana"));
    // The amount is still the transfer's 100, and with no payment linked the difference is 100 -
    // 0.
    EXPECT_NEAR(f->vrednost(tMlp("Zim_Vrednost")).toDouble(), 100, 1e-9);
    EXPECT_NEAR(f->vrednost(tMlp("Razlika")).toDouble(), 100, 1e-9);

    // Created after the book was loaded, so the list does not have it until the add brings it in.
    const int novi = racunKnjige(QDateTime(QDate(2026, 3, 2), QTime(0, 0)), pl, 0, 33.27, 300);
    izbori.izbori[tMlp("F_MLP_Ir_Det")].push_back([&](QObject* o) {
        auto* d = static_cast<F_MLP_Ir_Det*>(o);
        EXPECT_EQ(d->EditMod, 2);
        d->Zim_Id = novi;
    });
    f->Komanda(tMlp("Dodaj"));
    ASSERT_EQ(f->brojRedova(), 2);
    f->PostaviRed(1);
    EXPECT_EQ(f->tekuciId(), novi);
    // Straight after the add the row holds the full 333.27 and, as paid, the payment rows 33.27 +
    // 300. The reload below turns these into the transfer's 33.27 and 0, as no statement payment
    // is linked.
    EXPECT_NEAR(f->vrednost(tMlp("Zim_Vrednost")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(f->vrednost(tMlp("Placeno")).toDouble(), 333.27, 1e-9);
    f->UcitajListu();
    f->PostaviRed(1);
    EXPECT_NEAR(f->vrednost(tMlp("Zim_Vrednost")).toDouble(), 33.27, 1e-9);
    EXPECT_NEAR(f->vrednost(tMlp("Placeno")).toDouble(), 0, 1e-9);
}

// Delete: a posted receipt is refused; a printed one outside service mode too; then the
// question.
TEST_F(MlpKnjigaDb, Brisanje) {
    // `poruke` is the complete list of expected messages, so a refusal followed by the question
    // would fail.
    const struct {
        const char* opis;
        bool proknjizen, odstampan, servis;
        QStringList poruke;
        bool obrisan;
    } slucajevi[] = {
        {"posted", true, false, false, {tMlp("Ovo je proknji`en robni ra~un!")}, false},
        {"printed", false, true, false, {tMlp("Dokument je od{tampan!")}, false},
        {"printed, service mode", false, true, true, {tMlp("Jeste li sigurni?")}, true},
        {"plain", false, false, false, {tMlp("Jeste li sigurni?")}, true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racunKnjige(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), pl, 0, 100, 0);
        Sql::izvrsi(db(),
                    tMlp("UPDATE Zim_Rac SET Zim_Proknjizeno = :p, Zim_Odstampan = :o WHERE "
                         "Zim_Id = :z"),
                    {{tMlp("p"), c.proknjizen ? -1 : 0},
                     {tMlp("o"), c.odstampan ? -1 : 0},
                     {tMlp("z"), z}});
        sesija().blnServisniRezim = c.servis;
        auto f = otvori();
        ASSERT_EQ(f->brojRedova(), 1);
        poruke.poruke.clear();
        // The yes is prepared for the refused cases too, so the receipt's survival there cannot
        // come from a missing answer.
        poruke.odgovori = {modOpsti::IzlazDa};
        f->Komanda(tMlp("Brisi"));
        EXPECT_EQ(tekstovi(), c.poruke);
        if (!c.obrisan) {
            EXPECT_EQ(poruke.poruke[0].naslov, tMlp("Brisanje"));
        }
        EXPECT_EQ(f->brojRedova(), c.obrisan ? 0 : 1);
        // The table is checked as well as the list, since a row could vanish from the screen
        // alone.
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), z}}),
                  c.obrisan ? 0 : 1);
        sesija().blnServisniRezim = false;
        // Clears the flags and then removes a kept receipt, so that the next case again opens a
        // book of exactly one row.
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Proknjizeno = 0, Zim_Odstampan = 0"));
        if (!c.obrisan) {
            clsZaglavljeMLPracuna().Brisi(z);
        }
    }
}

// The print: the title, the year's period, the rows' amounts with cents.
TEST_F(MlpKnjigaDb, Stampa) {
    racunKnjige(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), pl, 0, 166.63, 166.64);
    auto f = otvori();
    // Shared ownership keeps the printed pages alive after the preview form is gone.
    std::shared_ptr<report::StranicaModel> model;
    izbori.izbori[tMlp("Izv_Opsti")].push_back(
        [&](QObject* o) { model = qobject_cast<Izv_Opsti*>(o)->rptIzvor; });
    f->Komanda(tMlp("Stampa"));
    ASSERT_TRUE(model);
    const QStringList t = test::tekstoviStrana(model);
    EXPECT_TRUE(t.contains(tMlp("Knjiga izlaznih maloprodajnih računa")))
        << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(tMlp("Od: 01.01.2026, do: 31.12.2026"))) << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(tMlp("166,63"))) << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(tMlp("Kupac doo"))) << t.join('|').toStdString();
}

// The payment links of the current receipt below the list; a statement line re-allocated
// through F_IOS_Izbor refreshes them and the row.
TEST_F(MlpKnjigaDb, UplatePoRacunu) {
    const int z = racunKnjige(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), pl, 0, 333.27, 0);
    // Three records make a payment link: the statement's header, its line crediting the buyer with
    // 333.27, and the `Uplate` row that gives 100 of that to this receipt. The book then shows
    // 333.27 - 100 = 233.27 as the difference.
    const int ziz =
        id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Br_Dok, Ziz_Datum) VALUES (1, '17', :d) RETURNING "
           "Ziz_Id",
           {{tMlp("d"), QDateTime(QDate(2026, 3, 2), QTime(0, 0))}});
    const int siz =
        id("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Potrazuje) VALUES (:z, :p, 333.27) RETURNING "
           "Siz_Id",
           {{tMlp("z"), ziz}, {tMlp("p"), pl}});
    Sql::izvrsi(db(),
                tMlp("INSERT INTO Uplate (Siz_Id, Zim_Id, Upl_Potrazuje) VALUES (:s, :z, 100)"),
                {{tMlp("s"), siz}, {tMlp("z"), z}});
    auto f = otvori();
    f->PrikaziStavke();
    ASSERT_EQ(f->rsUplate().RecordCount(), 1);
    EXPECT_NEAR(f->vrednost(tMlp("Placeno")).toDouble(), 100, 1e-9);
    EXPECT_NEAR(f->vrednost(tMlp("Razlika")).toDouble(), 233.27, 1e-9);

    // The handler stands in for the allocation form. It checks the values handed over as
    // properties, raises the link from 100 to 333.27 in the database, and reports the change
    // through `blnBiloIzmena`.
    izbori.izbori[tMlp("F_IOS_Izbor")].push_back([&](QObject* o) {
        EXPECT_EQ(o->property("strBrojIzvoda").toString(), tMlp("17"));
        EXPECT_EQ(o->property("lngSizId").toInt(), siz);
        EXPECT_EQ(o->property("lngPlId").toInt(), pl);
        EXPECT_NEAR(o->property("dblUplPotrazuje").toDouble(), 100, 1e-9);
        Sql::izvrsi(db(), tMlp("UPDATE Uplate SET Upl_Potrazuje = 333.27"));
        o->setProperty("blnBiloIzmena", true);
    });
    f->findChild<QPushButton*>(tMlp("cmdIzmeniUplatu"))->click();
    // Both the links below and the book's row must be fresh: paid rises to 333.27 and the
    // difference falls to 0.
    EXPECT_NEAR(f->rsUplate().value(tMlp("Upl_Potrazuje")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(f->vrednost(tMlp("Placeno")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(f->vrednost(tMlp("Razlika")).toDouble(), 0, 1e-9);

    izbori.izbori[tMlp("F_Pl_Avansne_Uplate")].push_back(
        [&](QObject* o) { EXPECT_EQ(o->property("lngPlId").toInt(), pl); });
    f->findChild<QPushButton*>(tMlp("cmdDodajUplatu"))->click();
    EXPECT_EQ(izbori.prikazane.back(), tMlp("F_Pl_Avansne_Uplate"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

// The pre-invoice item dialog: the proposal, the load in a display currency, the linked prices,
// the checks in their order, the save in dinars, a change keeping what the dialog does not
// show, and a failing change kept open.
#include "core/modStandardneFunkcije.h"
#include "sales/predracuni/F_Zipr_Stavka_Det.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "tests/sales/izlazne/Dijalozi.h"

#include <QRegularExpression>
#include <functional>

using namespace zorel;

namespace {

QString tZsd(const char* s) { return QString::fromUtf8(s); }

// Every test starts from one goods row and one pre-invoice header without items; their ids stay in
// roba and zipr, which the helpers below use.
class ZiprStavkaDetDb : public test::DijaloziRacunaDb {
  protected:
    void SetUp() override {
        DijaloziRacunaDb::SetUp();
        roba =
            id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 4, 1, 'U1', 'Usluga') RETURNING Rob_Id");
        clsIzlazniPredracun z;
        // ASSERT_ leaves SetUp on failure, and gtest then skips the test body, so no test runs
        // against a header that was not stored.
        ASSERT_TRUE(z.PostaviInicijalneVrednosti(false));
        z.lngZlgId = lager;
        z.lngPlId = kupac;
        zipr = z.Dodaj();
        ASSERT_GT(zipr, 0);
    }
    // Stores an item through the class, bypassing the dialog, so cena is in dinars whatever
    // currency a dialog later shows. Returns the new item's id.
    int stavka(int redBr, double kolicina, double cena) {
        clsIzlazniPredracunStavke st;
        // ASSERT_ macros need a void function; this one returns an id, so a failure here is
        // recorded and the add is still tried.
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zipr));
        st.lngZiprId = zipr;
        st.lngRedBr = redBr;
        st.lngRobId = roba;
        st.lngPorId = 4;
        st.lngZlgId = lager;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        return st.Dodaj(zipr);
    }
    // editMod 2 with siprId 0 opens a new item, 1 opens the stored item siprId for change. kurs is
    // dinars per unit of the display currency. All fields are set before Ucitaj, because the load
    // already divides the stored price by the rate.
    std::unique_ptr<F_Zipr_Stavka_Det> dijalog(int editMod, int siprId, double kurs = 1,
                                               const char* valuta = "din") {
        auto f = std::make_unique<F_Zipr_Stavka_Det>();
        f->EditMod = editMod;
        f->Zipr_Id = zipr;
        f->Sipr_Id = siprId;
        f->dblKurs = kurs;
        f->strValOznaka = tZsd(valuta);
        f->Ucitaj();
        return f;
    }
    // A complete new item: 2.5 at 12.40 at 20 %.
    std::unique_ptr<F_Zipr_Stavka_Det> popunjen(double kurs = 1) {
        auto f = dijalog(2, 0, kurs, kurs == 1 ? "din" : "EUR");
        veza(*f, "lblRoba", roba, tZsd("Usluga"));
        // 4 is the rate's id, kept as the label's tag, and 20 the percentage shown. It is set
        // before the price because the linked price box follows only once a rate is chosen.
        veza(*f, "lblStopa", 4, tZsd("20"));
        upisi(*f, "txtKolicina", tZsd("2.5"));
        upisi(*f, "txtCena", tZsd("12.40"));
        return f;
    }
    // k becomes part of the query text, so it may be an expression over the row, such as price
    // times quantity; only the id is bound.
    double kolona(const char* k, int siprId) {
        return modStandardneFunkcije::DajBrojPolja(
            Sql::skalar(db(), tZsd("SELECT ") + tZsd(k) + tZsd(" FROM Si_Pred WHERE Sipr_Id = :i"),
                        {{tZsd("i"), siprId}}));
    }
    int stavki() { return id("SELECT COUNT(*) FROM Si_Pred"); }
    // Counts the digits after the last point or comma, so the result does not depend on the
    // locale's decimal sign: "2,40" and "2.40" both give 2, "120" gives 0.
    static int decimala(const QString& t) {
        const auto m = QRegularExpression(tZsd("[.,](\\d+)$")).match(t);
        return m.hasMatch() ? int(m.captured(1).size()) : 0;
    }
    int roba = 0, zipr = 0;
};

TEST_F(ZiprStavkaDetDb, PredlogIUcitavanjeUValuti) {
    // Takes ordinal 1, so the new item's proposal must be 2.
    stavka(1, 1, 10);
    auto nov = dijalog(2, 0);
    EXPECT_EQ(nov->windowTitle(), tZsd(" Stavka racuna"));
    EXPECT_EQ(tekst(*nov, "txtRedBr"), tZsd("2"));
    EXPECT_TRUE(tekst(*nov, "txtCena").isEmpty());
    EXPECT_TRUE(tag(*nov, "lblRoba").isEmpty());

    // 3.333 at 235 dinars in EUR at 117.5: the price 2, with VAT 2.40.
    const int st = stavka(2, 3.333, 235);
    auto f = dijalog(1, st, 117.5, "EUR");
    // 235 / 117.5 is exactly 2 in binary and the quantity is not converted, so both compare
    // exactly; 2 * 1.2 needs a tolerance.
    EXPECT_EQ(modStandardneFunkcije::TekstUBroj(tekst(*f, "txtCena")), 2);
    EXPECT_EQ(modStandardneFunkcije::TekstUBroj(tekst(*f, "txtKolicina")), 3.333);
    EXPECT_NEAR(modStandardneFunkcije::TekstUBroj(tekst(*f, "txtCenaSaPDV")), 2.4, 1e-9);
    EXPECT_EQ(decimala(tekst(*f, "txtCenaSaPDV")), 2);
    EXPECT_EQ(deo<QLabel>(*f, "lblValuta")->text(), tZsd("EUR"));
    EXPECT_EQ(tag(*f, "lblStopa"), tZsd("4"));
}

// Each box rewrites the other once a rate is chosen; before, nothing follows.
TEST_F(ZiprStavkaDetDb, PovezaneCene) {
    auto f = dijalog(2, 0);
    upisi(*f, "txtCena", tZsd("50"));
    EXPECT_TRUE(tekst(*f, "txtCenaSaPDV").isEmpty());
    veza(*f, "lblStopa", 4);
    struct Slucaj {
        const char* polje;
        const char* unos;
        const char* drugo;
        double ocekivano;
        int decimale;
    } slucajevi[] = {{"txtCena", "100", "txtCenaSaPDV", 120, 2},
                     {"txtCenaSaPDV", "120", "txtCena", 100, 8},
                     {"txtCena", "99.99", "txtCenaSaPDV", 119.988, 2},
                     {"txtCenaSaPDV", "12.34", "txtCena", 12.34 / 1.2, 8}};
    // The rows share one dialog, so each starts from the prices the previous one left.
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.unos);
        upisi(*f, c.polje, tZsd(c.unos));
        // The tolerance is half of the second decimal: 99.99 * 1.2 = 119.988 is shown rounded as
        // 119.99, which is 0.002 off.
        EXPECT_NEAR(modStandardneFunkcije::TekstUBroj(tekst(*f, c.drugo)), c.ocekivano, 0.005);
        EXPECT_EQ(decimala(tekst(*f, c.drugo)), c.decimale);
    }
    // Not a number: the other box stays.
    const QString pre = tekst(*f, "txtCena");
    upisi(*f, "txtCenaSaPDV", tZsd("x"));
    EXPECT_EQ(tekst(*f, "txtCena"), pre);
}

TEST_F(ZiprStavkaDetDb, ProvereRedom) {
    struct Slucaj {
        std::function<void(F_Zipr_Stavka_Det&)> pokvari;
        const char* poruka;
    };
    // Each case spoils a complete item. Where two fields are spoiled, the expected message belongs
    // to the one checked first, which is what pins the order.
    const std::vector<Slucaj> slucajevi = {
        {[](F_Zipr_Stavka_Det& f) {
             upisi(f, "txtRedBr", {});
             veza(f, "lblRoba", 0);
         },
         "Redni broj niste uneli !"},
        {[](F_Zipr_Stavka_Det& f) { upisi(f, "txtRedBr", tZsd("1.5")); },
         "Redni broj niste dobro uneli !"},
        {[](F_Zipr_Stavka_Det& f) {
             veza(f, "lblRoba", 0);
             veza(f, "lblStopa", 0);
         },
         "Robu niste uneli !"},
        {[](F_Zipr_Stavka_Det& f) { veza(f, "lblStopa", 0); }, "Porez niste uneli !"},
        {[](F_Zipr_Stavka_Det& f) {
             // Both boxes hold text that is no number; the quantity is reported, so it is checked
             // before the price.
             upisi(f, "txtKolicina", tZsd("a"));
             upisi(f, "txtCena", tZsd("b"));
         },
         "Koli~inu niste dobro uneli !"},
        {[](F_Zipr_Stavka_Det& f) { upisi(f, "txtCena", tZsd("b")); }, "Cenu niste dobro uneli !"},
        {[](F_Zipr_Stavka_Det& f) { upisi(f, "txtRabat", tZsd("pet")); },
         "Rabat niste dobro uneli !"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        auto f = popunjen();
        c.pokvari(*f);
        poruke.poruke.clear();
        klik(*f, "cmdSnimi");
        // Must be fatal: the next lines index the first message.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, tZsd("Stavka predracuna"));
        EXPECT_EQ(poruke.poruke[0].tekst, tZsd(c.poruka));
        EXPECT_NE(f->result(), QDialog::Accepted);
        // The fixture's header has no items, so a single row here would mean the refused save had
        // written.
        EXPECT_EQ(stavki(), 0);
    }
}

// The typed currency price stored in dinars: 2.5 at 12.40 EUR at 117.5 is 3,642.50 net; an empty
// quantity and discount save 0.
TEST_F(ZiprStavkaDetDb, SnimanjeUDinarima) {
    // cena and neto are the stored dinar values: 12.40 * 117.5 = 1457 and 1457 * 2.5 = 3642.5. At
    // rate 1 the price is stored as typed.
    struct Slucaj {
        double kurs;
        const char* kolicina;
        double cena, neto;
    } slucajevi[] = {{117.5, "2.5", 1457, 3642.5}, {1, "2.5", 12.40, 31}, {117.5, "", 1457, 0}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.kurs);
        auto f = popunjen(c.kurs);
        upisi(*f, "txtKolicina", tZsd(c.kolicina));
        klik(*f, "cmdSnimi");
        EXPECT_EQ(f->result(), QDialog::Accepted);
        // The dialog opened with id 0; the save puts the new row's id here, and the lookups below
        // depend on it.
        ASSERT_GT(f->Sipr_Id, 0);
        EXPECT_NEAR(kolona("Sipr_Cena", f->Sipr_Id), c.cena, 1e-9);
        EXPECT_NEAR(kolona("Sipr_Cena * Sipr_Kolicina", f->Sipr_Id), c.neto, 1e-9);
        EXPECT_EQ(kolona("Sipr_Rabat", f->Sipr_Id), 0);
    }
}

// A change keeps the item's location; a change of a missing item says so and stays open.
TEST_F(ZiprStavkaDetDb, IzmenaCuvaOstalo) {
    const int st = stavka(1, 1, 99.99);
    auto f = dijalog(1, st, 117.5, "EUR");
    upisi(*f, "txtKolicina", tZsd("3.333"));
    upisi(*f, "txtCena", tZsd("3"));
    klik(*f, "cmdSnimi");
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The price typed in EUR replaces the stored 99.99 dinars: 3 * 117.5 = 352.5.
    EXPECT_NEAR(kolona("Sipr_Cena", st), 352.5, 1e-9);
    EXPECT_NEAR(kolona("Sipr_Kolicina", st), 3.333, 1e-12);
    // The test never touches the location in the dialog, so an update that wrote it back as 0
    // would show up here.
    EXPECT_EQ(int(kolona("Zlg_Id", st)), lager);

    // Loaded while the row still exists and deleted only afterwards, so the failure falls on the
    // save and not on the load.
    auto g = dijalog(1, st);
    Sql::izvrsi(db(), tZsd("DELETE FROM Si_Pred WHERE Sipr_Id = :i"), {{tZsd("i"), st}});
    poruke.poruke.clear();
    klik(*g, "cmdSnimi");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    // The failed write has its own title spelling, different from the one the field checks use;
    // both are compared exactly.
    EXPECT_EQ(poruke.poruke[0].naslov, tZsd("Stavka predra~una"));
    EXPECT_EQ(poruke.poruke[0].tekst, tZsd("Gre{ka pri unosu"));
    EXPECT_NE(g->result(), QDialog::Accepted);
}

}  // namespace

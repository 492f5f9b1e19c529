// Invoices posted to the ledger from the outgoing invoice book through the program's engine and
// "IR" scheme: a goods invoice (3.333 at 99.99) and entries of value only (their revenue lines,
// or the header's value and tax) each give one voucher that balances to the cent, the row shown
// posted, and unposting takes the voucher back; an entry without amounts posts nothing.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Zaokruzi.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "sales/knjiga/F_Ir_Knjiga.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/sales/register/IrListaDb.h"

#include <cmath>
#include <vector>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Sets up a posting scheme for the outgoing invoice book, puts invoices into the tables, and posts
// and unposts them through an open F_Ir_Knjiga, checking the voucher rows in SQL. SetUp gives the
// scheme one debit and two credit lines, so a voucher balances only if the buyer's amount equals
// revenue plus tax. Each test sets the session's company before opening the book, moves the view
// to its invoice and then posts, because posting and unposting act on the current row. Results are
// read both from the tables and from the view.
class IrKnjigaKnjizenjeDb : public test::IrListaDb {
  protected:
    void SetUp() override {
        IrListaDb::SetUp();
        // Answers the book's selection dialog as confirmed; both tests go on only if the book is
        // visible after Show.
        ostalo = [](QObject* o) {
            if (o->objectName() == QLatin1String("F_IR_Knjiga_Sel"))
                o->setProperty("blnSelektovati", true);
            return 0;
        };
        clsKonta konta;
        const int dokId = id(s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'IR'"));
        clsShemeKnjizenja sh;
        const int zh = sh.Dodaj(dokId);
        ASSERT_GT(zh, 0);
        // The buyer is debited with the amount including tax, revenue is credited without tax and
        // the tax apart: 399.92 = 333.27 + 66.65.
        for (const auto& [element, konto, dug] : {std::tuple{"KUPAC", "2040", true},
                                                  {"ROBA - PRODAJNA VREDNOST", "6040", false},
                                                  {"PDV", "4700", false}}) {
            clsShemeKnjizenja::Stavka st;
            st.Kon_Id = konta.Dodaj(s(konto), s(element), {}, false, false, false);
            // The element is looked up by name within this document type, so the scheme line is
            // tied to an element of "IR".
            st.Ke_Id = id(s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = "
                            ":n"),
                          {{s("d"), dokId}, {s("n"), s(element)}});
            st.Sh_Dugovna = dug;
            st.Sh_Potrazna = !dug;
            st.Sh_Predznak = s("+");
            ASSERT_GT(sh.DodajStavku(zh, st), 0);
        }
    }
    // The voucher's side, of one account when given.
    double zbir(const char* kolona, int zknId, const char* konto = nullptr) {
        // COALESCE makes a voucher without lines sum to 0. Two empty sides would therefore
        // balance, so the tests also compare a side with the expected amount.
        return Sql::skalar(db(),
                           s("SELECT COALESCE(SUM(s.") + QLatin1String(kolona) +
                               s("), 0) FROM Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id "
                                 "WHERE s.Zkn_Id = :z AND (:k = '' OR k.Kon_Konto = :k)"),
                           {{s("z"), zknId}, {s("k"), s(konto ? konto : "")}})
            .toDouble();
    }
    // An entry of value only of the buyer as stored: header value, tax and rate (0 none).
    int unos(double vrednost, double porez, int porId) {
        // One number serves as both ordinal and document number, raised before use, so entries get
        // 101, 102 and so on. A porId of 0 is stored as NULL.
        return id(s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Por_Id, Zir_Red_Br, Zir_Br_Dok, "
                    "Zir_Datum, Zir_Valuta, Zir_Vrednost, Zir_Porez, Zir_Ino, Zir_Inostrani) "
                    "VALUES (1, :pl, :por, :rb, :rb, :d, :d, :v, :pz, 0, 0) "
                    "RETURNING Zir_Id"),
                  {{s("pl"), kupac},
                   {s("rb"), ++redBr},
                   {s("por"), porId > 0 ? QVariant(porId) : QVariant()},
                   {s("d"), test::danIrLista(2026, 6, 10)},
                   {s("v"), vrednost},
                   {s("pz"), porez}});
    }
    int redBr = 100;
    // Searching moves the view's current row. On a match it stays on the invoice, so a caller can
    // post at once; on -1 it is left on the last row.
    static int redRacuna(F_Ir_Knjiga& k, int zirId) {
        for (int r = 0; r < k.brojRedova(); ++r) {
            k.PostaviRed(r);
            if (k.vrednost(s("Zir_ID")).toInt() == zirId) return r;
        }
        return -1;
    }
};

TEST_F(IrKnjigaKnjizenjeDb, RobniRacunUravnotezen) {
    sesija().lngKomId = 1;
    const int rob = roba(s("A1"), 4, 100);
    const int z = racun(veleprodaja);
    ASSERT_GT(stavka(z, rob, 3.333, 99.99), 0);
    const double vrednost =
        Sql::skalar(db(), s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), z}})
            .toDouble();
    // The line alone is 3.333 * 99.99 = 333.26667, so a header still without its goods line stops
    // the test here.
    ASSERT_GT(vrednost, 333);
    F_Ir_Knjiga k;
    k.Show();
    ASSERT_TRUE(k.isVisible());
    const int red = redRacuna(k, z);
    ASSERT_GE(red, 0);
    k.PostaviRed(red);
    k.ProknjiziRed(true);
    // Ids grow, so the highest one is the voucher just written.
    const int zkn = id(s("SELECT MAX(Zkn_Id) FROM Zag_Kn"));
    ASSERT_GT(zkn, 0);
    EXPECT_NEAR(zbir("Skn_Duguje", zkn), ZaokruziNaParno(vrednost, 2), 1e-9);
    EXPECT_NEAR(zbir("Skn_Potrazuje", zkn), zbir("Skn_Duguje", zkn), 1e-9);
    // The stored flag is checked first, then the view's own copy, which must have been refreshed
    // by the posting.
    EXPECT_NE(zastava(z, "Zir_Proknjizeno_Fin"), 0);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(k.vrednost(s("Zir_Proknjizeno_Fin"))));
    k.RasknjiziRed();
    EXPECT_EQ(zastava(z, "Zir_Proknjizeno_Fin"), 0);
    // Without goods lines, revenue lines or a value nothing is booked: refused, nothing written.
    for (const char* brisanje :
         {"DELETE FROM Si_Rac WHERE Zir_Id = :z", "DELETE FROM Ir_Prihodi WHERE Zir_Id = :z",
          "UPDATE Zi_Rac SET Zir_Vrednost = 0, Zir_Porez = 0 WHERE Zir_Id = :z"})
        Sql::izvrsi(db(), s(brisanje), {{s("z"), z}});
    // Counted after the unposting, so only a heading written by the refused attempt could change
    // it. The book was loaded before the deletes, so the refusal has to rest on amounts read at
    // posting.
    const int naloga = id(s("SELECT COUNT(*) FROM Zag_Kn"));
    poruke.poruke.clear();
    k.ProknjiziRed(true);
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument nema iznosa za knji`enje.")});
    EXPECT_EQ(zastava(z, "Zir_Proknjizeno_Fin"), 0);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zag_Kn")), naloga);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Stv_Kn WHERE Zkn_Id = :z"), {{s("z"), zkn}}), 0);
    EXPECT_FALSE(modStandardneFunkcije::DajLogickoPolja(k.vrednost(s("Zir_Proknjizeno_Fin"))));
    k.close();
    sesija().lngKomId = 0;
}

// Entries of value only post their revenue lines per goods type and rate, or without lines the
// header's value and tax at its rate; rows in cents, the buyer the stored value, the rounding
// difference on the largest value without tax.
TEST_F(IrKnjigaKnjizenjeDb, UnosPoVrednostiUravnotezen) {
    sesija().lngKomId = 1;
    // 3.333 at 99.99 = 333.26667 without tax.
    struct Prihod {
        // iznos includes porez: 399.920004 less 66.653334 leaves 333.26667 as revenue. nabavna is
        // stored too, but no line of the scheme posts it.
        int trId, porId;
        double iznos, porez, nabavna;
    };
    struct Slucaj {
        const char* opis;
        double vrednost, porez;
        int porId;
        std::vector<Prihod> prihodi;
        // Expected amounts: the debit on 2040, the credits on 6040 and 4700, and the revenue row
        // largest in size, with its sign.
        double kupac, prihod, pdv, najveci;
    };
    // In the first case 333.26667 and 100.009 round to 333.27 and 100.01, and with tax of 66.65 +
    // 10.00 they meet 509.93 with no difference. In the second, three rows of 1.004 round to 3.00
    // while the buyer owes 3.01, so one row becomes 1.01. The credit note keeps its sides and
    // posts negative amounts.
    const std::vector<Slucaj> slucajevi = {
        {"two rates, two goods types",
         509.930004,
         76.654334,
         0,
         {{2, 4, 399.920004, 66.653334, 250.125}, {1, 5, 110.01, 10.001, 0}},
         509.93,
         433.28,
         76.65,
         333.27},
        {"rows rounding down, the cent on the largest",
         3.012,
         0,
         1,
         {{1, 1, 1.004, 0, 0}, {2, 1, 1.004, 0, 0}, {3, 1, 1.004, 0, 0}},
         3.01,
         3.01,
         0,
         1.01},
        {"no revenue lines, header at 20%",
         399.920004,
         66.653334,
         4,
         {},
         399.92,
         333.27,
         66.65,
         333.27},
        {"no revenue lines, no rate", 333.26667, 0, 0, {}, 333.27, 333.27, 0, 333.27},
        {"a credit note",
         -399.920004,
         -66.653334,
         4,
         {{2, 4, -399.920004, -66.653334, 0}},
         -399.92,
         -333.27,
         -66.65,
         -333.27},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = unos(c.vrednost, c.porez, c.porId);
        // A case with no revenue lines inserts nothing here, which leaves the header's value, tax
        // and rate as the only source.
        for (const Prihod& p : c.prihodi)
            Sql::izvrsi(db(),
                        s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                          "Ip_Nabavna_Vrednost) VALUES (:z, :t, :p, :i, :pz, :n)"),
                        {{s("z"), z},
                         {s("t"), p.trId},
                         {s("p"), p.porId},
                         {s("i"), p.iznos},
                         {s("pz"), p.porez},
                         {s("n"), p.nabavna}});
        // Read before posting because the account totals cannot show which row took the rounding
        // cent.
        const auto v = dokumenti::citajKnjizneVrednosti(s("IR"), z);
        ASSERT_TRUE(v);
        double najveci = 0;
        for (const auto& r : *v)
            if (r.element == s("ROBA - PRODAJNA VREDNOST") &&
                std::fabs(r.vrednost) > std::fabs(najveci))
                najveci = r.vrednost;
        EXPECT_NEAR(najveci, c.najveci, 1e-9);
        F_Ir_Knjiga k;
        k.Show();
        ASSERT_TRUE(k.isVisible());
        ASSERT_GE(redRacuna(k, z), 0);
        k.ProknjiziRed(false);
        // If a case wrote no voucher, this could return an earlier one. Its lines are gone after
        // unposting, so it would sum to 0 and miss the buyer's amount, which is not zero in any
        // case.
        const int zkn = id(s("SELECT COALESCE(MAX(Zkn_Id), 0) FROM Zag_Kn"));
        ASSERT_GT(zkn, 0);
        EXPECT_NEAR(zbir("Skn_Duguje", zkn, "2040"), c.kupac, 1e-9);
        EXPECT_NEAR(zbir("Skn_Potrazuje", zkn, "6040"), c.prihod, 1e-9);
        EXPECT_NEAR(zbir("Skn_Potrazuje", zkn, "4700"), c.pdv, 1e-9);
        // Sums every account, so a line outside the three checked above would also upset the
        // balance.
        EXPECT_NEAR(zbir("Skn_Potrazuje", zkn), zbir("Skn_Duguje", zkn), 1e-9);
        EXPECT_NE(zastava(z, "Zir_Proknjizeno_Fin"), 0);
        k.RasknjiziRed();
        EXPECT_EQ(zastava(z, "Zir_Proknjizeno_Fin"), 0);
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Stv_Kn WHERE Zkn_Id = :z"), {{s("z"), zkn}}), 0);
        // Each case opens its own book after its entry is inserted, so the load can include it.
        k.close();
    }
    sesija().lngKomId = 0;
}

}  // namespace

// The short work-order register: the gates of posted, retail and empty lists, storno (the
// product's quantity negated, once per order, never of a storno), the line's stock check in
// its own location at 5 decimals, posting all with a failing order, and the forced commands
// of service mode.
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "production/nalozi/F_RN_Kratki_Braven_Lista.h"
#include "production/nalozi/F_Radni_Nalog_Kratki_Det.h"
#include "production/nalozi/F_Radni_Nalog_Kratki_Lista.h"
#include "production/nalozi/KratkiNalozi.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;
using test::deo;

namespace {

// UTF-8 literal to QString. Expected messages go through it too and are compared character by
// character, so the ` @ and { in them must stay exactly as the program gives them.
QString tRadniNalogKratkiLista(const char* s) { return QString::fromUtf8(s); }
// The day of the orders made by nalog and nalogSaCentima. SelekcijaINazivi relies on its lying
// inside 2026 but before 1 July, and the printed report is checked against it.
const QDateTime kDatumRadniNalogKratkiLista(QDate(2026, 6, 10), QTime(0, 0));

// Stock that the tests start from: two locations, a product with no position in either, and 10 of
// a material at 40 in the first location. The balances expected below (8 or 10 of the material, 0,
// 4 or 8 of the product) follow from these figures.
class RadniNalogKratkiListaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        // The session outlives a test, so both settings are put to a known value: service mode
        // opens the forced commands, and "UGOSTITELJ" as the line of business would switch off the
        // list's selection.
        sesija().blnServisniRezim = false;
        sesija().strVrstaDelatnosti.clear();
        magacin =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        // The second location serves the tests in which a line or an order lies elsewhere than in
        // the first. With more than one location the header dialog also proposes none.
        drugi =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 3, 'Drugi', -1) RETURNING Zlg_Id");
        proizvod = roba(tRadniNalogKratkiLista("P"));
        materijal = roba(tRadniNalogKratkiLista("M"));
        slgMaterijala = pozicija(materijal, 10, 40, 0, magacin);
    }
    // Service mode is taken back here as well, so that a test that ends early with it switched on
    // does not hand it to the next one.
    void TearDown() override {
        sesija().blnServisniRezim = false;
        LagerDb::TearDown();
    }
    // Each order its own number: "0001/26" for the first.
    static QString brojNaloga(int rbr) {
        // Pads the number with zeros to four digits: 12 gives "0012/26". The year part is fixed
        // and matches the year of the common order date.
        return QStringLiteral("%1/26").arg(rbr, 4, 10, QLatin1Char('0'));
    }
    // An order of 4 products with a line of 2 materials.
    int nalog(double kolicina = 4) {
        const int z = rn.Dodaj(magacin, proizvod, ++rbr, brojNaloga(rbr),
                               kDatumRadniNalogKratkiLista, kolicina, 0, 50);
        // The 2 is the quantity of the whole line, not per product: posting an order of 4 products
        // lowers the material from 10 to 8.
        rn.DodajStavku(z, magacin, materijal, 1, 2, 40);
        return z;
    }
    // 2.5 products from 3.333 of a material at the average 99.99 and 7.5 of one at 12.40: the
    // materials cost 333.26667 and 93, the product 170.506668 a unit.
    int nalogSaCentima() {
        // Both materials have more stock than the order needs, 10 against 3.333 and 20 against
        // 7.5, so posting is not stopped by a shortage. The lines are entered with a price of 0;
        // the prices expected later come from the positions' averages.
        const int m1 = roba(tRadniNalogKratkiLista("M1")), m2 = roba(tRadniNalogKratkiLista("M2"));
        pozicija(m1, 10, 99.99, 0, magacin);
        pozicija(m2, 20, 12.40, 0, magacin);
        const int z = rn.Dodaj(magacin, proizvod, ++rbr, brojNaloga(rbr),
                               kDatumRadniNalogKratkiLista, 2.5, 0, 0);
        rn.DodajStavku(z, magacin, m1, 1, 3.333, 0);
        rn.DodajStavku(z, magacin, m2, 2, 7.5, 0);
        return z;
    }
    // One column of one order, straight from the table and not from a form's copy. The column name
    // is joined into the text because SQL cannot bind identifiers; the id is bound. The raw
    // QVariant is returned so that a caller can also ask for NULL.
    QVariant zn(int znl, const char* kolona) {
        return Sql::skalar(db(),
                           tRadniNalogKratkiLista("SELECT ") + QLatin1String(kolona) +
                               tRadniNalogKratkiLista(" FROM Zag_Nal WHERE Znl_Id = :z"),
                           {{tRadniNalogKratkiLista("z"), znl}});
    }
    // Counts the rows of a table. This overload hides the base class's function of the same name,
    // which is why other places here have to write LagerDb::broj in full.
    int broj(const char* tabela) {
        return Sql::skalar(db(),
                           tRadniNalogKratkiLista("SELECT COUNT(*) FROM ") + QLatin1String(tabela))
            .toInt();
    }
    // Incoming minus outgoing quantity, summed over the positions of one product in one location.
    // COALESCE turns the NULL of an empty sum into 0, so a product without a position reads as 0
    // and needs no special case.
    double stanje(int zlg, int rob) {
        return LagerDb::broj(
            tRadniNalogKratkiLista("SELECT COALESCE(SUM(Slg_Kol_Ul - Slg_Kol_Izl), 0) FROM Stv_Lag "
                                   "WHERE Zlg_Id = :z AND Rob_Id = :r"),
            {{tRadniNalogKratkiLista("z"), zlg}, {tRadniNalogKratkiLista("r"), rob}});
    }
    // Moves the form's current row to the given order, since the commands work on the current row.
    // It walks the rows through PostaviRed and stops at the match, which leaves the form standing
    // there.
    static void naRed(F_Radni_Nalog_Kratki_Lista& f, int znl) {
        for (int r = 0; r < f.brojRedova(); ++r) {
            f.PostaviRed(r);
            if (f.vrednost(tRadniNalogKratkiLista("Znl_ID")).toInt() == znl) return;
        }
        // The failure is recorded but does not end the test: the form then stays on the last row
        // visited, and failures after this one may be mere consequences.
        ADD_FAILURE() << "order " << znl << " not listed";
    }

    clsRadniNalogKratki rn;
    // Takes the place of the message boxes: odgovori holds the answers to give, in order, and
    // poruke collects the texts shown. Tests clear poruke just before the step they check, so that
    // earlier messages do not count.
    test::TestRukovalac poruke;
    // rbr counts the orders made through nalog and nalogSaCentima and is not reset within a test,
    // so the cases of a loop do not reuse a number even after the tables have been emptied.
    int magacin = 0, drugi = 0, proizvod = 0, materijal = 0, slgMaterijala = 0, rbr = 0;
};

// Each command on a posted order, an order of a retail receipt (posted) and an empty list:
// which form opens, which message shows, and how many orders and lines there are afterwards.
TEST_F(RadniNalogKratkiListaDb, Kapije) {
    enum class Stanje { Proknjizen, Maloprodaja, Prazno };
    struct Slucaj {
        Stanje stanje;
        const char* komanda;
        const char* forma;   // the form shown, "" for none
        const char* poruka;  // the last message, "" for none
        int naloga, stavki;  // afterwards
        bool proknjizen;     // the order afterwards
    };
    // Two results are easy to misread. Storniraj shows a text but still adds an order, because the
    // text is a question and it is answered. Rasknjizi on a retail order shows nothing and leaves
    // it posted, while on an ordinary posted order it succeeds, equally without a message.
    const Slucaj slucajevi[] = {
        {Stanje::Proknjizen, "Izmeni", "F_Radni_Nalog_Kratki_Det", "", 1, 1, true},
        {Stanje::Proknjizen, "Brisi", "", "Dokument je proknji`en", 1, 1, true},
        {Stanje::Proknjizen, "DodajStavku", "", "Radni nalog je proknji`en!", 1, 1, true},
        {Stanje::Proknjizen, "BrisiStavku", "", "Radni nalog je proknji`eno", 1, 1, true},
        {Stanje::Proknjizen, "PravljenjeStavki", "", "Radni nalog je proknji`en!!!", 1, 1, true},
        {Stanje::Proknjizen, "Rasknjizi", "", "", 1, 1, false},
        {Stanje::Proknjizen, "Kopiraj", "F_Radni_Nalog_Kratki_Det", "", 2, 2, true},
        {Stanje::Proknjizen, "Storniraj", "", "Jeste li sigurni da `elite stornirati dokument?", 2,
         2, true},
        {Stanje::Maloprodaja, "Izmeni", "", "", 1, 1, true},
        {Stanje::Maloprodaja, "Brisi", "", "Dokument je proknji`en", 1, 1, true},
        {Stanje::Maloprodaja, "DodajStavku", "", "Radni nalog je proknji`en!", 1, 1, true},
        {Stanje::Maloprodaja, "Rasknjizi", "", "", 1, 1, true},
        {Stanje::Maloprodaja, "Kopiraj", "", "", 1, 1, true},
        {Stanje::Prazno, "Izmeni", "", "", 0, 0, false},
        {Stanje::Prazno, "Brisi", "", "", 0, 0, false},
        {Stanje::Prazno, "DodajStavku", "", "", 0, 0, false},
        {Stanje::Prazno, "BrisiStavku", "", "", 0, 0, false},
        {Stanje::Prazno, "Rasknjizi", "", "", 0, 0, false},
        {Stanje::Prazno, "Kopiraj", "", "", 0, 0, false},
        {Stanje::Prazno, "Storniraj", "", "", 0, 0, false},
        {Stanje::Prazno, "KnjizenjeURobno", "", "", 0, 0, false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.komanda) + " " + std::to_string(int(c.stanje)));
        // Each case starts from the same state: orders and lines are emptied, lines before their
        // headers, and the stock is built anew, because posting in the previous case took 2 of the
        // material and brought in products.
        Sql::izvrsi(db(), tRadniNalogKratkiLista("DELETE FROM Dnevnik"));
        Sql::izvrsi(db(), tRadniNalogKratkiLista("DELETE FROM Stv_Nal"));
        Sql::izvrsi(db(), tRadniNalogKratkiLista("DELETE FROM Zag_Nal"));
        Sql::izvrsi(db(), tRadniNalogKratkiLista("DELETE FROM Stv_Lag"));
        pozicija(materijal, 10, 40, 0, magacin);
        int z = 0;
        if (c.stanje != Stanje::Prazno) {
            z = nalog();
            ASSERT_TRUE(rn.Proknjizi(z));
            // The mark of a retail receipt is set directly in the table and only after posting, so
            // the case differs from the plain posted one in this single column.
            if (c.stanje == Stanje::Maloprodaja)
                Sql::izvrsi(
                    db(),
                    tRadniNalogKratkiLista("UPDATE Zag_Nal SET Zim_Id = 99 WHERE Znl_Id = :z"),
                    {{tRadniNalogKratkiLista("z"), z}});
        }
        // Opened only after the order is complete, so that Show lists it as it now stands. With a
        // single order in the table no row has to be chosen.
        F_Radni_Nalog_Kratki_Lista f;
        f.Show();
        // Drops whatever opening the form may have reported; only messages of the command itself
        // are compared.
        poruke.poruke.clear();
        poruke.odgovori = {6};
        // Closes the dialog a command opens, which would otherwise wait for a user. Kopiraj still
        // leaves 2 orders and 2 lines, so the copy does not depend on the dialog being saved.
        test::ModalniOdgovori m({[](QWidget& d) { d.close(); }});
        const std::string k = c.komanda;
        // Izmeni and Brisi go through the form's common Komanda; the rest are called by name
        // through Qt's meta-object system. Those methods must therefore stay slots or invokable
        // and keep their names, as the compiler does not check the strings. "Rasknjizi" is only
        // the table's short label for RasknjizavanjeIzRobnog.
        if (k == "Izmeni" || k == "Brisi")
            f.Komanda(tRadniNalogKratkiLista(c.komanda));
        else
            QMetaObject::invokeMethod(&f, k == "Rasknjizi" ? "RasknjizavanjeIzRobnog" : c.komanda);
        // An empty text in the table means that no form was shown at all. The message below is
        // compared the same way, by the first one recorded.
        EXPECT_EQ(m.prikazane.empty() ? QString() : m.prikazane.front(),
                  tRadniNalogKratkiLista(c.forma));
        EXPECT_EQ(poruke.poruke.empty() ? QString() : poruke.poruke.front().tekst,
                  tRadniNalogKratkiLista(c.poruka));
        EXPECT_EQ(broj("Zag_Nal"), c.naloga);
        EXPECT_EQ(broj("Stv_Nal"), c.stavki);
        // On the empty list z stays 0 and there is no order to look at, so the table's last column
        // does not matter there.
        if (z > 0) {
            EXPECT_EQ(zn(z, "Znl_Proknjizeno_Rob").toInt() != 0, c.proknjizen);
        }
    }
}

// The storno copy negates the product's quantity with the lines: posting it takes back the
// product and returns the material. An order is reversed once; a storno is never reversed.
TEST_F(RadniNalogKratkiListaDb, Storno) {
    int z = nalog();
    ASSERT_TRUE(rn.Proknjizi(z));
    EXPECT_DOUBLE_EQ(stanje(magacin, proizvod), 4);
    EXPECT_DOUBLE_EQ(stanje(magacin, materijal), 8);
    F_Radni_Nalog_Kratki_Lista f;
    f.Show();
    // Storniraj works on the current row, so the order is chosen first.
    naRed(f, z);
    poruke.odgovori = {6};
    f.Storniraj();
    // After the command the form must stand on the new storno; if it stayed on the old row, the id
    // would equal z and the next check would stop the test.
    const int st = f.vrednost(tRadniNalogKratkiLista("Znl_ID")).toInt();
    ASSERT_NE(st, z);
    // The storno is flagged but not yet posted, with 4 turned into -4, while the original keeps
    // its own flags. Stock therefore moves only when the storno is posted further down.
    EXPECT_NE(zn(st, "Znl_Storno").toInt(), 0);
    EXPECT_EQ(zn(st, "Znl_Proknjizeno_Rob").toInt(), 0);
    EXPECT_DOUBLE_EQ(zn(st, "Znl_Kolicina").toDouble(), -4);
    EXPECT_EQ(zn(z, "Znl_Storno").toInt(), 0);
    EXPECT_NE(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
    const RecordSet l = Sql::upit(
        db(),
        tRadniNalogKratkiLista("SELECT Snl_Kolicina, Snl_Skart_Procenat, Snl_Prod_Cena FROM "
                               "Stv_Nal WHERE Znl_Id = :z"),
        {{tRadniNalogKratkiLista("z"), st}});
    ASSERT_EQ(l.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(l.value(tRadniNalogKratkiLista("Snl_Kolicina")).toDouble(), -2);
    EXPECT_DOUBLE_EQ(l.value(tRadniNalogKratkiLista("Snl_Skart_Procenat")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(l.value(tRadniNalogKratkiLista("Snl_Prod_Cena")).toDouble(), 0);

    // A second storno of the order, and a storno of the storno: nothing.
    const int naloga = broj("Zag_Nal");
    // The form was left on the storno, so it has to go back to the original; otherwise this would
    // try to reverse the storno and not the order a second time.
    naRed(f, z);
    poruke.poruke.clear();
    poruke.odgovori = {6};
    f.Storniraj();
    EXPECT_EQ(broj("Zag_Nal"), naloga);
    EXPECT_EQ(production::nalozi::StornirajNalog(z), 0);
    // Marks the storno as posted in the table alone, without moving stock. The refusal that
    // follows then cannot be put down to its being unposted: 0 comes back because it is a storno.
    Sql::izvrsi(
        db(),
        tRadniNalogKratkiLista("UPDATE Zag_Nal SET Znl_Proknjizeno_Rob = -1 WHERE Znl_Id = :z"),
        {{tRadniNalogKratkiLista("z"), st}});
    EXPECT_EQ(production::nalozi::StornirajNalog(st), 0);
    EXPECT_EQ(broj("Zag_Nal"), naloga);
    // The flag is taken back before the real posting below, which must start from an unposted
    // storno.
    Sql::izvrsi(
        db(),
        tRadniNalogKratkiLista("UPDATE Zag_Nal SET Znl_Proknjizeno_Rob = 0 WHERE Znl_Id = :z"),
        {{tRadniNalogKratkiLista("z"), st}});

    int id = st;
    ASSERT_TRUE(rn.Proknjizi(id));
    // Posting the storno adds its negative quantities: 4 - 4 = 0 of the product and 8 + 2 = 10 of
    // the material, the stock from before the order.
    EXPECT_DOUBLE_EQ(stanje(magacin, proizvod), 0);
    EXPECT_DOUBLE_EQ(stanje(magacin, materijal), 10);

    // A plain copy of the storno is an ordinary order, and the reversed order stays reversed.
    const int kopija = production::nalozi::KopirajNalog(st);
    ASSERT_GT(kopija, 0);
    EXPECT_EQ(zn(kopija, "Znl_Storno").toInt(), 0);
    EXPECT_TRUE(zn(kopija, "Znl_Id_Storniranog").isNull());
    EXPECT_TRUE(production::nalozi::JeStorniran(z));
}

// With cents: the storno's lines are priced at the averages again, its product leaves at the
// order's cost, and posting it gives the materials back exactly.
TEST_F(RadniNalogKratkiListaDb, StornoSaCentima) {
    int z = nalogSaCentima();
    // Fingerprint of the stock table before anything is posted, compared at the end. It catches a
    // change in any position, and so does more than checking the two materials' balances.
    const QString materijali = test::otisakTabela(db(), {tRadniNalogKratkiLista("Stv_Lag")});
    ASSERT_TRUE(rn.Proknjizi(z));
    int st = production::nalozi::StornirajNalog(z);
    ASSERT_GT(st, 0);
    ASSERT_TRUE(rn.Proknjizi(st));
    EXPECT_NEAR(zn(st, "Znl_Kolicina").toDouble(), -2.5, 1e-9);
    // The cost price must be the order's own, 426.26667 / 2.5 = 170.506668. Rounded to 170.51 it
    // would take out 426.275 where 426.26667 came in, and 0.00833 would stay on the product.
    EXPECT_NEAR(zn(st, "Znl_Cena").toDouble(), 170.506668, 1e-9);
    // Vidi fills rsZJedno with one order's header and IzlistajStavke fills rsSlista with its
    // lines; each has to be called for the storno before its record set is read.
    rn.Vidi(st);
    EXPECT_NEAR(rn.rsZJedno.value(tRadniNalogKratkiLista("Znl_Vrednost")).toDouble(), -426.26667,
                1e-9);
    rn.IzlistajStavke(st);
    ASSERT_EQ(rn.rsSlista.RecordCount(), 2);
    // Quantity, price and value of each line, in the order of the lines. The price stays positive
    // and the quantity carries the sign: -3.333 x 99.99 = -333.26667 and -7.5 x 12.40 = -93.
    const double ocekivano[][3] = {{-3.333, 99.99, -333.26667}, {-7.5, 12.40, -93}};
    for (const auto& o : ocekivano) {
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratkiLista("Snl_Kolicina")).toDouble(), o[0],
                    1e-9);
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratkiLista("Snl_Cena")).toDouble(), o[1], 1e-9);
        EXPECT_NEAR(rn.rsSlista.value(tRadniNalogKratkiLista("Snl_Vrednost")).toDouble(), o[2],
                    1e-9);
        rn.rsSlista.MoveNext();
    }
    EXPECT_NEAR(stanje(magacin, proizvod), 0, 1e-9);
    // The value must cancel as well as the quantity: 426.26667 came in with the order and the same
    // amount leaves with the storno.
    EXPECT_NEAR(LagerDb::broj(
                    tRadniNalogKratkiLista("SELECT Slg_Nab_Vred_Ul FROM Stv_Lag WHERE Rob_Id = :r"),
                    {{tRadniNalogKratkiLista("r"), proizvod}}),
                0, 1e-9);
    // The product's position is the postings' own; without it all is as it was.
    Sql::izvrsi(db(), tRadniNalogKratkiLista("DELETE FROM Stv_Lag WHERE Rob_Id = :r"),
                {{tRadniNalogKratkiLista("r"), proizvod}});
    EXPECT_EQ(test::otisakTabela(db(), {tRadniNalogKratkiLista("Stv_Lag")}), materijali);
}

// The line's own location is checked at 5 decimals and kept; the order's location holds none.
TEST_F(RadniNalogKratkiListaDb, ProveraLageraStavke) {
    const int roba2 = roba(tRadniNalogKratkiLista("R2"));
    pozicija(roba2, 1.234566, 10, 0, drugi);
    // The order is in the first location and its line in the second, which alone holds R2. A check
    // against the order's location would find nothing and refuse both quantities.
    const int z = rn.Dodaj(magacin, proizvod, 1, tRadniNalogKratkiLista("0001/26"),
                           kDatumRadniNalogKratkiLista, 1, 0, 0);
    const int s = rn.DodajStavku(z, drugi, roba2, 1, 0, 10);
    F_Radni_Nalog_Kratki_Lista f;
    f.Show();
    RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
    ASSERT_EQ(m->rowCount(), 1);
    // The column is looked up by field name, so the test does not depend on the order of the
    // grid's columns.
    const int k = m->recordSet().indeksPolja(tRadniNalogKratkiLista("Snl_Kolicina"));
    struct Slucaj {
        double kolicina;
        bool primljeno;
    };
    // The stock of 1.234566 counts as 1.23457 at 5 decimals. So 1.23457 is accepted although it
    // exceeds the raw figure by 0.000004, and 1.2346 is refused. The order of the cases matters:
    // the refused one expects to find the 1.23457 stored by the one before.
    for (const Slucaj& c : {Slucaj{1.23457, true}, Slucaj{1.2346, false}}) {
        SCOPED_TRACE(c.kolicina);
        poruke.poruke.clear();
        // setData returns true for the refused quantity too, so its result does not show whether
        // the value was taken. That is read from the table and from the messages.
        ASSERT_TRUE(m->setData(m->index(0, k), c.kolicina, Qt::EditRole));
        const double upisano =
            Sql::skalar(
                db(), tRadniNalogKratkiLista("SELECT Snl_Kolicina FROM Stv_Nal WHERE Snl_Id = :s"),
                {{tRadniNalogKratkiLista("s"), s}})
                .toDouble();
        EXPECT_DOUBLE_EQ(upisano, c.primljeno ? c.kolicina : 1.23457);
        // Editing the quantity must not move the line to the order's location, whether the value
        // is accepted or refused.
        EXPECT_EQ(Sql::skalar(
                      db(), tRadniNalogKratkiLista("SELECT Zlg_Id FROM Stv_Nal WHERE Snl_Id = :s"),
                      {{tRadniNalogKratkiLista("s"), s}})
                      .toInt(),
                  drugi);
        if (c.primljeno) {
            EXPECT_TRUE(poruke.poruke.empty());
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke.back().tekst,
                      tRadniNalogKratkiLista("Na lageru imate 1.23457 "));
        }
        // The grid shows what is stored.
        EXPECT_DOUBLE_EQ(m->index(0, k).data(Qt::EditRole).toDouble(), upisano);
    }
}

// The order with quantity 0 cannot be posted and stands between two good ones. The run has to pass
// over it and still reach the third, which gives 4 + 4 = 8 products in stock.
TEST_F(RadniNalogKratkiListaDb, KnjizenjeSvihSaNeuspelim) {
    const int a = nalog(), b = nalog(0), c = nalog();
    F_Radni_Nalog_Kratki_Lista f;
    f.Show();
    poruke.odgovori = {6};
    f.KnjizenjeSvihURobno();
    EXPECT_NE(zn(a, "Znl_Proknjizeno_Rob").toInt(), 0);
    EXPECT_EQ(zn(b, "Znl_Proknjizeno_Rob").toInt(), 0);
    EXPECT_NE(zn(c, "Znl_Proknjizeno_Rob").toInt(), 0);
    EXPECT_DOUBLE_EQ(stanje(magacin, proizvod), 8);
}

// Outside service mode the two commands are hidden and also do nothing when called directly, so
// the menu is not the only gate. In service mode they change the posted flag alone.
TEST_F(RadniNalogKratkiListaDb, NasilnoSamoUServisnomRezimu) {
    const int z = nalog();
    for (bool servis : {false, true}) {
        SCOPED_TRACE(servis);
        // Set before the form is constructed, so that the form is built and shown under the mode
        // being tried.
        sesija().blnServisniRezim = servis;
        F_Radni_Nalog_Kratki_Lista f;
        f.Show();
        for (const char* ime : {"mnuNasilnoKnjizenje", "mnuNasilnoRasknjizavanje"})
            EXPECT_EQ(f.findChild<QAction*>(tRadniNalogKratkiLista(ime))->isVisible(), servis);
        // One answer for each of the two commands called below.
        poruke.odgovori = {6, 6};
        f.NasilnoKnjizenje();
        EXPECT_EQ(zn(z, "Znl_Proknjizeno_Rob").toInt() != 0, servis);
        // The form's current row must agree with the table without being reopened, since the next
        // command starts from that row.
        EXPECT_EQ(f.vrednost(tRadniNalogKratkiLista("Znl_Proknjizeno_Rob")).toInt() != 0, servis);
        f.NasilnoRasknjizavanje();
        // Holds in both modes: without service mode the flag was never set, and in service mode
        // the second command has cleared it.
        EXPECT_EQ(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
    }
    // Stock never moved.
    EXPECT_DOUBLE_EQ(stanje(magacin, proizvod), 0);
    // A true posting would have left 4 of the product and 8 of the material.
    EXPECT_DOUBLE_EQ(stanje(magacin, materijal), 10);
}

// Posting all to the ledger asks from the current row on: "Ne" skips, "Odustajem" stops.
TEST_F(RadniNalogKratkiListaDb, KnjiziSveUFinansijskoPitaRedom) {
    for (int i = 0; i < 3; ++i) nalog();
    F_Radni_Nalog_Kratki_Lista f;
    f.Show();
    // The questions start at the current row, so the first one is chosen to have all three orders
    // ahead.
    f.PostaviRed(0);
    poruke.odgovori = {7, 8};
    f.KnjiziSveUFinansijsko();
    // The 7 skips order 1 and the 8 ends the run at order 2. Two messages, not three, show that
    // the third order was not asked about, and the count below shows that none was posted.
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              tRadniNalogKratkiLista("@elite li proknji`iti radni nalog br. 1"));
    EXPECT_EQ(poruke.poruke[1].tekst,
              tRadniNalogKratkiLista("@elite li proknji`iti radni nalog br. 2"));
    EXPECT_EQ(Sql::skalar(db(), tRadniNalogKratkiLista(
                                    "SELECT COUNT(*) FROM Zag_Nal WHERE Znl_Proknjizeno_Fin <> 0"))
                  .toInt(),
              0);
    poruke.poruke.clear();
    // The current order was never posted to the ledger, so unposting stops with a message.
    f.RasknjizavanjeIzFinansijskog();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke.back().tekst, tRadniNalogKratkiLista("Dokument nije proknji`en"));
}

// The ledger voucher of an order with cents: the materials' values rounded to the cent (333.27
// and 93) on both sides; unposted from the ledger, the voucher is gone and the order as it was.
TEST_F(RadniNalogKratkiListaDb, FinansijskoSaCentima) {
    clsKonta konta;
    const int trosak = konta.Dodaj(tRadniNalogKratkiLista("5110"), tRadniNalogKratkiLista("T"), {},
                                   false, false, false);
    const int zalihe = konta.Dodaj(tRadniNalogKratkiLista("1010"), tRadniNalogKratkiLista("M"), {},
                                   false, false, false);
    const int dokId =
        Sql::skalar(db(),
                    tRadniNalogKratkiLista("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'RN'"))
            .toInt();
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dokId);
    ASSERT_GT(zh, 0);
    // The scheme has two lines with the same element, MATERIJAL: one debits the cost account and
    // the other credits the stock account. The same amount thus falls on both sides and the
    // voucher balances.
    for (const auto& [kon, dug] : {std::pair{trosak, true}, std::pair{zalihe, false}}) {
        clsShemeKnjizenja::Stavka l;
        l.Kon_Id = kon;
        l.Ke_Id = Sql::skalar(db(),
                              tRadniNalogKratkiLista(
                                  "SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND "
                                  "Ke_Naziv = 'MATERIJAL'"),
                              {{tRadniNalogKratkiLista("d"), dokId}})
                      .toInt();
        // The two flags are set as opposites, so a line posts to exactly one side.
        l.Sh_Dugovna = dug;
        l.Sh_Potrazna = !dug;
        ASSERT_GT(sh.DodajStavku(zh, l), 0);
    }
    int z = nalogSaCentima();
    ASSERT_TRUE(rn.Proknjizi(z));
    const QStringList tabele{tRadniNalogKratkiLista("Zag_Kn"), tRadniNalogKratkiLista("Stv_Kn"),
                             tRadniNalogKratkiLista("Zag_Nal")};
    // Taken after the stock posting but before the ledger posting. Zag_Nal is included so that the
    // order's ledger mark and any other column changed by the posting must return too.
    const QString pre = test::otisakTabela(db(), tabele);
    F_Radni_Nalog_Kratki_Lista f;
    f.Show();
    naRed(f, z);
    poruke.odgovori = {6};
    f.KnjiziSveUFinansijsko();
    ASSERT_NE(zn(z, "Znl_Proknjizeno_Fin").toInt(), 0);
    // Adds up one side of one account over the voucher lines, so the check does not depend on how
    // many lines the amount is spread over.
    const auto suma = [&](const char* kolona, int kon) {
        return LagerDb::broj(tRadniNalogKratkiLista("SELECT SUM(") + QLatin1String(kolona) +
                                 tRadniNalogKratkiLista(") FROM Stv_Kn WHERE Kon_Id = :k"),
                             {{tRadniNalogKratkiLista("k"), kon}});
    };
    // 333.26667 becomes 333.27, and with 93 that makes 426.27.
    EXPECT_NEAR(suma("Skn_Duguje", trosak), 426.27, 1e-9);
    EXPECT_NEAR(suma("Skn_Potrazuje", zalihe), 426.27, 1e-9);
    EXPECT_NEAR(suma("Skn_Potrazuje", trosak) + suma("Skn_Duguje", zalihe), 0, 1e-9);
    // Chooses the order again, so that unposting does not depend on where the posting run left the
    // current row.
    naRed(f, z);
    f.RasknjizavanjeIzFinansijskog();
    EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
}

// The selection narrows the list (not for "UGOSTITELJ"); its description lines; the old code
// leads the product's name only under "IR STARA SIFRA", while a line always shows it.
TEST_F(RadniNalogKratkiListaDb, SelekcijaINazivi) {
    // Without a WHERE this renames every product, so P and M both read "Hleb". The selection has
    // to tell them apart by id, not by name.
    Sql::izvrsi(
        db(), tRadniNalogKratkiLista("UPDATE Roba SET Rob_NAZIV = 'Hleb', Rob_Stara_Sifra = 'A7', "
                                     "Rob_Sifra_Dob = 'X1'"));
    // Three orders that differ in what the selection looks at: P in the first location in June
    // 2026, M in the second in August 2026, and P in the first in August 2025.
    const int a = nalog();
    const int b = rn.Dodaj(drugi, materijal, 2, tRadniNalogKratkiLista("0002/26"),
                           QDateTime(QDate(2026, 8, 1), QTime(0, 0)), 1, 0, 0);
    rn.Dodaj(magacin, proizvod, 3, tRadniNalogKratkiLista("0003/25"),
             QDateTime(QDate(2025, 8, 1), QTime(0, 0)), 1, 0, 0);
    struct Slucaj {
        const char* delatnost;
        int zlg, rob;
        QDate od, doo;
        int redova;
        QStringList labele;
    };
    const QDate jan(2026, 1, 1), dec(2026, 12, 31);
    // The year 2026 leaves two orders; adding the first location leaves one. A start of 1 July
    // with no end finds only the August 2026 order. In the last case the selection would match
    // nothing, yet all three are listed, while the description lines still name everything
    // selected.
    const Slucaj slucajevi[] = {
        {"", 0, 0, jan, dec, 2, {tRadniNalogKratkiLista("Za razdoblje:")}},
        {"",
         magacin,
         0,
         jan,
         dec,
         1,
         {tRadniNalogKratkiLista("Lager:"), tRadniNalogKratkiLista("Za razdoblje:")}},
        {"", 0, materijal, QDate(), QDate(), 1, {tRadniNalogKratkiLista("Proizvod:")}},
        {"", 0, 0, QDate(), QDate(), 3, {}},
        {"", 0, 0, QDate(2026, 7, 1), QDate(), 1, {tRadniNalogKratkiLista("Za razdoblje:")}},
        {"UGOSTITELJ",
         magacin,
         materijal,
         jan,
         dec,
         3,
         {tRadniNalogKratkiLista("Lager:"), tRadniNalogKratkiLista("Proizvod:"),
          tRadniNalogKratkiLista("Za razdoblje:")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.delatnost) + " " + std::to_string(c.redova));
        sesija().strVrstaDelatnosti = tRadniNalogKratkiLista(c.delatnost);
        // Makes Labele callable from the test through a using declaration, without changing the
        // form's own class.
        struct Lista : F_Radni_Nalog_Kratki_Lista {
            using F_Radni_Nalog_Kratki_Lista::Labele;
        } f;
        // The selection is put into the fields before Show, which lists the orders by it.
        f.lngZlgId = c.zlg;
        f.lngRobId = c.rob;
        f.dtOd = c.od;
        f.dtDo = c.doo;
        f.Show();
        EXPECT_EQ(f.brojRedova(), c.redova);
        RecordSet l = f.Labele();
        QStringList labele;
        // Hides the fixture's counter of the same name on purpose of this loop: the description
        // lines must be numbered from 1 without gaps.
        int rbr = 0;
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            EXPECT_EQ(l.value(tRadniNalogKratkiLista("Rbr")).toInt(), ++rbr);
            labele << l.value(tRadniNalogKratkiLista("labela")).toString();
            if (labele.back() == tRadniNalogKratkiLista("Proizvod:")) {
                EXPECT_EQ(l.value(tRadniNalogKratkiLista("Tekst")).toString(),
                          tRadniNalogKratkiLista("Hleb"));
            }
            if (labele.back() == tRadniNalogKratkiLista("Lager:")) {
                EXPECT_EQ(l.value(tRadniNalogKratkiLista("Tekst")).toString(),
                          tRadniNalogKratkiLista("Magacin"));
            }
        }
        // Compares the whole list, so a missing, extra or misplaced description line fails.
        EXPECT_EQ(labele, c.labele);
    }
    sesija().strVrstaDelatnosti.clear();
    for (bool stara : {false, true}) {
        // The setting is in place before the form is made, and a new form is opened for each
        // value.
        sesija().blnIRStaraSifra = stara;
        F_Radni_Nalog_Kratki_Lista f;
        f.Show();
        naRed(f, a);
        EXPECT_EQ(f.vrednost(tRadniNalogKratkiLista("Rob_Naziv")).toString(),
                  stara ? tRadniNalogKratkiLista("A7:Hleb") : tRadniNalogKratkiLista("Hleb"));
        EXPECT_EQ(StavkeRegistra::vrednost(f.gridStavki(), "Rob_Naziv").toString(),
                  tRadniNalogKratkiLista("Hleb(A7)[X1]"));
    }
    // SetUp here does not reset this setting, so the test puts it back itself.
    sesija().blnIRStaraSifra = false;
    (void)b;
}

// The header dialog: this year's proposals, the checks in their order, a bad number kept from
// being saved as 0, and a posted order's locks.
TEST_F(RadniNalogKratkiListaDb, ZaglavljeNaloga) {
    F_Radni_Nalog_Kratki_Det d;
    // In this test 2 opens the dialog for a new order, while 1, used further down together with
    // Znl_Id, opens an existing one. Both must be set before Ucitaj, which fills the fields.
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(d, tRadniNalogKratkiLista("txtBrDok"))->text(),
              tRadniNalogKratkiLista("0001/26"));
    EXPECT_EQ(deo<QLineEdit>(d, tRadniNalogKratkiLista("txtRbr"))->text(),
              tRadniNalogKratkiLista("1"));
    // Several stock locations: none is proposed.
    EXPECT_EQ(PoljaSelekcije::idIz(deo<QLabel>(d, tRadniNalogKratkiLista("lblLag"))), 0);
    struct Slucaj {
        const char *rbr, *brDok;
        bool lager, proizvod;
        const char *kolicina, *poruka;
    };
    // Each row gets one check further than the row before, so the single message expected shows
    // both the check and its place in the order. In the last row all else is valid and only the
    // unreadable quantity stops the saving.
    const Slucaj slucajevi[] = {
        {"", "", false, false, "", "Redni broj je obavezan za unos!"},
        {"1,5", "", false, false, "", "Redni broj je neispravno une{en!"},
        {"1", "", false, false, "", "Broj dokumenta je obavezan za unos!"},
        {"1", "0001/26", false, false, "", "Lager je obavezan za unos !"},
        {"1", "0001/26", true, false, "", "Proizvod je obavezan za unos !"},
        {"1", "0001/26", true, true, "abc", "Greska pri unosu"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        deo<QLineEdit>(d, tRadniNalogKratkiLista("txtRbr"))->setText(tRadniNalogKratkiLista(c.rbr));
        deo<QLineEdit>(d, tRadniNalogKratkiLista("txtBrDok"))
            ->setText(tRadniNalogKratkiLista(c.brDok));
        deo<QLineEdit>(d, tRadniNalogKratkiLista("txtKolicina"))
            ->setText(tRadniNalogKratkiLista(c.kolicina));
        PoljaSelekcije::postavi(deo<QLabel>(d, tRadniNalogKratkiLista("lblLag")),
                                c.lager ? magacin : 0, tRadniNalogKratkiLista("M"));
        PoljaSelekcije::postavi(deo<QLabel>(d, tRadniNalogKratkiLista("lblProizvod")),
                                c.proizvod ? proizvod : 0, tRadniNalogKratkiLista("P"));
        poruke.poruke.clear();
        test::klikni(d, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke.back().tekst, tRadniNalogKratkiLista(c.poruka));
        EXPECT_EQ(broj("Zag_Nal"), 0);
    }
    // An empty quantity is 0.
    deo<QLineEdit>(d, tRadniNalogKratkiLista("txtKolicina"))->clear();
    test::klikni(d, "cmdSnimi");
    // After saving, the dialog carries the id of the order it has just created.
    ASSERT_GT(d.Znl_Id, 0);
    EXPECT_DOUBLE_EQ(zn(d.Znl_Id, "Znl_Kolicina").toDouble(), 0);

    int z = nalog();
    ASSERT_TRUE(rn.Proknjizi(z));
    F_Radni_Nalog_Kratki_Det p;
    p.EditMod = 1;
    p.Znl_Id = z;
    p.Ucitaj();
    EXPECT_FALSE(deo<QLineEdit>(p, tRadniNalogKratkiLista("txtKolicina"))->isEnabled());
    EXPECT_FALSE(deo<QLineEdit>(p, tRadniNalogKratkiLista("txtCena"))->isEnabled());
    // The sales price stays open on a posted order, while the quantity and the cost price, which
    // the stock posting used, are locked.
    EXPECT_TRUE(deo<QLineEdit>(p, tRadniNalogKratkiLista("txtProdCen"))->isEnabled());
    // isHidden and not isVisible: this dialog is never shown, so isVisible would be false for each
    // of its buttons and would prove nothing.
    EXPECT_TRUE(deo<QPushButton>(p, tRadniNalogKratkiLista("cmdZlg"))->isHidden());
    EXPECT_TRUE(deo<QPushButton>(p, tRadniNalogKratkiLista("cmdProizvod"))->isHidden());
}

// The header shows the cost price to the cent; saved as shown it keeps its decimals, so that
// unposting takes the product back at the price it came in at. A typed price is taken as typed.
TEST_F(RadniNalogKratkiListaDb, ZaglavljeCuvaCenuKostanja) {
    int z = nalogSaCentima();
    // The product already has stock at another price, so posting mixes the two: (1.5 x 150.25 +
    // 426.26667) / 4 = 162.9104175. Only taking out the exact cost restores the 150.25.
    pozicija(proizvod, 1.5, 150.25, 0, magacin);
    const QString pre = test::otisakTabela(db(), {tRadniNalogKratkiLista("Stv_Lag")});
    ASSERT_TRUE(rn.Proknjizi(z));
    // Opens the order, types the given prices and saves. A null cena leaves the cost price field
    // untouched as loaded, which is the case of a price shown to the cent and saved as shown; the
    // sales price is typed each time.
    const auto sacuvaj = [&](const char* cena, const char* prodCena) {
        F_Radni_Nalog_Kratki_Det d;
        d.EditMod = 1;
        d.Znl_Id = z;
        d.Ucitaj();
        if (cena)
            deo<QLineEdit>(d, tRadniNalogKratkiLista("txtCena"))
                ->setText(tRadniNalogKratkiLista(cena));
        deo<QLineEdit>(d, tRadniNalogKratkiLista("txtProdCen"))
            ->setText(tRadniNalogKratkiLista(prodCena));
        test::klikni(d, "cmdSnimi");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    };
    // The order is posted here, so only the sales price can change. Had the shown 170.51 been
    // stored, unposting would take out 426.275 and the fingerprint below would differ.
    sacuvaj(nullptr, "199.99");
    EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), 170.506668, 1e-9);
    EXPECT_NEAR(zn(z, "Znl_Prod_Cena").toDouble(), 199.99, 1e-9);
    ASSERT_TRUE(rn.Rasknjizi(z));
    EXPECT_EQ(test::otisakTabela(db(), {tRadniNalogKratkiLista("Stv_Lag")}), pre);
    // Now unposted, so the cost price can be edited. The typed 170.5 is near the stored 170.506668
    // but is a real change, and the old decimals must not be kept.
    sacuvaj("170.5", "0");
    EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), 170.5, 1e-9);
}

// The menu's dispatcher makes both registers by their names.
TEST_F(RadniNalogKratkiListaDb, DispecerOtvaraRegistre) {
    // The unique_ptr deletes the object the dispatcher hands over. qobject_cast gives null both
    // for no object and for an object of another class, so one check covers both.
    std::unique_ptr<QObject> a(
        modMetod::DajObjekat(tRadniNalogKratkiLista("F_Radni_Nalog_Kratki_Lista")));
    EXPECT_NE(qobject_cast<F_Radni_Nalog_Kratki_Lista*>(a.get()), nullptr);
    std::unique_ptr<QObject> b(
        modMetod::DajObjekat(tRadniNalogKratkiLista("F_RN_Kratki_Braven_Lista")));
    EXPECT_NE(qobject_cast<F_RN_Kratki_Braven_Lista*>(b.get()), nullptr);
}

// One posted order of 3.333 @ 99.99 and 7.5 @ 12.40 printed alone: each line's quantity as
// typed and quantity x price = its value, every number inside its column, nothing cut.
TEST_F(RadniNalogKratkiListaDb, StampaJednogKaoOtkucana) {
    int z = nalogSaCentima();
    ASSERT_TRUE(rn.Proknjizi(z));
    F_Radni_Nalog_Kratki_Lista f;
    f.Show();
    naRed(f, z);
    // The report object is shared by the whole program and may still hold an earlier report.
    // Emptying its source first proves that the one examined below came from this printing.
    Izv_Opsti::instanca().rptIzvor.reset();
    {
        const test::OdgovoriIzbora pregled;
        f.StampajJedan();
        EXPECT_EQ(pregled.prikazane, std::vector<QString>{s("Izv_Opsti")});
    }
    // Keeps the report's source in a variable of its own; the null check must come before it is
    // dereferenced for the layout check.
    const auto m = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(m, nullptr);
    test::StraneIzgleda(*m).KaoOtkucana({{3.333, 0, 0}, {7.5, 0, 0}},
                                        kDatumRadniNalogKratkiLista.date());
}

}  // namespace

// The book entry dialog: the cost rows' sums and what they make of the entry and its buttons,
// the save's checks in their order, the next ordinal offered, the duplicates of the active firm
// only, days to pay and the VAT month, the first save staying on the cost rows and the
// pre-invoice's payments taken over when the user agrees.
#include "purchasing/knjiga/F_Ur_Knjiga_Det.h"
#include "purchasing/knjiga/UnosKnjige.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

using test::danPredracuna;
// Row ids of the 20% and 10% rates, not the percentages themselves.
constexpr int kStopa20 = 4, kStopa10 = 5;

// Builds on PredracuniDb for the suppliers, payments and recorded messages, and adds entries of
// the book and dialogs that are loaded but never shown.
class UrKnjigaDetDb : public test::PredracuniDb {
  protected:
    // Writes the entry straight into the table. It sets no cost type, which the last check of
    // ProvereRedom relies on, and a firm other than 1 is created first.
    int unos(int redBr, const char* brDok, int kom = 1) {
        if (kom != 1) test::dodajFirmu(db(), kom);
        return id(
            "INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
            "Zur_Datum_Knjizenja, Zur_Ino) VALUES (:k, :p, :r, :b, '2027-02-01', "
            "'2027-02-01', 0) RETURNING Zur_Id",
            {{s("k"), kom}, {s("p"), domaci}, {s("r"), redBr}, {s("b"), QString::fromUtf8(brDok)}});
    }
    // A dialog loaded for a new entry of the series, its supplier and number filled.
    std::unique_ptr<F_Ur_Knjiga_Det> novi(bool ino, int pl, const char* brDok) {
        auto d = std::make_unique<F_Ur_Knjiga_Det>();
        // Mode and series must be set before Ucitaj, which prepares the dialog from them.
        d->EditMod = 2;
        d->blnInostrani = ino;
        d->Ucitaj();
        // The supplier is kept in the label's Tag as a prefix and an id, such as "PL12"; "FL1" in
        // a later test is a natural person. With pl 0 the Tag is left alone, which gives the case
        // without a supplier.
        if (pl > 0)
            d->findChild<QLabel*>(s("lblPL"))
                ->setProperty("Tag", QString(s("PL") + QString::number(pl)));
        d->findChild<QLineEdit*>(s("txtBrDok"))->setText(s(brDok));
        return d;
    }
    QLineEdit* tekst(QObject* d, const char* ime) { return d->findChild<QLineEdit*>(s(ime)); }
    // A VezaPolje is looked up through the name of its label, since that is the name the tests
    // know; null when no field has such a label.
    VezaPolje* veza(QObject* d, const char* ime) {
        for (VezaPolje* v : d->findChildren<VezaPolje*>())
            if (v->natpis()->objectName() == s(ime)) return v;
        return nullptr;
    }
    // Lives as long as the fixture, so amounts are written and read as "2.300,00", with a comma
    // for the decimals.
    test::SrpskiLokalUTestu lokal;
};

TEST_F(UrKnjigaDetDb, ZbirTroskovaIDugmad) {
    const int a = tipTroska("Usluge", "A"), b = tipTroska("Zakup", "B");
    const int zur = unos(1, "R-1");
    clsTroskovi t;
    // Each row of redovi is type, goods flag, rate, amount with tax and tax. In the first case
    // 1200 + 1100 = 2300 and 200 + 100 = 300, and two rates leave the entry without one. In the
    // second, 3.333 * 99.99 is about 333.267, and with 0.01 added it lies within half a cent of
    // 333.28. One goods row is enough to take away the rate button, while the type button goes
    // only with two types.
    const struct {
        const char* opis;
        std::vector<std::tuple<int, int, int, double, double>> redovi;  // type, goods, rate
        double vrednost, porez;
        int porId;
        bool bezTipa, pdv, dugmeStope, dugmeTipa;
        const char* stope;
    } slucajevi[] = {
        {"two types at two rates",
         {{a, 0, kStopa20, 1200, 200}, {b, 0, kStopa10, 1100, 100}},
         2300,
         300,
         0,
         true,
         true,
         false,
         false,
         "20,10"},
        {"one type, one rate, with cents",
         {{a, 0, kStopa20, 3.333 * 99.99, 55.54}, {a, 0, kStopa20, 0.01, 0}},
         333.28,
         55.54,
         kStopa20,
         false,
         true,
         true,
         true,
         "20"},
        {"no rate and no type", {{0, 0, 0, 50, 0}}, 50, 0, 0, true, false, true, true, ""},
        {"a goods row",
         {{0, 1, kStopa20, 120, 20}},
         120,
         20,
         kStopa20,
         true,
         true,
         false,
         true,
         "20"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Rows of the case before would otherwise be added into this sum.
        Sql::izvrsi(db(), s("DELETE FROM UR_Troskovi"));
        // The entry starts each case with type A, so a missing type afterwards proves that saving
        // the sum cleared it.
        Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Tur_Id = :t WHERE Zur_Id = :z"),
                    {{s("t"), a}, {s("z"), zur}});
        for (const auto& [tur, tr, por, iznos, porez] : c.redovi)
            ASSERT_GT(t.Dodaj(zur, tur, tr, 0, por, iznos, porez), 0);
        const unosKnjige::ZbirTroskova z = unosKnjige::SaberiTroskove(zur);
        ASSERT_TRUE(z.imaRedova);
        EXPECT_NEAR(z.vrednost, c.vrednost, 0.005);
        EXPECT_EQ(z.stope, s(c.stope));
        EXPECT_EQ(z.dugmeStope(), c.dugmeStope);
        EXPECT_EQ(z.dugmeTipa(), c.dugmeTipa);
        ASSERT_EQ(unosKnjige::SnimiZbirTroskova(zur, z), zur);
        // A new object reads the entry back from the database, so what is checked is the saved row
        // and not the values in z.
        clsZurKnjiga k;
        ASSERT_TRUE(k.PostaviSvojstva(zur));
        EXPECT_NEAR(k.dblVrednost, c.vrednost, 0.005);
        EXPECT_NEAR(k.dblPorez, c.porez, 0.005);
        // An id of 0 or below counts as no rate, whichever of them the class gives for an empty
        // column.
        EXPECT_EQ(k.lngPorId > 0 ? k.lngPorId : 0, c.porId);
        EXPECT_EQ(k.lngTurId <= 0, c.bezTipa);
        EXPECT_EQ(k.blnPDV, c.pdv);
    }
    // The entry reopened with its rows: the sums shown, disabled, the buttons hidden.
    Sql::izvrsi(db(), s("DELETE FROM UR_Troskovi"));
    t.Dodaj(zur, a, 0, 0, kStopa20, 1200, 200);
    t.Dodaj(zur, b, 0, 0, kStopa10, 1100, 100);
    // The sum is saved before the dialog opens, because the dialog is to show an entry whose
    // header already follows its rows.
    unosKnjige::SnimiZbirTroskova(zur, unosKnjige::SaberiTroskove(zur));
    F_Ur_Knjiga_Det d;
    d.EditMod = 1;
    d.Zur_Id = zur;
    d.Ucitaj();
    EXPECT_EQ(tekst(&d, "txtVrednost")->text(), s("2.300,00"));
    EXPECT_EQ(tekst(&d, "txtPorez")->text(), s("300,00"));
    EXPECT_FALSE(tekst(&d, "txtVrednost")->isEnabled());
    EXPECT_EQ(veza(&d, "lblPorez")->natpis()->text(), s("20,10"));
    // Opening clears the entry's own cost type once it has rows.
    EXPECT_EQ(veza(&d, "lblTur")->natpis()->text(), QString());
    EXPECT_EQ(unosKnjige::SaberiTroskove(zur).oznake, s("A,B"));
    // isHidden() is true only for a widget that was hidden explicitly. isVisible() would be false
    // for all of them here, as the dialog itself is never shown.
    EXPECT_TRUE(veza(&d, "lblPorez")->dugme()->isHidden());
    EXPECT_TRUE(veza(&d, "lblTur")->dugme()->isHidden());
    EXPECT_EQ(d.rsTroskovi().RecordCount(), 2);
}

TEST_F(UrKnjigaDetDb, ProvereRedom) {
    const int evro = id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
    // Each case passes the checks of the ones before it in its series and fails the next, which
    // fixes their order. pl points to the fixture's supplier id, null for none, and a null poruka
    // means the entry is accepted. The last case shows that a domestic entry may have an empty
    // amount and that its exchange rate is not looked at, even when it is "x".
    const struct {
        bool ino;
        int* pl;
        const char* brDok;
        bool datum;
        const char* vrednost;
        bool valuta;
        const char* kurs;
        const char* poruka;
    } slucajevi[] = {
        {false, nullptr, "R", true, "1", false, "0", "Dobavlja~a niste uneli !"},
        {false, &domaci, "", true, "1", false, "0", "Broj dokumenta niste uneli !"},
        {false, &domaci, "R", false, "1", false, "0", "Datum niste uneli !"},
        {false, &domaci, "R", true, "x", false, "0", "Neispravna vrednost !"},
        {true, &domaci, "R", true, "1", false, "0", "U|ite u (kroz selekciju) u doma}e ra~une!"},
        {false, &inostrani, "R", true, "1", false, "0",
         "U|ite u (kroz selekciju) u inostrane ra~une!"},
        {true, &inostrani, "R", true, "1", false, "0", "Niste uneli stranu valutu !"},
        {true, &inostrani, "R", true, "1", true, "x", "Niste dobro uneli kurs !"},
        {true, &inostrani, "R", true, "1", true, "0", "Niste uneli kurs !"},
        {true, &inostrani, "R", true, "1", true, "117,25", nullptr},
        {false, &domaci, "R", true, "", false, "x", nullptr},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.poruka ? c.poruka : "accepted");
        poruke.poruke.clear();
        auto d = novi(c.ino, c.pl ? *c.pl : 0, c.brDok);
        // An empty date has to be set on purpose, so the field does not hold a date when the check
        // runs.
        if (!c.datum) d->findChild<DatumPolje*>(s("dtpDatum"))->postavi({});
        tekst(d.get(), "txtVrednost")->setText(s(c.vrednost));
        if (c.valuta) veza(d.get(), "lblValuta")->postavi(evro, s("Evro"));
        tekst(d.get(), "txtKurs")->setText(s(c.kurs));
        EXPECT_EQ(d->ProveriUnos(), c.poruka == nullptr);
        if (!c.poruka) continue;
        // Exactly one message: the first failed check ends the rest.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni ra~un"));
    }
    // A changed entry without cost rows needs a cost type.
    const int zur = unos(5, "R-5");
    F_Ur_Knjiga_Det d;
    d.EditMod = 1;
    d.Zur_Id = zur;
    d.Ucitaj();
    // Emptied after loading, so only what ProveriUnos says is looked at.
    poruke.poruke.clear();
    EXPECT_FALSE(d.ProveriUnos());
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke[0].tekst, s("Tip tro{ka niste uneli !"));
}

TEST_F(UrKnjigaDetDb, RedniBrojIDupliSamoAktivneFirme) {
    // The highest ordinal is 1 in the active firm and 7 in the other, so the next number offered
    // must be 2; 8 would mean that both firms were counted.
    unos(1, "R-1");
    unos(7, "R-9", 2);  // another firm's entry of the same supplier and number
    auto d = novi(false, domaci, "R-9");
    tekst(d.get(), "txtRbr")->setText(s("1"));
    // The answers are queued in order: the first closes the notice that the ordinal is taken, the
    // second agrees to the new one. The check still returns false, and only the next call passes
    // with ordinal 2.
    poruke.odgovori = {Poruke::IzlazKlikni, Poruke::IzlazDa};
    EXPECT_FALSE(d->ProveriUnos());
    EXPECT_EQ(poruke.poruke.at(0).tekst, s("Redni broj ve} postoji !"));
    EXPECT_EQ(tekst(d.get(), "txtRbr")->text(), s("2"));
    poruke.poruke.clear();
    // R-9 of the same supplier exists only in firm 2, so nothing is asked.
    EXPECT_TRUE(d->ProveriUnos());
    EXPECT_TRUE(poruke.poruke.empty());
    // The same supplier's number in the active firm asks before it is saved.
    d->findChild<QLineEdit*>(s("txtBrDok"))->setText(s("R-1"));
    // "Ne" to the question about the duplicate must stop the save.
    poruke.odgovori = {Poruke::IzlazKlikni, Poruke::IzlazNe};
    EXPECT_FALSE(d->ProveriUnos());
    EXPECT_EQ(poruke.poruke.at(0).tekst,
              s("Ova kombinacija dobavlja~a i broja dokumenta ve} postoji !"));
}

TEST_F(UrKnjigaDetDb, DanaValutaIMesecPDV) {
    auto d = novi(false, domaci, "R-1");
    auto* datum = d->findChild<DatumPolje*>(s("dtpDatum"));
    auto* valuta = d->findChild<DatumPolje*>(s("dtpValuta"));
    datum->postavi(danPredracuna(2011, 3, 10));
    // Days and due date drive each other: 10 March plus 15 days gives 25 March, and a due date of
    // 5 March gives -5 days.
    tekst(d.get(), "txtDana")->setText(s("15"));
    EXPECT_EQ(valuta->vrednost(), danPredracuna(2011, 3, 25));
    valuta->postavi(danPredracuna(2011, 3, 5));
    EXPECT_EQ(tekst(d.get(), "txtDana")->text(), s("-5"));
    // Text that is not a number leaves the due date where it was.
    tekst(d.get(), "txtDana")->setText(s("x"));
    EXPECT_EQ(valuta->vrednost(), danPredracuna(2011, 3, 5));
    // Only the month matters for the VAT date: 27 April is picked and 15 April is stored.
    d->findChild<DatumPolje*>(s("dtpDatumPDV"))->postavi(danPredracuna(2011, 4, 27));
    tekst(d.get(), "txtVrednost")->setText(s("1.200,00"));
    d->findChild<QPushButton*>(s("cmdSnimi"))->click();
    ASSERT_GT(d->Zur_Id, 0);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zur_Datum_PDV FROM Zu_Rac WHERE Zur_Id = :z"),
                          {{s("z"), d->Zur_Id}})
                  .toDateTime(),
              danPredracuna(2011, 4, 15));
    // The first save stays open, on the cost rows.
    EXPECT_EQ(d->EditMod, 1);
    EXPECT_EQ(d->SSTab->currentIndex(), 1);
    EXPECT_TRUE(d->SSTab->isTabEnabled(1));
}

TEST_F(UrKnjigaDetDb, PredlogPorezaIzVrednosti) {
    test::OdgovoriIzbora izbori;
    // Plays the rate chooser: it sets on the form the properties that the dialog reads after a
    // choice.
    const auto porez = [](QObject* f) {
        f->setProperty("Por_Id", kStopa20);
        f->setProperty("Por_Stopa", 20);
        f->setProperty("Por_Opis", s("Opsta"));
    };
    // The amount includes the tax, so the proposal is 1200 * 20 / 120 = 200. It replaces only a
    // tax that is 0 or empty; the typed 150 stays.
    for (const auto& [unet, ocekivan] :
         {std::pair{"0", "200,00"}, {"150,00", "150,00"}, {"", "200,00"}}) {
        auto d = novi(false, domaci, "R-1");
        d->findChild<QCheckBox*>(s("chkPDV"))->setChecked(true);
        tekst(d.get(), "txtVrednost")->setText(s("1.200,00"));
        tekst(d.get(), "txtPorez")->setText(s(unet));
        izbori.izbori[s("F_Porez_Izbor")] = {porez};
        veza(d.get(), "lblPorez")->dugme()->click();
        EXPECT_EQ(tekst(d.get(), "txtPorez")->text(), s(ocekivan));
    }
}

TEST_F(UrKnjigaDetDb, NoviRacunPreuzimaUplatePredracuna) {
    test::OdgovoriIzbora izbori;
    const int p =
        id("INSERT INTO Zu_Pred (Kom_Id, Pl_Id, Zupr_Red_Br, Zupr_Br_Dok, Zupr_Datum, "
           "Zupr_Vrednost) VALUES (1, :p, 1, 'P', '2027-01-05', 200) RETURNING Zupr_Id",
           {{s("p"), domaci}});
    // The payments come to 130.75, more than the invoice of 100.01, so the second one has to be
    // split.
    uplata(p, 60.5);
    uplata(p, 70.25);
    // Also checks that the chooser was given the invoice's supplier, so that it can offer that
    // supplier's pre-invoices.
    const auto izborPredracuna = [&](QObject* f) {
        EXPECT_EQ(f->property("lngPlId").toInt(), domaci);
        f->setProperty("Zupr_Id", p);
        f->setProperty("Zupr_Br_Dok", s("P"));
    };
    // The dialog asks before it moves them: "Ne" leaves every link on the pre-invoice.
    const auto pre = veze();
    auto ne = novi(false, domaci, "R-0");
    tekst(ne.get(), "txtVrednost")->setText(s("100,01"));
    izbori.izbori[s("F_UP_Izbor")] = {izborPredracuna};
    veza(ne.get(), "lblUP")->dugme()->click();
    poruke.poruke.clear();
    poruke.odgovori = {Poruke::IzlazNe};
    ne->findChild<QPushButton*>(s("cmdSnimi"))->click();
    // "Ne" refuses only the transfer; the invoice itself is saved.
    ASSERT_GT(ne->Zur_Id, 0);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("@elite li prebaciti uplate sa predra~una na ra~un ?"));
    EXPECT_EQ(veze(), pre);

    auto d = novi(false, domaci, "R-1");
    tekst(d.get(), "txtVrednost")->setText(s("100,01"));
    izbori.izbori[s("F_UP_Izbor")] = {izborPredracuna};
    veza(d.get(), "lblUP")->dugme()->click();
    poruke.odgovori = {Poruke::IzlazDa};
    d->findChild<QPushButton*>(s("cmdSnimi"))->click();
    ASSERT_GT(d->Zur_Id, 0);
    // The links are sorted by the invoice they name. The first payment goes over whole, 60.50, and
    // the second gives the remaining 100.01 - 60.50 = 39.51; its rest, 70.25 - 39.51 = 30.74,
    // stays on the pre-invoice.
    std::vector<double> naRacunu, naPredracunu;
    for (const auto& [linija, zupr, zur, iznos] : veze())
        (zur == d->Zur_Id ? naRacunu : naPredracunu).push_back(iznos);
    ASSERT_EQ(naRacunu.size(), 2u);
    EXPECT_NEAR(naRacunu[0], 60.5, 1e-9);
    EXPECT_NEAR(naRacunu[1], 39.51, 1e-9);
    ASSERT_EQ(naPredracunu.size(), 1u);
    EXPECT_NEAR(naPredracunu[0], 30.74, 1e-9);
    // A natural-person supplier opens no pre-invoice chooser.
    auto f = novi(false, 0, "R-2");
    f->findChild<QLabel*>(s("lblPL"))->setProperty("Tag", s("FL1"));
    // Forms shown earlier are forgotten, so an empty list speaks of this click alone.
    izbori.prikazane.clear();
    veza(f.get(), "lblUP")->dugme()->click();
    EXPECT_TRUE(izbori.prikazane.empty());
}

}  // namespace

namespace {

// A cost row typed in the grid: the amount without VAT gives the amount with it at the row's
// rate, the typed tax stays; the delete asks first and "Ne" keeps the row.
TEST_F(UrKnjigaDetDb, RedTroskaUGridu) {
    const int a = tipTroska("Usluge", "A");
    const int zur = unos(1, "R-1");
    clsTroskovi t;
    // The tax of 33.33 is chosen to fit no rate: were it worked out again from 1000 at 20%, it
    // would turn into 200.
    ASSERT_GT(t.Dodaj(zur, a, 0, 0, kStopa20, 0, 33.33), 0);
    F_Ur_Knjiga_Det d;
    d.EditMod = 1;
    d.Zur_Id = zur;
    d.Ucitaj();
    auto* g = d.findChild<QTableView*>(s("grdTroskovi"));
    auto* m = qobject_cast<RecordSetModel*>(g->model());
    ASSERT_NE(m, nullptr);
    int kolona = -1;
    // The column is found by field name, so the test does not depend on the order of columns in
    // the grid.
    for (int i = 0; i < m->columnCount(); ++i)
        if (m->imePolja(i) == s("Iznos_Bez_PDV")) kolona = i;
    ASSERT_GE(kolona, 0);
    // EditRole is the way a cell editor hands over its value, so this takes the path of a typed
    // amount: 1000 without VAT becomes 1000 * 1.20 = 1200 in Ut_Iznos.
    ASSERT_TRUE(m->setData(m->index(0, kolona), 1000.0, Qt::EditRole));
    const RecordSet r = Sql::upit(db(), s("SELECT Ut_Iznos, Ut_Porez FROM UR_Troskovi"));
    EXPECT_NEAR(r.value(0).toDouble(), 1200, 1e-9);
    EXPECT_NEAR(r.value(1).toDouble(), 33.33, 1e-9);
    // The entry's total follows the edited row without a reload.
    EXPECT_EQ(tekst(&d, "txtVrednost")->text(), s("1.200,00"));
    // The delete button works on the grid's current row, so one must be set first.
    g->setCurrentIndex(m->index(0, 0));
    poruke.odgovori = {Poruke::IzlazNe};
    d.findChild<QPushButton*>(s("cmdBrisi"))->click();
    EXPECT_EQ(poruke.poruke.back().tekst, s("Jeste li sigurni da ho}ete da obri{ete ovaj tro{ak?"));
    EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM UR_Troskovi")).toInt(), 1);
    poruke.odgovori = {Poruke::IzlazDa};
    d.findChild<QPushButton*>(s("cmdBrisi"))->click();
    EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM UR_Troskovi")).toInt(), 0);
}

}  // namespace

namespace {

// Rows of two cost types at two rates take the entry's own cost type and rate: the header's
// fields follow, so saving the header does not write them back.
TEST_F(UrKnjigaDetDb, ZbirPrazniTipIStopuZaglavlja) {
    const int a = tipTroska("Usluge", "A"), b = tipTroska("Zakup", "B");
    const int zur = unos(1, "R-1");
    // The entry has its own type and rate before any row exists, so the dialog loads them into its
    // fields; these are the values that must not survive.
    Sql::izvrsi(db(),
                s("UPDATE Zu_Rac SET Tur_Id = :t, Por_Id = :p, Zur_PDV = -1 WHERE Zur_Id = :z"),
                {{s("t"), a}, {s("p"), kStopa20}, {s("z"), zur}});
    F_Ur_Knjiga_Det d;
    d.EditMod = 1;
    d.Zur_Id = zur;
    d.Ucitaj();
    ASSERT_EQ(veza(&d, "lblTur")->id(), a);
    clsTroskovi t;
    ASSERT_GT(t.Dodaj(zur, a, 0, 0, kStopa20, 120.01, 20), 0);
    ASSERT_GT(t.Dodaj(zur, b, 0, 0, kStopa10, 3.333 * 99.99, 30.3), 0);
    // The rows were added past the dialog, so they are read again before they are summed.
    d.OsveziTroskove();
    d.SaberiTroskove(true, true, true);
    // The id is 0 although the label shows "A,B": the text lists the rows' marks, while the id is
    // what gets saved.
    EXPECT_EQ(veza(&d, "lblTur")->id(), 0);
    EXPECT_EQ(veza(&d, "lblTur")->natpis()->text(), s("A,B"));
    EXPECT_EQ(veza(&d, "lblPorez")->id(), 0);
    // If the fields still held type A and the 20% rate, this save would put them back on the
    // entry.
    d.findChild<QPushButton*>(s("cmdSnimi"))->click();
    const RecordSet r =
        Sql::upit(db(), s("SELECT Tur_Id, Por_Id, Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :z"),
                  {{s("z"), zur}});
    // Both NULL and 0 are accepted as no type and no rate.
    EXPECT_TRUE(r.value(s("Tur_Id")).isNull() || r.value(s("Tur_Id")).toInt() == 0);
    EXPECT_TRUE(r.value(s("Por_Id")).isNull() || r.value(s("Por_Id")).toInt() == 0);
    // 120.01 plus 3.333 * 99.99, about 333.267, gives 453.277, which is within half a cent of
    // 453.28.
    EXPECT_NEAR(r.value(s("Zur_Vrednost")).toDouble(), 453.28, 0.005);
}

}  // namespace

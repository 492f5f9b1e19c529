// The back-office register of retail receipts: opening (one receipt, a cancelled selection,
// "Osveži sve"), the delete checks in order, change and view, the copy with its payment rows,
// the new line's price rules, the cell change, the discount shift and the card kind.
#include "core/Izbori.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "data/modFont.h"
#include "retail/racuni/F_MLP_Ir_Det.h"
#include "retail/racuni/F_MLP_Sel.h"
#include "retail/register/F_MLP_Ir_Lista.h"
#include "retail/register/ListaMLP.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QLabel>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

// Plain UTF-8 to QString, with no other character changed, so the expected messages must be
// spelled exactly as the program emits them, signs such as ` and { included.
QString tReg(const char* t) { return QString::fromUtf8(t); }

// Fixture for the register tests. The base class brings the database, the receipt helpers and the
// recorded messages in `poruke`; this one adds a 20 % tax rate, one article taxed at it, and
// scripted answers for the dialogs the register opens.
class MlpRegistarDb : public test::MaloprodajaDb {
  protected:
    // The base has to be set up first, because the rate and the article are rows written to its
    // database.
    void SetUp() override {
        MaloprodajaDb::SetUp();
        porez20 = stopa(20);
        artikal = roba("A", 13, porez20);
    }
    // The session flags are global to the program, so a test that stops at a failed ASSERT with
    // locking or service mode on would pass them to the next one. TearDown runs in that case too.
    void TearDown() override {
        sesija().blnPotpunoZakljucavanje = false;
        sesija().blnServisniRezim = false;
        MaloprodajaDb::TearDown();
    }
    // A receipt of today with one line of 3.333 x 99.99 at 20 %.
    int racunSaStavkom(const QDateTime& datum = {}) {
        const int z = racun(datum);
        // 3.333 x 99.99 is 333.26667, which becomes 333.27 at 2 decimals. The product is not a
        // whole number of cents, so a total left unrounded shows up in the expectations.
        stavka(z, artikal, porez20, 3.333, 99.99);
        return z;
    }
    // The register opened as the program opens it: with `zimId` on that receipt alone, else
    // through the selection answered by `sel` (nothing: cancelled).
    std::unique_ptr<F_MLP_Ir_Lista> otvori(int zimId,
                                           std::function<void(F_MLP_Sel&)> sel = nullptr) {
        auto f = std::make_unique<F_MLP_Ir_Lista>();
        // The receipt id and the dialog's answer are both in place before Show, because the
        // selection has already been answered by the time Show returns. The caller owns the form,
        // which is destroyed with the returned pointer.
        f->lngZimId = zimId;
        if (sel)
            izbori.izbori[tReg("F_MLP_Sel")].push_back(
                [sel](QObject* o) { sel(*static_cast<F_MLP_Sel*>(o)); });
        else if (zimId == 0)
            izbori.izbori[tReg("F_MLP_Sel")].push_back(nullptr);
        f->Show();
        return f;
    }
    // Accepts the selection with an empty condition and leaves dtOd and dtDo as the dialog holds
    // them. A handler that needs another period changes them after this call.
    static void osveziSve(F_MLP_Sel& d) {
        d.uslov = {};
        d.blnSelektovati = true;
    }
    // Reads the text through the grid's own model, so the formatting and rounding the user sees
    // are what gets compared. The field's index in the record set serves as the model column.
    // Without a current row currentIndex().row() is -1, and the max turns that into the first row.
    QString prikaz(const QTableView* g, const char* polje) {
        const RecordSetModel* m = modRs::ModelGrida(g);
        const int k = m->recordSet().indeksPolja(tReg(polje));
        const QModelIndex i = g->model()->index(std::max(g->currentIndex().row(), 0), k);
        return g->model()->data(i, Qt::DisplayRole).toString();
    }
    // Gives the message texts in the order they were shown, since the last clear of `poruke`. A
    // test clears the list before the step it checks, or earlier messages would be counted as
    // well.
    QStringList tekstovi() {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.tekst;
        return t;
    }
    int brojRacuna() { return id("SELECT COUNT(*) FROM Zim_Rac"); }

    int porez20 = 0, artikal = 0;
    // Works in two directions: `izbori` holds a queue of handlers under each dialog's name, an
    // empty handler meaning cancel, and `prikazane` collects the names of the dialogs that were
    // shown. Assigning a queue replaces what was left in it, while push_back adds to it.
    test::OdgovoriIzbora izbori;
};

// The register's own receipt, or the selection's: a cancelled selection closes it unseen, and
// "Osveži sve" lists the period the dialog returns.
TEST_F(MlpRegistarDb, Otvaranje) {
    const int danas = racunSaStavkom();
    const int ranije = racunSaStavkom(QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    struct Slucaj {
        const char* opis;
        int zimId;
        std::function<void(F_MLP_Sel&)> sel;
        bool vidljiv;
        std::vector<int> redovi;
    };
    const Slucaj slucajevi[] = {
        {"one receipt whatever the period", ranije, nullptr, true, {ranije}},
        {"cancelled selection", 0, nullptr, false, {}},
        {"\"Osvezi sve\": today's period", 0, osveziSve, true, {danas}},
        {"\"Osvezi sve\" over a returned period",
         0,
         [](F_MLP_Sel& d) {
             osveziSve(d);
             // Moves the start alone; dtDo keeps the dialog's value. The range then runs from 1
             // June 2026 and takes in both receipts, while the case before it finds today's
             // receipt alone.
             d.dtOd = QDateTime(QDate(2026, 6, 1), QTime(0, 0));
         },
         true,
         {ranije, danas}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        izbori.prikazane.clear();
        auto f = otvori(c.zimId, c.sel);
        EXPECT_EQ(f->isVisible(), c.vidljiv);
        // A given id must skip the selection entirely, and without one it is shown exactly once,
        // even when it is cancelled. The names are cleared at the top of the loop so that the
        // count belongs to this case.
        EXPECT_EQ(std::count(izbori.prikazane.begin(), izbori.prikazane.end(), tReg("F_MLP_Sel")),
                  c.zimId > 0 ? 0 : 1);
        if (!c.vidljiv) continue;
        std::vector<int> ids;
        // tekuciId reads the current row, so the list is walked by moving that row. The ids are
        // sorted before the comparison because the order of the list is not what is checked here.
        for (int r = 0; r < f->brojRedova(); ++r) {
            f->PostaviRed(r);
            ids.push_back(f->tekuciId());
        }
        std::vector<int> ocekivani = c.redovi;
        std::sort(ids.begin(), ids.end());
        std::sort(ocekivani.begin(), ocekivani.end());
        EXPECT_EQ(ids, ocekivani);
        // Details of the current receipt: the items frame hidden, the payments listed.
        EXPECT_FALSE(f->findChild<QFrame*>(tReg("frmStavke"))->isVisible());
        EXPECT_EQ(f->rsStavke().RecordCount(), 1);
        EXPECT_GT(f->rsPlacanja().RecordCount(), 0);
        f->close();
    }
}

// The list row and the item row of 3.333 x 99.99 at 20 %: rounded on the screen, the tax
// contained in the value; the buyer's text; an empty list leaves every receipt command idle.
TEST_F(MlpRegistarDb, RedoviIPrazanSpisak) {
    // The expected texts have a decimal comma. The object is a named local so that the locale
    // lasts until the end of the test.
    test::SrpskiLokalUTestu lokal;
    const int z = racunSaStavkom();
    auto f = otvori(z);
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(prikaz(f->grid(), "Zim_Vrednost"), tReg("333,27"));
    // The items frame starts hidden, so it is switched on before its grid is read.
    f->PrikaziSakrijStavke();
    EXPECT_EQ(prikaz(f->gridStavki(), "Sim_Vrednost"), tReg("333,27"));
    EXPECT_EQ(prikaz(f->gridStavki(), "Sim_Porez"), tReg("55,54"));
    EXPECT_EQ(prikaz(f->gridStavki(), "Zlg_Naziv"), tReg("Prodavnica"));
    // The outlet follows the location after an arrow, and the number comes after a comma. The grid
    // row just above shows a location alone, and NovaStavka has one with an outlet but no number.
    EXPECT_EQ(MlpLista::Lager(tReg("Veleprodaja"), tReg("Diskont"), 7),
              tReg("Veleprodaja->Diskont, Pri. br. 7"));

    // A list built by hand, so that the buyer's text can be checked on names no helper writes:
    // spaces around both names in the first row, a null firm in the second.
    RecordSet lista = RecordSet::napravi({{tReg("Zim_ID"), AdoTip::adInteger, 4},
                                          {tReg("Pl_Naziv"), AdoTip::adVarWChar, 50},
                                          {tReg("Fl_Naziv"), AdoTip::adVarWChar, 50},
                                          {tReg("Pj_Kom_Red_Br"), AdoTip::adInteger, 4}});
    lista.dodajRed({1, tReg(" Firma "), tReg(" Pera "), QVariant()});
    lista.dodajRed({2, QVariant(), tReg("Pera"), 3});
    lista.zavrsiUcitavanje();
    RecordSet rs = MlpLista::Lista(lista);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.value(tReg("Kupac")).toString(), tReg("PL:Firma,FL:Pera"));
    rs.MoveNext();
    // A null firm drops "PL:" with its name, but the comma before "FL:" stays. The spaces around
    // the names in the first row were trimmed.
    EXPECT_EQ(rs.value(tReg("Kupac")).toString(), tReg(",FL:Pera"));
    EXPECT_EQ(rs.value(tReg("Pj_Red_Br")).toInt(), 3);

    // A rewritten row: "FL:" replaces "PL:", no buyer keeps the text; only an append has the time.
    struct Kupac {
        const char* pl;
        const char* fl;
        bool novi;
        const char* kupac;  // nullptr: not rewritten
    };
    for (const Kupac& c :
         {Kupac{"Firma", "Pera", false, "FL:Pera"}, Kupac{"Firma", "", false, "PL:Firma"},
          Kupac{"", "", false, nullptr}, Kupac{"", "", true, nullptr}}) {
        clsZaglavljeMLPracuna zag;
        zag.lngZimId = z;
        zag.strPL = tReg(c.pl);
        zag.strFl = tReg(c.fl);
        zag.datVreme = sada();
        // The time is filled in for every case, so whether Zim_Vreme appears below depends on the
        // append flag alone.
        const RecordSet red = MlpLista::Red(zag, c.novi);
        // indeksPolja gives -1 for a field that is not in the set. Red leaves Kupac out when there
        // is neither a firm nor a person, and a field that is missing from the row cannot
        // overwrite the text already in the list.
        EXPECT_EQ(red.indeksPolja(tReg("Kupac")) >= 0, c.kupac != nullptr) << c.pl << c.fl;
        if (c.kupac) {
            EXPECT_EQ(red.value(tReg("Kupac")).toString(), tReg(c.kupac));
        }
        EXPECT_EQ(red.indeksPolja(tReg("Zim_Vreme")) >= 0, c.novi);
    }

    // The period is one day in 2020 and the receipt is dated today, so the register opens visible
    // but with no rows. This differs from a cancelled selection, which leaves it closed.
    auto prazan = otvori(0, [](F_MLP_Sel& d) {
        osveziSve(d);
        d.dtOd = d.dtDo = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    });
    ASSERT_EQ(prazan->brojRedova(), 0);
    // Opening the empty list has already shown the selection dialog. Without this clear the check
    // that the four commands open nothing would fail on that entry.
    izbori.prikazane.clear();
    poruke.poruke.clear();
    prazan->IzmeniRacun();
    prazan->VidiRacun();
    prazan->BrisiRacun();
    prazan->Kopiranje();
    EXPECT_TRUE(izbori.prikazane.empty());
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(brojRacuna(), 1);
}

// Delete's checks in their order, each stopping it with its own message.
TEST_F(MlpRegistarDb, BrisanjeRedomProvera) {
    struct Slucaj {
        const char* opis;
        std::function<void(int)> pripremi;  // after the list was read
        bool proknjizenURedu;
        bool servis;
        std::deque<int> odgovori;
        QStringList poruke;
        bool obrisan;
    };
    // Writes the printed flag straight to the database after the list was read. The row in the
    // register still says unprinted, so the refusal has to come from the stored receipt.
    const auto odstampaj = [this](int z) {
        Sql::izvrsi(db(), tReg("UPDATE Zim_Rac SET Zim_Odstampan = -1 WHERE Zim_Id = :z"),
                    {{tReg("z"), z}});
    };
    // The two refusals of a posted receipt differ by the exclamation mark: without it the list's
    // row was already posted, with it the posting was found in the database. Service mode lets a
    // printed receipt through as far as the question. Cases that are refused earlier have no
    // answer queued.
    const Slucaj slucajevi[] = {
        {"posted in the list", nullptr, true, false, {}, {tReg("Dokument je proknji`en")}, false},
        {"posted meanwhile",
         [this](int z) { proknjizi(z); },
         false,
         false,
         {},
         {tReg("Dokument je proknji`en!")},
         false},
        {"printed", odstampaj, false, false, {}, {tReg("Dokument je od{tampan!")}, false},
        {"printed, service mode",
         odstampaj,
         false,
         true,
         {modOpsti::IzlazDa},
         {tReg("Jeste li sigurni?")},
         true},
        {"\"Ne\"", nullptr, false, false, {modOpsti::IzlazNe}, {tReg("Jeste li sigurni?")}, false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racunSaStavkom();
        if (c.proknjizenURedu) proknjizi(z);
        auto f = otvori(z);
        if (c.pripremi) c.pripremi(z);
        sesija().blnServisniRezim = c.servis;
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        f->BrisiRacun();
        EXPECT_EQ(tekstovi(), c.poruke);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zim_Rac WHERE Zim_Id = :z", {{tReg("z"), z}}),
                  c.obrisan ? 0 : 1);
        EXPECT_EQ(f->brojRedova(), c.obrisan ? 0 : 1);
        // The row of a receipt posted meanwhile reads it posted now.
        EXPECT_EQ(f->brojRedova() > 0 && f->proknjizen(),
                  c.proknjizenURedu || c.poruke.front() == tReg("Dokument je proknji`en!"));
        sesija().blnServisniRezim = false;
        proknjizi(z, false);
        f->close();
    }
}

// Under full locking a posted receipt is viewed but not changed; change opens the header in
// its mode on the row's receipt and rewrites the row.
TEST_F(MlpRegistarDb, IzmenaIPregled) {
    const int z = racunSaStavkom();
    proknjizi(z);
    auto f = otvori(z);
    std::vector<int> modovi;
    // Stands for the header dialog and records its mode. Mode 0 is the view, 1 the change and 2
    // the add, and only the add comes without a receipt id. It sets nothing on the dialog, so the
    // add ends as a cancelled one.
    const auto det = [&modovi, z](QObject* o) {
        auto* d = static_cast<F_MLP_Ir_Det*>(o);
        EXPECT_EQ(d->Zim_Id, d->EditMod == 2 ? 0 : z);
        modovi.push_back(d->EditMod);
    };
    // One handler for each opening: the view, the change and the add. The refused change takes
    // none, and the recorded modes therefore begin with 0.
    izbori.izbori[tReg("F_MLP_Ir_Det")] = {det, det, det};
    sesija().blnPotpunoZakljucavanje = true;
    f->IzmeniRacun();
    EXPECT_EQ(tekstovi(), QStringList{tReg("Dokument je proknji`en")});
    f->VidiRacun();
    sesija().blnPotpunoZakljucavanje = false;
    // The number is changed behind the register's back, as a save in the dialog would do it. The
    // row shows NOVI afterwards only if it is read again once the dialog closes.
    Sql::izvrsi(db(), tReg("UPDATE Zim_Rac SET Zim_Br_Dok = 'NOVI' WHERE Zim_Id = :z"),
                {{tReg("z"), z}});
    f->IzmeniRacun();
    EXPECT_EQ(modovi, (std::vector<int>{0, 1}));
    EXPECT_EQ(f->vrednost(tReg("Zim_Br_Dok")).toString(), tReg("NOVI"));

    // Add, cancelled: nothing appended, the items shown all the same.
    ASSERT_FALSE(f->findChild<QFrame*>(tReg("frmStavke"))->isVisible());
    f->NoviRacun();
    EXPECT_EQ(modovi, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(f->brojRedova(), 1);
    EXPECT_TRUE(f->findChild<QFrame*>(tReg("frmStavke"))->isVisible());
}

// The copy: lines and payment rows, unposted, unprinted, out of the takings and not sent, its
// number kept; then the header dialog on the copy. A failure at any step leaves nothing.
TEST_F(MlpRegistarDb, Kopiranje) {
    const int z = racunSaStavkom();
    // Sets on the source the marks that the copy must not inherit. On a fresh receipt the checks
    // further down would pass even if the copy took every column over.
    Sql::izvrsi(db(),
                tReg("UPDATE Zim_Rac SET Zim_Odstampan = -1, Zim_Br_Fisk_Isecka = 'F1', Paz_Id = "
                     "5, Zim_Preneto = -1, Zim_Proknjizeno = -1 WHERE Zim_Id = :z"),
                {{tReg("z"), z}});
    Sql::izvrsi(db(),
                tReg("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = 333.27 WHERE Zim_Id = :z AND "
                     "Npl_Id = (SELECT MIN(Npl_Id) FROM Zim_Rac_Placanja WHERE Zim_Id = :z)"),
                {{tReg("z"), z}});
    // Two receipts afterwards mean the original and one finished copy; a run broken off midway
    // that left its header behind would raise the count. That copy is then deleted so that the
    // register's own copy starts from one receipt.
    EXPECT_GT(uSvakojTacki([z] { return MlpLista::Kopiraj(z) > 0; }), 0);
    ASSERT_EQ(brojRacuna(), 2);
    Sql::izvrsi(db(), tReg("DELETE FROM Zim_Rac WHERE Zim_Id <> :z"), {{tReg("z"), z}});

    auto f = otvori(z);
    int dijalog = 0;
    izbori.izbori[tReg("F_MLP_Ir_Det")] = {
        [&dijalog](QObject* o) { dijalog = static_cast<F_MLP_Ir_Det*>(o)->Zim_Id; }};
    f->Kopiranje();
    const int kopija = id("SELECT MAX(Zim_Id) FROM Zim_Rac");
    // If nothing was copied, MAX(Zim_Id) would still be the source, and the checks below would be
    // comparing the receipt with itself.
    ASSERT_NE(kopija, z);
    EXPECT_EQ(dijalog, kopija);
    EXPECT_EQ(f->tekuciId(), kopija);
    RecordSet k =
        Sql::upit(db(), tReg("SELECT * FROM Zim_Rac WHERE Zim_Id = :k"), {{tReg("k"), kopija}});
    EXPECT_EQ(k.value(tReg("Zim_Odstampan")).toInt(), 0);
    EXPECT_EQ(k.value(tReg("Zim_Proknjizeno")).toInt(), 0);
    EXPECT_EQ(k.value(tReg("Zim_Preneto")).toInt(), 0);
    EXPECT_TRUE(k.value(tReg("Zim_Br_Fisk_Isecka")).isNull());
    EXPECT_TRUE(k.value(tReg("Paz_Id")).isNull());
    EXPECT_EQ(
        k.value(tReg("Zim_Br_Dok")).toString(),
        vrednost("SELECT Zim_Br_Dok FROM Zim_Rac WHERE Zim_Id = :z", {{tReg("z"), z}}).toString());
    EXPECT_NEAR(ukupno(kopija), ZaokruziNaParno(zbirStavki(kopija), 2), 1e-9);
    EXPECT_NEAR(ukupno(kopija), 333.27, 1e-9);
    const auto placanja = [this](int zimId) {
        return Sql::upit(db(),
                         tReg("SELECT Npl_Id, Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zim_Id = :z "
                              "ORDER BY Npl_Id"),
                         {{tReg("z"), zimId}});
    };
    RecordSet a = placanja(z), b = placanja(kopija);
    // The loop stops at the end of the first set alone, so equal counts are required before the
    // two are read side by side. Both are ordered by Npl_Id, which pairs the same payment method.
    ASSERT_EQ(a.RecordCount(), b.RecordCount());
    for (; !a.Eof(); a.MoveNext(), b.MoveNext()) {
        EXPECT_EQ(a.value(0), b.value(0));
        EXPECT_DOUBLE_EQ(a.value(1).toDouble(), b.value(1).toDouble());
    }
}

// The price of a line sold out of a wholesale location through its outlet.
TEST_F(MlpRegistarDb, CenaIzVeleprodaje) {
    struct Slucaj {
        const char* opis;
        MlpLista::CenaVeleprodaje c;
        std::deque<int> odgovori;
        double cena;
        int pitanja;
    };
    // Selling price: 100 less 10 % plus 20 % tax is 108. Article's price: 50 x 0.9 x 1.2 = 54.
    // Results are rounded to whole units, but "TOLV" returns 49.99 untouched and "Ne" returns the
    // position's 110.5 as it is. In the last case the discount is left out: 50.5 x 1.2 = 60.6
    // gives 61, where with the discount it would be 55.
    const Slucaj slucajevi[] = {
        {"selling prices, no position", {100, 50, 10, 20, true}, {}, 108, 0},
        {"halves to even: 12.5", {12.5, 0, 0, 0, true}, {}, 12, 0},
        {"halves to even: 13.5", {13.5, 0, 0, 0, true}, {}, 14, 0},
        {"\"TOLV\": the article's price", {100, 49.99, 10, 20, false, true}, {}, 49.99, 0},
        {"article's price with discount and tax", {100, 50, 10, 20, false}, {}, 54, 0},
        {"position, \"Da\"",
         {100, 50, 10, 20, true, false, true, 110.5},
         {modOpsti::IzlazDa},
         108,
         1},
        {"position, \"Ne\"",
         {100, 50, 10, 20, true, false, true, 110.5},
         {modOpsti::IzlazNe},
         110.5,
         1},
        {"position at the same price", {100, 50, 10, 20, true, false, true, 108}, {}, 108, 0},
        {"position, not selling prices", {100, 50.5, 10, 20, false, false, true, 99}, {}, 61, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        EXPECT_DOUBLE_EQ(MlpLista::Cena(c.c), c.cena);
        // The number of questions matters as much as the price: a position is asked about only
        // when selling prices apply and its price differs from the computed one, here 110.5
        // against 108.
        EXPECT_EQ(int(poruke.poruke.size()), c.pitanja);
        if (c.pitanja) {
            EXPECT_EQ(poruke.poruke[0].naslov, tReg("MLP - CENE"));
        }
    }
}

// A new line from the register: a retail location's price as chosen, a wholesale location's
// line in its outlet; the serial-number chooser, then the quantity cell of the new line.
TEST_F(MlpRegistarDb, NovaStavka) {
    const int diskont = lager;
    // A wholesale location that keeps selling prices and names the shop as its outlet. That link
    // is what moves a line sold from it into the shop.
    const int vele =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Maloprodaja, "
           "Zlg_Prod_Cen, Zlg_Id_Diskont) VALUES (1, 2, 'Veleprodaja', -1, 0, -1, :d) "
           "RETURNING Zlg_Id",
           {{tReg("d"), diskont}});
    const int z = racun();
    auto f = otvori(z);
    f->PrikaziSakrijStavke();
    // Builds the chooser's answer for one location and price. The inner handler copies both
    // values, because it runs long after this call has returned. The 10 % discount and 20 % tax
    // are the same in both answers.
    const auto izbor = [this](int zlg, double p) {
        return [this, zlg, p](QObject* o) {
            auto& r = static_cast<F_Slg_Izbor_Za_MLP*>(o)->rez;
            r.Rob_Id = artikal;
            r.Por_Id = porez20;
            r.Prod_Cen = p;
            r.Rob_Cena = 50;
            r.Por_Stopa = 20;
            r.Popust = 10;
            r.lngZlgId = zlg;
        };
    };
    izbori.izbori[tReg("F_Slg_Izbor_Za_MLP")] = {izbor(diskont, 99.99), izbor(vele, 100)};
    izbori.prikazane.clear();
    f->DodajStavku();
    f->DodajStavku();
    EXPECT_EQ(std::count(izbori.prikazane.begin(), izbori.prikazane.end(),
                         tReg("F_Serijski_Brojevi_Izbor")),
              2);
    RecordSet st = Sql::upit(db(),
                             tReg("SELECT Zlg_Id, Zlg_Id_Vele, Sim_Prod_Cen FROM Sim_Rac WHERE "
                                  "Zim_Id = :z ORDER BY Sim_Id"),
                             {{tReg("z"), z}});
    ASSERT_EQ(st.RecordCount(), 2);
    // The retail line keeps the chosen 99.99 although the answer carried a 10 % discount: the
    // wholesale price rule does not touch it.
    EXPECT_EQ(st.value(0).toInt(), diskont);
    EXPECT_TRUE(st.value(1).isNull());
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 99.99);
    st.MoveNext();
    // The line is booked in the outlet and the wholesale location is kept beside it in
    // Zlg_Id_Vele. Its price goes through the wholesale rule: 100 x 0.9 x 1.2 = 108.
    EXPECT_EQ(st.value(0).toInt(), diskont);
    EXPECT_EQ(st.value(1).toInt(), vele);
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 108);
    EXPECT_EQ(f->rsStavke().RecordCount(), 2);
    EXPECT_EQ(f->gridStavki()->currentIndex().column(),
              f->rsStavke().indeksPolja(tReg("Sim_Kolicina")));
    EXPECT_EQ(prikaz(f->gridStavki(), "Zlg_Naziv"), tReg("Veleprodaja->Prodavnica"));

    // Refused on a posted receipt.
    proknjizi(z);
    // The receipt was posted directly in the database, so its row is read again before the command
    // is tried. The refusal has to come before the chooser opens.
    f->OsveziTekuciRed();
    poruke.poruke.clear();
    izbori.prikazane.clear();
    f->DodajStavku();
    EXPECT_EQ(tekstovi(), QStringList{tReg("Dokument je proknji`en")});
    EXPECT_TRUE(izbori.prikazane.empty());
}

// The items grid shows the tax contained in the value to the cent, on loading and on the row
// rewritten after a change, whatever the stored column holds (the rate times the value).
TEST_F(MlpRegistarDb, IznosPDVStavke) {
    test::SrpskiLokalUTestu lokal;
    const int porez10 = stopa(10);
    const int artikal10 = roba("B", 13, porez10);
    // `sacuvano` is what the database holds and `porez` what the register must show. For 2 x 180 =
    // 360 at 20 % the stored figure is 360 x 0.2 = 72, while the tax contained is 360 x 20 / 120 =
    // 60. At 10 %, 264 gives 26.4 and 24.
    const struct {
        int robId, porId;
        double kolicina, cena, sacuvano, porez;
        const char* prikazano;
    } slucajevi[] = {
        {artikal, porez20, 2, 180, 72, 60, "60,00"},
        {artikal10, porez10, 3, 88, 26.4, 24, "24,00"},
        // 333.27 x 20 / 120 = 55.545, half to even.
        {artikal, porez20, 3.333, 99.99, 3.333 * 99.99 * 0.2, 55.54, "55,54"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prikazano);
        const int z = racun();
        const int sim = stavka(z, c.robId, c.porId, c.kolicina, c.cena);
        // Confirms that the stored column really holds the other figure, so a grid that merely
        // passed it through would fail below.
        EXPECT_NEAR(vrednost("SELECT Sim_Porez FROM Sim_Rac WHERE Sim_Id = :s", {{tReg("s"), sim}})
                        .toDouble(),
                    c.sacuvano, 1e-9);
        auto f = otvori(z);
        f->PrikaziSakrijStavke();
        EXPECT_EQ(prikaz(f->gridStavki(), "Sim_Porez"), tReg(c.prikazano));
        EXPECT_NEAR(f->rsStavke().value(tReg("Sim_Porez")).toDouble(), c.porez, 1e-9);
        clsStavkeMLPracuna st;
        ASSERT_TRUE(st.PostaviSvojstva(sim));
        // The second way a line reaches the grid: it is loaded into its object and written to a
        // row, as after a change. The set starts without rows, so the line is appended, and the
        // same contained tax is expected as on loading.
        RecordSet red = MlpLista::Stavke(RecordSet::napravi({}));
        MlpLista::UpisiStavku(red, st, true);
        EXPECT_NEAR(red.value(tReg("Sim_Porez")).toDouble(), c.porez, 1e-9);
        f->close();
    }
}

// The cell change by column: "Cena" stored, "Roba" not; the stock warning never refuses.
TEST_F(MlpRegistarDb, IzmenaCelije) {
    const int z = racun();
    const int sim = stavka(z, artikal, porez20, 1, 10);
    struct Slucaj {
        const char* polje;
        QVariant vrednost;
        bool sacuvano;
        double kolicina, cena;
    };
    // The cases build on one another: the price is changed first, the quantity next, and the last
    // two expect both values unchanged. Reordering them would break the expected numbers.
    const Slucaj slucajevi[] = {
        {"Sim_Prod_Cen", 99.99, true, 1, 99.99},
        {"Sim_Kolicina", 3.333, true, 3.333, 99.99},
        {"Rob_Naziv", tReg("Drugo"), false, 3.333, 99.99},
        {"Sim_Vrednost", 1.0, false, 3.333, 99.99},
    };
    clsStavkeMLPracuna st;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        poruke.poruke.clear();
        EXPECT_EQ(MlpLista::IzmenaCelije(st, sim, tReg(c.polje), c.vrednost), c.sacuvano);
        EXPECT_DOUBLE_EQ(st.dblKolicina, c.kolicina);
        EXPECT_DOUBLE_EQ(st.dblProdCen, c.cena);
        EXPECT_EQ(st.strRoba, tReg("A"));
    }
    // The cell changes also carried the new value to the receipt's header: 1 x 10 at the start,
    // 333.27 now.
    EXPECT_NEAR(ukupno(z), 333.27, 1e-9);

    // Four on stock, five typed: the warning, and the quantity saved.
    Sql::izvrsi(db(), tReg("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul) VALUES (:l, :r, 4)"),
                {{tReg("l"), lager}, {tReg("r"), artikal}});
    poruke.poruke.clear();
    EXPECT_TRUE(MlpLista::IzmenaCelije(st, sim, tReg("Sim_Kolicina"), 5.0));
    // The size is asserted before the first message is read, since indexing an empty list would be
    // undefined. The warning does not stop the save, so the quantity still becomes 5.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, tReg("Kasa"));
    EXPECT_TRUE(poruke.poruke[0].tekst.startsWith(tReg("Na lageru imate 4")));
    EXPECT_DOUBLE_EQ(st.dblKolicina, 5);
}

// The discount shift: -5 on every line, nothing after "Ne", and refused whole past 100 %.
TEST_F(MlpRegistarDb, PromenaPopusta) {
    const int z = racun();
    const int a = stavka(z, artikal, porez20, 3.333, 99.99);
    const int b = stavka(z, artikal, porez20, 1, 10);
    // Both lines start at a discount of 10, so the shift of -5 has something to lower.
    for (const int sim : {a, b}) {
        clsStavkeMLPracuna st;
        ASSERT_TRUE(MlpLista::IzmenaCelije(st, sim, tReg("Sim_Popust"), 10.0));
    }
    auto f = otvori(z);
    const auto popusti = [this, z] {
        std::vector<double> p;
        RecordSet rs = Sql::upit(
            db(), tReg("SELECT Sim_Popust FROM Sim_Rac WHERE Zim_Id = :z ORDER BY Sim_Id"),
            {{tReg("z"), z}});
        for (; !rs.Eof(); rs.MoveNext()) p.push_back(rs.value(0).toDouble());
        return p;
    };
    struct Slucaj {
        const char* opis;
        std::deque<int> odgovori;
        double razlika;
        std::vector<double> popusti;
        QStringList poruke;
    };
    // The cases run on the same receipt. The first takes 10 to 5, the declined one leaves 5, and
    // in the last 5 + 96 = 101 passes 100, so neither line is changed.
    const Slucaj slucajevi[] = {
        {"-5", {modOpsti::IzlazDa}, -5, {5, 5}, {tReg("Jeste li sigurni?")}},
        {"\"Ne\"", {modOpsti::IzlazNe}, -5, {5, 5}, {tReg("Jeste li sigurni?")}},
        {"past 100 %",
         {modOpsti::IzlazDa},
         96,
         {5, 5},
         {tReg("Jeste li sigurni?"), tReg("Popust ne mo`e biti ve}i od 100 %!")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        poruke.odgovori = c.odgovori;
        const double razlika = c.razlika;
        // The number dialog hands its result over through the shared izbori::broj(), not through
        // the object it receives. The queue is assigned anew for each case, so an answer left
        // unused by the one before cannot be taken by mistake.
        izbori.izbori[tReg("Izb_Broj")] = {
            [razlika](QObject*) { izbori::broj().dblBroj = razlika; }};
        f->PromenaPopusta();
        EXPECT_EQ(popusti(), c.popusti);
        EXPECT_EQ(tekstovi(), c.poruke);
    }
    // 99.99 less 5 %: 94.99 a piece, the receipt's total its lines'.
    EXPECT_NEAR(ukupno(z), ZaokruziNaParno(zbirStavki(z), 2), 1e-9);
    // The new price is worked out from the full price: 99.99 x 0.95 = 94.9905, stored as 94.99. It
    // is not built on the price already reduced by 10 %.
    EXPECT_NEAR(
        vrednost("SELECT Sim_Prod_Cen FROM Sim_Rac WHERE Sim_Id = :s", {{tReg("s"), a}}).toDouble(),
        94.99, 1e-9);
}

// The card button removes a kind that is set and asks for one that is not.
TEST_F(MlpRegistarDb, KarticaPrebacuje) {
    const int vpk = id("SELECT Vpk_Id FROM Vrste_Platnih_Kartica WHERE Vpk_Naziv = 'Visa'");
    const int z = racunSaStavkom();
    auto f = otvori(z);
    // The chosen kind is passed back as Qt properties. Their names are case-sensitive, so Vpk_Id
    // and Vpk_NAZIV must be written exactly like this.
    izbori.izbori[tReg("F_Vrste_Platnih_Kartica_Izbor")] = {[vpk](QObject* o) {
        o->setProperty("Vpk_Id", vpk);
        o->setProperty("Vpk_NAZIV", tReg("Visa"));
    }};
    const auto stored = [this, z] {
        return vrednost("SELECT Vpk_Id FROM Zim_Rac WHERE Zim_Id = :z", {{tReg("z"), z}});
    };
    f->cmdKartica_Click();
    EXPECT_EQ(stored().toInt(), vpk);
    EXPECT_EQ(f->lblKartica()->text(), tReg("Visa"));
    EXPECT_EQ(f->vrednost(tReg("Vpk_ID")).toInt(), vpk);
    // After this clear the second click must open nothing: removing a kind asks no question. The
    // stored value becomes null, not 0, and the label and the row follow it.
    izbori.prikazane.clear();
    f->cmdKartica_Click();
    EXPECT_TRUE(stored().isNull());
    EXPECT_TRUE(f->lblKartica()->text().isEmpty());
    EXPECT_TRUE(f->vrednost(tReg("Vpk_ID")).isNull());
    EXPECT_TRUE(izbori.prikazane.empty());
}

// The details' commands: a payment amount written at once, the cell buttons on a posted
// receipt (only the serial numbers open), an item deleted after its question, and the items'
// column choice listing every receipt of the firm.
TEST_F(MlpRegistarDb, KomandeDetalja) {
    const int z = racunSaStavkom();
    const int drugi = racunSaStavkom(QDateTime(QDate(2025, 1, 10), QTime(0, 0)));
    auto f = otvori(z);
    f->PrikaziSakrijStavke();
    ASSERT_EQ(f->brojRedova(), 1);

    auto* grd = f->findChild<QTableView*>(tReg("grdPlacanja"));
    ASSERT_NE(grd, nullptr);
    ASSERT_GT(grd->model()->rowCount(), 0);
    const int zrp = f->rsPlacanja().value(tReg("Zrp_Id")).toInt();
    const int k = f->rsPlacanja().indeksPolja(tReg("Zrp_Iznos"));
    // Editing the cell through the model is the whole save. The amount is read back from the
    // database with no other command in between.
    EXPECT_TRUE(grd->model()->setData(grd->model()->index(0, k), 333.27));
    EXPECT_DOUBLE_EQ(
        vrednost("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zrp_Id = :z", {{tReg("z"), zrp}})
            .toDouble(),
        333.27);

    proknjizi(z);
    f->OsveziTekuciRed();
    f->gridStavki()->setCurrentIndex(f->gridStavki()->model()->index(0, 0));
    izbori.prikazane.clear();
    poruke.poruke.clear();
    // The article's button gives the one refusal, while the serial numbers open their chooser
    // although the receipt is posted. The current cell is set beforehand so that both buttons act
    // on the receipt's line.
    f->DugmeCelije(2);   // Roba
    f->DugmeCelije(11);  // Ser.
    EXPECT_EQ(tekstovi(), QStringList{tReg("Dokument je proknji`en")});
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{tReg("F_Serijski_Brojevi_Izbor")});
    proknjizi(z, false);
    f->OsveziTekuciRed();

    // "Ne" has to come first, as "Da" deletes the receipt's only line. Two questions in two passes
    // show that the declined one left the line in place.
    for (const int odgovor : {modOpsti::IzlazNe, modOpsti::IzlazDa}) {
        poruke.poruke.clear();
        poruke.odgovori = {odgovor};
        f->gridStavki()->setCurrentIndex(f->gridStavki()->model()->index(0, 0));
        f->BrisiStavku();
        EXPECT_EQ(tekstovi(), QStringList{tReg("Jeste li sigurni?")});
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :z", {{tReg("z"), z}}), 0);
    EXPECT_EQ(f->rsStavke().RecordCount(), 0);
    // Deleting the last line also brings the register's own row to a value of 0, with no refresh
    // asked for here.
    EXPECT_DOUBLE_EQ(f->vrednost(tReg("Zim_Vrednost")).toDouble(), 0);

    // The register was opened on one receipt. After this command it has two rows, the second being
    // the receipt of January 2025, so the list was read again without the limit to that one
    // receipt.
    f->KoloneStavki();
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_GT(drugi, 0);
}

}  // namespace

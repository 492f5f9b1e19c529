// Work orders with operations: the dialog's checks in their order, the values page (the piece
// price counts the materials alone, nothing for quantity 0), the ordinals of operation lines
// per year and of material lines over all years, the locks of a posted order, the copy
// numbered "broj" renumbered when opened, the register's period, its forced commands in service
// mode only, its posting through the short orders', and the printout's groups.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "production/nalozi/F_RN_Kratki_Braven_Det.h"
#include "production/nalozi/F_RN_Kratki_Braven_Lista.h"
#include "production/nalozi/clsRadniNalogBraven.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "production/nalozi/rptRadniNalog_Braven.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// Literals are read as UTF-8, so names such as 'Sečenje' reach the database whole.
QString t(const char* s) { return QString::fromUtf8(s); }
const QDateTime kDatum(QDate(2026, 6, 10), QTime(0, 0));

// Flattens the printout to "object=text" entries in page order, so a test can look for one field
// with its value or filter by field name. The text is the one the model gives for the item,
// already formatted, such as "fldUkupno=74,99".
QStringList tekstovi(const std::shared_ptr<report::StranicaModel>& m) {
    QStringList l;
    // The condition both fetches the page and ends the loop: the first index without a page gives
    // a null pointer.
    for (int i = 0; auto p = m->stranica(i); ++i)
        for (const report::Stavka& s : p->stavke)
            if (s.vrsta == report::Stavka::Tekst) l << s.objekat + t("=") + m->tekst(s);
    return l;
}

// The stock every test starts from: one location, a product without a position, a material with
// 100 units at 100, and an operation priced 100. A test that needs the product already in stock
// adds that position itself.
class RadniNalogBravenDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        // Service mode lives in the shared session and not in the database, so a new database does
        // not reset it. It is cleared here and again in TearDown, because one test leaves it
        // switched on.
        sesija().blnServisniRezim = false;
        magacin =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        proizvod = roba(t("P"));
        materijal = roba(t("M"));
        operacija =
            id("INSERT INTO Operacije (Op_Sifra, Op_Naziv, Op_Cena) VALUES ('1', "
               "'Sečenje', 100) RETURNING Op_Id");
        pozicija(materijal, 100, 100, 0, magacin);
    }
    void TearDown() override {
        sesija().blnServisniRezim = false;
        LagerDb::TearDown();
    }
    // Work 1000 (10 × 100) and materials 500 (5 × 100).
    int brojeva = 0;
    // Each order its own number, the first "001/26".
    int nalog(double kolicina) {
        // Just the number changes between calls, 001/26 and then 002/26; the ordinal asked for
        // stays 1. A test may therefore create several orders without repeating a number.
        const int z = rn.Dodaj(0, magacin, proizvod, 1,
                               QStringLiteral("%1/26").arg(++brojeva, 3, 10, QLatin1Char('0')),
                               kDatum, kDatum, kDatum, kolicina);
        // The ids decide the kind of line: an operation line has no location or article, a
        // material line has no operation. An id given as 0 ends up NULL, and the tests' conditions
        // "Op_Id IS NOT NULL" and "Rob_Id IS NOT NULL" depend on that. Both lines can have ordinal
        // 1 because the two kinds are counted apart.
        rn.DodajStavku(z, 0, 0, operacija, 0, 1, 10, 100, kDatum);
        rn.DodajStavku(z, magacin, materijal, 0, 0, 1, 5, 100, kDatum);
        return z;
    }
    // One column of the order as stored, past any dialog or register. The column name is joined
    // into the SQL because a name cannot be bound, so pass literals. The QVariant keeps NULL
    // distinct from 0.
    QVariant zn(int znl, const char* kolona) {
        return Sql::skalar(
            db(), t("SELECT ") + QLatin1String(kolona) + t(" FROM Zag_Nal WHERE Znl_Id = :z"),
            {{t("z"), znl}});
    }
    static QLabel* labela(QWidget& d, const char* ime) { return deo<QLabel>(d, t(ime)); }

    // Vidi leaves the order it read in rn.rsZJedno, so a test calls it before reading that record
    // set.
    clsRadniNalogBraven rn;
    // Collects the messages for the whole test. They pile up from step to step, so clear the list
    // before a step whose messages are counted.
    test::TestRukovalac poruke;
    int magacin = 0, proizvod = 0, materijal = 0, operacija = 0;
    // The program's chooser of positions is back after a test's stand-in.
    test::ZameniKuku<modMetod::Tvorac> izbor_{&modMetod::zameni, t("F_Slg_Izbor_Za_RN")};
};

TEST_F(RadniNalogBravenDb, ProvereSnimanjaPoRedu) {
    struct Slucaj {
        const char *rbr, *brDok;
        bool lager, proizvod;
        const char* kolicina;
        const char* poruka;
    };
    // Each of the first five rows fills in one field more than the row before, which shows the
    // order of the checks. The ordinal 1,5 is wrong from the second row on, yet it is reported
    // only in the sixth, once nothing is empty; the quantity abc waits behind it. An empty
    // quantity and a quantity of 0 give differently spelled messages, so the texts must match
    // exactly.
    const Slucaj slucajevi[] = {
        {"", "", false, false, "", "Redni broj niste uneli !"},
        {"1,5", "", false, false, "", "Broj dokumenta niste uneli !"},
        {"1,5", "001/26", false, false, "", "Lager niste uneli !"},
        {"1,5", "001/26", true, false, "", "Proizvod niste uneli !"},
        {"1,5", "001/26", true, true, "", "Kolicinu niste uneli !"},
        {"1,5", "001/26", true, true, "abc", "Redni broj niste dobro uneli !"},
        {"1", "001/26", true, true, "0", "Koli~inu niste uneli !"},
        {"1", "001/26", true, true, "abc", "Koli~inu niste dobro uneli !"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        F_RN_Kratki_Braven_Det d;
        // EditMod 2 is a new order; a successful save turns it into 1 and sets Znl_Id, as the end
        // of this test shows.
        d.EditMod = 2;
        // Ucitaj fills in the proposed number, so the row's values, the blank ones included, are
        // typed after it.
        d.Ucitaj();
        deo<QLineEdit>(d, t("txtRedBr"))->setText(t(c.rbr));
        deo<QLineEdit>(d, t("txtBrDok"))->setText(t(c.brDok));
        deo<QLineEdit>(d, t("txtKolicina"))->setText(t(c.kolicina));
        // The choice is the id kept with the label. With id 0 the label still gets a text, and the
        // check must report the field as not entered.
        PoljaSelekcije::postavi(labela(d, "lblLag"), c.lager ? magacin : 0, t("Magacin"));
        PoljaSelekcije::postavi(labela(d, "lblProizvod"), c.proizvod ? proizvod : 0, t("P"));
        poruke.poruke.clear();
        d.cmdSnimi_Click();
        // Exactly one message: the save stops at the first check that fails and does not go on to
        // list the others.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke.back().tekst, t(c.poruka));
        EXPECT_EQ(d.Znl_Id, 0);
    }
    // Without a customer the order is saved; the dialog stays on it, on the lines page.
    F_RN_Kratki_Braven_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    // The refused saves above wrote nothing, so the proposal is still the first number of the
    // year.
    EXPECT_EQ(deo<QLineEdit>(d, t("txtBrDok"))->text(), t("001/26"));
    auto* tabs = deo<QTabWidget>(d, t("tabNalog"));
    // The lines page needs a stored order to attach lines to, so it stays disabled until the save
    // gives an id.
    EXPECT_FALSE(tabs->isTabEnabled(1));
    deo<QLineEdit>(d, t("txtKolicina"))->setText(t("2"));
    PoljaSelekcije::postavi(labela(d, "lblLag"), magacin, t("Magacin"));
    PoljaSelekcije::postavi(labela(d, "lblProizvod"), proizvod, t("P"));
    d.cmdSnimi_Click();
    ASSERT_GT(d.Znl_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(tabs->isTabEnabled(1));
    // Orders from this dialog are stored as kind 3, and a customer left out is stored as NULL, not
    // as 0.
    EXPECT_EQ(zn(d.Znl_Id, "Znl_Vrsta").toInt(), 3);
    EXPECT_TRUE(zn(d.Znl_Id, "Pl_Id").isNull());
}

// The piece price counts the materials alone; quantity 0 shows none. The register's row
// shows the same as its cost price.
TEST_F(RadniNalogBravenDb, CenaPoKomadu) {
    struct Slucaj {
        double kolicina;
        const char* cena;
        QVariant cenaReda;
    };
    // For quantity 2 the price is 500 / 2 = 250; with the work counted it would be 750. For
    // quantity 0 there is no division: the dialog shows an empty text and the register row holds
    // an empty value, not 0.
    for (const Slucaj& c : {Slucaj{2, "250.0000", 250.0}, Slucaj{0, "", QVariant()}}) {
        SCOPED_TRACE(c.kolicina);
        const int z = nalog(c.kolicina);
        F_RN_Kratki_Braven_Det d;
        d.EditMod = 0;
        d.Znl_Id = z;
        d.Ucitaj();
        EXPECT_EQ(d.cenaPoKomadu(), t(c.cena));
        // The total is 1000 + 500 for both quantities, because the quantities on the lines are for
        // the whole order and are not multiplied by the number of products.
        EXPECT_EQ(labela(d, "lblUkupno")->text(), t("1,500.0000"));
        EXPECT_EQ(labela(d, "lblVrednostRada")->text(), t("1,000.0000"));
        rn.Vidi(z);
        RecordSet red = RecordSet::napravi({});
        RecordSet u = RecordSet::napravi({{t("Znl_ID"), AdoTip::adInteger, 4},
                                          {t("Zlg_ID"), AdoTip::adInteger, 4},
                                          {t("Znl_Red_Br"), AdoTip::adInteger, 4},
                                          {t("Znl_Br_Dok"), AdoTip::adVarWChar, 30},
                                          {t("Rob_Naziv"), AdoTip::adVarWChar, 255},
                                          {t("Zlg_Naziv"), AdoTip::adVarWChar, 150},
                                          {t("Znl_Datum"), AdoTip::adDate, 8},
                                          {t("Znl_Kolicina"), AdoTip::adDouble, 8},
                                          {t("Znl_Cena"), AdoTip::adDouble, 8},
                                          {t("Vrednost_Materijala"), AdoTip::adDouble, 8},
                                          {t("Vrednost_Rada"), AdoTip::adDouble, 8},
                                          {t("Vrednost"), AdoTip::adDouble, 8},
                                          {t("Znl_Proknjizeno_Rob"), AdoTip::adBoolean, 1}});
        F_RN_Kratki_Braven_Lista::PrepisiRed(rn.rsZJedno, u);
        u.zavrsiUcitavanje();
        u.MoveFirst();
        EXPECT_EQ(u.value(t("Znl_Cena")), c.cenaReda);
        EXPECT_DOUBLE_EQ(u.value(t("Vrednost")).toDouble(), 1500);
    }
}

// Cents and fractional quantities: 2.5 products from 3.333 at 99.99 and 7.5 at 12.40 and work
// of 2.25 at 33.33. The values page, the printout and the posting (materials alone: 170.506668
// a unit into a position of 1.5 at 150.25) to the cent; unposting gives the positions back.
TEST_F(RadniNalogBravenDb, CentiIRazlomljeneKolicine) {
    const int m1 = roba(t("M1")), m2 = roba(t("M2"));
    // The figures used below: materials 3.333 x 99.99 = 333.26667 and 7.5 x 12.40 = 93, together
    // 426.26667; work 2.25 x 33.33 = 74.9925; total 501.25917; materials per product 426.26667 /
    // 2.5 = 170.506668.
    const int slg1 = pozicija(m1, 10, 99.99, 0, magacin);
    const int slg2 = pozicija(m2, 20, 12.40, 0, magacin);
    const int slgP = pozicija(proizvod, 1.5, 150.25, 0, magacin);
    // Taken after the positions are made and before the posting, so the comparison at the end
    // covers the whole stock table and would also show a small remainder left by rounding.
    const QString pre = test::otisakTabela(db(), {t("Stv_Lag")});
    int z = rn.Dodaj(0, magacin, proizvod, 1, t("001/26"), kDatum, kDatum, kDatum, 2.5);
    rn.DodajStavku(z, 0, 0, operacija, 0, 1, 2.25, 33.33, kDatum);
    rn.DodajStavku(z, magacin, m1, 0, 0, 1, 3.333, 99.99, kDatum);
    rn.DodajStavku(z, magacin, m2, 0, 0, 2, 7.5, 12.40, kDatum);
    {
        F_RN_Kratki_Braven_Det d;
        d.EditMod = 0;
        d.Znl_Id = z;
        d.Ucitaj();
        // The page rounds to four decimals for display; the stored values checked after the
        // posting are not rounded.
        EXPECT_EQ(labela(d, "lblVrednostMaterijala")->text(), t("426.2667"));
        EXPECT_EQ(labela(d, "lblVrednostRada")->text(), t("74.9925"));
        EXPECT_EQ(labela(d, "lblUkupno")->text(), t("501.2592"));
        EXPECT_EQ(d.cenaPoKomadu(), t("170.5067"));
    }
    rptRadniNalog_Braven::Podaci p{t("001/26"), t("10.06.2026"), t("P"), 2.5, 0, QString()};
    const QStringList l = tekstovi(rptRadniNalog_Braven::Slozi(rn.IzlistajStavkeZaStampu(z), p));
    // The printout has two decimals and a decimal comma. This is the total of the operations
    // group, 74.9925 shown as 74,99.
    EXPECT_TRUE(l.contains(t("fldUkupno=74,99"))) << l.join(t("; ")).toStdString();
    EXPECT_TRUE(l.contains(t("fldSveUkupno=501,26"))) << l.join(t("; ")).toStdString();

    // The posting belongs to the short orders' class and works on this order by its id. It also
    // writes the price per product into the order, from the materials alone.
    ASSERT_TRUE(clsRadniNalogKratki().Proknjizi(z));
    EXPECT_NEAR(zn(z, "Znl_Cena").toDouble(), 170.506668, 1e-9);
    EXPECT_NEAR(polje(slg1, "Slg_Nab_Vred_Izl"), 333.26667, 1e-9);
    EXPECT_NEAR(polje(slg2, "Slg_Nab_Vred_Izl"), 93, 1e-9);
    // The product's position had 1.5 and receives 2.5. Its value grows from 1.5 x 150.25 = 225.375
    // by the materials' 426.26667, and the average price becomes 651.64167 / 4 = 162.9104175.
    EXPECT_NEAR(polje(slgP, "Slg_Kol_Ul"), 4, 1e-9);
    EXPECT_NEAR(polje(slgP, "Slg_Nab_Vred_Ul"), 225.375 + 426.26667, 1e-9);
    EXPECT_NEAR(polje(slgP, "Slg_Pros_Cen"), (225.375 + 426.26667) / 4, 1e-9);
    rn.Vidi(z);
    EXPECT_NEAR(rn.rsZJedno.value(t("Vrednost_Materijala")).toDouble(), 426.26667, 1e-9);
    EXPECT_NEAR(rn.rsZJedno.value(t("Vrednost")).toDouble(), 501.25917, 1e-9);
    ASSERT_TRUE(clsRadniNalogKratki().Rasknjizi(z));
    EXPECT_EQ(test::otisakTabela(db(), {t("Stv_Lag")}), pre);
}

// Materials of 3.333 @ 99.99 and 2.5 @ 40.01 (a work order has neither discount nor VAT): the
// printout shows each quantity as typed, quantity x price = value, the totals their sum.
TEST_F(RadniNalogBravenDb, StampaLinijeSeRacunaju) {
    const int m1 = roba(t("M1")), m2 = roba(t("M2"));
    const int z = rn.Dodaj(0, magacin, proizvod, 1, t("001/26"), kDatum, kDatum, kDatum, 2.5);
    rn.DodajStavku(z, magacin, m1, 0, 0, 1, 3.333, 99.99, kDatum);
    rn.DodajStavku(z, magacin, m2, 0, 0, 2, 2.5, 40.01, kDatum);
    const rptRadniNalog_Braven::Podaci p{t("001/26"), t("10.06.2026"), t("P"), 2.5, 0, QString()};
    const auto m = rptRadniNalog_Braven::Slozi(rn.IzlistajStavkeZaStampu(z), p);
    test::StraneIzgleda strane(*m);
    // Each row gives the quantity typed, then zeros for the discount and VAT that a work order
    // does not have; the discount column is likewise passed as an empty name below.
    strane.KaoOtkucana({{3.333, 0, 0}, {2.5, 0, 0}}, QDate(2026, 6, 10));
    strane.LinijeSeRacunaju("fldKolicina", "fldCena", "", "fldVrednost");
    // The exact sum is 333.26667 + 100.025 = 433.29167. Two lines rounded to cents can move the
    // total by up to 0.01, for example 333.27 + 100.03 = 433.30, so the tolerance is just above
    // one cent.
    EXPECT_NEAR(strane.Broj("fldSveUkupno"), 3.333 * 99.99 + 2.5 * 40.01, 0.0101);
}

// Operation lines count this year's only, material lines every year's; a posted order takes
// no material.
TEST_F(RadniNalogBravenDb, RedniBrojeviStavki) {
    const int z = nalog(2);
    const QDateTime lani(QDate(2025, 12, 1), QTime(0, 0));
    rn.DodajStavku(z, 0, 0, operacija, 0, 7, 1, 100, lani);
    rn.DodajStavku(z, magacin, materijal, 0, 0, 9, 1, 100, lani);
    // Stands in for the chooser of positions: a bare dialog with the properties the order dialog
    // reads from it. The price 42 differs from the 100 used elsewhere, so a new line with 42 shows
    // that the price came from the chosen position.
    modMetod::zameni(t("F_Slg_Izbor_Za_RN"), {[this] {
                                                  auto* f = new QDialog;
                                                  f->setObjectName(t("F_Slg_Izbor_Za_RN"));
                                                  f->setProperty("Rob_Id", materijal);
                                                  f->setProperty("lngZlgId", magacin);
                                                  f->setProperty("Pros_cen", 42.0);
                                                  return f;
                                              },
                                              {}});
    F_RN_Kratki_Braven_Det d;
    d.EditMod = 1;
    d.Znl_Id = z;
    d.Ucitaj();
    // The answers are used in the order the dialogs open, so the material must be added before the
    // operation. The first also checks that the chooser was opened with blnPorudzba off.
    test::ModalniOdgovori m(
        {[](QWidget& w) { EXPECT_EQ(w.property("blnPorudzba").toBool(), false); },
         [](QWidget& w) { qobject_cast<IzborOkvir*>(&w)->cmdOdaberi_Click(); }});
    d.cmdDodajMaterijal_Click();
    d.cmdDodajOperaciju_Click();
    const auto redBr = [&](const char* uslov) {
        return Sql::skalar(db(),
                           t("SELECT MAX(Snl_Red_Br) FROM Stv_Nal WHERE Znl_Id = :z AND ") +
                               QLatin1String(uslov),
                           {{t("z"), z}})
            .toInt();
    };
    EXPECT_EQ(redBr("Rob_Id > 0"), 10);
    // The date condition picks out the line the dialog has just added: the other operation lines
    // are dated 10 June 2026 and 1 December 2025.
    EXPECT_EQ(Sql::skalar(db(),
                          t("SELECT Snl_Red_Br FROM Stv_Nal WHERE Znl_Id = :z AND Op_Id > 0 "
                            "AND Snl_Datum >= :d"),
                          {{t("z"), z}, {t("d"), QDateTime(QDate(2026, 6, 20), QTime(0, 0))}})
                  .toInt(),
              2);
    EXPECT_DOUBLE_EQ(
        Sql::skalar(db(), t("SELECT Snl_Cena FROM Stv_Nal WHERE Snl_Red_Br = 10")).toDouble(), 42);

    // Posted: no material is added or deleted, and the class refuses a line change.
    Sql::izvrsi(db(), t("UPDATE Zag_Nal SET Znl_Proknjizeno_Rob = -1 WHERE Znl_Id = :z"),
                {{t("z"), z}});
    const int linija = Sql::skalar(db(), t("SELECT COUNT(*) FROM Stv_Nal")).toInt();
    F_RN_Kratki_Braven_Det p;
    p.EditMod = 1;
    p.Znl_Id = z;
    // The caller tells the dialog that the order is posted, and does so before Ucitaj, after which
    // the quantity field is locked.
    p.blnProknjizeno = true;
    p.Ucitaj();
    EXPECT_FALSE(deo<QLineEdit>(p, t("txtKolicina"))->isEnabled());
    // Given no answers, it serves to show that neither command opened a dialog.
    test::ModalniOdgovori nista;
    poruke.odgovori = {6};
    p.cmdDodajMaterijal_Click();
    p.cmdBrisiMaterijal_Click();
    EXPECT_TRUE(nista.prikazane.empty());
    EXPECT_EQ(Sql::skalar(db(), t("SELECT COUNT(*) FROM Stv_Nal")).toInt(), linija);
    const int snl =
        Sql::skalar(db(), t("SELECT MIN(Snl_Id) FROM Stv_Nal WHERE Znl_Id = :z"), {{t("z"), z}})
            .toInt();
    // The two commands above may have left messages; from here just the refusal of the class is
    // counted.
    poruke.poruke.clear();
    // The lock is also in the class, so a caller that goes round the dialog cannot change a line
    // of a posted order: the call returns false with one message.
    EXPECT_FALSE(rn.IzmeniStavku(snl, 0, 0, operacija, 0, 1, 99, 1, kDatum));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(t("Dokument je proknji")));
}

// A typed cell is stored and makes the values stale; the worker's button takes a set worker
// off without asking.
TEST_F(RadniNalogBravenDb, IzmenaUGridovima) {
    const int z = nalog(2);
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovi}', "
           "'Jovan') RETURNING Fl_Id");
    // The worker is written straight into the operation line before the dialog loads, so the grid
    // starts with a worker set.
    Sql::izvrsi(db(), t("UPDATE Stv_Nal SET Fl_Id = :f WHERE Op_Id IS NOT NULL"), {{t("f"), fl}});
    F_RN_Kratki_Braven_Det d;
    d.EditMod = 1;
    d.Znl_Id = z;
    d.Ucitaj();
    auto* tabs = deo<QTabWidget>(d, t("tabNalog"));
    EXPECT_TRUE(tabs->isTabEnabled(2));
    auto* grdMat = deo<QTableView>(d, t("grdMat"));
    RecordSetModel* m = modRs::ModelGrida(grdMat);
    ASSERT_EQ(m->rowCount(), 1);
    // Setting the cell through the model takes the path of a typed value: the line is stored at
    // once, without the dialog's save button.
    ASSERT_TRUE(
        m->setData(m->index(0, m->recordSet().indeksPolja(t("Snl_Kolicina"))), 7.0, Qt::EditRole));
    EXPECT_DOUBLE_EQ(
        Sql::skalar(db(), t("SELECT Snl_Kolicina FROM Stv_Nal WHERE Rob_Id IS NOT NULL"))
            .toDouble(),
        7);
    // Page 2 shows the computed values. It was open after loading and closes once a quantity
    // changes, so old totals cannot be read.
    EXPECT_FALSE(tabs->isTabEnabled(2));
    // The line keeps its location and article.
    EXPECT_EQ(Sql::skalar(db(), t("SELECT Zlg_Id FROM Stv_Nal WHERE Rob_Id IS NOT NULL")).toInt(),
              magacin);

    auto* grdOp = deo<QTableView>(d, t("grdOp"));
    EXPECT_EQ(StavkeRegistra::vrednost(grdOp, "Fl_Naziv").toString(), t("Petrovi} Jovan"));
    test::ModalniOdgovori nista;
    // With a worker set, the button clears the field in the database and in the grid. The empty
    // list of answers confirms that no chooser or question appeared.
    d.DugmeCelije(grdOp, t("Fl_Naziv"));
    EXPECT_TRUE(nista.prikazane.empty());
    EXPECT_TRUE(Sql::skalar(db(), t("SELECT Fl_Id FROM Stv_Nal WHERE Op_Id IS NOT NULL")).isNull());
    EXPECT_EQ(StavkeRegistra::vrednost(grdOp, "Fl_Naziv").toString(), QString());
    // The operation line keeps its operation, price and day.
    EXPECT_EQ(Sql::skalar(db(), t("SELECT Op_Id FROM Stv_Nal WHERE Op_Id IS NOT NULL")).toInt(),
              operacija);
    EXPECT_FALSE(
        Sql::skalar(db(), t("SELECT Snl_Datum FROM Stv_Nal WHERE Op_Id IS NOT NULL")).isNull());
}

// Adds to the stock a handler for modal windows, so the register and the dialogs it opens run
// without a user.
class BravenRegistarDb : public RadniNalogBravenDb {
  protected:
    void SetUp() override {
        RadniNalogBravenDb::SetUp();
        // Each modal object is recorded by name. The period chooser is answered from the flag; any
        // other window is shown, handed to korak if one is set, and closed if still open. An
        // object that is not a widget gives 0.
        Modalno::postaviRukovaoca([this](QObject* o) {
            prikazane << o->objectName();
            if (o->objectName() == t("Izb_Dana")) {
                // The register learns the answer from this shared object, not from the returned 1,
                // which is the same for an accepted and a refused period.
                izbori::dana().blnIzbor = period;
                return 1;
            }
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) return 0;
            w->show();
            if (korak) korak(*w);
            if (w->isVisible()) w->close();
            auto* d = qobject_cast<QDialog*>(w);
            return d ? d->result() : 0;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be removed before the fixture is
        // destroyed.
        Modalno::postaviRukovaoca({});
        RadniNalogBravenDb::TearDown();
    }
    bool period = true;
    std::function<void(QWidget&)> korak;
    QStringList prikazane;
};

TEST_F(BravenRegistarDb, PeriodKnjizenjeIKopija) {
    // With the period refused, Show gives up and the register does not appear.
    period = false;
    {
        F_RN_Kratki_Braven_Lista f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
    }
    period = true;
    const int z = nalog(2);
    rn.Dodaj(0, magacin, proizvod, 2, t("002/25"), QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
             kDatum, kDatum, 1);
    F_RN_Kratki_Braven_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);  // last year's order is outside the period

    // Posted through the short orders' posting: the materials issued, the product received.
    f.Proknjizi();
    // Checked in the table and in the register, because the row on screen must be refreshed after
    // the posting.
    EXPECT_NE(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
    EXPECT_NE(f.vrednost(t("Znl_Proknjizeno_Rob")).toInt(), 0);
    EXPECT_DOUBLE_EQ(
        broj(t("SELECT Slg_Kol_Izl FROM Stv_Lag WHERE Rob_Id = :r"), {{t("r"), materijal}}), 5);
    poruke.poruke.clear();
    // Opening a posted order for change is refused with a message.
    f.Komanda(t("Izmeni"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke.back().tekst, t("Dokument je proknji`en"));
    f.Rasknjizi();
    EXPECT_EQ(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
    poruke.poruke.clear();
    // A second unposting finds nothing to undo and says so.
    f.Rasknjizi();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke.back().tekst, t("Radni nalog nije proknji`eno"));

    // The copy waits for its number; opened for change it gets the next one at once.
    f.Kopiraj();
    ASSERT_EQ(f.brojRedova(), 2);
    // After copying, the register stands on the copy, so its current row gives the new id.
    const int kopija = f.vrednost(t("Znl_ID")).toInt();
    EXPECT_EQ(zn(kopija, "Znl_Br_Dok").toString(), t("broj"));
    EXPECT_EQ(
        Sql::skalar(db(), t("SELECT COUNT(*) FROM Stv_Nal WHERE Znl_Id = :z"), {{t("z"), kopija}})
            .toInt(),
        2);
    // The handler closes the dialog at once and nothing is saved by hand, yet the number is
    // already stored. It is 002/26 because the numbers run per year: 001/26 is the highest of
    // 2026, and 002/25 does not count.
    f.Komanda(t("Izmeni"));
    EXPECT_EQ(zn(kopija, "Znl_Br_Dok").toString(), t("002/26"));
    EXPECT_EQ(f.vrednost(t("Znl_Br_Dok")).toString(), t("002/26"));
}

TEST_F(BravenRegistarDb, NasilnoSamoUServisnomRezimu) {
    const int z = nalog(2);
    // The round without service mode comes first and must leave the order unposted, so the second
    // round starts from the same state.
    for (bool servis : {false, true}) {
        SCOPED_TRACE(servis);
        sesija().blnServisniRezim = servis;
        F_RN_Kratki_Braven_Lista f;
        f.Show();
        for (const char* ime : {"mnuNasilnoKnjizenje", "mnuNasilnoRasknjizavanje"})
            EXPECT_EQ(f.findChild<QAction*>(t(ime))->isVisible(), servis);
        // Called directly, not through the menu: hiding the command is not enough, the method
        // itself must do nothing outside service mode.
        f.NasilnoKnjizenje();
        EXPECT_EQ(zn(z, "Znl_Proknjizeno_Rob").toInt() != 0, servis);
        EXPECT_EQ(f.vrednost(t("Znl_Proknjizeno_Rob")).toInt() != 0, servis);
        f.NasilnoRasknjizavanje();
        EXPECT_EQ(zn(z, "Znl_Proknjizeno_Rob").toInt(), 0);
    }
    // The forced unposting has also taken back the 5 units issued, not just the mark on the order.
    EXPECT_DOUBLE_EQ(
        broj(t("SELECT Slg_Kol_Izl FROM Stv_Lag WHERE Rob_Id = :r"), {{t("r"), materijal}}), 0);
}

TEST_F(RadniNalogBravenDb, StampaPoGrupama) {
    const int z = nalog(2);
    // The product name ends in a carriage return on purpose; the printout must show it without
    // one. The customer's name is printed with a space after it.
    rptRadniNalog_Braven::Podaci p{t("001/26"), t("10.06.2026"), t("P\r"), 2, 250, t("Kupac")};
    QStringList l = tekstovi(rptRadniNalog_Braven::Slozi(rn.IzlistajStavkeZaStampu(z), p));
    // Comparing the whole list checks the order of the groups, work before materials, and that
    // neither heading is repeated.
    EXPECT_EQ(l.filter(t("txtOperacija=")),
              (QStringList{t("txtOperacija=Radovi"), t("txtOperacija=Materijal")}));
    EXPECT_TRUE(l.contains(t("fldUkupno=1.000,00")));
    EXPECT_TRUE(l.contains(t("fldSveUkupno=1.500,00")));
    EXPECT_TRUE(l.contains(t("txtProizvod=P")));
    EXPECT_TRUE(l.contains(t("txtKupac=Kupac ")));
    EXPECT_TRUE(l.contains(t("txtKolicina=2,00")));

    // Without operation lines the work group disappears together with its heading, instead of
    // being printed empty.
    Sql::izvrsi(db(), t("DELETE FROM Stv_Nal WHERE Op_Id IS NOT NULL"));
    l = tekstovi(rptRadniNalog_Braven::Slozi(rn.IzlistajStavkeZaStampu(z), p));
    EXPECT_EQ(l.filter(t("txtOperacija=")), QStringList{t("txtOperacija=Materijal")});
}

}  // namespace

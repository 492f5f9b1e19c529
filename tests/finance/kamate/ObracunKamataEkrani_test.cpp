// The interest calculations of a customer's open invoices, the entry dialog's save flows per
// family and kind of rate, and the register with its printout.
#include "core/modMetod.h"
#include "data/Sql.h"
#include "finance/kamate/F_Obracun_Kamata_Det.h"
#include "finance/kamate/F_Obracun_Kamata_Lista.h"
#include "finance/kamate/F_Obracun_Kamata_Sel.h"
#include "finance/kamate/clsObracunKamata.h"
#include "finance/kamate/rptObracunKamata.h"
#include "tests/finance/PodaciUplata.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/report/StranicaModel.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include "data/Tekst.h"
#include "tests/support/ZameniKuku.h"

using namespace zorel;
using test::dan;

namespace {

// The month comes first and the year last, with 2026 as default, while dan takes the year first:
// dt(1, 20) is 20 January 2026 and dt(12, 1, 2025) is 1 December 2025.
QDateTime dt(int m, int d, int g = 2026) { return dan(g, m, d); }

// The rows are written straight into the tables, so a test decides exactly which invoice was paid,
// when and by which route: bank statement, cash desk or set-off. The three payment helpers all
// book for kupac_, so they fit only his invoices.
class ObracunKamataEkraniDb : public test::UplateTest {
  protected:
    void SetUp() override {
        UplateTest::SetUp();
        kupac_ = partner("Kupac");
        // Zok_Id 0 marks the general rate, which belongs to no calculation. It is dated before
        // every invoice used here, so each period finds a rate until a test deletes it.
        Sql::izvrsi(db(),
                    s("INSERT INTO Kamatne_Stope (Zok_Id, Ks_Red_Br, Ks_Datum, Ks_Stopa) "
                      "VALUES (0, 0, :d, 1)"),
                    {{s("d"), dt(1, 1, 2025)}});
    }
    void TearDown() override { UplateTest::TearDown(); }

    // Every invoice is numbered 'F-1'. The ordinal is one above the highest (1 in an empty table),
    // and the repeat mark is the row count plus one, so it differs from row to row as long as no
    // invoice is deleted.
    int faktura(int pl, const QDateTime& datum, const QDateTime& valuta, double vrednost) {
        return id(
            "INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
            "Zir_Valuta, Zir_Vrednost, Zir_Br_Dok_Ponovljen) VALUES (1, :p, "
            "(SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), 'F-1', :d, :v, :x, "
            "(SELECT COUNT(*) + 1 FROM Zi_Rac)) RETURNING Zir_Id",
            {{s("p"), pl}, {s("d"), datum}, {s("v"), valuta}, {s("x"), vrednost}});
    }
    // A receipt needs three rows: the statement of that day, its line for the customer, and the
    // link that assigns the amount to the invoice. The statement line is the first argument of
    // veza and the cash desk line the second, with 0 for the one not used.
    void izvodom(int zir, const QDateTime& d, double iznos) {
        veza(stavka(izvod(d), 0, iznos, kupac_), 0, "Zir_Id", zir, 0, iznos);
    }
    void blagajnom(int zir, const QDateTime& d, double iznos) {
        veza(0, stavkaBlagajne(blagajna(d), iznos, 0, kupac_), "Zir_Id", zir, 0, iznos);
    }
    // Each set-off its own ordinal and number, the first 1 and "K-1".
    void kompenzacijom(int zir, const QDateTime& d, double iznos, bool proknjizeno) {
        ++kompenzacija_;
        // A posted set-off is stored as -1 and an unposted one as 0. The header names only the
        // customer; the invoice is tied to it by the line inserted next.
        const int zkp =
            id("INSERT INTO Zag_Komp (Kom_Id, Pl_Id_Kupac, Zkp_Red_Br, Zkp_Br_Dok, "
               "Zkp_Datum, Zkp_Proknjizeno) VALUES (1, :p, :r, :b, :d, :k) "
               "RETURNING Zkp_Id",
               {{s("p"), kupac_},
                {s("r"), kompenzacija_},
                {s("b"), s("K-") + QString::number(kompenzacija_)},
                {s("d"), d},
                {s("k"), proknjizeno ? -1 : 0}});
        Sql::izvrsi(db(), s("INSERT INTO Stv_Komp (Zkp_Id, Zir_Id, Skp_Iznos) VALUES (:z, :r, :x)"),
                    {{s("z"), zkp}, {s("r"), zir}, {s("x"), iznos}});
    }
    // The condition is pasted into the SQL as it stands, so it may hold a subquery, and the table
    // name may hold a join. The default condition counts the whole table.
    int brojRedova(const char* tabela, const char* uslov = "1 = 1") {
        return int(
            broj((std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE " + uslov).c_str()));
    }

    // The test framework builds a new fixture object for each test, so the set-off counter starts
    // again from 0 every time.
    int kupac_ = 0, kompenzacija_ = 0;
};

// Per customer: invoices of the period open at their due date and not yet calculated; what
// was paid after the due date does not count as paid by it; each is calculated at once.
TEST_F(ObracunKamataEkraniDb, ObracunPoKupcu) {
    // Due on 20 January: the 300 of 15 January counts as paid, the 200 of 25 January comes too
    // late. The calculation must therefore show 300 paid, not 500.
    const int prvi = faktura(kupac_, dt(1, 10), dt(1, 20), 1000);
    izvodom(prvi, dt(1, 15), 300);
    izvodom(prvi, dt(1, 25), 200);
    const int placen = faktura(kupac_, dt(2, 5), dt(2, 15), 500);
    blagajnom(placen, dt(2, 10), 500);                        // paid in cash by its due date
    faktura(kupac_, dt(12, 1, 2025), dt(12, 10, 2025), 800);  // before the period
    // Open and inside the period, but it gets a calculation of its own below, before the run, and
    // so must be passed over.
    const int vec = faktura(kupac_, dt(3, 1), dt(3, 10), 700);
    const int drugi = faktura(kupac_, dt(2, 1), dt(2, 28), 400);
    // Settled by a posted set-off by its due date; an unposted one counts for nothing.
    kompenzacijom(faktura(kupac_, dt(2, 2), dt(2, 20), 600), dt(2, 10), 600, true);
    kompenzacijom(drugi, dt(2, 10), 400, false);
    faktura(partner("Drugi"), dt(2, 1), dt(2, 28), 900);
    clsObracunKamata k;
    // This takes ordinal 1 and "001/26" in the internal family, which is why the run is expected
    // to go on with 2 and 3.
    ASSERT_GT(k.Dodaj(kupac_, 0, vec, 0, 1, s("001/26"), dt(6, 1), dt(3, 1), dt(3, 10), dt(3, 31),
                      700, 0, 700, QString(), true, 0, 0),
              0);

    // The result is the number of calculations made. Of the customer's six invoices one is paid in
    // cash, one is dated before the period, one is already calculated and one is settled by the
    // posted set-off; prvi and drugi remain.
    EXPECT_EQ(k.ObracunajPoKupcu(kupac_, dt(1, 1), dt(3, 31)), 2);
    // Ordering by Zok_Id gives the order of creation, which the expected list below follows row by
    // row.
    const RecordSet z =
        Sql::upit(db(),
                  s("SELECT Zir_Id, Zok_Red_Br, Zok_Br_Dok, Zok_Placeno, Zok_Osnova, Zok_Datum_Do, "
                    "Zok_Tip_Stope, Zok_Interni FROM Zaglavlja_Obracuna_Kamata WHERE Zir_Id <> :v "
                    "ORDER BY Zok_Id"),
                  {{s("v"), vec}});
    ASSERT_EQ(z.RecordCount(), 2);
    // The query result is const, so the walk with MoveNext is done on a copy.
    RecordSet r = z;
    const struct {
        int zir, redBr;
        const char* brDok;
        double placeno;
    } ocekivano[] = {{prvi, 2, "002/26", 300}, {drugi, 3, "003/26", 0}};
    for (const auto& o : ocekivano) {
        SCOPED_TRACE(o.brDok);
        EXPECT_EQ(r.value(s("Zir_Id")).toInt(), o.zir);
        EXPECT_EQ(r.value(s("Zok_Red_Br")).toInt(), o.redBr);
        EXPECT_EQ(r.value(s("Zok_Br_Dok")).toString(), s(o.brDok));
        EXPECT_DOUBLE_EQ(r.value(s("Zok_Placeno")).toDouble(), o.placeno);
        EXPECT_EQ(r.value(s("Zok_Datum_Do")).toDateTime().date(), QDate(2026, 3, 31));
        EXPECT_EQ(r.value(s("Zok_Tip_Stope")).toInt(), 0);
        EXPECT_NE(r.value(s("Zok_Interni")).toInt(), 0);
        // A header alone is not enough: more than one line shows that the interest was worked out
        // in the same run. The subquery relies on one calculation per invoice.
        EXPECT_GT(brojRedova("Stavke_Obracuna_Kamata",
                             ("Zok_Id = (SELECT Zok_Id FROM Zaglavlja_Obracuna_Kamata WHERE "
                              "Zir_Id = " +
                              std::to_string(o.zir) + ")")
                                 .c_str()),
                  1);
        r.MoveNext();
    }
    // A second run finds nothing left to calculate.
    EXPECT_EQ(k.ObracunajPoKupcu(kupac_, dt(1, 1), dt(3, 31)), 0);

    // Without a general rate each new calculation stays without lines, "Fali stopa!" for each.
    Sql::izvrsi(db(), s("DELETE FROM Kamatne_Stope"));
    // A new customer is needed because nothing of the first one's is left to calculate.
    const int treci = partner("Treci");
    faktura(treci, dt(1, 5), dt(1, 15), 100);
    faktura(treci, dt(1, 6), dt(1, 16), 100);
    poruke.poruke.clear();
    // Both are counted although they get no lines: the headers are stored even when the rate is
    // missing.
    EXPECT_EQ(k.ObracunajPoKupcu(treci, dt(1, 1), dt(3, 31)), 2);
    int fali = 0;
    for (const auto& p : poruke.poruke) fali += p.tekst == s("Fali stopa!");
    EXPECT_EQ(fali, 2);
    EXPECT_EQ(brojRedova("Stavke_Obracuna_Kamata s JOIN Zaglavlja_Obracuna_Kamata z ON "
                         "z.Zok_Id = s.Zok_Id",
                         ("z.Pl_Id = " + std::to_string(treci)).c_str()),
              0);
}

// The save flows of the entry dialog: what closes it and what keeps it open on its tab.
TEST_F(ObracunKamataEkraniDb, SnimanjePoPorodiciITipu) {
    // The 0.004 is there to tell the stored base from the shown one: 1000.004 less 300 is 700.004,
    // which the dialog shows as 700.
    const int zir = faktura(kupac_, dt(3, 1), dt(3, 10), 1000.004);
    izvodom(zir, dt(3, 5), 300);
    izvodom(zir, dt(3, 20), 100);  // after the due date
    // A chooser that gives the invoice back as the real one does.
    const test::ZameniKuku<modMetod::Tvorac> izborIR{&modMetod::zameni,
                                                     s("F_IR_Izbor"),
                                                     {[] {
                                                          auto* d = new QDialog;
                                                          d->setObjectName(s("F_IR_Izbor"));
                                                          return d;
                                                      },
                                                      {}}};
    // Plays the user's choice: the entry dialog reads the chosen invoice from these properties
    // once the chooser returns. The first check makes sure the chooser was opened for an interest
    // calculation.
    const auto izbor = [&](QWidget& w) {
        EXPECT_TRUE(w.property("blnZaObracunKamata").toBool());
        w.setProperty("Zir_Id", zir);
        w.setProperty("Zir_Br_Dok", s("F-1"));
        w.setProperty("Zir_Vrednost", 1000.004);
        w.setProperty("Zir_Datum", dt(3, 1));
        w.setProperty("Zir_Valuta", dt(3, 10));
        w.setProperty("lngPlId", kupac_);
        w.setProperty("Pl_Naziv", s("Kupac"));
    };
    test::ModalniOdgovori modalni;
    // An internal calculation closes on save unless its rate is of kind 2, which leads on to tab
    // 2. A service one stays open on tab 1 with either kind tried here. For the cases that close,
    // tab is not looked at.
    const struct {
        bool interni;
        int opcija;
        bool zatvoren;
        int tab;  // the tab in front when it stays open
    } slucajevi[] = {
        {true, 0, true, 0},   {true, 1, true, 0},   {true, 2, false, 2},
        {false, 0, false, 1}, {false, 2, false, 1},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::to_string(c.interni) + "/" + std::to_string(c.opcija));
        F_Obracun_Kamata_Det d;
        d.blnInterni = c.interni;
        d.EditMod = 2;
        d.Ucitaj();
        auto* tab = d.findChild<QTabWidget*>(s("SSTab1"));
        // Both further tabs stay locked until the header is saved, and a save that keeps the
        // dialog open unlocks the one it leads to.
        EXPECT_FALSE(tab->isTabEnabled(1));
        EXPECT_FALSE(tab->isTabEnabled(2));
        if (c.interni) {
            // No debt chosen yet.
            poruke.poruke.clear();
            d.cmdSnimi_Click();
            ASSERT_FALSE(poruke.poruke.empty());
            EXPECT_EQ(poruke.poruke.back().tekst, s("Ra~un ili ratu niste uneli !"));
            // The step must be queued before the click, because the click opens a modal dialog and
            // returns only after it has closed.
            modalni.koraci.push_back(izbor);
            d.cmdRacun_Click();
            // Only the 300 of 5 March precedes the due date of 10 March; the 100 of 20 March is
            // left out.
            EXPECT_EQ(d.findChild<QLineEdit*>(s("txtPlaceno"))->text().toDouble(), 300);
            EXPECT_EQ(d.findChild<QLineEdit*>(s("txtOsnov"))->text(), s("700"));
        } else {
            // A service calculation has no invoice behind it, so the debt is typed in.
            d.findChild<QLineEdit*>(s("txtDugovanje"))->setText(s("500"));
        }
        d.findChild<QRadioButton*>(QStringLiteral("optStopa(%1)").arg(c.opcija))->setChecked(true);
        d.findChild<QLineEdit*>(s("txtFiksnaStopa"))->setText(s("2,5"));
        d.cmdSnimi_Click();
        ASSERT_GT(d.Zok_Id, 0);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.zatvoren);
        if (!c.zatvoren) {
            // The dialog came in with mode 2 for a new entry and goes on in mode 1, with Zok_Id
            // holding the row it has just stored.
            EXPECT_EQ(d.EditMod, 1);
            EXPECT_EQ(tab->currentIndex(), c.tab);
            EXPECT_TRUE(tab->isTabEnabled(c.tab));
        }
        const RecordSet z = Sql::upit(db(),
                                      s("SELECT * FROM Zaglavlja_Obracuna_Kamata WHERE "
                                        "Zok_Id = :z"),
                                      {{s("z"), d.Zok_Id}});
        EXPECT_EQ(z.value(s("Zok_Tip_Stope")).toInt(), c.opcija);
        EXPECT_EQ(z.value(s("Zok_Interni")).toInt() != 0, c.interni);
        if (c.interni) {
            EXPECT_EQ(z.value(s("Zir_Id")).toInt(), zir);
            EXPECT_EQ(z.value(s("Pl_Id")).toInt(), kupac_);
            // The base saved is debt less paid as typed, not the rounded one shown.
            EXPECT_NEAR(z.value(s("Zok_Osnova")).toDouble(), 700.004, 1e-9);
        }
        // The internal cases choose the same invoice again, so each case has to start without
        // calculations.
        Sql::izvrsi(db(), s("DELETE FROM Zaglavlja_Obracuna_Kamata"));
    }
}

// Typed payments and agreed rates are written as they are entered, also in view mode.
TEST_F(ObracunKamataEkraniDb, UplateIStopeUPregledu) {
    clsObracunKamata k;
    const int zok = k.Dodaj(kupac_, 0, 0, 0, 1, s("001/26"), dt(6, 1), dt(3, 1), dt(3, 10),
                            dt(3, 31), 1000, 0, 1000, QString(), false, 2, 0);
    F_Obracun_Kamata_Det d;
    d.blnInterni = false;
    // Mode 0 is viewing: the header frame is disabled, yet payments and rates can still be added,
    // changed and deleted.
    d.EditMod = 0;
    d.Zok_Id = zok;
    d.Ucitaj();
    EXPECT_FALSE(d.findChild<QWidget*>(s("frmOsn"))->isEnabled());
    d.cmdDodajUplatu_Click();
    d.cmdDodajStopu_Click();
    auto* grid = d.findChild<QTableView*>(s("grdUplate"));
    auto* m = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_EQ(m->rowCount(), 1);
    // The column is looked up by field name, so the test does not depend on the order of the
    // grid's columns.
    const int kolona = m->recordSet().indeksPolja(s("Uok_Iznos"));
    // The edit goes in as text with a decimal comma, as a user types it. The next check reads the
    // table without any save in between, so setData itself must write the row.
    ASSERT_TRUE(m->setData(m->index(0, kolona), s("250,5"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(broj("SELECT Uok_Iznos FROM Uplate_OK"), 250.5);
    // The count is limited to this calculation because the general rate of the fixture lies in the
    // same table under Zok_Id 0.
    EXPECT_EQ(brojRedova("Kamatne_Stope", ("Zok_Id = " + std::to_string(zok)).c_str()), 1);
    d.cmdBrisiUplatu_Click();
    d.cmdBrisiStopu_Click();
    EXPECT_EQ(brojRedova("Uplate_OK"), 0);
    EXPECT_EQ(brojRedova("Kamatne_Stope", ("Zok_Id = " + std::to_string(zok)).c_str()), 0);
}

// The register lists one family; "Napravi" fills the row's interest; the printout carries
// the number, the debtor and the lines.
TEST_F(ObracunKamataEkraniDb, RegistarIStampa) {
    clsObracunKamata k;
    const int zok = k.Dodaj(kupac_, 0, 0, 0, 1, s("001/26"), dt(6, 1), dt(3, 1), dt(3, 10),
                            dt(3, 31), 1000, 0, 1000, QString(), false, 1, 2);
    const int zir = faktura(kupac_, dt(3, 1), dt(3, 10), 500);
    // The same ordinal and number as above are accepted because this one is internal, and the two
    // families are numbered apart. It must not show up in the service list.
    k.Dodaj(kupac_, 0, zir, 0, 1, s("001/26"), dt(6, 1), dt(3, 1), dt(3, 10), dt(3, 31), 500, 0,
            500, QString(), true, 1, 2);
    test::ModalniOdgovori modalni;
    F_Obracun_Kamata_Lista f;
    f.blnInterni = false;
    f.Show();
    ASSERT_EQ(f.rsZ().RecordCount(), 1);
    EXPECT_EQ(f.tekuciZokId(), zok);
    f.Napravi();
    // 1000 x (1.02 ^ (21 / 31) - 1) = 13.50506, stored to the cent.
    EXPECT_NEAR(f.vrednost(s("Kamata")).toDouble(), 13.51, 1e-9);
    RecordSet stavke = modRs::PrikazaniRedovi(f.gridStavki());
    EXPECT_EQ(stavke.RecordCount(), 2);

    // In these texts ~ stands for č, ` for ž and { for Š; the printout is expected to give the
    // proper letters.
    rptObracunKamata::Zaglavlje z{s("001/26"), s("Kupac"), s("Uslu`ni obra~un br. 001/26"),
                                  s("Datum {tampe: 15.06.2026")};
    const auto model = rptObracunKamata::Slozi(z, stavke);
    QStringList tekstovi;
    // The loop ends at the first page number for which the model gives no page, so the page count
    // need not be known.
    for (int i = 0; auto p = model->stranica(i); ++i)
        for (const report::Stavka& st : p->stavke) tekstovi << model->tekst(st);
    for (const QString& t :
         {QStringLiteral("Obračun kamata br."), QStringLiteral("001/26"),
          QStringLiteral("Uslužni obračun br. 001/26"), QStringLiteral("Kupac"),
          QStringLiteral("Dokument"), QStringLiteral("Ukupno:"), QStringLiteral("13,510")})
        EXPECT_TRUE(tekstovi.contains(t)) << t.toStdString();

    // The answer is queued before the command, since the deletion asks first; with this answer it
    // goes ahead.
    poruke.odgovori = {6};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_EQ(brojRedova("Zaglavlja_Obracuna_Kamata", "Zok_Interni = 0"), 0);
    // The row left is the internal calculation with the same number, so the deletion went by the
    // row and not by its number.
    EXPECT_EQ(brojRedova("Zaglavlja_Obracuna_Kamata"), 1);
}

// A calculation added outside the selection stays in the list until it is filled again; the
// selection narrows by partner and period.
TEST_F(ObracunKamataEkraniDb, DodavanjeISelekcija) {
    clsObracunKamata k;
    const int drugi = partner("Drugi");
    k.Dodaj(drugi, 0, 0, 0, 1, s("001/26"), dt(2, 1), dt(1, 1), dt(1, 10), dt(3, 31), 100, 0, 100,
            QString(), false, 0, 0);
    test::ModalniOdgovori modalni;
    F_Obracun_Kamata_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    // Setting the limit alone does not refill the list; it takes effect at the next Ucitaj, which
    // then drops the new row.
    f.dtDo = dt(6, 1);  // before today's new one
    modalni.koraci.push_back([](QWidget& w) {
        w.findChild<QLineEdit*>(s("txtDugovanje"))->setText(s("250"));
        test::klikni(w, "cmdSnimi");
    });
    f.Komanda(s("Dodaj"));
    ASSERT_EQ(f.brojRedova(), 2);
    // The values are read from the current row, so after the add the list must stand on the new
    // calculation.
    EXPECT_DOUBLE_EQ(f.vrednost(s("Zok_Dugovanje")).toDouble(), 250);
    EXPECT_EQ(f.vrednost(s("Zok_Br_Dok")).toString(), s("002/26"));
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 1);

    // The partner is set after the click and still reaches the list, which takes the selection
    // over once the dialog has returned.
    modalni.koraci.push_back([&](QWidget& w) {
        auto& sel = static_cast<F_Obracun_Kamata_Sel&>(w);
        sel.cmdSelektuj_Click();
        sel.lngPlId = kupac_;  // as if the chooser had given it
        sel.strPlNaziv = s("Kupac");
    });
    f.Selekcija();
    // The customer has no calculation here: one belongs to the other partner and the added one was
    // typed without any, so the list comes out empty.
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_EQ(f.lngPlId, kupac_);
}

}  // namespace

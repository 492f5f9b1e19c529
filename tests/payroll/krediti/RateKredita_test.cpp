// A salary's loan instalments: the list a run sees (every loan of the person in the run's firm,
// the debt open before the run), the dialog's running total by each edit's difference, the save
// capped at the remaining debt with "KREDITI" := the total, a posted salary read-only, no salary,
// and a failure in the save leaving rows and "KREDITI" as they were, reported once outside.
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/krediti/F_Krediti_Rate_Izbor.h"
#include "payroll/krediti/clsKreditiRadnika.h"
#include "tests/payroll/krediti/Krediti.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>

using namespace zorel;

namespace {

class RateKreditaRadnikaDb : public test::KreditiDb {
  protected:
    void SetUp() override {
        KreditiDb::SetUp();
        op = obracun(QDate(2026, 3, 1));
        rad = radnik("Petrovic", QDate(2025, 1, 1));
        fl = flRadnika(rad);
        plt = plata(op, rad);
        pl = kreditor("Banka A");
        element(plt, "KREDITI", 3000.0);
    }
    double kreditiPlate() {
        return vrednost(
                   "SELECT sp.Splt_Dinara FROM Stavke_Plata sp JOIN Shema_Obracuna_Plata s "
                   "ON s.Sop_Id = sp.Sop_Id WHERE sp.Plt_Id = :p AND s.Sop_Element = "
                   "'KREDITI'",
                   {{s("p"), plt}})
            .toDouble();
    }
    // Urk_Id|Kr_Id|Urk_Iznos of the run, by loan.
    QStringList rateObracuna() {
        RecordSet rs = Sql::upit(db(),
                                 s("SELECT Kr_Id, Urk_Iznos FROM Uplate_Rata_Kredita WHERE Op_Id "
                                   "= :o ORDER BY Kr_Id"),
                                 {{s("o"), op}});
        QStringList r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << s("%1:%2").arg(rs.value(0).toInt()).arg(rs.value(1).toDouble(), 0, 'f', 2);
        return r;
    }
    int op = 0, rad = 0, fl = 0, plt = 0, pl = 0;
};

// The dialog over the salary, with its grid's model and the row of each loan.
struct Dijalog {
    explicit Dijalog(int pltId, bool knj = false) {
        d.lngPltId = pltId;
        d.blnKnj = knj;
        d.Ucitaj();
        grid = d.findChild<QTableView*>(s("Z_Grid"));
        model = qobject_cast<RecordSetModel*>(grid->model());
    }
    int kolona(const char* polje) const {
        for (int k = 0; k < model->columnCount(); ++k)
            if (model->imePolja(k) == QLatin1String(polje)) return k;
        return -1;
    }
    int red(int krId) const {
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->data(model->index(r, kolona("Kr_Id")), Qt::EditRole).toInt() == krId)
                return r;
        return -1;
    }
    double rata(int krId) const {
        return model->data(model->index(red(krId), kolona("Urk_Iznos")), Qt::EditRole).toDouble();
    }
    // The user goes to the loan's row and types the instalment.
    void upisi(int krId, double iznos) {
        const QModelIndex i = model->index(red(krId), kolona("Urk_Iznos"));
        grid->setCurrentIndex(i);
        model->setData(i, iznos, Qt::EditRole);
    }
    double ukupno() const {
        return modStandardneFunkcije::TekstUBroj(d.findChild<QLabel*>(s("lblUplata"))->text());
    }
    F_Krediti_Rate_Izbor d;
    QTableView* grid = nullptr;
    RecordSetModel* model = nullptr;
};

bool isto(double a, double b) { return std::fabs(a - b) < 0.005; }

// 10,000.00 over three months: each run sees its state less the instalments of earlier runs
// (earlier months, and earlier runs of the same month); a later run does not count.
TEST_F(RateKreditaRadnikaDb, PreostaliDugKojiObracunVidi) {
    const int kr = kredit(fl, pl, 10000.0, 10000.0);
    const int jan = obracun(QDate(2026, 1, 1)), feb = obracun(QDate(2026, 2, 1));
    const int mar2 = obracun(QDate(2026, 3, 1));
    struct Slucaj {
        const char* naziv;
        std::vector<std::pair<int, double>> rate;
        int obracun;
        double dug;
    };
    const std::vector<Slucaj> slucajevi{
        {"bez ranijih", {}, op, 10000.0},
        {"dva ranija", {{jan, 3333.33}, {feb, 3333.33}}, op, 3333.34},
        {"drugi u mesecu", {{jan, 3333.33}, {feb, 3333.33}, {op, 1000.5}}, mar2, 2332.84},
        {"kasniji se ne broji", {{jan, 3333.33}, {mar2, 999.99}}, feb, 6666.67}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        Sql::izvrsi(db(), s("DELETE FROM Uplate_Rata_Kredita"));
        for (const auto& [o, iznos] : c.rate) rata(o, kr, iznos);
        clsKreditiRadnika k;
        k.IzlistajKrediteZaIzbor(fl, c.obracun);
        ASSERT_EQ(k.rsRate.RecordCount(), 1);
        k.rsRate.MoveFirst();
        EXPECT_NEAR(k.rsRate.value(s("Kr_Preostali_Dug")).toDouble(), c.dug, 0.005);
    }
}

// Every loan of the person in the run's firm, paid or not, the run's row or 0 without one.
TEST_F(RateKreditaRadnikaDb, IzborSvihKreditaOsobeUFirmiObracuna) {
    const int sRatom = kredit(fl, pl, 9000.0, 4000.0);
    const int bezRate = kredit(fl, pl, 5000.0, 0.0);
    kredit(fl, pl, 7000.0, 7000.0, 0, 2);
    kredit(flRadnika(radnik("Jovanovic", QDate(2025, 1, 1))), pl, 100.0, 100.0);
    const int urk = rata(op, sRatom, 333.33);
    clsKreditiRadnika k;
    k.IzlistajKrediteZaIzbor(fl, op);
    QStringList redovi;
    for (k.rsRate.MoveFirst(); !k.rsRate.Eof(); k.rsRate.MoveNext())
        redovi << s("%1|%2|%3|%4")
                      .arg(k.rsRate.value(s("Kr_Id")).toInt())
                      .arg(k.rsRate.value(s("Urk_Id")).toInt())
                      .arg(k.rsRate.value(s("Urk_Iznos")).toDouble(), 0, 'f', 2)
                      .arg(k.rsRate.value(s("Kreditor")).toString());
    EXPECT_EQ(redovi, (QStringList{s("%1|%2|333.33|Banka A").arg(sRatom).arg(urk),
                                   s("%1|0|0.00|Banka A").arg(bezRate)}));
}

// The total moves by each edit's difference from the amount the row had when it became
// current; an instalment above the remaining debt is put back without a message.
TEST_F(RateKreditaRadnikaDb, TekuciZbirPoRazlici) {
    struct Slucaj {
        const char* naziv;
        double preostalo, rata, nova;
        double ocekivanaRata, razlika;
    };
    const Slucaj slucajevi[] = {{"manje", 8000.0, 3000.0, 2500.0, 2500.0, -500.0},
                                {"iznad duga", 8000.0, 3000.0, 9000.0, 3000.0, 0.0},
                                {"centi", 8000.0, 2666.67, 2500.0, 2500.0, -166.67},
                                {"nova rata", 8000.0, 0.0, 1234.56, 1234.56, 1234.56}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        Sql::izvrsi(db(), s("DELETE FROM Uplate_Rata_Kredita"));
        Sql::izvrsi(db(), s("DELETE FROM Krediti_Radnika"));
        const int kr = kredit(fl, pl, 10000.0, c.preostalo);
        if (c.rata > 0) rata(op, kr, c.rata);
        Dijalog d(plt);
        ASSERT_EQ(d.model->rowCount(), 1);
        const double pre = d.ukupno();
        EXPECT_TRUE(isto(pre, 3000.0));
        d.upisi(kr, c.nova);
        EXPECT_TRUE(isto(d.rata(kr), c.ocekivanaRata)) << d.rata(kr);
        EXPECT_TRUE(isto(d.ukupno() - pre, c.razlika)) << d.ukupno();
        EXPECT_TRUE(poruke.poruke.empty());
    }
}

// Loans without open debt are left out, the last row is current; the save changes, adds,
// deletes a row set to 0 and leaves a 0 unwritten, each capped at the remaining debt, then
// "KREDITI" := the total and the dialog closes with blnBiloIzmena.
TEST_F(RateKreditaRadnikaDb, SnimanjeRataIKredita) {
    const int nova = kredit(fl, pl, 10000.0, 8000.0);
    const int obrisana = kredit(fl, pl, 6000.0, 5000.0);
    const int nula = kredit(fl, pl, 4000.0, 3000.0);
    const int iznadDuga = kredit(fl, pl, 9000.0, 1500.5);
    const int otplacen = kredit(fl, pl, 500.0, 0.0);
    rata(op, obrisana, 2666.67);
    rata(op, iznadDuga, 1999.99);
    rata(op, otplacen, 100.0);
    Dijalog d(plt);
    EXPECT_EQ(d.model->rowCount(), 4);
    EXPECT_EQ(d.red(otplacen), -1);
    EXPECT_EQ(d.d.findChild<QLabel*>(s("lblRadnik"))->text(), s("Petrovic Ana"));
    EXPECT_EQ(d.d.findChild<QLabel*>(s("lblObracun"))->text(), s("01.03.2026"));
    EXPECT_EQ(d.grid->currentIndex().row(), d.model->rowCount() - 1);
    d.upisi(nova, 1234.56);
    d.upisi(obrisana, 0.0);
    EXPECT_TRUE(isto(d.ukupno(), 3000.0 + 1234.56 - 2666.67));
    test::klikni(d.d, "cmdOdaberi");
    EXPECT_TRUE(d.d.blnBiloIzmena);
    EXPECT_EQ(d.d.result(), QDialog::Accepted);
    EXPECT_EQ(rateObracuna(),
              (QStringList{s("%1:1234.56").arg(nova), s("%1:1500.50").arg(iznadDuga),
                           s("%1:100.00").arg(otplacen)}));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Uplate_Rata_Kredita WHERE Kr_Id = :k", {{s("k"), nula}}), 0);
    EXPECT_TRUE(isto(kreditiPlate(), 1567.89));
    EXPECT_TRUE(poruke.poruke.empty());
}

// A posted salary is seen, not changed: no cell takes a value, "Snimi" and Enter do nothing.
TEST_F(RateKreditaRadnikaDb, ProknjizenaPlataSamoPregled) {
    const int kr = kredit(fl, pl, 10000.0, 8000.0);
    rata(op, kr, 3000.0);
    Dijalog d(plt, true);
    ASSERT_EQ(d.model->rowCount(), 1);
    EXPECT_FALSE(d.d.findChild<QPushButton*>(s("cmdOdaberi"))->isEnabled());
    EXPECT_FALSE(d.model->flags(d.model->index(0, d.kolona("Urk_Iznos"))) & Qt::ItemIsEditable);
    QTest::keyClick(&d.d, Qt::Key_Return);
    EXPECT_FALSE(d.d.blnBiloIzmena);
    EXPECT_EQ(rateObracuna(), QStringList{s("%1:3000.00").arg(kr)});
}

// No salary: no rows, and "Snimi" leaves the dialog open without writing.
TEST_F(RateKreditaRadnikaDb, BezPlate) {
    kredit(fl, pl, 10000.0, 8000.0);
    Dijalog d(0);
    EXPECT_EQ(d.model->rowCount(), 0);
    d.d.show();
    test::klikni(d.d, "cmdOdaberi");
    EXPECT_FALSE(d.d.blnBiloIzmena);
    EXPECT_TRUE(d.d.isVisible());
    EXPECT_TRUE(rateObracuna().isEmpty());
    EXPECT_TRUE(isto(kreditiPlate(), 3000.0));
}

// A failure while "KREDITI" is written rolls the instalments back; it is reported once, after
// the rollback, and the dialog stays open.
TEST_F(RateKreditaRadnikaDb, NeuspehVracaSve) {
    const int kr = kredit(fl, pl, 10000.0, 8000.0);
    const int druga = kredit(fl, pl, 6000.0, 5000.0);
    rata(op, kr, 3000.0);
    struct Beleznik : test::TestRukovalac {
        void izvestajOGresci(const QString& t, const QString& p, const QString& n) override {
            uTransakciji = uTransakciji || Transakcija::uToku(modBaza::cnBaza());
            TestRukovalac::izvestajOGresci(t, p, n);
        }
        bool uTransakciji = false;
    };
    Beleznik b;
    const QString ime = s("s_Stavke_Plata_Upisi_Vrednost");
    Procedura stara = KatalogProcedura::zameni(
        ime, [](PozivProcedure&) { throw Greska(s("s_Stavke_Plata_Upisi_Vrednost"), s("kvar")); });
    Dijalog d(plt);
    d.d.show();
    d.upisi(kr, 2500.0);
    d.upisi(druga, 999.99);
    test::klikni(d.d, "cmdOdaberi");
    KatalogProcedura::zameni(ime, stara);
    EXPECT_EQ(rateObracuna(), QStringList{s("%1:3000.00").arg(kr)});
    EXPECT_TRUE(isto(kreditiPlate(), 3000.0));
    EXPECT_EQ(b.poruke.size(), 1u);
    EXPECT_FALSE(b.uTransakciji);
    EXPECT_FALSE(d.d.blnBiloIzmena);
    EXPECT_TRUE(d.d.isVisible());
}

}  // namespace

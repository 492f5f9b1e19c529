// The purchases and sales overview offscreen: the three lists following the current row, the
// caption switch when goods lead, a period without rows, literal quick filters, the alternating
// sort and the refresh only on demand; values with cents and 3.333 at 99.99.
#include "reports/pregledi/Pre_Nabavka.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/support/BazaTest.h"
#include "ui/RecordSetModel.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

QDateTime danNabavke(int mesec, int d) { return QDateTime(QDate(2026, mesec, d), QTime(0, 0)); }

// The model column of a field.
int indeks(const QTableView* g, const char* polje) {
    const QAbstractItemModel* m = g->model();
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() == s(polje))
            return k;
    return -1;
}
// A field's values over the grid's shown rows, in shown order.
QVariantList kolona(const QTableView* g, const char* polje) {
    const QAbstractItemModel* m = g->model();
    QVariantList r;
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() == s(polje))
            for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, k).data(Qt::EditRole);
    return r;
}
QStringList tekstovi(const QTableView* g, const char* polje) {
    QStringList r;
    for (const QVariant& v : kolona(g, polje)) r << v.toString();
    return r;
}
std::vector<double> brojevi(const QTableView* g, const char* polje) {
    std::vector<double> r;
    for (const QVariant& v : kolona(g, polje)) r.push_back(v.toDouble());
    return r;
}
double suma(const QTableView* g, const char* polje) {
    double z = 0;
    for (double v : brojevi(g, polje)) z += v;
    return z;
}
void expectBrojevi(const std::vector<double>& dobijeno, const std::vector<double>& ocekivano) {
    ASSERT_EQ(dobijeno.size(), ocekivano.size());
    for (std::size_t i = 0; i < ocekivano.size(); ++i)
        EXPECT_NEAR(dobijeno[i], ocekivano[i], 0.005);
}
void pomeri(QTableView* g, int red) { g->setCurrentIndex(g->model()->index(red, 0)); }

class PreNabavkaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        // Dialogs are counted and refused.
        Modalno::postaviRukovaoca([this](QObject*) {
            ++modalnih;
            return 0;
        });
        por = id("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20");
        a = id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('A', 'Alfa') RETURNING Pl_Id");
        o =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('O', 'O''Hara') RETURNING "
               "Pl_Id");
        r1 = roba("R1", "Brasno");
        r2 = roba("R2", "Secer");
        faktura(true, a, danNabavke(1, 15), r1, 3.333, 99.99, 333.27);
        faktura(true, a, danNabavke(2, 10), r2, 2, 10.50, 21.00);
        faktura(false, a, danNabavke(2, 3), r1, 1.5, 120.00, 36.00);
        faktura(false, o, danNabavke(3, 1), r1, 2, 50.25, 20.10);
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql) { return id(s(sql)); }
    int roba(const char* sifra, const char* naziv) {
        return id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Jm_Id) VALUES "
                    "(1, :p, 1, :s, :n, 750) RETURNING Rob_Id"),
                  {{s("p"), por}, {s("s"), s(sifra)}, {s("n"), s(naziv)}});
    }
    // An invoice of one line: incoming, `iznos` its value; outgoing, `iznos` its tax (20 % to
    // the cent), the value the quantity times the price.
    void faktura(bool ulazna, int pl, QDateTime d, int rob, double kol, double cena, double iznos) {
        const QString z = ulazna ? s("Zu") : s("Zi");
        const int zid = id(s("INSERT INTO %1_Rac (Kom_Id, Pl_Id, %1r_Br_Dok, %1r_Datum) VALUES "
                             "(1, :pl, 'F-1', :d) RETURNING %1r_Id")
                               .arg(z),
                           {{s("pl"), pl}, {s("d"), d}});
        const QString sql =
            ulazna ? s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Kolicina, Sur_Neto_Cen, "
                       "Sur_Vrednost) VALUES (:z, :r, :p, :k, :c, :i)")
                   : s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Kolicina, Sir_Cena, "
                       "Sir_Rabat, Sir_Porez, Sir_Vrednost) VALUES (:z, :r, :p, :k, :c, 0, :i, 0)");
        Sql::izvrsi(db(), sql,
                    {{s("z"), zid},
                     {s("r"), rob},
                     {s("p"), por},
                     {s("k"), kol},
                     {s("c"), cena},
                     {s("i"), iznos}});
    }
    std::unique_ptr<Pre_Nabavka> otvori() {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("Pre_Nabavka")));
        auto* p = qobject_cast<Pre_Nabavka*>(f.get());
        if (!p) return nullptr;
        f.release();
        p->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<Pre_Nabavka>(p);
    }
    int por = 0, a = 0, o = 0, r1 = 0, r2 = 0, modalnih = 0;
};

template <class T>
T* deo(QObject* f, const char* ime) {
    return f->findChild<T*>(s(ime));
}

}  // namespace

// Partners lead at opening, for the year to date, without tax; a move in the partner list
// refills the goods list, a move there the card; the partner list's totals are its rows'.
TEST_F(PreNabavkaDb, LanacPoPartnerima) {
    auto f = otvori();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), s(" Nabavka i prodaja"));
    EXPECT_EQ(deo<QDateEdit>(f.get(), "dtpOd")->date(), QDate(2026, 1, 1));
    EXPECT_EQ(deo<QDateEdit>(f.get(), "dtpDo")->date(), QDate(2026, 6, 20));
    EXPECT_TRUE(deo<QRadioButton>(f.get(), "optPar")->isChecked());
    EXPECT_TRUE(deo<QRadioButton>(f.get(), "optBezPoreza")->isChecked());
    QTableView* par = f->grdPar();
    QTableView* rob = f->grdRoba();
    QTableView* kar = f->grdStavke();
    EXPECT_EQ(par->model()->headerData(1, Qt::Horizontal).toString(), s("Vrednost ulaza"));
    EXPECT_EQ(tekstovi(par, "Naziv"), (QStringList{s("Alfa"), s("O'Hara")}));
    expectBrojevi(brojevi(par, "Ulaz"), {354.27, 0});
    expectBrojevi(brojevi(par, "Izlaz"), {180.00, 100.50});
    EXPECT_EQ(tekstovi(rob, "Rob_Sifra"), (QStringList{s("R1"), s("R2")}));
    expectBrojevi(brojevi(rob, "Ulaz"), {3.333, 2});
    expectBrojevi(brojevi(rob, "Vrednost_Ulaza"), {333.27, 21.00});
    expectBrojevi(brojevi(kar, "Vrednost_Ulaza"), {333.27, 0});
    expectBrojevi(brojevi(kar, "Vrednost_Izlaza"), {0, 180.00});

    pomeri(rob, 1);
    expectBrojevi(brojevi(kar, "Ulaz"), {2});
    pomeri(par, 1);
    EXPECT_EQ(tekstovi(rob, "Rob_Sifra"), QStringList{s("R1")});
    expectBrojevi(brojevi(kar, "Izlaz"), {2});
    expectBrojevi(brojevi(kar, "Vrednost_Izlaza"), {100.50});

    // With tax: the line's own 20 %.
    deo<QRadioButton>(f.get(), "optSaPorezom")->click();
    expectBrojevi(brojevi(par, "Ulaz"), {425.12, 0});
    expectBrojevi(brojevi(par, "Izlaz"), {216.00, 120.60});
    EXPECT_NEAR(suma(par, "Izlaz"), 336.60, 0.005);
}

// Goods lead: every article traded, the partners of the current one with quantities under the
// quantity captions; back to partners, the value captions again.
TEST_F(PreNabavkaDb, RobaVodi) {
    auto f = otvori();
    ASSERT_NE(f, nullptr);
    deo<QRadioButton>(f.get(), "optRoba")->click();
    QTableView* par = f->grdPar();
    QTableView* rob = f->grdRoba();
    EXPECT_EQ(par->model()->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf8("Količina ulaza"));
    EXPECT_EQ(par->model()->headerData(2, Qt::Horizontal).toString(), s("Količina izlaza"));
    EXPECT_EQ(tekstovi(rob, "Rob_Sifra"), (QStringList{s("R1"), s("R2")}));
    expectBrojevi(brojevi(rob, "Izlaz"), {3.5, 0});
    // Who traded R1, in quantities.
    ASSERT_EQ(par->model()->rowCount(), 2);
    EXPECT_NEAR(suma(par, "Ulaz"), 3.333, 1e-9);
    EXPECT_NEAR(suma(par, "Izlaz"), 3.5, 1e-9);
    EXPECT_NEAR(suma(par, "Vrednost_Izlaza"), 280.50, 0.005);
    EXPECT_EQ(f->grdStavke()->model()->rowCount() > 0, true);
    pomeri(rob, 1);
    EXPECT_EQ(tekstovi(par, "Naziv"), QStringList{s("Alfa")});
    expectBrojevi(brojevi(f->grdStavke(), "Ulaz"), {2});
    deo<QRadioButton>(f.get(), "optPar")->click();
    EXPECT_EQ(par->model()->headerData(1, Qt::Horizontal).toString(), s("Vrednost ulaza"));
}

// Quick filters take the text literally (an apostrophe, letter case ignored) and move the list,
// so the goods list follows; the two goods boxes replace each other's filter; a refresh shows
// every row again.
TEST_F(PreNabavkaDb, BrziFilteri) {
    auto f = otvori();
    ASSERT_NE(f, nullptr);
    QTableView* par = f->grdPar();
    QTableView* rob = f->grdRoba();
    auto* txtPar = deo<QLineEdit>(f.get(), "txtParNaziv");
    struct Slucaj {
        const char* tekst;
        QStringList partneri;
    };
    const Slucaj slucajevi[] = {
        {"o'h", {s("O'Hara")}},           {"'", {s("O'Hara")}}, {"LF", {s("Alfa")}}, {"%", {}},
        {"  ", {s("Alfa"), s("O'Hara")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tekst);
        txtPar->setText(s(c.tekst));
        Q_EMIT txtPar->textEdited(txtPar->text());
        EXPECT_EQ(tekstovi(par, "Naziv"), c.partneri);
    }
    txtPar->setText(s("hara"));
    Q_EMIT txtPar->textEdited(txtPar->text());
    EXPECT_EQ(tekstovi(rob, "Rob_Sifra"), QStringList{s("R1")});
    expectBrojevi(brojevi(rob, "Izlaz"), {2});

    pomeri(par, 0);
    auto* sifra = deo<QLineEdit>(f.get(), "txtRobSifra");
    auto* naziv = deo<QLineEdit>(f.get(), "txtRobNaziv");
    f->OsveziPregled();
    EXPECT_EQ(par->model()->rowCount(), 2);
    sifra->setText(s("r2"));
    Q_EMIT sifra->textEdited(sifra->text());
    EXPECT_EQ(tekstovi(rob, "Rob_Sifra"), QStringList{s("R2")});
    expectBrojevi(brojevi(f->grdStavke(), "Ulaz"), {2});
    naziv->setText(s("bra"));
    Q_EMIT naziv->textEdited(naziv->text());
    EXPECT_EQ(tekstovi(rob, "Rob_Sifra"), QStringList{s("R1")});
}

// A header click sorts descending, the next ascending, whatever the column.
TEST_F(PreNabavkaDb, SortNaizmenicno) {
    auto f = otvori();
    ASSERT_NE(f, nullptr);
    QTableView* par = f->grdPar();
    QHeaderView* h = par->horizontalHeader();
    const int naziv = indeks(par, "Naziv"), izlaz = indeks(par, "Izlaz");
    Q_EMIT h->sectionClicked(naziv);
    EXPECT_EQ(tekstovi(par, "Naziv"), (QStringList{s("O'Hara"), s("Alfa")}));
    EXPECT_EQ(tekstovi(f->grdRoba(), "Rob_Sifra"), QStringList{s("R1")});
    Q_EMIT h->sectionClicked(naziv);
    EXPECT_EQ(tekstovi(par, "Naziv"), (QStringList{s("Alfa"), s("O'Hara")}));
    Q_EMIT h->sectionClicked(izlaz);  // after the ascending click: descending
    EXPECT_EQ(tekstovi(par, "Naziv"), (QStringList{s("Alfa"), s("O'Hara")}));
    Q_EMIT h->sectionClicked(izlaz);
    EXPECT_EQ(tekstovi(par, "Naziv"), (QStringList{s("O'Hara"), s("Alfa")}));
}

// New dates or filters change nothing until the refresh; a period without rows leaves the three
// lists empty, and the goods and card buttons then open nothing.
TEST_F(PreNabavkaDb, PeriodIPrazneListe) {
    auto f = otvori();
    ASSERT_NE(f, nullptr);
    QTableView* par = f->grdPar();
    deo<QDateEdit>(f.get(), "dtpOd")->setDate(QDate(2026, 2, 5));
    EXPECT_EQ(par->model()->rowCount(), 2);
    deo<QPushButton>(f.get(), "cmdOsvezi")->click();
    EXPECT_EQ(tekstovi(par, "Naziv"), (QStringList{s("Alfa"), s("O'Hara")}));
    expectBrojevi(brojevi(par, "Ulaz"), {21.00, 0});
    EXPECT_EQ(tekstovi(f->grdRoba(), "Rob_Sifra"), QStringList{s("R2")});

    deo<QDateEdit>(f.get(), "dtpOd")->setDate(QDate(2025, 1, 1));
    deo<QDateEdit>(f.get(), "dtpDo")->setDate(QDate(2025, 12, 31));
    deo<QPushButton>(f.get(), "cmdOsvezi")->click();
    for (QTableView* g : {par, f->grdRoba(), f->grdStavke()})
        EXPECT_EQ(g->model()->rowCount(), 0) << g->objectName().toStdString();
    for (const char* b : {"xlsRoba", "imgRoba", "xlsStavke", "imgStavke", "imgPartneri"})
        deo<QPushButton>(f.get(), b)->click();
    EXPECT_EQ(modalnih, 0);
}

// Printing the card shows the viewer and returns the partner list to its first row, the goods
// list and the card following it.
TEST_F(PreNabavkaDb, StampaKarticeVracaPartnere) {
    auto f = otvori();
    ASSERT_NE(f, nullptr);
    pomeri(f->grdPar(), 1);
    EXPECT_EQ(tekstovi(f->grdRoba(), "Rob_Sifra"), QStringList{s("R1")});
    deo<QPushButton>(f.get(), "imgStavke")->click();
    EXPECT_GT(modalnih, 0);
    EXPECT_EQ(f->grdPar()->currentIndex().row(), 0);
    EXPECT_EQ(tekstovi(f->grdRoba(), "Rob_Sifra"), (QStringList{s("R1"), s("R2")}));
    expectBrojevi(brojevi(f->grdStavke(), "Vrednost_Ulaza"), {333.27, 0});
}

// On resize the partner grid's columns fill its width in their design shares and the name
// filter box spans the name column.
TEST_F(PreNabavkaDb, UdeliKolona) {
    auto f = otvori();
    ASSERT_NE(f, nullptr);
    f->show();
    for (const QSize& v : {QSize(1400, 900), QSize(900, 600)}) {
        f->resize(v);
        QCoreApplication::sendPostedEvents();
        QHeaderView* h = f->grdPar()->horizontalHeader();
        const double naziv = h->sectionSize(indeks(f->grdPar(), "Naziv"));
        const double ulaz = h->sectionSize(indeks(f->grdPar(), "Ulaz"));
        const double izlaz = h->sectionSize(indeks(f->grdPar(), "Izlaz"));
        EXPECT_NEAR(naziv / ulaz, 2130.0 / 960.0, 0.05);
        EXPECT_NEAR(naziv + ulaz + izlaz, f->grdPar()->viewport()->width(), 4);
        EXPECT_EQ(deo<QLineEdit>(f.get(), "txtParNaziv")->width(), int(naziv));
    }
    f->close();
}

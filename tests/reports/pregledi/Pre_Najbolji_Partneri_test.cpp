// The best partners: the first N buyers or suppliers of the period by their card's turnover,
// "Ostali" with the rest, the shares, the chart's points and the printout with the chart.
#include "reports/pregledi/Pre_Najbolji_Partneri.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/reports/pregledi/NistaOdseceno.h"
#include "tests/support/BazaTest.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <memory>

using namespace zorel;

namespace {

// Fills a test database with twelve buyers whose turnovers are multiples of 100.01, plus two
// partners that must stay out, and drives one form over it. The test sets the form's fields, calls
// Osvezi and reads the result back through redoviPartnera and serija. Stampaj follows an Osvezi,
// and its report is read from the shared Izv_Opsti instance. The form is kept through the whole
// test, so each step starts with the fields and rows that the step before it left.
class NajboljiPartneriDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        // Twelve buyers, buyer i with i x 100.01 in two invoices (the second of 0.01 x i);
        // 7,800.78 in all.
        for (int i = 1; i <= 12; ++i) {
            const int pl = partner(QStringLiteral("K%1").arg(i, 2, 10, QChar(u'0')), true);
            izlazni(pl, QDate(2026, 3, i), i * 100.0);
            izlazni(pl, QDate(2026, 12, 31), i * 0.01);
        }
        // Not a business partner: counted nowhere.
        izlazni(partner("Ostalo lice", false), QDate(2026, 5, 5), 99999.99);
        // The year before.
        izlazni(partner("Lani", true), QDate(2025, 12, 31), 5000);
    }
    // The clock and the modal handler are set through static functions and would outlive this
    // fixture, so both are reset before the base class cleans up.
    void TearDown() override {
        Sat::postavi({});
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int partner(const QString& naziv, bool poslovni) {
        return id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Poslovni_Partner, Pl_PIB) VALUES (:n, "
                    ":p, '101') RETURNING Pl_Id"),
                  {{s("n"), naziv}, {s("p"), poslovni ? -1 : 0}});
    }
    // Each invoice has document number '1'; the sequence number and Zir_Br_Dok_Ponovljen are
    // worked out from the rows already in the table, so they grow with each call.
    void izlazni(int pl, QDate d, double v) {
        id(s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Valuta, "
             "Zir_Vrednost, Zir_Br_Dok_Ponovljen) VALUES (1, :p, (SELECT COALESCE(MAX(Zir_Red_Br), "
             "0) + 1 FROM Zi_Rac), '1', :d, :d, :v, (SELECT COUNT(*) + 1 FROM Zi_Rac)) RETURNING "
             "Zir_Id"),
           {{s("p"), pl}, {s("d"), d.startOfDay()}, {s("v"), v}});
    }
    void ulazni(int pl, QDate d, double v) {
        id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
             "Zur_Datum_Knjizenja, Zur_Vrednost) VALUES (1, :p, 1, 'U1', :d, :d, :v) RETURNING "
             "Zur_Id"),
           {{s("p"), pl}, {s("d"), d.startOfDay()}, {s("v"), v}});
    }
};

// A row as expected or as read. The share is a QVariant because no share and a share of 0 are
// different results: "Ostali" has 0 when the listed buyers take the whole turnover, and null when
// there is no turnover.
struct RedPartnera {
    QString naziv;
    double iznos;
    QVariant postotak;  // Null: empty
};

// The caller names the amount column, "Duguje" for buyers and "Potrazuje" for suppliers. The loop
// moves a clone and calls no MoveFirst, so it counts on the clone starting at the first row.
std::vector<RedPartnera> redoviPartnera(const Pre_Najbolji_Partneri& f, const char* polje) {
    std::vector<RedPartnera> r;
    for (RecordSet rs = f.rsGraf().Clone(); !rs.Eof(); rs.MoveNext())
        r.push_back({rs.value(s("Naziv")).toString(), rs.value(QLatin1String(polje)).toDouble(),
                     rs.value(s("Postotak"))});
    return r;
}
// Gives null unless the chart holds exactly one series and it is a pie, so a series left over from
// an earlier refresh fails the test too.
QPieSeries* serija(const Pre_Najbolji_Partneri& f) {
    const auto serije = f.grafikon()->chart()->series();
    return serije.size() == 1 ? qobject_cast<QPieSeries*>(serije.front()) : nullptr;
}

TEST_F(NajboljiPartneriDb, PrviPoPrometu) {
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("Pre_Najbolji_Partneri")));
    auto* f = qobject_cast<Pre_Najbolji_Partneri*>(o.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), s(" Najbolji poslovni partneri"));
    auto* od = f->findChild<QDateEdit*>(s("dtpOd"));
    auto* do_ = f->findChild<QDateEdit*>(s("dtpDo"));
    auto* prvih = f->findChild<QLineEdit*>(s("txtPrvih"));
    EXPECT_EQ(od->date(), QDate(2026, 1, 1));
    EXPECT_EQ(do_->date(), QDate(2026, 12, 31));
    EXPECT_EQ(prvih->text(), s("5"));
    // Loaded with the first five buyers of the year.
    ASSERT_EQ(f->rsGraf().RecordCount(), 6);

    // Buyer i has i x 100.01 and the numbers from 1 to 12 add up to 78, so a share is simply 100 x
    // i / 78.
    const double k = 100.01, ukupno = 78 * k;
    // n is the raw text put into the field, n_prihvacen what ProveriPrvih must answer, and tacaka
    // the number of slices, which is not always the number of rows.
    struct Slucaj {
        const char* opis;
        const char* n;
        QDate od, do_;
        bool n_prihvacen;
        std::vector<RedPartnera> ocekivano;
        int tacaka;
    };
    std::vector<RedPartnera> svi;
    for (int i = 12; i >= 1; --i)
        svi.push_back({QStringLiteral("K%1").arg(i, 2, 10, QChar(u'0')), i * k, 100 * i / 78.0});
    svi.push_back({s("Ostali"), 0, 0.0});
    // For N = 5 the listed buyers take 12 + 11 + 10 + 9 + 8 = 50 parts of 78, which leaves 28 x
    // 100.01 = 2,800.28 or 35.90 % for "Ostali". Where "Ostali" is the only row the chart gets no
    // slice, but beside listed buyers it has one even at 0, hence 13 slices for N = 20.
    const Slucaj slucajevi[] = {
        {"5 od 12",
         "5",
         QDate(2026, 1, 1),
         QDate(2026, 12, 31),
         true,
         {{s("K12"), 12 * k, 1200 / 78.0},
          {s("K11"), 11 * k, 1100 / 78.0},
          {s("K10"), 10 * k, 1000 / 78.0},
          {s("K09"), 9 * k, 900 / 78.0},
          {s("K08"), 8 * k, 800 / 78.0},
          {s("Ostali"), 28 * k, 2800 / 78.0}},
         6},
        {"N preko broja", "20", QDate(2026, 1, 1), QDate(2026, 12, 31), true, svi, 13},
        {"N = 0",
         "0",
         QDate(2026, 1, 1),
         QDate(2026, 12, 31),
         true,
         {{s("Ostali"), ukupno, 100.0}},
         0},
        {"prazno = 0",
         " ",
         QDate(2026, 1, 1),
         QDate(2026, 12, 31),
         true,
         {{s("Ostali"), ukupno, 100.0}},
         0},
        {"bez prometa",
         "5",
         QDate(2027, 1, 1),
         QDate(2027, 12, 31),
         true,
         {{s("Ostali"), 0, {}}},
         0},
        {"prvi dan posle poslednjeg",
         "5",
         QDate(2026, 12, 31),
         QDate(2026, 1, 1),
         true,
         {{s("Ostali"), 0, {}}},
         0},
        // The last day counts whole: only the second invoices, i x 0.01.
        {"poslednji dan",
         "1",
         QDate(2026, 12, 31),
         QDate(2026, 12, 31),
         true,
         {{s("K12"), 0.12, 12 / 0.78}, {s("Ostali"), 0.66, 66 / 0.78}},
         2},
        {"x kao N",
         "x",
         QDate(2026, 1, 1),
         QDate(2026, 12, 31),
         false,
         {{s("Ostali"), ukupno, 100.0}},
         0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The row count before the fields change. When the second case starts it is 6, and it must
        // stay 6 until Osvezi makes it 13.
        const int pre = f->rsGraf().RecordCount();
        prvih->setText(QLatin1String(c.n));
        EXPECT_EQ(f->ProveriPrvih(), c.n_prihvacen);
        if (c.n_prihvacen) {
            // Accepted text is written back as a plain number, so a blank becomes "0".
            EXPECT_EQ(prvih->text(), QString::number(QString::fromLatin1(c.n).trimmed().toInt()));
        }
        od->setDate(c.od);
        do_->setDate(c.do_);
        EXPECT_EQ(f->rsGraf().RecordCount(), pre);  // nothing new before "Osveži"
        f->Osvezi();
        const std::vector<RedPartnera> r = redoviPartnera(*f, "Duguje");
        ASSERT_EQ(r.size(), c.ocekivano.size());
        double udeli = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].naziv, c.ocekivano[i].naziv) << i;
            EXPECT_NEAR(r[i].iznos, c.ocekivano[i].iznos, 1e-6) << i;
            EXPECT_EQ(r[i].postotak.isNull(), c.ocekivano[i].postotak.isNull()) << i;
            EXPECT_NEAR(r[i].postotak.toDouble(), c.ocekivano[i].postotak.toDouble(), 1e-9) << i;
            udeli += r[i].postotak.toDouble();
        }
        // Without turnover the shares are null and add up to 0, so the sum is checked only when
        // there is a share.
        if (!c.ocekivano.back().postotak.isNull()) {
            EXPECT_NEAR(udeli, 100, 1e-9);
        }
        QPieSeries* sr = serija(*f);
        ASSERT_NE(sr, nullptr);
        EXPECT_EQ(sr->count(), c.tacaka);
        EXPECT_EQ(f->grafikon()->chart()->title(), s("Kupaca"));
    }

    // The points: the amount and its label, in the rows' order.
    prvih->setText(s("5"));
    od->setDate(QDate(2026, 1, 1));
    do_->setDate(QDate(2026, 12, 31));
    f->Osvezi();
    QPieSeries* sr = serija(*f);
    ASSERT_EQ(sr->count(), 6);
    EXPECT_NEAR(sr->slices()[0]->value(), 1200.12, 1e-9);
    // The share is rounded to two decimals: 1200 / 78 = 15.3846 gives 15,38.
    EXPECT_EQ(sr->slices()[0]->label(), s("K12: 1.200,12___15,38 % "));
    EXPECT_EQ(sr->slices()[5]->label(), s("Ostali: 2.800,28___35,90 % "));

    // The print: the title, the headings, a row per row of the set and the chart in the header.
    Modalno::postaviRukovaoca([](QObject*) { return 1; });
    f->Stampaj();
    const auto m = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->brojStrana(), 1);
    const auto st = m->stranica(0);
    EXPECT_EQ(m->tekst(*st->prva(s("txtNaslov"))), s("Najbolji kupci"));
    EXPECT_EQ(m->tekst(*st->prva(s("lblPotrazuje"))), s("Potražuje"));
    const auto nazivi = st->objekta(s("fldNaziv"));
    ASSERT_EQ(nazivi.size(), 6u);
    EXPECT_EQ(m->tekst(*nazivi[0]), s("K12"));
    EXPECT_EQ(m->tekst(*nazivi[5]), s("Ostali"));
    EXPECT_EQ(m->tekst(*st->objekta(s("fldDuguje"))[5]), s("2.800,28"));
    EXPECT_EQ(m->tekst(*st->objekta(s("fldPostotak"))[0]), s("15,38"));
    const report::Stavka* graf = st->prva(s("imgGraf"));
    ASSERT_NE(graf, nullptr);
    EXPECT_FALSE(graf->slika.isNull());
    // The chart must end above the first row, or it would cover the names.
    EXPECT_LT(graf->mesto.bottom(), nazivi[0]->mesto.top());
    test::nistaOdseceno(*m);

    // Suppliers: their claim sum; a buyer's card counts nothing here.
    ulazni(partner("Dobavljac", true), QDate(2026, 4, 1), 250.5);
    // Index 1 switches to suppliers. N is still 5 but one supplier has turnover, so the set is
    // that supplier and an "Ostali" row.
    f->findChild<QComboBox*>(s("cmbTip"))->setCurrentIndex(1);
    f->Osvezi();
    const std::vector<RedPartnera> d = redoviPartnera(*f, "Potrazuje");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].naziv, s("Dobavljac"));
    EXPECT_NEAR(d[0].iznos, 250.5, 1e-9);
    EXPECT_NEAR(d[0].postotak.toDouble(), 100, 1e-9);
    EXPECT_EQ(f->grafikon()->chart()->title(), s("Dobavljači"));
    f->Stampaj();
    const auto md = Izv_Opsti::instanca().rptIzvor;
    EXPECT_EQ(md->tekst(*md->stranica(0)->prva(s("txtNaslov"))), s("Najbolji dobavljači"));
}

}  // namespace

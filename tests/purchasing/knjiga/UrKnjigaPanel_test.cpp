// The lower panel of the incoming invoice book: the payments' sources, the advances linked
// through the chooser within the smaller of the two values, "Zatvoreno" edited within the
// closing's cap (a refused amount shows the stored one again, an empty cell closes 0) and
// unlinking without a question.
#include "core/Modalno.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"
#include "sales/knjiga/PanelKnjige.h"
#include "tests/purchasing/avansi/UlazniAvansiDb.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QTableView>
#include <tuple>

using namespace zorel;

namespace {

constexpr int kPanel20 = 4;  // Por_Id of the 20 % rate

// Runs the register without a user: the modal handler confirms the register's selection dialog and
// plays the advance chooser, handing back whatever a test has put in izabrani and
// vrednostIzabranog. The helpers then read the panel for the invoice that naRacun has made
// current.
class UrKnjigaPanelDb : public test::UlazniAvansiDb {
  protected:
    void SetUp() override {
        UlazniAvansiDb::SetUp();
        // The base fixture is set up first, then the handler goes in. It captures this, so the two
        // chooser fields are read when the dialog opens, not when the handler is installed.
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* d = qobject_cast<F_Ur_Knjiga_Sel1*>(o)) {
                // Both posting date bounds become null date-times, and blnSelektovati with the
                // result 1 reports the selection as confirmed.
                d->sel.dtOdKnj = d->sel.dtDoKnj = QDateTime();
                d->blnSelektovati = true;
                return 1;
            }
            // The chooser is recognised by its object name and spoken to through dynamic
            // properties, so the names used here must match those the panel reads and writes.
            if (o->objectName() == QLatin1String("F_UR_Avansi_Izbor")) {
                EXPECT_EQ(o->property("lngPlId").toInt(), domaci);
                o->setProperty("Zua_Id", izabrani);
                // The value travels as text. QString::number keeps six significant digits by
                // default, which is exact for 500 and 200, but 12345.67 would arrive as 12345.7.
                o->setProperty("Zua_Vrednost", QString::number(vrednostIzabranog));
                return 1;
            }
            return 0;
        });
    }
    void TearDown() override {
        // Removes the handler while the fixture it points to still exists, before the base is torn
        // down.
        Modalno::postaviRukovaoca({});
        UlazniAvansiDb::TearDown();
    }
    // Leaves the register on the invoice's row, which is what the panel calls after it work on.
    // When no row matches, the failure is recorded but the test goes on with the last row current.
    void naRacun(F_Ur_Knjiga& k, int zur) {
        for (int r = 0; r < k.brojRedova(); ++r) {
            k.PostaviRed(r);
            if (k.vrednost(s("Zur_ID")).toInt() == zur) return;
        }
        ADD_FAILURE() << "no row of " << zur;
    }
    static std::vector<std::pair<QString, double>> avansi(sales::knjiga::PanelKnjige& p) {
        std::vector<std::pair<QString, double>> r;
        // Walks a clone, not the panel's own record set. There is no MoveFirst, so the loop relies
        // on the clone starting at its first record.
        for (RecordSet a = p.rsAvansi().Clone(); !a.Eof(); a.MoveNext())
            r.push_back({a.value(s("Zua_ID")).toString(), a.value(s("Zura_Iznos")).toDouble()});
        return r;
    }
    // Set both fields before each DodajAvans; they are the answer of the next chooser.
    int izabrani = 0;
    double vrednostIzabranog = 0;
};

// The sources in the order statement, cash desk, set-off, a later one replacing an earlier.
TEST(PanelKnjige, IzvoriUplata) {
    RecordSet veze = RecordSet::napravi({{s("Upl_Id"), AdoTip::adInteger, 4},
                                         {s("Siz_Id"), AdoTip::adInteger, 4},
                                         {s("Sblg_Id"), AdoTip::adInteger, 4},
                                         {s("Upl_Duguje"), AdoTip::adDouble, 8},
                                         {s("Upl_Potrazuje"), AdoTip::adDouble, 8},
                                         {s("Ziz_Br_Dok"), AdoTip::adVarWChar, 20},
                                         {s("Ziz_Datum"), AdoTip::adDate, 8},
                                         {s("Zblg_Br_Dok"), AdoTip::adVarWChar, 20},
                                         {s("Zblg_Datum"), AdoTip::adDate, 8},
                                         {s("Zkp_Br_Dok"), AdoTip::adVarWChar, 20},
                                         {s("Zkp_Datum"), AdoTip::adDate, 8}});
    // Three different days, so the date alone shows which source won.
    const QDateTime d1(QDate(2027, 2, 1), QTime()), d2(QDate(2027, 2, 2), QTime()),
        d3(QDate(2027, 2, 3), QTime());
    // A nullptr leaves the source's number and date unset, while "" writes an empty number
    // together with a date. The fourth case has I-7 and B-3 and expects (b)B-3 with d2; the fifth
    // has two empty numbers before K-2 and expects (k)K-2 with d3.
    const struct {
        const char *izvod, *blagajna, *kompenzacija;
        const char* brDok;
        QDateTime datum;
    } slucajevi[] = {
        {"I-7", nullptr, nullptr, "(i)I-7", d1}, {nullptr, "B-3", nullptr, "(b)B-3", d2},
        {nullptr, nullptr, "K-1", "(k)K-1", d3}, {"I-7", "B-3", nullptr, "(b)B-3", d2},
        {"", "", "K-2", "(k)K-2", d3},
    };
    int upl = 0;
    for (const auto& c : slucajevi) {
        veze.AddNew();
        veze.setValue(s("Upl_Id"), ++upl);
        veze.setValue(s("Siz_Id"), c.izvod ? 40 + upl : 0);
        veze.setValue(s("Upl_Duguje"), 1234.56);
        const auto izvor = [&](const char* t, const char* broj, const char* dan, QDateTime d) {
            if (!t) return;
            veze.setValue(QLatin1String(broj), QString::fromUtf8(t));
            veze.setValue(QLatin1String(dan), d);
        };
        izvor(c.izvod, "Ziz_Br_Dok", "Ziz_Datum", d1);
        izvor(c.blagajna, "Zblg_Br_Dok", "Zblg_Datum", d2);
        izvor(c.kompenzacija, "Zkp_Br_Dok", "Zkp_Datum", d3);
        veze.Update();
    }
    RecordSet u = sales::knjiga::PanelKnjige::NapuniUplate(veze);
    // Must stop the test on a mismatch, because the loop below uses the record's position as an
    // index into slucajevi.
    ASSERT_EQ(u.RecordCount(), int(std::size(slucajevi)));
    int i = 0;
    for (u.MoveFirst(); !u.Eof(); u.MoveNext(), ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(u.value(s("Br_Dok")).toString(), QString::fromUtf8(slucajevi[i].brDok));
        EXPECT_EQ(u.value(s("Datum")).toDateTime(), slucajevi[i].datum);
        EXPECT_NEAR(u.value(s("Upl_Duguje")).toDouble(), 1234.56, 1e-9);
        EXPECT_EQ(u.value(s("Upl_ID")).toInt(), i + 1);
    }
}

TEST_F(UrKnjigaPanelDb, UplateIAvansiRacuna) {
    const int z = ulazni(300, {{kPanel20, 300}});
    const int z2 = ulazni(300, {{kPanel20, 300}});
    // A statement and a cash-desk payment of the invoice.
    const int ziz =
        id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum) VALUES "
           "(1, 1, 'I1', '2027-02-02') RETURNING Ziz_Id");
    const int siz =
        id("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje) VALUES (:z, "
           ":p, 1, 100.55) RETURNING Siz_Id",
           {{s("z"), ziz}, {s("p"), domaci}});
    // This payment points at the statement line, the later one at the cash-desk line; they are
    // expected as (i)I1 and (b)B7.
    id("INSERT INTO Uplate (Siz_Id, Zur_Id, Upl_Duguje) VALUES (:s, :z, 100.55) RETURNING Upl_Id",
       {{s("s"), siz}, {s("z"), z}});
    const int zblg =
        id("INSERT INTO Zag_Blag (Kom_Id, Zblg_Red_Br, Zblg_Br_Dok, Zblg_Datum) "
           "VALUES (1, 1, 'B7', '2027-02-03') RETURNING Zblg_Id");
    const int sblg =
        id("INSERT INTO Stv_Blag (Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Isplata) VALUES "
           "(:z, :p, 1, 20.01) RETURNING Sblg_Id",
           {{s("z"), zblg}, {s("p"), domaci}});
    id("INSERT INTO Uplate (Sblg_Id, Zur_Id, Upl_Duguje) VALUES (:s, :z, 20.01) RETURNING Upl_Id",
       {{s("s"), sblg}, {s("z"), z}});

    F_Ur_Knjiga k;
    k.Show();
    // "Stavke" shows and hides the panel.
    auto* frm = k.findChild<QFrame*>(s("frmStavke"));
    // isHidden tells the frame's own state, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_TRUE(frm->isHidden());
    k.findChild<QAction*>(s("Stavke"))->trigger();
    EXPECT_FALSE(frm->isHidden());
    naRacun(k, z);
    sales::knjiga::PanelKnjige& p = *k.panel();
    std::vector<std::tuple<QString, QDate, double>> uplate;
    for (RecordSet u = p.rsUplate().Clone(); !u.Eof(); u.MoveNext())
        uplate.emplace_back(u.value(s("Br_Dok")).toString(), u.value(s("Datum")).toDate(),
                            u.value(s("Upl_Duguje")).toDouble());
    ASSERT_EQ(uplate.size(), 2u);
    EXPECT_EQ(uplate[0], std::make_tuple(s("(i)I1"), QDate(2027, 2, 2), 100.55));
    EXPECT_EQ(uplate[1], std::make_tuple(s("(b)B7"), QDate(2027, 2, 3), 20.01));
    // The cash-desk payment has no statement line to allocate: nothing opens.
    p.grdUplate->setCurrentIndex(p.grdUplate->model()->index(1, 0));
    p.IzmeniUplatu();
    EXPECT_TRUE(poruke.poruke.empty());

    // 500 against 300 closes 300; 200 against 300 closes 200.
    const int a500 = avans(500, {{kPanel20, 500}});
    izabrani = a500;
    vrednostIzabranog = 500;
    p.DodajAvans();
    EXPECT_EQ(avansi(p), (std::vector<std::pair<QString, double>>{{QString::number(a500), 300}}));
    // Read without selecting the row again, so DodajAvans itself has to bring the register's row
    // up to date.
    EXPECT_NEAR(k.vrednost(s("Iznos_Avansa")).toDouble(), 300, 1e-9);  // the row refreshed
    naRacun(k, z2);
    const int a200 = avans(200, {{kPanel20, 200}});
    izabrani = a200;
    vrednostIzabranog = 200;
    p.DodajAvans();
    EXPECT_EQ(avansi(p), (std::vector<std::pair<QString, double>>{{QString::number(a200), 200}}));

    // "Zatvoreno" typed: within the cap it is stored; above, refused and the stored one shown
    // again; an empty cell closes 0.
    naRacun(k, z);
    auto* m = p.grdAvansi->model();
    // The column is found by its heading, so its position may change; -1 stops the test before an
    // invalid index is used.
    int kolona = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == s("Zatvoreno")) kolona = c;
    ASSERT_GE(kolona, 0);
    // The cases build on each other. 250,55 with a decimal comma is stored as 250.55; 400 fits the
    // advance of 500 but not the invoice of 300, so 250.55 stays; the empty cell then overwrites
    // it with 0.
    const struct {
        const char* upis;
        double sacuvano;
        bool odbijeno;
    } izmene[] = {{"250,55", 250.55, false}, {"400", 250.55, true}, {"", 0, false}};
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.upis);
        poruke.poruke.clear();
        // setData returns true for the refused amount too; the refusal shows only in the message
        // and the unchanged value.
        ASSERT_TRUE(m->setData(m->index(0, kolona), QString::fromUtf8(c.upis), Qt::EditRole));
        // Lets work posted to the event loop by the edit finish before the database and the panel
        // are read.
        QCoreApplication::processEvents();
        EXPECT_NEAR(Sql::skalar(db(), s("SELECT SUM(Zura_Iznos) FROM Zur_Avansi WHERE Zur_Id = :z"),
                                {{s("z"), z}})
                        .toDouble(),
                    c.sacuvano, 1e-9);
        // Still one link after the empty cell: closing 0 does not unlink the advance.
        ASSERT_EQ(avansi(p).size(), 1u);
        EXPECT_NEAR(avansi(p)[0].second, c.sacuvano, 1e-9);
        EXPECT_EQ(!poruke.poruke.empty(), c.odbijeno);
    }

    // Unlinking asks nothing.
    poruke.poruke.clear();
    p.BrisiAvans();
    EXPECT_TRUE(avansi(p).empty());
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zur_Avansi WHERE Zur_Id = :z", {{s("z"), z}}), 0);
    // The other invoice's link must survive, so the deletion is limited to the current invoice.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zur_Avansi WHERE Zur_Id = :z", {{s("z"), z2}}), 1);
}

}  // namespace

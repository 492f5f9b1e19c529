/*
 * Checks the price list window against a test database, and the printed price list against a
 * record set built in memory. Prices are typed through the grid's model and read back from both
 * the table and the grid. Copying is checked by following the new row into the table and into the
 * dialog that would open on it. Dialogs are not run here: a handler installed by the fixture notes
 * what was opened and returns at once.
 */
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/cenovnici/F_Cenovnik_Lista.h"
#include "masterdata/cenovnici/clsCenovnik.h"
#include "masterdata/cenovnici/rptCenovnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/report/StranicaModel.h"

#include <QTableView>

using namespace zorel;

namespace {

QString tCenovnikLista(const char* s) { return QString::fromUtf8(s); }

class CenovnikListaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Stands in for running a dialog: it notes the object name and the two properties as they
        // were set before opening, then answers 0. A property the dialog does not have is noted as
        // 0.
        Modalno::postaviRukovaoca([this](QObject* f) {
            otvorene.push_back(
                {f->objectName(), f->property("EditMod").toInt(), f->property("Zc_Id").toInt()});
            return 0;
        });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it has to be removed before the fixture
        // is destroyed.
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    // Each article is stored with tax 4, whatever tax its price list line is given later.
    int artikal(const char* sifra) {
        return Sql::skalar(
                   db(),
                   tCenovnikLista(
                       "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                       "(1, 13, 4, :s, 'Artikal') RETURNING Rob_Id"),
                   {{tCenovnikLista("s"), tCenovnikLista(sifra)}})
            .toInt();
    }
    // Finds a column by the field name its header carries under UlogaPolja, so the tests do not
    // depend on column order. Gives -1 when no column has that field.
    static int kolona(const QAbstractItemModel* m, const char* polje) {
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() ==
                tCenovnikLista(polje))
                return k;
        return -1;
    }
    struct Otvorena {
        QString ime;
        int editMod, zcId;
    };
    std::vector<Otvorena> otvorene;
    test::TestRukovalac poruke;
    clsCenovnik c;
};

TEST_F(CenovnikListaDb, CeneUTabeli) {
    const int zc =
        c.Dodaj(0, 0, 1, QDateTime(Sat::danas(), QTime(0, 0)), tCenovnikLista("A"), true);
    const int a = artikal("00001"), b = artikal("00002");
    const int sa = c.DodajStavku(zc, a, 4, 0, 0, 0);
    // The line gets tax 2 although its article has tax 4. The line's own tax must count: a price
    // of 10 becomes 10.8 at 8 percent, where the article's 20 percent would give 12.
    const int sb = c.DodajStavku(zc, b, 2, 0, 0, 0);
    F_Cenovnik_Lista f;
    f.Show();
    QAbstractItemModel* m = f.gridStavki()->model();
    ASSERT_EQ(m->rowCount(), 2);
    struct Slucaj {
        int red;
        const char* polje;
        double unos;
        int scId;
        double cena, saPdv;
    };
    // The cases run in order on the same two lines and build on each other. Row 0 goes from 100 to
    // 120 with tax, then typing 120 with tax gives 120 / 1.2 = 100 back. On row 1 the discount of
    // 5 must leave both 10 and 10.8 as they were.
    const Slucaj slucajevi[] = {{0, "Sc_Cena", 100, sa, 100, 120},
                                {0, "Sc_Cena_Sa_Pdv", 120, sa, 100, 120},
                                {1, "Sc_Cena", 10, sb, 10, 10.8},
                                {1, "Sc_Rabat", 5, sb, 10, 10.8}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.polje);
        ASSERT_TRUE(m->setData(m->index(s.red, kolona(m, s.polje)), s.unos, Qt::EditRole));
        RecordSet r =
            Sql::upit(db(),
                      tCenovnikLista("SELECT Sc_Cena, Sc_Cena_Sa_Pdv FROM Stv_Cenovnik WHERE "
                                     "Sc_Id = :i"),
                      {{tCenovnikLista("i"), s.scId}});
        EXPECT_NEAR(r.value(0).toDouble(), s.cena, 1e-9);
        EXPECT_DOUBLE_EQ(r.value(1).toDouble(), s.saPdv);
        // The grid itself must show the recalculated price, not only the table.
        EXPECT_NEAR(m->index(s.red, kolona(m, "Sc_Cena_Sa_Pdv")).data(Qt::EditRole).toDouble(),
                    s.saPdv, 1e-9);
    }
    EXPECT_DOUBLE_EQ(
        Sql::skalar(db(), tCenovnikLista("SELECT Sc_Rabat FROM Stv_Cenovnik WHERE Sc_Id = :i"),
                    {{tCenovnikLista("i"), sb}})
            .toDouble(),
        5);
}

TEST_F(CenovnikListaDb, Kopiranje) {
    const QDate danas = Sat::danas();
    // Last year's list has the higher number, so a copy numbered across all years would get 10
    // instead of 3.
    c.Dodaj(0, 0, 9, QDateTime(danas.addYears(-1), QTime(0, 0)), tCenovnikLista("Lani"), true);
    const int zc = c.Dodaj(0, 0, 2, QDateTime(danas, QTime(0, 0)), tCenovnikLista("Ovaj"), true);
    c.DodajStavku(zc, artikal("00001"), 4, 10, 0, 12);
    c.DodajStavku(zc, artikal("00002"), 4, 20, 0, 24);
    F_Cenovnik_Lista f;
    f.Show();
    f.Prvi();  // in number order: this year's 2 before last year's 9
    ASSERT_EQ(f.tekuciZcId(), zc);
    f.mnuKopiranje_Click();
    // The copy is taken to be the row with the highest id; the check below fails if no row was
    // added at all.
    const int novi =
        Sql::skalar(db(), tCenovnikLista("SELECT MAX(Zc_Id) FROM Zag_Cenovnik")).toInt();
    ASSERT_GT(novi, zc);
    RecordSet z =
        Sql::upit(db(),
                  tCenovnikLista("SELECT Zc_Red_Br, Zc_Aktivan, Zc_Naziv FROM Zag_Cenovnik "
                                 "WHERE Zc_Id = :i"),
                  {{tCenovnikLista("i"), novi}});
    EXPECT_EQ(z.value(0).toInt(), 3);  // the next of this year, not after last year's 9
    // The copy starts inactive although its source is active.
    EXPECT_EQ(z.value(1).toInt(), 0);
    EXPECT_EQ(z.value(2).toString(), tCenovnikLista("Ovaj"));
    EXPECT_EQ(
        Sql::skalar(db(), tCenovnikLista("SELECT COUNT(*) FROM Stv_Cenovnik WHERE Zc_Id = :i"),
                    {{tCenovnikLista("i"), novi}})
            .toInt(),
        2);
    // The change dialog opened on the copy.
    ASSERT_FALSE(otvorene.empty());
    EXPECT_EQ(otvorene.back().ime, tCenovnikLista("F_Cenovnik_Det"));
    EXPECT_EQ(otvorene.back().editMod, 1);
    EXPECT_EQ(otvorene.back().zcId, novi);
    // Two lists plus the copy: the window has reloaded even though the change dialog was answered
    // with 0.
    EXPECT_EQ(f.brojRedova(), 3);
}

TEST(RptCenovnik, GrupeIKratkiNazivi) {
    RecordSet rs = RecordSet::napravi({{tCenovnikLista("Rob_Id"), AdoTip::adInteger, 4},
                                       {tCenovnikLista("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                       {tCenovnikLista("Rob_Naziv"), AdoTip::adVarWChar, 150},
                                       {tCenovnikLista("Jm_Oznaka"), AdoTip::adVarWChar, 20},
                                       {tCenovnikLista("Grp_Red_Br"), AdoTip::adInteger, 4},
                                       {tCenovnikLista("Grp_Naziv"), AdoTip::adVarWChar, 100},
                                       {tCenovnikLista("Cena_Bez_Pdv"), AdoTip::adDouble, 8},
                                       {tCenovnikLista("Por_Stopa"), AdoTip::adDouble, 8},
                                       {tCenovnikLista("Cena_Sa_Pdv"), AdoTip::adDouble, 8}});
    struct Red {
        const char* sifra;
        int grupa;
        const char* naziv;
    };
    // Four rows in three groups. Rows 1 and 2 share one header, and the two-letter name "Xy" gets
    // none, so two headers are expected while all four articles are still printed.
    for (const Red& r :
         {Red{"1", 1, "Pice"}, Red{"2", 1, "Pice"}, Red{"3", 2, "Xy"}, Red{"4", 3, "Hrana"}}) {
        rs.AddNew();
        rs.setValue(tCenovnikLista("Rob_Sifra"), tCenovnikLista(r.sifra));
        rs.setValue(tCenovnikLista("Grp_Red_Br"), r.grupa);
        rs.setValue(tCenovnikLista("Grp_Naziv"), tCenovnikLista(r.naziv));
        rs.setValue(tCenovnikLista("Cena_Bez_Pdv"), 100.0);
        rs.Update();
    }
    auto model = rptCenovnik::Slozi(rs, tCenovnikLista("Cenovnik - Lager 1"));
    auto s = model->stranica(0);
    ASSERT_TRUE(s);
    const auto grupe = s->objekta(tCenovnikLista("fldGrupa"));
    ASSERT_EQ(grupe.size(), 2u);  // "Xy" has no header
    EXPECT_EQ(model->tekst(*grupe[0]), tCenovnikLista("Pice"));
    EXPECT_EQ(model->tekst(*grupe[1]), tCenovnikLista("Hrana"));
    EXPECT_EQ(s->objekta(tCenovnikLista("fldRob_Sifra")).size(), 4u);
    EXPECT_EQ(model->tekst(*s->prva(tCenovnikLista("txtNaslov"))),
              tCenovnikLista("Cenovnik - Lager 1"));
    // Only the leading digits are compared, which leaves the decimals and their separator open.
    EXPECT_TRUE(model->tekst(*s->prva(tCenovnikLista("fldCena_Bez_Pdv")))
                    .startsWith(tCenovnikLista("100")));
}

}  // namespace

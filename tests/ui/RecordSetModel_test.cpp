/*
 * Tests RecordSetModel, which presents a RecordSet, or a ProzorRedova reading a long list in
 * pieces, to Qt's views. Most tests bind the four-column set from proba(), change the set or the
 * model's column settings, and read the result back through index().data(), headerData() or the
 * emitted signals. A filter, sort, addition or deletion made on the set reaches the model's row
 * list only with osvezi() or postavi(), so the order of these calls matters throughout. Display
 * text depends on the default locale, which the RecordSetModelPrikaz fixture fixes.
 */
#include "ui/RecordSetModel.h"

#include "data/Imena.h"
#include "data/ProzorRedova.h"
#include "ui/forma/modRs.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QLocale>

#include <utility>
#include <vector>

namespace zorel {
namespace {

// Small set with the awkward values the tests rely on: a null name, a null date, a date with a
// time and one without, a negative amount, and 0.1 + 0.2, which is not exactly 0.3 as a double.
RecordSet proba() {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 50},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Datum"), AdoTip::adDBTimeStamp, 8}});
    rs.dodajRed({1, QStringLiteral("Alfa"), 1234.5, QDateTime(QDate(2011, 3, 5), QTime(14, 30))});
    rs.dodajRed({2, QStringLiteral("beta"), -3.0, QVariant()});
    rs.dodajRed({3, QVariant(), 0.1 + 0.2, QDate(2012, 1, 15)});
    rs.zavrsiUcitavanje();
    return rs;
}

// Reads column 0 of each row in view order, so the Id must be the first field of the set. A list
// such as {3, 2} then checks both which rows are shown and their order.
std::vector<int> idovi(const QAbstractItemModel& m) {
    std::vector<int> r;
    for (int i = 0; i < m.rowCount(); ++i) r.push_back(m.index(i, 0).data(Qt::EditRole).toInt());
    return r;
}

// Qt's model tester, its complaints turned into test failures.
void proveriStrukturu(QAbstractItemModel& m) {
    // Static because the handler must be a plain function pointer: its lambda cannot capture, yet
    // it has to reach the earlier handler to pass on other messages.
    static QtMessageHandler prethodni = nullptr;
    prethodni =
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& poruka) {
            // Only non-debug messages in the tester's own category count as failures; the rest go
            // to the handler that was installed before.
            if (c.category && qstrcmp(c.category, "qt.modeltest") == 0 && t != QtDebugMsg)
                ADD_FAILURE() << poruka.toStdString();
            else if (prethodni)
                prethodni(t, c, poruka);
        });
    {
        // Warning mode makes the tester log a broken rule instead of aborting, which is what lets
        // the handler above see it. The inner block destroys the tester before the old handler is
        // put back.
        QAbstractItemModelTester tester(&m,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        if (auto* rsm = qobject_cast<RecordSetModel*>(&m)) rsm->osvezi();  // a reset under watch
    }
    qInstallMessageHandler(prethodni);
    for (int r = 0; r < m.rowCount(); ++r)
        for (int k = 0; k < m.columnCount(); ++k)
            EXPECT_FALSE(m.flags(m.index(r, k)) & Qt::ItemIsEditable);
}

TEST(RecordSetModel, StrukturaTabele) {
    {
        SCOPED_TRACE("redovi");
        RecordSetModel m(proba());
        EXPECT_EQ(m.rowCount(), 3);
        EXPECT_EQ(m.columnCount(), 4);
        proveriStrukturu(m);
    }
    {
        SCOPED_TRACE("prazan");
        RecordSet rs = proba();
        // No Id exceeds 9, so the rows go but the fields stay: 0 rows and still 4 columns, unlike
        // the set without fields below, which has 0 columns.
        rs.setFilter(QStringLiteral("Id > 9"));
        RecordSetModel m(rs);
        EXPECT_EQ(m.rowCount(), 0);
        EXPECT_EQ(m.columnCount(), 4);
        proveriStrukturu(m);
    }
    {
        SCOPED_TRACE("zatvoren");
        RecordSetModel m{RecordSet()};
        EXPECT_EQ(m.rowCount(), 0);
        EXPECT_EQ(m.columnCount(), 0);
        proveriStrukturu(m);
    }
}

class RecordSetModelPrikaz : public ::testing::Test {
  protected:
    void SetUp() override {
        // A default-constructed QLocale copies the current default. That default is shared by the
        // whole process, so TearDown has to restore it or later tests would format numbers and
        // dates the Serbian way.
        stari_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    }
    void TearDown() override { QLocale::setDefault(stari_); }
    QLocale stari_;
};

TEST_F(RecordSetModelPrikaz, VrednostiZaPrikazISirove) {
    struct Slucaj {
        int red, kolona;
        const char* prikaz;
    };
    // Display drops what EditRole keeps: 5 March 2011 14:30 shows as "05.03.2011" while its time
    // is still read below, and 0.1 + 0.2 shows as "0,3". Nulls show as empty text.
    const Slucaj slucajevi[] = {
        {0, 0, "1"}, {0, 1, "Alfa"}, {0, 2, "1234,5"}, {0, 3, "05.03.2011"}, {1, 2, "-3"},
        {1, 3, ""},  {2, 1, ""},     {2, 2, "0,3"},    {2, 3, "15.01.2012"},
    };
    RecordSetModel m(proba());
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(testing::Message() << s.red << "," << s.kolona);
        EXPECT_EQ(m.index(s.red, s.kolona).data().toString(), QString::fromUtf8(s.prikaz));
    }
    EXPECT_EQ(m.index(0, 2).data(Qt::EditRole), QVariant(1234.5));
    EXPECT_FALSE(m.index(2, 1).data(Qt::EditRole).isValid());
    EXPECT_EQ(m.index(0, 3).data(Qt::EditRole).toDateTime().time(), QTime(14, 30));
    EXPECT_TRUE(m.index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(m.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
}

// A list of 1,000 rows shown through a window of 10: as many rows as counted, each value and
// format the rows' own, never more than 10 rows held, a walk either way reading seldom, the
// reset under Qt's tester counting again; postavi() binds a set again.
TEST(RecordSetModel, ListaPoProzorima) {
    int brojanja = 0;
    std::vector<std::pair<int, int>> citanja;
    ProzorRedova::Izvor izvor;
    // The comma operator counts the call, then returns 1000 as the total.
    izvor.broj = [&] { return ++brojanja, 1000; };
    izvor.redovi = [&](int od, int koliko) {
        citanja.push_back({od, koliko});
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Id"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Iznos"), AdoTip::adDouble, 8}});
        // A request running past the end is cut at row 999. Each Id equals its row number, so a
        // value served from the wrong window fails the walks below.
        for (int i = od; i < std::min(1000, od + koliko); ++i) rs.dodajRed({i, i * 3.333});
        rs.zavrsiUcitavanje();
        return rs;
    };
    auto prozor = std::make_shared<ProzorRedova>(std::move(izvor), 10);
    RecordSetModel m;
    m.postaviProzor(prozor);
    m.setFormat(1, QStringLiteral("#,##0.00"));
    ASSERT_EQ(m.rowCount(), 1000);
    EXPECT_EQ(m.recordSet().FieldCount(), 2);
    // With a window bound, the model's own set supplies the fields but holds no rows, hence no
    // bookmark for row 5 either.
    EXPECT_EQ(m.recordSet().RecordCount(), 0);
    // The 1,000 rows make 100 windows of 10, so both walks need about 200 reads at one per window,
    // against 2,000 if every row were read by itself.
    for (int r = 0; r < 1000; ++r) ASSERT_EQ(m.index(r, 0).data(Qt::EditRole).toInt(), r);
    for (int r = 999; r >= 0; --r) ASSERT_EQ(m.index(r, 0).data(Qt::EditRole).toInt(), r);
    EXPECT_EQ(m.index(300, 1).data().toString(),
              modRs::Formatiraj(300 * 3.333, QStringLiteral("#,##0.00")));
    EXPECT_EQ(m.bookmark(5), -1);
    EXPECT_LE(prozor->drzanih(), 10);
    // Down and back up: each window read once or twice, never row by row.
    EXPECT_LE(citanja.size(), 300u);
    for (const auto& [od, koliko] : citanja) EXPECT_EQ(koliko, 10);
    proveriStrukturu(m);
    EXPECT_GE(brojanja, 2);
    m.postavi(proba());
    EXPECT_EQ(m.prozor(), nullptr);
    EXPECT_EQ(idovi(m), (std::vector<int>{1, 2, 3}));
}

TEST(RecordSetModel, NasloviIImenaPolja) {
    RecordSetModel m(proba());
    int promena = -1;
    // Starting from -1 shows that the signal really came, since no column has that number.
    QObject::connect(&m, &QAbstractItemModel::headerDataChanged,
                     [&](Qt::Orientation, int prva, int) { promena = prva; });
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Naziv"));
    m.setNaslov(1, QStringLiteral("Naziv partnera"));
    EXPECT_EQ(promena, 1);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Naziv partnera"));
    EXPECT_EQ(m.imePolja(1), QStringLiteral("Naziv"));
    EXPECT_EQ(m.imePolja(9), QString());
    // A caption belongs to the column position in the model, so it outlives binding another set.
    m.postavi(proba());
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Naziv partnera"));
}

// A column's format or alignment set to what it already is tells no view; a change tells them
// once, over the whole column, and shows.
TEST_F(RecordSetModelPrikaz, IzgledKoloneJavljenSamoKadSePromeni) {
    RecordSetModel m(proba());
    std::vector<std::pair<int, int>> javljeno;  // column, rows
    QObject::connect(&m, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex& b, const QList<int>&) {
                         // Records the column and the row span: {2, 3} means column 2 over all
                         // three rows.
                         javljeno.emplace_back(a.column(), b.row() - a.row() + 1);
                     });
    using P = std::pair<int, int>;
    // Hands over the recorded signals and empties the list, so each check sees only what came
    // since the previous one.
    const auto uzmi = [&] { return std::exchange(javljeno, {}); };
    m.setFormat(2, QStringLiteral("##,##0.00"));
    EXPECT_EQ(uzmi(), (std::vector<P>{{2, 3}}));
    EXPECT_EQ(m.index(0, 2).data().toString(), QStringLiteral("1.234,50"));
    m.setFormat(2, QStringLiteral("##,##0.00"));
    m.setFormat(1, QString());  // no format, as before
    m.setPoravnanje(1, modRs::Poravnanje::Opste);
    EXPECT_TRUE(uzmi().empty());
    m.setPoravnanje(1, modRs::Poravnanje::Desno);
    EXPECT_EQ(uzmi(), (std::vector<P>{{1, 3}}));
    EXPECT_TRUE(m.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    m.setPoravnanje(1, modRs::Poravnanje::Desno);
    EXPECT_TRUE(uzmi().empty());
    m.setFormat(2, QString());
    m.setPoravnanje(1, modRs::Poravnanje::Opste);
    EXPECT_EQ(uzmi(), (std::vector<P>{{2, 3}, {1, 3}}));
    EXPECT_EQ(m.index(0, 2).data().toString(), QStringLiteral("1234,5"));
    EXPECT_TRUE(m.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
}

TEST(RecordSetModel, FilterISortPosleOsvezi) {
    RecordSetModel m(proba());
    int resetovanja = 0;
    QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resetovanja; });

    // Amounts are 1234.5, -3 and about 0.3, so the filter leaves Ids 2 and 3; sorted descending,
    // 0.3 comes before -3 and gives 3, 2.
    m.recordSet().setFilter(QStringLiteral("Iznos < 100"));
    EXPECT_EQ(m.rowCount(), 3);  // unchanged until osvezi()
    m.osvezi();
    EXPECT_EQ(idovi(m), (std::vector<int>{2, 3}));
    m.recordSet().setSort(QStringLiteral("Iznos DESC"));
    m.osvezi();
    EXPECT_EQ(idovi(m), (std::vector<int>{3, 2}));

    RecordSet rs = proba();
    rs.setSort(QStringLiteral("Naziv DESC"));
    m.postavi(rs);
    // Descending by name puts "beta" before "Alfa" and the null name last.
    EXPECT_EQ(idovi(m), (std::vector<int>{2, 1, 3}));
    // Two calls of osvezi() and one of postavi(); setting a filter or sort on the set resets
    // nothing by itself.
    EXPECT_EQ(resetovanja, 3);
}

TEST(RecordSetModel, RedoviDrugogSkupaPosleOsvezi) {
    RecordSet rs = proba();
    RecordSetModel m(rs);
    rs.AddNew();
    rs.Fields(QStringLiteral("Id")) = 4;
    rs.Update();
    rs.MoveFirst();
    rs.Fields(QStringLiteral("Naziv")) = QStringLiteral("Izmenjen");
    rs.Update();
    EXPECT_EQ(m.index(0, 1).data().toString(), QStringLiteral("Izmenjen"));  // shared rows
    rs.MoveNext();
    rs.Delete();
    EXPECT_FALSE(m.index(1, 1).data().isValid());  // deleted: empty until osvezi()
    m.osvezi();
    EXPECT_EQ(idovi(m), (std::vector<int>{1, 3, 4}));

    ASSERT_TRUE(rs.Find(QStringLiteral("Id = 3")));
    // With Id 2 gone the view holds 1, 3, 4, so the bookmark of Id 3 maps to row 1, and row 2 maps
    // back to Id 4. Row 3 is past the end and gives -1.
    EXPECT_EQ(m.red(rs.bookmark()), 1);
    rs.setBookmark(m.bookmark(2));
    EXPECT_EQ(rs.value(QStringLiteral("Id")).toInt(), 4);
    EXPECT_EQ(m.bookmark(3), -1);
}

// A column the schema declares a truth value shows check boxes whatever integer type its set
// gave it; another integer column shows its numbers, -1 included.
TEST(RecordSetModel, IstinitostPoShemi) {
    // Pi_Zastava and Pi_Veliki are left out of this schema on purpose of contrast: the first gets
    // its check box from adBoolean alone, the second stays a number.
    Imena::registrujIzDdl(QStringLiteral(
        "CREATE TABLE Proba_Istina (Pi_Id @ID@, Pi_Aktivan LOGICKI, Pi_Broj INTEGER)"));
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Pi_Aktivan"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Pi_Broj"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Pi_Zastava"), AdoTip::adBoolean, 1},
                                       {QStringLiteral("Pi_Veliki"), AdoTip::adBigInt, 8}});
    rs.dodajRed({-1, -1, true, 0});
    rs.dodajRed({0, 0, false, -1});
    rs.zavrsiUcitavanje();
    struct Slucaj {
        int red, kolona;
        QVariant stanje;  // check state; invalid: no check box
        const char* prikaz;
    };
    const Slucaj slucajevi[] = {
        {0, 0, Qt::Checked, ""}, {1, 0, Qt::Unchecked, ""}, {0, 1, {}, "-1"}, {1, 1, {}, "0"},
        {0, 2, Qt::Checked, ""}, {1, 2, Qt::Unchecked, ""}, {1, 3, {}, "-1"},
    };
    RecordSetModel m(rs);
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(testing::Message() << s.red << "," << s.kolona);
        const QVariant stanje = m.index(s.red, s.kolona).data(Qt::CheckStateRole);
        // Validity is compared first because an invalid state converts to 0, the same number as
        // Qt::Unchecked.
        EXPECT_EQ(stanje.isValid(), s.stanje.isValid());
        if (s.stanje.isValid()) {
            EXPECT_EQ(stanje.toInt(), s.stanje.toInt());
        }
        EXPECT_EQ(m.index(s.red, s.kolona).data().toString(), QLatin1String(s.prikaz));
    }
}

}  // namespace
}  // namespace zorel

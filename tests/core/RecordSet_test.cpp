/*
 * Exercises RecordSet, an in-memory table with an ADO-style cursor, mostly on one seven-row sample
 * whose Ids show which rows a view holds and in what order. Filter and sort decide the view, the
 * cursor walks it, and edits stay pending until Update, a cursor move or a cancel. Clones and
 * copies share rows but keep their own cursor, filter and sort, while a snapshot has rows of its
 * own. A set is built in a fixed order: fields, then rows, then zavrsiUcitavanje, after which the
 * cursor stands on the first row. The last tests use a database to check that changes are written
 * back and survive a failed write.
 */
#include "data/RecordSet.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorel {
namespace {

// Arguments run year, month, day. Without a time the value is midnight, which matters when a
// filter compares with a bare date.
QDateTime dtRecordSet(int g, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(g, m, d), QTime(h, min));
}

// Texts, numbers, dates and Nulls: Id, Naziv, Iznos, Datum, Sifra (a text that may read as a
// number).
RecordSet proba() {
    // The order of the fields matters: some tests use positions, such as 2 for Iznos, or 5 as the
    // first position out of range.
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 50},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Datum"), AdoTip::adDBTimeStamp, 8},
                                       {QStringLiteral("Sifra"), AdoTip::adVarWChar, 10}});
    // An invalid QVariant stands for Null.
    const QVariant N;
    const auto s = [](const char* t) { return QVariant(QString::fromUtf8(t)); };
    rs.dodajRed({1, s("Alfa"), 10.5, dtRecordSet(2011, 3, 5), s("10")});
    rs.dodajRed({2, s("beta"), -3.0, dtRecordSet(2011, 3, 1), s("9")});
    rs.dodajRed({3, s("Gama d.o.o."), 0.0, dtRecordSet(2012, 1, 15), s("A1")});
    // The only row with a Null in Naziv, Datum and Sifra, so it shows how Null is filtered and
    // sorted.
    rs.dodajRed({4, N, 100.0, N, N});
    // Made to collide with row 1: the same Iznos tests ties, the same day at 14:30 tests the time
    // part, and "010" equals "10" as a number but not as text.
    rs.dodajRed({5, s("alfa beta"), 10.5, dtRecordSet(2011, 3, 5, 14, 30), s("010")});
    rs.dodajRed({6, s(""), N, dtRecordSet(2010, 12, 31), s("")});
    rs.dodajRed({7, s("O'Neil"), 1.0, dtRecordSet(2011, 1, 1), s("B")});
    // Ends the loading; tests then rely on the cursor being on Id 1 without calling MoveFirst.
    rs.zavrsiUcitavanje();
    return rs;
}

using Idovi = std::vector<int>;

// Collects the Ids in the order of the view. It moves the cursor and leaves it past the last row,
// and moving also commits a pending change, so check the cursor or the edit state before calling
// it.
Idovi idovi(RecordSet& rs) {
    Idovi r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r.push_back(rs.value(QStringLiteral("Id")).toInt());
    return r;
}

// Needs a current row: value throws Greska on an empty set or a deleted row.
int tekuciId(const RecordSet& rs) { return rs.value(QStringLiteral("Id")).toInt(); }

// Runs f and returns the Greska it throws, so that a test can look at its source, number or text.
// An exception of another type is not caught here and fails the test by itself.
template <class F>
Greska greskaOd(F f) {
    try {
        f();
    } catch (const Greska& g) {
        return g;
    }
    // Records a failure without stopping the test, so a Greska with empty texts must still be
    // returned for the caller's checks.
    ADD_FAILURE() << "no Greska";
    return Greska(QString(), QString());
}

// A filter text and the Ids it should let through, in the order of the view.
struct SlucajFiltera {
    const char* filter;
    Idovi ocekivano;
};

TEST(RecordSetFilter, ProlazeRedoviPoUslovu) {
    // Null fails an ordinary comparison, so Naziv <> 'alfa' leaves out Id 4. Dates between slashes
    // read day first: #5/3/2011# is 5 March at midnight, which matches Id 1 but not Id 5 at 14:30.
    // As text "2" is above "10" and "1" is not, hence Id > '10' gives 2 to 7. For Sifra > 9, "10"
    // and "010" pass as numbers, "A1" and "B" as text.
    const SlucajFiltera slucajevi[] = {
        {"", {1, 2, 3, 4, 5, 6, 7}},
        {"Id = 1", {1}},
        {"id=1", {1}},
        {" Id >= 6 ", {6, 7}},
        {"[Naziv] = 'ALFA'", {1}},
        {"Naziv <> 'alfa'", {2, 3, 5, 6, 7}},
        {"Naziv = 'o''neil'", {7}},
        {"Naziv LIKE 'a*'", {1, 5}},
        {"Naziv LIKE '%BETA%'", {2, 5}},
        {"Naziv LIKE '*d.o*'", {3}},
        {"Naziv LIKE 'al%a b*'", {5}},
        {"Naziv LIKE 'alfa'", {1}},
        {"Naziv LIKE '*'", {1, 2, 3, 5, 6, 7}},
        {"Iznos > 0", {1, 4, 5, 7}},
        {"Iznos >= 10.5 AND Iznos <= 10.5", {1, 5}},
        {"Iznos < -1", {2}},
        {"Iznos = Null", {6}},
        {"Iznos IS NULL", {6}},
        {"Naziv is not null", {1, 2, 3, 5, 6, 7}},
        {"Naziv <> Null", {1, 2, 3, 5, 6, 7}},
        {"Datum = #5/3/2011#", {1}},
        {"Datum >= #2011-03-01# AND Datum < #1/1/2012#", {1, 2, 5}},
        {"Datum > #31/12/2010#", {1, 2, 3, 5, 7}},
        // The lists' "no filter": every non-empty text passes, Null and "" do not.
        {"Naziv > '\r'", {1, 2, 3, 5, 7}},
        // A number field against a text compares as text.
        {"Id > '\r'", {1, 2, 3, 4, 5, 6, 7}},
        {"Id = '3'", {3}},
        {"Id > '10'", {2, 3, 4, 5, 6, 7}},
        // A text field against a number: numerically when it reads as one, else as text.
        {"Sifra = 10", {1, 5}},
        {"Sifra > 9", {1, 3, 5, 7}},
        // AND binds tighter than OR.
        {"Iznos > 0 AND Id = 1 OR Id = 2", {1, 2}},
        {"Id = 2 OR Id = 1 AND Iznos > 50", {2}},
        {"(Id = 2 OR Id = 1) AND Iznos > 0", {1}},
        {"Id = 1 or (Naziv LIKE '*beta' and Iznos > 0)", {1, 5}},
        {"NAZIV = 'Gama d.o.o.' AnD ID = 3", {3}},
    };
    // One set serves all the cases, which also shows that a new filter replaces the previous one
    // instead of narrowing it.
    RecordSet rs = proba();
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.filter);
        rs.setFilter(QString::fromUtf8(s.filter));
        EXPECT_EQ(idovi(rs), s.ocekivano);
        // idovi has left the cursor past the end, so the count must not depend on where the cursor
        // stands.
        EXPECT_EQ(rs.RecordCount(), int(s.ocekivano.size()));
    }
}

// Control characters sort before the blank: the lists' "> '\r'" must still pass them.
TEST(RecordSetFilter, KontrolniZnakNePropustaSamoPrazno) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("T"), AdoTip::adVarWChar, 10}});
    // Tab and line feed have codes 9 and 10, below the 13 of '\r', so a plain comparison of codes
    // would drop the first two rows.
    for (const QVariant& v : {QVariant(QStringLiteral("\tx")), QVariant(QStringLiteral("\n")),
                              QVariant(QString()), QVariant(), QVariant(QStringLiteral("a"))})
        rs.dodajRed({v});
    rs.zavrsiUcitavanje();
    for (const char* f : {"T > '\r'", "T > '\n'"}) {
        SCOPED_TRACE(f);
        rs.setFilter(QString::fromUtf8(f));
        // The three are "\tx", "\n" and "a". Under the second filter "\n" passes although it
        // equals the bound: the test is for text that is not empty, not for order.
        EXPECT_EQ(rs.RecordCount(), 3);
    }
}

// A truth value is true against any number but 0 (a bit column read back as true).
TEST(RecordSetFilter, LogickaVrednostPremaBroju) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("L"), AdoTip::adBoolean, 1}});
    rs.dodajRed({true});
    rs.dodajRed({false});
    rs.zavrsiUcitavanje();
    // Both 1 and -1 must find the true row; comparing the truth value as the number 1 would miss
    // it for L = -1.
    for (const char* f : {"L = 1", "L = -1", "L <> 0", "L = True"}) {
        SCOPED_TRACE(f);
        rs.setFilter(QString::fromUtf8(f));
        // Stops here on a wrong count, because value(0) needs a row to read.
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_TRUE(rs.value(0).toBool());
    }
}

TEST(RecordSetFilter, PostavljanjeStajeNaPrviRed) {
    RecordSet rs = proba();
    // Id 7 passes the next filter too, so a cursor that merely stayed on its row would be noticed.
    rs.MoveLast();
    rs.setFilter(QStringLiteral("Iznos > 0"));
    EXPECT_EQ(tekuciId(rs), 1);
    // With no row left in the view, BOF and Eof are both true.
    rs.setFilter(QStringLiteral("Id > 100"));
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.Eof());
}

TEST(RecordSetFilter, NeispravanOstavljaPrethodni) {
    // Covers broken syntax, an unknown field, an impossible date and Null with an operator that
    // does not take it. Null is accepted with =, <> and IS, but refused with > and LIKE.
    const char* neispravni[] = {
        "Id =",
        "Id = 1 AND",
        "(Id = 1",
        "Id = 1)",
        "Nema = 1",
        "Naziv LIKE",
        "Naziv = 'abc",
        "Id = 1 Id = 2",
        "Datum = #32/13/2011#",
        "Iznos > Null",
        "Id == 1",
        "AND = 1",
        "Naziv LIKE Null",
        "Id = 1 AND OR Id = 2",
    };
    RecordSet rs = proba();
    rs.setFilter(QStringLiteral("Id < 3"));
    // Stands on the second row of the view, since a cursor reset to the first row would otherwise
    // go unseen.
    rs.MoveLast();
    for (const char* f : neispravni) {
        SCOPED_TRACE(f);
        const Greska g = greskaOd([&] { rs.setFilter(QString::fromUtf8(f)); });
        EXPECT_EQ(g.izvor(), QStringLiteral("ADODB.Recordset"));
        EXPECT_EQ(rs.Filter(), QStringLiteral("Id < 3"));
        EXPECT_EQ(tekuciId(rs), 2);
    }
    // The rows of the view, and not just the filter's text, must be those of the last good filter.
    EXPECT_EQ(idovi(rs), (Idovi{1, 2}));
}

// Nesting is limited (the parser descends once per level): a deep but sane filter works, one
// nested without end is refused like any bad filter instead of exhausting the stack.
TEST(RecordSetFilter, DubokoUgnezdenOdbijen) {
    // Puts n pairs of brackets round one comparison, so the meaning stays the same and only the
    // depth changes.
    const auto ugnezden = [](int n) -> QString {
        return QString(n, QLatin1Char('(')) + QStringLiteral("Id < 3") +
               QString(n, QLatin1Char(')'));
    };
    RecordSet rs = proba();
    rs.setFilter(ugnezden(200));
    EXPECT_EQ(idovi(rs), (Idovi{1, 2}));
    // 200 levels pass and 300 do not, so the limit lies between them. The million levels check
    // that the parser stops at the limit and does not first descend through the whole text.
    for (const int n : {300, 1000000}) {
        const Greska g = greskaOd([&] { rs.setFilter(ugnezden(n)); });
        EXPECT_EQ(g.izvor(), QStringLiteral("ADODB.Recordset"));
        EXPECT_EQ(rs.Filter(), ugnezden(200));
    }
}

// A long flat chain is read and evaluated in a loop, not one level per operand: 10,000 terms
// joined by OR (or by AND) filter as any short chain does.
TEST(RecordSetFilter, DugLanacBezDubine) {
    // Joins 10,000 terms that decide nothing with one last term that does. For OR they are Id =
    // 100 to Id = 10099, true for no row; for AND they are Id > 0 down to Id > -9999, true for
    // every row. The result therefore depends on the last term alone.
    const auto lanac = [](const QString& rec, const QString& poslednji) {
        QStringList delovi;
        for (int k = 0; k < 10000; ++k)
            delovi << (rec == u"OR" ? QStringLiteral("Id = %1").arg(100 + k)
                                    : QStringLiteral("Id > %1").arg(-k));
        delovi << poslednji;
        return delovi.join(QLatin1Char(' ') + rec + QLatin1Char(' '));
    };
    RecordSet rs = proba();
    rs.setFilter(lanac(QStringLiteral("OR"), QStringLiteral("Id = 3")));
    EXPECT_EQ(idovi(rs), (Idovi{3}));
    rs.setFilter(lanac(QStringLiteral("AND"), QStringLiteral("Id < 3")));
    EXPECT_EQ(idovi(rs), (Idovi{1, 2}));
    // The long chain as a bracketed operand: Id 5 passes the bracket and Id > 4, and Id 1 comes in
    // through the final OR.
    rs.setFilter(QStringLiteral("(") + lanac(QStringLiteral("OR"), QStringLiteral("Id = 5")) +
                 QStringLiteral(") AND Id > 4 OR Id = 1"));
    EXPECT_EQ(idovi(rs), (Idovi{1, 5}));
}

// A sort text and the Ids in the order it should give.
struct SlucajSorta {
    const char* sort;
    Idovi ocekivano;
};

TEST(RecordSetSort, RedosledPoKljucevima) {
    // Iznos DESC is not the plain reverse of Iznos: Ids 1 and 5 tie at 10.5 and stay 1, 5 in both.
    // With Naziv DESC as second key "alfa beta" goes before "Alfa", giving 5, 1. As text "010",
    // "10", "9" sort in that order, hence 5, 1, 2 for Sifra.
    const SlucajSorta slucajevi[] = {
        {"Naziv", {4, 6, 1, 5, 2, 3, 7}},  // Null first, letter case ignored
        {"naziv desc", {7, 3, 2, 5, 1, 6, 4}},
        {"Iznos", {6, 2, 3, 7, 1, 5, 4}},       // numerically
        {"Iznos DESC", {4, 1, 5, 7, 3, 2, 6}},  // ties keep their order
        {"Iznos DESC, Naziv DESC", {4, 5, 1, 7, 3, 2, 6}},
        {"Datum", {4, 6, 7, 2, 1, 5, 3}},                 // by time, within a day too
        {"[Sifra] ASC, Id DESC", {4, 6, 5, 1, 2, 3, 7}},  // a text column sorts as text
        {"", {1, 2, 3, 4, 5, 6, 7}},
    };
    // The set is reused on purpose. After naziv desc Id 5 stands before Id 1, yet the next sort by
    // Iznos gives 1, 5: ties follow the order of loading, not the previous sort.
    RecordSet rs = proba();
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.sort);
        rs.setSort(QString::fromUtf8(s.sort));
        EXPECT_EQ(idovi(rs), s.ocekivano);
    }
}

TEST(RecordSetSort, FilterISortZajedno) {
    RecordSet rs = proba();
    rs.setFilter(QStringLiteral("Iznos > 0"));
    rs.setSort(QStringLiteral("Iznos DESC"));
    EXPECT_EQ(idovi(rs), (Idovi{4, 1, 5, 7}));
    // A new filter keeps the sort: the rows it brings back take their sorted places, with the Null
    // amount of Id 6 last in descending order.
    rs.setFilter(QStringLiteral("Id <> 4"));
    EXPECT_EQ(idovi(rs), (Idovi{1, 5, 7, 3, 2, 6}));
}

TEST(RecordSetSort, NeispravanOstavljaPrethodni) {
    RecordSet rs = proba();
    rs.setSort(QStringLiteral("Id DESC"));
    // An unknown field, an unknown direction, a direction given twice and an empty key between
    // commas.
    for (const char* s : {"Nema", "Id UP", "Id DESC DESC", "Id,,Naziv"}) {
        SCOPED_TRACE(s);
        EXPECT_THROW(rs.setSort(QString::fromUtf8(s)), Greska);
        EXPECT_EQ(rs.Sort(), QStringLiteral("Id DESC"));
    }
    EXPECT_EQ(idovi(rs), (Idovi{7, 6, 5, 4, 3, 2, 1}));
}

TEST(RecordSetFind, NapredSPreskakanjem) {
    RecordSet rs = proba();
    const QString k = QStringLiteral("Naziv LIKE 'a*'");
    EXPECT_TRUE(rs.Find(k));
    EXPECT_EQ(tekuciId(rs), 1);
    EXPECT_TRUE(rs.Find(k));  // the current row matches: it stays
    EXPECT_EQ(tekuciId(rs), 1);
    // The second argument is the number of rows to skip before testing. Without it a repeated
    // search finds the current row again.
    EXPECT_TRUE(rs.Find(k, 1));
    EXPECT_EQ(tekuciId(rs), 5);
    // A search that finds nothing leaves the cursor past the end, not on the last match.
    EXPECT_FALSE(rs.Find(k, 1));
    EXPECT_TRUE(rs.Eof());
}

TEST(RecordSetFind, UnazadSPreskakanjem) {
    RecordSet rs = proba();
    rs.MoveLast();
    const QString k = QStringLiteral("Iznos > 0");
    Idovi nadjeni;
    // The first search skips nothing, so the last row is tested as well; the later ones skip the
    // row just found. The limit of 10 ends the loop should Find stop moving.
    for (bool n = rs.Find(k, 0, false); n && nadjeni.size() < 10; n = rs.Find(k, 1, false))
        nadjeni.push_back(tekuciId(rs));
    EXPECT_EQ(nadjeni, (Idovi{7, 5, 4, 1}));
    // A backward search that fails ends before the first row.
    EXPECT_TRUE(rs.BOF());
}

TEST(RecordSetFind, UPoretkuPogleda) {
    RecordSet rs = proba();
    rs.setSort(QStringLiteral("Naziv DESC"));
    // The names descending give 7, 3, 2, 5, 1, 6, 4. Id 5 is found before Id 1 only because
    // setSort has moved the cursor to the first row of the new order; a search from Id 1, where it
    // stood, would stop there.
    EXPECT_TRUE(rs.Find(QStringLiteral("Iznos >= 10")));
    EXPECT_EQ(tekuciId(rs), 5);
    rs.setFilter(QStringLiteral("Id <> 5"));
    EXPECT_TRUE(rs.Find(QStringLiteral("Iznos >= 10")));
    EXPECT_EQ(tekuciId(rs), 1);
}

TEST(RecordSetFind, SamoJednoPoredjenje) {
    RecordSet rs = proba();
    // Find takes one comparison, without AND or OR. A refused condition leaves the cursor where it
    // was.
    EXPECT_THROW(rs.Find(QStringLiteral("Id = 1 OR Id = 2")), Greska);
    EXPECT_THROW(rs.Find(QStringLiteral("Nema = 1")), Greska);
    EXPECT_EQ(tekuciId(rs), 1);
}

TEST(RecordSetClone, DeliRedoveNeKursorIFilter) {
    RecordSet rs = proba();
    rs.setFilter(QStringLiteral("Iznos > 0"));
    rs.setSort(QStringLiteral("Iznos"));
    // The filtered order is 7, 1, 5, 4, so this puts rs on Id 1 for the check below.
    rs.MoveNext();
    RecordSet c = rs.Clone();
    EXPECT_TRUE(c.Filter().isEmpty());
    EXPECT_TRUE(c.Sort().isEmpty());
    EXPECT_EQ(c.RecordCount(), 7);
    EXPECT_EQ(tekuciId(c), 1);

    // Moving and filtering the clone must not touch the cursor or the view of rs.
    c.MoveLast();
    c.setFilter(QStringLiteral("Id = 2"));
    EXPECT_EQ(tekuciId(rs), 1);
    EXPECT_EQ(rs.RecordCount(), 4);

    // The rows themselves are shared: once updated, the new name shows in the clone too.
    rs.Fields(QStringLiteral("Naziv")) = QStringLiteral("Izmenjen");
    rs.Update();
    c.setFilter(QStringLiteral("Id = 1"));
    EXPECT_EQ(c.value(QStringLiteral("Naziv")).toString(), QStringLiteral("Izmenjen"));
}

TEST(RecordSetClone, KopijaNosiKursorFilterISort) {
    RecordSet rs = proba();
    rs.setFilter(QStringLiteral("Iznos > 0"));
    rs.setSort(QStringLiteral("Iznos DESC"));
    rs.MoveNext();
    // Unlike Clone, the copy constructor and assignment carry over the filter, the sort and the
    // cursor, which moves independently from then on. The view is 4, 1, 5, 7, so the copy starts
    // on Id 1 and one step takes it to Id 5.
    RecordSet k(rs);
    EXPECT_EQ(k.Filter(), rs.Filter());
    EXPECT_EQ(k.Sort(), rs.Sort());
    EXPECT_EQ(tekuciId(k), 1);
    k.MoveNext();
    EXPECT_EQ(tekuciId(rs), 1);
    RecordSet d;
    d = k;
    EXPECT_EQ(tekuciId(d), 5);
}

// A snapshot holds the rows as they were: a change or delete on either side stays there; it
// starts on the first row, without the filter and sort.
TEST(RecordSetSnimak, SvojiRedovi) {
    RecordSet rs = proba();
    rs.setFilter(QStringLiteral("Iznos > 0"));
    rs.MoveNext();
    RecordSet sn = rs.Snimak();
    EXPECT_TRUE(sn.Filter().isEmpty());
    EXPECT_EQ(sn.RecordCount(), 7);
    EXPECT_EQ(tekuciId(sn), 1);
    rs.MoveFirst();
    rs.Fields(QStringLiteral("Naziv")) = QStringLiteral("Izmenjen");
    rs.Update();
    rs.MoveNext();
    // Deletes Id 4, the second row with an Iznos above 0. The snapshot still counts 7.
    rs.Delete();
    EXPECT_EQ(sn.value(QStringLiteral("Naziv")).toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(sn.RecordCount(), 7);
    // The opposite direction: Id 7 changes in the snapshot, and the same row in rs must keep 1.0.
    sn.MoveLast();
    sn.Fields(QStringLiteral("Iznos")) = 3.333;
    sn.Update();
    rs.setFilter(QString());
    rs.MoveLast();
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Iznos")).toDouble(), 1.0);
    EXPECT_EQ(rs.RecordCount(), 6);
}

// A set read once gives up its rows' values, in the order of its view; a set whose rows are
// shared gives copies and every set keeps them.
TEST(RecordSetUzmiRed, SamPremestaDeljenKopira) {
    for (const bool deljen : {false, true}) {
        SCOPED_TRACE(deljen ? "deljen" : "sam");
        RecordSet rs = proba();
        std::optional<RecordSet> drugi;
        // Keeping a clone alive is what makes the rows shared, so uzmiRed may not empty them.
        if (deljen) drugi = rs.Clone();
        rs.setSort(QStringLiteral("Id DESC"));
        // Starts with a wrong size and an old value, to show that the buffer is resized and
        // overwritten.
        QVector<QVariant> red{QStringLiteral("staro")};
        rs.uzmiRed(red);
        ASSERT_EQ(red.size(), 5);
        EXPECT_EQ(red[0].toInt(), 7);
        EXPECT_EQ(red[1].toString(), QStringLiteral("O'Neil"));
        EXPECT_EQ(red[3].toDateTime(), dtRecordSet(2011, 1, 1));
        // Values taken from an unshared set leave Nulls behind, so each such row can be read only
        // once; a shared row stays whole.
        EXPECT_EQ(rs.value(1).isNull(), !deljen);
        EXPECT_EQ(rs.value(0).isNull(), !deljen);
        rs.MoveNext();
        EXPECT_EQ(rs.value(0).toInt(), 6) << "the next row is whole";
        // If the values were merely swapped, this text and the rest of the old row would end up in
        // the set.
        red[1] = QStringLiteral("procitan");
        rs.uzmiRed(red);
        EXPECT_EQ(red[0].toInt(), 6);
        EXPECT_EQ(rs.value(0).isNull(), !deljen) << "what the buffer held is not left in the row";
        if (drugi) {
            // The clone has no sort, so its last row is Id 7, the one read first through rs.
            drugi->MoveLast();
            EXPECT_EQ(drugi->value(1).toString(), QStringLiteral("O'Neil"));
        }
    }
}

TEST(RecordSetBookmark, PrezivljavaPromenuSorta) {
    RecordSet rs = proba();
    ASSERT_TRUE(rs.Find(QStringLiteral("Id = 5")));
    // The bookmark belongs to the row and not to its place: Id 5 is fifth now and fourth after the
    // sort, as AbsolutePosition counts from 1.
    const RecordSet::Bookmark b = rs.bookmark();
    rs.setSort(QStringLiteral("Naziv DESC"));
    rs.setBookmark(b);
    EXPECT_EQ(tekuciId(rs), 5);
    EXPECT_EQ(rs.AbsolutePosition(), 4);

    // The row still exists but is outside the view, so the bookmark cannot be set.
    rs.setFilter(QStringLiteral("Id < 3"));
    EXPECT_THROW(rs.setBookmark(b), Greska);
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_THROW(rs.bookmark(), Greska);
}

// A value written in place at a bookmark is seen by every set sharing the rows, wherever their
// cursors stand; the places of names are looked up again for a set of other fields.
TEST(RecordSetBookmark, ZamenaNaMestuIMestaPolja) {
    RecordSet rs = proba();
    RecordSet kopija = rs;
    ASSERT_TRUE(rs.Find(QStringLiteral("Id = 3")));
    const RecordSet::Bookmark b = rs.bookmark();
    rs.MoveFirst();
    // Writes field 2, Iznos, of the bookmarked row without moving the cursor, which stays on Id 1.
    rs.zameniNa(b, 2, 7.25);
    ASSERT_TRUE(kopija.Find(QStringLiteral("Id = 3")));
    EXPECT_EQ(kopija.value(QStringLiteral("Iznos")).toDouble(), 7.25);
    EXPECT_EQ(tekuciId(rs), 1);
    // A bookmark that is no row and a field position out of range are both refused.
    EXPECT_THROW(rs.zameniNa(99, 0, 1), Greska);
    EXPECT_THROW(rs.zameniNa(b, 9, 1), Greska);

    MestaPolja m({QStringLiteral("Iznos"), QStringLiteral("Nema")});
    // Gives the position of each name in the set passed in, and -1 for a name it lacks.
    EXPECT_EQ(m.u(rs), (std::vector<int>{2, -1}));
    RecordSet drugi = RecordSet::napravi({{QStringLiteral("Nema"), AdoTip::adInteger, 4},
                                          {QStringLiteral("Iznos"), AdoTip::adDouble, 8}});
    EXPECT_EQ(m.u(drugi), (std::vector<int>{1, 0}));
    // Back to the first layout: the positions must follow the set given in each call and not stay
    // those of the last one.
    EXPECT_EQ(m.u(kopija), (std::vector<int>{2, -1}));
}

TEST(RecordSetIzmene, AddNewICancelUpdate) {
    RecordSet rs = proba();
    ASSERT_TRUE(rs.Find(QStringLiteral("Id = 3")));
    // The new row counts at once and becomes current, though it is still pending.
    rs.AddNew();
    EXPECT_EQ(rs.EditMode(), AdoEdit::adEditAdd);
    EXPECT_FALSE(rs.BOF());
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 8);
    EXPECT_TRUE(rs.Fields(QStringLiteral("Naziv")).isNull());
    rs.Fields(QStringLiteral("Id")) = 8;
    EXPECT_EQ(tekuciId(rs), 8);
    // Drops the new row and returns the cursor to the row it stood on before AddNew.
    rs.CancelUpdate();
    EXPECT_EQ(rs.EditMode(), AdoEdit::adEditNone);
    EXPECT_EQ(rs.RecordCount(), 7);
    EXPECT_EQ(tekuciId(rs), 3);
}

TEST(RecordSetIzmene, UpdateDodajeNaKrajPogleda) {
    RecordSet rs = proba();
    rs.setSort(QStringLiteral("Naziv"));
    RecordSet c = rs.Clone();
    rs.AddNew();
    rs.Fields(QStringLiteral("Id")) = 8;
    rs.Fields(QStringLiteral("Naziv")) = QStringLiteral("Aaa");
    // The new row goes to the end of the view and is not sorted in, so the cursor keeps a steady
    // place.
    rs.Update();
    EXPECT_EQ(rs.EditMode(), AdoEdit::adEditNone);
    EXPECT_EQ(tekuciId(rs), 8);
    EXPECT_EQ(rs.AbsolutePosition(), 8);
    EXPECT_EQ(rs.RecordCount(), 8);
    EXPECT_EQ(idovi(rs), (Idovi{4, 6, 1, 5, 2, 3, 7, 8}));
    // Setting the same sort text again must really sort again; only then does "Aaa" move ahead of
    // "Alfa".
    rs.setSort(QStringLiteral("Naziv"));
    EXPECT_EQ(idovi(rs), (Idovi{4, 6, 8, 1, 5, 2, 3, 7}));
    c.setFilter(QString());
    EXPECT_EQ(c.RecordCount(), 8);
}

TEST(RecordSetIzmene, PomeranjeKursoraPotvrdjuje) {
    RecordSet rs = proba();
    RecordSet c = rs.Clone();
    // A pending value is seen only through the set that is editing; the clone reads the old one
    // until the change is committed.
    rs.Fields(QStringLiteral("Naziv")) = QStringLiteral("Izmenjen");
    EXPECT_EQ(rs.EditMode(), AdoEdit::adEditInProgress);
    EXPECT_EQ(rs.value(QStringLiteral("Naziv")).toString(), QStringLiteral("Izmenjen"));
    EXPECT_EQ(c.value(QStringLiteral("Naziv")).toString(), QStringLiteral("Alfa"));
    rs.CancelUpdate();
    EXPECT_EQ(rs.value(QStringLiteral("Naziv")).toString(), QStringLiteral("Alfa"));

    rs.setValue(QStringLiteral("naziv"), QStringLiteral("Izmenjen"));
    // Moving commits the change just as Update does, so a caller who wants to drop it must call
    // CancelUpdate first.
    rs.MoveNext();
    EXPECT_EQ(rs.EditMode(), AdoEdit::adEditNone);
    EXPECT_EQ(c.value(QStringLiteral("Naziv")).toString(), QStringLiteral("Izmenjen"));

    rs.AddNew();
    rs.Fields(QStringLiteral("Id")) = 8;
    rs.MoveFirst();
    EXPECT_EQ(rs.RecordCount(), 8);
}

TEST(RecordSetIzmene, DeleteOstajeTekuciDoPomeranja) {
    RecordSet rs = proba();
    RecordSet c = rs.Clone();
    ASSERT_TRUE(rs.Find(QStringLiteral("Id = 3")));
    // The deleted row leaves the counts of both sets at once, but the cursor stays in its place:
    // neither BOF nor Eof, with nothing to read or delete.
    rs.Delete();
    EXPECT_EQ(rs.RecordCount(), 6);
    EXPECT_EQ(c.RecordCount(), 6);
    EXPECT_FALSE(rs.BOF());
    EXPECT_FALSE(rs.Eof());
    EXPECT_THROW(rs.value(0), Greska);
    EXPECT_THROW(rs.Delete(), Greska);
    // From the gap the cursor goes to Id 4, now third in the view. Going back skips the gap and
    // reaches Id 2.
    rs.MoveNext();
    EXPECT_EQ(tekuciId(rs), 4);
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    rs.MovePrevious();
    EXPECT_EQ(tekuciId(rs), 2);
    rs.MoveNext();
    EXPECT_EQ(tekuciId(rs), 4);
    EXPECT_FALSE(c.Find(QStringLiteral("Id = 3")));
    rs.setFilter(QString());
    EXPECT_EQ(idovi(rs), (Idovi{1, 2, 4, 5, 6, 7}));
}

TEST(RecordSetIzmene, BezTekucegRedaGreska) {
    RecordSet rs = proba();
    rs.MoveLast();
    rs.MoveNext();
    // Writing past the last row must fail and, as EditMode shows below, must not leave an edit
    // begun.
    const Greska g = greskaOd([&] { rs.Fields(QStringLiteral("Naziv")) = QStringLiteral("x"); });
    EXPECT_EQ(g.broj(), 3021);
    EXPECT_THROW(rs.Delete(), Greska);
    EXPECT_EQ(rs.EditMode(), AdoEdit::adEditNone);
}

TEST(RecordSetIzmene, TipizovanNullPostajeNull) {
    RecordSet rs = proba();
    // A QVariant that has a type but no value is null and yet isValid, so it has to be turned into
    // an invalid one. Otherwise Null would have two forms. The same holds for rows added while
    // loading, checked further down.
    rs.Fields(QStringLiteral("Iznos")) = QVariant(QMetaType::fromType<double>());
    rs.Update();
    EXPECT_FALSE(rs.value(QStringLiteral("Iznos")).isValid());

    RecordSet r = RecordSet::napravi({{QStringLiteral("A"), AdoTip::adInteger, 4}});
    r.dodajRed({QVariant(QMetaType::fromType<int>())});
    r.zavrsiUcitavanje();
    EXPECT_FALSE(r.value(0).isValid());
}

TEST(RecordSetKursor, PrazanSkup) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("A"), AdoTip::adInteger, 4}});
    rs.zavrsiUcitavanje();
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    // MoveFirst and MoveLast are allowed on an empty set, while single steps raise an error.
    rs.MoveFirst();
    rs.MoveLast();
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.MoveNext(), Greska);
    EXPECT_THROW(rs.MovePrevious(), Greska);
    EXPECT_THROW(rs.value(0), Greska);
}

TEST(RecordSetKursor, JedanRed) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("A"), AdoTip::adInteger, 4}});
    rs.dodajRed({42});
    rs.zavrsiUcitavanje();
    EXPECT_FALSE(rs.BOF());
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    // One step past the row is allowed and the next one throws; the same holds before the row.
    // AbsolutePosition is 0 when the cursor is on no row.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rs.BOF());
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    EXPECT_THROW(rs.MoveNext(), Greska);
    rs.MovePrevious();
    EXPECT_EQ(rs.value(0).toInt(), 42);
    rs.MovePrevious();
    EXPECT_TRUE(rs.BOF());
    EXPECT_FALSE(rs.Eof());
    EXPECT_THROW(rs.MovePrevious(), Greska);
    rs.MoveNext();
    EXPECT_EQ(rs.value(0).toInt(), 42);

    // After the only row is deleted, moving leaves an empty set, where BOF and Eof are both true
    // again.
    rs.Delete();
    rs.MoveNext();
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.Eof());
}

TEST(RecordSetKursor, MoveZaViseRedova) {
    RecordSet rs = proba();
    rs.Move(3);
    EXPECT_EQ(tekuciId(rs), 4);
    // Going too far stops just past the end without an error. That place counts as the eighth, so
    // two back is Id 6.
    rs.Move(10);
    EXPECT_TRUE(rs.Eof());
    rs.Move(-2);
    EXPECT_EQ(tekuciId(rs), 6);
    rs.Move(-10);
    EXPECT_TRUE(rs.BOF());
}

TEST(RecordSetKursor, ZatvorenSkup) {
    RecordSet rs;
    EXPECT_FALSE(rs.IsOpen());
    // FieldCount and IsOpen answer on a closed set; asking for the cursor's state raises an error.
    EXPECT_EQ(rs.FieldCount(), 0);
    EXPECT_EQ(greskaOd([&] { (void)rs.Eof(); }).broj(), 3704);
    RecordSet p = proba();
    p.Close();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_THROW(p.MoveFirst(), Greska);
}

TEST(RecordSetPolja, NepoznatoPolje) {
    RecordSet rs = proba();
    const Greska g = greskaOd([&] { rs.Fields(QStringLiteral("Nema")); });
    EXPECT_EQ(g.izvor(), QStringLiteral("ADODB.Recordset"));
    // The exact text is checked, so changing the message breaks this test.
    EXPECT_EQ(g.opis(), QStringLiteral("Item cannot be found in the collection corresponding to "
                                       "the requested name or ordinal."));
    EXPECT_THROW(rs.value(QStringLiteral("Nema")), Greska);
    EXPECT_THROW(rs.setValue(QStringLiteral("Nema"), 1), Greska);
    // The five fields are at 0 to 4, so 5 is the first position out of range.
    EXPECT_THROW(rs.Fields(5), Greska);
    // indeksPolja reports an unknown name as -1 where the other calls throw, so its result must be
    // checked before use.
    EXPECT_EQ(rs.indeksPolja(QStringLiteral("Nema")), -1);
}

TEST(RecordSetPolja, ImeBezVelicineSlovaIDefinicija) {
    RecordSet rs = proba();
    const Polje p = rs.Fields(QStringLiteral("NAZIV"));
    // The name comes back as it was defined, not as it was asked for.
    EXPECT_EQ(p.Name(), QStringLiteral("Naziv"));
    EXPECT_EQ(p.Type(), AdoTip::adVarWChar);
    EXPECT_EQ(p.DefinedSize(), 50);
    EXPECT_EQ(p.Value().toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(rs.indeksPolja(QStringLiteral("iznos")), 2);
}

TEST(RecordSetPolja, GradnjaSkupa) {
    RecordSet rs;
    // Adding a field opens a closed set.
    rs.dodajPolje({QStringLiteral("A"), AdoTip::adInteger, 4});
    EXPECT_TRUE(rs.IsOpen());
    rs.dodajRed({1});
    // Fields can be added only before the first row, and a row must have as many values as there
    // are fields.
    EXPECT_THROW(rs.dodajPolje({QStringLiteral("B"), AdoTip::adInteger, 4}), Greska);
    EXPECT_THROW(rs.dodajRed({1, 2}), Greska);
    rs.zavrsiUcitavanje();
    EXPECT_EQ(rs.value(0).toInt(), 1);
}

TEST(RecordSetStanje, ZatvoriRsOdustajeOdDodavanja) {
    RecordSet rs = proba();
    const RecordSet c = rs.Clone();
    rs.AddNew();
    rs.Fields(QStringLiteral("Id")) = 9;
    EXPECT_THROW(rs.Close(), Greska);  // a pending change must be updated or cancelled first
    // Gives up the pending row and then closes. The clone still counting 7 shows that the row did
    // not stay among the shared ones. Calling it again on a closed set does nothing.
    modStandardneFunkcije::ZatvoriRs(rs);
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(c.RecordCount(), 7);
    modStandardneFunkcije::ZatvoriRs(rs);
    EXPECT_FALSE(rs.IsOpen());
}

// While a row is being changed or added, ImaTekuciSlog is false even though the cursor is on a
// row: it means a row with no edit pending.
TEST(RecordSetStanje, UIzmeniITekuciSlog) {
    struct Slucaj {
        const char* stanje;
        std::function<void(RecordSet&)> pripremi;
        bool uIzmeni;
        bool tekuci;
    };
    const Slucaj slucajevi[] = {
        {"zatvoren", [](RecordSet& r) { r.Close(); }, false, false},
        {"prazan", [](RecordSet& r) { r.setFilter(QStringLiteral("Id > 100")); }, false, false},
        {"iza poslednjeg",
         [](RecordSet& r) {
             r.MoveLast();
             r.MoveNext();
         },
         false, false},
        {"na redu", [](RecordSet&) {}, false, true},
        {"menja se", [](RecordSet& r) { r.Fields(QStringLiteral("Id")) = 9; }, true, false},
        {"dodaje se", [](RecordSet& r) { r.AddNew(); }, true, false},
        {"dodaje se u prazan",
         [](RecordSet& r) {
             r.setFilter(QStringLiteral("Id > 100"));
             r.AddNew();
         },
         true, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.stanje);
        // Each case needs a fresh set, because its preparation may close the set or leave an edit
        // open.
        RecordSet rs = proba();
        s.pripremi(rs);
        EXPECT_EQ(modStandardneFunkcije::JeRsUIzmeni(rs), s.uIzmeni);
        EXPECT_EQ(modStandardneFunkcije::ImaTekuciSlog(rs), s.tekuci);
    }
}

// A set opened for change on one table writes its changes back, and keeps a change pending
// when the write fails.
class RecordSetVezanDb : public test::BazaTest {
  protected:
    // Reads only the rows named RsProba; the tests count on there being none at the start. The
    // last two arguments name the table and the key column for writing back, and the key is among
    // the selected columns.
    RecordSet otvori() {
        return Sql::otvoriZaIzmenu(db(),
                                   QStringLiteral("SELECT Par_Id, Par_Naziv, Par_Vrednost FROM "
                                                  "Parametri WHERE Par_Naziv = :n"),
                                   {{QStringLiteral("n"), QStringLiteral("RsProba")}},
                                   QStringLiteral("Parametri"), QStringLiteral("Par_Id"));
    }
    // Asks the database directly, past the set, so it shows what was really stored. The result is
    // invalid when no row has that key.
    QVariant vrednostUBazi(const QVariant& id) {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT Par_Vrednost FROM Parametri WHERE Par_Id = :id"),
                           {{QStringLiteral("id"), id}});
    }
};

TEST_F(RecordSetVezanDb, UpdateIDeleteUpisuju) {
    RecordSet rs = otvori();
    ASSERT_TRUE(rs.jeVezan());
    rs.AddNew();
    rs.Fields(QStringLiteral("Par_Naziv")) = QStringLiteral("RsProba");
    rs.Fields(QStringLiteral("Par_Vrednost")) = QStringLiteral("1");
    rs.Update();
    // The test never sets Par_Id, so after Update the set must hold the key given by the database.
    // The next Update and Delete need it to find the row.
    const QVariant id = rs.value(QStringLiteral("Par_Id"));
    ASSERT_TRUE(id.isValid());
    EXPECT_EQ(vrednostUBazi(id).toString(), QStringLiteral("1"));

    rs.Fields(QStringLiteral("Par_Vrednost")) = QStringLiteral("2");
    rs.Update();
    EXPECT_EQ(vrednostUBazi(id).toString(), QStringLiteral("2"));

    rs.Delete();
    EXPECT_FALSE(vrednostUBazi(id).isValid());
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_F(RecordSetVezanDb, NeuspeoUpisOstavljaIzmenu) {
    RecordSet rs = otvori();
    rs.AddNew();
    rs.Fields(QStringLiteral("Par_Naziv")) = QStringLiteral("RsProba");
    rs.Fields(QStringLiteral("Par_Vrednost")) = QStringLiteral("1");
    rs.Update();
    const QVariant id = rs.value(QStringLiteral("Par_Id"));

    rs.Fields(QStringLiteral("Par_Vrednost")) = QStringLiteral("2");
    // Makes the coming write fail; it is set again before the Delete below.
    TestKuka::postavi(1);
    EXPECT_THROW(rs.Update(), Greska);
    // The edit stays open with the new value "2" while the database keeps "1", so the caller may
    // try again or cancel.
    EXPECT_EQ(rs.EditMode(), AdoEdit::adEditInProgress);
    EXPECT_EQ(rs.value(QStringLiteral("Par_Vrednost")).toString(), QStringLiteral("2"));
    EXPECT_EQ(vrednostUBazi(id).toString(), QStringLiteral("1"));
    rs.CancelUpdate();
    EXPECT_EQ(rs.value(QStringLiteral("Par_Vrednost")).toString(), QStringLiteral("1"));

    TestKuka::postavi(1);
    EXPECT_THROW(rs.Delete(), Greska);
    // A failed delete must keep the row in the set as well, still current and readable.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("Par_Vrednost")).toString(), QStringLiteral("1"));
    EXPECT_EQ(vrednostUBazi(id).toString(), QStringLiteral("1"));
}

}  // namespace
}  // namespace zorel

// The trade record book's fixture: locations of each kind, two articles (goods and a service),
// a legal-person customer and the documents the books are built from.
#pragma once
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "retail/kepu/clsKEPO.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/StranicaModel.h"

#include <QDateTime>

namespace testKEPU {

using namespace zorel;

// Stored as Tr_Id on articles and takings, and passed to knjiga as its type filter, where 0 stands
// for no filter.
constexpr int kRobaKEPU = 13, kUslugeKEPU = 1;  // article types

inline QDateTime dan(int g, int m, int d) { return QDate(g, m, d).startOfDay(); }
// Fixes the year at 2026, so dan(3, 1) is 1 March 2026. Tests that cross a year must use the
// three-argument form.
inline QDateTime dan(int m, int d) { return dan(2026, m, d); }

// Every page of a printed book as its texts joined by "|" (the page count where it stands).
inline QStringList straneKnjige(report::StranicaModel& m) {
    QStringList r;
    const int n = m.brojStrana();
    // A page without items still adds an empty string, so the result has one entry per page and
    // its indexes match the page numbers from 0.
    for (int i = 0; i < n; ++i) {
        QStringList t;
        // An item flagged ukupnoStrana prints the total, so n replaces its own text here.
        for (const report::Stavka& x : m.stranica(i)->stavke)
            t << (x.ukupnoStrana ? QString::number(n) : x.tekst);
        r << t.join(u'|');
    }
    return r;
}

// SetUp creates the shared master rows and keeps their ids in the members. The helpers then insert
// documents that point at those ids and mostly return the new row's id, so a test can link further
// rows to it before reading the book.
class KEPUDb : public test::BazaTest {
  protected:
    void SetUp() override {
        // Must come first, since the statements below already use db().
        BazaTest::SetUp();
        // Matches the literal Kom_Id of 1 in the helpers' inserts; the two have to change
        // together.
        sesija().lngKomId = 1;
        sesija().blnKR1UKEPU = false;
        test::dodajFirmu(db(), 2);
        // Flags are stored as -1 for true. Zlg_Prod_Cen makes the book use selling prices;
        // veleprodaja leaves it out, so its book is expected at purchase prices.
        prodavnica = lager("Prodavnica", "Zlg_Prod_Cen = -1, Zlg_Maloprodaja = -1");
        veleprodaja = lager("Veleprodaja", "Zlg_Veleprodaja = -1");
        drugi = lager("Drugi", "Zlg_Prod_Cen = -1");
        roba = artikal(kRobaKEPU, "R1");
        usluga = artikal(kUslugeKEPU, "U1");
        // The customer's town has to exist first, and its name shows up in the book's receipt
        // text, as in "Kupac doo;Novi Sad".
        const int mesto = id("INSERT INTO Mesta (MES_NAZIV) VALUES ('Novi Sad') RETURNING Mes_Id");
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Adresa, Mes_Id) VALUES ('Kupac doo', "
               "'Glavna 1', :m) RETURNING Pl_Id",
               {{s("m"), mesto}});
    }
    void TearDown() override {
        // The session outlives the fixture object, so both values are put back to keep one test's
        // company or KR1 setting from reaching the next.
        sesija().lngKomId = 0;
        sesija().blnKR1UKEPU = false;
        BazaTest::TearDown();
    }

    // Serves both INSERT ... RETURNING and plain scalar queries such as COUNT(*). A null result
    // becomes 0.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    void izvrsi(const QString& sql, const Sql::Vezivanja& v = {}) { Sql::izvrsi(db(), sql, v); }
    // A database without the internal receipts' tables, for the tests of a source whose owner's
    // tables are missing or differ.
    void bezInternihPrijemnica() {
        // PostgreSQL drops the dependent views itself through CASCADE. SQLite has no such clause
        // on DROP TABLE, so there the views are removed by name first.
        const QString kaskadno = Dijalekt::motor(db()) == Dijalekt::Motor::PostgreSQL
                                     ? QStringLiteral(" CASCADE")
                                     : QString();
        // The stock card's views of this connection read them (SQLite checks its views on a
        // change of their tables).
        if (kaskadno.isEmpty())
            for (const char* pogled : {"Q_Testiranje_Kartica", "q_kar_ps", "Q_Komitent_Kartica",
                                       "Q_Kartica_Magacina", "Q_Kartica_Eksterna_Realna",
                                       "Q_Kartica_Realna", "Q_Kartica_Eksterna", "Q_Kartica"})
                izvrsi(QStringLiteral("DROP VIEW IF EXISTS ") + QLatin1String(pogled));
        // The lines' table goes before its header table. The column check skips a table that is
        // already absent, because DROP TABLE without IF EXISTS would fail on it.
        for (const char* tabela : {"Sint_Pri", "Zint_Pri"})
            if (!Sql::kolone(db(), QLatin1String(tabela)).isEmpty())
                izvrsi(QStringLiteral("DROP TABLE ") + QLatin1String(tabela) + kaskadno);
        // Has to follow the drops: the caller next expects Sql::kolone to find no columns for
        // Zint_Pri. Tests that create or alter tables themselves repeat this call.
        Sql::zaboraviKatalog();
    }
    // zastave is a raw SQL assignment list such as "Zlg_Prod_Cen = -1". It is joined into the
    // UPDATE because column names cannot be bound as parameters, so pass only literals.
    int lager(const char* naziv, const char* zastave) {
        const int z =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Aktivan) VALUES (1, :n, -1) "
               "RETURNING Zlg_Id",
               {{s("n"), QString::fromUtf8(naziv)}});
        izvrsi(s("UPDATE Zag_Lag SET ") + QString::fromUtf8(zastave) + s(" WHERE Zlg_Id = :z"),
               {{s("z"), z}});
        return z;
    }
    // The code doubles as the article's name, with :s used for both columns.
    int artikal(int trId, const char* sifra) {
        return id(
            "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, :t, "
            "4, :s, :s) RETURNING Rob_Id",
            {{s("t"), trId}, {s("s"), QString::fromUtf8(sifra)}});
    }
    // A row whose charge and discharge are both 0 is stored but gets no line in the book.
    // Kepu_Red_Br is left unset, as the book numbers its rows itself.
    int rucni(int zlg, const QDateTime& d, const char* opis, double zad, double raz = 0) {
        return id(
            "INSERT INTO KEPU (Zlg_Id, Kepu_Datum, Kepu_Opis, Kepu_Zaduzenje, "
            "Kepu_Razduzenje) VALUES (:z, :d, :o, :za, :r) RETURNING Kepu_Id",
            {{s("z"), zlg},
             {s("d"), d},
             {s("o"), QString::fromUtf8(opis)},
             {s("za"), zad},
             {s("r"), raz}});
    }
    // A goods receipt of a legal person with one line of each article given.
    int prijemnica(int zlg, const QDateTime& d, int redBr, double kolicina, double prodCen,
                   double netoCen, bool proknjizena = true, int kepo = 0) {
        // A nonzero kepo reserves that ordinal in the book: a receipt with 5 stays fifth even when
        // its date would put it later. The default 0 reserves nothing.
        const int z =
            id("INSERT INTO Zu_Pri (Kom_Id, Pl_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, "
               "Zup_Datum, Zup_Datum_Prijema, Zup_Proknjizeno, Zup_Kepo_Red_Br) VALUES "
               "(1, :p, :z, :rb, 'D-7', :d, :d, :k, :kepo) RETURNING Zup_Id",
               {{s("p"), kupac},
                {s("z"), zlg},
                {s("rb"), redBr},
                {s("d"), d},
                {s("k"), proknjizena ? -1 : 0},
                {s("kepo"), kepo}});
        // The service line gets the same quantity and price but must not count in the charge: 2
        // pieces at 12.35 are expected as 24.70, not 49.40.
        for (const int rob : {roba, usluga})
            izvrsi(s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Kolicina, Sup_Prod_Cen, "
                     "Sup_Neto_Cen) VALUES (:z, :r, 4, :k, :pc, :nc)"),
                   {{s("z"), z},
                    {s("r"), rob},
                    {s("k"), kolicina},
                    {s("pc"), prodCen},
                    {s("nc"), netoCen}});
        return z;
    }
    // rabat is a percentage and prosCen the cost behind the margin row. At purchase prices, 2
    // pieces at 10 with rabat 50 and prosCen 4 give a discharge of 10 and a margin of 10 - 8 = 2.
    int racun(int zlg, const QDateTime& d, const char* brDok, int plId, double kolicina,
              double cena, double rabat, double prosCen) {
        const int z =
            id("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Br_Dok, Zir_Datum, "
               "Zir_Vrednost, Zir_Proknjizeno) VALUES (1, :z, :p, :b, :d, :v, -1) "
               "RETURNING Zir_Id",
               {{s("z"), zlg},
                {s("p"), plId > 0 ? QVariant(plId) : QVariant()},
                {s("b"), QString::fromUtf8(brDok)},
                {s("d"), d},
                {s("v"), kolicina * cena}});
        izvrsi(s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Kolicina, Sir_Cena, Sir_Rabat, "
                 "Sir_Pros_Cen) VALUES (:z, :r, 4, :k, :c, :ra, :pc)"),
               {{s("z"), z},
                {s("r"), roba},
                {s("k"), kolicina},
                {s("c"), cena},
                {s("ra"), rabat},
                {s("pc"), prosCen}});
        return z;
    }
    // The ordinal also forms the document number, so 12 gives 'I-12'. The book's text quotes the
    // plain ordinal, "Izvod br. 12".
    int izvod(const QDateTime& d, int redBr) {
        return id(
            "INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum) VALUES (1, :r, "
            "'I-' || :r, :d) RETURNING Ziz_Id",
            {{s("r"), redBr}, {s("d"), d}});
    }
    // A bank statement line of the statement with its payment link.
    void uplata(int ziz, const char* kolona, int ciljId, double iznos) {
        const int siz =
            id("INSERT INTO Stv_Izv (Ziz_Id, Siz_Napomena, Siz_Potrazuje) VALUES (:z, "
               "'upl', :i) RETURNING Siz_Id",
               {{s("z"), ziz}, {s("i"), iznos}});
        // kolona names the Uplate column that points at the paid document, such as Zir_Id, and
        // ciljId must be an id of that kind. The link repeats the full amount of the statement
        // line.
        izvrsi(s("INSERT INTO Uplate (Siz_Id, ") + QString::fromUtf8(kolona) +
                   s(", Upl_Potrazuje, Upl_Glavnica, Upl_Kamata) VALUES (:s, :c, :i, 0, 0)"),
               {{s("s"), siz}, {s("c"), ciljId}, {s("i"), iznos}});
    }
    // Each call adds its own row, and takings of one day with different trId values stay separate
    // lines in the book.
    int pazar(int zlg, const QDateTime& d, int nplId, int trId, double vrednost,
              bool zaUplatu = false) {
        return id(
            "INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Paz_Datum, Paz_Vrednost, "
            "Paz_Za_Uplatu) VALUES (1, :z, :n, :t, :d, :v, :u) RETURNING Paz_Id",
            {{s("z"), zlg},
             {s("n"), nplId},
             {s("t"), trId},
             {s("d"), d},
             {s("v"), vrednost},
             {s("u"), zaUplatu ? -1 : 0}});
    }

    // The book as text: Red_Br | date | Opis | charge | discharge | payment date | payment.
    static QStringList knjiga(clsKEPO& k) {
        QStringList r;
        // Null prints as nothing while a real zero would print 0.00000, so the expected texts tell
        // them apart. Five decimals expose missing rounding: 3.333 * 99.99 is 333.26667, but the
        // book must show 333.27000.
        const auto iznos = [](const QVariant& v) {
            return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 5);
        };
        // Drops the time of day, so a row entered at 18:30 shows just its date.
        const auto datum = [](const QVariant& v) {
            return v.isNull() ? QString() : v.toDateTime().date().toString(s("d.M.yyyy"));
        };
        // Moves the cursor of the caller's recordset and leaves it past the last row.
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext()) {
            const auto v = [&](const char* c) { return k.rsLista.value(s(c)); };
            r << QString::number(v("Red_Br").toInt()) + s(" | ") + datum(v("Datum")) + s(" | ") +
                     v("Opis").toString() + s(" | ") + iznos(v("Zaduzenje")) + s(" | ") +
                     iznos(v("Razduzenje")) + s(" | ") + datum(v("Datum_Uplate")) + s(" | ") +
                     iznos(v("Iznos_Uplate"));
        }
        return r;
    }
    QStringList knjiga(int zlg, int trId, QDate od, QDate doDana) {
        clsKEPO k;
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a
        // failed build the text is still produced and compared.
        EXPECT_TRUE(k.NapuniListu(zlg, trId, od, doDana));
        return knjiga(k);
    }

    // A failed build: an empty book of its columns and one error shown under `naslov`, which
    // leaves the messages empty for the next.
    void neuspelo(const clsKEPO& k, int kolona, const char* naslov) {
        EXPECT_EQ(k.rsLista.RecordCount(), 0);
        EXPECT_EQ(k.rsLista.FieldCount(), kolona);
        // Stops here when the count is wrong, so that poruke[0] is never read from an empty list.
        // It leaves only this helper, not the calling test.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, QString::fromUtf8(naslov));
        EXPECT_EQ(poruke.poruke[0].tekst, s("Gre{ka pri osve`avanju."));
        poruke.poruke.clear();
    }

    // Collects the messages shown during a test; tests of a successful build check that it stays
    // empty.
    test::TestRukovalac poruke;
    // Ids filled by SetUp, anew for each test, since the framework builds a new fixture object
    // every time.
    int prodavnica = 0, veleprodaja = 0, drugi = 0, roba = 0, usluga = 0, kupac = 0;
};

}  // namespace testKEPU

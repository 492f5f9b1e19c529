// The pre-invoice tests' database: a domestic supplier, a foreign one and one without a place,
// pre-invoices, invoices that cover them and payment links from statements or the cash desk.
#pragma once
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <tuple>
#include <vector>
#include "data/Tekst.h"

namespace zorel::test {

// The time is midnight, so two values for the same day compare equal. A day that does not exist,
// such as 30 February, gives an invalid QDateTime and does not roll over.
inline QDateTime danPredracuna(int g, int m, int d) {
    return QDateTime(QDate(g, m, d), QTime(0, 0));
}

// Gives each test three suppliers, a fixed clock and helpers that insert by plain SQL. The helpers
// go round the business classes, so a row the database refuses reaches the test as an exception.
class PredracuniDb : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The helpers write Kom_Id 1 in their SQL, so the session has to be in the same company.
        sesija().lngKomId = 1;
        // Proposed ordinals and default dates depend on the current year and day; the tests count
        // on 2027.
        Sat::postavi([] { return danPredracuna(2027, 2, 10); });
        const int ino =
            id("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Austrija', 0) "
               "RETURNING Drz_Id");
        // The home country is looked up among the rows already there; only the foreign one is
        // added.
        const int dom = id("SELECT MIN(Drz_Id) FROM Drzave WHERE Drz_Maticna = 1");
        const int bec =
            id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Bec', :d) RETURNING "
               "Mes_Id",
               {{s("d"), ino}});
        const int bg =
            id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Beograd', :d) "
               "RETURNING Mes_Id",
               {{s("d"), dom}});
        domaci = dobavljac("Domaci", bg);
        inostrani = dobavljac("Inostrani", bec);
        bezMesta = dobavljac("Bez mesta", 0);
    }
    void TearDown() override {
        TestKuka::resetuj();
        // The clock is set through a static call and would outlast the fixture, so it is put back
        // here.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Returns the first value of the statement, so it serves both INSERT ... RETURNING and a
    // SELECT. A NULL comes back as 0.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    int dobavljac(const char* naziv, int mesto) {
        // The code is the first five characters of the name, "Domac" for "Domaci", so names that
        // begin alike share a code. A place of 0 is stored as NULL.
        return id(
            "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id) VALUES (SUBSTR(:n, 1, 5), :n, "
            ":m) "
            "RETURNING Pl_Id",
            {{s("n"), QString::fromUtf8(naziv)},
             {s("m"), mesto > 0 ? QVariant(mesto) : QVariant()}});
    }
    // A cost type of incoming invoices.
    int tipTroska(const char* naziv, const char* oznaka) {
        return id(
            "INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) VALUES (:n, :o) "
            "RETURNING Tur_Id",
            {{s("n"), QString::fromUtf8(naziv)}, {s("o"), QString::fromUtf8(oznaka)}});
    }
    // A pre-invoice in the series of its supplier's country, as the class stores it.
    int predracun(int pl, int redBr, const QDateTime& datum, double vrednost = 0) {
        // The subquery counts a place in a country with Drz_Maticna 0: one for the supplier in
        // Bec, giving -1. A supplier without a place drops out of the joins, so the count is 0 and
        // the row is domestic.
        return id(
            "INSERT INTO Zu_Pred (Kom_Id, Pl_Id, Zupr_Red_Br, Zupr_Br_Dok, Zupr_Datum, "
            "Zupr_Vrednost, Zupr_Ino) VALUES (1, :p, :r, 'P', :d, :v, (SELECT CASE WHEN "
            "COUNT(*) > 0 THEN -1 ELSE 0 END FROM Pravna_Lica pl JOIN Mesta m ON m.Mes_Id = "
            "pl.Mes_Id JOIN Drzave d ON d.Drz_Id = m.Drz_Id WHERE pl.Pl_Id = :p AND "
            "d.Drz_Maticna = 0)) RETURNING Zupr_Id",
            {{s("p"), pl}, {s("r"), redBr}, {s("d"), datum}, {s("v"), vrednost}});
    }
    int racun(double vrednost, int zupr = 0) {
        // The invoice is always the domestic supplier's, whoever the pre-invoice belongs to. With
        // zupr 0 it covers none and stores NULL.
        return id(
            "INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
            "Zur_Datum_Knjizenja, Zur_Vrednost, Zupr_Id) VALUES (1, :p, 1, 'R', "
            "'2027-02-01', '2027-02-01', :v, :z) RETURNING Zur_Id",
            {{s("p"), domaci},
             {s("v"), vrednost},
             {s("z"), zupr > 0 ? QVariant(zupr) : QVariant()}});
    }
    // A statement line (or with `blagajna` a cash line) and its link to the pre-invoice.
    int uplata(int zupr, double iznos, bool blagajna = false) {
        // Header, line and link go in that order because each needs the id of the one before.
        if (blagajna) {
            const int z =
                id("INSERT INTO Zag_Blag (Kom_Id, Zblg_Red_Br, Zblg_Datum) VALUES "
                   "(1, 1, '2027-02-02') RETURNING Zblg_Id");
            const int st =
                id("INSERT INTO Stv_Blag (Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Isplata) "
                   "VALUES (:z, :p, 1, :i) RETURNING Sblg_Id",
                   {{s("z"), z}, {s("p"), domaci}, {s("i"), iznos}});
            return id(
                "INSERT INTO Uplate (Sblg_Id, Zupr_Id, Upl_Duguje) VALUES (:s, :z, :i) "
                "RETURNING Upl_Id",
                {{s("s"), st}, {s("z"), zupr}, {s("i"), iznos}});
        }
        // Every statement has ordinal 1, so Ziz_Red_Br_Ponovljen takes the highest id plus one to
        // tell them apart: 1 for the first, a higher number for the next.
        const int z = id(
            "INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Red_Br_Ponovljen, Ziz_Br_Dok, Ziz_Datum) "
            "VALUES (1, 1, (SELECT COALESCE(MAX(Ziz_Id), 0) + 1 FROM Zag_Izv), 'I1', '2027-02-02') "
            "RETURNING Ziz_Id");
        const int st =
            id("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje) VALUES "
               "(:z, :p, 1, :i) RETURNING Siz_Id",
               {{s("z"), z}, {s("p"), domaci}, {s("i"), iznos}});
        return id(
            "INSERT INTO Uplate (Siz_Id, Zupr_Id, Upl_Duguje) VALUES (:s, :z, :i) "
            "RETURNING Upl_Id",
            {{s("s"), st}, {s("z"), zupr}, {s("i"), iznos}});
    }
    // Every link as (money line, pre-invoice, invoice, debit), in id order.
    std::vector<std::tuple<int, int, int, double>> veze() {
        // A link made by uplata has either Siz_Id or Sblg_Id, so COALESCE finds its line. The ids
        // come from two tables, so equal numbers may mean different lines. A missing document
        // reads as 0.
        std::vector<std::tuple<int, int, int, double>> r;
        RecordSet rs = Sql::upit(db(), s("SELECT COALESCE(Siz_Id, Sblg_Id) AS L, COALESCE(Zupr_Id, "
                                         "0) AS P, COALESCE(Zur_Id, 0) AS R, Upl_Duguje FROM "
                                         "Uplate ORDER BY Upl_Id"));
        for (; !rs.Eof(); rs.MoveNext())
            r.emplace_back(rs.value(0).toInt(), rs.value(1).toInt(), rs.value(2).toInt(),
                           rs.value(3).toDouble());
        return r;
    }

    int domaci = 0, inostrani = 0, bezMesta = 0;
    // Collects the messages shown during a test. They add up until cleared, so a test that loops
    // over cases clears them itself.
    TestRukovalac poruke;
};

}  // namespace zorel::test

// A database with statements, cash documents and payment links, and small fixture documents
// registered as link targets for the kinds whose owners are not in the tree.
#pragma once
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <map>
#include <optional>

namespace zorel::test {

// Prepares a database for payment tests and offers short inserts for invoices, bank statements,
// cash documents, their lines and the links between them. For five document kinds it creates small
// tables and points the CiljeviUplata registry at them, then puts the registry back after the
// test. Each insert returns the new id, which the next one takes: a header first, then its line,
// then the link to a document. The clock, the session's company and the registry are shared beyond
// the fixture, so setup and teardown must stay in step.
inline QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// A derived fixture calls this SetUp before its own inserts and this TearDown after its own
// cleanup, since both the database and the registered targets exist only between the two.
class UplateTest : public BazaTest {
  protected:
    // Fixture documents: Test_<kind> with <kind>_Id, _Red_Br, _Datum and _Kurs.
    static constexpr const char* kFiksne[] = {"Zur", "Zim", "Rata", "Kre", "Pis"};

    // The clock stands at 15 June 2026, 9:00, so tests can rely on today's date and year. Each
    // registered target is copied before it is replaced; afterwards the original could no longer
    // be read.
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(9, 0)); });
        for (const char* k : kFiksne) {
            const QString o = QLatin1String(k);
            if (const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o)) sacuvani_[o] = *c;
            QString ddl = QStringLiteral(
                              "CREATE TABLE Test_%1 (%1_Id @ID@, %1_Red_Br INTEGER, "
                              "%1_Datum DATETIME, %1_Kurs DOUBLE PRECISION")
                              .arg(o);
            // An instalment belongs to a retail invoice or a customer order.
            if (o == QLatin1String("Rata"))
                ddl += QStringLiteral(", Zim_Id INTEGER, Zipor_Id INTEGER");
            // The bracket is closed here so that the extra columns of Rata can still be added. For
            // Zur the text becomes CREATE TABLE Test_Zur (Zur_Id @ID@, Zur_Red_Br INTEGER, and so
            // on, with @ID@ left for Shema to fill in.
            Shema::izvrsiDdl(db(), ddl + QStringLiteral(")"));
            CiljeviUplata::zameni({o,
                                   QStringLiteral("Test_") + o,
                                   o + QStringLiteral("_Id"),
                                   o + QStringLiteral("_Red_Br"),
                                   o + QStringLiteral("_Datum"),
                                   o + QStringLiteral("_Kurs"),
                                   {}});
        }
        // Done after the tables are created, so that a catalogue read earlier does not hide them.
        Sql::zaboraviKatalog();
        banka_ = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id");
        // Every statement made by izvod() hangs on this account, which in turn needs the bank.
        racun_ =
            id("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, '160-1') RETURNING "
               "Tr_Id",
               {{QStringLiteral("b"), banka_}});
    }
    // A kind that had a target before the test gets it back, and one that had none is
    // unregistered. Leaving either out would let later tests look for Test_ tables that are gone.
    void TearDown() override {
        TestKuka::resetuj();
        for (const char* k : kFiksne) {
            const QString o = QLatin1String(k);
            const auto it = sacuvani_.find(o);
            if (it != sacuvani_.end())
                CiljeviUplata::zameni(it->second);
            else
                CiljeviUplata::odjavi(o);
        }
        Sat::postavi({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    // Serves inserts with RETURNING as well as plain reads such as COUNT(*). A NULL comes back as
    // 0, so a test that must tell the two apart has to read the QVariant itself.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toInt();
    }
    double broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toDouble();
    }

    // The kind must be one of kFiksne, as it names both the table and its columns. For Rata the
    // text becomes INSERT INTO Test_Rata (Rata_Red_Br, Rata_Kurs, Zim_Id) VALUES (:r, :k, :z); for
    // other kinds zimId is ignored. The date stays NULL.
    int dokument(const char* vrsta, QVariant redBr, double kurs = 0, const QVariant& zimId = {}) {
        const QString o = QLatin1String(vrsta);
        const bool rata = o == QLatin1String("Rata");
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Test_%1 (%1_Red_Br, %1_Kurs%2) VALUES (:r, "
                                  ":k%3) RETURNING %1_Id")
                       .arg(o, rata ? QStringLiteral(", Zim_Id") : QString(),
                            rata ? QStringLiteral(", :z") : QString()),
                   rata ? Sql::Vezivanja{{QStringLiteral("r"), redBr},
                                         {QStringLiteral("k"), kurs},
                                         {QStringLiteral("z"), zimId}}
                        : Sql::Vezivanja{{QStringLiteral("r"), redBr}, {QStringLiteral("k"), kurs}})
            .toInt();
    }
    // redBr 0: the next ordinal of the table.
    int racunIzlazni(double vrednost, double kurs = 0, int kom = 1, int redBr = 0) {
        // The next ordinal counts over the whole table and not per company: after an invoice 7 of
        // company 1, company 2 gets 8. An empty table gives 1.
        if (redBr <= 0)
            redBr = Sql::skalar(db(), QStringLiteral("SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 "
                                                     "FROM Zi_Rac"))
                        .toInt();
        return id(
            "INSERT INTO Zi_Rac (Kom_Id, Zir_Red_Br, Zir_Datum, Zir_Vrednost, Zir_Kurs) "
            "VALUES (:k, :r, :d, :v, :ku) RETURNING Zir_Id",
            {{QStringLiteral("k"), kom},
             {QStringLiteral("r"), redBr},
             {QStringLiteral("d"), dan(2026, 3, 1)},
             {QStringLiteral("v"), vrednost},
             {QStringLiteral("ku"), kurs}});
    }
    int partner(const char* naziv = "Kupac") {
        return id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id",
                  {{QStringLiteral("n"), QLatin1String(naziv)}});
    }
    // Ziz_Red_Br_Ponovljen is taken from the highest id plus one, so several statements with the
    // default ordinal 1 still differ in it.
    int izvod(const QDateTime& d, double kurs = 0, bool devizni = false, int kom = 1,
              int redBr = 1) {
        return id(
            "INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Red_Br_Ponovljen, Ziz_Datum, "
            "Ziz_Kurs, "
            "Ziz_Devizni) VALUES (:k, :t, :r, (SELECT COALESCE(MAX(Ziz_Id), 0) + 1 FROM Zag_Izv), "
            ":d, :ku, :dv) "
            "RETURNING Ziz_Id",
            {{QStringLiteral("k"), kom},
             {QStringLiteral("t"), racun_},
             {QStringLiteral("r"), redBr},
             {QStringLiteral("d"), d},
             {QStringLiteral("ku"), kurs},
             {QStringLiteral("dv"), devizni ? -1 : 0}});
    }
    // The ordinal is 1 for every line, so tests that depend on line order need another way to
    // insert. A partner left out is stored as NULL.
    int stavka(int zizId, double duguje, double potrazuje, const QVariant& plId = {},
               const QVariant& flId = {}) {
        return id(
            "INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Fl_Id, Siz_Red_Br, Siz_Duguje, "
            "Siz_Potrazuje, Siz_Napomena) VALUES (:z, :p, :f, 1, :d, :po, '') RETURNING "
            "Siz_Id",
            {{QStringLiteral("z"), zizId},
             {QStringLiteral("p"), plId},
             {QStringLiteral("f"), flId},
             {QStringLiteral("d"), duguje},
             {QStringLiteral("po"), potrazuje}});
    }
    // The repeat number follows the highest id as in izvod(), because each document made here has
    // ordinal 1, in both cash desks.
    int blagajna(const QDateTime& d, bool bonova = false, int kom = 1) {
        return id(
            "INSERT INTO Zag_Blag (Kom_Id, Zblg_Blagajna_Bonova, Zblg_Red_Br, "
            "Zblg_Red_Br_Ponovljen, Zblg_Datum) VALUES (:k, :b, 1, (SELECT "
            "COALESCE(MAX(Zblg_Id), 0) + 1 FROM Zag_Blag), :d) RETURNING Zblg_Id",
            {{QStringLiteral("k"), kom},
             {QStringLiteral("b"), bonova ? -1 : 0},
             {QStringLiteral("d"), d}});
    }
    int stavkaBlagajne(int zblgId, double uplata, double isplata, const QVariant& plId = {}) {
        return id(
            "INSERT INTO Stv_Blag (Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Uplata, Sblg_Isplata) "
            "VALUES (:z, :p, 1, :u, :i) RETURNING Sblg_Id",
            {{QStringLiteral("z"), zblgId},
             {QStringLiteral("p"), plId},
             {QStringLiteral("u"), uplata},
             {QStringLiteral("i"), isplata}});
    }
    // A link of a statement line (or, with sizId 0, a cash line) to one document column.
    int veza(int sizId, int sblgId, const char* kolona, int dokId, double duguje,
             double potrazuje) {
        // A column name cannot be bound, so it is put into the text, while the values are bound.
        // veza(0, 5, "Zur_Id", 3, 0, 100) stores Siz_Id NULL, Sblg_Id 5, Zur_Id 3 and a claim of
        // 100. The amounts are not compared with those of the line.
        return Sql::skalar(db(),
                           QStringLiteral("INSERT INTO Uplate (Siz_Id, Sblg_Id, %1, Upl_Duguje, "
                                          "Upl_Potrazuje) VALUES (:s, :b, :d, :du, :p) RETURNING "
                                          "Upl_Id")
                               .arg(QLatin1String(kolona)),
                           {{QStringLiteral("s"), sizId > 0 ? QVariant(sizId) : QVariant()},
                            {QStringLiteral("b"), sblgId > 0 ? QVariant(sblgId) : QVariant()},
                            {QStringLiteral("d"), dokId},
                            {QStringLiteral("du"), duguje},
                            {QStringLiteral("p"), potrazuje}})
            .toInt();
    }

    // Takes the messages shown during a test and gives the answers queued in it.
    TestRukovalac poruke;
    int banka_ = 0, racun_ = 0;

  private:
    // Targets as they were before SetUp. A kind without an entry had no target then, and TearDown
    // relies on that difference.
    std::map<QString, CiljeviUplata::Cilj> sacuvani_;
};

}  // namespace zorel::test

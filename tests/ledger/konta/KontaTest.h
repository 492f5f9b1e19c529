// The fixture of the chart-of-accounts tests: accounts of the active firm and vouchers written
// straight into the voucher tables.
#pragma once
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "ledger/konta/clsKonta.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

namespace zorel::ledger::konta {
// Declared here for TearDown, which registers the module's procedures again after a test has
// replaced one through KatalogProcedura::zameni.
void registrujProcedure();
}

namespace zorel::test {

// Accounts are made through clsKonta, so they pass its own rules and belong to the active firm.
// Partners and vouchers are inserted with plain SQL and take what the test gives them. The helpers
// return ids, which the tests pass on to the next helper.
class KontaTest : public BazaTest {
  protected:
    // GoogleTest runs this even when an ASSERT ended the test early. The handler, the clock and
    // the procedures outlive the fixture object, so leaving them changed would affect the next
    // test; the base class is torn down last.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        {
            Zamene zamene;
            ledger::konta::registrujProcedure();
        }  // a test may have replaced one
        BazaTest::TearDown();
    }

    // The `false` between the two flags is the passive mark. A refused add is reported as a
    // failure but does not stop the test, and the id is still returned.
    int konto(const char* broj, const char* naziv, bool aktivan = false, bool plfl = false) {
        clsKonta k;
        const int id =
            k.Dodaj(QLatin1String(broj), QString::fromUtf8(naziv), QString(), aktivan, false, plfl);
        EXPECT_GT(id, 0) << broj;
        return id;
    }

    // A partner (legal person) for the lines' Pl_Id.
    int partner(const char* naziv) {
        // The name doubles as the partner's code. RETURNING gives the new id in the same
        // statement.
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES (:n, :n) "
                                  "RETURNING Pl_Id"),
                   {{QStringLiteral("n"), QLatin1String(naziv)}})
            .toInt();
    }

    // One voucher line. A `plId` of 0 means no partner and is stored as NULL.
    struct Linija {
        int konId;
        double duguje, potrazuje;
        int plId = 0;
    };
    // A voucher of the firm with its lines; the posting date is the document date unless given.
    int nalog(int dokId, const QDateTime& datDok, const std::vector<Linija>& linije,
              const QDate& datKnj = QDate(), int komId = 1) {
        // With no posting date the document's date and time are taken over; a given one counts
        // from the start of its day.
        const QDateTime knj = datKnj.isValid() ? datKnj.startOfDay() : datDok;
        const int zkn =
            Sql::skalar(
                db(),
                QStringLiteral("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Dat_Dok, Zkn_Dat_Knj) "
                               "VALUES (:k, :d, :dd, :dk) RETURNING Zkn_Id"),
                {{QStringLiteral("k"), komId},
                 {QStringLiteral("d"), dokId},
                 {QStringLiteral("dd"), datDok},
                 {QStringLiteral("dk"), knj}})
                .toInt();
        // Debits and credits are not compared, so a test may write a voucher with one line or with
        // sides that differ.
        for (const Linija& l : linije)
            Sql::izvrsi(db(),
                        QStringLiteral(
                            "INSERT INTO Stv_Kn (Zkn_Id, Kon_Id, Pl_Id, Skn_Duguje, Skn_Potrazuje) "
                            "VALUES (:z, :k, :p, :d, :c)"),
                        {{QStringLiteral("z"), zkn},
                         {QStringLiteral("k"), l.konId},
                         {QStringLiteral("p"), l.plId > 0 ? QVariant(l.plId) : QVariant()},
                         {QStringLiteral("d"), l.duguje},
                         {QStringLiteral("c"), l.potrazuje}});
        return zkn;
    }
    int nalog(int dokId, const QDate& datDok, const std::vector<Linija>& linije,
              const QDate& datKnj = QDate(), int komId = 1) {
        return nalog(dokId, datDok.startOfDay(), linije, datKnj, komId);
    }

    int tipZG() {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'ZG'"))
            .toInt();
    }
    // Rows of a table (with an optional fixed condition).
    int broj(const QString& tabela) {
        // The argument is joined to the statement as it is, which lets a test add a WHERE. The
        // count covers every firm, not just the active one.
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }
    // Starts from the first row, so it does not matter where the caller left the record set.
    static QStringList brojevi(RecordSet rs) {
        QStringList l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << rs.value(QStringLiteral("Kon_Konto")).toString();
        return l;
    }

    // Records the messages shown and supplies the queued answers. GoogleTest builds a new fixture
    // for each test, so both start empty.
    TestRukovalac poruke;
};

}  // namespace zorel::test

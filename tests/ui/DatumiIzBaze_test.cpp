// Dates read back from the database are dates on both engines, also where SQLite gives no
// declared type (a CASE, COALESCE, MIN or a union over date columns): every grid shows them as
// dates, not as the stored text "2026-12-28 00:00:00", and callers still read toDateTime.
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "ui/RecordSetModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

namespace zorel {
namespace {

class DatumiIzBazeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Datumi (Td_Id @ID@, Td_Datum DATETIME, "
                                 "Td_Valuta DATETIME, Td_Tekst VARCHAR(30));"));
        Sql::izvrsi(db(),
                    s("INSERT INTO Test_Datumi (Td_Datum, Td_Valuta, Td_Tekst) "
                      "VALUES (:d, NULL, '2026-12-28 00:00:00'), (:v, :d, 'napomena')"),
                    {{s("d"), QDateTime(QDate(2026, 12, 28), QTime(0, 0))},
                     {s("v"), QDateTime(QDate(2026, 12, 31), QTime(14, 30))}});
    }
};

TEST_F(DatumiIzBazeDb, IzraziNadDatumimaSuDatumi) {
    const QDateTime d(QDate(2026, 12, 28), QTime(0, 0));
    struct Slucaj {
        const char* sql;
        QDateTime prvi;
    };
    const Slucaj slucajevi[] = {
        {"SELECT Td_Datum AS D FROM Test_Datumi ORDER BY Td_Id", d},
        {"SELECT COALESCE(Td_Valuta, Td_Datum) AS D FROM Test_Datumi ORDER BY Td_Id", d},
        {"SELECT CASE WHEN Td_Id > 0 THEN Td_Datum END AS D FROM Test_Datumi ORDER BY Td_Id", d},
        {"SELECT MIN(Td_Datum) AS D FROM Test_Datumi", d},
        {"SELECT D FROM (SELECT Td_Valuta AS D, Td_Id AS R FROM Test_Datumi UNION ALL "
         "SELECT Td_Datum, Td_Id + 10 FROM Test_Datumi) x ORDER BY R",
         QDateTime()},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.sql);
        RecordSet rs = Sql::upit(db(), s(c.sql));
        ASSERT_GE(rs.RecordCount(), 1);
        EXPECT_EQ(rs.definicija(0).tip, AdoTip::adDBTimeStamp);
        EXPECT_EQ(rs.value(0).toDateTime(), c.prvi);
        RecordSetModel m(rs);
        EXPECT_EQ(m.index(0, 0).data().toString(), c.prvi.isValid() ? s("28.12.2026") : QString());
        for (int red = 0; red < rs.RecordCount(); ++red) {
            const QVariant v = m.index(red, 0).data(Qt::EditRole);
            EXPECT_TRUE(v.isNull() || v.typeId() == QMetaType::QDateTime) << red;
        }
    }
    // The time of day stays; a text column holding a date's text stays a text, and so does an
    // expression whose texts are not all dates.
    RecordSet v = Sql::upit(db(), s("SELECT MAX(Td_Datum) AS D FROM Test_Datumi"));
    EXPECT_EQ(v.value(0).toDateTime(), QDateTime(QDate(2026, 12, 31), QTime(14, 30)));
    RecordSet t = Sql::upit(db(), s("SELECT Td_Tekst, COALESCE(Td_Tekst, 'x') AS T, "
                                    "CAST(Td_Datum AS VARCHAR(30)) AS Kao_Tekst "
                                    "FROM Test_Datumi ORDER BY Td_Id"));
    EXPECT_EQ(t.definicija(0).tip, AdoTip::adVarWChar);
    EXPECT_EQ(t.value(0), QVariant(s("2026-12-28 00:00:00")));
    EXPECT_EQ(t.value(1), QVariant(s("2026-12-28 00:00:00")));
    EXPECT_EQ(t.value(2).typeId(), QMetaType::QString);  // cast to a text: a text it stays
    EXPECT_TRUE(t.value(2).toString().startsWith(s("2026-12-28 00:00:00")));
    t.MoveNext();
    EXPECT_EQ(t.value(1), QVariant(s("napomena")));
}

}  // namespace
}  // namespace zorel

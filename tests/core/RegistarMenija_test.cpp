// The menu of a new database reaches every name the dispatcher knows.
#include "core/modMetod.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"

#include <QSet>

using namespace zorel;

namespace {

class RegistarMenijaDb : public test::BazaTest {};

TEST_F(RegistarMenijaDb, SvakoImeRegistraImaProcesIspodModula) {
    // Every process with a class hangs, through its folder, under one of the eight roots.
    const RecordSet rs = Sql::upit(
        db(), QStringLiteral(
                  "SELECT k.Kls_Ime, p.Proc_Metod, r.Proc_Id_Roditelj AS Deda, r.Proc_Id AS Otac, "
                  "b.Kls_Ime AS BUS FROM Procesi p JOIN Klase k ON k.Kls_Id = p.Kls_Id "
                  "JOIN Procesi r ON r.Proc_Id = p.Proc_Id_Roditelj "
                  "LEFT JOIN Klase b ON b.Kls_Id = p.Kls_Id_BUS"));
    const QSet<int> koreni{1, 15, 116, 129, 26, 22, 23, 24};
    QSet<QString> imena;
    RecordSet r = rs;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const QString ime = r.value(QStringLiteral("Kls_Ime")).toString();
        imena.insert(ime);
        imena.insert(r.value(QStringLiteral("BUS")).toString());
        EXPECT_FALSE(r.value(QStringLiteral("Proc_Metod")).toString().isEmpty())
            << ime.toStdString();
        EXPECT_TRUE(koreni.contains(r.value(QStringLiteral("Deda")).toInt()) ||
                    koreni.contains(r.value(QStringLiteral("Otac")).toInt()))
            << ime.toStdString();
    }
    // A name that yields no object is not seeded; every other one is.
    for (const modMetod::Unos& u : modMetod::Registar())
        EXPECT_EQ(imena.contains(u.ime), u.nacin != modMetod::Nacin::Nijedna)
            << u.ime.toStdString();
}

}  // namespace

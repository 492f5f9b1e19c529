// An incoming invoice closed by a payment link: its ordinal, date, rate and number come to the
// link lists and the closing text from the invoice's own table.
#include "data/Sql.h"
#include "finance/uplate/Zatvaranje.h"
#include "tests/support/BazaTest.h"

using namespace zorel;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

class UplateUlaznihDb : public test::BazaTest {};

TEST_F(UplateUlaznihDb, ZatvaranjeUlaznogRacuna) {
    const int zurId =
        Sql::skalar(db(), t("INSERT INTO Zu_Rac (Kom_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                            "Zur_Kurs, Zur_Ino) VALUES (1, 17, '17/26', '2026-03-01', 117.5, 0) "
                            "RETURNING Zur_Id"))
            .toInt();
    Sql::izvrsi(db(), t("INSERT INTO Uplate (Zur_Id, Upl_Duguje) VALUES (:z, 500)"),
                {{t("z"), zurId}});
    const Zatvaranje::Spojevi z = Zatvaranje::spojevi(
        db(), {t("Zur")},
        Zatvaranje::RedniBroj | Zatvaranje::Datum | Zatvaranje::Kurs | Zatvaranje::BrDok);
    RecordSet rs =
        Sql::upit(db(), t("SELECT u.Upl_Id") + z.kolone + t(" FROM Uplate u") + z.spojevi);
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields(t("Zur_Red_Br")).Value().toInt(), 17);
    EXPECT_EQ(rs.Fields(t("Zur_Br_Dok")).Value().toString(), t("17/26"));
    EXPECT_DOUBLE_EQ(rs.Fields(t("Zur_Kurs")).Value().toDouble(), 117.5);
    EXPECT_EQ(Zatvaranje::tekst(rs, 1, 500, QString(), {t("Zur")}), t("UR-17"));
}

}  // namespace

// Price levellings in the assembled program: the register and its header dialog open by name
// and are no longer announced; the stock card opens the register on the levelling of a line,
// whatever its year, without the opening selection.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/nivelacije/F_Nivelacije_Det.h"
#include "stock/nivelacije/F_Nivelacije_List.h"
#include "tests/program/Dokumenti.h"

#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Checks that the two levelling forms are made by name with the right class, and that opening a
// "NIV" document by the id of a line lands on the header of that line. Headers and line are
// inserted straight by SQL, and the opened register is then fetched through
// modMetod::OtvorenaForma.
class ProgramNivelacijeDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramNivelacijeDb, FormePoImenu) {
    for (const char* ime : {"F_Nivelacije_List", "F_Nivelacije_Det"}) {
        SCOPED_TRACE(ime);
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime)));
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime)));
    }
    // The new form belongs to the caller; the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QObject> d(modMetod::NapraviFormu(s("F_Nivelacije_Det")));
    EXPECT_NE(qobject_cast<F_Nivelacije_Det*>(d.get()), nullptr);
    std::unique_ptr<QObject> l(modMetod::NapraviFormu(s("F_Nivelacije_List")));
    EXPECT_NE(qobject_cast<F_Nivelacije_List*>(l.get()), nullptr);
}

TEST_F(ProgramNivelacijeDb, KarticaOtvaraNivelaciju) {
    const int rob = roba("A");
    int dijalozi = 0;
    // The comma expression counts the dialog and then returns 0. The counter must still be 0 at
    // the end.
    Modalno::postaviRukovaoca([&](QObject*) { return ++dijalozi, 0; });
    const auto zaglavlje = [&](const char* datum) {
        return id(
            "INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, Zniv_Datum) "
            "VALUES (1, :l, 1, '0001/19', :d) RETURNING Zniv_Id",
            {{s("l"), lager}, {s("d"), QLatin1String(datum)}});
    };
    // A second header with the same number, whose id is not kept. A register showing more than the
    // requested levelling would have 2 rows instead of 1.
    zaglavlje("2026-05-01 00:00:00");
    const int z = zaglavlje("2019-03-02 00:00:00");
    const int st =
        id("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
           "Sniv_Stara_Cena, Sniv_Nova_Cena) VALUES (:z, :r, 1, 3.333, 99.99, 105.5) "
           "RETURNING Sniv_Id",
           {{s("z"), z}, {s("r"), rob}});
    // The id passed is that of the line, not of the header, so the header has to be found from it;
    // tekuciId() below must equal z.
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("NIV"), st));
    auto* f = qobject_cast<F_Nivelacije_List*>(modMetod::OtvorenaForma(s("F_Nivelacije_List")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->brojRedova(), 1);
    EXPECT_EQ(f->tekuciId(), z);
    EXPECT_EQ(f->property("lngZnivId").toInt(), z);
    EXPECT_EQ(dijalozi, 0);
    f->close();
}

}  // namespace

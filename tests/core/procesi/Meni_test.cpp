/*
 * Checks the process menu of a newly seeded database and the writing of further menu entries into
 * it. One test reads the seeded rows back through clsProcesi for user 1; the other calls
 * procesi::UpisiMeni twice with overlapping entries and then looks at the tables with SQL. Both
 * use a fixture whose clsProcesi object keeps its last results in rsLista and rsJedan, so a list
 * or a row has to be loaded before a check reads it.
 */
#include "core/procesi/Meni.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tMeni(const char* s) { return QString::fromUtf8(s); }

class MeniDb : public test::BazaTest {
  protected:
    // A NULL result turns into 0 through toInt, so ids read this way count as found only when
    // above 0.
    int broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), tMeni(sql), v).toInt();
    }
    // Whether rsLista holds the process.
    bool naListi(int procId) {
        // Searches what the last k.Izlistaj left behind, so the list must be loaded first.
        // MoveFirst makes the result independent of where an earlier search stopped.
        RecordSet rs = k.rsLista;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(tMeni("Proc_Id")).toInt() == procId) return true;
        return false;
    }
    clsProcesi k;
    test::TestRukovalac poruke;
};

// A new database: the eight module roots with their fixed ids, the permission tokens and the
// companion program's reports, all held by the administrators' role that Admin is in.
TEST_F(MeniDb, SemeNoveBaze) {
    // The order here is the expected menu order, not the order of the ids: 1 must have ordinal 1,
    // 15 ordinal 2 and 24 ordinal 8. Names are compared exactly, the two spaces in the last one
    // included.
    const std::vector<std::pair<int, const char*>> koreni = {
        {1, "Opšti matični podaci"}, {15, "Robno"},         {116, "Proizvodnja"},
        {129, "Maloprodaja"},        {26, "Finansije"},     {22, "Osnovna sredstva"},
        {23, "Obračun zarada"},      {24, "Glavna  knjiga"}};
    // Loaded once for both loops: Vidi fills rsJedan, and naListi goes on reading this list.
    k.Izlistaj(1);
    int rbr = 0;
    for (const auto& [id, naziv] : koreni) {
        k.Vidi(id);
        ASSERT_EQ(k.rsJedan.RecordCount(), 1) << id;
        EXPECT_EQ(k.rsJedan.value(tMeni("Proc_Naziv")).toString(), tMeni(naziv)) << id;
        EXPECT_EQ(k.rsJedan.value(tMeni("Proc_Id_Roditelj")).toInt(), 0) << id;
        // The macro evaluates its arguments once, so the increment advances by exactly one per
        // root.
        EXPECT_EQ(k.rsJedan.value(tMeni("Proc_Meni_Rbr")).toInt(), ++rbr) << id;
        EXPECT_TRUE(k.rsJedan.value(tMeni("Proc_Vidljiv_U_Meniju")).toBool()) << id;
        EXPECT_TRUE(naListi(id)) << id;
        EXPECT_TRUE(k.PravoPristupa(id, 1)) << id;
    }
    // The tokens have no fixed ids, so they are looked up by system name under parent 0.
    for (const char* token : {"Administracija", "Podesavanje"}) {
        const int id = k.DajId(tMeni(token), 0);
        ASSERT_GT(id, 0) << token;
        EXPECT_TRUE(naListi(id)) << token;
        k.Vidi(id);
        EXPECT_EQ(k.rsJedan.value(tMeni("Proc_Naziv")).toString(), tMeni(token));
        EXPECT_EQ(k.rsJedan.value(tMeni("Proc_Meni_Rbr")).toInt(), 0) << token;
    }
    const int izvestaji = k.DajId(tMeni("procIzvestaji"), 0);
    ASSERT_GT(izvestaji, 0);
    k.Vidi(izvestaji);
    EXPECT_TRUE(k.rsJedan.value(tMeni("Proc_C#")).toBool());

    // The seeds set ids of their own: a process added afterwards still gets a fresh one.
    const int najveci = broj("SELECT MAX(Proc_Id) FROM Procesi");
    PodaciProcesa p;
    p.sistemskoIme = p.naziv = tMeni("Novi");
    const int novi = k.Dodaj(p);
    EXPECT_GT(novi, najveci);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A folder's menu entries: the group made once, ordinals growing, an entry already present
// left alone, classes registered, the administrators granted.
TEST_F(MeniDb, UpisiMeni) {
    using procesi::StavkaMenija;
    // COALESCE gives 0 when the root has no children yet. The new group must come last, so after a
    // highest ordinal of 7 it would get 8.
    const int ranije =
        broj("SELECT COALESCE(MAX(Proc_Meni_Rbr), 0) FROM Procesi WHERE Proc_Id_Roditelj = 15");
    procesi::UpisiMeni(db(),
                       {
                           StavkaMenija{procesi::Robno, "Test grupa", "Prvi", "F_Test_Prvi"},
                           StavkaMenija{procesi::Robno, "Test grupa", "Drugi", "F_Test_Drugi"},
                       });
    // Repeats "Prvi" and adds "Treći" to the same group: four entries passed in two calls must
    // leave three rows with ordinals 1, 2 and 3.
    procesi::UpisiMeni(db(),
                       {
                           StavkaMenija{procesi::Robno, "Test grupa", "Prvi", "F_Test_Prvi"},
                           StavkaMenija{procesi::Robno, "Test grupa", "Treći", "F_Test_Treci"},
                       });
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Procesi WHERE Proc_Naziv = 'Test grupa'"), 1);
    const int grupa = broj("SELECT Proc_Id FROM Procesi WHERE Proc_Naziv = 'Test grupa'");
    EXPECT_EQ(
        broj("SELECT Proc_Id_Roditelj FROM Procesi WHERE Proc_Id = :g", {{tMeni("g"), grupa}}), 15);
    EXPECT_EQ(broj("SELECT Proc_Meni_Rbr FROM Procesi WHERE Proc_Id = :g", {{tMeni("g"), grupa}}),
              ranije + 1);

    // The LEFT JOIN keeps an entry whose class was not registered, so that it fails on the class
    // name below instead of vanishing from the result.
    RecordSet rs = Sql::upit(
        db(),
        tMeni("SELECT p.Proc_Naziv, p.Proc_Meni_Rbr, p.Proc_Metod, k.Kls_Ime FROM Procesi p "
              "LEFT JOIN Klase k ON k.Kls_Id = p.Kls_Id WHERE p.Proc_Id_Roditelj = :g "
              "ORDER BY p.Proc_Meni_Rbr"),
        {{tMeni("g"), grupa}});
    const std::vector<std::pair<const char*, const char*>> ocekivano = {
        {"Prvi", "F_Test_Prvi"}, {"Drugi", "F_Test_Drugi"}, {"Treći", "F_Test_Treci"}};
    // Fatal on a mismatch, because the loop below walks the rows in step with the expected list.
    ASSERT_EQ(rs.RecordCount(), int(ocekivano.size()));
    int rbr = 0;
    for (const auto& [naziv, klasa] : ocekivano) {
        EXPECT_EQ(rs.value(tMeni("Proc_Naziv")).toString(), tMeni(naziv));
        EXPECT_EQ(rs.value(tMeni("Proc_Meni_Rbr")).toInt(), ++rbr) << naziv;
        EXPECT_EQ(rs.value(tMeni("Proc_Metod")).toString(), tMeni("Show")) << naziv;
        EXPECT_EQ(rs.value(tMeni("Kls_Ime")).toString(), tMeni(klasa)) << naziv;
        rs.MoveNext();
    }
    // The class was passed in both calls but must be registered once.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Klase WHERE Kls_Ime = 'F_Test_Prvi'"), 1);

    // Role 1 holds the group and its entries, so Admin sees them.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Prava_Pristupa WHERE Ulo_Id = 1 AND Pp_Lista = -1 AND "
                   "(Proc_Id = :g OR Proc_Id IN (SELECT Proc_Id FROM Procesi WHERE "
                   "Proc_Id_Roditelj = :g2))",
                   {{tMeni("g"), grupa}, {tMeni("g2"), grupa}}),
              4);
    k.Izlistaj(1);
    EXPECT_TRUE(naListi(grupa));
}

}  // namespace

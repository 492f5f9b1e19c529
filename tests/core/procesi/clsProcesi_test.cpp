/*
 * Tests clsProcesi on a small process tree: listing by rights, adding, changing, deleting, lookup
 * by system name and shortcuts. SetUp builds the tree and a user who belongs to one role and one
 * unit; the tests then add grants or shortcuts and read the results from the object's record sets,
 * which hold only the last load. Listing and rights checks take the user as an argument, while
 * adding and looking up a shortcut go by the user in the session, which must be set first. Refused
 * calls leave messages in poruke, so tests check its size as well as the return value.
 */
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <map>
#include <set>

using namespace zorel;

namespace {

QString tProcesi(const char* s) { return QString::fromUtf8(s); }

// A small tree:        K (folder)            D (folder)
//                      |- G (folder)          |- C
//                      |  |- A, B
//                      |  |- T (token, menu ordinal 0)
//                      |- S (hidden in the menu)
class ProcesiDb : public test::BazaTest {
  protected:
    // The base SetUp has to run first, since the statements after it already use db(). The new
    // role and unit start without rights, so what the user may see comes only from the grants a
    // test adds.
    void SetUp() override {
        BazaTest::SetUp();
        klasa =
            Sql::skalar(
                db(),
                tProcesi(
                    "INSERT INTO Klase (Kls_Ime, Kls_NAZIV) VALUES ('F_Test_List', 'Test lista') "
                    "RETURNING Kls_Id"))
                .toInt();
        // Parents come before their children, because a child is stored with its parent's id and
        // Dodaj refuses a parent that does not exist.
        id["K"] = proces("K", 0, 1);
        id["G"] = proces("G", id["K"], 1);
        // Only A gets a class, so the tests can compare a filled Kls_Ime with a Null one.
        id["A"] = proces("A", id["G"], 1, true, tProcesi("Show"), klasa);
        id["B"] = proces("B", id["G"], 2, true, tProcesi("Show"));
        id["T"] = proces("T", id["G"], 0, true, tProcesi("Potvrda_Porudzbe_1"));
        id["S"] = proces("S", id["K"], 2, false, tProcesi("Show"));
        id["D"] = proces("D", 0, 2);
        id["C"] = proces("C", id["D"], 1, true, tProcesi("Show"));
        // Dodaj gives 0 on failure. A fatal failure in SetUp keeps the test body from running on
        // an incomplete tree.
        for (const auto& [ime, v] : id) ASSERT_GT(v, 0) << ime;
        korisnik =
            Sql::skalar(
                db(), tProcesi("INSERT INTO Korisnici (Kor_Sifra, Kor_Korisnicko_Ime, Kor_Aktivan) "
                               "VALUES ('02', 'pera', -1) RETURNING Kor_Id"))
                .toInt();
        uloga = novaUloga("Prodaja");
        Sql::izvrsi(db(), tProcesi("INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (:k, :u)"),
                    {{tProcesi("k"), korisnik}, {tProcesi("u"), uloga}});
        jedinica =
            Sql::skalar(db(),
                        tProcesi("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                                 "VALUES (1, '7', 'Jedinica') RETURNING Oj_Id"))
                .toInt();
        Sql::izvrsi(db(), tProcesi("INSERT INTO Korisnici_OJ (Kor_Id, Oj_Id) VALUES (:k, :o)"),
                    {{tProcesi("k"), korisnik}, {tProcesi("o"), jedinica}});
    }

    int proces(const char* ime, int roditelj, int rbr, bool vidljiv = true,
               const QString& metod = {}, int kls = 0) {
        // Derives both names from the letter: "A" becomes system name "sisA" and title "Proces A",
        // which the DajId and Precice tests rely on. A class of 0 means none.
        PodaciProcesa p;
        p.sistemskoIme = tProcesi("sis") + tProcesi(ime);
        p.naziv = tProcesi("Proces ") + tProcesi(ime);
        p.metod = metod;
        p.rbrMeni = rbr;
        p.klsId = kls;
        p.roditeljId = roditelj;
        p.vidljivUMeniju = vidljiv;
        return k.Dodaj(p);
    }
    int novaUloga(const char* naziv) {
        // The counter gives roles made in one test different codes: the first gets 10, the next
        // 11. The role is not linked to a user here.
        return Sql::skalar(
                   db(),
                   tProcesi(
                       "INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES (:s, :n) RETURNING Ulo_Id"),
                   {{tProcesi("s"), QString::number(10 + brojUloga++)},
                    {tProcesi("n"), tProcesi(naziv)}})
            .toInt();
    }
    void pravo(int procId, int ulo, int oj, const QVariant& lista) {
        // A grant names either a role or a unit, with 0 for the other. The flag is a QVariant so
        // that a default-constructed one can be stored as NULL.
        Sql::izvrsi(
            db(),
            tProcesi("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id, Pp_Lista) VALUES (:p, "
                     ":u, :o, :l)"),
            {{tProcesi("p"), procId},
             {tProcesi("u"), ulo},
             {tProcesi("o"), oj},
             {tProcesi("l"), lista}});
    }
    // The names of the listed processes of the tree.
    std::set<std::string> imena(RecordSet rs) {
        // Rows outside the tree are skipped and a repeated row adds nothing to a set, so a test
        // that must rule out both compares RecordCount too.
        std::set<std::string> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            for (const auto& [ime, v] : id)
                if (rs.value(tProcesi("Proc_Id")).toInt() == v) r.insert(ime);
        return r;
    }
    // The row of a process in rsLista.
    std::map<QString, QVariant> red(int procId) {
        // Keyed by column name. A process that is not listed gives an empty map, whose operator[]
        // yields an invalid QVariant that reads as Null and as 0.
        std::map<QString, QVariant> r;
        RecordSet rs = k.rsLista;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(tProcesi("Proc_Id")).toInt() == procId)
                for (int i = 0; i < rs.FieldCount(); ++i) r[rs.definicija(i).ime] = rs.value(i);
        return r;
    }
    int broj(const QString& sql, int v) {
        return Sql::skalar(db(), sql, {{tProcesi("v"), v}}).toInt();
    }

    clsProcesi k;
    test::TestRukovalac poruke;
    // Ids of the tree's processes by their letter, filled in SetUp.
    std::map<std::string, int> id;
    int klasa = 0, korisnik = 0, uloga = 0, jedinica = 0, brojUloga = 0;
};

// What a user gets from the rights of his roles and units: the granted processes with their
// ancestors, never their siblings; a flag of NULL or 0 grants nothing.
TEST_F(ProcesiDb, ListaPoPravima) {
    struct Pravo {
        const char* proces;
        bool krozUlogu;  // else through the unit
        QVariant lista;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Pravo> prava;
        std::set<std::string> ocekivano;
    };
    // A right on A alone must list A, its parent G and its grandparent K, three rows in all; the
    // siblings B and T and the hidden S stay out.
    const std::vector<Slucaj> slucajevi = {
        {"role grants a leaf", {{"A", true, -1}}, {"K", "G", "A"}},
        {"unit grants a leaf", {{"C", false, -1}}, {"D", "C"}},
        {"NULL flag", {{"B", true, QVariant()}}, {}},
        {"flag 0", {{"B", false, 0}}, {}},
        {"token held", {{"T", true, -1}}, {"K", "G", "T"}},
        {"role and unit", {{"A", true, -1}, {"C", false, -1}}, {"K", "G", "A", "D", "C"}},
    };
    for (const Slucaj& s : slucajevi) {
        // Removes the grants of the previous case so that cases do not add up. The condition names
        // only this test's role and unit, which leaves the seeded rights alone.
        Sql::izvrsi(db(), tProcesi("DELETE FROM Prava_Pristupa WHERE Ulo_Id = :u OR Oj_Id = :o"),
                    {{tProcesi("u"), uloga}, {tProcesi("o"), jedinica}});
        for (const Pravo& p : s.prava)
            pravo(id[p.proces], p.krozUlogu ? uloga : 0, p.krozUlogu ? 0 : jedinica, p.lista);
        k.Izlistaj(korisnik);
        EXPECT_EQ(imena(k.rsLista), s.ocekivano) << s.opis;
        // Catches what the set of names cannot show: a process from outside the tree, or an
        // ancestor listed twice because two grants lead to it.
        EXPECT_EQ(k.rsLista.RecordCount(), int(s.ocekivano.size())) << s.opis;
        // The single check must agree with the list for the granted processes: with a NULL flag on
        // B the expected set is empty, so PravoPristupa must be false as well.
        for (const Pravo& p : s.prava)
            EXPECT_EQ(k.PravoPristupa(id[p.proces], korisnik), s.ocekivano.count(p.proces) > 0)
                << s.opis;
    }
    // An ancestor that comes only with its child is no right on its own; another role's
    // grant is not the user's.
    EXPECT_FALSE(k.PravoPristupa(id["K"], korisnik));
    // The user is not in this new role. The rights of the last case are still in place, so the
    // list below is not empty and B alone is missing from it.
    pravo(id["B"], novaUloga("Druga"), 0, -1);
    EXPECT_FALSE(k.PravoPristupa(id["B"], korisnik));
    k.Izlistaj(korisnik);
    EXPECT_EQ(imena(k.rsLista).count("B"), 0u);
    EXPECT_TRUE(poruke.poruke.empty());
}

// User 0 gets the whole table without regard to rights, which is why the row count must equal a
// plain COUNT.
TEST_F(ProcesiDb, SviProcesiIKolone) {
    k.Izlistaj(0);
    EXPECT_EQ(k.rsLista.RecordCount(),
              Sql::skalar(db(), tProcesi("SELECT COUNT(*) FROM Procesi")).toInt());
    EXPECT_EQ(imena(k.rsLista).size(), id.size());  // hidden and ordinal-0 ones included
    // Looked up by index and not by value, since a Null value would look the same as a missing
    // column.
    for (const char* kolona :
         {"Proc_Id", "Proc_Id_Roditelj", "Proc_Naziv", "Proc_Metod", "Proc_Meni_Rbr",
          "Proc_ToolBar_Rbr", "Proc_Ikona", "Proc_Vidljiv_U_Meniju", "Kls_Id", "Kls_Ime",
          "Kls_Id_BUS", "Kls_Id_Baza", "Broj_Vidljive_Dece", "Proc_Ikona_Indeks",
          "Proc_Ikona_Sel_Indeks"})
        EXPECT_GE(k.rsLista.indeksPolja(tProcesi(kolona)), 0) << kolona;

    // Children the menu would show: visible, with an ordinal above 0.
    const std::vector<std::pair<const char*, int>> deca = {
        {"K", 1}, {"G", 2}, {"A", 0}, {"S", 0}, {"D", 1}};
    // K has two children but S is hidden, which leaves 1; G has three but T has ordinal 0, which
    // leaves 2.
    for (const auto& [ime, n] : deca)
        EXPECT_EQ(red(id[ime])[tProcesi("Broj_Vidljive_Dece")].toInt(), n) << ime;
    // A root's parent must be a stored 0. Null would also convert to 0, so it is ruled out
    // separately.
    for (const char* ime : {"K", "D"}) {
        const QVariant r = red(id[ime])[tProcesi("Proc_Id_Roditelj")];
        EXPECT_FALSE(r.isNull()) << ime;
        EXPECT_EQ(r.toInt(), 0) << ime;
    }
    EXPECT_EQ(red(id["A"])[tProcesi("Proc_Id_Roditelj")].toInt(), id["G"]);
    EXPECT_EQ(red(id["A"])[tProcesi("Kls_Ime")].toString(), tProcesi("F_Test_List"));
    EXPECT_TRUE(red(id["K"])[tProcesi("Kls_Ime")].isNull());

    // Counted within what the user gets.
    pravo(id["A"], uloga, 0, -1);
    // Only A is granted now, so G counts 1 child where the full list gave 2: B is still visible in
    // the menu but is not in this user's list.
    k.Izlistaj(korisnik);
    EXPECT_EQ(red(id["G"])[tProcesi("Broj_Vidljive_Dece")].toInt(), 1);
}

TEST_F(ProcesiDb, DodajVidiIzmeni) {
    PodaciProcesa p;
    p.sistemskoIme = tProcesi("procPregled");
    p.naziv = tProcesi("Pregled čekova");
    p.metod = tProcesi("Prikazi");
    p.rbrMeni = 3;
    p.rbrToolBar = 4;
    p.ikona = tProcesi("/ikone/pregled.ico");
    p.klsId = klasa;
    p.klsIdBUS = klasa;
    p.klsIdBaza = klasa;
    p.roditeljId = id["G"];
    p.vidljivUMeniju = false;
    p.cSharp = true;
    const int novi = k.Dodaj(p);
    // C was the last process added in SetUp, so a fresh id has to be above it.
    ASSERT_GT(novi, id["C"]);
    k.Vidi(novi);
    ASSERT_EQ(k.rsJedan.RecordCount(), 1);
    // The three class columns hold the same class, so the three joined names must all read "Test
    // lista".
    const std::vector<std::pair<const char*, QVariant>> polja = {
        {"Proc_Sistemsko_Ime", tProcesi("procPregled")},
        {"Proc_Naziv", tProcesi("Pregled čekova")},
        {"Kls_Id", klasa},
        {"Kls_NAZIV", tProcesi("Test lista")},
        {"Kls_Id_BUS", klasa},
        {"BUS_NAZIV", tProcesi("Test lista")},
        {"Kls_Id_Baza", klasa},
        {"Baza_NAZIV", tProcesi("Test lista")},
        {"Proc_Metod", tProcesi("Prikazi")},
        {"Proc_Meni_Rbr", 3},
        {"Proc_ToolBar_Rbr", 4},
        {"Proc_Ikona", tProcesi("/ikone/pregled.ico")},
        {"Proc_Vidljiv_U_Meniju", false},
        {"Proc_C#", true}};
    for (const auto& [ime, v] : polja) {
        ASSERT_GE(k.rsJedan.indeksPolja(tProcesi(ime)), 0) << ime;
        // A flag may come back as a number, whose text would not match "true" or "false", so flags
        // are compared as bools. The rest is compared as text, whatever integer type the driver
        // returns.
        if (v.metaType().id() == QMetaType::Bool)
            EXPECT_EQ(k.rsJedan.value(tProcesi(ime)).toBool(), v.toBool()) << ime;
        else
            EXPECT_EQ(k.rsJedan.value(tProcesi(ime)).toString(), v.toString()) << ime;
    }
    // A was added without touching cSharp, so this checks the default.
    k.Vidi(id["A"]);
    EXPECT_FALSE(k.rsJedan.value(tProcesi("Proc_C#")).toBool());

    // A parent of 0 keeps the stored one; another parent moves the process.
    p.naziv = tProcesi("Izmenjen");
    p.roditeljId = 0;
    p.cSharp = false;
    // The whole of p is written, with the parent as the exception: 0 leaves the process under G. A
    // call with 0 therefore cannot turn a child into a root.
    ASSERT_TRUE(k.Izmeni(novi, p));
    k.Vidi(novi);
    EXPECT_EQ(k.rsJedan.value(tProcesi("Proc_Naziv")).toString(), tProcesi("Izmenjen"));
    EXPECT_EQ(k.rsJedan.value(tProcesi("Proc_Id_Roditelj")).toInt(), id["G"]);
    EXPECT_FALSE(k.rsJedan.value(tProcesi("Proc_C#")).toBool());
    p.roditeljId = id["D"];
    ASSERT_TRUE(k.Izmeni(novi, p));
    k.Vidi(novi);
    EXPECT_EQ(k.rsJedan.value(tProcesi("Proc_Id_Roditelj")).toInt(), id["D"]);
    EXPECT_TRUE(poruke.poruke.empty());

    // Under itself, under its own descendant or under a missing parent: refused and reported.
    p.roditeljId = id["G"];
    // G is a child of K, so this move would close the circle K, G, K and cut both off from the
    // roots.
    EXPECT_FALSE(k.Izmeni(id["K"], p));
    p.roditeljId = id["K"];
    EXPECT_FALSE(k.Izmeni(id["K"], p));
    p.roditeljId = 99999;
    EXPECT_FALSE(k.Izmeni(id["A"], p));
    // Dodaj refuses the same missing parent, answering with 0 where Izmeni answers with false.
    EXPECT_EQ(k.Dodaj(p), 0);
    // Three refused changes and one refused add, with one message for each.
    EXPECT_EQ(poruke.poruke.size(), 4u);
    EXPECT_EQ(broj(tProcesi("SELECT Proc_Id_Roditelj FROM Procesi WHERE Proc_Id = :v"), id["K"]),
              0);

    // An unknown id must leave an open, empty record set, so callers can ask for its count without
    // checking first whether it is open.
    k.Vidi(99999);
    EXPECT_TRUE(k.rsJedan.IsOpen());
    EXPECT_EQ(k.rsJedan.RecordCount(), 0);
}

// A gets a right through the role, another through the unit, and a shortcut, so that its deletion
// has dependent rows to take along. The session user is set because DodajPrecicu stores the
// shortcut for him.
TEST_F(ProcesiDb, Brisi) {
    pravo(id["A"], uloga, 0, -1);
    pravo(id["A"], 0, jedinica, -1);
    sesija().lngKorId = korisnik;
    ASSERT_GT(k.DodajPrecicu(id["A"], 2), 0);

    // A process that still has children stays, with everything of it.
    EXPECT_FALSE(k.Brisi(id["G"]));
    EXPECT_EQ(broj(tProcesi("SELECT COUNT(*) FROM Procesi WHERE Proc_Id = :v"), id["G"]), 1);
    EXPECT_EQ(poruke.poruke.size(), 1u);  // DBAccess reports the failed call

    // A is a leaf, so it goes together with its rights and its shortcut; the loop expects no row
    // with its id in the three tables.
    EXPECT_TRUE(k.Brisi(id["A"]));
    for (const char* tabela : {"Procesi", "Prava_Pristupa", "Precice"})
        EXPECT_EQ(broj(tProcesi("SELECT COUNT(*) FROM ") + tProcesi(tabela) +
                           tProcesi(" WHERE Proc_Id = :v"),
                       id["A"]),
                  0)
            << tabela;
    // The sibling under the same parent must survive.
    EXPECT_EQ(broj(tProcesi("SELECT COUNT(*) FROM Procesi WHERE Proc_Id = :v"), id["B"]), 1);
}

// The parent has to match exactly, and 0 means a root, not any parent: "sisA" is found under G but
// not under 0. A name that is not found gives 0 without a message.
TEST_F(ProcesiDb, DajId) {
    const std::vector<std::tuple<const char*, int, int>> slucajevi = {{"sisA", id["G"], id["A"]},
                                                                      {"sisA", 0, 0},
                                                                      {"sisK", 0, id["K"]},
                                                                      {"sisK", id["D"], 0},
                                                                      {"nema", 0, 0}};
    for (const auto& [ime, roditelj, ocekivano] : slucajevi)
        EXPECT_EQ(k.DajId(tProcesi(ime), roditelj), ocekivano) << ime << " " << roditelj;
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(ProcesiDb, Precice) {
    sesija().lngKorId = korisnik;
    const int a = k.DodajPrecicu(id["A"], 2);
    ASSERT_GT(a, 0);
    // The second add returns the existing id and leaves its ordinal alone: VidiPrecicu below still
    // reads 2, not 5.
    EXPECT_EQ(k.DodajPrecicu(id["A"], 5), a);  // one per process and user
    const int b = k.DodajPrecicu(id["B"], 1);
    ASSERT_GT(b, a);
    EXPECT_EQ(broj(tProcesi("SELECT COUNT(*) FROM Precice WHERE Kor_Id = :v"), korisnik), 2);

    // Reloads the list on each call, so it shows changes made in between. The rows are kept in the
    // order they arrive, which lets the comparisons check the sorting too.
    const auto spisak = [&](int korId) {
        k.IzlistajPrecice(korId);
        std::vector<std::pair<int, QString>> r;
        for (k.rsPrecice.MoveFirst(); !k.rsPrecice.Eof(); k.rsPrecice.MoveNext())
            r.emplace_back(k.rsPrecice.value(tProcesi("Prc_Id")).toInt(),
                           k.rsPrecice.value(tProcesi("Proc_Naziv")).toString());
        return r;
    };
    using Spisak = std::vector<std::pair<int, QString>>;
    // B has ordinal 1 and A has 2, so B comes first although it was added later.
    EXPECT_EQ(spisak(korisnik), (Spisak{{b, tProcesi("Proces B")}, {a, tProcesi("Proces A")}}));
    EXPECT_TRUE(spisak(1).empty());

    k.VidiPrecicu(a);
    ASSERT_EQ(k.rsPrecica.RecordCount(), 1);
    EXPECT_EQ(k.rsPrecica.value(tProcesi("Proc_Id")).toInt(), id["A"]);
    EXPECT_EQ(k.rsPrecica.value(tProcesi("Prc_Red_Br")).toInt(), 2);

    EXPECT_EQ(k.DajIdPrecice(id["A"]), a);
    // A shortcut that is not found is tested only as a value below 1, not as exactly 0.
    EXPECT_LT(k.DajIdPrecice(id["C"]), 1);
    sesija().lngKorId = 1;
    EXPECT_LT(k.DajIdPrecice(id["A"]), 1);  // another user's
    sesija().lngKorId = korisnik;

    // Ordinal 0 puts A ahead of B, which has 1.
    ASSERT_TRUE(k.IzmeniPrecicu(a, 0));
    EXPECT_EQ(spisak(korisnik), (Spisak{{a, tProcesi("Proces A")}, {b, tProcesi("Proces B")}}));

    EXPECT_TRUE(k.BrisiPrecicu(a));
    EXPECT_LT(k.DajIdPrecice(id["A"]), 1);
    EXPECT_EQ(spisak(korisnik), (Spisak{{b, tProcesi("Proces B")}}));
    k.VidiPrecicu(a);
    EXPECT_EQ(k.rsPrecica.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());

    // A shortcut to a process that does not exist is refused and reported.
    EXPECT_EQ(k.DodajPrecicu(99999, 2), 0);
    // The list was empty just before, so this one message belongs to the refused add.
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

}  // namespace

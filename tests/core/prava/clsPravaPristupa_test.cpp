/*
 * Checks how a user's rights on processes are stored, merged and cached. The fixture makes a user
 * with two roles and one unit, plus a role he does not have; helpers write rights rows straight
 * into the table, while the class under test reads them back through rsJedno and rsLista.
 * Questions about the signed-in user are answered from the cache and those about others from the
 * database, so sesija().lngKorId decides which path a test takes. The tests cover the merged row,
 * editing rows, links to firms, what clears the cache, and asking for one right by a form's name.
 */
#include "core/prava/clsPravaPristupa.h"
#include "core/modOpsti.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "core/procesi/clsProcesi.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <functional>
#include <map>

using namespace zorel;

namespace {

QString tPravaPristupa(const char* s) { return QString::fromUtf8(s); }

// This order is the order of the vector that zastavice returns, so every expected list of ten
// bools follows it: list, add, change, delete, view, print, sort, select, filter, search.
const char* const kZastavice[] = {"Pp_Lista",  "Pp_Dodaj", "Pp_Izmeni", "Pp_Brisi",  "Pp_Vidi",
                                  "Pp_Stampa", "Pp_Sort",  "Pp_Sel",    "Pp_Filter", "Pp_Trazi"};
using Zastavice = std::map<std::string, QVariant>;

// A user in two roles and one unit; a third role he is not in.
class PravaPristupaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The cache is not part of the fixture, so what an earlier test left in it must go before
        // this user's rights are read.
        PravaSesije::Ponisti();
        kor = Sql::skalar(db(),
                          tPravaPristupa(
                              "INSERT INTO Korisnici (Kor_Sifra, Kor_Korisnicko_Ime, Kor_Aktivan) "
                              "VALUES ('02', 'pera', -1) RETURNING Kor_Id"))
                  .toInt();
        for (int* u : {&uloga1, &uloga2, &tudja}) *u = novaUloga();
        // Only the first two roles are linked to the user; tudja exists but grants him nothing.
        for (int u : {uloga1, uloga2})
            clan(tPravaPristupa("Korisnici_Uloge"), tPravaPristupa("Ulo_Id"), u);
        jedinica = Sql::skalar(db(), tPravaPristupa(
                                         "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, "
                                         "Oj_Naziv) VALUES (1, '7', 'Jedinica') RETURNING Oj_Id"))
                       .toInt();
        clan(tPravaPristupa("Korisnici_OJ"), tPravaPristupa("Oj_Id"), jedinica);
        // The form's class that ImaPravoPristupaDa looks up by name.
        klasa =
            Sql::skalar(
                db(), tPravaPristupa(
                          "INSERT INTO Klase (Kls_Ime, Kls_NAZIV) VALUES ('F_Test_Prava', 'Test') "
                          "RETURNING Kls_Id"))
                .toInt();
    }
    void TearDown() override {
        PravaSesije::Ponisti();
        BazaTest::TearDown();
    }

    int novaUloga() {
        // The counter gives each role its own code, starting with 10, 11 and 12 from SetUp.
        return Sql::skalar(
                   db(),
                   tPravaPristupa("INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES (:s, 'U') "
                                  "RETURNING Ulo_Id"),
                   {{tPravaPristupa("s"), QString::number(10 + brojUloga++)}})
            .toInt();
    }
    // Table and column names cannot be bound as parameters, so they are joined into the text; the
    // two ids are bound.
    void clan(const QString& tabela, const QString& kolona, int id) {
        Sql::izvrsi(db(),
                    tPravaPristupa("INSERT INTO ") + tabela + tPravaPristupa(" (Kor_Id, ") +
                        kolona + tPravaPristupa(") VALUES (:k, :v)"),
                    {{tPravaPristupa("k"), kor}, {tPravaPristupa("v"), id}});
    }
    // kls ties the process to a form's class, which is how a right is later found by the form's
    // name. A failed insert is reported here, but the id is still returned.
    int proces(const char* naziv, int rbr, int kls = 0) {
        PodaciProcesa p;
        p.sistemskoIme = p.naziv = tPravaPristupa(naziv);
        p.metod = tPravaPristupa("Show");
        p.rbrMeni = rbr;
        p.klsId = kls;
        const int id = clsProcesi().Dodaj(p);
        EXPECT_GT(id, 0) << naziv;
        return id;
    }
    // A rights row written straight into the table; flags not given stay NULL.
    int red(int procId, int ulo, int oj, const Zastavice& z) {
        // Writing past clsPravaPristupa leaves the cache as it is, so rows added this way must
        // come before the first reading or be followed by a clearing. The side that does not
        // apply, role or unit, is given as 0.
        QString kolone = tPravaPristupa("Proc_Id, Ulo_Id, Oj_Id"),
                vrednosti = tPravaPristupa(":p, :u, :o");
        Sql::Vezivanja v = {
            {tPravaPristupa("p"), procId}, {tPravaPristupa("u"), ulo}, {tPravaPristupa("o"), oj}};
        // Names and placeholders grow in step: a single Pp_Lista gives "Proc_Id, Ulo_Id, Oj_Id,
        // Pp_Lista" against ":p, :u, :o, :Pp_Lista".
        for (const auto& [k, x] : z) {
            kolone += tPravaPristupa(", ") + tPravaPristupa(k.c_str());
            vrednosti += tPravaPristupa(", :") + tPravaPristupa(k.c_str());
            v.push_back({tPravaPristupa(k.c_str()), x});
        }
        return Sql::skalar(db(),
                           tPravaPristupa("INSERT INTO Prava_Pristupa (") + kolone +
                               tPravaPristupa(") VALUES (") + vrednosti +
                               tPravaPristupa(") RETURNING Pp_Id"),
                           v)
            .toInt();
    }
    // Changes one flag without the class knowing, which is what KesPrijave needs to tell a cached
    // answer from a fresh one.
    void postavi(int ppId, const char* kolona, const QVariant& v) {
        Sql::izvrsi(db(),
                    tPravaPristupa("UPDATE Prava_Pristupa SET ") + tPravaPristupa(kolona) +
                        tPravaPristupa(" = :v WHERE Pp_Id = :id"),
                    {{tPravaPristupa("v"), v}, {tPravaPristupa("id"), ppId}});
    }
    // The flags of a one-row set as true/false, in their order.
    static std::vector<bool> zastavice(RecordSet& rs) {
        std::vector<bool> r;
        // Anything but exactly one row gives an empty vector, so a comparison with ten flags fails
        // instead of reading a row that is not there.
        if (rs.RecordCount() != 1) return r;
        rs.MoveFirst();
        for (const char* z : kZastavice) {
            const QVariant v = rs.value(tPravaPristupa(z));
            EXPECT_FALSE(v.isNull()) << z;
            // Rows store true as -1, and any value other than 0 counts as true.
            r.push_back(v.toInt() != 0);
        }
        return r;
    }
    // Walks the caller's own list and leaves its cursor on the row found, or past the end.
    static bool imaProces(clsProcesi& p, int procId) {
        for (p.rsLista.MoveFirst(); !p.rsLista.Eof(); p.rsLista.MoveNext())
            if (p.rsLista.value(tPravaPristupa("Proc_Id")).toInt() == procId) return true;
        return false;
    }

    int jedinica = 0, brojUloga = 0;
    int kor = 0, uloga1 = 0, uloga2 = 0, tudja = 0, klasa = 0;
    clsPravaPristupa k;
    test::TestRukovalac poruke;
};

// Each right comes from another of the user's rows; NULL and another role's grant count for
// nothing. Asked for another user (the database) and for the signed-in one (the cache), the
// answer is the same row.
TEST_F(PravaPristupaDb, EfektivniRedPrekoUlogaIJedinice) {
    const int proc = proces("P", 1), drugi = proces("Q", 2), bez = proces("R", 3);
    red(proc, tudja, 0, {{"Pp_Brisi", -1}, {"Pp_Sort", -1}});  // the lowest Pp_Id, not his
    // The lowest Pp_Id among the user's own rows, so the merged row must carry this id and this
    // role.
    const int prvi =
        red(proc, uloga1, 0, {{"Pp_Lista", -1}, {"Pp_Dodaj", -1}, {"Pp_Izmeni", QVariant()}});
    // This row grants the change right that is Null in the first one: a grant in any of the user's
    // rows is enough.
    red(proc, uloga2, 0, {{"Pp_Izmeni", -1}, {"Pp_Brisi", 0}, {"Pp_Trazi", QVariant()}});
    red(proc, 0, jedinica, {{"Pp_Vidi", -1}, {"Pp_Stampa", -1}, {"Pp_Filter", 0}});
    // The selection right belongs to the other process and must not show up in the merged row of
    // the first.
    red(drugi, 0, jedinica, {{"Pp_Sel", -1}});
    // List and add come from the first role, change from the second, view and print from the unit.
    // Delete is 0 in his rows and sort Null; only the foreign role grants them.
    const std::vector<bool> ocekivano = {true, true,  true,  false, true,
                                         true, false, false, false, false};

    DBAccess dba;
    const auto dajId = [&](int procId) {
        return dba.RunSPReturnInteger(
            tPravaPristupa("s_Prava_Pristupa_Daj_Id"),
            {modOpsti::NapraviParametar(tPravaPristupa("@KorId"), 3, 4, kor),
             modOpsti::NapraviParametar(tPravaPristupa("@ProcId"), 3, 4, procId)});
    };
    EXPECT_EQ(dajId(proc), prvi);
    // A process on which the user has no row gives -1, not 0.
    EXPECT_EQ(dajId(bez), -1);

    // With user 1 signed in, the question about kor goes to the database; with kor signed in, the
    // cache answers it.
    for (int prijavljen : {1, kor}) {
        sesija().lngKorId = prijavljen;
        k.DajPravaPristupaPoKorisniku(proc, kor);
        EXPECT_EQ(zastavice(k.rsJedno), ocekivano) << prijavljen;
        EXPECT_EQ(k.rsJedno.value(tPravaPristupa("Pp_Id")).toInt(), prvi) << prijavljen;
        EXPECT_EQ(k.rsJedno.value(tPravaPristupa("Proc_Id")).toInt(), proc) << prijavljen;
        EXPECT_EQ(k.rsJedno.value(tPravaPristupa("Ulo_Id")).toInt(), uloga1) << prijavljen;
        k.DajPravaPristupaPoKorisniku(bez, kor);
        // Having no rights is an open set without rows, not a closed one, so a caller may go
        // straight to the row count.
        EXPECT_TRUE(k.rsJedno.IsOpen());
        EXPECT_EQ(k.rsJedno.RecordCount(), 0) << prijavljen;
    }
    // Without a user it means the signed-in one, and the last pass of the loop left kor signed in.
    k.DajPravaPristupa(proc);
    EXPECT_EQ(zastavice(k.rsJedno), ocekivano);

    // Every process of the user in one set.
    RecordSet sva =
        dba.RunSPReturnRS(tPravaPristupa("s_Prava_Pristupa_Lista_Po_Korisniku"),
                          {modOpsti::NapraviParametar(tPravaPristupa("@KorId"), 3, 4, kor)});
    // The user has three rows on the first process and one on the second, yet the list holds one
    // merged row for each process.
    ASSERT_EQ(sva.RecordCount(), 2);
    sva.MoveFirst();
    EXPECT_EQ(sva.value(tPravaPristupa("Proc_Id")).toInt(), proc);
    sva.MoveNext();
    EXPECT_EQ(sva.value(tPravaPristupa("Proc_Id")).toInt(), drugi);
    EXPECT_NE(sva.value(tPravaPristupa("Pp_Sel")).toInt(), 0);
    // Nothing was given for this flag. toInt() turns a Null into 0 as well, so the check holds
    // whichever of the two comes back.
    EXPECT_EQ(sva.value(tPravaPristupa("Pp_Lista")).toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(PravaPristupaDb, DodajIzmeniVidiBrisi) {
    const int proc = proces("P", 1);
    const int id = k.Dodaj(proc, uloga1, 0);
    ASSERT_GT(id, 0);
    k.Vidi(id);
    EXPECT_EQ(zastavice(k.rsJedno), std::vector<bool>(10, false));  // 0, not NULL
    EXPECT_EQ(k.Dodaj(proc, uloga1, 0), id);                        // one row per role
    // The same process given to a unit is a row of its own, next to the one for the role.
    const int oj = k.Dodaj(proc, 0, jedinica);
    ASSERT_GT(oj, id);

    PravaProcesa p;
    // The flags not named here stay false, so saving replaces all ten and the expected vector
    // alternates accordingly.
    p.lista = p.izmeni = p.stampa = p.sel = p.trazi = true;
    ASSERT_TRUE(k.Izmeni(id, p));
    k.Vidi(id);
    EXPECT_EQ(zastavice(k.rsJedno),
              (std::vector<bool>{true, false, true, false, false, true, false, true, false, true}));

    k.Izlistaj(proc);
    ASSERT_EQ(k.rsLista.RecordCount(), 2);
    k.rsLista.MoveFirst();
    EXPECT_EQ(k.rsLista.value(tPravaPristupa("Ulo_Id")).toInt(), uloga1);
    EXPECT_EQ(k.rsLista.value(tPravaPristupa("Oj_Id")).toInt(), 0);
    k.rsLista.MoveNext();
    EXPECT_EQ(k.rsLista.value(tPravaPristupa("Pp_Id")).toInt(), oj);
    EXPECT_EQ(k.rsLista.value(tPravaPristupa("Oj_Id")).toInt(), jedinica);

    EXPECT_TRUE(k.Brisi(id));
    k.Izlistaj(proc);
    EXPECT_EQ(k.rsLista.RecordCount(), 1);
    // Asking for a deleted row is not an error: the set is open and empty, and no message is
    // added.
    k.Vidi(id);
    EXPECT_TRUE(k.rsJedno.IsOpen());
    EXPECT_EQ(k.rsJedno.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());

    EXPECT_EQ(k.Dodaj(99999, uloga1, 0), 0);  // no such process: reported
    // A failed insert returns 0 and leaves exactly one message with the handler; the check for
    // none just above shows that the earlier steps reported nothing.
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

TEST_F(PravaPristupaDb, FirmeKorisnika) {
    Sql::izvrsi(db(), tPravaPristupa(
                          "INSERT INTO Komitenti (Pl_Id, Pj_Id, Kom_Sifra, Kom_NAZIV, Kom_Aktivan) "
                          "VALUES (1, NULL, '00002', 'Druga', -1)"));
    // The list holds every firm with a mark for belonging, not only the user's firms, so the map
    // shows both the linked and the unlinked ones.
    const auto pripada = [&] {
        k.IzlistajKomitentePoKorisniku(kor);
        std::map<QString, bool> r;
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext())
            r[k.rsLista.value(tPravaPristupa("Kom_NAZIV")).toString()] =
                k.rsLista.value(tPravaPristupa("Pripada")).toInt() != 0;
        return r;
    };
    using Mapa = std::map<QString, bool>;
    EXPECT_EQ(pripada(),
              (Mapa{{tPravaPristupa("Moja firma"), false}, {tPravaPristupa("Druga"), false}}));
    const int druga =
        Sql::skalar(db(), tPravaPristupa("SELECT Kom_Id FROM Komitenti WHERE Kom_Sifra = '00002'"))
            .toInt();
    const int veza = k.DodajKomitentaKorisniku(druga, kor);
    ASSERT_GT(veza, 0);
    // Linking the same pair again returns the existing link's id instead of adding a second one.
    EXPECT_EQ(k.DodajKomitentaKorisniku(druga, kor), veza);
    EXPECT_EQ(pripada(),
              (Mapa{{tPravaPristupa("Moja firma"), false}, {tPravaPristupa("Druga"), true}}));
    EXPECT_TRUE(k.BrisiKomitentaKorisniku(druga, kor));
    EXPECT_EQ(pripada(),
              (Mapa{{tPravaPristupa("Moja firma"), false}, {tPravaPristupa("Druga"), false}}));
    EXPECT_TRUE(poruke.poruke.empty());

    // A firm that does not exist gives 0 and one message, as a missing process does in Dodaj.
    EXPECT_EQ(k.DodajKomitentaKorisniku(99999, kor), 0);
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// The signed-in user's rights and processes are read once: a change made behind the class's
// back shows only after the cache is cleared, by any of the ways below.
TEST_F(PravaPristupaDb, KesPrijave) {
    // Signing kor in makes the readings below go through the cache.
    sesija().lngKorId = kor;
    sesija().lngLogId = 5;
    const int proc = proces("P", 1), drugi = proces("Q", 2);
    // The add right starts at 0, in step with the variable dodaj, which starts as false and
    // follows the table from then on.
    const int pp = red(proc, uloga1, 0, {{"Pp_Lista", -1}, {"Pp_Dodaj", 0}});
    // Without the list right the process is left out of the user's list, so its appearing later
    // shows that the list was read again.
    const int druga = red(drugi, uloga2, 0, {{"Pp_Lista", 0}});
    // This row belongs to a role the user does not have, so changing or deleting it cannot alter
    // his rights by itself; only the clearing of the cache can explain a new answer.
    const int tudjiRed = red(drugi, tudja, 0, {});
    const int ostala = novaUloga();

    // The unit and the other role hold no rows here: joining or leaving them changes nothing
    // but clears the cache all the same.
    const std::vector<std::pair<const char*, std::function<void()>>> brisaci = {
        {"Ponisti", [] { PravaSesije::Ponisti(); }},
        {"a rights row changed", [&] { k.Izmeni(tudjiRed, PravaProcesa{}); }},
        {"a rights row added", [&] { k.Dodaj(drugi, ostala, 0); }},
        {"a rights row deleted", [&] { k.Brisi(tudjiRed); }},
        {"a process changed",
         [&] {
             // The same name and place in the menu are written back, so what matters is the
             // saving, not a different value.
             PodaciProcesa d;
             d.naziv = d.sistemskoIme = tPravaPristupa("Q");
             d.rbrMeni = 2;
             clsProcesi().Izmeni(drugi, d);
         }},
        {"a role joined", [&] { clsKorisnik_BUS().UbaciUUloge(kor, ostala); }},
        {"a role left", [&] { clsKorisnik_BUS().IzbaciIzUloga(kor, ostala); }},
        {"a unit left", [&] { clsKorisnik_BUS().IzbaciIzOJ(kor, jedinica); }},
        {"a firm linked", [&] { k.DodajKomitentaKorisniku(1, kor); }},
        {"a new sign-in", [] { ++sesija().lngLogId; }},
    };
    // The value the next fresh reading must give; it flips once in each round.
    bool dodaj = false;
    // The entries run in order and share rows: the foreign row is changed before it is deleted,
    // and the extra role is joined before it is left.
    for (const auto& [opis, brisi] : brisaci) {
        clsProcesi p;
        // This reading and the list below fill the cache before the table is changed.
        k.DajPravaPristupa(proc);
        ASSERT_EQ(k.rsJedno.RecordCount(), 1) << opis;
        EXPECT_EQ(k.rsJedno.value(tPravaPristupa("Pp_Dodaj")).toBool(), dodaj) << opis;
        p.Izlistaj(kor);
        EXPECT_FALSE(imaProces(p, drugi)) << opis;

        // In the first round dodaj is false, so the table gets -1. The readings before brisi()
        // must still give false, and the one after it true.
        postavi(pp, "Pp_Dodaj", dodaj ? 0 : -1);
        postavi(druga, "Pp_Lista", -1);
        k.DajPravaPristupa(proc);
        EXPECT_EQ(k.rsJedno.value(tPravaPristupa("Pp_Dodaj")).toBool(), dodaj)
            << opis << ": the first reading";
        // Naming the signed-in user explicitly must give the same cached answer as leaving him
        // out.
        k.DajPravaPristupaPoKorisniku(proc, kor);
        EXPECT_EQ(k.rsJedno.value(tPravaPristupa("Pp_Dodaj")).toBool(), dodaj) << opis;
        p.Izlistaj(kor);
        EXPECT_FALSE(imaProces(p, drugi)) << opis;

        brisi();
        dodaj = !dodaj;
        k.DajPravaPristupa(proc);
        EXPECT_EQ(k.rsJedno.value(tPravaPristupa("Pp_Dodaj")).toBool(), dodaj)
            << opis << ": read again";
        p.Izlistaj(kor);
        EXPECT_TRUE(imaProces(p, drugi)) << opis;

        // Hides the second process again for the next round. The add right is not put back, since
        // dodaj already holds its new value. The explicit clearing is needed because postavi does
        // not do it.
        postavi(druga, "Pp_Lista", 0);
        PravaSesije::Ponisti();
    }

    // The list handed out is the caller's own: changing it leaves the cache as it was.
    clsProcesi p;
    p.Izlistaj(kor);
    // Delete below needs a row to remove, hence the check that the list is not empty.
    const int n = p.rsLista.RecordCount();
    ASSERT_GT(n, 0);
    p.rsLista.MoveFirst();
    p.rsLista.Delete();
    p.Izlistaj(kor);
    EXPECT_EQ(p.rsLista.RecordCount(), n);
    EXPECT_TRUE(poruke.poruke.empty());
}

// One right on the process of a named form.
TEST_F(PravaPristupaDb, ImaPravoPristupaDa) {
    // Both processes belong to the same form, and the answer is taken from the first one alone.
    const int prvi = proces("P1", 1, klasa), drugi = proces("P2", 2, klasa);
    red(prvi, uloga1, 0,
        {{"Pp_Lista", -1},
         {"Pp_Dodaj", -1},
         {"Pp_Izmeni", QVariant()},
         {"Pp_Stampa", 0},
         {"Pp_Sort", -1}});
    // This process grants change and print, which the first does not. Rights merge across the
    // user's rows on one process but not across the processes of one form, so both must still come
    // out false.
    red(drugi, uloga2, 0, {{"Pp_Lista", -1}, {"Pp_Izmeni", -1}, {"Pp_Stampa", -1}});
    const int bez =
        Sql::skalar(
            db(),
            tPravaPristupa("INSERT INTO Klase (Kls_Ime, Kls_NAZIV) VALUES ('F_Bez_Procesa', 'B') "
                           "RETURNING Kls_Id"))
            .toInt();
    // The form has a process, but only the foreign role has rights on it.
    red(proces("P3", 3, bez), tudja, 0, {{"Pp_Lista", -1}, {"Pp_Dodaj", -1}});

    struct Slucaj {
        const char* forma;
        const char* pravo;
        bool ocekivano;
    };
    const Slucaj slucajevi[] = {
        {"F_Test_Prava", "Dodaj", true},
        {"F_Test_Prava", "Lista", true},
        {"F_Test_Prava", "dodaj", false},  // the right's name is exact
        {"F_Test_Prava", "Izmeni",
         false},  // NULL on the first process; the second one does not count
        {"F_Test_Prava", "Stampa", false},
        {"F_Test_Prava", "Sort", false},   // not a right that can be asked for
        {"f_test_prava", "Dodaj", false},  // the form's name is exact
        {"F_Nepostojeca", "Dodaj", false},
        {"F_Bez_Procesa", "Dodaj", false},  // the user does not hold its process
    };
    for (const Slucaj& s : slucajevi) {
        // Each case is asked twice: here another user is signed in and kor is named, below kor is
        // signed in and left out. Both ways must agree.
        sesija().lngKorId = 1;
        EXPECT_EQ(k.ImaPravoPristupaDa(tPravaPristupa(s.forma), tPravaPristupa(s.pravo), kor),
                  s.ocekivano)
            << s.forma << " " << s.pravo;
        sesija().lngKorId = kor;
        EXPECT_EQ(k.ImaPravoPristupaDa(tPravaPristupa(s.forma), tPravaPristupa(s.pravo)),
                  s.ocekivano)
            << s.forma << " " << s.pravo;
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

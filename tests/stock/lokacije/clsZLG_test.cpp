/*
 * Exercises the location list and the default warehouse lookup against a test database instead of
 * mocks. The fixture inserts rows into Zag_Lag, and a test then sets the shared session fields,
 * loads a clsZLG and walks its rsLista to compare ids in list order. The session must be filled
 * before NapuniListu runs, because the firm and the left-out location come from there and not from
 * arguments. Shown messages are collected in poruke, so a test can also prove that a load was
 * silent.
 */
#include "stock/lokacije/clsZLG.h"
#include "core/modStart.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class clsZLGDb : public test::BazaTest {
  protected:
    // The firm is added before its location on each call, so dodajFirmu has to tolerate a firm
    // that already exists. RETURNING hands back the new key in the same statement, and -1 is the
    // stored form of true.
    int dodaj(int komId, int redBr, const QString& naziv) {
        test::dodajFirmu(db(), komId);
        return Sql::skalar(db(),
                           QStringLiteral(
                               "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                               "VALUES (:k, :r, :n, -1) RETURNING Zlg_Id"),
                           {{QStringLiteral("k"), komId},
                            {QStringLiteral("r"), redBr},
                            {QStringLiteral("n"), naziv}})
            .toInt();
    }
    // Moves the list's own cursor, which is why z is not const. The cursor is left at Eof, so a
    // caller that wants field values afterwards must call MoveFirst again.
    static std::vector<int> idovi(clsZLG& z) {
        std::vector<int> r;
        for (z.rsLista.MoveFirst(); !z.rsLista.Eof(); z.rsLista.MoveNext())
            r.push_back(z.rsLista.value(QStringLiteral("Zlg_Id")).toInt());
        return r;
    }
    test::TestRukovalac poruke;
};

// The active firm's locations, "Nas lager" left out under an ordinary sign-in; the "Nas lager"
// locations of every firm, none left out.
TEST_F(clsZLGDb, NapuniListuPoUslovu) {
    // The numbers 3, 1, 2 are inserted out of order on purpose: ids rise as magacin1, nas1,
    // prodavnica1, while the expected lists follow Zlg_Red_Br. A list sorted by id would fail
    // here.
    const int magacin1 = dodaj(1, 3, QStringLiteral("Magacin"));
    const int nas1 = dodaj(1, 1, QStringLiteral("Nas lager"));
    const int prodavnica1 = dodaj(1, 2, QStringLiteral("Prodavnica"));
    const int drugi2 = dodaj(2, 1, QStringLiteral("Drugi"));
    // The capitals show that the name is matched without regard to case, and "Nas lager 2" below
    // shows that the whole name must match, not just its beginning.
    const int nas2 = dodaj(2, 2, QStringLiteral("NAS LAGER"));
    const int treci2 = dodaj(2, 3, QStringLiteral("Nas lager 2"));

    using O = UslovZLG::Obim;
    struct Slucaj {
        const char* opis;
        O obim;
        int komId;
        bool prisutan;
        int nasLager;
        std::vector<int> ocekivano;
    };
    // A location is left out by its id in the session, not by its name. With blnPrisutan on and
    // nas1 stored, firm 1 loses nas1; with 0 stored nothing is lost; firm 2 keeps nas2 despite its
    // name, since the stored id is nas1. The all-firms scope ignores both fields and returns nas1
    // and nas2 from either firm.
    const Slucaj slucajevi[] = {
        {"firma 1", O::AktivnaFirma, 1, false, nas1, {nas1, prodavnica1, magacin1}},
        {"firma 1, obicna prijava", O::AktivnaFirma, 1, true, nas1, {prodavnica1, magacin1}},
        {"firma 1, bez naseg lagera", O::AktivnaFirma, 1, true, 0, {nas1, prodavnica1, magacin1}},
        {"firma 2", O::AktivnaFirma, 2, true, nas1, {drugi2, nas2, treci2}},
        {"nas lager svih firmi", O::NasLagerSvihFirmi, 1, true, nas1, {nas1, nas2}},
        {"nas lager svih firmi iz firme 2", O::NasLagerSvihFirmi, 2, false, 0, {nas1, nas2}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().lngKomId = c.komId;
        sesija().blnPrisutan = c.prisutan;
        sesija().lngZlgIdNasLager = c.nasLager;
        clsZLG z;
        EXPECT_TRUE(z.NapuniListu({c.obim}));
        EXPECT_EQ(idovi(z), c.ocekivano);
    }
    // Called without an argument, the list must still offer every linked column by name, whether
    // or not the linked tables exist in this database.
    clsZLG z;
    ASSERT_TRUE(z.NapuniListu());
    for (const char* polje :
         {"Kom_Id", "Zlg_Red_Br", "Zlg_Naziv", "Zlg_Aktivan", "Pl_Sifra", "Pl_Stara_Sifra",
          "Pl_Naziv", "Fl_Naziv", "Oj_Naziv", "Mes_Naziv", "Mes_Oznaka"})
        EXPECT_GE(z.rsLista.indeksPolja(QLatin1String(polje)), 0) << polje;
    EXPECT_TRUE(poruke.poruke.empty());
}

// The names of the linked partner, person, unit and place. A table its folder does not create
// yet the test makes itself; a column the table lacks reads as Null.
TEST_F(clsZLGDb, NapuniListuSaNazivimaVeza) {
    const std::pair<const char*, const char*> tabele[] = {
        {"Pravna_Lica",
         "Pl_Id @ID@, Pl_Sifra VARCHAR(20), Pl_Stara_Sifra VARCHAR(20), Pl_Naziv VARCHAR(150)"},
        {"Fizicka_Lica", "Fl_Id @ID@, Fl_Prezime VARCHAR(50), Fl_Ime VARCHAR(50)"},
        {"Organizacione_Jedinice", "Oj_Id @ID@, Oj_Naziv VARCHAR(70)"},
        {"Mesta", "Mes_Id @ID@, Mes_Naziv VARCHAR(150), Mes_Oznaka VARCHAR(10)"}};
    // An empty column list is taken to mean that the table does not exist. Existing tables are
    // left as they are, so their optional columns have to be probed below before use.
    for (const auto& [t, kolone] : tabele)
        if (Sql::kolone(db(), QLatin1String(t)).isEmpty())
            Shema::izvrsiDdl(db(), QStringLiteral("CREATE TABLE %1 (%2);")
                                       .arg(QLatin1String(t), QLatin1String(kolone)));
    const auto ima = [&](const char* t, const char* k) {
        return Sql::kolone(db(), QLatin1String(t)).contains(QLatin1String(k), Qt::CaseInsensitive);
    };
    const auto id = [&](const char* sql) { return Sql::skalar(db(), QLatin1String(sql)).toInt(); };
    const int pl =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('P1', 'Vlasnik') RETURNING Pl_Id");
    const int fl = id(
        "INSERT INTO Fizicka_Lica (Fl_Prezime, Fl_Ime) VALUES ('Petrovic', 'Ana') RETURNING Fl_Id");
    const int oj =
        id("INSERT INTO Organizacione_Jedinice (Oj_Naziv) VALUES ('Prodaja') RETURNING Oj_Id");
    const int mes = id("INSERT INTO Mesta (Mes_Naziv) VALUES ('Novi Sad') RETURNING Mes_Id");
    if (ima("Pravna_Lica", "Pl_Stara_Sifra"))
        Sql::izvrsi(db(), QStringLiteral("UPDATE Pravna_Lica SET Pl_Stara_Sifra = 'S1'"));
    if (ima("Mesta", "Mes_Oznaka"))
        Sql::izvrsi(db(), QStringLiteral("UPDATE Mesta SET Mes_Oznaka = 'NS'"));
    // The unlinked location gets number 1 and the linked one number 2. The cursor steps further
    // down rely on that order, and the unlinked row must survive the joins to appear at all.
    const int bez = dodaj(1, 1, QStringLiteral("Bez veza"));
    const int sa = dodaj(1, 2, QStringLiteral("Sa vezama"));
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Zag_Lag SET Pl_Id = :pl, Fl_Id = :fl, Oj_Id = :oj, Mes_Id = "
                               ":mes WHERE Zlg_Id = :id"),
                {{QStringLiteral("pl"), pl},
                 {QStringLiteral("fl"), fl},
                 {QStringLiteral("oj"), oj},
                 {QStringLiteral("mes"), mes},
                 {QStringLiteral("id"), sa}});
    clsZLG z;
    ASSERT_TRUE(z.NapuniListu());
    ASSERT_EQ(idovi(z), (std::vector<int>{bez, sa}));
    struct Polje {
        const char* ime;
        const char* vrednost;
        bool postoji;
    };
    // Fl_Naziv is not a stored column but surname, space and first name joined: "Petrovic" and
    // "Ana" give "Petrovic Ana". The last member tells whether the value can be expected or the
    // field must read as Null.
    const Polje polja[] = {{"Pl_Sifra", "P1", true},
                           {"Pl_Stara_Sifra", "S1", ima("Pravna_Lica", "Pl_Stara_Sifra")},
                           {"Pl_Naziv", "Vlasnik", true},
                           {"Fl_Naziv", "Petrovic Ana", true},
                           {"Oj_Naziv", "Prodaja", true},
                           {"Mes_Naziv", "Novi Sad", true},
                           {"Mes_Oznaka", "NS", ima("Mesta", "Mes_Oznaka")}};
    z.rsLista.MoveFirst();
    for (const Polje& p : polja)
        EXPECT_FALSE(z.rsLista.value(QLatin1String(p.ime)).isValid()) << p.ime;
    z.rsLista.MoveNext();
    for (const Polje& p : polja) {
        const QVariant v = z.rsLista.value(QLatin1String(p.ime));
        if (p.postoji)
            EXPECT_EQ(v.toString(), QLatin1String(p.vrednost)) << p.ime;
        else
            EXPECT_FALSE(v.isValid()) << p.ime;
    }
}

// A failed list shows its message and keeps the previous list.
TEST_F(clsZLGDb, GreskaZadrzavaListu) {
    const int id = dodaj(1, 1, QStringLiteral("Magacin"));
    clsZLG z;
    ASSERT_TRUE(z.NapuniListu());
    // Arms a failure for the reload and disarms it right after, so that later database work is not
    // hit by it.
    TestKuka::postavi(1);
    EXPECT_FALSE(z.NapuniListu());
    TestKuka::postavi(0);
    EXPECT_EQ(idovi(z), std::vector<int>{id});
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Lager"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Gre{ka pri osve`avanju."));
}

// Loading the system parameters takes the default warehouse from the locations of any firm;
// without one it keeps its value.
TEST_F(clsZLGDb, ParametriUzimajuNasLager) {
    // The value 9 belongs to no location, so finding it unchanged proves that nothing was written
    // while Zag_Lag had no match.
    sesija().lngKomId = 1;
    sesija().lngZlgIdNasLager = 9;
    modStart::UcitajParametre();
    EXPECT_EQ(sesija().lngZlgIdNasLager, 9);

    dodaj(1, 1, QStringLiteral("Magacin"));
    // The match sits in firm 2 while firm 1 is active, so a lookup limited to the active firm
    // would leave 9 in place.
    const int nas2 = dodaj(2, 4, QStringLiteral("Nas lager"));
    modStart::UcitajParametre();
    EXPECT_EQ(sesija().lngZlgIdNasLager, nas2);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

/*
 * Exercises the role class against a test database, together with the users, memberships, rights
 * and activity log that hang on a role. Each test adds a role of its own, links it to a user where
 * it needs to, and reads the outcome from the role object's record sets or straight from the
 * tables. The signed-in user and the log switch sit in the shared session, so they are set before
 * the calls that depend on them. Role 1 and user 1 are expected to exist beforehand.
 */
#include "core/prava/clsPravaPristupa.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "core/prijava/clsUloge.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class UlogeDb : public test::BazaTest {
  protected:
    int broj(const QString& sql, int id) {
        return Sql::skalar(db(), sql, {{QStringLiteral("id"), id}}).toInt();
    }
    // The sign-in name is fixed, so this works once per test: a second "pera" would be refused as
    // a duplicate.
    int noviKorisnik() {
        return korisnik.Dodaj(QStringLiteral("02"), QStringLiteral("Peri\u0107"),
                              QStringLiteral("Pera"), QStringLiteral("pera"), QString(), QString(),
                              true, 0);
    }

    clsUloge uloge;
    clsKorisnik_BUS korisnik;
    test::TestRukovalac poruke;
};

TEST_F(UlogeDb, DodajVidiIzmeniIListe) {
    const int id = uloge.Dodaj(QStringLiteral("07"), QStringLiteral("Knjigovo\u0111e"));
    ASSERT_GT(id, 1);
    uloge.Vidi(id);
    ASSERT_EQ(uloge.rsJedna.RecordCount(), 1);
    EXPECT_EQ(uloge.rsJedna.value(QStringLiteral("Ulo_Sifra")).toString(), QStringLiteral("07"));
    EXPECT_EQ(uloge.rsJedna.value(QStringLiteral("Ulo_NAZIV")).toString(),
              QStringLiteral("Knjigovo\u0111e"));

    EXPECT_TRUE(uloge.Izmeni(id, QStringLiteral("08"), QStringLiteral("Blagajnici")));
    uloge.Izlistaj();
    QStringList nazivi;
    // Each row becomes "code name", so one comparison covers the order, the untouched role 01 and
    // both changed columns: "07 Knjigovođe" has to come back as "08 Blagajnici".
    for (uloge.rsLista.MoveFirst(); !uloge.rsLista.Eof(); uloge.rsLista.MoveNext())
        nazivi << uloge.rsLista.value(QStringLiteral("Ulo_Sifra")).toString() + QLatin1Char(' ') +
                      uloge.rsLista.value(QStringLiteral("Ulo_NAZIV")).toString();
    EXPECT_EQ(nazivi,
              QStringList({QStringLiteral("01 Administratori"), QStringLiteral("08 Blagajnici")}));

    // The user's roles: the ids only.
    const int kor = noviKorisnik();
    korisnik.UbaciUUloge(kor, id);
    uloge.IzlistajPoKorisniku(kor);
    ASSERT_EQ(uloge.rsListaPoKorisniku.RecordCount(), 1);
    EXPECT_EQ(uloge.rsListaPoKorisniku.value(QStringLiteral("Ulo_Id")).toInt(), id);
    // An unknown user gives an open set with no rows, not a closed one, and no message.
    uloge.IzlistajPoKorisniku(9999);
    EXPECT_TRUE(uloge.rsListaPoKorisniku.IsOpen());
    EXPECT_EQ(uloge.rsListaPoKorisniku.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A deleted role leaves no membership and no rights behind, and the session's rights are read
// again at once.
TEST_F(UlogeDb, BrisanjeNosiClanstvaIPrava) {
    const int kor = noviKorisnik();
    const int id = uloge.Dodaj(QStringLiteral("02"), QStringLiteral("Magacioneri"));
    const int proc = Sql::skalar(db(), QStringLiteral("SELECT Min(Proc_Id) FROM Procesi")).toInt();
    // Min over an empty table is NULL, which toInt turns into 0, so the test stops here if there
    // is no procedure to grant.
    ASSERT_GT(proc, 0);
    korisnik.UbaciUUloge(kor, id);
    // User 1 joins as well, so the deletion has two memberships to remove while his membership in
    // role 1 must survive.
    korisnik.UbaciUUloge(1, id);
    clsPravaPristupa prava;
    ASSERT_GT(prava.Dodaj(proc, id, 0), 0);
    Sql::izvrsi(db(), QStringLiteral("UPDATE Prava_Pristupa SET Pp_Lista = -1 WHERE Ulo_Id = :id"),
                {{QStringLiteral("id"), id}});
    // The new user belongs to this role alone, so the one record found here can come only from it
    // and must be gone after Brisi.
    sesija().lngKorId = kor;
    ASSERT_EQ(PravaSesije::Prava(proc).RecordCount(), 1);

    // Counted before the deletion, because the number depends on the base data and only its
    // staying the same matters.
    const int pravaAdmina =
        broj(QStringLiteral("SELECT count(*) FROM Prava_Pristupa WHERE Ulo_Id = :id"), 1);
    EXPECT_TRUE(uloge.Brisi(id));
    EXPECT_EQ(broj(QStringLiteral("SELECT count(*) FROM Uloge WHERE Ulo_Id = :id"), id), 0);
    EXPECT_EQ(broj(QStringLiteral("SELECT count(*) FROM Korisnici_Uloge WHERE Ulo_Id = :id"), id),
              0);
    EXPECT_EQ(broj(QStringLiteral("SELECT count(*) FROM Prava_Pristupa WHERE Ulo_Id = :id"), id),
              0);
    EXPECT_EQ(PravaSesije::Prava(proc).RecordCount(), 0);
    // The other role keeps its members and rights.
    EXPECT_EQ(broj(QStringLiteral("SELECT count(*) FROM Korisnici_Uloge WHERE Ulo_Id = :id"), 1),
              1);
    EXPECT_EQ(broj(QStringLiteral("SELECT count(*) FROM Prava_Pristupa WHERE Ulo_Id = :id"), 1),
              pravaAdmina);
}

// Through DBAccess: add, change and delete under "Uloge" with kinds 1, 2 and 3.
TEST_F(UlogeDb, AktivnostiPodImenomUloge) {
    sesija().blnKorisnickeAktivnosti = true;
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Tabele SET Tab_Dodaj = -1, Tab_Izmeni = -1, Tab_Brisi = -1 "
                               "WHERE Tab_Naziv = 'Uloge'"));
    const int id = uloge.Dodaj(QStringLiteral("02"), QStringLiteral("Prodavci"));
    uloge.Izmeni(id, QStringLiteral("02"), QStringLiteral("Prodavci i blagajnici"));
    uloge.Brisi(id);
    const RecordSet rs =
        Sql::upit(db(), QStringLiteral("SELECT Ka_Tabela, Tka_Id, Ka_Ident, Kor_Id FROM "
                                       "Korisnicke_Aktivnosti ORDER BY Ka_Id"));
    RecordSet r = rs;
    QStringList zapisi;
    // Each row becomes "table kind ident user". The generated key is replaced by the word "id", so
    // the expected text does not depend on its value.
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        zapisi << QStringLiteral("%1 %2 %3 %4")
                      .arg(r.value(0).toString())
                      .arg(r.value(1).toInt())
                      .arg(r.value(2).toInt() == id ? QStringLiteral("id") : r.value(2).toString())
                      .arg(r.value(3).toInt());
    EXPECT_EQ(zapisi, QStringList({QStringLiteral("Uloge 1 id 1"), QStringLiteral("Uloge 2 id 1"),
                                   QStringLiteral("Uloge 3 id 1")}));
}

}  // namespace

/*
 * Exercises the user class against a test database: sign-in by password or card, unique names,
 * memberships, deletion and the activity log. The fixture replaces the program's clock with a
 * member that tests may move, and collects the reported messages so that silence can be checked as
 * well as errors. Logging depends on the session switch and on flags stored for each table, so
 * tests set both before the calls they want logged. Two tests make one failure point after another
 * fail until a run gets through, to see what each failure leaves behind.
 */
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/Lozinka.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

// The clock stands at this moment until a test assigns another to sada, so a logged time can be
// compared for equality.
const QDateTime kSada(QDate(2011, 3, 5), QTime(10, 30, 15));

class KorisnikDb : public test::BazaTest {
  protected:
    // The clock function reads sada at each call rather than copying it, so a test moves time just
    // by assigning the member.
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([this] { return sada; });
    }
    // The installed function holds a pointer to this fixture, which is destroyed after the test.
    // It is taken out here so that nothing later calls through a dead pointer.
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Gives the new user's id, or 0 when he is refused. All users made here share the code "02"
    // and the same names; only the sign-in name has to differ.
    int dodaj(const QString& ime, const QString& lozinka, const QString& barKod = {},
              bool aktivan = true) {
        return bus.Dodaj(QStringLiteral("02"), QStringLiteral("Peri\u0107"), QStringLiteral("Pera"),
                         ime, lozinka, barKod, aktivan, 0);
    }
    // Reduces a sign-in to one number: the user's id, or 0 when the set is empty. A refusal is
    // therefore an open set at its end, not an error.
    int prijava(const QString& ime, const QString& lozinka, const QString& barKod = {}) {
        RecordSet rs = bus.Prijava(ime, lozinka, barKod);
        EXPECT_TRUE(rs.IsOpen());  // an empty set, never "no set"
        return rs.IsOpen() && !rs.Eof() ? rs.value(QStringLiteral("Kor_Id")).toInt() : 0;
    }
    // The column name is joined into the statement because only values can be bound, so pass
    // literals. If the user does not exist the result is an invalid QVariant, which the deletion
    // test relies on.
    QVariant polje(const QString& kolona, int korId) {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT ") + kolona +
                               QStringLiteral(" FROM Korisnici WHERE Kor_Id = :id"),
                           {{QStringLiteral("id"), korId}});
    }
    int aktivnosti() {
        return Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Korisnicke_Aktivnosti"))
            .toInt();
    }
    // Writes all four flags at once, so false switches a kind off. They govern kinds 1, 2, 3 and 5
    // in the order of the parameters. A failed ASSERT leaves only this helper; the calling test
    // runs on.
    void oznaci(const QString& tabela, bool dodaj, bool izmeni, bool brisi, bool proknjizi) {
        const int id =
            Sql::skalar(db(), QStringLiteral("SELECT Tab_Id FROM Tabele WHERE Tab_Naziv = :n"),
                        {{QStringLiteral("n"), tabela}})
                .toInt();
        ASSERT_GT(id, 0) << tabela.toStdString();
        ASSERT_TRUE(bus.IzmeniTabelu(id, QStringLiteral("opis"), dodaj, izmeni, brisi, proknjizi));
    }

    QDateTime sada = kSada;
    clsKorisnik_BUS bus;
    test::TestRukovalac poruke;
};

TEST_F(KorisnikDb, LozinkaSeCuvaSamoKaoHes) {
    const int id = dodaj(QStringLiteral("pera"), QStringLiteral("tajna"));
    ASSERT_GT(id, 0);
    const QString sacuvana = polje(QStringLiteral("Kor_Lozinka"), id).toString();
    EXPECT_TRUE(sacuvana.startsWith(QLatin1String("$argon2id$"))) << sacuvana.toStdString();
    EXPECT_FALSE(sacuvana.contains(QLatin1String("tajna")));

    EXPECT_EQ(prijava(QStringLiteral("pera"), QStringLiteral("tajna")), id);
    // Blanks around the name and its letter case do not matter, while the next line shows that the
    // case of the password does.
    EXPECT_EQ(prijava(QStringLiteral(" PERA "), QStringLiteral("tajna")), id);
    EXPECT_EQ(prijava(QStringLiteral("pera"), QStringLiteral("Tajna")), 0);
    EXPECT_EQ(prijava(QStringLiteral("pera"), QString()), 0);

    // What the program reads of a user carries no hash.
    ASSERT_TRUE(bus.Vidi(id));
    ASSERT_FALSE(bus.rsJedan.Eof());
    EXPECT_EQ(bus.rsJedan.value(QStringLiteral("Kor_Ima_Lozinku")).toInt(), -1);
    // Goes through every column by position, so a hash would be noticed under whatever name it
    // came. The stored text starts with "$".
    for (int i = 0; i < bus.rsJedan.FieldCount(); ++i)
        EXPECT_FALSE(bus.rsJedan.value(i).toString().startsWith(QLatin1Char('$'))) << i;

    // An empty password on change keeps the stored one; a new one replaces it.
    ASSERT_TRUE(bus.Izmeni(id, QStringLiteral("02"), QStringLiteral("P"), QStringLiteral("Pera"),
                           QStringLiteral("pera"), QString(), QString(), true, 0));
    EXPECT_EQ(prijava(QStringLiteral("pera"), QStringLiteral("tajna")), id);
    ASSERT_TRUE(bus.Izmeni(id, QStringLiteral("02"), QStringLiteral("P"), QStringLiteral("Pera"),
                           QStringLiteral("pera"), QStringLiteral("nova"), QString(), true, 0));
    EXPECT_EQ(prijava(QStringLiteral("pera"), QStringLiteral("tajna")), 0);
    EXPECT_EQ(prijava(QStringLiteral("pera"), QStringLiteral("nova")), id);

    // An inactive user is refused.
    ASSERT_TRUE(bus.Izmeni(id, QStringLiteral("02"), QStringLiteral("P"), QStringLiteral("Pera"),
                           QStringLiteral("pera"), QString(), QString(), false, 0));
    // The password is the right one, since the empty one passed above kept "nova". The refusal can
    // come only from the inactive flag.
    EXPECT_EQ(prijava(QStringLiteral("pera"), QStringLiteral("nova")), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A password held as typed (an older database) still signs in and is replaced by its hash.
TEST_F(KorisnikDb, LozinkaKaoOtkucanaPostajeHes) {
    // Inserted directly, because Dodaj would store a hash and there would be nothing left to
    // convert.
    Sql::izvrsi(
        db(), QStringLiteral("INSERT INTO Korisnici (Kor_Korisnicko_Ime, Kor_Lozinka, Kor_Aktivan) "
                             "VALUES ('stari', 'staro', -1)"));
    const int id =
        Sql::skalar(
            db(), QStringLiteral("SELECT Kor_Id FROM Korisnici WHERE Kor_Korisnicko_Ime = 'stari'"))
            .toInt();
    // The order matters: the wrong password is tried first, and the column already holds a hash
    // after that refused attempt. The later sign-in with "staro" shows that the hash was made from
    // the stored text, not from what was typed.
    EXPECT_EQ(prijava(QStringLiteral("stari"), QStringLiteral("pogresno")), 0);
    EXPECT_TRUE(polje(QStringLiteral("Kor_Lozinka"), id)
                    .toString()
                    .startsWith(QLatin1String("$argon2id$")));
    EXPECT_EQ(prijava(QStringLiteral("stari"), QStringLiteral("staro")), id);
}

// A sign-in name is one user's whatever its letter case and blanks: a second "PERA " is refused
// as a duplicate when added or when another user is renamed to it; the first stays as it was.
TEST_F(KorisnikDb, ImeJedinstvenoBezObziraNaVelicinuSlova) {
    const int pera = dodaj(QStringLiteral("pera"), QStringLiteral("tajna"));
    ASSERT_GT(pera, 0);
    const int mika = dodaj(QStringLiteral("mika"), QString());
    ASSERT_GT(mika, 0);
    for (const char* ime : {"PERA", "Pera", " pera "}) {
        SCOPED_TRACE(ime);
        // Emptied in each round, so the count below covers only the message from this round's
        // Dodaj.
        poruke.poruke.clear();
        EXPECT_EQ(dodaj(QString::fromUtf8(ime), QString()), 0);
        EXPECT_EQ(poruke.poruke.size(), 1u);
        EXPECT_FALSE(bus.Izmeni(mika, QStringLiteral("03"), QStringLiteral("M"),
                                QStringLiteral("M"), QString::fromUtf8(ime), QString(), QString(),
                                true, 0));
    }
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Korisnici WHERE "
                                               "UPPER(Kor_Korisnicko_Ime) = 'PERA'"))
                  .toInt(),
              1);
    EXPECT_EQ(polje(QStringLiteral("Kor_Korisnicko_Ime"), mika).toString(), QStringLiteral("mika"));
    // The refused attempts passed an empty password, yet the first user still signs in with his
    // own.
    EXPECT_EQ(prijava(QStringLiteral("PERA"), QStringLiteral("tajna")), pera);
}

TEST_F(KorisnikDb, BezLozinkeSamoPraznom) {
    // An empty password opens only an account that has none, as user 1 here. Giving any text for
    // such an account is refused, and an unknown name ends the same way, with 0.
    EXPECT_EQ(prijava(QStringLiteral("Admin"), QString()), 1);
    EXPECT_EQ(prijava(QStringLiteral("Admin"), QStringLiteral("x")), 0);
    EXPECT_EQ(prijava(QStringLiteral("Nepostojeci"), QString()), 0);
}

// The card code is kept as a keyed hash: found by the code, never read back.
TEST_F(KorisnikDb, BarKodKaoHesSaKljucem) {
    const int id = dodaj(QStringLiteral("konobar"), QStringLiteral("k"), QStringLiteral("4001234"));
    const QString sacuvan = polje(QStringLiteral("Kor_Bar_Kod"), id).toString();
    EXPECT_EQ(sacuvan.size(), 64);
    EXPECT_FALSE(sacuvan.contains(QLatin1String("4001234")));
    // The card signs in alone, with name and password empty. The second code differs only in its
    // last digit, so the whole code has to match.
    EXPECT_EQ(prijava(QString(), QString(), QStringLiteral("4001234")), id);
    EXPECT_EQ(prijava(QString(), QString(), QStringLiteral("4001235")), 0);

    ASSERT_TRUE(bus.Vidi(id));
    // The column stays in the set but is null; whether a card exists is told by the separate flag,
    // where -1 means yes.
    EXPECT_TRUE(bus.rsJedan.Fields(QStringLiteral("Kor_Bar_Kod")).isNull());
    EXPECT_EQ(bus.rsJedan.value(QStringLiteral("Kor_Ima_Bar_Kod")).toInt(), -1);

    // An empty card code keeps the stored one, just as an empty password does, so a form that
    // cannot show the code does not wipe it on saving.
    ASSERT_TRUE(bus.Izmeni(id, QStringLiteral("02"), QStringLiteral("P"), QStringLiteral("I"),
                           QStringLiteral("konobar"), QString(), QString(), true, 0));
    EXPECT_EQ(prijava(QString(), QString(), QStringLiteral("4001234")), id);
}

// The card hash is deterministic within a database (so one indexed look-up finds the card) and
// salted by the database's own value (a code gives another hash in another database).
TEST(Lozinka, HesKodaStalanISoljenBazom) {
    namespace L = zorel::prijava::Lozinka;
    const QString k1 = L::NoviKljuc(), k2 = L::NoviKljuc();
    const QString h = L::HesKoda(k1, QStringLiteral("40012345"));
    EXPECT_EQ(h.size(), 64);
    EXPECT_EQ(L::HesKoda(k1, QStringLiteral("40012345")), h);
    EXPECT_NE(L::HesKoda(k1, QStringLiteral("40012346")), h);
    EXPECT_NE(L::HesKoda(k2, QStringLiteral("40012345")), h);
    // An unusable key raises an exception instead of giving a hash.
    EXPECT_THROW(L::HesKoda(QStringLiteral("ab"), QStringLiteral("1")), Greska);
}

TEST_F(KorisnikDb, ClanstvaIBrisanje) {
    const int id = dodaj(QStringLiteral("pera"), QString());
    const int oj =
        Sql::skalar(
            db(), QStringLiteral("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                                 "VALUES (1, '7', 'Jedinica') RETURNING Oj_Id"))
            .toInt();
    const int uloga =
        Sql::skalar(db(),
                    QStringLiteral("INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES ('02', 'U') "
                                   "RETURNING Ulo_Id"))
            .toInt();
    EXPECT_TRUE(bus.UbaciUOJ(id, oj));
    // Adding the same membership twice succeeds both times, but the count below finds a single
    // row, so callers need not check first.
    EXPECT_TRUE(bus.UbaciUOJ(id, oj));
    EXPECT_TRUE(bus.UbaciUUloge(id, uloga));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Korisnici_OJ")).toInt(), 1);
    EXPECT_TRUE(bus.IzbaciIzOJ(id, oj));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Korisnici_OJ")).toInt(), 0);
    // Put back after the removal, and joined by the rows inserted below, so that each of the four
    // tables has something for Brisi to delete. Without them the zero counts would prove nothing.
    EXPECT_TRUE(bus.UbaciUOJ(id, oj));
    const Sql::Vezivanja k{{QStringLiteral("k"), id}};
    Sql::izvrsi(
        db(), QStringLiteral("INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (1, :k)"), k);
    // Takes an existing procedure from the table instead of a fixed id. With an empty table MIN
    // would give NULL.
    Sql::izvrsi(db(),
                QStringLiteral(
                    "INSERT INTO Precice (Proc_Id, Kor_Id) SELECT MIN(Proc_Id), :k FROM Procesi"),
                k);
    EXPECT_TRUE(bus.Brisi(id));
    for (const char* t : {"Korisnici_OJ", "Korisnici_Uloge", "Komitenti_Korisnici", "Precice"})
        EXPECT_EQ(
            Sql::skalar(
                db(),
                QStringLiteral("SELECT count(*) FROM %1 WHERE Kor_Id = :k").arg(QLatin1String(t)),
                k)
                .toInt(),
            0)
            << t;
    // No row is left, so there is no value at all, which is different from a value of 0.
    EXPECT_FALSE(polje(QStringLiteral("Kor_Id"), id).isValid());
    EXPECT_TRUE(poruke.poruke.empty());

    // A user who has signed in stays with his sign-in log; the refusal is reported.
    const int drugi = dodaj(QStringLiteral("mika"), QString());
    ASSERT_GT(bus.EvidentirajUlazak(drugi), 0);
    EXPECT_FALSE(bus.Brisi(drugi));
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(polje(QStringLiteral("Kor_Id"), drugi).toInt(), drugi);
}

// Logging by the switch and by the table's flag for the kind.
TEST_F(KorisnikDb, AktivnostPoTabeliIVrsti) {
    oznaci(QStringLiteral("Roba"), true, false, true, false);
    oznaci(QStringLiteral("Zi_Rac"), false, false, false, true);
    // Each case gives the switch, table, kind and whether a row is expected. With the flags above,
    // Roba takes kinds 1 and 3 and Zi_Rac only 5, so {true, "Roba", 2} writes nothing. The last
    // case uses a table name that was never marked and must pass without a message.
    const struct {
        bool ukljuceno;
        const char* tabela;
        int vrsta;
        bool upisano;
    } slucajevi[] = {
        {false, "Roba", 1, false},  {true, "Roba", 1, true},         {true, "Roba", 2, false},
        {true, "Roba", 3, true},    {true, "Roba", 5, false},        {true, "Zi_Rac", 5, true},
        {true, "Zi_Rac", 1, false}, {true, "Nepostojeca", 1, false},
    };
    test::dodajFirmu(db(), 4);
    const int kor = dodaj(QStringLiteral("pera"), QString());
    // The firm is not a parameter of the call; it is taken from the session, and 4 has to turn up
    // in the logged row.
    sesija().lngKomId = 4;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(testing::Message() << c.ukljuceno << " " << c.tabela << " " << c.vrsta);
        sesija().blnKorisnickeAktivnosti = c.ukljuceno;
        // Rows pile up from case to case, so each one is measured against the count just before
        // it.
        const int pre = aktivnosti();
        // Starts the count of passed failure points again. With the switch off it must still be 0
        // after the call, which shows that the database was not even asked for the flags.
        TestKuka::resetuj();
        const int id = clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(
            QString::fromLatin1(c.tabela), c.vrsta, kor, 77, QStringLiteral("Rbr. 5"));
        EXPECT_EQ(id > 0, c.upisano);
        EXPECT_EQ(aktivnosti(), pre + (c.upisano ? 1 : 0));
        if (!c.ukljuceno) {
            EXPECT_EQ(TestKuka::brojTacaka(), 0);  // no call at all
        }
        if (!c.upisano) continue;
        RecordSet r = Sql::upit(
            db(),
            QStringLiteral("SELECT Kom_Id, Ka_Tabela, Tka_Id, Kor_Id, Ka_Ident, Ka_Napomena, "
                           "Ka_Datum_Vreme FROM Korisnicke_Aktivnosti WHERE Ka_Id = :id"),
            {{QStringLiteral("id"), id}});
        EXPECT_EQ(r.value(0).toInt(), 4);
        EXPECT_EQ(r.value(1).toString(), QString::fromLatin1(c.tabela));
        EXPECT_EQ(r.value(2).toInt(), c.vrsta);
        EXPECT_EQ(r.value(3).toInt(), kor);
        EXPECT_EQ(r.value(4).toInt(), 77);
        EXPECT_EQ(r.value(5).toString(), QStringLiteral("Rbr. 5"));
        EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(r.value(6)), kSada);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// DBAccess logs the users' own procedures through the installed hook, under "Korisnici".
TEST_F(KorisnikDb, DBAccessBeleziKrozKuku) {
    sesija().blnKorisnickeAktivnosti = true;
    // Adding and deleting are marked but changing is not, so of the three calls below the middle
    // one leaves no row.
    oznaci(QStringLiteral("Korisnici"), true, false, true, false);
    const int id = dodaj(QStringLiteral("pera"), QString());
    bus.Izmeni(id, QStringLiteral("02"), QStringLiteral("P"), QStringLiteral("I"),
               QStringLiteral("pera"), QString(), QString(), true, 0);
    bus.Brisi(id);
    RecordSet r = Sql::upit(
        db(),
        QStringLiteral("SELECT Ka_Tabela, Tka_Id, Ka_Ident, Kor_Id FROM Korisnicke_Aktivnosti "
                       "ORDER BY Ka_Id"));
    ASSERT_EQ(r.RecordCount(), 2);
    for (int vrsta : {1, 3}) {
        EXPECT_EQ(r.value(0).toString(), QStringLiteral("Korisnici"));
        EXPECT_EQ(r.value(1).toInt(), vrsta);
        EXPECT_EQ(r.value(2).toInt(), id);
        // The row names the signed-in user as the one who acted; the user acted upon is in
        // Ka_Ident.
        EXPECT_EQ(r.value(3).toInt(), sesija().lngKorId);
        r.MoveNext();
    }
}

// A failing check writes nothing and says nothing; a failing insert is reported once; the
// caller's own change stays either way.
TEST_F(KorisnikDb, NeuspehProvereIUpisa) {
    sesija().blnKorisnickeAktivnosti = true;
    // Only changes are marked, so the Dodaj below leaves no row and the log stays empty until a
    // change is logged in full.
    oznaci(QStringLiteral("Korisnici"), false, true, false, false);
    const int id = dodaj(QStringLiteral("pera"), QString());
    bool provera = false, upis = false;
    // Round n makes the n-th failure point fail. The first rounds break the change itself, later
    // ones the check of the flags and then the insert of the row, until nothing fails, a row
    // appears and the loop ends.
    for (int n = 1; n < 50; ++n) {
        SCOPED_TRACE(n);
        poruke.poruke.clear();
        // A different surname in each round tells whether this round's change was stored or an
        // earlier one is still there.
        const QString prezime = QStringLiteral("P%1").arg(n);
        TestKuka::postavi(n);
        bus.Izmeni(id, QStringLiteral("02"), prezime, QStringLiteral("I"), QStringLiteral("pera"),
                   QString(), QString(), true, 0);
        // Switched off before anything is read, or the test's own queries could hit the failure
        // point.
        TestKuka::postavi(0);
        const bool izmenjen = polje(QStringLiteral("Kor_Prezime"), id).toString() == prezime;
        if (aktivnosti() > 0) {
            EXPECT_TRUE(izmenjen);
            EXPECT_TRUE(poruke.poruke.empty());
            break;
        }
        if (!izmenjen) continue;  // the change itself failed
        // The change is stored but no row was written. Silence means that the check failed; a
        // message means that the insert did.
        if (poruke.poruke.empty()) {
            provera = true;
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_TRUE(poruke.poruke[0].tekst.contains(QLatin1String("DodajKorisnickuAktivnost")));
            upis = true;
        }
    }
    // Both kinds of failure must have been met, otherwise the loop has not tested what it is for.
    EXPECT_TRUE(provera);
    EXPECT_TRUE(upis);
}

// With the log on, the activity rows are part of the unit they log: a failure at any point,
// the check and the insert of a row included, leaves every table as it was, also where the
// caller goes on past a failed row.
TEST_F(KorisnikDb, AktivnostJeDeoJedinice) {
    sesija().blnKorisnickeAktivnosti = true;
    oznaci(QStringLiteral("Korisnici"), true, true, false, false);
    const int id = dodaj(QStringLiteral("pera"), QString());
    const QStringList tabele{QStringLiteral("Korisnici"), QStringLiteral("Korisnicke_Aktivnosti")};
    // Taken after the first user is added, so it includes him and the row logged for him.
    const QString pre = test::otisakTabela(db(), tabele);
    const int aktivnostiPre = aktivnosti();
    // One unit of work: a change, a new user and a row logged by hand. Leaving before Potvrdi, by
    // return or by exception, has to undo everything done since the transaction began.
    const auto jedinica = [&](const QString& prezime) {
        Transakcija t;
        if (!bus.Izmeni(id, QStringLiteral("02"), prezime, QStringLiteral("I"),
                        QStringLiteral("pera"), QString(), QString(), true, 0))
            return false;  // the unit ends without its Potvrdi
        if (dodaj(QStringLiteral("mika"), QString()) <= 0) return false;
        // The error is swallowed on purpose and the unit still tries to confirm. The failure then
        // has to surface from Potvrdi; otherwise the run would count as complete and the row count
        // below would be short.
        try {
            bus.DodajKorisnickuAktivnost(QStringLiteral("Korisnici"), 1, 1, id,
                                         QStringLiteral("Rbr. 1"));
        } catch (const std::exception&) {
        }
        t.Potvrdi();
        return true;
    };
    int n = 1;
    for (; n < 100; ++n) {
        SCOPED_TRACE(n);
        const QString prezime = QStringLiteral("P%1").arg(n);
        TestKuka::postavi(n);
        bool pao = false;
        try {
            pao = !jedinica(prezime);
        } catch (const std::exception&) {
            pao = true;
        }
        TestKuka::postavi(0);
        if (pao) {
            // One snapshot serves every round, because each failed round must leave no trace. It
            // also lets "mika" be added again; had he remained, the next round would be refused as
            // a duplicate.
            ASSERT_EQ(test::otisakTabela(db(), tabele), pre);
            continue;
        }
        EXPECT_EQ(polje(QStringLiteral("Kor_Prezime"), id).toString(), prezime);
        // Three rows: the change, the added user and the one written by hand.
        EXPECT_EQ(aktivnosti(), aktivnostiPre + 3);
        break;
    }
    // The checks and the inserts of the three rows are failure points of their own.
    EXPECT_GT(n, 6);
    // Reaching 100 would mean that no round got through without a failure.
    EXPECT_LT(n, 100);
}

// A period of whole days: the first day from midnight to the end of the last.
TEST_F(KorisnikDb, ListaAktivnostiZaCeleDane) {
    sesija().blnKorisnickeAktivnosti = true;
    oznaci(QStringLiteral("Roba"), true, false, false, false);
    clsKorisnik_BUS& k = clsKorisnik_BUS::deljeni();
    const QDate dan(2011, 1, 1);
    // The moments are the last second before the day, its first and last seconds, and the first of
    // the next day. Ka_Ident carries the hour, 23, 0, 23 and 0, so the rows can be told apart in
    // the list.
    for (const QDateTime& t :
         {QDateTime(dan.addDays(-1), QTime(23, 59, 59)), QDateTime(dan, QTime(0, 0)),
          QDateTime(dan, QTime(23, 59, 59)), QDateTime(dan.addDays(1), QTime(0, 0))}) {
        sada = t;
        k.DodajKorisnickuAktivnost(QStringLiteral("Roba"), 1, 1, t.time().hour(), QString());
    }
    test::dodajFirmu(db(), 2);
    sesija().lngKomId = 2;  // another firm's action
    k.DodajKorisnickuAktivnost(QStringLiteral("Roba"), 1, 1, 99, QString());
    sesija().lngKomId = 1;

    // The times of day are ignored: from 15:00 to 08:00 on the same date still covers the whole
    // day. Of the four moments, the two inside it are listed, earliest first.
    k.ListaKorisnickihAktivnosti(QDateTime(dan, QTime(15, 0)), QDateTime(dan, QTime(8, 0)));
    ASSERT_TRUE(k.rsKe.IsOpen());
    ASSERT_EQ(k.rsKe.RecordCount(), 2);
    k.rsKe.MoveFirst();
    EXPECT_EQ(k.rsKe.value(QStringLiteral("name")).toString(), QStringLiteral("Roba"));
    EXPECT_EQ(k.rsKe.value(QStringLiteral("Tka_Naziv")).toString(), QStringLiteral("Unos"));
    EXPECT_EQ(k.rsKe.value(QStringLiteral("Kor_Korisnicko_Ime")).toString(),
              QStringLiteral("Admin"));
    EXPECT_EQ(k.rsKe.value(QStringLiteral("Ka_Ident")).toInt(), 0);
    k.rsKe.MoveNext();
    EXPECT_EQ(k.rsKe.value(QStringLiteral("Ka_Ident")).toInt(), 23);

    // Deleting removes exactly that row.
    const int kaId = k.rsKe.value(QStringLiteral("Ka_Id")).toInt();
    EXPECT_TRUE(k.BrisiKorisnickuAktivnost(kaId));
    // Looking up a deleted row still returns true, because the call itself succeeded; that there
    // is no such row shows only in the empty rsKa.
    EXPECT_TRUE(k.VidiKorisnickuAktivnost(kaId));
    EXPECT_TRUE(k.rsKa.Eof());
    // Five rows were written, four for the moments and one for the other firm, and one was
    // deleted.
    EXPECT_EQ(aktivnosti(), 4);
}

}  // namespace

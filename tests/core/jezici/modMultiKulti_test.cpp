/*
 * Checks how modMultiKulti chooses between leaving a text as it is, converting it to Cyrillic and
 * looking up a translation, and how long it keeps a translation it has found. The interface
 * language sits in the session as a name and an id, which the translation tests set through jezik
 * before they translate. Kept translations outlive a single test, so the fixture forgets them
 * before and after each one. The fixture also adds a language of its own with one translated
 * phrase, to have a case beside the seeded languages.
 */
#include "core/jezici/modMultiKulti.h"

#include "core/jezici/clsJezici.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class MultiKultiDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Translations kept from an earlier test would otherwise answer for this test's database.
        // The base SetUp has to run first, because the two calls that follow write to the
        // database.
        modMultiKulti::PonistiPrevode();
        nemacki = clsJezici().Dodaj(QStringLiteral("Nemacki"), QStringLiteral("DE"));
        // "Korisnik" is already a phrase with the English text "User", so this only adds a
        // translation to it.
        clsJezici().DodajLabelu(QStringLiteral("Korisnik"), nemacki, QStringLiteral("Benutzer"));
    }
    void TearDown() override {
        modMultiKulti::PonistiPrevode();
        BazaTest::TearDown();
    }
    // Name and id are set independently, so a test can pair a name with the id of another
    // language.
    void jezik(const QString& naziv, int id) {
        sesija().strJezik = naziv;
        sesija().lngJzId = id;
    }
    // Known only once SetUp has added the language, which is why the table in PrevediTekst writes
    // -1 and the loop puts this id in its place.
    int nemacki = 0;
};

// By language kind. The interface language's id is English's where no look-up is expected, so
// a look-up would show.
TEST_F(MultiKultiDb, PrevediTekst) {
    // A jzId of 0 leaves the choice to the interface language; another value forces a look-up, so
    // "Korisnik" with 3 gives "User" even under Srpski_Latinica. Plain "Srpski" is looked up like
    // a foreign language. Cyrillic conversion takes both the sign for a letter ("D`ep") and the
    // letter itself ("Obračun"). A text without a translation comes back with its outer blanks.
    const struct {
        const char* jezik;
        int jzIdJezika;
        const char* tekst;
        int jzId;
        QString ocekivano;
    } slucajevi[] = {
        {"Srpski_Latinica", 3, "Korisnik", 0, QStringLiteral("Korisnik")},
        {"Srpski_Latinica", 3, "Korisnik", 3, QStringLiteral("User")},
        {"Srpski", 3, "Korisnik", 0, QStringLiteral("User")},
        {"Srpski_Cirilica", 3, "Korisnik", 0, QStringLiteral("Корисник")},
        {"Srpski_Cirilica", 3, "Ljubav i D`ep", 0, QStringLiteral("Љубав и Џеп")},
        {"Srpski_Cirilica", 3, "Obračun", 0, QStringLiteral("Обрачун")},
        {"Engleski", 3, "Korisnik", 0, QStringLiteral("User")},
        {"Engleski", 3, " Nema prevoda  ", 0, QStringLiteral(" Nema prevoda  ")},
        {"Engleski", 3, "", 0, QString()},
        {"Nemacki", -1, "Korisnik", 0, QStringLiteral("Benutzer")},
        {"Nemacki", -1, "Korisnici", 0, QStringLiteral("Korisnici")},
    };
    for (const auto& s : slucajevi) {
        jezik(QString::fromLatin1(s.jezik), s.jzIdJezika < 0 ? nemacki : s.jzIdJezika);
        // The text is read as UTF-8 because one case holds "č"; the language names are plain
        // ASCII.
        EXPECT_EQ(modMultiKulti::PrevediTekst(QString::fromUtf8(s.tekst), s.jzId), s.ocekivano)
            << s.jezik << " " << s.tekst;
    }
}

// A language named in the call wins over the interface language.
TEST_F(MultiKultiDb, PrevediNaJezik) {
    jezik(QStringLiteral("Engleski"), 3);
    EXPECT_EQ(modMultiKulti::PrevediNaJezik(QStringLiteral("Korisnik"), 2,
                                            QStringLiteral("Srpski_Cirilica")),
              QStringLiteral("Корисник"));
    // With an empty name the id alone decides. With id 0 as well, as in the next call, the
    // interface language is used.
    EXPECT_EQ(modMultiKulti::PrevediNaJezik(QStringLiteral("Korisnik"), nemacki, QString()),
              QStringLiteral("Benutzer"));
    EXPECT_EQ(modMultiKulti::PrevediNaJezik(QStringLiteral("Korisnik"), 0, QString()),
              QStringLiteral("User"));
}

// One look-up per phrase and language: a changed row shows only once the kept translations
// are forgotten, by a phrase write, explicitly or by another connection.
TEST_F(MultiKultiDb, PrevodiSeCuvaju) {
    jezik(QStringLiteral("Engleski"), 3);
    // Writes past clsJezici, straight into the table, so nothing tells modMultiKulti that its kept
    // translation is out of date.
    const auto promeni = [&](const char* tekst) {
        Sql::izvrsi(
            db(),
            QStringLiteral("UPDATE Prevodi SET Prev_Tekst = :t WHERE Jz_Id = 3 AND Lbl_Id = "
                           "(SELECT Lbl_Id FROM Labele WHERE Lbl_NAZIV = 'Korisnik')"),
            {{QStringLiteral("t"), QString::fromLatin1(tekst)}});
    };
    // The leading blanks are trimmed before the look-up, so this finds the phrase "Korisnik".
    const auto prevod = [] { return modMultiKulti::PrevediTekst(QStringLiteral("  Korisnik")); };
    EXPECT_EQ(prevod(), QStringLiteral("User"));
    promeni("Operator");
    EXPECT_EQ(prevod(), QStringLiteral("User"));
    // The same phrase in another language has its own translation and must not get the kept
    // English one.
    EXPECT_EQ(modMultiKulti::PrevediTekst(QStringLiteral("Korisnik"), nemacki),
              QStringLiteral("Benutzer"));
    modMultiKulti::PonistiPrevode();
    EXPECT_EQ(prevod(), QStringLiteral("Operator"));

    promeni("Radnik");
    // The phrase written here is a different one, yet the new text of "Korisnik" shows afterwards:
    // a phrase write forgets more than its own phrase.
    clsJezici().DodajLabelu(QStringLiteral("Kasa"), 3, QStringLiteral("Till"));
    EXPECT_EQ(prevod(), QStringLiteral("Radnik"));

    promeni("Clan");
    // The extra semicolon only makes the connection string a different text. That is enough to
    // drop the kept translations, while the same rows are still read.
    sesija().strKonekcija = konString() + QStringLiteral(";");
    EXPECT_EQ(prevod(), QStringLiteral("Clan"));
}

// A phrase of 600 characters is looked up by its first 500, trimmed; untranslated it keeps
// all of its text.
TEST_F(MultiKultiDb, DugackaFraza) {
    jezik(QStringLiteral("Engleski"), 3);
    const QString pocetak = QString(500, u'A');
    // 2 blanks + 500 + 98 letters = 600 characters. Trimmed and cut to 500, it equals pocetak.
    const QString fraza = QStringLiteral("  ") + pocetak + QString(98, u'B');
    EXPECT_EQ(modMultiKulti::PrevediTekst(fraza), fraza);
    // The same phrase has just been looked up without success; after this write that earlier
    // result must not hide the new row.
    clsJezici().DodajLabelu(pocetak, 3, QStringLiteral("Dugo"));
    EXPECT_EQ(modMultiKulti::PrevediTekst(fraza), QStringLiteral("Dugo"));
}

TEST_F(MultiKultiDb, DajIdJezika) {
    EXPECT_EQ(modMultiKulti::DajIdJezika(QStringLiteral("Srpski_Cirilica")), 2);
    EXPECT_EQ(modMultiKulti::DajIdJezika(QStringLiteral("Nemacki")), nemacki);
    EXPECT_EQ(modMultiKulti::DajIdJezika(QStringLiteral("Nema")), -1);
    // An empty name does not reach the database.
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
    test::TestRukovalac poruke;
    EXPECT_EQ(modMultiKulti::DajIdJezika(QString()), 0);
    EXPECT_TRUE(poruke.poruke.empty());
    // The same closed connection makes a real name fail, which proves that the empty name above
    // was answered without a query.
    EXPECT_THROW(modMultiKulti::DajIdJezika(QStringLiteral("Engleski")), std::exception);
}

}  // namespace

/*
 * Runs clsJezici against a test database that already holds three languages and a set of phrases.
 * Reading methods leave their result in a record set that is a member of the object, so a test
 * calls such a method first and then reads the matching member. The helper redovi flattens a
 * record set into strings, which lets one expectation compare whole rows. Methods that write or
 * look something up are checked by their return value, and their effect by reading again.
 */
#include "core/jezici/clsJezici.h"

#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

class JeziciDb : public test::BazaTest {};

// Joins the named columns of a row with '|' and keeps the rows in record set order. Null is
// written as "<Null>", so a missing translation can be told from an empty one. A closed record set
// gives an empty list, just as one without rows does.
QStringList redovi(RecordSet& rs, const QStringList& kolone) {
    QStringList l;
    if (!rs.IsOpen()) return l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList r;
        for (const QString& k : kolone) {
            const QVariant v = rs.value(k);
            r << (v.isNull() ? QStringLiteral("<Null>") : v.toString());
        }
        l << r.join(u'|');
    }
    return l;
}

// The seeded languages, a new one, and the look-up by name.
TEST_F(JeziciDb, JeziciIPretragaPoNazivu) {
    clsJezici j;
    j.Izlistaj();
    EXPECT_EQ(
        redovi(j.rsLista,
               {QStringLiteral("Jz_Id"), QStringLiteral("Jz_Naziv"), QStringLiteral("Jz_Oznaka")}),
        (QStringList{QStringLiteral("1|Srpski_Latinica|LAT"),
                     QStringLiteral("2|Srpski_Cirilica|CIR"), QStringLiteral("3|Engleski|EN")}));
    const int id = j.Dodaj(QStringLiteral("Nemacki"), QStringLiteral("DE"));
    // The seeded rows hold ids 1 to 3, so a new row has to come after them; its exact number is
    // left open.
    EXPECT_GT(id, 3);
    j.Vidi(id);
    EXPECT_EQ(redovi(j.rsJedno, {QStringLiteral("Jz_Naziv")}),
              QStringList{QStringLiteral("Nemacki")});
    // "ENGLESKI" finds the seeded "Engleski", so the look-up ignores letter case. An unknown name
    // gives -1.
    for (const auto& [naziv, ocekivano] :
         {std::pair{"Nemacki", id}, std::pair{"ENGLESKI", 3}, std::pair{"Nema", -1}})
        EXPECT_EQ(j.NadjiPoNazivu(QString::fromLatin1(naziv)), ocekivano) << naziv;
}

// Adding reuses a phrase of the same text; the list shows every phrase with the language's
// translation or Null; changing and deleting work on the phrase and its translations.
TEST_F(JeziciDb, Labele) {
    clsJezici j;
    const int id = j.DodajLabelu(QStringLiteral("Kasa"), 3, QStringLiteral("Till"));
    ASSERT_GT(id, 0);
    // The id is that of the phrase, not of the translation, so it stays the same for another
    // language. The next call, again for language 3, replaces "Till" with "Cash desk".
    EXPECT_EQ(j.DodajLabelu(QStringLiteral("Kasa"), 2, QStringLiteral("Каса")), id);
    EXPECT_EQ(j.DodajLabelu(QStringLiteral("Kasa"), 3, QStringLiteral("Cash desk")), id);
    const QStringList kolone{QStringLiteral("Lbl_NAZIV"), QStringLiteral("Prev_Tekst")};
    j.VidiLabelu(id, 3);
    EXPECT_EQ(redovi(j.rsLabela, kolone), QStringList{QStringLiteral("Kasa|Cash desk")});
    // Language 1 was given no translation. The phrase row must still come back, with Null in the
    // translation column.
    j.VidiLabelu(id, 1);
    EXPECT_EQ(redovi(j.rsLabela, kolone), QStringList{QStringLiteral("Kasa|<Null>")});
    j.IzlistajLabele(3);
    const QStringList sve = redovi(j.rsLabele, kolone);
    EXPECT_TRUE(sve.contains(QStringLiteral("Kasa|Cash desk")));
    EXPECT_TRUE(sve.contains(QStringLiteral("Korisnici|Users")));
    j.IzlistajLabele(1);
    EXPECT_TRUE(redovi(j.rsLabele, kolone).contains(QStringLiteral("Korisnici|<Null>")));

    EXPECT_TRUE(j.IzmeniLabelu(id, QStringLiteral("Kasa 2"), 3, QStringLiteral("Till 2")));
    j.VidiLabelu(id, 3);
    EXPECT_EQ(redovi(j.rsLabela, kolone), QStringList{QStringLiteral("Kasa 2|Till 2")});
    {
        // Another phrase's text is refused.
        test::TestRukovalac poruke;
        // "Korisnici" is a seeded phrase with its own id, so this change would leave two phrases
        // with the same text.
        EXPECT_FALSE(j.IzmeniLabelu(id, QStringLiteral("Korisnici"), 3, QStringLiteral("x")));
    }
    EXPECT_TRUE(j.BrisiLabelu(id));
    // Counts in the table itself, over all languages: at this point the phrase has translations in
    // languages 2 and 3, and both must go with it.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Prevodi WHERE Lbl_Id = :l"),
                          {{QStringLiteral("l"), id}})
                  .toInt(),
              0);
    j.VidiLabelu(id, 3);
    EXPECT_EQ(j.rsLabela.RecordCount(), 0);
}

// The translation; the phrase itself without one; the phrase sent is its first 500
// characters without the blanks around it.
TEST_F(JeziciDb, Prevedi) {
    clsJezici j;
    // Exactly as long as the part of a phrase that is looked up. The last case below puts three
    // blanks before it and 100 letters after it: trimming first and cutting to 500 leaves these
    // 500 letters, while cutting first would keep only 497 of them and miss the row.
    const QString dugacka = QString(500, u'A');
    j.DodajLabelu(dugacka, 3, QStringLiteral("Dugo"));
    const struct {
        QString fraza;
        int jzId;
        QString prevod;
    } slucajevi[] = {
        {QStringLiteral("Korisnici"), 3, QStringLiteral("Users")},
        {QStringLiteral("  Korisnici "), 3, QStringLiteral("Users")},
        {QStringLiteral("Korisnici"), 1, QStringLiteral("Korisnici")},
        {QStringLiteral("Nema prevoda"), 3, QStringLiteral("Nema prevoda")},
        {QStringLiteral("   ") + dugacka + QString(100, u'B'), 3, QStringLiteral("Dugo")},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(j.Prevedi(s.fraza, s.jzId), s.prevod) << s.fraza.left(20).toStdString();
}

}  // namespace

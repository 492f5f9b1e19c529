// The move of a document to a business unit's database as one table of cases: cancelled
// export, no computer of the ordinal, an import that gives nothing or fails, the posting
// declined, done and refused; each time cnBaza and strKonekcija are the firm's again.
#include "core/racunari/PrenosNaPoslovnuJedinicu.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QTemporaryDir>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Sets up a firm's database with one unit and one computer, whose connection string leads to a
// separate SQLite file for the unit.
class PrenosNaPoslovnuJedinicuDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        jedinica = s("Provider=SQLite;Data Source=") + dir.filePath(s("pj.db"));
        // Opened under a name of its own and closed again, so that this preparation leaves no
        // connection to pj.db behind.
        modBaza::otvori(s("pripremaPJ"), jedinica, true);
        modBaza::zatvori(s("pripremaPJ"));
        // The unit's ordinal 3 is what the cases ask for; 4 matches no unit and stands for the
        // missing computer.
        const int pj = Sql::skalar(db(), s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, "
                                           "Pj_Naziv) VALUES (1, 3, 'Radnja') RETURNING Pj_Id"))
                           .toInt();
        Sql::izvrsi(db(),
                    s("INSERT INTO Racunari (Rac_NAZIV, Rac_ConnectionString, Pl_Id, Pj_Id) "
                      "VALUES ('R', :k, 1, :pj)"),
                    {{s("k"), jedinica}, {s("pj"), pj}});
    }
    // Deletes the folder and the unit's database in it when the fixture is destroyed.
    QTemporaryDir dir;
    QString jedinica;
    test::TestRukovalac poruke;
};

TEST_F(PrenosNaPoslovnuJedinicuDb, Slucajevi) {
    // What the import callback does: returns document id 41, returns 0 for no document, or throws
    // Greska.
    enum class Uvoz { Daje, Nula, Baca };
    // The fields up to proknjizeno steer a case: the exported file, the ordinal, the import, the
    // reply to the question and what the posting callback returns. The rest is expected, with
    // uvezeno and knjizeno telling whether those callbacks must have run.
    struct {
        const char* opis;
        QString fajl;
        int rbr;
        Uvoz uvoz;
        int odgovor;
        bool proknjizeno;
        bool rezultat;
        std::vector<const char*> poruke;  // the texts shown, in order (a prefix is enough)
        bool uvezeno, knjizeno;
    } const slucajevi[] = {
        {"otkazan izvoz",
         QString(),
         3,
         Uvoz::Daje,
         modOpsti::IzlazDa,
         true,
         false,
         {},
         false,
         false},
        {"nema racunara",
         s("d.mdb"),
         4,
         Uvoz::Daje,
         modOpsti::IzlazDa,
         true,
         false,
         {},
         false,
         false},
        {"uvoz bez dokumenta",
         s("d.mdb"),
         3,
         Uvoz::Nula,
         modOpsti::IzlazDa,
         true,
         false,
         {"Prenos na poslovnu jedinicu nije uspeo: Dokument nije prenet."},
         true,
         false},
        {"uvoz pada",
         s("d.mdb"),
         3,
         Uvoz::Baca,
         modOpsti::IzlazDa,
         true,
         false,
         {"Prenos na poslovnu jedinicu nije uspeo: Red 1"},
         true,
         false},
        {"bez knjizenja",
         s("d.mdb"),
         3,
         Uvoz::Daje,
         modOpsti::IzlazNe,
         true,
         true,
         {"Gotovo?"},
         true,
         false},
        {"proknjizeno",
         s("d.mdb"),
         3,
         Uvoz::Daje,
         modOpsti::IzlazDa,
         true,
         true,
         {"Gotovo?", "Proknji`en!"},
         true,
         true},
        {"knjizenje odbijeno",
         s("d.mdb"),
         3,
         Uvoz::Daje,
         modOpsti::IzlazDa,
         false,
         true,
         {"Gotovo?"},
         true,
         true},
    };
    // Taken before the first case and compared after each one, so a case that leaves the
    // connection switched, even after a thrown import, is caught at once.
    const QString pre = sesija().strKonekcija;
    const QString bazaPre = modBaza::cnBaza().databaseName();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Filled by the callbacks through references, and new for each case so that calls do not
        // carry over.
        QStringList uvezeno, knjizeno;
        poruke.poruke.clear();
        // The reply that the case gives to the question "Gotovo?".
        poruke.odgovori = {c.odgovor};
        const bool r = racunari::PrenesiNaPoslovnuJedinicu(
            {.rbrLagera = c.rbr,
             .izvezi = [&] { return c.fajl; },
             .uvezi = [&](const QString& fajl, int rbr) -> int {
                 // Notes the database in use at the moment of the call, as in "d.mdb@3@" followed
                 // by a path ending in pj.db. This proves that cnBaza already points to the unit
                 // during the import.
                 uvezeno << fajl + u'@' + QString::number(rbr) + u'@' +
                                modBaza::cnBaza().databaseName();
                 if (c.uvoz == Uvoz::Baca) throw Greska(s("Uvoz"), s("Red 1: neispravan broj"));
                 return c.uvoz == Uvoz::Nula ? 0 : 41;
             },
             .proknjizi =
                 [&](int id) {
                     // The id must be the 41 that the import returned, and the unit's database
                     // must still be the current one.
                     knjizeno << QString::number(id) + u'@' + modBaza::cnBaza().databaseName();
                     return c.proknjizeno;
                 },
             .opis = s("dokumenta"),
             .pitanje = s("Gotovo?"),
             .proknjizen = s("Proknji`en!"),
             .nijePrenet = s("Dokument nije prenet.")});
        // The result speaks of the transfer, not of the posting: a declined or refused posting
        // still gives true.
        EXPECT_EQ(r, c.rezultat);
        // Fatal on a mismatch, because the loop below indexes both lists by the same position.
        ASSERT_EQ(poruke.poruke.size(), c.poruke.size());
        for (std::size_t i = 0; i < c.poruke.size(); ++i) {
            EXPECT_TRUE(poruke.poruke[i].tekst.startsWith(s(c.poruke[i])))
                << poruke.poruke[i].tekst.toStdString();
            EXPECT_EQ(poruke.poruke[i].naslov, s("Prenos"));
        }
        // The exact count also rules out a second import, and for a cancelled export or an unknown
        // ordinal it demands none.
        ASSERT_EQ(uvezeno.size(), c.uvezeno ? 1 : 0);
        if (c.uvezeno)
            EXPECT_TRUE(uvezeno[0].startsWith(s("d.mdb@3@"))) << uvezeno[0].toStdString();
        if (c.uvezeno) EXPECT_TRUE(uvezeno[0].endsWith(s("pj.db"))) << uvezeno[0].toStdString();
        // Posting runs only after an import that gave a document and a positive reply.
        ASSERT_EQ(knjizeno.size(), c.knjizeno ? 1 : 0);
        if (c.knjizeno) EXPECT_TRUE(knjizeno[0].startsWith(s("41@")));
        if (c.knjizeno) EXPECT_TRUE(knjizeno[0].endsWith(s("pj.db")));
        EXPECT_EQ(sesija().strKonekcija, pre);
        EXPECT_EQ(modBaza::cnBaza().databaseName(), bazaPre);
    }
}

}  // namespace

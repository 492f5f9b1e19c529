// The assembled program and the yearly PPP return: the members of clsStampa (with the second
// names of the files) are declared entry points and off the list of names to come, the four
// layouts and the procedures are registered, and the six menu entries print the parts and write
// the two files; the certificates' entry opens their print.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zorel;

namespace {

// Runs the yearly PPP return from its menu entries and looks at what reaches the print preview and
// the disk. The fixture answers the year and file dialogs itself, counts previews in predato and
// sends files to a temporary directory, so the menu commands run unattended. One test checks names
// and registrations; the other builds a minimal payroll for March 2026 and compares the preview
// counts, one line of the written file and the closing message.
#define S QStringLiteral

class ProgramPPPDb : public test::BazaTest, public test::TihiIzbori {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // pregled is a bool, so predato grows by 1 for a preview and by 0 for other output.
        okvirStampe::postaviPredaju([this](auto, bool pregled) { predato += pregled; });
    }
    // The print hook captures this, so it is cleared while the fixture still exists.
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        BazaTest::TearDown();
    }
    using TihiIzbori::prikazi;
    // The year must agree with the payroll inserted in the menu test, which is dated March 2026.
    // The using-declaration above keeps the other prikazi overloads visible, which these overrides
    // would otherwise hide.
    void prikazi(izbori::Godine& g) override {
        g.lngGodina = 2026;
        g.Izbor = true;
    }
    void prikazi(izbori::FajlaNovog& f) override { f.Path = dir.filePath(f.strIniIme); }
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }

    test::TestRukovalac poruke;
    QTemporaryDir dir;
    int predato = 0;
};

TEST_F(ProgramPPPDb, ClanoviSuUlazi) {
    const QStringList ulazi = modMetod::Ulazi(S("clsStampa"));
    for (const char* clan : {"Odstampaj_PPP_1", "Odstampaj_PPP_2", "Odstampaj_PPP_3",
                             "Odstampaj_PPP_4", "Odstampaj_PPP_2_Elektronski",
                             "Odstampaj_PPP_3_Elektronski", "Odstampaj_PPP_Pojedinacni"}) {
        SCOPED_TRACE(clan);
        EXPECT_TRUE(ulazi.contains(QLatin1String(clan)));
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("clsStampa.") + QLatin1String(clan)));
    }
    EXPECT_TRUE(ulazi.contains(S("Odstampaj_PPP_2_Elekronski")));
    EXPECT_TRUE(ulazi.contains(S("Odstampaj_PPP_3_Elektonski")));
    for (const char* r : {"rptPPP_1", "rptPPP_2", "rptPPP_3", "rptPPP_4", "rptPPP_Pojedinacni"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(r))) << r;
    for (const char* p :
         {"s_Obracuni_Plata_PPP_2", "s_Obracuni_Plata_PPP_3", "s_Obracuni_Plata_PPP_Broj_Primalaca",
          "s_Obracuni_Plata_PPP_Lista_Primalaca", "s_Obracuni_Plata_PPP_3_Za_Pojedinacni"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
}

TEST_F(ProgramPPPDb, IzMenija) {
    // The inserts form a chain in which a row needs the id returned before it: person, employment,
    // payroll, payslip, and last the payslip's items.
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES ('Perić', 'Ana', "
           "'0101990710011') RETURNING Fl_Id");
    const int rad =
        id("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Od) VALUES (1, :f, :d) RETURNING Rad_Id",
           {{S("f"), fl}, {S("d"), QDate(2020, 1, 1).startOfDay()}});
    const int op =
        id("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Mesec, Op_Datum) VALUES (1, 1, :m, :m) "
           "RETURNING Op_Id",
           {{S("m"), QDate(2026, 3, 1).startOfDay()}});
    const int plt = id(
        "INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) VALUES (:o, :r, -1) RETURNING Plt_Id",
        {{S("o"), op}, {S("r"), rad}});
    // Both schema elements get 99.99, and rounding turns them into the two values of 100 in the
    // file line below.
    Sql::izvrsi(db(),
                S("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) SELECT "
                  ":p, Sop_Id, 3.333, 99.99 FROM Shema_Obracuna_Plata WHERE Sop_Element IN "
                  "('UKUPNA_BRUTO_ZARADA', 'RADNIK_POREZ')"),
                {{S("p"), plt}});
    for (const char* naziv :
         {"PPP obrazac - deo I", "PPP obrazac - deo II", "PPP obrazac - deo III",
          "PPP obrazac - deo IV", "PPP deo II - elektronski", "PPP deo III - elektronski"}) {
        SCOPED_TRACE(naziv);
        EXPECT_TRUE(test::PokreniIzMenija(db(), QString::fromUtf8(naziv)));
    }
    // Four of the six entries open a preview; the two electronic ones leave the count alone.
    EXPECT_EQ(predato, 4);
    // The certificates from their entry: the recipient's page in the viewer.
    EXPECT_TRUE(test::PokreniIzMenija(
        db(), QString::fromUtf8("Potvrda o plaćenim porezima i doprinosima po odbitku")));
    EXPECT_EQ(predato, 5);
    QFile f(dir.filePath(S("Deo2.Txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Index 1 is the second line of the file. The ć of Perić is written as }, as in the YUSCII
    // code table, and the carriage return remains because the split is on the line feed alone.
    EXPECT_EQ(f.readAll().split('\n').value(1),
              QByteArray("0101990710011;Ana;Peri};100;100;0;0;0\r"));
    EXPECT_FALSE(QFile::exists(dir.filePath(S("Deo3.Txt"))));  // no payments: no file
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Gotovo."));
}

}  // namespace

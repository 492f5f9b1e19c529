// The pre-invoice prints: the tables of layout values of both registers, the print row's rules, and
// every layout value's routine over one pre-invoice with cents and a fractional quantity: the drawn
// page shows the stored total in figures and words in the Serbian form, and no text over another.
#include "sales/predracuni/StampaPredracuna.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/izlazne/clsZir.h"
#include "sales/predracuni/ListaPredracuna.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "sales/predracuni/rptZIPR.h"
#include "sales/stampa/OkvirStampe.h"
#include "tests/sales/stampa/StampaIRDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/forma/modRs.h"
#include "ui/report/Crtac.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zorel {
namespace {

using stampaZipr::Osnova;

// Matching ignores case but not blanks: "tip 1" finds StampaDorazoTip1, while " TIP 1" with its
// leading blank finds nothing. The domestic and the foreign table are looked up separately, so
// ABREL has a domestic routine and an empty foreign one. An empty name is a valid answer and means
// that the value prints nothing.
TEST(StampaPredracuna, TabeleVrednosti) {
    struct Slucaj {
        const char* vrednost;
        const char* domaca;
        const char* ino;
    };
    // A new layout value needs its row here with both routine names. Values that share a routine,
    // as TIP 2 and PLEVA do with StampaDorazo, still stand one by one, because the lookup goes by
    // the value.
    const Slucaj slucajevi[] = {
        {"ABREL", "StampaPDVAbrel", ""},
        {"TISEN", "StampaPDVAbrel", ""},
        {"TIP 5", "StampaPDVMarvok", ""},
        {"KRESIN", "StampaKreSin", "StampaKreSinIno"},
        {"KOLMAR", "StampaKolmar", ""},
        {"BRAVEN", "StampaNorvo", ""},
        {"TIP 3", "StampaNorvo", "StampaTip3Ino"},
        {"tip 1", "StampaDorazoTip1", "StampaQZIno"},
        {"TORNAL", "StampaDorazoTip1", ""},
        {"TIP 2", "StampaDorazo", "StampaQZIno"},
        {"PLEVA", "StampaDorazo", "StampaQZIno"},
        {"MORIK", "StampaDorazoQZ", "StampaQZIno"},
        {"ZEMBA", "StampaDorazoZemba", ""},
        {"FISKAL", "StampaTip4", ""},
        {"TIP 4", "StampaTip4", "StampaTip4Ino"},
        {"FIDRA", "StampajZIPR_Fidra", ""},
        {"SALTENA", "StampajZIPR_Saltena", ""},
        {"SEVRA", "StampajZIPR_Sevra", ""},
        {"BRODAN", "StampajZIPR_Brodan", ""},
        {"RUDALOV", "", ""},
        {"VZN", "", ""},
        {"DORAZO", "", ""},
        {"TIP 6", "", ""},
        {"FARM", "", ""},
        {"", "", ""},
        {" TIP 1", "", ""},
    };
    for (const Slucaj& c : slucajevi) {
        EXPECT_EQ(stampaZipr::RutinaPredracuna(s(c.vrednost)), s(c.domaca)) << c.vrednost;
        EXPECT_EQ(stampaZipr::RutinaPredracunaIno(s(c.vrednost)), s(c.ino)) << c.vrednost;
    }
    // Every routine of the tables is built.
    for (const QStringList& l :
         {stampaZipr::VrednostiPredracuna(), stampaZipr::VrednostiPredracunaIno()})
        for (const QString& v : l) {
            // Both tables are asked about a value, whichever list it came from. An empty answer is
            // skipped, since a value may have a routine in one table and none in the other.
            for (const QString& r :
                 {stampaZipr::RutinaPredracuna(v), stampaZipr::RutinaPredracunaIno(v)})
                if (!r.isEmpty()) EXPECT_TRUE(stampaZipr::Rutine().contains(r)) << r.toStdString();
        }
}

// Gives a record set of one line with the cursor on it, ready for RedPredracuna, which reads the
// current row. The columns are filled by position, so the order here must follow
// PredracunLista::NoveStavke.
RecordSet linija(double kolicina, double cena, double rabat, double stopa, double porez,
                 double vrednost) {
    RecordSet rs = PredracunLista::NoveStavke();
    // The rate goes in as a whole number, so a fractional rate would lose its decimals here.
    rs.dodajRed({1, 1, 1, 3, s("A1"), s("Vijak"), s("kom"), kolicina, cena, rabat, int(stopa),
                 porez, vrednost, 0.0, -1, QString()});
    // Loading is closed before the cursor moves to the first row; RedPredracuna is then handed a
    // set that already stands on its line.
    rs.zavrsiUcitavanje();
    rs.MoveFirst();
    return rs;
}

// Checks how RedPredracuna turns a stored line into a print row: the chosen Osnova decides how the
// base is reckoned, and the rate k divides the money amounts but not the VAT rate or the
// description.
TEST(StampaPredracuna, PravilaReda) {
    struct Slucaj {
        double kolicina, cena, rabat, stopa, porez, vrednost;
        Osnova osnova;
        double k;
        double ocekivanaCena, ocekivanaOsnovica;
    };
    // Domaca takes quantity x price less the discount: 2 x 150 less 10 % is 270. SaPorezom adds
    // the tax and leaves the discount out: 2 x 100 x 1.2 is 240. VrednostBezPoreza subtracts the
    // stored tax from the stored value: 216 - 36 is 180. At k = 100 the fourth line's price 1000
    // becomes 10 and its base 2700 becomes 27. The base isn't rounded: 3.333 x 99.99 stays
    // 333.26667.
    const Slucaj slucajevi[] = {
        {2, 150, 10, 10, 27, 297, Osnova::Domaca, 1, 150, 270},
        {2, 100, 10, 20, 36, 216, Osnova::SaPorezom, 1, 100, 240},
        {2, 100, 10, 20, 36, 216, Osnova::VrednostBezPoreza, 1, 100, 180},
        {3, 1000, 10, 10, 270, 2970, Osnova::Domaca, 100, 10, 27},
        {3.333, 99.99, 0, 20, 66.653, 399.920, Osnova::Domaca, 1, 99.99, 3.333 * 99.99},
        {7.5, 12.40, 0, 20, 18.60, 111.60, Osnova::Domaca, 1, 12.40, 93},
    };
    for (const Slucaj& c : slucajevi) {
        const stampaIR::Red r = stampaZipr::RedPredracuna(
            linija(c.kolicina, c.cena, c.rabat, c.stopa, c.porez, c.vrednost), true, c.osnova, c.k);
        EXPECT_NEAR(r.cena.toDouble(), c.ocekivanaCena, 1e-9);
        EXPECT_NEAR(r.osnovica, c.ocekivanaOsnovica, 1e-9);
        EXPECT_NEAR(r.porez, c.porez / c.k, 1e-9);
        EXPECT_NEAR(r.vrednost, c.vrednost / c.k, 1e-9);
        EXPECT_EQ(r.opis, s("A1 Vijak"));
        EXPECT_EQ(r.stopa, c.stopa);
    }
    // The second argument puts the goods' code before the name; with false the name stands alone.
    EXPECT_EQ(stampaZipr::RedPredracuna(linija(1, 1, 0, 20, 0, 1), false).opis, s("Vijak"));
}

// Fixes the number of layouts and checks that the name given to Napravi is the one the built
// report carries. A layout added to Imena() must come with its own report, or the name or section
// check fails.
TEST(StampaPredracuna, IzgledaJeCetrnaest) {
    const QStringList imena = rptZIPR::Imena();
    EXPECT_EQ(imena.size(), 14);
    for (const QString& ime : imena) {
        const report::Izvestaj r = rptZIPR::Napravi(ime, {18, 8, {}});
        EXPECT_EQ(r.ime, ime);
        EXPECT_FALSE(r.sekcije().empty()) << ime.toStdString();
    }
    // Each carries the pre-invoice's title.
    for (const QString& ime : imena) {
        report::Izvestaj r = rptZIPR::Napravi(ime, {18, 8, {}});
        // Some layouts hold the title in lblRacun, others in lblBroj, so the second is tried when
        // the first is missing. The assertion stops the test before a null object is read.
        const report::Objekat* naslov = r.objekatAkoPostoji(s("lblRacun"));
        if (!naslov) naslov = r.objekatAkoPostoji(s("lblBroj"));
        ASSERT_NE(naslov, nullptr) << ime.toStdString();
        EXPECT_TRUE(naslov->tekst.startsWith(s("PREDRA^UN")) ||
                    naslov->tekst.startsWith(s("Predra~un")))
            << ime.toStdString() << " " << naslov->tekst.toStdString();
    }
    // The texts are in the 7-bit Serbian form, where ^ stands for Č, ~ for č and ` for ž. They are
    // compared as stored in the layout, before any conversion for display.
    report::Izvestaj d = rptZIPR::Napravi(s("rptZIPR_Dorazo"), {18, 8, {}});
    EXPECT_EQ(d.objekat(s("lblRacun"))->tekst, s("PREDRA^UN BR:"));
    EXPECT_EQ(d.objekat(s("lblRokVazenja"))->tekst, s("Rok va`enja:"));
}

// Every layout lays out and draws from its sample rows: Serbian numbers, no text over another.
TEST(StampaPredracuna, IzglediSeCrtaju) {
    // Registration comes before the loop, because the layouts are then looked up by name in the
    // report registry.
    rptZIPR::Registruj();
    QTemporaryDir dir;
    for (const QString& ime : rptZIPR::Imena()) {
        SCOPED_TRACE(ime.toStdString());
        const report::PrijavaIzvestaja* p = report::nadjiIzvestaj(ime);
        ASSERT_NE(p, nullptr);
        // The registry entry gives both the report and its sample rows, so the layout is drawn
        // without a database.
        const auto m = p->napravi().slozi(p->primer());
        EXPECT_GE(m->brojStrana(), 1);
        test::StraneIzgleda strane(*m);
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
        // The file goes into the temporary folder, which Qt deletes with its contents when the
        // test ends.
        const QString pdf = dir.filePath(ime + s(".pdf"));
        EXPECT_TRUE(report::Crtac::izveziPdf(*m, pdf));
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }
}

// rptZIPR_Dorazo's own rules: the three one-line texts hide under 5 characters, the due-date
// label only with a date, the validity date moving with the "DESNO" buyer block.
TEST(StampaPredracuna, PravilaDorazoa) {
    struct Slucaj {
        const char* mestoIsporuke;
        bool prikazano;
    };
    // The length counts blanks: "Novi " has 5 characters and shows its section, "Novi" has 4 and
    // hides it.
    for (const Slucaj& c : {Slucaj{"Novi ", true}, Slucaj{"Novi", false}, Slucaj{"", false}}) {
        report::Izvestaj r = rptZIPR::Dorazo({18, 8, {}});
        r.objekat(s("txtMestoIsporuke"))->tekst = s(c.mestoIsporuke);
        rptZIPR::SloziDorazo(r, rptIR_Dorazo::Primer(), {});
        EXPECT_EQ(r.sekcija(s("secMestoIsporuke"))->vidljiva, c.prikazano) << c.mestoIsporuke;
        // No due date was put into txtValuta, so its label must be hidden after the layout step.
        EXPECT_FALSE(r.objekat(s("lblValuta"))->vidljiv);
    }
    // The price less its discount: 100 less 12.5 % is 87.50.
    {
        report::Izvestaj r = rptZIPR::Dorazo({18, 8, {}});
        const auto m = rptZIPR::SloziDorazo(r, rptIR_Dorazo::Primer(), {});
        // Objekti gives the names of the objects that print the number, which ties 87.50 to
        // fldNetoCena and not to some other text on the page.
        EXPECT_TRUE(test::StraneIzgleda(*m).Objekti(87.5).contains(s("fldNetoCena")));
    }
    report::Izvestaj r = rptZIPR::Dorazo({18, 8, {}});
    // The date and the visibility of its label are set before SloziDorazo runs, as it works on the
    // report it is given; with a date in place it must leave the label shown.
    r.objekat(s("txtValuta"))->tekst = s("10.07.2026");
    r.objekat(s("lblValuta"))->vidljiv = true;
    rptIR_Dorazo::Okruzenje o;
    // Lower case on purpose: the buyer block's position is recognised whatever the case of its
    // letters.
    o.pozicijaKupca = s("desno");
    const auto m = rptZIPR::SloziDorazo(r, rptIR_Dorazo::Primer(), o);
    EXPECT_TRUE(r.objekat(s("lblValuta"))->vidljiv);
    // These are left edges in the layout's own units. The validity date and its label move
    // together with the buyer's name, and the overlap check below confirms that the moved texts
    // still leave each other room.
    EXPECT_EQ(r.objekat(s("txtRokVazenja"))->levo, 2400);
    EXPECT_EQ(r.objekat(s("lblRokVazenja"))->levo, 180);
    EXPECT_EQ(r.objekat(s("txtNaziv"))->levo, 5600);
    test::StraneIzgleda(*m).BezPreklapanja();
}

// Fixture for prints from stored data. A test writes a header and its lines through the register's
// own classes, sets the layout value in the session, and reads the result from predato, which
// collects the prints handed over. A test that prints more than once clears predato in between,
// because the checks count its entries.
class StampaPredracunaDb : public StampaIRDb {
  protected:
    // Stores a header without lines and returns its id, which the line helper needs. The initial
    // values are set first and the test's own after them, so that the latter stand. The three
    // dates differ from one another, so a print that took the wrong one would show it.
    int predracun(int plId, int flId = -1, double kurs = 1) {
        clsIzlazniPredracun z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(false));
        z.lngZlgId = magacin;
        z.lngPlId = plId;
        z.lngFlId = flId;
        z.datDatum = dan(2026, 6, 10);
        z.datValuta = dan(2026, 7, 10);
        z.datRokVazenja = dan(2026, 6, 30);
        z.dblKurs = kurs;
        // The CR LF matters: Tip1Tekstovi checks how the line break comes out in the printed note.
        z.strNapomena = s("Prvi red\r\nDrugi red");
        return z.Dodaj();
    }
    // Adds one line to a stored header. The tax goes in as the id of its rate, 4 for 20 % and 5
    // for 10 %, not as the percentage; the discount is a percentage and defaults to none.
    void stavkaPredracuna(int ziprId, int robId, double kolicina, double cena, int porId,
                          double rabat = 0) {
        clsIzlazniPredracunStavke st;
        st.lngZiprId = ziprId;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(ziprId));
        st.lngRobId = robId;
        st.lngPorId = porId;
        st.lngZlgId = magacin;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        st.dblRabat = rabat;
        EXPECT_GT(st.Dodaj(ziprId), 0);
    }
    // The lines are read from the database at this moment, so the call must be built after the
    // last line is added. The buyer passed is kupac even for a pre-invoice whose stored buyer was
    // changed; in KupciPoClanu the differing outcomes therefore come from the stored header.
    stampaZipr::Poziv pozivPredracuna(int ziprId) {
        clsIzlazniPredracunStavke st;
        st.NapuniListu(ziprId);
        stampaZipr::Poziv p;
        p.ziprId = ziprId;
        p.plId = kupac;
        p.stavke = PredracunLista::NapuniStavke(st.rsLista);
        return p;
    }
    // Reads the total kept in the header. The tests never write it themselves: adding the lines
    // brings it up to date, and the printed totals and words are compared with it.
    double vrednostPredracuna(int ziprId) {
        return modStandardneFunkcije::DajBrojPolja(Sql::skalar(
            db(), s("SELECT Zipr_Vrednost FROM Zi_Pred WHERE Zipr_Id = :z"), {{s("z"), ziprId}}));
    }
    // A pre-invoice of 7.5 @ 12.40 at 20 % and 3.333 @ 99.99 at 10 %.
    int primer(int plId, int flId = -1, double kurs = 1) {
        // The header has to exist before the lines, which are stored under its id.
        const int z = predracun(plId, flId, kurs);
        // The goods are created once in a test and reused by later calls, so several pre-invoices
        // can share A1 and B2 without adding them again.
        if (robaA == 0) {
            robaA = artikal("A1", "Vijak");
            robaB = artikal("B2", "Matica");
        }
        stavkaPredracuna(z, robaA, 7.5, 12.40, 4);
        stavkaPredracuna(z, robaB, 3.333, 99.99, 5);
        return z;
    }
    // Zero means that the goods haven't been created yet; primer and the foreign print's helper
    // test for it.
    int robaA = 0, robaB = 0;
};

TEST_F(StampaPredracunaDb, SvakaVrednostCrtaIznose) {
    const int z = primer(kupac);
    // The lines come to 111.60 and 366.60. Rounding just once, at the end, would make the second
    // 366.593 and the total 478.19, so 478.20 shows that the lines are rounded one by one.
    const double vrednost = vrednostPredracuna(z);
    // 93 + 18.60 and 333.27 + 33.33, each line to the cent.
    EXPECT_NEAR(vrednost, 478.20, 1e-9);
    for (const QString& tip : stampaZipr::VrednostiPredracuna()) {
        SCOPED_TRACE(tip.toStdString());
        // Emptied for each value, so that the count below speaks of this print alone and an
        // earlier one can't pass for it.
        predato.clear();
        sesija().strTipIR = tip;
        stampaZipr::StampajPredracun(pozivPredracuna(z));
        // A value without a routine must leave nothing behind. The loop goes on from here, because
        // there is no page to examine below.
        if (stampaZipr::RutinaPredracuna(tip).isEmpty() ||
            !stampaZipr::Rutine().contains(stampaZipr::RutinaPredracuna(tip))) {
            EXPECT_TRUE(predato.empty());
            continue;
        }
        ASSERT_EQ(predato.size(), 1u);
        test::StraneIzgleda strane(*predato[0].model);
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
        strane.BezOdsecanja();
        // A quantity prints as typed wherever the layout prints quantities.
        if (const std::vector<QString> k = predato[0].sve("fldKolicina"); !k.empty())
            EXPECT_TRUE(std::find(k.begin(), k.end(), s("3,333")) != k.end());
        // FIDRA and SALTENA print the line amounts with tax: 93 + 18.60 is 111.60 and 333.27 +
        // 33.33 is 366.60. The other layouts print the amounts before tax.
        const bool saPorezom = tip == s("FIDRA") || tip == s("SALTENA");
        EXPECT_TRUE(strane.Ima(saPorezom ? 111.6 : 93)) << "the line's base";
        // 3,333 x 99,99 = 333,27 (366,60 with its 10 %, each to the cent).
        EXPECT_TRUE(strane.Ima(saPorezom ? 366.60 : 333.27)) << "the second line's base";
        // The tests read "-" as a field that isn't on the page. Layouts without the amount in
        // words are passed over; where it is printed, it must spell out the stored total and not a
        // sum made anew from the lines.
        const QString slovima = predato[0]["txtSlovima"];
        if (slovima != s("-") && !slovima.isEmpty())
            EXPECT_EQ(slovima, modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(
                                   vrednost, s("dinara"), s("para"))));
    }
    // MORIK's question and the two PDV members' preview question alone.
    for (const auto& m : poruke.poruke)
        EXPECT_TRUE(m.tekst == s("@elite li da se od{tampaju i op{ti uslovi poslovanja?") ||
                    m.tekst == s("@elite li da vidite kako izgleda {tampa pre {tampanja ?"))
            << m.tekst.toStdString();
}

// Which kinds of buyer a layout accepts: one in Pl_Id, one in Fl_Id, or none. A refusal shows as
// no print at all.
TEST_F(StampaPredracunaDb, KupciPoClanu) {
    const int pravno = primer(kupac);
    // Buyers changed after the lines, as the header dialog refuses a pre-invoice without one.
    const auto kupci = [this](int plId, int flId) {
        // The pre-invoice starts with a valid buyer and has both columns rewritten afterwards. An
        // id of 0 is bound as an empty QVariant, which stores NULL, so kupci(0, 0) leaves neither
        // buyer.
        const int z = primer(kupac);
        Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Pl_Id = :p, Fl_Id = :f WHERE Zipr_Id = :z"),
                    {{s("p"), plId > 0 ? QVariant(plId) : QVariant()},
                     {s("f"), flId > 0 ? QVariant(flId) : QVariant()},
                     {s("z"), z}});
        return z;
    };
    // The trailing underscore keeps this pre-invoice's id apart from the fixture's fizicko, the
    // buyer's id used in the same statement.
    const int fizicko_ = kupci(0, fizicko);
    const int bez = kupci(0, 0);
    struct Slucaj {
        const char* tip;
        int ziprId;
        bool stampa;
    };
    // TIP 1 prints for either kind of buyer but not without one; TIP 4 prints even without one.
    // FIDRA refuses a buyer in Fl_Id, whom QZ accepts, and BRODAN refuses a pre-invoice with no
    // buyer.
    const Slucaj slucajevi[] = {
        {"TIP 1", pravno, true}, {"TIP 1", fizicko_, true},  {"TIP 1", bez, false},
        {"TIP 4", bez, true},    {"FIDRA", fizicko_, false}, {"SEVRA", pravno, true},
        {"BRODAN", bez, false},  {"QZ", fizicko_, true},
    };
    for (const Slucaj& c : slucajevi) {
        predato.clear();
        sesija().strTipIR = s(c.tip);
        stampaZipr::StampajPredracun(pozivPredracuna(c.ziprId));
        EXPECT_EQ(predato.size(), c.stampa ? 1u : 0u) << c.tip << " " << c.ziprId;
    }
}

// One line of 2 @ 100 less 10 % at 20 %: SEVRA prints the value less the tax (180) as its base,
// FIDRA (whose base carries the tax, 240) prints no base; SEVRA's e-mail keeps its at sign.
TEST_F(StampaPredracunaDb, OsnovicaFidreISevre) {
    const int z = predracun(kupac);
    // The line is stored with 180 as its base, 36 of tax and a value of 216. SEVRA's 180 is 216 -
    // 36; FIDRA's 240 is 2 x 100 x 1.2 with the discount left out.
    stavkaPredracuna(z, artikal("C3", "Ekser"), 2, 100, 4, 10);
    // In the 7-bit form @ is the letter Ž, so an address converted like the other texts would come
    // out as aŽb.rs.
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_EMail = 'a@b.rs' WHERE Pl_Id = 1"));
    for (const auto& [tip, osnovica] : {std::pair{"FIDRA", 240.0}, std::pair{"SEVRA", 180.0}}) {
        predato.clear();
        sesija().strTipIR = s(tip);
        stampaZipr::StampajPredracun(pozivPredracuna(z));
        ASSERT_EQ(predato.size(), 1u) << tip;
        const test::StraneIzgleda strane(*predato[0].model);
        // One comparison covers both directions: the base must be found for SEVRA and must be
        // absent for FIDRA.
        EXPECT_EQ(strane.Ima(osnovica), s(tip) == s("SEVRA")) << tip;
        // The at sign survives the layouts' 7-bit texts.
        if (s(tip) == s("SEVRA")) EXPECT_EQ(predato[0]["txtEmail"], s("E-mail: a@b.rs"));
    }
}

TEST_F(StampaPredracunaDb, Tip1Tekstovi) {
    const int z = primer(kupac);
    // The number is stored with leading zeros to show that TIP 1 drops them: 0045/11 prints as
    // 45/11, the part after the slash unchanged.
    Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Zipr_Br_Dok = '0045/11' WHERE Zipr_Id = :z"),
                {{s("z"), z}});
    sesija().strTipIR = s("TIP 1");
    sesija().strVrstaDelatnosti = s("ZALMO");
    stampaZipr::StampajPredracun(pozivPredracuna(z));
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(predato[0]["txtBrDok"], s("45/11"));
    EXPECT_EQ(predato[0]["txtDatum"], s("10.06.2026"));
    EXPECT_EQ(predato[0]["txtRokVazenja"], s("30.06.2026"));
    // The stored CR LF comes out as a single CR, so the note keeps its two lines with one break
    // between them.
    EXPECT_EQ(predato[0]["txtNapomena"], s("Prvi red\rDrugi red"));
}

// TIP 1's page as a reader recomputes it: 3.333 @ 99.99 less 10 % at 20 % and 7.5 @ 12.40 at
// 10 %: each quantity as typed, the discount with its decimals, quantity x price less discount
// the line's base, base + VAT its amount, the total with VAT printed; nothing cut.
TEST_F(StampaPredracunaDb, Tip1Iznosi) {
    const int z = predracun(kupac);
    // 3.333 x 99.99 less 10 % is 299.940003, printed 299,94; its 20 % is 59.99 to the cent and the
    // line comes to 359.93. The second line is 93 + 9.30, that is 102.30, and both together make
    // 462.23.
    stavkaPredracuna(z, artikal("C3", "Ekser"), 3.333, 99.99, 4, 10);
    stavkaPredracuna(z, artikal("D4", "Zavrtanj"), 7.5, 12.40, 5);
    sesija().strTipIR = s("TIP 1");
    stampaZipr::StampajPredracun(pozivPredracuna(z));
    ASSERT_EQ(predato.size(), 1u);
    const Predato& p = predato[0];
    // Quantities keep a third decimal when they have one and otherwise show two, so 3.333 isn't
    // shortened to 3,33 and 7.5 is filled up to 7,50.
    EXPECT_EQ(p.sve("fldKolicina"), (std::vector<QString>{s("3,333"), s("7,50")}));
    EXPECT_EQ(p.sve("fldCena"), (std::vector<QString>{s("99,99"), s("12,40")}));
    EXPECT_EQ(p.sve("txtRabat"), (std::vector<QString>{s("10,00"), s("0,00")}));
    EXPECT_EQ(p.sve("fldIznosBezPDV"), (std::vector<QString>{s("299,94"), s("93,00")}));
    const auto broj = [](const QString& t) {
        // Turns a printed number back into a value: 1.234,56 becomes 1234.56. The dots must go
        // before the comma is replaced, or the new decimal point would be removed with them.
        return QString(t).remove(u'.').replace(u',', u'.').toDouble();
    };
    const std::vector<QString> pdv = p.sve("fldIznosPDV"), ukupno = p.sve("fldIznosSaPDV");
    ASSERT_EQ(pdv.size(), 2u);
    ASSERT_EQ(ukupno.size(), 2u);
    double zbir = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        // The tolerance admits one cent between amounts that were rounded separately, with a
        // little over for binary fractions.
        EXPECT_NEAR(broj(p.sve("fldIznosBezPDV")[i]) + broj(pdv[i]), broj(ukupno[i]), 0.0101) << i;
        zbir += broj(ukupno[i]);
    }
    const QString vrednost = report::formatirajBroj(vrednostPredracuna(z), s("##,##0.00"));
    EXPECT_EQ(p["lblUkupnoSaPDV"], s("Ukupno sa PDV-om:"));
    // The total appears in two fields, and both must show the header's stored value; the sum of
    // the printed lines may differ from it by one cent at most.
    EXPECT_EQ(p["txtZaUplatu"], vrednost);
    EXPECT_EQ(p["fldZaUplatu"], vrednost);
    EXPECT_NEAR(zbir, broj(vrednost), 0.0101);
    const test::StraneIzgleda strane(*p.model);
    strane.BezPreklapanja();
    strane.BezOdsecanja();
}

TEST_F(StampaPredracunaDb, QZDatumi) {
    struct Slucaj {
        bool valuta, rok;
        const char* txtValuta;
        const char* lblValuta;
    };
    // With a due date, txtValuta shows it under "Valuta:". With a validity date alone, that date
    // takes the same field and the label changes to "Rok važenja:", so the place isn't left empty.
    const Slucaj slucajevi[] = {
        {true, true, "10.07.2026", "Valuta:"},
        {true, false, "10.07.2026", "Valuta:"},
        {false, true, "30.06.2026", "Rok va`enja:"},
    };
    sesija().strTipIR = s("QZ");
    for (const Slucaj& c : slucajevi) {
        // A fresh pre-invoice for each case, as the statement below overwrites its dates; an empty
        // QVariant stores NULL for the missing one.
        const int z = primer(kupac);
        Sql::izvrsi(db(),
                    s("UPDATE Zi_Pred SET Zipr_Valuta = :v, Zipr_Rok_Vazenja = :r WHERE "
                      "Zipr_Id = :z"),
                    {{s("v"), c.valuta ? QVariant(dan(2026, 7, 10)) : QVariant()},
                     {s("r"), c.rok ? QVariant(dan(2026, 6, 30)) : QVariant()},
                     {s("z"), z}});
        predato.clear();
        stampaZipr::StampajPredracun(pozivPredracuna(z));
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(predato[0]["txtValuta"], s(c.txtValuta));
        EXPECT_EQ(predato[0]["lblValuta"], modFont::ZaPrikaz(s(c.lblValuta)));
        // The separate validity label is printed just when both dates are there. With the validity
        // date alone it would repeat what the due-date field already shows.
        EXPECT_EQ(predato[0]["lblRokVazenja"] != s("-"), c.valuta && c.rok);
    }
}

TEST_F(StampaPredracunaDb, InoKursevi) {
    struct Slucaj {
        const char* tip;
        double kurs;
        bool stampa;
        bool poruka;
    };
    // A zero rate can't divide the dinar amounts, so both layouts must stop with a message before
    // anything is printed.
    const Slucaj slucajevi[] = {
        {"TIP 3", 117.5, true, false},
        {"TIP 3", 0, false, true},
        {"TIP 4", 117.5, true, false},
        {"TIP 4", 0, false, true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.tip) + " " + std::to_string(c.kurs));
        const int z = primer(kupac, -1, c.kurs);
        // The currency is set along with the rate, because TIP 4 prints its mark in the label of
        // the amount to pay. It is found by the mark EUR, so the test doesn't depend on the
        // currency's id.
        Sql::izvrsi(db(),
                    s("UPDATE Zi_Pred SET Zipr_Kurs = :k, Val_Id = (SELECT Val_Id FROM Valute "
                      "WHERE Val_Oznaka = 'EUR') WHERE Zipr_Id = :z"),
                    {{s("k"), c.kurs}, {s("z"), z}});
        predato.clear();
        // Messages are emptied as well as prints, since a message left by an earlier case would
        // make a good print look refused.
        poruke.poruke.clear();
        sesija().strTipIR = s(c.tip);
        stampaZipr::StampajPredracunIno(pozivPredracuna(z));
        ASSERT_EQ(predato.size(), c.stampa ? 1u : 0u);
        EXPECT_EQ(!poruke.poruke.empty(), c.poruka);
        if (c.poruka) {
            EXPECT_EQ(poruke.poruke[0].tekst, s("Kurs za ra~un niste uneli!"));
        }
        if (c.stampa) {
            test::StraneIzgleda strane(*predato[0].model);
            strane.SamoSrpskiBrojevi();
            // 93 dinars at 117.5 are 0.79 to the cent. The first line's base is looked for in the
            // currency although the lines were stored in dinars.
            EXPECT_TRUE(strane.Ima(93 / 117.5)) << "the line's base in the currency";
            if (s(c.tip) == s("TIP 4")) {
                EXPECT_TRUE(predato[0]["lblZaUplatu"].endsWith(s("(EUR)")))
                    << predato[0]["lblZaUplatu"].toStdString();
                EXPECT_EQ(predato[0]["lblPorez18"], s("-"));
            }
        }
    }
}

}  // namespace
}  // namespace zorel

namespace zorel {
namespace {

// What single members set: TIP 1 in Cyrillic with its addresses kept Latin, MORIK's conditions
// on "Da", ZEMBA under a pre-printed letterhead, KOLMAR's one business unit as the place of
// issue, the PDV members' preview answer and the line list reloaded.
TEST_F(StampaPredracunaDb, TekstoviClanova) {
    const int z = primer(kupac);
    // The addresses are stored before the first print, so the Cyrillic page below has Latin texts
    // that it must leave alone.
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_EMail = 'a@b.rs', Pl_Web = 'b.rs' WHERE "
                        "Pl_Id = 1"));
    Sesija& se = sesija();
    {
        // Cyrillic needs both the session's flag and the choice 2. The flag is switched off right
        // after the print, before the assertions, so the following blocks print in the Latin
        // alphabet.
        se.blnVisejezicnost = true;
        opcija = 2;
        se.strTipIR = s("TIP 1");
        stampaZipr::StampajPredracun(pozivPredracuna(z));
        se.blnVisejezicnost = false;
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(predato[0]["txtEmail1"], s("E-mail: a@b.rs"));
        EXPECT_EQ(predato[0]["txtWeb"], s("Web: b.rs"));
        const std::vector<QString> opisi = predato[0].sve("fldOpis");
        ASSERT_FALSE(opisi.empty());
        EXPECT_TRUE(opisi[0].contains(QString::fromUtf8("Вијак"))) << opisi[0].toStdString();
        // The words are first turned from the 7-bit form into display letters and then into
        // Cyrillic. In the reverse order the signs standing for letters such as š would not yet be
        // letters when the alphabet is changed.
        EXPECT_EQ(
            predato[0]["txtSlovima"],
            modFont::LatinicaUCirilicuUnicode(modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(
                vrednostPredracuna(z), s("dinara"), s("para")))));
    }
    for (const int odgovor : {modOpsti::IzlazDa, modOpsti::IzlazNe}) {
        predato.clear();
        // A fresh list of answers is set for each run, as the print asks its question again. The
        // conditions are printed after "Da" and left out after "Ne"; the page itself is printed
        // either way.
        poruke.odgovori = {odgovor};
        se.strTipIR = s("MORIK");
        stampaZipr::StampajPredracun(pozivPredracuna(z));
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(predato[0]["txtUsloviPoslovanja"] != s("-"), odgovor == modOpsti::IzlazDa);
    }
    {
        predato.clear();
        // A letterhead height other than zero makes the layout leave out the firm's name and the
        // account label, which the paper already carries. It is set back to zero before the
        // assertions, so KOLMAR and the others print a full heading.
        se.lngVisinaZaglavlja = 1500;
        se.strTipIR = s("ZEMBA");
        stampaZipr::StampajPredracun(pozivPredracuna(z));
        se.lngVisinaZaglavlja = 0;
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(predato[0]["txtNazivMaticneFirme"], s("-"));
        EXPECT_EQ(predato[0]["lblTekRac1"], s("-"));
    }
    {
        // The business unit is added just before KOLMAR's print, which must take its name as the
        // place of issue; the id returned isn't needed.
        id(
            s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv, Pj_Adresa) VALUES (1, 'Radnja', "
              "'Glavna 1') RETURNING Pj_Id"));
        predato.clear();
        se.strTipIR = s("KOLMAR");
        stampaZipr::StampajPredracun(pozivPredracuna(z));
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(predato[0]["txtPjNaziv"], s("Radnja"));
        test::StraneIzgleda(*predato[0].model).BezPreklapanja();
    }
    {
        predato.clear();
        se.strTipIR = s("DERNA");
        stampaZipr::StampajPredracun(pozivPredracuna(z));
        ASSERT_EQ(predato.size(), 1u);
        clsIzlazniPredracun zp;
        ASSERT_TRUE(zp.PostaviSvojstva(z));
        // The title is taken from whichever of the two fields was printed; it must contain the
        // document's number as stored.
        const QString naslov =
            predato[0]["lblRacun"] != s("-") ? predato[0]["lblRacun"] : predato[0]["lblBroj"];
        EXPECT_EQ(naslov, modFont::ZaPrikaz(s("Predra~un br. ") + zp.strBrdok));
    }
    for (const char* tip : {"ABREL", "MARVOK"})
        for (const int odgovor : {modOpsti::IzlazDa, modOpsti::IzlazNe}) {
            predato.clear();
            poruke.odgovori = {odgovor};
            // Counts how often the print asks for the list to be reloaded. It must happen once,
            // whether the user chose the preview or not. The callback holds a reference to this
            // counter, which outlives the call.
            int osvezeno = 0;
            stampaZipr::Poziv p = pozivPredracuna(z);
            p.osveziStavke = [&] { ++osvezeno; };
            se.strTipIR = s(tip);
            stampaZipr::StampajPredracun(p);
            ASSERT_EQ(predato.size(), 1u) << tip;
            EXPECT_EQ(predato[0].pregled, odgovor == modOpsti::IzlazDa) << tip;
            EXPECT_EQ(osvezeno, 1) << tip;
        }
}

}  // namespace
}  // namespace zorel

namespace zorel {
namespace {

// The second register's three entries, each value compared in capitals on its own.
TEST(StampaPredracuna, TabeleDrugogRegistra) {
    using stampaZipr::Ulaz;
    struct Slucaj {
        const char* vrednost;
        const char* traka;
        const char* meni;
        const char* ino;
    };
    // PELIKA has a routine at all three entries, BRODAN at the toolbar and the menu, PASOR at the
    // toolbar alone, and PALMET a different one for foreign prints. The first register's table
    // doesn't apply here: ABREL has no routine, while TIP 6 and Dorazo, empty there, have one.
    const Slucaj slucajevi[] = {
        {"PELIKA", "StampaPDV", "StampaPDV", "StampaPDVIno"},
        {"pasor", "StampaTip4", "", ""},
        {"FISKAL", "StampaTip4", "", ""},
        {"TIP 6", "StampaTip4", "", ""},
        {"Dorazo", "StampaDorazo", "", ""},
        {"PALMET", "StampaDorazo", "", "StampaPalmetIno"},
        {"ZEMBA", "StampaDorazoZemba", "", ""},
        {"SELVAR", "StampaDorazoQZ", "", ""},
        {"KLIV", "StampaDorazoTip1", "", ""},
        {"BRODAN", "StampajZIPR_Norvo", "StampajZIPR_Norvo", ""},
        {"tip 3", "StampajZIPR_Norvo", "", ""},
        {"RAMIN", "", "", ""},
        {"TIP 5", "", "", ""},
        {"ABREL", "", "", ""},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.vrednost);
        EXPECT_EQ(stampaZipr::RutinaStampeListe(Ulaz::Traka, s(c.vrednost)), s(c.traka));
        EXPECT_EQ(stampaZipr::RutinaStampeListe(Ulaz::Meni, s(c.vrednost)), s(c.meni));
        EXPECT_EQ(stampaZipr::RutinaStampeListe(Ulaz::Ino, s(c.vrednost)), s(c.ino));
    }
    for (Ulaz u : {Ulaz::Traka, Ulaz::Meni, Ulaz::Ino})
        for (const QString& v : stampaZipr::VrednostiStampeListe(u)) {
            const QString r = stampaZipr::RutinaStampeListe(u, v);
            if (!r.isEmpty()) EXPECT_TRUE(stampaZipr::Rutine().contains(r)) << r.toStdString();
        }
}

// A line list carrying descriptions prints them (the goods' name for a blank one), without the
// code; without a discount the base is the price times the quantity.
TEST(StampaPredracuna, OpisIBezRabata) {
    // This list has other columns than NoveStavke, among them a description and the goods' own
    // name. RedPredracuna must cope with both, so a change to either column order touches these
    // rows.
    RecordSet rs = PredracunLista::NoveStavkeDevize();
    rs.dodajRed({1, s("Montaža"), s("kom"), 3.333, 99.99, 20.0, 66.65, 399.92, -1, 1, 1, 4,
                 s("Vijak"), 12.5, s("A1")});
    rs.dodajRed(
        {2, s("  "), s("kom"), 1.0, 10.0, 20.0, 2.0, 12.0, -1, 2, 1, 4, s("Vijak"), 0.0, s("A1")});
    rs.zavrsiUcitavanje();
    rs.MoveFirst();
    // BezRabata drops the discount from the base and from the printed percentage alike, so the row
    // agrees with itself: 333.26667 and 0. Domaca on the same line shows 12.5 and 333.26667 x
    // 0.875, about 291.608.
    const stampaIR::Red a = stampaZipr::RedPredracuna(rs, true, Osnova::BezRabata);
    EXPECT_EQ(a.opis, okvirStampe::UYu(s("Montaža")));
    EXPECT_EQ(a.rabat.toDouble(), 0);
    EXPECT_NEAR(a.osnovica, 3.333 * 99.99, 1e-9);
    const stampaIR::Red d = stampaZipr::RedPredracuna(rs, true, Osnova::Domaca);
    EXPECT_EQ(d.rabat.toDouble(), 12.5);
    EXPECT_NEAR(d.osnovica, 3.333 * 99.99 * 0.875, 1e-9);
    // The second line's description is two blanks, which counts as empty, so the goods' name is
    // printed. The code stays out even though the call asks for it.
    rs.MoveNext();
    EXPECT_EQ(stampaZipr::RedPredracuna(rs, true).opis, s("Vijak"));
}

// Reuses the stored pre-invoices of its parent and changes just the call, so both registers are
// tested on the same figures.
class StampaListePredracunaDb : public StampaPredracunaDb {
  protected:
    // The second register's call: its line list in dinars.
    stampaZipr::Poziv pozivListe(int ziprId) {
        clsIzlazniPredracunStavke st;
        st.NapuniListu(ziprId);
        stampaZipr::Poziv p;
        p.ziprId = ziprId;
        p.plId = kupac;
        // Rate 1 leaves the list in dinars. The foreign prints use this call too and do the
        // division by the pre-invoice's rate themselves.
        p.stavke = PredracunLista::NapuniStavkeDevize(st.rsLista, 1);
        // Asks StampaTip4 for an empty row after the lines; two lines then give three quantity
        // fields.
        p.prazanRedTip4 = true;
        // Asks StampaDorazo to print the due date, which the toolbar test looks for in txtValuta.
        p.rokUDorazu = true;
        return p;
    }
};

// Every toolbar value over 7.5 @ 12.40 and 3.333 @ 99.99: a drawn page with the first line's
// base and the total in words in dinars, no text over another; TIP 4 one empty row more.
TEST_F(StampaListePredracunaDb, SvakaVrednostTrake) {
    const int z = primer(kupac);
    const double vrednost = vrednostPredracuna(z);
    for (const QString& tip : stampaZipr::VrednostiStampeListe(stampaZipr::Ulaz::Traka)) {
        SCOPED_TRACE(tip.toStdString());
        predato.clear();
        sesija().strTipIR = tip;
        stampaZipr::StampajIzListe(stampaZipr::Ulaz::Traka, pozivListe(z));
        if (stampaZipr::RutinaStampeListe(stampaZipr::Ulaz::Traka, tip).isEmpty()) {
            EXPECT_TRUE(predato.empty());
            continue;
        }
        ASSERT_EQ(predato.size(), 1u);
        test::StraneIzgleda strane(*predato[0].model);
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
        EXPECT_TRUE(strane.Ima(93)) << "the line's base";
        EXPECT_TRUE(strane.Ima(3.333 * 99.99)) << "the second line's base";
        // The extra checks go by routine and not by layout value, as several values lead to the
        // same routine: PASOR, FISKAL and TIP 6 all print through StampaTip4.
        const QString rutina = stampaZipr::RutinaStampeListe(stampaZipr::Ulaz::Traka, tip);
        if (rutina == s("StampaTip4"))
            EXPECT_EQ(predato[0].sve("fldKolicina").size(), 3u) << "one empty row after two";
        if (rutina == s("StampaDorazo"))
            EXPECT_EQ(predato[0]["txtValuta"], okvirStampe::KratakDatum(dan(2026, 7, 10)));
        const QString slovima = predato[0]["txtSlovima"];
        if (slovima != s("-") && !slovima.isEmpty())
            EXPECT_EQ(slovima, modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(
                                   vrednost, s("dinara"), s("para"))));
    }
    // The menu entry: PASOR prints nothing, PELIKA on rptZipr_PDV.
    predato.clear();
    // PASOR has a toolbar routine but none for the menu, so the same value that printed above must
    // print nothing here.
    sesija().strTipIR = s("PASOR");
    stampaZipr::StampajIzListe(stampaZipr::Ulaz::Meni, pozivListe(z));
    EXPECT_TRUE(predato.empty());
    sesija().strTipIR = s("pelika");
    stampaZipr::StampajIzListe(stampaZipr::Ulaz::Meni, pozivListe(z));
    ASSERT_EQ(predato.size(), 1u);
    clsIzlazniPredracun zp;
    ASSERT_TRUE(zp.PostaviSvojstva(z));
    EXPECT_EQ(predato[0]["txtBrDok"], zp.strBrdok);
}

// The foreign prints: 2 @ 235 at 117.5 prints the price 2 and the base 4; without a rate both
// refuse with their message and print nothing; PALMET's look and its schedule.
TEST_F(StampaListePredracunaDb, InoKurseviIOdbijanja) {
    // Stores 2 @ 235 with the given rate; the price is chosen so that 235 / 117.5 is exactly 2.
    // The rate is written again after the line is added, which fixes what the print will find.
    const auto napravi = [this](double kurs) {
        const int z = predracun(kupac, -1, kurs);
        if (robaA == 0) robaA = artikal("A1", "Vijak");
        stavkaPredracuna(z, robaA, 2, 235, 4);
        Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Zipr_Kurs = :k WHERE Zipr_Id = :z"),
                    {{s("k"), kurs}, {s("z"), z}});
        return z;
    };
    const int sa = napravi(117.5);
    const int bez = napravi(0);
    for (const char* tip : {"PELIKA", "PALMET"}) {
        SCOPED_TRACE(tip);
        sesija().strTipIR = s(tip);
        predato.clear();
        poruke.poruke.clear();
        // The pre-invoice without a rate goes first. It must leave one message and no print, so
        // the next print needs no clearing and is the first entry in predato.
        stampaZipr::StampajIzListe(stampaZipr::Ulaz::Ino, pozivListe(bez));
        EXPECT_TRUE(predato.empty());
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Kurs za predra~un niste uneli!"));
        stampaZipr::StampajIzListe(stampaZipr::Ulaz::Ino, pozivListe(sa));
        ASSERT_EQ(predato.size(), 1u);
        test::StraneIzgleda strane(*predato[0].model);
        strane.BezPreklapanja();
        EXPECT_TRUE(strane.Ima(2)) << "the price";
        // 2 x 235 with 20 % VAT: 564 dinars, 4.80 in the currency.
        EXPECT_TRUE(strane.Ima(tip == std::string("PELIKA") ? 4 : 4.8)) << "the base or value";
    }
    clsIzlazniPredracun z;
    ASSERT_TRUE(z.PostaviSvojstva(sa));
    sesija().strTipIR = s("PALMET");
    // The user's choice changes PALMET's title alone here: 0 and 1 give a proforma invoice, 2 an
    // invoice, with the same document number behind it.
    for (int izbor : {0, 1, 2}) {
        SCOPED_TRACE(izbor);
        opcija = izbor;
        predato.clear();
        stampaZipr::StampajIzListe(stampaZipr::Ulaz::Ino, pozivListe(sa));
        ASSERT_EQ(predato.size(), 1u);
        const QString naslov =
            predato[0]["lblRacun"] != s("-") ? predato[0]["lblRacun"] : predato[0]["lblBroj"];
        EXPECT_EQ(naslov,
                  (izbor == 2 ? s("Invoice no. ") : s("Proforma invoice no. ")) + z.strBrdok);
    }
    // Puts the fixture's choice back to the first one, the state in which the loop began.
    opcija = 0;
}

// 30 % of 1,000 at rate 100: the description, 15 blanks, 3.00 and CR LF.
TEST_F(StampaListePredracunaDb, RasporedPlacanja) {
    const int z = predracun(kupac);
    // A pre-invoice without a payment schedule gives an empty text and not a heading or a blank
    // row.
    EXPECT_TRUE(stampaZipr::RasporedPlacanja(z, 1000, 100).isEmpty());
    clsZir zir;
    // The pre-invoice's id is the second argument, with 0 in the first. The instalments are
    // percentages of the total, 30 and 70.
    ASSERT_GT(zir.DodajVremenskuOdrednicuPlacanja(0, z, s("Avans"), 30), 0);
    ASSERT_GT(zir.DodajVremenskuOdrednicuPlacanja(0, z, s("Ostatak"), 70), 0);
    // 30 % of 1000.5 is 300.15, at rate 100 it is 3.0015 and prints as 3,00; 70 % gives 7.0035.
    // The instalments come in the order they were added, and the last one ends with CR LF too.
    EXPECT_EQ(stampaZipr::RasporedPlacanja(z, 1000.5, 100),
              s("Avans") + QString(15, u' ') + modRs::Formatiraj(3.0015, s("##,##0.00")) +
                  s("\r\n") + s("Ostatak") + QString(15, u' ') +
                  modRs::Formatiraj(7.0035, s("##,##0.00")) + s("\r\n"));
}

}  // namespace
}  // namespace zorel

// The assembled program and the salary calculation: the procedures it reaches are in the
// catalogue, and one salary of a run is made as the batch does (its rows from the scheme, the
// starting values, the recalculation) and recalculated after its hours are typed, on the
// program's start-up registrations.
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/plate/clsPlata_BUS.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDate>

using namespace zorel;

namespace {

// Takes one salary from an empty run to checked amounts. The test sets the rates, the month's
// hours, the run and one employee by SQL, lets clsPlata_BUS make the run's salaries, and then
// drives clsStavkePlata_BUS: form the rows, list them, set starting values, list again,
// recalculate. Both recalculations work on the rsLista recordset of that object, so it has to be
// listed afresh and placed on a row before each. The fixture sets the session fields before the
// test.
class ProgramObracunZaradaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().strTipIR.clear();
        sesija().blnDoprinosiUPrvomDelu = false;
    }
    // A query without a row gives an invalid value, which toInt turns into 0; the checks for an id
    // greater than 0 rely on this.
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramObracunZaradaDb, PlataKrozPokretanje) {
    for (const char* p :
         {"s_Stavke_Plata_Formiraj", "s_Stavke_Plata_Lista", "s_Stavke_Plata_Izmeni",
          "s_Stavke_Plata_Daj_Najmanju_Zaradu", "s_Stavke_Plata_Broj_Plata_Istog_Tipa",
          "s_Stavke_Plata_Broj_Radnika_Po_Tipovima",
          "s_Stavke_Plata_Daj_Prethodnu_Osnovicu_Za_Doprinose",
          "s_Stavke_Plata_Daj_Prethodni_Bruto", "s_Obracuni_Plata_Prosecna_Vrednost_Casa_Za_Drzavu",
          "s_Radi_Daj_Staz", "s_Krediti_Radnika_Lista", "s_Uplate_Rata_Kredita_Lista",
          "s_Uplate_Rata_Kredita_Dodaj", "s_Uplate_Rata_Kredita_Brisi",
          "s_Mesecni_Parametri_Obracuna_Zarada_Vidi_Po_Datumu"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    EXPECT_TRUE(clsStavkePlata_BUS::ProveriShemu().nedostaju.empty());

    // The rates are fixed here so that the amounts expected below do not depend on the seeded
    // scheme. The first pair names its type, and the braces after it are converted to that type.
    for (const auto& [kod, procenat] : {std::pair{"RADNIK_PIO", 10.5},
                                        {"RADNIK_ZDRAVSTVO", 5.15},
                                        {"RADNIK_NEZAPOSLENI", 0.75},
                                        {"RADNIK_POREZ", 10.0},
                                        {"POSLODAVAC_PIO", 10.0}})
        Sql::izvrsi(db(),
                    s("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = :p WHERE Sop_Element = :e"),
                    {{s("p"), procenat}, {s("e"), QString::fromLatin1(kod)}});
    // Of the month's 176 hours 8 are holiday, which leaves the 168 that are typed in later to fill
    // the month.
    Sql::izvrsi(db(),
                s("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                  "Mpoz_Broj_Radnih_Sati, Mpoz_Broj_Sati_Praznika) VALUES (:m, 176, 8)"),
                {{s("m"), QDate(2026, 3, 1).startOfDay()}});
    const int op =
        broj(s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec, Op_Datum, Op_PFC, "
               "Op_Prosecna_Plata_Ukupna, Op_Prosecna_Plata_U_Privredi, Op_Najmanja_Plata, "
               "Op_Neoporezivi_Iznos) VALUES (1, 1, 1, :m, :d, 176, 100000, 90000, 30000, 25000) "
               "RETURNING Op_Id"),
             {{s("m"), QDate(2026, 3, 1).startOfDay()}, {s("d"), QDate(2026, 3, 31).startOfDay()}});
    const int fl =
        broj(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES "
               "('Perić', 'Ana', '0101990710011') RETURNING Fl_Id"));
    // The employment must be there before the run's salaries are made, since the salary is then
    // looked up by this id.
    const int rad = broj(s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Od) VALUES (1, :f, "
                           "1, :od) RETURNING Rad_Id"),
                         {{s("f"), fl}, {s("od"), QDate(2020, 1, 1).startOfDay()}});

    // The run's salaries, then the batch's order for the one made.
    ASSERT_NE(clsPlata_BUS().Formiraj(op), 0);
    const int plt = broj(s("SELECT Plt_Id FROM Plate WHERE Op_Id = :o AND Rad_Id = :r"),
                         {{s("o"), op}, {s("r"), rad}});
    ASSERT_GT(plt, 0);
    // The gross base is written to the row before objPlata reads the salary; the other way round
    // the object would hold the earlier value.
    Sql::izvrsi(db(), s("UPDATE Plate SET Plt_Bruto_Osnovica = 87654.32 WHERE Plt_Id = :p"),
                {{s("p"), plt}});
    clsStavkePlata_BUS b;
    // The run, the salary and the employee are loaded by the caller, before the first call that
    // works on the rows.
    ASSERT_TRUE(b.objObracun.Vidi(op));
    b.objPlata.Vidi(plt);
    b.objRadnik.Vidi(rad);
    // Success is -1 here and not an id, and the same goes for Izlistaj.
    ASSERT_EQ(b.Formiraj(plt), -1);
    ASSERT_EQ(b.Izlistaj(plt), -1);
    ASSERT_TRUE(b.PostaviInicijalneVrednosti(b.rsLista, true));
    // Listed again so that rsLista shows the rows as they stand after the starting values were
    // set.
    ASSERT_EQ(b.Izlistaj(plt), -1);
    b.rsLista.MoveFirst();
    ASSERT_TRUE(b.ObradiIzmenuStavke(b.rsLista, 5, true));
    // Only the month's 8 holiday hours: the contributions on the minimum earnings prorated by
    // them, a net below 0.
    EXPECT_NEAR(b.DajVrednostPoNazivu(plt, s("OSNOVICA_DOPRINOSI")), 30000.0 * 8 / 176, 1e-6);
    // A remainder below 0 is a valid passing state and is not cut off at 0; it turns positive once
    // the hours are in.
    EXPECT_LT(b.DajVrednostPoNazivu(plt, s("OSTATAK")), 0);

    // 168 hours typed into the list's row of regular work.
    ASSERT_EQ(b.Izlistaj(plt), -1);
    // Find moves the recordset to the row that setValue then changes, so a miss has to stop the
    // test.
    ASSERT_TRUE(b.rsLista.Find(s("Sop_Element = 'PO_VREMENU'")));
    b.rsLista.setValue(s("Splt_Casova"), 168.0);
    // Completes the edit of the row before the recordset is handed to the recalculation.
    b.rsLista.Update();
    ASSERT_TRUE(b.ObradiIzmenuStavke(b.rsLista, 4, true));
    // 168 typed hours and 8 holiday hours make the full 176, so the whole gross base is earned.
    EXPECT_NEAR(b.DajVrednostPoNazivu(plt, s("UKUPNA_BRUTO_ZARADA")), 87654.32, 1e-6);
    // 10.5 percent of 87654.32.
    EXPECT_NEAR(b.DajVrednostPoNazivu(plt, s("RADNIK_PIO")), 9203.7036, 1e-6);
    // Contributions are 10.5 + 5.15 + 0.75 = 16.4 percent, or 14375.30848. Tax is 10 percent of
    // the gross less the untaxed 25000, or 6265.432. 87654.32 - 14375.30848 - 6265.432 =
    // 67013.57952.
    EXPECT_NEAR(b.DajVrednostPoNazivu(plt, s("OSTATAK")), 67013.57952, 1e-6);
    // 10 percent of 87654.32, the POSLODAVAC_PIO rate set above.
    EXPECT_NEAR(b.DajVrednostPoNazivu(plt, s("POSLODAVAC_IZDACI")), 8765.432, 1e-6);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

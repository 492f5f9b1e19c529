// The customer orders as the program registers them at start-up: the procedures of the order
// and its lines, run through the class.
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/program/Dokumenti.h"

using namespace zorel;

namespace {

class ProgramPorudzbeKupacaDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramPorudzbeKupacaDb, ProcedurePorudzbe) {
    for (const char* ime : {"s_Zi_Por_Dodaj", "s_Zi_Por_Izmeni", "s_Si_Por_Dodaj",
                            "s_Si_Por_Izmeni", "s_Si_Por_Brisi", "s_Zi_Por_Sledeci_Red_Br"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;
    clsPorudzbaKupca p;
    ZaglavljePorudzbe z;
    clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
    z.plId = kupac;
    const int zipor = p.Dodaj(z);
    ASSERT_GT(zipor, 0);
    StavkaPorudzbe st;
    st.ziporId = zipor;
    st.robId = roba("A");
    st.redBr = 1;
    st.kolicina = 3.333;
    st.cena = 99.99;
    ASSERT_GT(p.DodajStavku(st), 0);
    EXPECT_NEAR(
        Sql::skalar(db(), s("SELECT SUM(Sipor_Kolicina * Sipor_Cena) FROM Si_Por")).toDouble(),
        333.26667, 1e-5);
}

}  // namespace

// A goods invoice posted to the ledger from the outgoing invoice book through the program's
// engine and "IR" scheme: one voucher that balances to the cent (3.333 at 99.99), the row shown
// posted, and unposting takes the voucher back; without goods lines nothing is posted.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Zaokruzi.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "sales/knjiga/F_Ir_Knjiga.h"
#include "tests/sales/register/IrListaDb.h"

#include "data/Tekst.h"

using namespace zorel;

namespace {

class IrKnjigaKnjizenjeDb : public test::IrListaDb {
  protected:
    void SetUp() override {
        IrListaDb::SetUp();
        ostalo = [](QObject* o) {
            if (o->objectName() == QLatin1String("F_IR_Knjiga_Sel"))
                o->setProperty("blnSelektovati", true);
            return 0;
        };
        clsKonta konta;
        const int dokId = id(s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'IR'"));
        clsShemeKnjizenja sh;
        const int zh = sh.Dodaj(dokId);
        ASSERT_GT(zh, 0);
        for (const auto& [element, konto, dug] : {std::tuple{"KUPAC", "2040", true},
                                                  {"ROBA - PRODAJNA VREDNOST", "6040", false},
                                                  {"PDV", "4700", false}}) {
            clsShemeKnjizenja::Stavka st;
            st.Kon_Id = konta.Dodaj(s(konto), s(element), {}, false, false, false);
            st.Ke_Id = id(s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = "
                            ":n"),
                          {{s("d"), dokId}, {s("n"), s(element)}});
            st.Sh_Dugovna = dug;
            st.Sh_Potrazna = !dug;
            st.Sh_Predznak = s("+");
            ASSERT_GT(sh.DodajStavku(zh, st), 0);
        }
    }
    double zbir(const char* kolona, int zknId) {
        return Sql::skalar(
                   db(),
                   s("SELECT SUM(") + QLatin1String(kolona) + s(") FROM Stv_Kn WHERE Zkn_Id = :z"),
                   {{s("z"), zknId}})
            .toDouble();
    }
};

TEST_F(IrKnjigaKnjizenjeDb, RobniRacunUravnotezen) {
    sesija().lngKomId = 1;
    const int rob = roba(s("A1"), 4, 100);
    const int z = racun(veleprodaja);
    ASSERT_GT(stavka(z, rob, 3.333, 99.99), 0);
    const double vrednost =
        Sql::skalar(db(), s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), z}})
            .toDouble();
    ASSERT_GT(vrednost, 333);
    F_Ir_Knjiga k;
    k.Show();
    ASSERT_TRUE(k.isVisible());
    int red = -1;
    for (int r = 0; r < k.brojRedova(); ++r) {
        k.PostaviRed(r);
        if (k.vrednost(s("Zir_ID")).toInt() == z) red = r;
    }
    ASSERT_GE(red, 0);
    k.PostaviRed(red);
    k.ProknjiziRed(true);
    const int zkn = id(s("SELECT MAX(Zkn_Id) FROM Zag_Kn"));
    ASSERT_GT(zkn, 0);
    EXPECT_NEAR(zbir("Skn_Duguje", zkn), ZaokruziNaParno(vrednost, 2), 1e-9);
    EXPECT_NEAR(zbir("Skn_Potrazuje", zkn), zbir("Skn_Duguje", zkn), 1e-9);
    EXPECT_NE(zastava(z, "Zir_Proknjizeno_Fin"), 0);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(k.vrednost(s("Zir_Proknjizeno_Fin"))));
    k.RasknjiziRed();
    EXPECT_EQ(zastava(z, "Zir_Proknjizeno_Fin"), 0);
    // An entry of value only has no booking values: refused, nothing written.
    Sql::izvrsi(db(), s("DELETE FROM Si_Rac WHERE Zir_Id = :z"), {{s("z"), z}});
    const int naloga = id(s("SELECT COUNT(*) FROM Zag_Kn"));
    poruke.poruke.clear();
    k.ProknjiziRed(true);
    EXPECT_EQ(tekstovi(), std::vector<QString>{s("Dokument nema iznosa za knji`enje.")});
    EXPECT_EQ(zastava(z, "Zir_Proknjizeno_Fin"), 0);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zag_Kn")), naloga);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Stv_Kn WHERE Zkn_Id = :z"), {{s("z"), zkn}}), 0);
    EXPECT_FALSE(modStandardneFunkcije::DajLogickoPolja(k.vrednost(s("Zir_Proknjizeno_Fin"))));
    k.close();
    sesija().lngKomId = 0;
}

}  // namespace

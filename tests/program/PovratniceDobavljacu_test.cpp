// Returns to suppliers in the assembled program: the header dialog and the register open by
// name, the formal return layout is registered, the menu asks for the selection first and the
// stock card opens the register on an old return; a return posted through the journal's dispatch
// by its code shows on the stock card as a negative receipt and in the store's trade book at
// minus its selling value.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "ledger/knjige/clsTK.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Det.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Lista.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/program/Dokumenti.h"
#include "ui/report/RegistarIzvestaja.h"

#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramPovratniceDobavljacuDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramPovratniceDobavljacuDb, FormePoImenu) {
    EXPECT_TRUE(modMetod::jeRegistrovana(s("F_Povratnica_Dobavljacu_Det")));
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Povratnica_Dobavljacu_Det")));
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Povratnica_Dobavljacu_Lista")));
    std::unique_ptr<QObject> d(modMetod::NapraviFormu(s("F_Povratnica_Dobavljacu_Det")));
    EXPECT_NE(qobject_cast<F_Povratnica_Dobavljacu_Det*>(d.get()), nullptr);
    std::unique_ptr<QObject> l(modMetod::NapraviFormu(s("F_Povratnica_Dobavljacu_Lista")));
    EXPECT_NE(qobject_cast<F_Povratnica_Dobavljacu_Lista*>(l.get()), nullptr);
    EXPECT_NE(report::nadjiIzvestaj(s("rptPovratnica_Dorazo")), nullptr);
}

// The menu's process asks for the selection; cancelled, the register closes. The stock card
// opens it on a return of an old year, not modally, without the selection.
TEST_F(ProgramPovratniceDobavljacuDb, MeniIKartica) {
    QStringList prikazane;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane << o->objectName();
        return 0;
    });
    modMetod::PokreniMetod(s("F_Povratnica_Dobavljacu_Lista"), s("Show"), 0, 0);
    EXPECT_EQ(prikazane, QStringList{s("F_Povratnica_Kupcu_Sel")});
    QWidget* f = modMetod::OtvorenaForma(s("F_Povratnica_Dobavljacu_Lista"));
    EXPECT_TRUE(!f || !f->isVisible());
    delete f;
    prikazane.clear();
    clsPovratnicaDobavljacu p;
    const int z = p.Dodaj(kupac, 0, lager, 0, 0, 1, s("001/19"),
                          QDateTime(QDate(2019, 1, 28), QTime()), QString(), false);
    ASSERT_GT(z, 0);
    const int sup = p.DodajStavku(z, roba("A"), 0, 1, 3.333, 99.99, 120.5);
    ASSERT_GT(sup, 0);
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("ULPOV"), sup));
    EXPECT_TRUE(prikazane.isEmpty());
    auto* r = qobject_cast<F_Povratnica_Dobavljacu_Lista*>(
        modMetod::OtvorenaForma(s("F_Povratnica_Dobavljacu_Lista")));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->brojRedova(), 1);
    EXPECT_EQ(r->tekuciId(), z);
    EXPECT_NEAR(r->vrednost(s("Zup_Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    r->close();
    delete r;
    Modalno::postaviRukovaoca({});
}

TEST_F(ProgramPovratniceDobavljacuDb, KarticaIKnjigaTrgovine) {
    Sql::izvrsi(db(),
                s("UPDATE Zag_Lag SET Zlg_Prod_Cen = -1, Zlg_Maloprodaja = -1 WHERE "
                  "Zlg_Id = :l"),
                {{s("l"), lager}});
    const int rob = roba("A");
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                  "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                  "Slg_Prod_Vred_Izl) VALUES (:l, :r, 10, 0, 12.34, 20, 123.4, 0, 200, 0)"),
                {{s("l"), lager}, {s("r"), rob}});
    clsPovratnicaDobavljacu p;
    int z = p.Dodaj(kupac, 0, lager, 0, 0, 1, s("001/26"), QDateTime(QDate(2026, 3, 2), QTime()),
                    QString(), false);
    ASSERT_GT(z, 0);
    ASSERT_GT(p.DodajStavku(z, rob, 0, 1, 3.333, 1, 1), 0);
    QString kod = s("ULPOV");
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, z));
    RecordSet k = Sql::upit(db(), s("SELECT Kol_Ul, Nab_Vred_Ul, Prod_Vred_Ul FROM Q_Kartica "
                                    "WHERE Dnev_Dok = 'ULPOV'"));
    ASSERT_EQ(k.RecordCount(), 1);
    EXPECT_NEAR(k.value(s("Kol_Ul")).toDouble(), -3.333, 1e-9);
    EXPECT_NEAR(k.value(s("Nab_Vred_Ul")).toDouble(), -3.333 * 12.34, 1e-9);
    EXPECT_NEAR(k.value(s("Prod_Vred_Ul")).toDouble(), -3.333 * 20, 1e-9);
    clsTK tk;
    tk.NapuniListu(lager, QDate(2026, 1, 1), QDate(2026, 12, 31), false);
    bool nadjen = false;
    for (RecordSet& r = tk.rsLista; r.IsOpen() && !r.Eof(); r.MoveNext())
        if (r.value(s("Opis")).toString() == s("Povratnica br. 001/26")) {
            nadjen = true;
            EXPECT_NEAR(r.value(s("Zaduzenje")).toDouble(), -3.333 * 20, 1e-9);
        }
    EXPECT_TRUE(nadjen);
}

}  // namespace

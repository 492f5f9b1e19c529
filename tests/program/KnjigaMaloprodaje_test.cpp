// The assembled program: the book of retail receipts paid by transfer and its selection made
// by name, and retail receipts as a payment target: a statement line allocated to a receipt
// through F_IOS_Izbor names it (Zim_Id) and the book shows what was paid.
#include "core/modMetod.h"
#include "finance/kartice/F_IOS_Izbor.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "retail/knjiga/F_Mlp_Knjiga.h"
#include "tests/program/Dokumenti.h"

#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

QString tKnjMlp(const char* t) { return QString::fromUtf8(t); }

class ProgramKnjigaMaloprodajeDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramKnjigaMaloprodajeDb, KnjigaPoImenuIUplataNaRacun) {
    // Both forms must be built by name and must be absent from the list of announced names; the
    // unique_ptr deletes each one at the end of its pass.
    for (const char* ime : {"F_Mlp_Knjiga", "F_Mlp_Knjiga_Sel"}) {
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(tKnjMlp(ime))) << ime;
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(tKnjMlp(ime)));
        EXPECT_TRUE(f) << ime;
    }
    const CiljeviUplata::Cilj* cilj = CiljeviUplata::cilj(tKnjMlp("Zim"));
    ASSERT_NE(cilj, nullptr);
    EXPECT_EQ(cilj->kljuc, tKnjMlp("Zim_Id"));
    EXPECT_EQ(cilj->kartica.opis, tKnjMlp("MLP"));

    // 333.27 of which 200.27 by transfer, the rest in cash.
    const int zim = maloprodajniRacun(roba("A"));
    // The receipt gets the same partner that the statement line and the chooser below use, which
    // ties the three together.
    Sql::izvrsi(db(), tKnjMlp("UPDATE Zim_Rac SET Pl_Id = :p WHERE Zim_Id = :z"),
                {{tKnjMlp("p"), kupac}, {tKnjMlp("z"), zim}});
    // One update covers every payment row of the receipt: 200.27 + 133 = 333.27, and ELSE 0 clears
    // the other payment types so that they add nothing to the total.
    Sql::izvrsi(db(),
                tKnjMlp("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = CASE WHEN Npl_Id = 1 THEN "
                        "200.27 WHEN Npl_Id = 2 THEN 133 ELSE 0 END WHERE Zim_Id = :z"),
                {{tKnjMlp("z"), zim}});
    // The receipt's own date is read back and reused for the statement, so both documents carry
    // the same date.
    const QDateTime danas = Sql::skalar(db(),
                                        tKnjMlp("SELECT Zim_Datum FROM Zim_Rac WHERE "
                                                "Zim_Id = :z"),
                                        {{tKnjMlp("z"), zim}})
                                .toDateTime();
    const int ziz =
        id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Br_Dok, Ziz_Datum) VALUES (1, '9', :d) "
           "RETURNING Ziz_Id",
           {{tKnjMlp("d"), danas}});
    // The credit of 150.5 is below the 200.27 due by transfer, so the receipt ends up partly paid.
    const int siz =
        id("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Potrazuje) VALUES (:z, :p, "
           "150.5) RETURNING Siz_Id",
           {{tKnjMlp("z"), ziz}, {tKnjMlp("p"), kupac}});

    // The chooser's inputs are set by hand from the statement line just inserted, before Ucitaj
    // reads the open items.
    F_IOS_Izbor izbor;
    izbor.lngPlId = kupac;
    izbor.lngSizId = siz;
    izbor.dblPotrazuje = 150.5;
    izbor.strBrojIzvoda = tKnjMlp("9");
    izbor.dtDatumIzvoda = danas;
    ASSERT_TRUE(izbor.Ucitaj());
    ASSERT_EQ(izbor.brojRedova(), 1);
    // The debit offered is the transfer part alone, not the full 333.27.
    EXPECT_NEAR(izbor.vrednost(0, tKnjMlp("Duguje")).toDouble(), 200.27, 1e-9);
    izbor.Dugme(0);
    izbor.cmdOdaberi_Click();
    EXPECT_TRUE(izbor.blnBiloIzmena);
    EXPECT_NEAR(Sql::skalar(db(),
                            tKnjMlp("SELECT SUM(Upl_Potrazuje) FROM Uplate WHERE Zim_Id = "
                                    ":z AND Siz_Id = :s"),
                            {{tKnjMlp("z"), zim}, {tKnjMlp("s"), siz}})
                    .toDouble(),
                150.5, 1e-9);

    // The unique_ptr keeps ownership; f is a typed view of the same object, null if the name built
    // another class.
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(tKnjMlp("F_Mlp_Knjiga")));
    auto* f = qobject_cast<F_Mlp_Knjiga*>(o.get());
    ASSERT_NE(f, nullptr);
    QMetaObject::invokeMethod(f, "Show");
    ASSERT_EQ(f->brojRedova(), 1);
    EXPECT_NEAR(f->vrednost(tKnjMlp("Zim_Vrednost")).toDouble(), 200.27, 1e-9);
    EXPECT_NEAR(f->vrednost(tKnjMlp("Placeno")).toDouble(), 150.5, 1e-9);
    // What is left to pay: 200.27 - 150.5 = 49.77.
    EXPECT_NEAR(f->vrednost(tKnjMlp("Razlika")).toDouble(), 49.77, 1e-9);
    EXPECT_EQ(f->rsUplate().RecordCount(), 1);
    f->close();
}

}  // namespace

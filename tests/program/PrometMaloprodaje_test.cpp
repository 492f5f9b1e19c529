// The assembled program and the retail reports: the screens and the layout by their names, and
// the flat-rate turnover book over both of its sources (the takings and the outgoing invoices).
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/nalozi/clsFin.h"
#include "retail/kepu/Pre_KPO.h"
#include "retail/pazari/Pre_Pazari_Rekapitulacija.h"
#include "retail/promet/Pre_Dnevni_Intenzitet.h"
#include "retail/promet/Pre_Dnevni_Pazari.h"
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje.h"
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje_Sel.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

using namespace zorel;

namespace {

// Checks the retail reports by creating them by name, by calculating the turnover book from
// inserted rows, and by triggering a cash-register action. The book test writes takings and
// invoice revenue, has clsFin build the list and passes it through Pre_KPO before comparing rows.
// TearDown closes the windows first, while the base fixture they were opened on is still up.
class ProgramPrometMlpDb : public test::ProgramDokumentiDb {
  protected:
    void TearDown() override {
        test::ZatvoriProzore();
        ProgramDokumentiDb::TearDown();
    }
};

TEST_F(ProgramPrometMlpDb, EkraniPoImenu) {
    const struct {
        const char* ime;
        // Tells whether the object has the expected class: the cast's pointer turns into a bool,
        // so a wrong class and a null object both give false.
        std::function<bool(QObject*)> jeste;
    } ekrani[] = {
        {"Pre_Dnevni_Promet_Maloprodaje",
         [](QObject* o) { return qobject_cast<Pre_Dnevni_Promet_Maloprodaje*>(o); }},
        {"Pre_Dnevni_Promet_Maloprodaje_Sel",
         [](QObject* o) { return qobject_cast<Pre_Dnevni_Promet_Maloprodaje_Sel*>(o); }},
        {"Pre_Dnevni_Pazari", [](QObject* o) { return qobject_cast<Pre_Dnevni_Pazari*>(o); }},
        {"Pre_Dnevni_Intenzitet",
         [](QObject* o) { return qobject_cast<Pre_Dnevni_Intenzitet*>(o); }},
        {"Pre_Pazari_Rekapitulacija",
         [](QObject* o) { return qobject_cast<Pre_Pazari_Rekapitulacija*>(o); }},
    };
    for (const auto& e : ekrani) {
        SCOPED_TRACE(e.ime);
        const QString ime = QLatin1String(e.ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(ime));
        ASSERT_TRUE(modMetod::jeRegistrovana(ime));
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(ime));
        EXPECT_TRUE(e.jeste(o.get()));
    }
    const report::PrijavaIzvestaja* r = report::nadjiIzvestaj(s("rptPrometMaloprodaje"));
    ASSERT_NE(r, nullptr);
    // The layout is made twice, once to derive sample data from it and once to be laid out with
    // that data; at least one page must result.
    EXPECT_GE(r->napravi().slozi(report::PrimerIzIzgleda(r->napravi()))->brojStrana(), 1);
}

// The invoices' revenue lines: goods and products apart from services (type "USL"), one row
// per invoice of the active firm; a day's takings and invoices numbered by their descriptions.
TEST_F(ProgramPrometMlpDb, KPOIzIzlaznihRacuna) {
    Sql::izvrsi(db(),
                s("INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Paz_Datum, Paz_Vrednost, "
                  "Paz_Za_Uplatu) VALUES (1, :z, 4, 13, :d, 12.35, 0)"),
                {{s("z"), lager}, {s("d"), QDate(2026, 3, 2).startOfDay()}});
    const int ir = izlazni(339.45);
    // Adds one revenue line to an invoice; the type decides which column of the book the amount
    // lands in.
    const auto prihod = [&](int zirId, int trId, double iznos) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez) VALUES "
                      "(:z, :t, 4, :i, 0)"),
                    {{s("z"), zirId}, {s("t"), trId}, {s("i"), iznos}});
    };
    prihod(ir, 13, 333.27);  // 3.333 x 99.99
    prihod(ir, 2, 0.01);
    prihod(ir, 1, 6.18);  // 0.5 x 12.35, a service
    const int druga =
        id("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, '2', 'Druga') "
           "RETURNING Kom_Id",
           {{s("p"), kupac}});
    // This invoice is made like the first and then moved to the second firm. Its 5 must not reach
    // the book, so the list keeps two rows and the carried total stays free of it.
    const int tudji = izlazni(5);
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Kom_Id = :k WHERE Zir_Id = :z"),
                {{s("k"), druga}, {s("z"), tudji}});
    prihod(tudji, 13, 5);

    clsFin fin;
    ASSERT_TRUE(fin.Izlistaj_KPO(QDate(2026, 1, 1).startOfDay(), QDate(2026, 12, 31).startOfDay()));
    RecordSet z = Pre_KPO::ListaEkrana(fin.rsLista);
    ASSERT_EQ(z.RecordCount(), 2);
    // The invoice's two non-service lines merge, 333.27 + 0.01 = 333.28, and the service stays
    // apart at 6.18. The last column is a running total: 12.35 after the takings, then 12.35 +
    // 333.28 + 6.18 = 351.81 after the invoice.
    const struct {
        const char* opis;
        double proizvodi, usluge, prenos;
    } redovi[] = {{"Dnevni pazar (2.3.2026)", 12.35, 0, 12.35},
                  {"IR br. 00001/26", 333.28, 6.18, 351.81}};
    z.MoveFirst();
    for (int i = 0; i < 2; ++i, z.MoveNext()) {
        SCOPED_TRACE(i);
        // Row numbers start at 1 and follow the order of the list, takings of 2 March first.
        EXPECT_EQ(z.value(s("Red_Br")).toInt(), i + 1);
        EXPECT_EQ(z.value(s("Opis")).toString(), QLatin1String(redovi[i].opis));
        EXPECT_NEAR(z.value(s("Prihod_Proizvodi")).toDouble(), redovi[i].proizvodi, 1e-9);
        EXPECT_NEAR(z.value(s("Prihod_Usluge")).toDouble(), redovi[i].usluge, 1e-9);
        EXPECT_NEAR(z.value(s("PRENOS_Prihod_Ukupno")).toDouble(), redovi[i].prenos, 1e-9);
    }
}

// The cash-register screen's "Dnevni promet" opens the turnover report modally.
TEST_F(ProgramPrometMlpDb, DnevniPrometSaKase) {
    Sql::izvrsi(db(),
                s("UPDATE Zag_Lag SET Zlg_Lokalni = -1, Zlg_Maloprodaja = -1 WHERE Zlg_Id = :z"),
                {{s("z"), lager}});
    QStringList modalni;
    // Notes the name of each form handed over as modal and answers 0. It is set before the cash
    // register opens, so a modal form raised during that opening would be noted too.
    Modalno::postaviRukovaoca([&](QObject* f) {
        modalni << f->objectName();
        return 0;
    });
    EXPECT_EQ(modMetod::PokreniMetod(s("F_Kasa_Bar_Kod"), s("Show"), 0, 0), 0);
    // The pointer becomes null if the window is destroyed, so the check below cannot pass on a
    // dead one.
    QPointer<QWidget> kasa = modMetod::OtvorenaForma(s("F_Kasa_Bar_Kod"));
    ASSERT_TRUE(kasa);
    auto* a = kasa->findChild<QAction*>(s("mnuDnevniPromet"));
    ASSERT_TRUE(a);
    a->trigger();
    // Comparing the whole list proves that the report was the single modal form, opened once.
    EXPECT_EQ(modalni, QStringList{s("Pre_Dnevni_Promet_Maloprodaje")});
}

}  // namespace

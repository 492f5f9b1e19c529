// The assembled program and the trade record book: the class is made by name, the row dialog's
// manual-row book and the entry dialogs' next ordinal are the book's own, and a receipt that
// reserved ordinal 1 keeps it while a manual row takes 2.
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjige/KnjigaKEPU.h"
#include "ledger/nalozi/clsFin.h"
#include "retail/kepu/Pre_KEPO.h"
#include "retail/kepu/Pre_KPO.h"
#include "retail/kepu/clsKEPO.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include <memory>

using namespace zorel;

namespace {

// Checks the trade record book and the flat-rate turnover book against the assembled program's
// schema. Manual rows go in through the book's own interface and receipts through SQL, and the
// list builders bring both together in the object's rsLista, which is read only after the builder
// has reported success. The later tests make the screens by name and lay out their prints from
// sample data taken from the layouts themselves.
class ProgramKEPUDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramKEPUDb, KnjigaIRedniBroj) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("clsKEPO")));
    ASSERT_TRUE(modMetod::jeRegistrovana(s("clsKEPO")));
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("clsKEPO")));
    ASSERT_TRUE(qobject_cast<clsKEPO*>(o.get()));
    // The next ordinal is asked for only once it is known that something provides it.
    ASSERT_TRUE(dokumenti::imaSledeciRedBrKEPU());
    // An empty book starts at 1.
    EXPECT_EQ(dokumenti::sledeciRedBrKEPU(lager, QDate(2026, 3, 1)), 1);

    const knjigaKEPU::Knjiga* k = knjigaKEPU::knjiga();
    ASSERT_NE(k, nullptr);
    // The row is entered with ordinal 9, but the list below numbers it 2. Its amount is 3.333 x
    // 99.99 before rounding.
    knjigaKEPU::Red r{.zlgId = lager,
                      .redBr = 9,
                      .datum = QDate(2026, 3, 1).startOfDay(),
                      .opis = s("Rucni"),
                      .zaduzenje = 333.26667};
    const int kepu = k->Dodaj(r);
    ASSERT_GT(kepu, 0);
    // The same structure is sent back with only the description changed, so the other values are
    // written again as they were.
    r.opis = s("Rucni red");
    EXPECT_TRUE(k->Izmeni(kepu, r));
    RecordSet jedan = k->Vidi(kepu);
    ASSERT_EQ(jedan.RecordCount(), 1);
    EXPECT_EQ(jedan.value(s("Kepu_Opis")).toString(), s("Rucni red"));

    // The receipt is number 3 among receipts but has reserved ordinal 1 in the book. It is dated a
    // day after the manual row and must still be listed before it.
    const int zup =
        id("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
           "Zup_Datum_Prijema, Zup_Proknjizeno, Zup_Kepo_Red_Br) VALUES (1, :z, 3, "
           "'D-3', :d, :d, -1, 1) RETURNING Zup_Id",
           {{s("z"), lager}, {s("d"), QDate(2026, 3, 2).startOfDay()}});
    Sql::izvrsi(db(),
                s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Kolicina, Sup_Neto_Cen) VALUES (:z, "
                  ":r, 3.333, 99.99)"),
                {{s("z"), zup}, {s("r"), roba("R1")}});
    clsKEPO knjiga;
    ASSERT_TRUE(knjiga.NapuniListu(lager, 0, QDate(2026, 1, 1), QDate(2026, 12, 31)));
    ASSERT_EQ(knjiga.rsLista.RecordCount(), 2);
    knjiga.rsLista.MoveFirst();
    EXPECT_TRUE(knjiga.rsLista.value(s("Opis")).toString().startsWith(s("Prijemnica br. 3")));
    // 3.333 x 99.99 is 333.26667, and the narrow tolerance requires the book to have rounded it to
    // 333.27.
    EXPECT_NEAR(knjiga.rsLista.value(s("Zaduzenje")).toDouble(), 333.27, 1e-9);
    knjiga.rsLista.MoveNext();
    EXPECT_EQ(knjiga.rsLista.value(s("Red_Br")).toInt(), 2);
    EXPECT_EQ(knjiga.rsLista.value(s("Kepu_Id")).toInt(), kepu);
    // Ordinals 1 and 2 are taken, so the next is 3; had the entered 9 counted, it would be 10.
    EXPECT_EQ(dokumenti::sledeciRedBrKEPU(lager, QDate(2026, 12, 31)), 3);
}

// The other builders read the whole program's schema: the book at purchase prices of the
// location, the 2010 book of a retail location, the services book and the card reconciliation.
TEST_F(ProgramKEPUDb, OstaleKnjige) {
    // This local collector hides the fixture's member of the same name, and the final check for
    // silence reads this one.
    test::TestRukovalac poruke;
    // Unlike the receipt in the first test, this one reserves no ordinal in the book.
    const int zup =
        id("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
           "Zup_Datum_Prijema, Zup_Proknjizeno) VALUES (1, :z, 3, 'D-3', :d, :d, -1) "
           "RETURNING Zup_Id",
           {{s("z"), lager}, {s("d"), QDate(2026, 3, 2).startOfDay()}});
    Sql::izvrsi(db(),
                s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Kolicina, Sup_Neto_Cen) VALUES (:z, "
                  ":r, 3.333, 99.99)"),
                {{s("z"), zup}, {s("r"), roba("R1")}});
    // The shop has no documents, so its 2010 book must succeed with an empty list: no rows is not
    // a failure.
    const int prodavnica =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Prod_Cen, "
           "Zlg_Maloprodaja) VALUES (1, 2, 'Prodavnica', -1, -1, -1) RETURNING Zlg_Id");
    const QDate od(2026, 1, 1), doDana(2026, 12, 31);
    clsKEPO k;
    ASSERT_TRUE(k.NapuniListu2010_NabavnaCena(lager, 0, od, doDana));
    ASSERT_EQ(k.rsLista.RecordCount(), 1);
    EXPECT_NEAR(k.rsLista.value(s("Zaduzenje")).toDouble(), 333.27, 1e-9);
    EXPECT_TRUE(k.NapuniListu2010(prodavnica, 0, od, doDana));
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
    EXPECT_TRUE(k.NapuniListuZaUslugeUMaloprodaji(od, doDana, 0));
    // The period starts on 1 March, one day before the receipt, so the receipt lies inside it.
    EXPECT_TRUE(k.NapuniListuZaSravnjivanje(lager, 0, QDate(2026, 3, 1), doDana));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

namespace {

// The book's screen opens by its name with its services mode set as a property, and its layout
// is in the registry.
TEST_F(ProgramKEPUDb, EkranIIzgled) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("Pre_KEPO")));
    ASSERT_TRUE(modMetod::jeRegistrovana(s("Pre_KEPO")));
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("Pre_KEPO")));
    auto* f = qobject_cast<Pre_KEPO*>(o.get());
    ASSERT_TRUE(f);
    // Qt returns true from setProperty only for a property the class declares; an undeclared name
    // would be stored as a dynamic one and return false. The next line checks that the value
    // reached the member.
    ASSERT_TRUE(o->setProperty("blnUslugeUMaloprodaji", true));
    EXPECT_TRUE(f->blnUslugeUMaloprodaji);
    const report::PrijavaIzvestaja* r = report::nadjiIzvestaj(s("rptKEPO"));
    ASSERT_NE(r, nullptr);
    // The sample rows are derived from the layout, so the print can be laid out without any data
    // in the database.
    const RecordSet primer = report::PrimerIzIzgleda(r->napravi());
    EXPECT_GE(r->napravi().slozi(primer)->brojStrana(), 1);
}

// The flat-rate turnover book's screen by its name and its layout, over the takings' source.
TEST_F(ProgramKEPUDb, KnjigaKPO) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("Pre_KPO")));
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("Pre_KPO")));
    ASSERT_TRUE(qobject_cast<Pre_KPO*>(o.get()));
    const report::PrijavaIzvestaja* r = report::nadjiIzvestaj(s("rptKPO"));
    ASSERT_NE(r, nullptr);
    EXPECT_GE(r->napravi().slozi(report::PrimerIzIzgleda(r->napravi()))->brojStrana(), 1);
    Sql::izvrsi(db(),
                s("INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Paz_Datum, Paz_Vrednost, "
                  "Paz_Za_Uplatu) VALUES (1, :z, 4, 13, :d, 333.27, 0)"),
                {{s("z"), lager}, {s("d"), QDate(2026, 3, 2).startOfDay()}});
    clsFin fin;
    ASSERT_TRUE(fin.Izlistaj_KPO(QDate(2026, 1, 1).startOfDay(), QDate(2026, 12, 31).startOfDay()));
    // The ledger's list is turned into the one the screen shows, with its own row numbers. The
    // single taking becomes row 1, and its 333.27 lands in the products' income column.
    RecordSet z = Pre_KPO::ListaEkrana(fin.rsLista);
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(z.value(s("Red_Br")).toInt(), 1);
    EXPECT_NEAR(z.value(s("PRENOS_Prihod_Proizvodi")).toDouble(), 333.27, 1e-9);
}

}  // namespace

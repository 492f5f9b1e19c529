// The register of incoming invoices prints its book: the print menu's three entries and
// "Stampa"; an empty list prints nothing; the verification list of the rows as shown; the
// tax-calculation book reloaded; the statutory book reloaded without the rate and VAT-kind
// filters (kept cleared), its eighteen printed columns and "Sve ukupno:", the posting and VAT
// periods on two lines, the foreign series' question; each back on the first row in the sort
// order the list had.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QAction>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Drives the register of incoming invoices on a test database and checks the pages it prints. The
// modal handler answers the selection dialog with izbor and keeps the page model of each report
// window in modeli, so a test reads the result through poslednji(). Invoices and changes to izbor
// must therefore come before Show(), which reads the list through that dialog. Each test then
// triggers a print and compares the number of models, the texts of named objects on the page and
// the column sums.
class UrKnjigaStampaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // The handler copies izbor when the dialog appears, not here, so a test may still change
        // it after SetUp(). It returns 1 for the accepted selection and 0 for other objects.
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* d = qobject_cast<F_Ur_Knjiga_Sel1*>(o)) {
                d->sel = izbor;
                d->blnSelektovati = true;
                return 1;
            }
            // The shared pointer is stored, so the pages can still be read once the report window
            // is done.
            if (auto* v = qobject_cast<Izv_Opsti*>(o)) modeli.push_back(v->rptIzvor);
            return 0;
        });
        // June covers the posting date and the VAT date that racunStampeUR() writes (5 June). Both
        // periods are filled, which is why the printed headings carry two lines.
        izbor.dtOdKnj = QDate(2026, 6, 1).startOfDay();
        izbor.dtDoKnj = QDate(2026, 6, 30).startOfDay();
        izbor.dtOdPDV = QDate(2026, 6, 1).startOfDay();
        izbor.dtDoPDV = QDate(2026, 6, 30).startOfDay();
        // The type deducts VAT (-1 is true). Each invoice of racunStampeUR() uses it, so its base
        // and tax fall into the deductible columns unless cost rows say otherwise.
        odbija = Sql::skalar(db(), s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
                                     "Tur_Odbija_PDV) VALUES ('Roba', 'R', -1) RETURNING Tur_Id"))
                     .toInt();
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it has to go before the fixture does.
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // vrednost includes porez: 399.92 with 66.65 has the base 333.27. The rate comes from dev, the
    // amount in the currency: 117500 / 1000 gives 117.5, while dev 0 means rate 1 and avoids the
    // division.
    int racunStampeUR(int redBr, double vrednost, double porez, double dev, bool ino = false) {
        return Sql::skalar(
                   db(),
                   s("INSERT INTO Zu_Rac (Kom_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Vrednost, "
                     "Zur_Porez, Zur_PDV, Por_Id, Tur_Id, Zur_Ino, Zur_Kurs, Zur_Datum, "
                     "Zur_Datum_Knjizenja, Zur_Datum_PDV) VALUES (1, :r, :b, :v, :p, -1, 4, :t, "
                     ":i, :k, '2026-06-02', '2026-06-05', '2026-06-05') RETURNING Zur_Id"),
                   {{s("r"), redBr},
                    {s("b"), QString(s("UR-") + QString::number(redBr))},
                    {s("v"), vrednost},
                    {s("p"), porez},
                    {s("t"), odbija},
                    {s("i"), ino ? -1 : 0},
                    {s("k"), dev == 0 ? 1.0 : vrednost / dev}})
            .toInt();
    }
    // Null when nothing was printed, so the tests assert the size of modeli before they
    // dereference it.
    std::shared_ptr<report::StranicaModel> poslednji() {
        return modeli.empty() ? nullptr : modeli.back();
    }

    SelekcijaKnjigeUR izbor;
    int odbija = 0;
    std::vector<std::shared_ptr<report::StranicaModel>> modeli;
    test::TestRukovalac poruke;
};

TEST_F(UrKnjigaStampaDb, PraznaListaNistaNeStampa) {
    F_Ur_Knjiga k;
    k.Show();
    ASSERT_TRUE(k.isVisible());
    ASSERT_EQ(k.brojRedova(), 0);
    // The actions are found by object name; the assertion stops at a missing one, named in the
    // output, before trigger() would use a null pointer.
    for (const char* ime : {"tlbLikvi", "tlbStandard", "tlbProsireno", "mnuStampa"}) {
        QAction* a = k.findChild<QAction*>(QLatin1String(ime));
        ASSERT_TRUE(a) << ime;
        a->trigger();
    }
    EXPECT_TRUE(modeli.empty());
    EXPECT_TRUE(poruke.poruke.empty());
    k.close();
}

TEST_F(UrKnjigaStampaDb, TriKnjige) {
    // No payment is entered, so the balance is the full value: 1234.56 + 399.92 = 1634.48. The
    // bases are 1028.80 + 333.27 = 1362.07 and the taxes 205.76 + 66.65 = 272.41; the sums below
    // rest on these.
    racunStampeUR(1, 1234.56, 205.76, 0);
    racunStampeUR(2, 399.92, 66.65, 0);  // 3.333 @ 99.99 with 20 % VAT
    F_Ur_Knjiga k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 2);
    // The descending order differs from the order of entry, so a reload that lost the sort would
    // show ordinal 1 first.
    k.Sortiraj(s("Zur_Red_Br"));  // descending first
    ASSERT_EQ(k.vrednost(s("Zur_Red_Br")).toInt(), 2);
    // Leaves the first row on purpose; otherwise the check that printing ends on row 0 would prove
    // nothing.
    k.PostaviRed(1);

    // "Stampa" prints the verification list of the rows as shown.
    k.findChild<QAction*>(s("mnuStampa"))->trigger();
    ASSERT_EQ(modeli.size(), 1u);
    {
        auto st = poslednji()->stranica(0);
        const auto rbr = st->objekta(s("fldRed_Br"));
        ASSERT_EQ(rbr.size(), 2u);
        EXPECT_EQ(rbr[0]->tekst, s("2"));
        EXPECT_EQ(st->prva(s("txtSelekcija"))->tekst,
                  s("Datum knjiženja:  Od: 01.06.2026   do: 30.06.2026\n"
                    "Datum PDV-a:  Od: 01.06.2026   do: 30.06.2026"));
        EXPECT_NEAR(test::StraneIzgleda(*poslednji()).Broj("fldSuma_Saldo"), 1634.48, 0.005);
    }
    EXPECT_EQ(k.tekuciRed(), 0);

    // The tax-calculation book: reloaded in the same order, the periods on two lines.
    k.PostaviRed(1);
    k.findChild<QAction*>(s("tlbStandard"))->trigger();
    ASSERT_EQ(modeli.size(), 2u);
    {
        auto st = poslednji()->stranica(0);
        EXPECT_EQ(st->objekta(s("fldZUR_RED_BR"))[0]->tekst, s("2"));
        // The one-line period object must be absent, as both periods are shown in the two-line one
        // checked next.
        EXPECT_EQ(st->prva(s("txtRazdoblje")), nullptr);
        EXPECT_EQ(st->prva(s("txtRazdobljeKnjizenja"))->tekst,
                  s("Datum knjiženja -  od: 01.06.2026   do: 30.06.2026\n"
                    "Datum PDV-a -  od: 01.06.2026   do: 30.06.2026"));
        EXPECT_EQ(st->prva(s("txtInostrani"))->tekst, s("DOMAĆI RAČUNI"));
        test::StraneIzgleda strane(*poslednji());
        EXPECT_NEAR(strane.Broj("fldSuma_Osnovica"), 1362.07, 0.005);
        // Equal to the whole base, because both invoices have the deductible type.
        EXPECT_NEAR(strane.Broj("txtOdbitnaOsnovica"), 1362.07, 0.005);
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
    }
    EXPECT_EQ(k.tekuciRed(), 0);
    EXPECT_EQ(k.vrednost(s("Zur_Red_Br")).toInt(), 2);

    // The statutory book: the rate filter cleared for good, every column numbered.
    k.sel.lngPorId = 2;  // a rate none of the invoices has
    // Both filters are set after the list was read, so they could act only in the reload that
    // printing makes. Two rows afterwards show that the rate did not reach it.
    k.sel.strOdbitniPDV = s("ne");
    k.findChild<QAction*>(s("tlbProsireno"))->trigger();
    ASSERT_EQ(modeli.size(), 3u);
    EXPECT_EQ(k.sel.lngPorId, 0);
    EXPECT_TRUE(k.sel.strOdbitniPDV.isEmpty());
    EXPECT_EQ(k.brojRedova(), 2);
    EXPECT_EQ(k.tekuciRed(), 0);
    EXPECT_EQ(k.vrednost(s("Zur_Red_Br")).toInt(), 2);
    {
        const auto m = poslednji();
        EXPECT_EQ(m->podesavanje().orijentacija, report::Orijentacija::Polozeno);
        auto st = m->stranica(0);
        // Looks for each number among the texts of the objects whose names start with lblBroj,
        // wherever they stand on the page; a missing column is reported by its number.
        for (int n = 1; n <= 18; ++n) {
            bool ima = false;
            for (const report::Stavka& x : st->stavke)
                ima = ima || (x.objekat.startsWith(s("lblBroj")) && x.tekst == QString::number(n));
            EXPECT_TRUE(ima) << n;
        }
        EXPECT_EQ(st->prva(s("lblSveUkupno"))->tekst, s("Sve ukupno:"));
        EXPECT_EQ(st->prva(s("txtNaslov"))->tekst, s("Knjiga primljenih računa"));
        EXPECT_EQ(st->prva(s("txtRazdobljeKnjizenja"))->tekst,
                  s("Datum knjiženja -  od: 01.06.2026   do: 30.06.2026\n"
                    "Datum PDV-A -  od: 01.06.2026   do: 30.06.2026"));
        EXPECT_EQ(st->objekta(s("fldP1"))[0]->tekst, s("2"));
        test::StraneIzgleda strane(*m);
        // The three sums must agree: base 1362.07 plus deductible tax 272.41 is the total 1634.48.
        EXPECT_NEAR(strane.Broj("fldSumaP8"), 1634.48, 0.005);
        EXPECT_NEAR(strane.Broj("fldSumaP11a"), 1362.07, 0.005);
        EXPECT_NEAR(strane.Broj("fldSumaP13"), 272.41, 0.005);
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
    }
    EXPECT_TRUE(poruke.poruke.empty());
    k.close();
}

// The foreign series asks whether to show unpaid invoices: "Ne" leaves them out, and with none
// paid the book prints "Nema dokumenata".
TEST_F(UrKnjigaStampaDb, InostraniNeplaceni) {
    // Set before Show(), since the handler hands izbor to the dialog at that moment.
    izbor.blnInostrani = true;
    racunStampeUR(1, 117500, 0, 1000, true);
    F_Ur_Knjiga k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 1);
    // The answers are used in order: 7 is "Ne" for the first print and 6 is "Da" for the second.
    poruke.odgovori = {7, 6};
    k.StampajKnjiguPrimljenihRacuna();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Knjiga UR"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite i nepla}ene ra~une? "));
    ASSERT_EQ(modeli.size(), 1u);
    auto st = poslednji()->stranica(0);
    EXPECT_EQ(st->prva(s("fldP6"))->tekst, s("Nema dokumenata"));
    EXPECT_EQ(st->prva(s("txtInostrani"))->tekst, s("INOSTRANI RAČUNI"));

    k.StampajKnjiguPrimljenihRacuna();  // "Da": every invoice
    ASSERT_EQ(modeli.size(), 2u);
    st = poslednji()->stranica(0);
    EXPECT_EQ(st->prva(s("fldP4"))->tekst, s("UR-1"));
    test::StraneIzgleda strane(*poslednji());
    // The invoice has no tax, so its whole value is the base.
    EXPECT_NEAR(strane.Broj("fldSumaP11a"), 117500, 0.005);
    EXPECT_NEAR(strane.Broj("fldSumaP15"), 117500, 0.005);
    k.close();
}

// A split invoice in the statutory book: its cost rows read with the selection, the goods row
// (3.333 @ 99.99 with 20 % VAT) deductible, the cost type's row not.
TEST_F(UrKnjigaStampaDb, PodeljenRacun) {
    // The header equals its two cost rows: 399.92 + 120 = 519.92 and 66.65 + 20 = 86.65.
    const int zurId = racunStampeUR(3, 519.92, 86.65, 0);
    const int neodbitni =
        Sql::skalar(db(), s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
                            "Tur_Odbija_PDV) VALUES ('Reprezentacija', 'REP', 0) RETURNING Tur_Id"))
            .toInt();
    // The goods row has a Tr_Id and no invoice type; the cost row is the reverse, and its type
    // does not deduct VAT.
    const struct {
        QVariant tur, tr;
        double iznos, porez;
    } redovi[] = {{QVariant(), 13, 399.92, 66.65}, {neodbitni, QVariant(), 120, 20}};
    for (const auto& r : redovi)
        Sql::izvrsi(db(),
                    s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, "
                      "Ut_Porez) VALUES (:z, :t, :r, 4, :i, :p)"),
                    {{s("z"), zurId},
                     {s("t"), r.tur},
                     {s("r"), r.tr},
                     {s("i"), r.iznos},
                     {s("p"), r.porez}});
    F_Ur_Knjiga k;
    k.Show();
    ASSERT_EQ(k.brojRedova(), 1);
    k.StampajKnjiguPrimljenihRacuna();
    ASSERT_EQ(modeli.size(), 1u);
    test::StraneIzgleda strane(*poslednji());
    EXPECT_NEAR(strane.Broj("fldSumaP8"), 519.92, 0.005);
    // Only the goods row counts here: 399.92 - 66.65 = 333.27. With the cost row's base of 100 it
    // would be 433.27. The whole tax 86.65 then splits into 66.65 deductible and 20 not.
    EXPECT_NEAR(strane.Broj("fldSumaP11a"), 333.27, 0.005);
    EXPECT_NEAR(strane.Broj("fldSumaP12"), 86.65, 0.005);
    EXPECT_NEAR(strane.Broj("fldSumaP13"), 66.65, 0.005);
    EXPECT_NEAR(strane.Broj("fldSumaP14"), 20, 0.005);
    k.close();
}

}  // namespace

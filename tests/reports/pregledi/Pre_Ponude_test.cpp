// The realisation of offers, opened by name as the register opens it: the groups by the two
// flags in the order of the sort, their shares by number or by value (cents, a fractional
// quantity), the buyer set and cleared, the chart's points and the printout.
#include "reports/pregledi/Pre_Ponude.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/ponude/Ponuda.h"
#include "sales/ponude/clsPonuda.h"
#include "tests/reports/pregledi/NistaOdseceno.h"
#include "tests/support/BazaTest.h"
#include "ui/forma/VezaPolje.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace zorel;

namespace {

// Enters offers through clsPonuda and checks how the form groups them by the approved and rejected
// flags. The test first stores the tax and goods keys in the fixture, since ponuda reads them,
// then adds the offers, and only then creates the form, which is expected to come up with its
// groups loaded. For each case it sets the buyer, the measure and the period, calls Osvezi, and
// compares the rows and slices. The printout at the end shows the last refreshed set.
class PrePonudeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    }
    // The clock and the modal handler are static state, so they are reset here, or a later test
    // would start with them.
    void TearDown() override {
        Sat::postavi({});
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    int id(const char* sql) { return Sql::skalar(db(), QString::fromUtf8(sql)).toInt(); }
    // An offer of one line of 0.5 at 200.02 (100.01 without VAT).
    void ponuda(int plId, QDate d, bool odobrena, bool odbijena) {
        // The offer is dated 15:00, so one from the last day of the period is counted only if that
        // day is taken to its end. redBr rises before use, so the numbers start at 1.
        const int z = clsPonuda().Dodaj({.plId = plId,
                                         .redBr = ++redBr,
                                         .datum = d.startOfDay().addSecs(3600 * 15),
                                         .odobrena = odobrena,
                                         .odbijena = odbijena});
        ASSERT_GT(z, 0);
        // 0.5 x 200.02 = 100.01, so n offers are worth n x 100.01.
        ASSERT_GT(clsPonuda().DodajStavku({.zipnId = z,
                                           .redBr = 1,
                                           .robId = roba,
                                           .porId = por,
                                           .kolicina = 0.5,
                                           .cena = 200.02}),
                  0);
    }
    int roba = 0, por = 0, redBr = 0;
};

struct RedPonude {
    const char* naziv;
    double kolicina, vrednost, postotak;
};

TEST_F(PrePonudeDb, GrupeUdeliIKupac) {
    const int a =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('A', 'A') RETURNING Pl_Id");
    const int b =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('B', 'B') RETURNING Pl_Id");
    por = id("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20");
    roba =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 4, 1, "
           "'R', 'R') RETURNING Rob_Id");
    // Buyer A: six approved, three rejected, one only entered; B: one both approved and rejected.
    for (int i = 0; i < 6; ++i) ponuda(a, QDate(2026, 3, 1 + i), true, false);
    for (int i = 0; i < 3; ++i) ponuda(a, QDate(2026, 4, 1 + i), false, true);
    ponuda(a, QDate(2026, 12, 31), false, false);
    ponuda(b, QDate(2026, 5, 5), true, true);

    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("Pre_Ponude")));
    auto* f = qobject_cast<Pre_Ponude*>(o.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), s(" Ponude - realizacija"));
    auto* od = f->findChild<QDateEdit*>(s("dtpOd"));
    auto* do_ = f->findChild<QDateEdit*>(s("dtpDo"));
    EXPECT_EQ(od->date(), QDate(2026, 1, 1));
    EXPECT_EQ(do_->date(), QDate(2026, 12, 31));
    EXPECT_TRUE(f->findChild<QRadioButton*>(s("optKolicina"))->isChecked());
    // The buyer field is reached through its label lblPL, whose parent it is.
    auto* kupac = qobject_cast<VezaPolje*>(f->findChild<QLabel*>(s("lblPL"))->parentWidget());
    ASSERT_NE(kupac, nullptr);
    EXPECT_EQ(kupac->id(), 0);
    EXPECT_EQ(f->rsGraf().RecordCount(), 4);  // loaded: every buyer

    // plId 0 stands for every buyer. od also gives the end of the period, 31 December of its year,
    // and redovi are in the order of the set.
    struct Slucaj {
        const char* opis;
        int plId;
        bool poVrednosti;
        QDate od;
        std::vector<RedPonude> redovi;
    };
    // A has 1 + 3 + 6 = 10 offers, so the shares are 10, 30 and 60. They are the same by number
    // and by value because the offers are worth the same; the two measures differ in the slices
    // and their labels. B's offer makes it 11, and 1 / 11 is 9.09 %. A period without offers gives
    // no rows at all.
    const Slucaj slucajevi[] = {
        {"po broju",
         a,
         false,
         QDate(2026, 1, 1),
         {{"Samo unešene", 1, 100.01, 10},
          {"Neprihvaćene", 3, 300.03, 30},
          {"Odobrene", 6, 600.06, 60}}},
        {"po vrednosti",
         a,
         true,
         QDate(2026, 1, 1),
         {{"Samo unešene", 1, 100.01, 10},
          {"Neprihvaćene", 3, 300.03, 30},
          {"Odobrene", 6, 600.06, 60}}},
        {"svi kupci",
         0,
         false,
         QDate(2026, 1, 1),
         {{"Samo unešene", 1, 100.01, 100 / 11.0},
          {"Neprihvaćene", 3, 300.03, 300 / 11.0},
          {"Odobrene", 6, 600.06, 600 / 11.0},
          {"Odobrene i Odbijene ### !!!", 1, 100.01, 100 / 11.0}}},
        {"nijedna", a, false, QDate(2027, 1, 1), {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        kupac->postavi(c.plId, s("K"));
        f->findChild<QRadioButton*>(c.poVrednosti ? s("optVrednost") : s("optKolicina"))
            ->setChecked(true);
        od->setDate(c.od);
        do_->setDate(QDate(c.od.year(), 12, 31));
        f->Osvezi();
        RecordSet rs = f->rsGraf().Clone();
        ASSERT_EQ(rs.RecordCount(), int(c.redovi.size()));
        // The set is walked in step with the expected rows, so their order is checked too. When no
        // rows are expected the loop does not run and the empty set is not read.
        for (const RedPonude& r : c.redovi) {
            EXPECT_EQ(rs.value(s("Naziv")).toString(), s(r.naziv));
            EXPECT_NEAR(rs.value(s("Kolicina")).toDouble(), r.kolicina, 1e-9);
            EXPECT_NEAR(rs.value(s("Vrednost")).toDouble(), r.vrednost, 1e-9);
            EXPECT_NEAR(rs.value(s("Postotak")).toDouble(), r.postotak, 1e-9);
            rs.MoveNext();
        }
        // value(0) gives null for a chart without series, where plain indexing would be out of
        // range. The series must exist even when it has no slices.
        auto* sr = qobject_cast<QPieSeries*>(f->grafikon()->chart()->series().value(0));
        ASSERT_NE(sr, nullptr);
        ASSERT_EQ(sr->count(), int(c.redovi.size()));
        EXPECT_EQ(f->grafikon()->chart()->title(), s("Ponude - realizacija"));
        if (c.poVrednosti) {
            EXPECT_EQ(sr->slices()[2]->label(), s("Odobrene: 600,06___60,00 % "));
            EXPECT_NEAR(sr->slices()[2]->value(), 600.06, 1e-9);
        } else if (!c.redovi.empty()) {
            // By number the label carries the count, 1,00 for one offer. The empty case has no
            // slice to read, hence the condition.
            EXPECT_EQ(sr->slices()[0]->label(),
                      s("Samo unešene: 1,00___") + (c.plId ? s("10,00") : s("9,09")) + s(" % "));
        }
    }

    // A buyer set is cleared by "..."; the numbers change only after "Osveži".
    od->setDate(QDate(2026, 1, 1));
    do_->setDate(QDate(2026, 12, 31));
    kupac->postavi(b, s("B"));
    f->Osvezi();
    ASSERT_EQ(f->rsGraf().RecordCount(), 1);
    f->findChild<QPushButton*>(s("cmdPL"))->click();
    EXPECT_EQ(kupac->id(), 0);
    EXPECT_EQ(f->rsGraf().RecordCount(), 1);
    // The refresh goes through the button here, which checks its connection as well as Osvezi.
    f->findChild<QPushButton*>(s("cmdOsvezi"))->click();
    EXPECT_EQ(f->rsGraf().RecordCount(), 4);

    // The print: the layout of the best partners with its own title and amount columns.
    kupac->postavi(a, s("A"));
    // With the value chosen the print still has the count column, 6,00 beside 600,06.
    f->findChild<QRadioButton*>(s("optVrednost"))->setChecked(true);
    f->Osvezi();
    Modalno::postaviRukovaoca([](QObject*) { return 1; });
    f->Stampaj();
    const auto m = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(m, nullptr);
    const auto st = m->stranica(0);
    EXPECT_EQ(m->tekst(*st->prva(s("txtNaslov"))), s("Ponude - realizacija"));
    // lblDuguje and fldDuguje hold the number of offers here, lblPotrazuje and fldPotrazuje their
    // value.
    EXPECT_EQ(m->tekst(*st->prva(s("lblDuguje"))), s("Broj ponuda"));
    EXPECT_EQ(m->tekst(*st->prva(s("lblPotrazuje"))), s("Vrednost"));
    const auto nazivi = st->objekta(s("fldNaziv"));
    // A has three groups; index 2 in the lists below is the approved one.
    ASSERT_EQ(nazivi.size(), 3u);
    EXPECT_EQ(m->tekst(*nazivi[1]), s("Neprihvaćene"));
    EXPECT_EQ(m->tekst(*st->objekta(s("fldDuguje"))[2]), s("6,00"));
    EXPECT_EQ(m->tekst(*st->objekta(s("fldPotrazuje"))[2]), s("600,06"));
    EXPECT_EQ(m->tekst(*st->objekta(s("fldPostotak"))[2]), s("60,00"));
    ASSERT_NE(st->prva(s("imgGraf")), nullptr);
    EXPECT_FALSE(st->prva(s("imgGraf"))->slika.isNull());
    test::nistaOdseceno(*m);
}

}  // namespace

// The realisation of offers, opened by name from the register: the period of its own (whole
// days), a buyer or all, and the value without VAT with cents and a fractional quantity.
#include "reports/pregledi/Pre_Ponude.h"

#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/ponude/Ponuda.h"
#include "sales/ponude/clsPonuda.h"
#include "tests/support/BazaTest.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QLabel>
#include <memory>

using namespace zorel;

namespace {

class PrePonudeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int id(const char* sql) { return Sql::skalar(db(), QString::fromUtf8(sql)).toInt(); }
    // An offer of one line at 20 %.
    void ponuda(int plId, QDate d, bool odobrena, double kol, double cena) {
        const int z = clsPonuda().Dodaj({.plId = plId,
                                         .redBr = 1,
                                         .datum = d.startOfDay().addSecs(3600 * 15),
                                         .odobrena = odobrena});
        ASSERT_GT(z, 0);
        ASSERT_GT(clsPonuda().DodajStavku({.zipnId = z,
                                           .redBr = 1,
                                           .robId = roba,
                                           .porId = por,
                                           .kolicina = kol,
                                           .cena = cena}),
                  0);
    }
    int roba = 0, por = 0;
};

TEST_F(PrePonudeDb, PeriodIKupac) {
    const int a =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('A', 'A') "
           "RETURNING Pl_Id");
    const int b =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('B', 'B') "
           "RETURNING Pl_Id");
    por = id("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20");
    roba =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 4, 1, "
           "'R', 'R') RETURNING Rob_Id");
    ponuda(a, QDate(2026, 3, 31), true, 3.333, 99.99);  // the last day, in the afternoon
    ponuda(a, QDate(2026, 3, 1), false, 2.5, 99.99);
    ponuda(b, QDate(2026, 3, 10), false, 1, 10.01);
    ponuda(a, QDate(2026, 4, 1), true, 1, 1000);  // after the period

    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("Pre_Ponude")));
    auto* f = qobject_cast<Pre_Ponude*>(o.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<QDateEdit*>(s("dtpOd"))->date(), QDate(2026, 1, 1));
    EXPECT_EQ(f->findChild<QDateEdit*>(s("dtpDo"))->date(), QDate(2026, 12, 31));
    f->findChild<QDateEdit*>(s("dtpOd"))->setDate(QDate(2026, 3, 1));
    f->findChild<QDateEdit*>(s("dtpDo"))->setDate(QDate(2026, 3, 31));
    auto* kupac = qobject_cast<VezaPolje*>(f->findChild<QLabel*>(s("lblPL"))->parentWidget());
    ASSERT_NE(kupac, nullptr);

    struct Slucaj {
        int plId;
        // approved, count, value; the offers without a flag first
        std::vector<std::tuple<QString, int, double>> redovi;
    };
    const Slucaj slucajevi[] = {
        {0, {{s("Ne"), 2, 2.5 * 99.99 + 10.01}, {s("Da"), 1, 3.333 * 99.99}}},
        {a, {{s("Ne"), 1, 2.5 * 99.99}, {s("Da"), 1, 3.333 * 99.99}}},
        {b, {{s("Ne"), 1, 10.01}}},
    };
    for (const Slucaj& c : slucajevi) {
        kupac->postavi(c.plId, s("K"));
        f->Prikazi();
        RecordSet rs = f->rsLista().Clone();
        ASSERT_EQ(rs.RecordCount(), int(c.redovi.size())) << c.plId;
        for (const auto& [odobrena, broj, vrednost] : c.redovi) {
            EXPECT_EQ(rs.value(s("Odobrena")).toString(), odobrena);
            EXPECT_EQ(rs.value(s("Nije_Prihvacena")).toString(), s("Ne"));
            EXPECT_EQ(rs.value(s("Broj_Ponuda")).toInt(), broj);
            EXPECT_NEAR(rs.value(s("Vrednost")).toDouble(), vrednost, 1e-9);
            rs.MoveNext();
        }
    }
}

}  // namespace

// The assembled program and the group loans: procedures, register, chooser and the instalment
// dialog by name, and the payment-order dialog choosing a group loan of its partner.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/virmani/F_Virmani_Det.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/VezaPolje.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <memory>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

class ProgramGrupniKreditiDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Matches the Kom_Id of 1 that grupni() writes into each loan, so session and test rows
        // belong to the same Kom_Id.
        sesija().lngKomId = 1;
    }
    // Reads one scalar as an int. The helpers below also pass it INSERT statements, whose
    // RETURNING clause hands back the new row's id.
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // The code is the highest Pl_Id plus one. MAX without GROUP BY yields one row even on an empty
    // table, where COALESCE turns its null into 0, so the first partner gets "1".
    int kreditor(const char* naziv) {
        return broj(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PDV) SELECT "
                      "CAST(COALESCE(MAX(Pl_Id), 0) + 1 AS VARCHAR(5)), :n, 0 "
                      "FROM Pravna_Lica RETURNING Pl_Id"),
                    {{s("n"), QString::fromUtf8(naziv)}});
    }
    // mesec is both the loan's ordinal and the month of its date, so it must stay within 1 to 12:
    // 2 gives Gkr_Red_Br 2 and 1 February 2026.
    int grupni(int plId, const char* naziv, int mesec) {
        return broj(s("INSERT INTO Grupni_Krediti (Kom_Id, Pl_Id, Gkr_Red_Br, Gkr_Datum, "
                      "Gkr_Naziv) VALUES (1, :p, :m, :d, :n) RETURNING Gkr_Id"),
                    {{s("p"), plId},
                     {s("m"), mesec},
                     {s("d"), QDate(2026, mesec, 1).startOfDay()},
                     {s("n"), QString::fromUtf8(naziv)}});
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramGrupniKreditiDb, PoImenuIUKatalogu) {
    for (const char* radnja : {"Lista", "Vidi", "Dodaj", "Izmeni", "Brisi"}) {
        EXPECT_TRUE(KatalogProcedura::postoji(s("s_Grupni_Krediti_%1").arg(s(radnja)))) << radnja;
        // The instalment procedures have Izbor in place of Vidi. Wrapping the literal in
        // string_view compares the text; two const char pointers would compare addresses.
        EXPECT_TRUE(KatalogProcedura::postoji(
            s("s_Uplate_Rata_Kredita_%1")
                .arg(s(radnja == std::string_view("Vidi") ? "Izbor" : radnja))))
            << radnja;
    }
    for (const char* ime :
         {"F_Krediti_Grupni_List", "F_Krediti_Grupni_Izbor", "F_Krediti_Rate_Izbor"}) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
    }
}

// The chooser lists only the partner's group loans; the chosen one fills the order's field.
TEST_F(ProgramGrupniKreditiDb, VirmanBiraGrupniKreditPartnera) {
    const int banka = kreditor("Banka A"), druga = kreditor("Banka B");
    const int prvi = grupni(banka, "Stambeni", 2);
    grupni(banka, "Gotovinski", 3);
    // A loan of the other partner, with the lowest ordinal and earliest date, which must not reach
    // the list.
    grupni(druga, "Tudji", 1);
    F_Virmani_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    auto* pl = qobject_cast<VezaPolje*>(deo<QLabel>(d, s("lblPL"))->parentWidget());
    ASSERT_TRUE(pl);
    pl->postavi(banka, s("Banka A"));
    QStringList nazivi;
    // The handler has to exist before cmdGrupni is clicked, because it answers the chooser during
    // that click. It fills nazivi by reference for the checks afterwards.
    test::ModalniOdgovori m({[&](QWidget& izbor) {
        EXPECT_EQ(izbor.windowTitle(), s("  Izbor grupnog kredita"));
        EXPECT_EQ(izbor.property("Pl_Id").toInt(), banka);
        const QAbstractItemModel* model = deo<QTableView>(izbor, s("Z_Grid"))->model();
        // The column is found by its header text, so reordering the grid's columns does not affect
        // the test.
        for (int r = 0; r < model->rowCount(); ++r)
            for (int k = 0; k < model->columnCount(); ++k)
                if (model->headerData(k, Qt::Horizontal).toString() == s("Naziv"))
                    nazivi << model->index(r, k).data().toString();
        // No row is selected first, so the click takes the chooser's initial row, expected to be
        // Stambeni.
        klikni(izbor, "cmdOdaberi");
    }});
    klikni(d, "cmdGrupni");
    EXPECT_EQ(m.prikazane, std::vector<QString>{s("F_Krediti_Grupni_Izbor")});
    // The comparison is order-sensitive: ordinal 2 comes before 3.
    EXPECT_EQ(nazivi, (QStringList{s("Stambeni"), s("Gotovinski")}));
    auto* grupniPolje = qobject_cast<VezaPolje*>(deo<QLabel>(d, s("lblGrupni"))->parentWidget());
    ASSERT_TRUE(grupniPolje);
    EXPECT_EQ(grupniPolje->id(), prvi);
    EXPECT_EQ(deo<QLabel>(d, s("lblGrupni"))->text(), s("Stambeni"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

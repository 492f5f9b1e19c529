// Pre-invoices as the program starts them: the chooser and the procedures reached by name, and
// a retail invoice made of a pre-invoice through the retail folder's classes: the lines with
// their item's location and discount, the invoice linked back, its bank-transfer row holding
// the total.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "tests/program/Dokumenti.h"
#include "ui/forma/Detalj.h"

#include <QAbstractButton>
#include <QLabel>
#include <memory>

using namespace zorel;

namespace {

// Pre-invoices are built through their header and line classes and the outcome is read back with
// SQL, through the retail header class or from the dialog's labels. The fixture adds nothing of
// its own: the database, the buyer, the store and the items come from its base. A header must be
// added before its lines, since the id that Dodaj returns ties the lines to it. The dialog test
// writes no pre-invoice and replaces each chooser with a handler that answers in its place.
class ProgramPredracuniDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramPredracuniDb, IzborProcedureIMaloprodajniRacun) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(QStringLiteral("F_Zipr_Izbor")));
    ASSERT_NE(f, nullptr);
    for (const char* ime : {"s_Zi_Pred_Dodaj", "s_Zi_Pred_Izmeni", "s_Zi_Pred_Vidi",
                            "s_Si_Pred_Dodaj", "s_Si_Pred_Izmeni", "s_Si_Pred_Vidi"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;

    sesija().lngKorId = 1;
    clsIzlazniPredracun z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(true));
    z.lngPlId = kupac;
    const int ziprId = z.Dodaj();
    ASSERT_GT(ziprId, 0);
    clsIzlazniPredracunStavke st;
    st.lngZiprId = ziprId;
    // The defaults go in before the fields below, so the test's own item, price and discount are
    // the values that Dodaj sees.
    ASSERT_TRUE(st.PostaviInicijalneVrednosti(ziprId));
    st.lngRobId = roba("A");
    st.lngPorId = 4;  // 20 %
    st.lngZlgId = lager;
    st.dblKolicina = 3.333;
    st.dblCena = 99.99;
    st.dblRabat = 10;
    ASSERT_GT(st.Dodaj(ziprId), 0);

    const int zimId = z.NapraviMaloprodajniRacun(ziprId);
    ASSERT_GT(zimId, 0);
    // One binding of the new invoice's id serves all four queries that follow.
    const Sql::Vezivanja v{{QStringLiteral("i"), zimId}};
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Zipr_Id FROM Zim_Rac WHERE Zim_Id = :i"), v)
                  .toInt(),
              ziprId);
    const RecordSet linije = Sql::upit(
        db(),
        QStringLiteral("SELECT Zlg_Id, Sim_Popust, Sim_Kolicina FROM Sim_Rac WHERE Zim_Id = :i"),
        v);
    ASSERT_EQ(linije.RecordCount(), 1);
    EXPECT_EQ(linije.value(QStringLiteral("Zlg_Id")).toInt(), lager);
    EXPECT_DOUBLE_EQ(linije.value(QStringLiteral("Sim_Popust")).toDouble(), 10);
    clsZaglavljeMLPracuna m;
    ASSERT_TRUE(m.PostaviElementarnaSvojstva(zimId));
    // Checked before the payment, because with a total of zero an empty payment amount would pass
    // the comparison too.
    EXPECT_GT(m.dblVrednost, 0);
    EXPECT_NEAR(
        Sql::skalar(db(),
                    QStringLiteral("SELECT Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zim_Id = :i AND "
                                   "Npl_Id = 1"),
                    v)
            .toDouble(),
        m.dblVrednost, 1e-9);
    // Rows of other payment kinds may exist as long as they hold zero. Together with the check
    // above, this proves that the whole total sits on the one row with Npl_Id 1.
    EXPECT_EQ(Sql::skalar(db(),
                          QStringLiteral("SELECT COUNT(*) FROM Zim_Rac_Placanja WHERE Zim_Id = :i "
                                         "AND Zrp_Iznos <> 0"),
                          v)
                  .toInt(),
              1);
}

// The pre-invoice on the buyer's card: only in the views with pre-invoices, at its value.
TEST_F(ProgramPredracuniDb, PredracunNaKarticiKupca) {
    clsIzlazniPredracun z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(false));
    z.lngPlId = kupac;
    z.lngZlgId = lager;
    const int ziprId = z.Dodaj();
    ASSERT_GT(ziprId, 0);
    clsIzlazniPredracunStavke st;
    st.lngZiprId = ziprId;
    ASSERT_TRUE(st.PostaviInicijalneVrednosti(ziprId));
    st.lngRobId = roba("A");
    st.lngPorId = 4;  // 20 %: 3.333 x 99.99 x 1.2 = 399.920004
    st.dblKolicina = 3.333;
    st.dblCena = 99.99;
    ASSERT_GT(st.Dodaj(ziprId), 0);
    // The view's name is joined into the text because SQL can't bind a table name; the buyer is
    // bound. SUM over no rows gives NULL, which COALESCE turns into 0.
    const auto duguje = [&](const char* pogled) {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT COALESCE(SUM(Duguje), 0) FROM ") +
                               QLatin1String(pogled) +
                               QStringLiteral(" WHERE Opis = 'IP' AND Pl_Id = :p"),
                           {{QStringLiteral("p"), kupac}})
            .toDouble();
    };
    // The tolerance of half a cent accepts both the unrounded 399.920004 and the value rounded to
    // 399.92.
    EXPECT_NEAR(duguje("Q_PL_Kartica_kup_pred"), 399.92, 0.005);
    EXPECT_NEAR(duguje("Q_PL_Kartica_sve_pred"), 399.92, 0.005);
    // The exact comparison holds because no matching row means a plain 0, with no arithmetic
    // behind it.
    EXPECT_EQ(duguje("Q_PL_Kartica_kup"), 0);
}

// The header dialog by name with the program's choosers: the buyer is a legal or a natural
// person, never both, whichever was chosen last.
TEST_F(ProgramPredracuniDb, DijalogKupacJednoLice) {
    const int fl = Sql::skalar(db(), QStringLiteral("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) "
                                                    "VALUES ('Petrovic', 'Ana') RETURNING Fl_Id"))
                       .toInt();
    // The unique_ptr owns the dialog; f is only a typed view of it and must not be deleted.
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QStringLiteral("F_Zipr_Det")));
    auto* f = qobject_cast<Detalj*>(o.get());
    ASSERT_NE(f, nullptr);
    f->EditMod = 2;
    f->Ucitaj();
    // One step: the button clicked, the property the chooser hands back and its value, the label
    // that must then hold the id and the label that must be emptied. The third step repeats the
    // first, so the switch is tested in both directions and the buyer ends as the legal person.
    struct Korak {
        const char* dugme;
        const char* id;
        int vrednost;
        const char* ostaje;
        const char* brise;
    } koraci[] = {{"cmdPL", "Pl_Id", kupac, "lblPL", "lblFL"},
                  {"cmdFL", "Fl_Id", fl, "lblFL", "lblPL"},
                  {"cmdPL", "Pl_Id", kupac, "lblPL", "lblFL"}};
    // A Tag that was never set reads as an empty string, and QString compares null and empty text
    // as equal, so either form counts as emptied.
    const auto tag = [&](const char* ime) {
        return f->findChild<QLabel*>(QLatin1String(ime))->property("Tag").toString();
    };
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.dugme);
        // Installed before the click, which runs the button's slot at once. Returning 1 reports a
        // choice made, where the cancelled chooser below returns 0.
        Modalno::postaviRukovaoca([&k](QObject* izbor) {
            izbor->setProperty(k.id, k.vrednost);
            return 1;
        });
        f->findChild<QAbstractButton*>(QLatin1String(k.dugme))->click();
        EXPECT_EQ(tag(k.ostaje), QString::number(k.vrednost));
        EXPECT_EQ(tag(k.brise), QString());
    }
    // A chooser left without a choice changes nothing.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    f->findChild<QAbstractButton*>(QStringLiteral("cmdFL"))->click();
    // The buyer's id is still the one left by the third step.
    EXPECT_EQ(tag("lblPL"), QString::number(kupac));
    // The handler is set through a static call and would outlive this test, so it is cleared here.
    Modalno::postaviRukovaoca({});
}

}  // namespace

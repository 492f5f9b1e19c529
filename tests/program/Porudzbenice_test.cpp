// The purchase orders as the program registers them at start-up: the screens by name (the
// selection dialog as the customer order register opens it, by its properties), the side the
// stock choosers add order lines through, and the order printout in the layout registry.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Zatvaranje.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "tests/program/Dokumenti.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

// Two paths are checked against the database: an order line added through the interface the stock
// choosers use, and the closing screen reached from an incoming invoice. The base fixture supplies
// the stock location, the buyer, the articles and the insert helper.
class ProgramPorudzbeniceDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramPorudzbeniceDb, EkraniStranaIIzgled) {
    for (const char* ime :
         {"F_Porudzbenica_Lista", "F_Porudzbenica_Det", "F_Porudzbenica_Stavka_Det",
          "F_Porudzbenica_Sel", "F_Porudzbenica_Zatvaranje"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        EXPECT_NE(f, nullptr) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    std::unique_ptr<QObject> sel(modMetod::NapraviFormu(s("F_Porudzbenica_Sel")));
    // Reading an undeclared property gives an invalid QVariant, while setting one would quietly
    // create a dynamic property. A renamed property therefore shows up here and not at the caller.
    for (const char* p : {"lngPlId", "strPL", "lngRobId", "strRob", "dtOd", "dtDo", "dtVremeOd",
                          "dtVremeDo", "blnPrikazatiAdrese", "blnSelektovati"})
        EXPECT_TRUE(sel->property(p).isValid()) << p;

    EXPECT_NE(report::nadjiIzvestaj(s("rptPorudzbenica_Ramin")), nullptr);

    const auto strana = DokumentiIzbora::porudzbenica();
    ASSERT_TRUE(strana);
    const int z =
        id("INSERT INTO Zu_Por (Kom_Id, Zupor_Red_Br, Zupor_Br_Dok) VALUES (1, 1, "
           "'001/26') RETURNING Zupor_Id");
    // The line gives quantity and price but no value: 2.5 x 99.99 is 249.975, and 249.98 must be
    // stored.
    DokumentiIzbora::StavkaPorudzbenice l;
    l.lngZuporId = z;
    l.lngRobId = roba("P1");
    l.lngRedBr = 1;
    l.dblKolicina = 2.5;
    l.dblCena = 99.99;
    ASSERT_GT(strana->DodajStavku(l), 0);
    EXPECT_DOUBLE_EQ(Sql::skalar(db(), s("SELECT Supor_Vrednost FROM Su_Por")).toDouble(), 249.98);
}

// "Povezivanje sa porudzbinama" of the incoming invoice register opens the closing screen bound
// to the current invoice: every item of it, by invoices.
TEST_F(ProgramPorudzbeniceDb, ZatvaranjeIzUlaznogRacuna) {
    // The shared clsKomitent is put on record 1, the same Kom_Id the invoice is written with,
    // before the register is made.
    clsKomitent::deljeni().Vidi(1);
    const int zur =
        id("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
           "Zur_Datum_Knjizenja) VALUES (1, :l, :p, 3, 'UR-3', :d, :d) RETURNING Zur_Id",
           {{s("l"), lager}, {s("p"), kupac}, {s("d"), QDateTime(Sat::danas(), QTime(0, 0))}});
    Sql::izvrsi(db(), s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Kolicina) VALUES (:z, :r, 2.5)"),
                {{s("z"), zur}, {s("r"), roba("P1")}});
    // Starting at -1 tells a closing screen that never opened from one that opened with an empty
    // grid.
    int redova = -1, vezan = 0;
    QString broj;
    QStringList dijalozi;
    // The form is shown before its grid and label are read, and the values are copied out because
    // the checks run after the handler has returned.
    Modalno::postaviRukovaoca([&](QObject* o) {
        dijalozi << o->objectName();
        if (auto* f = qobject_cast<F_Porudzbenica_Zatvaranje*>(o)) {
            f->show();
            redova = f->grdRacuni()->model()->rowCount();
            vezan = f->vezan() ? 1 : 0;
            broj = f->findChild<QLabel*>(s("lblUR"))->text();
        }
        return 0;
    });
    std::unique_ptr<QObject> lista(modMetod::NapraviFormu(s("F_Ur_Lista")));
    ASSERT_NE(lista, nullptr);
    lista->setProperty("lngZurId", zur);
    QMetaObject::invokeMethod(lista.get(), "Show");
    auto* registar = qobject_cast<F_Ur_Lista*>(lista.get());
    ASSERT_NE(registar, nullptr);
    // The menu command works on the current invoice, so the register must hold this one row before
    // it is triggered.
    ASSERT_EQ(registar->brojRedova(), 1);
    auto* a = lista->findChild<QAction*>(s("mnuPorudzbe"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    Modalno::postaviRukovaoca({});
    // Comparing the whole list also proves that no other dialog came up on the way.
    EXPECT_EQ(dijalozi, QStringList{s("F_Porudzbenica_Zatvaranje")});
    EXPECT_EQ(vezan, 1);
    // The invoice has one item, hence one row.
    EXPECT_EQ(redova, 1);
    EXPECT_EQ(broj, s("UR-3"));
}

}  // namespace

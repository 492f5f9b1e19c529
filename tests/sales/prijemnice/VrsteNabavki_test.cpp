// Procurement kinds: the list form edited in its grid (add, change, delete with its question and
// its refusal), the chooser from the menu's program, and the tie of a receipt's lines to serial
// numbers by kind.
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "sales/prijemnice/F_Vrste_Nabavki_Lista.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using test::PrijemnicaDb;

QStringList vrste(const F_Vrste_Nabavki_Lista& f) {
    QStringList l;
    RecordSet rs = f.lista();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        l << rs.value(s("Vn_Naziv")).toString() + s("/") + rs.value(s("Vn_Oznaka")).toString();
    return l;
}

TEST_F(PrijemnicaDb, ListaVrstaNabavki) {
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Vrste_Nabavki_Lista")));
    auto* f = qobject_cast<F_Vrste_Nabavki_Lista*>(o.get());
    ASSERT_NE(f, nullptr);
    f->Napuni();
    EXPECT_TRUE(vrste(*f).isEmpty());
    test::deo<QPushButton>(*f, s("cmdDodajVJN"))->click();
    EXPECT_EQ(vrste(*f), QStringList{s("<Naziv>/<Oznaka>")});
    QKeyEvent ins(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(f, &ins);
    ASSERT_EQ(vrste(*f).size(), 2);
    const int drugi = f->tekuciId();
    EXPECT_EQ(drugi, id("SELECT MAX(Vn_Id) FROM Vrste_Nabavki"));

    // A changed cell is saved and the list read again on its row.
    auto* grid = test::deo<QTableView>(*f, s("z_Grid"));
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->setData(model->index(1, 1), s("Uvoz")));
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Vn_Naziv FROM Vrste_Nabavki WHERE Vn_Id = :i"),
                          {{s("i"), drugi}})
                  .toString(),
              s("Uvoz"));
    EXPECT_EQ(f->tekuciId(), drugi);
    EXPECT_EQ(vrste(*f), (QStringList{s("<Naziv>/<Oznaka>"), s("Uvoz/<Oznaka>")}));

    // Delete: "Ne" keeps it; a kind a receipt names is refused and stays; "Da" deletes.
    const int zup = prijemnica(lager);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Vn_Id = :v WHERE Zup_Id = :i"),
                {{s("v"), drugi}, {s("i"), zup}});
    poruke.odgovori = {modOpsti::IzlazNe};
    f->Brisi();
    EXPECT_EQ(vrste(*f).size(), 2);
    EXPECT_EQ(poruke.poruke.back().tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Vrste nabavki"));
    poruke.odgovori = {modOpsti::IzlazDa};
    f->Napuni(drugi);
    f->Brisi();
    EXPECT_EQ(vrste(*f).size(), 2);
    EXPECT_EQ(poslednja(), s("Neuspe{no brisanje"));
    poruke.odgovori = {modOpsti::IzlazDa};
    f->Napuni();
    f->Brisi();
    EXPECT_EQ(vrste(*f), QStringList{s("Uvoz/<Oznaka>")});

    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Vrste_Nabavki_Izbor")));
    ASSERT_NE(izbor, nullptr);
    EXPECT_EQ(qobject_cast<QWidget*>(izbor.get())->windowTitle().trimmed(),
              s("Izbor vrste nabavke"));
}

// The lines tied to the serial number of their article and kind: made once, a change per line
// and run; none without a kind's mark; a line's change moves its serial-number change while
// serial numbers are kept; removed again.
TEST_F(PrijemnicaDb, SerijskiBrojeviPoVrstiNabavke) {
    const int rob = roba(QStringLiteral("A1")), rob2 = roba(QStringLiteral("A2"));
    const int zup = prijemnica(lager);
    const int prva = stavka(zup, rob, 3.333, 99.99);
    stavka(zup, rob2, 2, 10);
    clsZak z;
    EXPECT_FALSE(z.UpisiSerijskeBrojevePoVrstiNabavke(zup));
    const int vn = z.DodajVrstuNabavke(s("Uvoz"), s("UV"));
    ASSERT_GT(vn, 0);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Vn_Id = :v WHERE Zup_Id = :i"),
                {{s("v"), vn}, {s("i"), zup}});
    ASSERT_TRUE(z.UpisiSerijskeBrojevePoVrstiNabavke(zup));
    const auto ulaz = [&] {
        return broj(s("SELECT Sbp_Ulaz FROM Serijski_Brojevi_Promene WHERE Sbp_Ident = :i"),
                    {{s("i"), prva}});
    };
    EXPECT_NEAR(ulaz(), 3.333, 1e-9);
    for (const bool serijski : {false, true}) {
        sesija().blnSerijskiBrojevi = serijski;
        clsSak s;
        ASSERT_TRUE(s.PostaviSvojstva(prva));
        s.dblKolicina = serijski ? 7 : 5;
        ASSERT_EQ(s.Izmeni(prva), prva);
        EXPECT_NEAR(ulaz(), serijski ? 7 : 3.333, 1e-9);
    }
    sesija().blnSerijskiBrojevi = false;
    ASSERT_TRUE(z.UpisiSerijskeBrojevePoVrstiNabavke(zup));
    RecordSet sb = Sql::upit(db(), s("SELECT Sb_Broj FROM Serijski_Brojevi ORDER BY Sb_Broj"));
    QStringList brojevi;
    for (; !sb.Eof(); sb.MoveNext()) brojevi << sb.value(0).toString();
    EXPECT_EQ(brojevi, (QStringList{s("UV - A1"), s("UV - A2")}));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 4);
    EXPECT_NEAR(broj(s("SELECT SUM(Sbp_Ulaz) FROM Serijski_Brojevi_Promene")), 7 + 2 + 7 + 2, 1e-9);
    ASSERT_TRUE(z.ObrisiPromenePoSerijskimBrojevima(zup));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Serijski_Brojevi_Promene"), 0);
}

}  // namespace

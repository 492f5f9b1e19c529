// The assembled program and the salary screens: the element editor, the salary dialog and the
// bulk gross bases are made by name, as the salary register of a run opens them, and the
// editor opened on a run's salary makes and saves its elements.
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/Registar.h"

#include <QDate>
#include <memory>

using namespace zorel;

namespace {

// The base class supplies the database connection that db() returns; the salary rows below are
// written through it, and broj reads a single number back from it.
class ProgramEkraniPlataDb : public test::BazaTest {
  protected:
    int broj(const QString& sql) { return Sql::skalar(db(), sql).toInt(); }
    test::TestRukovalac poruke;
};

TEST_F(ProgramEkraniPlataDb, PoImenuIzRegistraPlata) {
    // Each title starts with a space and is compared untrimmed, so that space is part of what is
    // checked.
    const std::pair<const char*, QString> forme[] = {
        {"F_Stavke_Plata_List", s(" Elementi plate")},
        {"F_Plate_Det", s(" Obracun plate")},
        {"F_Plate_Pravljenje", s(" Unos bruto osnovica")}};
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
        // The test owns the form it gets by name, and the unique_ptr destroys it at the end of
        // each round. The ASSERT below stops the test on a null pointer, before the form is used.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
        EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), naslov);
    }
    sesija().lngKomId = 1;
    const QDateTime mesec = QDate(2026, 3, 1).startOfDay();
    // The rows are made in the order their keys need: the run and the person first, then the
    // employment that takes fl, then the salary that takes op and rad. Each id comes from
    // RETURNING, so no key value is assumed.
    const int op = Sql::skalar(db(),
                               s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec, "
                                 "Op_Datum) VALUES (1, 1, 1, :m, :m) "
                                 "RETURNING Op_Id"),
                               {{s("m"), mesec}})
                       .toInt();
    const int fl = Sql::skalar(db(), s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES "
                                       "('Peri{', 'Ana') RETURNING Fl_Id"))
                       .toInt();
    const int rad = Sql::skalar(db(),
                                s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Od) VALUES "
                                  "(1, :f, 1, :m) RETURNING Rad_Id"),
                                {{s("f"), fl}, {s("m"), mesec}})
                        .toInt();
    const int plt = Sql::skalar(db(),
                                s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) VALUES "
                                  "(:o, :r, 0) RETURNING Plt_Id"),
                                {{s("o"), op}, {s("r"), rad}})
                        .toInt();
    // As the register opens it on its current salary.
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Stavke_Plata_List")));
    // Properties set by name let the test work without the editor's own header. Both are in place
    // before Show, so the editor is already tied to its salary when it appears.
    o->setProperty("lngPltId", plt);
    o->setProperty("blnProknjizeno", false);
    auto* r = qobject_cast<Registar*>(o.get());
    ASSERT_TRUE(r);
    r->Show();
    // The salary was inserted without elements, so the list starts empty and the rows counted next
    // come from the Dodaj command.
    EXPECT_EQ(r->brojRedova(), 0);
    r->Komanda(s("Dodaj"));
    EXPECT_GT(r->brojRedova(), 10);
    // Comparing the shown rows with the stored ones for this plt proves that the new elements were
    // saved, not merely displayed.
    EXPECT_EQ(broj(s("SELECT COUNT(*) FROM Stavke_Plata WHERE Plt_Id = %1").arg(plt)),
              r->brojRedova());
}

}  // namespace

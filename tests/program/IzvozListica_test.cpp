// The assembled program: "Izvoz listica u HTML" of the shared salary register, started from its
// menu entry, writes the slip and mails it through the mail layer the start-up installs, here
// to the loopback SMTP sink; no name of the names to come is involved.
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "payroll/plate/F_Plate_List.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/SmtpPonor.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

using namespace zorel;

namespace {

#define S QStringLiteral

class ProgramIzvozListicaDb : public test::PlateDb {};

TEST_F(ProgramIzvozListicaDb, IzMenijaRegistraPlata) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("F_Plate_List")));
    QTemporaryDir dir;
    test::SmtpPonor ponor;
    QFile f(dir.filePath(S("klijent.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Plate]\nListici=" + dir.filePath(S("Listici")).toUtf8() +
            "\nSMTP_Server=127.0.0.1\nSMTP_Port=" + QByteArray::number(ponor.port()) +
            "\nSMTP_Posiljalac=plate@firma.rs\nSMTP_TLS=0\n");
    f.close();
    ZadrziVrednost<QString> ini(sesija().strIniFile, f.fileName());
    const int op = obracun(QDate(2011, 3, 1));
    const int rad = radnik("Perić", QDate(2010, 1, 1));
    Sql::izvrsi(db(), S("UPDATE Fizicka_Lica SET Fl_Email = 'ana@firma.rs'"));
    element(plata(op, rad), "UKUPNA_NETO_ZARADA", 45678.91);

    auto* plate = qobject_cast<F_Plate_List*>(modMetod::DajObjekat(S("F_Plate_List")));
    ASSERT_NE(plate, nullptr);
    plate->lngOpId = op;
    plate->Show();
    ASSERT_EQ(plate->brojRedova(), 1);
    QAction* a = plate->findChild<QAction*>(S("mnuIzvozListicaUHTML"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), S("Izvoz listica u HTML"));
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa};
    a->trigger();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst,
              S("Izvezeno listi}a: 1\nPoslato: 1\nBez e-mail adrese: 0\nNeuspelo: 0"));
    const auto poslate = ponor.poruke();
    ASSERT_EQ(poslate.size(), 1u);
    EXPECT_EQ(poslate[0].za, S("<ana@firma.rs>"));
    EXPECT_EQ(test::Rastavi(poslate[0].sirovo).imePriloga(), S("0101990710011.html"));
    plate->close();
}

}  // namespace

// The sales margin and the best partners from their menu entries, and the offer realisation
// from the offers register's "Realizacija", as the assembled program starts them: each window
// opens without a message, the realisation once however often it is asked for; the layouts
// are in the report registry and the margin's list reaches its retail owner.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "reports/pregledi/IzvoriPregleda.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

class PreglediZaradeDb : public test::BazaTest {};

std::vector<QWidget*> prozoriPregleda(const char* klasa) {
    std::vector<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String(klasa))
            r.push_back(w);
    return r;
}

TEST_F(PreglediZaradeDb, IzMenijaIIzRegistraPonuda) {
    sesija().lngKomId = 1;
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* klasa;
        const char* prozor;
        const char* naslov;
    };
    for (const Slucaj& c : {Slucaj{"Pre_Zarada", "zorel::Pre_Zarada", "Zarada"},
                            {"Pre_Najbolji_Partneri", "zorel::Pre_Najbolji_Partneri",
                             " Najbolji poslovni partneri"}}) {
        SCOPED_TRACE(c.klasa);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(c.klasa)));
        RecordSet rs = Sql::upit(db(),
                                 s("SELECT p.Proc_Naziv FROM Procesi p JOIN Klase k ON "
                                   "k.Kls_Id = p.Kls_Id WHERE k.Kls_Ime = :k"),
                                 {{s("k"), QLatin1String(c.klasa)}});
        ASSERT_FALSE(rs.Eof());
        EXPECT_TRUE(test::PokreniIzMenija(db(), rs.value(0).toString()));
        const auto w = prozoriPregleda(c.prozor);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0]->windowTitle(), s(c.naslov));
        w[0]->close();
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // "Realizacija" twice: one window, not modal.
    int modalnih = 0;
    Modalno::postaviRukovaoca([&](QObject*) { return ++modalnih, 0; });
    std::unique_ptr<QObject> lista(modMetod::NapraviFormu(s("F_Ponuda_Lista")));
    ASSERT_NE(lista, nullptr);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(QMetaObject::invokeMethod(lista.get(), "Realizacija"));
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(modalnih, 0);
    const auto w = prozoriPregleda("zorel::Pre_Ponude");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0]->windowTitle(), s(" Ponude - realizacija"));
    w[0]->close();
    EXPECT_TRUE(poruke.poruke.empty());

    for (const char* ime :
         {"rptNajboljiPartneri", "rptAnalitikaZarade", "rptAnalitikaZaradePoGrupama"})
        EXPECT_NE(report::nadjiIzvestaj(QLatin1String(ime)), nullptr) << ime;
    // The owners above fill the lists the screens read.
    EXPECT_TRUE(pregledi::Zarada(QDateTime(QDate(2026, 1, 1), QTime()),
                                 QDateTime(QDate(2026, 12, 31), QTime()))
                    .IsOpen());
    EXPECT_TRUE(pregledi::NajboljiPartneri(s("kupci"), QDateTime(QDate(2026, 1, 1), QTime()),
                                           QDateTime(QDate(2026, 12, 31), QTime()))
                    .IsOpen());
}

}  // namespace

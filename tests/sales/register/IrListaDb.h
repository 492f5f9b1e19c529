// The outgoing invoice registers on the database: a stock fixture with two buyers and a second
// location, invoices and lines made through their classes, the selection dialog confirmed or
// cancelled and every other modal form through `ostalo`.
#pragma once
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/F_Ir_Lista.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "data/Tekst.h"

namespace zorel::test {

inline QDateTime danIrLista(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// A test reaches the modal forms through one handler: SetUp installs it, modalno records and
// answers each form, and the fields below steer or keep what it saw. GoogleTest builds a new
// fixture for each test, so only state outside the object needs resetting in TearDown.
class IrListaDb : public LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K1', 'Kupac', "
               "'101') RETURNING Pl_Id");
        drugi =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K2', 'Drugi', "
               "'202') RETURNING Pl_Id");
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        IzvoriKartice::obnovi(db());
        // The remembered selection outlives a register, so it starts from defaults here; a test
        // that wants criteria sets them after SetUp.
        IrLista::zapamcena() = SelekcijaRacuna();
        Modalno::postaviRukovaoca([this](QObject* o) { return modalno(o); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the object is destroyed.
        Modalno::postaviRukovaoca({});
        // The program's totals window goes back for the tests that follow.
        if (prikazPre) modRs::postaviPrikazSuma(std::exchange(prikazPre, {}));
        IrLista::zapamcena() = SelekcijaRacuna();
        sesija().blnServisniRezim = false;
        sesija().blnJednosmernoKnjizenje = false;
        sesija().blnPotpunoZakljucavanje = false;
        sesija().strVrstaDelatnosti.clear();
        sesija().blnOdustao = false;
        sesija().strIniFile.clear();
        LagerDb::TearDown();
    }

    // The selection confirmed as preset unless `odustati`; other forms through `ostalo`.
    int modalno(QObject* o) {
        prikazane << o->objectName();
        if (o->objectName() == QLatin1String("F_IR_Sel")) {
            // The proposed criteria are read before the answer, so they are kept for a cancelled
            // dialog too.
            preset = o->property("lngPlId").toInt();
            presetOd = o->property("dtOd").toDateTime();
            if (!odustati) o->setProperty("blnSelektovati", true);
            // Both outcomes return 1; only blnSelektovati tells a confirmed selection from a
            // cancelled one.
            return 1;
        }
        return ostalo ? ostalo(o) : 0;
    }

    // A plId of 0 or less means the first buyer. The result is what Dodaj returns, which tests
    // check to be above 0.
    int racun(int zlgId, const QDateTime& d = danIrLista(2026, 6, 10), int plId = 0,
              bool ino = false, double kurs = 0) {
        clsZir z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngZlgId = zlgId;
        z.lngPlId = plId > 0 ? plId : kupac;
        z.datDatum = d;
        z.dblKurs = kurs;
        return z.Dodaj();
    }
    // The discount is a percentage: 1 at 1175 less 10 is 1057.5, which the currency test expects
    // as 1269 with tax. lngPorId stays 4 whatever article is passed.
    int stavka(int zirId, int robId, double kolicina, double cena, double rabat = 0) {
        clsSir st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zirId));
        st.lngZirId = zirId;
        st.lngRobId = robId;
        st.lngPorId = 4;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        st.dblRabat = rabat;
        return st.Dodaj(zirId);
    }
    // Writes the table directly, so an open register keeps its old row until OsveziTekuciRed.
    // Flags are stored as -1 for true; the column name is joined into the text because SQL
    // parameters carry values only.
    void postavi(int zirId, const char* kolona, int vrednost) {
        Sql::izvrsi(db(),
                    s("UPDATE Zi_Rac SET ") + QLatin1String(kolona) + s(" = :v WHERE Zir_Id = :z"),
                    {{s("v"), vrednost}, {s("z"), zirId}});
    }
    int zastava(int zirId, const char* kolona) {
        return id(s("SELECT ") + QLatin1String(kolona) + s(" FROM Zi_Rac WHERE Zir_Id = :z"),
                  {{s("z"), zirId}});
    }
    template <class T = F_Ir_Lista>
    std::unique_ptr<T> otvori(int zirId = 0) {
        // The id must be set before Show: 0 brings up the selection dialog, an invoice id opens
        // that invoice alone. After a cancelled selection the returned form is hidden, not null.
        auto f = std::make_unique<T>();
        f->lngZirId = zirId;
        f->Show();
        return f;
    }
    std::vector<QString> tekstovi() const {
        std::vector<QString> v;
        for (const auto& p : poruke.poruke) v.push_back(p.tekst);
        return v;
    }
    static QAction* akcija(QWidget& f, const char* ime) {
        return f.findChild<QAction*>(QLatin1String(ime));
    }

    int kupac = 0, drugi = 0, veleprodaja = 0;
    // Filled by a test that replaces the totals display; while empty, TearDown restores nothing.
    modRs::PrikazSuma prikazPre;
    bool odustati = false;
    int preset = 0;
    QDateTime presetOd;
    QStringList prikazane;
    std::function<int(QObject*)> ostalo;
};

}  // namespace zorel::test

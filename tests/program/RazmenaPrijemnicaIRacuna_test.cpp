// The exchange files of goods receipts and outgoing invoices as the program installs them: the
// receipt register's "U Access - za prenos" writes the receipt's file and "Iz Access fajla" reads
// it back as a new receipt; the invoice register's "U Access" writes the invoice's file and says
// "Gotovo." (also when the replacement is declined), and the incoming invoice register's
// "Uvoz iz Access-a - eksterni izlazni racun" reads it, asking first since the buyer is not
// this firm.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/clsZak.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "ui/dijalozi/Izbori.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <memory>

using namespace zorel;

namespace {

class ProgramRazmenaDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        staro = sesija().strAccessPath;
        sesija().strAccessPath = folder() + s("/");
    }
    void TearDown() override {
        sesija().strAccessPath = staro;
        test::ZatvoriProzore();
        ProgramDokumentiDb::TearDown();
    }
    static void okini(QObject& f, const char* ime) {
        QAction* a = f.findChild<QAction*>(s(ime));
        ASSERT_NE(a, nullptr) << ime;
        a->trigger();
    }
    // The file chooser picks `fajl`; a receipt selection is taken as it stands.
    static void biraFajl(const QString& fajl) {
        Modalno::postaviRukovaoca([fajl](QObject* o) {
            if (o->objectName() == s("Izb_Fajla")) {
                izbori::fajla().Path = fajl;
                izbori::fajla().blnIzbor = true;
            }
            if (auto* sel = qobject_cast<F_Zak_Sel*>(o)) {
                sel->blnSelektovati = true;
                return 1;
            }
            return 0;
        });
    }
    QString staro;
};

TEST_F(ProgramRazmenaDb, PrijemnicaKrozFajl) {
    clsZak z;
    bool ino = false;
    z.PostaviInicijalneVrednosti(ino);
    z.lngZlgId = lager;
    z.lngPlId = kupac;
    z.strBrdok = s("P-3");
    z.datDatum = z.datDatumPrijema = QDate(2026, 3, 2).startOfDay();
    const int zup = z.Dodaj();
    ASSERT_GT(zup, 0);
    clsSak sak;
    int zz = zup;
    sak.PostaviInicijalneVrednosti(zz);
    sak.lngRobId = roba("A");
    sak.lngPorId = 4;
    sak.dblKolicina = 3.333;
    sak.dblNabCen = 99.99;
    const int sup = sak.Dodaj(zz);
    ASSERT_EQ(sak.Izmeni(sup), sup);
    const QString fajl = folder() + s("/Prijemnica_") + QString::number(z.lngRedBr) + s(".mdb");
    biraFajl(fajl);
    F_Zak_Lista f;
    f.sel.od = QDate(2026, 1, 1);
    f.sel.doDana = QDate(2026, 12, 31);
    f.postaviZupId(zup);
    f.Show();
    okini(f, "mnuIzvozAccess");
    ASSERT_TRUE(QFileInfo::exists(fajl));
    okini(f, "mnuUvozAccess");
    const int novi = id("SELECT MAX(Zup_Id) FROM Zu_Pri");
    ASSERT_GT(novi, zup);
    const auto vrednost = [&](int id) {
        return Sql::skalar(db(), s("SELECT Zup_Vrednost FROM Zu_Pri WHERE Zup_Id = :z"),
                           {{s("z"), id}})
            .toDouble();
    };
    EXPECT_GT(vrednost(zup), 333);
    EXPECT_DOUBLE_EQ(vrednost(novi), vrednost(zup));
}

TEST_F(ProgramRazmenaDb, IzlazniRacunUUlazni) {
    clsZir z;
    z.PostaviInicijalneVrednosti(false);
    z.lngZlgId = lager;
    z.lngPlId = kupac;
    z.lngRedBr = 4;
    z.strBrdok = s("IR-4");
    z.datDatum = QDate(2026, 3, 2).startOfDay();
    const int zir = z.Dodaj();
    ASSERT_GT(zir, 0);
    clsSir st;
    st.PostaviInicijalneVrednosti(zir);
    st.lngRobId = roba("A");
    st.lngPorId = 4;
    st.dblKolicina = 3.333;
    st.dblCena = 99.99;
    ASSERT_GT(st.Dodaj(zir), 0);
    const QString fajl = folder() + s("/Izlazni_Racun_4.mdb");
    biraFajl(fajl);
    std::unique_ptr<QObject> lista(modMetod::NapraviFormu(s("F_Ir_Lista")));
    ASSERT_NE(lista, nullptr);
    lista->setProperty("lngZirId", zir);
    QMetaObject::invokeMethod(lista.get(), "Show");
    QObject* ir = lista.get();
    poruke.poruke.clear();
    okini(*ir, "mnuIzvozAccess");
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gotovo."));
    ASSERT_TRUE(QFileInfo::exists(fajl));
    // Declined replacement: still "Gotovo.".
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    okini(*ir, "mnuIzvozAccess");
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gotovo."));

    std::unique_ptr<QObject> ur(modMetod::NapraviFormu(s("F_Ur_Lista")));
    ASSERT_NE(ur, nullptr);
    QMetaObject::invokeMethod(ur.get(), "Show");
    const int racuna = id("SELECT COUNT(*) FROM Zu_Rac");
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    okini(*ur, "mnuAccessUvozIR");
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke[0].tekst, s("Ra~un u fajlu nije izdat ovoj firmi. Uvesti ga ipak?"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), racuna);
    poruke.odgovori = {modOpsti::IzlazDa};
    okini(*ur, "mnuAccessUvozIR");
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Rac"), racuna + 1);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zur_Br_Dok FROM Zu_Rac ORDER BY Zur_Id DESC LIMIT 1"))
                  .toString(),
              s("IR-4"));
}

}  // namespace

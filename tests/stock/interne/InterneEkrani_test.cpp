// The internal receipt's screens: the header dialog's proposals and its checks in order, the
// evidence list's tax of an article taxed on the margin, and the kind of an exchange file read
// from its tables whatever its name says.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "purchasing/kalkulacije/StampaPrenosa.h"
#include "stock/dokumenti/RegistarDokumenta.h"
#include "stock/interne/F_Interna_Prijemnica_Det.h"
#include "stock/interne/F_Interna_Prijemnica_Lista.h"
#include "tests/stock/nivelacije/Lager.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace zorel;

namespace {

class InterneEkraniDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngZlgIdNasLager = 0;
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }
    int prijemnica(int zlgId, int redBr, const QString& brDok, const char* datum) {
        return id(
            s("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) VALUES (1, "
              ":l, :r, :b, :d) RETURNING Zip_Id"),
            {{s("l"), zlgId}, {s("r"), redBr}, {s("b"), brDok}, {s("d"), QLatin1String(datum)}});
    }
    static QLineEdit* tekst(QWidget& f, const char* ime) {
        return f.findChild<QLineEdit*>(QLatin1String(ime));
    }
};

// The firm's next ordinal and number of this year outside its own location; the trade-book
// ordinal "0"; then the checks in their order.
TEST_F(InterneEkraniDb, PredloziIProvere) {
    const QString god = modStandardneFunkcije::SufiksGodine();
    {
        F_Interna_Prijemnica_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(tekst(f, "txtRbr")->text(), s("1"));
        EXPECT_EQ(tekst(f, "txtBrDok")->text(), s("0001") + god);
        EXPECT_EQ(tekst(f, "txtKepoRedBr")->text(), s("0"));
    }
    const int nas = lokacija("Nas lager", false);
    sesija().lngZlgIdNasLager = nas;
    prijemnica(nas, 40, s("0040") + god, "2026-03-01 00:00:00");
    prijemnica(lager, 4, s("0004") + god, "2026-03-01 00:00:00");
    prijemnica(lager, 30, s("0030/25"), "2025-03-01 00:00:00");
    F_Interna_Prijemnica_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    EXPECT_EQ(tekst(f, "txtRbr")->text(), s("5"));
    EXPECT_EQ(tekst(f, "txtBrDok")->text(), s("0005") + god);

    struct Korak {
        std::function<void()> popravi;
        const char* poruka;
    };
    const QLabel* lag = f.findChild<QLabel*>(s("lblLag"));
    ASSERT_NE(lag, nullptr);
    tekst(f, "txtRbr")->clear();
    tekst(f, "txtKepoRedBr")->setText(s("x"));
    tekst(f, "txtBrDok")->clear();
    f.findChild<QLabel*>(s("lblLag"))->setProperty("Tag", QString());
    const Korak koraci[] = {
        {[] {}, "Redni broj je obavezan za unos!"},
        {[&] { tekst(f, "txtRbr")->setText(s("1a")); }, "Redni broj je neispravno une{en!"},
        {[&] { tekst(f, "txtRbr")->setText(s("5")); }, "Redni broj u KEPO je neispravno une{en!"},
        {[&] { tekst(f, "txtKepoRedBr")->clear(); }, "Broj dokumenta je obavezan za unos!"},
        {[&] { tekst(f, "txtBrDok")->setText(s("0005") + god); }, "Lager je obavezan za unos !"},
    };
    for (const Korak& k : koraci) {
        k.popravi();
        EXPECT_EQ(f.ProveriUnos(), QLatin1String(k.poruka));
    }
}

// Tax out of the selling value, or out of the margin for an article taxed on the margin; the
// margin is what remains.
TEST_F(InterneEkraniDb, EvidencioniListPorezNaRazliku) {
    RecordSet st = RecordSet::napravi({{s("Rob_Id"), AdoTip::adInteger, 4},
                                       {s("Sip_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 10},
                                       {s("Rob_NAZIV"), AdoTip::adVarWChar, 50},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 5},
                                       {s("Sip_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Sip_Cena"), AdoTip::adDouble, 8},
                                       {s("Sip_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Sip_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("Sip_Prodajna_Vrednost"), AdoTip::adDouble, 8}});
    st.dodajRed({1, 1, s("A"), s("A"), s("kom"), 3.333, 99.99, 3.333 * 99.99, 20.0, 149.99,
                 3.333 * 149.99});
    st.dodajRed({2, 2, s("B"), s("B"), s("kom"), 3.333, 99.99, 3.333 * 99.99, 20.0, 149.99,
                 3.333 * 149.99});
    st.zavrsiUcitavanje();
    RecordSet l = LinijeEvidencionogListaInterne(st, [](int robId) { return robId == 2; });
    ASSERT_EQ(l.RecordCount(), 2);
    const double nab = 3.333 * 99.99, prod = 3.333 * 149.99;
    l.MoveFirst();
    EXPECT_NEAR(l.value(s("Porez")).toDouble(), prod * 20 / 120, 1e-9);
    EXPECT_NEAR(l.value(s("RUC")).toDouble(), prod - nab - prod * 20 / 120, 1e-9);
    l.MoveNext();
    EXPECT_NEAR(l.value(s("Porez")).toDouble(), (prod - nab) * 20 / 120, 1e-9);
    EXPECT_NEAR(l.value(s("RUC")).toDouble(), (prod - nab) * 100 / 120, 1e-9);
    EXPECT_NEAR(l.value(s("Prodajna_Vrednost")).toDouble(), prod, 1e-9);
}

// The two calculation entries ask the frame's print registry for their kinds under "INPRI"
// ("Meni nije definisan" without one): the wholesale kind for "4.", the retail one for "5.", a
// receipt of 2009 as one of 2010 (the wholesale print itself takes the older form). The linked
// documents' menu is shown for its layout only. The program's prints are put back at the end.
TEST_F(InterneEkraniDb, KalkulacijeIMeniji) {
    using F = F_Interna_Prijemnica_Lista;
    const QString vp = RegistarDokumenta::kVeleprodajnaKalkulacija;
    const int stara = prijemnica(lager, 1, s("0001/09"), "2009-12-31 00:00:00");
    const int nova = prijemnica(lager, 2, s("0002/10"), "2010-01-01 00:00:00");
    struct Slucaj {
        int zip;
        const char* meni;
        QString vrsta;  // the kind printed once registered
    } const slucajevi[] = {
        {stara, "tlbVeleKalk", vp},
        {nova, "tlbVeleKalk", vp},
        {stara, "tlbMLPKalkulacija", QString()},
        {nova, "tlbMLPKalkulacija", QString()},
    };
    const QString vrste[] = {vp, QString()};
    for (const char* tip : {"", "NORVO TIM"}) {
        sesija().strTipIR = QLatin1String(tip);
        for (const Slucaj& c : slucajevi) {
            SCOPED_TRACE(std::string(c.meni) + " " + std::to_string(c.zip) + " " + tip);
            F f;
            f.lngId = c.zip;
            f.Show();
            ASSERT_EQ(f.tekuciId(), c.zip);
            EXPECT_EQ(f.findChild<QAction*>(s("mnuPovezani"))->isVisible(), *tip != 0);
            for (const char* k : {"mnuKoloneZaglavlja", "mnuKoloneStavki", "mnuSerBr"})
                EXPECT_NE(f.findChild<QAction*>(QLatin1String(k)), nullptr) << k;
            for (const QString& v : vrste) RegistarDokumenta::odjaviKalkulaciju(s("INPRI"), v);
            poruke.poruke.clear();
            f.findChild<QAction*>(QLatin1String(c.meni))->trigger();
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, s("Meni nije definisan"));
            std::vector<std::pair<QString, int>> stampano;
            for (const QString& v : vrste)
                RegistarDokumenta::registrujKalkulaciju(
                    s("INPRI"),
                    [&stampano, v](int id) {
                        stampano.push_back({v, id});
                    },
                    v);
            f.findChild<QAction*>(QLatin1String(c.meni))->trigger();
            for (const QString& v : vrste) RegistarDokumenta::odjaviKalkulaciju(s("INPRI"), v);
            const std::vector<std::pair<QString, int>> ocekivano{{c.vrsta, c.zip}};
            EXPECT_EQ(stampano, ocekivano);
            f.close();
        }
    }
    sesija().strTipIR.clear();
    kalkulacijaPrenosa::Registruj();
}

// The kind comes from the file's tables: a name that speaks of two kinds is one import.
TEST(InterneUvoz, VrstaIzTabela) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Slucaj {
        const char* ime;
        const char* tabele;  // created with a row ('0' first: empty), ';' between; nullptr: not
                             // a database
        VrstaUvoza vrsta;
    } const slucajevi[] = {
        {"Interna_Prijemnica_7.mdb", "Zint_Pri;Sint_Pri", VrstaUvoza::Prijemnica},
        {"Otpremnica_Prijemnica.mdb", "Zint_Pri;Sint_Pri", VrstaUvoza::Prijemnica},
        {"Prijemnica_od_otpremnice.mdb", "Zint_Otp;Sint_Otp", VrstaUvoza::Otpremnica},
        {"Bilo_sta.mdb", "Zag_Pren;Stv_Pren", VrstaUvoza::Prenosnica},
        {"Samo_zaglavlje.mdb", "Zint_Pri", VrstaUvoza::Nepoznata},
        // Every table of the template, only the dispatch's with rows.
        {"Pun_sablon.mdb", "0Zint_Pri;0Sint_Pri;Zint_Otp;Sint_Otp;0Zag_Pren;0Stv_Pren",
         VrstaUvoza::Otpremnica},
        {"Prazne_tabele.mdb", "0Zint_Pri;0Sint_Pri", VrstaUvoza::Nepoznata},
        {"Tekst.mdb", nullptr, VrstaUvoza::Nepoznata},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        const QString put = dir.filePath(QLatin1String(c.ime));
        if (c.tabele) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), s("priprema"));
                db.setDatabaseName(put);
                ASSERT_TRUE(db.open());
                for (QString t : QString::fromLatin1(c.tabele).split(QLatin1Char(';'))) {
                    const bool prazna = t.startsWith(QLatin1Char('0'));
                    if (prazna) t.remove(0, 1);
                    QSqlQuery(db).exec(s("CREATE TABLE ") + t + s(" (Id INTEGER)"));
                    if (!prazna) QSqlQuery(db).exec(s("INSERT INTO ") + t + s(" VALUES (1)"));
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(s("priprema"));
        } else {
            QFile f(put);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("nije baza");
        }
        EXPECT_EQ(VrstaFajlaZaUvoz(put), c.vrsta);
    }
    EXPECT_EQ(VrstaFajlaZaUvoz(dir.filePath(s("nema.mdb"))), VrstaUvoza::Nepoznata);
}

}  // namespace

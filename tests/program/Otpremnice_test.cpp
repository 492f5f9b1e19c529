// Delivery notes as the program registers them at start-up: their procedures and the code list
// of note types in the catalogue, the vehicle chooser by name, and the invoice made from a note
// through the invoice dialog reached by name, preset from the note.
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "sales/otpremnice/F_Otpremnica_Det.h"
#include "sales/otpremnice/F_Otpremnica_Komision_Lista.h"
#include "sales/otpremnice/F_Otpremnica_Lista.h"
#include "sales/otpremnice/RacunIzOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/program/Dokumenti.h"
#include "ui/metapodaci/F__Izbor.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <memory>

using namespace zorel;

namespace {

class ProgramOtpremniceDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramOtpremniceDb, ProcedureIRacunIzOtpremnice) {
    for (const char* ime :
         {"s_Zi_Otp_Dodaj", "s_Zi_Otp_Izmeni", "s_Zi_Otp_Brisi", "s_Zi_Otp_Lista", "s_Zi_Otp_Vidi",
          "s_Zi_Otp_Morik_Otpreme", "s_Zi_Otp_Storniranje", "s_Zi_Otp_Lista_Za_Fakturisanje",
          "s_Si_Otp_Dodaj", "s_Si_Otp_Izmeni", "s_Si_Otp_Brisi", "s_Si_Otp_Lista", "s_Si_Otp_Vidi",
          "s_Tipovi_Otpremnica_Lista", "s_Tipovi_Otpremnica_Vidi", "s_Tipovi_Otpremnica_Dodaj",
          "s_Tipovi_Otpremnica_Izmeni", "s_Tipovi_Otpremnica_Brisi"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;
    std::unique_ptr<QObject> vozila(modMetod::NapraviFormu(s("Izb_Vozila")));
    ASSERT_NE(vozila, nullptr);
    EXPECT_TRUE(vozila->property("strNaziv").isValid());
    EXPECT_NE(std::unique_ptr<QObject>(modMetod::NapraviFormu(s("F_Otpremnica_Sel"))), nullptr);

    Otpremnica z;
    z.zlgId = lager;
    z.plId = kupac;
    z.brDok = s("0003/26");
    z.datum = QDateTime(QDate(2026, 1, 28), QTime(0, 0));
    const int zo = clsOtpremnica().Dodaj(z);
    ASSERT_GT(zo, 0);
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, roba("A"), 1, QString(), 3.333, 0, 99.99, 10, 0), 0);

    // The dialog shown preset, then cancelled: no invoice, the note untied.
    QString pl, osnov;
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (auto* l = f->findChild<QLabel*>(s("lblPL"))) pl = l->property("Tag").toString();
        if (auto* t = f->findChild<QPlainTextEdit*>(s("txtOsnov"))) osnov = t->toPlainText();
        return 0;
    });
    EXPECT_EQ(racunIzOtpremnice::NapraviRacun(zo), 0);
    EXPECT_EQ(pl, QString::number(kupac));
    EXPECT_EQ(osnov, s("Otpremnica br. 0003/26"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id IS NOT NULL"), 0);
}

// The header dialogs and the register by name; the note type through the generic chooser of
// the seeded class; the customer-order chooser for the buyer; the stock card opening a note's
// register on it alone, modally.
TEST_F(ProgramOtpremniceDb, DijaloziIRegistarPoImenu) {
    for (const char* ime : {"F_Otpremnica_Det", "F_Otpremnica_Komision_Det"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_NE(qobject_cast<F_Otpremnica_Det*>(f.get()), nullptr) << ime;
        EXPECT_EQ(f->objectName(), s(ime));
    }
    const int tot =
        id("INSERT INTO Tipovi_Otpremnica (Tot_Naziv) VALUES ('Kamionom') RETURNING "
           "Tot_Id");
    QStringList nazivi;
    QStringList drugi;
    int kupacIzbora = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* izbor = qobject_cast<F__Izbor*>(o);
        if (!izbor) {
            drugi << o->objectName();
            kupacIzbora = o->property("lngPlId").toInt();
            return 0;
        }
        EXPECT_EQ(izbor->strImeKlase, s("clsTipoviOtpremnica"));
        izbor->Ucitaj();
        for (int r = 0; r < izbor->brojRedova(); ++r)
            for (int k = 0; k < 2; ++k) nazivi << izbor->tekst(r, k);
        izbor->lngId = tot;
        return 1;
    });
    test::TestRukovalac poruke;
    F_Otpremnica_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    d.findChild<QAbstractButton*>(s("cmdTip"))->click();
    EXPECT_TRUE(nazivi.contains(s("Kamionom"))) << nazivi.join(s("|")).toStdString();
    EXPECT_EQ(d.findChild<QLabel*>(s("lblTip"))->text(), s("Kamionom"));
    d.findChild<QLabel*>(s("lblPL"))->setProperty("Tag", QString::number(kupac));
    d.findChild<QAbstractButton*>(s("cmdPorudzbenica"))->click();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(drugi, QStringList{s("F_Porudzba_Kupca_Izbor")});
    EXPECT_EQ(kupacIzbora, kupac);

    Otpremnica z;
    z.zlgId = lager;
    z.plId = kupac;
    z.datum = QDateTime(QDate(2019, 1, 28), QTime(0, 0));
    const int zo = clsOtpremnica().Dodaj(z);
    const int so = clsOtpremnica().DodajStavku(zo, roba("A"), 1, QString(), 1, 0, 5, 0, 0);
    ASSERT_GT(so, 0);
    int lista = 0, brojRedova = -1;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* f = qobject_cast<F_Otpremnica_Lista*>(o)) {
            lista = f->zoId();
            f->Show();
            brojRedova = f->brojRedova();
        }
        return 0;
    });
    EXPECT_TRUE(OtvaranjeDokumenta::Otvori(s("OTP"), so));
    EXPECT_EQ(lista, zo);
    EXPECT_EQ(brojRedova, 1);
    std::unique_ptr<QObject> r(modMetod::NapraviFormu(s("F_Otpremnica_Lista")));
    EXPECT_NE(qobject_cast<F_Otpremnica_Lista*>(r.get()), nullptr);
}

// The register's document commands in the assembled program: the layouts in the registry, the
// print of a note in the firm's layout, the invoice through the program's invoice dialog, the
// storno posted at the program's stock; none of them answers "Meni nije definisan".
TEST_F(ProgramOtpremniceDb, KomandeIStampa) {
    for (const char* ime :
         {"rptOtpremnica_Dorazo", "rpt_TIP_4_OTP", "rpt_OTP_Brodan", "rptOtpremnica_Pekari",
          "rptOtpremnica_Komision", "rptOtpremnica_Kolmar"}) {
        EXPECT_NE(report::nadjiIzvestaj(QLatin1String(ime)), nullptr) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    const int rob = roba("A");
    id("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
       "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) "
       "VALUES (:z, :r, 10, 0, 50, 0, 500, 0, 0, 0) RETURNING Slg_Id",
       {{s("z"), lager}, {s("r"), rob}});
    Otpremnica z;
    z.zlgId = lager;
    z.plId = kupac;
    z.brDok = s("0004/26");
    z.datum = QDateTime(QDate(2026, 1, 28), QTime(0, 0));
    const int zo = clsOtpremnica().Dodaj(z);
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, rob, 1, QString(), 3.333, 0, 99.99, 10, 0), 0);

    std::vector<std::shared_ptr<report::StranicaModel>> stampe;
    stampaIR::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { stampe.push_back(std::move(m)); });
    QStringList dijalozi;
    Modalno::postaviRukovaoca([&](QObject* o) {
        dijalozi << o->objectName();
        return 0;
    });
    sesija().strTipIR = s("TIP 4");
    test::TestRukovalac poruke;
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Otpremnica_Lista")));
    auto* f = qobject_cast<F_Otpremnica_Lista*>(o.get());
    ASSERT_NE(f, nullptr);
    f->postaviZoId(zo);
    f->Show();
    ASSERT_EQ(f->tekuciId(), zo);
    for (const char* ime : {"mnuPojedinacno", "Jedna", "tlbNalIsp", "mnuPravljenjeRacuna",
                            "mnuKnjizenje", "mnuStorniranje"}) {
        SCOPED_TRACE(ime);
        EXPECT_TRUE(f->Pokreni(f->findChild<QAction*>(QLatin1String(ime))));
    }
    EXPECT_EQ(stampe.size(), 3u);
    EXPECT_EQ(dijalozi, QStringList{s("F_Ir_Det")});
    for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp"), 2);
    EXPECT_NE(id(s("SELECT Zo_Storno FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), zo}}), 0);
    stampaIR::postaviPredaju({});
    sesija().strTipIR.clear();
}

// The consignment register in the assembled program: opened by name, it lists the consignment
// note, prints it, makes the storno copy unposted and opens the goods-receipt register on the
// storno receipt; nothing answers "Meni nije definisan".
TEST_F(ProgramOtpremniceDb, KomisioneOtpremnice) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Otpremnica_Komision_Lista")));
    const int rob = roba("A");
    id("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
       "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) "
       "VALUES (:z, :r, 10, 0, 50, 0, 500, 0, 0, 0) RETURNING Slg_Id",
       {{s("z"), lager}, {s("r"), rob}});
    Otpremnica z;
    z.zlgId = lager;
    z.zlgIdKomision =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 9, 'Komision K', -1) RETURNING Zlg_Id");
    z.plId = kupac;
    z.brDok = s("0005/26");
    z.datum = QDateTime(QDate(2026, 1, 28), QTime(0, 0));
    int zo = clsOtpremnica().Dodaj(z);
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, rob, 1, QString(), 3.333, 0, 99.99, 10, 0), 0);
    z.zlgIdKomision = 0;
    ASSERT_GT(clsOtpremnica().Dodaj(z), 0);

    std::vector<std::shared_ptr<report::StranicaModel>> stampe;
    stampaIR::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { stampe.push_back(std::move(m)); });
    sesija().strTipIR = s("TIP 3");
    test::TestRukovalac poruke;
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    auto* f = qobject_cast<F_Otpremnica_Komision_Lista*>(
        modMetod::DajObjekat(s("F_Otpremnica_Komision_Lista")));
    ASSERT_NE(f, nullptr);
    modMetod::Prikazi(f);
    ASSERT_EQ(f->brojRedova(), 1);
    ASSERT_EQ(f->tekuciId(), zo);
    EXPECT_TRUE(f->Pokreni(f->findChild<QAction*>(s("Jedna"))));
    EXPECT_EQ(stampe.size(), 1u);
    EXPECT_TRUE(clsOtpremnica().Proknjizi(zo));
    EXPECT_TRUE(f->Pokreni(f->findChild<QAction*>(s("mnuStorniranje"))));
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_NE(f->tekuciId(), zo);
    EXPECT_EQ(
        id(s("SELECT Zo_Proknjizeno_Rob FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), f->tekuciId()}}),
        0);
    f->Prvi();
    EXPECT_TRUE(f->Pokreni(f->findChild<QAction*>(s("mnuPravljenjeStornoPrijemnice"))));
    auto* zak = modMetod::OtvorenaForma(s("F_Zak_Lista"));
    ASSERT_NE(zak, nullptr);
    EXPECT_EQ(zak->property("lngZupId").toInt(), id("SELECT MAX(Zup_Id) FROM Zu_Pri"));
    zak->close();
    for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
    f->close();
    stampaIR::postaviPredaju({});
    sesija().strTipIR.clear();
}

}  // namespace

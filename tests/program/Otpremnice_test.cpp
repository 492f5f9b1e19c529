// Delivery notes as the program registers them at start-up: their procedures and the code list
// of note types in the catalogue, the vehicle chooser by name, and the invoice made from a note
// through the invoice dialog reached by name, preset from the note.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "tests/program/Dokumenti.h"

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
    EXPECT_EQ(clsOtpremnica().NapraviRacun(zo), 0);
    EXPECT_EQ(pl, QString::number(kupac));
    EXPECT_EQ(osnov, s("Otpremnica br. 0003/26"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id IS NOT NULL"), 0);
}

}  // namespace

// The takings recapitulation screen: the selection (a cancelled chooser leaves an empty screen),
// one row per day, the totals and the list print of the day's total and its ten parts, the
// filter frame's hiding rule.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "retail/pazari/F_Pazar_Det.h"
#include "retail/pazari/Pre_Pazari_Rekapitulacija.h"
#include "retail/pazari/clsPazar.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/dijalozi/Izb_Dana.h"
#include "ui/dijalozi/Izbori.h"

#include <QLabel>

using namespace zorel;

namespace {

// Runs the takings recapitulation screen against a test database with its modal forms answered by
// code instead of a user. The fixture installs one handler for modal forms; its flags decide what
// the location chooser answers, and its counters record which forms were opened. The test stores
// takings through clsPazar, then reads the screen's rows and the captured print output. It is one
// continuous scenario, so each step starts from the rows, filter and current row that the previous
// step left.
QString tRek(const char* x) { return QString::fromUtf8(x); }

class RekapitulacijaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Pins the clock to 21 June 2026, 08:00, so nothing that reads Sat depends on the day of
        // the run.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 21), QTime(8, 0)); });
        // The location inserted below carries the same Kom_Id 1.
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        izbori::InstalirajPrikaz();
        lager = Sql::skalar(db(), tRek("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                       "Zlg_Aktivan, Zlg_Maloprodaja) VALUES (1, 1, "
                                       "'Prodavnica', -1, -1) RETURNING Zlg_Id"))
                    .toInt();
        // The handler captures this, so it must not outlive the fixture; TearDown removes it
        // first.
        Modalno::postaviRukovaoca([this](QObject* f) {
            if (auto* z = qobject_cast<F_Zlg_Izbor*>(f)) {
                ++lageri;
                // With izaberi false the chooser reports a cancel and id 0, which is also the
                // state at the start of the test.
                z->blnIzbor = izaberi;
                z->Zlg_Id = izaberi ? lager : 0;
                z->Zlg_Naziv = tRek("Prodavnica");
            }
            // The period is confirmed as 1 to 30 June on every opening, so only the location
            // chooser can cancel a selection.
            if (qobject_cast<Izb_Dana*>(f)) {
                izbori::Dana& d = izbori::dana();
                d.blnIzbor = true;
                d.dtOd = QDate(2026, 6, 1).startOfDay();
                d.dtDo = QDate(2026, 6, 30).startOfDay();
            }
            if (auto* d = qobject_cast<F_Pazar_Det*>(f)) {
                // A new entry is recognised by edit mode 2 together with a zero Paz_Id; the flag
                // describes the last detail form opened.
                noviPazar = d->EditMod == 2 && d->Paz_Id == 0;
                ++detalji;
            }
            return 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        // izbori::dana() is shared state outside the fixture, so the choice is withdrawn before
        // the next test.
        izbori::dana().blnIzbor = false;
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Stores one takings row. The initial values are set first so that the assignments after them
    // win; a failed EXPECT here marks the test but does not stop it.
    void pazar(const QDate& dan, int nplId, int smrId, double vrednost) {
        clsPazar p;
        EXPECT_TRUE(p.PostaviInicijalneVrednosti(lager));
        p.datDatum = dan.startOfDay();
        p.lngZlgId = lager;
        p.lngTrId = 13;
        p.lngPorId = 4;
        p.lngNplId = nplId;
        p.lngSmrId = smrId;
        p.dblVrednost = vrednost;
        EXPECT_GT(p.Dodaj(), 0);
    }
    int lager = 0, lageri = 0, detalji = 0;
    bool izaberi = false, noviPazar = false;
};

TEST_F(RekapitulacijaDb, DaniZbiroviIStampa) {
    test::KukeRegistra kuke;
    // 3.333 x 99.99 in cash and 0.5 x 12.35 by card on the 2nd; cash only on the 3rd; a return
    // on the 4th; another month's day is outside.
    pazar(QDate(2026, 6, 2), 4, 1, 333.27);
    pazar(QDate(2026, 6, 2), 3, 1, 6.18);
    pazar(QDate(2026, 6, 3), 4, 1, 12.35);
    // Status 3 makes this a return: its -20.5 is expected under both Gotovina and Povrat, but only
    // once in Iznos.
    pazar(QDate(2026, 6, 4), 4, 3, -20.5);
    pazar(QDate(2026, 7, 1), 4, 1, 1);

    Pre_Pazari_Rekapitulacija f;
    f.Show();
    ASSERT_TRUE(f.isVisible());
    // Show() itself opened the location chooser once, and the cancel left the form visible but
    // empty.
    EXPECT_EQ(lageri, 1);
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_EQ(f.windowTitle(), tRek("Dnevni pazari - rekapitulacija"));
    bool stampano = false;
    Registar::postaviStampu([&](const Registar::IzlazListe&) { stampano = true; });
    f.Komanda(tRek("Stampa"));
    Registar::postaviStampu({});
    // With no rows the print command must not reach the print hook at all.
    EXPECT_FALSE(stampano);

    izaberi = true;
    f.Selekcija();
    ASSERT_EQ(f.brojRedova(), 3);
    EXPECT_EQ(f.findChild<QLabel*>(tRek("Panel2"))->text(), tRek("Prodavnica"));
    // A null QVariant demands a null cell, not a zero. The 2nd joins two rows into one: 333.27 +
    // 6.18 = 339.45.
    const struct {
        QDate dan;
        double iznos;
        QVariant gotovina, kartica, virman, povrat;
    } dani[] = {{QDate(2026, 6, 2), 339.45, 333.27, 6.18, QVariant(), QVariant()},
                {QDate(2026, 6, 3), 12.35, 12.35, QVariant(), QVariant(), QVariant()},
                {QDate(2026, 6, 4), -20.5, -20.5, QVariant(), QVariant(), -20.5}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        f.PostaviRed(i);
        const auto isto = [&](const char* polje, const QVariant& v) {
            const QVariant x = f.vrednost(QLatin1String(polje));
            if (v.isNull())
                EXPECT_TRUE(x.isNull()) << polje;
            else
                EXPECT_NEAR(x.toDouble(), v.toDouble(), 1e-9) << polje;
        };
        EXPECT_EQ(f.vrednost(tRek("Datum")).toDateTime().date(), dani[i].dan);
        isto("Iznos", dani[i].iznos);
        isto("Gotovina", dani[i].gotovina);
        isto("Kartica", dani[i].kartica);
        isto("Virman", dani[i].virman);
        isto("Povrat", dani[i].povrat);
        isto("Cek", QVariant());
    }

    // The list print: the location and the period, the eleven columns totalled, every day.
    Registar::IzlazListe izlaz;
    Registar::postaviStampu([&](const Registar::IzlazListe& i) { izlaz = i; });
    f.Komanda(tRek("Stampa"));
    // The hook writes to a local by reference, so it is removed as soon as the print is captured.
    Registar::postaviStampu({});
    EXPECT_EQ(izlaz.naslov, tRek("Dnevni pazari - rekapitulacija"));
    EXPECT_EQ(izlaz.sume, tRek("Iznos,Reprezentacija,Povrat,Fiskalni_Racun,Storno,Virman,Cek,"
                               "Kartica,Gotovina,Porez_18,Porez_8"));
    QStringList labele;
    for (RecordSet l = izlaz.labele; l.IsOpen() && !l.Eof(); l.MoveNext())
        labele << l.value(0).toString() + u'|' + l.value(1).toString() + u'|' +
                      l.value(2).toString();
    EXPECT_EQ(labele, QStringList({tRek("1|Lager:|Prodavnica"),
                                   tRek("4|Za razdoblje:|Od: 01.06.2026  Do: 30.06.2026")}));
    double iznos = 0, gotovina = 0;
    for (RecordSet r = izlaz.redovi; r.IsOpen() && !r.Eof(); r.MoveNext()) {
        iznos += r.value(tRek("Iznos")).toDouble();
        gotovina += r.value(tRek("Gotovina")).toDouble();
    }
    // 339.45 + 12.35 - 20.5 = 331.30; cash alone is 333.27 + 12.35 - 20.5 = 325.12.
    EXPECT_NEAR(iznos, 331.30, 1e-9);
    EXPECT_NEAR(gotovina, 325.12, 1e-9);
    // The loop above ended on row 2, and printing every day must not move the screen's current
    // row.
    EXPECT_EQ(f.tekuciRed(), 2);

    // Hiding the frame leaves the days above 0.
    f.PrikaziFilter(true);
    EXPECT_EQ(f.brojRedova(), 3);
    f.PrikaziFilter(false);
    // The 4th, at -20.5, drops out, so the last remaining row is the 3rd.
    ASSERT_EQ(f.brojRedova(), 2);
    f.PostaviRed(1);
    EXPECT_EQ(f.vrednost(tRek("Datum")).toDateTime().date(), QDate(2026, 6, 3));

    // A new takings row; change, delete and view do nothing.
    f.Komanda(tRek("Dodaj"));
    EXPECT_EQ(detalji, 1);
    EXPECT_TRUE(noviPazar);
    for (const char* k : {"Izmeni", "Brisi", "Vidi"}) f.Komanda(QLatin1String(k));
    // An unchanged counter shows that none of the three commands opened the detail form.
    EXPECT_EQ(detalji, 1);

    // A cancelled chooser keeps what the screen had.
    izaberi = false;
    f.Selekcija();
    // The two rows are those left by the filter, so the cancel neither clears nor reloads the
    // list.
    EXPECT_EQ(f.brojRedova(), 2);
}

}  // namespace

// The book's selection dialog: every value in and back out, the rate only with "Sa PDV-om" and
// rounded to a whole number, the issuing unit -1 kept, the choosers' answers, and "Izađi"
// leaving the caller's values.
#include "sales/knjiga/F_IR_Knjiga_Sel.h"
#include "tests/sales/knjiga/KnjigaIR.h"
#include "ui/DatumPolje.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace zorel;

namespace {

// Tests the selection dialog as a round trip between its public fields and its widgets. A test
// sets the fields, calls Ucitaj to show them, clicks buttons by object name and reads the fields
// again: cmdSelektuj brings the choices back into them, while cmdIzlaz leaves the caller's ids in
// place. Chooser dialogs take their answers from izbori, queued before the click that opens them.
class IrKnjigaSelDb : public test::KnjigaIRDb {
  protected:
    // ASSERT_TRUE ends only this helper, so a missing button is reported and the calling test runs
    // on. click() runs the handler before it returns, so its effect can be checked on the next
    // line.
    static void klik(QWidget& f, const char* ime) {
        QPushButton* b = f.findChild<QPushButton*>(QLatin1String(ime));
        ASSERT_TRUE(b) << ime;
        b->click();
    }
    static QRadioButton* opcija(QWidget& f, const char* ime) {
        return f.findChild<QRadioButton*>(QLatin1String(ime));
    }
};

TEST_F(IrKnjigaSelDb, VrednostiTamoINazad) {
    F_IR_Knjiga_Sel f;
    f.dtOd = dan(2026, 1, 1);
    f.lngPlId = kupac;
    f.strPlNaziv = t("Kupac");
    f.lngSrId = 3;
    f.strSrNaziv = t("Sporan");
    f.blnStatus = false;
    f.lngUgoId = 7;
    f.strUgo = t("Ugovor 7");
    f.lngPodId = podrucje;
    f.strPodrucje = t("Sever");
    f.lngPorId = test::kPor20;
    f.strPorez = t("20%:Opis");
    f.strPDV = t("sa");
    f.lngPjKomitentaId = -1;
    f.strPjKomitentaNaziv = t("bez PJ");
    // In these fields 1 selects the "Da" option and 2 the "Nebitno" one, as the checks after
    // Ucitaj show.
    f.bytKomisionaRoba = 1;
    f.bytPokloni = 0;
    f.bytPlaceno = 1;
    f.bytReeksport = 0;
    f.bytZalog = 2;
    f.blnInostrani = true;
    // Starts as true to show that Ucitaj clears it; a true value afterwards comes from
    // cmdSelektuj.
    f.blnSelektovati = true;
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), t("Selekcija"));
    EXPECT_FALSE(f.blnSelektovati);
    EXPECT_EQ(f.findChild<QLabel*>(t("lblPL"))->text(), t("Kupac"));
    EXPECT_EQ(f.findChild<QLabel*>(t("lblPJKomitenta"))->property("Tag").toString(), t("-1"));
    EXPECT_TRUE(opcija(f, "optStatusNe")->isChecked());
    EXPECT_TRUE(opcija(f, "optKomisionaRobaDa")->isChecked());
    EXPECT_TRUE(opcija(f, "optZalogNebitno")->isChecked());
    EXPECT_TRUE(opcija(f, "optInostrani")->isChecked());
    EXPECT_FALSE(f.cmdPorez->isHidden());

    // The rate chooser: emptied, then 17.5 chosen (18 as a whole number, halves to even: 17.5
    // gives 18, 18.5 gives 18).
    klik(f, "cmdPorez");
    EXPECT_TRUE(f.lblPorez->text().isEmpty());
    EXPECT_EQ(f.dblStopa, 0);
    for (double s : {17.5, 18.5}) {
        izbori[t("F_Porez_Izbor")].push_back([s](QObject* o) {
            o->setProperty("Por_Id", 4);
            o->setProperty("Por_Stopa", s);
            o->setProperty("Por_Opis", t("Opis"));
        });
        // The button has two roles: with a rate shown a click empties it, with none it opens the
        // chooser. In the first round the label is empty and one click is enough; in the second
        // 17.5 is shown, so one click empties it and another picks 18.5. The emptying click must
        // not use up the queued answer.
        if (f.lngPorId >= 0 && !f.lblPorez->text().isEmpty()) klik(f, "cmdPorez");
        klik(f, "cmdPorez");
        // dblStopa follows the chooser at once, before cmdSelektuj is clicked.
        EXPECT_EQ(f.dblStopa, 18) << s;
    }
    // The issuing unit's chooser reads the firm's own legal person; -1 may come back.
    klik(f, "cmdPJKomitenta");
    EXPECT_TRUE(f.findChild<QLabel*>(t("lblPJKomitenta"))->text().isEmpty());
    izbori[t("F_PL_Izbor_PJ")].push_back([](QObject* o) {
        EXPECT_TRUE(o->property("blnZaSelekciju").toBool());
        o->setProperty("Pj_Id", -1);
        o->setProperty("Pj_Naziv", t("Bez PJ"));
    });
    klik(f, "cmdPJKomitenta");

    klik(f, "cmdSelektuj");
    EXPECT_TRUE(f.blnSelektovati);
    EXPECT_EQ(f.dtOd, dan(2026, 1, 1));
    // dtDo was not set and comes back invalid: an open end is not filled with a default date.
    EXPECT_FALSE(f.dtDo.isValid());
    EXPECT_EQ(f.lngPlId, kupac);
    EXPECT_EQ(f.lngSrId, 3);
    EXPECT_FALSE(f.blnStatus);
    EXPECT_EQ(f.lngUgoId, 7);
    EXPECT_EQ(f.strUgo, t("Ugovor 7"));
    EXPECT_EQ(f.lngPodId, podrucje);
    EXPECT_EQ(f.lngPorId, 4);
    // The text keeps the rate as chosen, 18.5, while dblStopa holds the rounded 18.
    EXPECT_EQ(f.strPorez, t("18.5%:Opis"));
    EXPECT_EQ(f.dblStopa, 18);
    EXPECT_EQ(f.strPDV, t("sa"));
    EXPECT_EQ(f.lngPjKomitentaId, -1);
    EXPECT_EQ(f.strPjKomitentaNaziv, t("Bez PJ"));
    EXPECT_EQ(f.bytKomisionaRoba, 1);
    EXPECT_EQ(f.bytPokloni, 0);
    EXPECT_EQ(f.bytPlaceno, 1);
    EXPECT_EQ(f.bytReeksport, 0);
    EXPECT_EQ(f.bytZalog, 2);
    EXPECT_TRUE(f.blnInostrani);
}

// A preset rate survives only with "Sa PDV-om": "bez" or all return none; switching the option
// empties it; "Izađi" keeps the caller's values.
TEST_F(IrKnjigaSelDb, StopaSamoSaPdv) {
    for (const char* pdv : {"bez", ""}) {
        SCOPED_TRACE(pdv);
        F_IR_Knjiga_Sel f;
        f.lngPorId = test::kPor20;
        f.strPorez = t("20%:Opis");
        f.dblStopa = 20;
        f.strPDV = t(pdv);
        f.Ucitaj();
        EXPECT_TRUE(f.cmdPorez->isHidden());
        klik(f, "cmdSelektuj");
        EXPECT_EQ(f.lngPorId, 0);
        EXPECT_EQ(f.dblStopa, 0);
        EXPECT_EQ(f.strPDV, t(pdv));
        EXPECT_FALSE(f.blnInostrani);
    }
    F_IR_Knjiga_Sel f;
    f.lngPorId = test::kPor20;
    f.strPorez = t("20%:Opis");
    f.strPDV = t("sa");
    f.lngPlId = kupac;
    f.Ucitaj();
    opcija(f, "optPDVsvi")->setChecked(true);
    EXPECT_TRUE(f.lblPorez->text().isEmpty());
    EXPECT_TRUE(f.cmdPorez->isHidden());
    opcija(f, "optPDVsa")->setChecked(true);
    EXPECT_FALSE(f.cmdPorez->isHidden());
    // Switching the options emptied the label but not lngPorId, so leaving here keeps kPor20
    // although no rate is shown any more.
    klik(f, "cmdIzlaz");
    EXPECT_FALSE(f.blnSelektovati);
    EXPECT_EQ(f.lngPorId, test::kPor20);
    EXPECT_EQ(f.lngPlId, kupac);
}

}  // namespace

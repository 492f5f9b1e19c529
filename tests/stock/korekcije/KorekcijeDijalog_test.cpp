// The header dialog of shortages, surpluses and write-offs: the proposed numbers, the checks in
// their order per kind, a write-off from loan or use without a lager, the exclusive check boxes,
// a posted document's locked lager with its value, and the read-only view.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "stock/korekcije/F_Korekcija_Det.h"
#include "tests/stock/nivelacije/Lager.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace zorel;

namespace {

using KK = KodKorekcije;

class KorekcijeDijalogDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }
    static void tag(DetaljKorekcije& f, const char* ime, int id) {
        f.findChild<QLabel*>(QLatin1String(ime))->setProperty("Tag", QString::number(id));
    }
    static QString tagOf(DetaljKorekcije& f, const char* ime) {
        return f.findChild<QLabel*>(QLatin1String(ime))->property("Tag").toString();
    }
    static QLineEdit* tekst(DetaljKorekcije& f, const char* ime) {
        return f.findChild<QLineEdit*>(QLatin1String(ime));
    }
    static QPushButton* dugme(DetaljKorekcije& f, const char* ime) {
        return f.findChild<QPushButton*>(QLatin1String(ime));
    }
    static QCheckBox* kvacica(DetaljKorekcije& f, const char* ime) {
        return f.findChild<QCheckBox*>(QLatin1String(ime));
    }
};

// An earlier year's document does not count; this year's highest does.
TEST_F(KorekcijeDijalogDb, PredlogBroja) {
    const QString god = modStandardneFunkcije::SufiksGodine();
    id("INSERT INTO Zag_Manjak (Kom_Id, Zlg_Id, Zma_Red_Br, Zma_Br_Dok, Zma_Datum) VALUES (1, :l, "
       "41, '041/25', '2025-03-01 00:00:00') RETURNING Zma_Id",
       {{s("l"), lager}});
    id("INSERT INTO Zag_Visak (Kom_Id, Zlg_Id, Zvi_Red_Br, Zvi_Br_Dok, Zvi_Datum) VALUES (1, :l, "
       "4, :b, '2026-03-01 00:00:00') RETURNING Zvi_Id",
       {{s("l"), lager}, {s("b"), s("004") + god}});
    struct Slucaj {
        KK kod;
        const char *rbr, *broj;
        bool kvacice;
    } const slucajevi[] = {
        {KK::MANJ, "1", "001", false},
        {KK::VIS, "5", "005", false},
        {KK::RASH, "1", "001", true},
    };
    for (const Slucaj& c : slucajevi) {
        DetaljKorekcije f(c.kod);
        SCOPED_TRACE(f.dijalog().ime);
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(tekst(f, "txtRbr")->text(), QLatin1String(c.rbr));
        EXPECT_EQ(tekst(f, "txtBrDok")->text(), QLatin1String(c.broj) + god);
        EXPECT_EQ(f.windowTitle(), QLatin1String(f.dijalog().natpis));
        EXPECT_EQ(kvacica(f, "chkSaReversa") != nullptr, c.kvacice);
        EXPECT_EQ(kvacica(f, "chkSaUpotrebe") != nullptr, c.kvacice);
    }
}

// Each step mends one check; the message is the first check after it that the kind makes. A
// write-off from loan passes without a lager.
TEST_F(KorekcijeDijalogDb, RedProvera) {
    const char* const rbrPrazan = "Redni broj je obavezan za unos!";
    const char* const rbrLos = "Redni broj je neispravno une{en!";
    const char* const broj = "Broj dokumenta je obavezan za unos!";
    const char* const lagerP = "Lager je obavezan za unos !";
    const char* const mag = "Obavezno je uneti magacin!";
    struct Slucaj {
        KK kod;
        bool saReversa;                   // the write-off ticks "Sa reversa:" before the lager
        std::vector<const char*> poruke;  // after each step, "" when it may be saved
    } const slucajevi[] = {
        {KK::MANJ, false, {rbrPrazan, rbrLos, broj, lagerP, mag, ""}},
        {KK::VIS, false, {rbrPrazan, rbrLos, broj, lagerP, mag, ""}},
        {KK::RASH, false, {rbrPrazan, rbrLos, broj, lagerP, mag, ""}},
        {KK::RASH, true, {rbrPrazan, rbrLos, broj, "", "", ""}},
    };
    for (const Slucaj& c : slucajevi) {
        DetaljKorekcije f(c.kod);
        SCOPED_TRACE(f.dijalog().ime);
        f.EditMod = 2;
        f.Ucitaj();
        tekst(f, "txtRbr")->clear();
        tekst(f, "txtBrDok")->clear();
        const std::function<void()> koraci[] = {
            [&] {},
            [&] { tekst(f, "txtRbr")->setText(s("1a")); },
            [&] { tekst(f, "txtRbr")->setText(s("7")); },
            [&] {
                tekst(f, "txtBrDok")->setText(s("007/26"));
                if (c.saReversa) kvacica(f, "chkSaReversa")->click();
            },
            [&] {
                if (!c.saReversa) tag(f, "lblLag", lager);
            },
            [&] { tag(f, "lblMagacin", 4); },
        };
        for (size_t i = 0; i < c.poruke.size(); ++i) {
            koraci[i]();
            EXPECT_EQ(f.ProveriUnos(), QLatin1String(c.poruke[i])) << "step " << i;
        }
    }
}

// A tick clears the other box and the lager with its warehouse; an untick changes nothing else.
// A write-off from use is saved without a lager.
TEST_F(KorekcijeDijalogDb, RashodKvaciceIskljucive) {
    DetaljKorekcije f(KK::RASH);
    f.EditMod = 2;
    f.Ucitaj();
    tag(f, "lblLag", lager);
    tag(f, "lblMagacin", 4);
    kvacica(f, "chkSaReversa")->click();
    EXPECT_TRUE(tagOf(f, "lblLag").isEmpty());
    EXPECT_TRUE(tagOf(f, "lblMagacin").isEmpty());
    kvacica(f, "chkSaUpotrebe")->click();
    EXPECT_FALSE(kvacica(f, "chkSaReversa")->isChecked());
    EXPECT_TRUE(kvacica(f, "chkSaUpotrebe")->isChecked());
    tag(f, "lblLag", lager);
    kvacica(f, "chkSaReversa")->click();
    kvacica(f, "chkSaReversa")->click();  // unticked: the lager stays empty, nothing else moves
    EXPECT_FALSE(kvacica(f, "chkSaUpotrebe")->isChecked());
    EXPECT_TRUE(tagOf(f, "lblLag").isEmpty());
    kvacica(f, "chkSaUpotrebe")->click();
    // The write-off's lager button clears a set lager instead of opening the chooser.
    tag(f, "lblLag", lager);
    tag(f, "lblMagacin", 4);
    f.cmdZlg_Click();
    EXPECT_TRUE(tagOf(f, "lblLag").isEmpty());
    EXPECT_TRUE(tagOf(f, "lblMagacin").isEmpty());
    EXPECT_TRUE(kvacica(f, "chkSaUpotrebe")->isChecked());
    dugme(f, "cmdSnimi")->click();
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    const int zrh = f.property("Zrh_Id").toInt();
    EXPECT_GT(zrh, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Rash WHERE Zrh_Id = :z AND Zlg_Id IS NULL AND "
                 "Zrh_Sa_Upotrebe <> 0 AND Zrh_Sa_Reversa = 0",
                 {{s("z"), zrh}}),
              1);
}

// A refused check keeps the dialog open under the kind's title and writes nothing.
TEST_F(KorekcijeDijalogDb, OdbijenoNistaNePise) {
    for (KK k : kodoviKorekcija()) {
        DetaljKorekcije f(k);
        SCOPED_TRACE(f.dijalog().ime);
        poruke.poruke.clear();
        f.EditMod = 2;
        f.Ucitaj();
        dugme(f, "cmdSnimi")->click();
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poslednja(), s("Lager je obavezan za unos !"));
        EXPECT_EQ(poruke.poruke.back().naslov, QLatin1String(f.dijalog().naslov));
        EXPECT_EQ(f.id(), 0);
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM ") + QLatin1String(vrstaKorekcije(k).zaglavlje)), 0);
    }
}

// A posted shortage with a line of 3.333 @ 99.99 opened for change shows its value and hides the
// lager and warehouse buttons; its note is saved. Viewed, it is read-only with only "Izlaz".
TEST_F(KorekcijeDijalogDb, ProknjizenoIPregled) {
    const int rob = roba(s("A"));
    const int zma =
        id("INSERT INTO Zag_Manjak (Kom_Id, Zlg_Id, Zma_Red_Br, Zma_Br_Dok, Zma_Datum, "
           "Zma_Proknjizeno_Rob) VALUES (1, :l, 4, '004/26', '2026-06-02 00:00:00', -1) "
           "RETURNING Zma_Id",
           {{s("l"), lager}});
    id("INSERT INTO Stv_Manjak (Zma_Id, Rob_Id, Sma_Kolicina, Sma_Cena, Sma_Prod_Cena) VALUES "
       "(:z, :r, 3.333, 99.99, 149.99) RETURNING Sma_Id",
       {{s("z"), zma}, {s("r"), rob}});
    {
        DetaljKorekcije f(KK::MANJ);
        f.EditMod = 1;
        f.setProperty("Zma_Id", zma);
        f.Ucitaj();
        EXPECT_TRUE(dugme(f, "cmdZlg")->isHidden());
        EXPECT_TRUE(dugme(f, "cmdMagacin")->isHidden());
        EXPECT_EQ(tekst(f, "txtBrDok")->text(), s("004/26"));
        EXPECT_DOUBLE_EQ(f.findChild<QLabel*>(s("lblVrednost"))->text().toDouble(), 3.333 * 99.99);
        tekst(f, "txtNapomena")->setText(s("izmena"));
        dugme(f, "cmdSnimi")->click();
        EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
        EXPECT_EQ(f.id(), zma);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Manjak WHERE Zma_Napomena = 'izmena' AND Zlg_Id = "
                     ":l AND Zma_Red_Br = 4",
                     {{s("l"), lager}}),
                  1);
    }
    DetaljKorekcije f(KK::MANJ);
    f.EditMod = 0;
    f.setProperty("Zma_Id", zma);
    f.Ucitaj();
    EXPECT_FALSE(f.findChild<QGroupBox*>(s("frmOsn"))->isEnabled());
    EXPECT_TRUE(dugme(f, "cmdSnimi")->isHidden());
    EXPECT_FALSE(dugme(f, "cmdIzlaz")->isHidden());
}

}  // namespace

// The chooser of earlier registrations and places: the legal person's own values, not empty,
// inactive ones left out; none without a legal person; "Reg. oznaka neaktivna" turning BG-123
// into .BG-123 in every note and out of the list; the chosen value, empty when cancelled; and
// the selection dialog of the registers.
#include "sales/otpremnice/F_Otpremnica_Sel.h"
#include "sales/otpremnice/Izb_Vozila.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "tests/sales/prijemnice/Prijemnica.h"

#include <QLabel>
#include <QPushButton>

#include "data/Tekst.h"

using namespace zorel;

namespace {

class IzbVozilaDb : public test::PrijemnicaDb {
  protected:
    int pravnoLice(const char* naziv) {
        return id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES (:n, :n) RETURNING "
                    "Pl_Id"),
                  {{s("n"), QLatin1String(naziv)}});
    }
    void nota(int plId, const char* vozilo, const char* mesto) {
        Otpremnica z;
        z.zlgId = lager;
        z.plId = plId;
        z.datum = dan(3, 1);
        z.brojVozila = QLatin1String(vozilo);
        z.mestoIsporuke = QLatin1String(mesto);
        ASSERT_GT(clsOtpremnica().Dodaj(z), 0);
    }
    static QStringList redovi(IzborOkvir& f) {
        QStringList l;
        for (int r = 0; r < f.brojRedova(); ++r) l << f.tekst(r, 0);
        return l;
    }
};

TEST_F(IzbVozilaDb, VozilaIMesta) {
    const int kupac = pravnoLice("Kupac"), drugi = pravnoLice("Drugi");
    nota(kupac, "BG-123", "Beograd");
    nota(kupac, "BG-123", "Novi Sad");
    nota(kupac, "NS-1", "");
    nota(kupac, ".SU-9", "Beograd");
    nota(kupac, "", "");
    nota(drugi, "BG-123", "Nis");
    struct Slucaj {
        int plId, vrsta;
        QStringList ocekivano;
    } const slucajevi[] = {
        {kupac, 1, {s("BG-123"), s("NS-1")}},
        {kupac, 2, {s("Beograd"), s("Novi Sad")}},
        {0, 1, {}},
        {0, 2, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.plId * 10 + c.vrsta);
        IzborOkvir f(Izb_Vozila());
        f.setProperty("lngPlId", c.plId);
        f.setProperty("intVrsta", c.vrsta);
        f.Ucitaj();
        EXPECT_EQ(redovi(f), c.ocekivano);
    }

    IzborOkvir f(Izb_Vozila());
    f.setProperty("lngPlId", kupac);
    f.setProperty("intVrsta", 1);
    f.Ucitaj();
    ASSERT_EQ(f.tekuciRed(), 0);
    f.dugme(s("cmdPonistiVozilo"))->click();
    EXPECT_EQ(redovi(f), QStringList{s("NS-1")});
    // Every note's BG-123, the other buyer's too.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp WHERE Zo_Broj_Vozila = '.BG-123'"), 3);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp WHERE Zo_Broj_Vozila = 'BG-123'"), 0);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("strNaziv").toString(), s("NS-1"));
    f.Ucitaj();
    f.cmdOdustani_Click();
    EXPECT_EQ(f.property("strNaziv").toString(), QString());
}

}  // namespace

namespace {

// The selection: the preset location shown by name, the pickers empty for no date; "Selektuj"
// gives them back (the warehouse cleared), "Izađi" leaves blnSelektovati false.
TEST_F(IzbVozilaDb, Selekcija) {
    for (const bool selektuj : {true, false}) {
        SCOPED_TRACE(selektuj);
        F_Otpremnica_Sel f;
        f.lngZlgId = lager;
        f.lngPlId = 7;
        f.dtOd = dan(3, 1);
        f.Ucitaj();
        EXPECT_EQ(f.findChild<QLabel*>(s("lblLag"))->property("Tag").toString(),
                  QString::number(lager));
        EXPECT_EQ(f.findChild<QLabel*>(s("lblLag"))->text(), s("Prodavnica"));
        if (selektuj)
            f.cmdSelektuj_Click();
        else
            f.cmdIzlaz_Click();
        EXPECT_EQ(f.blnSelektovati, selektuj);
        EXPECT_EQ(f.lngZlgId, lager);
        EXPECT_EQ(f.lngMagId, 0);
        EXPECT_EQ(f.lngPlId, 7);
        EXPECT_EQ(f.dtOd.date(), QDate(2026, 3, 1));
        EXPECT_FALSE(f.dtDo.isValid());
    }
}

}  // namespace

// The internal dispatch's dialogs: the header's proposals (the only location; the firm's next
// ordinal and "0001/yy" outside "Nas lager", in the computer's year), the receiving location
// shown only under "BREM", the checks in their order; the selection's values back.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Det.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Sel.h"
#include "tests/stock/nivelacije/Lager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

// Builds the two dialogs as plain objects over a test database, never shows them, and reads their
// fields and labels by object name. Dispatch headers go in through plain SQL, so a test can choose
// ordinals, years and locations freely. The first test loads new headers and then mends one form
// step by step; the second passes filter values into the selection and takes them back after the
// select command.
class InterneOtpremniceEkraniDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
    }
    // The session outlives a single test, so its changed fields are reset here; a leftover
    // location or activity would alter the next test's proposals.
    void TearDown() override {
        sesija().lngZlgIdNasLager = 0;
        sesija().strVrstaDelatnosti.clear();
        LagerDb::TearDown();
    }
    void otpremnica(int zlgId, int redBr, const QString& brDok, const char* datum) {
        id(s("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Red_Br, Zio_Br_Dok, Zio_Datum) VALUES (1, "
             ":l, :r, :b, :d) RETURNING Zio_Id"),
           {{s("l"), zlgId}, {s("r"), redBr}, {s("b"), brDok}, {s("d"), QLatin1String(datum)}});
    }
    static QLineEdit* tekst(QWidget& f, const char* ime) {
        return f.findChild<QLineEdit*>(QLatin1String(ime));
    }
};

TEST_F(InterneOtpremniceEkraniDb, PredloziIProvere) {
    const QString god = modStandardneFunkcije::SufiksGodine();
    {
        F_Interna_Otpremnica_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(tekst(f, "txtRbr")->text(), s("1"));
        EXPECT_EQ(tekst(f, "txtBrDok")->text(), s("0001") + god);
        // The firm's only location is proposed.
        EXPECT_EQ(f.findChild<QLabel*>(s("lblLag"))->property("Tag").toString(),
                  QString::number(lager));
        // isHidden() reports an explicit hide, so it works on a form that was never shown;
        // isVisible() would be false either way.
        EXPECT_TRUE(f.findChild<QLabel*>(s("lblUlazniLager"))->isHidden());
    }
    const int nas = lokacija("Nas lager", false);
    sesija().lngZlgIdNasLager = nas;
    otpremnica(nas, 40, s("0040") + god, "2026-03-01 00:00:00");
    otpremnica(lager, 4, s("0004") + god, "2026-03-01 00:00:00");
    otpremnica(lager, 30, s("0030/25"), "2025-03-01 00:00:00");
    sesija().strVrstaDelatnosti = s("BREM");
    F_Interna_Otpremnica_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    // Ordinal 40 belongs to "Nas lager" and 30 to 2025, so neither counts. The highest that does
    // is 4, which gives 5 and "0005".
    EXPECT_EQ(tekst(f, "txtRbr")->text(), s("5"));
    EXPECT_EQ(tekst(f, "txtBrDok")->text(), s("0005") + god);
    // Two locations now: none proposed; the receiving location is offered under "BREM".
    EXPECT_TRUE(f.findChild<QLabel*>(s("lblLag"))->property("Tag").toString().isEmpty());
    EXPECT_FALSE(f.findChild<QLabel*>(s("lblUlazniLager"))->isHidden());

    struct Korak {
        std::function<void()> popravi;
        const char* poruka;
    };
    tekst(f, "txtRbr")->setText(s("   "));
    tekst(f, "txtBrDok")->clear();
    // The steps share one form and build on each other: each mends what the previous message
    // named, so the next check speaks. Spaces alone count as an empty ordinal, and the warehouse
    // is demanded only until its button is hidden.
    const Korak koraci[] = {
        {[] {}, "Redni broj je obavezan za unos!"},
        {[&] { tekst(f, "txtRbr")->setText(s("1a")); }, "Redni broj je neispravno une{en!"},
        {[&] { tekst(f, "txtRbr")->setText(s("5")); }, "Broj dokumenta je obavezan za unos!"},
        {[&] { tekst(f, "txtBrDok")->setText(s("0005") + god); }, "Lager je obavezan za unos !"},
        {[&] { f.findChild<QLabel*>(s("lblLag"))->setProperty("Tag", QString::number(lager)); },
         "Obavezno je uneti magacin!"},
        {[&] { f.findChild<QPushButton*>(s("cmdMagacin"))->hide(); }, ""},
    };
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.poruka);
        k.popravi();
        EXPECT_EQ(f.ProveriUnos(), QLatin1String(k.poruka));
    }
}

TEST_F(InterneOtpremniceEkraniDb, SelekcijaVracaVrednosti) {
    F_Interna_Otpremnica_Sel f;
    f.sel.zlgIdIzvor = lager;
    f.sel.trId = 13;
    f.sel.tr = s("Roba");
    f.sel.od = QDate(2026, 1, 1);
    f.Ucitaj();
    EXPECT_EQ(f.findChild<QLabel*>(s("lblLag"))->property("Tag").toString(),
              QString::number(lager));
    f.cmdSelektuj_Click();
    EXPECT_TRUE(f.blnSelektovati);
    EXPECT_EQ(f.sel.zlgIdIzvor, lager);
    // A value not given before Ucitaj comes back empty: 0 for the warehouse, an invalid date for
    // the upper limit.
    EXPECT_EQ(f.sel.magIdIzvor, 0);
    EXPECT_EQ(f.sel.trId, 13);
    EXPECT_EQ(f.sel.od, QDate(2026, 1, 1));
    EXPECT_FALSE(f.sel.doDana.isValid());
}

}  // namespace

// The pre-invoice header dialog: the proposal of either kind, the checks in their order, the
// location chooser and the warehouse that follows it, the add that stays open on the payment
// terms, and a change that fails kept open with what was typed.
#include "sales/izlazne/VremenskeOdredniceOkvir.h"
#include "sales/predracuni/F_Zipr_Det.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "tests/sales/izlazne/Dijalozi.h"
#include "tests/support/SrpskiLokal.h"

#include <QTabWidget>
#include <functional>

using namespace zorel;

namespace {

QString tZd(const char* s) { return QString::fromUtf8(s); }

class ZiprDetDb : public test::DijaloziRacunaDb {
  protected:
    // A new dialog with its proposal, the buyer and the firm's account set.
    std::unique_ptr<F_Zipr_Det> nov(bool mlp = false) {
        auto f = std::make_unique<F_Zipr_Det>();
        f->EditMod = 2;
        f->blnMlp = mlp;
        f->Ucitaj();
        veza(*f, "lblPL", kupac);
        veza(*f, "lblTR", racun);
        return f;
    }
    int predracuna() { return id("SELECT COUNT(*) FROM Zi_Pred"); }
};

TEST_F(ZiprDetDb, Predlog) {
    const test::SrpskiLokalUTestu lokal;
    for (bool mlp : {false, true}) {
        SCOPED_TRACE(mlp);
        auto f = nov(mlp);
        EXPECT_EQ(f->windowTitle(), tZd(" Predracun"));
        EXPECT_EQ(tag(*f, "lblNacinPlacanja"), tZd("1"));
        EXPECT_EQ(deo<QLabel>(*f, "lblNacinPlacanja")->text(), tZd("Virmanski"));
        EXPECT_EQ(tag(*f, "lblValuta"), tZd("1"));
        EXPECT_EQ(deo<QLabel>(*f, "lblValuta")->text(), tZd("Dinar"));
        EXPECT_EQ(tekst(*f, "txtKurs"), tZd("1,0000"));
        EXPECT_EQ(tekst(*f, "txtRbr"), tZd("1"));
        EXPECT_EQ(datum(*f, "dtpDatum"), QDate(2026, 6, 20));
        EXPECT_TRUE(deo<QAbstractButton>(*f, "chkImaPorez")->isChecked());
        EXPECT_FALSE(f->tabovi()->isTabVisible(2));
        // The firm's only location in wholesale; none in retail, its chooser hidden.
        EXPECT_EQ(tag(*f, "lblLager"), mlp ? QString() : QString::number(lager));
        EXPECT_EQ(deo<QWidget>(*f, "cmdLager")->isHidden(), mlp);
        EXPECT_EQ(deo<QWidget>(*f, "lblLager")->isEnabled(), !mlp);
    }
}

// Each check in its order, titled "Predra~un"; the first that fails is shown and nothing saved.
TEST_F(ZiprDetDb, ProvereRedom) {
    struct Slucaj {
        const char* opis;
        bool mlp;
        std::function<void(F_Zipr_Det&)> pokvari;
        const char* poruka;
    };
    const std::vector<Slucaj> slucajevi = {
        {"no ordinal", false, [](F_Zipr_Det& f) { upisi(f, "txtRbr", {}); },
         "Redni broj je obavezan za unos!"},
        {"ordinal not whole, no location", false,
         [](F_Zipr_Det& f) {
             upisi(f, "txtRbr", tZd("1a"));
             veza(f, "lblLager", 0);
         },
         "Redni broj je neispravno une{en!"},
        {"no location, no buyer", false,
         [](F_Zipr_Det& f) {
             veza(f, "lblLager", 0);
             veza(f, "lblPL", 0);
         },
         "Lager niste uneli !"},
        {"retail: no location, no buyer", true, [](F_Zipr_Det& f) { veza(f, "lblPL", 0); },
         "Kupca niste uneli !"},
        {"no number", false, [](F_Zipr_Det& f) { upisi(f, "txtBrDok", {}); },
         "Broj dokumenta niste uneli !"},
        {"no date", false, [](F_Zipr_Det& f) { postaviDatum(f, "dtpDatum", QDate(1899, 12, 30)); },
         "Datum niste uneli !"},
        {"warehouse asked for", false,
         [](F_Zipr_Det& f) { deo<QWidget>(f, "cmdMagacin")->setVisible(true); },
         "Obavezno je uneti magacin!"},
        {"no account", false, [](F_Zipr_Det& f) { veza(f, "lblTR", 0); },
         "Teku}i ra~un niste uneli !"},
        {"no payment method", false, [](F_Zipr_Det& f) { veza(f, "lblNacinPlacanja", 0); },
         "Na~in pla}anja niste uneli !"},
        {"no currency", false, [](F_Zipr_Det& f) { veza(f, "lblValuta", 0); },
         "Valutu niste uneli !"},
        {"rate not a number", false, [](F_Zipr_Det& f) { upisi(f, "txtKurs", tZd("x")); },
         "Kurs je neispravno une{en!"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        auto f = nov(s.mlp);
        s.pokvari(*f);
        poruke.poruke.clear();
        klik(*f, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tZd(s.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, tZd("Predra~un"));
        EXPECT_EQ(predracuna(), 0);
    }
}

// The location chooser keeps to wholesale locations that are no consignment stores (or are also
// wholesale) except in retail; the warehouse button follows the chosen location, and with a
// warehouse set it clears it without asking.
TEST_F(ZiprDetDb, LagerIMagacin) {
    const int magacin = 7;  // only its label is read
    struct Slucaj {
        bool mlp;
        bool magacini;
        std::size_t uslova;
    } slucajevi[] = {{false, true, 2}, {false, false, 2}, {true, false, 0}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.magacini);
        auto f = nov(c.mlp);
        std::size_t uslova = 99;
        Modalno::postaviRukovaoca([&](QObject* o) {
            auto* izbor = qobject_cast<F_Zlg_Izbor*>(o);
            EXPECT_NE(izbor, nullptr);
            if (!izbor) return 0;
            uslova = std::size_t(izbor->strWhere.size());
            izbor->Zlg_Id = lager;
            izbor->Zlg_Naziv = tZd("Veleprodaja");
            izbor->Zlg_Magacini = c.magacini;
            return 1;
        });
        veza(*f, "lblMagacin", magacin);
        f->cmdLager_Click();
        EXPECT_EQ(uslova, c.uslova);
        EXPECT_EQ(tag(*f, "lblLager"), QString::number(lager));
        EXPECT_EQ(deo<QWidget>(*f, "cmdMagacin")->isHidden(), !c.magacini);
        EXPECT_EQ(tag(*f, "lblMagacin"), c.magacini ? QString::number(magacin) : QString());
        if (c.magacini) {
            Modalno::postaviRukovaoca([](QObject*) {
                ADD_FAILURE() << "the chooser opened";
                return 0;
            });
            klik(*f, "cmdMagacin");
            EXPECT_EQ(tag(*f, "lblMagacin"), QString());
        }
    }
}

// The first add stays open in change mode on the payment terms, "Dodaj" there adds "<Opis>" at
// 0 %; a new pre-invoice saved without a due date stores none.
TEST_F(ZiprDetDb, DodajPaUsloviPlacanja) {
    const test::SrpskiLokalUTestu lokal;
    auto f = nov();
    poruke.poruke.clear();
    klik(*f, "cmdSnimi");
    EXPECT_EQ(tekstovi(), std::vector<QString>{});
    ASSERT_GT(f->Zipr_Id, 0);
    EXPECT_EQ(f->EditMod, 1);
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_TRUE(f->tabovi()->isTabVisible(2));
    EXPECT_EQ(f->tabovi()->currentIndex(), 2);
    const Sql::Vezivanja z{{tZd("z"), f->Zipr_Id}};
    EXPECT_TRUE(
        Sql::skalar(db(), tZd("SELECT Zipr_Valuta FROM Zi_Pred WHERE Zipr_Id = :z"), z).isNull());
    EXPECT_EQ(id(tZd("SELECT Zlg_Id FROM Zi_Pred WHERE Zipr_Id = :z"), z), lager);
    f->uslovi()->cmdDodajVOP_Click();
    EXPECT_EQ(Sql::skalar(db(),
                          tZd("SELECT Vop_Opis FROM Vremenske_Odrednice_Placanja "
                              "WHERE Zipr_Id = :z"),
                          z)
                  .toString(),
              tZd("<Opis>"));
    EXPECT_EQ(f->uslovi()->rsVOPs().RecordCount(), 1);
}

// A change that fails (the row is gone) keeps the dialog open with what was typed; a viewed one
// takes no edits.
TEST_F(ZiprDetDb, NeuspelaIzmenaOstajeOtvorena) {
    const test::SrpskiLokalUTestu lokal;
    auto novi = nov();
    klik(*novi, "cmdSnimi");
    const int zipr = novi->Zipr_Id;
    ASSERT_GT(zipr, 0);
    F_Zipr_Det f;
    f.EditMod = 1;
    f.Zipr_Id = zipr;
    f.Ucitaj();
    EXPECT_EQ(tag(f, "lblPL"), QString::number(kupac));
    EXPECT_EQ(tekst(f, "txtKurs"), tZd("1,0000"));
    EXPECT_TRUE(f.uslovi()->isEnabled());
    // Viewed, it takes no edits on any tab; only "Izlaz" is offered.
    {
        F_Zipr_Det pogled;
        pogled.EditMod = 0;
        pogled.Zipr_Id = zipr;
        pogled.Ucitaj();
        EXPECT_EQ(tag(pogled, "lblPL"), QString::number(kupac));
        for (const char* ime : {"frmOsn", "frmDevizniDeo"})
            EXPECT_FALSE(deo(pogled, ime)->isEnabled()) << ime;
        EXPECT_FALSE(pogled.uslovi()->isEnabled());
        EXPECT_TRUE(deo(pogled, "cmdSnimi")->isHidden());
        EXPECT_FALSE(deo(pogled, "cmdIzlaz")->isHidden());
    }
    upisi(f, "txtBrDok", tZd("izmenjen"));
    Sql::izvrsi(db(), tZd("DELETE FROM Zi_Pred WHERE Zipr_Id = :z"), {{tZd("z"), zipr}});
    poruke.poruke.clear();
    klik(f, "cmdSnimi");
    EXPECT_EQ(tekstovi(), std::vector<QString>{tZd("Greska pri unosu")});
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(tekst(f, "txtBrDok"), tZd("izmenjen"));
}

}  // namespace

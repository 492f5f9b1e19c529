// The foreign-currency layouts on the page model: the "DESNO" places of rptIR_Dorazo_Ino against
// its domestic twin, the controller-number label, the currency, exemption clause and payment
// instruction of each kind, the totals without VAT and words, and Palmet's English headings that
// a translation leaves as stored.
#include "sales/stampa/rptIR_Ino.h"

#include "core/jezici/clsJezici.h"
#include "core/jezici/modMultiKulti.h"
#include "data/modFont.h"
#include "tests/support/BazaTest.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

namespace zorel {
namespace {

using VrstaRptIRIno = rptIR_Ino::Vrsta;

struct StampaRptIRIno {
    report::Izvestaj r;
    std::shared_ptr<report::StranicaModel> model;
    const report::Stavka* stavka(const char* ime) const { return model->stranica(0)->prva(s(ime)); }
    QString operator()(const char* ime) const {
        const report::Stavka* x = stavka(ime);
        return x ? model->tekst(*x) : s("-");
    }
};

StampaRptIRIno stampajRptIRIno(
    VrstaRptIRIno v, const rptIR_Dorazo::Okruzenje& o = {},
    std::initializer_list<std::pair<const char*, const char*>> tekstovi = {}) {
    const RecordSet linije = rptIR_Ino::Primer(v);
    StampaRptIRIno st{rptIR_Ino::napravi(v), {}};
    for (const auto& [ime, tekst] : tekstovi) st.r.objekat(s(ime))->tekst = s(tekst);
    st.model = rptIR_Ino::Slozi(v, st.r, linije, o);
    return st;
}

TEST(rptIR_Ino, DesnoDorazoIno) {
    struct Slucaj {
        const char *logo, *kupac;
        int vrednosti, visokiLogo;
    };
    const Slucaj slucajevi[] = {
        {"", "", 8150, 0}, {"", "desno", 2400, 0}, {"DESNO", "DESNO", 2400, 8070}};
    for (const Slucaj& c : slucajevi) {
        rptIR_Dorazo::Okruzenje o;
        o.logoPozicija = s(c.logo);
        o.pozicijaKupca = s(c.kupac);
        StampaRptIRIno ino =
            stampajRptIRIno(VrstaRptIRIno::Dorazo, o, {{"txtDatum", "01.06.2026."}});
        for (const char* ime : {"txtDatum", "txtValuta", "txtMestoRacuna", "txtDPO"})
            EXPECT_EQ(ino.r.objekat(s(ime))->levo, c.vrednosti) << ime << " " << c.kupac;
        if (c.visokiLogo) {
            EXPECT_EQ(ino.r.objekat(s("pctVisoka"))->levo, c.visokiLogo);
        }
        // The domestic twin places its values at 2700 and its tall logo at 8010.
        report::Izvestaj dom = rptIR_Dorazo::napravi();
        rptIR_Dorazo::Pripremi(dom, rptIR_Dorazo::Primer(), o);
        if (*c.kupac) {
            EXPECT_EQ(dom.objekat(s("txtDatum"))->levo, 2700);
        }
        if (c.visokiLogo) {
            EXPECT_EQ(dom.objekat(s("pctVisoka"))->levo, 8010);
        }
    }
}

TEST(rptIR_Ino, SadrzajVrsta) {
    struct Slucaj {
        VrstaRptIRIno v;
        const char *zaUplatu, *iznos;  // the amount due's object and what it shows
        bool instrukcija;
    };
    const Slucaj slucajevi[] = {
        {VrstaRptIRIno::Dorazo, "fldZaUplatu", "900,00", true},
        {VrstaRptIRIno::QZ, "fldZaUplatu", "900,00", false},
        {VrstaRptIRIno::Norvo, "fldZaUplatu", "900,00", true},
        {VrstaRptIRIno::Tip4, "fldZaUplatu", "900,00", false},
        {VrstaRptIRIno::KreSin, "fldZaUplatu", "900,00", false},
        {VrstaRptIRIno::Kolmar, "fldZaUplatu", "900,00", false},
        {VrstaRptIRIno::Palmet, "txtUkupanIznos", "1.000,00", true},
        {VrstaRptIRIno::Ino, "txtZaUplatu", "1.000,00", true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(int(c.v));
        const bool tekst = c.v == VrstaRptIRIno::Palmet || c.v == VrstaRptIRIno::Ino;
        const StampaRptIRIno st =
            tekst ? stampajRptIRIno(c.v, {}, {{c.zaUplatu, c.iznos}}) : stampajRptIRIno(c.v);
        EXPECT_EQ(st(c.zaUplatu), s(c.iznos));
        EXPECT_EQ(st(c.v == VrstaRptIRIno::Tip4 ? "txtMoneta" : "txtDeviza"), s("EUR"));
        EXPECT_EQ(st("txtNapomenaOPO"), modFont::ZaPrikaz(rptIR_Ino::kOslobodjenje));
        // KOLMAR alone prints the total in words (its routine writes them).
        EXPECT_EQ(st("txtSlovima"), s(c.v == VrstaRptIRIno::Kolmar ? "" : "-"));
        EXPECT_EQ(st("lblStopa"), s("-"));
        EXPECT_EQ(st("txtBankaPosrednik") != s("-") || st("lblBankaPosrednik") != s("-") ||
                      st("lblSwiftNP") != s("-"),
                  c.instrukcija);
    }
    // The routine's own note replaces the clause.
    EXPECT_EQ(
        stampajRptIRIno(VrstaRptIRIno::QZ, {}, {{"txtNapomenaOPO", "Izvoz"}})("txtNapomenaOPO"),
        s("Izvoz"));
    // TIP 4: the total discount and the amount due; no tax line of Norvo's.
    StampaRptIRIno t4 = stampajRptIRIno(VrstaRptIRIno::Tip4);
    EXPECT_EQ(t4("txtUkupanIznos"), s("1.000,00"));
    EXPECT_EQ(t4("lblRacunPrimio"), s("-"));
    // Without a logo the firm lines start at 465, the account and bank 50 after their label.
    EXPECT_EQ(t4.r.objekat(s("txtFirma"))->levo, 465);
    EXPECT_EQ(t4.r.objekat(s("txtBanka"))->levo, 465 + t4.r.objekat(s("lblTekRac"))->sirina + 50);
    const StampaRptIRIno n = stampajRptIRIno(VrstaRptIRIno::Norvo);
    EXPECT_EQ(n("fldSirova_Vrednost"), s("1.000,00"));
    EXPECT_EQ(n("fldIznRab"), s("100,00"));
    EXPECT_EQ(n("lblPorez"), s("-"));
    EXPECT_EQ(stampajRptIRIno(VrstaRptIRIno::Kolmar)("lblMonetaZaVrednost"), s("Dinara"));
    EXPECT_EQ(stampajRptIRIno(VrstaRptIRIno::Kolmar)("lblStr"), s("-"));
}

TEST(rptIR_Ino, BrojKontrolnika) {
    const std::pair<const char*, bool> slucajevi[] = {
        {"", false}, {"1234", false}, {"   1234 ", false}, {"12345", true}};
    for (const auto& [broj, vidi] : slucajevi)
        for (VrstaRptIRIno v : {VrstaRptIRIno::QZ, VrstaRptIRIno::Palmet}) {
            const StampaRptIRIno st = stampajRptIRIno(v, {}, {{"txtBrojKontrolnika", broj}});
            EXPECT_EQ(st("lblBrojKontrolnika") != s("-"), vidi) << broj;
        }
}

class rptIR_InoDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        modMultiKulti::PonistiPrevode();
        clsJezici().DodajLabelu(s("Uslovi plaćanja"), 3, s("Payment terms"));
        clsJezici().DodajLabelu(s("Beneficiary"), 3, s("Korisnik"));
    }
    void TearDown() override {
        modMultiKulti::PonistiPrevode();
        BazaTest::TearDown();
    }
};

// The English headings of Palmet's payment instruction end in "NP" and stay as stored.
TEST_F(rptIR_InoDb, NPOstajeNeprevedeno) {
    report::Izvestaj r = rptIR_Ino::napravi(VrstaRptIRIno::Palmet);
    modMultiKulti::PrevediIzvestaj(r, 3, false, QString());
    const auto m =
        rptIR_Ino::Slozi(VrstaRptIRIno::Palmet, r, rptIR_Ino::Primer(VrstaRptIRIno::Palmet), {});
    const auto strana = m->stranica(0);
    EXPECT_EQ(strana->prva(s("lblUslovi"))->tekst, s("Payment terms"));
    EXPECT_EQ(strana->prva(s("lblBeneficiaryNP"))->tekst, s("Beneficiary"));
    EXPECT_EQ(strana->prva(s("lblSwiftNP"))->tekst, s("SWIFT - BIC:"));
}

// Every client and foreign layout is in the registry of layouts (and so in its render test).
TEST_F(rptIR_InoDb, URegistru) {
    for (const char* ime :
         {"rptIR_PDV", "rptIR_PDV_Fiskal", "rptIR_PDV_Tisen", "rptIR_Velmarta", "rpt_IR_Kolmar",
          "rpt_IR_Saltena", "rptIR_KreSin", "rptIR_Dorazo_Ino", "rptIR_QZ_Ino", "rpt_IR_Norvo_Ino",
          "rpt_TIP_4_IR_INO", "rptIR_KreSin_Ino", "rpt_IR_Kolmar_Ino", "rptIR_Palmet_Ino",
          "rptIRIno"})
        EXPECT_NE(report::nadjiIzvestaj(s(ime)), nullptr) << ime;
}

}  // namespace
}  // namespace zorel

// The compact VAT layouts on the page model: rptIR_PDV's price text and its totals with and
// without an advance, the long bank name, the discount rows of Tisen and Velmarta, Velmarta's
// letterhead for "TIP 5", and Fiskal's buyer block on the first page only.
#include "sales/stampa/rptIR_PDV.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

namespace zorel {
namespace {

using VrstaRptIRPDV = rptIR_PDV::Vrsta;

// Keeps the report beside its model so that DugaBanka and RabatIZaglavlje can read where Slozi
// left an object, while the other checks read printed text. An item that is not on the page reads
// as "-".
struct StampaRptIRPDV {
    report::Izvestaj r;
    std::shared_ptr<report::StranicaModel> model;
    QString operator()(const char* ime, int strana = 0) const {
        const report::Stavka* x = model->stranica(strana)->prva(s(ime));
        return x ? model->tekst(*x) : s("-");
    }
    // The totals' value (the detail column of the same name comes first).
    QString zbir(const char* ime) const {
        // Relies on the totals coming after the detail rows in the page's list. The empty check
        // must come first, since back() on an empty list is undefined.
        const auto sve = model->stranica(0)->objekta(s(ime));
        return sve.empty() ? s("-") : model->tekst(*sve.back());
    }
};

StampaRptIRPDV stampajRptIRPDV(VrstaRptIRPDV v, const RecordSet& linije, const char* tip = "PELIKA",
                               const QString& banka = {}) {
    StampaRptIRPDV st{rptIR_PDV::napravi(v, report::StopeIzTabele(linije)), {}};
    // The texts are set before Slozi so that they reach the printed page. Firm and buyer get real
    // names, so a hidden line ("-") can be told from a printed one.
    st.r.objekat(s("txtFirma"))->tekst = s("Firma");
    st.r.objekat(s("txtNaziv"))->tekst = s("Kupac");
    st.r.objekat(s("txtBanka"))->tekst = banka;
    rptIR_Dorazo::Okruzenje o;
    o.tipIR = s(tip);
    st.model = rptIR_PDV::Slozi(v, st.r, linije, o);
    return st;
}

// Only price and discount change; base, tax and value stay those of PrimerRobe. That is why a row
// made with price 100 and discount 10 still totals 1.080,00.
RecordSet robaRptIRPDV(double cena, double rabat, int redova = 1) {
    stampaIR::TabelaStampe t;
    for (int i = 0; i < redova; ++i) {
        stampaIR::Red a = stampaIR::PrimerRobe();
        a.cena = cena;
        a.rabat = rabat;
        t.Dodaj(a);
    }
    return t.skup();
}

TEST(rptIR_PDV, CenaKaoTekst) {
    // The price is padded to two decimals but not cut to them: 2.5 gives "2,50", while 1.1234567
    // keeps all seven. Thousands are split by a point.
    const std::pair<double, const char*> slucajevi[] = {{1.125, "1,125"},
                                                        {100, "100,00"},
                                                        {2.5, "2,50"},
                                                        {1234.5678, "1.234,5678"},
                                                        {1.1234567, "1,1234567"}};
    for (const auto& [cena, tekst] : slucajevi)
        EXPECT_EQ(stampajRptIRPDV(VrstaRptIRPDV::PDV, robaRptIRPDV(cena, 0))("fldCena"), s(tekst))
            << cena;
}

TEST(rptIR_PDV, UkupnoSaAvansomIBez) {
    // The sample's goods have a base of 900 and VAT of 180, together 1.080. The advance carries 20
    // of VAT, leaving 160 to pay, and lowers the amount due to 960, which the words must follow.
    const StampaRptIRPDV sa = stampajRptIRPDV(VrstaRptIRPDV::PDV, rptIR_PDV::Primer());
    EXPECT_EQ(sa("fldUkupnaOsnovica"), s("900,00"));
    EXPECT_EQ(sa("lblUkupanPDV18"), s("Ukupan iznos PDV-a od 20%"));
    EXPECT_EQ(sa("fldUkupanPDV18"), s("180,00"));
    EXPECT_EQ(sa("fldAvansniPDV"), s("20,00"));
    EXPECT_EQ(sa("lblPorez18"), s("PDV za uplatu po stopi od 20%"));
    EXPECT_EQ(sa("fldPorez18"), s("160,00"));
    EXPECT_EQ(sa("fldUkupnoSaPDV"), s("1.080,00"));
    EXPECT_EQ(sa.zbir("fldVrednost"), s("960,00"));
    EXPECT_EQ(sa("txtSlovima"),
              modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(960, s("dinara"), s("para"))));
    for (const char* ime : {"lblUkupanPDV8", "lblPorez8"}) EXPECT_EQ(sa(ime), s("-")) << ime;

    // With no advance the VAT due would only repeat the full VAT, so those rows are absent and the
    // last value is the whole 1.080.
    const StampaRptIRPDV bez = stampajRptIRPDV(VrstaRptIRPDV::PDV, robaRptIRPDV(100, 10));
    for (const char* ime : {"fldAvansniPDV", "fldPorez18", "lblPorez18"})
        EXPECT_EQ(bez(ime), s("-")) << ime;
    EXPECT_EQ(bez.zbir("fldVrednost"), s("1.080,00"));
}

// A bank name over 28 characters, trimmed, moves the account label, the account and the bank
// left by 550.
TEST(rptIR_PDV, DugaBanka) {
    // The second name is 31 characters long but 28 once trimmed, so it stays in place; 29 is the
    // first length that moves.
    const std::pair<QString, int> slucajevi[] = {
        {QString(28, u'B'), 0}, {QString(28, u'B') + s("   "), 0}, {QString(29, u'B'), 550}};
    // A report that never passes through Slozi gives the starting positions; a positive difference
    // below is a move to the left.
    const report::Izvestaj dizajn = rptIR_PDV::napravi(VrstaRptIRPDV::PDV);
    for (const auto& [banka, pomak] : slucajevi) {
        StampaRptIRPDV st =
            stampajRptIRPDV(VrstaRptIRPDV::PDV, rptIR_PDV::Primer(), "PELIKA", banka);
        for (const char* ime : {"lblTekRac", "txtTekuci", "txtBanka"}) {
            const int levo = const_cast<report::Izvestaj&>(dizajn).objekat(s(ime))->levo;
            EXPECT_EQ(levo - st.r.objekat(s(ime))->levo, pomak) << ime << " " << banka.size();
        }
    }
}

// "Ukupan rabat" only above 0; Velmarta's firm lines for "TIP 5", its logo place without one.
TEST(rptIR_PDV, RabatIZaglavlje) {
    struct Slucaj {
        VrstaRptIRPDV v;
        double rabat;
        const char* tip;
        bool rabatVidi, firmaVidi;
    };
    // The discount row and the firm lines vary independently: Velmarta under "TIP 5" loses the
    // firm but keeps the discount. The buyer is expected in every case.
    const Slucaj slucajevi[] = {
        {VrstaRptIRPDV::Tisen, 10, "TISEN", true, true},
        {VrstaRptIRPDV::Tisen, 0, "TISEN", false, true},
        {VrstaRptIRPDV::Velmarta, 10, "TIP 6", true, true},
        {VrstaRptIRPDV::Velmarta, 0, "VELMARTA", false, true},
        {VrstaRptIRPDV::Velmarta, 10, "TIP 5", true, false},
    };
    for (const Slucaj& c : slucajevi) {
        const StampaRptIRPDV st = stampajRptIRPDV(c.v, robaRptIRPDV(100, c.rabat), c.tip);
        EXPECT_EQ(st("lblIznRab") != s("-"), c.rabatVidi) << c.tip << " " << c.rabat;
        EXPECT_EQ(st("txtFirma") != s("-"), c.firmaVidi) << c.tip;
        EXPECT_EQ(st("txtNaziv"), s("Kupac")) << c.tip;
    }
    // A zero discount removes only the discount row; the total before discount is still printed.
    EXPECT_EQ(stampajRptIRPDV(VrstaRptIRPDV::Tisen, robaRptIRPDV(100, 0))("fldSirovo"),
              s("1.000,00"));
    StampaRptIRPDV v = stampajRptIRPDV(VrstaRptIRPDV::Velmarta, robaRptIRPDV(100, 10), "VELMARTA");
    // The price with VAT is taken before the discount: 100 plus 20 % is 120, where the discounted
    // price would give 108.
    EXPECT_EQ(v("fldCenaSaPDV"), s("120,00"));
    EXPECT_EQ(v("lblRbr"), s("-"));
    EXPECT_EQ(v.r.objekat(s("txtFirma"))->levo, 465);
}

TEST(rptIR_PDV, FiskalKupacNaPrvojStrani) {
    const StampaRptIRPDV st =
        stampajRptIRPDV(VrstaRptIRPDV::Fiskal, robaRptIRPDV(100, 0, 80), "FISKAL");
    // The checks on page index 1 need a second page, so the test stops here without one. There the
    // buyer is gone but the column heading "Količina" is repeated.
    ASSERT_GE(st.model->brojStrana(), 2);
    EXPECT_EQ(st("txtNaziv"), s("Kupac"));
    EXPECT_EQ(st("lblRacun"), s("RAČUN BR:"));
    EXPECT_EQ(st("txtNaziv", 1), s("-"));
    EXPECT_EQ(st("lblKolicina", 1), s("Količina"));
    EXPECT_EQ(st("lblRabat"), s("-"));
}

}  // namespace
}  // namespace zorel

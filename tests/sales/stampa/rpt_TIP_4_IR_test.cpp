// The TIP 4 layout on the page model: the letterhead with and without a logo, "TIP 5" without
// the firm lines, the ordinal hidden on advance rows, "Ra~un primio" for BRENVIK, the totals
// per VAT slot hidden when zero, and the amount in words from "Za uplatu:".
#include "sales/stampa/rpt_TIP_4_IR.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "data/Tekst.h"

namespace zorel {
namespace {

struct StampaRptTIP4IR {
    report::Izvestaj r;
    std::shared_ptr<report::StranicaModel> model;
    std::shared_ptr<const report::Stranica> strana;
    QString operator[](const char* ime) const {
        const report::Stavka* x = strana->prva(s(ime));
        return x ? model->tekst(*x) : s("-");
    }
};

StampaRptTIP4IR stampajRptTIP4IR(const RecordSet& linije, const rptIR_Dorazo::Okruzenje& o = {}) {
    StampaRptTIP4IR st{rpt_TIP_4_IR::napravi(report::StopeIzTabele(linije)), {}, {}};
    st.r.objekat(s("txtFirma"))->tekst = s("Firma");
    st.model = rpt_TIP_4_IR::Slozi(st.r, linije, o);
    st.strana = st.model->stranica(0);
    return st;
}

TEST(rpt_TIP_4_IR, LogoITip5) {
    QTemporaryDir dir;
    rptIR_Dorazo::Okruzenje o;
    o.slike = dir.path();
    StampaRptTIP4IR bez = stampajRptTIP4IR(rpt_TIP_4_IR::Primer(), o);
    EXPECT_FALSE(bez.r.objekat(s("Picture1"))->vidljiv);
    EXPECT_EQ(bez.r.objekat(s("txtFirma"))->levo, 465);
    const report::Objekat* lbl = bez.r.objekat(s("lblTekRac"));
    EXPECT_EQ(bez.r.objekat(s("txtTR"))->levo, lbl->levo + lbl->sirina + 50);
    EXPECT_EQ(bez.r.objekat(s("txtEmail"))->levo, bez.r.objekat(s("lblEmail"))->sirina + 500);
    QFile f(dir.filePath(s("Logo.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    StampaRptTIP4IR sa = stampajRptTIP4IR(rpt_TIP_4_IR::Primer(), o);
    EXPECT_TRUE(sa.r.objekat(s("Picture1"))->vidljiv);
    EXPECT_EQ(sa.r.objekat(s("txtFirma"))->levo, 2565);
    // Without a logo the name widens, up to the registration data's column and not over it.
    EXPECT_GT(bez.r.objekat(s("txtFirma"))->sirina, sa.r.objekat(s("txtFirma"))->sirina);
    EXPECT_EQ(bez.r.objekat(s("txtFirma"))->sirina,
              bez.r.objekat(s("lblFirma1"))->levo - 50 - bez.r.objekat(s("txtFirma"))->levo);
    EXPECT_EQ(sa["txtFirma"], s("Firma"));
    EXPECT_EQ(sa["lblRacunPrimio"], s("-"));

    o.tipIR = s("TIP 5");
    const StampaRptTIP4IR t5 = stampajRptTIP4IR(rpt_TIP_4_IR::Primer(), o);
    for (const char* ime : {"txtFirma", "txtAdresaFirme", "lblEmail", "lblTekRac", "txtDOO"})
        EXPECT_EQ(t5[ime], s("-")) << ime;
    o.tipIR = s("brenvik");
    EXPECT_EQ(stampajRptTIP4IR(rpt_TIP_4_IR::Primer(), o)["lblRacunPrimio"],
              modFont::ZaPrikaz(s("Ra~un primio")));
}

// 1000 less 10 % at 20 %, an advance of 120: the VAT due 160 under the real rate, the zero
// 8 % slot hidden, the ordinal only on the goods row, the words from 960.
TEST(rpt_TIP_4_IR, UkupnoIRedniBroj) {
    const StampaRptTIP4IR st = stampajRptTIP4IR(rpt_TIP_4_IR::Primer());
    EXPECT_EQ(st.strana->objekta(s("fldRbr")).size(), 1u);
    EXPECT_EQ(st["fldRbr"], s("1"));
    EXPECT_EQ(st["fldSirovo"], s("1.000,00"));
    EXPECT_EQ(st["fldIznRab"], s("100,00"));
    EXPECT_EQ(st["lblOsnovica18"], s("Poreska osnovica 20%"));
    EXPECT_EQ(st["fldOsnovica18"], s("900,00"));
    EXPECT_EQ(st["fldUkupanPorez18"], s("180,00"));
    EXPECT_EQ(st["fldAvansPorez18"], s("20,00"));
    EXPECT_EQ(st["lblPorez18"], s("Iznos PDV-a za uplatu 20%"));
    EXPECT_EQ(st["fldPorez18"], s("160,00"));
    EXPECT_EQ(st["fldOsnovicaZaUplatu"], s("800,00"));
    EXPECT_EQ(st["fldVrednost"], s("1.080,00"));
    for (const char* ime : {"fldOsnovica8", "fldUkupanPorez8", "fldAvansPorez8", "fldPorez8"})
        EXPECT_EQ(st[ime], s("-")) << ime;
    EXPECT_EQ(st.strana->objekta(s("fldVrednost")).size(), 3u);
    EXPECT_EQ(st["txtSlovima"],
              modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(960, s("dinara"), s("para"))));

    // Without advances the VAT due equals the rate's total and is hidden.
    stampaIR::TabelaStampe t;
    t.Dodaj(stampaIR::PrimerRobe());
    const StampaRptTIP4IR bez = stampajRptTIP4IR(t.skup());
    EXPECT_EQ(bez["fldPorez18"], s("-"));
    EXPECT_EQ(bez["fldAvansPorez18"], s("-"));
}

}  // namespace
}  // namespace zorel

// The TIP 5 layout on the page model: "Ukupno" and "Rabat" only with a discount, the VAT
// captions with the invoice's rate, MARVOK without the firm's address lines, the shop label,
// the long bank name moved left, and the amount in words from "Za uplatu :".
#include "sales/stampa/rptIR_PDV_Marvok.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

namespace zorel {
namespace {

struct StampaRptIRPDVMarvok {
    report::Izvestaj r;
    std::shared_ptr<report::StranicaModel> model;
    QString operator[](const char* ime) const {
        const report::Stavka* x = model->stranica(0)->prva(s(ime));
        return x ? model->tekst(*x) : s("-");
    }
};

StampaRptIRPDVMarvok stampajRptIRPDVMarvok(const RecordSet& linije, const char* tip = "TIP 5",
                                           bool jedinica = false, const QString& banka = {}) {
    StampaRptIRPDVMarvok st{rptIR_PDV_Marvok::napravi(report::StopeIzTabele(linije)), {}};
    st.r.objekat(s("txtAdresaFirme"))->tekst = s("Ulica 1");
    st.r.objekat(s("txtBanka"))->tekst = banka;
    rptIR_Dorazo::Okruzenje o;
    o.tipIR = s(tip);
    st.model = rptIR_PDV_Marvok::Slozi(st.r, linije, o, jedinica);
    return st;
}

TEST(rptIR_PDV_Marvok, Ukupno) {
    const StampaRptIRPDVMarvok st = stampajRptIRPDVMarvok(rptIR_PDV_Marvok::Primer());
    EXPECT_EQ(st["fldSirovo"], s("1.000,00"));
    EXPECT_EQ(st["fldIznRab"], s("100,00"));
    EXPECT_EQ(st["fldOsnovica"], s("900,00"));
    EXPECT_EQ(st["lblPorez18"], modFont::ZaPrikaz(s("Iznos PDV-a po op{toj stopi 20%")));
    EXPECT_EQ(st["fldPorez18"], s("180,00"));
    EXPECT_EQ(st["fldVrednost"], s("1.080,00"));
    EXPECT_EQ(st["txtSlovima"],
              modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(960, s("dinara"), s("para"))));
    EXPECT_EQ(st["txtAdresaFirme"], s("Ulica 1"));
    EXPECT_NE(st["lblProdavnica"], s("-"));

    stampaIR::TabelaStampe t;
    stampaIR::Red a = stampaIR::PrimerRobe();
    a.rabat = 0.0;
    t.Dodaj(a);
    const StampaRptIRPDVMarvok bez = stampajRptIRPDVMarvok(t.skup(), "MARVOK", true);
    for (const char* ime :
         {"lblSirovo", "fldSirovo", "lblIznRab", "txtAdresaFirme", "lblEmail", "lblProdavnica"})
        EXPECT_EQ(bez[ime], s("-")) << ime;
}

// A bank name over 28 characters, trimmed, moves the account label and the bank left by 550.
TEST(rptIR_PDV_Marvok, DugaBanka) {
    struct Slucaj {
        QString banka;
        int pomak;
    };
    const Slucaj slucajevi[] = {
        {QString(28, u'B'), 0}, {QString(28, u'B') + s("  "), 0}, {QString(29, u'B'), 550}};
    const int levo = rptIR_PDV_Marvok::napravi().objekat(s("txtBanka"))->levo;
    for (const Slucaj& c : slucajevi) {
        StampaRptIRPDVMarvok st =
            stampajRptIRPDVMarvok(rptIR_PDV_Marvok::Primer(), "TIP 5", false, c.banka);
        EXPECT_EQ(levo - st.r.objekat(s("txtBanka"))->levo, c.pomak) << c.banka.size();
    }
}

}  // namespace
}  // namespace zorel

// The TIP 3 layout on the page model: the first total's label by the discount, the advances'
// VAT, a firm outside the VAT system, the logo's place for the firm lines.
#include "sales/stampa/rpt_IR_Norvo.h"
#include "sales/stampa/TabelaStampe.h"

#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "data/Tekst.h"

namespace zorel {
namespace {

// Holds the model and its first page, but not the report, so only printed items can be read
// through it. The Logo test builds its own reports because it needs object positions.
struct StampaRptIRNorvo {
    std::shared_ptr<report::StranicaModel> model;
    std::shared_ptr<const report::Stranica> strana;
    QString operator[](const char* ime) const {
        const report::Stavka* x = strana->prva(s(ime));
        return x ? model->tekst(*x) : s("-");
    }
};

StampaRptIRNorvo stampajRptIRNorvo(const RecordSet& linije, const rpt_IR_Norvo::Okruzenje& o) {
    report::Izvestaj r = rpt_IR_Norvo::napravi();
    // A known note makes the two outcomes visible: it is printed as it stands for a firm in the
    // VAT system and replaced by the firm's own sentence outside it.
    r.objekat(s("txtNapomenaOPO"))->tekst = s("Nema");
    StampaRptIRNorvo st;
    st.model = rpt_IR_Norvo::Slozi(r, linije, o);
    st.strana = st.model->stranica(0);
    return st;
}

// The amounts are entered by hand and must agree: 2 x 100 gives the base 200, 20 % of it is 40,
// together 240.
RecordSet bezRabata() {
    stampaIR::TabelaStampe t;
    stampaIR::Red a;
    a.redBr = 1;
    a.opis = s("Roba");
    a.kolicina = 2;
    a.cena = 100.0;
    a.rabat = 0.0;
    a.stopa = 20;
    a.osnovica = 200;
    a.porez = 40;
    a.vrednost = 240;
    t.Dodaj(a);
    return t.skup();
}

TEST(rpt_IR_Norvo, UkupnoIAvansi) {
    const StampaRptIRNorvo sa = stampajRptIRNorvo(rpt_IR_Norvo::Primer(), {});
    EXPECT_EQ(sa["lblSirovo"], s("Ukupna vrednost bez rabata:"));
    EXPECT_EQ(sa["fldSirovo"], s("1.000,00"));
    EXPECT_EQ(sa["fldRabatUkupno"], s("100,00"));
    EXPECT_EQ(sa["fldPorezAvansi"], s("20,00"));
    // VAT of 180 on the goods less 20 already in the advance leaves 160.
    EXPECT_EQ(sa["fldRazlikaPDV"], s("160,00"));
    EXPECT_EQ(sa["fldZaUplatu"], s("960,00"));
    EXPECT_EQ(sa["txtNapomenaOPO"], s("Nema"));
    const StampaRptIRNorvo bez = stampajRptIRNorvo(bezRabata(), {});
    EXPECT_EQ(bez["lblSirovo"], s("Ukupna vrednost bez PDV:"));
    // One item under this name shows that the second caption replaces the first and is not printed
    // along with it.
    EXPECT_EQ(bez.strana->objekta(s("lblSirovo")).size(), 1u);
}

// Outside the VAT system: no base and VAT lines, the firm's own note, the total moved up.
TEST(rpt_IR_Norvo, FirmaVanPDV) {
    rpt_IR_Norvo::Okruzenje o;
    o.uPDV = false;
    o.nazivFirme = s("Firma d.o.o.");
    const StampaRptIRNorvo st = stampajRptIRNorvo(rpt_IR_Norvo::Primer(), o);
    EXPECT_EQ(st["txtNapomenaOPO"], s("Firma d.o.o. nije obveznik PDV-a!"));
    EXPECT_EQ(st["lblNapomenaOPO"], s("-"));
    for (const char* ime : {"lblUkupnaOsnovica", "txtOsnovica", "lblUkupanPorez", "txtPorez",
                            "fldPorezAvansi", "fldRazlikaPDV", "lblUkupnoSaPDV"})
        EXPECT_EQ(st[ime], s("-")) << ime;
    // Leaving out the VAT lines does not change the amount due; it is 960 as in the test above.
    EXPECT_EQ(st["fldZaUplatu"], s("960,00"));
    const report::Stavka* zaUplatu = st.strana->prva(s("fldZaUplatu"));
    const report::Stavka* rabat = st.strana->prva(s("fldRabatUkupno"));
    ASSERT_TRUE(zaUplatu && rabat);
    // With those lines gone the total stands one row of 280 directly under the discount.
    EXPECT_EQ(zaUplatu->mesto.top() - rabat->mesto.top(), 280);
}

// The firm lines start right of the logo when Logo.jpg is there, at 500 without it.
TEST(rpt_IR_Norvo, Logo) {
    QTemporaryDir dir;
    rpt_IR_Norvo::Okruzenje o;
    o.slike = dir.path();
    report::Izvestaj bez = rpt_IR_Norvo::napravi();
    // The returned model is not needed: Slozi changes the report it is given, and the checks read
    // positions and visibility from that.
    rpt_IR_Norvo::Slozi(bez, bezRabata(), o);
    EXPECT_EQ(bez.objekat(s("txtNaziv"))->levo, 500);
    EXPECT_FALSE(bez.objekat(s("Picture1"))->vidljiv);
    // The account follows its label: 500, plus the label's width, plus a gap of 50.
    EXPECT_EQ(bez.objekat(s("txtTR"))->levo, 500 + bez.objekat(s("lblTR"))->sirina + 50);
    QFile f(dir.filePath(s("Logo.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte that is no picture is enough, as the layout is expected to depend on the file being
    // there.
    f.write("x");
    f.close();
    report::Izvestaj sa = rpt_IR_Norvo::napravi();
    rpt_IR_Norvo::Slozi(sa, bezRabata(), o);
    EXPECT_EQ(sa.objekat(s("txtNaziv"))->levo, 3465);
    EXPECT_TRUE(sa.objekat(s("Picture1"))->vidljiv);
}

}  // namespace
}  // namespace zorel

// The pharmacy layout on the page model: the batch and expiry columns, the cash-discount table
// fitted to its dates, what rptIR_Dorazo prints that it leaves out.
#include "sales/stampa/rpt_TIP_Farm_IR.h"

#include "data/modFont.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "data/Tekst.h"

namespace zorel {
namespace {

// Composes the report from its sample rows and reads the printed text back by object name. The
// helper sets the date and address texts and fits the cash-discount table before Slozi builds the
// pages, so the page model is made from the finished report. The geometry test works on a bare
// report and composes no pages.
struct StampaRptTIPFarmIR {
    report::Izvestaj r;
    std::shared_ptr<report::StranicaModel> model;
    // Pages are walked from 0 until stranica gives none, and the first match wins. A name found on
    // no page reads as "-", which is how the tests state that something is not printed.
    QString operator[](const char* ime) const {
        for (int i = 0; auto st = model->stranica(i); ++i)
            if (const report::Stavka* x = st->prva(s(ime))) return model->tekst(*x);
        return s("-");
    }
};

StampaRptTIPFarmIR stampajRptTIPFarmIR(const rptIR_Dorazo::Okruzenje& o, int datuma) {
    const RecordSet linije = rpt_TIP_Farm_IR::Primer();
    StampaRptTIPFarmIR st{rpt_TIP_Farm_IR::napravi(report::StopeIzTabele(linije)), {}};
    for (int i = 1; i <= datuma; ++i)
        st.r.objekat(s("txtDatumKasse") + QString::number(i))->tekst = s("01.01.2026");
    if (datuma > 0) rpt_TIP_Farm_IR::PrilagodiKasu(st.r, datuma);
    st.r.objekat(s("txtAdresaIsporuke"))->tekst = s("Adresa isporuke: Ulica 1");
    st.model = rpt_TIP_Farm_IR::Slozi(st.r, linije, o);
    return st;
}

TEST(rpt_TIP_Farm_IR, KoloneISekcije) {
    QTemporaryDir dir;
    // Both pictures exist in the folder, so their absence from the pages below cannot come from a
    // missing file.
    for (const char* ime : {"Heder.jpg", "Futer.jpg"}) {
        QFile f(dir.filePath(s(ime)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    rptIR_Dorazo::Okruzenje o;
    o.slike = dir.path();
    const StampaRptTIPFarmIR st = stampajRptTIPFarmIR(o, 3);
    EXPECT_EQ(st["lblSbBroj"], s("Serija -"));
    EXPECT_EQ(st["fldSbBroj"], s("L2291 - C-9"));
    EXPECT_EQ(st["fldRok"], s("31.03.2027"));
    EXPECT_EQ(st["lblOpis"], s("Roba"));
    EXPECT_EQ(st["fldRabat"], s("10,00"));
    for (const char* ime : {"pctHeder", "pctFuter", "txtAdresaIsporuke", "lblPak", "fldPak",
                            "lblBarKod", "txtRabat", "txtFirma", "txtNadlezniSud"})
        EXPECT_EQ(st[ime], s("-")) << ime;
    EXPECT_EQ(st["lblPosebniUslovi"], modFont::ZaPrikaz(s("Posebni uslovi pla}anja")));
    EXPECT_EQ(st["lblHvala"], s("Hvala na saradnji."));
    EXPECT_EQ(st["lblfldOsnovica"], s("Poreska osnovica 20%:"));
    EXPECT_EQ(st["lblfldOsnovica8"], s("Poreska osnovica 10%:"));
    // The table is not printed without a date.
    EXPECT_EQ(stampajRptTIPFarmIR(o, 0)["boxKassa"], s("-"));
}

TEST(rpt_TIP_Farm_IR, KasaPoBrojuDatuma) {
    // Number of dates and the right edge expected for it. The figures fit 1230 a date up to seven,
    // 2880 + 6 * 1230 = 10260, then 890 for the eighth; a ninth adds nothing.
    const std::pair<int, int> slucajevi[] = {
        {1, 2880}, {3, 5340}, {7, 10260}, {8, 11150}, {9, 11150}};
    for (const auto& [n, desno] : slucajevi) {
        EXPECT_EQ(rpt_TIP_Farm_IR::DesnaIvicaKasse(n), desno) << n;
        report::Izvestaj r = rpt_TIP_Farm_IR::napravi();
        rpt_TIP_Farm_IR::PrilagodiKasu(r, n);
        EXPECT_EQ(r.objekat(s("boxKassa"))->sirina, desno) << n;
        const report::Objekat* sredina = r.objekat(s("linKassa0"));
        EXPECT_EQ(sredina->levo + sredina->sirina, desno) << n;
        for (int i = 1; i <= 8; ++i) {
            const report::Objekat* l = r.objekat(s("linKassa") + QString::number(i));
            EXPECT_EQ(l->boja == QColor(Qt::white), i > n) << n << ' ' << i;
            if (i > n) {
                EXPECT_EQ(l->levo, 1) << n << ' ' << i;
            }
        }
    }
}

}  // namespace
}  // namespace zorel

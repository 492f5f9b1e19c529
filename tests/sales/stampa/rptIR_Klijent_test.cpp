// The client layouts drawn on rpt_IR_Norvo, on the page model: Kolmar's and Saltena's VAT rows
// by the invoice's rates (one rate in the first place, the lower moving up, "Ukupna naknada:"
// under them), KreSin's 8 % rows and its own amount in words, Kolmar's page number and firm
// name, Saltena without the base column.
#include "sales/stampa/rptIR_Klijent.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

namespace zorel {
namespace {

using VrstaRptIRKlijent = rptIR_Klijent::Vrsta;

// Pairs the report with the page model built from it, since Slozi works on the report and the
// printed items are read from the model. Both lookups take the first item of a name on the page. A
// name that was not printed reads as "-", which keeps it apart from an item printed with empty
// text.
struct StampaRptIRKlijent {
    report::Izvestaj r;
    std::shared_ptr<report::StranicaModel> model;
    const report::Stavka* stavka(const char* ime, int strana = 0) const {
        return model->stranica(strana)->prva(s(ime));
    }
    QString operator()(const char* ime) const {
        const report::Stavka* x = stavka(ime);
        return x ? model->tekst(*x) : s("-");
    }
    // Twips below the first total's row; -1 when not printed.
    int ispod(const char* ime, const char* prvi) const {
        const report::Stavka *x = stavka(ime), *p = stavka(prvi);
        if (!x || !p) return -1;
        // A drawn line is measured at its own y1, any other item at the top of its rectangle;
        // "linUkupno" needs the first branch. The reference item is always measured by its
        // rectangle, so prvi must not name a line.
        const int y = x->vrsta == report::Stavka::Linija ? x->linija.y1() : x->mesto.top();
        return y - p->mesto.top();
    }
};

// The same lines go in twice: their rates shape the layout in napravi, and their rows are printed
// by Slozi. The firm name has to be set between the two calls, because KolmarStranaINaziv expects
// a font size that depends on it.
StampaRptIRKlijent stampajRptIRKlijent(VrstaRptIRKlijent v, const RecordSet& linijeRptIRKlijent,
                                       const QString& firma = s("Firma")) {
    StampaRptIRKlijent st{rptIR_Klijent::napravi(v, report::StopeIzTabele(linijeRptIRKlijent)), {}};
    st.r.objekat(s("txtNaziv"))->tekst = firma;
    st.model = rptIR_Klijent::Slozi(v, st.r, linijeRptIRKlijent, {});
    return st;
}

// Goods rows at the rates with the taxes given.
RecordSet linijeRptIRKlijent(std::initializer_list<std::pair<double, double>> stopeIPorezi,
                             int redova = 1) {
    stampaIR::TabelaStampe t;
    // Each pass adds the whole list of rates, so {20, 10} with redova 2 gives rows 20, 10, 20, 10.
    for (int i = 0; i < redova; ++i)
        for (const auto& [stopa, porez] : stopeIPorezi) {
            stampaIR::Red a = stampaIR::PrimerRobe();
            a.stopa = stopa;
            // The tax is taken as given and not worked out from the rate, which lets a case hold a
            // 20 % row with tax 0. The value is then rebuilt so that the row still adds up.
            a.porez = porez;
            a.vrednost = a.osnovica + porez;
            t.Dodaj(a);
        }
    return t.skup();
}

TEST(rptIR_Klijent, PdvRedoviKolmaraISaltene) {
    struct Slucaj {
        const char* ime;
        RecordSet l;
        const char *prvi, *drugi;  // caption in the first and second VAT place ("-": none)
        const char *prviIznos, *drugiIznos;
        int naknada;  // Kolmar: "Ukupna naknada:" below "Poreska osnovica"
    };
    // VAT rows are 300 twips apart: one row puts "Ukupna naknada:" at 600, two rows at 900. In the
    // last case the 20 % row has no tax and is not printed, so 10 % takes the first place and the
    // distance is 600 again.
    const Slucaj slucajevi[] = {
        {"samo 8", linijeRptIRKlijent({{8, 72}}), "8%:", "-", "72,00", "-", 600},
        {"samo 20", linijeRptIRKlijent({{20, 180}}), "20%:", "-", "180,00", "-", 600},
        {"20 i 10", linijeRptIRKlijent({{20, 180}, {10, 90}}), "20%:", "10%:", "180,00", "90,00",
         900},
        {"20 bez poreza", linijeRptIRKlijent({{20, 0}, {10, 90}}), "10%:", "-", "90,00", "-", 600},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        const StampaRptIRKlijent k = stampajRptIRKlijent(VrstaRptIRKlijent::Kolmar, c.l);
        const report::Stavka* prvo = nullptr;
        // Keeps the last item of this name on the page, not the first that stavka would return;
        // prvo stays null when there is none.
        for (const report::Stavka* x : k.model->stranica(0)->objekta(s("lblPorez18"))) prvo = x;
        const report::Stavka* p8 = k.stavka("lblPorez8");
        // The first VAT place: the 18 % row, or the 8 % row moved into it.
        const report::Stavka* prva = prvo ? prvo : p8;
        ASSERT_NE(prva, nullptr);
        EXPECT_EQ(k.model->tekst(*prva), s("PDV ") + s(c.prvi));
        EXPECT_EQ(prva->mesto.top() - k.stavka("lblPoreskaOsnovica")->mesto.top(), 300);
        // The second place counts only when both rows are printed. With one row the left side is
        // "-", so a case that expects "-" fails if a second row appears.
        EXPECT_EQ(prvo && p8 ? k.model->tekst(*p8) : s("-"),
                  *c.drugi == '-' ? s("-") : s("PDV ") + s(c.drugi));
        EXPECT_EQ(k.ispod("lblNaknada", "lblPoreskaOsnovica"), c.naknada);
        // The line lies 30 above the caption, at 570 for one row. A missing line gives -1 + 30 =
        // 29, which matches no case.
        EXPECT_EQ(k.ispod("linUkupno", "lblPoreskaOsnovica") + 30, c.naknada);
        EXPECT_EQ(k.ispod("fldNaknada", "lblPoreskaOsnovica"), c.naknada);

        const StampaRptIRKlijent sa = stampajRptIRKlijent(VrstaRptIRKlijent::Saltena, c.l);
        const report::Stavka* v18 = sa.stavka("fldPorez18");
        const report::Stavka* v8 = sa.stavka("fldPorez8");
        const report::Stavka* gore = v18 ? v18 : v8;
        ASSERT_NE(gore, nullptr);
        EXPECT_EQ(sa.model->tekst(*gore), s(c.prviIznos));
        // The first VAT place is four rows of 280 below "lblSirovo", whichever of the two objects
        // fills it.
        EXPECT_EQ(gore->mesto.top() - sa.stavka("lblSirovo")->mesto.top(), 4 * 280);
        EXPECT_EQ(v18 && v8 ? sa.model->tekst(*v8) : s("-"), s(c.drugiIznos));
    }
}

TEST(rptIR_Klijent, KolmarStranaINaziv) {
    const StampaRptIRKlijent jedna = stampajRptIRKlijent(
        VrstaRptIRKlijent::Kolmar, linijeRptIRKlijent({{20, 180}}), s("Kratka firma"));
    EXPECT_EQ(jedna("lblStr"), s("-"));
    EXPECT_EQ(jedna.stavka("txtNaziv")->font.velicina, 30);
    // Eighty rows are there to push the print past one page, as the page number is expected only
    // then. The longer name goes from size 30 to 17; the two names have 12 and 18 characters, so
    // the test does not fix the exact limit.
    const StampaRptIRKlijent vise = stampajRptIRKlijent(
        VrstaRptIRKlijent::Kolmar, linijeRptIRKlijent({{20, 180}}, 80), s("Firma duzeg naziva"));
    ASSERT_GE(vise.model->brojStrana(), 2);
    EXPECT_EQ(vise("lblStr"), s("str."));
    EXPECT_EQ(vise("fldStrana"), s("1"));
    EXPECT_EQ(vise.stavka("txtNaziv")->font.velicina, 17);
}

TEST(rptIR_Klijent, KreSinISaltena) {
    const StampaRptIRKlijent bez8 =
        stampajRptIRKlijent(VrstaRptIRKlijent::KreSin, rptIR_Klijent::Primer());
    for (const char* ime : {"lblOsnovica8", "lblPorez8", "lblSirovaVrednost"})
        EXPECT_EQ(bez8(ime), s("-")) << ime;
    // The 18 and 8 in object names mark the place, not the rate. The caption takes the rate from
    // the lines: 20 % here, 10 % in the "8" place below.
    EXPECT_EQ(bez8("lblOsnovica18"), s("Poreska osnovica 20%:"));
    // The advance row counts in the base at its rate.
    EXPECT_EQ(bez8("fldOsnovica18"), s("800,00"));
    // 20 % of the base of 800 is 160, and 800 + 160 gives the 960 that is both printed as due and
    // written in words.
    EXPECT_EQ(bez8("fldPorez18"), s("160,00"));
    EXPECT_EQ(bez8("fldZaUplatu"), s("960,00"));
    EXPECT_EQ(bez8("txtSlovima"),
              modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(960, s("dinara"), s("para"))));
    const StampaRptIRKlijent sa8 =
        stampajRptIRKlijent(VrstaRptIRKlijent::KreSin, linijeRptIRKlijent({{20, 180}, {10, 90}}));
    EXPECT_EQ(sa8("lblOsnovica8"), s("Poreska osnovica 10%:"));
    EXPECT_EQ(sa8("fldPorez8"), s("90,00"));

    // The sample is the one used for bez8, but the base expected here is 900, not 800. The amount
    // due is 960 in both layouts.
    const StampaRptIRKlijent sal =
        stampajRptIRKlijent(VrstaRptIRKlijent::Saltena, rptIR_Klijent::Primer());
    EXPECT_EQ(sal("lblOsnovica"), s("-"));
    EXPECT_EQ(sal("fldSirovo"), s("1.000,00"));
    EXPECT_EQ(sal("fldOsnovica18"), s("900,00"));
    EXPECT_EQ(sal("fldZaUplatu"), s("960,00"));
}

}  // namespace
}  // namespace zorel

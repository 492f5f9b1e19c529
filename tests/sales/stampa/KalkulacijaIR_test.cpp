// The sales calculation: its table line by line (VAT firm or not, the article-code settings)
// and its landscape layout with the totals.
#include "sales/stampa/KalkulacijaIR.h"

#include "data/Sesija.h"
#include "sales/stampa/rptIzlaznaVLPKalkulacija.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

namespace zorel {
namespace {

// Builds the calculation's input in memory, so these tests need no database. Values are matched to
// columns by position: a row must list them in the order below, and an empty QVariant() stands for
// a null code.
RecordSet stavke(std::initializer_list<QVector<QVariant>> redovi) {
    using namespace AdoTip;
    RecordSet st = RecordSet::napravi({{s("Rob_Sifra"), adVarChar, 25},
                                       {s("Rob_NAZIV"), adVarChar, 250},
                                       {s("Rob_Stara_Sifra"), adVarChar, 25},
                                       {s("Rob_Sifra_Dob"), adVarChar, 25},
                                       {s("Jm_Oznaka"), adVarChar, 15},
                                       {s("Sir_Kolicina"), adDouble, 8},
                                       {s("Sir_Cena"), adDouble, 8},
                                       {s("Sir_Rabat"), adDouble, 8},
                                       {s("Sir_Pros_Cen"), adDouble, 8},
                                       {s("Por_Stopa"), adDouble, 8}});
    for (const auto& r : redovi) st.dodajRed(r);
    st.zavrsiUcitavanje();
    return st;
}

// The article-code settings are flags of the global session, not arguments, so a case that sets
// them must not leave them on for the next one.
class KalkulacijaIR : public ::testing::Test {
  protected:
    void TearDown() override { sesija().blnIRStaraSifra = sesija().blnIRSifraDob = false; }
};

TEST_F(KalkulacijaIR, VrednostiPoRedu) {
    // One line of 10 pieces at 100 with 10 % discount, purchase price 70 and a rate of 18 %. The
    // numbers are chosen so that gross, net and purchase amounts all differ and a mixed-up column
    // shows.
    const RecordSet st = stavke(
        {{s("A1"), s("Vijak"), QVariant(), QVariant(), s("kom"), 10.0, 100.0, 10.0, 70.0, 18.0}});
    struct Slucaj {
        bool uPDV;
        double prodCena, prodVrednost;
    };
    // For a VAT firm the selling price is the net price plus tax, 90 × 1.18 = 106.2, and 1062 for
    // ten pieces. Otherwise it stays at the undiscounted 100 and 1000. The other columns must come
    // out the same in both cases.
    for (const Slucaj c : {Slucaj{true, 106.2, 1062}, Slucaj{false, 100, 1000}}) {
        RecordSet t = stampaIR::TabelaKalkulacije(st, c.uPDV);
        ASSERT_EQ(t.RecordCount(), 1);
        t.MoveFirst();
        // Purchase value 10 × 70 = 700; the 10 % discount on 1000 appears as Zav_Tr 100; net 90 a
        // piece and 900 in all; RUC is 900 − 700 = 200. The price without VAT keeps the
        // undiscounted 100.
        const std::pair<const char*, double> polja[] = {{"Red_Br", 1},
                                                        {"Kolicina", 10},
                                                        {"Nab_Cena", 70},
                                                        {"Nabavna_Vrednost", 700},
                                                        {"Rabat", 10},
                                                        {"Zav_Tr", 100},
                                                        {"Neto_Cena", 90},
                                                        {"Neto_Vrednost", 900},
                                                        {"RUC", 200},
                                                        {"Prod_Cena_Bez_PDV", 100},
                                                        {"Prod_Vrednost_Bez_PDV", 1000},
                                                        {"Prod_Cena", c.prodCena},
                                                        {"Prod_Vrednost", c.prodVrednost}};
        // Compared with a tolerance, since 90 × 1.18 has no exact double value.
        for (const auto& [polje, vrednost] : polja)
            EXPECT_NEAR(t.value(s(polje)).toDouble(), vrednost, 1e-9) << polje << ' ' << c.uPDV;
        EXPECT_EQ(t.value(s("Rob_Sifra")).toString(), s("A1"));
        EXPECT_EQ(t.value(s("Jm_Oznaka")).toString(), s("kom"));
    }
}

// Old code after a colon; the supplier's code in parentheses, in place of the old code.
TEST_F(KalkulacijaIR, NazivPoPodesavanjima) {
    // The second article has no supplier code, which shows what is printed when the setting asks
    // for a code the article lacks.
    const RecordSet st =
        stavke({{s("A1"), s("Vijak"), s("S9"), s("D7"), s("kom"), 1.0, 1.0, 0.0, 1.0, 20.0},
                {s("A2"), s("Matica"), s("S8"), QVariant(), s("kom"), 1.0, 1.0, 0.0, 1.0, 20.0}});
    struct Slucaj {
        bool stara, dob;
        const char* prvi;
        const char* drugi;
    };
    // The supplier's code wins where both settings are on, as in "Vijak (D7)", but a null one
    // falls back to the old code, "Matica:S8". With the supplier's setting alone and no such code
    // the bare name is left.
    const Slucaj slucajevi[] = {{false, false, "Vijak", "Matica"},
                                {true, false, "Vijak:S9", "Matica:S8"},
                                {false, true, "Vijak (D7)", "Matica"},
                                {true, true, "Vijak (D7)", "Matica:S8"}};
    for (const Slucaj& c : slucajevi) {
        // Both flags must be set before the table is made, because TabelaKalkulacije gets only the
        // lines and the VAT flag and writes the finished name into the row.
        sesija().blnIRStaraSifra = c.stara;
        sesija().blnIRSifraDob = c.dob;
        RecordSet t = stampaIR::TabelaKalkulacije(st, true);
        t.MoveFirst();
        EXPECT_EQ(t.value(s("Rob_Naziv")).toString(), s(c.prvi)) << c.stara << c.dob;
        t.MoveNext();
        EXPECT_EQ(t.value(s("Rob_Naziv")).toString(), s(c.drugi)) << c.stara << c.dob;
        // Line numbers start at 1, so the second row carries 2.
        EXPECT_EQ(t.value(s("Red_Br")).toInt(), 2);
    }
}

TEST_F(KalkulacijaIR, IzgledSaZbirovima) {
    // The second line adds 5 × 20 without discount, purchase price 10. Its zero discount must add
    // nothing to the Zav_Tr total.
    const RecordSet st = stavke(
        {{s("A1"), s("Vijak"), QVariant(), QVariant(), s("kom"), 10.0, 100.0, 10.0, 70.0, 18.0},
         {s("A2"), s("Matica"), QVariant(), QVariant(), s("kom"), 5.0, 20.0, 0.0, 10.0, 18.0}});
    const report::Izvestaj r = rptIzlaznaVLPKalkulacija::napravi();
    const auto m = r.slozi(stampaIR::TabelaKalkulacije(st, true));
    // Landscape: the height of an A4 sheet serves as the paper's width.
    EXPECT_EQ(m->sirinaPapira(), report::kA4Visina);
    const auto strana = m->stranica(0);
    // A missing object reads as "-", so a renamed or dropped field fails the comparison with a
    // readable value instead of dereferencing null.
    const auto tekst = [&](const char* ime) {
        const report::Stavka* x = strana->prva(s(ime));
        return x ? m->tekst(*x) : s("-");
    };
    EXPECT_EQ(tekst("lblUkupno"), s("U K U P N O :"));
    EXPECT_EQ(tekst("lblNaslov"), s("Kalkulacija cena br."));
    // Each total is the first line plus the second: 10 + 5 = 15, 700 + 50 = 750, 1000 + 100 =
    // 1100, 100 + 0 = 100, 900 + 100 = 1000, 200 + 50 = 250 and 1062 + 118 = 1180.
    const std::pair<const char*, const char*> zbirovi[] = {
        {"fldSuma_KOLICINA", "15,00"},
        {"fldSuma_NABAVNA_VREDNOST", "750,00"},
        {"fldSuma_PROD_VREDNOST_BEZ_PDV", "1.100,00"},
        {"fldSuma_ZAV_TR", "100,00"},
        {"fldSuma_NETO_VREDNOST", "1.000,00"},
        {"fldSuma_RUC", "250,00"},
        {"fldSuma_PROD_VREDNOST", "1.180,00"}};
    for (const auto& [ime, vrednost] : zbirovi) EXPECT_EQ(tekst(ime), s(vrednost)) << ime;
    // The field repeats once for each line, and the helper above reads the first of them, 90 ×
    // 1.18.
    EXPECT_EQ(strana->objekta(s("fldPROD_CENA")).size(), 2u);
    EXPECT_EQ(tekst("fldPROD_CENA"), s("106,20"));
    // An invoice without lines: the header and empty totals.
    const auto prazna = r.slozi(stampaIR::TabelaKalkulacije(stavke({}), true));
    // The first page is dereferenced unchecked, so the layout must produce a page even for a table
    // with no rows.
    EXPECT_NE(prazna->stranica(0)->prva(s("txtBroj")), nullptr);
}

}  // namespace
}  // namespace zorel

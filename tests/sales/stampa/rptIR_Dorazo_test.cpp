// The common invoice layout on the page model: advance rows and the VAT due per slot, the
// slots taken from the invoice's own rates, a third rate in the totals only, the discount
// texts, price decimals, the hiding of short blocks, the buyer-name sizes, the "DESNO" moves,
// pictures that may be missing, and a Cyrillic print read back from its PDF.
#include "sales/stampa/rptIR_Dorazo.h"
#include "sales/stampa/TabelaStampe.h"

#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/PdfTekst.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "data/Tekst.h"

namespace zorel {
namespace {

using report::StranicaModel;
using stampaIR::Red;
using stampaIR::TabelaStampe;

// Builds one goods line from its inputs: the base comes from stampaIR::Osnovica, the tax is the
// rate as a percentage of that base, and the value is their sum. Thus roba(1, 1000, 20) gives a
// tax of 200 and a value of 1200. The ordinal is 1 on each line, so lines in one table do not
// differ by it.
Red roba(double kolicina, double cena, double stopa, double rabat = 0) {
    Red r;
    r.redBr = 1;
    r.opis = s("Roba");
    r.kolicina = kolicina;
    r.jm = s("kom");
    r.cena = cena;
    r.rabat = rabat;
    r.stopa = stopa;
    r.osnovica = stampaIR::Osnovica(cena, kolicina, rabat);
    r.porez = r.osnovica * stopa / 100;
    r.vrednost = r.osnovica + r.porez;
    return r;
}

// Source rows for DodajAvanse, one for each pair of amount with VAT and rate, numbered A1/26,
// A2/26 and so on. There is no Zia_Ima_Porez column here; AvansPoStopi expects the tax to be taken
// out all the same, so a set without that column counts as advances with VAT.
RecordSet avansi(std::initializer_list<std::pair<double, double>> iznosIStopa) {
    RecordSet rs = RecordSet::napravi({{s("Zia_Br_Dok"), AdoTip::adVarWChar, 20},
                                       {s("Zia_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Zira_Iznos"), AdoTip::adDouble, 8}});
    int i = 0;
    // The same amount goes into Zia_Vrednost and Zira_Iznos, so a test on these rows cannot tell
    // which of the two a result was read from.
    for (const auto& [iznos, stopa] : iznosIStopa)
        rs.dodajRed({s("A%1/26").arg(++i), iznos, stopa, iznos});
    rs.zavrsiUcitavanje();
    return rs;
}

// A finished print as the tests look at it: the whole model and its first page. The shared
// pointers keep both alive, so an object obtained from stavka() should be used only while this
// Stampa still holds its page.
struct Stampa {
    std::shared_ptr<StranicaModel> model;
    std::shared_ptr<const report::Stranica> strana;
    // The text of an object on the first page; "-" when it is not there.
    QString operator[](const char* ime) const {
        // Takes the first object of that name, so for names repeated on each row use
        // strana->objekta. A printed object with no text gives an empty string, which differs from
        // the "-" of an object left off the page.
        const report::Stavka* x = strana->prva(s(ime));
        return x ? model->tekst(*x) : s("-");
    }
    // Null when the object was not printed; the tests on hidden blocks and missing pictures rely
    // on this.
    const report::Stavka* stavka(const char* ime) const { return strana->prva(s(ime)); }
};

using Postavi = std::function<void(report::Izvestaj&)>;

// Runs the whole path from table to page: the rates are read from the lines, the report is made
// for those rates, the caller changes it, and Slozi lays it out. The same table may be printed
// again, and an empty one gives a page too.
Stampa stampaj(TabelaStampe& t, const Postavi& postavi = {},
               const rptIR_Dorazo::Okruzenje& o = {}) {
    RecordSet& linije = t.skup();
    report::Izvestaj r = rptIR_Dorazo::napravi(report::StopeIzTabele(linije));
    // The caller's change must come before Slozi, which decides sizes, positions and hiding from
    // the texts it finds. The default is an empty std::function, and calling that would throw.
    if (postavi) postavi(r);
    Stampa st;
    st.model = rptIR_Dorazo::Slozi(r, linije, o);
    st.strana = st.model->stranica(0);
    return st;
}

// Sets an object's text in the report before layout. The result of objekat is dereferenced at
// once, so the name must be one the layout has.
void tekst(report::Izvestaj& r, const char* ime, const QString& t) { r.objekat(s(ime))->tekst = t; }

// An advance without VAT has no tax taken out of it, on every layout: 240 with VAT at 20 %
// gives −40, 120 without VAT gives 0 (its whole amount the base).
TEST(TabelaStampe, AvansBezPorezaBezOdbitka) {
    // Unlike avansi(), this set carries Zia_Ima_Porez: -1 for an advance with VAT and 0 for one
    // without. Both rows have the rate 20, so only this column can account for their different
    // tax.
    RecordSet a = RecordSet::napravi({{s("Zia_Br_Dok"), AdoTip::adVarWChar, 20},
                                      {s("Zia_Vrednost"), AdoTip::adDouble, 8},
                                      {s("Por_Stopa"), AdoTip::adDouble, 8},
                                      {s("Zira_Iznos"), AdoTip::adDouble, 8},
                                      {s("Zia_Ima_Porez"), AdoTip::adInteger, 4}});
    a.dodajRed({s("1/26"), 240.0, 20.0, 240.0, -1});
    a.dodajRed({s("2/26"), 120.0, 20.0, 120.0, 0});
    a.zavrsiUcitavanje();
    TabelaStampe t;
    // The returned sum is positive, 240 + 120, while the rows added to the table are negative.
    EXPECT_DOUBLE_EQ(t.DodajAvanse(a), 360);
    RecordSet& rs = t.skup();
    rs.MoveFirst();
    EXPECT_NEAR(rs.value(s("Porez")).toDouble(), -40, 1e-9);
    EXPECT_NEAR(rs.value(s("Osnovica")).toDouble(), -200, 1e-9);
    rs.MoveNext();
    EXPECT_NEAR(rs.value(s("Porez")).toDouble(), 0, 1e-9);
    EXPECT_NEAR(rs.value(s("Osnovica")).toDouble(), -120, 1e-9);
    EXPECT_NEAR(rs.value(s("Vrednost")).toDouble(), -120, 1e-9);

    // The page's row of each: its amount without VAT, the rate, the tax and the value.
    const Stampa p = stampaj(t);
    // Both rows print an object of this name, so all of them are fetched; p["fldIznosBezPDV"]
    // would show the first row only.
    const auto bezPdv = p.strana->objekta(s("fldIznosBezPDV"));
    ASSERT_EQ(bezPdv.size(), 2u);
    EXPECT_EQ(p.model->tekst(*bezPdv[0]), s("-200,00"));
    EXPECT_EQ(p.model->tekst(*bezPdv[1]), s("-120,00"));
}

class AvansPoStopi : public ::testing::TestWithParam<double> {};

// 2000 of goods and one advance of 1180 (with VAT), both at the rate.
TEST_P(AvansPoStopi, PorezIzAvansaSeOduzima) {
    const double stopa = GetParam();
    TabelaStampe t;
    t.Dodaj(roba(20, 100, stopa));
    RecordSet a = avansi({{1180, stopa}});
    EXPECT_DOUBLE_EQ(t.DodajAvanse(a), 1180);
    RecordSet& rs = t.skup();
    // Advances are added after the goods, so the last row is the advance.
    rs.MoveLast();
    // The advance includes its VAT, so the tax is rate / (100 + rate) of it and not rate / 100. At
    // 18 % that is 1180 * 18 / 118 = 180, at 20 % it is 196.67.
    const double porez = -1180 * stopa / (100 + stopa);
    EXPECT_EQ(rs.value(s("Opis")).toString(), s("Avansni ra~un br. A1/26"));
    EXPECT_EQ(rs.value(s("Kolicina")).toDouble(), 0);
    EXPECT_TRUE(rs.value(s("Red_Br")).isNull());
    EXPECT_TRUE(rs.value(s("Cena")).isNull());
    EXPECT_DOUBLE_EQ(rs.value(s("Vrednost")).toDouble(), -1180);
    EXPECT_NEAR(rs.value(s("Porez")).toDouble(), porez, 1e-9);
    EXPECT_NEAR(rs.value(s("Osnovica")).toDouble(), -1180 - porez, 1e-9);

    const Stampa p = stampaj(t);
    const QString st = report::TekstStope(stopa);
    EXPECT_EQ(p["lblfldAvansniPDV18"], s("PDV  iz avansa od ") + st + s("%:"));
    // The row holds the advance's tax as a negative number, but the totals print it as positive.
    EXPECT_EQ(p["fldAvansniPDV18"], report::formatirajBroj(-porez, s("##,##0.00")));
    EXPECT_EQ(p["lblfldRazlikaPDV18"], s("Razlika PDV za uplatu od ") + st + s("%:"));
    // Tax on the goods less the tax in the advance: 360 - 180 = 180 at 18 %, and 400 - 196.67 =
    // 203.33 at 20 %.
    EXPECT_EQ(p["fldRazlikaPDV18"], report::formatirajBroj(20 * stopa + porez, s("##,##0.00")));
    // The advance is deducted with its VAT: 2360 - 1180 = 1180 at 18 %, and 2400 - 1180 = 1220 at
    // 20 %.
    EXPECT_EQ(p["fldZaUplatu"], report::formatirajBroj(2000 + 20 * stopa - 1180, s("##,##0.00")));
    EXPECT_EQ(p["lblfldOsnovica"], s("Poreska osnovica ") + st + s("%:"));
    // The base shown is that of the goods alone; the advance's negative base does not reduce it.
    EXPECT_EQ(p["fldOsnovica"], s("2.000,00"));
    // The advance row prints no discount and no ordinal.
    const auto rabati = p.strana->objekta(s("txtRabat"));
    ASSERT_EQ(rabati.size(), 2u);
    EXPECT_EQ(p.model->tekst(*rabati[0]), s("0,00"));
    EXPECT_EQ(p.model->tekst(*rabati[1]), QString());
    EXPECT_EQ(p["lblfldOsnovica8"], s("-"));
    EXPECT_EQ(p["Field26"], s("-"));  // one rate: no "PDV za uplatu - ukupno:"
}

// At 18 % the advance splits into exactly 1000 and 180; at 20 % the tax has endless decimals,
// which tests the rounding on the page.
INSTANTIATE_TEST_SUITE_P(Stope, AvansPoStopi, ::testing::Values(18.0, 20.0));

TEST(rptIR_Dorazo, BezAvansaNemaRedovaAvansa) {
    TabelaStampe t;
    t.Dodaj(roba(1, 1000, 20));
    const Stampa p = stampaj(t);
    for (const char* o : {"fldAvansniPDV18", "fldRazlikaPDV18", "Field26", "Field19"})
        EXPECT_EQ(p[o], s("-")) << o;
    EXPECT_EQ(p["fldUkupanPDV18"], s("200,00"));
    EXPECT_EQ(p["lblfldUkupanPDV18"], s("Ukupan PDV od 20%:"));
    EXPECT_EQ(p["fldZaUplatu"], s("1.200,00"));
    EXPECT_EQ(p["lblZaUplatu"], s("Za uplatu (RSD) :"));
    EXPECT_EQ(p["txtSlovima"].isEmpty(), false);
}

// The higher rate fills the first slot whatever the line order; each caption shows its rate.
TEST(rptIR_Dorazo, DveStopeIzRacuna) {
    // The lower rate is added first on purpose. Amount due: 500 + 50 and 1000 + 200, together
    // 1750.
    TabelaStampe t;
    t.Dodaj(roba(1, 500, 10));
    t.Dodaj(roba(1, 1000, 20));
    const Stampa p = stampaj(t);
    EXPECT_EQ(p["lblfldOsnovica"], s("Poreska osnovica 20%:"));
    EXPECT_EQ(p["fldOsnovica"], s("1.000,00"));
    EXPECT_EQ(p["lblfldOsnovica8"], s("Poreska osnovica 10%:"));
    // The 8 in the object's name does not fix the rate: this second slot holds 10 % here and 8 %
    // in the next test.
    EXPECT_EQ(p["fldOsnovica8"], s("500,00"));
    EXPECT_EQ(p["lblfldUkupanPDV8"], s("Ukupan PDV od 10%:"));
    EXPECT_EQ(p["fldUkupanPDV8"], s("50,00"));
    EXPECT_EQ(p["lblField19"], s("Poreska osnovica - ukupno: "));
    EXPECT_EQ(p["Field19"], s("1.500,00"));
    EXPECT_EQ(p["fldZaUplatu"], s("1.750,00"));
}

TEST(rptIR_Dorazo, OsamnaestIOsamKaoUSablonu) {
    TabelaStampe t;
    t.Dodaj(roba(1, 1000, 18));
    t.Dodaj(roba(1, 100, 8));
    const Stampa p = stampaj(t);
    EXPECT_EQ(p["lblfldOsnovica"], s("Poreska osnovica 18%:"));
    EXPECT_EQ(p["lblfldOsnovica8"], s("Poreska osnovica 8%:"));
    EXPECT_EQ(p["lblfldUkupanPDV8"], s("Ukupan PDV od 8%:"));
}

// A third rate has no slot of its own but counts in the overall base and the amount due.
TEST(rptIR_Dorazo, TrecaStopaSamoUZbirovima) {
    TabelaStampe t;
    t.Dodaj(roba(1, 1000, 20));
    t.Dodaj(roba(1, 500, 10));
    t.Dodaj(roba(1, 200, 5));
    const report::Stope st = report::StopeIzTabele(t.skup());
    EXPECT_EQ(st.prva, 20);
    EXPECT_EQ(st.druga, 10);
    // The two highest rates take the slots and 5 % is left over. The totals still include it: base
    // 1000 + 500 + 200 = 1700, tax 200 + 50 + 10 = 260, due 1960.
    ASSERT_EQ(st.ostale.size(), 1u);
    const Stampa p = stampaj(t);
    EXPECT_EQ(p["fldOsnovica"], s("1.000,00"));
    EXPECT_EQ(p["fldOsnovica8"], s("500,00"));
    EXPECT_EQ(p["Field19"], s("1.700,00"));
    EXPECT_EQ(p["fldZaUplatu"], s("1.960,00"));
}

TEST(rptIR_Dorazo, TekstRabata) {
    // At least two decimals are printed and further ones are kept, so 7.125 is not rounded to
    // 7,13. A goods line without a discount prints 0,00, whereas an advance row prints nothing.
    const std::pair<double, const char*> slucajevi[] = {
        {12.5, "12,50"}, {7.125, "7,125"}, {0, "0,00"}, {3, "3,00"}, {1.1234567, "1,1234567"}};
    for (const auto& [rabat, ocekivano] : slucajevi) {
        TabelaStampe t;
        t.Dodaj(roba(1, 100, 20, rabat));
        EXPECT_EQ(stampaj(t)["txtRabat"], s(ocekivano)) << rabat;
    }
}

// A rate in a caption: the decimals it has, up to two, with the decimal comma.
TEST(rptIR_Dorazo, TekstStope) {
    // Zeros at the end are dropped and thousands are not grouped, unlike in amounts. 2.345 comes
    // out as 2,34, not 2,35.
    const std::pair<double, const char*> slucajevi[] = {
        {20, "20"}, {10.5, "10,5"}, {8.25, "8,25"}, {0, "0"}, {2.345, "2,34"}, {1234.5, "1234,5"}};
    for (const auto& [stopa, ocekivano] : slucajevi)
        EXPECT_EQ(report::TekstStope(stopa), s(ocekivano)) << stopa;
}

TEST(rptIR_Dorazo, DecimaleCene) {
    // The text of txtBrojMestaCena sets the decimals of the price: 4 rounds 123.45678 to 123,4568,
    // 9 gives only seven decimals, and 1 still gives two.
    const std::pair<const char*, const char*> slucajevi[] = {
        {"4", "123,4568"}, {"9", "123,4567800"}, {"", "123,46"}, {"1", "123,46"}};
    for (const auto& [mesta, ocekivano] : slucajevi) {
        TabelaStampe t;
        t.Dodaj(roba(1, 123.45678, 20));
        const Stampa p =
            stampaj(t, [&](report::Izvestaj& r) { tekst(r, "txtBrojMestaCena", s(mesta)); });
        EXPECT_EQ(p["fldCena"], s(ocekivano)) << mesta;
        // The net price keeps two decimals whatever the setting.
        EXPECT_EQ(p["fldNetoCena"], s("123,46")) << mesta;
    }
}

// The limits count the caller's prefix.
TEST(rptIR_Dorazo, KratkiBlokoviSeSkrivaju) {
    struct Slucaj {
        const char* objekat;
        const char* tekst;
        bool vidi;
    };
    // Most pairs stand on either side of a limit: a note of 5 characters is hidden and one of 6
    // shown. With the prefix counted, "Osnov: ab" has 9 characters and is hidden, while "Osnov:
    // abc" has 10 and is shown. txtUValuti goes by its amount as well, since "0.00" is hidden.
    const Slucaj slucajevi[] = {
        {"txtNacinIsporuke", "Na~in isporuke: ", false},
        {"txtNacinIsporuke", "Na~in isporuke: Kami", true},
        {"txtPorudzbenica", "Porud`benica: 123", false},
        {"txtPorudzbenica", "Porud`benica: 1234", true},
        {"txtOsnov", "Osnov: ab", false},
        {"txtOsnov", "Osnov: abc", true},
        {"txtAdresaIsporuke", "ab", false},
        {"txtAdresaIsporuke", "abc", true},
        {"txtNapomena", "12345", false},
        {"txtNapomena", "123456", true},
        {"txtKassa", "abc", false},
        {"txtKassa", "abcd", true},
        {"txtOL", "abcd", false},
        {"lblTekRac3", "12", false},
        {"lblTekRac3", "123", true},
        {"txtUValuti", "", false},
        {"txtUValuti", "0.00", false},
        {"txtUValuti", "1,234.50", true},
    };
    for (const Slucaj& c : slucajevi) {
        TabelaStampe t;
        t.Dodaj(roba(1, 100, 20));
        const Stampa p = stampaj(t, [&](report::Izvestaj& r) { tekst(r, c.objekat, s(c.tekst)); });
        EXPECT_EQ(p.stavka(c.objekat) != nullptr, c.vidi) << c.objekat << " '" << c.tekst << "'";
    }
}

TEST(rptIR_Dorazo, NazivKupcaIPozicije) {
    // One length for each font size; the exact lengths at which the size changes are not tested
    // here.
    const std::pair<int, double> duzine[] = {{50, 14}, {60, 12}, {120, 10}};
    for (const auto& [duzina, velicina] : duzine) {
        TabelaStampe t;
        const Stampa p =
            stampaj(t, [&](report::Izvestaj& r) { tekst(r, "txtNaziv", QString(duzina, u'A')); });
        EXPECT_EQ(p.stavka("txtNaziv")->font.velicina, velicina) << duzina;
    }
    TabelaStampe t;
    rptIR_Dorazo::Okruzenje o;
    o.pozicijaKupca = s("desno");
    o.logoPozicija = s("desno");
    // Positions on the page include the left margin, so the expected ones are written as offsets
    // from it.
    const int margina = stampaj(t).model->podesavanje().levo;
    const Stampa malim = stampaj(t, {}, o);
    EXPECT_EQ(malim.stavka("txtNaziv")->mesto.left(), margina + 5600);
    EXPECT_EQ(malim.stavka("txtDatum")->mesto.left(), margina + 2700);
    EXPECT_EQ(malim.stavka("txtMaticniBroj1")->mesto.left(), margina + 9200);
    // logoPozicija is case-sensitive: "desno" above gives 9200 for txtMaticniBroj1, and only
    // "DESNO" gives 1700.
    o.logoPozicija = s("DESNO");
    const Stampa velikim = stampaj(t, {}, o);
    EXPECT_EQ(velikim.stavka("txtMaticniBroj1")->mesto.left(), margina + 1700);
    // The place of supply falls back on the place of issue.
    const Stampa mesto =
        stampaj(t, [](report::Izvestaj& r) { tekst(r, "txtMestoRacuna", s("Novi Sad")); });
    EXPECT_EQ(mesto["txtMestoPrometaDobara"], s("Novi Sad"));
}

TEST(rptIR_Dorazo, SlikeKojihNema) {
    QTemporaryDir dir;
    rptIR_Dorazo::Okruzenje o;
    o.slike = dir.path();
    TabelaStampe t;
    // The directory is still empty, so the header and footer pictures must be left off the page
    // without stopping the print.
    Stampa p = stampaj(t, {}, o);
    EXPECT_EQ(p.stavka("pctHeder"), nullptr);
    EXPECT_EQ(p.stavka("pctFuter"), nullptr);
    QImage slika(10, 10, QImage::Format_RGB32);
    slika.fill(Qt::red);
    for (const char* ime : {"Heder.jpg", "Logo.bmp", "LogoVisoki.jpg"})
        ASSERT_TRUE(slika.save(dir.filePath(s(ime))));
    // Same settings, but now the files exist: pictures are looked for at each layout, not
    // remembered from the print before.
    p = stampaj(t, {}, o);
    ASSERT_NE(p.stavka("pctHeder"), nullptr);
    EXPECT_EQ(p.stavka("pctHeder")->putanja, dir.filePath(s("Heder.jpg")));
    EXPECT_EQ(p.stavka("pctVisoka")->putanja, dir.filePath(s("LogoVisoki.jpg")));
    // The firm's own logo that is missing leaves the logo empty, with no fall-back.
    o.komLogo = dir.filePath(s("nema.png"));
    p = stampaj(t, {}, o);
    const report::Stavka* logo = p.stavka("Picture1");
    EXPECT_TRUE(logo == nullptr || logo->putanja.isEmpty());
}

// Needs the test database because the language is looked up in Jezici; the other tests here build
// their tables in memory.
class rptIR_DorazoDb : public test::BazaTest {};

// Translated to Cyrillic, the layout's texts and the amount in words print as Cyrillic letters.
TEST_F(rptIR_DorazoDb, CirilicaUPdfu) {
    const int jzId = Sql::skalar(db(), s("SELECT Jz_Id FROM Jezici WHERE Jz_Naziv = "
                                         "'Srpski_Cirilica'"))
                         .toInt();
    // The id is found by name; a missing language would give 0, and the test stops here instead of
    // failing later on the texts.
    ASSERT_GT(jzId, 0);
    TabelaStampe t;
    t.Dodaj(roba(1, 1000, 20));
    RecordSet& linije = t.skup();
    report::Izvestaj r = rptIR_Dorazo::napravi(report::StopeIzTabele(linije));
    // The translation changes the report itself, so it must run before Slozi makes pages from it.
    modMultiKulti::PrevediIzvestaj(r, jzId, false, QString());
    rptIR_Dorazo::Okruzenje o;
    o.blnCirilica = true;
    const auto m = rptIR_Dorazo::Slozi(r, linije, o);
    const QString tekst = test::TekstPdfa(*m);
    // The amount due is 1000 + 200 = 1200, hence the word for a thousand. The other words cover a
    // caption and the currency.
    for (const char* x : {"Словима:", "хиљаду", "динара", "Купац:"})
        EXPECT_TRUE(tekst.contains(s(x))) << x << "\n" << tekst.toStdString();
}

}  // namespace
}  // namespace zorel

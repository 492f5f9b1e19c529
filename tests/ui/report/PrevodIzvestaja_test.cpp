/*
 * Checks how a finished report layout is turned into another language or script. Each test builds
 * a layout, lets PrevediIzvestaj change its texts and fonts in place, and then either reads the
 * objects back or lays the report out over a one-row set and reads the page. Fixed texts can
 * therefore be checked straight after the call, while field values are known only once slozi() has
 * run. The fixture supplies a database with two dictionary entries, both for language 3.
 */
#include "ui/report/PrevodIzvestaja.h"

#include "core/jezici/clsJezici.h"
#include "core/jezici/modMultiKulti.h"
#include "tests/support/BazaTest.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

using namespace zorel;
using report::Font;

namespace {

// The base class is set up first and torn down last, so the calls in between run with the database
// ready. PonistiPrevode() stands on both sides because translations held by modMultiKulti outlive
// the fixture and would reach the next test.
class PrevodIzvestajaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        modMultiKulti::PonistiPrevode();
        // The key is written in Unicode while the layout says "Ra~un", so finding "Invoice" also
        // proves that the lookup converts the layout's 7-bit text first.
        clsJezici().DodajLabelu(QStringLiteral("Račun"), 3, QStringLiteral("Invoice"));
        clsJezici().DodajLabelu(QStringLiteral("Ljubav"), 3, QStringLiteral("Love"));
    }
    void TearDown() override {
        modMultiKulti::PonistiPrevode();
        BazaTest::TearDown();
    }
};

// Texts in YUSCII, as layouts write them; fonts that show what changed.
report::Izvestaj izvestaj() {
    report::Izvestaj r;
    report::Sekcija& z =
        r.dodajSekciju(QStringLiteral("Zaglavlje"), report::Oblast::ZaglavljeIzvestaja, 600);
    // Tahoma 12 is in none of the fonts a translation sets, so an object that still shows it was
    // left alone.
    const Font f{QStringLiteral("Tahoma"), 12};
    z.tekst(QStringLiteral("txtNaslov"), 0, 0, 3000, 300, QStringLiteral("Ra~un"), f);
    z.tekst(QStringLiteral("txtNaslovNP"), 0, 0, 3000, 300, QStringLiteral("Ljubav"), f);
    z.tekst(QStringLiteral("txtPotpisNePrevoditi"), 0, 0, 3000, 300, QStringLiteral("Ljubav"), f);
    // An empty text has nothing to translate, yet its font must change like that of its
    // neighbours.
    z.tekst(QStringLiteral("txtPrazan"), 0, 0, 3000, 300, QString(), f);
    report::Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), report::Oblast::Detalji, 300);
    d.polje(QStringLiteral("fldNaziv"), QStringLiteral("Naziv"), 0, 0, 3000, 300, f);
    d.polje(QStringLiteral("fld8Iznos"), QStringLiteral("Iznos"), 3000, 0, 1500, 300, f);
    return r;
}

struct Stanje {
    QString tekst;
    QString font;
    double velicina;
    // Sizes are compared exactly, which holds because they are whole numbers such as 12 - 1 = 11.
    bool operator==(const Stanje&) const = default;
};
// GoogleTest finds this by its name and argument type and uses it to print readable rows when the
// vectors differ.
void PrintTo(const Stanje& s, std::ostream* os) {
    *os << s.tekst.toStdString() << " / " << s.font.toStdString() << " / " << s.velicina;
}

// Fields give an empty text because their content comes from the data, so only their font is
// compared. The name must be one that izvestaj() adds, since the result of objekat() is used
// directly.
Stanje stanje(report::Izvestaj& r, const char* ime) {
    const report::Objekat* o = r.objekat(QString::fromLatin1(ime));
    return {o->vrsta == report::VrstaObjekta::Tekst ? o->tekst : QString(), o->font.ime,
            o->font.velicina};
}

// The order is that of the rows in each ocekivano below. The suffixes work in different cases:
// NePrevoditi keeps a text out of the Cyrillic conversion but not out of the dictionary, and NP
// does the reverse.
const char* const kObjekti[] = {"txtNaslov", "txtNaslovNP", "txtPotpisNePrevoditi",
                                "txtPrazan", "fldNaziv",    "fld8Iznos"};

TEST_F(PrevodIzvestajaDb, PoJeziku) {
    const QString tr = QStringLiteral("Times Roman Cirilica");
    const QString t = QStringLiteral("Tahoma");
    const QString a = QStringLiteral("Arial");
    const QString c = QStringLiteral("Courier");
    // An empty font leaves the choice to the language, Times Roman Cirilica for 2 and Arial for 3
    // and 1; a given one replaces that choice. With dvojezicno the original follows the
    // translation after a slash, as in "Invoice/Ra~un".
    const struct {
        int jzId;
        bool dvojezicno;
        QString font;
        std::vector<Stanje> ocekivano;
    } slucajevi[] = {
        // Cyrillic: transliterated unless ...NePrevoditi, one point smaller, fld8 fields at 10.
        {2,
         false,
         QString(),
         {{QStringLiteral("Рачун"), tr, 11},
          {QStringLiteral("Љубав"), tr, 11},
          {QStringLiteral("Ljubav"), t, 12},
          {QString(), tr, 11},
          {QString(), tr, 11},
          {QString(), tr, 10}}},
        {2,
         false,
         c,
         {{QStringLiteral("Рачун"), c, 11},
          {QStringLiteral("Љубав"), c, 11},
          {QStringLiteral("Ljubav"), t, 12},
          {QString(), c, 11},
          {QString(), c, 11},
          {QString(), c, 10}}},
        // Another language: translated unless ...NP; fields keep their font unless one is given.
        {3,
         false,
         QString(),
         {{QStringLiteral("Invoice"), a, 12},
          {QStringLiteral("Ljubav"), t, 12},
          {QStringLiteral("Love"), a, 12},
          {QString(), a, 12},
          {QString(), t, 12},
          {QString(), t, 12}}},
        {3,
         true,
         c,
         {{QStringLiteral("Invoice/Ra~un"), c, 12},
          {QStringLiteral("Ljubav"), t, 12},
          {QStringLiteral("Love/Ljubav"), c, 12},
          {QString(), c, 12},
          {QString(), c, 12},
          {QString(), c, 12}}},
        // Latin: looked up for its own id, where nothing is translated.
        {1,
         true,
         QString(),
         {{QStringLiteral("Ra~un/Ra~un"), a, 12},
          {QStringLiteral("Ljubav"), t, 12},
          {QStringLiteral("Ljubav/Ljubav"), a, 12},
          {QString(), a, 12},
          {QString(), t, 12},
          {QString(), t, 12}}},
    };
    for (const auto& s : slucajevi) {
        // A fresh layout for each case, because the call changes it in place: a second Cyrillic
        // pass would start from size 11 instead of 12.
        report::Izvestaj r = izvestaj();
        modMultiKulti::PrevediIzvestaj(r, s.jzId, s.dvojezicno, s.font);
        std::vector<Stanje> dobijeno;
        for (const char* o : kObjekti) dobijeno.push_back(stanje(r, o));
        EXPECT_EQ(dobijeno, s.ocekivano)
            << s.jzId << " " << s.dvojezicno << " " << s.font.toStdString();
    }
}

// A Cyrillic printout shows the fields' texts in Cyrillic too; numbers stay as they are.
TEST_F(PrevodIzvestajaDb, PoljaUCirilici) {
    RecordSet rs = RecordSet::napravi(
        {{QStringLiteral("Naziv")}, {QStringLiteral("Iznos"), AdoTip::adDouble}});
    rs.AddNew();
    // The pair Lj becomes the single letter Љ, so eight Latin characters come out as seven
    // Cyrillic ones.
    rs.setValue(QStringLiteral("Naziv"), QStringLiteral("Ljubičić"));
    rs.setValue(QStringLiteral("Iznos"), 12.5);
    rs.Update();
    report::Izvestaj r = izvestaj();
    // izvestaj() sets no format, and without one 12.5 would print as "12,5" instead of "12,50".
    r.objekat(QStringLiteral("fld8Iznos"))->format = QStringLiteral("#,##0.00");
    modMultiKulti::PrevediIzvestaj(r, 2, false, QString());
    // The model is a temporary that ends with this statement, so the test counts on strana keeping
    // the page by itself.
    auto strana = r.slozi(rs)->stranica(0);
    ASSERT_TRUE(strana);
    EXPECT_EQ(strana->prva(QStringLiteral("fldNaziv"))->tekst, QStringLiteral("Љубичић"));
    EXPECT_EQ(strana->prva(QStringLiteral("fld8Iznos"))->tekst, QStringLiteral("12,50"));
}

// Identifiers print as stored in Cyrillic: by their field, or by a value that is an address.
TEST_F(PrevodIzvestajaDb, IdentifikatoriOstajuLatinicom) {
    // Kontakt has a plain column name, so only the look of its value can keep it Latin; AIKBRS22
    // and WX-01 look like ordinary text, so there the column name must decide. Pl_Naziv is the
    // counter-check: without it the test would pass even if nothing were ever converted.
    const struct {
        const char* polje;
        QString vrednost, ocekivano;
    } slucajevi[] = {
        {"Pl_EMail", QStringLiteral("wex@firma.rs"), QStringLiteral("wex@firma.rs")},
        {"Pl_Web", QStringLiteral("www.quix.rs"), QStringLiteral("www.quix.rs")},
        {"Tr_IBAN", QStringLiteral("RS35105008123123123173"),
         QStringLiteral("RS35105008123123123173")},
        {"Pl_Swift", QStringLiteral("AIKBRS22"), QStringLiteral("AIKBRS22")},
        {"Pl_Sifra", QStringLiteral("WX-01"), QStringLiteral("WX-01")},
        {"Kontakt", QStringLiteral("ana@firma.rs"), QStringLiteral("ana@firma.rs")},
        {"Pl_Naziv", QStringLiteral("Lav"), QStringLiteral("Лав")},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        RecordSet rs = RecordSet::napravi({{QLatin1String(c.polje)}});
        rs.AddNew();
        rs.setValue(QLatin1String(c.polje), c.vrednost);
        rs.Update();
        report::Izvestaj r;
        report::Sekcija& d =
            r.dodajSekciju(QStringLiteral("Detalji"), report::Oblast::Detalji, 300);
        // The object's name is the same in all cases, which leaves the bound column and its value
        // as the only things that can change the outcome.
        d.polje(QStringLiteral("fldPolje"), QLatin1String(c.polje), 0, 0, 3000, 300,
                Font{QStringLiteral("Tahoma"), 12});
        modMultiKulti::PrevediIzvestaj(r, 2, false, QString());
        auto strana = r.slozi(rs)->stranica(0);
        ASSERT_TRUE(strana);
        EXPECT_EQ(strana->prva(QStringLiteral("fldPolje"))->tekst, c.ocekivano);
    }
}

}  // namespace

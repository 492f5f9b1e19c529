/*
 * Builds the two printed layouts of a sign-off and registers them under their report names. Each
 * builder places fixed labels, empty text objects that the caller fills by name, and a table of
 * columns that kolone turns into titles, item fields and totals. Both layouts read the item fields
 * of PoljaStavki and add the selling value as a formula, so one item table and one set of sample
 * rows serve both.
 */
#include "purchasing/odjave/rptOdjava.h"

#include "data/Tekst.h"

#include <span>
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::rptOdjava {
namespace {

using namespace report;

// The last column of each layout takes what is left of this width: in Holmi 10900 - 9600 = 1300.
constexpr int kSirinaOdjave = 10900;
const QString kIznosOdjave = QStringLiteral("##,##0.00");

Font fontOdjave(double v, bool b = false) { return {QStringLiteral("Arial"), v, b}; }

// The item's selling value.
void prodajnaVrednost(Izvestaj& r) {
    // The columns and totals name this formula as their source just like a stored field, so its
    // name must match theirs. The product is not rounded here: 3.333 at 120.01 is 399.99333, and
    // the column's format shows 399.99.
    r.formula(s("Prodajna_Vrednost"), [](const Kontekst& k) -> QVariant {
        return k.vrednost(s("Suo_Kolicina")).toDouble() * k.vrednost(s("Suo_Prod_Cen")).toDouble();
    });
}

RecordSet primerOdjave() {
    RecordSet rs = RecordSet::napravi(PoljaStavki());
    rs.dodajRed({1.0, s("K-12:Olovka"), s("kom"), 2.5, 10.99, 0.0, 13.5, 27.48, s("K-12")});
    rs.dodajRed({2.0, s("K-13:Sveska"), s("kom"), 3.333, 99.99, 10.0, 120.01, 333.27, s("K-13")});
    rs.zavrsiUcitavanje();
    return rs;
}

// The first and third members name the objects on the page, while izvor names the data field or
// formula that is printed. One left edge and width serve the title, the field and the total, which
// keeps them under one another.
struct KolonaOdjave {
    const char* naslov;
    const char* natpis;
    const char* polje;
    const char* izvor;
    int levo, sirina;
    const char* format;  // nullptr: text
};

// The column titles in the page header, the fields in the detail and, for those named in
// `zbirovi`, totals in the report footer under their column.
void kolone(Izvestaj& r, Sekcija& zs, Sekcija& d, Sekcija& u, std::span<const KolonaOdjave> k,
            std::initializer_list<const char*> zbirovi) {
    for (const KolonaOdjave& c : k) {
        Objekat& n = zs.tekst(QLatin1String(c.naslov), c.levo, 60, c.sirina, 260,
                              QLatin1String(c.natpis), fontOdjave(8, true));
        Objekat& p = d.polje(QLatin1String(c.polje), QLatin1String(c.izvor), c.levo, 10, c.sirina,
                             250, fontOdjave(8));
        // A text column keeps its default alignment and may grow downwards for a long name. It
        // leaves the loop step here, so naming it in zbirovi would give no total.
        if (!c.format) {
            p.mozeRasti = true;
            continue;
        }
        n.poravnanje = p.poravnanje = Poravnanje::Desno;
        p.format = QLatin1String(c.format);
        for (const char* z : zbirovi) {
            // Wrapped in QLatin1String to compare the characters; two plain const char pointers
            // would be compared by address.
            if (QLatin1String(z) != QLatin1String(c.izvor)) continue;
            // For Suo_Vrednost the total is "Suma_Suo_Vrednost" and the object that prints it
            // "fldSuma_Suo_Vrednost".
            const QString ime = s("Suma_") + QLatin1String(c.izvor);
            r.zbir(ime, QLatin1String(c.izvor));
            Objekat& t =
                u.polje(s("fld") + ime, ime, c.levo, 80, c.sirina, 260, fontOdjave(8, true));
            t.poravnanje = Poravnanje::Desno;
            // Totals are printed as amounts with two decimals, whatever format their column has.
            t.format = kIznosOdjave;
        }
    }
}

}  // namespace

// The order is part of the contract with code that fills rows by position. The name field is wide
// because the general layout puts the supplier's code in front of the name. The ordinal and the
// supplier's code as a field of its own are printed only by ZUK.
QVector<PoljeDefinicija> PoljaStavki() {
    using namespace AdoTip;
    return {{s("Suo_Red_Br"), adDouble, 8},      {s("Rob_Naziv"), adVarWChar, 300},
            {s("Rob_Jm"), adVarWChar, 15},       {s("Suo_Kolicina"), adDouble, 8},
            {s("Suo_Pros_Cen"), adDouble, 8},    {s("Suo_Rabat"), adDouble, 8},
            {s("Suo_Prod_Cen"), adDouble, 8},    {s("Suo_Vrednost"), adDouble, 8},
            {s("Rob_Sifra_Dob"), adVarWChar, 30}};
}

// The fuller layout: it shows net price, rebate and purchase value beside the selling side. The
// firm's details and the sign-off's own data are two separate sections of the report header, each
// with its own vertical positions starting from 0.
Izvestaj Holmi() {
    Izvestaj r;
    prodajnaVrednost(r);
    const int w = kSirinaOdjave;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2100);
    z.tekst(s("txtFirma"), 0, 0, 5400, 300, QString(), fontOdjave(12, true));
    z.tekst(s("txtAdresaFirme"), 0, 320, 5400, 260, QString(), fontOdjave(8));
    z.tekst(s("txtTelefoni"), 0, 600, 5400, 260, QString(), fontOdjave(8));
    z.tekst(s("lblEmail"), 0, 880, 900, 260, s("E-mail:"), fontOdjave(8));
    z.tekst(s("txtEmail"), 950, 880, 4450, 260, QString(), fontOdjave(8));
    z.tekst(s("lblTR"), 0, 1160, 1700, 260, s("Teku}i ra~un br.:"), fontOdjave(8));
    z.tekst(s("txtTR"), 1750, 1160, 1900, 260, QString(), fontOdjave(8));
    z.tekst(s("txtBanka"), 3700, 1160, 1700, 260, QString(), fontOdjave(8));
    const char* const podaci[][3] = {{"lblMB", "Mati~ni broj:", "txtMaticniBroj"},
                                     {"lblRB", "Registarski broj:", "txtRegistarskiBroj"},
                                     {"lblSD", "[ifra delatnosti:", "txtSifraDelatnosti"},
                                     {"lblPB", "Poreski broj:", "txtPoreskiBroj"},
                                     {"lblPDV", "PDV broj:", "txtPDV"}};
    int y = 0;
    // Five pairs at steps of 280 start at 0 and end at 1380, which leaves them above the line at
    // 2000.
    for (const auto& p : podaci) {
        z.tekst(QLatin1String(p[0]), 5600, y, 1800, 260, QLatin1String(p[1]), fontOdjave(8));
        z.tekst(QLatin1String(p[2]), 7450, y, w - 7450, 260, QString(), fontOdjave(8, true));
        y += 280;
    }
    z.linija(s("Line3"), 0, 2000, w, 2000);

    Sekcija& b = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2300);
    b.tekst(s("lblOdjava"), 0, 100, 1800, 340, s("Odjava br:"), fontOdjave(13, true));
    b.tekst(s("txtBrDok"), 1850, 100, 2800, 340, QString(), fontOdjave(13, true));
    b.tekst(s("lblMesto"), 0, 560, 900, 260, s("Mesto:"), fontOdjave(9));
    b.tekst(s("txtMestoRacuna"), 950, 560, 3700, 260, QString(), fontOdjave(9));
    b.tekst(s("lblDatum"), 0, 860, 900, 260, s("Datum:"), fontOdjave(9));
    b.tekst(s("txtDatum"), 950, 860, 3700, 260, QString(), fontOdjave(9));
    b.tekst(s("txtLager"), 0, 1160, 4650, 260, QString(), fontOdjave(9));
    // Unlike the empty texts around it, this one has its wording from the start, so it is up to
    // the caller to hide or clear it when there are no instalments.
    b.tekst(s("TXTRate"), 0, 1560, 4650, 320, s("PRODAJA NA RATE"), fontOdjave(12, true));
    b.tekst(s("lblPrimalac"), 5900, 100, w - 5900, 260, s("Primalac:"), fontOdjave(9));
    b.tekst(s("txtNaziv"), 5900, 420, w - 5900, 280, QString(), fontOdjave(10, true));
    b.tekst(s("txtMesto"), 5900, 740, w - 5900, 280, QString(), fontOdjave(10));
    b.tekst(s("txtAdresa"), 5900, 1060, w - 5900, 280, QString(), fontOdjave(10));
    b.tekst(s("txtPIB"), 5900, 1380, w - 5900, 280, QString(), fontOdjave(10));

    // Each column starts 50 after the end of the one before: 0 + 3350 is followed by 3400.
    // Widening one therefore means moving all those to its right.
    const KolonaOdjave k[] = {
        {"lblOpis", "Opis", "fldOpis", "Rob_Naziv", 0, 3350, nullptr},
        {"lblKolicina", "Koli~ina ", "fldKolicina", "Suo_Kolicina", 3400, 1000, "##,##0.000"},
        {"lblJm", "", "fldJm", "Rob_Jm", 4450, 500, nullptr},
        {"lblNabCena", "Nabavna cena", "fldNabCena", "Suo_Pros_Cen", 5000, 1250, "##,##0.00"},
        {"lblRabat", "Rabat", "fldRabat", "Suo_Rabat", 6300, 700, "##,##0.00"},
        {"lblProdCena", "Prod. cena", "fldProdCena", "Suo_Prod_Cen", 7050, 1150, "##,##0.00"},
        {"lblNabVrednost", "Nabavna vrednost", "fldNabVrednost", "Suo_Vrednost", 8250, 1300,
         "##,##0.00"},
        {"lblProdVrednost", "Prodajna vrednost", "fldProdVrednost", "Prodajna_Vrednost", 9600,
         w - 9600, "##,##0.00"},
    };
    Sekcija& zs = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 640);
    // A second title line under the purchase value, which is why this page header is taller than
    // the one in ZUK. Its left edge and width repeat those of lblNabVrednost and must move with
    // them.
    zs.tekst(s("lblBezPDV"), 8250, 330, 1300, 260, s("bez PDV"), fontOdjave(8)).poravnanje =
        Poravnanje::Desno;
    zs.linija(s("Line1"), 0, 620, w, 620);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 280);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 1200);
    u.linija(s("Line2"), 0, 20, w, 20);
    u.tekst(s("lblUkupno"), 0, 80, 1500, 260, s("Ukupno:"), fontOdjave(8, true));
    // Called once the three sections exist, since it writes to all of them. The totals land at
    // height 80, level with the "Ukupno:" label, and the label's width of 1500 stays clear of the
    // first total at 8250.
    kolone(r, zs, d, u, k, {"Suo_Vrednost", "Prodajna_Vrednost"});
    u.tekst(s("lblNapomena"), 0, 500, 1300, 260, s("Napomena:"), fontOdjave(8));
    // The note may grow, so it stands last in its section with nothing below it to run into.
    u.tekst(s("txtNapomena"), 1350, 500, w - 1350, 260, QString(), fontOdjave(8)).mozeRasti = true;
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 300)
        .tekst(s("txtFirma2"), 0, 20, w, 260, QString(), fontOdjave(7));
    return r;
}

// The shorter layout shows the selling side only: net price, rebate and purchase value are left
// out, though the item table still carries them. The ordinal and the supplier's code get columns
// of their own instead.
Izvestaj ZUK() {
    Izvestaj r;
    prodajnaVrednost(r);
    const int w = kSirinaOdjave;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2200);
    z.tekst(s("txtFirma"), 0, 0, w, 340, QString(), fontOdjave(13, true));
    z.linija(s("Line3"), 0, 400, w, 400);
    z.tekst(s("lblBroj"), 0, 560, 1700, 300, s("Odjava broj:"), fontOdjave(11, true));
    z.tekst(s("txtBroj"), 1750, 560, 3000, 300, QString(), fontOdjave(11, true));
    z.tekst(s("lblDatum"), 0, 900, 1700, 260, s("Datum:"), fontOdjave(9));
    z.tekst(s("txtDatum"), 1750, 900, 3000, 260, QString(), fontOdjave(9));
    z.tekst(s("lblKomitent"), 5900, 560, w - 5900, 260, s("Komitent:"), fontOdjave(9));
    z.tekst(s("txtPlNaziv"), 5900, 860, w - 5900, 280, QString(), fontOdjave(10, true));
    z.tekst(s("txtMesto"), 5900, 1180, w - 5900, 280, QString(), fontOdjave(10));
    z.tekst(s("txtAdresa"), 5900, 1500, w - 5900, 280, QString(), fontOdjave(10));

    // The same spacing of 50 between columns applies here, and the last one again runs to the
    // right edge: 10900 - 9150 = 1750.
    const KolonaOdjave k[] = {
        {"lblRbr", "Rbr", "fldRbr", "Suo_Red_Br", 0, 500, "0"},
        {"lblNaziv", "Naziv", "fldNaziv", "Rob_Naziv", 550, 3700, nullptr},
        {"lblJm", "", "fldJm", "Rob_Jm", 4300, 500, nullptr},
        {"lblKolicina", "Koli~ina", "fldKolicina", "Suo_Kolicina", 4850, 1100, "##,##0.000"},
        {"lblSifraDob", "[ifra dobavlja~a", "fldSifraDob", "Rob_Sifra_Dob", 6000, 1600, nullptr},
        {"lblProdCena", "Prodajna cena", "fldProdCena", "Suo_Prod_Cen", 7650, 1450, "##,##0.00"},
        {"lblProdVrednost", "Prodajna vrednost", "fldProdVrednost", "Prodajna_Vrednost", 9150,
         w - 9150, "##,##0.00"},
    };
    Sekcija& zs = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 400);
    zs.linija(s("Line1"), 0, 380, w, 380);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 280);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 500);
    u.linija(s("Line2"), 0, 20, w, 20);
    kolone(r, zs, d, u, k, {"Prodajna_Vrednost"});
    // The growing text has a footer section to itself, apart from the total above it.
    r.dodajSekciju(s("secDOO"), Oblast::PodnozjeIzvestaja, 600)
        .tekst(s("txtDOO"), 0, 100, w, 260, QString(), fontOdjave(7))
        .mozeRasti = true;
    // This page footer has no height and no objects, whereas Holmi prints a line of the firm's
    // there.
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

// The builders are handed over as functions, not as finished reports, so registering builds no
// layout. The names have to match those by which the printout asks for a report.
void registruj() {
    registrujIzvestaj({s("rptOdjava_Holmi"), Holmi, primerOdjave});
    registrujIzvestaj({s("rptOdjava_ZUK"), ZUK, primerOdjave});
}

}  // namespace zorel::rptOdjava

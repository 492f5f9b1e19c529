/*
 * Builds the printed layout of a customer return as a report object, section by section, with
 * names under which the empty texts can later be filled. Item rows in the shape of NovaLista feed
 * the detail fields, two formulas compute the row values, and two totals sum those formulas for
 * the footer. Positions are fixed numbers, so the column headings, the detail fields and the
 * totals must keep the same left edges. Tip2 reworks the page header of a report that napravi has
 * already built, finding its objects by name.
 */
#include "sales/povratnice/rptPovratnica_Dorazo.h"

#include "data/Tekst.h"
#include "data/modFont.h"

#include <QFileInfo>

namespace zorel::rptPovratnica_Dorazo {
namespace {

using namespace report;

Font fontPovDorazo(double velicina, bool podebljan = false) {
    Font f;
    f.velicina = velicina;
    f.podebljan = podebljan;
    return f;
}

// Captions typed with marks such as "~" and "[" in place of Serbian letters have to pass through
// here before they are printed.
QString yuPovDorazo(const char* t) { return modFont::ZaPrikaz(QLatin1String(t)); }

const QString kIznosPovDorazo = QStringLiteral("##,##0.00");

// The firm's lines of boxOsnovniPodaci, top to bottom.
constexpr const char* kOsnovniPovDorazo[] = {"txtAdresaFirme", "txtTelefoni", "txtEmail",
                                             "lblTekRac"};
// The registration lines of boxMaticniPodaci: label name, caption, value.
struct RegistracijaPovDorazo {
    const char *lbl, *natpis, *txt;
};
// The order decides the row: zaglavljeStranePovDorazo places the entries from the top down, and
// Tip2 moves each one further than the one before it.
constexpr RegistracijaPovDorazo kMaticniPovDorazo[] = {
    {"lblMaticniBroj", "Mati~ni broj:", "txtMaticniBroj"},
    {"lblRegistarskiBroj", "Registarski broj:", "txtRegistarskiBroj"},
    {"lblSifraDelatnosti", "[ifra delatnosti:", "txtSifraDelatnosti"},
    {"lblPoreskiBroj", "PIB:", "txtPoreskiBroj"},
    {"lblPDVBroj", "PEPDV:", "txtPDVBroj"}};

void zaglavljeStranePovDorazo(Izvestaj& r) {
    Sekcija& h = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 1500);
    h.okvir(s("boxLogo"), 0, 0, 3900, 1400);
    h.slika(s("imgLogo"), QString(), 60, 60, 3780, 1080);
    h.okvir(s("boxOsnovniPodaci"), 3950, 0, 3800, 1400);
    h.tekst(s("txtFirma"), 4000, 20, 3700, 300, QString(), fontPovDorazo(11, true));
    // Four lines at 340, 600, 860 and 1120, the last ending at 1370, just inside the 1400 of the
    // box. A fifth would run out of it.
    int y = 340;
    for (const char* o : kOsnovniPovDorazo) {
        h.tekst(s(o), 4000, y, 3700, 250, QString(), fontPovDorazo(8));
        y += 260;
    }
    h.okvir(s("boxMaticniPodaci"), 7800, 0, 3150, 1400);
    // Label and value share a row. The fifth row starts at 1080 and ends at 1330, so the box has
    // no room for a sixth.
    y = 40;
    for (const RegistracijaPovDorazo& m : kMaticniPovDorazo) {
        h.tekst(s(m.lbl), 7850, y, 1500, 250, yuPovDorazo(m.natpis), fontPovDorazo(8));
        h.tekst(s(m.txt), 9400, y, 1500, 250, QString(), fontPovDorazo(8, true));
        y += 260;
    }
}

void zaglavljePovDorazo(Izvestaj& r) {
    Sekcija& z = r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 2600);
    z.tekst(s("txtMestoRacuna"), 0, 100, 2500, 300, QString(), fontPovDorazo(10));
    z.tekst(s("txtDatum"), 2550, 100, 1500, 300, QString(), fontPovDorazo(10));
    z.tekst(s("lblRacun"), 0, 500, 5500, 400, QString(), fontPovDorazo(14, true));
    z.okvir(s("boxPartner"), 6000, 100, 4950, 1500);
    // Five rows from 160 to 1550 within a box that ends at 1600; only the partner's name is bold.
    int y = 160;
    for (const char* o : {"txtNaziv", "txtAdresa", "txtMesto", "txtPIB", "txtTelefonKupca"}) {
        z.tekst(s(o), 6100, y, 4750, 270, QString(),
                fontPovDorazo(9, QLatin1String(o) == QLatin1String("txtNaziv")));
        y += 280;
    }
    z.tekst(s("txtNapomena"), 0, 1700, 10950, 300, QString(), fontPovDorazo(9)).mozeRasti = true;
    // Column headings.
    struct Naslov {
        const char* tekst;
        int levo, sirina;
    } const naslovi[] = {{"Roba", 0, 4300},
                         {"Jm", 4350, 500},
                         {"Koli~ina", 4900, 1000},
                         {"Nabavna cena", 5950, 1200},
                         {"Nabavna vred.", 7200, 1200},
                         {"Prodajna cena", 8450, 1200},
                         {"Prodajna vred.", 9700, 1250}};
    // The label's name is made from its left edge, "lbl4350" for the unit, so two headings must
    // not start at the same place. The left edges are repeated by the fields of the Detail section
    // in napravi; change them together.
    for (const Naslov& n : naslovi)
        z.tekst(s("lbl") + QString::number(n.levo), n.levo, 2250, n.sirina, 300,
                yuPovDorazo(n.tekst), fontPovDorazo(8, true));
    z.linija(s("linNaslov"), 0, 2560, 10950, 2560);
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.ime = s("rptPovratnica_Dorazo");
    r.tekstoviUYu = false;
    // The value is the plain product, rounded only by the format of its field: the first row of
    // Primer gives 3.333 * 99.99 = 333.26667, printed as 333.27. A quantity or price that is not a
    // number counts as 0. Sup_Vrednost of the item list is not used.
    r.formula(s("Nabavna_Vrednost"), [](const Kontekst& k) {
        return k.vrednost(s("Sup_Kolicina")).toDouble() * k.vrednost(s("Sup_Pros_Cen")).toDouble();
    });
    r.formula(s("Prodajna_Vrednost"), [](const Kontekst& k) {
        return k.vrednost(s("Sup_Kolicina")).toDouble() * k.vrednost(s("Sup_Prod_Cen")).toDouble();
    });
    // The totals refer to the formulas by name, so renaming a formula means renaming it here and
    // in the detail fields as well.
    r.zbir(s("sumNabavna"), s("Nabavna_Vrednost"));
    r.zbir(s("sumProdajna"), s("Prodajna_Vrednost"));
    zaglavljeStranePovDorazo(r);
    zaglavljePovDorazo(r);
    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 280);
    d.polje(s("fldRobNaziv"), s("Rob_Naziv"), 0, 0, 4300, 260, fontPovDorazo(8)).mozeRasti = true;
    d.polje(s("fldRobJm"), s("Rob_Jm"), 4350, 0, 500, 260, fontPovDorazo(8));
    struct Broj {
        const char *ime, *izvor, *format;
        int levo, sirina;
    } const brojevi[] = {{"fldKolicina", "Sup_Kolicina", "##,##0.000", 4900, 1000},
                         {"fldNabavnaCena", "Sup_Pros_Cen", "##,##0.00", 5950, 1200},
                         {"fldNabavnaVrednost", "Nabavna_Vrednost", "##,##0.00", 7200, 1200},
                         {"fldProdajnaCena", "Sup_Prod_Cen", "##,##0.00", 8450, 1200},
                         {"fldProdajnaVrednost", "Prodajna_Vrednost", "##,##0.00", 9700, 1250}};
    // Right alignment with a fixed number of decimals keeps the decimal points of a column under
    // one another; quantities have three decimals, money two.
    for (const Broj& b : brojevi) {
        Objekat& o = d.polje(s(b.ime), s(b.izvor), b.levo, 0, b.sirina, 260, fontPovDorazo(8));
        o.format = QLatin1String(b.format);
        o.poravnanje = Poravnanje::Desno;
    }
    Sekcija& f = r.dodajSekciju(s("ReportFooter"), Oblast::PodnozjeIzvestaja, 1500);
    f.linija(s("linUkupno"), 0, 20, 10950, 20);
    f.tekst(s("lblUkupno"), 4900, 60, 2250, 280, s("Ukupno:"), fontPovDorazo(9, true));
    // Each total starts at the left edge of its value column, 7200 and 9700.
    for (const auto& [ime, izvor, levo] : {std::tuple{"fldSumNabavna", "sumNabavna", 7200},
                                           std::tuple{"fldSumProdajna", "sumProdajna", 9700}}) {
        Objekat& o = f.polje(s(ime), s(izvor), levo, 60, 1250, 280, fontPovDorazo(9, true));
        o.format = kIznosPovDorazo;
        o.poravnanje = Poravnanje::Desno;
    }
    f.tekst(s("lblPotpis1"), 500, 900, 3000, 280, s("Robu predao"), fontPovDorazo(9));
    f.linija(s("linPotpis1"), 500, 1400, 3500, 1400);
    f.tekst(s("lblPotpis2"), 7450, 900, 3000, 280, s("Robu primio"), fontPovDorazo(9));
    f.linija(s("linPotpis2"), 7450, 1400, 10450, 1400);
    return r;
}

// Apply it once to a report: the lines are moved and widened relative to where they stand, so a
// second call would shift them again. A report without the page header is left as it is, and an
// object that is not found is skipped.
void Tip2(Izvestaj& r) {
    Sekcija* h = r.sekcija(s("PageHeader"));
    if (!h) return;
    // Sets the bottom edge, not the height: the height is what remains between the object's top
    // and y.
    const auto dno = [&](const char* ime, int y) {
        if (Objekat* o = h->objekat(s(ime))) o->visina = y - o->vrh;
    };
    dno("boxLogo", 2070);
    dno("boxOsnovniPodaci", 2070);
    dno("boxMaticniPodaci", 2070);
    if (Objekat* o = h->objekat(s("boxLogo"))) o->sirina = 3250 - o->levo;
    if (Objekat* o = h->objekat(s("boxOsnovniPodaci"))) o->levo = 3285;
    if (Objekat* o = h->objekat(s("imgLogo"))) {
        o->sirina = 3000;
        o->visina = 1800;
    }
    // The shift grows by 100 per line, which spreads the rows from 260 to 360 apart: 340, 600,
    // 860, 1120 become 440, 800, 1160, 1520. It grows even when a line is missing, so the others
    // keep their rows.
    int pomak = 100;
    for (const char* ime : kOsnovniPovDorazo) {
        if (Objekat* o = h->objekat(s(ime))) {
            o->levo = 3350;
            o->vrh += pomak;
            o->sirina += 800;
        }
        pomak += 100;
    }
    pomak = 100;
    for (const RegistracijaPovDorazo& m : kMaticniPovDorazo) {
        // Label and value get the same shift and stay level; the last pair moves from 1080 to
        // 1580.
        for (const char* ime : {m.lbl, m.txt})
            if (Objekat* o = h->objekat(s(ime))) o->vrh += pomak;
        pomak += 100;
    }
    // The section must reach below the boxes, which now end at 2070. It is only ever made taller,
    // here from 1500 to 2100.
    h->visina = std::max(h->visina, 2100);
}

QString Logo(const QString& folder) {
    // The order is the preference: with both files present the bmp is taken. Only existence is
    // checked, not whether the picture can be read.
    for (const char* ime : {"Logo.bmp", "Logo.jpg"}) {
        const QString put = folder + u'/' + QLatin1String(ime);
        if (QFileInfo::exists(put)) return put;
    }
    return {};
}

RecordSet NovaLista() {
    using namespace AdoTip;
    // Rows are added by position, as Primer does, so a column inserted or moved here changes the
    // meaning of the values in those calls.
    return RecordSet::napravi({{s("Sup_Id"), adDouble, 8},
                               {s("Rob_Id"), adDouble, 8},
                               {s("Sup_Red_Br"), adDouble, 8},
                               {s("Rob_Naziv"), adVarWChar, 300},
                               {s("Rob_Jm"), adVarChar, 10},
                               {s("Sup_Kolicina"), adDouble, 8},
                               {s("Sup_Pros_Cen"), adDouble, 8},
                               {s("Sup_Prod_Cen"), adDouble, 8},
                               {s("Sup_Vrednost"), adDouble, 8},
                               {s("Rob_Sifra_Dob"), adVarWChar, 300}});
}

RecordSet Primer() {
    RecordSet r = NovaLista();
    r.dodajRed(
        {1.0, 1.0, 1.0, s("A1 Artikal, Ser. SN-1"), s("kom"), 3.333, 99.99, 120.5, 0.0, QString()});
    r.dodajRed({2.0, 2.0, 2.0, s("B2 Drugi"), s("kg"), 2.5, 12.34, 15.0, 0.0, QString()});
    r.zavrsiUcitavanje();
    return r;
}

}  // namespace zorel::rptPovratnica_Dorazo

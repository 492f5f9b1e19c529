/*
 * Builds the printed work order in two stages. napravi lays out the sections, columns, group and
 * totals with empty text boxes, and Slozi fills those boxes by object name and then runs the
 * layout over the print lines. The object names are therefore the link between the two functions
 * and have to change together. Captions are written in 7-bit YUSCII, where "Koli~ina" prints with
 * a "č", so the product and customer texts are converted to the same form before they are placed.
 */
#include "production/nalozi/rptRadniNalog_Braven.h"

#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <string_view>

namespace zorel::rptRadniNalog_Braven {
namespace {

using namespace report;

// The right edge shared by the rules under the column titles, above the totals and for the
// "Popunio:" signature.
constexpr int kSirina = kA4Sirina - 956;
const QString kIznosRptRadniNalogBraven = QStringLiteral("##,##0.00");

Font font(double velicina, bool podebljan = false) {
    Font f;
    f.ime = s("ZurichCond");
    f.velicina = velicina;
    f.podebljan = podebljan;
    return f;
}

// The columns of a line: number, name, unit, quantity, price, value.
struct Kolona {
    // Names the data field and also ends the object names: "Cena" gives lblCena in the page header
    // and fldCena in the details.
    const char* polje;
    const char* naslov;
    int levo, sirina;
    // True for number columns, which are right-aligned and get a number format.
    bool iznos;
};
// Left edges and widths leave a gap of 50 between neighbours: Naziv ends at 750 + 4700 = 5450 and
// Jm starts at 5500. Widening a column means moving those after it. Page header and details both
// read this table, which keeps titles above their values.
const Kolona kKolone[] = {
    {"Red_Br", "Rbr.", 100, 600, false}, {"Naziv", "Naziv", 750, 4700, false},
    {"Jm", "Jm", 5500, 600, false},      {"Kolicina", "Koli~ina", 6150, 1400, true},
    {"Cena", "Cena", 7600, 1400, true},  {"Vrednost", "Vrednost", 9050, 1800, true},
};

// Registers a sum of Vrednost under the name `ime` and draws a field bound to that same name, with
// a rule and a caption. "Ukupno" thus yields linUkupno, lblUkupno and fldUkupno. The positions
// 7600 and 9050 repeat the left edges of Cena and Vrednost, so the total stands below the values
// it adds up.
void zbir(Izvestaj& r, Sekcija& sek, const char* ime, const char* natpis, Opseg opseg, int grupa) {
    r.zbir(s(ime), s("Vrednost"), Operacija::Suma, opseg, grupa);
    sek.linija(s("lin") + s(ime), 7600, 20, kSirina, 20);
    sek.tekst(s("lbl") + s(ime), 7600, 60, 1400, 260, s(natpis), font(9, true));
    Objekat& o = sek.polje(s("fld") + s(ime), s(ime), 9050, 60, 1800, 260, font(9, true));
    o.format = kIznosRptRadniNalogBraven;
    o.poravnanje = Poravnanje::Desno;
}

// A database text as the layout's texts are kept (7-bit YUSCII).
QString uYu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

}  // namespace

// Each section is filled before the next one is added, so no section reference is used after a
// later dodajSekciju.
Izvestaj napravi() {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 2700);
    z.tekst(s("txtNaziv"), 0, 0, 6000, 260, QString(), font(10, true));
    z.tekst(s("txtAdresa"), 0, 280, 6000, 260, QString(), font(9));
    z.okvir(s("boxNaslov"), 3000, 650, 4900, 500);
    z.tekst(s("lblNaslov"), 3100, 720, 2800, 360, s("RADNI NALOG"), font(14, true));
    z.tekst(s("txtBroj"), 5900, 720, 1900, 360, QString(), font(14, true));
    z.tekst(s("lblDatumStampe"), 7000, 0, 1800, 260, s("Datum {tampe:"), font(9));
    Objekat& ds = z.polje(s("fldDatumStampe"), Izvor::DatumStampe, 8850, 0, 1900, 260, font(9));
    ds.format = s("dd.MM.yyyy");
    z.tekst(s("lblDatum"), 0, 1350, 1800, 260, s("Datum:"), font(9));
    z.tekst(s("txtDatum"), 1850, 1350, 3000, 260, QString(), font(9, true));
    z.tekst(s("lblKupac"), 0, 1650, 1800, 260, s("Kupac:"), font(9));
    z.tekst(s("txtKupac"), 1850, 1650, 8000, 260, QString(), font(9, true));
    z.tekst(s("lblProizvod"), 0, 1950, 1800, 260, s("Proizvod:"), font(9));
    z.tekst(s("txtProizvod"), 1850, 1950, 8000, 260, QString(), font(9, true));
    z.tekst(s("lblKolicina"), 0, 2250, 1800, 260, s("Koli~ina:"), font(9));
    z.tekst(s("txtKolicina"), 1850, 2250, 2000, 260, QString(), font(9, true));
    z.tekst(s("lblCena"), 4500, 2250, 1800, 260, s("Cena ko{tanja:"), font(9));
    z.tekst(s("txtCena"), 6350, 2250, 2000, 260, QString(), font(9, true));

    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 320);
    for (const Kolona& k : kKolone) {
        Objekat& o =
            zs.tekst(s("lbl") + s(k.polje), k.levo, 20, k.sirina, 260, s(k.naslov), font(9, true));
        if (k.iznos) o.poravnanje = Poravnanje::Desno;
    }
    zs.linija(s("linNaslovi"), 0, 300, kSirina, 300);

    // Turns the group value into its heading. The field may come as a boolean or as a number: true
    // or 1 gives "Radovi", while false, 0 or null gives "Materijal".
    r.formula(s("NaslovGrupe"), [](const Kontekst& k) -> QVariant {
        const QVariant v = k.vrednost(s("Operacija"));
        const bool operacija = v.typeId() == QMetaType::Bool ? v.toBool() : v.toInt() != 0;
        return operacija ? s("Radovi") : s("Materijal");
    });
    // The returned index ties the group's header, footer and subtotal together.
    const int g = r.dodajGrupu(s("Operacija"), s("Operacija"));
    Sekcija& gz = r.dodajSekciju(s("ZaglavljeGrupe"), Oblast::ZaglavljeGrupe, 320, g);
    gz.polje(s("txtOperacija"), s("NaslovGrupe"), 100, 40, 4000, 260, font(10, true));
    Sekcija& d = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 260);
    for (const Kolona& k : kKolone) {
        Objekat& o = d.polje(s("fld") + s(k.polje), s(k.polje), k.levo, 0, k.sirina, 240, font(9));
        if (k.iznos) {
            // The string_view makes this a comparison of characters; == between two plain char
            // pointers would compare addresses.
            o.format = k.polje == std::string_view("Kolicina") ? s(kFormatKolicine)
                                                               : kIznosRptRadniNalogBraven;
            o.poravnanje = Poravnanje::Desno;
        }
    }
    Sekcija& gp = r.dodajSekciju(s("PodnozjeGrupe"), Oblast::PodnozjeGrupe, 360, g);
    zbir(r, gp, "Ukupno", "Ukupno:", Opseg::Grupa, g);
    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1300);
    // The total over the whole report belongs to no group, hence -1.
    zbir(r, f, "SveUkupno", "Sve ukupno:", Opseg::Izvestaj, -1);
    f.tekst(s("lblDatumPotpis"), 0, 800, 900, 260, s("Datum:"), font(9));
    f.linija(s("linDatumPotpis"), 950, 1040, 3500, 1040);
    f.tekst(s("lblPopunio"), 6000, 800, 1100, 260, s("Popunio:"), font(9));
    f.linija(s("linPopunio"), 7150, 1040, kSirina, 1040);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& stavke, const Podaci& p) {
    Izvestaj r = napravi();
    modStampa::UpisiFirmu(r);
    // The conversion has to come after UpisiFirmu, because napravi leaves both boxes empty and
    // there would be nothing to convert.
    for (const char* o : {"txtNaziv", "txtAdresa"})
        if (Objekat* x = r.objekat(s(o))) x->tekst = uYu(x->tekst);
    // A name that the layout does not have is passed over silently.
    const auto postavi = [&](const char* ime, const QString& t) {
        if (Objekat* o = r.objekat(s(ime))) o->tekst = t;
    };
    QString proizvod = p.proizvod;
    // A line break stored as CR LF is reduced to LF alone.
    proizvod.remove(QLatin1Char('\r'));
    postavi("txtBroj", p.broj);
    postavi("txtDatum", p.datum);
    postavi("txtProizvod", uYu(proizvod));
    // Quantity and price use the same formats as the detail columns.
    postavi("txtKolicina", formatirajBroj(p.kolicina, s(kFormatKolicine)));
    postavi("txtCena", formatirajBroj(p.cena, kIznosRptRadniNalogBraven));
    postavi("txtKupac", uYu(p.kupac) + QLatin1Char(' '));
    return r.slozi(stavke);
}

}  // namespace zorel::rptRadniNalog_Braven

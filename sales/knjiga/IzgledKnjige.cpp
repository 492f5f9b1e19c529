/*
 * Builds a report from the top down, each function adding one section to the Izvestaj it is given:
 * title, header lines, column headings, detail line, totals and page footer. The headings, the
 * detail fields and the totals all take their positions from the same Kolona entries, which is
 * what keeps them in line with each other. A caller adds the amounts and captions to the section
 * that podnozje returns, closes with zavrsi, and can later fill or hide the header lines by name
 * through postaviRed.
 */
#include "sales/knjiga/IzgledKnjige.h"

#include "data/Tekst.h"
#include "sales/pisma/IzgledKnjigePDV.h"
#include "ui/report/modStampa.h"

namespace zorel::izgledKnjige {

using namespace report;

namespace {
constexpr int kRedKnjige = 240;  // a line of the footer and of the header lines
constexpr int kVisinaNaslova = 240;
}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const Fontovi& fontovi() {
    static const Fontovi f{{s("Arial"), 7}, {s("Arial"), 8, true}};
    return f;
}

void naslov(Izvestaj& r, const QString& tekst) {
    knjigaPDV::naslov(r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1100), tekst,
                      kKraj);
}

void red(Izvestaj& r, const char* sekcija, const char* ime, const QString& tekst) {
    Objekat& o = r.dodajSekciju(QLatin1String(sekcija), Oblast::ZaglavljeIzvestaja, kRedKnjige)
                     .tekst(QLatin1String(ime), 0, 10, kKraj, 220, tekst, fontovi().obican);
    o.poravnanje = Poravnanje::Centar;
    o.mozeRasti = true;
}

// With a group heading, odGrupe and doGrupe must be valid indices into kolone, as they are not
// checked. The heading spans from the left edge of the first column to the right edge of the last:
// edges 3000 and 5000 with a last width of 1000 give 5000 + 1000 - 3000 = 3000.
void naslovi(Izvestaj& r, std::span<const Kolona> kolone, const char* grupa, int odGrupe,
             int doGrupe) {
    const Font& f = fontovi().podebljan;
    Sekcija& zs = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 560);
    zs.okvir(s("boxZaglavlje"), 0, 0, kKraj, 540);
    const bool imaGrupu = *grupa != 0;
    if (imaGrupu) {
        const Kolona& a = kolone[std::size_t(odGrupe)];
        const Kolona& b = kolone[std::size_t(doGrupe)];
        zs.tekst(s("lblGrupa"), a.levo, 20, b.levo + b.sirina - a.levo, kVisinaNaslova,
                 QLatin1String(grupa), f)
            .poravnanje = Poravnanje::Centar;
        zs.linija(s("linGrupa"), a.levo - 15, 270, b.levo + b.sirina - 15, 270);
    }
    int i = 0;
    for (const Kolona& k : kolone) {
        // Uses the index from 0, before the increment; the object names and the line test below
        // use i after it, counting from 1.
        const bool uGrupi = imaGrupu && i >= odGrupe && i <= doGrupe;
        ++i;
        // Headings clear of the ruling lines; a grouped column's under its group heading.
        zs.tekst(s("lblKolona%1").arg(i), k.levo + 40, uGrupi ? 280 : 40, k.sirina - 60,
                 kVisinaNaslova, QLatin1String(k.naslov), f);
        if (*k.naslov2)
            zs.tekst(s("lblKolona%1b").arg(i), k.levo + 40, 280, k.sirina - 60, kVisinaNaslova,
                     QLatin1String(k.naslov2), f);
        // The first column needs no line, as the frame closes it. Inside a group the lines start
        // at 270, below the group heading: for a group from 2 to 4, columns 3 and 4 get the short
        // line, while column 2 keeps the full one that parts the group from its neighbour.
        if (i > 1)
            zs.linija(s("linKolona%1").arg(i), k.levo - 15, uGrupi && i - 1 > odGrupe ? 270 : 0,
                      k.levo - 15, 540);
    }
}

void detalji(Izvestaj& r, std::span<const Kolona> kolone) {
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    d.linija(s("linRed"), 0, 0, kKraj, 0).debljina = 5;
    for (const Kolona& k : kolone) {
        Objekat& o = d.polje(s("fld") + QLatin1String(k.izvor), QLatin1String(k.izvor), k.levo + 20,
                             10, k.sirina - 40, 220, fontovi().obican);
        o.format = QLatin1String(k.format);
        // Three cases by format: amounts go right, cells without a format may grow over several
        // lines, and cells with another format, such as a date, keep one line and the default
        // alignment.
        if (o.format == kIznos)
            o.poravnanje = Poravnanje::Desno;
        else if (o.format.isEmpty())
            o.mozeRasti = true;
    }
}

Sekcija& podnozje(Izvestaj& r, int visina) {
    Sekcija& pi = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, visina);
    pi.linija(s("linUkupno"), 0, 10, kKraj, 10);
    return pi;
}

void natpis(Sekcija& pi, const QString& ime, const QString& tekst, int linija, int sirina) {
    pi.tekst(ime, 0, 40 + kRedKnjige * linija, sirina, 220, tekst, fontovi().podebljan);
}

void iznos(Sekcija& pi, const QString& ime, const QString& izvor, const Kolona& k, int linija) {
    Objekat& o = pi.polje(ime, izvor, k.levo, 40 + kRedKnjige * linija, k.sirina - 20, 220,
                          fontovi().podebljan);
    o.format = kIznos;
    o.poravnanje = Poravnanje::Desno;
}

void zavrsi(Izvestaj& r) {
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    modStampa::UpisiFirmu(r);
}

// Works on a report already built, and can be repeated: a text shows again a line hidden earlier.
// A name that the report lacks is passed over. Hiding the section as well as the text keeps an
// empty line from taking up space.
void postaviRed(Izvestaj& r, const char* sekcija, const char* ime, const QString& tekst) {
    if (Objekat* o = r.objekat(QLatin1String(ime))) {
        o->tekst = tekst;
        o->vidljiv = !tekst.isEmpty();
    }
    if (Sekcija* sek = r.sekcija(QLatin1String(sekcija))) sek->vidljiva = !tekst.isEmpty();
}

}  // namespace zorel::izgledKnjige

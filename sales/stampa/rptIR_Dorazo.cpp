/*
 * Builds an A4 invoice layout in code and readies it for printing over a table of lines. napravi
 * makes the report from formulas for two VAT rates, header sections, line columns and footer
 * totals, which find each other by name. The caller then writes its texts into the named objects.
 * Slozi calls Pripremi, which sets pictures, swaps columns, writes the amount in words and hides
 * sections with too little text, and then lays out the pages. A report fits only a table with the
 * rates that were given to napravi.
 */
#include "sales/stampa/rptIR_Dorazo.h"

#include "core/firme/clsKomitent.h"
#include "core/modBroj.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/stampa/FormuleStampe.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/report/StranicaModel.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::rptIR_Dorazo {
namespace {

using namespace report;
using modStandardneFunkcije::DajBrojPolja;
using namespace stampaIR::formule;

// The right edge for the frames, rules and full-width texts. The columns and letterhead boxes use
// fixed numbers that end at 10950, so a change here has to be carried over to them.
constexpr int kSirina = kA4Sirina - 956;
const QString kIznosRptIRDorazo = QStringLiteral("##,##0.00");
const QString kCena = QStringLiteral("##,##0.00");
// Pripremi replaces the format of fldCena only for a count above this.
constexpr int kDecimaleCene = 2;  // of kCena

Font font(double velicina, bool podebljan = false, bool kurziv = false) {
    Font f;
    f.ime = s("ZurichCond");
    f.velicina = velicina;
    f.podebljan = podebljan;
    f.kurziv = kurziv;
    return f;
}

// Two heading lines, the names of heading and field, the source, left edge, width and format. Each
// left edge is the one before plus its width, as in 400 + 3200 = 3600, so a wider column shifts
// those after it. RabatTekst, CenaSaRabatom and SirovaVrednost are formulas, not columns of the
// table.
const Kolona kKoloneRptIRDorazo[] = {
    {"Br.", "", "lblRbr", "fldRbr", "Red_Br", 0, 400, "0"},
    {"Opis", "", "lblOpis", "fldOpis", "Opis", 400, 3200, ""},
    {"Pak", "", "lblPak", "fldPak", "Pak", 3600, 500, ""},
    {"Jm", "", "lblJm", "fldJM", "Jm", 4100, 450, ""},
    {"Koli~ina ", "", "lblKolicina", "fldKolicina", "Kolicina", 4550, 850, kFormatKolicine},
    {"Cena", "", "lblCena", "fldCena", "Cena", 5400, 950, "##,##0.00"},
    {"Rabat", "", "txtRabatPDVPosto", "txtRabat", "RabatTekst", 6350, 600, ""},
    {"Cena sa", "rabatom", "txtRabatPDVIznos", "fldNetoCena", "CenaSaRabatom", 6950, 950,
     "##,##0.00"},
    {"Iznos", "bez PDV", "lblIznosBezPDV", "fldIznosBezPDV", "SirovaVrednost", 7900, 1050,
     "##,##0.00"},
    {"Stopa", "PDV", "lblStopaPDV", "fldStopaPDV", "Stopa", 8950, 450, "0"},
    {"Iznos", "PDV", "lblIznosPDV", "fldIznosPDV", "Porez", 9400, 750, "##,##0.00"},
    {"Iznos", "sa PDV", "lblIznosSaPDV", "fldIznosSaPDV", "Vrednost", 10150, 800, "##,##0.00"},
};

// The summaries of the footer: field, sum of, section, caption ("18" and "8" stand for the
// slots' rates), which slot's rate the caption shows.
struct Suma {
    const char* fld;
    const char* formula;
    const char* sekcija;
    const char* natpis;
    int slot;
};
// The order here is the order in which the sections are added to the footer.
const Suma kSume[] = {
    {"fldVrednostBezRabata", "VrednostBezRabata", "secUkupnoBezRabata",
     "Ukupna vrednost bez rabata:", 0},
    {"fldUkupanRabat", "RabatIznos", "secRabat", "Ukupan rabat:", 0},
    {"fldOsnovica", "Osnovica18", "secOsnovica18", "Poreska osnovica 18%:", 1},
    {"fldOsnovica8", "Osnovica8", "secOsnovica8", "Poreska osnovica 8%:", 2},
    {"Field19", "OsnovicaUkupno", "secOsnovicaUkupno", "Poreska osnovica - ukupno: ", 0},
    {"fldUkupanPDV18", "UkupanPorez18", "secUkupanPorez18", "Ukupan PDV od 18%:", 1},
    {"fldUkupanPDV8", "UkupanPorez8", "secUkupanPorez8", "Ukupan PDV od 8%:", 2},
    {"fldAvansniPDV18", "AvansniPorez18", "secAvansniPorez18", "PDV  iz avansa od 18%:", 1},
    {"fldAvansniPDV8", "AvansniPorez8", "secAvansniPorez8", "PDV  iz avansa od 8%:", 2},
    {"fldRazlikaPDV18", "Porez18", "secRazlikaPDV18", "Razlika PDV za uplatu od 18%:", 1},
    {"fldRazlikaPDV8", "Porez8", "secRazlikaPDV8", "Razlika PDV za uplatu od 8%:", 2},
    {"Field26", "PorezUkupno", "secPorezUkupno", "PDV za uplatu - ukupno:", 0},
};

// The total of Osnovica18 is thus SumaOsnovica18; the fields and the section conditions build the
// same name.
QString zbirOd(const char* formula) { return s("Suma") + s(formula); }

// The caption with the slot's real rate in place of the designed one.
QString natpisRptIRDorazo(const Suma& x, const report::Stope& st) {
    QString t = s(x.natpis);
    const double stopa = x.slot == 1 ? st.prva : st.druga;
    // Without a real rate in the slot the designed caption stays.
    if (x.slot == 0 || stopa <= 0.005) return t;
    const QString stari = x.slot == 1 ? s("18%") : s("8%");
    // Only the last occurrence is replaced: at a first rate of 20 "Poreska osnovica 18%:" shows
    // 20% instead of 18%.
    return t.replace(t.lastIndexOf(stari), stari.size(), report::TekstStope(stopa) + u'%');
}

// Defines the values the columns and totals read by name. The 18 and 8 in the names mean the first
// and second slot, whatever rates these hold. A goods row of 10 at 100 less 10 % at 20 % (base
// 900, tax 180) and an advance of 120 with tax 20 serve as the example below.
void formule(Izvestaj& r, const report::Stope& st) {
    // Copied out because the formulas run after this function has returned and capture the numbers
    // by value.
    const double p = st.prva, d = st.druga;
    const auto f = [&r](const char* ime, std::function<double(const Kontekst&)> fn) {
        dodaj(r, ime, std::move(fn));
    };
    f("SirovaVrednost", [](const Kontekst& k) {
        const double kol = broj(k, "Kolicina");
        // The goods row gives 10 × 100 × 90 / 100 = 900, the advance row -120 - (-20) = -100.
        if (kol > 0) return kol * broj(k, "Cena") * (100 - broj(k, "Rabat")) / 100;
        // A row without goods (an advance) is its value less the tax it holds: an advance
        // without VAT holds none.
        return broj(k, "Vrednost") - broj(k, "Porez");
    });
    f("RabatIznos", [](const Kontekst& k) {
        // The goods row gives 10 × 100 × 10 / 100 = 100; at quantity 0 an advance adds nothing.
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
    // Counts goods and advances alike, so its total is the tax left to pay: 180 - 20 = 160.
    // UkupanPorez18 stays at 180 and AvansniPorez18 at 20.
    f("Porez18", [p](const Kontekst& k) { return naStopi(k, p) ? broj(k, "Porez") : 0.0; });
    f("Porez8", [d](const Kontekst& k) { return naStopi(k, d) ? broj(k, "Porez") : 0.0; });
    // A row counts as goods by a quantity other than zero, so a negative quantity is goods too,
    // though SirovaVrednost then takes value less tax.
    const auto roba = [](const Kontekst& k) { return !nula(broj(k, "Kolicina")); };
    const auto naRobi = [roba](double stopa, const char* polje) {
        return
            [=](const Kontekst& k) { return naStopi(k, stopa) && roba(k) ? broj(k, polje) : 0.0; };
    };
    const auto naAvansu = [roba](double stopa) {
        return [=](const Kontekst& k) {
            // The advance tax is stored negative and is shown here as a positive amount, 20 for
            // -20.
            return naStopi(k, stopa) && !roba(k) ? std::fabs(broj(k, "Porez")) : 0.0;
        };
    };
    f("Osnovica18", naRobi(p, "Osnovica"));
    f("Osnovica8", naRobi(d, "Osnovica"));
    // Advance rows are negative here and are cut to 0.
    f("Sirovina", [](const Kontekst& k) { return std::max(0.0, broj(k, "SirovaVrednost")); });
    f("CenaSaRabatom",
      [](const Kontekst& k) { return broj(k, "Cena") * (100 - broj(k, "Rabat")) / 100; });
    // Advance rows have quantity 0 and add nothing, so the total is that of the goods before
    // discount, 1000 in the example.
    f("VrednostBezRabata", [](const Kontekst& k) {
        const double kol = broj(k, "Kolicina");
        return kol > 0 ? kol * broj(k, "Cena") : 0.0;
    });
    f("UkupanPorez18", naRobi(p, "Porez"));
    f("UkupanPorez8", naRobi(d, "Porez"));
    f("AvansniPorez18", naAvansu(p));
    f("AvansniPorez8", naAvansu(d));
    f("UkupanPorez", [roba](const Kontekst& k) { return roba(k) ? broj(k, "Porez") : 0.0; });
    f("AvansniPorez", [roba](const Kontekst& k) { return roba(k) ? 0.0 : broj(k, "Porez"); });
    f("OsnovicaUkupno", [roba](const Kontekst& k) { return roba(k) ? broj(k, "Osnovica") : 0.0; });
    f("PorezUkupno", [roba](const Kontekst& k) { return roba(k) ? broj(k, "Porez") : 0.0; });
    // "MORIK" and "SELVAR": the price with VAT and the quantity as texts.
    f("CenaSaPDV",
      [](const Kontekst& k) { return (1 + broj(k, "Stopa") / 100) * broj(k, "CenaSaRabatom"); });
    // The discount with as many decimals as it has, two at least ("0,00" on goods rows at no
    // discount), nothing on advance rows.
    r.formula(s("RabatTekst"), [roba](const Kontekst& k) -> QVariant {
        const double rabat = broj(k, "Rabat");
        if (rabat == 0) return roba(k) ? formatirajBroj(0, s("#,##0.00")) : QString();
        const QString cifre = modBroj::DajDecimale(rabat, 0);
        // The number of digits is held between 2 and 7, so three decimal digits print as three and
        // a single one is padded to two. The results x and 0 fall back to two.
        const int dec = cifre == u'x' || cifre == u'0' ? 2 : std::clamp(int(cifre.size()), 2, 7);
        return formatirajBroj(rabat, s("#,##0.") + QString(dec, u'0'));
    });
}

// Puts one text of the usual line height at the top of a section and returns it, so that the
// caller can let it grow.
Objekat& red(Sekcija& sek, const char* ime, int levo, int sirina, const char* tekstRptIRDorazo = "",
             double vel = 11) {
    return sek.tekst(s(ime), levo, 0, sirina, 260, s(tekstRptIRDorazo), font(vel));
}

// Adds the header sections from the letterhead down to the delivery lines. Texts that depend on
// the invoice are left empty for the caller.
void zaglavlje(Izvestaj& r) {
    Memorandum(r);
    red(r.dodajSekciju(s("secTR3"), Oblast::ZaglavljeIzvestaja, 260), "lblTekRac3", 3200, 7700, "",
        9);
    red(r.dodajSekciju(s("secTR4"), Oblast::ZaglavljeIzvestaja, 260), "lblTekRac4", 3200, 7700, "",
        9);
    // A blank strip below the letterhead; a print can hide it or change its height to leave room
    // for preprinted paper.
    r.dodajSekciju(s("secVisina"), Oblast::ZaglavljeIzvestaja, 120);
    red(r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 240), "txtDOO", 0, kSirina, "", 8);
    Sekcija& od = r.dodajSekciju(s("secOpisDelatnosti"), Oblast::ZaglavljeIzvestaja, 320);
    od.linija(s("linOpisDelatnosti"), 0, 20, kSirina, 20);
    od.tekst(s("txtOpisDelatnosti"), 0, 50, kSirina, 250, QString(), font(9)).mozeRasti = true;

    // Buyer and invoice.
    Sekcija& s7 = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2550);
    s7.slika(s("pctOkvir"), QString(), 0, 60, 4950, 2400);
    const auto kupac = [&](const char* ime, int vrh, int vis, double vel) -> Objekat& {
        // Returned by reference so that the lines below can still set the text or let the name
        // grow.
        Objekat& o = s7.tekst(s(ime), 100, vrh, 4750, vis, QString(), font(vel));
        o.poravnanje = Poravnanje::Centar;
        return o;
    };
    kupac("lblKupac", 120, 240, 9).tekst = s("Kupac:");
    kupac("txtNaziv", 380, 380, 14).mozeRasti = true;
    kupac("txtAdresa", 800, 300, 12);
    kupac("txtMesto", 1120, 300, 12);
    kupac("txtTelefonKupca", 1450, 260, 10);
    kupac("txtOsoba", 1730, 260, 10);
    kupac("txtPIB", 2010, 260, 10);
    s7.tekst(s("lblRacun"), 5300, 60, 5600, 400, s("RA^UN BR:"), font(16, true));
    // The three lists run in parallel: entry i gives the name of the caption, its text and the
    // name of the value beside it.
    const char* lbl7[] = {"lblMesto", "lblDatumIzdavanja", "lblRokPlacanja", "lblDPO",
                          "lblMestoPrometaDobara"};
    const char* nat7[] = {"Mesto izdavanja ra~una:", "Datum izdavanja ra~una:", "Rok pla}anja:",
                          "Datum prometa dobara:", "Mesto prometa dobara:"};
    const char* val7[] = {"txtMestoRacuna", "txtDatum", "txtValuta", "txtDPO",
                          "txtMestoPrometaDobara"};
    for (int i = 0; i < 5; ++i) {
        // Rows 300 apart from 560: the fifth starts at 1760 and ends at 2040, just above txtLager
        // at 2080.
        s7.tekst(s(lbl7[i]), 5300, 560 + i * 300, 2800, 280, s(nat7[i]), font(11));
        s7.tekst(s(val7[i]), 8150, 560 + i * 300, 2800, 280, QString(), font(11, true));
    }
    s7.tekst(s("txtLager"), 5300, 2080, 5600, 280, QString(), font(10));
    s7.tekst(s("txtBrDok"), 8150, 60, 2000, 300, QString(), font(11)).vidljiv = false;
    // Not printed; it hands the number of price decimals from the caller to Pripremi.
    s7.tekst(s("txtBrojMestaCena"), 8150, 2380, 500, 150, QString(), font(6)).vidljiv = false;

    // Each line has a section of its own, so that Pripremi can hide it together with its space.
    const std::pair<const char*, const char*> linije[] = {
        {"secAdresaIsporuke", "txtAdresaIsporuke"},
        {"secMestoIsporuke", "txtMestoIsporuke"},
        {"secPorudzbenica", "txtPorudzbenica"},
        {"secNacinPlacanja", "txtNacinPlacanja"},
        {"secProdavac", "txtProdavac"},
        {"secNacinIsporuke", "txtNacinIsporuke"},
        {"secVozac", "txtVozac"},
        {"secOsnov", "txtOsnov"}};
    for (const auto& [sek, o] : linije)
        red(r.dodajSekciju(s(sek), Oblast::ZaglavljeIzvestaja, 280), o, 0, kSirina).mozeRasti =
            true;
}

// Builds the headings and the line fields from a set of columns, then adds hidden alternatives on
// top of some of them. The set may differ from the default one, so places are looked up by field
// name.
void detalji(Izvestaj& r, std::span<const Kolona> kolone) {
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 630);
    ph.okvir(s("boxNaslovi"), 0, 20, kSirina, 590);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    // The left edge of a column's field; the designed place when the columns lack it.
    const auto levo = [&](const char* fld, int inace) {
        // The 30 is the inset given to the fields below; the fallbacks hold it too, as in 430 for
        // a column at 400.
        for (const Kolona& k : kolone)
            if (QLatin1String(k.fld) == QLatin1String(fld)) return k.levo + 30;
        return inace;
    };
    for (const Kolona& k : kolone) {
        const bool dva = *k.naslov2 != 0;
        // A heading wider than its narrow column in a smaller size, so that it is not cut.
        const Font f = uSirinu(uSirinu(font(9, true), s(k.naslov).trimmed(), k.sirina - 20),
                               s(k.naslov2), k.sirina - 20);
        // Both heading lines share one font, narrowed first for the first line and then for the
        // second, so the longer one decides the size.
        Objekat& n = ph.tekst(s(k.lbl), k.levo, dva ? 60 : 200, k.sirina, 250, s(k.naslov), f);
        n.poravnanje = Poravnanje::Centar;
        if (dva) {
            const QString ime2 =
                s(k.lbl) == s("txtRabatPDVIznos") ? s("txtRabatPDVIznos2") : s(k.lbl) + u'2';
            ph.tekst(ime2, k.levo, 320, k.sirina, 250, s(k.naslov2), f).poravnanje =
                Poravnanje::Centar;
        }
        // Each column draws the line at its left edge. The first one has none, as linLevo and the
        // heading frame close that side.
        if (k.levo > 0) {
            ph.linija(s("linN") + s(k.fld), k.levo, 20, k.levo, 610);
            // Stretched to the bottom of the section, since a long description makes the row
            // higher than 290.
            d.linija(s("lin") + s(k.fld), k.levo, 0, k.levo, 290).doDnaSekcije = true;
        }
        Objekat& o = d.polje(s(k.fld), s(k.izvor), k.levo + 30, 20, k.sirina - 60, 250, font(8));
        o.format = s(k.format);
        // Only the description may grow; it sets the height of the row.
        if (s(k.fld) == s("fldOpis")) o.mozeRasti = true;
        // A column with a format holds numbers and is set to the right; the ordinal has a format
        // too, so it must be tested first.
        if (s(k.fld) == s("fldRbr"))
            o.poravnanje = Poravnanje::Centar;
        else if (*k.format)
            o.poravnanje = Poravnanje::Desno;
    }
    ph.tekst(s("lblBarKod"), levo("fldOpis", 430) - 30, 60, 1000, 200, s("Bar-kod"), font(7))
        .vidljiv = false;
    // Column sets without packages have no lblPak.
    if (Objekat* pak = ph.objekatAkoPostoji(s("lblPak"))) pak->vidljiv = false;
    d.linija(s("linLevo"), 0, 0, 0, 290).doDnaSekcije = true;
    d.linija(s("linDesno"), kSirina, 0, kSirina, 290).doDnaSekcije = true;
    d.linija(s("linIspod"), 0, 290, kSirina, 290);
    // Gives the raw discount a field under this name even when the columns show it as text, which
    // is the case with the default set.
    if (!d.objekatAkoPostoji(s("fldRabat")))
        d.polje(s("fldRabat"), s("Rabat"), levo("txtRabat", 6380), 20, 540, 250, font(8)).vidljiv =
            false;
    // Lies in the place of fldKolicina; Pripremi shows one of the two, so both must keep the same
    // column.
    Objekat& kol =
        d.polje(s("txtKolicina"), s("Kolicina"), levo("fldKolicina", 4580), 20, 790, 250, font(8));
    kol.format = s("##,##0.000");
    kol.poravnanje = Poravnanje::Desno;
    kol.vidljiv = false;
    // Leaves the quantity blank on advance rows instead of printing 0.000.
    kol.uslov = [](const Kontekst& k) { return !nula(broj(k, "Kolicina")); };
    // The same arrangement in the place of fldNetoCena: 90 less discount at 20 % shows as 108 with
    // tax. Rows without a price stay blank.
    Objekat& cpdv = d.polje(s("txtCenaSaPDV"), s("CenaSaPDV"), levo("fldNetoCena", 6980), 20, 890,
                            250, font(8));
    cpdv.format = kIznosRptIRDorazo;
    cpdv.poravnanje = Poravnanje::Desno;
    cpdv.vidljiv = false;
    cpdv.uslov = [](const Kontekst& k) { return !nula(broj(k, "CenaSaRabatom")); };
    d.tekst(s("txtPlacenoAvansno"), levo("fldOpis", 430) - 30, 20, 3000, 250, QString(), font(8))
        .vidljiv = false;
}

// Adds the totals, the payable amount, the optional blocks, the clauses and the page footer. Most
// total lines print only when they say something, which their section conditions decide from the
// sums.
void podnozje(Izvestaj& r, const report::Stope& st) {
    // All sums are registered before the sections, whose fields and conditions refer to them by
    // name.
    for (const Suma& x : kSume) {
        Zbir& z = r.zbir(zbirOd(x.formula), s(x.formula));
        // Marks the sum as readable from formulas; the conditions below depend on reading it
        // through broj.
        z.zaFormule = true;
    }
    r.zbir(s("SumaVrednost"), s("Vrednost")).zaFormule = true;
    const auto suma = [](const Kontekst& k, const char* f) { return broj(k, zbirOd(f)); };
    for (const Suma& x : kSume) {
        Sekcija& sek = r.dodajSekciju(s(x.sekcija), Oblast::PodnozjeIzvestaja, 270);
        if (s(x.sekcija) == s("secUkupnoBezRabata"))
            sek.linija(s("linUkupno"), 6000, 10, kSirina, 10);
        sek.tekst(s("lbl") + s(x.fld), 6000, 20, 3350, 250, natpisRptIRDorazo(x, st), font(9));
        Objekat& o = sek.polje(s(x.fld), zbirOd(x.formula), 9400, 20, 1550, 250, font(9, true));
        o.format = kIznosRptIRDorazo;
        o.poravnanje = Poravnanje::Desno;
        // The name of the formula selects the condition. A new entry in kSume without a case here
        // gets the last one and prints when its own sum is not zero.
        const QString f = s(x.formula);
        // Without a discount the value before discount would only repeat the base, so both lines
        // depend on the discount's sum.
        if (f == s("VrednostBezRabata") || f == s("RabatIznos"))
            sek.uslov = [=](const Kontekst& k) { return !nula(suma(k, "RabatIznos")); };
        else if (f == s("OsnovicaUkupno"))
            sek.uslov = [=](const Kontekst& k) {
                // A joint base is of use only when both rates occur; with one rate it would repeat
                // the line above.
                return !nula(suma(k, "Osnovica18")) && !nula(suma(k, "Osnovica8"));
            };
        else if (f == s("Porez18") || f == s("Porez8")) {
            // The difference is printed only when advances changed the tax at that rate: 160
            // against 180 prints, 180 against 180 does not.
            const char* ukupan = f == s("Porez18") ? "UkupanPorez18" : "UkupanPorez8";
            const char* razlika = x.formula;
            sek.uslov = [=](const Kontekst& k) {
                return !nula(suma(k, razlika) - suma(k, ukupan));
            };
        } else if (f == s("PorezUkupno"))
            sek.uslov = [=](const Kontekst& k) {
                // The same idea for the tax: the joint line needs an amount at both rates.
                return !nula(suma(k, "Porez18")) && !nula(suma(k, "Porez8"));
            };
        else {
            const char* own = x.formula;
            sek.uslov = [=](const Kontekst& k) { return !nula(suma(k, own)); };
        }
    }
    Sekcija& u = r.dodajSekciju(s("secUkupnoSaPDV"), Oblast::PodnozjeIzvestaja, 520);
    u.tekst(s("lblNapomenaOPO"), 0, 20, 3200, 230, s("Napomena o poreskom oslobo|enju:"), font(8));
    u.tekst(s("txtNapomenaOPO"), 0, 250, 5800, 250, QString(), font(8)).mozeRasti = true;
    u.tekst(s("lblUkupnoSaPDV"), 6000, 20, 3350, 260, s("Ukupno sa PDV-om:"), font(9, true));
    // Left empty for the caller to fill, unlike fldZaUplatu below, which is summed from the rows.
    u.tekst(s("txtZaUplatu"), 9400, 20, 1550, 260, QString(), font(9, true)).poravnanje =
        Poravnanje::Desno;

    Sekcija& z = r.dodajSekciju(s("Section10"), Oblast::PodnozjeIzvestaja, 420);
    z.okvir(s("boxZaUplatu1"), 6000, 30, 3400, 360);
    z.okvir(s("boxZaUplatu2"), 9400, 30, 1550, 360);
    z.tekst(s("lblZaUplatu"), 6050, 80, 3300, 280, s("Za uplatu (RSD) :"), font(11, true));
    // Advance rows are negative, so 1080 of goods with an advance of 120 leaves 960 to pay.
    Objekat& zu = z.polje(s("fldZaUplatu"), s("SumaVrednost"), 9450, 80, 1450, 280, font(11, true));
    zu.format = kIznosRptIRDorazo;
    zu.poravnanje = Poravnanje::Desno;

    red(r.dodajSekciju(s("secIznosUEvrima"), Oblast::PodnozjeIzvestaja, 280), "txtIznosUEvrima", 0,
        kSirina, "", 9)
        .mozeRasti = true;
    // Pripremi hides this section when the text in txtUValuti does not read as an amount other
    // than zero.
    Sekcija& k = r.dodajSekciju(s("secUValutiZaKassu"), Oblast::PodnozjeIzvestaja, 280);
    k.tekst(s("lblUValuti"), 6000, 0, 3350, 260, s("U valuti pla}anja:"), font(9, true));
    k.tekst(s("txtUValuti"), 9400, 0, 1550, 260, QString(), font(9, true)).poravnanje =
        Poravnanje::Desno;
    red(r.dodajSekciju(s("secVOPs"), Oblast::PodnozjeIzvestaja, 260), "txtVOPs", 0, kSirina, "", 8)
        .mozeRasti = true;
    Sekcija& sl = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 300);
    sl.tekst(s("lblSlovima"), 0, 20, 900, 260, s("Slovima:"), font(9));
    // Filled by Pripremi; a text set by the caller is overwritten.
    sl.tekst(s("txtSlovima"), 950, 20, kSirina - 950, 260, QString(), font(9, true)).mozeRasti =
        true;
    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 300);
    n.tekst(s("lblNapomena"), 0, 20, 1100, 260, s("Napomena:"), font(9));
    n.tekst(s("txtNapomena"), 1150, 20, kSirina - 1150, 260, QString(), font(9)).mozeRasti = true;
    red(r.dodajSekciju(s("secTR"), Oblast::PodnozjeIzvestaja, 240), "txtTekuciRacuni", 0, kSirina,
        "", 8)
        .mozeRasti = true;
    Sekcija& p = r.dodajSekciju(s("secPecat"), Oblast::PodnozjeIzvestaja, 480);
    p.tekst(s("txtRacunJePunovazan"), 0, 20, kSirina, 220,
            s("RA^UN JE PUNOVA@AN BEZ PE^ATA I POTPISA."), font(8, false, true));
    p.tekst(s("txtOdgovornoLice"), 0, 240, kSirina, 220, s("ODGOVORNO LICE ZA FAKTURISANJE"),
            font(8, false, true));
    red(r.dodajSekciju(s("secKassa"), Oblast::PodnozjeIzvestaja, 520), "txtKassa", 0, kSirina, "",
        9)
        .mozeRasti = true;
    red(r.dodajSekciju(s("secOdgovornoLice"), Oblast::PodnozjeIzvestaja, 260), "txtOL", 0, kSirina,
        "", 9)
        .mozeRasti = true;

    // Clauses and signatures stand at fixed heights in one section, the clauses 250 apart, so
    // hiding one does not move the others up.
    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 2090);
    s6.tekst(s("lblZateznaKamata"), 0, 20, kSirina, 240,
             s("Za neblagovremeno pla}anje zara~unava se zakonska zatezna kamata."), font(8))
        .mozeRasti = true;
    s6.tekst(s("lblReklamacije"), 0, 270, kSirina, 240,
             s("Reklamacije se uva`avaju u roku od 2 dana po prijemu robe."), font(8));
    s6.tekst(s("txtNadlezniSud"), 0, 520, kSirina, 240, QString(), font(8));
    s6.tekst(s("lblPozivNaBroj"), 0, 770, 3600, 240,
             s("U pozivu na broj pozvati se na broj ra~una"), font(8));
    s6.tekst(s("txtPozivNaBroj"), 3650, 770, 2500, 240, QString(), font(8, true));
    s6.tekst(s("lblRobuIzdao"), 0, 1150, 1300, 240, s("Robu izdao:"), font(9));
    s6.tekst(s("txtRobuIzdaoPodaci"), 1350, 1150, 2700, 240, QString(), font(9));
    s6.linija(s("linRobuIzdao"), 1350, 1650, 4000, 1650);
    s6.tekst(s("lblPotpis"), 1350, 1680, 2650, 220, s("(potpis)"), font(8)).poravnanje =
        Poravnanje::Centar;
    s6.tekst(s("txtRobuPrimio"), 4300, 1150, 2000, 240, s("Robu primio:"), font(9));
    s6.tekst(s("txtBrojLK"), 4300, 1450, 3000, 240, s("Broj li~ne karte:"), font(9));
    s6.tekst(s("txtFirma"), 7400, 1150, 3550, 300, QString(), font(12, true)).poravnanje =
        Poravnanje::Centar;
    s6.tekst(s("txtDirektor"), 7400, 1500, 3550, 260, QString(), font(9)).poravnanje =
        Poravnanje::Centar;
    s6.polje(s("fldStrana"), Izvor::Strana, 10000, 1850, 900, 220, font(8)).vidljiv = false;

    Sekcija& pf = r.dodajSekciju(s("secPageFooter"), Oblast::PodnozjeStrane, 985);
    // The picture's path comes from Pripremi, which hides the section when there is no file.
    pf.slika(s("pctFuter"), QString(), 0, 30, 10800, 924);
}

// The object's text; empty on a variant that lacks the object (Farm's own payment block).
QString tekstRptIRDorazo(const Izvestaj& r, const char* ime) {
    // The lookup is not const, hence the cast; the report is only read here.
    const Objekat* o = const_cast<Izvestaj&>(r).objekatAkoPostoji(s(ime));
    return o ? o->tekst : QString();
}

void sakrij(Izvestaj& r, const char* sekcija, bool da = true) {
    // It can only hide: with da false the section stays as it was, so one already hidden by the
    // caller is not brought back. A name the report lacks is passed over.
    if (da)
        if (Sekcija* x = r.sekcija(s(sekcija))) x->vidljiva = false;
}

// The first of the files present in the folder; empty when none.
QString slika(const QString& folder, std::initializer_list<const char*> imena) {
    // The order of the names is the preference; the calls here put the bmp before the jpg.
    for (const char* ime : imena) {
        const QString p = QDir(folder).filePath(s(ime));
        if (QFileInfo(p).isFile()) return p;
    }
    return {};
}

void pomeriRptIRDorazo(Izvestaj& r, std::initializer_list<const char*> imena, int levo) {
    // Changes the left edge only and skips names the report lacks; widths must be adjusted
    // separately.
    for (const char* ime : imena)
        if (Objekat* x = r.objekat(s(ime))) x->levo = levo;
}

}  // namespace

// Adds three letterheads one after another: a picture strip, a small-logo block and a tall-logo
// block. The caller chooses among the blocks by showing and hiding sections, and
// PripremiMemorandum supplies the pictures, so it needs this to have run first.
void Memorandum(Izvestaj& r) {
    Sekcija& h = r.dodajSekciju(s("secHederSaSlikom"), Oblast::ZaglavljeIzvestaja, 1050);
    h.slika(s("pctHeder"), QString(), 0, 0, 10800, 975);

    // Small-logo letterhead.
    Sekcija& s1 = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1465);
    s1.slika(s("Picture1"), QString(), 0, 0, 3780, 1080);
    s1.okvir(s("Box1"), 0, 0, 3900, 1400);
    s1.okvir(s("Box2"), 3950, 0, 3800, 1400);
    s1.okvir(s("Box3"), 7800, 0, 3150, 1400);
    int y = 60;
    for (const char* o : {"txtAdresaFirme", "txtTelefoni", "txtEmail", "lblTekRac"}) {
        s1.tekst(s(o), 4000, y, 3700, 300, QString(), font(9)).mozeRasti = false;
        y += 320;
    }
    const char* lbl1[] = {
        "Mati~ni broj:", "Registarski broj:", "[ifra delatnosti:", "PIB:", "PEPDV:"};
    const char* val1[] = {"txtMaticniBroj", "txtRegistarskiBroj", "txtSifraDelatnosti",
                          "txtPoreskiBroj", "txtPDVBroj"};
    for (int i = 0; i < 5; ++i) {
        // Names lblReg1 to lblReg5; captions and values are paired by index, so both lists must
        // keep the same order.
        s1.tekst(s("lblReg") + QString::number(i + 1), 7850, 40 + i * 260, 1500, 250, s(lbl1[i]),
                 font(8));
        s1.tekst(s(val1[i]), 9400, 40 + i * 260, 1500, 250, QString(), font(8, true));
    }

    // Tall-logo letterhead.
    Sekcija& s8 = r.dodajSekciju(s("Section8"), Oblast::ZaglavljeIzvestaja, 2170);
    s8.slika(s("pctVisoka"), QString(), 0, 100, 3000, 1800);
    s8.okvir(s("Box81"), 0, 50, 3100, 2050);
    s8.okvir(s("Box82"), 3150, 50, 4600, 2050);
    s8.okvir(s("Box83"), 7800, 50, 3150, 2050);
    s8.tekst(s("txtNazivMaticneFirme"), 3200, 100, 4500, 400, QString(), font(16, true));
    y = 520;
    for (const char* o :
         {"txtAdresaFirme1", "txtTelefoni1", "txtEmail1", "txtWeb", "lblTekRac1", "lblTekRac2"}) {
        s8.tekst(s(o), 3200, y, 4500, 250, QString(), font(9));
        y += 260;
    }
    const char* lbl8[] = {"Mati~ni broj:", "Reg. broj:", "[ifra del.:", "PIB:", "PEPDV:"};
    const char* val8[] = {"txtMaticniBroj1", "txtRegistarskiBroj1", "txtSifraDelatnosti1",
                          "txtPoreskiBroj1", "txtPDVBroj1"};
    for (int i = 0; i < 5; ++i) {
        // The index follows the 1 of the prefix, giving lblReg11 to lblReg15. PripremiMemorandum
        // moves them by these names.
        s8.tekst(s("lblReg1") + QString::number(i + 1), 7850, 500 + i * 280, 1300, 260, s(lbl8[i]),
                 font(9));
        s8.tekst(s(val8[i]), 9200, 500 + i * 280, 1700, 260, QString(), font(9, true));
    }
    Objekat& iso = s8.tekst(s("txtISOOznaka"), 9000, 80, 1900, 220, QString(), font(8));
    iso.poravnanje = Poravnanje::Desno;
}

QString Logo(const Okruzenje& o, const char* bmp, const char* jpg) {
    // A logo path that is set takes precedence over the picture folder. When its file is missing
    // the result is empty, without falling back to the folder's logo.
    if (!o.komLogo.isEmpty()) return QFileInfo(o.komLogo).isFile() ? o.komLogo : QString();
    return slika(o.slike, {bmp, jpg});
}

Okruzenje IzSesije() {
    // blnCirilica is not filled here; the caller sets it after its script question.
    Okruzenje o;
    const Sesija& se = sesija();
    o.slike = se.strSlikePath;
    o.logoPozicija = se.strLogoPozicija;
    o.pozicijaKupca = se.strPozicijaKupca;
    o.tipIR = se.strTipIR;
    // A reference to the shared record set, so MoveFirst below also moves the cursor for its other
    // users. The tests for an open set, a row and the column must come before the reading.
    RecordSet& k = clsKomitent::deljeni().rsJedno;
    if (k.IsOpen() && k.RecordCount() > 0 && k.indeksPolja(s("Kom_Logo")) >= 0) {
        k.MoveFirst();
        o.komLogo = modStandardneFunkcije::DajTekstPolja(k.value(s("Kom_Logo")));
    }
    o.isoOznaka = clsDokument().NadjiISOOznaku(s("IR"));
    return o;
}

std::span<const Kolona> Kolone() { return kKoloneRptIRDorazo; }

// Makes a report without invoice texts. The rates go into the formulas and the captions now and
// are not read again, so a table with other rates needs a new report.
Izvestaj napravi(const report::Stope& stope, std::span<const Kolona> kolone) {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit), as the layout's own
    formule(r, stope);
    zaglavlje(r);
    detalji(r, kolone);
    podnozje(r, stope);
    return r;
}

void PripremiMemorandum(Izvestaj& r, const Okruzenje& o) {
    const QString heder = slika(o.slike, {"Heder.bmp", "Heder.jpg"});
    // The objects are used without a test, so the report must already hold the sections of
    // Memorandum.
    r.objekat(s("pctHeder"))->putanja = heder;
    // Without a header picture the strip is hidden with its space.
    sakrij(r, "secHederSaSlikom", heder.isEmpty());
    r.objekat(s("Picture1"))->putanja = Logo(o, "Logo.bmp", "Logo.jpg");
    r.objekat(s("pctVisoka"))->putanja = Logo(o, "LogoVisoki.bmp", "LogoVisoki.jpg");
    Objekat* iso = r.objekat(s("txtISOOznaka"));
    iso->tekst = o.isoOznaka;
    if (o.isoOznaka.isEmpty()) iso->vidljiv = false;
    // Mirrors the tall letterhead only: logo to the right, registration data to the left, address
    // in the middle as before. The small one keeps its places.
    if (o.logoPozicija == s("DESNO")) {
        pomeriRptIRDorazo(r, {"pctVisoka"}, 8010);
        pomeriRptIRDorazo(r, {"lblReg11", "lblReg12", "lblReg13", "lblReg14", "lblReg15"}, 240);
        // The captions start at 240 and are 1300 wide, so they end at 1540, ahead of the values at
        // 1700.
        pomeriRptIRDorazo(r,
                          {"txtMaticniBroj1", "txtRegistarskiBroj1", "txtSifraDelatnosti1",
                           "txtPoreskiBroj1", "txtPDVBroj1"},
                          1700);
        // The boxes follow their columns.
        pomeriRptIRDorazo(r, {"Box83"}, 0);
        // The logo box is 3100 wide and so runs from 7850 to 10950, the edge that Box83 had
        // before.
        pomeriRptIRDorazo(r, {"Box81"}, 7850);
    }
}

// Adapts a filled report to its texts, its lines and the session's settings. It measures texts and
// copies from them, so it must run after the caller has written them and before the layout.
void Pripremi(Izvestaj& r, const RecordSet& linije, const Okruzenje& o) {
    // Pictures; a missing file never fails the print.
    PripremiMemorandum(r, o);
    const QString futer = slika(o.slike, {"Futer.bmp", "Futer.jpg"});
    r.objekat(s("pctFuter"))->putanja = futer;
    sakrij(r, "secPageFooter", futer.isEmpty());
    r.objekat(s("pctOkvir"))->putanja = slika(o.slike, {"Kvadrat.bmp", "Kvadrat.jpg"});

    // Blocks to the left or right.
    if (o.pozicijaKupca.toUpper() == s("DESNO")) {
        pomeriRptIRDorazo(r,
                          {"lblRacun", "lblMesto", "lblDatumIzdavanja", "lblRokPlacanja", "lblDPO",
                           "txtLager", "lblMestoPrometaDobara"},
                          180);
        pomeriRptIRDorazo(
            r, {"txtMestoRacuna", "txtDatum", "txtValuta", "txtDPO", "txtMestoPrometaDobara"},
            2700);
        pomeriRptIRDorazo(r, {"pctOkvir"}, 5500);
        pomeriRptIRDorazo(r,
                          {"lblKupac", "txtNaziv", "txtAdresa", "txtMesto", "txtTelefonKupca",
                           "txtOsoba", "txtPIB"},
                          5600);
        for (const char* ime : {"txtMestoRacuna", "txtDatum", "txtValuta", "txtDPO",
                                "txtMestoPrometaDobara", "lblRacun", "txtLager"}) {
            // The new left edge must be set before this. The width is cut to end at 5400, short of
            // the buyer's frame at 5500: txtDatum at 2700 goes from 2800 to 2700, lblRacun at 180
            // from 5600 to 5220.
            Objekat* x = r.objekat(s(ime));
            x->sirina = std::min(x->sirina, 5400 - x->levo);
        }
    }
    Objekat* naziv = r.objekat(s("txtNaziv"));
    // The longer limit is tested first, as a name of 120 characters passes both. Up to 50
    // characters keep the designed size of 14.
    if (naziv->tekst.size() > 100)
        naziv->font.velicina = 10;
    else if (naziv->tekst.size() > 50)
        naziv->font.velicina = 12;
    Objekat* mesto = r.objekat(s("txtMestoPrometaDobara"));
    // An empty place of supply takes over the place of issue, so that one must be set by now.
    if (mesto->tekst.isEmpty()) mesto->tekst = tekstRptIRDorazo(r, "txtMestoRacuna");

    // Price decimals: seven at most; more than the field's own format shows.
    Objekat* brojMesta = r.objekat(s("txtBrojMestaCena"));
    // An empty or unreadable text gives 0 and leaves the format alone.
    int n = brojMesta->tekst.trimmed().toInt();
    if (n > 7) {
        n = 7;
        brojMesta->tekst = s("7");
    }
    // A count of 3 gives "##,##0.000", a count of 9 is printed with seven decimals.
    if (n > kDecimaleCene) r.objekat(s("fldCena"))->format = s("##,##0.") + QString(n, u'0');

    const QString tip = o.tipIR.toUpper();
    if (tip == s("MORIK") || tip == s("SELVAR")) {
        // The alternatives lie in the same places as the fields they replace, so each pair is
        // switched together; the headings are changed to match the price with tax.
        r.objekat(s("fldNetoCena"))->vidljiv = false;
        r.objekat(s("txtCenaSaPDV"))->vidljiv = true;
        r.objekat(s("fldKolicina"))->vidljiv = false;
        r.objekat(s("txtKolicina"))->vidljiv = true;
        r.objekat(s("txtRabatPDVIznos"))->tekst = s("Cena");
        r.objekat(s("txtRabatPDVIznos2"))->tekst = s("sa PDV");
    }
    if (tip == s("PLEVA"))
        if (Objekat* firma = r.objekat(s("txtFirma"))) firma->vidljiv = false;

    // The amount in words from the layout's own total.
    QString slovima = stampaIR::formule::SlovimaIzTabele(linije);
    // Converted here because the words are made only now, after any translation the caller has run
    // on the report.
    if (o.blnCirilica) slovima = modFont::LatinicaUCirilicuUnicode(modFont::ZaPrikaz(slovima));
    r.objekat(s("txtSlovima"))->tekst = slovima;

    // Blocks that would print empty; the limits count the caller's prefix.
    const auto kratko = [&r](const char* o, int granica) {
        // An object the report lacks counts as an empty text, so its section is hidden as well.
        return tekstRptIRDorazo(r, o).size() < granica;
    };
    // The limits include the captions written by the caller. "Osnov: " has 7 characters, so with a
    // limit of 10 the line prints from a value of three characters on; "Mesto isporuke: " has 16
    // and needs four to reach 20.
    const std::tuple<const char*, const char*, int> duzine[] = {
        {"secAdresaIsporuke", "txtAdresaIsporuke", 3},
        {"secMestoIsporuke", "txtMestoIsporuke", 20},
        {"secNacinPlacanja", "txtNacinPlacanja", 20},
        {"secProdavac", "txtProdavac", 20},
        {"secNacinIsporuke", "txtNacinIsporuke", 20},
        {"secPorudzbenica", "txtPorudzbenica", 18},
        {"secOsnov", "txtOsnov", 10},
        {"secVozac", "txtVozac", 10},
        {"secVOPs", "txtVOPs", 5},
        {"secTR", "txtTekuciRacuni", 5},
        {"secOdgovornoLice", "txtOL", 5},
        {"secKassa", "txtKassa", 4},
        {"secTR3", "lblTekRac3", 3},
        {"secTR4", "lblTekRac4", 3},
        {"secNapomena", "txtNapomena", 6}};
    for (const auto& [sek, obj, granica] : duzine) sakrij(r, sek, kratko(obj, granica));
    if (kratko("txtNapomena", 6)) r.objekat(s("lblNapomena"))->vidljiv = false;
    // Commas are removed as thousands separators before the conversion: "1,234.50" reads as
    // 1234.5. An empty text reads as 0 and hides the section.
    const QString uValuti = tekstRptIRDorazo(r, "txtUValuti").trimmed().remove(u',');
    sakrij(r, "secUValutiZaKassu", nula(uValuti.toDouble()));
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije, const Okruzenje& o) {
    // Has to come first, as the layout takes the visibility, fonts and formats that Pripremi sets.
    Pripremi(r, linije, o);
    return r.slozi(linije);
}

// Sample lines with two rates, a discount with a decimal and an advance, so that both rate slots,
// the discount lines and the advance lines have something to show.
RecordSet Primer() {
    stampaIR::TabelaStampe t;
    stampaIR::Red a;
    a.redBr = 1;
    a.opis = s("Vijak M8");
    a.kolicina = 10;
    a.jm = s("kom");
    a.cena = 100.0;
    a.rabat = 12.5;
    a.stopa = 20;
    // 87.5 × 1000 / 100 = 875, with 175 of tax and 1050 in all.
    a.osnovica = stampaIR::Osnovica(100, 10, 12.5);
    a.porez = a.osnovica * 0.2;
    a.vrednost = a.osnovica + a.porez;
    t.Dodaj(a);
    // Copied from the first row for its quantity, unit and price; the amounts are set anew for no
    // discount at 10 %.
    stampaIR::Red b = a;
    b.redBr = 2;
    b.opis = s("Hleb");
    b.rabat = 0.0;
    b.stopa = 10;
    b.osnovica = 1000;
    b.porez = 100;
    b.vrednost = 1100;
    t.Dodaj(b);
    // The advance of 120 brings the payable sum to 1050 + 1100 - 120 = 2030.
    t.Dodaj(stampaIR::PrimerAvansa());
    return t.skup();
}

}  // namespace zorel::rptIR_Dorazo

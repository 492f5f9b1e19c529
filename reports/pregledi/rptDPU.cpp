/*
 * Lays out the daily catering account on a landscape page and fills it from a recordset. napravi
 * builds the fixed layout from one column table, which places the stacked captions, the row values
 * and the two totals. Slozi takes that layout, writes the firm's name and address, the location
 * and the day into the empty header objects by name, and then runs the rows through it. The rows
 * are printed in the order given, without groups.
 */
#include "reports/pregledi/rptDPU.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/TabelaIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::rptDPU {
namespace {

using namespace report;

// On a landscape page the A4 height is the width, so this belongs with the orientation set in
// napravi.
constexpr int kSirinaDPU = kA4Visina - 956;

// naslov1 to naslov3 are the caption's lines from the top, and an empty one leaves its line free.
// broj makes a column right-aligned with two decimals; Red_Br is left out of that and prints as it
// comes.
struct KolonaDPU {
    // Read from the rows by this name. The clsDPU lists do not have all of these fields: they
    // carry Utroseno and Stanje, while this report reads Utrosena_Kolicina, Kolicina_Zaliha,
    // Stanje_Pre and others, so the rows have to be put into this shape first.
    const char* polje;
    const char* naslov1;
    const char* naslov2;
    const char* naslov3;
    int levo, sirina;
    bool broj;
};
// "Naziv jela i pi}a" stands over the code and the name; "UTRO[ENO" and "ZALIHE" over their
// two columns each.
const KolonaDPU kKoloneDPU[] = {
    {"Red_Br", "Rbr", "", "", 0, 500, false},
    {"Rob_Sifra", "", "", "", 550, 800, false},
    {"Rob_Naziv", "", "", "", 1350, 3700, false},
    {"Slg_Prod_Cen", "Prodajna", "cena", "", 5100, 1250, true},
    {"Stanje_Pre", "Stanje iz", "prethodnog", "dana", 6400, 1250, true},
    {"Primljeno", "Primljeno", "u toku", "dana", 7700, 1250, true},
    {"Ukupno", "Ukupno", "", "", 9000, 1250, true},
    {"Utrosena_Kolicina", "", "Koli~ina", "", 10300, 1200, true},
    {"Utrosena_Vrednost", "", "Vrednost", "", 11550, 1450, true},
    {"Kolicina_Zaliha", "", "Koli~ina", "", 13050, 1200, true},
    {"Vrednost_Zaliha", "", "Vrednost", "", 14300, 1450, true},
    {"Por_Stopa", "Stopa", "PDV", "", 15800, 1082, true},
};
constexpr int kRedNaslova = 230;

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;
    // The columns reach past 15000, so in portrait the right-hand ones would not fit on the page.
    r.strana.orijentacija = Orijentacija::Polozeno;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1900);
    z.tekst(s("txtNazivFirme"), 0, 0, 7000, 260, QString(), fontTabele(9, true));
    z.tekst(s("txtAdresaFirma"), 0, 260, 7000, 260, QString(), fontTabele(9));
    // Placed from the right edge: the label starts 3300 before it and is 1600 wide, so it ends
    // where the date field starts, 1700 before the edge.
    z.tekst(s("lblDatumStampe"), kSirinaDPU - 3300, 0, 1600, 260, s("Datum {tampe:"),
            fontTabele(8));
    Objekat& d = z.polje(s("fldDatumStampe"), Izvor::DatumStampe, kSirinaDPU - 1700, 0, 1700, 260,
                         fontTabele(8));
    d.format = s("dd.MM.yyyy");
    d.poravnanje = Poravnanje::Desno;
    z.tekst(s("lblNaslov"), 0, 700, kSirinaDPU, 400,
            s("DNEVNI OBRA^UN PROMETA I ZALIHA ROBE U UGOSTITELJSTVU"), fontTabele(14, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("txtLager"), 0, 1250, 9000, 300, QString(), fontTabele(10, true));
    z.tekst(s("txtNaDan"), kSirinaDPU - 6000, 1250, 6000, 300, QString(), fontTabele(10, true))
        .poravnanje = Poravnanje::Desno;

    Sekcija& zs =
        r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 4 * kRedNaslova + 60);
    // Spans the code and name columns, from 550 to 1350 + 3700 = 5050, which is why those two have
    // no captions of their own in the table.
    zs.tekst(s("lblNaziv1"), 550, 0, 4500, kRedNaslova, s("Naziv jela i pi}a"),
             fontTabele(8, true));
    zs.tekst(s("lblNaziv2"), 550, kRedNaslova, 4500, kRedNaslova, s("za konzumaciju na licu mesta"),
             fontTabele(8, true));
    // The width covers two columns and the gap between them: 1200 + 50 + 1450 = 2700. The caption
    // over the stock columns is measured the same way, so both must follow any change to those
    // columns.
    zs.tekst(s("lblUtroseno"), 10300, 0, 2700, kRedNaslova, s("UTRO[ENO"), fontTabele(8, true))
        .poravnanje = Poravnanje::Centar;
    zs.tekst(s("lblZalihe"), 13050, 0, 2700, kRedNaslova, s("ZALIHE"), fontTabele(8, true))
        .poravnanje = Poravnanje::Centar;
    for (const KolonaDPU& k : kKoloneDPU) {
        const char* const naslovi[] = {k.naslov1, k.naslov2, k.naslov3};
        for (int i = 0; i < 3; ++i) {
            // Skipping an empty line does not move the later ones up. Utrosena_Kolicina has only
            // naslov2, so its caption stands at 1 * 230, just under the spanning caption, which
            // takes the line at 0.
            if (!*naslovi[i]) continue;
            // The line number keeps the names unique within a column: Primljeno gives
            // lblPrimljeno1, lblPrimljeno2 and lblPrimljeno3.
            Objekat& o = zs.tekst(s("lbl") + QLatin1String(k.polje) + QString::number(i + 1),
                                  k.levo, i * kRedNaslova, k.sirina, kRedNaslova,
                                  QLatin1String(naslovi[i]), fontTabele(8, true));
            o.poravnanje = k.broj ? Poravnanje::Desno : Poravnanje::Levo;
        }
    }
    zs.linija(s("linNaslovi"), 0, 4 * kRedNaslova + 40, kSirinaDPU, 4 * kRedNaslova + 40);

    Sekcija& dt = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 250);
    for (const KolonaDPU& k : kKoloneDPU) {
        Objekat& o = dt.polje(s("fld") + QLatin1String(k.polje), QLatin1String(k.polje), k.levo, 0,
                              k.sirina, 240, fontTabele(8));
        if (k.broj) {
            o.format = s("##,##0.00");
            o.poravnanje = Poravnanje::Desno;
        }
    }

    Sekcija& pi = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1500);
    pi.linija(s("linUkupno"), 0, 10, kSirinaDPU, 10);
    pi.tekst(s("lblUkupno"), 1350, 40, 3700, 250, s("Ukupno:"), fontTabele(8, true));
    // Only the two value columns are totalled. The inner loop finds the column so that the total
    // stands under its values; a name that is not in kKoloneDPU would add no total at all.
    for (const char* p : {"Utrosena_Vrednost", "Vrednost_Zaliha"}) {
        for (const KolonaDPU& k : kKoloneDPU) {
            if (qstrcmp(k.polje, p) != 0) continue;
            const QString ime = s("Ukupno_") + QLatin1String(p);
            r.zbir(ime, QLatin1String(p));
            Objekat& o =
                pi.polje(s("fld") + ime, ime, k.levo, 40, k.sirina, 250, fontTabele(8, true));
            o.format = s("##,##0.00");
            o.poravnanje = Poravnanje::Desno;
        }
    }
    pi.tekst(s("lblPK1"), 0, 700, 4500, 260, s("Red. br. iz PK-1_________"), fontTabele(9));
    pi.tekst(s("lblSastavio"), 6000, 700, 3500, 260, s("Obra~un sastavio"), fontTabele(9))
        .poravnanje = Poravnanje::Centar;
    pi.tekst(s("lblPotpis"), kSirinaDPU - 3500, 700, 3500, 260, s("Potpis ovla{}enog lica"),
             fontTabele(9))
        .poravnanje = Poravnanje::Centar;
    // The signature lines are as wide as the captions above them: 6000 + 3500 = 9500 here, and the
    // last 3500 of the page width for the other.
    pi.linija(s("linSastavio"), 6000, 1250, 9500, 1250);
    pi.linija(s("linPotpis"), kSirinaDPU - 3500, 1250, kSirinaDPU, 1250);

    Sekcija& ps = r.dodajSekciju(s("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(s("lblStrana"), kSirinaDPU - 1500, 20, 1000, 260, s("str."), fontTabele(8))
        .poravnanje = Poravnanje::Desno;
    ps.polje(s("fldStrana"), Izvor::Strana, kSirinaDPU - 450, 20, 450, 260, fontTabele(8))
        .poravnanje = Poravnanje::Desno;
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const QString& lager,
                                     const QString& naDan) {
    Izvestaj r = napravi();
    // The firm's name and address in the 7-bit code of the report font.
    RecordSet pl = modStampa::PravnoLiceFirme();
    // Gives an empty text when the recordset is not open, has no rows or lacks the field, so the
    // report still prints without the firm's data. The open check comes first because the others
    // read the recordset. The first row is the one used.
    const auto tekst = [&pl](const char* polje) {
        if (!pl.IsOpen() || pl.RecordCount() == 0 || pl.indeksPolja(QLatin1String(polje)) < 0)
            return QString();
        pl.MoveFirst();
        return modStandardneFunkcije::DajTekstPolja(pl.value(QLatin1String(polje)));
    };
    // Two steps, in this order: WinUYu is given the result of UnicodeUWin, not the Unicode text
    // itself.
    const auto yu = [](const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); };
    r.objekat(s("txtNazivFirme"))->tekst = yu(tekst("Pl_Naziv"));
    // The address is joined first and converted once as a whole.
    r.objekat(s("txtAdresaFirma"))->tekst = yu(modStampa::SpojiAdresu(
        tekst("Pl_Adresa"), tekst("Mes_Postanski_Broj"), tekst("MES_NAZIV")));
    // These two arrive in the 7-bit code already, so they do not go through yu.
    r.objekat(s("txtLager"))->tekst = lager;
    r.objekat(s("txtNaDan"))->tekst = naDan;
    return r.slozi(redovi);
}

}  // namespace zorel::rptDPU

/*
 * Lays out two landscape reports on a common base: osnova makes the header, column titles and
 * detail fields from a column table, and each napravi adds what is its own. They differ in their
 * totals. The partner balances are summed by the report itself through named sums, while the
 * foreign-currency card receives ready totals in a second record set. Its footer is therefore
 * built in Slozi, when the number of currencies is known, and not in napravi.
 */
#include "finance/kartice/rptPLStanje.h"

#include "data/Tekst.h"
#include "finance/kartice/StampaKartice.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel {
namespace {

using namespace report;
using StampaKartice::font;
using StampaKartice::Kolona;

const QString kIznosRptPLStanje = QStringLiteral("##,##0.00");
// The page lies on its side, so the sheet's height is the width available to a line. It goes
// together with the orientation set in osnova.
constexpr int kSirinaRptPLStanje = kA4Visina - 956;

// The firm's data must be written first and converted after; txtNaziv and txtAdresa have to exist
// in the layout, as their pointers are used directly.
void firmaRptPLStanje(Izvestaj& r) {
    modStampa::UpisiFirmu(r);
    for (const char* ime : {"txtNaziv", "txtAdresa"})
        r.objekat(QLatin1String(ime))->tekst =
            StampaKartice::uYu(r.objekat(QLatin1String(ime))->tekst);
}

// The report header, the column titles and the detail fields; the page number at the foot.
Izvestaj osnova(const char* naslov, std::span<const Kolona> kolone, int visinaNaslova) {
    Izvestaj r;
    r.poljaUYu = true;
    r.strana.orijentacija = Orijentacija::Polozeno;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1500);
    StampaKartice::ZaglavljeFirme(z, kSirinaRptPLStanje);
    z.tekst(s("txtNaslov"), 0, 620, kSirinaRptPLStanje, 360, QLatin1String(naslov), font(13, true))
        .poravnanje = Poravnanje::Centar;
    // 20 higher than the titles, to leave room for the rule 10 below them: titles of 260 give a
    // section of 280 with the rule at 270.
    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, visinaNaslova + 20);
    Sekcija& d = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 240);
    // The value returned here ends the rule, so the rule follows the columns and not the page
    // width.
    const int w = StampaKartice::Kolone(zs, 0, visinaNaslova, d, kolone);
    zs.linija(s("linZaglavlje"), 0, visinaNaslova + 10, w, visinaNaslova + 10);
    StampaKartice::BrojStrane(r, kSirinaRptPLStanje);
    return r;
}

// The amount fields named here are looked up again in napravi as fldDonos, fldDuguje, fldPotrazuje
// and fldStanje, so a rename must be made in both places.
const Kolona kStanje[] = {
    {"Sifra", "[ifra", 700, ""},
    {"Naziv", "Naziv", 3800, ""},
    {"Mes_Naziv", "Mesto", 1500, ""},
    {"Adresa", "Adresa", 2200, ""},
    {"Donos", "Donos", 1350, "##,##0.00"},
    {"Duguje", "Duguje", 1350, "##,##0.00"},
    {"Potrazuje", "Potrazuje", 1350, "##,##0.00"},
    {"Stanje", "Stanje", 1350, "##,##0.00"},
    {"Broj_Faktura", "fakt", 500, ""},
};

// Titles with a line break need two lines, which is why this report asks osnova for a title height
// of 500 and the other for 260. The rate and its difference are shown with four decimals.
const Kolona kDevizna[] = {
    {"Datum", "Datum", 850, "dd.MM.yyyy"},
    {"Opis", "Dokument", 800, ""},
    {"Red_Br", "Rbr\ndok", 550, ""},
    {"Br_Dok", "Broj\noznaka", 1100, ""},
    {"Val_Oznaka", "Valuta", 650, ""},
    {"Duguje_Dev", "Duguje\n(u devizama)", 1300, "##,##0.00"},
    {"Potrazuje_Dev", "Potra`uje\n(u devizama)", 1300, "##,##0.00"},
    {"Kurs", "Kurs", 1000, "##,##0.0000"},
    {"Kursna_Razlika", "Kursna\nrazlika", 1200, "##,##0.0000"},
    {"Duguje_Din", "Duguje\n(u dinarima)", 1400, "##,##0.00"},
    {"Potrazuje_Din", "Potra`uje\n(u dinarima)", 1400, "##,##0.00"},
};

// Columns of the totals by currency. They are placed one after another from the left edge by their
// own widths, so they do not line up with the card's columns above. The exchange difference has
// two decimals here, against four in the card.
const Kolona kZbir[] = {
    {"Val_Oznaka", "Valuta", 900, ""},
    {"Duguje_Dev", "Duguje\n(u devizama)", 1400, "##,##0.00"},
    {"Potrazuje_Dev", "Potra`uje\n(u devizama)", 1400, "##,##0.00"},
    {"Saldo_Dev", "Saldo\n(u devizama)", 1400, "##,##0.00"},
    {"Kursna_Razlika", "Kursna\nrazlika", 1300, "##,##0.00"},
    {"Duguje_Din", "Duguje\n(u dinarima)", 1500, "##,##0.00"},
    {"Potrazuje_Din", "Potra`uje\n(u dinarima)", 1500, "##,##0.00"},
    {"Saldo_Din", "Saldo\n(u dinarima)", 1500, "##,##0.00"},
};

}  // namespace

namespace rptPLStanje {

// Adds to the base the line of filter texts, which Slozi fills by name, and a footer with the four
// sums.
Izvestaj napravi() {
    Izvestaj r = osnova("Stanje poslovnih partnera", kStanje, 260);
    Sekcija& z = *r.sekcija(s("ZaglavljeIzvestaja"));
    z.tekst(s("txtTip"), 0, 1000, 5000, 240, QString(), font(9, true));
    z.tekst(s("txtStatus"), 5200, 1000, 4000, 240, QString(), font(9));
    z.tekst(s("txtGodina"), 0, 1250, 1500, 240, s(" "), font(9));
    z.tekst(s("txtInterval"), 1500, 1250, 5000, 240, QString(), font(9));
    z.tekst(s("txtStatusRacuna"), 6600, 1250, 4000, 240, QString(), font(9));
    z.tekst(s("txtPredracuni"), kSirinaRptPLStanje - 2500, 1250, 2500, 240, QString(), font(9));
    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 360);
    Sekcija* d = r.sekcija(s("Detalji"));
    for (const char* p : {"Donos", "Duguje", "Potrazuje", "Stanje"}) {
        const QString polje = QLatin1String(p);
        // The sum copies the left edge and width of its detail field, so it stays under its column
        // when a width in the table changes.
        const Objekat* o = d->objekat(s("fld") + polje);
        r.zbir(s("Suma") + polje, polje);
        Objekat& sum = f.polje(s("fldSuma") + polje, s("Suma") + polje, o->levo, 60, o->sirina, 240,
                               font(8, true));
        sum.format = kIznosRptPLStanje;
        sum.poravnanje = Poravnanje::Desno;
    }
    f.linija(s("linSume"), 0, 20, kSirinaRptPLStanje, 20);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const Tekstovi& t) {
    Izvestaj r = napravi();
    firmaRptPLStanje(r);
    // Writes a text and hides the object when it is empty, so unused filters leave no trace. The
    // name must exist in the layout.
    const auto upisi = [&](const char* ime, const QString& tekst) {
        Objekat* o = r.objekat(QLatin1String(ime));
        o->tekst = tekst;
        o->vidljiv = !tekst.isEmpty();
    };
    upisi("txtTip", t.tip);
    upisi("txtInterval", t.interval);
    upisi("txtPredracuni", t.predracuni);
    // The label is joined just when there is a status; otherwise the text would never be empty and
    // upisi would print a bare "Status: ".
    upisi("txtStatus", t.status.isEmpty() ? QString() : s("Status: ") + t.status);
    upisi("txtStatusRacuna",
          t.statusRacuna.isEmpty() ? QString() : s("Status dokumenta: ") + t.statusRacuna);
    return r.slozi(modRs::KopirajRsUYu(redovi));
}

}  // namespace rptPLStanje

namespace rptDeviznaKartica {

Izvestaj napravi() {
    Izvestaj r = osnova("Devizna finansijska kartica", kDevizna, 500);
    Sekcija& z = *r.sekcija(s("ZaglavljeIzvestaja"));
    z.tekst(s("txtTip"), 0, 1050, 1800, 260, QString(), font(9, true));
    z.tekst(s("txtPL"), 1800, 1050, kSirinaRptPLStanje - 1800, 260, QString(), font(9, true));
    // The row number column takes the last 500 of the page width, apart from the table's columns,
    // because it is not a field of the card.
    r.sekcija(s("ZaglavljeStrane"))
        ->tekst(s("lblRbr"), kSirinaRptPLStanje - 500, 0, 500, 240, s("Rbr"), font(8, true));
    Sekcija& d = *r.sekcija(s("Detalji"));
    // The number comes from the report's own row counter, so the card's record set needs no such
    // field.
    d.polje(s("fldRbr"), Izvor::RedniBroj, kSirinaRptPLStanje - 500, 0, 500, 240, font(8))
        .poravnanje = Poravnanje::Desno;
    return r;
}

// The card's rows drive the detail section, while zbir is written out as fixed texts in the
// footer. The header's partner text is converted here, as the rows are at the end.
std::shared_ptr<StranicaModel> Slozi(const RecordSet& kartica, const RecordSet& zbir,
                                     const QString& tip, const QString& partner) {
    Izvestaj r = napravi();
    firmaRptPLStanje(r);
    // The comparison is exact and case-sensitive; a value other than these two, an empty one
    // included, gets the label that names both kinds.
    r.objekat(s("txtTip"))->tekst = tip == QLatin1String("kupci")        ? s("Kupac:")
                                    : tip == QLatin1String("dobavljaci") ? s("Dobavlja~:")
                                                                         : s("Kupac/dobavlja~:");
    r.objekat(s("txtPL"))->tekst = StampaKartice::uYu(partner);
    // The totals list under the card: its titles and one line of texts per currency.
    RecordSet z = zbir;
    // Room for the titles, 260 per currency and a reserve of 300. With two currencies that is
    // 1320: their lines start at 780 and 1040, and the second ends at 1280. A closed set counts as
    // no rows and leaves 800, enough for the titles, which end at 760.
    const int visina = 500 + 260 * (z.IsOpen() ? z.RecordCount() : 0) + 300;
    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, visina);
    f.tekst(s("lblUkupno"), 0, 0, 1500, 260, s("Ukupno:"), font(9, true));
    // Running left edge, advanced by each column's width: Valuta at 0, the next column at 900,
    // then 2300.
    int levo = 0;
    for (const Kolona& k : kZbir) {
        f.tekst(s("lblZbir") + QLatin1String(k.polje), levo, 280, k.sirina, 480,
                QLatin1String(k.naslov), font(8, true));
        levo += k.sirina;
    }
    // Counts the currency lines; it sets both their height on the page and the number in their
    // object names.
    int red = 0;
    if (z.IsOpen())
        for (z.MoveFirst(); !z.Eof(); z.MoveNext(), ++red) {
            // Back to the left edge for a new currency, since the previous line or the titles left
            // it past the last column.
            levo = 0;
            for (const Kolona& k : kZbir) {
                const QVariant v = z.value(QLatin1String(k.polje));
                const bool broj = k.format[0] == '#';
                // The row number in the name keeps the objects distinct, for example
                // txtZbir0_Saldo_Din and txtZbir1_Saldo_Din. The value is formatted here, as it
                // goes in as finished text and not as a field with a pattern.
                Objekat& o = f.tekst(
                    QStringLiteral("txtZbir%1_%2").arg(red).arg(QLatin1String(k.polje)), levo,
                    780 + 260 * red, k.sirina, 240,
                    broj ? tekstVrednosti(v, QLatin1String(k.format)) : v.toString(), font(8));
                if (broj) o.poravnanje = Poravnanje::Desno;
                levo += k.sirina;
            }
        }
    // Comes last, once the footer is complete, because this call turns the layout into pages.
    return r.slozi(modRs::KopirajRsUYu(kartica));
}

}  // namespace rptDeviznaKartica
}  // namespace zorel

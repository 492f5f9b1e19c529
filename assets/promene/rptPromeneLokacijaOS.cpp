/*
 * Builds the layout of the transfer report in code and shows it over the rows of the grouped list.
 * One table of columns places the titles, the detail fields and the totals, so the three stay
 * aligned. Prikazi joins the layout with the firm's data and the rows and opens it in the viewer,
 * while the registry gets the same layout without a period or firm data. Rows have to arrive
 * ordered by source unit, because the group follows the printed name.
 */
#include "assets/promene/rptPromeneLokacijaOS.h"

#include "ui/report/Izv_Opsti.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptPromeneLokacijaOS {

using namespace report;

namespace {

#define S QStringLiteral

// One column of the report: the record set's field, its title, and its left edge and width in
// layout units.
struct KolonaPrenosa {
    const char* polje;
    const char* naslov;
    int levo, sirina;
};
const KolonaPrenosa kKolonePrenosa[] = {
    {"Oj_Ponor", "Odredi{na org. jed.", 600, 3700},
    {"Nabavna_Vrednost", "Nabavna vrednost", 4400, 2100},
    {"Otpisana_Vrednost", "Otpisana vrednost", 6550, 2100},
    {"Trenutna_Vrednost", "Trenutna vrednost", 8700, 2100},
};
// The last column ends at 8700 + 2100 = 10800, which leaves 50 to this edge. It is also the width
// of the lines and the centred titles, so it has to grow with the columns.
constexpr int kSirinaPrenosa = 10850;

// The three values' totals of `opseg` in a footer, under their columns, after "Ukupno:".
void ukupno(Izvestaj& r, Sekcija& s, const QString& prefiks, Opseg opseg, int grupa,
            const Font& f) {
    // The prefix keeps the object names of the two footers apart, as in "linGrupa" and "linSuma".
    s.linija(S("lin") + prefiks, 4400, 20, kSirinaPrenosa, 20);
    s.tekst(S("lbl") + prefiks, 2700, 60, 1600, 240, S("Ukupno:"), f);
    for (const KolonaPrenosa& k : kKolonePrenosa) {
        // The target unit is text and has no total; its place is taken by the caption.
        if (QLatin1String(k.polje) == QLatin1String("Oj_Ponor")) continue;
        const QString ime = prefiks + QLatin1String(k.polje);
        // The total is entered under the name the field below prints, for example
        // "GrupaNabavna_Vrednost", so both have to use the same `ime`.
        r.zbir(ime, QLatin1String(k.polje), Operacija::Suma, opseg, grupa);
        Objekat& o = s.polje(S("fld") + ime, ime, k.levo, 60, k.sirina - 50, 240, f);
        o.format = S("##,##0.00");
        o.poravnanje = Poravnanje::Desno;
    }
}

}  // namespace

QString period(const QDate& od, const QDate& do_) {
    // An invalid date prints as nothing, which leaves just the words around it.
    return S("Od:") + od.toString(S("dd.MM.yyyy")) + S(" do: ") + do_.toString(S("dd.MM.yyyy"));
}

Izvestaj napravi(const QString& period, const ledger::izvestaji::PodaciFirme& firma) {
    Izvestaj r;
    r.ime = S("rptPromeneLokacijaOS");
    r.poljaUYu = true;
    const Font obican{S("Arial"), 8};
    const Font podebljan{S("Arial"), 8, true};

    Sekcija& zi = r.dodajSekciju(S("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1500);
    ledger::izvestaji::DodajZaglavljeFirme(zi, 0);
    zi.tekst(S("lblDatumStampe"), 7900, 0, 1500, 240, S("Datum {tampe:"), obican);
    zi.polje(S("fldDatumStampe"), Izvor::DatumStampe, 9400, 0, 1450, 240, obican);
    zi.tekst(S("lblNaslov"), 0, 650, kSirinaPrenosa, 360,
             S("Prenos OS izme|u organizacionih jedinica"), {S("Arial"), 12, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(S("txtPeriod"), 0, 1080, kSirinaPrenosa, 260, period, podebljan).poravnanje =
        Poravnanje::Centar;

    Sekcija& zs = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 330);
    zs.tekst(S("lblOj_Izvor"), 0, 20, 2500, 260, S("Izvori{na org"), podebljan);
    for (const KolonaPrenosa& k : kKolonePrenosa) {
        Objekat& o = zs.tekst(S("lbl") + QLatin1String(k.polje), k.levo, 20, k.sirina - 50, 260,
                              QLatin1String(k.naslov), podebljan);
        // A value column is known by its position: the target unit stands at 600 and the three
        // values further right. Moving the target unit to the right would align it as a number
        // here and in the details.
        if (k.levo > 600) o.poravnanje = Poravnanje::Desno;
    }
    zs.linija(S("linZaglavlje"), 0, 310, kSirinaPrenosa, 310);

    // The returned index ties the group's header, footer and totals to this group.
    const int g = r.dodajGrupu(S("Izvor"), S("Oj_Izvor"));
    Sekcija& gz = r.dodajSekciju(S("ZaglavljeGrupe"), Oblast::ZaglavljeGrupe, 280, g);
    gz.polje(S("fldOj_Izvor"), S("Oj_Izvor"), 0, 20, kSirinaPrenosa, 240, podebljan);
    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 250);
    for (const KolonaPrenosa& k : kKolonePrenosa) {
        Objekat& o = d.polje(S("fld") + QLatin1String(k.polje), QLatin1String(k.polje), k.levo, 0,
                             k.sirina - 50, 240, obican);
        if (k.levo > 600) {
            o.format = S("##,##0.00");
            o.poravnanje = Poravnanje::Desno;
        }
    }
    Sekcija& gp = r.dodajSekciju(S("PodnozjeGrupe"), Oblast::PodnozjeGrupe, 340, g);
    ukupno(r, gp, S("Grupa"), Opseg::Grupa, g, podebljan);

    Sekcija& pi = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 340);
    // The grand total belongs to no group, hence -1.
    ukupno(r, pi, S("Suma"), Opseg::Izvestaj, -1, podebljan);
    Sekcija& ps = r.dodajSekciju(S("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(S("lblStr"), 9800, 40, 400, 240, S("Str."), obican);
    ps.polje(S("fldStrana"), Izvor::Strana, 10200, 40, 600, 240, obican);

    // Comes after the sections are built, since it fills the firm's header placed in the first of
    // them.
    ledger::izvestaji::PopuniZaglavljeFirme(r, firma);
    return r;
}

void Prikazi(const QString& p, const RecordSet& redovi) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p, ledger::izvestaji::DajPodatkeFirme()).slozi(redovi),
                               modStampa::TrenutniStampac());
}

void registruj() {
    registrujIzvestaj({S("rptPromeneLokacijaOS"), [] { return napravi({}, {}); }, {}});
}

#undef S

}  // namespace zorel::rptPromeneLokacijaOS

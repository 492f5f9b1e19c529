/*
 * Designs the printed price list, lays it out over a set of rows and brings it to the screen or
 * the printer. Prikazi gets the finished pages from Slozi, which takes a fresh design from
 * napravi, writes the firm and the title into it and only then lays out the rows. Nothing is kept
 * between calls, so one list's title cannot show up on the next.
 */
#include "masterdata/cenovnici/rptCenovnik.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptCenovnik {
namespace {

// Shortens the many literals below; it is undefined again at the end so that the one-letter name
// goes no further.
#define S QStringLiteral

using namespace report;

Font font(double velicina, bool podebljan = false) {
    return {.ime = S("Arial"), .velicina = velicina, .podebljan = podebljan};
}

// Column positions of the detail: code, name, unit, price, rate, price with tax.
constexpr int kX[] = {0, 1000, 5600, 6700, 8200, 9300};
// Each width ends 50 before the next column begins (1000 + 4550 = 5550, next at 5600), and the
// last ends at 9300 + 1600 = 10900, the right end of the header line. A change here needs the same
// change in kX.
constexpr int kSirinaRptCenovnik[] = {950, 4550, 1050, 1450, 1050, 1600};

}  // namespace

// Builds the design without data. Object names matter, since Slozi finds the title by its name.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = false;
    Sekcija& z = r.dodajSekciju(S("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1500);
    z.tekst(S("txtNaziv"), 0, 0, 7000, 260, QString(), font(10, true));
    z.tekst(S("txtAdresa"), 0, 260, 7000, 260, QString(), font(10));
    z.tekst(S("txtNaslov"), 0, 700, 10900, 400, S("Cenovnik veleprodaje"), font(14, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(S("lblDatum"), 7600, 0, 1600, 260, S("Datum {tampe:"), font(9));
    z.polje(S("fldDatum"), Izvor::DatumStampe, 9200, 0, 1700, 260, font(9)).format =
        S("dd.MM.yyyy");

    Sekcija& s = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 560);
    const char* const gore[] = {"[ifra", "Naziv", "Jedinica", "Cena", "Poreska", "Cena"};
    const char* const dole[] = {"", "", "mere", "bez poreza", "stopa", "sa porezom"};
    for (int i = 0; i < 6; ++i) {
        s.tekst(S("lblNaslov") + QString::number(i + 1), kX[i], 0, kSirinaRptCenovnik[i], 250,
                QString::fromUtf8(gore[i]), font(9, true));
        // The first two columns have no second heading line, so the lower labels start at
        // lblNaslovDole3.
        if (*dole[i])
            s.tekst(S("lblNaslovDole") + QString::number(i + 1), kX[i], 250, kSirinaRptCenovnik[i],
                    250, QString::fromUtf8(dole[i]), font(9, true));
    }
    s.linija(S("linZaglavlje"), 0, 530, 10900, 530);

    const int g = r.dodajGrupu(S("Grupa"), S("Grp_Red_Br"));
    Sekcija& zg = r.dodajSekciju(S("ZaglavljeGrupe"), Oblast::ZaglavljeGrupe, 320, g);
    // A Null name reads as an empty text of length 0, so articles without a group print with no
    // group header above them.
    zg.uslov = [](const Kontekst& k) { return k.vrednost(S("Grp_Naziv")).toString().size() >= 3; };
    zg.tekst(S("lblGrupa"), 0, 20, 800, 260, S("Grupa:"), font(10, true));
    zg.polje(S("fldGrupaRbr"), S("Grp_Red_Br"), 800, 20, 800, 260, font(10, true));
    zg.polje(S("fldGrupa"), S("Grp_Naziv"), 1600, 20, 6000, 260, font(10, true));

    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 260);
    const char* const polja[] = {"Rob_Sifra",    "Rob_Naziv", "Jm_Oznaka",
                                 "Cena_Bez_Pdv", "Por_Stopa", "Cena_Sa_Pdv"};
    for (int i = 0; i < 6; ++i) {
        Objekat& o = d.polje(S("fld") + QLatin1String(polja[i]), QLatin1String(polja[i]), kX[i], 0,
                             kSirinaRptCenovnik[i], 250, font(9));
        // From the fourth column on the values are numbers and go to the right; index 4 is the tax
        // rate, printed without decimals, while the two prices have two.
        if (i >= 3) {
            o.poravnanje = Poravnanje::Desno;
            o.format = i == 4 ? S("#,##0") : S("##,##0.00");
        }
    }

    Sekcija& p = r.dodajSekciju(S("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    p.tekst(S("lblStr"), 9800, 20, 500, 250, S("str."), font(9));
    p.polje(S("fldStrana"), Izvor::Strana, 10300, 20, 600, 250, font(9));
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& podaci, const QString& naslov) {
    Izvestaj r = napravi();
    modStampa::UpisiFirmu(r);
    // The result is used without a check, so the design must keep an object named txtNaslov. The
    // text has to be set before slozi, which makes the pages from the design as it then stands.
    r.objekat(S("txtNaslov"))->tekst = naslov;
    return r.slozi(podaci);
}

void Prikazi(const RecordSet& podaci, const QString& naslov, const QString& naslovPoruke) {
    // Laid out before the question, so the viewer and the printer get the same pages. An answer
    // other than IzlazDa prints at once.
    auto model = Slozi(podaci, naslov);
    if (modOpsti::PrikaziPoruku(3, 3, naslovPoruke, S("@elite li da vidite izgled pre {tampe")) ==
        modOpsti::IzlazDa)
        Izv_Opsti::PrikaziIzvestaj(model, modStampa::TrenutniStampac());
    else
        modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac());
}

}  // namespace zorel::rptCenovnik

#undef S

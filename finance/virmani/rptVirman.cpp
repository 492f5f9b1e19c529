/*
 * Builds the print layout of payment orders and lays it over the rows. The plain and the drawn
 * detail sections are both put in the report each time, and one flag decides which of them is
 * visible. Both take their values from the same table of places, so they cannot drift apart. The
 * row number modulo three sets the rhythm of the page: the section height in the plain form, the
 * separator in the drawn one. Slozi supplies the session's settings and the row count.
 */
#include "finance/virmani/rptVirman.h"

#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/report/StranicaModel.h"

namespace zorel::rptVirman {
namespace {

// Works on string literals alone; the texts held in the tables below go through QLatin1String.
#define S QStringLiteral

using namespace report;

const Font kVrednost{.ime = S("ZurichCond"), .velicina = 10};
const Font kNatpis{.ime = S("Arial Cirilica"), .velicina = 7};

// Where each value stands on the form, from the order's top left corner; the drawn layout's
// boxes are these places.
struct Mesto {
    // Serves twice: as the recordset field to read and, after "fld", as the name of the object.
    const char* polje;
    int levo, vrh, sirina, visina;
    Poravnanje poravnanje = Poravnanje::Levo;
    const char* format = "";
};
// A value is set slightly inside its box in kOkviri, so the two tables must be moved together. The
// first value starts at 80, 340 and is 5240 wide, in a box at 0, 300 that is 5400 wide: 80 twips
// stay free on either side.
const Mesto kMesta[] = {
    {"Duznik", 80, 340, 5240, 760},
    {"Svrha", 80, 1440, 5240, 760},
    {"Primalac", 80, 2540, 5240, 760},
    {"Mesto", 2900, 3980, 2500, 280},
    {"Sifra_Placanja", 5700, 660, 900, 280, Poravnanje::Centar},
    {"Valuta", 6700, 660, 900, 280, Poravnanje::Centar},
    {"Iznos", 7700, 660, 3420, 280, Poravnanje::Desno, "##,##0.00"},
    {"Racun_Duznika", 5780, 1510, 5340, 280},
    {"Broj_Modela_Duznika", 5700, 2210, 700, 280, Poravnanje::Centar},
    {"Poziv_Na_Broj_Duznika", 6580, 2210, 4540, 280},
    {"Racun_Primaoca", 5780, 2910, 5340, 280},
    {"Broj_Modela_Primaoca", 5700, 3610, 700, 280, Poravnanje::Centar},
    {"Poziv_Na_Broj_Primaoca", 6580, 3610, 4540, 280},
    {"Datum_Valute", 5780, 4290, 1840, 280},
};
// The urgent mark's place.
constexpr int kHitnoX = 8000, kHitnoY = 4290;

// The drawn form's boxes (around the values) and its captions, stored as 7-bit Latin for a
// Cyrillic font.
struct Okvir {
    int levo, vrh, sirina, visina;
};
// The last box belongs to no entry of kMesta: it frames the urgent mark.
const Okvir kOkviri[] = {{0, 300, 5400, 850},     {0, 1400, 5400, 850},   {0, 2500, 5400, 850},
                         {5700, 600, 900, 400},   {6700, 600, 900, 400},  {7700, 600, 3500, 400},
                         {5700, 1450, 5500, 400}, {5700, 2150, 700, 400}, {6500, 2150, 4700, 400},
                         {5700, 2850, 5500, 400}, {5700, 3550, 700, 400}, {6500, 3550, 4700, 400},
                         {5700, 4250, 2000, 350}, {7900, 4250, 500, 350}};
struct Natpis {
    const char* ime;
    const char* tekst;
    int levo, vrh, sirina;
};
// A caption stands just below its box: the first box ends at 300 + 850 = 1150 and its caption
// starts at 1160. Characters such as ` ~ { and } are letters in this code, so new texts must be
// written in it too.
const Natpis kNatpisi[] = {
    {"lblDuznik", "du`nik - nalogodavac", 0, 1160, 5400},
    {"lblSvrha", "svrha pla}awa", 0, 2260, 5400},
    {"lblPrimalac", "poverilac - primalac", 0, 3360, 5400},
    {"lblPecat", "pe~at i potpis nalogodavca", 0, 4320, 2500},
    {"lblMesto", "mesto i datum prijema", 2900, 4320, 2500},
    {"lblRacunDuznika", "ra~un du`nika - nalogodavca", 5700, 1860, 5500},
    {"lblSifra", "{ifra", 5700, 1010, 900},
    {"lblSifra2", "pla}awa", 5700, 1180, 900},
    {"lblValuta", "valuta", 6700, 1010, 900},
    {"lblIznos", "iznos", 7700, 1010, 3500},
    {"lblZaduzenje", " model i poziv na broj (zadu`ewe)", 5700, 2560, 5500},
    {"lblRacunPrimaoca", "ra~un poverioca - primaoca", 5700, 3260, 5500},
    {"lblOdobrenje", " model i poziv na broj (odobrewe)", 5700, 3960, 5500},
    {"lblDatumValute", "datum valuta", 5700, 4610, 2000},
    {"lblHitno", "hitno", 7900, 4610, 800},
    {"lblObrazac", "Obrazac br. 3", 9500, 4800, 1700},
};

// Three drawn orders and their two separators take 3 * 5100 + 2 * 250 = 15800 twips.
constexpr int kVisinaCrtanog = 5100;
constexpr int kVisinaLinije = 250;

// The suffix keeps object names distinct when both detail sections hold the same fields: fldIznos
// in the plain one, fldIznos2 in the drawn one.
void vrednostiRptVirman(Sekcija& s, const QString& sufiks) {
    for (const Mesto& m : kMesta) {
        Objekat& o = s.polje(S("fld") + QLatin1String(m.polje) + sufiks, QLatin1String(m.polje),
                             m.levo, m.vrh, m.sirina, m.visina, kVrednost);
        o.poravnanje = m.poravnanje;
        o.format = QLatin1String(m.format);
        // Only the three tall places (760) may grow; those 280 high keep their height.
        o.mozeRasti = m.visina > 300;
    }
}

// A missing or null value converts to false, so such an order gets no mark.
bool hitno(const Kontekst& k) { return k.vrednost(S("Hitno")).toBool(); }

// The order's place on its page: 1, 2 or 0 (the third).
int mestoNaStrani(const Kontekst& k) { return k.redniBroj() % 3; }

}  // namespace

// Each section is completed before the next one is added, so no section reference is used after a
// later dodajSekciju call.
Izvestaj napravi(bool saLinijama, int visinaZaglavlja, int brojNaloga) {
    Izvestaj r;
    r.strana.levo = 300;
    r.strana.desno = 300;
    r.strana.gore = 0;
    r.strana.dole = 0;
    r.poljaUYu = true;  // the names and the purpose come in YUSCII

    Sekcija& v = r.dodajSekciju(S("secVisina"), Oblast::ZaglavljeStrane, visinaZaglavlja);
    // A height of zero or less hides the section instead of reserving room.
    v.vidljiva = visinaZaglavlja >= 1;

    Sekcija& p = r.dodajSekciju(S("Section3"), Oblast::Detalji, 5720);
    p.visinaPo = [](const Kontekst& k) {
        // Rows 1, 2, 3 and 4 have the places 1, 2, 0 and 1, so the third order takes the default.
        // One page of orders is 5720 + 5740 + 4700 = 16160 twips high.
        switch (mestoNaStrani(k)) {
            case 1:
                return 5720;
            case 2:
                return 5740;
            default:
                return 4700;
        }
    };
    p.vidljiva = !saLinijama;
    vrednostiRptVirman(p, QString());
    p.tekst(S("txtHitno"), kHitnoX, kHitnoY, 400, 280, S("*"), kVrednost).uslov = hitno;
    p.polje(S("fldBr"), Izvor::RedniBroj, 10400, 0, 600, 250, kVrednost).vidljiv = false;

    Sekcija& d = r.dodajSekciju(S("secDetSaLinijama"), Oblast::Detalji, kVisinaCrtanog);
    d.vidljiva = saLinijama;
    Objekat& naslov = d.tekst(S("lblNalog"), 7000, 80, 4200, 350,
                              modFont::LatinicaUCirilicuUnicode(S("NALOG ZA PRENOS")),
                              {.ime = S("Arial Cirilica"), .velicina = 12, .podebljan = true});
    naslov.poravnanje = Poravnanje::Desno;
    // Boxes are named box1, box2 and so on by their order in the table, so an entry inserted in
    // the middle renames those after it.
    int i = 0;
    for (const Okvir& o : kOkviri)
        d.okvir(S("box") + QString::number(++i), o.levo, o.vrh, o.sirina, o.visina);
    d.linija(S("linPecat"), 0, 4300, 2500, 4300);
    d.linija(S("linMesto"), 2900, 4300, 5400, 4300);
    // Printed in Unicode Cyrillic: transliterated once, here.
    for (const Natpis& n : kNatpisi)
        d.tekst(QLatin1String(n.ime), n.levo, n.vrh, n.sirina, 200,
                modFont::LatinicaUCirilicuUnicode(QLatin1String(n.tekst)), kNatpis);
    vrednostiRptVirman(d, S("2"));
    d.tekst(S("txtHitno2"), kHitnoX, kHitnoY, 400, 280, S("*"), kVrednost).uslov = hitno;

    Sekcija& l = r.dodajSekciju(S("secLinija"), Oblast::Detalji, kVisinaLinije);
    l.vidljiva = saLinijama;
    // Between two orders of a page: not after the third, nor after the last.
    l.uslov = [brojNaloga](const Kontekst& k) {
        // With five orders the line follows the 1st, 2nd and 4th: the 3rd closes a page and the
        // 5th is the last. The count is captured by value because the condition outlives this
        // call.
        return mestoNaStrani(k) != 0 && k.redniBroj() < brojNaloga;
    };
    l.linija(S("linRazdelnik"), 0, kVisinaLinije / 2, 11300, kVisinaLinije / 2).debljina = 10;
    l.polje(S("fldRbrLin"), Izvor::RedniBroj, 10400, 0, 600, 200, kVrednost).vidljiv = false;

    Sekcija& k = r.dodajSekciju(S("Section5"), Oblast::PodnozjeIzvestaja, 0);
    k.vidljiva = !saLinijama;
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& podaci) {
    // A closed recordset counts as no orders. The settings are read on each call, so a change
    // applies from the next layout.
    const Izvestaj r = napravi(sesija().blnVirmanSaLinijama, sesija().lngVisinaZaglavlja,
                               podaci.IsOpen() ? podaci.RecordCount() : 0);
    return r.slozi(podaci);
}

}  // namespace zorel::rptVirman

#undef S

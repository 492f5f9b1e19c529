/*
 * Builds the layout of the yearly pay list on a page 10900 twips wide: a report header with the
 * employee's data, the column heads, one detail line and a page footer. The detail line holds two
 * variants of the order, dot and name at nearly the same place, and the paired conditions grupaGod
 * and element choose one of them for each record. Header values are created as empty texts that
 * can be reached by name. The last function registers the layout together with a small sample
 * table.
 */
#include "payroll/stampa/rptPlataGodisnja.h"

#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "payroll/stampa/rptPlate.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

namespace zorel::rptPlataGodisnja {
namespace {

using namespace report;

constexpr int kSirinaGod = 10900;
constexpr int kUvlacenjeGod = 500;  // an element line's name, right of a group line's

Font fontGod(double v, bool b = false) { return fontTabele(v, b); }

int ceoGod(const Kontekst& k, const char* polje) { return k.vrednost(s(polje)).toInt(); }
// Order 1 with sub-order 0 is a group line; 1 with 1 is not, and neither is 0 with 0, since the
// order must be above 0.
bool grupaGod(const Kontekst& k) { return ceoGod(k, "Red_Br") > 0 && ceoGod(k, "Pod_Red_Br") == 0; }
// The exact complement of grupaGod, so a record matches one variant and never both or neither. A
// record 0/0 therefore counts as an element line here.
bool element(const Kontekst& k) { return !grupaGod(k); }

// A label and its value object on one line of the employee's data.
void podatakListica(Sekcija& z, const char* lbl, const char* tekst, const char* txt, int levo,
                    int vrh, int sirina) {
    // The label takes 1900 and the value the rest of sirina: at levo 6400 with sirina 4500 the
    // value starts at 8300 and ends at 10900.
    z.tekst(s(lbl), levo, vrh, 1900, 240, s(tekst), fontGod(9));
    // A null txt draws the label alone, as for the point value, the hour value and the full hours
    // fund.
    if (txt) z.tekst(s(txt), levo + 1900, vrh, sirina - 1900, 240, QString(), fontGod(9, true));
}

RecordSet primer() {
    // Asking for Sort gives eight columns, so each row below must list eight values in the order
    // of the table's definition.
    RecordSet rs = rptPlate::NoviRsElemenata(200, true);
    rs.dodajRed({1, 0, s("Redovan rad"), QVariant(), QVariant(), QVariant(), 0.0, QVariant()});
    rs.dodajRed({1, 1, s("Rad po vremenu"), 0.0, 3.333, QVariant(), 333.27, QVariant()});
    rs.dodajRed({9, 2, s("Neto zarada"), 100.0, QVariant(), QVariant(), 45678.91, QVariant()});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

Izvestaj rptPlataGodisnja() {
    Izvestaj r;
    r.ime = s("rptPlataGodisnja");
    r.poljaUYu = true;  // the lines' names are 7-bit texts, as the layout's own
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2700);
    z.tekst(s("txtFirma"), 0, 0, 6500, 280, QString(), fontGod(10, true));
    z.tekst(s("lblMaticniBroj"), 6600, 0, 1800, 240, s("Mati~ni broj:"), fontGod(8));
    z.tekst(s("txtMaticniBroj"), 8400, 0, kSirinaGod - 8400, 240, QString(), fontGod(8));
    z.tekst(s("txtNaslov"), 0, 400, 6700, 320, s("Godi{nja obra~unska lista zarade radnika za "),
            fontGod(12, true));
    z.tekst(s("txtGodina"), 6700, 400, kSirinaGod - 6700, 320, QString(), fontGod(12, true));
    // The left block ends at 6300, 100 short of the right one, which gets 10900 - 6400 = 4500.
    const int desno = 6400, sirinaLevo = 6300, sirinaDesno = kSirinaGod - desno;
    podatakListica(z, "lblRadnik", "Radnik:", "txtIme", 0, 900, sirinaLevo);
    podatakListica(z, "lblBrojBodova", "Broj bodova:", "txtStart", desno, 900, sirinaDesno);
    podatakListica(z, "lblAdresa", "Adresa:", "txtAdresa", 0, 1150, sirinaLevo);
    podatakListica(z, "lblVrednostBoda", "Vrednost boda:", nullptr, desno, 1150, sirinaDesno);
    podatakListica(z, "lblRadnoMesto", "Radno mesto:", "txtRadnoMesto", 0, 1400, sirinaLevo);
    podatakListica(z, "lblVrednostCasa", "Vrednost ~asa:", nullptr, desno, 1400, sirinaDesno);
    podatakListica(z, "lblRadniStaz", "Radni sta`:", "txtRadniStaz", 0, 1650, sirinaLevo);
    podatakListica(z, "lblPunFond", "Pun fond ~asova:", nullptr, desno, 1650, sirinaDesno);
    podatakListica(z, "lblTekuciRacun", "Teku}i ra~un:", "txtTR", 0, 1900, sirinaLevo);
    podatakListica(z, "lblKoeficijent", "Koeficijent:", "txtKoeficijent", desno, 1900, sirinaDesno);
    podatakListica(z, "lblSSS", "Stru~na sprema:", "txtSSS", 0, 2150, sirinaLevo);

    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 320);
    h.tekst(s("lblRbr"), 0, 0, 700, 240, s("Rbr"), fontGod(8, true));
    h.tekst(s("lblElement"), 800, 0, 5000, 240, s("Element"), fontGod(8, true));
    h.tekst(s("lblCasova"), 7300, 0, 1600, 240, s("^asova"), fontGod(8, true)).poravnanje =
        Poravnanje::Desno;
    h.tekst(s("lblDinara"), 9100, 0, 1800, 240, s("Dinara"), fontGod(8, true)).poravnanje =
        Poravnanje::Desno;
    h.linija(s("linNaslovi"), 0, 260, kSirinaGod, 260);

    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    // Makes one whole-number field; the condition is passed by value and moved into the object.
    const auto redBr = [&](const char* ime, const char* izvor, int levo, int sirina, bool b,
                           Uslov u) {
        Objekat& o = d.polje(s(ime), s(izvor), levo, 0, sirina, 230, fontGod(8, b));
        o.format = s("0");
        o.uslov = std::move(u);
    };
    redBr("fldRedBr", "Red_Br", 0, 350, true, grupaGod);
    // The font belongs to the object and cannot change by record, so the dot is placed twice, bold
    // and plain, under opposite conditions.
    d.tekst(s("txtTacka"), 350, 0, 80, 230, s("."), fontGod(8, true)).uslov = grupaGod;
    redBr("fldRedBrElementa", "Red_Br", 0, 350, false, element);
    d.tekst(s("txtTacka"), 350, 0, 80, 230, s("."), fontGod(8)).uslov = element;
    redBr("fldPodRedBr", "Pod_Red_Br", 430, 300, false, element);
    d.polje(s("txtElement"), s("Element"), 800, 0, 6400, 230, fontGod(8, true)).uslov = grupaGod;
    // Starts at 1300 and is 5900 wide, so it ends at 7200 like the group's name and stays clear of
    // the hours at 7300.
    d.polje(s("txtElement"), s("Element"), 800 + kUvlacenjeGod, 0, 6400 - kUvlacenjeGod, 230,
            fontGod(8))
        .uslov = element;
    // The first entry names std::tuple so that the element type of the list can be deduced; the
    // second is then built from its braces. Neither column has a condition, so both group and
    // element lines show their values.
    for (const auto& [ime, izvor, levo, sirina] :
         {std::tuple{"fldCasova", "Casova", 7300, 1600}, {"fldDinara", "Dinara", 9100, 1800}}) {
        Objekat& p = d.polje(s(ime), s(izvor), levo, 0, sirina, 230, fontGod(8));
        p.format = s("##,##0.00");
        p.poravnanje = Poravnanje::Desno;
    }
    Sekcija& p = r.dodajSekciju(s("secPodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    p.tekst(s("lblStrana"), kSirinaGod - 1500, 40, 1500, 220, s("str. {N}"), fontGod(8))
        .poravnanje = Poravnanje::Desno;
    return r;
}

void registruj() { registrujIzvestaj({s("rptPlataGodisnja"), &rptPlataGodisnja, &primer}); }

}  // namespace zorel::rptPlataGodisnja

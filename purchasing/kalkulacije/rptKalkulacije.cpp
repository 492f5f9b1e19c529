/*
 * Builds the layouts of three printouts: the wholesale calculation, the import calculation and a
 * list of calculations grouped by tax rate. Each function ending in Izgled adds the sections,
 * places named texts and has DodajTabelu spread the columns over heading, detail and totals; no
 * data is read here. Callers fill the texts and match the fields by name, so renaming one breaks
 * its caller. The functions without that ending also pass the layout to modStampa::UpisiFirmu.
 * Positions are absolute: in each table a column begins where the one before it ends, so widening
 * one means moving those after it.
 */
#include "purchasing/kalkulacije/rptKalkulacije.h"

#include "data/Tekst.h"
#include "stock/prenosnice/DeloviKalkulacije.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::rptKalkulacije {
namespace {

using namespace report;

Font f(double v, bool b = false) { return fontTabele(v, b); }

// The height of the heading "Po fakturi dobavlja~a" over the invoiced price and value.
constexpr int kVrhPoFakturi = 250;

// "Label:" and its text object, one line each from y.
int parovi(Sekcija& z, int y, int sirina,
           std::initializer_list<std::pair<const char*, const char*>> p) {
    // The label's name is made from the text's: txtOsnov loses three letters and gives lblOsnov,
    // so the names passed in need a prefix of exactly that length. The texts start empty for the
    // caller to fill.
    for (const auto& [natpis, ime] : p) {
        z.tekst(s("lbl") + s(ime).mid(3), 0, y, 1700, 260, s(natpis), f(9));
        z.tekst(s(ime), 1750, y, sirina - 1750, 260, QString(), f(9, true)).mozeRasti = true;
        y += 300;
    }
    // The first free height below the pairs. The six of rptUvozIzgled run from 1600 to 3400,
    // within its header of 3500; a seventh would need a taller section.
    return y;
}

// The dependent costs: ten columns in the order given, sums of Vrednost, Porez and Iznos.
Izvestaj zavisniTroskovi(std::initializer_list<KolonaTabele> kolone) {
    Izvestaj r;
    r.poljaUYu = true;  // the cost lines hold print texts, as the main table
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeIzvestaja, 480);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 230);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 330);
    OpcijeTabele o;
    o.brojevi = false;
    // Has to stay within the 480 given to the heading section above.
    o.visinaNaslova = 460;
    o.velicinaPolja = 7.5;
    DodajTabelu(r, h, d, &u, kolone, o);
    return r;
}

Izvestaj zavisniVLP() {
    // The columns end at 12800 + 1300 = 14100, within the 15700 of the wholesale page that holds
    // this table.
    Izvestaj r = zavisniTroskovi({
        {{"Red.br.", "", ""}, "Zur_Red_Br", 0, 700, false, false},
        {{"Br.dok", "", ""}, "Zur_Br_Dok", 700, 1400, false, true},
        {{"Datum", "", ""}, "Zur_Datum", 2100, 1000, false, true},
        {{"Dobavlja~", "", ""}, "Pl_Naziv", 3100, 3000, false, true},
        {{"Tro{ak", "", ""}, "Tur_Naziv", 6100, 2600, false, true},
        {{"Vrednost", "", ""}, "Vrednost", 8700, 1300, true},
        {{"Stopa", "", ""}, "Por_Stopa", 10000, 700},
        {{"Porez", "", ""}, "Porez", 10700, 1200, true},
        {{"Odbija se", "", ""}, "Tur_Odbija_PDV", 11900, 900, false, true},
        {{"Iznos", "", ""}, "Iznos", 12800, 1300, true},
    });
    // The older variant's cost lines carry no amount charged.
    r.koloneAkoPostoje << s("Iznos");
    return r;
}

Izvestaj porezi() {
    // Expects one row per tax with its description, base, rate and amount. Only the wholesale
    // layout takes it in, as Subreport2.
    return kalkulacije::SpecifikacijaPoreza("Specifikacija ulaznog poreza:",
                                            {{{"Porez", "", ""}, "Por_Opis", 0, 3500, false, true},
                                             {{"Osnovica", "", ""}, "Osnovica", 3500, 1500},
                                             {{"Stopa", "", ""}, "Por_Stopa", 5000, 800},
                                             {{"Iznos", "", ""}, "Iznos", 5800, 1500}});
}

}  // namespace

Izvestaj rptUlaznaVLPKalkulacijaIzgled() {
    Izvestaj r;
    r.poljaUYu = true;  // callers hand over 7-bit texts, as the layout's own
    r.strana.orijentacija = Orijentacija::Polozeno;
    // The sixteen columns of the main table end at 14500 + 1200 = 15700, exactly this width, which
    // is why the page is laid on its side. The nine columns of the import table make do with
    // 10900.
    const int sirina = 15700;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2300);
    kalkulacije::Zaglavlje(z, sirina, "Kalkulacija cena br.");
    parovi(z, 1600, sirina, {{"Datum:", "txtDatDok"}, {"Osnov:", "txtOsnov"}});

    Sekcija& zt = r.dodajSekciju(s("secZavisniTroskovi"), Oblast::ZaglavljeIzvestaja, 400);
    zt.tekst(s("lblZavisni"), 0, 0, 6000, 260, s("Ulazni ra~uni zavisnih tro{kova:"), f(9, true));
    zt.podizvestaj(s("Subreport1"), 0, 300, zavisniVLP());

    // The column headings go in the page header, so they return on each page, while the number,
    // basis and dependent costs above are printed once. ph is still written to after d and u are
    // added, so dodajSekciju must leave earlier sections where they are.
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 980);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 380);
    u.linija(s("linUkupno"), 0, 20, sirina, 20);
    u.tekst(s("lblUkupno"), 400, 60, 3500, 260, s("U K U P N O :"), f(9, true));
    // The invoiced price and value share the heading "Po fakturi dobavlja~a" in a box above
    // theirs.
    ph.okvir(s("boxPoFakturi"), 4950, 0, 2000, kVrhPoFakturi);
    // The box and this text cover two columns of the table below, 950 + 1050 = 2000 from 4950 on;
    // moving or widening either column means changing both.
    ph.tekst(s("lblPoFakturi"), 4950, 30, 2000, 220, s("Po fakturi dobavlja~a"), f(6.5, true))
        .poravnanje = Poravnanje::Centar;
    // The first true after a column's width asks for its sum: quantities and values have one, unit
    // prices and the discount rate do not. The heading "Naziv robe" is 3300 wide, the 800 of the
    // code plus the 2500 of the name, so it spans both and the name's own heading is empty. The
    // two invoiced columns start their headings at kVrhPoFakturi, beneath the box.
    DodajTabelu(
        r, ph, d, &u,
        {{{"Rbr", "", ""}, "RED_BR", 0, 400},
         {{"Naziv robe", "", ""}, "ROB_SIFRA", 400, 800, false, true, 3300},
         {{"", "", ""}, "ROB_NAZIV", 1200, 2500, false, true, 0, true},
         {{"Jm", "", ""}, "JM_OZNAKA", 3700, 400, false, true},
         {{"Koli~ina", "", ""}, "KOLICINA", 4100, 850, true},
         {{"", "Cena", ""}, "NAB_CENA", 4950, 950, false, false, 0, false, kVrhPoFakturi},
         {{"", "Vrednost", ""},
          "NABAVNA_VREDNOST",
          5900,
          1050,
          true,
          false,
          0,
          false,
          kVrhPoFakturi},
         {{"Rabat", "(%)", ""}, "RABAT", 6950, 600},
         {{"Zavisni", "tro{ak", ""}, "ZAV_TR", 7550, 900, true},
         {{"Neto ", "cena", ""}, "NETO_CENA", 8450, 950},
         {{"Neto", "vrednost", ""}, "NETO_VREDNOST", 9400, 1050, true},
         {{"RUC", "", ""}, "RUC", 10450, 950, true},
         {{"Prodajna", "cena sa ", "PDV"}, "PROD_CENA", 11400, 950},
         {{"Prodajna", "vrednost sa PDV", ""}, "PROD_VREDNOST", 12350, 1150, true},
         {{"Prodajna", "cena bez PDV", ""}, "PROD_CENA_BEZ_PDV", 13500, 1000},
         {{"Prodajna", "vrednost bez PDV", ""}, "PROD_VREDNOST_BEZ_PDV", 14500, 1200, true}});

    Sekcija& p = r.dodajSekciju(s("secPorezi"), Oblast::PodnozjeIzvestaja, 300);
    p.podizvestaj(s("Subreport2"), 0, 200, porezi());
    kalkulacije::Potpisi(r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 900), sirina);
    // A page footer of no height: it takes no room on the page but gives the layout a section of
    // that name.
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

Izvestaj rptUvozIzgled() {
    Izvestaj r;
    r.poljaUYu = true;
    const int sirina = 10900;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3500);
    // Compared with the wholesale form this one leaves out the discount, the margin and the
    // selling prices, and its header adds the currency, the exchange rate and the amount in both
    // currencies.
    kalkulacije::Zaglavlje(z, sirina, "Uvozna kalkulacija cena br.");
    parovi(z, 1600, sirina,
           {{"Datum knji`enja:", "txtDatDok"},
            {"Osnov:", "txtOsnov"},
            {"Valuta:", "txtValuta"},
            {"Kurs:", "txtKurs"},
            {"Iznos (din):", "txtIznosDin"},
            {"Iznos (dev):", "txtIznosDev"}});

    Sekcija& zt = r.dodajSekciju(s("secZavisniTroskovi"), Oblast::ZaglavljeIzvestaja, 400);
    zt.tekst(s("lblZavisni"), 0, 0, 6000, 260, s("Ulazni ra~uni zavisnih tro{kova:"), f(9, true));
    // These columns end at 10200 + 650 = 10850, just inside the page's 10900. Unlike zavisniVLP,
    // this table does not list Iznos among the columns that may be absent, so its cost lines are
    // expected to carry it.
    zt.podizvestaj(s("Subreport1"), 0, 300,
                   zavisniTroskovi({
                       {{"Redni", "broj", ""}, "Zur_Red_Br", 0, 600},
                       {{"Broj", "dokumenta", ""}, "Zur_Br_Dok", 600, 1100, false, true},
                       {{"Datum", "", ""}, "Zur_Datum", 1700, 900, false, true},
                       {{"Dobavlja~", "", ""}, "Pl_Naziv", 2600, 2100, false, true},
                       {{"Tip tro{ka", "", ""}, "Tur_Naziv", 4700, 1700, false, true},
                       {{"Vrednost", "tro{ka", ""}, "Vrednost", 6400, 1100, true},
                       {{"Stopa", "PDV-a", ""}, "Por_Stopa", 7500, 600},
                       {{"Porez", "", ""}, "Porez", 8100, 1000, true},
                       {{"Zavisni", "tro{ak", ""}, "Iznos", 9100, 1100, true},
                       {{"Odbija", "se", ""}, "Tur_Odbija_PDV", 10200, 650, false, true},
                   }));

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 980);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 380);
    u.linija(s("linUkupno"), 0, 20, sirina, 20);
    u.tekst(s("lblUkupno"), 400, 60, 3000, 260, s("U K U P N O :"), f(9, true));
    // Again tied to the two invoiced columns: from 5400, over 1050 + 1150 = 2200.
    ph.okvir(s("boxPoFakturi"), 5400, 0, 2200, kVrhPoFakturi);
    ph.tekst(s("lblPoFakturi"), 5400, 30, 2200, 220, s("Po fakturi dobavlja~a"), f(6.5, true))
        .poravnanje = Poravnanje::Centar;
    // The quantity has no sum here, unlike in the wholesale table, and the goods are shown by name
    // without a code. The last column ends at 9650 + 1250 = 10900, the full width.
    DodajTabelu(r, ph, d, &u,
                {{{"Rbr", "", ""}, "RED_BR", 0, 450},
                 {{"Naziv robe", "", ""}, "ROB_NAZIV", 450, 3600, false, true},
                 {{"Jm", "", ""}, "JM_OZNAKA", 4050, 450, false, true},
                 {{"Koli~ina", "", ""}, "KOLICINA", 4500, 900},
                 {{"", "Cena", ""}, "NAB_CENA", 5400, 1050, false, false, 0, false, kVrhPoFakturi},
                 {{"", "Vrednost", ""},
                  "NABAVNA_VREDNOST",
                  6450,
                  1150,
                  true,
                  false,
                  0,
                  false,
                  kVrhPoFakturi},
                 {{"Zavisni", "tro{ak", ""}, "ZAV_TR", 7600, 1000, true},
                 {{"Neto ", "cena", ""}, "NETO_CENA", 8600, 1050},
                 {{"Neto", "vrednost", ""}, "NETO_VREDNOST", 9650, 1250, true}});
    kalkulacije::Potpisi(r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 900), sirina);
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

Izvestaj rptMlpKalkulacijeIzgled() {
    Izvestaj r;
    r.poljaUYu = true;
    const int sirina = 10900;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1700);
    z.tekst(s("txtNaziv"), 0, 0, 6000, 280, QString(), f(10, true));
    z.tekst(s("txtAdresa"), 0, 280, 6000, 260, QString(), f(9));
    z.tekst(s("lblDatum"), sirina - 3100, 0, 1500, 220, s("Datum {tampe:"), f(8));
    z.tekst(s("txtDatum"), sirina - 1600, 0, 1600, 220, QString(), f(8));
    z.tekst(s("txtKalkulacije"), 0, 700, sirina, 400, s("Lista kalkulacija"), f(14, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("txtRazdoblje"), 0, 1120, sirina, 260, QString(), f(9)).poravnanje =
        Poravnanje::Centar;
    z.tekst(s("txtLager"), 0, 1400, sirina, 260, QString(), f(9)).poravnanje = Poravnanje::Centar;

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 500);
    // The number returned ties the group's header, its footer and the sums made below to this one
    // group; all of them must be given the same g.
    const int g = r.dodajGrupu(s("GrupaStopa"), s("Poreska_Stopa"));
    Sekcija& gh = r.dodajSekciju(s("GroupHeaderSection1"), Oblast::ZaglavljeGrupe, 280, g);
    gh.tekst(s("lblStopa"), 0, 20, 1600, 240, s(" Poreska stopa:"), f(9, true));
    gh.polje(s("fldStopa"), s("Poreska_Stopa"), 1600, 20, 1000, 240, f(9, true)).format =
        s("##,##0.00");
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    Sekcija& gf = r.dodajSekciju(s("GroupFooterSection1"), Oblast::PodnozjeGrupe, 320, g);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 380);
    OpcijeTabele o;
    o.brojevi = false;
    o.visinaNaslova = 480;
    // Sets the report's sums at the height of the label "U K U P N O :", which is also placed at
    // 40 in Section4.
    o.vrhZbira = 40;
    // These field names are not those of the set s_Ulazna_Kalkulacija_Lista_Po_Stopama returns:
    // there the rate is Por_Stopa and the tax Porez, and it has neither a row number nor a value
    // without tax. Records for this layout must carry the names given here. The columns end at
    // 9350 + 1250 = 10600, where the group's line also stops.
    DodajTabelu(r, ph, d, &u,
                {{{"Rbr", "", ""}, "RedBr", 0, 450},
                 {{"Datum", "", ""}, "Datum", 450, 950, false, true},
                 {{"Osnov", "", ""}, "Osnov", 1400, 3000, false, true},
                 {{"Nabavna vrednost", "", ""}, "Nabavna_Vrednost", 4400, 1100, true},
                 {{"RuC", "", ""}, "RuC", 5500, 1000, true},
                 {{"Prod. vred.", "bez PDV", ""}, "Prodajna_Vrednost_Bez_PDV", 6500, 1100, true},
                 {{"PDV", "stopa", ""}, "Poreska_Stopa", 7600, 650},
                 {{"Iznos PDV", "", ""}, "Iznos_Poreza", 8250, 1100, true},
                 {{"Prodajna", "vrednost", ""}, "Prodajna_Vrednost", 9350, 1250, true}},
                o);
    // The rate's sums under the same columns.
    gf.linija(s("linGrupa"), 4400, 10, sirina - 300, 10);
    gf.tekst(s("lblUkupnoStopa"), 1400, 40, 3000, 240, s("Ukupno po stopi:  "), f(8, true));
    // The rate is left out, as it is the same throughout a group and its sum would mean nothing.
    // Each name must also be a column of the table above, because the loop looks up that column's
    // field.
    for (const char* p : {"Nabavna_Vrednost", "RuC", "Prodajna_Vrednost_Bez_PDV", "Iznos_Poreza",
                          "Prodajna_Vrednost"}) {
        const QString zbir = s("Grupa_") + s(p);
        // The sum is kept per group, so it starts anew with the next rate; the report's own totals
        // come from the table.
        r.zbir(zbir, s(p), Operacija::Suma, Opseg::Grupa, g);
        // DodajTabelu has to have run by now, since it makes the detail fields looked up here, and
        // the result is used without a null test. Taking position and width from the field keeps
        // the sums in line when a column moves: for RuC the new field fldGrupa_RuC lands at 5500
        // with a width of 1000.
        const Objekat* kol = d.objekat(s("fld") + s(p));
        Objekat& o2 = gf.polje(s("fld") + zbir, zbir, kol->levo, 40, kol->sirina, 240, f(8, true));
        o2.poravnanje = Poravnanje::Desno;
        o2.format = s("##,##0.00");
    }
    u.tekst(s("lblUkupno"), 1400, 40, 3000, 260, s("U K U P N O :"), f(9, true));
    return r;
}

// The form meant for printing: a fresh layout on each call with the firm written in, so a caller
// may change it freely. The next two functions work the same way.
Izvestaj rptUlaznaVLPKalkulacija() {
    Izvestaj r = rptUlaznaVLPKalkulacijaIzgled();
    modStampa::UpisiFirmu(r);
    return r;
}
Izvestaj rptUvoz() {
    Izvestaj r = rptUvozIzgled();
    modStampa::UpisiFirmu(r);
    return r;
}
Izvestaj rptMlpKalkulacije() {
    Izvestaj r = rptMlpKalkulacijeIzgled();
    modStampa::UpisiFirmu(r);
    return r;
}

void registruj() {
    // The registry gets the functions ending in Izgled, so a layout made through it has not been
    // through UpisiFirmu.
    registrujIzvestaj({s("rptUlaznaVLPKalkulacija"), rptUlaznaVLPKalkulacijaIzgled, {}});
    registrujIzvestaj({s("rptUvoz"), rptUvozIzgled, {}});
    registrujIzvestaj({s("rptMlpKalkulacije"), rptMlpKalkulacijeIzgled, {}});
}

}  // namespace zorel::rptKalkulacije

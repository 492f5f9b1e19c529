/*
 * Lays out and fills a narrow order slip. Napravi builds the empty layout, with header, guest
 * line, column titles, detail rows and totals, and Slozi completes it with the firm's data and
 * composes the pages from the given rows. The two meet through object names such as txtGost and
 * Field3, so a rename has to be made in both. Slozi changes the report it receives, and texts such
 * as the guest's must be set before it is called.
 */
#include "retail/kasa/rptPorudzbaZaUgostitelje.h"

#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/stampa/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::rptPorudzbaZaUgostitelje {
namespace {

using namespace report;

// The usable width; right-hand columns take what is left of it, so the amount column from 3200 is
// 4300 - 3200 = 1100 wide.
constexpr int kSirinaPorudzbe = 4300;

Font fontPorudzbe(double v, bool b = false) { return {QStringLiteral("Arial"), v, b}; }

// The values follow the field order of Polja. The second row tests a quantity with three decimals:
// 3.333 * 99.99 = 333.26667, given as 333.27.
RecordSet primerPorudzbe() {
    RecordSet rs = RecordSet::napravi(Polja());
    rs.dodajRed({1, s("Kafa espreso"), 2.0, s("kom"), 120.5, 241.0});
    rs.dodajRed({2, s("Sok od pomorand`e"), 3.333, s("l"), 99.99, 333.27});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// The detail fields and the sum find their columns by these names. Jm_Oznaka and Prod_Cena are
// part of the row but are not placed on the slip.
QVector<PoljeDefinicija> Polja() {
    using namespace AdoTip;
    return {{s("Red_Br"), adInteger, 4},   {s("Opis"), adVarWChar, 200},
            {s("Kolicina"), adDouble, 8},  {s("Jm_Oznaka"), adVarWChar, 5},
            {s("Prod_Cena"), adDouble, 8}, {s("Vrednost"), adDouble, 8}};
}

Izvestaj Napravi() {
    Izvestaj r;
    r.strana.levo = r.strana.desno = 300;
    const int w = kSirinaPorudzbe;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1900);
    z.tekst(s("txtAdresaFirme"), 0, 0, w, 260, QString(), fontPorudzbe(9, true)).mozeRasti = true;
    z.tekst(s("txtTelefoni"), 0, 280, w, 240, QString(), fontPorudzbe(8)).mozeRasti = true;
    z.tekst(s("lblRacun"), 0, 620, 1900, 300, s("Porud`bina br. "), fontPorudzbe(11, true))
        .poravnanje = Poravnanje::Desno;
    z.tekst(s("txtBrDok"), 1950, 620, w - 1950, 300, s("BR DOK"), fontPorudzbe(11, true));
    z.tekst(s("lblKonobar"), 0, 1000, 1300, 240, s("Konobar:"), fontPorudzbe(8));
    z.tekst(s("txtKonobar"), 1350, 1000, w - 1350, 240, QString(), fontPorudzbe(8));
    z.tekst(s("lblStol"), 0, 1260, 1300, 240, s("Stol:"), fontPorudzbe(8));
    z.tekst(s("txtStol"), 1350, 1260, w - 1350, 240, QString(), fontPorudzbe(8));
    z.tekst(s("lblDatumVreme"), 0, 1520, 1300, 240, s("Datum i vreme:"), fontPorudzbe(8));
    z.tekst(s("txtDatumVreme"), 1350, 1520, w - 1350, 240, QString(), fontPorudzbe(8));

    // The guest has a section of its own so that Slozi can hide the whole line without leaving a
    // gap in the header above.
    Sekcija& g = r.dodajSekciju(s("secGost"), Oblast::ZaglavljeIzvestaja, 300);
    g.tekst(s("lblGost"), 0, 20, 700, 240, s("Gost:"), fontPorudzbe(8));
    g.tekst(s("txtGost"), 750, 20, w - 750, 240, QString(), fontPorudzbe(8)).mozeRasti = true;

    Sekcija& zs = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 320);
    zs.tekst(s("lblBr"), 0, 20, 400, 240, s("Br."), fontPorudzbe(8, true));
    zs.tekst(s("lblOpis"), 450, 20, 1850, 240, s("Opis"), fontPorudzbe(8, true));
    // Despite its name, this is the title of the quantity column and shares the position and width
    // of Field3 below.
    zs.tekst(s("lblCena"), 2350, 20, 800, 240, s("Kol."), fontPorudzbe(8, true)).poravnanje =
        Poravnanje::Desno;
    zs.tekst(s("lblIznos"), 3200, 20, w - 3200, 240, s("Iznos"), fontPorudzbe(8, true)).poravnanje =
        Poravnanje::Desno;
    zs.linija(s("Line1"), 0, 300, w, 300);

    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    d.polje(s("Red_Br"), s("Red_Br"), 0, 10, 400, 240, fontPorudzbe(8)).format = s("0");
    d.polje(s("Opis"), s("Opis"), 450, 10, 1850, 240, fontPorudzbe(8)).mozeRasti = true;
    Objekat& kol = d.polje(s("Field3"), s("Kolicina"), 2350, 10, 800, 240, fontPorudzbe(8));
    kol.poravnanje = Poravnanje::Desno;
    // A quantity as typed (3,333), at least two decimals.
    kol.format = QLatin1String(kFormatKolicine);
    Objekat& vr = d.polje(s("Vrednost"), s("Vrednost"), 3200, 10, w - 3200, 240, fontPorudzbe(8));
    vr.poravnanje = Poravnanje::Desno;
    vr.format = s("##,##0.00");

    // Each total gets its own footer section, so one can be shown or hidden without touching the
    // others. The label ends at 2600 and the value runs from 2650 to the right edge; the returned
    // object lets the caller change the value further.
    auto zbirniRed = [&](const char* sekcija, const char* labela, const char* natpis,
                         const char* polje) -> Objekat& {
        Sekcija& sek = r.dodajSekciju(QLatin1String(sekcija), Oblast::PodnozjeIzvestaja, 300);
        sek.tekst(QLatin1String(labela), 0, 20, 2600, 240, QLatin1String(natpis),
                  fontPorudzbe(8, true));
        Objekat& o = sek.tekst(QLatin1String(polje), 2650, 20, w - 2650, 240, QString(),
                               fontPorudzbe(8, true));
        o.poravnanje = Poravnanje::Desno;
        return o;
    };
    r.dodajSekciju(s("secCrta"), Oblast::PodnozjeIzvestaja, 60).linija(s("Line2"), 0, 20, w, 20);
    zbirniRed("secUkupnoBezPopusta", "lblUkupnoBezPopusta",
              "Ukupno bez popusta:", "txtUkupnoBezPopusta");
    zbirniRed("secPopust", "lblPopust", "Popust (%):", "txtPopust");
    r.zbir(s("Suma_Vrednost"), s("Vrednost"));
    // The last row starts as a plain text like the others and is then turned into a field bound to
    // the sum defined above, so the total comes from the printed rows and not from the caller.
    Objekat& uk = zbirniRed("secUkupno", "lblUkupno", "Ukupno:", "Field5");
    uk.vrsta = VrstaObjekta::Polje;
    uk.izvor = s("Suma_Vrednost");
    uk.format = s("##,##0.00");
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& redovi) {
    const stampaIR::Firma f = stampaIR::UcitajFirmu();
    okvirStampe::Postavi(r, "txtAdresaFirme",
                         okvirStampe::UYu(okvirStampe::Tekst(f.pl, "Pl_Naziv")));
    okvirStampe::Postavi(
        r, "txtTelefoni",
        okvirStampe::UYu(modStampa::SpojiAdresu(okvirStampe::Tekst(f.pl, "Pl_Adresa"), QString(),
                                                okvirStampe::Tekst(f.pl, "MES_NAZIV"))));
    // Must precede the composing below: for this line of business a quantity of 2 prints as 2,
    // without the decimals of the layout's format.
    if (sesija().strVrstaDelatnosti == u"KNJIZARA") r.objekat(s("Field3"))->format = s("0");
    Objekat* gost = r.objekat(s("txtGost"));
    // Fewer than four characters count as no guest: "Ana" hides the line, "Marko" shows it.
    okvirStampe::Prikazi(r, "secGost", gost->tekst.size() >= 4);
    return r.slozi(redovi);
}

// Registers the builder together with the sample rows, so the layout can be produced under its
// name without real order data.
void registruj() { registrujIzvestaj({s("rptPorudzbaZaUgostitelje"), Napravi, primerPorudzbe}); }

}  // namespace zorel::rptPorudzbaZaUgostitelje

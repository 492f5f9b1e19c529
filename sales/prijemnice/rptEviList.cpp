/*
 * Builds the layout of the consignment receiving sheet and registers it under its report name,
 * with a builder and a sample record set. The builder sets up the header with the firm's formulas,
 * then the shared selling-value table, then two headings placed into a section of that table, and
 * last the signature footer. Text objects given an empty string only reserve a name and a
 * position, and the code that prints the sheet supplies their values. PoljaLinije fixes the shape
 * of a line, which the sample here and the purchase receipt's sample both follow.
 */
#include "sales/prijemnice/rptEviList.h"

#include "data/Tekst.h"
#include "sales/stampa/OkvirStampe.h"
#include "stock/prenosnice/DeloviKalkulacije.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

#include <tuple>
#include "ui/report/modStampa.h"

namespace zorel::rptEviList {
namespace {

using namespace report;

Font fEviList(double v, bool b = false) { return fontTabele(v, b); }

// A field of the active firm's legal person, in the 7-bit form the sheet's fields hold.
QString poljeFirmeEviList(const char* polje) {
    // The record is fetched anew on each call, so an address made of three fields costs three
    // fetches. When it is not open or has no row the result is an empty string, and the header
    // still prints, without the firm's data.
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (!pl.IsOpen() || pl.RecordCount() == 0) return QString();
    pl.MoveFirst();
    return okvirStampe::UYu(okvirStampe::Tekst(pl, polje));
}

// Values are given by position, in the order of PoljaLinije. The amounts hang together: 3.333 x
// 99.99 = 333.27 for the supplier, plus 66.65 commission is 399.92, 20% tax on that is 79.98, and
// the three add up to the selling value 479.90.
RecordSet primerEviListe() {
    RecordSet rs = RecordSet::napravi(PoljaLinije());
    rs.dodajRed({1, s("00012"), s("Vijak M8"), s("kom"), 3.333, 99.99, 333.27, 66.65, 20.0, 79.98,
                 143.96, 479.9});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;  // the lines hold print texts (7-bit)
    r.strana.orijentacija = Orijentacija::Polozeno;
    // Objects at the right edge are placed back from this width: lblDatum starts at 12600 and is
    // 1500 wide, so it meets txtDatum at 14100, which ends at 15700.
    const int sirina = 15700;
    // The firm is read whenever the header is laid out, so a reprint shows its current data.
    r.formula(s("FirmaNaziv"),
              [](const Kontekst&) { return QVariant(poljeFirmeEviList("Pl_Naziv")); });
    r.formula(s("FirmaAdresa"), [](const Kontekst&) {
        return QVariant(modStampa::SpojiAdresu(poljeFirmeEviList("Pl_Adresa"),
                                               poljeFirmeEviList("Mes_Postanski_Broj"),
                                               poljeFirmeEviList("MES_NAZIV")));
    });

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2900);
    z.polje(s("txtNaziv"), s("FirmaNaziv"), 0, 0, 7000, 280, fEviList(10, true));
    z.polje(s("txtAdresa"), s("FirmaAdresa"), 0, 280, 7000, 260, fEviList(9));
    z.tekst(s("lblObrazac"), sirina - 3100, 300, 3100, 220, s("Obrazac KR"), fEviList(8, true));
    z.tekst(s("lblDatum"), sirina - 3100, 0, 1500, 220, s("Datum {tampe:"), fEviList(8));
    z.tekst(s("txtDatum"), sirina - 1600, 0, 1600, 220, QString(), fEviList(8));
    // Right-aligned in a box ending at 11300, so that the text runs up to the number, whose box
    // starts at 11400. Moving one means moving the other.
    z.tekst(s("lblNaslov"), 1500, 800, 9800, 400,
            s("PRIJEMNO - EVIDENCIONI LIST KOMISIONE ROBE BR."), fEviList(14, true))
        .poravnanje = Poravnanje::Desno;
    z.tekst(s("txtBroj"), 11400, 800, 2500, 400, QString(), fEviList(14, true));
    z.tekst(s("txtDatumPri"), 0, 1350, 5000, 260, QString(), fEviList(9));
    z.tekst(s("txtKepoRedBr"), sirina - 5000, 1350, 5000, 260, QString(), fEviList(9));
    z.tekst(s("lblKomitent"), 0, 1700, 1300, 260, s("Komitent:"), fEviList(9));
    z.tekst(s("txtKomitent"), 1350, 1700, 9000, 260, QString(), fEviList(9, true));
    z.tekst(s("lblAdresaKomitenta"), 0, 2000, 1300, 260, s("Adresa:"), fEviList(9));
    z.tekst(s("txtAdresaKomitenta"), 1350, 2000, 9000, 260, QString(), fEviList(9));
    z.tekst(s("txtOsnov"), 0, 2350, sirina, 260, QString(), fEviList(9, true)).mozeRasti = true;

    // This call must come before the lookup of Section2 below, which is dereferenced without a
    // check and relies on the table having made that section. The last two headings are passed
    // blank because the named objects below take their place.
    kalkulacije::TabelaProdajneVrednosti(r, sirina,
                                         {"Vrednost za dobavlja~a bez PDV",
                                          {"Provizija", "(dodata vrednost)"},
                                          "Obra~unat PDV",
                                          {"", ""},
                                          {"", ""}});
    // The selling price and value headings, worded by the location's kind.
    Sekcija& ph = *r.sekcija(s("Section2"));
    // Separate objects with names of their own, so a print can find them and change their wording.
    // The positions are fixed numbers that do not follow sirina, so a change of the sheet's width
    // does not move them.
    for (const auto& [ime, levo, sir, tekst] :
         {std::tuple{"lblProdCen", 12410, 1180, "Prodajna cena"},
          std::tuple{"lblProdVred", 13610, 1280, "Prodajna vrednost"}}) {
        Objekat& o = ph.tekst(s(ime), levo, 30, sir, 660, s(tekst), fEviList(6.5, true));
        o.poravnanje = Poravnanje::Centar;
        o.mozeRasti = true;
    }

    Sekcija& p = r.dodajSekciju(s("Section5"), Oblast::PodnozjeIzvestaja, 900);
    p.tekst(s("lblPotpis"), 0, 200, 1200, 240, s("Potpis:"), fEviList(9));
    p.linija(s("linKomisionar"), 500, 600, 4000, 600);
    p.tekst(s("lblKomisionar"), 500, 620, 3500, 240, s("Komisionar"), fEviList(9)).poravnanje =
        Poravnanje::Centar;
    p.linija(s("linKomitent"), sirina - 4000, 600, sirina - 500, 600);
    p.tekst(s("lblKomitentPotpis"), sirina - 4000, 620, 3500, 240, s("Komitent:"), fEviList(9))
        .poravnanje = Poravnanje::Centar;
    r.dodajSekciju(s("Section6"), Oblast::PodnozjeStrane, 0);
    return r;
}

// The order is part of the contract, since rows are filled by position. The purchase receipt
// refers to these fields by name in its table and its formula, so renaming one here must be
// carried over there.
QVector<PoljeDefinicija> PoljaLinije() {
    using namespace AdoTip;
    return {{s("Red_Br"), adInteger, 4},          {s("Rob_Sifra"), adVarWChar, 25},
            {s("Rob_Naziv"), adVarWChar, 250},    {s("Jm_Oznaka"), adVarWChar, 15},
            {s("Kolicina"), adDouble, 8},         {s("Pros_Cen"), adDouble, 8},
            {s("Nabavna_Vrednost"), adDouble, 8}, {s("RUC"), adDouble, 8},
            {s("Por_Stopa"), adDouble, 8},        {s("Porez"), adDouble, 8},
            {s("Prod_Cena"), adDouble, 8},        {s("Prodajna_Vrednost"), adDouble, 8}};
}

void registruj() { registrujIzvestaj({s("rptEviList"), napravi, primerEviListe}); }

}  // namespace zorel::rptEviList

/*
 * Builds five layouts of the delivery note, one in each of the namespaces Tip4, Brodan, Pekari,
 * Komision and Kolmar, out of the small helpers at the top. In each, napravi lays out the bands
 * and named objects with sample-free empty texts, and Slozi makes the last changes that depend on
 * the data or the logo and turns rows into pages. Texts have to be set by object name between the
 * two calls, since Slozi reads some of them to decide what to hide or move. The rows reach the
 * layout through column names, which Primer shows with a small set. Pekari differs in that it
 * prints many notes in one run, grouped by Zo_Id.
 */
#include "sales/otpremnice/rptOtpremnice.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "ui/report/StranicaModel.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zorel::rptOtpremnice {
namespace {

using namespace report;
using stampaIR::formule::broj;
using stampaIR::formule::font;
using stampaIR::izgled::kIznos;
using stampaIR::izgled::kSirina;

// Gives back the new object so that a caller can change its height, alignment or growth in the
// same statement. The height is fixed at 250, which is why the 13 and 14 point titles below set a
// larger visina themselves.
Objekat& tekstOtpr(Sekcija& sek, const char* ime, int levo, int vrh, int sirina,
                   const char* tekst = "", double vel = 9, bool bold = false) {
    return sek.tekst(s(ime), levo, vrh, sirina, 250, s(tekst), font(vel, bold));
}

// The captions of Section2 and the fields of Section3, side by side (width 0 takes the rest).
void tabelaOtpr(Izvestaj& r, std::vector<stampaIR::formule::Kolona> k, int visinaNaslova = 330) {
    // The captions sit in the page header and not in the report header, so a note that runs over
    // several pages repeats them above the lines of each page.
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, visinaNaslova);
    ph.linija(s("linNaslovi1"), 0, 10, kSirina, 10);
    ph.linija(s("linNaslovi2"), 0, visinaNaslova - 10, kSirina, visinaNaslova - 10);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    // The columns arrive with 0 as their left edge; Rasporedi places them from their widths before
    // the captions and fields are made, so a column is moved by changing its order or width, not
    // by a coordinate.
    stampaIR::formule::kolone(ph, d, stampaIR::izgled::Rasporedi(std::move(k)));
}

// A total in the report footer: caption and the sum of the column, right-aligned.
void ukupnoOtpr(Izvestaj& r, Sekcija& u, const char* natpis, const char* ime, const char* izvor,
                int vrh) {
    // One name makes both objects: "Ukupno" gives lblUkupno and fldUkupno. The empty Stope is
    // passed because this total belongs to no tax rate. The caption ends at 5600 + 3300 = 8900,
    // just before the value at 8950.
    stampaIR::formule::zbirRed(r, u, s("lbl") + s(ime), s("fld") + s(ime), s(izvor), s(natpis),
                               Stope{}, vrh, {5600, 3300, 8950, 1950, 250}, true);
}

// Registration data in the column at the right of the letterhead; a wider caption narrows the
// values.
void registracijaOtpr(Sekcija& z, std::initializer_list<stampaIR::formule::Par> p,
                      int sirinaNatpisa = 1500) {
    // Caption and value share 3300, so the column keeps its right edge whatever the caption width:
    // 1500 leaves 1800 for the value, 1900 leaves 1400.
    stampaIR::formule::parovi(z, "lblReg", p,
                              {7600, 0, 250, sirinaNatpisa, 3300 - sirinaNatpisa, 240, 8});
}

// Text columns get the size 300, all others 8. The order of polja is the order in which dodajRed
// takes its values.
RecordSet skupOtpr(std::initializer_list<std::pair<const char*, int>> polja) {
    QVector<PoljeDefinicija> d;
    for (const auto& [ime, tip] : polja)
        d.push_back({s(ime), tip, tip == AdoTip::adVarChar || tip == AdoTip::adVarWChar ? 300 : 8});
    return RecordSet::napravi(d);
}

// An empty putanja means that no logo was found, and the named texts then move left into the
// picture's place. The names must be objects of the layout, as the result of the lookup is used
// unchecked. Objects that stand to the right of a caption are not handled here; the callers move
// them afterwards.
void logoOtpr(Izvestaj& r, const QString& putanja, std::initializer_list<const char*> imena,
              int saLogom, int bezLoga) {
    stampaIR::izgled::UcitajSliku(r, "Picture1", putanja, true);
    for (const char* ime : imena) r.objekat(s(ime))->levo = putanja.isEmpty() ? bezLoga : saLogom;
}

// The band is 350 deeper than vrh, which leaves 100 under a note of one row (60 + 250 = 310 of
// 410). A longer note grows downwards from there.
void napomenaOtpr(Izvestaj& r, const char* sekcija, int vrh = 60) {
    Sekcija& n = r.dodajSekciju(s(sekcija), Oblast::PodnozjeIzvestaja, vrh + 350);
    tekstOtpr(n, "lblNapomena", 0, vrh, 1200, "Napomena:");
    tekstOtpr(n, "txtNapomena", 1250, vrh, kSirina - 1250).mozeRasti = true;
}

// Both columns start again at vrh and go down 300 a row, so the lists may differ in length. The
// caller's band must be deep enough for the longer one.
void potpisiOtpr(Sekcija& p, int vrh, std::initializer_list<std::pair<const char*, const char*>> l,
                 std::initializer_list<std::pair<const char*, const char*>> d) {
    int y = vrh;
    for (const auto& [ime, t] : l) {
        tekstOtpr(p, ime, 0, y, 4800, t);
        y += 300;
    }
    y = vrh;
    for (const auto& [ime, t] : d) {
        tekstOtpr(p, ime, 6000, y, kSirina - 6000, t);
        y += 300;
    }
}

// The trimmed note shorter than granica hides the objects (text empty or not).
void kratkaNapomenaOtpr(Izvestaj& r, int granica, std::initializer_list<const char*> imena) {
    // Spaces do not count, so a note of blanks is treated as empty. With granica 2, a note of no
    // or one character hides the objects. Nothing here shows them again, so a layout that was used
    // once keeps them hidden.
    if (r.objekat(s("txtNapomena"))->tekst.trimmed().size() >= granica) return;
    for (const char* ime : imena) r.objekat(s(ime))->vidljiv = false;
}

// The title with the number and date at the left, the buyer's box at the right.
void naslovOtpr(Sekcija& z, const char* broj, const char* oznaka, const char* natpis,
                std::initializer_list<const char*> kupac) {
    tekstOtpr(z, "lblRacun", 0, 1900, 2900, "OTPREMNICA BR:", 14, true).visina = 380;
    tekstOtpr(z, broj, 3000, 1900, 2400, "", 14, true).visina = 380;
    tekstOtpr(z, "lblDatum", 0, 2400, 1200, "Datum:");
    tekstOtpr(z, "txtDatum", 1250, 2400, 2000, "", 9, true);
    z.okvir(s("boxKupac"), 5600, 1850, 5350, 1350);
    tekstOtpr(z, oznaka, 5700, 1880, 2000, natpis, 8);
    // The y of the first row also serves as its mark: only 2130 gets 11 point bold and a step of
    // 270. Four names give 2130, 2400, 2650 and 2900, and the last ends at 3150, inside the box
    // that ends at 3200. A fifth would fall out of it.
    int y = 2130;
    for (const char* ime : kupac) {
        tekstOtpr(z, ime, 5700, y, 5150, "", y == 2130 ? 11 : 9, y == 2130);
        y += y == 2130 ? 270 : 250;
    }
}

// The total of the values, the note band Section4 and the signatures Section5.
void krajOtpr(Izvestaj& r, const char* natpis, std::pair<const char*, const char*> levo,
              std::pair<const char*, const char*> desno) {
    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja, 400);
    u.linija(s("linUkupno"), 5600, 20, kSirina, 20);
    ukupnoOtpr(r, u, natpis, "Ukupno", "So_Vrednost", 80);
    napomenaOtpr(r, "Section4");
    Sekcija& p = r.dodajSekciju(s("Section5"), Oblast::PodnozjeIzvestaja, 1000);
    // The signature texts end at 300 + 250 = 550 and the rules lie at 900, which leaves 350 for
    // signing by hand within the band of 1000.
    potpisiOtpr(p, 300, {levo}, {desno});
    p.linija(s("linLevo"), 0, 900, 4800, 900);
    p.linija(s("linDesno"), 6000, 900, kSirina, 900);
}
}  // namespace

// ---- rpt_TIP_4_OTP

namespace Tip4 {

// The picture is 2400 wide, so 2765 starts the firm's data 365 to its right; 465 is the left edge
// when there is no logo.
constexpr int kSaLogomTip4 = 2765, kBezLogaTip4 = 465;

// The letterhead is laid out as if the logo existed; Slozi shifts it if not. In this layout
// txtNaziv and txtPIB belong to the buyer, while the firm's own are txtFirma and txtPoreskiBroj.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;  // print texts (7-bit)
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3300);
    z.slika(s("Picture1"), QString(), 0, 0, 2400, 1300);
    tekstOtpr(z, "txtFirma", kSaLogomTip4, 0, 4800, "", 14, true).visina = 420;
    tekstOtpr(z, "txtAdresaFirme", kSaLogomTip4, 470, 4800);
    tekstOtpr(z, "txtTelefoni", kSaLogomTip4, 720, 4800);
    tekstOtpr(z, "txtEmail", kSaLogomTip4, 970, 4800);
    tekstOtpr(z, "lblTekRac", kSaLogomTip4, 1220, 1100, "Tek. ra~.:");
    tekstOtpr(z, "txtTR", kSaLogomTip4 + 1200, 1220, 3600);
    tekstOtpr(z, "txtTR2", kSaLogomTip4 + 1200, 1470, 3600);
    registracijaOtpr(z, {{"Mati~ni broj:", "txtMaticniBroj"},
                         {"Reg. broj:", "txtRegistarskiBroj"},
                         {"[ifra delatnosti:", "txtSifraDelatnosti"},
                         {"PIB:", "txtPoreskiBroj"}});
    naslovOtpr(z, "txtBrDok", "lblPrimalac",
               "Primalac:", {"txtNaziv", "txtAdresa", "txtMesto", "txtPIB"});
    // An empty format marks a text column. The description has width 0, so it gives way when
    // another column is widened.
    tabelaOtpr(r, {{"Br.", "fldRbr", "So_Red_Br", 0, 500, "0"},
                   {"Roba", "fldOpis", "So_Opis", 0, 0, ""},
                   {"Koli~ina ", "fldKolicina", "So_Kolicina", 0, 1300, kFormatKolicine},
                   {"Jm", "fldJm", "JM_Oznaka", 0, 600, ""},
                   {"Cena", "fldCena", "So_Prod_Cena", 0, 1400, "##,##0.00"},
                   {"Rabat (%)", "fldRabat", "So_Rabat", 0, 900, "##,##0.00"},
                   {"Iznos", "fldIznos", "So_Vrednost", 0, 1600, "##,##0.00"}});
    krajOtpr(r, "Ukupno", {"txtZaFirmu", ""}, {"lblRobuPrimio", "Robu primio (ime, broj lk.)"});
    return r;
}

// Texts must be set before this call, as the note decides whether its caption prints. The changes
// are made in r itself, so build a new layout for each print.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije, const Slike& sl) {
    const QString logo = stampaIR::izgled::Slika(sl.folder, {"Logo.jpg", "Logo.bmp"});
    logoOtpr(r, logo, {"txtFirma", "txtAdresaFirme", "txtTelefoni", "lblTekRac", "txtEmail"},
             kSaLogomTip4, kBezLogaTip4);
    // The account numbers follow their caption, so this has to run after logoOtpr has moved it:
    // 465 + 1100 + 100 = 1665. With a logo nothing is needed, because napravi already put them at
    // 2765 + 1200 = 3965, the same gap of 100.
    if (logo.isEmpty()) {
        const Objekat* lbl = r.objekat(s("lblTekRac"));
        for (const char* ime : {"txtTR", "txtTR2"})
            r.objekat(s(ime))->levo = lbl->levo + lbl->sirina + 100;
    }
    // The note is not trimmed here, so one that holds only spaces keeps its caption.
    if (r.objekat(s("txtNapomena"))->tekst.isEmpty()) r.objekat(s("lblNapomena"))->vidljiv = false;
    return r.slozi(linije);
}

// The column names are the link to the fields in napravi: renaming one here without its partner
// there breaks the binding.
RecordSet NoviSkup() {
    return skupOtpr({{"So_Red_Br", AdoTip::adDouble},
                     {"So_Opis", AdoTip::adVarChar},
                     {"So_Kolicina", AdoTip::adDouble},
                     {"JM_Oznaka", AdoTip::adVarChar},
                     {"So_Prod_Cena", AdoTip::adDouble},
                     {"So_Rabat", AdoTip::adDouble},
                     {"So_Vrednost", AdoTip::adDouble}});
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    // So_Vrednost has to come already calculated and with the discount taken off, because the
    // layout only prints and sums it. Here 3.333 * 99.99 less 7.5% is about 308.27, and with 93.00
    // from the second row the total is about 401.27.
    rs.dodajRed({1.0, s("A1 Roba prva"), 3.333, s("kom"), 99.99, 7.5, 3.333 * 99.99 * 0.925});
    rs.dodajRed({2.0, s("B2 Roba druga"), 7.5, s("kg"), 12.40, 0.0, 93.0});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace Tip4

// ---- rpt_OTP_Brodan

namespace Brodan {

// The picture is 3200 wide here, so the texts beside it start at 3465, 265 after its right edge.
constexpr int kSaLogomBrodan = 3465, kBezLogaBrodan = 500;

// The names change sides compared with Tip4: txtNaziv and txtPIB are the firm's here, and the
// buyer has txtPlNaziv and txtPIBKupca. Code that fills the texts cannot be shared between the two
// without a look at these names.
Izvestaj napravi() {
    Izvestaj r;
    // The other four layouts set this to true; here the field texts are not taken as 7-bit print
    // texts.
    r.poljaUYu = false;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3300);
    z.slika(s("Picture1"), QString(), 0, 0, 3200, 1300);
    tekstOtpr(z, "txtNaziv", kSaLogomBrodan, 0, 4000, "", 14, true).visina = 420;
    tekstOtpr(z, "txtAdresaFirme", kSaLogomBrodan, 470, 4000);
    tekstOtpr(z, "txtTelefonFirme", kSaLogomBrodan, 720, 4000);
    tekstOtpr(z, "lblTR", kSaLogomBrodan, 970, 600, "TR:");
    tekstOtpr(z, "txtTR", kSaLogomBrodan + 650, 970, 3400);
    registracijaOtpr(z, {{"Mati~ni broj:", "txtMaticniBroj"},
                         {"Reg. broj:", "txtRegistarskiBroj"},
                         {"[ifra delatnosti:", "txtSifraDelatnosti"},
                         {"PIB:", "txtPIB"}});
    naslovOtpr(z, "txtBroj", "lblKupac",
               "Kupac:", {"txtPlNaziv", "txtAdresa", "txtMesto", "txtPIBKupca"});
    // The description is read from Rob_Naziv and the unit from Jm_Oznaka, not from So_Opis and
    // JM_Oznaka as in Tip4.
    tabelaOtpr(r, {{"Rbr", "fldRbr", "So_Red_Br", 0, 500, "0"},
                   {"Naziv", "fldOpis", "Rob_Naziv", 0, 0, ""},
                   {"Jm", "fldJm", "Jm_Oznaka", 0, 600, ""},
                   {"Koli~ina", "fldKolicina", "So_Kolicina", 0, 1300, kFormatKolicine},
                   {"Cena bez PDV", "fldCena", "So_Prod_Cena", 0, 1500, "##,##0.00"},
                   {"Rabat (%)", "fldRabat", "So_Rabat", 0, 900, "##,##0.00"},
                   {"Vrednost bez PDV", "fldIznos", "So_Vrednost", 0, 1800, "##,##0.00"}});
    krajOtpr(r, "Ukupno (bez PDV-a):", {"lblIzdao", "Izdao:"}, {"lblPrimio", "Primio:"});
    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::PodnozjeIzvestaja, 260);
    tekstOtpr(doo, "txtDOO", 0, 0, kSirina, "", 7);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije, const Slike& sl) {
    logoOtpr(r, stampaIR::izgled::Slika(sl.folder, {"Logo.jpg"}),
             {"txtNaziv", "txtAdresaFirme", "txtTelefonFirme", "lblTR"}, kSaLogomBrodan,
             kBezLogaBrodan);
    // Done in both cases, and after logoOtpr, because it reads the caption's new place: 3465 + 600
    // + 50 = 4115 with a logo, 500 + 600 + 50 = 1150 without one.
    const Objekat* lbl = r.objekat(s("lblTR"));
    r.objekat(s("txtTR"))->levo = lbl->levo + lbl->sirina + 50;
    return r.slozi(linije);
}

// dodajRed fills by position and the layout reads by name, so a column put in the middle leaves
// the print alone but shifts the values of each row written as in Primer.
RecordSet NoviSkup() {
    return RecordSet::napravi({{s("So_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4},
                               {s("So_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 400},
                               {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                               {s("So_Kolicina"), AdoTip::adDouble, 8},
                               {s("So_Pros_Cena"), AdoTip::adDouble, 8},
                               {s("So_Prod_Cena"), AdoTip::adDouble, 8},
                               {s("So_Rabat"), AdoTip::adDouble, 8},
                               {s("So_Vrednost"), AdoTip::adDouble, 8}});
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    // The first name holds line breaks and serial numbers, so the sample also covers a description
    // of several rows.
    rs.dodajRed({1, 1, 1, s("A1"), s("Roba prva\r\n\r\nSer.br. S-1, S-2"), s("kom"), 3.333, 50.0,
                 99.99, 7.5, 3.333 * 99.99 * 0.925});
    rs.dodajRed({2, 2, 2, s("B2"), s("Roba druga"), s("kg"), 7.5, 10.0, 12.40, 0.0, 93.0});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace Brodan

// ---- rptOtpremnica_Pekari

namespace Pekari {

// Used both as band heights and in the sum that sets the height of secKraj. Change them here and
// not at the bands, or the notes no longer fill their block evenly.
constexpr int kZaglavljePekari = 3700, kStavkaPekari = 260;

// Whatever changes from note to note (number, date, buyer, vehicle) is a field or formula on the
// rows, and only the firm's data are plain texts, since one report holds many notes.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;
    using stampaIR::formule::dodaj;
    // The line amounts are worked out by this chain and not read from So_Vrednost; each formula
    // finds the earlier one by name. For 3.333 at 99.99 with 10% discount and 10% tax, NetoCena is
    // 89.991, Osnovica 299.94, PDV 29.99 and Vrednost_Sa_PDV 329.93. Nothing is rounded on the
    // way, only when printed.
    dodaj(r, "NetoCena", [](const Kontekst& k) {
        return broj(k, "So_Prod_Cena") * (100 - broj(k, "So_Rabat")) / 100;
    });
    dodaj(r, "Osnovica",
          [](const Kontekst& k) { return broj(k, "So_Kolicina") * broj(k, "NetoCena"); });
    dodaj(r, "PDV",
          [](const Kontekst& k) { return broj(k, "Osnovica") * broj(k, "Por_Stopa") / 100; });
    dodaj(r, "Vrednost_Sa_PDV",
          [](const Kontekst& k) { return broj(k, "Osnovica") * (1 + broj(k, "Por_Stopa") / 100); });
    // The name decides: without it the whole row stays empty, even if an address is present. With
    // it the separators are fixed, so "Objekat", "Ulica 2" and "Mesto" give "Objekat; Ulica 2,
    // Mesto".
    r.formula(s("PJ"), [](const Kontekst& k) -> QVariant {
        const QString pj = modStandardneFunkcije::DajTekstPolja(k.vrednost(s("Pj_Naziv")));
        if (pj.isEmpty()) return QString();
        return QString(pj + s("; ") +
                       modStandardneFunkcije::DajTekstPolja(k.vrednost(s("Pj_Adresa"))) + s(", ") +
                       modStandardneFunkcije::DajTekstPolja(k.vrednost(s("Pj_Mesto"))));
    });
    r.formula(s("BrojVozila"), [](const Kontekst& k) -> QVariant {
        return QString(s("Broj vozila: ") +
                       modStandardneFunkcije::DajTekstPolja(k.vrednost(s("Zo_Broj_Vozila"))));
    });
    const int g = r.dodajGrupu(s("Otpremnica"), s("Zo_Id"));
    // The count is made available to formulas because the height of secKraj depends on it;
    // visinaPo below asks for it by this name.
    r.zbir(s("BrojStavki"), s("So_Red_Br"), Operacija::Broj, Opseg::Grupa, g).zaFormule = true;

    Sekcija& z = r.dodajSekciju(s("secZaglavlje"), Oblast::ZaglavljeGrupe, kZaglavljePekari, g);
    tekstOtpr(z, "txtFirma", 0, 0, 7000, "", 13, true).visina = 380;
    tekstOtpr(z, "txtAdresaFirme", 0, 420, 7400, "", 8);
    tekstOtpr(z, "txtTelefoni", 0, 670, 7400, "", 8);
    tekstOtpr(z, "txtEmail", 0, 920, 7400, "", 8);
    tekstOtpr(z, "lblTekRac", 0, 1170, 7400, "", 8);
    registracijaOtpr(z, {{"Mati~ni broj:", "txtMaticniBroj"},
                         {"Reg. broj:", "txtRegistarskiBroj"},
                         {"[ifra delatnosti:", "txtSifraDelatnosti"},
                         {"PIB:", "txtPoreskiBroj"}});
    tekstOtpr(z, "lblRacun", 0, 1600, 2700, "OTPREMNICA BR:", 13, true).visina = 360;
    Objekat& br = z.polje(s("fldBrDok"), s("Zo_Br_Dok"), 2800, 1600, 2500, 360, font(13, true));
    (void)br;
    tekstOtpr(z, "lblDatum", 0, 2050, 1000, "Datum:");
    z.polje(s("fldDatum"), s("Zo_Datum"), 1050, 2050, 2000, 250, font(9, true)).format =
        s("dd.MM.yyyy");
    z.okvir(s("boxKupac"), 5600, 1550, 5350, 1650);
    tekstOtpr(z, "lblKupac", 5700, 1580, 2000, "Kupac:", 8);
    const std::pair<const char*, const char*> kupac[] = {{"fldPlNaziv", "Pl_Naziv"},
                                                         {"fldPlAdresa", "Pl_Adresa"},
                                                         {"fldPlMesto", "Pl_Mesto"},
                                                         {"fldPlPIB", "Pl_PIB"},
                                                         {"fldPJ", "PJ"}};
    int y = 1830;
    // Five rows of 270 from 1830 put the last at 2910, ending at 3160, within the box that ends at
    // 3200. Only the first, the buyer's name, is bold.
    for (const auto& [ime, izvor] : kupac) {
        z.polje(s(ime), s(izvor), 5700, y, 5150, 250, font(9, y == 1830));
        y += 270;
    }
    // Two caption rows over the lines.
    struct KolonaPekari {
        const char* n1;
        const char* n2;
        // Has to begin with "fld": the first three characters are cut off to make the names of the
        // captions.
        const char* fld;
        // Empty means a column with a caption and no field.
        const char* izvor;
        int sirina;
        // Also picks the alignment: a column with a format goes right, one without goes left.
        const char* format;
    };
    // The widths add up to 10950, the right edge of the buyer's box (5600 + 5350). The totals in
    // secKraj repeat some of these positions as plain numbers, so a changed width or order has to
    // be carried over there.
    const KolonaPekari kolone[] = {
        {"Br.", "", "fldRbr", "So_Red_Br", 400, "0"},
        {"Opis", "", "fldOpis", "So_Opis", 2850, ""},
        {"Koli~ina ", "", "fldKolicina", "So_Kolicina", 800, kFormatKolicine},
        {"Jm", "", "fldJm", "JM_Oznaka", 450, ""},
        {"Cena", "", "fldCena", "So_Prod_Cena", 850, "##,##0.00"},
        {"Rabat", "(%)", "fldRabat", "So_Rabat", 600, "##,##0.00"},
        {"Neto", "Cena", "fldNetoCena", "NetoCena", 850, "##,##0.00"},
        {"Osnovica", "", "fldOsnovica", "Osnovica", 1000, "##,##0.00"},
        {"Stopa", "PDV", "fldStopa", "Por_Stopa", 550, "##,##0.00"},
        {"PDV", "", "fldPDV", "PDV", 850, "##,##0.00"},
        {"Vrednost", "sa PDV", "fldVrednost", "Vrednost_Sa_PDV", 1100, "##,##0.00"},
        {"Povrat", "", "fldPovrat", "", 650, ""},
    };
    z.linija(s("linNaslovi1"), 0, 3290, kSirina, 3290);
    z.linija(s("linNaslovi2"), 0, 3690, kSirina, 3690);
    Sekcija& d = r.dodajSekciju(s("secStavke"), Oblast::Detalji, kStavkaPekari);
    int x = 0;
    for (const KolonaPekari& k : kolone) {
        // "fldRabat" becomes "Rabat", which gives lblRabat for the first caption row and lblRabat2
        // for the second.
        const QString ime = s(k.fld).mid(3);
        const Poravnanje p = *k.format ? Poravnanje::Desno : Poravnanje::Levo;
        z.tekst(s("lbl") + ime, x + 20, 3310, k.sirina - 40, 180, s(k.n1), font(7, true))
            .poravnanje = p;
        if (*k.n2)
            z.tekst(s("lbl") + ime + u'2', x + 20, 3495, k.sirina - 40, 180, s(k.n2), font(7, true))
                .poravnanje = p;
        // Povrat has no source, so its column stays blank under the caption. x still moves on by
        // its width.
        if (*k.izvor) {
            Objekat& f = d.polje(s(k.fld), s(k.izvor), x + 20, 0, k.sirina - 40, 250, font(7));
            f.format = s(k.format);
            f.poravnanje = p;
        }
        x += k.sirina;
    }

    Sekcija& kraj = r.dodajSekciju(s("secKraj"), Oblast::PodnozjeGrupe, 1000, g);
    // The footer takes up what the lines leave, so notes of different length come out equally
    // high: 3700 + 260 * n + (rest - 520) is kBlok - 520 for any n, and one more line makes the
    // footer 260 lower. Once rest falls below 1550 the height stays at 1000, enough for the
    // signatures, and the note grows with its lines. The smallest value from the other branch is
    // 1030.
    kraj.visinaPo = [](const Kontekst& k) {
        const int rest =
            kBlok - kZaglavljePekari - kStavkaPekari * int(std::lround(broj(k, "BrojStavki")));
        return rest - 280 < 1270 ? 1000 : rest - 520;
    };
    kraj.linija(s("linKraj"), 0, 10, kSirina, 10);
    tekstOtpr(kraj, "lblUkupno", 4500, 40, 1200, "Ukupno:", 8, true);
    const std::pair<const char*, const char*> sume[] = {{"fldUkupnoOsnovica", "Osnovica"},
                                                        {"fldUkupnoPDV", "PDV"},
                                                        {"fldUkupnoSaPDV", "Vrednost_Sa_PDV"}};
    // These are the left edges and widths of Osnovica, PDV and Vrednost in kolone: the widths
    // before Osnovica add up to 6800, before PDV to 8350 and before Vrednost to 9200.
    const int levo[] = {6800, 8350, 9200};
    const int sirina[] = {1000, 850, 1100};
    for (int i = 0; i < 3; ++i) {
        // The sums get names of their own, such as GrupaOsnovica, so they do not clash with the
        // line formula they add up.
        const QString zbir = s("Grupa") + s(sume[i].second);
        r.zbir(zbir, s(sume[i].second), Operacija::Suma, Opseg::Grupa, g);
        Objekat& o = kraj.polje(s(sume[i].first), zbir, levo[i] + 20, 40, sirina[i] - 40, 250,
                                font(7, true));
        o.format = kIznos;
        o.poravnanje = Poravnanje::Desno;
    }
    kraj.polje(s("txtBrojVozila"), s("BrojVozila"), 0, 300, 5000, 250, font(8));
    kraj.polje(s("fldBrojVozila"), s("Zo_Broj_Vozila"), 0, 300, 100, 250, font(8)).vidljiv = false;
    kraj.polje(s("fldBrojStavki"), s("BrojStavki"), 0, 300, 100, 250, font(8)).vidljiv = false;
    // Within the band's least height.
    tekstOtpr(kraj, "txtDirektor", 6000, 300, kSirina - 6000, "", 8);
    tekstOtpr(kraj, "lblRobuIzdao", 0, 540, 4800, "Robu izdao:", 8);
    tekstOtpr(kraj, "lblBrojLK", 0, 780, 4800, "Broj li~ne karte:", 8);
    tekstOtpr(kraj, "lblNazivFirme", 6000, 540, kSirina - 6000, "Naziv firme", 8);
    tekstOtpr(kraj, "lblRobuPrimio", 6000, 780, kSirina - 6000, "Robu primio:", 8);
    // The lowest texts start at 780, so a height of 220 ends them exactly at the least band height
    // of 1000; the usual 250 would reach 1030. It has to stay after the last object is added,
    // since it covers only those already in the band.
    for (Objekat& o : kraj.objekti) o.visina = std::min(o.visina, 220);
    return r;
}

// Gives the height of secKraj for a number of lines without printing, by running the same visinaPo
// that the print uses. It works on a copy, so r stays as it was.
int VisinaKraja(const Izvestaj& r, int brojStavki) {
    Izvestaj kopija = r;
    Sekcija* kraj = kopija.sekcija(s("secKraj"));
    struct Brojac : Kontekst {
        int n;
        explicit Brojac(int x) : n(x) {}
        // Answers any name with the count. That is enough as long as visinaPo reads only
        // BrojStavki; if it ever reads another value, this has to tell the names apart.
        QVariant vrednost(const QString&) const override { return n; }
        QVariant vrednostAkoPostoji(const QString&) const override { return n; }
        QVariant prethodna(const QString&) const override { return {}; }
        QVariant kolona(int) const override { return {}; }
        int strana() const override { return 1; }
        int redniBroj() const override { return 0; }
    } k(brojStavki);
    return kraj->visinaPo(k);
}

// Needs no changes before the pages are made: there is no logo or note band, and the footer height
// is settled by visinaPo for each group.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije) {
    return r.slozi(linije);
}

// The data of the note and the buyer repeat on each of its rows, because the group header takes
// them from there.
RecordSet NoviSkup() {
    return RecordSet::napravi({{s("Zo_Id"), AdoTip::adDouble, 8},
                               {s("Zo_Red_Br"), AdoTip::adDouble, 8},
                               {s("Zo_Br_Dok"), AdoTip::adVarWChar, 30},
                               {s("Zo_Datum"), AdoTip::adDate, 8},
                               {s("Zo_Broj_Vozila"), AdoTip::adVarWChar, 150},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Pl_Adresa"), AdoTip::adVarWChar, 250},
                               {s("Pl_Mesto"), AdoTip::adVarWChar, 250},
                               {s("Pl_PIB"), AdoTip::adVarWChar, 20},
                               {s("Pj_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Pj_Adresa"), AdoTip::adVarWChar, 250},
                               {s("Pj_Mesto"), AdoTip::adVarWChar, 250},
                               {s("So_Red_Br"), AdoTip::adDouble, 8},
                               {s("So_Opis"), AdoTip::adVarChar, 300},
                               {s("So_Kolicina"), AdoTip::adDouble, 8},
                               {s("JM_Oznaka"), AdoTip::adVarChar, 15},
                               {s("So_Prod_Cena"), AdoTip::adDouble, 8},
                               {s("So_Rabat"), AdoTip::adDouble, 8},
                               {s("Por_Stopa"), AdoTip::adDouble, 8},
                               {s("So_Vrednost"), AdoTip::adDouble, 8}});
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    const QDateTime d(QDate(2026, 6, 2), QTime(0, 0));
    const auto red = [&](double zo, const char* br, double rbr, const char* opis, double kol,
                         double cena, double rabat, double stopa) {
        // zo fills both Zo_Id and Zo_Red_Br. The last value follows the same sum as the formula
        // Osnovica.
        rs.dodajRed({zo,
                     zo,
                     s(br),
                     d,
                     s("BG-123"),
                     s("Kupac"),
                     s("Ulica 1"),
                     s("Mesto"),
                     s("100200300"),
                     s("Objekat"),
                     s("Ulica 2"),
                     s("Mesto"),
                     rbr,
                     s(opis),
                     kol,
                     s("kom"),
                     cena,
                     rabat,
                     stopa,
                     kol * cena * (100 - rabat) / 100});
    };
    // Two notes, so that the grouping shows: the first has two lines with different tax rates, the
    // second only one. The totals of the first are about 392.94 without tax, 48.59 tax and 441.53
    // together.
    red(1, "0001/26", 1, "A1 Hleb", 3.333, 99.99, 10, 10);
    red(1, "0001/26", 2, "B2 Kifla", 7.5, 12.40, 0, 20);
    red(2, "0002/26", 1, "A1 Hleb", 2, 50, 0, 10);
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace Pekari

// ---- rptOtpremnica_Komision

namespace Komision {

// There is no picture in this letterhead, so the texts start at the left edge and Slozi needs no
// folder. The names follow Tip4: txtPIB is the buyer's, txtPoreskiBroj the firm's.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3300);
    tekstOtpr(z, "txtFirma", 0, 0, 7000, "", 14, true).visina = 420;
    tekstOtpr(z, "txtAdresaFirme", 0, 470, 7000);
    tekstOtpr(z, "txtTelefoni", 0, 720, 7000);
    tekstOtpr(z, "lblEmail", 0, 970, 700, "E-mail:");
    tekstOtpr(z, "txtEmail", 750, 970, 6250);
    tekstOtpr(z, "txtTR", 0, 1220, 3400);
    tekstOtpr(z, "txtBanka", 3450, 1220, 3550);
    registracijaOtpr(z, {{"Mati~ni broj:", "txtMaticniBroj"},
                         {"Reg. broj:", "txtRegistarskiBroj"},
                         {"[ifra delatnosti:", "txtSifraDelatnosti"},
                         {"PIB:", "txtPoreskiBroj"}});
    naslovOtpr(z, "txtBrDok", "lblKupac",
               "Kupac:", {"txtNaziv", "txtAdresa", "txtMesto", "txtPIB"});
    // The buyer's business unit (consignment notes).
    tekstOtpr(z, "txtPjKupca", 0, 2750, 5400, "", 8);
    // The code and the name are two columns under one caption: "Roba" stands over the code, and
    // the name beside it has an empty caption.
    tabelaOtpr(r, {{"Br.", "fldRbr", "So_Red_Br", 0, 450, "0"},
                   {"Roba", "fldSifra", "Rob_Sifra", 0, 800, ""},
                   {"", "fldOpis", "Rob_Naziv", 0, 0, ""},
                   {"Koli~ina ", "fldKolicina", "So_Kolicina", 0, 1100, kFormatKolicine},
                   {"Jm", "fldJm", "Jm_Oznaka", 0, 500, ""},
                   {"Cena", "fldCena", "So_Prod_Cena", 0, 1150, "##,##0.00"},
                   {"Rabat (%)", "fldRabat", "So_Rabat", 0, 900, "##,##0.00"},
                   {"Stopa PDV", "fldStopa", "Por_Stopa", 0, 950, "##,##0.00"},
                   {"Iznos", "fldIznos", "So_Vrednost", 0, 1400, "##,##0.00"}});
    krajOtpr(r, "Ukupno", {"txtFirmaDole", ""}, {"lblRobuPrimio", "Robu primio"});
    return r;
}

// Set the note first: its text decides here whether the caption prints.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije) {
    if (r.objekat(s("txtNapomena"))->tekst.isEmpty()) r.objekat(s("lblNapomena"))->vidljiv = false;
    return r.slozi(linije);
}

RecordSet Primer() {
    RecordSet rs = RecordSet::napravi({{s("So_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("So_Kolicina"), AdoTip::adDouble, 8},
                                       {s("So_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("So_Rabat"), AdoTip::adDouble, 8},
                                       {s("So_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8}});
    // The tax rate is only shown on the line. So_Vrednost is the amount after discount and before
    // tax, here 3.333 * 99.99 * 0.9, about 299.94, and the total at the end adds up just that.
    rs.dodajRed(
        {1, s("A1"), s("Roba prva"), s("kom"), 3.333, 99.99, 10.0, 3.333 * 99.99 * 0.9, 20.0});
    rs.dodajRed({2, s("B2"), s("Roba druga"), s("kg"), 7.5, 12.40, 0.0, 93.0, 10.0});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace Komision

// ---- rptOtpremnica_Kolmar

namespace Kolmar {

// The rows for the two tax rates. Slozi puts the second at kVrhPrvog when the first is hidden, so
// that no gap stays between the rows.
constexpr int kVrhPrvog = 345, kVrhDrugog = 645;

// The rates must be known before the layout is built, because the tax formulas keep them. They are
// copied into prva and druga since the formulas run later, when st may be gone.
Izvestaj napravi(const Stope& st) {
    Izvestaj r;
    r.poljaUYu = true;
    const double prva = st.prva, druga = st.druga;
    // The 18 and 8 in the names are only names; the rates compared are those in st. A line's tax
    // goes into the column whose rate it matches within 0.005, otherwise the column gives 0. A
    // rate of 0 in st matches no line, so untaxed lines are not collected under it.
    stampaIR::formule::dodaj(r, "Porez_18", [prva](const Kontekst& k) {
        return prva > 0.005 && std::fabs(broj(k, "Por_Stopa") - prva) < 0.005 ? broj(k, "Porez")
                                                                              : 0.0;
    });
    stampaIR::formule::dodaj(r, "Porez_8", [druga](const Kontekst& k) {
        return druga > 0.005 && std::fabs(broj(k, "Por_Stopa") - druga) < 0.005 ? broj(k, "Porez")
                                                                                : 0.0;
    });
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 4000);
    z.slika(s("Picture1"), QString(), 0, 0, 2400, 1300);
    tekstOtpr(z, "txtNaziv", 2600, 0, 4800, "", 14, true).visina = 420;
    tekstOtpr(z, "txtEmail", 2600, 470, 4800);
    tekstOtpr(z, "txtTelefonFirme", 2600, 720, 4800);
    tekstOtpr(z, "lblTR", 2600, 970, 600, "TR:");
    tekstOtpr(z, "txtTR", 3250, 970, 4150);
    registracijaOtpr(z,
                     {{"Mati~ni broj:", "txtMaticniBroj"},
                      {"Reg. broj:", "txtRegistarskiBroj"},
                      {"[ifra delatnosti:", "txtSifraDelatnosti"},
                      {"PIB:", "txtPIB"},
                      {"Evidencioni broj PDV:", "txtPDVbroj"}},
                     1900);
    // Eight rows of 270 from 1600 put the last at 3490, ending at 3740, just above lblDinara at
    // 3750. One more row would run past it.
    stampaIR::formule::parovi(z, "lblZag",
                              {{"Otpremnica broj:", "txtBroj"},
                               {"Datum:", "txtDatum"},
                               {"Valuta:", "txtValuta"},
                               {"Rok pla}anja:", "txtRokPlacanja"},
                               {"Na~in pla}anja:", "txtNacinPlacanja"},
                               {"Na~in otpreme:", "txtNacinOtpreme"},
                               {"Mesto prometa dobara:", "txtMestoRacuna"},
                               {"Datum prometa dobara:", "txtDatumPrometa"}},
                              {0, 1600, 270, 2300, 2900, 250, 9});
    z.okvir(s("boxKupac"), 5600, 1600, 5350, 1650);
    tekstOtpr(z, "txtPlNaziv", 5700, 1650, 5150, "", 11, true);
    tekstOtpr(z, "txtAdresa", 5700, 1950, 5150);
    tekstOtpr(z, "txtMesto", 5700, 2200, 5150);
    tekstOtpr(z, "txtPIBKupca", 5700, 2450, 5150);
    tekstOtpr(z, "txtTelefoniKupca", 5700, 2700, 5150);
    tekstOtpr(z, "lblDinara", 9100, 3750, 1850, "Dinara", 8, true).poravnanje = Poravnanje::Centar;
    tabelaOtpr(r, {{"Red. broj", "fldRbr", "So_Red_Br", 0, 700, "0"},
                   {"N A Z I V   A R T I K L A", "fldOpis", "Rob_Naziv", 0, 0, ""},
                   {"Jm", "fldJm", "Jm_Oznaka", 0, 600, ""},
                   {"Koli~ina", "fldKolicina", "So_Kolicina", 0, 1200, kFormatKolicine},
                   {"Cena", "fldCena", "So_Prod_Cena", 0, 1300, "##,##0.00"},
                   {"Rabat (%)", "fldRabat", "So_Rabat", 0, 900, "##,##0.00"},
                   {"Vrednost", "fldIznos", "So_Vrednost", 0, 1500, "##,##0.00"}});
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 1300);
    const auto red = [&](const char* lbl, const char* natpis, const char* fld, const char* izvor,
                         int vrh) {
        stampaIR::formule::zbirRed(r, u, s(lbl), s(fld), s(izvor), s(natpis), st, vrh,
                                   {5600, 3300, 8950, 1950, 250}, false);
    };
    red("lblUkupnoBezPDV", "Ukupno bez PDV-a:", "fldUkupnoBezPDV", "So_Vrednost", 45);
    red("lblPorez18", "PDV 18%:", "fldPorez18", "Porez_18", kVrhPrvog);
    red("lblPorez8", "PDV 8%:", "fldPorez8", "Porez_8", kVrhDrugog);
    // A rule in spite of its lbl name. Slozi looks it up by this name to move it together with the
    // total.
    u.linija(s("lblLinija"), 5600, 850, kSirina, 850);
    tekstOtpr(u, "lblUkupno", 5600, 945, 3300, "Ukupna naknada:", 10, true);
    // A plain text and not a sum field: Slozi writes the total into it, so it stays empty if the
    // report is laid out without that call.
    tekstOtpr(u, "txtUkupno", 8950, 945, 1950, "", 10, true).poravnanje = Poravnanje::Desno;
    Sekcija& n = r.dodajSekciju(s("Section7"), Oblast::PodnozjeIzvestaja, 400);
    tekstOtpr(n, "lblNapomena", 0, 60, 1200, "Napomena:");
    tekstOtpr(n, "txtNapomena", 1250, 60, kSirina - 1250).mozeRasti = true;
    Sekcija& f = r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 300);
    tekstOtpr(f, "Text29", 9800, 20, 500, "str.", 8).poravnanje = Poravnanje::Desno;
    f.polje(s("Field7"), Izvor::Strana, 10350, 20, 600, 250, font(8));
    f.polje(s("fldUkupnoStranica"), Izvor::UkupnoStrana, 0, 20, 300, 250, font(8)).vidljiv = false;
    return r;
}

// Works out the tax sums before the pages are made, because they decide which rows of the footer
// show and where the rest goes. The layout must have been built with the same rates that the rows
// give here, or the printed sums and the total part ways.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije, const Slike& sl) {
    stampaIR::izgled::UcitajSliku(r, "Picture1", stampaIR::izgled::Slika(sl.folder, {"Logo.jpg"}),
                                  true);
    // The footer's formatting: the total and the tax lines that are above 0.
    const Stope st = StopeIzTabele(linije, s("Por_Stopa"));
    double bez = 0, p1 = 0, p2 = 0;
    // Goes through a clone, so the position in linije is left alone for the print that follows.
    for (RecordSet l = linije.Clone(); !l.Eof(); l.MoveNext()) {
        using modStandardneFunkcije::DajBrojPolja;
        const double stopa = DajBrojPolja(l.value(s("Por_Stopa")));
        const double porez = DajBrojPolja(l.value(s("Porez")));
        bez += DajBrojPolja(l.value(s("So_Vrednost")));
        // The same test as in the formulas Porez_18 and Porez_8; change them together. A line
        // whose rate matches neither still adds its value to bez but no tax.
        if (st.prva > 0.005 && std::fabs(stopa - st.prva) < 0.005) p1 += porez;
        if (st.druga > 0.005 && std::fabs(stopa - st.druga) < 0.005) p2 += porez;
    }
    // The parts are added unrounded and formatted once. In the sample, with 20 and 10 as the
    // rates, 401.272 + 61.654 + 9.3 gives 472.226.
    r.objekat(s("txtUkupno"))->tekst = formatirajBroj(bez + p1 + p2, kIznos);
    // A sum up to 0.005 hides its row, and so does a negative one, though it still counts in the
    // total above.
    const bool prvi = p1 > 0.005, drugi = p2 > 0.005;
    for (const char* ime : {"lblPorez18", "fldPorez18"}) r.objekat(s(ime))->vidljiv = prvi;
    for (const char* ime : {"lblPorez8", "fldPorez8"}) {
        Objekat* o = r.objekat(s(ime));
        o->vidljiv = drugi;
        if (!prvi) o->vrh = kVrhPrvog;
    }
    const bool oba = prvi && drugi;
    // The total and its rule close up by 300, one row, unless both taxes print. The distance
    // between the two stays 95: 850 and 945, or 550 and 645.
    for (const char* ime : {"lblUkupno", "txtUkupno"}) r.objekat(s(ime))->vrh = oba ? 945 : 645;
    Objekat* crta = r.objekat(s("lblLinija"));
    crta->vrh = oba ? 850 : 550;
    // Keeps the rule level after the move.
    crta->visina = 0;
    // Caption and text are both hidden for a note of fewer than two characters after trimming.
    kratkaNapomenaOtpr(r, 2, {"lblNapomena", "txtNapomena"});
    return stampaIR::izgled::SloziStrane(r, linije, {"Text29", "Field7"});
}

RecordSet Primer() {
    RecordSet rs = RecordSet::napravi({{s("So_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("So_Kolicina"), AdoTip::adDouble, 8},
                                       {s("So_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("So_Rabat"), AdoTip::adDouble, 8},
                                       {s("So_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Porez"), AdoTip::adDouble, 8}});
    // The tax of a line comes ready in Porez and is not worked out from Por_Stopa: 20% of about
    // 308.27 is 61.65, and 10% of 93 is 9.3. The two rates make both tax rows of the footer
    // appear.
    const double v1 = 3.333 * 99.99 * 0.925;
    rs.dodajRed({1, s("Roba prva"), s("kom"), 3.333, 99.99, 7.5, v1, 20.0, v1 * 0.2});
    rs.dodajRed({2, s("Roba druga"), s("kg"), 7.5, 12.40, 0.0, 93.0, 10.0, 9.3});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace Kolmar

}  // namespace zorel::rptOtpremnice

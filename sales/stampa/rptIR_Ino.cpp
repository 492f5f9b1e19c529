/*
 * Turns three base invoice layouts into eight foreign-currency ones and lays them out over a set
 * of lines. napravi picks the kind's columns and totals from varijanta, reshapes rptIR_Dorazo,
 * rpt_TIP_4_IR or rpt_IR_Norvo with them, and adds the formulas last. Slozi then takes that report
 * together with the same kind, sets pictures, positions and computed texts, hides short texts and
 * returns the pages. The steps meet only through object and section names, so a rename in a header
 * function has to agree with the names Slozi looks up. Primer supplies one sample line in the
 * table shape that each kind reads.
 */
#include "sales/stampa/rptIR_Ino.h"

#include "sales/stampa/IzgledStampe.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "sales/stampa/rpt_TIP_4_IR.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace zorel::rptIR_Ino {

// All three builders put this into txtNapomenaOPO, so a change here shows on every kind.
const QString kOslobodjenje = QStringLiteral(
    "Promet je oslobo|en PDV-a na osnovu ~lana 24. stav 1. ta~ka 2) Zakona o porezu na dodatu "
    "vrednost.");

namespace {

// Under the buyer's tax number (2390, 260 high), ending where the invoice dates begin (2850).
constexpr int kVrhTelefonaKupca = 2650;

using namespace report;
using namespace stampaIR::formule;
using namespace stampaIR::izgled;

// Only naNorvu tests for Nema. naDorazu adds the section whatever the value, and instrukcija
// prints the domestic rows for anything other than Engleska.
enum class Instrukcija { Nema, Domaca, Engleska };

// What sets one kind apart from its base layout. sume needs at least one entry: naDorazu takes the
// caption of the first, and ukupno places the currency from the index of the last.
struct Varijanta {
    std::vector<Kolona> kolone;
    std::vector<Suma> sume;
    Instrukcija instrukcija;
    bool kontrolnik;  // "Broj kontrolnika:", the payment-term rules and the sales agent
};

// Field order: heading, object name, source field or formula, left, width, number format. The left
// is 0 throughout, because naDorazu sends the columns through Rasporedi before drawing them.
const Kolona kRbr{"R.br.", "fldRbr", "Red_Br", 0, 450, "0"};
const Kolona kOpis{"Opis", "fldOpis", "Opis", 0, 0, ""};
const Kolona kKolicina{"Koli~ina", "fldKolicina", "Kolicina", 0, 900, kFormatKolicine};
const Kolona kJm{"Jm", "fldJm", "Jm", 0, 500, ""};
const Kolona kCenaRptIRIno{"Cena", "fldCena", "Cena", 0, 1100, "##,##0.00"};
const Kolona kRabat{"Rabat ", "fldRabat", "Rabat", 0, 700, "##,##0.00"};
const Kolona kVrednost{"Iznos", "fldVrednost", "Vrednost", 0, 1500, "##,##0.00"};
// CenaSaRabatom and SirovaVrednost are formulas added by formuleVrste, not fields of the table. In
// spite of its name SirovaVrednost is already discounted: 10 pieces at 100.00 with a 5 % discount
// give 95.00 and 950.00.
const std::vector<Kolona> kKoloneQZ = {
    kRbr,
    kOpis,
    kKolicina,
    kJm,
    kCenaRptIRIno,
    kRabat,
    {"Cena sa rabatom", "fldCenaSaRabatom", "CenaSaRabatom", 0, 1200, "##,##0.00"},
    {"Iznos", "fldSirovaVrednost", "SirovaVrednost", 0, 1500, "##,##0.00"}};

// The layouts whose table carries the net price (Cena after discount, Osnovica its amount):
// the price is shown as it stands, never discounted again.
const std::vector<Kolona> kKoloneNeto = {
    kRbr,
    kOpis,
    kKolicina,
    kJm,
    {"Jed. cena", "fldCena", "Cena", 0, 1200, "##,##0.00"},
    {"Iznos", "fldOsnovica", "Osnovica", 0, 1500, "##,##0.00"}};

// The variants are built on the first call and live until the program ends, so the returned
// reference can be kept. They copy the column constants above, hence no call may come from the
// static initialisation of another source file.
const Varijanta& varijanta(Vrsta v) {
    static const Varijanta dorazo{
        {kRbr,
         kOpis,
         {"Koli~ina ", "fldKolicina", "Kolicina", 0, 900, kFormatKolicine},
         {"Jm", "fldJM", "Jm", 0, 450, ""},
         kCenaRptIRIno,
         {"Rabat(%)", "fldRabat", "Rabat", 0, 800, "##,##0.00"},
         kVrednost},
        {{"Za uplatu :", "ZaUplatu", "Vrednost"}},
        Instrukcija::Domaca,
        false};
    static const Varijanta qz{
        kKoloneQZ, {{"Ukupan iznos :", "ZaUplatu", "Vrednost"}}, Instrukcija::Nema, true};
    // Four totals here, so ZaUplatu is the fourth row. naNorvu later hides the Porez row but
    // leaves its place, which keeps the last row where ukupno puts the currency.
    static const Varijanta norvo{{kRbr,
                                  kOpis,
                                  kJm,
                                  kKolicina,
                                  kCenaRptIRIno,
                                  kRabat,
                                  {"Iznos", "fldOsnovica", "Osnovica", 0, 1500, "##,##0.00"}},
                                 {{"Ukupan iznos:", "Sirova_Vrednost", "Sirova_Vrednost"},
                                  {"Ukupan rabat:", "IznRab", "IznRab"},
                                  {"Porez:", "Porez", "Porez"},
                                  {"Za uplatu:", "ZaUplatu", "Vrednost"}},
                                 Instrukcija::Domaca,
                                 false};
    // UkupanIznos has no source: Slozi works it out and writes it into txtUkupanIznos as text.
    static const Varijanta tip4{{kRbr, kOpis, kKolicina, kJm, kCenaRptIRIno, kRabat, kVrednost},
                                {{"Ukupan rabat", "IznRab", "IznRab"},
                                 {"Ukupan iznos", "UkupanIznos", ""},
                                 {"Za uplatu :", "ZaUplatu", "Vrednost"}},
                                Instrukcija::Nema,
                                false};
    static const Varijanta kresin{
        kKoloneNeto, {{"Za uplatu :", "ZaUplatu", "Vrednost"}}, Instrukcija::Nema, false};
    static const Varijanta kolmar{
        kKoloneNeto, {{"Ukupna naknada:", "ZaUplatu", "Vrednost"}}, Instrukcija::Nema, false};
    // Five columns for the kind's own table, which has no unit, discount or tax base. Its total
    // also has no source and is written by Slozi.
    static const Varijanta palmet{
        {{"[ifra", "fldSifra", "Sifra", 0, 1300, ""}, kOpis, kKolicina, kCenaRptIRIno, kVrednost},
        {{"Ukupan iznos :", "UkupanIznos", ""}},
        Instrukcija::Engleska,
        true};
    static const Varijanta ino{{kOpis, kKolicina, kJm, kCenaRptIRIno, kVrednost},
                               {{"Za uplatu :", "ZaUplatu", ""}},
                               Instrukcija::Domaca,
                               false};
    // There is no default label, so a compiler that warns about unhandled enum values will point
    // here when a kind is added.
    switch (v) {
        case Vrsta::Dorazo:
            return dorazo;
        case Vrsta::QZ:
            return qz;
        case Vrsta::Norvo:
            return norvo;
        case Vrsta::Tip4:
            return tip4;
        case Vrsta::KreSin:
            return kresin;
        case Vrsta::Kolmar:
            return kolmar;
        case Vrsta::Palmet:
            return palmet;
        case Vrsta::Ino:
            break;
    }
    // Ino leaves the switch by break and ends here, as would any value outside the enum.
    return ino;
}

void formuleVrste(Izvestaj& r, const report::Stope& st) {
    OsnovneFormule(r, st);
    // The price after discount, from the line being printed: 200.00 with a discount of 15 gives
    // 200 * 85 / 100 = 170.00.
    const auto neto = [](const Kontekst& k) {
        return broj(k, "Cena") * (100 - broj(k, "Rabat")) / 100;
    };
    // Copied out of st because the formulas run long after this call, when the caller's Stope may
    // be gone. The 18 and 8 in the names below are only slot names: with slots 20 and 10, a line
    // at 10 counts in Osnovica8.
    const double p = st.prva, d = st.druga;
    dodaj(r, "Osnovica18",
          [p](const Kontekst& k) { return naStopi(k, p) ? broj(k, "Osnovica") : 0.0; });
    dodaj(r, "Osnovica8",
          [d](const Kontekst& k) { return naStopi(k, d) ? broj(k, "Osnovica") : 0.0; });
    dodaj(r, "CenaSaRabatom", neto);
    // neto is captured by value for the same reason: it is a local of this function, while the
    // formula lives on in the report.
    dodaj(r, "SirovaVrednost", [neto](const Kontekst& k) { return broj(k, "Kolicina") * neto(k); });
}

// The totals with the currency beside the last one.
void ukupno(Izvestaj& r, Sekcija& u, const Varijanta& v, const report::Stope& st) {
    // Rows start at 60 and follow every 280; the next line repeats these two numbers to find the
    // last row, so change them together.
    RedoviZbira(r, u, v.sume, 60, 280, st);
    // With four totals this is 60 + 3 * 280 = 900, with a single one 60.
    const int y = 60 + int(v.sume.size() - 1) * 280;
    u.tekst(s("txtDeviza"), 10500, y, 450, 250, s("EUR"), font(9, true));
    u.linija(s("linUkupno"), 5600, 20, kSirina, 20);
}

// "Instrukcija za pla}anje / Payment instruction" with the banks, the account and the
// beneficiary; Palmet's under English headings. The headings are bilingual or English already:
// their names end in "NP", so a translation leaves them.
void instrukcija(Sekcija& sek, Instrukcija vrsta) {
    // One printed row: the caption's object name, its text, and the name of the value object
    // beside it. The values start empty and are filled later by those names.
    struct Red {
        const char* lbl;
        const char* natpis;
        const char* vrednost;
    };
    const std::vector<Red> domaca = {
        {"lblBankaPosrednikNP", "Banka posrednik / Intermediary bank:", "txtBankaPosrednik"},
        {"lblDomacaBankaNP", "Banka korisnika / Beneficiary's bank:", "txtDomacaBanka"},
        {"lblRacunKorisnikaNP", "Ra~un korisnika / Account:", "lblTekuciRacun"},
        {"lblKorisnikNP", "Korisnik / Beneficiary:", "txtKomitentInostraniNaziv"}};
    const std::vector<Red> engleska = {
        {"lblBeneficiaryNP", "Beneficiary", "txtNazivZaInstrukcijuNP"},
        {"lblAddressNP", "Address:", "txtAdresaZaInstrukcijuNP"},
        {"lblCityNP", "City, Country:", "txtMestoZaInstrukcijuNP"},
        {"lblIbanNP", "IBAN/Account Number", "txtTekuciRacunIBANNP"},
        {"lblBankNP", "Beneficiary's bank:", "txtDomacaBankaNazivNP"},
        {"lblSwiftNP", "SWIFT - BIC:", "txtDomacaBankaSWIFTNP"},
        {"lblStreetNP", "Street:", "txtDomacaBankaAdresaNP"},
        {"lblBankCityNP", "City, Country:", "txtDomacaBankaMestoNP"},
        {"lblIntermediaryNP", "Intermediary bank:", "txtBankaPosrednikNazivNP"},
        {"lblIntermediarySwiftNP", "SWIFT - BIC:", "txtBankaPosrednikSWIFTNP"},
        {"lblIntermediaryCityNP", "City, Country:", "txtBankaPosrednikMestoNP"}};
    const bool en = vrsta == Instrukcija::Engleska;
    sek.tekst(s("lblInstrukcijaNP"), 0, 20, kSirina, 250,
              s(en ? "INSTRUCTIONS FOR CUSTOMER TRANSFERS IN EUR"
                   : "Instrukcija za pla}anje / Payment instruction"),
              font(9, true));
    // The heading takes 20 to 270, so the rows begin just below it and step by 250.
    int y = 300;
    for (const Red& x : en ? engleska : domaca) {
        // The value may grow downwards, so a long bank name or address wraps within the room right
        // of the caption.
        sek.tekst(s(x.lbl), 0, y, 3300, 240, s(x.natpis), font(8));
        sek.tekst(s(x.vrednost), 3350, y, kSirina - 3350, 240, QString(), font(8, true)).mozeRasti =
            true;
        y += 250;
    }
    // The height follows from the rows, which is why callers create the section with height 0:
    // four domestic rows end at 1300 and give 1360, eleven English ones end at 3050 and give 3110.
    sek.visina = y + 60;
}

// A report-footer section that belongs to no report yet. The caller moves it into the deque at the
// place where it should print, since the order of the sections there is the order it relies on.
Sekcija nova(const char* ime, int visina) {
    Sekcija x;
    x.ime = s(ime);
    x.oblast = Oblast::PodnozjeIzvestaja;
    x.visina = visina;
    return x;
}

// Finds a section by name, ignoring case, and gives end() when there is none. Callers step past,
// erase from or insert at the result unchecked, so the base layout must have the section. Any
// insertion or erasure in the middle of the deque invalidates the iterator, so look it up again
// afterwards.
std::deque<Sekcija>::iterator kod(Izvestaj& r, const char* ime) {
    auto& sv = r.sekcije();
    return std::find_if(sv.begin(), sv.end(), [&](const Sekcija& x) {
        return x.ime.compare(s(ime), Qt::CaseInsensitive) == 0;
    });
}

// Objects under the names the kind's print routine fills (all found before any is renamed).
void preimenuj(Izvestaj& r, std::initializer_list<std::pair<const char*, const char*>> imena) {
    // Finding everything first allows chains in one list: txtPIB can become txtPoreskiBroj while
    // txtPIBKupca becomes txtPIB. Renaming one by one could find the object just renamed. A name
    // that isn't in the layout is skipped silently.
    std::vector<std::pair<Objekat*, QString>> v;
    for (const auto& [staro, novo] : imena)
        if (Objekat* o = r.objekat(s(staro))) v.emplace_back(o, s(novo));
    for (auto& [o, ime] : v) o->ime = ime;
}

// The QZ family's names of the buyer, the firm's numbers and phones, the date of supply, the
// place and the title (the firm's name already renamed).
void imenaQZ(Izvestaj& r) {
    // The buyer's txtPlNaziv takes over txtNaziv here; if the firm's object still had that name,
    // two objects would answer to it. After this call lblBroj is reachable only as lblRacun.
    preimenuj(r, {{"txtPlNaziv", "txtNaziv"},
                  {"txtPIB", "txtPoreskiBroj"},
                  {"txtPIBKupca", "txtPIB"},
                  {"txtTelefonFirme", "txtTelefoni"},
                  {"txtDatumPrometa", "txtDPO"},
                  {"txtMestoFakture", "txtMestoRacuna"},
                  {"txtPDV", "txtPDVBroj"},
                  {"lblBroj", "lblRacun"}});
}

// The header of the QZ family: the firm's lines under its own names, the buyer's under the
// layout's, the phones, the person and the foreign-currency account.
void zaglavljeQZ(Izvestaj& r, Vrsta vrsta) {
    // Works on the names of rpt_IR_Norvo until the renames below, and on the new ones after them,
    // so statements can't be moved freely across preimenuj.
    Sekcija& z = *r.sekcija(s("Section1"));
    if (vrsta == Vrsta::QZ) {
        // QZ has no separate number object; the caption is widened over its room instead. KreSin
        // keeps the object and renames it to txtBrDok further down.
        std::erase_if(z.objekti, [](const Objekat& o) { return o.ime == s("txtBroj"); });
        z.objekat(s("lblBroj"))->sirina = 5500;
    }
    // Has to precede imenaQZ, which gives txtNaziv to the buyer.
    preimenuj(r, {{"txtNaziv", "txtFirma"}, {"lblTR", "lblTekRac"}});
    imenaQZ(r);
    if (vrsta != Vrsta::QZ) preimenuj(r, {{"txtBroj", "txtBrDok"}});
    // The account line is left to this one wide label: the two account objects are hidden, not
    // removed, so a lookup by their names still finds them.
    z.objekat(s("lblTekRac"))->sirina = 7300;
    for (const char* ime : {"txtTR", "txtTR2"}) z.objekat(s(ime))->vidljiv = false;
    // The buyer's phones: the last row of the buyer's box, above the dates.
    z.tekst(s("txtTelefonKupca"), 5700, kVrhTelefonaKupca, 5050, 200, QString(), font(9));
    z.tekst(s("txtOsoba"), 5600, 3380, 5250, 250, QString(), font(8));
    // The same spot in the firm's block holds the e-mail for QZ and the line of business for
    // KreSin. Slozi makes the same choice when it lists the firm's lines, so keep the two in step.
    if (vrsta == Vrsta::QZ) {
        z.tekst(s("txtEmail"), 3465, 1130, 7300, 250, QString(), font(9));
        r.sekcija(s("secPotpis"))
            ->tekst(s("txtNazivKomitenta"), 6000, 20, 4850, 240, QString(), font(8));
    } else
        z.tekst(s("txtDelatnost"), 3465, 1130, 7300, 250, s("Trgovina na veliko i malo"), font(9));
}

// PALMET's header: the QZ family's names, the buyer's phones, the person and the e-mail.
void zaglavljePalmet(Izvestaj& r) {
    // Unlike zaglavljeQZ this leaves lblTR and the account objects under their base names, and
    // Slozi lists lblTR for this kind accordingly.
    Sekcija& z = *r.sekcija(s("Section1"));
    std::erase_if(z.objekti, [](const Objekat& o) { return o.ime == s("txtBroj"); });
    // The firm's name must give up txtNaziv before imenaQZ hands it to the buyer.
    preimenuj(r, {{"txtNaziv", "txtNazivKomitenta"}});
    imenaQZ(r);
    z.objekat(s("lblRacun"))->sirina = 5500;
    // 2650 plus the height of 200 ends exactly at 2850, where the dates begin; a taller box would
    // run into them.
    z.tekst(s("txtTelefonKupca"), 5700, kVrhTelefonaKupca, 5050, 200, QString(), font(9));
    z.tekst(s("txtOsoba"), 5600, 3380, 5250, 250, QString(), font(8));
    z.tekst(s("txtEmail"), 3465, 1130, 7300, 250, QString(), font(9));
}

// rptIRIno's header: the firm's lines under their "Komitent" names, its e-mail in three parts
// (the at sign's object between them), the buyer under the layout's names, the person, and the
// firm's name over the signature.
void zaglavljeIno(Izvestaj& r) {
    Sekcija& z = *r.sekcija(s("Section1"));
    // The firm's txtNaziv and the buyer's txtPlNaziv change in a single call, which works because
    // preimenuj finds both objects before it renames either.
    preimenuj(r, {{"txtNaziv", "txtKomitentNaziv"},
                  {"txtPlNaziv", "txtNaziv"},
                  {"txtAdresaFirme", "txtKomitentAdresa"},
                  {"txtMaticniBroj", "txtKomitentMaticniBroj"},
                  {"txtPIB", "txtKomitentPIB"},
                  {"txtRegistarskiBroj", "txtKomitentRegistarskiBroj"},
                  {"txtSifraDelatnosti", "txtKomitentSifraDelatnosti"},
                  {"txtTelefonFirme", "txtKomitentTelefoni"},
                  {"txtBroj", "txtBrDok"},
                  {"txtDatumPrometa", "txtDPO"}});
    // The at sign and the domain may close up 350 to the label.
    z.tekst(s("lblKomitentEmail"), 3465, 1130, 1600, 250, s("E-mail:"), font(9));
    // The label ends at 3465 + 1600 = 5065, 350 left of this object, and the third part begins
    // right where this one ends, at 5415 + 150 = 5565.
    z.tekst(s("txtMajmun"), 5415, 1130, 150, 250, QString(), font(9));
    z.tekst(s("txtKomitentEmail"), 5565, 1130, 3000, 250, QString(), font(9));
    z.tekst(s("txtOsoba"), 5600, 3380, 5250, 250, QString(), font(8));
    r.sekcija(s("secPotpis"))
        ->tekst(s("txtFirmaZaPotpis"), 6000, 20, 4850, 240, QString(), font(8));
}

// rptIR_Dorazo without its VAT totals and amount in words: the foreign columns, "Za uplatu :"
// with the currency and the exemption note, the payment instruction before the note.
Izvestaj naDorazu(const Varijanta& v, const report::Stope& st) {
    // Built with the base's own columns; the foreign ones replace them further down, once the old
    // column objects have been taken out.
    Izvestaj r = rptIR_Dorazo::napravi(st);
    auto& sv = r.sekcije();
    const auto prva = kod(r, "secUkupnoBezRabata");
    // One past secIznosUEvrima, so that section goes too, along with everything between it and
    // secUkupnoBezRabata. Both iterators are taken before the erase, which invalidates them.
    const auto posle = std::next(kod(r, "secIznosUEvrima"));
    auto mesto = sv.erase(prva, posle);
    Sekcija z = nova("secZaUplatu", 420);
    z.okvir(s("boxZaUplatu1"), 6000, 30, 3400, 360);
    z.okvir(s("boxZaUplatu2"), 9400, 30, 1550, 360);
    // Only the caption of the variant's total is used here; the amount always comes from
    // SumaVrednost.
    z.tekst(s("lblZaUplatu"), 6050, 80, 3300, 280, s(v.sume.front().natpis), font(11, true));
    Objekat& zu = z.polje(s("fldZaUplatu"), s("SumaVrednost"), 9450, 80, 1000, 280, font(11, true));
    zu.format = kIznos;
    zu.poravnanje = Poravnanje::Desno;
    z.tekst(s("txtDeviza"), 10480, 80, 450, 280, s("EUR"), font(11, true));
    Sekcija opo = nova("secNapomenaOPO", 520);
    opo.tekst(s("lblNapomenaOPO"), 0, 20, 3200, 230, s("Napomena o poreskom oslobo|enju:"),
              font(8));
    opo.tekst(s("txtNapomenaOPO"), 0, 250, kSirina, 250, kOslobodjenje, font(8)).mozeRasti = true;
    // insert returns the place of the new section, and the note goes in right after it, so the
    // order is total, exemption note, then the rest of the footer.
    mesto = sv.insert(mesto, std::move(z));
    sv.insert(std::next(mesto), std::move(opo));
    Sekcija in = nova("secTekuciRacuni", 0);
    instrukcija(in, v.instrukcija);
    // The place is looked up afresh, because the insertions above invalidated earlier iterators.
    sv.insert(kod(r, "secNapomena"), std::move(in));
    r.sekcija(s("Section4"))->vidljiva = false;

    // The foreign columns in the lines' frame.
    for (const char* ime : {"Section2", "Section3"})
        std::erase_if(r.sekcija(s(ime))->objekti, [](const Objekat& o) {
            return o.ime.startsWith(s("linN"), Qt::CaseInsensitive) ||
                   o.ime.startsWith(s("linfld"), Qt::CaseInsensitive) ||
                   o.ime.startsWith(s("lbl"), Qt::CaseInsensitive) ||
                   o.ime.startsWith(s("txtRabatPDV"), Qt::CaseInsensitive) ||
                   o.vrsta == VrstaObjekta::Polje || o.ime == s("txtPlacenoAvansno");
        });
    // The old labels, fields and column lines must be gone by now, or names such as fldCena would
    // exist twice. The objects that the filter above lets through, such as the frame, stay.
    kolone(*r.sekcija(s("Section2")), *r.sekcija(s("Section3")), Rasporedi(v.kolone));
    preimenuj(r, {{"lblCena", "txtCena"},
                  {"lblVrednost", "txtIznos"},
                  {"txtNazivMaticneFirme", "txtNazivFirme"}});
    // Brings the texts of the heading band to one height, the new column headings included.
    for (Objekat& o : r.sekcija(s("Section2"))->objekti)
        if (o.vrsta == VrstaObjekta::Tekst) o.vrh = 200;
    r.objekat(s("lblRokPlacanja"))->tekst = s("Valuta pla}anja:");
    for (const char* ime : {"lblMestoPrometaDobara", "txtMestoPrometaDobara"})
        r.objekat(s(ime))->vidljiv = false;
    return r;
}

// rpt_TIP_4_IR with the foreign columns and totals, the bank beside the account, no words.
Izvestaj naTip4(const Varijanta& v, const report::Stope& st) {
    // Of the variant only the columns and totals are used on this path; the instruction and
    // kontrolnik settings are not read.
    Izvestaj r = rpt_TIP_4_IR::napravi(st);
    NoveKolone(r, v.kolone);
    Sekcija& u = *r.sekcija(s("secUkupno"));
    ukupno(r, u, v, st);
    // The second account object becomes the bank. It is used without a check, so rpt_TIP_4_IR must
    // have txtTR2.
    Objekat* tr2 = r.objekat(s("txtTR2"));
    tr2->ime = s("txtBanka");
    for (const char* ime : {"lblSlovima", "txtSlovima"}) r.objekat(s(ime))->vidljiv = false;
    r.objekat(s("txtNapomenaOPO"))->tekst = kOslobodjenje;
    // txtDeviza is made by ukupno, so this rename has to come after that call.
    preimenuj(r, {{"txtDeviza", "txtMoneta"}});
    return r;
}

// rpt_IR_Norvo with the kind's columns and totals; the controller number, payment-term rules
// and sales agent, the payment instruction, Kolmar's currency captions and page number.
Izvestaj naNorvu(Vrsta vrsta, const Varijanta& v, const report::Stope& st) {
    // This base takes no VAT slots; they reach the report through ukupno here and through
    // formuleVrste in napravi.
    Izvestaj r = rpt_IR_Norvo::napravi();
    NoveKolone(r, v.kolone);
    ukupno(r, *r.sekcija(s("secUkupno")), v, st);
    Sekcija& u = *r.sekcija(s("secUkupno"));
    // Level with the fourth total at 60 + 3 * 280 = 900, in the free room to the left of the
    // totals.
    u.tekst(s("txtIznosUDevizama"), 0, 900, 5400, 250, QString(), font(9));
    if (vrsta == Vrsta::Norvo)
        r.objekat(s("lblPorez"))->vidljiv = r.objekat(s("fldPorez"))->vidljiv = false;
    r.sekcija(s("secAvansi"))->vidljiva = false;
    r.objekat(s("txtNapomenaOPO"))->tekst = kOslobodjenje;

    auto& sv = r.sekcije();
    // New sections go directly after the note. With both present the order is secNapomena,
    // secKontrolnik, secTekuciRacuni.
    auto mesto = std::next(kod(r, "secNapomena"));
    if (v.kontrolnik) {
        Sekcija k = nova("secKontrolnik", 800);
        k.tekst(s("lblBrojKontrolnika"), 0, 20, 1700, 240, s("Broj kontrolnika:"), font(8));
        k.tekst(s("txtBrojKontrolnika"), 1750, 20, 3000, 240, QString(), font(8, true));
        k.tekst(s("txtProdavac"), 5600, 20, kSirina - 5600, 240, QString(), font(8));
        // The payment-term text starts at 290 for QZ. Palmet puts a heading row first and starts
        // at 540, so its text ends at 780, within the section's 800.
        int y = 290;
        if (vrsta == Vrsta::Palmet) {
            k.tekst(s("lblUslovi"), 0, y, 5000, 240, s("Uslovi pla}anja"), font(8, true));
            k.tekst(s("lblIznosUslova"), 8950, y, 1900, 240, s("Iznos"), font(8, true));
            y += 250;
        }
        k.tekst(s("txtVops"), 0, y, kSirina, 240, QString(), font(8)).mozeRasti = true;
        // insert invalidates the old iterator, so its result is used, moved one on so that the
        // instruction lands behind this section.
        mesto = std::next(sv.insert(mesto, std::move(k)));
    }
    if (v.instrukcija != Instrukcija::Nema) {
        Sekcija in = nova("secTekuciRacuni", 0);
        instrukcija(in, v.instrukcija);
        sv.insert(mesto, std::move(in));
    }
    if (vrsta == Vrsta::Kolmar) {
        // The heading band grows for a second row of captions: they take 320 to 560, above the
        // line moved to 590. Their lefts are read from the headings, so they follow the columns
        // that NoveKolone placed.
        Sekcija& ph = *r.sekcija(s("Section2"));
        ph.visina = 600;
        ph.objekat(s("linNaslovi2"))->vrh = 590;
        ph.tekst(s("lblMonetaZaCenu"), ph.objekat(s("lblCena"))->levo, 320, 1100, 240, s("Dinara"),
                 font(8));
        ph.tekst(s("lblMonetaZaVrednost"), ph.objekat(s("lblOsnovica"))->levo, 320, 1500, 240,
                 s("Dinara"), font(8));
        // Slozi passes the two objects of this footer to SloziStrane by name.
        Sekcija& f = r.dodajSekciju(s("secPageFooter"), Oblast::PodnozjeStrane, 300);
        f.tekst(s("lblStr"), 9700, 40, 450, 240, s("str."), font(8));
        f.polje(s("fldStrana"), Izvor::Strana, 10150, 40, 700, 240, font(8));
    }
    if (vrsta == Vrsta::KreSin) {
        Sekcija& z = *r.sekcija(s("Section1"));
        // Makes room for the picture at 3700. It has no path yet; Slozi loads it.
        z.visina += 700;
        z.slika(s("Picture2"), QString(), 9350, 3700, 1500, 650);
    }
    // Fetched only now, because the insertions above invalidate references to sections held from
    // before.
    Sekcija& z = *r.sekcija(s("Section1"));
    switch (vrsta) {
        case Vrsta::QZ:
        case Vrsta::KreSin:
            zaglavljeQZ(r, vrsta);
            break;
        case Vrsta::Norvo:
            z.objekat(s("lblTR"))->sirina = 7300;
            for (const char* ime : {"txtTR", "txtTR2"}) z.objekat(s(ime))->vidljiv = false;
            z.tekst(s("txtEmail"), 3465, 1130, 3600, 250, QString(), font(9));
            z.tekst(s("txtWeb"), 7100, 1130, 3700, 250, QString(), font(9));
            r.sekcija(s("secPotpis"))
                ->tekst(s("txtFirma"), 6000, 20, 4850, 240, QString(), font(8));
            break;
        case Vrsta::Kolmar: {
            // lblZaUplatu comes from the variant's ZaUplatu total, so it exists only after ukupno
            // has run.
            preimenuj(r, {{"lblZaUplatu", "lblUkupno"},
                          {"txtMestoFakture", "txtMestoRacuna"},
                          {"txtPDV", "txtPDVbroj"},
                          {"txtMestoIsporuke", "txtMestoPrometa"}});
            z.objekat(s("txtTR2"))->vidljiv = false;
            z.tekst(s("txtEmail"), 3465, 1130, 7300, 250, QString(), font(9));
            z.tekst(s("txtTelefoniKupca"), 5700, kVrhTelefonaKupca, 5050, 200, QString(), font(9));
            z.tekst(s("lblRacun5"), 5600, 3370, 1250, 250, s("Rok pla}anja:"), font(8));
            z.tekst(s("txtRokPlacanja"), 6850, 3370, 1450, 250, QString(), font(8, true));
            Sekcija& u = *r.sekcija(s("secUkupno"));
            u.tekst(s("lblSlovima"), 0, 1200, 1000, 250, s("Slovima:"), font(9));
            u.tekst(s("txtSlovima"), 1050, 1200, kSirina - 1050, 250, QString(), font(9, true))
                .mozeRasti = true;
            // The amount in words takes 1200 to 1450. The section is raised to 1500 if it is lower
            // and never made smaller.
            u.visina = std::max(u.visina, 1500);
            break;
        }
        case Vrsta::Palmet:
            zaglavljePalmet(r);
            break;
        case Vrsta::Ino:
            zaglavljeIno(r);
            break;
        default:
            break;
    }
    return r;
}

// Adds up f over all lines. It walks a clone, because moving through the rows shifts the cursor
// and the caller's set is const.
double zbirRptIRIno(const RecordSet& linije, const std::function<double(const RecordSet&)>& f) {
    double x = 0;
    RecordSet l = linije.Clone();
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) x += f(l);
    return x;
}

}  // namespace

// The formulas come after the layout because the kinds share them. The zero IznRab has to follow
// formuleVrste, whose base formulas include a discount total that reads a field these two kinds
// don't have.
Izvestaj napravi(Vrsta vrsta, const report::Stope& st) {
    const Varijanta& v = varijanta(vrsta);
    Izvestaj r = vrsta == Vrsta::Dorazo ? naDorazu(v, st)
                 : vrsta == Vrsta::Tip4 ? naTip4(v, st)
                                        : naNorvu(vrsta, v, st);
    formuleVrste(r, st);
    // The kinds of their own five-field table have no discount: the base's total of it is 0.
    if (vrsta == Vrsta::Palmet || vrsta == Vrsta::Ino)
        dodaj(r, "IznRab", [](const Kontekst&) { return 0.0; });
    return r;
}

// r must come from napravi for the same vrsta: objects are looked up by that kind's names and
// mostly used without a check. Texts have to be filled before the call, since short ones are
// hidden here and the pages are laid out at the end.
std::shared_ptr<StranicaModel> Slozi(Vrsta vrsta, Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o) {
    if (vrsta == Vrsta::Dorazo) {
        // A copy, so the caller's settings stay as they are. With komLogo empty the picture comes
        // from the pictures folder, and with isoOznaka empty the ISO mark is hidden.
        rptIR_Dorazo::Okruzenje d = o;
        d.komLogo.clear();
        d.isoOznaka.clear();
        d.tipIR.clear();
        // The base's Pripremi may change the size of the name and the decimals of the price. Both
        // are saved before it and put back after it, so the foreign price keeps its two decimals.
        const double velicina = r.objekat(s("txtNaziv"))->font.velicina;
        const QString cena = r.objekat(s("fldCena"))->format;
        rptIR_Dorazo::Pripremi(r, linije, d);
        r.objekat(s("txtNaziv"))->font.velicina = velicina;
        r.objekat(s("fldCena"))->format = cena;
        if (o.logoPozicija == s("DESNO")) r.objekat(s("pctVisoka"))->levo = 8070;
        // Upper-cased first, so "desno" counts as well.
        if (o.pozicijaKupca.toUpper() == s("DESNO"))
            for (const char* ime : {"txtMestoRacuna", "txtDatum", "txtValuta", "txtDPO"})
                r.objekat(s(ime))->levo = 2400;
        return r.slozi(linije);
    }
    if (vrsta == Vrsta::Tip4) {
        Objekat* logo = r.objekat(s("Picture1"));
        logo->putanja = rptIR_Dorazo::Logo(o, "Logo.bmp", "Logo.jpg");
        logo->vidljiv = !logo->putanja.isEmpty();
        // Without a logo the firm's lines move left into its place and are widened. The widths are
        // added to, not set, so a report should pass through here only once.
        if (!logo->vidljiv) {
            for (const char* ime :
                 {"txtFirma", "txtAdresaFirme", "txtTelefoni", "lblEmail", "lblTekRac"})
                r.objekat(s(ime))->levo = 465;
            // The address right of its caption.
            r.objekat(s("txtEmail"))->levo = 465 + r.objekat(s("lblEmail"))->sirina;
            // The account and the bank start 50 after the end of the label, so this needs the
            // label's new left of 465 from the loop above.
            const Objekat* lbl = r.objekat(s("lblTekRac"));
            Objekat* tr = r.objekat(s("txtTR"));
            Objekat* banka = r.objekat(s("txtBanka"));
            tr->levo = banka->levo = lbl->levo + lbl->sirina + 50;
            // The firm's name may reach to 50 before lblFirma1: with that label at 6000, say, the
            // width is 6000 - 50 - 465 = 5485. It too depends on the left set above.
            r.objekat(s("txtFirma"))->sirina =
                r.objekat(s("lblFirma1"))->levo - 50 - r.objekat(s("txtFirma"))->levo;
            r.objekat(s("txtAdresaFirme"))->sirina += 2000;
            tr->sirina += 2000;
            // Uses the account's width after its 2000 were added, so the order of these two lines
            // matters.
            banka->sirina = tr->sirina + 465;
        }
        // The discount in money is worked out from quantity, price and percentage: 10 * 100.00 * 5
        // / 100 = 50.
        const double rabat = zbirRptIRIno(linije, [](const RecordSet& l) {
            return stampaIR::Broj(l, "Kolicina") * stampaIR::Broj(l, "Cena") *
                   stampaIR::Broj(l, "Rabat") / 100;
        });
        const double zaUplatu =
            zbirRptIRIno(linije, [](const RecordSet& l) { return stampaIR::Broj(l, "Vrednost"); });
        // The total before discount is put together backwards, as discount plus amount to pay: 50
        // + 950 = 1000.
        r.objekat(s("txtUkupanIznos"))->tekst = formatirajBroj(rabat + zaUplatu, kIznos);
        const std::pair<const char*, int> kratki[] = {
            {"txtMestoIsporuke", 20}, {"txtNacinIsporuke", 20}, {"txtOsnov", 10},
            {"txtProdavac", 20},      {"txtPorudzbenica", 18},  {"txtNacinPlacanja", 20}};
        // Each text is both the one measured and the one hidden, with its own limit; elsewhere the
        // list names the caption that goes with the text.
        for (const auto& [ime, granica] : kratki) SakrijKratko(r, ime, granica, {ime});
        r.objekat(s("lblRacunPrimio"))->vidljiv = o.tipIR.toUpper() == s("BRENVIK");
        return r.slozi(linije);
    }
    // PALMET's total is a text: the sum of the line values.
    if (vrsta == Vrsta::Palmet)
        r.objekat(s("txtUkupanIznos"))->tekst = formatirajBroj(
            zbirRptIRIno(linije, [](const RecordSet& l) { return stampaIR::Broj(l, "Vrednost"); }),
            kIznos);
    // The firm's lines are listed under the names the header functions left behind: lblTekRac for
    // QZ and KreSin, lblTR for the others. A rename there needs the same change here.
    rpt_IR_Norvo::Okruzenje n;
    n.slike = o.slike;
    if (vrsta == Vrsta::QZ || vrsta == Vrsta::KreSin)
        n.redoviFirme = {"txtFirma", "txtAdresaFirme", "txtTelefoni",
                         vrsta == Vrsta::QZ ? "txtEmail" : "txtDelatnost", "lblTekRac"};
    else if (vrsta == Vrsta::Norvo || vrsta == Vrsta::Kolmar)
        n.redoviFirme = {"txtNaziv", "txtAdresaFirme", "txtTelefonFirme", "txtEmail", "lblTR"};
    else if (vrsta == Vrsta::Palmet)
        n.redoviFirme = {"txtNazivKomitenta", "txtAdresaFirme", "txtTelefoni", "txtEmail", "lblTR"};
    else if (vrsta == Vrsta::Ino)
        n.redoviFirme = {"txtKomitentNaziv", "txtKomitentAdresa", "txtKomitentTelefoni", "lblTR"};
    // QZ passes the result of Logo, KreSin and Palmet a bare file name beside n.slike. Norvo and
    // Kolmar leave the logo at its default.
    switch (vrsta) {
        case Vrsta::QZ:
            n.logo = rptIR_Dorazo::Logo(o, "Logo.bmp", "Logo.jpg");
            break;
        case Vrsta::KreSin:
        case Vrsta::Palmet:
            n.logo = s("Logo.bmp");
            break;
        case Vrsta::Ino:
            // Only a file that exists is passed on; otherwise the logo stays empty, with no
            // fallback to the pictures folder.
            n.logo = QFileInfo(o.komLogo).isFile() ? o.komLogo : QString();
            break;
        default:
            break;
    }
    rpt_IR_Norvo::Pripremi(r, n);
    // True for QZ and Palmet, the kinds for which naNorvu adds secKontrolnik and with it the
    // objects named here.
    if (varijanta(vrsta).kontrolnik) {
        SakrijKratko(r, "txtBrojKontrolnika", 5, {"lblBrojKontrolnika"});
        for (const char* ime : {"txtNacinIsporuke", "txtMestoIsporuke", "txtProdavac", "txtVops"})
            SakrijKratko(r, ime, 5, {ime});
    }
    switch (vrsta) {
        case Vrsta::QZ:
        case Vrsta::Palmet:
        case Vrsta::KreSin:
            SakrijKratko(r, "txtNapomena", 6, {"lblNapomena"});
            break;
        default:
            break;
    }
    if (vrsta == Vrsta::KreSin) {
        // Fills the picture that naNorvu added empty for this kind, with Iso.jpg listed ahead of
        // Iso.bmp.
        UcitajSliku(r, "Picture2", Slika(o.slike, {"Iso.jpg", "Iso.bmp"}), false);
        for (const char* ime : {"txtNacinIsporuke", "txtMestoIsporuke"})
            SakrijKratko(r, ime, 5, {ime});
    }
    if (vrsta == Vrsta::Kolmar) {
        SakrijKratko(r, "txtNapomena", 3, {"lblNapomena"});
        // Kolmar alone goes through SloziStrane, which gets the two page-number objects of its
        // page footer.
        return SloziStrane(r, linije, {"lblStr", "fldStrana"});
    }
    return r.slozi(linije);
}

// One line in the table the kind reads: the common print table, or for Palmet and Ino a five-field
// table of their own.
RecordSet Primer(Vrsta v) {
    if (v != Vrsta::Palmet && v != Vrsta::Ino) {
        stampaIR::TabelaStampe t;
        stampaIR::Red a = stampaIR::PrimerRobe();
        // The sample goods carry VAT. With rate and tax at zero the value must be set to the tax
        // base as well, or the amount to pay would still include the tax.
        a.stopa = 0;
        a.porez = 0;
        a.vrednost = a.osnovica;
        t.Dodaj(a);
        return t.skup();
    }
    using namespace AdoTip;
    QVector<PoljeDefinicija> polja = {{s("Opis"), adVarChar, 255},
                                      {s("Kolicina"), adDouble, 8},
                                      {s("Jm"), adVarChar, 5},
                                      {s("Cena"), adDouble, 8},
                                      {s("Vrednost"), adDouble, 8}};
    // Values stand in the order of polja, and the amount agrees with the rest: 10 * 100.0 =
    // 1000.0.
    QVector<QVariant> red = {s("Vijak M8"), 10.0, s("kom"), 100.0, 1000.0};
    if (v == Vrsta::Palmet) {
        // Index 2 is Jm only while nothing has been put in front, so the removal comes before the
        // prepend. Fields and values change in parallel, giving Sifra, Opis, Kolicina, Cena,
        // Vrednost.
        polja.remove(2);
        red.remove(2);
        polja.prepend({s("Sifra"), adVarChar, 15});
        red.prepend(s("V-08"));
    }
    RecordSet rs = RecordSet::napravi(polja);
    rs.dodajRed(red);
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace zorel::rptIR_Ino

// The service-billing register's VAT and client prints: rptIR_PDV, its Fiskal and Velmarta kinds
// (VELMARTA and TIP 6), TIP 5 on rptIR_PDV_Marvok, KOLMAR and SEVRA on rpt_IR_Kolmar and SALTENA.
// The lines come from the invoice's lines in the item grid's order.
#include "data/Tekst.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/IzgledStampe.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "sales/stampa/StampaUsluga.h"
#include "sales/stampa/rptIR_Klijent.h"
#include "sales/stampa/rptIR_PDV.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <cmath>

namespace zorel::stampaIR {
namespace {

using izgled::kSirina;

// Heading put before the advance rows on the PDV print. It opens with three line breaks, where the
// heading used by Fiskal, Kolmar and Sevra opens with two.
const QString kNaslovUslugaPDV = kCrLf + kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf;
const QString kNaslovUslugaAvansa = kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf;

}  // namespace

// Builds the print rows in two steps: the invoice's items, each adjusted by the callback to suit
// the layout, then the advances for the layouts that list them. The result also carries the
// advance sum and count that the text functions read later, so it has to be built before they run.
LinijeRacuna LinijeUsluga(const Poziv& p, IzgledUsluge v) {
    LinijeRacuna l = LinijeIzStavki(
        p.zirId,
        [v](Red& red, const RecordSet& st, LinijeRacuna&) {
            // The layouts differ in how the row is described and in how its base is worked out.
            // PDV, Tip6, Saltena and Tip5 leave the discount and the base as LinijeIzStavki set
            // them.
            switch (v) {
                case IzgledUsluge::PDV:
                case IzgledUsluge::Tip6:
                case IzgledUsluge::Saltena:
                    return OpisIliNaziv(red, st);
                case IzgledUsluge::Fiskal:
                case IzgledUsluge::Velmarta:
                    SamoOpis(red, st);
                    // These two layouts print no discount, so the base is taken from price times
                    // quantity alone: price 100 and quantity 3 give 300, whatever discount the
                    // item had.
                    red.rabat = 0.0;
                    red.osnovica = red.cena.toDouble() * red.kolicina;
                    return;
                case IzgledUsluge::Kolmar:
                case IzgledUsluge::Sevra:
                    SamoOpis(red, st);
                    // The base is what remains of the row's value after its tax: value 120 with
                    // tax 20 gives 100. It therefore follows the stored value and not the price.
                    red.osnovica = red.vrednost - red.porez;
                    return;
                case IzgledUsluge::Tip5:
                    return SamoOpis(red, st);
            }
        },
        p.sortStavki);
    // Only PDV, Fiskal, Kolmar and Sevra get advance rows here; Velmarta, Tip6, Tip5 and Saltena
    // fall to the default and keep the item rows alone.
    switch (v) {
        case IzgledUsluge::PDV:
            DodajAvanse(l, p.zirId, kNaslovUslugaPDV, true);
            break;
        case IzgledUsluge::Fiskal:
            // The separator row of the heading, every field but the text empty.
            l.tabela.DodajPrazan();
            // Fiskal carries the heading in this row of its own, so DodajAvanse below gets an
            // empty heading; passing the text there as well would repeat it.
            l.tabela.DopuniPoslednji(kNaslovUslugaAvansa);
            DodajAvanse(l, p.zirId, QString(), true);
            break;
        case IzgledUsluge::Kolmar:
        case IzgledUsluge::Sevra:
            DodajAvanse(l, p.zirId, kNaslovUslugaAvansa, false, false,
                        [](Red& red, const RecordSet&) {
                            // An advance is not a priced item, so its row keeps neither unit price
                            // nor discount.
                            red.cena = 0.0;
                            red.rabat = 0.0;
                        });
            break;
        default:
            break;
    }
    return l;
}

// The payment term is left empty when either date is missing or both fall on the same day. Only
// the calendar day counts: an invoice of 10:30 due the same day at 00:00 has no term.
QString RokPlacanjaUsluge(const QDateTime& datum, const QDateTime& valuta) {
    if (!ImaDatum(datum) || !ImaDatum(valuta) || datum.date() == valuta.date()) return {};
    return RokPlacanjaIno(datum, valuta);
}

QString ValutaKolmarUsluge(const clsZir& z, const QString& pibKupca, const QString& pibFirme) {
    // When the firm bills itself and the invoice is due on its own date, the due date gives way to
    // a text on the daily takings. Tax numbers are compared without surrounding blanks. datDatum
    // needs no check of its own, since it has to equal a due date that has already passed one.
    if (pibKupca.trimmed() == pibFirme.trimmed() && ImaDatum(z.datValuta) &&
        z.datValuta.date() == z.datDatum.date())
        return s("Uplatom dnevnog pazara");
    return Datum(z.datValuta);
}

namespace {

// The buyer as a legal person, or as the natural person of an invoice without one.
Kupac kupacUsluge(const clsZir& z) {
    // The natural person's id is zeroed whenever a legal person is set, so UcitajKupca is never
    // asked for both.
    return UcitajKupca(z.lngPlId, z.lngPlId >= 1 ? 0 : z.lngFlId, false);
}

// "PIB:" and the legal person's number, empty without one; a natural person's "JMBG: ".
QString pibUsluge(const Kupac& k) {
    // The test tells a legal person from a natural one by the prefix of the id text. The prefix is
    // five characters with its blank, so mid(5) must change together with it: "PIB: 123" becomes
    // "PIB:123", and "PIB: " alone becomes empty.
    if (!k.id.startsWith(s("PIB: "))) return k.id;
    const QString pib = k.id.mid(5);
    return pib.isEmpty() ? QString() : s("PIB:") + pib;
}

void predajUsluge(std::shared_ptr<report::StranicaModel> m, bool pregled) {
    // With a preview the model goes through the question to the user; without one it is handed
    // over directly.
    if (pregled)
        PredajPoPitanju(std::move(m));
    else
        Predaj(std::move(m), false);
}

// The objects rptIR_PDV's service print fills beyond the layout's own: the firm's lines under
// their names, the payment reference, the delivery-note lines, the buyer's unit and the total
// with tax apart, so that it can be left out.
void izgledUslugaPDV(report::Izvestaj& r) {
    // The renaming has to come first: the lookups just below and the texts set in tekstoviPDV use
    // the new names.
    izgled::Preimenuj(r, {{"txtAdresaFirme", "txtKomitentAdresa"},
                          {"txtTelefoni", "txtKomitentTelefoni"},
                          {"lblEmail", "lblKomitentEmail"},
                          {"txtEmail", "txtKomitentEmail"},
                          {"txtMaticniBroj", "txtKomitentMaticniBroj"},
                          {"txtPoreskiBroj", "txtKomitentPIB"},
                          {"txtRegistarskiBroj", "txtKomitentRegistarskiBroj"},
                          {"txtSifraDelatnosti", "txtKomitentSifraDelatnosti"},
                          {"txtFirma2", "txtFirmaZaPotpis"},
                          {"txtDatumPrometa", "txtDPO"}});
    report::Objekat* lbl = r.objekat(s("lblKomitentEmail"));
    report::Objekat* email = r.objekat(s("txtKomitentEmail"));
    // Three objects now stand in a row: the label 2000 wide, txtMajmun in the gap of 150, then the
    // address. With the label at 0, txtMajmun covers 2000 to 2150 and the address runs from 2150
    // to 4350.
    lbl->sirina = 2000;
    email->levo = lbl->levo + lbl->sirina + 150;
    email->sirina = 2200;
    report::Sekcija* zaglavlje = r.sekcija(s("Section1"));
    zaglavlje->tekst(s("txtMajmun"), lbl->levo + lbl->sirina, lbl->vrh, 150, lbl->visina, QString(),
                     lbl->font);
    // One more line of 270 in the note section makes room for txtPJKUPCA, added below at 1100.
    r.sekcija(s("secNapomena"))->visina += 270;
    izgled::Dodaj(r, {{"Section1", "lblPozivNaBroj", 0, 3350, 1200, "Poziv na broj:"},
                      {"Section1", "txtPozivNaBroj", 1250, 3350, 4150},
                      {"secNapomena", "txtPJKUPCA", 0, 1100, kSirina},
                      {"secPotpis", "txtOsnovPorudzbenica", 4100, 20, 3400, "Osnov: porud`benica"},
                      {"secPotpis", "txtRobuOtpremio", 4100, 270, 3400, "Robu otpremio"},
                      {"secPotpis", "txtRobuPrimio", 4100, 520, 3400, "Robu primio"}});
    // The total with tax in a section of its own, "Za uplatu" after it in another.
    auto& sekcije = r.sekcije();
    // The split relies on the layout having secUkupno with both lblUkupnoSaPDV and lblVrednost,
    // the first above the second; their tops are the two cutting lines.
    auto ukupno = std::find_if(sekcije.begin(), sekcije.end(),
                               [](const report::Sekcija& x) { return x.ime == s("secUkupno"); });
    const int vrhSaPDV = ukupno->objekat(s("lblUkupnoSaPDV"))->vrh;
    const int vrhZaUplatu = ukupno->objekat(s("lblVrednost"))->vrh;
    report::Sekcija saPDV, zaUplatu;
    saPDV.ime = s("secUkupnoSaPDV");
    zaUplatu.ime = s("secZaUplatu");
    saPDV.oblast = zaUplatu.oblast = ukupno->oblast;
    // The three heights add up to the old one. With cuts at 600 and 900 in a section 1200 high,
    // secUkupno keeps 600 and the new sections get 300 each. The last height still needs the old
    // visina, so secUkupno is shortened only after the objects have moved.
    saPDV.visina = vrhZaUplatu - vrhSaPDV;
    zaUplatu.visina = ukupno->visina - vrhZaUplatu;
    // The predicate moves objects as well as choosing them: anything at or below the first cut is
    // copied into its new section, with its top counted from that section's start, and then erased
    // here. With cuts at 600 and 900, an object at 950 lands in secZaUplatu at 50.
    std::erase_if(ukupno->objekti, [&](const report::Objekat& o) {
        if (o.vrh < vrhSaPDV) return false;
        report::Objekat kopija = o;
        const bool prvi = o.vrh < vrhZaUplatu;
        kopija.vrh -= prvi ? vrhSaPDV : vrhZaUplatu;
        (prvi ? saPDV : zaUplatu).objekti.push_back(std::move(kopija));
        return true;
    });
    // This must stay before the insertions, which may invalidate the iterator ukupno. For the same
    // reason the second insertion starts from the iterator returned by the first.
    ukupno->visina = vrhSaPDV;
    const auto posle = sekcije.insert(std::next(ukupno), std::move(saPDV));
    sekcije.insert(std::next(posle), std::move(zaUplatu));
}

// The Fiskal and Velmarta kinds: txtEmail carries its own caption.
void bezNatpisaEmaila(report::Izvestaj& r) {
    // firmaFiskal writes "E-mail: " into txtEmail itself, so a label left in place would print the
    // caption twice. A layout without the label is accepted.
    if (report::Objekat* o = r.objekat(s("lblEmail"))) o->tekst.clear();
}

// VELMARTA and TIP 6 on rptIR_Velmarta: the tax labels and sums under their names, the
// responsible person, the validity text, the payment kind, the place of issue and the VAT number.
void izgledUslugaVelmarta(report::Izvestaj& r) {
    bezNatpisaEmaila(r);
    report::Sekcija* u = r.sekcija(s("secUkupno"));
    // tekstoviVelmarta shows and hides these objects by their new names. All six old names must
    // exist in secUkupno.
    const std::pair<const char*, const char*> imena[] = {
        {"lblOsnovica", "lblPorez"},       {"lblPorez18", "lblPorezNaProizvode"},
        {"lblPorez8", "lblPorezNaUsluge"}, {"fldOsnovica", "fldSumOsnovica"},
        {"fldPorez18", "fldSumPorez18"},   {"fldPorez8", "fldSumPorez8"}};
    for (const auto& [staro, novo] : imena) u->objekat(s(staro))->ime = s(novo);
    // Two lines of 270, for txtOdgovornoLice at 1100 and txtRacunJePunovazan at 1370.
    r.sekcija(s("secNapomena"))->visina += 540;
    izgled::Dodaj(r, {{"Section1", "txtPDV", 0, 2750, 5400},
                      {"secNapomena", "txtNacinPlacanja", 0, 830, 5300},
                      {"secNapomena", "txtOdgovornoLice", 0, 1100, kSirina},
                      {"secNapomena", "txtRacunJePunovazan", 0, 1370, kSirina,
                       "Ra~un je punova`an bez pe~ata i potpisa"},
                      {"secPotpis", "txtMestoIzdavanja", 4000, 20, 3400},
                      {"secPotpis", "txtRobuPreuzeo", 4000, 720, 3400, "Robu preuzeo"}});
}

// The firm's block of the Fiskal and Velmarta kinds.
void firmaFiskal(report::Izvestaj& r, const Firma& f, bool emailUYu) {
    const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
    Postavi(r, "txtFirma", naziv);
    Postavi(r, "txtFirma2", naziv);
    Postavi(r, "txtAdresaFirme", AdresaFirme(f));
    // The caption and the address form one string, so with emailUYu set the conversion covers
    // both; only Velmarta asks for it.
    const QString email = s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail"));
    Postavi(r, "txtEmail", emailUYu ? UYu(email) : email);
    Postavi(r, "txtTelefoni", f.telefoni);
    Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
}

// Also used by the PDV print. Here txtPIB and txtNaziv belong to the buyer, while on the Kolmar
// layout the same names hold the firm's data.
void kupacFiskal(report::Izvestaj& r, const Kupac& k, bool mestoSaPostom) {
    Postavi(r, "txtPIB", pibUsluge(k));
    Postavi(r, "txtNaziv", k.naziv);
    Postavi(r, "txtAdresa", k.adresa);
    Postavi(r, "txtMesto", mestoSaPostom ? k.mesto : k.nazivMesta);
}

void podnozjeUsluge(report::Izvestaj& r, bool uYu) {
    // Hides the whole section when the firm has no footer text, so no empty band is left. Velmarta
    // and Tip6 hide only the txtDOO object.
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", uYu ? UYu(modStampa::strPodnozjeFirme) : modStampa::strPodnozjeFirme);
}

// Expects a report already changed by izgledUslugaPDV, since several names filled here exist only
// after its renaming and additions.
void tekstoviPDV(report::Izvestaj& r, const clsZir& z, const Poziv& p, const LinijeRacuna& l) {
    const Firma f = UcitajFirmu();
    Postavi(r, "txtKomitentAdresa", AdresaFirme(f) + s(", ") + UYu(Tekst(f.pl, "Drz_NAZIV")));
    EmailUTriDela(r, Tekst(f.pl, "Pl_EMail"), false);
    FirmaKomitent(r, f);
    Postavi(r, "txtTekuci", z.strTrBroj);
    Postavi(r, "txtBanka", UYu(z.strBanka));
    UpisiNapomenu(r, z.strNapomena);
    // The payment reference is the invoice number itself, the same value as txtBrDok below.
    Postavi(r, "txtPozivNaBroj", z.strBrdok);
    kupacFiskal(r, kupacUsluge(z), false);
    Postavi(r, "txtOsoba", UYu(z.strOsoba));
    Postavi(r, "txtOsnov", UYu(z.strOsnov));
    Postavi(r, "txtBrDok", z.strBrdok);
    Postavi(r, "txtDatum", Datum(z.datDatum));
    Postavi(r, "txtValuta", Datum(z.datValuta));
    Postavi(r, "txtDPO", Datum(z.datDPO));
    // With otp at 0 the invoice also serves as the delivery note: the title says so and the three
    // order, dispatch and receipt lines appear. Any other value gives a plain invoice without
    // them.
    Postavi(r, "lblRacun", p.otp != 0 ? s("RA^UN BR:") : s("RA^UN OTPREMNICA BR:"));
    for (const char* ime : {"txtOsnovPorudzbenica", "txtRobuPrimio", "txtRobuOtpremio"})
        Prikazi(r, ime, p.otp == 0);
    // The invoice's own note takes precedence. Only without one does a firm outside VAT get the
    // statement that it is not liable; a VAT firm without a note gets no text here.
    if (!z.strNapomenaOpo.isEmpty())
        Postavi(r, "txtNapomenaOPO", UYu(JedanRed(z.strNapomenaOpo)));
    else if (!FirmaUPDV())
        Postavi(r, "txtNapomenaOPO", UYu(Tekst(f.pl, "Pl_Naziv")) + s(" NIJE OBVEZNIK PDV-a. "));
    Postavi(r, "txtPJKUPCA", UYu(z.strPjKupca));
    // The total with tax is shown only when advances make it differ from the amount to pay. The
    // limit of half a hundredth absorbs rounding remains: 0.004 hides the section, while 50 or -50
    // shows it.
    Prikazi(r, "secUkupnoSaPDV", std::fabs(l.avansi) >= 0.005);
}

// What the Fiskal and Velmarta kinds share: the firm, the person, the account, the buyer (on
// VELMARTA only a legal person, its place with the postal code), number, dates and note.
void tekstoviFiskala(report::Izvestaj& r, const clsZir& z, const Firma& f, bool velmarta) {
    // The velmarta flag decides three things: the conversion of the e-mail line, whether a natural
    // person may be the buyer, and whether the place carries its postal code.
    firmaFiskal(r, f, velmarta);
    Postavi(r, "txtOsoba", UYu(z.strOsoba));
    Postavi(r, "txtTR", s("Teku}i ra~un br. ") + z.strTrBroj + u' ' + UYu(z.strBanka));
    kupacFiskal(r, velmarta ? UcitajKupca(z.lngPlId, 0, false) : kupacUsluge(z), velmarta);
    Postavi(r, "txtBrDok", z.strBrdok);
    Postavi(r, "txtBrDok1", z.strBrdok);
    Postavi(r, "txtDatum", Datum(z.datDatum));
    Postavi(r, "txtDatumPrometa", Datum(z.datDPO));
    Postavi(r, "txtValuta", Datum(z.datValuta));
    UpisiNapomenu(r, z.strNapomena);
}

void tekstoviFiskal(report::Izvestaj& r, const clsZir& z) {
    tekstoviFiskala(r, z, UcitajFirmu(), false);
    Postavi(r, "txtOsnov", UYu(z.strOsnov));
    Postavi(r, "txtBanka", UYu(z.strBanka));
    podnozjeUsluge(r, false);
}

void tekstoviVelmarta(report::Izvestaj& r, const clsZir& z) {
    const Firma f = UcitajFirmu();
    const bool uPDV = FirmaUPDV();
    // A firm outside VAT prints none of the tax labels and sums except lblPorezNaUsluge. That one
    // stays visible because it then carries the statement that the firm is not liable.
    for (const char* ime :
         {"lblPorezNaProizvode", "lblPorez", "fldSumOsnovica", "fldSumPorez18", "fldSumPorez8"})
        Prikazi(r, ime, uPDV);
    Prikazi(r, "lblPorezNaUsluge", true);
    if (!uPDV)
        Postavi(r, "lblPorezNaUsluge", UYu(Tekst(f.pl, "Pl_Naziv")) + s(" nije obveznik PDV-a."));
    tekstoviFiskala(r, z, f, true);
    Prikazi(r, "txtDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
    Postavi(r, "txtOdgovornoLice",
            s("ODGOVORNO LICE ZA FAKTURISANJE: ") + UYu(z.strFlOdgovornoLice));
    // The text is filled but not shown on Velmarta, like txtRacunJePunovazan below. Both objects
    // come from izgledUslugaVelmarta, which Tip6 shares.
    Prikazi(r, "txtOdgovornoLice", false);
    Postavi(r, "txtNacinPlacanja", UYu(z.strNacinPlacanja));
    Prikazi(r, "txtRacunJePunovazan", false);
}

void tekstoviTip6(report::Izvestaj& r, clsZir& z, const Poziv& p) {
    ZaglavljeTip4Usluga(r, z, p.zirId);
    UpisiNapomenu(r, z.strNapomena);
    // An empty note is replaced by twenty blanks, so the object never gets an empty text.
    Postavi(r, "txtNapomenaOPO", z.strNapomenaOpo.isEmpty() ? QString(20, u' ') : z.strNapomenaOpo);
    const Firma f = UcitajFirmu();
    const QString mesto = UYu(Tekst(f.pl, "MES_NAZIV"));
    FirmaTip4(r, f);
    Postavi(r, "txtMestoRacuna", mesto);
    // The invoice's delivery place is used only from two characters up. An empty or one-character
    // entry, such as a lone dash, falls back to the firm's place.
    Postavi(r, "txtMestoIzdavanja",
            z.strMestoIsporuke.size() >= 2 ? UYu(z.strMestoIsporuke) : mesto);
    Postavi(r, "txtValuta", Datum(z.datValuta));
    Postavi(r, "txtOsoba", UYu(z.strOsoba));
    Postavi(r, "txtNacinPlacanja", UYu(z.strNacinPlacanja));
    PunovazanBezPecata(r, z);
    Postavi(r, "txtTR", z.strTrBroj + s("; ") + UYu(z.strBanka));
    // Tip6 keeps this title whatever otp says; only the line for the receipt of goods depends on
    // it.
    Postavi(r, "lblRacun", s("RA^UN BR:"));
    Prikazi(r, "txtRobuPreuzeo", p.otp == 0);
    Prikazi(r, "txtDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
}

// The frame of the VAT layouts: the invoice, the lines, the layout's texts, the preview
// question; a failed read ends the print with the frame's message. The item list is reloaded.
bool stampajUslugaPDV(const Poziv& p, IzgledUsluge v) {
    // Declared outside the try block so that the handler can still name the invoice in its
    // message.
    clsZir z;
    bool uspeh = true;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        LinijeRacuna l = LinijeUsluga(p, v);
        // The rows stay owned by l, which must live until Slozi has run. They are built before the
        // layout because the layout is made for the tax rates found in them.
        RecordSet& linije = l.tabela.skup();
        const rptIR_PDV::Vrsta vrsta = v == IzgledUsluge::PDV      ? rptIR_PDV::Vrsta::PDV
                                       : v == IzgledUsluge::Fiskal ? rptIR_PDV::Vrsta::Fiskal
                                                                   : rptIR_PDV::Vrsta::Velmarta;
        report::Izvestaj r = rptIR_PDV::napravi(vrsta, report::StopeIzTabele(linije));
        // In every branch the layout is adjusted before its texts are set, because the texts
        // address objects that the adjustment adds or renames. The default branch is Tip6, which
        // shares the Velmarta kind.
        switch (v) {
            case IzgledUsluge::PDV:
                izgledUslugaPDV(r);
                tekstoviPDV(r, z, p, l);
                break;
            case IzgledUsluge::Fiskal:
                bezNatpisaEmaila(r);
                tekstoviFiskal(r, z);
                break;
            case IzgledUsluge::Velmarta:
                izgledUslugaVelmarta(r);
                tekstoviVelmarta(r, z);
                break;
            default:
                izgledUslugaVelmarta(r);
                tekstoviTip6(r, z, p);
                break;
        }
        predajUsluge(rptIR_PDV::Slozi(vrsta, r, linije, rptIR_Dorazo::IzSesije()), p.pregled);
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        uspeh = false;
    }
    // Runs after success and failure alike, so the caller's item list is refreshed even when the
    // print broke off. The callback is optional.
    if (p.prikaziStavke) p.prikaziStavke();
    return uspeh;
}

// The firm's place, address and business unit of KOLMAR: by the number of the firm's units.
void jediniceKolmara(report::Izvestaj& r, const Firma& f) {
    clsPravnaLica_BUS pl;
    // With several units nothing is set here, as no single one can stand for the firm. Otherwise
    // the firm's address is printed; without units its place fills both place objects and the unit
    // name is blank, while a single unit supplies the place of the invoice and its own name.
    pl.IzlistajPoslovneJedinice(f.plId);
    RecordSet& pj = pl.rsPJLista;
    if (!pj.IsOpen()) Neuspeh("Poslovne jedinice");
    const int broj = pj.RecordCount();
    if (broj > 1) return;
    const QString mesto = UYu(Tekst(f.pl, "MES_NAZIV"));
    Postavi(r, "txtAdresaFirme", UYu(Tekst(f.pl, "Pl_Adresa")));
    if (broj == 0) {
        Postavi(r, "txtMestoFirme", mesto);
        Postavi(r, "txtMestoRacuna", mesto);
        Postavi(r, "txtPjNaziv", QString());
        return;
    }
    pj.MoveFirst();
    Postavi(r, "txtMestoRacuna", UYu(Tekst(pj, "MES_NAZIV")));
    Postavi(r, "txtPjNaziv", UYu(Tekst(pj, "Pj_Naziv")));
}

void napomenaKlijentaUsluge(report::Izvestaj& r, const clsZir& z, bool uYu) {
    Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
    if (!z.strNapomena.isEmpty())
        Postavi(r, "txtNapomena", uYu ? UYu(JedanRed(z.strNapomena)) : JedanRed(z.strNapomena));
}

// Reads the current row of rsJedno, so the buyer must already be loaded and placed on its first
// row, as ucitajKlijentaUsluge does.
void kupacKlijentaUsluge(report::Izvestaj& r, const clsPravnaLica_BUS& kupac) {
    const RecordSet& k = kupac.rsJedno;
    Postavi(r, "txtPlNaziv", UYu(Tekst(k, "Pl_Naziv")));
    Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
    Postavi(r, "txtMesto", Tekst(k, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(k, "MES_NAZIV")));
    Postavi(r, "txtPIBKupca", s("PIB: ") + Tekst(k, "Pl_PIB"));
}

void firmaKlijentaUsluge(report::Izvestaj& r, const Firma& f) {
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    // On these layouts txtPIB is the firm's number; the buyer's goes to txtPIBKupca.
    Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
}

// The invoice and its legal-person buyer; false: none, nothing prints.
bool ucitajKlijentaUsluge(clsZir& z, clsPravnaLica_BUS& kupac, int zirId) {
    if (!z.PostaviSvojstva(zirId)) Neuspeh("Ra~un");
    // No legal person is an ordinary outcome and returns false, whereas a buyer that is set but
    // cannot be read ends the print as a failure.
    if (z.lngPlId < 1) return false;
    if (!kupac.Vidi(z.lngPlId) || kupac.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
    kupac.rsJedno.MoveFirst();
    return true;
}

void naPrvuStavku(const Poziv& p) {
    // The item list may be absent, closed or empty; it is moved only when it has a row to stand
    // on.
    if (p.stavke && p.stavke->IsOpen() && p.stavke->RecordCount() > 0) p.stavke->MoveFirst();
}

void tekstoviKolmara(report::Izvestaj& r, const clsZir& z, clsPravnaLica_BUS& kupac, const Poziv& p,
                     const LinijeRacuna& l, bool sevra) {
    // The statement that there was no advance depends on the number of advance rows, not on their
    // sum.
    Prikazi(r, "txtNijeBiloAvansa", l.brojAvansa == 0);
    const Firma f = UcitajFirmu();
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatum", Datum(z.datDatum));
    Postavi(r, "txtValuta",
            ValutaKolmarUsluge(z, Tekst(kupac.rsJedno, "Pl_PIB"), Tekst(f.pl, "Pl_PIB")));
    Postavi(r, "txtRokPlacanja", RokPlacanjaUsluge(z.datDatum, z.datValuta));
    Postavi(r, "txtDatumPrometa", DatumIno(z.datDPO));
    kupacKlijentaUsluge(r, kupac);
    NaslovKolmara(r, p.otp);
    Postavi(r, "txtTelefoniKupca", s("Tel: ") + kupac.DajTelefoneKaoString(z.lngPlId, 0, 0));
    Postavi(r, "txtNacinIsporuke", UYu(z.strNacinIsporuke));
    Postavi(r, "txtMestoPrometa", UYu(z.strMestoIsporuke));
    Postavi(r, "txtNacinPlacanja", UYu(z.strNacinPlacanja));
    Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));
    napomenaKlijentaUsluge(r, z, false);
    Postavi(r, "txtNaziv", UYu(Tekst(f.pl, "Pl_Naziv")));
    firmaKlijentaUsluge(r, f);
    Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
    Postavi(r, "txtPDVbroj", UYu(Tekst(f.pl, "Pl_PDV_Broj")));
    Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);
    // Sevra ends here with the firm's own place. Kolmar goes on to the telephone and to the
    // business units, which decide the place.
    if (sevra) return Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
    Postavi(r, "txtTelefonFirme", f.telefoni);
    jediniceKolmara(r, f);
}

void tekstoviSaltene(report::Izvestaj& r, clsZir& z, clsPravnaLica_BUS& kupac, const Poziv& p,
                     const LinijeRacuna& l) {
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtBroj1", z.strBrdok);
    Postavi(r, "txtDatum", DatumIno(z.datDatum));
    Postavi(r, "txtValuta", DatumIno(z.datValuta));
    Postavi(r, "txtDatumPrometa", DatumIno(z.datDPO));
    kupacKlijentaUsluge(r, kupac);
    // Here a positive otp means a plain invoice; zero or less makes it a delivery note too, with
    // the line for the receipt of goods.
    Postavi(r, "lblBroj", p.otp > 0 ? s("Ra~un br. ") : s("Ra~un-otpremnica br. "));
    Prikazi(r, "txtRobuPrimio", p.otp <= 0);
    Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));
    napomenaKlijentaUsluge(r, z, false);
    const Firma f = UcitajFirmu();
    firmaKlijentaUsluge(r, f);
    Postavi(r, "txtAdresaFirme", AdresaFirme(f) + s(", SRB "));
    Postavi(r, "txtTelefonFirme", f.telefoni);
    Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
    Postavi(r, "txtPrimio", UYu(Tekst(f.pl, "Pl_Naziv")));
    // At most two of the firm's accounts are asked for: the first goes to txtTR, the second to
    // txtTR2.
    RacuniFirme(f.plId, 2, [&r](const RecordSet& rac, int i) {
        Postavi(r, i == 0 ? "txtTR" : "txtTR2",
                Tekst(rac, "Tr_Broj") + s("; ") + UYu(Tekst(rac, "Banka")));
    });
    const QString adresa = AdresaIsporuke(z.lngPjIdKupca);
    Prikazi(r, "txtMestoIsporuke", !adresa.isEmpty());
    if (!adresa.isEmpty()) Postavi(r, "txtMestoIsporuke", adresa);
    Postavi(r, "txtNapomenaOPO", z.strNapomenaOpo.isEmpty() ? s("nema") : UYu(z.strNapomenaOpo));
    if (z.lngFlIdOdgovornoLice > 0) Postavi(r, "txtOL", OdgovornoLicePuno(z.lngFlIdOdgovornoLice));
    // An invoice without this person prints without the line, but an id that cannot be read fails
    // the whole print.
    if (z.lngFlIdFakturisao > 0) {
        clsFizickaLica_BUS fl;
        if (!fl.Vidi(z.lngFlIdFakturisao) || fl.rsJedno.RecordCount() == 0) Neuspeh("Fakturisao");
        Postavi(r, "txtFakturisao", s("Fakturisao: ") + UYu(NazivFl(fl.rsJedno)));
    }
}

// KOLMAR, SEVRA and SALTENA: nothing without a legal-person buyer; the viewer without the
// question; the item list back on its first row.
bool stampajKlijentaUsluge(const Poziv& p, IzgledUsluge v) {
    clsZir z;
    clsPravnaLica_BUS kupac;
    try {
        // Without a legal-person buyer nothing is printed, yet the result is true, since this does
        // not count as an error.
        if (!ucitajKlijentaUsluge(z, kupac, p.zirId)) return true;
        LinijeRacuna l = LinijeUsluga(p, v);
        RecordSet& linije = l.tabela.skup();
        const auto vrsta = v == IzgledUsluge::Saltena ? rptIR_Klijent::Vrsta::Saltena
                                                      : rptIR_Klijent::Vrsta::Kolmar;
        report::Izvestaj r = rptIR_Klijent::napravi(vrsta, report::StopeIzTabele(linije));
        if (v == IzgledUsluge::Saltena) {
            tekstoviSaltene(r, z, kupac, p, l);
        } else {
            // The section grows to hold the unit's name and the firm's place side by side at 3560,
            // from 0 to 2650 and from 2700 to 5400. Both must exist before tekstoviKolmara fills
            // them.
            r.sekcija(s("Section1"))->visina += 250;
            izgled::Dodaj(r, {{"Section1", "txtPjNaziv", 0, 3560, 2650},
                              {"Section1", "txtMestoFirme", 2700, 3560, 2700}});
            tekstoviKolmara(r, z, kupac, p, l, v == IzgledUsluge::Sevra);
        }
        Predaj(rptIR_Klijent::Slozi(vrsta, r, linije, rpt_IR_Norvo::IzSesije()), p.pregled);
        naPrvuStavku(p);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace

void RegistrujRutineUslugaPDV() {
    const std::pair<const char*, IzgledUsluge> pdv[] = {
        {"StampajIR_PDV", IzgledUsluge::PDV},
        {"StampajIR_Fiskal", IzgledUsluge::Fiskal},
        {"StampajIR_Velmarta", IzgledUsluge::Velmarta},
        {"StampajIR_Tip6", IzgledUsluge::Tip6}};
    // The routine is found later by the kUsluge prefix and its name. Each lambda keeps its own
    // copy of v, because it is called long after the loop and the local table are gone.
    for (const auto& [ime, v] : pdv)
        registrujRutinu(kUsluge + s(ime),
                        [v = v](const Poziv& p) { return stampajUslugaPDV(p, v); });
    const std::pair<const char*, IzgledUsluge> klijenti[] = {
        {"StampajIR_Kolmar", IzgledUsluge::Kolmar},
        {"StampajIR_Sevra", IzgledUsluge::Sevra},
        {"StampajIR_Saltena", IzgledUsluge::Saltena}};
    for (const auto& [ime, v] : klijenti)
        registrujRutinu(kUsluge + s(ime),
                        [v = v](const Poziv& p) { return stampajKlijentaUsluge(p, v); });
    // Tip5 has a print function of its own and uses neither of the two frames above.
    registrujRutinu(kUsluge + s("StampajIR_Tip5"), [](const Poziv& p) { return Tip5(p, true); });
}

}  // namespace zorel::stampaIR

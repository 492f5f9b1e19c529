// The six retail printouts: each is its steps over the shared blocks (buyer, firm, place,
// accounts, remark, footer) with its own table of texts.
#include "retail/stampa/StampaMLP.h"

#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "retail/racuni/RateRacuna.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "retail/stampa/LinijeMLP.h"
#include "retail/stampa/rptIR_Dorazo_MLP.h"
#include "retail/stampa/rptMLP_Abrel.h"
#include "retail/stampa/rpt_IR_MLP.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/stampa/rptIR_PDV_Marvok.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <cmath>

namespace zorel::stampaMLP {

using namespace stampaIR;

namespace {

const QString kFiskalniStampaMLP = QStringLiteral("Broj fiskalnog ise~ka: ");

// Filled by ucitajStampaMLP. The fl row is set only when the header's lngFlId is 1 or more, so
// test that id before reading it.
struct RacunStampe {
    clsZaglavljeMLPracuna z;
    Kupac kupac;
    QString nazivPl;  // the legal-person buyer's name as stored
    RecordSet fl;     // the natural-person buyer's row
};

// The header; the buyer (the legal person, then the natural person) with its name by the
// printout's rule: a natural person as surname and name, or (MARVOK) as stored.
void ucitajStampaMLP(RacunStampe& rs, int zimId, bool nazivFlKakoJe) {
    // The header has to load first, because both buyer ids below come from it. Neuspeh serves as
    // the way out: the code after it relies on it not returning.
    if (!rs.z.PostaviSvojstva(zimId)) Neuspeh("Ra~un");
    rs.kupac = UcitajKupca(rs.z.lngPlId, rs.z.lngFlId, true);
    if (rs.z.lngPlId >= 1) {
        clsPravnaLica_BUS pl;
        if (pl.Vidi(rs.z.lngPlId) && pl.rsJedno.RecordCount() > 0)
            rs.nazivPl = Tekst(pl.rsJedno, "Pl_Naziv");
    }
    // For a legal person alone the name stays as UcitajKupca gave it. When both ids are set, the
    // natural person's name replaces it below, and nazivPl still holds the firm's.
    if (rs.z.lngFlId < 1) return;
    clsFizickaLica_BUS fl;
    if (!fl.Vidi(rs.z.lngFlId) || fl.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
    // The object fl ends with this function, so its row is kept as a clone.
    rs.fl = fl.rsJedno.Clone();
    rs.fl.MoveFirst();
    if (!nazivFlKakoJe)
        rs.kupac.naziv = UYu(Tekst(rs.fl, "FL_PREZIME") + u' ' + Tekst(rs.fl, "FL_IME"));
}

// The active firm's row.
RecordSet& komitentStampaMLP() {
    // This is the shared instance's own set, not a copy: moving it here moves it for its other
    // users as well. An empty or closed set is returned as it is.
    RecordSet& k = clsKomitent::deljeni().rsJedno;
    if (k.IsOpen() && k.RecordCount() > 0) k.MoveFirst();
    return k;
}

// The unit's place (the invoice's unit first when given), else the firm's own place.
QString mestoIzdavanjaStampaMLP(const Firma& f, int pjIdKomitenta) {
    // The first unit with a place wins, so the order in the braces is the priority. A caller
    // passing 0 leaves the invoice's unit out of the choice.
    for (const int pj : {pjIdKomitenta, int(Broj(komitentStampaMLP(), "Pj_Id"))})
        if (const QString m = MestoJedinice(pj); !m.isEmpty()) return m;
    return UYu(Tekst(f.pl, "MES_NAZIV"));
}

// The firm's accounts in the order of its list.
RecordSet racuniStampaMLP(int plId) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    if (!tr.rsLista.IsOpen()) Neuspeh("Teku}i ra~uni firme");
    // The clone outlives the local tr and stands on its first row. With no accounts it is at Eof
    // at once, which the callers test instead of getting an error.
    RecordSet r = tr.rsLista.Clone();
    r.MoveFirst();
    return r;
}
QString racunStampaMLP(const RecordSet& r) {
    return Tekst(r, "Tr_Broj") + s(", ") + UYu(Tekst(r, "Banka"));
}

// The firm's accounts with an ordinal above 0; none: the message.
std::vector<QString> numerisaniStampaMLP(int plId, int vrsta, const char* naslov,
                                         const char* tekst) {
    // The message does not stop the print: callers get an empty vector and write an empty account
    // text.
    std::vector<QString> v;
    RecordSet r = racuniStampaMLP(plId);
    for (; !r.Eof(); r.MoveNext())
        if (Broj(r, "Tr_Red_Br") > 0) v.push_back(racunStampaMLP(r));
    if (v.empty()) modOpsti::PrikaziPoruku(vrsta, vrsta, s(naslov), s(tekst));
    return v;
}

// The chosen account, else the first (and the second) of the list.
struct IzabraniRacuni {
    // The second pair is filled only when the accounts come from the list; an account picked in
    // the chooser comes back alone.
    QString broj, banka, broj2, banka2;
};
IzabraniRacuni izaberiStampaMLP(int plId, bool pitaj) {
    IzabraniRacuni ir;
    if (pitaj) {
        const F_Tekuci_Racun_Izbor::Rezultat x = F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = plId});
        // Closing the chooser without an account (Tr_Id below 1) falls through to the first
        // accounts of the list.
        if (x.Tr_Id >= 1) return {x.Tr_Broj, UYu(x.Banka), {}, {}};
    }
    RecordSet r = racuniStampaMLP(plId);
    if (r.Eof()) return ir;
    ir.broj = Tekst(r, "Tr_Broj");
    ir.banka = UYu(Tekst(r, "Banka"));
    r.MoveNext();
    if (!r.Eof()) {
        ir.broj2 = Tekst(r, "Tr_Broj");
        ir.banka2 = UYu(Tekst(r, "Banka"));
    }
    return ir;
}

void podnozjeStampaMLP(report::Izvestaj& r, bool uYu) {
    const QString& p = modStampa::strPodnozjeFirme;
    // An empty footer hides the whole section.
    Prikazi(r, "secDOO", !p.isEmpty());
    Postavi(r, "txtDOO", uYu ? UYu(p) : p);
}

// Objects' texts from a table.
using TekstoviStampeMLP = std::initializer_list<std::pair<const char*, QString>>;
// The list refers to a temporary array that lives only until the calling statement ends, so use it
// within the call and never store it.
void upisiStampaMLP(report::Izvestaj& r, TekstoviStampeMLP tekstovi) {
    for (const auto& [ime, tekst] : tekstovi) Postavi(r, ime, tekst);
}

// The firm's name (twice when naziv2 is given), address line, phones and registration data into
// the layout's objects of these names.
struct ImenaFirmeMLP {
    // Only naziv2 may be null; the other three names are written without a check.
    const char *naziv, *naziv2, *telefoni, *pib;
};
void firmaStampaMLP(report::Izvestaj& r, const Firma& f, const ImenaFirmeMLP& ime) {
    const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
    upisiStampaMLP(r, {{ime.naziv, naziv},
                       {"txtAdresaFirme", AdresaFirme(f)},
                       {ime.telefoni, f.telefoni},
                       {"txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj")},
                       {"txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj")},
                       {"txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti")},
                       {ime.pib, Tekst(f.pl, "Pl_PIB")}});
    if (ime.naziv2) Postavi(r, ime.naziv2, naziv);
}

// The buyer's name, place line, address and tax line.
void kupacStampaMLP(report::Izvestaj& r, const Kupac& k, const QString& naziv,
                    const char* imeNaziva, const char* imePIB) {
    // The name is a separate argument because the commission print passes the legal person's
    // stored name in place of k.naziv.
    upisiStampaMLP(
        r, {{imeNaziva, naziv}, {"txtMesto", k.mesto}, {"txtAdresa", k.adresa}, {imePIB, k.id}});
}

// The natural person's phone, then mobile (mobilniPrvo: the other way round); "" with neither.
QString telefonFlStampaMLP(const RecordSet& fl, bool mobilniPrvo) {
    const QString tel = Tekst(fl, "Fl_Telefon"), mob = Tekst(fl, "Fl_Mobilni");
    // With mobilniPrvo false, an empty phone and a mobile number, the first pair is skipped and
    // the result is "Mobilni: " with that number.
    const std::pair<const char*, QString> redom[] = {
        {mobilniPrvo ? "Mobilni: " : "Telefon: ", mobilniPrvo ? mob : tel},
        {mobilniPrvo ? "Telefon: " : "Mobilni: ", mobilniPrvo ? tel : mob}};
    for (const auto& [naslov, broj] : redom)
        if (!broj.isEmpty()) return s(naslov) + broj;
    return QString();
}

// The first phone of the list as "type:number"; "" without one.
QString prviTelefonStampaMLP(int plId, int flId) {
    clsTelefoni t;
    t.Izlistaj(plId, flId);
    if (!t.rsLista.IsOpen() || t.rsLista.RecordCount() == 0) return QString();
    t.rsLista.MoveFirst();
    return UYu(Tekst(t.rsLista, "Tt_NAZIV")) + u':' + Tekst(t.rsLista, "Tel_Broj");
}

QString nacinPlacanjaStampaMLP(int zimId) {
    return clsZimPlacanja().DajNacinePlacanjaKaoTekst(zimId);
}

void stavkeStampaMLP(LinijeMLP& l, const Poziv& p, PoreskoPravilo pravilo) {
    // Rows given by the caller are printed as they stand, without reading the stored lines;
    // DodajStavke moves that set's position.
    if (p.stavke) return DodajStavke(l, *p.stavke, pravilo);
    clsStavkeMLPracuna sim;
    sim.NapuniListu(p.zimId);
    if (!sim.rsLista.IsOpen()) Neuspeh("Stavke ra~una");
    DodajStavke(l, sim.rsLista, pravilo);
}

bool standardniStampaMLP(const Poziv& p, bool komisioni) {
    RacunStampe rs;
    ucitajStampaMLP(rs, p.zimId, false);
    const clsZaglavljeMLPracuna& z = rs.z;
    // A commission print needs a legal person, the standard one either kind of buyer. Without one
    // nothing is printed and the result is still true, so the caller sees no failure.
    if (komisioni ? z.lngPlId < 1 : (z.lngPlId < 1 && z.lngFlId < 1)) return true;
    // Loaded again without the natural person, so that a header with both ids prints the legal
    // person's address and tax data.
    if (komisioni) rs.kupac = UcitajKupca(z.lngPlId, 0, true);
    const bool uPDV = FirmaUPDV();
    LinijeMLP l;
    // Outside VAT the standard invoice's items carry no VAT, the base their value.
    stavkeStampaMLP(l, p, uPDV || komisioni ? PoreskoPravilo::Marza : PoreskoPravilo::BezPDV);
    // This call also sets l.avansi, which the amount in words and the visibility of the total
    // below depend on.
    DodajAvanse(l, p.zimId);
    RecordSet& linije = l.tabela.skup();
    // The layout is built after the rows, because the tax rates it is given are read from them.
    report::Izvestaj r =
        rpt_IR_MLP::napravi(komisioni ? rpt_IR_MLP::Vrsta::Komision : rpt_IR_MLP::Vrsta::MLP,
                            report::StopeIzTabele(linije));

    const QString datum = komisioni ? KratakDatum(z.datDatum) : Datum(z.datDatum);
    upisiStampaMLP(r, {{"txtBroj", z.strBrdok},
                       {"txtBroj1", z.strBrdok},
                       {"txtDatum", datum},
                       {"txtDatumPrometa", datum},
                       {"txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi)}});
    kupacStampaMLP(r, rs.kupac, komisioni ? rs.nazivPl : rs.kupac.naziv, "txtPlNaziv",
                   "txtPIBKupca");
    const Firma f = UcitajFirmu();
    firmaStampaMLP(r, f, {"txtNaziv", "txtNaziv2", "txtTelefonFirme", "txtPIB"});
    Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));
    podnozjeStampaMLP(r, false);

    if (komisioni) {
        // The commission print puts the remark on one line and shows only the first numbered
        // account, without the places, payment text and fiscal number of the standard print.
        Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));
        const auto tr = numerisaniStampaMLP(
            f.plId, 2, "MLP ra~un", "Teku}i ra~uni (redni brojevi) Vam nisu dobro pode{eni!");
        Postavi(r, "txtTR", tr.empty() ? QString() : tr[0]);
    } else {
        const QString mesto = mestoIzdavanjaStampaMLP(f, z.lngPjIdKomitenta);
        QString isporuka = AdresaIsporuke(z.lngPjIdKupca);
        // Without a delivery address the field carries the natural person's number, mobile first.
        if (isporuka.isEmpty() && z.lngFlId >= 1) isporuka = telefonFlStampaMLP(rs.fl, true);
        // For a natural person the field stays visible even when no number was found.
        Prikazi(r, "txtPJKupca", !isporuka.isEmpty() || z.lngFlId >= 1);
        UpisiNapomenu(r, z.strNapomena);
        const auto tr =
            numerisaniStampaMLP(f.plId, 4, "MLP", "Teku}i ra~uni nisu dobro definisani!");
        upisiStampaMLP(r, {{"txtDatumPlacanja", Datum(z.datValuta)},
                           {"txtMestoRacuna", mesto},
                           {"txtMestoPrometa", mesto},
                           {"txtPJKupca", isporuka},
                           {"txtBrFiskIsecka", kFiskalniStampaMLP + z.strBrFiskIsecka},
                           {"txtNacinPlacanja", nacinPlacanjaStampaMLP(p.zimId)},
                           {"txtTR", tr.empty() ? QString() : tr[0]},
                           {"txtTR2", tr.size() > 1 ? tr[1] : QString()}});
        // Anything under half a cent counts as no advance: 0.004 hides the separate total, 0.01
        // shows it.
        const bool avansi = std::fabs(l.avansi) >= 0.005;
        Prikazi(r, "lblUkupno", avansi);
        Prikazi(r, "txtUkupnaVrednost", avansi);
        Prikazi(r, "lblPoreskaOsnovica", uPDV);
        Prikazi(r, "fldPoreskaOsnovica", uPDV);
        // Outside VAT an item line prints no rate and no VAT; the advance lines keep theirs.
        if (!uPDV)
            for (const char* o : {"fldStopa", "fldPorez"})
                r.objekat(s(o))->uslov = [](const report::Kontekst& k) {
                    // A zero quantity is what tells an advance row from an item row here, so an
                    // advance row must not be given a quantity.
                    return formule::nula(formule::broj(k, "Kolicina"));
                };
    }
    Predaj(rpt_IR_MLP::Slozi(r, linije, sesija().strSlikePath), true);
    return true;
}

// The two variants share the layout but not the content: TAMBERA leaves out the advances, the
// account chooser and the instalments.
bool saPorezimaStampaMLP(const Poziv& p, bool tambera) {
    RacunStampe rs;
    ucitajStampaMLP(rs, p.zimId, false);
    const clsZaglavljeMLPracuna& z = rs.z;
    if (z.lngPlId < 1 && z.lngFlId < 1) return true;
    LinijeMLP l;
    stavkeStampaMLP(l, p, PoreskoPravilo::Marza);
    if (!tambera) DodajAvanse(l, p.zimId);
    RecordSet& linije = l.tabela.skup();
    report::Izvestaj r = rptIR_Dorazo_MLP::napravi(report::StopeIzTabele(linije));
    // Exactly one of Section1 and Section8 is shown, and the account label written further down is
    // picked by the same flag.
    Prikazi(r, "Section1", tambera);
    Prikazi(r, "Section8", !tambera);
    Prikazi(r, "secHederSaSlikom", false);

    const Firma f = UcitajFirmu();
    UpisiFirmu(r, f, tambera ? QString() : s("1"));
    Postavi(r, "txtNazivFirme1", UYu(Tekst(f.pl, "Pl_Naziv")));
    // One account, the chosen one, or the first; the cash-register screen and TAMBERA the first.
    const bool izbor =
        !tambera && p.ekran == Ekran::Lista && racuniStampaMLP(f.plId).RecordCount() != 1;
    const IzabraniRacuni tr = izaberiStampaMLP(f.plId, izbor);
    // Without an account the label is emptied, so that no lone comma is printed.
    Postavi(r, tambera ? "lblTekRac" : "lblTekRac1",
            tr.broj.isEmpty() ? QString() : tr.broj + s(", ") + tr.banka);
    Postavi(r, "lblTekRac2", QString());

    UpisiKupca(r, rs.kupac);
    // The 0 leaves the invoice's unit out, so the place comes from the active firm's unit or from
    // the firm itself.
    const QString mesto = mestoIzdavanjaStampaMLP(f, 0);
    const QString isporuka = AdresaIsporuke(z.lngPjIdKupca);
    Prikazi(r, "txtPJKupca", !isporuka.isEmpty());
    upisiStampaMLP(r, {{"lblRacun", s("Maloprodajni ra~un br. ") + z.strBrdok},
                       {"txtBrDok", z.strBrdok},
                       {"txtBroj1", z.strBrdok},
                       {"txtDatum", Datum(z.datDatum)},
                       {"txtDPO", Datum(z.datDatum)},
                       {"txtValuta", Datum(ImaDatum(z.datValuta) ? z.datValuta : z.datDatum)},
                       {"txtOsoba", QString()},
                       {"txtMestoRacuna", mesto},
                       {"txtMestoPrometa", mesto},
                       {"txtPJKupca", isporuka},
                       {"txtFirma", UYu(Tekst(f.pl, "Pl_Naziv"))},
                       {"txtNapomena", UYu(JedanRed(z.strNapomena))},
                       {"txtBrFiskIsecka", kFiskalniStampaMLP + z.strBrFiskIsecka},
                       {"txtNacinPlacanja", nacinPlacanjaStampaMLP(p.zimId)}});
    podnozjeStampaMLP(r, false);
    // Each instalment becomes one line of ordinal, date and amount parted by tabs. An invoice
    // without instalments gets an empty text, and outside the list screen the object is not
    // touched.
    if (!tambera && p.ekran == Ekran::Lista) {
        RecordSet rate = RateRacuna::Izlistaj(p.zimId);
        QString t;
        if (rate.IsOpen() && rate.RecordCount() > 0) {
            t = s("Rate: \r");
            for (rate.MoveFirst(); !rate.Eof(); rate.MoveNext())
                t += s("  ") + Tekst(rate, "Rata_Red_Br") + s(".\t") +
                     rate.value(s("Rata_Datum")).toDateTime().toString(s("dd.MM.yyyy")) + u'\t' +
                     report::formatirajBroj(Broj(rate, "Rata_Iznos"), s("##,##0.00")) + u'\r';
        }
        Postavi(r, "txtRate", t);
    }
    Predaj(rptIR_Dorazo_MLP::Slozi(r, linije, rptIR_Dorazo::IzSesije()), true);
    return true;
}

bool abrelStampaMLP(const Poziv& p) {
    // The condition depends on the screen: the list must have rows, elsewhere an invoice id must
    // be given. Failing it ends quietly with true.
    if (p.ekran == Ekran::Lista ? !p.imaRedova : p.zimId == 0) return true;
    RacunStampe rs;
    ucitajStampaMLP(rs, p.zimId, false);
    const clsZaglavljeMLPracuna& z = rs.z;
    if (z.lngPlId < 1 && z.lngFlId < 1) return true;
    const bool uPDV = FirmaUPDV();
    LinijeMLP l;
    // Margin articles get no special treatment here: for a firm in VAT the tax is taken out of the
    // full value of every line.
    stavkeStampaMLP(l, p, uPDV ? PoreskoPravilo::IzVrednosti : PoreskoPravilo::BezPDV);
    RecordSet& linije = l.tabela.skup();
    // The question is asked before the layout is built, but the answer is used only when the
    // finished report is handed over.
    const bool pregled = PitajZaPregled();
    report::Izvestaj r = rptMLP_Abrel::napravi(report::StopeIzTabele(linije));

    kupacStampaMLP(r, rs.kupac, rs.kupac.naziv, "txtNaziv", "txtPIB");
    const Firma f = UcitajFirmu();
    firmaStampaMLP(r, f, {"txtFirma", "txtFirma2", "txtTelefoni", "txtPoreskiBroj"});
    upisiStampaMLP(r, {{"txtBrDok", z.strBrdok},
                       {"txtBrDok1", z.strBrdok},
                       {"txtDatum", Datum(z.datDatum)},
                       {"txtDatumPrometa", Datum(z.datDatum)},
                       {"txtEmail", Tekst(f.pl, "Pl_EMail")},
                       {"txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV"))},
                       {"txtPDV", Tekst(f.pl, "Pl_PDV_Broj")},
                       {"txtBrFiskIsecka", kFiskalniStampaMLP + z.strBrFiskIsecka},
                       {"txtNacinPlacanja", nacinPlacanjaStampaMLP(p.zimId)}});
    UpisiNapomenu(r, z.strNapomena);
    // These two calls come after UpisiNapomenu so that the remark and its label show whatever
    // visibility that call left.
    Prikazi(r, "lblNapomena", true);
    Prikazi(r, "txtNapomena", true);
    // The first account is taken whatever its ordinal, unlike in the standard print. Without one
    // the user is told and the print goes on.
    RecordSet tr = racuniStampaMLP(f.plId);
    if (tr.Eof()) {
        modOpsti::PrikaziPoruku(2, 2, s("MLP"), s("Teku}i ra~un nije pode{en!"));
    } else {
        Postavi(r, "txtTR", Tekst(tr, "Tr_Broj"));
        Postavi(r, "txtBanka", UYu(Tekst(tr, "Banka")));
    }
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
    Postavi(
        r, "txtNapomenaOPO",
        uPDV ? s("nema") : UYu(Tekst(komitentStampaMLP(), "Pl_Naziv")) + s(" nije obveznik PDV-a"));
    // Outside VAT the base and both rate totals are hidden, and txtNapomenaOPO above names the
    // firm as not liable.
    for (const char* o : {"lblPoreskaOsnovica", "lblPorezOpstaStopa", "lblPorezPosebnaStopa",
                          "fldOsnovica", "fldOpstaStopa", "fldPosebnaStopa"})
        Prikazi(r, o, uPDV);
    Predaj(rptMLP_Abrel::Slozi(r, linije, f.opstina), pregled);
    // The callback is optional and runs only after the report was handed over; an early return or
    // an exception skips it.
    if (p.osveziStavke) p.osveziStavke();
    return true;
}

// Unlike the other printouts this one does not stop without a buyer; the buyer's fields are then
// simply not written.
bool marvokStampaMLP(const Poziv& p) {
    if (p.ekran == Ekran::Lista ? !p.imaRedova : p.zimId == 0) return true;
    RacunStampe rs;
    ucitajStampaMLP(rs, p.zimId, true);
    const clsZaglavljeMLPracuna& z = rs.z;
    LinijeMLP l;
    // The lines are read from the database by id, so p.stavke has no effect on this print.
    DodajStavkeMarvok(l, p.zimId);
    RecordSet& linije = l.tabela.skup();
    const bool pregled = PitajZaPregled();
    report::Izvestaj r = rptIR_PDV_Marvok::napravi(report::StopeIzTabele(linije));

    upisiStampaMLP(r, {{"lblRacun", s("RA^UN BR:")},
                       {"txtBrDok", z.strBrdok},
                       {"txtBrDok1", z.strBrdok},
                       {"txtDatum", Datum(z.datDatum)},
                       {"txtDatumPrometa", Datum(z.datDatum)},
                       {"txtValuta", Datum(ImaDatum(z.datValuta) ? z.datValuta : z.datDatum)}});
    if (rs.kupac.ima) kupacStampaMLP(r, rs.kupac, rs.kupac.naziv, "txtNaziv", "txtPIB");
    QString telefon;
    // A natural person's own numbers come first, then the phone list. For a legal person only the
    // list is asked, and an invoice with neither prints an empty text.
    if (z.lngFlId >= 1) {
        telefon = telefonFlStampaMLP(rs.fl, false);
        if (telefon.isEmpty()) telefon = prviTelefonStampaMLP(0, z.lngFlId);
    } else if (z.lngPlId >= 1) {
        telefon = prviTelefonStampaMLP(z.lngPlId, 0);
    }
    Postavi(r, "txtOsoba", telefon);
    UpisiNapomenu(r, z.strNapomena);

    const Firma f = UcitajFirmu();
    // The second name is passed as null because txtFirma2 gets its own text with a suffix on the
    // next line.
    firmaStampaMLP(r, f, {"txtFirma", nullptr, "txtTelefoni", "txtPoreskiBroj"});
    Postavi(r, "txtFirma2", UYu(Tekst(f.pl, "Pl_Naziv")) + s(" V-Prodaja"));
    Postavi(r, "txtEmail", Tekst(f.pl, "Pl_EMail"));
    const auto jedinica = PoslovnaJedinica(z.lngPjIdKomitenta);
    // The unit's texts in their code-page form, not converted.
    Postavi(r, "txtMestoRacuna",
            jedinica ? modFont::UnicodeUWin(Tekst(*jedinica, "Pj_Naziv"))
                     : UYu(Tekst(f.pl, "MES_NAZIV")));
    Postavi(r, "txtNapomenaOPO", QString());
    PostaviAkoPostoji(r, "lblUkupanRabat", s("Popust"));
    PostaviAkoPostoji(r, "lblRabatStavke", s("Popust"));
    // The chooser opens on every print. An account picked there leaves txtTR2 and txtBanka2 empty;
    // without a pick the first two of the list are printed.
    const IzabraniRacuni tr = izaberiStampaMLP(f.plId, true);
    upisiStampaMLP(r, {{"txtTR", tr.broj},
                       {"txtBanka", tr.banka},
                       {"txtTR2", tr.broj2},
                       {"txtBanka2", tr.banka2}});
    const auto kupca = PoslovnaJedinica(z.lngPjIdKupca);
    // An invoice without a buyer's unit hides the delivery line, and its text is then not set.
    Prikazi(r, "txtMestoIsporuke", kupca.has_value());
    if (kupca)
        Postavi(r, "txtMestoIsporuke",
                s("Mesto isporuke: ") + modFont::UnicodeUWin(Tekst(*kupca, "Pj_Adresa")) + s(", ") +
                    modFont::UnicodeUWin(Tekst(*kupca, "MES_NAZIV")));
    podnozjeStampaMLP(r, true);
    // The caption is written only with a number behind it, while the other layouts that carry it
    // print it even without one.
    if (!z.strBrFiskIsecka.trimmed().isEmpty())
        PostaviAkoPostoji(r, "txtFiskalniIsecak", kFiskalniStampaMLP + z.strBrFiskIsecka);
    PostaviAkoPostoji(r, "txtNacinPlacanja", nacinPlacanjaStampaMLP(p.zimId));
    // From the list, "marvok" counts as the shop, but "TIP 5", which IzborRacuna also sends to
    // this layout, does not. The cash-register screen always counts.
    const bool prodavnica =
        p.ekran == Ekran::Kasa || p.tipIR.trimmed().toUpper() == QLatin1String("MARVOK");
    // The layout hides its shop label as it does for a firm's unit.
    Predaj(rptIR_PDV_Marvok::Slozi(r, linije, rptIR_Dorazo::IzSesije(), !prodavnica), pregled);
    if (p.osveziStavke) p.osveziStavke();
    return true;
}

}  // namespace

// False means a failure that was already reported to the user. True also covers prints that ended
// early for want of a buyer, rows or an id, so it does not prove that something was printed.
bool Stampaj(Racun racun, const Poziv& p) {
    try {
        switch (racun) {
            case Racun::Standardni:
                return standardniStampaMLP(p, false);
            case Racun::Komisioni:
                return standardniStampaMLP(p, true);
            case Racun::SaPorezima:
                return saPorezimaStampaMLP(p, false);
            case Racun::Tambera:
                return saPorezimaStampaMLP(p, true);
            case Racun::Abrel:
                return abrelStampaMLP(p);
            case Racun::Marvok:
                return marvokStampaMLP(p);
        }
        // Reached only by a value outside the enumeration, which prints nothing.
        return true;
    } catch (const std::exception& e) {
        // Errors thrown in any of the printouts end up here with their text, so the steps above
        // need no handling of their own.
        modOpsti::PrikaziGresku(s("MLP"), s("Ra~un nije od{tampan."), QString::fromUtf8(e.what()));
        return false;
    }
}

// The order of the tests is the rule: MARVOK beats a commission item, and a commission item beats
// the clients' own layouts. So "ABREL" with a commission item gives Komisioni, unless the business
// kind is KNJIZARA.
Racun IzborRacuna(const QString& tipIR, bool komisionaStavka, const QString& vrstaDelatnosti,
                  Ekran ekran) {
    // "TIP n" and "MARVOK" in any case, the clients' names exactly.
    const QString gore = tipIR.toUpper();
    // Exact comparison: "TAMBERA" matches but "tambera" ends at Standardni, while "tip 2" still
    // matches through gore.
    const auto je = [&tipIR](const char* x) { return tipIR == QLatin1String(x); };
    if (gore == QLatin1String("MARVOK") ||
        (ekran == Ekran::Lista && gore == QLatin1String("TIP 5")))
        return Racun::Marvok;
    if (komisionaStavka && vrstaDelatnosti.trimmed().toUpper() != QLatin1String("KNJIZARA"))
        return Racun::Komisioni;
    if (je("ABREL") || je("HOLMI") || je("BRENVIK") || gore == QLatin1String("TIP 2"))
        return Racun::Abrel;
    if (je("TAMBERA")) return Racun::Tambera;
    if (je("KLIV") || gore == QLatin1String("TIP 1")) return Racun::SaPorezima;
    // Every unrecognised type lands here, as does "TIP 5" outside the list screen when there is no
    // commission item.
    return Racun::Standardni;
}

}  // namespace zorel::stampaMLP

// The service-billing register's prints on rpt_IR_Norvo (TIP 3 and Norvo) and rpt_TIP_4_IR, the
// PELIKA choice and the registry of this register's routines.
#include "sales/stampa/StampaUsluga.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "sales/stampa/rpt_TIP_4_IR.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include "data/Tekst.h"

namespace zorel::stampaIR {

// The percentage in the text and the share beside it are separate, so a change has to touch both.
// A rent of 1000.00 splits into 181.50, 24.10, 183.60 and 610.80, which add up to 1000.00 again.
const DeoZakupa kDeloviZakupa[4] = {
    {"Tro{kovi obezbe}enja poslovnog prostora (18,15 %)", 0.1815},
    {"Tro{kovi osiguranja (2,41 %)", 0.0241},
    {"Tro{kovi ~i{}enja i odr`avanja objekta (18,36 %)", 0.1836},
    {"Zakup (61,08 %)", 0.6108},
};

// Compares the whole name, so " Zakup " counts as rent but a longer name that merely contains the
// word does not.
bool JeZakup(const RecordSet& st) {
    return Tekst(st, "Rob_NAZIV").trimmed().toUpper() == QLatin1String("ZAKUP");
}

namespace {

const QString kIznosUslugeNorvo = QStringLiteral("##,##0.00");

// The line's own description, or the article's name when it has none.
void opisUsluge(Red& red, const RecordSet& st) {
    // An empty Sir_Opis leaves red.opis as it was filled before this call.
    if (const QString opis = UYu(Tekst(st, "Sir_Opis")); !opis.isEmpty()) red.opis = opis;
}

void isporukaTip3Usluge(report::Izvestaj& r, const clsZir& z) {
    // Unlike the texts below, this one is always written, with "Nema" standing in for an empty
    // note.
    Postavi(r, "txtNapomenaOPO",
            z.strNapomenaOpo.isEmpty() ? s("Nema") : UYu(JedanRed(z.strNapomenaOpo)));
    if (!z.strNacinIsporuke.isEmpty())
        Postavi(r, "txtNacinIsporuke", s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
    // The buyer's business unit takes precedence over the place typed on the invoice. With
    // neither, the object keeps what the layout gave it.
    if (const auto j = PoslovnaJedinica(z.lngPjIdKupca))
        Postavi(r, "txtMestoIsporuke",
                s("Mesto isporuke: ") + UYu(Tekst(*j, "Pj_Adresa")) + s(", ") +
                    UYu(Tekst(*j, "MES_NAZIV")));
    else if (!z.strMestoIsporuke.isEmpty())
        Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
    // Works on a copy, since remove changes the string in place and z is const; the lines of the
    // text are joined without a blank between them.
    if (!z.strOsnov.isEmpty())
        Postavi(r, "txtOsnov", s("Osnov: ") + UYu(QString(z.strOsnov).remove(u'\n')));
}

// TIP 3 (norvo false) and Norvo on rpt_IR_Norvo.
bool stampajNorvoUsluge(const Poziv& p, bool norvo) {
    // Declared outside the try so that the catch can still quote the invoice number.
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        // An invoice with neither a legal nor a natural person as buyer prints nothing, yet
        // returns true, because false is kept for failures. Norvo makes its own check further down
        // and accepts only a legal person.
        if (!norvo && z.lngPlId < 1 && z.lngFlId < 1) return true;
        LinijeRacuna l = LinijeIzStavki(
            p.zirId,
            [norvo](Red& red, const RecordSet& st, LinijeRacuna&) {
                // Norvo takes the description even when it is empty, drops the discount and
                // rebuilds the base from price and quantity: 100.00 × 3 gives 300.00, whatever
                // discount the line has stored.
                if (norvo) {
                    red.opis = UYu(Tekst(st, "Sir_Opis"));
                    red.rabat = 0.0;
                    red.osnovica = red.cena.toDouble() * red.kolicina;
                    return;
                }
                opisUsluge(red, st);
                // Serial numbers are appended, so this must follow opisUsluge, which would
                // otherwise overwrite them.
                red.opis += SerijskiBrojevi(int(Broj(st, "Rob_Id")), int(Broj(st, "Sir_Id")));
                red.vrednost =
                    modStandardneFunkcije::DajBrojPolja2(st.value(QStringLiteral("Sir_Vrednost")));
            },
            p.sortStavki);
        if (norvo && z.lngPlId < 1) return true;
        // The advances have to be added before the line table and l.avansi are used below; Norvo
        // prints without advance rows.
        if (!norvo) DodajAvanse(l, p.zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf);
        // A reference into l, so l must live until the report has been composed.
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rpt_IR_Norvo::napravi();

        Postavi(r, "txtBroj", z.strBrdok);
        Postavi(r, "txtBroj1", z.strBrdok);
        Postavi(r, "txtDatum", norvo ? Datum(z.datDatum) : KratakDatum(z.datDatum));
        Postavi(r, "txtValuta", norvo ? Datum(z.datValuta) : KratakDatum(z.datValuta));
        Postavi(r, "txtDatumPrometa", Datum(z.datDPO));
        if (norvo) {
            const Kupac k = UcitajKupca(z.lngPlId, 0, false);
            Postavi(r, "txtPlNaziv", k.naziv);
            Postavi(r, "txtMesto", k.nazivMesta);
            Postavi(r, "txtAdresa", k.adresa);
            // A tax number of five characters or fewer is taken as missing and left blank; six
            // characters are the shortest that print.
            Postavi(r, "txtPIBKupca", k.id.size() > 5 ? k.id : QString());
        } else {
            KupacTip3(r, z);
            NaslovTip3(r, p.otp);
        }
        Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));
        Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
        Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));

        const Firma f = UcitajFirmu();
        const rpt_IR_Norvo::Okruzenje o = rpt_IR_Norvo::IzSesije();
        if (norvo) {
            PodaciFirmeNorvo(r, f);
            Postavi(r, "txtTR", z.strTrBroj + s(", ") + UYu(z.strBanka));
            Postavi(r, "txtMestoFakture", UYu(Tekst(f.pl, "MES_NAZIV")));
        } else {
            isporukaTip3Usluge(r, z);
            FirmaNorvo(r, z, f);
            // The advances section and the rate column follow one session setting, so they appear
            // or vanish together.
            Prikazi(r, "secAvansi", o.uPDV);
            Prikazi(r, "fldStopa", o.uPDV);
            // The cash discount comes off the amount due: the value less the advances.
            KasaJednoPravilo(r, z, p.zirId, z.dblVrednost - l.avansi, u'}');
            Postavi(r, "txtNacinPlacanja", s("Na~in pla}anja: ") + UYu(z.strNacinPlacanja));
        }
        // The caller's preview flag goes through as it is; these two prints don't ask the preview
        // question.
        Predaj(rpt_IR_Norvo::Slozi(r, linije, o), p.pregled);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace

// Expects z to be loaded already; zirId serves only the date of supply.
void ZaglavljeTip4Usluga(report::Izvestaj& r, clsZir& z, int zirId) {
    Postavi(r, "txtBrDok", z.strBrdok);
    Postavi(r, "txtBrDok1", z.strBrdok);
    Postavi(r, "txtDatum", Datum(z.datDatum));
    // When no buyer record is found, the four buyer objects keep the layout's own content.
    if (const Kupac k = UcitajKupca(z.lngPlId, z.lngFlId, true); k.ima) {
        Postavi(r, "txtNaziv", k.naziv);
        Postavi(r, "txtMesto", k.mesto);
        Postavi(r, "txtAdresa", k.adresa);
        Postavi(r, "txtPIB", k.id);
    }
    Postavi(r, "txtDatumPrometa", z.DajDatumPrometa(zirId, false));
}

void PunovazanBezPecata(report::Izvestaj& r, const clsZir& z) {
    // The text is set before the question, since the answer only decides whether the object is
    // visible.
    Postavi(r, "txtOdgovornoLice",
            s("ODGOVORNO LICE ZA FAKTURISANJE: ") + UYu(z.strFlOdgovornoLice));
    const bool bezPecata =
        modOpsti::PrikaziPoruku(
            3, 3, s("[tampa"), s("Ra~un je punova`an bez pe~ata i potpisa ?")) == modOpsti::IzlazDa;
    Prikazi(r, "txtRacunJePunovazan", bezPecata);
    Prikazi(r, "txtOdgovornoLice", bezPecata);
}

namespace {

// Fills the report in a fixed order, as some objects are written twice and the later value wins.
// It asks its questions along the way, so the user answers them before the report is composed.
void tekstoviTip4Usluge(report::Izvestaj& r, clsZir& z, const Poziv& p, double avansi) {
    ZaglavljeTip4Usluga(r, z, p.zirId);
    UpisiNapomenu(r, z.strNapomena);
    const Firma f = UcitajFirmu();
    const QString mesto = UYu(Tekst(f.pl, "MES_NAZIV"));
    FirmaTip4(r, f);
    Postavi(r, "txtMestoRacuna", mesto);
    Postavi(r, "txtValuta", Datum(z.datValuta));
    Postavi(r, "txtOsoba", UYu(z.strOsoba));
    PunovazanBezPecata(r, z);
    // The user is asked only when the invoice has no delivery notes yet; with p.otp at 1 the
    // condition stops early and the title stays the plain invoice. The second option, answer 2,
    // makes it an invoice and delivery note in one and shows the receipt signature.
    const bool otpremnica = p.otp <= 0 && DveOpcije(modFont::YuUWin(s("Racun")),
                                                    modFont::YuUWin(s("Racun-otpremnica"))) == 2;
    Postavi(r, "lblRacun", otpremnica ? s("RA^UN-OTPREMNICA BR:") : s("RA^UN BR:"));
    Prikazi(r, "txtRobuPreuzeo", otpremnica);
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
    // The cash discount comes off the amount due: the value less the advances.
    KasaJednoPravilo(r, z, p.zirId, z.dblVrednost - avansi, u'}');
    // The issuing unit's town is preferred; the firm's own town fills in when the unit gives none.
    const QString jedinica = MestoJedinice(z.lngPjIdKomitenta);
    Postavi(r, "txtMestoIzdavanja", jedinica.isEmpty() ? mesto : jedinica);
    if (const auto j = PoslovnaJedinica(z.lngPjIdKupca)) {
        Prikazi(r, "txtMestoIsporuke", true);
        Postavi(r, "txtMestoIsporuke",
                s("Mesto isporuke: ") + UYu(Tekst(*j, "Pj_Adresa")) + s(", ") +
                    UYu(Tekst(*j, "MES_NAZIV")));
    } else if (!z.strMestoIsporuke.isEmpty()) {
        Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
    }
    // These are written without a check for empty fields, so an invoice without an order number
    // still prints the label "Porud`benica: ".
    const std::pair<const char*, QString> redovi[] = {
        {"txtNacinIsporuke", s("Na~in isporuke: ") + z.strNacinIsporuke},
        {"txtOsnov", z.strOsnov},
        {"txtProdavac", s("Komercijalista: ") + z.strFlAkviziter},
        {"txtPorudzbenica", s("Porud`benica: ") + z.strZiporBrDok},
        {"txtNacinPlacanja", z.strNacinPlacanja},
        {"txtNapomenaOPO", z.strNapomenaOpo}};
    for (const auto& [ime, tekst] : redovi) Postavi(r, ime, UYu(tekst));
    // Must stay after the earlier txtMestoRacuna, because the place of the warehouse replaces the
    // firm's town when it is known.
    if (!z.strMestoLagera.isEmpty()) Postavi(r, "txtMestoRacuna", UYu(z.strMestoLagera));
    Postavi(r, "txtTR", z.strTrBroj + s(", ") + UYu(z.strBanka));
    if (const QString drugi = DrugiRacun(f.plId, z.lngTrId); !drugi.isEmpty())
        Postavi(r, "txtTR2", drugi);
    const QString kasnjenje =
        clsKlase().DajSadrzajParametra(s("clsZir"), s("NEBLAGOVREMENO_PLACANJE"));
    if (!kasnjenje.isEmpty())
        Postavi(r, "txtNeblagovremenoPlacanje", UYu(QString(kasnjenje).remove(u'\n')));
}

// A failed read ends the print with the frame's message: half an invoice is never printed.
bool stampajTip4Usluge(const Poziv& p) {
    clsZir z;
    // Kept in a variable instead of returning from the catch, so that the refresh of the items
    // after the try runs on success and on failure.
    bool uspeh = true;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        LinijeRacuna l = LinijeIzStavki(
            p.zirId, [](Red& red, const RecordSet& st, LinijeRacuna&) { opisUsluge(red, st); },
            p.sortStavki);
        DodajAvanse(l, p.zirId, QString());
        RecordSet& linije = l.tabela.skup();
        // The layout is built from the tax rates found in the line table, so the advance rows must
        // already be in it.
        report::Izvestaj r = rpt_TIP_4_IR::napravi(report::StopeIzTabele(linije));
        tekstoviTip4Usluge(r, z, p, l.avansi);
        auto model = rpt_TIP_4_IR::Slozi(r, linije, rptIR_Dorazo::IzSesije());
        // The question appears only if the command wanted a preview. Without that flag the
        // condition stops at once and the report goes straight to the printer.
        Predaj(std::move(model), p.pregled && PitajZaPregled());
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        uspeh = false;
    }
    if (p.prikaziStavke) p.prikaziStavke();
    return uspeh;
}

// PELIKA: a foreign invoice by its foreign print, any other by the VAT print, in the viewer.
bool stampajPelikuUsluge(const Poziv& p) {
    clsZir z;
    // There is no try here, so a failed read is reported directly, with an empty number because no
    // invoice was loaded.
    if (!z.PostaviSvojstva(p.zirId)) {
        PrijaviNeuspeh(QString(), GreskaStampe("Ra~un"));
        return false;
    }
    // The target is looked up when the print is run, so the order in which the routines were
    // registered doesn't matter.
    const Rutina* r =
        nadjiRutinu(kUsluge + (z.blnIno ? s("StampajIR_Pelika_Ino") : s("StampajIR_PDV")));
    // A routine that isn't registered gives the user a message but counts as no failure.
    if (!r) {
        modMetod::MeniNijeDefinisan();
        return true;
    }
    // The call is copied because p is const; the ids, the sort and the refresh callbacks go along
    // unchanged. The forced preview has no effect on the foreign print, which asks its own
    // question.
    Poziv q = p;
    q.pregled = true;
    return (*r)(q);
}

}  // namespace

// Has to run before the first lookup of a kUsluge name. The three calls register their own groups,
// and the rest adds the routines written here; TIP 3 and Norvo share one function and differ only
// in the bound flag.
void RegistrujRutineUsluga() {
    RegistrujClanoveDorazo();
    RegistrujRutineUslugaPDV();
    RegistrujRutineUslugaIno();
    registrujRutinu(kUsluge + s("StampajIR_Tip3"),
                    [](const Poziv& p) { return stampajNorvoUsluge(p, false); });
    registrujRutinu(kUsluge + s("StampajIR_Norvo"),
                    [](const Poziv& p) { return stampajNorvoUsluge(p, true); });
    registrujRutinu(kUsluge + s("StampajIR_Tip4"), &stampajTip4Usluge);
    registrujRutinu(kUsluge + s("StampajIR_Pelika"), &stampajPelikuUsluge);
}

}  // namespace zorel::stampaIR

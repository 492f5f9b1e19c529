// The delivery note prints of the other layout values: TIP 4, the serial numbers of TIP 3, the
// bakery's grouped print, BRENVIK's line list as it stands, KOLMAR and SEVRA.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/otpremnice/OkvirStampeOtp.h"
#include "sales/otpremnice/StampaOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/otpremnice/rptOtpremnice.h"
#include "sales/stampa/RutineKlijenata.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <functional>

namespace zorel::stampaOtp {

using namespace stampaIR;

namespace {

rptOtpremnice::Slike slikeOtp() { return {sesija().strSlikePath}; }

// A return inside f leaves just the lambda, and a GreskaStampe stops the print silently; a result
// that must survive either, like dosao in StampaOtpPekari, is kept in a variable outside it.
void tihoOtp(const std::function<void()>& f) {
    try {
        f();
    } catch (const GreskaStampe&) {
    }
}

// The first account of the list that passes the filter (the list keeps its order otherwise).
RecordSet racuniPoRedu(int plId, const QString& filter) {
    RecordSet rs = okvir::RacuniFirme(plId);
    if (!rs.IsOpen()) return rs;
    // The sort stays when the filter changes, so serijskaOtpStampa can widen the filter afterwards
    // and still find the lowest Tr_Red_Br first. When nothing passes, the set comes back open but
    // empty, so the caller has to check the count before reading.
    rs.setSort(s("Tr_Red_Br"));
    rs.setFilter(filter);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// The company's tax number goes to a field the caller names, because on the TIP 4 and consignment
// layouts txtPIB holds the buyer's.
void firmaRegistracija(report::Izvestaj& r, const Firma& f, const char* pib) {
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    Postavi(r, pib, Tekst(f.pl, "Pl_PIB"));
}

}  // namespace

void StampaOtpTip4(const Poziv& p) {
    tihoOtp([&] {
        const okvir::Nota n = okvir::Procitaj(p.zoId);
        // A natural person will do as the buyer here; a note with no buyer at all prints nothing.
        if (!n.imaKupca()) return;
        RecordSet linije = rptOtpremnice::Tip4::NoviSkup();
        for (RecordSet l = p.stavke.Clone(); !l.Eof(); l.MoveNext())
            linije.dodajRed({Broj(l, "So_Red_Br"), okvir::OpisRobe(l, true), Broj(l, "So_Kolicina"),
                             UYu(Tekst(l, "Jm_Oznaka")), Broj(l, "So_Prod_Cena"),
                             Broj(l, "So_Rabat"), Broj(l, "So_Vrednost")});
        linije.zavrsiUcitavanje();
        report::Izvestaj r = rptOtpremnice::Tip4::napravi();
        Postavi(r, "txtBrDok", n.tekst("Zo_Br_Dok"));
        Postavi(r, "txtDatum", Datum(n.datum("Zo_Datum")));
        // k.id is a caption, a colon, a space and the number, and the PIB line below keeps what
        // follows them: in "JMBG: 123" the colon is at 4 and the cut at 6, which leaves 123.
        const Kupac k = okvir::KupacNote(n);
        Postavi(r, "txtNaziv", k.naziv);
        Postavi(r, "txtMesto", k.nazivMesta);
        Postavi(r, "txtAdresa", k.adresa);
        // The same caption before a natural person's personal number.
        Postavi(r, "txtPIB", s("PIB: ") + k.id.mid(k.id.indexOf(u':') + 2));
        UpisiNapomenu(r, n.tekst("Zo_Napomena"));
        const Firma f = UcitajFirmu();
        const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
        Postavi(r, "txtFirma", naziv);
        Postavi(r, "txtZaFirmu", naziv);
        Postavi(r, "txtAdresaFirme",
                modStampa::SpojiAdresu(UYu(Tekst(f.pl, "Pl_Adresa")), QString(),
                                       UYu(Tekst(f.pl, "MES_NAZIV"))));
        Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        Postavi(r, "txtTelefoni", f.telefoni);
        firmaRegistracija(r, f, "txtPoreskiBroj");
        RecordSet tr = okvir::RacuniFirme(f.plId);
        if (tr.IsOpen()) {
            // Accounts numbered 0 or less are not printed. The first that remains goes to txtTR
            // and the second, if there is one, to txtTR2; a third is left out.
            tr.setFilter(s(" Tr_Red_Br > 0 "));
            if (tr.RecordCount() > 0) {
                tr.MoveFirst();
                Postavi(r, "txtTR", okvir::Racun(tr, s(" "), false));
                tr.MoveNext();
                if (!tr.Eof()) Postavi(r, "txtTR2", okvir::Racun(tr, s(", ")));
            }
        }
        okvir::Prikazi(rptOtpremnice::Tip4::Slozi(r, linije, slikeOtp()));
    });
}

namespace {

// The serial-number layout; komisiona: the consignment note's (a legal-person buyer only, the
// first account whatever its print mark, the note text alone hidden when empty).
void serijskaOtpStampa(const Poziv& p, bool komisiona) {
    tihoOtp([&] {
        const okvir::Nota n = okvir::Procitaj(p.zoId);
        // An ordinary note goes on without a buyer and leaves the buyer's fields as the layout has
        // them.
        if (komisiona && n.plId <= 0) return;
        RecordSet linije = rptOtpremnice::Brodan::NoviSkup();
        for (RecordSet l = p.stavke.Clone(); !l.Eof(); l.MoveNext()) {
            const QString naziv = Tekst(l, "Rob_Naziv");
            // The serial numbers go below the name, after a CR LF, within the same value; a line
            // without any keeps the bare name.
            const QString sb = SerijskiBrojevi(int(Broj(l, "Rob_ID")), int(Broj(l, "So_ID")), 4);
            linije.dodajRed({int(Broj(l, "So_ID")), int(Broj(l, "Rob_ID")),
                             int(Broj(l, "So_Red_Br")), Tekst(l, "Rob_Sifra"),
                             sb.isEmpty() ? naziv : naziv + kCrLf + sb, Tekst(l, "Jm_Oznaka"),
                             Broj(l, "So_Kolicina"), Broj(l, "So_Pros_Cena"),
                             Broj(l, "So_Prod_Cena"), Broj(l, "So_Rabat"), Broj(l, "So_Vrednost")});
        }
        linije.zavrsiUcitavanje();
        report::Izvestaj r = rptOtpremnice::Brodan::napravi();
        Postavi(r, "txtBroj", n.tekst("Zo_Br_Dok"));
        Postavi(r, "txtDatum", KratakDatum(n.datum("Zo_Datum")));
        if (n.imaKupca()) {
            const Kupac k = okvir::KupacNote(n);
            // A consignment note prints the name and address that come with the note's own row, an
            // ordinary one those of the buyer read by KupacNote. The place and the tax id come
            // from KupacNote for both.
            Postavi(r, "txtPlNaziv", komisiona ? n.tekst("Pl_Naziv") : k.naziv);
            Postavi(r, "txtMesto", k.nazivMesta);
            Postavi(r, "txtAdresa", komisiona ? n.tekst("Pl_Adresa").trimmed() : k.adresa);
            Postavi(r, "txtPIBKupca", k.id);
        }
        const QString napomena = n.tekst("Zo_Napomena");
        if (komisiona) {
            Prikazi(r, "txtNapomena", !napomena.isEmpty());
            Postavi(r, "txtNapomena", JedanRed(napomena));
        } else {
            Postavi(r, "txtNapomena", napomena);
            if (napomena.isEmpty()) Prikazi(r, "lblNapomena", false);
        }
        const Firma f = UcitajFirmu();
        const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
        Postavi(r, "txtNaziv", naziv);
        Postavi(r, "txtAdresaFirme",
                naziv + s(", ") + Tekst(f.pl, "Mes_Postanski_Broj") + u' ' +
                    UYu(Tekst(f.pl, "MES_NAZIV")));
        firmaRegistracija(r, f, "txtPIB");
        Postavi(r, "txtTelefonFirme", f.telefoni);
        // With account 1 unmarked and 2 marked for print, 2 is printed; with neither marked, the
        // next line drops the mark from the filter and 1 is printed. A consignment note skips both
        // steps and takes the first account as listed.
        RecordSet tr = komisiona ? okvir::RacuniFirme(f.plId)
                                 : racuniPoRedu(f.plId, s("Tr_Za_Stampu = 1 And Tr_Red_Br > 0"));
        if (!komisiona && tr.IsOpen() && tr.RecordCount() == 0) tr.setFilter(s("Tr_Red_Br > 0"));
        if (tr.IsOpen() && tr.RecordCount() > 0) {
            tr.MoveFirst();
            Postavi(r, "txtTR", okvir::Racun(tr, s(", ")));
        }
        if (!komisiona) {
            Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
            Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
        }
        okvir::Prikazi(rptOtpremnice::Brodan::Slozi(r, linije, slikeOtp()));
    });
}

// The consignment layout; komisiona: the consignment note's (a legal-person buyer only, its
// unit, the consignment title).
void komisionOtp(const Poziv& p, bool komisiona) {
    tihoOtp([&] {
        const okvir::Nota n = okvir::Procitaj(p.zoId);
        if (komisiona && n.plId <= 0) return;
        // This layout takes the lines under their own column names, so there is no NoviSkup set to
        // fill; the copy only converts the text.
        const RecordSet linije = modRs::KopirajRsUYu(p.stavke);
        report::Izvestaj r = rptOtpremnice::Komision::napravi();
        Postavi(r, "txtBrDok", n.tekst("Zo_Br_Dok"));
        Postavi(r, "txtDatum", KratakDatum(n.datum("Zo_Datum")));
        if (n.imaKupca()) {
            // The legal person comes first if the note has both ids; true as the last argument
            // goes with a natural person.
            const Kupac k =
                n.plId > 0 ? UcitajKupca(n.plId, 0, false) : UcitajKupca(0, n.flId, true);
            Postavi(r, "txtNaziv", k.naziv);
            Postavi(r, "txtMesto", komisiona ? k.nazivMesta : k.mesto);
            Postavi(r, "txtAdresa", k.adresa);
            Postavi(r, "txtPIB", k.id);
        }
        UpisiNapomenu(r, n.tekst("Zo_Napomena"));
        // Only a named unit gets the line; an address or place without a name does not bring it
        // out.
        if (komisiona && !n.tekst("Pj_Naziv").trimmed().isEmpty())
            Postavi(r, "txtPjKupca",
                    s("Posl. jed. ") + UYu(n.tekst("Pj_Naziv")) + s(", ") +
                        UYu(n.tekst("Pj_Adresa")) + s(", ") + UYu(n.tekst("Pj_Mes_Naziv")));
        const Firma f = UcitajFirmu();
        const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
        Postavi(r, "txtFirma", naziv);
        Postavi(r, "txtFirmaDole", naziv);
        Postavi(r, "txtAdresaFirme", UYu(Tekst(f.pl, "Pl_Adresa")));
        Postavi(r, "txtEmail", Adresa(Tekst(f.pl, "Pl_EMail")));
        Postavi(r, "txtTelefoni", f.telefoni);
        firmaRegistracija(r, f, "txtPoreskiBroj");
        if (komisiona) Postavi(r, "lblRacun", s("Komisiona otpremnica br."));
        // This print gives no account: both fields are emptied, so that no text of the layout's
        // own shows in them.
        Postavi(r, "txtTR", QString());
        Postavi(r, "txtBanka", QString());
        okvir::Prikazi(rptOtpremnice::Komision::Slozi(r, linije));
    });
}

}  // namespace

void StampaOtpSerijskiBrojevi(const Poziv& p) { serijskaOtpStampa(p, false); }
// StampaKomisionuOtpremnicu calls this one for TIP 4 and the values listed beside it in
// kRutineKom.
void StampaKomOtpSerijskiBrojevi(const Poziv& p) { serijskaOtpStampa(p, true); }

// Flattens the notes into one set for the grouped layout: each line repeats its note's id, header,
// buyer and unit, so the layout needs no second source. potpuni is cleared at the first note that
// cannot be used, and the lines gathered until then stay in the set.
PodaciPekari LinijePekari(const std::vector<int>& ids) {
    PodaciPekari d;
    d.linije = rptOtpremnice::Pekari::NoviSkup();
    // One object serves all the notes and is refilled on each pass, so a note's rsSlista has to be
    // copied out before the next note is read.
    clsOtpremnica o;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Set before the note is read, so after a break it points at the note that stopped the
        // run: for ids 11, 12, 13 with no buyer on 12 it is 1.
        d.dosao = int(i);
        const okvir::Nota n = okvir::Procitaj(o, ids[i]);
        // One note without a buyer ends the whole printout.
        if (!n.imaKupca() || !o.IzlistajStavke(ids[i])) {
            d.potpuni = false;
            break;
        }
        // Converted once per note, not once per line; the order here is the one in which pl[0] to
        // pl[6] go into the row.
        const QString pl[] = {UYu(n.tekst("Pl_Naziv")),    UYu(n.tekst("Pl_Adresa")),
                              UYu(n.tekst("MES_NAZIV")),   UYu(n.tekst("Pl_PIB")),
                              UYu(n.tekst("Pj_Naziv")),    UYu(n.tekst("Pj_Adresa")),
                              UYu(n.tekst("Pj_Mes_Naziv"))};
        const QDateTime datum = n.datum("Zo_Datum");
        // A note whose list opens without lines adds no row and does not stop the printout.
        for (RecordSet l = o.rsSlista.Clone(); !l.Eof(); l.MoveNext())
            d.linije.dodajRed({double(ids[i]),
                               Broj(n.z, "Zo_Red_Br"),
                               n.tekst("Zo_Br_Dok"),
                               ImaDatum(datum) ? QVariant(datum) : QVariant(),
                               n.tekst("Zo_Broj_Vozila"),
                               pl[0],
                               pl[1],
                               pl[2],
                               pl[3],
                               pl[4],
                               pl[5],
                               pl[6],
                               Broj(l, "So_Red_Br"),
                               okvir::OpisRobe(l, true, "Rob_NAZIV"),
                               Broj(l, "So_Kolicina"),
                               UYu(Tekst(l, "Jm_Oznaka")),
                               Broj(l, "So_Prod_Cena"),
                               Broj(l, "So_Rabat"),
                               Broj(l, "Por_Stopa"),
                               Broj(l, "So_Vrednost")});
    }
    d.linije.zavrsiUcitavanje();
    return d;
}

// Prints one note for a positive zoId, otherwise the notes of p.otpremnice as one report. For a
// list it returns the index of the last note reached; for a single note, or when reading the list
// raises GreskaStampe, it returns -1.
int StampaOtpPekari(const Poziv& p, int zoId) {
    int dosao = -1;
    tihoOtp([&] {
        const std::vector<int> ids = zoId > 0 ? std::vector<int>{zoId} : p.otpremnice;
        PodaciPekari d = LinijePekari(ids);
        // Taken over before anything below can end the print: of three notes with no buyer on the
        // second, the caller gets 1 and no page comes out.
        if (zoId <= 0) dosao = d.dosao;
        // A partial set is not printed: one unusable note holds back the notes before it as well.
        if (!d.potpuni || ids.empty()) return;
        RecordSet& linije = d.linije;
        report::Izvestaj r = rptOtpremnice::Pekari::napravi();
        const Firma f = UcitajFirmu();
        const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
        Postavi(r, "txtFirma", naziv);
        Postavi(r, "txtAdresaFirme", naziv + s("; ") + AdresaFirme(f));
        Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        Postavi(r, "txtTelefoni", f.telefoni);
        firmaRegistracija(r, f, "txtPoreskiBroj");
        const QString direktor = UYu(Tekst(f.pl, "Pl_Kontakt_Osoba"));
        Postavi(r, "txtDirektor", direktor.isEmpty() ? s("Direktor") : direktor);
        RecordSet tr = okvir::RacuniFirme(f.plId);
        if (tr.IsOpen() && tr.RecordCount() > 0)
            Postavi(r, "lblTekRac", s("Tek. ra~.:") + okvir::Racun(tr, s(":")));
        okvir::Prikazi(rptOtpremnice::Pekari::Slozi(r, linije));
    });
    return dosao;
}

void StampaOtpKomision(const Poziv& p) { komisionOtp(p, false); }
void StampaKomOtpKomision(const Poziv& p) { komisionOtp(p, true); }

void StampaOtpKolmar(const Poziv& p) {
    tihoOtp([&] {
        const okvir::Nota n = okvir::Procitaj(p.zoId);
        // A natural person as the buyer prints nothing here.
        if (n.plId <= 0) return;
        const RecordSet linije = modRs::KopirajRsUYu(p.stavke);
        // The layout is built for the VAT rates that occur in the lines, so the lines have to be
        // ready before napravi is called; the other layouts in this file take no such argument.
        report::Izvestaj r =
            rptOtpremnice::Kolmar::napravi(report::StopeIzTabele(linije, s("Por_Stopa")));
        Postavi(r, "txtBroj", n.tekst("Zo_Br_Dok"));
        Postavi(r, "txtDatum", KratakDatum(n.datum("Zo_Datum")));
        Postavi(r, "txtValuta", KratakDatum(n.datum("Zo_Valuta")));
        // The payment term is worked out from the note's date and due date, not read from a field
        // of its own.
        Postavi(r, "txtRokPlacanja", RokPlacanja(n.datum("Zo_Datum"), n.datum("Zo_Valuta")));
        const Kupac k = UcitajKupca(n.plId, 0, false);
        Postavi(r, "txtPlNaziv", k.naziv);
        Postavi(r, "txtMesto", k.mesto);
        Postavi(r, "txtAdresa", k.adresa);
        Postavi(r, "txtPIBKupca", k.id);
        Postavi(r, "txtTelefoniKupca", s("Tel: ") + k.telefoni);
        Postavi(r, "txtNapomena", n.tekst("Zo_Napomena"));
        const Firma f = UcitajFirmu();
        Postavi(r, "txtNaziv", UYu(Tekst(f.pl, "Pl_Naziv")));
        Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        firmaRegistracija(r, f, "txtPIB");
        Postavi(r, "txtTelefonFirme", f.telefoni);
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtPDVbroj", Tekst(f.pl, "Pl_PDV_Broj"));
        // The account comes with the note itself, so the company's account list is not read for
        // this print.
        Postavi(r, "txtTR", n.tekst("Tekuci_Racun"));
        okvir::Prikazi(rptOtpremnice::Kolmar::Slozi(r, linije, slikeOtp()));
    });
}

}  // namespace zorel::stampaOtp

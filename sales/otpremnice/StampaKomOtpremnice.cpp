// The consignment note prints: the dispatcher by the layout value and the two routines on the
// letterhead layout rptOtpremnica_Dorazo (the other two share the delivery note routines).
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/otpremnice/OkvirStampeOtp.h"
#include "sales/otpremnice/StampaOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/otpremnice/rptOtpremnica_Dorazo.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace zorel::stampaOtp {

using namespace stampaIR;

namespace {

// The list does not own its array; this works because the rows are constants initialised in place,
// which keeps each array alive as long as its row. A RedKom filled later from a temporary list
// would be left dangling.
struct RedKom {
    std::initializer_list<const char*> vrednosti;
    const char* rutina;
};
// "RUDALOV", "DERNA" and "RAMIN" print nothing from the consignment register.
const RedKom kRutineKom[] = {
    {{"TIP 1", "DORAZO"}, "StampaKomOtpDorazo"},
    {{"TIP 2", "KRESIN", "TAMBERA"}, "StampaKomOtpDorazoTip2"},
    {{"TIP 3", "BRENVIK", "ABREL", "HOLMI"}, "StampaKomOtpKomision"},
    {{"TIP 4", "BRODAN", "NORVO TIM", "ORBETA"}, "StampaKomOtpSerijskiBrojevi"},
};

// Ends the print at the first GreskaStampe without a message; any other exception goes on to the
// caller.
void tihoKom(const std::function<void()>& f) {
    try {
        f();
    } catch (const GreskaStampe&) {
    }
}

// The buyer's name, place and address, and the note text with its CR LF as CR.
void kupacKom(report::Izvestaj& r, const okvir::Nota& n) {
    // Reads a legal person, with 0 for the natural person's id; both callers have already left
    // when the note's plId is 0 or less.
    const Kupac k = UcitajKupca(n.plId, 0, false);
    Postavi(r, "txtNaziv", k.naziv);
    Postavi(r, "txtMesto", k.nazivMesta);
    Postavi(r, "txtAdresa", k.adresa);
    UpisiNapomenu(r, n.tekst("Zo_Napomena"));
}

QString direktor(const Firma& f) {
    const QString d = UYu(Tekst(f.pl, "Pl_Kontakt_Osoba"));
    return d.trimmed().isEmpty() ? s("Direktor") : d;
}

void podnozjeKom(report::Izvestaj& r) {
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
}

void prikaziKom(report::Izvestaj& r, const RecordSet& linije) {
    rptIR_Dorazo::Okruzenje o = rptIR_Dorazo::IzSesije();
    // Puts the ISO mark found for OTP over the one in the invoice print's session settings;
    // without this line the note would carry whatever IzSesije set.
    o.isoOznaka = clsDokument().NadjiISOOznaku(s("OTP"));
    okvir::Prikazi(rptOtpremnica_Dorazo::Slozi(r, linije, o, sesija().strVrstaDelatnosti));
}

}  // namespace

QString IzborKomisioneRutine(const QString& tipIR) {
    // The whole value must match once in upper case: Brenvik becomes BRENVIK and gives
    // StampaKomOtpKomision, while a trailing space gives an empty name. Entries in the table must
    // therefore be in upper case.
    const QString tip = tipIR.toUpper();
    for (const RedKom& r : kRutineKom)
        for (const char* v : r.vrednosti)
            if (tip == QLatin1String(v)) return s(r.rutina);
    return {};
}

void StampaKomisionuOtpremnicu(const Poziv& p) {
    if (p.zoId <= 0) return;
    const QString rutina = IzborKomisioneRutine(sesija().strTipIR);
    // The names here have to be spelled as in kRutineKom. An empty or unknown name matches no row,
    // and the function ends without printing.
    const std::pair<const char*, void (*)(const Poziv&)> rutine[] = {
        {"StampaKomOtpDorazo", &StampaKomOtpDorazo},
        {"StampaKomOtpDorazoTip2", &StampaKomOtpDorazoTip2},
        {"StampaKomOtpKomision", &StampaKomOtpKomision},
        {"StampaKomOtpSerijskiBrojevi", &StampaKomOtpSerijskiBrojevi},
    };
    for (const auto& [ime, f] : rutine)
        if (rutina == QLatin1String(ime)) return f(p);
}

// Sums the lines' VAT on the price after discount, unrounded: price 100, quantity 2, discount 10
// and rate 20 give 100 * 2 * 90 * 0.01 * 20 * 0.01 = 36. It walks a clone, as the set comes in
// const, and a set that is not open gives 0.
double PorezKomisione(const RecordSet& stavke) {
    double porez = 0;
    if (!stavke.IsOpen()) return porez;
    for (RecordSet l = stavke.Clone(); !l.Eof(); l.MoveNext())
        porez += Broj(l, "So_Prod_Cena") * Broj(l, "So_Kolicina") * (100 - Broj(l, "So_Rabat")) *
                 0.01 * Broj(l, "Por_Stopa") * 0.01;
    return porez;
}

// Unlike StampaKomOtpDorazo it reads the lines by the note's id, not from p.stavke, and asks the
// user nothing; of p it uses just zoId and komision.
void StampaKomOtpDorazoTip2(const Poziv& p) {
    tihoKom([&] {
        const okvir::Nota n = okvir::Procitaj(p.zoId);
        if (n.plId <= 0) return;
        clsOtpremnica o;
        o.IzlistajStavke(p.zoId);
        RecordSet linije = rptOtpremnica_Dorazo::NoviSkup();
        if (o.rsSlista.IsOpen())
            for (RecordSet l = o.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
                // Code A1, name Vijak and bar code 123 make "A1 : Vijak (bk: 123)"; a blank bar
                // code drops the bracket.
                QString opis =
                    Tekst(l, "Rob_Sifra").trimmed() + s(" : ") + UYu(Tekst(l, "Rob_NAZIV"));
                if (!Tekst(l, "Rob_Bar_Kod").trimmed().isEmpty())
                    opis += s(" (bk: ") + Tekst(l, "Rob_Bar_Kod") + u')';
                // Values go in by position, so their order has to follow the columns of NoviSkup.
                linije.dodajRed({Broj(l, "So_Red_Br"), opis, Broj(l, "So_Kolicina"),
                                 UYu(Tekst(l, "Jm_Oznaka")), Broj(l, "So_Prod_Cena"),
                                 Broj(l, "So_Rabat"), Broj(l, "So_Vrednost")});
            }
        linije.zavrsiUcitavanje();
        report::Izvestaj r = rptOtpremnica_Dorazo::napravi();
        Prikazi(r, "Section1", true);
        Prikazi(r, "Section8", false);
        Postavi(r, "txtBrDok", n.tekst("Zo_Br_Dok"));
        Postavi(r, "txtDatum", KratakDatum(n.datum("Zo_Datum")));
        kupacKom(r, n);
        // kupacKom does not fill txtPIB, so the buyer is read again for it.
        Postavi(r, "txtPIB", UcitajKupca(n.plId, 0, false).id);
        Postavi(r, "txtRobuPrimio", s("Pe~at, broj li~ne karte ili JMBG:"));
        const Firma f = UcitajFirmu();
        Postavi(r, "txtDirektor", direktor(f));
        UpisiFirmu(r, f, QString());
        // Has to come after UpisiFirmu, so that nothing it may have put in the field is printed.
        Postavi(r, "txtPDVBroj", QString());
        RecordSet racuni = okvir::RacuniFirme(f.plId);
        if (racuni.IsOpen() && racuni.RecordCount() > 0)
            Postavi(r, "lblTekRac", s("Tek. ra~.:") + okvir::Racun(racuni, s(":")));
        podnozjeKom(r);
        Postavi(r, "txtLager", s("Komision: ") + p.komision.trimmed());
        // The section stays as the layout has it unless the parameter holds text; taking out the
        // line feeds leaves a lone CR of each CR LF.
        const QString opis = clsKlase().DajSadrzajParametra(s("clsZir"), s("OPIS_DELATNOSTI"));
        if (!opis.isEmpty()) {
            Prikazi(r, "secOpisDelatnosti", true);
            Postavi(r, "txtOpisDelatnosti", UYu(QString(opis).remove(u'\n')));
        }
        prikaziKom(r, linije);
    });
}

void StampaKomOtpDorazo(const Poziv& p) {
    tihoKom([&] {
        const okvir::Nota n = okvir::Procitaj(p.zoId);
        if (n.plId <= 0) return;
        RecordSet linije = rptOtpremnica_Dorazo::NoviSkup();
        for (RecordSet l = p.stavke.Clone(); !l.Eof(); l.MoveNext())
            linije.dodajRed(
                {Broj(l, "So_Red_Br"),
                 QString(UYu(Tekst(l, "Rob_Sifra")) + u':' + UYu(Tekst(l, "Rob_Naziv"))),
                 Broj(l, "So_Kolicina"), UYu(Tekst(l, "Jm_Oznaka")), Broj(l, "So_Prod_Cena"),
                 Broj(l, "So_Rabat"), Broj(l, "So_Vrednost")});
        linije.zavrsiUcitavanje();
        const double porez = PorezKomisione(p.stavke);
        report::Izvestaj r = rptOtpremnica_Dorazo::napravi();
        if (modOpsti::PrikaziPoruku(3, 3, s("Komisiona otpremnica"),
                                    s("@elite li da se na {tampi vidi i porez?")) ==
            modOpsti::IzlazDa) {
            // The total adds the unrounded tax to the note's Vrednost, and only the format brings
            // both to two decimals: 180 and 36 give 216. An answer other than yes leaves the
            // section and its fields untouched.
            Prikazi(r, "secPorez", true);
            Postavi(r, "txtUkupnoSaPDV",
                    report::formatirajBroj(Broj(n.z, "Vrednost") + porez, s("##,##0.00")));
            Postavi(r, "txtPorez", report::formatirajBroj(porez, s("##,##0.00")));
        }
        // Exactly one of the two sections is shown. Only the value TIP 1 picks Section8; DORAZO,
        // which leads to this routine too, gets Section1.
        const bool visoko = sesija().strTipIR == s("TIP 1");
        Prikazi(r, "Section8", visoko);
        Prikazi(r, "Section1", !visoko);
        if (!okvir::PitajZaCene())
            for (const char* ime : {"fldCena", "fldVrednost", "fldUkupnaVrednost"})
                Prikazi(r, ime, false);
        // The layout must keep objects named lblRacun and txtBrDok, as both pointers are used
        // straight away.
        report::Objekat* naslov = r.objekat(s("lblRacun"));
        naslov->font.velicina = 16;
        naslov->sirina = 4219;
        naslov->tekst = s("Komisiona otpremnica br.");
        // The wider title keeps the number beside it.
        report::Objekat* broj = r.objekat(s("txtBrDok"));
        broj->font.velicina = 16;
        // Needs the title's new width set above. With the title at 500 the number starts no
        // further left than 500 + 4219 + 100 = 4819; one already beyond that stays where it is.
        broj->levo = std::max(broj->levo, naslov->levo + naslov->sirina + 100);
        Postavi(r, "txtBrDok", n.tekst("Zo_Br_Dok"));
        Postavi(r, "txtDatum", KratakDatum(n.datum("Zo_Datum")));
        kupacKom(r, n);
        if (!n.tekst("Pj_Naziv").trimmed().isEmpty())
            Postavi(r, "txtMestoIstovara",
                    s("PJ: ") + UYu(n.tekst("Pj_Naziv")) + s("; ") + UYu(n.tekst("Pj_Adresa")));
        const Firma f = UcitajFirmu();
        UpisiFirmu(r, f, QString());
        // The second pass, with the suffix 1, is for the copies of the company fields, named like
        // txtPDVBroj1 and lblTekRac1.
        UpisiFirmu(r, f, s("1"));
        Postavi(r, "txtPDVBroj", QString());
        PostaviAkoPostoji(r, "txtPDVBroj1", QString());
        PostaviAkoPostoji(r, "txtNazivFirme", UYu(Tekst(f.pl, "Pl_Naziv")));
        Postavi(r, "txtDirektor", direktor(f));
        RecordSet racuni = okvir::RacuniFirme(f.plId);
        if (racuni.IsOpen() && racuni.RecordCount() > 0) {
            const QString tr = s("Teku}i ra~un:") + okvir::Racun(racuni, s(":"));
            Postavi(r, "lblTekRac", tr);
            Postavi(r, "lblTekRac1", tr);
        }
        podnozjeKom(r);
        prikaziKom(r, linije);
    });
}

}  // namespace zorel::stampaOtp

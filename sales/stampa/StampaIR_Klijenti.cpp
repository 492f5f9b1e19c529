// The SALTENA, KRESIN and KOLMAR (also SEVRA) prints on the client layouts: old codes in the
// descriptions, KRESIN's advance rows with their rates, KOLMAR's advance rows from their own tax
// and "Nije bilo avansnih uplata.", the payment period in days, the system's date form.
#include "core/modStandardneFunkcije.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/rptIR_Klijent.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

#include <cmath>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

const QString kIznosStampaIRKlijenti = QStringLiteral("##,##0.00");

// Old code, a blank (also without a code), the name.
void staraSifra(Red& red, const RecordSet& st, LinijeRacuna&) {
    red.opis = Tekst(st, "Rob_Stara_Sifra") + u' ' + red.opis;
}

// Each print declares this before its try block, so the handler can still read the invoice number
// from z when a later step fails.
struct Ucitano {
    clsZir z;
    clsPravnaLica_BUS kupac;
    Firma firma;
};

// The invoice, its legal-person buyer and the firm; false: no legal-person buyer.
bool ucitajStampaIRKlijenti(Ucitano& u, int zirId) {
    // An invoice that cannot be read is a failure, while a buyer id below 1 is an ordinary false.
    // The prints answer that false by returning true without printing anything.
    if (!u.z.PostaviSvojstva(zirId)) Neuspeh("Ra~un");
    if (u.z.lngPlId < 1) return false;
    // Vidi may succeed and still give no row, so the count is tested as well. The prints read the
    // buyer's fields from this record without a further check.
    if (!u.kupac.Vidi(u.z.lngPlId) || u.kupac.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
    return true;
}

// Postal code, a blank, then the place, such as 21000 Novi Sad. The blank stays even when the code
// is empty.
QString mestoKupca(const RecordSet& k) {
    return Tekst(k, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(k, "MES_NAZIV"));
}

// The object is hidden for an empty note, and the text is written in both cases, so no design text
// can remain in it.
void napomenaStampaIRKlijenti(report::Izvestaj& r, const clsZir& z) {
    Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
    Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));
}

void slovimaStampaIRKlijenti(report::Izvestaj& r, const clsZir& z, const LinijeRacuna& l) {
    Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));
}

}  // namespace

// Zero and positive numbers get a blank where a minus sign would stand: 5 becomes a blank and 5,
// while -5 starts with its sign. Callers that put their own blank in front therefore print two.
QString BrojTekst(double x) {
    return (x < 0 ? QString() : s(" ")) + report::formatirajBroj(x, QString());
}

QString RokPlacanja(const QDateTime& datum, const QDateTime& valuta) {
    // Without a due date there is no period to count.
    if (!ImaDatum(datum) || !ImaDatum(valuta)) return {};
    // Only the calendar dates count, not the times: 1 March to 16 March gives 15. A due date
    // before the invoice date gives a negative number. The text begins with the blank from
    // BrojTekst.
    const QString dani = BrojTekst(double(datum.date().daysTo(valuta.date())));
    // The last digit alone picks the word: 1, 21 and 31 take dan, while 0, 15 and 30 take dana.
    return dani + (dani.endsWith(u'1') ? s(" dan") : s(" dana"));
}

// Turns an advance into a negative row holding just the part closed on this invoice. For an
// advance of 1200 with 200 tax, of which 600 is closed, sk is 0.5, so the base is -500, the tax
// -100 and the value -600. The sums of the report then fall by the closed part.
void AvansKolmar(Red& r, double ziaVrednost, double ziaPorez, double ziraIznos) {
    // An advance closed with 0 scales by 1: its own tax share, never a division by zero.
    const double sk = std::fabs(ziaVrednost) < 0.005 ? 1 : ziraIznos / ziaVrednost;
    r.osnovica = (ziaVrednost - ziaPorez) * -sk;
    r.porez = ziaPorez * -sk;
    r.vrednost = -ziraIznos;
    // The price and discount are set to zero, since an advance has an amount but no unit price.
    r.cena = 0.0;
    r.rabat = 0.0;
}

// Any otp other than 0 gives the plain invoice title here, whereas SALTENA and KRESIN test for otp
// above 0. The receiver's signature follows the same test as the title.
void NaslovKolmara(report::Izvestaj& r, int otp) {
    if (otp != 0) {
        Postavi(r, "lblBroj", s("Ra~un br. "));
        // The plain title is shorter, so the number moves left to stay close to it. The shift is
        // relative to the current position, so it may be applied only once to a report.
        if (report::Objekat* broj = r.objekat(s("txtBroj"))) broj->levo -= 1500;
    } else {
        Postavi(r, "lblBroj", s("Ra~un-otpremnica br."));
    }
    Prikazi(r, "txtPrimioRobu", otp == 0);
}

// Reads r.stopa, so the row must already have its rate. For 20 the description gains a comma, PDV,
// two blanks, 20 and a percent sign, because BrojTekst brings its own blank.
void AvansKresin(Red& r) { r.opis += s(", PDV ") + BrojTekst(r.stopa) + s(" % "); }

LinijeRacuna LinijeSaltena(int zirId) {
    return LinijeIzStavki(zirId, [](Red& red, const RecordSet& st, LinijeRacuna& l) {
        staraSifra(red, st, l);
        // The layout computes its own base; the field keeps the rate added, the discount not.
        red.osnovica = (100 + red.stopa) * (red.cena.toDouble() * red.kolicina) / 100;
    });
}

// Unlike the other two builders, this one leaves the item descriptions as LinijeIzStavki made
// them. The advance rows come after the items, each with its rate written into the description.
LinijeRacuna LinijeKresin(int zirId) {
    LinijeRacuna l = LinijeIzStavki(zirId);
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf, true, false,
                [](Red& red, const RecordSet&) { AvansKresin(red); });
    return l;
}

LinijeRacuna LinijeKolmar(int zirId) {
    // The l inside the lambda is the result being filled by LinijeIzStavki. It hides the outer l,
    // which is not yet initialised while the lambda runs.
    LinijeRacuna l = LinijeIzStavki(zirId, [](Red& red, const RecordSet& st, LinijeRacuna& l) {
        staraSifra(red, st, l);
        // The base is derived from the line total, so base plus tax equals the value: 120 with 20
        // tax gives 100. Advance rows with a non-zero advance value keep the same relation through
        // AvansKolmar.
        red.osnovica = red.vrednost - red.porez;
    });
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf, false, false,
                [](Red& red, const RecordSet& a) {
                    // The first two values describe the whole advance, the last one the amount of
                    // it closed on this invoice. Swapping them would invert the scale in
                    // AvansKolmar.
                    AvansKolmar(red, Broj(a, "Zia_Vrednost"), Broj(a, "Zia_Porez"),
                                Broj(a, "Zira_Iznos"));
                });
    return l;
}

bool StampajIR_Saltena(const Poziv& p) {
    Ucitano u;
    try {
        // Returning true without printing tells the caller that nothing failed; false is kept for
        // errors that were reported in the handler.
        if (!ucitajStampaIRKlijenti(u, p.zirId)) return true;
        const clsZir& z = u.z;
        const RecordSet& k = u.kupac.rsJedno;
        LinijeRacuna l = LinijeSaltena(p.zirId);
        // A reference into l, so l has to live until Slozi has laid out the rows.
        RecordSet& linije = l.tabela.skup();
        // The same kind is passed to napravi and later to Slozi, which keeps the report and its
        // page layout matched.
        const auto v = rptIR_Klijent::Vrsta::Saltena;
        report::Izvestaj r = rptIR_Klijent::napravi(v, report::StopeIzTabele(linije));

        Postavi(r, "txtBroj", z.strBrdok);
        Postavi(r, "txtBroj1", z.strBrdok);
        // A missing date prints empty.
        Postavi(r, "txtDatum", KratakDatum(z.datDatum));
        Postavi(r, "txtValuta", KratakDatum(z.datValuta));
        Postavi(r, "txtDatumPrometa", KratakDatum(z.datDPO));
        Postavi(r, "txtPlNaziv", UYu(Tekst(k, "Pl_Naziv")));
        Postavi(r, "txtMesto", mestoKupca(k));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        Postavi(r, "txtPIBKupca", s("PIB: ") + Tekst(k, "Pl_PIB"));
        // An otp above 0 gives the plain invoice title, and the receiver's signature line is
        // hidden by the matching test below. Both conditions must change together.
        Postavi(r, "lblBroj", p.otp > 0 ? s("Ra~un br. ") : s("Ra~un-opremnica br. "));
        Prikazi(r, "txtRobuPrimio", p.otp <= 0);
        slovimaStampaIRKlijenti(r, z, l);
        napomenaStampaIRKlijenti(r, z);

        const Firma f = UcitajFirmu();
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtAdresaFirme", AdresaFirme(f) + s(", SRB "));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtTelefonFirme", f.telefoni);
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtPrimio", UYu(Tekst(f.pl, "Pl_Naziv")));
        // There are two places for accounts: index 0 goes to txtTR and any other index to txtTR2.
        // A third row would overwrite the second, so a larger count needs more objects in the
        // layout.
        RacuniFirme(f.plId, 2, [&r](const RecordSet& rac, int i) {
            Postavi(r, i == 0 ? "txtTR" : "txtTR2",
                    Tekst(rac, "Tr_Broj") + u':' + UYu(Tekst(rac, "Banka")));
        });
        const QString adresa = AdresaIsporuke(z.lngPjIdKupca);
        Prikazi(r, "txtMestoIsporuke", !adresa.isEmpty());
        if (!adresa.isEmpty()) Postavi(r, "txtMestoIsporuke", adresa);
        // An empty note prints the word nema, so the place is never blank or left with the
        // design's text.
        Postavi(r, "txtNapomenaOPO",
                z.strNapomenaOpo.isEmpty() ? s("nema") : UYu(z.strNapomenaOpo));
        if (z.lngFlIdOdgovornoLice > 0)
            Postavi(r, "txtOL", OdgovornoLiceKratko(z.lngFlIdOdgovornoLice));
        // An id of 0 or less leaves the object as designed. An id that is set but has no person
        // record is treated as a failure instead of printing a nameless line.
        if (z.lngFlIdFakturisao > 0) {
            clsFizickaLica_BUS fl;
            if (!fl.Vidi(z.lngFlIdFakturisao) || fl.rsJedno.RecordCount() == 0)
                Neuspeh("Fakturisao");
            Postavi(r, "txtFakturisao", s("Fakturisao: ") + UYu(NazivFl(fl.rsJedno)));
        }
        // The cassa-sconto is counted on the full invoice value, since LinijeSaltena adds no
        // advance rows.
        KasaJednoPravilo(r, u.z, p.zirId, z.dblVrednost, u'|');

        // The true stands where TIP 1 passes p.pregled, so the caller's preview setting is not
        // consulted here.
        Predaj(rptIR_Klijent::Slozi(v, r, linije, rpt_IR_Norvo::IzSesije()), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(u.z.strBrdok, e);
        return false;
    }
}

bool StampajIR_Kresin(const Poziv& p) {
    Ucitano u;
    try {
        if (!ucitajStampaIRKlijenti(u, p.zirId)) return true;
        const clsZir& z = u.z;
        const RecordSet& k = u.kupac.rsJedno;
        LinijeRacuna l = LinijeKresin(p.zirId);
        RecordSet& linije = l.tabela.skup();
        const auto v = rptIR_Klijent::Vrsta::KreSin;
        report::Izvestaj r = rptIR_Klijent::napravi(v, report::StopeIzTabele(linije));

        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtDatum", KratakDatum(z.datDatum));
        Postavi(r, "txtValuta", KratakDatum(z.datValuta));
        Postavi(r, "txtDPO", KratakDatum(z.datDPO));
        Postavi(r, "txtNaziv", UYu(Tekst(k, "Pl_Naziv")));
        Postavi(r, "txtMesto", mestoKupca(k));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        Postavi(r, "txtPIB", s("PIB: ") + Tekst(k, "Pl_PIB"));
        Postavi(r, "txtTelefonKupca", u.kupac.DajTelefoneKaoString(z.lngPlId, 0, 0));
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        Postavi(r, "txtNacinIsporuke", UYu(z.strNacinIsporuke));
        Postavi(r, "txtMestoIsporuke", UYu(z.strMestoIsporuke));
        // Here the number is part of the title text itself, and it is also printed alone in
        // txtBrDok. SALTENA and KOLMAR keep the title and the number in separate objects.
        Postavi(r, "lblRacun",
                (p.otp > 0 ? s("RA^UN br. ") : s("RA^UN-OTPREMNICA br. ")) + z.strBrdok);
        Prikazi(r, "txtRobuPrimio", p.otp <= 0);
        slovimaStampaIRKlijenti(r, z, l);
        napomenaStampaIRKlijenti(r, z);

        const Firma f = UcitajFirmu();
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtAdresaFirme",
                Tekst(f.pl, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(f.pl, "MES_NAZIV")) + s(", ") +
                    UYu(Tekst(f.pl, "Pl_Adresa")));
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtTelefoni", f.telefoni);
        Postavi(r, "txtPDVBroj", Tekst(f.pl, "Pl_PDV_Broj"));
        // The web address is added to the design's own activity text, so that text stays in front.
        // Nothing changes when the address is empty or the layout has no such object.
        if (const QString web = Tekst(f.pl, "Pl_Web"); !web.isEmpty())
            if (report::Objekat* d = r.objekat(s("txtDelatnost"))) d->tekst += s(", Web: ") + web;
        Postavi(r, "lblTekRac", s("Teku}i ra~un br: ") + z.strTrBroj + s(", ") + UYu(z.strBanka));
        Postavi(r, "txtUkupnoSaPDV", report::formatirajBroj(z.dblVrednost, kIznosStampaIRKlijenti));
        if (z.lngFlIdOdgovornoLice > 0)
            Postavi(r, "txtOL", OdgovornoLiceKratko(z.lngFlIdOdgovornoLice));

        Predaj(rptIR_Klijent::Slozi(v, r, linije, rpt_IR_Norvo::IzSesije()), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(u.z.strBrdok, e);
        return false;
    }
}

bool StampajIR_Kolmar(const Poziv& p) {
    Ucitano u;
    try {
        if (!ucitajStampaIRKlijenti(u, p.zirId)) return true;
        const clsZir& z = u.z;
        const RecordSet& k = u.kupac.rsJedno;
        LinijeRacuna l = LinijeKolmar(p.zirId);
        RecordSet& linije = l.tabela.skup();
        const auto v = rptIR_Klijent::Vrsta::Kolmar;
        report::Izvestaj r = rptIR_Klijent::napravi(v, report::StopeIzTabele(linije));
        // Needs the finished lines, because brojAvansa is known only once LinijeKolmar has gone
        // through the advances.
        Prikazi(r, "txtNijeBiloAvansa", l.brojAvansa == 0);

        Postavi(r, "txtBroj", z.strBrdok);
        Postavi(r, "txtDatum", KratakDatum(z.datDatum));
        Postavi(r, "txtValuta", KratakDatum(z.datValuta));
        Postavi(r, "txtRokPlacanja", RokPlacanja(z.datDatum, z.datValuta));
        Postavi(r, "txtDatumPrometa", KratakDatum(z.datDPO));
        Postavi(r, "txtPlNaziv", UYu(Tekst(k, "Pl_Naziv")));
        Postavi(r, "txtMesto", mestoKupca(k));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        Postavi(r, "txtPIBKupca", s("PIB: ") + Tekst(k, "Pl_PIB"));
        // Sets lblBroj and may move txtBroj, so it is called once and no other step here writes
        // the title.
        NaslovKolmara(r, p.otp);
        Postavi(r, "txtTelefoniKupca", s("Tel: ") + u.kupac.DajTelefoneKaoString(z.lngPlId, 0, 0));
        Postavi(r, "txtNacinIsporuke", UYu(z.strNacinIsporuke));
        Postavi(r, "txtMestoPrometa", UYu(z.strMestoIsporuke));
        Postavi(r, "txtNacinPlacanja", UYu(z.strNacinPlacanja));
        slovimaStampaIRKlijenti(r, z, l);
        napomenaStampaIRKlijenti(r, z);

        const Firma f = UcitajFirmu();
        Postavi(r, "txtNaziv", UYu(Tekst(f.pl, "Pl_Naziv")));
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtPDVbroj", UYu(Tekst(f.pl, "Pl_PDV_Broj")));
        Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);

        Predaj(rptIR_Klijent::Slozi(v, r, linije, rpt_IR_Norvo::IzSesije()), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(u.z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR

// The service-billing register's foreign-currency prints: the invoice register's twins with this
// register's descriptions, TIP 2 and PALMET with the payment schedule, and PELIKA on rptIRIno.
#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "sales/stampa/StampaUsluga.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {

// Each share is value × percent × 0.01 / rate: 11700.00 at 30 percent and a rate of 117 gives 100
// × 0.30 = 30.00 in the invoice's currency. The rate is the divisor and must not be zero.
QString RasporedPlacanja(const clsZir& z, const RecordSet& vops, int razmak) {
    QString t;
    // Stepping through the rows needs a non-const record set, hence the local one.
    RecordSet v = vops;
    // A schedule that was never opened gives an empty text, not an error.
    if (!v.IsOpen()) return t;
    for (v.MoveFirst(); !v.Eof(); v.MoveNext())
        t += Tekst(v, "Vop_Opis") + QString(razmak, u' ') +
             report::formatirajBroj(z.dblVrednost * Broj(v, "Vop_Procenat") * 0.01 / z.dblKurs,
                                    s("##,##0.00")) +
             kCrLf;
    return t;
}

void EmailUTriDela(report::Izvestaj& r, const QString& email, bool pelika) {
    // Zero-based position of the first at sign, or -1 without one; the branches below all depend
    // on it.
    const int et = int(email.indexOf(u'@'));
    Postavi(r, "txtMajmun", QString(QChar(170)));
    // With an at sign in position 4, the first four characters go to the label and everything from
    // position 5 on goes here.
    Postavi(r, "txtKomitentEmail", et < 0 ? email : email.mid(et + 1));
    if (et >= 0)
        Postavi(r, "lblKomitentEmail", s("E-mail:") + email.left(et));
    else
        Postavi(r, "lblKomitentEmail", pelika ? QString() : s("E-mail: - "));
    // The steps below change visibility and position, and only PELIKA's layout wants them.
    if (!pelika) return;
    if (et < 0) Prikazi(r, "txtMajmun", false);
    // A short local part (or none): the at sign and the domain close up to the label.
    if (et < 8)
        for (const char* ime : {"txtMajmun", "txtKomitentEmail"})
            if (report::Objekat* o = r.objekat(s(ime))) o->levo -= 350;
}

namespace {

using VrstaUslugaIno = rptIR_Ino::Vrsta;

QString prevodUslugaIno(const char* tekst, int jzId) {
    // The dictionary is asked with the text in display form, and its answer then goes through UYu
    // like the other report texts.
    return UYu(modMultiKulti::PrevediTekst(modFont::ZaPrikaz(s(tekst)), jzId));
}

// The bank instruction of PALMET under its own objects (never translated): the beneficiary
// always, the banks only with a correspondent bank.
void instrukcijaPalmet(report::Izvestaj& r, const clsZir& z, const Firma& f) {
    Postavi(r, "txtNazivZaInstrukcijuNP", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtAdresaZaInstrukcijuNP", UYu(Tekst(f.pl, "Pl_Adresa")));
    Postavi(r, "txtMestoZaInstrukcijuNP",
            UYu(Tekst(f.pl, "MES_NAZIV")) + s(", ") + UYu(Tekst(f.pl, "Drz_NAZIV")));
    // Leaves before both bank blocks: without a correspondent bank, the account and the domestic
    // bank stay unset as well.
    if (z.lngBankIdPosrednik < 1) return;
    // Does the loading as well as the test: after true, pl.rsJedno holds exactly one row. No row,
    // or more than one, counts as not found.
    const auto jedan = [](clsPravnaLica_BUS& pl, int id) {
        return pl.Vidi(id) && pl.rsJedno.IsOpen() && pl.rsJedno.RecordCount() == 1;
    };
    clsTekuciRacun tr;
    tr.Vidi(z.lngTrId);
    RecordSet& racun = tr.rsJedan;
    // The domestic bank is reached through the account, so it prints only when the account is
    // found exactly once.
    if (racun.IsOpen() && racun.RecordCount() == 1) {
        racun.MoveFirst();
        Postavi(r, "txtTekuciRacunIBANNP", u'/' + Tekst(racun, "Tr_Iban"));
        // A separate object from the one used for the correspondent bank below, so the two results
        // can't mix.
        clsPravnaLica_BUS b;
        if (jedan(b, int(Broj(racun, "Bank_Id")))) {
            const RecordSet& x = b.rsJedno;
            Postavi(r, "txtDomacaBankaSWIFTNP", Tekst(x, "Pl_Swift"));
            Postavi(r, "txtDomacaBankaNazivNP", Tekst(x, "Pl_Naziv"));
            Postavi(r, "txtDomacaBankaAdresaNP", Tekst(x, "Pl_Adresa"));
            Postavi(r, "txtDomacaBankaMestoNP",
                    Tekst(x, "MES_NAZIV") + s(", ") + UYu(Tekst(x, "Drz_NAZIV")));
        }
    }
    clsPravnaLica_BUS b;
    // Independent of the account above: the correspondent bank prints even if the account or the
    // domestic bank was not found.
    if (jedan(b, z.lngBankIdPosrednik)) {
        const RecordSet& x = b.rsJedno;
        Postavi(r, "txtBankaPosrednikSWIFTNP", Tekst(x, "Pl_Swift"));
        Postavi(r, "txtBankaPosrednikNazivNP", UYu(Tekst(x, "Pl_Naziv")));
        Postavi(r, "txtBankaPosrednikMestoNP",
                UYu(Tekst(x, "MES_NAZIV")) + s(", ") + UYu(Tekst(x, "Drz_NAZIV")));
    }
}

// TIP 2 on rptIR_QZ_Ino and PALMET on rptIR_Palmet_Ino: the gross price, the tax as stored and
// the base after the discount (the built foreign print's line values), the descriptions, the
// schedule; translated before the invoice's texts are set.
bool tip2Usluga(const Poziv& p, bool palmet) {
    // Lives outside the lambda and is shared with UStampi, which runs the body; a return inside
    // the lambda ends only the body, not this function.
    RacunIno ri;
    return UStampi(ri, [&] {
        // Everything below needs the invoice, the buyer and the exchange rate that this call
        // loads.
        if (!UcitajIno(ri, p.zirId)) return;
        clsZir& z = ri.z;
        TabelaStampe t = LinijeIzStavki(
            p, z.dblKurs, false, false,
            [palmet](Red& red, const RecordSet& st) {
                OpisIliNaziv(red, st);
                // Only PALMET's lines are given the article code.
                if (palmet) red.sifra = Tekst(st, "Rob_Sifra");
            },
            palmet);
        RecordSet& linije = t.skup();
        const VrstaUslugaIno v = palmet ? VrstaUslugaIno::Palmet : VrstaUslugaIno::QZ;
        // The rates present in the lines shape the layout, so the lines have to be built first.
        report::Izvestaj r = rptIR_Ino::napravi(v, report::StopeIzTabele(linije));
        // With language 0 the layout keeps its own wording. Translating later would also run over
        // names, addresses and notes taken from the invoice.
        if (p.jzId > 0)
            modMultiKulti::PrevediIzvestaj(r, p.jzId, palmet, palmet ? s("ZurichCond") : QString());
        Postavi(r, "txtDeviza", z.strValutaOznaka);
        Postavi(r, "txtDatum", DatumIno(z.datDatum));
        Postavi(r, "txtValuta", DatumIno(z.datValuta));
        Postavi(r, "txtDPO", DatumIno(z.datDPO));
        const RecordSet& k = ri.kupac;
        Postavi(r, "txtNaziv", UYu(Tekst(k, "Pl_Naziv")));
        // PALMET prints postal code, town and country in one line, QZ the town alone.
        Postavi(r, "txtMesto",
                palmet ? Tekst(k, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(k, "MES_NAZIV")) +
                             s(", ") + UYu(Tekst(k, "Drz_NAZIV"))
                       : UYu(Tekst(k, "MES_NAZIV")));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        // PALMET puts the translated label before the domestic one, separated by a slash; QZ
        // prints the domestic label only.
        Postavi(r, "txtPIB",
                (palmet ? prevodUslugaIno("PIB", p.jzId) + s("/PIB: ") : s("PIB: ")) +
                    Tekst(k, "Pl_PIB"));
        Postavi(r, "txtTelefonKupca", clsPravnaLica_BUS().DajTelefoneKaoString(z.lngPlId, 0, 0));
        Postavi(r, "lblRacun", s("Invoice no. ") + z.strBrdok);
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        Postavi(r, "txtNacinIsporuke", UYu(z.strNacinIsporuke));
        Postavi(r, "txtMestoIsporuke", UYu(z.strMestoIsporuke));
        NapomenaIno(r, z.strNapomena);
        Postavi(r, "txtProdavac", z.strFlAkviziter);

        const Firma f = UcitajFirmu();
        const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
        Postavi(r, "txtNazivKomitenta", naziv);
        if (!palmet) Postavi(r, "txtFirma", naziv);
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtAdresaFirme", AdresaFirmeIno(f));
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        if (!palmet) Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
        if (palmet) Postavi(r, "txtPDVBroj", Tekst(f.pl, "Pl_PDV_Broj"));
        Postavi(r, "txtTelefoni", clsPravnaLica_BUS().DajTelefoneKaoString(f.plId, p.jzId, 0));
        Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        // PALMET gets its account through instrukcijaPalmet instead, where each part has its own
        // object.
        if (!palmet) {
            clsTekuciRacun tr;
            tr.Vidi(z.lngTrId);
            RecordSet& racun = tr.rsJedan;
            // Any positive number of rows will do here, and the first is used; instrukcijaPalmet
            // insists on exactly one.
            if (racun.IsOpen() && racun.RecordCount() > 0) {
                racun.MoveFirst();
                Postavi(r, "lblTekRac",
                        prevodUslugaIno("Broj ra~una", p.jzId) + u':' + z.strTrBroj + s(", ") +
                            z.strBanka + s("; IBAN ") + Tekst(racun, "Tr_Iban") + s("; SWIFT ") +
                            Tekst(racun, "Tr_Swift"));
            }
        }
        if (!z.strNapomenaOpo.isEmpty()) Postavi(r, "txtNapomenaOPO", z.strNapomenaOpo);
        // Fills z.rsVOPs, which the next lines read, so it must come first.
        z.IzlistajVremenskeOdrednicePlacanja(p.zirId, 0);
        // Without payment terms txtVops is left alone; otherwise the wider gap of 15 blanks is for
        // PALMET and 3 for QZ.
        if (z.rsVOPs.IsOpen() && z.rsVOPs.RecordCount() > 0)
            Postavi(r, "txtVops", RasporedPlacanja(z, z.rsVOPs, palmet ? 15 : 3));
        Postavi(r, "txtBrojKontrolnika", z.strBrojKontrolnika);
        if (palmet) instrukcijaPalmet(r, z, f);
        PredajIno(p, v, r, linije);
    });
}

// PELIKA: the buyer as a legal or a natural person, the lines' texts as stored, the total to pay
// summed from the lines, the firm's e-mail in three parts, the bank texts always; the preview
// question.
bool pelikaUslugaIno(const Poziv& p) {
    RacunIno ri;
    return UStampi(ri, [&] {
        clsZir& z = ri.z;
        if (!z.PostaviSvojstvaZaStampu(p.zirId)) Neuspeh("Ra~un");
        // The line amounts are converted at this rate, so a zero ends the print with a message
        // before any line is built.
        if (z.dblKurs == 0) {
            modOpsti::PrikaziPoruku(4, 4, s("Ra~un"), s("Kurs je nula"));
            return;
        }
        // Summed through the reference captured by the line callback, so it is complete only once
        // LinijeIzStavki has returned.
        double zaUplatu = 0;
        TabelaStampe t =
            LinijeIzStavki(p, z.dblKurs, false, false, [&zaUplatu](Red& red, const RecordSet& st) {
                red.opis = Tekst(st, "Sir_Opis");
                // A line with quantity 0 shows no unit of measure, as a unit would make no sense
                // without an amount.
                red.jm = red.kolicina != 0 ? Tekst(st, "Jm_Oznaka") : QString();
                // Relies on red.vrednost being filled before the callback runs. Lines of 40.00 and
                // 60.00 give 100.00 to pay.
                zaUplatu += red.vrednost;
            });
        RecordSet& linije = t.skup();
        report::Izvestaj r = rptIR_Ino::napravi(VrstaUslugaIno::Ino, report::StopeIzTabele(linije));
        Postavi(r, "txtZaUplatu", report::formatirajBroj(zaUplatu, s("##,##0.00")));

        const Firma f = UcitajFirmu();
        // The inner call joins street, postal code and town; the outer one adds the country and
        // passes an empty postal code, as that part is already in.
        Postavi(r, "txtKomitentAdresa",
                modStampa::SpojiAdresu(modStampa::SpojiAdresu(UYu(Tekst(f.pl, "Pl_Adresa")),
                                                              Tekst(f.pl, "Mes_Postanski_Broj"),
                                                              UYu(Tekst(f.pl, "MES_NAZIV"))),
                                       QString(), UYu(Tekst(f.pl, "Drz_NAZIV"))));
        EmailUTriDela(r, Tekst(f.pl, "Pl_EMail"), true);
        FirmaKomitent(r, f);
        Postavi(r, "txtKomitentInostraniNaziv", KorisnikUplate(f, s("\n")));

        // Without a legal-person buyer the natural person prints.
        const Kupac k = UcitajKupca(z.lngPlId, z.lngPlId > 0 ? 0 : z.lngFlId, false);
        // A legal person's name comes from the invoice header, a natural person's from the loaded
        // buyer record; address and town come from that record in both cases.
        Postavi(r, "txtNaziv", z.lngPlId > 0 ? UYu(z.strPL) : k.naziv);
        Postavi(r, "txtAdresa", k.adresa);
        Postavi(r, "txtMesto", k.mesto);
        Postavi(r, "txtOsoba", z.strOsoba);
        Postavi(r, "txtOsnov", z.strOsnov);
        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        Postavi(r, "txtValuta", Datum(z.datValuta));
        Postavi(r, "txtDPO", Datum(z.datDPO));
        Postavi(r, "txtNapomena", UYu(z.strNapomena));
        UputstvoZaPlacanje(r, z, false, nullptr, true);
        // Asks whether to preview on every print, so p.pregled isn't consulted here, not even when
        // the PELIKA choice has set it.
        PredajPoPitanju(rptIR_Ino::Slozi(VrstaUslugaIno::Ino, r, linije, rptIR_Dorazo::IzSesije()));
    });
}

}  // namespace

// The entries cover every routine that kDevizniUsluga names. A new name in that table needs an
// entry here too, or its lookup in the registry finds nothing.
void RegistrujRutineUslugaIno() {
    // Captured by value in the Tip1 entry below, because the registry keeps the callable long
    // after this local is gone.
    const OpcijeIno opisIliNaziv{.opis = &OpisIliNaziv};
    const std::pair<const char*, Rutina> rutine[] = {
        {"StampajIR_KreSin_Ino", &StampajIR_KresinIno},
        {"StampajIR_Tip3_Ino", [](const Poziv& p) { return Tip3Ino(p, {.neto = true}); }},
        {"StampajIR_Tip1_Ino", [opisIliNaziv](const Poziv& p) { return Tip1Ino(p, opisIliNaziv); }},
        {"StampajIR_Tip2_Ino", [](const Poziv& p) { return tip2Usluga(p, false); }},
        {"StampajIR_Palmet_Ino", [](const Poziv& p) { return tip2Usluga(p, true); }},
        {"StampajIR_Pelika_Ino", &pelikaUslugaIno},
        {"StampajIR_Kolmar_Ino", [](const Poziv& p) { return KolmarIno(p, {.opis = &SamoOpis}); }},
        {"StampajIR_Tip4_Ino",
         [](const Poziv& p) { return Tip4Ino(p, {.opis = &SamoOpis, .usluge = true}); }},
    };
    // The names in the list are bare; the prefix added here keeps them apart from routines of the
    // invoice register. Letter case plays no part, since the registry folds it.
    for (const auto& [ime, f] : rutine) registrujRutinu(kUsluge + s(ime), f);
}

}  // namespace zorel::stampaIR

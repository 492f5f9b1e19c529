// The foreign-currency QZ (PLEVA, MORIK, SELVAR, RAMIN, TIP 2), KRESIN and KOLMAR prints, on
// the layouts of one family over the item grid's lines.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/PrevodIzvestaja.h"

namespace zorel::stampaIR {
namespace {

using VrstaRptIRIno = rptIR_Ino::Vrsta;

// The phones come from a query of their own, by id, not from the buyer's record already loaded.
QString telefoni(int plId) { return clsPravnaLica_BUS().DajTelefoneKaoString(plId, 0, 0); }

// QZ and KRESIN differ in the net price, the empty line, the invoice title, the exemption
// note, the firm's name, e-mail, VAT number and activity, and the translation.
bool qz(const Poziv& p, bool kresin) {
    // Kept outside the body because UStampi needs the invoice's number when the body fails.
    RacunIno ri;
    return UStampi(ri, [&] {
        // No buyer or a rate of 0 ends the body without a print; UStampi still returns true, as
        // nothing failed.
        if (!UcitajIno(ri, p.zirId, kresin ? s("Kurs za ra~una niste uneli!") : kKursNijeUnet))
            return;
        clsZir& z = ri.z;
        // KRESIN prints the net price and no filler row; QZ prints the price before discount and
        // gets one empty row when there are no lines.
        TabelaStampe t = LinijeIzStavki(p, z.dblKurs, kresin, !kresin);
        RecordSet& linije = t.skup();
        const VrstaRptIRIno v = kresin ? VrstaRptIRIno::KreSin : VrstaRptIRIno::QZ;
        // The layout is made from the tax rates found in the lines, so the table has to be
        // complete by now.
        report::Izvestaj r = rptIR_Ino::napravi(v, report::StopeIzTabele(linije));
        Postavi(r, "txtDeviza", z.strValutaOznaka);
        if (kresin) Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtDatum", DatumIno(z.datDatum));
        Postavi(r, "txtValuta", DatumIno(z.datValuta));
        Postavi(r, "txtDPO", DatumIno(z.datDPO));
        const RecordSet& k = ri.kupac;
        Postavi(r, "txtNaziv", UYu(Tekst(k, "Pl_Naziv")));
        Postavi(r, "txtMesto", UYu(Tekst(k, "MES_NAZIV")));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        Postavi(r, "txtPIB", s("PIB: ") + Tekst(k, "Pl_PIB"));
        Postavi(r, "txtTelefonKupca", telefoni(z.lngPlId));
        // The number is part of the title text itself, after a Serbian title for KRESIN and an
        // English one for QZ.
        Postavi(r, "lblRacun", (kresin ? s("Ra~un br. ") : s("Invoice no. ")) + z.strBrdok);
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        Postavi(r, "txtNacinIsporuke", UYu(z.strNacinIsporuke));
        Postavi(r, "txtMestoIsporuke", UYu(z.strMestoIsporuke));
        NapomenaIno(r, z.strNapomena);
        // Without an exemption note the field keeps whatever text the layout gives it.
        if (!kresin && !z.strNapomenaOpo.isEmpty())
            Postavi(r, "txtNapomenaOPO", UYu(JedanRed(z.strNapomenaOpo)));

        const Firma f = UcitajFirmu();
        if (!kresin) Postavi(r, "txtFirma", UYu(Tekst(f.pl, "Pl_Naziv")));
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtAdresaFirme", AdresaFirmeIno(f));
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtTelefoni", f.telefoni);
        if (kresin) {
            Postavi(r, "txtPDVBroj", Tekst(f.pl, "Pl_PDV_Broj"));
            const QString web = Tekst(f.pl, "Pl_Web");
            // The web address is appended to the activity text of the layout, not written over it.
            // The report is made anew for this print, so the addition can't pile up. A layout
            // without the object, or a firm without a web address, changes nothing.
            report::Objekat* d = r.objekat(s("txtDelatnost"));
            if (d && !web.isEmpty()) d->tekst += s(", Web: ") + web;
        } else {
            Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        }
        Postavi(r, "lblTekRac", s("Devizni ra~un br: ") + z.strTrBroj + s(", ") + z.strBanka);
        // The translation comes after the last text is set and before the pages are laid out; a
        // text set later would miss it.
        if (!kresin) modMultiKulti::PrevediIzvestaj(r, p.jzId, false, QString());
        PredajIno(p, v, r, linije);
    });
}

}  // namespace

// An id below 1 means there is no invoice to print, which ends quietly as a success.
bool StampajIR_QZIno(const Poziv& p) {
    if (p.zirId < 1) return true;
    return qz(p, false);
}

bool StampajIR_KresinIno(const Poziv& p) { return qz(p, true); }

// Empty options leave the line descriptions as the table computes them.
bool StampajIR_KolmarIno(const Poziv& p) { return KolmarIno(p, {}); }

// Follows the same path as qz: load, lines, layout, texts, viewer. Of the options it reads opis
// alone; the net price is fixed here, whatever o.neto says. An invoice without lines gets no
// filler row.
bool KolmarIno(const Poziv& p, const OpcijeIno& o) {
    RacunIno ri;
    return UStampi(ri, [&] {
        if (!UcitajIno(ri, p.zirId)) return;
        clsZir& z = ri.z;
        TabelaStampe t = LinijeIzStavki(p, z.dblKurs, true, false, o.opis);
        RecordSet& linije = t.skup();
        report::Izvestaj r =
            rptIR_Ino::napravi(VrstaRptIRIno::Kolmar, report::StopeIzTabele(linije));
        // The currency code goes into the caption, for example "Ukupna naknada (EUR)".
        Postavi(r, "lblUkupno", s("Ukupna naknada (") + z.strValutaOznaka + u')');
        Postavi(r, "txtBroj", z.strBrdok);
        Postavi(r, "txtDatum", DatumIno(z.datDatum));
        Postavi(r, "txtValuta", DatumIno(z.datValuta));
        Postavi(r, "txtRokPlacanja", RokPlacanjaIno(z.datDatum, z.datValuta));
        Postavi(r, "txtDatumPrometa", DatumIno(z.datDPO));
        const RecordSet& k = ri.kupac;
        Postavi(r, "txtPlNaziv", UYu(Tekst(k, "Pl_Naziv")));
        Postavi(r, "txtMesto", Tekst(k, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(k, "MES_NAZIV")));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        Postavi(r, "txtPIBKupca", s("PIB: ") + Tekst(k, "Pl_PIB"));
        Postavi(r, "txtTelefoniKupca", s("Tel: ") + telefoni(z.lngPlId));
        Postavi(r, "txtNacinIsporuke", UYu(z.strNacinIsporuke));
        Postavi(r, "txtMestoPrometa", UYu(z.strMestoIsporuke));
        Postavi(r, "txtNacinPlacanja", UYu(z.strNacinPlacanja));
        // One choice serves both places: natpis heads the price and value columns, rec is the word
        // used in the amount in words. For EUR these are "Evra" and "evra".
        const ValutaKolmar val = ValutaKolmara(z.strValutaOznaka, z.strValuta);
        Postavi(r, "lblMonetaZaCenu", val.natpis);
        Postavi(r, "lblMonetaZaVrednost", val.natpis);
        // The invoice's total by its rate, whatever the grid shows; no words at a negative rate.
        Postavi(r, "txtSlovima",
                z.dblKurs > 0 ? modStandardneFunkcije::IznosSlovima(z.dblVrednost / z.dblKurs,
                                                                    val.rec, s("centi"))
                              : QString());
        // The false leaves the note without the UYu conversion that the QZ and KRESIN prints
        // apply.
        NapomenaIno(r, z.strNapomena, false);

        const Firma f = UcitajFirmu();
        // In this layout txtNaziv is the firm and txtPlNaziv the buyer, whereas QZ and KRESIN put
        // the buyer in txtNaziv; mind this when moving lines between them.
        Postavi(r, "txtNaziv", UYu(Tekst(f.pl, "Pl_Naziv")));
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtPDVbroj", UYu(Tekst(f.pl, "Pl_PDV_Broj")));
        Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);
        if (!z.strNapomenaOpo.isEmpty())
            Postavi(r, "txtNapomenaOPO", UYu(JedanRed(z.strNapomenaOpo)));
        // Comes last, because the pages are laid out from the texts as they stand at this call.
        PredajIno(p, VrstaRptIRIno::Kolmar, r, linije);
    });
}

}  // namespace zorel::stampaIR

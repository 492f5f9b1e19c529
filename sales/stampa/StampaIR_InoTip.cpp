// The foreign-currency TIP 1 (ORBETA, KLIV, TORNAL), TIP 3 (BRAVEN, BRENVIK, TAMBERA) and
// TIP 4 prints.
#include "core/jezici/modMultiKulti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/stampa/KoraciTip1.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {
namespace {

using VrstaRptIRIno = rptIR_Ino::Vrsta;

// The last parameter names the report object that receives datDPO, because the layouts differ: TIP
// 1 passes txtDPO, while TIP 3 and TIP 4 pass txtDatumPrometa.
void datumi(report::Izvestaj& r, const clsZir& z, const char* dpo) {
    Postavi(r, "txtDatum", DatumIno(z.datDatum));
    Postavi(r, "txtValuta", DatumIno(z.datValuta));
    Postavi(r, dpo, DatumIno(z.datDPO));
}

// The labelled delivery texts, set also when the value is empty; TIP 4 has no driver and its
// basis has no label.
void isporuka(report::Izvestaj& r, const clsZir& z, bool tip1) {
    Postavi(r, "txtNacinIsporuke", s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
    if (tip1) Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
    Postavi(r, "txtOsnov", (tip1 ? s("Osnov: ") : QString()) + UYu(z.strOsnov));
    Postavi(r, "txtProdavac", s("Komercijalista: ") + UYu(z.strFlAkviziter));
    if (tip1) Postavi(r, "txtVozac", s("Voza~: ") + UYu(z.strVozac));
    Postavi(r, "txtPorudzbenica", s("Porud`benica: ") + UYu(z.strZiporBrDok));
}

// Used by TIP 1 alone. TIP 3 builds the same text itself, because there the label has to be
// translated before the account and bank are joined to it.
QString devizniRacun(const clsZir& z) {
    return s("Devizni ra~un br: ") + z.strTrBroj + s(", ") + z.strBanka;
}

// With an empty note nothing is written, so the object keeps whatever text the layout gave it.
void napomenaOpo(report::Izvestaj& r, const clsZir& z) {
    if (!z.strNapomenaOpo.isEmpty()) Postavi(r, "txtNapomenaOPO", UYu(JedanRed(z.strNapomenaOpo)));
}

}  // namespace

// The three public entry points run with default-constructed options. A caller that needs its own
// opis, neto or usluge setting calls TipNIno directly.
bool StampajIR_Tip1Ino(const Poziv& p) { return Tip1Ino(p, {}); }
bool StampajIR_Tip3Ino(const Poziv& p) { return Tip3Ino(p, {}); }
bool StampajIR_Tip4Ino(const Poziv& p) { return Tip4Ino(p, {}); }

bool Tip1Ino(const Poziv& p, const OpcijeIno& o) {
    RacunIno ri;
    // The lambda returns nothing, so the bool result comes from UStampi alone. The early return
    // after UcitajIno ends the work before anything reaches PredajIno.
    return UStampi(ri, [&] {
        if (!UcitajIno(ri, p.zirId)) return;
        clsZir& z = ri.z;
        TabelaStampe t = LinijeSveze(p.zirId, z.dblKurs, true, o.opis);
        // A reference into t, not a second table, so t has to stay alive until PredajIno has used
        // the lines.
        RecordSet& linije = t.skup();
        // The layout is built from the tax rates found in the lines, which is why the lines are
        // read before the report exists.
        report::Izvestaj r =
            rptIR_Ino::napravi(VrstaRptIRIno::Dorazo, report::StopeIzTabele(linije));
        Prikazi(r, "Section1", false);
        Prikazi(r, "Section8", true);
        // The currency mark is appended to the design's own caption: with a caption of Cena and a
        // mark of EUR the result is Cena (EUR). Running this twice on one report would add the
        // mark twice. Inside the loop o is the report object and hides the options parameter.
        for (const char* ime : {"txtCena", "txtIznos"})
            if (report::Objekat* o = r.objekat(s(ime)))
                o->tekst += s(" (") + z.strValutaOznaka + u')';

        Postavi(r, "txtBrDok", z.strBrdok);
        datumi(r, z, "txtDPO");
        Postavi(r, "lblRacun", s("Invoice no. ") + z.strBrdok);
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        const RecordSet& k = ri.kupac;
        QString naziv = UYu(Tekst(k, "Pl_Naziv"));
        const QString stara = UYu(Tekst(k, "Pl_Stara_Sifra"));
        // The old code goes before the name in brackets with no blank between them, for example
        // (1042)Name. A buyer without an old code gets the bare name.
        if (!stara.isEmpty()) naziv = u'(' + stara + u')' + naziv;
        Postavi(r, "txtNaziv", naziv);
        Postavi(r, "txtMesto", UYu(Tekst(k, "MES_NAZIV")) + s("; ") + UYu(Tekst(k, "Drz_NAZIV")));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        Postavi(r, "txtPIB", s("PIB: ") + Tekst(k, "Pl_PIB"));
        Postavi(r, "txtTelefonKupca", clsPravnaLica_BUS().DajTelefoneKaoString(z.lngPlId, 0, 0));
        NapomenaIno(r, z.strNapomena);

        const Firma f = UcitajFirmu();
        UpisiFirmu(r, f, s("1"));
        // These texts are set after UpisiFirmu, so they are the ones that stand if it has filled
        // the same objects.
        Postavi(r, "txtNazivFirme", UYu(Tekst(f.pl, "Pl_Naziv")));
        Postavi(r, "txtAdresaFirme1", AdresaFirmeIno(f));
        Postavi(r, "lblTekRac1", devizniRacun(z));
        if (!z.strNapomenaOpo.isEmpty()) Postavi(r, "txtNapomenaOPO", UYu(z.strNapomenaOpo));
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        if (!modStampa::strPodnozjeFirme.isEmpty())
            Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
        isporuka(r, z, true);
        // Dividing by the rate turns the stored value into invoice currency: 11700 at a rate of
        // 117 gives 100, and a single 2 % rule then prints 98.00. The rate must not be zero. The
        // false leaves the with-or-without-PDV sentence to the session setting, and the true also
        // opens secUValutiZaKassu.
        KasaUslovi(r, z, p.zirId, z.dblVrednost / z.dblKurs, false, true);
        UputstvoZaPlacanje(r, z, false, nullptr);
        // The letterhead test compares the value as stored.
        if (sesija().strTipIR == s("TORNAL"))
            for (const char* sek : {"Section1", "Section8"}) Prikazi(r, sek, false);
        PredajIno(p, VrstaRptIRIno::Dorazo, r, linije);
    });
}

bool Tip3Ino(const Poziv& p, const OpcijeIno& o) {
    RacunIno ri;
    return UStampi(ri, [&] {
        if (!UcitajIno(ri, p.zirId)) return;
        clsZir& z = ri.z;
        TabelaStampe t = LinijeIzStavki(p, z.dblKurs, o.neto, false, o.opis);
        RecordSet& linije = t.skup();
        report::Izvestaj r =
            rptIR_Ino::napravi(VrstaRptIRIno::Norvo, report::StopeIzTabele(linije));
        // The object names do not carry over between layouts. Here txtNaziv and txtPIB belong to
        // the firm and the buyer uses txtPlNaziv and txtPIBKupca, whereas in TIP 4 txtNaziv and
        // txtPIB are the buyer's.
        Postavi(r, "txtDeviza", z.strValutaOznaka);
        Postavi(r, "txtBroj", z.strBrdok);
        datumi(r, z, "txtDatumPrometa");
        const RecordSet& k = ri.kupac;
        Postavi(r, "txtPlNaziv", UYu(Tekst(k, "Pl_Naziv")));
        Postavi(r, "txtMesto", UYu(Tekst(k, "MES_NAZIV")));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        Postavi(r, "txtPIBKupca", s("PIB: ") + Tekst(k, "Pl_PIB"));
        napomenaOpo(r, z);
        // The tax caption and its field are switched together, so an invoice without tax leaves
        // neither a lone label nor a lone number.
        Prikazi(r, "lblPorez", z.blnImaPorez);
        Prikazi(r, "fldPorez", z.blnImaPorez);
        NapomenaIno(r, z.strNapomena);

        const Firma f = UcitajFirmu();
        const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
        Postavi(r, "txtNaziv", naziv);
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtAdresaFirme", AdresaFirmeIno(f));
        Postavi(r, "txtMestoFakture", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtTelefonFirme", f.telefoni);
        Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));
        Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        Postavi(r, "txtWeb", s("Web: ") + Tekst(f.pl, "Pl_Web"));
        // Only the fixed label goes through translation. The account and bank are joined
        // afterwards, so the lookup sees the same phrase on each invoice.
        Postavi(
            r, "lblTr",
            UYu(modMultiKulti::PrevediTekst(modFont::ZaPrikaz(s("Devizni ra~un br:")), p.jzId)) +
                z.strTrBroj + s(", ") + z.strBanka);
        Postavi(r, "txtFirma", naziv);
        UputstvoZaPlacanje(r, z, true, &f);
        // The translation pass comes after the objects are filled and before PredajIno. A text set
        // after it would go out untranslated.
        modMultiKulti::PrevediIzvestaj(r, p.jzId, false, s("ZurichCond"));
        PredajIno(p, VrstaRptIRIno::Norvo, r, linije);
    });
}

bool Tip4Ino(const Poziv& p, const OpcijeIno& o) {
    RacunIno ri;
    return UStampi(ri, [&] {
        if (!UcitajIno(ri, p.zirId)) return;
        clsZir& z = ri.z;
        // Service invoices take their lines through LinijeIzStavki and honour o.opis; the others
        // use LinijeSveze, which is given no description option here. The same flag decides about
        // the translation near the end, so the two choices belong together.
        TabelaStampe t = o.usluge ? LinijeIzStavki(p, z.dblKurs, false, false, o.opis)
                                  : LinijeSveze(p.zirId, z.dblKurs, false);
        RecordSet& linije = t.skup();
        report::Izvestaj r = rptIR_Ino::napravi(VrstaRptIRIno::Tip4, report::StopeIzTabele(linije));
        Postavi(r, "txtMoneta", z.strValutaOznaka);
        Postavi(r, "txtBrDok", z.strBrdok);
        datumi(r, z, "txtDatumPrometa");
        const RecordSet& k = ri.kupac;
        Postavi(r, "txtNaziv", UYu(Tekst(k, "Pl_Naziv")));
        Postavi(r, "txtMesto", UYu(Tekst(k, "MES_NAZIV")));
        Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        Postavi(r, "txtPIB", s("PIB: ") + Tekst(k, "Pl_PIB"));
        napomenaOpo(r, z);
        NapomenaIno(r, z.strNapomena);

        const Firma f = UcitajFirmu();
        const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
        Postavi(r, "txtFirma", naziv);
        Postavi(r, "txtFirma2", naziv);
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtAdresaFirme", AdresaFirmeIno(f));
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtTelefoni", f.telefoni);
        Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));
        Postavi(r, "txtEmail", s("E-mail: ") + Adresa(Tekst(f.pl, "Pl_EMail")));
        Postavi(r, "txtTR", z.strTrBroj);
        Postavi(r, "txtBanka", z.strBanka);

        // The buyer's business unit before the invoice's own delivery place.
        if (const auto j = PoslovnaJedinica(z.lngPjIdKupca)) {
            const auto tekst = [&](const char* polje) {
                return modFont::UnicodeUWin(modFont::WinUYu(Tekst(*j, polje)));
            };
            Prikazi(r, "txtMestoIsporuke", true);
            Postavi(r, "txtMestoIsporuke",
                    s("Mesto isporuke: ") + tekst("Pj_Adresa") + s(", ") + tekst("MES_NAZIV"));
        } else if (!z.strMestoIsporuke.isEmpty()) {
            Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
        }
        // Passing false keeps isporuka away from txtMestoIsporuke, so the place chosen just above
        // is not overwritten. It also leaves out the driver.
        isporuka(r, z, false);
        // Service invoices skip the translation pass and keep the texts as they were set. For the
        // rest it has to follow the last Postavi call.
        if (!o.usluge) modMultiKulti::PrevediIzvestaj(r, p.jzId, false, QString());
        PredajIno(p, VrstaRptIRIno::Tip4, r, linije);
    });
}

}  // namespace zorel::stampaIR

/*
 * Prints one sign-off in one of two layouts, chosen by the session's strTipIR. Stampaj turns the
 * items into report rows with RedoviStampe, lets ZUK or Holmi load and fill the header fields, and
 * hands the composed report to okvirStampe. ZUK and Holmi return an empty optional when the
 * sign-off can't be used, and nothing is printed then.
 */
#include "purchasing/odjave/StampaOdjave.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/odjave/clsZukOdjava.h"
#include "purchasing/odjave/rptOdjava.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/report/modStampa.h"

namespace zorel::StampaOdjave {
namespace {

using okvirStampe::Postavi;
using okvirStampe::Prikazi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

}  // namespace

// Builds rows for both layouts. With opsta the supplier's code goes before the name, so code A12
// and name Vijak give "A12:Vijak". It walks a clone, so the position in the caller's record set,
// which belongs to the grid, isn't moved. A closed or empty set gives a report without rows.
RecordSet RedoviStampe(const RecordSet& stavke, bool opsta) {
    RecordSet rs = RecordSet::napravi(rptOdjava::PoljaStavki());
    if (stavke.IsOpen() && stavke.RecordCount() > 0)
        for (RecordSet l = stavke.Clone(); !l.Eof(); l.MoveNext()) {
            const QString naziv = Tekst(l, "Rob_Naziv");
            // The values go by position and must stay in the order of rptOdjava::PoljaStavki().
            rs.dodajRed({okvirStampe::Broj(l, "Suo_Red_Br"),
                         opsta ? Tekst(l, "Rob_Sifra_Dob") + QLatin1Char(':') + naziv : naziv,
                         Tekst(l, "Rob_Jm"), okvirStampe::Broj(l, "Suo_Kolicina"),
                         okvirStampe::Broj(l, "Suo_Pros_Cen"), okvirStampe::Broj(l, "Suo_Rabat"),
                         okvirStampe::Broj(l, "Suo_Prod_Cen"), okvirStampe::Broj(l, "Suo_Vrednost"),
                         Tekst(l, "Rob_Sifra_Dob")});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// Unlike Holmi, this layout accepts a sign-off with no consignor; only one that can't be loaded is
// refused.
std::optional<report::Izvestaj> ZUK(int zuoId) {
    clsZukOdjava z;
    if (!z.PostaviSvojstva(zuoId)) return std::nullopt;
    report::Izvestaj r = rptOdjava::ZUK();
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatum", okvirStampe::KratakDatum(z.datDatum));
    const stampaIR::Kupac k = stampaIR::UcitajKupca(z.lngPlId, z.lngFlId, false);
    Postavi(r, "txtPlNaziv", k.naziv);
    Postavi(r, "txtMesto", k.nazivMesta);
    Postavi(r, "txtAdresa", k.adresa);
    const stampaIR::Firma f = stampaIR::UcitajFirmu();
    Postavi(r, "txtFirma", UYu(Tekst(f.pl, "Pl_Naziv")));
    // Must run before strPodnozjeFirme is read below. The footer section is hidden when that text
    // is empty.
    modStampa::PostaviPodnozjeFirme();
    Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
    Postavi(r, "txtDOO", UYu(modStampa::strPodnozjeFirme));
    return r;
}

// Needs a legal or a natural person as consignor, since the form is addressed to one; either id
// above 0 is enough.
std::optional<report::Izvestaj> Holmi(int zuoId) {
    clsZukOdjava z;
    if (!z.PostaviSvojstva(zuoId) || (z.lngPlId <= 0 && z.lngFlId <= 0)) return std::nullopt;
    report::Izvestaj r = rptOdjava::Holmi();
    Postavi(r, "txtBrDok", z.strBrdok);
    Postavi(r, "txtDatum", okvirStampe::Datum(z.datDatum));
    const stampaIR::Kupac k = stampaIR::UcitajKupca(z.lngPlId, z.lngFlId, true);
    Postavi(r, "txtNaziv", k.naziv);
    Postavi(r, "txtMesto", k.mesto);
    Postavi(r, "txtAdresa", k.adresa);
    Postavi(r, "txtPIB", k.id);
    stampaIR::UpisiNapomenu(r, z.strNapomena);
    // The instalment note is part of the layout and is only shown or hidden by the header's flag.
    Prikazi(r, "TXTRate", z.blnRate);

    const stampaIR::Firma f = stampaIR::UcitajFirmu();
    Postavi(r, "txtFirma", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtFirma2", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtAdresaFirme",
            UYu(modStampa::SpojiAdresu(Tekst(f.pl, "Pl_Adresa"), Tekst(f.pl, "Mes_Postanski_Broj"),
                                       Tekst(f.pl, "MES_NAZIV"))));
    Postavi(r, "txtEmail", stampaIR::Adresa(Tekst(f.pl, "Pl_EMail")));
    Postavi(r, "txtTelefoni", f.telefoni);
    Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
    Postavi(r, "txtLager", s("Lager: ") + UYu(z.strLager));
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
    Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));

    // The first account listed for the firm is printed. With none, the user gets a message and the
    // form is still returned, with the account and bank not filled in.
    clsTekuciRacun tr;
    tr.Izlistaj(f.plId, 0);
    if (!tr.rsLista.IsOpen() || tr.rsLista.RecordCount() == 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Odjava"),
                                s("Mo`da bi trebalo uneti teku}i ra~un mati~ne firme."));
    } else {
        tr.rsLista.MoveFirst();
        Postavi(r, "txtTR", Tekst(tr.rsLista, "Tr_Broj"));
        Postavi(r, "txtBanka", UYu(Tekst(tr.rsLista, "Banka")));
    }
    return r;
}

void Stampaj(int zuoId, const RecordSet& stavke) {
    if (zuoId <= 0) return;
    try {
        // This layout goes straight to Predaj with the preview argument fixed to true, so the user
        // isn't asked.
        if (sesija().strTipIR.toUpper() == u"FIDRA") {
            if (std::optional<report::Izvestaj> r = ZUK(zuoId))
                okvirStampe::Predaj(r->slozi(RedoviStampe(stavke, false)), true);
            return;
        }
        clsZukOdjava z;
        // The same conditions as in Holmi are tested here first, so the preview question isn't put
        // for a sign-off that would then print nothing.
        if (!z.PostaviSvojstva(zuoId) || (z.lngPlId <= 0 && z.lngFlId <= 0)) return;
        const RecordSet redovi = RedoviStampe(stavke, true);
        const bool pregled = stampaIR::PitajZaPregled();
        if (std::optional<report::Izvestaj> r = Holmi(zuoId))
            okvirStampe::Predaj(r->slozi(redovi), pregled);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Zuk_Odjava_Lista"), s("Stampa"));
    }
}

}  // namespace zorel::StampaOdjave

// The TISEN print on rptIR_PDV_Tisen: the buyer of the header row, the lines without advances,
// the supply dates of the delivery notes, the preview question, the firm's name, e-mail and VAT
// number, the delivery and payment texts, the title by the delivery notes and the item grid
// reloaded afterwards. The routines of the clients' layouts in the registry.
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/rptIR_PDV.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

namespace zorel::stampaIR {
namespace {}  // namespace

// Prints one invoice on the Tisen variant of the shared rptIR_PDV layout, and also registers the
// client print routines by name. The print loads the header by id, takes the lines from
// LinijeFidra, asks about the preview, and then fills the report from three sources: the buyer's
// record, the invoice header and the firm. The buyer is chosen by the id in the call parameters,
// not by the one in the loaded header. Exceptions end in the catch block, which reports the
// document number and returns false.
bool StampajIR_Tisen(const Poziv& p) {
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        LinijeRacuna l = LinijeFidra(p.zirId);
        // Refers to the table inside l, which therefore has to outlive the Slozi call below.
        RecordSet& linije = l.tabela.skup();
        const bool pregled = PitajZaPregled();
        // Kept in one constant because napravi and Slozi must both be given the same variant.
        const auto v = rptIR_PDV::Vrsta::Tisen;
        report::Izvestaj r = rptIR_PDV::napravi(v, report::StopeIzTabele(linije));

        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtBrDok1", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        // A header row without a legal-person buyer keeps the design's buyer texts.
        if (p.plId >= 1) {
            clsPravnaLica_BUS pl;
            // A lookup that succeeds but finds no row counts as a failure too, so the fields below
            // are read from an existing record.
            if (!pl.Vidi(p.plId) || pl.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
            // Refers to the record set owned by pl, so it is valid only within this block.
            const RecordSet& k = pl.rsJedno;
            Postavi(r, "txtNaziv", UYu(Tekst(k, "Pl_Naziv")));
            // Postal code and place in one text, such as "11000 Beograd"; only the place name goes
            // through UYu.
            Postavi(r, "txtMesto",
                    Tekst(k, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(k, "MES_NAZIV")));
            Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
            Postavi(r, "txtPIB", s("PIB: ") + Tekst(k, "Pl_PIB"));
        }
        Postavi(r, "txtDatumPrometa", z.DajDatumPrometa(p.zirId, false));
        UpisiNapomenu(r, z.strNapomena);

        const Firma f = UcitajFirmu();
        Postavi(r, "txtFirma", UYu(Tekst(f.pl, "Pl_Naziv")));
        Postavi(r, "txtAdresaFirme", AdresaFirme(f));
        Postavi(r, "txtEmail", Tekst(f.pl, "Pl_EMail"));
        Postavi(r, "txtTelefoni", f.telefoni);
        Postavi(r, "txtMestoRacuna", UYu(Tekst(f.pl, "MES_NAZIV")));
        Postavi(r, "txtValuta", Datum(z.datValuta));
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtPDV", Tekst(f.pl, "Pl_PDV_Broj"));
        Postavi(r, "txtFirma2", UYu(Tekst(f.pl, "Pl_Naziv")));
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        Postavi(r, "txtOsnov", UYu(z.strOsnov));
        Postavi(r, "txtNacinPlacanja", UYu(z.strNacinPlacanja));
        Postavi(r, "txtMestoIsporuke", UYu(z.strMestoIsporuke));
        Postavi(r, "txtNacinIsporuke", UYu(z.strNacinIsporuke));
        // Account and bank come from the invoice header, so the print shows the account chosen for
        // this invoice and not the firm's account list.
        Postavi(r, "txtTR", z.strTrBroj);
        Postavi(r, "txtBanka", UYu(z.strBanka));

        // One flag drives the title and both receipt objects: with otp 0 the title includes the
        // delivery note and the objects for the receiver and the identity card are shown;
        // otherwise both are hidden.
        const bool otpremnica = p.otp == 0;
        Postavi(r, "lblRacun", otpremnica ? s("RA^UN OTPREMNICA BR:") : s("RA^UN BR:"));
        Prikazi(r, "txtRobuPreuzeo", otpremnica);
        Prikazi(r, "txtBrojLK", otpremnica);

        Predaj(rptIR_PDV::Slozi(v, r, linije, rptIR_Dorazo::IzSesije()), pregled);
        // Reached only when the hand-over threw nothing; an empty callback is skipped.
        if (p.prikaziStavke) p.prikaziStavke();
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

// Fills the registry from a local table of names and function pointers. Two names may share one
// function, as Sevra and Kolmar do here. A new client routine needs a row in this table to be
// registered by this function.
void RegistrujRutineKlijenata() {
    const std::pair<const char*, Rutina> rutine[] = {
        {"StampajIR_Tornal", &StampajIR_Tornal},
        {"StampajIR_Zemba", &StampajIR_Zemba},
        {"StampajIR_QZ", &StampajIR_QZ},
        {"StampajIR_Morik", &StampajIR_Morik},
        {"StampajIR_Brodan", &StampajIR_Brodan},
        {"StampajIR_BrodanPojedinacno", &StampajIR_BrodanPojedinacno},
        {"StampajIR_Saltena", &StampajIR_Saltena},
        {"StampajIR_Kresin", &StampajIR_Kresin},
        // SEVRA prints as KOLMAR.
        {"StampajIR_Sevra", &StampajIR_Kolmar},
        {"StampajIR_Kolmar", &StampajIR_Kolmar},
        {"StampajIR_Tisen", &StampajIR_Tisen},
    };
    // The plain C string is turned into a QString for the key; the pointer is passed on unchanged.
    for (const auto& [ime, r] : rutine) registrujRutinu(s(ime), r);
}

}  // namespace zorel::stampaIR

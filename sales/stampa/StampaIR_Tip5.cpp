// The TIP 5 print (also MARVOK) on rptIR_PDV_Marvok: lines as stored with code, group and
// name, the advances as bare amounts, the preview question, the firm's first two accounts,
// the business units' places; the item grid reloaded after.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/StampaUsluga.h"
#include "sales/stampa/rptIR_PDV_Marvok.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {
namespace {}  // namespace

// Builds the goods lines of an invoice and prints them on the Marvok layout; the same print body
// also serves the services print. The wrapper calls that body with services off, and the body
// loads the header into z, collects the lines, creates the report from their rates, fills its text
// objects and hands it over. Lines must come before the report, because the report is created from
// the rates found in them. Any exception on the way is reported with the document number and
// turned into false.
LinijeRacuna LinijeTip5(int zirId) {
    LinijeRacuna l;
    clsSir sir;
    const bool procitano = sir.NapuniListu(zirId);
    RecordSet& st = sir.rsLista;
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavke(st);
        red.redBr = Broj(st, "Sir_Red_Br");
        // Code, group and name joined by colons: "A1", "Alat" and "Vijak" give "A1:Alat:Vijak".
        red.opis = UYu(Tekst(st, "Rob_Sifra")) + u':' + UYu(Tekst(st, "Grp_Naziv")) + u':' +
                   UYu(Tekst(st, "Rob_NAZIV"));
        // Clears the pack value, so this layout gets none even if IzStavke has set one.
        red.pak = QVariant();
        l.tabela.Dodaj(red);
    }
    clsZirAvansi av;
    av.NapuniListuPoRedovnomRacunuZaStampu(zirId);
    RecordSet& a = av.rsLista;
    if (!a.IsOpen()) Neuspeh("Avansi");
    // Only the amount closed: rate, base and tax 0.
    for (a.MoveFirst(); !a.Eof(); a.MoveNext()) {
        Red red;
        red.opis = kAvansniRacun + Tekst(a, "Zia_Br_Dok");
        // The sign is turned so that the advance stands as a deduction: 12000 closed becomes a
        // line of -12000.
        red.vrednost = -Broj(a, "Zira_Iznos");
        l.tabela.Dodaj(red);
        ++l.brojAvansa;
    }
    return l;
}

bool StampajIR_Tip5(const Poziv& p) { return Tip5(p, false); }

// With usluge set, the lines come from LinijeUsluga, a private person may be the buyer, and the
// person and basis texts are written without UYu.
bool Tip5(const Poziv& p, bool usluge) {
    // Declared outside the try block so that the catch block can still name the document.
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        LinijeRacuna l = usluge ? LinijeUsluga(p, IzgledUsluge::Tip5) : LinijeTip5(p.zirId);
        // A reference into l, not a second table, so l must live until the report has been handed
        // over.
        RecordSet& linije = l.tabela.skup();
        // This register's flag: printing all invoices asks nothing.
        const bool pregled = (!usluge || p.pregled) && PitajZaPregled();
        report::Izvestaj r = rptIR_PDV_Marvok::napravi(report::StopeIzTabele(linije));

        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtBrDok1", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        // Without a buyer the buyer's texts stay as designed.
        if (z.lngPlId >= 1 || (usluge && z.lngFlId >= 1)) {
            // The person's id is passed only for a services print without a legal person: ids 0
            // and 37 give UcitajKupca(0, 37), while 5 and 37 give UcitajKupca(5, 0).
            const Kupac k =
                UcitajKupca(z.lngPlId, z.lngPlId >= 1 || !usluge ? 0 : z.lngFlId, false);
            Postavi(r, "txtNaziv", k.naziv);
            Postavi(r, "txtMesto", k.mesto);
            Postavi(r, "txtAdresa", k.adresa);
            Postavi(r, "txtPIB", k.id);
        }
        UpisiNapomenu(r, z.strNapomena);

        const Firma f = UcitajFirmu();
        const QString naziv = UYu(Tekst(f.pl, "Pl_Naziv"));
        const QString mesto = UYu(Tekst(f.pl, "MES_NAZIV"));
        Postavi(r, "txtFirma", naziv);
        Postavi(r, "txtFirma2", naziv);
        Postavi(r, "txtAdresaFirme", AdresaFirme(f));
        Postavi(r, "txtEmail", Tekst(f.pl, "Pl_EMail"));
        Postavi(r, "txtTelefoni", f.telefoni);
        Postavi(r, "txtMestoRacuna", mesto);
        Postavi(r, "txtValuta", Datum(z.datValuta));
        Postavi(r, "txtDatumPrometa", Datum(z.datDPO));
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtOsoba", usluge ? z.strOsoba : UYu(z.strOsoba));
        Postavi(r, "txtOsnov", usluge ? z.strOsnov : UYu(z.strOsnov));
        Postavi(r, "txtNapomenaOPO", UYu(z.strNapomenaOpo));

        // Index 0 fills the first pair of account objects, and any other index the second pair;
        // the limit of 2 keeps a third account from overwriting it.
        RacuniFirme(f.plId, 2, [&r](const RecordSet& rac, int i) {
            Postavi(r, i == 0 ? "txtTR" : "txtTR2", Tekst(rac, "Tr_Broj"));
            Postavi(r, i == 0 ? "txtBanka" : "txtBanka2", UYu(Tekst(rac, "Banka")));
        });
        // An otp of 0 gives the title that is also a delivery note; any other value gives the
        // plain invoice title.
        Postavi(r, "lblRacun", p.otp != 0 ? s("RA^UN BR:") : s("RA^UN OTPREMNICA BR:"));
        // Must follow the firm's own place written above: the unit's place replaces it, and an
        // empty one leaves it standing.
        if (const QString m = MestoJedinice(z.lngPjIdKomitenta); !m.isEmpty())
            Postavi(r, "txtMestoRacuna", m);
        // Without a unit the optional is empty, so the object is hidden and the value is not
        // dereferenced.
        const auto jedinica = PoslovnaJedinica(z.lngPjIdKupca);
        Prikazi(r, "txtMestoIsporuke", jedinica.has_value());
        if (jedinica)
            Postavi(r, "txtMestoIsporuke",
                    s("Mesto isporuke: ") + UYu(Tekst(*jedinica, "Pj_Adresa")) + s(", ") +
                        UYu(Tekst(*jedinica, "MES_NAZIV")));
        Prikazi(r, "lblDuzeva", false);
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", UYu(modStampa::strPodnozjeFirme));

        Predaj(rptIR_PDV_Marvok::Slozi(r, linije, rptIR_Dorazo::IzSesije(), z.lngPjIdKomitenta > 0),
               pregled);
        // The callback may be empty, and it runs only after the hand-over has succeeded.
        if (p.prikaziStavke) p.prikaziStavke();
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR

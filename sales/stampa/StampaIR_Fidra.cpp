// The print frame on the FIDRA layout, and the advance rows every routine shares.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/rpt_IR_Fidra.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {
namespace {}  // namespace

// The item rows must be in l already. The count in brojAvansa is stored even when the method
// leaves early, while avansi then keeps its earlier value. With uvekNaslov the heading is printed
// for an invoice without advances too.
void DodajAvanse(LinijeRacuna& l, int zirId, const QString& naslov, bool uvekNaslov, bool saDatumom,
                 const TabelaStampe::DoradaAvansa& dorada) {
    clsZirAvansi av;
    av.NapuniListuPoRedovnomRacunuZaStampu(zirId);
    if (!av.rsLista.IsOpen()) Neuspeh("Avansi");
    l.brojAvansa = av.rsLista.RecordCount();
    if (l.brojAvansa == 0 && !uvekNaslov) return;
    // The heading is text added to the last row so far, so it has to come before the advance rows;
    // afterwards it would land under the last advance.
    l.tabela.DopuniPoslednji(naslov);
    l.avansi = l.tabela.DodajAvanse(av.rsLista, saDatumom, dorada);
}

// Reads the stored items, lets the caller's izmena reword a row, and adds it to the table. An
// unreadable list ends the print, while an empty one gives a table without item rows.
LinijeRacuna LinijeIzStavki(int zirId, const IzmenaStavke& izmena, const QString& sortStavki) {
    LinijeRacuna l;
    clsSir sir;
    const bool procitano = sir.NapuniListu(zirId);
    RecordSet& st = sir.rsLista;
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    bool sort = !sortStavki.trimmed().isEmpty();
    // The first word of a part is its field, so "A DESC, B" checks A and B. One field unknown to
    // the record set drops the whole sort, and the rows keep the order they were read in.
    for (const QString& deo : sortStavki.split(u',', Qt::SkipEmptyParts))
        sort = sort && st.indeksPolja(deo.trimmed().section(u' ', 0, 0)) >= 0;
    if (sort) st.setSort(sortStavki);
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavke(st);
        // izmena changes the row in place, so it must run before Dodaj. It also gets l, for values
        // gathered over the rows.
        if (izmena) izmena(red, st, l);
        l.tabela.Dodaj(red);
    }
    return l;
}

// Adds no advance rows, so a caller finds l.avansi as LinijeRacuna starts it.
LinijeRacuna LinijeFidra(int zirId) { return LinijeIzStavki(zirId); }

bool StampajIR_Fidra(const Poziv& p) {
    // Declared outside the try block so that the failure message can still name the document.
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        // Only invoices to legal persons.
        if (z.lngPlId < 1) return true;
        const Kupac kupac = UcitajKupca(z.lngPlId, 0, false);
        clsPravnaLica_BUS pl;
        // The buyer is read a second time for the town; name, address and tax number come from
        // kupac.
        if (!pl.Vidi(z.lngPlId)) Neuspeh("Kupac");
        LinijeRacuna l = LinijeFidra(p.zirId);
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rpt_IR_Fidra::napravi(report::StopeIzTabele(linije));

        Postavi(r, "txtBroj", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        Postavi(r, "txtValuta", Datum(z.datValuta));
        Postavi(r, "txtDatumPrometa", Datum(z.datDPO));
        Postavi(r, "txtPlNaziv", kupac.naziv);
        Postavi(r, "txtMesto", UYu(Tekst(pl.rsJedno, "MES_NAZIV")));
        Postavi(r, "txtAdresa", kupac.adresa);
        Postavi(r, "txtPIBKupca", kupac.id);
        Postavi(r, "txtBroj1", z.strBrdok);
        // Nothing is asked here: an otp of 0 or less gives the invoice with delivery note.
        Postavi(r, "lblBroj", p.otp > 0 ? s("Ra~un br. ") : s("Ra~un-otpremnica br. "));
        Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));
        Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
        Postavi(r, "txtNapomena", JedanRed(z.strNapomena));

        const Firma f = UcitajFirmu();
        const QString mesto = UYu(Tekst(f.pl, "MES_NAZIV"));
        Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
        // Joined in two steps: street, postal code and town first, then that result with the
        // country code.
        const QString adresa = modStampa::SpojiAdresu(UYu(Tekst(f.pl, "Pl_Adresa")),
                                                      Tekst(f.pl, "Mes_Postanski_Broj"), mesto);
        Postavi(r, "txtAdresaFirme", modStampa::SpojiAdresu(adresa, QString(), s("SRB")) + u' ');
        Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
        Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
        Postavi(r, "txtPIB", Tekst(f.pl, "Pl_PIB"));
        Postavi(r, "txtTelefonFirme", f.telefoni);
        Postavi(r, "txtMestoRacuna", mesto);
        // A place of fewer than two characters, such as a lone "-", counts as not entered, and the
        // firm's town is printed instead.
        Postavi(r, "txtMestoIzdavanja",
                z.strMestoIsporuke.size() >= 2 ? UYu(z.strMestoIsporuke) : mesto);
        Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);

        Predaj(rpt_IR_Fidra::Slozi(r, linije), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR

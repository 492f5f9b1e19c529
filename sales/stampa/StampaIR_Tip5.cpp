// The TIP 5 print (also MARVOK) on rptIR_PDV_Marvok: lines as stored with code, group and
// name, the advances as bare amounts, the preview question, the firm's first two accounts,
// the business units' places; the item grid reloaded after.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/rptIR_PDV_Marvok.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {
namespace {}  // namespace

LinijeRacuna LinijeTip5(int zirId) {
    LinijeRacuna l;
    clsSir sir;
    const bool procitano = sir.NapuniListu(zirId);
    RecordSet& st = sir.rsLista;
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavke(st);
        red.redBr = Broj(st, "Sir_Red_Br");
        red.opis = UYu(Tekst(st, "Rob_Sifra")) + u':' + UYu(Tekst(st, "Grp_Naziv")) + u':' +
                   UYu(Tekst(st, "Rob_NAZIV"));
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
        red.vrednost = -Broj(a, "Zira_Iznos");
        l.tabela.Dodaj(red);
        ++l.brojAvansa;
    }
    return l;
}

bool StampajIR_Tip5(const Poziv& p) {
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        LinijeRacuna l = LinijeTip5(p.zirId);
        RecordSet& linije = l.tabela.skup();
        const bool pregled = PitajZaPregled();
        report::Izvestaj r = rptIR_PDV_Marvok::napravi(report::StopeIzTabele(linije));

        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtBrDok1", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        // Without a legal-person buyer the buyer's texts stay as designed.
        if (z.lngPlId >= 1) {
            const Kupac k = UcitajKupca(z.lngPlId, 0, false);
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
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        Postavi(r, "txtOsnov", UYu(z.strOsnov));
        Postavi(r, "txtNapomenaOPO", UYu(z.strNapomenaOpo));

        clsTekuciRacun tr;
        tr.Izlistaj(f.plId, 0);
        RecordSet& rac = tr.rsLista;
        if (!rac.IsOpen()) Neuspeh("Teku}i ra~uni firme");
        rac.MoveFirst();
        for (const auto& [broj, banka] :
             {std::pair{"txtTR", "txtBanka"}, std::pair{"txtTR2", "txtBanka2"}}) {
            if (rac.Eof()) break;
            Postavi(r, broj, Tekst(rac, "Tr_Broj"));
            Postavi(r, banka, UYu(Tekst(rac, "Banka")));
            rac.MoveNext();
        }
        Postavi(r, "lblRacun", p.otp != 0 ? s("RA^UN BR:") : s("RA^UN OTPREMNICA BR:"));
        if (const QString m = MestoJedinice(z.lngPjIdKomitenta); !m.isEmpty())
            Postavi(r, "txtMestoRacuna", m);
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
        if (p.prikaziStavke) p.prikaziStavke();
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR

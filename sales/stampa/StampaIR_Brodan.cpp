// The BRODAN print and its single print on rpt_IR_Norvo: bar codes in the description, the
// advance heading always and advance rows without a quantity, the quoted buyer with the old
// code, the invoice-kind question, the firm block of TIP 3 and the single cassa-sconto rule on
// the whole value. The single print keeps to the buyer, the invoice and the firm's data.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

#include <cmath>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

// Answer 2 the invoice-delivery note, any other the invoice.
void naslov(report::Izvestaj& r, int otp) {
    bool otpremnica = false;
    if (otp <= 0)
        otpremnica =
            DveOpcije(modFont::YuUWin(s("Racun")), modFont::YuUWin(s("Racun-otpremnica"))) == 2;
    Postavi(r, "lblBroj", otpremnica ? s("Ra~un-otpremnica br. ") : s("Ra~un br. "));
    Prikazi(r, "txtPrimio", otpremnica);
}

const RecordSet& kupac(clsPravnaLica_BUS& pl, int plId) {
    if (!pl.Vidi(plId) || pl.rsJedno.RecordCount() == 0) Neuspeh("Kupac");
    return pl.rsJedno;
}

}  // namespace

void AvansBrodan(Red& r, bool saPorezom) {
    const double v = -r.vrednost;
    r.osnovica = saPorezom ? v * -100 / (100 + r.stopa) : -v;
    r.porez = -(v + r.osnovica);
    // The layouts read the empty quantity as 0: still an advance row.
    r.bezKolicine = true;
}

LinijeRacuna LinijeBrodan(int zirId) {
    const bool barKod = sesija().blnIRBarKod;
    LinijeRacuna l = LinijeIzStavki(zirId, [barKod](Red& red, const RecordSet& st, LinijeRacuna&) {
        const QString bar = Tekst(st, "Rob_Bar_Kod");
        if (barKod && !bar.isEmpty()) red.opis = bar + u':' + red.opis;
    });
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf, true, false,
                [](Red& red, const RecordSet&) { AvansBrodan(red, std::fabs(red.porez) > 1e-9); });
    return l;
}

namespace {

// The single print: the invoice, the buyer as stored and the firm's data only.
void pojedinacno(report::Izvestaj& r, const clsZir& z, const RecordSet& k, int otp,
                 const Firma& f) {
    Postavi(r, "txtPlNaziv", Tekst(k, "Pl_Naziv"));
    Postavi(r, "txtMesto", Tekst(k, "MES_NAZIV"));
    Postavi(r, "txtAdresa", Tekst(k, "Pl_Adresa"));
    Postavi(r, "lblBroj", otp > 0 ? s("Ra~un br. ") : s("Ra~un-otpremnica br. "));
    PodaciFirmeNorvo(r, f);
    Postavi(r, "txtTR", z.strTrBroj + s(", ") + z.strBanka);
}

void racun(report::Izvestaj& r, clsZir& z, const RecordSet& k, const Poziv& p, const Firma& f) {
    QString naziv = u'"' + UYu(Tekst(k, "Pl_Naziv")) + u'"';
    if (const QString stara = Tekst(k, "Pl_Stara_Sifra"); !stara.isEmpty())
        naziv += s("  (") + UYu(stara) + u')';
    Postavi(r, "txtPlNaziv", naziv);
    Postavi(r, "txtMesto", Tekst(k, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(k, "MES_NAZIV")));
    Postavi(r, "txtAdresa", UYu(Tekst(k, "Pl_Adresa")));
    Postavi(r, "txtDatumPrometa", Datum(z.datDPO));
    naslov(r, p.otp);
    Postavi(r, "txtNapomenaOPO",
            z.strNapomenaOpo.isEmpty() ? s("Nema") : UYu(JedanRed(z.strNapomenaOpo)));
    Postavi(r, "txtNacinIsporuke", s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
    Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
    Postavi(r, "txtOsnov", s("Osnov: ") + UYu(z.strOsnov));
    FirmaNorvo(r, z, f);
    KasaJednoPravilo(r, z, p.zirId, z.dblVrednost, u'}');
    if (const auto j = PoslovnaJedinica(z.lngPjIdKupca))
        Postavi(r, "txtMestoIsporuke",
                s("Mesto isporuke: ") + UYu(Tekst(*j, "Pj_Adresa")) + s(", ") +
                    UYu(Tekst(*j, "MES_NAZIV")));
    Postavi(r, "txtNacinPlacanja", s("Na~in pla}anja: ") + UYu(z.strNacinPlacanja));
}

bool stampaj(const Poziv& p, bool jedan) {
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        if (z.lngPlId < 1) return true;
        clsPravnaLica_BUS pl;
        const RecordSet& k = kupac(pl, z.lngPlId);
        // The single print's lines as the frame fills them from the item record set.
        LinijeRacuna l = jedan ? LinijeFidra(p.zirId) : LinijeBrodan(p.zirId);
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rpt_IR_Norvo::napravi();
        Postavi(r, "txtBroj", z.strBrdok);
        Postavi(r, "txtBroj1", z.strBrdok);
        // A missing date prints empty.
        Postavi(r, "txtDatum", KratakDatum(z.datDatum));
        Postavi(r, "txtValuta", KratakDatum(z.datValuta));
        Postavi(r, "txtPIBKupca", s("PIB: ") + Tekst(k, "Pl_PIB"));
        Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));
        Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
        Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));
        const Firma f = UcitajFirmu();
        if (jedan)
            pojedinacno(r, z, k, p.otp, f);
        else
            racun(r, z, k, p, f);
        Predaj(rpt_IR_Norvo::Slozi(r, linije, rpt_IR_Norvo::IzSesije()), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace

bool StampajIR_Brodan(const Poziv& p) { return stampaj(p, false); }
bool StampajIR_BrodanPojedinacno(const Poziv& p) { return stampaj(p, true); }

}  // namespace zorel::stampaIR

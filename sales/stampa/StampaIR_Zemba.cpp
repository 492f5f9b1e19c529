// The ZEMBA print on rptIR_Dorazo, for paper with a printed letterhead: no letterhead, the
// space of "VISINA ZAGLAVLJA" kept free, the tall letterhead's firm objects filled, codes and
// bar codes, whole sets, the advance block, the title from the delivery notes and the
// cassa-sconto conditions always without VAT.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/KoraciTip1.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {
namespace {

// Prints an invoice on the Dorazo layout for paper that already carries a letterhead, and defines
// the second-account and delivery helpers. The lines are built first, because the sum of advances
// goes into the title and payment conditions, and the bar code and pack flags decide which labels
// are shown. Both designed letterheads are switched off and a blank section of adjustable height
// takes their place. Failures are reported with the document number and give false.
const QString kIznosStampaIRZemba = QStringLiteral("##,##0.00");

}  // namespace

// Returns the first listed account that has a positive order number and is not trId. With accounts
// 4 and 9 in that order and trId 4 the result is account 9 with its bank; if none fits, the text
// is empty and callers skip the label.
QString DrugiRacun(int plId, int trId) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    RecordSet& l = tr.rsLista;
    if (!l.IsOpen()) Neuspeh("Teku}i ra~uni firme");
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        if (Broj(l, "Tr_Red_Br") > 0 && int(Broj(l, "Tr_Id")) != trId)
            return Tekst(l, "Tr_Broj") + s(", ") + UYu(Tekst(l, "Banka"));
    return {};
}

// Needs finished lines, because the two labels at the end are shown by the flags gathered while
// reading them.
void IsporukaDorazo(report::Izvestaj& r, const clsZir& z, const LinijeRacuna& l) {
    // An empty unit place leaves whatever place text the report already has.
    if (const QString m = MestoJedinice(z.lngPjIdKomitenta); !m.isEmpty())
        Postavi(r, "txtMestoRacuna", m);
    const QString adresa = AdresaIsporuke(z.lngPjIdKupca);
    Prikazi(r, "txtAdresaIsporuke", !adresa.isEmpty());
    Postavi(r, "txtAdresaIsporuke", adresa);
    Postavi(r, "txtNacinIsporuke", s("Na~in isporuke: ") + UYu(z.strNacinIsporuke));
    Postavi(r, "txtMestoIsporuke", s("Mesto isporuke: ") + UYu(z.strMestoIsporuke));
    Postavi(r, "txtOsnov", s("Osnov: ") + UYu(z.strOsnov));
    Postavi(r, "txtProdavac", s("Komercijalista: ") + UYu(z.strFlAkviziter));
    Postavi(r, "txtPorudzbenica", s("Porud`benica: ") + UYu(z.strZiporBrDok));
    Postavi(r, "txtPozivNaBroj", UYu(z.strBrdok));
    Prikazi(r, "lblBarKod", l.blnImaBarKod);
    Prikazi(r, "lblPak", l.blnImaPakovanja);
}

// Fills the flags along with the rows, then appends the advances under their heading.
LinijeRacuna LinijeZemba(int zirId) {
    LinijeRacuna l = LinijeIzStavki(zirId, [](Red& red, const RecordSet& st, LinijeRacuna& l) {
        red.opis = OpisSaSiframa(st, l.blnImaBarKod);
        red.pak = PakTip1(red.kolicina, Broj(st, "Rob_Broj_Kesa_U_Setu"));
        // One line with a pack text is enough to show the label; later lines without one do not
        // reset it.
        if (!red.pak.toString().isEmpty()) l.blnImaPakovanja = true;
    });
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf);
    return l;
}

bool StampajIR_Zemba(const Poziv& p) {
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        // An invoice without any buyer is passed over and still counts as success.
        if (z.lngPlId < 1 && z.lngFlId < 1) return true;
        LinijeRacuna l = LinijeZemba(p.zirId);
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rptIR_Dorazo::napravi(report::StopeIzTabele(linije));
        Prikazi(r, "Section1", false);
        Prikazi(r, "Section8", false);
        // A negative setting is raised to 0, so -5 gives no space while 300 is kept. If the report
        // lacks the section, nothing is set.
        if (report::Sekcija* v = r.sekcija(s("secVisina")))
            v->visina = std::max(sesija().lngVisinaZaglavlja, 0);
        Prikazi(r, "secVisina", true);

        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        Postavi(r, "txtValuta", Datum(z.datValuta));
        Postavi(r, "txtDPO", z.DajDatumPrometa(p.zirId, true));
        KupacTip1(r, z);
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        NaslovPoOtpremnicama(r, z, p.otp, l.avansi);

        const Firma f = UcitajFirmu();
        UpisiFirmu(r, f, s("1"));
        // The court of the firm's municipality, as TIP 1 names it.
        Postavi(r, "txtNadlezniSud", kNadlezniSud + s("u ") + UYu(f.opstina) + u'.');
        Postavi(r, "lblTekRac1", s("Teku}i ra~un br: ") + z.strTrBroj + s(", ") + UYu(z.strBanka));
        if (const QString drugi = DrugiRacun(f.plId, z.lngTrId); !drugi.isEmpty())
            Postavi(r, "lblTekRac2", s("Teku}i ra~un br: ") + drugi);
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
        // An empty note is replaced by twenty spaces, so the object is overwritten instead of
        // receiving an empty text.
        Postavi(r, "txtNapomenaOPO",
                z.strNapomenaOpo.isEmpty() ? QString(20, u' ') : z.strNapomenaOpo);

        // The base is the value less advances: 50000 with 8000 paid in advance gives 42000.
        KasaUslovi(r, z, p.zirId, z.dblVrednost - l.avansi, true);
        IsporukaDorazo(r, z, l);
        Postavi(r, "txtZaUplatu", report::formatirajBroj(z.dblVrednost, kIznosStampaIRZemba));

        Predaj(rptIR_Dorazo::Slozi(r, linije, rptIR_Dorazo::IzSesije()), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR

// The QZ print (also SELVAR and KAMBOR) and the MORIK print on rptIR_Dorazo: the short
// letterhead, "code name" descriptions, the advance heading always, the title and signature
// lines by the delivery notes and the layout value (MORIK: by a question), the final-invoice
// title when advances are closed, the number of price decimals, the delivery texts; QZ adds
// the single cassa-sconto rule, the amount to pay and the person responsible for invoicing.
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaIR {
namespace {

const QString kIznosStampaIRQZ = QStringLiteral("##,##0.00");

struct Potpisi {
    bool robuPrimio, brojLK, robuIzdao;
    const char* brojLKTekst = nullptr;  // nullptr: the design's caption
    const char* robuIzdaoTekst = nullptr;
};

void naslovStampaIRQZ(report::Izvestaj& r, const clsZir& z, bool otpremnica, const Potpisi& p) {
    Postavi(r, "lblRacun",
            (otpremnica ? s("RA^UN-OTPREMNICA br. ") : s("RA^UN br. ")) + z.strBrdok);
    Prikazi(r, "txtRobuPrimio", p.robuPrimio);
    Prikazi(r, "txtBrojLK", p.brojLK);
    Prikazi(r, "lblRobuIzdao", p.robuIzdao);
    if (p.brojLKTekst) Postavi(r, "txtBrojLK", s(p.brojLKTekst));
    if (p.robuIzdaoTekst) Postavi(r, "lblRobuIzdao", s(p.robuIzdaoTekst));
}

const Potpisi kSve{true, true, true};
const Potpisi kKontrola{false, true, true, "Kontrolisao:", "Fakturisao:"};

// The title by the layout value and the delivery notes.
void naslovQZ(report::Izvestaj& r, const clsZir& z, int otp) {
    const QString tip = sesija().strTipIR.toUpper();
    if (tip == s("SELVAR") && otp > 0) return naslovStampaIRQZ(r, z, false, kKontrola);
    if (tip == s("KAMBOR") || otp > 0) return naslovStampaIRQZ(r, z, false, {false, false, false});
    naslovStampaIRQZ(r, z, true, kSve);
}

void naslovMorik(report::Izvestaj& r, const clsZir& z) {
    if (DveOpcije(s("Ra~un"), s("Ra~un-otpremnica")) == 1)
        return naslovStampaIRQZ(r, z, false, kKontrola);
    naslovStampaIRQZ(r, z, true, kSve);
}

bool stampajQZ(const Poziv& p, bool morik) {
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        if (z.lngPlId < 1 && z.lngFlId < 1) return true;
        LinijeRacuna l = LinijeQZ(p.zirId);
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rptIR_Dorazo::napravi(report::StopeIzTabele(linije));
        Prikazi(r, "Section1", true);
        Prikazi(r, "Section8", false);
        if (morik)
            for (const char* o : {"secTR3", "secTR4", "secVisina"}) Prikazi(r, o, false);

        Postavi(r, "txtBrDok", z.strBrdok);
        Postavi(r, "txtDatum", Datum(z.datDatum));
        Postavi(r, "txtValuta", Datum(z.datValuta));
        Postavi(r, "txtDPO", z.DajDatumPrometa(p.zirId, true));
        UpisiKupca(r, UcitajKupca(z.lngPlId, z.lngFlId, false));
        Postavi(r, "txtOsoba", UYu(z.strOsoba));
        if (morik)
            naslovMorik(r, z);
        else
            naslovQZ(r, z, p.otp);
        if (l.brojAvansa > 0 && std::abs(l.avansi) >= 0.005)
            Postavi(r, "lblRacun", s("KONA^NI RA^UN br. ") + z.strBrdok);

        Postavi(r, "txtSlovima", SlovimaZaUplatu(z.dblVrednost, l.avansi));
        Prikazi(r, "txtNapomena", !z.strNapomena.isEmpty());
        Postavi(r, "txtNapomena", UYu(JedanRed(z.strNapomena)));
        Postavi(r, "txtNapomenaOPO", UYu(JedanRed(z.strNapomenaOpo)));

        const Firma f = UcitajFirmu();
        UpisiFirmu(r, f, QString());
        Postavi(r, "lblTekRac", s("Tek.ra~. br: ") + z.strTrBroj + s(", ") + UYu(z.strBanka));
        Postavi(r, "txtBrojMestaCena", QString::number(l.decimaleCene));
        Prikazi(r, "secDOO", !modStampa::strPodnozjeFirme.isEmpty());
        Postavi(r, "txtDOO", modStampa::strPodnozjeFirme);
        // The court of the firm's municipality, as TIP 1 names it.
        Postavi(r, "txtNadlezniSud", kNadlezniSud + s("u ") + UYu(f.opstina) + u'.');

        if (!morik) KasaJednoPravilo(r, z, p.zirId, z.dblVrednost - l.avansi, u'}');
        IsporukaDorazo(r, z, l);
        if (!morik) {
            Postavi(r, "txtZaUplatu", report::formatirajBroj(z.dblVrednost, kIznosStampaIRQZ));
            Postavi(r, "txtOL", OdgovornoLice(z.lngFlIdOdgovornoLice, true));
        }

        Predaj(rptIR_Dorazo::Slozi(r, linije, rptIR_Dorazo::IzSesije()), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace

LinijeRacuna LinijeQZ(int zirId) {
    LinijeRacuna l = LinijeIzStavki(zirId, [](Red& red, const RecordSet& st, LinijeRacuna& l) {
        red.opis = Tekst(st, "Rob_Sifra") + u' ' + red.opis;
        l.decimaleCene =
            std::max(l.decimaleCene, modStandardneFunkcije::BrojDecimala(red.cena.toDouble()));
    });
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf + kCrLf, true);
    return l;
}

bool StampajIR_QZ(const Poziv& p) { return stampajQZ(p, false); }
bool StampajIR_Morik(const Poziv& p) { return stampajQZ(p, true); }

}  // namespace zorel::stampaIR

// The retail invoice writer: the header with the invoice's goods lines (article codes, stock
// locations by ordinal), the paid amounts by method, the card kind and the status as additional
// data, and the invoice's sent flag, in one unit (posaljiPaket).
#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "exchange/prenos/PaketSlanja.h"
#include "exchange/prenos/TekstoviSlanja.h"
#include "exchange/prenos/clsPrenos.h"
#include "stock/dokumenti/DokumentZaSlanje.h"

#include <algorithm>
#include <cmath>

namespace zorel {

namespace prenos {

// A blank stands where a negative number has its minus, so 7 gives " 7", 0 gives " 0" and -7 gives
// "-7". The takings writer sends its document number in this form, so the blank is part of the
// sent text.
QString brojSaRazmakom(int n) { return (n >= 0 ? s(" ") : QString()) + QString::number(n); }

// Rounds to whole cents once and builds the text from that integer, so no binary fraction shows.
// 12 gives "12.00", 12.05 gives "12.05", and 12.5 makes 1250 cents, "50" after the point, then
// "12.5".
QString tekstIznosa(double iznos) {
    const long long centi = std::llround(std::fabs(iznos) * 100);
    const long long deo = centi % 100;
    QString razlomak = deo == 0 ? s("00") : QString::number(deo).rightJustified(2, u'0');
    // At most one zero goes, and only when there are cents: 50 becomes "5" while 5 stays "05",
    // which keeps tenths and hundredths apart for iznosIzTeksta.
    if (deo != 0 && razlomak.endsWith(u'0')) razlomak.chop(1);
    // The sign depends on the rounded cents, so -0.004 gives "0.00" and not "-0.00".
    return (iznos < 0 && centi > 0 ? s("-") : QString()) + QString::number(centi / 100) + u'.' +
           razlomak;
}

// Reads back what tekstIznosa writes and expects at most two digits after the point. Empty text
// gives 0.
double iznosIzTeksta(const QString& tekst) {
    QString t = tekst.trimmed();
    // The minus is taken off first and applied to the sum at the end; otherwise "-0.5" would lose
    // its sign with the whole part 0.
    const bool minus = t.startsWith(u'-');
    if (minus) t.remove(0, 1);
    const qsizetype tacka = t.indexOf(u'.');
    const double ceo = (tacka < 0 ? t : t.left(tacka)).toDouble();
    const QString cifre = tacka < 0 ? QString() : t.mid(tacka + 1);
    // The number of digits sets the divisor: "5" is 5/10 = 0.5, "05" is 5/100 = 0.05.
    const double deo = cifre.isEmpty() ? 0 : cifre.toDouble() / (cifre.size() == 1 ? 10 : 100);
    return (minus ? -1 : 1) * (ceo + deo);
}

}  // namespace prenos

namespace {

using namespace prenos;
const QString kNaslovMlp = QStringLiteral("Prenos");
const QString kIzvorMlp = QStringLiteral("BUS.Predajnica");
const QString kOznakaMlp = QStringLiteral("s_Zim_Rac_Preneto_Postavi");

}  // namespace

// Returns 0 when there is nothing to send (no document id for the code, or no lines), -1 after a
// failure already shown to the user, otherwise the result of posaljiPaket.
int clsPrenos::PosaljiMaloprodajniRacun(int lngZimId, bool) {
    const QString kod = s("MPR");
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = s("Ra~un br.  nije uspe{no prenet!");
    try {
        const dokumenti::CitacZaSlanje* citac = dokumenti::citacZaSlanje(kod);
        std::optional<dokumenti::DokumentZaSlanje> racun;
        const bool procitan = procitajZajedno([&] {
            if (citac) racun = (*citac)(lngZimId);
        });
        if (!procitan || !racun) {
            modOpsti::PrikaziGresku(kNaslovMlp, neuspeh);
            return -1;
        }
        // Set before the partner is mapped, so an exception from here on is shown with the
        // invoice's number.
        neuspeh = s("Ra~un br. ") + racun->brDok + s(" nije uspe{no prenet!");
        // A partner that cannot be mapped (its own message) leaves the invoice without one.
        const int partner = racun->plId > 0 ? std::max(partnerSlanja(racun->plId), 0) : 0;
        // An invoice without lines is no failure: the user gets a message and the caller 0, not
        // -1.
        if (racun->redovi.empty()) {
            modOpsti::PrikaziGresku(s("Prenos MLP"), s("Ra~un br. ") +
                                                         brojSaRazmakom(racun->redBr) +
                                                         s(" nema stavke i ne}e biti prenet."));
            return 0;
        }
        PaketSlanja p{.kod = kod,
                      .id = lngZimId,
                      .oznaci =
                          [this, lngZimId] {
                              // Found by name at run time, so registrujOznakuMaloprodaje must have
                              // run first and must use the same parameter name.
                              dba().RunSPReturnInt(kOznakaMlp,
                                                   {parametri::ceo(s("@ZimId"), lngZimId)});
                          },
                      .neuspeh = neuspeh,
                      .izvor = s("PosaljiMaloprodajniRacun")};
        for (const dokumenti::RedZaSlanje& r : racun->redovi)
            p.roba.push_back({.sifra = r.sifra,
                              .kolIzl = r.kolicina,
                              .prosCena = r.prosCena,
                              .prodCena = r.prodCena,
                              .lager = r.lager});
        for (const dokumenti::PlacanjeZaSlanje& pl : racun->placanja) {
            // This skip comes before the test for method 3, so a zero amount of that method sends
            // no VPK either.
            if (pl.iznos == 0) continue;
            // The field name is the payment method's number: method 2 with 150.5 travels as "2"
            // and "150.5".
            p.dodatni.push_back(
                {.polje = QString::number(pl.nplId), .vrednost = tekstIznosa(pl.iznos)});
            if (pl.nplId == 3)
                p.dodatni.push_back({.polje = s("VPK"), .vrednost = QString::number(racun->vpkId)});
        }
        p.dodatni.push_back({.polje = s("Status"), .vrednost = QString::number(racun->smrId)});
        p.zaglavlje = {.dokId = dokumentSlanja(kod),
                       .plId = partner,
                       .dokRedBr = racun->redBr,
                       .dokBrDok = racun->brDok,
                       .dokDatum = racun->datum,
                       .dokDatumKnjizenja = racun->datum,
                       .dokDatumValute = racun->valuta,
                       .napomena = racun->napomena.left(100),
                       .imaPorez = true};
        return posaljiPaket(p);
    } catch (const std::exception& e) {
        // The exception is reported first, then the user sees the failure text as far as it was
        // filled when the error came.
        modOpsti::PrijaviGresku(e, kIzvorMlp, s("PosaljiMaloprodajniRacun"));
        modOpsti::PrikaziGresku(kNaslovMlp, neuspeh);
        return -1;
    }
}

namespace prenos {

// The sent flag of a retail invoice (they are not posted to the ledger); "@ZimId".
void registrujOznakuMaloprodaje() {
    KatalogProcedura::registruj(kOznakaMlp, [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("UPDATE Zim_Rac SET Zim_Preneto = -1 WHERE Zim_Id = :z"),
                                {{s("z"), p.pInt(s("@ZimId"))}}));
    });
}

}  // namespace prenos

}  // namespace zorel

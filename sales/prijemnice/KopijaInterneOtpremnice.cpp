// The goods receipt into which the internal dispatch register copies a dispatch: a domestic
// receipt from the firm's own legal person, made through clsZak without its dialog.
#include "core/firme/clsKomitent.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/interneotpremnice/PrijemnicaIzOtpremnice.h"

namespace zorel::sales::prijemnice {

void registrujKopijuInterneOtpremnice() {
    PrijemnicaIzOtpremnice::postavi([](int zlgId, const QString& napomena) {
        clsZak z;
        bool inostrana = false;
        if (!z.PostaviInicijalneVrednosti(inostrana)) return 0;
        z.lngPlId = PlIdAktivneFirme();
        z.lngFlId = 0;
        z.lngPlIdProizvodjac = 0;
        z.lngZlgId = zlgId;
        z.lngMagId = 0;
        z.strNapomena = napomena;
        z.blnPDV = true;
        const int zupId = z.Dodaj();
        return zupId > 0 ? zupId : 0;
    });
}

}  // namespace zorel::sales::prijemnice

/*
 * Turns the amount on an offer row into an insert, a change or a delete of one set-off line
 * through clsKompenzacija.
 */
#include "finance/kompenzacije/StavkeKompenzacije.h"

#include <cmath>

namespace zorel::StavkeKompenzacije {
namespace {

// The limit is half a cent: 0.004 counts as no amount, 0.01 as one.
bool nula(double x) { return std::fabs(x) < 0.005; }

}  // namespace

double OtvorenIznos(Strana s, double duguje, double potrazuje) {
    return s == Strana::Ulazna ? potrazuje - duguje : duguje - potrazuje;
}

double Dugme(Strana s, double iznos, double duguje, double potrazuje) {
    return nula(iznos) ? OtvorenIznos(s, duguje, potrazuje) : 0.0;
}

int Sacuvaj(clsKompenzacija& k, int zkpId, Strana s, int skpId, int dokId, int pisId,
            double iznos) {
    const bool ulazna = s == Strana::Ulazna;
    if (skpId > 0) {
        // A refused delete returns the old id, so the row stays tied to its line.
        if (nula(iznos)) return k.BrisiStavku(skpId) ? 0 : skpId;
        k.IzmeniStavku(skpId, ulazna ? dokId : 0, ulazna ? 0 : dokId, pisId, iznos);
        return skpId;
    }
    if (nula(iznos)) return 0;
    return qMax(k.DodajStavku(zkpId, ulazna ? dokId : 0, ulazna ? 0 : dokId, pisId, iznos), 0);
}

}  // namespace zorel::StavkeKompenzacije

/*
 * Forwards the cash-discount calls to functions kept in usluge_, testing each slot first because
 * calling an empty std::function throws std::bad_function_call.
 */
#include "masterdata/partneri/UslugeKasse.h"

namespace zorel::UslugeKasse {
namespace {
Usluge usluge_;

template <class F>
void preuzmi(F& mesto, const F& novo) {
    if (novo) mesto = novo;
}
}  // namespace

void postavi(const Usluge& u) {
    preuzmi(usluge_.izlistajKasse, u.izlistajKasse);
    preuzmi(usluge_.dodajKassu, u.dodajKassu);
    preuzmi(usluge_.izmeniKassu, u.izmeniKassu);
    preuzmi(usluge_.brisiKassu, u.brisiKassu);
}

// The only way to empty a slot, since postavi skips empty members.
void ponisti() { usluge_ = Usluge{}; }

RecordSet IzlistajKasse(int komId, int plId, int zirId) {
    return usluge_.izlistajKasse ? usluge_.izlistajKasse(komId, plId, zirId) : RecordSet();
}

// The 0 returned without an installed function equals the error result, so callers can't tell the
// two apart.
int DodajKassu(int plId, int zirId, int grpId, int robId, bool zaValutu, int rokOd, int rokDo,
               double procenat) {
    return usluge_.dodajKassu
               ? usluge_.dodajKassu(plId, zirId, grpId, robId, zaValutu, rokOd, rokDo, procenat)
               : 0;
}

bool IzmeniKassu(int kskId, bool zaValutu, int rokOd, int rokDo, double procenat) {
    return usluge_.izmeniKassu ? usluge_.izmeniKassu(kskId, zaValutu, rokOd, rokDo, procenat)
                               : false;
}

bool BrisiKassu(int kskId) { return usluge_.brisiKassu ? usluge_.brisiKassu(kskId) : false; }

}  // namespace zorel::UslugeKasse

// The cash-discount rules of a firm's partners are kept by the outgoing invoices (clsZir, a later
// folder); the partner card reaches them through these calls, which that folder installs at
// registration. Until then the list is a closed set and every change does nothing.
#pragma once
#include "data/RecordSet.h"

#include <functional>

namespace zorel::UslugeKasse {

struct Usluge {
    // clsZir.IzlistajKasse: rsKasse with Ksk_Id, Grp_Id, Grp_NAZIV, Rob_Id, Rob_NAZIV,
    // Ksk_Za_Valutu, Ksk_Rok_Od, Ksk_Rok_Do, Ksk_Procenat.
    std::function<RecordSet(int komId, int plId, int zirId)> izlistajKasse;
    // clsZir.DodajKassu (the active firm): the new Ksk_Id, -1 when none came back, 0 on an error.
    std::function<int(int plId, int zirId, int grpId, int robId, bool zaValutu, int rokOd,
                      int rokDo, double procenat)>
        dodajKassu;
    // clsZir.IzmeniKassu
    std::function<bool(int kskId, bool zaValutu, int rokOd, int rokDo, double procenat)>
        izmeniKassu;
    // clsZir.BrisiKassu
    std::function<bool(int kskId)> brisiKassu;
};

// Members left empty keep what was installed.
void postavi(const Usluge& u);
// Forgets every installed call (tests).
void ponisti();

RecordSet IzlistajKasse(int komId, int plId, int zirId);  // a closed set until installed
int DodajKassu(int plId, int zirId, int grpId, int robId, bool zaValutu, int rokOd, int rokDo,
               double procenat);  // 0 until installed
bool IzmeniKassu(int kskId, bool zaValutu, int rokOd, int rokDo, double procenat);
bool BrisiKassu(int kskId);

}  // namespace zorel::UslugeKasse

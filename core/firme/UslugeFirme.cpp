/*
 * Holds one set of replaceable callbacks and a forwarding function for each of them. Later folders
 * install theirs through postavi, and forms call the forwarding functions without knowing who
 * answers. Calling an empty std::function throws, so each forwarder tests its callback first and
 * otherwise falls back to a neutral result.
 */
#include "core/firme/UslugeFirme.h"

#include "core/modMetod.h"

namespace zorel::UslugeFirme {
namespace {
Usluge usluge_;

template <class F>
void preuzmi(F& mesto, const F& novo) {
    // An empty member leaves the installed call alone, so two folders can each install their own
    // part in either order. When both supply the same member, the later one wins.
    if (novo) mesto = novo;
}
}  // namespace

void postavi(const Usluge& u) {
    preuzmi(usluge_.prikaziKomitenta, u.prikaziKomitenta);
    preuzmi(usluge_.prikaziPravnoLice, u.prikaziPravnoLice);
    preuzmi(usluge_.izaberiPravnoLice, u.izaberiPravnoLice);
    preuzmi(usluge_.izaberiPoslovnuJedinicu, u.izaberiPoslovnuJedinicu);
    preuzmi(usluge_.izaberiFizickoLice, u.izaberiFizickoLice);
    preuzmi(usluge_.organizacioneJedinice, u.organizacioneJedinice);
    preuzmi(usluge_.ojKorisnika, u.ojKorisnika);
    preuzmi(usluge_.odstampajErpObrazac, u.odstampajErpObrazac);
    preuzmi(usluge_.postojeSerijskiBrojevi, u.postojeSerijskiBrojevi);
    preuzmi(usluge_.napuniRbrAkoTreba, u.napuniRbrAkoTreba);
}

Usluge trenutne() { return usluge_; }
// Unlike postavi, this also takes over the empty members. Passing the returned set back in
// restores the earlier state exactly.
Usluge zameni(const Usluge& u) { return std::exchange(usluge_, u); }

int PrikaziKomitenta(int editMod, int komId) {
    return usluge_.prikaziKomitenta ? usluge_.prikaziKomitenta(editMod, komId) : 0;
}

void PrikaziPravnoLice(int editMod, int plId) {
    if (usluge_.prikaziPravnoLice) usluge_.prikaziPravnoLice(editMod, plId);
}

Izbor IzaberiPravnoLice() {
    return usluge_.izaberiPravnoLice ? usluge_.izaberiPravnoLice() : Izbor{};
}

Izbor IzaberiPoslovnuJedinicu(int plId) {
    return usluge_.izaberiPoslovnuJedinicu ? usluge_.izaberiPoslovnuJedinicu(plId) : Izbor{};
}

Izbor IzaberiFizickoLice() {
    // This chooser tells the user that the menu is not defined, while the other forwarders stay
    // silent when nothing is installed.
    if (!usluge_.izaberiFizickoLice) {
        modMetod::MeniNijeDefinisan();
        return {};
    }
    return usluge_.izaberiFizickoLice();
}

RecordSet OrganizacioneJedinice() {
    return usluge_.organizacioneJedinice ? usluge_.organizacioneJedinice() : RecordSet();
}

RecordSet OjKorisnika(int korId) {
    return usluge_.ojKorisnika ? usluge_.ojKorisnika(korId) : RecordSet();
}

void OdstampajErpObrazac(int plId) {
    if (usluge_.odstampajErpObrazac) usluge_.odstampajErpObrazac(plId);
}

bool PostojeSerijskiBrojevi(int komId) {
    return usluge_.postojeSerijskiBrojevi ? usluge_.postojeSerijskiBrojevi(komId) : false;
}

void NapuniRbrAkoTreba() {
    if (usluge_.napuniRbrAkoTreba) usluge_.napuniRbrAkoTreba();
}

}  // namespace zorel::UslugeFirme

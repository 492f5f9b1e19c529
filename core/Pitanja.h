// A question a business class leaves to the screen: the class says what it would ask, the
// screen asks before the work and passes the answer on.
#pragma once
#include <QString>
#include <vector>

namespace zorel {

struct Pitanje {
    QString naslov;
    QString tekst;
    // Whether only "Da" goes on; otherwise only "Ne" stops (a closed dialog goes on).
    bool samoDa = false;
};

// Asks the questions in order (message kind 3, icon 3) and stops at the first that does not go
// on; true when every one went on, and when there is none.
bool Potvrdi(const std::vector<Pitanje>& pitanja);

// Posts as a screen does: the class's questions (PitanjaPreKnjizenja) first, then Proknjizi.
template <class Klasa>
bool PotvrdiIProknjizi(int id) {
    Klasa k;
    return Potvrdi(k.PitanjaPreKnjizenja(id)) && k.Proknjizi(id);
}

}  // namespace zorel

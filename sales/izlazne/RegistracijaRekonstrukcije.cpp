// The outgoing invoice in the card reconstruction: on a location kept at selling prices the
// levellings made from an invoice are repaired as its lines are replayed.
#include "stock/kartica/PopravkeNivelacija.h"

namespace zorel::sales::izlazne {

PopravkeNivelacija::Popravka popravkaRacuna() {
    return {.varijanta = PopravkeNivelacija::Varijanta::Racun,
            .dokument = QStringLiteral("SELECT Zir_Id FROM Si_Rac WHERE Sir_Id = :Id")};
}

}  // namespace zorel::sales::izlazne

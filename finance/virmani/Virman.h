// The payment-order template declared once (Virmani with the names its view adds): the record
// its dialog binds.
#pragma once
#include "core/Dokument.h"

#include <QString>

namespace zorel {

// Ids of 0 mean none.
struct Virman {
    int id = 0, vvId = 0, plId = 0, trId = 0, opsId = 0, gkrId = 0, viflId = 0;
    QString sifraPlacanja, brojModela, pozivNaBroj;
    bool poGrupama = false, sistemski = false;
    QString vvNaziv, plNaziv, trBroj, opsNaziv, gkrNaziv, viflNaziv;
};

extern const std::span<const dokument::Polje<Virman>> kVirman;

}  // namespace zorel

// The manual rows of the takings folder's trade book (KEPU), which the row dialog Pre_TK_Det
// serves too: the takings folder registers its class's members at start-up; until then the
// dialog reads nothing and saves nothing for that book.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorel::knjigaKEPU {

struct Red {
    int zlgId = 0;
    int redBr = 0;
    QDateTime datum;
    QString opis;
    double zaduzenje = 0, razduzenje = 0;
    QDateTime datumUplate;  // invalid: none
    double iznosUplate = 0;
};

struct Knjiga {
    // One row: Zlg_Id, Zlg_Naziv, Kepu_Red_Br, Kepu_Datum, Kepu_Opis, Kepu_Zaduzenje,
    // Kepu_Razduzenje, Kepu_Datum_Uplate, Kepu_Iznos_Uplate.
    std::function<RecordSet(int kepuId)> Vidi;
    // The new Kepu_Id; -1 when the store gave none, 0 after a reported error.
    std::function<int(const Red&)> Dodaj;
    std::function<bool(int kepuId, const Red&)> Izmeni;
};

// Registers the book (a later registration replaces it: tests' stand-ins; one without members
// removes it) and gives back the one it replaced, empty when none. knjiga(): null when none.
Knjiga registruj(Knjiga k);
const Knjiga* knjiga();

}  // namespace zorel::knjigaKEPU

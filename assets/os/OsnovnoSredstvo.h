// OsnovnoSredstvo: the stored values of one fixed asset (or series), its members in the order
// of the parameters of s_OS_Dodaj from "@AmgrId" to "@OtpisanaVrednost"; the procedures and the
// data class build their parameters and columns from kOsnovnoSredstvo.
#pragma once
#include "core/Zapis.h"

#include <span>

namespace zorel {

struct OsnovnoSredstvo {
    int lngAmgrId = 0, lngAmpgrId = 0, lngVaId = 0, lngStosId = 0, lngKaosId = 0, lngOjId = 0,
        lngKonId = 0, lngLosId = 0, lngJmId = 0, lngFlId = 0, lngPlId = 0;  // 0: none (Null)
    int lngRedBr = 0;
    QString strInventarniBroj, strInventarniBrojDo;  // 20 characters each
    QString strNaziv;                                // 100 characters
    double dblStopaAmortizacije = 0;
    int lngVekTrajanja = 0;
    double dblDegresivniKoeficijent = 0;
    int lngKolicina = 0;
    QDateTime dtDatumNabavke;
    QString strBrojRacuna;  // 30 characters
    double dblFakturnaVrednost = 0, dblNabavnaVrednost = 0, dblTrenutnaVrednost = 0,
           dblOtpisanaVrednost = 0;
};

using KolonaOS = zapis::Kolona<OsnovnoSredstvo>;
extern const std::span<const KolonaOS> kOsnovnoSredstvo;

}  // namespace zorel

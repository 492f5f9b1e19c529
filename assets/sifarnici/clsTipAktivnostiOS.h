// clsTipAktivnostiOS: the activity types (common to every firm) and each type's allowed status
// changes. An added type's name goes with 50 characters at most, a changed one's with 70.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

#include <array>

namespace zorel {

class clsTipAktivnostiOS {
  public:
    // The seven flags in the order Smanjuje_Kolicinu, Povecava_Kolicinu, Nabavna_Vrednost,
    // Otpisana_Vrednost, Trenutna_Vrednost, Amortizacija, Poreski.
    using Oznake = std::array<bool, 7>;
    static const std::array<const char*, 7>& koloneOznaka();

    clsTipAktivnostiOS();

    RecordSet rsLista;  // the last list: types or status changes
    RecordSet rsJedno;

    bool BrisiMogucuPromenuStatusa(int lngMpsId);
    int DodajMogucuPromenuStatusa(int lngTaosId, int lngStosIdIzvor, int lngStosIdPonor);
    void IzlistajMogucePromeneStatusa(int lngTaosId);
    void Izlistaj();
    void Vidi(int lngTaosId);
    int Dodaj(const QString& strNaziv, const Oznake& oznake);
    bool Izmeni(int lngTaosId, const QString& strNaziv, const Oznake& oznake);
    bool Brisi(int lngTaosId);

  private:
    clsSifarnik cls_;
    DBAccess dba_;
};

}  // namespace zorel

// clsZPopisOS: the stocktaking headers of fixed assets (Zag_Popis_OS) of the active firm, each
// with the names of its organisational unit and location. The writers log the user's activity
// ("Zag_Popis_OS", 1 add, 2 change, 3 delete).
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZPopisOS {
  public:
    int lngZposId = 0;
    int lngRbr = 0;
    QDateTime datDatum;  // invalid: none
    int lngOjId = 0;     // 0: none (stored as Null)
    QString strOjSifra, strOjNaziv;
    int lngLosId = 0;  // 0: none (stored as Null)
    int lngLosRbr = 0;
    QString strLosNaziv;
    // Zag_Popis_OS.*, Oj_Sifra, Oj_Naziv, Los_Red_Br, Los_Naziv by Zpos_Red_Br.
    RecordSet rsLista;

    // A new header: the next ordinal of the firm's stocktakings dated this year, today, no unit
    // and no location.
    bool PostaviInicSvojstva();
    // One header with its names; false when there is none or on a failure.
    bool PostaviSvojstva(int lngZposId);
    // The firm's headers; "Gre{ka pri osve`avanju." (title "Popis") on a failure, the list kept.
    bool NapuniListu();
    // The header's id; 0 refused ("Datum je obavezan za unos!"), -1 on a failure.
    int Izmeni(int lngZposId);
    // The header with its lines, in one transaction; false when nothing was deleted.
    bool Brisi(int lngZposId);
    // The new id; 0 refused, -1 on a failure.
    int Dodaj();

  private:
    bool ProveriDatum() const;
};

}  // namespace zorel

// clsPravnaLica_BUS: the legal persons, as far as the firms and the firm header use them.
#pragma once
#include "core/DBAccess.h"
#include "core/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// The values of one legal person that its detail form changes.
struct PodaciPravnogLica {
    QString naziv, adresa, mesto, postanskiBroj, pib, maticniBroj, registarskiBroj, kontaktOsoba;
    QString brojRegistracije, regBrZdrOs;
    bool pdv = false;
    double osnivackiUlog = 0;
    QDateTime datumRegistracije;  // invalid: none
};

class clsPravnaLica_BUS {
  public:
    RecordSet rsJedno;     // Vidi
    RecordSet rsLista;     // Izlistaj
    RecordSet rsVlasnici;  // IzlistajVlasnike
    RecordSet rsPJLista;   // IzlistajPoslovneJedinice

    // "s_PL_Vidi": the legal person with its place and municipality.
    bool Vidi(int plId);
    // "s_PL_Lista": every legal person.
    bool Izlistaj();
    // "s_Vlasnici_Lista": the owners of the legal person.
    bool IzlistajVlasnike(int plId);
    // "s_Poslovne_Jedinice_Lista": the business units of the legal person.
    bool IzlistajPoslovneJedinice(int plId);
    // Writes the values; the place is found by name and postal code, or added. Errors are
    // reported; the result says whether the change was written.
    bool Izmeni(int plId, const PodaciPravnogLica& p);

  private:
    DBAccess dba_;
};

}  // namespace zorel

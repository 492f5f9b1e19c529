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
    // The program-wide instance the partner choosers share, so that their pick lists survive
    // between openings.
    static clsPravnaLica_BUS& deljeni();

    // ---- The pick lists: each re-read only when stale, never read, or forced.
    RecordSet rsIzborBanaka;
    RecordSet rsIzbor;
    RecordSet rsIzborDomaci;
    RecordSet rsIzborInostrani;
    RecordSet rsIzborInoBanke;
    RecordSet rsIzborBanakaSaTR;
    RecordSet rsIzborSaTR;
    RecordSet rsIzborDomacihPLFL;
    RecordSet rsIzborInostranihPLFL;
    RecordSet rsIzborPLFL;
    RecordSet rsIzborPLFLSaTR;
    void IzborBanaka(bool& blnIzvuciIzBaze);
    void Izbor(bool& blnIzvuciIzBaze);
    void IzborDomacih(bool& blnIzvuciIzBaze);
    void IzborInostranih(bool& blnIzvuciIzBaze);
    void IzborInostranihBanaka(bool& blnIzvuciIzBaze);
    void IzborBanakaSaTR(bool& blnIzvuciIzBaze);
    void IzborSaTR(bool& blnIzvuciIzBaze);
    void IzborDomacihPLFL(bool& blnIzvuciIzBaze);
    void IzborInostranihPLFL(bool& blnIzvuciIzBaze);
    void IzborPLFL(bool& blnIzvuciIzBaze);
    void IzborPLFLSaTR(bool& blnIzvuciIzBaze);

    // ---- The record, its lists, kinds, types, owners and business units.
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
    // Fills the list through the named data-layer member; false after an error.
    bool OsveziListuZaIzbor(RecordSet& lista, const char* clan, bool blnIzvuciIzBaze);
    // Copies the legal persons the selection database lacks into it.
    void PrenesiNovaPravnaLicaZaIzbor(const QString& glavni, const QString& zaIzbor, int najveciGlavni,
                                      int najveciZaIzbor);

    DBAccess dba_;
};

}  // namespace zorel

// clsPromeneLokacijaOS: the location changes of fixed assets (Promene_Lokacija_OS) of the active
// firm. Errors are reported under "BUS.Promene_Lokacija_OS": the lists, the view and the delete
// drop theirs silently, the writers and the posting show theirs.
#pragma once
#include "assets/promene/PromenaLokacije.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

class clsPromeneLokacijaOS {
  public:
    // Plos_Id, Os_Id, Oj_Id_Izvor, Oj_Id_Ponor, Os_Inventarni_Broj, Os_Naziv, Oj_Izvor,
    // Oj_Ponor, Lok_Izvor, Lok_Ponor, Plos_Red_Br, Plos_Br_Dok, Plos_Datum, Plos_Kolicina,
    // Plos_Proknjizeno, Plos_Nabavna_Vrednost, Plos_Otpisana_Vrednost; the grouped list too.
    RecordSet rsLista;
    // The change's columns with Os_Inventarni_Broj, Os_Naziv and the four names.
    RecordSet rsJedno;
    // Oj_Izvor, Oj_Ponor, Nabavna_Vrednost, Otpisana_Vrednost, Trenutna_Vrednost.
    RecordSet rsGrupno;

    // The changes of the days dtOd to dtDo (invalid: no bound; the end compared by day), of the
    // source and target units (0: any) and inventory numbers (empty: no bound), by date and
    // ordinal.
    void Izlistaj(const QDateTime& dtOd, const QDateTime& dtDo, int lngOjIdIzvor, int lngOjIdPonor,
                  const QString& strInvBrojOd, const QString& strInvBrojDo);
    void Vidi(int lngPlosId);
    // The new Plos_Id, unposted; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(const PromenaLokacije& z);
    bool Izmeni(int lngPlosId, const PromenaLokacije& z);
    // An unposted change only; false after an error.
    bool Brisi(int lngPlosId);
    // The posted changes of the period summed by source and target unit, by their names.
    void IzlistajGrupno(const QDateTime& dtOd, const QDateTime& dtDo);
    // Stores in the change the share of the moved quantity in the asset's state on the change's
    // day in the source unit (each value x Plos_Kolicina / that unit's quantity, to the cent) and
    // marks it posted; a posted change is posted again, its own move left out. Refused with the
    // report when the source unit holds less than the moved quantity; nothing is written then.
    bool Proknjizi(int lngPlosId);
    // Clears the mark and the stored values.
    bool Rasknjizi(int lngPlosId);

    // True when the active firm has location changes of the asset; false after an error.
    bool ImaPromenaLokacija(int lngOsId);
    // True when the active firm has a location change from one org unit into another; false
    // after an error.
    bool ImaPrenosaPoOJ();

  private:
    DBAccess dba_;
};

namespace assets {
void registrujProcedurePromena();
}

}  // namespace zorel

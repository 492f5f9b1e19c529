// clsTelefoni: phones of legal and natural persons, the phone types, and the e-mail addresses
// of legal persons. Listing, viewing and deleting members swallow their errors; adding and
// changing members report them under "DAL.Telefoni". Both then return 0.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>
#include <memory>

namespace zorel {

class clsTelefoni {
  public:
    RecordSet rsLista;   // phones
    RecordSet rsJedan;   // one phone
    RecordSet rsTipovi;  // phone types: Tt_Id, Tt_NAZIV
    RecordSet rsEPoste;  // e-mail addresses
    RecordSet rsEPosta;  // one address

    ~clsTelefoni();

    void IzlistajTipove();
    // The phones of a partner or of a person (0 for the other).
    void Izlistaj(int plId, int flId);
    // The phones of every partner at once (s_Telefoni_Lista_Pravnih_Lica).
    void IzlistajPravnaLica();
    void Vidi(int telId);
    // The new Tel_Id; -1 when none came back; 0 after a reported error. The procedure sets the
    // print flag.
    int Dodaj(int ttId, int plId, int flId, const QString& broj, const QString& napomena,
              int flIdKontaktOsoba);
    bool Izmeni(int telId, int ttId, const QString& broj, const QString& napomena, bool zaStampu,
                int flIdKontaktOsoba);
    bool Brisi(int telId);
    void IzlistajEPoste(int plId);
    void VidiEPostu(int epId);
    int DodajEPostu(int plId, int ojId, const QString& adresa, const QString& napomena,
                    bool zaStampu);
    bool IzmeniEPostu(int epId, int ojId, const QString& adresa, const QString& napomena,
                      bool zaStampu);
    bool BrisiEPostu(int epId);

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel

// clsVrsteIsplataFizickimLicima: the payment types of payments to natural persons, shared by all
// firms (the code list VrsteIsplataFL). Dodaj and Izmeni report their errors
// ("BUS.VrsteIsplataFizickimLicima") and return 0; the other members show nothing.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// One type's values in the order of the add's arguments.
struct VrstaIsplateFL {
    QString strNaziv;
    double dblPorez = 0, dblDoprinos = 0, dblDoprinosZdravstvo = 0, dblGranica = 0,
           dblBrutoKoeficijent = 0, dblProcenatNormiranja = 0;
    int bytOPJ = 0, bytOPJGrupa = 0;  // 0 to 255
    int lngRedBr = 0;
    bool blnAktivna = true;
    QDateTime dtVaziOd;
};

class clsVrsteIsplataFizickimLicima {
  public:
    ~clsVrsteIsplataFizickimLicima();

    RecordSet rsLista;
    RecordSet rsJedno;

    // True when the procedure ran and deleted the type (a type in use stays).
    bool Brisi(int lngViflId);
    // The new Vifl_Id; -1 when none came back; 0 after a reported error.
    int Dodaj(const VrstaIsplateFL& v);
    // The procedure's own result.
    bool Izmeni(int lngViflId, const VrstaIsplateFL& v);
    void Izlistaj();
    void IzlistajZaIzbor();
    void Vidi(int lngViflId);

  private:
    DBAccess dba_;
};

}  // namespace zorel

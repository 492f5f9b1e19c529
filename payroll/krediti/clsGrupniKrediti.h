// clsGrupniKrediti: the group loans (Grupni_Krediti) of the active firm, each a creditor's
// arrangement under which several employee loans are made. The lists and the view show nothing
// of their own on an error and leave an empty result; Dodaj gives the new id, -1 when the
// procedure gave none and 0 after a reported error; Izmeni and Brisi true when the procedure ran.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsGrupniKrediti {
  public:
    clsGrupniKrediti();
    ~clsGrupniKrediti();
    clsGrupniKrediti(const clsGrupniKrediti&) = delete;
    clsGrupniKrediti& operator=(const clsGrupniKrediti&) = delete;

    RecordSet rsLista;  // Gkr_Id, Pl_Id, Gkr_Red_Br, Gkr_Datum, Gkr_Naziv, Pl_Naziv
    RecordSet rsJedan;  // the group loan's columns with Pl_Naziv

    // The firm's group loans of the creditor; of every creditor with 0.
    void Izlistaj(int lngPlId);
    void Vidi(int lngGkrId);
    int Dodaj(int lngPlId, int lngRedBr, const QDateTime& datDatum, const QString& strNaziv,
              const QString& strNapomena);
    bool Izmeni(int lngGkrId, int lngPlId, int lngRedBr, const QDateTime& datDatum,
                const QString& strNaziv, const QString& strNapomena);
    // A group loan that loans or payment orders still name is refused.
    bool Brisi(int lngGkrId);

  private:
    DBAccess dba_;
};

}  // namespace zorel

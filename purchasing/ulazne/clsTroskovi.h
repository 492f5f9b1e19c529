// clsTroskovi: the split of an incoming invoice by cost type, goods type, unit and tax rate
// (UR_Troskovi), and the firm's cost and income structures of a period. clsZavisniTroskovi:
// the dependent costs tied to a goods invoice (Zavisni_Troskovi). Both run their procedures
// through DBAccess.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QSqlDatabase>

namespace zorel {

class clsTroskovi {
  public:
    ~clsTroskovi();
    RecordSet rsLista, rsListaPoTipovima, rsJedan;

    void IzlistajGrupnoPoTipovima(int lngZurId);
    void IzlistajGrupnoPoPorezima(int lngZurId);
    void Izlistaj(int lngZurId, int lngZurIdIno);
    void Vidi(int lngUtId);
    // The new Ut_Id; 0 after a reported error.
    int Dodaj(int lngZurId, int lngTurId, int lngTrId, int lngOjId, int lngPorId, double dblIznos,
              double dblPorez);
    // One row written on another database's connection; its Zur_Id, -1 on an error.
    int DodajUServer(int lngZurId, int lngTurId, int lngTrId, int lngPorId, double dblIznos,
                     double dblPorez, const QSqlDatabase& veza);
    // False when the procedure failed (reported).
    bool Izmeni(int lngUtId, int lngTurId, int lngTrId, int lngOjId, int lngPorId, int lngZurIdIno,
                double dblIznos, double dblPorez, bool blnInoPorez);
    bool Brisi(int lngUtId);
    void IzlistajStrukturuTroskova(const QDateTime& dtOd, const QDateTime& dtDo);
    void IzlistajStavkeStruktureTroskova(int lngTurId, int lngTrId, int lngTupId,
                                         const QDateTime& dtOd, const QDateTime& dtDo);
    void IzlistajStrukturuPrihodaIRashoda(const QDateTime& dtOd, const QDateTime& dtDo);
    void IzlistajStavkePrihodaIRashoda(int lngTurId, int lngTrId, int lngTupId, int lngTrIdPrihoda,
                                       int lngNplId, const QDateTime& dtOd, const QDateTime& dtDo);
    // Re-forms one goods group of an invoice from its items: the group of the item lngSurId, or
    // with lngSurId 0 the group given by the other arguments.
    void FormirajIzRobnog(int lngSurId, int lngZurId, int lngTrId, int lngPorId, bool blnOdbijaPDV);

  private:
    DBAccess dba_;
};

class clsZavisniTroskovi {
  public:
    ~clsZavisniTroskovi();
    RecordSet rsLista, rsJedan;

    void Izlistaj(int lngZurId);
    void IzlistajZaStampu(int lngZurId);
    void Vidi(int lngZtId);
    // The new Zt_Id (no amount yet); 0 after a reported error.
    int Dodaj(int lngZurId, int lngZurIdTrosak, int lngTurId);
    // False when the procedure failed (reported).
    bool Izmeni(int lngZtId, double dblIznos);
    bool Brisi(int lngZtId);

  private:
    DBAccess dba_;
};

}  // namespace zorel

// clsAvansniTroskovi: the split of an incoming advance invoice by cost type or goods type and
// tax rate (UR_Avansni_Troskovi), and the firm's advance costs of a period, through the
// procedures of its folder. The lists leave their set as it was when they fail.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

class clsAvansniTroskovi {
  public:
    ~clsAvansniTroskovi();
    RecordSet rsLista, rsJedan, rsListaPoTipovima;

    // By cost or goods type: Zua_Id, Tur_Id, Tr_Id, Tur_Oznaka, Tur_NAZIV, Tur_Odbija_PDV,
    // Iznos, Porez; the rows of every advance with lngZuaId 0.
    void IzlistajGrupnoPoTipovima(int lngZuaId);
    // By rate: Por_Id, Por_Stopa, Iznos (with VAT), Porez; ordered by the rate's id.
    void IzlistajGrupnoPoPorezima(int lngZuaId);
    // The rows with their names and rate; every advance's with lngZuaId 0.
    void Izlistaj(int lngZuaId);
    void Vidi(int lngUatId);
    // The new Uat_Id; 0 after the reported error.
    int Dodaj(int lngZuaId, int lngTurId, int lngTrId, int lngPorId, double dblIznos,
              double dblPorez);
    // False after the reported error.
    bool Izmeni(int lngUatId, int lngTurId, int lngTrId, int lngPorId, double dblIznos,
                double dblPorez);
    bool Brisi(int lngUatId);
    // The firm's advances of the period (both days included) summed by cost or goods type.
    void IzlistajStrukturuAvansnihTroskova(const QDateTime& dtOd, const QDateTime& dtDo);
    // The rows of one cost type in the period, with their advance.
    void IzlistajStavkeStruktureTroskova(int lngTurId, const QDateTime& dtOd,
                                         const QDateTime& dtDo);

  private:
    bool lista(RecordSet& cilj, const QString& procedura, const DBAccess::Lista& parametri);
    DBAccess dba_;
};

namespace purchasing::avansi {
void registrujProcedure();
}

}  // namespace zorel

// clsZimPlacanja: a retail invoice's payment rows, one per payment method (Zim_Rac_Placanja):
// the list, an amount's change, the payment line of a printed receipt, and the lists of the
// sales-margin overviews.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZimPlacanja {
  public:
    clsZimPlacanja();
    ~clsZimPlacanja();
    clsZimPlacanja(const clsZimPlacanja&) = delete;
    clsZimPlacanja& operator=(const clsZimPlacanja&) = delete;

    RecordSet rsLista;

    // rsLista := the invoice's payment rows by Npl_Id; no rows after an error.
    void Izlistaj(int lngZimId);
    void IzlistajZaradu(const QDateTime& dtOd, const QDateTime& dtDo);
    // With no stock location the services sold in retail, whatever the other arguments say.
    void IzlistajAnalitikuZarade(const QDateTime& dtOd, const QDateTime& dtDo, int lngZlgId,
                                 bool blnLager, bool blnProdaja, int lngFlIdProdavac,
                                 bool blnPoKupcima, bool blnIno);
    // False when the amount could not be written.
    bool Izmeni(int lngZrpId, double dblIznos);
    // The amount, to the cent, on the invoice's first row of method lngNplId (as Izlistaj lists
    // them); none raises Greska. On PostgreSQL in a transaction the write goes with the next
    // statement that is waited for, and a missing row fails the transaction there.
    static void IzmeniPoNacinu(int lngZimId, int lngNplId, double dblIznos);
    // "Na~in pla}anja: " and the methods with an amount, joined by ", "; each with " : " and
    // its amount only when more than one has one. An error reaches the caller.
    QString DajNacinePlacanjaKaoTekst(int lngZimId);

  private:
    void izlistaj(const char* clan, const QString& procedura, const ListaParametara& lista);
    DBAccess dba_;
};

}  // namespace zorel

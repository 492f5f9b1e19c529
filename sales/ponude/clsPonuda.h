// clsPonuda: the offers of the active firm (Zi_Pon) and their lines (Si_Pon); clsSlike: the
// pictures attached to an offer (Slike). Each member runs one procedure and keeps what it read
// in the public record sets. An offer posts nothing.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Ponuda;
struct StavkaPonude;
struct SlikaPonude;

class clsPonuda {
  public:
    RecordSet rsZlista, rsZJedno, rsSlista, rsSJedno;

    // The offer with its lines and pictures (the files stay); false when nothing was deleted.
    bool Brisi(int lngZipnId);
    // The new Zipn_Id; -1 when the procedure gives none, 0 after a reported error.
    int Dodaj(const Ponuda& z);
    // True when the offer was changed; false after a reported error or for no such offer.
    bool Izmeni(const Ponuda& z);
    // The firm's offers; with an article (above 0) only those with a line of it.
    int Izlistaj(int lngRobId);
    int Vidi(int lngZipnId);
    Ponuda Zaglavlje() const;  // rsZJedno's current row

    bool BrisiStavku(int lngSipnId);
    int DodajStavku(const StavkaPonude& s);
    bool IzmeniStavku(const StavkaPonude& s);
    int IzlistajStavke(int lngZipnId);
    int VidiStavku(int lngSipnId);
    StavkaPonude Stavka() const;  // rsSJedno's current row

    // One row per pair of the two flags among the firm's offers dated in [od, do] (whole days;
    // a buyer above 0 only his): the number of offers and their value without VAT.
    int IzlistajRealizaciju(const QDateTime& od, const QDateTime& do_, int lngPlId);

  private:
    DBAccess dba_;
};

class clsSlike {
  public:
    RecordSet rsLista, rsJedno;

    int Izlistaj(int lngZipnId, int lngObjId);
    int Vidi(int lngSlId);
    // The new Sl_Id; -1 when none, 0 after a reported error.
    int Dodaj(const SlikaPonude& s);
    // Name and path; false after a reported error or for no such picture.
    bool Izmeni(int lngSlId, const QString& strNaziv, const QString& strPath);
    // The row only, never the file.
    bool Brisi(int lngSlId);

  private:
    DBAccess dba_;
};

}  // namespace zorel

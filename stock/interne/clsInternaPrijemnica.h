// clsInternaPrijemnica: the internal receipt notes (Zint_Pri, Sint_Pri): header and line
// maintenance through the procedures, the lists the registers read, and the posting to stock
// (with the levelling of stock held at another selling price and the issue from an issuing
// location) and its reversal. Every member runs on cnBaza and joins the caller's transaction.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace zorel {

struct InternaPrijemnica;
struct StavkaInternePrijemnice;

class clsInternaPrijemnica {
  public:
    // ---- Headers. Dodaj: the new Zip_Id; -1 when the procedure gave none; 0 after a reported
    // error.
    int Dodaj(int lngZlgId, int lngMagId, int lngZlgIdIzlaz, int lngFlIdAkviziter, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, const QString& strNapomena,
              int lngKepoRedBr);
    int Dodaj(const InternaPrijemnica& z);
    // True when the header was written.
    bool Izmeni(int lngZipId, int lngZlgId, int lngMagId, int lngZlgIdIzlaz, int lngFlIdAkviziter,
                int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
                const QString& strNapomena, int lngKepoRedBr);
    bool Izmeni(const InternaPrijemnica& z);
    // The header with its lines; a receipt posted to stock is refused without a message.
    bool Brisi(int lngZipId);
    int Izlistaj(const QDateTime& dtOd, const QDateTime& dtDo, int lngTrId);
    int Vidi(int lngZipId);
    int VidiElementarno(int lngZipId);
    // The header of rsZJedno's current row.
    InternaPrijemnica Zaglavlje() const;
    int IzlistajZaPrenosNaServerZaPrenos(const QDateTime& dtOd, const QDateTime& dtDo);

    // ---- Lines. A receipt posted to stock takes no new line, loses none and changes none.
    bool BrisiStavku(int lngSipId);
    int DodajStavku(int lngZipId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                    double dblProdCena);
    // On a posted receipt refused with nothing touched (the line nor its serial numbers).
    bool IzmeniStavku(int lngSipId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                      double dblProdCena);
    int IzlistajStavke(int lngZipId);
    int VidiStavku(int lngSipId);
    std::vector<StavkaInternePrijemnice> Stavke();

    // ---- Posting to stock, in the common frame: the journal row first, the levelling at the
    // receiving location under the number just below it, per line the issue from the issuing
    // location and the receipt, the posted flag and the calculation number, whole or nothing;
    // then the stock and card check (a warning only).
    bool Proknjizi(int& lngZipId);
    // The reversal at the prices the lines kept, the posted levellings made for it unposted and
    // deleted and the calculation number cleared, whole or nothing.
    bool Rasknjizi(int& lngZipId);

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

  private:
    bool knjiziStavke(const InternaPrijemnica& z);
    bool rasknjiziStavke(const InternaPrijemnica& z);
    // The header of a line, read with the line; 0 when the line is gone.
    int zaglavljeStavke(int sipId);

    DBAccess dba_;
};

}  // namespace zorel

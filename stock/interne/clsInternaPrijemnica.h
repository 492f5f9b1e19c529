// clsInternaPrijemnica: the internal receipt notes (Zint_Pri, Sint_Pri): header and line
// maintenance through the procedures, the lists the registers read, and the posting to stock
// (with the levelling of stock held at another selling price and the issue from an issuing
// location) and its reversal. Every member runs on cnBaza and joins the caller's transaction.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace zorel {

struct InternaPrijemnica;
struct StavkaInternePrijemnice;

class clsInternaPrijemnica {
  public:
    // ---- Headers. Dodaj: the new Zip_Id; -1 when the procedure gave none; 0 after a reported
    // error or a refused number. The ordinal and the number are taken at save under the lock of
    // the firm's year of the receipt's date, over the receipts outside the firm's own location
    // ("Nas lager"; a receipt of that location is counted over every receipt): a taken ordinal
    // becomes the next free one; a taken number gives way to the next free one when it is a
    // proposal, and is refused (PorukaDuplikataBroja) when typed over the dialog's proposal
    // strPredlozeniBrdok. Without a proposal (a receipt another document or an import makes)
    // the given number is one. Under per-location numbering of "INPRI" the number counts the
    // location's receipts only. What Dodaj stored is left in lngRedBr and strBrdok.
    int Dodaj(int lngZlgId, int lngMagId, int lngZlgIdIzlaz, int lngFlIdAkviziter, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, const QString& strNapomena,
              int lngKepoRedBr);
    int Dodaj(const InternaPrijemnica& z);
    // True when the header was written. An ordinal or number changed, or moved into another
    // year or location, that another receipt of its scope holds is refused and said
    // (blnOdbijenBroj); one kept as it stands stays, and a reversal copy keeps its receipt's
    // number.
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

    // ---- Numbering
    std::optional<QString> strPredlozeniBrdok;  // the dialog's proposal; none: no dialog
    int lngRedBr = 0;                           // what the last Dodaj stored
    QString strBrdok;
    bool blnOdbijenBroj = false;  // the last Dodaj or Izmeni refused a taken number and said so
    // The ordinal's scope: the firm's year of the date, outside "Nas lager" unless the receipt
    // is of it; the number's the same without reversal copies (a copy keeps its receipt's
    // number), within the location under per-location numbering, under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int zlgId, int zipId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int zlgId, int zipId = 0);
    // The next number ("0001/26") of the scope of a receipt of the location.
    static QString SledeciBroj(int zlgId);
    // The ordinal and number of a copy of the receipt (a reversal keeps the number), inside the
    // copy's transaction, under the numbering lock. False when it is missing; a database failure
    // raises Greska.
    bool BrojeviKopije(int lngZipId, bool storno, int& lngRedBr, QString& strBrdok);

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
    bool odbij(const QString& poruka);
    bool knjiziStavke(const InternaPrijemnica& z);
    bool rasknjiziStavke(const InternaPrijemnica& z);
    // The header of a line, read with the line; 0 when the line is gone.
    int zaglavljeStavke(int sipId);

    DBAccess dba_;
};

}  // namespace zorel

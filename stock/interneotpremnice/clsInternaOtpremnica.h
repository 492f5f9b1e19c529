// clsInternaOtpremnica: the internal dispatch notes (Zint_Otp, Sint_Otp): header and line
// maintenance through the procedures, the lists the register reads, the posting to stock (the
// issue from the sending location and, outside "BREM", the receipt into the receiving one) and
// its reversal, and the goods receipt made of a dispatch. Every member runs on cnBaza and joins
// the caller's transaction.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "stock/pozicije/UslovSLG.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zorel {

struct InternaOtpremnica;
struct StavkaInterneOtpremnice;

class clsInternaOtpremnica {
  public:
    // ---- Headers. Dodaj: the new Zio_Id; -1 when the procedure gave none; 0 after a reported
    // error or a refused number. The ordinal and the number are taken at save under the lock of
    // the firm's year of the dispatch's date, over the dispatches outside the firm's own
    // location ("Nas lager"; a dispatch of that location is counted over every dispatch): a
    // taken ordinal becomes the next free one; a taken number gives way to the next free one
    // when it is a proposal, and is refused (PorukaDuplikataBroja) when typed over the dialog's
    // proposal strPredlozeniBrdok. Without a proposal the given number is one. Under
    // per-location numbering of "INOTP" the number counts the location's dispatches only. What
    // Dodaj stored is left in lngRedBr and strBrdok.
    int Dodaj(int lngZlgId, int lngMagId, int lngZlgIdUlaz, int lngFlIdAkviziter, int lngZipId,
              int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
              const QDateTime& dtDatumKnjizenja, const QString& strNapomena);
    int Dodaj(const InternaOtpremnica& z);
    // True when the header was written (a failed procedure is false). An ordinal or number
    // changed, or moved into another year or location, that another dispatch of its scope holds
    // is refused and said (blnOdbijenBroj); one kept as it stands stays, and a reversal copy
    // keeps its dispatch's number.
    bool Izmeni(int lngZioId, int lngZlgId, int lngMagId, int lngZlgIdUlaz, int lngFlIdAkviziter,
                int lngZipId, int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
                const QDateTime& dtDatumKnjizenja, const QString& strNapomena);
    bool Izmeni(const InternaOtpremnica& z);
    // The header with its lines and their serial numbers; a posted dispatch is refused without
    // a message.
    bool Brisi(int lngZioId);
    int Izlistaj(const QDateTime& dtOd, const QDateTime& dtDo, int lngTrId);
    int Vidi(int lngZioId);
    int VidiElementarno(int lngZioId);
    // The header of rsZJedno's current row.
    InternaOtpremnica Zaglavlje() const;
    int IzlistajZaPrenosNaServerZaPrenos(const QDateTime& dtOd, const QDateTime& dtDo);

    // ---- Numbering
    std::optional<QString> strPredlozeniBrdok;  // the dialog's proposal; none: no dialog
    int lngRedBr = 0;                           // what the last Dodaj stored
    QString strBrdok;
    bool blnOdbijenBroj = false;  // the last Dodaj or Izmeni refused a taken number and said so
    // The ordinal's scope: the firm's year of the date, outside "Nas lager" unless the dispatch
    // is of it; the number's the same without reversal copies (a copy keeps its dispatch's
    // number), within the location under per-location numbering, under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int zlgId, int zioId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int zlgId, int zioId = 0);
    // The next number ("0001/26") of the scope of a dispatch of the location.
    static QString SledeciBroj(int zlgId);
    // The ordinal and number of a copy of the dispatch (a reversal keeps the number), inside the
    // copy's transaction, under the numbering lock. False when it is missing; a database failure
    // raises Greska.
    bool BrojeviKopije(int lngZioId, bool storno, int& lngRedBr, QString& strBrdok);

    // ---- Lines. A dispatch posted to stock takes no new line, loses none and changes none.
    bool BrisiStavku(int lngSioId);
    int DodajStavku(int lngZioId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                    double dblRabat, double dblProdCena);
    bool IzmeniStavku(int lngSioId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                      double dblRabat, double dblProdCena);
    int IzlistajStavke(int lngZioId);
    int VidiStavku(int lngSioId);
    std::vector<StavkaInterneOtpremnice> Stavke();

    // ---- Posting to stock in the common frame: the journal row first, then per line the issue
    // from the sending position (exactly one, else the whole posting fails), the line rewritten
    // with the position's average and selling price, and outside "BREM" the receipt into the
    // receiving location; the flag; whole or nothing. Then the stock and card check (a warning).
    bool Proknjizi(int& lngZioId);
    // The issue and the receipt reversed at the prices the posting kept on the line.
    bool Rasknjizi(int& lngZioId);

    // A goods receipt from the firm's own legal person into the sending location, one unposted
    // line per dispatch line, made whole or not at all; false when nothing was made.
    bool IskopirajInternuOtpremnicuUPrijemnicu(int lngZioId);

    // Every position of the location under the condition whose balance is above 0 (and that
    // `uzeti` takes, given its article), each a line after the dispatch's last one: the balance
    // at the average purchase and selling value per unit, no discount; whole or nothing. The
    // lines added, -1 on a failure.
    int DodajCeoLager(int lngZioId, int lngZlgId, const UslovSLG& uslov,
                      const std::function<bool(int robId)>& uzeti = {});

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

  private:
    bool odbij(const QString& poruka);
    bool knjiziStavke(const InternaOtpremnica& z);
    bool rasknjiziStavke(const InternaOtpremnica& z);
    // The header of a line, read with the line; 0 when the line is gone.
    int zaglavljeStavke(int sioId);
    // The line added without the posted check; its id.
    int dodajStavku(const StavkaInterneOtpremnice& st);

    DBAccess dba_;
};

}  // namespace zorel

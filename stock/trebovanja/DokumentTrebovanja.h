// DokumentTrebovanja: the one class of the five kinds of Trebovanja.h (requisitions, handovers,
// internal requisitions, loans, discharges): headers and lines through the kind's procedures,
// the lists of loans and of goods in use, and the posting to stock and its reversal in the
// common frame. The kind classes (clsTrebovanje, clsPredajnica, ...) give it the Part's
// signatures and the handover's own steps. Every member runs on cnBaza and joins the caller's
// transaction.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "stock/dokumenti/DokumentVrste.h"
#include "stock/trebovanja/Trebovanja.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace zorel {

class DokumentTrebovanja : public DokumentVrste {
  public:
    explicit DokumentTrebovanja(KodTrebovanja kod);

    const VrstaTrebovanja& vrsta() const { return vrsta_; }

    // ---- Headers. Dodaj: the new id, -1 when the procedure gives none, 0 after a reported
    // error or a refused number. Izmeni: true when the header was written, false after a
    // reported error or a refused number. The ordinal and the number are taken at save under the
    // lock of the firm's year of the document's date: a taken ordinal becomes the next free one;
    // a taken number gives way to the next free one when it is a proposal, and is refused
    // (PorukaDuplikataBroja) when typed over the dialog's proposal strPredlozeniBrdok. Without a
    // proposal (a requisition a handover makes, a transfer) the given number is one. What Dodaj
    // stored is left in lngRedBr and strBrdok. A change that changes the ordinal or number, or
    // moves it into another year, must find it free; one kept as it stands stays.
    int Dodaj(const Trebovanje& z);
    bool Izmeni(const Trebovanje& z);

    // ---- Numbering
    std::optional<QString> strPredlozeniBrdok;  // the dialog's proposal; none: no dialog
    int lngRedBr = 0;
    QString strBrdok;
    bool blnOdbijenBroj = false;  // the last Dodaj or Izmeni refused a taken number and said so
    // The ordinal's scope: the firm's year of the date; the number's the same without stornos
    // (a storno keeps its document's number), under the ordinal's lock.
    RedniBroj::Opseg OpsegRednogBroja(int godina, int id = 0) const;
    RedniBroj::Opseg OpsegBroja(int godina, int id = 0) const;
    // The firm's next number ("0001/26"; "001/26" for the narrower kinds).
    QString SledeciBroj() const;
    // The ordinal and number of a copy of the document (a storno keeps the number), inside the
    // copy's transaction, under the numbering lock. False when it is missing; a database failure
    // raises Greska.
    bool BrojeviKopije(int id, bool storno, int& redBr, QString& brDok);
    // The header with its lines, their serial-number movements and (requisitions and
    // handovers) its journal rows, in one guard; a posted handover is refused. False when
    // refused, missing or on an error (no message).
    bool Brisi(int id);
    // The firm's headers (internal requisitions: with an article type above 0, those carrying
    // such an article).
    int Izlistaj(int lngTrId = 0);
    int Vidi(int id);
    // The header of rsZJedno's current row.
    Trebovanje Zaglavlje() const;
    // The firm's headers of the period (requisitions, handovers, internal requisitions).
    int IzlistajZaPrenosNaServerZaPrenos(const QDateTime& dtOd, const QDateTime& dtDo);

    // ---- Lines. A posted requisition or handover refuses adding, changing and deleting them.
    int DodajStavku(const StavkaTrebovanja& s);
    bool IzmeniStavku(const StavkaTrebovanja& s);
    bool BrisiStavku(int id);
    int IzlistajStavke(int id);
    int VidiStavku(int id);
    // The lines of rsSlista.
    std::vector<StavkaTrebovanja> Stavke();

    // ---- Loans ("REV") and goods in use ("INTR"). Unit, worker and article: 0 every one, -1
    // none. A new set each; empty on an error.
    RecordSet IzlistajRobuSumarno(int lngOjId, int lngFlId, const QDateTime& dtOd,
                                  const QDateTime& dtDo, int lngTrId = 0);
    RecordSet IzlistajDuznike(int lngRobId, const QDateTime& dtOd, const QDateTime& dtDo,
                              int lngTrId = 0);
    RecordSet IzlistajDokumente(int lngRobId, int lngOjId, int lngFlId, const QDateTime& dtOd,
                                const QDateTime& dtDo);
    // Loans: the loan lines of the debtor in the location still on loan (Stanje above 0).
    RecordSet IzlistajIzborStavki(int lngZlgId = 0, int lngOjId = 0, int lngFlId = 0);

    // ---- Posting. Proknjizi: the journal check, then in one guard the journal row, every
    // line moved as the kind says with its prices written back, the posted flag; after the
    // commit the stock and card check. False when refused, already posted, a line was refused
    // or on a failure; nothing stays written then.
    bool Proknjizi(int& id);
    // Reverses every line at the prices it carries, clears the journal row and the flag.
    bool Rasknjizi(int& id);

  protected:
    bool proknjizi(int id, int dnevRedBr);
    // The handover's steps: before its lines inside the guard (false rolls back), after the
    // commit and the check.
    virtual bool preStavki(int id);
    virtual void posleKnjizenja(int id);
    // IzmeniStavku without the posted check, for the posting's own writes.
    bool izmeniStavkuUKnjizenju(const StavkaTrebovanja& s);
    // The line's serial-number movement brought to its quantity.
    void uskladiSerijskeBrojeve(const StavkaTrebovanja& s);
    void prijavi(const std::exception& e, const char* clan) const;

    DBAccess dba_;

  private:
    bool odbij(const QString& poruka);
    RecordSet brojDokumenta(int id) const;
    bool knjiziStavke(int id);
    bool rasknjiziStavke(int id);
    bool ucitaj(int id, Trebovanje& z);

    const VrstaTrebovanja& vrsta_;
    KodTrebovanja kod_;
};

// The headers' positional add and change of the kinds that name a work order (requisitions,
// handovers) and of those that do not (loans, discharges).
class DokumentSaNalogom : public DokumentTrebovanja {
  public:
    using DokumentTrebovanja::Dodaj;
    using DokumentTrebovanja::DodajStavku;
    using DokumentTrebovanja::DokumentTrebovanja;
    using DokumentTrebovanja::Izmeni;
    using DokumentTrebovanja::IzmeniStavku;
    int Dodaj(int lngZlgId, int lngMagId, int lngOjId, int lngFlId, int lngZnlId, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, const QString& strNapomena) {
        return Dodaj(napraviTrebovanje(0, lngZlgId, lngMagId, lngOjId, lngFlId, lngZnlId, lngRedBr,
                                       strBrDok, dtDatum, strNapomena));
    }
    bool Izmeni(int lngId, int lngZlgId, int lngMagId, int lngOjId, int lngFlId, int lngZnlId,
                int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
                const QString& strNapomena) {
        return Izmeni(napraviTrebovanje(lngId, lngZlgId, lngMagId, lngOjId, lngFlId, lngZnlId,
                                        lngRedBr, strBrDok, dtDatum, strNapomena));
    }
};

class DokumentBezNaloga : public DokumentTrebovanja {
  public:
    using DokumentTrebovanja::Dodaj;
    using DokumentTrebovanja::DodajStavku;
    using DokumentTrebovanja::DokumentTrebovanja;
    using DokumentTrebovanja::Izmeni;
    using DokumentTrebovanja::IzmeniStavku;
    int Dodaj(int lngZlgId, int lngMagId, int lngOjId, int lngFlId, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, const QString& strNapomena) {
        return Dodaj(napraviTrebovanje(0, lngZlgId, lngMagId, lngOjId, lngFlId, 0, lngRedBr,
                                       strBrDok, dtDatum, strNapomena));
    }
    bool Izmeni(int lngId, int lngZlgId, int lngMagId, int lngOjId, int lngFlId, int lngRedBr,
                const QString& strBrDok, const QDateTime& dtDatum, const QString& strNapomena) {
        return Izmeni(napraviTrebovanje(lngId, lngZlgId, lngMagId, lngOjId, lngFlId, 0, lngRedBr,
                                        strBrDok, dtDatum, strNapomena));
    }
};

}  // namespace zorel

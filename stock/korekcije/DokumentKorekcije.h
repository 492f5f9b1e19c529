// DokumentKorekcije: the one class of the three kinds of Korekcije.h (shortages, surpluses,
// write-offs): headers and lines through the kind's procedures, the output VAT book's list, and
// the posting to stock with its automatic levelling and the reversal, in the common frame. The
// kind classes (clsManjak, clsVisak, clsRashod) give it the positional signatures. Every member
// runs on cnBaza and joins the caller's transaction.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "stock/dokumenti/DokumentVrste.h"
#include "stock/korekcije/Korekcije.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace zorel {

class DokumentKorekcije : public DokumentVrste {
  public:
    explicit DokumentKorekcije(KodKorekcije kod);

    const VrstaKorekcije& vrsta() const { return vrsta_; }

    RecordSet rsKIR;  // the output VAT book's list (shortages, write-offs)

    // ---- Headers. Dodaj: the new id, -1 when the procedure gives none, 0 after a reported
    // error or a refused number; the firm is the sign-in's. Izmeni: true when written, false
    // after a reported error or a refused number. The ordinal and the number are taken at save
    // under the lock of the firm's year of the document's date: a taken ordinal becomes the next
    // free one; a taken number gives way to the next free one when it is a proposal, and is
    // refused (PorukaDuplikataBroja) when typed over the dialog's proposal strPredlozeniBrdok.
    // Without a proposal (a document a stocktaking makes) the given number is one. What Dodaj
    // stored is left in lngRedBr and strBrdok. A change that changes the ordinal or number, or
    // moves it into another year, must find it free; one kept as it stands stays, and a storno
    // copy keeps its document's number.
    int Dodaj(const Korekcija& z);
    bool Izmeni(const Korekcija& z);

    // ---- Numbering
    std::optional<QString> strPredlozeniBrdok;  // the dialog's proposal; none: no dialog
    int lngRedBr = 0;
    QString strBrdok;
    bool blnOdbijenBroj = false;  // the last Dodaj or Izmeni refused a taken number and said so
    // The ordinal's scope: the firm's year of the date; the number's the same without stornos
    // (a storno keeps its document's number), under the ordinal's lock.
    RedniBroj::Opseg OpsegRednogBroja(int godina, int id = 0) const;
    RedniBroj::Opseg OpsegBroja(int godina, int id = 0) const;
    // The firm's next number ("001/26").
    QString SledeciBroj() const;
    // The ordinal and number of a copy of the document (a storno keeps the number), inside the
    // copy's transaction, under the numbering lock. False when it is missing; a database failure
    // raises Greska.
    bool BrojeviKopije(int id, bool storno, int& redBr, QString& brDok);
    // The header with its lines, their serial-number movements and (shortages, surpluses) its
    // journal rows, in one guard. False when posted, missing or on an error (no message).
    bool Brisi(int id);
    int Izlistaj();
    int Vidi(int id);
    Korekcija Zaglavlje() const;

    // ---- Lines; a posted document refuses adding, changing and deleting them, writing nothing.
    int DodajStavku(const StavkaKorekcije& s);
    // A line of a header the caller made in its transaction, whose id nobody reads: on
    // PostgreSQL it goes with the next statement waited for (kept user activities name the
    // line, so then it is added as DodajStavku adds it). false on a failure (reported).
    bool PosaljiStavku(const StavkaKorekcije& s);
    bool IzmeniStavku(const StavkaKorekcije& s);
    bool BrisiStavku(int id);
    int IzlistajStavke(int id);
    int VidiStavku(int id);
    std::vector<StavkaKorekcije> Stavke();

    // One row per document, rate and tax position of the period; an invalid or the zero date
    // is open (1900 to 2900). Shortages and write-offs.
    int IzlistajZaKIR(const QDateTime& dtOd, const QDateTime& dtDo);

    // ---- Posting in the common frame: the journal check, then in one guard the levelling of
    // the lines whose selling price differs from their position's (shortage and write-off on
    // a location at selling prices), every line issued at the average (or, surplus, received at
    // its position's prices) and rewritten with the prices it moved at, the journal row, the
    // flag; the stock and card check after the commit. False when refused, already posted or
    // failed; nothing stays written then.
    bool Proknjizi(int& id);
    // The journal row cleared, each line reversed at its prices, the flag cleared and the
    // levellings made for the document unposted and deleted, in one guard. Only the write-off
    // asks the journal first.
    bool Rasknjizi(int& id);

  private:
    bool odbij(const QString& poruka);
    RecordSet brojDokumenta(int id) const;
    bool knjiziStavke(int id);
    bool rasknjiziStavke(int id);
    bool nivelisi(const Korekcija& z, const std::vector<StavkaKorekcije>& stavke);
    bool ucitaj(int id, Korekcija& z);
    bool izmeniStavkuUKnjizenju(const StavkaKorekcije& s);
    void uskladiSerijskeBrojeve(const StavkaKorekcije& s);
    void odbijenaStavka(const StavkaKorekcije& s) const;

    DBAccess dba_;
    const VrstaKorekcije& vrsta_;
    KodKorekcije kod_;
};

}  // namespace zorel

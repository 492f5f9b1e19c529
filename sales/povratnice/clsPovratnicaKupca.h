// clsPovratnicaKupca: the customer return ("IPOV") and its lines: the only writer of Zi_Pov and
// Si_Pov, its posting to stock (with the levelling of an invoice-linked return into a location
// kept at selling prices) and the book letter that lowers what the buyer owes.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// A return's header as the add and change procedures take it; ids of 0 mean none.
struct PovratnicaKupca {
    int plId = 0, pjIdKupca = 0, flId = 0, flIdProdavac = 0, zlgId = 0, magId = 0, zirId = 0,
        redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
    // The number the dialog proposed when it opened (empty: none): a number still equal to it
    // at the add is a proposal, taken again under the numbering lock.
    QString predlogBrDok;
};

class clsPovratnicaKupca {
  public:
    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

    // -1 when the return went with its lines; 0 when it is posted (no message) or on an error.
    int Brisi(int lngZipId);
    // A new return's proposals: the next ordinal and number of the firm in the current year.
    static PovratnicaKupca Predlog();
    // The new Zip_Id of the active firm's return; -1 when the procedure gave none, 0 when
    // refused or after a reported error. The ordinal and the number are taken under one lock
    // of the firm and the year of the date: a taken ordinal, and a proposed number another
    // return took meanwhile, become the next free ones (z then holds what was stored); a typed
    // number that is taken is refused with "Broj dokumenta ve} postoji !", nothing written.
    int Dodaj(PovratnicaKupca& z);
    // -1; 0 after a reported error; kOdbijeno when a changed ordinal or number (or one moved into
    // another year) is taken in its scope (told as by Dodaj, nothing written). A posted return
    // may change (buyer, invoice, number, ...); a number kept as it stands stays.
    int Izmeni(int lngZipId, const PovratnicaKupca& z);
    static constexpr int kOdbijeno = 1;
    // A copy of the return in one transaction: the next ordinal of the year of its date, lines
    // numbered 1..n, not posted. A storno (marked, quantities negated) and a copy of a storno
    // keep the number; another copy takes the next free number. The copy's id; Greska on a
    // failure (nothing written).
    static int Kopiraj(int lngZipId, bool storno);

    // The numbering scopes: the firm and the year of the date, the return lngZipId left out; the
    // number's (stornos outside it, every year with sveGodine: a proposal carries the current
    // year's suffix whatever the date) under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZipId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngZipId = 0, bool sveGodine = false);
    // The next number with the current year's suffix that no return of any date has.
    static QString SledeciBroj();
    // The lists and reads; a failure leaves the record set as it was.
    int Izlistaj();
    int Vidi(int lngZipId);
    // The header of rsZJedno's current row.
    PovratnicaKupca Zaglavlje() const;
    int IzlistajStavke(int lngZipId);
    int IzlistajStavkeZaOdobrenje(int lngZipId);
    int VidiStavku(int lngSipId);
    // -1 when the line and its serial-number movements went; 0 when its return is posted (no
    // message) or on an error.
    int BrisiStavku(int lngSipId);
    // The new Sip_Id; 0 when the return is posted or on an error (reported).
    int DodajStavku(int lngZipId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                    double dblProdCena);
    // -1; 0 when the return is posted or on an error (reported). The serial-number movement
    // follows the quantity as an issue of minus it where serial numbers are kept.
    int IzmeniStavku(int lngSipId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                     double dblProdCena);
    // Posting to stock and back in the common stock frame; -1 on success, 0 otherwise.
    int Proknjizi(int& lngZipId);
    int Rasknjizi(int& lngZipId);
    // The book letter "Povrat robe" of kind "POV" with one negative invoice link per row of the
    // value split, in one transaction, then the question whether to open it. The letter's id;
    // 0 when none was made.
    int NapraviKnjiznoOdobrenje(int lngZipId);

  private:
    // The line's stored values as a posting rewrites them, inside the caller's transaction;
    // Greska on an error.
    void upisiStavku(int lngSipId, int lngRobId, int lngRedBr, double dblKolicina, double dblCena,
                     double dblProdCena);
    bool proknjizena(int lngZipId);
    // Under the lock, in the change's transaction: the refusal's message when the changed or
    // moved ordinal or number is taken (empty: free); `pomeren` says which moved.
    QString proveriIzmenu(int lngZipId, const PovratnicaKupca& z, bool& pomerenRbr,
                          bool& pomerenBroj);
    DBAccess dba_;
};

}  // namespace zorel

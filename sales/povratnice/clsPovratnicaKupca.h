// clsPovratnicaKupca: the customer return ("IPOV") and its lines: the only writer of Zi_Pov and
// Si_Pov, its posting to stock (with the levelling of an invoice-linked return into a location
// kept at selling prices) and the book letter that lowers what the buyer owes.
#pragma once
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
};

class clsPovratnicaKupca {
  public:
    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

    // -1 when the return went with its lines; 0 when it is posted (no message) or on an error.
    int Brisi(int lngZipId);
    // The new Zip_Id of the active firm's return; -1 when the procedure gave none, 0 after a
    // reported error.
    int Dodaj(const PovratnicaKupca& z);
    // -1; 0 after a reported error. A posted return may change (buyer, invoice, number, ...).
    int Izmeni(int lngZipId, const PovratnicaKupca& z);
    // The lists and reads; a failure leaves the record set as it was.
    int Izlistaj();
    int Vidi(int lngZipId);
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
    DBAccess dba_;
};

}  // namespace zorel

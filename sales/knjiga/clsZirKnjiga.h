// clsZirKnjiga: an outgoing invoice as an entry of the invoice book, as far as the partner
// accounts load, change and delete one invoice and the closing of advances reads its values.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZirKnjiga {
  public:
    int lngZirId = 0, lngPlId = 0, lngFlId = 0;
    int lngPorId = -1;  // -1 when the entry has no single rate
    int lngRedBr = 0;
    QString strBrdok;
    QDateTime datDatum, datValuta;
    double dblVrednost = 0;
    double dblPorez = 0;
    bool blnProknjizenoRob = false;

    // A value-only invoice (no lines) of the active firm from the variables, logged: the buyer
    // (a legal or a natural person), the dates, the ordinal, the number, the value to the cent
    // and the rate when one is set. A buyer, a date and a number are required, else their
    // message (title "Izlazni ra~un") and 0. The new Zir_Id; -1 on a database error.
    int Dodaj();
    // The invoice into the variables; false when it is missing or on an error.
    bool PostaviSvojstva(int lngZirId);
    // The dates and the value back to the invoice, logged; the id, -1 on a database error.
    int Izmeni(int lngZirId);
    // The invoice with what hangs on it and its journal rows, in one transaction; false
    // (rolled back) on a database error, for example when payments are linked to it.
    bool Brisi(int lngZirId);

    RecordSet rsLista;
    // The active firm's invoices with a balance above 0 at their due date (what money
    // documents dated up to it paid, and the reducing letters up to it, taken off) and no
    // interest calculation other than lngZokId (0: none at all); one buyer when its id is
    // above 0; by Zir_Datum.
    void NapuniListuZaObracunKamata(int lngZokId, int lngPlId, int lngFlId);
    // The buyer's invoices of the active firm whose value exceeds what their payment links
    // paid (Zir_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Vrednost, Placeno), by Zir_Datum;
    // the condition is not used. 0; -1 (after a message) on an error.
    int DajNeplaceneRacune(int& lngPlId, const QString& strUslov = {});
    // The closing rows of the advance (Zir_Avansi) with their invoices, one row per closing
    // row: Zira_Id, Zir_Id, Zir_Br_Dok, Zir_Datum, Zir_Vrednost, Zir_Placeno (what the
    // invoice's payment links paid), Zira_Iznos, Por_Stopa of the row's rate. 0.
    int NapuniListuPoAvansnomRacunu(int lngZiaId);
    // The active firm's invoices (of one buyer when its id is above 0; with the flag, none that
    // stands in a pledge) with Naziv, Pisma (reducing book letters), Zir_Placeno (payments from
    // statement lines) and Saldo, by Zir_Datum.
    void NapuniListuZaIzbor(int lngPlId, int lngFlId, bool blnIzbacitiZaloge);
};

}  // namespace zorel

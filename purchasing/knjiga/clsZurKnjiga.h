// clsZurKnjiga: the incoming invoice book's header class: the cost split total that the goods
// invoices use, and one invoice loaded, changed and deleted as the partner accounts do it.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZurKnjiga {
  public:
    int lngZurId = 0, lngPlId = 0, lngFlId = 0, lngPjIdDobavljaca = 0, lngPjIdKomitenta = 0;
    int lngZuprId = 0, lngTurId = 0, lngPorId = 0, lngZlgId = 0, lngValId = 0, lngOjId = 0;
    int lngZnlId = 0, lngUgoId = 0, lngNplId = 0;
    int lngRedBr = 0;
    QString strBrDok, strDelovodniBroj, strNapomena;
    QDateTime datDatum, datValuta, datDatumKnjizenja, datDatumPDV, datDatumPrijema;
    double dblVrednost = 0, dblPorez = 0, dblKurs = 0, dblInoOsnovica = 0;
    bool blnPDV = false, blnObracunatPDV = false, blnStorno = false, blnInostrani = false;
    bool blnReeksport = false, blnProknjizenoRob = false, blnProknjizenoFin = false;
    // Computed when loading: paid (in the invoice's currency too), approved by book letters,
    // closed by advances, the number of cost rows.
    double dblZurPlaceno = 0, dblZurPlacenoDev = 0, dblOdobreno = 0, dblZatvoreno = 0;
    int lngBrojTroskova = 0;

    // The defaults of a new entry of the series (foreign or domestic): the next ordinal among
    // the firm's entries of the series posted in today's year, every date today, payment by
    // transfer. False on an error.
    bool PostaviInicijalneVrednosti(bool blnInostrani);
    // The firm's entry of that ordinal with the latest invoice date; 0 when none, -1 on an
    // error.
    int NadjiIdPoRednomBroju(int lngRedBr);

    // Totals the invoice's cost split into its header: the value and the tax become the sums
    // of the split's rows; an invoice without a split keeps both. False on an error.
    bool SabiranjeTroskova(int lngZurId);

    // An entry of the active firm from the variables, logged (kind 1); payment by transfer
    // when none is given. After the supplier, date and number checks
    // (their message, title "Ulazni ra~un", and 0) the new Zur_Id; -1 on a database error.
    int Dodaj();
    // The invoice into the variables with what is paid, approved, closed and split; a missing
    // id reads as none (-1). False when it is missing or on an error.
    bool PostaviSvojstva(int lngZurId);
    // The variables back to the invoice (its firm, own unit and stock location kept; no
    // payment method is Null), after the supplier, date and number checks (their message and
    // 0); a changed rate rescales the items and cost rows with the save, or neither is kept.
    // The id, -1 on a database error.
    int Izmeni(int lngZurId);
    // The invoice and its journal rows, in one transaction; false (nothing removed) while it
    // is posted, has payment links, advance closings or book-letter lines, and on an error.
    bool Brisi(int lngZurId);

    RecordSet rsLista;  // the current list

    // The firm's entries for choosing an invoice, with the supplier's name and what is paid;
    // only that legal person's when lngPlId is above 0. A failed list keeps the last one.
    void NapuniListuZaIzbor(int lngPlId);
    // All the firm's entries, for choosing a dependent-cost invoice.
    void NapuniListuZaIzborZaZavisneTroskove();

    // A goods invoice: it has items, is posted to stock or has goods receipts.
    bool DaLiJeRacunRobni(int lngZurId);
    // The invoice has cost rows.
    bool DaLiRacunImaSlozeneTroskove(int lngZurId);
    // The invoice is a dependent cost of a goods invoice.
    bool DaLiJeRacunZavisniTrosak(int lngZurId);

  private:
    void izracunajIznose();
    DBAccess dba_;
};

}  // namespace zorel

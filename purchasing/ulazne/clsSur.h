// clsSur: the items of an incoming goods invoice (Su_Rac), its fields those of
// StavkaUlaznogRacuna, loaded and saved through the procedures generated from their declaration.
// Saving an item computes its net price and value, keeps its serial-number movement and the
// invoice's cost split in step; no item of an invoice posted to stock is added, changed or
// deleted. A caller reuses one instance for many items; the properties stay between calls.
#pragma once
#include "data/RecordSet.h"
#include "purchasing/ulazne/UlazniRacun.h"

#include <QString>

namespace zorel {

class clsSur : public StavkaUlaznogRacuna {
  public:
    clsSur();
    ~clsSur();
    clsSur(const clsSur&) = delete;
    clsSur& operator=(const clsSur&) = delete;

    double dblPorucenaKolicina = 0;

    RecordSet rsLista;
    RecordSet rsCena;  // the supplier's last prices (DajPoslednjuCenuDobavljaca)

    // Defaults of a new item of the invoice: the next ordinal, amounts 0. False on an error.
    bool PostaviInicijalneVrednosti(int& lngZurId);
    // One item with its article, tax rate, ordered quantity and serial number; false on an error
    // or a missing item.
    bool PostaviSvojstva(int lngSurId);
    // The same from the current row of rsLista (NapuniListu reads the same columns), without
    // the ordered quantity.
    void PostaviSvojstvaIzReda(const RecordSet& red);
    // The item's own columns and the article's goods type only.
    bool PostaviElementarnaSvojstva(int lngSurId);
    // The invoice's items in ordinal order; a failure shows "Gre{ka pri osve`avanju.".
    void NapuniListu(int& lngZurId);
    // The same rows with the items' own columns and the article's customs rate and goods type
    // only, for a tool that changes every item: a failure raises.
    void NapuniListuZaIzmenu(int lngZurId);
    // The lines of the invoice's purchase calculation: its own items while no goods receipt is
    // linked, and the linked receipts' lines.
    void NapuniListuZaKalkulaciju(int lngZurId);
    // The new Sur_Id; -1 when the invoice is posted to stock or on an error. The item is stored
    // with deductible VAT and no dependent cost; blnSumirati re-forms its cost group.
    int Dodaj(int lngZurId, bool blnSumirati);
    // Saves the item from the properties; the id, -1 when posted or on an error.
    int Izmeni(int lngSurId, bool blnSumirati);
    // The same for an item loaded from `red`, its row of NapuniListu read in the running
    // transaction, by a tool that has checked in that transaction that the invoice is not posted
    // (RacunProknjizen) and keeps the item's article and tax rate: no read of its own.
    int IzmeniIzListe(const RecordSet& red);
    // Whether the invoice is posted to stock.
    static bool RacunProknjizen(int lngZurId);
    // A save's entry of the item in the user-activity log (when it is kept).
    static void ZabeleziIzmenu(int lngSurId);
    // The dependent cost a save stores: a return's is negative, whatever the sign given.
    static double ZavisniTrosakZaUpis(double dblKolicina, double dblZavTr);
    // False when the invoice is posted or on an error.
    bool Brisi(int lngSurId);
    // Rescales every item's purchase price and the hand-entered cost rows by the new rate over
    // the old one, and rebuilds the split. An old rate of 0, or a new one of 0 or less, changes
    // nothing.
    void ObradaPromeneKursa(int lngZurId, double dblStariKurs, double dblNoviKurs);
    void FormirajTroskove(int lngSurId, int lngZurId, int lngTrId, int lngPorId, bool blnOdbijaPDV);
    // Items are posted with their invoice: always false.
    bool Proknjizi(int& lngSurId);
    double SumirajVrednosti(int lngZurId);
    int DajZurID(int lngSurId);
    // The supplier's last purchase price of the article on the active firm's other invoices,
    // newest invoice first (the rows stay in rsCena); 0 when none.
    double DajPoslednjuCenuDobavljaca(int lngZurId, int lngPlId, int lngRobId);
    // The first item of the invoice with the article; 0 when none.
    int RobaVecPostojiNaRacunu(int lngZurId, int lngRobId);

  private:
    bool proknjizen(int zurId);
    void ucitaj(const RecordSet& rs);
    // Izmeni's write, given the group the stored item is in; with the item's row read in the
    // running transaction, only what differs from it.
    int upisi(int surId, int stariRob, int stariPor, bool staroOdbija, int zurId, bool sumirati,
              const RecordSet* red);
};

}  // namespace zorel

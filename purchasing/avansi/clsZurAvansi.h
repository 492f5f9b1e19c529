// clsZurAvansi: an incoming advance invoice (Zua_Rac): numbering in the firm's year, the
// checks, add, change and delete, the loader and the firm's list with what is paid and closed.
#pragma once
#include "core/RedniBroj.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZurAvansi {
  public:
    int lngZuaId = 0, lngPlId = -1, lngUgoId = -1, lngTurId = -1, lngPorId = -1, lngRedBr = 0;
    QString strPL, strPIB, strMesto, strBrUgo, strNazivUgo, strTurNaziv, strTurOznaka, strPorez;
    QString strBrdok, strNapomena;
    bool blnOdbijaPDV = false, blnPDV = false, blnProknjizenoFin = false;
    double dblStopa = 0, dblVrednost = 0, dblPorez = 0, dblZurPlaceno = 0, dblZatvoreno = 0;
    int lngBrojTroskova = 0;
    QDateTime datDatum;
    // The user chose to keep an ordinal another advance of the year has (the dialog's "Ne").
    bool blnPonovljenRedniBroj = false;
    RecordSet rsLista;

    // The next ordinal of the firm's advances dated this year; no supplier, contract, number
    // or note, today's date, value 0. False on an error.
    bool PostaviInicijalneVrednosti();
    // The advance with its supplier (with or without a place), rate, cost type, contract and
    // what is paid, closed and split; false when it cannot be read.
    bool PostaviSvojstva(int lngZuaId);
    // The firm's advances; with lngPorId not 0 those of that rate or of none (Vrednost_Po_Stopi
    // then the value less the tax for an advance with a rate). A failed query keeps the last
    // list (after "Gre{ka pri osve`avanju.").
    void NapuniListu(int lngPorId);
    // After the checks (their message, title "Ulazni avansni ra~un", and 0) the id; -1 on an
    // error or a missing row. The posted flag is never written. An ordinal kept as it stands
    // stays; one changed, or moved into another year, that another advance of that year holds
    // is refused ("Redni broj ve} postoji !", 0, nothing written) unless blnPonovljenRedniBroj.
    int Izmeni(int lngZuaId);
    // The advance with its cost rows, in one transaction; false (nothing removed) while it is
    // posted, closing rows or payment links name it, or on an error.
    bool Brisi(int lngZuaId);
    // A new advance of the active firm; after the checks the new id, -1 on an error. The
    // ordinal is given at save under the lock of the firm's year of datDatum: a taken one
    // becomes the next free one, left in lngRedBr, unless blnPonovljenRedniBroj.
    int Dodaj();
    // The ordinal's scope: the firm's advances dated in the year; zuaId left out.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int zuaId = 0);
    bool DaLiRacunImaSlozeneTroskove(int lngZuaId);

    // ---- Closing by incoming invoices (Zur_Avansi)
    // Every closing row of the pair, in one transaction.
    bool RazveziSaRedovnimRacunom(int lngZuaId, int lngZurId);
    // One transaction: a pair already linked is left as it is (true); otherwise one row per
    // rate, of the invoice's cost rows when what the advance leaves open covers what the
    // invoice leaves open, else of the advance's cost rows scaled to what it leaves open.
    // dblIznos is the caller's proposal.
    bool PoveziSaRedovnimRacunom(int lngZuaId, int lngZurId, double dblIznos);
    // The row's amount; refused (false, the row as it was) when negative or above what the
    // advance or the invoice leave open without it; false also when no row matched.
    bool ZatvoriAvans(int lngZuraId, double dblIznos);
    // One row per closing row of the invoice, with the advance, its supplier, contract, what
    // is paid and the closing row's rate.
    void NapuniListuPoRedovnomRacunu(int lngZurId);
    // The firm's advances for the chooser, only the supplier's when lngPlId > 0; closed and
    // posted ones too.
    void NapuniListuZaIzbor(int lngPlId);

  private:
    bool odbijen() const;
};

namespace avansi {
// Zua_Vrednost of the advance less its closing rows, the row zuraId left out.
double OtvorenoUlaznog(int zuaId, int zuraId = 0);
}  // namespace avansi

}  // namespace zorel

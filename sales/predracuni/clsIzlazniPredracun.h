// clsIzlazniPredracun: the outgoing pre-invoice header (Zi_Pred). It proposes the ordinal and
// number of a new pre-invoice of either kind (wholesale with a stock location, retail without),
// checks and saves a header, loads one into its properties, lists pre-invoices by typed
// criteria, deletes one with its items and schedule lines, and makes an outgoing invoice or a
// retail invoice of one. A pre-invoice moves no stock and posts nothing.
#pragma once
#include "core/RedniBroj.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zorel {

// The list's criteria, in place of a WHERE text; each one set narrows the list.
struct UslovZipr {
    std::optional<bool> maloprodajni;  // retail (no stock location) or wholesale
    std::optional<int> plId;           // the legal-person buyer
    // Wholesale ones whose value is above the summed value of the invoices pointing to them.
    bool otvorenZaRacun = false;
    // Ones no retail invoice points to.
    bool otvorenZaMaloprodajni = false;
};

class clsIzlazniPredracun {
  public:
    // ---- Properties
    bool blnGotovinski = false;  // kept for its callers; nothing sets or reads it
    int lngZiprId = 0;
    int lngPlId = -1, lngFlId = -1, lngNplId = 0, lngTrId = 0;
    int lngRedBr = 0;
    QString strBrdok;
    // The number as proposed (PostaviInicijalneVrednosti), to tell a number left as proposed
    // from a typed one; empty for a stored pre-invoice.
    QString strPredlozeniBrdok;
    QDateTime datDatum, datValuta, datRokVazenja;
    QString strBrIzjave;
    QDateTime datDatIzj;
    double dblVrednost = 0;
    QString strNapomena;
    // Loaded only: the names of what the header points to.
    QString strPiBKupca, strBrDokRacuna, strPL, strFl, strTekuciRacun, strTrBroj, strBanka;
    bool blnImaPorez = true;
    QString strNacinPlacanja, strNacinIsporuke, strMestoIsporuke, strOsnov, strOsoba;
    int lngZlgId = 0, lngMagId = 0;
    QString strLager, strMagacin;
    // Never computed: no part of the program asks for a pre-invoice's tax totals.
    double dblIznosBezPoreza = 0, dblUkupanIznosPoreza = 0, dblIznosPorezaZaUplatu = 0;
    bool blnIno = false;
    double dblKurs = 1;
    int lngValId = 0;
    QString strValNaziv, strValOznaka;

    RecordSet rsLista;  // the last list filled

    // A new pre-invoice of the kind: the next ordinal and number of the firm, the year of today
    // and the kind; ids -1, today's dates, VAT on, rate 1, currency 1. False on an error.
    bool PostaviInicijalneVrednosti(bool blnMlp);
    // False when the row is missing or on an error.
    bool PostaviSvojstva(int lngZiprId);
    // The firm's pre-invoices that meet the criteria, one row per linked invoice (Zir_Red_Br,
    // Zim_Red_Br of what points to it) with Zipr_Placeno, the sum of its payment links. A
    // failure shows "Gre{ka pri osve`avanju." and keeps the list.
    void NapuniListu(const UslovZipr& uslov = {});
    // The firm's wholesale pre-invoices for choosing (no invoice columns).
    void NapuniListuZaIzbor(const UslovZipr& uslov = {});
    // Kept for their callers, though no part of the program calls them: pre-invoices carry no
    // purchase value or consignment sign-off to list or sum. Both lists leave rsLista empty;
    // IzracunajPorez sets the three tax amounts to 0.
    void NapuniListuZaPorez();
    void NapuniListuZaPrenos();
    void IzracunajPorez(int lngZiprId);
    // The new Zipr_Id; 0 refused by the check (after its message); -1 on an error. The ordinal
    // and number are taken at save under the numbering lock of the firm, the year of the date
    // and the kind: a taken ordinal becomes the next free one, a taken number left as proposed
    // the next free number (both written back to lngRedBr and strBrdok); a taken number typed
    // is refused with "Broj dokumenta ve} postoji !", nothing written.
    int Dodaj();
    // The id; 0 refused; -1 on an error or a missing row. Zipr_Vrednost is the items' sum. An
    // ordinal or number changed, or moved into another year or kind, must be free there ("Redni
    // broj ve} postoji !", "Broj dokumenta ve} postoji !"); one kept as it stands stays.
    int Izmeni(int lngZiprId);
    // The next number of the kind among the pre-invoices dated in the year, "0001/26" with this
    // year's suffix.
    static QString SledeciBroj(bool blnMlp, int intGodina);
    // The header with its items and schedule lines in one transaction; false (nothing removed)
    // while an invoice, a retail invoice or a payment link points to it, or on an error.
    bool Brisi(int lngZiprId);
    // Zipr_Ima_Porez of the pre-invoice; false for Null or a missing row.
    static bool ImaPorez(int lngZiprId);
    // Whether an outgoing invoice was made from the pre-invoice.
    static bool ImaRacun(int lngZiprId);

    // ---- Invoices made of a pre-invoice, each whole or not at all.
    // An outgoing invoice in the series of the pre-invoice's foreign flag, due as a new invoice
    // for the buyer (the pre-invoice's due date when still ahead): the new Zir_Id; 0
    // when the invoice's check refused the header (after its message; nothing written); -1 on
    // an error. Invoices linked before are detached once the new one is whole.
    int NapraviRacun(int lngZiprId);
    // A retail invoice with each item's location and discount, its bank-transfer payment row
    // holding the total: the new Zim_Id; -1 on an error or without the retail folder.
    int NapraviMaloprodajniRacun(int lngZiprId);
    // The retail invoice lngZimId filled with the buyer and items (each with its own location
    // and discount, the price unrounded): lngZimId; -1 on an error or without the retail folder.
    int PopuniMaloprodajniRacun(int lngZiprId, int lngZimId);

    // The numbering scopes of the pre-invoice as its properties place it (the year of datDatum,
    // the kind by lngZlgId), the pre-invoice lngZiprId left out; both share one lock.
    RedniBroj::Opseg OpsegRednogBroja(int lngZiprId) const;
    RedniBroj::Opseg OpsegBroja(int lngZiprId) const;

  private:
    bool Proveri() const;
    // What a change does to the numbering: which of the ordinal and the number it changes or
    // moves into another year or kind, and the message of a refusal (empty: free there).
    struct IzmenaBrojeva {
        bool redBr = false, broj = false;
        QString odbijeno;
    };
    IzmenaBrojeva proveriIzmenu(int lngZiprId) const;
};

}  // namespace zorel

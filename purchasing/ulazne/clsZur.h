// clsZur: the incoming goods invoice header (Zu_Rac), its fields those of UlazniRacun, loaded and
// saved through the procedures generated from their declaration. It proposes the ordinal of a new
// invoice, saves, loads, lists and deletes headers, computes the input VAT, follows an
// exchange-rate change, copies an invoice into a goods receipt, rebuilds the cost split and posts
// the invoice to stock and back. A caller reuses one instance for many invoices.
#pragma once
#include <functional>
#include "core/Pitanja.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "purchasing/ulazne/UlazniRacun.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>

namespace zorel {

// The cost types of the non-deductible goods groups of a split, by the goods type's mark
// (trimmed, upper case): the book's, else the user's choice; 0 when none was chosen.
using TipoviNeodbitnih = std::map<QString, int>;

// A rebuild given the cost types met a group's mark with neither a chosen type nor the book's:
// refused, the mark named, since no chooser may open inside the caller's write.
class NedostajeTipTroska : public Greska {
  public:
    explicit NedostajeTipTroska(const QString& oznaka);
};

// The register's criteria, in place of a condition text; each one set narrows the list.
struct UslovZur {
    std::optional<QDateTime> od, doDatuma;  // Zur_Datum, both days included
    std::optional<QDateTime> knjOd, knjDo;  // Zur_Datum_Knjizenja, both days included
    std::optional<int> zurId;               // the one invoice
    std::optional<int> plId, flId, zlgId, godina;
    std::optional<bool> ino, proknjizeno, proknjizenoFin;
};

class clsZur : public UlazniRacun {
  public:
    clsZur();
    ~clsZur();
    clsZur(const clsZur&) = delete;
    clsZur& operator=(const clsZur&) = delete;

    // The user chose to keep an ordinal the check found taken: Dodaj stores it as it is; else
    // a taken ordinal becomes the next free one of its scope when the invoice is added.
    bool blnPonovljenRedniBroj = false;

    RecordSet rsLista;
    // The row PostaviSvojstva read last (the names a dialog shows).
    RecordSet rsJedno;

    // The next ordinal of the series in today's year and the defaults of a new invoice.
    bool PostaviInicijalneVrednosti(bool& blnInostrani);
    // The next ordinal of the series (domestic or foreign) among the firm's invoices booked in
    // the year.
    static int SledeciRedniBroj(bool inostrani, int godina);
    bool PostaviSvojstva(int lngZurId);
    bool PostaviSvojstvaZaOsvezavanjeNakonIzmeneStavke(int lngZurId);
    // The active firm's goods invoices; a failure shows "Gre{ka pri osve`avanju.".
    void NapuniListu(const UslovZur& uslov = {});
    // The same rows with only the columns the register shows and its row test reads.
    void NapuniListuRegistra(const UslovZur& uslov);
    // The active firm's invoices of legal persons with what the bank statements paid.
    void NapuniListuZaKnjigu();
    void NapuniListuZaPrenosPodatakaUAgenciju(const QDateTime& dtOd, const QDateTime& dtDo);
    // The active firm's invoices of the supplier (every one below 1) not paid in full.
    void DajNeplaceneRacune(int lngPlId);
    // The id; 0 refused by the supplier check (after its message); -1 on an error (nothing
    // changed). A changed VAT flag recomputes the input VAT and rebuilds the split into the
    // header's value in the same transaction, the non-deductible groups under `tipovi` (asked
    // before, IzaberiTipoveTroskova) or the book's types: a group with neither refuses (-1).
    int Izmeni(int lngZurId, const TipoviNeodbitnih& tipovi = {});
    // Saving the properties would change the stored VAT flag of the invoice.
    bool MenjaPDV(int lngZurId) const;
    // The invoice with its items, their serial-number movements, its split, its own
    // dependent-cost links and journal rows, in one transaction. False (nothing removed) while it
    // is posted to stock or the ledger, has payment links or is another invoice's dependent cost,
    // and on an error.
    bool Brisi(int lngZurId);
    // The new id; 0 refused (after the message); -1 on an error.
    int Dodaj();
    // What the screen asks before posting: "Ho}ete li SVEJEDNO ..." when a line fails the check
    // (which shows its own notice); Proknjizi then posts without asking.
    std::vector<Pitanje> PitanjaPreKnjizenja(int lngZurId);
    // Post the invoice to stock and take it back; afterwards the object holds the invoice as
    // loaded, with blnKnj and lngRbrKalk as stored (as loaded again when it failed).
    bool Proknjizi(int& lngZurId);
    bool Rasknjizi(int& lngZurId);
    // Zur_Porez from the linked receipts' lines with VAT, else from the items less their
    // dependent cost when the invoice carries VAT. False on an error.
    bool IzracunajPorez(int lngZurId);
    // Rebuilds the goods rows of the split in one transaction; false (nothing changed) on an
    // error. A non-deductible group's mark without the book's cost type opens the chooser first.
    bool IzracunajTroskove(int lngZurId);
    // The cost types that rebuild will need, asked before the caller's write transaction opens:
    // for each non-deductible group's mark the book's type, else the user's choice (after the
    // message). The groups of the items, else of the linked receipts, those with the link of
    // receipt `prebacenaPrijemnica` switched as the register's receipt chooser switches it.
    // Greska when the invoice or its groups cannot be read.
    TipoviNeodbitnih IzaberiTipoveTroskova(int lngZurId, int prebacenaPrijemnica = 0);
    // The rebuild with those types, asking nothing: NedostajeTipTroska, before anything is
    // written, for a mark without a chosen type and without the book's.
    bool IzracunajTroskove(int lngZurId, const TipoviNeodbitnih& tipovi);
    // The new goods receipt's id, made in one transaction; 0 for id 0; -1 on an error.
    int IskopirajRacunUPrijemnicu(int lngZurId);
    void SabiranjeTroskova(int lngZurId);

  private:
    // rsLista from `upit` (its columns and joins) under the firm, the condition and the order.
    // The query `upit` gives for the filter's WHERE (over Zu_Rac z), in the lists' order.
    void lista(const std::function<QString(const QString&)>& upit, const UslovZur& uslov);
    bool ucitaj(int zurId, bool inostrani);
    // The rebuild on the loaded header's VAT flag: the groups of the items, else of the linked
    // receipts, else nothing; with `saberi` the split is totalled into the header in the same
    // transaction. With `tipovi` the cost types come from them, never from a chooser.
    bool obnoviRaspodelu(int zurId, bool izStavki, bool izPrijemnica, bool saberi,
                         const TipoviNeodbitnih* tipovi = nullptr);
    bool proveriDobavljaca();
    int upisi(int zurId);
};

}  // namespace zorel

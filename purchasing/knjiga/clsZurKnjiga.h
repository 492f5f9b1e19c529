// clsZurKnjiga: an incoming invoice as an entry of the book of incoming invoices: its
// numbering, checks, add, change and delete, the loaders, the book's lists, the cost split
// total that the goods invoices use and the copy of an entry into another database.
#pragma once
#include "core/Dokument.h"
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace zorel {

// The extra condition of the book's lists, in place of a condition text: bound values only.
struct UslovZurKnjiga {
    std::optional<int> zuprId;  // only the entries that finalise this pre-invoice
    bool bezStavki = false;     // only the entries without goods items
};

class clsZurKnjiga {
  public:
    int lngZurId = 0, lngPlId = 0, lngFlId = 0, lngPjIdDobavljaca = 0, lngPjIdKomitenta = 0;
    int lngZuprId = 0, lngTurId = 0, lngPorId = 0, lngZlgId = 0, lngValId = 0, lngOjId = 0;
    int lngZnlId = 0, lngUgoId = 0, lngNplId = 0;
    int lngRedBr = 0;
    QString strBrDok, strDelovodniBroj, strNapomena;
    QDateTime datDatum, datValuta, datDatumKnjizenja, datDatumPDV, datDatumPrijema;
    double dblVrednost = 0, dblPorez = 0, dblKurs = 0, dblInoOsnovica = 0;
    double dblStopa = 0;  // the tax rate in per cent
    bool blnPDV = false, blnObracunatPDV = false, blnStorno = false, blnInostrani = false;
    bool blnReeksport = false, blnProknjizenoRob = false, blnProknjizenoFin = false;
    bool blnOdbijaPDV = false;  // the cost type's VAT is deductible
    // Texts for display, filled by PostaviSvojstva.
    QString strPLSifra, strPL, strFl, strPIB, strMesto, strPjDobavljaca, strBrojPredracuna;
    QString strTurNaziv, strTurOznaka, strPorez, strValuta, strValutaOznaka, strOjNaziv;
    QString strOJOznaka, strZnlBrDok, strUgo, strNpl;
    int lngPjRedBrDobavljaca = 0;
    // Computed when loading: paid (in the invoice's currency too), approved by book letters,
    // closed by advances, the number of cost rows.
    double dblZurPlaceno = 0, dblZurPlacenoDev = 0, dblOdobreno = 0, dblZatvoreno = 0;
    int lngBrojTroskova = 0;
    // The user chose to keep an ordinal another entry of the series and year has (the entry
    // dialog's "Ne").
    bool blnPonovljenRedniBroj = false;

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
    // The ordinal is given at save under the lock the incoming invoices take (OpsegRednogBroja
    // of the series and the invoice date's year): a taken one becomes the next free one, left
    // in lngRedBr, unless blnPonovljenRedniBroj; 0 (an opening balance's) stays.
    int Dodaj();
    // The ordinal's scope, the one the incoming invoices number in: the firm's entries of the
    // series posted in the year; zurId left out.
    static RedniBroj::Opseg OpsegRednogBroja(bool inostrani, int godina, int zurId = 0);
    // The invoice into the variables with the names of what it names and what is paid,
    // approved, closed and split; a missing id reads as none (-1). False when it is missing or
    // on an error.
    bool PostaviSvojstva(int lngZurId);
    // The row of Zu_Rac alone into the variables; names and computed amounts stay as they are.
    bool PostaviElementarnaSvojstva(int lngZurId);
    // The variables back to the invoice (its firm, own unit and stock location kept; no
    // payment method is Null), after the supplier, date and number checks (their message and
    // 0); a changed rate rescales the items and cost rows with the save, or neither is kept.
    // The id, -1 on a database error. An ordinal kept as it stands stays; one changed, or moved
    // into another series or year, that another entry there holds is refused ("Redni broj ve}
    // postoji !", 0, nothing written) unless blnPonovljenRedniBroj.
    int Izmeni(int lngZurId);
    // The invoice and its journal rows, in one transaction; false (nothing removed) while it
    // is posted, has payment links, advance closings or book-letter lines, and on an error.
    bool Brisi(int lngZurId);

    RecordSet rsLista;  // the current list

    // The lists keep the last one when their query fails (after "Gre{ka pri osve`avanju.").
    // The firm's entries with the names, the paid (also in the currency), split, closed and
    // approved amounts, by the year of the invoice date and the ordinal; with lngPorId not 0
    // only those of that tax rate or of none.
    void NapuniListu(int lngPorId, const UslovZurKnjiga& uslov = {});
    // The same with the tax rate of the variable lngPorId.
    void NapuniListu_Novi(const UslovZurKnjiga& uslov = {});
    // The same with the value and the tax of the advance invoices closed against each entry
    // (Vrednost_Avansa, Porez_Po_Avansima; 0 while the database keeps no advances).
    void NapuniListuZaPoreskiIzvestaj(int lngPorId, const UslovZurKnjiga& uslov = {});
    // The book rows (s_Zu_Rac_Knjiga_Lista) of the three date ranges, an invalid date open: one
    // per entry without a split and one per cost row, the entry's columns on each.
    void Izlistaj(const QDateTime& od, const QDateTime& do_, const QDateTime& odKnj,
                  const QDateTime& doKnj, const QDateTime& odPDV, const QDateTime& doPDV);
    // The firm's entries for choosing an invoice, with the supplier's name and what is paid;
    // only that legal person's when lngPlId is above 0.
    void NapuniListuZaIzbor(int lngPlId, const UslovZurKnjiga& uslov = {});
    // All the firm's entries, for choosing a dependent-cost invoice.
    void NapuniListuZaIzborZaZavisneTroskove();
    // The entries the advance invoice was closed against, one row per closing row, with its
    // rate's Por_Stopa, by posting date; empty while the database keeps no advances.
    void NapuniListuPoAvansnomRacunu(int lngZuaId);
    // The supplier's entries of the active firm (no legal person counts as 0) whose value
    // exceeds what their payment links paid: Zur_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum,
    // Zur_Vrednost, Placeno.
    void DajNeplaceneRacune(int lngPlId);

    // Rebuilds the goods part of the invoice's cost split from its items.
    bool IzracunajTroskove(int lngZurId);

    // Copies the entry with its cost rows into the database that the connection setting
    // (strKonekcija) names, on a connection of its own: the supplier found there by its code,
    // the next ordinal of that database's invoices of the invoice date's year; header and rows
    // in one transaction there, then the entry marked posted to the ledger here. False (nothing
    // copied) without the supplier there, when the setting names this database, and on an
    // error (reported without the string's password).
    bool PrebaciDislociraniRacun(int lngZurId);
    // The entry from the variables into the other database's Zu_Rac, for the active firm, no
    // activity logged. After the supplier, date and number checks (their message and 0) its
    // Zur_Id there; -1 on a database error.
    int DodajUServer(const QSqlDatabase& veza);

    // A goods invoice: it has items, is posted to stock or has goods receipts.
    bool DaLiJeRacunRobni(int lngZurId);
    // The invoice has cost rows.
    bool DaLiRacunImaSlozeneTroskove(int lngZurId);
    // The invoice is a dependent cost of a goods invoice.
    bool DaLiJeRacunZavisniTrosak(int lngZurId);

  private:
    bool odbijenZaUnos() const;
    void napuniKnjigu(int lngPorId, const UslovZurKnjiga& uslov, bool avansi);
    void ucitajRed(const RecordSet& rs);
    DBAccess dba_;
};

// The entry's fields as its dialog shows and reads them; the supplier (a legal or a natural
// person) is one control the dialog keeps of its own.
extern const std::span<const dokument::Polje<clsZurKnjiga>> kZurKnjiga;

}  // namespace zorel

// The book of incoming invoices as its register lists it: the selection, the test of a book row
// against it, and the build that merges the cost rows of an invoice into one row with what is
// paid, left to pay, approved, covered by advances, deductible (PDV_18 at the general rate, the
// highest in Porezi; PDV_8 every other rate) and the values in the invoice's currency.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorel {

struct SelekcijaKnjigeUR {
    bool blnInostrani = false;
    QDateTime dtOd, dtDo, dtOdKnj, dtDoKnj, dtOdPDV, dtDoPDV;  // invalid: no bound
    int lngPlId = 0, lngOjId = 0, lngZnlId = 0, lngKorIdOdgLice = 0, lngUgoId = 0;
    int lngNplId = 0, lngPodId = 0, lngPorId = 0;
    QString strPlNaziv, strOjNaziv, strZnlBrDok, strKorOdgLice, strUgo, strNpl, strPodrucje;
    QString strPorez;
    double dblStopa = 0;
    QString strPDV;                                      // "sa", "bez", "" all
    QString strPDVIznos;                                 // "sa", "bez", ""
    QString strOdbitniPDV;                               // "da", "ne", ""
    QString strObracunatPDV;                             // "da", "ne", "" ("svi" as "")
    int bytPlaceno = 2, bytReeksport = 2, bytVrsta = 2;  // 1 yes, 0 no, 2 either
};

namespace knjigaUlaznih {

// The book rows of the firm (s_Zu_Rac_Knjiga_Lista): one per invoice without a split and one
// per cost row, the invoice's columns on each; with zurId above 0 that invoice's rows alone.
RecordSet KnjigaLista(const SelekcijaKnjigeUR& sel, int zurId = 0);

// The book row passes the selection.
bool ZadovoljavaSelekciju(const RecordSet& red, const SelekcijaKnjigeUR& sel);

// The register's list from the book rows: one row per invoice, in the order of the ordinal
// and then the invoice. Without `test` every row is taken (one invoice refreshed or added).
// `opstaStopa`: the general rate, whose deductible VAT goes to PDV_18.
RecordSet NapuniKnjigu(RecordSet lista, const SelekcijaKnjigeUR& sel, double opstaStopa,
                       bool test = true);

// One invoice's cost rows (clsTroskovi::Izlistaj) and cost-type groups
// (clsTroskovi::IzlistajGrupnoPoTipovima).
struct TroskoviKnjige {
    RecordSet troskovi, grupe;
};
using CitanjeTroskova = std::function<TroskoviKnjige(int zurId)>;

// The register's list from a list of one row per invoice (clsZurKnjiga::NapuniListu) whose
// split invoices' cost rows `troskovi` reads: the rows passing the selection, one of value 0
// dropped while a rate is chosen. PDV_18, PDV_8, the units' ordinals and Npl_Id stay empty;
// Znl_ID and Znl_Br_Dok come from the list.
RecordSet NapuniKnjiguIzListe(RecordSet lista, const SelekcijaKnjigeUR& sel,
                              const CitanjeTroskova& troskovi);

// The same over the firm's whole book at the selection's rate.
RecordSet ListaIzKnjige(const SelekcijaKnjigeUR& sel);

// The cost rows' marks (cost type, then goods type) joined by commas in list order; a piece
// that would make the text longer than 49 characters is skipped, the first always taken.
QString OznakeTroskova(RecordSet troskovi);

// An empty list with the register's columns.
RecordSet PraznaKnjiga();

// The register's list of the selection; the one invoice's row (empty when it cannot be read).
RecordSet Lista(const SelekcijaKnjigeUR& sel);
RecordSet Red(int zurId, const SelekcijaKnjigeUR& sel);

// s_Zu_Rac_Knjiga_Lista in the procedure catalogue.
void registrujListu();

// The general VAT rate: the highest in Porezi (0 without rates).
double OpstaStopa();

}  // namespace knjigaUlaznih
}  // namespace zorel

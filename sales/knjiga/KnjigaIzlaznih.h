// The book of outgoing invoices as its screen shows it, without the window: the selection the
// screen keeps, the test of a book list row against it, the view built in one pass over the
// list (one row per invoice, its revenue lines merged, the amounts of a filtered rate's lines
// only) and one invoice's row as the screen rewrites it after a command.
#pragma once
#include "data/RecordSet.h"
#include "sales/avansi/KnjigaAvansa.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace zorel {

class clsZirKnjiga;

struct SelekcijaKnjigeIR {
    QDateTime dtOd, dtDo;  // invalid: no bound
    int lngPlId = 0, lngOjId = 0, lngSrId = 0, lngUgoId = 0, lngTirId = 0, lngPodId = 0,
        lngFlIdProdavca = 0, lngNplId = 0, lngPorId = 0;
    int lngPjKomitentaId = 0;  // -1: the invoices without an issuing business unit
    QString strPlNaziv, strOjNaziv, strSrNaziv, strUgo, strTir, strPodrucje, strProdavac, strNpl,
        strPorez, strPjKomitentaNaziv;
    bool blnStatus = true;  // true: with the status, false: every other
    double dblStopa = 0;
    QString strPDV;  // "sa", "bez", anything else all
    int bytKomisionaRoba = 2, bytPokloni = 2, bytZalog = 2, bytPlaceno = 2, bytReeksport = 2;
    bool blnInostrani = false;

    // A new screen's selection: this year, every flag either way, no buyer, with the status.
    void postaviPocetne(const QDate& danas);
};

namespace knjigaIzlaznih {

// The Zir_Ids of the list that have a revenue line at the rate (irp_Por_Id), in one pass.
QSet<int> RacuniSaStopom(const RecordSet& lista, int porId);

// The list row passes the selection; `saStopom` the invoices with a line at the chosen rate
// (RacuniSaStopom), used for rows of invoices with revenue lines while a rate is chosen.
bool ProveriSelekciju(const RecordSet& red, const SelekcijaKnjigeIR& sel,
                      const QSet<int>& saStopom);

// The empty view: Zir_ID ... Deponent.
RecordSet NoviSkup();

// The view of the book list rows (clsZirKnjiga::Izlistaj) that pass the selection, sorted by
// Zir_Red_Br, its cursor on the last row.
RecordSet NapuniKnjigu(const RecordSet& lista, const SelekcijaKnjigeIR& sel);

// The revenue lines of the list rows (one row per line) by Zir_Id, in their order.
knjigaAvansa::Prihodi PrihodiIzListe(const RecordSet& lista);

// The loaded entry as one view row (a set standing on it): its revenue lines' rates joined
// (no tax filter), the whole closed amount as the advances. The fields a refresh keeps are
// taken from `stari` when it is open, else left empty.
RecordSet RedIzRacuna(const clsZirKnjiga& k, bool inostrani, const QString& stope,
                      const RecordSet& stari = RecordSet());

// The invoice's row read from the database; a closed set when it cannot be read.
RecordSet Red(int zirId, bool inostrani, const RecordSet& stari = RecordSet());

// Several invoices' rows as Red gives each, read at once: their headers in one read, their
// revenue lines' rates in another. None when a read fails.
class RedoviKnjige {
  public:
    RedoviKnjige(const QList<int>& zirIds, bool inostrani);
    // The invoice's row; a closed set when it was not read.
    RecordSet red(int zirId, const RecordSet& stari = RecordSet()) const;

  private:
    bool inostrani_;
    RecordSet zaglavlja_;
    QHash<int, RecordSet::Bookmark> mesta_;
    QHash<int, QStringList> stope_;
};

}  // namespace knjigaIzlaznih
}  // namespace zorel

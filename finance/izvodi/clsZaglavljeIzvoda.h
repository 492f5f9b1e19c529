// clsZaglavljeIzvoda: a bank statement's header (Zag_Izv) of one of the active firm's accounts.
// Four kinds (domestic or foreign currency, ordinary or second series), each numbered on its
// own per firm and today's year. The kind is set on adding and never changes.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zorel {

// The register's choice of kind, in place of a condition text; an unset one does not narrow.
struct UslovIzvoda {
    std::optional<bool> devizni, gradjevinski;
    int trId = 0;          // one account; 0: all
    QDateTime od, doDana;  // the days from and to; invalid: no bound
};

class clsZaglavljeIzvoda {
  public:
    clsZaglavljeIzvoda();
    ~clsZaglavljeIzvoda();
    clsZaglavljeIzvoda(const clsZaglavljeIzvoda&) = delete;
    clsZaglavljeIzvoda& operator=(const clsZaglavljeIzvoda&) = delete;

    int lngZizId = 0, lngTrId = 0, lngValId = 0, lngRedBr = 0;
    QString strBrdok;
    QDateTime datDatum;
    QString strNapomena;
    double dblDuguje = 0, dblPotrazuje = 0;  // the lines' sums, read only
    double dblKurs = 0;
    QString strBanka, strBrojRacuna, strValuta, strValutaOznaka;
    bool blnProknjizeno = false, blnDevizni = false, blnGradjevinski = false;
    RecordSet rsLista;

    bool PostaviInicijalneVrednosti(bool blnDevizni, bool blnGradjevinski);
    bool PostaviSvojstva(int lngZizId);
    void NapuniListu(const UslovIzvoda& uslov = {});
    // Ziz_Id; 0 when the ordinal is refused (after the message: a negative one, or one changed,
    // or moved into another year, that another statement of the kind holds); -1 on an error.
    int Izmeni(int lngZizId);
    // The header with its lines and their payment links, in one transaction.
    bool Brisi(int lngZizId);
    // The new journal voucher's id; -1 when the call fails.
    int FormirajKnjizniNalog(int lngZizId);
    // The new Ziz_Id (stored unposted); 0 when the ordinal is refused; -1 on an error. The
    // ordinal is given at save under the lock of the firm's kind and year of datDatum: a taken
    // one becomes the next free one, left in lngRedBr; 0 (the opening balance's) stays.
    int Dodaj();
    // The active firm's statement of exactly that day (and account, when not 0); 0 when none.
    int NadjiPoDatumu(const QDateTime& datum, int lngTrId);
    // The account's statements dated in the year, of every kind, plus one; 0 on an error.
    int DajSledeciRbrPoTR(int godina, int lngTrId);

  private:
    bool ProveriRedniBroj() const;
    DBAccess dba_;
};

}  // namespace zorel

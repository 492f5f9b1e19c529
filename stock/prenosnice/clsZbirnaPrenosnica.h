// clsZbirnaPrenosnica: the summary transfers (Zbirna_Prenosnica), one per firm, day and pair of
// locations, which gather the transfers a retail posting makes and are posted to the ledger as
// one document ("ZP"). The class writes its own user-activity rows.
#pragma once
#include "core/RedniBroj.h"
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zorel {

// Which summaries a list holds, every value bound; empty: all of the firm.
struct UslovZbirnePrenosnice {
    int zlgIdIzvor = 0;
    int zlgIdPonor = 0;
    QDate dan;  // invalid: any day
};

class clsZbirnaPrenosnica {
  public:
    int lngZpId = 0;
    int lngRbr = 0;
    QString strBrdok;
    QDateTime datDatum;
    int lngZlgIdIzvor = 0;
    int lngZlgIdPonor = 0;
    double dblVrednost = 0;  // the selling value of the summary's lines
    // The number PostaviInicijalneVrednosti proposed (empty: none).
    QString strPredlozeniBrdok;
    RecordSet rsLista;

    using Uslov = UslovZbirnePrenosnice;

    clsZbirnaPrenosnica();

    // A new summary: the next ordinal and number ("001/yy") of the firm in the current year,
    // today's date. False on an error.
    bool PostaviInicijalneVrednosti();
    // The new Zp_Id; 0 when a check refused (reported, title "Zbirna prenosnica"); -1 on an
    // error. The ordinal and the number are given here, under the lock of the firm's year of
    // the date: a taken ordinal, or a taken number left as proposed, gives way to the next free
    // one (left in the properties); a typed number that is taken is refused ("Broj dokumenta
    // ve} postoji !").
    int Dodaj();
    // Writes the ordinal, the number and the date; the id, 0 refused, -1 on an error. A changed
    // ordinal or number, or one moved into another year, must be free there.
    int Izmeni(int lngZpId);
    bool Brisi(int lngZpId);
    // The row and its selling value into the properties; false on an error or no row.
    bool PostaviSvojstva(int lngZpId);
    // The firm's summaries with LagerIzvor, LagerPonor and the three sums of their lines, by
    // year and ordinal; an error keeps the list and is reported.
    int NapuniListu(const Uslov& uslov = {});
    // The summary of the calendar day and pair; -1 when none.
    int Postoji(const QDate& dan, int lngZlgIdIzvor, int lngZlgIdPonor);

    // The numbering scopes: the firm's summaries dated in the year of datDatum, `id` left out.
    RedniBroj::Opseg OpsegRednogBroja(int id = 0) const;
    RedniBroj::Opseg OpsegBroja(int id = 0) const;

  private:
    bool proveri() const;
    // The next number of the year of datDatum, this year's suffix.
    QString sledeciBroj() const;
    // Under the lock: the message refusing the numbers (empty: free, the properties set).
    QString uzmiBrojeve(int id);
};

}  // namespace zorel

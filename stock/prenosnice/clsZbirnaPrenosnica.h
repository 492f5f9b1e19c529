// clsZbirnaPrenosnica: the summary transfers (Zbirna_Prenosnica), one per firm, day and pair of
// locations, which gather the transfers a retail posting makes and are posted to the ledger as
// one document ("ZP"). The class writes its own user-activity rows.
#pragma once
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
    RecordSet rsLista;

    using Uslov = UslovZbirnePrenosnice;

    clsZbirnaPrenosnica();

    // A new summary: the next ordinal and number ("001/yy") of the firm in the current year,
    // today's date. False on an error.
    bool PostaviInicijalneVrednosti();
    // The new Zp_Id; 0 when a check refused (reported, title "Zbirna prenosnica"); -1 on an
    // error.
    int Dodaj();
    // Writes the ordinal, the number and the date; the id, 0 refused, -1 on an error.
    int Izmeni(int lngZpId);
    bool Brisi(int lngZpId);
    // The row and its selling value into the properties; false on an error or no row.
    bool PostaviSvojstva(int lngZpId);
    // The firm's summaries with LagerIzvor, LagerPonor and the three sums of their lines, by
    // year and ordinal; an error keeps the list and is reported.
    int NapuniListu(const Uslov& uslov = {});
    // The summary of the calendar day and pair; -1 when none.
    int Postoji(const QDate& dan, int lngZlgIdIzvor, int lngZlgIdPonor);

  private:
    bool proveri() const;
};

}  // namespace zorel

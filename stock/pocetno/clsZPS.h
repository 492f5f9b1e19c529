// clsZPS: the opening stock of one stock location (Zag_Ps) with its posting to stock, the
// making of a year's opening stocks from the card of the year before and the reconstruction
// of that year. Every member runs on cnBaza and joins the caller's transaction. The screen's
// side of making the year's opening stocks is PocetnaStanja.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace zorel {

struct PocetnoStanje;

class clsZPS : public QObject {
    Q_OBJECT
  public:
    int lngZpsId = 0;
    int lngZlgId = 0;  // -1 after PostaviInicSvojstva
    int lngMagId = 0;  // 0 or less is stored as Null
    int lngRbr = 0;
    int lngZlgRedBr = 0;
    QDateTime datDatum;
    bool blnKnj = false;
    bool blnKnjFin = false;
    double dblNabavnaVrednost = 0;
    double dblProdajnaVrednost = 0;
    QString ZlgNaziv;
    QString MagNaziv;
    RecordSet rsLista;

    // A new opening stock: no location or warehouse (-1), the firm's next ordinal over all
    // years, 1 January of this year.
    bool PostaviInicSvojstva();
    // One header with its names and the sums of its lines (of one article type and group when
    // above 0); false when there is none or on a failure.
    bool PostaviSvojstva(int lngZpsId, int lngTrId = 0, int lngGrpId = 0);
    // Every opening stock of the firm by ordinal; "Gre{ka pri osve`avanju." on a failure.
    void NapuniListu();
    // The new Zps_Id; 0 refused by the check (message shown), -1 on a failure. The ordinal is
    // the document's number, unique within the firm over every year: taken at save under the
    // firm's numbering lock, a taken one becomes the next free one (left in lngRbr).
    int Dodaj();
    // The row's Zps_Id; 0 refused (message shown: also an ordinal changed to one another
    // opening stock of the firm holds; one kept as it stands stays), -1 on a failure.
    int Izmeni(int lngZpsId);
    // The ordinal's scope: the firm's opening stocks of every year.
    static RedniBroj::Opseg OpsegRednogBroja(int lngZpsId = 0);
    // The header with its lines, their serial-number movements and its journal rows, whole or
    // nothing.
    bool Brisi(int lngZpsId);
    // Posts the lines to stock in the common frame, the journal row first. False when the
    // journal refuses, already posted, a line is refused (named) or on a failure; nothing
    // stays written then.
    bool Proknjizi(int& lngZpsId);
    // Takes every receipt back, judged by the journal on today's date.
    bool Rasknjizi(int& lngZpsId);
    // The location's opening stock for the year from the card of the year before.
    bool NapraviPocetnoStanje(int lngZlgId, int lngGodina);
    bool RekonstrukcijaLageraPrethodneGodine(int lngZlgId, int lngGodina);
    // Every active location with card movements in lngGodina - 1, in Zlg_Id order.
    void RekonstrukcijaSvihLagerePrethodneGodine(int lngGodina);
    // Whether the year's opening stock is due: the year before has journal rows and this one
    // none (false on a failure).
    bool PotrebnoPocetnoStanje(int lngGodina);
    // The locations not offered for the year's opening stocks (the consignment ones of the
    // firm's own stock, those with an opening stock dated in the year) added to `izuzeti`;
    // false after a reported failure.
    bool LageriVanIzbora(int lngGodina, QList<int>& izuzeti);

  private:
    bool ProveriPodatke();
    PocetnoStanje zapis() const;
    DBAccess dba_;
};

}  // namespace zorel

// clsUlazniPredracun: an incoming pre-invoice (Zu_Pred), a supplier's pro-forma invoice that
// payment links pay and book entries cover: numbering by series, the checks, add, change,
// delete, the loader and the firm's list with what is paid and covered.
#pragma once
#include "core/Dokument.h"
#include "core/RedniBroj.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zorel {

// The condition of the list, as bound values; each part narrows only when set.
struct UslovPredracuna {
    std::optional<int> plId;        // that supplier's (none for an id of 0)
    int zuprId = 0;                 // that pre-invoice alone
    std::optional<bool> inostrani;  // the series (a supplier without a country is domestic)
    QDateTime od, doDatuma;         // Zupr_Datum within (invalid: no bound)
    int storno = -1;                // -1 all, 0 active, 1 cancelled
};

class clsUlazniPredracun {
  public:
    int lngZuprId = 0, lngPlId = -1, lngRedBr = 0;
    QString strPL, strBrdok, strNapomena;
    QDateTime datDatum, datDatumPrijema, datValuta;  // invalid: none
    double dblVrednost = 0, dblZuprPlaceno = 0, dblPokriveno = 0;
    bool blnStorno = false;

    RecordSet rsLista;  // the last list

    // The defaults of a new pre-invoice of the series: the next ordinal among the firm's
    // pre-invoices of today's year whose supplier is foreign (or domestic: a supplier without
    // a place or country counts as domestic), every date today. False on an error.
    bool PostaviInicijalneVrednosti(bool blnInostrani);
    // The pre-invoice with its supplier's name, what is paid and covered; false (the variables
    // as they were) when it cannot be read.
    bool PostaviSvojstva(int lngZuprId);
    // The active firm's pre-invoices with a supplier: Zupr_ID, Zupr_RED_BR, Zupr_BR_DOK, the
    // three dates, PL_NAZIV, Mes_Id, Zupr_VREDNOST, Zupr_Placeno, Pl_Id, Zupr_Storno,
    // Inostrani (Null without a country), Pokriveno. A failed query keeps the last list
    // (after "Gre{ka pri osve`avanju.").
    void NapuniListu(const UslovPredracuna& uslov = {});
    // The variables into the row; after the checks (their message, title "Izlazni ra~un", and
    // 0) its id; -1 on a database error or when there is no such row. An ordinal kept as it
    // stands stays (a repeat an older database holds among them); one changed, or moved into
    // another series (the supplier's) or year, that another pre-invoice there holds is refused
    // ("Redni broj ve} postoji !", 0, nothing written).
    int Izmeni(int lngZuprId);
    // The row, with a logged activity; false (nothing removed) while payment links or book
    // entries name it, and on an error.
    bool Brisi(int lngZuprId);
    // A new row of the active firm from the variables, logged; after the checks (their message
    // and 0) the new Zupr_Id; -1 on a database error. The ordinal is given at save under the
    // lock of the supplier's series and the year of datDatum: a taken one becomes the next free
    // one, left in lngRedBr.
    int Dodaj();

    // The ordinal's scope: the firm's pre-invoices of the series dated in the year (a row
    // without an ordinal is outside it); zuprId left out.
    static RedniBroj::Opseg OpsegRednogBroja(bool inostrani, int godina, int zuprId = 0);
    // The supplier's place lies in a country that is not the home one (no place or country:
    // domestic).
    static bool InostraniDobavljac(int plId);

  private:
    bool odbijen() const;
};

// The pre-invoice's fields as its dialog shows and reads them.
extern const std::span<const dokument::Polje<clsUlazniPredracun>> kUlazniPredracun;

namespace purchasing::predracuni {
// What the links of pre-invoice p paid and what the entries naming it cover.
QString placenoPredracuna();
QString pokrivenoPredracuna();
}  // namespace purchasing::predracuni

}  // namespace zorel

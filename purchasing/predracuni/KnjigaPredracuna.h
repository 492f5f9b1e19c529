// The book of incoming pre-invoices: its view settings and its list, one row per pre-invoice
// that passes them, with what is covered by invoices, paid and left (Razlika: value less
// covered less paid, in every row however it was read).
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct SelekcijaPredracuna {
    bool blnInostrani = false;
    int lngPlId = 0;  // 0: every supplier
    QString strPlNaziv;
    QDateTime dtOd, dtDo;  // invalid: no bound
    int lngStorno = -1;    // -1 all, 0 active only, 1 cancelled only

    // This year's domestic pre-invoices of every supplier, active and cancelled.
    static SelekcijaPredracuna Pocetna();
};

namespace knjigaPredracuna {

// Zupr_ID, Zupr_Red_Br, Zupr_Br_Dok, Pl_Naziv, Zupr_Datum, Zupr_Datum_Prijema, Zupr_Valuta,
// Zupr_Vrednost, Pokriveno, Zupr_Placeno, Razlika, Zupr_Storno, Pl_ID; a failed read gives an
// empty list.
RecordSet Lista(const SelekcijaPredracuna& sel);
// The one pre-invoice's row, whatever the view; an empty set when it cannot be read.
RecordSet Red(int zuprId);
// The description lines of the print of the view.
RecordSet Labele(const SelekcijaPredracuna& sel);

}  // namespace knjigaPredracuna
}  // namespace zorel

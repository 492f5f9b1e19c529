// rptIR_Dorazo: the common invoice layout. Letterheads (small and tall logo), the buyer and
// invoice block, one-line texts, the line table IR_Stampa_PDV with its advance rows, the totals
// per VAT slot (the invoice's own rates, highest first) less the advances' VAT, "Za uplatu
// (RSD) :" with the amount in words from its own total, the clauses and signatures, the
// stationery pictures. Pripremi does what the layout does as its sections format: pictures
// from files that may be missing, the "DESNO" moves, price decimals and the hiding of blocks
// that would print empty.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "ui/report/Izvestaj.h"

#include <memory>
#include <span>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptIR_Dorazo {

// What the layout reads besides its data and texts.
struct Okruzenje {
    QString slike;          // pictures folder
    QString komLogo;        // the firm's own logo file; empty: Logo / LogoVisoki
    QString isoOznaka;      // of document type "IR"
    QString logoPozicija;   // "LOGO POZICIJA"
    QString pozicijaKupca;  // "POZICIJA KUPCA NA FAKTURI"
    QString tipIR;
    bool blnCirilica = false;
};
// From the settings, the active firm and the document types.
Okruzenje IzSesije();
// The firm's own logo when it names one (empty when its file is missing), else the first of
// the two files in the pictures folder.
QString Logo(const Okruzenje& o, const char* bmp, const char* jpg);

// The letterheads the offer layouts share: the header picture secHederSaSlikom, the small-logo
// Section1 and the tall-logo Section8 (pctVisoka, txtNazivMaticneFirme, lblTekRac1, lblTekRac2,
// txtISOOznaka).
void Memorandum(report::Izvestaj& r);
// Their pictures (a missing file never fails the print), the ISO mark (hidden when empty) and
// the "LOGO POZICIJA" moves.
void PripremiMemorandum(report::Izvestaj& r, const Okruzenje& o);

// A column of the lines: headings, label, field, source, left, width, number format.
struct Kolona {
    const char* naslov;
    const char* naslov2;
    const char* lbl;
    const char* fld;
    const char* izvor;
    int levo, sirina;
    const char* format;
};
// The columns as designed.
std::span<const Kolona> Kolone();

// The layout with the captions and totals of these VAT slots (18 and 8 as designed), over
// these columns.
report::Izvestaj napravi(const report::Stope& stope = {18, 8, {}},
                         std::span<const Kolona> kolone = Kolone());
void Pripremi(report::Izvestaj& r, const RecordSet& linije, const Okruzenje& o);
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o);
// A few rows of the data table: goods at two rates and an advance.
RecordSet Primer();

}  // namespace zorel::rptIR_Dorazo

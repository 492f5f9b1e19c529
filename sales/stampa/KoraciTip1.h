// The steps of the TIP 1 print that the pharmacy print shares (rptIR_Dorazo and the layout
// built on it, rpt_TIP_Farm_IR).
#pragma once
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"

namespace zorel::stampaIR {

// "[code ][bar code:]name[ (old code)][ (supplier code)]" by the settings; barKod set when the
// bar code leads.
QString OpisSaSiframa(const RecordSet& stavka, bool& barKod);
// A line of the invoice's line list on the row: a gift line at zero (its value into the
// gifts), the whole sets, the service test.
void PoklonIPak(Red& red, const RecordSet& stavka, LinijeRacuna& l);
// txtBrDok, the dates, the supply dates, the words of the amount due (the value less the closed
// advances `avansi`), the notes and the reference number.
void ZaglavljeTip1(report::Izvestaj& r, clsZir& z, int zirId, const QString& brDok, double avansi);
// The buyer; lblKupac with a legal person's old code.
void KupacTip1(report::Izvestaj& r, const clsZir& z);
// The tall letterhead's firm objects, the invoice's account and the firm's other three, the
// firm's footer.
void FirmaTip1(report::Izvestaj& r, const clsZir& z, const Firma& f);
// The delivery texts, the stock location (numbering per location), the responsible person.
void IsporukaTip1(report::Izvestaj& r, const clsZir& z, int zlgId);
// Goods or services, then the title: without delivery notes the invoice-kind question, its
// two options "Ra~un" and "Ra~un-otpremnica" in this order or reversed; brDokOtpremnice the
// number in the invoice-delivery title.
void NaslovTip1(report::Izvestaj& r, const clsZir& z, const LinijeRacuna& l, int otp, bool obrnuto,
                const QString& brDokOtpremnice);
// The cassa-sconto block outside the pharmacy kind: one rule for payment by the due date takes
// its percent off `iznos` (the value less the advances; with secUValutiZaKassu shown when
// asked), or the conditions of the rules with the payment period (left out without a due date)
// and the closing sentence by blnKassaBezPDV (uvekBezPDV: always "bez PDV-a"); no rule hides
// lblUValuti.
void KasaUslovi(report::Izvestaj& r, clsZir& z, int zirId, double iznos, bool uvekBezPDV = false,
                bool sekcijaUValuti = false);
// The pharmacy kind's discount steps appended to txtKassa.
void KasaFarm(report::Izvestaj& r, clsZir& z, int zirId);
// Without delivery notes the invoice-delivery title with its signature lines, else the
// invoice's; the amount due in words (the value less the closed advances) and the note.
void NaslovPoOtpremnicama(report::Izvestaj& r, const clsZir& z, int otp, double avansi);
// txtZaUplatu less the gifts, the late-payment text, the place of supply.
void KrajTip1(report::Izvestaj& r, const clsZir& z, double pokloni);

}  // namespace zorel::stampaIR

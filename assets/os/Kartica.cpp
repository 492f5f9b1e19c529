/*
 * Turns an asset's movements into card rows in a single pass, carrying the quantity and the
 * purchase, written-off and present values from row to row. Each row's figures are fixed before
 * the running values take in its change, and that order must stay.
 */
#include "assets/os/Kartica.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

namespace zorel::assets {

#define S QStringLiteral

using namespace modStandardneFunkcije;

RecordSet NapuniKarticu(const RecordSet& ulaz) {
    RecordSet rs = RecordSet::napravi({{S("Os_Id"), AdoTip::adInteger, 4},
                                       {S("Red_Br"), AdoTip::adInteger, 4},
                                       {S("Datum"), AdoTip::adDate, 8},
                                       {S("Opis"), AdoTip::adVarWChar, 150},
                                       {S("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                       {S("Otpisana_Vrednost"), AdoTip::adDouble, 8},
                                       {S("Kolicina"), AdoTip::adDouble, 8},
                                       {S("Stanje"), AdoTip::adDouble, 8},
                                       {S("Stopa"), AdoTip::adDouble, 8},
                                       {S("Amortizacija"), AdoTip::adDouble, 8},
                                       {S("Trenutna_Vrednost"), AdoTip::adDouble, 8}});
    // Input that is not open gives a finished set with all the columns and no rows.
    if (!ulaz.IsOpen()) {
        rs.zavrsiUcitavanje();
        return rs;
    }
    double stanje = 0, nabavna = 0, otpisana = 0, trenutna = 0;
    int rbr = 0;
    // The walk uses a clone because moving through rows changes a set's position and ulaz is
    // const.
    for (RecordSet r = ulaz.Clone(); !r.Eof(); r.MoveNext()) {
        const double kol = DajBrojPolja(r.value(S("Kolicina")));
        const double nab = DajBrojPolja(r.value(S("Nabavna_Vrednost")));
        const double otp = DajBrojPolja(r.value(S("Otpisana_Vrednost")));
        const double amort = DajBrojPolja(r.value(S("Amortizacija")));
        const int tip = int(DajBrojPolja0(r.value(S("Tip"))));
        stanje += kol;
        double nabReda = nab, otpReda = otp, amortReda = 0, trenReda = 0;
        // A starting row with purchase 1000 and written off 200 shows 800. A depreciation row of
        // 50 after it shows 1000, 200, depreciation 50 and present value 750, and leaves 250 as
        // the running written-off value for the next depreciation row.
        if (tip == 1) {
            trenReda = nab - otp;
        } else if (tip == 2) {
            nabReda = nabavna;
            otpReda = otpisana;
            amortReda = amort;
            trenReda = trenutna + nab - otp - amort;
        } else {
            trenReda = trenutna + nab - otp - amort;
        }
        // Running values to the cent, so that long cards carry no drift of the doubles.
        nabavna = ZaokruziOdNule(nabavna + nab, 2);
        otpisana = ZaokruziOdNule(otpisana + otp + amort, 2);
        trenutna = ZaokruziOdNule(trenutna + nab - otp - amort, 2);
        trenReda = ZaokruziOdNule(trenReda, 2);
        // The values must follow the field order given to napravi above, since they are passed by
        // position.
        rs.dodajRed({r.value(S("Os_Id")), ++rbr, r.value(S("Datum")),
                     modFont::WinUUnicode(modFont::YuUWin(DajTekstPolja(r.value(S("Opis"))))),
                     nabReda, otpReda, kol, stanje, DajBrojPolja(r.value(S("Stopa"))), amortReda,
                     trenReda});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

#undef S

}  // namespace zorel::assets

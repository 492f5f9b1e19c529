// The next ordinal Zkn_Red_Br of the active firm's vouchers, by the scope of the path that
// makes the voucher: entry by hand and document posting count the vouchers dated in the
// current calendar year (of today, Sat::danas), the year-end closing and a voucher copy count
// every voucher of the firm.
#pragma once

namespace zorel::NumeracijaNaloga {

enum class Opseg {
    TekucaGodina,  // vouchers whose Zkn_Dat_Dok lies in the current calendar year
    SviNalozi,     // every voucher of the firm, of any year
};

// The highest Zkn_Red_Br in the scope plus one (1 when there is none), through
// modStandardneFunkcije::DajSledeciBroj. A database failure raises Greska.
int SledeciRedniBroj(Opseg opseg);

}  // namespace zorel::NumeracijaNaloga

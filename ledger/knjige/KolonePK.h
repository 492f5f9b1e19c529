// The 21 amount columns of the PK book in the form's order: their suffixes ("4a" for Pk_4a,
// the parameter @Pk4a and the list's PK_4a, PK_DONOS_4a and PK_PRENOS_4a).
#pragma once
#include <array>

namespace zorel::knjigaPK {

inline constexpr std::array<const char*, 21> kIznosi{"4a", "4b", "5",  "6a", "6b", "7",   "8",
                                                     "9",  "10", "11", "12", "13", "14",  "15",
                                                     "16", "17", "18", "19", "20", "21a", "21b"};

// Their captions in the grid and the print, as the form words them (the VAT rates they name are
// the form's texts; nothing is computed from them).
inline constexpr std::array<const char*, 21> kNatpisi{
    "Prihod od prodaje dobara (18%)",
    "Prihod od prodaje dobara 8%",
    "Prihod od prodaje dobara bez PDV",
    "Prihod od usluga sa PDV",
    "Prihod od usluga bez PDV",
    "Ostali prihodi",
    "SVEGA PRIHODA",
    "PDV   obracunati",
    "PDV   prethodni",
    "PDV   placeni",
    "Nabavna vrednost rep. i rez delova",
    "Vrednost sopstv.pro. u prom. na malo",
    "Razlika u ceni",
    "Obracunati PDV",
    "Prodajna vrednost robe i proizvoda",
    "Troskovi zarada i ostali licni rashodi",
    "Troskovi proizv. usluga, amort. i nemat trosk",
    "Finansijski i ostali rashodi",
    "Rashodi (12+17+ 18+19)",
    "Uplaceno",
    "Isplaceno"};

}  // namespace zorel::knjigaPK

// The 21 amount columns of the PK book in the form's order: their suffixes ("4a" for Pk_4a,
// the parameter @Pk4a and the list's PK_4a, PK_DONOS_4a and PK_PRENOS_4a).
#pragma once
#include <array>

namespace zorel::knjigaPK {

inline constexpr std::array<const char*, 21> kIznosi{"4a", "4b", "5",  "6a", "6b", "7",   "8",
                                                     "9",  "10", "11", "12", "13", "14",  "15",
                                                     "16", "17", "18", "19", "20", "21a", "21b"};

}  // namespace zorel::knjigaPK

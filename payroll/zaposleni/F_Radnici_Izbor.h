// F_Radnici_Izbor: the chooser " Izbor radnika" of an employment of the active firm, by surname.
// The caller may set blnIstorija (ended employments listed too) for one showing; it reads Fl_Id,
// Rad_Id, Rad_Red_Br, Start, Zvanje, Uslovi (the start base and the two allowances rounded to
// whole numbers), FL_PREZIME and FL_IME, all 0 or empty after "Odustani". "Unos novog FL-a" opens
// the person card and lists again.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

struct F_Radnici_Izbor {
    static IzborOkvir::Opis opis();
};

}  // namespace zorel

// F_UR_Izbor: the chooser of an incoming invoice of the active firm: of one supplier (lngPlId; 0
// all), or with blnZaZavisneTroskove those that can be taken as dependent costs; strWhere names
// one condition of the chooser's own list (kBezStavki: invoices without goods lines; any other
// name lists nothing), never query text. Searched by number (txtbr_dok) or by supplier
// (txtDobavljac); "Unos novog ra~una" adds an invoice through the book entry dialog and reads
// the list again. Afterwards the caller reads Zur_Id, Zur_Red_Br, Zur_Br_Dok and Zur_Vrednost
// (0 or empty when none was chosen, also on "Odaberi" with an empty list); the presets are
// reset when it closes.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_UR_Izbor : public IzborOkvir {
    Q_OBJECT
  public:
    static constexpr const char* kBezStavki = "BezStavki";

    explicit F_UR_Izbor(QWidget* parent = nullptr);
    static Opis opis();

  protected:
    void Pritisnuto() override;
};

}  // namespace zorel

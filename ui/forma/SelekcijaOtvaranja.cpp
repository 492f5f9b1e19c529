#include "ui/forma/SelekcijaOtvaranja.h"

#include "data/Sesija.h"

namespace zorel {

bool OtvoriPoSelekciji(Registar& r, bool& izabrano, const std::function<void()>& selekcija) {
    if (!izabrano) {
        izabrano = true;
        sesija().blnOdustao = false;
        selekcija();
        if (sesija().blnOdustao) {
            r.close();
            return false;
        }
    }
    r.Registar::Show();
    return true;
}

}  // namespace zorel

// The screens and layouts of consignment sign-offs, opened by name.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "purchasing/odjave/F_Zuk_Odjava_Det.h"
#include "purchasing/odjave/F_Zuk_Odjava_Lista.h"
#include "purchasing/odjave/F_Zuk_Odjava_Sel.h"
#include "purchasing/odjave/rptOdjava.h"

namespace zorel::purchasing::odjave {

// Call this before a screen is looked up by name. Each name is tied to a function that creates a
// fresh, parentless screen whenever it is called, and to Show as its listed method; the layout
// registers itself.
void registrujEkrane() {
    rptOdjava::registruj();
    modMetod::registruj(s("F_Zuk_Odjava_Lista"),
                        {[] { return new F_Zuk_Odjava_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_Zuk_Odjava_Det"), {[] { return new F_Zuk_Odjava_Det; }, {s("Show")}});
    modMetod::registruj(s("F_Zuk_Odjava_Sel"), {[] { return new F_Zuk_Odjava_Sel; }, {s("Show")}});
}

}  // namespace zorel::purchasing::odjave

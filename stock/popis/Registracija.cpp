// The stocktaking: its tables and procedures, its forms and its descriptor (code "POP"), kept
// together.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/popis/F_SPopis.h"
#include "stock/popis/F_SPopis_Sel.h"
#include "stock/popis/F_ZPopis_Det.h"
#include "stock/popis/F_ZPopis_List.h"
#include "stock/popis/Popis.h"

namespace zorel::stock::popis {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("stock.popis"), 45, QStringLiteral(":/stock/popis/schema.sql"), {}});
    registrujProcedure();
    // The ordinals an upgrade found repeated and kept (a stocktaking has no number).
    PonovljeniBrojevi::registruj(s("POP"), s("Zag_Popis"), s("Zpop_Red_Br"),
                                 s("Zpop_Red_Br_Ponovljen"));
    // Its header declared once; the lines have a sheet of their own.
    zorel::dokumenti::registruj(
        {.kod = s("POP"),
         .deklaracija = dokument::Opis{.kod = s("POP"),
                                       .dijalog = s("F_ZPopis_Det"),
                                       .registar = s("F_ZPopis_List"),
                                       .zaglavlje = kTabelaPopisa,
                                       .polja = dokument::opisi(kZaglavljePopisa)}});
    modMetod::registruj(s("F_ZPopis_List"), {[] { return new F_ZPopis_List; }, {s("Show")}});
    modMetod::registruj(s("F_ZPopis_Det"), {[] { return new F_ZPopis_Det; }, {s("Show")}});
    modMetod::registruj(s("F_SPopis"), {[] { return new F_SPopis; }, {s("Show")}});
    modMetod::registruj(s("F_SPopis_Sel"), {[] { return new F_SPopis_Sel; }, {s("Show")}});
}

}  // namespace zorel::stock::popis

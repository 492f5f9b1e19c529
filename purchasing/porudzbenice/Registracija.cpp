// Purchase orders: the tables, the procedures, the declared document, the screens and the side
// the stock choosers add order items through, and the repeated numbers an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Det.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Lista.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Sel.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Stavka_Det.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Zatvaranje.h"
#include "purchasing/porudzbenice/Porudzbenica.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/izbor/DokumentiIzbora.h"

#include <memory>

namespace zorel::purchasing::porudzbenice {

// Stands outside the unnamed namespace below, so it has external linkage and its definition may be
// in another source file of this namespace.
void registrujProcedure();

namespace {

// Registers a form under its name with a factory that makes a new F at each call, so two openings
// do not share an instance. "Show" is the one member name passed along with it.
template <class F>
void formaPorudzbenice(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}

// Adapter between the stock choosers and the order class. It holds no state: each call works on
// its own temporary clsPorudzbenica and hands back the result of DodajStavku unchanged.
class StranaPorudzbenice : public DokumentiIzbora::Porudzbenica {
  public:
    int DodajStavku(const DokumentiIzbora::StavkaPorudzbenice& l) override {
        return clsPorudzbenica().DodajStavku(l.lngZuporId, l.lngRobId, l.lngRedBr, l.strOpis,
                                             l.dblKolicina, l.dblCena);
    }
};

}  // namespace

void Registruj() {
    Shema::registruj(
        {s("purchasing.porudzbenice"), 67, s(":/purchasing/porudzbenice/schema.sql"), {}});
    PonovljeniBrojevi::registruj(s("ZU_POR"), s("Zu_Por"), s("Zupor_Br_Dok"),
                                 s("Zupor_Br_Dok_Ponovljen"));
    registrujProcedure();
    // The name is passed apart from the type, so the compiler does not notice when the two differ;
    // rename both together.
    formaPorudzbenice<F_Porudzbenica_Lista>("F_Porudzbenica_Lista");
    formaPorudzbenice<F_Porudzbenica_Det>("F_Porudzbenica_Det");
    formaPorudzbenice<F_Porudzbenica_Stavka_Det>("F_Porudzbenica_Stavka_Det");
    formaPorudzbenice<F_Porudzbenica_Sel>("F_Porudzbenica_Sel");
    formaPorudzbenice<F_Porudzbenica_Zatvaranje>("F_Porudzbenica_Zatvaranje");
    // The shared pointer hands over ownership, so the adapter lives on after this function
    // returns.
    DokumentiIzbora::registrujPorudzbenicu(std::make_shared<StranaPorudzbenice>());
    dokumenti::registruj({.kod = s("ZU_POR"), .deklaracija = opisPorudzbenice()});
}

}  // namespace zorel::purchasing::porudzbenice

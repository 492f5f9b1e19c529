// The trade record book at start-up: the table of manual rows and its procedures, the class,
// the screens and layouts of the book and of the flat-rate turnover book,
// the manual-row book of the row dialog and the next ordinal of the entry dialogs.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "ledger/knjige/KnjigaKEPU.h"
#include "ledger/knjige/RucniRedovi.h"
#include "retail/kepu/Pre_KEPO.h"
#include "retail/kepu/Pre_KPO.h"
#include "retail/kepu/clsKEPO.h"
#include "retail/kepu/rptKEPO.h"
#include "retail/kepu/rptKPO.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::kepu {

void Registruj() {
    Shema::registruj({s("retail.kepu"), 93, s(":/retail/kepu/schema.sql"), {}});
    rucniRedovi::registrujProcedure(
        {"KEPU", "Kepu", "s_Kepu_Dodaj", "s_KEPU_Izmeni", "s_KEPU_Brisi", "s_KEPU_Vidi"});
    modMetod::registruj(s("clsKEPO"), {[]() -> QObject* { return new clsKEPO; }, {}});
    knjigaKEPU::registruj({.Vidi =
                               [](int kepuId) {
                                   clsKEPO k;
                                   k.KEPU_Vidi(kepuId);
                                   return k.rsJedno;
                               },
                           .Dodaj =
                               [](const knjigaKEPU::Red& r) {
                                   return clsKEPO().Kepu_Dodaj(r.zlgId, r.redBr, r.datum, r.opis,
                                                               r.zaduzenje, r.razduzenje,
                                                               r.datumUplate, r.iznosUplate);
                               },
                           .Izmeni =
                               [](int kepuId, const knjigaKEPU::Red& r) {
                                   return clsKEPO().Kepu_Izmeni(kepuId, r.zlgId, r.redBr, r.datum,
                                                                r.opis, r.zaduzenje, r.razduzenje,
                                                                r.datumUplate, r.iznosUplate);
                               }});
    dokumenti::registrujSledeciRedBrKEPU(&clsKEPO::SledeciRedniBroj);
    modMetod::registruj(s("Pre_KEPO"), {[]() -> QObject* { return new Pre_KEPO; }, {s("Show")}});
    report::registrujIzvestaj({s("rptKEPO"), [] { return rptKEPO::napravi({}); }, {}});
    modMetod::registruj(s("Pre_KPO"), {[]() -> QObject* { return new Pre_KPO; }, {s("Show")}});
    report::registrujIzvestaj({s("rptKPO"), [] { return rptKPO::napravi({}); }, {}});
}

}  // namespace zorel::kepu

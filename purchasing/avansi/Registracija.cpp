// Incoming advance invoices at start-up: the book (F_Ur_Avansi), the booking values under "AUR",
// the payment-link target
// ("AUR-" in the closing text, the supplier card's "AUR" lines), the advance dialog and chooser by
// name, and "Sredjivanje avansa" repairing the incoming links, then the outgoing ones (this folder
// registers after the outgoing advances, whose hook it takes over).
#include "core/glavni/UslugeGlavnog.h"
#include "core/modMetod.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "purchasing/avansi/F_UR_Avansi_Izbor.h"
#include "purchasing/avansi/F_Ur_Avansi.h"
#include "purchasing/avansi/F_Ur_Avansi_Det.h"
#include "purchasing/avansi/KnjizenjeUlaznihAvansa.h"
#include "purchasing/avansi/SredjivanjeUlaznih.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "sales/avansi/SredjivanjeAvansa.h"

#include "data/Tekst.h"

namespace zorel::purchasing::avansi {

void Registruj() {
    registrujProcedure();
    dokumenti::registruj({.kod = s("AUR"),
                          .knjizneVrednosti = knjigaUlaznihAvansa::KnjizneVrednostiAvansa,
                          .ciljUplate = CiljeviUplata::Cilj{s("Zua"),
                                                            s("Zua_Rac"),
                                                            s("Zua_Id"),
                                                            s("Zua_Red_Br"),
                                                            s("Zua_Datum"),
                                                            {},
                                                            s("Zua_Br_Dok"),
                                                            {.opis = s("AUR"),
                                                             .dobavljac = true,
                                                             .iznos = s("Zua_Vrednost"),
                                                             .napomena = s("Zua_Napomena"),
                                                             .flId = {}}}});
    modMetod::registruj(s("F_Ur_Avansi"), {[] { return new F_Ur_Avansi; }, {s("Show")}});
    modMetod::registruj(s("F_Ur_Avansi_Det"), {[] { return new F_Ur_Avansi_Det; }, {s("Show")}});
    modMetod::registruj(s("F_UR_Avansi_Izbor"),
                        {[] { return new F_UR_Avansi_Izbor; }, {s("Show")}});
    glavni::postaviSredjivanjeAvansa([] {
        SrediAvanseUlaznih();
        zorel::avansi::SrediAvanseIzlaznih();
    });
}

}  // namespace zorel::purchasing::avansi

// Incoming pre-invoices at start-up: the payment-link target, the repeated ordinals an upgrade
// kept, and the book's forms.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "purchasing/predracuni/F_UP_Izbor.h"
#include "purchasing/predracuni/F_UP_Knjiga.h"
#include "purchasing/predracuni/F_UP_Knjiga_Det.h"
#include "purchasing/predracuni/F_UP_Sel.h"

#include "data/Tekst.h"

namespace zorel::purchasing::predracuni {

// The table and ordinal column named here are those of clsUlazniPredracun::OpsegRednogBroja, and
// Zupr_Red_Br_Ponovljen is the mark that Izmeni clears once a repeated ordinal has moved. Rename
// them together.
void Registruj() {
    // The leading values go by position, so the empty one has to stay for Zupr_Br_Dok to keep its
    // place. Zupr_Id is the column of Uplate by which placenoPredracuna sums the payments.
    CiljeviUplata::registruj({s("Zupr"),
                              s("Zu_Pred"),
                              s("Zupr_Id"),
                              s("Zupr_Red_Br"),
                              s("Zupr_Datum"),
                              {},
                              s("Zupr_Br_Dok"),
                              {.opis = s("UP"),
                               .dobavljac = true,
                               .predracun = true,
                               .iznos = s("Zupr_Vrednost"),
                               .valuta = s("Zupr_Valuta"),
                               .napomena = s("Zupr_Napomena"),
                               .flId = {}}});
    // The ordinals an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(s("UP"), s("Zu_Pred"), s("Zupr_Red_Br"),
                                 s("Zupr_Red_Br_Ponovljen"));
    // Each factory makes a new form when called. Only the book lists a method, Show, which its
    // header declares invokable.
    modMetod::registruj(s("F_UP_Knjiga"), {[] { return new F_UP_Knjiga; }, {s("Show")}});
    modMetod::registruj(s("F_UP_Knjiga_Det"), {[] { return new F_UP_Knjiga_Det; }, {}});
    modMetod::registruj(s("F_UP_Izbor"), {[] { return new F_UP_Izbor; }, {}});
    modMetod::registruj(s("F_UP_Sel"), {[] { return new F_UP_Sel; }, {}});
}

}  // namespace zorel::purchasing::predracuni

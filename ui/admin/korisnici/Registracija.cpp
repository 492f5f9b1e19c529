// Supplies this topic's forms to the dispatcher.
#include "core/modMetod.h"
#include "ui/IzborOkvir.h"
#include "ui/admin/korisnici/F_Korisnici_Lista.h"
#include "ui/admin/korisnici/F_Tabele_Lista.h"
#include "ui/admin/korisnici/F_Uloge_List.h"
#include "ui/prijava/F_Korisnici_Izbor.h"

namespace zorel::ui::admin::korisnici {

void Registruj() {
    modMetod::registruj(QStringLiteral("F_Korisnici_Lista"),
                        {[] { return new F_Korisnici_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Uloge_List"),
                        {[] { return new F_Uloge_List; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Tabele_Lista"),
                        {[] { return new F_Tabele_Lista; }, {QStringLiteral("Show")}});
    // The user chooser of the cards' reference fields.
    IzborOkvir::registruj(F_Korisnici_Izbor);
}

}  // namespace zorel::ui::admin::korisnici

/*
 * Describes the voucher-type chooser as data for the generic IzborOkvir dialog and wraps its use
 * in one call. The description names the columns, the search field, a function that reads the
 * rows, and the result fields, which IzaberiTipNaloga reads back as properties once the modal
 * dialog closes.
 */
#include "ledger/nalozi/F_Tipovi_Knjiznih_Naloga_Izbor.h"

#include "core/Modalno.h"
#include "ledger/nalozi/clsFin.h"

namespace zorel {

IzborOkvir::Opis F_Tipovi_Knjiznih_Naloga_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Tipovi_Knjiznih_Naloga_Izbor"),
            .naslov = QStringLiteral("  Izbor tipa knjiznog naloga"),
            .kolone = {{QStringLiteral("Tkn_NAZIV"), QStringLiteral("Naziv"), 3500},
                       {QStringLiteral("Tkn_Oznaka"), QStringLiteral("Oznaka"), 1200}},
            .poljePretrage = QStringLiteral("Tkn_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsFin f;
                    f.IzlistajTipoveKnjiznihNaloga();
                    return f.rsLista;
                },
            .rezultati = {{"Tkn_Id", V::Ceo}, {"Tkn_NAZIV"}, {"Tkn_Oznaka"}}};
}

IzabraniTip IzaberiTipNaloga(QWidget* roditelj) {
    IzborOkvir izbor(F_Tipovi_Knjiznih_Naloga_Izbor(), roditelj);
    Modalno::PrikaziModalno(&izbor);
    // A property that was not set reads as an invalid QVariant, whose toInt gives 0, the id for no
    // choice.
    return {izbor.property("Tkn_Id").toInt(), izbor.property("Tkn_NAZIV").toString()};
}

}  // namespace zorel

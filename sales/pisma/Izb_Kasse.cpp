/*
 * Fills the shared choice frame with the discount periods clsZir reads for one invoice and one tax
 * rate, and records in Izbor whether the user took one.
 */
#include "sales/pisma/Izb_Kasse.h"

#include "sales/izlazne/clsZir.h"

#include <QLineEdit>

namespace zorel {
namespace {

IzborOkvir::Opis opisIzbKasse() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("Izb_Kasse"),
            .naslov = QStringLiteral(" Izbor kasse"),
            .kolone = {{QStringLiteral("Ksk_Rok_Od"), QStringLiteral("Od"), 900},
                       {QStringLiteral("Ksk_Rok_Do"), QStringLiteral("Do"), 900},
                       {QStringLiteral("Iznos"), QStringLiteral("Iznos"), 1500,
                        QStringLiteral("##,##0.00")}},
            .lista =
                [](IzborOkvir& o) {
                    // The frame passes itself as its base type, so the invoice and the rate are
                    // read as Qt properties by name; the caller must have set both before the list
                    // is loaded.
                    clsZir z;
                    z.IzlistajKassuZaObracun_FARM(o.property("lngZirId").toInt(),
                                                  o.property("lngPorId").toInt());
                    return z.rsKasse;
                },
            .rezultati = {{"dblKassa", V::Broj, "Iznos"}, {"lngDo", V::Ceo, "Ksk_Rok_Do"}}};
}

}  // namespace

Izb_Kasse::Izb_Kasse(QWidget* parent) : IzborOkvir(opisIzbKasse(), parent) {
    // The periods are few: no search.
    pretraga()->hide();
}

void Izb_Kasse::Uzmi(RecordSet& red) {
    IzborOkvir::Uzmi(red);
    Izbor = true;
}

// Clearing Izbor matters when the same dialog is shown again: a true left by an earlier choice
// would pass for a new one.
void Izb_Kasse::Ponisti() {
    IzborOkvir::Ponisti();
    Izbor = false;
}

void Izb_Kasse::Pritisnuto() {
    IzborOkvir::Pritisnuto();
    if (brojRedova() == 0) reject();
}

}  // namespace zorel

// rptAnalitikaZarade and rptAnalitikaZaradePoGrupama: the margin by article of a stock location,
// nested by supplier (or customer) and goods group, in either order, the rows in the list's
// order; each group and the whole with its purchase value, selling value, margin and share.
// Fields (letter case ignored): ROB_ID, DOBAVLJAC, GRP_RED_BR, GRP_NAZIV, ROB_SIFRA, ROB_NAZIV,
// JM_OZNAKA, KOL_UL, KOLICINA, NABAVNA_VREDNOST, PRODAJNA_VREDNOST, ZARADA, UCESCE.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptAnalitikaZarade {

// The texts the screen sets, 7-bit.
struct Podaci {
    bool poGrupama = false;      // rptAnalitikaZaradePoGrupama
    QString naslov;              // txtNaslov
    QString dobKup;              // lblDobKup
    QString lager;               // txtLager
    QString razdoblje;           // txtRazdoblje
    bool saDobavljacima = true;  // false hides the supplier or customer header and footer
    int jzId = -1;               // 0 or above: the layout translated into that language
};

// Outer group DOBAVLJAC, inner GRP_RED_BR; poGrupama the other way round.
report::Izvestaj napravi(bool poGrupama);
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p);

}  // namespace zorel::rptAnalitikaZarade

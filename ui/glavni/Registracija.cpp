#include "ui/glavni/Registracija.h"

#include "core/Modalno.h"
#include "core/UdaljenaBaza.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modStart.h"
#include "data/Sesija.h"
#include "ui/firme/F_Komitenti_Izbor.h"
#include "ui/glavni/frmGlavni.h"
#include "ui/parametri/F_Parametri.h"
#include "ui/prijava/frmPrijava.h"

namespace zorel::ui::glavni {
namespace {

// Start-up: the form loads first; it is shown only when it was not unloaded while loading.
void prijavaPriPokretanju() {
    auto* f = new frmPrijava;
    f->brisiPoIstovaru();
    if (f->Ucitaj()) f->show();
}

// The sign-in in a remote site's database. The sign-in row being left belongs to the other
// database, so no firm choice or exit is written under its id there; a failed sign-in keeps it.
bool prijavaNaUdaljenuBazu() {
    Sesija& s = sesija();
    const int logId = s.lngLogId;
    s.lngLogId = 0;
    bool uspeh = false;
    try {
        frmPrijava f;
        f.blnPrijavaNaUdaljeniServer = true;
        if (f.Ucitaj()) Modalno::PrikaziModalno(&f);
        uspeh = f.PrijavaUspesna;
    } catch (...) {
        s.lngLogId = logId;
        throw;
    }
    if (!uspeh) s.lngLogId = logId;
    return uspeh;
}

int izaberiKomitenta() {
    IzborOkvir izbor(F_Komitenti_Izbor());
    Modalno::PrikaziModalno(&izbor);
    return izbor.property("Kom_Id").toInt();
}

}  // namespace

void Registruj() {
    modStart::postaviPrijavu(prijavaPriPokretanju);
    modStart::postaviGlavniProzor(&frmGlavni::Prikazi);
    modStart::postaviIzborKomitenta(izaberiKomitenta);
    modBaza::postaviPonovnoOtvaranjeGlavnog(&frmGlavni::PonovoOtvori);
    modBaza::postaviPrijavuNaUdaljenuBazu(prijavaNaUdaljenuBazu);
    zorel::glavni::postaviOsvezavanjeStatusa([] {
        if (frmGlavni* g = frmGlavni::otvoren()) g->PrikaziStatus();
    });
    modMetod::registruj(QStringLiteral("F_Parametri"),
                        {[] { return new F_Parametri; }, {QStringLiteral("Show")}});
    // Opened by name where a screen lets the user pick another firm (the scheme import).
    IzborOkvir::registruj(F_Komitenti_Izbor, {QStringLiteral("Show")});
}

}  // namespace zorel::ui::glavni

/*
 * Builds the four header fields, lays them out in one of two orders and lets the visibility of the
 * warehouse button record whether a warehouse is expected. A new header, a loaded one and the
 * location chooser each set that visibility, and nedostajeMagacin reads it back, so its answer
 * counts only after one of them has run.
 */
#include "stock/dokumenti/DetaljLagera.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "stock/modLager.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {

DetaljLagera::DetaljLagera(const QString& ime, const QString& natpis, bool lagerPrvi,
                           QWidget* parent)
    : Detalj(ime, natpis, parent) {
    txtRbr = polje("txtRbr", 10);
    dtpDatum = new DatumPolje(s("dtpDatum"), modStandardneFunkcije::NultiDan());
    lager_ = new VezaPolje("lblLager", "cmdLager", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    magacin_ =
        new VezaPolje("lblMagacin", "cmdMagacin", {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"});
    magacin_->naKlik(this, [this] { cmdMagacin_Click(); });
    auto* f = new QFormLayout(frmOsn);
    if (lagerPrvi) {
        f->addRow(s("Lager:"), lager_);
        f->addRow(s("Magacin:"), magacin_);
    }
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Datum:"), dtpDatum);
    if (!lagerPrvi) {
        f->addRow(s("Lager:"), lager_);
        f->addRow(s("Magacin:"), magacin_);
    }
    postaviTelo(frmOsn);
}

// An id of 0 or -1 comes back as 0 with the name emptied, so no earlier name stays beside a
// missing location.
int DetaljLagera::podrazumevaniLager(QString& naziv) {
    const int zlg = modLager::DajPodrazumevaniZlgId().toInt();
    naziv = zlg > 0 ? modLager::DajPodrazumevaniNazivLagera() : QString();
    return zlg > 0 ? zlg : 0;
}

void DetaljLagera::novo() { magacin_->dugme()->setVisible(modLager::ImaMagacine()); }

void DetaljLagera::ucitano(int magId) { magacin_->dugme()->setVisible(magId > 0); }

void DetaljLagera::izaberiLager() {
    // Owned here because the choice is read from its properties after the modal run ends.
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int zlg = izbor->property("Zlg_Id").toInt();
    if (zlg <= 0) return;
    lager_->postavi(zlg, lager_->zaPrikaz(izbor->property("Zlg_Naziv").toString()));
    const bool magacini = izbor->property("Zlg_Magacini").toBool();
    if (!magacini) magacin_->obrisi();
    magacin_->dugme()->setVisible(magacini);
}

// isHidden reads the button's own flag, whereas isVisible would also be false while the dialog is
// off screen. With the button shown, id 0 gives true and id 7 false.
bool DetaljLagera::nedostajeMagacin() const {
    return !magacin_->dugme()->isHidden() && magacin_->id() <= 0;
}

void DetaljLagera::prikaziModalno(QObject* f) { Modalno::PrikaziModalno(f); }

void DetaljLagera::cmdMagacin_Click() { magacin_->izaberiIliObrisi(); }

}  // namespace zorel

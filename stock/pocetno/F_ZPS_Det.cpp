#include "stock/pocetno/F_ZPS_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "stock/modLager.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

const QString kNaslovZPSDet = QStringLiteral("Po~etno stanje");

}  // namespace

F_ZPS_Det::F_ZPS_Det(QWidget* parent) : Detalj(s("F_ZPS_Det"), s(" Pocetno stanje"), parent) {
    txtRbr = polje("txtRbr", 10);
    dtpDatum = new DatumPolje(s("dtpDatum"), modStandardneFunkcije::NultiDan());
    lager_ = new VezaPolje("lblLager", "cmdLager", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    magacin_ =
        new VezaPolje("lblMagacin", "cmdMagacin", {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"});
    lager_->naKlik(this, [this] { cmdLager_Click(); });
    magacin_->naKlik(this, [this] { cmdMagacin_Click(); });
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Lager:"), lager_);
    f->addRow(s("Magacin:"), magacin_);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Datum:"), dtpDatum);
    postaviTelo(frmOsn);
}

int F_ZPS_Det::Prikazi(int editMod, int zpsId, QWidget* parent) {
    F_ZPS_Det f(parent);
    f.EditMod = editMod;
    f.Zps_Id = zpsId;
    Modalno::PrikaziModalno(&f);
    return f.Zps_Id;
}

// The ordinal and 1 January proposed; the firm's only lager preset, its warehouse button as
// that lager keeps warehouses.
void F_ZPS_Det::novo() {
    cls_.PostaviInicSvojstva();
    txtRbr->setText(QString::number(cls_.lngRbr));
    dtpDatum->postavi(cls_.datDatum);
    magacin_->obrisi();
    const int zlg = modLager::DajPodrazumevaniZlgId().toInt();
    if (zlg > 0)
        lager_->postavi(zlg, lager_->zaPrikaz(modLager::DajPodrazumevaniNazivLagera()));
    else
        lager_->obrisi();
    magacin_->dugme()->setVisible(modLager::ImaMagacine());
}

void F_ZPS_Det::Procitaj() {
    if (EditMod == 2 || Zps_Id == 0) return novo();
    if (!cls_.PostaviSvojstva(Zps_Id)) return;
    if (cls_.lngZlgId > 0)
        lager_->postavi(cls_.lngZlgId, lager_->zaPrikaz(cls_.ZlgNaziv));
    else
        lager_->obrisi();
    if (cls_.lngMagId > 0)
        magacin_->postavi(cls_.lngMagId, magacin_->zaPrikaz(cls_.MagNaziv));
    else
        magacin_->obrisi();
    magacin_->dugme()->setVisible(cls_.lngMagId > 0);
    if (cls_.blnKnj) lager_->dugme()->hide();
    txtRbr->setText(QString::number(cls_.lngRbr));
    dtpDatum->postavi(cls_.datDatum);
}

// A lager without warehouses empties and hides its warehouse; a cancelled chooser changes
// nothing.
void F_ZPS_Det::cmdLager_Click() {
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

void F_ZPS_Det::cmdMagacin_Click() { magacin_->izaberiIliObrisi(); }

void F_ZPS_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovZPSDet, QLatin1String(tekst));
    };
    const QString rbr = txtRbr->text().trimmed();
    if (lager_->id() <= 0) return greska("Obavezan unos lagera");
    if (dtpDatum->jePrazan()) return greska("Obavezan unos datuma");
    if (rbr.isEmpty()) return greska("Obavezan redni broj");
    if (!modStandardneFunkcije::JeCeoBroj(rbr)) return greska("Neispravan redni broj");
    if (!magacin_->dugme()->isHidden() && magacin_->id() <= 0)
        return greska("Obavezno je uneti magacin!");
    cls_.lngZlgId = lager_->id();
    cls_.lngMagId = magacin_->id();
    cls_.lngRbr = rbr.toInt();
    cls_.datDatum = dtpDatum->vrednost();
    int rezultat = 0;
    if (EditMod == 2)
        rezultat = cls_.Dodaj();
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(Zps_Id);
    else
        return;
    if (rezultat == -1) return greska("Greska pri unosu");
    if (rezultat < 1) return;
    Zps_Id = rezultat;
    accept();
}

}  // namespace zorel

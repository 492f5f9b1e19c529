#include "stock/popis/F_ZPopis_Det.h"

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

const QString kNaslovZPopisDet = QStringLiteral("Popis");

}  // namespace

F_ZPopis_Det::F_ZPopis_Det(QWidget* parent) : Detalj(s("F_ZPopis_Det"), s(" Popis"), parent) {
    txtRbr = polje("txtRbr", 10);
    dtpDatum = new DatumPolje(s("dtpDatum"), modStandardneFunkcije::NultiDan());
    lager_ = new VezaPolje("lblLager", "cmdLager", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    magacin_ =
        new VezaPolje("lblMagacin", "cmdMagacin", {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV"});
    lager_->naKlik(this, [this] { cmdLager_Click(); });
    magacin_->naKlik(this, [this] { cmdMagacin_Click(); });
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Lager:"), lager_);
    f->addRow(s("Magacin:"), magacin_);
    postaviTelo(frmOsn);
}

int F_ZPopis_Det::Prikazi(int editMod, int zpopId, QWidget* parent) {
    F_ZPopis_Det f(parent);
    f.EditMod = editMod;
    f.Zpop_Id = zpopId;
    Modalno::PrikaziModalno(&f);
    return f.Zpop_Id;
}

// The ordinal and 1 January proposed, no location; then the firm's only location preset, its
// warehouse button as that location keeps warehouses.
void F_ZPopis_Det::PostaviNovi() {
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

void F_ZPopis_Det::PrikaziPopis() {
    if (Zpop_Id == 0) return PostaviNovi();
    if (!cls_.PostaviSvojstva(Zpop_Id)) return;
    txtRbr->setText(QString::number(cls_.lngRbr));
    if (cls_.datDatum.isValid())
        dtpDatum->postavi(cls_.datDatum);
    else
        dtpDatum->postavi(QDateTime());
    if (cls_.lngZlgId > 0)
        lager_->postavi(cls_.lngZlgId, lager_->zaPrikaz(cls_.ZlgNaziv));
    else
        lager_->obrisi();
    if (cls_.lngMagId > 0)
        magacin_->postavi(cls_.lngMagId, magacin_->zaPrikaz(cls_.MagNaziv));
    else
        magacin_->obrisi();
    magacin_->dugme()->setVisible(cls_.lngMagId > 0);
}

void F_ZPopis_Det::Procitaj() {
    if (EditMod == 2) return PostaviNovi();
    PrikaziPopis();
}

void F_ZPopis_Det::cmdLager_Click() {
    if (lager_->id() > 0) return lager_->obrisi();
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

void F_ZPopis_Det::cmdMagacin_Click() { magacin_->izaberiIliObrisi(); }

void F_ZPopis_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovZPopisDet, QLatin1String(tekst));
    };
    const QString rbr = txtRbr->text().trimmed();
    if (dtpDatum->jePrazan()) return greska("Obavezan unos datuma");
    if (rbr.isEmpty()) return greska("Obavezan redni broj");
    if (!modStandardneFunkcije::JeCeoBroj(rbr)) return greska("Neispravan redni broj");
    if (lager_->id() <= 0) return greska("Obavezno je uneti lager!");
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
        rezultat = cls_.Izmeni(Zpop_Id);
    else
        return;
    if (rezultat == -1) return greska("Greska pri unosu");
    if (rezultat < 1) return;
    Zpop_Id = rezultat;
    accept();
}

}  // namespace zorel

#include "stock/pocetno/F_ZPS_Det.h"

#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

const QString kNaslovZPSDet = QStringLiteral("Po~etno stanje");

}  // namespace

F_ZPS_Det::F_ZPS_Det(QWidget* parent)
    : DetaljLagera(s("F_ZPS_Det"), s(" Pocetno stanje"), true, parent) {
    lager_->naKlik(this, [this] { cmdLager_Click(); });
}

int F_ZPS_Det::Prikazi(int editMod, int zpsId, QWidget* parent) {
    return prikaziNa(editMod, zpsId, &F_ZPS_Det::Zps_Id, parent);
}

// The ordinal and 1 January proposed with the firm's only lager.
void F_ZPS_Det::novo() {
    cls_.PostaviInicSvojstva();
    predlozi(cls_.lngRbr, cls_.datDatum);
}

void F_ZPS_Det::Procitaj() {
    if (EditMod == 2 || Zps_Id == 0) return novo();
    if (!cls_.PostaviSvojstva(Zps_Id)) return;
    prikazi(cls_.lngRbr, cls_.datDatum, cls_.lngZlgId, cls_.ZlgNaziv, cls_.lngMagId, cls_.MagNaziv);
    if (cls_.blnKnj) lager_->dugme()->hide();
}

void F_ZPS_Det::cmdLager_Click() { izaberiLager(); }

void F_ZPS_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovZPSDet, QLatin1String(tekst));
    };
    const QString rbr = txtRbr->text().trimmed();
    if (lager_->id() <= 0) return greska("Obavezan unos lagera");
    if (dtpDatum->jePrazan()) return greska("Obavezan unos datuma");
    if (rbr.isEmpty()) return greska("Obavezan redni broj");
    if (!modStandardneFunkcije::JeCeoBroj(rbr)) return greska("Neispravan redni broj");
    if (nedostajeMagacin()) return greska("Obavezno je uneti magacin!");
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
    // An ordinal another workstation took meanwhile was replaced by the next free one: said once.
    if (EditMod == 2 && cls_.lngRbr != rbr.toInt()) {
        modOpsti::PrikaziPoruku(
            2, 2, kNaslovZPSDet,
            RedniBroj::PorukaZamenjenogBroja(rbr, QString::number(cls_.lngRbr)));
        txtRbr->setText(QString::number(cls_.lngRbr));
    }
    Zps_Id = rezultat;
    accept();
}

}  // namespace zorel

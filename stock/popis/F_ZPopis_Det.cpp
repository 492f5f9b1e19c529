/*
 * Shows, checks and saves the header of one stocktaking. Procitaj fills the fields from cls_,
 * either with proposals or with the stored header. Snimi checks the fields, carries them through a
 * ZaglavljePopisa into cls_ and lets the class add or change the record. The dialog is accepted
 * only after a successful save.
 */
#include "stock/popis/F_ZPopis_Det.h"

#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "stock/popis/Popis.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

const QString kNaslovZPopisDet = QStringLiteral("Popis");

}  // namespace

F_ZPopis_Det::F_ZPopis_Det(QWidget* parent)
    : DetaljLagera(s("F_ZPopis_Det"), s(" Popis"), false, parent) {
    lager_->naKlik(this, [this] { cmdLager_Click(); });
}

int F_ZPopis_Det::Prikazi(int editMod, int zpopId, QWidget* parent) {
    return prikaziNa(editMod, zpopId, &F_ZPopis_Det::Zpop_Id, parent);
}

// The ordinal and 1 January proposed with the firm's only location.
void F_ZPopis_Det::PostaviNovi() {
    cls_.PostaviInicSvojstva();
    predlozi(kZaglavljePopisa, zaglavljeKlase<ZaglavljePopisa>(cls_));
}

void F_ZPopis_Det::PrikaziPopis() {
    // An id of 0 gets the proposals in the other modes too.
    if (Zpop_Id == 0) return PostaviNovi();
    if (!cls_.PostaviSvojstva(Zpop_Id)) return;
    prikazi(kZaglavljePopisa, zaglavljeKlase<ZaglavljePopisa>(cls_));
}

void F_ZPopis_Det::Procitaj() {
    if (EditMod == 2) return PostaviNovi();
    PrikaziPopis();
}

void F_ZPopis_Det::cmdLager_Click() {
    if (lager_->id() > 0) return lager_->obrisi();
    izaberiLager();
}

void F_ZPopis_Det::Snimi() {
    // Returns void, so "return greska(...)" reports and leaves Snimi with the dialog still open.
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovZPopisDet, QLatin1String(tekst));
    };
    // The ordinal is checked as typed text, so an empty field and a non-integer get separate
    // messages before anything is converted.
    const QString rbr = forma::otkucano(*this, kZaglavljePopisa, "Zpop_Red_Br");
    if (dtpDatum->jePrazan()) return greska("Obavezan unos datuma");
    if (rbr.isEmpty()) return greska("Obavezan redni broj");
    if (!modStandardneFunkcije::JeCeoBroj(rbr)) return greska("Neispravan redni broj");
    if (lager_->id() <= 0) return greska("Obavezno je uneti lager!");
    if (nedostajeMagacin()) return greska("Obavezno je uneti magacin!");
    ZaglavljePopisa z;
    forma::procitaj(*this, kZaglavljePopisa, z);
    uKlasu(z, cls_);
    int rezultat = 0;
    // In view mode (0) neither branch runs, and Snimi ends without saving or accepting.
    if (EditMod == 2)
        rezultat = cls_.Dodaj();
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(Zpop_Id);
    else
        return;
    if (rezultat == -1) return greska("Greska pri unosu");
    if (rezultat < 1) return;  // refused; the class has said why
    // An ordinal another workstation took meanwhile was replaced by the next free one.
    if (cls_.lngRbr != z.redBr) {
        // If 12 was typed and the class saved 13, z still holds 12 here; the field is redrawn with
        // 13 and the message is given both numbers.
        z.redBr = cls_.lngRbr;
        forma::prikaziPolje(*this, kZaglavljePopisa, z, "Zpop_Red_Br");
        modOpsti::PrikaziPoruku(
            2, 2, kNaslovZPopisDet,
            RedniBroj::PorukaZamenjenogBroja(rbr, QString::number(cls_.lngRbr)));
    }
    // Reached only after a save, so the earlier exits leave Zpop_Id unchanged.
    Zpop_Id = rezultat;
    accept();
}

}  // namespace zorel

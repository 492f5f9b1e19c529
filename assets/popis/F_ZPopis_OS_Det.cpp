/*
 * Edits one stocktaking header in a modal dialog, with the single member cls_ standing between the
 * controls and storage. Procitaj fills the controls from the stored header or from proposed
 * values; Snimi checks the typed text, copies the controls into cls_, stores it and closes. The
 * dialog stays open when a check or the save fails.
 */
#include "assets/popis/F_ZPopis_OS_Det.h"

#include "assets/popis/PopisOS.h"
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>

namespace zorel {
namespace {

#define S QStringLiteral

const QString kNaslovZPopisaOSDet = S("Popis");

}  // namespace

F_ZPopis_OS_Det::F_ZPopis_OS_Det(QWidget* parent)
    : Detalj(S("F_ZPopis_OS_Det"), S(" Popis osnovnih sredstava"), parent) {
    auto* oj = new VezaPolje(
        "lblOJ", "cmdOJ",
        {.forma = S("F_OJ_Izbor"), .id = "Oj_Id", .naziv = "Oj_Naziv", .pretvoriNaziv = false});
    oj->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    auto* lokacija = new VezaPolje("lblLokacija", "cmdLokacija",
                                   {S("F_Lokacije_OS_Izbor"), "Los_Id", "Los_NAZIV"});
    lokacija->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    RedoviForme f(frmOsn);
    f.red(S("Redni broj:"), polje("txtRbr", 9));
    f.red(S("Datum:"), new DatumPolje(S("dtpDatum"), modStandardneFunkcije::NultiDan()));
    f.red(S("OJ:"), oj);
    f.red(S("Lokacija:"), lokacija);
    f.zavrsi();
    postaviTelo(frmOsn);
}

// The dialog lives on the stack, so its id is copied out before it is destroyed. An add started
// with 0 and then cancelled returns 0.
int F_ZPopis_OS_Det::Prikazi(int editMod, int zposId, QWidget* parent) {
    F_ZPopis_OS_Det det(parent);
    det.EditMod = editMod;
    det.Zpos_Id = zposId;
    Modalno::PrikaziModalno(&det);
    return det.Zpos_Id;
}

// Presence is tested before form, on trimmed text: blanks alone count as a missing number, while "
// 12 " is checked as 12.
QString F_ZPopis_OS_Det::ProveriUnos(const Unos& u) {
    if (!u.datum) return S("Obavezan unos datuma");
    if (u.redBr.trimmed().isEmpty()) return S("Obavezan redni broj");
    if (!modStandardneFunkcije::JeCeoBroj(u.redBr.trimmed())) return S("Neispravan redni broj");
    return {};
}

void F_ZPopis_OS_Det::PostaviNovi() {
    cls_ = clsZPopisOS();
    cls_.PostaviInicSvojstva();
    forma::obrisi(*this, kZPopisOS);
    forma::prikazi(*this, kZPopisOS, cls_, false, true);
}

void F_ZPopis_OS_Det::Procitaj() {
    // The tests run from left to right, so storage is not asked for an add or for id 0.
    if (EditMod == 2 || Zpos_Id == 0 || !cls_.PostaviSvojstva(Zpos_Id)) return PostaviNovi();
    forma::prikazi(*this, kZPopisOS, cls_);
}

void F_ZPopis_OS_Det::Snimi() {
    const auto* datum = findChild<DatumPolje*>(S("dtpDatum"));
    const QString greska = ProveriUnos({.datum = datum && !datum->jePrazan(),
                                        .redBr = forma::otkucano(*this, kZPopisOS, "Zpos_Red_Br")});
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovZPopisaOSDet, greska);
    // Copied only after the checks, so a refused entry leaves cls_ as it was.
    forma::procitaj(*this, kZPopisOS, cls_);
    int rezultat = 0;
    // A view, mode 0, ends here without storing anything or closing the dialog.
    if (EditMod == 2)
        rezultat = cls_.Dodaj();
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(Zpos_Id);
    else
        return;
    if (rezultat == -1) return modOpsti::PrikaziGresku(kNaslovZPopisaOSDet, S("Greska pri unosu"));
    if (rezultat < 1) return;  // refused; the class has said why
    Zpos_Id = rezultat;
    accept();
}

#undef S

}  // namespace zorel

/*
 * Shows and saves the header of one transfer in a modal dialog. Prikazi sets the mode and id,
 * Procitaj fills the controls from the stored row or from a fresh proposal, and Snimi checks the
 * input before handing it to clsPrenosnica. The kPrenosnica description ties the controls to the
 * fields of Prenosnica in both directions. The visibility of the warehouse buttons is also state:
 * Procitaj sets it and Snimi reads it to decide whether a warehouse is required.
 */
#include "stock/prenosnice/F_Prenosnica_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/prenosnice/Prenosnica.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovPrenosnicaDet = QStringLiteral("Prenosnica");

VezaPolje* lagerPrenosnice(const char* natpis, const char* dugme) {
    return new VezaPolje(natpis, dugme, {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
}
VezaPolje* magacinPrenosnice(const char* natpis, const char* dugme) {
    return new VezaPolje(natpis, dugme, {s("F_Magacin_Izbor"), "Mag_Id", "Mag_NAZIV", false});
}

}  // namespace

F_Prenosnica_Det::F_Prenosnica_Det(QWidget* parent)
    : Detalj(s("F_Prenosnica_Det"), s(" Prenosnica"), parent) {
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 15);
    txtNapomena = polje("txtNapomena", 250);
    dtpDatum = poljeDatuma("dtpDatum");
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    lagerIzl_ = lagerPrenosnice("lblLagIzl", "cmdZlgIzl");
    magacinIzl_ = magacinPrenosnice("lblMagacinIzl", "cmdMagacinIzl");
    lagerUl_ = lagerPrenosnice("lblLagUl", "cmdZlgUl");
    magacinUl_ = magacinPrenosnice("lblMagacinUl", "cmdMagacinUl");
    lagerIzl_->naKlik(this, [this] { cmdZlgIzl_Click(); });
    lagerUl_->naKlik(this, [this] { cmdZlgUl_Click(); });
    magacinIzl_->naKlik(this, [this] { cmdMagacinIzl_Click(); });
    magacinUl_->naKlik(this, [this] { cmdMagacinUl_Click(); });
    // The amount and its currency label share one container so that they fill a single row of the
    // form.
    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblVrednost);
    h->addWidget(new QLabel(s("din")));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Izlazni lager:"), lagerIzl_);
    f->addRow(s("Izlazni magacin:"), magacinIzl_);
    f->addRow(s("Ulazni lager:"), lagerUl_);
    f->addRow(s("Ulazni magacin:"), magacinUl_);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Napomena:"), txtNapomena);
    f->addRow(s("Vrednost:"), vrednost);
    postaviTelo(frmOsn);
}

// The dialog lives on the stack and the id is read after it closes. A cancelled add opened with id
// 0 therefore returns 0, and a cancelled change returns the id it was given.
int F_Prenosnica_Det::Prikazi(int editMod, int zprenId, QWidget* parent) {
    F_Prenosnica_Det f(parent);
    f.EditMod = editMod;
    f.Zpren_Id = zprenId;
    Modalno::PrikaziModalno(&f);
    return f.Zpren_Id;
}

// The firm's next ordinal and number of the year of today ("0001/26"), whatever date is chosen:
// a proposal, given for good at save.
void F_Prenosnica_Det::novo() {
    // The proposal is kept in nova_ because Snimi later passes its proposed number along with
    // whatever the user typed.
    nova_ = clsPrenosnica::Nova();
    forma::prikazi(*this, kPrenosnica, nova_);
    lblVrednost->clear();
}

void F_Prenosnica_Det::Procitaj() {
    // An id of 0 is treated as a new transfer in any mode, since there is no row to read.
    if (EditMod == 2 || Zpren_Id == 0) return novo();
    // The record set is emptied first so that the test below cannot accept a row left from an
    // earlier read.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(Zpren_Id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const RecordSet& z = cls_.rsZJedno;
    const Prenosnica p = cls_.Zaglavlje();
    forma::prikazi(*this, kPrenosnica, p, true, true, {}, &z);
    // A warehouse button is shown only when the stored transfer has a warehouse on that side.
    // Snimi relies on this: a hidden button means the warehouse may stay empty.
    magacinIzl_->dugme()->setVisible(p.magIdIzvor > 0);
    magacinUl_->dugme()->setVisible(p.magIdPonor > 0);
    lblVrednost->setText(QString::number(DajBrojPolja(z.value(s("Vrednost")))));
    // Hiding the buttons fixes the locations of a posted transfer, and it also switches off the
    // two warehouse checks in Snimi.
    if (p.proknjizenoRob)
        for (VezaPolje* v : {lagerIzl_, magacinIzl_, lagerUl_, magacinUl_}) v->dugme()->hide();
}

void F_Prenosnica_Det::cmdZlgIzl_Click() { IzaberiLagerIMagacin(*lagerIzl_, *magacinIzl_); }
void F_Prenosnica_Det::cmdZlgUl_Click() { IzaberiLagerIMagacin(*lagerUl_, *magacinUl_); }
void F_Prenosnica_Det::cmdMagacinIzl_Click() { magacinIzl_->izaberiIliObrisi(); }
void F_Prenosnica_Det::cmdMagacinUl_Click() { magacinUl_->izaberiIliObrisi(); }

void F_Prenosnica_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovPrenosnicaDet, QLatin1String(tekst));
    };
    // The ordinal is first taken as typed text, so that an empty box and a wrong number get
    // different messages before anything is converted.
    const QString rbr = forma::otkucano(*this, kPrenosnica, "Zpren_Red_Br");
    if (rbr.isEmpty()) return greska("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    Prenosnica z;
    z.id = Zpren_Id;
    forma::procitaj(*this, kPrenosnica, z);
    if (z.brDok.trimmed().isEmpty()) return greska("Broj dokumenta je obavezan za unos!");
    if (z.zlgIdIzvor <= 0) return greska("Izlazni lager je obavezan za unos !");
    if (z.zlgIdPonor <= 0) return greska("Ulazni lager je obavezan za unos !");
    // isHidden() tells whether the button itself was hidden; isVisible() would also be false
    // whenever a parent is not on screen.
    if (!magacinIzl_->dugme()->isHidden() && z.magIdIzvor <= 0)
        return greska("Obavezno je uneti magacin!");
    if (!magacinUl_->dugme()->isHidden() && z.magIdPonor <= 0)
        return greska("Obavezno je uneti magacin!");
    // Only the locations are compared, so a move between two warehouses of the same location is
    // refused too.
    if (z.zlgIdIzvor == z.zlgIdPonor) return greska("Ulazni i izlazni lager su isti !");
    z.predlozeniBrDok = nova_.predlozeniBrDok;
    // Keeps the numbers as entered, because saving may replace them in z and the comparison below
    // needs both versions.
    const Prenosnica uneta = z;
    int rezultat = 0;
    if (EditMod == 2)
        rezultat = cls_.Dodaj(z);
    else if (EditMod == 1)
        rezultat = cls_.IzmeniZaglavlje(z);
    else
        return;
    if (rezultat == -1) return greska("Greska pri unosu");
    if (rezultat < 1) return;  // refused; the class has said why
    // A number another workstation took meanwhile was replaced by the next free one: said once,
    // the number first.
    forma::prikazi(*this, kPrenosnica, z, false, true);
    // The document number is compared first and the ordinal only when that is unchanged, so at
    // most one message appears. If "0007/26" was entered and "0008/26" saved, the message names
    // those two.
    if (z.brDok != uneta.brDok)
        modOpsti::PrikaziPoruku(2, 2, kNaslovPrenosnicaDet,
                                RedniBroj::PorukaZamenjenogBroja(uneta.brDok, z.brDok));
    else if (z.redBr != uneta.redBr)
        modOpsti::PrikaziPoruku(2, 2, kNaslovPrenosnicaDet,
                                RedniBroj::PorukaZamenjenogBroja(QString::number(uneta.redBr),
                                                                 QString::number(z.redBr)));
    // The id must be set before the dialog closes, since Prikazi returns it to the opener.
    Zpren_Id = rezultat;
    accept();
}

}  // namespace zorel

/*
 * Edits the header of one customer return in a modal dialog. Prikazi sets the mode and id and
 * shows the form; Procitaj fills it from a fresh proposal or from the stored return; Snimi checks
 * it, writes it through clsPovratnicaKupca and leaves the id in Zip_Id for the caller. Values pass
 * between form and record through the shared description kPovratnicaKupca. The choosers keep the
 * buyer consistent: a legal or a natural person, with a business unit and an invoice only as long
 * as they fit.
 */
#include "sales/povratnice/F_Povratnica_Kupcu_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "sales/povratnice/PovratnicaKupca.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPovDet = QStringLiteral("Povratnica kupca");

// Built on the first call and kept, so showing and reading the form go through the same list.
const std::vector<forma::PoljeForme>& poljaPovratniceKupca() {
    static const std::vector<forma::PoljeForme> p = forma::poljaForme(kPovratnicaKupca);
    return p;
}

}  // namespace

F_Povratnica_Kupcu_Det::F_Povratnica_Kupcu_Det(QWidget* parent)
    : Detalj(s("F_Povratnica_Kupcu_Det"), s(" Povratnica kupca"), parent) {
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatum = poljeDatuma("dtpDatum");
    txtNapomena = polje("txtNapomena", 250);
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    pl_ = forma::veza(kPovratnicaKupca, "Pl_Id", "cmdPL");
    fl_ = forma::veza(kPovratnicaKupca, "Fl_Id", "cmdFL");
    pjKupca_ = forma::veza(kPovratnicaKupca, "Pj_Id_Kupca", "cmdPJKupca", "Pj_Id");
    // The row names the seller "Prodavac"; the chooser gives a natural person's name.
    prodavac_ = new VezaPolje("lblProdavac", "cmdProdavac", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    lager_ = forma::veza(kPovratnicaKupca, "Zlg_Id", "cmdZlg");
    magacin_ = forma::veza(kPovratnicaKupca, "Mag_Id", "cmdMagacin");
    ir_ = forma::veza(kPovratnicaKupca, "Zir_Id", "cmdIR");
    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblVrednost, 1);
    h->addWidget(new QLabel(s("din")));

    RedoviForme r(frmOsn);
    r.red(s("Redni broj:"), txtRbr);
    r.red(s("Broj dokumenta:"), txtBrDok);
    r.red(s("Datum:"), dtpDatum);
    r.red(s("Kupac (PL):"), pl_);
    r.red(s("PJ kupca:"), pjKupca_);
    r.red(s("Kupac (FL):"), fl_);
    r.red(s("Prodavac:"), prodavac_);
    r.red(s("Lager:"), lager_);
    r.red(s("Magacin:"), magacin_);
    r.red(s("Izlaz račun:"), ir_);
    r.red(s("Napomena:"), txtNapomena);
    r.red(s("Vrednost:"), vrednost);
    r.zavrsi();
    postaviTelo(frmOsn);

    // Buttons whose choice affects or depends on another field go to a method of the dialog. The
    // seller and the warehouse use the ready choose-or-clear action, as choosing them clears
    // nothing else here.
    pl_->naKlik(this, [this] { cmdPL_Click(); });
    fl_->naKlik(this, [this] { cmdFL_Click(); });
    pjKupca_->naKlik(this, [this] { cmdPJKupca_Click(); });
    prodavac_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    lager_->naKlik(this, [this] { cmdZlg_Click(); });
    magacin_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    ir_->naKlik(this, [this] { cmdIR_Click(); });
}

int F_Povratnica_Kupcu_Det::Prikazi(int editMod, int zipId, QWidget* parent) {
    F_Povratnica_Kupcu_Det f(parent);
    f.EditMod = editMod;
    f.Zip_Id = zipId;
    Modalno::PrikaziModalno(&f);
    // Zip_Id changes only on a successful save, so a cancelled dialog returns the id it was given:
    // 0 for Prikazi(2, 0), the same return for a change.
    return f.Zip_Id;
}

// ---- Opening

void F_Povratnica_Kupcu_Det::Procitaj() {
    // A zero id opens the blank form in the other modes too, as there is nothing to read.
    if (EditMod == 2 || Zip_Id == 0)
        novo();
    else
        ucitaj();
}

void F_Povratnica_Kupcu_Det::novo() {
    // Kept beyond the display: Snimi passes the proposed number on with the record.
    predlog_ = clsPovratnicaKupca::Predlog();
    forma::prikazi(*this, poljaPovratniceKupca(), kPovratnicaKupca, predlog_);
    lblVrednost->clear();
}

void F_Povratnica_Kupcu_Det::ucitaj() {
    predlog_ = {};  // a stored number is no proposal
    clsPovratnicaKupca cls;
    cls.Vidi(Zip_Id);
    // A return that can't be found gives the blank form, and novo then sets predlog_ anew.
    if (!cls.rsZJedno.IsOpen() || cls.rsZJedno.Eof()) return novo();
    const RecordSet& z = cls.rsZJedno;
    forma::prikazi(*this, poljaPovratniceKupca(), kPovratnicaKupca, cls.Zaglavlje(), &z);
    lblVrednost->setText(QString::number(DajBrojPolja(z.value(s("Nabavna_Vrednost")))));
    // Hiding the button also lifts a rule: Snimi asks for a warehouse only while the button is not
    // hidden, so a return stored without one can still be saved.
    if (magacin_->id() <= 0) magacin_->dugme()->hide();
    // The goods are on stock: their location and warehouse stay.
    if (DajLogickoPolja(z.value(s("Zip_Proknjizeno_Rob")))) {
        lager_->dugme()->hide();
        magacin_->dugme()->hide();
    }
}

// ---- Choosers

void F_Povratnica_Kupcu_Det::cmdPL_Click() {
    // The choice comes first and the clearing after it: when izaberi returns false, the old buyer
    // keeps his unit and invoice.
    if (!pl_->izaberi()) return;
    fl_->obrisi();
    ir_->obrisi();
    pjKupca_->obrisi();
}

// The business unit and the invoice are the legal person's: they go with it.
void F_Povratnica_Kupcu_Det::cmdFL_Click() {
    if (!fl_->izaberi()) return;
    pl_->obrisi();
    pjKupca_->obrisi();
    ir_->obrisi();
}

void F_Povratnica_Kupcu_Det::cmdPJKupca_Click() {
    // A unit needs a legal person as buyer. With a unit already set the click clears it; the next
    // click chooses again, with the buyer's id passed to the chooser.
    if (pl_->id() <= 0) return;
    if (pjKupca_->id() > 0) return pjKupca_->obrisi();
    pjKupca_->izaberi("Pl_Id", pl_->id());
}

void F_Povratnica_Kupcu_Det::cmdZlg_Click() { IzaberiLagerIMagacin(*lager_, *magacin_); }

void F_Povratnica_Kupcu_Det::cmdIR_Click() {
    if (ir_->id() > 0) return ir_->obrisi();
    const int plId = pl_->id();
    // The buyer's id is copied into the lambda; it is 0 when no legal person is chosen.
    ir_->izaberiSa([plId](QObject* f) {
        f->setProperty("lngPlId", plId);
        f->setProperty("blnIzbacitiZaloge", false);
    });
}

// ---- Saving

void F_Povratnica_Kupcu_Det::Snimi() {
    if (EditMod == 0) return;
    // Returns nothing, so "return greska(...)" shows the message and leaves Snimi with the dialog
    // still open.
    const auto greska = [](const QString& poruka) {
        modOpsti::PrikaziGresku(kNaslovPovDet, poruka);
    };
    // Checked as typed text, before procitaj turns the form into a record whose ordinal is an int.
    const QString rbr = forma::otkucano(*this, kPovratnicaKupca, "Zip_Red_Br");
    if (rbr.isEmpty()) return greska(forma::poruka(kPovratnicaKupca, "Zip_Red_Br"));
    if (!JeCeoBroj(rbr)) return greska(s("Redni broj je neispravno une{en!"));
    if (forma::otkucano(*this, kPovratnicaKupca, "Zip_Br_Dok").isEmpty())
        return greska(forma::poruka(kPovratnicaKupca, "Zip_Br_Dok"));
    PovratnicaKupca z;
    forma::procitaj(*this, poljaPovratniceKupca(), kPovratnicaKupca, z);
    z.predlogBrDok = predlog_.predlogBrDok;
    if (z.plId <= 0 && z.flId <= 0) return greska(s("Kupac je obavezan za unos!"));
    if (z.zlgId <= 0) return greska(forma::poruka(kPovratnicaKupca, "Zlg_Id"));
    // isHidden tells whether the button was hidden explicitly, by ucitaj, not whether it is on
    // screen at the moment.
    if (!magacin_->dugme()->isHidden() && z.magId <= 0)
        return greska(s("Obavezno je uneti magacin!"));
    // The numbers as entered, kept because the class may change z while saving; the comparison
    // after the save needs both.
    const int redBr = z.redBr;
    const QString broj = z.brDok;
    clsPovratnicaKupca cls;
    int id = 0;
    if (EditMod == 2) {
        id = cls.Dodaj(z);
    } else {
        const int r = cls.Izmeni(Zip_Id, z);
        // Brings the results of Izmeni to the form used after an add: -1 means changed and becomes
        // the return's own id, a refusal becomes 0, anything else becomes -1. For return 57 a
        // result of -1 thus gives 57.
        id = r == -1 ? Zip_Id : (r == clsPovratnicaKupca::kOdbijeno ? 0 : -1);
    }
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovPovDet, s("Greska pri unosu"));
    if (id < 1) return;  // refused; the class has said why
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (z.brDok != broj || z.redBr != redBr) {
        // The form shows the numbers really stored. One message is given even if both changed, and
        // the document number goes before the ordinal.
        forma::prikaziPolje(*this, kPovratnicaKupca, z, "Zip_Red_Br");
        forma::prikaziPolje(*this, kPovratnicaKupca, z, "Zip_Br_Dok");
        modOpsti::PrikaziPoruku(2, 2, kNaslovPovDet,
                                z.brDok != broj
                                    ? RedniBroj::PorukaZamenjenogBroja(broj, z.brDok)
                                    : RedniBroj::PorukaZamenjenogBroja(QString::number(redBr),
                                                                       QString::number(z.redBr)));
    }
    // Set before accept, since Prikazi reads it as soon as the modal loop ends.
    Zip_Id = id;
    accept();
}

}  // namespace zorel

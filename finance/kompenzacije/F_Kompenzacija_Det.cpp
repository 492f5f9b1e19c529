/*
 * Edits the header of one set-off in a modal dialog. Procitaj() fills the fields from the stored
 * record or, for a new one, with proposals; Snimi() checks the entry with Provera(), reads the
 * fields through the same kKompenzacija description and adds or changes the record according to
 * EditMod. Both work through the one cls_, which keeps the proposed number from Procitaj() until
 * the save. Snimi() reaches accept() only after the record has been stored.
 */
#include "finance/kompenzacije/F_Kompenzacija_Det.h"

#include "finance/PrazanDatum.h"
#include "finance/kompenzacije/Kompenzacija.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include "data/Tekst.h"
#include "ui/forma/UrednikCelija.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovKompenzacijaDet = QStringLiteral("Kompenzacija");
const QDate kBezDatumaKompenzacijaDet(1899, 12, 30);

}  // namespace

F_Kompenzacija_Det::F_Kompenzacija_Det(QWidget* parent)
    : Detalj(s("F_Kompenzacija_Det"), s(" Kompenzacija"), parent) {
    auto* f = new QFormLayout(frmOsn);
    txtRbr = polje("txtRbr", 9);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatum = new DatumPolje(s("dtpDatum"), kBezDatumaKompenzacijaDet);
    dob_ = new VezaPolje("lblDobavljac", "cmdDobavljac", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    kup_ = new VezaPolje("lblKupac", "cmdKupac", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    txtNapomena = polje("txtNapomena", 250);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Dobavljač:"), dob_);
    f->addRow(s("Kupac:"), kup_);
    f->addRow(s("Napomena:"), txtNapomena);
    connect(dob_->dugme(), &QPushButton::clicked, this, &F_Kompenzacija_Det::cmdDobavljac_Click);
    connect(kup_->dugme(), &QPushButton::clicked, this, &F_Kompenzacija_Det::cmdKupac_Click);
    postaviTelo(frmOsn);
}

// Takes the ordinal as typed text, so that an empty one and a malformed one get different
// messages. Checking stops at the first failure: " 12 ", "5", 3 and 0 pass the trimmed 12, the
// number and the supplier and end at the buyer's message. The same partner on both sides is
// accepted.
QString F_Kompenzacija_Det::Provera(const QString& rbr, const QString& brDok, int dobavljac,
                                    int kupac) {
    if (rbr.trimmed().isEmpty()) return s("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr.trimmed())) return s("Redni broj je neispravno une{en!");
    if (brDok.trimmed().isEmpty()) return s("Broj dokumenta je obavezan za unos!");
    if (dobavljac <= 0) return s("Dobavlja~ je obavezan za unos !");
    if (kupac <= 0) return s("Kupac je obavezan za unos!");
    return {};
}

// Cancelling the chooser keeps the previous supplier.
void F_Kompenzacija_Det::cmdDobavljac_Click() {
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0) return;
    dob_->postavi(r.Pl_Id, dob_->zaPrikaz(r.Pl_Naziv));
    // Fills only an empty buyer: choosing partner 12 first sets both to 12, and changing the
    // supplier to 15 later leaves the buyer at 12.
    if (kup_->id() <= 0) kup_->postavi(r.Pl_Id, kup_->zaPrikaz(r.Pl_Naziv));
}

void F_Kompenzacija_Det::cmdKupac_Click() {
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0) return;
    kup_->postavi(r.Pl_Id, kup_->zaPrikaz(r.Pl_Naziv));
}

void F_Kompenzacija_Det::Procitaj() {
    if (EditMod != 2 && Zkp_Id != 0) {
        cls_.Vidi(Zkp_Id);
        const RecordSet& r = cls_.rsZJedno;
        if (!r.IsOpen() || r.Eof()) return;
        forma::prikazi(*this, kKompenzacija, zapis::izReda(r, kKompenzacija), true, true, {}, &r);
        return;
    }
    Kompenzacija z;
    // Kept in cls_ as well as shown in the field, because the add runs on the same object and may
    // have to replace the proposal.
    cls_.strPredlozeniBrDok = clsKompenzacija::SledeciBroj();
    z.redBr = clsKompenzacija::SledeciRedniBroj();
    z.brDok = cls_.strPredlozeniBrDok;
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    forma::prikazi(*this, kKompenzacija, z);
}

void F_Kompenzacija_Det::Snimi() {
    const QString greska =
        Provera(forma::otkucano(*this, kKompenzacija, "Zkp_Red_Br"),
                forma::otkucano(*this, kKompenzacija, "Zkp_Br_Dok"), dob_->id(), kup_->id());
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovKompenzacijaDet, greska);
    Kompenzacija z;
    forma::procitaj(*this, kKompenzacija, z);
    z.datum = datumIliNista(z.datum);
    // The entered values are kept to compare with what the add stored: 7 entered and 8 in lngRedBr
    // gives a message with 7 and 8. If the document number was replaced too, only that is
    // reported.
    const int redBr = z.redBr;
    const QString broj = z.brDok;
    int id = 0;
    if (EditMod == 2) {
        id = cls_.Dodaj(z.plIdDobavljac, z.plIdKupac, redBr, broj, z.datum, z.napomena);
    } else if (EditMod == 1) {
        // Izmeni tells only success or not, so blnOdbijeno separates a refusal (0, no further
        // message) from a failure (-1, reported below).
        id = cls_.Izmeni(Zkp_Id, z.plIdDobavljac, z.plIdKupac, redBr, broj, z.datum, z.napomena)
                 ? Zkp_Id
                 : (cls_.blnOdbijeno ? 0 : -1);
    } else {
        return;
    }
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovKompenzacijaDet, s("Greska pri unosu"));
    if (id <= 0) return;  // refused; the class has said why
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (EditMod == 2 && (cls_.strBrDok != broj || cls_.lngRedBr != redBr))
        modOpsti::PrikaziPoruku(2, 2, kNaslovKompenzacijaDet,
                                cls_.strBrDok != broj
                                    ? RedniBroj::PorukaZamenjenogBroja(broj, cls_.strBrDok)
                                    : RedniBroj::PorukaZamenjenogBroja(
                                          QString::number(redBr), QString::number(cls_.lngRedBr)));
    // Set before accept(), since the caller reads it once the dialog closes; the early returns
    // above leave it untouched.
    Zkp_Id = id;
    accept();
}

}  // namespace zorel

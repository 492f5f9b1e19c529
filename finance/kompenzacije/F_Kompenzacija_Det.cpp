#include "finance/kompenzacije/F_Kompenzacija_Det.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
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
        dob_->postavi(r.value(s("Pl_Id_Dobavljac")),
                      modFont::UnicodeUWin(DajTekstPolja(r.value(s("Dobavljac")))));
        kup_->postavi(r.value(s("Pl_Id_Kupac")),
                      modFont::UnicodeUWin(DajTekstPolja(r.value(s("Kupac")))));
        txtRbr->setText(DajTekstPolja(r.value(s("Zkp_Red_Br"))));
        txtBrDok->setText(DajTekstPolja(r.value(s("Zkp_Br_Dok"))));
        dtpDatum->postavi(r.value(s("Zkp_Datum")).toDateTime());
        txtNapomena->setText(
            modFont::UnicodeUWin(DajTekstPolja(r.value(s("Zkp_Napomena"))).trimmed()));
        return;
    }
    dob_->obrisi();
    kup_->obrisi();
    cls_.strPredlozeniBrDok = clsKompenzacija::SledeciBroj();
    txtRbr->setText(QString::number(clsKompenzacija::SledeciRedniBroj()));
    txtBrDok->setText(cls_.strPredlozeniBrDok);
    dtpDatum->postavi(QDateTime(Sat::danas(), QTime(0, 0)));
    txtNapomena->clear();
}

void F_Kompenzacija_Det::Snimi() {
    const QString greska = Provera(txtRbr->text(), txtBrDok->text(), dob_->id(), kup_->id());
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovKompenzacijaDet, greska);
    const int redBr = TekstUCeoBroj(txtRbr->text().trimmed());
    const QDateTime datum = dtpDatum->vrednost();
    const QString broj = txtBrDok->text();
    int id = 0;
    if (EditMod == 2) {
        id = cls_.Dodaj(dob_->id(), kup_->id(), redBr, broj, datum, txtNapomena->text());
    } else if (EditMod == 1) {
        id = cls_.Izmeni(Zkp_Id, dob_->id(), kup_->id(), redBr, broj, datum, txtNapomena->text())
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
    Zkp_Id = id;
    accept();
}

}  // namespace zorel

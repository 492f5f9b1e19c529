/*
 * Fills and saves the dialog for one scheme header, whose only editable value is a document type.
 * Procitaj loads Dok_Id and its name from the stored header, cmdDok_Click changes the two in the
 * dialog only, and Snimi writes Dok_Id through cls_. EditMod picks the route on saving: 2 inserts,
 * 1 updates, and with another value nothing is written.
 */
#include "ledger/sheme/F_Zh_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/sifarnici/Sifarnik.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {
const QString kNaslovZhDet = QStringLiteral("[ema knji`enja");
}

F_Zh_Det::F_Zh_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Zh_Det"), QStringLiteral(" Shema knjizenja"), parent) {
    auto* l = new QHBoxLayout(frmOsn);
    txtDokument = new QLineEdit;
    txtDokument->setObjectName(QStringLiteral("lblDokument"));
    // Read-only because the text merely shows Dok_Id; typing here would not change the id that
    // Snimi stores.
    txtDokument->setReadOnly(true);
    txtDokument->setMinimumWidth(300);
    cmdDok = new QPushButton(QStringLiteral("..."));
    cmdDok->setObjectName(QStringLiteral("cmdDok"));
    // Keeps Enter from pressing this button, whose click empties a chosen type.
    cmdDok->setAutoDefault(false);
    connect(cmdDok, &QPushButton::clicked, this, &F_Zh_Det::cmdDok_Click);
    l->addWidget(new QLabel(QStringLiteral("Dokument:")));
    l->addWidget(txtDokument, 1);
    l->addWidget(cmdDok);
    postaviTelo(frmOsn);
}

QString F_Zh_Det::nazivDokumenta() const { return txtDokument->text(); }

void F_Zh_Det::Procitaj() {
    // Cleared first, so an add, a failed read or a vanished header leaves no type behind.
    Dok_Id = 0;
    txtDokument->clear();
    if (EditMod == 2 || !cls_.Vidi(Zh_Id) || cls_.rsZJedno.Eof()) return;
    const int dok = cls_.rsZJedno.value(QStringLiteral("Dok_Id")).toInt();
    if (dok > 0) Dok_Id = dok;
    txtDokument->setText(modFont::UnicodeUWin(
        modStandardneFunkcije::DajTekstPolja(cls_.rsZJedno.value(QStringLiteral("Dok_Naziv")))));
}

void F_Zh_Det::cmdDok_Click() {
    // With a type chosen the click only empties it; a second click opens the chooser.
    if (Dok_Id > 0) {
        Dok_Id = 0;
        txtDokument->clear();
        return;
    }
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Dokument_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int dok = izbor->property("Dok_Id").toInt();
    if (dok <= 0) return;
    Dok_Id = dok;
    txtDokument->setText(modFont::UnicodeUWin(izbor->property("Dok_Naziv").toString()));
}

void F_Zh_Det::Snimi() {
    if (Dok_Id <= 0)
        return modOpsti::PrikaziGresku(kNaslovZhDet, QStringLiteral("Dokument niste uneli !"));
    if (EditMod == 2) {
        const int novi = cls_.Dodaj(Dok_Id);
        if (novi == -1)
            return modOpsti::PrikaziGresku(kNaslovZhDet, QStringLiteral("Greska pri unosu"));
        // Another result without a new id leaves the dialog open and Zh_Id unchanged, so the
        // caller sees no new header.
        if (novi <= 0) return;
        Zh_Id = novi;
        accept();
    } else if (EditMod == 1) {
        if (!cls_.Izmeni(Zh_Id, Dok_Id))
            return modOpsti::PrikaziGresku(kNaslovZhDet, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel

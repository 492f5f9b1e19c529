/*
 * Shows, adds and changes a single stored Excel workbook in a modal dialog. Prikazi sets the mode
 * and id, Procitaj fills the fields from dok_, and Snimi checks them and saves through dok_,
 * accepting the dialog only when a positive id comes back. The name is converted between its
 * stored and its displayed form on the way in and out, and the add and change paths differ in who
 * does that.
 */
#include "ui/office/F_Excel_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/office/IzborFajla.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {
const QString kFormatDatumaExcelDet = QStringLiteral("dd.MM.yyyy");
}  // namespace

F_Excel_Det::F_Excel_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Excel_Det"), QStringLiteral("  Excel dokument"), parent) {
    txtRedBr = polje("txtRedBr", 10);
    txtDatum = polje("txtDatum", 10);
    txtNaziv = polje("txtNaziv", 50);
    // Supplies lblFajl and cmdFajl, which nothing else here assigns, so it must run before the
    // connect below.
    redFajla_ = office::RedFajla(lblFajl, cmdFajl, false);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRedBr);
    f->addRow(QStringLiteral("Datum:"), txtDatum);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(redFajla_);
    postaviTelo(frmOsn);
    connect(cmdFajl, &QPushButton::clicked, this, [this] {
        const QString put = office::IzaberiPostojeciFajl(QStringLiteral("*.xls"));
        // A cancelled picker gives an empty path, and the file chosen before stays.
        if (!put.isEmpty()) lblFajl->setText(put);
    });
}

// Returns the saved id, or the id passed in when the dialog is cancelled; after a cancelled add
// that is 0.
int F_Excel_Det::Prikazi(int editMod, int edId, QWidget* parent) {
    F_Excel_Det det(parent);
    det.EditMod = editMod;
    det.ED_Id = edId;
    Modalno::PrikaziModalno(&det);
    return det.ED_Id;
}

void F_Excel_Det::Procitaj() {
    // The file is chosen just when adding; Izmeni gets no path, so a change leaves lblFajl unused.
    redFajla_->setVisible(EditMod == 2);
    lblFajl->clear();
    if (EditMod == 2) {
        dok_.PostaviInicijalneVrednosti();
        txtRedBr->setText(QString::number(dok_.lngRedBr));
        txtDatum->setText(dok_.datDatum.date().toString(kFormatDatumaExcelDet));
        txtNaziv->clear();
        return;
    }
    // If the read fails, the file label is already empty but the text fields keep their earlier
    // contents.
    if (!dok_.PostaviSvojstva(ED_Id)) return;
    txtRedBr->setText(QString::number(dok_.lngRedBr));
    txtDatum->setText(dok_.datDatum.date().toString(kFormatDatumaExcelDet));
    // Converts the stored name for display; the change path in Snimi applies the opposite
    // conversion before saving.
    txtNaziv->setText(modFont::UnicodeUWin(dok_.strNaziv));
}

void F_Excel_Det::Snimi() {
    const QString naslov = QStringLiteral("Excel dokumenti");
    const QDate datum = QDate::fromString(txtDatum->text().trimmed(), kFormatDatumaExcelDet);
    if (txtRedBr->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Redni broj niste uneli !"));
    // Catches an empty field as well as a date that does not exist, such as 30.02.2024.
    if (!datum.isValid())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Datum niste uneli !"));
    if (txtNaziv->text().isEmpty())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Naziv niste uneli !"));
    dok_.lngRedBr = int(modStandardneFunkcije::Val(txtRedBr->text()));
    dok_.datDatum = QDateTime(datum, QTime(0, 0));
    int id = 0;
    if (EditMod == 2) {
        // Dodaj converts the typed name itself.
        dok_.strNaziv = txtNaziv->text();
        id = dok_.Dodaj(lblFajl->text().trimmed());
    } else {
        // Izmeni is handed a name already converted, unlike Dodaj above. Moving this line ahead of
        // the branch would convert the name twice when adding.
        dok_.strNaziv = modFont::WinUUnicode(txtNaziv->text());
        id = dok_.Izmeni(ED_Id);
    }
    if (id == -1)
        return modOpsti::PrikaziGresku(QStringLiteral("Excel dokument"),
                                       QStringLiteral("Greska pri unosu"));
    // Without a positive id the dialog stays open, so the user's input is not lost.
    if (id <= 0) return;
    ED_Id = id;
    accept();
}

}  // namespace zorel

/*
 * Shows, adds and changes a single Word template in a modal dialog. Prikazi sets the mode and id,
 * Procitaj loads the fields from tmpl_, and Snimi validates them and calls Dodaj or Izmeni on
 * tmpl_. The file row takes part in adding alone, and the name is converted when it is shown and
 * converted back when it is saved.
 */
#include "ui/office/F_Templates_Det.h"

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
#include <QVBoxLayout>

namespace zorel {
namespace {
const QString kNaslovTemplatesDet = QStringLiteral("Templejt");
}  // namespace

F_Templates_Det::F_Templates_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Templates_Det"), QStringLiteral(" Word obrazac"), parent) {
    txtRedBr = polje("txtRedBr", 10);
    txtNaziv = polje("txtNaziv", 50);
    // Sets up lblFajl and cmdFajl, which have no other assignment here; the connect below depends
    // on it.
    redFajla_ = office::RedFajla(lblFajl, cmdFajl);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRedBr);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(redFajla_);
    postaviTelo(frmOsn);
    connect(cmdFajl, &QPushButton::clicked, this, [this] { cmdFajl_Click(); });
}

int F_Templates_Det::Prikazi(int editMod, int wtId, QWidget* parent) {
    F_Templates_Det det(parent);
    det.EditMod = editMod;
    det.WT_Id = wtId;
    Modalno::PrikaziModalno(&det);
    // After a cancelled dialog this is still the id passed in, so an add that saved nothing
    // returns 0.
    return det.WT_Id;
}

void F_Templates_Det::Procitaj() {
    redFajla_->setVisible(EditMod == 2);
    lblFajl->clear();
    if (EditMod == 2) {
        tmpl_.PostaviInicijalneVrednosti();
        txtRedBr->setText(QString::number(tmpl_.lngRedBr));
        txtNaziv->clear();
        return;
    }
    // A failed read leaves the number and name fields as they were.
    if (!tmpl_.PostaviSvojstva(WT_Id)) return;
    txtRedBr->setText(QString::number(tmpl_.lngRedBr));
    txtNaziv->setText(modFont::UnicodeUWin(tmpl_.strNaziv));
}

// A file already chosen is cleared first; the next click picks one again.
void F_Templates_Det::cmdFajl_Click() {
    if (!lblFajl->text().isEmpty()) {
        lblFajl->clear();
        return;
    }
    const QString put = office::IzaberiPostojeciFajl(QStringLiteral("*.doc"));
    if (!put.isEmpty()) lblFajl->setText(put);
}

void F_Templates_Det::Snimi() {
    const QString naslov = QStringLiteral("Templejti");
    // The test is on the number and not on the text, so a typed 0 is refused in the same way as an
    // empty field.
    if (modStandardneFunkcije::Val(txtRedBr->text()) == 0)
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Redni broj niste uneli !"));
    if (txtNaziv->text().isEmpty())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Naziv niste uneli !"));
    tmpl_.lngRedBr = int(modStandardneFunkcije::Val(txtRedBr->text()));
    // Undoes the conversion made in Procitaj, for both adding and changing.
    tmpl_.strNaziv = modFont::WinUUnicode(txtNaziv->text());
    // Just the add passes the file path; a change saves the number and name under the existing
    // WT_Id.
    const int id = EditMod == 2 ? tmpl_.Dodaj(lblFajl->text().trimmed()) : tmpl_.Izmeni(WT_Id);
    if (id == -1)
        return modOpsti::PrikaziGresku(kNaslovTemplatesDet, QStringLiteral("Greska pri unosu"));
    if (id <= 0) return;  // the class has shown its message
    WT_Id = id;
    accept();
}

}  // namespace zorel

/*
 * Shows, adds and changes a single stored Word document in a modal dialog. Prikazi passes in the
 * mode and id, Procitaj fills the fields from dok_, and Snimi checks them, copies them back into
 * dok_ and has it add or update the record. In add mode the document's source is held in two
 * labels: the path in lblFajl and the template id in a property of lblTmpl. The two click handlers
 * clear each other's label, so Snimi finds at most one source.
 */
#include "ui/office/F_Docs_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/office/F_Tmpl_Izbor.h"
#include "ui/office/IzborFajla.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

const QString kFormatDatumaDocsDet = QStringLiteral("dd.MM.yyyy");
// Name of the dynamic property on lblTmpl that carries the template id from postaviSablon to
// Snimi.
const char* const kTagDocsDet = "Tag";

}  // namespace

F_Docs_Det::F_Docs_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Docs_Det"), QStringLiteral("  Word dokument"), parent) {
    txtRedBr = polje("txtRedBr", 10);
    txtDatum = polje("txtDatum", 10);
    txtNaziv = polje("txtNaziv", 50);
    lblTmpl = new QLabel;
    lblTmpl->setObjectName(QStringLiteral("lblTmpl"));
    lblTmpl->setFrameShape(QFrame::StyledPanel);
    cmdTmpl = new QPushButton(QStringLiteral("..."));
    cmdTmpl->setObjectName(QStringLiteral("cmdTmpl"));
    cmdTmpl->setAutoDefault(false);
    auto* sablon = new QWidget;
    auto* ls = new QHBoxLayout(sablon);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(lblTmpl, 1);
    ls->addWidget(cmdTmpl);
    // Nothing else here assigns lblFajl and cmdFajl, so this call has to come before the connect
    // calls that use cmdFajl.
    redFajla_ = office::RedFajla(lblFajl, cmdFajl);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRedBr);
    f->addRow(QStringLiteral("Datum:"), txtDatum);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Obrazac:"), sablon);
    f->addRow(redFajla_);
    postaviTelo(frmOsn);
    connect(cmdFajl, &QPushButton::clicked, this, [this] { cmdFajl_Click(); });
    connect(cmdTmpl, &QPushButton::clicked, this, [this] { cmdTmpl_Click(); });
}

// Returns the id the dialog ends with. A cancelled dialog returns the id it was given: 0 for an
// add, which callers read as nothing added, and the unchanged id for a change.
int F_Docs_Det::Prikazi(int editMod, int docsId, QWidget* parent) {
    F_Docs_Det det(parent);
    det.EditMod = editMod;
    det.Docs_Id = docsId;
    Modalno::PrikaziModalno(&det);
    return det.Docs_Id;
}

void F_Docs_Det::postaviSablon(int id, const QString& naziv) {
    // An invalid QVariant removes the property, so an id of 0 leaves no tag and Snimi can tell "no
    // template" from a real id.
    lblTmpl->setProperty(kTagDocsDet, id > 0 ? QVariant(id) : QVariant());
    lblTmpl->setText(naziv);
}

void F_Docs_Det::Procitaj() {
    const bool dodavanje = EditMod == 2;
    // The source of a document can be picked just while adding; in the other modes the file row
    // and the template button are hidden.
    redFajla_->setVisible(dodavanje);
    cmdTmpl->setVisible(dodavanje);
    lblFajl->clear();
    postaviSablon(0, QString());
    if (dodavanje) {
        dok_.PostaviInicijalneVrednosti();
        txtRedBr->setText(QString::number(dok_.lngRedBr));
        txtDatum->setText(dok_.datDatum.date().toString(kFormatDatumaDocsDet));
        txtNaziv->clear();
        return;
    }
    // When the read fails, the text fields keep what they held, while the file and template labels
    // are already cleared.
    if (!dok_.PostaviSvojstva(Docs_Id)) return;
    txtRedBr->setText(QString::number(dok_.lngRedBr));
    txtDatum->setText(dok_.datDatum.date().toString(kFormatDatumaDocsDet));
    txtNaziv->setText(dok_.strNaziv);
    postaviSablon(dok_.lngTmplId, dok_.strTmplNaziv);
}

void F_Docs_Det::cmdFajl_Click() {
    const QString put = office::IzaberiPostojeciFajl(QStringLiteral("*.doc"));
    if (put.isEmpty()) return;
    lblFajl->setText(put);
    // A picked file replaces a template chosen earlier; a cancelled picker returns above and
    // leaves both labels alone.
    postaviSablon(0, QString());
}

// A cancelled choice keeps the earlier one.
void F_Docs_Det::cmdTmpl_Click() {
    IzborOkvir izbor(F_Tmpl_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    const int id = izbor.property("WT_Id").toInt();
    if (id <= 0) return;
    postaviSablon(id, modFont::UnicodeUWin(izbor.property("WT_NAZIV").toString()));
    lblFajl->clear();
}

void F_Docs_Det::Snimi() {
    const QString naslov = QStringLiteral("Word dokumenti");
    const QDate datum = QDate::fromString(txtDatum->text().trimmed(), kFormatDatumaDocsDet);
    if (txtRedBr->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Redni broj niste uneli !"));
    // An impossible date such as 31.02.2024 parses as invalid, so it gets the same message as an
    // empty field.
    if (!datum.isValid())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Datum niste uneli !"));
    if (txtNaziv->text().isEmpty())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Naziv niste uneli !"));
    dok_.lngRedBr = int(modStandardneFunkcije::Val(txtRedBr->text()));
    // The field holds no time of day, so the date is saved as midnight.
    dok_.datDatum = QDateTime(datum, QTime(0, 0));
    dok_.strNaziv = txtNaziv->text();
    int id = 0;
    if (EditMod == 2) {
        const QVariant tag = lblTmpl->property(kTagDocsDet);
        // With template 7 chosen this gives 7; with a picked file, or neither source, the tag is
        // missing and it gives -1. A change skips this and keeps the template id that Procitaj
        // loaded.
        dok_.lngTmplId = tag.isValid() ? tag.toInt() : -1;
        id = dok_.Dodaj(lblFajl->text().trimmed());
    } else {
        id = dok_.Izmeni(Docs_Id);
    }
    if (id == -1)
        return modOpsti::PrikaziGresku(QStringLiteral("Word dokument"),
                                       QStringLiteral("Greska pri unosu"));
    // On an id of 0 or less the dialog stays open with the typed values; -1 has had its message
    // above.
    if (id <= 0) return;
    Docs_Id = id;
    accept();
}

}  // namespace zorel

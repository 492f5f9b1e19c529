/*
 * Edits one phrase and its translation through clsJezici. The caller sets the mode and ids first;
 * Procitaj fills the boxes from them, and Snimi writes them back and calls accept() only after a
 * successful write.
 */
#include "ui/admin/jezici/F_Prevodi_Det.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zorel {
namespace {
const QString kNaslov = QStringLiteral("Labele");
}

F_Prevodi_Det::F_Prevodi_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Prevodi_Det"), QStringLiteral(" Prevodi"), parent) {
    txtFraza = polje("txtFraza", 500);
    txtPrevod = polje("txtPrevod", 500);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Fraza:"), txtFraza);
    f->addRow(QStringLiteral("Prevod:"), txtPrevod);
    postaviTelo(frmOsn);
    resize(520, sizeHint().height());
}

void F_Prevodi_Det::Procitaj() {
    using modStandardneFunkcije::DajTekstPolja;
    txtFraza->clear();
    txtPrevod->clear();
    // Adding has no row to read, so the boxes stay empty; id 0 is treated alike in the other
    // modes.
    if (EditMod == 2 || Lbl_Id == 0) return;
    jezici_.VidiLabelu(Lbl_Id, Jz_Id);
    const RecordSet& rs = jezici_.rsLabela;
    if (!rs.IsOpen() || rs.Eof()) return;
    // Only the phrase is converted, and Snimi applies WinUUnicode on the way back; the two calls
    // must stay a pair.
    txtFraza->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Lbl_NAZIV")))));
    txtPrevod->setText(DajTekstPolja(rs.value(QStringLiteral("Prev_Tekst"))));
}

// Both boxes are required; a blank-only text counts as empty (phrases are kept trimmed).
void F_Prevodi_Det::Snimi() {
    const QString fraza = txtFraza->text();
    const QString prevod = txtPrevod->text();
    if (fraza.trimmed().isEmpty() || prevod.trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Naziv niste uneli !"));
    if (EditMod == 2) {
        // Only -1 gets a message here. Any other result below 1 leaves the dialog open without a
        // second message, and 57, say, becomes Lbl_Id for the caller.
        const int id = jezici_.DodajLabelu(modFont::WinUUnicode(fraza), Jz_Id, prevod);
        if (id == -1) return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
        if (id < 1) return;  // reported by the class
        Lbl_Id = id;
        accept();
        return;
    }
    if (!jezici_.IzmeniLabelu(Lbl_Id, modFont::WinUUnicode(fraza), Jz_Id, prevod))
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
    accept();
}

}  // namespace zorel

/*
 * Adds, changes or shows one role, which has just a code and a name. Prikazi passes the mode and
 * id in, Procitaj fills the two boxes, and Snimi checks and stores them through clsUloge. Ulo_Id
 * carries the result back to the caller.
 */
#include "ui/admin/korisnici/F_Uloge_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zorel {
namespace {
const QString kNaslovUlogeDet = QStringLiteral("Uloge");
}

// There is only one group of fields, so the frame itself is the dialog's body, without tabs.
F_Uloge_Det::F_Uloge_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Uloge_Det"), QStringLiteral(" Uloga korisnika u sistemu"), parent) {
    txtSifra = polje("txtSifra", 2);
    txtNaziv = polje("txtNaziv", 50);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Šifra:"), txtSifra);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    postaviTelo(frmOsn);
}

// Returns uloId unchanged unless an add succeeds: a cancelled add started with 0 gives 0.
int F_Uloge_Det::Prikazi(int editMod, int uloId, QWidget* parent) {
    F_Uloge_Det det(parent);
    det.EditMod = editMod;
    det.Ulo_Id = uloId;
    Modalno::PrikaziModalno(&det);
    return det.Ulo_Id;
}

void F_Uloge_Det::Procitaj() {
    using namespace modStandardneFunkcije;
    if (EditMod == 2) {
        QString sifra;
        // If the next code cannot be found, the error is reported and the dialog opens with an
        // empty code, which Snimi refuses until one is typed.
        try {
            sifra = DajSledecuSifru(QStringLiteral("Uloge"), QStringLiteral("Ulo_Sifra"), {}, 2,
                                    QString(), QString(), QStringLiteral("0"));
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, QStringLiteral("F_Uloge_Det"), QStringLiteral("Form_Load"));
        }
        txtSifra->setText(sifra);
        txtNaziv->clear();
        // A new role has nothing stored to read.
        return;
    }
    uloge_.Vidi(Ulo_Id);
    RecordSet& rs = uloge_.rsJedna;
    // A role that is not found leaves both boxes as they were.
    if (!rs.IsOpen() || rs.Eof()) return;
    txtSifra->setText(DajTekstPolja(rs.value(QStringLiteral("Ulo_Sifra"))));
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Ulo_NAZIV")))));
}

void F_Uloge_Det::Snimi() {
    // The name is checked before the code.
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovUlogeDet, QStringLiteral("Naziv niste uneli !"));
    if (txtSifra->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovUlogeDet, QStringLiteral("[ifru niste uneli !"));
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    // View mode matches neither branch, so nothing is written.
    if (EditMod == 2) {
        const int id = uloge_.Dodaj(txtSifra->text(), naziv);
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovUlogeDet, QStringLiteral("Greska pri unosu"));
        // Ids below 1 other than -1 leave the dialog open without a message from here.
        if (id < 1) return;
        // Set before the dialog closes, because Prikazi returns this field.
        Ulo_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!uloge_.Izmeni(Ulo_Id, txtSifra->text(), naziv))
            return modOpsti::PrikaziGresku(kNaslovUlogeDet, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel

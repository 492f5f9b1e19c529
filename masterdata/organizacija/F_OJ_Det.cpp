/*
 * Builds the dialog for one organisational unit and moves its values between the screen and the
 * database. Prikazi sets the mode and the ids before the modal run, because Procitaj and Snimi
 * branch on EditMod. Procitaj fills the boxes from the record that clsOJ reads, and Snimi checks
 * them and sends them back through the same clsOJ object. Name, description and mark are converted
 * with modFont in both directions, while the code is passed as it stands. The chosen type is kept
 * in tojId_; lblTip shows its name.
 */
#include "masterdata/organizacija/F_OJ_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/organizacija/F_Toj_Izbor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kNaslovProvere = QStringLiteral("OJi");
const QString kNaslovOJDet = QStringLiteral("OJ");
}  // namespace

F_OJ_Det::F_OJ_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_OJ_Det"), QStringLiteral(" Organizaciona jedinica"), parent) {
    txtSifra = polje("txtSifra", 40);
    txtNaziv = polje("txtNaziv", 250);
    txtOpis = polje("txtOpis", 100);
    txtOznaka = polje("txtOznaka", 5);
    lblTip = new QLabel;
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setFrameShape(QFrame::StyledPanel);
    cmdTip = new QPushButton(QStringLiteral("..."));
    cmdTip->setObjectName(QStringLiteral("cmdTip"));
    auto* tip = new QWidget;
    auto* tl = new QHBoxLayout(tip);
    // Without margins the label and its button line up with the plain text boxes in the other form
    // rows.
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(lblTip, 1);
    tl->addWidget(cmdTip);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Šifra:"), txtSifra);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    f->addRow(QStringLiteral("Oznaka:"), txtOznaka);
    f->addRow(QStringLiteral("Tip:"), tip);
    postaviTelo(frmOsn);
    connect(cmdTip, &QPushButton::clicked, this, [this] { cmdTip_Click(); });
}

int F_OJ_Det::Prikazi(int editMod, int ojId, int roditelj, QWidget* parent) {
    // The dialog lives on the stack, so its id is copied out before it is destroyed. If nothing is
    // added, the id passed in comes back: 0 for a cancelled add.
    F_OJ_Det det(parent);
    det.EditMod = editMod;
    det.Oj_Id = ojId;
    det.OJ_Id_Roditelj = roditelj;
    Modalno::PrikaziModalno(&det);
    return det.Oj_Id;
}

void F_OJ_Det::ocisti() {
    for (QLineEdit* t : {txtSifra, txtNaziv, txtOpis, txtOznaka}) t->clear();
    lblTip->clear();
    // Cleared together with the label, because cmdTip_Click treats either one as a set type.
    tojId_ = 0;
}

void F_OJ_Det::Procitaj() {
    ocisti();
    if (EditMod == 2) return;
    oj_.Vidi(Oj_Id);
    RecordSet& rs = oj_.rsJedan;
    // A failed read or a missing row leaves the boxes empty, as ocisti left them.
    if (!rs.IsOpen() || rs.Eof()) return;
    txtSifra->setText(DajTekstPolja(rs.value(QStringLiteral("Oj_Sifra"))));
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Oj_Naziv")))));
    txtOpis->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Oj_Opis")))));
    txtOznaka->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Oj_Oznaka")))));
    tojId_ = int(DajBrojPolja0(rs.value(QStringLiteral("Toj_Id"))));
    lblTip->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Toj_NAZIV")))));
}

// A set type is cleared; otherwise the type chooser.
void F_OJ_Det::cmdTip_Click() {
    // Replacing a type therefore takes two clicks: the first clears it, the second opens the
    // chooser.
    if (tojId_ > 0 || !lblTip->text().isEmpty()) {
        tojId_ = 0;
        lblTip->clear();
        return;
    }
    const F_Toj_Izbor::Rezultat r = F_Toj_Izbor::Izaberi();
    if (r.Toj_Id <= 0) return;
    tojId_ = r.Toj_Id;
    lblTip->setText(modFont::UnicodeUWin(r.Toj_NAZIV));
}

void F_OJ_Det::Snimi() {
    // The checks stop at the first empty box and leave the dialog open. Description and type are
    // optional, so a unit without a type is sent with tojId_ 0.
    if (txtSifra->text().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovProvere, QStringLiteral("[ifru niste uneli !"));
    if (txtNaziv->text().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovProvere, QStringLiteral("Naziv niste uneli !"));
    if (txtOznaka->text().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovProvere, QStringLiteral("Oznaku niste uneli !"));
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    const QString opis = modFont::WinUUnicode(txtOpis->text());
    const QString oznaka = modFont::WinUUnicode(txtOznaka->text());
    if (EditMod == 2) {
        const int id = oj_.Dodaj(txtSifra->text(), naziv, opis, oznaka, tojId_, OJ_Id_Roditelj);
        // The dialog stays open here, so the typed values are not lost.
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovOJDet, QStringLiteral("Greska pri unosu"));
        if (id > 0) Oj_Id = id;
        accept();
    } else if (EditMod == 1) {
        // A false result also keeps the dialog open. In view mode (0) neither branch runs and
        // nothing is written.
        if (oj_.Izmeni(Oj_Id, txtSifra->text(), naziv, opis, oznaka, tojId_, OJ_Id_Roditelj))
            accept();
    }
}

}  // namespace zorel

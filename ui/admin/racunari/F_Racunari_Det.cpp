/*
 * Edits one computer in a modal dialog: the constructor builds the fields, Procitaj fills them
 * blank or from the database, and Snimi checks and writes them. The legal person and the unit are
 * held as ids in plId_ and pjId_, their labels show just the names, and each pair is set together
 * through postaviPravnoLice or postaviJedinicu. A unit is chosen within a legal person, so when
 * the user clears or chooses the person the unit is emptied too. The stored connection string
 * waits in sacuvanKonString_ from load to save, because the field holds only its masked form.
 */
#include "ui/admin/racunari/F_Racunari_Det.h"

#include "core/Modalno.h"
#include "core/Tajne.h"
#include "core/firme/UslugeFirme.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovRacunariDet = QStringLiteral("Racunari");

// Returns the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <class W>
W* imenujRacunariDet(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}

// The wrapper starts without a parent and gets one when addRow puts it into the form. Its layout
// in turn makes it the parent of the field and the button.
QWidget* saDugmetom(QWidget* polje, QPushButton* dugme) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(polje, 1);
    l->addWidget(dugme);
    return w;
}

}  // namespace

F_Racunari_Det::F_Racunari_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Racunari_Det"), QStringLiteral(" Racunar"), parent) {
    // The numbers given to polje here (50, 500 and 30) equal the column widths in the record set
    // of F_Racunari_Lista; keep the two in step.
    txtNaziv = polje("txtNaziv", 50);
    lblPL = imenujRacunariDet(new QLabel, "lblPL");
    cmdPL = imenujRacunariDet(new QPushButton(QStringLiteral("...")), "cmdPL");
    lblPJ = imenujRacunariDet(new QLabel, "lblPJ");
    cmdPJ = imenujRacunariDet(new QPushButton(QStringLiteral("...")), "cmdPJ");
    for (QLabel* l : {lblPL, lblPJ}) l->setFrameShape(QFrame::StyledPanel);
    // Without this, Enter in a text field could press one of the "..." buttons, and on a filled
    // field that click clears it.
    for (QPushButton* b : {cmdPL, cmdPJ}) b->setAutoDefault(false);
    chkServer = imenujRacunariDet(new QCheckBox, "chkServer");
    txtConnectionString = polje("txtConnectionString", 500);
    txtIP = polje("txtIP", 30);

    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Pravno lice:"), saDugmetom(lblPL, cmdPL));
    f->addRow(QStringLiteral("Poslovna jedinica:"), saDugmetom(lblPJ, cmdPJ));
    f->addRow(QStringLiteral("Server:"), chkServer);
    f->addRow(QStringLiteral("Connection string:"), txtConnectionString);
    f->addRow(QStringLiteral("IP adresa:"), txtIP);
    auto* telo = new QWidget;
    (new QVBoxLayout(telo))->addWidget(frmOsn);
    postaviTelo(telo);
    resize(520, height());

    connect(cmdPL, &QPushButton::clicked, this, [this] { cmdPL_Click(); });
    connect(cmdPJ, &QPushButton::clicked, this, [this] { cmdPJ_Click(); });
}

// The dialog lives on the stack, so the result is read from it before it goes. A cancelled add
// gives back the racId passed in: the list passes 0 and gets 0, while a saved add gives the new
// id.
int F_Racunari_Det::Prikazi(int editMod, int racId, QWidget* parent) {
    F_Racunari_Det det(parent);
    det.EditMod = editMod;
    det.Rac_Id = racId;
    Modalno::PrikaziModalno(&det);
    return det.Rac_Id;
}

void F_Racunari_Det::Procitaj() {
    // An id of 0 opens the blank form in every mode, since there is no row to read.
    if (EditMod == 2 || Rac_Id == 0)
        novi();
    else
        procitaj();
}

// A new computer belongs to the active firm's own legal person.
void F_Racunari_Det::novi() {
    txtNaziv->clear();
    txtConnectionString->clear();
    txtIP->clear();
    chkServer->setChecked(false);
    sacuvanKonString_.clear();
    postaviJedinicu(0, QString());
    const RecordSet& firma = clsKomitent::deljeni().rsJedno;
    // The shared record set of the firm may be closed, without a current row or without the Pl_Id
    // column, so all of this is checked before a value is read. Otherwise the person stays empty
    // and Snimi refuses to save until one is chosen.
    if (firma.IsOpen() && !firma.Eof() && !firma.BOF() &&
        firma.indeksPolja(QStringLiteral("Pl_Id")) >= 0)
        postaviPravnoLice(int(DajBrojPolja(firma.value(QStringLiteral("Pl_Id")))),
                          DajTekstPolja(firma.value(QStringLiteral("Pl_Naziv"))));
    else
        postaviPravnoLice(0, QString());
}

void F_Racunari_Det::procitaj() {
    racunari_.Vidi(Rac_Id);
    RecordSet& rs = racunari_.rsJedno;
    // A closed or empty result leaves the form as it is for a new computer.
    if (!rs.IsOpen() || rs.Eof()) return novi();
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Rac_NAZIV")))));
    postaviPravnoLice(int(DajBrojPolja(rs.value(QStringLiteral("Pl_Id")))),
                      DajTekstPolja(rs.value(QStringLiteral("Pl_Naziv"))));
    postaviJedinicu(int(DajBrojPolja(rs.value(QStringLiteral("Pj_Id")))),
                    DajTekstPolja(rs.value(QStringLiteral("Pj_Naziv"))));
    chkServer->setChecked(DajLogickoPolja(rs.value(QStringLiteral("Rac_Server"))));
    // The stored string is kept before masking, because Snimi needs it to put the password back.
    sacuvanKonString_ = DajTekstPolja(rs.value(QStringLiteral("Rac_ConnectionString")));
    txtConnectionString->setText(Tajne::MaskirajLozinku(sacuvanKonString_));
    txtIP->setText(DajTekstPolja(rs.value(QStringLiteral("Rac_IP"))));
    // rs refers to the set inside racunari_, so it is closed only after every field has been
    // copied out.
    modStandardneFunkcije::ZatvoriRs(rs);
}

// Keeps id and label in agreement: an id of zero or below is stored as 0 and empties the label,
// whatever name came with it. For example, -1 with a name gives 0 and no text.
void F_Racunari_Det::postaviPravnoLice(int plId, const QString& naziv) {
    plId_ = plId > 0 ? plId : 0;
    lblPL->setText(plId_ > 0 ? modFont::UnicodeUWin(naziv) : QString());
}

// Same rule as for the legal person, but here 0 is also a valid value to save: Snimi does not ask
// for a unit.
void F_Racunari_Det::postaviJedinicu(int pjId, const QString& naziv) {
    pjId_ = pjId > 0 ? pjId : 0;
    lblPJ->setText(pjId_ > 0 ? modFont::UnicodeUWin(naziv) : QString());
}

// A set legal person is cleared (with its unit); otherwise one is chosen, without a unit.
void F_Racunari_Det::cmdPL_Click() {
    if (plId_ > 0) {
        postaviPravnoLice(0, QString());
        postaviJedinicu(0, QString());
        return;
    }
    const UslugeFirme::Izbor pl = UslugeFirme::IzaberiPravnoLice();
    // A chooser closed without a choice leaves both fields as they were.
    if (pl.id <= 0) return;
    postaviPravnoLice(pl.id, pl.naziv);
    postaviJedinicu(0, QString());
}

// The button works as a switch: with a unit set, a click clears it, and the next click opens the
// chooser for the units of plId_. Without a legal person it does nothing.
void F_Racunari_Det::cmdPJ_Click() {
    if (plId_ <= 0) return;
    if (pjId_ > 0) return postaviJedinicu(0, QString());
    const UslugeFirme::Izbor pj = UslugeFirme::IzaberiPoslovnuJedinicu(plId_);
    if (pj.id > 0) postaviJedinicu(pj.id, pj.naziv);
}

// Only accept closes the dialog here, so each early return leaves it open with the input still in
// place.
void F_Racunari_Det::Snimi() {
    if (txtNaziv->text().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovRacunariDet, QStringLiteral("Naziv niste uneli !"));
    if (plId_ <= 0)
        return modOpsti::PrikaziGresku(kNaslovRacunariDet,
                                       QStringLiteral("Pravno lice niste uneli !"));
    // The name goes through WinUUnicode on its way to the database, as it went through UnicodeUWin
    // on its way to the screen.
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    const QString konString = Tajne::VratiLozinku(txtConnectionString->text(), sacuvanKonString_);
    if (EditMod == 2) {
        const int id =
            racunari_.Dodaj(plId_, pjId_, naziv, chkServer->isChecked(), konString, txtIP->text());
        // Only -1 brings the message; any other result below 1 returns silently. An id of 17 is
        // put into Rac_Id before accept, since Prikazi returns it to the caller.
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovRacunariDet, QStringLiteral("Greska pri unosu"));
        if (id < 1) return;
        Rac_Id = id;
        accept();
    } else if (EditMod == 1) {
        // With EditMod 0 neither branch runs, so viewing writes nothing.
        if (!racunari_.Izmeni(Rac_Id, plId_, pjId_, naziv, chkServer->isChecked(), konString,
                              txtIP->text()))
            return modOpsti::PrikaziGresku(kNaslovRacunariDet, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel

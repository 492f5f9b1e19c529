/*
 * Edits the header of one bill of materials in a modal dialog. Prikazi sets the mode and the id,
 * Procitaj fills the controls from the stored bill or from proposed values, and Snimi checks,
 * stores and closes. Values travel between the controls and a Sastavnica record through the forma
 * functions and the shared description kSastavnica. Zs_Id is both input and result: it changes
 * only after a successful save.
 */
#include "production/sastavnice/F_Sastavnica_Det.h"

#include "core/Modalno.h"
#include "core/Unos.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "production/sastavnice/Sastavnica.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kNaslovSastavnicaDet = QStringLiteral("Sastavnica");

template <class W>
W* imenujSastavnicaDet(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}

// A box of several lines that keeps at most `najvise` characters of what is typed or pasted.
void najviseZnakovaSastavnice(QPlainTextEdit* e, int najvise) {
    // setPlainText fires textChanged again from inside this handler. The second pass finds the
    // text exactly at the limit and stops: with a limit of 250, a pasted 260 is cut to 250, and
    // 250 > 250 is false.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, najvise] {
        const QString t = e->toPlainText();
        if (t.size() > najvise) e->setPlainText(t.left(najvise));
    });
}

}  // namespace

F_Sastavnica_Det::F_Sastavnica_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Sastavnica_Det"), QStringLiteral(" Sastavnica"), parent) {
    txtRbr = polje("txtRbr", 5);
    unos::SamoBroj(txtRbr, true);
    txtKolicina = polje("txtKolicina", 20);
    txtNaziv = polje("txtNaziv", 100);
    txtNapomena = imenujSastavnicaDet(new QPlainTextEdit, "txtNapomena");
    // Tab moves on to the next control instead of entering a tab character in the note.
    txtNapomena->setTabChangesFocus(true);
    najviseZnakovaSastavnice(txtNapomena, 250);
    lblRoba = imenujSastavnicaDet(new QLabel, "lblRoba");
    lblRoba->setFrameShape(QFrame::StyledPanel);
    lblRoba->setProperty("Tag", QString());  // a selection label
    lblJm = imenujSastavnicaDet(new QLabel(QStringLiteral("jm")), "lblJm");
    auto* cmdRoba = imenujSastavnicaDet(new QPushButton(QStringLiteral("...")), "cmdRoba");
    connect(cmdRoba, &QPushButton::clicked, this, &F_Sastavnica_Det::cmdRoba_Click);
    auto* roba = new QWidget;
    auto* h = new QHBoxLayout(roba);
    h->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the product label all the free width, while the button keeps its own
    // size.
    h->addWidget(lblRoba, 1);
    h->addWidget(cmdRoba);
    chkPoslovnaTajna = imenujSastavnicaDet(new QCheckBox, "chkPoslovnaTajna");
    RedoviForme r(frmOsn);
    r.red(QStringLiteral("Redni broj:"), txtRbr);
    r.red(QStringLiteral("Proizvod:"), roba);
    r.red(QStringLiteral("Količina:"), txtKolicina, lblJm);
    r.red(QStringLiteral("Naziv-oznaka:"), txtNaziv);
    r.red(QStringLiteral("Napomena:"), txtNapomena);
    // The caption is kept so that Procitaj can hide it together with the box.
    lblPoslovnaTajna = r.red(QStringLiteral("Poslovna tajna:"), chkPoslovnaTajna);
    r.zavrsi();
    postaviTelo(frmOsn);
}

// For a new bill passed as 0 the result stays 0 unless Snimi stored one, so callers test for a
// value above 0. For an existing bill the same id comes back whether or not it was saved.
int F_Sastavnica_Det::Prikazi(int editMod, int zsId, QWidget* parent) {
    F_Sastavnica_Det det(parent);
    det.EditMod = editMod;
    det.Zs_Id = zsId;
    Modalno::PrikaziModalno(&det);
    return det.Zs_Id;
}

// Proposes the next ordinal and a quantity of 1. The unit label is cleared because no product is
// chosen yet.
void F_Sastavnica_Det::predlozi() {
    const Sastavnica z{
        .redBr = DajSledeciBroj(QStringLiteral("Zag_Sast"), QStringLiteral("Zs_Red_Br")),
        .kolicina = 1};
    forma::prikazi(*this, kSastavnica, z);
    lblJm->clear();
}

void F_Sastavnica_Det::Procitaj() {
    // Visibility is set before the early returns so that it also holds for a new bill.
    const bool vidi = sesija().blnVidetiTajnovite;
    lblPoslovnaTajna->setVisible(vidi);
    chkPoslovnaTajna->setVisible(vidi);
    if (EditMod == 2 || Zs_Id == 0) return predlozi();
    s_.Vidi(Zs_Id);
    const RecordSet& rs = s_.rsZJedno;
    // A bill that can't be read is shown as a new one, with proposed values.
    if (!rs.IsOpen() || rs.Eof()) return predlozi();
    const Sastavnica z = zapis::izReda(rs, kSastavnica);
    forma::prikazi(*this, kSastavnica, z, true, true, {}, &rs);
    lblJm->setText(z.jmOznaka);
}

void F_Sastavnica_Det::cmdRoba_Click() {
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    // Leaving the picker without a choice keeps the product and unit already shown.
    if (r.Rob_Id <= 0) return;
    forma::prikaziIzbor(*this, kSastavnica, "Rob_Id", r.Rob_Id, r.Rob_NAZIV);
    lblJm->setText(r.Jm_Oznaka);
}

void F_Sastavnica_Det::Snimi() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovSastavnicaDet, QLatin1String(t));
    };
    // The typed text is checked before conversion, so that an empty field and a malformed one get
    // different messages.
    const QString rbr = forma::otkucano(*this, kSastavnica, "Zs_Red_Br");
    const QString kolicina = forma::otkucano(*this, kSastavnica, "Zs_Kolicina");
    if (rbr.isEmpty()) return greska("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    if (kolicina.isEmpty()) return greska("Koli~ina je obavezna za unos!");
    if (!unos::Broj(kolicina)) return greska("Koli~ina je neispravno une{ena!");
    Sastavnica z;
    forma::procitaj(*this, kSastavnica, z);
    if (z.robId <= 0) return greska("Roba je obavezna za unos!");
    // Stays -1 when the change fails, which leads to the error message below. Any other value
    // under 1 keeps the dialog open without a message.
    int id = -1;
    if (EditMod == 2)
        id = s_.Dodaj(z.robId, z.redBr, z.kolicina, z.naziv, z.napomena, z.poslovnaTajna);
    else if (s_.Izmeni(Zs_Id, z.robId, z.redBr, z.kolicina, z.naziv, z.napomena, z.poslovnaTajna))
        id = Zs_Id;
    if (id == -1) return greska("Greska pri unosu");
    if (id < 1) return;
    // Set before accept, since Prikazi returns this field once the dialog closes.
    Zs_Id = id;
    accept();
}

// Enter saves, except in the note.
void F_Sastavnica_Det::keyPressEvent(QKeyEvent* e) {
    // In view mode (EditMod 0) Enter goes to the base class and nothing is saved.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !txtNapomena->hasFocus() &&
        EditMod != 0) {
        Snimi();
        return;
    }
    Detalj::keyPressEvent(e);
}

}  // namespace zorel

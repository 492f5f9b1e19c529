#include "production/sastavnice/F_Sastavnica_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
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
const char* const kTag = "Tag";

template <class W>
W* imenujSastavnicaDet(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}
}  // namespace

F_Sastavnica_Det::F_Sastavnica_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Sastavnica_Det"), QStringLiteral(" Sastavnica"), parent) {
    txtRbr = polje("txtRbr", 5);
    unos::SamoBroj(txtRbr, true);
    txtKolicina = polje("txtKolicina", 20);
    txtNaziv = polje("txtNaziv", 100);
    txtNapomena = imenujSastavnicaDet(new QPlainTextEdit, "txtNapomena");
    txtNapomena->setTabChangesFocus(true);
    connect(txtNapomena, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtNapomena->toPlainText();
        if (t.size() > 250) txtNapomena->setPlainText(t.left(250));
    });
    lblRoba = imenujSastavnicaDet(new QLabel, "lblRoba");
    lblRoba->setFrameShape(QFrame::StyledPanel);
    lblRoba->setProperty(kTag, QString());
    lblJm = imenujSastavnicaDet(new QLabel(QStringLiteral("jm")), "lblJm");
    auto* cmdRoba = imenujSastavnicaDet(new QPushButton(QStringLiteral("...")), "cmdRoba");
    connect(cmdRoba, &QPushButton::clicked, this, &F_Sastavnica_Det::cmdRoba_Click);
    auto* roba = new QWidget;
    auto* h = new QHBoxLayout(roba);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblRoba, 1);
    h->addWidget(cmdRoba);
    chkPoslovnaTajna = imenujSastavnicaDet(new QCheckBox, "chkPoslovnaTajna");
    RedoviForme r(frmOsn);
    r.red(QStringLiteral("Redni broj:"), txtRbr);
    r.red(QStringLiteral("Proizvod:"), roba);
    r.red(QStringLiteral("Količina:"), txtKolicina, lblJm);
    r.red(QStringLiteral("Naziv-oznaka:"), txtNaziv);
    r.red(QStringLiteral("Napomena:"), txtNapomena);
    lblPoslovnaTajna = r.red(QStringLiteral("Poslovna tajna:"), chkPoslovnaTajna);
    r.zavrsi();
    postaviTelo(frmOsn);
}

int F_Sastavnica_Det::Prikazi(int editMod, int zsId, QWidget* parent) {
    F_Sastavnica_Det det(parent);
    det.EditMod = editMod;
    det.Zs_Id = zsId;
    Modalno::PrikaziModalno(&det);
    return det.Zs_Id;
}

void F_Sastavnica_Det::postaviRobu(int id, const QString& naziv, const QString& jm) {
    lblRoba->setProperty(kTag, id > 0 ? QString::number(id) : QString());
    lblRoba->setText(id > 0 ? naziv : QString());
    lblJm->setText(jm);
}

void F_Sastavnica_Det::predlozi() {
    postaviRobu(0, QString(), QString());
    txtRbr->setText(
        QString::number(DajSledeciBroj(QStringLiteral("Zag_Sast"), QStringLiteral("Zs_Red_Br"))));
    txtKolicina->setText(QStringLiteral("1"));
    txtNaziv->clear();
    txtNapomena->clear();
    chkPoslovnaTajna->setChecked(false);
}

void F_Sastavnica_Det::Procitaj() {
    const bool vidi = sesija().blnVidetiTajnovite;
    lblPoslovnaTajna->setVisible(vidi);
    chkPoslovnaTajna->setVisible(vidi);
    if (EditMod == 2 || Zs_Id == 0) return predlozi();
    s_.Vidi(Zs_Id);
    const RecordSet& rs = s_.rsZJedno;
    if (!rs.IsOpen() || rs.Eof()) return predlozi();
    postaviRobu(int(DajBrojPolja0(rs.value(QStringLiteral("Rob_Id")))),
                modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Rob_NAZIV")))),
                DajTekstPolja(rs.value(QStringLiteral("Jm_Oznaka"))));
    txtRbr->setText(DajCeoBrojKaoTekstPolja(rs.value(QStringLiteral("Zs_Red_Br"))));
    txtKolicina->setText(DajBrojKaoTekstPolja(rs.value(QStringLiteral("Zs_Kolicina"))));
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Zs_Naziv")))));
    txtNapomena->setPlainText(DajTekstPolja(rs.value(QStringLiteral("Zs_Napomena"))));
    chkPoslovnaTajna->setChecked(DajLogickoPolja(rs.value(QStringLiteral("Zs_Poslovna_Tajna"))));
}

void F_Sastavnica_Det::cmdRoba_Click() {
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id > 0) postaviRobu(r.Rob_Id, r.Rob_NAZIV, r.Jm_Oznaka);
}

void F_Sastavnica_Det::Snimi() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovSastavnicaDet, QLatin1String(t));
    };
    const QString rbr = txtRbr->text().trimmed(), kolicina = txtKolicina->text().trimmed();
    if (rbr.isEmpty()) return greska("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    if (kolicina.isEmpty()) return greska("Koli~ina je obavezna za unos!");
    const std::optional<double> kol = unos::Broj(kolicina);
    if (!kol) return greska("Koli~ina je neispravno une{ena!");
    const int robId = lblRoba->property(kTag).toString().toInt();
    if (robId <= 0) return greska("Roba je obavezna za unos!");
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    const int redBr = TekstUCeoBroj(rbr);
    int id = -1;
    if (EditMod == 2)
        id = s_.Dodaj(robId, redBr, *kol, naziv, txtNapomena->toPlainText(),
                      chkPoslovnaTajna->isChecked());
    else if (s_.Izmeni(Zs_Id, robId, redBr, *kol, naziv, txtNapomena->toPlainText(),
                       chkPoslovnaTajna->isChecked()))
        id = Zs_Id;
    if (id == -1) return greska("Greska pri unosu");
    if (id < 1) return;
    Zs_Id = id;
    accept();
}

// Enter saves, except in the note.
void F_Sastavnica_Det::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !txtNapomena->hasFocus() &&
        EditMod != 0) {
        Snimi();
        return;
    }
    Detalj::keyPressEvent(e);
}

}  // namespace zorel

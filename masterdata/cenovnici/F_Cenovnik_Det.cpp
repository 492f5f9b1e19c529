/*
 * Builds the dialog, fills it from a stored price list or with proposals for a new one, then
 * checks the input and writes it. Procitaj and Snimi share the member c_, which carries the
 * proposed ordinal from loading to saving, so both have to work on the same object. A save that
 * succeeds puts the id into Zc_Id and closes the dialog; a refused one leaves it open with the
 * input kept.
 */
#include "masterdata/cenovnici/F_Cenovnik_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kNaslovCenovnikDet = QStringLiteral("Cenovnik");
}  // namespace

F_Cenovnik_Det::F_Cenovnik_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Cenovnik_Det"), QStringLiteral(" Cenovnik"), parent) {
    txtRbr = polje("txtRbr", 9);
    txtNaziv = polje("txtNaziv", 100);
    dtpDatum = new DatumPolje;
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    lag_ =
        new VezaPolje("lblLag", "cmdZlg", {QStringLiteral("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    pl_ = new VezaPolje("lblPL", "cmdPL", {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    chkAktivan = new QCheckBox;
    chkAktivan->setObjectName(QStringLiteral("chkAktivan"));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRbr);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Lager:"), lag_);
    f->addRow(QStringLiteral("Kupac:"), pl_);
    f->addRow(QStringLiteral("Aktivan:"), chkAktivan);
    postaviTelo(frmOsn);
    // A set value is cleared, an empty one chosen.
    for (VezaPolje* v : {lag_, pl_}) v->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
}

// Gives back zcId unchanged when nothing was saved, because Snimi sets Zc_Id just before
// accepting. An add started with 0 thus returns 0 after a cancel and the new id after a save.
int F_Cenovnik_Det::Prikazi(int editMod, int zcId, QWidget* parent) {
    F_Cenovnik_Det d(parent);
    d.EditMod = editMod;
    d.Zc_Id = zcId;
    Modalno::PrikaziModalno(&d);
    return d.Zc_Id;
}

void F_Cenovnik_Det::Procitaj() {
    lag_->obrisi();
    pl_->obrisi();
    txtNaziv->clear();
    chkAktivan->setChecked(false);
    if (EditMod == 2) {
        try {
            // The firm's next number, whatever the year: a proposal, given again at save.
            c_.lngPredlozeniRedBr = clsCenovnik::SledeciRedniBroj();
            txtRbr->setText(QString::number(c_.lngPredlozeniRedBr));
        } catch (const std::exception& e) {
            // A failed proposal does not stop the add: the date is still filled in and the ordinal
            // can be typed by hand.
            modOpsti::PrijaviGresku(e, QStringLiteral("F_Cenovnik_Det"),
                                    QStringLiteral("Form_Load"));
        }
        dtpDatum->setDate(Sat::danas());
        return;
    }
    c_.Vidi(Zc_Id);
    RecordSet& rs = c_.rsZJedno;
    // Without a row the fields cleared at the top stay empty.
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;
    rs.MoveFirst();
    lag_->postavi(rs.value(QStringLiteral("Zlg_Id")),
                  DajTekstPolja(rs.value(QStringLiteral("Zlg_Naziv"))));
    pl_->postavi(rs.value(QStringLiteral("Pl_Id")),
                 DajTekstPolja(rs.value(QStringLiteral("Pl_Naziv"))));
    txtRbr->setText(DajTekstPolja(rs.value(QStringLiteral("Zc_Red_Br"))));
    dtpDatum->setDate(rs.value(QStringLiteral("Zc_Datum")).toDateTime().date());
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Zc_NAZIV")))));
    chkAktivan->setChecked(DajLogickoPolja(rs.value(QStringLiteral("Zc_Aktivan"))));
}

void F_Cenovnik_Det::Snimi() {
    const QString rbr = txtRbr->text().trimmed();
    bool ceo = false;
    const int broj = rbr.toInt(&ceo);
    // The empty check comes before the number check, because toInt fails on an empty text too and
    // the user would get the wrong message. A text such as "12a" reaches the second one.
    if (rbr.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovCenovnikDet,
                                       QStringLiteral("Redni broj je obavezan za unos!"));
    if (!ceo)
        return modOpsti::PrikaziGresku(kNaslovCenovnikDet,
                                       QStringLiteral("Redni broj je neispravno une{en!"));
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovCenovnikDet,
                                       QStringLiteral("Naziv je obavezan za unos !"));
    const QDateTime datum(dtpDatum->date(), QTime(0, 0));
    // In view mode neither branch below runs, so id stays 0 and the method ends without writing or
    // closing.
    int id = 0;
    if (EditMod == 2)
        id =
            c_.Dodaj(lag_->id(), pl_->id(), broj, datum, txtNaziv->text(), chkAktivan->isChecked());
    else if (EditMod == 1)
        id = c_.Izmeni(Zc_Id, lag_->id(), pl_->id(), broj, datum, txtNaziv->text(),
                       chkAktivan->isChecked())
                 ? Zc_Id
                 : -1;
    // A refused ordinal is said with its reason; the dialog stays open.
    if (!c_.strOdbijeno.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovCenovnikDet, c_.strOdbijeno);
    // -1 stands for a failed write, including a change that returned false. Other values below 1
    // end on the next check without a message from here.
    if (id == -1)
        return modOpsti::PrikaziGresku(kNaslovCenovnikDet, QStringLiteral("Greska pri unosu"));
    if (id < 1) return;
    // Example: 15 was proposed and left in the field, but the list was saved as 16. The field then
    // shows 16 and the message names both numbers.
    if (EditMod == 2 && c_.lngRedBr != broj) {
        // The proposal, taken meanwhile, was saved under the firm's next free one.
        txtRbr->setText(QString::number(c_.lngRedBr));
        modOpsti::PrikaziPoruku(
            2, 2, kNaslovCenovnikDet,
            RedniBroj::PorukaZamenjenogBroja(QString::number(broj), QString::number(c_.lngRedBr)));
    }
    // Set before accept, since Prikazi reads Zc_Id as soon as the modal call returns.
    Zc_Id = id;
    accept();
}

}  // namespace zorel

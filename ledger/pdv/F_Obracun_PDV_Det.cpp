/*
 * Moves one calculation between the dialog's fields and cls_, which does the reading, numbering
 * and writing. Procitaj fills the fields from the stored row or, for a new calculation, through
 * predlozi. Snimi checks the input, then adds or changes according to EditMod, and closes the
 * dialog only after a successful write. Each refusal returns early with the dialog still open, so
 * what was typed is kept. The same cls_ object must serve both steps, since predlozi leaves the
 * proposed number in it before Snimi calls Dodaj.
 */
#include "ledger/pdv/F_Obracun_PDV_Det.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovObracunPDVDet = QStringLiteral("Obracun_PDV");

// Created without a parent; QFormLayout::addRow later places it under frmOsn, which then owns and
// deletes it.
QDateEdit* datumObracunPDVDet(const char* ime) {
    auto* d = new QDateEdit;
    d->setObjectName(QLatin1String(ime));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}
QDateTime danObracunPDVDet(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

}  // namespace

F_Obracun_PDV_Det::F_Obracun_PDV_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Obracun_PDV_Det"), QStringLiteral(" Obracun PDV"), parent) {
    auto* f = new QFormLayout(frmOsn);
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatumOd = datumObracunPDVDet("dtpDatumOd");
    dtpDatumDo = datumObracunPDVDet("dtpDatumDo");
    dtpDatumObracuna = datumObracunPDVDet("dtpDatumObracuna");
    txtNapomena = polje("txtNapomena", 300);
    f->addRow(QStringLiteral("Redni broj:"), txtRbr);
    f->addRow(QStringLiteral("Broj dokumenta:"), txtBrDok);
    f->addRow(QStringLiteral("Datum od:"), dtpDatumOd);
    f->addRow(QStringLiteral("Datum do:"), dtpDatumDo);
    f->addRow(QStringLiteral("Datum obra\u010duna:"), dtpDatumObracuna);
    f->addRow(QStringLiteral("Napomena:"), txtNapomena);
    postaviTelo(frmOsn);
}

// The next ordinal of the firm's calculations dated this year, the next number "nnnn/yy": a
// proposal, the save gives the numbers.
void F_Obracun_PDV_Det::predlozi() {
    const QDate danas = Sat::danas();
    // A failure to get a number is reported but does not stop the form: the dates and the note
    // below are still set, and the user can type the numbers.
    try {
        txtRbr->setText(QString::number(clsObracunPDV::PredlogRednogBroja()));
        cls_.strPredlozeniBrDok = clsObracunPDV::PredlogBroja();
        txtBrDok->setText(cls_.strPredlozeniBrDok);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Obracun_PDV_Det"),
                                QStringLiteral("Form_Load"));
    }
    for (QDateEdit* d : {dtpDatumOd, dtpDatumDo, dtpDatumObracuna}) d->setDate(danas);
    txtNapomena->clear();
}

void F_Obracun_PDV_Det::Procitaj() {
    // A zero id is treated as a new calculation whatever EditMod says, so Vidi is not asked for id
    // 0.
    if (EditMod == 2 || Zop_Id == 0) return predlozi();
    cls_.Vidi(Zop_Id);
    const RecordSet& r = cls_.rsZJedno;
    if (!r.IsOpen() || r.Eof()) return;
    txtRbr->setText(DajTekstPolja(r.value(QStringLiteral("Zop_Red_Br"))));
    txtBrDok->setText(DajTekstPolja(r.value(QStringLiteral("Zop_Br_Dok"))));
    dtpDatumOd->setDate(DajDatumPolja(r.value(QStringLiteral("Zop_Datum_Od"))).date());
    dtpDatumDo->setDate(DajDatumPolja(r.value(QStringLiteral("Zop_Datum_Do"))).date());
    dtpDatumObracuna->setDate(DajDatumPolja(r.value(QStringLiteral("Zop_Datum_Obracuna"))).date());
    txtNapomena->setText(
        modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Zop_Napomena")))));
}

void F_Obracun_PDV_Det::Snimi() {
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovObracunPDVDet,
                                       QStringLiteral("Redni broj je obavezan za unos!"));
    // toInt clears ceo for text such as "12a" or "1.5" and for values beyond the int range, so
    // redBr is used only after this test.
    bool ceo = false;
    const int redBr = rbr.toInt(&ceo);
    if (!ceo)
        return modOpsti::PrikaziGresku(kNaslovObracunPDVDet,
                                       QStringLiteral("Redni broj je neispravno une{en!"));
    if (txtBrDok->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovObracunPDVDet,
                                       QStringLiteral("Broj dokumenta je obavezan za unos!"));
    // The note is converted here with WinUUnicode and on load with UnicodeUWin; change the two
    // together.
    const QString napomena = modFont::WinUUnicode(txtNapomena->text());
    const QString broj = txtBrDok->text();
    // Both branches end in one convention: a positive id means saved, -1 means failed. Izmeni
    // gives only success or failure, so its result is turned into Zop_Id or -1. With EditMod 0
    // neither branch runs and rez stays 0, which ends the method silently below.
    int rez = 0;
    if (EditMod == 2)
        rez = cls_.Dodaj(redBr, broj, danObracunPDVDet(dtpDatumOd->date()),
                         danObracunPDVDet(dtpDatumDo->date()),
                         danObracunPDVDet(dtpDatumObracuna->date()), napomena);
    else if (EditMod == 1)
        rez = cls_.Izmeni(Zop_Id, redBr, broj, danObracunPDVDet(dtpDatumOd->date()),
                          danObracunPDVDet(dtpDatumDo->date()),
                          danObracunPDVDet(dtpDatumObracuna->date()), napomena)
                  ? Zop_Id
                  : -1;
    // A taken number refused, nothing written.
    if (!cls_.strOdbijeno.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovObracunPDVDet, cls_.strOdbijeno);
    // Comes after the strOdbijeno test, so a refused number is explained by its own text and not
    // by this general one.
    if (rez == -1)
        return modOpsti::PrikaziGresku(kNaslovObracunPDVDet, QStringLiteral("Greska pri unosu"));
    if (rez <= 0) return;
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (EditMod == 2 && (cls_.strBrDok != broj || cls_.lngRedBr != redBr)) {
        // With 7 and "0007/25" entered and 8 and "0008/25" saved, both fields are rewritten and
        // the message names the document numbers. If only the ordinal changed, it names 7 and 8.
        txtRbr->setText(QString::number(cls_.lngRedBr));
        txtBrDok->setText(cls_.strBrDok);
        modOpsti::PrikaziPoruku(
            2, 2, kNaslovObracunPDVDet,
            cls_.strBrDok != broj
                ? RedniBroj::PorukaZamenjenogBroja(broj, cls_.strBrDok)
                : RedniBroj::PorukaZamenjenogBroja(rbr, QString::number(cls_.lngRedBr)));
    }
    // Set only now, so the caller can take a changed Zop_Id as proof of a save.
    Zop_Id = rez;
    accept();
}

void F_Obracun_PDV_Det::keyPressEvent(QKeyEvent* e) {
    // In view mode, or with the note focused, Enter goes on to the base class instead of saving.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && EditMod != 0 &&
        !txtNapomena->hasFocus()) {
        e->accept();
        return Snimi();
    }
    Detalj::keyPressEvent(e);
}

}  // namespace zorel

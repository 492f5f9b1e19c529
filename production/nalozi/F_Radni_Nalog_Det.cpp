/*
 * Edits the header of one work order: Procitaj fills the boxes from the stored order or with
 * proposed values, and Snimi checks the typed text, reads it into a RadniNalog and stores it
 * through rn_. The kRadniNalog mapping ties boxes to columns in both directions, so showing and
 * saving cannot drift apart. The proposed number is also left in rn_, which is why proposal and
 * save share that object. The dialog is accepted only after a successful save.
 */
#include "production/nalozi/F_Radni_Nalog_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "production/nalozi/RadniNalog.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"

#include <QGroupBox>
#include <QLineEdit>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kNaslovRadniNalogDet = QStringLiteral("Radni nalog");
}  // namespace

F_Radni_Nalog_Det::F_Radni_Nalog_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Radni_Nalog_Det"), QStringLiteral(" Radni nalog"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 20);
    txtNapomena = polje("txtNapomena", 250);
    dtDatum = new DatumPolje(QStringLiteral("dtDatum"), QDate(1900, 1, 1));
    RedoviForme r(frmOsn);
    r.red(QStringLiteral("Rbr:"), txtRbr);
    r.red(QStringLiteral("Br. dok:"), txtBrDok);
    r.red(QStringLiteral("Datum:"), dtDatum);
    r.red(QStringLiteral("Opis:"), txtNapomena);
    r.zavrsi();
    postaviTelo(frmOsn);
}

// After a cancelled dialog the id passed in comes back unchanged, so an add started with 0 returns
// 0.
int F_Radni_Nalog_Det::Prikazi(int editMod, int znlId, QWidget* parent) {
    F_Radni_Nalog_Det det(parent);
    det.EditMod = editMod;
    det.Znl_Id = znlId;
    Modalno::PrikaziModalno(&det);
    return det.Znl_Id;
}

void F_Radni_Nalog_Det::predlozi() {
    rn_.strPredlozeniBrDok = clsRadniNalog::SledeciBrDok();
    const RadniNalog z{.redBr = clsRadniNalog::SledeciRedBr(),
                       .brDok = rn_.strPredlozeniBrDok,
                       .datum = QDateTime(Sat::danas(), QTime(0, 0))};
    forma::prikazi(*this, kRadniNalog, z);
}

void F_Radni_Nalog_Det::Procitaj() {
    if (EditMod == 2 || Znl_Id == 0) return predlozi();
    rn_.Vidi(Znl_Id);
    const RecordSet& rs = rn_.rsZJedno;
    // Without a row to show, the boxes get the same proposal as for a new order.
    if (!rs.IsOpen() || rs.Eof()) return predlozi();
    forma::prikazi(*this, kRadniNalog, zapis::izReda(rs, kRadniNalog));
}

void F_Radni_Nalog_Det::Snimi() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovRadniNalogDet, QLatin1String(t));
    };
    // The ordinal is tested as typed text, before the mapping turns it into a number, so that
    // empty and misspelt input get messages of their own.
    const QString rbr = forma::otkucano(*this, kRadniNalog, "Znl_Red_Br");
    if (rbr.isEmpty()) return greska("Redni broj niste uneli !");
    if (!JeCeoBroj(rbr)) return greska("Redni broj ste neispravno uneli !");
    if (forma::otkucano(*this, kRadniNalog, "Znl_Br_Dok").isEmpty())
        return greska("Broj dokumenta niste uneli !");
    RadniNalog z;
    forma::procitaj(*this, kRadniNalog, z);
    // An empty date box is no date.
    const QDateTime datum = z.datum.date() > NultiDan() ? z.datum : QDateTime();
    const int redBr = z.redBr;
    const QString& broj = z.brDok;
    if (EditMod == 2) {
        // Three outcomes: -1 is a failure reported here, any other value below 1 a refusal already
        // explained, and a positive value the new id.
        const int id = rn_.Dodaj(redBr, broj, datum, z.napomena, 0, 0);
        if (id == -1) return greska("Greska pri unosu");
        if (id < 1) return;  // refused; the class has said why
        // A proposal another workstation took meanwhile was replaced by the next free one.
        if (rn_.strBrDok != broj || rn_.lngRedBr != redBr)
            modOpsti::PrikaziPoruku(
                2, 2, kNaslovRadniNalogDet,
                rn_.strBrDok != broj ? RedniBroj::PorukaZamenjenogBroja(broj, rn_.strBrDok)
                                     : RedniBroj::PorukaZamenjenogBroja(
                                           QString::number(redBr), QString::number(rn_.lngRedBr)));
        Znl_Id = id;
        return accept();
    }
    if (!rn_.Izmeni(Znl_Id, redBr, broj, datum, z.napomena, 0)) {
        // blnOdbijeno tells a refusal from a failure, so the user does not get a second message.
        if (rn_.blnOdbijeno) return;  // the class has said why
        return greska("Greska pri unosu");
    }
    accept();
}

}  // namespace zorel

/*
 * Fills, checks and saves the dialog for one hand-entered row of either of two books that share
 * the same fields. Procitaj empties the controls and, unless a row is being added, loads the row
 * by TK_Id or Kepu_Id. Snimi validates the input, gathers it in a knjigaKEPU::Red and passes it to
 * clsTK or to the functions of knjigaKEPU. The flags blnTK and blnKepu choose the book for the
 * title, the reading and the saving; done() clears them, so the caller has to set them before each
 * showing.
 */
#include "ledger/knjige/Pre_TK_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ledger/knjige/KnjigaKEPU.h"
#include "ui/DatumPolje.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
// Stands for "no payment date" in dtpDatumUplate: ocisti and Procitaj put it there, and Snimi
// passes a payment date on only when it is later than this.
const QDate kBezDatuma(1899, 12, 30);
const QString kIznosPreTKDet = QStringLiteral("##,##0.00");

QString iznosPreTKDet(const QVariant& v) {
    return modRs::Formatiraj(DajBrojPolja(v), kIznosPreTKDet);
}
// Empty text, and text on which TekstUBroj throws, both count as 0, so an amount does not stop
// Snimi.
double brojPreTKDet(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return 0;
    try {
        return TekstUBroj(t);
    } catch (const std::exception&) {
        return 0;
    }
}
// Null, invalid and any date up to kBezDatuma give an invalid QDateTime, which Procitaj tests with
// isValid(); 30.12.1899 itself therefore reads as no date.
QDateTime datumPolja(const QVariant& v) {
    const QDateTime d = v.isNull() ? QDateTime() : DajDatumPolja(v);
    return d.isValid() && d.date() > kBezDatuma ? d : QDateTime();
}
}  // namespace

Pre_TK_Det::Pre_TK_Det(QWidget* parent)
    : Detalj(QStringLiteral("Pre_TK_Det"), QStringLiteral(" TK - detaljno"), parent) {
    lblLager = new QLabel;
    lblLager->setObjectName(QStringLiteral("lblLager"));
    cmdLager = StavkeRegistra::dugme(frmOsn, "cmdLager", "...");
    txtRedBr = polje("txtRedBr", 9);
    dtpDatum = new QDateEdit;
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->setCalendarPopup(true);
    dtpDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    txtOpis = polje("txtOpis", 500);
    txtZaduzenje = polje("txtZaduzenje", 20);
    txtRazduzenje = polje("txtRazduzenje", 20);
    dtpDatumUplate = new DatumPolje(QStringLiteral("dtpDatumUplate"), kBezDatuma);
    txtIznosUplate = polje("txtIznosUplate", 20);
    connect(cmdLager, &QPushButton::clicked, this, &Pre_TK_Det::cmdLager_Click);
    auto* lager = new QHBoxLayout;
    lager->addWidget(cmdLager);
    lager->addWidget(lblLager, 1);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Lager:"), lager);
    f->addRow(QStringLiteral("Red br:"), txtRedBr);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    f->addRow(QStringLiteral("Zaduženje:"), txtZaduzenje);
    f->addRow(QStringLiteral("Razduženje:"), txtRazduzenje);
    f->addRow(QStringLiteral("Datum uplate:"), dtpDatumUplate);
    f->addRow(QStringLiteral("Iznos uplate:"), txtIznosUplate);
    postaviTelo(frmOsn);
}

QString Pre_TK_Det::naslov() const {
    return blnKepu ? QStringLiteral("KEPU knjiga") : QStringLiteral("TK knjiga");
}

// The id is kept as text and left empty when no store is chosen. Snimi reads it with toInt(),
// where empty gives 0 and the save is refused.
void Pre_TK_Det::postaviLager(int zlgId, const QString& naziv) {
    lblLager->setProperty("Tag", zlgId > 0 ? QString::number(zlgId) : QString());
    lblLager->setText(naziv);
}

void Pre_TK_Det::ocisti() {
    postaviLager(0, QString());
    txtRedBr->clear();
    dtpDatum->setDate(Sat::danas());
    txtOpis->clear();
    txtZaduzenje->clear();
    txtRazduzenje->clear();
    dtpDatumUplate->setDate(kBezDatuma);
    txtIznosUplate->clear();
}

// The fields are emptied before anything else, so each early return (adding, id 0, no KEPU book,
// no record) leaves a blank form instead of the row shown before.
void Pre_TK_Det::Procitaj() {
    ocisti();
    if (EditMod == 2) return;
    RecordSet r;
    QString p = QStringLiteral("Tk_");
    if (blnKepu) {
        const knjigaKEPU::Knjiga* k = knjigaKEPU::knjiga();
        if (Kepu_Id == 0 || !k || !k->Vidi) return;
        r = k->Vidi(Kepu_Id);
        p = QStringLiteral("Kepu_");
    } else {
        if (TK_Id == 0) return;
        cls_.Tk_Vidi(TK_Id);
        r = cls_.rsJedno;
    }
    if (!r.IsOpen() || r.RecordCount() == 0) return;
    r.MoveFirst();
    // Both tables share the column endings, so the prefix alone picks the column: "Datum" becomes
    // Tk_Datum or Kepu_Datum. Zlg_Id and Zlg_Naziv have no prefix and are read directly.
    const auto v = [&](const char* kolona) { return r.value(p + QLatin1String(kolona)); };
    postaviLager(r.value(QStringLiteral("Zlg_Id")).toInt(),
                 DajTekstPolja(r.value(QStringLiteral("Zlg_Naziv"))));
    txtRedBr->setText(DajTekstPolja(v("Red_Br")));
    dtpDatum->setDate(DajDatumPolja(v("Datum")).date());
    txtOpis->setText(DajTekstPolja(v("Opis")));
    txtZaduzenje->setText(iznosPreTKDet(v("Zaduzenje")));
    txtRazduzenje->setText(iznosPreTKDet(v("Razduzenje")));
    const QDateTime uplata = datumPolja(v("Datum_Uplate"));
    dtpDatumUplate->setDate(uplata.isValid() ? uplata.date() : kBezDatuma);
    txtIznosUplate->setText(iznosPreTKDet(v("Iznos_Uplate")));
}

void Pre_TK_Det::cmdLager_Click() {
    if (lblLager->property("Tag").toString() == QLatin1String("0")) postaviLager(0, QString());
    // The picker is owned here and destroyed on return, so its Zlg_Id and Zlg_Naziv have to be
    // read before the function ends.
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int zlg = izbor->property("Zlg_Id").toInt();
    // An id of 0 or less keeps the store chosen before.
    if (zlg > 0) postaviLager(zlg, izbor->property("Zlg_Naziv").toString());
}

void Pre_TK_Det::Snimi() {
    const QString rbr = txtRedBr->text().trimmed();
    // A blank number is allowed and saved as 0; other text has to pass JeCeoBroj before
    // TekstUCeoBroj converts it below.
    if (!rbr.isEmpty() && !JeCeoBroj(rbr))
        return modOpsti::PrikaziGresku(naslov(), QStringLiteral("Neispravan redni broj"));
    const int zlg = lblLager->property("Tag").toInt();
    if (zlg <= 0)
        return modOpsti::PrikaziGresku(naslov(), QStringLiteral("Lager je obavezan za unos"));
    knjigaKEPU::Red r;
    r.zlgId = zlg;
    r.redBr = rbr.isEmpty() ? 0 : TekstUCeoBroj(rbr);
    r.datum = dtpDatum->date().startOfDay();
    r.opis = txtOpis->text();
    r.zaduzenje = brojPreTKDet(txtZaduzenje);
    r.razduzenje = brojPreTKDet(txtRazduzenje);
    if (dtpDatumUplate->date() > kBezDatuma) r.datumUplate = dtpDatumUplate->date().startOfDay();
    r.iznosUplate = brojPreTKDet(txtIznosUplate);
    // Null for the trade book and also when knjigaKEPU::knjiga() returns none; both branches below
    // test it, and the function they need, before calling.
    const knjigaKEPU::Knjiga* kepu = blnKepu ? knjigaKEPU::knjiga() : nullptr;
    const auto greska = [this] {
        modOpsti::PrikaziGresku(naslov(), QStringLiteral("Greska pri unosu"));
    };
    if (EditMod == 2) {
        int id = 0;
        if (blnTK)
            id = cls_.TK_Dodaj(r.zlgId, r.redBr, r.datum, r.opis, r.zaduzenje, r.razduzenje,
                               r.datumUplate, r.iznosUplate);
        if (kepu && kepu->Dodaj) id = kepu->Dodaj(r);
        if (id == -1) return greska();
        // An id of 0, which also remains when the KEPU book offers no Dodaj, leaves the dialog
        // open and both id members untouched.
        if (id < 1) return;
        (blnKepu ? Kepu_Id : TK_Id) = id;
        // The new id is stored before accept(), because accept() leads to done(), which clears the
        // blnKepu that decides which member receives it.
        accept();
    } else if (EditMod == 1) {
        bool ok = false;
        if (blnTK)
            ok = cls_.TK_Izmeni(TK_Id, r.zlgId, r.redBr, r.datum, r.opis, r.zaduzenje, r.razduzenje,
                                r.datumUplate, r.iznosUplate);
        // A missing book or a missing Izmeni gives false here and so ends in the error message,
        // with the dialog still open.
        if (blnKepu) ok = kepu && kepu->Izmeni && kepu->Izmeni(Kepu_Id, r);
        if (!ok) return greska();
        accept();
    }
}

void Pre_TK_Det::done(int r) {
    // Left set, a flag would steer the next opening to the wrong book. TK_Id and Kepu_Id are kept,
    // since the caller reads them after closing.
    blnTK = false;
    blnKepu = false;
    Detalj::done(r);
}

}  // namespace zorel

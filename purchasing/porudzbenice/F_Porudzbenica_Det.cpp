/*
 * Lets the user enter, change or view one order header and hands the result back as an id. Prikazi
 * sets the mode and the id, runs the dialog modally and returns Zupor_Id. Procitaj fills the
 * controls from novo's proposal or from the stored order; Snimi reads them back into a
 * Porudzbenica and passes it to cls_. The kPorudzbenica table serves both directions, and
 * predlogBrDok_ carries the proposed number from opening to saving.
 */
#include "purchasing/porudzbenice/F_Porudzbenica_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "purchasing/porudzbenice/Porudzbenica.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zorel {
namespace {

const QString kNaslovPorudzbenicaDet = QStringLiteral("Porudzbenica");

}  // namespace

F_Porudzbenica_Det::F_Porudzbenica_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Porudzbenica_Det"), QStringLiteral(" Porudzbenica"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatum = new QDateEdit;
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->setCalendarPopup(true);
    dtpDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    pl_ = forma::veza(kPorudzbenica, "Pl_Id", "cmdPL");
    lager_ = forma::veza(kPorudzbenica, "Zlg_Id", "cmdZlg");
    pl_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    lager_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    chkZatvorena = new QCheckBox;
    chkZatvorena->setObjectName(QStringLiteral("chkZatvorena"));
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(QStringLiteral("lblVrednost"));
    // The amount and its unit are separate labels, so clearing or rewriting lblVrednost leaves
    // "din" standing.
    auto* vrednost = new QWidget;
    auto* hl = new QHBoxLayout(vrednost);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(lblVrednost);
    hl->addWidget(new QLabel(QStringLiteral("din")));
    hl->addStretch();
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(QStringLiteral("txtNapomena"));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRbr);
    f->addRow(QStringLiteral("Broj dokumenta:"), txtBrDok);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Pravno lice:"), pl_);
    f->addRow(QStringLiteral("Lager:"), lager_);
    f->addRow(QStringLiteral("Zatvorena:"), chkZatvorena);
    f->addRow(QStringLiteral("Vrednost:"), vrednost);
    f->addRow(QStringLiteral("Napomena:"), txtNapomena);
    postaviTelo(frmOsn);
}

// An abandoned add returns 0. For a change the id is the same whether the user saved or gave up,
// so the caller has to read the order again to learn what happened.
int F_Porudzbenica_Det::Prikazi(int editMod, int zuporId, QWidget* parent) {
    F_Porudzbenica_Det f(parent);
    f.EditMod = editMod;
    f.Zupor_Id = zuporId;
    Modalno::PrikaziModalno(&f);
    return f.Zupor_Id;
}

// The next ordinal and number of the firm in the current year ("007/26"), today.
void F_Porudzbenica_Det::novo() {
    Porudzbenica z = clsPorudzbenica::Predlog();
    forma::prikazi(*this, kPorudzbenica, z);
    // The proposal as the save reads it back.
    forma::procitaj(*this, kPorudzbenica, z);
    // Taken after the trip through the controls, so an untouched number has the same text here as
    // in the record Snimi reads.
    predlogBrDok_ = z.brDok;
    lblVrednost->clear();
}

void F_Porudzbenica_Det::Procitaj() {
    predlogBrDok_.clear();  // a stored number is no proposal
    // An id of 0 leads to the proposal in any mode. The clearing above comes first because novo
    // sets the field anew.
    if (EditMod == 2 || Zupor_Id == 0) return novo();
    cls_.Vidi(Zupor_Id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const Porudzbenica z = cls_.Zaglavlje();
    forma::prikazi(*this, kPorudzbenica, z);
    // Up to 15 significant digits with no padding zeros: 1250.50 shows as 1250.5.
    lblVrednost->setText(QString::number(z.vrednost, 'g', 15));
}

void F_Porudzbenica_Det::Snimi() {
    const auto greska = [](const QString& tekst) {
        modOpsti::PrikaziGresku(kNaslovPorudzbenicaDet, tekst);
    };
    // The ordinal is judged as typed, because forma::procitaj below turns it into a number and the
    // text is gone.
    const QString rbr = forma::otkucano(*this, kPorudzbenica, "Zupor_Red_Br");
    if (rbr.isEmpty()) return greska(forma::poruka(kPorudzbenica, "Zupor_Red_Br"));
    if (!modStandardneFunkcije::JeCeoBroj(rbr))
        return greska(s("Redni broj je neispravno une{en!"));
    Porudzbenica z;
    z.id = Zupor_Id;
    forma::procitaj(*this, kPorudzbenica, z);
    const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
    // The ordinal has had its own checks above; under "BREM" the supplier is excused too.
    const QString pravilo =
        forma::prvoPravilo(z, kPorudzbenica, {"Zupor_Red_Br", brem ? "Pl_Id" : ""});
    if (!pravilo.isEmpty()) return greska(pravilo);
    // Above 0 it is the id of the saved order, -1 asks for the general error, 0 keeps the dialog
    // open without a message here. View mode leaves it at 0, so nothing is written.
    int rezultat = 0;
    // Kept for the comparison after the save, since the add can put other numbers into z.
    const int redBr = z.redBr;
    const QString broj = z.brDok;
    if (EditMod == 2) {
        z.predlogBrDok = predlogBrDok_;
        rezultat = cls_.Dodaj(z);
    } else if (EditMod == 1) {
        const int izmena = cls_.Izmeni(z);
        // For order 57 a result of 1 becomes 57, kOdbijeno becomes 0 and anything else -1.
        rezultat = izmena == 1 ? Zupor_Id : (izmena == clsPorudzbenica::kOdbijeno ? 0 : -1);
    }
    if (rezultat == -1) return greska(s("Greska pri unosu"));
    if (rezultat < 1) return;  // refused; the class has said why
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (z.brDok != broj || z.redBr != redBr)
        modOpsti::PrikaziPoruku(2, 2, kNaslovPorudzbenicaDet,
                                z.brDok != broj
                                    ? RedniBroj::PorukaZamenjenogBroja(broj, z.brDok)
                                    : RedniBroj::PorukaZamenjenogBroja(QString::number(redBr),
                                                                       QString::number(z.redBr)));
    // Prikazi returns this field once the dialog has closed, so an add must put its new id here
    // first.
    Zupor_Id = rezultat;
    accept();
}

}  // namespace zorel

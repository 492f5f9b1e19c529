/*
 * Shows and saves the header of one correction, for viewing, changing or adding, as chosen by
 * EditMod. Procitaj fills the fields either from the stored row or, through novo, with a proposed
 * ordinal and number; Snimi checks them, writes them through cls_ and closes the dialog only on
 * success. The field descriptions in kIspravka connect the widgets with the members of Ispravka in
 * both directions. The visibility of the warehouse button is shared state: Procitaj sets it and
 * Snimi reads it to decide whether a warehouse is required.
 */
#include "stock/ispravke/F_Ispravka_Det.h"
#include "stock/lokacije/F_Zlg_Izbor.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/ispravke/Ispravka.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovIspravkaDet = QStringLiteral("Ispravka");

VezaPolje* vezaIspravke(const char* kolona, const char* dugme) {
    return forma::veza(kIspravka, kolona, dugme);
}

QString porukaIspravke(const char* kolona) { return forma::poruka(kIspravka, kolona); }

}  // namespace

F_Ispravka_Det::F_Ispravka_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Ispravka_Det"), QStringLiteral(" Ispravka"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 15);
    txtNapomena = polje("txtNapomena", 250);
    dtpDatum = new QDateEdit;
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->setCalendarPopup(true);
    dtpDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lager_ = vezaIspravke("Zlg_Id", "cmdZlg");
    magacin_ = vezaIspravke("Mag_Id", "cmdMagacin");
    // Both clicks go through methods of the dialog, because choosing a location also affects the
    // warehouse field.
    lager_->naKlik(this, [this] { cmdZlg_Click(); });
    magacin_->naKlik(this, [this] { cmdMagacin_Click(); });
    auto* f = new QFormLayout(frmOsn);
    f->addRow(modFont::ZaPrikaz(QStringLiteral("Lager:")), lager_);
    f->addRow(modFont::ZaPrikaz(QStringLiteral("Magacin:")), magacin_);
    f->addRow(QStringLiteral("Redni broj:"), txtRbr);
    f->addRow(QStringLiteral("Broj dokumenta:"), txtBrDok);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Napomena:"), txtNapomena);
    postaviTelo(frmOsn);
}

// Blocks until the dialog closes. Giving up an add returns the 0 passed in, which callers take as
// nothing added; a change returns the same id whether it was saved or not.
int F_Ispravka_Det::Prikazi(int editMod, int zisprId, QWidget* parent) {
    F_Ispravka_Det f(parent);
    f.EditMod = editMod;
    f.Zispr_Id = zisprId;
    Modalno::PrikaziModalno(&f);
    return f.Zispr_Id;
}

// The next ordinal and number of the firm in the current year ("012/26").
void F_Ispravka_Det::novo() {
    const int kom = sesija().lngKomId;
    const int godina = Sat::danas().year();
    Ispravka z;
    // The ordinal is counted within the firm, which is the condition passed here.
    z.redBr = DajSledeciBroj(QStringLiteral("Zag_Ispravka"), QStringLiteral("Zispr_Red_Br"),
                             {Uslov{QStringLiteral("Kom_Id"), kom}});
    // The suffix is the year in two digits: 2026 gives "/26" and 2005 gives "/05", as
    // rightJustified adds the zero. With the length of 6 three digits remain for the number, as in
    // "012/26".
    z.brDok = modFont::WinUUnicode(DajSledecuSifru(
        QStringLiteral("Zag_Ispravka"), QStringLiteral("Zispr_Br_Dok"),
        {Uslov{QStringLiteral("Kom_Id"), kom}}, 6, QString(),
        QStringLiteral("/") + QString::number(godina % 100).rightJustified(2, QLatin1Char('0')),
        QStringLiteral("0")));
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    // A proposal: the save takes it, or the next free one, under the numbering lock.
    cls_.strPredlozeniBrdok = z.brDok;
    forma::prikazi(*this, kIspravka, z);
}

void F_Ispravka_Det::Procitaj() {
    // Without an id there is nothing to read, so the dialog starts from a proposal here too.
    if (EditMod == 2 || Zispr_Id == 0) return novo();
    // The proposal belongs to an add; a stored correction must not carry one into cls_.
    cls_.strPredlozeniBrdok.reset();
    cls_.Vidi(Zispr_Id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const Ispravka z = cls_.Zaglavlje();
    forma::prikazi(*this, kIspravka, z, true, true, {}, &cls_.rsZJedno);
    // This must come before the check for a posted correction, which hides the button again even
    // when a warehouse is set.
    magacin_->dugme()->setVisible(z.magId > 0);
    if (z.proknjizeno) {
        lager_->dugme()->hide();
        magacin_->dugme()->hide();
    }
}

void F_Ispravka_Det::cmdZlg_Click() { IzaberiLagerIMagacin(*lager_, *magacin_); }

void F_Ispravka_Det::cmdMagacin_Click() {
    // The button works as a switch: with a warehouse chosen a click clears it, and the next click
    // opens the chooser.
    if (magacin_->id() > 0) return magacin_->obrisi();
    magacin_->izaberi();
}

void F_Ispravka_Det::Snimi() {
    const auto greska = [](const QString& tekst) {
        modOpsti::PrikaziGresku(kNaslovIspravkaDet, tekst);
    };
    // The typed text is checked before it is turned into a number, since an empty field and a
    // typed 0 could not be told apart afterwards.
    const QString rbr = forma::otkucano(*this, kIspravka, "Zispr_Red_Br");
    if (rbr.isEmpty()) return greska(porukaIspravke("Zispr_Red_Br"));
    if (!JeCeoBroj(rbr)) return greska(s("Redni broj je neispravno une{en!"));
    Ispravka z;
    z.id = Zispr_Id;
    forma::procitaj(*this, kIspravka, z);
    // The warehouse is required where the location keeps warehouses (its button shown).
    const QString pravilo = forma::prvoPravilo(
        z, kIspravka, {"Zispr_Red_Br", magacin_->dugme()->isHidden() ? "Mag_Id" : ""});
    if (!pravilo.isEmpty()) return greska(pravilo);
    // In view mode neither branch runs, so the result stays 0 and the method ends below without
    // saving or closing.
    int rezultat = 0;
    if (EditMod == 2)
        rezultat = cls_.Dodaj(z, QString(), 0);
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(z) ? Zispr_Id : -1;
    // A refused number was said by the class; the dialog stays open.
    if (cls_.blnOdbijenBroj) return;
    if (rezultat == -1) return greska(s("Greska pri unosu"));
    if (rezultat < 1) return;
    if (EditMod == 2) {
        // What another workstation took meanwhile was replaced by the next free one: said once.
        if (cls_.strBrdok != z.brDok)
            modOpsti::PrikaziPoruku(2, 2, kNaslovIspravkaDet,
                                    RedniBroj::PorukaZamenjenogBroja(z.brDok, cls_.strBrdok));
        else if (cls_.lngRedBr != z.redBr)
            modOpsti::PrikaziPoruku(2, 2, kNaslovIspravkaDet,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(z.redBr), QString::number(cls_.lngRedBr)));
        // The copy takes the numbers really stored, so the two fields show them and not the
        // refused proposal.
        Ispravka dato = z;
        dato.redBr = cls_.lngRedBr;
        dato.brDok = cls_.strBrdok;
        forma::prikaziPolje(*this, kIspravka, dato, "Zispr_Red_Br");
        forma::prikaziPolje(*this, kIspravka, dato, "Zispr_Br_Dok");
    }
    // Set before accept, because Prikazi returns this member once the modal call ends.
    Zispr_Id = rezultat;
    accept();
}

}  // namespace zorel

/*
 * Shows, adds or changes one order item in a modal form. Procitaj fills the boxes, either blank
 * with the next ordinal or from the stored item, and Snimi checks them one by one before writing
 * through cls_. The table kStavkaPorudzbenice ties boxes to fields in both directions, so values
 * are moved by field name. The dialog closes only at the end of Snimi, so a failed check or write
 * leaves the typed values on screen.
 */
#include "purchasing/porudzbenice/F_Porudzbenica_Stavka_Det.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "purchasing/porudzbenice/Porudzbenica.h"
#include "stock/izbor/F_Slg_Izbor_Za_RN.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovStavkePorudzbenice = QStringLiteral("Stavka porudzbenice");

// An empty box counts as 0; anything else must be a number.
bool brojStavke(const QWidget& forma, const char* kolona) {
    const QString t = forma::otkucano(forma, kStavkaPorudzbenice, kolona);
    return t.isEmpty() || JeBroj(t);
}

}  // namespace

F_Porudzbenica_Stavka_Det::F_Porudzbenica_Stavka_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Porudzbenica_Stavka_Det"), QStringLiteral(" Stavka porudzbenice"),
             parent) {
    txtRedBr = polje("txtRedBr", 10);
    txtKolicina = polje("txtKolicina", 20);
    txtCena = polje("txtCena", 20);
    txtVrednost = polje("txtVrednost", 20);
    txtOpis = new QPlainTextEdit;
    txtOpis->setObjectName(QStringLiteral("txtOpis"));
    lblJM = new QLabel(QStringLiteral("jm"));
    lblJM->setObjectName(QStringLiteral("lblJM"));
    roba_ = new VezaPolje("lblRoba", "cmdRoba",
                          {QStringLiteral("F_Slg_Izbor_Za_RN"), "Rob_Id", "Rob_NAZIV", false});
    // The click goes to cmdRoba_Click because a choice fills the description, unit and price
    // besides the article.
    roba_->naKlik(this, [this] { cmdRoba_Click(); });
    auto* kolicina = new QWidget;
    auto* hl = new QHBoxLayout(kolicina);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(txtKolicina);
    hl->addWidget(lblJM);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRedBr);
    f->addRow(QStringLiteral("Proizvod/usluga:"), roba_);
    f->addRow(QStringLiteral("Količina:"), kolicina);
    f->addRow(QStringLiteral("Cena:"), txtCena);
    f->addRow(QStringLiteral("Vrednost:"), txtVrednost);
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    postaviTelo(frmOsn);
}

void F_Porudzbenica_Stavka_Det::Procitaj() {
    // An id of 0 gives the blank form in whatever mode. The ordinal is proposed from the order in
    // Zupor_Id, so the opener must set that first.
    if (EditMod == 2 || Supor_Id == 0) {
        forma::obrisi(*this, kStavkaPorudzbenice);
        lblJM->clear();
        forma::prikaziVrednost(*this, kStavkaPorudzbenice, "Supor_Red_Br",
                               clsPorudzbenica::SledeciRedniBrojStavke(Zupor_Id));
        return;
    }
    cls_.VidiStavku(Supor_Id);
    // When the item cannot be read, the boxes stay as they were.
    if (!cls_.rsSJedno.IsOpen() || cls_.rsSJedno.RecordCount() == 0) return;
    cls_.rsSJedno.MoveFirst();
    const StavkaPorudzbenice l = cls_.Stavka();
    // The article's name and unit as read.
    forma::prikazi(*this, kStavkaPorudzbenice, l);
    lblJM->setText(l.jmOznaka);
    // The set is released once l holds the values and the boxes are filled.
    cls_.rsSJedno = RecordSet();
}

void F_Porudzbenica_Stavka_Det::cmdRoba_Click() {
    F_Slg_Izbor_Za_RN::Ulaz u;
    u.blnPorudzba = true;
    const F_Slg_Izbor_Za_RN::Rezultat r = F_Slg_Izbor_Za_RN::Izaberi(u);
    // No article chosen: everything already in the form stays. A choice, in contrast, overwrites
    // the description and price typed so far.
    if (r.Rob_Id <= 0) return;
    roba_->postavi(r.Rob_Id, r.Rob_NAZIV);
    forma::prikaziVrednost(*this, kStavkaPorudzbenice, "Supor_Opis", r.Rob_NAZIV);
    lblJM->setText(r.Jm_Oznaka);
    forma::prikaziVrednost(*this, kStavkaPorudzbenice, "Supor_Cena", r.Rob_Cena);
}

void F_Porudzbenica_Stavka_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovStavkePorudzbenice, QLatin1String(tekst));
    };
    // The checks run in this order and stop at the first failure. Ordinal and article are
    // required, while an empty quantity, price or value passes as 0.
    const QString rbr = forma::otkucano(*this, kStavkaPorudzbenice, "Supor_Red_Br");
    if (rbr.isEmpty()) return greska("Redni broj niste uneli !");
    if (!JeCeoBroj(rbr)) return greska("Redni broj niste dobro uneli !");
    if (roba_->id() <= 0) return greska("Robu niste uneli !");
    if (!brojStavke(*this, "Supor_Kolicina")) return greska("Koli~inu niste dobro uneli !");
    if (!brojStavke(*this, "Supor_Cena")) return greska("Cenu niste dobro uneli !");
    if (!brojStavke(*this, "Supor_Vrednost")) return greska("Vrednost niste dobro uneli !");
    StavkaPorudzbenice l;
    // The boxes are converted only after the checks above have accepted their text.
    forma::procitaj(*this, kStavkaPorudzbenice, l);
    if (EditMod == 2) {
        const int id = cls_.DodajStavku(Zupor_Id, l.robId, l.redBr, l.opis, l.kolicina, l.cena);
        // -1 is reported as an error; any other result below 1 leaves the dialog open without a
        // message. A result of 57, say, becomes Supor_Id and the dialog closes.
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovStavkePorudzbenice, s("Greska pri unosu"));
        if (id < 1) return;
        Supor_Id = id;
    } else if (EditMod == 1) {
        if (!cls_.IzmeniStavku(Supor_Id, l.robId, l.redBr, l.opis, l.kolicina, l.cena))
            return modOpsti::PrikaziGresku(kNaslovStavkePorudzbenice, s("Greska pri unosu"));
    }
    // Mode 0 matches neither branch above, so it reaches this point without writing anything.
    accept();
}

}  // namespace zorel

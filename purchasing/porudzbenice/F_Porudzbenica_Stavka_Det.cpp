#include "purchasing/porudzbenice/F_Porudzbenica_Stavka_Det.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "purchasing/porudzbenice/Porudzbenica.h"
#include "stock/izbor/F_Slg_Izbor_Za_RN.h"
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

QString brojZaPrikaz(double v) { return QString::number(v, 'g', 15); }

// An empty box counts as 0; anything else must be a number.
bool brojStavke(const QLineEdit* e, double& v) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) {
        v = 0;
        return true;
    }
    if (!JeBroj(t)) return false;
    v = TekstUBroj(t);
    return true;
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
    if (EditMod == 2 || Supor_Id == 0) {
        roba_->obrisi();
        lblJM->clear();
        txtRedBr->setText(QString::number(clsPorudzbenica::SledeciRedniBrojStavke(Zupor_Id)));
        for (QLineEdit* e : {txtKolicina, txtCena, txtVrednost}) e->clear();
        txtOpis->clear();
        return;
    }
    cls_.VidiStavku(Supor_Id);
    if (!cls_.rsSJedno.IsOpen() || cls_.rsSJedno.RecordCount() == 0) return;
    cls_.rsSJedno.MoveFirst();
    const StavkaPorudzbenice l = cls_.Stavka();
    // The article's name and unit as read.
    roba_->postavi(l.robId, l.robNaziv);
    lblJM->setText(l.jmOznaka);
    txtRedBr->setText(QString::number(l.redBr));
    txtOpis->setPlainText(l.opis);
    txtKolicina->setText(brojZaPrikaz(l.kolicina));
    txtCena->setText(brojZaPrikaz(l.cena));
    txtVrednost->setText(brojZaPrikaz(l.vrednost));
    cls_.rsSJedno = RecordSet();
}

void F_Porudzbenica_Stavka_Det::cmdRoba_Click() {
    F_Slg_Izbor_Za_RN::Ulaz u;
    u.blnPorudzba = true;
    const F_Slg_Izbor_Za_RN::Rezultat r = F_Slg_Izbor_Za_RN::Izaberi(u);
    if (r.Rob_Id <= 0) return;
    roba_->postavi(r.Rob_Id, r.Rob_NAZIV);
    txtOpis->setPlainText(r.Rob_NAZIV);
    lblJM->setText(r.Jm_Oznaka);
    txtCena->setText(brojZaPrikaz(r.Rob_Cena));
}

void F_Porudzbenica_Stavka_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovStavkePorudzbenice, QLatin1String(tekst));
    };
    const QString rbr = txtRedBr->text().trimmed();
    if (rbr.isEmpty()) return greska("Redni broj niste uneli !");
    if (!JeCeoBroj(rbr)) return greska("Redni broj niste dobro uneli !");
    if (roba_->id() <= 0) return greska("Robu niste uneli !");
    double kolicina = 0, cena = 0, vrednost = 0;
    if (!brojStavke(txtKolicina, kolicina)) return greska("Koli~inu niste dobro uneli !");
    if (!brojStavke(txtCena, cena)) return greska("Cenu niste dobro uneli !");
    if (!brojStavke(txtVrednost, vrednost)) return greska("Vrednost niste dobro uneli !");
    const QString opis = txtOpis->toPlainText();
    if (EditMod == 2) {
        const int id =
            cls_.DodajStavku(Zupor_Id, roba_->id(), int(TekstUBroj(rbr)), opis, kolicina, cena);
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovStavkePorudzbenice, s("Greska pri unosu"));
        if (id < 1) return;
        Supor_Id = id;
    } else if (EditMod == 1) {
        if (!cls_.IzmeniStavku(Supor_Id, roba_->id(), int(TekstUBroj(rbr)), opis, kolicina, cena))
            return modOpsti::PrikaziGresku(kNaslovStavkePorudzbenice, s("Greska pri unosu"));
    }
    accept();
}

}  // namespace zorel

#include "sales/povratnice/F_Povratnica_Kupcu_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPovDet = QStringLiteral("Povratnica kupca");

VezaPolje* vezaPov(const char* natpis, const char* dugme, const char* forma, const char* id,
                   const char* naziv) {
    return new VezaPolje(natpis, dugme, {QLatin1String(forma), id, naziv});
}

QString tekstPov(const RecordSet& rs, const char* polje) {
    return modFont::UnicodeUWin(DajTekstPolja(rs.value(QLatin1String(polje))));
}

}  // namespace

F_Povratnica_Kupcu_Det::F_Povratnica_Kupcu_Det(QWidget* parent)
    : Detalj(s("F_Povratnica_Kupcu_Det"), s(" Povratnica kupca"), parent) {
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatum = poljeDatuma("dtpDatum");
    txtNapomena = polje("txtNapomena", 250);
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    pl_ = vezaPov("lblPL", "cmdPL", "F_PL_Izbor", "Pl_Id", "Pl_Naziv");
    fl_ = vezaPov("lblFL", "cmdFL", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");
    pjKupca_ = vezaPov("lblPjKupca", "cmdPJKupca", "F_PL_Izbor_PJ", "Pj_Id", "Pj_Naziv");
    prodavac_ = vezaPov("lblProdavac", "cmdProdavac", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");
    lager_ = vezaPov("lblLag", "cmdZlg", "F_Zlg_Izbor", "Zlg_Id", "Zlg_Naziv");
    magacin_ = vezaPov("lblMagacin", "cmdMagacin", "F_Magacin_Izbor", "Mag_Id", "Mag_NAZIV");
    ir_ = vezaPov("lblIR", "cmdIR", "F_IR_Izbor", "Zir_Id", "Zir_Br_Dok");

    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblVrednost, 1);
    h->addWidget(new QLabel(s("din")));

    RedoviForme r(frmOsn);
    r.red(s("Redni broj:"), txtRbr);
    r.red(s("Broj dokumenta:"), txtBrDok);
    r.red(s("Datum:"), dtpDatum);
    r.red(s("Kupac (PL):"), pl_);
    r.red(s("PJ kupca:"), pjKupca_);
    r.red(s("Kupac (FL):"), fl_);
    r.red(s("Prodavac:"), prodavac_);
    r.red(s("Lager:"), lager_);
    r.red(s("Magacin:"), magacin_);
    r.red(s("Izlaz račun:"), ir_);
    r.red(s("Napomena:"), txtNapomena);
    r.red(s("Vrednost:"), vrednost);
    r.zavrsi();
    postaviTelo(frmOsn);

    pl_->naKlik(this, [this] { cmdPL_Click(); });
    fl_->naKlik(this, [this] { cmdFL_Click(); });
    pjKupca_->naKlik(this, [this] { cmdPJKupca_Click(); });
    prodavac_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    lager_->naKlik(this, [this] { cmdZlg_Click(); });
    magacin_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    ir_->naKlik(this, [this] { cmdIR_Click(); });
}

int F_Povratnica_Kupcu_Det::Prikazi(int editMod, int zipId, QWidget* parent) {
    F_Povratnica_Kupcu_Det f(parent);
    f.EditMod = editMod;
    f.Zip_Id = zipId;
    Modalno::PrikaziModalno(&f);
    return f.Zip_Id;
}

// ---- Opening

void F_Povratnica_Kupcu_Det::Procitaj() {
    if (EditMod == 2 || Zip_Id == 0)
        novo();
    else
        ucitaj();
}

void F_Povratnica_Kupcu_Det::novo() {
    for (VezaPolje* v : {pl_, fl_, pjKupca_, prodavac_, lager_, magacin_, ir_}) v->obrisi();
    predlog_ = clsPovratnicaKupca::Predlog();
    txtRbr->setText(QString::number(predlog_.redBr));
    txtBrDok->setText(modFont::UnicodeUWin(predlog_.brDok));
    dtpDatum->setDate(Sat::danas());
    lblVrednost->clear();
    txtNapomena->clear();
}

void F_Povratnica_Kupcu_Det::ucitaj() {
    predlog_ = {};  // a stored number is no proposal
    clsPovratnicaKupca cls;
    cls.Vidi(Zip_Id);
    if (!cls.rsZJedno.IsOpen() || cls.rsZJedno.Eof()) return novo();
    const RecordSet& z = cls.rsZJedno;
    const auto veza = [&](VezaPolje* v, const char* id, const char* naziv) {
        v->postavi(z.value(QLatin1String(id)), tekstPov(z, naziv));
    };
    veza(pl_, "Pl_Id", "Pl_Naziv");
    veza(pjKupca_, "Pj_Id_Kupca", "Pj_Naziv");
    veza(fl_, "Fl_Id", "Fl_Naziv");
    veza(prodavac_, "Fl_Id_Prodavac", "Prodavac");
    veza(lager_, "Zlg_Id", "Zlg_Naziv");
    veza(magacin_, "Mag_Id", "Mag_NAZIV");
    veza(ir_, "Zir_Id", "Zir_Br_Dok");
    txtRbr->setText(QString::number(z.value(s("Zip_Red_Br")).toInt()));
    txtBrDok->setText(tekstPov(z, "Zip_Br_Dok"));
    dtpDatum->setDate(DajDatumPolja(z.value(s("Zip_Datum"))).date());
    txtNapomena->setText(tekstPov(z, "Zip_Napomena"));
    lblVrednost->setText(QString::number(DajBrojPolja(z.value(s("Nabavna_Vrednost")))));
    if (magacin_->id() <= 0) magacin_->dugme()->hide();
    // The goods are on stock: their location and warehouse stay.
    if (DajLogickoPolja(z.value(s("Zip_Proknjizeno_Rob")))) {
        lager_->dugme()->hide();
        magacin_->dugme()->hide();
    }
}

// ---- Choosers

void F_Povratnica_Kupcu_Det::cmdPL_Click() {
    if (!pl_->izaberi()) return;
    fl_->obrisi();
    ir_->obrisi();
    pjKupca_->obrisi();
}

// The business unit and the invoice are the legal person's: they go with it.
void F_Povratnica_Kupcu_Det::cmdFL_Click() {
    if (!fl_->izaberi()) return;
    pl_->obrisi();
    pjKupca_->obrisi();
    ir_->obrisi();
}

void F_Povratnica_Kupcu_Det::cmdPJKupca_Click() {
    if (pl_->id() <= 0) return;
    if (pjKupca_->id() > 0) return pjKupca_->obrisi();
    pjKupca_->izaberi("Pl_Id", pl_->id());
}

void F_Povratnica_Kupcu_Det::cmdZlg_Click() { IzaberiLagerIMagacin(*lager_, *magacin_); }

void F_Povratnica_Kupcu_Det::cmdIR_Click() {
    if (ir_->id() > 0) return ir_->obrisi();
    const int plId = pl_->id();
    ir_->izaberiSa([plId](QObject* f) {
        f->setProperty("lngPlId", plId);
        f->setProperty("blnIzbacitiZaloge", false);
    });
}

// ---- Saving

void F_Povratnica_Kupcu_Det::Snimi() {
    if (EditMod == 0) return;
    const QString rbr = txtRbr->text().trimmed();
    const QString greska =
        rbr.isEmpty()                          ? s("Redni broj je obavezan za unos!")
        : !JeCeoBroj(rbr)                      ? s("Redni broj je neispravno une{en!")
        : txtBrDok->text().trimmed().isEmpty() ? s("Broj dokumenta je obavezan za unos!")
        : pl_->id() <= 0 && fl_->id() <= 0     ? s("Kupac je obavezan za unos!")
        : lager_->id() <= 0                    ? s("Lager je obavezan za unos !")
        : !magacin_->dugme()->isHidden() && magacin_->id() <= 0 ? s("Obavezno je uneti magacin!")
                                                                : QString();
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovPovDet, greska);
    PovratnicaKupca z{.plId = pl_->id(),
                      .pjIdKupca = pjKupca_->id(),
                      .flId = fl_->id(),
                      .flIdProdavac = prodavac_->id(),
                      .zlgId = lager_->id(),
                      .magId = magacin_->id(),
                      .zirId = ir_->id(),
                      .redBr = rbr.toInt(),
                      .brDok = modFont::WinUUnicode(txtBrDok->text()),
                      .datum = QDateTime(dtpDatum->date(), QTime(0, 0)),
                      .napomena = modFont::WinUUnicode(txtNapomena->text()),
                      .predlogBrDok = predlog_.predlogBrDok};
    const int redBr = z.redBr;
    const QString broj = z.brDok;
    clsPovratnicaKupca cls;
    int id = 0;
    if (EditMod == 2) {
        id = cls.Dodaj(z);
    } else {
        const int r = cls.Izmeni(Zip_Id, z);
        id = r == -1 ? Zip_Id : (r == clsPovratnicaKupca::kOdbijeno ? 0 : -1);
    }
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovPovDet, s("Greska pri unosu"));
    if (id < 1) return;  // refused; the class has said why
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (z.brDok != broj || z.redBr != redBr) {
        txtRbr->setText(QString::number(z.redBr));
        txtBrDok->setText(modFont::UnicodeUWin(z.brDok));
        modOpsti::PrikaziPoruku(2, 2, kNaslovPovDet,
                                z.brDok != broj
                                    ? RedniBroj::PorukaZamenjenogBroja(broj, z.brDok)
                                    : RedniBroj::PorukaZamenjenogBroja(QString::number(redBr),
                                                                       QString::number(z.redBr)));
    }
    Zip_Id = id;
    accept();
}

}  // namespace zorel

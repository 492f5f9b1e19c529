#include "sales/komision/F_KR1_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovKr1Det = QStringLiteral("KR1");

// The id of a "PL" or "FL" tag of that kind; 0 otherwise.
int idIzTagaKr1(const QLabel* l, const char* vrsta) {
    const QString tag = l->property("Tag").toString();
    return tag.startsWith(QLatin1String(vrsta)) ? tag.mid(2).toInt() : 0;
}

}  // namespace

F_KR1_Det::F_KR1_Det(QWidget* parent) : Detalj(s("F_KR1_Det"), s(" KR1"), parent) {
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatum = new DatumPolje(s("dtpDatum"), QDate(1900, 1, 1));
    auto* dob = new QWidget;
    auto* hd = new QHBoxLayout(dob);
    hd->setContentsMargins(0, 0, 0, 0);
    lblDobavljac = new QLabel;
    lblDobavljac->setObjectName(s("lblDobavljac"));
    lblDobavljac->setFrameShape(QFrame::Panel);
    lblDobavljac->setFrameShadow(QFrame::Sunken);
    auto* cmdDobavljac = new QPushButton(s("..."));
    cmdDobavljac->setObjectName(s("cmdDobavljac"));
    connect(cmdDobavljac, &QPushButton::clicked, this, &F_KR1_Det::cmdDobavljac_Click);
    hd->addWidget(lblDobavljac, 1);
    hd->addWidget(cmdDobavljac);
    lblLag = new VezaPolje("lblLag", "cmdZlg", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"}, this,
                           &F_KR1_Det::cmdZlg_Click);
    lblPrijemnica =
        new VezaPolje("lblPrijemnica", "cmdPrijemnica", {s("F_Zak_Izbor"), "Zup_Id", "Br_Dok"},
                      this, &F_KR1_Det::cmdPrijemnica_Click);
    txtKepoRedBr = polje("txtKepoRedBr", 10);
    auto* kepo = new QWidget;
    auto* hk = new QHBoxLayout(kepo);
    hk->setContentsMargins(0, 0, 0, 0);
    auto* cmdRedniBroj = new QPushButton(modFont::ZaPrikaz(s("Na|i slede}i rbr u KEPU knjizi")));
    cmdRedniBroj->setObjectName(s("cmdRedniBroj"));
    connect(cmdRedniBroj, &QPushButton::clicked, this, &F_KR1_Det::cmdRedniBroj_Click);
    hk->addWidget(txtKepoRedBr);
    hk->addWidget(cmdRedniBroj);
    txtNapomena = polje("txtNapomena", 250);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(QString::fromUtf8("Dobavljač:"), dob);
    f->addRow(s("Lager:"), lblLag);
    f->addRow(s("Prijemnica:"), lblPrijemnica);
    f->addRow(s("Red.br u KEPO:"), kepo);
    f->addRow(s("Napomena:"), txtNapomena);
    postaviTelo(frmOsn);
}

int F_KR1_Det::Prikazi(int editMod, int zkrId, QWidget* parent) {
    F_KR1_Det d(parent);
    d.EditMod = editMod;
    d.Zkr_Id = zkrId;
    Modalno::PrikaziModalno(&d);
    return d.Zkr_Id;
}

int F_KR1_Det::plId() const { return idIzTagaKr1(lblDobavljac, "PL"); }
int F_KR1_Det::flId() const { return idIzTagaKr1(lblDobavljac, "FL"); }

void F_KR1_Det::cmdDobavljac_Click() {
    const RezultatIzboraPLFL r = F_PLFL_Izbor::Izaberi({2, QString()});
    if (r.Pl_Id > 0)
        lblDobavljac->setProperty("Tag", QString(s("PL") + QString::number(r.Pl_Id)));
    else if (r.Fl_Id > 0)
        lblDobavljac->setProperty("Tag", QString(s("FL") + QString::number(r.Fl_Id)));
    else
        return;
    lblDobavljac->setText(modFont::ZaPrikaz(r.Naziv));
    lblPrijemnica->obrisi();
}

void F_KR1_Det::cmdZlg_Click() { lblLag->izaberiIliObrisi(); }

void F_KR1_Det::cmdPrijemnica_Click() {
    if (lblLag->id() <= 0 || (plId() <= 0 && flId() <= 0)) return;
    if (lblPrijemnica->id() > 0) return lblPrijemnica->obrisi();
    lblPrijemnica->izaberiSa([this](QObject* f) {
        f->setProperty("Zlg_Id", lblLag->id());
        f->setProperty("Pl_Id", plId());
        f->setProperty("Fl_Id", flId());
    });
}

void F_KR1_Det::cmdRedniBroj_Click() {
    const int redBr = dokumenti::sledeciRedBrKEPU(std::max(0, lblLag->id()),
                                                  QDate(dtpDatum->vrednost().date().year(), 1, 1));
    if (redBr > 0) txtKepoRedBr->setText(QString::number(redBr));
}

void F_KR1_Det::novo() {
    lblDobavljac->setProperty("Tag", QString());
    lblDobavljac->clear();
    lblLag->obrisi();
    lblPrijemnica->obrisi();
    // The firm's highest of the current year plus one; "001/26" for its first document.
    cls_.PostaviPredlog();
    txtRbr->setText(QString::number(cls_.lngPredlozeniRedBr));
    txtBrDok->setText(cls_.strPredlozeniBrDok);
    dtpDatum->postavi(QDateTime(Sat::danas(), QTime(0, 0)));
    txtKepoRedBr->setText(s("0"));
    txtNapomena->clear();
}

void F_KR1_Det::Procitaj() {
    if (EditMod == 2 || Zkr_Id == 0) return novo();
    cls_.strPredlozeniBrDok.clear();  // a stored number is no proposal
    cls_.Vidi(Zkr_Id);
    const RecordSet& z = cls_.rsZJedno;
    if (!z.IsOpen() || z.RecordCount() == 0) return;
    const int pl = int(DajBrojPolja(z.value(s("Pl_Id"))));
    const int fl = int(DajBrojPolja(z.value(s("Fl_Id"))));
    lblDobavljac->setProperty("Tag", pl > 0   ? QString(s("PL") + QString::number(pl))
                                     : fl > 0 ? QString(s("FL") + QString::number(fl))
                                              : QString());
    lblDobavljac->setText(modFont::ZaPrikaz(DajTekstPolja(z.value(s("Dobavljac")))));
    lblLag->postavi(z.value(s("Zlg_Id")), DajTekstPolja(z.value(s("Zlg_Naziv"))));
    lblPrijemnica->postavi(z.value(s("Zup_Id")), DajTekstPolja(z.value(s("Zup_Br_Dok"))));
    txtRbr->setText(DajTekstPolja(z.value(s("Zkr_Red_Br"))));
    txtBrDok->setText(DajTekstPolja(z.value(s("Zkr_Br_Dok"))));
    dtpDatum->postavi(DajDatumPolja(z.value(s("Zkr_Datum"))));
    txtKepoRedBr->setText(DajTekstPolja(z.value(s("Zkr_Kepo_Red_Br"))));
    txtNapomena->setText(modFont::ZaPrikaz(DajTekstPolja(z.value(s("Zkr_Napomena")))));
}

void F_KR1_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovKr1Det, QLatin1String(tekst));
    };
    const QString rbr = txtRbr->text().trimmed();
    const QString kepo = txtKepoRedBr->text().trimmed();
    if (rbr.isEmpty()) return greska("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    if (txtBrDok->text().trimmed().isEmpty()) return greska("Broj dokumenta je obavezan za unos!");
    if (lblLag->id() <= 0) return greska("Lager je obavezan za unos !");
    if (!kepo.isEmpty() && !JeCeoBroj(kepo))
        return greska("Redni broj u KEPU je neispravno une{en!");
    const int zlg = lblLag->id();
    const int zup = std::max(0, lblPrijemnica->id());
    const int kepoRbr = kepo.isEmpty() ? 0 : TekstUCeoBroj(kepo);
    const int redBr = TekstUCeoBroj(rbr);
    int rezultat = 0;
    const QString broj = txtBrDok->text();
    if (EditMod == 2)
        rezultat = cls_.Dodaj(plId(), flId(), zlg, zup, redBr, broj, dtpDatum->vrednost(), kepoRbr,
                              txtNapomena->text());
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(Zkr_Id, plId(), flId(), zlg, zup, redBr, broj, dtpDatum->vrednost(),
                               kepoRbr, txtNapomena->text())
                       ? Zkr_Id
                       : (cls_.blnOdbijeno ? 0 : -1);
    if (rezultat == -1) return greska("Greska pri unosu");
    if (rezultat < 1) return;  // refused; the class has said why
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (EditMod == 2 && (cls_.strBrDok != broj || cls_.lngRedBr != redBr)) {
        txtRbr->setText(QString::number(cls_.lngRedBr));
        txtBrDok->setText(cls_.strBrDok);
        modOpsti::PrikaziPoruku(2, 2, kNaslovKr1Det,
                                cls_.strBrDok != broj
                                    ? RedniBroj::PorukaZamenjenogBroja(broj, cls_.strBrDok)
                                    : RedniBroj::PorukaZamenjenogBroja(
                                          QString::number(redBr), QString::number(cls_.lngRedBr)));
    }
    Zkr_Id = rezultat;
    accept();
}

}  // namespace zorel

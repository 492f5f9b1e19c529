#include "production/nalozi/F_Radni_Nalog_Kratki_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "data/Tekst.h"
#include "ui/forma/UrednikCelija.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using PoljaSelekcije::idIz;
const QString kNaslovRadniNalogKratkiDet = QStringLiteral("Radni nalog");

QWidget* saDin(QWidget* w) {
    auto* r = new QWidget;
    auto* h = new QHBoxLayout(r);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(w, 1);
    h->addWidget(new QLabel(s("din")));
    return r;
}

// Empty is 0; false for a text that is not a number.
bool brojRadniNalogKratkiDet(const QLineEdit* t, double& v) {
    const QString x = t->text().trimmed();
    if (!x.isEmpty() && !JeBroj(x)) return false;
    v = x.isEmpty() ? 0 : TekstUBroj(x);
    return true;
}

QString dve(double v) { return DajBrojKaoTekstPolja(ZaokruziNaParno(v, 2)); }
QString dve(const QVariant& v) { return dve(DajBrojPolja(v)); }

// A price is shown to the cent: while its text is the one shown, the stored price stands.
double kaoProcitano(const QLineEdit* t, double procitano, double uneto) {
    return t->text() == dve(procitano) ? procitano : uneto;
}

}  // namespace

F_Radni_Nalog_Kratki_Det::F_Radni_Nalog_Kratki_Det(QWidget* parent)
    : Detalj(s("F_Radni_Nalog_Kratki_Det"), s(" Radni nalog"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 15);
    txtKolicina = polje("txtKolicina", 20);
    txtCena = polje("txtCena", 20);
    txtProdCen = polje("txtProdCen", 20);
    txtNapomena = polje("txtNapomena", 250);
    dtpDatum = new DatumPolje(s("dtpDatum"), QDate(1900, 1, 1));
    lblLag = PoljaSelekcije::veza("lblLag", 260);
    lblProizvod = PoljaSelekcije::veza("lblProizvod", 260);
    lblJm = new QLabel;
    lblJm->setObjectName(s("lblJm"));
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    cmdZlg = PoljaSelekcije::dugme("cmdZlg", s("..."));
    cmdProizvod = PoljaSelekcije::dugme("cmdProizvod", s("..."));
    connect(cmdZlg, &QPushButton::clicked, this, &F_Radni_Nalog_Kratki_Det::cmdZlg_Click);
    connect(cmdProizvod, &QPushButton::clicked, this, &F_Radni_Nalog_Kratki_Det::cmdProizvod_Click);
    auto* proizvod = PoljaSelekcije::red(lblProizvod, cmdProizvod);
    proizvod->layout()->addWidget(lblJm);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Lager:"), PoljaSelekcije::red(lblLag, cmdZlg));
    f->addRow(s("Proizvod:"), proizvod);
    f->addRow(QStringLiteral("Količina:"), txtKolicina);
    f->addRow(QStringLiteral("Cena koštanja:"), saDin(txtCena));
    f->addRow(s("Prodajna cena:"), saDin(txtProdCen));
    f->addRow(s("Vrednost:"), saDin(lblVrednost));
    f->addRow(s("Napomena:"), txtNapomena);
    postaviTelo(frmOsn);
}

int F_Radni_Nalog_Kratki_Det::Prikazi(int editMod, int znlId, QWidget* parent) {
    F_Radni_Nalog_Kratki_Det d(parent);
    d.EditMod = editMod;
    d.Znl_Id = znlId;
    Modalno::PrikaziModalno(&d);
    return d.Znl_Id;
}

// This year's next ordinal and number ("0001/26") and the firm's only stock location.
void F_Radni_Nalog_Kratki_Det::PostaviPocetneVrednosti() {
    const std::vector<Uslov> firma{Uslov{s("Kom_Id"), sesija().lngKomId}};
    txtRbr->setText(QString::number(DajSledeciBroj(s("Zag_Nal"), s("Znl_Red_Br"), firma)));
    rn_.strPredlozeniBrDok =
        DajSledecuSifru(s("Zag_Nal"), s("Znl_Br_Dok"), firma, 7, QString(), SufiksGodine(), s("0"));
    txtBrDok->setText(rn_.strPredlozeniBrDok);
    dtpDatum->postavi(QDateTime(Sat::danas(), QTime(0, 0)));
    PoljaSelekcije::postavi(lblLag, modLager::DajPodrazumevaniZlgId().toInt(),
                            modFont::UnicodeUWin(modLager::DajPodrazumevaniNazivLagera()));
    PoljaSelekcije::postavi(lblProizvod, 0, QString());
    lblJm->clear();
    for (QLineEdit* t : {txtKolicina, txtCena, txtProdCen, txtNapomena}) t->clear();
    lblVrednost->clear();
    napomena_.clear();
    cena_ = prodCena_ = 0;
}

void F_Radni_Nalog_Kratki_Det::Procitaj() {
    if (EditMod == 2 || Znl_Id == 0) return PostaviPocetneVrednosti();
    rn_.Vidi(Znl_Id);
    RecordSet& r = rn_.rsZJedno;
    if (!r.IsOpen() || r.RecordCount() == 0) return PostaviPocetneVrednosti();
    r.MoveFirst();
    PoljaSelekcije::postavi(lblLag, r.value(s("Zlg_Id")).toInt(),
                            modFont::UnicodeUWin(DajTekstPolja(r.value(s("Zlg_Naziv")))));
    PoljaSelekcije::postavi(lblProizvod, r.value(s("Rob_Id")).toInt(),
                            modFont::UnicodeUWin(DajTekstPolja(r.value(s("Rob_NAZIV")))));
    txtRbr->setText(DajCeoBrojKaoTekstPolja(r.value(s("Znl_Red_Br"))).trimmed());
    txtBrDok->setText(DajTekstPolja(r.value(s("Znl_Br_Dok"))));
    dtpDatum->postavi(DajDatumPolja(r.value(s("Znl_Datum"))));
    txtKolicina->setText(DajBrojKaoTekstPolja(r.value(s("Znl_Kolicina"))));
    cena_ = DajBrojPolja(r.value(s("Znl_Cena")));
    prodCena_ = DajBrojPolja(r.value(s("Znl_Prod_Cena")));
    txtCena->setText(dve(cena_));
    lblVrednost->setText(dve(r.value(s("Znl_Vrednost"))));
    txtProdCen->setText(dve(prodCena_));
    napomena_ = DajTekstPolja(r.value(s("Znl_Napomena")));
    txtNapomena->setText(modFont::UnicodeUWin(napomena_.trimmed()));
    if (DajLogickoPolja(r.value(s("Znl_Proknjizeno_Rob")))) {
        cmdZlg->hide();
        cmdProizvod->hide();
        txtKolicina->setEnabled(false);
        txtCena->setEnabled(false);
    }
}

void F_Radni_Nalog_Kratki_Det::cmdZlg_Click() {
    F_Zlg_Izbor izbor(this);
    Modalno::PrikaziModalno(&izbor);
    if (izbor.Zlg_Id > 0)
        PoljaSelekcije::postavi(lblLag, izbor.Zlg_Id, modFont::UnicodeUWin(izbor.Zlg_Naziv));
}

void F_Radni_Nalog_Kratki_Det::cmdProizvod_Click() {
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id <= 0) return;
    PoljaSelekcije::postavi(lblProizvod, r.Rob_Id, modFont::UnicodeUWin(r.Rob_NAZIV));
    lblJm->setText(r.Jm_Oznaka);
}

void F_Radni_Nalog_Kratki_Det::Snimi() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovRadniNalogKratkiDet, QLatin1String(t));
    };
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty()) return greska("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    if (txtBrDok->text().trimmed().isEmpty()) return greska("Broj dokumenta je obavezan za unos!");
    if (idIz(lblLag) <= 0) return greska("Lager je obavezan za unos !");
    if (idIz(lblProizvod) <= 0) return greska("Proizvod je obavezan za unos !");
    double kolicina = 0, cena = 0, prod = 0;
    // A number that cannot be read is not saved as 0.
    if (!brojRadniNalogKratkiDet(txtKolicina, kolicina) ||
        !brojRadniNalogKratkiDet(txtCena, cena) || !brojRadniNalogKratkiDet(txtProdCen, prod))
        return greska("Greska pri unosu");
    cena = kaoProcitano(txtCena, cena_, cena);
    prod = kaoProcitano(txtProdCen, prodCena_, prod);
    int id;
    const int redBr = TekstUCeoBroj(rbr);
    const QString broj = txtBrDok->text();
    if (EditMod == 2) {
        id = rn_.Dodaj(idIz(lblLag), idIz(lblProizvod), redBr, broj, dtpDatum->vrednost(), kolicina,
                       cena, prod);
    } else {
        id = rn_.Izmeni(Znl_Id, idIz(lblLag), idIz(lblProizvod), redBr, broj, dtpDatum->vrednost(),
                        kolicina, cena, prod, napomena_)
                 ? Znl_Id
                 : (rn_.blnOdbijeno ? 0 : -1);
    }
    if (id == -1) return greska("Greska pri unosu");
    if (id < 1) return;  // refused; the class has said why
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (EditMod == 2 && (rn_.strBrDok != broj || rn_.lngRedBr != redBr))
        modOpsti::PrikaziPoruku(2, 2, kNaslovRadniNalogKratkiDet,
                                rn_.strBrDok != broj
                                    ? RedniBroj::PorukaZamenjenogBroja(broj, rn_.strBrDok)
                                    : RedniBroj::PorukaZamenjenogBroja(
                                          QString::number(redBr), QString::number(rn_.lngRedBr)));
    Znl_Id = id;
    accept();
}

// Enter saves, except in the note.
void F_Radni_Nalog_Kratki_Det::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && EditMod != 0 &&
        focusWidget() != txtNapomena) {
        e->accept();
        return Snimi();
    }
    Detalj::keyPressEvent(e);
}

}  // namespace zorel

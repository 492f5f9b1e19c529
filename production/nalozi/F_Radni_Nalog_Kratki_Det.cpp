/*
 * Edits a short work order on one page: product, stock location, quantity and prices. Procitaj
 * loads the order into ucitan_ and the boxes, or PostaviPocetneVrednosti fills both with a
 * proposal; Snimi lays the boxes over a copy of ucitan_ and stores the result through rn_. Most
 * boxes go through the kRadniNalogKratki mapping, but the two prices are shown and read by hand to
 * keep their unrounded values. The two choosers write id and name into their labels, from which
 * Snimi takes the id.
 */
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
#include "production/nalozi/RadniNalog.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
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
const QString kNaslovRadniNalogKratkiDet = QStringLiteral("Radni nalog");

// The box takes all the spare width and the currency label only what it needs. The new row owns
// both once it is placed in the form.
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
    // When the text is refused, v keeps its former value, so the caller must look at the result
    // first.
    const QString x = t->text().trimmed();
    if (!x.isEmpty() && !JeBroj(x)) return false;
    v = x.isEmpty() ? 0 : TekstUBroj(x);
    return true;
}

// Used both to show a price and to recognise it later in kaoProcitano; the two must format alike,
// or an untouched price would look changed.
QString dve(double v) { return DajBrojKaoTekstPolja(ZaokruziNaParno(v, 2)); }

// A price is shown to the cent: while its text is the one shown, the stored price stands.
double kaoProcitano(const QLineEdit* t, double procitano, double uneto) {
    // A stored price of 12.346 is shown rounded as 12.35. If the text is left alone, 12.346 is
    // saved again and not 12.35; once it is changed, the typed number counts.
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
    // The unit label joins the product's own row, behind its button, and gets no form row of its
    // own.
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

// The returned id changes only through a successful save, so a cancelled add that began with 0
// returns 0.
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
    rn_.strPredlozeniBrDok =
        DajSledecuSifru(s("Zag_Nal"), s("Znl_Br_Dok"), firma, 7, QString(), SufiksGodine(), s("0"));
    // The proposal is kept in ucitan_ as well, because Snimi starts from a copy of it for new
    // orders too.
    ucitan_ = {.redBr = DajSledeciBroj(s("Zag_Nal"), s("Znl_Red_Br"), firma),
               .brDok = rn_.strPredlozeniBrDok,
               .datum = QDateTime(Sat::danas(), QTime(0, 0))};
    forma::prikazi(*this, kRadniNalogKratki, ucitan_);
    // The default location is filled in like a user's choice, with its id, so Snimi accepts it
    // without opening the chooser.
    forma::prikaziIzbor(*this, kRadniNalogKratki, "Zlg_Id",
                        modLager::DajPodrazumevaniZlgId().toInt(),
                        modFont::UnicodeUWin(modLager::DajPodrazumevaniNazivLagera()));
    // A new order's numbers start empty.
    forma::prikaziVrednost(*this, kRadniNalogKratki, "Znl_Kolicina", QString());
    lblJm->clear();
    for (QLineEdit* t : {txtCena, txtProdCen}) t->clear();
    lblVrednost->clear();
}

void F_Radni_Nalog_Kratki_Det::Procitaj() {
    if (EditMod == 2 || Znl_Id == 0) return PostaviPocetneVrednosti();
    rn_.Vidi(Znl_Id);
    RecordSet& r = rn_.rsZJedno;
    if (!r.IsOpen() || r.RecordCount() == 0) return PostaviPocetneVrednosti();
    r.MoveFirst();
    // This copy holds the exact stored values. Snimi needs it for the unrounded prices, for the
    // note and for fields that have no box.
    ucitan_ = zapis::izReda(r, kRadniNalogKratki);
    forma::prikazi(*this, kRadniNalogKratki, ucitan_, true, true, {}, &r);
    // The prices and the value are set after the general fill, so the text in the boxes is the one
    // from dve that kaoProcitano compares with.
    txtCena->setText(dve(ucitan_.cena));
    lblVrednost->setText(dve(ucitan_.vrednost));
    txtProdCen->setText(dve(ucitan_.prodCena));
    // Once the order is posted to stock, its location, product, quantity and cost price are
    // locked. The disabled boxes keep their text, so Snimi still reads the stored values from
    // them.
    if (ucitan_.proknjizenoRob) {
        cmdZlg->hide();
        cmdProizvod->hide();
        txtKolicina->setEnabled(false);
        txtCena->setEnabled(false);
    }
}

void F_Radni_Nalog_Kratki_Det::cmdZlg_Click() {
    F_Zlg_Izbor izbor(this);
    Modalno::PrikaziModalno(&izbor);
    // Closing the chooser without a choice leaves the earlier location in place.
    if (izbor.Zlg_Id > 0)
        forma::prikaziIzbor(*this, kRadniNalogKratki, "Zlg_Id", izbor.Zlg_Id,
                            modFont::UnicodeUWin(izbor.Zlg_Naziv));
}

void F_Radni_Nalog_Kratki_Det::cmdProizvod_Click() {
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id <= 0) return;
    forma::prikaziIzbor(*this, kRadniNalogKratki, "Rob_Id", r.Rob_Id,
                        modFont::UnicodeUWin(r.Rob_NAZIV));
    // The unit belongs to the chosen product and has to be renewed together with it; otherwise the
    // label would still show the unit of the previous one.
    lblJm->setText(r.Jm_Oznaka);
}

void F_Radni_Nalog_Kratki_Det::Snimi() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovRadniNalogKratkiDet, QLatin1String(t));
    };
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kRadniNalogKratki, kolona);
    };
    // A choice counts only with a positive id, whatever text its label shows.
    const auto izabran = [this](const char* kolona) {
        return forma::procitajVrednost(*this, kRadniNalogKratki, kolona).toInt() > 0;
    };
    // The checks run from top to bottom and stop at the first failure, so one message appears at a
    // time and nothing has been stored by then.
    const QString rbr = otkucano("Znl_Red_Br");
    if (rbr.isEmpty()) return greska("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    if (otkucano("Znl_Br_Dok").isEmpty()) return greska("Broj dokumenta je obavezan za unos!");
    if (!izabran("Zlg_Id")) return greska("Lager je obavezan za unos !");
    if (!izabran("Rob_Id")) return greska("Proizvod je obavezan za unos !");
    double cena = 0, prod = 0;
    // A number that cannot be read is not saved as 0.
    const QString kolicina = otkucano("Znl_Kolicina");
    // Empty quantity and price boxes pass this test, while a text such as "abc" stops the save.
    if ((!kolicina.isEmpty() && !JeBroj(kolicina)) || !brojRadniNalogKratkiDet(txtCena, cena) ||
        !brojRadniNalogKratkiDet(txtProdCen, prod))
        return greska("Greska pri unosu");
    // Starting from the loaded record keeps the values that the form does not show; the mapping
    // then overwrites those that it does.
    RadniNalogKratki z = ucitan_;
    forma::procitaj(*this, kRadniNalogKratki, z);
    // This must come after the boxes are parsed and before the save, which takes cena and prod and
    // not the prices in z.
    cena = kaoProcitano(txtCena, ucitan_.cena, cena);
    prod = kaoProcitano(txtProdCen, ucitan_.prodCena, prod);
    // An empty date box is no date.
    const QDateTime datum = z.datum.date() > NultiDan() ? z.datum : QDateTime();
    // Both branches end on one scale: a positive id is saved, -1 is a failure reported here, and 0
    // is a refusal. For a change, Izmeni only gives true or false, so blnOdbijeno has to separate
    // the last two.
    int id;
    const int redBr = z.redBr;
    const QString& broj = z.brDok;
    if (EditMod == 2) {
        id = rn_.Dodaj(z.zlgId, z.robId, redBr, broj, datum, z.kolicina, cena, prod);
    } else {
        // The note is kept as stored.
        id = rn_.Izmeni(Znl_Id, z.zlgId, z.robId, redBr, broj, datum, z.kolicina, cena, prod,
                        ucitan_.napomena)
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
    // Set only after success, so a failed or refused save leaves the id as it was and the dialog
    // open for another try.
    Znl_Id = id;
    accept();
}

// Enter saves, except in the note.
void F_Radni_Nalog_Kratki_Det::keyPressEvent(QKeyEvent* e) {
    // Both Enter keys count, the main one and the one on the number pad. In view mode, or with the
    // note in focus, the key goes on to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && EditMod != 0 &&
        focusWidget() != txtNapomena) {
        e->accept();
        // The base handler is not called after saving, so one key press is not handled twice.
        return Snimi();
    }
    Detalj::keyPressEvent(e);
}

}  // namespace zorel

/*
 * Builds the dialog for one pre-invoice and carries its values between the boxes and a
 * clsUlazniPredracun. The constructor creates the controls, Procitaj fills them from a stored row
 * or from predlozi, and Snimi checks them and calls Dodaj or Izmeni on the class. Boxes and
 * members are paired through the kUlazniPredracun table, which finds a control by its object name,
 * so a name set here must match the table's.
 */
#include "purchasing/predracuni/F_UP_Knjiga_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovPredracuna = QStringLiteral("Ulazni predra~un");

// The note keeps at most 200 characters, as its column.
void najvise200(QPlainTextEdit* t) {
    // Cutting the text emits textChanged a second time; that nested call sees exactly 200
    // characters and stops, so the recursion is one level deep.
    QObject::connect(t, &QPlainTextEdit::textChanged, t, [t] {
        const QString tekst = t->toPlainText();
        if (tekst.size() > 200) t->setPlainText(tekst.left(200));
    });
}

}  // namespace

F_UP_Knjiga_Det::F_UP_Knjiga_Det(QWidget* parent)
    : Detalj(s("F_UP_Knjiga_Det"), s(" Ulazni predracun"), parent) {
    txtRbr = polje("txtRbr", 5);
    unos::SamoBroj(txtRbr, true);
    lblPL = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    lblPL->naKlik(VezaPolje::Radnja::Izaberi);
    txtBrDok = polje("txtBrDok", 15);
    // 30.12.1899 stands for no date: Snimi refuses it for the document date, while the receipt and
    // due dates are then stored as Null.
    dtpDatum = new DatumPolje(s("dtpDatum"), QDate(1899, 12, 30));
    dtpDatumPrijema = new DatumPolje(s("dtpDatumPrijema"), QDate(1899, 12, 30));
    dtpValuta = new DatumPolje(s("dtpValuta"), QDate(1899, 12, 30));
    txtVrednost = polje("txtVrednost", 20);
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(s("txtNapomena"));
    najvise200(txtNapomena);
    chkStorno = new QCheckBox;
    chkStorno->setObjectName(s("chkStorno"));
    RedoviForme r(frmOsn);
    r.red(s("Redni broj:"), txtRbr);
    r.red(QString::fromUtf8("Dobavljač:"), lblPL);
    r.red(s("Broj dokumenta:"), txtBrDok);
    r.red(QString::fromUtf8("Datum računa:"), dtpDatum);
    r.red(s("Datum prijema:"), dtpDatumPrijema);
    r.red(s("Datum valute:"), dtpValuta);
    r.red(s("Vrednost:"), txtVrednost, s("din"));
    r.red(s("Napomena:"), txtNapomena);
    r.red(s("Stornirano:"), chkStorno);
    r.zavrsi();
    postaviTelo(frmOsn);
    snimiNaEnter(txtNapomena);
}

// Zupr_Id changes only when Snimi succeeds, so closing the dialog without saving gives the caller
// back the id it passed in.
int F_UP_Knjiga_Det::Prikazi(int editMod, int zuprId, bool inostrani, QWidget* parent) {
    F_UP_Knjiga_Det d(parent);
    d.EditMod = editMod;
    d.Zupr_Id = zuprId;
    d.blnInostrani = inostrani;
    Modalno::PrikaziModalno(&d);
    return d.Zupr_Id;
}

void F_UP_Knjiga_Det::predlozi() {
    cls_.PostaviInicijalneVrednosti(blnInostrani);
    forma::obrisi(*this, kUlazniPredracun);
    // The proposed ordinal and dates; the number, the note and the storno flag stay empty.
    forma::prikazi(*this, kUlazniPredracun, cls_, false, true,
                   {"txtBrDok", "txtVrednost", "txtNapomena", "chkStorno"});
    // The value was left out of the fill above and is proposed as 0, so the box does not start
    // empty when Snimi tests it for a number.
    forma::prikaziVrednost(*this, kUlazniPredracun, "Zupr_Vrednost", s("0"));
}

void F_UP_Knjiga_Det::Procitaj() {
    if (EditMod == 2 || Zupr_Id == 0 || !cls_.PostaviSvojstva(Zupr_Id)) return predlozi();
    forma::prikazi(*this, kUlazniPredracun, cls_);
}

void F_UP_Knjiga_Det::Snimi() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovPredracuna, QLatin1String(t));
    };
    // The first read goes into a scratch object, so a refused entry leaves cls_ as it was. The
    // value is left out because its typed text has to pass JeBroj before it is converted.
    clsUlazniPredracun z;
    forma::procitaj(*this, kUlazniPredracun, z, {"txtVrednost"});
    const QString vrednost = forma::otkucano(*this, kUlazniPredracun, "Zupr_Vrednost");
    if (z.lngPlId <= 0) return greska("Kupca niste uneli !");
    if (z.strBrdok.isEmpty()) return greska("Broj dokumenta niste uneli !");
    if (z.datDatum.date() <= QDate(1899, 12, 30)) return greska("Datum niste uneli !");
    if (!JeBroj(vrednost)) return greska("Neispravna vrednost !");
    forma::procitaj(*this, kUlazniPredracun, cls_);
    const int redBr = cls_.lngRedBr;
    const int id = EditMod == 2 ? cls_.Dodaj() : cls_.Izmeni(Zupr_Id);
    if (id == -1) return greska("Greska pri unosu");
    // Zero means the class refused the entry and has already shown why, so the dialog stays open
    // without a second message.
    if (id < 1) return;
    // An ordinal another workstation took meanwhile was replaced by the next free one.
    if (cls_.lngRedBr != redBr) {
        forma::prikaziVrednost(*this, kUlazniPredracun, "Zupr_Red_Br", cls_.lngRedBr);
        modOpsti::PrikaziPoruku(2, 2, kNaslovPredracuna,
                                RedniBroj::PorukaZamenjenogBroja(QString::number(redBr),
                                                                 QString::number(cls_.lngRedBr)));
    }
    // Set before accept, because Prikazi reads it as soon as the modal call returns.
    Zupr_Id = id;
    accept();
}

}  // namespace zorel

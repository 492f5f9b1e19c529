/*
 * Shows, checks and saves the header of one KR1 document. Procitaj fills the controls with either
 * a proposal for a new document or the stored one; Snimi checks what was typed, gathers it into a
 * DokumentKR1 and hands it to clsKomision. Fields are bound by column name through kDokumentKR1,
 * except the consignor, which lives in the Tag of its label and is therefore shown and read
 * separately on both paths. Zkr_Id takes the saved id back to the opener.
 */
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
#include "ui/forma/DokumentKolone.h"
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
    // The tag "PL15" gives 15 when asked for "PL" and 0 when asked for "FL", so at most one of
    // plId and flId is above 0. The kind must stay two letters long, as mid(2) cuts it off.
    const QString tag = l->property("Tag").toString();
    return tag.startsWith(QLatin1String(vrsta)) ? tag.mid(2).toInt() : 0;
}

// The consignor's label from the header: its tag and the name.
void prikaziDobavljacaKr1(QLabel* l, const DokumentKR1& z) {
    // A legal person wins if both ids are set; with neither, the tag is emptied and both ids read
    // as 0.
    l->setProperty("Tag", z.plId > 0   ? QString(s("PL") + QString::number(z.plId))
                          : z.flId > 0 ? QString(s("FL") + QString::number(z.flId))
                                       : QString());
    l->setText(modFont::ZaPrikaz(z.dobavljac));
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
    lblLag = forma::veza(kDokumentKR1, "Zlg_Id", "cmdZlg");
    lblLag->naKlik(this, [this] { cmdZlg_Click(); });
    lblPrijemnica = forma::veza(kDokumentKR1, "Zup_Id", "cmdPrijemnica");
    lblPrijemnica->naKlik(this, [this] { cmdPrijemnica_Click(); });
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

// Returns the id passed in when the dialog is cancelled, since Zkr_Id changes just before a
// successful save closes it. For an add called with 0, a result above 0 therefore means that a
// document was saved.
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
    // Leaving the chooser without a person keeps the old consignor and the receipt.
    if (r.Pl_Id > 0)
        lblDobavljac->setProperty("Tag", QString(s("PL") + QString::number(r.Pl_Id)));
    else if (r.Fl_Id > 0)
        lblDobavljac->setProperty("Tag", QString(s("FL") + QString::number(r.Fl_Id)));
    else
        return;
    lblDobavljac->setText(modFont::ZaPrikaz(r.Naziv));
    // The receipt was chosen among those of the previous consignor, so it can't be kept with
    // another one.
    lblPrijemnica->obrisi();
}

void F_KR1_Det::cmdZlg_Click() { lblLag->izaberiIliObrisi(); }

void F_KR1_Det::cmdPrijemnica_Click() {
    if (lblLag->id() <= 0 || (plId() <= 0 && flId() <= 0)) return;
    if (lblPrijemnica->id() > 0) return lblPrijemnica->obrisi();
    // Hands the chooser the location and the consignor to narrow its receipts; one of Pl_Id and
    // Fl_Id is 0 here.
    lblPrijemnica->izaberiSa([this](QObject* f) {
        f->setProperty("Zlg_Id", lblLag->id());
        f->setProperty("Pl_Id", plId());
        f->setProperty("Fl_Id", flId());
    });
}

void F_KR1_Det::cmdRedniBroj_Click() {
    const QDateTime datum = forma::procitajVrednost(*this, kDokumentKR1, "Zkr_Datum").toDateTime();
    const int zlgId = forma::procitajVrednost(*this, kDokumentKR1, "Zlg_Id").toInt();
    // The year is passed as its first day: a document dated 17 May 2026 asks with 1 January 2026.
    // A negative location id is turned into 0.
    const int redBr =
        dokumenti::sledeciRedBrKEPU(std::max(0, zlgId), QDate(datum.date().year(), 1, 1));
    // Without a usable ordinal the typed value stays in the field.
    if (redBr > 0) forma::prikaziVrednost(*this, kDokumentKR1, "Zkr_Kepo_Red_Br", redBr);
}

void F_KR1_Det::novo() {
    // The firm's highest of the current year plus one; "001/26" for its first document.
    cls_.PostaviPredlog();
    // Members not named here keep their defaults, so the location, receipt and consignor start as
    // none.
    const DokumentKR1 z{.redBr = cls_.lngPredlozeniRedBr,
                        .brDok = cls_.strPredlozeniBrDok,
                        .datum = QDateTime(Sat::danas(), QTime(0, 0))};
    prikaziDobavljacaKr1(lblDobavljac, z);
    forma::prikazi(*this, kDokumentKR1, z);
}

void F_KR1_Det::Procitaj() {
    // An id of 0 has no stored document to read, so the dialog starts from a proposal in any mode.
    if (EditMod == 2 || Zkr_Id == 0) return novo();
    cls_.strPredlozeniBrDok.clear();  // a stored number is no proposal
    cls_.Vidi(Zkr_Id);
    const RecordSet& z = cls_.rsZJedno;
    // A document that can't be read leaves the controls as they were.
    if (!z.IsOpen() || z.RecordCount() == 0) return;
    const DokumentKR1 d = cls_.Zaglavlje();
    prikaziDobavljacaKr1(lblDobavljac, d);
    forma::prikazi(*this, kDokumentKR1, d);
}

void F_KR1_Det::Snimi() {
    const auto greska = [](const QString& tekst) { modOpsti::PrikaziGresku(kNaslovKr1Det, tekst); };
    // The checks use the typed text, where an empty field can be told from one that is not a whole
    // number. The KEPU ordinal may be empty; the ordinal, document number and location are
    // required. The first failing check shows its message and keeps the dialog open.
    const QString rbr = forma::otkucano(*this, kDokumentKR1, "Zkr_Red_Br");
    const QString kepo = forma::otkucano(*this, kDokumentKR1, "Zkr_Kepo_Red_Br");
    if (rbr.isEmpty()) return greska(forma::poruka(kDokumentKR1, "Zkr_Red_Br"));
    if (!JeCeoBroj(rbr)) return greska(s("Redni broj je neispravno une{en!"));
    if (forma::otkucano(*this, kDokumentKR1, "Zkr_Br_Dok").isEmpty())
        return greska(forma::poruka(kDokumentKR1, "Zkr_Br_Dok"));
    if (forma::procitajVrednost(*this, kDokumentKR1, "Zlg_Id").toInt() <= 0)
        return greska(forma::poruka(kDokumentKR1, "Zlg_Id"));
    if (!kepo.isEmpty() && !JeCeoBroj(kepo))
        return greska(s("Redni broj u KEPU je neispravno une{en!"));
    DokumentKR1 z;
    forma::procitaj(*this, kDokumentKR1, z);
    // Set after the bound fields are read, because the consignor comes from the label's tag.
    z.plId = plId();
    z.flId = flId();
    // 0 is the value for no receipt, so a negative id must not reach the class.
    z.zupId = std::max(0, z.zupId);
    // Kept for comparison with the numbers the class really stored.
    const int redBr = z.redBr;
    const QString broj = z.brDok;
    // Stays 0 in view mode, so Snimi ends below without saving or closing. A change gives the
    // document's id on success, 0 when the class refused it and -1 for another failure; -1 is the
    // one that gets the general message here.
    int rezultat = 0;
    if (EditMod == 2)
        rezultat = cls_.Dodaj(z);
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(Zkr_Id, z) ? Zkr_Id : (cls_.blnOdbijeno ? 0 : -1);
    if (rezultat == -1) return greska(s("Greska pri unosu"));
    if (rezultat < 1) return;  // refused; the class has said why
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (EditMod == 2 && (cls_.strBrDok != broj || cls_.lngRedBr != redBr)) {
        forma::prikaziVrednost(*this, kDokumentKR1, "Zkr_Red_Br", cls_.lngRedBr);
        forma::prikaziVrednost(*this, kDokumentKR1, "Zkr_Br_Dok", cls_.strBrDok);
        // When both numbers were replaced the message names the document number; the ordinal is
        // named if it alone changed. The document is already saved at this point, so this informs
        // and does not ask.
        modOpsti::PrikaziPoruku(2, 2, kNaslovKr1Det,
                                cls_.strBrDok != broj
                                    ? RedniBroj::PorukaZamenjenogBroja(broj, cls_.strBrDok)
                                    : RedniBroj::PorukaZamenjenogBroja(
                                          QString::number(redBr), QString::number(cls_.lngRedBr)));
    }
    // Must be set before the dialog closes, as Prikazi returns it right after the modal call.
    Zkr_Id = rezultat;
    accept();
}

}  // namespace zorel

/*
 * Shows, checks and saves the header of a pre-invoice in a modal dialog with three tabs. Prikazi
 * sets the mode and the id; Procitaj then either proposes a new document or loads the stored one
 * into cls_ and from there into the fields. Snimi goes the other way: it checks the fields, reads
 * them into cls_ and adds or changes the record. EditMod is 0 for viewing, 1 for changing and 2
 * for a new document, and the first successful save of a new one turns 2 into 1 without closing,
 * so that the payment terms can be entered. The visibility of the warehouse button is shared state
 * too, since the check before saving depends on it.
 */
#include "sales/predracuni/F_Zipr_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "sales/izlazne/VremenskeOdredniceOkvir.h"
#include "sales/predracuni/Predracun.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Works on literals only, since QStringLiteral builds the string at compile time; names that
// arrive as const char* go through QLatin1String instead. It is undefined at the end of the file
// so that so short a name does not leak out.
#define S QStringLiteral

const QString kNaslovZiprDet = S("Predra~un");
const QDate kBezDatumaZiprDet(1899, 12, 30);
// The position of the payment terms tab, which must match the order of the addTab calls in the
// constructor.
constexpr int kTabUsloviZipr = 2;
// Filled and read by the dialog itself: the total, the rate and the account's caption.
constexpr const char* kVrednostZipr = "txtVrednost";
// These names serve twice: as object names of the two boxes and in the lists of fields that the
// general show and read calls are to leave alone.
constexpr const char* kKursZipr = "txtKurs";

QLineEdit* tekstZiprDet(const char* ime) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    return e;
}

VezaPolje* vezaZipr(const char* kolona, const char* dugme) {
    return forma::veza(kZipr, kolona, dugme, kolona);
}

QString porukaZipr(const char* kolona) { return forma::poruka(kZipr, kolona); }

// The own firm's Pl_Id, used to offer only its bank accounts; 0 when the firm cannot be read or
// has no row. The record set is looked at only after Vidi has succeeded.
int plIdFirmeZipr() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !ImaTekuciSlog(firma.rsJedno)) return 0;
    return firma.rsJedno.value(S("Pl_Id")).toInt();
}

}  // namespace

F_Zipr_Det::F_Zipr_Det(QWidget* parent) : Detalj(S("F_Zipr_Det"), S(" Predracun"), parent) {
    txtRbr = tekstZiprDet("txtRbr");
    txtBrDok = tekstZiprDet("txtBrDok");
    dtpDatum = new DatumPolje(S("dtpDatum"), kBezDatumaZiprDet);
    dtpValuta = new DatumPolje(S("dtpValuta"), kBezDatumaZiprDet);
    dtpRokVazenja = new DatumPolje(S("dtpRokVazenja"), kBezDatumaZiprDet);
    txtVrednost = tekstZiprDet(kVrednostZipr);
    txtNacinIsporuke = tekstZiprDet("txtNacinIsporuke");
    txtMestoIsporuke = tekstZiprDet("txtMestoIsporuke");
    txtOsnov = tekstZiprDet("txtOsnov");
    txtKontaktOsoba = tekstZiprDet("txtKontaktOsoba");
    chkImaPorez = new QCheckBox;
    chkImaPorez->setObjectName(S("chkImaPorez"));
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(S("txtNapomena"));
    // Tab moves on to the next field instead of being typed into the note.
    txtNapomena->setTabChangesFocus(true);
    txtNapomena->setMaximumHeight(60);
    pl_ = vezaZipr("Pl_Id", "cmdPL");
    fl_ = vezaZipr("Fl_Id", "cmdFL");
    lager_ = vezaZipr("Zlg_Id", "cmdLager");
    magacin_ = vezaZipr("Mag_Id", "cmdMagacin");
    nacinPlacanja_ = vezaZipr("Npl_Id", "cmdNacinPlacanja");
    tr_ = vezaZipr("Tr_Id", "cmdTR");
    valuta_ = vezaZipr("Val_Id", "cmdValuta");

    auto* vrednost = new QHBoxLayout;
    vrednost->addWidget(txtVrednost);
    vrednost->addWidget(new QLabel(S("din")));
    auto* vrednostOkvir = new QWidget;
    vrednostOkvir->setLayout(vrednost);
    vrednost->setContentsMargins(0, 0, 0, 0);
    RedoviForme osn(frmOsn);
    osn.red(S("Redni broj:"), txtRbr);
    osn.red(S("Pravno lice:"), pl_);
    osn.red(S("Fizičko lice:"), fl_);
    osn.red(S("Lager:"), lager_);
    osn.red(S("Magacin:"), magacin_);
    osn.red(S("Broj dokumenta:"), txtBrDok);
    osn.red(S("Datum predračuna:"), dtpDatum);
    osn.red(S("Datum valute:"), dtpValuta);
    osn.red(S("Rok važenja:"), dtpRokVazenja);
    osn.red(S("Način plaćanja:"), nacinPlacanja_);
    osn.red(S("Tekući račun:"), tr_);
    osn.red(S("Vrednost:"), vrednostOkvir);
    osn.red(S("Način isporuke:"), txtNacinIsporuke);
    osn.red(S("Mesto isporuke:"), txtMestoIsporuke);
    osn.red(S("Osnov:"), txtOsnov);
    osn.red(S("Kontakt osoba:"), txtKontaktOsoba);
    osn.red(S("Ima porez ?:"), chkImaPorez);
    osn.red(S("Napomena:"), txtNapomena);
    osn.zavrsi();

    frmDevizniDeo = new QGroupBox;
    frmDevizniDeo->setObjectName(S("frmDevizniDeo"));
    txtKurs = tekstZiprDet(kKursZipr);
    RedoviForme dev(frmDevizniDeo);
    dev.red(S("Valuta:"), valuta_);
    dev.red(S("Kurs:"), txtKurs);
    dev.zavrsi();

    Frame2 = new VremenskeOdredniceOkvir;
    auto* uslovi = new QWidget;
    auto* ul = new QVBoxLayout(uslovi);
    ul->addWidget(Frame2, 1);

    // Adding a tab before the third one shifts the payment terms, and kTabUsloviZipr must follow.
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(S("SSTab1"));
    SSTab1->addTab(frmOsn, S("Osnovni podaci"));
    SSTab1->addTab(frmDevizniDeo, S("Devizni deo"));
    SSTab1->addTab(uslovi, S("Uslovi plaćanja"));
    postaviTelo(SSTab1);

    // Legal entity, person, location and account need handlers of their own, because they clear
    // another field, narrow the choice or compose the caption. The warehouse and the payment
    // method get by with the ready action.
    pl_->naKlik(this, [this] { cmdPL_Click(); });
    fl_->naKlik(this, [this] { cmdFL_Click(); });
    lager_->naKlik(this, [this] { cmdLager_Click(); });
    tr_->naKlik(this, [this] { cmdTR_Click(); });
    magacin_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    nacinPlacanja_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    valuta_->naKlik(this, [this] { valuta_->izaberi(); });
}

// Runs the dialog and returns the id it ends with. For a new document that is the id of the saved
// record, even if the user then leaves the payment terms tab without saving again; it is 0 when
// nothing was saved, because predlog resets it.
int F_Zipr_Det::Prikazi(int editMod, int ziprId, bool mlp, QWidget* parent) {
    F_Zipr_Det f(parent);
    f.EditMod = editMod;
    f.Zipr_Id = ziprId;
    f.blnMlp = mlp;
    Modalno::PrikaziModalno(&f);
    return f.Zipr_Id;
}

// ---- Opening

void F_Zipr_Det::Procitaj() {
    // View mode takes no edits, neither of the rate nor of the payment terms.
    frmDevizniDeo->setEnabled(EditMod != 0);
    Frame2->setEnabled(EditMod != 0);
    // Also reached from Snimi after the first save, when the mode and id are already those of the
    // stored document, so that call loads it.
    if (EditMod == 2 || Zipr_Id == 0)
        predlog();
    else
        ucitaj();
    // Has to follow predlog and ucitaj: both set the visibility of the warehouse button, and for
    // retail it must end up hidden. proveri then asks for no warehouse.
    lager_->natpis()->setEnabled(!blnMlp);
    magacin_->natpis()->setEnabled(!blnMlp);
    lager_->dugme()->setVisible(!blnMlp);
    if (blnMlp) magacin_->dugme()->hide();
}

// A retail pre-invoice gets no stock location: one preset would count it among the wholesale
// ones. A new one keeps no due or validity date until one is typed.
void F_Zipr_Det::predlog() {
    // Viewing stays viewing. An edit that lands here, for want of an id or because the record
    // could not be read, turns into a new document, so that Snimi adds instead of changing a
    // record that is not there.
    if (EditMod != 0) EditMod = 2;
    Zipr_Id = 0;
    cls_.PostaviInicijalneVrednosti(blnMlp);
    for (VezaPolje* v : {pl_, fl_, lager_, magacin_, nacinPlacanja_, tr_, valuta_}) v->obrisi();
    // The delivery terms and the note start empty, the VAT box checked.
    for (QString* t : {&cls_.strNacinIsporuke, &cls_.strMestoIsporuke, &cls_.strOsnov,
                       &cls_.strOsoba, &cls_.strNapomena})
        t->clear();
    cls_.blnImaPorez = true;
    forma::prikazi(*this, kZipr, cls_, false, true, {kVrednostZipr, kKursZipr});
    dtpValuta->postavi(QDateTime());
    dtpRokVazenja->postavi(QDateTime());
    if (!blnMlp) {
        // The id and the name are asked for with the same conditions, so that both belong to one
        // location. No default gives 0 and the field stays empty.
        const int zlg =
            modLager::DajPodrazumevaniZlgId({UslovZLG::nije(UslovZLG::Kolona::Maloprodaja),
                                             UslovZLG::nijeKomisionIliVeleprodaja()})
                .toInt();
        if (zlg > 0)
            lager_->postavi(zlg, lager_->zaPrikaz(modLager::DajPodrazumevaniNazivLagera(
                                     {UslovZLG::nije(UslovZLG::Kolona::Maloprodaja),
                                      UslovZLG::nijeKomisionIliVeleprodaja()})));
    }
    magacin_->dugme()->setVisible(modLager::ImaMagacine());
    // Ids and captions are written out here, not looked up, so they have to agree with the records
    // of id 1.
    nacinPlacanja_->postavi(1, S("Virmanski"));
    valuta_->postavi(1, S("Dinar"));
    txtVrednost->setText(S("0"));
    txtKurs->setText(modRs::Formatiraj(1.0, S("##,##0.0000")));
    // The payment terms are tied to a stored pre-invoice by its id, and a new one has none yet;
    // ucitaj shows the tab again.
    SSTab1->setTabVisible(kTabUsloviZipr, false);
}

void F_Zipr_Det::ucitaj() {
    // A record that cannot be read is replaced by the proposal for a new one, which also sets
    // Zipr_Id to 0.
    if (!cls_.PostaviSvojstva(Zipr_Id)) return predlog();
    // The total, the rate and the account caption are left out of the general fill because the
    // lines below format or compose them.
    forma::prikazi(*this, kZipr, cls_, true, true, {kVrednostZipr, kKursZipr, "lblTR"});
    tr_->postavi(
        cls_.lngTrId > 0 ? cls_.lngTrId : 0,
        cls_.lngTrId > 0 ? tr_->zaPrikaz(cls_.strBanka + S(":") + cls_.strTrBroj) : QString());
    // The button shows only if the stored document has a warehouse. One saved without it can
    // therefore be saved again without being asked for one.
    magacin_->dugme()->setVisible(magacin_->id() > 0);
    txtVrednost->setText(modRs::Formatiraj(cls_.dblVrednost, S("##,##0.00")));
    txtKurs->setText(modRs::Formatiraj(cls_.dblKurs, S("##,##0.0000")));
    SSTab1->setTabVisible(kTabUsloviZipr, true);
    Frame2->postaviZiprId(Zipr_Id);
}

// ---- Choosers

void F_Zipr_Det::cmdPL_Click() {
    // The customer is either a legal entity or a person, so choosing one clears the other. A
    // cancelled choice leaves both as they were.
    if (pl_->izaberi()) fl_->obrisi();
}

void F_Zipr_Det::cmdFL_Click() {
    if (fl_->izaberi()) pl_->obrisi();
}

void F_Zipr_Det::cmdLager_Click() {
    F_Zlg_Izbor izbor;
    // Wholesale gets the same conditions as the default location in predlog; retail chooses
    // without a filter.
    if (!blnMlp)
        izbor.strWhere = {UslovZLG::nije(UslovZLG::Kolona::Maloprodaja),
                          UslovZLG::nijeKomisionIliVeleprodaja()};
    Modalno::PrikaziModalno(&izbor);
    if (izbor.Zlg_Id <= 0) return;
    lager_->postavi(izbor.Zlg_Id, lager_->zaPrikaz(izbor.Zlg_Naziv));
    // A location without warehouses must not keep the warehouse of the previous one. Hiding the
    // button also tells proveri not to require a warehouse.
    if (!izbor.Zlg_Magacini) magacin_->obrisi();
    magacin_->dugme()->setVisible(izbor.Zlg_Magacini);
}

void F_Zipr_Det::cmdTR_Click() {
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = plIdFirmeZipr()});
    if (r.Tr_Id <= 0) return;
    tr_->postavi(r.Tr_Id, tr_->zaPrikaz(r.Banka + S(":") + r.Tr_Broj));
}

// ---- Saving

bool F_Zipr_Det::proveri() {
    // Returns false so that a check can show its message and leave in one statement.
    const auto odbij = [](const QString& t) {
        modOpsti::PrikaziGresku(kNaslovZiprDet, t);
        return false;
    };
    const QString rbr = forma::otkucano(*this, kZipr, "Zipr_Red_Br");
    if (rbr.isEmpty()) return odbij(porukaZipr("Zipr_Red_Br"));
    if (!JeCeoBroj(rbr)) return odbij(S("Redni broj je neispravno une{en!"));
    if (lager_->id() <= 0 && !blnMlp) return odbij(porukaZipr("Zlg_Id"));
    // One of the two is enough, as the choosers keep only one filled.
    if (pl_->id() <= 0 && fl_->id() <= 0) return odbij(S("Kupca niste uneli !"));
    if (forma::otkucano(*this, kZipr, "Zipr_Br_Dok").isEmpty())
        return odbij(porukaZipr("Zipr_Br_Dok"));
    if (dtpDatum->jePrazan()) return odbij(porukaZipr("Zipr_Datum"));
    // A warehouse is required only while its button is offered. isHidden() is the right question:
    // isVisible() would also be false whenever another tab is in front, and the check would be
    // skipped.
    if (magacin_->id() <= 0 && !magacin_->dugme()->isHidden()) return odbij(porukaZipr("Mag_Id"));
    if (tr_->id() <= 0) return odbij(porukaZipr("Tr_Id"));
    if (nacinPlacanja_->id() <= 0) return odbij(porukaZipr("Npl_Id"));
    if (valuta_->id() <= 0) return odbij(porukaZipr("Val_Id"));
    // Trimmed just as in Snimi, so the text that passes here is the text converted there.
    if (!JeBroj(txtKurs->text().trimmed())) return odbij(S("Kurs je neispravno une{en!"));
    return true;
}

void F_Zipr_Det::Snimi() {
    if (!proveri()) return;
    // Must come before the total and the rate are set below; both are left out here because they
    // are read from their formatted texts.
    forma::procitaj(*this, kZipr, cls_, {kVrednostZipr, kKursZipr});
    // A reference left empty is 0, as the class stores it.
    for (int* id : {&cls_.lngZlgId, &cls_.lngMagId, &cls_.lngPlId, &cls_.lngFlId})
        if (*id < 0) *id = 0;
    const QString vrednost = txtVrednost->text().trimmed();
    // The total is not checked by proveri: text that is not a number is saved as 0.
    cls_.dblVrednost = JeBroj(vrednost) ? TekstUBroj(vrednost) : 0;
    cls_.dblKurs = TekstUBroj(txtKurs->text().trimmed());
    // Copies of what the user typed, taken before saving because Dodaj and Izmeni may put other
    // numbers into cls_. If 15 was typed and cls_ holds 16 afterwards, the difference gives the
    // message. When both numbers changed, only the document number is reported.
    const int redBr = cls_.lngRedBr;
    const QString broj = cls_.strBrdok;
    const int id = EditMod == 2 ? cls_.Dodaj() : cls_.Izmeni(Zipr_Id);
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovZiprDet, S("Greska pri unosu"));
    if (id < 1) return;  // refused; the class has said why
    // What another workstation took meanwhile was replaced by the next free one: said once.
    if (cls_.strBrdok != broj)
        modOpsti::PrikaziPoruku(2, 2, kNaslovZiprDet,
                                RedniBroj::PorukaZamenjenogBroja(broj, cls_.strBrdok));
    else if (cls_.lngRedBr != redBr)
        modOpsti::PrikaziPoruku(2, 2, kNaslovZiprDet,
                                RedniBroj::PorukaZamenjenogBroja(QString::number(redBr),
                                                                 QString::number(cls_.lngRedBr)));
    forma::prikaziVrednost(*this, kZipr, "Zipr_Red_Br", cls_.lngRedBr);
    forma::prikaziVrednost(*this, kZipr, "Zipr_Br_Dok", cls_.strBrdok);
    Zipr_Id = id;
    if (EditMod == 2) {
        // The id and the mode must be set before Procitaj: with mode 2 it would call predlog,
        // clear the fields and lose the id just received. The dialog then stays open on the
        // payment terms, and the next save changes the record and closes.
        EditMod = 1;
        Procitaj();
        SSTab1->setCurrentIndex(kTabUsloviZipr);
        return;
    }
    accept();
}

}  // namespace zorel

#undef S

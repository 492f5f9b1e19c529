/*
 * Fills and saves the header of one levelling, with EditMod and Zniv_Id deciding the path. Prikazi
 * sets both and runs the dialog; Procitaj then either prepares a new header through novo or shows
 * the stored one read by cls_. Snimi checks the input, hands it to cls_ and closes the dialog only
 * when an id of 1 or more came back. The lager is settled before the document number is proposed,
 * because the number may be counted within that lager.
 */
#include "stock/nivelacije/F_Nivelacije_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "stock/nivelacije/Nivelacija.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovNivelacijeDet = QStringLiteral("Nivelacija");

// The widget is made without a parent; the form layout in the constructor takes it over, and with
// it the ownership.
QDateEdit* datumNivelacije(const char* ime) {
    auto* d = new QDateEdit;
    d->setObjectName(QLatin1String(ime));
    d->setCalendarPopup(true);
    d->setDisplayFormat(s("dd.MM.yyyy"));
    return d;
}

}  // namespace

F_Nivelacije_Det::F_Nivelacije_Det(QWidget* parent)
    : Detalj(s("F_Nivelacije_Det"), s(" Nivelacija"), parent) {
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 15);
    dtpDatum = datumNivelacije("dtpDatum");
    dtpDatumKnjizenja = datumNivelacije("dtpDatumKnjizenja");
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    lager_ = forma::veza(kNivelacija, "Zlg_Id", "cmdZlg");
    lager_->naKlik(this, [this] { cmdZlg_Click(); });
    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblVrednost);
    h->addWidget(new QLabel(s("din")));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(modFont::ZaPrikaz(s("Datum knji`enja:")), dtpDatumKnjizenja);
    f->addRow(s("Lager:"), lager_);
    f->addRow(s("Vrednost:"), vrednost);
    postaviTelo(frmOsn);
}

int F_Nivelacije_Det::Prikazi(int editMod, int znivId, QWidget* parent) {
    // The dialog lives on the stack, so both members are set before it is shown and the id is
    // copied out before it is destroyed.
    F_Nivelacije_Det f(parent);
    f.EditMod = editMod;
    f.Zniv_Id = znivId;
    Modalno::PrikaziModalno(&f);
    return f.Zniv_Id;
}

// The firm's number of the year, within the lager when levellings are numbered per lager.
void F_Nivelacije_Det::brojDokumenta() {
    std::vector<Uslov> uslov{Uslov{s("Kom_Id"), sesija().lngKomId}};
    // With no lager chosen yet the number counts over the whole firm; cmdZlg_Click calls this
    // again once one is chosen.
    if (modLager::BrDokPoLageru(s("NIV")) && lager_->id() > 0)
        uslov.push_back(Uslov{s("Zlg_Id"), lager_->id()});
    const QString broj = DajSledecuSifru(s("Zag_Niv"), s("Zniv_Br_Dok"), uslov, 7, QString(),
                                         SufiksGodine(), s("0"));
    // A proposal: the save takes it, or the next free one, under the numbering lock.
    cls_.strPredlozeniBrdok = broj;
    forma::prikaziVrednost(*this, kNivelacija, "Zniv_Br_Dok", broj);
}

void F_Nivelacije_Det::novo() {
    const forma::PoljeForme lager =
        forma::poljeForme(*zapis::nadji(kNivelacija, QLatin1String("Zlg_Id")));
    forma::obrisi(*this, lager);
    // The lager comes first because brojDokumenta below reads its id. Giving up the chooser leaves
    // the dialog open without a lager, and ProveriUnos then refuses the save.
    if (modLager::BrDokPoLageru(s("NIV"))) {
        cmdZlg_Click();
    } else {
        const int zlg = modLager::DajPodrazumevaniZlgId().toInt();
        if (zlg > 0) forma::prikazi(*this, lager, zlg, modLager::DajPodrazumevaniNazivLagera());
    }
    Nivelacija z;
    // The ordinal counts over the firm in both numbering modes; only the document number can
    // depend on the lager.
    z.redBr =
        DajSledeciBroj(s("Zag_Niv"), s("Zniv_Red_Br"), {Uslov{s("Kom_Id"), sesija().lngKomId}});
    z.datum = z.datumKnjizenja = QDateTime(Sat::danas(), QTime(0, 0));
    forma::prikazi(*this, kNivelacija, z, false, true, {"txtBrDok"});
    brojDokumenta();
    lblVrednost->clear();
}

void F_Nivelacije_Det::Procitaj() {
    if (EditMod == 2 || Zniv_Id == 0) return novo();
    // A stored levelling already has its number, so no proposal may be left in the class for a
    // later save.
    cls_.strPredlozeniBrdok.reset();
    // Emptied before the read, so that rows of an earlier read cannot pass for this levelling; the
    // same holds for rsSlista below.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(Zniv_Id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const RecordSet& z = cls_.rsZJedno;
    forma::prikazi(*this, kNivelacija, zapis::izReda(z, kNivelacija), true, true, {}, &z);
    // The value is the sum of both rate groups, written with up to 15 significant digits and no
    // trailing zeros: 1200 and 0.50 show as 1200.5.
    lblVrednost->setText(QString::number(
        DajBrojPolja(z.value(s("Vrednost_18"))) + DajBrojPolja(z.value(s("Vrednost_8"))), 'g', 15));
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(Zniv_Id);
    const bool imaStavki = cls_.rsSlista.IsOpen() && cls_.rsSlista.RecordCount() > 0;
    // The items were picked from this lager, so it can be changed only while there are none.
    lager_->dugme()->setVisible(!imaStavki);
}

// Lagers at selling prices only; a chosen one recounts the number when numbered per lager.
void F_Nivelacije_Det::cmdZlg_Click() {
    // The filter is set through a callback because the field opens the chooser itself and hands it
    // over as a plain QObject.
    const bool izabran = lager_->izaberiSa([](QObject* o) {
        if (auto* z = qobject_cast<F_Zlg_Izbor*>(o))
            z->strWhere = {{UslovZLG::Kolona::ProdCen, UslovZLG::Op::Jednako, true}};
    });
    // Only a new levelling is renumbered; an existing one keeps its number when its lager changes.
    if (izabran && EditMod == 2 && modLager::BrDokPoLageru(s("NIV"))) brojDokumenta();
}

QString F_Nivelacije_Det::ProveriUnos() const {
    // The typed text is checked, not the parsed record, so an empty ordinal and a malformed one
    // get different messages. The first failed check wins.
    const QString rbr = forma::otkucano(*this, kNivelacija, "Zniv_Red_Br");
    if (rbr.isEmpty()) return s("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return s("Redni broj je neispravno une{en!");
    if (forma::otkucano(*this, kNivelacija, "Zniv_Br_Dok").isEmpty())
        return s("Broj dokumenta je obavezan za unos!");
    if (lager_->id() <= 0) return s("Lager je obavezan za unos !");
    return {};
}

void F_Nivelacije_Det::Snimi() {
    if (const QString greska = ProveriUnos(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovNivelacijeDet, greska);
    Nivelacija n;
    forma::procitaj(*this, kNivelacija, n);
    const int redBr = n.redBr;
    const QString& brDok = n.brDok;
    int rezultat = 0;
    if (EditMod == 2) {
        // The class leaves the numbers it really stored in strBrdok and lngRedBr. If 0001/26 was
        // proposed and 0002/26 stored, the two differ and the user is told.
        rezultat = cls_.Dodaj(n.zlgId, redBr, brDok, n.datum, n.datumKnjizenja, QString(), 0);
        // What another workstation took meanwhile was replaced by the next free one: said once.
        if (rezultat > 0 && cls_.strBrdok != brDok)
            modOpsti::PrikaziPoruku(2, 2, kNaslovNivelacijeDet,
                                    RedniBroj::PorukaZamenjenogBroja(brDok, cls_.strBrdok));
        else if (rezultat > 0 && cls_.lngRedBr != redBr)
            modOpsti::PrikaziPoruku(2, 2, kNaslovNivelacijeDet,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(redBr), QString::number(cls_.lngRedBr)));
        if (rezultat > 0) {
            // The stored numbers are put back into the fields, so the dialog agrees with the saved
            // row.
            Nivelacija dato = n;
            dato.redBr = cls_.lngRedBr;
            dato.brDok = cls_.strBrdok;
            for (const char* k : {"Zniv_Red_Br", "Zniv_Br_Dok"})
                forma::prikaziPolje(*this, kNivelacija, dato, k);
        }
    } else if (EditMod == 1) {
        // The basis is read back and kept.
        cls_.rsZJedno = RecordSet();
        cls_.Vidi(Zniv_Id);
        Nivelacija osnov;
        if (cls_.rsZJedno.IsOpen() && cls_.rsZJedno.RecordCount() > 0) {
            cls_.rsZJedno.MoveFirst();
            osnov = zapis::izReda(cls_.rsZJedno, kNivelacija);
        }
        // The yes or no of the change becomes an id or -1, so the checks below serve adding and
        // changing alike.
        rezultat = cls_.Izmeni(Zniv_Id, n.zlgId, redBr, brDok, n.datum, n.datumKnjizenja,
                               osnov.dokOsnov, osnov.ident)
                       ? Zniv_Id
                       : -1;
    } else {
        // View mode ends here without saving or closing.
        return;
    }
    // A refused number was said by the class; the dialog stays open.
    if (cls_.blnOdbijenBroj) return;
    // Both failures keep the dialog open with the input intact; only -1 gets a message here.
    if (rezultat == -1) return modOpsti::PrikaziGresku(kNaslovNivelacijeDet, s("Greska pri unosu"));
    if (rezultat < 1) return;
    // Set before accept, because Prikazi returns this member to the opener.
    Zniv_Id = rezultat;
    accept();
}

}  // namespace zorel

/*
 * Runs the header dialog of a bank statement for both the domestic and the foreign kind, chosen
 * once by devizni_. Procitaj fills the controls from defaults or from a saved statement; Snimi
 * checks them through proveri, copies them into cls_, stores them and puts the id into Ziz_Id
 * before closing. The table kZaglavljeIzvoda ties columns to controls, and controls that a kind
 * lacks or that need their own handling are named as exceptions at each call. EditMod, Ziz_Id and
 * blnDrugaSerija have to be set before the dialog is shown.
 */
#include "finance/izvodi/F_Izvod_Det.h"

#include "finance/izvodi/ZaglavljeIzvoda.h"

#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/valute/clsKurs.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovIzvodDet = QStringLiteral("Izvod");
// The zero day of OLE Automation dates, used here as the value for no date: the date control gets
// it, and Snimi stores it when the read date is invalid.
const QDate kBezDatumaIzvodDet(1899, 12, 30);

// A limit of 0 or less leaves the line edit's own default length in force.
QLineEdit* tekstIzvodDet(const char* ime, int najvise) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    if (najvise > 0) e->setMaxLength(najvise);
    return e;
}

// Finds the Pl_Id of the session's firm so that the account chooser can be narrowed to it; gives 0
// when the firm's record cannot be read.
int plIdFirme() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !modStandardneFunkcije::ImaTekuciSlog(firma.rsJedno))
        return 0;
    return firma.rsJedno.value(s("Pl_Id")).toInt();
}

}  // namespace

int IzaberiRacunFirme(QString& naziv) {
    const F_Tekuci_Racun_Izbor::Rezultat r = F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = plIdFirme()});
    // On a cancelled choice naziv is left as the caller passed it; it is written only together
    // with a positive id.
    if (r.Tr_Id <= 0) return 0;
    naziv = r.Banka + s(": ") + r.Tr_Broj;
    return r.Tr_Id;
}

IzvodDetalj::IzvodDetalj(bool devizni, QWidget* parent)
    : Detalj(devizni ? s("F_Izvod_Devizni_Det") : s("F_Izvod_Det"),
             devizni ? s(" Devizni izvod") : kNaslovIzvodDet, parent),
      devizni_(devizni) {
    txtRbr = tekstIzvodDet("txtRbr", 10);
    txtBrDok = tekstIzvodDet("txtBrDok", devizni ? 15 : 30);
    txtNapomena = tekstIzvodDet("txtNapomena", 150);
    txtKurs = tekstIzvodDet("txtKurs", 20);
    dtpDatum = new DatumPolje(s("dtpDatum"), kBezDatumaIzvodDet);
    chkProknjizeno = new QCheckBox;
    chkProknjizeno->setObjectName(s("chkProknjizeno"));
    // Only the forced commands of service mode change the posted flag.
    chkProknjizeno->setEnabled(sesija().blnServisniRezim);
    racun_ = new VezaPolje("lblRacun", "cmdRacun", {s("F_Tekuci_Racun_Izbor"), "Tr_Id", "Banka"});
    RedoviForme r(frmOsn);
    r.red(s("Redni broj:"), txtRbr);
    r.red(s("Broj dokumenta:"), txtBrDok);
    r.red(s("Datum:"), dtpDatum);
    r.red(QStringLiteral("Tekući račun:"), racun_);
    // Only the foreign kind creates valuta_. In the domestic dialog it stays null, so code that
    // uses it must first test the pointer or devizni_.
    if (devizni) {
        valuta_ =
            new VezaPolje("lblValuta", "cmdValuta", {s("F_Valute_Izbor"), "Val_Id", "Val_NAZIV"});
        r.red(s("Valuta:"), valuta_);
        connect(valuta_->dugme(), &QPushButton::clicked, this, &IzvodDetalj::cmdValuta_Click);
    }
    r.red(devizni ? s("Kurs:") : s("Kurs evra:"), txtKurs);
    r.red(s("Napomena:"), txtNapomena);
    r.red(QStringLiteral("Proknjiženo:"), chkProknjizeno);
    r.zavrsi();
    connect(racun_->dugme(), &QPushButton::clicked, this, &IzvodDetalj::cmdRacun_Click);
    postaviTelo(frmOsn);
}

void IzvodDetalj::done(int r) {
    // The series flag is reset after every closing, saved or not, so a dialog object shown again
    // starts in the first series unless the caller sets the flag anew.
    Detalj::done(r);
    blnDrugaSerija = false;
}

// The controls the dialog of its kind has not (the domestic one has no currency).
std::initializer_list<const char*> IzvodDetalj::bezKontrola() const {
    // An initializer_list only points at its elements. The static storage keeps them alive after
    // the return; a local list would leave the caller with a dangling one.
    static constexpr std::initializer_list<const char*> domaci{"lblValuta"};
    if (devizni_) return {};
    return domaci;
}

void IzvodDetalj::Procitaj() {
    // A missing id counts as a new statement in any mode, so defaults are shown instead of a
    // failed read.
    if (EditMod == 2 || Ziz_Id == 0) {
        cls_.PostaviInicijalneVrednosti(devizni_, blnDrugaSerija);
        ZaglavljeIzvoda z;
        z.redBr = cls_.lngRedBr;
        z.datum = Sat::danas().startOfDay();
        // A proposal replaces the ordinal, document number and date of the defaults; the other
        // fields keep what they had.
        if (predlog) {
            z.redBr = predlog->redBr;
            z.brDok = predlog->brDok;
            z.datum = predlog->datum.startOfDay();
        }
        // The rate stays empty; the domestic statement proposes the day's euro rate as the rate
        // list gives it.
        forma::obrisi(*this, kZaglavljeIzvoda, bezKontrola());
        // The rate and the currency are skipped in both kinds, so after the clearing they stay
        // empty until the user, or the euro rate below, fills them.
        forma::prikazi(*this, kZaglavljeIzvoda, z, true, true, {"txtKurs", "lblValuta"});
        if (!devizni_) {
            clsKurs kurs;
            forma::prikaziVrednost(
                *this, kZaglavljeIzvoda, "Ziz_Kurs",
                QString::number(kurs.DajKursPoOznaci(s("EUR"), Sat::danas().startOfDay())));
        }
        return;
    }
    if (!cls_.PostaviSvojstva(Ziz_Id)) return;
    forma::prikazi(*this, kZaglavljeIzvoda, zaglavljeIzvoda(cls_), true, true, bezKontrola());
}

void IzvodDetalj::cmdRacun_Click() {
    QString naziv;
    const int tr = IzaberiRacunFirme(naziv);
    // A cancelled choice keeps the account already shown.
    if (tr > 0) racun_->postavi(tr, racun_->zaPrikaz(naziv));
}

void IzvodDetalj::cmdValuta_Click() {
    if (valuta_) valuta_->izaberiIliObrisi();
}

// Steps 7 (domestic) and 8 (foreign), in their order.
bool IzvodDetalj::proveri() {
    // Shows the message and returns false, so each check below can report and leave in one
    // statement; the user sees only the first failure.
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovIzvodDet, QLatin1String(t));
        return false;
    };
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kZaglavljeIzvoda, kolona);
    };
    if (otkucano("Ziz_Red_Br").isEmpty()) return greska("Redni broj niste uneli !");
    if (otkucano("Ziz_Br_Dok").isEmpty()) return greska("Broj niste uneli !");
    if (devizni_) {
        // Checked in this order so that empty, non-numeric and zero rates each get their own
        // message; the conversion runs only on text already accepted as a number. The domestic
        // kind may be saved without a rate.
        const QString k = otkucano("Ziz_Kurs");
        if (k.isEmpty()) return greska("Kurs niste uneli !");
        if (!modStandardneFunkcije::JeBroj(k)) return greska("Kurs niste dobro uneli !");
        if (modStandardneFunkcije::TekstUBroj(k) == 0) return greska("Kurs je 0 !");
    }
    if (racun_->id() <= 0) return greska("Ra~un niste uneli !");
    if (devizni_ && valuta_->id() <= 0) return greska("Valutu niste uneli !");
    return true;
}

void IzvodDetalj::Snimi() {
    if (!proveri()) return;
    ZaglavljeIzvoda z;
    // The ordinal and the rate are read as typed, below.
    if (devizni_)
        forma::procitaj(*this, kZaglavljeIzvoda, z, {"txtRbr", "txtKurs"});
    else
        forma::procitaj(*this, kZaglavljeIzvoda, z, {"txtRbr", "txtKurs", "lblValuta"});
    // The ordinal: the digits up to the first character that is not part of a number.
    const QString rbr = forma::otkucano(*this, kZaglavljeIzvoda, "Ziz_Red_Br");
    // Counts the leading characters that form a whole number, with a minus allowed only in first
    // place: "12a" gives 12, "-3/4" gives -3, and text that starts with a letter gives an empty
    // string, which toInt turns into 0.
    int kraj = 0;
    while (kraj < rbr.size() && (rbr[kraj].isDigit() || (kraj == 0 && rbr[kraj] == u'-'))) ++kraj;
    cls_.lngTrId = z.trId;
    cls_.lngRedBr = rbr.left(kraj).toInt();
    cls_.strBrdok = z.brDok;
    cls_.strNapomena = z.napomena;
    cls_.datDatum = z.datum.isValid() ? z.datum : QDateTime(kBezDatumaIzvodDet, QTime(0, 0));
    cls_.dblKurs =
        modStandardneFunkcije::TekstUBroj(forma::otkucano(*this, kZaglavljeIzvoda, "Ziz_Kurs"));
    if (valuta_) cls_.lngValId = z.valId;
    int id = 0;
    if (EditMod == 2) {
        // Kind and series are written only when adding; a change leaves them as Procitaj loaded
        // them into cls_.
        cls_.blnDevizni = devizni_;
        cls_.blnGradjevinski = blnDrugaSerija;
        if (!devizni_) cls_.lngValId = 0;
        id = cls_.Dodaj();
    } else if (EditMod == 1) {
        // The stored statement is read again at the moment of saving, so outside service mode the
        // posted flag comes from the database and not from the box: a statement posted while the
        // dialog was open does not lose its flag.
        clsZaglavljeIzvoda stari;
        const bool procitan = stari.PostaviSvojstva(Ziz_Id);
        cls_.blnProknjizeno =
            sesija().blnServisniRezim ? z.proknjizeno : (procitan && stari.blnProknjizeno);
        id = cls_.Izmeni(Ziz_Id);
    } else {
        // In view mode nothing is stored and the dialog stays open.
        return;
    }
    // Only -1 brings a message here; other results without an id just keep the dialog open, with
    // the typed values in place.
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovIzvodDet, s("Greska pri unosu"));
    if (id <= 0) return;
    // Set before accept, because the caller reads Ziz_Id once the modal call returns.
    Ziz_Id = id;
    accept();
}

}  // namespace zorel

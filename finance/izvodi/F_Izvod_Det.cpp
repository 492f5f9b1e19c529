#include "finance/izvodi/F_Izvod_Det.h"

#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/valute/clsKurs.h"
#include "ui/DatumPolje.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovIzvodDet = QStringLiteral("Izvod");
const QDate kBezDatumaIzvodDet(1899, 12, 30);

QLineEdit* tekstIzvodDet(const char* ime, int najvise) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    if (najvise > 0) e->setMaxLength(najvise);
    return e;
}

int plIdFirme() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !modStandardneFunkcije::ImaTekuciSlog(firma.rsJedno))
        return 0;
    return firma.rsJedno.value(s("Pl_Id")).toInt();
}

}  // namespace

int IzaberiRacunFirme(QString& naziv) {
    const F_Tekuci_Racun_Izbor::Rezultat r = F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = plIdFirme()});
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
    Detalj::done(r);
    blnDrugaSerija = false;
}

void IzvodDetalj::Procitaj() {
    if (EditMod == 2 || Ziz_Id == 0) {
        cls_.PostaviInicijalneVrednosti(devizni_, blnDrugaSerija);
        racun_->obrisi();
        if (valuta_) valuta_->obrisi();
        txtRbr->setText(QString::number(cls_.lngRedBr));
        txtBrDok->clear();
        txtNapomena->clear();
        dtpDatum->postavi(Sat::danas().startOfDay());
        chkProknjizeno->setChecked(false);
        txtKurs->clear();
        if (!devizni_) {
            clsKurs kurs;
            txtKurs->setText(
                QString::number(kurs.DajKursPoOznaci(s("EUR"), Sat::danas().startOfDay())));
        }
        if (predlog) {
            txtRbr->setText(QString::number(predlog->redBr));
            txtBrDok->setText(predlog->brDok);
            dtpDatum->postavi(predlog->datum.startOfDay());
        }
        return;
    }
    if (!cls_.PostaviSvojstva(Ziz_Id)) return;
    racun_->postavi(cls_.lngTrId, racun_->zaPrikaz(cls_.strBanka + s(": ") + cls_.strBrojRacuna));
    if (valuta_) valuta_->postavi(cls_.lngValId, valuta_->zaPrikaz(cls_.strValuta));
    txtRbr->setText(QString::number(cls_.lngRedBr));
    txtBrDok->setText(modFont::UnicodeUWin(cls_.strBrdok));
    dtpDatum->postavi(cls_.datDatum);
    txtNapomena->setText(modFont::UnicodeUWin(cls_.strNapomena));
    chkProknjizeno->setChecked(cls_.blnProknjizeno);
    txtKurs->setText(modRs::Formatiraj(cls_.dblKurs, s("##,##0.0000")));
}

void IzvodDetalj::cmdRacun_Click() {
    QString naziv;
    const int tr = IzaberiRacunFirme(naziv);
    if (tr > 0) racun_->postavi(tr, racun_->zaPrikaz(naziv));
}

void IzvodDetalj::cmdValuta_Click() {
    if (valuta_) valuta_->izaberiIliObrisi();
}

// Steps 7 (domestic) and 8 (foreign), in their order.
bool IzvodDetalj::proveri() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovIzvodDet, QLatin1String(t));
        return false;
    };
    if (txtRbr->text().trimmed().isEmpty()) return greska("Redni broj niste uneli !");
    if (txtBrDok->text().trimmed().isEmpty()) return greska("Broj niste uneli !");
    if (devizni_) {
        const QString k = txtKurs->text().trimmed();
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
    // The ordinal: the digits up to the first character that is not part of a number.
    const QString rbr = txtRbr->text().trimmed();
    int kraj = 0;
    while (kraj < rbr.size() && (rbr[kraj].isDigit() || (kraj == 0 && rbr[kraj] == u'-'))) ++kraj;
    cls_.lngTrId = racun_->id();
    cls_.lngRedBr = rbr.left(kraj).toInt();
    cls_.strBrdok = modFont::WinUUnicode(txtBrDok->text());
    cls_.strNapomena = modFont::WinUUnicode(txtNapomena->text());
    const QDateTime d = dtpDatum->vrednost();
    cls_.datDatum = d.isValid() ? d : QDateTime(kBezDatumaIzvodDet, QTime(0, 0));
    cls_.dblKurs = modStandardneFunkcije::TekstUBroj(txtKurs->text());
    if (valuta_) cls_.lngValId = valuta_->id();
    int id = 0;
    if (EditMod == 2) {
        cls_.blnDevizni = devizni_;
        cls_.blnGradjevinski = blnDrugaSerija;
        if (!devizni_) cls_.lngValId = 0;
        id = cls_.Dodaj();
    } else if (EditMod == 1) {
        clsZaglavljeIzvoda stari;
        const bool procitan = stari.PostaviSvojstva(Ziz_Id);
        cls_.blnProknjizeno = sesija().blnServisniRezim ? chkProknjizeno->isChecked()
                                                        : (procitan && stari.blnProknjizeno);
        id = cls_.Izmeni(Ziz_Id);
    } else {
        return;
    }
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovIzvodDet, s("Greska pri unosu"));
    if (id <= 0) return;
    Ziz_Id = id;
    accept();
}

}  // namespace zorel

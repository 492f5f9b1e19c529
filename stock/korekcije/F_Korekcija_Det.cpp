#include "stock/korekcije/F_Korekcija_Det.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const std::array<DijalogKorekcije, 3> kDijaloziKorekcija{{
    {KodKorekcije::MANJ, "F_Manjak_Det", " Manjak", "Zma_Id", "Manjak", "Zma_Nabavna_Vrednost"},
    {KodKorekcije::VIS, "F_Visak_Det", " Visak", "Zvi_Id", "Vi{ak", "Zvi_Nabavna_Vrednost"},
    {KodKorekcije::RASH, "F_Rashod_Det", " Rashod", "Zrh_Id", "Rashod", "Vrednost"},
}};

}  // namespace

const DijalogKorekcije& dijalogKorekcije(KodKorekcije k) {
    for (const DijalogKorekcije& d : kDijaloziKorekcija)
        if (d.kod == k) return d;
    return kDijaloziKorekcija[0];
}

DetaljKorekcije::DetaljKorekcije(KodKorekcije kod, QWidget* parent)
    : Detalj(QLatin1String(dijalogKorekcije(kod).ime), QLatin1String(dijalogKorekcije(kod).natpis),
             parent),
      d_(dijalogKorekcije(kod)),
      cls_(kod) {
    setProperty(d_.idDokumenta, 0);
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    txtNapomena = polje("txtNapomena", 250);
    dtpDatum = poljeDatuma("dtpDatum");
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    const PoljaLagera p = NapraviPoljaLagera(this, [this] { cmdZlg_Click(); });
    lager_ = p.lager;
    magacin_ = p.magacin;
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Lager:"), lager_);
    f->addRow(s("Magacin:"), magacin_);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    if (cls_.vrsta().stavkeRashoda) {
        chkSaReversa = new QCheckBox;
        chkSaReversa->setObjectName(s("chkSaReversa"));
        chkSaUpotrebe = new QCheckBox;
        chkSaUpotrebe->setObjectName(s("chkSaUpotrebe"));
        connect(chkSaReversa, &QCheckBox::clicked, this,
                [this] { oznaceno(chkSaReversa, chkSaUpotrebe); });
        connect(chkSaUpotrebe, &QCheckBox::clicked, this,
                [this] { oznaceno(chkSaUpotrebe, chkSaReversa); });
        f->addRow(s("Sa reversa:"), chkSaReversa);
        f->addRow(s("Sa upotrebe:"), chkSaUpotrebe);
    }
    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblVrednost);
    h->addWidget(new QLabel(s("din")));
    f->addRow(s("Vrednost:"), vrednost);
    f->addRow(s("Napomena:"), txtNapomena);
    postaviTelo(frmOsn);
}

int DetaljKorekcije::id() const { return property(d_.idDokumenta).toInt(); }
void DetaljKorekcije::postaviId(int id) { setProperty(d_.idDokumenta, id); }

// The firm's next ordinal and number of today's year ("001/26"), whatever date is chosen.
void DetaljKorekcije::novo() {
    lager_->obrisi();
    magacin_->obrisi();
    for (QCheckBox* c : {chkSaReversa, chkSaUpotrebe})
        if (c) c->setChecked(false);
    lblVrednost->clear();
    txtNapomena->clear();
    const VrstaKorekcije& v = cls_.vrsta();
    const QString tabela = QLatin1String(v.zaglavlje);
    const std::vector<Uslov> firma{Uslov{s("Kom_Id"), sesija().lngKomId}};
    txtRbr->setText(QString::number(DajSledeciBroj(tabela, kolonaKorekcije(v, "_Red_Br"), firma)));
    txtBrDok->setText(modFont::WinUUnicode(DajSledecuSifru(
        tabela, kolonaKorekcije(v, "_Br_Dok"), firma, 6, QString(), SufiksGodine(), s("0"))));
    dtpDatum->setDate(Sat::danas());
    magacin_->dugme()->setVisible(true);
}

void DetaljKorekcije::Procitaj() {
    novo();
    if (EditMod == 2 || id() == 0) return;
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id());
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const Korekcija z = cls_.Zaglavlje();
    lager_->postavi(z.zlgId, lager_->zaPrikaz(z.zlgNaziv));
    magacin_->postavi(z.magId, magacin_->zaPrikaz(z.magNaziv));
    txtRbr->setText(QString::number(z.redBr));
    txtBrDok->setText(modFont::UnicodeUWin(z.brDok));
    dtpDatum->setDate(z.datum.date());
    lblVrednost->setText(
        QString::number(DajBrojPolja(cls_.rsZJedno.value(QLatin1String(d_.vrednost))), 'g', 15));
    txtNapomena->setText(modFont::UnicodeUWin(z.napomena));
    if (chkSaReversa) chkSaReversa->setChecked(z.saReversa);
    if (chkSaUpotrebe) chkSaUpotrebe->setChecked(z.saUpotrebe);
    if (z.magId <= 0) magacin_->dugme()->hide();
    if (z.proknjizenoRob) {
        lager_->dugme()->hide();
        magacin_->dugme()->hide();
    }
}

// Shortage and surplus: always the chooser. Write-off: a set lager is cleared with its
// warehouse; a chosen one clears both check boxes.
void DetaljKorekcije::cmdZlg_Click() {
    if (chkSaReversa && lager_->id() > 0) {
        lager_->obrisi();
        magacin_->obrisi();
        return;
    }
    IzaberiLagerIMagacin(*lager_, *magacin_);
    if (chkSaReversa && lager_->id() > 0) {
        chkSaReversa->setChecked(false);
        chkSaUpotrebe->setChecked(false);
    }
}

// A tick clears the other box, the lager and the warehouse; an untick changes nothing else.
void DetaljKorekcije::oznaceno(QCheckBox* kliknut, QCheckBox* drugi) {
    if (!kliknut->isChecked()) return;
    drugi->setChecked(false);
    lager_->obrisi();
    magacin_->obrisi();
}

QString DetaljKorekcije::ProveriUnos() const {
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty()) return s("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return s("Redni broj je neispravno une{en!");
    if (txtBrDok->text().trimmed().isEmpty()) return s("Broj dokumenta je obavezan za unos!");
    const bool bezLagera =
        chkSaReversa && (chkSaReversa->isChecked() || chkSaUpotrebe->isChecked());
    if (lager_->id() <= 0 && !bezLagera) return s("Lager je obavezan za unos !");
    if (lager_->id() > 0 && !magacin_->dugme()->isHidden() && magacin_->id() <= 0)
        return s("Obavezno je uneti magacin!");
    return {};
}

void DetaljKorekcije::Snimi() {
    const QString naslov = QLatin1String(d_.naslov);
    if (const QString greska = ProveriUnos(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(naslov, greska);
    Korekcija z;
    z.id = EditMod == 2 ? 0 : id();
    z.zlgId = lager_->id();
    z.magId = magacin_->id();
    z.redBr = txtRbr->text().trimmed().toInt();
    z.brDok = modFont::WinUUnicode(txtBrDok->text());
    z.datum = QDateTime(dtpDatum->date(), QTime(0, 0));
    z.napomena = modFont::WinUUnicode(txtNapomena->text());
    z.saReversa = chkSaReversa && chkSaReversa->isChecked();
    z.saUpotrebe = chkSaUpotrebe && chkSaUpotrebe->isChecked();
    int rezultat = 0;
    if (EditMod == 2)
        rezultat = cls_.Dodaj(z);
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(z) ? id() : -1;
    else
        return;
    if (rezultat == -1) return modOpsti::PrikaziGresku(naslov, s("Greska pri unosu"));
    if (rezultat < 1) return;
    postaviId(rezultat);
    accept();
}

}  // namespace zorel

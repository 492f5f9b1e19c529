#include "stock/ispravke/F_Ispravka_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/UrednikCelija.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovIspravkaDet = QStringLiteral("Ispravka");
const char* const kTag = "Tag";

// A chosen link: the id in the label's tag, the name as its text.
void postavi(QLabel* l, int id, const QString& naziv) {
    l->setProperty(kTag, id > 0 ? QString::number(id) : QString());
    l->setText(id > 0 ? modFont::UnicodeUWin(naziv) : QString());
}
int id(const QLabel* l) {
    bool ok = false;
    const int v = l->property(kTag).toString().trimmed().toInt(&ok);
    return ok && v > 0 ? v : 0;
}

QWidget* red(QLabel* l, QPushButton* b) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(l, 1);
    h->addWidget(b);
    return w;
}

}  // namespace

F_Ispravka_Det::F_Ispravka_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Ispravka_Det"), QStringLiteral(" Ispravka"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 15);
    txtNapomena = polje("txtNapomena", 250);
    dtpDatum = new QDateEdit;
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->setCalendarPopup(true);
    dtpDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lblLag = new QLabel;
    lblLag->setObjectName(QStringLiteral("lblLag"));
    lblMagacin = new QLabel;
    lblMagacin->setObjectName(QStringLiteral("lblMagacin"));
    cmdZlg = StavkeRegistra::dugme(frmOsn, "cmdZlg", "...");
    cmdMagacin = StavkeRegistra::dugme(frmOsn, "cmdMagacin", "...");
    connect(cmdZlg, &QPushButton::clicked, this, &F_Ispravka_Det::cmdZlg_Click);
    connect(cmdMagacin, &QPushButton::clicked, this, &F_Ispravka_Det::cmdMagacin_Click);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(modFont::ZaPrikaz(QStringLiteral("Lager:")), red(lblLag, cmdZlg));
    f->addRow(modFont::ZaPrikaz(QStringLiteral("Magacin:")), red(lblMagacin, cmdMagacin));
    f->addRow(QStringLiteral("Redni broj:"), txtRbr);
    f->addRow(QStringLiteral("Broj dokumenta:"), txtBrDok);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Napomena:"), txtNapomena);
    postaviTelo(frmOsn);
}

int F_Ispravka_Det::Prikazi(int editMod, int zisprId, QWidget* parent) {
    F_Ispravka_Det f(parent);
    f.EditMod = editMod;
    f.Zispr_Id = zisprId;
    Modalno::PrikaziModalno(&f);
    return f.Zispr_Id;
}

// The next ordinal and number of the firm in the current year ("012/26").
void F_Ispravka_Det::novo() {
    const int kom = sesija().lngKomId;
    const int godina = Sat::danas().year();
    postavi(lblLag, 0, QString());
    postavi(lblMagacin, 0, QString());
    txtRbr->setText(QString::number(DajSledeciBroj(QStringLiteral("Zag_Ispravka"),
                                                   QStringLiteral("Zispr_Red_Br"),
                                                   {Uslov{QStringLiteral("Kom_Id"), kom}})));
    txtBrDok->setText(DajSledecuSifru(
        QStringLiteral("Zag_Ispravka"), QStringLiteral("Zispr_Br_Dok"),
        {Uslov{QStringLiteral("Kom_Id"), kom}}, 6, QString(),
        QStringLiteral("/") + QString::number(godina % 100).rightJustified(2, QLatin1Char('0')),
        QStringLiteral("0")));
    dtpDatum->setDate(Sat::danas());
    txtNapomena->clear();
}

void F_Ispravka_Det::Procitaj() {
    if (EditMod == 2 || Zispr_Id == 0) return novo();
    cls_.Vidi(Zispr_Id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const RecordSet& r = cls_.rsZJedno;
    postavi(lblLag, r.value(QStringLiteral("Zlg_Id")).toInt(),
            DajTekstPolja(r.value(QStringLiteral("Zlg_Naziv"))));
    postavi(lblMagacin, r.value(QStringLiteral("Mag_Id")).toInt(),
            DajTekstPolja(r.value(QStringLiteral("Mag_NAZIV"))));
    cmdMagacin->setVisible(id(lblMagacin) > 0);
    txtRbr->setText(DajTekstPolja(r.value(QStringLiteral("Zispr_Red_Br"))));
    txtBrDok->setText(modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Zispr_Br_Dok")))));
    dtpDatum->setDate(DajDatumPolja(r.value(QStringLiteral("Zispr_Datum"))).date());
    txtNapomena->setText(
        modFont::UnicodeUWin(DajTekstPolja(r.value(QStringLiteral("Zispr_Napomena")))));
    if (DajLogickoPolja(r.value(QStringLiteral("Zispr_Proknjizeno")))) {
        cmdZlg->hide();
        cmdMagacin->hide();
    }
}

void F_Ispravka_Det::cmdZlg_Click() {
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int zlg = izbor->property("Zlg_Id").toInt();
    if (zlg <= 0) return;
    postavi(lblLag, zlg, izbor->property("Zlg_Naziv").toString());
    const bool magacini = izbor->property("Zlg_Magacini").toBool();
    if (!magacini) postavi(lblMagacin, 0, QString());
    cmdMagacin->setVisible(magacini);
}

void F_Ispravka_Det::cmdMagacin_Click() {
    if (id(lblMagacin) > 0) return postavi(lblMagacin, 0, QString());
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(QStringLiteral("F_Magacin_Izbor")));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int mag = izbor->property("Mag_Id").toInt();
    if (mag > 0) postavi(lblMagacin, mag, izbor->property("Mag_NAZIV").toString());
}

void F_Ispravka_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovIspravkaDet, QLatin1String(tekst));
    };
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty()) return greska("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    if (txtBrDok->text().trimmed().isEmpty()) return greska("Broj dokumenta je obavezan za unos!");
    if (id(lblLag) == 0) return greska("Lager je obavezan za unos !");
    if (!cmdMagacin->isHidden() && id(lblMagacin) == 0) return greska("Obavezno je uneti magacin!");
    int redBr = 0;
    try {
        redBr = TekstUCeoBroj(rbr);
    } catch (const std::exception&) {
        return greska("Redni broj je neispravno une{en!");
    }
    const QString brDok = modFont::WinUUnicode(txtBrDok->text());
    const QString napomena = modFont::WinUUnicode(txtNapomena->text());
    const QDateTime datum(dtpDatum->date(), QTime(0, 0));
    int rezultat = 0;
    if (EditMod == 2)
        rezultat =
            cls_.Dodaj(id(lblLag), id(lblMagacin), redBr, brDok, datum, napomena, QString(), 0);
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(Zispr_Id, id(lblLag), id(lblMagacin), redBr, brDok, datum, napomena)
                       ? Zispr_Id
                       : -1;
    if (rezultat == -1) return greska("Greska pri unosu");
    if (rezultat < 1) return;
    Zispr_Id = rezultat;
    accept();
}

}  // namespace zorel

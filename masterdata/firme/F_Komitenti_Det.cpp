#include "masterdata/firme/F_Komitenti_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/UslugeFirme.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/modBaza.h"
#include "core/modDatumi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslov = QStringLiteral("Komitenti");
constexpr int kNajvecaStrana = 5775 / 15;  // 5775 twips at 15 twips per pixel

template <class W>
W* imenuj(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}

QWidget* saDugmetom(QWidget* polje, QPushButton* dugme) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(polje, 1);
    l->addWidget(dugme);
    return w;
}

}  // namespace

F_Komitenti_Det::F_Komitenti_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Komitenti_Det"), QStringLiteral(" Komitent"), parent) {
    SSTab1 = imenuj(new QTabWidget, "SSTab1");

    auto* osnovni = new QWidget;
    txtSifra = polje("txtSifra", 5);
    txtNaziv = polje("txtNaziv", 70);
    txtNapomena = polje("txtNapomena", 255);
    lblPL = imenuj(new QLabel, "lblPL");
    cmdPL = imenuj(new QPushButton(QStringLiteral("...")), "cmdPL");
    lblPj = imenuj(new QLabel, "lblPj");
    cmdPJ = imenuj(new QPushButton(QStringLiteral("...")), "cmdPJ");
    for (QLabel* l : {lblPL, lblPj}) l->setFrameShape(QFrame::StyledPanel);
    chkMaticnaFirma = imenuj(new QCheckBox, "chkMaticnaFirma");
    chkAktivan = imenuj(new QCheckBox, "chkAktivan");
    dtDatumPocetka = imenuj(new QDateEdit, "dtDatumPocetka");
    dtDatumPocetka->setCalendarPopup(true);
    dtDatumPocetka->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Šifra:"), txtSifra);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Napomena:"), txtNapomena);
    f->addRow(QStringLiteral("Pravno lice:"), saDugmetom(lblPL, cmdPL));
    f->addRow(QStringLiteral("Poslovna jedinica:"), saDugmetom(lblPj, cmdPJ));
    f->addRow(QStringLiteral("Matična firma:"), chkMaticnaFirma);
    f->addRow(QStringLiteral("Aktivan:"), chkAktivan);
    f->addRow(QStringLiteral("Datum početka:"), dtDatumPocetka);
    (new QVBoxLayout(osnovni))->addWidget(frmOsn);
    SSTab1->addTab(osnovni, QStringLiteral("Osnovni podaci"));

    auto* logo = new QWidget;
    cmdSlika = imenuj(new QPushButton(QStringLiteral("...")), "cmdSlika");
    lblSlika = imenuj(new QLabel, "lblSlika");
    imgSlika = imenuj(new QLabel, "imgSlika");
    imgSlika->setScaledContents(true);
    auto* fajl = new QHBoxLayout;
    fajl->addWidget(new QLabel(QStringLiteral("Fajl:")));
    fajl->addWidget(lblSlika, 1);
    fajl->addWidget(cmdSlika);
    auto* ll = new QVBoxLayout(logo);
    ll->addLayout(fajl);
    ll->addWidget(imgSlika, 1, Qt::AlignLeft | Qt::AlignTop);
    SSTab1->addTab(logo, QStringLiteral("Logo"));

    postaviTelo(SSTab1);

    connect(cmdPL, &QPushButton::clicked, this, [this] { cmdPL_Click(); });
    connect(cmdPJ, &QPushButton::clicked, this, [this] { cmdPJ_Click(); });
    connect(cmdSlika, &QPushButton::clicked, this, [this] { cmdSlika_Click(); });
}

int F_Komitenti_Det::Prikazi(int editMod, int komId, QWidget* parent) {
    F_Komitenti_Det det(parent);
    det.EditMod = editMod;
    det.Kom_Id = komId;
    Modalno::PrikaziModalno(&det);
    return det.Kom_Id;
}

void F_Komitenti_Det::Procitaj() {
    if (EditMod == 2 || Kom_Id == 0)
        novi();
    else
        procitaj();
}

void F_Komitenti_Det::novi() {
    plId_ = 0;
    pjId_ = 0;
    lblPL->clear();
    lblPj->clear();
    txtNapomena->clear();
    lblSlika->clear();
    imgSlika->clear();
    chkMaticnaFirma->setChecked(false);
    chkAktivan->setChecked(true);
    dtDatumPocetka->setDate(Sat::danas());
    txtNaziv->clear();
    // Over every firm of the database: the register has no firm of its own.
    QString sifra;
    try {
        sifra = DajSledecuSifru(QStringLiteral("Komitenti"), QStringLiteral("Kom_Sifra"), {}, 5,
                                QString(), QString(), QStringLiteral("0"), false);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Komitenti_Det"), QStringLiteral("Form_Load"));
    }
    txtSifra->setText(sifra);
}

void F_Komitenti_Det::procitaj() {
    komitent_.Vidi(Kom_Id);
    RecordSet& rs = komitent_.rsJedno;
    if (!rs.IsOpen() || rs.Eof()) return;
    plId_ = int(DajBrojPolja(rs.Fields(QStringLiteral("Pl_Id"))));
    lblPL->setText(modFont::UnicodeUWin(DajTekstPolja(rs.Fields(QStringLiteral("Pl_Naziv")))));
    pjId_ = int(DajBrojPolja(rs.Fields(QStringLiteral("Pj_Id"))));
    lblPj->setText(modFont::UnicodeUWin(DajTekstPolja(rs.Fields(QStringLiteral("Pj_Naziv")))));
    txtSifra->setText(DajTekstPolja(rs.Fields(QStringLiteral("Kom_Sifra"))));
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.Fields(QStringLiteral("Kom_NAZIV")))));
    txtNapomena->setText(
        modFont::UnicodeUWin(DajTekstPolja(rs.Fields(QStringLiteral("Kom_Napomena")))));
    chkMaticnaFirma->setChecked(DajLogickoPolja(rs.Fields(QStringLiteral("Kom_Maticna_Firma"))));
    chkAktivan->setChecked(DajLogickoPolja(rs.Fields(QStringLiteral("Kom_Aktivan"))));
    const QString logo = DajTekstPolja(rs.Fields(QStringLiteral("Kom_Logo")));
    lblSlika->setText(logo);
    imgSlika->clear();
    if (!logo.isEmpty() && QFileInfo(logo).isFile()) imgSlika->setPixmap(QPixmap(logo));
    const QDateTime pocetak = DajDatumPolja(rs.Fields(QStringLiteral("Kom_Datum_Pocetka")));
    dtDatumPocetka->setDate(pocetak.date());
}

void F_Komitenti_Det::cmdPL_Click() {
    const UslugeFirme::Izbor pl = UslugeFirme::IzaberiPravnoLice();
    if (pl.id <= 0) return;
    plId_ = pl.id;
    lblPL->setText(modFont::UnicodeUWin(pl.naziv));
}

void F_Komitenti_Det::cmdPJ_Click() {
    if (plId_ <= 0) return;
    if (!lblPj->text().isEmpty()) {
        pjId_ = 0;
        lblPj->clear();
        return;
    }
    const UslugeFirme::Izbor pj = UslugeFirme::IzaberiPoslovnuJedinicu(plId_);
    if (pj.id <= 0) return;
    pjId_ = pj.id;
    lblPj->setText(modFont::UnicodeUWin(pj.naziv));
}

void F_Komitenti_Det::prikaziSliku(const QString& putanja) {
    const QPixmap slika(putanja);
    imgSlika->setPixmap(slika);
    const int w = slika.width(), h = slika.height();
    if (w <= 0 || h <= 0) return;
    if (w < h)
        imgSlika->setFixedSize(kNajvecaStrana * w / h, kNajvecaStrana);
    else
        imgSlika->setFixedSize(kNajvecaStrana, kNajvecaStrana * h / w);
}

void F_Komitenti_Det::cmdSlika_Click() {
    if (!lblSlika->text().isEmpty()) {
        lblSlika->clear();
        imgSlika->clear();
        return;
    }
    const modBaza::IzborFajla izbor = modBaza::izborFajla();
    const QString putanja = izbor ? izbor(false, QString(), QStringLiteral("*.*")) : QString();
    if (putanja.isEmpty() || !QFileInfo(putanja).isFile()) return;
    lblSlika->setText(putanja);
    prikaziSliku(putanja);
}

void F_Komitenti_Det::Snimi() {
    if (plId_ <= 0)
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Pravno lice niste uneli !"));
    if (txtSifra->text().isEmpty())
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("[ifra niste uneli !"));
    if (txtNaziv->text().isEmpty())
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Naziv niste uneli !"));
    const QDateTime pocetak = modDatumi::SamoDatum(QDateTime(dtDatumPocetka->date(), QTime(0, 0)));
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    const QString napomena = modFont::WinUUnicode(txtNapomena->text());
    if (EditMod == 2) {
        const int id = komitent_.Dodaj(plId_, pjId_, txtSifra->text(), naziv, napomena,
                                       chkMaticnaFirma->isChecked(), lblSlika->text(),
                                       chkAktivan->isChecked(), pocetak);
        if (id == -1) return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
        if (id < 1) return;
        Kom_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!komitent_.Izmeni(Kom_Id, plId_, pjId_, txtSifra->text(), naziv, napomena,
                              chkMaticnaFirma->isChecked(), lblSlika->text(),
                              chkAktivan->isChecked(), pocetak))
            return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
        if (Kom_Id == sesija().lngKomId) glavni::OsveziFirmu();
        accept();
    }
}

}  // namespace zorel

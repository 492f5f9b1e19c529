/*
 * Shows one firm's card in a modal dialog and writes it back, with the basic data on one tab and
 * the logo on the other. Prikazi sets the mode and the id, Procitaj fills the controls for a new
 * or an existing firm, and Snimi checks them and adds or changes the record. The table
 * kPoljaKomitentiDet drives the copying between controls and Komitent in both directions; the
 * logo's path is not in it and goes through lblSlika by hand. EditMod 2 means an add and 1 a
 * change.
 */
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
#include "ui/DatumPolje.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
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
const QString kNaslovKomitentiDet = QStringLiteral("Komitenti");
// Gives 385 pixels, the length of the longer side of a newly chosen logo.
constexpr int kNajvecaStrana = 5775 / 15;  // 5775 twips at 15 twips per pixel
// The first day of the picker stands for "no date".
const QDate kBezDatuma(1899, 12, 30);

using forma::Prikaz;
// The card's controls and the firm's columns; the logo is the card's own.
const forma::PoljeForme kPoljaKomitentiDet[] = {
    {"txtSifra", "Kom_Sifra"},
    {"txtNaziv", "Kom_NAZIV", Prikaz::Unicode},
    {"txtNapomena", "Kom_Napomena", Prikaz::Unicode},
    {"lblPL", "Pl_Id", Prikaz::Kako, "Pl_Naziv"},
    {"lblPj", "Pj_Id", Prikaz::Kako, "Pj_Naziv"},
    {"chkMaticnaFirma", "Kom_Maticna_Firma"},
    {"chkAktivan", "Kom_Aktivan"},
    {"dtDatumPocetka", "Kom_Datum_Pocetka"},
};

// Sets the object name and returns the same pointer, so a control can be named where it is
// created. The names must agree with those in kPoljaKomitentiDet.
template <class W>
W* imenuj(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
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
    // The choosers come through the firm's services; the fields hold what they give.
    lblPL = new VezaPolje("lblPL", "cmdPL", {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"},
                          this, &F_Komitenti_Det::cmdPL_Click);
    lblPj = new VezaPolje("lblPj", "cmdPJ", {QStringLiteral("F_PL_Izbor_PJ"), "Pj_Id", "Pj_Naziv"},
                          this, &F_Komitenti_Det::cmdPJ_Click);
    chkMaticnaFirma = imenuj(new QCheckBox, "chkMaticnaFirma");
    chkAktivan = imenuj(new QCheckBox, "chkAktivan");
    dtDatumPocetka = new DatumPolje(QStringLiteral("dtDatumPocetka"), kBezDatuma);
    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Šifra:"), txtSifra);
    f.red(QStringLiteral("Naziv:"), txtNaziv);
    f.red(QStringLiteral("Napomena:"), txtNapomena);
    f.red(QStringLiteral("Pravno lice:"), lblPL);
    f.red(QStringLiteral("Poslovna jedinica:"), lblPj);
    f.red(QStringLiteral("Matična firma:"), chkMaticnaFirma);
    f.red(QStringLiteral("Aktivan:"), chkAktivan);
    f.red(QStringLiteral("Datum početka:"), dtDatumPocetka);
    f.zavrsi();
    (new QVBoxLayout(osnovni))->addWidget(frmOsn);
    SSTab1->addTab(osnovni, QStringLiteral("Osnovni podaci"));

    auto* logo = new QWidget;
    cmdSlika = imenuj(new QPushButton(QStringLiteral("...")), "cmdSlika");
    lblSlika = imenuj(new QLabel, "lblSlika");
    imgSlika = imenuj(new QLabel, "imgSlika");
    // The picture is stretched to the label, so its proportions depend on the label's size, which
    // prikaziSliku works out.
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

    connect(cmdSlika, &QPushButton::clicked, this, [this] { cmdSlika_Click(); });
}

// The mode and id must be set before the dialog is shown, since Procitaj chooses by them. Returns
// the new id after a successful add; a cancelled add gives back the komId that was passed in.
int F_Komitenti_Det::Prikazi(int editMod, int komId, QWidget* parent) {
    F_Komitenti_Det det(parent);
    det.EditMod = editMod;
    det.Kom_Id = komId;
    Modalno::PrikaziModalno(&det);
    return det.Kom_Id;
}

// An id of 0 gives a blank card whatever the mode, as there is no record to read.
void F_Komitenti_Det::Procitaj() {
    if (EditMod == 2 || Kom_Id == 0)
        novi();
    else
        procitaj();
}

// Starts from an active firm dated today at midnight and proposes the next code, which the user
// may overwrite.
void F_Komitenti_Det::novi() {
    Komitent z;
    z.blnAktivan = true;
    z.dtDatumPocetka = QDateTime(Sat::danas(), QTime(0, 0));
    forma::prikazi(*this, kPoljaKomitentiDet, kKomitent, z);
    lblSlika->clear();
    imgSlika->clear();
    // Over every firm of the database: the register has no firm of its own.
    QString sifra;
    // A failure here is reported but does not stop the card from opening. The code then stays
    // empty and Snimi refuses the card until one is typed.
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
    const RecordSet& rs = komitent_.rsJedno;
    // When the firm cannot be read the controls are left as they are.
    if (!rs.IsOpen() || rs.Eof()) return;
    const Komitent z = Komitent::izReda(rs);
    forma::prikazi(*this, kPoljaKomitentiDet, kKomitent, z, &rs);
    // The path is shown even if the file is not found on this computer, so saving the card does
    // not lose the stored path. The picture itself is loaded only when the file is there.
    lblSlika->setText(z.strLogo);
    imgSlika->clear();
    if (!z.strLogo.isEmpty() && QFileInfo(z.strLogo).isFile())
        imgSlika->setPixmap(QPixmap(z.strLogo));
}

void F_Komitenti_Det::cmdPL_Click() {
    const UslugeFirme::Izbor pl = UslugeFirme::IzaberiPravnoLice();
    // An id of 0 or less means nothing was chosen, and the present choice stays.
    if (pl.id > 0) lblPL->postavi(pl.id, lblPL->zaPrikaz(pl.naziv));
}

// Does nothing until a legal entity is chosen, because the units offered are those of that entity.
// With a unit already set the click clears it; choosing another takes a second click.
void F_Komitenti_Det::cmdPJ_Click() {
    if (lblPL->id() <= 0) return;
    if (lblPj->id() > 0) return lblPj->obrisi();
    const UslugeFirme::Izbor pj = UslugeFirme::IzaberiPoslovnuJedinicu(lblPL->id());
    if (pj.id > 0) lblPj->postavi(pj.id, lblPj->zaPrikaz(pj.naziv));
}

// Fits the longer side to 385 pixels and scales the other: 200 x 400 becomes 192 x 385, and 800 x
// 400 becomes 385 x 192. Multiplying before the integer division keeps the ratio from falling to
// 0. Smaller pictures are enlarged the same way.
void F_Komitenti_Det::prikaziSliku(const QString& putanja) {
    const QPixmap slika(putanja);
    imgSlika->setPixmap(slika);
    const int w = slika.width(), h = slika.height();
    // A file that is not a readable picture gives a size of 0 x 0, which would lead to a division
    // by zero below.
    if (w <= 0 || h <= 0) return;
    if (w < h)
        imgSlika->setFixedSize(kNajvecaStrana * w / h, kNajvecaStrana);
    else
        imgSlika->setFixedSize(kNajvecaStrana, kNajvecaStrana * h / w);
}

// The button works as a switch: with a path present it clears the logo, and the next save stores
// an empty path; without one it asks for a file.
void F_Komitenti_Det::cmdSlika_Click() {
    if (!lblSlika->text().isEmpty()) {
        lblSlika->clear();
        imgSlika->clear();
        return;
    }
    const modBaza::IzborFajla izbor = modBaza::izborFajla();
    // The file chooser is a hook that may not be set. The path is then empty, as after a cancelled
    // choice, and nothing changes.
    const QString putanja = izbor ? izbor(false, QString(), QStringLiteral("*.*")) : QString();
    if (putanja.isEmpty() || !QFileInfo(putanja).isFile()) return;
    lblSlika->setText(putanja);
    prikaziSliku(putanja);
}

// Checks the legal entity, code and name in that order and stops at the first one missing. Each
// refusal returns before accept(), so the dialog stays open with what was typed.
void F_Komitenti_Det::Snimi() {
    if (lblPL->id() <= 0)
        return modOpsti::PrikaziGresku(kNaslovKomitentiDet,
                                       QStringLiteral("Pravno lice niste uneli !"));
    if (txtSifra->text().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovKomitentiDet, QStringLiteral("[ifra niste uneli !"));
    if (txtNaziv->text().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovKomitentiDet, QStringLiteral("Naziv niste uneli !"));
    Komitent z;
    forma::procitaj(*this, kPoljaKomitentiDet, kKomitent, z);
    // The logo is outside the field table, so it has to be copied here or the save would lose it.
    z.strLogo = lblSlika->text();
    // Drops the time of day, so the start date is stored as a plain date.
    z.dtDatumPocetka = modDatumi::SamoDatum(z.dtDatumPocetka);
    if (EditMod == 2) {
        const int id = komitent_.Dodaj(z);
        // Only -1 brings up the message here; another result below 1 just leaves the dialog open.
        // Kom_Id takes the new id before accept(), because Prikazi returns it.
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovKomitentiDet, QStringLiteral("Greska pri unosu"));
        if (id < 1) return;
        Kom_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!komitent_.Izmeni(Kom_Id, z))
            return modOpsti::PrikaziGresku(kNaslovKomitentiDet, QStringLiteral("Greska pri unosu"));
        // Needed only when the changed firm is the one the session works in; other firms leave the
        // main part untouched.
        if (Kom_Id == sesija().lngKomId) glavni::OsveziFirmu();
        accept();
    }
}

}  // namespace zorel

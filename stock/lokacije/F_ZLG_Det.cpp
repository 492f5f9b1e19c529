/*
 * Edits one stock location through a clsZLG object held by the dialog. Procitaj loads that object
 * by id or gives it initial values, and prikazi copies it to the controls; Snimi checks the input,
 * copies the controls back and calls Dodaj or Izmeni by EditMod. The five linked records live in
 * labels that hold the id beside the visible name. The click handlers change the controls alone,
 * so a choice reaches zlg_ only in Snimi.
 */
#include "stock/lokacije/F_ZLG_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/forma/UrednikCelija.h"

#include <QCheckBox>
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
const QString kNaslovZLGDet = QStringLiteral("Lager");
const char* const kTagZLGDet = "Tag";

// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <class W>
W* imenuj(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}
}  // namespace

F_ZLG_Det::F_ZLG_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_ZLG_Det"), QStringLiteral(" Lager"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtNaziv = polje("txtNaziv", 100);
    txtAdresa = polje("txtAdresa", 150);
    auto* f = new QFormLayout(frmOsn);
    // Builds one link row, a framed label that stretches and a "..." button, and returns the label
    // for its member. The widgets start without a parent; the layouts give them one, and with it
    // an owner, once the row is in the form.
    const auto veza = [&](const char* oznaka, const char* dugme, const char* natpis,
                          void (F_ZLG_Det::*klik)()) {
        auto* l = imenuj(new QLabel, oznaka);
        l->setFrameShape(QFrame::StyledPanel);
        l->setProperty(kTagZLGDet, QString());
        auto* b = imenuj(new QPushButton(QStringLiteral("...")), dugme);
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(l, 1);
        h->addWidget(b);
        // Captions contain letters such as č and đ, so they are read as UTF-8, while the object
        // names are plain ASCII and go through QLatin1String.
        f->addRow(QString::fromUtf8(natpis), w);
        // klik is captured by value because the click comes long after veza has returned.
        connect(b, &QPushButton::clicked, this, [this, klik] { (this->*klik)(); });
        return l;
    };
    const auto kvadrat = [&](const char* ime, const char* natpis, const char* opis) {
        auto* c = imenuj(new QCheckBox(QString::fromUtf8(opis)), ime);
        f->addRow(QString::fromUtf8(natpis), c);
        return c;
    };
    f->addRow(QStringLiteral("Redni broj:"), txtRbr);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    lblOJ = veza("lblOJ", "cmdOJ", "Org. jed.:", &F_ZLG_Det::cmdOJ_Click);
    lblPL = veza("lblPL", "cmdPL", "Pravno lice:", &F_ZLG_Det::cmdPL_Click);
    lblFL = veza("lblFL", "cmdFL", "Fizičko lice:", &F_ZLG_Det::cmdFL_Click);
    lblMesto = veza("lblMesto", "cmdMesto", "Mesto:", &F_ZLG_Det::cmdMesto_Click);
    f->addRow(QStringLiteral("Adresa:"), txtAdresa);
    chkProdCen =
        kvadrat("chkProdCen", "Prodajna cena:", "( da li se lager vodi po prodajnoj ceni )");
    chkTudjaRoba = kvadrat("chkTudjaRoba", "Tuđa roba:", "");
    chkNasLager =
        kvadrat("chkNasLager", "Naš lager:", "( da li se lager nalazi u okviru matične firme )");
    chkVeleprodaja = kvadrat("chkVeleprodaja", "Veleprodaja:", "");
    chkMaloprodaja = kvadrat("chkMaloprodaja", "Maloprodaja:", "");
    chkKomision = kvadrat("chkKomision", "Komision:", "");
    chkDiskont = kvadrat("chkDiskont", "Diskontna malop.:", "");
    lblLager = veza("lblLager", "cmdLager", "MLP diskont:", &F_ZLG_Det::cmdLager_Click);
    lblLager->setToolTip(QStringLiteral("( maloprodajni lager u koji se vrši prenos )"));
    chkMagacini = kvadrat(
        "chkMagacini", "Magacini:", "( da li se vodi analitika robe po magacinima - skladištima )");
    chkAktivan = kvadrat("chkAktivan", "Aktivan:", "( da li se lager još uvek koristi )");
    chkFinansijski =
        kvadrat("chkFinansijski", "Finansijski:", "( da li se lager vodi samo finansijski )");
    chkLokalni = kvadrat("chkLokalni", "Lokalni:", "( da li se lager nalazi na lokalnom serveru )");
    postaviTelo(frmOsn);
}

// Both members are set before the dialog is shown because Procitaj chooses by them what to load.
// When nothing is saved the given id comes back: Prikazi(2, 0) returns 0 after a cancel, which a
// caller can tell from a saved id of 1 or more.
int F_ZLG_Det::Prikazi(int editMod, int zlgId, QWidget* parent) {
    F_ZLG_Det det(parent);
    det.EditMod = editMod;
    det.Zlg_Id = zlgId;
    Modalno::PrikaziModalno(&det);
    return det.Zlg_Id;
}

// Writes id and caption together so they cannot disagree. An id of 0 or less empties both,
// whatever name is passed.
void F_ZLG_Det::postaviVezu(QLabel* l, int id, const QString& naziv) {
    l->setProperty(kTagZLGDet, id > 0 ? QString::number(id) : QString());
    l->setText(id > 0 ? modFont::UnicodeUWin(naziv) : QString());
}

// Gives 0 for an empty, missing or non-numeric property and for a negative id, so callers have one
// value for "no link": "42" gives 42, "" gives 0.
int F_ZLG_Det::idVeze(const QLabel* l) {
    bool ok = false;
    const int id = l->property(kTagZLGDet).toString().trimmed().toInt(&ok);
    return ok && id > 0 ? id : 0;
}

// Because of this, replacing a set link takes two clicks: the first empties the label, the second
// finds no id and opens the chooser.
bool F_ZLG_Det::ocistiVezu(QLabel* l) {
    if (idVeze(l) == 0) return false;
    postaviVezu(l, 0, QString());
    return true;
}

// A new location (Zlg_Id 0) shows the initial values; another is loaded from the class.
void F_ZLG_Det::Procitaj() {
    // Mode 2 starts from the initial values even when an id was given. A location that cannot be
    // loaded also falls back to them.
    if (Zlg_Id > 0 && EditMod != 2) {
        if (!zlg_.PostaviSvojstva(Zlg_Id)) zlg_.PostaviInicSvojstva();
    } else {
        zlg_.PostaviInicSvojstva();
    }
    prikazi();
}

// Copies zlg_ to the controls, the reverse of the copy in Snimi; a field added to one is needed in
// the other. A number of 0 shows as an empty box, which Snimi refuses until it is filled.
void F_ZLG_Det::prikazi() {
    txtRbr->setText(zlg_.lngRbr > 0 ? QString::number(zlg_.lngRbr) : QString());
    txtNaziv->setText(modFont::UnicodeUWin(zlg_.strNaziv));
    postaviVezu(lblOJ, zlg_.lngOjId, zlg_.strOj);
    postaviVezu(lblPL, zlg_.lngPlId, zlg_.strPL);
    postaviVezu(lblFL, zlg_.lngFlId, zlg_.strFl);
    postaviVezu(lblMesto, zlg_.lngMesId, zlg_.strMesto);
    postaviVezu(lblLager, zlg_.lngZlgIdDiskont, zlg_.strDiskont);
    // The address goes to the box and back unconverted, unlike the name, which passes through
    // UnicodeUWin here and WinUUnicode in Snimi.
    txtAdresa->setText(zlg_.strAdresa);
    const std::pair<QCheckBox*, bool> zastavice[] = {
        {chkProdCen, zlg_.blnProdCen},         {chkTudjaRoba, zlg_.blnTudjaRoba},
        {chkNasLager, zlg_.blnNasLager},       {chkVeleprodaja, zlg_.blnVeleprodaja},
        {chkMaloprodaja, zlg_.blnMaloprodaja}, {chkKomision, zlg_.blnKomision},
        {chkDiskont, zlg_.blnDiskont},         {chkMagacini, zlg_.blnMagacini},
        {chkAktivan, zlg_.blnAktivan},         {chkFinansijski, zlg_.blnFinansijski},
        {chkLokalni, zlg_.blnLokalni}};
    for (const auto& [c, v] : zastavice) c->setChecked(v);
}

void F_ZLG_Det::cmdOJ_Click() {
    if (ocistiVezu(lblOJ)) return;
    const F_OJ_Izbor::Rezultat r = F_OJ_Izbor::Izaberi();
    // A chooser left without a choice gives no positive id, and the label stays empty.
    if (r.Oj_Id > 0) postaviVezu(lblOJ, r.Oj_Id, r.Oj_Naziv);
}

// The partner's name also becomes the location's name.
void F_ZLG_Det::cmdPL_Click() {
    // Clearing the partner leaves the location's name as it is; only a new choice overwrites it.
    if (ocistiVezu(lblPL)) return;
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0) return;
    postaviVezu(lblPL, r.Pl_Id, r.Pl_Naziv);
    txtNaziv->setText(modFont::UnicodeUWin(r.Pl_Naziv));
}

void F_ZLG_Det::cmdFL_Click() {
    if (ocistiVezu(lblFL)) return;
    const F_FL_Izbor::Rezultat r = F_FL_Izbor::Izaberi();
    if (r.Fl_Id > 0) postaviVezu(lblFL, r.Fl_Id, r.Fl_Naziv);
}

void F_ZLG_Det::cmdMesto_Click() {
    if (ocistiVezu(lblMesto)) return;
    // This chooser is made by its name and known here just as a QObject, so the result is read
    // through properties. That has to happen before izbor goes out of scope and deletes the form.
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Mesta_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int id = izbor->property("Mes_Id").toInt();
    if (id > 0) postaviVezu(lblMesto, id, izbor->property("MES_NAZIV").toString());
}

// The location chooser, offering retail locations only (its property "blnMaloprodaja").
void F_ZLG_Det::cmdLager_Click() {
    if (ocistiVezu(lblLager)) return;
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    // Set before the form is shown, so the restriction is in place while the user chooses.
    izbor->setProperty("blnMaloprodaja", true);
    Modalno::PrikaziModalno(izbor.get());
    const int id = izbor->property("Zlg_Id").toInt();
    if (id > 0) postaviVezu(lblLager, id, izbor->property("Zlg_Naziv").toString());
}

// All checks come before the first write to zlg_, so refused input leaves the object as it was.
// Each refusal shows its message and returns with the dialog still open.
void F_ZLG_Det::Snimi() {
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovZLGDet, QStringLiteral("Obavezan redni broj"));
    if (!JeCeoBroj(rbr))
        return modOpsti::PrikaziGresku(kNaslovZLGDet,
                                       QStringLiteral("Redni broj je neispravno une{en"));
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovZLGDet, QStringLiteral("Naziv je obavezan za unos."));
    int redBr = 0;
    // The conversion can throw although JeCeoBroj accepted the text; the user then gets the same
    // message as for a malformed number.
    try {
        redBr = TekstUCeoBroj(rbr);
    } catch (const std::exception&) {
        return modOpsti::PrikaziGresku(kNaslovZLGDet,
                                       QStringLiteral("Redni broj je neispravno une{en"));
    }
    zlg_.lngRbr = redBr;
    // Only the ids of the links are copied back, 0 for an empty one; the link names in zlg_ stay
    // as they were loaded.
    zlg_.lngOjId = idVeze(lblOJ);
    zlg_.lngPlId = idVeze(lblPL);
    zlg_.lngFlId = idVeze(lblFL);
    zlg_.lngMesId = idVeze(lblMesto);
    zlg_.lngZlgIdDiskont = idVeze(lblLager);
    zlg_.strNaziv = modFont::WinUUnicode(txtNaziv->text());
    zlg_.strAdresa = txtAdresa->text();
    zlg_.blnProdCen = chkProdCen->isChecked();
    zlg_.blnTudjaRoba = chkTudjaRoba->isChecked();
    zlg_.blnNasLager = chkNasLager->isChecked();
    zlg_.blnVeleprodaja = chkVeleprodaja->isChecked();
    zlg_.blnMaloprodaja = chkMaloprodaja->isChecked();
    zlg_.blnKomision = chkKomision->isChecked();
    zlg_.blnDiskont = chkDiskont->isChecked();
    zlg_.blnMagacini = chkMagacini->isChecked();
    zlg_.blnAktivan = chkAktivan->isChecked();
    zlg_.blnFinansijski = chkFinansijski->isChecked();
    zlg_.blnLokalni = chkLokalni->isChecked();
    // Stays 0 in view mode, where neither call is made, so the test below returns without saving
    // or closing.
    int id = 0;
    if (EditMod == 2)
        id = zlg_.Dodaj();
    else if (EditMod == 1)
        id = zlg_.Izmeni(Zlg_Id);
    // -1 is reported; another result below 1 leaves the dialog open with no message from here.
    // From 1 up it is the saved id, stored in Zlg_Id before accept() because Prikazi returns that
    // member.
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovZLGDet, QStringLiteral("Greska pri unosu"));
    if (id < 1) return;
    Zlg_Id = id;
    accept();
}

}  // namespace zorel

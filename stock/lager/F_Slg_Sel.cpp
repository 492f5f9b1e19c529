/*
 * Turns a stock filter into controls and back, with the struct sel as the shared state. Ucitaj
 * copies sel into the controls once, the click handlers change labels and options, and procitaj
 * copies the controls back when the user confirms. A label holds the chosen id beside the shown
 * name, with 0 for nothing chosen, and its "..." button clears a filled label or opens a chooser
 * for an empty one. Choosing a location also locks some options, so that goes through postaviLager
 * and ocistiLager. The caller must look at blnSelektovati before using sel, because procitaj can
 * run without the dialog closing.
 */
#include "stock/lager/F_Slg_Sel.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "ui/Aplikacija.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace PoljaSelekcije;

const QDate kBezDatumaSlgSel(1900, 1, 1);
const QString kLagerSlgSel = QStringLiteral("Lager");

// Object name and caption of one radio button; its place in the array passed to opcije becomes its
// value.
struct Dugme {
    const char* ime;
    const char* tekst;
};

// A row of three options; the buttons are given in the order of their values 0, 1, 2.
F_Slg_Sel::Opcije opcije(const char* okvir, const char* naslov, const Dugme (&d)[3]) {
    F_Slg_Sel::Opcije o;
    // Captions here are written in a letter coding where signs such as "{" stand for letters, so
    // they pass through ZaPrikaz before they are shown.
    o.okvir = new QGroupBox(modFont::ZaPrikaz(QLatin1String(naslov)));
    o.okvir->setObjectName(QLatin1String(okvir));
    auto* h = new QHBoxLayout(o.okvir);
    // The button group makes the three buttons exclude one another; the frame owns it, so both go
    // away together.
    auto* grupa = new QButtonGroup(o.okvir);
    for (int i = 0; i < 3; ++i) {
        o.dugme[i] = new QRadioButton(modFont::ZaPrikaz(QLatin1String(d[i].tekst)));
        o.dugme[i]->setObjectName(QLatin1String(d[i].ime));
        grupa->addButton(o.dugme[i], i);
        h->addWidget(o.dugme[i]);
    }
    return o;
}

// The producer's tag: "PL_" and a legal person's id, else "FL_" and a natural person's.
QString oznakaDobavljaca(int pl, int fl) {
    // A legal person wins when both ids are set: (12, 7) gives "PL_12", while (0, 7) gives "FL_7".
    // procitaj takes the number back from the fourth character on, so the prefix has to stay three
    // characters long.
    return pl > 0 ? QStringLiteral("PL_") + QString::number(pl)
                  : QStringLiteral("FL_") + QString::number(fl);
}

// The caption is plain UTF-8 in real letters, unlike those of opcije, so it is not sent through
// ZaPrikaz.
QCheckBox* provera(const char* ime, const char* tekst) {
    auto* c = new QCheckBox(QString::fromUtf8(tekst));
    c->setObjectName(QLatin1String(ime));
    return c;
}

}  // namespace

// The place of the checked button is the value; with none checked the row counts as 2, its last
// option.
int F_Slg_Sel::Opcije::vrednost() const {
    for (int i = 0; i < 3; ++i)
        if (dugme[i]->isChecked()) return i;
    return 2;
}

// A value outside 0 to 2 falls back to the last option, so postavi(7) and postavi(-1) both check
// the third button and the array is not read out of bounds.
void F_Slg_Sel::Opcije::postavi(int v) { dugme[v >= 0 && v <= 2 ? v : 2]->setChecked(true); }

F_Slg_Sel::F_Slg_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Slg_Sel"));
    setWindowTitle(QStringLiteral("Selekcija"));
    auto* g = new QGridLayout;
    int r = 0;
    // Builds one row of label and "..." button and moves r to the next grid row. The lambda and
    // its parameter dugme hide the helpers of the same names, hence the PoljaSelekcije:: prefixes
    // inside.
    const auto veza = [&](QLabel*& l, const char* ime, const char* dugme, const char* natpis,
                          void (F_Slg_Sel::*klik)()) {
        l = PoljaSelekcije::veza(ime, 260);
        QPushButton* b = PoljaSelekcije::dugme(dugme, QStringLiteral("..."));
        g->addWidget(new QLabel(QString::fromUtf8(natpis)), r, 0);
        g->addWidget(red(l, b), r++, 1);
        const QString clan = QLatin1String(dugme) + QStringLiteral("_Click");
        // clan and klik are captured by value because the click comes long after this lambda's
        // arguments are gone. For "cmdZlg" the action is passed on under the name "cmdZlg_Click".
        connect(b, &QPushButton::clicked, this, [this, clan, klik] {
            RadnjaKorisnika(objectName(), clan, [this, klik] { (this->*klik)(); });
        });
    };
    veza(lblLag, "lblLag", "cmdZlg", "Lager:", &F_Slg_Sel::cmdZlg_Click);
    veza(lblTip, "lblTip", "cmdTip", "Tip:", &F_Slg_Sel::cmdTip_Click);
    veza(lblGrupa, "lblGrupa", "cmdGrupa", "Grupa:", &F_Slg_Sel::cmdGrupa_Click);
    veza(lblKategorija, "lblKategorija", "cmdKategorija",
         "Kategorija:", &F_Slg_Sel::cmdKategorija_Click);
    veza(lblDok, "lblDok", "cmdDok", "Dokument:", &F_Slg_Sel::cmdDok_Click);
    veza(lblPorez, "lblPorez", "cmdPorez", "Porez:", &F_Slg_Sel::cmdPorez_Click);
    veza(lblDob, "lblDob", "cmdDob", "Dobavljač:", &F_Slg_Sel::cmdDob_Click);
    dtpOd = new DatumPolje(QStringLiteral("dtpOd"), kBezDatumaSlgSel);
    dtpDo = new DatumPolje(QStringLiteral("dtpDo"), kBezDatumaSlgSel);
    auto* period = new QHBoxLayout;
    period->addWidget(dtpOd);
    period->addWidget(new QLabel(QStringLiteral("do:")));
    period->addWidget(dtpDo);
    g->addWidget(new QLabel(QStringLiteral("Za razdoblje od:")), r, 0);
    g->addLayout(period, r++, 1);

    optStanje =
        opcije("frmStanje",
               "Kolicina:", {{"optVece", "> 0"}, {"optJednako", "= 0"}, {"optSva", "Sva roba"}});
    optNasaRoba =
        opcije("frmTudjaRoba", "Na{a roba:",
               {{"optNasaRobaNe", "Ne"}, {"optNasaRobaDa", "Da"}, {"optNasaRobaNebitno", "Sve"}});
    optNasLager =
        opcije("frmNasLager", "Na{ lager:",
               {{"optNasLagerNe", "Ne"}, {"optNasLagerDa", "Da"}, {"optNasLagerNebitno", "Sve"}});
    optKomision =
        opcije("frmKomisioni", "Komisioni:",
               {{"optKomisionNe", "Ne"}, {"optKomisionDa", "Da"}, {"optKomisionNebitno", "Sve"}});
    optVlasnik =
        opcije("frmVlasnik", "Vlasnik lagera:",
               {{"optVlasnikPL", "PL"}, {"optVlasnikFL", "FL"}, {"optVlasnikNebitno", "Sve"}});
    optEksterni = opcije(
        "frmEksterni", "Eksterni dok.:",
        {{"optEksterniNe", "Ne"}, {"optEksterniDa", "Da"}, {"optEksterniNebitno", "Nebitno"}});
    optLek = opcije("frmLek",
                    "Lek:", {{"optLekNe", "Ne"}, {"optLekDa", "Da"}, {"optLekNebitno", "Sve"}});
    optLista = opcije("frmLista", "Lista:",
                      {{"optListaNegativna", "Negativna"},
                       {"optListaPozitivna", "Pozitivna"},
                       {"optListaSve", "Sve"}});
    // The frames follow the label rows and the period in the same grid, across both columns; r
    // keeps running, so the order of this list is the order on screen.
    for (Opcije* o : {&optStanje, &optNasaRoba, &optNasLager, &optKomision, &optVlasnik,
                      &optEksterni, &optLek, &optLista})
        g->addWidget(o->okvir, r++, 0, 1, 2);

    chkZbirno = provera("chkZbirno", "Zbirno: (zbirne kolicine po svim lagerima)");
    chkPorudzbe = provera("chkPorudzbe", "Porudžbe: (umanjiti za poručene količine)");
    chkRacuni =
        provera("chkRacuni", "Računi: (umanjiti za količine po neproknjiženim izl. računima)");
    chkPlanskaCena =
        provera("chkPlanskaCena", "Planska cena: (prikazati vrednosti po planskim cenama)");
    for (QCheckBox* c : {chkZbirno, chkPorudzbe, chkRacuni, chkPlanskaCena})
        g->addWidget(c, r++, 0, 1, 2);
    // Planned prices exclude the deductions for invoices and orders: ticking the box clears and
    // locks both, unticking unlocks them without bringing the old ticks back. The toggled signal
    // also fires when code changes the box, so the rule holds while Ucitaj fills the dialog.
    connect(chkPlanskaCena, &QCheckBox::toggled, this, [this](bool da) {
        for (QCheckBox* c : {chkRacuni, chkPorudzbe}) {
            if (da) c->setChecked(false);
            c->setEnabled(!da);
        }
    });

    QPushButton* cmdSelektuj = PoljaSelekcije::dugme("cmdSelektuj", QStringLiteral("Selektuj"));
    QPushButton* cmdSve = PoljaSelekcije::dugme("cmdSve", QStringLiteral("Poništi uslov"));
    QPushButton* cmdIzlaz = PoljaSelekcije::dugme("cmdIzlaz", QStringLiteral("Izlaz"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* b : {cmdSelektuj, cmdSve, cmdIzlaz}) dugmad->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(dugmad);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Slg_Sel::cmdSelektuj_Click);
    connect(cmdSve, &QPushButton::clicked, this, &F_Slg_Sel::cmdSve_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &F_Slg_Sel::cmdIzlaz_Click);
}

// Both show() and a modal run pass through here, so the controls are filled before the window
// appears, whichever way it is opened.
void F_Slg_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

// Runs once per dialog object. Set sel before the first showing: a later change to it does not
// reach the controls, and a second showing keeps what the user left there.
void F_Slg_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    // The names in sel are kept in the other letter coding; they are converted here for display
    // and turned back by procitaj.
    const auto unicode = [](const QString& t) { return modFont::UnicodeUWin(t); };
    if (sel.lngZlgId != 0) {
        postavi(lblLag, sel.lngZlgId, unicode(sel.strZlg));
    } else {
        // The only active location of the firm, if there is exactly one.
        const QVector<UslovZLG::Deo> aktivni{UslovZLG::jeste(UslovZLG::Kolona::Aktivan)};
        postavi(lblLag, modLager::DajPodrazumevaniZlgId(aktivni).toInt(),
                unicode(modLager::DajPodrazumevaniNazivLagera(aktivni)));
    }
    postavi(lblTip, sel.lngTrId, unicode(sel.strTr));
    postavi(lblGrupa, sel.lngGrpId, unicode(sel.strGrp));
    postavi(lblKategorija, sel.lngGrpIdKategorija, unicode(sel.strKategorija));
    postavi(lblDok, sel.lngDokId, unicode(sel.strDok));
    postavi(lblPorez, sel.lngPorId, unicode(sel.strPor));
    // The producer has two possible kinds of id, so its label keeps a text tag instead of a plain
    // number; it is emptied first so that no old producer stays when neither id is set.
    lblDob->clear();
    lblDob->setProperty("Tag", QString());
    if (sel.lngPlId > 0 || sel.lngFlId > 0) {
        lblDob->setProperty("Tag", oznakaDobavljaca(sel.lngPlId, sel.lngFlId));
        lblDob->setText(unicode(sel.strDob));
    }
    dtpOd->postavi(sel.dtOd);
    dtpDo->postavi(sel.dtDo);
    optStanje.postavi(sel.bytStanje);
    optNasaRoba.postavi(sel.bytNasaRoba);
    optNasLager.postavi(sel.bytNasLager);
    optKomision.postavi(sel.bytKomisioni);
    optVlasnik.postavi(sel.bytVlasnik);
    optEksterni.postavi(sel.bytEksterni);
    optLek.postavi(sel.bytLek);
    optLista.postavi(sel.bytLista);
    chkZbirno->setChecked(sel.blnZbirno);
    chkZbirno->setEnabled(sel.lngZlgId == 0);
    chkPorudzbe->setChecked(sel.blnPorudzbe);
    chkRacuni->setChecked(sel.blnRacuni);
    // Set after the two boxes above, so a selection with planned prices ends with orders and
    // invoices cleared even if sel had them on.
    chkPlanskaCena->setChecked(sel.blnPlanskaCena);
    blnSelektovati = false;
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

// The chooser is driven by property names alone, so its class need not be known here. A missing or
// negative id comes back as 0. The name is written even when nothing was chosen, so callers must
// test the returned id before using it.
int IzaberiSifru(const char* ime, const char* id, const char* naziv, QString& izabrano,
                 const QVariantMap& ulaz) {
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QLatin1String(ime));
    if (!izbor) {
        modMetod::MeniNijeDefinisan();
        return 0;
    }
    // Inputs have to be set before the chooser is shown; the results are read after it closes,
    // while the pointer still keeps it alive.
    for (auto it = ulaz.constBegin(); it != ulaz.constEnd(); ++it)
        izbor->setProperty(it.key().toLatin1().constData(), it.value());
    Modalno::PrikaziModalno(izbor.get());
    const int r = izbor->property(id).toInt();
    izabrano = modFont::UnicodeUWin(izbor->property(naziv).toString());
    return r > 0 ? r : 0;
}

// Summing over locations has no meaning for a single one, so "Zbirno" is cleared and locked. The
// rows for consignment and own goods are set to 2 ("Sve") and locked as well, until ocistiLager
// frees them.
void F_Slg_Sel::postaviLager(int id, const QString& naziv, bool prodCen, bool veleprodaja) {
    postavi(lblLag, id, naziv);
    sel.blnProdCena = prodCen;
    sel.blnVeleprodaja = veleprodaja;
    chkZbirno->setChecked(false);
    chkZbirno->setEnabled(false);
    chkPorudzbe->setChecked(false);
    chkPorudzbe->setEnabled(true);
    optKomision.postavi(2);
    optNasaRoba.postavi(2);
    optKomision.okvir->setEnabled(false);
    optNasaRoba.okvir->setEnabled(false);
}

// Undoes the locks of postaviLager but leaves both option rows at the value they have. The price
// and wholesale flags in sel need no reset here, since procitaj works them out again.
void F_Slg_Sel::ocistiLager() {
    postavi(lblLag, 0, {});
    chkZbirno->setEnabled(true);
    chkPorudzbe->setChecked(false);
    chkPorudzbe->setEnabled(false);
    optKomision.okvir->setEnabled(true);
    optNasaRoba.okvir->setEnabled(true);
}

void F_Slg_Sel::cmdZlg_Click() {
    // A filled label is cleared by the first click; the chooser opens on the next one.
    if (idIz(lblLag) > 0) return ocistiLager();
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get());
    if (!izbor) return modMetod::MeniNijeDefinisan();
    // The register's retail location and those that supply it.
    if (sesija().lngZlgRedBr >= 1) {
        clsZLG zlg;
        izbor->strWhere = {
            UslovZLG::lagerIliDiskont(zlg.NadjiZlgIdPoRednomBroju(sesija().lngZlgRedBr, false, 0))};
    }
    Modalno::PrikaziModalno(izbor);
    // Closing the chooser without a choice leaves the label and the options as they were.
    if (izbor->Zlg_Id <= 0) return;
    postaviLager(izbor->Zlg_Id, modFont::UnicodeUWin(izbor->Zlg_Naziv), izbor->blnProdCen,
                 izbor->Zlg_Veleprodaja);
}

// Groups are chosen within a type, so a group picked under the former type must not outlive it;
// both branches that change the type therefore empty the group label.
void IzaberiTip(QLabel* lblTip, QLabel* lblGrupa) {
    if (idIz(lblTip) > 0) {
        postavi(lblTip, 0, {});
        postavi(lblGrupa, 0, {});
        return;
    }
    QString naziv;
    const int id = IzaberiSifru("F_Tip_Robe_Izbor", "Tr_Id", "Tr_NAZIV", naziv);
    if (id <= 0 || id == idIz(lblTip)) return;
    postavi(lblTip, id, naziv);
    postavi(lblGrupa, 0, {});
}

// Serves both groups and categories, which differ in the target label and in lngTip. Clearing
// comes before the check of the type, so a filled label can be emptied even when no type is
// chosen.
void IzaberiGrupu(const QLabel* lblTip, QLabel* lblGrupa, int lngTip) {
    if (idIz(lblGrupa) > 0) return postavi(lblGrupa, 0, {});
    if (idIz(lblTip) <= 0) return;
    QString naziv;
    QVariantMap ulaz{{QStringLiteral("Tr_Id"), idIz(lblTip)}};
    // With lngTip 0 the property is not sent at all and the chooser keeps its own initial value;
    // for a category it receives 1.
    if (lngTip != 0) ulaz.insert(QStringLiteral("lngTip"), lngTip);
    const int id = IzaberiSifru("F_Grp_Izbor", "Grp_Id", "Grp_NAZIV", naziv, ulaz);
    if (id > 0) postavi(lblGrupa, id, naziv);
}

void F_Slg_Sel::cmdTip_Click() { IzaberiTip(lblTip, lblGrupa); }
void F_Slg_Sel::cmdGrupa_Click() { IzaberiGrupu(lblTip, lblGrupa, 0); }
void F_Slg_Sel::cmdKategorija_Click() { IzaberiGrupu(lblTip, lblKategorija, 1); }

void F_Slg_Sel::cmdDok_Click() {
    if (idIz(lblDok) > 0) return postavi(lblDok, 0, {});
    QString naziv;
    const int id = IzaberiSifru("F_Dokument_Izbor", "Dok_Id", "Dok_Naziv", naziv);
    if (id > 0) postavi(lblDok, id, naziv);
}

void F_Slg_Sel::cmdPorez_Click() {
    if (idIz(lblPorez) > 0) return postavi(lblPorez, 0, {});
    QString naziv;
    const int id = IzaberiSifru("F_Porez_Izbor", "Por_Id", "Por_Opis", naziv);
    if (id > 0) postavi(lblPorez, id, naziv);
}

// Works like the other "..." buttons, but tests the text tag, since one chooser may return either
// a legal or a natural person.
void F_Slg_Sel::cmdDob_Click() {
    if (!lblDob->property("Tag").toString().isEmpty()) {
        lblDob->setProperty("Tag", QString());
        lblDob->clear();
        return;
    }
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_PLFL_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    izbor->setProperty("bytIno", 2);
    Modalno::PrikaziModalno(izbor.get());
    const int pl = izbor->property("Pl_Id").toInt(), fl = izbor->property("Fl_Id").toInt();
    // Both ids at zero or below mean that nothing was chosen, and the label stays empty.
    if (pl <= 0 && fl <= 0) return;
    lblDob->setProperty("Tag", oznakaDobavljaca(pl, fl));
    lblDob->setText(modFont::UnicodeUWin(izbor->property("Naziv").toString()));
}

void F_Slg_Sel::cmdSve_Click() {
    ocistiLager();
    postavi(lblTip, 0, {});
    postavi(lblGrupa, 0, {});
    // The period becomes the current year up to today: pressed on 15 May it runs from 1 January to
    // 15 May, so it passes the same-year check of cmdSelektuj_Click.
    const QDate danas = Sat::danas();
    dtpOd->postavi(QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0)));
    dtpDo->postavi(QDateTime(danas, QTime(0, 0)));
    optStanje.postavi(2);
}

// A name is taken over only together with a positive id, so sel does not carry the text of a
// choice that was cleared.
void F_Slg_Sel::procitaj() {
    const auto tekst = [](const QLabel* l) { return modFont::WinUUnicode(l->text()); };
    sel.lngZlgId = idIz(lblLag);
    sel.strZlg = sel.lngZlgId > 0 ? tekst(lblLag) : QString();
    sel.lngTrId = idIz(lblTip);
    sel.strTr = sel.lngTrId > 0 ? tekst(lblTip) : QString();
    sel.lngGrpId = idIz(lblGrupa);
    sel.strGrp = sel.lngGrpId > 0 ? tekst(lblGrupa) : QString();
    sel.lngGrpIdKategorija = idIz(lblKategorija);
    sel.strKategorija = sel.lngGrpIdKategorija > 0 ? tekst(lblKategorija) : QString();
    sel.lngDokId = idIz(lblDok);
    sel.strDok = sel.lngDokId > 0 ? tekst(lblDok) : QString();
    sel.lngPorId = idIz(lblPorez);
    sel.strPor = sel.lngPorId > 0 ? tekst(lblPorez) : QString();
    const QString dob = lblDob->property("Tag").toString();
    // The prefix decides which id is filled: "PL_12" gives lngPlId 12 and lngFlId 0, and an empty
    // tag gives 0 for both.
    sel.lngPlId = dob.startsWith(QLatin1String("PL_")) ? dob.mid(3).toInt() : 0;
    sel.lngFlId = dob.startsWith(QLatin1String("FL_")) ? dob.mid(3).toInt() : 0;
    sel.strDob = sel.lngPlId > 0 || sel.lngFlId > 0 ? tekst(lblDob) : QString();
    // The period as typed: an end before the start is handed back as it is.
    sel.dtOd = dtpOd->vrednost();
    sel.dtDo = dtpDo->vrednost();
    sel.bytStanje = optStanje.vrednost();
    sel.bytNasaRoba = optNasaRoba.vrednost();
    sel.bytNasLager = optNasLager.vrednost();
    sel.bytKomisioni = optKomision.vrednost();
    sel.bytVlasnik = optVlasnik.vrednost();
    sel.bytEksterni = optEksterni.vrednost();
    sel.bytLek = optLek.vrednost();
    sel.bytLista = optLista.vrednost();
    sel.blnZbirno = chkZbirno->isChecked();
    sel.blnPorudzbe = chkPorudzbe->isChecked();
    sel.blnRacuni = chkRacuni->isChecked();
    sel.blnPlanskaCena = chkPlanskaCena->isChecked();
    // Both flags are read afresh from the location's record, which also covers a location that
    // came from sel or from the default and not through the chooser. With no location, or when the
    // record can't be loaded, they stay false.
    sel.blnProdCena = sel.blnVeleprodaja = false;
    clsZLG zlg;
    if (sel.lngZlgId > 0 && zlg.PostaviSvojstva(sel.lngZlgId)) {
        sel.blnProdCena = zlg.blnProdCen;
        sel.blnVeleprodaja = zlg.blnVeleprodaja;
    }
}

// Checks run from the cheapest to the last question, and accept() is reached only when none of
// them sends the user back.
void F_Slg_Sel::cmdSelektuj_Click() {
    // With a register number of 1 or more in the session a location is required. The label is
    // empty here, so cmdZlg_Click opens the chooser instead of clearing; the user then has to
    // press the button again.
    if (sesija().lngZlgRedBr >= 1 && idIz(lblLag) <= 0) {
        modOpsti::PrikaziPoruku(2, 2, kLagerSlgSel, QStringLiteral("Morate odabrati lager!"));
        cmdZlg_Click();
        return;
    }
    // Only the years are compared: 31 December to 1 January asks, 1 January to 31 December of one
    // year does not. The question is skipped when either date is invalid, and an answer other than
    // 6 keeps the dialog open.
    const QDateTime od = dtpOd->vrednost(), kraj = dtpDo->vrednost();
    if (od.isValid() && kraj.isValid() && od.date().year() != kraj.date().year() &&
        modOpsti::PrikaziPoruku(
            3, 3, kLagerSlgSel,
            QStringLiteral(
                "Period bi trebao biti u istoj godini! @elite li ipak izvr{iti selekciju?")) != 6)
        return;
    // SaDonosom judges the filled struct, so the controls must be read first. If the user then
    // goes back to pick a location, sel already holds the new values while blnSelektovati is still
    // false.
    procitaj();
    if (sel.lngZlgId == 0 && PregledLagera::SaDonosom(sel)) {
        modOpsti::PrikaziPoruku(
            2, 2, kLagerSlgSel,
            QStringLiteral(
                "Opcija sa donosom je vremenski zahtevna. Bilo bi dobro da odaberete lager!"));
        if (modOpsti::PrikaziPoruku(3, 3, kLagerSlgSel,
                                    QStringLiteral("@elite li odabrati lager?")) == 6)
            return;
    }
    blnSelektovati = true;
    accept();
}

// sel is not restored here; the false flag is what tells the caller to ignore it.
void F_Slg_Sel::cmdIzlaz_Click() {
    blnSelektovati = false;
    reject();
}

}  // namespace zorel

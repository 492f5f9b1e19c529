/*
 * Shows stock balances for a chosen location, warehouse, type, group and article, with the dialog
 * that makes the choice. Both classes use one coding for a level: a positive id is that one item,
 * -1 takes every value and 0 stands for "Bez". Show runs the first selection, Selekcija passes the
 * values to the dialog and back through StanjeZaliha, and UcitajListu then queries, reshapes the
 * columns and refills the grid and the status panels. Print and export work from the rows of the
 * grid, not from a new query.
 */
#include "stock/lager/F_Stavke_Magacina_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "stock/lager/F_SLG.h"
#include "stock/lager/F_Slg_Sel.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/Aplikacija.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace PoljaSelekcije;
using StanjeZaliha::Nivo;

const QString kNaslovStavkeMagacinaLista = QStringLiteral("Stanje zaliha");
// Width of a level's column once the selection has fixed that level, so its repeated value takes
// little room.
constexpr int kUsko = 30;

struct KolonaStavkeMagacinaLista {
    const char* polje;
    const char* naslov;
    int sirina;
};
// The order is fixed by koloneStavkeMagacinaLista: the first seven columns belong to levels and
// the last two are the numbers. Moving a row here means changing nivoi and the limit of 7 there.
const KolonaStavkeMagacinaLista kKoloneStavkeMagacinaLista[] = {
    {"Zlg_Naziv", "Lager", 1500},
    {"Mag_Naziv", "Magacin", 1500},
    {"Tr_Naziv", "Tip robe", 1300},
    {"Grp_Naziv", "Grupa robe", 1500},
    {"ROB_SIFRA", "[ifra robe", 1000},
    {"ROB_NAZIV", "Naziv robe/materijala", 2800},
    {"Rob_Jm", "Jm", 450},
    {"Stanje", "Stanje", 1100},
    {"Vrednost", "Vrednost", 1300},
};

// The columns for a selection: a level's column keeps its width only when it takes every value.
modRs::KoloneGrida koloneStavkeMagacinaLista(const StanjeZaliha::Selekcija& sel) {
    // Entry i is the level of column i; the article's id stands three times, for its code, name
    // and unit.
    const int nivoi[] = {sel.lngZlgId, sel.lngMagId, sel.lngTrId, sel.lngGrpId,
                         sel.lngRobId, sel.lngRobId, sel.lngRobId};
    modRs::KoloneGrida k;
    for (int i = 0; i < 9; ++i) {
        const KolonaStavkeMagacinaLista& c = kKoloneStavkeMagacinaLista[i];
        const bool broj = i >= 7;
        // nivoi has seven entries, so the test of broj must come first to keep columns 7 and 8
        // from reading past its end. With lngTrId 5 and the other levels at -1, just "Tip robe"
        // shrinks to 30; a level at 0 shrinks too.
        const bool uska = !broj && nivoi[i] != -1;
        k.push_back({QLatin1String(c.polje), QLatin1String(c.naslov), uska ? kUsko : c.sirina, true,
                     broj ? modRs::Poravnanje::Desno : modRs::Poravnanje::Opste,
                     broj ? s("##,##0.00") : QString(), uska});
    }
    return k;
}

}  // namespace

// ---- F_Stavke_Magacina_Sel

F_Stavke_Magacina_Sel::F_Stavke_Magacina_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_Stavke_Magacina_Sel"));
    setWindowTitle(s("selekcija"));
    auto* l = new QVBoxLayout(this);
    napraviOkvir(l, Nivo::Lager, "Lager:", "optLager", "lblLag", "cmdZlg", "Jedan");
    napraviOkvir(l, Nivo::Magacin, "Magacin:", "OptMagacin", "lblMagacin", "cmdMagacin", "Jedan");
    napraviOkvir(l, Nivo::Tip, "Tip robe:", "OptTip", "lblTip", "cmdTip", "Jedan");
    napraviOkvir(l, Nivo::Grupa, "Grupa robe:", "OptGrupa", "lblGrupa", "cmdGrupa", "Jedna");
    napraviOkvir(l, Nivo::Roba, "Roba:", "optRoba", "lblRoba", "cmdRoba", "Jedna");
    // napraviOkvir writes "Svi" on the first button of a frame; the word for goods needs another
    // ending.
    okviri_[int(Nivo::Roba)].svi->setText(s("Sva"));
    auto* vrsta = new QGroupBox;
    auto* h = new QHBoxLayout(vrsta);
    auto* g = new QButtonGroup(vrsta);
    // The number in a button's name is its place, not its value: OptCijaRoba_0 (own) is stored as
    // 1, OptCijaRoba_1 (others') as 0 and OptCijaRoba_2 as -1 in lngCijaRoba.
    int i = 0;
    for (QRadioButton** o : {&optNasa_, &optTudja_, &optSva_}) {
        *o = new QRadioButton(i == 0 ? s("Naša") : i == 1 ? s("Tuđa") : s("Sva"));
        (*o)->setObjectName(s("OptCijaRoba_") + QString::number(i++));
        g->addButton(*o);
        h->addWidget(*o);
    }
    l->addWidget(vrsta);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    QPushButton* odaberi = PoljaSelekcije::dugme("cmdOdaberi", s("Selektuj"));
    QPushButton* odustani = PoljaSelekcije::dugme("cmdOdustani", s("Odustani"));
    dugmad->addWidget(odaberi);
    dugmad->addWidget(odustani);
    l->addLayout(dugmad);
    connect(odaberi, &QPushButton::clicked, this, &F_Stavke_Magacina_Sel::cmdOdaberi_Click);
    connect(odustani, &QPushButton::clicked, this, &F_Stavke_Magacina_Sel::cmdOdustani_Click);
}

// Builds one level's frame and stores its controls in okviri_ under the level's number, where
// okvir(n) finds them for the other methods. It has to run for a level before anything reads that
// level.
void F_Stavke_Magacina_Sel::napraviOkvir(QVBoxLayout* l, Nivo n, const char* naslov,
                                         const char* opcije, const char* lbl,
                                         const char* imeDugmeta, const char* jedan) {
    auto* okvir = new QGroupBox(QLatin1String(naslov));
    auto* h = new QHBoxLayout(okvir);
    auto* g = new QButtonGroup(okvir);
    Okvir& o = okviri_[int(n)];
    const char* const tekstovi[] = {"Svi", jedan, "Bez"};
    // Addresses of the three members, so the loop can create the buttons and fill the struct in
    // the order Svi, one, Bez.
    QRadioButton** dugmad[] = {&o.svi, &o.jedan, &o.bez};
    for (int i = 0; i < 3; ++i) {
        *dugmad[i] = new QRadioButton(QLatin1String(tekstovi[i]));
        (*dugmad[i])->setObjectName(QLatin1String(opcije) + QLatin1Char('_') + QString::number(i));
        g->addButton(*dugmad[i]);
        h->addWidget(*dugmad[i]);
        // clicked fires for the user's click but not for setChecked, so prikazi and dugme can
        // check a button without opening a chooser. Button 1 is the one that asks for an item.
        connect(*dugmad[i], &QRadioButton::clicked, this, [this, n, i] { opcija(n, i == 1); });
    }
    o.lbl = veza(lbl, 220);
    // The prefix is needed because the member dugme(Nivo) hides the helper of the same name.
    QPushButton* b = PoljaSelekcije::dugme(imeDugmeta, s("..."));
    h->addWidget(red(o.lbl, b));
    l->addWidget(okvir);
    const QString clan = QLatin1String(imeDugmeta) + s("_Click");
    connect(b, &QPushButton::clicked, this,
            [this, clan, n] { RadnjaKorisnika(objectName(), clan, [this, n] { dugme(n); }); });
}

void F_Stavke_Magacina_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

// Turns a stored value into controls: 12 looks up the name and checks the middle button, -1 checks
// "Svi" and 0 checks "Bez", both with an empty label. vrednost does the reverse.
void F_Stavke_Magacina_Sel::prikazi(Nivo n, int id) {
    const Okvir& o = okvir(n);
    if (id > 0) {
        postavi(o.lbl, id, modFont::UnicodeUWin(StanjeZaliha::Naziv(n, id)));
        o.jedan->setChecked(true);
    } else {
        postavi(o.lbl, 0, {});
        (id < 0 ? o.svi : o.bez)->setChecked(true);
    }
}

// Fills the controls from the public fields once, at the first showing, so postaviSelekciju has to
// be called before that.
void F_Stavke_Magacina_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    blnSelektovati = false;
    prikazi(Nivo::Lager, lngZlgId);
    prikazi(Nivo::Magacin, lngMagId);
    prikazi(Nivo::Tip, lngTrId);
    prikazi(Nivo::Grupa, lngGrpId);
    prikazi(Nivo::Roba, lngRobId);
    (lngCijaRoba == 1 ? optNasa_ : lngCijaRoba == 0 ? optTudja_ : optSva_)->setChecked(true);
    modForm::PodesiFormu(this, false);
}

// Opens the chooser of the level and returns the id, or 0 when nothing was chosen or the chooser
// can't be made. The name may be written even with 0, so callers look at the id first.
int F_Stavke_Magacina_Sel::izaberi(Nivo n, QString& naziv) {
    switch (n) {
        case Nivo::Lager: {
            std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
            auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get());
            if (!izbor) {
                modMetod::MeniNijeDefinisan();
                return 0;
            }
            Modalno::PrikaziModalno(izbor);
            naziv = modFont::UnicodeUWin(izbor->Zlg_Naziv);
            return izbor->Zlg_Id > 0 ? izbor->Zlg_Id : 0;
        }
        case Nivo::Magacin:
            return IzaberiSifru("F_Magacin_Izbor", "Mag_Id", "Mag_NAZIV", naziv);
        case Nivo::Tip:
            return IzaberiSifru("F_Tip_Robe_Izbor", "Tr_Id", "Tr_NAZIV", naziv);
        case Nivo::Grupa: {
            // Groups only within a chosen type.
            const int tip = idIz(okvir(Nivo::Tip).lbl);
            // Without a type no chooser opens, and the caller sees the same 0 as after a cancelled
            // one.
            if (tip <= 0) return 0;
            return IzaberiSifru("F_Grp_Izbor", "Grp_Id", "Grp_NAZIV", naziv, {{s("Tr_Id"), tip}});
        }
        case Nivo::Roba: {
            const int id = IzaberiSifru("F_Roba_Izbor", "Rob_Id", "Rob_NAZIV", naziv);
            return id;
        }
    }
    return 0;
}

// The "..." button works as a switch: a filled label is emptied and the level goes back to "Svi",
// an empty one opens the chooser. A cancelled choice changes neither the label nor the buttons.
void F_Stavke_Magacina_Sel::dugme(Nivo n) {
    const Okvir& o = okvir(n);
    if (idIz(o.lbl) > 0) {
        postavi(o.lbl, 0, {});
        o.svi->setChecked(true);
        return;
    }
    QString naziv;
    const int id = izaberi(n, naziv);
    if (id <= 0) return;
    postavi(o.lbl, id, naziv);
    o.jedan->setChecked(true);
}

// The user's click on a radio button: "Svi" and "Bez" drop the item held in the label. Clicking
// the middle button again while an item is present keeps it and does not ask a second time.
void F_Stavke_Magacina_Sel::opcija(Nivo n, bool jedan) {
    const Okvir& o = okvir(n);
    if (!jedan) return postavi(o.lbl, 0, {});
    if (idIz(o.lbl) > 0) return;
    QString naziv;
    const int id = izaberi(n, naziv);
    if (id > 0) postavi(o.lbl, id, naziv);
}

// The id in the label goes before the buttons; with an empty label "Svi" gives -1 and "Bez" gives
// 0.
int F_Stavke_Magacina_Sel::vrednost(Nivo n) const {
    const Okvir& o = okvir(n);
    if (const int id = idIz(o.lbl); id > 0) return id;
    return o.svi->isChecked() ? -1 : 0;
}

// The fields follow the controls only after cmdOdaberi_Click, so read the selection once the
// dialog has been confirmed.
StanjeZaliha::Selekcija F_Stavke_Magacina_Sel::selekcija() const { return StanjeZaliha::Iz(*this); }

void F_Stavke_Magacina_Sel::postaviSelekciju(const StanjeZaliha::Selekcija& v) {
    StanjeZaliha::Postavi(*this, v);
}

// These named entry points do the same as the "..." buttons, which call dugme directly inside
// RadnjaKorisnika.
void F_Stavke_Magacina_Sel::cmdZlg_Click() { dugme(Nivo::Lager); }
void F_Stavke_Magacina_Sel::cmdMagacin_Click() { dugme(Nivo::Magacin); }
void F_Stavke_Magacina_Sel::cmdTip_Click() { dugme(Nivo::Tip); }
void F_Stavke_Magacina_Sel::cmdGrupa_Click() { dugme(Nivo::Grupa); }
void F_Stavke_Magacina_Sel::cmdRoba_Click() { dugme(Nivo::Roba); }

// Copies the controls to the fields before raising the flag; on cancel the fields keep the values
// the caller put in.
void F_Stavke_Magacina_Sel::cmdOdaberi_Click() {
    lngZlgId = vrednost(Nivo::Lager);
    lngMagId = vrednost(Nivo::Magacin);
    lngTrId = vrednost(Nivo::Tip);
    lngGrpId = vrednost(Nivo::Grupa);
    lngRobId = vrednost(Nivo::Roba);
    lngCijaRoba = optNasa_->isChecked() ? 1 : optTudja_->isChecked() ? 0 : -1;
    blnSelektovati = true;
    accept();
}

void F_Stavke_Magacina_Sel::cmdOdustani_Click() {
    blnSelektovati = false;
    reject();
}

// ---- F_Stavke_Magacina_Lista

F_Stavke_Magacina_Lista::F_Stavke_Magacina_Lista(QWidget* parent)
    : Registar({.ime = s("F_Stavke_Magacina_Lista"),
                .naslov = kNaslovStavkeMagacinaLista,
                .kolone = koloneStavkeMagacinaLista({}),
                .filteri = {s("Zlg_Naziv"), s("Mag_Naziv"), s("Tr_Naziv"), s("Grp_Naziv"),
                            s("Rob_Sifra"), s("Rob_Naziv")},
                .sume = s("Stanje,Vrednost"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Kartica")},
                .stalneKolone = true,
                .izborKolona = false},
               parent) {
    // Gives Lista() a record set to clone before the first selection has been made.
    lista_ = StanjeZaliha::Redovi(RecordSet(), {});
    // The order of this vector is the order of the texts from StanjeZaliha::Paneli, since
    // UcitajListu pairs them by index. Panel2 is looked up by name and may be null, which that
    // loop checks for.
    paneliStatusa_.push_back(findChild<QLabel*>(s("Panel2")));
    for (const char* p : {"Panel3", "Panel4", "Panel5", "Panel6", "Panel7"})
        paneliStatusa_.push_back(panelStatusa(p));
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Selekcija"), [this] { Selekcija(); }); });
    napraviMenije();
}

F_Stavke_Magacina_Lista::~F_Stavke_Magacina_Lista() = default;

void F_Stavke_Magacina_Lista::napraviMenije() {
    QMenu* roba = meniNaTraci("mnuRoba", "Roba..");
    stavkaMenija(roba, "mnuDodaj", "Dodaj");
    stavkaMenija(roba, "mnuIzmeni", "Izmena ");
    stavkaMenija(roba, "mnuBrisi", "Brisanje");
    QMenu* izvoz = roba->addMenu(s("Izvoz "));
    // The submenu comes straight from addMenu and not from stavkaMenija, so its right and its
    // object name are set by hand.
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(
        roba, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        roba, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarticaRobe", "Kartica robe");
    izlazNaTraci();
}

StanjeZaliha::Selekcija F_Stavke_Magacina_Lista::selekcija() const {
    return StanjeZaliha::Iz(*this);
}

void F_Stavke_Magacina_Lista::Show() {
    // Worked out before PrvaSelekcija receives ucitan_. On the first opening ownership is set to
    // -1, so the dialog starts at "Sva"; later openings keep the last choice.
    const bool prvi = !ucitan_ && !isVisible();
    if (prvi) lngCijaRoba = -1;
    // Selekcija returns nothing, so a cancelled dialog is recognised by the session's blnOdustao.
    // If PrvaSelekcija gives false, the window is not shown.
    if (!PrvaSelekcija(this, ucitan_, [this] {
            Selekcija();
            return !sesija().blnOdustao;
        }))
        return;
    Registar::Show();
    setWindowTitle(kNaslovStavkeMagacinaLista);
}

// The dialog starts from the current selection. On cancel the fields and the loaded rows stay as
// they are and just the session flag tells the caller.
void F_Stavke_Magacina_Lista::Selekcija() {
    F_Stavke_Magacina_Sel d(this);
    d.postaviSelekciju(selekcija());
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) {
        sesija().blnOdustao = true;
        return;
    }
    StanjeZaliha::Postavi(*this, d.selekcija());
    UcitajListu();
}

void F_Stavke_Magacina_Lista::UcitajListu() {
    const StanjeZaliha::Selekcija sel = selekcija();
    // A failed query has shown the error report (DBAccess); the grid is then empty.
    const bool ucitano =
        sm_.IzlistajStanje(lngZlgId, lngMagId, lngTrId, lngGrpId, lngRobId, lngCijaRoba);
    lista_ = StanjeZaliha::Redovi(ucitano ? sm_.rsStanje : RecordSet(), sel);
    // Rows and columns are both replaced before Ucitaj(), so the grid is refilled with widths that
    // match the new selection.
    postaviKolone(koloneStavkeMagacinaLista(sel));
    Ucitaj();
    paneli_ = StanjeZaliha::Paneli(sel);
    // Stops at the shorter of the two lists, so a differing number of panels and texts does no
    // harm.
    for (size_t i = 0; i < paneliStatusa_.size() && i < size_t(paneli_.size()); ++i)
        if (paneliStatusa_[i]) paneliStatusa_[i]->setText(paneli_[int(i)]);
}

// Hands out a clone, so lista_ stays with the screen as the result of the last query.
RecordSet F_Stavke_Magacina_Lista::Lista() { return lista_.Clone(); }

RecordSet F_Stavke_Magacina_Lista::Labele() { return StanjeZaliha::Labele(paneli_); }

// Takes rows and columns from the grid, so the paper matches the screen; an empty grid prints
// nothing. Afterwards the screen goes to the first row, as it does after the export.
void F_Stavke_Magacina_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    modStampa::ParametriListe p;
    p.naslov = kNaslovStavkeMagacinaLista;
    p.labele = Labele();
    p.sume = s("Stanje,Vrednost");
    modStampa::StampajListu(redovi, modRs::Kolone(grid()), p);
    Prvi();
}

void F_Stavke_Magacina_Lista::UExcel() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()), s("Lager"),
                          Labele());
    Prvi();
}

void F_Stavke_Magacina_Lista::keyPressEvent(QKeyEvent* e) {
    // F8 is accepted with no action, which keeps it from both KljucEkranaLagera and the base
    // class. Other keys go to the stock screens' shared handler first and reach Registar only if
    // that one returns false.
    if (e->key() == Qt::Key_F8) return e->accept();
    if (!KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) Registar::keyPressEvent(e);
}

}  // namespace zorel

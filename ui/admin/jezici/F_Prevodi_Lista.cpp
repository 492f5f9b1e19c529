/*
 * Shows the phrases with their translations in one chosen language and opens F_Prevodi_Det to edit
 * them. Lista settles the language on its first run and copies the rows of clsJezici into a record
 * set of its own. After an add or a change only the affected row is read again and handed to the
 * register. The list, the single-row read and the dialog share jzId_, so the language must be
 * chosen before they run.
 */
#include "ui/admin/jezici/F_Prevodi_Lista.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "ui/admin/jezici/F_Jezici_Izbor.h"
#include "ui/admin/jezici/F_Prevodi_Det.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;
const QString kNaslovPrevodiLista = QStringLiteral("Labele");

// One layout serves both the full list and a single re-read row, so that a row from procitaj has
// the same fields as the rows of Lista.
RecordSet noviSkup() {
    return RecordSet::napravi({{QStringLiteral("Lbl_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Lbl_Naziv"), AdoTip::adVarWChar, 500},
                               {QStringLiteral("Prev_Tekst"), AdoTip::adVarWChar, 500}});
}

// Copies only the current row of izvor; moving through izvor is left to the caller.
void dodaj(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("Lbl_Id"), izvor.value(QStringLiteral("Lbl_Id")));
    cilj.setValue(QStringLiteral("Lbl_Naziv"),
                  DajTekstPolja(izvor.value(QStringLiteral("Lbl_NAZIV"))));
    cilj.setValue(QStringLiteral("Prev_Tekst"),
                  DajTekstPolja(izvor.value(QStringLiteral("Prev_Tekst"))));
    cilj.Update();
}

}  // namespace

F_Prevodi_Lista::F_Prevodi_Lista(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Prevodi_Lista"),
           .naslov = kNaslovPrevodiLista,
           .kolone = {{"Lbl_Naziv", "Naziv", 4500}, {"Prev_Tekst", "Prevod", 4500}},
           .filteri = {QStringLiteral("Lbl_NAZIV"), QStringLiteral("Prev_Tekst")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Filter"), QStringLiteral("Stampa"),
                      QStringLiteral("Selekcija"), QStringLiteral("Prvi"),
                      QStringLiteral("Prethodni"), QStringLiteral("Sledeci"),
                      QStringLiteral("Zadnji")}},
          parent) {
    // The base constructor must already have built Toolbar1 with its actions. The button is found
    // by object name, so this text has to agree with the entry in dugmad.
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    for (QAction* a : toolbar->actions())
        if (a->objectName() == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this, &F_Prevodi_Lista::PromeniJezik);

    auto* meni = new QMenu(this);
    stavkaMenija(meni, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(meni, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(meni, "mnuBrisi", "Brisi", "Brisi");
    QMenu* izvoz = meni->addMenu(QStringLiteral("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->setObjectName(QStringLiteral("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", "Excel");
    stavkaMenija(meni, "mnuStampa", "Stampa", "Stampa");
    QAction* izlaz1 = meni->addAction(QStringLiteral("Izlaz"));
    izlaz1->setObjectName(QStringLiteral("mnuIzlaz1"));
    connect(izlaz1, &QAction::triggered, this, &QWidget::close);
    QAction* prevod = toolbar->addAction(QStringLiteral("Prevod.."));
    prevod->setObjectName(QStringLiteral("mnuPrevod"));
    prevod->setMenu(meni);
    izlazNaTraci();
}

// An id below 1 means that nothing was chosen, and the session's language is taken. Picking id 3
// sets jzId_ to 3; leaving the picker sets it to lngJzId, even if another language was shown
// before.
void F_Prevodi_Lista::izaberiJezik() {
    IzborOkvir izbor(F_Jezici_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    if (izbor.property("Jz_Id").toInt() < 1) {
        jzId_ = sesija().lngJzId;
        jezik_ = sesija().strJezik;
    } else {
        jzId_ = izbor.property("Jz_Id").toInt();
        jezik_ = izbor.property("Jz_Naziv").toString();
    }
    // Set even when the picker was left without a choice, so that later loads do not ask again.
    izabran_ = true;
}

void F_Prevodi_Lista::PromeniJezik() {
    izaberiJezik();
    // By now izabran_ is true, so Lista does not open the picker a second time.
    Ucitaj();
}

RecordSet F_Prevodi_Lista::Lista() {
    if (!izabran_) izaberiJezik();
    RecordSet rs = noviSkup();
    jezici_.IzlistajLabele(jzId_);
    RecordSet izvor = jezici_.rsLabele;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodaj(rs, izvor);
    // Filling leaves the set at the row added last, so it is rewound; an empty set has no first
    // row to go to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    if (auto* panel = findChild<QLabel*>(QStringLiteral("Panel2"))) panel->setText(jezik_);
    return rs;
}

// The phrase as the register shows it; a closed set when it is gone.
RecordSet F_Prevodi_Lista::procitaj(int lblId) {
    jezici_.VidiLabelu(lblId, jzId_);
    const RecordSet& izvor = jezici_.rsLabela;
    if (!izvor.IsOpen() || izvor.Eof()) return RecordSet();
    RecordSet red = noviSkup();
    dodaj(red, izvor);
    return red;
}

// Returns the dialog's Lbl_Id in every mode. An add passes 0 in and gets 0 back unless a phrase
// was stored; a change gets its own id back.
int F_Prevodi_Lista::prikaziDetalj(int editMod, int lblId) {
    F_Prevodi_Det det(this);
    det.EditMod = editMod;
    det.Lbl_Id = lblId;
    det.Jz_Id = jzId_;
    Modalno::PrikaziModalno(&det);
    return det.Lbl_Id;
}

void F_Prevodi_Lista::Dodaj() {
    const int id = prikaziDetalj(2, 0);
    if (id > 0) DodajRed(procitaj(id));
}

// The row is read again whether or not anything was saved.
void F_Prevodi_Lista::Izmeni() {
    const int id = vrednost(QStringLiteral("Lbl_Id")).toInt();
    prikaziDetalj(1, id);
    // If the phrase is gone by now, procitaj passes a closed set here.
    OsveziRed(procitaj(id));
}

void F_Prevodi_Lista::Vidi() { prikaziDetalj(0, vrednost(QStringLiteral("Lbl_Id")).toInt()); }

void F_Prevodi_Lista::Brisi() {
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPrevodiLista, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the register only after the database delete succeeded, so a failure keeps it
    // visible.
    if (!jezici_.BrisiLabelu(vrednost(QStringLiteral("Lbl_Id")).toInt()))
        return modOpsti::PrikaziGresku(kNaslovPrevodiLista, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Prevodi_Lista::Stampaj() {
    Registar::Stampaj();
    // The register ends on its first row, so the row selected before printing is not kept.
    Prvi();
}

void F_Prevodi_Lista::UExcel() {
    Registar::UExcel();
    Prvi();
}

void F_Prevodi_Lista::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        PromeniJezik();
        e->accept();
        return;
    }
    // Keys other than F10 must reach the base class, or its own key handling would stop working.
    Registar::keyPressEvent(e);
}

}  // namespace zorel

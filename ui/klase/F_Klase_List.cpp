/*
 * Shows the class register and keeps its rows current without reloading the whole list. Rows from
 * the full list and rows read again one at a time are copied into the same local layout, so they
 * can replace each other. Adding and changing open the modal detail form, take the id it leaves
 * and read that class again; deleting asks first and then reads back to confirm. The menu entries
 * send a command name to Komanda, while the two exit actions close the window directly.
 */
#include "ui/klase/F_Klase_List.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/klase/F_Klase_Det.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;
const QString kNaslovKlaseList = QStringLiteral("Klase");

// Register rows are built on this layout, so a column shown or filtered in the constructor has to
// exist here and be filled in dodajKlaseList.
RecordSet noviSkupKlaseList() {
    return RecordSet::napravi({{QStringLiteral("Kls_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kls_Ime"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("Kls_Naziv"), AdoTip::adVarWChar, 70},
                               {QStringLiteral("Kls_Tabela"), AdoTip::adVarWChar, 50}});
}

// The source must stand on a record. Its description column is spelled Kls_NAZIV, while the
// register's own is Kls_Naziv.
void dodajKlaseList(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("Kls_Id"), izvor.value(QStringLiteral("Kls_Id")));
    cilj.setValue(QStringLiteral("Kls_Ime"),
                  DajTekstPolja(izvor.value(QStringLiteral("Kls_Ime"))).trimmed());
    cilj.setValue(QStringLiteral("Kls_Naziv"), izvor.value(QStringLiteral("Kls_NAZIV")));
    cilj.setValue(QStringLiteral("Kls_Tabela"), izvor.value(QStringLiteral("Kls_Tabela")));
    cilj.Update();
}

// The class as the register shows it, read again; a closed set when it is gone.
RecordSet procitajKlaseList(clsKlase& klase, int id) {
    klase.Vidi(id);
    // A failed read and an id without a record end the same way; Brisi tells by IsOpen whether the
    // class is still there.
    if (!klase.rsJedno.IsOpen() || klase.rsJedno.Eof()) return RecordSet();
    RecordSet red = noviSkupKlaseList();
    dodajKlaseList(red, klase.rsJedno);
    return red;
}

// For an add the form starts with id 0, so a result of 0 means nothing was saved and Dodaj leaves
// the list alone.
int prikaziDetalj(int editMod, int klsId, QWidget* roditelj) {
    F_Klase_Det det(roditelj);
    det.EditMod = editMod;
    det.Kls_Id = klsId;
    Modalno::PrikaziModalno(&det);
    return det.Kls_Id;
}

}  // namespace

F_Klase_List::F_Klase_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Klase_List"),
           .naslov = kNaslovKlaseList,
           .kolone = {{"Kls_Ime", "Ime", 2800},
                      {"Kls_Naziv", "Opis", 4200},
                      {"Kls_Tabela", "Tabela", 2400}},
           .filteri = {QStringLiteral("Kls_Ime"), QStringLiteral("Kls_Naziv"),
                       QStringLiteral("Kls_Tabela")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Filter"), QStringLiteral("Prvi"),
                      QStringLiteral("Prethodni"), QStringLiteral("Sledeci"),
                      QStringLiteral("Zadnji")}},
          parent) {
    auto* meni = new QMenu(this);
    const struct {
        const char* ime;
        const char* tekst;
        const char* komanda;
    } stavke[] = {{"mnuDodaj", "Dodaj", "Dodaj"},
                  {"mnuIzmeni", "Izmeni", "Izmeni"},
                  {"mnuBrisi", "Brisi", "Brisi"}};
    for (const auto& s : stavke) {
        QAction* a = meni->addAction(QLatin1String(s.tekst));
        a->setObjectName(QLatin1String(s.ime));
        // The command is copied into the lambda, because the table and s no longer exist when the
        // action is triggered.
        const QString komanda = QLatin1String(s.komanda);
        connect(a, &QAction::triggered, this, [this, komanda] { Komanda(komanda); });
    }
    QAction* izlaz = meni->addAction(QStringLiteral("Izlaz"));
    izlaz->setObjectName(QStringLiteral("mnuIzlaz"));
    connect(izlaz, &QAction::triggered, this, &QWidget::close);
    // The base constructor has run by now and supplies this toolbar; the menu is hung on it as one
    // more action.
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QAction* klase = toolbar->addAction(QStringLiteral("Klase.."));
    klase->setObjectName(QStringLiteral("mnuKlase"));
    klase->setMenu(meni);
    QAction* kraj = toolbar->addAction(QStringLiteral("Izlaz.."));
    kraj->setObjectName(QStringLiteral("mnuIzlaz2"));
    connect(kraj, &QAction::triggered, this, &QWidget::close);
}

RecordSet F_Klase_List::Lista() {
    RecordSet rs = noviSkupKlaseList();
    klase_.Izlistaj();
    RecordSet izvor = klase_.rsLista;
    // A failed read leaves the source closed, and the register then shows no rows but keeps its
    // columns.
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodajKlaseList(rs, izvor);
    // Adding rows leaves the cursor on the last one, so it goes back to the start when there is
    // one.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Klase_List::Dodaj() {
    const int id = prikaziDetalj(2, 0, this);
    if (id > 0) DodajRed(procitajKlaseList(klase_, id));
}

void F_Klase_List::Izmeni() {
    const int id = prikaziDetalj(1, vrednost(QStringLiteral("Kls_Id")).toInt(), this);
    // The row is read again after a cancel too, since the form's outcome is not returned; it then
    // just gets its stored values.
    OsveziRed(procitajKlaseList(klase_, id));
}

void F_Klase_List::Vidi() { prikaziDetalj(0, vrednost(QStringLiteral("Kls_Id")).toInt(), this); }

void F_Klase_List::Brisi() {
    const int id = vrednost(QStringLiteral("Kls_Id")).toInt();
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKlaseList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The delete reports no failure of its own: the class still being there is one.
    if (!klase_.Brisi(id) || procitajKlaseList(klase_, id).IsOpen())
        return modOpsti::PrikaziGresku(kNaslovKlaseList, QStringLiteral("Neuspe{no brisanje"));
    // Reached only when the delete returned -1 and reading back gave no open record.
    UkloniRed();
}

}  // namespace zorel

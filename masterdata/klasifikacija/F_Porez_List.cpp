/*
 * Shows the tax rates in the register and keeps its rows in step with the table. Rows reach the
 * register through dodaj(), either all of them from Lista() or a single one from procitaj(), so
 * both have the same fields and the same text conversion. Add and change show the dialog first and
 * then read the rate again by its id, while a delete works through cls_ and removes the row
 * afterwards.
 */
#include "masterdata/klasifikacija/F_Porez_List.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/F_Porez_Det.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslov = QStringLiteral("Porez");

// An empty open set with the register's fields. The text widths 2, 150, 3 and 1 equal the lengths
// given in Porezi(), so a change of one needs the other.
RecordSet noviSkup() {
    return RecordSet::napravi({{QStringLiteral("Por_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Por_Sifra"), AdoTip::adVarWChar, 2},
                               {QStringLiteral("Por_Stopa"), AdoTip::adInteger, 4},
                               {QStringLiteral("Por_Opis"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Por_PDV"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Por_Pozicija"), AdoTip::adVarWChar, 3},
                               {QStringLiteral("Por_Fiskalna_Oznaka"), AdoTip::adVarWChar, 1}});
}

// Copies the current row of izvor and does not move in it, so the caller must stand on a row. Only
// Por_Opis goes through UnicodeUWin; the code, position and fiscal mark are copied as plain text.
void dodaj(RecordSet& cilj, RecordSet& izvor) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("Por_Id"), izvor.value(QStringLiteral("Por_Id")));
    cilj.setValue(QStringLiteral("Por_Sifra"),
                  DajTekstPolja(izvor.value(QStringLiteral("Por_Sifra"))));
    cilj.setValue(QStringLiteral("Por_Stopa"), izvor.value(QStringLiteral("Por_Stopa")));
    cilj.setValue(QStringLiteral("Por_Opis"),
                  modFont::UnicodeUWin(DajTekstPolja(izvor.value(QStringLiteral("Por_Opis")))));
    cilj.setValue(QStringLiteral("Por_PDV"),
                  DajLogickoPolja(izvor.value(QStringLiteral("Por_PDV"))));
    cilj.setValue(QStringLiteral("Por_Pozicija"),
                  DajTekstPolja(izvor.value(QStringLiteral("Por_Pozicija"))));
    cilj.setValue(QStringLiteral("Por_Fiskalna_Oznaka"),
                  DajTekstPolja(izvor.value(QStringLiteral("Por_Fiskalna_Oznaka"))));
    cilj.Update();
}

}  // namespace

F_Porez_List::F_Porez_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Porez_List"),
           .naslov = QStringLiteral("Porezi"),
           .kolone = {{"Por_Sifra", "[ifra", 700},
                      {"Por_Opis", "Opis", 3000},
                      {"Por_Stopa", "Stopa", 800},
                      {"Por_PDV", "PDV", 600},
                      {"Por_Pozicija", "Pozicija", 900},
                      {"Por_Fiskalna_Oznaka", "Fiskalna oznaka", 1400}},
           .filteri = {QStringLiteral("Por_Opis")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Sort"), QStringLiteral("Selekcija"),
                      QStringLiteral("Filter"), QStringLiteral("Trazi"), QStringLiteral("Stampa"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
           .izborKolona = false},
          parent) {
    QMenu* meni = meniRegistra("mnuPorez", "Porez..", "mnuIzmena", false);
    krajMenija(meni, false);
    izlazNaTraci();
}

RecordSet F_Porez_List::Lista() {
    RecordSet rs = noviSkup();
    cls_.NapuniListu();
    RecordSet& izvor = cls_.rsLista;
    // A source that is not open gives an empty set that still has the fields, not a closed one.
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodaj(rs, izvor);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Uses its own clsPorez, so the list held in cls_ stays as it was.
RecordSet F_Porez_List::procitaj(int porId) {
    clsPorez p;
    if (!p.PostaviSvojstva(porId)) return RecordSet();
    RecordSet red = noviSkup();
    dodaj(red, p.rsJedno);
    red.MoveFirst();
    return red;
}

int F_Porez_List::tekuciId() const { return vrednost(QStringLiteral("Por_Id")).toInt(); }

void F_Porez_List::Dodaj() {
    const int id = F_Porez_Det::Prikazi(2, 0, this);
    // The add starts from id 0, so a result below 1 means that there is no new rate to show.
    if (id >= 1) DodajRed(procitaj(id));
}

void F_Porez_List::Izmeni() {
    if (brojRedova() == 0) return;
    // The id is taken before the dialog opens, and the row is read again whichever way the dialog
    // was closed.
    const int id = tekuciId();
    F_Porez_Det::Prikazi(1, id, this);
    OsveziRed(procitaj(id));
}

void F_Porez_List::Vidi() {
    if (brojRedova() > 0) F_Porez_Det::Prikazi(0, tekuciId(), this);
}

void F_Porez_List::Brisi() {
    if (brojRedova() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslov, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the register only after the table delete has succeeded, so the list does not
    // lose a rate that still exists.
    if (!cls_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Porez_List::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void F_Porez_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel

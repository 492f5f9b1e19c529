/*
 * Shows the roles in a register and opens F_Uloge_Det to add, change or view one. Lista and
 * procitaj build their rows through the same two helpers, so a row read again after a save fits
 * the list already shown. Both use the one uloge_ object, which returns the full list in rsLista
 * and a single role in rsJedna.
 */
#include "ui/admin/korisnici/F_Uloge_List.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/admin/korisnici/F_Uloge_Det.h"
#include "ui/admin/korisnici/Meni.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;
const QString kNaslovUlogeList = QStringLiteral("Uloge");

// Shared by the full list and the single row, so the two always have the same fields.
RecordSet noviSkupUlogeList() {
    return RecordSet::napravi({{QStringLiteral("Ulo_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Ulo_Sifra"), AdoTip::adVarWChar, 2},
                               {QStringLiteral("Ulo_Naziv"), AdoTip::adVarWChar, 50}});
}

// Adds the current row of izvor without moving it. Code and name are turned into text and trimmed,
// so padding from storage does not reach the grid.
void dodajUlogeList(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("Ulo_Id"), izvor.value(QStringLiteral("Ulo_Id")));
    cilj.setValue(QStringLiteral("Ulo_Sifra"),
                  DajTekstPolja(izvor.value(QStringLiteral("Ulo_Sifra"))).trimmed());
    // The source spells the field Ulo_NAZIV while the register's columns and filters use
    // Ulo_Naziv; this is where one becomes the other.
    cilj.setValue(QStringLiteral("Ulo_Naziv"),
                  DajTekstPolja(izvor.value(QStringLiteral("Ulo_NAZIV"))).trimmed());
    cilj.Update();
}

}  // namespace

// Ulo_Id has no column but is in each row, and the actions below use it to find the role.
F_Uloge_List::F_Uloge_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Uloge_List"),
           .naslov = kNaslovUlogeList,
           .kolone = {{"Ulo_Sifra", "[ifra", 900}, {"Ulo_Naziv", "Naziv ", 4500}},
           .filteri = {QStringLiteral("Ulo_Sifra"), QStringLiteral("Ulo_Naziv")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Filter"), QStringLiteral("Prvi"),
                      QStringLiteral("Prethodni"), QStringLiteral("Sledeci"),
                      QStringLiteral("Zadnji")},
           .stalneKolone = true},
          parent) {
    // The caption is longer than the title that print and messages carry.
    setWindowTitle(QStringLiteral(" Uloge korisnika u sistemu"));
    ui::admin::korisnici::DodajMeni(this, "Uloge..",
                                    {{"mnuDodaj", "Dodaj", "Dodaj"},
                                     {"mnuIzmeni", "Izmena ", "Izmeni"},
                                     {"mnuBrisi", "Brisanje", "Brisi"},
                                     {"mnuVidi", "Vidi", "Vidi"}});
}

RecordSet F_Uloge_List::Lista() {
    RecordSet rs = noviSkupUlogeList();
    uloge_.Izlistaj();
    RecordSet izvor = uloge_.rsLista;
    // A list that did not open gives an empty register, not an error from this method.
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodajUlogeList(rs, izvor);
    // Hands the set over at its first row; an empty one is left alone.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// The role as the register shows it, read again; a closed set when it is gone.
RecordSet F_Uloge_List::procitaj(int uloId) {
    uloge_.Vidi(uloId);
    RecordSet& izvor = uloge_.rsJedna;
    // The caller gets a closed set here, not an open one without rows.
    if (!izvor.IsOpen() || izvor.Eof()) return RecordSet();
    RecordSet red = noviSkupUlogeList();
    dodajUlogeList(red, izvor);
    return red;
}

void F_Uloge_List::Dodaj() {
    const int id = F_Uloge_Det::Prikazi(2, 0, this);
    // The dialog starts with id 0 and changes it only after a successful add, so a cancelled one
    // adds no row.
    if (id > 0) DodajRed(procitaj(id));
}

void F_Uloge_List::Izmeni() {
    const int id = F_Uloge_Det::Prikazi(1, vrednost(QStringLiteral("Ulo_Id")).toInt(), this);
    // Runs after a cancel as well, and the row then shows what is stored at that moment.
    OsveziRed(procitaj(id));
}

void F_Uloge_List::Vidi() {
    F_Uloge_Det::Prikazi(0, vrednost(QStringLiteral("Ulo_Id")).toInt(), this);
}

void F_Uloge_List::Brisi() {
    // Only IzlazDa goes on to the delete.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovUlogeList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // On failure the method ends here with a message, and the row stays because the role still
    // exists in the register.
    if (!uloge_.Brisi(vrednost(QStringLiteral("Ulo_Id")).toInt()))
        return modOpsti::PrikaziGresku(kNaslovUlogeList, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

}  // namespace zorel

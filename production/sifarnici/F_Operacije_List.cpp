/*
 * Shows operations in the register and keeps single rows in step with the database. Lista and
 * procitaj copy their results into the same fields from polja(), so a row read alone fits the
 * loaded list. Add and change open F_Operacije_Det, take the id it returns and read just that row
 * again instead of the whole list.
 */
#include "production/sifarnici/F_Operacije_List.h"

#include "core/modOpsti.h"
#include "production/Redovi.h"
#include "production/sifarnici/F_Operacije_Det.h"

namespace zorel {
namespace {
const QString kNaslovOperacijeList = QStringLiteral("Operacije");
}  // namespace

// The columns in the constructor refer to these names, so a new column needs its field here too.
// Op_Id has no column but must stay, because tekuciId reads it.
QVector<PoljeDefinicija> F_Operacije_List::polja() {
    return {{QStringLiteral("Op_Id"), AdoTip::adInteger, 4},
            {QStringLiteral("Op_Sifra"), AdoTip::adVarWChar, 3},
            {QStringLiteral("Op_Naziv"), AdoTip::adVarWChar, 50},
            {QStringLiteral("Jm_Oznaka"), AdoTip::adVarWChar, 5},
            {QStringLiteral("Op_Cena"), AdoTip::adDouble, 8},
            {QStringLiteral("Op_Fiksan"), AdoTip::adBoolean, 2},
            {QStringLiteral("Op_Norma"), AdoTip::adDouble, 8}};
}

F_Operacije_List::F_Operacije_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Operacije_List"),
           .naslov = kNaslovOperacijeList,
           .kolone = {{"Op_Sifra", "[ifra", 700},
                      {"Op_Naziv", "Naziv", 3500},
                      {"Jm_Oznaka", "Jm", 600},
                      {"Op_Cena", "Cena", 1200, true, modRs::Poravnanje::Desno, "##,##0.00"},
                      {"Op_Fiksan", "Fiksan tro{ak", 1200},
                      {"Op_Norma", "Norma", 1200, true, modRs::Poravnanje::Desno, "##,##0.00"}},
           .filteri = {QStringLiteral("Op_NAZIV")}},
          parent) {
    krajMenija(meniRegistra("mnuOperacije", "Operacije.."));
    izlazNaTraci();
}

RecordSet F_Operacije_List::Lista() {
    // Phase 0 means no restriction by phase.
    op_.Izlistaj(0);
    return production::prepisi(polja(), op_.rsLista);
}

// Overwrites op_.rsJedno. Callers test IsOpen on the result before they touch the grid.
RecordSet F_Operacije_List::procitaj(int opId) {
    op_.Vidi(opId);
    return production::prepisiRed(polja(), op_.rsJedno);
}

int F_Operacije_List::tekuciId() const { return vrednost(QStringLiteral("Op_Id")).toInt(); }

// Guards the actions on a row; without a current one there is no valid id to pass on.
bool F_Operacije_List::imaRed() const { return brojRedova() > 0 && tekuciRed() >= 0; }

void F_Operacije_List::Dodaj() {
    const int id = F_Operacije_Det::Prikazi(2, 0, this);
    if (id < 1) return;
    const RecordSet red = procitaj(id);
    if (red.IsOpen()) DodajRed(red);
}

void F_Operacije_List::Izmeni() {
    if (!imaRed()) return;
    const int id = F_Operacije_Det::Prikazi(1, tekuciId(), this);
    // Runs after a cancelled dialog as well; in change mode Prikazi returns the id it was given.
    const RecordSet red = procitaj(id);
    if (red.IsOpen()) OsveziRed(red);
}

void F_Operacije_List::Vidi() {
    if (imaRed()) F_Operacije_Det::Prikazi(0, tekuciId(), this);
}

void F_Operacije_List::Brisi() {
    if (!imaRed()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovOperacijeList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // op_.Brisi does not report its own errors, so the message is shown here, and the row leaves
    // the grid only after a successful delete.
    if (!op_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovOperacijeList, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

}  // namespace zorel

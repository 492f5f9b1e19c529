/*
 * Shows the computers in a register built on a masked copy of the database rows. Lista makes the
 * whole copy, while after an add or a change only the affected row is read again and handed to
 * DodajRed or OsveziRed. Both ways go through noviSkupRacunariLista and dodajRacunariLista, so a
 * refreshed row has the same columns and the same masking as a loaded one. The dialog gets only
 * the Rac_Id and reads its own data.
 */
#include "ui/admin/racunari/F_Racunari_Lista.h"

#include "core/Tajne.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/admin/racunari/F_Racunari_Det.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovRacunariLista = QStringLiteral("Racunari");

// The constructor's grid columns name these fields, so a rename has to be made in both places.
// Rac_Id is not shown in the grid, but change, view and delete read it from the current row.
RecordSet noviSkupRacunariLista() {
    return RecordSet::napravi({{QStringLiteral("Rac_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Rac_Naziv"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("Rac_Server"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Rac_ConnectionString"), AdoTip::adVarWChar, 500},
                               {QStringLiteral("Rac_IP"), AdoTip::adVarWChar, 30},
                               {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 250},
                               {QStringLiteral("Pj_Naziv"), AdoTip::adVarWChar, 250}});
}

// Appends the computer `izvor` stands on as the register shows it.
void dodajRacunariLista(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("Rac_Id"), izvor.value(QStringLiteral("Rac_Id")));
    cilj.setValue(QStringLiteral("Rac_Naziv"),
                  DajTekstPolja(izvor.value(QStringLiteral("Rac_NAZIV"))));
    cilj.setValue(QStringLiteral("Rac_Server"),
                  DajLogickoPolja(izvor.value(QStringLiteral("Rac_Server"))));
    // Masked while copying, so the stored password never enters the register's set.
    cilj.setValue(
        QStringLiteral("Rac_ConnectionString"),
        Tajne::MaskirajLozinku(DajTekstPolja(izvor.value(QStringLiteral("Rac_ConnectionString")))));
    cilj.setValue(QStringLiteral("Rac_IP"), DajTekstPolja(izvor.value(QStringLiteral("Rac_IP"))));
    cilj.setValue(QStringLiteral("Pl_Naziv"),
                  DajTekstPolja(izvor.value(QStringLiteral("Pl_Naziv"))));
    cilj.setValue(QStringLiteral("Pj_Naziv"),
                  DajTekstPolja(izvor.value(QStringLiteral("Pj_Naziv"))));
    cilj.Update();
}

// The computer read again, as a set standing on its row; closed when it is gone.
RecordSet procitajRacunariLista(int racId) {
    // A separate object does the reading, so the sets held by racunari_ are not disturbed.
    clsRacunari r;
    r.Vidi(racId);
    if (!r.rsJedno.IsOpen() || r.rsJedno.Eof()) return RecordSet();
    RecordSet red = noviSkupRacunariLista();
    dodajRacunariLista(red, r.rsJedno);
    return red;
}

}  // namespace

F_Racunari_Lista::F_Racunari_Lista(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Racunari_Lista"),
           .naslov = kNaslovRacunariLista,
           .kolone = {{"Rac_Naziv", "Naziv", 2400},
                      {"Rac_Server", "Server", 900},
                      {"Rac_ConnectionString", "ConnectionString", 4200},
                      {"Rac_IP", "IP adresa", 1500},
                      {"Pl_Naziv", "Pravno lice", 2700},
                      {"Pj_Naziv", "Poslovna jedinica", 2700}},
           .filteri = {QStringLiteral("Rac_NAZIV"), QStringLiteral("Rac_IP"),
                       QStringLiteral("Rac_ConnectionString")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Filter"), QStringLiteral("Stampa"),
                      QStringLiteral("Excel"), QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")}},
          parent) {}

RecordSet F_Racunari_Lista::Lista() {
    RecordSet rs = noviSkupRacunariLista();
    racunari_.Izlistaj();
    RecordSet& izvor = racunari_.rsLista;
    // When the list could not be opened, the register still gets a set with all its columns, just
    // without rows.
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodajRacunariLista(rs, izvor);
    // The class keeps no stored connection string longer than the copy needs it.
    modStandardneFunkcije::ZatvoriRs(izvor);
    // Adding rows leaves the set on the last one, so it is moved back to the first for display.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Racunari_Lista::Dodaj() {
    // Prikazi is given 0 and returns 0 when the add is cancelled, so no row is added then. After a
    // save the row is read back from the database, which also brings the names of the legal person
    // and the unit.
    const int id = F_Racunari_Det::Prikazi(2, 0, this);
    if (id > 0) DodajRed(procitajRacunariLista(id));
}

void F_Racunari_Lista::Izmeni() {
    // The id is taken before the dialog opens and used again after it. The row is read again even
    // after a cancel and then shows what the database holds at that moment; if the computer is
    // gone, OsveziRed gets a closed set.
    const int id = vrednost(QStringLiteral("Rac_Id")).toInt();
    F_Racunari_Det::Prikazi(1, id, this);
    OsveziRed(procitajRacunariLista(id));
}

void F_Racunari_Lista::Vidi() {
    F_Racunari_Det::Prikazi(0, vrednost(QStringLiteral("Rac_Id")).toInt(), this);
}

void F_Racunari_Lista::Brisi() {
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovRacunariLista, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the grid only after the database delete succeeded, so after a failure the
    // list still shows the computer.
    if (!racunari_.Brisi(vrednost(QStringLiteral("Rac_Id")).toInt()))
        return modOpsti::PrikaziGresku(kNaslovRacunariLista, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Racunari_Lista::Stampaj() {
    // The base does the printing and Prvi comes after it; UExcel keeps the same order.
    Registar::Stampaj();
    Prvi();
}

void F_Racunari_Lista::UExcel() {
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel

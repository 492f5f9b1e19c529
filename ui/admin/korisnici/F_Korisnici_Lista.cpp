/*
 * Shows the users in a register and opens the detail dialog to add, change or view one. Lista
 * copies what clsKorisnik_BUS returns into a record set of its own layout, and procitaj builds a
 * single row in that same layout. After an add or a change the row is therefore read from storage
 * again and put into the register without reloading the whole list. Deleting asks first and
 * removes the row only once the delete has succeeded.
 */
#include "ui/admin/korisnici/F_Korisnici_Lista.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/admin/korisnici/F_Korisnici_Det.h"
#include "ui/admin/korisnici/Meni.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovKorisniciLista = QStringLiteral("Korisnici");
const QString kPoruke = QStringLiteral("Korisnik");

// The one definition of the register's fields, used for the full list and for a single reread row,
// so that both always have the same layout. A new column has to be added here and in
// dodajKorisniciLista.
RecordSet noviSkupKorisniciLista() {
    return RecordSet::napravi({{QStringLiteral("Kor_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kor_Sifra"), AdoTip::adVarWChar, 10},
                               {QStringLiteral("Kor_Prezime"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("Kor_Ime"), AdoTip::adVarWChar, 30},
                               {QStringLiteral("Kor_Korisnicko_Ime"), AdoTip::adVarWChar, 15},
                               {QStringLiteral("Fl_Naziv"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Kor_Aktivan"), AdoTip::adBoolean, 1}});
}

// Copies the current row of izvor and does not move it; the caller does the walking. Most fields
// go over as they are, but the user name is turned into text and trimmed, and the active flag is
// turned into a plain yes or no.
void dodajKorisniciLista(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    for (const char* polje : {"Kor_Id", "Kor_Sifra", "Kor_Prezime", "Kor_Ime", "Fl_Naziv"})
        cilj.setValue(QLatin1String(polje), izvor.value(QLatin1String(polje)));
    cilj.setValue(QStringLiteral("Kor_Korisnicko_Ime"),
                  DajTekstPolja(izvor.value(QStringLiteral("Kor_Korisnicko_Ime"))).trimmed());
    cilj.setValue(QStringLiteral("Kor_Aktivan"),
                  DajLogickoPolja(izvor.value(QStringLiteral("Kor_Aktivan"))));
    // Completes the row begun by AddNew, after all its fields are set.
    cilj.Update();
}

}  // namespace

// Kor_Id is not among the columns, yet the record set carries it, and Izmeni, Brisi and Vidi use
// it to identify the current row.
F_Korisnici_Lista::F_Korisnici_Lista(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Korisnici_Lista"),
           .naslov = kNaslovKorisniciLista,
           .kolone = {{"Kor_Sifra", "[ifra", 700},
                      {"Kor_Prezime", "Prezime", 2400},
                      {"Kor_Ime", "Ime", 1800},
                      {"Kor_Korisnicko_Ime", "Korisni~ko ime", 1800},
                      {"Fl_Naziv", "Fizi~ko lice", 3000},
                      {"Kor_Aktivan", "Aktivan", 900}},
           .filteri = {QStringLiteral("Kor_Prezime"), QStringLiteral("Kor_Ime"),
                       QStringLiteral("Kor_Korisnicko_Ime"), QStringLiteral("Fl_Naziv")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Filter"), QStringLiteral("Prvi"),
                      QStringLiteral("Prethodni"), QStringLiteral("Sledeci"),
                      QStringLiteral("Zadnji")}},
          parent) {
    ui::admin::korisnici::DodajMeni(this, "Korisnici..",
                                    {{"mnuDodaj", "Dodaj", "Dodaj"},
                                     {"mnuIzmeni", "Izmeni", "Izmeni"},
                                     {"mnuBrisi", "Brisi", "Brisi"},
                                     {"mnuVidi", "Vidi", "Vidi"}});
}

RecordSet F_Korisnici_Lista::Lista() {
    RecordSet rs = noviSkupKorisniciLista();
    korisnik_.ListaKorisnika();
    RecordSet izvor = korisnik_.rsLista;
    // If the list could not be opened, the register gets an empty set with the right fields.
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodajKorisniciLista(rs, izvor);
    // Adding rows moves the position along, so the set is handed over at its first row. An empty
    // set has no row to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// The user as the register shows him, read again; a closed set when he is gone.
RecordSet F_Korisnici_Lista::procitaj(int korId) {
    korisnik_.Vidi(korId);
    RecordSet& izvor = korisnik_.rsJedan;
    // Tested before the copy, since without a current row there is nothing to take over.
    if (!izvor.IsOpen() || izvor.Eof()) return RecordSet();
    RecordSet red = noviSkupKorisniciLista();
    dodajKorisniciLista(red, izvor);
    return red;
}

void F_Korisnici_Lista::Dodaj() {
    // Starts with id 0, so a positive result means that a user was saved. That holds even if the
    // dialog was cancelled later, while the memberships were being set, and the new user still
    // gets his row.
    const int id = F_Korisnici_Det::Prikazi(2, 0, this);
    if (id > 0) DodajRed(procitaj(id));
}

// Read again whether or not anything was saved: the dialog may have saved before it closed.
void F_Korisnici_Lista::Izmeni() {
    const int id = F_Korisnici_Det::Prikazi(1, vrednost(QStringLiteral("Kor_Id")).toInt(), this);
    // If the user no longer exists, OsveziRed receives a closed set.
    OsveziRed(procitaj(id));
}

void F_Korisnici_Lista::Vidi() {
    // The returned id is not needed. Memberships can be changed in this mode too, but the register
    // has no column for them, so the row needs no rereading.
    F_Korisnici_Det::Prikazi(0, vrednost(QStringLiteral("Kor_Id")).toInt(), this);
}

void F_Korisnici_Lista::Brisi() {
    // Any answer other than IzlazDa leaves the user in place.
    if (modOpsti::PrikaziPoruku(3, 3, kPoruke, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!korisnik_.Brisi(vrednost(QStringLiteral("Kor_Id")).toInt()))
        return modOpsti::PrikaziGresku(kPoruke, QStringLiteral("Neuspe{no brisanje"));
    // Comes last so that a user whose delete failed stays visible in the register.
    UkloniRed();
}

}  // namespace zorel

/*
 * Lists the stored Word documents and runs the add, change, view, delete and copy commands on
 * them. Lista and procitaj both read through dok_ and build rows with dodajDocsList, so a row that
 * is added or refreshed has the same columns as one from the full load. The commands take the id
 * from the current row, let F_Docs_Det or dok_ do the work, and then touch just the affected row
 * instead of reloading the list. The base class gets the file column and folder from two small
 * overrides.
 */
#include "ui/office/F_Docs_List.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "ui/office/F_Docs_Det.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovDocsList = QStringLiteral("Word dokumenti");

// Builds an empty in-memory set with the register's own columns. Lista fills it with the whole
// list and procitaj with a single row; a column added here also needs a member in Red and a line
// in dodajDocsList.
RecordSet noviSkupDocsList() {
    return RecordSet::napravi({{QStringLiteral("WD_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("WT_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("WD_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("WD_Datum"), AdoTip::adDate, 8},
                               {QStringLiteral("Wt_Naziv"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("WD_Naziv"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("WD_Fajl"), AdoTip::adVarWChar, 100},
                               {QStringLiteral("Kor_Korisnicko_Ime"), AdoTip::adVarWChar, 20}});
}

// One register row on its way into a set. Lista and procitaj fill it by position, so the order of
// the members matters: swapping two of the strings at the end would still compile but put texts in
// the wrong columns.
struct Red {
    int id = 0;
    int tmplId = -1;
    int redBr = 0;
    QDateTime datum;
    QString tmplNaziv, naziv, fajl, korisnik;
};

void dodajDocsList(RecordSet& cilj, const Red& r) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("WD_Id"), r.id);
    // A document without a template has no positive id, so -1 or 0 is stored as null and 7 is
    // stored as 7.
    cilj.setValue(QStringLiteral("WT_Id"), r.tmplId > 0 ? QVariant(r.tmplId) : QVariant());
    cilj.setValue(QStringLiteral("WD_Red_Br"), r.redBr);
    cilj.setValue(QStringLiteral("WD_Datum"), r.datum);
    cilj.setValue(QStringLiteral("Wt_Naziv"), r.tmplNaziv);
    cilj.setValue(QStringLiteral("WD_Naziv"), r.naziv);
    cilj.setValue(QStringLiteral("WD_Fajl"), r.fajl);
    cilj.setValue(QStringLiteral("Kor_Korisnicko_Ime"), r.korisnik);
    cilj.Update();
}

}  // namespace

F_Docs_List::F_Docs_List(QWidget* parent)
    : RegistarDokumenata(
          {.ime = QStringLiteral("F_Docs_List"),
           .naslov = kNaslovDocsList,
           .kolone = {{"WD_Red_Br", "Red.br.", 900},
                      {"WD_Datum", "Datum", 1200, true, modRs::Poravnanje::Opste, "dd.mm.yyyy"},
                      {"WT_Naziv", "Obrazac", 2200},
                      {"WD_Naziv", "Naziv dokumenta", 3000},
                      {"WD_Fajl", "Fajl", 3000},
                      {"Kor_Korisnicko_Ime", "Korisnik", 1500}},
           .filteri = {QStringLiteral("WT_NAZIV"), QStringLiteral("WD_NAZIV"),
                       QStringLiteral("Wd_Fajl"), QStringLiteral("Kor_Korisnicko_Ime")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Word"), QStringLiteral("Filter"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")}},
          QStringLiteral("Word"), parent) {
    // Copying is offered in this menu and not among the buttons above.
    napraviMeni("Dokumenti..", {{"mnuDodaj", "Dodaj", "Dodaj"},
                                {"mnuIzmeni", "Izmeni", "Izmeni"},
                                {"mnuBrisi", "Brisi", "Brisi"},
                                {"mnuVidi", "Vidi", "Vidi"},
                                {"mnuKopiraj", "Kopiraj", "Kopiraj"},
                                {"mnuIzlaz", "Izlaz", "Izlaz"}});
}

QString F_Docs_List::poljeFajla() const { return QStringLiteral("WD_Fajl"); }
// Read from the session on each call, so a changed path is picked up without recreating the form.
QString F_Docs_List::folder() const { return sesija().strWordPath; }

// Copies the rows that dok_ lists into a fresh set with the register's columns. If the source set
// is closed, the result is an open set with no rows.
RecordSet F_Docs_List::Lista() {
    RecordSet rs = noviSkupDocsList();
    dok_.NapuniListu();
    RecordSet izvor = dok_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            dodajDocsList(rs, {int(DajBrojPolja(izvor.Fields(QStringLiteral("WD_Id")))),
                               int(DajBrojPolja(izvor.Fields(QStringLiteral("WT_Id")))),
                               int(DajBrojPolja(izvor.Fields(QStringLiteral("WD_Red_Br")))),
                               DajDatumPolja(izvor.Fields(QStringLiteral("WD_Datum"))),
                               DajTekstPolja(izvor.Fields(QStringLiteral("WT_NAZIV"))),
                               DajTekstPolja(izvor.Fields(QStringLiteral("WD_NAZIV"))),
                               DajTekstPolja(izvor.Fields(QStringLiteral("WD_Fajl"))),
                               DajTekstPolja(izvor.Fields(QStringLiteral("Kor_Korisnicko_Ime")))});
    // Adding leaves the set on the last row, so it is moved back to the first; the count check
    // avoids moving in an empty set.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// The document as the register shows it, read again; a closed set when it is gone.
RecordSet F_Docs_List::procitaj(int id) {
    // The id is tested first, so an id of 0 from a cancelled dialog never reaches the database
    // class.
    if (id <= 0 || !dok_.PostaviSvojstva(id)) return RecordSet();
    RecordSet red = noviSkupDocsList();
    dodajDocsList(red, {dok_.lngDcsId, dok_.lngTmplId, dok_.lngRedBr, dok_.datDatum,
                        dok_.strTmplNaziv, dok_.strNaziv, dok_.strFajl, dok_.strKorisnik});
    return red;
}

void F_Docs_List::Dodaj() {
    bezGreske([this] {
        const int id = F_Docs_Det::Prikazi(2, 0, this);
        // Prikazi was given 0, so a positive id means a document was saved; it is read again to
        // show what was stored, such as the file name.
        if (id > 0) DodajRed(procitaj(id));
    });
}

// The row is refreshed even after a cancelled dialog, because Prikazi then returns the id it was
// given. That costs one read and also shows changes made elsewhere in the meantime.
void F_Docs_List::Izmeni() {
    bezGreske([this] {
        const int id = F_Docs_Det::Prikazi(1, vrednost(QStringLiteral("WD_Id")).toInt(), this);
        OsveziRed(procitaj(id));
    });
}

void F_Docs_List::Vidi() {
    // Mode 0 changes nothing, so the returned id is dropped and the row is not read again.
    bezGreske([this] { F_Docs_Det::Prikazi(0, vrednost(QStringLiteral("WD_Id")).toInt(), this); });
}

void F_Docs_List::Brisi() {
    bezGreske([this] {
        // Any answer other than IzlazDa, including a closed message box, ends the command before
        // anything is deleted.
        if (modOpsti::PrikaziPoruku(3, 3, kNaslovDocsList, QStringLiteral("Jeste li sigurni?")) !=
            modOpsti::IzlazDa)
            return;
        if (!dok_.Brisi(vrednost(QStringLiteral("WD_Id")).toInt()))
            return modOpsti::PrikaziGresku(kNaslovDocsList, QStringLiteral("Neuspe{no brisanje"));
        // Reached just after dok_ reports success, so a failed delete leaves the row in the list.
        UkloniRed();
    });
}

// A failed copy shows nothing and adds no row.
void F_Docs_List::Kopiraj() {
    const int id = dok_.Kopiraj(vrednost(QStringLiteral("WD_Id")).toInt());
    if (id > 0) DodajRed(procitaj(id));
}

}  // namespace zorel

/*
 * Lists the stored Excel workbooks and runs the add, change, view and delete commands on them.
 * Both the full load in Lista and the single-row read in procitaj go through dok_ and
 * dodajExcelList, which keeps their columns and name conversion alike. After a command succeeds,
 * one row is added, refreshed or removed, and the rest of the list is not loaded again. The column
 * and folder of the workbook's file are given to the base class by poljeFajla and folder.
 */
#include "ui/office/F_Excel_List.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/office/F_Excel_Det.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovExcelList = QStringLiteral("Excel dokumenti");

// Makes an empty in-memory set with the columns of the register. ED_Id is not among the displayed
// columns, but the commands read it from the current row to know which workbook to work on.
RecordSet noviSkupExcelList() {
    return RecordSet::napravi({{QStringLiteral("ED_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("ED_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("ED_Datum"), AdoTip::adDate, 8},
                               {QStringLiteral("ED_Naziv"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("ED_Fajl"), AdoTip::adVarWChar, 100},
                               {QStringLiteral("Kor_Korisnicko_Ime"), AdoTip::adVarWChar, 20}});
}

// Appends one workbook to the set. Its two callers pass values from different sources, a listed
// row and the properties of dok_, and this is the one place that maps them to columns.
void dodajExcelList(RecordSet& cilj, int id, int redBr, const QDateTime& datum,
                    const QString& naziv, const QString& fajl, const QString& korisnik) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("ED_Id"), id);
    cilj.setValue(QStringLiteral("ED_Red_Br"), redBr);
    cilj.setValue(QStringLiteral("ED_Datum"), datum);
    // The name is converted here for both callers, so they must pass it unconverted; converting it
    // in Lista or procitaj as well would do it twice.
    cilj.setValue(QStringLiteral("ED_Naziv"), modFont::UnicodeUWin(naziv));
    cilj.setValue(QStringLiteral("ED_Fajl"), fajl);
    cilj.setValue(QStringLiteral("Kor_Korisnicko_Ime"), korisnik);
    cilj.Update();
}

}  // namespace

F_Excel_List::F_Excel_List(QWidget* parent)
    : RegistarDokumenata(
          {.ime = QStringLiteral("F_Excel_List"),
           .naslov = kNaslovExcelList,
           .kolone = {{"ED_Red_Br", "Red.br.", 900},
                      {"ED_Datum", "Datum", 1200, true, modRs::Poravnanje::Opste, "dd.mm.yyyy"},
                      {"ED_Naziv", "Naziv dokumenta", 3400},
                      {"ED_Fajl", "Fajl", 3400},
                      {"Kor_Korisnicko_Ime", "Korisnik", 1500}},
           .filteri = {QStringLiteral("ED_NAZIV"), QStringLiteral("Ed_Fajl"),
                       QStringLiteral("Kor_Korisnicko_Ime")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Excel"), QStringLiteral("Filter"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")}},
          QStringLiteral("Excel"), parent) {
    // The third text in each entry matches the name of the command, while the second is the
    // caption, so a caption can be changed without touching the command.
    napraviMeni("Dokumenti..", {{"mnuDodaj", "Dodaj", "Dodaj"},
                                {"mnuIzmeni", "Izmena ", "Izmeni"},
                                {"mnuBrisi", "Brisanje", "Brisi"},
                                {"mnuIzlaz", "Izlaz", "Izlaz"}});
}

QString F_Excel_List::poljeFajla() const { return QStringLiteral("ED_Fajl"); }
// Taken from the session at the time of the call, not stored in the form.
QString F_Excel_List::folder() const { return sesija().strExcelPath; }

// Loads the list through dok_ and copies it row by row into a set of the register's own shape. A
// closed source gives an open set without rows, so the register still has its columns.
RecordSet F_Excel_List::Lista() {
    RecordSet rs = noviSkupExcelList();
    dok_.NapuniListu();
    RecordSet izvor = dok_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            dodajExcelList(rs, int(DajBrojPolja(izvor.Fields(QStringLiteral("ED_Id")))),
                           int(DajBrojPolja(izvor.Fields(QStringLiteral("ED_Red_Br")))),
                           DajDatumPolja(izvor.Fields(QStringLiteral("ED_Datum"))),
                           DajTekstPolja(izvor.Fields(QStringLiteral("ED_NAZIV"))),
                           DajTekstPolja(izvor.Fields(QStringLiteral("ED_FAJL"))),
                           DajTekstPolja(izvor.Fields(QStringLiteral("Kor_Korisnicko_Ime"))));
    // The set stands on the row added last; this returns it to the first, and is skipped when
    // there are no rows.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_Excel_List::procitaj(int id) {
    // Covers two cases with one result, a closed set: no usable id, and a workbook that can no
    // longer be read.
    if (id <= 0 || !dok_.PostaviSvojstva(id)) return RecordSet();
    RecordSet red = noviSkupExcelList();
    dodajExcelList(red, dok_.lngEDId, dok_.lngRedBr, dok_.datDatum, dok_.strNaziv, dok_.strFajl,
                   dok_.strKorisnik);
    return red;
}

void F_Excel_List::Dodaj() {
    bezGreske([this] {
        const int id = F_Excel_Det::Prikazi(2, 0, this);
        // A cancelled add returns the 0 passed in, so no row is added; otherwise the new workbook
        // is read back by its id.
        if (id > 0) DodajRed(procitaj(id));
    });
}

void F_Excel_List::Izmeni() {
    bezGreske([this] {
        const int id = F_Excel_Det::Prikazi(1, vrednost(QStringLiteral("ED_Id")).toInt(), this);
        // Runs after a cancelled change too, since the dialog then returns the same id; the row is
        // simply read again.
        OsveziRed(procitaj(id));
    });
}

void F_Excel_List::Vidi() {
    // A view saves nothing, so the id that comes back is ignored.
    bezGreske([this] { F_Excel_Det::Prikazi(0, vrednost(QStringLiteral("ED_Id")).toInt(), this); });
}

void F_Excel_List::Brisi() {
    bezGreske([this] {
        // The delete goes ahead on IzlazDa alone; every other result leaves the workbook in place.
        if (modOpsti::PrikaziPoruku(3, 3, kNaslovExcelList, QStringLiteral("Jeste li sigurni?")) !=
            modOpsti::IzlazDa)
            return;
        if (!dok_.Brisi(vrednost(QStringLiteral("ED_Id")).toInt()))
            return modOpsti::PrikaziGresku(kNaslovExcelList, QStringLiteral("Neuspe{no brisanje"));
        // The row goes last, once the delete has succeeded, so the list never drops a workbook
        // that dok_ failed to delete.
        UkloniRed();
    });
}

}  // namespace zorel

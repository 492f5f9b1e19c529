/*
 * Lists the Word templates and runs the add, change, view and delete commands on them. Lista loads
 * the whole register and procitaj rereads one template, both through tmpl_ and into sets of the
 * same shape. Change and delete first ask sistemski, which blocks them with a message for
 * templates marked as system ones; viewing stays open for those. After a successful command one
 * row is added, refreshed or removed without loading the list again.
 */
#include "ui/office/F_Templates_List.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/office/F_Templates_Det.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovTemplatesList = QStringLiteral("Templejt");

// Makes an empty in-memory set with the register's columns. WT_SISTEMSKI is both displayed and
// read back by sistemski, so leaving it out would take away the flag that guards change and
// delete.
RecordSet noviSkupTemplatesList() {
    return RecordSet::napravi({{QStringLiteral("WT_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("WT_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("WT_Naziv"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("WT_Fajl"), AdoTip::adVarWChar, 100},
                               {QStringLiteral("WT_SISTEMSKI"), AdoTip::adBoolean, 1}});
}

// Appends one template to the set, storing the name exactly as the caller passes it.
void dodajTemplatesList(RecordSet& cilj, int id, int redBr, const QString& naziv,
                        const QString& fajl, bool sistemski) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("WT_Id"), id);
    cilj.setValue(QStringLiteral("WT_Red_Br"), redBr);
    cilj.setValue(QStringLiteral("WT_Naziv"), naziv);
    cilj.setValue(QStringLiteral("WT_Fajl"), fajl);
    cilj.setValue(QStringLiteral("WT_SISTEMSKI"), sistemski);
    cilj.Update();
}

}  // namespace

F_Templates_List::F_Templates_List(QWidget* parent)
    : RegistarDokumenata(
          {.ime = QStringLiteral("F_Templates_List"),
           .naslov = QStringLiteral("Word obrasci"),
           .kolone = {{"WT_Red_Br", "Red.br.", 900},
                      {"WT_Naziv", "Naziv templejta", 3600},
                      {"WT_Fajl", "Fajl", 4200},
                      {"WT_SISTEMSKI", "Sistemski", 1100}},
           .filteri = {QStringLiteral("WT_NAZIV")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Word"), QStringLiteral("Filter"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")}},
          QStringLiteral("Word"), parent) {
    napraviMeni("Obrasci..", {{"mnuDodaj", "Dodaj", "Dodaj"},
                              {"mnuIzmeni", "Izmena ", "Izmeni"},
                              {"mnuBrisi", "Brisanje", "Brisi"},
                              {"mnuIzlaz", "Izlaz", "Izlaz"}});
}

QString F_Templates_List::poljeFajla() const { return QStringLiteral("WT_Fajl"); }
// The same session folder that the register of Word documents uses.
QString F_Templates_List::folder() const { return sesija().strWordPath; }

// Has tmpl_ load its list and copies the rows into a new set. When the source is closed the result
// is open but empty, which still gives the register its columns.
RecordSet F_Templates_List::Lista() {
    RecordSet rs = noviSkupTemplatesList();
    tmpl_.NapuniListu();
    RecordSet izvor = tmpl_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            dodajTemplatesList(rs, int(DajBrojPolja(izvor.Fields(QStringLiteral("WT_Id")))),
                               int(DajBrojPolja(izvor.Fields(QStringLiteral("WT_Red_Br")))),
                               DajTekstPolja(izvor.Fields(QStringLiteral("WT_NAZIV"))),
                               DajTekstPolja(izvor.Fields(QStringLiteral("WT_Fajl"))),
                               DajLogickoPolja(izvor.Fields(QStringLiteral("WT_SISTEMSKI"))));
    // Puts the set back on its first row after the adding; an empty set has no row to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// The template as the register shows it, read again; a closed set when it is gone.
RecordSet F_Templates_List::procitaj(int id) {
    // The id check comes first, so an id of 0 or less gives a closed set without a read.
    if (id <= 0 || !tmpl_.PostaviSvojstva(id)) return RecordSet();
    RecordSet red = noviSkupTemplatesList();
    dodajTemplatesList(red, tmpl_.lngTmplId, tmpl_.lngRedBr, modFont::UnicodeUWin(tmpl_.strNaziv),
                       tmpl_.strFajl, tmpl_.blnSistemski);
    return red;
}

// Tells whether the current row is a system template, and shows the message itself when it is.
// Callers just return on true and must not add a message of their own.
bool F_Templates_List::sistemski() {
    if (!DajLogickoPolja(vrednost(QStringLiteral("WT_SISTEMSKI")))) return false;
    modOpsti::PrikaziPoruku(2, 2, kNaslovTemplatesList,
                            QStringLiteral("Ovaj obrazac je sistemski!"));
    return true;
}

void F_Templates_List::Dodaj() {
    bezGreske([this] {
        const int id = F_Templates_Det::Prikazi(2, 0, this);
        // Only a saved template has a positive id here, because the dialog started with 0.
        if (id > 0) DodajRed(procitaj(id));
    });
}

void F_Templates_List::Izmeni() {
    bezGreske([this] {
        // Checked before the dialog opens, so the user does not fill in changes that would be
        // refused.
        if (sistemski()) return;
        const int id = F_Templates_Det::Prikazi(1, vrednost(QStringLiteral("WT_Id")).toInt(), this);
        // After a cancelled change the id is unchanged, and the row is reread with the same data
        // or with what was saved elsewhere.
        OsveziRed(procitaj(id));
    });
}

void F_Templates_List::Vidi() {
    // There is no sistemski check, since mode 0 is for viewing and system templates may be looked
    // at.
    bezGreske(
        [this] { F_Templates_Det::Prikazi(0, vrednost(QStringLiteral("WT_Id")).toInt(), this); });
}

void F_Templates_List::Brisi() {
    bezGreske([this] {
        // Comes before the question, so the user is not asked to confirm a delete that is then
        // refused.
        if (sistemski()) return;
        if (modOpsti::PrikaziPoruku(3, 3, kNaslovTemplatesList,
                                    QStringLiteral("Jeste li sigurni?")) != modOpsti::IzlazDa)
            return;
        // On failure the message is shown and the lambda returns, so UkloniRed is not reached and
        // the row stays.
        if (!tmpl_.Brisi(vrednost(QStringLiteral("WT_Id")).toInt()))
            return modOpsti::PrikaziGresku(kNaslovTemplatesList,
                                           QStringLiteral("Neuspe{no brisanje"));
        UkloniRed();
    });
}

}  // namespace zorel

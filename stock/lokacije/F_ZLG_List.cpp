/*
 * Lists the stock locations and keeps the list in step with what the dialog F_ZLG_Det saves. Lista
 * builds the whole set from the class's list, while procitaj builds a single row for one id; both
 * use noviSkupZLGList, so a row read after an add or change has the same fields as those already
 * shown. The commands act on the current row, and the row on screen is added, refreshed or removed
 * only after the class has been asked, not from the dialog's controls.
 */
#include "stock/lokacije/F_ZLG_List.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "stock/lokacije/F_ZLG_Det.h"
#include "ui/forma/ListaProxy.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovZLGList = QStringLiteral("Lager");

// The one definition of the register's fields. A field added here also needs a place in one of the
// name arrays below and in procitaj, or it stays unset in rows from that side.
RecordSet noviSkupZLGList() {
    return RecordSet::napravi({{QStringLiteral("Zlg_ID"), AdoTip::adInteger, 4},
                               {QStringLiteral("Pl_ID"), AdoTip::adInteger, 4},
                               {QStringLiteral("Fl_ID"), AdoTip::adInteger, 4},
                               {QStringLiteral("Zlg_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("Zlg_Naziv"), AdoTip::adVarWChar, 100},
                               {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Fl_Naziv"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Oj_Naziv"), AdoTip::adVarWChar, 70},
                               {QStringLiteral("Mes_Naziv"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Zlg_Prod_Cen"), AdoTip::adBoolean, 2},
                               {QStringLiteral("Zlg_Nas_Lager"), AdoTip::adBoolean, 2},
                               {QStringLiteral("Zlg_Tudja_Roba"), AdoTip::adBoolean, 2},
                               {QStringLiteral("Zlg_Sistemski"), AdoTip::adBoolean, 2},
                               {QStringLiteral("Zlg_Aktivan"), AdoTip::adBoolean, 2},
                               {QStringLiteral("Zlg_Komision"), AdoTip::adBoolean, 2}});
}

// These three arrays together name all 15 fields of the set: 4 numbers, 5 names and 6 flags. The
// flags are apart because dodaj passes them through DajLogickoPolja, while the rest is copied as
// it comes.
const char* const kIdovi[] = {"Zlg_ID", "Pl_ID", "Fl_ID", "Zlg_Red_Br"};
const char* const kNazivi[] = {"Zlg_Naziv", "Pl_Naziv", "Fl_Naziv", "Oj_Naziv", "Mes_Naziv"};
const char* const kZastavice[] = {"Zlg_Prod_Cen",  "Zlg_Nas_Lager", "Zlg_Tudja_Roba",
                                  "Zlg_Sistemski", "Zlg_Aktivan",   "Zlg_Komision"};

// One row copied by name from the class's list.
void dodaj(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    for (const char* k : kIdovi) cilj.setValue(QLatin1String(k), izvor.value(QLatin1String(k)));
    for (const char* k : kNazivi) cilj.setValue(QLatin1String(k), izvor.value(QLatin1String(k)));
    for (const char* k : kZastavice)
        cilj.setValue(QLatin1String(k), DajLogickoPolja(izvor.value(QLatin1String(k))));
    cilj.Update();
}

}  // namespace

F_ZLG_List::F_ZLG_List(QWidget* parent)
    : Registar({.ime = QStringLiteral("F_ZLG_List"),
                .naslov = QStringLiteral("Lageri"),
                .kolone = {{"Zlg_Red_Br", "Rbr", 600},
                           {"Zlg_Naziv", "Naziv lagera", 2500},
                           {"Oj_Naziv", "Organizaciona jedinica", 2000},
                           {"PL_NAZIV", "Pravno lice", 2000},
                           {"FL_NAZIV", "Fizi~ko lice", 2000},
                           {"Mes_Naziv", "Mesto", 1500},
                           {"Zlg_Prod_Cen", "Prodajna cena", 900},
                           {"Zlg_Nas_Lager", "Na{ lager", 900},
                           {"Zlg_Tudja_Roba", "Tu|a roba", 900},
                           {"Zlg_Komision", "Komision", 900},
                           {"Zlg_Aktivan", "Aktivan", 900}},
                .filteri = {QStringLiteral("Zlg_Naziv"), QStringLiteral("Oj_Naziv"),
                            QStringLiteral("Pl_Naziv"), QStringLiteral("Fl_Naziv")},
                .naslovExcela = QStringLiteral("Dokumenti")},
               parent) {
    QMenu* meni = meniRegistra("mnuLager", "Lager..", "mnuIzmena");
    krajMenija(meni);
    // The command is added only when the frame has a toolbar.
    if (auto* traka = findChild<QToolBar*>()) {
        QAction* a = traka->addAction(QStringLiteral("Stavke"));
        a->setObjectName(QStringLiteral("Stavke"));
        postaviPravo(a, PravoKomande::Vidi);  // opens the location's warehouses
        connect(a, &QAction::triggered, this, &F_ZLG_List::Stavke_Click);
    }
    izlazNaTraci();
}

// The stock positions screen of the current location, not modally.
void F_ZLG_List::Stavke_Click() {
    // Without a current row there is no location to pass on.
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    const QString ime = QStringLiteral("F_SLG");
    QObject* f = modMetod::NapraviFormu(ime);
    if (!f) return modMetod::MeniNijeDefinisan();
    // The location is handed over before the form is shown, so the screen has it when it appears.
    f->setProperty("lngZlgId", tekuciId());
    if (auto* w = qobject_cast<QWidget*>(f)) modMetod::Prikazi(w);
}

// Refills the class's list on each call, then copies it row by row into a new set. The loop moves
// through a clone, not through rsLista itself. A set with rows is returned standing on the first
// one, an empty set as it is.
RecordSet F_ZLG_List::Lista() {
    RecordSet rs = noviSkupZLGList();
    zlg_.NapuniListu();
    RecordSet izvor = zlg_.rsLista.Clone();
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodaj(rs, izvor);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Reads through an object of its own, so the register's zlg_ and its list are left alone. Callers
// test IsOpen() to learn that the location was not found.
RecordSet F_ZLG_List::procitaj(int zlgId) {
    clsZLG z;
    if (!z.PostaviSvojstva(zlgId)) return RecordSet();
    RecordSet red = noviSkupZLGList();
    red.AddNew();
    red.setValue(QStringLiteral("Zlg_ID"), z.lngZlgId);
    // A missing partner or person is stored as null, not as 0 or a negative id.
    red.setValue(QStringLiteral("Pl_ID"), z.lngPlId > 0 ? QVariant(z.lngPlId) : QVariant());
    red.setValue(QStringLiteral("Fl_ID"), z.lngFlId > 0 ? QVariant(z.lngFlId) : QVariant());
    red.setValue(QStringLiteral("Zlg_Red_Br"), z.lngRbr);
    red.setValue(QStringLiteral("Zlg_Naziv"), z.strNaziv);
    red.setValue(QStringLiteral("Pl_Naziv"), z.strPL);
    red.setValue(QStringLiteral("Fl_Naziv"), z.strFl);
    red.setValue(QStringLiteral("Oj_Naziv"), z.strOj);
    red.setValue(QStringLiteral("Mes_Naziv"), z.strMesto);
    red.setValue(QStringLiteral("Zlg_Prod_Cen"), z.blnProdCen);
    red.setValue(QStringLiteral("Zlg_Nas_Lager"), z.blnNasLager);
    red.setValue(QStringLiteral("Zlg_Tudja_Roba"), z.blnTudjaRoba);
    // Not read from the class. For a changed row it agrees with what was there, since Izmeni gets
    // this far only when menjaSe found the flag false.
    red.setValue(QStringLiteral("Zlg_Sistemski"), false);
    red.setValue(QStringLiteral("Zlg_Aktivan"), z.blnAktivan);
    red.setValue(QStringLiteral("Zlg_Komision"), z.blnKomision);
    red.Update();
    red.MoveFirst();
    return red;
}

int F_ZLG_List::tekuciId() const { return vrednost(QStringLiteral("Zlg_ID")).toInt(); }

// The row tests come first, so the flag is read only when there is a current row.
bool F_ZLG_List::menjaSe() const {
    return brojRedova() > 0 && tekuciRed() >= 0 &&
           !DajLogickoPolja(vrednost(QStringLiteral("Zlg_Sistemski")));
}

// The dialog gives back just an id, 0 after a cancel, so the row is read again before it is added.
void F_ZLG_List::Dodaj() {
    const int id = F_ZLG_Det::Prikazi(2, 0, this);
    if (id < 1) return;
    const RecordSet red = procitaj(id);
    if (!red.IsOpen()) return;
    DodajRed(red);
    // Every location shows, whatever the boxes hold; the new one is current.
    if (auto* proxy = dynamic_cast<ListaProxy*>(grid()->model())) proxy->postavi({});
    // The new row is looked up by id in the model that the grid shows, so it does not matter where
    // it landed. The search runs after the filter is emptied, since a filtered-out row would not
    // be found.
    const int k = rsZ().indeksPolja(QStringLiteral("Zlg_ID"));
    for (int r = 0; r < brojRedova(); ++r)
        if (grid()->model()->index(r, k).data(Qt::EditRole).toInt() == id) return PostaviRed(r);
}

void F_ZLG_List::Izmeni() {
    if (!menjaSe()) return;
    // Kept from before the dialog, so the same location is read again afterwards.
    const int id = tekuciId();
    F_ZLG_Det::Prikazi(1, id, this);
    // This happens after a cancel too, so the row then shows the location as it is stored now. If
    // it can no longer be read, the old row stays in the list.
    const RecordSet red = procitaj(id);
    if (red.IsOpen()) OsveziRed(red);
}

// Asks for a current row but not for menjaSe, so system locations can be viewed.
void F_ZLG_List::Vidi() {
    if (brojRedova() > 0 && tekuciRed() >= 0) F_ZLG_Det::Prikazi(0, tekuciId(), this);
}

// The order matters: the row must be deletable, the user must confirm, and the class must succeed
// before UkloniRed takes the row off the screen. A refusal at any step leaves the list unchanged.
void F_ZLG_List::Brisi() {
    if (!menjaSe()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovZLGList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!zlg_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovZLGList, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

}  // namespace zorel

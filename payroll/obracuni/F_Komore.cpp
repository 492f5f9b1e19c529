/*
 * Shows the contributions in an editable grid and writes each change back through dal_. Lista
 * copies the source rows into a record set built in memory, and the grid works on that copy. Dodaj
 * and Brisi change the stored data first and then load the list again, while RedIzmenjen saves an
 * edited row. Dop_Id travels in the set without being a column of the grid, and it is what ties a
 * row to its stored record.
 */
#include "payroll/obracuni/F_Komore.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UrednikCelija.h"

#include <QAction>
#include <QKeyEvent>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovKomora = QStringLiteral("Komore");

// The order of the fields is the order in which Lista passes a row's values to dodajRed; change
// both together.
RecordSet noviSkupKomora() {
    return RecordSet::napravi({{QStringLiteral("Dop_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Dop_Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("Dop_Naziv"), AdoTip::adVarChar, 100},
                               {QStringLiteral("Dop_Tekuci_Racun"), AdoTip::adVarChar, 30},
                               {QStringLiteral("Dop_Procenat"), AdoTip::adDouble, 8},
                               {QStringLiteral("Dop_Aktivan"), AdoTip::adBoolean, 1}});
}

}  // namespace

F_Komore::F_Komore(QWidget* parent)
    : Registar({.ime = QStringLiteral("F_Komore"),
                .naslov = kNaslovKomora,
                .kolone = {{"Dop_Red_Br", "Rbr", 600},
                           {"Dop_Naziv", "Naziv", 3500},
                           {"Dop_Tekuci_Racun", "Teku}i ra~un", 2200},
                           {"Dop_Procenat", "Procenat", 1200, true, modRs::Poravnanje::Desno,
                            "##,##0.00"},
                           {"Dop_Aktivan", "Aktivan", 900}},
                .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Brisi")},
                .stalneKolone = true,
                .izborKolona = false,
                .izmenljiva = {QStringLiteral("Dop_Red_Br"), QStringLiteral("Dop_Naziv"),
                               QStringLiteral("Dop_Tekuci_Racun"), QStringLiteral("Dop_Procenat")},
                .prekidaci = {QStringLiteral("Dop_Aktivan")}},
               parent) {
    // Only the caption changes. The action keeps the name Brisi, the same command that the Delete
    // key gives.
    if (QAction* a = findChild<QAction*>(QStringLiteral("Brisi")))
        a->setText(QStringLiteral("Bri\u0161i"));
    izlazNaTraci();
    if (auto* u = qobject_cast<UrednikCelija*>(grid()->itemDelegate()))
        connect(u, &UrednikCelija::odbijeno, this,
                [] { modOpsti::PrikaziGresku(kNaslovKomora, QStringLiteral("Gre{ka")); });
}

RecordSet F_Komore::Lista() {
    RecordSet rs = noviSkupKomora();
    RecordSet izvor = dal_.IzlistajDoprinose();
    // A source that did not open leaves the set empty but with its fields, so the grid still gets
    // its columns.
    if (izvor.IsOpen() && izvor.FieldCount() > 0)
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            rs.dodajRed({izvor.value(QStringLiteral("Dop_Id")),
                         int(DajBrojPolja(izvor.value(QStringLiteral("Dop_Red_Br")))),
                         DajTekstPolja(izvor.value(QStringLiteral("Dop_Naziv"))),
                         DajTekstPolja(izvor.value(QStringLiteral("Dop_Tekuci_Racun"))),
                         DajBrojPolja(izvor.value(QStringLiteral("Dop_Procenat"))),
                         DajLogickoPolja(izvor.value(QStringLiteral("Dop_Aktivan")))});
    rs.zavrsiUcitavanje();
    return rs;
}

// The new row read back, made current, its name opened for typing.
void F_Komore::Dodaj() {
    dal_.DodajDoprinos(DajSledeciBroj(QStringLiteral("Doprinosi"), QStringLiteral("Dop_Red_Br")),
                       QStringLiteral("<naziv doprinosa>"), QString(), 0);
    // The new row has to be loaded before it can be selected. Going to the last row finds it only
    // if the list ends with the highest Dop_Red_Br, the number just given to it.
    Ucitaj();
    Zadnji();
    QAbstractItemModel* m = grid()->model();
    if (tekuciRed() < 0) return;
    // The column is found by its field name, so changing the order of the columns does not break
    // this.
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() ==
            QLatin1String("Dop_Naziv")) {
            const QModelIndex i = m->index(tekuciRed(), k);
            grid()->setCurrentIndex(i);
            grid()->edit(i);
            return;
        }
}

void F_Komore::Brisi() {
    if (brojRedova() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKomora, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The id is read from the current row, so this has to come before UkloniRed takes that row
    // away.
    if (dal_.BrisiDoprinos(vrednost(QStringLiteral("Dop_Id")).toInt()))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovKomora, QStringLiteral("Neuspe{no brisanje"));
    // Runs after a failed delete too, so the grid shows what is really stored.
    Ucitaj();
}

// The whole row, an emptied value as 0 or "", the texts trimmed.
void F_Komore::RedIzmenjen(RecordSet& red, const QString&) {
    dal_.IzmeniDoprinos(red.value(QStringLiteral("Dop_Id")).toInt(),
                        int(DajBrojPolja(red.value(QStringLiteral("Dop_Red_Br")))),
                        DajTekstPolja(red.value(QStringLiteral("Dop_Naziv"))).trimmed(),
                        DajTekstPolja(red.value(QStringLiteral("Dop_Tekuci_Racun"))).trimmed(),
                        DajBrojPolja(red.value(QStringLiteral("Dop_Procenat"))),
                        DajLogickoPolja(red.value(QStringLiteral("Dop_Aktivan"))));
}

void F_Komore::keyPressEvent(QKeyEvent* e) {
    // Delete takes the same path as the button, including the question in Brisi, and does not
    // reach the base class.
    if (e->key() == Qt::Key_Delete) return Komanda(QStringLiteral("Brisi"));
    Registar::keyPressEvent(e);
}

}  // namespace zorel

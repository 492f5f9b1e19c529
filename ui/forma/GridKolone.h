// GridKolone: a card's list grid made from its column list or a plain list grid, and the local
// copy of a class's list that the grid shows.
#pragma once
#include "data/RecordSet.h"

#include <QAbstractItemView>
#include <functional>
#include <span>

class QTableView;

namespace zorel {

class RecordSetModel;

namespace forma {

// Izmena: typed into; Zakljucana: shown only; Dugme: shown, a click is the cell's button;
// Prekidac: a truth value toggled by a click; Skrivena: declared but not shown.
enum class Celija { Izmena, Zakljucana, Dugme, Prekidac, Skrivena };

struct KolonaGrida {
    const char* polje;
    const char* naslov;  // 7-bit code
    Celija celija = Celija::Zakljucana;
    bool centar = false;
};

// The grid named `ime` over `model`: of the model's fields only the declared columns are shown,
// in the declared order, with their captions; the cells as declared.
QTableView* napraviGrid(
    const char* ime, RecordSetModel* model, std::span<const KolonaGrida> kolone,
    QAbstractItemView::SelectionBehavior izbor = QAbstractItemView::SelectItems);

// A list grid named `ime` over `model` (none: set later): whole rows chosen one at a time, no
// row header, the last column stretched unless `rastegni` is false.
QTableView* gridListe(const char* ime, QAbstractItemModel* model, bool rastegni = true);

// A field of a local copy and the column of the class's list it is copied from.
struct PoljeKopije {
    const char* ime;
    int tip;
    int velicina;
    const char* izvor = nullptr;  // nullptr: the same name
};

// The local copy of a list: the given fields, row by row in the list's order (a field the list
// lacks is Null); `izvedi` may fill a row's derived fields.
RecordSet prepisi(RecordSet& lista, std::span<const PoljeKopije> polja,
                  const std::function<void(const RecordSet&, QVector<QVariant>&)>& izvedi = {});
// The field's position in the copy, -1 when it is not there.
int indeks(std::span<const PoljeKopije> polja, const char* ime);

}  // namespace forma
}  // namespace zorel

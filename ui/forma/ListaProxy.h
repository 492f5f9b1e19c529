// ListaProxy: a list's filter over the model's rows (modRs::Filter); it keeps the model's
// order (the sort is the record set's own). Registers and choosers show their grids through it.
#pragma once
#include "ui/forma/modRs.h"

#include <QSortFilterProxyModel>
#include <QVariant>

class QTableView;

namespace zorel {

class ListaProxy : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void postavi(modRs::Filter f) {
        filter_ = std::move(f);
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int red, const QModelIndex& roditelj) const override {
        if (filter_.prazan()) return true;
        const QAbstractItemModel* m = sourceModel();
        return filter_.prolazi(
            [&](int k) { return m->index(red, k, roditelj).data(Qt::EditRole); });
    }

  private:
    modRs::Filter filter_;
};

// The cursor of a grid shown through a ListaProxy, shared by registers and choosers.
namespace lista {
// The status text of a row: "3-i od 45"; empty when the list is empty or no row is current.
QString TekstPozicije(int red, int brojRedova);
// The shown row becomes current (clamped), on its first visible column; none on an empty list.
void PostaviRed(QTableView* grid, int red);
// The field's value in the shown row, the raw value (Null when no row or no such field).
QVariant Vrednost(const QTableView* grid, int red, int kolona);
}  // namespace lista

}  // namespace zorel

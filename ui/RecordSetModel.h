// RecordSetModel: a record set as a read-only table for the grids and choosers.
//
// The model keeps its own copy of the set, sharing the rows, so it shows the values the set
// holds, in the set's view order (filtered, sorted, without deleted rows). After the rows,
// the filter or the sort changed, osvezi() shows them; postavi() binds another state of a set.
// Grid-side filtering and sorting go through a QSortFilterProxyModel on top: Qt::EditRole gives
// the raw value to sort by.
//
// Cells may be edited in place: fields named editable take typed values (Qt::EditRole; a text
// is read by the field's type, and what is no value of that type is refused, so a number
// field never holds text), truth fields named switches show as check boxes that prebaci()
// flips (a grid's cell button). Each change is written into the set and announced by
// izmenjeno(). Truth fields (ADO boolean, or holding true/false) show as check boxes too.
// Captions are shown converted for display (the 7-bit letters as Serbian letters).
//
// A list the database holds may be shown a window at a time (postaviProzor): as many rows as it
// counts, each value read through its window; recordSet() then has the fields and no rows, no
// row has a bookmark and no cell is edited. postavi() binds a set again.
#pragma once
#include "data/RecordSet.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zorel {

class ProzorRedova;

class RecordSetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RecordSetModel(QObject* parent = nullptr);
    explicit RecordSetModel(const RecordSet& rs, QObject* parent = nullptr);

    // Binds the set as it is now: its rows, filter and sort. The captions stay.
    void postavi(const RecordSet& rs);
    // The model's own set: change its filter or sort, then call osvezi().
    RecordSet& recordSet() { return rs_; }
    const RecordSet& recordSet() const { return rs_; }
    // Applies the set's filter and sort to its rows again and shows the result; a window's
    // list is counted and read again.
    void osvezi();
    void postaviProzor(std::shared_ptr<ProzorRedova> prozor);
    ProzorRedova* prozor() const { return prozor_.get(); }

    // Captions default to the field names. naslov() gives the caption as it was set, the
    // header's display role as it is shown, UlogaNaslova as it was set.
    void setNaslov(int kolona, const QString& naslov);
    QString naslov(int kolona) const;
    static constexpr int UlogaNaslova = Qt::UserRole + 4;
    // The field a column shows; empty out of range. Also the horizontal header's UlogaPolja,
    // so it can be read through proxies.
    QString imePolja(int kolona) const;
    static constexpr int UlogaPolja = Qt::UserRole + 1;
    // A column's display format ("#,##0.00", "dd.mm.yyyy"; empty: general) and alignment
    // (modRs::Poravnanje; general by default). Also header roles, readable through proxies.
    void setFormat(int kolona, const QString& format);
    QString format(int kolona) const;
    void setPoravnanje(int kolona, int poravnanje);
    int poravnanje(int kolona) const;
    static constexpr int UlogaFormata = Qt::UserRole + 2;
    static constexpr int UlogaPoravnanja = Qt::UserRole + 3;

    // Fields edited in place, and truth fields shown as check boxes (no text).
    void setIzmenljivaPolja(const QStringList& polja);
    void setPrekidaci(const QStringList& polja);
    // A mark of whole rows: the text the function gives for a row (the set standing on it) is
    // the tool tip of its cells and shows the row in red; an empty text marks nothing.
    void setOznakaReda(std::function<QString(const RecordSet& red)> oznaka);
    // Read-only (a user without the change right): no cell is editable or flipped, whatever
    // fields are declared.
    void setSamoCitanje(bool da) { samoCitanje_ = da; }
    bool samoCitanje() const { return samoCitanje_; }
    bool jePrekidac(int kolona) const;
    // The column's ADO field type (0 out of range); a truth column shows a check box.
    int tipPolja(int kolona) const;
    bool jeLogicka(int kolona) const;
    // Flips the truth value of a switch cell; false when the cell is none.
    bool prebaci(const QModelIndex& index);

    // The shown row's bookmark, to move a set sharing the rows onto it; and the row that shows
    // a bookmark, -1 when none does.
    RecordSet::Bookmark bookmark(int red) const;
    int red(RecordSet::Bookmark b) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Qt::EditRole on an editable field (a text that is no whole number for an integer field
    // is refused), Qt::CheckStateRole on a switch.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // A column caption (display or edit role) set through the model API: setNaslov.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

    // While held, a cell's change is told (izmenjeno) only by pustiIzmenu(): a listener that
    // reloads the rows must not reset the model under the editor a view is still committing.
    void zadrziIzmenu(bool da) { zadrzi_ = da; }
    // The held change told, once; nothing when none is held.
    void pustiIzmenu();
    bool imaZadrzanu() const { return zadrzana_.has_value(); }

  Q_SIGNALS:
    // A cell was changed in place (model row and column).
    void izmenjeno(int red, int kolona);
    // A typed value the column cannot take, or one its row refused: nothing was changed.
    void greskaPodatka(int red, int kolona);

  private:
    void procitaj();

    RecordSet rs_;
    std::shared_ptr<ProzorRedova> prozor_;
    mutable RecordSet citac_;  // the copy whose cursor data() moves; rs_'s cursor stays put
    std::vector<RecordSet::Bookmark> redovi_;
    mutable std::vector<int> redZaBookmark_;  // built on the first red()
    QHash<int, QString> naslovi_;
    QHash<int, QString> formati_;
    QHash<int, int> poravnanja_;
    std::vector<bool> brojevi_;  // numeric columns, aligned right
    std::vector<bool> logicke_;  // columns of truth values by their type or name
    QStringList izmenljiva_;
    bool samoCitanje_ = false;
    QStringList prekidaci_;
    std::function<QString(const RecordSet&)> oznakaReda_;
    bool zadrzi_ = false;
    std::optional<std::pair<int, int>> zadrzana_;
};

}  // namespace zorel

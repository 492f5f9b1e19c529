// UrednikCelija: the editors of a grid's cells over a RecordSetModel (through any proxies),
// chosen by the column's field type rather than by the cell's value (an empty cell of a
// number column still gets a number editor):
//  - numbers: a line box that takes only a number (decimal comma or point; whole numbers for
//    integer fields) and shows the value with all its decimals, so a rate of 117.2345 opened
//    and saved stays 117.2345;
//  - dates: a line box in dd.MM.yyyy that may be left empty (an empty date);
//  - truth columns have no editor: they are check boxes;
//  - texts: Qt's line box.
// What is typed reaches the model as text; RecordSetModel::setData reads it with the same
// rules and refuses what is no value of the field.
#pragma once
#include <QDate>
#include <QString>
#include <QStyledItemDelegate>
#include <QVariant>
#include <optional>

class QAbstractItemView;

namespace zorel {

namespace unos {
// A typed number: with a comma, the comma is the decimal mark (points group thousands);
// without one, a point is. Spaces around are ignored. No value for other text, "inf", "nan".
std::optional<double> Broj(const QString& tekst);
// A typed date: dd.MM.yyyy or d.M.yyyy (a closing point allowed). Null QDate when it is none.
QDate Datum(const QString& tekst);
// The value as its editor shows it: numbers in full under the program's locale, without
// grouping; dates dd.MM.yyyy; Null as an empty text.
QString ZaUredjivanje(const QVariant& v);
}  // namespace unos

class UrednikCelija : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit UrednikCelija(QObject* parent = nullptr);

    // Installs a new one as the view's item delegate (owned by the view).
    static void postavi(QAbstractItemView* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

  Q_SIGNALS:
    // What was typed into a number or date cell is no value of the field; the cell keeps its
    // value.
    void odbijeno(const QModelIndex& index) const;
};

}  // namespace zorel

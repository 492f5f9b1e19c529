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
// rules (core/Unos.h) and refuses what is no value of the field. A refused cell keeps its value:
// the signal odbijeno tells a listener, and without one the user is told with a message.
#pragma once
#include "core/Unos.h"

#include <QDate>
#include <QString>
#include <QStyledItemDelegate>
#include <QVariant>
#include <optional>

class QAbstractItemView;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

namespace unos {
// The value as its editor shows it: numbers in full under the program's locale, without
// grouping; dates dd.MM.yyyy; Null as an empty text.
QString ZaUredjivanje(const QVariant& v);
// Makes a form's box take only the characters a number is typed with: a sign and digits, for
// a number that is not whole (`ceo` false) also commas and points. Its text is read on saving.
void SamoBroj(QLineEdit* e, bool ceo);
// Makes a box of several lines take no more than `najvise` characters: what goes past them is
// cut off as it is typed or pasted.
void NajviseZnakova(QPlainTextEdit* e, int najvise);
// The whole number in a form's box, `prazno` when it is empty; none when its text is no whole
// number (or lies outside int): the user is told so under `naslov` and the box takes the focus.
std::optional<int> CeoBrojPolja(QLineEdit* e, const QString& naslov, int prazno = 0);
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

  protected:
    bool eventFilter(QObject* o, QEvent* ev) override;

  Q_SIGNALS:
    // What was typed into a number or date cell is no value of the field; the cell keeps its
    // value.
    void odbijeno(const QModelIndex& index) const;

  private:
    // What the editor holds written into the cell, or the user told why not.
    void upisi(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    // The message for an editor's text that is no value of its cell.
    void reciZasto(const QLineEdit* e) const;
};

}  // namespace zorel

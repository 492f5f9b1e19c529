// F_Skript: the SQL console. The typed text runs on the main connection; with "Prikaži
// rezultat u tabeli" ticked the rows it returns show in S_Grid under the caption "Ukupno: " and
// their number. Errors show their text and the form stays open with the text for correcting.
#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Skript : public QWidget {
    Q_OBJECT
  public:
    explicit F_Skript(QWidget* parent = nullptr);

    // The standard look and set-up the first time, then shows the window.
    Q_INVOKABLE void Show();
    // "Izvrši".
    void Izvrsi();
    QString naslovGrida() const;

  private:
    bool ucitan_ = false;
    QPlainTextEdit* txtSkript_;
    QCheckBox* chkGrid_;
    QLabel* lblNaslovGrida_;
    QTableView* sGrid_;
    RecordSetModel* model_;
};

}  // namespace zorel

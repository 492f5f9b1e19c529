// F_Revers_Pregled "Roba na reversu": for a period (initially the current year), the goods lent
// on loans and returned on discharges per article (grdRoba), per debtor (grdDuznici) and per
// document (grdDokumenti), read through the loan lists and changing nothing. By goods the debtor
// list follows the current article and the documents both; by debtors the goods list follows the
// current debtor and the documents both. A list above without a current row asks its dependants
// for -1 (none). Three prints, the goods list's export, the period chooser (F10), filters of the
// goods list by name and code, and a heading click sorting a grid (descending first).
#pragma once
#include "data/RecordSet.h"
#include "stock/trebovanja/clsRevers.h"

#include <QDate>
#include <QVariant>
#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;
class QGroupBox;

namespace zorel {

class ListaProxy;
class RecordSetModel;

class F_Revers_Pregled : public QWidget {
    Q_OBJECT
  public:
    explicit F_Revers_Pregled(QWidget* parent = nullptr);
    ~F_Revers_Pregled() override;

    QDate datOd, datDo;

    Q_INVOKABLE void Show();
    // The lists read again for the view from the top.
    void Osvezi();
    void IzaberiPeriod();
    void StampajRobu();
    void StampajDuznike();
    void StampajDokumente();
    void IzveziRobu();
    // The view: by goods (true) or by debtors.
    bool poRobi() const;
    void postaviPoRobi(bool robom);

    // The three lists as their grids show them.
    QTableView* grdRoba() const { return grdRoba_; }
    QTableView* grdDuznici() const { return grdDuznici_; }
    QTableView* grdDokumenti() const { return grdDokumenti_; }
    QLineEdit* txtNaziv() const { return txtNaziv_; }
    QLineEdit* txtSifra() const { return txtSifra_; }
    QString tekstStatusa() const;

    // The ids the document list is asked for, from the current rows of the goods and debtor
    // lists (-1 for a list without one; an empty unit or worker counts as 0).
    struct Ids {
        int robId = -1, ojId = -1, flId = -1;
    };
    static Ids IdsDokumenata(const QVariant& robId, bool imaRobu, const QVariant& ojId,
                             const QVariant& flId, bool imaDuznika);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napravi();
    void OsveziPoRobi();
    // The document list for the current goods and debtor rows.
    void ucitajDokumente();
    void OsveziPoDuznicima();
    void naRobu();
    void naDuznika();
    // The goods list's position in the first panel of the status bar.
    void pozicija();
    void postavi(QTableView* grid, RecordSetModel* model, const RecordSet& rs);
    void filtriraj(QLineEdit* txt, QLineEdit* drugi, const char* polje);
    void sortiraj(QTableView* grid, RecordSetModel* model, int kolona);
    void prvi(QTableView* grid);

    clsRevers cls_;
    bool spreman_ = false;
    bool ucitan_ = false;
    QGroupBox* frmFilter_ = nullptr;
    QRadioButton* optRoba_ = nullptr;
    QRadioButton* optDuznici_ = nullptr;
    QLineEdit* txtNaziv_ = nullptr;
    QLineEdit* txtSifra_ = nullptr;
    RecordSetModel* mRoba_ = nullptr;
    RecordSetModel* mDuznici_ = nullptr;
    RecordSetModel* mDokumenti_ = nullptr;
    ListaProxy* proxyRoba_ = nullptr;
    QTableView* grdRoba_ = nullptr;
    QTableView* grdDuznici_ = nullptr;
    QTableView* grdDokumenti_ = nullptr;
    QLabel* panel1_ = nullptr;
};

}  // namespace zorel

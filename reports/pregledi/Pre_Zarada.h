// Pre_Zarada: the margin of a period per stock location, a row of sales (Lager 0, realised) and
// a row of stock held (Lager 1, projected) each, filtered by "Sve", "Prodaja" and "Zalihe";
// "Analitika" opens the article-level analysis of the current row modally.
// Pre_Zarada_Analitika: that analysis by supplier, domestic or foreign customer (asked at every
// refresh), optionally for one salesperson, with a literal filter over the loaded rows, the
// article's stock card, an Excel export and two printed layouts.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QDialog>
#include <memory>

class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace zorel {

namespace report {
class StranicaModel;
}
class ListaProxy;
class RecordSetModel;
class VezaPolje;

class Pre_Zarada : public QDialog {
    Q_OBJECT
  public:
    explicit Pre_Zarada(QWidget* parent = nullptr);

    // Not modal.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Osvezi();
    // The current row's location and kind into the analysis, shown modally; nothing on an
    // empty list.
    Q_INVOKABLE void Analitika();
    Q_INVOKABLE void Stampaj();

    QTableView* grd() const { return grd_; }
    const RecordSet& rsLista() const { return rs_; }

  private:
    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QRadioButton* optSve;
    QRadioButton* optProdaja;
    QRadioButton* optZalihe;
    QTableView* grd_;
    RecordSetModel* model_;
    RecordSet rs_;
};

class Pre_Zarada_Analitika : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(QString strZlg MEMBER strZlg)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
    Q_PROPERTY(bool blnLager MEMBER blnLager)
    Q_PROPERTY(bool blnProdaja MEMBER blnProdaja)
    Q_PROPERTY(bool blnProdCen MEMBER blnProdCen)
  public:
    explicit Pre_Zarada_Analitika(QWidget* parent = nullptr);

    // Set by the caller before the screen is shown; blnProdaja is kept and not read again.
    int lngZlgId = 0;
    QString strZlg;
    QDateTime dtOd, dtDo;
    bool blnLager = false, blnProdaja = false, blnProdCen = false;

    // The load from the variables above; runs once, on the first show at the latest.
    void Ucitaj();
    void setVisible(bool visible) override;
    // Asks the view, then lists it.
    Q_INVOKABLE void Osvezi();
    // The stock card of the current row's article at the location; nothing without rows or
    // without a location.
    Q_INVOKABLE void Kartica();
    Q_INVOKABLE void Excel();
    // Asks the layout, then shows it in the report viewer.
    Q_INVOKABLE void Stampaj();
    // The printout of option 1 or 2 over the rows the filter lets through; nullptr otherwise.
    std::shared_ptr<report::StranicaModel> Izvestaj(int opcija) const;

    QTableView* grd() const { return grd_; }
    bool blnPoKupcima() const { return poKupcima_; }
    bool blnIno() const { return ino_; }
    bool blnImaDobavljaca() const { return imaDobavljaca_; }

  protected:
    // Up and Down in a filter box move the list's current row.
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void filtriraj();
    RecordSet prikazani() const;

    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QRadioButton* optProdaja;
    QRadioButton* optZalihe;
    VezaPolje* lag_;
    VezaPolje* prodavac_;
    QLineEdit* txtFilter_[4];
    QTableView* grd_;
    RecordSetModel* model_;
    ListaProxy* proxy_;
    RecordSet rs_;
    bool poKupcima_ = false, ino_ = false, imaDobavljaca_ = false, ucitan_ = false;
};

}  // namespace zorel

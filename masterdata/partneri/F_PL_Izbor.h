// The choosers of a legal person (F_PL_Izbor) and of one of its business units (F_PL_Izbor_PJ).
// Shown modally; afterwards the caller reads Pl_Id / Pl_Naziv, or Pj_Id / Pj_Naziv (0 and empty
// when cancelled). F_PL_Izbor_PJ lists the units of the Pl_Id the caller sets before showing it.
#pragma once
#include "core/RecordSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

// The common frame: a search box over the name column, the grid, "Odaberi" and "Odustani".
class IzborPravnogLica : public QDialog {
    Q_OBJECT
  public:
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    // Takes the current row, when there is one, and closes.
    Q_INVOKABLE void cmdOdaberi_Click();

  public Q_SLOTS:
    void reject() override;

  protected:
    IzborPravnogLica(const QString& ime, const QString& naslov, const QString& poljeNaziva,
                     QWidget* parent);
    virtual RecordSet procitaj() = 0;
    virtual void uzmi(RecordSet& red) = 0;  // the chosen row
    virtual void nista() = 0;               // nothing chosen
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void filtriraj();

    QString poljeNaziva_;
    bool ucitan_ = false;
    RecordSetModel* model_;
    QLineEdit* txtNaziv;
    QTableView* Z_Grid;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

class F_PL_Izbor : public IzborPravnogLica {
    Q_OBJECT
    Q_PROPERTY(int Pl_Id MEMBER Pl_Id)
    Q_PROPERTY(QString Pl_Naziv MEMBER Pl_Naziv)
    Q_PROPERTY(QString strIno MEMBER strIno)
    Q_PROPERTY(bool blnBanka MEMBER blnBanka)
  public:
    explicit F_PL_Izbor(QWidget* parent = nullptr);
    int Pl_Id = 0;
    QString Pl_Naziv;
    QString strIno;
    bool blnBanka = false;

  protected:
    RecordSet procitaj() override;
    void uzmi(RecordSet& red) override;
    void nista() override;
};

class F_PL_Izbor_PJ : public IzborPravnogLica {
    Q_OBJECT
    Q_PROPERTY(int Pl_Id MEMBER Pl_Id)
    Q_PROPERTY(int Pj_Id MEMBER Pj_Id)
    Q_PROPERTY(QString Pj_Naziv MEMBER Pj_Naziv)
  public:
    explicit F_PL_Izbor_PJ(QWidget* parent = nullptr);
    int Pl_Id = 0;
    int Pj_Id = 0;
    QString Pj_Naziv;

  protected:
    RecordSet procitaj() override;
    void uzmi(RecordSet& red) override;
    void nista() override;
};

}  // namespace zorel

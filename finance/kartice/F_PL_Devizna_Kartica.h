// F_PL_Devizna_Kartica: the foreign-currency card of one legal or natural person for a year or
// all years (ListaDevizneKartice), with the totals per currency in grdZbir under the card;
// chosen through F_PL_Devizna_Kartica_Sel, which opens first with the caller's values.
#pragma once
#include "finance/kartice/ListaDevizneKartice.h"
#include "finance/kartice/clsPLKartica.h"
#include "ui/forma/Registar.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;
class QTableView;

namespace zorel {

class RecordSetModel;

struct SelekcijaDevizneKartice {
    QString strTip;
    int lngGodina = 0;
    int lngPlId = 0;
    QString strPlNaziv;
    int lngFlId = 0;
    QString strFlNaziv;
};

class F_PL_Devizna_Kartica_Sel : public QDialog, public SelekcijaDevizneKartice {
    Q_OBJECT
  public:
    explicit F_PL_Devizna_Kartica_Sel(QWidget* parent = nullptr);
    bool blnIzbor = false;

    Q_INVOKABLE void Ucitaj();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();

  private:
    QLabel* lblPL;
    QString tag_;  // "PL" or "FL" and the id; a plain id is the caller's partner
    QRadioButton *optKupci, *optDobavljaci, *optZbirno;
    QComboBox* cmbGodina;
};

class F_PL_Devizna_Kartica : public Registar, public SelekcijaDevizneKartice {
    Q_OBJECT
    Q_PROPERTY(QString strTip MEMBER strTip)
    Q_PROPERTY(int lngGodina MEMBER lngGodina)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strPlNaziv MEMBER strPlNaziv)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(QString strFlNaziv MEMBER strFlNaziv)
  public:
    explicit F_PL_Devizna_Kartica(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    const RecordSet& Zbir() const { return zbir_; }

  protected:
    RecordSet Lista() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    clsPLKartica cls_;
    RecordSet zbir_;
    QTableView* grdZbir_ = nullptr;
    RecordSetModel* modelZbira_ = nullptr;
    QLabel *panel2_ = nullptr, *panel3_ = nullptr, *panel4_ = nullptr;
    bool otvorena_ = false;
};

}  // namespace zorel

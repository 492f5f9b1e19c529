// F_Komitenti_Det: one firm, to add (EditMod 2), change (1) or view (0). The caller sets EditMod
// and Kom_Id, shows it modally and, after an add, reads the new Kom_Id.
#pragma once
#include "core/firme/clsKomitent.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zorel {

class F_Komitenti_Det : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int EditMod MEMBER EditMod)
    Q_PROPERTY(int Kom_Id MEMBER Kom_Id)

  public:
    explicit F_Komitenti_Det(QWidget* parent = nullptr);

    int EditMod = 0;
    int Kom_Id = 0;

    // Reads the firm or clears the form by EditMod; runs once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

  private:
    void novi();
    void procitaj();
    void cmdPL_Click();
    void cmdPJ_Click();
    void cmdSlika_Click();
    void cmdSnimi_Click();
    void prikaziSliku(const QString& putanja);

    clsKomitent komitent_;
    bool ucitan_ = false;
    int plId_ = 0;
    int pjId_ = 0;

    QTabWidget* SSTab1;
    QGroupBox* frmOsn;
    QLineEdit* txtSifra;
    QLineEdit* txtNaziv;
    QLineEdit* txtNapomena;
    QLabel* lblPL;
    QPushButton* cmdPL;
    QLabel* lblPj;
    QPushButton* cmdPJ;
    QCheckBox* chkMaticnaFirma;
    QCheckBox* chkAktivan;
    QDateEdit* dtDatumPocetka;
    QPushButton* cmdSlika;
    QLabel* lblSlika;
    QLabel* imgSlika;
    QPushButton* cmdSnimi;
    QPushButton* cmdOdustani;
    QPushButton* cmdIzlaz;
};

}  // namespace zorel

// F_Prikazi_Det: one view of a class. For a new view the caller sets Kls_Id, Vp_Id and EditMod
// 2 and, after a save, reads the new Pri_Id; to change one it sets Pri_Id and EditMod 1 (0 only
// shows it). Shown modally.
#pragma once
#include "ui/klase/clsKlase.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zorel {

class F_Prikazi_Det : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Pri_Id MEMBER Pri_Id)
    Q_PROPERTY(int Kls_Id MEMBER Kls_Id)
    Q_PROPERTY(int Vp_Id MEMBER Vp_Id)
    Q_PROPERTY(int EditMod MEMBER EditMod)

  public:
    explicit F_Prikazi_Det(QWidget* parent = nullptr);

    int Pri_Id = 0;
    int Kls_Id = 0;
    int Vp_Id = 0;
    int EditMod = 0;

    // The load; runs once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

  private:
    void cmdSnimi_Click();

    clsKlase klase_;
    bool ucitan_ = false;
    QGroupBox* frmOsn;
    QLineEdit* txtNaziv;
    QLineEdit* txtOpis;
    QPlainTextEdit* txtSQL;
    QPushButton* cmdSnimi;
    QPushButton* cmdOdustani;
    QPushButton* cmdIzlaz;
};

}  // namespace zorel

// F_Komitenti_Izbor: the firm chooser. The caller shows it modally (it sets nothing before) and
// reads Kom_Id (0 when nothing was chosen), Kom_NAZIV and blnIzbor ("Odaberi" was pressed).
#pragma once
#include "core/firme/clsKomitent.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zorel {

class F_Komitenti_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Kom_Id MEMBER Kom_Id)
    Q_PROPERTY(QString Kom_NAZIV MEMBER Kom_NAZIV)
    Q_PROPERTY(bool blnIzbor MEMBER blnIzbor)

  public:
    explicit F_Komitenti_Izbor(QWidget* parent = nullptr);
    ~F_Komitenti_Izbor() override;

    int Kom_Id = 0;
    QString Kom_NAZIV;
    bool blnIzbor = false;

  public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Form_Load();
    void prikazi();
    void txtNaziv_Change();
    void Command1_Click();
    void cmdOdaberi_Click();
    void Z_Grid_HeadClick(int kolona);

    clsKomitent komitent_;
    RecordSet rs_;
    QString sortKolona_;
    bool sortOpadajuce_ = false;
    QLineEdit* txtNaziv;
    QTableWidget* Z_Grid;
    QPushButton* Command1;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel

// The sign-in window. Until users are kept it shows the form and lets the program be left.
#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zorel {

class frmPrijava : public QDialog {
    Q_OBJECT
public:
    explicit frmPrijava(QWidget* parent = nullptr);

private:
    void cmdPrijava_Click();
    void cmdIzlaz_Click();

    QLineEdit* txtKorisnickoIme;
    QLineEdit* txtLozinka;
    QPushButton* cmdPrijava;
    QPushButton* cmdIzlaz;
};

}  // namespace zorel

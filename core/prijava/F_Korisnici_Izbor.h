// F_Korisnici_Izbor: the user chooser of the sign-in. The caller shows it modally and reads
// Kor_Id, Kor_Korisnicko_Ime and blnImaLozinku (the chosen user has a password).
#pragma once
#include "core/prijava/clsKorisnik_BUS.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zorel {

class F_Korisnici_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Kor_Id MEMBER Kor_Id)
    Q_PROPERTY(QString Kor_Korisnicko_Ime MEMBER Kor_Korisnicko_Ime)
    Q_PROPERTY(bool blnImaLozinku MEMBER blnImaLozinku)

public:
    explicit F_Korisnici_Izbor(QWidget* parent = nullptr);
    ~F_Korisnici_Izbor() override;

    int Kor_Id = 0;
    QString Kor_Korisnicko_Ime;
    bool blnImaLozinku = false;

public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void prikazi();
    void txtNaziv_Change();
    void Z_Grid_HeadClick(int kolona);
    void cmdOdaberi_Click();

    clsKorisnik_BUS korisnik_;
    QLineEdit* txtNaziv;
    QTableWidget* Z_Grid;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel

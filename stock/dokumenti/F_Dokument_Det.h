// F_Dokument_Det: the document-type dialog. The opener sets EditMod (0 view, 1 change, 2 add)
// and Dok_Id (0 for add), shows it modally and reads Dok_Id back (the new type's id after an add).
#pragma once
#include "stock/dokumenti/clsDokument.h"
#include "ui/forma/Detalj.h"

class QLineEdit;

namespace zorel {

class F_Dokument_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Dok_Id MEMBER Dok_Id)
  public:
    explicit F_Dokument_Det(QWidget* parent = nullptr);

    int Dok_Id = 0;

    static int Prikazi(int editMod, int dokId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    clsDokument cls_;
    QLineEdit* txtSifra;
    QLineEdit* txtNaziv;
    QLineEdit* txtOpis;
    QLineEdit* txtOznaka;
    QLineEdit* txtISOOznaka;
};

}  // namespace zorel

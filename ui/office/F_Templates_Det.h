// F_Templates_Det: one Word template. The caller sets EditMod (0 view, 1 change, 2 add) and
// WT_Id and shows it modally; after a save WT_Id holds the saved template's id.
#pragma once
#include "ui/forma/Detalj.h"
#include "ui/office/clsTemplates.h"

class QLabel;

namespace zorel {

class F_Templates_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int WT_Id MEMBER WT_Id)

  public:
    explicit F_Templates_Det(QWidget* parent = nullptr);

    int WT_Id = 0;

    // Shows the dialog modally; the id it ends with.
    static int Prikazi(int editMod, int wtId, QWidget* parent);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void cmdFajl_Click();

    clsTemplates tmpl_;
    QLineEdit* txtRedBr;
    QLineEdit* txtNaziv;
    QLabel* lblFajl;
    QPushButton* cmdFajl;
    QWidget* redFajla_;
};

}  // namespace zorel

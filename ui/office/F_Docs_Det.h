// F_Docs_Det: one stored Word document. The caller sets EditMod (0 view, 1 change, 2 add) and
// Docs_Id and shows it modally; after a save Docs_Id holds the saved document's id. A new
// document comes from a template (cmdTmpl) or from a picked file (cmdFajl), never both.
#pragma once
#include "ui/forma/Detalj.h"
#include "ui/office/clsWord.h"

class QLabel;

namespace zorel {

class F_Docs_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Docs_Id MEMBER Docs_Id)

  public:
    explicit F_Docs_Det(QWidget* parent = nullptr);

    int Docs_Id = 0;

    static int Prikazi(int editMod, int docsId, QWidget* parent);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void cmdFajl_Click();
    void cmdTmpl_Click();
    void postaviSablon(int id, const QString& naziv);

    clsWord dok_;
    QLineEdit* txtRedBr;
    QLineEdit* txtDatum;
    QLineEdit* txtNaziv;
    QLabel* lblTmpl;
    QPushButton* cmdTmpl;
    QLabel* lblFajl;
    QPushButton* cmdFajl;
    QWidget* redFajla_;
};

}  // namespace zorel

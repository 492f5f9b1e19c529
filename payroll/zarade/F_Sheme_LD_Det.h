// F_Sheme_LD_Det: one element of the payroll scheme, to add (EditMod 2), change (1) or view (0),
// with its payee accounts. The caller sets EditMod, Sop_Id and Sop_Id_Roditelj, shows it modally
// and reads Sop_Id. After an add it stays open in change mode on "Uplatni računi". The accounts'
// commands and cell buttons write at once, in every mode, with the change right on the process.
#pragma once
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "payroll/zarade/clsSheme_LD.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QTabWidget;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Sheme_LD_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Sop_Id MEMBER Sop_Id)
    Q_PROPERTY(int Sop_Id_Roditelj MEMBER Sop_Id_Roditelj)

  public:
    explicit F_Sheme_LD_Det(QWidget* parent = nullptr);

    int Sop_Id = 0;
    int Sop_Id_Roditelj = 0;
    // Shown modally; its Sop_Id afterwards.
    static int Prikazi(int editMod, int sopId, int sopIdRoditelj, QWidget* parent = nullptr);

    QTableView* grid() const { return grdRacuni; }
    RecordSetModel* racuni() const { return racuni_; }
    void cmdDodaj_Click();
    void cmdBrisi_Click();
    // A cell button of the accounts' row, by the column's field.
    void grdRacuni_ButtonClick(int red, const QString& polje);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void napuniRacune();
    bool sacuvajRacun(const RecordSet& red, int vprId, int trId, const QString& obrnuto);

    clsSheme_LD shema_;
    clsTekuciRacun tekuciRacun_;
    QTabWidget* SSTab1;
    QLineEdit* txtNaziv;
    QLineEdit* txtRedBr;
    QLineEdit* txtProcenat;
    QCheckBox* chkAktivan;
    QCheckBox* chkUnosiSe;
    RecordSetModel* racuni_;
    QTableView* grdRacuni;
    QPushButton* cmdDodaj;
    QPushButton* cmdBrisi;
};

}  // namespace zorel

// F_Aktivnosti_OS_Tip_Det "Tip aktivnosti": one activity type on the tab SSTab1 (tab 0 its name
// and seven flags, tab 1 its allowed status changes in grdRacuni with cmdDodaj and cmdBrisi).
// The caller sets EditMod and Taos_Id and shows it modally. A new type's first save keeps the
// dialog open in change mode on tab 1, hidden until then; a change closes it. A status change
// takes its source and then its target status through F_Status_OS_Izbor, and is deleted at
// once, without a question.
#pragma once
#include "assets/sifarnici/clsTipAktivnostiOS.h"
#include "ui/forma/Detalj.h"

#include <array>

class QCheckBox;
class QTabWidget;
class QTableView;

namespace zorel {

class RecordSetModel;

class F_Aktivnosti_OS_Tip_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Taos_Id MEMBER Taos_Id)

  public:
    explicit F_Aktivnosti_OS_Tip_Det(QWidget* parent = nullptr);

    int Taos_Id = 0;

    // Shows the dialog modally; its Taos_Id afterwards.
    static int Prikazi(int editMod, int taosId, QWidget* parent = nullptr);

    void cmdDodaj_Click();
    void cmdBrisi_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void NapuniMogucePromene(int mpsId = 0);
    clsTipAktivnostiOS::Oznake oznake() const;

    clsTipAktivnostiOS cls_;
    QTabWidget* SSTab1;
    QLineEdit* txtNaziv;
    std::array<QCheckBox*, 7> chk_{};
    QTableView* grdRacuni;
    RecordSetModel* promene_;
};

}  // namespace zorel

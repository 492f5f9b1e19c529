// F_ZLG_Det: one stock location, to add (EditMod 2), change (1) or view (0). The caller sets
// EditMod and Zlg_Id, shows it modally and afterwards reads Zlg_Id: the saved location's id, or
// the id it gave when nothing was saved. Each link label keeps its id in the property "Tag"
// (empty for none) and the name in its caption; "..." clears a set link or opens its chooser.
#pragma once
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;

namespace zorel {

class F_ZLG_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zlg_Id MEMBER Zlg_Id)

  public:
    explicit F_ZLG_Det(QWidget* parent = nullptr);

    int Zlg_Id = 0;

    // Shows the dialog modally; its Zlg_Id afterwards.
    static int Prikazi(int editMod, int zlgId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void prikazi();
    static void postaviVezu(QLabel* l, int id, const QString& naziv);
    static int idVeze(const QLabel* l);
    // A set link is cleared; otherwise the chooser opens. True when it was cleared.
    static bool ocistiVezu(QLabel* l);
    void cmdOJ_Click();
    void cmdPL_Click();
    void cmdFL_Click();
    void cmdMesto_Click();
    void cmdLager_Click();

    clsZLG zlg_;
    QLineEdit* txtRbr;
    QLineEdit* txtNaziv;
    QLineEdit* txtAdresa;
    QLabel* lblOJ;
    QLabel* lblPL;
    QLabel* lblFL;
    QLabel* lblMesto;
    QLabel* lblLager;
    QCheckBox* chkProdCen;
    QCheckBox* chkTudjaRoba;
    QCheckBox* chkNasLager;
    QCheckBox* chkVeleprodaja;
    QCheckBox* chkMaloprodaja;
    QCheckBox* chkKomision;
    QCheckBox* chkDiskont;
    QCheckBox* chkMagacini;
    QCheckBox* chkAktivan;
    QCheckBox* chkFinansijski;
    QCheckBox* chkLokalni;
};

}  // namespace zorel

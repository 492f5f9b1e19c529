// F_Grp_Izbor: the group chooser, a tree of the firm's groups from which a group without
// subgroups is picked. The caller may preset Tr_Id (an article type; 0 or less: every group and
// category) and lngTip (the kind, applied with a type only), shows it modally and reads Grp_Id
// (0: none chosen) and Grp_NAZIV. The list is read on the first show at the latest (Ucitaj).
#pragma once
#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace zorel {

class F_Grp_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Tr_Id MEMBER Tr_Id)
    Q_PROPERTY(int lngTip MEMBER lngTip)
    Q_PROPERTY(int Grp_Id MEMBER Grp_Id)
    Q_PROPERTY(QString Grp_NAZIV MEMBER Grp_NAZIV)
  public:
    explicit F_Grp_Izbor(QWidget* parent = nullptr);

    int Tr_Id = 0;
    int lngTip = 0;
    int Grp_Id = 0;
    QString Grp_NAZIV;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    void cmdOdaberi_Click();
    void cmdGrupe_Click();

  public Q_SLOTS:
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napuni();

    bool ucitan_ = false;
    QTreeWidget* treeOj;
    QPushButton* cmdGrupe;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel

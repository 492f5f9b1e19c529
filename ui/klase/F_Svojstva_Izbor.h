// F_Svojstva_Izbor: picks a property of any class. The caller shows it modally and reads Svoj_Id
// (0 when nothing was chosen) and Svoj_Ime. Two filter boxes narrow the list: txtFilter 0 over
// the property's name, 1 over its class's name.
#pragma once
#include "ui/IzborOkvir.h"

class QLineEdit;

namespace zorel {

class F_Svojstva_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Svoj_Id MEMBER Svoj_Id)
    Q_PROPERTY(QString Svoj_Ime MEMBER Svoj_Ime)

  public:
    explicit F_Svojstva_Izbor(QWidget* parent = nullptr);

    int Svoj_Id = 0;
    QString Svoj_Ime;

    QLineEdit* txtFilter(int i) const;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    RecordSet sve_;  // every class's properties, read once
    std::vector<QLineEdit*> filteri_;
};

}  // namespace zorel

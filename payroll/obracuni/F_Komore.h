// F_Komore: the active firm's chamber contributions ("Komore"), edited in place. "Dodaj" (F5)
// adds "<naziv doprinosa>" under the next ordinal and opens its name; every committed cell and
// the "Aktivan" cell button write the row at once; "Bri{i" (F7 or Delete) asks first. A cell
// refusing what was typed says "Gre{ka".
#pragma once
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Komore : public Registar {
    Q_OBJECT
  public:
    explicit F_Komore(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Brisi() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    clsObracunPlata_DAL dal_;
};

}  // namespace zorel

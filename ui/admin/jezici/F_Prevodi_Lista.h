// F_Prevodi_Lista: the phrases with their translations for one language. The language is
// chosen when the register loads and again with F10 or "Selekcija" (F_Jezici_Izbor); when
// nothing is chosen, the interface language is shown. The second status panel names it.
#pragma once
#include "core/jezici/clsJezici.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Prevodi_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Prevodi_Lista(QWidget* parent = nullptr);

    int jzId() const { return jzId_; }
    const QString& jezik() const { return jezik_; }
    // Chooses the language again and shows its phrases.
    void PromeniJezik();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void izaberiJezik();
    RecordSet procitaj(int lblId);
    int prikaziDetalj(int editMod, int lblId);

    clsJezici jezici_;
    bool izabran_ = false;
    int jzId_ = 0;
    QString jezik_;
};

}  // namespace zorel

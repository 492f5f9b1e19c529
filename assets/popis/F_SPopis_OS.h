// F_SPopis_OS "Stavke popisa": the lines of one asset stocktaking, shown modally by the register
// (lngZposId, lngOjId, lngLosId and strZps, the stocktaking in the second status panel). Lines
// are added by asset (both quantities and the value 0) or taken over from the book state
// ("Alati", "Prebacivanje knjigovodstvenog stanja", the old lines replaced without asking); the
// two quantities are typed in their cells and saved at once, the row read again so that the
// counted value follows. The field list ("Terenska lista", tlbPrazan) prints the grid's rows in
// its order, the archive list ("Stampa za arhivu", tlbKompletan, F9) those it shows by inventory
// number; "U Excel" exports the grid under "Popis".
#pragma once
#include "ui/forma/Registar.h"

namespace zorel {

class clsZPopisOS;

class F_SPopis_OS : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZposId MEMBER lngZposId)
    Q_PROPERTY(int lngOjId MEMBER lngOjId)
    Q_PROPERTY(int lngLosId MEMBER lngLosId)
    Q_PROPERTY(QString strZps MEMBER strZps)
  public:
    explicit F_SPopis_OS(QWidget* parent = nullptr);

    int lngZposId = 0, lngOjId = 0, lngLosId = 0;
    QString strZps;

    Q_INVOKABLE void Show();
    void PrebaciKnjigovodstvenoStanje();
    void StampajTerenskuListu();
    void StampajZaArhivu();
    void IzveziPopis();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Brisi() override;
    void UExcel() override { IzveziPopis(); }
    void Stampaj() override {}
    void RedIzmenjen(RecordSet& red, const QString& polje) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // The print list of the lines the grid shows: in the grid's order, or in the list's.
    RecordSet redoviZaStampu(bool redosledGrida);
    void napraviMenije();
};

}  // namespace zorel

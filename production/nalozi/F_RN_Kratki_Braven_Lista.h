// F_RN_Kratki_Braven_Lista: the register " Radni nalozi" of the work orders with operations
// of a period (chosen when it opens; giving up closes it). Orders are added, changed and
// viewed through F_RN_Kratki_Braven_Det, copied (the copy waits for its number), deleted,
// posted to stock and unposted through the short orders' posting, and printed as a list or
// one by one (rptRadniNalog_Braven). Rows are rewritten or appended one at a time; the cost
// price shown is the materials' value per piece. Forced posting is for service mode only.
#pragma once
#include "production/nalozi/clsRadniNalogBraven.h"
#include "ui/forma/Registar.h"

#include <QDate>

class QAction;

namespace zorel {

class F_RN_Kratki_Braven_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_RN_Kratki_Braven_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();

    QDate dtOd, dtDo;

    // The period dialog; false when the user gave up.
    Q_INVOKABLE bool Selekcija();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void Rasknjizi();
    Q_INVOKABLE void NasilnoKnjizenje();
    Q_INVOKABLE void NasilnoRasknjizavanje();
    Q_INVOKABLE void StampajJedan();

    // A row of the register from a row of the class's header view.
    static void PrepisiRed(const RecordSet& iz, RecordSet& u);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;

  private:
    int tekuciId() const;
    bool proknjizen() const;
    RecordSet procitaj(int znlId);
    void osveziRed();

    clsRadniNalogBraven rn_;
    QList<QAction*> nasilne_;
};

}  // namespace zorel

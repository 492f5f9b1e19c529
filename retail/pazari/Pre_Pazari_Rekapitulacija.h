// Pre_Pazari_Rekapitulacija (" Dnevni pazari - rekapitulacija"): one row per day of a location's
// daily takings in a period (clsPazar::NapuniListuZaRekapitulaciju) on the shared register
// frame, with the totals and the list print of the day's total and its ten parts. The
// selection (a location, then the period) stays open when cancelled. "Dodaj" opens a new
// takings row; the rows are sums per day, so change, delete and view do nothing. Hiding the
// filter frame leaves only the days whose total is above 0.
#pragma once
#include "ui/forma/Registar.h"

#include <QDate>

namespace zorel {

class Pre_Pazari_Rekapitulacija : public Registar {
    Q_OBJECT
  public:
    explicit Pre_Pazari_Rekapitulacija(QWidget* parent = nullptr);

    int lngZlgId = 0;  // 0 until a selection has run
    QString strLager;
    QDate dtOd, dtDo;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();

  protected:
    RecordSet Lista() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Stampaj() override;
    void FilterSakriven() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    bool otvoren_ = false;
};

}  // namespace zorel

// F_ZPS_List: the opening stock register ("Pocetno stanje") on the stock-document frame: every
// opening stock of the firm by date, whatever its year, posted and unposted from here; "Stavke"
// opens the line screen F_SPS on the current row. In service mode it adds the forced commands
// and the reconstruction of every lager of the year before (behind the maintenance code).
#pragma once
#include "stock/dokumenti/RegistarDokumenta.h"
#include "stock/pocetno/clsZPS.h"

class QAction;

namespace zorel {

class F_ZPS_List : public RegistarDokumenta {
    Q_OBJECT
  public:
    explicit F_ZPS_List(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    // The line screen on the current row (nothing on an empty list).
    Q_INVOKABLE void OtvoriStavke();
    Q_INVOKABLE void RekonstrukcijaSvihLagera();
    Q_INVOKABLE void IzveziPocetnaStanja();

  protected:
    // By date.
    RecordSet Lista() override;
    RecordSet Izlistaj(const Uslovi& sel) override;
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    bool Proknjizi(int id) override;
    bool Rasknjizi(int id) override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;

  private:
    void napraviMenije();

    clsZPS cls_;
    QList<QAction*> servisne_;
    QAction* rasknjizi_ = nullptr;
    QAction* rekonstrukcija_ = nullptr;
};

}  // namespace zorel

// F_Stavke_Plata_List: "Elementi plate", the elements of one salary. The caller sets lngPltId
// and blnProknjizeno and shows it modally. All value cells are locked until "Izmeni"; a
// committed cell recalculates the whole salary in the local list (an element not entered by
// hand is read back instead), and nothing reaches the database before "Snimi", which writes
// the salary's rows together. "Dodaj" makes the elements, starts and recalculates them and
// saves; "Uplate rata kredita po obracunu" picks the run's instalments and, for an unposted
// salary, recalculates and saves the same way. A posted salary is only shown.
#pragma once
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "ui/forma/Registar.h"

class QLabel;

namespace zorel {

class F_Stavke_Plata_List : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngPltId MEMBER lngPltId)
    Q_PROPERTY(bool blnProknjizeno MEMBER blnProknjizeno)

  public:
    explicit F_Stavke_Plata_List(QWidget* parent = nullptr);

    int lngPltId = 0;
    bool blnProknjizeno = false;

    bool uIzmeni() const { return izmena_; }
    void Snimi();
    void Krediti();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Stampaj() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;

  private:
    // The change state (the three value columns open, "Snimi" on) or the view state.
    void postaviIzmenu(bool izmena);
    bool proknjizena();
    // The recalculation after a change of column `kolona` on the list's current row, the
    // grid shown again on that row and column.
    void obradi(RecordSet& red, int kolona);
    void prikaziNaRedu(int spltId, int kolona);
    // On the second row (the first when alone), column 4 recalculated, then "Snimi".
    void obradiISnimi();
    int kolonaPolja(const QString& polje) const;

    clsStavkePlata_BUS stavke_;
    bool izmena_ = false;
    QLabel* panel2_ = nullptr;
    QAction* snimi_ = nullptr;
};

}  // namespace zorel

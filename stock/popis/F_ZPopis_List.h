// F_ZPopis_List: the register of the firm's stocktakings ("Popis") by year and ordinal: add,
// change, view and delete through F_ZPopis_Det, the list print, the filter by location, the
// count sheet F_SPopis of the current stocktaking ("Stavke"), and the surplus and shortage
// documents made from its count ("Napravi visak", "Napravi manjak").
#pragma once
#include "stock/popis/clsZPopis.h"
#include "ui/forma/Registar.h"

#include <QPointer>

namespace zorel {

class F_ZPopis_List : public Registar {
    Q_OBJECT
  public:
    explicit F_ZPopis_List(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    // The count sheet on the current row, not modally; the sheet already open is given the
    // current stocktaking and shows it.
    Q_INVOKABLE void OtvoriStavke();
    Q_INVOKABLE void NapraviVisak();
    Q_INVOKABLE void NapraviManjak();
    QWidget* listaStavki() const { return stavke_; }

    // The register's row of one header (closed when it is gone).
    static RecordSet ProcitajJedan(int id);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;

  private:
    void napraviMenije();
    int tekuciId() const;

    clsZPopis cls_;
    QPointer<QWidget> stavke_;
};

}  // namespace zorel

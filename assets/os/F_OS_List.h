// F_OS_List: the register of fixed assets ("Osnovna sredstva"): the active firm's assets that
// pass the selection (F_OS_Sel, at once on opening and on F10 or "Selekcija"; status 1 to
// begin with), with their state today, read again after every add, change, delete and
// selection, the last row current (after a change the changed asset when the selection still
// holds it). "Dodavanje niza inventarnih brojeva" adds one piece per new number after the
// current asset's; "..Distribuirana obrada.." copies assets into a business unit's database.
// blnDo5god (small inventory) is set by the opener and false again once the register closes.
// With "RADI XML" on the list is read but the grid keeps what it shows.
#pragma once
#include "assets/os/clsOS_BUS.h"
#include "payroll/RegistarSelekcije.h"

namespace zorel {

class F_OS_List : public RegistarSelekcije {
    Q_OBJECT
    Q_PROPERTY(bool blnDo5god MEMBER blnDo5god)
  public:
    explicit F_OS_List(QWidget* parent = nullptr);

    int lngAmgrId = 0, lngAmpgrId = 0, lngKaosId = 0, lngStosId = 1, lngLosId = 0, lngOjId = 0;
    QDateTime dtDatumNabavkeOd, dtDatumNabavkeDo, dtOd, dtDo;  // invalid: none (dtDo: today)
    bool blnDo5god = false;

    // The open register, else a new one (deleted once closed), shown with blnDo5god set.
    static void Otvori(bool do5god);
    // The first showing runs the selection before the list is read ("Izlaz": an empty list).
    Q_INVOKABLE void Show();
    void Selekcija() override;

    void DodavanjeNizaInventarnihBrojeva();
    void PojedinacanPrenos();
    void PrenosSvihSelektovanih();
    void PrenosPoOrganizacionojJedinici();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void UExcel() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // The list read again, the last row current.
    void osvezi();
    // Each pair (Os_Id, Oj_Id) moved; "Gotovo." when every one moved, else "Greska".
    void prenesi(const QVector<QPair<int, int>>& sredstva);

    clsOS_BUS os_;
    bool izabrano_ = false;  // a selection was confirmed: the list is read
    bool prikazan_ = false;
};

}  // namespace zorel

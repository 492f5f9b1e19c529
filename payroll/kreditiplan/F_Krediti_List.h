// F_Krediti_List "Krediti": the register of the firm's loans that pass the selection
// (F_Krediti_Sel), each with its paid and remaining debt in dinars and, through its rate, in the
// currency. Add, change and view open F_Krediti_Det (an added loan is appended whatever the
// selection, a changed one read again); delete asks first, and a posted loan, or one with
// payment links or interest calculations, is not deleted. The loans are posted to the ledger
// and unposted under "KRE", one or, from the current row on, each after its question;
// "Kartica" opens the foreign-currency card of the loan's user; print and export carry the
// selection's lines.
#pragma once
#include "payroll/RegistarSelekcije.h"
#include "payroll/kreditiplan/clsKrediti.h"

#include <QDateTime>

namespace zorel {

class F_Krediti_List : public RegistarSelekcije {
    Q_OBJECT
  public:
    explicit F_Krediti_List(QWidget* parent = nullptr);

    // The register's columns, also the declared loan's.
    static modRs::KoloneGrida koloneZaglavljaRegistra();

    // The conditions (0 none; an invalid date: no limit).
    int lngPlKreditorId = 0, lngVkrId = 0, lngPlKorisnikId = 0, lngFlKorisnikId = 0;
    QString strPLKreditor, strVkr, strPlKorisnik, strFlKorisnik;
    QDateTime dtOd, dtDo;

    void Selekcija() override;
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void Rasknjizi();
    Q_INVOKABLE void ProknjiziSve();
    Q_INVOKABLE void RasknjiziSve();
    Q_INVOKABLE void Kartica();
    // The year the card gets: that of the end date, 0 (all years) without one.
    int godinaKartice() const;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    // The loan read again as a row of the register's set; empty when it is gone.
    RecordSet red(int kreId);
    int otvoriDetalj(int editMod, int kreId);
    int tekuciId() const;
    // One row: the warning when its flag already says so, else the engine; the row read again.
    void knjizi(bool ponuditi, bool obnovi);
    void rasknjizi(bool obnovi);
    void setnja(const char* pitanje, const std::function<void()>& radnja);

    clsKrediti krediti_;
};

}  // namespace zorel

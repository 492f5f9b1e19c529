// F_Aktivnosti_OS_Lista " Aktivnosti OS": the firm's asset activities that pass the selection
// (F_Aktivnosti_OS_Sel on F10 or "Selekcija"; the current year to begin with), by ordinal (a
// heading click sorts nothing), the inventory numbers as one column. Add (refused while an
// activity is unposted, "BREM" excepted), change and view open F_Aktivnosti_OS_Det; only an
// unposted activity that may be changed is deleted. Posting one or all (from the first row) and
// unposting one or all (from the last row back); the asset's card; the tool that repeats the
// current activity for the following inventory numbers.
#pragma once
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "ui/forma/Registar.h"

#include <QDateTime>
#include <functional>

namespace zorel {

class F_Aktivnosti_OS_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Aktivnosti_OS_Lista(QWidget* parent = nullptr);

    // The register's columns, also the declared activity's.
    static modRs::KoloneGrida koloneZaglavljaRegistra();

    // The selection (0: any; empty: no inventory bound; an invalid date: no bound).
    int lngTaosId = 0, lngOjId = 0, lngKonId = 0;
    QString strTaos, strOj, strKon, strInvBrojOd, strInvBrojDo;
    QDateTime dtOd, dtDo;

    void Selekcija();
    void Proknjizi();
    void ProknjiziSve();
    void Rasknjizi();
    void RasknjiziSve();
    void UbacivanjeInvBrojeva();
    void Kartica();
    // The description lines of the selection, numbered from 1.
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;

  protected:
    RecordSet Lista() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The activity read again as a row of the register's set; empty when it is gone.
    RecordSet red(int aosId);
    int otvoriDetalj(int editMod, int aosId);
    int tekuciId() const;
    int tekuceSredstvo() const;
    bool tekuciProknjizen() const;
    // The current row posted (BREM: also a posted one) or unposted, the row read again; the
    // walks rebuild the view once at their end.
    void proknjiziTekuci(bool obnovi);
    void rasknjiziTekuci(bool obnovi);
    void uJednomProlazu(const char* clan, const std::function<void()>& prolaz);

    clsAktivnosti_OS aktivnosti_;
};

}  // namespace zorel

// F_Prenos_Lista ("Prenos podataka."): what a client firm sent its agency, or a business unit its
// head office, through the transfer database, on the list screen frame. The ids are set and the
// headers fetched once at load (a unit's with lngPjId, else the agency's); the selection filters
// that list by the day of sending and, on "Da", to the records not yet taken in. A record is
// taken in as a local document or posted from its values, one or from the current row on; it is
// deleted under the delete right whatever its marks. A refreshed row replaces its row in the
// list fetched at load, so a later selection shows the marks the screen has seen.
#pragma once
#include "ui/forma/EkranListe.h"

#include <memory>

namespace zorel {

class clsPrenos;

class F_Prenos_Lista : public EkranListe {
    Q_OBJECT
    Q_PROPERTY(int lngPjId MEMBER lngPjId)
    Q_PROPERTY(int lngSprnId MEMBER lngSprnId)
  public:
    explicit F_Prenos_Lista(QWidget* parent = nullptr);
    ~F_Prenos_Lista() override;

    int lngPjId = 0;  // the unit whose transfers are shown; 0: the agency's view
    bool blnSamoNepreneseni = false;
    int lngSprnId = 0;  // at a reload, the record to stand on (then 0)

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Prenesi();
    Q_INVOKABLE void PrenesiSve();
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void ProknjiziSve();
    clsPrenos& prenos() { return *prenos_; }

  protected:
    // The id step for lngPjId (true when the ids are set).
    virtual bool PostaviIdove();
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Brisi() override;
    void Dodaj() override;
    void Izmeni() override;
    void Vidi() override;
    void GreskaStavke() override;
    void PosleSelekcije(bool potvrdjeno) override;
    void PosleUcitavanja() override;
    QString NaslovJednog() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMenije();
    void prenesiJedan();
    void proknjiziJedan();
    // The current row read again; with `obnovi` the view rebuilt at once.
    void osveziTekuci(bool obnovi = true);
    int tekuciId() const;
    std::unique_ptr<clsPrenos> prenos_;
    bool postavljen_ = false;
};

}  // namespace zorel

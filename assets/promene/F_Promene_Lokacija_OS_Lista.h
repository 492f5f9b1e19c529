// F_Promene_Lokacija_OS_Lista " Promene lokacija OS": the firm's location changes that pass the
// selection (F_Promene_Lokacija_OS_Sel on F10 or "Selekcija"; the current year to begin with),
// each with its current value (purchase less written-off). Add, change and view open
// F_Promene_Lokacija_OS_Det (an added change is appended, a changed one read again); only an
// unposted change is deleted. "Proknjizi" posts the current change whatever its state,
// "Proknjizi SVE" each unposted one from the first, "Rasknjizi" unposts the current one.
// "Ubacivanje niza inventarnih brojeva" copies the current change onto the assets of the
// following inventory numbers; "Zbirno po izvorisnim org. jed." prints the period's transfers
// by source unit; "Kartica" opens the asset's card in its source unit.
#pragma once
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

namespace zorel {

class F_Promene_Lokacija_OS_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Promene_Lokacija_OS_Lista(QWidget* parent = nullptr);

    // The register's columns, also the declared change's.
    static modRs::KoloneGrida koloneZaglavljaRegistra();
    // The print's columns left out: the locations under the business kind "BREM".
    static QString izostavljeneKolone();

    // The selection (0: any unit; empty: no inventory bound; an invalid date: no bound).
    int lngOjIdIzvor = 0, lngOjIdPonor = 0;
    QString strOjIzvor, strOjPonor, strInvBrojOd, strInvBrojDo;
    QDateTime dtOd, dtDo;

    void Selekcija();
    void Proknjizi();
    void ProknjiziSve();
    void Rasknjizi();
    void UbacivanjeNiza();
    void ZbirnoPoIzvoru();
    void Kartica();
    // The print's lines of the selection, numbered from 1.
    RecordSet Labele() override;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The change read again as a row of the register's set; empty when it is gone.
    RecordSet red(int plosId);
    int otvoriDetalj(int editMod, int plosId);
    int tekuciId() const;

    clsPromeneLokacijaOS promene_;
};

}  // namespace zorel

// F_SPopis: the count sheet of one stocktaking ("Popis"), opened by the register on its
// current row. The book and the counted quantity (and the average) are typed in their cells
// and saved at once, each row showing its values at the selling price (a location at selling
// prices) or the average, and its surplus and shortage. Lines are taken over from the stock,
// from the stock by serial numbers or from the catalogue, or added one article at a time; the
// selection by type, group and supplier narrows what is shown, printed and exported. Given
// another stocktaking while open, the sheet shows that one.
#pragma once
#include "ui/forma/Registar.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace zorel {

class clsSPopis;

class F_SPopis : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZpopId MEMBER lngZpopId)
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngMagId MEMBER lngMagId)
    Q_PROPERTY(QString strZps MEMBER strZps)
    Q_PROPERTY(QString strZlgNaziv MEMBER strZlgNaziv)
    Q_PROPERTY(bool blnProdCen MEMBER blnProdCen)
    Q_PROPERTY(QDateTime dtDatum MEMBER dtDatum)
  public:
    explicit F_SPopis(QWidget* parent = nullptr);

    int lngZpopId = 0, lngZlgId = 0, lngMagId = 0;
    QString strZps, strZlgNaziv;
    bool blnProdCen = false;
    QDateTime dtDatum;
    // The selection (0 for none) with the names.
    int lngTrId = 0, lngGrpId = 0, lngPlId = 0;
    QString strTrNaziv, strGrp, strPL;

    // The computed columns of one row: Cena by the location's prices; the differences 0 when
    // negative. A missing quantity or price leaves its value empty (nullopt) and counts 0 in
    // the differences.
    struct RedPopisa {
        std::optional<double> cena, vrednostLager, vrednostPopis;
        double stanjeVisak = 0, vrednostVisak = 0, stanjeManjak = 0, vrednostManjak = 0;
    };
    static RedPopisa Izracunaj(const QVariant& lager, const QVariant& popis, const QVariant& pros,
                               const QVariant& prod, bool prodCen);

    // Loads the sheet the first time, or again for the stocktaking it was given since.
    Q_INVOKABLE void Show();
    void Selektuj();
    // The header block of the prints: ordinal, date, location, type, group and supplier.
    RecordSet NapuniLabele();

    // ---- Take-overs, each after "Program }e obrisati stare stavke. Jeste li sigurni?"
    void PrebaciLager();
    void PrebaciPoSerijama();
    // Every article that is not a service, the book quantity its balance on the location (and
    // warehouse), counted 0, both prices the catalogue price.
    void PrebaciSifarnik();

    // ---- Prints and the export.
    void StampajPopis();
    void StampajPrazanFormular();
    void IzveziPopis();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Brisi() override;
    void Stampaj() override { StampajPopis(); }
    void UExcel() override { IzveziPopis(); }
    void RedIzmenjen(RecordSet& red, const QString& polje) override;

  private:
    void napraviMenije();
    bool potvrdiPrebacivanje();
    void zameniStavke(const std::function<bool(clsSPopis&)>& dodaj);
    void izaberiSerijski(int spopId, int robId, double kolicina);
    void osveziRedPopisa(RecordSet& red, int spopId);
    bool prikazan_ = false;
};

}  // namespace zorel

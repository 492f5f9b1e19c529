// F_Zlg_Izbor: the stock-location chooser (" Izbor lagera"), shown modally. The caller may set
// strWhere (conditions on the location's columns, joined with AND), blnMaloprodaja (retail
// locations only) and Tip (no effect on the list), and reads blnIzbor, Zlg_Id (0 when nothing
// was chosen), Zlg_Naziv and the chosen location's flags. The list is the active firm's active
// locations (clsZLG.NapuniListuZaIzbor), read when the chooser is first shown.
//
// With blnVisestrukIzbor several may be marked: the "Izbor" column shows the marks (every row
// marked at opening), a click on a row inverts its mark, "Sve / ništa" inverts every row, and
// "Odaberi" only hides the chooser, so the caller reads the marked rows of rsZ() afterwards.
#pragma once
#include "stock/lokacije/clsZLG.h"
#include "ui/IzborOkvir.h"

#include <functional>

namespace zorel {

class VezaPolje;

// A card's lager field chosen (always the chooser, offering the locations of `uslov`): on a
// choice a location without warehouses empties and hides the warehouse field, one with
// warehouses shows its button.
void IzaberiLagerIMagacin(VezaPolje& lager, VezaPolje& magacin,
                          const QVector<UslovZLG::Deo>& uslov = {});

// A stock header's lager and warehouse fields ("lblLag"/"cmdZlg", "lblMagacin"/"cmdMagacin"):
// the lager's button runs `izbor` on `kontekst`, the warehouse's chooses or clears.
struct PoljaLagera {
    VezaPolje *lager, *magacin;
};
PoljaLagera NapraviPoljaLagera(QObject* kontekst, std::function<void()> izbor);

class F_Zlg_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(QString Tip MEMBER Tip)
    Q_PROPERTY(bool blnMaloprodaja MEMBER blnMaloprodaja)
    Q_PROPERTY(bool blnVisestrukIzbor MEMBER blnVisestrukIzbor)
    Q_PROPERTY(bool blnIzbor MEMBER blnIzbor)
    Q_PROPERTY(int Zlg_Id MEMBER Zlg_Id)
    Q_PROPERTY(QString Zlg_Naziv MEMBER Zlg_Naziv)
    Q_PROPERTY(bool Zlg_Nas_Lager MEMBER Zlg_Nas_Lager)
    Q_PROPERTY(bool Zlg_Magacini MEMBER Zlg_Magacini)
    Q_PROPERTY(bool Zlg_Veleprodaja MEMBER Zlg_Veleprodaja)
    Q_PROPERTY(bool blnProdCen MEMBER blnProdCen)
    Q_PROPERTY(QList<int> izuzeti MEMBER izuzeti)
    Q_PROPERTY(QList<int> izabrani READ izabrani)
  public:
    explicit F_Zlg_Izbor(QWidget* parent = nullptr);

    // In
    QVector<UslovZLG::Deo> strWhere;
    bool blnMaloprodaja = false;
    bool blnVisestrukIzbor = false;
    QString Tip;
    // Locations left out of the list (a caller that reaches the chooser by name).
    QList<int> izuzeti;
    // Out
    bool blnIzbor = false;
    int Zlg_Id = 0;
    QString Zlg_Naziv;
    bool Zlg_Nas_Lager = false;
    bool Zlg_Magacini = false;
    bool Zlg_Veleprodaja = false;
    bool blnProdCen = false;

    // "Unos novog lagera": the location dialog in add mode; a saved location reloads the list.
    Q_INVOKABLE void Command1_Click();
    // "Sve / ništa": every row's mark inverted, the first row current.
    Q_INVOKABLE void cmdSveNista_Click();
    // The chooser's list; in multiple mode the rows whose Izbor is true are the chosen ones.
    RecordSet& rsZ() { return lista(); }
    // The Zlg_Id of the rows marked in rsZ(), in the list's order.
    QList<int> izabrani();

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void KlikNaCeliju(RecordSet& red) override;

  private:
    clsZLG cls_;
    QPushButton* cmdSveNista;
};

}  // namespace zorel

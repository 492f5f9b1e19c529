// F_IR_Knjiga_Sel: the selection dialog of the outgoing invoice book ("Selekcija"): period,
// buyer, codes, tax rate (kept only with "Sa PDV-om"), the yes/no/either switches and the series.
// The caller presets the values, shows it modally and, when blnSelektovati is true, reads them
// back and builds the book's filter; the dialog builds no condition. An issuing business unit
// of -1 (the invoices without one) is kept as it is.
#pragma once
#include "sales/avansi/Izbor.h"
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zorel {

class F_IR_Knjiga_Sel : public OkvirSelekcije, public avansi::KontroleSelekcije {
    Q_OBJECT

  public:
    explicit F_IR_Knjiga_Sel(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;  // invalid: open
    int lngPlId = 0, lngOjId = 0, lngSrId = 0, lngUgoId = 0, lngTirId = 0, lngPodId = 0,
        lngFlIdProdavca = 0, lngNplId = 0, lngPorId = 0, lngPjKomitentaId = 0;
    QString strPlNaziv, strOjNaziv, strSrNaziv, strUgo, strTir, strPodrucje, strProdavac, strNpl,
        strPorez, strPjKomitentaNaziv;
    bool blnStatus = true;  // true: with the status, false: all others
    double dblStopa = 0;    // returned only: the chosen rate as a whole number
    QString strPDV;         // "sa", "bez" or "" (all)
    int bytKomisionaRoba = 2, bytPokloni = 2, bytPlaceno = 2, bytReeksport = 2, bytZalog = 2;
    bool blnInostrani = false;

    void cmdPorez_Click();
    void cmdPJKomitenta_Click();

    QLabel* lblPorez = nullptr;
    QPushButton* cmdPorez = nullptr;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel

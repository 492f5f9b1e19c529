// F_PL_IOS: the statement of open items ("IOS") of one partner at a date on the shared register
// frame: the open rows of the customer or supplier statement (ListaIOS) with what is due by the
// due-by date, chosen through F_PL_IOS_Sel, which opens first (a cancelled first selection
// closes the screen unseen). The totals stand in the status bar. "Vidi" opens the row's
// document, "Stampa" prints the list, the formal letter or the letters of every partner of the
// side; the list goes to Excel.
#pragma once
#include "finance/kartice/ListaIOS.h"
#include "finance/uplate/clsUplate.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QLabel;

namespace zorel {

class F_PL_IOS : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strPlNaziv MEMBER strPlNaziv)
    Q_PROPERTY(bool blnPredracuni MEMBER blnPredracuni)
  public:
    explicit F_PL_IOS(QWidget* parent = nullptr);

    int lngPlId = 0;
    QString strPlNaziv;
    bool blnPredracuni = false;
    QString strTip = QStringLiteral("kupci");
    QDateTime dtDo, dtValuta;

    Q_INVOKABLE void Show();
    // The dialog again; false when the user cancelled (the list stays).
    bool Selekcija();
    void StampajListu();
    // The formal letter into the viewer, or straight to the current printer.
    void Dopis(bool direktno = false);
    void StampajSve();

    const ListaIOS::Zbirovi& zbirovi() const { return zbirovi_; }

  protected:
    RecordSet Lista() override;
    void Vidi() override;
    void Stampaj() override { StampajListu(); }
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    bool kupac() const { return strTip == QLatin1String("kupci"); }
    void ucitajListu();

    clsUplate uplate_;
    ListaIOS::Zbirovi zbirovi_;
    QLabel* paneli_[7] = {};
    bool otvorena_ = false;
};

}  // namespace zorel

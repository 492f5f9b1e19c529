// F_PL_Kartica: the partner card screen ("Pravna lica - finansijska kartica") on the shared
// register frame: the dinar card of one legal or natural person for a period with its running
// balance (ListaKartice), chosen through F_PL_Kartica_Sel, which always opens first with the
// caller's values. "Vidi" (F8) opens the partner, "IOS" the statement of open items, "Izmeni"
// the line's incoming invoice (F_Ur_Det) or outgoing invoice (F_Ir_Knjiga_Det) in change mode.
// "Stampa" prints the card (rptPlKartica) or, from its drop-down, the card in euros
// (rptPlKarticaEUR). Hiding the filter frame hides the payment rows of the extended card.
#pragma once
#include "finance/kartice/SelekcijaKartice.h"
#include "finance/kartice/clsPLKartica.h"
#include "finance/kartice/rptPlKartica.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QLabel;

namespace zorel {

class F_PL_Kartica : public Registar, public SelekcijaKartice {
    Q_OBJECT
    Q_PROPERTY(QString strTip MEMBER strTip)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strPlNaziv MEMBER strPlNaziv)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(QString strFlNaziv MEMBER strFlNaziv)
    Q_PROPERTY(int lngValId MEMBER lngValId)
    Q_PROPERTY(QString strValOznaka MEMBER strValOznaka)
    Q_PROPERTY(int lngSrId MEMBER lngSrId)
    Q_PROPERTY(bool blnStatusIR MEMBER blnStatusIR)
    Q_PROPERTY(bool blnPredracuni MEMBER blnPredracuni)
    Q_PROPERTY(bool blnStandardna MEMBER blnStandardna)
  public:
    explicit F_PL_Kartica(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void IOS();
    // The euro layout ("2. Stampa - kursne razlike").
    void StampajEUR();

  protected:
    RecordSet Lista() override;
    void Vidi() override;
    void Izmeni() override;
    // The standard layout rptPlKartica.
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMenije();
    void ucitajKarticu();
    rptPlKartica::Zaglavlje zaglavljeStampe() const;

    clsPLKartica cls_;
    QLabel* panel2_ = nullptr;
    QLabel* panel3_ = nullptr;
    QLabel* panel4_ = nullptr;
    bool otvorena_ = false;
};

}  // namespace zorel

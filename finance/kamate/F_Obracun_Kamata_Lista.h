// F_Obracun_Kamata_Lista: the interest calculations of one family ("Obracun kamata"; blnInterni
// set before it is shown) on the shared register frame, with the lines of the current one.
// It adds, changes, views and deletes through the entry dialog, runs a calculation ("Napravi"),
// makes the calculations of a customer's open invoices ("Obracun po kupcu"), prints one
// calculation (rptObracunKamata) or the list, exports both and opens the debtor's card and
// statement of open items. The selection (partner, period) narrows the list as it is read.
#pragma once
#include "finance/kamate/clsObracunKamata.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

namespace zorel {

class F_Obracun_Kamata_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(bool blnInterni MEMBER blnInterni)
  public:
    explicit F_Obracun_Kamata_Lista(QWidget* parent = nullptr);
    ~F_Obracun_Kamata_Lista() override;

    bool blnInterni = false;
    // The open register of the family, else a new one; shown without waiting.
    static F_Obracun_Kamata_Lista* Otvori(bool interni);
    // The selection: period (invalid: no bound) and partner (0: any).
    QDateTime dtOd, dtDo;
    int lngPlId = 0, lngFlId = 0;
    QString strPlNaziv, strFlNaziv;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void Napravi();
    Q_INVOKABLE void ObracunPoKupcu();
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void IzveziJedan();
    Q_INVOKABLE void Kartica();
    Q_INVOKABLE void IOS();
    Q_INVOKABLE void PrikaziStavke();

    int tekuciZokId() const;

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMenije();
    // The calculation read afresh as a list row; a closed set when it is gone.
    RecordSet procitaj(int zokId);
    int otvoriDetalj(int editMod, int zokId);

    bool prikazan_ = false;
    clsObracunKamata cls_;
};

}  // namespace zorel

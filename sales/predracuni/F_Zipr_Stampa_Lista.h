// F_Zipr_Stampa_Lista: the second register of outgoing pre-invoices over the commands of
// F_Zipr_Lista: every pre-invoice of the firm, wholesale and retail, one row per linked invoice,
// in dinars or ("Devize") each in its own currency, items and header divided by the
// pre-invoice's rate (a rate of 0 or less counts as 1). Items change only through the item
// dialog; the list's totals are one per currency, each pre-invoice counted once. The invoice
// made from a pre-invoice opens in the service-billing register.
#pragma once
#include "sales/predracuni/F_Zipr_Lista.h"

class QPushButton;
class QRadioButton;
class QFrame;

namespace zorel {

class F_Zipr_Stampa_Lista : public F_Zipr_Lista {
    Q_OBJECT
    Q_PROPERTY(bool blnIno MEMBER blnIno)
  public:
    explicit F_Zipr_Stampa_Lista(QWidget* parent = nullptr);
    ~F_Zipr_Stampa_Lista() override;

    static Opis OpisRegistra();

    bool blnIno = false;  // kept for its callers; nothing reads it

    Q_INVOKABLE void Show() override;
    bool devize() const;
    // The view rate of the current row: its Zipr_Kurs above 0 in the currency view, else 1.
    double kursPrikaza() const;
    // The view chosen, the list read again on the same pre-invoice.
    Q_INVOKABLE void PostaviDevize(bool devize);

    void DodajStavku() override;
    Q_INVOKABLE void IzmeniStavku();
    // The list's totals per currency as description lines after the selection's.
    RecordSet OpisSaSumama() const;
    Q_INVOKABLE void StampajListuPredracuna();
    Q_INVOKABLE void ExcelListaPredracuna();
    // The three single-print entries: toolbar, menu, foreign.
    Q_INVOKABLE void StampajPredracun2();
    Q_INVOKABLE void StampajPojedinacno();
    Q_INVOKABLE void StampajPredracunIno2();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet redPredracuna(const clsIzlazniPredracun& z) override;
    QString registarRacuna() const override { return QStringLiteral("F_Ir_Stampa_Lista"); }
    void Stampaj() override { StampajListuPredracuna(); }
    void UExcel() override { ExcelListaPredracuna(); }
    void GreskaStavke() override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMenijeListe();
    void otvoriStavku(int editMod, int siprId);
    void stampaj(int ulaz);
    RecordSet dinarskeStavke();

    QFrame* frmDevize_;
    QRadioButton* optDinari;
    QRadioButton* optDevize;
    QPushButton* cmdIzmeniStavku;
};

}  // namespace zorel

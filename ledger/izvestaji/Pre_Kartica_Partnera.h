// The partner ledger cards: Pre_Kartica_Partnera (" Kartica poslovnog partnera", a legal
// person, printed on the layout Kartica_Konta, Excel) and Pre_Kartica_FL ("Kartice poslovnih
// partnera", a natural person, the generic list print). A caller puts the partner's id into
// the tag of lblPar and "code name" into its caption and calls Osvezi. The account prefix in
// txtKonto keeps the rows of the accounts that begin with it; the running sums are recomputed
// over the rows kept. No amount brought forward.
#pragma once
#include "ledger/izvestaji/EkranIzvestaja.h"

namespace zorel {

class KarticaPartneraOkvir : public EkranIzvestaja {
    Q_OBJECT
  public:
    Q_INVOKABLE void Osvezi();
    // The prefix applied to the rows read last.
    void PrimeniPrefiks();
    void cmdPar_Click();
    virtual void Command1_Click() = 0;
    virtual void cmdExcel_Click() {}

    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QLineEdit* txtKonto;
    QLabel* lblPar;

  protected:
    KarticaPartneraOkvir(const char* ime, const char* naslov, bool pravnoLice, QWidget* parent);
    int partner() const;

    bool pravnoLice_;
    RecordSet sve_;  // every row of the period
};

class Pre_Kartica_Partnera : public KarticaPartneraOkvir {
    Q_OBJECT
  public:
    explicit Pre_Kartica_Partnera(QWidget* parent = nullptr);
    void Command1_Click() override;  // "[tampa"
    void cmdExcel_Click() override;
};

class Pre_Kartica_FL : public KarticaPartneraOkvir {
    Q_OBJECT
  public:
    explicit Pre_Kartica_FL(QWidget* parent = nullptr);
    void Command1_Click() override;
};

}  // namespace zorel

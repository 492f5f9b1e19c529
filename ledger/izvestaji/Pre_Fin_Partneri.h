// The partner balances: Pre_Fin_Partneri (per legal person) and Pre_Fin_FL (per natural
// person) with opening balance, turnover, totals and balances of a period and an account
// prefix; Pre_Fin_Partneri_Kratki (per legal person and account: Donos, the period's debit and
// credit and the balance, optionally one responsible user's partners). Totals, print, Excel
// and "Kartica " (the partner's card beside the list).
#pragma once
#include "ledger/izvestaji/EkranIzvestaja.h"

#include <QPointer>

#include <vector>

class QCheckBox;

namespace zorel {

class FinStanjeOkvir : public EkranIzvestaja {
    Q_OBJECT
  public:
    // Reads the rows again and applies the balance filter.
    void Ucitaj();
    void Check1_Click();
    void cmdSuma_Click();
    void cmdStampa_Click();
    void cmdExcel_Click();
    void cmdKartica_Click();

    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QLineEdit* txtKonto;
    QCheckBox* Check1;

  protected:
    enum class Vrsta { PravnaLica, FizickaLica, Kratki };
    FinStanjeOkvir(const char* ime, const char* naslov, Vrsta vrsta, QWidget* parent);
    RecordSet labele() const;

    Vrsta vrsta_;
    RecordSet sve_;  // the rows read last
    QLineEdit* txtPl_ = nullptr;
    QLabel* lblKorisnik_ = nullptr;
    QPointer<QWidget> karticaFL_;  // the natural persons' card this screen reuses
};

// Its columns keep the shares of the grid's width they open with.
class Pre_Fin_Partneri : public FinStanjeOkvir {
    Q_OBJECT
  public:
    explicit Pre_Fin_Partneri(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    std::vector<double> udeli_;
};

class Pre_Fin_FL : public FinStanjeOkvir {
    Q_OBJECT
  public:
    explicit Pre_Fin_FL(QWidget* parent = nullptr);
};

class Pre_Fin_Partneri_Kratki : public FinStanjeOkvir {
    Q_OBJECT
  public:
    explicit Pre_Fin_Partneri_Kratki(QWidget* parent = nullptr);
    void cmdKorisnik_Click();
    // The search of txtPl and txtKonto over the rows read last.
    void Pretrazi();

    QLineEdit* txtPl;
    QLabel* lblKorisnik;

  protected:
    // In both search boxes Up and Down move the current row (staying at the ends); Right in
    // txtPl goes to txtKonto, Left in txtKonto to txtPl.
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace zorel

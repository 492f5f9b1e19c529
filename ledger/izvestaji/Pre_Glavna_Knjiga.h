// Pre_Glavna_Knjiga (" Glavna knjiga"): the general ledger of the active firm for a period by
// the posting or the document date, optionally of one voucher type: every account and every
// prefix level of the codes with opening balance, turnover, totals and balances. The level
// boxes and the account range filter the loaded rows at once; dates, date basis and voucher
// type take effect at the next load ("Osve`i"). Totals under the grid skip the rows under the
// last row added. Each menu opening is an instance of its own.
#pragma once
#include "ledger/izvestaji/EkranIzvestaja.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace zorel {

class Pre_Glavna_Knjiga : public EkranIzvestaja {
    Q_OBJECT
  public:
    explicit Pre_Glavna_Knjiga(QWidget* parent = nullptr);

    // Loads the rows of the period and applies the filter.
    void Ucitaj();
    void Filtriraj();
    Q_INVOKABLE void cmdOsvezi_Click();
    Q_INVOKABLE void cmdKartica_Click();
    Q_INVOKABLE void cmdStampa_Click();
    Q_INVOKABLE void Command3_Click();
    Q_INVOKABLE void cmdTkn_Click();

    // The eight totals as shown.
    std::array<QString, 8> sume() const;
    const RecordSet& sviRedovi() const { return svi_; }

    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QRadioButton* optDatumDokumenta;
    QRadioButton* optDatumKnjizenja;
    QLineEdit* txtOd;
    QLineEdit* txtDo;
    std::array<QCheckBox*, 8> chkPoz;
    QLabel* lblTkn;
    std::array<QLabel*, 8> lblSum;

  private:
    int tknId() const;

    RecordSet svi_;  // every ledger row of the last load
};

}  // namespace zorel

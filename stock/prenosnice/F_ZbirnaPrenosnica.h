// F_ZbirnaPrenosnica: the summary transfers ("Zbirna prenosnica - Kalkulacija") on the shared
// register frame: every summary of the firm with its values, the lines of its transfers below,
// filters for the destination, the source and the number; printing one summary, and its posting
// to and from the ledger ("ZP"). Summaries are made by the retail posting only: add, change,
// delete and view do nothing.
#pragma once
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/prenosnice/clsZbirnaPrenosnica.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_ZbirnaPrenosnica : public Registar {
    Q_OBJECT
  public:
    explicit F_ZbirnaPrenosnica(QWidget* parent = nullptr);
    ~F_ZbirnaPrenosnica() override;

    Q_INVOKABLE void ProknjiziUFinansijsko();
    Q_INVOKABLE void RasknjiziIzFinansijskog();
    Q_INVOKABLE void PrikaziStavke();

    int tekuciId() const;

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Stampaj() override;

  private:
    void napraviMenije();
    // The current row read again from the list of the class; a closed set when it is gone.
    RecordSet procitaj(int zpId);
    void osveziRed();

    clsZbirnaPrenosnica cls_;
};

}  // namespace zorel

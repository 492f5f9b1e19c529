// F_PL_Dospeca: the firm's open documents of customers or suppliers with what is due by the
// due-by date ("Dospeca na placanje"), on the shared register frame, chosen through
// F_PL_Dospeca_Sel, which opens first (a cancelled first selection closes the screen unseen).
// The days range narrows the list as it is built; the filter boxes narrow it further, and the
// totals in the status bar cover every listed document. Prints: the list, grouped by partner
// (rptDospecaGrupno) and one line per partner; the list goes to Excel; the document, the
// partner card, the statement of open items and the partner open from a row.
#pragma once
#include "finance/kartice/ListaDospeca.h"
#include "ui/forma/Registar.h"

class QLabel;

namespace zorel {

class F_PL_Dospeca : public Registar {
    Q_OBJECT
  public:
    explicit F_PL_Dospeca(QWidget* parent = nullptr);

    ListaDospeca::Selekcija sel;

    Q_INVOKABLE void Show();
    // The dialog again; false when the user cancelled (the list stays).
    bool Selekcija();
    void StampajListu();
    void StampajGrupno();
    void StampajZbirno();
    void Kartica();
    void IOS();
    void Partner();

    const ListaDospeca::Zbirovi& zbirovi() const { return zbirovi_; }
    // One row per partner name of the list as it stands (sorted by name), for the third print.
    RecordSet Zbirno();

  protected:
    RecordSet Lista() override;
    void Vidi() override;
    void Stampaj() override { StampajListu(); }
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QString naslov() const;
    RecordSet labele() const;
    void ucitajListu();

    ListaDospeca::Zbirovi zbirovi_;
    QLabel* paneli_[7] = {};
    bool otvorena_ = false;
};

}  // namespace zorel

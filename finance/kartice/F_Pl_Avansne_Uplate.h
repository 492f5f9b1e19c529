// F_Pl_Avansne_Uplate: the firm's statement lines not yet fully linked ("Avansne i nepovezane
// uplate") in a period chosen through Izb_Dana, for one partner or, from the menu, for a kind
// of partner. A line is allocated through F_IOS_Izbor (the "Zatvoreno" cell), and the partner
// card opens from a row. The screen only reads; the allocation writes.
#pragma once
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

namespace zorel {

class F_Pl_Avansne_Uplate : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
  public:
    explicit F_Pl_Avansne_Uplate(QWidget* parent = nullptr);

    int lngPlId = 0, lngFlId = 0;
    QDateTime dtOd, dtDo;

    // The kinds of document a single link names in "Zatvoreno" at load.
    static const QStringList& VrsteZatvaranja();
    // The list rows from the statement lines (clsStavkeIzvoda::NapuniListu), narrowed to the
    // partner when one is given.
    static RecordSet Napravi(RecordSet izvor, int lngPlId, int lngFlId);

    Q_INVOKABLE void Show();
    // Asks the period and loads the list; false when the user cancelled.
    bool Period();
    // The allocation of the current row; the card of its partner.
    void Zatvori();
    void Kartica();

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    clsStavkeIzvoda stavke_;
    bool otvorena_ = false;
};

}  // namespace zorel

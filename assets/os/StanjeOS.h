// The state screens of fixed assets (by group, by account, the overview): their shared frame
// and texts. A screen keeps the register's selection (IzborOS, status 1 to begin with; dtDo
// stays invalid: today), runs F_OS_Sel on F10 and "Selekcija" (the dates taken back as the
// dialog gives them), and has the menu "OS.." ("U Excel", "U Word" without a command, "Stampa",
// "Izlaz") and "Izlaz..". F5 to F9 and F12 do nothing; "Dodaj", "Izmeni", "Brisi", "Vidi",
// "Sort" and "Trazi" neither. The filter boxes filter as the register frame does.
#pragma once
#include "assets/os/clsOS_BUS.h"
#include "assets/os/rptOSStanje.h"
#include "ui/forma/Registar.h"

class QMenu;

namespace zorel {

namespace stanjeOS {

// The list print's description lines (Rbr, Labela, Tekst), numbered from 1, each only when set:
// "OS:" "Sitan inventar do 5 god.", "Amortizaciona grupa:", "Kategorija:", with `saOJ` "OJ:",
// then the purchase period " Od: " / "  Do: " (trimmed) under `labelaPerioda`.
RecordSet LinijeIzbora(const IzborOS& i, bool saOJ, const QString& labelaPerioda);
// The grouped prints' texts: the small-inventory suffix, "Za datum nabavke " with " od: " and
// " do: " and each date set, with `saOJ` the unit's code and name, and the status's name after
// `prefiksStatusa` (empty: no status line) when a status is chosen.
rptOSStanje::Postavke PostavkeStampe(const IzborOS& i, bool saOJ, const QString& prefiksStatusa);

}  // namespace stanjeOS

class RegistarStanjaOS : public Registar {
    Q_OBJECT
  public:
    IzborOS izbor;  // lngStosId 1 when the screen opens

    // F_OS_Sel preset with the selection; true when confirmed (the selection then taken).
    bool IzaberiStanje();
    // F10 and "Selekcija": a confirmed selection reads the list again.
    void Selekcija();

  protected:
    RegistarStanjaOS(Opis opis, QWidget* parent);
    // The list read again after a confirmed selection.
    virtual void Osvezi() = 0;
    // A drop-down on the toolbar's "Stampa" (its own click prints the list).
    QMenu* meniStampe(const char* ime);
    // The rows shown into Excel under the window caption.
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

    clsOS_BUS os_;
    bool izabrano_ = false;  // a selection was confirmed: the list is read
    QMenu* meniOS_ = nullptr;
};

}  // namespace zorel

// RegistarSelekcije: a payroll register with a selection dialog. "Selekcija" on the toolbar and
// F10 open it, with no right of its own (it narrows the list as the filter does); "Sort" and
// "Trazi" do nothing; the menu holds "Dodaj", "Izmeni", "Brisi", "Vidi", the export and the
// print, and "Izlaz.." closes.
#pragma once
#include "ui/forma/Registar.h"

namespace zorel {

class RegistarSelekcije : public Registar {
    Q_OBJECT
  public:
    virtual void Selekcija() = 0;

  protected:
    // `meni` and `natpis`: the menu's object name and caption.
    RegistarSelekcije(Opis opis, const char* meni, const char* natpis, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace zorel

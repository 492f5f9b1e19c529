// RegistarPovratnica: what the two return registers share over the stock-document frame. From
// the menu the selection (F_Povratnica_Kupcu_Sel with the partner row's caption) comes first and
// a cancelled one closes the register unseen; opened on one return (lngId, the stock card) it
// lists that one. The partner of the selection (lngPlId) opens the selection lines; the
// one-return print and export read the current row afresh without the fields they leave out.
#pragma once
#include "stock/dokumenti/RegistarDokumenta.h"

namespace zorel {

class RegistarPovratnica : public RegistarDokumenta {
    Q_OBJECT
  public:
    struct Partner {
        QString natpisSelekcije;  // the selection's partner caption; empty: the dialog's own
        QString oznakaLinije;     // "Kupac:", "Dobavljac:"
    };
    RegistarPovratnica(Registar::Opis opis, Dokument dokument, Partner partner,
                       QWidget* parent = nullptr);

    int lngPlId = 0;  // the selection's partner (a legal person), 0: any

    Q_INVOKABLE void Show();
    // The selection dialog; false when it was cancelled (the list stays).
    Q_INVOKABLE bool Selekcija();
    RecordSet LinijeSelekcije() const override;
    RecordSet& rsStavke();

  protected:
    // The current row read afresh with these fields emptied; closed when it is gone.
    RecordSet bezPolja(const QStringList& polja);
    // "Povezani dokumenti" with "Serijski brojevi", "Izvestaji.." with "Kartica robe", with
    // `postavka` "Postavka" (the visible columns of either grid, then the list again), the exit.
    void krajMenijaPovratnice(std::function<void()> serijskiBrojevi, bool postavka = false);

  private:
    Partner partner_;
};

}  // namespace zorel

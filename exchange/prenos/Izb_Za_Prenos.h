// Izb_Za_Prenos: " Izbor dokumenata za prenos", the kinds of a send with their counts; a click
// on a row's "Prenos" or "Stavke" flips it. The caller sets the kinds and blnStavke (postavi)
// and shows it modally; "U redu" writes the flags back into the caller's set and sets
// blnUraditi, "Odustani" leaves them. Closing puts blnStavke back to true.
#pragma once
#include "ui/forma/Registar.h"

namespace zorel {

class Izb_Za_Prenos : public Registar {
    Q_OBJECT
    Q_PROPERTY(bool blnStavke MEMBER blnStavke)
    Q_PROPERTY(bool blnUraditi MEMBER blnUraditi)

  public:
    explicit Izb_Za_Prenos(QWidget* parent = nullptr);

    // The caller's kinds (Red_Br, Dokument, Oznaka, Broj, Prenos, Stavke; its rows shared) and
    // whether the Stavke column shows.
    void postavi(const RecordSet& rsZ, bool stavke);
    bool blnStavke = true;
    bool blnUraditi = false;

    Q_INVOKABLE void cmdPrenos_Click();
    Q_INVOKABLE void cmdIzlaz_Click();

  protected:
    RecordSet Lista() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    RecordSet vrste_;
};

}  // namespace zorel

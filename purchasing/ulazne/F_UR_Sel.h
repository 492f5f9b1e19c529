// F_UR_Sel: the selection dialog of the incoming invoice register ("Selekcija"): series,
// supplier (legal or natural person), contract, document dates and posting dates. The caller
// sets the values, shows it modally and, when blnSelektovati is true, reads them back; a date
// of 0 (invalid) means no bound.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QDateTime>

namespace zorel {

class F_UR_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(int lngUgoId MEMBER lngUgoId)
  public:
    explicit F_UR_Sel(QWidget* parent = nullptr);

    bool blnInostrani = false;
    int lngPlId = 0, lngFlId = 0, lngUgoId = 0;
    QString strPlNaziv, strFlNaziv, strUgovor;
    QDateTime dtOd, dtDo, dtKnjOd, dtKnjDo;

    // A chosen supplier is cleared; none chosen opens the chooser of both kinds of person.
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdIzadji_Click() { cmdIzlaz_Click(); }

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel

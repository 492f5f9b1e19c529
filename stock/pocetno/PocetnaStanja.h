// PocetnaStanja: the screen's side of making the year's opening stocks, which the menu reaches
// by the name "clsZPS": it asks the year and chooses the locations, clsZPS makes them.
#pragma once
#include <QObject>

namespace zorel {

class PocetnaStanja : public QObject {
    Q_OBJECT
  public:
    // Asks whether to make this year's opening stock when last year has journal rows and this
    // year none.
    Q_INVOKABLE bool TrebaNapravitiPocetnoStanje();
    // Asks for a year and the locations and makes their opening stocks.
    Q_INVOKABLE void NapraviSvaPocetnaStanja();
};

}  // namespace zorel

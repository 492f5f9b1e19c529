// The article class as the menu reaches it by name: the members the menu calls.
#pragma once
#include <QObject>

namespace zorel {

class KlasaRobe : public QObject {
    Q_OBJECT
  public:
    // The price list of a stock location chosen by the user.
    Q_INVOKABLE void OdstampajCenovnik();
};

}  // namespace zorel

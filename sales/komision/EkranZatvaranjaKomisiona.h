// EkranZatvaranjaKomisiona: "Zatvaranje komisiona", the year-end closing of a consignment
// location from the menu (whose stored process names the class "clsKomision"). It tells what
// comes, asks the new year (a year that is not the current one is confirmed), tells again and
// offers the firm's consignment locations without an opening stock in that year; the closing
// itself is clsKomision::ZatvoriKomision.
#pragma once
#include <QObject>

namespace zorel {

class EkranZatvaranjaKomisiona : public QObject {
    Q_OBJECT
  public:
    Q_INVOKABLE void ZatvaranjeKomisiona();
};

}  // namespace zorel

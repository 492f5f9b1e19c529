// DetaljLagera: the shared part of the header dialogs whose header is an ordinal, a date, a
// location and a warehouse of it (opening stock, stocktaking): the four fields, the firm's
// only location proposed for a new header, a loaded header's location and warehouse, the
// location's chooser (a location without warehouses empties and hides its warehouse) and the
// warehouse's toggle.
#pragma once
#include "ui/forma/Detalj.h"

class QDateTime;
class QLineEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class DetaljLagera : public Detalj {
    Q_OBJECT
  public:
    Q_INVOKABLE void cmdMagacin_Click();

  protected:
    // A dialog of type F shown modally in that mode on the header `id` (its member `kljuc`);
    // the header it holds afterwards.
    template <class F>
    static int prikaziNa(int editMod, int id, int F::*kljuc, QWidget* parent) {
        F f(parent);
        f.EditMod = editMod;
        f.*kljuc = id;
        prikaziModalno(&f);
        return f.*kljuc;
    }
    static void prikaziModalno(QObject* f);

    // The fields in the order "Lager:", "Magacin:", "Redni broj:", "Datum:" when `lagerPrvi`,
    // else the ordinal and the date first.
    DetaljLagera(const QString& ime, const QString& natpis, bool lagerPrvi, QWidget* parent);

    // A new header's ordinal and date, no warehouse, the firm's only location preset and the
    // warehouse's button as it keeps warehouses.
    void predlozi(int rbr, const QDateTime& datum);
    // A loaded header's fields; the warehouse's button only with a warehouse.
    void prikazi(int rbr, const QDateTime& datum, int zlgId, const QString& zlgNaziv, int magId,
                 const QString& magNaziv);
    // The location's chooser; a cancelled one changes nothing.
    void izaberiLager();
    // The warehouse's button is shown and no warehouse chosen.
    bool nedostajeMagacin() const;

    QLineEdit* txtRbr;
    DatumPolje* dtpDatum;
    VezaPolje *lager_, *magacin_;
};

}  // namespace zorel

// DetaljLagera: the shared part of the header dialogs whose header is an ordinal, a date, a
// location and a warehouse of it (opening stock, stocktaking): the four fields, the firm's
// only location proposed for a new header, a loaded header's location and warehouse, the
// location's chooser (a location without warehouses empties and hides its warehouse) and the
// warehouse's toggle.
#pragma once
#include "ui/forma/Detalj.h"
#include "ui/forma/DokumentKolone.h"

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

    // A new header `z` (its ordinal and date) shown through its declaration: no warehouse, the
    // firm's only location preset and the warehouse's button as it keeps warehouses.
    template <class Z>
    void predlozi(std::span<const dokument::Polje<Z>> polja, Z z) {
        z.magId = 0;
        z.zlgId = podrazumevaniLager(z.zlgNaziv);
        forma::prikazi(*this, polja, z);
        novo();
    }
    // The header a class holds: its ordinal, date, location and warehouse with their names.
    template <class Z, class C>
    static Z zaglavljeKlase(const C& c) {
        Z z;
        z.redBr = c.lngRbr;
        z.datum = c.datDatum;
        z.zlgId = c.lngZlgId;
        z.zlgNaziv = c.ZlgNaziv;
        z.magId = c.lngMagId;
        z.magNaziv = c.MagNaziv;
        return z;
    }
    // ... and given back to the class for its save.
    template <class Z, class C>
    static void uKlasu(const Z& z, C& c) {
        c.lngRbr = z.redBr;
        c.datDatum = z.datum;
        c.lngZlgId = z.zlgId;
        c.lngMagId = z.magId;
    }
    // A loaded header through its declaration; the warehouse's button only with a warehouse.
    template <class Z>
    void prikazi(std::span<const dokument::Polje<Z>> polja, const Z& z) {
        forma::prikazi(*this, polja, z);
        ucitano(z.magId);
    }
    // The location's chooser; a cancelled one changes nothing.
    void izaberiLager();
    // The warehouse's button is shown and no warehouse chosen.
    bool nedostajeMagacin() const;

    QLineEdit* txtRbr;

  private:
    // The firm's only location (0: none) and its name.
    static int podrazumevaniLager(QString& naziv);
    void novo();
    void ucitano(int magId);

  protected:
    DatumPolje* dtpDatum;
    VezaPolje *lager_, *magacin_;
};

}  // namespace zorel

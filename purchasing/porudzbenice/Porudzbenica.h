// The purchase order declared once: its header (Zu_Por with what the view and list procedures
// add) and its items (Su_Por), the records the class loads and saves and the add and change
// procedures write. An order posts nothing: it has no document code of its own and is listed
// under the name of its header table.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Porudzbenica {
    int id = 0, komId = 0, zlgId = 0, plId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
    bool zatvorena = false, potvrdjeno1 = false, potvrdjeno2 = false;
    // What the view gives beside the table: the names and the sum of the items' values.
    QString zlgNaziv, plNaziv;
    double vrednost = 0;
    // The number the dialog proposed when it opened (empty: none): a number still equal to it
    // at the add is a proposal, taken again under the numbering lock.
    QString predlogBrDok;
};

struct StavkaPorudzbenice {
    int id = 0, zuporId = 0, robId = 0, redBr = 0;
    QString opis;
    double kolicina = 0, cena = 0, vrednost = 0;
    QString robSifra, robSifraDob, robNaziv, jmOznaka, proizvodjac;
    double primljenaKolicina = 0;
};

extern const std::span<const dokument::Polje<Porudzbenica>> kPorudzbenica;
extern const std::span<const dokument::Polje<StavkaPorudzbenice>> kStavkaPorudzbenice;
extern const dokument::Tabela kTabelaPorudzbenice, kTabelaStavkiPorudzbenice;

// The stored value of an item: quantity x price, rounded to cents.
double VrednostStavkePorudzbenice(double kolicina, double cena);

dokument::Opis opisPorudzbenice();

}  // namespace zorel

// The production handover made from an invoice: a new work order (its ordinal and number) or a
// chosen one, the handover dialog, and one handover line per invoice line. Work orders, bills of
// materials and handovers belong to later folders, which supply their services at start-up;
// without them the command shows "Meni nije definisan".
#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace zorel::PredajnicaRacuna {

struct Usluge {
    // clsRadniNalog.Dodaj: the new Znl_Id.
    std::function<int(int redBr, const QString& brDok, const QDateTime& datum,
                      const QString& napomena, int plId, int zirId)>
        dodajRadniNalog;
    // clsRadniNalog.Vidi: the order's Znl_Br_Dok.
    std::function<QString(int znlId)> brojRadnogNaloga;
    // clsSastavnica.Izlistaj: the product's first bill of materials, 0 when it has none.
    std::function<int(int robId)> sastavnica;
    // clsPredajnica.DodajStavku; refused on a posted handover.
    std::function<bool(int zprId, int zsId, int robId, int redBr, double kolicina, double cena)>
        dodajStavku;
};
// Each folder sets the members it owns; an empty member leaves the one set before.
void postaviUsluge(const Usluge& u);
const Usluge& usluge();

// The next work order's number: 6 digits filled with "0", "/" and the year's last two digits.
QString SledeciBrojNaloga();

struct Racun {
    int zirId = 0, plId = 0, zlgId = 0;
    QString zlgNaziv, magNaziv;
    QDateTime datum;
    QString brDok;  // the invoice's number
};

// How a register makes its handover. By default the new work order takes the next number, "Ne"
// opens the work order chooser, the unit is the one named "Proizvodnja" and a line takes the
// line's stored price (0 with a bill of materials).
struct Opcije {
    bool nalogPoBrojuRacuna = false;  // the new work order's number is the invoice's
    bool bezIzboraNaloga = false;     // "Ne": no work order (0), the handover still made
    int ojId = 0;                     // above 0: this unit, captioned "Proizvodnja"
    bool cenaNula = false;            // every line at price 0
};

// The whole command for the invoice; `stavke` are its Sir_Id in the item grid's order.
void Napravi(const Racun& r, const std::vector<int>& stavke, const Opcije& o = {});

}  // namespace zorel::PredajnicaRacuna

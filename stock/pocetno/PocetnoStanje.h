// The opening stock declared once: its header (Zag_Ps with what the view and list procedures
// add) and its lines (Stv_Ps), the records the classes load and save.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct PocetnoStanje {
    int id = 0, zlgId = 0, magId = 0, redBr = 0;
    QDateTime datum;
    bool knj = false, knjFin = false;
    int zlgRedBr = 0;
    QString zlgNaziv, magNaziv;
    // The sums of the lines (quantity x average, quantity x selling price).
    double nabavnaVrednost = 0, prodajnaVrednost = 0;
};

struct StavkaPocetnogStanja {
    int id = 0, zpsId = 0, robId = 0, porId = 0;
    double kolicina = 0, prosCen = 0, prodCen = 0;
    QString robSifra, robStaraSifra, robNaziv, robJm, sbBroj;
    double vrednost = 0;          // quantity x average (the list)
    double prodajnaVrednost = 0;  // quantity x selling price (the list)
};

extern const std::span<const dokument::Polje<PocetnoStanje>> kPocetnoStanje;
extern const std::span<const dokument::Polje<StavkaPocetnogStanja>> kStavkaPocetnogStanja;
extern const dokument::Tabela kTabelaPocetnogStanja, kTabelaStavkiPocetnogStanja;

}  // namespace zorel

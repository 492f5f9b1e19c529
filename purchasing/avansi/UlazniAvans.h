// The incoming advance invoice's dialog declared once: its header (Zua_Rac) as the dialog shows
// it. The class keeps its own reads and writes; the dialog moves its fields through this.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct UlazniAvans {
    int plId = 0, ugoId = 0, turId = 0, porId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    bool pdv = false;
    double vrednost = 0, porez = 0;
    QString napomena;
    // The names the references show: the supplier, the contract (number:name), the cost type
    // and the rate.
    QString plNaziv, ugovor, turNaziv, stopa;
};

extern const std::span<const dokument::Polje<UlazniAvans>> kUlazniAvans;

}  // namespace zorel

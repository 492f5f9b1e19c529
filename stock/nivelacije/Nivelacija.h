// The price levelling declared once: its header (Zag_Niv) and lines (Stv_Niv) as the add and
// change procedures write them and the view procedures give them.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Nivelacija {
    int id = 0, komId = 0, zlgId = 0, redBr = 0;
    QString brDok;
    QDateTime datum, datumKnjizenja;
    // The document it was made for: its code and id (none: made by hand).
    QString dokOsnov;
    int ident = 0;
    bool proknjizenoRob = false, proknjizenoFin = false;
};

struct StavkaNivelacije {
    int id = 0, znivId = 0, robId = 0, redBr = 0;
    double kolicina = 0, staraCena = 0, novaCena = 0, novaCenaBezPDV = 0, nabCena = 0;
};

extern const std::span<const dokument::Polje<Nivelacija>> kNivelacija;
extern const std::span<const dokument::Polje<StavkaNivelacije>> kStavkaNivelacije;
extern const dokument::Tabela kTabelaNivelacije, kTabelaStavkiNivelacije;

}  // namespace zorel

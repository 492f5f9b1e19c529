// The work orders declared once. The classic order: its header (Zag_Nal) as the add and change
// procedures write it, the view procedure gives it and its dialog binds it; its lines belong to
// the documents that name it. The short order and the order with operations: each one's header
// as its view gives it and its dialog binds it.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct RadniNalog {
    int id = 0, plId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
};

struct RadniNalogKratki {
    int id = 0, zlgId = 0, robId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    double kolicina = 0, cena = 0, prodCena = 0, vrednost = 0;
    QString napomena;
    bool proknjizenoRob = false;
};

struct RadniNalogBraven {
    int id = 0, plId = 0, zlgId = 0, robId = 0, redBr = 0;
    QString brDok;
    QDateTime datum, datumOd, datumDo;
    double kolicina = 0, vrednostRada = 0, vrednostMaterijala = 0;
    bool proknjizenoRob = false;
};

extern const std::span<const dokument::Polje<RadniNalog>> kRadniNalog;
extern const std::span<const dokument::Polje<RadniNalogBraven>> kRadniNalogBraven;
extern const std::span<const dokument::Polje<RadniNalogKratki>> kRadniNalogKratki;
extern const dokument::Tabela kTabelaRadnogNaloga;

}  // namespace zorel

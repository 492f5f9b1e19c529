// The classic work order declared once: its header (Zag_Nal) as the add and change procedures
// write it and the view procedure gives it. Its lines belong to the documents that name it.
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

extern const std::span<const dokument::Polje<RadniNalog>> kRadniNalog;
extern const dokument::Tabela kTabelaRadnogNaloga;

}  // namespace zorel

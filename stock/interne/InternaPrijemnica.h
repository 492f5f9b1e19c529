// The internal receipt note declared once: its header (Zint_Pri) and lines (Sint_Pri) as the
// class loads, adds and changes them.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct InternaPrijemnica {
    int id = 0, zlgId = 0, magId = 0, zlgIdIzlaz = 0, flIdAkviziter = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
    int kepoRedBr = 0;
    bool proknjizenoRob = false, proknjizenoFin = false, storno = false;
    int rbrKalk = 0;
};

struct StavkaInternePrijemnice {
    int id = 0, zipId = 0, robId = 0, porId = 0, redBr = 0;
    double kolicina = 0, cena = 0, prodCena = 0;
    // The prices the issuing location gave the goods at (written by the posting).
    double cenaIzlaza = 0, prodCenaIzlaza = 0;
};

extern const std::span<const dokument::Polje<InternaPrijemnica>> kInternaPrijemnica;
extern const std::span<const dokument::Polje<StavkaInternePrijemnice>> kStavkaInternePrijemnice;
extern const dokument::Tabela kTabelaInternePrijemnice, kTabelaStavkiInternePrijemnice;

}  // namespace zorel

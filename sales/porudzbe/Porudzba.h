// The customer order declared once: its header (Zi_Por) and its lines (Si_Por), the values the
// add and change procedures write.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct ZaglavljePorudzbe {
    int ziporId = 0;
    int plId = 0, pjId = 0, flId = 0, flIdProdavac = 0, stolId = 0, korId = 0;
    int mesIdIstovara = 0, flIdVozaca = 0, valId = 0;
    int redBr = 0;
    QString brDok;
    // The number as proposed (PostaviInicijalneVrednosti), to tell a number left as proposed
    // from a typed one; empty for a stored order.
    QString predlozeniBrDok;
    QDateTime datum, valuta;
    QString oznakaVozila, napomena;
    // A new order is active, not realised and reserves goods.
    bool aktivna = true, realizovana = false, rezervisatiRobu = true;
    double kurs = 0;
};

struct StavkaPorudzbe {
    int siporId = 0;
    int ziporId = 0, robId = 0, porId = 0, pjIdKupac = 0, sbId = 0;
    int redBr = 0;
    double kolicina = 0, cena = 0, rabat = 0;
};

extern const std::span<const dokument::Polje<ZaglavljePorudzbe>> kZipor;
extern const dokument::Tabela kTabelaZipor;
extern const std::span<const dokument::Polje<StavkaPorudzbe>> kSipor;
extern const dokument::Tabela kTabelaSipor;

}  // namespace zorel

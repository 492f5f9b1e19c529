// The transfer note and the summary transfer declared once: the transfer's header (Zag_Pren)
// and lines (Stv_Pren) as the class loads, adds and changes them, and the summary
// (Zbirna_Prenosnica with what its list adds) as its class and screen read it.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Prenosnica {
    int id = 0, zlgIdIzvor = 0, magIdIzvor = 0, zlgIdPonor = 0, magIdPonor = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
    int zpId = 0;   // the summary transfer it belongs to
    int zimId = 0;  // the retail invoice it was made for
    bool proknjizenoRob = false, proknjizenoFin = false, storno = false;
    int rbrKalk = 0;
    // The number proposed for a new transfer (empty: none): left as proposed, it gives way at
    // save to the next free one when another transfer took it meanwhile.
    QString predlozeniBrDok;
};

struct StavkaPrenosnice {
    int id = 0, zprenId = 0, robId = 0, porId = 0, redBr = 0;
    double kolicina = 0, prosCena = 0, prodCena = 0, prodCenaVP = 0;
    QString robNaziv;
};

struct ZbirnaPrenosnica {
    int id = 0, zlgIdIzvor = 0, zlgIdPonor = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    bool proknjizenoFin = false;
    int rbrKalk = 0;
    QString lagerIzvor, lagerPonor;
    double nabavna = 0, veleprodajna = 0, prodajna = 0;
};

extern const std::span<const dokument::Polje<Prenosnica>> kPrenosnica;
extern const std::span<const dokument::Polje<StavkaPrenosnice>> kStavkaPrenosnice;
extern const std::span<const dokument::Polje<ZbirnaPrenosnica>> kZbirnaPrenosnica;
extern const dokument::Tabela kTabelaPrenosnice, kTabelaStavkiPrenosnice, kTabelaZbirnePrenosnice;

}  // namespace zorel

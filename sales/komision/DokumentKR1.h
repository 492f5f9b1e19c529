// The consignment book KR1 declared once: its header (Zag_Kr1 with the names and sums its view
// adds), the record its class adds and changes and its dialog binds, and its lines (Stv_Kr1
// with the article and receipt its view adds).
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// The header; ids of 0 mean none. The consignor is a legal or a natural person.
struct DokumentKR1 {
    int id = 0, plId = 0, flId = 0, zlgId = 0, zupId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    int kepoRedBr = 0;
    QString napomena;
    QString dobavljac, zlgNaziv, zupBrDok;
    double iznosIsplate = 0, prodajnaVrednostPovrata = 0;
};

struct StavkaKR1 {
    int id = 0, zkrId = 0, robId = 0, supId = 0, redBr = 0;
    QDateTime datumIsplate;
    double isplacenaKolicina = 0, iznosIsplate = 0;
    QDateTime datumPovrata;
    double kolicinaPovrata = 0, prodajnaVrednostPovrata = 0;
    QString robSifra, robNaziv, jmOznaka;
    int zupRedBr = 0;
};

extern const std::span<const dokument::Polje<DokumentKR1>> kDokumentKR1;
extern const std::span<const dokument::Polje<StavkaKR1>> kStavkaKR1;
extern const dokument::Tabela kTabelaKR1, kTabelaStavkiKR1;

}  // namespace zorel

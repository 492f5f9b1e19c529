// The stocktaking declared once: its header (Zag_Popis with the names the view and list add)
// and its lines (Stv_Popis with their article, the values at the average and the serial
// number), the records the classes load and save.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct ZaglavljePopisa {
    int id = 0, zlgId = 0, magId = 0, redBr = 0;
    QDateTime datum;
    QString zlgNaziv, magNaziv;
    bool prodCen = false;  // the location keeps its stock at selling prices
};

struct StavkaPopisa {
    int id = 0, zpopId = 0, robId = 0, sbId = 0;
    double stanjeLager = 0, stanjePopis = 0, prosCen = 0, prodCen = 0;
    QString robSifra, robStaraSifra, robBarKod, robNaziv, jmOznaka, sbBroj;
    int trId = 0, grpId = 0, plIdProizvodjac = 0;
    QString dobavljac, plIzdavac, flIzdavac;
    double vrednostLager = 0, vrednostPopis = 0;  // at the average
};

extern const std::span<const dokument::Polje<ZaglavljePopisa>> kZaglavljePopisa;
extern const std::span<const dokument::Polje<StavkaPopisa>> kStavkaPopisa;
extern const dokument::Tabela kTabelaPopisa, kTabelaStavkiPopisa;

}  // namespace zorel

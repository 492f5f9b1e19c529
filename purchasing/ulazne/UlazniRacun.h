// The incoming goods invoice declared once: its header (Zu_Rac with what the view procedure
// adds: the names, the location's flags and the counts of what hangs on the invoice), the record
// clsZur loads and saves, its dialog binds and its register shows.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct UlazniRacun {
    int lngZurId = 0;
    int lngPlId = 0, lngFlId = 0;
    int lngZlgId = -1;
    int lngMagId = 0, lngValId = 0, lngUgoId = 0;
    int lngRedBr = 0;
    QString strBrdok, strDelovodniBroj;
    QDateTime datDatum, datValuta, datDatumKnjizenja, datDatumPDV;
    QString strBrIzjave;
    QDateTime datDatIzj;
    double dblVrednost = 0, dblPorez = 0, dblRabat = 0, dblZavTr = 0, dblKurs = 0;
    QString strNapomena;
    bool blnKnj = false, blnPDV = false, blnInostrani = false;
    int lngRbrKalk = 0;
    bool blnKnjFin = false, blnStorno = false;
    int lngTurId = 0, lngPorId = 0;
    QString strPL, strFl, strLager, strMag, strValuta, strUgo;
    bool blnProdCen = false, blnVeleprodaja = false, blnNasLager = false, blnMagacini = false,
         blnZlgFinansijski = false;
    int lngPri = 0, lngPriKnj = 0, lngBrojStavki = 0, lngBrojTroskova = 0;
    double dblProdajnaVrednost = 0;
};

extern const std::span<const dokument::Polje<UlazniRacun>> kUlazniRacun;
extern const dokument::Tabela kTabelaUlaznogRacuna;

dokument::Opis opisUlaznogRacuna();

}  // namespace zorel

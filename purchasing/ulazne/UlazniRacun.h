// The incoming goods invoice declared once: its header (Zu_Rac with what the view procedure
// adds: the names, the location's flags and the counts of what hangs on the invoice), the record
// clsZur loads and saves, its dialog binds and its register shows; its items (Su_Rac), the
// record clsSur loads and saves and the register's lines grid shows.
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

// An item (Su_Rac) with its article, tax rate and serial number; the register's lines grid
// computes the VAT and the margin of its own.
struct StavkaUlaznogRacuna {
    int lngSurId = 0, lngZurId = 0, lngRobId = 0, lngPorId = 0, lngRedBr = 0;
    int lngTrId = 0;  // the article's goods type
    double dblKolicina = 0, dblNabCen = 0, dblRabat = 0, dblZavTr = 0, dblNetoCen = 0,
           dblVrednost = 0, dblProdCen = 0;
    bool blnOdbijaPDV = true;
    double dblProdajnaVrednost = 0;
    double dblStopa = 0;
    QString strSifra, strStaraSifra, strSifraDob, strRoba;
    QString strSerBr;
    double dblPorez = 0, dblMarza = 0;  // the grid's
};

extern const std::span<const dokument::Polje<UlazniRacun>> kUlazniRacun;
extern const std::span<const dokument::Polje<StavkaUlaznogRacuna>> kStavkaUlaznogRacuna;
extern const dokument::Tabela kTabelaUlaznogRacuna, kTabelaStavkiUlaznogRacuna;

dokument::Opis opisUlaznogRacuna();

}  // namespace zorel

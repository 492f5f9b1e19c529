// clsZak and clsSak: the goods receipt header (Zu_Pri) and its lines (Su_Pri), as far as the
// incoming invoices use them: a new receipt with its defaults, its lines, and the line list.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZak {
  public:
    int lngPlId = 0, lngFlId = 0, lngPlIdProizvodjac = 0, lngZlgId = 0, lngMagId = 0;
    int lngRedBr = 0;
    QString strBrdok;
    QDateTime datDatum, datDatumPrijema;
    double dblVrednost = 0;
    QString strNapomena;
    bool blnPDV = false;
    bool blnInostrani = false;

    // The defaults of a new receipt of the series: the next ordinal of today's year, today's
    // dates, no partner or location. False on an error.
    bool PostaviInicijalneVrednosti(bool& blnInostrani);
    // The new Zup_Id; Greska on a database error.
    int Dodaj();
};

class clsSak {
  public:
    int lngZupId = 0, lngRobId = 0, lngPorId = 0, lngRedBr = 0;
    double dblKolicina = 0, dblNabCen = 0, dblNetoCen = 0, dblProdCen = 0, dblRabat = 0,
           dblVrednost = 0;
    RecordSet rsLista;

    // The new Sup_Id; Greska on a database error.
    int Dodaj(int& lngZupId);
    // Saves the line from the properties with its net price and value, and the receipt's total;
    // the id, Greska on a database error.
    int Izmeni(int lngSupId);
    void NapuniListu(int lngZupId);
};

}  // namespace zorel

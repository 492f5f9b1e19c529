// A batch of payments to natural persons (Zag_Isplate_Fizickim_Licima) and its items
// (Isplate_Fizickim_Licima) declared once: the records clsIsplateFizickimLicima loads and saves,
// the batch dialog's controls and the register's two grids ("IFL").
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// Ids of 0 are none; a payout date not given is an invalid date (stored as Null).
struct ZaglavljeIsplateFL {
    int id = 0, viflId = 0, nplId = 0, redBr = 0;
    QDateTime datum, datumIsplate;
    QString napomena;
    // The view's and the list's: the type's name and rates, the method's name, the items' sums.
    QString viflNaziv, nplNaziv;
    double doprinos = 0, doprinosZdravstvo = 0, porez = 0, procenatNormiranja = 0,
           brutoKoeficijent = 0, granica = 0;
    int opj = 0, opjGrupa = 0;
    double isplataNeto = 0;
    int brojIsplata = 0, brojZaposlenih = 0, brojNezaposlenih = 0;
};

struct StavkaIsplateFL {
    int id = 0, ziflId = 0, viflId = 0, nplId = 0, flId = 0, redBr = 0;
    QDateTime datum;
    int kolicina = 0;
    double iznos = 0;
    QString napomena;
    bool zaposlen = false;
    QString flNaziv, opsNaziv, mesNaziv;
};

extern const std::span<const dokument::Polje<ZaglavljeIsplateFL>> kZaglavljeIsplateFL;
extern const std::span<const dokument::Polje<StavkaIsplateFL>> kStavkaIsplateFL;
extern const dokument::Tabela kTabelaZaglavljaIsplataFL, kTabelaIsplataFL;
// "IFL": the batch with its dialog F_Isplate_Fizickim_Licima_Det and the register
// F_Isplate_Fizickim_Licima_List, its items typed into the register's items grid.
dokument::Opis opisIsplateFL();

}  // namespace zorel

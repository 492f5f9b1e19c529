// The book of outgoing advances without its window: the selection it keeps, the test of one
// advance against it, the list the book shows (the revenue lines of all advances read once and
// narrowed in memory) and one advance's row as the book rewrites it after a command.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

namespace zorel {

struct SelekcijaAvansa {
    QDateTime dtOd, dtDo;  // invalid: no bound
    int lngPlId = 0;       // legal-person buyer; 0 all
    QString strPlNaziv;
    int lngPodId = 0;  // area of the buyer's place; 0 all
    QString strPodrucje;
    int lngPorId = 0;  // tax rate; 0 all
    int dblStopa = 0;  // that rate rounded to a whole number
    QString strPorez;
    QString strPDV;  // "" all, "sa" with VAT, "bez" without
    bool blnInostrani = false;

    // The selection a new book starts with: this year, everything else open.
    static SelekcijaAvansa Pocetna();
};

namespace knjigaAvansa {

// One revenue line as the book reads it.
struct Prihod {
    int porId = 0;
    double stopa = 0, iznos = 0, porez = 0;
    QString pozicija;
};
using Prihodi = QHash<int, QVector<Prihod>>;  // by Zia_Id, in the lines' order

// The revenue lines of one advance, or of every advance with 0, in one read.
Prihodi ProcitajPrihode(int ziaId);
// The rates of the lines joined by "," (a decimal point, no blanks), in their order.
QString Stope(const QVector<Prihod>& prihodi);

// A row of the class's list (clsZirAvansi::NapuniListu) against the selection.
bool ProlaziSelekciju(const SelekcijaAvansa& sel, const RecordSet& red);
// The empty list of the book: Zia_ID ... Por_Pozicija, the invoice book's first eleven fields
// in their order.
RecordSet NoviSkup();
// The firm's advances of the selection, in the class's order; under a selected rate the
// amounts are the part at that rate, the difference always from the stored value. The revenue
// lines read for it are handed back through prihodi when given.
RecordSet Lista(const SelekcijaAvansa& sel, Prihodi* prihodi = nullptr);
// The whole advance as one row of the book; a closed set when it cannot be read.
RecordSet Red(int ziaId);

}  // namespace knjigaAvansa
}  // namespace zorel

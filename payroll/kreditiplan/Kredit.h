// Kredit: one loan of the firm, its members in the order of the arguments of clsKrediti::Dodaj.
#pragma once
#include <QDateTime>
#include <QString>

namespace zorel {

struct Kredit {
    // Ids of 0 or less are stored as Null.
    int lngVkrId = 0, lngPlIdKreditor = 0, lngPlIdKorisnik = 0, lngFlIdKorisnik = 0, lngValId = 0,
        lngKrprId = 0, lngTrId = 0;
    int lngRedBr = 0;
    QDateTime dtDatum;
    QString strPartija;  // 50 characters
    double dblVrednost = 0, dblKurs = 0, dblVrednostUDevizi = 0, dblGrejsPeriod = 0,
           dblPeriodRate = 0, dblKamatnaStopa = 0, dblInterkalarnaKamatnaStopa = 0;
};

}  // namespace zorel

// An outgoing invoice and its lines made through their classes, for the tests of invoices.
#pragma once
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"

#include <QDateTime>

namespace zorel::test {

// A new invoice of the domestic series: the Zir_Id, as clsZir::Dodaj gives it.
inline int NoviRacun(int zlgId, int plId, const QDateTime& datum, bool imaPorez = true) {
    clsZir z;
    if (!z.PostaviInicijalneVrednosti(false)) return -2;
    z.lngZlgId = zlgId;
    z.lngPlId = plId;
    z.datDatum = datum;
    z.blnImaPorez = imaPorez;
    return z.Dodaj();
}

// A new line of the invoice: the Sir_Id, as clsSir::Dodaj gives it (-2: no ordinal).
inline int NovaStavka(int zirId, int robId, int porId, double kolicina, double cena,
                      double rabat = 0) {
    clsSir s;
    s.lngZirId = zirId;
    if (!s.PostaviInicijalneVrednosti(zirId)) return -2;
    s.lngRobId = robId;
    s.lngPorId = porId;
    s.dblKolicina = kolicina;
    s.dblCena = cena;
    s.dblRabat = rabat;
    return s.Dodaj(zirId);
}

}  // namespace zorel::test

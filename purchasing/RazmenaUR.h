// What purchasing calls in the exchange folder: single incoming invoices and returns to
// suppliers to and from exchange files (SQLite files standing in for the Access ones). The
// exchange folder installs the calls at registration; until then the export writes nothing ("")
// and the imports give 0.
#pragma once
#include <QString>
#include <functional>

namespace zorel::RazmenaUR {

struct Usluge {
    // clsIzvoz.Access_IzveziUlazniRacun: the file written, "" when cancelled.
    std::function<QString(int zurId)> izveziUlazniRacun;
    // clsUvoz.Access_UveziUlazniRacun and Access_UveziIzlazniRacun: the new Zur_Id in the
    // database open now; the stock location by its ordinal (0: the only one, else chosen).
    std::function<int(const QString& fajl, int rbrLagera)> uveziUlazniRacun;
    std::function<int(const QString& fajl, int rbrLagera)> uveziIzlazniRacun;
    // clsIzvoz.Access_IzveziPovratnicuDobavljacu: the file written, "" when cancelled;
    // clsUvoz.Access_UveziPovratnicuDobavljacu: the new unposted Zup_Id.
    std::function<QString(int zupId)> izveziPovratnicuDobavljacu;
    std::function<int(const QString& fajl)> uveziPovratnicuDobavljacu;
};

Usluge postavi(Usluge u);
const Usluge& usluge();

QString IzveziUlazniRacun(int zurId);
int UveziUlazniRacun(const QString& fajl, int rbrLagera);
int UveziIzlazniRacun(const QString& fajl, int rbrLagera);
QString IzveziPovratnicuDobavljacu(int zupId);
int UveziPovratnicuDobavljacu(const QString& fajl);

}  // namespace zorel::RazmenaUR

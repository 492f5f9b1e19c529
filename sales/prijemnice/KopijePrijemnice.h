// The documents the goods receipt register copies a receipt into: a new receipt, and the lines
// of a transfer note, an internal dispatch, an internal receipt and a requisition. Every copy is
// one transaction; a copy that fails leaves no document ("Gre{ka", title "Prijemnica"). Every
// line of the receipt is copied, in line order, each numbered after the target's last line.
#pragma once
#include <QString>
#include <functional>

namespace zorel::kopijePrijemnice {

// The transfer line's selling price: the purchase price less the book discount, with VAT, to
// two decimals.
double ProdajnaCenaPrenosa(double nabCena, double popustKnjige, double stopa);

// A new unposted receipt with the same lines, of the receipt's own series: the next ordinal
// there, the source's dates, no incoming invoice, storno mark or calculation number. The new
// id; 0 after a reported error.
int Kopiraj(int zupId);

// The lines into the transfer, dispatch or requisition whose header the user just saved: the
// number of lines added; -1 after "Gre{ka" (then the header is removed as well).
int UPrenosnicu(int zupId, int zprenId);
int UInternuOtpremnicu(int zupId, int zioId);
int UTrebovanje(int zupId, int ztrId);
// A new internal receipt into the receipt's location on its date, with the year's next
// ordinal and number, and the lines: its id; 0 when none was made (after "Gre{ka" on an error).
int UInternuPrijemnicu(int zupId);

// What the register reaches in later folders, installed at start-up (until then the commands
// do nothing): the receipt into and from an exchange file, and the incoming invoice made from
// a receipt and linked to it.
struct Usluge {
    // clsIzvoz.Access_IzveziPrijemnicu: the file, "" when cancelled.
    std::function<QString(int zupId)> izvezi;
    // clsUvoz.Access_UveziPrijemnicu: the new Zup_Id (the location by its ordinal, 0: chosen).
    std::function<int(const QString& fajl, int rbrLagera)> uvezi;
    // The invoice of the receipt with its link, VAT and costs, in one transaction: its Zur_Id;
    // 0 when none was made.
    std::function<int(int zupId)> ulazniRacun;
};
void postaviRazmenu(std::function<QString(int)> izvezi,
                    std::function<int(const QString&, int)> uvezi);
void postaviUlazniRacun(std::function<int(int)> ulazniRacun);
const Usluge& usluge();

}  // namespace zorel::kopijePrijemnice

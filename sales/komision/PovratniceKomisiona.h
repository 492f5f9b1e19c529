// What the year-end closing of a consignment location asks of the returns to suppliers
// (clsPovratnicaDobavljacu). Returns are kept by a later folder, which installs these at
// registration; until then no return is made.
#pragma once
#include <QList>
#include <functional>

namespace zorel::PovratniceKomisiona {

struct Usluge {
    // PravljenjePovratnicaZaSveKomisionare: a return dated 31 December of the year to every
    // consignor with stock in the location who delivered in that year; every return made, in
    // the order made (none on a failure, which is reported).
    std::function<QList<int>(int lngZlgId, int lngGodina)> napravi;
    // IskopirajPovratnicuUPrijemnicu: the return copied into a goods receipt of 1 January of
    // the next year; the receipt's id, 0 on a failure (reported).
    std::function<int(int lngZupId)> uPrijemnicu;
};

Usluge postavi(Usluge u);
// Empty functions until the purchasing folder installs them.
const Usluge& usluge();

}  // namespace zorel::PovratniceKomisiona

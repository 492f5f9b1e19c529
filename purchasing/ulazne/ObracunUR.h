// ObracunUR: the whole-invoice item tools of the incoming invoice register: dependent costs
// spread over the items, a collective rebate and a rebate change written into every item, and
// the rebuild of the cost splits of a list of invoices. Each tool re-saves the items through
// clsSur and then rebuilds the cost split once, in one transaction: a failure rolls every item
// back and is reported once. The tools
// show their own refusals (warnings and errors) and change nothing after one.
#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace zorel::ObracunUR {

// The two totals of the invoice's dependent-cost links: customs and every other cost.
struct Troskovi {
    double carina = 0;
    double ostali = 0;
};
// A cost type counts as customs by its name "CARINA" or its mark "CAR" (any letter case).
bool JeCarina(const QString& naziv, const QString& oznaka);
// Greska-like exceptions when a list cannot be read.
Troskovi SaberiTroskove(int zurId);

// `ukupno` to the cent shared in proportion to `osnove`, each share rounded to the cent; the
// largest share (the first of equal ones) takes what the rounding leaves, so the shares add up
// to `ukupno` to the cent. All 0 when the bases add up to 0.
std::vector<double> Rasporedi(double ukupno, const std::vector<double>& osnove);

// Writes each item's dependent cost: the other costs by net value, the customs by the
// articles' customs rates (or by net value when no item has one). False when refused
// (posted to stock, mixed customs rates, a net value of 0) or rolled back. The cost types the
// split's rebuild needs are asked before the write, as by the rebate tools.
bool IzracunajZavisneTroskove(int zurId);

// 100 x amount / the invoice's value in dinars, to 6 decimals; the value 0 refuses.
bool ZbirniRabat(int zurId, double iznosDin);
// Adds the points to every item's rebate.
bool PromeniRabat(int zurId, double razlika);
// Re-saves every item with the rebate `rabat` gives for its old one and rebuilds the cost split
// once, all in one transaction (the split's cost types asked before it); false after a reported
// failure.
bool PostaviRabate(int zurId, const std::function<double(double)>& rabat);

// The maintenance tool: the cost split of each invoice rebuilt, each in its own transaction
// (the screen has checked the access code and asked before); false for no invoice.
bool FormirajTroskove(const std::vector<int>& zurIds);

}  // namespace zorel::ObracunUR

// The prices of a levelling line as the register's grid computes them when one of them is typed:
// the new price without VAT (before the book discount) or the new price.
#pragma once

namespace zorel::nivelacije {

struct CeneStavke {
    double bezPDV = 0;  // "Nova cena bez PDV" before the book discount (srp)
    double nova = 0;    // "Nova cena"
};

// stopa: the article's VAT rate (0 for a wholesale lager); popust: the book discount in percent.
// From the price without VAT: net = srp x (100 - popust) / 100, the new price net with VAT, to the
// nearest half unit when the rate is above 0.
CeneStavke IzBezPDV(double bezPDV, double stopa, double popust);
// From the new price: its part without VAT grossed up by the discount, to 2 decimals; a discount
// of 100 % or more leaves the price without VAT as it was.
CeneStavke IzNoveCene(double nova, double bezPDV, double stopa, double popust);

}  // namespace zorel::nivelacije

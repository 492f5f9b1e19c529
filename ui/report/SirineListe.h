// The page widths of a list print's columns: in proportion to the grid's widths, except that a
// column never gets less than it needs to print its widest text whole; the others give way.
#pragma once
#include <optional>
#include <vector>

namespace zorel::report::SirineListe {

struct Kolona {
    double sirina = 0;    // the grid's width
    double potrebno = 0;  // the least page width (twips) its texts need; 0: none
};

// The page width of each column, together `sirinaStrane`; the grid's proportions when every
// column has room in them. No value when the columns' needs exceed the page.
std::optional<std::vector<double>> Rasporedi(const std::vector<Kolona>& kolone,
                                             double sirinaStrane);

}  // namespace zorel::report::SirineListe

// Items of an incoming invoice read from files: the barcode reader's CSV file (a barcode, a
// comma and a quantity a line) priced from the article, its book data and its stock position,
// and the semicolon-separated article text file, which creates the articles and extra barcodes
// it lacks. A posted invoice takes nothing (told once). Each import is one transaction: a line
// that is refused (a quantity that is no number or is negative, a value at its prices or a total
// that an amount cannot hold, an item or article that cannot be written, a malformed line) takes
// back everything the file added, naming the line. No message waits inside the transaction.
// Texts are read without control characters.
#pragma once
#include <QString>

namespace zorel::uvozUR {

// The invoice the items go to (the register's current row).
struct Racun {
    int zurId = 0, plId = 0, zlgId = 0;
    bool prodajneCene = false;  // Zlg_Prod_Cen
    bool veleprodaja = false;   // Zlg_Veleprodaja
};

// The selling price of a barcode line before the stock position's price replaces it: at a
// selling-price location the price less the book discount, with the VAT outside wholesale,
// brought to the nearest half; at a wholesale purchase-price location the article's price;
// elsewhere 0.
double CenaBarKoda(double cena, double popust, double stopa, bool prodajneCene, bool veleprodaja);

// The barcode file: "Niste odabrali fajl!" for no name, "Niste dobro odabrali fajl!" for a
// name not ending in CSV; each line's article by its main barcode ("Bar-kod: " ... " nije
// na|en!!" and the next line, also for an empty one), "Gotovo!" at the end; a refused row named
// ("Red N: ..."), any other failure "Gre{ska!!". True when the file was read to its end.
bool UvozBarKodova(const Racun& r, const QString& fajl);

// The text file: an article found by its old code or created (unit "kom", type 13, tax rate 4,
// the next five-digit code), the line's barcode added as an extra one when the article lacks
// it, and an item for each article not yet on the invoice. A line with fewer than three ";"
// ends the import with its message. True when the file was read to its end.
bool UvozTeksta(const Racun& r, const QString& fajl);

}  // namespace zorel::uvozUR

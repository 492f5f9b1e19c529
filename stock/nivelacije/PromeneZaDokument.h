// What a stock document that brings goods into a location makes for itself inside its
// posting's transaction: the levelling of the stock held there at another selling price, and
// the value correction of goods that go back out at a price other than the position's average.
// Both take the journal number just below the document's own row (none yet: the next one).
#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

namespace zorel::PromeneZaDokument {

struct Dokument {
    QString kod;  // "UR", "PREN": the basis of the levelling and the correction
    int id = 0;
    int redBr = 0;  // the correction's note: kod + " br. " + redBr
    int zlgId = 0;  // the receiving location
    QDateTime datum;
};

struct Linija {
    int robId = 0;
    double kolicina = 0;
    double prodCena = 0;  // the selling price it brings
    double cena = 0;      // the price a return leaves stock at
    QString naziv;        // the article, for the message of a return it does not hold
};

// Levels to each line's price the position whose selling price differs by half a cent or
// more; with samoZalihe only a line of a quantity other than 0 into a position holding stock.
// A levelling whose value comes to 0 is deleted again. False when it failed.
bool nivelisi(const Dokument& d, const std::vector<Linija>& linije, bool samoZalihe);

// A correction line of |quantity| x (price - average) for each line of a negative quantity
// (none at the average; no correction without lines). False when a returned article has no position
// (with prijaviBezPozicije after the message "Robe ... uop{te nema na lageru!", title naslov) or
// the correction failed.
bool ispravi(const Dokument& d, const std::vector<Linija>& linije, bool prijaviBezPozicije,
             const QString& naslov = {});

}  // namespace zorel::PromeneZaDokument

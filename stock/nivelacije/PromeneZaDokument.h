// What a stock document that brings goods into a location makes for itself inside its
// posting's transaction: the levelling of the stock held there at another selling price, and
// the value correction of goods that go back out at a price other than the position's average.
// Both take the journal number just below the document's own row (none yet: the next one).
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/nivelacije/clsNivelacija.h"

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
    // The correction's note and date where they differ (empty, invalid: as above), and the
    // message of a returned article without a position, "%1" its name (empty: "Robe %1 uop{te
    // nema na lageru!").
    QString napomenaIspravke;
    QDateTime datumIspravke;
    QString bezPozicije;
};

// Which positions a levelling takes: every one at another price, those holding stock, or
// those holding stock that a line of a quantity other than 0 enters; or (Izdavanje, goods that
// leave at the line's selling price) every one at another price for the line's own quantity,
// posted without changing the position's price; or (StanjeSCenom) every one at another price
// whose balance to two decimals is not 0 (short of stock too) and whose own price is not 0,
// where a levelling that comes to 0 stays as an unposted levelling document.
enum class Obuhvat { Sve, Zalihe, ZaliheSKolicinom, Izdavanje, StanjeSCenom };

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
bool nivelisi(const Dokument& d, const std::vector<Linija>& linije, Obuhvat obuhvat);
inline bool nivelisi(const Dokument& d, const std::vector<Linija>& linije, bool samoZalihe) {
    return nivelisi(d, linije, samoZalihe ? Obuhvat::ZaliheSKolicinom : Obuhvat::Sve);
}

// A levelling at d.zlgId of exactly these lines (none: nothing made), posted with the price
// change flag under the journal number below the document's. False when it failed.
bool nivelisiLinije(const Dokument& d, const std::vector<clsNivelacija::NovaStavka>& stavke,
                    bool promeniCenu);

// A correction line of |quantity| x (price - average), rounded to the cent, for each line of a
// negative quantity (none at the average; no correction without lines). False when a returned
// article has no position (with prijaviBezPozicije after the message "Robe ... uop{te nema na
// lageru!", title naslov) or the correction failed.
bool ispravi(const Dokument& d, const std::vector<Linija>& linije, bool prijaviBezPozicije,
             const QString& naslov = {});

// The posted corrections made for a document that brings goods in (code and id) in its booking
// values, read on db: each location's value moves the goods row "ROBA - NABAVNA VREDNOST" of that
// location (a new row when the document gives none) and stands again as "ISPRAVKA VREDNOSTI", the
// side that balances it; where the document gives a margin "RAZLIKA U CENI" of that location, the
// margin falls by as much. So the goods account moves by what the stock moves.
void dodajIspravke(dokumenti::VrednostiDokumenta& v, const QSqlDatabase& db, const QString& kod,
                   int id);

// The unposting's part of them, in its transaction: the correction made for the document
// (looked for only when it had a line of a negative quantity, saIspravkom) unposted and deleted,
// the levelling made for it unposted. False when either failed.
bool ponisti(const QString& kod, int id, bool saIspravkom);

}  // namespace zorel::PromeneZaDokument

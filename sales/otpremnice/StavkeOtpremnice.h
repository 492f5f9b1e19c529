// The delivery note register's item rules without widgets: the price and discount of a new
// item, and the header and item rows of the register's lists.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"

namespace zorel::sales::otpremnice {

struct CenaStavkeOtpremnice {
    double cena = 0, rabat = 0;
};
// The price list's line for the note's location, legal-person buyer (0 for a natural person)
// and article; without one discount 0 and the position's selling price at a location keeping
// selling prices, else the article's price.
CenaStavkeOtpremnice CenaNoveStavke(int zlgId, int plId, int robId, bool zlgProdCen, double prodCen,
                                    double robCena);

// A column of the notes' registers ("##,##0.00" and the like as format).
modRs::KolonaGrida KolonaOtp(const char* polje, const char* naslov, int sirina,
                             int poravnanje = modRs::Poravnanje::Opste, const QString& format = {});

// The register's header list: its shape and one row of the class's list (or of the one-note
// read) appended; Kupac the legal person's name, else the natural person's, Komision the
// consignment store's name.
RecordSet NoviSkupZaglavlja();
void DodajZaglavlje(const RecordSet& iz, RecordSet& u);
// The item list: its shape and one class row appended; the article's name followed by ":" and
// the supplier code when there is one (the name alone under "KRESIN"), Porez the value at the
// rate, not rounded. The consignment register names the article by its bar code and ISBN: after
// a reload "Naziv (bk), ISBN:isbn", on a line changed since "Naziv (Bar-kod:bk), (ISBN:isbn)".
enum class NazivRobe { Dobavljac, BarKod, BarKodIzmena };
RecordSet NoviSkupStavki();
void DodajStavku(const RecordSet& iz, RecordSet& u, NazivRobe naziv = NazivRobe::Dobavljac);
QString NazivSaBarKodom(const QString& naziv, const QString& barKod, const QString& isbn,
                        bool izmena);

}  // namespace zorel::sales::otpremnice

// Shelf labels three across (rptGestra_1). The articles register prints them for a stock
// location (all its articles or one group) or for articles priced with or without VAT; the
// folders that own incoming invoices, price levellings and internal receipts register the
// sources of their documents' labels at start-up.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <functional>
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::Etikete {

enum class Dokument { UlazniRacun, Nivelacija, InternaPrijemnica };

// The source rows of a document's labels (Rob_Sifra, Rob_Sifra_Dob, Rob_NAZIV, Rob_Bar_Kod,
// Cena and, one label per piece, Kolicina), asking its own options; `poKomadu` out.
using Izvor = std::function<RecordSet(int id, bool& poKomadu)>;
// The source's leading columns, for a query that goes on with its price "... AS Cena FROM ..."
// over a `Roba` aliased r.
QString KoloneIzvora();
// A second source of a kind throws DvostrukaRegistracija.
void registruj(Dokument d, Izvor izvor);
void odjavi(Dokument d);

// The label sheet: Rob_Sifra_1, Rob_Sifra_Dob_1, Rob_Naziv_1, Rob_Bar_Kod_1, Cena_1, the same
// for 2 and 3; the source's labels three to a row in their order, texts trimmed. Per piece
// each row gives as many labels as its quantity rounded to a whole number (none below one).
RecordSet ListEtiketa(const RecordSet& izvor, bool poKomadu);

// The layout; the price captions read `natpisCene` ("VPC:" or "MPC:").
report::Izvestaj rptGestra_1(const QString& natpisCene);
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& list, const QString& natpisCene);

}  // namespace zorel::Etikete

namespace zorel::modStampa {

// Labels of a stock location, an article, an incoming invoice, a price levelling or an internal
// receipt (0: not given), shown in the report viewer; an empty source shows nothing.
void StampajEtikete(int lngZlgId, int lngRobId, int lngZurId, int lngZnivId, int lngZipId);

}  // namespace zorel::modStampa

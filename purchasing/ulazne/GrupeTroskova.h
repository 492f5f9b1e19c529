// The goods groups of an invoice's cost split: its items (or its linked goods receipts' lines)
// summed by tax rate, goods type, VAT flag and deductibility, with the rounding the split keeps.
// One rule for the full rebuild and for re-forming one group.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

namespace zorel::GrupeTroskova {

struct Grupa {
    int porId = 0;
    int trId = 0;
    bool odbijaPDV = true;
    QString trOznaka;
    double osnovica = 0;  // the value less the dependent cost the items carry
    double porez = 0;
};

// Narrows the groups to one (tax rate, goods type, deductibility).
struct Jedna {
    int porId = 0;
    int trId = 0;
    bool odbijaPDV = true;
};

// The invoice's own items; with `jedna`, only that group (none when it has no items left).
std::vector<Grupa> izStavki(const QSqlDatabase& db, int zurId,
                            const std::optional<Jedna>& jedna = {});
// The lines of the goods receipts linked to the invoice; a receipt without VAT gives tax 0.
// With `prebacena`, as they will be once that receipt's link is switched (linked when it is
// not, unlinked when it is).
std::vector<Grupa> izPrijemnica(const QSqlDatabase& db, int zurId, int prebacena = 0);

// A group's amount and tax as the split stores them: the base and the tax each rounded to the
// cent, the tax added to the amount when the invoice carries VAT, none otherwise.
struct Iznos {
    double iznos = 0;
    double porez = 0;
};
Iznos iznos(const Grupa& g, bool pdv);

// The non-deductible groups of the invoice (its items, else its linked receipts' lines) that
// its split holds no row for: no cost type for their mark was found when the split was rebuilt.
// A group is held by a row without goods type, of its tax rate, whose cost type does not deduct
// VAT and names the group's mark or none. They still count in the invoice's value, and the
// ledger books them by goods type.
std::vector<Grupa> nepokrivene(const QSqlDatabase& db, int zurId);
// Their amount and tax as the split would store them, under the invoice's VAT flag.
Iznos nepokriveniIznos(const QSqlDatabase& db, int zurId);

}  // namespace zorel::GrupeTroskova

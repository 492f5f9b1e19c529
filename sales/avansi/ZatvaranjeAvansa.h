// The closing of an advance by an invoice, shared by outgoing and incoming advances: the link of
// one pair split by rate within what both leave open, and the amount of one closing row within
// what the advance and the invoice leave open.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <functional>
#include <optional>

namespace zorel::avansi {

// One closing table: its advance and invoice columns, the row key and the amount.
struct TabelaZatvaranja {
    const char* tabela;        // Zir_Avansi
    const char* kolonaAvansa;  // Zia_Id
    const char* kolonaRacuna;  // Zir_Id
    const char* kljuc;         // Zira_Id
    const char* kolonaIznosa;  // Zira_Iznos
};

// What the closing rows of an invoice leave open of its value (the row bezReda left out).
double OtvorenoRacuna(const TabelaZatvaranja& t, int racunId, double vrednostRacuna,
                      int bezReda = 0);

// In one transaction the row `id` (when > 0) and the rows of the pair (both ids > 0).
bool Razvezi(const TabelaZatvaranja& t, int id, int racunId, int avansId);

// The link of one pair in one transaction: a pair already linked is left as it is (true);
// otherwise one row per rate, of the invoice's groups (Por_Id, Iznos) when what the advance
// leaves open covers what the invoice leaves open, else of the advance's groups scaled to what
// it leaves open, in cents adding up to the amount closed. A group set not open is a failure.
bool Povezi(const TabelaZatvaranja& t, int avansId, int racunId,
            const std::function<double()>& otvorenoAvansa, double vrednostRacuna,
            const std::function<RecordSet()>& grupeRacuna,
            const std::function<RecordSet()>& grupeAvansa);

// The reader of a closing row's bounds: what the advance leaves open without that row, and the
// invoice's value (none: the invoice is not bounded); false when it cannot be read.
struct GraniceZatvaranja {
    std::function<double(int avansId, int bezReda)> otvorenoAvansa;
    std::function<bool(int racunId, std::optional<double>& vrednost)> vrednostRacuna;
};

enum class Zatvaranje { Upisano, Odbijeno, NemaReda };

// The row's amount, refused with its message under `naslov` when negative or above what the
// advance or the invoice leave open; the row stays as it was when refused.
Zatvaranje Zatvori(const TabelaZatvaranja& t, int id, double iznos, const QString& naslov,
                   const GraniceZatvaranja& granice);

}  // namespace zorel::avansi

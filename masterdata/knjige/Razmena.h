// The Access exchange that the book export and import use: the exchange folder installs its
// own at start-up; until then a SQLite file with the same tables and columns stands in for the
// Access file.
#pragma once
#include <QString>
#include <functional>
#include <memory>

namespace zorel::knjige {

class Razmena {
  public:
    virtual ~Razmena() = default;
    // Opens the file named by the path (strAccessPath); false when it cannot be opened.
    virtual bool UspostaviVezu(const QString& putanja) = 0;
    // Empties every table of the open file.
    virtual void IsprazniBazu() = 0;
    // Copies one row of a database table (by its key) into the open file; an existing row is
    // updated.
    virtual void IzveziTabelu(const QString& tabela, int id) = 0;
    // Imports every row of a table from the open file into the database, in one transaction;
    // every value checked for its column (ProveraUvoza: numbers finite and within range, dates
    // read or refused, texts without control characters), Greska naming the file's row.
    virtual void UveziTabele(const QString& tabela, bool saRoditeljima) = 0;
};

using Tvorac = std::function<std::unique_ptr<Razmena>(bool izvoz)>;
// Installs the exchange (an empty function restores the stand-in); gives back the one it
// replaced.
Tvorac postaviRazmenu(Tvorac t);
std::unique_ptr<Razmena> napraviRazmenu(bool izvoz);

}  // namespace zorel::knjige

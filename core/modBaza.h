// modBaza: the main connection cnBaza, the transfer connection cnPrenos, opening a database on
// a connection string (the schema applied), and backup and restore on both engines.
#pragma once
#include "data/Veze.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace zorel::modBaza {

using Veze::kCnBaza;
inline constexpr const char* kCnPrenos = "cnPrenos";
// The sign-in database while cnBaza works on another one (the ledger posting writes there). It
// is closed whenever cnBaza is closed or reopened, so it never outlives a restore or a switch.
inline constexpr const char* kCnPocetna = "cnBazaPocetna";

using Veze::cnBaza;
QSqlDatabase cnPrenos();

// For as long as it lives, cnBaza() answers with another open connection.
using Veze::NaVezi;

// Opens (or reopens) the named connection on a connection string and brings its schema up to
// date. Greska on failure; the connection is then closed.
QSqlDatabase otvori(const QString& ime, const QString& konString, bool primeniShemu = true);
// The same with the login's password handed to the driver, for a string that carries none: the
// string recorded for the connection stays without it.
QSqlDatabase otvori(const QString& ime, const QString& konString, bool primeniShemu,
                    const QString& lozinka);
void zatvori(const QString& ime);
// The connection string the named connection was opened from; empty when it is not open.
QString izvorVeze(const QString& ime);

// The transfer database: strKonekcijaZaPrenos; with `rezervaCnPrenos` the connection string of
// cnPrenos when that is empty. Greska when there is none.
QSqlDatabase vezaZaPrenos(bool rezervaCnPrenos);

// The move of records into a business unit's database: for as long as it lives, cnPrenos is
// open on `konString` and strKonekcijaZaPrenos holds it, so every ...ZaPrenos call goes there.
// Both are put back on every path, the transfer connection open before reopened. Greska when
// the unit's database cannot be opened (the string and the earlier connection are then back).
class VezaPrenosa {
  public:
    explicit VezaPrenosa(const QString& konString);
    ~VezaPrenosa();
    VezaPrenosa(const VezaPrenosa&) = delete;
    VezaPrenosa& operator=(const VezaPrenosa&) = delete;

  private:
    void vrati();
    QString prethodniString_;
    QString prethodnaVeza_;
};

// Opens cnBaza from the settings ("KonString", or "Ime" and "Server" with the configured
// login). Shows the specified messages on failure; passwords are left out of them.
bool PoveziBazu();
bool DiskonektujBazu();

// Switches cnBaza to another connection string. The new one is tried first, so a refused one
// leaves cnBaza open on the previous database as it was.
bool PrebaciNa(const QString& konString);

// How a file is chosen: new (may not exist yet) or existing, the folder first offered and the
// extension. Installed by the widget layer; tests install their own. Empty: cancelled.
using IzborFajla =
    std::function<QString(bool novi, const QString& folder, const QString& nastavak)>;
void postaviIzborFajla(IzborFajla f);
IzborFajla izborFajla();

// The backup folder (program folder with "Aplikacija" replaced by "Baza/Bekap/").
QString BekapFolder();

// Menu "Bekap baze" and "Restore baze" with their dialogs and messages.
void BekapBaze();
bool VratiBazu();

// The work itself; Greska on failure, also while a transaction of cnBaza is in progress. A
// failed restore leaves the old database open and unchanged.
void BekapUFajl(const QString& putanja);
void VratiIzFajla(const QString& putanja);

}  // namespace zorel::modBaza

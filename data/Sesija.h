// The program-wide values: the client settings read at start-up, the system parameters, the
// connection strings and the sign-in state. One object, readable everywhere through sesija();
// a rule that switches a value for a while does it through ZadrziVrednost, which restores it on
// every path.
#pragma once
#include "data/SistemskiParametri.h"

#include <QString>
#include <utility>

namespace zorel {

// "klijent.ini", section by section; the names are those every subsystem reads.
struct KlijentPodesavanja {
    // "Klijent"
    QString strJezik = QStringLiteral("Srpski_Latinica");
    QString strPratilac =
        QStringLiteral("ZorelC.exe");  // the companion program in the program folder
    // "Baza"
    QString strBazaIme = QStringLiteral("?");
    QString strBazaServer = QStringLiteral("?");
    QString strServerZaPrenos = QStringLiteral("?");
    QString strImeZaPrenos;
    QString strKonString = QStringLiteral("?");
    QString strKonStringZaIzvod = QStringLiteral("?");
    QString strBekapPath = QStringLiteral("?");
    // "VPN"
    QString strKonStringZaIzbor;
    bool blnVPNKlijent = false;
    // "Access", "Word", "Excel", "Slike", "CSV"
    QString strAccessPath = QStringLiteral("?");
    QString strWordPath = QStringLiteral("?");
    QString strExcelPath = QStringLiteral("?");
    QString strSlikePath = QStringLiteral("?");
    QString strCSVPath = QStringLiteral("?");
    // "E-Bank"
    QString strHalkomNalozi = QStringLiteral("?");
    QString strHalkomIzvodi = QStringLiteral("?");
    // "Fiskal"
    QString strFiskalPath;
    QString strFiskalFrom = QStringLiteral("?");
    QString strFiskalTo = QStringLiteral("?");
    QString strFiskalTemp = QStringLiteral("?");
    int lngFiskalLoop = 0;
    int lngFiskalSekundi = 0;
    int lngKasId = 0;
    int lngZlgRedBr = 0;
    QString strTxtAlpha = QStringLiteral("?");
    QString strFiskalOnline = QStringLiteral("?");
    // "EuroPrenos", "EuroPunjenje": the EURO transfer program (in the Online folder unless
    // absolute) and the article loading program.
    QString strEuroPrenos = QStringLiteral("comm2A.exe");
    QString strEuroPunjenje = QStringLiteral("c:\\do.bat");
    QString strTipKase = QStringLiteral("GALEB");
    // "Galeb_From": the folder the GALEB driver answers in, emptied before its receipts.
    QString strFiskalGalebFrom = QStringLiteral("C:\\Metaline\\EXCH\\LNK\\FROM_FP\\");
    // "Lozinka", "Operater": the BMCP32 operator's password (no default: unset, no sign-on;
    // never shown or logged) and name (empty: the firm's name).
    QString strFiskalLozinka;
    QString strFiskalOperater;
    // "Uvoz_Access": the exchange file of the cash register's import (native separators).
    QString strKasaUvozAccess = QStringLiteral("C:\\Kofila\\tm\\Export.mdb");
    // "Skener": the serial port of the cash register's barcode scanner; empty: no scanner.
    QString strSkenerPort;
};

struct Sesija : KlijentPodesavanja, SistemskiParametri {
    // Start-up
    QString strProgramPath;  // the program folder (native separators, no trailing separator)
    QString strIniFile;      // full name of "klijent.ini"
    QString strHelpFile;     // empty when the help file is missing
    QString strVrstaDelatnosti;
    bool blnUgostitelj = false;

    // Connection
    QString strKonekcija;                            // the connection string in use
    QString strKonekcijaPocetna;                     // the start-up connection string
    QString strKonekcijaZaPrenos;                    // the transfer database; empty until set
    QString strBazaKorisnik = QStringLiteral("sa");  // login for built connection strings
    QString strBazaLozinka;                          // its password; never shown or logged

    // Language
    int lngJzId = 0;

    // Sign-in and the active firm
    int lngKorId = 0;
    QString strKorisnickoIme;
    int lngKomId = 0;
    int lngLogId = 0;
    int lngProcId = 0;
    bool blnServisniRezim = false;
    bool blnPrisutan = false;
    bool blnVidetiTajnovite = false;
    bool blnPoslovnaJedinica = false;
    bool blnSerijskiBrojevi = false;
    bool blnOdustao = false;
};

Sesija& sesija();

// Holds a program-wide value at a new value for the guard's lifetime.
template <class T>
class ZadrziVrednost {
  public:
    ZadrziVrednost(T& mesto, T nova) : mesto_(mesto), stara_(std::move(mesto)) {
        mesto_ = std::move(nova);
    }
    ~ZadrziVrednost() { mesto_ = std::move(stara_); }
    ZadrziVrednost(const ZadrziVrednost&) = delete;
    ZadrziVrednost& operator=(const ZadrziVrednost&) = delete;

  private:
    T& mesto_;
    T stara_;
};

}  // namespace zorel

// The document kinds a client firm or a business unit sends, in list order, and the writers
// that put a document of a kind into the transfer database, registered by code. A writer takes
// the document's id and whether to send its goods rows (the kind row gives the stock writer its
// table and column names) and gives the new Zprn_Id; 0 or -1 when the document was not written,
// after its own messages. A kind without a registered writer is not offered.
#pragma once
#include <QString>
#include <functional>
#include <span>

namespace zorel {
class clsPrenos;
class RecordSet;
}  // namespace zorel

namespace zorel::prenos {

struct VrstaZaPrenos {
    const char* naziv;    // the caption in the lists
    const char* oznaka;   // the document code
    const char* tabela;   // the header table; nullptr: the ledger map's for the code
    const char* prefiks;  // the header's column prefix
    bool partner;         // listed with the partner's name
    // The header's partner column (nullptr: the kind keeps none, Pl_Naziv stays empty) and its
    // posted-to-stock flag (nullptr: none; a kind with one is listed only once posted).
    const char* plKolona;
    const char* naLageru;
    // The mark of a sent document where the ledger map has no entry for the code.
    const char* oznakaPoslatog;
    bool robna;  // goods rows by the layout value ("BREM" / "SELVAR"), not by the business kind
};

// An empty list of the kinds offered: Red_Br, Dokument, Oznaka, Broj, Prenos, Stavke.
RecordSet noviIzbor();
// The kinds in list order.
std::span<const VrstaZaPrenos> vrsteZaPrenos();
// nullptr when no kind has the code.
const VrstaZaPrenos* vrstaZaPrenos(const QString& oznaka);

QString tabela(const VrstaZaPrenos& v);
QString kljuc(const VrstaZaPrenos& v);           // <prefix>_Id
QString brojDokumenta(const VrstaZaPrenos& v);   // <prefix>_Br_Dok, <prefix>_Red_Br for PAZ, PS
QString oznakaPoslatog(const VrstaZaPrenos& v);  // the flag set once the document is sent
// "s_" + the header table + "_Lista_Za_Prenos"
QString imeListe(const VrstaZaPrenos& v);

using Pisac = std::function<int(clsPrenos& p, const VrstaZaPrenos& v, int id, bool stavke)>;
// Registers the writer of a code (another of the same code replaces it; an empty one removes
// it) and gives back the one it replaces.
Pisac postaviPisca(const QString& oznaka, Pisac p);
// nullptr when the code has none.
const Pisac* pisac(const QString& oznaka);

// The receivers that take a record of a code in as a local document, registered by code: the
// new local id, 0 when there is nothing to take in, -1 after a failure (or Greska). A code
// without one is never taken in.
using Prijemnik = std::function<int(clsPrenos& p)>;
Prijemnik postaviPrijemnika(const QString& oznaka, Prijemnik p);
const Prijemnik* prijemnik(const QString& oznaka);

}  // namespace zorel::prenos

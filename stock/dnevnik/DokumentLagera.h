// The common part of the classes of documents that stock postings make for another document
// (levellings, corrections): the four record sets their members fill, a procedure run whose
// failure reaches the caller, and the posting frame's view of a loaded header.
#pragma once
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "stock/dnevnik/Knjizenje.h"

namespace zorel {

class DokumentLagera {
  public:
    DokumentLagera(const DokumentLagera&) = delete;
    DokumentLagera& operator=(const DokumentLagera&) = delete;

    RecordSet rsZlista;  // header lists
    RecordSet rsZJedno;  // one header with its totals
    RecordSet rsSlista;  // the lines of one header
    RecordSet rsSJedno;  // one line

    // A procedure on cnBaza; its failure reaches the caller as Greska. The set is on its first
    // row (empty when the procedure gave none).
    static RecordSet skup(const QString& ime, const modOpsti::ListaParametara& l);

  protected:
    // The document code and the header columns the posting frame reads.
    struct Opis {
        const char* kod;
        const char* redBr;
        const char* datum;
        const char* proknjizeno;
    };
    explicit DokumentLagera(const Opis& opis);
    ~DokumentLagera();

    // The frame's view of the header loaded into rsZJedno, which it moves to its first row;
    // false when the set holds no header.
    bool zaglavlje(int id, Knjizenje::Dokument& dok);

  private:
    Opis opis_;
};

}  // namespace zorel

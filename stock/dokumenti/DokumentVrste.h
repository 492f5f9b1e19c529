// DokumentVrste: the shared part of the classes of stock documents kept by kind in tables of
// their own (requisitions and loans, shortages, surpluses and write-offs): the kind's names give
// its procedures ("s_<table>_<action>"), their key parameters ("@ZmaId"), the posted test of a
// header and the serial-number movement of a line.
#pragma once
#include "stock/dnevnik/DokumentLagera.h"

#include <QString>

namespace zorel {

class DokumentVrste : public DokumentLagera {
  protected:
    // The header's and the lines' tables with their column prefixes, the kind's name in
    // messages, the source of its error reports and its document code.
    struct Imena {
        const char* zaglavlje;
        const char* z;
        const char* stavke;
        const char* s;
        const char* naziv;
        const char* izvor;
        const char* kod;
    };
    // The names from a kind's record with these members.
    template <class V>
    static Imena imenaVrste(const V& v) {
        return {v.zaglavlje, v.z, v.stavke, v.s, v.naziv, v.izvor, v.kod};
    }
    DokumentVrste(const Opis& opis, const Imena& imena);

    QString procedura(bool stavke, const char* radnja) const;
    modOpsti::Parametar kljuc(bool stavke, int id) const;
    bool jeProknjizen(int zId) const;
    // Where serial numbers are kept, a line with exactly one movement has it rewritten to its
    // quantity, in or out: after a distribution over several, one movement taking the whole
    // quantity would count it twice. A failed write throws.
    void uskladiSerijskiBroj(int stavkaId, double kolicina, bool ulaz) const;

  private:
    Imena imena_;
};

}  // namespace zorel

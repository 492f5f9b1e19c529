// Daily takings received from a client firm: one row through clsPazar, in the receiver's
// transaction.
#include "data/Greska.h"
#include "data/Tekst.h"
#include "retail/pazari/clsPazar.h"
#include "stock/dokumenti/DokumentZaSlanje.h"

namespace zorel::Pazari {

void registrujPrijem() {
    dokumenti::postaviPisacaPrijema(s("PAZ"), [](const dokumenti::DokumentZaSlanje& d) {
        clsPazar p;
        if (!p.PostaviInicijalneVrednosti(d.zlgId))
            throw Greska(s("BUS.Pazar"), s("PostaviInicijalneVrednosti"));
        p.lngZlgId = d.zlgId;
        p.lngRbr = d.redBr;
        // The sender's ordinal counts as the proposal: a taken one gives the next free one.
        p.lngPredlozeniRedBr = 0;
        p.datDatum = d.datum;
        p.strKontrolniBroj = d.kontrolniBroj;
        p.dblVrednost = d.vrednost;
        p.lngPorId = d.porId;
        p.lngTrId = d.trId;
        p.lngNplId = d.nplId;
        const int id = p.Dodaj();
        if (id < 1) throw Greska(s("BUS.Pazar"), s("Dodaj"));
        return id;
    });
}

}  // namespace zorel::Pazari

// Daily takings as the sender to the agency reads them, through clsPazar.
#include "data/Tekst.h"
#include "retail/pazari/clsPazar.h"
#include "stock/dokumenti/DokumentZaSlanje.h"

namespace zorel::Pazari {

// Counterpart of registrujPrijem under the same "PAZ" key; Registruj calls both at start-up.
void registrujSlanje() {
    dokumenti::postaviCitacaZaSlanje(
        s("PAZ"), [](int pazId) -> std::optional<dokumenti::DokumentZaSlanje> {
            clsPazar p;
            // A missing row gives no value, so the caller can tell it from a document filled with
            // defaults.
            if (!p.PostaviSvojstva(pazId)) return std::nullopt;
            // redBr is sent as stored, but the receiver takes it only as a proposal and may number
            // the row differently.
            return dokumenti::DokumentZaSlanje{.zlgId = p.lngZlgId,
                                               .trId = p.lngTrId,
                                               .porId = p.lngPorId,
                                               .nplId = p.lngNplId,
                                               .redBr = p.lngRbr,
                                               .napomena = p.strNapomena,
                                               .kontrolniBroj = p.strKontrolniBroj,
                                               .datum = p.datDatum,
                                               .vrednost = p.dblVrednost};
        });
}

}  // namespace zorel::Pazari

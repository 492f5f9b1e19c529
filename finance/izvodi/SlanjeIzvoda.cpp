// A bank statement as the sender to the agency reads it: the header with its account's number
// and the lines with their partners, through the statement's classes.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "stock/dokumenti/DokumentZaSlanje.h"

namespace zorel::finance::izvodi {

void registrujSlanje() {
    using modStandardneFunkcije::DajBrojPolja;
    using modStandardneFunkcije::DajTekstPolja;
    dokumenti::postaviCitacaZaSlanje(
        QStringLiteral("I"), [](int zizId) -> std::optional<dokumenti::DokumentZaSlanje> {
            // Both reads first, so that a caller may announce them together.
            clsZaglavljeIzvoda z;
            const bool ucitan = z.PostaviSvojstva(zizId);
            clsStavkeIzvoda st;
            st.NapuniListu(zizId);
            if (!ucitan) return std::nullopt;
            dokumenti::DokumentZaSlanje d{.redBr = z.lngRedBr,
                                          .brDok = z.strBrdok,
                                          .napomena = z.strNapomena,
                                          .brojRacuna = z.strBrojRacuna,
                                          .datum = z.datDatum};
            RecordSet& r = st.rsLista;
            if (!r.IsOpen()) return std::nullopt;
            if (r.RecordCount() > 0)
                for (r.MoveFirst(); !r.Eof(); r.MoveNext())
                    d.redovi.push_back({.plId = r.value(s("Pl_Id")).toInt(),
                                        .flId = r.value(s("Fl_Id")).toInt(),
                                        .plNaziv = DajTekstPolja(r.value(s("Pl_Naziv"))),
                                        .flNaziv = DajTekstPolja(r.value(s("Fl_Naziv"))),
                                        .duguje = DajBrojPolja(r.value(s("Siz_Duguje"))),
                                        .potrazuje = DajBrojPolja(r.value(s("Siz_Potrazuje")))});
            return d;
        });
}

}  // namespace zorel::finance::izvodi

// A retail invoice as the sender to the agency reads it: the header's plain columns, the lines
// with their articles' codes and locations' ordinals, the payment rows.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "stock/dokumenti/DokumentZaSlanje.h"

#include <cmath>

namespace zorel::retail::racuni {

void registrujSlanje() {
    using modStandardneFunkcije::DajBrojPolja;
    using modStandardneFunkcije::DajTekstPolja;
    dokumenti::postaviCitacaZaSlanje(
        s("MPR"), [](int zimId) -> std::optional<dokumenti::DokumentZaSlanje> {
            // All reads first, so that a caller may announce them together.
            clsZaglavljeMLPracuna z;
            const bool ucitan = z.PostaviElementarnaSvojstva(zimId);
            clsStavkeMLPracuna st;
            st.NapuniListuZaPrenos(zimId);
            clsZimPlacanja pl;
            pl.Izlistaj(zimId);
            if (!ucitan) return std::nullopt;
            dokumenti::DokumentZaSlanje d{.plId = z.lngPlId,
                                          .vpkId = z.lngVpkId,
                                          .smrId = z.lngSmrId,
                                          .redBr = z.lngRedBr,
                                          .brDok = z.strBrdok,
                                          .napomena = z.strNapomena,
                                          .datum = z.datDatum,
                                          .valuta = z.datValuta};
            RecordSet& r = st.rsLista;
            if (!r.IsOpen()) return std::nullopt;  // the read failed (and said so)
            if (r.RecordCount() > 0)
                for (r.MoveFirst(); !r.Eof(); r.MoveNext())
                    d.redovi.push_back(
                        {.sifra = DajTekstPolja(r.value(s("Rob_Sifra"))),
                         .kolicina = DajBrojPolja(r.value(s("Sim_Kolicina"))),
                         .prosCena = DajBrojPolja(r.value(s("Sim_Pros_Cen"))),
                         .prodCena = DajBrojPolja(r.value(s("Sim_Prod_Cen"))),
                         .lager = int(std::lround(DajBrojPolja(r.value(s("Zlg_Red_Br")))))});
            RecordSet& p = pl.rsLista;
            // A failed read gives a set without columns.
            if (!p.IsOpen() || p.indeksPolja(s("Zrp_Iznos")) < 0) return std::nullopt;
            if (p.RecordCount() > 0)
                for (p.MoveFirst(); !p.Eof(); p.MoveNext())
                    d.placanja.push_back({.nplId = p.value(s("Npl_Id")).toInt(),
                                          .iznos = DajBrojPolja(p.value(s("Zrp_Iznos")))});
            return d;
        });
}

}  // namespace zorel::retail::racuni

/*
 * Fills a requisition from a product's bill of materials and spreads its lines over the serial
 * numbers of their articles. The bill is worked out in a stored procedure, which writes the lines
 * and hands back the cost per unit. The serial-number movements are written and deleted line by
 * line, found again by the document code TREB and the line's id. Both of these methods first
 * reload the header and the lines into the object's recordsets.
 */
#include "stock/trebovanja/clsTrebovanje.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dokumenti/clsDokument.h"

#include <algorithm>

namespace zorel {

int clsTrebovanje::DodajStavku(int ztrId, int robId, int redBr, double kolicina, double cena,
                               double skart) {
    return DodajStavku(StavkaTrebovanja{.zId = ztrId,
                                        .redBr = redBr,
                                        .robId = robId,
                                        .kolicina = kolicina,
                                        .cena = cena,
                                        .skart = skart});
}

bool clsTrebovanje::IzmeniStavku(int strId, int robId, int redBr, double kolicina, double cena,
                                 double skart) {
    return IzmeniStavku(StavkaTrebovanja{.id = strId,
                                         .redBr = redBr,
                                         .robId = robId,
                                         .kolicina = kolicina,
                                         .cena = cena,
                                         .skart = skart});
}

bool clsTrebovanje::Proknjizi(int& id, int& dnevRedBr) { return proknjizi(id, dnevRedBr); }

// The user's right to see hidden bills is passed along, since the procedure chooses the bill by
// it. An error and a missing bill both come back as 0, but the error is reported.
double clsTrebovanje::NapraviStavkeTrebovanja(int ztrId, int robId, double kolicina) {
    try {
        return dba_.RunSPReturnDouble(
            s("s_Stv_Treb_Napravi_Stavke_Trebovanja"),
            {parametri::ceo(s("@ZtrId"), ztrId), parametri::ceo(s("@RobId"), robId),
             parametri::broj(s("@Kolicina"), kolicina),
             parametri::logicki(s("@VidetiITajnovite"), sesija().blnVidetiTajnovite)});
    } catch (const std::exception& e) {
        prijavi(e, "NapraviStavkeTrebovanja");
        return 0;
    }
}

bool clsTrebovanje::UpisiPromenePoSerijskimBrojevima(int ztrId) {
    try {
        Vidi(ztrId);
        // A movement names its document by kind and line id together, as line ids of different
        // kinds may be equal.
        const int dokId = clsDokument().NadjiPoOznaci(s("TREB"));
        IzlistajStavke(ztrId);
        for (const StavkaTrebovanja& st : Stavke()) {
            clsSerijskiBrojevi sb;
            sb.IzlistajPoRobi(st.robId);
            struct Broj {
                int sbId;
                double stanje;
            };
            std::vector<Broj> brojevi;
            for (sb.rsZlista.MoveFirst(); sb.rsZlista.IsOpen() && !sb.rsZlista.Eof();
                 sb.rsZlista.MoveNext())
                brojevi.push_back(
                    {int(modStandardneFunkcije::DajBrojPolja(sb.rsZlista.value(s("Sb_Id")))),
                     modStandardneFunkcije::DajBrojPolja(sb.rsZlista.value(s("Stanje")))});
            // Largest balance first spreads a line over as few numbers as possible; the stable
            // sort keeps the listed order among equal balances.
            std::stable_sort(brojevi.begin(), brojevi.end(),
                             [](const Broj& a, const Broj& b) { return a.stanje > b.stanje; });
            // An article without serial numbers starts with nothing to spread, so it gets neither
            // movements nor the warning.
            double ostatak = brojevi.empty() ? 0 : st.kolicina;
            for (const Broj& b : brojevi) {
                if (ostatak <= 0) break;
                // A quantity of 8 over balances 5 and 2 writes 5, then 2, and leaves 1 for the
                // warning below.
                if (sb.DodajStavku(b.sbId, dokId, st.id, 0, std::min(ostatak, b.stanje)) <= 0)
                    return false;
                ostatak = ostatak > b.stanje ? ostatak - b.stanje : 0;
            }
            if (ostatak > 0)
                modOpsti::PrikaziPoruku(2, 2, s("Trebovanje"),
                                        st.robNaziv + s(" : Ostala je neraspore}ena koli~ina!"));
        }
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta().izvor),
                                 s("UpisiPromenePoSerijskimBrojevima"));
        return false;
    }
}

bool clsTrebovanje::ObrisiPromenePoSerijskimBrojevima(int ztrId) {
    try {
        Vidi(ztrId);
        IzlistajStavke(ztrId);
        bool ok = true;
        // The delete stands to the left of && so that it runs for every line, even after one has
        // failed.
        for (const StavkaTrebovanja& st : Stavke())
            ok = clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("TREB"), st.id) && ok;
        return ok;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vrsta().izvor),
                                 s("ObrisiPromenePoSerijskimBrojevima"));
        return false;
    }
}

}  // namespace zorel

/*
 * Reads a retail invoice's lines into plain structures for posting and handles the short work
 * orders tied to the invoice. Read failures are raised as exceptions, while a refused step comes
 * back as false. jedinicaRada turns both into a rolled-back transaction and a false answer, so
 * code that needs all or nothing passes its steps to it as `rad`.
 */
#include "retail/racuni/StavkeKnjizenja.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "production/nalozi/clsRadniNalogKratki.h"

#include "data/Tekst.h"

namespace zorel {

// The columns are read below by position, so the order of the SELECT list and the indexes 0 to 18
// must change together. NOT EXISTS keeps the stock position with the lowest Slg_Id, so an article
// with three positions in the location still gives one line, with brojPozicija 3.
std::vector<StavkaKnjizenjaMLP> stavkeZaKnjizenje(int zimId) {
    const RecordSet rs = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT s.Sim_Id, s.Zlg_Id, s.Zlg_Id_Vele, s.Rob_Id, s.Por_Id, s.Sim_Kolicina, "
          "s.Sim_Prod_Cen, s.Sim_Pros_Cen, p.Por_Stopa, t.Tr_Oznaka, t.Tr_Naziv, r.Rob_NAZIV, "
          "zl.Zlg_Prod_Cen, zl.Zlg_Komision, sl.Slg_Id, sl.Slg_Prod_Cen, sl.Slg_Pros_Cen, "
          "s.Sim_Vrednost, "
          "(SELECT COUNT(*) FROM Stv_Lag l WHERE l.Zlg_Id = s.Zlg_Id AND l.Rob_Id = s.Rob_Id) "
          "FROM Sim_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = "
          "s.Por_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id LEFT JOIN Zag_Lag zl ON "
          "zl.Zlg_Id = s.Zlg_Id LEFT JOIN Stv_Lag sl ON sl.Zlg_Id = s.Zlg_Id AND sl.Rob_Id = "
          "s.Rob_Id AND NOT EXISTS (SELECT 1 FROM Stv_Lag l WHERE l.Zlg_Id = s.Zlg_Id AND "
          "l.Rob_Id = s.Rob_Id AND l.Slg_Id < sl.Slg_Id) WHERE s.Zim_Id = :Id "
          "ORDER BY s.Sim_Red_Br, s.Sim_Id"),
        {{s("Id"), zimId}});
    using modStandardneFunkcije::DajBrojPolja;
    using modStandardneFunkcije::DajTekstPolja;
    std::vector<StavkaKnjizenjaMLP> v;
    for (RecordSet r = rs; !r.Eof(); r.MoveNext()) {
        StavkaKnjizenjaMLP st;
        st.simId = r.value(0).toInt();
        st.zlgId = r.value(1).toInt();
        st.zlgIdVele = r.value(2).toInt();
        st.robId = r.value(3).toInt();
        st.porId = r.value(4).toInt();
        st.kolicina = DajBrojPolja(r.value(5));
        st.prodCen = DajBrojPolja(r.value(6));
        st.prosCen = DajBrojPolja(r.value(7));
        st.porStopa = DajBrojPolja(r.value(8));
        st.trOznaka = DajTekstPolja(r.value(9));
        st.usluga = clsTipRobe::JeUsluga(DajTekstPolja(r.value(10)), st.trOznaka);
        st.naziv = DajTekstPolja(r.value(11));
        st.zlgProdCen = modStandardneFunkcije::DajLogickoPolja(r.value(12));
        st.zlgKomision = modStandardneFunkcije::DajLogickoPolja(r.value(13));
        st.pozicija = r.value(14).toInt();
        st.slgProdCen = DajBrojPolja(r.value(15));
        st.slgProsCen = DajBrojPolja(r.value(16));
        st.vrednost = DajBrojPolja(r.value(17));
        st.brojPozicija = r.value(18).toInt();
        v.push_back(st);
    }
    return v;
}

// For example, 1.234567 becomes 1.23457. Issuing and returning must both use this value, or a
// remainder would stay in stock.
double kolicinaIzdavanja(const StavkaKnjizenjaMLP& st) { return ZaokruziNaParno(st.kolicina, 5); }

std::vector<std::pair<int, bool>> naloziRacuna(int zimId) {
    clsRadniNalogKratki rn;
    rn.IzlistajPoMaloprodajnomRacunu(zimId);
    // Without this check a failed read would look like an invoice with no work orders, and a
    // caller could go on as if nothing had to be removed.
    if (!rn.rsZlista.IsOpen()) throw Greska(s("BUS.Zim_Rac"), s("IzlistajPoMaloprodajnomRacunu"));
    std::vector<std::pair<int, bool>> nalozi;
    for (RecordSet r = rn.rsZlista; !r.Eof(); r.MoveNext())
        nalozi.emplace_back(r.value(s("Znl_Id")).toInt(),
                            modStandardneFunkcije::DajLogickoPolja(r.value(s("Proknjizeno"))));
    return nalozi;
}

bool ukloniNalogeRacuna(int zimId) {
    // The list is read in full before the loop, so deleting orders does not disturb it. No
    // transaction is opened here: orders removed before a failure come back only if the caller
    // rolls back.
    for (const auto& [id, proknjizen] : naloziRacuna(zimId)) {
        // Rasknjizi takes its id by non-const reference, hence the copy.
        int i = id;
        if (proknjizen && !clsRadniNalogKratki().Rasknjizi(i)) return false;
        if (!clsRadniNalogKratki().Brisi(id)) return false;
    }
    return true;
}

bool jedinicaRada(const char* clan, const std::function<bool()>& rad) {
    try {
        Transakcija t(Transakcija::SaPrvomNaredbom{});
        if (!rad()) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        // Exceptions are reported here, but a plain false from `rad` is not, so `rad` has to tell
        // the user itself.
        modOpsti::PrijaviGresku(e, s("BUS.Zim_Rac"), QLatin1String(clan));
        return false;
    }
}

}  // namespace zorel

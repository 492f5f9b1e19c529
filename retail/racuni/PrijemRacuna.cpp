// A retail invoice received from a client firm, through the invoice's classes in the receiver's
// transaction: the header with the local ordinal and its payment rows, each goods line added and
// saved again so that its tax and value and the invoice's total are the invoice's own, then the
// paid amounts on the rows of their methods.
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "stock/dokumenti/DokumentZaSlanje.h"

namespace zorel::retail::racuni {

namespace {

Greska greskaPrijema(const char* clan) { return Greska(s("BUS.MLP"), s(clan)); }

void dodajStavku(int zimId, int redBr, const dokumenti::RedZaSlanje& r) {
    // A new line's initial values, its ordinal given here.
    clsStavkeMLPracuna st;
    st.lngZimId = zimId;
    st.lngZlgId = r.zlgId;
    st.lngRobId = r.robId;
    st.lngPorId = r.porId;
    st.lngRedBr = redBr;
    st.dblKolicina = r.kolicina;
    st.dblProdCen = r.prodCena;
    const int simId = st.Dodaj(zimId);
    if (simId < 1) throw greskaPrijema("clsStavkeMLPracuna.Dodaj");
    // Saved again as it was written (the members hold it, nothing to load back): the change
    // works out its tax and value and the invoice's total.
    if (st.Izmeni(simId) < 1) throw greskaPrijema("clsStavkeMLPracuna.Izmeni");
}

void upisiPlacanja(int zimId, const std::vector<dokumenti::PlacanjeZaSlanje>& placanja) {
    if (placanja.empty()) return;
    clsZimPlacanja p;
    p.Izlistaj(zimId);
    RecordSet& r = p.rsLista;
    // A failed read gives a set without columns.
    if (!r.IsOpen() || r.indeksPolja(s("Zrp_Id")) < 0) throw greskaPrijema("clsZimPlacanja");
    for (const dokumenti::PlacanjeZaSlanje& pl : placanja) {
        int zrpId = 0;
        if (r.RecordCount() > 0)
            for (r.MoveFirst(); !r.Eof() && zrpId == 0; r.MoveNext())
                if (r.value(s("Npl_Id")).toInt() == pl.nplId) zrpId = r.value(s("Zrp_Id")).toInt();
        // An amount without a row of its method would be lost.
        if (zrpId < 1 || !p.Izmeni(zrpId, ZaokruziNaParno(pl.iznos, 2)))
            throw greskaPrijema("clsZimPlacanja.Izmeni");
    }
}

}  // namespace

void registrujPrijem() {
    dokumenti::postaviPisacaPrijema(s("MPR"), [](const dokumenti::DokumentZaSlanje& d) {
        clsZaglavljeMLPracuna z;
        if (!z.PostaviInicijalneVrednosti())
            throw greskaPrijema("clsZaglavljeMLPracuna.PostaviInicijalneVrednosti");
        z.lngPlId = d.plId;
        z.lngFlId = 0;
        z.lngPjIdKomitenta = d.pjId;
        z.lngZiprId = 0;
        z.lngKasId = 0;
        z.lngVpkId = d.vpkId;
        z.strBrdok = d.brDok;
        z.datDatum = d.datum;
        z.datValuta = modStandardneFunkcije::NultiDatum();  // no due date
        z.dblVrednost = 0;
        z.strNapomena = d.napomena;
        z.lngSmrId = d.smrId > 0 ? d.smrId : 1;
        const int zimId = z.Dodaj();
        if (zimId < 1) throw greskaPrijema("clsZaglavljeMLPracuna.Dodaj");
        int redBr = 0;
        for (const dokumenti::RedZaSlanje& r : d.redovi) dodajStavku(zimId, ++redBr, r);
        upisiPlacanja(zimId, d.placanja);
        return zimId;
    });
}

}  // namespace zorel::retail::racuni

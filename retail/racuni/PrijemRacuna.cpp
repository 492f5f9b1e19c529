// A retail invoice received from a client firm, through the invoice's classes in the receiver's
// transaction: the header with the local ordinal and its payment rows, the goods lines as added
// and saved again so that their tax and value and the invoice's total are the invoice's own, then
// the paid amounts on the rows of their methods.
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "stock/dokumenti/DokumentZaSlanje.h"

#include <vector>

namespace zorel::retail::racuni {

namespace {

Greska greskaPrijema(const char* clan) { return Greska(s("BUS.MLP"), s(clan)); }

// The goods lines with their initial values, ordinals from 1, written as added and saved again
// (their tax and value and the invoice's total the invoice's own).
void dodajStavke(int zimId, const std::vector<dokumenti::RedZaSlanje>& redovi) {
    std::vector<clsStavkeMLPracuna> stavke(redovi.size());
    for (size_t i = 0; i < redovi.size(); ++i) {
        const dokumenti::RedZaSlanje& r = redovi[i];
        clsStavkeMLPracuna& st = stavke[i];
        st.lngZimId = zimId;
        st.lngZlgId = r.zlgId;
        st.lngRobId = r.robId;
        st.lngPorId = r.porId;
        st.lngRedBr = int(i) + 1;
        st.dblKolicina = r.kolicina;
        st.dblProdCen = r.prodCena;
    }
    if (!clsStavkeMLPracuna::DodajStavke(zimId, stavke))
        throw greskaPrijema("clsStavkeMLPracuna.DodajStavke");
}

// The paid amounts on the invoice's rows of their methods; an amount without a row of its method
// would be lost and fails the invoice.
void upisiPlacanja(int zimId, const std::vector<dokumenti::PlacanjeZaSlanje>& placanja) {
    for (const dokumenti::PlacanjeZaSlanje& pl : placanja)
        clsZimPlacanja::IzmeniPoNacinu(zimId, pl.nplId, pl.iznos);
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
        dodajStavke(zimId, d.redovi);
        upisiPlacanja(zimId, d.placanja);
        return zimId;
    });
}

}  // namespace zorel::retail::racuni

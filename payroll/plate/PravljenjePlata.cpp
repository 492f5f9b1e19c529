#include "payroll/plate/PravljenjePlata.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/OdlozenePoruke.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "payroll/plate/clsStavkePlata_BUS.h"

namespace zorel {
namespace {

using namespace klasifikacija;

// One salary inside its transaction, its gross base written first (saOsnovicom); false when it
// cannot be made.
bool napraviPlatu(clsStavkePlata_BUS& b, int lngOpId, const BrutoPlate& p, bool saOsnovicom) {
    clsPlata_BUS plata;
    plata.Vidi(p.pltId);
    if (!modStandardneFunkcije::ImaTekuciSlog(plata.rsJedno)) return false;
    const RecordSet& r = plata.rsJedno;
    const int radId = ceoPolja(r, "Rad_Id");
    if (saOsnovicom && plata.Izmeni(p.pltId, radId, ceoPolja(r, "Tr_Id"), brojPolja(r, "Plt_Start"),
                                    0, 0, p.bruto, p.saMR ? -1 : 0, p.prosecnaVrednostCasa) != -1)
        return false;
    b.objObracun.Vidi(lngOpId);
    b.objPlata.Vidi(p.pltId);
    b.objRadnik.Vidi(radId);
    if (b.Formiraj(p.pltId) != -1) return false;
    if (b.Izlistaj(p.pltId) != -1) return false;
    if (!imaRedova(b.rsLista)) return true;
    b.rsLista.MoveFirst();
    if (!b.PostaviInicijalneVrednosti(b.rsLista, true)) return false;
    if (b.Izlistaj(p.pltId) != -1) return false;
    b.rsLista.MoveFirst();
    return b.ObradiIzmenuStavke(b.rsLista, 5, true);
}

bool proknjizena(int pltId) {
    clsPlata_BUS plata;
    plata.Vidi(pltId);
    return modStandardneFunkcije::ImaTekuciSlog(plata.rsJedno) &&
           modStandardneFunkcije::DajLogickoPolja(
               plata.rsJedno.value(QStringLiteral("Plt_Proknjizeno")));
}

int napravi(int lngOpId, const std::vector<BrutoPlate>& plate, bool saOsnovicom, bool& prekinuto) {
    prekinuto = false;
    clsStavkePlata_BUS b;
    Poruke::OdlozenePoruke poruke;
    int napravljeno = 0;
    for (const BrutoPlate& p : plate) {
        if (!saOsnovicom && proknjizena(p.pltId)) continue;
        bool uspelo = false;
        try {
            Transakcija t;
            uspelo = napraviPlatu(b, lngOpId, p, saOsnovicom);
            if (uspelo) t.Potvrdi();
        } catch (const std::exception& e) {
            uspelo = false;
            modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Plate"), QStringLiteral("NapraviPlate"));
        }
        if (!uspelo)
            modOpsti::PrikaziGresku(QStringLiteral("Plate"),
                                    QStringLiteral("Plata nije napravljena: ") + p.naziv);
        poruke.isporuci();
        if (!uspelo) {
            prekinuto = true;
            return napravljeno;
        }
        ++napravljeno;
    }
    return napravljeno;
}

}  // namespace

int NapraviPlate(int lngOpId, const std::vector<BrutoPlate>& plate) {
    bool prekinuto = false;
    return napravi(lngOpId, plate, true, prekinuto);
}

bool PonoviPlate(int lngOpId, const std::vector<BrutoPlate>& plate) {
    bool prekinuto = false;
    napravi(lngOpId, plate, false, prekinuto);
    return !prekinuto;
}

}  // namespace zorel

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

// One salary inside its transaction; false when it cannot be made.
bool napraviPlatu(clsStavkePlata_BUS& b, int lngOpId, const BrutoPlate& p) {
    clsPlata_BUS plata;
    plata.Vidi(p.pltId);
    if (!modStandardneFunkcije::ImaTekuciSlog(plata.rsJedno)) return false;
    const RecordSet& r = plata.rsJedno;
    const int radId = ceoPolja(r, "Rad_Id");
    if (plata.Izmeni(p.pltId, radId, ceoPolja(r, "Tr_Id"), brojPolja(r, "Plt_Start"), 0, 0, p.bruto,
                     p.saMR ? -1 : 0, p.prosecnaVrednostCasa) != -1)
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

}  // namespace

int NapraviPlate(int lngOpId, const std::vector<BrutoPlate>& plate) {
    clsStavkePlata_BUS b;
    Poruke::OdlozenePoruke poruke;
    int napravljeno = 0;
    for (const BrutoPlate& p : plate) {
        bool uspelo = false;
        try {
            Transakcija t;
            uspelo = napraviPlatu(b, lngOpId, p);
            if (uspelo) t.Potvrdi();
        } catch (const std::exception& e) {
            uspelo = false;
            modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Plate"), QStringLiteral("NapraviPlate"));
        }
        if (!uspelo)
            modOpsti::PrikaziGresku(QStringLiteral("Plate"),
                                    QStringLiteral("Plata nije napravljena: ") + p.naziv);
        poruke.isporuci();
        if (!uspelo) return napravljeno;
        ++napravljeno;
    }
    return napravljeno;
}

}  // namespace zorel

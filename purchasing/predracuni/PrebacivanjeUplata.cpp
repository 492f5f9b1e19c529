/*
 * Walks the payment links of a pre-invoice and moves, splits or leaves each one according to what
 * the invoice still has open. All changes share one transaction that is confirmed after the last
 * link, so an exception on the way skips the confirmation and is reported.
 */
#include "purchasing/predracuni/PrebacivanjeUplata.h"

#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "sales/izlazne/VezeUplata.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel::purchasing::predracuni {

bool PrebaciUplateSaPredracuna(int zuprId, int zurId) {
    if (zuprId <= 0 || zurId <= 0) return true;
    using sales::izlazne::DokumentVeze;
    const sales::izlazne::UslugeVeza& u = sales::izlazne::uslugeVeza();
    const DokumentVeze racun{s("Zur_Id"), zurId};
    try {
        Transakcija t;
        RecordSet veze = sales::izlazne::VezeDokumenta({s("Zupr_Id"), zuprId});
        for (; !veze.Eof(); veze.MoveNext()) {
            const int uplId = veze.value(s("Upl_Id")).toInt();
            if (uplId <= 0) continue;
            const auto b = [&](const char* k) {
                return modStandardneFunkcije::DajBrojPolja(veze.value(QLatin1String(k)));
            };
            // The invoice is read again for each link, since the links moved before it have
            // changed the paid amount. With 1000 open and links of 600 and 700, the first moves
            // whole; the second finds 400 open, keeps 300 on the pre-invoice and gives 400 to the
            // invoice. A further link finds nothing open and stays.
            clsZurKnjiga z;
            if (!z.PostaviSvojstva(zurId)) throw Greska(s("clsZurKnjiga"), s("PostaviSvojstva"));
            const double otvoreno = ZaokruziNaParno(
                ZaokruziNaParno(z.dblVrednost, 2) - ZaokruziNaParno(z.dblZurPlaceno, 2), 2);
            const double duguje = ZaokruziNaParno(b("Upl_Duguje"), 2);
            if (otvoreno - duguje > -0.005) {
                u.premesti(uplId, racun);
            } else if (otvoreno > 0.005) {
                // The split's new link keeps the original's money line, statement or cash desk.
                u.izmeni(uplId, ZaokruziNaParno(duguje - otvoreno, 2), 0);
                u.dodaj(int(b("Siz_Id")), int(b("Sblg_Id")), racun, otvoreno, 0);
            }
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("Ulazni ra~un"), s("PrebaciUplateSaPredracuna"));
        return false;
    }
}

}  // namespace zorel::purchasing::predracuni

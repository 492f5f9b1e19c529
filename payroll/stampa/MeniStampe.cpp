// The menu entries of clsStampa that open screens in a mode, the totals of the card turnover,
// the agent's sales, the construction statement and the two that do nothing.
#include "core/Izbori.h"
#include "core/Parametri.h"
#include "core/modMetod.h"
#include "data/DBAccess.h"
#include "data/Tekst.h"
#include "masterdata/placanja/clsNacinPlacanja.h"
#include "payroll/clsStampa.h"
#include "payroll/stampa/EkranURezimu.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/report/OkvirStampe.h"

#include <memory>

namespace zorel {

using stampaPlata::OtvoriURezimu;

void clsStampa::PrikaziKategorijeRoba() { OtvoriURezimu(s("F_Grp_List"), "lngTip", 1, false); }

// The other four mode entries pass false as the last argument; this one passes true.
void clsStampa::PrikaziMagacionerskiLager() {
    OtvoriURezimu(s("F_SLG"), "blnZaMagacionera", true, true);
}

void clsStampa::PrikaziKEPUZaUslugeUMaloprodaji() {
    OtvoriURezimu(s("Pre_KEPO"), "blnUslugeUMaloprodaji", true, false);
}

void clsStampa::PrikaziPrenosnicuZaMagacionera() {
    OtvoriURezimu(s("F_Prenosnica_Lista"), "blnSakritiCene", true, false);
}

void clsStampa::PrikaziInternoTrebovanjeZaMagacionera() {
    OtvoriURezimu(s("F_Interno_Trebovanje_Lista"), "blnSakritiCene", true, false);
}

void clsStampa::PrikaziPrometPoPlatnimKarticama() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("1100");
    // The dialog state outlives this call, so a choice left by an earlier use is cleared before
    // showing; otherwise it could count as a new one. The period is read back from the same
    // object.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return;
    clsNacinPlacanja np;
    if (!np.PrometPoPlatnimKarticama(d.dtOd, d.dtDo)) return;
    Pre_Sume::Prikazi(np.rsLista, false, RecordSet());
}

void clsStampa::PrikaziGradjevinskiIzvod() {}

void clsStampa::PrikaziPoslatuPostu() {}

void clsStampa::Odstampaj_Situaciju(int lngZirId) {
    const std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("clsRadniNalogGradjevinski")));
    // The object is created by class name, so its method is looked up at run time, and the
    // signature must match exactly, int& included. Without the object or the method,
    // MeniNijeDefinisan takes over.
    if (!o || o->metaObject()->indexOfMethod("Odstampaj_Situaciju(int&)") < 0)
        return modMetod::MeniNijeDefinisan();
    // The method gets a reference to the local copy of the id, so a change it makes does not reach
    // the caller.
    QMetaObject::invokeMethod(o.get(), "Odstampaj_Situaciju", Q_ARG(int&, lngZirId));
}

int clsStampa::ProdajaAkvizitera(int lngFlId, const QDateTime& dtVPOd, const QDateTime& dtVPDo,
                                 const QDateTime& dtMLPOd, const QDateTime& dtMLPDo, int lngRobId) {
    // The lambda captures by reference and leaves its result in the field rsLista. The return
    // value is 0 whatever the query yields, so it tells the caller nothing about the outcome.
    okvirStampe::Stampaj(s("DAL.Skolske_Spreme"), s("ProdajaAkvizitera"), [&] {
        using parametri::ceo;
        using parametri::datum;
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(
            s("s_Izvestaji_Prodaja_Akvizitera"),
            {ceo("@FlId", lngFlId), datum("@VPOd", dtVPOd), datum("@VPDo", dtVPDo),
             datum("@MLPOd", dtMLPOd), datum("@MLPDo", dtMLPDo), ceo("@RobId", lngRobId)});
    });
    return 0;
}

}  // namespace zorel

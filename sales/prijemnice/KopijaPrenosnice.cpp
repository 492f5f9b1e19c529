// The goods receipt into which the transfer register copies a transfer: the receipt's header
// dialog and register by name, its lines through clsSak.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

#include <QWidget>
#include <exception>
#include "data/Tekst.h"

namespace zorel::sales::prijemnice {

// Gives the transfer register three callbacks: one creates the receipt's header, one adds a line,
// one opens the finished receipt. The id returned by the first is what the other two expect, and
// the registration has to run before a transfer is copied.
void registrujKopijuPrenosnice() {
    PrijemnicaIzPrenosnice::postavi({.nova =
                                         [] {
                                             QObject* forma =
                                                 modMetod::NapraviFormu(s("F_Zak_Det"));
                                             // A form that cannot be built is reported, and 0
                                             // tells the caller there is no receipt to fill.
                                             if (!forma) {
                                                 modMetod::MeniNijeDefinisan();
                                                 return 0;
                                             }
                                             // 2 opens the dialog in add mode. It has to be set
                                             // before the dialog is shown.
                                             forma->setProperty("EditMod", 2);
                                             Modalno::PrikaziModalno(forma);
                                             // The id is read before the form is released;
                                             // deleteLater destroys it only once control is back
                                             // in the event loop.
                                             const int zupId = forma->property("Zup_Id").toInt();
                                             forma->deleteLater();
                                             return zupId;
                                         },
                                     .dodajStavku =
                                         [](int zupId, const PrijemnicaIzPrenosnice::Stavka& st) {
                                             // An exception becomes false, so the caller sees one
                                             // kind of failure whether the line was refused or the
                                             // call threw.
                                             try {
                                                 clsSak sak;
                                                 sak.lngRobId = st.robId;
                                                 sak.lngPorId = st.porId;
                                                 sak.lngRedBr = st.redBr;
                                                 sak.dblKolicina = st.kolicina;
                                                 // The transfer's price is taken as already net: with
                                                 // a price of 80 both the purchase and the net price
                                                 // are 80 and the rebate is 0.
                                                 sak.dblNabCen = st.nabCena;
                                                 sak.dblNetoCen = st.nabCena;
                                                 sak.dblProdCen = st.prodCena;
                                                 sak.dblRabat = 0;
                                                 int id = zupId;
                                                 const int supId = sak.Dodaj(id);
                                                 // Success needs both steps, the insert and the save
                                                 // that follows it. Without an id from Dodaj, Izmeni
                                                 // is not called.
                                                 return supId > 0 && sak.Izmeni(supId) > 0;
                                             } catch (const std::exception&) {
                                                 return false;
                                             }
                                         },
                                     .otvori =
                                         [](int zupId) {
                                             QObject* forma =
                                                 modMetod::NapraviFormu(s("F_Zak_Lista"));
                                             if (!forma) return modMetod::MeniNijeDefinisan();
                                             // The receipt's id is set before the register is
                                             // shown, so it is there when the window opens.
                                             forma->setProperty("lngZupId", zupId);
                                             if (auto* w = qobject_cast<QWidget*>(forma))
                                                 modMetod::Prikazi(w);
                                         }});
}

}  // namespace zorel::sales::prijemnice

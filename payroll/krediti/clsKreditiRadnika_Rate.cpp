// The instalment members of clsKreditiRadnika and the save of a salary's instalments.
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "payroll/krediti/RateKredita.h"
#include "payroll/krediti/clsKreditiRadnika.h"

#include <cmath>

namespace zorel {
namespace {

// The source name given to CitajTiho, Prijavljeno and Tiho by all the instalment members below.
const QString kIzvorRataKredita = QStringLiteral("DAL.Krediti_Radnika");

using parametri::broj;
using parametri::ceo;
using parametri::tekst;

// The columns of an empty choice list. Both choice members use it, so a reader of rsRate finds the
// same fields whether it asked for one person or for a whole run.
RecordSet bezRataZaIzbor() {
    return RecordSet::napravi({{s("Urk_Id"), AdoTip::adInteger, 4},
                               {s("Kr_Id"), AdoTip::adInteger, 4},
                               {s("Kr_Red_Br"), AdoTip::adInteger, 4},
                               {s("Kr_Datum"), AdoTip::adDate, 8},
                               {s("Kreditor"), AdoTip::adVarWChar, 70},
                               {s("Gkr_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Kr_Partija"), AdoTip::adVarWChar, 70},
                               {s("Kr_Ukupan_Dug"), AdoTip::adDouble, 8},
                               {s("Kr_Preostali_Dug"), AdoTip::adDouble, 8},
                               {s("Urk_Iznos"), AdoTip::adDouble, 8}});
}

// The narrower layout that goes with IzlistajRate alone: the stored instalment rows, without the
// loan's own data.
RecordSet bezRateKredita() {
    return RecordSet::napravi({{s("Urk_Id"), AdoTip::adInteger, 4},
                               {s("Op_Id"), AdoTip::adInteger, 4},
                               {s("Kr_Id"), AdoTip::adInteger, 4},
                               {s("Urk_Iznos"), AdoTip::adDouble, 8}});
}

// Each instalment amount and the salary total pass through here before they are written, so adding
// and changing store the same two-decimal value for the same input.
double uCentima(double iznos) { return ZaokruziNaParno(iznos, 2); }
// Less than half a hundredth counts as zero: 0.004 does, 0.01 does not. The sign is ignored, so
// -0.01 is an amount too.
bool nijeNula(double iznos) { return std::fabs(iznos) >= 0.005; }

// The writes, raising rather than reporting, so a transaction shows nothing inside.
int dodajRatu(DBAccess& dba, int opId, int krId, double iznos) {
    // Gives the procedure's number as it came; DodajRatu is the one that turns a missing id into
    // -1.
    return dba.RunSPReturnInteger(
        s("s_Uplate_Rata_Kredita_Dodaj"),
        {ceo(s("@OpId"), opId), ceo(s("@KrId"), krId), broj(s("@Iznos"), uCentima(iznos))});
}
void izmeniRatu(DBAccess& dba, int urkId, int opId, int krId, double iznos) {
    // The result is dropped, so a failure can reach Snimi only as an exception.
    dba.RunSPReturnInt(s("s_Uplate_Rata_Kredita_Izmeni"),
                       {ceo(s("@UrkId"), urkId), ceo(s("@OpId"), opId), ceo(s("@KrId"), krId),
                        broj(s("@Iznos"), uCentima(iznos))});
}
void brisiRatu(DBAccess& dba, int urkId) {
    dba.RunSPReturnInt(s("s_Uplate_Rata_Kredita_Brisi"), {ceo(s("@UrkId"), urkId)});
}

}  // namespace

// Fills rsRate, which the three lists share: a later call to any of them replaces these rows.
void clsKreditiRadnika::IzlistajKrediteZaIzbor(int lngFlId, int lngOpId) {
    modOpsti::CitajTiho(kIzvorRataKredita, "IzlistajKrediteZaIzbor", rsRate, bezRataZaIzbor, [&] {
        return dba_.RunSPReturnRS(s("s_Uplate_Rata_Kredita_Izbor"),
                                  {ceo(s("@FlId"), lngFlId), ceo(s("@OpId"), lngOpId)});
    });
}

void clsKreditiRadnika::IzlistajKrediteZaIzborObracuna(int lngOpId) {
    modOpsti::CitajTiho(kIzvorRataKredita, "IzlistajKrediteZaIzborObracuna", rsRate, bezRataZaIzbor,
                        [&] {
                            return dba_.RunSPReturnRS(s("s_Uplate_Rata_Kredita_Izbor_Obracuna"),
                                                      {ceo(s("@OpId"), lngOpId)});
                        });
}

void clsKreditiRadnika::IzlistajRate(int lngOpId, int lngKrId) {
    modOpsti::CitajTiho(kIzvorRataKredita, "IzlistajRate", rsRate, bezRateKredita, [&] {
        return dba_.RunSPReturnRS(s("s_Uplate_Rata_Kredita_Lista"),
                                  {ceo(s("@OpId"), lngOpId), ceo(s("@KrId"), lngKrId)});
    });
}

int clsKreditiRadnika::DodajRatu(int lngOpId, int lngKrId, double dblIznos) {
    return modOpsti::Prijavljeno(kIzvorRataKredita, "DodajRatu", 0, [&] {
        const int id = dodajRatu(dba_, lngOpId, lngKrId, dblIznos);
        // An id of 0 or less becomes -1, which keeps 0 free for the reported error.
        return id > 0 ? id : -1;
    });
}

// Writes the amount even when it is 0; only RateKredita::Snimi turns a zero into a delete. It
// calls RunSP itself because the caller needs its true or false.
bool clsKreditiRadnika::IzmeniRatu(int lngUrkId, int lngOpId, int lngKrId, double dblIznos) {
    return modOpsti::Prijavljeno(kIzvorRataKredita, "IzmeniRatu", false, [&] {
        return dba_.RunSP(s("s_Uplate_Rata_Kredita_Izmeni"),
                          {ceo(s("@UrkId"), lngUrkId), ceo(s("@OpId"), lngOpId),
                           ceo(s("@KrId"), lngKrId), broj(s("@Iznos"), uCentima(dblIznos))});
    });
}

bool clsKreditiRadnika::BrisiRatu(int lngUrkId) {
    return modOpsti::Tiho(kIzvorRataKredita, "BrisiRatu", false, [&] {
        return dba_.RunSP(s("s_Uplate_Rata_Kredita_Brisi"), {ceo(s("@UrkId"), lngUrkId)});
    });
}

namespace RateKredita {

// Writes a salary's instalments and their total as one unit. An exception from any write leaves
// before Potvrdi, so neither the rows nor the total is confirmed alone.
void Snimi(int lngOpId, int lngPltId, const std::vector<Rata>& rate, double dblUkupno) {
    DBAccess dba;
    Transakcija t;
    for (const Rata& r : rate) {
        // No more than the remaining debt is taken: 500 entered against a debt of 300 writes 300.
        const double iznos = modStandardneFunkcije::Manji(r.iznos, r.preostaliDug);
        // A stored row is changed, or deleted when the entered amount is zero. A row without an id
        // is added only for a nonzero amount, so loans left at zero in the choice list leave no
        // rows behind.
        if (r.urkId > 0) {
            if (nijeNula(r.iznos))
                izmeniRatu(dba, r.urkId, lngOpId, r.krId, iznos);
            else
                brisiRatu(dba, r.urkId);
        } else if (nijeNula(r.iznos)) {
            dodajRatu(dba, lngOpId, r.krId, iznos);
        }
    }
    // The total is the caller's figure and is written even when `rate` is empty, so the KREDITI
    // item of the salary is brought up to date after the last instalment is removed.
    dba.RunSPReturnInt(s("s_Stavke_Plata_Upisi_Vrednost"),
                       {ceo(s("@PltId"), lngPltId), tekst(s("@Element"), 50, s("KREDITI")),
                        broj(s("@Iznos"), uCentima(dblUkupno))});
    // Has to stay the last step: a write placed after it would fall outside the unit.
    t.Potvrdi();
}

}  // namespace RateKredita

}  // namespace zorel

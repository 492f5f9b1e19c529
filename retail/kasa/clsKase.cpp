/*
 * Holds one record set, empty from construction, refilled by Izlistaj and closed by the
 * destructor; bezKasa supplies the empty set at the start and for the quiet read.
 */
#include "retail/kasa/clsKase.h"

#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"

namespace zorel {
namespace {
RecordSet bezKasa() { return RecordSet::napravi({}); }
}  // namespace

clsKase::clsKase() : rsLista(bezKasa()) {}

clsKase::~clsKase() { modStandardneFunkcije::ZatvoriRs(rsLista); }

void clsKase::Izlistaj() {
    modOpsti::CitajTiho(s("BUS.Kase"), "Izlistaj", rsLista, bezKasa,
                        [&] { return dba_.RunSPReturnRS(s("s_Kase_Lista")); });
}

}  // namespace zorel

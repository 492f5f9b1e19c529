/*
 * Passes each request on to a short-lived clsObracunPlata_DAL and reports errors under its own
 * source name. Reads go through napuni, which puts the result into one of the public sets and
 * tells by the return value whether it is open; writes return the data member's result directly.
 * Callers therefore call a listing member first and read its set afterwards.
 */
#include "payroll/obracuni/clsObracunPlata_BUS.h"

#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"

namespace zorel {
namespace {

const QString kIzvorBus = QStringLiteral("BUS.Obracun plata");
// The three members that add or change share this name in their reports; Brisi gives its own.
const char* const kClanUpisa = "Obracun plata";

// A set filled by the data member; false when it could not be read.
template <class F>
bool napuni(const char* clan, RecordSet& rs, F&& citaj) {
    // The set is replaced by whatever the read returns, even a closed one, so earlier rows don't
    // outlive a failed read. Vidi and VidiNajnoviju both fill rsJedno, and the later call wins.
    return modOpsti::Prijavljeno(kIzvorBus, clan, false, [&] {
        clsObracunPlata_DAL dal;
        rs = citaj(dal);
        return rs.IsOpen();
    });
}

}  // namespace

// These four start as sets made without columns, while the other sets are default-made.
clsObracunPlata_BUS::clsObracunPlata_BUS()
    : rsListaTOP(RecordSet::napravi({})),
      rsLista(RecordSet::napravi({})),
      rsJedno(RecordSet::napravi({})),
      rsNZ(RecordSet::napravi({})) {}

clsObracunPlata_BUS::~clsObracunPlata_BUS() {
    for (RecordSet* rs :
         {&rsListaTOP, &rsLista, &rsJedno, &rsStampa, &rsOPJ, &rsOD, &rsPotvrda, &rsFL})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsObracunPlata_BUS::IzlistajNajmanjeZarade(int lngOpId) {
    return napuni("IzlistajNajmanjeZarade", rsNZ,
                  [&](clsObracunPlata_DAL& d) { return d.IzlistajNajmanjeZarade(lngOpId); });
}

bool clsObracunPlata_BUS::IzlistajTOP() {
    return napuni("IzlistajTOP", rsListaTOP,
                  [](clsObracunPlata_DAL& d) { return d.IzlistajTOP(); });
}

bool clsObracunPlata_BUS::Izlistaj() {
    return napuni("Izlistaj", rsLista, [](clsObracunPlata_DAL& d) { return d.Izlistaj(); });
}

bool clsObracunPlata_BUS::Vidi(int lngOpId) {
    return napuni("Vidi", rsJedno, [&](clsObracunPlata_DAL& d) { return d.Vidi(lngOpId); });
}

bool clsObracunPlata_BUS::VidiNajnoviju() {
    return napuni("VidiNajnoviju", rsJedno,
                  [](clsObracunPlata_DAL& d) { return d.VidiNajnoviju(); });
}

int clsObracunPlata_BUS::Dodaj(const ObracunPlata& o) {
    return modOpsti::Prijavljeno(kIzvorBus, kClanUpisa, 0,
                                 [&] { return clsObracunPlata_DAL().Dodaj(o); });
}

bool clsObracunPlata_BUS::Izmeni(int lngOpId, const ObracunPlata& o) {
    return modOpsti::Prijavljeno(kIzvorBus, kClanUpisa, false,
                                 [&] { return clsObracunPlata_DAL().Izmeni(lngOpId, o); });
}

bool clsObracunPlata_BUS::IzmeniNajmanjuZarade(int lngNzId, double dblIznos) {
    return modOpsti::Prijavljeno(kIzvorBus, kClanUpisa, false, [&] {
        return clsObracunPlata_DAL().IzmeniNajmanjuZarade(lngNzId, dblIznos);
    });
}

bool clsObracunPlata_BUS::Brisi(int lngOpId) {
    return modOpsti::Prijavljeno(kIzvorBus, "Brisi", false,
                                 [&] { return clsObracunPlata_DAL().Brisi(lngOpId); });
}

}  // namespace zorel

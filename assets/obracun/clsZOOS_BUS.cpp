/*
 * Passes each header operation to a data object that lives for that one call, through a wrapper
 * that turns an exception into a reported error and a default result. The reads leave their set in
 * a public member, and the three header lists share rsLista, so each successful one replaces the
 * last. Posting goes round the wrapper, because it needs a transaction and reports nothing itself.
 */
#include "assets/obracun/clsZOOS_BUS.h"

#include "core/PoziviClana.h"
#include "data/Transakcija.h"

namespace zorel {

namespace {

const QString kIzvorZoosBus = QStringLiteral("BUS.Zaglavlja_Obracuna_OS");

// R is deduced from the default, so Dodaj must pass 0: with false, an id of 57 would come back as
// true.
template <class R, class F>
R busZaglavlja(const char* clan, R podrazumevano, F&& f) {
    return modOpsti::Prijavljeno(kIzvorZoosBus, clan, podrazumevano, [&] {
        clsZOOS_DAL dal;
        return f(dal);
    });
}

}  // namespace

bool clsZOOS_BUS::IzlistajVrste() {
    return busZaglavlja("IzlistajVrste", false, [&](clsZOOS_DAL& d) {
        // If the read throws, the assignment is never reached and the earlier set stays; true
        // doesn't promise any rows.
        rsVrste = d.IzlistajVrste();
        return true;
    });
}

bool clsZOOS_BUS::Izlistaj(bool blnKnjigovodstveni, bool blnPoreski) {
    return busZaglavlja("Izlistaj", false, [&](clsZOOS_DAL& d) {
        rsLista = d.Izlistaj(blnKnjigovodstveni, blnPoreski);
        return true;
    });
}

bool clsZOOS_BUS::IzlistajMRS() {
    return busZaglavlja("IzlistajMRS", false, [&](clsZOOS_DAL& d) {
        rsLista = d.IzlistajMRS();
        return true;
    });
}

bool clsZOOS_BUS::IzlistajPoreski() {
    return busZaglavlja("IzlistajPoreski", false, [&](clsZOOS_DAL& d) {
        rsLista = d.IzlistajPoreski();
        return true;
    });
}

bool clsZOOS_BUS::Vidi(int lngZoosId) {
    return busZaglavlja("Vidi", false, [&](clsZOOS_DAL& d) {
        rsJedno = d.Vidi(lngZoosId);
        return true;
    });
}

int clsZOOS_BUS::Dodaj(const ZaglavljeObracunaOS& z, bool blnKnjigovodstveni, bool blnPoreski) {
    // Failure arrives as 0, not as an exception, so DodajObracun tests the id before forming
    // lines.
    return busZaglavlja("Osnovna sredstva", 0,
                        [&](clsZOOS_DAL& d) { return d.Dodaj(z, blnKnjigovodstveni, blnPoreski); });
}

bool clsZOOS_BUS::Izmeni(int lngZoosId, const ZaglavljeObracunaOS& z) {
    return busZaglavlja("Osnovna sredstva", false,
                        [&](clsZOOS_DAL& d) { return d.Izmeni(lngZoosId, z); });
}

bool clsZOOS_BUS::Brisi(int lngZoosId) {
    return busZaglavlja("Brisi", false, [&](clsZOOS_DAL& d) { return d.Brisi(lngZoosId); });
}

// The procedure joins the transaction; a failure rolls it back, silently.
bool clsZOOS_BUS::knjizi(bool proknjizi, int lngZoosId) {
    try {
        Transakcija t;
        clsZOOS_DAL dal;
        const bool ok = proknjizi ? dal.Proknjizi(lngZoosId) : dal.Rasknjizi(lngZoosId);
        if (!ok) {
            t.Odbaci();
            return false;
        }
        // A commit that throws ends in the catch below, so true means Potvrdi returned.
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZOOS_BUS::ProknjiziObracun(int lngZoosId) { return knjizi(true, lngZoosId); }
bool clsZOOS_BUS::RasknjiziObracun(int lngZoosId) { return knjizi(false, lngZoosId); }

}  // namespace zorel

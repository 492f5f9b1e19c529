/*
 * Gives the screens access to calculation lines through clsSOOS_DAL. Every method passes through
 * busStavke(), and reads leave their rows in the public sets rsLista, rsJedno or rsPregled for the
 * caller to pick up afterwards.
 */
#include "assets/obracun/clsSOOS_BUS.h"

#include "core/PoziviClana.h"

namespace zorel {

namespace {

const QString kIzvorSoosBus = QStringLiteral("BUS.Zaglavlja_Obracuna_OS");

// Creates a data object for this one call and runs f on it inside the error reporting;
// podrazumevano is the result when the call fails.
template <class R, class F>
R busStavke(const char* clan, R podrazumevano, F&& f) {
    return modOpsti::Prijavljeno(kIzvorSoosBus, clan, podrazumevano, [&] {
        clsSOOS_DAL dal;
        return f(dal);
    });
}

}  // namespace

// The true returned says that the call ran, not that rows came back, so linije() in the tax
// register tests rsLista.IsOpen() instead.
bool clsSOOS_BUS::Izlistaj(int lngZoosId, int lngTip) {
    return busStavke("Izlistaj", false, [&](clsSOOS_DAL& d) {
        switch (lngTip) {
            case 0:
                rsLista = d.Izlistaj(lngZoosId);
                break;
            case 1:
                rsLista = d.IzlistajPoKontima(lngZoosId);
                break;
            case 2:
                rsLista = d.IzlistajPoGrupama(lngZoosId);
                break;
            case 3:
                rsLista = d.IzlistajPoOJ(lngZoosId);
                break;
            default:
                break;
        }
        return true;
    });
}

bool clsSOOS_BUS::IzlistajPoKontimaIOJ_Periodicno(const QDateTime& dtOd, const QDateTime& dtDo) {
    return busStavke("IzlistajPoKontimaIOJ_Periodicno", false, [&](clsSOOS_DAL& d) {
        rsPregled = d.IzlistajPoKontimaIOJ_Periodicni(dtOd, dtDo);
        return true;
    });
}

bool clsSOOS_BUS::Vidi(int lngSoosId) {
    return busStavke("Vidi", false, [&](clsSOOS_DAL& d) {
        rsJedno = d.Vidi(lngSoosId);
        return true;
    });
}

int clsSOOS_BUS::Dodaj(int lngZoosId, StavkaObracunaOS s) {
    // s is a copy, so the caller's line keeps its group. Pooled tax lines are therefore added
    // through clsSOOS_DAL directly.
    s.lngAmpgrId = 0;
    return busStavke("Osnovna sredstva", 0, [&](clsSOOS_DAL& d) { return d.Dodaj(lngZoosId, s); });
}

bool clsSOOS_BUS::Izmeni(int lngSoosId, const StavkaObracunaOS& s) {
    return busStavke("Osnovna sredstva", false,
                     [&](clsSOOS_DAL& d) { return d.Izmeni(lngSoosId, s); });
}

bool clsSOOS_BUS::Brisi(int lngSoosId) {
    return busStavke("Brisi", false, [&](clsSOOS_DAL& d) { return d.Brisi(lngSoosId); });
}

bool clsSOOS_BUS::Proknjizi(int lngSoosId) {
    return busStavke("Proknjizi", false, [&](clsSOOS_DAL& d) {
        // Read before posting, so rsJedno holds the line as it stood beforehand.
        rsJedno = d.Vidi(lngSoosId);
        return d.Proknjizi(lngSoosId);
    });
}

bool clsSOOS_BUS::Rasknjizi(int lngSoosId) {
    return busStavke("Rasknjizi", false, [&](clsSOOS_DAL& d) { return d.Rasknjizi(lngSoosId); });
}

int clsSOOS_BUS::DajId(int lngZoosId, int lngOsId) {
    return busStavke("Proknjizi", 0, [&](clsSOOS_DAL& d) { return d.DajId(lngZoosId, lngOsId); });
}

}  // namespace zorel

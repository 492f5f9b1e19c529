#include "finance/blagajna/clsBlagajna.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kIzvor = QStringLiteral("BUS.Blagajna");

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;
using parametri::tekst;

using parametri::firma;

}  // namespace

clsBlagajna::clsBlagajna() = default;

clsBlagajna::~clsBlagajna() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsBlagajna::Lista(RecordSet& cilj, const char* ime, const DBAccess::Lista& l) {
    try {
        cilj = dba_.RunSPReturnRS(QLatin1String(ime), l);
        return cilj.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QLatin1String(ime));
        return false;
    }
}

bool clsBlagajna::Brisi(int zblgId) {
    return dba_.RunSP(s("s_Zag_Blag_Brisi"), {ceo("@ZblgId", zblgId)});
}

bool clsBlagajna::Izlistaj(bool bonova) {
    return Lista(rsZlista, "s_Zag_Blag_Lista", {firma(), logicki("@BlagajnaBonova", bonova)});
}

bool clsBlagajna::Vidi(int zblgId) {
    return Lista(rsZJedno, "s_Zag_Blag_Vidi", {ceo("@ZblgId", zblgId)});
}

int clsBlagajna::Dodaj(int plId, int flId, int redBr, const QString& brDok, const QDateTime& dat,
                       const QDateTime& vreme, const QString& opis, bool bonova) {
    try {
        return dba_.RunSPReturnInteger(
            s("s_Zag_Blag_Dodaj"),
            {firma(), logicki("@BlagajnaBonova", bonova), ceo("@PlId", plId), ceo("@FlId", flId),
             ceo("@RedBr", redBr), tekst("@BrDok", 20, brDok), datum("@Datum", dat),
             datum("@Vreme", vreme), tekst("@Opis", 200, opis)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, s("Dodaj"));
        return 0;
    }
}

bool clsBlagajna::Izmeni(int zblgId, int plId, int flId, int redBr, const QString& brDok,
                         const QDateTime& dat, const QDateTime& vreme, const QString& opis) {
    try {
        return dba_.RunSP(s("s_Zag_Blag_Izmeni"),
                          {ceo("@ZblgId", zblgId), ceo("@PlId", plId), ceo("@FlId", flId),
                           ceo("@RedBr", redBr), tekst("@BrDok", 20, brDok), datum("@Datum", dat),
                           datum("@Vreme", vreme), tekst("@Opis", 200, opis)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, s("Izmeni"));
        return false;
    }
}

bool clsBlagajna::BrisiStavku(int sblgId) {
    return dba_.RunSP(s("s_Stv_Blag_Brisi"), {ceo("@SblgId", sblgId)});
}

bool clsBlagajna::IzlistajStavke(int zblgId) {
    return Lista(rsSlista, "s_Stv_Blag_Lista", {ceo("@ZblgId", zblgId)});
}

bool clsBlagajna::VidiStavku(int sblgId) {
    return Lista(rsSJedno, "s_Stv_Blag_Vidi", {ceo("@SblgId", sblgId)});
}

int clsBlagajna::DodajStavku(int zblgId, int vbpId, int plId, int flId, int redBr, double uplata,
                             double isplata, const QString& napomena) {
    try {
        return dba_.RunSPReturnInteger(
            s("s_Stv_Blag_Dodaj"),
            {ceo("@ZblgId", zblgId), ceo("@VbpId", vbpId), ceo("@PlId", plId), ceo("@FlId", flId),
             ceo("@RedBr", redBr), broj("@Uplata", uplata), broj("@Isplata", isplata),
             tekst("@Napomena", 150, napomena)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, s("DodajStavku"));
        return 0;
    }
}

bool clsBlagajna::IzmeniStavku(int sblgId, int vbpId, int plId, int flId, int redBr, double uplata,
                               double isplata, const QString& napomena) {
    try {
        return dba_.RunSP(s("s_Stv_Blag_Izmeni"),
                          {ceo("@SblgId", sblgId), ceo("@VbpId", vbpId), ceo("@PlId", plId),
                           ceo("@FlId", flId), ceo("@RedBr", redBr), broj("@Uplata", uplata),
                           broj("@Isplata", isplata), tekst("@Napomena", 150, napomena)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, s("IzmeniStavku"));
        return false;
    }
}

bool clsBlagajna::IzlistajDnevnik(const QDateTime& dat, bool bonova) {
    return Lista(rsSlista, "s_Stv_Blag_Dnevnik",
                 {firma(), datum("@Datum", dat), logicki("@BlagajnaBonova", bonova)});
}

bool clsBlagajna::Stanje(const QDateTime& dat, bool bonova) {
    try {
        rsSJedno = dba_.RunSPReturnRS(s("s_Stv_Blag_Stanje"), {datum("@Datum", dat), firma(),
                                                               logicki("@BlagajnaBonova", bonova)});
        return rsSJedno.IsOpen();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, s("Stanje"));
        return false;
    }
}

int clsBlagajna::SledeciRedniBroj(bool bonova) {
    return modStandardneFunkcije::DajSledeciBroj(s("Zag_Blag"), s("Zblg_Red_Br"),
                                                 {{s("Zblg_Blagajna_Bonova"), bonova ? -1 : 0}});
}

}  // namespace zorel

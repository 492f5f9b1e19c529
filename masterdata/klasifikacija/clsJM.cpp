/*
 * Handles units of measure by leaving the local list, view, add and delete to cls_ and calling the
 * procedures directly for the transfer database, the change and the name look-ups. Sets read by
 * cls_ are copied into rsLista and rsJedan, so callers find the result in the same place on either
 * path. Both look-ups end in Dodaj when the name is unknown, on the same database they searched.
 */
#include "masterdata/klasifikacija/clsJM.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "masterdata/klasifikacija/Sifarnici.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorJM = QStringLiteral("BUS.Jedinice_Mere");
}  // namespace

clsJM::clsJM() : cls_(klasifikacija::JediniceMere()) {}

int clsJM::Izlistaj() {
    cls_.Izlistaj();
    rsLista = cls_.rsLista;
    return 0;
}

int clsJM::Vidi(int jmId, bool naServeru) {
    if (!naServeru) {
        cls_.Vidi(jmId);
        rsJedan = cls_.rsJedno;
        return 0;
    }
    // A failed call leaves an unopened set in rsJedan, so the unit viewed before does not pass for
    // this one.
    rsJedan = tiho(kIzvorJM, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRSZaPrenos(QStringLiteral("s_JM_Vidi"), {ceo("@JmId", jmId)});
    });
    return 0;
}

int clsJM::Dodaj(const QString& naziv, const QString& oznaka, bool uPoslovnoj) {
    if (!uPoslovnoj)
        return cls_.Dodaj(
            {{QStringLiteral("Jm_Naziv"), naziv}, {QStringLiteral("Jm_Oznaka"), oznaka}});
    return prijavi(kIzvorJM, "Dodaj", 0, [&] {
        return dba_.RunSPReturnIntegerZaPrenos(
            QStringLiteral("s_JM_Dodaj"),
            {tekst("@Naziv", 70, naziv), tekst("@Oznaka", 15, oznaka)});
    });
}

bool clsJM::Izmeni(int jmId, const QString& naziv, const QString& oznaka) {
    return tiho(kIzvorJM, "Izmeni", false, [&] {
        return dba_.RunSP(QStringLiteral("s_JM_Izmeni"),
                          {ceo("@JmId", jmId), tekst("@Naziv", 70, modFont::WinUUnicode(naziv)),
                           tekst("@Oznaka", 15, oznaka)});
    });
}

bool clsJM::Brisi(int jmId) { return cls_.Brisi(jmId); }

int clsJM::NadjiPoNazivu(const QString& naziv, const QString& oznaka) {
    // The fallback -2 marks a failed call, apart from the -1 that means no unit was found; without
    // it an error would lead to an add.
    const int id = tiho(kIzvorJM, "NadjiPoNazivu", -2, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_JM_Nadji_Po_Nazivu"),
                                       {tekst("@Naziv", 70, naziv), logicki("@BezVelicine", true)});
    });
    if (id == -2) return -1;
    // An id of 5 is returned as it is, while -1 goes on to Dodaj, whose own 0 or -1 then reaches
    // the caller.
    return id > 0 ? id : Dodaj(naziv, oznaka, false);
}

int clsJM::NadjiPoNazivuUPoslovnojJedinici(const QString& naziv, const QString& oznaka) {
    const int id = tiho(kIzvorJM, "NadjiPoNazivuUPoslovnojJedinici", -2, [&] {
        return dba_.RunSPReturnIntegerZaPrenos(
            QStringLiteral("s_JM_Nadji_Po_Nazivu"),
            {tekst("@Naziv", 70, naziv), logicki("@BezVelicine", false)});
    });
    // Same separation as in NadjiPoNazivu: an error stops here and nothing is added to the
    // transfer database.
    if (id == -2) return -1;
    return id > 0 ? id : Dodaj(naziv, oznaka, true);
}

}  // namespace zorel

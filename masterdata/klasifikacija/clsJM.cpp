#include "masterdata/klasifikacija/clsJM.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvor = QStringLiteral("BUS.Jedinice_Mere");
}  // namespace

clsJM::~clsJM() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
}

int clsJM::Izlistaj() {
    rsLista = tiho(kIzvor, "Izlistaj", RecordSet(),
                   [&] { return dba_.RunSPReturnRS(QStringLiteral("s_JM_Lista")); });
    return 0;
}

int clsJM::Vidi(int jmId, bool naServeru) {
    rsJedan = tiho(kIzvor, "Vidi", RecordSet(), [&] {
        const QString ime = QStringLiteral("s_JM_Vidi");
        return naServeru ? dba_.RunSPReturnRSZaPrenos(ime, {ceo("@JmId", jmId)})
                         : dba_.RunSPReturnRS(ime, {ceo("@JmId", jmId)});
    });
    return 0;
}

int clsJM::Dodaj(const QString& naziv, const QString& oznaka, bool uPoslovnoj) {
    return prijavi(kIzvor, "Dodaj", 0, [&] {
        const modOpsti::ListaParametara l{tekst("@Naziv", 70, naziv), tekst("@Oznaka", 15, oznaka)};
        const QString ime = QStringLiteral("s_JM_Dodaj");
        return uPoslovnoj ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                          : dba_.RunSPReturnInteger(ime, l);
    });
}

bool clsJM::Izmeni(int jmId, const QString& naziv, const QString& oznaka) {
    return tiho(kIzvor, "Izmeni", false, [&] {
        return dba_.RunSP(QStringLiteral("s_JM_Izmeni"),
                          {ceo("@JmId", jmId), tekst("@Naziv", 70, modFont::WinUUnicode(naziv)),
                           tekst("@Oznaka", 15, oznaka)});
    });
}

bool clsJM::Brisi(int jmId) {
    return tiho(kIzvor, "Brisi", false,
                [&] { return dba_.RunSP(QStringLiteral("s_JM_Brisi"), {ceo("@JmId", jmId)}); });
}

int clsJM::NadjiPoNazivu(const QString& naziv, const QString& oznaka) {
    const int id = tiho(kIzvor, "NadjiPoNazivu", -2, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_JM_Nadji_Po_Nazivu"),
                                       {tekst("@Naziv", 70, naziv), logicki("@BezVelicine", true)});
    });
    if (id == -2) return -1;
    return id > 0 ? id : Dodaj(naziv, oznaka, false);
}

int clsJM::NadjiPoNazivuUPoslovnojJedinici(const QString& naziv, const QString& oznaka) {
    const int id = tiho(kIzvor, "NadjiPoNazivuUPoslovnojJedinici", -2, [&] {
        return dba_.RunSPReturnIntegerZaPrenos(
            QStringLiteral("s_JM_Nadji_Po_Nazivu"),
            {tekst("@Naziv", 70, naziv), logicki("@BezVelicine", false)});
    });
    if (id == -2) return -1;
    return id > 0 ? id : Dodaj(naziv, oznaka, true);
}

}  // namespace zorel

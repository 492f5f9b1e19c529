/*
 * Maintains the cost types of incoming invoices and matches them by mark between the main and the
 * transfer database, since the same type can have a different id in each. Plain adds, changes and
 * deletes go to the general code list object, reads and transfers to stored procedures. A transfer
 * in either direction reads the source type into rsJedno, looks for its mark on the other side and
 * copies the type there when no positive id comes back. Both read methods fill the same rsJedno,
 * so a transfer call replaces whatever type the caller had loaded.
 */
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "purchasing/knjiga/TipoviUlaznihRacuna.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

const char* const kIzvorTipova = "BUS.Tipovi_Ulaznih_Racuna";

QVariantMap vrednostiTipa(int konId, const QString& naziv, const QString& oznaka, bool odbija,
                          int kolona) {
    return {{s("Kon_Id"), konId},
            {s("Tur_NAZIV"), naziv},
            {s("Tur_Oznaka"), oznaka},
            {s("Tur_Odbija_PDV"), odbija},
            {s("Tur_Kolona_U_PK"), kolona}};
}

// The loaded type's values: whether there is one with a mark, and its columns.
struct Tip {
    // Tells that a mark was read, not merely a row: a type with an empty mark has nothing to be
    // matched by and counts as none.
    bool ima = false;
    int konId = 0;
    QString naziv, oznaka;
    bool odbija = false;
    int kolona = 0;
};

Tip procitajTip(const RecordSet& rs) {
    Tip t;
    // A closed or empty set gives the default values, with `ima` false, so callers need not check
    // the set first.
    if (!rs.IsOpen() || rs.Eof()) return t;
    t.konId = rs.value(s("Kon_Id")).toInt();
    t.naziv = modStandardneFunkcije::DajTekstPolja(rs.value(s("Tur_NAZIV")));
    t.oznaka = modStandardneFunkcije::DajTekstPolja(rs.value(s("Tur_Oznaka")));
    t.odbija = modStandardneFunkcije::DajLogickoPolja(rs.value(s("Tur_Odbija_PDV")));
    t.kolona = rs.value(s("Tur_Kolona_U_PK")).toInt();
    t.ima = !t.oznaka.isEmpty();
    return t;
}

// The account is a separate argument because the two directions differ: the copy to the transfer
// database passes the type's own konId, the copy from it passes 0.
DBAccess::Lista parametriDodavanja(const Tip& t, int konId) {
    return {parametri::ceo("@KonId", konId), parametri::tekst("@Naziv", 100, t.naziv),
            parametri::tekst("@Oznaka", 15, t.oznaka), parametri::logicki("@OdbijaPDV", t.odbija),
            parametri::ceo("@KolonaUPK", t.kolona)};
}

}  // namespace

clsTipUlaznogRacuna::clsTipUlaznogRacuna() : cls_(purchasing::knjiga::TipoviUlaznihRacuna()) {}

void clsTipUlaznogRacuna::Izlistaj() {
    try {
        RecordSet rs = dba_.RunSPReturnRS(s("s_Tipovi_Ulaznih_Racuna_Lista"), {parametri::firma()});
        // The result goes through a local set, so a failed call or a closed result leaves the
        // previous list in place.
        if (rs.IsOpen()) rsLista = rs;
    } catch (const std::exception&) {
    }
}

// Errors are swallowed and rsJedno then keeps its earlier type. A caller that must notice a failed
// read has to empty rsJedno first, as the transfer methods do.
void clsTipUlaznogRacuna::Vidi(int turId) {
    try {
        RecordSet rs = dba_.RunSPReturnRS(s("s_Tipovi_Ulaznih_Racuna_Vidi"),
                                          {parametri::firma(), parametri::ceo("@TurId", turId)});
        if (rs.IsOpen()) rsJedno = rs;
    } catch (const std::exception&) {
    }
}

int clsTipUlaznogRacuna::Dodaj(int konId, const QString& naziv, const QString& oznaka,
                               bool odbijaPDV, int kolona) {
    return cls_.Dodaj(vrednostiTipa(konId, naziv, oznaka, odbijaPDV, kolona));
}

int clsTipUlaznogRacuna::Izmeni(int turId, int konId, const QString& naziv, const QString& oznaka,
                                bool odbijaPDV, int kolona) {
    // The list object's true or false becomes -1 or 0 here, so success is the nonzero value and
    // not the row's id.
    return cls_.Izmeni(turId, vrednostiTipa(konId, naziv, oznaka, odbijaPDV, kolona)) ? -1 : 0;
}

bool clsTipUlaznogRacuna::Brisi(int turId) { return cls_.Brisi(turId); }

int clsTipUlaznogRacuna::NadjiTurIdPoOznaci(const QString& oznaka, bool zaPrenos) {
    try {
        const QString ime = s("s_Tipovi_Ulaznih_Racuna_Nadji_Po_Oznaci");
        const DBAccess::Lista p{parametri::tekst("@Oznaka", 15, oznaka)};
        // The same procedure and mark serve both databases; zaPrenos only chooses the connection.
        return zaPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, p) : dba_.RunSPReturnInteger(ime, p);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QLatin1String(kIzvorTipova), s("NadjiTurIdPoOznaci"));
        return 0;
    }
}

int clsTipUlaznogRacuna::NadjiNeodbitniTurIdPoOznaci(const QString& oznaka) {
    try {
        return dba_.RunSPReturnInteger(s("s_Tipovi_Ulaznih_Racuna_Nadji_Neodbitni_Po_Oznaci"),
                                       {parametri::tekst("@Oznaka", 15, oznaka)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QLatin1String(kIzvorTipova), s("NadjiNeodbitniTurIdPoOznaci"));
        return 0;
    }
}

int clsTipUlaznogRacuna::NadjiTurIdNaServeruZaPrenos(int turId, int agnId) {
    if (turId <= 0) return -1;
    // Without this reset a failed Vidi would leave the previous type in rsJedno, and its mark
    // would be matched in place of the requested one.
    rsJedno = RecordSet();
    Vidi(turId);
    if (!procitajTip(rsJedno).ima) return -1;
    const int id = NadjiTurIdPoOznaci(procitajTip(rsJedno).oznaka, true);
    // If local type 7 has the mark "A" and the transfer database holds "A" under id 3, the result
    // is 3 and nothing is added.
    if (id > 0) return id;
    return NapraviTipTroskaNaServeruZaPrenos(turId, agnId);
}

int clsTipUlaznogRacuna::NapraviTipTroskaNaServeruZaPrenos(int turId, int agnId) {
    try {
        // The type is read again because this method can also be called directly, without the
        // search before it.
        rsJedno = RecordSet();
        Vidi(turId);
        const Tip t = procitajTip(rsJedno);
        // Only this direction sends @AgnId, placed ahead of the type's own parameters; the copy in
        // the other direction calls the procedure without it.
        DBAccess::Lista p{parametri::ceo("@AgnId", agnId)};
        for (const auto& x : parametriDodavanja(t, t.konId)) p.push_back(x);
        return dba_.RunSPReturnIntegerZaPrenos(s("s_Tipovi_Ulaznih_Racuna_Dodaj"), p);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QLatin1String(kIzvorTipova),
                                s("NapraviTipTroskaNaServeruZaPrenos"));
        return 0;
    }
}

// Mirrors NadjiTurIdNaServeruZaPrenos with the databases exchanged, but tells a failed read from a
// missing type. A set still closed after the reset and the read gives 0, while an open set without
// a row or mark gives -1. Callers should therefore test for a positive id, not for nonzero.
int clsTipUlaznogRacuna::NadjiTurIdUAgenciji(int turIdPrenos) {
    if (turIdPrenos <= 0) return -1;
    rsJedno = RecordSet();
    VidiNaServeruZaPrenos(turIdPrenos);
    // A read that failed is no missing type: 0, nothing made.
    if (!rsJedno.IsOpen()) return 0;
    if (!procitajTip(rsJedno).ima) return -1;
    const int id = NadjiTurIdPoOznaci(procitajTip(rsJedno).oznaka, false);
    if (id > 0) return id;
    return NapraviTipTroskaUAgenciji(turIdPrenos);
}

int clsTipUlaznogRacuna::NapraviTipTroskaUAgenciji(int turIdPrenos) {
    try {
        rsJedno = RecordSet();
        VidiNaServeruZaPrenos(turIdPrenos);
        return dba_.RunSPReturnInteger(s("s_Tipovi_Ulaznih_Racuna_Dodaj"),
                                       parametriDodavanja(procitajTip(rsJedno), 0));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QLatin1String(kIzvorTipova), s("NapraviTipTroskaUAgenciji"));
        return 0;
    }
}

// The counterpart of Vidi over the transfer connection, with the same swallowed errors; the active
// firm is passed here too.
void clsTipUlaznogRacuna::VidiNaServeruZaPrenos(int turIdPrenos) {
    try {
        RecordSet rs =
            dba_.RunSPReturnRSZaPrenos(s("s_Tipovi_Ulaznih_Racuna_Vidi"),
                                       {parametri::firma(), parametri::ceo("@TurId", turIdPrenos)});
        if (rs.IsOpen()) rsJedno = rs;
    } catch (const std::exception&) {
    }
}

}  // namespace zorel

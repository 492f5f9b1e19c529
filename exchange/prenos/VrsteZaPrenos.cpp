/*
 * Holds the fixed table of document kinds and two registries, of writers and of receivers, keyed
 * by document code. The naming functions turn a kind's row into the table, column and procedure
 * names used for it, falling back on the ledger map where the row leaves a name out. The
 * registries start empty and are filled at registration; a look-up before that finds nothing.
 */
#include "exchange/prenos/VrsteZaPrenos.h"

#include "data/Tekst.h"
#include "ledger/knjizenje/MapaKnjizenja.h"

#include <QHash>
#include <utility>

namespace zorel::prenos {
namespace {

// No subsystem keeps exchange-office documents (no type "MENJ"): that kind is not listed.
constexpr VrstaZaPrenos kVrste[] = {
    {"Ulazni ra~uni", "UR", nullptr, "Zur", true, "Pl_Id", "Zur_Proknjizeno", nullptr, false},
    {"Izlazni ra~uni", "IR", nullptr, "Zir", true, "Pl_Id", "Zir_Proknjizeno", nullptr, false},
    {"Ulazni avansni ra~uni", "AUR", nullptr, "Zua", true, "Pl_Id", nullptr, nullptr, false},
    {"Izlazni avansni ra~uni", "AIR", nullptr, "Zia", true, "Pl_Id", nullptr, nullptr, false},
    {"Knji`na pisma", "PIS", nullptr, "Pis", true, "Pl_Id", nullptr, nullptr, false},
    {"Dnevni pazari", "PAZ", nullptr, "Paz", true, nullptr, nullptr, nullptr, false},
    {"Po~etno stanje", "PS", "Zag_Ps", "Zps", true, nullptr, nullptr, "Zps_Proknjizeno_Fin", false},
    {"Prenosnice", "PREN", nullptr, "Zpren", false, nullptr, nullptr, nullptr, true},
    {"Otpremnice", "OTP", nullptr, "Zo", false, nullptr, "Zo_Proknjizeno_Rob", nullptr, true},
    {"Interne otpremnice", "INOTP", nullptr, "Zio", false, nullptr, nullptr, nullptr, true},
    {"Interne prijemnice", "INPRI", nullptr, "Zip", false, nullptr, nullptr, nullptr, true},
    {"Trebovanja", "TREB", nullptr, "Ztr", false, nullptr, nullptr, nullptr, true},
    {"Predajnica", "PRED", nullptr, "Zpr", false, nullptr, nullptr, nullptr, true},
    {"Radni nalozi", "RN", nullptr, "Znl", false, nullptr, nullptr, nullptr, true},
    {"Nivelacije", "NIV", nullptr, "Zniv", false, nullptr, nullptr, nullptr, true},
    {"Interna trebovanja", "INTR", nullptr, "Zit", false, nullptr, nullptr, nullptr, true},
    {"Rashodi", "RASH", nullptr, "Zrh", false, nullptr, nullptr, nullptr, true},
    {"Vi{kovi", "VIS", nullptr, "Zvi", false, nullptr, nullptr, nullptr, true},
    {"Manjkovi", "MANJ", nullptr, "Zma", false, nullptr, nullptr, nullptr, true},
    {"Povratnice dobavlja~ima:", "ULPOV", "Zu_Pov", "Zup", false, nullptr, nullptr,
     "Zup_Proknjizeno_Fin", true},
    {"Povratnice kupaca:", "IPOV", "Zi_Pov", "Zip", false, nullptr, nullptr, "Zip_Proknjizeno_Fin",
     true},
    {"Prijemnice:", "PRI", nullptr, "Zup", false, nullptr, "Zup_Proknjizeno", nullptr, true},
    {"Izvodi:", "I", nullptr, "Ziz", false, nullptr, nullptr, nullptr, true},
    {"Maloprodajni ra~uni", "MPR", "Zim_Rac", "Zim", false, nullptr, "Zim_Proknjizeno",
     "Zim_Preneto", true},
};

// Built on first use, so registration does not depend on the order in which static objects are
// initialised.
QHash<QString, Pisac>& pisci() {
    static QHash<QString, Pisac> h;
    return h;
}

}  // namespace

std::span<const VrstaZaPrenos> vrsteZaPrenos() { return kVrste; }

// The code is trimmed, so one padded with blanks ("UR  ") still finds its row. The pointer leads
// into the constant table and stays valid for the whole run.
const VrstaZaPrenos* vrstaZaPrenos(const QString& oznaka) {
    for (const VrstaZaPrenos& v : kVrste)
        if (oznaka.trimmed() == QLatin1String(v.oznaka)) return &v;
    return nullptr;
}

// "PS" gives "Zag_Ps" from its own row, while "UR" has no table there and asks the ledger map. The
// result is empty when the map has no entry either.
QString tabela(const VrstaZaPrenos& v) {
    if (v.tabela) return s(v.tabela);
    const auto m = MapaKnjizenja::nadji(s(v.oznaka));
    return m ? m->tabela : QString();
}

QString kljuc(const VrstaZaPrenos& v) { return s(v.prefiks) + s("_Id"); }

// "UR" gives Zur_Br_Dok, "PAZ" gives Paz_Red_Br.
QString brojDokumenta(const VrstaZaPrenos& v) {
    const QString o = s(v.oznaka);
    return s(v.prefiks) + (o == s("PAZ") || o == s("PS") ? s("_Red_Br") : s("_Br_Dok"));
}

// The row's own mark wins over the ledger map: "MPR" gives Zim_Preneto without the map being
// asked. An empty result means that no mark is known.
QString oznakaPoslatog(const VrstaZaPrenos& v) {
    if (v.oznakaPoslatog) return s(v.oznakaPoslatog);
    const auto m = MapaKnjizenja::nadji(s(v.oznaka));
    return m ? m->proknjizeno : QString();
}

QString imeListe(const VrstaZaPrenos& v) { return s("s_") + tabela(v) + s("_Lista_Za_Prenos"); }

// The code is stored as given, while pisac trims the one it looks for, so a writer registered
// under a padded code would never be found. The returned writer can be passed back in to restore
// the earlier state; if there was none it is empty, and passing it back removes the entry.
Pisac postaviPisca(const QString& oznaka, Pisac p) {
    Pisac staro = pisci().value(oznaka);
    // An empty function is never stored, so a pointer from pisac can be called without a further
    // check.
    if (p)
        pisci().insert(oznaka, std::move(p));
    else
        pisci().remove(oznaka);
    return staro;
}

// The pointer leads into the hash and may dangle after the next postaviPisca; use it at once and
// do not keep it.
const Pisac* pisac(const QString& oznaka) {
    const auto i = pisci().constFind(oznaka.trimmed());
    return i == pisci().constEnd() ? nullptr : &i.value();
}

namespace {
QHash<QString, Prijemnik>& prijemnici() {
    static QHash<QString, Prijemnik> h;
    return h;
}
}  // namespace

// Works as postaviPisca does, on a separate registry: a code may have a writer and no receiver, or
// the reverse.
Prijemnik postaviPrijemnika(const QString& oznaka, Prijemnik p) {
    Prijemnik staro = prijemnici().value(oznaka);
    if (p)
        prijemnici().insert(oznaka, std::move(p));
    else
        prijemnici().remove(oznaka);
    return staro;
}

// The same limit holds as for pisac: the pointer is good until the registry next changes.
const Prijemnik* prijemnik(const QString& oznaka) {
    const auto i = prijemnici().constFind(oznaka.trimmed());
    return i == prijemnici().constEnd() ? nullptr : &i.value();
}

}  // namespace zorel::prenos

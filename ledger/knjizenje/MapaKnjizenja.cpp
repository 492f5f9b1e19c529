/*
 * Answers which header table, id column and posted flag belong to a document code. A lookup goes
 * through the constant table first and then through the entries added at run time, so a fixed code
 * can never be shadowed. The added entries live in one registry shared by the whole process,
 * filled by registruj and emptied by odjavi.
 */
#include "ledger/knjizenje/MapaKnjizenja.h"

#include "data/Dijalekt.h"
#include "data/Upisnik.h"

namespace zorel::MapaKnjizenja {
namespace {

struct Unos {
    const char* kod;
    const char* tabela;
    const char* kljuc;
    // Written out per code because it does not follow from the key's prefix: "I" has
    // Ziz_Proknjizeno and "OP" has Op_Proknjizen_Fin.
    const char* proknjizeno;
};

// The codes that reach the engine, with the header table their Dokument row names.
constexpr Unos kFiksni[] = {
    {"AIR", "Zia_Rac", "Zia_Id", "Zia_Proknjizeno_Fin"},
    {"AUR", "Zua_Rac", "Zua_Id", "Zua_Proknjizeno_Fin"},
    {"B", "Zag_Blag", "Zblg_Id", "Zblg_Proknjizeno_Fin"},
    {"I", "Zag_Izv", "Ziz_Id", "Ziz_Proknjizeno"},
    {"INOTP", "Zint_Otp", "Zio_Id", "Zio_Proknjizeno_Fin"},
    {"INPRI", "Zint_Pri", "Zip_Id", "Zip_Proknjizeno_Fin"},
    {"INTR", "Zint_Treb", "Zit_Id", "Zit_Proknjizeno_Fin"},
    {"IR", "Zi_Rac", "Zir_Id", "Zir_Proknjizeno_Fin"},
    {"KOMP", "Zag_Komp", "Zkp_Id", "Zkp_Proknjizeno_Fin"},
    {"KRE", "Krediti", "Kre_Id", "Kre_Proknjizeno_Fin"},
    {"MANJ", "Zag_Manjak", "Zma_Id", "Zma_Proknjizeno_Fin"},
    {"NIV", "Zag_Niv", "Zniv_Id", "Zniv_Proknjizeno_Fin"},
    {"OKR", "Zag_Obracuni_Kursnih_Razlika", "Zokr_Id", "Zokr_Proknjizeno_Fin"},
    {"OP", "Obracuni_Plata", "Op_Id", "Op_Proknjizen_Fin"},
    {"OTP", "Zi_Otp", "Zo_Id", "Zo_Proknjizeno_Fin"},
    {"PAZ", "Pazar", "Paz_Id", "Paz_Proknjizeno_Fin"},
    {"PDV", "Zag_Obr_PDV", "Zop_Id", "Zop_Proknjizeno_Fin"},
    {"PIS", "Pisma", "Pis_Id", "Pis_Proknjizeno_Fin"},
    {"PRED", "Zag_Pred", "Zpr_Id", "Zpr_Proknjizeno_Fin"},
    {"PREN", "Zag_Pren", "Zpren_Id", "Zpren_Proknjizeno_Fin"},
    {"PRI", "Zu_Pri", "Zup_Id", "Zup_Proknjizeno_Fin"},
    {"RASH", "Zag_Rash", "Zrh_Id", "Zrh_Proknjizeno_Fin"},
    {"REV", "Zag_Rev", "Zrv_Id", "Zrv_Proknjizeno_Fin"},
    {"RN", "Zag_Nal", "Znl_Id", "Znl_Proknjizeno_Fin"},
    {"TREB", "Zag_Treb", "Ztr_Id", "Ztr_Proknjizeno_Fin"},
    {"UR", "Zu_Rac", "Zur_Id", "Zur_Proknjizeno_Fin"},
    {"VIS", "Zag_Visak", "Zvi_Id", "Zvi_Proknjizeno_Fin"},
    {"ZP", "Zbirna_Prenosnica", "Zp_Id", "Zp_Proknjizeno_Fin"},
};

// The comparison is case-sensitive and does no trimming, so callers pass a trimmed code: " PRI "
// is found only after trimming, "pri" not at all.
const Unos* fiksni(const QString& kod) {
    for (const Unos& u : kFiksni)
        if (kod == QLatin1String(u.kod)) return &u;
    return nullptr;
}

// Built on first use, so a registration made during static initialization already finds it ready.
Upisnik<QString, Zaglavlje, kljuc::Obrezan>& dodati() {
    static Upisnik<QString, Zaglavlje, kljuc::Obrezan> d(QStringLiteral("MapaKnjizenja"));
    return d;
}

}  // namespace

std::optional<Zaglavlje> nadji(const QString& kod) {
    const QString k = kod.trimmed();
    if (const Unos* u = fiksni(k))
        return Zaglavlje{QLatin1String(u->tabela), QLatin1String(u->kljuc),
                         QLatin1String(u->proknjizeno)};
    const Zaglavlje* z = dodati().nadji(k);
    if (!z) return std::nullopt;
    // Returned as a copy, which stays valid after odjavi removes the entry.
    return *z;
}

QStringList fiksniKodovi() {
    QStringList l;
    for (const Unos& u : kFiksni) l << QLatin1String(u.kod);
    return l;
}

bool registruj(const QString& kod, const Zaglavlje& z) {
    const QString k = kod.trimmed();
    // The names end up in SQL text, so an entry with any name that is not plain is refused before
    // it reaches the registry.
    if (k.isEmpty() || fiksni(k) || !Dijalekt::jeIme(z.tabela) || !Dijalekt::jeIme(z.kljuc) ||
        !Dijalekt::jeIme(z.proknjizeno))
        return false;
    dodati().registruj(k, z);
    return true;
}

// Reaches only the added entries; a fixed code stays known.
void odjavi(const QString& kod) { dodati().odjavi(kod); }

}  // namespace zorel::MapaKnjizenja

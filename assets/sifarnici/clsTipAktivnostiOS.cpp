/*
 * Keeps the activity types through cls_ and their allowed status changes through procedures called
 * directly on dba_. Both kinds of list end up in the one rsLista, so a caller must finish with one
 * before asking for the other. A type's flags travel as an array matched to column names by
 * position alone.
 */
#include "assets/sifarnici/clsTipAktivnostiOS.h"

#include "assets/sifarnici/Sifarnici.h"
#include "core/Parametri.h"
#include "core/PoziviClana.h"

namespace zorel {

using namespace parametri;

namespace {

const QString kIzvorTipa = QStringLiteral("BUS.Tipovi aktivnosti");

// Index i of the flags goes under name i of koloneOznaka: with only oznake[5] true,
// Taos_Amortizacija is true and the other six are sent as false. No flag is ever left out of the
// map.
QVariantMap tip(const QString& naziv, const clsTipAktivnostiOS::Oznake& oznake) {
    QVariantMap v{{QStringLiteral("Taos_Naziv"), naziv}};
    for (size_t i = 0; i < oznake.size(); ++i)
        v[QLatin1String(clsTipAktivnostiOS::koloneOznaka()[i])] = oznake[i];
    return v;
}

}  // namespace

// The order here must stay that of Oznake; moving a name would store callers' flags in the wrong
// column with no error. The array is static, so the returned reference stays valid.
const std::array<const char*, 7>& clsTipAktivnostiOS::koloneOznaka() {
    static const std::array<const char*, 7> k{"Taos_Smanjuje_Kolicinu",
                                              "Taos_Povecava_Kolicinu",
                                              "Taos_Nabavna_Vrednost",
                                              "Taos_Otpisana_Vrednost",
                                              "Taos_Trenutna_Vrednost",
                                              "Taos_Amortizacija",
                                              "Taos_Poreski"};
    return k;
}

clsTipAktivnostiOS::clsTipAktivnostiOS() : cls_(assets::kTipoviAktivnostiOS) {}

// Takes the id of the status change itself, not that of the activity type.
bool clsTipAktivnostiOS::BrisiMogucuPromenuStatusa(int lngMpsId) {
    return modOpsti::Tiho(kIzvorTipa, "BrisiMogucuPromenuStatusa", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Moguce_Promene_Statusa_Brisi"),
                          {ceo(QStringLiteral("@MpsId"), lngMpsId)});
    });
}

int clsTipAktivnostiOS::DodajMogucuPromenuStatusa(int lngTaosId, int lngStosIdIzvor,
                                                  int lngStosIdPonor) {
    return modOpsti::Prijavljeno(kIzvorTipa, "DodajMogucuPromenuStatusa", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Moguce_Promene_Statusa_Dodaj"),
                                       {ceo(QStringLiteral("@TaosId"), lngTaosId),
                                        ceo(QStringLiteral("@StosIdIzvor"), lngStosIdIzvor),
                                        ceo(QStringLiteral("@StosIdPonor"), lngStosIdPonor)});
    });
}

void clsTipAktivnostiOS::IzlistajMogucePromeneStatusa(int lngTaosId) {
    // With the old rsLista as fallback, a failed call can leave a list of types here instead of
    // status changes.
    rsLista = modOpsti::Tiho(kIzvorTipa, "IzlistajMogucePromeneStatusa", rsLista, [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Moguce_Promene_Statusa_Lista"),
                                  {ceo(QStringLiteral("@TaosId"), lngTaosId)});
    });
}

void clsTipAktivnostiOS::Izlistaj() {
    cls_.Izlistaj();
    rsLista = cls_.rsLista;
}

void clsTipAktivnostiOS::Vidi(int lngTaosId) {
    cls_.Vidi(lngTaosId);
    rsJedno = cls_.rsJedno;
}

int clsTipAktivnostiOS::Dodaj(const QString& strNaziv, const Oznake& oznake) {
    // A name of 60 characters is stored from its first 50; Izmeni hands its name on uncut.
    return cls_.Dodaj(tip(strNaziv.left(50), oznake));
}

bool clsTipAktivnostiOS::Izmeni(int lngTaosId, const QString& strNaziv, const Oznake& oznake) {
    return cls_.Izmeni(lngTaosId, tip(strNaziv, oznake));
}

bool clsTipAktivnostiOS::Brisi(int lngTaosId) { return cls_.Brisi(lngTaosId); }

}  // namespace zorel

/*
 * Runs the stored procedures for payment-order kinds and templates and keeps their results in the
 * object. The reading members put their set into rsLista or rsJedno through zameni(), so each call
 * replaces the previous result and its return value says nothing about success. The writing
 * members share one parameter list and report through their return value instead. Printing and the
 * e-banking file are members of the same class, built on the empty recordset made here.
 */
#include "finance/virmani/clsVirman.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"

namespace zorel {
namespace {

#define S QStringLiteral

const QString kIzvorVirmaniVirman = S("BUS.Virmani");

using parametri::ceo;
using parametri::tekst;

// Shared by Dodaj() and Izmeni(), so a template field added here reaches both procedures, which
// then both have to accept it.
DBAccess::Lista vrednostiVirmaniVirman(int vvId, int plId, int trId, int opsId, int gkrId,
                                       int viflId, const QString& sifra, const QString& model,
                                       const QString& poziv, bool poGrupama) {
    return {ceo("@VvId", vvId),
            ceo("@PlId", plId),
            ceo("@TrId", trId),
            ceo("@OpsId", opsId),
            ceo("@GkrId", gkrId),
            ceo("@ViflId", viflId),
            tekst("@SifraPlacanja", 5, sifra),
            tekst("@BrojModela", 5, model),
            tekst("@PozivNaBroj", 50, poziv),
            parametri::logicki("@PoGrupama", poGrupama)};
}

// Takes the new set by value and leaves its cursor on the first row. A set that is not open is
// replaced by a fresh closed one, so after a failed call the rows of an earlier one are gone.
void zameni(RecordSet& cilj, RecordSet rs) {
    if (rs.IsOpen() && rs.RecordCount() > 0) rs.MoveFirst();
    cilj = rs.IsOpen() ? std::move(rs) : RecordSet();
}

}  // namespace

clsVirman::clsVirman(QObject* parent) : QObject(parent) {}

clsVirman::~clsVirman() {
    rsLista.Close();
    rsJedno.Close();
}

// Returns 0 in either case; whether the call worked shows in rsLista.IsOpen(). The same holds for
// Izlistaj(), and for Vidi() with rsJedno.
int clsVirman::IzlistajVrste() {
    zameni(rsLista, dba_.RunSPReturnRS(S("s_Vrste_Virmana_Lista")));
    return 0;
}

int clsVirman::Izlistaj() {
    zameni(rsLista, dba_.RunSPReturnRS(S("s_Virmani_Lista")));
    return 0;
}

int clsVirman::Vidi(int vId) {
    zameni(rsJedno, dba_.RunSPReturnRS(S("s_Virmani_Vidi"), {ceo("@VId", vId)}));
    return 0;
}

// An exception from the call is caught and reported here, so callers see a 0 rather than the
// exception.
int clsVirman::Dodaj(int vvId, int plId, int trId, int opsId, int gkrId, int viflId,
                     const QString& sifra, const QString& model, const QString& poziv,
                     bool poGrupama) {
    try {
        return dba_.RunSPReturnInteger(
            S("s_Virmani_Dodaj"), vrednostiVirmaniVirman(vvId, plId, trId, opsId, gkrId, viflId,
                                                         sifra, model, poziv, poGrupama));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorVirmaniVirman, S("Dodaj"));
        return 0;
    }
}

// The id is put in front of the shared list, the one parameter that Dodaj() does not send.
int clsVirman::Izmeni(int vId, int vvId, int plId, int trId, int opsId, int gkrId, int viflId,
                      const QString& sifra, const QString& model, const QString& poziv,
                      bool poGrupama) {
    DBAccess::Lista l = vrednostiVirmaniVirman(vvId, plId, trId, opsId, gkrId, viflId, sifra, model,
                                               poziv, poGrupama);
    l.prepend(ceo("@VId", vId));
    return dba_.RunSP(S("s_Virmani_Izmeni"), l) ? -1 : 0;
}

int clsVirman::Brisi(int vId) {
    return dba_.RunSP(S("s_Virmani_Brisi"), {ceo("@VId", vId)}) ? -1 : 0;
}

// stampaj() adds its rows by position, so a column inserted or moved here needs the same change in
// its value list. Iznos is a number and Hitno a boolean; the other 13 columns are text.
RecordSet clsVirman::Formiraj_Rs_Za_Virman() {
    const auto t = [](const char* ime, int sirina) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adVarWChar, sirina};
    };
    return RecordSet::napravi({t("Duznik", 100),
                               t("Svrha", 200),
                               t("Primalac", 100),
                               t("Mesto", 100),
                               t("Sifra_Placanja", 10),
                               t("Valuta", 20),
                               {S("Iznos"), AdoTip::adDouble, 8},
                               t("Racun_Duznika", 50),
                               t("Broj_Modela_Duznika", 10),
                               t("Poziv_Na_Broj_Duznika", 50),
                               t("Racun_Primaoca", 50),
                               t("Broj_Modela_Primaoca", 50),
                               t("Poziv_Na_Broj_Primaoca", 50),
                               t("Datum_Valute", 20),
                               {S("Hitno"), AdoTip::adBoolean, 1}});
}

// Overwrites rsJedno, the same set Vidi() fills. If several templates match, the cursor stands on
// the first; if none does, the set is open but has no rows.
int clsVirman::NadjiVirmanZaVOIIsplatu(const QString& naziv, int viflId) {
    zameni(rsJedno,
           dba_.RunSPReturnRS(S("s_Virmani_Nadji_Za_VOI_Isplatu"),
                              {parametri::tekstBezSecenja("@Naziv", 100, naziv, AdoTip::adVarChar),
                               ceo("@ViflId", viflId)}));
    return 0;
}

}  // namespace zorel

#undef S

/*
 * Runs the stored procedures for operations and their links to phases. Public methods only build
 * the parameter list; citaj, dodaj and izvrsi make the call and decide whether an error is
 * reported or kept quiet. Each read replaces one of the three public recordsets, so a caller must
 * take what it needs before reading the same kind again.
 */
#include "production/sifarnici/clsOperacije.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {

using namespace parametri;

namespace {

const QString kIzvorOperacije = QStringLiteral("BUS.Operacije");

// Shared by Dodaj and Izmeni so both procedures receive the same seven values. The text widths are
// those of the dialog's edit fields.
DBAccess::Lista podaci(int jmId, const QString& sifra, const QString& naziv, double cena,
                       const QString& opis, bool fiksan, double norma) {
    return {ceo("@JmId", jmId),   tekst("@Sifra", 3, sifra), tekst("@Naziv", 50, naziv),
            broj("@Cena", cena),  tekst("@Opis", 255, opis), logicki("@Fiksan", fiksan),
            broj("@Norma", norma)};
}

}  // namespace

// All three are closed, whether or not the matching read was ever made.
clsOperacije::~clsOperacije() {
    for (RecordSet* rs : {&rsLista, &rsJedno, &rsFAZE}) modStandardneFunkcije::ZatvoriRs(*rs);
}

// The result always replaces rs. A failed read is kept quiet and leaves the empty RecordSet()
// given as fallback, not the previous record, which is why Procitaj in the dialog tests IsOpen.
void clsOperacije::citaj(RecordSet& rs, const char* procedura, const DBAccess::Lista& l) {
    rs = modOpsti::Tiho(kIzvorOperacije, procedura, RecordSet(),
                        [&] { return dba_.RunSPReturnRS(QLatin1String(procedura), l); });
}

int clsOperacije::dodaj(const char* clan, const char* procedura, const DBAccess::Lista& l) {
    // Errors are reported here and 0 is the fallback, so callers treat results below 1 as no new
    // row.
    return modOpsti::Prijavljeno(kIzvorOperacije, clan, 0, [&] {
        return dba_.RunSPReturnInteger(QLatin1String(procedura), l);
    });
}

bool clsOperacije::izvrsi(const char* clan, const char* procedura, const DBAccess::Lista& l,
                          bool prijavi) {
    // The call is the same either way; prijavi decides only who tells the user. Izmeni passes
    // true, while both deletes pass false and leave the bool to the caller.
    const auto poziv = [&] { return dba_.RunSP(QLatin1String(procedura), l); };
    return prijavi ? modOpsti::Prijavljeno(kIzvorOperacije, clan, false, poziv)
                   : modOpsti::Tiho(kIzvorOperacije, clan, false, poziv);
}

void clsOperacije::IzlistajFaze(int lngOpId) {
    citaj(rsFAZE, "s_Operacije_Faze_Lista", {ceo("@OpId", lngOpId)});
}

void clsOperacije::Izlistaj(int lngFzId) {
    citaj(rsLista, "s_Operacije_Lista", {ceo("@FzId", lngFzId)});
}

void clsOperacije::Vidi(int lngOpId) {
    citaj(rsJedno, "s_Operacije_Vidi", {ceo("@OpId", lngOpId)});
}

int clsOperacije::Dodaj(int lngJmId, const QString& strSifra, const QString& strNaziv,
                        double dblCena, const QString& strOpis, bool blnFiksan, double dblNorma) {
    return dodaj("Dodaj", "s_Operacije_Dodaj",
                 podaci(lngJmId, strSifra, strNaziv, dblCena, strOpis, blnFiksan, dblNorma));
}

bool clsOperacije::Izmeni(int lngOpId, int lngJmId, const QString& strSifra,
                          const QString& strNaziv, double dblCena, const QString& strOpis,
                          bool blnFiksan, double dblNorma) {
    DBAccess::Lista l = podaci(lngJmId, strSifra, strNaziv, dblCena, strOpis, blnFiksan, dblNorma);
    // The key goes in front of the shared values, which podaci leaves without an id because an add
    // has none yet.
    l.prepend(ceo("@OpId", lngOpId));
    return izvrsi("Izmeni", "s_Operacije_Izmeni", l, true);
}

bool clsOperacije::Brisi(int lngOpId) {
    return izvrsi("Brisi", "s_Operacije_Brisi", {ceo("@OpId", lngOpId)}, false);
}

// Takes the id of the link, not of the phase, so the phase itself and its links to other
// operations are not addressed.
bool clsOperacije::BrisiFazu(int lngOfId) {
    return izvrsi("BrisiFazu", "s_Operacije_Brisi_Fazu", {ceo("@OfId", lngOfId)}, false);
}

// The result is the new link's id, which the dialog uses to select the added row.
int clsOperacije::DodajFazu(int lngOpId, int lngFzId) {
    return dodaj("DodajFazu", "s_Operacije_Dodaj_Fazu",
                 {ceo("@OpId", lngOpId), ceo("@FzId", lngFzId)});
}

}  // namespace zorel

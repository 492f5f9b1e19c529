/*
 * Turns each call into a list of named parameters and runs the matching procedure from
 * procedures.cpp through dba_. Reads go through citaj, which replaces one of the four public
 * record sets; inserts go through dodaj and give an id; changes and deletions go through izvrsi
 * and give success or failure. Both lists of bills fill rsZlista, so a caller must finish with one
 * before asking for the other.
 */
#include "production/sastavnice/clsSastavnica.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"

namespace zorel {

using namespace parametri;

namespace {

const QString kIzvorSastavnica = QStringLiteral("BUS.Sastavnica");

using parametri::firma;

// Holds the parameters that adding and changing a bill share; the caller puts the firm or the
// bill's id in front. Without the @, the names are the ones the procedures read, so a renamed
// parameter must change in both places.
DBAccess::Lista zaglavljeSastavnica(int robId, int redBr, double kolicina, const QString& naziv,
                                    const QString& napomena, bool tajna) {
    return {ceo("@RobId", robId),
            ceo("@RedBr", redBr),
            broj("@Kolicina", kolicina),
            tekst("@Naziv", 100, naziv),
            tekst("@Napomena", 250, napomena),
            logicki("@PoslovnaTajna", tajna)};
}

// Shared by adding and changing a line; the caller puts in front the bill's id for a new line, or
// the line's own id for a change.
DBAccess::Lista stavkaSastavnica(int robId, int opId, int redBr, double kolicina, double skart) {
    return {ceo("@RobId", robId), ceo("@OpId", opId), ceo("@RedBr", redBr),
            broj("@Kolicina", kolicina), broj("@SkartProcenat", skart)};
}

}  // namespace

// The body runs before any member is destroyed, so the sets are closed while dba_ still exists.
// Without it they would outlive dba_, which is declared last and destroyed first.
clsSastavnica::~clsSastavnica() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

// The empty RecordSet is the fallback result, so a failed read clears the rows of the previous one
// instead of leaving them to be taken for the new answer.
void clsSastavnica::citaj(RecordSet& rs, const char* procedura, const DBAccess::Lista& l) {
    rs = modOpsti::Tiho(kIzvorSastavnica, procedura, RecordSet(),
                        [&] { return dba_.RunSPReturnRS(QLatin1String(procedura), l); });
}

// Both 0 and -1 can come back without a new row to refer to, so only a result above 0 is an id.
int clsSastavnica::dodaj(const char* procedura, const DBAccess::Lista& l) {
    return modOpsti::Prijavljeno(kIzvorSastavnica, "Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(QLatin1String(procedura), l);
    });
}

bool clsSastavnica::izvrsi(const char* procedura, const DBAccess::Lista& l) {
    return modOpsti::Tiho(kIzvorSastavnica, procedura, false,
                          [&] { return dba_.RunSP(QLatin1String(procedura), l); });
}

bool clsSastavnica::Brisi(int lngZsId) {
    return izvrsi("s_Zag_Sast_Brisi", {ceo("@ZsId", lngZsId)});
}

int clsSastavnica::Dodaj(int lngRobId, int lngRedBr, double dblKolicina, const QString& strNaziv,
                         const QString& strNapomena, bool blnPoslovnaTajna) {
    DBAccess::Lista l = zaglavljeSastavnica(lngRobId, lngRedBr, dblKolicina, strNaziv, strNapomena,
                                            blnPoslovnaTajna);
    // The firm is given only when a bill is added; Izmeni finds the bill by its id alone.
    l.prepend(firma());
    return dodaj("s_Zag_Sast_Dodaj", l);
}

bool clsSastavnica::Izmeni(int lngZsId, int lngRobId, int lngRedBr, double dblKolicina,
                           const QString& strNaziv, const QString& strNapomena,
                           bool blnPoslovnaTajna) {
    DBAccess::Lista l = zaglavljeSastavnica(lngRobId, lngRedBr, dblKolicina, strNaziv, strNapomena,
                                            blnPoslovnaTajna);
    l.prepend(ceo("@ZsId", lngZsId));
    return izvrsi("s_Zag_Sast_Izmeni", l);
}

// The right to see secret bills is read from the session at each call, so the caller cannot pass
// it.
void clsSastavnica::Izlistaj(int lngRobId) {
    citaj(rsZlista, "s_Zag_Sast_Lista",
          {firma(), ceo("@RobId", lngRobId),
           logicki("@VidetiITajnovite", sesija().blnVidetiTajnovite)});
}

void clsSastavnica::IzlistajZaProveru(int lngRobId) {
    citaj(rsZlista, "s_Zag_Sast_Lista_Za_Proveru", {firma(), ceo("@RobId", lngRobId)});
}

void clsSastavnica::Vidi(int lngZsId) {
    citaj(rsZJedno, "s_Zag_Sast_Vidi", {ceo("@ZsId", lngZsId)});
}

bool clsSastavnica::BrisiStavku(int lngSsId) {
    return izvrsi("s_Stv_Sast_Brisi", {ceo("@SsId", lngSsId)});
}

int clsSastavnica::DodajStavku(int lngZsId, int lngRobId, int lngOpId, int lngRedBr,
                               double dblKolicina, double dblSkartProcenat) {
    DBAccess::Lista l =
        stavkaSastavnica(lngRobId, lngOpId, lngRedBr, dblKolicina, dblSkartProcenat);
    l.prepend(ceo("@ZsId", lngZsId));
    return dodaj("s_Stv_Sast_Dodaj", l);
}

// The bill's id is not among the parameters, so a changed line stays in its bill.
bool clsSastavnica::IzmeniStavku(int lngSsId, int lngRobId, int lngOpId, int lngRedBr,
                                 double dblKolicina, double dblSkartProcenat) {
    DBAccess::Lista l =
        stavkaSastavnica(lngRobId, lngOpId, lngRedBr, dblKolicina, dblSkartProcenat);
    l.prepend(ceo("@SsId", lngSsId));
    return izvrsi("s_Stv_Sast_Izmeni", l);
}

void clsSastavnica::IzlistajStavke(int lngZsId) {
    citaj(rsSlista, "s_Stv_Sast_Lista", {ceo("@ZsId", lngZsId)});
}

void clsSastavnica::VidiStavku(int lngSsId) {
    citaj(rsSJedno, "s_Stv_Sast_Vidi", {ceo("@SsId", lngSsId)});
}

// An error gives 0.0, the same value as a product without a bill, so callers treat both as no cost
// price.
double clsSastavnica::DajCenuKostanja(int lngRobId, double dblKolicina) {
    return modOpsti::Prijavljeno(kIzvorSastavnica, "DajCenuKostanja", 0.0, [&] {
        return dba_.RunSPReturnDouble(
            QStringLiteral("s_Stv_Sast_Daj_Cenu_Kostanja"),
            {firma(), ceo("@RobId", lngRobId), broj("@Kolicina", dblKolicina)});
    });
}

}  // namespace zorel

/*
 * Keeps the four record sets of a stock document from construction to closing, runs procedures
 * that return a set, and turns the header loaded in rsZJedno into the Knjizenje::Dokument used for
 * posting.
 */
#include "stock/dnevnik/DokumentLagera.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {

DokumentLagera::DokumentLagera(const Opis& opis)
    : rsZlista(RecordSet::napravi({})),
      rsZJedno(RecordSet::napravi({})),
      rsSlista(RecordSet::napravi({})),
      rsSJedno(RecordSet::napravi({})),
      opis_(opis) {}

DokumentLagera::~DokumentLagera() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool DokumentLagera::zaglavlje(int id, Knjizenje::Dokument& dok) {
    // Tested before dok is touched, so the caller's document stays unchanged when there is no
    // header.
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    const auto polje = [&](const char* kolona) { return rsZJedno.value(QLatin1String(kolona)); };
    // Starts from a fresh value so that nothing from an earlier use of dok remains.
    dok = Knjizenje::Dokument();
    dok.kod = QLatin1String(opis_.kod);
    dok.id = id;
    dok.redBr = klasifikacija::ceoPolja(rsZJedno, opis_.redBr);
    dok.datum = modStandardneFunkcije::DajDatumPolja(polje(opis_.datum));
    dok.proknjizeno = modStandardneFunkcije::DajLogickoPolja(polje(opis_.proknjizeno));
    return true;
}

RecordSet DokumentLagera::skup(const QString& ime, const modOpsti::ListaParametara& l) {
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(ime, p);
    RecordSet rs = std::move(p.skup());
    // A procedure that gave no set leaves a closed one; the replacement lets callers read the
    // result without testing for that.
    if (!rs.IsOpen()) rs = RecordSet::napravi({});
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel

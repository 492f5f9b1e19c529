/*
 * Carries depreciation calculation headers between callers and the s_ZOOS_ procedures. Each method
 * builds a parameter list, runs one procedure through the shared dba_ and wraps that call in
 * modOpsti::Tiho or modOpsti::Prijavljeno, which supplies the result after an error. The list
 * readers meet in lista, the one-id actions in tiho, and both writers take their values from
 * vrednostiZaglavlja.
 */
#include "assets/obracun/clsZOOS_DAL.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"

namespace zorel {

using namespace parametri;

namespace {

#define S QStringLiteral

const QString kIzvorZoosDal = S("DAL.Zaglavlja_Obracuna_OS");

ListaParametara vrednostiZaglavlja(const ZaglavljeObracunaOS& z) {
    return {ceo("@VroId", z.lngVroId),
            ceo("@Rbr", z.lngRbr),
            tekst("@BrDok", 15, z.strBrDok),
            datum("@Mesec", z.dtMesec),
            datum("@Datum", z.dtDatum),
            broj("@ProsecnaPlata", z.dblProsecnaPlata),
            tekst("@Napomena", 150, z.strNapomena)};
}

}  // namespace

RecordSet clsZOOS_DAL::IzlistajVrste() {
    return modOpsti::Tiho(QString(), "IzlistajVrste", RecordSet(),
                          [&] { return dba_.RunSPReturnRS(S("s_ZOOS_Lista_Vrsta")); });
}

// The procedure tests each flag with <> 0 and joins them by OR, so -1 and 1 select alike: (-1, 0)
// gives the accounting headers, (-1, -1) those in either book, (0, 0) no rows.
RecordSet clsZOOS_DAL::lista(int knjigovodstveni, int poreski) {
    return modOpsti::Tiho(QString(), "Izlistaj", RecordSet(), [&] {
        return dba_.RunSPReturnRS(
            S("s_ZOOS_Lista"),
            {firma(), ceo("@Knjigovodstveni", knjigovodstveni), ceo("@Poreski", poreski)});
    });
}

RecordSet clsZOOS_DAL::Izlistaj(bool blnKnjigovodstveni, bool blnPoreski) {
    return lista(blnKnjigovodstveni ? -1 : 0, blnPoreski ? -1 : 0);
}

RecordSet clsZOOS_DAL::IzlistajMRS() { return lista(1, 0); }
RecordSet clsZOOS_DAL::IzlistajPoreski() { return lista(0, 1); }

RecordSet clsZOOS_DAL::Vidi(int lngZoosId) {
    return modOpsti::Tiho(QString(), "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_ZOOS_Vidi"), {ceo("@ZoosId", lngZoosId)});
    });
}

// Returns the new Zoos_Id; the procedure itself answers -1 when its insert yields no id, so only a
// positive result names a header.
int clsZOOS_DAL::Dodaj(const ZaglavljeObracunaOS& z, bool blnKnjigovodstveni, bool blnPoreski) {
    return modOpsti::Prijavljeno(kIzvorZoosDal, "Dodaj", 0, [&] {
        ListaParametara l{firma()};
        l << vrednostiZaglavlja(z);
        l << logicki("@Knjigovodstveni", blnKnjigovodstveni) << logicki("@Poreski", blnPoreski);
        return dba_.RunSPReturnInteger(S("s_ZOOS_Dodaj"), l);
    });
}

// Neither the firm nor the book flags are sent, so a header keeps those it was added with.
bool clsZOOS_DAL::Izmeni(int lngZoosId, const ZaglavljeObracunaOS& z) {
    return modOpsti::Prijavljeno(kIzvorZoosDal, "Izmeni", false, [&] {
        ListaParametara l{ceo("@ZoosId", lngZoosId)};
        l << vrednostiZaglavlja(z);
        return dba_.RunSP(S("s_ZOOS_Izmeni"), l);
    });
}

// The procedure's name also serves as the name handed to Tiho.
bool clsZOOS_DAL::tiho(const char* procedura, int lngZoosId) {
    return modOpsti::Tiho(QString(), procedura, false, [&] {
        return dba_.RunSP(QLatin1String(procedura), {ceo("@ZoosId", lngZoosId)});
    });
}

bool clsZOOS_DAL::Brisi(int lngZoosId) { return tiho("s_ZOOS_Brisi", lngZoosId); }
bool clsZOOS_DAL::Proknjizi(int lngZoosId) { return tiho("s_ZOOS_Proknjizi", lngZoosId); }
bool clsZOOS_DAL::Rasknjizi(int lngZoosId) { return tiho("s_ZOOS_Rasknjizi", lngZoosId); }

#undef S

}  // namespace zorel

/*
 * Passes salary requests to the procedures and keeps the record sets they give, with two rules on
 * top: renewing the average hour value and the check before posting. The work runs inside prijavi,
 * which turns an error into the result given as its third argument. Readers replace rsLista,
 * rsJedno or rsRacuni and return -1; writers hand on the data class's result. rsLista is shared by
 * Izlistaj, IzlistajZbirnoPoPeriodu and Formiraj, so each of them discards the list that another
 * left there.
 */
#include "payroll/plate/clsPlata_BUS.h"

#include "data/Tekst.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/plate/clsPlata_DAL.h"
#include "payroll/plate/clsStavkePlata_DAL.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorPlataBus = QStringLiteral("BUS.Plate");
}  // namespace

clsPlata_BUS::clsPlata_BUS() : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}

clsPlata_BUS::~clsPlata_BUS() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

int clsPlata_BUS::Izlistaj(int lngOpId) {
    return prijavi(kIzvorPlataBus, "Izlistaj", 0, [&] {
        // The data class swallows a read error and gives an empty result, so -1 tells that the
        // call came through, not that the list has rows.
        rsLista = clsPlata_DAL().Izlistaj(lngOpId);
        return -1;
    });
}

int clsPlata_BUS::IzlistajRacune(int lngOpId) {
    return prijavi(kIzvorPlataBus, "IzlistajRacune", 0, [&] {
        rsRacuni = clsPlata_DAL().IzlistajRacune(lngOpId);
        return -1;
    });
}

int clsPlata_BUS::Vidi(int lngPltId) {
    return prijavi(kIzvorPlataBus, "Vidi", 0, [&] {
        rsJedno = clsPlata_DAL().Vidi(lngPltId);
        return -1;
    });
}

int clsPlata_BUS::Dodaj(int lngOpId, int lngRadId, int lngTrId, double dblStart, double dblZvanje,
                        double dblUslovi, double dblBrutoOsnovica, double dblBrutoSaMR,
                        double dblProsecnaVrednostCasa) {
    return prijavi(kIzvorPlataBus, "Plata", 0, [&] {
        return clsPlata_DAL().Dodaj(lngOpId, lngRadId, lngTrId, dblStart, dblZvanje, dblUslovi,
                                    dblBrutoOsnovica, dblBrutoSaMR, dblProsecnaVrednostCasa);
    });
}

int clsPlata_BUS::Izmeni(int lngPltId, int lngRadId, int lngTrId, double dblStart, double dblZvanje,
                         double dblUslovi, double dblBrutoOsnovica, double dblBrutoSaMR,
                         double dblProsecnaVrednostCasa) {
    return prijavi(kIzvorPlataBus, "Plata", 0, [&] {
        return clsPlata_DAL().Izmeni(lngPltId, lngRadId, lngTrId, dblStart, dblZvanje, dblUslovi,
                                     dblBrutoOsnovica, dblBrutoSaMR, dblProsecnaVrednostCasa);
    });
}

int clsPlata_BUS::Brisi(int lngPltId) {
    return prijavi(kIzvorPlataBus, "Brisi", 0, [&] { return clsPlata_DAL().Brisi(lngPltId); });
}

int clsPlata_BUS::Formiraj(int lngOpId) {
    return prijavi(kIzvorPlataBus, "Formiraj", 0, [&] {
        clsPlata_DAL dal;
        // The outcome of making the salaries is kept but not tested: after a 0 the salaries
        // already in the run are still renewed, and 0 is returned at the end.
        const int ishod = dal.Formiraj(lngOpId);
        // The list is read after the making, so that the new salaries are in it too. The caller
        // finds rsLista replaced and standing after its last row.
        Izlistaj(lngOpId);
        for (rsLista.MoveFirst(); !rsLista.Eof(); rsLista.MoveNext()) {
            const int radId = ceoPolja(rsLista, "Rad_Id");
            // The change procedure takes the full set of values, so the row's own are passed back
            // and only the last argument is new. The result of a single change does not enter the
            // outcome.
            dal.Izmeni(ceoPolja(rsLista, "Plt_Id"), radId, ceoPolja(rsLista, "Tr_Id"),
                       brojPolja(rsLista, "Plt_Start"), brojPolja(rsLista, "Plt_Zvanje"),
                       brojPolja(rsLista, "Plt_Uslovi"), brojPolja(rsLista, "Plt_Bruto_Osnovica"),
                       brojPolja(rsLista, "Plt_Bruto_Sa_MR"),
                       clsObracunPlata_DAL().DajProsecnuVrednostCasa(lngOpId, radId));
        }
        return ishod;
    });
}

int clsPlata_BUS::Proknjizi(int lngPltId) {
    return prijavi(kIzvorPlataBus, "Proknjizi", 0, [&] {
        // The remainder is read afresh from the salary's elements: -0.01 stops the posting, 0 lets
        // it through. The refusal returns 0, the same as an error, so a caller cannot tell them
        // apart by the result.
        if (clsStavkePlata_DAL().DajVrednostPoNazivu(lngPltId, s("OSTATAK")) < 0) {
            modOpsti::PrikaziPoruku(2, 2, s("Plata"),
                                    s("Ostatak za isplatu dobija negativnu vrednost. Verovatno "
                                      "treba smanjiti ratu kredita."));
            return 0;
        }
        return clsPlata_DAL().Proknjizi(lngPltId);
    });
}

int clsPlata_BUS::Rasknjizi(int lngPltId) {
    return prijavi(kIzvorPlataBus, "Rasknjizi", 0,
                   [&] { return clsPlata_DAL().Rasknjizi(lngPltId); });
}

int clsPlata_BUS::DajIdPlateRadnika(int lngOpId, int& lngRadId) {
    // Two failure values are possible: 0 when the data class swallowed the error, -1 when it got
    // as far as this call. Test for below 1, not for one of them.
    return prijavi(kIzvorPlataBus, "DajIdPlateRadnika", -1,
                   [&] { return clsPlata_DAL().DajIdPlateRadnika(lngOpId, lngRadId); });
}

int clsPlata_BUS::IzlistajZbirnoPoPeriodu(const QDateTime& datOd, const QDateTime& datDo,
                                          int intOsnivaci, int intMesec) {
    return prijavi(kIzvorPlataBus, "IzlistajZbirnoPoPeriodu", 0, [&] {
        rsLista = clsPlata_DAL().IzlistajZbirnoPoPeriodu(datOd, datDo, intOsnivaci, intMesec);
        return -1;
    });
}

}  // namespace zorel

/*
 * Turns each call into one stored procedure with named parameters and brings its result to a
 * common form. The readers return a record set, the id calls an integer, and the other writers go
 * through ranPlate. The wrapper decides what a caller learns of an error: prijavi reports it, tiho
 * does not, and both then return the given fallback. Nothing is kept between calls except the dba_
 * object, so the methods need no order among themselves.
 */
#include "payroll/plate/clsPlata_DAL.h"

#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorPlataDal = QStringLiteral("DAL.Plata");

// The eight values that adding and changing a salary have in common. The key is left out because
// it differs: Dodaj puts @OpId in front, Izmeni @PltId. A new salary column belongs here once, and
// then in both procedures.
modOpsti::ListaParametara vrednostiPlate(int radId, int trId, double start, double zvanje,
                                         double uslovi, double bruto, double saMR, double prosek) {
    return {ceo("@RadId", radId),     ceo("@TrId", trId),
            broj("@Start", start),    broj("@Zvanje", zvanje),
            broj("@Uslovi", uslovi),  broj("@BrutoOsnovica", bruto),
            broj("@BrutoSaMR", saMR), broj("@ProsecnaVrednostCasa", prosek)};
}

// Success is -1, not 1, so callers should test against 0. Do not use it for calls that return an
// id, where -1 means that none was given.
int ranPlate(bool uspelo) { return uspelo ? -1 : 0; }
}  // namespace

RecordSet clsPlata_DAL::Izlistaj(int lngOpId) {
    // The fallback is a default-constructed RecordSet, so callers test for rows before they read
    // fields.
    return tiho(kIzvorPlataDal, "Izlistaj", RecordSet(),
                [&] { return dba_.RunSPReturnRS(s("s_Plate_Lista"), {ceo("@OpId", lngOpId)}); });
}

RecordSet clsPlata_DAL::IzlistajRacune(int lngOpId) {
    return tiho(kIzvorPlataDal, "IzlistajRacune", RecordSet(), [&] {
        return dba_.RunSPReturnRS(s("s_Plate_Racuni_Obracuna"), {ceo("@OpId", lngOpId)});
    });
}

RecordSet clsPlata_DAL::Vidi(int lngPltId) {
    return tiho(kIzvorPlataDal, "Vidi", RecordSet(),
                [&] { return dba_.RunSPReturnRS(s("s_Plate_Vidi"), {ceo("@PltId", lngPltId)}); });
}

int clsPlata_DAL::Dodaj(int lngOpId, int lngRadId, int lngTrId, double dblStart, double dblZvanje,
                        double dblUslovi, double dblBrutoOsnovica, double dblBrutoSaMR,
                        double dblProsecnaVrednostCasa) {
    return prijavi(kIzvorPlataDal, "Dodaj", 0, [&] {
        modOpsti::ListaParametara l =
            vrednostiPlate(lngRadId, lngTrId, dblStart, dblZvanje, dblUslovi, dblBrutoOsnovica,
                           dblBrutoSaMR, dblProsecnaVrednostCasa);
        l.prepend(ceo("@OpId", lngOpId));
        // The integer is passed on as it comes and not through ranPlate, since it is the new row's
        // id.
        return dba_.RunSPReturnInteger(s("s_Plate_Dodaj"), l);
    });
}

int clsPlata_DAL::Izmeni(int lngPltId, int lngRadId, int lngTrId, double dblStart, double dblZvanje,
                         double dblUslovi, double dblBrutoOsnovica, double dblBrutoSaMR,
                         double dblProsecnaVrednostCasa) {
    return prijavi(kIzvorPlataDal, "Izmeni", 0, [&] {
        modOpsti::ListaParametara l =
            vrednostiPlate(lngRadId, lngTrId, dblStart, dblZvanje, dblUslovi, dblBrutoOsnovica,
                           dblBrutoSaMR, dblProsecnaVrednostCasa);
        l.prepend(ceo("@PltId", lngPltId));
        // No id comes back from a change, only whether the procedure ran; a -1 does not prove that
        // a row with this @PltId existed.
        return ranPlate(dba_.RunSP(s("s_Plate_Izmeni"), l));
    });
}

int clsPlata_DAL::Brisi(int lngPltId) {
    // An error here is not reported by this class, and since it is swallowed the prijavi in
    // clsPlata_BUS does not see it either. The 0 is the caller's only sign from these two classes.
    return tiho(kIzvorPlataDal, "Brisi", 0, [&] {
        return ranPlate(dba_.RunSP(s("s_Plate_Brisi"), {ceo("@PltId", lngPltId)}));
    });
}

int clsPlata_DAL::Formiraj(int lngOpId) {
    return prijavi(kIzvorPlataDal, "Formiraj", 0, [&] {
        // Only makes the rows. The average hour value is set afterwards by clsPlata_BUS::Formiraj,
        // so a direct call leaves that step out.
        return ranPlate(dba_.RunSP(s("s_Plate_Formiraj"), {ceo("@OpId", lngOpId)}));
    });
}

int clsPlata_DAL::Proknjizi(int lngPltId) {
    return prijavi(kIzvorPlataDal, "Proknjizi", 0, [&] {
        // Posts without looking at the remainder; that check stands in clsPlata_BUS::Proknjizi,
        // which callers should use.
        return ranPlate(dba_.RunSP(s("s_Plate_Proknjizi"), {ceo("@PltId", lngPltId)}));
    });
}

int clsPlata_DAL::Rasknjizi(int lngPltId) {
    return prijavi(kIzvorPlataDal, "Rasknjizi", 0, [&] {
        return ranPlate(dba_.RunSP(s("s_Plate_Rasknjizi"), {ceo("@PltId", lngPltId)}));
    });
}

int clsPlata_DAL::DajIdPlateRadnika(int lngOpId, int& lngRadId) {
    // The fallback 0 falls under the same below 1 test as a salary that was not found.
    return tiho(kIzvorPlataDal, "DajIdPlateRadnika", 0, [&] {
        return dba_.RunSPReturnInteger(s("s_Plate_Daj_Id"),
                                       {ceo("@OpId", lngOpId), ceo("@RadId", lngRadId)});
    });
}

RecordSet clsPlata_DAL::IzlistajZbirnoPoPeriodu(const QDateTime& datOd, const QDateTime& datDo,
                                                int intOsnivaci, int intMesec) {
    return tiho(kIzvorPlataDal, "IzlistajZbirnoPoMesecu", RecordSet(), [&] {
        return dba_.RunSPReturnRS(
            s("s_Plate_Lista_Zbirno_Po_Periodu"),
            {ceo("@KomId", sesija().lngKomId), datum("@Od", datOd), datum("@Do", datDo),
             ceo("@Osnivaci", intOsnivaci), ceo("@Mesec", intMesec)});
    });
}

}  // namespace zorel

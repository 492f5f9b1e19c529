/*
 * Every operation except one becomes a call of a stored procedure through dba_, with the arguments
 * packed as named parameters; DodajUServer instead writes its own INSERT on a connection given by
 * the caller. Reads leave their rows in the public record sets of the object, and most lists share
 * rsLista, so a new list replaces the previous one. Lookups of a single row go to rsJedan and
 * leave the list alone. The two Dodaj methods catch a failure, report it and return 0, while
 * Izmeni and Brisi hand on the result of RunSP. Nothing here opens a transaction, so a caller that
 * needs several calls to stand together has to hold one.
 */
#include "purchasing/ulazne/clsTroskovi.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;

// Ids of 0 or below mean none chosen and are bound as Null: 7 stays 7, while 0 and -1 become Null.
QVariant idIliNullTroskovi(int id) { return id > 0 ? QVariant(id) : QVariant(); }

// The names under which the two Dodaj methods report their errors.
const QString kTroskovi = QStringLiteral("BUS.UR Troskovi");
const QString kZavisniTroskovi = QStringLiteral("BUS.Zavisni_Troskovi");

}  // namespace

clsTroskovi::~clsTroskovi() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
}

// The rows go to a record set of their own, so this grouping can be shown beside a list held in
// rsLista.
void clsTroskovi::IzlistajGrupnoPoTipovima(int zurId) {
    rsListaPoTipovima =
        dba_.RunSPReturnRS(s("s_UR_Troskovi_Lista_Po_Tipovima"), {ceo("@ZurId", zurId)});
}

// Unlike the grouping by types, this one takes rsLista and so replaces whatever list was there.
void clsTroskovi::IzlistajGrupnoPoPorezima(int zurId) {
    rsLista = dba_.RunSPReturnRS(s("s_UR_Troskovi_Lista_Po_Porezima"), {ceo("@ZurId", zurId)});
}

void clsTroskovi::Izlistaj(int zurId, int zurIdIno) {
    rsLista = dba_.RunSPReturnRS(s("s_UR_Troskovi_Lista"),
                                 {ceo("@ZurId", zurId), ceo("@ZurIdIno", zurIdIno)});
}

void clsTroskovi::Vidi(int utId) {
    rsJedan = dba_.RunSPReturnRS(s("s_UR_Troskovi_Vidi"), {ceo("@UtId", utId)});
}

// The exception ends here, so a caller inside a transaction learns of the failure only from the 0
// and must leave without confirming; clsZur::obnoviRaspodelu tests for a result of 0 or less.
int clsTroskovi::Dodaj(int zurId, int turId, int trId, int ojId, int porId, double iznos,
                       double porez) {
    try {
        return dba_.RunSPReturnInteger(
            s("s_UR_Troskovi_Dodaj"),
            {ceo("@ZurId", zurId), ceo("@TurId", turId), ceo("@TrId", trId), ceo("@OjId", ojId),
             ceo("@PorId", porId), broj("@Iznos", iznos), broj("@Porez", porez)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kTroskovi, s("Dodaj"));
        return 0;
    }
}

// Success returns the zurId passed in, not the id of the new row. A failure gives -1 without a
// message, so telling the user is left to the caller.
int clsTroskovi::DodajUServer(int zurId, int /*turId*/, int trId, int porId, double iznos,
                              double porez, const QSqlDatabase& veza) {
    try {
        // The statement is built here, so the amounts are rounded to two places before they are
        // bound, and the goods type and tax rate become Null when they are not above 0.
        Sql::izvrsi(veza,
                    s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, "
                      "Ut_Porez) VALUES (:Zur, NULL, :Tr, :Por, :Iz, :Po)"),
                    {{s("Zur"), zurId},
                     {s("Tr"), idIliNullTroskovi(trId)},
                     {s("Por"), idIliNullTroskovi(porId)},
                     {s("Iz"), ZaokruziNaParno(iznos, 2)},
                     {s("Po"), ZaokruziNaParno(porez, 2)}});
        return zurId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsTroskovi::Izmeni(int utId, int turId, int trId, int ojId, int porId, int zurIdIno,
                         double iznos, double porez, bool inoPorez) {
    return dba_.RunSP(
        s("s_UR_Troskovi_Izmeni"),
        {ceo("@UtId", utId), ceo("@TurId", turId), ceo("@TrId", trId), ceo("@OjId", ojId),
         ceo("@PorId", porId), ceo("@ZurIdIno", zurIdIno), broj("@Iznos", iznos),
         broj("@Porez", porez), logicki("@InoPorez", inoPorez)});
}

bool clsTroskovi::Brisi(int utId) {
    return dba_.RunSP(s("s_UR_Troskovi_Brisi"), {ceo("@UtId", utId)});
}

// The firm is added by parametri::firma(), not by the caller; the same holds for the other three
// structure lists.
void clsTroskovi::IzlistajStrukturuTroskova(const QDateTime& od, const QDateTime& doD) {
    rsLista = dba_.RunSPReturnRS(s("s_UR_Troskovi_Struktura"),
                                 {parametri::firma(), datum("@Od", od), datum("@Do", doD)});
}

void clsTroskovi::IzlistajStavkeStruktureTroskova(int turId, int trId, int tupId,
                                                  const QDateTime& od, const QDateTime& doD) {
    rsLista = dba_.RunSPReturnRS(s("s_UR_Troskovi_Stavke_Strukture"),
                                 {parametri::firma(), ceo("@TurId", turId), ceo("@TrId", trId),
                                  ceo("@TupId", tupId), datum("@Od", od), datum("@Do", doD)});
}

void clsTroskovi::IzlistajStrukturuPrihodaIRashoda(const QDateTime& od, const QDateTime& doD) {
    rsLista = dba_.RunSPReturnRS(s("s_Prihodi_Rashodi_Struktura"),
                                 {parametri::firma(), datum("@Od", od), datum("@Do", doD)});
}

void clsTroskovi::IzlistajStavkePrihodaIRashoda(int turId, int trId, int tupId, int trIdPrihoda,
                                                int nplId, const QDateTime& od,
                                                const QDateTime& doD) {
    rsLista = dba_.RunSPReturnRS(s("s_Prihodi_Rashodi_Stavke"),
                                 {parametri::firma(), ceo("@TurId", turId), ceo("@TrId", trId),
                                  ceo("@TupId", tupId), ceo("@TrIdPrihoda", trIdPrihoda),
                                  ceo("@NplId", nplId), datum("@Od", od), datum("@Do", doD)});
}

// Both ways of naming the group travel in one call: the item id, and the invoice with goods type,
// tax rate and deductibility. With surId 0 the last four must therefore describe the group fully.
void clsTroskovi::FormirajIzRobnog(int surId, int zurId, int trId, int porId, bool odbijaPDV) {
    dba_.RunSP(s("s_UR_Troskovi_Formiraj"),
               {ceo("@SurId", surId), ceo("@ZurId", zurId), ceo("@TrId", trId),
                ceo("@PorId", porId), logicki("@OdbijaPDV", odbijaPDV)});
}

clsZavisniTroskovi::~clsZavisniTroskovi() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
}

void clsZavisniTroskovi::Izlistaj(int zurId) {
    rsLista = dba_.RunSPReturnRS(s("s_Zavisni_Troskovi_Lista"), {ceo("@ZurId", zurId)});
}

void clsZavisniTroskovi::IzlistajZaStampu(int zurId) {
    rsLista = dba_.RunSPReturnRS(s("s_Zavisni_Troskovi_Lista_Za_Stampu"), {ceo("@ZurId", zurId)});
}

void clsZavisniTroskovi::Vidi(int ztId) {
    rsJedan = dba_.RunSPReturnRS(s("s_Zavisni_Troskovi_Vidi"), {ceo("@ZtId", ztId)});
}

// The returned id is what Izmeni needs afterwards to store the amount. As above, 0 means the error
// has already been reported.
int clsZavisniTroskovi::Dodaj(int zurId, int zurIdTrosak, int turId) {
    try {
        return dba_.RunSPReturnInteger(
            s("s_Zavisni_Troskovi_Dodaj"),
            {ceo("@ZurId", zurId), ceo("@ZurIdTrosak", zurIdTrosak), ceo("@TurId", turId)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kZavisniTroskovi, s("Dodaj"));
        return 0;
    }
}

bool clsZavisniTroskovi::Izmeni(int ztId, double iznos) {
    return dba_.RunSP(s("s_Zavisni_Troskovi_Izmeni"), {ceo("@ZtId", ztId), broj("@Iznos", iznos)});
}

bool clsZavisniTroskovi::Brisi(int ztId) {
    return dba_.RunSP(s("s_Zavisni_Troskovi_Brisi"), {ceo("@ZtId", ztId)});
}

}  // namespace zorel

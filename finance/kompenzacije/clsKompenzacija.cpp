/*
 * Runs the stored procedures for a set-off's header and lines, checks its ordinal and number, and
 * posts it to the ledger through clsDokument. The view and list methods fill record sets held as
 * members, and other methods read them: the header is reloaded into rsZJedno, or a line into
 * rsSJedno, before the ledger flag is tested. Dodaj and Izmeni check the numbers and write within
 * one transaction. They report a taken number as a message and a return value, not as an
 * exception.
 */
#include "finance/kompenzacije/clsKompenzacija.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"

namespace zorel {
namespace {

using modOpsti::Prijavljeno;
using modOpsti::Tiho;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajTekstPolja;
using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::tekst;

const QString kIzvorKompenzacija = QStringLiteral("BUS.Kompenzacija");
const QString kNaslovKompenzacija = QStringLiteral("Kompenzacija");

// The code the ledger engine gets for a set-off, the same one Registruj uses for its repeated
// numbers.
const QString kKodKompenzacija = QStringLiteral("KOMP");

// Holds the parameters that adding and changing share. The caller puts its own first: the firm for
// s_Zag_Komp_Dodaj, @ZkpId for s_Zag_Komp_Izmeni.
modOpsti::ListaParametara zaglavljeKompenzacija(int dob, int kup, int redBr, const QString& brDok,
                                                const QDateTime& d, const QString& napomena) {
    return {ceo("@PlIdDobavljac", dob), ceo("@PlIdKupac", kup), ceo("@RedBr", redBr),
            tekst("@BrDok", 20, brDok), datum("@Datum", d),     tekst("@Napomena", 250, napomena)};
}

// A closed or empty record set gives false, so a caller that needs the row itself tests for it
// separately, as ProknjiziFin does.
bool proknjizenFin(const RecordSet& rs) {
    return rs.IsOpen() && !rs.Eof() && rs.value(s("Zkp_Proknjizeno_Fin")).toInt() != 0;
}

}  // namespace

clsKompenzacija::~clsKompenzacija() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSJedno, &rsUR, &rsIR})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

// Reloads the header, so rsZJedno holds this set-off afterwards, whatever it held before. The
// message is shown here, and callers just return.
bool clsKompenzacija::zakljucana(int zkpId) {
    Vidi(zkpId);
    if (!proknjizenFin(rsZJedno)) return false;
    modOpsti::PrikaziPoruku(2, 2, kNaslovKompenzacija, s("Dokument je proknji`en"));
    return true;
}

bool clsKompenzacija::Brisi(int zkpId) {
    if (zakljucana(zkpId)) return false;
    return Tiho(kIzvorKompenzacija, "Brisi", false,
                [&] { return dba_.RunSP(s("s_Zag_Komp_Brisi"), {ceo("@ZkpId", zkpId)}); });
}

// Returns the new id, 0 for a refused number or -1 when the procedure gave no id. On success
// lngRedBr and strBrDok hold what was stored, which can differ from the arguments.
int clsKompenzacija::Dodaj(int dob, int kup, int redBr, const QString& brDok, const QDateTime& d,
                           const QString& napomena) {
    return Prijavljeno(kIzvorKompenzacija, "Dodaj", 0, [&] {
        try {
            const int godina = d.date().year();
            Transakcija t;
            // A taken ordinal gives way to the next free one (the dialog tells it).
            const int rb = RedniBroj::Uzmi(OpsegRednogBroja(godina), redBr);
            // A number counts as a proposal just while it equals the proposed text exactly; once
            // edited it is treated as typed. A proposal is looked up over all years, a typed
            // number within the year of the document.
            const bool predlog = !strPredlozeniBrDok.isEmpty() && brDok == strPredlozeniBrDok;
            const std::optional<QString> broj =
                RedniBroj::UzmiBroj(OpsegBroja(godina, 0, predlog), brDok, predlog,
                                    [] { return SledeciSlobodanBroj(); });
            // The transaction is ended before the message opens, so it does not stay open while
            // the user reads.
            if (!broj) {
                t.Potvrdi();  // nothing written
                modOpsti::PrikaziGresku(kNaslovKompenzacija, RedniBroj::PorukaDuplikataBroja());
                return 0;
            }
            modOpsti::ListaParametara l = zaglavljeKompenzacija(dob, kup, rb, *broj, d, napomena);
            l.prepend(parametri::firma());
            const int id = dba_.RunSPReturnInteger(s("s_Zag_Komp_Dodaj"), l);
            // Returns without Potvrdi, so the transaction stays unconfirmed; -1 keeps this case
            // apart from the 0 of a refused number.
            if (id <= 0) return -1;
            t.Potvrdi();
            // Set after the commit, so a failed insert leaves the earlier values in place.
            lngRedBr = rb;
            strBrDok = *broj;
            if (predlog) strPredlozeniBrDok = strBrDok;  // a replaced proposal is still one
            return id;
        } catch (const std::exception& e) {
            // The database can still report a duplicate after the checks above. The transaction
            // object is declared inside the try block, so it is already destroyed when the message
            // is shown. Other exceptions go on to Prijavljeno.
            if (!RedniBroj::JeDuplikat(e)) throw;
            modOpsti::PrikaziGresku(kNaslovKompenzacija, RedniBroj::PorukaDuplikata(e));
            return 0;
        }
    });
}

bool clsKompenzacija::Izmeni(int zkpId, int dob, int kup, int redBr, const QString& brDok,
                             const QDateTime& d, const QString& napomena) {
    // Cleared first, so that after a false result it is true just when a taken ordinal or number
    // was the reason, and not a posted document or a failed write.
    blnOdbijeno = false;
    if (zakljucana(zkpId)) return false;
    return Prijavljeno(kIzvorKompenzacija, "Izmeni", false, [&] {
        try {
            Transakcija t;
            // A changed ordinal or number, or one moved into another year, must be free there.
            const RecordSet bio = Sql::upit(
                modBaza::cnBaza(),
                s("SELECT Zkp_Red_Br, Zkp_Br_Dok, Zkp_Datum FROM Zag_Komp WHERE Zkp_Id = :Id"),
                {{s("Id"), zkpId}});
            bool pomerenRbr = false, pomerenBroj = false;
            if (!bio.Eof()) {
                const QDateTime bioDatum = DajDatumPolja(bio.value(s("Zkp_Datum")));
                const int godina = d.date().year();
                // A move to another year counts as a change of both values even when they read the
                // same: ordinal 5 redated into the next year must be free among that year's
                // ordinals. A stored date that is not valid counts as a move too.
                const bool drugaGodina = !bioDatum.isValid() || bioDatum.date().year() != godina;
                pomerenRbr = drugaGodina || int(DajBrojPolja(bio.value(s("Zkp_Red_Br")))) != redBr;
                pomerenBroj = drugaGodina || DajTekstPolja(bio.value(s("Zkp_Br_Dok"))) != brDok;
                QString odbijeno;
                // Both scopes carry zkpId, the key of the row being changed, where Dodaj passes 0
                // for a row that does not exist yet.
                odbijeno =
                    RedniBroj::OdbijenaIzmena(OpsegRednogBroja(godina, zkpId), pomerenRbr, redBr,
                                              OpsegBroja(godina, zkpId), pomerenBroj, brDok);
                if (!odbijeno.isEmpty()) {
                    t.Potvrdi();  // nothing written
                    blnOdbijeno = true;
                    modOpsti::PrikaziGresku(kNaslovKompenzacija, odbijeno);
                    return false;
                }
            }
            modOpsti::ListaParametara l =
                zaglavljeKompenzacija(dob, kup, redBr, brDok, d, napomena);
            l.prepend(ceo("@ZkpId", zkpId));
            if (!dba_.RunSP(s("s_Zag_Komp_Izmeni"), l)) return false;  // reported
            // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
            RedniBroj::OcistiPonovljene(QStringLiteral("Zag_Komp"), QStringLiteral("Zkp_Id"), zkpId,
                                        {{pomerenRbr, QStringLiteral("Zkp_Red_Br_Ponovljen")},
                                         {pomerenBroj, QStringLiteral("Zkp_Br_Dok_Ponovljen")}});
            // Confirmed after the repeat markers are cleared, so the new values and their markers
            // change together.
            t.Potvrdi();
            return true;
        } catch (const std::exception& e) {
            // Handled as in Dodaj, with blnOdbijeno set so that the caller can tell a duplicate
            // from other failures.
            if (!RedniBroj::JeDuplikat(e)) throw;
            blnOdbijeno = true;
            modOpsti::PrikaziGresku(kNaslovKompenzacija, RedniBroj::PorukaDuplikata(e));
            return false;
        }
    });
}

void clsKompenzacija::Izlistaj() {
    Tiho(kIzvorKompenzacija, "Izlistaj", 0, [&] {
        rsZlista = dba_.RunSPReturnRS(s("s_Zag_Komp_Lista"), {parametri::firma()});
        return 0;
    });
}

void clsKompenzacija::Vidi(int zkpId) {
    Tiho(kIzvorKompenzacija, "Vidi", 0, [&] {
        rsZJedno = dba_.RunSPReturnRS(s("s_Zag_Komp_Vidi"), {ceo("@ZkpId", zkpId)});
        return 0;
    });
}

// The ledger flag is read from the line's own view, so s_Stv_Komp_Vidi has to return
// Zkp_Proknjizeno_Fin. The header in rsZJedno is left as it was.
bool clsKompenzacija::BrisiStavku(int skpId) {
    VidiStavku(skpId);
    if (proknjizenFin(rsSJedno)) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovKompenzacija, s("Dokument je proknji`en"));
        return false;
    }
    return Tiho(kIzvorKompenzacija, "BrisiStavku", false,
                [&] { return dba_.RunSP(s("s_Stv_Komp_Brisi"), {ceo("@SkpId", skpId)}); });
}

// Gives 0 both for a posted set-off and for a failed insert; StavkeKompenzacije::Sacuvaj passes
// that on as a row without a line.
int clsKompenzacija::DodajStavku(int zkpId, int zurId, int zirId, int pisId, double iznos) {
    if (zakljucana(zkpId)) return 0;
    return Prijavljeno(kIzvorKompenzacija, "Dodaj", 0, [&] {
        const int id = dba_.RunSPReturnInteger(
            s("s_Stv_Komp_Dodaj"),
            {ceo("@ZkpId", zkpId), ceo("@ZurId", zurId), ceo("@ZirId", zirId), ceo("@PisId", pisId),
             broj("@Iznos", iznos)});
        return id > 0 ? id : 0;
    });
}

// The three document ids are unnamed and unused: an existing line keeps its document and just its
// amount changes. Putting another document on the set-off takes a delete and an add.
bool clsKompenzacija::IzmeniStavku(int skpId, int, int, int, double iznos) {
    VidiStavku(skpId);
    if (proknjizenFin(rsSJedno)) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovKompenzacija, s("Dokument je proknji`en"));
        return false;
    }
    return Prijavljeno(kIzvorKompenzacija, "Izmeni", false, [&] {
        return dba_.RunSP(s("s_Stv_Komp_Izmeni"), {ceo("@SkpId", skpId), broj("@Iznos", iznos)});
    });
}

void clsKompenzacija::VidiStavku(int skpId) {
    Tiho(kIzvorKompenzacija, "VidiStavku", 0, [&] {
        rsSJedno = dba_.RunSPReturnRS(s("s_Stv_Komp_Vidi"), {ceo("@SkpId", skpId)});
        return 0;
    });
}

// Fills rsUR, while the outgoing list fills rsIR, so loading one list does not disturb the other.
void clsKompenzacija::IzlistajUlazneRacuneZaObracun(int plId, int zkpId) {
    Tiho(kIzvorKompenzacija, "IzlistajUlazneRacuneZaObracun", 0, [&] {
        rsUR = dba_.RunSPReturnRS(s("s_Stv_Komp_UR_Za_Obracun_Lista"),
                                  {parametri::firma(), ceo("@PlId", plId), ceo("@ZkpId", zkpId)});
        return 0;
    });
}

void clsKompenzacija::IzlistajIzlazneRacuneZaObracun(int plId, int zkpId) {
    Tiho(kIzvorKompenzacija, "IzlistajIzlazneRacuneZaObracun", 0, [&] {
        rsIR = dba_.RunSPReturnRS(s("s_Stv_Komp_IR_Za_Obracun_Lista"),
                                  {parametri::firma(), ceo("@PlId", plId), ceo("@ZkpId", zkpId)});
        return 0;
    });
}

// The engine posts whole or nothing and makes a new voucher dated the set-off's date.
FinansijskoKnjizenje::Odluka clsKompenzacija::ProknjiziFin(int zkpId, bool) {
    // The header is read again, so the flag, the ordinal and the date used for posting are the
    // stored ones, not those still being edited.
    Vidi(zkpId);
    if (!rsZJedno.IsOpen() || rsZJedno.Eof()) return {};
    if (proknjizenFin(rsZJedno)) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovKompenzacija, s("Dokument je ve} proknji`en"));
        return {};
    }
    clsDokument d;
    const int zkn = d.Proknjizi_U_Finansijsko(
        kKodKompenzacija, zkpId, QString::number(rsZJedno.value(s("Zkp_Red_Br")).toInt()),
        s("Zkp_Id"), s("Zkp_Proknjizeno_Fin"), rsZJedno.value(s("Zkp_Datum")).toDateTime(), 0,
        false, QString(), QDateTime(), QString());
    // Without a voucher id the caller gets an empty decision, the same as for a missing or already
    // posted set-off.
    if (zkn <= 0) return {};
    return {.naslov = kKodKompenzacija, .zknId = zkn, .zatvoriOtvoreni = true};
}

// Mirrors ProknjiziFin: here a set-off that is not posted is the one turned away with a message.
FinansijskoKnjizenje::Odluka clsKompenzacija::RasknjiziFin(int zkpId) {
    Vidi(zkpId);
    if (!rsZJedno.IsOpen() || rsZJedno.Eof()) return {};
    if (!proknjizenFin(rsZJedno)) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovKompenzacija, s("Dokument nije proknji`en"));
        return {};
    }
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(
        kKodKompenzacija, zkpId,
        modStandardneFunkcije::DajTekstPolja(rsZJedno.value(s("Zkp_Br_Dok"))), s("Zkp_Id"),
        s("Zkp_Proknjizeno_Fin"));
    // The outcome is left in the clsDokument object, so it has to be read from the same d that
    // made the call.
    return d.OdlukaKnjizenja;
}

// One procedure serves both directions; the flag sets its parameter and also picks the method name
// given for errors.
bool clsKompenzacija::postavi(int zkpId, bool proknjizeno) {
    return Tiho(kIzvorKompenzacija, proknjizeno ? "Proknjizi" : "Rasknjizi", false, [&] {
        return dba_.RunSP(s("s_Zag_Komp_Proknjizi"),
                          {ceo("@ZkpId", zkpId), parametri::logicki("@Proknjizeno", proknjizeno)});
    });
}

bool clsKompenzacija::Proknjizi(int zkpId) { return postavi(zkpId, true); }
bool clsKompenzacija::Rasknjizi(int zkpId) { return postavi(zkpId, false); }

int clsKompenzacija::SledeciRedniBroj() {
    return modStandardneFunkcije::DajSledeciBroj(s("Zag_Komp"), s("Zkp_Red_Br"));
}

// Makes the proposal for a new document's number, ending in the year's suffix. Dodaj recognises a
// proposal by comparing the number with strPredlozeniBrDok.
QString clsKompenzacija::SledeciBroj() {
    return modStandardneFunkcije::DajSledecuSifru(s("Zag_Komp"), s("Zkp_Br_Dok"), {}, 7, QString(),
                                                  modStandardneFunkcije::SufiksGodine());
}

// Describes where an ordinal must be unique: the table and column, the year taken from Zkp_Datum,
// and the key of the row concerned.
RedniBroj::Opseg clsKompenzacija::OpsegRednogBroja(int godina, int zkpId) {
    return {.tabela = s("Zag_Komp"),
            .kolona = s("Zkp_Red_Br"),
            .kolonaDatuma = s("Zkp_Datum"),
            .godina = godina,
            .kljuc = s("Zkp_Id"),
            .id = zkpId};
}

// Starts from the ordinal's scope and swaps the column. With sveGodine the date column is emptied,
// so the year no longer limits the search.
RedniBroj::Opseg clsKompenzacija::OpsegBroja(int godina, int zkpId, bool sveGodine) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zkpId);
    o.kolona = s("Zkp_Br_Dok");
    if (sveGodine) o.kolonaDatuma.clear();
    // Locking a number takes the lock of that year's ordinals, so both values are guarded by one
    // lock and cannot be locked in opposite orders. The scope is captured by value because the
    // lambda outlives this call.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Supplies the replacement when Dodaj finds its proposal taken. It must build numbers in the same
// form as SledeciBroj, or a replaced proposal would look different from the first.
QString clsKompenzacija::SledeciSlobodanBroj() {
    return modStandardneFunkcije::DajSledecuSifru(s("Zag_Komp"), s("Zkp_Br_Dok"), {}, 7, QString(),
                                                  modStandardneFunkcije::SufiksGodine(), s("0"),
                                                  true);
}

}  // namespace zorel

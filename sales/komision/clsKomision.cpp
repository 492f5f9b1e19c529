/*
 * Stores the KR1 documents and their lines through stored procedures and computes a document's
 * lines. PostaviPredlog comes before Dodaj, which compares the number it gets with the kept
 * proposal to decide whether it may be replaced. The reads fill the public record sets, each call
 * replacing the previous result. IzracunajStavke reads the stored header, deletes the lines and
 * lets NapuniKR1 add new ones through DodajStavku, all in one transaction. Most methods turn
 * exceptions into a return value, while NapuniKR1 lets them through so that its caller can abandon
 * the whole computation.
 */
#include "sales/komision/clsKomision.h"

#include "core/Dokument.h"
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/komision/DokumentKR1.h"

namespace zorel {

using parametri::ceo;
using parametri::datum;
using parametri::firma;

namespace {

const QString kIzvorKr1 = QStringLiteral("BUS.Zag_Kr1");
const QString kNaslovKr1 = QStringLiteral("KR1");

// The number's width: three digits, "/" and the year.
constexpr int kDuzinaBrojaKr1 = 6;

// Quantities closer to 0 than this are float noise of the sums, not outstanding goods.
constexpr double kNulaKr1 = 1e-9;

// The header as the add and change procedures take it.
DokumentKR1 zaglavljeKr1(int plId, int flId, int zlgId, int zupId, int redBr, const QString& brDok,
                         const QDateTime& datum, int kepoRedBr, const QString& napomena) {
    return {.plId = plId,
            .flId = flId,
            .zlgId = zlgId,
            .zupId = zupId,
            .redBr = redBr,
            .brDok = brDok,
            .datum = datum,
            .kepoRedBr = kepoRedBr,
            .napomena = napomena};
}

// A line as the add and change procedures take it, its amounts to the cent (so the printed rows
// add up to the totals).
StavkaKR1 stavkaKr1(int redBr, const QDateTime& datumIsplate, double isplaceno, double iznos,
                    const QDateTime& datumPovrata, double vraceno, double vrednost, int zkrId = 0,
                    int robId = 0, int supId = 0) {
    // Only the two amounts are rounded, 12.3456 becoming 12.35; the quantities pass unchanged. The
    // three ids stay 0 on the change path, which does not supply them.
    return {.zkrId = zkrId,
            .robId = robId,
            .supId = supId,
            .redBr = redBr,
            .datumIsplate = datumIsplate,
            .isplacenaKolicina = isplaceno,
            .iznosIsplate = ZaokruziNaParno(iznos, 2),
            .datumPovrata = datumPovrata,
            .kolicinaPovrata = vraceno,
            .prodajnaVrednostPovrata = ZaokruziNaParno(vrednost, 2)};
}

// A list or read; a failure (silent) leaves no record set.
RecordSet citajKr1(DBAccess& dba, const char* procedura, const ListaParametara& l) {
    // The exception ends here, so callers have to test IsOpen before they rely on the result.
    try {
        return dba.RunSPReturnRS(QLatin1String(procedura), l);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorKr1, QLatin1String(procedura));
        return RecordSet();
    }
}

// A read that the filling needs: Greska when it failed (DBAccess reported it).
RecordSet potrebanKr1(DBAccess& dba, const char* procedura, const ListaParametara& l) {
    // Unlike citajKr1, a failure must not look like an empty result: the filling would take it for
    // no receipts or no stock movement and finish with lines missing.
    RecordSet rs = dba.RunSPReturnRS(QLatin1String(procedura), l);
    if (!rs.IsOpen()) throw Greska(kIzvorKr1, QLatin1String(procedura));
    return rs;
}

double brojKr1(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajBrojPolja(rs.value(QLatin1String(polje)));
}

}  // namespace

bool clsKomision::Brisi(int lngZkrId) {
    try {
        Transakcija t;
        // RunSP can also fail by returning false; throwing then skips Potvrdi, so the deletion is
        // not committed.
        if (!dba_.RunSP(s("s_Zag_Kr1_Brisi"), {ceo("@ZkrId", lngZkrId)}))
            throw Greska(kIzvorKr1, s("Brisi"));
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorKr1, s("Brisi"));
        return false;
    }
}

void clsKomision::PostaviPredlog() {
    using namespace modStandardneFunkcije;
    // Nothing is reserved here. Another user may take either value before the document is saved,
    // which is why Dodaj claims both again under the lock.
    lngPredlozeniRedBr = DajSledeciBroj(s("Zag_Kr1"), s("Zkr_Red_Br"));
    // Width 6 covers three padded digits and the suffix, as in 007/25. The suffix follows today's
    // year, not the document's date.
    strPredlozeniBrDok = DajSledecuSifru(s("Zag_Kr1"), s("Zkr_Br_Dok"), {}, kDuzinaBrojaKr1,
                                         QString(), SufiksGodine(), s("0"));
}

RedniBroj::Opseg clsKomision::OpsegRednogBroja(int godina, int zkrId) {
    return {.tabela = s("Zag_Kr1"),
            .kolona = s("Zkr_Red_Br"),
            .kolonaDatuma = s("Zkr_Datum"),
            .godina = godina,
            .kljuc = s("Zkr_Id"),
            .id = zkrId};
}

RedniBroj::Opseg clsKomision::OpsegBroja(int godina, int zkrId, bool sveGodine) {
    // Starts from the ordinal's scope, so table, key, year and excluded document are the same for
    // both checks.
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zkrId);
    o.kolona = s("Zkr_Br_Dok");
    // Without a date column the year no longer narrows the search. A proposal 007/25 on a document
    // dated in 2024 is thus compared with the numbers of every year.
    if (sveGodine) o.kolonaDatuma.clear();
    // The number is guarded by the ordinal's lock rather than one of its own, so two savers in the
    // same year queue at one place. The scope is captured by value because the function outlives
    // this call.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

QString clsKomision::SledeciBroj() {
    return modStandardneFunkcije::DajSledecuSifru(
        s("Zag_Kr1"), s("Zkr_Br_Dok"), {}, kDuzinaBrojaKr1, QString(),
        modStandardneFunkcije::SufiksGodine(), s("0"), true);
}

int clsKomision::Dodaj(int lngPlId, int lngFlId, int lngZlgId, int lngZupId, int redBr,
                       const QString& brDok, const QDateTime& dtDatum, int lngKepoRedBr,
                       const QString& strNapomena) {
    return Dodaj(zaglavljeKr1(lngPlId, lngFlId, lngZlgId, lngZupId, redBr, brDok, dtDatum,
                              lngKepoRedBr, strNapomena));
}

int clsKomision::Dodaj(const DokumentKR1& z) {
    const int redBr = z.redBr;
    const QString& brDok = z.brDok;
    try {
        const int godina = z.datum.date().year();
        Transakcija t;
        // A taken ordinal gives way to the next free one (the dialog tells it).
        const int rb = RedniBroj::Uzmi(OpsegRednogBroja(godina), redBr);
        // An empty proposal never matches, so before PostaviPredlog has run each number counts as
        // typed. With proposal 007/25 left as it is, a taken number may become 008/25; a typed
        // 005/25 that is taken is refused.
        const bool predlog = !strPredlozeniBrDok.isEmpty() && brDok == strPredlozeniBrDok;
        const std::optional<QString> broj = RedniBroj::UzmiBroj(
            OpsegBroja(godina, 0, predlog), brDok, predlog, [] { return SledeciBroj(); });
        if (!broj) {
            // Ends the transaction before the message appears, so the lock is not held while the
            // user reads it.
            t.Potvrdi();  // nothing written
            modOpsti::PrikaziGresku(kNaslovKr1, RedniBroj::PorukaDuplikataBroja());
            return 0;
        }
        // The copy carries the values really claimed; the caller's header keeps what was asked
        // for.
        DokumentKR1 upis = z;
        upis.redBr = rb;
        upis.brDok = *broj;
        const int id = dba_.RunSPReturnInteger(
            s("s_Zag_Kr1_Dodaj"), dokument::parametri(upis, kDokumentKR1, true) << firma());
        // Leaves without Potvrdi, so nothing of this attempt is kept.
        if (id <= 0) return -1;
        t.Potvrdi();
        // Set only after the commit, so after a failed add these still describe the last document
        // stored.
        lngRedBr = rb;
        strBrDok = *broj;
        // Without this, a later Dodaj with the replaced number would treat it as typed and refuse
        // it when taken.
        if (predlog) strPredlozeniBrDok = strBrDok;  // a replaced proposal is still one
        return id;
    } catch (const std::exception& e) {
        // The database's own duplicate check can still reject the row after the checks above; the
        // user then gets the duplicate message instead of a general error.
        if (RedniBroj::JeDuplikat(e)) {
            modOpsti::PrikaziGresku(kNaslovKr1, RedniBroj::PorukaDuplikata(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorKr1, s("Dodaj"));
        return 0;
    }
}

bool clsKomision::Izmeni(int lngZkrId, int lngPlId, int lngFlId, int lngZlgId, int lngZupId,
                         int redBr, const QString& brDok, const QDateTime& dtDatum,
                         int lngKepoRedBr, const QString& strNapomena) {
    return Izmeni(lngZkrId, zaglavljeKr1(lngPlId, lngFlId, lngZlgId, lngZupId, redBr, brDok,
                                         dtDatum, lngKepoRedBr, strNapomena));
}

bool clsKomision::Izmeni(int lngZkrId, const DokumentKR1& z) {
    using namespace modStandardneFunkcije;
    const int redBr = z.redBr;
    const QString& brDok = z.brDok;
    const QDateTime& dtDatum = z.datum;
    // Cleared first, so a caller that sees false can tell a refusal from an error of this call.
    blnOdbijeno = false;
    try {
        Transakcija t;
        // A changed ordinal or number, or one moved into another year, must be free there.
        const RecordSet bio =
            Sql::upit(modBaza::cnBaza(),
                      s("SELECT Zkr_Red_Br, Zkr_Br_Dok, Zkr_Datum FROM Zag_Kr1 WHERE Zkr_Id = :Id"),
                      {{s("Id"), lngZkrId}});
        bool pomerenRbr = false, pomerenBroj = false;
        // When the document is not found, the number checks are skipped and the procedure is
        // called all the same.
        if (!bio.Eof()) {
            const QDateTime bioDatum = DajDatumPolja(bio.value(s("Zkr_Datum")));
            const int godina = dtDatum.date().year();
            // Moving document 12 from 2024 to 2025 counts as a change of both ordinal and number,
            // even with neither edited, since both must be free among the documents of 2025. A
            // stored date that is not valid is treated the same way.
            const bool drugaGodina = !bioDatum.isValid() || bioDatum.date().year() != godina;
            pomerenRbr = drugaGodina || int(DajBrojPolja(bio.value(s("Zkr_Red_Br")))) != redBr;
            pomerenBroj = drugaGodina || DajTekstPolja(bio.value(s("Zkr_Br_Dok"))) != brDok;
            QString odbijeno;
            // The flags tell which values moved, so one left as it was does not block saving other
            // fields. The document's own id is passed to keep it from colliding with itself.
            odbijeno =
                RedniBroj::OdbijenaIzmena(OpsegRednogBroja(godina, lngZkrId), pomerenRbr, redBr,
                                          OpsegBroja(godina, lngZkrId), pomerenBroj, brDok);
            if (!odbijeno.isEmpty()) {
                t.Potvrdi();  // nothing written
                blnOdbijeno = true;
                modOpsti::PrikaziGresku(kNaslovKr1, odbijeno);
                return false;
            }
        }
        // Must run before the repeat marks are cleared below, and in the same transaction, so that
        // a mark goes only together with the changed value.
        if (!dba_.RunSP(s("s_Zag_Kr1_Izmeni"),
                        dokument::parametriIzmene(z, kDokumentKR1, ceo("@ZkrId", lngZkrId))))
            return false;  // reported
        // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
        RedniBroj::OcistiPonovljene(QStringLiteral("Zag_Kr1"), QStringLiteral("Zkr_Id"), lngZkrId,
                                    {{pomerenRbr, QStringLiteral("Zkr_Red_Br_Ponovljen")},
                                     {pomerenBroj, QStringLiteral("Zkr_Br_Dok_Ponovljen")}});
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            blnOdbijeno = true;
            modOpsti::PrikaziGresku(kNaslovKr1, RedniBroj::PorukaDuplikata(e));
            return false;
        }
        modOpsti::PrijaviGresku(e, kIzvorKr1, s("Izmeni"));
        return false;
    }
}

void clsKomision::Izlistaj() { rsZlista = citajKr1(dba_, "s_Zag_Kr1_Lista", {firma()}); }

void clsKomision::Vidi(int lngZkrId) {
    rsZJedno = citajKr1(dba_, "s_Zag_Kr1_Vidi", {ceo("@ZkrId", lngZkrId)});
}

DokumentKR1 clsKomision::Zaglavlje() const { return zapis::izReda(rsZJedno, kDokumentKR1); }

void clsKomision::IzlistajStavke(int lngZkrId) {
    rsSlista = citajKr1(dba_, "s_Stv_Kr1_Lista", {ceo("@ZkrId", lngZkrId)});
}

void clsKomision::VidiStavku(int lngSkrId) {
    rsSJedno = citajKr1(dba_, "s_Stv_Kr1_Vidi", {ceo("@SkrId", lngSkrId)});
}

bool clsKomision::BrisiStavku(int lngSkrId) {
    try {
        // Read before the deletion, so rsSJedno still holds the line's values once it is gone. A
        // failed read is silent and does not stop the deletion.
        VidiStavku(lngSkrId);
        return dba_.RunSP(s("s_Stv_Kr1_Brisi"), {ceo("@SkrId", lngSkrId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorKr1, s("BrisiStavku"));
        return false;
    }
}

int clsKomision::DodajStavku(int lngZkrId, int lngRobId, int lngSupId, int lngRedBr,
                             const QDateTime& dtDatumIsplate, double dblIsplacenaKolicina,
                             double dblIznosIsplate, const QDateTime& dtDatumPovrata,
                             double dblKolicinaPovrata, double dblProdajnaVrednostPovrata) {
    try {
        const StavkaKR1 st = stavkaKr1(lngRedBr, dtDatumIsplate, dblIsplacenaKolicina,
                                       dblIznosIsplate, dtDatumPovrata, dblKolicinaPovrata,
                                       dblProdajnaVrednostPovrata, lngZkrId, lngRobId, lngSupId);
        const int id = dba_.RunSPReturnInteger(s("s_Stv_Kr1_Dodaj"),
                                               dokument::parametri(st, kStavkaKR1, true));
        // Both failure results are below 1, which lets NapuniKR1 test for them with a single
        // comparison.
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorKr1, s("Dodaj"));
        return 0;
    }
}

bool clsKomision::IzmeniStavku(int lngSkrId, int /*lngRobId*/, int /*lngSupId*/, int lngRedBr,
                               const QDateTime& dtDatumIsplate, double dblIsplacenaKolicina,
                               double dblIznosIsplate, const QDateTime& dtDatumPovrata,
                               double dblKolicinaPovrata, double dblProdajnaVrednostPovrata) {
    try {
        const StavkaKR1 st =
            stavkaKr1(lngRedBr, dtDatumIsplate, dblIsplacenaKolicina, dblIznosIsplate,
                      dtDatumPovrata, dblKolicinaPovrata, dblProdajnaVrednostPovrata);
        return dba_.RunSP(s("s_Stv_Kr1_Izmeni"),
                          dokument::parametriIzmene(st, kStavkaKR1, ceo("@SkrId", lngSkrId)));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorKr1, s("IzmeniStavku"));
        return false;
    }
}

// Per receipt line of the location's year: what was signed off and returned up to the cut-off
// day, less what the book's documents of those days already hold (each added line counts at
// once, so an article's whole outstanding quantity goes to its first receipt line).
void clsKomision::NapuniKR1(int lngZkrId, int lngPlId, int lngFlId, int lngZlgId, int lngZupId,
                            const QDateTime& dtDo) {
    // For a cut-off of 15 March 2025 the movements run from 1 January 2025 to midnight at the
    // start of 16 March, which takes in each hour of the last day.
    const int godina = dtDo.date().year();
    const QDateTime od(QDate(godina, 1, 1), QTime(0, 0));
    const QDateTime doKraja(dtDo.date().addDays(1), QTime(0, 0));
    // IzracunajStavke calls this inside its own transaction, so the deletion there and the lines
    // here stand or fall together.
    Transakcija t;
    // Receipt lines are taken from the full year, not just up to the cut-off; only the sign-offs
    // and returns stop at that day.
    RecordSet pri =
        potrebanKr1(dba_, "s_Stv_Kr1_Prijemnice",
                    {ceo("@ZlgId", lngZlgId), datum(s("@Od"), od),
                     datum(s("@Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))),
                     ceo("@PlId", lngPlId), ceo("@FlId", lngFlId), ceo("@ZupId", lngZupId)});
    int redBr = 1;
    for (; !pri.Eof(); pri.MoveNext()) {
        const int robId = int(brojKr1(pri, "Rob_Id"));
        // Asked again for each receipt line, because a line just added changes what the book
        // holds. With 10 signed off and 4 in the book, q1 is 6 and the first receipt line takes
        // it; at the article's next receipt line the book holds 10, q1 is 0 and the line is
        // skipped.
        const RecordSet st = potrebanKr1(dba_, "s_Stv_Kr1_Stanje",
                                         {ceo("@ZlgId", lngZlgId), ceo("@RobId", robId),
                                          datum(s("@Od"), od), datum(s("@Do"), doKraja)});
        const double q1 = brojKr1(st, "Odjavljeno") - brojKr1(st, "Isplaceno_U_Knjizi");
        const double q2 = brojKr1(st, "Vraceno") - brojKr1(st, "Vraceno_U_Knjizi");
        // One quantity above the threshold is enough for a line; the date of the other then stays
        // invalid, meaning none.
        if (q1 <= kNulaKr1 && q2 <= kNulaKr1) continue;
        const QDateTime datumIsplate =
            q1 > kNulaKr1 ? modStandardneFunkcije::DajDatumPolja(st.value(s("Datum_Odjave")))
                          : QDateTime();
        const QDateTime datumPovrata =
            q2 > kNulaKr1 ? modStandardneFunkcije::DajDatumPolja(st.value(s("Datum_Povrata")))
                          : QDateTime();
        // Payment is valued at the receipt's purchase price and return at its selling price: 6
        // paid at 12.50 give 75.00, 2 returned at 20.00 give 40.00. The ordinal grows only for
        // lines written, so skipped receipt lines leave no gaps.
        if (DodajStavku(lngZkrId, robId, int(brojKr1(pri, "Sup_Id")), redBr++, datumIsplate, q1,
                        brojKr1(pri, "Sup_Nab_Cen") * q1, datumPovrata, q2,
                        brojKr1(pri, "Sup_Prod_Cen") * q2) <= 0)
            throw Greska(kIzvorKr1, s("NapuniKR1"));
    }
    t.Potvrdi();
}

bool clsKomision::IzracunajStavke(int lngZkrId) {
    try {
        // Reads the stored header afresh, so the computation follows saved values and replaces
        // whatever rsZJedno held.
        Vidi(lngZkrId);
        if (!rsZJedno.IsOpen() || rsZJedno.RecordCount() == 0)
            throw Greska(kIzvorKr1, s("IzracunajStavke"));
        const RecordSet z = rsZJedno;
        const auto idPolja = [&z](const char* polje) {
            // A negative id is passed on as 0.
            return std::max(0, int(brojKr1(z, polje)));
        };
        Transakcija t;
        // The old lines must go first: NapuniKR1 subtracts what the book already holds, so with
        // them still there their quantities would count as settled and not be computed again.
        if (!dba_.RunSP(s("s_Stv_Kr1_Brisi_Dokument"), {ceo("@ZkrId", lngZkrId)}))
            throw Greska(kIzvorKr1, s("IzracunajStavke"));
        // The header's own date is the cut-off day.
        NapuniKR1(lngZkrId, idPolja("Pl_Id"), idPolja("Fl_Id"), idPolja("Zlg_Id"),
                  idPolja("Zup_Id"), modStandardneFunkcije::DajDatumPolja(z.value(s("Zkr_Datum"))));
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorKr1, s("NapuniKR1"));
        return false;
    }
}

}  // namespace zorel

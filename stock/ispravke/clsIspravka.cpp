/*
 * Stores, numbers, posts and unposts stock value corrections through stored procedures. Adding and
 * editing settle the ordinal and the document number in the same transaction as the write, so a
 * refused number leaves no row behind. Posting loads the header and lines into the object's own
 * record sets, moves the stock position part by part through clsSLG and writes the resulting
 * values back to the lines. Unposting works from those recorded values, not from the present
 * average. The Knjizenje frame runs around both line loops, which report failure to it by
 * returning false.
 */
#include "stock/ispravke/clsIspravka.h"

#include "stock/ispravke/Ispravka.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::ceoPolja;
using klasifikacija::imaRedova;
using klasifikacija::tekst;

const QString kIzvorIspravka = QStringLiteral("BUS.Ispravka");
const QString kKod = QStringLiteral("ISPR");

// A purchase value as the position keeps its movements.
double vrednost(double x) { return ZaokruziNaParno(x, 10); }

// The position's average price now (0 when the article has no position there); false when the
// position could not be read or the article stands in several, which refuses the line: an
// average taken as 0 would post wrong values.
bool prosek(int zlgId, int robId, double& cena) {
    clsSLG slg;
    const int id = slg.DajSlgID(zlgId, robId);
    // Cleared before the first return, so a refused line leaves 0 here as well: callers must go by
    // the answer, not by the price.
    cena = 0;
    if (id < 0) return false;
    if (id == 0) return true;
    if (!slg.PostaviSvojstva(id)) return false;
    cena = slg.dblProsCen;
    return true;
}

}  // namespace

clsIspravka::clsIspravka()
    : DokumentLagera({"ISPR", "Zispr_Red_Br", "Zispr_Datum", "Zispr_Proknjizeno"}) {}

bool clsIspravka::Brisi(int id) {
    return dba_.RunSP(QStringLiteral("s_Zag_Ispravka_Brisi"), {ceo("@ZisprId", id)});
}

// Only packs the values into a record; numbering, writing and error handling are in the overload
// that takes an Ispravka.
int clsIspravka::Dodaj(int zlgId, int magId, int redBr, const QString& brDok, const QDateTime& dt,
                       const QString& napomena, const QString& dokOznaka, int ident) {
    return Dodaj({.zlgId = zlgId,
                  .magId = magId,
                  .redBr = redBr,
                  .brDok = brDok,
                  .datum = dt,
                  .napomena = napomena},
                 dokOznaka, ident);
}

// ---- Numbering

RedniBroj::Opseg clsIspravka::OpsegRednogBroja(int godina, int zisprId) {
    // Ordinals are counted within the year of the correction's date. zisprId is passed when a
    // stored correction is edited and left out for a new one or a copy.
    return {.tabela = QStringLiteral("Zag_Ispravka"),
            .kolona = QStringLiteral("Zispr_Red_Br"),
            .kolonaDatuma = QStringLiteral("Zispr_Datum"),
            .godina = godina,
            .kljuc = QStringLiteral("Zispr_Id"),
            .id = zisprId};
}

// The same year and row as for the ordinal, but over the document number, with blank numbers
// outside the scope so that they do not clash with one another.
RedniBroj::Opseg clsIspravka::OpsegBroja(int godina, int zisprId) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zisprId);
    o.kolona = QStringLiteral("Zispr_Br_Dok");
    o.uslov = QStringLiteral("Zispr_Br_Dok IS NOT NULL AND Zispr_Br_Dok <> ''");
    // Takes the lock of the ordinal's scope, so ordinals and document numbers are handed out under
    // one lock. The scope is captured by value because the function outlives this call.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Over every year of this year's suffix, so that it is free in the scope of any date.
QString clsIspravka::SledeciBroj() {
    return modStandardneFunkcije::DajSledecuSifru(
        QStringLiteral("Zag_Ispravka"), QStringLiteral("Zispr_Br_Dok"), {}, 6, QString(),
        modStandardneFunkcije::SufiksGodine(), QStringLiteral("0"), true);
}

// A taken number refused, after the transaction: said once, nothing written.
bool clsIspravka::odbij(const QString& poruka) {
    // The flag lets a caller tell a refused number from any other failure, since both come back as
    // false or 0. The constant false lets Izmeni refuse in a single return.
    blnOdbijenBroj = true;
    modOpsti::PrikaziGresku(QStringLiteral("Ispravka"), poruka);
    return false;
}

namespace {

// What the numbering of a stored correction reads.
RecordSet brojIspravke(int zisprId) {
    // Reads by its own query instead of Vidi, so the header loaded in rsZJedno stays untouched
    // while numbers are checked.
    return Sql::upit(modBaza::cnBaza(),
                     QStringLiteral("SELECT Zispr_Red_Br, Zispr_Br_Dok, Zispr_Datum FROM "
                                    "Zag_Ispravka WHERE Zispr_Id = :Id"),
                     {{QStringLiteral("Id"), zisprId}});
}

// The year of the stored date, not today's: a correction of 30.12.2023 edited in 2024 still counts
// as 2023. The set must stand on a row, so callers test Eof first.
int godinaIspravke(const RecordSet& rs) {
    return modStandardneFunkcije::DajDatumPolja(rs.value(QStringLiteral("Zispr_Datum")))
        .date()
        .year();
}

}  // namespace

// Returns the new id, or 0 when the number was refused or the write failed; blnOdbijenBroj tells
// which.
int clsIspravka::Dodaj(const Ispravka& z, const QString& dokOznaka, int ident) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // Numbers are settled on a copy, as the caller's record is const; the ones really used
        // come back in lngRedBr and strBrdok.
        Ispravka n = z;
        const int godina = z.datum.date().year();
        n.redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), z.redBr);
        // A number still equal to the proposed one, or given with no proposal recorded, may give
        // way to the next free number. One the user typed is refused if taken: with 12 proposed, a
        // taken 12 is replaced, while a taken 15 is turned down.
        const bool predlog = !strPredlozeniBrdok || z.brDok == *strPredlozeniBrdok;
        const std::optional<QString> broj =
            RedniBroj::UzmiBroj(OpsegBroja(godina), z.brDok, predlog, [] { return SledeciBroj(); });
        if (!broj) {
            // Ended before the message is shown, so this transaction is not kept waiting while the
            // user reads.
            t.Potvrdi();  // nothing written
            odbij(RedniBroj::PorukaDuplikataBroja());
            return 0;
        }
        n.brDok = *broj;
        // The company, the source document's mark and its ident have no row in kIspravka, so they
        // are appended by hand.
        const int id = dba_.RunSPReturnInteger(
            QStringLiteral("s_Zag_Ispravka_Dodaj"),
            dokument::parametri(n, kIspravka, true)
                << parametri::firma() << tekst("@DokOznaka", 5, dokOznaka) << ceo("@Ident", ident));
        t.Potvrdi();
        // Set only after the commit, so a failed add does not leave numbers here that were never
        // stored.
        lngRedBr = n.redBr;
        strBrdok = n.brDok;
        return id;
    } catch (const std::exception& e) {
        // A duplicate reported as an exception gets the same refusal as one found by the check,
        // instead of an error report.
        if (RedniBroj::JeDuplikat(e)) {
            odbij(RedniBroj::PorukaDuplikata(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorIspravka, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsIspravka::Izmeni(int id, int zlgId, int magId, int redBr, const QString& brDok,
                         const QDateTime& dt, const QString& napomena) {
    return Izmeni({.id = id,
                   .zlgId = zlgId,
                   .magId = magId,
                   .redBr = redBr,
                   .brDok = brDok,
                   .datum = dt,
                   .napomena = napomena});
}

bool clsIspravka::Izmeni(const Ispravka& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // An ordinal or number kept as it stands (a repeat an older database holds among them)
        // stays; one changed, or moved into another year, must be free there.
        const RecordSet bio = brojIspravke(z.id);
        // When the correction is no longer stored there is nothing to compare with, so the number
        // checks are skipped and the procedure alone decides.
        if (!bio.Eof()) {
            const int godina = z.datum.date().year();
            const bool drugaGodina = godinaIspravke(bio) != godina;
            // Moving a correction from 31.12.2023 to 02.01.2024 checks ordinal 7 in 2024 even
            // though the 7 itself did not change; a move within 2023 does not.
            if ((drugaGodina || ceoPolja(bio, "Zispr_Red_Br") != z.redBr) &&
                !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, z.id), z.redBr, false)) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikata());
            }
            // Called with no proposal and no generator: on an edit the number is accepted as typed
            // or refused, not replaced.
            if ((drugaGodina || modStandardneFunkcije::DajTekstPolja(
                                    bio.value(QStringLiteral("Zispr_Br_Dok"))) != z.brDok) &&
                !RedniBroj::UzmiBroj(OpsegBroja(godina, z.id), z.brDok, false, {})) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikataBroja());
            }
        }
        const bool ok = dba_.RunSP(QStringLiteral("s_Zag_Ispravka_Izmeni"),
                                   dokument::parametriIzmene(z, kIspravka, ceo("@ZisprId", z.id)));
        // A failure the call reported itself leaves nothing written.
        if (!ok) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbij(RedniBroj::PorukaDuplikata(e));
        modOpsti::PrijaviGresku(e, kIzvorIspravka, QStringLiteral("Izmeni"));
        return false;
    }
}

// Finds the ordinal and number for a copy, in the year of the original's date. It writes nothing
// and, unlike Dodaj and Izmeni, opens no transaction of its own. False means the original is gone,
// with both outputs untouched; true with an empty brDok means no number could be had.
bool clsIspravka::BrojeviKopije(int id, int& redBr, QString& brDok) {
    const RecordSet bio = brojIspravke(id);
    if (bio.Eof()) return false;
    const int godina = godinaIspravke(bio);
    const RedniBroj::Opseg redni = OpsegRednogBroja(godina);
    // Locked before the next ordinal is read, so that two copies made at the same time do not get
    // the same one.
    RedniBroj::Zakljucaj(redni);
    redBr = RedniBroj::Sledeci(redni);
    // The original's number is taken: it gives way to the next free one.
    brDok = RedniBroj::UzmiBroj(
                OpsegBroja(godina),
                modStandardneFunkcije::DajTekstPolja(bio.value(QStringLiteral("Zispr_Br_Dok"))),
                true, [] { return SledeciBroj(); })
                .value_or(QString());
    return true;
}

// Converts the row that Vidi loaded, so Vidi must have been called for the wanted id first.
Ispravka clsIspravka::Zaglavlje() const { return zapis::izReda(rsZJedno, kIspravka); }

// The result is in rsZlista; the returned 0 says nothing about success. The session's own location
// is passed only when blnPrisutan is set, otherwise 0.
int clsIspravka::Izlistaj() {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zag_Ispravka_Lista"),
        {parametri::firma(), ceo("@ZlgId", sesija().blnPrisutan ? sesija().lngZlgIdNasLager : 0)});
    return 0;
}

// Replaces rsZJedno, and the 0 it returns is no sign of success: callers must test the set for
// rows, as ucitajStavke does.
int clsIspravka::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Ispravka_Vidi"), {ceo("@ZisprId", id)});
    return 0;
}

bool clsIspravka::BrisiStavku(int id) {
    return dba_.RunSP(QStringLiteral("s_Stv_Ispravka_Brisi"), {ceo("@SisprId", id)});
}

namespace {
// Seven neighbouring doubles would let a swapped pair compile unnoticed, so they are put under
// their names here, once for both adding and editing.
StavkaIspravke stavkaIspravke(int id, int zisprId, int robId, int redBr, double kolUl,
                              double kolIzl, double prosCena, double vredUl, double vredIzl,
                              double prodVredUl, double prodVredIzl) {
    return {.id = id,
            .zisprId = zisprId,
            .robId = robId,
            .redBr = redBr,
            .kolUl = kolUl,
            .kolIzl = kolIzl,
            .prosCena = prosCena,
            .vredUl = vredUl,
            .vredIzl = vredIzl,
            .prodVredUl = prodVredUl,
            .prodVredIzl = prodVredIzl};
}
}  // namespace

int clsIspravka::DodajStavku(int zisprId, int robId, int redBr, double kolUl, double kolIzl,
                             double prosCena, double vredUl, double vredIzl, double prodVredUl,
                             double prodVredIzl) {
    return DodajStavku(stavkaIspravke(0, zisprId, robId, redBr, kolUl, kolIzl, prosCena, vredUl,
                                      vredIzl, prodVredUl, prodVredIzl));
}

// Returns the new line's id, or 0 after the error has been reported.
int clsIspravka::DodajStavku(const StavkaIspravke& l) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Ispravka_Dodaj"),
                                       dokument::parametri(l, kStavkaIspravke, true));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorIspravka, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsIspravka::IzmeniStavku(int sisprId, int robId, int redBr, double kolUl, double kolIzl,
                               double prosCena, double vredUl, double vredIzl, double prodVredUl,
                               double prodVredIzl) {
    return IzmeniStavku(stavkaIspravke(sisprId, 0, robId, redBr, kolUl, kolIzl, prosCena, vredUl,
                                       vredIzl, prodVredUl, prodVredIzl));
}

// Posting uses this too, to store the values worked out for a line, so every member of l must be
// filled, not just the changed ones.
bool clsIspravka::IzmeniStavku(const StavkaIspravke& l) {
    return dba_.RunSP(QStringLiteral("s_Stv_Ispravka_Izmeni"),
                      dokument::parametriIzmene(l, kStavkaIspravke, ceo("@SisprId", l.id)));
}

// Replaces rsSlista, which the posting loops walk; calling it on the same object during such a
// loop would pull the set from under it.
int clsIspravka::IzlistajStavke(int id) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Ispravka_Lista"), {ceo("@ZisprId", id)});
    return 0;
}

int clsIspravka::VidiStavku(int id) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Ispravka_Vidi"), {ceo("@SisprId", id)});
    return 0;
}

// Finds the correction made for another document, first turning the mark into the id of its kind.
// The answer is 0 alike for an unknown mark, no correction and a failed read; if several rows come
// back, the first one counts.
int clsIspravka::NadjiIdPoPolaznomDokumentu(const QString& dokOznaka, int ident) {
    try {
        clsDokument dok;
        const int dokId = dok.NadjiPoOznaci(dokOznaka);
        if (dokId < 1) return 0;
        const RecordSet rs = skup(QStringLiteral("s_Zag_Ispravka_Nadji_Po_Osnovu"),
                                  {ceo("@DokId", dokId), ceo("@Ident", ident)});
        return rs.Eof() ? 0 : ceoPolja(rs, "Zispr_Id");
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorIspravka, QStringLiteral("Izlistaj"));
        return 0;
    }
}

// ---- Posting

// Loads the header (its location and warehouse, 0 for none) and its lines.
bool clsIspravka::ucitajStavke(int id, int& zlgId, int& magId) {
    Vidi(id);
    if (!imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    zlgId = ceoPolja(rsZJedno, "Zlg_Id");
    magId = ceoPolja(rsZJedno, "Mag_Id");
    IzlistajStavke(id);
    // A correction without lines still passes: its set is open but empty, and the loops simply do
    // nothing.
    return rsSlista.IsOpen();
}

// Each part is posted at the position's average and recorded on the line as posted; the line
// keeps every part it has, so its unposting takes all of them back.
bool clsIspravka::knjiziStavke(int id) {
    int zlgId = 0, magId = 0;
    if (!ucitajStavke(id, zlgId, magId)) return false;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
        // A copy of the row: what posting changes in it reaches the database only through
        // IzmeniStavku at the end of the pass.
        StavkaIspravke l = zapis::izReda(rsSlista, kStavkaIspravke);
        clsSLG slg;
        double pre = 0;
        if (l.izlaz()) {
            if (!prosek(zlgId, l.robId, pre)) return false;
            // A value-only issue keeps the typed value and moves no quantity; an issue with a
            // quantity has its typed value replaced below.
            if (l.kolIzl == 0) {
                if (slg.ProknjiziIzlaz(zlgId, magId, l.robId, 0, 0, l.vredIzl, 0) == -1)
                    return false;
            } else {
                // Four pieces at an average of 12.5 are issued at 50, whatever value was typed.
                l.vredIzl = vrednost(l.kolIzl * pre);
                if (slg.ProknjiziIzlaz(zlgId, magId, l.robId, l.kolIzl, 0, l.vredIzl, 0) == -1)
                    return false;
            }
            l.prosCena = slg.dblProsCen;
        }
        if (l.ulaz()) {
            // Read again because an issue on the same line has just moved this position, and the
            // receipt must use the average as it stands now.
            if (!prosek(zlgId, l.robId, pre)) return false;
            if (l.kolUl == 0) {
                if (slg.ProknjiziUlaz(zlgId, magId, l.robId, 0, pre, 0, l.vredUl, true, true, 0) ==
                    -1)
                    return false;
            } else {
                // A receipt at the current average leaves that average as it was, apart from
                // rounding: 10 pieces worth 100 and 2 more worth 20 still average 10. Without a
                // position pre is 0, so the quantity comes in at value 0.
                l.vredUl = vrednost(l.kolUl * pre);
                if (slg.ProknjiziUlaz(zlgId, magId, l.robId, l.kolUl, pre, 0, 0, true, true, 0) ==
                    -1)
                    return false;
            }
            // On a line with both parts this overwrites the price left by the issue.
            l.prosCena = slg.dblProsCen;
        }
        // Selling values go in as typed, with quantity and purchase value 0, so they do not depend
        // on the average.
        if (l.prodVredUl != 0 &&
            slg.ProknjiziUlaz(zlgId, magId, l.robId, 0, 0, 0, 0, false, false, l.prodVredUl) == -1)
            return false;
        if (l.prodVredIzl != 0 &&
            slg.ProknjiziIzlaz(zlgId, magId, l.robId, 0, 0, 0, l.prodVredIzl) == -1)
            return false;
        // A line with selling values only is not rewritten, as posting changed nothing on it. A
        // false from here stops the loop and goes back to the frame.
        if ((l.izlaz() || l.ulaz()) && !IzmeniStavku(l)) return false;
    }
    // The frame sets the posted flag.
    return true;
}

bool clsIspravka::Proknjizi(int id, bool, int dnevRedBr) {
    Vidi(id);
    Knjizenje::Dokument dok;
    if (!zaglavlje(id, dok)) return false;
    // Zero and negative numbers both mean that no journal number was given: 15 stays 15, -1
    // becomes 0.
    dok.dnevRedBr = dnevRedBr > 0 ? dnevRedBr : 0;
    // Its own transaction or the caller's: the guard joins an open one and leaves the commit
    // to its owner.
    return Knjizenje::ProknjiziUOkviru(
        dok, [&] { return knjiziStavke(id); }, Knjizenje::RedDnevnika::PreStavki);
}

// The reversal of what each part recorded: a part with a quantity at the price it was posted
// at (its value over its quantity), a value-only part by its value.
bool clsIspravka::rasknjiziStavke(int id) {
    int zlgId = 0, magId = 0;
    if (!ucitajStavke(id, zlgId, magId)) return false;
    // Ascending, so lines without a receipt value come before those with a positive one: with
    // values 120, 0 and 50 the order is 0, 50, 120. Issues on the first lines are thus given back
    // before the larger receipts are taken out.
    rsSlista.setSort(QStringLiteral("Sispr_Vred_Ul"));
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
        const StavkaIspravke l = zapis::izReda(rsSlista, kStavkaIspravke);
        clsSLG slg;
        if (l.izlaz()) {
            // Four pieces posted for 50 go back at 12.5 even if the average is now 14. The price
            // is derived from the value because prosCena may belong to the line's receipt; it
            // serves only when the quantity is 0, where a division is impossible.
            const double cena = l.kolIzl != 0 ? l.vredIzl / l.kolIzl : l.prosCena;
            if (slg.RasknjiziIzlaz(zlgId, magId, l.robId, l.kolIzl, cena, 0, l.vredIzl, 0) == -1)
                return false;
        }
        if (l.ulaz()) {
            // The same rule for the receipt, using its own value and quantity, so each part is
            // reversed at its own price.
            const double cena = l.kolUl != 0 ? l.vredUl / l.kolUl : l.prosCena;
            if (slg.RasknjiziUlaz(zlgId, magId, l.robId, l.kolUl, cena, 0, kKod, l.id, l.vredUl,
                                  0) == -1)
                return false;
        }
        if (l.prodVredUl != 0 &&
            slg.RasknjiziUlaz(zlgId, magId, l.robId, 0, 0, 0, kKod, l.id, 0, l.prodVredUl) == -1)
            return false;
        if (l.prodVredIzl != 0 &&
            slg.RasknjiziIzlaz(zlgId, magId, l.robId, 0, 0, 0, 0, l.prodVredIzl) == -1)
            return false;
    }
    return true;
}

bool clsIspravka::Rasknjizi(int id) {
    Vidi(id);
    Knjizenje::Dokument dok;
    if (!zaglavlje(id, dok)) return false;
    if (!dok.proknjizeno) {
        // Not posted: the check still speaks for itself, then false without a word of ours.
        clsDnevnik dnevnik;
        if (!dnevnik.ProveraZaRasknjizavanje(kKod, id, dok.datum))
            modOpsti::PrikaziGresku(
                QStringLiteral("Dnevnik knji`enja"),
                QStringLiteral("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    // The lines are reversed inside the frame, which gets the outcome from the lambda; it may
    // capture by reference because it is used within this call.
    return Knjizenje::RasknjiziUOkviru(dok, [&] { return rasknjiziStavke(id); });
}

}  // namespace zorel

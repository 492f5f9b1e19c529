/*
 * Runs the cash desk's documents and lines through named procedures and leaves the rows read in
 * four record sets for the caller. Dodaj, Izmeni and Kopiraj settle the ordinal and write the row
 * inside one transaction, using the scope OpsegRednogBroja builds, so neither is kept without the
 * other. In Dodaj and Izmeni a taken ordinal ends in strOdbijeno and other exceptions are
 * reported, while Kopiraj lets its exceptions reach the caller. Reads that go through Lista ignore
 * their errors; Stanje reports them.
 */
#include "finance/blagajna/clsBlagajna.h"

#include "core/KopijaDokumenta.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kIzvor = QStringLiteral("BUS.Blagajna");

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;
using parametri::tekst;

using parametri::firma;

// The year that bounds a document's ordinal; 0 for a document without a date (outside the
// numbering).
int godinaBlagajne(const QDateTime& datum) { return datum.isValid() ? datum.date().year() : 0; }

}  // namespace

clsBlagajna::clsBlagajna() = default;

// The sets are closed here, in the body, while dba_ still exists: as the last member declared, it
// is the first one destroyed afterwards.
clsBlagajna::~clsBlagajna() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

// When the call throws, the assignment never happens and the target still holds the rows of an
// earlier call, so the result must be tested before the set is read.
bool clsBlagajna::Lista(RecordSet& cilj, const char* ime, const DBAccess::Lista& l) {
    try {
        cilj = dba_.RunSPReturnRS(QLatin1String(ime), l);
        return cilj.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QLatin1String(ime));
        return false;
    }
}

bool clsBlagajna::Brisi(int zblgId) {
    return dba_.RunSP(s("s_Zag_Blag_Brisi"), {ceo("@ZblgId", zblgId)});
}

bool clsBlagajna::Izlistaj(bool bonova) {
    return Lista(rsZlista, "s_Zag_Blag_Lista", {firma(), logicki("@BlagajnaBonova", bonova)});
}

bool clsBlagajna::Vidi(int zblgId) {
    return Lista(rsZJedno, "s_Zag_Blag_Vidi", {ceo("@ZblgId", zblgId)});
}

int clsBlagajna::Dodaj(int plId, int flId, int redBr, const QString& brDok, const QDateTime& dat,
                       const QDateTime& vreme, const QString& opis, bool bonova) {
    // Cleared first, so a reason left by an earlier call can't be taken for this one's.
    strOdbijeno.clear();
    try {
        Transakcija t;
        // Taken inside the transaction that also inserts the row, so the number is still held when
        // the row is written.
        const int rb = RedniBroj::Uzmi(OpsegRednogBroja(bonova, godinaBlagajne(dat)), redBr);
        const int id = dba_.RunSPReturnInteger(
            s("s_Zag_Blag_Dodaj"),
            {firma(), logicki("@BlagajnaBonova", bonova), ceo("@PlId", plId), ceo("@FlId", flId),
             ceo("@RedBr", rb), tekst("@BrDok", 20, brDok), datum("@Datum", dat),
             datum("@Vreme", vreme), tekst("@Opis", 200, opis)});
        // Leaves without confirming the transaction, and lngRedBr keeps its earlier value.
        if (id <= 0) return id;
        t.Potvrdi();
        // Set only after the confirmation, so it names an ordinal that is really stored.
        lngRedBr = rb;
        return id;
    } catch (const std::exception& e) {
        // A duplicate is an answer for the user, not a fault: it is told through strOdbijeno and
        // not reported as an error.
        if (RedniBroj::JeDuplikat(e)) {
            strOdbijeno = RedniBroj::PorukaDuplikata(e);
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvor, s("Dodaj"));
        return 0;
    }
}

bool clsBlagajna::Izmeni(int zblgId, int plId, int flId, int redBr, const QString& brDok,
                         const QDateTime& dat, const QDateTime& vreme, const QString& opis) {
    using namespace modStandardneFunkcije;
    strOdbijeno.clear();
    try {
        Transakcija t;
        // The cash desk is read from the stored row because the caller doesn't pass it and the
        // update never changes it.
        const RecordSet bio = Sql::upit(modBaza::cnBaza(),
                                        s("SELECT Zblg_Red_Br, Zblg_Datum, Zblg_Blagajna_Bonova "
                                          "FROM Zag_Blag WHERE Zblg_Id = :Id"),
                                        {{s("Id"), zblgId}});
        bool pomeren = false;
        if (!bio.Eof()) {
            const int godina = godinaBlagajne(dat);
            // Ordinal 5 moved from 30 December 2023 to 2 January 2024 counts as moved although the
            // number is the same, since it must now be free in 2024. Moved from March to May 2024
            // it doesn't count, and the check below is skipped, which lets a kept repeat be saved
            // again.
            pomeren = godinaBlagajne(DajDatumPolja(bio.value(s("Zblg_Datum")))) != godina ||
                      int(DajBrojPolja(bio.value(s("Zblg_Red_Br")))) != redBr;
            if (pomeren &&
                !RedniBroj::UzmiIliOdbij(
                    OpsegRednogBroja(DajLogickoPolja(bio.value(s("Zblg_Blagajna_Bonova"))), godina,
                                     zblgId),
                    redBr, false)) {
                t.Potvrdi();  // nothing written
                strOdbijeno = RedniBroj::PorukaDuplikata();
                return false;
            }
        }
        if (!dba_.RunSP(s("s_Zag_Blag_Izmeni"),
                        {ceo("@ZblgId", zblgId), ceo("@PlId", plId), ceo("@FlId", flId),
                         ceo("@RedBr", redBr), tekst("@BrDok", 20, brDok), datum("@Datum", dat),
                         datum("@Vreme", vreme), tekst("@Opis", 200, opis)}))
            return false;  // reported
        // A kept repeat moved to a free ordinal is one the index guards again.
        RedniBroj::OcistiPonovljene(s("Zag_Blag"), s("Zblg_Id"), zblgId,
                                    {{pomeren, s("Zblg_Red_Br_Ponovljen")}});
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            strOdbijeno = RedniBroj::PorukaDuplikata(e);
            return false;
        }
        modOpsti::PrijaviGresku(e, kIzvor, s("Izmeni"));
        return false;
    }
}

int clsBlagajna::Kopiraj(int zblgId) {
    using namespace modStandardneFunkcije;
    // There is no try block here: an exception leaves the function with the transaction
    // unconfirmed, and lngRedBr is untouched.
    Transakcija t;
    const RecordSet izvor =
        Sql::upit(modBaza::cnBaza(),
                  s("SELECT Zblg_Datum, Zblg_Blagajna_Bonova FROM Zag_Blag WHERE Zblg_Id = :Id"),
                  {{s("Id"), zblgId}});
    if (izvor.Eof()) throw Greska(kIzvor, s("Dokument ne postoji: ") + QString::number(zblgId));
    // The copy keeps the date, so it is numbered in the year of that date.
    const QDateTime dat = DajDatumPolja(izvor.value(s("Zblg_Datum")));
    // An undated document takes today's year here, not the 0 that godinaBlagajne gives.
    const int godina = dat.isValid() ? dat.date().year() : Sat::danas().year();
    const RedniBroj::Opseg opseg =
        OpsegRednogBroja(DajLogickoPolja(izvor.value(s("Zblg_Blagajna_Bonova"))), godina);
    // Two scopes are needed: the number is proposed over both cash desks but taken in the
    // document's own. If the highest ordinals of the year are 12 in the ordinary desk and 7 in the
    // voucher desk, a copied voucher document is offered 13, not 8.
    RedniBroj::Opseg obeBlagajne = opseg;
    obeBlagajne.serija.clear();
    int rb = 0;
    modRs::KopijaDokumenta k{.kljuc = s("Zblg_Id"),
                             .kljucStavke = s("Sblg_Id"),
                             .zaglavlje = s("Zag_Blag"),
                             .stavke = s("Stv_Blag"),
                             .rbrZaglavlja = s("Zblg_Red_Br"),
                             .rbrStavke = s("Sblg_Red_Br"),
                             .ocisti = {{s("Zblg_Red_Br_Ponovljen"), 0}}};
    // Captures by reference, so it may be called only while this function runs; rb carries the
    // number out to lngRedBr.
    k.sledeciRbr = [&] {
        rb = RedniBroj::Uzmi(opseg, RedniBroj::Sledeci(obeBlagajne));
        return rb;
    };
    const int novi = modRs::KopirajDokument(k, zblgId);
    t.Potvrdi();
    lngRedBr = rb;
    return novi;
}

bool clsBlagajna::BrisiStavku(int sblgId) {
    return dba_.RunSP(s("s_Stv_Blag_Brisi"), {ceo("@SblgId", sblgId)});
}

bool clsBlagajna::IzlistajStavke(int zblgId) {
    return Lista(rsSlista, "s_Stv_Blag_Lista", {ceo("@ZblgId", zblgId)});
}

bool clsBlagajna::VidiStavku(int sblgId) {
    return Lista(rsSJedno, "s_Stv_Blag_Vidi", {ceo("@SblgId", sblgId)});
}

// The line's ordinal is stored as given, without the check that document ordinals go through.
int clsBlagajna::DodajStavku(int zblgId, int vbpId, int plId, int flId, int redBr, double uplata,
                             double isplata, const QString& napomena) {
    try {
        return dba_.RunSPReturnInteger(
            s("s_Stv_Blag_Dodaj"),
            {ceo("@ZblgId", zblgId), ceo("@VbpId", vbpId), ceo("@PlId", plId), ceo("@FlId", flId),
             ceo("@RedBr", redBr), broj("@Uplata", uplata), broj("@Isplata", isplata),
             tekst("@Napomena", 150, napomena)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, s("DodajStavku"));
        return 0;
    }
}

bool clsBlagajna::IzmeniStavku(int sblgId, int vbpId, int plId, int flId, int redBr, double uplata,
                               double isplata, const QString& napomena) {
    try {
        return dba_.RunSP(s("s_Stv_Blag_Izmeni"),
                          {ceo("@SblgId", sblgId), ceo("@VbpId", vbpId), ceo("@PlId", plId),
                           ceo("@FlId", flId), ceo("@RedBr", redBr), broj("@Uplata", uplata),
                           broj("@Isplata", isplata), tekst("@Napomena", 150, napomena)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, s("IzmeniStavku"));
        return false;
    }
}

// Fills the same set as IzlistajStavke, so the lines of an open document are replaced by the
// journal.
bool clsBlagajna::IzlistajDnevnik(const QDateTime& dat, bool bonova) {
    return Lista(rsSlista, "s_Stv_Blag_Dnevnik",
                 {firma(), datum("@Datum", dat), logicki("@BlagajnaBonova", bonova)});
}

// Does its own call in place of Lista so that an error is reported. It replaces the line that
// VidiStavku left in rsSJedno.
bool clsBlagajna::Stanje(const QDateTime& dat, bool bonova) {
    try {
        rsSJedno = dba_.RunSPReturnRS(s("s_Stv_Blag_Stanje"), {datum("@Datum", dat), firma(),
                                                               logicki("@BlagajnaBonova", bonova)});
        return rsSJedno.IsOpen();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, s("Stanje"));
        return false;
    }
}

// Only a proposal: Dodaj passes it to RedniBroj::Uzmi, which may settle on another number.
int clsBlagajna::SledeciRedniBroj(bool bonova) {
    return modStandardneFunkcije::DajSledeciBroj(s("Zag_Blag"), s("Zblg_Red_Br"),
                                                 {{s("Zblg_Blagajna_Bonova"), bonova ? -1 : 0}});
}

// The series value must be -1 or 0, exactly as the procedures store the flag; a 1 for the voucher
// desk would match no row.
RedniBroj::Opseg clsBlagajna::OpsegRednogBroja(bool bonova, int godina, int zblgId) {
    return {.tabela = s("Zag_Blag"),
            .kolona = s("Zblg_Red_Br"),
            .serija = {{s("Zblg_Blagajna_Bonova"), bonova ? -1 : 0}},
            .kolonaDatuma = s("Zblg_Datum"),
            .godina = godina,
            .kljuc = s("Zblg_Id"),
            .id = zblgId};
}

}  // namespace zorel

/*
 * Lists, reads, adds, changes and deletes the special closings of a firm through stored
 * procedures, and keeps their ordinals unique within the year of the closing's date. Reading fills
 * one of the two public record sets, which the destructor closes. Adding and changing work in a
 * transaction that settles the ordinal before the write and is confirmed after it. They differ on
 * a taken ordinal: adding moves on to a free one and leaves it in lngRedBr, while changing
 * refuses, shows the message and sets blnOdbijeno.
 */
#include "finance/kompenzacije/clsZatvaranje.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"

namespace zorel {
namespace {

using modOpsti::Prijavljeno;
using modOpsti::Tiho;
using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;
using parametri::tekst;

const QString kIzvorKompenzacijeZatvaranje = QStringLiteral("BUS.Zatvaranja");
const QString kNaslovKompenzacijeZatvaranje = QStringLiteral("Zatvaranja");

// The parameters adding and changing share; the caller prepends @KomId or @ZatvId. The document
// number is limited to 15 characters and the note to 250, the widths the procedures cut to as
// well.
modOpsti::ListaParametara vrednostiKompenzacijeZatvaranje(int plId, int zurId, int zirId, int redBr,
                                                          const QString& brDok, const QDateTime& d,
                                                          const QDateTime& val, double duguje,
                                                          double potrazuje, bool dob, bool kup,
                                                          const QString& napomena) {
    return {
        ceo("@PlId", plId),         ceo("@ZurId", zurId),       ceo("@ZirId", zirId),
        ceo("@RedBr", redBr),       tekst("@BrDok", 15, brDok), datum("@Datum", d),
        datum("@Valuta", val),      broj("@Duguje", duguje),    broj("@Potrazuje", potrazuje),
        logicki("@Dobavljac", dob), logicki("@Kupac", kup),     tekst("@Napomena", 250, napomena)};
}

}  // namespace

clsZatvaranje::~clsZatvaranje() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

// An invoice id of 0 leaves that filter out, because the procedure adds a condition just for ids
// above 0.
void clsZatvaranje::Izlistaj(int komId, int zurId, int zirId) {
    Tiho(kIzvorKompenzacijeZatvaranje, "Izlistaj", 0, [&] {
        rsLista =
            dba_.RunSPReturnRS(s("s_Zatvaranja_Lista"),
                               {ceo("@KomId", komId), ceo("@ZurId", zurId), ceo("@ZirId", zirId)});
        return 0;
    });
}

void clsZatvaranje::Vidi(int zatvId) {
    Tiho(kIzvorKompenzacijeZatvaranje, "Vidi", 0, [&] {
        rsJedno = dba_.RunSPReturnRS(s("s_Zatvaranja_Vidi"), {ceo("@ZatvId", zatvId)});
        return 0;
    });
}

int clsZatvaranje::Dodaj(int komId, int plId, int zurId, int zirId, int redBr, const QString& brDok,
                         const QDateTime& d, const QDateTime& val, double duguje, double potrazuje,
                         bool dob, bool kup, const QString& napomena) {
    return Prijavljeno(kIzvorKompenzacijeZatvaranje, "Dodaj", 0, [&] {
        try {
            Transakcija t;
            // The ordinal that comes back may differ from the one asked for, so everything below
            // uses rb and not redBr. The scope leaves no closing out, as the new one has no id
            // yet.
            const int rb = RedniBroj::Uzmi(OpsegRednogBroja(d.date().year()), redBr);
            modOpsti::ListaParametara l = vrednostiKompenzacijeZatvaranje(
                plId, zurId, zirId, rb, brDok, d, val, duguje, potrazuje, dob, kup, napomena);
            l.prepend(ceo("@KomId", komId));
            const int id = dba_.RunSPReturnInteger(s("s_Zatvaranja_Dodaj"), l);
            // Leaves without Potvrdi, and lngRedBr keeps the ordinal of the previous successful
            // add.
            if (id <= 0) return -1;
            t.Potvrdi();
            lngRedBr = rb;
            return id;
        } catch (const std::exception& e) {
            // A duplicate is told here and gives 0; other exceptions go on to Prijavljeno.
            if (!RedniBroj::JeDuplikat(e)) throw;
            modOpsti::PrikaziGresku(kNaslovKompenzacijeZatvaranje, RedniBroj::PorukaDuplikata(e));
            return 0;
        }
    });
}

bool clsZatvaranje::Izmeni(int zatvId, int plId, int zurId, int zirId, int redBr,
                           const QString& brDok, const QDateTime& d, const QDateTime& val,
                           double duguje, double potrazuje, bool dob, bool kup,
                           const QString& napomena) {
    // Cleared before anything can fail, so that true afterwards means a refusal of this very call.
    blnOdbijeno = false;
    return Prijavljeno(kIzvorKompenzacijeZatvaranje, "Izmeni", false, [&] {
        try {
            Transakcija t;
            // A changed ordinal, or one moved into another year, must be free there.
            const RecordSet bio =
                Sql::upit(modBaza::cnBaza(),
                          s("SELECT Zatv_Red_Br, Zatv_Datum FROM Zatvaranja WHERE Zatv_Id = :Id"),
                          {{s("Id"), zatvId}});
            // Stays false for an unknown id: the ordinal is then not checked, and the procedure
            // itself raises "Zapis ne postoji.".
            bool pomeren = false;
            if (!bio.Eof()) {
                const QDateTime bioDatum =
                    modStandardneFunkcije::DajDatumPolja(bio.value(s("Zatv_Datum")));
                // The validity test comes first, so a closing stored without a date counts as
                // moved. Ordinal 3 kept while the date goes from 2023 to 2024 counts as moved too
                // and must be free in 2024; kept within 2023 it is not checked at all.
                pomeren =
                    !bioDatum.isValid() || bioDatum.date().year() != d.date().year() ||
                    int(modStandardneFunkcije::DajBrojPolja(bio.value(s("Zatv_Red_Br")))) != redBr;
                // The scope leaves out the closing itself, whose own stored ordinal would
                // otherwise block it.
                if (pomeren && !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(d.date().year(), zatvId),
                                                        redBr, false)) {
                    t.Potvrdi();  // nothing written
                    blnOdbijeno = true;
                    modOpsti::PrikaziGresku(kNaslovKompenzacijeZatvaranje,
                                            RedniBroj::PorukaDuplikata());
                    return false;
                }
            }
            modOpsti::ListaParametara l = vrednostiKompenzacijeZatvaranje(
                plId, zurId, zirId, redBr, brDok, d, val, duguje, potrazuje, dob, kup, napomena);
            l.prepend(ceo("@ZatvId", zatvId));
            // blnOdbijeno is still false here, so the caller can tell this failure from a taken
            // ordinal.
            if (!dba_.RunSP(s("s_Zatvaranja_Izmeni"), l)) return false;
            // A repeat an upgrade kept, changed to a free ordinal, is one the index guards again.
            RedniBroj::OcistiPonovljene(s("Zatvaranja"), s("Zatv_Id"), zatvId,
                                        {{pomeren, s("Zatv_Red_Br_Ponovljen")}});
            t.Potvrdi();
            return true;
        } catch (const std::exception& e) {
            // Catches a duplicate that appears in spite of the check above, and also one for an
            // ordinal that did not count as changed.
            if (!RedniBroj::JeDuplikat(e)) throw;
            blnOdbijeno = true;
            modOpsti::PrikaziGresku(kNaslovKompenzacijeZatvaranje, RedniBroj::PorukaDuplikata(e));
            return false;
        }
    });
}

// One call removes the payment links and the closing; there is no posted state to check first.
bool clsZatvaranje::Brisi(int zatvId) {
    return Tiho(kIzvorKompenzacijeZatvaranje, "Brisi", false,
                [&] { return dba_.RunSP(s("s_Zatvaranja_Brisi"), {ceo("@ZatvId", zatvId)}); });
}

// Just a proposal: Dodaj settles the ordinal again at save, in the year of the closing's date,
// which need not be the current one.
int clsZatvaranje::SledeciRedniBroj() {
    return modStandardneFunkcije::DajSledeciBroj(s("Zatvaranja"), s("Zatv_Red_Br"));
}

RedniBroj::Opseg clsZatvaranje::OpsegRednogBroja(int godina, int zatvId) {
    return {.tabela = s("Zatvaranja"),
            .kolona = s("Zatv_Red_Br"),
            .kolonaDatuma = s("Zatv_Datum"),
            .godina = godina,
            .kljuc = s("Zatv_Id"),
            .id = zatvId};
}

}  // namespace zorel

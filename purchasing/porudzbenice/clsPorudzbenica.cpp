/*
 * Turns each request for a purchase order, its items or its closings into a named procedure call
 * with bound parameters. Reads replace one of four public record sets, and the conversion methods
 * build a record from the current row, so the matching read has to come first. Writes return an
 * id, a flag or a small code, with failures turned into a fallback value by the wrappers below.
 * Storing a header takes more steps: the ordinal and number are claimed under the numbering lock,
 * in the same transaction as the write, and the caller's record is updated only after the commit.
 */
#include "purchasing/porudzbenice/clsPorudzbenica.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "purchasing/porudzbenice/Porudzbenica.h"

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::ceo;
using klasifikacija::datum;

const QString kIzvorPorudzbenice = QStringLiteral("BUS.Porudzbenica");
const QString kNaslovPorudzbenice = QStringLiteral("Porudzbenica");

// The number's width: three digits, "/" and the year.
constexpr int kDuzinaBrojaPorudzbenice = 6;

// A new id from an add procedure: -1 when it gave none, 0 after the reported error.
template <class F>
int noviPorudzbenice(const char* clan, F&& f) {
    return modOpsti::Prijavljeno(kIzvorPorudzbenice, clan, 0, [&] {
        const int id = f();
        // Zero already means a failure here, so a procedure that gives no id has to be told apart
        // as -1.
        return id > 0 ? id : -1;
    });
}

template <class F>
bool prijavljenoPorudzbenice(const char* clan, F&& f) {
    // The fallback is false, so a caller can't tell a reported failure from a procedure that
    // itself returned false.
    return modOpsti::Prijavljeno(kIzvorPorudzbenice, clan, false, std::forward<F>(f));
}

template <class F>
bool tihoPorudzbenice(const char* clan, F&& f) {
    // A failure gives false with no message, so false from these members may also mean that the
    // call could not be run.
    return modOpsti::Tiho(kIzvorPorudzbenice, clan, false, std::forward<F>(f));
}

void citajPorudzbenicu(const char* clan, RecordSet& rs, const std::function<RecordSet()>& f) {
    // The set is assigned on failure too, with an empty one, so rows of an earlier read never pass
    // for the answer to this one.
    rs = modOpsti::Tiho(kIzvorPorudzbenice, clan, RecordSet(), f);
}

// Builds the item record for both adding and changing; an add passes id 0 and a change passes
// zuporId 0. The value computed here is computed again by the registered procedure, which ignores
// the one sent.
StavkaPorudzbenice stavka(int id, int zuporId, int robId, int redBr, const QString& opis,
                          double kolicina, double cena) {
    StavkaPorudzbenice l;
    l.id = id;
    l.zuporId = zuporId;
    l.robId = robId;
    l.redBr = redBr;
    l.opis = opis;
    l.kolicina = kolicina;
    l.cena = cena;
    l.vrednost = VrednostStavkePorudzbenice(kolicina, cena);
    return l;
}

}  // namespace

bool clsPorudzbenica::Brisi(int id) {
    return tihoPorudzbenice("Brisi", [&] {
        // The procedure deletes from three tables, so the deletes are committed together and only
        // when it succeeded.
        Transakcija t;
        const bool ok = dba_.RunSP(s("s_Zu_Por_Brisi"), {ceo("@ZuporId", id)});
        if (ok) t.Potvrdi();
        return ok;
    });
}

// The proposal field stays empty here, so brDok counts as typed and is refused when taken. An
// ordinal that had to be replaced stays in the local record, and the caller gets only the id.
int clsPorudzbenica::Dodaj(int zlgId, int plId, int redBr, const QString& brDok, const QDateTime& d,
                           const QString& napomena, bool zatvorena) {
    Porudzbenica z;
    z.zlgId = zlgId;
    z.plId = plId;
    z.redBr = redBr;
    z.brDok = brDok;
    z.datum = d;
    z.napomena = napomena;
    z.zatvorena = zatvorena;
    return Dodaj(z);
}

int clsPorudzbenica::Dodaj(const Porudzbenica& zaglavlje) {
    // The copy is what selects the overload taking a changeable record; passing the constant one
    // on would make this method call itself without end. Replaced numbers are lost to the caller.
    Porudzbenica z = zaglavlje;
    return Dodaj(z);
}

int clsPorudzbenica::Dodaj(Porudzbenica& zaglavlje) {
    return modOpsti::Prijavljeno(kIzvorPorudzbenice, "Dodaj", 0, [&] {
        // The order's own date picks the numbering year, not today's: an order dated 31 December
        // 2025 but entered in January 2026 takes its ordinal from 2025.
        const int godina = zaglavlje.datum.date().year();
        try {
            Transakcija t;
            // All changes go to a copy, so a refused or failed add leaves the caller's record as
            // it was.
            Porudzbenica z = zaglavlje;
            z.komId = sesija().lngKomId;
            // A taken ordinal gives way to the next free one (the dialog tells it).
            z.redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), z.redBr);
            // A proposal counts as one only while it is untouched: with "007/26" proposed, saving
            // "007/26" may be renumbered, but "010/26" is the user's choice and is only accepted
            // or refused.
            const bool predlog = !z.predlogBrDok.isEmpty() && z.brDok == z.predlogBrDok;
            // A proposal is compared with orders of every date and replaced through the callback
            // when taken; a typed number is compared within the order's year only. An empty result
            // means a typed number was refused.
            const std::optional<QString> broj =
                RedniBroj::UzmiBroj(OpsegBroja(godina, 0, predlog), z.brDok, predlog,
                                    [] { return SledeciSlobodanBroj(); });
            if (!broj) {
                // Ending the transaction before the message keeps the numbering lock from being
                // held while the user reads it.
                t.Potvrdi();  // nothing written
                modOpsti::PrikaziGresku(kNaslovPorudzbenice, RedniBroj::PorukaDuplikataBroja());
                return 0;
            }
            z.brDok = *broj;
            const int id = dba_.RunSPReturnInteger(s("s_Zu_Por_Dodaj"),
                                                   dokument::parametri(z, kPorudzbenica, true));
            // Leaves without confirming, so nothing of this attempt is committed.
            if (id <= 0) return -1;
            t.Potvrdi();
            // Written back only after the commit, so the caller never shows an ordinal or number
            // that was not stored.
            zaglavlje.redBr = z.redBr;
            zaglavlje.brDok = z.brDok;
            if (predlog) zaglavlje.predlogBrDok = z.brDok;  // a replaced proposal is still one
            return id;
        } catch (const std::exception& e) {
            // A duplicate can still surface from the database during the write and is told like a
            // refusal; other errors go on to the outer wrapper. The transaction object belongs to
            // the try block, so it is already gone when the message appears.
            if (!RedniBroj::JeDuplikat(e)) throw;
            modOpsti::PrikaziGresku(kNaslovPorudzbenice, RedniBroj::PorukaDuplikata(e));
            return 0;
        }
    });
}

bool clsPorudzbenica::Izmeni(int id, int zlgId, int plId, int redBr, const QString& brDok,
                             const QDateTime& d, const QString& napomena, bool zatvorena) {
    Porudzbenica z;
    z.id = id;
    z.zlgId = zlgId;
    z.plId = plId;
    z.redBr = redBr;
    z.brDok = brDok;
    z.datum = d;
    z.napomena = napomena;
    z.zatvorena = zatvorena;
    // The comparison with 1 matters: kOdbijeno is 2 and would turn into true if the result were
    // simply converted.
    return Izmeni(z) == 1;
}

// Compares the stored row with the new values and claims only what moved. An order whose ordinal
// or number is already repeated can therefore still be saved with those left alone.
QString clsPorudzbenica::proveriIzmenu(const Porudzbenica& z, bool& pomerenRbr, bool& pomerenBroj) {
    using namespace modStandardneFunkcije;
    // Cleared first, so the early return for a missing row leaves both flags false.
    pomerenRbr = pomerenBroj = false;
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Zupor_Red_Br, Zupor_Br_Dok, Zupor_Datum FROM Zu_Por WHERE Zupor_Id = :Id"),
        {{s("Id"), z.id}});
    if (bio.Eof()) return {};  // the write finds no row
    const QDateTime datum = DajDatumPolja(bio.value(s("Zupor_Datum")));
    const int godina = z.datum.date().year();
    // A new year is a new scope, so both values count as moved even if unchanged: ordinal 7 moved
    // from December 2025 to January 2026 must be free among the orders of 2026. A stored date that
    // can't be read is treated the same way.
    const bool drugaGodina = !datum.isValid() || datum.date().year() != godina;
    pomerenRbr = drugaGodina || int(DajBrojPolja(bio.value(s("Zupor_Red_Br")))) != z.redBr;
    pomerenBroj = drugaGodina || DajTekstPolja(bio.value(s("Zupor_Br_Dok"))) != z.brDok;
    // The order's own id goes into the scope so that its stored row is not taken for a rival.
    if (pomerenRbr && !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, z.id), z.redBr, false))
        return RedniBroj::PorukaDuplikata();
    // A change never substitutes a number: it is handled as typed, with no callback for the next
    // free one, unlike in Dodaj.
    if (pomerenBroj && !RedniBroj::UzmiBroj(OpsegBroja(godina, z.id), z.brDok, false, {}))
        return RedniBroj::PorukaDuplikataBroja();
    return {};
}

int clsPorudzbenica::Izmeni(const Porudzbenica& z) {
    return modOpsti::Prijavljeno(kIzvorPorudzbenice, "Izmeni", 0, [&] {
        try {
            Transakcija t;
            bool pomerenRbr = false, pomerenBroj = false;
            // Runs inside the transaction of the write below, so what it found free is still held
            // when the row is updated.
            const QString odbijeno = proveriIzmenu(z, pomerenRbr, pomerenBroj);
            if (!odbijeno.isEmpty()) {
                t.Potvrdi();  // nothing written
                modOpsti::PrikaziGresku(kNaslovPorudzbenice, odbijeno);
                return kOdbijeno;
            }
            // Returning here leaves the transaction unconfirmed, and 0 tells the caller of a
            // failure rather than a refusal.
            if (!dba_.RunSP(s("s_Zu_Por_Izmeni"),
                            dokument::parametriIzmene(z, kPorudzbenica, ceo("@ZuporId", z.id))))
                return 0;  // reported
            // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
            RedniBroj::OcistiPonovljene(QStringLiteral("Zu_Por"), QStringLiteral("Zupor_Id"), z.id,
                                        {{pomerenRbr, QStringLiteral("Zupor_Red_Br_Ponovljen")},
                                         {pomerenBroj, QStringLiteral("Zupor_Br_Dok_Ponovljen")}});
            t.Potvrdi();
            return 1;
        } catch (const std::exception& e) {
            if (!RedniBroj::JeDuplikat(e)) throw;
            modOpsti::PrikaziGresku(kNaslovPorudzbenice, RedniBroj::PorukaDuplikata(e));
            // A duplicate found by the database gives the same code as one found by the check, so
            // callers handle both alike.
            return kOdbijeno;
        }
    });
}

// Lists the active firm's orders of all years; IzlistajPoPeriodu fills the same set with a
// narrower choice.
void clsPorudzbenica::Izlistaj() {
    citajPorudzbenicu("Izlistaj", rsZlista, [&] {
        return dba_.RunSPReturnRS(s("s_Zu_Por_Lista"), {ceo("@KomId", sesija().lngKomId)});
    });
}

void clsPorudzbenica::Vidi(int id) {
    citajPorudzbenicu("Vidi", rsZJedno, [&] {
        return dba_.RunSPReturnRS(s("s_Zu_Por_Vidi"), {ceo("@ZuporId", id)});
    });
}

// Needs a preceding Vidi; the lists fill rsZlista, which is not read here.
Porudzbenica clsPorudzbenica::Zaglavlje() const { return zapis::izReda(rsZJedno, kPorudzbenica); }

bool clsPorudzbenica::BrisiStavku(int id) {
    return tihoPorudzbenice("Brisi", [&] {
        // Closings and item are deleted by two statements, so they share one transaction.
        Transakcija t;
        const bool ok = dba_.RunSP(s("s_Su_Por_Brisi"), {ceo("@SuporId", id)});
        if (ok) t.Potvrdi();
        return ok;
    });
}

// The ordinal is passed on as given; SledeciRedniBrojStavke supplies the next one for the order.
int clsPorudzbenica::DodajStavku(int zuporId, int robId, int redBr, const QString& opis,
                                 double kolicina, double cena) {
    const StavkaPorudzbenice l = stavka(0, zuporId, robId, redBr, opis, kolicina, cena);
    return noviPorudzbenice("Dodaj", [&] {
        return dba_.RunSPReturnInteger(s("s_Su_Por_Dodaj"),
                                       dokument::parametri(l, kStavkaPorudzbenice, true));
    });
}

bool clsPorudzbenica::IzmeniStavku(int suporId, int robId, int redBr, const QString& opis,
                                   double kolicina, double cena) {
    const StavkaPorudzbenice l = stavka(suporId, 0, robId, redBr, opis, kolicina, cena);
    return prijavljenoPorudzbenice("Izmeni", [&] {
        return dba_.RunSP(
            s("s_Su_Por_Izmeni"),
            dokument::parametriIzmene(l, kStavkaPorudzbenice, ceo("@SuporId", suporId)));
    });
}

void clsPorudzbenica::IzlistajStavke(int zuporId) {
    citajPorudzbenicu("Izlistaj", rsSlista, [&] {
        return dba_.RunSPReturnRS(s("s_Su_Por_Lista"), {ceo("@ZuporId", zuporId)});
    });
}

// Shares rsSlista with IzlistajStavke, but its rows are groups with summed quantities and no
// Supor_Id, so code that works on single items can't use them.
void clsPorudzbenica::IzlistajStavkePoGrupama(int zuporId) {
    citajPorudzbenicu("Izlistaj", rsSlista, [&] {
        return dba_.RunSPReturnRS(s("s_Su_Por_Lista_Po_Grupama"), {ceo("@ZuporId", zuporId)});
    });
}

void clsPorudzbenica::VidiStavku(int id) {
    citajPorudzbenicu("Vidi", rsSJedno, [&] {
        return dba_.RunSPReturnRS(s("s_Su_Por_Vidi"), {ceo("@SuporId", id)});
    });
}

StavkaPorudzbenice clsPorudzbenica::Stavka() const {
    return zapis::izReda(rsSJedno, kStavkaPorudzbenice);
}

// The quantity is not compared with what is still open: links of 6 and 5 to an item of 10 are
// passed on as they are.
int clsPorudzbenica::DodajZatvaranje(int suporId, int surId, double kolicina) {
    return noviPorudzbenice("DodajZatvaranje", [&] {
        return dba_.RunSPReturnInteger(
            s("s_Poruceno_Primljeno_Dodaj"),
            {ceo("@SuporId", suporId), ceo("@SurId", surId), broj("@Kolicina", kolicina)});
    });
}

// A quantity of 0 keeps the link as a row of 0; removing it takes BrisiZatvaranje.
bool clsPorudzbenica::IzmeniZatvaranje(int ppId, double kolicina) {
    return prijavljenoPorudzbenice("IzmeniZatvaranje", [&] {
        return dba_.RunSP(s("s_Poruceno_Primljeno_Izmeni"),
                          {ceo("@PpId", ppId), broj("@Kolicina", kolicina)});
    });
}

// Replaces rsSJedno, which VidiStavku fills too. Call Stavka before this if the item is still
// needed, since the closing's row carries no price or description.
void clsPorudzbenica::VidiZatvaranje(int ppId) {
    citajPorudzbenicu("VidiZatvaranje", rsSJedno, [&] {
        return dba_.RunSPReturnRS(s("s_Poruceno_Primljeno_Vidi"), {ceo("@PpId", ppId)});
    });
}

bool clsPorudzbenica::BrisiZatvaranje(int ppId) {
    // Uses the reporting wrapper, unlike the deletes of an order or an item, so a failure here is
    // shown to the user.
    return prijavljenoPorudzbenice("BrisiZatvaranje", [&] {
        return dba_.RunSP(s("s_Poruceno_Primljeno_Brisi"), {ceo("@PpId", ppId)});
    });
}

// False means either that the article is not on the order or that the query failed silently.
bool clsPorudzbenica::RobaVecPostojiNaPorudzbi(int zuporId, int robId) {
    return tihoPorudzbenice("RobaVecPostojiNaPorudzbi", [&] {
        return dba_.RunSPReturnInteger(s("s_Su_Por_Roba_Vec_Postoji_Na_Porudzbi"),
                                       {ceo("@ZuporId", zuporId), ceo("@RobId", robId)}) != 0;
    });
}

// Both bounds are inclusive, and orders of the active firm only are listed.
void clsPorudzbenica::IzlistajPoPeriodu(const QDateTime& od, const QDateTime& doDatuma) {
    citajPorudzbenicu("IzlistajPoPeriodu", rsZlista, [&] {
        return dba_.RunSPReturnRS(
            s("s_Zu_Por_Lista_Po_Periodu"),
            {ceo("@KomId", sesija().lngKomId), datum("@Od", od), datum("@Do", doDatuma)});
    });
}

bool clsPorudzbenica::Potvrdi_Porudzbu_1(int id) {
    return prijavljenoPorudzbenice("Potvrdi_Porudzbu_1", [&] {
        return dba_.RunSP(s("s_Zu_Por_Potvrdi_1"), {ceo("@ZuporId", id)});
    });
}

// Independent of the first confirmation: this one can be set without it.
bool clsPorudzbenica::Potvrdi_Porudzbu_2(int id) {
    return prijavljenoPorudzbenice("Potvrdi_Porudzbu_2", [&] {
        return dba_.RunSP(s("s_Zu_Por_Potvrdi_2"), {ceo("@ZuporId", id)});
    });
}

bool clsPorudzbenica::PonistiPotvrde(int id) {
    return prijavljenoPorudzbenice("PonistiPotvrde", [&] {
        return dba_.RunSP(s("s_Zu_Por_Ponisti_Potvrde"), {ceo("@ZuporId", id)});
    });
}

int clsPorudzbenica::SledeciRedniBroj() {
    return modStandardneFunkcije::DajSledeciBroj(s("Zu_Por"), s("Zupor_Red_Br"));
}

// Takes no lock, so two users may be offered the same number; Dodaj settles that when saving.
QString clsPorudzbenica::SledeciBrojDokumenta() {
    return modStandardneFunkcije::DajSledecuSifru(s("Zu_Por"), s("Zupor_Br_Dok"), {},
                                                  kDuzinaBrojaPorudzbenice, QString(),
                                                  modStandardneFunkcije::SufiksGodine());
}

Porudzbenica clsPorudzbenica::Predlog() {
    Porudzbenica z;
    z.redBr = SledeciRedniBroj();
    // The same text goes into both fields, which is how Dodaj later recognises an untouched
    // proposal.
    z.brDok = z.predlogBrDok = SledeciBrojDokumenta();
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    return z;
}

// An id of 0 stands for a new order, which has no row of its own to leave out.
RedniBroj::Opseg clsPorudzbenica::OpsegRednogBroja(int godina, int zuporId) {
    return {.tabela = s("Zu_Por"),
            .kolona = s("Zupor_Red_Br"),
            .kolonaDatuma = s("Zupor_Datum"),
            .godina = godina,
            .kljuc = s("Zupor_Id"),
            .id = zuporId};
}

RedniBroj::Opseg clsPorudzbenica::OpsegBroja(int godina, int zuporId, bool sveGodine) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zuporId);
    o.kolona = s("Zupor_Br_Dok");
    // Without a date column the scope has no year limit. A proposal ending in "/26" on an order
    // dated 2025 is thus also compared with the orders of 2026.
    if (sveGodine) o.kolonaDatuma.clear();
    // The lock is built from the ordinal's scope without the order's id, so adds and changes in
    // one year wait for each other whichever of the two values they claim. The scope is captured
    // by value because the function outlives this call.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

QString clsPorudzbenica::SledeciSlobodanBroj() {
    return modStandardneFunkcije::DajSledecuSifru(
        s("Zu_Por"), s("Zupor_Br_Dok"), {}, kDuzinaBrojaPorudzbenice, QString(),
        modStandardneFunkcije::SufiksGodine(), s("0"), true);
}

// Filtered by order, so item ordinals are counted separately in each one.
int clsPorudzbenica::SledeciRedniBrojStavke(int zuporId) {
    return modStandardneFunkcije::DajSledeciBroj(
        s("Su_Por"), s("Supor_Red_Br"), {modStandardneFunkcije::Uslov{s("Zupor_Id"), zuporId}},
        true);
}

}  // namespace zorel

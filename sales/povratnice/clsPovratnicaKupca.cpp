/*
 * Stores, numbers, copies and deletes customer returns and their lines through stored procedures,
 * with the numbering rules kept in RedniBroj scopes. Predlog offers an ordinal and a number
 * without reserving them; Dodaj, Izmeni and Kopiraj settle them inside a transaction, under the
 * lock of the ordinal's scope. Reads land in the four public record sets, which later calls and
 * the posting code take their data from, so a read must come before its use. Deleting a return and
 * adding, changing or deleting a line are refused once it is posted, while the header may still
 * change. A step that fails inside a transaction throws, so that Potvrdi is not reached.
 */
#include "sales/povratnice/clsPovratnicaKupca.h"

#include "core/Dokument.h"
#include "core/KopijaDokumenta.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "sales/povratnice/PovratnicaKupca.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

namespace zorel {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;
using parametri::ceo;
using parametri::firma;

namespace {

const QString kIzvorPov = QStringLiteral("BUS.PovratnicaKupca");
const QString kNaslovPov = QStringLiteral("Povratnica kupca");

// The number's width: three digits, "/" and the year.
constexpr int kDuzinaBrojaPov = 6;

// A refusal of the numbering, told once the transaction has ended; 0.
int odbijenaPov(const QString& poruka) {
    // The 0 is what Dodaj returns for a refusal; Izmeni ignores it and returns kOdbijeno instead.
    modOpsti::PrikaziGresku(kNaslovPov, poruka);
    return 0;
}

// A line as the add and change procedures take it.
StavkaPovratniceKupca stavkaPov(int zipId, int robId, int redBr, double kolicina, double cena,
                                double prodCena) {
    // upisiStavku passes 0 as zipId, because a change finds its line by @SipId.
    return {.zipId = zipId,
            .robId = robId,
            .redBr = redBr,
            .kolicina = kolicina,
            .cena = cena,
            .prodCena = prodCena};
}

// A list or read into rs; a failure leaves rs as it was.
void citajPov(DBAccess& dba, RecordSet& rs, const char* procedura, const ListaParametara& l) {
    // The result goes into a local set first and replaces rs only if it opened. A caller that must
    // tell a failed read from older data therefore has to empty rs beforehand, as BrisiStavku
    // does.
    try {
        RecordSet novi = dba.RunSPReturnRS(QLatin1String(procedura), l);
        if (novi.IsOpen()) rs = std::move(novi);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPov, QLatin1String(procedura));
    }
}

// A procedure that must run; Greska (the call reported already) when it did not.
void izvrsiPov(DBAccess& dba, const char* procedura, const ListaParametara& l) {
    if (!dba.RunSP(QLatin1String(procedura), l)) throw Greska(kIzvorPov, QLatin1String(procedura));
}

}  // namespace

// upisiStavku does not ask this, since the posting itself rewrites lines through it; its other
// caller, IzmeniStavku, checks first.
bool clsPovratnicaKupca::proknjizena(int lngZipId) {
    return modLager::JeProknjizen(s("IPOV"), s("Zi_Pov"), s("Zip_Proknjizeno_Rob"), s("Zip_Id"),
                                  lngZipId);
}

// The line ids are needed to remove the serial-number movements, so the lines are read and their
// movements deleted before the header goes. A failure at any line leaves the whole return in
// place.
int clsPovratnicaKupca::Brisi(int lngZipId) {
    try {
        if (proknjizena(lngZipId)) return 0;
        Transakcija t;
        RecordSet st = dba_.RunSPReturnRS(s("s_Si_Pov_Lista"), {ceo(s("@ZipId"), lngZipId)});
        // Without this test a failed read would pass for a return with no lines, and the header
        // would go while the serial-number movements stayed.
        if (!st.IsOpen()) throw Greska(kIzvorPov, s("Brisi"));
        for (; !st.Eof(); st.MoveNext())
            if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("IPOV"),
                                                             st.value(s("Sip_Id")).toInt()))
                throw Greska(kIzvorPov, s("Brisi"));
        izvrsiPov(dba_, "s_Zi_Pov_Brisi", {ceo(s("@ZipId"), lngZipId)});
        t.Potvrdi();
        return -1;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPov, s("Brisi"));
        return 0;
    }
}

PovratnicaKupca clsPovratnicaKupca::Predlog() {
    using namespace modStandardneFunkcije;
    PovratnicaKupca z;
    z.redBr = DajSledeciBroj(s("Zi_Pov"), s("Zip_Red_Br"));
    // Both fields start equal; that equality is how Dodaj later recognises a number the user left
    // alone.
    z.brDok = z.predlogBrDok = DajSledecuSifru(s("Zi_Pov"), s("Zip_Br_Dok"), {}, kDuzinaBrojaPov,
                                               QString(), SufiksGodine());
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    return z;
}

RedniBroj::Opseg clsPovratnicaKupca::OpsegRednogBroja(int godina, int lngZipId) {
    return {.tabela = s("Zi_Pov"),
            .kolona = s("Zip_Red_Br"),
            .kolonaDatuma = s("Zip_Datum"),
            .godina = godina,
            .kljuc = s("Zip_Id"),
            .id = lngZipId};
}

// Starts from the ordinal's scope and swaps the column. Clearing the date column lifts the limit
// to one year: a proposal made in 2025 for a return dated 2024 is compared with the numbers of
// every year. Stornos are left out because they share the number of their return.
RedniBroj::Opseg clsPovratnicaKupca::OpsegBroja(int godina, int lngZipId, bool sveGodine) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, lngZipId);
    o.kolona = s("Zip_Br_Dok");
    if (sveGodine) o.kolonaDatuma.clear();
    o.uslov = s("Zip_Storno = 0");
    // The scope is captured by value because the lambda outlives this call. It is the ordinal's
    // scope without a return id, so ordinal and number wait on the same lock.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

QString clsPovratnicaKupca::SledeciBroj() {
    return modStandardneFunkcije::DajSledecuSifru(s("Zi_Pov"), s("Zip_Br_Dok"), {}, kDuzinaBrojaPov,
                                                  QString(), modStandardneFunkcije::SufiksGodine(),
                                                  s("0"), true);
}

int clsPovratnicaKupca::Dodaj(PovratnicaKupca& z) {
    try {
        // The year comes from the document's date, not from today, so a return entered late is
        // numbered within its own year.
        const int godina = z.datum.date().year();
        Transakcija t;
        // A taken ordinal gives way to the next free one (the dialog tells it).
        const int redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), z.redBr);
        // An empty proposal counts as a typed number. Typing exactly the proposed number again
        // counts as leaving it alone, so it may be replaced.
        const bool predlog = !z.predlogBrDok.isEmpty() && z.brDok == z.predlogBrDok;
        const std::optional<QString> broj = RedniBroj::UzmiBroj(
            OpsegBroja(godina, 0, predlog), z.brDok, predlog, [] { return SledeciBroj(); });
        // Nothing has been written yet; the commit only ends the transaction, so that the lock is
        // not held while the message waits for the user.
        if (!broj) {
            t.Potvrdi();
            return odbijenaPov(RedniBroj::PorukaDuplikataBroja());
        }
        // The procedure gets a copy, so z keeps the caller's values if the add fails.
        PovratnicaKupca upis = z;
        upis.redBr = redBr;
        upis.brDok = *broj;
        const int id = dba_.RunSPReturnInteger(
            s("s_Zi_Pov_Dodaj"), dokument::parametri(upis, kPovratnicaKupca, true) << firma());
        // Leaves without Potvrdi, so nothing is kept and z is unchanged.
        if (id <= 0) return -1;
        t.Potvrdi();
        // What was stored; a proposal that was replaced is still one.
        z.redBr = upis.redBr;
        z.brDok = upis.brDok;
        if (predlog) z.predlogBrDok = z.brDok;
        return id;
    } catch (const std::exception& e) {
        // A duplicate reported by the database is told as a refusal, not as an unexpected error.
        if (RedniBroj::JeDuplikat(e)) return odbijenaPov(RedniBroj::PorukaDuplikata(e));
        modOpsti::PrijaviGresku(e, kIzvorPov, s("Dodaj"));
        return 0;
    }
}

QString clsPovratnicaKupca::proveriIzmenu(int lngZipId, const PovratnicaKupca& z, bool& pomerenRbr,
                                          bool& pomerenBroj) {
    // Set before the early return below, so the caller always gets defined flags.
    pomerenRbr = pomerenBroj = false;
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Zip_Red_Br, Zip_Br_Dok, Zip_Datum, Zip_Storno FROM Zi_Pov WHERE Zip_Id = :Id"),
        {{s("Id"), lngZipId}});
    if (bio.Eof()) return {};  // the write finds no row
    const QDateTime datum = DajDatumPolja(bio.value(s("Zip_Datum")));
    const int godina = z.datum.date().year();
    // A move to another year makes both values new in their scope, even when they look unchanged:
    // ordinal 5 moved from 2024 to 2025 must be free in 2025. A missing stored date is treated the
    // same way.
    const bool drugaGodina = !datum.isValid() || datum.date().year() != godina;
    pomerenRbr = drugaGodina || int(DajBrojPolja(bio.value(s("Zip_Red_Br")))) != z.redBr;
    // A storno keeps its return's number: outside the number's scope.
    pomerenBroj = !DajLogickoPolja(bio.value(s("Zip_Storno"))) &&
                  (drugaGodina || DajTekstPolja(bio.value(s("Zip_Br_Dok"))) != z.brDok);
    // The number is compared only within the year of the new date; here it counts as typed, not as
    // a proposal.
    return RedniBroj::OdbijenaIzmena(OpsegRednogBroja(godina, lngZipId), pomerenRbr, z.redBr,
                                     OpsegBroja(godina, lngZipId), pomerenBroj, z.brDok);
}

int clsPovratnicaKupca::Izmeni(int lngZipId, const PovratnicaKupca& z) {
    try {
        Transakcija t;
        // The flags serve twice: they choose what is checked before the write and which repeat
        // marks are cleared after it. If only the number changed, only Zip_Br_Dok_Ponovljen is
        // cleared.
        bool pomerenRbr = false, pomerenBroj = false;
        const QString odbijeno = proveriIzmenu(lngZipId, z, pomerenRbr, pomerenBroj);
        if (!odbijeno.isEmpty()) {
            t.Potvrdi();  // nothing written
            odbijenaPov(odbijeno);
            return kOdbijeno;
        }
        // A failed call reports itself (and rolls the change back).
        if (!dba_.RunSP(s("s_Zi_Pov_Izmeni"),
                        dokument::parametriIzmene(z, kPovratnicaKupca, ceo(s("@ZipId"), lngZipId))))
            return 0;
        // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
        RedniBroj::OcistiPonovljene(QStringLiteral("Zi_Pov"), QStringLiteral("Zip_Id"), lngZipId,
                                    {{pomerenRbr, QStringLiteral("Zip_Red_Br_Ponovljen")},
                                     {pomerenBroj, QStringLiteral("Zip_Br_Dok_Ponovljen")}});
        t.Potvrdi();
        return -1;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            odbijenaPov(RedniBroj::PorukaDuplikata(e));
            return kOdbijeno;
        }
        modOpsti::PrijaviGresku(e, kIzvorPov, s("Izmeni"));
        return 0;
    }
}

// Unlike the other writers this one has no catch: an error reaches the caller as an exception, and
// the transaction ends unconfirmed on the way out.
int clsPovratnicaKupca::Kopiraj(int lngZipId, bool storno) {
    Transakcija t;
    const RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                   s("SELECT Zip_Datum, Zip_Storno FROM Zi_Pov WHERE Zip_Id = :Id"),
                                   {{s("Id"), lngZipId}});
    if (rs.Eof()) throw Greska(kIzvorPov, s("Kopiraj"));
    const QDateTime datum = DajDatumPolja(rs.value(s("Zip_Datum")));
    // The copy keeps the date: the next ordinal of its year, under the lock.
    const int godina = datum.isValid() ? datum.date().year() : Sat::danas().year();
    // The empty names switch the storno parts off for a plain copy. For a storno, a line of 4 is
    // written as -4.
    modRs::KopijaDokumenta k{.kljuc = s("Zip_Id"),
                             .kljucStavke = s("Sip_Id"),
                             .zaglavlje = s("Zi_Pov"),
                             .stavke = s("Si_Pov"),
                             .rbrZaglavlja = s("Zip_Red_Br"),
                             .rbrStavke = s("Sip_Red_Br"),
                             .oznaka = storno ? s("Zip_Storno") : QString(),
                             .proknjizeno = s("Zip_Proknjizeno_Rob"),
                             .negiranaStavka = storno ? s("Sip_Kolicina") : QString()};
    const RedniBroj::Opseg opseg = OpsegRednogBroja(godina);
    // The lock is taken before the next ordinal is read, so two copies made at once cannot get the
    // same one. opseg is captured by reference, which holds because it lives until KopirajDokument
    // has returned.
    k.sledeciRbr = [&opseg] {
        RedniBroj::Zakljucaj(opseg);
        return RedniBroj::Sledeci(opseg);
    };
    // The repeat marks belong to the source's values and must not pass to the copy.
    k.ocisti = {{s("Zip_Red_Br_Ponovljen"), 0}, {s("Zip_Br_Dok_Ponovljen"), 0}};
    // A storno, and a copy of one (it stays one), keep the number; another copy is a new return.
    if (!storno && !DajLogickoPolja(rs.value(s("Zip_Storno")))) {
        // This first value is read before the lock and is only a proposal; UzmiBroj replaces it
        // through SledeciBroj if it is taken. The result then overwrites the number copied from
        // the source.
        const QString sledeci = SledeciBroj();
        const std::optional<QString> broj =
            RedniBroj::UzmiBroj(OpsegBroja(godina, 0, true), sledeci, true, SledeciBroj);
        k.ocisti.emplace_back(s("Zip_Br_Dok"), broj.value_or(sledeci));
    }
    const int novi = modRs::KopirajDokument(k, lngZipId);
    t.Potvrdi();
    return novi;
}

// Needs a successful Vidi first, since it reads whatever row rsZJedno stands on.
PovratnicaKupca clsPovratnicaKupca::Zaglavlje() const {
    return zapis::izReda(rsZJedno, kPovratnicaKupca);
}

// The 0 says nothing about success, here and in the reads below; the state of the record set does.
int clsPovratnicaKupca::Izlistaj() {
    citajPov(dba_, rsZlista, "s_Zi_Pov_Lista", {firma()});
    return 0;
}

int clsPovratnicaKupca::Vidi(int lngZipId) {
    citajPov(dba_, rsZJedno, "s_Zi_Pov_Vidi", {ceo(s("@ZipId"), lngZipId)});
    return 0;
}

int clsPovratnicaKupca::IzlistajStavke(int lngZipId) {
    citajPov(dba_, rsSlista, "s_Si_Pov_Lista", {ceo(s("@ZipId"), lngZipId)});
    return 0;
}

// Shares rsSlista with IzlistajStavke, so each call replaces the other's rows.
int clsPovratnicaKupca::IzlistajStavkeZaOdobrenje(int lngZipId) {
    citajPov(dba_, rsSlista, "s_Si_Pov_Lista_Za_Odobrenje", {ceo(s("@ZipId"), lngZipId)});
    return 0;
}

int clsPovratnicaKupca::VidiStavku(int lngSipId) {
    citajPov(dba_, rsSJedno, "s_Si_Pov_Vidi", {ceo(s("@SipId"), lngSipId)});
    return 0;
}

int clsPovratnicaKupca::BrisiStavku(int lngSipId) {
    try {
        // Emptied first, because a failed read would otherwise leave the previous line here and
        // the posted check would look at the wrong return.
        rsSJedno = RecordSet();
        VidiStavku(lngSipId);
        if (!rsSJedno.IsOpen() || rsSJedno.Eof()) return 0;
        if (proknjizena(rsSJedno.value(s("Zip_Id")).toInt())) return 0;
        Transakcija t;
        izvrsiPov(dba_, "s_Si_Pov_Brisi", {ceo(s("@SipId"), lngSipId)});
        // If the movements cannot be removed, the throw also takes back the deletion of the line.
        if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("IPOV"), lngSipId))
            throw Greska(kIzvorPov, s("BrisiStavku"));
        t.Potvrdi();
        return -1;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPov, s("BrisiStavku"));
        return 0;
    }
}

int clsPovratnicaKupca::DodajStavku(int lngZipId, int lngRobId, int lngRedBr, double dblKolicina,
                                    double dblCena, double dblProdCena) {
    try {
        // The throw is caught below, so a posted return is reported to the user here, whereas
        // Brisi and BrisiStavku refuse it silently.
        if (proknjizena(lngZipId)) throw Greska(kIzvorPov, s("Povratnica je proknji`ena!"));
        return dba_.RunSPReturnInteger(
            s("s_Si_Pov_Dodaj"), dokument::parametri(stavkaPov(lngZipId, lngRobId, lngRedBr,
                                                               dblKolicina, dblCena, dblProdCena),
                                                     kStavkaPovratniceKupca, true));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPov, s("Dodaj"));
        return 0;
    }
}

// Opens no transaction of its own: IzmeniStavku wraps it in one, and Proknjizi calls it for each
// line with the cost and selling price found by the posting.
void clsPovratnicaKupca::upisiStavku(int lngSipId, int lngRobId, int lngRedBr, double dblKolicina,
                                     double dblCena, double dblProdCena) {
    // Its row is there: the change goes with what follows, unless an activity row is kept
    // for it.
    izvrsiPov(dba_,
              sesija().blnKorisnickeAktivnosti ? "s_Si_Pov_Izmeni" : "s_Si_Pov_Izmeni_Posalji",
              dokument::parametriIzmene(
                  stavkaPov(0, lngRobId, lngRedBr, dblKolicina, dblCena, dblProdCena),
                  kStavkaPovratniceKupca, ceo(s("@SipId"), lngSipId)));
    if (!sesija().blnSerijskiBrojevi && sesija().strVrstaDelatnosti != QLatin1String("FARM"))
        return;
    // The document type's id is part of the key of a serial-number movement, so without it the
    // line's change is abandoned as well.
    const int dokId = clsDokument().NadjiPoOznaci(s("IPOV"));
    if (dokId == 0) throw Greska(kIzvorPov, s("Izmeni"));
    clsSerijskiBrojevi sb;
    const int sbpId = sb.DajIdStavke(0, dokId, lngSipId);
    // A line without a movement is left as it is. For a returned quantity of 3 the movement
    // becomes an issue of -3.
    if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, lngSipId, 0, -dblKolicina))
        throw Greska(kIzvorPov, s("Izmeni"));
}

int clsPovratnicaKupca::IzmeniStavku(int lngSipId, int lngRobId, int lngRedBr, double dblKolicina,
                                     double dblCena, double dblProdCena) {
    try {
        // Read into a local set, so the caller's rsSJedno stays as it was. The row also supplies
        // the Zip_Id for the posted check, which the parameters do not carry.
        RecordSet st = dba_.RunSPReturnRS(s("s_Si_Pov_Vidi"), {ceo(s("@SipId"), lngSipId)});
        if (!st.IsOpen() || st.Eof()) throw Greska(kIzvorPov, s("Izmeni"));
        if (proknjizena(st.value(s("Zip_Id")).toInt()))
            throw Greska(kIzvorPov, s("Povratnica je proknji`ena!"));
        Transakcija t;
        upisiStavku(lngSipId, lngRobId, lngRedBr, dblKolicina, dblCena, dblProdCena);
        t.Potvrdi();
        return -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPov, s("Izmeni"));
        return 0;
    }
}

}  // namespace zorel

/*
 * Reads and writes offers, their lines and their pictures through stored procedures, and gives
 * offers their ordinal and number. Reads leave their rows in the class's public record sets, from
 * which Zaglavlje and Stavka build a record, so the matching Vidi call has to come first. Dodaj,
 * Izmeni and Kopiraj each do their numbering and writing in one transaction, so a number checked
 * as free and the row that uses it are committed together. Refusals and errors in Dodaj and Izmeni
 * are shown to the user and returned as codes, while Kopiraj lets its exceptions through to the
 * caller.
 */
#include "sales/ponude/clsPonuda.h"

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
#include "sales/ponude/Ponuda.h"

namespace zorel {
namespace {
using parametri::ceo;
using parametri::datum;

// The source name under which errors of offers and of their lines are reported; pictures use
// kIzvorSlika.
const QString kIzvorPonude = QStringLiteral("BUS.Ponuda");
const QString kNaslovPonude = QStringLiteral("Ponuda");

// The number's width: three digits, "/" and the year.
constexpr int kDuzinaBrojaPonude = 6;

// A refusal of the numbering, told once the transaction has ended.
void odbijenaPonuda(const QString& poruka) { modOpsti::PrikaziGresku(kNaslovPonude, poruka); }

const QString kIzvorSlika = QStringLiteral("Slike");

// A new id as the add procedures give it: -1 for none, 0 after the reported error.
int noviPonude(const QString& izvor, const std::function<int()>& poziv) {
    // Neither failure value is an id, so callers must test for a result above 0.
    try {
        const int id = poziv();
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, izvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

// A change or delete of one row: true only when it ran and touched a row. A failed change is
// reported under the class's source, a failed delete passed over.
bool jedanRedPonude(DBAccess& dba, const QString& ime, const ListaParametara& l,
                    const QString& izvor = {}) {
    try {
        // The procedure's result is read as a count of rows: 0 gives false, just as an exception
        // does, so the caller can't tell a missing row from a failure.
        return dba.RunSPReturnInteger(ime, l) > 0;
    } catch (const std::exception& e) {
        if (!izvor.isEmpty()) modOpsti::PrijaviGresku(e, izvor, QStringLiteral("Izmeni"));
        return false;
    }
}

}  // namespace

// Passes no source, so a failed delete shows no message and the false returned is the only sign of
// it.
bool clsPonuda::Brisi(int id) {
    return jedanRedPonude(dba_, QStringLiteral("s_Zi_Pon_Brisi"), {ceo("@ZipnId", id)});
}

// Values for a new offer's dialog. No lock is taken, so another user may save the same number
// meanwhile; Dodaj settles that at the write.
Ponuda clsPonuda::Predlog() {
    using namespace modStandardneFunkcije;
    const std::vector<Uslov> firma{Uslov{QStringLiteral("Kom_Id"), sesija().lngKomId}};
    Ponuda z;
    z.redBr = DajSledeciBroj(QStringLiteral("Zi_Pon"), QStringLiteral("Zipn_Red_Br"), firma);
    // Both fields get the same text. Dodaj compares them to learn whether the user left the number
    // alone.
    z.brDok = z.predlogBrDok =
        DajSledecuSifru(QStringLiteral("Zi_Pon"), QStringLiteral("Zipn_Br_Dok"), firma,
                        kDuzinaBrojaPonude, QString(), SufiksGodine());
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    return z;
}

// The ordinal is counted within the year of the offer's date. zipnId is the offer's own id when an
// existing offer is checked.
RedniBroj::Opseg clsPonuda::OpsegRednogBroja(int godina, int zipnId) {
    return {.tabela = QStringLiteral("Zi_Pon"),
            .kolona = QStringLiteral("Zipn_Red_Br"),
            .kolonaDatuma = QStringLiteral("Zipn_Datum"),
            .godina = godina,
            .kljuc = QStringLiteral("Zipn_Id"),
            .id = zipnId};
}

// The same range for the document number. With sveGodine the date column is cleared, so the number
// is compared over all years; Dodaj asks for this for a proposal, while a typed number is held
// against its own year.
RedniBroj::Opseg clsPonuda::OpsegBroja(int godina, int zipnId, bool sveGodine) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zipnId);
    o.kolona = QStringLiteral("Zipn_Br_Dok");
    if (sveGodine) o.kolonaDatuma.clear();
    // Numbers take the ordinal's lock, so the two never run under separate locks. The range is
    // captured by value because the lambda outlives this call inside the returned object.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// The conditions are empty, so the number follows from the whole table, not from one firm's offers
// as in Predlog.
QString clsPonuda::SledeciBroj() {
    return modStandardneFunkcije::DajSledecuSifru(
        QStringLiteral("Zi_Pon"), QStringLiteral("Zipn_Br_Dok"), {}, kDuzinaBrojaPonude, QString(),
        modStandardneFunkcije::SufiksGodine(), QStringLiteral("0"), true);
}

// For callers that don't need the numbers given: they land in the copy and are lost, and only the
// id comes back.
int clsPonuda::Dodaj(const Ponuda& z) {
    Ponuda kopija = z;
    return Dodaj(kopija);
}

// Returns the new id, 0 after a refusal or an error the user has been told of, and -1 when the
// procedure gave no id. On success z carries the ordinal and number actually written.
int clsPonuda::Dodaj(Ponuda& z) {
    try {
        const int godina = z.datum.date().year();
        Transakcija t;
        // A taken ordinal gives way to the next free one (the dialog tells it).
        const int redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina), z.redBr);
        // Decides what happens to a taken number. If the dialog proposed "012/25" and it was left
        // as it was, the next free number replaces it; a number typed by the user is never
        // replaced, and the add is refused instead.
        const bool predlog = !z.predlogBrDok.isEmpty() && z.brDok == z.predlogBrDok;
        const std::optional<QString> broj = RedniBroj::UzmiBroj(
            OpsegBroja(godina, 0, predlog), z.brDok, predlog, [] { return SledeciBroj(); });
        if (!broj) {
            // Ends the transaction before the message, so the numbering lock isn't held while the
            // user reads it.
            t.Potvrdi();  // nothing written
            odbijenaPonuda(RedniBroj::PorukaDuplikataBroja());
            return 0;
        }
        // The write works on a copy: z keeps the user's values if anything below fails and is
        // updated only after the commit.
        Ponuda upis = z;
        upis.redBr = redBr;
        upis.brDok = *broj;
        const int id =
            dba_.RunSPReturnInteger(QStringLiteral("s_Zi_Pon_Dodaj"),
                                    dokument::parametri(upis, kPonuda, true) << parametri::firma());
        // Leaves without Potvrdi, so nothing is committed.
        if (id <= 0) return -1;
        t.Potvrdi();
        z.redBr = upis.redBr;
        z.brDok = upis.brDok;
        if (predlog) z.predlogBrDok = z.brDok;  // a replaced proposal is still one
        return id;
    } catch (const std::exception& e) {
        // A duplicate that the database itself rejects is told as a refusal of the number, not as
        // an error. The transaction object is already gone here, so this message too comes after
        // its end.
        if (RedniBroj::JeDuplikat(e)) {
            odbijenaPonuda(RedniBroj::PorukaDuplikata(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorPonude, QStringLiteral("Dodaj"));
        return 0;
    }
}

// Compares the stored offer with z, sets the two flags for Izmeni and returns the refusal's text,
// empty when the change may go on. It must run inside Izmeni's transaction, so that the check and
// the write belong together.
QString clsPonuda::proveriIzmenu(const Ponuda& z, bool& pomerenRbr, bool& pomerenBroj) {
    using namespace modStandardneFunkcije;
    pomerenRbr = pomerenBroj = false;
    const RecordSet bio =
        Sql::upit(modBaza::cnBaza(),
                  QStringLiteral("SELECT Zipn_Red_Br, Zipn_Br_Dok, Zipn_Datum FROM Zi_Pon WHERE "
                                 "Zipn_Id = :Id"),
                  {{QStringLiteral("Id"), z.id}});
    if (bio.Eof()) return {};  // the write finds no row
    const QDateTime datum = DajDatumPolja(bio.value(QStringLiteral("Zipn_Datum")));
    const int godina = z.datum.date().year();
    // A number is unique within its year, so a move to another year makes both values new ones:
    // ordinal 7 of 2024, redated to 2025, counts as moved although it is still 7. A stored date
    // that isn't valid is treated the same way.
    const bool drugaGodina = !datum.isValid() || datum.date().year() != godina;
    pomerenRbr =
        drugaGodina || int(DajBrojPolja(bio.value(QStringLiteral("Zipn_Red_Br")))) != z.redBr;
    pomerenBroj = drugaGodina || DajTekstPolja(bio.value(QStringLiteral("Zipn_Br_Dok"))) != z.brDok;
    return RedniBroj::OdbijenaIzmena(OpsegRednogBroja(godina, z.id), pomerenRbr, z.redBr,
                                     OpsegBroja(godina, z.id), pomerenBroj, z.brDok);
}

// Returns 1 when the offer was changed, kOdbijeno when the numbering refused it, and 0 when there
// is no such offer or an error was reported.
int clsPonuda::Izmeni(const Ponuda& z) {
    try {
        Transakcija t;
        bool pomerenRbr = false, pomerenBroj = false;
        const QString odbijeno = proveriIzmenu(z, pomerenRbr, pomerenBroj);
        if (!odbijeno.isEmpty()) {
            t.Potvrdi();  // nothing written
            odbijenaPonuda(odbijeno);
            return kOdbijeno;
        }
        if (dba_.RunSPReturnInteger(QStringLiteral("s_Zi_Pon_Izmeni"),
                                    dokument::parametriIzmene(z, kPonuda, ceo("@ZipnId", z.id))) <=
            0)
            return 0;  // no such offer
        // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
        RedniBroj::OcistiPonovljene(QStringLiteral("Zi_Pon"), QStringLiteral("Zipn_Id"), z.id,
                                    {{pomerenRbr, QStringLiteral("Zipn_Red_Br_Ponovljen")},
                                     {pomerenBroj, QStringLiteral("Zipn_Br_Dok_Ponovljen")}});
        // Commits the changed row and the cleared marks together; a failure between them leaves
        // both as they were.
        t.Potvrdi();
        return 1;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            odbijenaPonuda(RedniBroj::PorukaDuplikata(e));
            return kOdbijeno;
        }
        modOpsti::PrijaviGresku(e, kIzvorPonude, QStringLiteral("Izmeni"));
        return 0;
    }
}

int clsPonuda::Kopiraj(int zipnId) {
    Transakcija t;
    const RecordSet rs = Sql::upit(
        modBaza::cnBaza(), QStringLiteral("SELECT Zipn_Datum FROM Zi_Pon WHERE Zipn_Id = :Id"),
        {{QStringLiteral("Id"), zipnId}});
    // A missing original is thrown, not reported here, and the caller has to handle it.
    if (rs.Eof()) throw Greska(kIzvorPonude, QStringLiteral("Kopiraj"));
    const QDateTime datum = modStandardneFunkcije::DajDatumPolja(rs.value(0));
    // The copy keeps the date: the next ordinal of its year, under the lock.
    const int godina = datum.isValid() ? datum.date().year() : Sat::danas().year();
    modRs::KopijaDokumenta k{.kljuc = QStringLiteral("Zipn_Id"),
                             .kljucStavke = QStringLiteral("Sipn_Id"),
                             .zaglavlje = QStringLiteral("Zi_Pon"),
                             .stavke = QStringLiteral("Si_Pon"),
                             .rbrZaglavlja = QStringLiteral("Zipn_Red_Br"),
                             .rbrStavke = QStringLiteral("Sipn_Red_Br")};
    const RedniBroj::Opseg opseg = OpsegRednogBroja(godina);
    // The lock comes before the read, or two copies made at once could get the same ordinal.
    // Capturing opseg by reference is enough, as the lambda is used only while this method runs.
    k.sledeciRbr = [&opseg] {
        RedniBroj::Zakljucaj(opseg);
        return RedniBroj::Sledeci(opseg);
    };
    const QString sledeci = SledeciBroj();
    // The number is handled as a proposal, so one taken meanwhile is replaced by the next free
    // number and the user isn't asked.
    const std::optional<QString> broj =
        RedniBroj::UzmiBroj(OpsegBroja(godina, 0, true), sledeci, true, SledeciBroj);
    // Values written into the copy in place of the original's. Its ordinal and number are newly
    // taken, so the marks of a kept repeat must not come along.
    k.ocisti = {{QStringLiteral("Zipn_Br_Dok"), broj.value_or(sledeci)},
                {QStringLiteral("Zipn_Red_Br_Ponovljen"), 0},
                {QStringLiteral("Zipn_Br_Dok_Ponovljen"), 0}};
    const int novi = modRs::KopirajDokument(k, zipnId);
    t.Potvrdi();
    return novi;
}

// Fills rsZlista, which IzlistajRealizaciju fills as well: each call replaces the other's rows.
int clsPonuda::Izlistaj(int robId) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Pon_Lista"),
                                  {parametri::firma(), ceo("@RobId", robId)});
    return 0;
}

// Always returns 0, even when no offer has this id; rsZJedno has to be checked before it is read.
int clsPonuda::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Pon_Vidi"), {ceo("@ZipnId", id)});
    return 0;
}

// Reads the current row of rsZJedno, so Vidi must have run and found the offer.
Ponuda clsPonuda::Zaglavlje() const { return zapis::izReda(rsZJedno, kPonuda); }

bool clsPonuda::BrisiStavku(int id) {
    return jedanRedPonude(dba_, QStringLiteral("s_Si_Pon_Brisi"), {ceo("@SipnId", id)});
}

int clsPonuda::DodajStavku(const StavkaPonude& s) {
    return noviPonude(kIzvorPonude, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Si_Pon_Dodaj"),
                                       dokument::parametri(s, kStavkaPonude, true));
    });
}

// Unlike the delete, this passes a source, so an error is shown to the user; a line that no longer
// exists just gives false.
bool clsPonuda::IzmeniStavku(const StavkaPonude& s) {
    return jedanRedPonude(dba_, QStringLiteral("s_Si_Pon_Izmeni"),
                          dokument::parametriIzmene(s, kStavkaPonude, ceo("@SipnId", s.id)),
                          kIzvorPonude);
}

int clsPonuda::IzlistajStavke(int zipnId) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Si_Pon_Lista"), {ceo("@ZipnId", zipnId)});
    return 0;
}

int clsPonuda::VidiStavku(int id) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Si_Pon_Vidi"), {ceo("@SipnId", id)});
    return 0;
}

// Needs VidiStavku first, as Zaglavlje needs Vidi.
StavkaPonude clsPonuda::Stavka() const { return zapis::izReda(rsSJedno, kStavkaPonude); }

int clsPonuda::IzlistajRealizaciju(const QDateTime& od, const QDateTime& do_, int plId) {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zi_Pon_Realizacija"),
        {parametri::firma(), datum("@Od", od), datum("@Do", do_), ceo("@PlId", plId)});
    return 0;
}

int clsSlike::Izlistaj(int zipnId, int objId) {
    rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Slike_Lista"),
                                 {ceo("@ZipnId", zipnId), ceo("@ObjId", objId)});
    return 0;
}

int clsSlike::Vidi(int id) {
    rsJedno = dba_.RunSPReturnRS(QStringLiteral("s_Slike_Vidi"), {ceo("@SlId", id)});
    return 0;
}

// Same results as DodajStavku, but the firm is added to the parameters.
int clsSlike::Dodaj(const SlikaPonude& s) {
    return noviPonude(kIzvorSlika, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Slike_Dodaj"),
                                       dokument::parametri(s, kSlikaPonude, true)
                                           << parametri::firma());
    });
}

bool clsSlike::Izmeni(int id, const QString& naziv, const QString& put) {
    // Only the id, name and path are set; the record's other fields stay at their defaults.
    SlikaPonude s{.id = id, .naziv = naziv, .putanja = put};
    return jedanRedPonude(dba_, QStringLiteral("s_Slike_Izmeni"),
                          dokument::parametriIzmene(s, kSlikaPonude, ceo("@SlId", id)),
                          kIzvorSlika);
}

bool clsSlike::Brisi(int id) {
    return jedanRedPonude(dba_, QStringLiteral("s_Slike_Brisi"), {ceo("@SlId", id)});
}

}  // namespace zorel

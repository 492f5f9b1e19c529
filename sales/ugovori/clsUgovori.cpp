/*
 * Runs the stored procedures for contracts, contract types, lines, annexes, allocations and public
 * procurements, and settles the numbers of contracts and annexes. Reads go through citaj, which
 * fills one of the object's record sets for the caller to walk; simple inserts go through dodaj,
 * while updates and deletes call the procedure directly. A contract or annex with a valid date has
 * its ordinal and number assigned or checked in the same transaction that writes it. Exceptions in
 * these paths become false or 0, so callers must test the result before they use a record set or
 * an id.
 */
#include "sales/ugovori/clsUgovori.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <algorithm>

namespace zorel {

using namespace parametri;
namespace sf = modStandardneFunkcije;

namespace {
const QString kIzvorUgovori = QStringLiteral("BUS.Ugovori");
const QString kNaslovUgovori = QStringLiteral("Ugovori");
const QString kNaslovAneksa = QStringLiteral("Aneks");

// The numbers' widths: three digits for a contract, four for an annex, then "/" and the year.
constexpr int kDuzinaBrojaUgovora = 6;
// The width counts the whole text: 4 digits, the slash and 2 digits of the year make 7, as in
// 0012/24; a contract's 012/24 makes 6.
constexpr int kDuzinaBrojaAneksa = 7;

// A refusal of the numbering, told once the transaction has ended.
void odbijenUgovor(const QString& naslov, const QString& poruka) {
    modOpsti::PrikaziGresku(naslov, poruka);
}

// The contracts of the procurement, or (0) those outside every procurement.
std::vector<sf::Uslov> nabavkaUgovora(int jnId) {
    // The empty QVariant stands for "no procurement", so such contracts form a series of their
    // own. Negative ids are treated like 0.
    return {
        {.kolona = QStringLiteral("Jn_Id"), .vrednost = jnId > 0 ? QVariant(jnId) : QVariant()}};
}
std::vector<sf::Uslov> aneksiUgovora(int ugoId) {
    return {{.kolona = QStringLiteral("Ugo_Id"), .vrednost = ugoId}};
}

// 0 stands for a missing date. It differs from any real year, so a stored record without a date
// counts as moved once it is given one.
int godinaUgovora(const QDateTime& d) { return d.isValid() ? d.date().year() : 0; }

using parametri::firma;

// Shared by adding and changing a contract. The list leaves out the key, which the caller puts in
// front: the firm for s_Ugovori_Dodaj, @UgoId for s_Ugovori_Izmeni. A new header field therefore
// has to be added to both procedures. The active flag goes in as -1 for true, so SQL that compares
// it with 1 would miss active contracts.
DBAccess::Lista zaglavljeUgovori(const PodaciUgovora& u) {
    return {ceo("@JnId", u.lngJnId),
            ceo("@TugoId", u.lngTugoId),
            ceo("@PlId", u.lngPlId),
            ceo("@FlId", u.lngFlId),
            ceo("@PlIdProizvodjac", u.lngPlIdProizvodjac),
            ceo("@PlIdPodizvodjac", u.lngPlIdPodizvodjac),
            ceo("@OjId", u.lngOjId),
            ceo("@TirId", u.lngTirId),
            ceo("@RedBr", u.lngRedBr),
            tekst("@BrDok", 30, u.strBrDok),
            datum("@Datum", u.datDatum),
            tekst("@Naziv", 150, u.strNaziv),
            tekst("@Opis", 500, u.strOpis),
            datum("@VaziDo", u.datVaziDo),
            ceo("@RokPlacanja", u.lngRokPlacanja),
            tekst("@NacinIsporuke", 250, u.strNacinIsporuke),
            tekst("@RokIsporukeOpis", 250, u.strRokIsporukeOpis),
            ceo("@RokIsporuke", u.lngRokIsporuke),
            tekst("@MestoIsporuke", 250, u.strMestoIsporuke),
            ceo("@GarantniRok", u.lngGarantniRok),
            datum("@DatumRaskida", u.datDatumRaskida),
            ceo("@OtkazniRok", u.lngOtkazniRok),
            broj("@Cena", u.dblCena),
            ceo("@Aktivan", u.blnAktivan ? -1 : 0),
            broj("@KreditniLimit", u.dblKreditniLimit),
            ceo("@Fakturisanje", u.bytFakturisanje)};
}

// Shared by adding and changing a line; the caller puts the ids in front, @UgoId and @AugoId for a
// new line, @SugoId for an existing one.
DBAccess::Lista stavkaUgovori(int robId, int plIdProizvodjac, const QString& naziv, double kolicina,
                              double cena, double cenaEUR) {
    return {ceo("@RobId", robId),        ceo("@PlIdProizvodjac", plIdProizvodjac),
            tekst("@Naziv", 150, naziv), broj("@Kolicina", kolicina),
            broj("@Cena", cena),         broj("@CenaEUR", cenaEUR)};
}

// The annex's description travels as @Naziv with 150 characters. Its number has room for 15,
// against 30 for a contract's number.
DBAccess::Lista aneks(int redBr, const QString& brDok, const QDateTime& d, const QString& opis) {
    return {ceo("@RedBr", redBr), tekst("@BrDok", 15, brDok), datum("@Datum", d),
            tekst("@Naziv", 150, opis)};
}

// Serves both the kinds and the types of public procurements, which take the same two fields but
// go to different procedures.
DBAccess::Lista nazivIOznaka(const QString& naziv, const QString& oznaka) {
    return {tekst("@Naziv", 150, naziv), tekst("@Oznaka", 50, oznaka)};
}

// Holds what adding and changing a procurement have in common; the firm or @JnId is put in front
// by the caller.
DBAccess::Lista nabavka(int vjnId, int tjnId, int redBr, const QString& brDok, const QDateTime& d,
                        const QString& opis, const QString& oznaka) {
    return {ceo("@VjnId", vjnId),        ceo("@TjnId", tjnId), ceo("@RedBr", redBr),
            tekst("@BrDok", 15, brDok),  datum("@Datum", d),   tekst("@Opis", 500, opis),
            tekst("@Oznaka", 50, oznaka)};
}

DBAccess::Lista tipUgovora(const QString& sifra, const QString& naziv, const QString& oznaka) {
    return {tekst("@Sifra", 5, sifra), tekst("@Naziv", 500, naziv), tekst("@Oznaka", 50, oznaka)};
}

}  // namespace

// Closes the record sets the object handed out, so callers finish reading before it goes out of
// scope. A new record set member has to be added to this list.
clsUgovori::~clsUgovori() {
    for (RecordSet* rs : {&rsLista, &rsJedno, &rsDokumenti, &rsStavke, &rsStavka,
                          &rsStavkePoObjektima, &rsStavkaPoObjektu, &rsAneksi, &rsAneks, &rsStanari,
                          &rsStanar, &rsZStanarine, &rsZStanarina, &rsSStanarine, &rsSStanarina})
        sf::ZatvoriRs(*rs);
}

// Success means that the procedure gave back an open record set, which may still have no rows;
// callers that need a row check for one. When the procedure throws, the assignment doesn't happen
// and rs keeps what it held before, perhaps rows of an earlier contract, so a false result must
// not be followed by reading rs.
bool clsUgovori::citaj(RecordSet& rs, const char* procedura, const DBAccess::Lista& l,
                       bool blnZaPrenos) {
    try {
        const QString ime = QLatin1String(procedura);
        // The two calls differ in the connection: blnZaPrenos picks the transfer connection to a
        // business unit's database.
        rs = blnZaPrenos ? dba_.RunSPReturnRSZaPrenos(ime, l) : dba_.RunSPReturnRS(ime, l);
        return rs.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorUgovori, QLatin1String(procedura));
        return false;
    }
}

// Returns the integer the procedure gives, for inserts the new id, and 0 after an exception. clan
// is the name of the public method, so the error report points to the operation and not to this
// helper.
int clsUgovori::dodaj(const char* procedura, const DBAccess::Lista& l, const char* clan,
                      bool blnZaPrenos) {
    try {
        const QString ime = QLatin1String(procedura);
        return blnZaPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                           : dba_.RunSPReturnInteger(ime, l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorUgovori, QLatin1String(clan));
        return 0;
    }
}

// ---- Contracts

bool clsUgovori::Izlistaj() { return citaj(rsLista, "s_Ugovori_Lista", {firma()}); }
// The lists of contracts, contract types and procurements share rsLista, as their single records
// share rsJedno. A second call on the same object replaces the rows of the first, so a loop over
// one list needs another object for a nested read.
bool clsUgovori::Izlistaj_Za_JN() { return citaj(rsLista, "s_Ugovori_JN_Lista", {firma()}); }
bool clsUgovori::IzlistajZaIzbor() { return citaj(rsLista, "s_Ugovori_Izbor", {firma()}); }
bool clsUgovori::IzlistajZaIzvestaj() {
    return citaj(rsLista, "s_Ugovori_Lista_Za_Izvestaj", {firma()});
}
bool clsUgovori::Vidi(int lngUgoId) {
    return citaj(rsJedno, "s_Ugovori_Vidi", {ceo("@UgoId", lngUgoId)});
}

// Describes where a contract's ordinal must be unique: within one year of Ugo_Datum and one
// procurement. Ordinal 5 may thus exist in two years, or in two procurements of the same year. A
// change passes the contract's own id, so that it isn't taken for its own duplicate; a new
// contract has none yet.
RedniBroj::Opseg clsUgovori::OpsegRednogBroja(int jnId, int godina, int ugoId) {
    RedniBroj::Opseg o{.tabela = QStringLiteral("Ugovori"),
                       .kolona = QStringLiteral("Ugo_Red_Br"),
                       .kolonaDatuma = QStringLiteral("Ugo_Datum"),
                       .godina = godina,
                       .kljuc = QStringLiteral("Ugo_Id"),
                       .id = ugoId};
    // Rows outside every procurement may hold NULL or 0 in Jn_Id. COALESCE puts both into one
    // series; a plain comparison with 0 would lose the NULL rows, and their ordinals would look
    // free.
    if (jnId > 0)
        o.serija.push_back({QStringLiteral("Jn_Id"), jnId});
    else
        o.uslov = QStringLiteral("COALESCE(Jn_Id, 0) = 0");
    return o;
}

// The document number follows the same series as the ordinal, so the range is copied and its
// column replaced.
RedniBroj::Opseg clsUgovori::OpsegBroja(int jnId, int godina, int ugoId, bool sveGodine) {
    RedniBroj::Opseg o = OpsegRednogBroja(jnId, godina, ugoId);
    o.kolona = QStringLiteral("Ugo_Br_Dok");
    // Without a date column the range isn't limited to a year; Dodaj asks for this when the number
    // is a proposal.
    if (sveGodine) o.kolonaDatuma.clear();
    // The lock is taken on the ordinal's range of the year even when the number is compared across
    // years, so saves that number the same series wait for the same lock. The contract's id is
    // left out, which gives new and changed contracts one range. The lambda runs after this
    // function has returned, so it holds its own copy of the range.
    o.zakljucaj = [r = OpsegRednogBroja(jnId, godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Just a suggestion to show in the dialog: nothing is reserved, and another user may save the same
// ordinal first. Dodaj settles the final one.
int clsUgovori::PredlogRednogBroja(int jnId) {
    return sf::DajSledeciBroj(QStringLiteral("Ugovori"), QStringLiteral("Ugo_Red_Br"),
                              nabavkaUgovora(jnId));
}

// Like the ordinal, this number isn't reserved. The caller keeps it in strPredlozeniBrDok so that
// Dodaj can tell an untouched proposal from a typed number.
QString clsUgovori::PredlogBroja(int jnId) {
    return sf::DajSledecuSifru(QStringLiteral("Ugovori"), QStringLiteral("Ugo_Br_Dok"),
                               nabavkaUgovora(jnId), kDuzinaBrojaUgovora, QString(),
                               sf::SufiksGodine());
}

// Dodaj asks for this number inside its transaction, when the proposed one has to give way.
QString clsUgovori::SledeciBroj(int jnId) {
    return sf::DajSledecuSifru(QStringLiteral("Ugovori"), QStringLiteral("Ugo_Br_Dok"),
                               nabavkaUgovora(jnId), kDuzinaBrojaUgovora, QString(),
                               sf::SufiksGodine(), QStringLiteral("0"), true);
}

// The numbers assigned during the save end up in the copy and the caller doesn't see them. Use the
// overload with a changeable record when they must be shown afterwards.
int clsUgovori::Dodaj(const PodaciUgovora& u, bool blnZaPrenos) {
    PodaciUgovora kopija = u;
    return Dodaj(kopija, blnZaPrenos);
}

// In a transfer the ordinal and number are written as they came: there is no search for a free one
// and no transaction here, and the unique indexes of the unit's database decide. A duplicate gives
// its own message and 0.
int clsUgovori::dodajNaPrenosu(const PodaciUgovora& u) {
    DBAccess::Lista l = zaglavljeUgovori(u);
    l.prepend(firma());
    try {
        return dba_.RunSPReturnIntegerZaPrenos(QStringLiteral("s_Ugovori_Dodaj"), l);
    } catch (const std::exception& e) {
        // The unit's indexes refused a number its contracts have.
        if (RedniBroj::JeDuplikat(e)) {
            odbijenUgovor(kNaslovUgovori, RedniBroj::PorukaDuplikata(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorUgovori, QStringLiteral("Dodaj"));
        return 0;
    }
}

// Returns the new id, or 0 or less when nothing was added. The work is done on upis, and u
// receives the final ordinal and number after the commit, so after a refusal the caller still has
// the values as entered.
int clsUgovori::Dodaj(PodaciUgovora& u, bool blnZaPrenos) {
    if (blnZaPrenos) return dodajNaPrenosu(u);
    try {
        Transakcija t;
        PodaciUgovora upis = u;
        bool predlog = false;
        // Without a valid date there is no year to number in, so the ordinal and the number go to
        // the procedure as given.
        if (u.datDatum.isValid()) {
            const int godina = u.datDatum.date().year();
            // A taken ordinal gives way to the next free one (the dialog tells it).
            upis.lngRedBr = RedniBroj::Uzmi(OpsegRednogBroja(u.lngJnId, godina), u.lngRedBr);
            // An untouched proposal may be replaced, a typed number may not. If 012/24 was
            // proposed, left as it was and taken meanwhile, the contract can get 013/24; a typed
            // 012/24 that is taken leaves broj empty and the save is refused.
            predlog = !u.strPredlozeniBrDok.isEmpty() && u.strBrDok == u.strPredlozeniBrDok;
            const std::optional<QString> broj =
                RedniBroj::UzmiBroj(OpsegBroja(u.lngJnId, godina, 0, predlog), u.strBrDok, predlog,
                                    [&] { return SledeciBroj(u.lngJnId); });
            if (!broj) {
                // The transaction ends before the message box opens, so its locks aren't held
                // while the user reads. With nothing written, confirming has no effect on the
                // data.
                t.Potvrdi();  // nothing written
                odbijenUgovor(kNaslovUgovori, RedniBroj::PorukaDuplikataBroja());
                return 0;
            }
            upis.strBrDok = *broj;
        }
        DBAccess::Lista l = zaglavljeUgovori(upis);
        l.prepend(firma());
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Ugovori_Dodaj"), l);
        // Leaves without Potvrdi, so the transaction isn't confirmed, and u keeps its old numbers.
        if (id <= 0) return id;
        t.Potvrdi();
        u.lngRedBr = upis.lngRedBr;
        u.strBrDok = upis.strBrDok;
        if (predlog) u.strPredlozeniBrDok = u.strBrDok;  // a replaced proposal is still one
        return id;
    } catch (const std::exception& e) {
        // The transaction object was destroyed when the exception left the try block, so this
        // message too appears after its end. The indexes can still report a duplicate here, even
        // though the number was checked above.
        if (RedniBroj::JeDuplikat(e)) {
            odbijenUgovor(kNaslovUgovori, RedniBroj::PorukaDuplikata(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorUgovori, QStringLiteral("Dodaj"));
        return 0;
    }
}

// A change differs from an add in that a taken ordinal or number is refused, not replaced. On
// false, blnOdbijeno tells the two cases apart: true for a numbering refusal the user can correct,
// false for another failure.
bool clsUgovori::Izmeni(int lngUgoId, const PodaciUgovora& u) {
    using namespace sf;
    // Cleared on entry, so a refusal from an earlier call on the same object isn't read as the
    // result of this one.
    blnOdbijeno = false;
    try {
        Transakcija t;
        // A changed ordinal or number, or one moved into another year or procurement, must be
        // free there.
        const RecordSet bio = Sql::upit(modBaza::cnBaza(),
                                        QStringLiteral("SELECT Ugo_Red_Br, Ugo_Br_Dok, Ugo_Datum, "
                                                       "Jn_Id FROM Ugovori WHERE Ugo_Id = :Id"),
                                        {{QStringLiteral("Id"), lngUgoId}});
        bool pomerenRbr = false, pomerenBroj = false;
        // A contract that isn't found, or a new date that isn't valid, skips the numbering check;
        // both flags stay false and the procedure is called with the values as given.
        if (!bio.Eof() && u.datDatum.isValid()) {
            const int godina = u.datDatum.date().year();
            // Moving to another year or procurement changes the series, so both numbers are
            // checked there even if neither was edited: ordinal 5 may be free in one year and
            // taken in the next. The max folds negative ids into 0, in line with the jnId > 0 test
            // in OpsegRednogBroja.
            const bool premesten =
                godinaUgovora(DajDatumPolja(bio.value(QStringLiteral("Ugo_Datum")))) != godina ||
                std::max(0, int(DajBrojPolja(bio.value(QStringLiteral("Jn_Id"))))) !=
                    std::max(0, u.lngJnId);
            pomerenRbr = premesten ||
                         int(DajBrojPolja(bio.value(QStringLiteral("Ugo_Red_Br")))) != u.lngRedBr;
            pomerenBroj =
                premesten || DajTekstPolja(bio.value(QStringLiteral("Ugo_Br_Dok"))) != u.strBrDok;
            QString odbijeno;
            odbijeno = RedniBroj::OdbijenaIzmena(
                OpsegRednogBroja(u.lngJnId, godina, lngUgoId), pomerenRbr, u.lngRedBr,
                OpsegBroja(u.lngJnId, godina, lngUgoId), pomerenBroj, u.strBrDok);
            if (!odbijeno.isEmpty()) {
                t.Potvrdi();  // nothing written
                blnOdbijeno = true;
                odbijenUgovor(kNaslovUgovori, odbijeno);
                return false;
            }
        }
        DBAccess::Lista l = zaglavljeUgovori(u);
        l.prepend(ceo("@UgoId", lngUgoId));
        if (!dba_.RunSP(QStringLiteral("s_Ugovori_Izmeni"), l)) return false;  // reported
        // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
        RedniBroj::OcistiPonovljene(QStringLiteral("Ugovori"), QStringLiteral("Ugo_Id"), lngUgoId,
                                    {{pomerenRbr, QStringLiteral("Ugo_Red_Br_Ponovljen")},
                                     {pomerenBroj, QStringLiteral("Ugo_Br_Dok_Ponovljen")}});
        // The marks of repeated numbers are cleared in the same transaction as the change, so a
        // record can't end up with the new number and the old mark.
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            blnOdbijeno = true;
            odbijenUgovor(kNaslovUgovori, RedniBroj::PorukaDuplikata(e));
            return false;
        }
        modOpsti::PrijaviGresku(e, kIzvorUgovori, QStringLiteral("Izmeni"));
        return false;
    }
}

// The register takes the row off its grid when this returns true and keeps it otherwise.
bool clsUgovori::Brisi(int lngUgoId) {
    return dba_.RunSP(QStringLiteral("s_Ugovori_Brisi"), {ceo("@UgoId", lngUgoId)});
}

bool clsUgovori::IzlistajDokumentePoUgovoru(int lngUgoId) {
    return citaj(rsDokumenti, "s_Ugovori_Lista_Dokumenata", {ceo("@UgoId", lngUgoId)});
}

// Fills rsStavke, which IzlistajStavkeUgovora fills as well, so the lines of a document and those
// of a contract can't be held in one object at once.
bool clsUgovori::IzlistajStavkePoDokumentu(int lngZurId, int lngZirId) {
    return citaj(rsStavke, "s_Ugovori_Lista_Stavki",
                 {ceo("@ZurId", lngZurId), ceo("@ZirId", lngZirId)});
}

// Uses dodaj for its integer result although nothing is inserted. 0 also comes back after an
// exception, so it doesn't prove that no contract has this number.
int clsUgovori::NadjiUgovorPoBroju(const QString& strBrDok, bool blnZaPrenos) {
    return dodaj("s_Ugovori_Nadji_Po_Broju", {firma(), tekst("@BrDok", 30, strBrDok)},
                 "NadjiUgovorPoBroju", blnZaPrenos);
}

// Runs on the transfer connection in every case, so lngUgoId must be the contract's id in the
// unit's database and not the local one. The article is matched by its code, as article ids too
// may differ between the databases.
int clsUgovori::NadjiStavkuUPoslovnojJedinici(int lngUgoId, const QString& strSifra) {
    return dodaj("s_Stv_Ugo_Nadji_Po_Sifri",
                 {ceo("@UgoId", lngUgoId), tekst("@Sifra", 5, strSifra, AdoTip::adVarChar)},
                 "NadjiStavkuUPoslovnojJedinici", true);
}

// ---- Contract types

bool clsUgovori::IzlistajTipoveUgovora(bool blnZaPrenos) {
    // No firm is passed, unlike the contract lists. With blnZaPrenos the types come from the
    // business unit's database.
    return citaj(rsLista, "s_Tipovi_Ugovora_Lista", {}, blnZaPrenos);
}
bool clsUgovori::VidiTipUgovora(int lngTugoId) {
    return citaj(rsJedno, "s_Tipovi_Ugovora_Vidi", {ceo("@TugoId", lngTugoId)});
}
int clsUgovori::DodajTipUgovora(const QString& strSifra, const QString& strNaziv,
                                const QString& strOznaka, bool blnZaPrenos) {
    return dodaj("s_Tipovi_Ugovora_Dodaj", tipUgovora(strSifra, strNaziv, strOznaka),
                 "DodajTipUgovora", blnZaPrenos);
}
bool clsUgovori::IzmeniTipUgovora(int lngTugoId, const QString& strSifra, const QString& strNaziv,
                                  const QString& strOznaka) {
    DBAccess::Lista l = tipUgovora(strSifra, strNaziv, strOznaka);
    l.prepend(ceo("@TugoId", lngTugoId));
    return dba_.RunSP(QStringLiteral("s_Tipovi_Ugovora_Izmeni"), l);
}
bool clsUgovori::BrisiTipUgovora(int lngTugoId) {
    return dba_.RunSP(QStringLiteral("s_Tipovi_Ugovora_Brisi"), {ceo("@TugoId", lngTugoId)});
}

// ---- Lines

bool clsUgovori::IzlistajStavkeUgovora(int lngUgoId, int lngAugoId) {
    return citaj(rsStavke, "s_Stavke_Ugovora_Lista",
                 {ceo("@UgoId", lngUgoId), ceo("@AugoId", lngAugoId)});
}
bool clsUgovori::VidiStavkuUgovora(int lngSugoId) {
    return citaj(rsStavka, "s_Stavke_Ugovora_Vidi", {ceo("@SugoId", lngSugoId)});
}
int clsUgovori::DodajStavkuUgovora(int lngUgoId, int lngAugoId, int lngRobId,
                                   int lngPlIdProizvodjac, const QString& strNaziv,
                                   double dblKolicina, double dblCena, double dblCenaEUR,
                                   bool blnZaPrenos) {
    DBAccess::Lista l =
        stavkaUgovori(lngRobId, lngPlIdProizvodjac, strNaziv, dblKolicina, dblCena, dblCenaEUR);
    // Each prepend goes to the very front, so the later one ends up first: @UgoId, @AugoId, then
    // @RobId and the rest. Swapping the two lines would swap the ids.
    l.prepend(ceo("@AugoId", lngAugoId));
    l.prepend(ceo("@UgoId", lngUgoId));
    return dodaj("s_Stavke_Ugovora_Dodaj", l, "DodajStavkuUgovora", blnZaPrenos);
}
bool clsUgovori::IzmeniStavkuUgovora(int lngSugoId, int lngRobId, int lngPlIdProizvodjac,
                                     const QString& strNaziv, double dblKolicina, double dblCena,
                                     double dblCenaEUR) {
    DBAccess::Lista l =
        stavkaUgovori(lngRobId, lngPlIdProizvodjac, strNaziv, dblKolicina, dblCena, dblCenaEUR);
    l.prepend(ceo("@SugoId", lngSugoId));
    return dba_.RunSP(QStringLiteral("s_Stavke_Ugovora_Izmeni"), l);
}
bool clsUgovori::BrisiStavkuUgovora(int lngSugoId) {
    return dba_.RunSP(QStringLiteral("s_Stavke_Ugovora_Brisi"), {ceo("@SugoId", lngSugoId)});
}

// ---- Annexes

bool clsUgovori::IzlistajAnekseUgovora(int lngUgoId) {
    return citaj(rsAneksi, "s_Aneksi_Ugovora_Lista", {ceo("@UgoId", lngUgoId)});
}
bool clsUgovori::VidiAneksUgovora(int lngAugoId) {
    return citaj(rsAneks, "s_Aneksi_Ugovora_Vidi", {ceo("@AugoId", lngAugoId)});
}
// Annexes are numbered per contract and per year of their own date, so two contracts can both have
// an annex 1, and a contract can start again from 1 in another year.
RedniBroj::Opseg clsUgovori::OpsegRednogBrojaAneksa(int ugoId, int godina, int augoId) {
    return {.tabela = QStringLiteral("Aneksi_Ugovora"),
            .kolona = QStringLiteral("Augo_Red_Br"),
            .serija = {{QStringLiteral("Ugo_Id"), ugoId}},
            .kolonaDatuma = QStringLiteral("Augo_Datum"),
            .godina = godina,
            .kljuc = QStringLiteral("Augo_Id"),
            .id = augoId};
}

// Works as OpsegBroja does for contracts: the ordinal's range with the number's column, over more
// years when sveGodine is set.
RedniBroj::Opseg clsUgovori::OpsegBrojaAneksa(int ugoId, int godina, int augoId, bool sveGodine) {
    RedniBroj::Opseg o = OpsegRednogBrojaAneksa(ugoId, godina, augoId);
    o.kolona = QStringLiteral("Augo_Br_Dok");
    if (sveGodine) o.kolonaDatuma.clear();
    // Locks the annexes of this contract and year; the range is captured by value because the
    // lambda is called later.
    o.zakljucaj = [r = OpsegRednogBrojaAneksa(ugoId, godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Not reserved either: DodajAneksUgovora looks for a free ordinal again when the annex is saved.
int clsUgovori::PredlogRednogBrojaAneksa(int ugoId) {
    return sf::DajSledeciBroj(QStringLiteral("Aneksi_Ugovora"), QStringLiteral("Augo_Red_Br"),
                              aneksiUgovora(ugoId));
}

QString clsUgovori::PredlogBrojaAneksa(int ugoId) {
    return sf::DajSledecuSifru(QStringLiteral("Aneksi_Ugovora"), QStringLiteral("Augo_Br_Dok"),
                               aneksiUgovora(ugoId), kDuzinaBrojaAneksa, QString(),
                               sf::SufiksGodine());
}

QString clsUgovori::SledeciBrojAneksa(int ugoId) {
    return sf::DajSledecuSifru(QStringLiteral("Aneksi_Ugovora"), QStringLiteral("Augo_Br_Dok"),
                               aneksiUgovora(ugoId), kDuzinaBrojaAneksa, QString(),
                               sf::SufiksGodine(), QStringLiteral("0"), true);
}

// Follows the same steps as Dodaj for contracts, but the input can't be changed, so the final
// ordinal and number come back in lngRedBrAneksa and strBrDokAneksa. The caller sets
// strPredlozeniBrDokAneksa beforehand if the number came from PredlogBrojaAneksa; when that is
// empty, the number counts as typed.
int clsUgovori::DodajAneksUgovora(int lngUgoId, int lngRedBr, const QString& strBrDok,
                                  const QDateTime& datDatum, const QString& strOpis) {
    try {
        Transakcija t;
        int redBr = lngRedBr;
        QString brDok = strBrDok;
        bool predlog = false;
        if (datDatum.isValid()) {
            const int godina = datDatum.date().year();
            redBr = RedniBroj::Uzmi(OpsegRednogBrojaAneksa(lngUgoId, godina), lngRedBr);
            // Decides whether a taken number is replaced or refused, so a proposal left over from
            // an earlier annex matters just when the same text is entered again.
            predlog = !strPredlozeniBrDokAneksa.isEmpty() && strBrDok == strPredlozeniBrDokAneksa;
            const std::optional<QString> broj =
                RedniBroj::UzmiBroj(OpsegBrojaAneksa(lngUgoId, godina, 0, predlog), strBrDok,
                                    predlog, [&] { return SledeciBrojAneksa(lngUgoId); });
            if (!broj) {
                t.Potvrdi();  // nothing written
                odbijenUgovor(kNaslovAneksa, RedniBroj::PorukaDuplikataBroja());
                return 0;
            }
            brDok = *broj;
        }
        DBAccess::Lista l = aneks(redBr, brDok, datDatum, strOpis);
        l.prepend(ceo("@UgoId", lngUgoId));
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Aneksi_Ugovora_Dodaj"), l);
        // The transaction stays unconfirmed and the result members keep the values of the previous
        // annex, so read them after a positive id.
        if (id <= 0) return id;
        t.Potvrdi();
        lngRedBrAneksa = redBr;
        strBrDokAneksa = brDok;
        if (predlog) strPredlozeniBrDokAneksa = brDok;  // a replaced proposal is still one
        return id;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            odbijenUgovor(kNaslovAneksa, RedniBroj::PorukaDuplikata(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorUgovori, QStringLiteral("DodajAneksUgovora"));
        return 0;
    }
}

// Checks the new ordinal and number before writing and refuses taken ones, as Izmeni does for
// contracts, with the same meaning of blnOdbijeno.
bool clsUgovori::IzmeniAneksUgovora(int lngAugoId, int lngRedBr, const QString& strBrDok,
                                    const QDateTime& datDatum, const QString& strOpis) {
    using namespace sf;
    blnOdbijeno = false;
    try {
        Transakcija t;
        // The caller gives just the annex's id, so its contract, needed for the numbering range,
        // is read from the stored row together with the old values.
        const RecordSet bio =
            Sql::upit(modBaza::cnBaza(),
                      QStringLiteral("SELECT Ugo_Id, Augo_Red_Br, Augo_Br_Dok, Augo_Datum FROM "
                                     "Aneksi_Ugovora WHERE Augo_Id = :Id"),
                      {{QStringLiteral("Id"), lngAugoId}});
        bool pomerenRbr = false, pomerenBroj = false;
        if (!bio.Eof() && datDatum.isValid()) {
            const int ugoId = int(DajBrojPolja(bio.value(QStringLiteral("Ugo_Id"))));
            const int godina = datDatum.date().year();
            // This method can't move an annex to another contract, so a different year is what
            // changes its series. Both numbers are then checked in the new year, edited or not.
            const bool premesten =
                godinaUgovora(DajDatumPolja(bio.value(QStringLiteral("Augo_Datum")))) != godina;
            pomerenRbr = premesten ||
                         int(DajBrojPolja(bio.value(QStringLiteral("Augo_Red_Br")))) != lngRedBr;
            pomerenBroj =
                premesten || DajTekstPolja(bio.value(QStringLiteral("Augo_Br_Dok"))) != strBrDok;
            QString odbijeno;
            odbijeno = RedniBroj::OdbijenaIzmena(
                OpsegRednogBrojaAneksa(ugoId, godina, lngAugoId), pomerenRbr, lngRedBr,
                OpsegBrojaAneksa(ugoId, godina, lngAugoId), pomerenBroj, strBrDok);
            if (!odbijeno.isEmpty()) {
                t.Potvrdi();  // nothing written
                blnOdbijeno = true;
                odbijenUgovor(kNaslovAneksa, odbijeno);
                return false;
            }
        }
        DBAccess::Lista l = aneks(lngRedBr, strBrDok, datDatum, strOpis);
        l.prepend(ceo("@AugoId", lngAugoId));
        // Returning here skips both the clearing of the marks and Potvrdi, so the change isn't
        // confirmed.
        if (!dba_.RunSP(QStringLiteral("s_Aneksi_Ugovora_Izmeni"), l)) return false;  // reported
        RedniBroj::OcistiPonovljene(QStringLiteral("Aneksi_Ugovora"), QStringLiteral("Augo_Id"),
                                    lngAugoId,
                                    {{pomerenRbr, QStringLiteral("Augo_Red_Br_Ponovljen")},
                                     {pomerenBroj, QStringLiteral("Augo_Br_Dok_Ponovljen")}});
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            blnOdbijeno = true;
            odbijenUgovor(kNaslovAneksa, RedniBroj::PorukaDuplikata(e));
            return false;
        }
        modOpsti::PrijaviGresku(e, kIzvorUgovori, QStringLiteral("IzmeniAneksUgovora"));
        return false;
    }
}

bool clsUgovori::BrisiAneksUgovora(int lngAugoId) {
    return dba_.RunSP(QStringLiteral("s_Aneksi_Ugovora_Brisi"), {ceo("@AugoId", lngAugoId)});
}

// ---- Allocations

bool clsUgovori::IzlistajStavkeUgovoraPoObjektima(int lngSugoId) {
    return citaj(rsStavkePoObjektima, "s_Stavke_Ugovora_Po_Objektima_Lista",
                 {ceo("@SugoId", lngSugoId)});
}
bool clsUgovori::VidiStavkuUgovoraPoObjektima(int lngSupoId) {
    return citaj(rsStavkaPoObjektu, "s_Stavke_Ugovora_Po_Objektima_Vidi",
                 {ceo("@SupoId", lngSupoId)});
}
int clsUgovori::DodajStavkuUgovoraPoObjektima(int lngSugoId, int lngOjId, double dblKolicina) {
    return dodaj("s_Stavke_Ugovora_Po_Objektima_Dodaj",
                 {ceo("@SugoId", lngSugoId), ceo("@OjId", lngOjId), broj("@Kolicina", dblKolicina)},
                 "DodajStavkuUgovoraPoObjektima");
}
// Changes the quantity alone; to move an allocation to another object, it has to be deleted and
// added again.
bool clsUgovori::IzmeniStavkuUgovoraPoObjektima(int lngSupoId, double dblKolicina) {
    return dba_.RunSP(QStringLiteral("s_Stavke_Ugovora_Po_Objektima_Izmeni"),
                      {ceo("@SupoId", lngSupoId), broj("@Kolicina", dblKolicina)});
}
bool clsUgovori::BrisiStavkuUgovoraPoObjektima(int lngSupoId) {
    return dba_.RunSP(QStringLiteral("s_Stavke_Ugovora_Po_Objektima_Brisi"),
                      {ceo("@SupoId", lngSupoId)});
}

// Sets the line's quantity for one object; it doesn't add to what is there. With 10 allocated, a
// call with 4 leaves 4 and a call with 0 deletes the row. Without a row, a positive quantity adds
// one and 0 or less changes nothing yet counts as success.
bool clsUgovori::RasporediNaObjekat(int lngSugoId, int lngOjId, double dblKolicina) {
    // A local record set, so rows the caller may be reading in rsStavkePoObjektima stay untouched.
    RecordSet postojece;
    // A failed read must stop here: taken for "no allocation yet", it would lead to a second row
    // for the same object.
    if (!citaj(postojece, "s_Stavke_Ugovora_Po_Objektima_Lista", {ceo("@SugoId", lngSugoId)}))
        return false;
    int supoId = 0;
    for (; !postojece.Eof(); postojece.MoveNext())
        if (int(sf::DajBrojPolja0(postojece.value(QStringLiteral("Oj_Id")))) == lngOjId) {
            supoId = int(sf::DajBrojPolja0(postojece.value(QStringLiteral("Supo_Id"))));
            break;
        }
    if (supoId > 0)
        return dblKolicina > 0 ? IzmeniStavkuUgovoraPoObjektima(supoId, dblKolicina)
                               : BrisiStavkuUgovoraPoObjektima(supoId);
    if (dblKolicina <= 0) return true;
    // The insert gives an id, so it is turned into the true or false that the other branches
    // return.
    return DodajStavkuUgovoraPoObjektima(lngSugoId, lngOjId, dblKolicina) > 0;
}

// ---- Public procurements

bool clsUgovori::IzlistajVrsteJavnihNabavki() {
    return citaj(rsLista, "s_Vrste_Javnih_Nabavki_Lista", {});
}
bool clsUgovori::VidiVrstuJavneNabavke(int lngVjnId) {
    return citaj(rsJedno, "s_Vrste_Javnih_Nabavki_Vidi", {ceo("@VjnId", lngVjnId)});
}
// The kinds of procurement, like the types further down, take no firm; the procurements themselves
// are listed and added for the active firm.
int clsUgovori::DodajVrstuJavneNabavke(const QString& strNaziv, const QString& strOznaka) {
    return dodaj("s_Vrste_Javnih_Nabavki_Dodaj", nazivIOznaka(strNaziv, strOznaka),
                 "DodajVrstuJavneNabavke");
}
bool clsUgovori::IzmeniVrstuJavneNabavke(int lngVjnId, const QString& strNaziv,
                                         const QString& strOznaka) {
    DBAccess::Lista l = nazivIOznaka(strNaziv, strOznaka);
    l.prepend(ceo("@VjnId", lngVjnId));
    return dba_.RunSP(QStringLiteral("s_Vrste_Javnih_Nabavki_Izmeni"), l);
}
bool clsUgovori::BrisiVrstuJavneNabavke(int lngVjnId) {
    return dba_.RunSP(QStringLiteral("s_Vrste_Javnih_Nabavki_Brisi"), {ceo("@VjnId", lngVjnId)});
}
bool clsUgovori::IzlistajTipoveJavnihNabavki() {
    return citaj(rsLista, "s_Tipovi_Javnih_Nabavki_Lista", {});
}
bool clsUgovori::VidiTipJavneNabavke(int lngTjnId) {
    return citaj(rsJedno, "s_Tipovi_Javnih_Nabavki_Vidi", {ceo("@TjnId", lngTjnId)});
}
int clsUgovori::DodajTipJavneNabavke(const QString& strNaziv, const QString& strOznaka) {
    return dodaj("s_Tipovi_Javnih_Nabavki_Dodaj", nazivIOznaka(strNaziv, strOznaka),
                 "DodajTipJavneNabavke");
}
bool clsUgovori::IzmeniTipJavneNabavke(int lngTjnId, const QString& strNaziv,
                                       const QString& strOznaka) {
    DBAccess::Lista l = nazivIOznaka(strNaziv, strOznaka);
    l.prepend(ceo("@TjnId", lngTjnId));
    return dba_.RunSP(QStringLiteral("s_Tipovi_Javnih_Nabavki_Izmeni"), l);
}
bool clsUgovori::BrisiTipJavneNabavke(int lngTjnId) {
    return dba_.RunSP(QStringLiteral("s_Tipovi_Javnih_Nabavki_Brisi"), {ceo("@TjnId", lngTjnId)});
}
bool clsUgovori::IzlistajJavneNabavke() {
    return citaj(rsLista, "s_Javne_Nabavke_Lista", {firma()});
}
bool clsUgovori::VidiJavnuNabavku(int lngJnId) {
    return citaj(rsJedno, "s_Javne_Nabavke_Vidi", {ceo("@JnId", lngJnId)});
}
// The ordinal and number are stored as given: unlike contracts and annexes, a procurement gets no
// free number, range check or transaction here.
int clsUgovori::DodajJavnuNabavku(int lngVjnId, int lngTjnId, int lngRedBr, const QString& strBrDok,
                                  const QDateTime& datDatum, const QString& strOpis,
                                  const QString& strOznaka) {
    DBAccess::Lista l =
        nabavka(lngVjnId, lngTjnId, lngRedBr, strBrDok, datDatum, strOpis, strOznaka);
    l.prepend(firma());
    return dodaj("s_Javne_Nabavke_Dodaj", l, "DodajJavnuNabavku");
}
// The firm isn't passed on a change, just the procurement's id and its fields; the number isn't
// checked here either.
bool clsUgovori::IzmeniJavnuNabavku(int lngJnId, int lngVjnId, int lngTjnId, int lngRedBr,
                                    const QString& strBrDok, const QDateTime& datDatum,
                                    const QString& strOpis, const QString& strOznaka) {
    DBAccess::Lista l =
        nabavka(lngVjnId, lngTjnId, lngRedBr, strBrDok, datDatum, strOpis, strOznaka);
    l.prepend(ceo("@JnId", lngJnId));
    return dba_.RunSP(QStringLiteral("s_Javne_Nabavke_Izmeni"), l);
}
bool clsUgovori::BrisiJavnuNabavku(int lngJnId) {
    return dba_.RunSP(QStringLiteral("s_Javne_Nabavke_Brisi"), {ceo("@JnId", lngJnId)});
}
// Takes two separate periods, @Od to @Do and @RacunOd to @RacunDo for the invoices, so the four
// dates must stay in this order. The result goes to rsLista and replaces a list read before.
bool clsUgovori::IzlistajJavneNabavkeUgovoreIRacune(const QDateTime& datOd, const QDateTime& datDo,
                                                    const QDateTime& datRacunOd,
                                                    const QDateTime& datRacunDo) {
    return citaj(rsLista, "s_Javne_Nabavke_Pregled",
                 {firma(), datum("@Od", datOd), datum("@Do", datDo), datum("@RacunOd", datRacunOd),
                  datum("@RacunDo", datRacunDo)});
}

}  // namespace zorel

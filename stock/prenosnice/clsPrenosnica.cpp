/*
 * Reads and writes transfer notes and their lines through stored procedures and gives out their
 * ordinals and document numbers. Reading methods leave their result in a record set of the class,
 * one each for a single header, a header list, a single line and a line list; a later read
 * replaces it, and Zaglavlje and Stavke turn it into records, so the matching read comes first.
 * Adding and changing a header take or check the numbers in the same transaction as the write.
 * Deleting a header and adding, changing or deleting a line are refused once the transfer is
 * posted to stock. The methods that write catch errors themselves and answer with 0, -1 or false,
 * while most of the reading ones let an exception through.
 */
#include "stock/prenosnice/clsPrenosnica.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/modLager.h"
#include "stock/prenosnice/Prenosnica.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

#include <optional>

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::datum;
using klasifikacija::imaRedova;
const QString kIzvorPrenosnica = QStringLiteral("BUS.Prenosnica");
const QString kNaslovNumeracijePrenosnice = QStringLiteral("Prenosnica");
// A storno keeps the number of the transfer it cancels: it stands outside the numbering.
const QString kUslovBrojaPrenosnice = QStringLiteral("Zpren_Storno = 0");

// The header's posted-to-stock flag as stored.
bool jeProknjizena(int zprenId) {
    // Asked of the database by id, so the answer does not depend on what a record set of the class
    // was loaded with earlier.
    return modLager::JeProknjizen(s("Prenosnica"), s("Zag_Pren"), s("Zpren_Proknjizeno_Rob"),
                                  s("Zpren_Id"), zprenId);
}

// A period's bound as the list procedures take it: an invalid date or the zero date is none.
QDateTime granicaPerioda(const QDateTime& d) {
    // The comparison is strict, so the zero day itself also counts as no bound; the empty
    // QDateTime returned then leaves that side of the period open.
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

}  // namespace

// ---- Numbering

QString clsPrenosnica::PorukaDuplikata(const std::exception& e) {
    // A transfer has two numbers that can collide, and only the error's text tells which: a
    // mention of Br_Dok means the document number, anything else is taken as the ordinal. Call it
    // only once RedniBroj::JeDuplikat has recognised the error, since it always answers with a
    // duplicate message.
    const auto* g = dynamic_cast<const Greska*>(&e);
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive)
               ? RedniBroj::PorukaDuplikataBroja()
               : RedniBroj::PorukaDuplikata();
}

// Ordinals are compared within the calendar year of the transfer's date, so 7 may occur in two
// different years. The id names the row being changed, so that its own number does not stand
// against it; a new transfer has none.
RedniBroj::Opseg clsPrenosnica::OpsegRednogBroja(const QDateTime& datum, int id) {
    return {.tabela = s("Zag_Pren"),
            .kolona = s("Zpren_Red_Br"),
            .kolonaDatuma = s("Zpren_Datum"),
            .godina = datum.date().year(),
            .kljuc = s("Zpren_Id"),
            .id = id};
}

// Starts from the ordinal's scope, so year, table and key cannot drift apart, then swaps the
// column and leaves stornos out.
RedniBroj::Opseg clsPrenosnica::OpsegBroja(const QDateTime& datum, int id) {
    RedniBroj::Opseg o = OpsegRednogBroja(datum, id);
    o.kolona = s("Zpren_Br_Dok");
    o.uslov = kUslovBrojaPrenosnice;
    // The number is guarded by the lock of the ordinal's scope, so both numbers of a year stand
    // behind one lock. The scope is captured by value because the callback is run after this
    // function has returned.
    o.zakljucaj = [r = OpsegRednogBroja(datum)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// The candidate is looked for in the year of the given date, the same year that OpsegBroja checks
// it against.
QString clsPrenosnica::SledeciBroj(const QDateTime& datum) {
    return modStandardneFunkcije::DajSledecuSifru(
        s("Zag_Pren"), s("Zpren_Br_Dok"), {{s("Zpren_Datum"), datum.date().year(), true}}, 7,
        QString(), modStandardneFunkcije::SufiksGodine(), s("0"), true);
}

// Only a proposal for the dialog: nothing is reserved here, and two users may be shown the same
// numbers. The real ones are taken by uzmiBrojeve at save.
Prenosnica clsPrenosnica::Nova() {
    using modStandardneFunkcije::Uslov;
    const std::vector<Uslov> firma{Uslov{s("Kom_Id"), sesija().lngKomId}};
    Prenosnica z;
    z.redBr = modStandardneFunkcije::DajSledeciBroj(s("Zag_Pren"), s("Zpren_Red_Br"), firma);
    z.brDok = modStandardneFunkcije::DajSledecuSifru(s("Zag_Pren"), s("Zpren_Br_Dok"), firma, 7,
                                                     QString(),
                                                     modStandardneFunkcije::SufiksGodine(), s("0"));
    // Remembered apart from brDok, because later this is the only way to tell a number left as
    // proposed from one the user typed.
    z.predlozeniBrDok = z.brDok;
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    return z;
}

// Dodaj calls this inside its transaction, so the numbers taken and the row that uses them stand
// or fall together. The ordinal is replaced by whatever is free without a word, but a typed
// document number that is taken gives false. By then z.redBr may already have changed, which is
// why Dodaj passes a copy.
bool clsPrenosnica::uzmiBrojeve(Prenosnica& z) {
    z.redBr = RedniBroj::Uzmi(OpsegRednogBroja(z.datum), z.redBr);
    // With 15 proposed and left alone, another transfer taking 15 meanwhile moves this one to the
    // next free number; 20 typed over it is kept or refused, never exchanged. An empty proposal
    // counts as none.
    const bool predlog = !z.predlozeniBrDok.isEmpty() && z.brDok == z.predlozeniBrDok;
    const std::optional<QString> broj = RedniBroj::UzmiBroj(OpsegBroja(z.datum), z.brDok, predlog,
                                                            [&] { return SledeciBroj(z.datum); });
    if (!broj) return false;
    z.brDok = *broj;
    // The proposal follows the new number, so the record still counts as left as proposed if it is
    // saved again.
    if (predlog) z.predlozeniBrDok = z.brDok;
    return true;
}

// Returns the message to show, or an empty string when the change may go on. It compares with the
// stored row rather than with what the screen loaded.
QString clsPrenosnica::proveriIzmenu(const Prenosnica& z) {
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Zpren_Red_Br, Zpren_Br_Dok, Zpren_Datum, Zpren_Storno FROM Zag_Pren WHERE "
          "Zpren_Id = :Id"),
        {{s("Id"), z.id}});
    if (bio.Eof()) return {};  // the write finds no row and says so
    // An ordinal or number kept as it stands (a repeat an older database holds among them)
    // stays; one changed, or moved into another year, must be free there.
    const bool drugaGodina =
        modStandardneFunkcije::DajDatumPolja(bio.value(s("Zpren_Datum"))).date().year() !=
        z.datum.date().year();
    const int redBr = int(modStandardneFunkcije::DajBrojPolja(bio.value(s("Zpren_Red_Br"))));
    // Moving ordinal 7 from one year to the next requires 7 to be free in the new year even though
    // the number itself did not change. When neither changed, the test stops before any number is
    // taken.
    if ((drugaGodina || redBr != z.redBr) &&
        !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(z.datum, z.id), z.redBr, false))
        return RedniBroj::PorukaDuplikata();
    // A storno shares its number with the transfer it cancels, so checking it for uniqueness would
    // refuse every change to it.
    const bool storno = modStandardneFunkcije::DajLogickoPolja(bio.value(s("Zpren_Storno")));
    const QString broj = modStandardneFunkcije::DajTekstPolja(bio.value(s("Zpren_Br_Dok")));
    // The source of a next number may stay empty because the false before it says that this number
    // is not a proposal and must not be exchanged.
    if (!storno && (drugaGodina || broj != z.brDok) &&
        !RedniBroj::UzmiBroj(OpsegBroja(z.datum, z.id), z.brDok, false, {}))
        return RedniBroj::PorukaDuplikataBroja();
    return {};
}

// ---- Headers

int clsPrenosnica::Dodaj(int zlgIdIzvor, int magIdIzvor, int zlgIdPonor, int magIdPonor, int redBr,
                         const QString& brDok, const QDateTime& dt, const QString& napomena,
                         int zpId) {
    Prenosnica z{.zlgIdIzvor = zlgIdIzvor,
                 .magIdIzvor = magIdIzvor,
                 .zlgIdPonor = zlgIdPonor,
                 .magIdPonor = magIdPonor,
                 .redBr = redBr,
                 .brDok = brDok,
                 .datum = dt,
                 .napomena = napomena,
                 .zpId = zpId};
    // Callers without a dialog get a number that gives way: if brDok is taken, the transfer is
    // saved under the next free one. z is local, so they learn the id but not the number finally
    // used.
    z.predlozeniBrDok = brDok;
    return Dodaj(z);
}

// Works on a copy and hands it back only after the commit, so a refused or failed save leaves the
// caller's record, with its numbers and proposal, as it was. Returns the new id, or 0 after a
// message.
int clsPrenosnica::Dodaj(Prenosnica& z) {
    Prenosnica nova = z;
    QString odbijen;
    int id = 0;
    try {
        Transakcija t;
        if (uzmiBrojeve(nova)) {
            id = dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Pren_Dodaj"),
                                         dokument::parametri(nova, kPrenosnica, true)
                                             << parametri::firma());
            // An id of 0 or less is no row; throwing skips Potvrdi and goes the way of the other
            // errors.
            if (id <= 0) throw Greska(kIzvorPrenosnica, QString());
        } else {
            odbijen = RedniBroj::PorukaDuplikataBroja();  // nothing written
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        // A number can still collide at the write itself. Such an error becomes the same kind of
        // refusal as the check above gives, and other errors are reported as errors.
        if (!RedniBroj::JeDuplikat(e)) {
            modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("Dodaj"));
            return 0;
        }
        odbijen = PorukaDuplikata(e);
    }
    if (!odbijen.isEmpty()) {
        // Shown only here, after the transaction has gone out of scope, so that it does not stay
        // open while the user reads the message.
        modOpsti::PrikaziGresku(kNaslovNumeracijePrenosnice, odbijen);
        return 0;
    }
    z = nova;
    return id;
}

bool clsPrenosnica::Izmeni(int id, int zlgIdIzvor, int magIdIzvor, int zlgIdPonor, int magIdPonor,
                           int redBr, const QString& brDok, const QDateTime& dt,
                           const QString& napomena) {
    return Izmeni({.id = id,
                   .zlgIdIzvor = zlgIdIzvor,
                   .magIdIzvor = magIdIzvor,
                   .zlgIdPonor = zlgIdPonor,
                   .magIdPonor = magIdPonor,
                   .redBr = redBr,
                   .brDok = brDok,
                   .datum = dt,
                   .napomena = napomena});
}

// IzmeniZaglavlje tells a refusal (0) from an error (-1); both become false here.
bool clsPrenosnica::Izmeni(const Prenosnica& z) { return IzmeniZaglavlje(z) > 0; }

// Returns the id when changed, 0 when a number was refused and -1 after a reported error, so a
// caller can keep its dialog open for another number.
int clsPrenosnica::IzmeniZaglavlje(const Prenosnica& z) {
    QString odbijen;
    try {
        Transakcija t;
        odbijen = proveriIzmenu(z);
        if (odbijen.isEmpty()) {
            dba_.RunSPReturnInt(QStringLiteral("s_Zag_Pren_Izmeni"),
                                dokument::parametriIzmene(z, kPrenosnica, ceo("@ZprenId", z.id))
                                    << ceo("@LogId", sesija().lngLogId));
            // Logged before Potvrdi: if the log throws, the change of the header is not confirmed
            // either.
            clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(s("Zag_Pren"), 2, sesija().lngKorId,
                                                                z.id, QString());
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        if (!RedniBroj::JeDuplikat(e)) {
            modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("Izmeni"));
            return -1;
        }
        odbijen = PorukaDuplikata(e);
    }
    if (!odbijen.isEmpty()) {
        modOpsti::PrikaziGresku(kNaslovNumeracijePrenosnice, odbijen);
        return 0;
    }
    return z.id;
}

// Gives numbers for a copy or a storno of transfer id, in the year of that transfer's date and not
// of today. Unlike the saving methods it shows no message and throws when the transfer is missing,
// so it belongs inside the caller's own transaction and error handling.
clsPrenosnica::BrojeviKopije clsPrenosnica::UzmiBrojeveKopije(int id, bool storno) {
    const RecordSet izvor = Sql::upit(
        modBaza::cnBaza(), s("SELECT Zpren_Br_Dok, Zpren_Datum FROM Zag_Pren WHERE Zpren_Id = :Id"),
        {{s("Id"), id}});
    if (izvor.Eof()) throw Greska(kIzvorPrenosnica, s("Prenosnica ne postoji."));
    const QDateTime datum = modStandardneFunkcije::DajDatumPolja(izvor.value(s("Zpren_Datum")));
    BrojeviKopije b;
    b.redBr = RedniBroj::Uzmi(OpsegRednogBroja(datum), modStandardneFunkcije::DajSledeciBroj(
                                                           s("Zag_Pren"), s("Zpren_Red_Br"),
                                                           {{s("Kom_Id"), sesija().lngKomId}}));
    // Only the ordinal is new for a storno; the number stays that of the cancelled transfer, so
    // none is taken.
    if (storno) return b;
    // The transfer has its number: the copy takes the next free one.
    b.brDok = RedniBroj::UzmiBroj(
        OpsegBroja(datum), modStandardneFunkcije::DajTekstPolja(izvor.value(s("Zpren_Br_Dok"))),
        true, [&] { return SledeciBroj(datum); });
    return b;
}

// A posted transfer stays, because its goods have already moved in stock; it must be unposted
// first. The flag is read in the same transaction as the delete. No message is shown in any case,
// so the caller has to tell the user about a false.
bool clsPrenosnica::Brisi(int id) {
    try {
        Transakcija t;
        if (jeProknjizena(id) ||
            !dba_.RunSP(QStringLiteral("s_Zag_Pren_Brisi"), {ceo("@ZprenId", id)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrenosnica, QStringLiteral("Brisi"));
        return false;
    }
}

// The 0 returned says nothing about success: look at rsZJedno, which is without rows for an
// unknown id.
int clsPrenosnica::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_Vidi"), {ceo("@ZprenId", id)});
    return 0;
}

// Shares rsZJedno with Vidi but fills it from another procedure, so the last of the two called
// decides what is in it.
int clsPrenosnica::VidiElementarno(int id) {
    rsZJedno =
        dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_Vidi_Elementarno"), {ceo("@ZprenId", id)});
    return 0;
}

// Reads the current row of rsZJedno, so Vidi or VidiElementarno must have found the transfer
// before.
Prenosnica clsPrenosnica::Zaglavlje() const { return zapis::izReda(rsZJedno, kPrenosnica); }

// Fills rsZlista, which the two list methods below fill as well. Both bounds go through
// granicaPerioda, so a list without a period is asked for with invalid dates.
int clsPrenosnica::Izlistaj(const QDateTime& od, const QDateTime& doD, int trId) {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zag_Pren_Lista"),
        {parametri::firma(), ceo("@TrId", trId), datum(s("@Od"), granicaPerioda(od)),
         datum(s("@Do"), granicaPerioda(doD))});
    return 0;
}

int clsPrenosnica::IzlistajPoMLPRacunu(int zimId) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_MLP_Lista"), {ceo("@ZimId", zimId)});
    return 0;
}

int clsPrenosnica::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od, const QDateTime& doD) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_Lista_Za_Prenos"),
                                  {parametri::firma(), datum(s("@Od"), granicaPerioda(od)),
                                   datum(s("@Do"), granicaPerioda(doD))});
    return 0;
}

// Any result other than 0 means that the goods are on the transfer. An exception is answered with
// false and without a message.
bool clsPrenosnica::RobaVecPostojiNaPrenosnici(int zprenId, int robId) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Pren_Roba_Vec_Postoji_Na_Prenosnici"),
                                       {ceo("@ZprenId", zprenId), ceo("@RobId", robId)}) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

int clsPrenosnica::DodajStavku(int zprenId, int robId, int porId, int redBr, double kolicina,
                               double prosCena, double prodCena, double prodCenaVP) {
    try {
        // Checked against the database before each line, since the transfer may have been posted
        // after the screen was opened. The exception leads to the common report below and to the
        // result 0.
        if (jeProknjizena(zprenId)) throw Greska(kIzvorPrenosnica, QString());
        const StavkaPrenosnice st{.zprenId = zprenId,
                                  .robId = robId,
                                  .porId = porId,
                                  .redBr = redBr,
                                  .kolicina = kolicina,
                                  .prosCena = prosCena,
                                  .prodCena = prodCena,
                                  .prodCenaVP = prodCenaVP};
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Pren_Dodaj"),
                                       dokument::parametri(st, kStavkaPrenosnice, true));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("Dodaj"));
        return 0;
    }
}

// Writes and nothing more: the posted check and the handling of errors are left to the caller, as
// IzmeniStavku does it.
bool clsPrenosnica::izmeniStavku(const StavkaPrenosnice& st) {
    return dba_.RunSP(QStringLiteral("s_Stv_Pren_Izmeni"),
                      dokument::parametriIzmene(st, kStavkaPrenosnice, ceo("@SprenId", st.id)));
}

bool clsPrenosnica::IzmeniStavku(int sprenId, int robId, int porId, int redBr, double kolicina,
                                 double prosCena, double prodCena, double prodCenaVP) {
    try {
        // Only the line's id is given, so the line is read first to learn which transfer it
        // belongs to. This replaces what rsSJedno held.
        VidiStavku(sprenId);
        // A line that is gone gives false quietly, whereas a posted transfer is reported as an
        // error.
        if (!imaRedova(rsSJedno)) return false;
        rsSJedno.MoveFirst();
        if (jeProknjizena(klasifikacija::ceoPolja(rsSJedno, "Zpren_Id")))
            throw Greska(kIzvorPrenosnica, QString());
        return izmeniStavku({.id = sprenId,
                             .robId = robId,
                             .porId = porId,
                             .redBr = redBr,
                             .kolicina = kolicina,
                             .prosCena = prosCena,
                             .prodCena = prodCena,
                             .prodCenaVP = prodCenaVP});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("Izmeni"));
        return false;
    }
}

// Follows the same steps as IzmeniStavku, but each refusal and error ends in a plain false without
// a message.
bool clsPrenosnica::BrisiStavku(int sprenId) {
    try {
        VidiStavku(sprenId);
        if (!imaRedova(rsSJedno)) return false;
        rsSJedno.MoveFirst();
        if (jeProknjizena(klasifikacija::ceoPolja(rsSJedno, "Zpren_Id"))) return false;
        return dba_.RunSP(QStringLiteral("s_Stv_Pren_Brisi"), {ceo("@SprenId", sprenId)});
    } catch (const std::exception&) {
        return false;
    }
}

int clsPrenosnica::IzlistajStavke(int zprenId) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Pren_Lista"), {ceo("@ZprenId", zprenId)});
    return 0;
}

int clsPrenosnica::VidiStavku(int sprenId) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Pren_Vidi"), {ceo("@SprenId", sprenId)});
    return 0;
}

// Goes through the whole of rsSlista from its first row and leaves it at the end, so a caller
// using the set directly must reposition it. A set that was never opened gives an empty list.
std::vector<StavkaPrenosnice> clsPrenosnica::Stavke() {
    std::vector<StavkaPrenosnice> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, kStavkaPrenosnice));
    return v;
}

// A procedure that answers false is turned into an exception, so both kinds of failure reach the
// same report.
bool clsPrenosnica::PostavljanjeNovihMLPCena(int zprenId) {
    try {
        if (!dba_.RunSP(QStringLiteral("s_Stv_Pren_Postavljanje_Novih_MLP_Cena"),
                        {ceo("@ZprenId", zprenId)}))
            throw Greska(kIzvorPrenosnica, QString());
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("PostavljanjeNovihMLPCena"));
        return false;
    }
}

// Loads the lines of all transfers in the summary into rsSlista, with amounts worked out from a
// price that contains the tax. For 2 pieces at 120, rate 20 and average 70: Vrednost is 240, Porez
// 240 * 20 / 120 = 40, and RuC 240 - 40 - 140 = 60. If the query fails, a message is shown,
// rsSlista keeps its earlier content and the result is still 0.
int clsPrenosnica::NapuniListuZaZbirnuPrenosnicu(int& zpId, const QString&) {
    try {
        rsSlista = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT s.*, r.Rob_Sifra, r.Rob_Naziv, jm.Jm_Oznaka AS Rob_Jm, p.Por_Stopa, "
              "z.Zpren_Red_Br, z.Zpren_Br_Dok, s.Spren_Kolicina * s.Spren_Prod_Cena * "
              "COALESCE(p.Por_Stopa, 0) / (COALESCE(p.Por_Stopa, 0) + 100) AS Porez, "
              "s.Spren_Kolicina * s.Spren_Prod_Cena - s.Spren_Kolicina * s.Spren_Prod_Cena * "
              "COALESCE(p.Por_Stopa, 0) / (COALESCE(p.Por_Stopa, 0) + 100) - s.Spren_Kolicina * "
              "s.Spren_Pros_Cena AS RuC, s.Spren_Kolicina * s.Spren_Prod_Cena AS Vrednost "
              "FROM Stv_Pren s JOIN Zag_Pren z ON z.Zpren_Id = s.Zpren_Id "
              "JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = "
              "r.Jm_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE z.Zp_Id = :ZpId "
              "ORDER BY z.Zpren_Id, s.Spren_Id"),
            {{s("ZpId"), zpId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziPoruku(4, 4, s("Stavke zbirne prenosnice"), s("Gre{ka pri osve`avanju."));
    }
    return 0;
}

// Needs an installed receipt and two existing documents, otherwise false. The transfer's average
// price becomes the receipt's purchase price. Copying stops at the first line that fails, and
// lines added before it stay, as no transaction is opened here; a transfer without lines gives
// true.
bool clsPrenosnica::IskopirajStavkeUPrijemnicu(int zprenId, int zupId) {
    const PrijemnicaIzPrenosnice::Prijemnica& pr = PrijemnicaIzPrenosnice::prijemnica();
    if (zprenId == 0 || zupId <= 0 || !pr.dodajStavku) return false;
    IzlistajStavke(zprenId);
    // Stavke returns a separate list, so the loop does not depend on the position of rsSlista
    // while the receipt's code runs.
    for (const StavkaPrenosnice& st : Stavke())
        if (!pr.dodajStavku(zupId, {.robId = st.robId,
                                    .porId = st.porId,
                                    .redBr = st.redBr,
                                    .kolicina = st.kolicina,
                                    .nabCena = st.prosCena,
                                    .prodCena = st.prodCena}))
            return false;
    return true;
}

}  // namespace zorel

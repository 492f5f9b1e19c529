/*
 * Stores delivery note headers and lines, mostly through stored procedures run by dba_, and reads
 * them back into the public record sets. The list methods share rsZlista, so a caller uses or
 * clones one result before asking for the next. A write of several steps opens a Transakcija and
 * keeps its work only when it reaches Potvrdi; leaving earlier gives the work up. Adding or
 * changing a line also recomputes the header's value in the same transaction. Failures are
 * reported here, passed to ZanemariGresku, or thrown as Greska where the method runs inside its
 * caller's transaction.
 */
#include "sales/otpremnice/clsOtpremnica.h"

#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "sales/otpremnice/BrojeviOtpremnice.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

#include <algorithm>

namespace zorel {

using namespace parametri;
namespace otp = sales::otpremnice;

namespace {
const QString kIzvorOtpremnica = QStringLiteral("BUS.Otpremnica");
const QString kKodOtp = QStringLiteral("OTP");

// The time of day of v (the time now when v is invalid or 0), on the zero date.
QDateTime vremeOtpremnice(const QDateTime& v) {
    // Midnight cannot be told from a time not given, so a note passed with 00:00:00 gets the
    // current time instead.
    const QTime t = v.isValid() && v.time() != QTime(0, 0) ? v.time() : Sat::sada().time();
    // The date part is fixed and milliseconds are dropped: 5 March 14:07:09.250 becomes 30
    // December 1899 14:07:09.
    return QDateTime(QDate(1899, 12, 30), QTime(t.hour(), t.minute(), t.second()));
}

// The header as the procedures take it: its time of day as kept.
Otpremnica zaUpis(const Otpremnica& z) {
    // Works on a copy, so the caller's note keeps the vreme it came with. Both Dodaj and Izmeni
    // send their header through here, so the two store the time in one form.
    Otpremnica u = z;
    u.vreme = vremeOtpremnice(z.vreme);
    return u;
}

// Gathers the arguments of the long DodajStavku and IzmeniStavku overloads. The fields it does not
// set (the note's id, the line's id, the density) stay at their defaults until the overload fills
// in those it needs.
StavkaOtpremnice stavkaOtpremnice(int robId, int redBr, const QString& opis, double kolicina,
                                  double prosCena, double cena, double rabat, int znlId) {
    // Designated initializers must follow the order in which StavkaOtpremnice declares its fields;
    // reordering them there means reordering them here.
    return {.znlId = znlId,
            .redBr = redBr,
            .robId = robId,
            .opis = opis,
            .kolicina = kolicina,
            .prosCena = prosCena,
            .prodCena = cena,
            .rabat = rabat};
}

// The posted check that DodajStavku, DodajStavke and BrisiStavku make before they write: lines of
// a posted note are neither added nor removed.
bool proknjizenaOtpremnica(int zoId) {
    return modLager::JeProknjizen(kKodOtp, QStringLiteral("Zi_Otp"),
                                  QStringLiteral("Zo_Proknjizeno_Rob"), QStringLiteral("Zo_Id"),
                                  zoId);
}
}  // namespace

bool clsOtpremnica::Brisi(int lngZoId) {
    try {
        Transakcija t;
        const QSqlDatabase db = modBaza::cnBaza();
        // Serial-number movements hang on the line's id, not the note's, so they go first, while
        // Si_Otp still has the lines to name them. After the note is deleted this query would find
        // nothing. A note without lines skips the loop.
        for (RecordSet rs =
                 Sql::upit(db, QStringLiteral("SELECT So_Id FROM Si_Otp WHERE Zo_Id = :Id"),
                           {{QStringLiteral("Id"), lngZoId}});
             !rs.Eof(); rs.MoveNext())
            if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(kKodOtp, rs.value(0).toInt()))
                return false;
        // Returning here leaves t unconfirmed, so the serial-number movements removed above are
        // kept after all.
        if (!dba_.RunSP(QStringLiteral("s_Zi_Otp_Brisi"), {ceo("@ZoId", lngZoId)})) return false;
        // The journal holds several kinds of document, so the id counts only together with the
        // kind 'OTP'. The number of rows deleted is not checked: a note that has no journal rows
        // is deleted just the same.
        Sql::izvrsi(
            db, QStringLiteral("DELETE FROM Dnevnik WHERE Dnev_Dok = 'OTP' AND Dnev_Ident = :Id"),
            {{QStringLiteral("Id"), lngZoId}});
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("Brisi"));
        return false;
    }
}

int clsOtpremnica::Dodaj(const Otpremnica& z) {
    // The caller's numbers stand as the proposal of the note's kind.
    otp::PredlogOtpremnice p = otp::VrstaNote(z.zlgId, z.zlgIdKomision);
    // With the proposal equal to the note's own numbers, both count as left as proposed. If number
    // 12 is already taken, the note gets the next free one instead of being refused.
    p.redBr = z.redBr;
    p.brDok = z.brDok;
    // The numbers finally stored land in this copy and are not handed back; a caller that needs
    // them uses the overload taking a non-const note.
    Otpremnica u = z;
    return Dodaj(u, p);
}

namespace {

// A write a unique index refused: the number's index, or the ordinal's.
otp::Ishod odbijenUpis(const std::exception& e) {
    // The two refusals are told apart by the error text: it must contain "Br_Dok" for the number's
    // index, in either case, since databases may fold names. Any other text, or an exception that
    // is not a Greska, counts as the ordinal, so renaming that index changes the message the user
    // sees.
    const auto* g = dynamic_cast<const Greska*>(&e);
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive)
               ? otp::Ishod::OdbijenBroj
               : otp::Ishod::OdbijenRedniBroj;
}

}  // namespace

int clsOtpremnica::Dodaj(Otpremnica& z, const otp::PredlogOtpremnice& predlog) {
    // Cleared first, so that the flag speaks of this call alone and not of an earlier refusal.
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // The numbers are taken on a copy; z changes only after the commit, so a refused or failed
        // add leaves the caller's note as it was.
        Otpremnica u = z;
        // A header copied from an existing note may still carry that note's id; the new one must
        // not go through numbering under it.
        u.id = 0;
        // Numbering and insert share this transaction, so the numbers found free are still free
        // when the row is written.
        if (const otp::Ishod i = otp::UzmiBrojeve(u, predlog); i != otp::Ishod::Uzet) {
            t.Potvrdi();  // nothing written
            blnOdbijenBroj = true;
            return otp::Odbijen(i);
        }
        const int id =
            dba_.RunSPReturnInteger(QStringLiteral("s_Zi_Otp_Dodaj"),
                                    ListaParametara{parametri::firma()}
                                        << dokument::parametri(zaUpis(u), kOtpremnica, true));
        t.Potvrdi();
        // An id of 0 or less is not treated as an exception: the caller gets -1 and z keeps its
        // numbers.
        if (id <= 0) return -1;
        z.redBr = u.redBr;
        z.brDok = u.brDok;
        return id;
    } catch (const std::exception& e) {
        // The unique indexes are the second barrier behind UzmiBrojeve. A duplicate they catch is
        // shown as a refused number, with the flag set, rather than as a database error.
        if (RedniBroj::JeDuplikat(e)) {
            blnOdbijenBroj = true;
            return otp::Odbijen(odbijenUpis(e));
        }
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsOtpremnica::Izmeni(int lngZoId, const Otpremnica& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // Checked before the update and in the same transaction, so a refusal leaves the stored
        // note untouched.
        if (const otp::Ishod i = otp::ProveriIzmenu(lngZoId, z); i != otp::Ishod::Uzet) {
            t.Potvrdi();  // nothing written
            blnOdbijenBroj = true;
            otp::Odbijen(i);
            return false;
        }
        // The procedure answers 1 for a changed note; any other answer is raised as an error, so
        // an update that did not happen cannot pass for a success.
        if (dba_.RunSPReturnInteger(
                QStringLiteral("s_Zi_Otp_Izmeni"),
                ListaParametara{ceo("@ZoId", lngZoId), ceo("@LogId", sesija().lngLogId)}
                    << dokument::parametri(zaUpis(z), kOtpremnica, false)) != 1)
            throw Greska(kIzvorOtpremnica, QStringLiteral("Izmeni"));
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) {
            blnOdbijenBroj = true;
            otp::Odbijen(odbijenUpis(e));
            return false;
        }
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("Izmeni"));
        return false;
    }
}

void clsOtpremnica::Izlistaj(const QDate& od, const QDate& doDana) {
    try {
        // The upper bound is the midnight after the last day, so that the whole day is covered:
        // doDana 31 March is sent as 1 April 00:00. A date that is not valid goes as an empty
        // QDateTime and sets no bound.
        rsZlista = dba_.RunSPReturnRS(
            QStringLiteral("s_Zi_Otp_Lista"),
            {parametri::firma(), ceo("@ZlgId", sesija().lngZlgIdNasLager),
             datum("@Od", od.isValid() ? od.startOfDay() : QDateTime()),
             datum("@Do", doDana.isValid() ? doDana.addDays(1).startOfDay() : QDateTime())});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("Izlistaj"));
        // The old rows are dropped, so a failed read cannot be mistaken for a fresh list.
        rsZlista = RecordSet();
    }
}

void clsOtpremnica::Morik_Izlistaj_Otpreme(const QDateTime& od, const QDateTime& doDatuma,
                                           int lngZlgId, int lngRobId) {
    try {
        // Unlike in Izlistaj, no day is added: an end of 31 March 00:00 is sent as that very
        // moment, so the caller supplies the time of day it wants.
        rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Otp_Morik_Otpreme"),
                                      {parametri::firma(), datum("@Od", od), datum("@Do", doDatuma),
                                       ceo("@ZlgId", lngZlgId), ceo("@RobId", lngRobId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("Morik_Izlistaj_Otpreme"));
        rsZlista = RecordSet();
    }
}

// Gives no result of its own; the caller has to look for a row in rsZJedno, which is emptied when
// the read fails.
void clsOtpremnica::Vidi(int lngZoId) {
    try {
        rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Otp_Vidi"), {ceo("@ZoId", lngZoId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("Vidi"));
        rsZJedno = RecordSet();
    }
}

bool clsOtpremnica::BrisiStavku(int lngSoId) {
    try {
        // The line is read first because only its row tells which note it belongs to, and the
        // posted check needs that note. This replaces whatever rsSJedno held.
        VidiStavku(lngSoId);
        if (!rsSJedno.IsOpen() || rsSJedno.Eof()) return false;
        if (proknjizenaOtpremnica(rsSJedno.value(QStringLiteral("Zo_Id")).toInt())) return false;
        Transakcija t;
        // The line goes first and its serial-number movements second; if either step fails, t
        // stays unconfirmed and both are kept.
        if (!dba_.RunSP(QStringLiteral("s_Si_Otp_Brisi"), {ceo("@SioId", lngSoId)}) ||
            !clsSerijskiBrojevi().BrisiStavkePoDokumentu(kKodOtp, lngSoId))
            return false;
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("BrisiStavku"));
        return false;
    }
}

bool clsOtpremnica::IzmeniStavku(int lngSoId, int lngRobId, int lngRedBr, const QString& strOpis,
                                 double dblKolicina, double dblProsCen, double dblCena,
                                 double dblRabat, int lngZnlId, double dblGustina) {
    StavkaOtpremnice s = stavkaOtpremnice(lngRobId, lngRedBr, strOpis, dblKolicina, dblProsCen,
                                          dblCena, dblRabat, lngZnlId);
    // The id and the density have no place in the shared helper, so they are set here. zoId stays
    // unset, as the overload below finds the note itself.
    s.id = lngSoId;
    s.gustina = dblGustina;
    return IzmeniStavku(s);
}

bool clsOtpremnica::IzmeniStavku(const StavkaOtpremnice& s) {
    try {
        Transakcija t;
        // The note is looked up from the stored line, not taken from s.zoId, which the long
        // overload leaves unset. A line that does not exist gives 0 and ends in the error below
        // before the procedure is run.
        const int zoId = Sql::skalar(modBaza::cnBaza(),
                                     QStringLiteral("SELECT Zo_Id FROM Si_Otp WHERE So_Id = :Id"),
                                     {{QStringLiteral("Id"), s.id}})
                             .toInt();
        StavkaOtpremnice u = s;
        // The tax rate comes from the article, whatever s.porId holds; a negative answer is stored
        // as 0.
        u.porId = std::max(0, clsRoba().DajPorId(s.robId));
        if (zoId <= 0 ||
            dba_.RunSPReturnInteger(
                QStringLiteral("s_Si_Otp_Izmeni"),
                dokument::parametriIzmene(u, kStavkaOtpremnice, ceo("@SioId", s.id))) != 1)
            throw Greska(kIzvorOtpremnica, QStringLiteral("IzmeniStavku"));
        // Must follow the update, since the sum is made from the stored lines.
        obnoviVrednost(zoId);
        // The movement is kept in step when serial numbers are switched on, and for the activity
        // "FARM" even when they are not.
        if (sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM")) {
            const int dokId = clsDokument().NadjiPoOznaci(kKodOtp);
            if (dokId == 0) throw Greska(kIzvorOtpremnica, QStringLiteral("IzmeniStavku"));
            clsSerijskiBrojevi sb;
            const int sbpId = sb.DajIdStavke(0, dokId, s.id);
            // A line without a movement (sbpId 0 or less) is fine and is passed over. A movement
            // that cannot be changed raises an error, which gives up the line's change too, so the
            // two quantities do not drift apart.
            if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, s.id, 0, s.kolicina))
                throw Greska(kIzvorOtpremnica, QStringLiteral("IzmeniStavku"));
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("IzmeniStavku"));
        return false;
    }
}

// Has no posted check, because a posting is what writes this average. Anything but one changed row
// is raised, so that the posting around it fails as well.
void clsOtpremnica::UpisiProsecnuCenu(int lngSoId, double dblProsCena) {
    if (!Sql::izmeniJedanRed(
            modBaza::cnBaza(),
            QStringLiteral("UPDATE Si_Otp SET So_Pros_Cena = :Cena WHERE So_Id = :Id"),
            {{QStringLiteral("Cena"), dblProsCena}, {QStringLiteral("Id"), lngSoId}},
            kIzvorOtpremnica, QStringLiteral("UpisiProsecnuCenu")))
        throw Greska(kIzvorOtpremnica, QStringLiteral("UpisiProsecnuCenu"));
}

// Throws instead of returning false, so that DodajStavku, DodajStavke and IzmeniStavku fall into
// their catch and keep no line that the header's value leaves out.
void clsOtpremnica::obnoviVrednost(int lngZoId) {
    if (!dba_.RunSP(QStringLiteral("s_Zi_Otp_Obnovi_Vrednost"), {ceo("@ZoId", lngZoId)}))
        throw Greska(kIzvorOtpremnica, QStringLiteral("Zo_Vrednost"));
}

int clsOtpremnica::Storniraj(int lngZoId) {
    try {
        Transakcija t;
        const int id = dba_.RunSPReturnInteger(
            QStringLiteral("s_Zi_Otp_Storniranje"),
            {ceo("@ZId", lngZoId), datum("@Datum", Sat::danas().startOfDay())});
        // Thrown only to reach the catch below, which reports it and returns 0.
        // StornirajIProknjizi relies on that report and adds none of its own.
        if (id <= 0) throw Greska(kIzvorOtpremnica, QStringLiteral("Otpremnica ne postoji."));
        t.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("Storniraj"));
        return 0;
    }
}

void clsOtpremnica::VidiStavku(int lngSoId) {
    try {
        rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Si_Otp_Vidi"), {ceo("@SioId", lngSoId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("VidiStavku"));
        rsSJedno = RecordSet();
    }
}

bool clsOtpremnica::IzlistajZaFakturisanje(const QDate& od, const QDate& doDana) {
    try {
        // PoveziFakturisane builds the same two bounds from the same dates. Change them together,
        // or the notes linked will not be the notes counted here.
        rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Otp_Lista_Za_Fakturisanje"),
                                      {parametri::firma(), datum("@Od", QDateTime(od, QTime(0, 0))),
                                       datum("@Do", QDateTime(doDana.addDays(1), QTime(0, 0)))});
        return rsZlista.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("IzlistajZaFakturisanje"));
        return false;
    }
}

// True means that the list was read, even if it has no rows. rsSlista is shared, so the methods
// that walk the lines while doing other work take a Clone of it.
bool clsOtpremnica::IzlistajStavke(int lngZoId) {
    try {
        rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Si_Otp_Lista"), {ceo("@ZoId", lngZoId)});
        return rsSlista.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("IzlistajStavke"));
        rsSlista = RecordSet();
        return false;
    }
}

bool clsOtpremnica::IzlistajPoRacunu(int lngZirId, int lngPlId) {
    try {
        rsZlista = dba_.RunSPReturnRS(
            QStringLiteral("s_Zi_Otp_Lista_Po_Racunu"),
            {parametri::firma(), ceo("@ZlgIdNasLager", sesija().lngZlgIdNasLager),
             ceo("@PlId", lngPlId), ceo("@ZirId", lngZirId)});
        return rsZlista.IsOpen();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("IzlistajPoRacunu"));
        rsZlista = RecordSet();
        return false;
    }
}

int clsOtpremnica::DodajStavku(int lngZoId, int lngRobId, int lngRedBr, const QString& strOpis,
                               double dblKolicina, double dblProsCen, double dblCena,
                               double dblRabat, int lngZnlId) {
    StavkaOtpremnice s = stavkaOtpremnice(lngRobId, lngRedBr, strOpis, dblKolicina, dblProsCen,
                                          dblCena, dblRabat, lngZnlId);
    // The helper has no argument for the note, and the overload below needs it for the posted
    // check and the value.
    s.zoId = lngZoId;
    return DodajStavku(s);
}

int clsOtpremnica::DodajStavku(const StavkaOtpremnice& s) {
    try {
        Transakcija t;
        // Comes before any write, so a posted note is turned away with nothing to undo. The
        // message goes out here and the method returns directly, which keeps the catch from
        // reporting it a second time.
        if (proknjizenaOtpremnica(s.zoId)) {
            modOpsti::PrijaviGresku(
                Greska(kIzvorOtpremnica,
                       QStringLiteral("Otpremnica je proknji`ena, stavka nije dodata.")),
                kIzvorOtpremnica, QStringLiteral("Dodaj"));
            return 0;
        }
        StavkaOtpremnice u = s;
        u.porId = std::max(0, clsRoba().DajPorId(s.robId));
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Si_Otp_Dodaj"),
                                               dokument::parametri(u, kStavkaOtpremnice, true));
        if (id <= 0) throw Greska(kIzvorOtpremnica, QStringLiteral("DodajStavku"));
        // Runs after the insert so that the sum includes the new line; if it throws, the line is
        // not kept either.
        obnoviVrednost(s.zoId);
        t.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("DodajStavku"));
        return 0;
    }
}

QList<int> clsOtpremnica::DodajStavke(int lngZoId, const std::vector<StavkaOtpremnice>& stavke) {
    try {
        Transakcija t;
        if (proknjizenaOtpremnica(lngZoId)) {
            modOpsti::PrijaviGresku(
                Greska(kIzvorOtpremnica,
                       QStringLiteral("Otpremnica je proknji`ena, stavka nije dodata.")),
                kIzvorOtpremnica, QStringLiteral("Dodaj"));
            return {};
        }
        QList<int> robe;
        for (const StavkaOtpremnice& s : stavke) robe << s.robId;
        // The rates of all the articles come from one call instead of one per line. An article
        // repeated in the lines shares its entry, and one missing from the answer gets 0.
        const QHash<int, int> porezi = clsRoba().DajPorIde(robe);
        QList<int> ids;
        for (const StavkaOtpremnice& s : stavke) {
            StavkaOtpremnice u = s;
            u.zoId = lngZoId;
            u.porId = std::max(0, porezi.value(s.robId, 0));
            const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Si_Otp_Dodaj"),
                                                   dokument::parametri(u, kStavkaOtpremnice, true));
            // One refused line gives up the whole batch, the lines already inserted included.
            if (id <= 0) throw Greska(kIzvorOtpremnica, QStringLiteral("DodajStavku"));
            // Ids are added in the order of the input, so ids[i] belongs to stavke[i].
            ids << id;
        }
        // With no lines there is nothing to recompute. The result is then empty as after a
        // failure, so a caller that may pass an empty list has to tell the two apart itself.
        if (!stavke.empty()) obnoviVrednost(lngZoId);
        t.Potvrdi();
        return ids;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("DodajStavku"));
        return {};
    }
}

bool clsOtpremnica::IzlistajVozila(int lngPlId) {
    try {
        rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zi_Otp_Vozila"), {ceo("@PlId", lngPlId)});
        return rsZlista.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("IzlistajVozila"));
        rsZlista = RecordSet();
        return false;
    }
}

bool clsOtpremnica::IzlistajMestaIsporuke(int lngPlId) {
    try {
        rsZlista =
            dba_.RunSPReturnRS(QStringLiteral("s_Zi_Otp_Mesta_Isporuke"), {ceo("@PlId", lngPlId)});
        return rsZlista.IsOpen();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOtpremnica, QStringLiteral("IzlistajMestaIsporuke"));
        rsZlista = RecordSet();
        return false;
    }
}

bool clsOtpremnica::PonistiVozilo(const QString& strBroj) {
    try {
        return dba_.RunSP(QStringLiteral("s_Zi_Otp_Ponisti_Vozilo"),
                          {tekst("@BrojVozila", 30, strBroj)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremnica, QStringLiteral("PonistiVozilo"));
        return false;
    }
}

void clsOtpremnica::PoveziFakturisane(const QDate& od, const QDate& doDana, int lngPlId,
                                      int lngPjId, int lngZoIdDo, int lngZirId) {
    // lngZoIdDo is the last note that the list counted. Without it, a note entered between listing
    // and billing would be marked as billed though its quantities are not on the invoice. A
    // negative unit is sent as 0, the list's value for no unit.
    if (!dba_.RunSP(
            QStringLiteral("s_Zi_Otp_Povezi_Fakturisane"),
            {ceo("@ZirId", lngZirId), parametri::firma(), ceo("@PlId", lngPlId),
             ceo("@PjId", std::max(0, lngPjId)), datum("@Od", QDateTime(od, QTime(0, 0))),
             datum("@Do", QDateTime(doDana.addDays(1), QTime(0, 0))), ceo("@ZoIdDo", lngZoIdDo)}))
        throw Greska(kIzvorOtpremnica, QStringLiteral("PoveziFakturisane"));
}

void clsOtpremnica::PoveziSaRacunom(int lngZoId, int lngZirId) {
    // The failure is thrown so that the caller's transaction does not keep an invoice whose note
    // was left unlinked.
    if (!dba_.RunSP(QStringLiteral("s_Zi_Otp_Povezi_Sa_Racunom"),
                    {ceo("@ZoId", lngZoId), ceo("@ZirId", lngZirId)}))
        throw Greska(kIzvorOtpremnica, QStringLiteral("PoveziSaRacunom"));
}

}  // namespace zorel

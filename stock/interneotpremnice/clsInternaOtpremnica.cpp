/*
 * Adds, changes, numbers, deletes, lists and copies internal dispatches and their lines through
 * stored procedures run on dba_. The listing methods leave their rows in rsZlista, rsZJedno,
 * rsSlista and rsSJedno; Zaglavlje and Stavke turn such rows into structures, so the matching
 * listing call must come first. Line changes and deletions ask first whether the dispatch is
 * posted. Steps that belong together share a Transakcija, ended by Potvrdi or Odbaci, and the add,
 * change and delete methods report a failure as 0, -1 or false.
 */
#include "stock/interneotpremnice/clsInternaOtpremnica.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/interneotpremnice/InternaOtpremnica.h"
#include "stock/interneotpremnice/PrijemnicaIzOtpremnice.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::datum;
using klasifikacija::imaRedova;
const QString kIzvorInterneOtpremnice = QStringLiteral("BUS.InternaOtpremnica");

// Brisi, BrisiStavku, DodajStavku, IzmeniStavku and DodajCeoLager ask this before they write,
// since the lines of a posted dispatch must stay as they were posted.
bool proknjizenaOtpremnica(int zioId) {
    return modLager::JeProknjizen(s("Interna otpremnica"), s("Zint_Otp"), s("Zio_Proknjizeno_Rob"),
                                  s("Zio_Id"), zioId);
}

// A zero date from is 1 January 1900, a zero date to 1 January 2900 (the procedure's bounds).
QDateTime granicaOtpremnice(const QDateTime& d) {
    // The comparison is strict, so NultiDan itself also counts as no date; the null value is
    // passed on and the procedure puts its own bound in its place.
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

bool otpremnicaSaSerijskim() {
    // Either condition is enough: the activity FARM, in capitals or not, keeps serial numbers even
    // when the session's switch is off.
    return sesija().blnSerijskiBrojevi ||
           sesija().strVrstaDelatnosti.compare(s("FARM"), Qt::CaseInsensitive) == 0;
}

// The refusal of a line member on a posted dispatch: the class's error box without a text.
void odbijenaStavkaOtpremnice(const char* clan) {
    modOpsti::PrijaviGresku(Greska(kIzvorInterneOtpremnice, QString()), kIzvorInterneOtpremnice,
                            QLatin1String(clan));
}

InternaOtpremnica zaglavljeOtpremnice(int id, int zlgId, int magId, int zlgIdUlaz, int flId,
                                      int zipId, int redBr, const QString& brDok,
                                      const QDateTime& dt, const QDateTime& dtKnj,
                                      const QString& napomena) {
    // The three flags left out keep the structure's false, which is no request to unpost or
    // restore: the field table gives them no parameter name. Seven int arguments stand in a row
    // here, so two swapped ones compile without a word.
    return {.id = id,
            .zlgId = zlgId,
            .magId = magId,
            .zlgIdUlaz = zlgIdUlaz,
            .flIdAkviziter = flId,
            .zipId = zipId,
            .redBr = redBr,
            .brDok = brDok,
            .datum = dt,
            .datumKnjizenja = dtKnj,
            .napomena = napomena};
}

}  // namespace

int clsInternaOtpremnica::Dodaj(int zlgId, int magId, int zlgIdUlaz, int flId, int zipId, int redBr,
                                const QString& brDok, const QDateTime& dt, const QDateTime& dtKnj,
                                const QString& napomena) {
    return Dodaj(zaglavljeOtpremnice(0, zlgId, magId, zlgIdUlaz, flId, zipId, redBr, brDok, dt,
                                     dtKnj, napomena));
}

// ---- Numbering

namespace {

// The dispatches the numbers of a dispatch of the location count: the firm's outside its own
// location, or every one for a dispatch of that location.
bool izvanNasegLagera(int zlgId) {
    // With own location 5, a dispatch of location 7 gives true and one of location 5 gives false.
    // With no own location set (0) the answer is false and no location is left out of the count.
    return sesija().lngZlgIdNasLager > 0 && zlgId != sesija().lngZlgIdNasLager;
}

// The location is its own series when numbers run per location; 0 means one common series, which
// is why both callers add their condition only above 0.
int lagerBroja(int zlgId) { return modLager::BrDokPoLageru(s("INOTP")) ? zlgId : 0; }

// What the numbering of a stored dispatch reads.
RecordSet brojOtpremnice(int zioId) {
    return Sql::upit(modBaza::cnBaza(),
                     s("SELECT Zio_Red_Br, Zio_Br_Dok, Zio_Datum, Zlg_Id, Zio_Storno FROM "
                       "Zint_Otp WHERE Zio_Id = :Id"),
                     {{s("Id"), zioId}});
}

// The numbering year is that of the document's date, not of its posting date.
int godinaOtpremnice(const RecordSet& r) {
    return modStandardneFunkcije::DajDatumPolja(r.value(s("Zio_Datum"))).date().year();
}

// The ordinal and the document number can both collide, and the error's text is what tells them
// apart: one that mentions Br_Dok gets the message about the number, any other the message about
// the ordinal.
QString porukaDuplikataOtpremnice(const std::exception& e) {
    const auto* g = dynamic_cast<const Greska*>(&e);
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive)
               ? RedniBroj::PorukaDuplikataBroja()
               : RedniBroj::PorukaDuplikata();
}

}  // namespace

// Izmeni passes the dispatch's own id so that its row does not count as a repeat of itself; Dodaj
// has no id yet and leaves it out.
RedniBroj::Opseg clsInternaOtpremnica::OpsegRednogBroja(int godina, int zlgId, int zioId) {
    RedniBroj::Opseg o{.tabela = s("Zint_Otp"),
                       .kolona = s("Zio_Red_Br"),
                       .kolonaDatuma = s("Zio_Datum"),
                       .godina = godina,
                       .kljuc = s("Zio_Id"),
                       .id = zioId};
    if (izvanNasegLagera(zlgId))
        o.uslov = s("Zlg_Id <> ") + QString::number(sesija().lngZlgIdNasLager);
    return o;
}

// Starts from the ordinal's scope and narrows it. Reversed dispatches and empty numbers are left
// out, so a reversal may carry the same number as its original.
RedniBroj::Opseg clsInternaOtpremnica::OpsegBroja(int godina, int zlgId, int zioId) {
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zlgId, zioId);
    o.kolona = s("Zio_Br_Dok");
    if (const int lager = lagerBroja(zlgId); lager > 0) o.serija.push_back({s("Zlg_Id"), lager});
    const QString broj = s("Zio_Storno = 0 AND Zio_Br_Dok IS NOT NULL AND Zio_Br_Dok <> ''");
    o.uslov = o.uslov.isEmpty() ? broj : o.uslov + s(" AND ") + broj;
    // Numbers are guarded by the ordinal's lock, not by one of their own, so work on both in the
    // same scope waits in one queue, even where each location has its own series. The scope is
    // captured by value because the function outlives this call.
    o.zakljucaj = [r = OpsegRednogBroja(godina, zlgId)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Over every year of this year's suffix, so that it is free in the scope of any date.
QString clsInternaOtpremnica::SledeciBroj(int zlgId) {
    // These conditions repeat OpsegBroja's apart from the year, and the two must change together:
    // a number counted here under other conditions could be one that scope already finds taken.
    std::vector<modStandardneFunkcije::Uslov> uslov;
    if (izvanNasegLagera(zlgId))
        uslov.push_back(
            {.kolona = s("Zlg_Id"), .vrednost = sesija().lngZlgIdNasLager, .razlicito = true});
    if (const int lager = lagerBroja(zlgId); lager > 0) uslov.push_back({s("Zlg_Id"), lager});
    uslov.push_back({s("Zio_Storno"), 0});
    return modStandardneFunkcije::DajSledecuSifru(s("Zint_Otp"), s("Zio_Br_Dok"), uslov, 7,
                                                  QString(), modStandardneFunkcije::SufiksGodine(),
                                                  s("0"), true);
}

// A taken number refused, after the transaction: said once, nothing written.
bool clsInternaOtpremnica::odbij(const QString& poruka) {
    // Dodaj and Izmeni clear this flag on entry, so after a 0 or false the caller can tell a
    // refused number, already reported, from another failure.
    blnOdbijenBroj = true;
    modOpsti::PrikaziGresku(s("Interna otpremnica"), poruka);
    return false;
}

// Gives the new id, 0 when a number is refused or an error is caught, and -1 when the procedure
// ran but returned no positive id. The ordinal and number are taken in the transaction that writes
// the row, so no other user can take them in between.
int clsInternaOtpremnica::Dodaj(const InternaOtpremnica& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        InternaOtpremnica n = z;
        const int godina = z.datum.date().year();
        n.redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina, z.zlgId), z.redBr);
        // A number counts as a suggestion when none was recorded or when it still equals the
        // recorded one. With "12" suggested, a document left at "12" may move on to the next free
        // number, while a typed "15" that is taken comes back empty and is refused.
        const bool predlog = !strPredlozeniBrdok || z.brDok == *strPredlozeniBrdok;
        const std::optional<QString> broj =
            RedniBroj::UzmiBroj(OpsegBroja(godina, z.zlgId), z.brDok, predlog,
                                [zlg = z.zlgId] { return SledeciBroj(zlg); });
        // The transaction is closed before the message box opens, so its locks do not wait for the
        // user to answer.
        if (!broj) {
            t.Potvrdi();  // nothing written
            odbij(RedniBroj::PorukaDuplikataBroja());
            return 0;
        }
        n.brDok = *broj;
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Zint_Otp_Dodaj"),
                                               dokument::parametri(n, kInternaOtpremnica, true)
                                                   << parametri::firma());
        t.Potvrdi();
        // The numbers actually written may differ from those asked for, so they are handed back to
        // the caller, and only after the commit.
        lngRedBr = n.redBr;
        strBrdok = n.brDok;
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        // The database can still report a repeat at the write; it ends as the same refusal as
        // above. Leaving the try block has already destroyed the transaction, so this box holds no
        // locks either.
        if (RedniBroj::JeDuplikat(e)) {
            odbij(porukaDuplikataOtpremnice(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsInternaOtpremnica::Izmeni(int id, int zlgId, int magId, int zlgIdUlaz, int flId, int zipId,
                                  int redBr, const QString& brDok, const QDateTime& dt,
                                  const QDateTime& dtKnj, const QString& napomena) {
    return Izmeni(zaglavljeOtpremnice(id, zlgId, magId, zlgIdUlaz, flId, zipId, redBr, brDok, dt,
                                      dtKnj, napomena));
}

bool clsInternaOtpremnica::Izmeni(const InternaOtpremnica& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // An ordinal or number kept as it stands (a repeat an older database holds among them)
        // stays; one changed, or moved into another year or location, must be free there.
        const RecordSet bio = brojOtpremnice(z.id);
        // A dispatch that no longer exists skips the number checks; the procedure then does not
        // return 1 and the change ends as false.
        if (!bio.Eof()) {
            const int godina = z.datum.date().year();
            // Ordinal 14 moved from location 3 to location 5 is checked again although 14 itself
            // did not change, because another dispatch may hold it there.
            const bool premestena = godinaOtpremnice(bio) != godina ||
                                    klasifikacija::ceoPolja(bio, "Zlg_Id") != z.zlgId;
            if ((premestena || klasifikacija::ceoPolja(bio, "Zio_Red_Br") != z.redBr) &&
                !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, z.zlgId, z.id), z.redBr, false)) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikata());
            }
            const bool storno =
                modStandardneFunkcije::DajBrojPolja(bio.value(s("Zio_Storno"))) != 0;
            // A reversed dispatch skips this check since its number is outside the scope, though
            // its ordinal was checked above. No replacement function is given: a taken number is
            // refused, never exchanged, and z is written with the number it came with.
            if (!storno &&
                (premestena ||
                 modStandardneFunkcije::DajTekstPolja(bio.value(s("Zio_Br_Dok"))) != z.brDok) &&
                !RedniBroj::UzmiBroj(OpsegBroja(godina, z.zlgId, z.id), z.brDok, false, {})) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikataBroja());
            }
        }
        // The rows changed: a dispatch that is gone is no success either.
        const bool ok = dba_.RunSPReturnInteger(
                            QStringLiteral("s_Zint_Otp_Izmeni"),
                            dokument::parametriIzmene(z, kInternaOtpremnica, ceo("@ZioId", z.id))
                                << ceo("@LogId", sesija().lngLogId)) == 1;
        if (!ok) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbij(porukaDuplikataOtpremnice(e));
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("Izmeni"));
        return false;
    }
}

// Sets redBr and brDok for a copy dated and located like the original; when the original is gone
// it returns false and leaves both untouched. It opens no Transakcija itself, so the caller needs
// one around this call and the write of the copy.
bool clsInternaOtpremnica::BrojeviKopije(int id, bool storno, int& redBr, QString& brDok) {
    const RecordSet bio = brojOtpremnice(id);
    if (bio.Eof()) return false;
    const int godina = godinaOtpremnice(bio);
    const int zlgId = klasifikacija::ceoPolja(bio, "Zlg_Id");
    const RedniBroj::Opseg redni = OpsegRednogBroja(godina, zlgId);
    // The lock comes before the next ordinal is read; the other way round, two copies made at once
    // could read the same one.
    RedniBroj::Zakljucaj(redni);
    redBr = RedniBroj::Sledeci(redni);
    brDok = modStandardneFunkcije::DajTekstPolja(bio.value(s("Zio_Br_Dok")));
    // A copy that is no reversal: the original's number is taken and gives way to the next.
    if (!storno)
        brDok = RedniBroj::UzmiBroj(OpsegBroja(godina, zlgId), brDok, true, [zlgId] {
                    return SledeciBroj(zlgId);
                }).value_or(QString());
    return true;
}

// A posted dispatch is refused with a plain false and no message. Otherwise the serial-number
// movements go first, line by line, and one failure keeps the whole dispatch.
bool clsInternaOtpremnica::Brisi(int id) {
    try {
        Transakcija t;
        if (proknjizenaOtpremnica(id)) {
            t.Odbaci();
            return false;
        }
        // The line ids are needed before the procedure removes the dispatch. This call replaces
        // the rows in rsSlista, so a list the caller was reading there is gone.
        IzlistajStavke(id);
        for (const StavkaInterneOtpremnice& st : Stavke())
            if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("INOTP"), st.id)) {
                t.Odbaci();
                return false;
            }
        if (!dba_.RunSP(QStringLiteral("s_Zint_Otp_Brisi"), {ceo("@ZioId", id)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorInterneOtpremnice, QStringLiteral("Brisi"));
        return false;
    }
}

// The location sent is the session's own one. The returned 0 is no row count; the rows are in
// rsZlista.
int clsInternaOtpremnica::Izlistaj(const QDateTime& od, const QDateTime& doD, int trId) {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zint_Otp_Lista"),
        {parametri::firma(), ceo("@ZlgId", sesija().lngZlgIdNasLager), ceo("@TrId", trId),
         datum(s("@Od"), granicaOtpremnice(od)), datum(s("@Do"), granicaOtpremnice(doD))});
    return 0;
}

int clsInternaOtpremnica::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zint_Otp_Vidi"), {ceo("@ZioId", id)});
    return 0;
}

int clsInternaOtpremnica::VidiElementarno(int id) {
    rsZJedno =
        dba_.RunSPReturnRS(QStringLiteral("s_Zint_Otp_Vidi_Elementarno"), {ceo("@ZioId", id)});
    return 0;
}

// Reads whatever Vidi or VidiElementarno last put in rsZJedno, as both fill the same member. Check
// that there is a row first, as the copy into a goods receipt does.
InternaOtpremnica clsInternaOtpremnica::Zaglavlje() const {
    return zapis::izReda(rsZJedno, kInternaOtpremnica);
}

// Filters by firm and period alone, without the location and article type of Izlistaj, and
// overwrites the same rsZlista.
int clsInternaOtpremnica::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od,
                                                           const QDateTime& doD) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zint_Otp_Lista_Za_Prenos"),
                                  {parametri::firma(), datum(s("@Od"), granicaOtpremnice(od)),
                                   datum(s("@Do"), granicaOtpremnice(doD))});
    return 0;
}

// Finds the dispatch a line belongs to, 0 when the line is gone. It leaves the line in rsSJedno,
// replacing what was there.
int clsInternaOtpremnica::zaglavljeStavke(int sioId) {
    VidiStavku(sioId);
    if (!imaRedova(rsSJedno)) return 0;
    rsSJedno.MoveFirst();
    return klasifikacija::ceoPolja(rsSJedno, "Zio_Id");
}

bool clsInternaOtpremnica::BrisiStavku(int sioId) {
    try {
        // The dispatch must be looked up before the delete, as afterwards the line can no longer
        // name it.
        const int zioId = zaglavljeStavke(sioId);
        if (zioId <= 0 || proknjizenaOtpremnica(zioId)) return false;
        // The line and its serial-number movements go together.
        Transakcija t;
        if (!dba_.RunSP(QStringLiteral("s_Sint_Otp_Brisi"), {ceo("@SioId", sioId)}) ||
            !clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("INOTP"), sioId)) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorInterneOtpremnice, QStringLiteral("BrisiStavku"));
        return false;
    }
}

// Does not check posting and lets exceptions through: DodajStavku checks before its one line,
// DodajCeoLager once before its whole run. A new caller must do both itself.
int clsInternaOtpremnica::dodajStavku(const StavkaInterneOtpremnice& st) {
    return dba_.RunSPReturnInteger(QStringLiteral("s_Sint_Otp_Dodaj"),
                                   dokument::parametri(st, kStavkaInterneOtpremnice, true));
}

int clsInternaOtpremnica::DodajStavku(int zioId, int robId, int redBr, double kolicina, double cena,
                                      double rabat, double prodCena) {
    try {
        if (proknjizenaOtpremnica(zioId)) {
            odbijenaStavkaOtpremnice("Dodaj");
            return 0;
        }
        return dodajStavku({.zioId = zioId,
                            .robId = robId,
                            .redBr = redBr,
                            .kolicina = kolicina,
                            .cena = cena,
                            .rabat = rabat,
                            .prodCena = prodCena});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsInternaOtpremnica::IzmeniStavku(int sioId, int robId, int redBr, double kolicina,
                                        double cena, double rabat, double prodCena) {
    try {
        const int zioId = zaglavljeStavke(sioId);
        if (zioId <= 0) return false;
        if (proknjizenaOtpremnica(zioId)) {
            odbijenaStavkaOtpremnice("IzmeniStavku");
            return false;
        }
        Transakcija t;
        // zioId is not filled: a change leaves the line in its dispatch.
        const StavkaInterneOtpremnice st{.id = sioId,
                                         .robId = robId,
                                         .redBr = redBr,
                                         .kolicina = kolicina,
                                         .cena = cena,
                                         .rabat = rabat,
                                         .prodCena = prodCena};
        if (!dba_.RunSP(
                QStringLiteral("s_Sint_Otp_Izmeni"),
                dokument::parametriIzmene(st, kStavkaInterneOtpremnice, ceo("@SioId", sioId)))) {
            t.Odbaci();
            return false;
        }
        // The serial-number movement follows the quantity: 0 in, the quantity out.
        if (otpremnicaSaSerijskim()) {
            clsSerijskiBrojevi sb;
            const int dokId = clsDokument().NadjiPoOznaci(s("INOTP"));
            // A line without a movement gives no positive id and is saved as it is. Where a
            // movement exists and cannot be changed, the line's change is undone too, so the two
            // quantities never part.
            const int sbpId = sb.DajIdStavke(0, dokId, sioId);
            if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, sioId, 0, kolicina)) {
                t.Odbaci();
                return false;
            }
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("IzmeniStavku"));
        return false;
    }
}

int clsInternaOtpremnica::IzlistajStavke(int zioId) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Sint_Otp_Lista"), {ceo("@ZioId", zioId)});
    return 0;
}

int clsInternaOtpremnica::VidiStavku(int sioId) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Sint_Otp_Vidi"), {ceo("@SioId", sioId)});
    return 0;
}

// Returns copies, so a later IzlistajStavke does not disturb them, but the cursor of rsSlista is
// left at the end. A list never opened and one without rows both give an empty vector.
std::vector<StavkaInterneOtpremnice> clsInternaOtpremnica::Stavke() {
    std::vector<StavkaInterneOtpremnice> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, kStavkaInterneOtpremnice));
    return v;
}

bool clsInternaOtpremnica::IskopirajInternuOtpremnicuUPrijemnicu(int zioId) {
    if (zioId == 0) return false;
    const PrijemnicaIzOtpremnice::Nova& nova = PrijemnicaIzOtpremnice::nova();
    const PrijemnicaIzPrenosnice::Prijemnica& pr = PrijemnicaIzPrenosnice::prijemnica();
    // Both hooks are needed, one for the receipt's header and one for its lines; without either,
    // nothing is started.
    if (!nova || !pr.dodajStavku) return false;
    try {
        Vidi(zioId);
        if (!imaRedova(rsZJedno)) return false;
        rsZJedno.MoveFirst();
        const InternaOtpremnica z = Zaglavlje();
        Transakcija t;
        // The receipt goes into the location that sent the goods, zlgId, not into zlgIdUlaz.
        const int zupId = nova(z.zlgId, z.napomena);
        bool ok = zupId > 0;
        if (ok) {
            IzlistajStavke(zioId);
            // The assignment inside the condition keeps the last result: the first line refused
            // ends the loop with ok false and the receipt is undone. The line's price becomes the
            // purchase price and its rabat is not handed over. A dispatch without lines still
            // yields a receipt.
            for (const StavkaInterneOtpremnice& st : Stavke())
                if (!(ok = pr.dodajStavku(zupId, {.robId = st.robId,
                                                  .porId = st.porId,
                                                  .redBr = st.redBr,
                                                  .kolicina = st.kolicina,
                                                  .nabCena = st.cena,
                                                  .prodCena = st.prodCena})))
                    break;
        }
        if (!ok) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice,
                                QStringLiteral("IskopirajInternuOtpremnicuUPrijemnicu"));
        return false;
    }
}

// Returns how many lines were added: 0 when no article qualified, -1 when the dispatch is posted
// or something failed, in which case no line remains.
int clsInternaOtpremnica::DodajCeoLager(int zioId, int zlgId, const UslovSLG& uslov,
                                        const std::function<bool(int robId)>& uzeti) {
    try {
        if (proknjizenaOtpremnica(zioId)) {
            odbijenaStavkaOtpremnice("Dodaj");
            return -1;
        }
        Transakcija t;
        clsSLG slg;
        slg.NapuniListu(zlgId, uslov);
        // Read once, before the loop, so new lines continue after those already there; it then
        // grows only for articles really added, leaving no gaps.
        int redBr = modStandardneFunkcije::DajSledeciBroj(
            s("Sint_Otp"), s("Sio_Red_Br"), {modStandardneFunkcije::Uslov{s("Zio_Id"), zioId}},
            true);
        int dodato = 0;
        for (RecordSet p = slg.rsLista.Clone(); p.IsOpen() && !p.Eof(); p.MoveNext()) {
            const double stanje = modStandardneFunkcije::DajBrojPolja(p.value(s("Stanje")));
            const int robId = p.value(s("Rob_Id")).toInt();
            // Skipping balances of zero or less also protects the division below. An empty `uzeti`
            // takes each article that has a balance.
            if (stanje <= 0 || (uzeti && !uzeti(robId))) continue;
            // The stock list holds values for the whole balance, a line needs them per unit: a
            // Stanje of 4 with NabVred 1000 and ProdVred 1400 gives cena 250 and prodCena 350.
            const auto poJedinici = [&](const char* vrednost) {
                return modStandardneFunkcije::DajBrojPolja(p.value(QLatin1String(vrednost))) /
                       stanje;
            };
            if (dodajStavku({.zioId = zioId,
                             .robId = robId,
                             .redBr = redBr++,
                             .kolicina = stanje,
                             .cena = poJedinici("NabVred"),
                             .prodCena = poJedinici("ProdVred")}) <= 0) {
                t.Odbaci();
                return -1;
            }
            ++dodato;
        }
        t.Potvrdi();
        return dodato;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInterneOtpremnice, QStringLiteral("DodajCeoLager"));
        return -1;
    }
}

namespace PrijemnicaIzOtpremnice {
namespace {
// A static inside a function is built at its first use, so the hook can be installed during
// start-up whatever the order in which units are initialised.
Nova& novaPrijemnicaOtpremnice() {
    static Nova n;
    return n;
}
}  // namespace
// The previous hook is moved out to the caller, who can put it back with a second call.
Nova postavi(Nova n) { return std::exchange(novaPrijemnicaOtpremnice(), std::move(n)); }
const Nova& nova() { return novaPrijemnicaOtpremnice(); }
}  // namespace PrijemnicaIzOtpremnice

}  // namespace zorel

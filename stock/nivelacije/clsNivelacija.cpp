/*
 * Keeps price levellings: their headers and numbers, their lines, the posting that moves stock
 * positions to new prices, and tools that fill lines with computed prices. A levelling is added
 * with a free ordinal and number, gets its lines, and is then posted. Posting changes each
 * article's position in the levelling's location, and unposting takes the same amounts back from
 * the stored lines. Header reads land in rsZlista and rsZJedno and line reads in rsSlista and
 * rsSJedno, so a call that refills one of them replaces what an earlier call left there. Writes
 * that must stand or fall together run inside a Transakcija.
 */
#include "stock/nivelacije/clsNivelacija.h"

#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "masterdata/knjige/clsKnjige.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::brojPolja;
using klasifikacija::ceo;
using klasifikacija::ceoPolja;
using klasifikacija::datum;
using klasifikacija::imaRedova;
using klasifikacija::tekst;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

// Names the origin in this class's error reports, beside the name of the method that failed.
const QString kIzvorNivelacija = QStringLiteral("BUS.Nivelacija");
// The document code under which the journal, the posted flag and the setting for numbering per
// location know a levelling.
const QString kKodNivelacija = QStringLiteral("NIV");

// Selling prices are rounded to 2 decimals here, the price without VAT to 3, quantities to 4 and a
// position's value sum to 11.
double R(double x, int decimala) { return ZaokruziNaParno(x, decimala); }
// A levelling moves the selling value received unrounded (so a position stays quantity x
// price); the sum is held to the 11 decimals a position is read with, so that a posting and its
// reversal cancel exactly.
double pomeri(double ukupno, double pomak) { return R(ukupno + pomak, 11); }

// Midnight of the day given by Sat, so the dates built from it carry no time of day.
QDateTime danas() { return QDateTime(Sat::danas(), QTime(0, 0)); }

// Whether the session's company is in the VAT system. A company whose record can't be read counts
// as outside it. The record is read anew at each call, so callers take the answer once, before a
// loop.
bool firmaUPDV() {
    clsKomitent k;
    k.Vidi(sesija().lngKomId);
    if (!imaRedova(k.rsJedno)) return false;
    k.rsJedno.MoveFirst();
    return DajLogickoPolja(k.rsJedno.value(QStringLiteral("Pl_PDV")));
}

// The position of a line's article in the location, loaded into slg. Lines are made from
// positions: an article with none there, or several, is not levelled by guess but named to the
// user. Its Slg_Id, or 0.
int pozicija(clsSLG& slg, int zlgId, int robId, const std::function<QString()>& opis) {
    const int slgId = slg.PostaviSvojstvaPozicije(zlgId, robId);
    if (slgId <= 0) {
        // The description is a callback because getting it may cost a read of the levelling's
        // lines; it is asked for on this failing path alone.
        modOpsti::PrikaziGresku(QStringLiteral("Nivelacija"),
                                QStringLiteral("Roba ") + opis() +
                                    QStringLiteral(" nema jednu poziciju na lageru nivelacije."));
        // 0 tells the caller to stop: posting and unposting both give up on the whole levelling
        // here, they don't skip the line.
        return 0;
    }
    return slgId;
}

// The refusal of a levelling's unposting while a later posting of its goods stands; empty when
// none does.
QString kasnijeKnjizenje(int znivId) {
    // The procedure finds the later postings; just its first row is looked at, as one obstacle is
    // enough to refuse.
    const RecordSet rs = clsNivelacija::skup(QStringLiteral("s_Zag_Niv_Kasnije_Knjizenje"),
                                             {ceo("@ZnivId", znivId)});
    if (rs.Eof()) return QString();
    // A nonzero Nivelacija means the obstacle is another levelling, named by its number in Broj.
    // Otherwise it is a different kind of document, whose ready text stands in Opis.
    if (ceoPolja(rs, "Nivelacija") != 0)
        return QStringLiteral("Postoji kasnija nivelacija br. ") +
               QString::number(ceoPolja(rs, "Broj")) +
               QStringLiteral(" iste robe: prvo nju rasknji`ite.");
    return QStringLiteral("Postoji kasniji dokument iste robe, ") +
           DajTekstPolja(rs.value(QStringLiteral("Opis"))).trimmed() +
           QStringLiteral(": prvo njega rasknji`ite.");
}

// The row must carry Rob_Sifra and Rob_NAZIV, as the rows of the levelling's line list do.
QString opisRobe(const RecordSet& stavka) {
    return DajTekstPolja(stavka.value(QStringLiteral("Rob_Sifra"))) + QLatin1Char(' ') +
           DajTekstPolja(stavka.value(QStringLiteral("Rob_NAZIV")));
}

}  // namespace

// Hands the base class the document code and the header columns that hold the ordinal, the date
// and the posted flag.
clsNivelacija::clsNivelacija()
    : DokumentLagera({"NIV", "Zniv_Red_Br", "Zniv_Datum", "Zniv_Proknjizeno_Rob"}) {}

// ---- Headers

bool clsNivelacija::Brisi(int id) {
    return dba_.RunSP(QStringLiteral("s_Zag_Niv_Brisi"), {ceo("@ZnivId", id)});
}

// ---- Numbering

RedniBroj::Opseg clsNivelacija::OpsegRednogBroja(int godina, int znivId) {
    // Ordinals are counted within the year of Zniv_Datum. Izmeni passes the levelling's own id,
    // while Dodaj and BrojeviKopije pass none, because their row doesn't exist yet.
    return {.tabela = QStringLiteral("Zag_Niv"),
            .kolona = QStringLiteral("Zniv_Red_Br"),
            .kolonaDatuma = QStringLiteral("Zniv_Datum"),
            .godina = godina,
            .kljuc = QStringLiteral("Zniv_Id"),
            .id = znivId};
}

RedniBroj::Opseg clsNivelacija::OpsegBroja(int godina, int zlgId, int znivId) {
    // Year, table and key are the same as for the ordinal; what differs is the column and the
    // conditions added below.
    RedniBroj::Opseg o = OpsegRednogBroja(godina, znivId);
    o.kolona = QStringLiteral("Zniv_Br_Dok");
    // A location narrows the series to its own levellings. Callers pass 0 when one series runs
    // through all locations.
    if (zlgId > 0) o.serija.push_back({QStringLiteral("Zlg_Id"), zlgId});
    // Levellings without a number stay out of the scope, so several may be blank without counting
    // as repeats of each other.
    o.uslov = QStringLiteral("Zniv_Br_Dok IS NOT NULL AND Zniv_Br_Dok <> ''");
    // The number is locked through the ordinal's scope of the same year, without location or id,
    // so that both kinds of numbering wait on one lock. The scope is captured by value because the
    // callback runs after this function has returned.
    o.zakljucaj = [r = OpsegRednogBroja(godina)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Over every year of this year's suffix, so that it is free in the scope of any date.
QString clsNivelacija::SledeciBroj(int zlgId) {
    // With no location the list of conditions stays empty and the next number is sought among all
    // levellings.
    std::vector<modStandardneFunkcije::Uslov> uslov;
    if (zlgId > 0) uslov.push_back({QStringLiteral("Zlg_Id"), zlgId});
    return modStandardneFunkcije::DajSledecuSifru(
        QStringLiteral("Zag_Niv"), QStringLiteral("Zniv_Br_Dok"), uslov, 7, QString(),
        modStandardneFunkcije::SufiksGodine(), QStringLiteral("0"), true);
}

// A taken number refused, after the transaction: said once, nothing written.
bool clsNivelacija::odbij(const QString& poruka) {
    // The flag lets a caller tell a refused number from any other failure. Dodaj and Izmeni clear
    // it on entry, so it speaks of the last call alone.
    blnOdbijenBroj = true;
    modOpsti::PrikaziGresku(QStringLiteral("Nivelacija"), poruka);
    return false;
}

namespace {

// A unique index of the number (not of the ordinal) refused the write.
bool duplikatBroja(const std::exception& e) {
    // The index is recognised by the column name in the error text: Zniv_Br_Dok contains "Br_Dok",
    // while the ordinal's Zniv_Red_Br does not. An exception of another type gives false, and the
    // message then speaks of the ordinal.
    const auto* g = dynamic_cast<const Greska*>(&e);
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive);
}

// What the numbering of a stored levelling reads.
RecordSet brojNivelacije(int znivId) {
    return Sql::upit(modBaza::cnBaza(),
                     QStringLiteral("SELECT Zniv_Red_Br, Zniv_Br_Dok, Zniv_Datum, Zlg_Id FROM "
                                    "Zag_Niv WHERE Zniv_Id = :Id"),
                     {{QStringLiteral("Id"), znivId}});
}

QString porukaDuplikata(const std::exception& e) {
    return duplikatBroja(e) ? RedniBroj::PorukaDuplikataBroja() : RedniBroj::PorukaDuplikata();
}

}  // namespace

int clsNivelacija::Dodaj(int zlgId, int redBr, const QString& brDok, const QDateTime& dt,
                         const QDateTime& dtKnj, const QString& dokOsnov, int ident) {
    // Cleared before anything can fail, or a refusal from an earlier call would be taken for this
    // one's.
    blnOdbijenBroj = false;
    try {
        // Choosing the two numbers and inserting the row share one transaction; an exception on
        // the way leaves it uncommitted.
        Transakcija t;
        const int godina = dt.date().year();
        const int rb = RedniBroj::Uzmi(OpsegRednogBroja(godina), redBr);
        // 0 means the number runs in one series over all locations, both in the scope and in the
        // search for the next number.
        const int lager = modLager::BrDokPoLageru(kKodNivelacija) ? zlgId : 0;
        // Numbered per location, the number is the next one of the location.
        const bool predlog = lager > 0 || !strPredlozeniBrdok || brDok == *strPredlozeniBrdok;
        // With numbering per location the caller's brDok is set aside for the location's next
        // number. Otherwise brDok is tried first: if it is the number that was proposed, or none
        // was, a taken one gives way to the next free one. A number the user typed over the
        // proposal is refused when taken, and comes back empty.
        const std::optional<QString> broj =
            RedniBroj::UzmiBroj(OpsegBroja(godina, lager), lager > 0 ? SledeciBroj(lager) : brDok,
                                predlog, [lager] { return SledeciBroj(lager); });
        // The transaction is closed before the message, so that it isn't held open while the user
        // reads.
        if (!broj) {
            t.Potvrdi();  // nothing written
            odbij(RedniBroj::PorukaDuplikataBroja());
            return 0;
        }
        const int id = dba_.RunSPReturnInteger(
            QStringLiteral("s_Zag_Niv_Dodaj"),
            {parametri::firma(), ceo("@ZlgId", zlgId), ceo("@RedBr", rb),
             tekst("@BrDok", 20, *broj), datum("@Datum", dt), datum("@DatumKnjizenja", dtKnj),
             tekst("@DokOsnov", 10, dokOsnov), ceo("@Ident", ident)});
        t.Potvrdi();
        // The values as written, which can differ from the arguments when a proposal gave way to a
        // later number. They are set after the commit, so a refused or failed call leaves them as
        // they were.
        lngRedBr = rb;
        strBrdok = *broj;
        return id;
    } catch (const std::exception& e) {
        // The unique index may still refuse a number that looked free. That is told to the user as
        // a taken number; everything else is reported as an error.
        if (RedniBroj::JeDuplikat(e)) {
            odbij(porukaDuplikata(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorNivelacija, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsNivelacija::Izmeni(int id, int zlgId, int redBr, const QString& brDok, const QDateTime& dt,
                           const QDateTime& dtKnj, const QString& dokOsnov, int ident) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // An ordinal or number kept as it stands (a repeat an older database holds among them)
        // stays; one changed, or moved into another year or location, must be free there.
        const RecordSet bio = brojNivelacije(id);
        // When the header isn't found there is nothing to compare with, so the number checks are
        // passed over and the procedure is left to answer.
        if (!bio.Eof()) {
            // The year comes from the new date. Ordinal 12 moved from 2023 to 2024 is checked
            // against 2024 even though it is still 12, since another levelling may hold 12 there.
            const int godina = dt.date().year();
            const bool drugaGodina =
                modStandardneFunkcije::DajDatumPolja(bio.value(QStringLiteral("Zniv_Datum")))
                    .date()
                    .year() != godina;
            const int lager = modLager::BrDokPoLageru(kKodNivelacija) ? zlgId : 0;
            // The ordinal doesn't depend on the location, so moving the levelling to another
            // location within the year leaves it unchecked.
            if ((drugaGodina || ceoPolja(bio, "Zniv_Red_Br") != redBr) &&
                !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, id), redBr, false)) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikata());
            }
            // A change of location matters here just when numbers run per location. The callback
            // is empty because a number given in an edit is either accepted or refused, never
            // swapped for the next one.
            if ((drugaGodina || (lager > 0 && ceoPolja(bio, "Zlg_Id") != zlgId) ||
                 DajTekstPolja(bio.value(QStringLiteral("Zniv_Br_Dok"))) != brDok) &&
                !RedniBroj::UzmiBroj(OpsegBroja(godina, lager, id), brDok, false, {})) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikataBroja());
            }
        }
        const bool ok = dba_.RunSP(
            QStringLiteral("s_Zag_Niv_Izmeni"),
            {ceo("@ZnivId", id), ceo("@ZlgId", zlgId), ceo("@RedBr", redBr),
             tekst("@BrDok", 20, brDok), datum("@Datum", dt), datum("@DatumKnjizenja", dtKnj),
             tekst("@DokOsnov", 10, dokOsnov), ceo("@Ident", ident)});
        // A failure the call reported itself leaves nothing written.
        if (!ok) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        // odbij returns false, so the refusal and the failure look alike to the caller except for
        // blnOdbijenBroj.
        if (RedniBroj::JeDuplikat(e)) return odbij(porukaDuplikata(e));
        modOpsti::PrijaviGresku(e, kIzvorNivelacija, QStringLiteral("Izmeni"));
        return false;
    }
}

// Gives the ordinal and number for a copy of levelling id, in the year of the original's date and
// not of today. False when the original doesn't exist; the two references are then untouched.
bool clsNivelacija::BrojeviKopije(int id, int& redBr, QString& brDok) {
    const RecordSet bio = brojNivelacije(id);
    if (bio.Eof()) return false;
    const int godina =
        modStandardneFunkcije::DajDatumPolja(bio.value(QStringLiteral("Zniv_Datum"))).date().year();
    const int lager = modLager::BrDokPoLageru(kKodNivelacija) ? ceoPolja(bio, "Zlg_Id") : 0;
    const RedniBroj::Opseg redni = OpsegRednogBroja(godina);
    // The lock comes before the read of the next ordinal, or two copies made at once could read
    // the same one. No transaction is opened here, so this call and the insert of the copy belong
    // in one transaction of the caller.
    RedniBroj::Zakljucaj(redni);
    redBr = RedniBroj::Sledeci(redni);
    // The original's number is taken: it gives way to the next free one.
    brDok = RedniBroj::UzmiBroj(OpsegBroja(godina, lager),
                                DajTekstPolja(bio.value(QStringLiteral("Zniv_Br_Dok"))), true,
                                [lager] { return SledeciBroj(lager); })
                .value_or(QString());
    return true;
}

int clsNivelacija::Izlistaj() {
    // The rows are the result and stay in rsZlista. The returned 0 is constant, here as in the
    // other list and view methods, and says nothing of success or row count.
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Niv_Lista"), {parametri::firma()});
    return 0;
}

int clsNivelacija::IzlistajPoOsnovu(const QString& dokOsnov, int id) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Niv_Lista_Po_Osnovu"),
                                  {tekst("@DokOsnov", 10, dokOsnov), ceo("@Id", id)});
    return 0;
}

int clsNivelacija::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Niv_Vidi"), {ceo("@ZnivId", id)});
    return 0;
}

int clsNivelacija::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od, const QDateTime& do_) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Niv_Lista_Za_Prenos"),
                                  {parametri::firma(), datum("@Od", od), datum("@Do", do_)});
    return 0;
}

// ---- Lines

bool clsNivelacija::jeProknjizena(int id) {
    return modLager::JeProknjizen(QStringLiteral("Nivelacija"), QStringLiteral("Zag_Niv"),
                                  QStringLiteral("Zniv_Proknjizeno_Rob"), QStringLiteral("Zniv_Id"),
                                  id);
}

int clsNivelacija::zaglavljeStavke(int snivId) {
    // Refills rsSJedno, so a row the caller was reading there is replaced. A line that doesn't
    // exist gives header 0.
    VidiStavku(snivId);
    if (!imaRedova(rsSJedno)) return 0;
    rsSJedno.MoveFirst();
    return ceoPolja(rsSJedno, "Zniv_Id");
}

bool clsNivelacija::BrisiStavku(int snivId, bool silovanje) {
    try {
        // With silovanje the posted check is left out. Without it a line of a posted levelling is
        // kept and false returned with no message, where DodajStavku and IzmeniStavku raise an
        // error.
        if (!silovanje && jeProknjizena(zaglavljeStavke(snivId))) return false;
        return dba_.RunSP(QStringLiteral("s_Stv_Niv_Brisi"), {ceo("@SnivId", snivId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorNivelacija, QStringLiteral("BrisiStavku"));
        return false;
    }
}

int clsNivelacija::DodajStavku(int znivId, int robId, int redBr, double kolicina, double staraCena,
                               double novaCena, double nabCena, bool silovanje) {
    try {
        // Thrown into this method's own catch, so the refusal is reported the way a database error
        // is and the caller gets 0.
        if (!silovanje && jeProknjizena(znivId))
            throw Greska(kIzvorNivelacija, QStringLiteral("Nivelacija je ve} proknji`ena"));
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Stv_Niv_Dodaj"),
            {ceo("@ZnivId", znivId), ceo("@RobId", robId), ceo("@RedBr", redBr),
             broj("@Kolicina", kolicina), broj("@StaraCena", staraCena),
             broj("@NovaCena", novaCena), broj("@NabCena", nabCena)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorNivelacija, QStringLiteral("DodajStavku"));
        return 0;
    }
}

bool clsNivelacija::DodajNoveStavke(int znivId, const std::vector<NovaStavka>& stavke) {
    try {
        // One list per column, filled in step: the same index in all five belongs to one line.
        QVariantList rob, kol, stara, nova, nab;
        for (const NovaStavka& n : stavke) {
            rob.push_back(n.robId);
            kol.push_back(n.kolicina);
            stara.push_back(n.staraCena);
            nova.push_back(n.novaCena);
            nab.push_back(n.nabCena);
        }
        // Numbering starts at 1 in the order of the vector, so the levelling should have no lines
        // yet. Posting with the same vector counts them the same way and dopuni pairs them by that
        // number, so the order must not change between the two calls.
        const modOpsti::ListaParametara l{ceo("@ZnivId", znivId),
                                          ceo("@PrviRedBr", 1),
                                          parametri::vrednost("@RobId", rob),
                                          parametri::vrednost("@Kolicina", kol),
                                          parametri::vrednost("@StaraCena", stara),
                                          parametri::vrednost("@NovaCena", nova),
                                          parametri::vrednost("@NabCena", nab)};
        // This call doesn't go through dba_, which is why the activity log is written by hand
        // below.
        PozivProcedure p(modBaza::cnBaza(), l);
        KatalogProcedura::pozovi(QStringLiteral("s_Stv_Niv_Dodaj_Vise"), p);
        // Each added line is logged as DodajStavku's call logs it (the ids are read only when
        // activities are kept).
        if (sesija().blnKorisnickeAktivnosti) {
            IzlistajStavke(znivId);
            if (!rsSlista.IsOpen()) return false;
            for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
                clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(
                    QStringLiteral("Stv_Niv"), 1, sesija().lngKorId, ceoPolja(rsSlista, "Sniv_Id"),
                    QString());
        }
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorNivelacija, QStringLiteral("DodajStavku"));
        return false;
    }
}

bool clsNivelacija::IzmeniStavku(int snivId, int robId, int redBr, double kolicina,
                                 double staraCena, double novaCenaBezPDV, double novaCena,
                                 double nabCena, bool silovanje) {
    try {
        // The caller knows just the line, so its header is looked up first, which refills
        // rsSJedno. Posting passes silovanje as true and spares this lookup for each line.
        if (!silovanje && jeProknjizena(zaglavljeStavke(snivId)))
            throw Greska(kIzvorNivelacija, QStringLiteral("Nivelacija je ve} proknji`ena"));
        return dba_.RunSP(QStringLiteral("s_Stv_Niv_Izmeni"),
                          {ceo("@SnivId", snivId), ceo("@RobId", robId), ceo("@RedBr", redBr),
                           broj("@Kolicina", kolicina), broj("@StaraCena", staraCena),
                           broj("@NovaCenaBezPDV", novaCenaBezPDV), broj("@NovaCena", novaCena),
                           broj("@NabCena", nabCena)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorNivelacija, QStringLiteral("Izmeni"));
        return false;
    }
}

int clsNivelacija::IzlistajStavke(int znivId) {
    // ProcentualnaPromenaCenaStavki walks rsSlista while IzmeniStavku refills rsSJedno through its
    // posted check, so the list and the single line must stay in separate record sets.
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Niv_Lista"), {ceo("@ZnivId", znivId)});
    return 0;
}

int clsNivelacija::VidiStavku(int snivId) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Stv_Niv_Vidi"), {ceo("@SnivId", snivId)});
    return 0;
}

// ---- Posting

// A line as the posting takes it: read from the levelling, or given by the document that made
// it (then without its id and names until a step needs them).
struct clsNivelacija::Linija {
    // snivId 0 marks a line whose id and name haven't been read yet; redBr is then the link to its
    // stored row.
    int snivId = 0, redBr = 0, robId = 0;
    double kolicina = 0, stara = 0, nova = 0, bezPdv = 0, nab = 0;
    QString opis;
};

// The ids and names of given lines, from the levelling's lines by their numbers.
bool clsNivelacija::dopuni(int id, std::vector<Linija>& linije) {
    IzlistajStavke(id);
    if (!rsSlista.IsOpen()) return false;
    // Keyed by the line's number. Should two stored lines share a number, the one read later
    // replaces the earlier.
    QHash<int, std::pair<int, QString>> poBroju;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        poBroju.insert(ceoPolja(rsSlista, "Sniv_Red_Br"),
                       {ceoPolja(rsSlista, "Sniv_Id"), opisRobe(rsSlista)});
    for (Linija& l : linije) {
        if (l.snivId > 0) continue;
        const auto it = poBroju.constFind(l.redBr);
        // A given line with no stored row of its number means the vector and the levelling
        // disagree, and the posting is stopped.
        if (it == poBroju.constEnd()) return false;
        l.snivId = it->first;
        l.opis = it->second;
    }
    return true;
}

bool clsNivelacija::knjiziStavke(int id, int zlgId, bool promeniCenu,
                                 const std::vector<NovaStavka>* nove) {
    // Both sources end up in one form, so the loop below needn't know whether the lines were read
    // or given.
    std::vector<Linija> linije;
    if (nove) {
        linije.reserve(nove->size());
        // Counts from 1 as DodajNoveStavke does. A given line has no separate price without VAT,
        // so its new price fills both places.
        int redBr = 0;
        for (const NovaStavka& n : *nove)
            linije.push_back({0, ++redBr, n.robId, n.kolicina, n.staraCena, n.novaCena, n.novaCena,
                              n.nabCena, QString()});
    } else {
        IzlistajStavke(id);
        if (!rsSlista.IsOpen()) return false;
        for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
            linije.push_back({ceoPolja(rsSlista, "Sniv_Id"), ceoPolja(rsSlista, "Sniv_Red_Br"),
                              ceoPolja(rsSlista, "Rob_Id"), brojPolja(rsSlista, "Sniv_Kolicina"),
                              brojPolja(rsSlista, "Sniv_Stara_Cena"),
                              brojPolja(rsSlista, "Sniv_Nova_Cena"),
                              brojPolja(rsSlista, "Sniv_Nova_Cena_Bez_PDV"),
                              brojPolja(rsSlista, "Sniv_Nab_Cena"), opisRobe(rsSlista)});
    }
    bool dopunjene = !nove;
    // Reads the missing ids and names for all lines at the first need and not again. They are
    // filled in place without resizing the vector, so the reference held by the loop below stays
    // valid.
    const auto red = [&](Linija& l) {
        if (!dopunjene && !dopuni(id, linije)) return false;
        dopunjene = true;
        return true;
    };
    for (Linija& l : linije) {
        clsSLG slg;
        // If even the ids and names can't be read, the message goes out with an empty description;
        // the posting fails in either case.
        const int slgId = pozicija(slg, zlgId, l.robId, [&] {
            red(l);
            return l.opis;
        });
        if (slgId <= 0) return false;
        // The price to level from is the position's at this moment, not the one on the line, which
        // may have been written earlier.
        const double stara = slg.dblProdCen;
        // The line records the price it levelled from; a line made from the position's price
        // of this moment already holds it.
        if (l.stara != stara && (!red(l) || !IzmeniStavku(l.snivId, l.robId, l.redBr, l.kolicina,
                                                          stara, l.bezPdv, l.nova, l.nab, true)))
            return false;
        // The value moves by the price difference times the line's quantity. For 5 pieces going
        // from 100 to 120 that adds 100, so a position worth 500 becomes 600, which is 5 x 120.
        slg.dblProdVredUl = pomeri(slg.dblProdVredUl, (l.nova - stara) * l.kolicina);
        // Without promeniCenu the value is moved but the position keeps its selling price.
        if (promeniCenu) slg.dblProdCen = l.nova;
        if (slg.Izmeni(slgId) <= 0) return false;
    }
    // The frame sets the posted flag.
    return true;
}

bool clsNivelacija::proknjizi(int id, bool promeniCenu, int dnevRedBr,
                              const std::vector<NovaStavka>* nove) {
    // Fills rsZJedno, from which the location is read below. It is copied to a local so that the
    // posting step doesn't lean on the shared record set.
    Vidi(id);
    Knjizenje::Dokument dok;
    if (!zaglavlje(id, dok)) return false;
    dok.dnevRedBr = dnevRedBr;
    const int zlgId = ceoPolja(rsZJedno, "Zlg_Id");
    return Knjizenje::ProknjiziUOkviru(dok,
                                       [&] { return knjiziStavke(id, zlgId, promeniCenu, nove); });
}

bool clsNivelacija::Proknjizi(int id, bool promeniCenu, int dnevRedBr) {
    return proknjizi(id, promeniCenu, dnevRedBr, nullptr);
}

// Spares a read of the lines just added. The vector must hold the same lines in the same order as
// were stored, because the posting takes quantities and prices from it and not from the database.
bool clsNivelacija::Proknjizi(int id, bool promeniCenu, int dnevRedBr,
                              const std::vector<NovaStavka>& stavke) {
    return proknjizi(id, promeniCenu, dnevRedBr, &stavke);
}

bool clsNivelacija::Rasknjizi(int id) {
    try {
        Vidi(id);
        Knjizenje::Dokument dok;
        if (!zaglavlje(id, dok)) return false;
        const int zlgId = ceoPolja(rsZJedno, "Zlg_Id");
        // A levelling made by another document names it in Zniv_Dok_Osnov, and for such a one the
        // journal is asked first whether it may be unposted on its date.
        if (!DajTekstPolja(rsZJedno.value(QStringLiteral("Zniv_Dok_Osnov"))).trimmed().isEmpty()) {
            clsDnevnik dnevnik;
            if (!dnevnik.ProveraZaRasknjizavanje(kKodNivelacija, id, dok.datum)) {
                modOpsti::PrikaziGresku(
                    QStringLiteral("Dnevnik knji`enja"),
                    QStringLiteral("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
                return false;
            }
        }
        // A levelling that isn't posted has moved nothing, so there is nothing to take back.
        if (!dok.proknjizeno) return false;
        // A later levelling or selling-price movement of its goods took this one's prices as it
        // found them: taken back out of order, it would leave a price beside a value it never had.
        if (!sesija().blnServisniRezim) {
            const QString kasnije = kasnijeKnjizenje(id);
            if (!kasnije.isEmpty()) {
                modOpsti::PrikaziGresku(QStringLiteral("Dnevnik knji`enja"), kasnije);
                return false;
            }
        }

        // Every position is written back or none.
        Transakcija t;
        clsDnevnik dnevnik;
        // The journal entry, the positions and the flag all change inside this transaction; each
        // return of false before the commit leaves the three uncommitted together.
        if (!dnevnik.RasknjiziIzDnevnika(kKodNivelacija, id)) return false;
        IzlistajStavke(id);
        if (!rsSlista.IsOpen()) return false;
        // The positions of its articles read at once, unless the unposting document's read
        // holds them.
        std::optional<PozicijeZaKnjizenje> citanje;
        rsSlista.MoveFirst();
        // The first line's article stands for them all: if an outer read already holds its
        // position, no new read is made. The optional is declared outside this condition so that a
        // read made here lasts through the loop.
        if (!rsSlista.Eof() && !PozicijeZaKnjizenje::red(zlgId, ceoPolja(rsSlista, "Rob_Id")))
            citanje.emplace(zlgId, QStringLiteral("Stv_Niv"), QStringLiteral("Zniv_Id"), id);
        for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
            clsSLG slg;
            const int slgId = pozicija(slg, zlgId, ceoPolja(rsSlista, "Rob_Id"),
                                       [&] { return opisRobe(rsSlista); });
            if (slgId <= 0) return false;
            // The old price stored on the line. Posting rewrites it whenever the position's price
            // had changed, so this is the price the levelling really started from.
            const double stara = brojPolja(rsSlista, "Sniv_Stara_Cena");
            slg.dblProdCen = stara;
            // The posting's step with its sign turned: 5 pieces from 100 to 120 added 100, and
            // here -(120 - 100) x 5 takes 100 off. Rounding goes through the same pomeri, so the
            // sum returns to where it was.
            slg.dblProdVredUl =
                pomeri(slg.dblProdVredUl, -(brojPolja(rsSlista, "Sniv_Nova_Cena") - stara) *
                                              brojPolja(rsSlista, "Sniv_Kolicina"));
            if (slg.Izmeni(slgId) <= 0) return false;
        }
        // In posting the frame sets the flag, but unposting runs without that frame and clears it
        // itself.
        if (!Knjizenje::PostaviProknjizeno(kKodNivelacija, id, false)) return false;
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorNivelacija, QStringLiteral("Rasknjizi"));
        return false;
    }
}

bool clsNivelacija::RasknjiziVezanuNivelaciju(const QString& dok, int id) {
    // Starts empty so that a decision left by an earlier call isn't added to this one.
    OdlukaKnjizenja = {};
    try {
        // Wraps the unposting and deletion of all the linked levellings, so that a failure at the
        // third doesn't leave the first two gone.
        Transakcija t;
        RecordSet rs = skup(QStringLiteral("s_Zag_Niv_Lista_Proknjizenih_Po_Osnovu"),
                            {tekst("@DokOsnov", 10, dok), ceo("@Id", id)});
        // The list is read to its end before the first change, because unposting and deleting
        // alter the very rows the query selects.
        std::vector<std::pair<int, bool>> vezane;
        for (; !rs.Eof(); rs.MoveNext())
            vezane.emplace_back(ceoPolja(rs, "Zniv_Id"),
                                DajLogickoPolja(rs.value(QStringLiteral("Zniv_Proknjizeno_Fin"))));
        for (const auto& [znivId, uFinansijskom] : vezane) {
            // Outside the service mode Rasknjizi refuses a levelling whose goods were levelled
            // later. Two linked levellings of the same article therefore come undone just when the
            // later one is listed first.
            if (!Rasknjizi(znivId)) return false;
            if (uFinansijskom) {
                clsDokument d;
                if (!d.Rasknjizi_Iz_Finansijskog(kKodNivelacija, znivId, QString(),
                                                 QStringLiteral("Zniv_Id"),
                                                 QStringLiteral("Zniv_Proknjizeno_Fin")))
                    return false;
                // Gathered with or: one levelling that calls for zatvoriNaloge is enough to set it
                // for the whole call.
                OdlukaKnjizenja.zatvoriNaloge |= d.OdlukaKnjizenja.zatvoriNaloge;
            }
            if (!Brisi(znivId)) return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorNivelacija, QStringLiteral("RasknjiziVezanuNivelaciju"));
        return false;
    }
}

// ---- Tools

bool clsNivelacija::ProcentualnaPromenaCenaStavki(int znivId, double p) {
    try {
        Vidi(znivId);
        if (!imaRedova(rsZJedno)) return false;
        rsZJedno.MoveFirst();
        const int zlgId = ceoPolja(rsZJedno, "Zlg_Id");
        clsZLG zlg;
        zlg.PostaviElementarnaSvojstva(zlgId);
        // Read once here, since the answer is the same for each line and the call goes to the
        // database.
        const bool pdv = firmaUPDV();
        IzlistajStavke(znivId);
        if (!rsSlista.IsOpen()) return false;
        int k = 1;
        for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext()) {
            const int robId = ceoPolja(rsSlista, "Rob_Id");
            clsSLG slg;
            const int slgId = slg.DajSlgID(zlgId, robId);
            // A line whose article has no position to take a price from is passed over and stays
            // as it was.
            if (slgId <= 0 || !slg.PostaviSvojstva(slgId)) continue;
            // Counted from the position's current price, not from the line's earlier new price, so
            // running it twice with 10 gives 110 from 100 both times, not 121. A negative p lowers
            // the price.
            const double nova = R(slg.dblProdCen * (1 + p / 100), 2);
            double bezPdv = nova;
            // The price without VAT differs from the new price just in a retail location that
            // isn't also wholesale, for a company in the VAT system. At a rate of 20, a new price
            // of 120 gives 120 x 100 / 120 = 100.
            if (!zlg.blnVeleprodaja && pdv && zlg.blnMaloprodaja)
                bezPdv = R(nova * 100 / (100 + brojPolja(rsSlista, "Por_Stopa")), 3);
            // Quantity (received less issued), old price and average are refreshed from the
            // position as well, so the line fits the stock of this moment.
            IzmeniStavku(ceoPolja(rsSlista, "Sniv_Id"), robId, k,
                         R(slg.dblKolUl - slg.dblKolIzl, 4), slg.dblProdCen, bezPdv, nova,
                         slg.dblProsCen, false);
            ++k;
        }
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorNivelacija, QStringLiteral("ProcentualnaPromenaCenaStavki"));
        return false;
    }
}

// A line numbered 1, 2, ... for each row of `rs` whose article (column `kolona`) has one
// position in the location: its balance, its selling price as the old price, the new price
// from `nova`, its average; rows without a position take no number. False when a line could
// not be added.
bool clsNivelacija::dodajStavke(
    int znivId, int zlgId, RecordSet& rs, const char* kolona,
    const std::function<double(const clsSLG&, const RecordSet&)>& nova) {
    // A list that couldn't be opened counts as having no rows, which is not a failure to add.
    if (!rs.IsOpen()) return true;
    int k = 1;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int robId = ceoPolja(rs, kolona);
        clsSLG slg;
        const int slgId = slg.DajSlgID(zlgId, robId);
        if (slgId <= 0 || !slg.PostaviSvojstva(slgId)) continue;
        // The number goes up here, after the rows without a position were skipped, so there are no
        // gaps: of three rows with the second lacking a position, the lines are 1 and 2.
        if (DodajStavku(znivId, robId, k++, R(slg.dblKolUl - slg.dblKolIzl, 4), slg.dblProdCen,
                        nova(slg, rs), slg.dblProsCen, false) <= 0)
            return false;
    }
    return true;
}

bool clsNivelacija::ProcentualnaPromenaCenaCelogLagera(int znivId, int zlgId, int trId, int grpId,
                                                       double p) {
    try {
        // A change of zero percent would make lines that level nothing, so it is refused. The
        // comparison has a tolerance because p is a floating-point value.
        if (std::fabs(p) < 0.5e-9) return false;
        clsSLG lista;
        // trId and grpId narrow the list of articles; the location's positions then supply
        // quantity and old price in dodajStavke.
        lista.NapuniListuZaNivelaciju(zlgId, trId, grpId);
        dodajStavke(znivId, zlgId, lista.rsLista, "Rob_Id",
                    [p](const clsSLG& slg, const RecordSet&) {
                        return R(slg.dblProdCen * (1 + p / 100), 2);
                    });
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorNivelacija,
                                 QStringLiteral("ProcentualnaPromenaCenaCelogLagera"));
        return false;
    }
}

bool clsNivelacija::IzracunavanjeCena(int znivId, int zlgId, int plId) {
    try {
        if (plId == 0) return false;
        clsKnjige knjige;
        knjige.Izlistaj(0, 0, plId, 0, 0, 0, 0, 0, 0, 2);
        // Base: the price less the discount; with VAT, to the nearest half unit.
        dodajStavke(
            znivId, zlgId, knjige.rsLista, "Knj_Id", [](const clsSLG&, const RecordSet& rs) {
                // The position's own price plays no part here. With a price of 99, a discount of
                // 10 and a rate of 20, the base is 89.10, with VAT 106.92, and the new price 107.
                const double cena = brojPolja(rs, "Rob_Cena");
                const double osnovica = cena - brojPolja(rs, "Knj_Popust") / 100 * cena;
                return modLager::ZaokruziNaPola(osnovica +
                                                brojPolja(rs, "Por_Stopa") / 100 * osnovica);
            });
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorNivelacija, QStringLiteral("IzracunavanjeCena"));
        return false;
    }
}

bool clsNivelacija::ProcentualnaPromenaCenaZaSveKomisionare() {
    try {
        // One transaction for all the locations: if a header or a line fails in any of them, no
        // levelling is left in the others.
        Transakcija t;
        clsZLG lageri;
        if (!lageri.NapuniListuZaPromenuCenaKomisionara()) return false;
        // The ids are copied out first, so the loop that writes doesn't depend on the open list.
        std::vector<int> zlgIds;
        for (lageri.rsLista.MoveFirst(); !lageri.rsLista.Eof(); lageri.rsLista.MoveNext())
            zlgIds.push_back(ceoPolja(lageri.rsLista, "Zlg_Id"));
        for (const int zlgId : zlgIds) {
            // Asked again for each location, because the levelling just added has used up the
            // previous ordinal and number. Dodaj has the last word on both and replaces brDok when
            // numbers run per location.
            const int redBr = modStandardneFunkcije::DajSledeciBroj(QStringLiteral("Zag_Niv"),
                                                                    QStringLiteral("Zniv_Red_Br"));
            const QString brDok = modStandardneFunkcije::DajSledecuSifru(
                QStringLiteral("Zag_Niv"), QStringLiteral("Zniv_Br_Dok"), {}, 7, QString(),
                modStandardneFunkcije::SufiksGodine());
            const int znivId = Dodaj(zlgId, redBr, brDok, danas(), danas(), QString(), 0);
            if (znivId <= 0) return false;
            clsSLG lista;
            lista.NapuniListuZaNivelaciju(zlgId);
            // The new price is the row's Rob_Cena as it stands; no percentage is applied. Unlike
            // an article without a position, which is skipped, a line that can't be added ends the
            // whole run.
            if (!dodajStavke(
                    znivId, zlgId, lista.rsLista, "Rob_Id",
                    [](const clsSLG&, const RecordSet& rs) { return brojPolja(rs, "Rob_Cena"); }))
                return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorNivelacija,
                                QStringLiteral("ProcentualnaPromenaCenaZaSveKomisionare"));
        return false;
    }
}

}  // namespace zorel

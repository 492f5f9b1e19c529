/*
 * Keeps internal receipt headers and lines in Zint_Pri and Sint_Pri through stored procedures, and
 * hands out their ordinals and document numbers. Header writes first settle the numbers against
 * scopes built from the receipt's year and location, inside the same transaction as the procedure
 * call, so a number is checked and stored as one step. Deleting a receipt and changing its lines
 * first consult the posted flag. The read methods leave their rows in the public record sets,
 * which Zaglavlje, Stavke and zaglavljeStavke then turn into values, so a read has to come before
 * them.
 */
#include "stock/interne/clsInternaPrijemnica.h"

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
#include "stock/interne/InternaPrijemnica.h"
#include "stock/modLager.h"

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::datum;
using klasifikacija::imaRedova;
const QString kIzvorInternePrijemnice = QStringLiteral("BUS.InternaPrijemnica");

// Reads the posted flag of the header row. Brisi and the three line-changing methods ask this
// first, because a posted receipt's lines have already moved stock.
bool proknjizenaInterna(int zipId) {
    return modLager::JeProknjizen(s("Interna prijemnica"), s("Zint_Pri"), s("Zip_Proknjizeno_Rob"),
                                  s("Zip_Id"), zipId);
}

// A zero date from is 1 January 1900, a zero date to 1 January 2900 (the procedure's bounds).
QDateTime granicaInterne(const QDateTime& d) {
    // The zero day itself counts as no date, hence the strict comparison; an invalid QDateTime
    // then stands for an open bound.
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan() ? d : QDateTime();
}

// Either the session setting or the business kind "FARM", in any letter case, is enough.
// IzmeniStavku alone asks this; BrisiStavku clears serial-number movements regardless.
bool saSerijskimBrojevima() {
    return sesija().blnSerijskiBrojevi ||
           sesija().strVrstaDelatnosti.compare(s("FARM"), Qt::CaseInsensitive) == 0;
}

// Lets the overloads with separate arguments share the struct versions of Dodaj and Izmeni. Dodaj
// passes id 0, as the row does not exist yet.
InternaPrijemnica zaglavljeInterne(int id, int zlgId, int magId, int zlgIdIzlaz, int flId,
                                   int redBr, const QString& brDok, const QDateTime& dt,
                                   const QString& napomena, int kepoRedBr) {
    return {.id = id,
            .zlgId = zlgId,
            .magId = magId,
            .zlgIdIzlaz = zlgIdIzlaz,
            .flIdAkviziter = flId,
            .redBr = redBr,
            .brDok = brDok,
            .datum = dt,
            .napomena = napomena,
            .kepoRedBr = kepoRedBr};
}

}  // namespace

int clsInternaPrijemnica::Dodaj(int zlgId, int magId, int zlgIdIzlaz, int flId, int redBr,
                                const QString& brDok, const QDateTime& dt, const QString& napomena,
                                int kepoRedBr) {
    return Dodaj(
        zaglavljeInterne(0, zlgId, magId, zlgIdIzlaz, flId, redBr, brDok, dt, napomena, kepoRedBr));
}

// ---- Numbering

namespace {

// The receipts the numbers of a receipt of the location count: the firm's outside its own
// location, or every one for a receipt of that location.
bool izvanNasegLageraPrijemnice(int zlgId) {
    // With own location 5, a receipt at 8 gives true and is counted without location 5, while one
    // at 5 gives false and is counted over every location. With no own location set (0) the answer
    // is false and nothing is filtered.
    return sesija().lngZlgIdNasLager > 0 && zlgId != sesija().lngZlgIdNasLager;
}

// Zero means numbers are not kept per location; callers add the location condition only for a
// value above 0.
int lagerBrojaPrijemnice(int zlgId) { return modLager::BrDokPoLageru(s("INPRI")) ? zlgId : 0; }

// What the numbering of a stored receipt reads.
RecordSet brojPrijemnice(int zipId) {
    return Sql::upit(modBaza::cnBaza(),
                     s("SELECT Zip_Red_Br, Zip_Br_Dok, Zip_Datum, Zlg_Id, Zip_Storno FROM "
                       "Zint_Pri WHERE Zip_Id = :Id"),
                     {{s("Id"), zipId}});
}

// Takes the year the row is stored under, which Izmeni compares with the new date's year. The
// caller must have ruled out an empty result first.
int godinaPrijemnice(const RecordSet& r) {
    return modStandardneFunkcije::DajDatumPolja(r.value(s("Zip_Datum"))).date().year();
}

// Tells which value collided from the database's error text: "Zip_Br_Dok" contains "Br_Dok",
// "Zip_Red_Br" does not. An exception that is not a Greska gets the ordinal's message.
QString porukaDuplikataPrijemnice(const std::exception& e) {
    const auto* g = dynamic_cast<const Greska*>(&e);
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive)
               ? RedniBroj::PorukaDuplikataBroja()
               : RedniBroj::PorukaDuplikata();
}

}  // namespace

// Izmeni passes the receipt's own id so that its stored row is not taken for a competitor; new
// receipts and copies leave it at 0.
RedniBroj::Opseg clsInternaPrijemnica::OpsegRednogBroja(int godina, int zlgId, int zipId) {
    RedniBroj::Opseg o{.tabela = s("Zint_Pri"),
                       .kolona = s("Zip_Red_Br"),
                       .kolonaDatuma = s("Zip_Datum"),
                       .godina = godina,
                       .kljuc = s("Zip_Id"),
                       .id = zipId};
    if (izvanNasegLageraPrijemnice(zlgId))
        o.uslov = s("Zlg_Id <> ") + QString::number(sesija().lngZlgIdNasLager);
    return o;
}

RedniBroj::Opseg clsInternaPrijemnica::OpsegBroja(int godina, int zlgId, int zipId) {
    // Starts from the ordinal's scope so that year, key and the own-location filter are the same
    // for both, then switches the column.
    RedniBroj::Opseg o = OpsegRednogBroja(godina, zlgId, zipId);
    o.kolona = s("Zip_Br_Dok");
    if (const int lager = lagerBrojaPrijemnice(zlgId); lager > 0)
        o.serija.push_back({s("Zlg_Id"), lager});
    // Reversals repeat the number of the receipt they reverse and blank numbers identify nothing,
    // so neither may block a number. With own location 5 and a receipt at 8 the condition becomes
    // "Zlg_Id <> 5 AND Zip_Storno = 0 AND ...".
    const QString broj = s("Zip_Storno = 0 AND Zip_Br_Dok IS NOT NULL AND Zip_Br_Dok <> ''");
    o.uslov = o.uslov.isEmpty() ? broj : o.uslov + s(" AND ") + broj;
    // Taking a number locks the ordinal's scope, so both are serialised by one lock. The scope is
    // captured by value because the callback outlives this call.
    o.zakljucaj = [r = OpsegRednogBroja(godina, zlgId)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Over every year of this year's suffix, so that it is free in the scope of any date.
QString clsInternaPrijemnica::SledeciBroj(int zlgId) {
    // These conditions have to match the filters in OpsegBroja; if they drift apart, the number
    // proposed here could already be taken in the scope where it is checked.
    std::vector<modStandardneFunkcije::Uslov> uslov;
    if (izvanNasegLageraPrijemnice(zlgId))
        uslov.push_back(
            {.kolona = s("Zlg_Id"), .vrednost = sesija().lngZlgIdNasLager, .razlicito = true});
    if (const int lager = lagerBrojaPrijemnice(zlgId); lager > 0)
        uslov.push_back({s("Zlg_Id"), lager});
    uslov.push_back({s("Zip_Storno"), 0});
    return modStandardneFunkcije::DajSledecuSifru(s("Zint_Pri"), s("Zip_Br_Dok"), uslov, 7,
                                                  QString(), modStandardneFunkcije::SufiksGodine(),
                                                  s("0"), true);
}

// A taken number refused, after the transaction: said once, nothing written.
bool clsInternaPrijemnica::odbij(const QString& poruka) {
    // Dodaj returns 0 and Izmeni false for database errors too, so this flag is how a caller
    // recognises a refused number. The constant false lets Izmeni return this call directly.
    blnOdbijenBroj = true;
    modOpsti::PrikaziGresku(s("Interna prijemnica"), poruka);
    return false;
}

int clsInternaPrijemnica::Dodaj(const InternaPrijemnica& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // The numbers finally taken may differ from those passed in, so they go into a copy and
        // the caller's header stays as it was.
        InternaPrijemnica n = z;
        const int godina = z.datum.date().year();
        n.redBr = RedniBroj::Uzmi(OpsegRednogBroja(godina, z.zlgId), z.redBr);
        // If the dialog proposed "0007/26" and it was left alone, a taken number is replaced by
        // the next one; if the user typed "0012/26" over it, a taken number is refused. With no
        // proposal set, the given number counts as one.
        const bool predlog = !strPredlozeniBrdok || z.brDok == *strPredlozeniBrdok;
        const std::optional<QString> broj =
            RedniBroj::UzmiBroj(OpsegBroja(godina, z.zlgId), z.brDok, predlog,
                                [zlg = z.zlgId] { return SledeciBroj(zlg); });
        // No number means a typed one was taken. The transaction is closed before odbij shows its
        // message.
        if (!broj) {
            t.Potvrdi();  // nothing written
            odbij(RedniBroj::PorukaDuplikataBroja());
            return 0;
        }
        n.brDok = *broj;
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Zint_Pri_Dodaj"),
                                               dokument::parametri(n, kInternaPrijemnica, true)
                                                   << parametri::firma());
        t.Potvrdi();
        // Set only after the commit, so after a refusal or an error these still hold the values of
        // the previous successful save.
        lngRedBr = n.redBr;
        strBrdok = n.brDok;
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        // A duplicate rejected by the database itself ends in the same refusal as one found
        // beforehand; other exceptions are reported as errors.
        if (RedniBroj::JeDuplikat(e)) {
            odbij(porukaDuplikataPrijemnice(e));
            return 0;
        }
        modOpsti::PrijaviGresku(e, kIzvorInternePrijemnice, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsInternaPrijemnica::Izmeni(int id, int zlgId, int magId, int zlgIdIzlaz, int flId, int redBr,
                                  const QString& brDok, const QDateTime& dt,
                                  const QString& napomena, int kepoRedBr) {
    return Izmeni(zaglavljeInterne(id, zlgId, magId, zlgIdIzlaz, flId, redBr, brDok, dt, napomena,
                                   kepoRedBr));
}

bool clsInternaPrijemnica::Izmeni(const InternaPrijemnica& z) {
    blnOdbijenBroj = false;
    try {
        Transakcija t;
        // An ordinal or number kept as it stands (a repeat an older database holds among them)
        // stays; one changed, or moved into another year or location, must be free there.
        const RecordSet bio = brojPrijemnice(z.id);
        // When the stored row is gone there is nothing to compare, so the number checks are
        // skipped and the procedure's result decides.
        if (!bio.Eof()) {
            const int godina = z.datum.date().year();
            // A new year or location means a new scope, so even unchanged values are checked
            // again: ordinal 12 moved from 2025 to 2026 must be free in 2026.
            const bool premestena = godinaPrijemnice(bio) != godina ||
                                    klasifikacija::ceoPolja(bio, "Zlg_Id") != z.zlgId;
            if ((premestena || klasifikacija::ceoPolja(bio, "Zip_Red_Br") != z.redBr) &&
                !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(godina, z.zlgId, z.id), z.redBr, false)) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikata());
            }
            const bool storno =
                modStandardneFunkcije::DajBrojPolja(bio.value(s("Zip_Storno"))) != 0;
            // A reversal is exempt because it shares its receipt's number on purpose. The false
            // argument marks the number as typed, so a taken one is refused and not replaced.
            if (!storno &&
                (premestena ||
                 modStandardneFunkcije::DajTekstPolja(bio.value(s("Zip_Br_Dok"))) != z.brDok) &&
                !RedniBroj::UzmiBroj(OpsegBroja(godina, z.zlgId, z.id), z.brDok, false, {})) {
                t.Potvrdi();
                return odbij(RedniBroj::PorukaDuplikataBroja());
            }
        }
        const bool ok =
            dba_.RunSP(QStringLiteral("s_Zint_Pri_Izmeni"),
                       dokument::parametriIzmene(z, kInternaPrijemnica, ceo("@ZipId", z.id)));
        // A failure the call reported itself leaves nothing written.
        if (!ok) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbij(porukaDuplikataPrijemnice(e));
        modOpsti::PrijaviGresku(e, kIzvorInternePrijemnice, QStringLiteral("Izmeni"));
        return false;
    }
}

// Returns before touching redBr and brDok when the receipt does not exist. The copy stays in the
// original's year and location.
bool clsInternaPrijemnica::BrojeviKopije(int id, bool storno, int& redBr, QString& brDok) {
    const RecordSet bio = brojPrijemnice(id);
    if (bio.Eof()) return false;
    const int godina = godinaPrijemnice(bio);
    const int zlgId = klasifikacija::ceoPolja(bio, "Zlg_Id");
    const RedniBroj::Opseg redni = OpsegRednogBroja(godina, zlgId);
    // The lock comes before the next ordinal is read; otherwise two copies made at once could read
    // the same one. The caller's transaction has to hold it until the copy is inserted.
    RedniBroj::Zakljucaj(redni);
    redBr = RedniBroj::Sledeci(redni);
    brDok = modStandardneFunkcije::DajTekstPolja(bio.value(s("Zip_Br_Dok")));
    // A copy that is no reversal: the original's number is taken and gives way to the next.
    if (!storno)
        brDok = RedniBroj::UzmiBroj(OpsegBroja(godina, zlgId), brDok, true, [zlgId] {
                    return SledeciBroj(zlgId);
                }).value_or(QString());
    return true;
}

bool clsInternaPrijemnica::Brisi(int id) {
    try {
        Transakcija t;
        // The posted check comes first, so the procedure is not run for a posted receipt. Either
        // refusal rolls back and returns false without a message from here.
        if (proknjizenaInterna(id) ||
            !dba_.RunSP(QStringLiteral("s_Zint_Pri_Brisi"), {ceo("@ZipId", id)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorInternePrijemnice, QStringLiteral("Brisi"));
        return false;
    }
}

// The rows are left in rsZlista and the return value is 0 in every case, so it says nothing about
// whether rows were found.
int clsInternaPrijemnica::Izlistaj(const QDateTime& od, const QDateTime& doD, int trId) {
    rsZlista = dba_.RunSPReturnRS(
        QStringLiteral("s_Zint_Pri_Lista"),
        {parametri::firma(), ceo("@ZlgId", sesija().lngZlgIdNasLager), ceo("@TrId", trId),
         datum(s("@Od"), granicaInterne(od)), datum(s("@Do"), granicaInterne(doD))});
    return 0;
}

int clsInternaPrijemnica::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zint_Pri_Vidi"), {ceo("@ZipId", id)});
    return 0;
}

int clsInternaPrijemnica::VidiElementarno(int id) {
    rsZJedno =
        dba_.RunSPReturnRS(QStringLiteral("s_Zint_Pri_Vidi_Elementarno"), {ceo("@ZipId", id)});
    return 0;
}

// Needs rsZJedno filled by Vidi or VidiElementarno and standing on a row; Proknjizi and Rasknjizi
// check for rows and call MoveFirst before this.
InternaPrijemnica clsInternaPrijemnica::Zaglavlje() const {
    return zapis::izReda(rsZJedno, kInternaPrijemnica);
}

int clsInternaPrijemnica::IzlistajZaPrenosNaServerZaPrenos(const QDateTime& od,
                                                           const QDateTime& doD) {
    rsZlista = dba_.RunSPReturnRS(QStringLiteral("s_Zint_Pri_Lista_Za_Prenos"),
                                  {parametri::firma(), datum(s("@Od"), granicaInterne(od)),
                                   datum(s("@Do"), granicaInterne(doD))});
    return 0;
}

// Refills rsSJedno as a side effect, so a line the caller had read there is replaced.
int clsInternaPrijemnica::zaglavljeStavke(int sipId) {
    VidiStavku(sipId);
    if (!imaRedova(rsSJedno)) return 0;
    rsSJedno.MoveFirst();
    return klasifikacija::ceoPolja(rsSJedno, "Zip_Id");
}

bool clsInternaPrijemnica::BrisiStavku(int sipId) {
    try {
        const int zipId = zaglavljeStavke(sipId);
        if (zipId <= 0 || proknjizenaInterna(zipId)) return false;
        // The line and its serial-number movements go together.
        Transakcija t;
        // The serial-number movements are cleared only once the line's deletion succeeded, and a
        // failure of either undoes both.
        if (!dba_.RunSP(QStringLiteral("s_Sint_Pri_Brisi"), {ceo("@SipId", sipId)}) ||
            !clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("INPRI"), sipId)) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorInternePrijemnice, QStringLiteral("BrisiStavku"));
        return false;
    }
}

// Returns 0 both for a posted receipt, silently, and for a reported error; otherwise the value the
// procedure gives. One call does the writing, so no transaction is opened here.
int clsInternaPrijemnica::DodajStavku(int zipId, int robId, int redBr, double kolicina, double cena,
                                      double prodCena) {
    try {
        if (proknjizenaInterna(zipId)) return 0;
        const StavkaInternePrijemnice st{.zipId = zipId,
                                         .robId = robId,
                                         .redBr = redBr,
                                         .kolicina = kolicina,
                                         .cena = cena,
                                         .prodCena = prodCena};
        return dba_.RunSPReturnInteger(QStringLiteral("s_Sint_Pri_Dodaj"),
                                       dokument::parametri(st, kStavkaInternePrijemnice, true));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInternePrijemnice, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsInternaPrijemnica::IzmeniStavku(int sipId, int robId, int redBr, double kolicina,
                                        double cena, double prodCena) {
    try {
        const int zipId = zaglavljeStavke(sipId);
        // A posted receipt keeps its line and its serial numbers as they are.
        if (zipId <= 0 || proknjizenaInterna(zipId)) return false;
        Transakcija t;
        const StavkaInternePrijemnice st{.id = sipId,
                                         .robId = robId,
                                         .redBr = redBr,
                                         .kolicina = kolicina,
                                         .cena = cena,
                                         .prodCena = prodCena};
        if (!dba_.RunSP(
                QStringLiteral("s_Sint_Pri_Izmeni"),
                dokument::parametriIzmene(st, kStavkaInternePrijemnice, ceo("@SipId", sipId)))) {
            t.Odbaci();
            return false;
        }
        // Changing a line from 10 to 8 must also set its serial-number entry to 8. A line without
        // such an entry (id not above 0) is left at that, while a failed update rolls the line
        // back as well.
        if (saSerijskimBrojevima()) {
            clsSerijskiBrojevi sb;
            const int dokId = clsDokument().NadjiPoOznaci(s("INPRI"));
            const int sbpId = sb.DajIdStavke(0, dokId, sipId);
            if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, sipId, kolicina, 0)) {
                t.Odbaci();
                return false;
            }
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorInternePrijemnice, QStringLiteral("Izmeni"));
        return false;
    }
}

int clsInternaPrijemnica::IzlistajStavke(int zipId) {
    rsSlista = dba_.RunSPReturnRS(QStringLiteral("s_Sint_Pri_Lista"), {ceo("@ZipId", zipId)});
    return 0;
}

int clsInternaPrijemnica::VidiStavku(int sipId) {
    rsSJedno = dba_.RunSPReturnRS(QStringLiteral("s_Sint_Pri_Vidi"), {ceo("@SipId", sipId)});
    return 0;
}

// A list that was never opened and one without lines both give an empty vector, which is why
// knjiziStavke and rasknjiziStavke test IsOpen themselves. Call IzlistajStavke for the receipt
// first; the cursor is left at the end.
std::vector<StavkaInternePrijemnice> clsInternaPrijemnica::Stavke() {
    std::vector<StavkaInternePrijemnice> v;
    if (!rsSlista.IsOpen()) return v;
    for (rsSlista.MoveFirst(); !rsSlista.Eof(); rsSlista.MoveNext())
        v.push_back(zapis::izReda(rsSlista, kStavkaInternePrijemnice));
    return v;
}

}  // namespace zorel

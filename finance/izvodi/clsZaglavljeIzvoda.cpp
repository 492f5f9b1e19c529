/*
 * Reads, lists, numbers and stores the headers of bank statements in Zag_Izv. The object's fields
 * are the working copy: PostaviInicijalneVrednosti or PostaviSvojstva fills them, the caller
 * changes them, and Dodaj or Izmeni writes them back. Adding, changing and deleting each run in
 * one transaction together with an activity entry, and the ordinal is settled inside it through
 * RedniBroj, within the scope opsegIzvoda describes. Dodaj and Izmeni return the statement's id, 0
 * for a refusal already shown to the user, and -1 for a failure that the caller must report.
 */
#include "finance/izvodi/clsZaglavljeIzvoda.h"

#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "finance/izvodi/Izvodi.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kTabelaZaglavljeIzvoda = QStringLiteral("Zag_Izv");

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

// Ids of 0 or less mean none, such as the -1 that PostaviInicijalneVrednosti sets, and are stored
// as NULL.
QVariant idIliNullZaglavljeIzvoda(int id) { return id > 0 ? QVariant(id) : QVariant(); }
// A date up to and including 30 December 1899 counts as no date, just like an invalid one; it is
// stored as NULL and belongs to year 0.
bool jeNulti(const QDateTime& d) { return !d.isValid() || d.date() <= QDate(1899, 12, 30); }
QVariant datumIliNull(const QDateTime& d) { return jeNulti(d) ? QVariant() : QVariant(d); }
QVariant tekstIliNull(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
// True is stored as -1, not 1. Conditions on these columns compare for equality, so they must bind
// their value through this function too.
int logicki(bool b) { return b ? -1 : 0; }

// The ordinal's scope: the firm's statements of one kind dated in the year; 0 (the opening
// balance's statement) is outside the numbering.
RedniBroj::Opseg opsegIzvoda(bool devizni, bool gradjevinski, const QDateTime& datum, int id = 0) {
    // Dodaj leaves id at 0 because its row does not exist yet; Izmeni passes the id of the
    // statement being changed.
    return {.tabela = kTabelaZaglavljeIzvoda,
            .kolona = s("Ziz_Red_Br"),
            .serija = {{s("Ziz_Devizni"), logicki(devizni)},
                       {s("Ziz_Gradjevinski"), logicki(gradjevinski)}},
            .kolonaDatuma = s("Ziz_Datum"),
            .godina = jeNulti(datum) ? 0 : datum.date().year(),
            .kljuc = s("Ziz_Id"),
            .id = id,
            .uslov = s("Ziz_Red_Br > 0")};
}

// A repeated ordinal refused, after the transaction: said once under the dialog's title.
int odbijIzvod() {
    modOpsti::PrikaziGresku(s("Izvod"), RedniBroj::PorukaDuplikata());
    // 0 tells the caller that the user has already seen the reason, unlike -1.
    return 0;
}

}  // namespace

clsZaglavljeIzvoda::clsZaglavljeIzvoda() = default;
clsZaglavljeIzvoda::~clsZaglavljeIzvoda() { modStandardneFunkcije::ZatvoriRs(rsLista); }

// Prepares the fields for a new statement of the given kind. The ordinal is only a proposal, which
// Dodaj may replace. The kind itself is not stored in blnDevizni and blnGradjevinski, yet Dodaj
// reads it from there, so the caller has to set both.
bool clsZaglavljeIzvoda::PostaviInicijalneVrednosti(bool devizni, bool gradjevinski) {
    try {
        lngTrId = lngValId = -1;
        dblKurs = -1;
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(
            kTabelaZaglavljeIzvoda, s("Ziz_Red_Br"),
            {{s("Ziz_Devizni"), logicki(devizni)}, {s("Ziz_Gradjevinski"), logicki(gradjevinski)}});
        strBrdok.clear();
        strNapomena.clear();
        datDatum = Sat::danas().startOfDay();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZaglavljeIzvoda::PostaviSvojstva(int zizId) {
    try {
        // upitZaglavlja ends where a condition can follow directly, so the first one is added
        // without AND.
        const RecordSet rs = Sql::upit(
            modBaza::cnBaza(), izvodi::upitZaglavlja() + s("z.Ziz_Id = :Id"), {{s("Id"), zizId}});
        // An unknown id leaves the fields as they were, so the result must be checked before they
        // are used.
        if (rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngTrId = v("Tr_Id").toInt();
        lngZizId = v("Ziz_Id").toInt();
        lngValId = v("Val_Id").toInt();
        lngRedBr = v("Ziz_Red_Br").toInt();
        strBrdok = DajTekstPolja(v("Ziz_Br_Dok"));
        datDatum = DajDatumPolja(v("Ziz_Datum"));
        strBanka = DajTekstPolja(v("Pl_Naziv"));
        strBrojRacuna = DajTekstPolja(v("Tr_Broj"));
        dblDuguje = DajBrojPolja(v("Duguje"));
        dblPotrazuje = DajBrojPolja(v("Potrazuje"));
        strNapomena = DajTekstPolja(v("Ziz_Napomena"));
        blnProknjizeno = DajLogickoPolja(v("Ziz_Proknjizeno"));
        blnDevizni = DajLogickoPolja(v("Ziz_Devizni"));
        strValuta = DajTekstPolja(v("Val_Naziv"));
        strValutaOznaka = DajTekstPolja(v("Val_Oznaka"));
        dblKurs = DajBrojPolja(v("Ziz_Kurs"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsZaglavljeIzvoda::NapuniListu(const UslovIzvoda& uslov) {
    try {
        QString sql = izvodi::upitZaglavlja() + s("z.Kom_Id = :KomId");
        Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
        // An unset option lists both kinds; one set to false is a filter as well and lists only
        // the statements without the flag.
        if (uslov.devizni) {
            sql += s(" AND z.Ziz_Devizni = :Dev");
            v.push_back({s("Dev"), logicki(*uslov.devizni)});
        }
        if (uslov.gradjevinski) {
            sql += s(" AND z.Ziz_Gradjevinski = :Gr");
            v.push_back({s("Gr"), logicki(*uslov.gradjevinski)});
        }
        if (uslov.trId > 0) {
            sql += s(" AND z.Tr_Id = :Tr");
            v.push_back({s("Tr"), uslov.trId});
        }
        if (uslov.od.isValid()) {
            sql += s(" AND z.Ziz_Datum >= :Od");
            v.push_back({s("Od"), uslov.od.date().startOfDay()});
        }
        if (uslov.doDana.isValid()) {
            sql += s(" AND z.Ziz_Datum < :Do");
            // The upper bound is the start of the next day, exclusive: with 31 March the condition
            // is before 1 April 00:00, so a statement dated 31 March at 15:00 is still listed.
            v.push_back({s("Do"), uslov.doDana.date().addDays(1).startOfDay()});
        }
        RecordSet rs = Sql::upit(modBaza::cnBaza(), sql, v).Clone();
        rs.setSort(s("Ziz_Red_Br"));
        // Replaced only once the new list is read and sorted; after an error the old list stays.
        rsLista = std::move(rs);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Izvod"), s("Gre{ka pri osve`avanju."));
    }
}

bool clsZaglavljeIzvoda::ProveriRedniBroj() const {
    // 0 passes because the opening balance's statement carries it; only negative ordinals are
    // refused.
    if (lngRedBr >= 0) return true;
    modOpsti::PrikaziGresku(s("Izvod"), s("Redni broj je obavezan za unos!"));
    return false;
}

int clsZaglavljeIzvoda::Dodaj() {
    if (!ProveriRedniBroj()) return 0;
    try {
        Transakcija t;
        // Given under the lock of the kind's year: a taken ordinal becomes the next free one.
        const int redBr =
            RedniBroj::Uzmi(opsegIzvoda(blnDevizni, blnGradjevinski, datDatum), lngRedBr);
        // A new statement is always unposted: the posting command sets the flag.
        const int id =
            Sql::skalar(modBaza::cnBaza(),
                        s("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Val_Id, Ziz_Red_Br, Ziz_Br_Dok, "
                          "Ziz_Datum, Ziz_Napomena, Ziz_Devizni, Ziz_Gradjevinski, Ziz_Kurs) "
                          "VALUES (:Kom, :Tr, :Val, :Rb, :Br, :Dat, :Nap, :Dev, :Gr, :Kurs) "
                          "RETURNING Ziz_Id"),
                        {{s("Kom"), sesija().lngKomId},
                         {s("Tr"), lngTrId},
                         {s("Val"), idIliNullZaglavljeIzvoda(lngValId)},
                         {s("Rb"), redBr},
                         {s("Br"), strBrdok},
                         {s("Dat"), datumIliNull(datDatum)},
                         {s("Nap"), tekstIliNull(strNapomena)},
                         {s("Dev"), logicki(blnDevizni)},
                         {s("Gr"), logicki(blnGradjevinski)},
                         {s("Kurs"), dblKurs}})
                .toInt();
        izvodi::aktivnost(kTabelaZaglavljeIzvoda, 1, id);
        t.Potvrdi();
        // Set after the commit, so a failed insert leaves the ordinal the user entered. The caller
        // should show this value, as it may differ from the one proposed.
        lngRedBr = redBr;
        return id;
    } catch (const std::exception& e) {
        // The exception has already destroyed t on its way here, so the message does not appear
        // with the transaction still open.
        if (RedniBroj::JeDuplikat(e)) return odbijIzvod();
        return -1;
    }
}

// Writes all the editable fields, the posted flag and the rate among them, so the object should
// first be loaded with PostaviSvojstva; otherwise leftover values overwrite the stored ones.
int clsZaglavljeIzvoda::Izmeni(int zizId) {
    if (!ProveriRedniBroj()) return 0;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t(db);
        // An ordinal kept as it stands (a repeat an older database holds among them) stays; one
        // changed, or moved into another year, must be free in the kind's year.
        const RecordSet bio = Sql::upit(db,
                                        s("SELECT Ziz_Red_Br, Ziz_Datum, Ziz_Devizni, "
                                          "Ziz_Gradjevinski FROM Zag_Izv WHERE Ziz_Id = :Id"),
                                        {{s("Id"), zizId}});
        // An id without a row skips the ordinal check and then fails at the update, which must
        // change exactly one row.
        if (!bio.Eof()) {
            const QDateTime stariDatum = DajDatumPolja(bio.value(s("Ziz_Datum")));
            const auto godina = [](const QDateTime& d) { return jeNulti(d) ? 0 : d.date().year(); };
            // Statement 12 of 2023 redated within 2023 keeps its number unchecked; moved to 2024,
            // it needs 12 to be free there. The kind comes from the stored row, not from this
            // object's fields, because the update does not change it.
            if ((godina(stariDatum) != godina(datDatum) ||
                 int(DajBrojPolja(bio.value(s("Ziz_Red_Br")))) != lngRedBr) &&
                !RedniBroj::UzmiIliOdbij(
                    opsegIzvoda(DajLogickoPolja(bio.value(s("Ziz_Devizni"))),
                                DajLogickoPolja(bio.value(s("Ziz_Gradjevinski"))), datDatum, zizId),
                    lngRedBr, false)) {
                // Ends the transaction before the message is shown, so it does not stay open while
                // the user reads.
                t.Potvrdi();  // nothing written
                return odbijIzvod();
            }
        }
        // Firm and kind stay as added.
        if (Sql::izvrsi(db,
                        s("UPDATE Zag_Izv SET Tr_Id = :Tr, Val_Id = :Val, Ziz_Red_Br = :Rb, "
                          "Ziz_Br_Dok = :Br, Ziz_Datum = :Dat, Ziz_Napomena = :Nap, "
                          "Ziz_Proknjizeno = :Kn, Ziz_Kurs = :Kurs WHERE Ziz_Id = :Id"),
                        {{s("Tr"), lngTrId},
                         {s("Val"), idIliNullZaglavljeIzvoda(lngValId)},
                         {s("Rb"), lngRedBr},
                         {s("Br"), strBrdok},
                         {s("Dat"), datumIliNull(datDatum)},
                         {s("Nap"), tekstIliNull(strNapomena)},
                         {s("Kn"), logicki(blnProknjizeno)},
                         {s("Kurs"), dblKurs},
                         {s("Id"), zizId}}) != 1)
            return -1;
        izvodi::aktivnost(kTabelaZaglavljeIzvoda, 2, zizId);
        t.Potvrdi();
        return zizId;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijIzvod();
        return -1;
    }
}

bool clsZaglavljeIzvoda::Brisi(int zizId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t(db);
        // The lines go before the header they refer to, in the same transaction, so a failure in
        // between cannot leave a header stripped of its lines. An id that matches nothing still
        // returns true.
        izvodi::obrisiStavke(db, s("si.Ziz_Id = :Id"), zizId);
        Sql::izvrsi(db, s("DELETE FROM Zag_Izv WHERE Ziz_Id = :Id"), {{s("Id"), zizId}});
        izvodi::aktivnost(kTabelaZaglavljeIzvoda, 3, zizId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsZaglavljeIzvoda::FormirajKnjizniNalog(int zizId) {
    try {
        return dba_.RunSPReturnInteger(s("s_Zag_Izv_Formiraj_KN"),
                                       {parametri::ceo("@ZizId", zizId)});
    } catch (const std::exception&) {
        return -1;
    }
}

int clsZaglavljeIzvoda::NadjiPoDatumu(const QDateTime& datum, int trId) {
    try {
        // The date is compared for equality, time included, so the caller must pass it as stored;
        // new statements start out at the beginning of the day.
        QString sql = s("SELECT Ziz_Id FROM Zag_Izv WHERE Kom_Id = :Kom AND Ziz_Datum = :Dat");
        Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}, {s("Dat"), datum}};
        if (trId != 0) {
            sql += s(" AND Tr_Id = :Tr");
            v.push_back({s("Tr"), trId});
        }
        // When several statements match, the one with the lowest id is returned.
        return Sql::skalar(modBaza::cnBaza(), sql + s(" ORDER BY Ziz_Id"), v).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

// The result is the count of the account's statements in the year plus one, not the highest
// ordinal plus one: 12 statements give 13. The year runs from 1 January up to, but not including,
// the next 1 January, and undated statements are not counted. An error gives 0, which a successful
// call never returns.
int clsZaglavljeIzvoda::DajSledeciRbrPoTR(int godina, int trId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const QDateTime od(QDate(godina, 1, 1), QTime(0, 0)),
            doG(QDate(godina + 1, 1, 1), QTime(0, 0));
        const int broj =
            Sql::skalar(db,
                        s("SELECT COUNT(*) FROM Zag_Izv WHERE Tr_Id = :Tr AND Ziz_Datum >= :Od "
                          "AND Ziz_Datum < :Do"),
                        {{s("Tr"), trId}, {s("Od"), od}, {s("Do"), doG}})
                .toInt();
        return broj + 1;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zorel

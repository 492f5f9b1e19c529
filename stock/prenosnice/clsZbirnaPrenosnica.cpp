/*
 * Stores and reads the summary rows of Zbirna_Prenosnica, with the object's properties as the
 * state its methods share. A new summary starts with PostaviInicijalneVrednosti, which proposes an
 * ordinal and a number; Dodaj then checks the properties with proveri, claims both through
 * uzmiBrojeve and inserts the row in one transaction. Izmeni takes the same path for an existing
 * id, so the properties must hold that row's values first, as PostaviSvojstva loads them.
 * NapuniListu and Postoji query the session's firm and leave the scalar properties alone. Standard
 * exceptions from the database calls end here as return values or messages.
 */
#include "stock/prenosnice/clsZbirnaPrenosnica.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "stock/prenosnice/clsPrenosnica.h"

#include <optional>

namespace zorel {
namespace {

const QString kNaslovZbirne = QStringLiteral("Zbirna prenosnica");
const QString kTabelaZbirne = QStringLiteral("Zbirna_Prenosnica");

// The kind is 1 from Dodaj, 2 from Izmeni and 3 from Brisi. Dodaj and Izmeni call this before
// Potvrdi, so an exception thrown here prevents the commit of the change it describes.
void aktivnostZbirne(int vrsta, int id) {
    clsKorisnik_BUS().DodajKorisnickuAktivnost(kTabelaZbirne, vrsta, sesija().lngKorId, id,
                                               QString());
}

// The list's columns: the summary, its locations' names and the sums of its transfers' lines.
const char* const kListaZbirne =
    "SELECT p.*, li.Zlg_Naziv AS LagerIzvor, lp.Zlg_Naziv AS LagerPonor, "
    "v.Nabavna_Vrednost, v.Veleprodajna_Vrednost, v.Prodajna_Vrednost "
    "FROM Zbirna_Prenosnica p LEFT JOIN Zag_Lag li ON li.Zlg_Id = p.Zlg_Id_Izvor "
    "LEFT JOIN Zag_Lag lp ON lp.Zlg_Id = p.Zlg_Id_Ponor "
    "LEFT JOIN (SELECT z.Zp_Id, SUM(s.Spren_Kolicina * s.Spren_Pros_Cena) AS Nabavna_Vrednost, "
    "SUM(s.Spren_Kolicina * s.Spren_Prod_Cena_VP) AS Veleprodajna_Vrednost, "
    "SUM(s.Spren_Kolicina * s.Spren_Prod_Cena) AS Prodajna_Vrednost FROM Zag_Pren z JOIN "
    "Stv_Pren s ON s.Zpren_Id = z.Zpren_Id WHERE z.Zp_Id IS NOT NULL GROUP BY z.Zp_Id) v "
    "ON v.Zp_Id = p.Zp_Id WHERE p.Kom_Id = :KomId";

}  // namespace

// The list starts with the one column Zp_Id and no rows, so it has a defined shape until
// NapuniListu replaces it.
clsZbirnaPrenosnica::clsZbirnaPrenosnica() {
    rsLista = RecordSet::napravi({{s("Zp_Id"), AdoTip::adInteger, 4}});
}

bool clsZbirnaPrenosnica::PostaviInicijalneVrednosti() {
    try {
        // Both values are proposals. Another user may save a summary before this one is stored, so
        // Dodaj claims them again through RedniBroj.
        lngRbr = modStandardneFunkcije::DajSledeciBroj(kTabelaZbirne, s("Zp_Red_Br"));
        strBrdok = modStandardneFunkcije::DajSledecuSifru(
            kTabelaZbirne, s("Zp_Br_Dok"), {}, 6, QString(), modStandardneFunkcije::SufiksGodine());
        // Kept beside strBrdok so that uzmiBrojeve can tell an untouched proposal, which may be
        // replaced, from a number the user typed, which may not.
        strPredlozeniBrdok = strBrdok;
        datDatum = QDateTime(Sat::danas(), QTime(0, 0));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The checks form one chain, so the user gets a single message, for the first value that fails. A
// date on or before NultiDan counts as missing. A null poruka at the end means that all checks
// passed.
bool clsZbirnaPrenosnica::proveri() const {
    const char* poruka = nullptr;
    if (lngRbr == 0)
        poruka = "Redni broj je obavezan za unos!";
    else if (!datDatum.isValid() || datDatum.date() <= modStandardneFunkcije::NultiDan())
        poruka = "Datum je obavezan za unos!";
    else if (lngZlgIdIzvor == 0)
        poruka = "Izlazni lager je obavezan za unos!";
    else if (lngZlgIdPonor == 0)
        poruka = "Ulazni lager je obavezan za unos!";
    if (!poruka) return true;
    modOpsti::PrikaziPoruku(4, 4, kNaslovZbirne, QLatin1String(poruka));
    return false;
}

// The year comes from datDatum and not from today: a summary dated last December but entered in
// January takes its ordinal from last year's scope. datDatum must therefore be set before a scope
// is built.
RedniBroj::Opseg clsZbirnaPrenosnica::OpsegRednogBroja(int id) const {
    return {.tabela = kTabelaZbirne,
            .kolona = s("Zp_Red_Br"),
            .kolonaDatuma = s("Zp_Datum"),
            .godina = datDatum.date().year(),
            .kljuc = s("Zp_Id"),
            .id = id};
}

RedniBroj::Opseg clsZbirnaPrenosnica::OpsegBroja(int id) const {
    RedniBroj::Opseg o = OpsegRednogBroja(id);
    o.kolona = s("Zp_Br_Dok");
    // The number is claimed under the lock of the ordinals, so one lock covers both claims. The
    // lambda holds its own copy of the ordinal scope because it is called after this method has
    // returned.
    o.zakljucaj = [r = OpsegRednogBroja()] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Supplies UzmiBroj with a replacement for a proposed number. The search covers the rows dated in
// the year of datDatum, whereas the first proposal in PostaviInicijalneVrednosti passes no such
// condition.
QString clsZbirnaPrenosnica::sledeciBroj() const {
    return modStandardneFunkcije::DajSledecuSifru(
        kTabelaZbirne, s("Zp_Br_Dok"), {{s("Zp_Datum"), datDatum.date().year(), true}}, 6,
        QString(), modStandardneFunkcije::SufiksGodine(), s("0"), true);
}

// Must be called inside an open Transakcija, since the numbers have to stay claimed until the row
// is written. For a new row (id 0) it may overwrite lngRbr, strBrdok and strPredlozeniBrdok; for
// an existing one it leaves the properties alone.
QString clsZbirnaPrenosnica::uzmiBrojeve(int id) {
    if (id <= 0) {
        lngRbr = RedniBroj::Uzmi(OpsegRednogBroja(), lngRbr);
        // The test for an empty proposal matters: without it an empty number would equal an empty
        // proposal and be treated as proposed.
        const bool predlog = !strPredlozeniBrdok.isEmpty() && strBrdok == strPredlozeniBrdok;
        // The number is cut to 20 characters as in the INSERT and the UPDATE, so the text checked
        // for duplicates is the text that gets stored.
        const std::optional<QString> broj = RedniBroj::UzmiBroj(
            OpsegBroja(), strBrdok.left(20), predlog, [&] { return sledeciBroj(); });
        // At this point lngRbr may already hold another ordinal; Dodaj puts the old one back.
        if (!broj) return RedniBroj::PorukaDuplikataBroja();
        strBrdok = *broj;
        // The proposal follows the number, so a later save of the same object still sees it as
        // untouched.
        if (predlog) strPredlozeniBrdok = strBrdok;
        return {};
    }
    // A change: an ordinal or number kept as it stands stays; one changed, or moved into another
    // year, must be free there.
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Zp_Red_Br, Zp_Br_Dok, Zp_Datum FROM Zbirna_Prenosnica WHERE Zp_Id = :Id"),
        {{s("Id"), id}});
    // With no such row there is nothing to compare. The UPDATE in Izmeni then does not hit exactly
    // one row, and Izmeni returns -1.
    if (bio.Eof()) return {};
    // Ordinals are counted per year, so ordinal 5 moved to another year needs a check although the
    // 5 itself has not changed.
    const bool drugaGodina =
        modStandardneFunkcije::DajDatumPolja(bio.value(s("Zp_Datum"))).date().year() !=
        datDatum.date().year();
    // The scope gets the id so that the row does not collide with itself. An unchanged ordinal in
    // the same year skips the claim altogether.
    if ((drugaGodina || bio.value(s("Zp_Red_Br")).toInt() != lngRbr) &&
        !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(id), lngRbr, false))
        return RedniBroj::PorukaDuplikata();
    // No proposal and no generator are passed, so a taken number is refused and not replaced.
    if ((drugaGodina ||
         modStandardneFunkcije::DajTekstPolja(bio.value(s("Zp_Br_Dok"))) != strBrdok.left(20)) &&
        !RedniBroj::UzmiBroj(OpsegBroja(id), strBrdok.left(20), false, {}))
        return RedniBroj::PorukaDuplikataBroja();
    return {};
}

int clsZbirnaPrenosnica::Dodaj() {
    if (!proveri()) return 0;
    // uzmiBrojeve changes these properties before the INSERT is known to succeed, so their values
    // are kept for the way back.
    const int rbr = lngRbr;
    const QString brdok = strBrdok, predlog = strPredlozeniBrdok;
    // The refusal is carried out of the try block and shown at the end. Shown inside, the message
    // would keep the transaction and its lock open while the user reads it.
    QString odbijen;
    int id = 0;
    try {
        Transakcija t;
        odbijen = uzmiBrojeve(0);
        if (odbijen.isEmpty())
            id = Sql::skalar(modBaza::cnBaza(),
                             s("INSERT INTO Zbirna_Prenosnica (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, "
                               "Zp_Red_Br, Zp_Br_Dok, Zp_Datum) VALUES (:K, :I, :P, :R, :B, :D) "
                               "RETURNING Zp_Id"),
                             {{s("K"), sesija().lngKomId},
                              {s("I"), lngZlgIdIzvor},
                              {s("P"), lngZlgIdPonor},
                              {s("R"), lngRbr},
                              {s("B"), strBrdok.left(20)},
                              {s("D"), datDatum}})
                     .toInt();
        // A refusal leaves id at 0, so no activity is recorded for it.
        if (id > 0) aktivnostZbirne(1, id);
        t.Potvrdi();
    } catch (const std::exception& e) {
        // A duplicate rejected by the database is treated like a refused number and ends in 0.
        // Another error leaves odbijen empty and ends in -1.
        if (RedniBroj::JeDuplikat(e)) odbijen = clsPrenosnica::PorukaDuplikata(e);
        // The activity row or the commit may fail after the INSERT has returned an id, so that id
        // must be discarded here.
        id = -1;
    }
    if (id <= 0 || !odbijen.isEmpty()) {
        // Nothing was written: the properties as they were.
        lngRbr = rbr;
        strBrdok = brdok;
        strPredlozeniBrdok = predlog;
    }
    if (!odbijen.isEmpty()) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovZbirne, odbijen);
        return 0;
    }
    // An id of 0 without a refusal becomes -1, because 0 tells the caller that a message has
    // already been shown.
    return id > 0 ? id : -1;
}

// proveri wants both locations even though the UPDATE does not write them. No copies of the
// properties are kept as in Dodaj, because uzmiBrojeve does not change them for an existing id.
int clsZbirnaPrenosnica::Izmeni(int id) {
    if (!proveri()) return 0;
    QString odbijen;
    try {
        Transakcija t;
        odbijen = uzmiBrojeve(id);
        if (odbijen.isEmpty()) {
            // Anything but one changed row counts as an error; the return leaves the transaction
            // without Potvrdi.
            if (Sql::izvrsi(modBaza::cnBaza(),
                            s("UPDATE Zbirna_Prenosnica SET Zp_Red_Br = :R, Zp_Br_Dok = :B, "
                              "Zp_Datum = :D WHERE Zp_Id = :Id"),
                            {{s("R"), lngRbr},
                             {s("B"), strBrdok.left(20)},
                             {s("D"), datDatum},
                             {s("Id"), id}}) != 1)
                return -1;
            aktivnostZbirne(2, id);
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        if (!RedniBroj::JeDuplikat(e)) return -1;
        odbijen = clsPrenosnica::PorukaDuplikata(e);
    }
    if (!odbijen.isEmpty()) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovZbirne, odbijen);
        return 0;
    }
    return id;
}

// True means that no error occurred. The number of deleted rows is not looked at, so an id without
// a row gives true as well.
bool clsZbirnaPrenosnica::Brisi(int id) {
    try {
        Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Zbirna_Prenosnica WHERE Zp_Id = :Id"),
                    {{s("Id"), id}});
        aktivnostZbirne(3, id);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZbirnaPrenosnica::PostaviSvojstva(int id) {
    try {
        RecordSet rs = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT p.Zp_Id, p.Zp_Red_Br, p.Zp_Br_Dok, p.Zp_Datum, p.Zlg_Id_Izvor, "
              "p.Zlg_Id_Ponor, (SELECT SUM(s.Spren_Kolicina * s.Spren_Prod_Cena) FROM Zag_Pren z "
              "JOIN Stv_Pren s ON s.Zpren_Id = z.Zpren_Id WHERE z.Zp_Id = p.Zp_Id) AS Vrednost "
              "FROM Zbirna_Prenosnica p WHERE p.Zp_Id = :Id"),
            {{s("Id"), id}});
        if (rs.Eof()) return false;
        using namespace modStandardneFunkcije;
        // The fields are read by position, so the order of the SELECT list and the indexes 0 to 6
        // must change together.
        lngZpId = rs.value(0).toInt();
        lngRbr = rs.value(1).toInt();
        strBrdok = DajTekstPolja(rs.value(2));
        datDatum = DajDatumPolja(rs.value(3));
        lngZlgIdIzvor = rs.value(4).toInt();
        lngZlgIdPonor = rs.value(5).toInt();
        // The SUM is NULL for a summary without lines.
        dblVrednost = DajBrojPolja(rs.value(6));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsZbirnaPrenosnica::NapuniListu(const Uslov& u) {
    try {
        // The base text already ends in a WHERE condition, so each filter below can be appended
        // with AND. A location of 0 or less adds no condition.
        QString sql = QLatin1String(kListaZbirne);
        Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
        if (u.zlgIdIzvor > 0) {
            sql += s(" AND p.Zlg_Id_Izvor = :Izvor");
            v.push_back({s("Izvor"), u.zlgIdIzvor});
        }
        if (u.zlgIdPonor > 0) {
            sql += s(" AND p.Zlg_Id_Ponor = :Ponor");
            v.push_back({s("Ponor"), u.zlgIdPonor});
        }
        if (u.dan.isValid()) {
            // The day is a half-open range: for 5 May it runs from 5 May 00:00 up to but excluding
            // 6 May 00:00, so a row with a time of day is found too.
            sql += s(" AND p.Zp_Datum >= :Od AND p.Zp_Datum < :Posle");
            v.push_back({s("Od"), u.dan.startOfDay()});
            v.push_back({s("Posle"), u.dan.addDays(1).startOfDay()});
        }
        const QSqlDatabase db = modBaza::cnBaza();
        // The year leads the order because ordinals repeat from year to year; without it ordinal 1
        // of two years would stand side by side. rsLista is assigned after the query returns, so
        // an exception leaves the previous list in place.
        rsLista = Sql::upit(db,
                            sql + s(" ORDER BY ") +
                                Dijalekt::godina(Dijalekt::motor(db), s("p.Zp_Datum")) +
                                s(", p.Zp_Red_Br, p.Zp_Id"),
                            v);
    } catch (const std::exception&) {
        modOpsti::PrikaziPoruku(4, 4, s("Zbirna Prenosnica"), s("Gre{ka pri osve`avanju."));
    }
    // The result is 0 after a failure too; the message is the one sign of it.
    return 0;
}

// The order by Zp_Id makes the choice stable should several summaries match. A failed query also
// gives -1, so the caller cannot tell it from a day without a summary.
int clsZbirnaPrenosnica::Postoji(const QDate& dan, int izvor, int ponor) {
    try {
        const QVariant id = Sql::skalar(
            modBaza::cnBaza(),
            s("SELECT Zp_Id FROM Zbirna_Prenosnica WHERE Kom_Id = :K AND Zp_Datum >= :Od AND "
              "Zp_Datum < :Posle AND Zlg_Id_Izvor = :I AND Zlg_Id_Ponor = :P ORDER BY Zp_Id"),
            {{s("K"), sesija().lngKomId},
             {s("Od"), dan.startOfDay()},
             {s("Posle"), dan.addDays(1).startOfDay()},
             {s("I"), izvor},
             {s("P"), ponor}});
        return id.isNull() ? -1 : id.toInt();
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace zorel

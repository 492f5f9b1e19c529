/*
 * Keeps the rows of the stock journal: numbers, adds, changes, deletes and reorders them, and
 * decides whether a document may be posted or unposted. Catalogue procedures are called through
 * skup, for rows, or izlaz, for one output value; both let failures out as exceptions, which the
 * callers mostly turn into false, 0 or -1. ProknjiziUDnevnik takes the year's lock before it reads
 * the last number, so the number it derives still holds when the row is written.
 * ProveraZaRasknjizavanje loads the document's row and notes its approval in provereno_, which
 * RasknjiziIzDnevnika uses up once to avoid a second read. The last two methods hand the work to
 * the functions registered for a document code.
 */
#include "stock/dnevnik/clsDnevnik.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/clsDokument.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::datum;
using klasifikacija::logicki;
using klasifikacija::tekst;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kDnevnikDnevnikDnevnik = QStringLiteral("Dnevnik knji`enja");
const QString kDnevnik7DnevnikDnevnik = QStringLiteral("Dnevnik knjizenja");

using parametri::firma;
using parametri::lista;
// A document code compared exactly: not cut to the column.
modOpsti::Parametar kod(const QString& dok) { return parametri::tekstBezSecenja("@Dok", 10, dok); }

// Runs a journal procedure on cnBaza; failures reach the caller as Greska.
RecordSet skup(const char* ime, const modOpsti::ListaParametara& l) {
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(QLatin1String(ime), p);
    // The set is moved out because p ends with this function. A call that produced no open set is
    // replaced by an open empty one, so callers can test RecordCount() without first asking
    // whether it is open.
    RecordSet rs = std::move(p.skup());
    if (!rs.IsOpen()) rs = RecordSet::napravi({});
    rs.MoveFirst();
    return rs;
}
// Runs a procedure for its single output value. An invalid QVariant turns into 0 with toInt(), so
// callers that expect a count or an id read a missing output as nothing done.
QVariant izlaz(const char* ime, const modOpsti::ListaParametara& l) {
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(QLatin1String(ime), p);
    return p.izlaz();
}

// The zero day itself, and a date before it, counts as not set, just like an invalid QDateTime.
bool postavljen(const QDateTime& d) {
    return d.isValid() && d.date() > modStandardneFunkcije::NultiDan();
}
// The date of a check: the zero date means today.
int godinaDatuma(const QDateTime& d) {
    // The document's own date chooses the year, not the day of entry: a document dated 31 December
    // and entered in January belongs to the old year's numbering and lock.
    return postavljen(d) ? d.date().year() : Sat::danas().year();
}

// The calls below use kind 1 for an added row, 2 for a changed one and 3 for a deleted one. Keep
// these apart when adding a call.
void aktivnost(int vrsta, int id) {
    clsKorisnik_BUS().DodajKorisnickuAktivnost(QStringLiteral("Dnevnik"), vrsta, sesija().lngKorId,
                                               id, QString());
}

// Outside a transaction the lock would end with its own statement: a check made there takes
// none (the posting checks again under it).
void zakljucaj(int godina) {
    const QSqlDatabase db = modBaza::cnBaza();
    // The lock is asked for by firm and year, so the year passed here must be the one whose rows
    // are then read or written.
    if (Transakcija::uToku(db)) Knjizenje::ZakljucajGodinu(db, sesija().lngKomId, godina);
}

}  // namespace

clsDnevnik::clsDnevnik() : rsLista(RecordSet::napravi({})) {}

clsDnevnik::~clsDnevnik() { modStandardneFunkcije::ZatvoriRs(rsLista); }

// Reads datDatum to choose the year, so set the date before calling. With a highest number of 41
// in that year, lngRedBr becomes 42.
bool clsDnevnik::PostaviInicijalneVrednosti() {
    try {
        // The year's highest number of the firm, read from the top of the (Kom_Id, year,
        // number) index: with statistics taken while the journal was small (within one long
        // transaction they never catch up) PostgreSQL's MAX reads every row of the year.
        const QSqlDatabase db = modBaza::cnBaza();
        // The query finishes before postaviNovi is entered, so a failed read leaves the properties
        // as they were.
        postaviNovi(
            Sql::skalar(db,
                        QStringLiteral("SELECT Dnev_Red_Br FROM Dnevnik WHERE Kom_Id = :k AND ") +
                            Dijalekt::godina(Dijalekt::motor(db), QStringLiteral("Dnev_Datum")) +
                            QStringLiteral(" = :g ORDER BY Dnev_Red_Br DESC LIMIT 1"),
                        {{QStringLiteral("k"), sesija().lngKomId},
                         {QStringLiteral("g"), godinaDatuma(datDatum)}}));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Fills only the number, the posted flag, the user and the time. The document's type, code,
// description and ident stay as they are and are the caller's to set.
void clsDnevnik::postaviNovi(const QVariant& poslednji) {
    lngRedBr = int(modStandardneFunkcije::DajBrojPolja(poslednji)) + 1;
    blnKnj = true;
    lngKorKnjId = sesija().lngKorId;
    // One reading of the clock serves both fields, so the date and the time cannot fall on
    // different sides of midnight.
    const QDateTime sada = Sat::sada();
    dtDatumSys = sada.date();
    tmVremeSys = sada.time();
}

// Lets database failures through, unlike PostaviSvojstva, which turns them into false. Checks call
// this one so that a failed read ends in their own catch and refuses.
bool clsDnevnik::ucitaj(int id) { return postavi(skup("s_Dnevnik_Vidi", {ceo("@DnevId", id)})); }

// A document's rows of the journal (one read for ucitajDokument and for its reading ahead).
RecordSet clsDnevnik::citajDokument(const QString& dok, int ident) {
    // The code goes in as @Oznaka with width 5 here, whereas kod() passes it as @Dok with width 10
    // and without cutting; the two are not interchangeable.
    return skup("s_Dnevnik_Vidi_Dokument",
                {tekst("@Oznaka", 5, dok), ceo("@Ident", ident), firma()});
}

int clsDnevnik::ucitajDokument(const QString& dok, int ident) {
    const RecordSet rs = citajDokument(dok, ident);
    // Several rows are refused before anything is copied, so the properties still hold the
    // previous row when this returns -1. The same is true when it returns 0.
    if (rs.RecordCount() > 1) return -1;
    return postavi(rs) ? lngDnevID : 0;
}

bool clsDnevnik::postavi(const RecordSet& rs) {
    // Nothing is cleared when there is no row: lngDnevID and the rest keep their old values, so
    // callers must look at the result before using the properties.
    if (rs.RecordCount() == 0) return false;
    lngDnevID = int(DajBrojPolja(rs.value(QStringLiteral("Dnev_Id"))));
    lngDokId = int(DajBrojPolja(rs.value(QStringLiteral("Dok_Id"))));
    lngRedBr = int(DajBrojPolja(rs.value(QStringLiteral("Dnev_Red_Br"))));
    datDatum = DajDatumPolja(rs.value(QStringLiteral("Dnev_Datum")));
    strDok = DajTekstPolja(rs.value(QStringLiteral("Dnev_Dok")));
    strOpis = DajTekstPolja(rs.value(QStringLiteral("Dnev_Opis")));
    lngIdent = int(DajBrojPolja(rs.value(QStringLiteral("Dnev_Ident"))));
    blnKnj = DajLogickoPolja(rs.value(QStringLiteral("Dnev_Knj")));
    blnKnjFin = DajLogickoPolja(rs.value(QStringLiteral("Dnev_Knj_Fin")));
    lngKorKnjId = int(DajBrojPolja(rs.value(QStringLiteral("Kor_Id"))));
    strKorisnickoIme = DajTekstPolja(rs.value(QStringLiteral("Kor_Korisnicko_Ime")));
    // The moment of entry is kept in two columns: only the date part of one and only the time part
    // of the other count. Dodaj writes them the same way, with the time placed on the zero day.
    dtDatumSys = DajDatumPolja(rs.value(QStringLiteral("Dnev_Datum_Sys"))).date();
    tmVremeSys = DajDatumPolja(rs.value(QStringLiteral("Dnev_Vreme_Sys"))).time();
    return true;
}

bool clsDnevnik::PostaviSvojstva(int id) {
    try {
        // False covers both a missing row and a failed read; a caller that must tell them apart
        // needs ucitaj.
        return ucitaj(id);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsDnevnik::NapuniListu(int lngGodina) {
    try {
        rsLista = skup("s_Dnevnik_Lista", {firma(), ceo("@Godina", lngGodina)});
        return true;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kDnevnikDnevnikDnevnik, QStringLiteral("Gre{ka pri osve`avanju."));
        return false;
    }
}

// Stops at the first missing property and shows only that message: with ident 0 and an empty
// description, the user sees just the one about the ident. lngDokId is not among the properties
// tested. Dodaj and Izmeni return 0 on a refusal, which keeps it apart from the -1 of a database
// error.
bool clsDnevnik::proveriSvojstva() {
    const char* poruka = nullptr;
    if (lngIdent <= 0)
        poruka = "Ident je obavezan za unos!";
    else if (lngRedBr <= 0)
        poruka = "Redni broj je obavezan za unos!";
    else if (!postavljen(datDatum))
        poruka = "Datum je obavezan za unos!";
    else if (strDok.isEmpty())
        poruka = "Dok je obavezan za unos!";
    else if (strOpis.isEmpty())
        poruka = "Opis je obavezan za unos!";
    if (!poruka) return true;
    modOpsti::PrikaziGresku(kDnevnikDnevnikDnevnik, QLatin1String(poruka));
    return false;
}

int clsDnevnik::Dodaj() {
    if (!proveriSvojstva()) return 0;
    try {
        const QDateTime sada = Sat::sada();
        // The user written to the row is the one signed in, taken from the session; lngKorKnjId is
        // not sent. The properties are not updated either: the new id is only returned.
        const QVariant id =
            izlaz("s_Dnevnik_Dodaj",
                  {firma(), ceo("@DokId", lngDokId), ceo("@RedBr", lngRedBr),
                   datum("@Datum", datDatum), tekst("@Dok", 10, strDok),
                   tekst("@Opis", 100, strOpis), ceo("@Ident", lngIdent), logicki("@Knj", blnKnj),
                   logicki("@KnjFin", blnKnjFin), ceo("@KorId", sesija().lngKorId),
                   datum("@DatumSys", QDateTime(sada.date(), QTime(0, 0))),
                   datum("@VremeSys", QDateTime(modStandardneFunkcije::NultiDan(), sada.time()))});
        // A missing output and an id of 0 or less both become -1, because 0 is already the answer
        // for a refused check.
        const int novi = id.isValid() ? id.toInt() : -1;
        if (novi > 0) aktivnost(1, novi);
        return novi > 0 ? novi : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// Writes back the number, date, code, description, ident and both flags together, so the
// properties must hold the whole row before one of them is changed. The type, the user and the
// time of entry are not passed.
int clsDnevnik::Izmeni(int id) {
    if (!proveriSvojstva()) return 0;
    try {
        const QVariant n =
            izlaz("s_Dnevnik_Izmeni",
                  {ceo("@DnevId", id), ceo("@RedBr", lngRedBr), datum("@Datum", datDatum),
                   tekst("@Dok", 10, strDok), tekst("@Opis", 100, strOpis), ceo("@Ident", lngIdent),
                   logicki("@Knj", blnKnj), logicki("@KnjFin", blnKnjFin)});
        // A row that is not there was not changed.
        if (n.toInt() < 1) return -1;
        // Reached only once the procedure has reported a changed row, so a failed change leaves no
        // activity entry.
        aktivnost(2, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsDnevnik::Brisi(int id) {
    try {
        izlaz("s_Dnevnik_Brisi", {ceo("@DnevId", id)});
        aktivnost(3, id);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsDnevnik::Preslozi(int godina, const QList<int>& redosled) {
    try {
        Transakcija t;
        zakljucaj(godina);
        // One statement for all rows; an id given twice keeps its last place.
        std::map<int, int> mesto;
        // Places count from 1. For the ids 7, 9, 7 the map ends as 7 at place 3 and 9 at place 2,
        // so two rows are expected to change and place 1 stays unused.
        for (int i = 0; i < redosled.size(); ++i) mesto[redosled[i]] = i + 1;
        QStringList ids, brojevi;
        // Both lists are filled in the same pass because the procedure receives them separately:
        // an id and its number are matched by position.
        for (const auto& [id, rb] : mesto) {
            ids << QString::number(id);
            brojevi << QString::number(rb);
        }
        // The count is compared with the distinct ids, not with redosled.size(), since a repeated
        // id is sent only once.
        if (izlaz("s_Dnevnik_Preslozi",
                  {firma(), ceo("@Godina", godina), lista("@Ids", ids), lista("@RedBr", brojevi)})
                .toInt() == int(mesto.size())) {
            t.Potvrdi();
            return true;
        }
        // Some row is not an unposted row of the year: row by row, to name the first of them.
        int redBr = 0;
        // The number rises with each entry, repeated ids included, so 7, 9, 7 writes 1, 2 and then
        // 3 over the first; the end state matches that of the single statement.
        for (const int id : redosled)
            if (izlaz("s_Dnevnik_Red_Br",
                      {ceo("@DnevId", id), ceo("@RedBr", ++redBr), firma(), ceo("@Godina", godina)})
                    .toInt() != 1)
                throw Greska(
                    QStringLiteral("BUS.Dnevnik"),
                    QStringLiteral("Red dnevnika %1 nije neproknji`en red godine.").arg(id));
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        // By now t has been destroyed without Potvrdi, so the message is not shown while the
        // transaction is still open.
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Dnevnik"), QStringLiteral("Preslozi"));
        return false;
    }
}

int clsDnevnik::jedinRed(int redova, const QVariant& prvi) {
    if (redova == 0) return 0;
    if (redova == 1) return prvi.toInt();
    modOpsti::PrikaziGresku(QStringLiteral("Duplirano knji`enje"), kDnevnikDnevnikDnevnik);
    return -1;
}

int clsDnevnik::nadjiRed(int dokId, int ident) {
    RecordSet rs = skup("s_Dnevnik_Nadji", {ceo("@DokId", dokId), ceo("@Ident", ident), firma()});
    const int n = rs.RecordCount();
    // The id is read only when there is a row; an empty set passes an invalid QVariant, which
    // jedinRed does not look at when the count is 0.
    return jedinRed(n, n > 0 ? rs.value(QStringLiteral("Dnev_Id")) : QVariant());
}

int clsDnevnik::NadjiDnevID(int dokId, int ident) {
    try {
        // A several-rows result and a failed read both come back as -1, but only the first has
        // shown a message.
        return nadjiRed(dokId, ident);
    } catch (const std::exception&) {
        // Not knowing the row must not let a second one be made.
        return -1;
    }
}

int clsDnevnik::DajRedniBrojKnjizenja(const QString& dok, int ident) {
    clsDokument d;
    const int dokId = d.NadjiPoOznaci(dok);
    if (dokId < 1) return 0;
    const int id = NadjiDnevID(dokId, ident);
    if (id < 1) return 0;
    // A separate object loads the row, so asking for another document's number does not overwrite
    // the properties of this one. A result of 0 also covers an unknown code, several rows and a
    // failed read.
    clsDnevnik red;
    return red.PostaviSvojstva(id) ? red.lngRedBr : 0;
}

int clsDnevnik::neproknjizenih(int godina) {
    return izlaz("s_Dnevnik_Broj_Neproknjizenih", {firma(), ceo("@Godina", godina)}).toInt();
}

bool clsDnevnik::ProveraZaKnjizenje_Jednostavna(const QString&, int, const QDateTime& dt) {
    try {
        // Only the year of dt matters; the document itself is not looked at. A count that fails
        // answers false, so the posting is refused rather than let through unchecked.
        return neproknjizenih(godinaDatuma(dt)) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsDnevnik::ProveraZaKnjizenje(const QString& dok, int ident, const QDateTime& dt,
                                    std::optional<int> broj) {
    try {
        const int godina = godinaDatuma(dt);
        // Inside a posting the rest of the check and the number it leads to stay consistent.
        zakljucaj(godina);
        // With no unposted row in the year, the answer is yes at once and none of the checks below
        // run. A count passed by the caller saves the query, but it is only valid if taken under
        // the same lock.
        if ((broj ? *broj : neproknjizenih(godina)) == 0) return true;

        clsDokument d;
        const int dokId = d.NadjiPoOznaci(dok);
        if (dokId == 0) return false;  // the look-up failed (reported)
        // A negative result is not a failure: the check goes on without loading a row. When a
        // single row is found, ucitaj puts it into the properties, so this check can change them
        // although it writes nothing to the database.
        if (dokId > 0) {
            // nadjiRed rather than NadjiDnevID, so a failed read reaches the catch below and
            // refuses instead of passing as -1.
            const int id = nadjiRed(dokId, ident);
            if (id > 0) ucitaj(id);
        }

        RecordSet stanje = skup("s_Dnevnik_Stanje_Godina", {firma(), ceo("@Godina", godina)});
        // The exception for PS lets that document through while the PS count is still 0; without
        // it, the refusal would also hit the document that is missing.
        if (stanje.value(QStringLiteral("Ranije")).toInt() > 0 &&
            stanje.value(QStringLiteral("PS")).toInt() == 0 && dok != QLatin1String("PS")) {
            modOpsti::PrikaziGresku(kDnevnikDnevnikDnevnik,
                                    QStringLiteral("Nemate po~etno stanje u teku}oj godini."));
            return false;
        }
        const QVariant kasnija = stanje.value(QStringLiteral("Kasnija"));
        // Null means there is no later year to report; otherwise the value is the year shown in
        // the message. The activity MURALCI is exempt from this refusal.
        if (!kasnija.isNull() && sesija().strVrstaDelatnosti != QLatin1String("MURALCI")) {
            modOpsti::PrikaziGresku(kDnevnikDnevnikDnevnik, QStringLiteral("Postoje knji`enja u ") +
                                                                QString::number(kasnija.toInt()) +
                                                                QStringLiteral("-oj godini."));
            return false;
        }

        // The document's own rows of the year (the last one's ordinal and flag count).
        RecordSet svoji = skup("s_Dnevnik_Redovi_Dokumenta",
                               {firma(), ceo("@Godina", godina), kod(dok), ceo("@Ident", ident)});
        const int svojih = svoji.RecordCount();
        // This broj hides the parameter of the same name: from here on it is an ordinal, not the
        // count of unposted rows.
        int broj = 0;
        bool svojProknjizen = false;
        // Each pass overwrites both values, so after the loop they belong to the last row; they
        // are used as the document's own only when there is exactly one.
        for (svoji.MoveFirst(); !svoji.Eof(); svoji.MoveNext()) {
            broj = svoji.value(QStringLiteral("Dnev_Red_Br")).toInt();
            svojProknjizen = DajLogickoPolja(svoji.value(QStringLiteral("Dnev_Knj")));
        }
        if (svojih > 1) {
            modOpsti::PrikaziGresku(kDnevnik7DnevnikDnevnik,
                                    QStringLiteral("Duplo knji`enje; zovite programera."));
            broj = 0;
        } else if (svojih == 1 && svojProknjizen) {
            modOpsti::PrikaziGresku(kDnevnik7DnevnikDnevnik,
                                    QStringLiteral("Dokument je ve} proknji`en."));
            return false;
        }
        // The year has unposted rows (counted above). A document with a row is refused while
        // another document's row below it is unposted; one without a row, unless it is a
        // levelling or a correction.
        const bool odbijen = svojih > 0
                                 ? izlaz("s_Dnevnik_Nize_Neproknjizen",
                                         {firma(), ceo("@Godina", godina), ceo("@RedBr", broj),
                                          kod(dok), ceo("@Ident", ident)})
                                           .toInt() > 0
                                 : dok != QLatin1String("NIV") && dok != QLatin1String("ISPR");
        // For example, a document at number 12 is refused while another document's row 9 is
        // unposted, but an unposted row 15 does not stop it.
        if (odbijen) {
            modOpsti::PrikaziGresku(kDnevnik7DnevnikDnevnik,
                                    QStringLiteral("Dokument nije poslednji neproknji`eni!"));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Dnevnik"),
                                QStringLiteral("ProveraZaKnjizenje"));
        return false;
    }
}

// Makes the same read as ucitajDokument and drops the result. It must keep using citajDokument
// with the same arguments, or the read ahead would no longer match the one the check makes.
void clsDnevnik::citajZaRasknjizavanje(const QString& dok, int ident) { citajDokument(dok, ident); }

bool clsDnevnik::ProveraZaRasknjizavanje(const QString& dok, int ident, const QDateTime& dt) {
    const Sesija& s = sesija();
    // Tested first, so service mode wins when one-way posting is also switched on. Neither answer
    // reads the row or loads the properties.
    if (s.blnServisniRezim) return true;
    if (s.blnJednosmernoKnjizenje) return false;
    // Cleared before any reading, so a refusal or an exception below cannot leave an earlier
    // approval behind for RasknjiziIzDnevnika.
    provereno_ = {};
    try {
        const int godina = godinaDatuma(dt);
        zakljucaj(godina);
        // Also loads the row into the properties, and its lngRedBr is needed for the list below. A
        // document without a row is refused without a message; several rows are refused with one.
        const int id = ucitajDokument(dok, ident);
        if (id < 0) {
            modOpsti::PrikaziGresku(QStringLiteral("Duplo knji`enje; zovite programera."),
                                    kDnevnik7DnevnikDnevnik);
            return false;
        }
        if (id == 0) return false;

        // The year's journal as this check sees it from the document's row on: rows made for
        // another document are passed over, except the document's own.
        RecordSet god =
            skup("s_Dnevnik_Lista_Godine",
                 {firma(), ceo("@Godina", godina), ceo("@DnevId", id), ceo("@RedBr", lngRedBr)});
        // Bookmarks of the rows that count, in list order. Stepping through these positions
        // instead of the set itself makes "the next row" mean the next one not passed over.
        QList<int> redovi;
        for (god.MoveFirst(); !god.Eof(); god.MoveNext()) {
            const bool svoj = god.value(QStringLiteral("Dnev_Dok")).toString() == dok &&
                              god.value(QStringLiteral("Dnev_Ident")).toInt() == ident;
            if (god.value(QStringLiteral("Preskociv")).toInt() != 0 && !svoj) continue;
            redovi << god.bookmark();
        }
        int i = 0;
        for (; i < redovi.size(); ++i) {
            god.setBookmark(redovi[i]);
            if (god.value(QStringLiteral("Dnev_Id")).toInt() == id) break;
        }
        // The row exists, since it was loaded above, but is not in the list for this year, as can
        // happen when dt falls in a different year from the row.
        if (i == redovi.size()) {
            modOpsti::PrikaziGresku(
                kDnevnikDnevnikDnevnik,
                QStringLiteral("Zapis u dnevniku ne postoji za teku}u godinu!"));
            return false;
        }
        // The search loop stopped with the set standing on the document's own row, so these fields
        // are that row's. Moving the set before svojBroj is read would compare the wrong number.
        if (!DajLogickoPolja(god.value(QStringLiteral("Dnev_Knj")))) {
            modOpsti::PrikaziGresku(QStringLiteral("Dokument je rasknji`en"),
                                    kDnevnikDnevnikDnevnik);
            return false;
        }
        const int svojBroj = god.value(QStringLiteral("Dnev_Red_Br")).toInt();
        int j = i + 1;
        // A NIV row may be followed by one with the same number, and that one is not an obstacle.
        // With numbers 8 (own), 8, 9 the test moves on to 9; only one such row is skipped.
        if (j < redovi.size() && dok == QLatin1String("NIV")) {
            god.setBookmark(redovi[j]);
            if (god.value(QStringLiteral("Dnev_Red_Br")).toInt() == svojBroj) ++j;
        }
        bool dozvoljeno = true;
        // Only the nearest following row is tested. When the document's row is the last in the
        // list, nothing stands in the way and the answer stays true.
        if (j < redovi.size()) {
            god.setBookmark(redovi[j]);
            dozvoljeno = !DajLogickoPolja(god.value(QStringLiteral("Dnev_Knj")));
        }
        // Noted only for a yes, together with the transaction's mark, because the loaded row may
        // be reused only while the same transaction holds the lock.
        if (dozvoljeno) provereno_ = {Transakcija::oznaka(modBaza::cnBaza()), dok, ident};
        return dozvoljeno;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Dnevnik"),
                                QStringLiteral("ProveraZaRasknjizavanje"));
        return false;
    }
}

namespace {
// The values of a document's new row by its code.
modOpsti::ListaParametara noviRed(const QString& oznaka, int dokumentId, int redBrDokumenta,
                                  const QDateTime& dtDatum, int dnevRedBr, const QDateTime& sada) {
    // A negative number is sent as 0, the same as no number given. The description's ending is
    // built here: document number 15 gives " br. 15". The time goes on the zero day, as in Dodaj.
    return {firma(),
            tekst("@Oznaka", 5, oznaka),
            ceo("@Ident", dokumentId),
            ceo("@RedBr", std::max(dnevRedBr, 0)),
            ceo("@Godina", godinaDatuma(dtDatum)),
            datum("@Datum", dtDatum),
            tekst("@Broj", 100, QStringLiteral(" br. ") + QString::number(redBrDokumenta)),
            ceo("@KorId", sesija().lngKorId),
            datum("@DatumSys", QDateTime(sada.date(), QTime(0, 0))),
            datum("@VremeSys", QDateTime(modStandardneFunkcije::NultiDan(), sada.time()))};
}
}  // namespace

int clsDnevnik::dodajNovi(const QString& oznaka, int dokumentId, int redBrDokumenta,
                          const QDateTime& dtDatum, int dnevRedBr) {
    const QDateTime sada = Sat::sada();
    // sada is read once and used for both the row and the properties below, so the two agree.
    RecordSet rs = skup("s_Dnevnik_Dodaj_Po_Oznaci",
                        noviRed(oznaka, dokumentId, redBrDokumenta, dtDatum, dnevRedBr, sada));
    // 0 means nothing was written, with the properties untouched; ProknjiziUDnevnik then goes
    // through its steps to find out why.
    if (rs.RecordCount() == 0) return 0;
    // The number, type, code and description come from the row as written, not from the arguments.
    // lngDnevID is not set here; the id is only returned.
    datDatum = dtDatum;
    lngRedBr = int(DajBrojPolja(rs.value(QStringLiteral("Dnev_Red_Br"))));
    lngDokId = int(DajBrojPolja(rs.value(QStringLiteral("Dok_Id"))));
    strDok = DajTekstPolja(rs.value(QStringLiteral("Dnev_Dok")));
    strOpis = DajTekstPolja(rs.value(QStringLiteral("Dnev_Opis")));
    lngIdent = dokumentId;
    blnKnj = true;
    blnKnjFin = false;
    lngKorKnjId = sesija().lngKorId;
    dtDatumSys = sada.date();
    tmVremeSys = sada.time();
    const int id = int(DajBrojPolja(rs.value(QStringLiteral("Dnev_Id"))));
    aktivnost(1, id);
    return id;
}

bool clsDnevnik::ProknjiziUDnevnikBezCekanja(const QString& oznaka, int dokumentId,
                                             int redBrDokumenta, const QDateTime& dtDatum,
                                             int dnevRedBr) {
    try {
        zakljucaj(godinaDatuma(dtDatum));
        // The output is not examined and the properties are not filled, nor is an activity row
        // added. True therefore says only that the call was handed over, not that the row exists.
        izlaz("s_Dnevnik_Posalji_Po_Oznaci",
              noviRed(oznaka, dokumentId, redBrDokumenta, dtDatum, dnevRedBr, Sat::sada()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsDnevnik::ProknjiziUDnevnik(const QString& oznaka, int dokumentId, int redBrDokumenta,
                                   const QDateTime& dtDatum, int dnevRedBr) {
    // On PostgreSQL the usual case, a new row of a known type, is one round trip under the year's
    // lock; any other takes the steps below, which say why they refuse. SQLite, with no round
    // trips to save, takes the steps: its INSERT from a SELECT of the same table goes through a
    // temporary table.
    if (dokumentId > 0 && postavljen(dtDatum) &&
        Dijalekt::motor(modBaza::cnBaza()) == Dijalekt::Motor::PostgreSQL) {
        try {
            zakljucaj(godinaDatuma(dtDatum));
            if (dodajNovi(oznaka, dokumentId, redBrDokumenta, dtDatum, dnevRedBr) > 0) return true;
        } catch (const std::exception&) {
            // An exception does not fall through to the steps below: after a failed statement
            // PostgreSQL refuses further ones in the same transaction, so they could not succeed.
            return false;
        }
    }
    try {
        // Reached on SQLite, with an ident of 0 or less or an unset date, and on PostgreSQL when
        // dodajNovi wrote nothing, for example because the document already has a row.
        zakljucaj(godinaDatuma(dtDatum));
    } catch (const std::exception&) {
        return false;
    }
    // The type, the document's rows and the year's last number, read at once under the lock.
    RecordSet rs;
    const bool procitano =
        modOpsti::Prijavljeno(QStringLiteral("BUS.Dokument"), "NadjiPoOznaci", false, [&] {
            rs = skup("s_Dnevnik_Za_Red_Dokumenta",
                      {tekst("@Oznaka", 5, oznaka), ceo("@Ident", dokumentId), firma(),
                       ceo("@Godina", godinaDatuma(dtDatum))});
            return true;
        });
    // A code without a type writes nothing.
    if (!procitano || rs.RecordCount() == 0) return false;
    const int dokId = int(DajBrojPolja(rs.value(QStringLiteral("Dok_Id"))));
    if (dokId < 1) return false;
    // Redova is the number of the document's rows and Dnev_Id the id that goes with it; 0 leads to
    // a new row, an id to marking the existing one.
    const int id =
        jedinRed(rs.value(QStringLiteral("Redova")).toInt(), rs.value(QStringLiteral("Dnev_Id")));
    if (id < 0) return false;
    if (id == 0) {
        datDatum = dtDatum;
        // Must come before the next line, because it sets lngRedBr itself: with a last number of
        // 41 it gives 42, and a dnevRedBr of 17 then replaces that with 17.
        postaviNovi(rs.value(QStringLiteral("Poslednji")));
        if (dnevRedBr > 0) lngRedBr = dnevRedBr;
        strDok = DajTekstPolja(rs.value(QStringLiteral("Dok_Oznaka")));
        lngDokId = dokId;
        lngIdent = dokumentId;
        strOpis = DajTekstPolja(rs.value(QStringLiteral("Dok_Naziv"))) + QStringLiteral(" br. ") +
                  QString::number(redBrDokumenta);
        blnKnjFin = false;
        // A row that could not be added fails the posting, which then rolls back.
        return Dodaj() > 0;
    }
    // The row is loaded in full first because Izmeni writes all its fields back; without this,
    // values left over from another row would replace its number, date and description.
    if (!PostaviSvojstva(id)) return false;
    blnKnj = true;
    return Izmeni(id) > 0;
}

bool clsDnevnik::RasknjiziIzDnevnika(const QString& oznaka, int dokumentId) {
    // Taking the approval also clears it, even when it turns out not to match, so one check can
    // serve at most one unposting.
    const Provereno p = std::exchange(provereno_, {});
    const quint64 t = Transakcija::oznaka(modBaza::cnBaza());
    // Meaningful only if the approval matches, since the check then left that row in the
    // properties; otherwise it is replaced below before use.
    int id = lngDnevID;
    // The row the check just loaded in this transaction, under its lock, is read again only
    // for another document.
    const bool provereno = t != 0 && p.transakcija == t && p.dok == oznaka && p.ident == dokumentId;
    if (!provereno) {
        try {
            id = ucitajDokument(oznaka, dokumentId);
        } catch (const std::exception&) {
            return false;
        }
        if (id < 0)
            modOpsti::PrikaziGresku(QStringLiteral("Duplirano knji`enje"), kDnevnikDnevnikDnevnik);
        if (id < 1) return false;
    }
    try {
        // The year comes from the row's own date, so the row has to be loaded by this point.
        zakljucaj(datDatum.date().year());
    } catch (const std::exception&) {
        return false;
    }
    blnKnj = false;
    // That row is there under the lock: its change goes with what follows, unwaited, unless an
    // activity row takes its turn.
    if (provereno && !sesija().blnKorisnickeAktivnosti) {
        // Izmeni makes this check itself; the direct call below bypasses it, so it is repeated
        // here.
        if (!proveriSvojstva()) return false;
        try {
            // Sends the same fields as Izmeni, through another procedure and without an activity
            // row. A field added to one call has to be added to the other.
            return izlaz("s_Dnevnik_Izmeni_Posalji",
                         {ceo("@DnevId", id), ceo("@RedBr", lngRedBr), datum("@Datum", datDatum),
                          tekst("@Dok", 10, strDok), tekst("@Opis", 100, strOpis),
                          ceo("@Ident", lngIdent), logicki("@Knj", blnKnj),
                          logicki("@KnjFin", blnKnjFin)})
                       .toInt() > 0;
        } catch (const std::exception&) {
            return false;
        }
    }
    return Izmeni(id) > 0;
}

bool clsDnevnik::ProknjiziDokument(QString& dok, int& ident) {
    // The code is looked up among the registered classes. An unknown code, or a class without a
    // Proknjizi function, gives false with no message.
    const Knjizenje::Klasa* k = Knjizenje::nadji(dok);
    if (!k || !k->Proknjizi) return false;
    try {
        // Runs before Proknjizi and only for a class that provides it, in the UGOSTITELJ activity;
        // an exception thrown here means Proknjizi is not called at all.
        if (k->ProknjiziUgostiteljskiRacun &&
            sesija().strVrstaDelatnosti == QLatin1String("UGOSTITELJ"))
            k->ProknjiziUgostiteljskiRacun(ident);
        return k->Proknjizi(ident);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Dnevnik"),
                                QStringLiteral("ProknjiziDokument"));
        return false;
    }
}

bool clsDnevnik::RasknjiziDokument(QString& dok, int& ident) {
    const Knjizenje::Klasa* k = Knjizenje::nadji(dok);
    // A class may be registered without a Rasknjizi function, so it is tested before the call;
    // this refusal shows no message, while an exception from the function itself is reported
    // below.
    if (!k || !k->Rasknjizi) return false;
    try {
        return k->Rasknjizi(ident);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Dnevnik"),
                                QStringLiteral("RasknjiziDokument"));
        return false;
    }
}

}  // namespace zorel

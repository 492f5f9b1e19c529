/*
 * Loads, lists and writes the lines of bank statements (Stv_Izv), together with the sums of the
 * payments (Uplate) linked to them. One object holds one line in its fields and one list in
 * rsLista: the loaders fill the fields, Dodaj and Izmeni bind those same fields, and the list
 * methods replace rsLista. The grouped queries share the SQL fragments below through upitStavki.
 * Exceptions stop here: loaders and Brisi return false, Dodaj and Izmeni return -1, and the list
 * methods show a message and keep the previous rsLista. Izmeni overwrites the whole line, so the
 * fields have to be loaded before it.
 */
#include "finance/izvodi/clsStavkeIzvoda.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/OpstiPlan.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "finance/izvodi/Izvodi.h"
#include "finance/uplate/Zatvaranje.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kTabela = QStringLiteral("Stv_Izv");
const QString kNaslovStavkeIzvoda = QStringLiteral("Stavke izvoda");
const QString kGreskaListe = QStringLiteral("Gre{ka pri osve`avanju.");

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// Counterpart of idIliMinus: a NULL reference is loaded as -1 and written back as NULL. Both 0 and
// -1 mean no reference here, so 7 is bound as 7 while 0, which PostaviInicijalneVrednosti puts in
// lngTupId, becomes NULL.
QVariant idIliNullStavkeIzvoda(int id) { return id > 0 ? QVariant(id) : QVariant(); }
int idIliMinus(const QVariant& v) { return v.isNull() ? -1 : v.toInt(); }

// The line columns of the grouped lists, without the closing-text ordinals.
const QString kKoloneStavke = QStringLiteral(
    "si.Siz_Id, si.Kon_Id, si.Tup_Id, si.Ziz_Id, si.Pl_Id, si.Fl_Id, si.Siz_Red_Br, "
    "si.Siz_Duguje, si.Siz_Potrazuje, k.Kon_Konto, si.Siz_Napomena, p.Pl_Naziv, p.Kor_Id, "
    "f.FL_PREZIME || ' ' || f.FL_IME AS Fl_Naziv, t.Tup_Oznaka");
// Has to name every plain column of kKoloneStavke, since a grouped query may select only grouped
// or aggregated columns; add a column to both. The person's name is built from two columns, so
// both are grouped separately.
const QString kGrupaStavke = QStringLiteral(
    "si.Siz_Id, si.Kon_Id, si.Tup_Id, si.Ziz_Id, si.Pl_Id, si.Fl_Id, si.Siz_Red_Br, "
    "si.Siz_Duguje, si.Siz_Potrazuje, k.Kon_Konto, si.Siz_Napomena, p.Pl_Naziv, p.Kor_Id, "
    "f.FL_PREZIME, f.FL_IME, t.Tup_Oznaka");
// Begins with a comma because it is appended to a column list. For a line without payments the
// LEFT JOIN leaves both sums NULL, while COUNT of Upl_Id gives 0.
const QString kSumeUplata = QStringLiteral(
    ", SUM(u.Upl_Duguje) AS Upl_Duguje, SUM(u.Upl_Potrazuje) AS Upl_Potrazuje, "
    "COUNT(u.Upl_Id) AS Broj_Uplata");
// LEFT JOINs keep a line that lacks a partner, person, account, type or payment; an inner join
// would drop it from the lists.
const QString kSpojeviStavke = QStringLiteral(
    " LEFT JOIN Pravna_Lica p ON p.Pl_Id = si.Pl_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = "
    "si.Fl_Id LEFT JOIN Konta k ON k.Kon_Id = si.Kon_Id LEFT JOIN Tipovi_Uplata t ON t.Tup_Id = "
    "si.Tup_Id LEFT JOIN Uplate u ON u.Siz_Id = si.Siz_Id");

// The grouped lines with their links' sums and the lowest ordinal of each kind they close;
// the statement's header is joined as z when `dodatno`, `uslov` or `grupa` reads it.
QString upitStavki(const QSqlDatabase& db, const QStringList& vrste, const QString& dodatno,
                   const QString& uslov, const QString& grupa, bool zaglavlje) {
    // This z is a C++ value carrying matching columns and joins for the kinds in `vrste`; it is
    // unrelated to the SQL alias z of the header. Both of its parts must go into the same query.
    const Zatvaranje::Spojevi z =
        Zatvaranje::spojevi(db, vrste, Zatvaranje::RedniBroj, QStringLiteral("MIN"));
    // The pieces are joined without separators, so `dodatno` has to start with its own comma.
    // `grupa` comes last, straight after the GROUP BY list, which lets NapuniListu extend the
    // grouping and add a HAVING clause through it.
    return s("SELECT ") + kKoloneStavke + dodatno + kSumeUplata + z.kolone + s(" FROM Stv_Izv si") +
           (zaglavlje ? s(" INNER JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id") : QString()) +
           kSpojeviStavke + z.spojevi + s(" WHERE ") + uslov + s(" GROUP BY ") + kGrupaStavke +
           grupa;
}

}  // namespace

// Starting with an empty record set gives rsLista a value before the first list method runs, and
// the destructor something to close.
clsStavkeIzvoda::clsStavkeIzvoda() : rsLista(RecordSet::napravi({})) {}
clsStavkeIzvoda::~clsStavkeIzvoda() { modStandardneFunkcije::ZatvoriRs(rsLista); }

// Prepares the fields for a new line. The next number is sought among the lines of this statement
// and comes first, so if that query throws, the other fields keep their values. lngZizId is not
// set here; Dodaj takes the statement as its argument.
bool clsStavkeIzvoda::PostaviInicijalneVrednosti(int& zizId) {
    try {
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(kTabela, s("Siz_Red_Br"),
                                                         {{s("Ziz_Id"), zizId}}, true);
        lngPlId = lngFlId = lngKonId = -1;
        lngTupId = 0;
        dblDuguje = dblPotrazuje = 0;
        strNapomena.clear();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Loads the line with its display names and closing text. When the id is not found it returns
// false before any field is changed, so the object still holds the earlier line.
bool clsStavkeIzvoda::PostaviSvojstva(int sizId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const RecordSet rs = Sql::upit(db,
                                       upitStavki(db, Zatvaranje::sveVrste(), QString(),
                                                  s("si.Siz_Id = :Id"), QString(), false),
                                       {{s("Id"), sizId}});
        if (rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngSizId = v("Siz_Id").toInt();
        lngKonId = idIliMinus(v("Kon_Id"));
        lngTupId = idIliMinus(v("Tup_Id"));
        lngZizId = v("Ziz_Id").toInt();
        lngPlId = idIliMinus(v("Pl_Id"));
        lngFlId = idIliMinus(v("Fl_Id"));
        lngRedBr = v("Siz_Red_Br").toInt();
        strPL = DajTekstPolja(v("Pl_Naziv"));
        strFl = DajTekstPolja(v("Fl_Naziv"));
        strKonto = DajTekstPolja(v("Kon_Konto"));
        strTupOznaka = DajTekstPolja(v("Tup_Oznaka"));
        dblDuguje = DajBrojPolja(v("Siz_Duguje"));
        dblPotrazuje = DajBrojPolja(v("Siz_Potrazuje"));
        dblUplDuguje = DajBrojPolja(v("Upl_Duguje"));
        dblUplPotrazuje = DajBrojPolja(v("Upl_Potrazuje"));
        strNapomena = DajTekstPolja(v("Siz_Napomena"));
        // Has to follow the reading of both payment sums, as their total is one of the arguments.
        strZatvorenje = Zatvaranje::tekst(rs, v("Broj_Uplata").toInt(),
                                          dblUplDuguje + dblUplPotrazuje, strZatvorenje);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Loads what Izmeni writes, plus the payment sums. Subqueries do the summing, so no grouping is
// needed. The names of partner, person, account and type and the closing text are not read and
// keep whatever the object held before.
bool clsStavkeIzvoda::PostaviSvojstvaZaIzmenu(int sizId) {
    try {
        const RecordSet rs = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT si.*, (SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Siz_Id = si.Siz_Id) "
              "AS Upl_Duguje, (SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Siz_Id = "
              "si.Siz_Id) AS Upl_Potrazuje FROM Stv_Izv si WHERE si.Siz_Id = :Id"),
            {{s("Id"), sizId}});
        if (rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        lngSizId = v("Siz_Id").toInt();
        lngZizId = v("Ziz_Id").toInt();
        lngPlId = idIliMinus(v("Pl_Id"));
        lngFlId = idIliMinus(v("Fl_Id"));
        lngKonId = idIliMinus(v("Kon_Id"));
        lngTupId = idIliMinus(v("Tup_Id"));
        lngRedBr = v("Siz_Red_Br").toInt();
        dblDuguje = DajBrojPolja(v("Siz_Duguje"));
        dblPotrazuje = DajBrojPolja(v("Siz_Potrazuje"));
        strNapomena = DajTekstPolja(v("Siz_Napomena"));
        dblUplDuguje = DajBrojPolja(v("Upl_Duguje"));
        dblUplPotrazuje = DajBrojPolja(v("Upl_Potrazuje"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Works in two modes. With a statement id it lists all lines of that statement and ignores
// `uslov`. With 0 it goes through the statements of the session's Kom_Id and lists only lines
// whose amounts differ from the sums of their payments.
void clsStavkeIzvoda::NapuniListu(int zizId, const UslovStavkiIzvoda& uslov) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        RecordSet rs;
        if (zizId != 0) {
            rs = Sql::upitOpstimPlanom(db,
                                       upitStavki(db, Zatvaranje::sveVrste(), QString(),
                                                  s("si.Ziz_Id = :Id"), QString(), false),
                                       {{s("Id"), zizId}});
        } else {
            // Condition text and bindings grow together: each placeholder added to w needs its
            // value in v under the same name.
            QString w = s("z.Kom_Id = :KomId");
            Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
            // An unset option means no filter. Once set, either value also excludes lines without
            // a legal entity. True is matched as -1 and false as 0, and COALESCE makes a NULL flag
            // count as false.
            if (uslov.poslovniPartner) {
                w += s(" AND si.Pl_Id IS NOT NULL AND COALESCE(p.Pl_Poslovni_Partner, 0) = :Pp");
                v.push_back({s("Pp"), *uslov.poslovniPartner ? -1 : 0});
            }
            // An invalid date leaves that end of the period open; a valid one is itself included.
            if (uslov.od.isValid()) {
                w += s(" AND z.Ziz_Datum >= :Od");
                v.push_back({s("Od"), uslov.od});
            }
            if (uslov.doDat.isValid()) {
                w += s(" AND z.Ziz_Datum <= :Do");
                v.push_back({s("Do"), uslov.doDat});
            }
            if (uslov.plId) {
                w += s(" AND si.Pl_Id = :Pl");
                v.push_back({s("Pl"), *uslov.plId});
            }
            if (uslov.flId) {
                w += s(" AND si.Fl_Id = :Fl");
                v.push_back({s("Fl"), *uslov.flId});
            }
            const Dijalekt::Motor m = Dijalekt::motor(db);
            // Compares one side of the line with its payments, both rounded to two decimals so
            // that a tiny floating-point remainder does not count as a difference. A line of
            // 100.00 with payments of 60.00 is listed; with 60.00 and 40.00 it is not. Without
            // payments the sum is NULL and is taken as 0.
            const auto razlika = [&](const char* iznos, const char* povezano) -> QString {
                return Dijalekt::zaokruzi(m, s("COALESCE(si.") + QLatin1String(iznos) + s(", 0)"),
                                          2) +
                       s(" <> ") +
                       Dijalekt::zaokruzi(
                           m, s("COALESCE(SUM(u.") + QLatin1String(povezano) + s("), 0)"), 2);
            };
            // The kind "Zima" is left out of the joins, and the query supplies a constant 0 as
            // Zima_Red_Br in its place. The header's number and date are selected as well, so they
            // must also extend the GROUP BY list ahead of HAVING.
            QStringList vrste = Zatvaranje::sveVrste();
            vrste.removeAll(s("Zima"));
            rs = Sql::upit(
                db,
                upitStavki(db, vrste, s(", z.Ziz_Br_Dok, z.Ziz_Datum, 0 AS Zima_Red_Br"), w,
                           s(", z.Ziz_Br_Dok, z.Ziz_Datum HAVING ") +
                               razlika("Siz_Duguje", "Upl_Duguje") + s(" OR ") +
                               razlika("Siz_Potrazuje", "Upl_Potrazuje"),
                           true),
                v);
        }
        // Assigned only after the query has succeeded, so a failure leaves the former list in
        // place.
        rsLista = rs.Clone();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovStavkeIzvoda, kGreskaListe);
    }
}

// A lighter list than NapuniListu: it counts the payments in a subquery, without their sums or
// closing ordinals. Siz_Id as the second sort key fixes the order of lines that share a number.
void clsStavkeIzvoda::NapuniListuZaPrikaz(int& zizId) {
    try {
        rsLista = Sql::upit(modBaza::cnBaza(),
                            s("SELECT si.*, k.Kon_Konto, p.Pl_Naziv, f.FL_PREZIME || ' ' || "
                              "f.FL_IME AS Fl_Naziv, (SELECT COUNT(u.Upl_Id) FROM Uplate u WHERE "
                              "u.Siz_Id = si.Siz_Id) AS Broj_Uplata, t.Tup_Oznaka FROM Stv_Izv si "
                              "LEFT JOIN Pravna_Lica p ON p.Pl_Id = si.Pl_Id LEFT JOIN "
                              "Fizicka_Lica f ON f.Fl_Id = si.Fl_Id LEFT JOIN Konta k ON "
                              "k.Kon_Id = si.Kon_Id LEFT JOIN Tipovi_Uplata t ON t.Tup_Id = "
                              "si.Tup_Id WHERE si.Ziz_Id = :Id ORDER BY si.Siz_Red_Br, si.Siz_Id"),
                            {{s("Id"), zizId}})
                      .Clone();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovStavkeIzvoda, kGreskaListe);
    }
}

namespace {
// A column name cannot be a bound parameter, so `kolona` is pasted into the SQL and must remain a
// literal from the code, as in both callers. Exceptions pass through to them, and they show the
// message.
RecordSet knjiga(const char* kolona, int id) {
    return Sql::upit(modBaza::cnBaza(),
                     s("SELECT si.*, z.Ziz_Br_Dok, z.Ziz_Datum FROM Stv_Izv si INNER JOIN Zag_Izv "
                       "z ON z.Ziz_Id = si.Ziz_Id WHERE si.") +
                         QLatin1String(kolona) + s(" = :Id ORDER BY z.Ziz_Red_Br"),
                     {{s("Id"), id}})
        .Clone();
}
}  // namespace

void clsStavkeIzvoda::NapuniListuZaKnjiguUR(int& zurId) {
    try {
        rsLista = knjiga("Zur_Id", zurId);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Uplate"), kGreskaListe);
    }
}

void clsStavkeIzvoda::NapuniListuZaKnjiguIR(int& zirId) {
    try {
        rsLista = knjiga("Zir_Id", zirId);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Uplate"), kGreskaListe);
    }
}

// Rows here are payments, not statement lines: a line with two payments for the same Pis_Id
// appears twice, with the same statement number and date.
void clsStavkeIzvoda::NapuniListuZaPisma(int& pisId) {
    try {
        rsLista = Sql::upit(modBaza::cnBaza(),
                            s("SELECT u.*, z.Ziz_Br_Dok, z.Ziz_Datum FROM Uplate u INNER JOIN "
                              "Stv_Izv si ON si.Siz_Id = u.Siz_Id INNER JOIN Zag_Izv z ON "
                              "z.Ziz_Id = si.Ziz_Id WHERE u.Pis_Id = :Id ORDER BY z.Ziz_Red_Br"),
                            {{s("Id"), pisId}})
                      .Clone();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Uplate"), kGreskaListe);
    }
}

namespace {
// The values shared by INSERT and UPDATE; the names must match the placeholders in both. A null
// QString is replaced because Qt would bind it as SQL NULL.
Sql::Vezivanja vrednostiStavke(const clsStavkeIzvoda& c, int zizId) {
    return {{s("Ziz"), zizId},
            {s("Pl"), idIliNullStavkeIzvoda(c.lngPlId)},
            {s("Fl"), idIliNullStavkeIzvoda(c.lngFlId)},
            {s("Kon"), idIliNullStavkeIzvoda(c.lngKonId)},
            {s("Tup"), idIliNullStavkeIzvoda(c.lngTupId)},
            {s("Rb"), c.lngRedBr},
            {s("Dug"), c.dblDuguje},
            {s("Pot"), c.dblPotrazuje},
            {s("Nap"), c.strNapomena.isNull() ? s("") : c.strNapomena}};
}
}  // namespace

// Returns the id the database gave the new row, without storing it in lngSizId. The statement
// comes from the argument, not from lngZizId. No transaction is opened here, so a caller that
// needs several lines to succeed together must hold one.
int clsStavkeIzvoda::Dodaj(int& zizId) {
    try {
        const int id =
            Sql::skalar(modBaza::cnBaza(),
                        s("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Fl_Id, Kon_Id, Tup_Id, Siz_Red_Br, "
                          "Siz_Duguje, Siz_Potrazuje, Siz_Napomena) VALUES (:Ziz, :Pl, :Fl, :Kon, "
                          ":Tup, :Rb, :Dug, :Pot, :Nap) RETURNING Siz_Id"),
                        vrednostiStavke(*this, zizId))
                .toInt();
        izvodi::aktivnost(kTabela, 1, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Writes all the columns from the fields, including the statement from lngZizId; a stale lngZizId
// would move the line to another statement. Any count other than one updated row gives -1, so an
// unknown id is reported as a failure.
int clsStavkeIzvoda::Izmeni(int sizId) {
    try {
        Sql::Vezivanja v = vrednostiStavke(*this, lngZizId);
        v.push_back({s("Id"), sizId});
        if (Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Stv_Izv SET Ziz_Id = :Ziz, Pl_Id = :Pl, Fl_Id = :Fl, Kon_Id = "
                          ":Kon, Tup_Id = :Tup, Siz_Red_Br = :Rb, Siz_Duguje = :Dug, "
                          "Siz_Potrazuje = :Pot, Siz_Napomena = :Nap WHERE Siz_Id = :Id"),
                        v) != 1)
            return -1;
        izvodi::aktivnost(kTabela, 2, sizId);
        return sizId;
    } catch (const std::exception&) {
        return -1;
    }
}

// The line is loaded first, while it still exists, so the fields describe it after the deletion.
// The result of that load does not decide whether the deletion goes ahead.
bool clsStavkeIzvoda::Brisi(int sizId) {
    try {
        PostaviSvojstva(sizId);
        const QSqlDatabase db = modBaza::cnBaza();
        // Covers both the deletion and the activity entry; an exception in either skips Potvrdi
        // and returns false.
        Transakcija t(db);
        izvodi::obrisiStavke(db, s("si.Siz_Id = :Id"), sizId);
        izvodi::aktivnost(kTabela, 3, sizId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel

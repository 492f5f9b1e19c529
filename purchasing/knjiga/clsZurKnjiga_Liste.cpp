// The book's lists: the firm's entries with their names and computed amounts, the entries to
// choose from, the entries an advance closed and a supplier's unpaid entries.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/knjiga/KnjigaUlaznih.h"
#include "purchasing/knjiga/UpitZurKnjiga.h"
#include "purchasing/knjiga/clsZurKnjiga.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace purchasing::knjiga {
namespace {

// A table counts as present when it reports at least one column. The fragments below ask this
// first, because one missing table named in a query would fail the whole list.
bool imaTabelu(const QSqlDatabase& db, const char* tabela) {
    return !Sql::kolone(db, QLatin1String(tabela)).isEmpty();
}

// The expression when the table exists, else the stand-in.
QString akoPostoji(const QSqlDatabase& db, const char* tabela, const char* izraz,
                   const char* inace = "0") {
    return QLatin1String(imaTabelu(db, tabela) ? izraz : inace);
}

}  // namespace

// A correlated subquery that needs the outer query to call Zu_Rac z. SUM over no rows gives NULL,
// so COALESCE turns an unpaid invoice into 0, which also lets DajNeplaceneRacune compare it with
// the value.
QString placenoZur(const QSqlDatabase& db) {
    return akoPostoji(db, "Uplate",
                      "COALESCE((SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Zur_Id = "
                      "z.Zur_Id), 0)");
}

// Falls back to NULL, not 0, because the result is a document number shown as text.
QString brojPredracuna(const QSqlDatabase& db) {
    return akoPostoji(db, "Zu_Pred",
                      "(SELECT zp.Zupr_Br_Dok FROM Zu_Pred zp WHERE zp.Zupr_Id = z.Zupr_Id)",
                      "NULL");
}

// Builds five columns with their aliases and no comma at either end, so callers add their own.
// PostaviSvojstva reads them by these names. In the currency amount each link is divided by its
// statement's rate: 11700 paid at 117 counts as 100, and a domestic invoice gives 0.
QString izracunateKolone(const QSqlDatabase& db, Odobreno odobreno) {
    // A statement at rate 0 has no currency amount: its links count in the paid amount only.
    const QString dev =
        imaTabelu(db, "Uplate") && imaTabelu(db, "Stv_Izv") && imaTabelu(db, "Zag_Izv")
            ? s("CASE WHEN z.Zur_Ino = 0 THEN 0 ELSE COALESCE((SELECT SUM(u.Upl_Duguje / "
                "zi.Ziz_Kurs) FROM Uplate u JOIN Stv_Izv st ON st.Siz_Id = u.Siz_Id JOIN Zag_Izv "
                "zi ON zi.Ziz_Id = st.Ziz_Id WHERE u.Zur_Id = z.Zur_Id AND zi.Ziz_Kurs > 0), 0) "
                "END")
            : s("0");
    // Approved amounts are summed without their sign, and the mode decides which lines count. With
    // lines of -300 and 200 in one letter, PoStavci gives 300. PoPismu gives 500 when that
    // letter's Pis_Potrazuje is negative and 0 otherwise.
    const QString pisma =
        imaTabelu(db, "Pisma_Ur") && imaTabelu(db, "Pisma")
            ? s("COALESCE((SELECT SUM(ABS(l.Pur_Iznos)) FROM Pisma_Ur l JOIN Pisma p ON "
                "p.Pis_Id = l.Pis_Id WHERE l.Zur_Id = z.Zur_Id AND ") +
                  (odobreno == Odobreno::PoStavci ? s("l.Pur_Iznos < 0")
                                                  : s("p.Pis_Potrazuje < 0")) +
                  s("), 0)")
            : s("0");
    return placenoZur(db) + s(" AS Zur_Placeno, ") + dev + s(" AS Zur_Placeno_Dev, ") + pisma +
           s(" AS Odobreno, (SELECT COUNT(*) FROM UR_Troskovi t WHERE t.Zur_Id = z.Zur_Id) AS "
             "Broj_Troskova, ") +
           akoPostoji(db, "Zur_Avansi",
                      "COALESCE((SELECT SUM(a.Zura_Iznos) FROM Zur_Avansi a WHERE a.Zur_Id = "
                      "z.Zur_Id), 0)") +
           s(" AS Zatvoreno");
}

// In standard SQL joining with NULL gives NULL, so an invoice from a legal person has no name here
// instead of a lone space. Needs the alias fl.
QString nazivFizickog() { return s("fl.FL_PREZIME || ' ' || fl.FL_IME"); }

// The SQL form of DaLiJeRacunRobni, giving 1 or 0 for each row. If the posting flag is Null its
// comparison is not true, so without items or receipts the row falls to 0.
QString robniZur(const QSqlDatabase& db) {
    return s("CASE WHEN EXISTS (SELECT 1 FROM Su_Rac si WHERE si.Zur_Id = z.Zur_Id)") +
           (imaTabelu(db, "Zu_Pri")
                ? s(" OR EXISTS (SELECT 1 FROM Zu_Pri zp WHERE zp.Zur_Id = z.Zur_Id)")
                : QString()) +
           s(" OR z.Zur_Proknjizeno <> 0 THEN 1 ELSE 0 END");
}

// Finds who entered the invoice from the kind 1 record that Dodaj logs. MIN makes sure that one
// value comes back, since a subquery used as a column may not return several rows.
QString korisnikZur(const QSqlDatabase& db) {
    return akoPostoji(db, "Korisnicke_Aktivnosti",
                      "(SELECT MIN(ka.Kor_Id) FROM Korisnicke_Aktivnosti ka WHERE ka.Ka_Tabela = "
                      "'Zu_Rac' AND ka.Tka_Id = 1 AND ka.Ka_Ident = z.Zur_Id)",
                      "NULL");
}

// The shared FROM part, left without a WHERE so that callers can add joins and conditions. Outer
// joins keep invoices whose links are empty. With the flag set, the town of the natural person is
// used when the legal person gives none; the loader asks for that and the book list does not.
QString izvorSaNazivima(bool mestoFizickog) {
    return s("FROM Zu_Rac z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN "
             "Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Mesta m ON m.Mes_Id = ") +
           (mestoFizickog ? s("COALESCE(pl.Mes_Id, fl.Mes_Id)") : s("pl.Mes_Id")) +
           s(" LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = z.Tur_Id LEFT JOIN Porezi por ON "
             "por.Por_Id = z.Por_Id LEFT JOIN Valute v ON v.Val_Id = z.Val_Id LEFT JOIN "
             "Organizacione_Jedinice oj ON oj.Oj_Id = z.Oj_Id");
}

}  // namespace purchasing::knjiga

namespace {

using namespace purchasing::knjiga;

// The caller's condition as bound parts of the query.
QString uslovKnjige(const UslovZurKnjiga& u, Sql::Vezivanja& v) {
    // Text and bound values have to grow together: each placeholder added here gets its value in
    // v. Every part starts with AND, so the caller must already have a WHERE, and an empty
    // condition adds nothing.
    QString sql;
    if (u.zuprId) {
        sql += s(" AND z.Zupr_Id = :Zupr");
        v.push_back({s("Zupr"), *u.zuprId});
    }
    if (u.bezStavki)
        sql += s(" AND NOT EXISTS (SELECT 1 FROM Su_Rac si WHERE si.Zur_Id = z.Zur_Id)");
    return sql;
}

// Only reports. The lists assign rsLista once their query has returned, so after a failure the
// earlier rows are still there.
void greska(const char* naslov) {
    modOpsti::PrikaziGresku(QLatin1String(naslov), s("Gre{ka pri osve`avanju."));
}

}  // namespace

// The single query behind the three book lists, which differ only in where the tax rate comes from
// and whether the advance columns are added.
void clsZurKnjiga::napuniKnjigu(int porId, const UslovZurKnjiga& uslov, bool avansi) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
        QString gde = s(" WHERE z.Kom_Id = :Kom");
        // Only 0 lifts the filter. The -1 that the loaders leave for a missing rate still applies
        // it, which matters for NapuniListu_Novi because it passes the member lngPorId.
        if (porId != 0) {
            gde += s(" AND (z.Por_Id = :Por OR z.Por_Id IS NULL)");
            v.push_back({s("Por"), porId});
        }
        gde += uslovKnjige(uslov, v);
        // The advance invoices the entry was closed against, each once.
        const auto poAvansima = [&](const char* kolona) {
            // IN is used instead of a join so that an advance closed in two parts is not doubled:
            // one of 1000 closed by rows of 400 and 600 adds 1000, not 2000. Both tables are
            // needed, otherwise the column is 0.
            return imaTabelu(db, "Zua_Rac") && imaTabelu(db, "Zur_Avansi")
                       ? s("COALESCE((SELECT SUM(za.") + QLatin1String(kolona) +
                             s(") FROM Zua_Rac za WHERE za.Zua_Id IN (SELECT a.Zua_Id FROM "
                               "Zur_Avansi a WHERE a.Zur_Id = z.Zur_Id)), 0)")
                       : s("0");
        };
        // Starts with its own comma, because it follows the last fixed column; without advances it
        // is empty and the select list ends there.
        const QString dodatne = avansi ? s(", ") + poAvansima("Zua_Vrednost") +
                                             s(" AS Vrednost_Avansa, ") + poAvansima("Zua_Porez") +
                                             s(" AS Porez_Po_Avansima")
                                       : QString();
        // The year is taken through Dijalekt because database engines extract it differently.
        // Sorting by year first keeps the ordinals, which restart each year, in book order, and
        // the id settles repeated numbers.
        rsLista = Sql::upit(
            db,
            s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, ") + nazivFizickog() +
                s(" AS Fl_Naziv, pl.Pl_PIB, pl.Mes_Id, m.MES_NAZIV AS Mes_Naziv, m.Pod_Id, "
                  "tu.Tur_Oznaka, tu.Tur_NAZIV AS Tur_Naziv, tu.Tur_Odbija_PDV, por.Por_Stopa, "
                  "por.Por_Opis, v.Val_Oznaka, z.Zur_Ino AS Inostrani, ") +
                brojPredracuna(db) + s(" AS Zupr_Br_Dok, ") +
                izracunateKolone(db, Odobreno::PoPismu) + s(", oj.Oj_Oznaka, oj.Oj_Naziv, ") +
                robniZur(db) + s(" AS Robni, ") + korisnikZur(db) + s(" AS Kor_Id, ") +
                akoPostoji(db, "Zag_Nal",
                           "(SELECT zn.Znl_Br_Dok FROM Zag_Nal zn WHERE zn.Znl_Id = z.Znl_Id)",
                           "NULL") +
                s(" AS Znl_Br_Dok") + dodatne + u' ' + izvorSaNazivima(false) + gde +
                s(" ORDER BY ") + Dijalekt::godina(Dijalekt::motor(db), s("z.Zur_Datum")) +
                s(", z.Zur_Red_Br, z.Zur_Id"),
            v);
    } catch (const std::exception&) {
        greska("Knjiga Ulaznih ra~una");
    }
}

void clsZurKnjiga::NapuniListu(int porId, const UslovZurKnjiga& uslov) {
    napuniKnjigu(porId, uslov, false);
}

void clsZurKnjiga::NapuniListu_Novi(const UslovZurKnjiga& uslov) {
    napuniKnjigu(lngPorId, uslov, false);
}

// The flag adds the two advance columns; the rows and their order are those of NapuniListu.
void clsZurKnjiga::NapuniListuZaPoreskiIzvestaj(int porId, const UslovZurKnjiga& uslov) {
    napuniKnjigu(porId, uslov, true);
}

void clsZurKnjiga::NapuniListuZaIzbor(int plId, const UslovZurKnjiga& uslov) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
        QString gde = s(" WHERE z.Kom_Id = :Kom") + uslovKnjige(uslov, v);
        // Zero or less means every supplier. With an id given, invoices from natural persons drop
        // out, since their Pl_Id does not match.
        if (plId > 0) {
            gde += s(" AND z.Pl_Id = :Pl");
            v.push_back({s("Pl"), plId});
        }
        rsLista = Sql::upit(db,
                            s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, ") + nazivFizickog() +
                                s(" AS Fl_Naziv, ") + placenoZur(db) +
                                s(" AS Zur_Placeno FROM Zu_Rac z LEFT JOIN Pravna_Lica pl ON "
                                  "pl.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = "
                                  "z.Fl_Id") +
                                gde + s(" ORDER BY z.Zur_Id"),
                            v);
    } catch (const std::exception&) {
        greska("Knjiga Ulaznih ra~una");
    }
}

void clsZurKnjiga::Izlistaj(const QDateTime& od, const QDateTime& do_, const QDateTime& odKnj,
                            const QDateTime& doKnj, const QDateTime& odPDV,
                            const QDateTime& doPDV) {
    // The ranges are invoice date, posting date and VAT date, in that order. All six arguments
    // have the same type, so a swapped pair would compile and filter by the wrong date.
    SelekcijaKnjigeUR sel;
    sel.dtOd = od;
    sel.dtDo = do_;
    sel.dtOdKnj = odKnj;
    sel.dtDoKnj = doKnj;
    sel.dtOdPDV = odPDV;
    sel.dtDoPDV = doPDV;
    rsLista = knjigaUlaznih::KnjigaLista(sel);
}

// Passing 0 turns off the supplier filter, so the choice covers the whole firm.
void clsZurKnjiga::NapuniListuZaIzborZaZavisneTroskove() { NapuniListuZaIzbor(0); }

void clsZurKnjiga::NapuniListuPoAvansnomRacunu(int zuaId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // The advance invoices come with a later folder: until then no entry was closed by one,
        // and the list has its columns and no rows.
        const bool avansi = !Sql::kolone(db, s("Zur_Avansi")).isEmpty();
        // Both forms of the query return the same columns and bind the same :Zua, so one call
        // serves either. With the table, the closing rows lead, and an invoice closed twice
        // appears twice. The closing row's Por_Id is renamed because z.* already has one, and
        // Por_Stopa follows the closing row's rate. Without the table, 0 = 1 yields no rows.
        rsLista = Sql::upit(
            db,
            (avansi ? s("SELECT z.*, a.Zura_Id, a.Zua_Id, a.Por_Id AS Zura_Por_Id, a.Zura_Iznos, ")
                    : s("SELECT z.*, NULL AS Zura_Id, NULL AS Zua_Id, NULL AS Zura_Por_Id, NULL "
                        "AS Zura_Iznos, ")) +
                s("pl.Pl_Naziv AS PL_NAZIV, ") + nazivFizickog() + s(" AS Fl_Naziv, ") +
                placenoZur(db) + s(" AS Zur_Placeno, ap.Por_Stopa ") +
                (avansi ? s("FROM Zur_Avansi a JOIN Zu_Rac z ON z.Zur_Id = a.Zur_Id")
                        : s("FROM Zu_Rac z")) +
                s(" LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica fl ON "
                  "fl.Fl_Id = z.Fl_Id LEFT JOIN Porezi ap ON ap.Por_Id = ") +
                (avansi ? s("a.Por_Id WHERE a.Zua_Id = :Zua ORDER BY z.Zur_Datum_Knjizenja, "
                            "a.Zura_Id")
                        : s("z.Por_Id WHERE z.Zur_Id = :Zua AND 0 = 1")),
            {{s("Zua"), zuaId}});
    } catch (const std::exception&) {
        greska("Knjiga Ulaznih ra~una");
    }
}

void clsZurKnjiga::DajNeplaceneRacune(int plId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // Kept in a variable because it is used twice: standard SQL does not let WHERE refer to
        // the alias Placeno.
        const QString placeno = placenoZur(db);
        // A value of 1000 with 400 paid is listed; with 1000 or more paid it is not. COALESCE
        // gives entries without a legal person the key 0, so plId 0 collects them, whereas the
        // loaders' -1 would not match.
        rsLista = Sql::upit(
            db,
            s("SELECT z.Zur_Id, z.Zur_Red_Br, z.Zur_Br_Dok, z.Zur_Datum, z.Zur_Vrednost, ") +
                placeno +
                s(" AS Placeno FROM Zu_Rac z WHERE z.Kom_Id = :Kom AND COALESCE(z.Pl_Id, 0) = "
                  ":Pl AND z.Zur_Vrednost > ") +
                placeno + s(" ORDER BY z.Zur_Id"),
            {{s("Kom"), sesija().lngKomId}, {s("Pl"), plId}});
    } catch (const std::exception&) {
        greska("Nepla}eni Ulazni ra~uni");
    }
}

}  // namespace zorel

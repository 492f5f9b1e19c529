/*
 * Loads, saves, deletes and lists incoming invoice headers (Zu_Rac), and recomputes what is
 * derived from their goods: the input VAT, the cost split and the invoice value. Single headers
 * pass through catalogue procedures registered at the end of the file, which must be registered
 * before the first call, while the lists are SQL put together from the shared text pieces at the
 * top. The inherited fields are the working copy of one invoice: ucitaj fills them, Dodaj and
 * Izmeni store them, and the split reads its item count, receipt count and VAT flag from them.
 * Multi-step writes run inside a Transakcija and count only once Potvrdi is reached, so an early
 * return abandons them. Cost types that need the user's choice are to be collected before such a
 * write begins.
 */
#include "purchasing/ulazne/clsZur.h"

#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/GrupeTroskova.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/modLager.h"

#include <exception>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovZur = QStringLiteral("Ulazni ra~un");

QSqlDatabase bazaZur() { return modBaza::cnBaza(); }

// A procedure of the catalogue run on the main connection, joining its transaction; its output,
// its rows into `skup`. A failure reaches the caller.
QVariant pozoviZur(const QString& ime, const ListaParametara& l, RecordSet* skup = nullptr) {
    // Callers that need only the output leave skup null; otherwise the rows are moved out of the
    // call object, which ends with this function.
    PozivProcedure p(bazaZur(), l);
    KatalogProcedura::pozovi(ime, p);
    if (skup) *skup = std::move(p.skup());
    return p.izlaz();
}

// The kinds used in this file are 1 for an add, 2 for a change and 3 for a delete. An id of 0 or
// below writes no entry, so a failed add leaves no trace in the log.
void aktivnostZur(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zu_Rac"), vrsta, sesija().lngKorId, id,
                                                   QString());
}

// The computed columns both lists share: the natural person's name, the linked receipts (all
// and posted) and the items' selling value; the joins they share.
const QString kFlNaziv =
    s("CASE WHEN fl.Fl_Id IS NULL THEN NULL ELSE "
      "COALESCE(fl.Fl_Prezime, '') || ' ' || COALESCE(fl.Fl_Ime, '') END AS Fl_Naziv, ");
// Both counts are tied to the alias z, so any query using them must call Zu_Rac by that name. With
// three linked receipts of which two are posted, Pri is 3 and Pri_Knj is 2. The text ends in a
// comma and needs another column after it.
const QString kPrijemnice =
    s("(SELECT COUNT(*) FROM Zu_Pri p WHERE p.Zur_Id = z.Zur_Id) AS Pri, "
      "(SELECT COUNT(*) FROM Zu_Pri p WHERE p.Zur_Id = z.Zur_Id AND p.Zup_Proknjizeno <> 0) AS "
      "Pri_Knj, ");
// The sum is Null, not 0, for an invoice without items. This piece closes the column list without
// a comma, so a column added after it brings its own leading comma, as kInostrani does.
const QString kProdajna =
    s("(SELECT SUM(s.Sur_Kolicina * s.Sur_Prod_Cen) FROM Su_Rac s WHERE s.Zur_Id = z.Zur_Id) AS "
      "Prodajna_Vrednost ");
// Left joins, because an invoice has a legal entity or a natural person as supplier and may have
// no warehouse; inner joins would drop such invoices from the lists.
const QString kOsobeIMagacin =
    s("LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
      "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
      "LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id ");

// The supplier's name, the location's flags and the counts of what hangs on the invoice.
const QString kZaglavlje =
    s("SELECT z.*, pl.Pl_Naziv, ") + kFlNaziv +
    s("l.Zlg_Naziv, l.Zlg_Veleprodaja, l.Zlg_Finansijski, l.Zlg_Nas_Lager, l.Zlg_Magacini, "
      "l.Zlg_Prod_Cen, mg.Mag_Naziv, v.Val_Naziv, u.Ugo_Naziv, ") +
    kPrijemnice +
    s("(SELECT COUNT(*) FROM Su_Rac s WHERE s.Zur_Id = z.Zur_Id) AS Broj_Stavki, "
      "(SELECT COUNT(*) FROM UR_Troskovi t WHERE t.Zur_Id = z.Zur_Id) AS Broj_Troskova, ") +
    kProdajna;
// Joined from a constant defined above. Constants of one file are initialised in the order they
// are written, so this must stay below kOsobeIMagacin, and likewise kJedan below kPrijemnice and
// kProdajna.
const QString kSpojevi = kOsobeIMagacin + s("LEFT JOIN Valute v ON v.Val_Id = z.Val_Id "
                                            "LEFT JOIN Ugovori u ON u.Ugo_Id = z.Ugo_Id ");
// One invoice's header with the same columns: the names read by key in subqueries of their
// own, so that the statement plans as one table and its location (it is read at every posting).
const QString kJedan =
    s("SELECT z.*, (SELECT pl.Pl_Naziv FROM Pravna_Lica pl WHERE pl.Pl_Id = z.Pl_Id) AS "
      "Pl_Naziv, (SELECT COALESCE(fl.Fl_Prezime, '') || ' ' || COALESCE(fl.Fl_Ime, '') FROM "
      "Fizicka_Lica fl WHERE fl.Fl_Id = z.Fl_Id) AS Fl_Naziv, l.Zlg_Naziv, l.Zlg_Veleprodaja, "
      "l.Zlg_Finansijski, l.Zlg_Nas_Lager, l.Zlg_Magacini, l.Zlg_Prod_Cen, (SELECT mg.Mag_Naziv "
      "FROM Magacini mg WHERE mg.Mag_Id = z.Mag_Id) AS Mag_Naziv, (SELECT v.Val_Naziv FROM "
      "Valute v WHERE v.Val_Id = z.Val_Id) AS Val_Naziv, (SELECT u.Ugo_Naziv FROM Ugovori u "
      "WHERE u.Ugo_Id = z.Ugo_Id) AS Ugo_Naziv, ") +
    kPrijemnice +
    s("(SELECT COUNT(*) FROM Su_Rac s WHERE s.Zur_Id = z.Zur_Id) AS Broj_Stavki, "
      "(SELECT COUNT(*) FROM UR_Troskovi t WHERE t.Zur_Id = z.Zur_Id) AS Broj_Troskova, ") +
    kProdajna;
// A home-country mark of 1 gives ABS(1 - 1) = 0 and a mark of 0 gives ABS(0 - 1) = 1; a place
// without a country counts as home. The subquery starts from Pravna_Lica because kJedan has no pl
// alias to refer to. A supplier without a place gives Null.
const char* kJedanInostrani =
    ", (SELECT ABS(COALESCE(d.Drz_Maticna, 1) - 1) FROM Pravna_Lica pl JOIN Mesta m ON "
    "m.Mes_Id = pl.Mes_Id LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id WHERE pl.Pl_Id = z.Pl_Id) AS "
    "Inostrani ";
// The register's list: only what its rows show and its row test reads; the receipt counts and
// selling values aggregated once over the filtered invoices (`w`, the filter's WHERE).
QString registar(const QString& w) {
    // The filter text is inserted three times, in both aggregates and in the outer query. That
    // works because each of them calls Zu_Rac z, so a filter condition may name only columns of z.
    // Receipt counts fall back to 0 for an invoice without receipts, while the selling value stays
    // Null. The inner join to Zag_Lag leaves out invoices without a location.
    return s("SELECT z.Zur_Id, z.Pl_Id, z.Fl_Id, z.Ugo_Id, z.Zlg_Id, z.Zur_Red_Br, z.Zur_Br_Dok, "
             "z.Zur_Datum, z.Zur_Valuta, z.Zur_Datum_Knjizenja, z.Zur_Vrednost, z.Zur_Porez, "
             "z.Zur_Kurs, z.Zur_Proknjizeno, z.Zur_Proknjizeno_Fin, z.Zur_Storno, z.Zur_PDV, "
             "z.Zur_Ino, pl.Pl_Naziv, ") +
           kFlNaziv +
           s("l.Zlg_Naziv, l.Zlg_Veleprodaja, l.Zlg_Finansijski, l.Zlg_Prod_Cen, mg.Mag_Naziv, "
             "COALESCE(pr.Pri, 0) AS Pri, COALESCE(pr.Pri_Knj, 0) AS Pri_Knj, "
             "st.Prodajna_Vrednost FROM Zu_Rac z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id ") +
           kOsobeIMagacin +
           s("LEFT JOIN (SELECT p.Zur_Id, COUNT(*) AS Pri, SUM(CASE WHEN p.Zup_Proknjizeno <> 0 "
             "THEN 1 ELSE 0 END) AS Pri_Knj FROM Zu_Pri p JOIN Zu_Rac z ON z.Zur_Id = p.Zur_Id") +
           w +
           s(" GROUP BY p.Zur_Id) pr ON pr.Zur_Id = z.Zur_Id LEFT JOIN (SELECT s.Zur_Id, "
             "SUM(s.Sur_Kolicina * s.Sur_Prod_Cen) AS Prodajna_Vrednost FROM Su_Rac s JOIN "
             "Zu_Rac z ON z.Zur_Id = s.Zur_Id") +
           w + s(" GROUP BY s.Zur_Id) st ON st.Zur_Id = z.Zur_Id") + w;
}
// 1 when the supplier's place lies outside the home country; Null for a natural person.
const char* kInostrani =
    ", (SELECT ABS(COALESCE(d.Drz_Maticna, 1) - 1) FROM Mesta m LEFT JOIN Drzave d ON "
    "d.Drz_Id = m.Drz_Id WHERE m.Mes_Id = pl.Mes_Id) AS Inostrani ";

}  // namespace

clsZur::clsZur() = default;
clsZur::~clsZur() { modStandardneFunkcije::ZatvoriRs(rsLista); }

// Foreign and domestic invoices are numbered separately within each year of the posting date. The
// foreign flag is matched as -1, not 1. The number is only a proposal for the entry form, since
// Dodaj takes the final one under a lock.
int clsZur::SledeciRedniBroj(bool inostrani, int godina) {
    using modStandardneFunkcije::Uslov;
    return modStandardneFunkcije::DajSledeciBroj(
        s("Zu_Rac"), s("Zur_Red_Br"),
        {Uslov{s("Zur_Ino"), inostrani ? -1 : 0}, Uslov{s("Zur_Datum_Knjizenja"), godina, true}},
        true);
}

bool clsZur::PostaviInicijalneVrednosti(bool& inostrani) {
    try {
        // The series and today's year, whatever dates the invoice then gets.
        lngRedBr = SledeciRedniBroj(inostrani, Sat::danas().year());
        // -1 stands for not chosen. proveriDobavljaca accepts only ids above 0, so a fresh invoice
        // cannot be saved until a supplier is picked.
        lngPlId = lngFlId = lngZlgId = -1;
        strBrdok = strDelovodniBroj = strBrIzjave = strNapomena = s("");
        // All five dates start as today at midnight, without a time of day.
        const QDateTime danas(Sat::danas(), QTime(0, 0));
        datDatum = datValuta = datDatumKnjizenja = datDatumPDV = datDatIzj = danas;
        dblVrednost = dblPorez = dblRabat = dblZavTr = 0;
        blnKnj = false;
        lngRbrKalk = 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The fields are assigned only after a row has been found and converted, so a failed read returns
// false with the previous invoice still in the object.
bool clsZur::ucitaj(int zurId, bool inostrani) {
    try {
        RecordSet rs;
        pozoviZur(s("s_Zu_Rac_Vidi"),
                  {parametri::ceo("@ZurId", zurId), parametri::logicki("@Inostrani", inostrani)},
                  &rs);
        if (!rs.IsOpen() || rs.Eof()) return false;
        // Only the UlazniRacun part of the object is replaced. The columns that the view adds,
        // such as names and flags of the location, are reached through rsJedno.
        static_cast<UlazniRacun&>(*this) = zapis::izReda(rs, kUlazniRacun);
        rsJedno = rs;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZur::PostaviSvojstva(int zurId) { return ucitaj(zurId, false); }
// Differs from PostaviSvojstva only in asking for the Inostrani column, which is then found in
// rsJedno.
bool clsZur::PostaviSvojstvaZaOsvezavanjeNakonIzmeneStavke(int zurId) {
    return ucitaj(zurId, true);
}

void clsZur::NapuniListu(const UslovZur& u) {
    lista(
        [](const QString& w) -> QString {
            // The inner join to Zag_Lag keeps invoices without a location out of this list,
            // although PostaviSvojstva can still load one, as the view joins the location loosely.
            return kZaglavlje + s(kInostrani) +
                   s("FROM Zu_Rac z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id ") + kSpojevi + w;
        },
        u);
}

void clsZur::NapuniListuRegistra(const UslovZur& u) { lista(registar, u); }

// The filter is built once and handed to `upit`, which decides where and how often it appears;
// NapuniListu uses it once, the register three times. The firm's condition is always present, and
// each filled field of UslovZur adds one more. The SQL consists of fixed fragments, with the
// values bound by name.
void clsZur::lista(const std::function<QString(const QString&)>& upit, const UslovZur& u) {
    try {
        QString sql = s(" WHERE z.Kom_Id = :KomId");
        Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
        // The name passed as `ime` must match the placeholder inside `izraz`, since the text and
        // its value are added separately.
        const auto uslov = [&](const char* izraz, const char* ime, const QVariant& x) {
            sql += s(" AND ") + QLatin1String(izraz);
            v.push_back({QLatin1String(ime), x});
        };
        // Compared with 0 instead of 1, because a true flag can be stored as -1, as with Zur_Ino.
        const auto zastava = [&](const char* kolona, bool b) {
            sql += s(" AND ") + QLatin1String(kolona) + (b ? s(" <> 0") : s(" = 0"));
        };
        // Times of day are cut off at both ends. The upper limit is the start of the following day
        // and is excluded, so an end on the 30th at 14:30 still takes in an invoice of the 30th at
        // 23:00.
        if (u.od) uslov("z.Zur_Datum >= :Od", "Od", u.od->date().startOfDay());
        if (u.doDatuma)
            uslov("z.Zur_Datum < :Do", "Do", u.doDatuma->date().addDays(1).startOfDay());
        if (u.knjOd)
            uslov("z.Zur_Datum_Knjizenja >= :KnjOd", "KnjOd", u.knjOd->date().startOfDay());
        if (u.knjDo)
            uslov("z.Zur_Datum_Knjizenja < :KnjDo", "KnjDo",
                  u.knjDo->date().addDays(1).startOfDay());
        if (u.zurId) uslov("z.Zur_Id = :ZurId", "ZurId", *u.zurId);
        // The year here is that of the invoice date, while the ordinal numbers run by the year of
        // the posting date. Year N runs from 1 January of N up to, but not including, 1 January of
        // N + 1.
        if (u.godina) {
            uslov("z.Zur_Datum >= :GodOd", "GodOd", QDate(*u.godina, 1, 1).startOfDay());
            uslov("z.Zur_Datum < :GodDo", "GodDo", QDate(*u.godina + 1, 1, 1).startOfDay());
        }
        if (u.plId) uslov("z.Pl_Id = :PlId", "PlId", *u.plId);
        if (u.flId) uslov("z.Fl_Id = :FlId", "FlId", *u.flId);
        if (u.zlgId) uslov("z.Zlg_Id = :ZlgId", "ZlgId", *u.zlgId);
        if (u.ino) zastava("z.Zur_Ino", *u.ino);
        if (u.proknjizeno) zastava("z.Zur_Proknjizeno", *u.proknjizeno);
        if (u.proknjizenoFin) zastava("z.Zur_Proknjizeno_Fin", *u.proknjizenoFin);
        // The order is added after the builder has run, because the filter may sit inside
        // subqueries. Year comes before ordinal since the numbers start again each year.
        sql = upit(sql) + s(" ORDER BY ") +
              Dijalekt::godina(Dijalekt::motor(bazaZur()), s("z.Zur_Datum")) + s(", z.Zur_Red_Br");
        // Assigned only when the query succeeds, so after an error message the former rows remain
        // in rsLista.
        rsLista = Sql::upit(bazaZur(), sql, v);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZur, s("Gre{ka pri osve`avanju."));
    }
}

void clsZur::NapuniListuZaKnjigu() {
    try {
        // The bank statement lines belong to a later folder: their payments count when their
        // table links invoices.
        const bool izvodi = Sql::kolone(bazaZur(), s("Stv_Izv")).contains(s("Zur_Id"));
        // The expression is used twice, for the paid amount and for the difference. Its COALESCE
        // keeps the difference from becoming Null when there are no payments: a value of 1000
        // gives 1000 left with none paid and 750 with 250 paid. Without the linking column, the
        // constant 0 keeps the result's columns the same.
        const QString placeno =
            izvodi ? s("COALESCE((SELECT SUM(i.Siz_Duguje) FROM Stv_Izv i WHERE i.Zur_Id = "
                       "z.Zur_Id), 0)")
                   : s("0");
        // The inner join to Pravna_Lica limits this list to suppliers that are legal entities.
        rsLista = Sql::upit(bazaZur(),
                            s("SELECT z.Zur_Id, z.Zur_Red_Br, z.Zur_Br_Dok, z.Zur_Datum, "
                              "z.Zur_Valuta AS ZUR_DAT_VAL, pl.Pl_Naziv, z.Zur_Vrednost, ") +
                                placeno + s(" AS Siz_Duguje, z.Zur_Vrednost - ") + placeno +
                                s(" AS Razlika FROM Zu_Rac z JOIN Pravna_Lica pl ON pl.Pl_Id = "
                                  "z.Pl_Id WHERE z.Kom_Id = :KomId ORDER BY z.Zur_Datum, "
                                  "z.Zur_Red_Br"),
                            {{s("KomId"), sesija().lngKomId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZur, s("Gre{ka pri osve`avanju."));
    }
}

void clsZur::NapuniListuZaPrenosPodatakaUAgenciju(const QDateTime& od, const QDateTime& doD) {
    try {
        // Takes invoices that are posted to stock, or have no location and so no stock posting to
        // wait for, and that are not yet posted financially. A supplier with an empty or blank
        // Pl_PIB is left out. Both dates are whole days, the last one included.
        rsLista = Sql::upit(
            bazaZur(),
            s("SELECT z.*, pl.Pl_Naziv FROM Zu_Rac z JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
              "WHERE z.Kom_Id = :KomId AND (z.Zur_Proknjizeno <> 0 OR z.Zlg_Id IS NULL) AND "
              "z.Zur_Proknjizeno_Fin = 0 AND COALESCE(TRIM(pl.Pl_PIB), '') <> '' AND "
              "z.Zur_Datum_Knjizenja >= :Od AND z.Zur_Datum_Knjizenja < :Posle ORDER BY ") +
                Dijalekt::godina(Dijalekt::motor(bazaZur()), s("z.Zur_Datum_Knjizenja")) +
                s(", z.Zur_Red_Br"),
            {{s("KomId"), sesija().lngKomId},
             {s("Od"), od.date().startOfDay()},
             {s("Posle"), doD.date().addDays(1).startOfDay()}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZur, s("Gre{ka pri osve`avanju."));
    }
}

void clsZur::DajNeplaceneRacune(int plId) {
    try {
        // The payment links belong to a later folder: counted when their table exists.
        const bool uplate = Sql::kolone(bazaZur(), s("Uplate")).contains(s("Zur_Id"));
        const QString placeno =
            uplate ? s("COALESCE((SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Zur_Id = "
                       "z.Zur_Id), 0)")
                   : s("0");
        // A plId below 1 lists all suppliers. The comparison is strict, so an invoice of 1000 with
        // 1000 paid is left out and one with 999 paid stays. An invoice of negative value without
        // payments is left out too, since -50 is not above 0.
        rsLista = Sql::upit(bazaZur(),
                            s("SELECT z.Zur_Id, z.Zur_Red_Br, z.Zur_Br_Dok, z.Zur_Datum, "
                              "z.Zur_Vrednost, ") +
                                placeno +
                                s(" AS Placeno FROM Zu_Rac z WHERE z.Kom_Id = :KomId AND (:Pl < 1 "
                                  "OR z.Pl_Id = :Pl) AND z.Zur_Vrednost > ") +
                                placeno + s(" ORDER BY z.Zur_Datum, z.Zur_Red_Br"),
                            {{s("KomId"), sesija().lngKomId}, {s("Pl"), plId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZur, s("Gre{ka pri osve`avanju."));
    }
}

// One of the two kinds of supplier is enough. The message is shown here, which is why Dodaj and
// Izmeni return 0 for this case and -1 for other failures: a caller need not show a second message
// for 0.
bool clsZur::proveriDobavljaca() {
    if (lngPlId > 0 || lngFlId > 0) return true;
    modOpsti::PrikaziGresku(kNaslovZur, s("Dobavlja~ je obavezan za unos!"));
    return false;
}

int clsZur::Dodaj() {
    if (!proveriDobavljaca()) return 0;
    try {
        // Taking the number and inserting the invoice share one transaction. lngRedBr goes in as
        // the wanted number and comes back as the one to store, so after a failed insert the field
        // may already differ from what the user entered.
        Transakcija t;
        // The firm's invoices of the series posted in the year of the invoice date, under the
        // scope's lock.
        lngRedBr = RedniBroj::Uzmi({.tabela = s("Zu_Rac"),
                                    .kolona = s("Zur_Red_Br"),
                                    .serija = {{s("Zur_Ino"), blnInostrani ? -1 : 0}},
                                    .kolonaDatuma = s("Zur_Datum_Knjizenja"),
                                    .godina = datDatum.date().year()},
                                   lngRedBr, blnPonovljenRedniBroj);
        // The firm and the receipt date are not among the declared fields, so they are appended by
        // hand. Their names must agree with the extra columns registered for s_Zu_Rac_Dodaj. The
        // receipt date is filled from the posting date.
        const int id =
            pozoviZur(
                s("s_Zu_Rac_Dodaj"),
                dokument::parametri(static_cast<const UlazniRacun&>(*this), kUlazniRacun, true)
                    << parametri::firma() << parametri::datum("@DatumPrijema", datDatumKnjizenja))
                .toInt();
        aktivnostZur(1, id);
        t.Potvrdi();
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Writes the fields as they stand, with no checks and no transaction of its own. Izmeni takes only
// a result of 1 as success.
int clsZur::upisi(int zurId) {
    return pozoviZur(s("s_Zu_Rac_Izmeni"),
                     dokument::parametriIzmene(static_cast<const UlazniRacun&>(*this), kUlazniRacun,
                                               parametri::ceo("@ZurId", zurId)))
        .toInt();
}

int clsZur::Izmeni(int zurId, const TipoviNeodbitnih& tipovi) {
    if (!proveriDobavljaca()) return 0;
    try {
        // The header and the items rescaled to a new rate stand or fall together.
        Transakcija t;
        // Read before upisi overwrites the row; afterwards the old rate and the old VAT flag could
        // no longer be compared with the new ones.
        const RecordSet staro =
            Sql::upit(bazaZur(), s("SELECT Zur_Kurs, Zur_PDV FROM Zu_Rac WHERE Zur_Id = :Id"),
                      {{s("Id"), zurId}});
        if (staro.Eof()) return -1;
        if (upisi(zurId) != 1) return -1;
        const double stariKurs = DajBrojPolja(staro.value(0));
        const bool kurs = dblKurs != stariKurs;
        // The items' prices follow the ratio of the rates: a purchase price of 200 entered at rate
        // 100 becomes 220 at rate 110. This step also rebuilds the split, so when only the rate
        // has changed, the input VAT is all that is left to recompute below.
        if (kurs) clsSur().ObradaPromeneKursa(zurId, stariKurs, dblKurs);
        // The totals that follow the VAT flag and the rate: the input VAT, and with the flag the
        // split with the header's value.
        if (DajLogickoPolja(staro.value(1)) != blnPDV) {
            // A second object is used because PostaviSvojstva would overwrite this one's fields.
            // The order matters: the tax is stored first, then the header is read again with the
            // new flag and counts, and the split is formed from those. Passing `tipovi` keeps the
            // chooser form from opening inside this transaction.
            clsZur z;
            if (!z.IzracunajPorez(zurId) || !z.PostaviSvojstva(zurId) ||
                !z.obnoviRaspodelu(zurId, z.lngBrojStavki > 0, z.lngPri > 0, true, &tipovi))
                return -1;
        } else if (kurs && !IzracunajPorez(zurId)) {
            return -1;
        }
        t.Potvrdi();
        // Logged after the commit, so a change that was abandoned leaves no entry.
        aktivnostZur(2, zurId);
        return zurId;
    } catch (const std::exception&) {
        return -1;
    }
}

// A refusal and an error both give false, without a message. The checks run before the transaction
// is opened: posted to stock, posted financially, used as a cost of another invoice, paid.
bool clsZur::Brisi(int zurId) {
    try {
        if (modLager::JeProknjizen(s("UR"), s("Zu_Rac"), s("Zur_Proknjizeno"), s("Zur_Id"), zurId))
            return false;
        const Sql::Vezivanja id{{s("Id"), zurId}};
        const QSqlDatabase db = bazaZur();
        if (Sql::skalar(db, s("SELECT Zur_Proknjizeno_Fin FROM Zu_Rac WHERE Zur_Id = :Id"), id)
                .toInt() != 0)
            return false;
        // These rows use this invoice as the cost of some goods invoice, so deleting it would
        // leave them pointing at nothing. Rows in which it is the goods invoice itself do not
        // block; the delete procedure removes them.
        if (Sql::skalar(db, s("SELECT COUNT(*) FROM Zavisni_Troskovi WHERE Zur_Id_Trosak = :Id"),
                        id)
                .toInt() > 0)
            return false;
        // The column is looked up first, and the && then skips the count when it does not exist,
        // because the query would fail on it.
        if (Sql::kolone(db, s("Uplate")).contains(s("Zur_Id")) &&
            Sql::skalar(db, s("SELECT COUNT(*) FROM Uplate WHERE Zur_Id = :Id"), id).toInt() > 0)
            return false;
        Transakcija t;
        pozoviZur(s("s_Zu_Rac_Brisi"), {parametri::ceo("@ZurId", zurId)});
        t.Potvrdi();
        aktivnostZur(3, zurId);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Compares the stored flag with the one in the object, so it has to be asked before Izmeni, after
// which the two agree. A true result tells the caller that the split will be re-formed and that
// cost types may be needed beforehand.
bool clsZur::MenjaPDV(int zurId) const {
    return DajLogickoPolja(Sql::skalar(bazaZur(),
                                       s("SELECT Zur_PDV FROM Zu_Rac WHERE Zur_Id = :Id"),
                                       {{s("Id"), zurId}})) != blnPDV;
}

bool clsZur::IzracunajPorez(int zurId) {
    try {
        // The tax of each goods group to the cent, as the split stores it and the ledger books
        // it: the linked receipts that carry VAT, else the invoice's own items when it carries
        // VAT and has its location.
        const auto zbir = [](const std::vector<GrupeTroskova::Grupa>& grupe) {
            // Each group's tax is summed as `iznos` gives it, and the final rounding only removes
            // the binary residue of adding cents. VAT is requested as true regardless of the
            // header's flag, which is tested separately before the items are used.
            double p = 0;
            for (const GrupeTroskova::Grupa& g : grupe) p += GrupeTroskova::iznos(g, true).porez;
            return ZaokruziNaParno(p, 2);
        };
        // Receipts come first, and the invoice's own items are read only if the receipts give 0;
        // the two sources are not added together.
        double porez = zbir(GrupeTroskova::izPrijemnica(bazaZur(), zurId));
        // The inner join yields no row for an invoice without a location, which reads as 0 here,
        // so its tax stays 0 just as with the VAT flag off.
        if (porez == 0 &&
            DajBrojPolja(Sql::skalar(bazaZur(),
                                     s("SELECT z.Zur_PDV FROM Zu_Rac z JOIN Zag_Lag l ON "
                                       "l.Zlg_Id = z.Zlg_Id WHERE z.Zur_Id = :Id"),
                                     {{s("Id"), zurId}})) != 0)
            porez = zbir(GrupeTroskova::izStavki(bazaZur(), zurId));
        // Only the table is updated. The dblPorez of the object keeps its old value until the
        // invoice is loaded again.
        Sql::izvrsi(bazaZur(), s("UPDATE Zu_Rac SET Zur_Porez = :P WHERE Zur_Id = :Id"),
                    {{s("P"), porez}, {s("Id"), zurId}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The cost type for a non-deductible group's goods-type mark: the book's, else the user's
// choice (after the message); below 1 when none.
int neodbitniTip(const QString& oznaka) {
    // Can stop and wait for the user in a modal form, so it belongs before a transaction, not
    // inside one. A form closed without a choice, or one that could not be created, ends in 0
    // after a second message.
    int turId = clsTipUlaznogRacuna().NadjiNeodbitniTurIdPoOznaci(oznaka);
    if (turId >= 1) return turId;
    modOpsti::PrikaziGresku(
        s("UR"), s("Molimo Vas da defini{ete/odaberete tip tro{ka za robu sa neodbitnim PDV-om."));
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Tip_Izbor")));
    if (f) {
        Modalno::PrikaziModalno(f.get());
        // The form hands back its choice as the dynamic property Tur_Id; a property that was not
        // set converts to 0.
        turId = f->property("Tur_Id").toInt();
    }
    if (turId >= 1) return turId;
    modOpsti::PrikaziGresku(s("UR"),
                            s("Niste odabrali tip tro{kai ra~un nije ispravno zaklju~en."));
    return 0;
}

// Used both when a choice is stored and when it is looked up, so that marks differing only in case
// or outer spaces, such as a1 and A1 with a trailing space, share one answer.
QString kljucOznake(const QString& oznaka) { return oznaka.trimmed().toUpper(); }

// A non-deductible group's cost type from the types chosen before, else the book's.
int izabraniTip(const TipoviNeodbitnih& tipovi, const QString& oznaka) {
    // An entry found in the map wins even when its value is 0, which records that the user was
    // asked and chose nothing; that group then gets no row. The exception is raised only for a
    // mark that is missing from the map and unknown to the book.
    if (const auto i = tipovi.find(kljucOznake(oznaka)); i != tipovi.end()) return i->second;
    const int turId = clsTipUlaznogRacuna().NadjiNeodbitniTurIdPoOznaci(oznaka);
    if (turId >= 1) return turId;
    throw NedostajeTipTroska(oznaka);
}

}  // namespace

// A blank mark is spelled out in words, so the message does not end in empty brackets.
NedostajeTipTroska::NedostajeTipTroska(const QString& oznaka)
    : Greska(s("UR"), s("Nije odabran tip tro{ka za robu sa neodbitnim PDV-om (oznaka vrste "
                        "robe: ") +
                          (oznaka.trimmed().isEmpty() ? s("bez oznake") : oznaka.trimmed()) +
                          s(").")) {}

// Reloads the header first, because the counts and the VAT flag decide the source and the amounts;
// unsaved edits in the object are lost. Own items take precedence over linked receipts. This form
// may open the chooser, so it should not be called inside a transaction.
bool clsZur::IzracunajTroskove(int zurId) {
    if (!PostaviSvojstva(zurId)) return false;
    return obnoviRaspodelu(zurId, lngBrojStavki > 0, lngPri > 0, false);
}

// The same computation for a caller already inside a write: a mark without a type raises
// NedostajeTipTroska instead of opening a form.
bool clsZur::IzracunajTroskove(int zurId, const TipoviNeodbitnih& tipovi) {
    if (!PostaviSvojstva(zurId)) return false;
    return obnoviRaspodelu(zurId, lngBrojStavki > 0, lngPri > 0, false, &tipovi);
}

// Raises when the invoice cannot be read, since an empty map is a valid answer meaning nothing had
// to be chosen. Loading replaces the object's fields, so an object holding unsaved edits should
// not be used for this.
TipoviNeodbitnih clsZur::IzaberiTipoveTroskova(int zurId, int prebacenaPrijemnica) {
    if (!PostaviSvojstva(zurId)) throw Greska(s("UR"), s("Ulazni ra~un nije pro~itan."));
    TipoviNeodbitnih tipovi;
    // The source is picked by the same rule as in obnoviRaspodelu, so that the marks asked about
    // here are those the split will look up later.
    const std::vector<GrupeTroskova::Grupa> grupe =
        lngBrojStavki > 0 ? GrupeTroskova::izStavki(bazaZur(), zurId)
                          : GrupeTroskova::izPrijemnica(bazaZur(), zurId, prebacenaPrijemnica);
    // Each mark is asked about once, however many tax rates its groups cover. A refusal is kept as
    // 0, and the question is not repeated for the next group with that mark.
    for (const auto& g : grupe)
        if (!g.odbijaPDV && !tipovi.contains(kljucOznake(g.trOznaka)))
            tipovi[kljucOznake(g.trOznaka)] = neodbitniTip(g.trOznaka);
    return tipovi;
}

// Replaces the goods part of the split in one transaction. It relies on blnPDV already being that
// of invoice zurId, so callers load the header first. With neither items nor receipts it returns
// true and leaves existing rows and value as they are.
bool clsZur::obnoviRaspodelu(int zurId, bool izStavki, bool izPrijemnica, bool saberi,
                             const TipoviNeodbitnih* izabrani) {
    try {
        std::vector<GrupeTroskova::Grupa> grupe;
        if (izStavki)
            grupe = GrupeTroskova::izStavki(bazaZur(), zurId);
        else if (izPrijemnica)
            grupe = GrupeTroskova::izPrijemnica(bazaZur(), zurId);
        else
            return true;
        // The cost types are settled before anything is written; a caller inside a write of
        // its own passes them, asked before it (IzaberiTipoveTroskova): no chooser waits inside
        // a transaction.
        std::vector<int> tipovi;
        // Built in step with `grupe`, so index i refers to the same group in both. Deductible
        // groups get 0, as they are stored by goods type and need no cost type. A null `izabrani`
        // means the user may be asked.
        for (const auto& g : grupe)
            tipovi.push_back(g.odbijaPDV ? 0
                             : izabrani  ? izabraniTip(*izabrani, g.trOznaka)
                                         : neodbitniTip(g.trOznaka));
        // The order of delete, sum and insert matters: summing before the delete would count the
        // old goods rows again, and summing after the inserts would count the new ones twice. With
        // 50 entered by hand and groups of 100 and 200, the value becomes 350.
        Transakcija t;
        // Goods rows and the rows made for non-deductible groups go; hand-entered rows stay.
        Sql::izvrsi(bazaZur(),
                    s("DELETE FROM UR_Troskovi WHERE Zur_Id = :Id AND (COALESCE(Tr_Id, 0) > 0 OR "
                      "Tur_Id IN (SELECT Tur_Id FROM Tipovi_Ulaznih_Racuna WHERE "
                      "Tur_Neodbitni_Tr_Oznaka IS NOT NULL AND Tur_Odbija_PDV = 0))"),
                    {{s("Id"), zurId}});
        // The rows entered by hand stay in the invoice's value.
        const double rucni = modStandardneFunkcije::DajBrojPolja(
            Sql::skalar(bazaZur(), s("SELECT SUM(Ut_Iznos) FROM UR_Troskovi WHERE Zur_Id = :Id"),
                        {{s("Id"), zurId}}));
        clsTroskovi tr;
        double ukupno = 0;
        bool upisano = false;
        for (size_t i = 0; i < grupe.size(); ++i) {
            const auto& g = grupe[i];
            const GrupeTroskova::Iznos iz = GrupeTroskova::iznos(g, blnPDV);
            // A deductible group is written with its goods type and cost type 0, a non-deductible
            // one with its cost type and goods type 0. The delete above recognises the first by
            // Tr_Id and the second by the mark on its cost type, so both forms are needed for the
            // next rebuild.
            const bool pisati = g.odbijaPDV || tipovi[i] > 0;
            // Dodaj has already reported its error when it returns 0. Leaving here without Potvrdi
            // also abandons the delete, so the old split remains.
            if (pisati && tr.Dodaj(zurId, tipovi[i], g.odbijaPDV ? g.trId : 0, 0, g.porId, iz.iznos,
                                   iz.porez) <= 0)
                return false;
            upisano = upisano || pisati;
            ukupno += iz.iznos;
        }
        // Every group counts, with its row or without one (no cost type for its mark), and so
        // do the rows entered by hand. With a row written the totalling sets the value itself,
        // by the same rule.
        if (ukupno != 0 && !(saberi && upisano))
            Sql::izvrsi(bazaZur(), s("UPDATE Zu_Rac SET Zur_Vrednost = :V WHERE Zur_Id = :Id"),
                        {{s("V"), ZaokruziNaParno(ukupno + rucni, 2)}, {s("Id"), zurId}});
        // Runs after the rows are written because it totals them. When it was asked for but no row
        // was written, the value has been set by the update above first.
        if (saberi && !clsZurKnjiga().SabiranjeTroskova(zurId)) return false;
        t.Potvrdi();
        // The field follows the table only after the commit. A total of 0 keeps the former value,
        // matching the update that was skipped for it.
        dblVrednost = ukupno != 0 ? ZaokruziNaParno(ukupno + rucni, 2) : dblVrednost;
        return true;
    } catch (const NedostajeTipTroska&) {
        // Must stand before the general handler, which would turn it into a plain false and lose
        // the mark that the caller needs for its message.
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// Returns the id of the new receipt, 0 when there is no invoice to copy, and -1 on a failure. The
// receipt, its link to the invoice and its items share one transaction, so a failure at a single
// item abandons the whole copy.
int clsZur::IskopirajRacunUPrijemnicu(int zurId) {
    if (zurId == 0) return 0;
    try {
        if (!PostaviSvojstva(zurId)) return -1;
        Transakcija t;
        clsZak zak;
        bool ino = false;
        // Defaults come first so that the header values copied below replace them; in the other
        // order they would be wiped out.
        if (!zak.PostaviInicijalneVrednosti(ino)) return -1;
        // A natural-person supplier stays the receipt's supplier.
        zak.lngPlId = lngPlId;
        zak.lngFlId = lngFlId;
        zak.lngPlIdProizvodjac = 0;
        zak.lngZlgId = lngZlgId;
        zak.lngMagId = lngMagId;
        zak.lngRedBr = lngRedBr;
        zak.strBrdok = strBrdok;
        zak.datDatum = datDatum;
        zak.datDatumPrijema = datDatumKnjizenja;
        zak.dblVrednost = dblVrednost;
        zak.strNapomena = strNapomena;
        zak.blnPDV = blnPDV;
        // The receipt has to exist before the link and the items, since both need its id.
        int zupId = zak.Dodaj();
        if (zupId <= 0) return -1;
        Sql::izvrsi(bazaZur(), s("UPDATE Zu_Pri SET Zur_Id = :Zur WHERE Zup_Id = :Zup"),
                    {{s("Zur"), zurId}, {s("Zup"), zupId}});
        clsSur sur;
        int id = zurId;
        // NapuniListu takes its argument by non-const reference, hence the copy of zurId. It shows
        // an error instead of raising it, so the open state of the list is checked afterwards.
        sur.NapuniListu(id);
        if (!sur.rsLista.IsOpen()) return -1;
        // The loop walks a record set of its own, while `sur` is loaded again for each item and
        // lends its fields to the copy.
        RecordSet stavke = sur.rsLista;
        for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
            if (!sur.PostaviSvojstva(stavke.value(s("Sur_Id")).toInt())) return -1;
            clsSak sak;
            sak.lngZupId = zupId;
            sak.lngRobId = sur.lngRobId;
            sak.lngPorId = sur.lngPorId;
            sak.lngRedBr = sur.lngRedBr;
            sak.dblKolicina = sur.dblKolicina;
            sak.dblNabCen = sur.dblNabCen;
            sak.dblNetoCen = sur.dblNetoCen;
            sak.dblProdCen = sur.dblProdCen;
            sak.dblRabat = sur.dblRabat;
            sak.dblVrednost = sur.dblVrednost;
            // The item is added to obtain its id and then saved again from the same fields. Izmeni
            // must give back that very id; another result counts as a failure.
            const int supId = sak.Dodaj(zupId);
            if (supId <= 0 || sak.Izmeni(supId) != supId) return -1;
        }
        t.Potvrdi();
        return zupId;
    } catch (const std::exception&) {
        return -1;
    }
}

void clsZur::SabiranjeTroskova(int zurId) { clsZurKnjiga().SabiranjeTroskova(zurId); }

namespace purchasing::ulazne {

// The header's add and change from its declaration; the view with the names and counts (and,
// asked, whether the supplier is foreign); the delete of the invoice with what hangs on it.
void registrujProcedureRacuna() {
    namespace pp = ParametriProcedure;
    // The procedures take their columns from the same declaration that Dodaj and Izmeni use to
    // build their parameters, so a field added to kUlazniRacun reaches both sides. The two columns
    // outside it are described by hand and belong only to the insert.
    const std::vector<dokument::OpisPolja> polja = dokument::opisi(kUlazniRacun);
    dokument::OpisPolja firma, prijem;
    firma.parametar = s("KomId");
    firma.vrsta = zapis::Vrsta::Broj;
    firma.ceo = true;
    prijem.parametar = s("DatumPrijema");
    prijem.vrsta = zapis::Vrsta::Datum;
    dokument::registrujDodaj(s("s_Zu_Rac_Dodaj"), kTabelaUlaznogRacuna, polja,
                             {{s("Kom_Id"), s(":KomId"), {firma}},
                              {s("Zur_Datum_Prijema"), s(":DatumPrijema"), {prijem}}});
    dokument::registrujIzmeni(s("s_Zu_Rac_Izmeni"), kTabelaUlaznogRacuna, polja);
    // The location is joined loosely here, so an invoice without one can still be opened.
    KatalogProcedura::registruj(s("s_Zu_Rac_Vidi"), [](PozivProcedure& p) {
        // The extra column fits between kJedan and FROM because kJedan ends without a comma and
        // the addition starts with one.
        const bool inostrani = p.p(s("@Inostrani")).toBool();
        p.vratiSkup(p.upit(kJedan + (inostrani ? s(kJedanInostrani) : QString()) +
                               s("FROM Zu_Rac z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
                                 "WHERE z.Zur_Id = :ZurId"),
                           {pp::ceo(p, "ZurId")}));
    });
    // Opens no transaction itself; clsZur::Brisi holds one around the call, without which a
    // failure halfway would leave a partly deleted invoice.
    KatalogProcedura::registruj(s("s_Zu_Rac_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja id{{s("Id"), p.pInt(s("@ZurId"))}};
        int obrisano = 0;
        // Serial-number movements go first, because they are found through the items that the
        // second statement removes. They are limited to document UR, as Sbp_Ident alone does not
        // say which kind of document an item id belongs to. Linked receipts and other invoices'
        // split rows survive and only lose their reference.
        for (const char* sql :
             {"DELETE FROM Serijski_Brojevi_Promene WHERE Sbp_Ident IN (SELECT Sur_Id FROM Su_Rac "
              "WHERE Zur_Id = :Id) AND Dok_Id IN (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = "
              "'UR')",
              "DELETE FROM Su_Rac WHERE Zur_Id = :Id", "DELETE FROM UR_Troskovi WHERE Zur_Id = :Id",
              "UPDATE UR_Troskovi SET Zur_Id_Ino = NULL WHERE Zur_Id_Ino = :Id",
              "DELETE FROM Zavisni_Troskovi WHERE Zur_Id = :Id",
              "UPDATE Zu_Pri SET Zur_Id = NULL WHERE Zur_Id = :Id",
              "DELETE FROM Zu_Rac WHERE Zur_Id = :Id",
              "DELETE FROM Dnevnik WHERE Dnev_Dok = 'UR' AND Dnev_Ident = :Id"}) {
            const int n = p.izvrsi(QLatin1String(sql), id);
            // The output counts only the header row: 1 when the invoice existed, 0 when it did
            // not, however many dependent rows were removed.
            if (QLatin1String(sql).startsWith(QLatin1String("DELETE FROM Zu_Rac"))) obrisano = n;
        }
        p.postaviIzlaz(obrisano);
    });
}

}  // namespace purchasing::ulazne

}  // namespace zorel

/*
 * Reads and writes the cost rows of incoming advances through named procedures whose SQL is
 * registered at the bottom of the same source. A class method packs its arguments and calls a
 * procedure by name; the registered function unpacks them, binds them and returns a set or an id.
 * registrujProcedure therefore has to run before the first call, and procedure and parameter names
 * must match as text on both sides. Several lists share rsLista, so each successful one replaces
 * the rows of the one before.
 */
#include "purchasing/avansi/clsAvansniTroskovi.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

using parametri::broj;
using parametri::ceo;
using parametri::datum;

// The source name under which errors caught here are reported.
const QString kAvansniTroskovi = QStringLiteral("BUS.UR_Avansni_Troskovi");

// The rows with their names; `uslov` on t, bound.
const char* const kRedoviAvansnih =
    "SELECT t.Uat_Id, t.Zua_Id, t.Tur_Id, t.Tr_Id, t.Por_Id, tu.Tur_NAZIV, tr.Tr_Naziv AS "
    "Tr_NAZIV, tu.Tur_Oznaka, tr.Tr_Oznaka, p.Por_Stopa, tu.Tur_Odbija_PDV, t.Uat_Iznos, "
    "t.Uat_Porez FROM UR_Avansni_Troskovi t LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = "
    "t.Tur_Id LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = t.Tr_Id LEFT JOIN Porezi p ON p.Por_Id = "
    "t.Por_Id ";

// One advance's rows, or every advance's for the id 0.
QString zaAvans(PozivProcedure& p, Sql::Vezivanja& v) {
    // For 0 both the condition and its binding are left out, so the statement text and the bound
    // values stay matched.
    const int zua = p.pInt(s("@ZuaId"));
    if (zua == 0) return QString();
    v.push_back({s("Zua"), zua});
    return s("WHERE t.Zua_Id = :Zua ");
}

// Used for the cost type, goods type and rate, which a row may lack: the QVariant can carry NULL
// where the int of pInt cannot. The lists outer-join all three for the same reason.
QVariant idAvansnog(PozivProcedure& p, const char* ime) { return p.pNull(QLatin1String(ime)); }

// The firm's advances of the period, both days included.
QString periodAvansnih(PozivProcedure& p, Sql::Vezivanja& v) {
    v.push_back({s("Kom"), sesija().lngKomId});
    v.push_back({s("Od"), p.pDatum(s("@Od"))});
    // The bound is the midnight after the last day, compared with less-than. For a period ending
    // 31 March it is 1 April 00:00, so an advance dated 31 March 15:30 is still inside.
    v.push_back({s("Posle"), p.pDatum(s("@Do")).date().addDays(1).startOfDay()});
    // The text ends inside the WHERE clause, so a caller may go on with AND or with GROUP BY. The
    // firm is the one active when the procedure runs.
    return s(
        "FROM UR_Avansni_Troskovi t JOIN Zua_Rac z ON z.Zua_Id = t.Zua_Id LEFT JOIN "
        "Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id LEFT JOIN Tipovi_Roba tr ON "
        "tr.Tr_Id = t.Tr_Id WHERE z.Kom_Id = :Kom AND z.Zua_Datum >= :Od AND z.Zua_Datum < "
        ":Posle ");
}

}  // namespace

clsAvansniTroskovi::~clsAvansniTroskovi() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
}

// The answer goes into a local first and replaces the target only when it is open. The public
// lists drop the returned bool, so after a failure a reused object still shows its earlier rows;
// use a fresh object where the two must be told apart.
bool clsAvansniTroskovi::lista(RecordSet& cilj, const QString& procedura,
                               const DBAccess::Lista& parametri) {
    RecordSet r = dba_.RunSPReturnRS(procedura, parametri);
    if (!r.IsOpen()) return false;
    cilj = r;
    return true;
}

// Fills a set of its own, so the sums by type can be held beside the single rows in rsLista, as
// the dialog's totals need.
void clsAvansniTroskovi::IzlistajGrupnoPoTipovima(int zuaId) {
    lista(rsListaPoTipovima, s("s_UR_Avansni_Troskovi_Lista_Po_Tipovima"), {ceo("@ZuaId", zuaId)});
}

// Takes the place of whatever rsLista held, including the single rows from Izlistaj.
void clsAvansniTroskovi::IzlistajGrupnoPoPorezima(int zuaId) {
    lista(rsLista, s("s_UR_Avansni_Troskovi_Lista_Po_Porezima"), {ceo("@ZuaId", zuaId)});
}

void clsAvansniTroskovi::Izlistaj(int zuaId) {
    lista(rsLista, s("s_UR_Avansni_Troskovi_Lista"), {ceo("@ZuaId", zuaId)});
}

void clsAvansniTroskovi::Vidi(int uatId) {
    lista(rsJedan, s("s_UR_Avansni_Troskovi_Vidi"), {ceo("@UatId", uatId)});
}

// The id comes back as the procedure's output. An exception is reported here and turned into 0,
// which callers must treat as no row added.
int clsAvansniTroskovi::Dodaj(int zuaId, int turId, int trId, int porId, double iznos,
                              double porez) {
    try {
        return dba_.RunSPReturnInteger(
            s("s_UR_Avansni_Troskovi_Dodaj"),
            {ceo("@ZuaId", zuaId), ceo("@TurId", turId), ceo("@TrId", trId), ceo("@PorId", porId),
             broj("@Iznos", iznos), broj("@Porez", porez)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kAvansniTroskovi, s("Dodaj"));
        return 0;
    }
}

// Replaces all five values of the row, so the caller passes the unchanged ones as well.
bool clsAvansniTroskovi::Izmeni(int uatId, int turId, int trId, int porId, double iznos,
                                double porez) {
    return dba_.RunSP(s("s_UR_Avansni_Troskovi_Izmeni"),
                      {ceo("@UatId", uatId), ceo("@TurId", turId), ceo("@TrId", trId),
                       ceo("@PorId", porId), broj("@Iznos", iznos), broj("@Porez", porez)});
}

bool clsAvansniTroskovi::Brisi(int uatId) {
    return dba_.RunSP(s("s_UR_Avansni_Troskovi_Brisi"), {ceo("@UatId", uatId)});
}

void clsAvansniTroskovi::IzlistajStrukturuAvansnihTroskova(const QDateTime& od,
                                                           const QDateTime& doDat) {
    lista(rsLista, s("s_UR_Avansni_Troskovi_Struktura"), {datum("@Od", od), datum("@Do", doDat)});
}

void clsAvansniTroskovi::IzlistajStavkeStruktureTroskova(int turId, const QDateTime& od,
                                                         const QDateTime& doDat) {
    lista(rsLista, s("s_UR_Avansni_Troskovi_Stavke_Strukture"),
          {ceo("@TurId", turId), datum("@Od", od), datum("@Do", doDat)});
}

namespace purchasing::avansi {

// Enters every procedure of the class in the catalogue; start-up calls it before the forms are
// registered. The functions capture nothing and read everything from the call they are given.
void registrujProcedure() {
    const auto reg = [](const char* ime, Procedura p) {
        KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
    };
    reg("s_UR_Avansni_Troskovi_Lista", [](PozivProcedure& p) {
        Sql::Vezivanja v;
        // Must run before the query is sent, since it fills v as well as returning the text.
        const QString gde = zaAvans(p, v);
        p.vratiSkup(p.upit(QLatin1String(kRedoviAvansnih) + gde + s("ORDER BY t.Uat_Id"), v));
    });
    reg("s_UR_Avansni_Troskovi_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kRedoviAvansnih) + s("WHERE t.Uat_Id = :Id"),
                           {{s("Id"), p.pInt(s("@UatId"))}}));
    });
    // Rows of one type at different rates fall together: 72.00 at one rate and 48.00 at another
    // give a single row of 120.00. The mark and name come from the cost type and fall back to the
    // goods type.
    reg("s_UR_Avansni_Troskovi_Lista_Po_Tipovima", [](PozivProcedure& p) {
        Sql::Vezivanja v;
        const QString gde = zaAvans(p, v);
        p.vratiSkup(p.upit(
            s("SELECT t.Zua_Id, t.Tur_Id, t.Tr_Id, COALESCE(tu.Tur_Oznaka, tr.Tr_Oznaka) AS "
              "Tur_Oznaka, COALESCE(tu.Tur_NAZIV, tr.Tr_Naziv) AS Tur_NAZIV, tu.Tur_Odbija_PDV, "
              "SUM(t.Uat_Iznos) AS Iznos, SUM(t.Uat_Porez) AS Porez FROM UR_Avansni_Troskovi t "
              "LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id LEFT JOIN Tipovi_Roba "
              "tr ON tr.Tr_Id = t.Tr_Id ") +
                gde +
                s("GROUP BY t.Zua_Id, t.Tur_Id, t.Tr_Id, tu.Tur_Oznaka, tr.Tr_Oznaka, "
                  "tu.Tur_NAZIV, tr.Tr_Naziv, tu.Tur_Odbija_PDV ORDER BY t.Zua_Id, t.Tur_Id, "
                  "t.Tr_Id"),
            v));
    });
    // Here 0 is matched like any other id and does not widen to every advance. Rows without a rate
    // form a group of their own with NULL in Por_Id, kept by the outer join. The link repair and
    // the linking to an invoice both take their split from this list.
    reg("s_UR_Avansni_Troskovi_Lista_Po_Porezima", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT t.Por_Id, p.Por_Stopa, SUM(t.Uat_Iznos) AS Iznos, "
                             "SUM(t.Uat_Porez) AS Porez FROM UR_Avansni_Troskovi t LEFT JOIN "
                             "Porezi p ON p.Por_Id = t.Por_Id WHERE t.Zua_Id = :Zua GROUP BY "
                             "t.Por_Id, p.Por_Stopa ORDER BY t.Por_Id"),
                           {{s("Zua"), p.pInt(s("@ZuaId"))}}));
    });
    reg("s_UR_Avansni_Troskovi_Dodaj", [](PozivProcedure& p) {
        // RETURNING yields the new key from the insert itself, so no second query is needed to
        // find it. Amounts are rounded to cents here, whatever the caller passes.
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO UR_Avansni_Troskovi (Zua_Id, Tur_Id, Tr_Id, Por_Id, Uat_Iznos, "
                       "Uat_Porez) VALUES (:Zua, :Tur, :Tr, :Por, :Iz, :Po) RETURNING Uat_Id"),
                     {{s("Zua"), p.pInt(s("@ZuaId"))},
                      {s("Tur"), idAvansnog(p, "@TurId")},
                      {s("Tr"), idAvansnog(p, "@TrId")},
                      {s("Por"), idAvansnog(p, "@PorId")},
                      {s("Iz"), ZaokruziNaParno(p.pDouble(s("@Iznos")), 2)},
                      {s("Po"), ZaokruziNaParno(p.pDouble(s("@Porez")), 2)}}));
    });
    reg("s_UR_Avansni_Troskovi_Izmeni", [](PozivProcedure& p) {
        // Zua_Id is not among the columns set, so a cost row cannot move to another advance.
        // Rounding is the same as on insert, which keeps added and changed rows comparable.
        p.izvrsi(s("UPDATE UR_Avansni_Troskovi SET Tur_Id = :Tur, Tr_Id = :Tr, Por_Id = :Por, "
                   "Uat_Iznos = :Iz, Uat_Porez = :Po WHERE Uat_Id = :Id"),
                 {{s("Tur"), idAvansnog(p, "@TurId")},
                  {s("Tr"), idAvansnog(p, "@TrId")},
                  {s("Por"), idAvansnog(p, "@PorId")},
                  {s("Iz"), ZaokruziNaParno(p.pDouble(s("@Iznos")), 2)},
                  {s("Po"), ZaokruziNaParno(p.pDouble(s("@Porez")), 2)},
                  {s("Id"), p.pInt(s("@UatId"))}});
    });
    reg("s_UR_Avansni_Troskovi_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM UR_Avansni_Troskovi WHERE Uat_Id = :Id"),
                 {{s("Id"), p.pInt(s("@UatId"))}});
    });
    // Sums across all advances of the period, so one type gives one row however many advances
    // carry it. The name is the cost type's, or the goods type's where there is no cost type.
    reg("s_UR_Avansni_Troskovi_Struktura", [](PozivProcedure& p) {
        Sql::Vezivanja v;
        const QString iz = periodAvansnih(p, v);
        p.vratiSkup(
            p.upit(s("SELECT t.Tur_Id, t.Tr_Id, COALESCE(tu.Tur_NAZIV, tr.Tr_Naziv) AS Naziv, "
                     "SUM(t.Uat_Iznos) AS Iznos, SUM(t.Uat_Porez) AS Porez ") +
                       iz +
                       s("GROUP BY t.Tur_Id, t.Tr_Id, tu.Tur_NAZIV, tr.Tr_Naziv ORDER BY t.Tur_Id, "
                         "t.Tr_Id"),
                   v));
    });
    reg("s_UR_Avansni_Troskovi_Stavke_Strukture", [](PozivProcedure& p) {
        Sql::Vezivanja v;
        QString iz = periodAvansnih(p, v);
        // Bound after the shared conditions, which the statement extends with AND. Rows that carry
        // only a goods type have NULL in Tur_Id and never satisfy the equality.
        v.push_back({s("Tur"), p.pInt(s("@TurId"))});
        p.vratiSkup(p.upit(s("SELECT z.Zua_Id, z.Zua_Red_Br, z.Zua_Br_Dok, z.Zua_Datum, "
                             "t.Uat_Iznos, t.Uat_Porez ") +
                               iz + s("AND t.Tur_Id = :Tur ORDER BY z.Zua_Datum, z.Zua_Red_Br"),
                           v));
    });
}

}  // namespace purchasing::avansi
}  // namespace zorel

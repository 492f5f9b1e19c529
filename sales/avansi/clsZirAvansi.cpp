/*
 * Keeps the headers of outgoing advances, ties them to regular and retail invoices that close
 * them, and fills the lists for grids and prints. Saving checks the fields first and, for an
 * existing advance, that the new value still covers what is closed. The closing itself is shared
 * code: this class gives it table names and functions that read open amounts and revenue by rate.
 * Otvoreno is the common measure of what an advance still has to give, counting both kinds of
 * invoice. Methods that load or link an advance overwrite this object's fields, and list methods
 * replace rsLista.
 */
#include "sales/avansi/clsZirAvansi.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/avansi/ZatvaranjeAvansa.h"
#include "sales/avansi/clsAvansniPrihodi.h"
#include "sales/izlazne/clsZir.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovZirAvansi = QStringLiteral("Izlazni avansni ra~un");
// Amounts are compared within half a unit of their second decimal.
constexpr double kTolerancija = 0.005;

QSqlDatabase bazaZirAvansi() { return modBaza::cnBaza(); }

RecordSet upit(const char* sql, const Sql::Vezivanja& v) {
    return Sql::upit(bazaZirAvansi(), QLatin1String(sql), v);
}

// Regular and retail closings differ here in table and column names, which lets the same Razvezi,
// Povezi and Zatvori serve both. The values are positional and all of one type, so swapping two
// would compile and address the wrong columns.
const avansi::TabelaZatvaranja kZirAvansi{"Zir_Avansi", "Zia_Id", "Zir_Id", "Zira_Id",
                                          "Zira_Iznos"};
const avansi::TabelaZatvaranja kZimAvansi{"Zim_Avansi", "Zia_Id", "Zim_Id", "Zima_Id",
                                          "Zima_Iznos"};

// The advance's revenue by rate (Por_Id, Iznos).
RecordSet prihodiAvansa(int ziaId) {
    clsAvansniPrihodi prihodi;
    // The return value is 0 even on failure and is therefore not looked at; a failed read shows as
    // a closed record set, which Povezi treats as a failure.
    prihodi.IzlistajGrupnoPoPorezima(ziaId);
    return prihodi.rsLista;
}

}  // namespace

namespace avansi {

// The advance's value less its regular and retail closings. A nonzero id leaves out the closings
// of that invoice or that single row, so they do not count against themselves. An advance of 1000
// closed by a regular 300 and a retail 200 leaves 500, or 800 when the regular row is left out. An
// unknown advance leaves 0.
double Otvoreno(int ziaId, int zirId, int zimId, int ziraId, int zimaId) {
    const RecordSet rs = upit(
        "SELECT z.Zia_Vrednost - "
        "COALESCE((SELECT SUM(a.Zira_Iznos) FROM Zir_Avansi a WHERE a.Zia_Id = z.Zia_Id "
        "AND a.Zir_Id <> :Zir AND a.Zira_Id <> :Zira), 0) - "
        "COALESCE((SELECT SUM(m.Zima_Iznos) FROM Zim_Avansi m WHERE m.Zia_Id = z.Zia_Id "
        "AND m.Zim_Id <> :Zim AND m.Zima_Id <> :Zima), 0) AS Otvoreno "
        "FROM Zia_Rac z WHERE z.Zia_Id = :Id",
        {{s("Id"), ziaId},
         {s("Zir"), zirId},
         {s("Zira"), ziraId},
         {s("Zim"), zimId},
         {s("Zima"), zimaId}});
    return rs.Eof() ? 0 : DajBrojPolja(rs.value(s("Otvoreno")));
}

}  // namespace avansi

clsZirAvansi::~clsZirAvansi() { modStandardneFunkcije::ZatvoriRs(rsLista); }

// ---- Header

bool clsZirAvansi::PostaviInicijalneVrednosti(bool /*blnInostrani*/) {
    try {
        // Both kinds and both series share the ordinal and the number's column.
        avansi::PredloziBroj(lngRedBr, strBrdok, 6);
        lngPlId = -1;
        lngPorId = -1;
        datDatum = QDateTime(Sat::danas(), QTime(0, 0));
        dblVrednost = dblPorez = 0;
        strNapomena = s("");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZirAvansi::PostaviSvojstva(int ziaId) {
    try {
        RecordSet rs = Sql::upit(
            bazaZirAvansi(),
            s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, ") + QLatin1String(avansi::kFlNaziv) +
                s(", p.Por_Stopa, p.Por_Opis, p.Por_Pozicija, ") +
                QLatin1String(avansi::kIzvedeni) + s(" FROM ") + QLatin1String(avansi::kSaKupcem) +
                s(" LEFT JOIN Porezi p ON p.Por_Id = z.Por_Id WHERE z.Zia_Id = :Id"),
            {{s("Id"), ziaId}});
        // Nothing in the object changes until the row is found, so a failed load keeps the
        // previous advance in the fields.
        if (rs.Eof()) return false;
        avansi::UcitajZaglavlje(*this, rs, 0);
        lngPorId = rs.value(s("Por_Id")).isNull() ? 0 : rs.value(s("Por_Id")).toInt();
        dblStopa = DajBrojPolja(rs.value(s("Por_Stopa")));
        // The percentage is shown only when above zero, but the colon is always there: a rate of
        // 20 gives "20%:" before the description, and an advance without a rate gives ":" alone.
        strPorez = (dblStopa > 0 ? QString::number(dblStopa) + s("%") : QString()) + s(":") +
                   DajTekstPolja(rs.value(s("Por_Opis")));
        strPozicija = DajTekstPolja(rs.value(s("Por_Pozicija")));
        dblZiaPlaceno = DajBrojPolja(rs.value(s("Zia_Placeno")));
        dblZatvoreno = DajBrojPolja(rs.value(s("Zatvoreno")));
        lngBrojPrihoda = rs.value(s("Broj_Prihoda")).toInt();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Dodaj and Izmeni both call this before they touch the database and turn a refusal into 0, which
// callers can tell from the -1 of an error.
bool clsZirAvansi::Proveri() {
    return avansi::ProveriZaglavlje(kNaslovZirAvansi, lngPlId, lngFlId, datDatum, strBrdok);
}

namespace {

// The values shared by the insert and the update; each adds one more, the firm or the row's id. A
// name changed here must change in both statements. Amounts are rounded to two decimals on the way
// in, while the object keeps its unrounded ones. Flags are stored as -1 for true, so queries test
// them as different from 0.
Sql::Vezivanja vezivanja(const clsZirAvansi& a) {
    using namespace avansi;
    return {{s("Pl"), idIliNull(a.lngPlId)},
            {s("Fl"), idIliNull(a.lngFlId)},
            {s("Por"), idIliNull(a.lngPorId)},
            {s("RedBr"), a.lngRedBr},
            {s("BrDok"), a.strBrdok},
            {s("Datum"), datumIliNull(a.datDatum)},
            {s("Vrednost"), ZaokruziNaParno(a.dblVrednost, 2)},
            {s("ImaPorez"), a.blnImaPorez ? -1 : 0},
            {s("Fin"), a.blnProknjizenoFin ? -1 : 0},
            {s("Porez"), ZaokruziNaParno(a.dblPorez, 2)},
            {s("Napomena"), tekstIliNull(a.strNapomena)}};
}

}  // namespace

int clsZirAvansi::Dodaj() {
    if (!Proveri()) return 0;
    try {
        // The ordinal is taken in the same transaction as the insert that uses it. It may differ
        // from the one proposed earlier, so lngRedBr is replaced before the values are bound.
        Transakcija t;
        // The firm's advances of the year of the date, under the scope's lock.
        lngRedBr = RedniBroj::Uzmi({.tabela = s("Zia_Rac"),
                                    .kolona = s("Zia_Red_Br"),
                                    .kolonaDatuma = s("Zia_Datum"),
                                    .godina = datDatum.date().year()},
                                   lngRedBr, blnPonovljenRedniBroj);
        Sql::Vezivanja v = vezivanja(*this);
        // The firm comes from the session and is written only on insert; Izmeni leaves the stored
        // one alone.
        v.push_back({s("Kom"), sesija().lngKomId});
        const int id =
            Sql::skalar(bazaZirAvansi(),
                        s("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Fl_Id, Por_Id, Zia_Red_Br, "
                          "Zia_Br_Dok, Zia_Datum, Zia_Vrednost, Zia_Ima_Porez, "
                          "Zia_Proknjizeno_Fin, Zia_Porez, Zia_NAPOMENA) VALUES (:Kom, :Pl, :Fl, "
                          ":Por, :RedBr, :BrDok, :Datum, :Vrednost, :ImaPorez, :Fin, :Porez, "
                          ":Napomena) RETURNING Zia_Id"),
                        v)
                .toInt();
        avansi::Aktivnost("Zia_Rac", 1, id);
        t.Potvrdi();
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Writes all the editable columns from the object, so load the advance first and change only what
// is needed. It opens no transaction of its own, and saving a goods line calls it inside the one
// that already holds the line's change.
int clsZirAvansi::Izmeni(int ziaId) {
    if (!Proveri()) return 0;
    try {
        // The new value is checked against the closings before the update, so a refusal leaves the
        // stored header untouched. With 800 already closed, lowering the advance from 1000 to 700
        // does not pass.
        if (!avansi::ProveriZatvoreno(kNaslovZirAvansi, ziaId, dblVrednost)) return 0;
        Sql::Vezivanja v = vezivanja(*this);
        v.push_back({s("Id"), ziaId});
        // Exactly one row must change; an id that matches none is reported as an error and not as
        // a refusal.
        if (Sql::izvrsi(bazaZirAvansi(),
                        s("UPDATE Zia_Rac SET Pl_Id = :Pl, Fl_Id = :Fl, Por_Id = :Por, "
                          "Zia_Red_Br = :RedBr, Zia_Br_Dok = :BrDok, Zia_Datum = :Datum, "
                          "Zia_Vrednost = :Vrednost, Zia_Ima_Porez = :ImaPorez, "
                          "Zia_Proknjizeno_Fin = :Fin, Zia_Porez = :Porez, "
                          "Zia_NAPOMENA = :Napomena WHERE Zia_Id = :Id"),
                        v) != 1)
            return -1;
        avansi::Aktivnost("Zia_Rac", 2, ziaId);
        return ziaId;
    } catch (const std::exception&) {
        return -1;
    }
}

namespace avansi {

// The header with its lines and revenue lines, refused while anything closes or pays it.
bool BrisiZaglavlje(int ziaId) {
    try {
        {
            Transakcija t;
            // Payments, regular closings and retail closings are added into one number, so one
            // payment and two closings give 3 and any single link is enough to stop the delete.
            // The count is taken in the transaction that deletes.
            const RecordSet veze = upit(
                "SELECT (SELECT COUNT(*) FROM Uplate WHERE Zia_Id = :U) + "
                "(SELECT COUNT(*) FROM Zir_Avansi WHERE Zia_Id = :R) + "
                "(SELECT COUNT(*) FROM Zim_Avansi WHERE Zia_Id = :M) AS N",
                {{s("U"), ziaId}, {s("R"), ziaId}, {s("M"), ziaId}});
            if (veze.value(s("N")).toInt() > 0) return false;
            // The goods lines and revenue lines go before the header they refer to. All three
            // deletes are confirmed together, so a failure in one cannot leave a header stripped
            // of its lines.
            for (const char* sql : {"DELETE FROM Sia_Rac WHERE Zia_Id = :Id",
                                    "DELETE FROM Ir_Avansni_Prihodi WHERE Zia_Id = :Id",
                                    "DELETE FROM Zia_Rac WHERE Zia_Id = :Id"})
                Sql::izvrsi(bazaZirAvansi(), QLatin1String(sql), {{s("Id"), ziaId}});
            t.Potvrdi();
        }
        Aktivnost("Zia_Rac", 3, ziaId);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace avansi

bool clsZirAvansi::Brisi(int ziaId) { return avansi::BrisiZaglavlje(ziaId); }

// An advance counts as a goods one when it has at least one goods line. A separate object is
// loaded for the answer, and an advance that cannot be loaded gives false.
bool clsZirAvansi::DaLiJeRacunRobni(int ziaId) {
    clsZirAvansi a;
    return a.PostaviSvojstva(ziaId) && a.lngBrojStavki > 0;
}

// ---- Closing

bool clsZirAvansi::RazveziSaRedovnimRacunom(int ziraId, int zirId, int ziaId) {
    return avansi::Razvezi(kZirAvansi, ziraId, zirId, ziaId);
}

bool clsZirAvansi::RazveziSaMaloprodajnimRacunom(int zimaId, int zimId, int ziaId) {
    return avansi::Razvezi(kZimAvansi, zimaId, zimId, ziaId);
}

// The amount passed in is ignored: what gets closed follows from what the advance and the invoice
// leave open. This object is reloaded with the advance on the way, so unsaved changes in it are
// lost.
bool clsZirAvansi::PoveziSaRedovnimRacunom(int ziaId, int zirId, double /*dblIznos*/) {
    try {
        // The transaction also covers the revenue recalculation below, so when the link fails the
        // invoice's recalculated revenue is not confirmed either.
        Transakcija t;
        clsZirKnjiga racun;
        if (!racun.PostaviSvojstva(zirId) || !PostaviSvojstva(ziaId)) return false;
        // A book entry without goods lines keeps the revenue lines it was given.
        const bool imaStavke =
            Sql::skalar(bazaZirAvansi(), s("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :Id"),
                        {{s("Id"), zirId}})
                .toInt() > 0;
        // The invoice's revenue must be up to date before the link, because its groups by rate
        // decide how the closing is split. It is recalculated only for an invoice that has goods
        // lines and is not posted for goods.
        if (!racun.blnProknjizenoRob && imaStavke && !clsZir().IzracunajPrihode(zirId))
            return false;
        // The readers are passed as functions, so Povezi reads only what it needs and when it
        // needs it. With 1000 open on the advance and 800 on the invoice, the invoice's groups are
        // used. With 500 open and advance groups of 600 and 400, the advance's groups are scaled
        // to 300 and 200.
        const bool ok = avansi::Povezi(
            kZirAvansi, ziaId, zirId, [ziaId] { return avansi::Otvoreno(ziaId); },
            racun.dblVrednost,
            [zirId] {
                clsPrihodi p;
                p.IzlistajGrupnoPoPorezima(zirId);
                return p.rsLista;
            },
            [ziaId] { return prihodiAvansa(ziaId); });
        if (!ok) return false;
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZirAvansi::PoveziSaMaloprodajnimRacunom(int ziaId, int zimId, double /*dblIznos*/) {
    try {
        const std::optional<double> vrednost = MaloprodajniRacuni::Vrednost(zimId);
        // A retail invoice whose value cannot be read is not linked, since there would be no limit
        // for the closing. Nothing is written before Povezi, which runs its own transaction, so
        // none is opened here.
        if (!vrednost || !PostaviSvojstva(ziaId)) return false;
        return avansi::Povezi(
            kZimAvansi, ziaId, zimId, [ziaId] { return avansi::Otvoreno(ziaId); }, *vrednost,
            [zimId] { return MaloprodajniRacuni::GrupnoPoPorezima(zimId); },
            [ziaId] { return prihodiAvansa(ziaId); });
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZirAvansi::ZatvoriAvans(int ziraId, double iznos) {
    try {
        // The row being changed is left out of the open amount. With an advance of 1000, this row
        // at 300 and others at 500, the limit is 500; counting the row itself would leave 200 and
        // refuse a change to 400.
        const avansi::GraniceZatvaranja granice{
            [](int ziaId, int bez) { return avansi::Otvoreno(ziaId, 0, 0, bez); },
            [](int zirId, std::optional<double>& vrednost) {
                // A regular invoice always sets a limit, since this reader fills the value on
                // every call.
                vrednost = DajBrojPolja(Sql::skalar(
                    bazaZirAvansi(), s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :Id"),
                    {{s("Id"), zirId}}));
                return true;
            }};
        // Only a refused amount gives false; a closing row that does not exist counts as done.
        return avansi::Zatvori(kZirAvansi, ziraId, iznos, kNaslovZirAvansi, granice) !=
               avansi::Zatvaranje::Odbijeno;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZirAvansi::ZatvoriMaloprodajniAvans(int zimaId, double iznos) {
    try {
        // Retail invoices are capped once their folder reads them.
        const avansi::GraniceZatvaranja granice{
            [](int ziaId, int bez) { return avansi::Otvoreno(ziaId, 0, 0, 0, bez); },
            [](int zimId, std::optional<double>& vrednost) {
                // Returning true with the value left empty means that the invoice sets no limit,
                // so only the advance bounds the amount.
                if (!MaloprodajniRacuni::postoje()) return true;
                vrednost = MaloprodajniRacuni::Vrednost(zimId);
                // Once retail invoices can be read, a missing value is a failed read and not an
                // absent limit, so the change does not go through.
                return vrednost.has_value();
            }};
        return avansi::Zatvori(kZimAvansi, zimaId, iznos, kNaslovZirAvansi, granice) !=
               avansi::Zatvaranje::Odbijeno;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Lists

void clsZirAvansi::NapuniListu(int porId, const UslovZia& u) {
    // Vrednost_Po_Stopi is the value without tax, filled only when a rate is asked for and the
    // advance has one: a value of 1200 with tax of 200 gives 1000. The rate is bound even when it
    // is 0, because the select list uses it regardless of the filter.
    QString sql = s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, ") + QLatin1String(avansi::kFlNaziv) +
                  s(", me.Pod_Id, p.Por_Stopa, p.Por_Pozicija, "
                    "CASE WHEN :Por <> 0 AND z.Por_Id IS NOT NULL THEN z.Zia_Vrednost - "
                    "COALESCE(z.Zia_Porez, 0) ELSE 0 END AS Vrednost_Po_Stopi, ") +
                  QLatin1String(avansi::kIzvedeni) + s(" FROM ") +
                  QLatin1String(avansi::kSaKupcem) +
                  s(" LEFT JOIN Porezi p ON p.Por_Id = z.Por_Id WHERE z.Kom_Id = :Kom");
    Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}, {s("Por"), porId}};
    if (porId != 0) {
        // Advances without a rate of their own stay in the list next to those of the requested
        // rate, with 0 as their value by rate.
        sql += s(" AND (z.Por_Id = :Stopa OR z.Por_Id IS NULL)");
        v.push_back({s("Stopa"), porId});
    }
    // The condition can extend both the statement and the bound values, so it has to come before
    // the ordering is appended.
    avansi::DodajUslov(sql, v, u);
    rsLista = Sql::upit(bazaZirAvansi(), sql + s(" ORDER BY z.Zia_Datum, z.Zia_Red_Br"), v);
}

void clsZirAvansi::NapuniListuZaIzbor(int plId, int flId) {
    QString sql =
        s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, "
          "COALESCE((SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Zia_Id = "
          "z.Zia_Id), 0) AS Zia_Placeno, "
          "COALESCE((SELECT SUM(a.Zira_Iznos) FROM Zir_Avansi a WHERE a.Zia_Id = "
          "z.Zia_Id), 0) AS Zatvoreno "
          "FROM Zia_Rac z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
          "WHERE z.Kom_Id = :Kom");
    Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
    // Both filters are optional and narrow the list together; an id of 0 or below leaves its
    // filter out, so two zeros list all advances of the firm.
    if (plId > 0) {
        sql += s(" AND z.Pl_Id = :Pl");
        v.push_back({s("Pl"), plId});
    }
    if (flId > 0) {
        sql += s(" AND z.Fl_Id = :Fl");
        v.push_back({s("Fl"), flId});
    }
    rsLista = Sql::upit(bazaZirAvansi(), sql + s(" ORDER BY z.Zia_Datum, z.Zia_Red_Br"), v);
}

namespace {

// The paid amount and the closings by other regular invoices of a closing row a of advance z.
#define PLACENO_I_DRUGIM_IR                                                                  \
    "COALESCE((SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Zia_Id = z.Zia_Id), 0) "    \
    "AS Zia_Placeno, "                                                                       \
    "(SELECT SUM(o.Zira_Iznos) FROM Zir_Avansi o WHERE o.Zia_Id = a.Zia_Id AND o.Zir_Id <> " \
    "a.Zir_Id) AS Zatvoreno_Drugim_IR "                                                      \
    "FROM Zir_Avansi a JOIN Zia_Rac z ON z.Zia_Id = a.Zia_Id "                               \
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "

// The macro closes the select list and brings the FROM with the aliases a, z and pl, so only
// further joins or the WHERE may follow it. Vrednost and Porez here are the header's own amounts.
// Zatvoreno_Drugim_IR is null, not 0, when no other regular invoice closes the advance.
const char* const kPovezivanjeIR =
    "SELECT a.Zira_Id, a.Zia_Id, a.Zira_Iznos, z.Zia_Red_Br, z.Zia_Br_Dok, z.Zia_Datum, "
    "pl.Pl_Naziv AS PL_NAZIV, z.Zia_Vrednost, z.Zia_Porez AS Porez, z.Zia_Vrednost AS "
    "Vrednost, " PLACENO_I_DRUGIM_IR "WHERE a.Zir_Id = :Id ORDER BY a.Zira_Id";

// The invoice book's grid: the advance's revenue summed over all its lines, or per rate.
const char* const kZaKIR =
    "SELECT a.Zira_Id, a.Zia_Id, a.Zira_Iznos, z.Zia_Red_Br, z.Zia_Br_Dok, z.Zia_Datum, "
    "pl.Pl_Naziv AS PL_NAZIV, z.Zia_Vrednost, z.Zia_Porez, "
    "(SELECT SUM(i.Iap_Iznos) FROM Ir_Avansni_Prihodi i WHERE i.Zia_Id = z.Zia_Id) AS Vrednost, "
    "(SELECT SUM(i.Iap_Porez) FROM Ir_Avansni_Prihodi i WHERE i.Zia_Id = z.Zia_Id) AS Porez, "
    "p.Por_Stopa, " PLACENO_I_DRUGIM_IR
    "LEFT JOIN Porezi p ON p.Por_Id = a.Por_Id "
    "WHERE a.Zir_Id = :Id ORDER BY a.Zira_Id";

// The revenue is grouped by advance and rate before the join, so a closing row appears once for
// each rate of its advance and repeats Zira_Iznos each time. Adding up that column over the list
// would count the closing more than once.
const char* const kPoRedovnom =
    "SELECT a.Zira_Id, a.Zia_Id, a.Zira_Iznos, z.Zia_Red_Br, z.Zia_Br_Dok, z.Zia_Datum, "
    "pl.Pl_Naziv AS PL_NAZIV, z.Zia_Vrednost, z.Zia_Porez, g.Vrednost, g.Porez, "
    "p.Por_Stopa, " PLACENO_I_DRUGIM_IR
    "JOIN (SELECT Zia_Id, Por_Id, SUM(Iap_Iznos) AS Vrednost, SUM(Iap_Porez) AS Porez "
    "FROM Ir_Avansni_Prihodi GROUP BY Zia_Id, Por_Id) g ON g.Zia_Id = a.Zia_Id "
    "LEFT JOIN Porezi p ON p.Por_Id = g.Por_Id WHERE a.Zir_Id = :Id ORDER BY a.Zira_Id, g.Por_Id";

// The tax is taken out of an amount that already contains it: closing 120 at a rate of 20 gives 20
// * 120 / 120 = 20. The closed amount is returned as Zia_Vrednost, so the print shows the part
// used and not the whole advance.
const char* const kZaStampuIR =
    "SELECT z.Zia_Red_Br, z.Zia_Br_Dok, z.Zia_Datum, a.Zira_Iznos AS Zia_Vrednost, "
    "CASE WHEN z.Zia_Ima_Porez <> 0 THEN p.Por_Stopa * a.Zira_Iznos / (p.Por_Stopa + 100) "
    "ELSE 0 END AS Zia_Porez, z.Zia_Ima_Porez, p.Por_Stopa, p.Por_Pozicija, a.Zira_Iznos "
    "FROM Zir_Avansi a JOIN Zia_Rac z ON z.Zia_Id = a.Zia_Id JOIN Porezi p ON p.Por_Id = a.Por_Id "
    "WHERE a.Zir_Id = :Id ORDER BY a.Zira_Id";

// The retail counterpart of kPovezivanjeIR. Payments are not read, so Zia_Placeno is a constant 0,
// and the closings by others are counted among retail invoices only.
const char* const kPovezivanjeMPR =
    "SELECT a.Zima_Id, a.Zia_Id, a.Zima_Iznos, z.Zia_Red_Br, z.Zia_Br_Dok, z.Zia_Datum, "
    "pl.Pl_Naziv AS PL_NAZIV, z.Zia_Vrednost, z.Zia_Porez AS Porez, z.Zia_Vrednost AS Vrednost, "
    "0 AS Zia_Placeno, "
    "(SELECT SUM(o.Zima_Iznos) FROM Zim_Avansi o WHERE o.Zia_Id = a.Zia_Id AND o.Zim_Id <> "
    "a.Zim_Id) AS Zatvoreno_Drugim_MPR "
    "FROM Zim_Avansi a JOIN Zia_Rac z ON z.Zia_Id = a.Zia_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id WHERE a.Zim_Id = :Id ORDER BY a.Zima_Id";

// The retail prints tax the amount whatever the advance's flag says.
const char* const kZaStampuMPR =
    "SELECT z.Zia_Br_Dok, z.Zia_Datum, a.Zima_Iznos AS Zia_Vrednost, "
    "p.Por_Stopa * a.Zima_Iznos / (p.Por_Stopa + 100) AS Zia_Porez, p.Por_Stopa, a.Zima_Iznos "
    "FROM Zim_Avansi a JOIN Zia_Rac z ON z.Zia_Id = a.Zia_Id JOIN Porezi p ON p.Por_Id = a.Por_Id "
    "WHERE a.Zim_Id = :Id ORDER BY a.Zima_Id";

}  // namespace

// This list and those below let database errors through to the caller, unlike the methods that
// answer with false. This one gives a row per rate of the advance's revenue.
void clsZirAvansi::NapuniListuPoRedovnomRacunu(int zirId) {
    rsLista = upit(kPoRedovnom, {{s("Id"), zirId}});
}
// Revenue and tax are summed over the whole advance here, and the rate shown is that of the
// closing row itself.
void clsZirAvansi::NapuniListuPoRedovnomRacunuZaKIR(int zirId) {
    rsLista = upit(kZaKIR, {{s("Id"), zirId}});
}
void clsZirAvansi::NapuniListuPoRedovnomRacunuZaPovezivanje(int zirId) {
    rsLista = upit(kPovezivanjeIR, {{s("Id"), zirId}});
}
void clsZirAvansi::NapuniListuPoRedovnomRacunuZaStampu(int zirId) {
    rsLista = upit(kZaStampuIR, {{s("Id"), zirId}});
}
void clsZirAvansi::NapuniListuPoMaloprodajnomRacunuZaPovezivanje(int zimId) {
    rsLista = upit(kPovezivanjeMPR, {{s("Id"), zimId}});
}
void clsZirAvansi::NapuniListuPoMaloprodajnomRacunuZaStampu(int zimId) {
    rsLista = upit(kZaStampuMPR, {{s("Id"), zimId}});
}

// The invoice's closings against its value: covered whole, the invoice's lines per rate
// scaled by each closing's share of the invoice; covered in part, the advances' goods lines
// per rate scaled by the share of the advance; nothing closed, no rows; closed beyond the
// invoice's value, the count and sum alone.
void clsZirAvansi::NapuniListuPoRedovnomRacunuZaStampuStari(int zirId) {
    clsZir racun;
    racun.PostaviSvojstvaVrednosti(zirId);
    // A sum without grouping returns one row even when nothing closes the invoice, so the amount
    // is then 0 and the last branch is taken.
    const RecordSet zbir = upit(
        "SELECT COUNT(*) AS Broj_Avansnih_Racuna, COALESCE(SUM(Zira_Iznos), 0) AS "
        "Iznos_Avansa FROM Zir_Avansi WHERE Zir_Id = :Id",
        {{s("Id"), zirId}});
    const double iznos = DajBrojPolja(zbir.value(s("Iznos_Avansa")));
    // The invoice's value is bound for the first query only, which divides by it; the query for a
    // partly covered invoice needs just the id.
    const Sql::Vezivanja id{{s("Id"), zirId}, {s("Vrednost"), racun.dblVrednost}};
    // Closings of 1199.997 cover an invoice of 1200, while 1199.99 is a partial closing. Requiring
    // the sum to be above the tolerance as well keeps an invoice of zero value out, and with it a
    // division by zero in the query.
    if (std::abs(iznos - racun.dblVrednost) < kTolerancija && iznos > kTolerancija) {
        // Each closing gets its share of every rate: with invoice lines of 720 and 480 by rate,
        // total 1200, a closing of 300 shows 720 * 300 / 1200 = 180 and 480 * 300 / 1200 = 120.
        rsLista = upit(
            "SELECT z.Zia_Br_Dok, z.Zia_Datum, a.Zira_Iznos, p.Por_Stopa, "
            "SUM(si.Sir_Vrednost) * a.Zira_Iznos / :Vrednost AS Zia_Vrednost, "
            "SUM(si.Sir_Porez) * a.Zira_Iznos / :Vrednost AS Zia_Porez "
            "FROM Zir_Avansi a JOIN Zia_Rac z ON z.Zia_Id = a.Zia_Id "
            "JOIN Si_Rac si ON si.Zir_Id = a.Zir_Id JOIN Porezi p ON p.Por_Id = si.Por_Id "
            "WHERE a.Zir_Id = :Id GROUP BY a.Zira_Id, z.Zia_Br_Dok, z.Zia_Datum, a.Zira_Iznos, "
            "p.Por_Id, p.Por_Stopa ORDER BY a.Zira_Id, p.Por_Stopa",
            id);
    } else if (iznos > kTolerancija && iznos < racun.dblVrednost) {
        // The share is now of the advance: goods lines of 600 and 400 by rate in an advance of
        // 1000, closed by 250, show 150 and 100. Advances with zero value are filtered out because
        // the value is the divisor. An advance without goods lines gives no rows, since those
        // lines are an inner join.
        rsLista = upit(
            "SELECT z.Zia_Br_Dok, z.Zia_Datum, a.Zira_Iznos, p.Por_Stopa, "
            "SUM(si.Sia_Vrednost) * a.Zira_Iznos / z.Zia_Vrednost AS Zia_Vrednost, "
            "SUM(si.Sia_Porez) * a.Zira_Iznos / z.Zia_Vrednost AS Zia_Porez "
            "FROM Zir_Avansi a JOIN Zia_Rac z ON z.Zia_Id = a.Zia_Id "
            "JOIN Sia_Rac si ON si.Zia_Id = z.Zia_Id JOIN Porezi p ON p.Por_Id = si.Por_Id "
            "WHERE a.Zir_Id = :Id AND z.Zia_Vrednost <> 0 "
            "GROUP BY a.Zira_Id, z.Zia_Br_Dok, z.Zia_Datum, a.Zira_Iznos, z.Zia_Vrednost, "
            "p.Por_Id, p.Por_Stopa ORDER BY a.Zira_Id, p.Por_Stopa",
            {{s("Id"), zirId}});
    } else if (iznos > kTolerancija) {
        // This result has other columns than the rest, Broj_Avansnih_Racuna and Iznos_Avansa, so a
        // reader of the list must tell the cases apart before asking for a column.
        rsLista = zbir;
    } else {
        // Running the print query for id 0 is meant to give an open list without rows that still
        // has the print's columns, so the reader needs no special case for it.
        rsLista = upit(kZaStampuIR, {{s("Id"), 0}});
    }
}

}  // namespace zorel

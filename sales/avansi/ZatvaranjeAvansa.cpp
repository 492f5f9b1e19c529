/*
 * Keeps the rows that close invoices with advances: it links a pair, changes the amount of one
 * row, removes rows and computes what an invoice still has open. The table and its columns come
 * from TabelaZatvaranja, so the same code serves every table described that way; those names are
 * joined into the SQL text and must be fixed identifiers. Povezi and Razvezi each work in a
 * transaction of their own, while Zatvori reads, checks and then runs a single UPDATE. Povezi and
 * Zatvori both measure the invoice side through OtvorenoRacuna.
 */
#include "sales/avansi/ZatvaranjeAvansa.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace zorel::avansi {
namespace {

// Amounts are compared within half a unit of their second decimal.
constexpr double kTolerancijaZatvaranja = 0.005;

QString imeKolone(const char* k) { return QLatin1String(k); }

// The closing rows of one pair from the groups of a list (Por_Id, Iznos), their amounts in
// proportion to the groups and in cents, adding up to `cilj`: the rounding difference goes to
// the largest row.
void upisiRedoveZatvaranja(const TabelaZatvaranja& t, int avansId, int racunId, RecordSet grupe,
                           double cilj) {
    struct Red {
        QVariant por;
        double iznos;
    };
    std::vector<Red> redovi;
    double zbir = 0;
    for (grupe.MoveFirst(); !grupe.Eof(); grupe.MoveNext()) {
        const QVariant por = grupe.value(s("Por_Id"));
        const double iznos = modStandardneFunkcije::DajBrojPolja(grupe.value(s("Iznos")));
        // A group without a positive rate id is stored with Null, so 0 never lands in Por_Id.
        redovi.push_back({por.isNull() || por.toInt() <= 0 ? QVariant() : por, iznos});
        zbir += iznos;
    }
    // The target is rounded before the shares, so the difference left over is a matter of whole
    // cents.
    cilj = ZaokruziNaParno(cilj, 2);
    // A sum of groups near zero cannot be divided by, and a target near zero leaves nothing to
    // write. No row is inserted then, though Povezi still confirms and returns true.
    if (redovi.empty() || std::fabs(zbir) < kTolerancijaZatvaranja ||
        std::fabs(cilj) < kTolerancijaZatvaranja)
        return;
    double upisano = 0;
    size_t najveci = 0;
    for (size_t i = 0; i < redovi.size(); ++i) {
        // Three groups of 100 against a target of 100 become 33.33 each, 99.99 together. The
        // strict comparison below keeps the first of equal rows as the largest.
        upisano += redovi[i].iznos = ZaokruziNaParno(redovi[i].iznos * cilj / zbir, 2);
        if (std::fabs(redovi[i].iznos) > std::fabs(redovi[najveci].iznos)) najveci = i;
    }
    // In that example the first row takes the missing cent and becomes 33.34. Without this step
    // the rows could miss the target and leave a cent open.
    redovi[najveci].iznos = ZaokruziNaParno(redovi[najveci].iznos + cilj - upisano, 2);
    const QString sql = s("INSERT INTO ") + imeKolone(t.tabela) + s(" (") +
                        imeKolone(t.kolonaAvansa) + s(", ") + imeKolone(t.kolonaRacuna) +
                        s(", Por_Id, ") + imeKolone(t.kolonaIznosa) +
                        s(") VALUES (:Avans, :Racun, :Por, :Iznos)");
    for (const Red& r : redovi)
        Sql::izvrsi(modBaza::cnBaza(), sql,
                    {{s("Avans"), avansId},
                     {s("Racun"), racunId},
                     {s("Por"), r.por},
                     {s("Iznos"), r.iznos}});
}

}  // namespace

// The row named by bezReda is left out of the sum, so its amount counts as open again. For an
// invoice of 1000 with rows of 300 and 200 the result is 500, or 700 when the row of 200 is left
// out.
double OtvorenoRacuna(const TabelaZatvaranja& t, int racunId, double vrednostRacuna, int bezReda) {
    const QVariant zatvoreno =
        Sql::skalar(modBaza::cnBaza(),
                    s("SELECT SUM(") + imeKolone(t.kolonaIznosa) + s(") FROM ") +
                        imeKolone(t.tabela) + s(" WHERE ") + imeKolone(t.kolonaRacuna) +
                        s(" = :R AND ") + imeKolone(t.kljuc) + s(" <> :Bez"),
                    {{s("R"), racunId}, {s("Bez"), bezReda}});
    return vrednostRacuna - modStandardneFunkcije::DajBrojPolja(zatvoreno);
}

// The two deletions are independent: a positive id removes that row, and a pair of positive ids
// removes all rows of the pair, one for each rate. Both run when all three are given. The result
// is true even if nothing matched; false means a database error.
bool Razvezi(const TabelaZatvaranja& t, int id, int racunId, int avansId) {
    try {
        Transakcija tr;
        const QString brisi = s("DELETE FROM ") + imeKolone(t.tabela) + s(" WHERE ");
        if (id > 0)
            Sql::izvrsi(modBaza::cnBaza(), brisi + imeKolone(t.kljuc) + s(" = :Id"),
                        {{s("Id"), id}});
        if (racunId > 0 && avansId > 0)
            Sql::izvrsi(modBaza::cnBaza(),
                        brisi + imeKolone(t.kolonaRacuna) + s(" = :R AND ") +
                            imeKolone(t.kolonaAvansa) + s(" = :A"),
                        {{s("R"), racunId}, {s("A"), avansId}});
        tr.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Povezi(const TabelaZatvaranja& t, int avansId, int racunId,
            const std::function<double()>& otvorenoAvansa, double vrednostRacuna,
            const std::function<RecordSet()>& grupeRacuna,
            const std::function<RecordSet()>& grupeAvansa) {
    // Opened before the first read, so the check for an existing link, the open amounts and the
    // inserts belong to one transaction. Exceptions are not caught here and reach the caller.
    Transakcija tr;
    const QVariant postoji = Sql::skalar(
        modBaza::cnBaza(),
        s("SELECT COUNT(*) FROM ") + imeKolone(t.tabela) + s(" WHERE ") +
            imeKolone(t.kolonaAvansa) + s(" = :A AND ") + imeKolone(t.kolonaRacuna) + s(" = :R"),
        {{s("A"), avansId}, {s("R"), racunId}});
    // An existing link is left as it is, which makes a repeated call harmless: no second set of
    // rows is added and the amounts are not recomputed.
    if (postoji.toInt() > 0) {
        tr.Potvrdi();
        return true;
    }
    const double otvoreno = otvorenoAvansa();
    const double zaRacun = OtvorenoRacuna(t, racunId, vrednostRacuna);
    if (otvoreno > kTolerancijaZatvaranja && zaRacun > kTolerancijaZatvaranja) {
        // The smaller open amount is closed, split by the groups of the side it comes from. An
        // advance with 500 open against an invoice with 300 closes 300 by the invoice's groups;
        // with 200 open it closes 200 by the advance's groups.
        const bool poRacunu = otvoreno + kTolerancijaZatvaranja >= zaRacun;
        RecordSet g = poRacunu ? grupeRacuna() : grupeAvansa();
        // A closed set means the groups could not be read; the method leaves before Potvrdi and
        // before any insert.
        if (!g.IsOpen()) return false;
        upisiRedoveZatvaranja(t, avansId, racunId, g, poRacunu ? zaRacun : otvoreno);
    }
    tr.Potvrdi();
    return true;
}

Zatvaranje Zatvori(const TabelaZatvaranja& t, int id, double iznos, const QString& naslov,
                   const GraniceZatvaranja& granice) {
    const RecordSet red =
        Sql::upit(modBaza::cnBaza(),
                  s("SELECT ") + imeKolone(t.kolonaAvansa) + s(" AS Avans, ") +
                      imeKolone(t.kolonaRacuna) + s(" AS Racun FROM ") + imeKolone(t.tabela) +
                      s(" WHERE ") + imeKolone(t.kljuc) + s(" = :Id"),
                  {{s("Id"), id}});
    if (red.RecordCount() != 1) return Zatvaranje::NemaReda;
    const int avansId = red.value(s("Avans")).toInt();
    const int racunId = red.value(s("Racun")).toInt();
    // The row's own id is passed along so that its present amount need not count against the new
    // one, as OtvorenoRacuna does below for the invoice.
    const double otvoreno = granice.otvorenoAvansa(avansId, id);
    std::optional<double> vrednostRacuna;
    // The callback can refuse outright by returning false. If it succeeds but leaves the value
    // empty, the invoice sets no limit of its own and the advance's open amount is used for both.
    if (!granice.vrednostRacuna(racunId, vrednostRacuna)) return Zatvaranje::Odbijeno;
    const double zaRacun =
        vrednostRacuna ? OtvorenoRacuna(t, racunId, *vrednostRacuna, id) : otvoreno;
    if (iznos < -kTolerancijaZatvaranja) {
        modOpsti::PrikaziPoruku(2, 2, naslov, s("Iznos zatvaranja ne mo`e biti negativan."));
        return Zatvaranje::Odbijeno;
    }
    // The new amount must fit both sides. With 300 open, 300.004 passes and is stored as 300.00,
    // while 300.01 is refused.
    if (iznos > otvoreno + kTolerancijaZatvaranja || iznos > zaRacun + kTolerancijaZatvaranja) {
        modOpsti::PrikaziPoruku(
            2, 2, naslov, s("Iznos zatvaranja je ve}i od otvorenog iznosa avansa ili ra~una."));
        return Zatvaranje::Odbijeno;
    }
    // A slightly negative amount let through by the tolerance, such as -0.004, is raised to 0.
    // Zero is accepted and keeps the row; deleting it is left to Razvezi.
    Sql::izvrsi(modBaza::cnBaza(),
                s("UPDATE ") + imeKolone(t.tabela) + s(" SET ") + imeKolone(t.kolonaIznosa) +
                    s(" = :Iznos WHERE ") + imeKolone(t.kljuc) + s(" = :Id"),
                {{s("Iznos"), ZaokruziNaParno(std::max(iznos, 0.0), 2)}, {s("Id"), id}});
    return Zatvaranje::Upisano;
}

}  // namespace zorel::avansi

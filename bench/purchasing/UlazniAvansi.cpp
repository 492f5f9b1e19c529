/*
 * Generates five years of advances with known amounts, then times the class's view of those years
 * against two raw queries that read the advances and their cost rows. Five rounds run the two
 * sides in turn, and the ratio is taken between their medians. Since every amount is fixed, the
 * row counts and the paid and remaining sums can be checked against computed figures. Those checks
 * decide the result; the speed ratio is only printed.
 */
#include "bench/purchasing/UlazniAvansi.h"

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "purchasing/avansi/KnjigaUlaznihAvansa.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// The count has to divide evenly by kGodinaAvansa, or the last advances would fall into a sixth
// year, and by four, or the expected payments would be off. Both 20,000 and 100 do.
const int kAvansa = velicina(20000, 100);
constexpr int kGodinaAvansa = 5, kTroskovaPoAvansu = 3;

// The advances of the last five years, 1,000.01 each with three cost rows (600.00 / 100.00 and
// 240.00 / 40.00 at 20 %, 160.01 / 14.55 at 10 %), every second one paid 500.50 and every
// fourth once more 0.01.
void avansiZaPregled(const QSqlDatabase& db) {
    Transakcija t(db);
    const int pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES "
                                     "('AVD', 'Dobavljac avansa', '100200301') RETURNING Pl_Id"))
                       .toInt();
    const int tur =
        Sql::skalar(db, s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
                          "Tur_Odbija_PDV) VALUES ('Avansi', 'A', -1) RETURNING Tur_Id"))
            .toInt();
    // The rate rows are found by percentage, not by a fixed id; MIN settles on one if several
    // share the percentage.
    const int por20 =
        Sql::skalar(db, s("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20")).toInt();
    const int por10 =
        Sql::skalar(db, s("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 10")).toInt();
    QSqlQuery z(db), tr(db), u(db);
    // The header's fixed figures are the sums of its three cost rows: 600.00 + 240.00 + 160.01 =
    // 1,000.01 and 100.00 + 40.00 + 14.55 = 154.55. The row amounts include their tax, so 600.00
    // at 20 % holds 100.00. Change the header and the rows together.
    z.prepare(
        s("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Tur_Id, Por_Id, Zua_Red_Br, Zua_Br_Dok, "
          "Zua_Datum, Zua_Vrednost, Zua_PDV, Zua_Porez) VALUES (1, ?, ?, ?, ?, ?, ?, 1000.01, "
          "-1, 154.55) RETURNING Zua_Id"));
    tr.prepare(
        s("INSERT INTO UR_Avansni_Troskovi (Zua_Id, Tur_Id, Por_Id, Uat_Iznos, Uat_Porez) "
          "VALUES (?, ?, ?, ?, ?)"));
    u.prepare(s("INSERT INTO Uplate (Zua_Id, Upl_Duguje) VALUES (?, ?)"));
    const int prva = Sat::danas().year() - kGodinaAvansa + 1;
    const int godisnje = kAvansa / kGodinaAvansa;
    for (int i = 0; i < kAvansa; ++i) {
        // With 4,000 advances a year, i = 4,500 falls in the second year, 180 days after 1
        // January, with ordinal 501. An offset below 360 cannot leave the year.
        const QDateTime dan = QDate(prva + i / godisnje, 1, 1).addDays(i % 360).startOfDay();
        izvrsiPripremljen(z, {pl, tur, por20, i % godisnje + 1, s("AV-%1").arg(i), dan});
        if (!z.next()) throw Greska(s("Bench"), s("Avans nije upisan"));
        const int id = z.value(0).toInt();
        // The id has been taken, so the result is released before this prepared statement is
        // executed again for the next advance.
        z.finish();
        izvrsiPripremljen(tr, {id, tur, por20, 600.0, 100.0});
        izvrsiPripremljen(tr, {id, tur, por20, 240.0, 40.0});
        izvrsiPripremljen(tr, {id, tur, por10, 160.01, 14.55});
        // Every multiple of four is also even, so advance 4 gets both payments, 500.51 together,
        // advance 2 gets 500.50 and advance 3 none.
        if (i % 2 == 0) izvrsiPripremljen(u, {id, 500.5});
        if (i % 4 == 0) izvrsiPripremljen(u, {id, 0.01});
    }
    t.Potvrdi();
    analiziraj(db);
}

// The raw side: the firm's advances with their supplier, rate, type, contract, what is paid,
// the number of cost rows and what is closed; and every cost row with its types and rate.
const char* const kSiroviAvansi =
    "SELECT z.*, pl.Pl_Naziv, pl.Mes_Id, m.MES_NAZIV, pl.Pl_PDV, pl.Pl_PIB, p.Por_Stopa, "
    "p.Por_Opis, m.Pod_Id, tu.Tur_Oznaka, tu.Tur_NAZIV, tu.Tur_Odbija_PDV, ug.Ugo_Br_Dok, "
    "ug.Ugo_Naziv, (SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Zua_Id = z.Zua_Id), (SELECT "
    "COUNT(*) FROM UR_Avansni_Troskovi t WHERE t.Zua_Id = z.Zua_Id), (SELECT SUM(a.Zura_Iznos) "
    "FROM Zur_Avansi a WHERE a.Zua_Id = z.Zua_Id) FROM Zua_Rac z LEFT JOIN Pravna_Lica pl ON "
    "pl.Pl_Id = z.Pl_Id LEFT JOIN Mesta m ON m.Mes_Id = pl.Mes_Id LEFT JOIN Porezi p ON p.Por_Id "
    "= z.Por_Id LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = z.Tur_Id LEFT JOIN Ugovori ug "
    "ON ug.Ugo_Id = z.Ugo_Id WHERE z.Kom_Id = :k ORDER BY z.Zua_Datum, z.Zua_Red_Br";
// Reads the whole cost table with no filter by firm or period; the caller uses it for its time and
// ignores the number of rows.
const char* const kSiroviTroskoviAvansa =
    "SELECT t.Uat_Id, t.Zua_Id, t.Tur_Id, t.Tr_Id, t.Por_Id, tu.Tur_NAZIV, tr.Tr_Naziv, "
    "tu.Tur_Oznaka, tr.Tr_Oznaka, p.Por_Stopa, tu.Tur_Odbija_PDV, t.Uat_Iznos, t.Uat_Porez FROM "
    "UR_Avansni_Troskovi t LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id LEFT JOIN "
    "Tipovi_Roba tr ON tr.Tr_Id = t.Tr_Id LEFT JOIN Porezi p ON p.Por_Id = t.Por_Id";

// Starts from the first row wherever the cursor stands, since the caller sums two columns of the
// same record set. An empty set gives 0.
double zbirPregleda(RecordSet rs, const char* kolona) {
    double z = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) z += rs.value(QLatin1String(kolona)).toDouble();
    return z;
}

}  // namespace

bool MeriUlazneAvanse(const QSqlDatabase& db) {
    avansiZaPregled(db);
    SelekcijaKnjigeUR sel;
    const int g = Sat::danas().year();
    sel.dtOd = QDate(g - kGodinaAvansa + 1, 1, 1).startOfDay();
    // The generated dates end by 26 December, so a bound at the start of the 31st leaves none of
    // them out.
    sel.dtDo = QDate(g, 12, 31).startOfDay();
    std::vector<double> nasa, sirova;
    int redova = 0, sirovih = 0, troskova = 0;
    double placeno = 0, razlika = 0, sirovoPlaceno = 0;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        knjigaUlaznihAvansa::Troskovi t;
        const RecordSet pregled = knjigaUlaznihAvansa::NapuniPregled(sel, &t);
        // The time is taken before the rows are counted and summed, which keeps the checking out
        // of the measurement.
        nasa.push_back(sekundi(tm));
        redova = pregled.RecordCount();
        troskova = 0;
        for (const auto& v : t) troskova += int(v.size());
        placeno = zbirPregleda(pregled, "Zua_Placeno");
        razlika = zbirPregleda(pregled, "Razlika");
        tm.restart();
        std::vector<double> zbirovi;
        // This query filters by firm but not by date, so its count matches kAvansa only while firm
        // 1 has no advances besides the generated ones.
        sirovih = sirovUpit(db, s(kSiroviAvansi), {{s("k"), 1}}, zbirovi);
        // Belongs to the raw time because the class call also fills the cost rows of every
        // advance.
        sirovUpit(db, s(kSiroviTroskoviAvansa), {});
        sirova.push_back(sekundi(tm));
        // The last three columns of the raw query are the paid sum, the number of cost rows and
        // the closed sum, so paid is third from the end. Counting from the end does not depend on
        // how many columns z.* brings. Without sums, -1 makes the check fail.
        sirovoPlaceno = zbirovi.size() > 0 ? zbirovi[zbirovi.size() - 3] : -1;
    }
    const double a = medijana(nasa), b = medijana(sirova);
    std::printf(
        "  pregled ulaznih avansa za %d godina (%d avansa, %d troskova): min %.3f / medijana "
        "%.3f s; sirovo min %.3f / medijana %.3f s: odnos %.2f (cilj <= 2)\n",
        kGodinaAvansa, redova, troskova, *std::min_element(nasa.begin(), nasa.end()), a,
        *std::min_element(sirova.begin(), sirova.end()), b, a / b);
    // Paid: 10,000 x 500.50 + 5,000 x 0.01; the difference the value less that.
    const double ocekivano = kAvansa / 2 * 500.5 + kAvansa / 4 * 0.01;
    // For 20,000 advances the paid sum is 5,005,050.00 and the difference 20,000,200.00 -
    // 5,005,050.00 = 14,995,150.00. The tolerances allow for the rounding of long sums of doubles.
    const bool ok =
        redova == kAvansa && sirovih == kAvansa && troskova == kAvansa * kTroskovaPoAvansu &&
        std::abs(placeno - ocekivano) < 0.005 && std::abs(sirovoPlaceno - ocekivano) < 0.005 &&
        std::abs(razlika - (kAvansa * 1000.01 - ocekivano)) < 0.01;
    if (!ok)
        std::printf(
            "  pregled avansa: %d/%d redova, %d troskova, placeno %.2f/%.2f, razlika %.2f\n",
            redova, sirovih, troskova, placeno, sirovoPlaceno, razlika);
    return ok;
}

}  // namespace zorel::bench

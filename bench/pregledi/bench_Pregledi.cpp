// The overview screens' refreshes on a generated year: the sales margin per location and its
// analysis by article and customer over 50,000 retail receipts (--racuna), the best buyers over
// 50,000 outgoing invoices of 500 buyers, and the offer realisation over 5,000 offers
// (--ponuda); each refresh against the raw query of the same rows (goal: within 2 times). The
// totals of both sides are compared. ZOREL_BENCH_MALO runs them at a tiny size.
#include "app/Moduli.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "reports/pregledi/Pre_Najbolji_Partneri.h"
#include "reports/pregledi/Pre_Ponude.h"
#include "reports/pregledi/Pre_Zarada.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QApplication>
#include <QDateEdit>
#include <QStandardPaths>
#include <QTableView>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zorel::bench {
namespace {

// Not const, since --racuna in main replaces it before the data is made. It sets the number of
// receipts and also of outgoing invoices.
int gRacuna = velicina(50000, 200);
int gPonuda = velicina(5000, 50);
// Each round times every screen and its raw query once; the printed figures are medians over the
// rounds.
const int kKrugova = velicina(5, 1);
constexpr int kKupaca = 500;
constexpr int kArtikala = 200;

// Buyers, articles and a retail shop; the year's receipts (two lines each, 3.333 at 99.99 and 1
// at 12.50, bought at 75 and 8), outgoing invoices and offers of the buyers.
int godina(const QSqlDatabase& db, int g) {
    // One transaction covers the whole year; it is committed only after the last offer line.
    Transakcija t(db);
    const auto m = Dijalekt::motor(db);
    const auto dt = [&](QDate d) { return Dijalekt::zaVezivanje(m, d.startOfDay()); };
    {
        VisestrukiUpis pl(db, s("Pravna_Lica"),
                          {s("Pl_Sifra"), s("Pl_Naziv"), s("Pl_Poslovni_Partner"), s("Pl_PIB")});
        for (int i = 0; i < kKupaca; ++i)
            pl.dodaj(
                {s("K%1").arg(i), s("Kupac %1").arg(i, 3, 10, QLatin1Char('0')), -1, s("101")});
        pl.zavrsi();
        VisestrukiUpis r(
            db, s("Roba"),
            {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < kArtikala; ++i)
            r.dodaj(
                {1, 13, 4, 750, s("R%1").arg(i, 4, 10, QLatin1Char('0')), s("Artikal %1").arg(i)});
        r.zavrsi();
    }
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan, Zlg_Maloprodaja) VALUES (1, 1, 'Prodavnica', "
                                      "-1, -1) RETURNING Zlg_Id"))
                        .toInt();
    // Only the lowest id is read. Buyer i is then taken as pl0 + i, which needs ids given out
    // without gaps in the order of insertion; the same holds for rob0, zim0 and zipn0.
    const int pl0 =
        Sql::skalar(db, s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Sifra LIKE 'K%'")).toInt();
    const int rob0 =
        Sql::skalar(db, s("SELECT MIN(Rob_Id) FROM Roba WHERE Rob_Sifra LIKE 'R%'")).toInt();
    // Spreads n documents evenly in date order. The division is whole and i < n, so the offset is
    // at most 363 days: with n = 50000, i = 25000 gives day 182 and i = 49999 day 363, still
    // inside the year.
    const auto dan = [&](int i, int n) { return QDate(g, 1, 1).addDays(i * 364 / n); };
    {
        VisestrukiUpis z(db, s("Zim_Rac"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zim_Red_Br"), s("Zim_Br_Dok"), s("Zim_Datum"),
                          s("Zim_Vrednost"), s("Zim_Proknjizeno")});
        // Every fourth receipt has no buyer, so the analysis must also carry a group with a null
        // buyer. As 500 is divisible by 4, buyers whose index is a multiple of 4 never get a
        // receipt. The header's 345.77 is the sum of its two lines, 333.27 + 12.50.
        for (int i = 0; i < gRacuna; ++i)
            z.dodaj({1, i % 4 ? QVariant(pl0 + i % kKupaca) : QVariant(), i + 1, s("%1").arg(i + 1),
                     dt(dan(i, gRacuna)), 345.77, -1});
        z.zavrsi();
        // The headers must be written out before this, as the lines below point to them by zim0 +
        // i.
        const int zim0 = Sql::skalar(db, s("SELECT MIN(Zim_Id) FROM Zim_Rac")).toInt();
        VisestrukiUpis st(
            db, s("Sim_Rac"),
            {s("Zim_Id"), s("Zlg_Id"), s("Rob_Id"), s("Por_Id"), s("Sim_Red_Br"), s("Sim_Kolicina"),
             s("Sim_Prod_Cen"), s("Sim_Vrednost"), s("Sim_Pros_Cen")});
        for (int i = 0; i < gRacuna; ++i) {
            // 3.333 * 99.99 is 333.26667, stored as 333.27; the cost 3.333 * 75 = 249.975 does not
            // fall on a whole cent either.
            st.dodaj({zim0 + i, zlg, rob0 + i % kArtikala, 4, 1, 3.333, 99.99, 333.27, 75.0});
            // The second article always differs from the first: they would meet only if 6i + 3
            // were divisible by 200, and 6i + 3 is odd.
            st.dodaj({zim0 + i, zlg, rob0 + (i * 7 + 3) % kArtikala, 4, 2, 1.0, 12.5, 12.5, 8.0});
        }
        st.zavrsi();
    }
    {
        VisestrukiUpis ir(
            db, s("Zi_Rac"),
            {s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"), s("Zir_Datum"),
             s("Zir_Valuta"), s("Zir_Vrednost"), s("Zir_Br_Dok_Ponovljen")});
        // 13 has no common factor with 500, so the invoices go round all buyers, 100 each at
        // 50,000. The amounts run from 333.27 to 334.26 in whole cents, so buyers' totals differ.
        for (int i = 0; i < gRacuna; ++i)
            ir.dodaj({1, pl0 + (i * 13) % kKupaca, i + 1, s("%1").arg(i + 1), dt(dan(i, gRacuna)),
                      dt(dan(i, gRacuna)), 333.27 + (i % 100) * 0.01, i + 1});
        ir.zavrsi();
    }
    {
        VisestrukiUpis zp(db, s("Zi_Pon"),
                          {s("Kom_Id"), s("Pl_Id"), s("Zipn_Red_Br"), s("Zipn_Datum"),
                           s("Zipn_Odobrena"), s("Zipn_Odbijena")});
        // The two flags are independent, so all four combinations occur. Of every 15 offers 8 are
        // only approved, 2 both approved and rejected, 1 only rejected and 4 neither.
        for (int i = 0; i < gPonuda; ++i)
            zp.dodaj(
                {1, pl0 + i % kKupaca, i + 1, dt(dan(i, gPonuda)), i % 3 ? -1 : 0, i % 5 ? 0 : -1});
        zp.zavrsi();
        const int zipn0 = Sql::skalar(db, s("SELECT MIN(Zipn_Id) FROM Zi_Pon")).toInt();
        VisestrukiUpis sp(db, s("Si_Pon"),
                          {s("Zipn_Id"), s("Sipn_Red_Br"), s("Rob_Id"), s("Por_Id"),
                           s("Sipn_Kolicina"), s("Sipn_Cena")});
        for (int i = 0; i < gPonuda; ++i) {
            // The two lines of an offer come to 333.26667 + 100.01 = 433.27667, so a total kept in
            // cents departs from the raw sum.
            sp.dodaj({zipn0 + i, 1, rob0 + i % kArtikala, 4, 3.333, 99.99});
            sp.dodaj({zipn0 + i, 2, rob0 + (i + 1) % kArtikala, 4, 0.5, 200.02});
        }
        sp.zavrsi();
    }
    t.Potvrdi();
    // Gives the PostgreSQL planner statistics on the freshly loaded tables, so that neither side
    // is timed on a plan made without them.
    if (m == Dijalekt::Motor::PostgreSQL)
        for (const char* tab : {"Zim_Rac", "Sim_Rac", "Zi_Rac", "Zi_Pon", "Si_Pon", "Pravna_Lica"})
            Sql::izvrsi(db, s("ANALYZE ") + s(tab));
    return zlg;
}

// The receipts' lines of the year per location, and per article and buyer.
const char* const kSirovaZarada =
    "SELECT s.Zlg_Id, SUM(s.Sim_Kolicina * s.Sim_Pros_Cen), SUM(s.Sim_Vrednost * 100 / (100 + "
    "COALESCE(p.Por_Stopa, 0))) FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id LEFT JOIN "
    "Porezi p ON p.Por_Id = s.Por_Id WHERE z.Kom_Id = 1 AND z.Zim_Proknjizeno <> 0 AND "
    "z.Zim_Datum >= :Od AND z.Zim_Datum < :Do GROUP BY s.Zlg_Id";
// Receipts without a buyer stay in through the left join and form groups of their own. From 1,000
// receipts up the data gives 1,600 groups: each of the two lines makes 750 article and buyer pairs
// and 50 articles without a buyer, and the two sets do not overlap.
const char* const kSirovaAnalitika =
    "SELECT s.Rob_Id, z.Pl_Id, MIN(r.Rob_Sifra), MIN(pl.Pl_Naziv), SUM(s.Sim_Kolicina), "
    "SUM(s.Sim_Kolicina * s.Sim_Pros_Cen), SUM(s.Sim_Vrednost * 100 / (100 + COALESCE(p.Por_Stopa, "
    "0))) FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
    "WHERE z.Kom_Id = 1 AND z.Zim_Proknjizeno <> 0 AND z.Zim_Datum >= :Od AND z.Zim_Datum < :Do "
    "AND s.Zlg_Id = :Zlg GROUP BY s.Rob_Id, z.Pl_Id";
const char* const kSiroviPartneri =
    "SELECT i.Pl_Id, MIN(p.Pl_Naziv), SUM(i.Zir_Vrednost) FROM Zi_Rac i JOIN Pravna_Lica p ON "
    "p.Pl_Id = i.Pl_Id WHERE i.Kom_Id = 1 AND i.Zir_Datum >= :Od AND i.Zir_Datum < :Do GROUP BY "
    "i.Pl_Id";
// The join repeats an offer for each of its lines, hence the distinct count.
const char* const kSirovePonude =
    "SELECT z.Zipn_Odobrena, z.Zipn_Odbijena, COUNT(DISTINCT z.Zipn_Id), SUM(s.Sipn_Kolicina * "
    "s.Sipn_Cena) FROM Zi_Pon z JOIN Si_Pon s ON s.Zipn_Id = z.Zipn_Id WHERE z.Kom_Id = 1 AND "
    "z.Zipn_Datum >= :Od AND z.Zipn_Datum < :Do GROUP BY z.Zipn_Odobrena, z.Zipn_Odbijena";

// Walks a clone, not the set passed in; an empty set gives 0.
double zbir(const RecordSet& skup, const char* kolona) {
    double z = 0;
    for (RecordSet r = skup.Clone(); !r.Eof(); r.MoveNext()) z += r.value(s(kolona)).toDouble();
    return z;
}
// The limit itself still passes; a NaN on either side counts as a difference.
bool blizu(double a, double b, double tolerancija) { return std::abs(a - b) <= tolerancija; }

// The ratio is that of the two medians, not a median of the rounds' ratios. A difference in the
// figures only adds RAZLIKA here; the failure itself comes from the result of meri.
void red(const Motor& m, const char* sta, const std::vector<double>& a,
         const std::vector<double>& b, bool isto) {
    std::printf("%s: %s: %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)%s\n", m.ime, sta,
                medijana(a), medijana(b), medijana(a) / medijana(b), isto ? "" : " RAZLIKA");
}

bool meri(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "pregledi");
    // Counts messages from here on; a single one makes the measure fail at the end, even when all
    // totals agree.
    BrojacPoruka poruke;
    const int g = QDate::currentDate().year();
    const int zlg = godina(db, g);
    // The end is the first moment of the next year and the queries compare with <, so the whole of
    // 31 December is inside.
    const Sql::Vezivanja period{{s("Od"), QDate(g, 1, 1).startOfDay()},
                                {s("Do"), QDate(g + 1, 1, 1).startOfDay()}};
    // The view of the analysis: by domestic customers.
    Modalno::postaviRukovaoca([](QObject* o) {
        // Only the options dialog gets a choice; every dialog is answered with 1, so none waits
        // for a user.
        if (o->objectName() == QLatin1String("Izb_Opcije")) izbori::opcije().lngOpcija = 2;
        return 1;
    });
    std::vector<double> zarada, zaradaS, analitika, analitikaS, partneri, partneriS, ponude,
        ponudeS;
    // Overwritten in each round, so the totals compared are those of the last one. The analysis
    // has no raw total of its own: it covers the same receipts of the only shop and is held
    // against vZaradaS.
    double vZarada = 0, vZaradaS = 0, vAnalitika = 0, vPartneri = 0, vPartneriS = 0, vPonude = 0,
           vPonudeS = 0;
    int redovaAnalitike = 0, redovaAnalitikeS = 0;
    Pre_Zarada fz;
    fz.findChild<QDateEdit*>(s("dtpDo"))->setDate(QDate(g, 12, 31));
    Pre_Najbolji_Partneri fp;
    Pre_Ponude fo;
    for (int k = 0; k < kKrugova; ++k) {
        QElapsedTimer tm;
        tm.start();
        fz.Osvezi();
        // The time is taken before the rows are summed, so the check does not count as part of the
        // refresh.
        zarada.push_back(sekundi(tm));
        vZarada = zbir(fz.rsLista(), "Prodajna_vrednost");
        std::vector<double> z;
        tm.restart();
        sirovUpit(db, s(kSirovaZarada), period, z);
        zaradaS.push_back(sekundi(tm));
        // The third column of the single shop's row is its net sales. Without a row, -1 cannot
        // match a total of zero or more.
        vZaradaS = z.size() > 2 ? z[2] : -1;

        // A new window each round, built and set up before the clock restarts, so only Ucitaj is
        // timed.
        Pre_Zarada_Analitika a;
        a.lngZlgId = zlg;
        a.dtOd = QDate(g, 1, 1).startOfDay();
        a.dtDo = QDate(g, 12, 31).startOfDay();
        tm.restart();
        a.Ucitaj();
        analitika.push_back(sekundi(tm));
        const RecordSet ra = modRs::ModelGrida(a.grd())->recordSet();
        redovaAnalitike = ra.RecordCount();
        vAnalitika = zbir(ra, "Prodajna_vrednost");
        // A copy, as the other raw queries have no :Zlg to bind.
        Sql::Vezivanja va = period;
        va.push_back({s("Zlg"), zlg});
        tm.restart();
        redovaAnalitikeS = sirovUpit(db, s(kSirovaAnalitika), va);
        analitikaS.push_back(sekundi(tm));

        tm.restart();
        fp.Osvezi();
        partneri.push_back(sekundi(tm));
        vPartneri = zbir(fp.rsGraf(), "Duguje");
        tm.restart();
        // Column 2, counted from 0, is the buyer's summed invoice value; for the offers below the
        // value is column 3.
        sirovUpit(db, s(kSiroviPartneri), period, 2, &vPartneriS);
        partneriS.push_back(sekundi(tm));

        tm.restart();
        fo.Osvezi();
        ponude.push_back(sekundi(tm));
        vPonude = zbir(fo.rsGraf(), "Vrednost");
        tm.restart();
        sirovUpit(db, s(kSirovePonude), period, 3, &vPonudeS);
        ponudeS.push_back(sekundi(tm));
    }
    Modalno::postaviRukovaoca({});
    zatvoriGlavnu(db);
    // Each row of the lists is in cents: the totals agree to a cent a row.
    const bool okZ = blizu(vZarada, vZaradaS, 0.01);
    // The row counts must be equal, while the allowance grows with them: 1,600 rows may differ by
    // 16.00 in total.
    const bool okA =
        redovaAnalitike == redovaAnalitikeS && blizu(vAnalitika, vZaradaS, 0.01 * redovaAnalitike);
    // Invoices are in whole cents, so there is no rounding to allow for and half a cent is enough.
    const bool okP = blizu(vPartneri, vPartneriS, 0.005);
    // A cent for each of the four combinations of approved and rejected.
    const bool okO = blizu(vPonude, vPonudeS, 0.01 * 4);
    std::printf("%s: %d racuna, %d ponuda\n", m.ime, gRacuna, gPonuda);
    red(m, "zarada po lagerima", zarada, zaradaS, okZ);
    red(m, "analitika zarade po kupcima", analitika, analitikaS, okA);
    red(m, "najbolji kupci", partneri, partneriS, okP);
    red(m, "realizacija ponuda", ponude, ponudeS, okO);
    // The ratio to the raw query is only printed; missing the goal does not fail the run.
    return okZ && okA && okP && okO && poruke.broj == 0;
}

}  // namespace
}  // namespace zorel::bench

int main(int argc, char** argv) {
    using namespace zorel::bench;
    QString motor;
    for (int i = 1; i < argc; ++i) {
        // Text that is not a number reads as 0 and so becomes 10, the least allowed. Unknown
        // options are passed over.
        if (std::strncmp(argv[i], "--racuna=", 9) == 0)
            gRacuna = std::max(10, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--ponuda=", 9) == 0)
            gPonuda = std::max(10, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
    }
    QStandardPaths::setTestModeEnabled(true);
    // Must come before QApplication, which picks its platform when constructed; a platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorel::RegistrujModule();
    return izvrsiNaMotorima(motor, meri);
}

// The two offer lists of a set-off at a realistic size: a partner with 5,000 open incoming and
// 5,000 open outgoing invoices, part of them paid, part on a posted set-off and part on the
// current one, against the raw queries of the same invoices with their paid and set-off sums and
// the current set-off's lines.

#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "finance/kompenzacije/clsKompenzacija.h"

#include <cstdio>

using namespace zorel;
using namespace zorel::bench;

namespace {

// Fills the database in one transaction, then times clsKompenzacija's two offer lists against two
// hand-written queries on the same rows and prints the ratio of the medians. meriKompenzacije
// passes meriBenchKompenzacije to izvrsiNaMotorima; that function opens the database, lets the
// generator fill it, and uses the returned partner and set-off ids both for the lists and for the
// query bindings. Its result depends on row counts and not on speed: each list must offer exactly
// the invoices generated for the partner.
const int kOtvorenihBenchKompenzacije = velicina(5000, 50);  // per side
// These rows give the partner filter something to reject: at full size a list that ignored Pl_Id
// would return 7,000 rows a side instead of 5,000 and fail the count check.
const int kDrugih = velicina(2000, 20);                      // invoices of other partners, per side

struct PodaciBenchKompenzacije {
    int partner = 0, zkp = 0;
};

QDateTime danBenchKompenzacije(int i) {
    // The modulo keeps the dates inside 2026: i = 400 gives day 35, which is 5 February.
    return QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(0, 0));
}

PodaciBenchKompenzacije generisiBenchKompenzacije(const QSqlDatabase& db) {
    PodaciBenchKompenzacije p;
    Transakcija t(db);
    p.partner = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Partner') "
                                  "RETURNING Pl_Id"))
                    .toInt();
    const int drugi = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Drugi') "
                                        "RETURNING Pl_Id"))
                          .toInt();
    const int n = kOtvorenihBenchKompenzacije + kDrugih;
    {
        VisestrukiUpis ur(db, s("Zu_Rac"),
                          {s("Zur_Id"), s("Kom_Id"), s("Pl_Id"), s("Zur_Red_Br"), s("Zur_Br_Dok"),
                           s("Zur_Datum"), s("Zur_Valuta"), s("Zur_Vrednost")});
        VisestrukiUpis ir(db, s("Zi_Rac"),
                          {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"),
                           s("Zir_Datum"), s("Zir_Valuta"), s("Zir_Vrednost")});
        for (int i = 1; i <= n; ++i) {
            const int pl = i <= kOtvorenihBenchKompenzacije ? p.partner : drugi;
            // The loop counter doubles as the primary key, so the payment and set-off rows below
            // can name invoice i without reading ids back. Invoice 100 gets 1000 + 100 % 97 = 1003
            // here and 2000 + 100 % 89 = 2011 on the outgoing side.
            ur.dodaj({i, 1, pl, i, QString::number(i), danBenchKompenzacije(i),
                      danBenchKompenzacije(i + 30), 1000.0 + i % 97});
            ir.dodaj({i, 1, pl, i, QString::number(i), danBenchKompenzacije(i),
                      danBenchKompenzacije(i + 30), 2000.0 + i % 89});
        }
        ur.zavrsi();
        ir.zavrsi();
    }
    Sql::izvrsi(db,
                s("INSERT INTO Zag_Blag (Zblg_Id, Kom_Id, Zblg_Red_Br, Zblg_Datum) VALUES "
                  "(1, 1, 1, :d)"),
                {{s("d"), danBenchKompenzacije(100)}});
    Sql::izvrsi(db,
                s("INSERT INTO Stv_Blag (Sblg_Id, Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Uplata, "
                  "Sblg_Isplata) VALUES (1, 1, :p, 1, 100000, 100000)"),
                {{s("p"), p.partner}});
    {
        // Every third invoice of each side is partly paid.
        VisestrukiUpis u(
            db, s("Uplate"),
            {s("Sblg_Id"), s("Zur_Id"), s("Zir_Id"), s("Upl_Duguje"), s("Upl_Potrazuje")});
        for (int i = 1; i <= n; i += 3) {
            // A link names one side's invoice and leaves the other null; incoming invoices are
            // paid through Upl_Duguje, outgoing ones through Upl_Potrazuje. With at most 300 paid
            // and 100 set off, even the smallest invoice of 1000 keeps 600 open, so the offers
            // should still hold them all.
            u.dodaj({1, i, QVariant(), 300.0, 0.0});
            u.dodaj({1, QVariant(), i, 0.0, 300.0});
        }
        u.zavrsi();
    }
    // A posted set-off over every fifth invoice, and the current one over every tenth.
    Sql::izvrsi(db,
                s("INSERT INTO Zag_Komp (Zkp_Id, Kom_Id, Pl_Id_Dobavljac, Pl_Id_Kupac, "
                  "Zkp_Red_Br, Zkp_Br_Dok, Zkp_Datum, Zkp_Proknjizeno) VALUES (1, 1, :p, :p, "
                  "1, '0001/26', :d, -1), (2, 1, :p, :p, 2, '0002/26', :d, 0)"),
                {{s("p"), p.partner}, {s("d"), danBenchKompenzacije(120)}});
    {
        VisestrukiUpis k(db, s("Stv_Komp"),
                         {s("Zkp_Id"), s("Zur_Id"), s("Zir_Id"), s("Skp_Iznos")});
        for (int i = 1; i <= kOtvorenihBenchKompenzacije; ++i) {
            // No invoice lands on both set-offs, since a multiple of five never leaves remainder 1
            // when divided by ten: 10 and 15 go to set-off 1, 11 and 21 to set-off 2.
            if (i % 5 == 0) {
                k.dodaj({1, i, QVariant(), 100.0});
                k.dodaj({1, QVariant(), i, 100.0});
            }
            if (i % 10 == 1) {
                k.dodaj({2, i, QVariant(), 50.0});
                k.dodaj({2, QVariant(), i, 50.0});
            }
        }
        k.zavrsi();
    }
    p.zkp = 2;
    t.Potvrdi();
    // These five tables received explicit ids above, so their identity counters are brought into
    // line with the stored keys.
    for (const auto& [tabela, kljuc] :
         {std::pair{"Zu_Rac", "Zur_Id"}, std::pair{"Zi_Rac", "Zir_Id"},
          std::pair{"Zag_Blag", "Zblg_Id"}, std::pair{"Stv_Blag", "Sblg_Id"},
          std::pair{"Zag_Komp", "Zkp_Id"}})
        Dijalekt::uskladiIdentitet(db, s(tabela), s(kljuc));
    return p;
}

// The raw offer of one side: the partner's invoices with their links' sums, the posted other
// set-offs' sums and the current set-off's line.
QString sirovaPonuda(const char* t, const char* x, const char* strana) {
    // Payments and posted set-off lines are summed per invoice before they are joined. Joined
    // directly, an invoice with two payments and two lines would give four rows and double both
    // sums. The current set-off is kept out of the posted sum by :z and joined as a line of its
    // own by :z2, which gives one row per invoice as long as that set-off holds an invoice at most
    // once.
    return QStringLiteral(
               "SELECT r.%2_Id, r.%2_Red_Br, r.%2_Br_Dok, r.%2_Datum, r.%2_Valuta, r.%2_Vrednost, "
               "u.D, u.P, o.I, k.Skp_Id, k.Skp_Iznos FROM %1 r LEFT JOIN (SELECT x.%2_Id, "
               "SUM(x.Upl_Duguje) AS D, SUM(x.Upl_Potrazuje) AS P FROM Uplate x JOIN %1 y ON "
               "y.%2_Id = x.%2_Id WHERE y.Kom_Id = :k AND y.Pl_Id = :p GROUP BY x.%2_Id) u ON "
               "u.%2_Id = r.%2_Id LEFT JOIN (SELECT s.%2_Id, SUM(s.Skp_Iznos) AS I FROM Stv_Komp "
               "s JOIN Zag_Komp z ON z.Zkp_Id = s.Zkp_Id WHERE z.Kom_Id = :k2 AND "
               "z.Zkp_Proknjizeno <> 0 AND s.Zkp_Id <> :z AND %3 GROUP BY s.%2_Id) o ON o.%2_Id = "
               "r.%2_Id LEFT JOIN Stv_Komp k ON k.Zkp_Id = :z2 AND k.%2_Id = r.%2_Id WHERE "
               "r.Kom_Id = :k3 AND r.Pl_Id = :p2 ORDER BY r.%2_Datum, r.%2_Red_Br")
        .arg(QLatin1String(t), QLatin1String(x), QLatin1String(strana));
}

bool meriBenchKompenzacije(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "kompenzacije");
    const PodaciBenchKompenzacije p = generisiBenchKompenzacije(db);
    // The planner on PostgreSQL works from stored statistics, so they are refreshed after the bulk
    // insert; otherwise the plans could rest on the tables' earlier sizes.
    if (m.ime == std::string_view("PostgreSQL"))
        for (const char* t : {"ANALYZE Zu_Rac", "ANALYZE Zi_Rac", "ANALYZE Uplate",
                              "ANALYZE Stv_Komp", "ANALYZE Zag_Komp"})
            Sql::izvrsi(db, s(t));
    bool ok = true;
    std::printf("%s: ponude kompenzacije\n", m.ime);
    // The last argument tells the two kinds of set-off line apart by Zir_Id. The generator leaves
    // it null on incoming lines, and null = 0 is not true in SQL, so without COALESCE those lines
    // would be lost from the sum.
    const QString sirovaUR = sirovaPonuda("Zu_Rac", "Zur", "COALESCE(s.Zir_Id, 0) = 0");
    const QString sirovaIR = sirovaPonuda("Zi_Rac", "Zir", "COALESCE(s.Zir_Id, 0) > 0");
    const Sql::Vezivanja v{{s("z"), p.zkp}, {s("z2"), p.zkp},    {s("k"), 1},         {s("k2"), 1},
                           {s("k3"), 1},    {s("p"), p.partner}, {s("p2"), p.partner}};
    std::vector<double> nasa, sirova;
    int ulaznih = 0, izlaznih = 0;
    for (int k = 0; k < 5; ++k) {
        // Each round gets a new object, built before the timer starts, so construction is not
        // measured and no rows are carried over from the round before.
        clsKompenzacija c;
        QElapsedTimer tm;
        tm.start();
        c.IzlistajUlazneRacuneZaObracun(p.partner, p.zkp);
        c.IzlistajIzlazneRacuneZaObracun(p.partner, p.zkp);
        ulaznih = c.rsUR.RecordCount();
        izlaznih = c.rsIR.RecordCount();
        nasa.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, sirovaUR, v);
        sirovUpit(db, sirovaIR, v);
        sirova.push_back(sekundi(tm));
    }
    std::printf(
        "  obe ponude (%d + %d dokumenata): %.2f ms, sirovo %.2f ms: odnos %.2f (cilj <= "
        "2)\n",
        ulaznih, izlaznih, medijana(nasa) * 1e3, medijana(sirova) * 1e3,
        medijana(nasa) / medijana(sirova));
    // The counts are those of the last round. A ratio above the printed target does not make the
    // result false.
    ok = ulaznih == kOtvorenihBenchKompenzacije && izlaznih == kOtvorenihBenchKompenzacije;
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace

int meriKompenzacije(const QString& motor) {
    return izvrsiNaMotorima(motor, meriBenchKompenzacije);
}

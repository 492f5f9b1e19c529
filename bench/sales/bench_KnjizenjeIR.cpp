// "Proknjizi sve" of the outgoing invoice book over 5,000 invoices of this year, every other one
// a goods invoice (3.333 at 99.99 at 20 % and 1.5 at 12.34 at 10 %) and the others entries of
// value only (two revenue lines at 20 % and 10 %), under an "IR" scheme of the buyer, the value
// without tax and the tax: the book's walk through the program's posting against the same
// vouchers (three lines each) and flags written raw, one transaction per invoice; on SQLite the
// raw side runs on the library's own interface.
#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/Transakcija.h"
#include "sales/knjiga/F_Ir_Knjiga.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

namespace zorel::bench {

extern long gNaredbi;                       // bench_Racuni.cpp
void brojiNaredbe(const QSqlDatabase& db);  // bench_Racuni.cpp

namespace {

constexpr int kRacunaKnjizenjaIR = 5000;
// The voucher of each kind: the buyer, the value without tax, the tax.
constexpr double kKupacRobni = 420.28, kProdajnaRobni = 351.78, kPdvRobni = 68.50;
constexpr double kKupacUnos = 509.93, kProdajnaUnos = 433.28, kPdvUnos = 76.65;

// The firm's "IR" scheme: the buyer debit, the value without tax and the tax credit.
std::vector<int> shemaKnjizenjaIR(const QSqlDatabase& db) {
    return shemaKnjizenja(db, "IR",
                          {{"KUPAC", "2040", true},
                           {"ROBA - PRODAJNA VREDNOST", "6040", false},
                           {"PDV", "4700", false}});
}

// Invoices of the buyer numbered from `od`: the even ones with goods lines, the odd ones of
// value only with their revenue lines; their ids.
std::vector<int> racuniKnjizenjaIR(const QSqlDatabase& db, int kupac, int od) {
    Transakcija t(db);
    const int roba = Sql::skalar(db,
                                 s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, "
                                   "Rob_NAZIV) VALUES (1, 4, 2, :s, :s) RETURNING Rob_Id"),
                                 {{s("s"), s("R%1").arg(od)}})
                         .toInt();
    const QDateTime dan = QDate(QDate::currentDate().year(), 3, 1).startOfDay();
    {
        VisestrukiUpis z(db, s("Zi_Rac"),
                         {s("Kom_Id"), s("Pl_Id"), s("Por_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"),
                          s("Zir_Datum"), s("Zir_Valuta"), s("Zir_Vrednost"), s("Zir_Porez")});
        for (int i = 0; i < kRacunaKnjizenjaIR; ++i) {
            const bool robni = i % 2 == 0;
            z.dodaj({1, kupac, robni ? QVariant() : QVariant(4), od + i, s("%1/26").arg(od + i),
                     dan, dan, robni ? kKupacRobni : 509.930004, robni ? 68.504334 : 76.654334});
        }
        z.zavrsi();
    }
    std::vector<int> ids;
    for (RecordSet r = Sql::upit(db,
                                 s("SELECT Zir_Id FROM Zi_Rac WHERE Zir_Red_Br >= :od "
                                   "ORDER BY Zir_Red_Br"),
                                 {{s("od"), od}});
         !r.Eof(); r.MoveNext())
        ids.push_back(r.value(0).toInt());
    {
        VisestrukiUpis st(
            db, s("Si_Rac"),
            {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"),
             s("Sir_Cena"), s("Sir_Porez"), s("Sir_Vrednost"), s("Sir_Pros_Cen")});
        VisestrukiUpis p(db, s("Ir_Prihodi"),
                         {s("Zir_Id"), s("Tr_Id"), s("Por_Id"), s("Ip_Iznos"), s("Ip_Porez"),
                          s("Ip_Nabavna_Vrednost")});
        for (size_t i = 0; i < ids.size(); ++i)
            if (i % 2 == 0) {
                st.dodaj({ids[i], roba, 4, 1, 3.333, 99.99, 66.653334, 399.920004, 75.5});
                st.dodaj({ids[i], roba, 5, 2, 1.5, 12.34, 1.851, 20.361, 10.25});
            } else {
                p.dodaj({ids[i], 2, 4, 399.920004, 66.653334, 250.125});
                p.dodaj({ids[i], 1, 5, 110.01, 10.001, 0.0});
            }
        st.zavrsi();
        p.zavrsi();
    }
    t.Potvrdi();
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Zi_Rac", "ANALYZE Si_Rac", "ANALYZE Ir_Prihodi"})
            Sql::izvrsi(db, s(a));
    return ids;
}

// One prepared statement of the raw side: on SQLite the library's own, else Qt's.
class SirovaNaredbaIR {
  public:
    SirovaNaredbaIR(const QSqlDatabase& db, const QString& sql) : h_(sqliteVeza(db)), q_(db) {
        if (h_) {
            const QByteArray t = sql.toUtf8();
            if (sqlite3_prepare_v2(h_, t.constData(), int(t.size()), &st_, nullptr) != SQLITE_OK)
                throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h_)));
        } else if (!q_.prepare(sql)) {
            throw Greska(s("Bench"), q_.lastError().text());
        }
    }
    ~SirovaNaredbaIR() {
        if (st_) sqlite3_finalize(st_);
    }
    // Runs with the values bound in order; the new row's id (PostgreSQL: of its RETURNING).
    qlonglong izvrsi(std::initializer_list<QVariant> v) {
        if (h_) {
            int i = 1;
            for (const QVariant& x : v) {
                const QVariant b = Dijalekt::zaVezivanje(Dijalekt::Motor::SQLite, x);
                if (b.isNull())
                    sqlite3_bind_null(st_, i);
                else if (b.metaType().id() == QMetaType::Double)
                    sqlite3_bind_double(st_, i, b.toDouble());
                else if (b.metaType().id() == QMetaType::QString) {
                    const QByteArray u = b.toString().toUtf8();
                    sqlite3_bind_text(st_, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
                } else
                    sqlite3_bind_int64(st_, i, b.toLongLong());
                ++i;
            }
            const int k = sqlite3_step(st_);
            sqlite3_reset(st_);
            if (k != SQLITE_DONE) throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h_)));
            return sqlite3_last_insert_rowid(h_);
        }
        int i = 0;
        for (const QVariant& x : v)
            q_.bindValue(i++, Dijalekt::zaVezivanje(Dijalekt::Motor::PostgreSQL, x));
        if (!q_.exec()) throw Greska(s("Bench"), q_.lastError().text());
        const qlonglong id = q_.next() ? q_.value(0).toLongLong() : 0;
        q_.finish();
        return id;
    }

  private:
    sqlite3* h_;
    sqlite3_stmt* st_ = nullptr;
    QSqlQuery q_;
};

// A transaction of the raw side, on the engine's own interface.
void sirovoIR(const QSqlDatabase& db, const char* naredba) {
    if (sqlite3* h = sqliteVeza(db)) {
        if (sqlite3_exec(h, naredba, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Greska(s("Bench"), QString::fromUtf8(sqlite3_errmsg(h)));
        return;
    }
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(naredba))) throw Greska(s("Bench"), q.lastError().text());
}

// The firm's posted vouchers of the buyer's invoices: count and the two sides.
std::tuple<int, double, double> naloziKupcaIR(const QSqlDatabase& db, int kupac) {
    const RecordSet r =
        Sql::upit(db,
                  s("SELECT COUNT(DISTINCT n.Zkn_Id), SUM(s.Skn_Duguje), SUM(s.Skn_Potrazuje) "
                    "FROM Zag_Kn n JOIN Stv_Kn s ON s.Zkn_Id = n.Zkn_Id JOIN Zi_Rac z ON "
                    "z.Zir_Id = n.Dok_Ident WHERE z.Pl_Id = :p"),
                  {{s("p"), kupac}});
    return {r.value(0).toInt(), r.value(1).toDouble(), r.value(2).toDouble()};
}

}  // namespace

bool meriKnjizenjeIR(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "knjizenje_ir");
    BrojacPoruka poruke;
    const std::vector<int> sh = shemaKnjizenjaIR(db);
    const int kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                        "('KNJ', 'Kupac knjige') RETURNING Pl_Id"))
                          .toInt();
    const std::vector<int> kroz = racuniKnjizenjaIR(db, kupac, 1);

    // The book of this year's invoices, posted from its first row.
    Modalno::postaviRukovaoca([](QObject* o) {
        if (o->objectName() != QLatin1String("F_IR_Knjiga_Sel")) return 0;
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    F_Ir_Knjiga k;
    k.Show();
    const int redova = k.brojRedova();
    k.PostaviRed(0);
    brojiNaredbe(db);
    const long naredbiPre = gNaredbi;
    QElapsedTimer tm;
    tm.start();
    k.ProknjiziSve();
    const double knjiga = sekundi(tm);
    const long naredbi = gNaredbi - naredbiPre;
    k.close();
    Modalno::postaviRukovaoca({});
    const auto [naloga, duguje, potrazuje] = naloziKupcaIR(db, kupac);
    const int proknjizeno = Sql::skalar(db,
                                        s("SELECT COUNT(*) FROM Zi_Rac WHERE Pl_Id = :p AND "
                                          "Zir_Proknjizeno_Fin <> 0"),
                                        {{s("p"), kupac}})
                                .toInt();

    // The raw side: the same vouchers of another buyer's invoices, one transaction each.
    const int drugi = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                        "('SIR', 'Kupac sirovo') RETURNING Pl_Id"))
                          .toInt();
    const std::vector<int> sirovi = racuniKnjizenjaIR(db, drugi, kRacunaKnjizenjaIR + 1);
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    const QDateTime dan = QDate(QDate::currentDate().year(), 3, 1).startOfDay();
    {
        SirovaNaredbaIR zn(db, s("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, "
                                 "Zkn_Dat_Dok, Zkn_Dat_Knj, Zkn_Opis, Dok_Ident, "
                                 "Zkn_Proknjizeno) VALUES (1, ?, ?, ?, ?, ?, ?, ?, 0)") +
                                   (pg ? s(" RETURNING Zkn_Id") : QString()));
        SirovaNaredbaIR st(db, s("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, "
                                 "Skn_Duguje, Skn_Potrazuje) VALUES (?, ?, ?, ?, ?, ?)"));
        SirovaNaredbaIR f(db, s("UPDATE Zi_Rac SET Zir_Proknjizeno_Fin = 1 WHERE Zir_Id = ?"));
        tm.restart();
        int n = 0;
        for (size_t i = 0; i < sirovi.size(); ++i) {
            const bool robni = i % 2 == 0;
            sirovoIR(db, "BEGIN");
            const qlonglong zkn = zn.izvrsi(
                {sh[3], ++n, QString::number(n), dan, dan, s("IR br. %1").arg(n), sirovi[i]});
            st.izvrsi({zkn, 1, sh[0], drugi, robni ? kKupacRobni : kKupacUnos, 0.0});
            st.izvrsi({zkn, 2, sh[1], QVariant(), 0.0, robni ? kProdajnaRobni : kProdajnaUnos});
            st.izvrsi({zkn, 3, sh[2], QVariant(), 0.0, robni ? kPdvRobni : kPdvUnos});
            f.izvrsi({sirovi[i]});
            sirovoIR(db, "COMMIT");
        }
    }
    const double sirovo = sekundi(tm);
    const auto [naloga2, duguje2, potrazuje2] = naloziKupcaIR(db, drugi);
    // Statements are counted on SQLite only.
    const QByteArray poRacunu = pg ? QByteArray()
                                   : s(", %1 naredbi po racunu")
                                         .arg(double(naredbi) / kRacunaKnjizenjaIR, 0, 'f', 1)
                                         .toUtf8();
    std::printf(
        "%s: proknjizi sve iz knjige izlaznih racuna, %d racuna (%d naloga%s): %.3f s, sirovo "
        "%.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, proknjizeno, naloga, poRacunu.constData(), knjiga, sirovo, knjiga / sirovo);
    const bool ok = redova == kRacunaKnjizenjaIR && proknjizeno == kRacunaKnjizenjaIR &&
                    naloga == kRacunaKnjizenjaIR && naloga2 == naloga &&
                    std::fabs(duguje - potrazuje) < 0.005 && std::fabs(duguje - duguje2) < 0.005 &&
                    std::fabs(potrazuje - potrazuje2) < 0.005 && poruke.broj == 0;
    if (!ok)
        std::printf(
            "  redova %d, proknjizeno %d, naloga %d/%d, duguje %.2f/%.2f, potrazuje "
            "%.2f/%.2f, poruka %d\n",
            redova, proknjizeno, naloga, naloga2, duguje, duguje2, potrazuje, potrazuje2,
            poruke.broj);
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace zorel::bench

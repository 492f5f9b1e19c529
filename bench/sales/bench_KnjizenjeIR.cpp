// "Proknjizi sve" of the outgoing invoice book over 5,000 invoices of this year
// (--knjizenje-ir=N), every other one a goods invoice (3.333 at 99.99 at 20 % and 1.5 at 12.34 at
// 10 %) and the others entries of value only (two revenue lines at 20 % and 10 %), under an "IR"
// scheme of the buyer, the value without tax and the tax: the book's walk through the program's
// posting against the same vouchers (three lines each) and flags written raw, one transaction
// per invoice; on SQLite the raw side runs on the library's own interface. The two sides take
// turns over five rounds, each a buyer's fifth of the invoices on each side.
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/Transakcija.h"
#include "sales/knjiga/F_IR_Knjiga_Sel.h"
#include "sales/knjiga/F_Ir_Knjiga.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

namespace zorel::bench {

int gKnjizenjeIR = velicina(5000, 20);

namespace {

// The rounds in which both sides take turns.
const int kKrugovaKnjizenjaIR = velicina(5, 1);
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
std::vector<int> racuniKnjizenjaIR(const QSqlDatabase& db, int kupac, int od, int racuna) {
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
        for (int i = 0; i < racuna; ++i) {
            const bool robni = i % 2 == 0;
            z.dodaj({1, kupac, robni ? QVariant() : QVariant(4), od + i, s("%1/26").arg(od + i),
                     dan, dan, robni ? kKupacRobni : 509.930004, robni ? 68.504334 : 76.654334});
        }
        z.zavrsi();
    }
    std::vector<int> ids;
    for (RecordSet r = Sql::upit(db,
                                 s("SELECT Zir_Id FROM Zi_Rac WHERE Zir_Red_Br >= :od AND "
                                   "Zir_Red_Br < :do ORDER BY Zir_Red_Br"),
                                 {{s("od"), od}, {s("do"), od + racuna}});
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
    const int racuna = gKnjizenjeIR;
    const int krugova = std::min(kKrugovaKnjizenjaIR, racuna);
    // Each round's invoices of a buyer of their own, through the book and raw.
    std::vector<int> kupci, drugi;
    std::vector<std::vector<int>> sirovi;
    for (int k = 0, od = 1; k < krugova; ++k) {
        const int n = racuna / krugova + (k < racuna % krugova ? 1 : 0);
        for (const char* strana : {"K", "S"}) {
            const int pl = Sql::skalar(db,
                                       s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                         "(:s, :s) RETURNING Pl_Id"),
                                       {{s("s"), s("%1%2").arg(QLatin1String(strana)).arg(k)}})
                               .toInt();
            std::vector<int> ids = racuniKnjizenjaIR(db, pl, od, n);
            od += n;
            if (*strana == 'K') {
                kupci.push_back(pl);
            } else {
                drugi.push_back(pl);
                sirovi.push_back(std::move(ids));
            }
        }
    }
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    const QDateTime dan = QDate(QDate::currentDate().year(), 3, 1).startOfDay();
    SirovaNaredbaIR zn(db, s("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, "
                             "Zkn_Dat_Dok, Zkn_Dat_Knj, Zkn_Opis, Dok_Ident, "
                             "Zkn_Proknjizeno) VALUES (1, ?, ?, ?, ?, ?, ?, ?, 0)") +
                               (pg ? s(" RETURNING Zkn_Id") : QString()));
    SirovaNaredbaIR st(db, s("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, "
                             "Skn_Duguje, Skn_Potrazuje) VALUES (?, ?, ?, ?, ?, ?)"));
    SirovaNaredbaIR f(db, s("UPDATE Zi_Rac SET Zir_Proknjizeno_Fin = 1 WHERE Zir_Id = ?"));

    // Rounds: the book of a round's buyer posted from its first row, then the same vouchers
    // and flags of the other buyer's invoices written raw, one transaction per invoice.
    Krugovi krugovi(size_t(racuna), krugova);
    long naredbi = 0, naredbiSirovo = 0;
    int redova = 0, n = 0;
    size_t prvi = 0;
    double knjiga = 0, sirovo = 0;
    for (int k = 0; k < krugova; ++k) {
        const int kupac = kupci[size_t(k)];
        Modalno::postaviRukovaoca([kupac](QObject* o) {
            auto* d = dynamic_cast<F_IR_Knjiga_Sel*>(o);
            if (!d) return 0;
            d->lngPlId = kupac;
            d->blnSelektovati = true;
            return 1;
        });
        F_Ir_Knjiga b;
        b.Show();
        redova += b.brojRedova();
        b.PostaviRed(0);
        QElapsedTimer tm;
        qint64 nase = 0, sirove = 0;
        {
            const BrojacNaredbi brojac(db);
            tm.start();
            b.ProknjiziSve();
            nase = tm.nsecsElapsed();
            naredbi += brojac.broj;
        }
        b.close();
        Modalno::postaviRukovaoca({});
        const std::vector<int>& ids = sirovi[size_t(k)];
        {
            const BrojacNaredbi brojac(db);
            tm.restart();
            for (size_t i = 0; i < ids.size(); ++i) {
                const bool robni = i % 2 == 0;
                const int pl = drugi[size_t(k)];
                sirovoIR(db, "BEGIN");
                const qlonglong zkn = zn.izvrsi(
                    {sh[3], ++n, QString::number(n), dan, dan, s("IR br. %1").arg(n), ids[i]});
                st.izvrsi({zkn, 1, sh[0], pl, robni ? kKupacRobni : kKupacUnos, 0.0});
                st.izvrsi({zkn, 2, sh[1], QVariant(), 0.0, robni ? kProdajnaRobni : kProdajnaUnos});
                st.izvrsi({zkn, 3, sh[2], QVariant(), 0.0, robni ? kPdvRobni : kPdvUnos});
                f.izvrsi({ids[i]});
                sirovoIR(db, "COMMIT");
            }
            sirove = tm.nsecsElapsed();
            naredbiSirovo += brojac.broj;
        }
        // A round counts as its first invoice's place.
        krugovi.dodaj(0, prvi, nase, sirove);
        prvi += ids.size();
        knjiga += double(nase) / 1e9;
        sirovo += double(sirove) / 1e9;
    }

    // Both sides' vouchers, posted invoices and their sums.
    int naloga = 0, naloga2 = 0, proknjizeno = 0;
    double duguje = 0, potrazuje = 0, duguje2 = 0, potrazuje2 = 0;
    for (int k = 0; k < krugova; ++k) {
        const auto [a, d, p] = naloziKupcaIR(db, kupci[size_t(k)]);
        const auto [a2, d2, p2] = naloziKupcaIR(db, drugi[size_t(k)]);
        naloga += a;
        naloga2 += a2;
        duguje += d;
        potrazuje += p;
        duguje2 += d2;
        potrazuje2 += p2;
        proknjizeno += Sql::skalar(db,
                                   s("SELECT COUNT(*) FROM Zi_Rac WHERE Pl_Id = :p AND "
                                     "Zir_Proknjizeno_Fin <> 0"),
                                   {{s("p"), kupci[size_t(k)]}})
                           .toInt();
    }
    std::printf(
        "%s: proknjizi sve iz knjige izlaznih racuna, %d racuna (%d naloga): %.3f s, sirovo "
        "%.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, proknjizeno, naloga, knjiga, sirovo, knjiga / sirovo);
    krugovi.ispisi(1, 1);
    // Statements are counted on SQLite.
    if (naredbi > 0)
        std::printf("  naredbi po racunu: %.1f, sirovo %.1f\n", double(naredbi) / racuna,
                    double(naredbiSirovo) / racuna);
    const bool ok = redova == racuna && proknjizeno == racuna && naloga == racuna &&
                    naloga2 == naloga && std::fabs(duguje - potrazuje) < 0.005 &&
                    std::fabs(duguje - duguje2) < 0.005 &&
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

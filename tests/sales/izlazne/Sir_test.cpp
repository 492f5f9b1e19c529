// The outgoing invoice line class: tax and value on every save, ordinals, refusals on a posted
// invoice, the revenue lines and serial-number movements that follow a line, the work-order
// allotments, the consignment discount and whole-or-nothing saves and deletes.
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "sales/izlazne/PaketStavki.h"
#include "sales/izlazne/clsSir.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "tests/sales/izlazne/Racun.h"
#include "tests/support/BazaTest.h"
#include "tests/support/NaredbeSqlite.h"
#include "tests/support/TestRukovalac.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <cmath>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace zorel;

namespace {

QString tSir(const char* s) { return QString::fromUtf8(s); }

// What a line save costs the connection while it lives: on SQLite the statements the engine
// runs (a trigger's own not counted), on PostgreSQL the exchanges the client waits on (each
// simple query and each sync of the extended protocol), read from libpq's protocol trace.
class RazmeneSir {
  public:
    explicit RazmeneSir(const QSqlDatabase& db) {
        if (sqliteVeza(db)) {
            sqlite_ = std::make_unique<test::NaredbeSqlite>(db);
            return;
        }
        const QVariant v = db.driver()->handle();
        pg_ = *static_cast<PGconn* const*>(v.constData());
        cookie_io_functions_t f{};
        f.write = [](void* ja, const char* b, size_t n) -> ssize_t {
            static_cast<RazmeneSir*>(ja)->tekst_.append(b, n);
            return ssize_t(n);
        };
        tok_ = fopencookie(this, "w", f);
        PQtrace(pg_, tok_);
        PQsetTraceFlags(pg_, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    ~RazmeneSir() { zavrsi(); }
    int zavrsi() {
        if (sqlite_) {
            broj_ = sqlite_->zavrsi();
            sqlite_.reset();
        } else if (tok_) {
            PQuntrace(pg_);
            std::fclose(tok_);
            tok_ = nullptr;
            for (size_t i = 0; (i = tekst_.find("F\t", i)) != std::string::npos; ++i) {
                const size_t ime = tekst_.find('\t', i + 2) + 1;
                // The data layer's periodic drop of plans is no wait of the save's.
                const char* kOdbacivanje = "Query\t \"DISCARD PLANS";
                const bool odbacivanje =
                    tekst_.compare(ime, std::strlen(kOdbacivanje), kOdbacivanje) == 0;
                if ((tekst_.compare(ime, 5, "Query") == 0 && !odbacivanje) ||
                    tekst_.compare(ime, 4, "Sync") == 0)
                    ++broj_;
            }
        }
        return broj_;
    }

  private:
    std::unique_ptr<test::NaredbeSqlite> sqlite_;
    PGconn* pg_ = nullptr;
    FILE* tok_ = nullptr;
    std::string tekst_;
    int broj_ = 0;
};

class SirDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The invoice's posted flag as the stock posting reads it, until the header registers it.
        if (!Knjizenje::nadji(tSir("IR"))) {
            const Zamene zamene;
            Knjizenje::registruj(tSir("IR"),
                                 {.zaglavlje = {.tabela = tSir("Zi_Rac"),
                                                .kljuc = tSir("Zir_Id"),
                                                .proknjizenoRob = tSir("Zir_Proknjizeno"),
                                                .redBr = tSir("Zir_Red_Br")}});
        }
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 1, 'Magacin') "
               "RETURNING Zlg_Id");
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
               "RETURNING Pl_Id");
    }
    void TearDown() override {
        TestKuka::resetuj();
        BazaTest::TearDown();
    }

    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql) { return id(tSir(sql)); }
    double broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toDouble();
    }

    int racun(bool imaPorez = true, bool proknjizen = false) {
        return id(
            tSir("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                 "Zir_Ima_Porez, Zir_Proknjizeno, Zir_Br_Dok_Ponovljen) VALUES (1, :z, :p, "
                 "(SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), '00001/26', :d, :i, "
                 ":k, (SELECT COUNT(*) + 1 FROM Zi_Rac)) RETURNING Zir_Id"),
            {{tSir("z"), lager},
             {tSir("d"), QDateTime(QDate(2026, 6, 1), QTime(0, 0))},
             {tSir("p"), kupac},
             {tSir("i"), imaPorez ? -1 : 0},
             {tSir("k"), proknjizen ? -1 : 0}});
    }
    int stopa(double s) {
        return id(tSir("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES (:s, :v, 'P') "
                       "RETURNING Por_Id"),
                  {{tSir("s"), QStringLiteral("T%1").arg(++stopa_)}, {tSir("v"), s}});
    }
    int roba(const QString& sifra, int trId = 13) {
        return id(
            tSir("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, :t, :s, :s) "
                 "RETURNING Rob_Id"),
            {{tSir("t"), trId}, {tSir("s"), sifra}});
    }
    // A new line through the class.
    int stavka(int zirId, int robId, int porId, double kolicina, double cena, double rabat = 0) {
        return test::NovaStavka(zirId, robId, porId, kolicina, cena, rabat);
    }
    QVariant kolona(int sirId, const char* k) {
        return Sql::skalar(db(), tSir("SELECT ") + tSir(k) + tSir(" FROM Si_Rac WHERE Sir_Id = :i"),
                           {{tSir("i"), sirId}});
    }

    double prihod(int zirId, int trId, int porId) {
        return broj(tSir("SELECT COALESCE(SUM(Ip_Iznos), -1) FROM Ir_Prihodi WHERE Zir_Id = :z AND "
                         "Tr_Id = :t AND Por_Id = :p"),
                    {{tSir("z"), zirId}, {tSir("t"), trId}, {tSir("p"), porId}});
    }
    int brojRedova(const char* tabela) { return id(tSir("SELECT COUNT(*) FROM ") + tSir(tabela)); }
    QString otisak() {
        return test::otisakTabela(
            db(), {tSir("Si_Rac"), tSir("Si_Rac_Nalozi"), tSir("Ir_Prihodi"),
                   tSir("Serijski_Brojevi_Promene"), tSir("Korisnicke_Aktivnosti")});
    }
    // A serial number of the article issued on the line (document "IR").
    int serijskiBroj(int robId, int sirId, double izlaz) {
        const int sbId =
            id(tSir("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, 'SB-1') "
                    "RETURNING Sb_Id"),
               {{tSir("r"), robId}});
        return id(
            tSir("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Ulaz, "
                 "Sbp_Izlaz) VALUES (:s, (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'IR'), "
                 ":i, 0, :q) RETURNING Sbp_Id"),
            {{tSir("s"), sbId}, {tSir("i"), sirId}, {tSir("q"), izlaz}});
    }
    int nalog(const char* broj, double kolicina, int plId = 0) {
        return id(
            tSir("INSERT INTO Zag_Nal (Kom_Id, Pl_Id, Znl_Red_Br, Znl_Br_Dok, Znl_Naslov, "
                 "Znl_Kolicina) VALUES (1, :p, 1, :b, :b, :k) RETURNING Znl_Id"),
            {{tSir("p"), plId > 0 ? plId : kupac}, {tSir("b"), tSir(broj)}, {tSir("k"), kolicina}});
    }

    // Runs the action with the n-th data call failing, n = 1, 2, ... until it passes them all;
    // each failed run returns a failure and leaves the line tables as they were.
    void uSvakojTacki(const std::function<bool()>& radnja) {
        const QString pre = otisak();
        for (int n = 1; n < 300; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool uspelo = radnja();
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            if (!palo) {
                EXPECT_TRUE(uspelo) << "bez greske, tacka " << n;
                EXPECT_GT(n, 3);
                return;
            }
            EXPECT_FALSE(uspelo) << "tacka " << n;
            ASSERT_EQ(otisak(), pre) << "tacka " << n;
        }
        FAIL() << "radnja ne prolazi";
    }

    int lager = 0, kupac = 0, stopa_ = 0;
    test::TestRukovalac poruke;
};

// The line's tax on the whole-number rate, its net value and tax each stored to the cent (half
// to even on the decimal value) and read back as stored.
TEST_F(SirDb, TaxAndValueOfALine) {
    struct Slucaj {
        const char* opis;
        double stopa;  // < 0: no rate on the line
        bool imaPorez;
        double kolicina, cena, rabat, porez, vrednost;
    };
    const Slucaj slucajevi[] = {
        {"primer", 20, true, 3, 100, 10, 54, 324},
        {"racun bez poreza", 20, false, 3, 100, 10, 0, 270},
        {"18.5 kao 18", 18.5, true, 1, 100, 0, 18, 118},
        {"8.6 kao 9", 8.6, true, 1, 100, 0, 9, 109},
        {"bez stope", -1, true, 3, 100, 10, 0, 270},
        {"na cent", 20, true, 1, 0.333, 0, 0.07, 0.40},
        {"pare i deo jedinice", 20, true, 3.333, 99.99, 0, 66.65, 399.92},
        {"pare sa rabatom", 8, true, 7.5, 12.40, 12.5, 6.51, 87.89},
        {"pare bez poreza", 8, false, 7.5, 12.40, 12.5, 0, 81.38},
        {"rabat 7.5 na 20 %", 20, true, 3.333, 99.99, 7.5, 61.65, 369.92},
        {"pola centa na parno", 10, true, 2.5, 40.01, 0, 10.00, 110.02},
    };
    const int robId = roba(tSir("A"));
    std::map<double, int> stope;  // one rate row per rate
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zirId = racun(c.imaPorez);
        if (c.stopa >= 0 && !stope.count(c.stopa)) stope[c.stopa] = stopa(c.stopa);
        const int porId = c.stopa < 0 ? 0 : stope[c.stopa];
        const int sirId = stavka(zirId, robId, porId, c.kolicina, c.cena, c.rabat);
        ASSERT_GT(sirId, 0);
        EXPECT_NEAR(kolona(sirId, "Sir_Porez").toDouble(), c.porez, 1e-12);
        EXPECT_NEAR(kolona(sirId, "Sir_Vrednost").toDouble(), c.vrednost, 1e-12);
        EXPECT_EQ(kolona(sirId, "Por_Id").isNull(), porId == 0);
        clsSir s;
        EXPECT_NEAR(s.SumirajVrednosti(zirId), c.vrednost, 1e-12);
        // Read back as stored.
        ASSERT_TRUE(s.PostaviSvojstva(sirId));
        EXPECT_NEAR(s.dblKolicina, c.kolicina, 1e-12);
        EXPECT_NEAR(s.dblCena, c.cena, 1e-12);
        EXPECT_NEAR(s.dblRabat, c.rabat, 1e-12);
        EXPECT_NEAR(s.dblPorez, c.porez, 1e-12);
        EXPECT_NEAR(s.dblVrednost, c.vrednost, 1e-12);
    }
}

// The lines read at once answer as each read alone; a changed line, and every line once
// forgotten, are read from the table again.
TEST_F(SirDb, LinesReadAtOnceAnswerAsEachAlone) {
    const int zirId = racun();
    const int porId = stopa(20);
    const int a = stavka(zirId, roba(tSir("A")), porId, 3, 100, 10);
    const int b = stavka(zirId, roba(tSir("B")), 0, 1, 50);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const auto otisakStavke = [](clsSir& s) {
        return QStringList{QString::number(s.lngSirId),
                           QString::number(s.lngZirId),
                           QString::number(s.lngRobId),
                           QString::number(s.lngTrId),
                           QString::number(s.lngPorId),
                           QString::number(s.lngRedBr),
                           s.strOpis,
                           QString::number(s.dblKolicina),
                           QString::number(s.dblCena),
                           QString::number(s.dblRabat),
                           QString::number(s.dblPorez),
                           QString::number(s.dblVrednost),
                           s.strSifra,
                           s.strRoba,
                           s.strJm,
                           QString::number(s.dblStopa),
                           s.strTr,
                           QString::number(s.dblRasporedjeno)}
            .join(u'|');
    };
    std::vector<QString> jedanPoJedan;
    for (int id : {a, b}) {
        clsSir s;
        ASSERT_TRUE(s.PostaviSvojstva(id));
        jedanPoJedan.push_back(otisakStavke(s));
    }
    clsSir s;
    std::vector<int> ids;
    ASSERT_TRUE(s.ProcitajStavkeRacuna(zirId, &ids));
    EXPECT_EQ(ids, (std::vector<int>{a, b}));
    // Changed behind the class's back: the lines read at once still answer as they were read.
    Sql::izvrsi(db(), tSir("UPDATE Si_Rac SET Sir_Opis = 'spolja' WHERE Zir_Id = :z"),
                {{tSir("z"), zirId}});
    ASSERT_TRUE(s.PostaviSvojstva(a));
    EXPECT_EQ(otisakStavke(s), jedanPoJedan[0]);
    ASSERT_TRUE(s.PostaviSvojstva(b));
    EXPECT_EQ(otisakStavke(s), jedanPoJedan[1]);
    // A saved line is read from the table again, the other still from what was read.
    s.dblKolicina = 5;
    ASSERT_EQ(s.Izmeni(b), b);
    ASSERT_TRUE(s.PostaviSvojstva(b));
    EXPECT_EQ(s.dblKolicina, 5);  // the read said 1
    ASSERT_TRUE(s.PostaviSvojstva(a));
    EXPECT_EQ(s.strOpis, QString());
    s.ZaboraviProcitane();
    ASSERT_TRUE(s.PostaviSvojstva(a));
    EXPECT_EQ(s.strOpis, tSir("spolja"));
}

// Saves of lines read at once take the invoice's flags and each line's rate from the read: the
// same tax and value as saving each line alone, on an invoice with and without tax; a line moved
// to another rate or article reads them anew; a posted invoice still refuses every save.
TEST_F(SirDb, SavesOfLinesReadAtOnceAsEachAlone) {
    const int p20 = stopa(20), p10 = stopa(10);
    const int a = roba(tSir("A")), b = roba(tSir("B"));
    for (const bool imaPorez : {true, false}) {
        SCOPED_TRACE(imaPorez);
        const int zirId = racun(imaPorez);
        const int x = stavka(zirId, a, p20, 3, 100, 10);
        const int y = stavka(zirId, b, p20, 1, 50);
        const int z = stavka(zirId, a, 0, 2, 10);
        clsSir s;
        ASSERT_TRUE(s.ProcitajStavkeRacuna(zirId));
        ASSERT_TRUE(s.PostaviSvojstva(x));
        s.dblKolicina = -3;
        ASSERT_EQ(s.Izmeni(x), x);
        ASSERT_TRUE(s.PostaviSvojstva(y));
        s.lngPorId = p10;  // another rate: read anew
        ASSERT_EQ(s.Izmeni(y), y);
        ASSERT_TRUE(s.PostaviSvojstva(z));
        s.lngPorId = p20;  // a rate where there was none
        ASSERT_EQ(s.Izmeni(z), z);
        s.ZaboraviProcitane();
        const double k = imaPorez ? 1 : 0;
        EXPECT_NEAR(kolona(x, "Sir_Porez").toDouble(), -54 * k, 1e-9);
        EXPECT_NEAR(kolona(x, "Sir_Vrednost").toDouble(), -270 - 54 * k, 1e-9);
        EXPECT_NEAR(kolona(y, "Sir_Porez").toDouble(), 5 * k, 1e-9);
        EXPECT_NEAR(kolona(z, "Sir_Porez").toDouble(), 4 * k, 1e-9);
        EXPECT_NEAR(prihod(zirId, 13, p20), imaPorez ? 2 * 10 * 1.2 - 324 : 20 - 270, 1e-9);
    }
    const int posted = racun(true, true);
    const int w = id(tSir("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                          "Sir_Cena) VALUES (:z, :r, :p, 1, 1, 10) RETURNING Sir_Id"),
                     {{tSir("z"), posted}, {tSir("r"), a}, {tSir("p"), p20}});
    clsSir s;
    ASSERT_TRUE(s.ProcitajStavkeRacuna(posted));
    ASSERT_TRUE(s.PostaviSvojstva(w));
    s.dblKolicina = 2;
    EXPECT_EQ(s.Izmeni(w), -1);
    EXPECT_EQ(kolona(w, "Sir_Kolicina").toDouble(), 1);
}

// A line saved in a walk read in its transaction writes only the columns whose stored value
// differs and ends as its twin saved alone, the invoice's stored totals and revenue line with
// it; a refused save leaves the line and the invoice as they were. 3.333 x 99.99, a value
// changed and changed back, Null and zero told apart.
TEST_F(SirDb, WalkSaveWritesOnlyWhatDiffers) {
    const int p20 = stopa(20);
    const int a = roba(tSir("A"));
    struct Slucaj {
        const char* opis;
        std::function<void(SirDb&, int)> pre;  // on the stored line, before the walk
        std::function<void(clsSir&)> izmena;
        bool uspeh;
        QStringList kolone;    // written, in order (counted on SQLite)
        bool sacuvana = true;  // the line saved once after its add
    };
    const QStringList iznosi{tSir("Sir_Porez"), tSir("Sir_Vrednost")};
    const std::vector<Slucaj> slucajevi = {
        {"bez izmene", {}, [](clsSir&) {}, true, {}},
        // The add stores an empty description as Null, as the change binds it.
        {"posle dodavanja", {}, [](clsSir&) {}, true, {}, false},
        {"storno",
         {},
         [](clsSir& x) { x.dblKolicina = -x.dblKolicina; },
         true,
         QStringList{tSir("Sir_Kolicina"), tSir("Sir_Porez"), tSir("Sir_Vrednost")}},
        {"cena s centima",
         {},
         [](clsSir& x) { x.dblCena = 99.91; },
         true,
         QStringList{tSir("Sir_Cena"), tSir("Sir_Porez"), tSir("Sir_Vrednost")}},
        {"vraceno pre upisa",
         {},
         [](clsSir& x) {
             x.dblRabat = 7.5;
             x.dblRabat = 0;
         },
         true,
         {}},
        {"vraceno posle upisa",
         [](SirDb&, int s) {
             clsSir x;
             ASSERT_TRUE(x.PostaviSvojstva(s));
             x.dblRabat = 2.5;
             ASSERT_EQ(x.Izmeni(s), s);
         },
         [](clsSir& x) { x.dblRabat = 0; }, true, QStringList{tSir("Sir_Rabat")} + iznosi},
        // A stored Null is written as the zero the line binds.
        {"Null i nula",
         [](SirDb&, int s) {
             Sql::izvrsi(modBaza::cnBaza(),
                         tSir("UPDATE Si_Rac SET Sir_Rabat = NULL, Sir_Pros_Cen = NULL WHERE "
                              "Sir_Id = :s"),
                         {{tSir("s"), s}});
         },
         [](clsSir&) {},
         true,
         {tSir("Sir_Rabat"), tSir("Sir_Pros_Cen")}},
        {"opis", {}, [](clsSir& x) { x.strOpis = tSir("novi"); }, true, {tSir("Sir_Opis")}},
        {"nepostojeci nalog", {}, [](clsSir& x) { x.lngZnlId = 999999; }, false, {}},
    };
    const auto red = [&](int s) {
        const RecordSet r =
            Sql::upit(db(), tSir("SELECT * FROM Si_Rac WHERE Sir_Id = :s"), {{tSir("s"), s}});
        QStringList v;
        for (int i = 0; i < r.FieldCount(); ++i) {
            const QString ime = r.definicija(i).ime;
            if (ime.compare(tSir("Sir_Id"), Qt::CaseInsensitive) == 0 ||
                ime.compare(tSir("Zir_Id"), Qt::CaseInsensitive) == 0)
                continue;
            const QVariant x = r.value(i);
            v << ime + tSir("=") +
                     (x.isNull()                         ? tSir("Null")
                      : x.typeId() == QMetaType::QString ? x.toString()
                                                         : QString::number(x.toDouble(), 'g', 17));
        }
        return v.join(tSir(" "));
    };
    const auto racunSaIznosima = [&](int z) {
        return QStringList{
            QString::number(
                broj(tSir("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{tSir("z"), z}}),
                'g', 17),
            QString::number(
                broj(tSir("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z"), {{tSir("z"), z}}), 'g',
                17),
            QString::number(prihod(z, 13, p20), 'g', 17)}
            .join(u'|');
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun(), zb = racun();
        const int s = stavka(z, a, p20, 3.333, 99.99), blizanac = stavka(zb, a, p20, 3.333, 99.99);
        ASSERT_GT(stavka(z, a, p20, 1, 0.01), 0);
        ASSERT_GT(stavka(zb, a, p20, 1, 0.01), 0);
        for (int x : {s, blizanac}) {
            if (c.sacuvana) {
                clsSir y;
                ASSERT_TRUE(y.PostaviSvojstva(x));
                ASSERT_EQ(y.Izmeni(x), x);
            }
            if (c.pre) c.pre(*this, x);
        }
        const QString pre = red(s), preRacun = racunSaIznosima(z);
        // The twin saved alone.
        {
            clsSir x;
            ASSERT_TRUE(x.PostaviSvojstva(blizanac));
            c.izmena(x);
            EXPECT_EQ(x.Izmeni(blizanac), c.uspeh ? blizanac : -1);
        }
        QStringList upisano;
        sqlite3* h = jePostgres() ? nullptr : sqliteVeza(db());
        int rezultat = 0;
        {
            clsSir x;
            PaketStavki paket;
            ASSERT_TRUE(x.ProcitajStavkeRacuna(z));
            ASSERT_TRUE(x.PostaviSvojstva(s));
            c.izmena(x);
            if (h)
                sqlite3_trace_v2(
                    h, SQLITE_TRACE_STMT,
                    [](unsigned, void* u, void*, void* sql) {
                        const QString t = QString::fromUtf8(static_cast<const char*>(sql));
                        if (t.startsWith(tSir("UPDATE Si_Rac SET ")))
                            static_cast<QStringList*>(u)->append(t);
                        return 0;
                    },
                    &upisano);
            rezultat = x.Izmeni(s);
            if (h) sqlite3_trace_v2(h, 0, nullptr, nullptr);
            x.ZaboraviProcitane();
            // A reference checked at the commit refuses it there.
            if (rezultat == s) try {
                    paket.Zavrsi();
                } catch (const std::exception&) {
                    rezultat = -1;
                }
        }
        EXPECT_EQ(rezultat, c.uspeh ? s : -1);
        if (!c.uspeh) {
            EXPECT_EQ(red(s), pre);
            EXPECT_EQ(racunSaIznosima(z), preRacun);
            continue;
        }
        EXPECT_EQ(red(s), red(blizanac));
        EXPECT_EQ(racunSaIznosima(z), racunSaIznosima(zb));
        if (h) {
            QStringList kolone;
            for (const QString& u : upisano) {
                const QString set = u.mid(18, u.indexOf(tSir(" WHERE ")) - 18);
                for (const QString& d : set.split(tSir(", ")))
                    kolone << d.section(QLatin1Char(' '), 0, 0);
            }
            EXPECT_EQ(kolone, c.kolone);
            EXPECT_LE(upisano.size(), 1);
        }
    }
}

TEST_F(SirDb, OrdinalFollowsTheHighestOfTheInvoice) {
    const int zirId = racun();
    const int drugi = racun();
    const int robId = roba(tSir("A"));
    clsSir s;
    ASSERT_TRUE(s.PostaviInicijalneVrednosti(zirId));
    EXPECT_EQ(s.lngRedBr, 1);
    for (int rb : {1, 2, 5}) {
        s.PostaviInicijalneVrednosti(zirId);
        s.lngRobId = robId;
        s.lngRedBr = rb;
        ASSERT_GT(s.Dodaj(zirId), 0);
    }
    s.PostaviInicijalneVrednosti(zirId);
    EXPECT_EQ(s.lngRedBr, 6);
    s.PostaviInicijalneVrednosti(drugi);
    EXPECT_EQ(s.lngRedBr, 1);
    EXPECT_TRUE(s.RobaVecPostojiNaRacunu(zirId, robId));
    EXPECT_FALSE(s.RobaVecPostojiNaRacunu(drugi, robId));

    s.NapuniListu(zirId);
    QList<int> redniBrojevi;
    for (s.rsLista.MoveFirst(); !s.rsLista.Eof(); s.rsLista.MoveNext())
        redniBrojevi << s.rsLista.value(tSir("Sir_Red_Br")).toInt();
    EXPECT_EQ(redniBrojevi, (QList<int>{1, 2, 5}));
    EXPECT_EQ(s.rsLista.indeksPolja(tSir("Rasporedjeno")) >= 0, true);
}

// The stock choosers add a line through the registered adder; the document lists read the
// invoice's lines and its rows per rate.
TEST_F(SirDb, ChoosersAndDocumentListsReachTheLines) {
    const int zirId = racun();
    const int robId = roba(tSir("A"));
    const auto racun = VisestrukiIzbor::izlazniRacun();
    ASSERT_TRUE(racun);
    const VisestrukiIzbor::StavkaRacuna st{.lngZirId = zirId,
                                           .lngRobId = robId,
                                           .lngPorId = 4,
                                           .dblCena = 100,
                                           .dblKolicina = 3,
                                           .dblProsCen = 60,
                                           .dblRabat = 10};
    const int sirId = racun->Dodaj(st);
    ASSERT_GT(sirId, 0);
    EXPECT_TRUE(racun->Izmeni(sirId, st));
    EXPECT_DOUBLE_EQ(kolona(sirId, "Sir_Vrednost").toDouble(), 324);
    EXPECT_EQ(kolona(sirId, "Sir_Red_Br").toInt(), 1);
    EXPECT_TRUE(racun->RobaVecPostojiNaRacunu(zirId, robId));

    clsDokument d;
    ASSERT_TRUE(d.IzlistajStavkeDokumenta(tSir("IR"), zirId));
    ASSERT_EQ(d.rsStavke.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(d.rsStavke.value(tSir("Kol_Izl")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(d.rsStavke.value(tSir("Pros_Cena")).toDouble(), 60);
    ASSERT_TRUE(d.IzlistajPoStopama(tSir("IR"), lager, QDateTime(QDate(2026, 6, 1), QTime(0, 0)),
                                    QDateTime(QDate(2026, 6, 1), QTime(0, 0))));
    ASSERT_EQ(d.rsLista.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(d.rsLista.value(tSir("Prodajna_Vrednost_Bez_PDV")).toDouble(), 270);
    EXPECT_DOUBLE_EQ(d.rsLista.value(tSir("RuC")).toDouble(), 90);
    EXPECT_DOUBLE_EQ(d.rsLista.value(tSir("Iznos_Poreza")).toDouble(), 54);
    EXPECT_DOUBLE_EQ(d.rsLista.value(tSir("Poreska_Stopa")).toDouble(), 20);
}

// A posted invoice: add, change and delete refuse without a message; the average price is
// still written.
TEST_F(SirDb, PostedInvoiceRefusesLineChanges) {
    const int zirId = racun();
    const int robId = roba(tSir("A"));
    const int sirId = stavka(zirId, robId, 4, 3, 100, 10);
    ASSERT_GT(sirId, 0);
    Sql::izvrsi(db(), tSir("UPDATE Zi_Rac SET Zir_Proknjizeno = -1 WHERE Zir_Id = :z"),
                {{tSir("z"), zirId}});
    const QString pre = otisak();
    EXPECT_EQ(stavka(zirId, robId, 4, 1, 1), -1);
    clsSir s;
    ASSERT_TRUE(s.PostaviSvojstva(sirId));
    s.dblKolicina = 7;
    EXPECT_EQ(s.Izmeni(sirId), -1);
    EXPECT_FALSE(s.Brisi(sirId));
    EXPECT_EQ(otisak(), pre);
    EXPECT_TRUE(poruke.poruke.empty());
    s.dblProsCen = 61.5;
    EXPECT_EQ(s.IzmeniProsecnuCenu(sirId), sirId);
    EXPECT_DOUBLE_EQ(kolona(sirId, "Sir_Pros_Cen").toDouble(), 61.5);
    EXPECT_DOUBLE_EQ(kolona(sirId, "Sir_Kolicina").toDouble(), 3);
    EXPECT_EQ(s.IzmeniProsecnuCenu(sirId + 100), -1);
}

// The averages of a posting's lines written at once: each line its own, nothing else
// changed; a missing line fails the write.
TEST_F(SirDb, AveragesOfSeveralLinesAtOnce) {
    const int zirId = racun();
    const int a = stavka(zirId, roba(tSir("A")), 4, 3, 100, 10);
    const int b = stavka(zirId, roba(tSir("B")), 4, 2, 50, 0);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_TRUE(clsSir::IzmeniProsecneCene({}));
    EXPECT_TRUE(clsSir::IzmeniProsecneCene({{a, 61.123456789012}, {b, 0.1}}));
    EXPECT_DOUBLE_EQ(kolona(a, "Sir_Pros_Cen").toDouble(), 61.123456789012);
    EXPECT_DOUBLE_EQ(kolona(b, "Sir_Pros_Cen").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(kolona(a, "Sir_Kolicina").toDouble(), 3);
    EXPECT_DOUBLE_EQ(kolona(b, "Sir_Cena").toDouble(), 50);
    EXPECT_FALSE(clsSir::IzmeniProsecneCene({{a, 7}, {b + 100, 8}}));
}

// The revenue line of the line's group follows every add, change and delete; a change of
// article to another goods type rebuilds both groups.
TEST_F(SirDb, RevenueLinesFollowTheLines) {
    const int zirId = racun();
    const int robA = roba(tSir("A"));
    const int usluga = roba(tSir("U"), 1);
    const int sirId = stavka(zirId, robA, 4, 3, 100, 10);
    ASSERT_GT(sirId, 0);
    EXPECT_DOUBLE_EQ(prihod(zirId, 13, 4), 324);
    const int drugi = stavka(zirId, robA, 4, 1, 100);
    EXPECT_DOUBLE_EQ(prihod(zirId, 13, 4), 444);

    clsSir s;
    ASSERT_TRUE(s.PostaviSvojstva(sirId));
    EXPECT_EQ(s.lngTrId, 13);
    EXPECT_EQ(s.strSifra, tSir("A"));
    EXPECT_DOUBLE_EQ(s.dblStopa, 20);
    s.dblKolicina = 1;
    ASSERT_EQ(s.Izmeni(sirId), sirId);
    EXPECT_DOUBLE_EQ(prihod(zirId, 13, 4), 228);

    s.lngRobId = usluga;
    s.lngPorId = 2;
    ASSERT_EQ(s.Izmeni(sirId), sirId);
    EXPECT_DOUBLE_EQ(prihod(zirId, 13, 4), 120);
    EXPECT_DOUBLE_EQ(prihod(zirId, 1, 2), 97.2);
    EXPECT_EQ(brojRedova("Ir_Prihodi"), 2);

    ASSERT_TRUE(s.Brisi(drugi));
    EXPECT_DOUBLE_EQ(prihod(zirId, 13, 4), -1);
    ASSERT_TRUE(s.Brisi(sirId));
    EXPECT_EQ(brojRedova("Ir_Prihodi"), 0);
    EXPECT_EQ(brojRedova("Si_Rac"), 0);
    EXPECT_FALSE(s.Brisi(sirId));
}

// A batch leaves the revenue rows, their values and their order as the same saves one by one
// do: groups touched again, a change and a delete inside the batch, two invoices; a batch left
// without Zavrsi leaves nothing.
TEST_F(SirDb, BatchLeavesTheRevenueLinesOfSavesOneByOne) {
    const int robA = roba(tSir("A"));
    const int robB = roba(tSir("B"));
    const int usluga = roba(tSir("U"), 1);
    const int p10 = stopa(10);
    // (invoice 0/1, article, rate; a negative quantity changes the invoice's first line to that
    // quantity, 0 deletes its second line)
    struct Korak {
        int racun, robId, porId;
        double kolicina;
    };
    const std::vector<Korak> koraci{
        {0, robA, 4, 3},   {0, usluga, 4, 1}, {1, robB, p10, 2}, {0, robB, 4, 5},
        {0, robA, p10, 1}, {1, robA, p10, 4}, {0, 0, 0, -7},     {0, usluga, 4, 2},
        {0, 0, 0, 0},      {1, usluga, 0, 1}, {0, robA, 4, 1},
    };
    const auto izvrsi = [&](bool uPaketu) {
        const std::vector<int> racuni{racun(), racun(false)};
        std::optional<PaketStavki> paket;
        if (uPaketu) paket.emplace();
        std::vector<std::vector<int>> stavke(2);
        for (const Korak& k : koraci) {
            const int z = racuni[size_t(k.racun)];
            if (k.robId > 0) {
                const int id = stavka(z, k.robId, k.porId, k.kolicina, 100, 10);
                EXPECT_GT(id, 0);
                stavke[size_t(k.racun)].push_back(id);
            } else if (k.kolicina < 0) {
                clsSir s;
                EXPECT_TRUE(s.PostaviSvojstva(stavke[size_t(k.racun)][0]));
                s.dblKolicina = -k.kolicina;
                EXPECT_GT(s.Izmeni(s.lngSirId), 0);
            } else {
                EXPECT_TRUE(clsSir().Brisi(stavke[size_t(k.racun)][1]));
            }
        }
        if (paket) paket->Zavrsi();
        QStringList redovi;
        for (int z : racuni) {
            RecordSet rs = Sql::upit(db(),
                                     tSir("SELECT Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                                          "Ip_Nabavna_Vrednost FROM Ir_Prihodi WHERE Zir_Id = :z "
                                          "ORDER BY Ip_Id"),
                                     {{tSir("z"), z}});
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList r;
                for (int i = 0; i < 5; ++i) r << rs.value(i).toString();
                redovi << r.join(u' ');
            }
            redovi << tSir("|");
        }
        return redovi;
    };
    const QStringList jednaPoJedna = izvrsi(false);
    EXPECT_EQ(jednaPoJedna.size(), 6);
    EXPECT_EQ(izvrsi(true), jednaPoJedna);

    const QString pre = otisak();
    const int zirId = racun();
    {
        PaketStavki paket;
        ASSERT_GT(stavka(zirId, robA, 4, 1, 10), 0);
    }
    EXPECT_EQ(otisak(), pre);
}

// Lines put off and written together are stored, numbered, summed and get their revenue lines
// and totals as the same lines added one by one (cents, a fractional quantity, two rates); a
// posted invoice refuses them; a failure at any point leaves nothing of them.
TEST_F(SirDb, LinesPutOffAreWrittenAsOneByOne) {
    const int robA = roba(tSir("A")), robB = roba(tSir("B"));
    const int p20 = stopa(20);
    struct Linija {
        int rob, por;
        double kolicina, cena, rabat;
    };
    const std::vector<Linija> linije{
        {robA, p20, 3.333, 99.99, 0}, {robB, 4, 2, 100, 2.5}, {robA, p20, 1.5, 10.01, 0}};
    const auto postavi = [&](clsSir& s, const Linija& l, int redBr) {
        s.lngRobId = l.rob;
        s.lngPorId = l.por;
        s.lngZnlId = -1;
        s.lngRedBr = redBr;
        s.strOpis = tSir("Usluga");
        s.dblKolicina = l.kolicina;
        s.dblCena = l.cena;
        s.dblRabat = l.rabat;
        s.dblPorez = s.dblProsCen = s.dblVrednost = 0;
    };
    const auto upisi = [&](bool odlozeno) {
        const int z = racun();
        PaketStavki paket;
        clsSir s;
        std::vector<int> ids;
        int n = 0;
        for (const Linija& l : linije) {
            postavi(s, l, ++n);
            if (odlozeno)
                EXPECT_TRUE(s.Odlozi(z));
            else
                ids.push_back(s.Dodaj(z));
        }
        if (odlozeno) ids = s.UpisiOdlozene();
        EXPECT_EQ(s.lngSirId, ids.back());
        paket.Zavrsi();
        QStringList r;
        for (int id : ids) {
            RecordSet rs =
                Sql::upit(db(),
                          tSir("SELECT Sir_Red_Br, Rob_Id, Por_Id, Sir_Opis, "
                               "Sir_Kolicina, Sir_Cena, Sir_Rabat, Sir_Porez, "
                               "Sir_Vrednost, Zir_Id - :z FROM Si_Rac WHERE Sir_Id = :i"),
                          {{tSir("i"), id}, {tSir("z"), z}});
            QStringList v;
            for (int i = 0; i < rs.FieldCount(); ++i) v << rs.value(i).toString();
            r << v.join(u' ');
        }
        for (RecordSet rs = Sql::upit(db(),
                                      tSir("SELECT Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                                           "Ip_Nabavna_Vrednost FROM Ir_Prihodi WHERE Zir_Id = "
                                           ":z ORDER BY Ip_Id"),
                                      {{tSir("z"), z}});
             !rs.Eof(); rs.MoveNext()) {
            QStringList v;
            for (int i = 0; i < 5; ++i) v << rs.value(i).toString();
            r << v.join(u' ');
        }
        r << QString::number(
                 broj(tSir("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{tSir("z"), z}}),
                 'g', 17)
          << QString::number(
                 broj(tSir("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z"), {{tSir("z"), z}}),
                 'g', 17);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        return r;
    };
    const QStringList jednaPoJedna = upisi(false);
    ASSERT_EQ(jednaPoJedna.size(), 3 + 2 + 2);
    EXPECT_EQ(upisi(true), jednaPoJedna);
    // 3.333 x 99.99 + 1.5 x 10.01 + 2 x 100 less 2.5 %, all at 20 %: each line's tax to the
    // cent, 66.65 + 3.00 + 39.00.
    EXPECT_NEAR(jednaPoJedna.back().toDouble(), 108.65, 1e-9);
    EXPECT_DOUBLE_EQ(jednaPoJedna[jednaPoJedna.size() - 2].toDouble(), 651.94);

    {
        clsSir s;
        postavi(s, linije[0], 1);
        EXPECT_FALSE(s.Odlozi(racun(true, true)));
        EXPECT_TRUE(s.UpisiOdlozene().empty());
    }

    const int z = racun();
    uSvakojTacki([&] {
        try {
            PaketStavki paket;
            clsSir s;
            int n = 0;
            for (const Linija& l : linije) {
                postavi(s, l, ++n);
                if (!s.Odlozi(z)) return false;
            }
            s.UpisiOdlozene();
            paket.Zavrsi();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
    EXPECT_EQ(id(tSir("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z"), {{tSir("z"), z}}), 3);
}

// With serial numbers kept, a save sets the line's movement to its quantity; a delete removes
// the line's movements.
TEST_F(SirDb, SerialMovementFollowsTheLine) {
    ZadrziVrednost<bool> sb(sesija().blnSerijskiBrojevi, true);
    const int zirId = racun();
    const int robId = roba(tSir("A"));
    const int sirId = stavka(zirId, robId, 4, 1, 10);
    const int sbpId = serijskiBroj(robId, sirId, 1);
    clsSir s;
    ASSERT_TRUE(s.PostaviSvojstva(sirId));
    EXPECT_EQ(s.strSerBr, tSir("SB-1"));
    s.dblKolicina = 4;
    ASSERT_EQ(s.Izmeni(sirId), sirId);
    EXPECT_DOUBLE_EQ(broj(tSir("SELECT Sbp_Izlaz FROM Serijski_Brojevi_Promene WHERE Sbp_Id = :i"),
                          {{tSir("i"), sbpId}}),
                     4);
    ASSERT_TRUE(s.Brisi(sirId));
    EXPECT_EQ(brojRedova("Serijski_Brojevi_Promene"), 0);
}

// Allotments: add, change, delete with real results, the chooser's list of the buyer's work
// orders, and the line's distributed quantity; a deleted line takes its allotments along.
TEST_F(SirDb, WorkOrderAllotments) {
    const int zirId = racun();
    const int robId = roba(tSir("A"));
    const int sirId = stavka(zirId, robId, 4, 10, 5);
    const int drugaStavka = stavka(zirId, robId, 4, 10, 5);
    const int n1 = nalog("N1", 8);
    const int n2 = nalog("N2", 5);
    const int n3 = nalog("N3", 2);
    const int tudji = nalog("T", 9,
                            id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Drugi') "
                               "RETURNING Pl_Id"));
    (void)tudji;
    clsSir s;
    const int a1 = s.DodajNalogPoStavci(n1, sirId, 3);
    const int a2 = s.DodajNalogPoStavci(n2, sirId, 1);
    ASSERT_GT(a1, 0);
    ASSERT_GT(a2, 0);
    ASSERT_GT(s.DodajNalogPoStavci(n3, drugaStavka, 2), 0);  // delivers n3 whole
    ASSERT_TRUE(s.IzmeniNalogPoStavci(a2, 2));
    EXPECT_FALSE(s.IzmeniNalogPoStavci(a2 + 100, 2));
    EXPECT_FALSE(s.BrisiNalogPoStavci(a2 + 100));

    ASSERT_TRUE(s.PostaviSvojstva(sirId));
    EXPECT_DOUBLE_EQ(s.dblRasporedjeno, 5);
    s.IzlistajNalogePoStavci(sirId);
    ASSERT_EQ(s.rsNalozi.RecordCount(), 2);
    EXPECT_EQ(s.rsNalozi.value(tSir("Znl_Br_Dok")).toString(), tSir("N1"));
    EXPECT_DOUBLE_EQ(s.rsNalozi.value(tSir("Sirn_Kolicina")).toDouble(), 3);

    struct Red {
        const char* broj;
        double isporuceno, preostalo, rasporedjeno;
        bool imaRaspodelu;
    };
    const auto izbor = [&](int zaStavku) {
        std::vector<Red> r;
        s.IzlistajNalogeZaIzbor(kupac, zaStavku);
        for (s.rsNalozi.MoveFirst(); !s.rsNalozi.Eof(); s.rsNalozi.MoveNext())
            r.push_back({nullptr, s.rsNalozi.value(tSir("Isporuceno")).toDouble(),
                         s.rsNalozi.value(tSir("Preostalo")).toDouble(),
                         s.rsNalozi.value(tSir("Rasporedjeno")).toDouble(),
                         s.rsNalozi.value(tSir("Sirn_Id")).toInt() > 0});
        return r;
    };
    // n3 is delivered by the other line: it stays for that line only.
    const std::vector<Red> zaPrvu = izbor(sirId);
    ASSERT_EQ(zaPrvu.size(), 2u);
    EXPECT_DOUBLE_EQ(zaPrvu[0].isporuceno, 3);
    EXPECT_DOUBLE_EQ(zaPrvu[0].preostalo, 5);
    EXPECT_DOUBLE_EQ(zaPrvu[0].rasporedjeno, 3);
    EXPECT_TRUE(zaPrvu[0].imaRaspodelu);
    EXPECT_DOUBLE_EQ(zaPrvu[1].preostalo, 3);
    EXPECT_DOUBLE_EQ(zaPrvu[1].rasporedjeno, 2);
    const std::vector<Red> zaDrugu = izbor(drugaStavka);
    ASSERT_EQ(zaDrugu.size(), 3u);
    EXPECT_FALSE(zaDrugu[0].imaRaspodelu);
    EXPECT_DOUBLE_EQ(zaDrugu[0].rasporedjeno, 0);
    EXPECT_DOUBLE_EQ(zaDrugu[2].preostalo, 0);
    EXPECT_DOUBLE_EQ(zaDrugu[2].rasporedjeno, 2);

    ASSERT_TRUE(s.BrisiNalogPoStavci(a1));
    s.IzlistajNalogePoStavci(sirId);
    EXPECT_EQ(s.rsNalozi.RecordCount(), 1);
    ASSERT_TRUE(s.Brisi(sirId));
    EXPECT_EQ(brojRedova("Si_Rac_Nalozi"), 1);
}

// An invoice's lines with their serial numbers and allotments, as the list, the list for a
// change and each line alone read them: the first "IR" movement of the line's own article, none
// from another document or article; the allotments of the line only, with fractions.
TEST_F(SirDb, LinesWithSerialNumbersAndAllotments) {
    const int zirId = racun();
    const int drugiRacun = racun();
    const int robA = roba(tSir("A")), robB = roba(tSir("B"));
    const int l1 = stavka(zirId, robA, 4, 3.333, 99.99);
    const int l2 = stavka(zirId, robB, 4, 1.5, 12.34);
    const int l3 = stavka(zirId, robA, 4, 2, 0.01);
    const int l4 = stavka(zirId, robB, 4, 0.125, 99.99);
    const int tudja = stavka(drugiRacun, robA, 4, 1, 1);
    const auto broj = [&](int robId, const char* sb) {
        return id(tSir("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
                       "RETURNING Sb_Id"),
                  {{tSir("r"), robId}, {tSir("b"), tSir(sb)}});
    };
    const auto promena = [&](int sbId, const char* dok, int sirId) {
        Sql::izvrsi(db(),
                    tSir("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                         "Sbp_Ulaz, Sbp_Izlaz) VALUES (:s, (SELECT Dok_Id FROM Dokument WHERE "
                         "Dok_Oznaka = :d), :i, 0, 1)"),
                    {{tSir("s"), sbId}, {tSir("d"), tSir(dok)}, {tSir("i"), sirId}});
    };
    const int sb1 = broj(robA, "SB-1"), sb2 = broj(robA, "SB-2");
    promena(sb2, "IR", l1);
    promena(sb1, "IR", l1);                     // the first of two
    promena(broj(robA, "SB-UR"), "UR", l3);     // another document's movement
    promena(broj(robA, "SB-TUDJI"), "IR", l4);  // another article's number
    promena(broj(robA, "SB-3"), "IR", tudja);
    clsSir s;
    ASSERT_GT(s.DodajNalogPoStavci(nalog("N1", 10), l1, 1.25), 0);
    ASSERT_GT(s.DodajNalogPoStavci(nalog("N2", 10), l1, 0.5), 0);
    ASSERT_GT(s.DodajNalogPoStavci(nalog("N3", 10), l4, 0.125), 0);
    ASSERT_GT(s.DodajNalogPoStavci(nalog("N4", 10), tudja, 1), 0);
    struct Red {
        int sirId;
        const char* serija;  // nullptr: none
        double rasporedjeno, vrednost;
    };
    const Red ocekivano[] = {{l1, "SB-1", 1.75, 333.27},
                             {l2, nullptr, 0, 18.51},
                             {l3, nullptr, 0, 0.02},
                             {l4, nullptr, 0.125, 12.50}};
    const auto proveri = [&](RecordSet rs, const char* kako) {
        ASSERT_EQ(rs.RecordCount(), 4) << kako;
        rs.MoveFirst();
        for (const Red& r : ocekivano) {
            EXPECT_EQ(rs.value(tSir("Sir_Id")).toInt(), r.sirId) << kako;
            EXPECT_EQ(rs.value(tSir("Sb_Broj")).isNull(), !r.serija) << kako << r.sirId;
            if (r.serija) EXPECT_EQ(rs.value(tSir("Sb_Broj")).toString(), tSir(r.serija)) << kako;
            EXPECT_NEAR(rs.value(tSir("Rasporedjeno")).toDouble(), r.rasporedjeno, 1e-9) << kako;
            EXPECT_NEAR(
                rs.value(tSir("Sir_Kolicina")).toDouble() * rs.value(tSir("Sir_Cena")).toDouble(),
                r.vrednost, 0.005)
                << kako;
            rs.MoveNext();
        }
    };
    ASSERT_TRUE(s.NapuniListu(zirId));
    proveri(s.rsLista, "lista");
    {
        Transakcija t;
        proveri(DBAccess().RunSPReturnRS(tSir("s_Si_Rac_Lista_Za_Izmenu"),
                                         {parametri::ceo("@ZirId", zirId)}),
                "za izmenu");
        t.Potvrdi();
    }
    for (const Red& r : ocekivano) {
        clsSir jedna;
        ASSERT_TRUE(jedna.PostaviSvojstva(r.sirId));
        EXPECT_EQ(jedna.strSerBr, r.serija ? tSir(r.serija) : QString()) << r.sirId;
        EXPECT_NEAR(jedna.dblRasporedjeno, r.rasporedjeno, 1e-9) << r.sirId;
    }
}

// The discount of the latest delivery note into the consignment store; none: 0.
TEST_F(SirDb, DiscountOfTheLatestConsignmentNote) {
    const int komision =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 2, 'Komision') "
           "RETURNING Zlg_Id");
    const int robA = roba(tSir("A"));
    const int robB = roba(tSir("B"));
    const auto otpremnica = [&](const char* datum, int zlgKomision, double rabat) {
        const int zo = id(tSir("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Zlg_Id_Komision, Zo_Datum) "
                               "VALUES (1, :z, :k, :d) RETURNING Zo_Id"),
                          {{tSir("z"), lager}, {tSir("k"), zlgKomision}, {tSir("d"), tSir(datum)}});
        Sql::izvrsi(db(), tSir("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Rabat) VALUES (:z, :r, :p)"),
                    {{tSir("z"), zo}, {tSir("r"), robA}, {tSir("p"), rabat}});
    };
    otpremnica("2026-05-01", komision, 4);
    otpremnica("2026-05-20", komision, 7.5);
    otpremnica("2026-05-10", komision, 5);
    otpremnica("2026-06-01", lager, 12);
    struct Slucaj {
        int zlgId, robId;
        double rabat;
    } const slucajevi[] = {{komision, robA, 7.5}, {komision, robB, 0}, {komision + 100, robA, 0}};
    clsSir s;
    for (const Slucaj& c : slucajevi)
        EXPECT_DOUBLE_EQ(s.DajRabatSaKomisioneOtpremnice(c.zlgId, c.robId), c.rabat);
}

// The turnover lists: the active firm's invoices of the period only, with the columns their
// callers read; the producer's list sums per buyer, article and month.
TEST_F(SirDb, TurnoverListsOfThePeriod) {
    const int proizvodjac =
        id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Proizvodjac') "
           "RETURNING Pl_Id");
    const int robA = id(tSir("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, "
                             "Pl_Id_Proizvodjac) VALUES (1, 13, 4, 'A', 'A', :p) RETURNING Rob_Id"),
                        {{tSir("p"), proizvodjac}});
    const int robB = roba(tSir("B"));
    const auto naDan = [&](const char* datum, int komId = 1) {
        const int z = racun();
        Sql::izvrsi(db(), tSir("UPDATE Zi_Rac SET Zir_Datum = :d, Kom_Id = :k WHERE Zir_Id = :z"),
                    {{tSir("d"), QDate::fromString(tSir(datum), Qt::ISODate).startOfDay()},
                     {tSir("k"), komId},
                     {tSir("z"), z}});
        return z;
    };
    test::dodajFirmu(db(), 2);
    const int maj1 = naDan("2026-05-03"), maj2 = naDan("2026-05-28"), jun = naDan("2026-06-30");
    const int pre = naDan("2026-04-30"), posle = naDan("2026-07-01"),
              druga = naDan("2026-05-05", 2);
    for (int z : {maj1, maj2, jun, pre, posle, druga}) stavka(z, robA, 4, 2, 10);
    stavka(maj1, robA, 4, 1, 10);
    stavka(maj1, robB, 4, 5, 1);

    const QDateTime od(QDate(2026, 5, 1), QTime(0, 0)), doDana(QDate(2026, 6, 30), QTime(0, 0));
    clsSir s;
    s.IzlistajPrometZaDadezari(proizvodjac, od, doDana);
    std::vector<std::tuple<int, int, double>> meseci;
    for (s.rsLista.MoveFirst(); !s.rsLista.Eof(); s.rsLista.MoveNext()) {
        EXPECT_EQ(s.rsLista.value(tSir("Rob_Sifra")).toString(), tSir("A"));
        EXPECT_EQ(s.rsLista.value(tSir("Pl_Naziv")).toString(), tSir("Kupac"));
        meseci.emplace_back(s.rsLista.value(tSir("Godina")).toInt(),
                            s.rsLista.value(tSir("Mesec")).toInt(),
                            s.rsLista.value(tSir("Sir_Kolicina")).toDouble());
    }
    EXPECT_EQ(meseci, (std::vector<std::tuple<int, int, double>>{{2026, 5, 5}, {2026, 6, 2}}));

    struct Lista {
        std::function<void()> izlistaj;
        int redova;
        QStringList kolone;
    };
    const std::vector<Lista> liste = {
        {[&] { s.IzlistajPrometZaIMS(od, doDana); },
         4,
         {tSir("Zir_Datum"), tSir("Pl_Sifra"), tSir("Mes_Postanski_Broj"), tSir("Rob_Sifra"),
          tSir("Sir_Kolicina"), tSir("Vrednost")}},
        {[&] { s.IzlistajRobuZaIMS(od, doDana); },
         2,
         {tSir("Rob_Sifra"), tSir("Rob_NAZIV"), tSir("Pl_Naziv"), tSir("Rob_JKL_Oznaka"),
          tSir("Rob_Broj_Kesa_U_Setu"), tSir("Por_Stopa"), tSir("Prod_Cen"), tSir("Pros_cen")}},
        {[&] { s.IzlistajKupceZaIMS(od, doDana); },
         1,
         {tSir("Pl_Sifra"), tSir("Pl_Naziv"), tSir("Pl_PIB"), tSir("Pl_Adresa"),
          tSir("Mes_Postanski_Broj"), tSir("MES_NAZIV"), tSir("Drz_NAZIV")}},
    };
    for (const Lista& l : liste) {
        SCOPED_TRACE(l.kolone.join(tSir(",")).toStdString());
        l.izlistaj();
        ASSERT_TRUE(s.rsLista.IsOpen());
        EXPECT_EQ(s.rsLista.RecordCount(), l.redova);
        for (const QString& k : l.kolone) EXPECT_GE(s.rsLista.indeksPolja(k), 0) << k.toStdString();
    }
    // The article's day of May 3rd: 3 pieces of A at 10 less nothing, without tax.
    s.IzlistajPrometZaIMS(od, doDana);
    s.rsLista.MoveFirst();
    EXPECT_DOUBLE_EQ(s.rsLista.value(tSir("Sir_Kolicina")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(s.rsLista.value(tSir("Vrednost")).toDouble(), 30);
}

// The IMS turnover: one row per day, buyer and article with the quantity and the value without
// tax summed, in the order of day, buyer's code and article's code as the alphabet orders them
// (C before Č before D); an invoice without a buyer last on PostgreSQL, first on SQLite.
TEST_F(SirDb, ImsTurnoverGroupsInAlphabetOrder) {
    const int mesto =
        id("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Novi Sad', "
           "'21000') RETURNING Mes_Id");
    const auto kupacSa = [&](const char* sifra) {
        return id(tSir("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id) VALUES (:s, :s, :m) "
                       "RETURNING Pl_Id"),
                  {{tSir("s"), tSir(sifra)}, {tSir("m"), mesto}});
    };
    const int c2 = kupacSa("C2"), cc1 = kupacSa("Č1"), d0 = kupacSa("D0");
    const int robS = roba(tSir("S")), robSs = roba(tSir("Š")), robT = roba(tSir("T"));
    const auto racunZa = [&](int plId, int dan) {
        const int z = racun();
        Sql::izvrsi(db(), tSir("UPDATE Zi_Rac SET Zir_Datum = :d, Pl_Id = :p WHERE Zir_Id = :z"),
                    {{tSir("d"), QDate(2026, 5, dan).startOfDay()},
                     {tSir("p"), plId > 0 ? QVariant(plId) : QVariant()},
                     {tSir("z"), z}});
        return z;
    };
    const int a = racunZa(cc1, 4), b = racunZa(c2, 4), c = racunZa(cc1, 4), d = racunZa(d0, 3),
              e = racunZa(0, 4);
    stavka(a, robT, 4, 3.333, 99.99, 2.5);
    stavka(a, robSs, 4, 1, 10.01);
    stavka(c, robT, 4, 1.5, 99.99);  // the same day, buyer and article as a's first line
    stavka(b, robS, 4, 2, 5.55);
    stavka(d, robSs, 4, 0.25, 1000);
    stavka(e, robS, 4, 1, 1);
    clsSir s;
    s.IzlistajPrometZaIMS(QDate(2026, 5, 1).startOfDay(), QDate(2026, 5, 31).startOfDay());
    struct Red {
        int dan;
        QString kupac, posta, roba;
        double kolicina, vrednost;
        bool operator==(const Red& o) const {
            return dan == o.dan && kupac == o.kupac && posta == o.posta && roba == o.roba &&
                   std::abs(kolicina - o.kolicina) < 1e-9 && std::abs(vrednost - o.vrednost) < 1e-6;
        }
    };
    std::vector<Red> redovi;
    for (s.rsLista.MoveFirst(); !s.rsLista.Eof(); s.rsLista.MoveNext()) {
        const RecordSet& r = s.rsLista;
        redovi.push_back(
            {r.value(tSir("Zir_Datum")).toDateTime().date().day(),
             r.value(tSir("Pl_Sifra")).toString(), r.value(tSir("Mes_Postanski_Broj")).toString(),
             r.value(tSir("Rob_Sifra")).toString(), r.value(tSir("Sir_Kolicina")).toDouble(),
             r.value(tSir("Vrednost")).toDouble()});
    }
    const Red bezKupca{4, QString(), QString(), tSir("S"), 1, 1};
    std::vector<Red> ocekivano{
        {3, tSir("D0"), tSir("21000"), tSir("Š"), 0.25, 250},
        {4, tSir("C2"), tSir("21000"), tSir("S"), 2, 11.1},
        {4, tSir("Č1"), tSir("21000"), tSir("Š"), 1, 10.01},
        // 3.333 x 99.99 less 2.5% and 1.5 x 99.99, unrounded: the file rounds them
        {4, tSir("Č1"), tSir("21000"), tSir("T"), 4.833, 3.333 * 99.99 * 0.975 + 1.5 * 99.99},
    };
    const bool pg = Dijalekt::motor(db()) == Dijalekt::Motor::PostgreSQL;
    ocekivano.insert(pg ? ocekivano.end() : ocekivano.begin() + 1, bezKupca);
    EXPECT_EQ(redovi.size(), ocekivano.size());
    for (size_t i = 0; i < std::min(redovi.size(), ocekivano.size()); ++i)
        EXPECT_TRUE(redovi[i] == ocekivano[i])
            << i << ": " << redovi[i].kupac.toStdString() << " " << redovi[i].roba.toStdString()
            << " " << redovi[i].kolicina << " " << redovi[i].vrednost;
}

// A line saved outside a batch: on SQLite ten statements (the invoice's flags, BEGIN, the line,
// the invoice's and the group's sums, the group's line again, the totals, the line read back,
// COMMIT); on PostgreSQL four waits, the sums read in the insert's exchange and the writes
// they feed sent with the read back. Totals and revenue to the cent, as line by line.
TEST_F(SirDb, LineSaveStatementsAndWaits) {
    const int zirId = racun();
    const int a = roba(tSir("A")), b = roba(tSir("B"), 1);
    ASSERT_GT(stavka(zirId, a, 4, 1.5, 10.01), 0);
    ASSERT_GT(stavka(zirId, b, 4, 2, 0.125), 0);
    clsSir s;
    ASSERT_TRUE(s.PostaviInicijalneVrednosti(zirId));
    s.lngZirId = zirId;
    s.lngRobId = a;
    s.lngPorId = 4;
    s.dblKolicina = 3.333;
    s.dblCena = 99.99;
    RazmeneSir razmene(db());
    const int sirId = s.Dodaj(zirId);
    const int naredbi = razmene.zavrsi();
    ASSERT_GT(sirId, 0);
    EXPECT_LE(naredbi, jePostgres() ? 4 : 10);
    EXPECT_EQ(s.lngSirId, sirId);
    EXPECT_EQ(s.lngRedBr, 3);
    EXPECT_NEAR(prihod(zirId, 13, 4), 417.94, 1e-9);  // 15.02 + 3.00 + 333.27 + 66.65
    EXPECT_NEAR(prihod(zirId, 1, 4), 0.3, 1e-9);
    EXPECT_NEAR(
        broj(tSir("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{tSir("z"), zirId}}),
        418.24, 1e-9);
    // Each line's tax to the cent: 3.00 + 0.05 + 66.65.
    EXPECT_NEAR(broj(tSir("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z"), {{tSir("z"), zirId}}),
                69.70, 1e-9);
}

// A failure at any data call of an add or a delete leaves the line, its allotments, revenue
// lines, serial movements and activity rows as they were.
TEST_F(SirDb, AddAndDeleteAreWholeOrNothing) {
    ZadrziVrednost<bool> sb(sesija().blnSerijskiBrojevi, true);
    const int zirId = racun();
    const int robId = roba(tSir("A"));
    ASSERT_GT(stavka(zirId, robId, 4, 1, 10), 0);
    uSvakojTacki([&] { return stavka(zirId, robId, 4, 3, 100, 10) > 0; });
    EXPECT_DOUBLE_EQ(prihod(zirId, 13, 4), 336);

    const int sirId = id("SELECT MAX(Sir_Id) FROM Si_Rac");
    serijskiBroj(robId, sirId, 3);
    clsSir s;
    ASSERT_GT(s.DodajNalogPoStavci(nalog("N1", 5), sirId, 3), 0);
    uSvakojTacki([&] { return clsSir().Brisi(sirId); });
    EXPECT_DOUBLE_EQ(prihod(zirId, 13, 4), 12);
    EXPECT_EQ(brojRedova("Si_Rac_Nalozi"), 0);
    EXPECT_EQ(brojRedova("Serijski_Brojevi_Promene"), 0);
}

// The writes a line's save does not wait for (the revenue line, the invoice's totals) go to the
// server with a later statement on PostgreSQL: one the server refuses still fails the save and
// leaves the invoice as it was, on both engines.
TEST_F(SirDb, RefusedWriteNotWaitedForFailsTheSave) {
    struct Slucaj {
        const char* opis;
        const char* tabela;
        const char* kolona;
    };
    const Slucaj slucajevi[] = {
        {"prihod", "Ir_Prihodi", "Ip_Iznos"},
        {"iznosi racuna", "Zi_Rac", "Zir_Vrednost"},
        {"stavka", "Si_Rac", "Sir_Vrednost"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zirId = racun();
        const int robId = roba(tSir(c.opis));
        ASSERT_GT(stavka(zirId, robId, 4, 1.5, 10.01), 0);
        const QString pre = otisak();
        const QString ime = tSir("Odbij_") + tSir(c.tabela);
        const QString uslov = tSir(c.kolona) + tSir(" < 100");
        if (jePostgres())
            Sql::izvrsi(db(), tSir("ALTER TABLE ") + tSir(c.tabela) + tSir(" ADD CONSTRAINT ") +
                                  ime + tSir(" CHECK (") + uslov + tSir(")"));
        else
            Sql::izvrsi(db(), tSir("CREATE TRIGGER ") + ime + tSir(" BEFORE UPDATE ON ") +
                                  tSir(c.tabela) + tSir(" WHEN NOT (NEW.") + uslov +
                                  tSir(") BEGIN SELECT RAISE(ABORT, 'odbijeno'); END"));
        if (!jePostgres() && tSir(c.tabela) != tSir("Zi_Rac"))
            Sql::izvrsi(db(), tSir("CREATE TRIGGER ") + ime + tSir("_Novi BEFORE INSERT ON ") +
                                  tSir(c.tabela) + tSir(" WHEN NOT (NEW.") + uslov +
                                  tSir(") BEGIN SELECT RAISE(ABORT, 'odbijeno'); END"));
        EXPECT_LT(stavka(zirId, robId, 4, 3.333, 99.99), 0);
        EXPECT_FALSE(Transakcija::uToku(db()));
        EXPECT_EQ(otisak(), pre);
        EXPECT_NEAR(
            broj(tSir("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{tSir("z"), zirId}}),
            18.02, 1e-9);
        // Within the limit the next line is saved.
        EXPECT_GT(stavka(zirId, robId, 4, 0.5, 10.01), 0);
    }
}

}  // namespace

// Two programs posting stock receipts into one SQLite file at once, on the same location and
// articles: every transaction takes the write lock when it begins, so the other waits its turn
// within the busy time-out, and no posting fails or is lost. The test starts this executable
// twice; each child runs DvaProcesa.Dete on its share of the documents.
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <cstdio>
#include <map>
#include <thread>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// "<database file>;<share 0 or 1>": set only in the children.
const char* const kZadatak = "ZOREL_DVA_PROCESA";
constexpr int kProcesa = 2;
constexpr int kDokumenata = 60;  // per process
constexpr int kStavki = 4;
constexpr int kArtikala = 6;
const QByteArray kSpreman = "dva procesa: spreman";

// The receipt lines of document `n` (1-based over both shares): which of the articles, how
// many and at what price, so the parent knows what both children together must leave.
struct Stavka {
    int artikal;
    double kolicina;
    double cena;
};
std::vector<Stavka> stavke(int n) {
    std::vector<Stavka> r;
    for (int k = 0; k < kStavki; ++k)
        r.push_back({(n + k) % kArtikala, double(1 + (n + k) % 3), double(10 + n % 7)});
    return r;
}

// "<connection string>": set only in the child of RazneGodineNaIstojPoziciji.
const char* const kDrugaGodina = "ZOREL_DRUGA_GODINA";

// A receipt of one line posted in the program's frame, under a code of its own that no class
// posts (the fixture adds its type).
bool prijem(int zlg, int rob, int n, const QDate& datum, double kolicina, double cena) {
    const Knjizenje::Dokument d{
        .kod = s("TSLG"), .id = n, .redBr = n, .datum = QDateTime(datum, QTime(0, 0))};
    return Knjizenje::ProknjiziUOkviru(d, [&] {
        clsSLG slg;
        return slg.ProknjiziUlaz(zlg, 0, rob, kolicina, cena, cena, 0, false, false, 0) >= 0;
    });
}

// Opens the parent's database in a child and says so; returns when the parent says to go.
void otvoriIPocekaj(const QString& konString) {
    sesija() = Sesija{};
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    // The parent applied the schema; the children start on the database as it is.
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString, false);
    std::printf("%s\n", kSpreman.constData());
    std::fflush(stdout);
    char kreni[16];
    ASSERT_TRUE(std::fgets(kreni, sizeof kreni, stdin));
}

// Starts this executable on one child test; false (with what it printed) when it does not get
// ready, the deadline bounding only a child that hangs.
testing::AssertionResult pokreni(QProcess& p, const char* test, const char* promenljiva,
                                 const QString& vrednost) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(promenljiva), vrednost);
    if (QLatin1String(promenljiva) != QLatin1String(kDrugaGodina)) env.remove(s("ZOREL_TEST_PG"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {s("--gtest_filter=") + QLatin1String(test)});
    const QDeadlineTimer rok(60000);
    while (!p.peek(p.bytesAvailable()).contains(kSpreman) && p.state() != QProcess::NotRunning &&
           !rok.hasExpired())
        p.waitForReadyRead(int(rok.remainingTime()));
    if (p.peek(p.bytesAvailable()).contains(kSpreman)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << p.readAll().toStdString();
}

// A child's end: it ran its one test and passed.
void zavrsen(QProcess& p) {
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray izlaz = p.readAll();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << izlaz.toStdString();
    EXPECT_TRUE(izlaz.contains("[  PASSED  ] 1 test")) << izlaz.toStdString();
}

// The child of RazneGodineNaIstojPoziciji: a receipt of the next year on the same position.
TEST(DvaProcesa, DeteDrugeGodine) {
    const QString kon = qEnvironmentVariable(kDrugaGodina);
    if (kon.isEmpty()) GTEST_SKIP() << "runs only as a child of DvaProcesaDb";
    test::TestRukovalac poruke;
    otvoriIPocekaj(kon);
    const int zlg = Sql::skalar(modBaza::cnBaza(), s("SELECT MIN(Zlg_Id) FROM Zag_Lag")).toInt();
    const int rob = Sql::skalar(modBaza::cnBaza(), s("SELECT MIN(Rob_Id) FROM Roba")).toInt();
    ASSERT_TRUE(prijem(zlg, rob, 3, QDate(2026, 4, 1), 7, 10))
        << (poruke.poruke.empty() ? std::string() : poruke.poruke.back().tekst.toStdString());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

// A child: posts the documents of its share as the program does, each in its own transaction.
TEST(DvaProcesa, Dete) {
    const QStringList zadatak = qEnvironmentVariable(kZadatak).split(QLatin1Char(';'));
    if (zadatak.size() != 2) GTEST_SKIP() << "runs only as a child of DvaProcesaDb";
    const int deo = zadatak[1].toInt();
    test::TestRukovalac poruke;
    otvoriIPocekaj(s("Provider=SQLite;Data Source=") + zadatak[0]);
    const int zlg = Sql::skalar(modBaza::cnBaza(), s("SELECT MIN(Zlg_Id) FROM Zag_Lag")).toInt();
    std::vector<int> robe;
    for (RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                  s("SELECT Rob_Id FROM Roba WHERE Kom_Id = 1 ORDER BY Rob_Id"));
         !rs.Eof(); rs.MoveNext())
        robe.push_back(rs.value(0).toInt());
    ASSERT_EQ(int(robe.size()), kArtikala);

    for (int i = 1; i <= kDokumenata; ++i) {
        const int n = deo * kDokumenata + i;
        const Knjizenje::Dokument d{.kod = s("TSLG"),
                                    .id = n,
                                    .redBr = n,
                                    .datum = QDateTime(QDate(2026, 3, 1), QTime(0, 0))};
        const bool ok = Knjizenje::ProknjiziUOkviru(d, [&] {
            clsSLG slg;
            for (const Stavka& st : stavke(n))
                if (slg.ProknjiziUlaz(zlg, 0, robe[size_t(st.artikal)], st.kolicina, st.cena,
                                      st.cena, 0, false, false, 0) < 0)
                    return false;
            return true;
        });
        ASSERT_TRUE(ok) << "dokument " << n << ": "
                        << (poruke.poruke.empty() ? std::string()
                                                  : poruke.poruke.back().tekst.toStdString());
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class DvaProcesaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(), s("INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Oznaka, Dok_Sys) "
                            "VALUES ('91', 'Proba', 'TSLG', 0)"));
    }
};

TEST_F(DvaProcesaDb, KnjizenjaBezGubitka) {
    if (jePostgres()) GTEST_SKIP() << "samo SQLite: dva procesa na jednom fajlu";
    Sql::izvrsi(db(), s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
                        "(1, 1, 'Lager', -1)"));
    std::vector<int> robe;
    for (int a = 0; a < kArtikala; ++a)
        robe.push_back(
            Sql::skalar(
                db(),
                s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, :s, :n) "
                  "RETURNING Rob_Id"),
                {{s("s"), QString::number(1000 + a)}, {s("n"), s("Artikal %1").arg(a)}})
                .toInt());

    // Both ready (database open, nothing posted), then both go at once.
    QProcess deca[kProcesa];
    for (int p = 0; p < kProcesa; ++p)
        ASSERT_TRUE(pokreni(deca[p], "DvaProcesa.Dete", kZadatak,
                            QDir(folder()).filePath(s("zorel.db")) + s(";%1").arg(p)));
    for (QProcess& p : deca) {
        p.write("kreni\n");
        p.closeWriteChannel();
    }
    for (QProcess& p : deca) zavrsen(p);

    // Every document once in the journal, numbered 1..N without a gap or a repeat, and the
    // positions hold every line of both.
    const int n = kProcesa * kDokumenata;
    const RecordSet dnevnik =
        Sql::upit(db(), s("SELECT COUNT(*), COUNT(DISTINCT Dnev_Ident), MIN(Dnev_Red_Br), "
                          "MAX(Dnev_Red_Br), COUNT(DISTINCT Dnev_Red_Br) FROM Dnevnik"));
    EXPECT_EQ(dnevnik.value(0).toInt(), n);
    EXPECT_EQ(dnevnik.value(1).toInt(), n);
    EXPECT_EQ(dnevnik.value(2).toInt(), 1);
    EXPECT_EQ(dnevnik.value(3).toInt(), n);
    EXPECT_EQ(dnevnik.value(4).toInt(), n);
    std::map<int, std::pair<double, double>> ocekivano;  // article: quantity and value received
    for (int d = 1; d <= n; ++d)
        for (const Stavka& st : stavke(d)) {
            ocekivano[st.artikal].first += st.kolicina;
            ocekivano[st.artikal].second += st.kolicina * st.cena;
        }
    for (int a = 0; a < kArtikala; ++a) {
        SCOPED_TRACE(a);
        const RecordSet poz =
            Sql::upit(db(),
                      s("SELECT COUNT(*), SUM(Slg_Kol_Ul), SUM(Slg_Nab_Vred_Ul) FROM Stv_Lag "
                        "WHERE Rob_Id = :r"),
                      {{s("r"), robe[size_t(a)]}});
        EXPECT_EQ(poz.value(0).toInt(), 1);
        EXPECT_NEAR(poz.value(1).toDouble(), ocekivano[a].first, 1e-6);
        EXPECT_NEAR(poz.value(2).toDouble(), ocekivano[a].second, 1e-6);
    }
}

}  // namespace

// Two workstations post receipts of different years onto one position: while the first
// posting's transaction is open, the other waits for it, and then starts from what it left.
TEST_F(DvaProcesaDb, RazneGodineNaIstojPoziciji) {
    if (!jePostgres()) GTEST_SKIP() << "samo PostgreSQL: dve radne stanice na serveru";
    test::TestRukovalac poruke;
    Sql::izvrsi(db(), s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
                        "(1, 1, 'Lager', -1)"));
    Sql::izvrsi(db(), s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, "
                        "'1000', 'Artikal')"));
    const int zlg = Sql::skalar(db(), s("SELECT MIN(Zlg_Id) FROM Zag_Lag")).toInt();
    const int rob = Sql::skalar(db(), s("SELECT MIN(Rob_Id) FROM Roba")).toInt();
    ASSERT_TRUE(prijem(zlg, rob, 1, QDate(2026, 3, 1), 10, 10));

    QProcess dete;
    ASSERT_TRUE(pokreni(dete, "DvaProcesa.DeteDrugeGodine", kDrugaGodina, konString()));
    {
        Transakcija t;
        ASSERT_TRUE(prijem(zlg, rob, 2, QDate(2025, 12, 20), 5, 10));
        dete.write("kreni\n");
        dete.waitForBytesWritten(60000);
        dete.closeWriteChannel();
        // Until the other workstation waits on a lock this transaction holds (bounded, no
        // clock).
        bool ceka = false;
        for (int i = 0; i < 200000 && !ceka && dete.state() != QProcess::NotRunning; ++i) {
            ceka = Sql::skalar(db(), s("SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND pid "
                                       "IN (SELECT pid FROM pg_stat_activity WHERE datname = "
                                       "current_database())"))
                       .toInt() > 0;
            if (!ceka) std::this_thread::yield();
        }
        EXPECT_TRUE(ceka);
        t.Potvrdi();
    }
    zavrsen(dete);
    const RecordSet poz =
        Sql::upit(db(),
                  s("SELECT COUNT(*), SUM(Slg_Kol_Ul), SUM(Slg_Nab_Vred_Ul) FROM Stv_Lag WHERE "
                    "Rob_Id = :r"),
                  {{s("r"), rob}});
    EXPECT_EQ(poz.value(0).toInt(), 1);
    EXPECT_NEAR(poz.value(1).toDouble(), 22, 1e-9);
    EXPECT_NEAR(poz.value(2).toDouble(), 220, 1e-9);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Two programs posting stock receipts into one SQLite file at once, on the same location and
// articles: every transaction takes the write lock when it begins, so the other waits its turn
// within the busy time-out, and no posting fails or is lost. The test starts this executable
// twice; each child runs DvaProcesa.Dete on its share of the documents.
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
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

using namespace zorel;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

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

// A child: posts the documents of its share as the program does, each in its own transaction.
TEST(DvaProcesa, Dete) {
    const QStringList zadatak = qEnvironmentVariable(kZadatak).split(QLatin1Char(';'));
    if (zadatak.size() != 2) GTEST_SKIP() << "runs only as a child of DvaProcesaDb";
    const int deo = zadatak[1].toInt();
    sesija() = Sesija{};
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    test::TestRukovalac poruke;
    // The parent applied the schema; the children start on the database as it is.
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), s("Provider=SQLite;Data Source=") + zadatak[0],
                    false);
    const int zlg = Sql::skalar(modBaza::cnBaza(), s("SELECT MIN(Zlg_Id) FROM Zag_Lag")).toInt();
    std::vector<int> robe;
    for (RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                  s("SELECT Rob_Id FROM Roba WHERE Kom_Id = 1 ORDER BY Rob_Id"));
         !rs.Eof(); rs.MoveNext())
        robe.push_back(rs.value(0).toInt());
    ASSERT_EQ(int(robe.size()), kArtikala);
    // Both start posting together, when the parent says so.
    std::printf("%s\n", kSpreman.constData());
    std::fflush(stdout);
    char kreni[16];
    ASSERT_TRUE(std::fgets(kreni, sizeof kreni, stdin));

    for (int i = 1; i <= kDokumenata; ++i) {
        const int n = deo * kDokumenata + i;
        const Knjizenje::Dokument d{.kod = s("PRI"),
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

    QProcess deca[kProcesa];
    for (int p = 0; p < kProcesa; ++p) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kZadatak),
                   QDir(folder()).filePath(s("zorel.db")) + s(";%1").arg(p));
        env.remove(s("ZOREL_TEST_PG"));
        deca[p].setProcessEnvironment(env);
        deca[p].setProcessChannelMode(QProcess::MergedChannels);
        deca[p].start(QCoreApplication::applicationFilePath(),
                      {s("--gtest_filter=DvaProcesa.Dete")});
    }
    // Both ready (database open, nothing posted), then both go at once. The deadline only
    // bounds a child that hangs.
    const QDeadlineTimer rok(60000);
    for (QProcess& p : deca) {
        while (!p.peek(p.bytesAvailable()).contains(kSpreman) &&
               p.state() != QProcess::NotRunning && !rok.hasExpired())
            p.waitForReadyRead(int(rok.remainingTime()));
        ASSERT_TRUE(p.peek(p.bytesAvailable()).contains(kSpreman)) << p.readAll().toStdString();
    }
    for (QProcess& p : deca) {
        p.write("kreni\n");
        p.closeWriteChannel();
    }
    for (QProcess& p : deca) {
        ASSERT_TRUE(p.waitForFinished(60000));
        const QByteArray izlaz = p.readAll();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << izlaz.toStdString();
        EXPECT_TRUE(izlaz.contains("[  PASSED  ] 1 test")) << izlaz.toStdString();
    }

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

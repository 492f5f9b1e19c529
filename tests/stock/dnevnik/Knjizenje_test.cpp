// The common posting frame and the dispatch by document code, over a small fixture document
// (header Zag_Probe, lines Stv_Probe): whole or nothing, journal numbers kept on reposting,
// and two workstations drawing distinct numbers on PostgreSQL.
#include "stock/dnevnik/Knjizenje.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

using namespace zorel;

namespace {

const QString kKod = QStringLiteral("PROB");

// The fixture document: a header with its posted flag, lines written through a catalogue
// procedure (so the fault hook reaches them). `odbijLiniju` makes the second line refuse;
// `uStavkama` runs with the lines (given the header's id).
struct Probni {
    static inline bool odbijLiniju = false;
    static inline std::function<void(int)> uStavkama;
    static inline bool uTransakciji = true;

    static Knjizenje::Dokument zaglavlje(int id) {
        RecordSet rs =
            Sql::upit(modBaza::cnBaza(),
                      QStringLiteral("SELECT Zp_Red_Br, Zp_Datum FROM Zag_Probe WHERE Zp_Id = :id"),
                      {{QStringLiteral("id"), id}});
        return {kKod, id, rs.value(0).toInt(), modStandardneFunkcije::DajDatumPolja(rs.value(1)),
                Knjizenje::Proknjizeno(kKod, id)};
    }
    static bool Proknjizi(int& id) {
        return Knjizenje::ProknjiziUOkviru(zaglavlje(id), [&] {
            uTransakciji = uTransakciji && Transakcija::uToku(modBaza::cnBaza());
            if (uStavkama) uStavkama(id);
            for (int i = 1; i <= 2; ++i) {
                if (i == 2 && odbijLiniju) return false;
                const modOpsti::ListaParametara l{
                    modOpsti::NapraviParametar(QStringLiteral("@ZpId"), 3, 4, id)};
                PozivProcedure p(modBaza::cnBaza(), l);
                KatalogProcedura::pozovi(QStringLiteral("s_Stv_Probe_Dodaj"), p);
            }
            return true;
        });
    }
    static bool Rasknjizi(int& id) {
        return Knjizenje::RasknjiziUOkviru(zaglavlje(id), [&] {
            if (uStavkama) uStavkama(id);
            const modOpsti::ListaParametara l{
                modOpsti::NapraviParametar(QStringLiteral("@ZpId"), 3, 4, id)};
            PozivProcedure p(modBaza::cnBaza(), l);
            KatalogProcedura::pozovi(QStringLiteral("s_Stv_Probe_Brisi"), p);
            return true;
        });
    }
};

class OkvirKnjizenjaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        Shema::izvrsiDdl(
            db(),
            QStringLiteral("CREATE TABLE Zag_Probe (Zp_Id INTEGER, Zp_Red_Br INTEGER, Zp_Datum "
                           "DATETIME, Zp_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL);\n"
                           "CREATE TABLE Stv_Probe (Zp_Id INTEGER);\n"));
        Sql::zaboraviKatalog();
        Sql::izvrsi(
            db(),
            QStringLiteral("INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Oznaka, Dok_Sys) "
                           "VALUES ('90', 'Proba', :k, 0)"),
            {{QStringLiteral("k"), kKod}});
        KatalogProcedura::zameni(QStringLiteral("s_Stv_Probe_Dodaj"), [](PozivProcedure& p) {
            p.izvrsi(QStringLiteral("INSERT INTO Stv_Probe (Zp_Id) VALUES (:id)"),
                     {{QStringLiteral("id"), p.pInt("@ZpId")}});
        });
        KatalogProcedura::zameni(QStringLiteral("s_Stv_Probe_Brisi"), [](PozivProcedure& p) {
            p.izvrsi(QStringLiteral("DELETE FROM Stv_Probe WHERE Zp_Id = :id"),
                     {{QStringLiteral("id"), p.pInt("@ZpId")}});
        });
        {
            Zamene zamene;
            Knjizenje::registruj(
                kKod, {.Proknjizi = &Probni::Proknjizi,
                       .Rasknjizi = &Probni::Rasknjizi,
                       .zaglavlje = {.tabela = QStringLiteral("Zag_Probe"),
                                     .kljuc = QStringLiteral("Zp_Id"),
                                     .proknjizenoRob = QStringLiteral("Zp_Proknjizeno_Rob")}});
        }
        Probni::odbijLiniju = false;
        Probni::uStavkama = {};
        Probni::uTransakciji = true;
    }
    void TearDown() override {
        TestKuka::resetuj();
        Knjizenje::odjavi(kKod);
        Sat::postavi({});
        Sql::izvrsi(db(), QStringLiteral("DROP TABLE Zag_Probe"));
        Sql::izvrsi(db(), QStringLiteral("DROP TABLE Stv_Probe"));
        Sql::zaboraviKatalog();
        BazaTest::TearDown();
    }
    void dokument(int id, int redBr = 1,
                  const QDateTime& datum = QDateTime(QDate(2026, 6, 1), QTime(0, 0))) {
        Sql::izvrsi(db(),
                    QStringLiteral(
                        "INSERT INTO Zag_Probe (Zp_Id, Zp_Red_Br, Zp_Datum) VALUES (:id, :rb, :d)"),
                    {{QStringLiteral("id"), id},
                     {QStringLiteral("rb"), redBr},
                     {QStringLiteral("d"), datum}});
    }
    int broj(int id) { return clsDnevnik().DajRedniBrojKnjizenja(kKod, id); }
    int linija(int id) {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Stv_Probe WHERE Zp_Id = :id"),
                           {{QStringLiteral("id"), id}})
            .toInt();
    }
    QString otisak() {
        return test::otisakTabela(db(), {QStringLiteral("Dnevnik"), QStringLiteral("Zag_Probe"),
                                         QStringLiteral("Stv_Probe")});
    }
    bool proknjizi(int id) {
        QString kod = kKod;
        return clsDnevnik().ProknjiziDokument(kod, id);
    }
    bool rasknjizi(int id) {
        QString kod = kKod;
        return clsDnevnik().RasknjiziDokument(kod, id);
    }

    test::TestRukovalac poruke;
};

// Posting, unposting and posting again through the dispatch: numbers stay, flags and lines follow.
TEST_F(OkvirKnjizenjaDb, KnjizenjeRasknjizavanjeIPonovo) {
    dokument(1);
    dokument(2);
    dokument(3);
    ASSERT_TRUE(proknjizi(1));
    ASSERT_TRUE(proknjizi(2));
    EXPECT_TRUE(Probni::uTransakciji);
    EXPECT_EQ(broj(1), 1);
    EXPECT_EQ(broj(2), 2);
    EXPECT_TRUE(Knjizenje::Proknjizeno(kKod, 1));
    EXPECT_EQ(linija(1), 2);
    EXPECT_FALSE(proknjizi(1));  // already posted: its own flag stops it

    poruke.poruke.clear();
    EXPECT_FALSE(rasknjizi(1));  // a later row is posted
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst,
              QStringLiteral("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
    ASSERT_TRUE(rasknjizi(2));
    ASSERT_TRUE(rasknjizi(1));
    EXPECT_FALSE(Knjizenje::Proknjizeno(kKod, 1));
    EXPECT_EQ(linija(1), 0);

    poruke.poruke.clear();
    EXPECT_FALSE(proknjizi(3));  // unposted rows wait
    ASSERT_GE(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument nije poslednji neproknji`eni!"));
    EXPECT_EQ(poruke.poruke.back().tekst,
              QStringLiteral("Knji`enje nije dozvoljeno. Otvorite dnevnik."));
    EXPECT_FALSE(proknjizi(2));  // the lower one first
    ASSERT_TRUE(proknjizi(1));
    ASSERT_TRUE(proknjizi(2));
    ASSERT_TRUE(proknjizi(3));
    EXPECT_EQ(broj(1), 1);
    EXPECT_EQ(broj(2), 2);
    EXPECT_EQ(broj(3), 3);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Dnevnik")).toInt(), 3);
}

// A refused check is heard once, in its order, and leaves nothing written.
TEST_F(OkvirKnjizenjaDb, OdbijenaProveraSeCujeJednom) {
    dokument(1);
    dokument(2);
    ASSERT_TRUE(proknjizi(1));
    ASSERT_TRUE(rasknjizi(1));
    const auto tekstovi = [&] {
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.tekst;
        return l;
    };
    poruke.poruke.clear();
    QString pre = otisak();
    EXPECT_FALSE(proknjizi(2));
    EXPECT_EQ(tekstovi(), QStringList({QStringLiteral("Dokument nije poslednji neproknji`eni!"),
                                       QStringLiteral("Knji`enje nije dozvoljeno. Otvorite "
                                                      "dnevnik.")}));
    EXPECT_EQ(otisak(), pre);
    ASSERT_TRUE(proknjizi(1));
    ASSERT_TRUE(proknjizi(2));
    poruke.poruke.clear();
    pre = otisak();
    EXPECT_FALSE(rasknjizi(1));
    EXPECT_EQ(tekstovi(), QStringList({QStringLiteral("Rasknji`avanje nije dozvoljeno. Otvorite "
                                                      "dnevnik.")}));
    EXPECT_EQ(otisak(), pre);
}

// The dispatch compares codes exactly and knows only what was registered.
TEST_F(OkvirKnjizenjaDb, DispecerPoTacnomKodu) {
    dokument(1);
    const QString pre = otisak();
    for (const QString& kod :
         {QStringLiteral("prob"), QString(), QStringLiteral("ZKLJ"), QStringLiteral("IR")}) {
        SCOPED_TRACE(kod.toStdString());
        QString k = kod;
        int id = 1;
        EXPECT_FALSE(clsDnevnik().ProknjiziDokument(k, id));
        EXPECT_FALSE(clsDnevnik().RasknjiziDokument(k, id));
    }
    EXPECT_EQ(otisak(), pre);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A refused line leaves nothing behind, the journal row included.
TEST_F(OkvirKnjizenjaDb, OdbijenaLinijaNistaNeOstavlja) {
    dokument(1);
    const QString pre = otisak();
    Probni::odbijLiniju = true;
    EXPECT_FALSE(proknjizi(1));
    EXPECT_EQ(otisak(), pre);
    Probni::odbijLiniju = false;
    ASSERT_TRUE(proknjizi(1));
    EXPECT_EQ(broj(1), 1);
}

// What the posting writes without waiting for it still fails it whole: a header gone when
// its posted flag is written (posting and unposting), the code's document type gone when the
// journal row is written (on PostgreSQL both go with the commit and fail there).
TEST_F(OkvirKnjizenjaDb, NestaloPreUpisaNistaNeOstavlja) {
    const auto obrisiZaglavlje = [](int id) {
        Sql::izvrsi(modBaza::cnBaza(), QStringLiteral("DELETE FROM Zag_Probe WHERE Zp_Id = :id"),
                    {{QStringLiteral("id"), id}});
    };
    const auto obrisiTip = [](int) {
        Sql::izvrsi(modBaza::cnBaza(), QStringLiteral("DELETE FROM Dokument WHERE Dok_Oznaka = :k"),
                    {{QStringLiteral("k"), kKod}});
    };
    struct Slucaj {
        const char* opis;
        std::function<void(int)> radnja;
        bool knjizenje;
    };
    dokument(1);
    for (const Slucaj& s : {Slucaj{"zaglavlje, knjizenje", obrisiZaglavlje, true},
                            Slucaj{"tip dokumenta, knjizenje", obrisiTip, true},
                            Slucaj{"zaglavlje, rasknjizavanje", obrisiZaglavlje, false}}) {
        SCOPED_TRACE(s.opis);
        const QString pre = otisak();
        Probni::uStavkama = s.radnja;
        EXPECT_FALSE(s.knjizenje ? proknjizi(1) : rasknjizi(1));
        Probni::uStavkama = {};
        EXPECT_EQ(otisak(), pre);
        EXPECT_EQ(Knjizenje::Proknjizeno(kKod, 1), !s.knjizenje);
        // Nothing held back was lost: the same posting goes through afterwards.
        if (s.knjizenje && std::string(s.opis).rfind("tip", 0) == 0) {
            ASSERT_TRUE(proknjizi(1));
            EXPECT_EQ(linija(1), 2);
            EXPECT_EQ(broj(1), 1);
        }
    }
}

// Whole or nothing: every data call of one posting and of one unposting fails in turn.
TEST_F(OkvirKnjizenjaDb, GreskaUSvakojTacki) {
    dokument(1);
    dokument(2);
    ASSERT_TRUE(proknjizi(1));
    for (const bool knjizenje : {true, false}) {
        SCOPED_TRACE(knjizenje ? "knjizenje" : "rasknjizavanje");
        const QString pre = otisak();
        bool uspelo = false;
        for (int n = 1; n < 200 && !uspelo; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool rezultat = knjizenje ? proknjizi(2) : rasknjizi(2);
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            if (palo) {
                EXPECT_FALSE(rezultat) << "tacka " << n;
                EXPECT_EQ(otisak(), pre) << "tacka " << n;
            } else {
                uspelo = rezultat;
                ASSERT_TRUE(uspelo) << "bez greske, tacka " << n;
            }
        }
        ASSERT_TRUE(uspelo);
        EXPECT_EQ(Knjizenje::Proknjizeno(kKod, 2), knjizenje);
        EXPECT_EQ(linija(2), knjizenje ? 2 : 0);
        EXPECT_EQ(broj(2), 2);
    }
}

// The journal lock is asked of the server once in a transaction, and anew in each next one,
// whether the one before committed or rolled back.
TEST_F(OkvirKnjizenjaDb, ZakljucavanjeUSvakojTransakciji) {
    if (!jePostgres()) GTEST_SKIP() << "samo na PostgreSQL";
    const auto drzim = [&] {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = "
                                          "'advisory' AND granted AND pid = pg_backend_pid()"))
            .toInt();
    };
    for (const bool potvrdi : {true, false, true}) {
        Transakcija t;
        EXPECT_EQ(drzim(), 0);
        // The year's lock and the firm's positions.
        EXPECT_TRUE(Knjizenje::ZakljucajGodinu(db(), 1, 2026));
        EXPECT_TRUE(Knjizenje::ZakljucajGodinu(db(), 1, 2026, true));
        EXPECT_EQ(drzim(), 2);
        EXPECT_TRUE(Knjizenje::ZakljucajGodinu(db(), 1, 2027, true));
        EXPECT_EQ(drzim(), 3);
        if (potvrdi) t.Potvrdi();
    }
    EXPECT_EQ(drzim(), 0);
}

// Two workstations: while one posting holds the journal of the year, the other waits for it
// and then draws the next number.
TEST_F(OkvirKnjizenjaDb, DveRadneStaniceRazlicitiBrojevi) {
    if (!jePostgres()) GTEST_SKIP() << "samo na PostgreSQL";
    dokument(1);
    std::atomic<int> drugiBroj{0};
    std::atomic<bool> drugiPoceo{false};
    std::thread drugi;
    {
        Transakcija t;
        ASSERT_TRUE(proknjizi(1));
        // The second workstation follows the journal's protocol on its own connection.
        drugi = std::thread([&] {
            {
                QSqlDatabase d = QSqlDatabase::cloneDatabase(QLatin1String(modBaza::kCnBaza),
                                                             QStringLiteral("drugi"));
                if (d.open() && d.transaction()) {
                    drugiPoceo = true;
                    Knjizenje::ZakljucajGodinu(d, 1, 2026);
                    const int n =
                        Sql::skalar(
                            d, QStringLiteral(
                                   "SELECT COALESCE(MAX(Dnev_Red_Br), 0) + 1 FROM Dnevnik "
                                   "WHERE Kom_Id = 1 AND EXTRACT(YEAR FROM Dnev_Datum) = 2026"))
                            .toInt();
                    Sql::izvrsi(
                        d,
                        QStringLiteral(
                            "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, "
                            "Dnev_Dok, "
                            "Dnev_Ident, Dnev_Knj) VALUES (1, 1, :n, '2026-06-02', 'PS', 77, -1)"),
                        {{QStringLiteral("n"), n}});
                    d.commit();
                    drugiBroj = n;
                }
                d.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("drugi"));
        });
        // Wait until the other session is blocked on the journal lock (bounded, no clock).
        bool ceka = false;
        for (int i = 0; i < 200000 && !ceka; ++i) {
            if (!drugiPoceo) {
                std::this_thread::yield();
                continue;
            }
            ceka = Sql::skalar(
                       db(),
                       QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' "
                                      "AND NOT granted"))
                       .toInt() > 0;
        }
        EXPECT_TRUE(ceka) << "the second posting did not wait for the journal lock";
        EXPECT_EQ(drugiBroj.load(), 0);
        t.Potvrdi();
    }
    drugi.join();
    EXPECT_EQ(broj(1), 1);
    EXPECT_EQ(drugiBroj.load(), 2);
}

// Two workstations: the other one posts (or unposts) the same document after this one loaded it,
// at each transaction start of this one's call in turn, the last just before the posting's own;
// the stale flag is read again under the lock and the second posting is refused with its
// message, leaving exactly what the other one wrote.
class DveStaniceKnjizenjeDb : public OkvirKnjizenjaDb {
  protected:
    bool uFajlu() const override { return true; }
};

TEST_F(DveStaniceKnjizenjeDb, IstiDokumentSamoJednom) {
    struct Slucaj {
        bool knjizenje;
        const char* druga[3];  // what the other workstation commits
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {true,
         {"UPDATE Zag_Probe SET Zp_Proknjizeno_Rob = -1 WHERE Zp_Id = 1",
          "INSERT INTO Stv_Probe (Zp_Id) VALUES (1)",
          "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, Dnev_Ident, "
          "Dnev_Knj) "
          "SELECT 1, Dok_Id, 1, '2026-06-01', 'PROB', 1, -1 FROM Dokument WHERE Dok_Oznaka = "
          "'PROB'"},
         "Dokument je ve} proknji`en."},
        {false,
         {"UPDATE Zag_Probe SET Zp_Proknjizeno_Rob = 0 WHERE Zp_Id = 1",
          "DELETE FROM Stv_Probe WHERE Zp_Id = 1",
          "UPDATE Dnevnik SET Dnev_Knj = 0 WHERE Dnev_Dok = 'PROB' AND Dnev_Ident = 1"},
         "Dokument je rasknji`en"},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.knjizenje ? "knjizenje" : "rasknjizavanje");
        bool pre = true;  // the other one ran before this one's call ended
        int k = 1;
        for (; pre && k < 50; ++k) {
            SCOPED_TRACE(k);
            Sql::izvrsi(db(), QStringLiteral("DELETE FROM Dnevnik"));
            Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Probe"));
            Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Probe"));
            dokument(1);
            if (!sl.knjizenje) {
                ASSERT_TRUE(proknjizi(1));
            }
            QString posleDruge;
            int preostalo = k;
            std::function<void()> druga = [&] {
                // Only outside a transaction of this workstation can the other one write.
                if (Transakcija::uToku(db()) || --preostalo > 0) {
                    TestKuka::postaviRadnju("pocetak transakcije", druga);
                    return;
                }
                const QString ime = QStringLiteral("druga_stanica");
                {
                    QSqlDatabase d = modBaza::otvori(ime, konString(), false);
                    for (const char* upit : sl.druga) Sql::izvrsi(d, QString::fromLatin1(upit));
                }
                modBaza::zatvori(ime);
                posleDruge = otisak();
            };
            TestKuka::postaviRadnju("pocetak transakcije", druga);
            poruke.poruke.clear();
            const bool uspelo = sl.knjizenje ? proknjizi(1) : rasknjizi(1);
            TestKuka::resetuj();
            pre = !posleDruge.isEmpty();
            if (!pre) {
                EXPECT_TRUE(uspelo);
                break;
            }
            EXPECT_FALSE(uspelo);
            EXPECT_EQ(otisak(), posleDruge);
            EXPECT_EQ(linija(1), sl.knjizenje ? 1 : 0);
            bool poruka = false;
            for (const auto& p : poruke.poruke)
                poruka = poruka || p.tekst == QLatin1String(sl.poruka) ||
                         p.naslov == QLatin1String(sl.poruka);
            EXPECT_TRUE(poruka);
        }
        // SQLite checks in a transaction of its own before the posting's; PostgreSQL checks in
        // the posting's own, under the lock.
        EXPECT_GT(k, jePostgres() ? 1 : 2);
    }
}

}  // namespace

// A small stock fixture for the levelling and correction tests: one retail location at selling
// prices, articles, positions, and a fixture document ("PROB", header Zag_Probe) whose posting
// and unposting run in the common frame with what the test gives it.
#pragma once
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Upisnik.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/nivelacije/Registracija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <functional>

namespace zorel::test {

// Builds a small stock world for each test and lets it plug its own work into the posting of a
// made-up document. SetUp fixes the clock, registers the posting handlers, adds a location and
// creates the document's table; TearDown undoes the clock, registration and table. The handlers go
// through static functions to two static hooks, which a test replaces before it posts. Helpers
// insert rows and return their ids, read single values and take digests, and uSvakojTacki uses
// those digests to show that a failed action leaves nothing behind.
class LagerDb : public BazaTest {
  protected:
    // Must equal the Dok_Oznaka inserted in SetUp, as the handlers are registered and the document
    // looked up under this code.
    static inline const QString kProba = QStringLiteral("PROB");
    // What the fixture document does inside its posting and unposting frames.
    static inline std::function<bool(int)> uKnjizenju, uRasknjizavanju;

    void SetUp() override {
        BazaTest::SetUp();
        // A fixed time later than the June 1 and June 5 dates the fixture and its tests give their
        // documents, so results do not depend on the day of the run.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        // Other tests replace these registrations with fixtures of their own.
        {
            const Zamene zamene;
            stock::nivelacije::registrujKnjizenje();
            stock::ispravke::registrujKnjizenje();
        }
        // Flags are stored as -1 for true and 0 for false, so this location keeps selling prices,
        // is retail and is active.
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Maloprodaja, "
               "Zlg_Aktivan) "
               "VALUES (1, 1, 'Prodavnica', -1, -1, -1) RETURNING Zlg_Id");
        Shema::izvrsiDdl(
            db(),
            QStringLiteral("CREATE TABLE Zag_Probe (Zp_Id INTEGER, Zp_Red_Br INTEGER, Zp_Datum "
                           "DATETIME, Zp_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL);\n"));
        // Follows the creation of the table here and its removal in TearDown; keep the call beside
        // any further change of tables.
        Sql::zaboraviKatalog();
        Sql::izvrsi(
            db(), QStringLiteral("INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Oznaka, Dok_Sys) "
                                 "VALUES ('90', 'Proba', 'PROB', 0)"));
        {
            Zamene zamene;
            // The handlers capture nothing and call static functions, so the registration holds no
            // pointer to a test object. The header description names the columns for key, posted
            // flag and number in the table created above.
            Knjizenje::registruj(
                kProba, {.Proknjizi = [](int& i) { return proknjiziProbu(i); },
                         .Rasknjizi = [](int& i) { return rasknjiziProbu(i); },
                         .zaglavlje = {.tabela = QStringLiteral("Zag_Probe"),
                                       .kljuc = QStringLiteral("Zp_Id"),
                                       .proknjizenoRob = QStringLiteral("Zp_Proknjizeno_Rob"),
                                       .redBr = QStringLiteral("Zp_Red_Br")}});
        }
        // The hooks are static and would otherwise keep a lambda from an earlier test, with
        // references to locals that are gone. By default the document posts and unposts with no
        // work of its own.
        uKnjizenju = uRasknjizavanju = [](int) { return true; };
    }
    void TearDown() override {
        // Comes first so that a failure still armed by a test cannot hit the clean-up statements
        // below.
        TestKuka::resetuj();
        Knjizenje::odjavi(kProba);
        Sat::postavi({});
        // Needs the database, so it runs before the base class is torn down.
        Sql::izvrsi(db(), QStringLiteral("DROP TABLE Zag_Probe"));
        Sql::zaboraviKatalog();
        BazaTest::TearDown();
    }

    // The id serves as the number too, and the date repeats the one dokument() stores. The posted
    // state is read anew on each call, so unposting sees what posting left.
    static Knjizenje::Dokument proba(int i) {
        return {kProba, i, i, QDateTime(QDate(2026, 6, 1), QTime(0, 0)),
                Knjizenje::Proknjizeno(kProba, i)};
    }
    // The hook is read when the frame runs it, not at registration, so a test may change it
    // between two postings. Its result decides whether the document posts.
    static bool proknjiziProbu(int i) {
        return Knjizenje::ProknjiziUOkviru(proba(i), [i] { return uKnjizenju(i); });
    }
    static bool rasknjiziProbu(int i) {
        return Knjizenje::RasknjiziUOkviru(proba(i), [i] { return uRasknjizavanju(i); });
    }
    // The posted flag is left to its default of 0, so the document starts unposted.
    void dokument(int i) {
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "INSERT INTO Zag_Probe (Zp_Id, Zp_Red_Br, Zp_Datum) VALUES (:i, :i, '2026-06-01')"),
            {{QStringLiteral("i"), i}});
    }

    // Serves both inserts ending in RETURNING and counts. A NULL or non-numeric value becomes 0,
    // which is why callers expect ids above 0.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql) { return id(QString::fromLatin1(sql)); }
    // Whether the posting schemes of a document code offer the booking element.
    bool imaElement(const QString& kod, const QString& element) {
        // True for exactly one match; an element present twice counts as a failure, just like a
        // missing one.
        return id(QStringLiteral("SELECT COUNT(*) FROM Knjizni_Elementi e JOIN Dokument k ON "
                                 "k.Dok_Id = e.Dok_Id WHERE k.Dok_Oznaka = :k AND e.Ke_Naziv = :n"),
                  {{QStringLiteral("k"), kod}, {QStringLiteral("n"), element}}) == 1;
    }
    double broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toDouble();
    }

    // One more active stock location of firm 1, at selling or purchase prices.
    int lokacija(const char* naziv, bool prodCen) {
        // The retail flag is not set here, unlike on the location made in SetUp.
        return id(
            QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                           "Zlg_Aktivan) VALUES (1, 9, :n, :p, -1) RETURNING Zlg_Id"),
            {{QStringLiteral("n"), QLatin1String(naziv)}, {QStringLiteral("p"), prodCen ? -1 : 0}});
    }

    // An article of firm 1 at the tax rate por (Porezi id), optionally supplied by a legal person.
    int roba(const QString& sifra, int porId = 3, double cena = 0, int dobavljac = 0) {
        // The code is used as the name as well. A supplier of 0 is bound as NULL, so the article
        // has none and does not point to a row 0.
        return id(QStringLiteral(
                      "INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena, "
                      "Pl_Id_Proizvodjac) VALUES (1, :p, 13, :s, :s, :c, :d) RETURNING Rob_Id"),
                  {{QStringLiteral("p"), porId},
                   {QStringLiteral("s"), sifra},
                   {QStringLiteral("c"), cena},
                   {QStringLiteral("d"), dobavljac > 0 ? QVariant(dobavljac) : QVariant()}});
    }
    // A position holding kolicina at the average pros and the selling price prod.
    int pozicija(int robId, double kolicina, double pros, double prod, int zlgId = 0) {
        // Both values are derived from the quantity without rounding, so the position starts
        // consistent: 3.333 at 49.75 is worth 165.81675. Nothing is issued yet, and a zlgId of 0
        // means the fixture's own location.
        return id(QStringLiteral(
                      "INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                      "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                      "Slg_Prod_Vred_Izl) "
                      "VALUES (:z, :r, :q, 0, :pc, :pp, :nv, 0, :pv, 0) RETURNING Slg_Id"),
                  {{QStringLiteral("z"), zlgId > 0 ? zlgId : lager},
                   {QStringLiteral("r"), robId},
                   {QStringLiteral("q"), kolicina},
                   {QStringLiteral("pc"), pros},
                   {QStringLiteral("pp"), prod},
                   {QStringLiteral("nv"), kolicina * pros},
                   {QStringLiteral("pv"), kolicina * prod}});
    }
    // The column name is joined into the SQL, so pass only literals.
    double polje(int slgId, const char* kolona) {
        return broj(QStringLiteral("SELECT ") + QLatin1String(kolona) +
                        QStringLiteral(" FROM Stv_Lag WHERE Slg_Id = :i"),
                    {{QStringLiteral("i"), slgId}});
    }
    // Takes in the journal, positions, both kinds of document with their lines, and the fixture
    // document's header, so a leftover in one of them shows.
    QString otisak(const QStringList& dodatne = {}) {
        return otisakTabela(
            db(), QStringList{QStringLiteral("Dnevnik"), QStringLiteral("Stv_Lag"),
                              QStringLiteral("Zag_Niv"), QStringLiteral("Stv_Niv"),
                              QStringLiteral("Zag_Ispravka"), QStringLiteral("Stv_Ispravka"),
                              QStringLiteral("Zag_Probe")} +
                      dodatne);
    }
    QString poslednja() const {
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().tekst;
    }

    // Runs `radnja` with the N-th data call failing, for N = 1, 2, ... until it succeeds; after
    // every failed run the touched tables (and `dodatne`) are exactly as before.
    void uSvakojTacki(const std::function<bool()>& radnja, const QStringList& dodatne = {}) {
        const QString pre = otisak(dodatne);
        bool uspelo = false;
        // The bound stops an action that never gets through; it allows at most 398 data calls, as
        // the run that succeeds needs n above their number.
        for (int n = 1; n < 400 && !uspelo; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool rezultat = radnja();
            // The failure was hit if at least n calls were made. With 5 calls, runs 1 to 5 fail
            // and run 6 counts only 5, so it must succeed. Read the count before the reset.
            const bool palo = TestKuka::brojTacaka() >= n;
            // Disarmed before the digest below, whose own reads must not fail.
            TestKuka::resetuj();
            if (palo) {
                EXPECT_FALSE(rezultat) << "tacka " << n;
                // A failed ASSERT leaves only this helper; the calling test carries on.
                ASSERT_EQ(otisak(dodatne), pre) << "tacka " << n;
            } else {
                uspelo = rezultat;
                ASSERT_TRUE(uspelo) << "bez greske, tacka " << n;
            }
        }
        // Fails when the bound ran out. On success the last run's effect stays in the database, so
        // a caller can post here and then unpost the same document.
        ASSERT_TRUE(uspelo);
    }

    int lager = 0;
    TestRukovalac poruke;
};

}  // namespace zorel::test

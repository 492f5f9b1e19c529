// The journal screen: opening on the first unposted row, the runs up to the current row that
// stop at the first refusal, deleting an unposted row, and renumbering by date: receipts first,
// refused while a row is posted, whole or nothing.
#include "stock/dnevnik/F_Dnevnik.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/SqliteVeza.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QSqlQuery>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class F_DnevnikDb : public test::LagerDb {
  protected:
    // Fixture documents 1..n posted in order, then the last `neproknjizenih` unposted again.
    void dnevnik(int n, int neproknjizenih) {
        Sql::izvrsi(db(), s("DELETE FROM Dnevnik"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Probe"));
        for (int i = 1; i <= n; ++i) {
            dokument(i);
            ASSERT_TRUE(proknjiziProbu(i));
        }
        for (int i = n; i > n - neproknjizenih; --i) ASSERT_TRUE(rasknjiziProbu(i));
    }
    QString proknjizeni() {
        QString t;
        for (int i = 1; i <= 5; ++i) t += Knjizenje::Proknjizeno(kProba, i) ? '1' : '0';
        return t;
    }
    // The screen opened on this year through the year chooser.
    void otvori(F_Dnevnik& f) {
        test::ModalniOdgovori izbor({[](QWidget& w) { test::klikni(w, "cmdOdaberi"); }});
        f.Show();
        ASSERT_EQ(f.lngGodina, 2026);
    }
    // The rows' ordinals, or their ids, in the order of their ids.
    QList<int> kolona(const char* ime = "Dnev_Red_Br") {
        QList<int> l;
        RecordSet rs = Sql::upit(db(), QLatin1String("SELECT ") + QLatin1String(ime) +
                                           QLatin1String(" FROM Dnevnik ORDER BY Dnev_Id"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.value(0).toInt();
        return l;
    }
};

TEST_F(F_DnevnikDb, OtvaranjeNaPrvomNeproknjizenom) {
    {
        // Cancelling the year chooser closes the screen at once.
        test::ModalniOdgovori izbor({[](QWidget& w) { test::klikni(w, "cmdOdustani"); }});
        F_Dnevnik f;
        f.Show();
        EXPECT_EQ(f.lngGodina, 0);
        EXPECT_TRUE(sesija().blnOdustao);
        EXPECT_FALSE(f.isVisible());
    }
    dnevnik(4, 2);
    F_Dnevnik f;
    otvori(f);
    EXPECT_EQ(f.brojRedova(), 4);
    EXPECT_EQ(f.vrednost(s("Dnev_Red_Br")).toInt(), 3);
    EXPECT_EQ(f.windowTitle(), s(" Dnevnik knjizenja"));
}

// Runs over the journal as a table: where the current row stands, which document refuses, what
// is posted afterwards and the message.
TEST_F(F_DnevnikDb, NizoviDoTekucegReda) {
    struct Slucaj {
        const char* opis;
        bool napred;
        int neproknjizenih;  // of 5, at the end
        int tekuci;          // ordinal of the current row
        int odbija;          // the document that refuses (0: none)
        const char* posle;
        const char* poruka;  // nullptr: none shown
    } const slucajevi[] = {
        {"sve do tekuceg", true, 3, 5, 0, "11111", "Proknji`eno 3 dok."},
        {"do srednjeg", true, 3, 4, 0, "11110", "Proknji`eno 2 dok."},
        {"odbijanje u sredini", true, 3, 5, 4, "11100", "Proknji`eno 1 dok."},
        {"tekuci vec proknjizen", true, 3, 1, 0, "11000", nullptr},
        {"odbija prvi", true, 3, 5, 3, "11000", nullptr},
        {"unazad do tekuceg", false, 0, 3, 0, "11000", "Rasknji`eno 3 dok."},
        {"unazad sa odbijanjem", false, 0, 2, 3, "11100", "Rasknji`eno 2 dok."},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        uKnjizenju = uRasknjizavanju = [](int) { return true; };
        dnevnik(5, c.neproknjizenih);
        F_Dnevnik f;
        otvori(f);
        f.PostaviRed(c.tekuci - 1);
        const int odbija = c.odbija;
        (c.napred ? uKnjizenju : uRasknjizavanju) = [odbija](int i) { return i != odbija; };
        poruke.poruke.clear();
        if (c.napred)
            f.ProknjiziSVE();
        else
            f.RasknjiziSVE();
        EXPECT_EQ(proknjizeni(), QLatin1String(c.posle));
        std::vector<QString> info;
        for (const auto& p : poruke.poruke)
            if (p.tip == 1) info.push_back(p.naslov + s(": ") + p.tekst);
        if (c.poruka)
            EXPECT_EQ(info, std::vector<QString>{s("Dnevnik: ") + QLatin1String(c.poruka)});
        else
            EXPECT_TRUE(info.empty());
    }
}

// A document's questions are the screen's, asked just before its posting: in a run "Ne" stops at
// that document, "Da" goes on; one row posts only after its answer.
TEST_F(F_DnevnikDb, PitanjaPreKnjizenja) {
    Knjizenje::Klasa k = *Knjizenje::nadji(kProba);
    k.PitanjaPreKnjizenja = [](int i) {
        return i == 4 ? std::vector<Pitanje>{{s("Proba"), s("Svejedno?")}} : std::vector<Pitanje>{};
    };
    Knjizenje::odjavi(kProba);
    {
        Zamene zamene;
        Knjizenje::registruj(kProba, k);
    }
    const struct {
        int odgovor;
        const char* posle;
    } slucajevi[] = {{modOpsti::IzlazNe, "11100"}, {modOpsti::IzlazDa, "11111"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.odgovor);
        dnevnik(5, 3);
        F_Dnevnik f;
        otvori(f);
        f.PostaviRed(4);
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        f.ProknjiziSVE();
        EXPECT_EQ(proknjizeni(), QLatin1String(c.posle));
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke[0].tekst, s("Svejedno?"));
        EXPECT_EQ(poruke.poruke[0].tip, 3);
    }
    dnevnik(4, 1);
    F_Dnevnik f;
    otvori(f);
    f.PostaviRed(3);
    for (const int odgovor : {modOpsti::IzlazNe, modOpsti::IzlazDa}) {
        poruke.odgovori = {odgovor};
        f.Proknjizi();
        EXPECT_EQ(proknjizeni(), QLatin1String(odgovor == modOpsti::IzlazDa ? "11110" : "11100"));
    }
}

// Deleting acts on an unposted row after the question; a posted one is left without asking.
TEST_F(F_DnevnikDb, BrisanjeNeproknjizenog) {
    dnevnik(3, 1);
    F_Dnevnik f;
    otvori(f);
    f.PostaviRed(0);
    f.Komanda(s("Brisi"));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik"), 3);
    poruke.odgovori = {6};
    f.PostaviRed(2);
    f.Komanda(s("Brisi"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik"), 2);
    EXPECT_EQ(f.brojRedova(), 2);
}

class PreslaganjeDb : public F_DnevnikDb {
  protected:
    // Unposted rows: (day of June, receipt or not), numbered 1..n in the order given.
    void redovi(std::initializer_list<std::pair<int, bool>> l) {
        const int pri = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PRI'");
        const int prob = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PROB'");
        int n = 0;
        for (const auto& [d, ulaz] : l) {
            ++n;
            Sql::izvrsi(
                db(),
                s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                  "Dnev_Ident, Dnev_Opis, Dnev_Knj) VALUES (1, :d, :n, :dt, :k, :n, 'x', 0)"),
                {{s("d"), ulaz ? pri : prob},
                 {s("n"), n},
                 {s("dt"), QDateTime(QDate(2026, 6, d), QTime(0, 0))},
                 {s("k"), ulaz ? s("PRI") : s("PROB")}});
        }
    }
};

TEST_F(PreslaganjeDb, PoDatumuPrijemiPrvi) {
    ASSERT_GT(id("SELECT COUNT(*) FROM Dokument WHERE Dok_Oznaka = 'PRI'"), 0);
    redovi({{3, false}, {1, false}, {3, true}, {1, true}, {2, false}});
    poruke.odgovori = {6};
    F_Dnevnik f;
    otvori(f);
    f.PreslaganjePoDatumu();
    // By id: the rows as inserted.
    EXPECT_EQ(kolona(), (QList<int>{5, 2, 4, 1, 3}));
    EXPECT_EQ(f.vrednost(s("Dnev_Red_Br")).toInt(), 1);
}

TEST_F(PreslaganjeDb, OdbijenoSaProknjizenim) {
    redovi({{3, false}, {1, false}});
    Sql::izvrsi(db(), s("UPDATE Dnevnik SET Dnev_Knj = -1 WHERE Dnev_Red_Br = 1"));
    F_Dnevnik f;
    otvori(f);
    f.PreslaganjePoDatumu();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Imate proknji`enih dokumenata!"));
    EXPECT_EQ(kolona(), (QList<int>{1, 2}));
    // A row posted meanwhile (not first on the screen) fails the whole renumbering.
    const QList<int> k = kolona("Dnev_Id");
    EXPECT_FALSE(clsDnevnik().Preslozi(2026, {k[1], k[0]}));
    EXPECT_EQ(kolona(), (QList<int>{1, 2}));
}

// A failure at any point of the renumbering leaves every old ordinal.
TEST_F(PreslaganjeDb, GreskaUSrediniOstavljaStareBrojeve) {
    redovi({{3, false}, {1, false}, {2, true}, {1, true}});
    const QList<int> k = kolona("Dnev_Id");
    const QList<int> ids{k[3], k[1], k[2], k[0]};
    uSvakojTacki([&] { return clsDnevnik().Preslozi(2026, ids); });
    EXPECT_EQ(kolona(), (QList<int>{4, 2, 3, 1}));
}

// On SQLite the renumbering reads each listed row by its key: a plan that walks the year's
// unposted rows and passes over the whole list for each grows with the square of them.
TEST_F(PreslaganjeDb, ListaCitaRedovePoKljucu) {
    if (jePostgres()) GTEST_SKIP() << "plan SQLite-a";
    redovi({{3, false}, {1, false}, {2, false}});
    const QList<int> k = kolona("Dnev_Id");
    QStringList iskazi;
    sqlite3* h = sqliteVeza(db());
    ASSERT_NE(h, nullptr);
    sqlite3_trace_v2(
        h, SQLITE_TRACE_STMT,
        [](unsigned, void* l, void* iskaz, void*) {
            char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(iskaz));
            if (sql) static_cast<QStringList*>(l)->append(QString::fromUtf8(sql));
            sqlite3_free(sql);
            return 0;
        },
        &iskazi);
    const bool preslozeno = clsDnevnik().Preslozi(2026, {k[2], k[1], k[0]});
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    ASSERT_TRUE(preslozeno);
    EXPECT_EQ(kolona(), (QList<int>{3, 2, 1}));
    const QStringList preslaganje = iskazi.filter(s("json_each"));
    ASSERT_EQ(preslaganje.size(), 1) << iskazi.join(s("\n")).toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s("EXPLAIN QUERY PLAN ") + preslaganje[0]));
    QStringList plan;
    while (q.next()) plan << q.value(3).toString();
    ASSERT_EQ(plan.size(), 2) << plan.join(s("; ")).toStdString();
    EXPECT_TRUE(plan[0].contains(s("json_each"))) << plan.join(s("; ")).toStdString();
    EXPECT_TRUE(plan[1].startsWith(s("SEARCH Dnevnik USING INTEGER PRIMARY KEY")))
        << plan.join(s("; ")).toStdString();
}

}  // namespace

#include "core/Sat.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"
#include "ui/forma/modRs.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zorel;

namespace {

const char* kTabele =
    "CREATE TABLE Test_Zag (Tz_Id @ID@, Kom_Id INTEGER, Tz_Red_Br INTEGER, Tz_Br_Dok VARCHAR(20), "
    "Tz_Storno LOGICKI, Tz_Proknjizeno INTEGER, Tz_Proknjizeno_Fin INTEGER, Tz_Datum DATETIME);\n"
    "CREATE TABLE Test_St (Ts_Id @ID@, Tz_Id INTEGER, Ts_Red_Br INTEGER, Ts_Kolicina DOUBLE "
    "PRECISION, "
    "Ts_Opis VARCHAR(20), Ts_Iznos DOUBLE PRECISION, Ts_Broj INTEGER, Ts_Vezan INTEGER);";

class modRsDokumentDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(db(), QString::fromLatin1(kTabele));
        Sat::postavi([] { return QDateTime(QDate(2011, 6, 15), QTime(9, 0)); });
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        TestKuka::resetuj();
        Sat::postavi({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    int zaglavlje(int redBr, const QString& brDok) {
        Sql::izvrsi(
            db(),
            "INSERT INTO Test_Zag (Kom_Id, Tz_Red_Br, Tz_Br_Dok, Tz_Storno, Tz_Proknjizeno, "
            "Tz_Proknjizeno_Fin, Tz_Datum) VALUES (1, :r, :b, 0, -1, -1, :d)",
            {{":r", redBr}, {":b", brDok}, {":d", QDateTime(QDate(2011, 5, 2), QTime(0, 0))}});
        return Sql::skalar(db(), "SELECT Max(Tz_Id) FROM Test_Zag").toInt();
    }
    void stavka(int zag, QVariant redBr, double kol, const QString& opis) {
        Sql::izvrsi(
            db(),
            "INSERT INTO Test_St (Tz_Id, Ts_Red_Br, Ts_Kolicina, Ts_Opis) VALUES (:z, :r, :k, :o)",
            {{":z", zag}, {":r", redBr}, {":k", kol}, {":o", opis}});
    }
    QStringList stavke(int zag) {
        RecordSet rs = Sql::upit(
            db(),
            "SELECT Ts_Red_Br, Ts_Kolicina, Ts_Opis FROM Test_St WHERE Tz_Id = :z ORDER BY Ts_Id",
            {{":z", zag}});
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' +
                     rs.value(2).toString();
        return r;
    }
    static modRs::KopijaDokumenta opis() {
        return {"Tz_Id",     "Ts_Id",     "Test_Zag",       "Test_St",    "Tz_Red_Br",
                "Ts_Red_Br", "Tz_Storno", "Tz_Proknjizeno", "Ts_Kolicina"};
    }
};

TEST_F(modRsDokumentDb, KopijaCelaIliNista) {
    const int prvi = zaglavlje(7, "D-7");
    zaglavlje(9, "D-9");
    stavka(prvi, 4, 2.5, "a");
    stavka(prvi, 2, -1, "b");
    stavka(prvi, 9, 3, "c");
    const QStringList tabele{"Test_Zag", "Test_St"};
    const QString pre = test::otisakTabela(db(), tabele);

    // Every data call in turn fails: nothing of the copy stays.
    int n = 1;
    for (;; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        try {
            modRs::KopirajDokument(opis(), prvi);
        } catch (const Greska&) {
            EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << "poziv " << n;
            continue;
        }
        break;
    }
    EXPECT_GE(n, 5);  // begin, header, the items, commit: each one failed once

    const int kopija = Sql::skalar(db(), "SELECT Max(Tz_Id) FROM Test_Zag").toInt();
    RecordSet z = Sql::upit(db(), "SELECT * FROM Test_Zag WHERE Tz_Id = :k", {{":k", kopija}});
    EXPECT_EQ(z.value("Tz_Red_Br").toInt(), 10);  // next ordinal of the firm and year
    EXPECT_EQ(z.value("Tz_Br_Dok").toString(), "D-7");
    EXPECT_EQ(z.value("Tz_Storno").toInt(), -1);
    EXPECT_EQ(z.value("Tz_Proknjizeno").toInt(), 0);
    EXPECT_EQ(z.value("Tz_Proknjizeno_Fin").toInt(), 0);
    EXPECT_EQ(stavke(kopija), QStringList({"1|-2.5|a", "2|1|b", "3|-3|c"}));
    EXPECT_EQ(stavke(prvi), QStringList({"4|2.5|a", "2|-1|b", "9|3|c"}));
}

// The columns a copy clears take their values (a Null link, a 0) after the flags; a column
// that is not in the table refuses the copy.
TEST_F(modRsDokumentDb, KopijaCistiKolone) {
    const int prvi = zaglavlje(3, "D-3");
    Sql::izvrsi(db(), "UPDATE Test_Zag SET Tz_Storno = -1");
    auto d = opis();
    d.oznaka.clear();
    d.ocisti = {{"Tz_Br_Dok", QVariant()}, {"Tz_Storno", 0}};
    const int kopija = modRs::KopirajDokument(d, prvi);
    RecordSet z = Sql::upit(db(), "SELECT * FROM Test_Zag WHERE Tz_Id = :k", {{":k", kopija}});
    EXPECT_TRUE(z.value("Tz_Br_Dok").isNull());
    EXPECT_EQ(z.value("Tz_Storno").toInt(), 0);
    d.ocisti = {{"Nema", 0}};
    EXPECT_THROW(modRs::KopirajDokument(d, prvi), Greska);
    EXPECT_EQ(Sql::skalar(db(), "SELECT Count(*) FROM Test_Zag").toInt(), 2);
}

TEST_F(modRsDokumentDb, NepoznataImenaIDokument) {
    const int prvi = zaglavlje(1, "D");
    auto d = opis();
    d.stavke = "Test_St; DROP TABLE Test_Zag";
    EXPECT_THROW(modRs::KopirajDokument(d, prvi), Greska);
    d = opis();
    d.negiranaStavka = "Nema";
    EXPECT_THROW(modRs::KopirajDokument(d, prvi), Greska);
    EXPECT_THROW(modRs::KopirajDokument(opis(), prvi + 100), Greska);
    EXPECT_EQ(Sql::skalar(db(), "SELECT Count(*) FROM Test_Zag").toInt(), 1);
}

// The items come under the new header in their key order with new keys: the ordinals 1..n, the
// negated columns with the sign changed to the cent (Null stays Null), the rest as stored, a
// link to another item of the document pointed at that item's copy where the copy names the
// link column; the source and the other document stay as they were.
TEST_F(modRsDokumentDb, KopijaStavki) {
    const int prvi = zaglavlje(7, "D-7");
    const int drugi = zaglavlje(9, "D-9");
    const auto red = [&](int zag, QVariant rbr, QVariant kol, double iznos, int broj,
                         const char* opis, QVariant vezan) {
        Sql::izvrsi(db(),
                    "INSERT INTO Test_St (Tz_Id, Ts_Red_Br, Ts_Kolicina, Ts_Opis, Ts_Iznos, "
                    "Ts_Broj, Ts_Vezan) VALUES (:z, :r, :k, :o, :i, :b, :v)",
                    {{":z", zag},
                     {":r", rbr},
                     {":k", kol},
                     {":o", opis},
                     {":i", iznos},
                     {":b", broj},
                     {":v", vezan}});
        return Sql::skalar(db(), "SELECT Max(Ts_Id) FROM Test_St").toInt();
    };
    const int van = red(drugi, 1, 1.0, 1.0, 1, "y", QVariant());
    const int a = red(prvi, 4, 3.333, 333.27, 7, "a", QVariant());  // 3.333 @ 99.99
    red(prvi, 2, QVariant(), -0.01, -2, "b", a);
    const int c = red(prvi, 9, 0.125, 12.5, 0, "c", van);
    const QStringList tabele{"Test_St"};
    const QString pre = test::otisakTabela(db(), tabele);
    const auto redovi = [&](int zag, const std::vector<int>& kopije) {
        QStringList r;
        for (RecordSet rs = Sql::upit(db(),
                                      "SELECT Ts_Id, Ts_Red_Br, Ts_Kolicina, Ts_Iznos, Ts_Broj, "
                                      "Ts_Opis, Ts_Vezan FROM Test_St WHERE Tz_Id = :z ORDER BY "
                                      "Ts_Id",
                                      {{":z", zag}});
             !rs.Eof(); rs.MoveNext()) {
            const int vezan = rs.value(6).toInt();
            const auto k = std::find(kopije.begin(), kopije.end(), vezan);
            const QString veza = rs.value(6).isNull() ? QString()
                                 : k != kopije.end()  ? "k" + QString::number(k - kopije.begin())
                                 : vezan == a         ? QString("a")
                                 : vezan == van       ? QString("van")
                                                      : QString::number(vezan);
            r << QStringList{rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString(),
                             rs.value(4).toString(), rs.value(5).toString(), veza}
                     .join(u'|');
        }
        return r;
    };
    struct Slucaj {
        const char* naziv;
        QStringList negirane;
        QString rbr, veza;
        QStringList posle;  // ordinal|quantity|amount|number|text|link
    };
    const std::vector<Slucaj> slucajevi = {
        {"storno",
         {"Ts_Kolicina", "Ts_Iznos", "Ts_Broj"},
         "Ts_Red_Br",
         "",
         {"1|-3.333|-333.27|-7|a|", "2||0.01|2|b|a", "3|-0.125|-12.5|0|c|van"}},
        {"kopija", {}, "", "", {"4|3.333|333.27|7|a|", "2||-0.01|-2|b|a", "9|0.125|12.5|0|c|van"}},
        {"veza",
         {"Ts_Kolicina"},
         "Ts_Red_Br",
         "Ts_Vezan",
         {"1|-3.333|333.27|7|a|", "2||-0.01|-2|b|k0", "3|-0.125|12.5|0|c|van"}},
    };
    for (const Slucaj& s : slucajevi) {
        auto d = opis();
        d.negiranaStavka.clear();
        d.negiraneStavke = s.negirane;
        d.rbrStavke = s.rbr;
        d.vezaStavke = s.veza;
        const int kopija = modRs::KopirajDokument(d, prvi);
        std::vector<int> kljucevi;
        for (RecordSet rs = Sql::upit(db(),
                                      "SELECT Ts_Id FROM Test_St WHERE Tz_Id = :z ORDER BY "
                                      "Ts_Id",
                                      {{":z", kopija}});
             !rs.Eof(); rs.MoveNext())
            kljucevi.push_back(rs.value(0).toInt());
        EXPECT_EQ(redovi(kopija, kljucevi), s.posle) << s.naziv;
        ASSERT_EQ(kljucevi.size(), 3u) << s.naziv;
        EXPECT_GT(kljucevi.front(), c) << s.naziv;
        RecordSet z = Sql::upit(db(), "SELECT * FROM Test_Zag WHERE Tz_Id = :k", {{":k", kopija}});
        EXPECT_EQ(z.value("Tz_Br_Dok").toString(), "D-7") << s.naziv;
        EXPECT_EQ(z.value("Kom_Id").toInt(), 1) << s.naziv;
        EXPECT_EQ(z.value("Tz_Datum").toDateTime(), QDateTime(QDate(2011, 5, 2), QTime(0, 0)))
            << s.naziv;
        Sql::izvrsi(db(), "DELETE FROM Test_St WHERE Tz_Id = :k", {{":k", kopija}});
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << s.naziv;
    }

    // A document without items gets its header alone.
    const int prazan = zaglavlje(3, "D-3");
    const int kopija = modRs::KopirajDokument(opis(), prazan);
    EXPECT_GT(kopija, prazan);
    EXPECT_EQ(Sql::skalar(db(), "SELECT Count(*) FROM Test_St WHERE Tz_Id = :k", {{":k", kopija}})
                  .toInt(),
              0);
    EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
}

TEST_F(modRsDokumentDb, Prenumeracija) {
    struct Slucaj {
        std::vector<QVariant> pre;
        QStringList posle;
    };
    const std::vector<Slucaj> slucajevi = {
        {{1, 2, 4, 7}, {"1", "2", "3", "4"}}, {{7, 4, 2, 1}, {"4", "3", "2", "1"}},
        {{0, 0, 0}, {"1", "2", "3"}},  // ties by the row key
        {{5, 3, 5, 3}, {"3", "1", "4", "2"}}, {{QVariant(), 2, 1}, {"3", "2", "1"}},  // Null last
    };
    for (const Slucaj& s : slucajevi) {
        const int z = zaglavlje(1, "D");
        const int drugi = zaglavlje(2, "E");
        for (const QVariant& v : s.pre) stavka(z, v, 1, "x");
        stavka(drugi, 40, 1, "y");
        modRs::PrenumerisiStavke("Test_St", "Ts_Red_Br", "Tz_Id", z);
        QStringList r;
        for (const QString& red : stavke(z)) r << red.section(u'|', 0, 0);
        EXPECT_EQ(r, s.posle);
        EXPECT_EQ(stavke(drugi), QStringList({"40|1|y"}));  // other documents untouched
    }
    EXPECT_THROW(modRs::PrenumerisiStavke("Test_St", "Ts_Red_Br or 1=1", "Tz_Id", 1), Greska);
}

}  // namespace

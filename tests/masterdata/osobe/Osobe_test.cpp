#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/osobe/clsFizickaLica_DAL.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <functional>

using namespace zorel;

namespace zorel::masterdata::osobe {
void registrujProcedure();
}

namespace {

QString tOsobe(const char* s) { return QString::fromUtf8(s); }

class OsobeDb : public test::BazaTest {
  protected:
    void TearDown() override {
        {
            Zamene zamene;
            masterdata::osobe::registrujProcedure();
        }  // a test may have replaced one
        sesija().strKonekcijaZaPrenos.clear();
        BazaTest::TearDown();
    }

    // A person through the business class, with a JMBG, a place and a municipality; each gets
    // the next code.
    int dodaj(clsFizickaLica_BUS& fl, const QString& jmbg, int mesId = 0, int opsId = 0) {
        return fl.Dodaj(
            QStringLiteral("%1").arg(++sifra_, 5, 10, QLatin1Char('0')), tOsobe("Petrović"),
            tOsobe("Marko"), tOsobe("Jovan"), tOsobe("Ulica 1"), jmbg, tOsobe("LK1"),
            tOsobe("LBO1"), QDateTime(QDate(1980, 5, 6), QTime(0, 0)), tOsobe("011"), tOsobe("064"),
            tOsobe("a@b.rs"), true, true, false, tOsobe("napomena"), mesId, opsId, 0, 0, 0, 0);
    }
    static QVariant polje(const RecordSet& rs, const char* ime) {
        return rs.value(QLatin1String(ime));
    }
    QVariant kolona(const QSqlDatabase& b, const char* ime, int flId) {
        return Sql::skalar(
            b,
            QStringLiteral("SELECT %1 FROM Fizicka_Lica WHERE Fl_Id = :id").arg(QLatin1String(ime)),
            {{tOsobe("id"), flId}});
    }
    int broj(const QSqlDatabase& b, const char* tabela) {
        return Sql::skalar(b, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)))
            .toInt();
    }

    // The transfer database: a SQLite file with the whole schema, one place ahead of ours so
    // that ids differ between the two.
    QSqlDatabase prenos() {
        const QString kon =
            tOsobe("Provider=SQLite;Data Source=") + folder() + tOsobe("/prenos.db");
        QSqlDatabase p = modBaza::otvori(QLatin1String(modBaza::kCnPrenos), kon);
        sesija().strKonekcijaZaPrenos = kon;
        Sql::izvrsi(
            p,
            tOsobe("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Drugo', '21000')"));
        return p;
    }

    test::TestRukovalac poruke;
    int sifra_ = 0;
};

// Empty texts, ids of 0 and no birth date are stored as NULL, on the add and on the change;
// texts are cut to their columns; every value reads back through Vidi.
TEST_F(OsobeDb, DodajIzmeniVidi) {
    clsFizickaLica_BUS fl;
    const int mesto = Sql::skalar(db(), tOsobe("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) "
                                               "VALUES ('Beograd', '11000') RETURNING Mes_Id"))
                          .toInt();
    const int id =
        fl.Dodaj(tOsobe("123456"), QString(60, QLatin1Char('P')), QString(), tOsobe("Ana"),
                 QString(), tOsobe("01234567890123"), QString(), QString(), QDateTime(), QString(),
                 QString(), QString(), false, false, true, QString(), mesto, 0, -1, 0, 0, 0);
    ASSERT_GT(id, 0);
    struct Slucaj {
        const char* kolona;
        QVariant ocekivano;  // invalid: NULL
    };
    const std::vector<Slucaj> posleDodavanja = {
        {"FL_Sifra", tOsobe("12345")},
        {"FL_PREZIME", QString(50, QLatin1Char('P'))},
        {"Fl_Ime_Oca", QVariant()},
        {"Fl_JMBG", tOsobe("0123456789012")},
        {"FL_Datum_Rodjenja", QVariant()},
        {"Ops_Id", QVariant()},
        {"Mz_Id", QVariant()},
        {"Pl_Id_Firma", QVariant()},
        {"Fl_Bracno_Stanje", -1},
        {"FL_Zaposlen", 0},
    };
    for (const Slucaj& s : posleDodavanja) {
        const QVariant v = kolona(db(), s.kolona, id);
        if (!s.ocekivano.isValid()) {
            EXPECT_TRUE(v.isNull()) << s.kolona;
        } else {
            EXPECT_EQ(v.toString(), s.ocekivano.toString()) << s.kolona;
        }
    }

    ASSERT_TRUE(fl.Vidi(id));
    EXPECT_EQ(polje(fl.rsJedno, "Fl_Naziv").toString(),
              QString(50, QLatin1Char('P')) + tOsobe(" Ana"));
    EXPECT_EQ(polje(fl.rsJedno, "MES_NAZIV").toString(), tOsobe("Beograd"));
    EXPECT_EQ(polje(fl.rsJedno, "Mes_Postanski_Broj").toString(), tOsobe("11000"));

    // A change with a birth date, then without one: NULL again; the LBO reads back for the card.
    const auto izmeni = [&](const QDateTime& rodjen) {
        return fl.Izmeni(id, tOsobe("00007"), tOsobe("Ilić"), tOsobe("Pera"), tOsobe("Ana"),
                         tOsobe("Adresa"), tOsobe("0101980710001"), tOsobe("LK"),
                         tOsobe("12345678901"), rodjen, tOsobe("011"), tOsobe("064"),
                         tOsobe("x@y.rs"), true, false, false, tOsobe("n"), 0, 0, 0, 0, 0, 0);
    };
    ASSERT_TRUE(izmeni(QDateTime(QDate(1980, 1, 1), QTime(0, 0))));
    ASSERT_TRUE(fl.Vidi(id));
    EXPECT_EQ(polje(fl.rsJedno, "FL_Datum_Rodjenja").toDateTime().date(), QDate(1980, 1, 1));
    EXPECT_EQ(polje(fl.rsJedno, "Fl_LBO").toString(), tOsobe("12345678901"));
    EXPECT_TRUE(polje(fl.rsJedno, "Mes_Id").isNull());
    ASSERT_TRUE(izmeni(QDateTime()));
    EXPECT_TRUE(kolona(db(), "FL_Datum_Rodjenja", id).isNull());

    // No such person: true and no row.
    ASSERT_TRUE(fl.Vidi(id + 100));
    EXPECT_EQ(fl.rsJedno.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The printable phones by type name, types joined by "; ", numbers of one type by ", ".
TEST_F(OsobeDb, TelefoniKaoTekst) {
    struct Telefon {
        int tip;  // 1 Telefon, 2 Fax
        const char* broj;
        int zaStampu;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Telefon> telefoni;
        const char* tekst;
    };
    const std::vector<Slucaj> slucajevi = {
        {"dva istog tipa i jedan drugog",
         {{1, "064-1", -1}, {2, "011-2", -1}, {1, "065-3", -1}},
         "Fax: 011-2; Telefon: 064-1, 065-3"},
        {"nijedan za stampu", {{1, "064-1", 0}, {2, "011-2", 0}}, ""},
        {"preskocen", {{1, "064-1", -1}, {1, "065-2", 0}}, "Telefon: 064-1"},
        {"bez telefona", {}, ""},
    };
    clsFizickaLica_BUS fl;
    for (const Slucaj& s : slucajevi) {
        const int id = dodaj(fl, QString());
        for (const Telefon& tel : s.telefoni)
            Sql::izvrsi(
                db(),
                tOsobe(
                    "INSERT INTO Telefoni (Tt_Id, Fl_Id, Tel_Broj, Tel_Za_Stampu) VALUES (:t, :f, "
                    ":b, :s)"),
                {{tOsobe("t"), tel.tip},
                 {tOsobe("f"), id},
                 {tOsobe("b"), tOsobe(tel.broj)},
                 {tOsobe("s"), tel.zaStampu}});
        EXPECT_EQ(fl.DajTelefoneKaoString(id), tOsobe(s.tekst)) << s.opis;
    }
}

// Children are links between persons; a person still referred to is not deleted.
TEST_F(OsobeDb, DecaIBrisanje) {
    clsFizickaLica_BUS fl;
    const int roditelj = dodaj(fl, tOsobe("1")), dete = dodaj(fl, tOsobe("2")),
              treci = dodaj(fl, tOsobe("3"));
    const int dec = fl.DodajDete(roditelj, dete);
    ASSERT_GT(dec, 0);
    ASSERT_TRUE(fl.IzlistajDecu(roditelj));
    ASSERT_EQ(fl.rsDeca.RecordCount(), 1);
    EXPECT_EQ(polje(fl.rsDeca, "Fl_Id_Dete").toInt(), dete);
    EXPECT_EQ(polje(fl.rsDeca, "FL_Datum_Rodjenja").toDateTime().date(), QDate(1980, 5, 6));

    EXPECT_FALSE(fl.Brisi(dete));  // reported by DBAccess
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(fl.BrisiDete(dec));
    EXPECT_TRUE(fl.Brisi(dete));
    Sql::izvrsi(db(), tOsobe("INSERT INTO Tekuci_Racuni (Fl_Id, Tr_Broj) VALUES (:f, '160-1')"),
                {{tOsobe("f"), treci}});
    EXPECT_FALSE(fl.Brisi(treci));
    EXPECT_EQ(broj(db(), "Fizicka_Lica"), 2);
}

// The look-ups: none gives a value below 1.
TEST_F(OsobeDb, TrazenjaPoJMBGuIRadniku) {
    clsFizickaLica_BUS fl;
    const int id = dodaj(fl, tOsobe("0101980710001"));
    EXPECT_EQ(fl.DajIDPoJMBGu(tOsobe("0101980710001"), true), id);  // always the main database
    EXPECT_LT(fl.DajIDPoJMBGu(tOsobe("9999999999999"), false), 1);
    EXPECT_LT(fl.DajIDPoJMBGu(QString(), false), 1);
    EXPECT_LT(fl.DajIDRadnika(id), 1);
    EXPECT_EQ(clsFizickaLica_DAL().DajNajveciID(), id);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A person goes to the transfer database once, by JMBG, with its place mapped by postal code;
// without a JMBG, or when the look-up fails, nothing is created there.
TEST_F(OsobeDb, NadjiFlIdNaServeruZaPrenos) {
    clsFizickaLica_BUS fl;
    const int mesto = Sql::skalar(db(), tOsobe("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) "
                                               "VALUES ('Beograd', '11000') RETURNING Mes_Id"))
                          .toInt();
    const int saJmbg = dodaj(fl, tOsobe("0101980710001"), mesto);
    const int bezJmbg = dodaj(fl, QString(), mesto);
    const QSqlDatabase p = prenos();
    const auto pokvari = [] {
        KatalogProcedura::zameni(tOsobe("s_FL_Daj_ID_Po_JMBGu"), [](PozivProcedure&) {
            throw Greska(tOsobe("test"), tOsobe("pokvareno"));
        });
    };
    struct Slucaj {
        const char* opis;
        int flId;
        std::function<void()> pre;
        bool nadjen;         // an id on the transfer database
        int osobaTamo;       // persons there afterwards
        const char* poruka;  // expected message text (empty: none)
    };
    const std::vector<Slucaj> slucajevi = {
        {"nula", 0, {}, false, 0, ""},
        {"nema ga", saJmbg + 100, {}, false, 0, ""},
        {"bez JMBG-a", bezJmbg, {}, false, 0, "JMBG-a nema!!!"},
        {"greska pri trazenju", saJmbg, pokvari, false, 0, "pokvareno"},
        {"napravljen", saJmbg,
         [] {
             Zamene zamene;
             { masterdata::osobe::registrujProcedure(); }
         },
         true, 1, ""},
        {"nadjen", saJmbg, {}, true, 1, ""},
    };
    int naServeru = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        if (s.pre) s.pre();
        poruke.poruke.clear();
        const int r = fl.NadjiFlIdNaServeruZaPrenos(s.flId);
        EXPECT_EQ(r > 0, s.nadjen);
        if (s.nadjen) {
            if (naServeru) {
                EXPECT_EQ(r, naServeru);
            }
            naServeru = r;
        } else {
            EXPECT_EQ(r, 0);
        }
        EXPECT_EQ(broj(p, "Fizicka_Lica"), s.osobaTamo);
        if (*s.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            const test::ZabelezenaPoruka& m = poruke.poruke[0];
            EXPECT_TRUE(m.tekst.contains(tOsobe(s.poruka))) << m.tekst.toStdString();
            // The missing JMBG is the error dialog titled "Prenos!"; a failure is the error report.
            if (s.flId == bezJmbg) {
                EXPECT_TRUE(m.tip == 4 && m.ikona == 4 && m.naslov == tOsobe("Prenos!"));
            }
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
    }
    // The copy: its place is the transfer database's place with the same postal code.
    const int mestoTamo = kolona(p, "Mes_Id", naServeru).toInt();
    EXPECT_EQ(Sql::skalar(p, tOsobe("SELECT Mes_Postanski_Broj FROM Mesta WHERE Mes_Id = :id"),
                          {{tOsobe("id"), mestoTamo}})
                  .toString(),
              tOsobe("11000"));
    EXPECT_NE(mestoTamo, mesto);
    EXPECT_EQ(kolona(p, "FL_PREZIME", naServeru).toString(), tOsobe("Petrović"));
    EXPECT_TRUE(kolona(p, "Fl_LBO", naServeru).isNull());
    EXPECT_TRUE(kolona(p, "Mes_Id_Rodjenja", naServeru).isNull());
    EXPECT_EQ(kolona(p, "FL_Datum_Rodjenja", naServeru).toDateTime().date(), QDate(1980, 5, 6));
}

}  // namespace

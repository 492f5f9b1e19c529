/*
 * Opens the two panels Pre_Info and Pre_Upozorenja through modMetod as modal forms and compares
 * their nine label texts with figures worked out from known rows. The fixture fixes the clock and
 * the number format, popuni fills two firms with documents from more than one year, and linije
 * opens a panel and returns its lines in order. A test that needs the numbers of rows already in
 * the database reads them before popuni adds more. Each test ends by checking that no message was
 * raised.
 */
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLabel>
#include <QLocale>

using namespace zorel;

namespace {

// The tables of later folders, as far as the panels read them, when they are not there yet.
const char* const kTabele[][2] = {
    {"Zu_Rac",
     "CREATE TABLE Zu_Rac (Zur_Id @ID@, Kom_Id INTEGER, Zlg_Id INTEGER, "
     "Zur_Vrednost DOUBLE PRECISION, Zur_Datum_Knjizenja DATETIME, Zur_Proknjizeno LOGICKI)"},
    {"Zi_Rac",
     "CREATE TABLE Zi_Rac (Zir_Id @ID@, Kom_Id INTEGER, Zlg_Id INTEGER, "
     "Zir_Vrednost DOUBLE PRECISION, Zir_Datum DATETIME, Zir_Proknjizeno LOGICKI)"},
    {"Zag_Izv", "CREATE TABLE Zag_Izv (Ziz_Id @ID@, Kom_Id INTEGER, Ziz_Datum DATETIME)"},
    {"Stv_Izv",
     "CREATE TABLE Stv_Izv (Siz_Id @ID@, Ziz_Id INTEGER, Siz_Duguje DOUBLE PRECISION, "
     "Siz_Potrazuje DOUBLE PRECISION)"},
};

QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// Firm 1 is the one whose documents the panels are expected to count; firm 2 gets rows of its own
// so that a lost firm condition would change the figures.
class PreglediDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Makes 2024 "this year", so a document of 1 January 2024 counts for it and one of 31
        // December 2023 does not.
        Sat::postavi([] { return QDateTime(QDate(2024, 5, 17), QTime(10, 0)); });
        // The expected amounts are written in this format, as in 3,130.75; under another default
        // locale the separators would differ.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        QLocale::setDefault(lokal_);
        Sat::postavi({});
        BazaTest::TearDown();
    }

    void unesi(const QString& sql, const Sql::Vezivanja& v) { Sql::izvrsi(db(), sql, v); }

    // Two firms, two years, persons with and without a tax number.
    void popuni() {
        // Tables that exist are left as they are. The statements contain @ID@, which is not SQL,
        // so they go through Shema::izvrsiDdl and not through unesi.
        for (const auto& t : kTabele)
            if (Sql::kolone(db(), QLatin1String(t[0])).isEmpty())
                Shema::izvrsiDdl(db(), QLatin1String(t[1]));
        test::dodajFirmu(db(), 2);
        // The invoices' stock location (a location of 0 is stored as none).
        unesi(QStringLiteral("INSERT INTO Zag_Lag (Zlg_Id, Kom_Id, Zlg_Red_Br, Zlg_Naziv) "
                             "VALUES (1, 1, 1, 'L')"),
              {});
        // Four legal persons, three of them without a usable tax number: empty, blanks and Null.
        // The fourth has one and must stay out of the warning.
        for (const QVariant& pib : {QVariant(QStringLiteral("")), QVariant(QStringLiteral("  ")),
                                    QVariant(), QVariant(QStringLiteral("100200300"))})
            unesi(QStringLiteral("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('P', :p)"),
                  {{"p", pib}});
        for (int i = 0; i < 3; ++i)
            unesi(QStringLiteral("INSERT INTO Fizicka_Lica (FL_PREZIME) VALUES ('F')"), {});

        // One shape for incoming and outgoing invoices. The location is a QVariant so that Null
        // can be bound, and -1 in proknjizeno means posted. Firm 1 gets four of each kind, three
        // of them dated 2024; its unposted ones with a location are two incoming and one outgoing,
        // which is what the warnings count.
        struct Racun {
            int kom;
            QVariant zlg;
            double vrednost;
            QDateTime datum;
            int proknjizeno;
        };
        // Incoming: posting dates; an unposted one with a location, one without.
        for (const Racun& r :
             {Racun{1, 1, 100.5, dan(2024, 3, 1), 0}, Racun{1, 1, 1000, dan(2023, 12, 31), 0},
              Racun{1, QVariant(), 2000.25, dan(2024, 1, 1), 0},
              Racun{1, 1, 30, dan(2024, 2, 1), -1}, Racun{2, 1, 7, dan(2024, 2, 2), 0}})
            unesi(QStringLiteral(
                      "INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Vrednost, Zur_Datum_Knjizenja, "
                      "Zur_Proknjizeno) VALUES (:k, :z, :v, :d, :p)"),
                  {{"k", r.kom},
                   {"z", r.zlg},
                   {"v", r.vrednost},
                   {"d", r.datum},
                   {"p", r.proknjizeno}});
        // Outgoing: posted to stock, without a location (0 and Null), unposted, another firm's.
        for (const Racun& r :
             {Racun{1, 1, 500, dan(2024, 2, 2), 0}, Racun{1, 1, 250, dan(2022, 5, 5), -1},
              Racun{1, 0, 300, dan(2024, 4, 4), 0},
              Racun{1, QVariant(), 1234567.891, dan(2024, 5, 17), 0},
              Racun{2, 1, 999, dan(2024, 1, 1), 0}})
            unesi(
                QStringLiteral(
                    "INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Zir_Vrednost, Zir_Datum, Zir_Proknjizeno) "
                    "VALUES (:k, :z, :v, :d, :p)"),
                {{"k", r.kom},
                 {"z", r.zlg.toInt() > 0 ? r.zlg : QVariant()},
                 {"v", r.vrednost},
                 {"d", r.datum},
                 {"p", r.proknjizeno}});

        // The ids are given outright because the lines below refer to them; the third statement
        // belongs to firm 2.
        const struct {
            int id, kom;
            QDateTime datum;
        } izvodi[] = {{1, 1, dan(2024, 4, 4)}, {2, 1, dan(2023, 6, 6)}, {3, 2, dan(2024, 1, 1)}};
        for (const auto& z : izvodi)
            unesi(QStringLiteral(
                      "INSERT INTO Zag_Izv (Ziz_Id, Kom_Id, Ziz_Datum) VALUES (:i, :k, :d)"),
                  {{"i", z.id}, {"k", z.kom}, {"d", z.datum}});
        // Statement id, debit, credit. Firm 1 has 100 + 10 = 110 debit and 40.5 + 20 = 60.50
        // credit, of which 100 and 40.50 fall in 2024. The large pair of firm 2 would stand out if
        // it were added in.
        const double stavke[][3] = {{1, 100, 0}, {1, 0, 40.5}, {2, 10, 20}, {3, 5000, 5000}};
        for (const auto& s : stavke)
            unesi(
                QStringLiteral(
                    "INSERT INTO Stv_Izv (Ziz_Id, Siz_Duguje, Siz_Potrazuje) VALUES (:i, :d, :p)"),
                {{"i", int(s[0])}, {"d", s[1]}, {"p", s[2]}});
    }

    // The nine lines as the panel shows them, opened modally as the toolbar does.
    QStringList linije(const char* forma) {
        // Filled by the lambda while the panel is open; OtvoriFormu is called as modal, so the
        // lines are there when it returns.
        QStringList l;
        test::ModalniOdgovori modalno({[&](QWidget& f) {
            EXPECT_EQ(f.objectName(), QLatin1String(forma));
            EXPECT_EQ(f.windowTitle(), QLatin1String(forma) == u"Pre_Info"
                                           ? QStringLiteral(" Info")
                                           : QStringLiteral(" Upozorenja"));
            // All nine labels share the object name "lbl" and differ by their Index property. The
            // lines are put in order by that property, as the order of findChildren need not match
            // it.
            const QList<QLabel*> lbl = f.findChildren<QLabel*>(QStringLiteral("lbl"));
            EXPECT_EQ(lbl.size(), 9);
            for (int i = 0; i < 9; ++i)
                for (QLabel* x : lbl)
                    if (x->property("Index").toInt() == i) l << x->text();
        }});
        modMetod::OtvoriFormu(QLatin1String(forma), true);
        EXPECT_EQ(modalno.prikazane, std::vector<QString>{QLatin1String(forma)});
        return l;
    }

    // The name is joined into the SQL as it stands, so it must be a table name written in the
    // test.
    int broj(const char* tabela) {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela))
            .toInt();
    }

    test::TestRukovalac poruke;
    // Built with the fixture, before SetUp changes the default, so it holds the earlier locale for
    // TearDown to put back.
    QLocale lokal_;
};

// Firms and persons over the whole database; invoices and statements of the active firm, this
// year's by the posting date (incoming), the invoice date and the statement date.
TEST_F(PreglediDb, Info) {
    // The database already has rows of its own after the base SetUp, so these counts are taken
    // before popuni and the expected lines add what it inserts: one firm, four legal persons and
    // three natural ones.
    const int komitenti = broj("Komitenti"), pravna = broj("Pravna_Lica"),
              fizicka = broj("Fizicka_Lica");
    popuni();
    // Incoming: 100.5 + 1000 + 2000.25 + 30 = 3130.75, and without the 1000 of 2023 it is 2130.75.
    // Outgoing: 500 + 250 + 300 + 1234567.891 = 1235617.891, and 250 less for this year. The last
    // label holds a line break, so it is still one of nine.
    EXPECT_EQ(linije("Pre_Info"),
              (QStringList{
                  QStringLiteral("* Broj komitenata: %1").arg(komitenti + 1),
                  QStringLiteral("* Broj pravnih lica: %1").arg(pravna + 4),
                  QString::fromUtf8("* Broj fizičkih lica: %1").arg(fizicka + 3),
                  "* Broj ulaznih računa: 4, a ove godine: 3",
                  "* Ukupan rashod po ulaznim računima: 3,130.75, a ove godine: 2,130.75",
                  "* Broj izlaznih računa: 4, a ove godine: 3",
                  "* Ukupan prihod po izlaznim računima: 1,235,617.89, a ove godine: 1,235,367.89",
                  "* Broj izvoda: 2, a ove godine: 1",
                  "* Ukupan promet preko izvoda, duguje: 110.00, potrazuje: 60.50, \r\n"
                  "   a ove godine duguje: 100.00, potrazuje: 40.50",
              }));
    EXPECT_TRUE(poruke.poruke.empty());
}

// A missing tax number counts whether it is empty, blanks or Null.
TEST_F(PreglediDb, Upozorenja) {
    popuni();
    // The query finds the Null ones, those present before popuni included; the 2 stands for the
    // empty and the blank number that it does not match.
    const int bezPiba =
        Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pravna_Lica WHERE Pl_PIB IS NULL"))
            .toInt() +
        2;
    // The incoming 2 are the invoices of 100.5 and 1000, so an unposted one from last year counts
    // too, while that of 2000.25 has no location and is left out. The six remaining labels stay
    // empty.
    EXPECT_EQ(linije("Pre_Upozorenja"),
              (QStringList{
                  QStringLiteral("* Broj pravnih lica bez PIB-a: %1").arg(bezPiba),
                  "* Broj neproknjiženih izlaznih računa: 1",
                  "* Broj neproknjiženih ulaznih računa: 2",
                  {},
                  {},
                  {},
                  {},
                  {},
                  {},
              }));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Without invoices and statements (their tables missing, or there and empty): counts and sums
// 0; the seeded legal person has no tax number (Null) and is counted.
TEST_F(PreglediDb, BezDokumenata) {
    // The expected lines from the fourth on, the same for both states; popuni is not called in
    // this test.
    const QStringList prazno{
        "* Broj ulaznih računa: 0, a ove godine: 0",
        "* Ukupan rashod po ulaznim računima: 0.00, a ove godine: 0.00",
        "* Broj izlaznih računa: 0, a ove godine: 0",
        "* Ukupan prihod po izlaznim računima: 0.00, a ove godine: 0.00",
        "* Broj izvoda: 0, a ove godine: 0",
        "* Ukupan promet preko izvoda, duguje: 0.00, potrazuje: 0.00, \r\n"
        "   a ove godine duguje: 0.00, potrazuje: 0.00",
    };
    // First pass, before this test creates any table. The first three lines, counts of firms and
    // persons, depend on what the database was set up with and are skipped by mid(3).
    const QStringList info = linije("Pre_Info");
    ASSERT_EQ(info.size(), 9);
    EXPECT_EQ(info.mid(3), prazno);
    // Second pass: the tables not yet there are created empty, and the panel has to show the same
    // zeros.
    for (const auto& t : kTabele)
        if (Sql::kolone(db(), QLatin1String(t[0])).isEmpty())
            Shema::izvrsiDdl(db(), QLatin1String(t[1]));
    EXPECT_EQ(linije("Pre_Info").mid(3), prazno);
    const int bezPiba =
        Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Pravna_Lica WHERE Pl_PIB IS NULL"))
            .toInt();
    // Guards the comparison below: with a count of 0 it could not show that a Null number is
    // counted.
    ASSERT_GT(bezPiba, 0);
    EXPECT_EQ(linije("Pre_Upozorenja").mid(0, 3),
              (QStringList{
                  QStringLiteral("* Broj pravnih lica bez PIB-a: %1").arg(bezPiba),
                  "* Broj neproknjiženih izlaznih računa: 0",
                  "* Broj neproknjiženih ulaznih računa: 0",
              }));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

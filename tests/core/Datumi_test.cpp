#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/QtIspis.h"

#include <QDateTime>
#include <ctime>
#include <limits>

using namespace zorel;

namespace {

// The client's time zone for the length of a test: the C library reads TZ again on tzset(),
// and Qt's local time goes through the C library.
class ZonaKlijenta {
  public:
    ZonaKlijenta() : bilo_(qgetenv("TZ")), postavljeno_(qEnvironmentVariableIsSet("TZ")) {}
    ~ZonaKlijenta() {
        if (postavljeno_)
            qputenv("TZ", bilo_);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZonaKlijenta(const ZonaKlijenta&) = delete;
    ZonaKlijenta& operator=(const ZonaKlijenta&) = delete;
    static void postavi(const char* zona) {
        qputenv("TZ", zona);
        tzset();
    }

  private:
    QByteArray bilo_;
    bool postavljeno_;
};

// The client in one zone, the server's session in the other; a day in December is an hour
// ahead of UTC in Belgrade.
struct Zone {
    const char* klijent;
    const char* server;
    int pomakKlijenta;  // seconds east of UTC on 16.12.2026
};
constexpr Zone kZone[] = {{"Europe/Belgrade", "UTC", 3600}, {"UTC", "Europe/Belgrade", 0}};

QDateTime dtDatumi(int g, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(g, m, d), QTime(h, mi, s, ms));
}

class DatumiDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(
            db(), QStringLiteral("CREATE TABLE Proba_Datumi (Pd_Rb INTEGER, Pd_Datum DATETIME);"));
    }

    // Sets both zones and checks that Qt's local time follows the client's.
    void postaviZone(const Zone& z) {
        ZonaKlijenta::postavi(z.klijent);
        ASSERT_EQ(dtDatumi(2026, 12, 16).offsetFromUtc(), z.pomakKlijenta)
            << "Qt does not follow TZ";
        if (jePostgres())
            Sql::izvrsi(db(), QStringLiteral("SET TIME ZONE '%1'").arg(QLatin1String(z.server)));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Proba_Datumi"));
    }

    ZonaKlijenta zona_;
};

// What is written comes back as the same local value, and the server holds that value as it
// reads, not moved by the distance between the two zones.
TEST_F(DatumiDb, UpisanoSeVracaBezPomeraja) {
    struct Slucaj {
        const char* opis;
        QVariant upis;
        QString tekst;  // as the database holds it; empty for Null
        QDateTime procitano;
    };
    for (const Zone& z : kZone) {
        SCOPED_TRACE(std::string("klijent ") + z.klijent + ", server " + z.server);
        ASSERT_NO_FATAL_FAILURE(postaviZone(z));
        const bool pg = jePostgres();
        const Slucaj slucajevi[] = {
            {"ponoc", dtDatumi(2026, 12, 16), "2026-12-16 00:00:00", dtDatumi(2026, 12, 16)},
            {"ponoc leti", dtDatumi(2026, 7, 1), "2026-07-01 00:00:00", dtDatumi(2026, 7, 1)},
            {"poslednja sekunda godine", dtDatumi(2026, 12, 31, 23, 59, 59), "2026-12-31 23:59:59",
             dtDatumi(2026, 12, 31, 23, 59, 59)},
            {"prestupni dan", dtDatumi(2028, 2, 29), "2028-02-29 00:00:00", dtDatumi(2028, 2, 29)},
            {"samo datum", QDate(2027, 1, 1), "2027-01-01 00:00:00", dtDatumi(2027, 1, 1)},
            {"pred prelazak na letnje", dtDatumi(2026, 3, 29, 1, 30), "2026-03-29 01:30:00",
             dtDatumi(2026, 3, 29, 1, 30)},
            {"posle prelaska na letnje", dtDatumi(2026, 3, 29, 3, 30), "2026-03-29 03:30:00",
             dtDatumi(2026, 3, 29, 3, 30)},
            {"sat koji se ponavlja pri prelasku na zimsko", dtDatumi(2026, 10, 25, 2, 30),
             "2026-10-25 02:30:00", dtDatumi(2026, 10, 25, 2, 30)},
            // TIMESTAMP keeps milliseconds; SQLite's text holds whole seconds.
            {"milisekunde", dtDatumi(2026, 6, 15, 10, 20, 30, 456),
             pg ? QStringLiteral("2026-06-15 10:20:30.456") : QStringLiteral("2026-06-15 10:20:30"),
             dtDatumi(2026, 6, 15, 10, 20, 30, pg ? 456 : 0)},
            {"nevazeci datum", QDate(), QString(), QDateTime()},
            {"nevazece vreme", QDateTime(), QString(), QDateTime()},
        };
        int rb = 0;
        for (const Slucaj& s : slucajevi)
            Sql::izvrsi(
                db(), QStringLiteral("INSERT INTO Proba_Datumi (Pd_Rb, Pd_Datum) VALUES (:rb, :d)"),
                {{QStringLiteral("rb"), ++rb}, {QStringLiteral("d"), s.upis}});

        RecordSet rs = Sql::upit(
            db(), QStringLiteral("SELECT Pd_Datum, CAST(Pd_Datum AS VARCHAR(30)) AS Pd_Tekst "
                                 "FROM Proba_Datumi ORDER BY Pd_Rb"));
        EXPECT_EQ(rs.Fields(QStringLiteral("Pd_Datum")).Type(), AdoTip::adDBTimeStamp);
        ASSERT_EQ(rs.RecordCount(), int(std::size(slucajevi)));
        for (const Slucaj& s : slucajevi) {
            SCOPED_TRACE(s.opis);
            EXPECT_EQ(rs.value(1).toString(), s.tekst);
            if (s.procitano.isValid()) {
                EXPECT_EQ(rs.value(0).toDateTime(), s.procitano);
                EXPECT_EQ(rs.value(0).toDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"),
                          s.procitano.toString(u"yyyy-MM-dd HH:mm:ss.zzz"));
            } else {
                EXPECT_FALSE(rs.value(0).isValid()) << rs.value(0).typeName();
            }
            rs.MoveNext();
        }
    }
}

// Dates that come back in no order, each repeating, are each read as written.
TEST_F(DatumiDb, PonovljeniDatumiURasutomRedu) {
    const QDateTime d[] = {dtDatumi(2026, 3, 1), dtDatumi(2026, 1, 15), dtDatumi(2026, 3, 1, 12),
                           dtDatumi(2025, 12, 31)};
    const int redom[] = {0, 1, 0, 2, 1, 3, 3, 0, 2, 1};
    int rb = 0;
    for (const int i : redom)
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Proba_Datumi (Pd_Rb, Pd_Datum) VALUES (:rb, :d)"),
                    {{QStringLiteral("rb"), ++rb}, {QStringLiteral("d"), d[i]}});
    RecordSet rs =
        Sql::upit(db(), QStringLiteral("SELECT Pd_Datum FROM Proba_Datumi ORDER BY Pd_Rb"));
    QList<QDateTime> procitano, ocekivano;
    for (; !rs.Eof(); rs.MoveNext()) procitano << rs.value(0).toDateTime();
    for (const int i : redom) ocekivano << d[i];
    EXPECT_EQ(procitano, ocekivano);
}

// A month's bounds bound as dates select the month's rows, whoever wrote them: the rows here
// are written as plain text, as a client in any zone writes them.
TEST_F(DatumiDb, GraniceMesecaUUpitu) {
    for (const Zone& z : kZone) {
        SCOPED_TRACE(std::string("klijent ") + z.klijent + ", server " + z.server);
        ASSERT_NO_FATAL_FAILURE(postaviZone(z));
        const char* redovi[] = {"2026-11-30 23:30:00", "2026-12-01 00:00:00", "2026-12-31 23:30:00",
                                "2027-01-01 00:00:00"};
        for (const char* r : redovi)
            Sql::izvrsi(db(), QStringLiteral("INSERT INTO Proba_Datumi (Pd_Datum) VALUES (:d)"),
                        {{QStringLiteral("d"), QString::fromLatin1(r)}});

        RecordSet rs =
            Sql::upit(db(),
                      QStringLiteral("SELECT Pd_Datum FROM Proba_Datumi WHERE Pd_Datum >= :od AND "
                                     "Pd_Datum < :do ORDER BY Pd_Datum"),
                      {{QStringLiteral("od"), QDate(2026, 12, 1)},
                       {QStringLiteral("do"), QDate(2027, 1, 1)}});
        QStringList nadjeno;
        for (; !rs.Eof(); rs.MoveNext())
            nadjeno << rs.value(0).toDateTime().toString(u"yyyy-MM-dd HH:mm:ss");
        EXPECT_EQ(nadjeno, (QStringList{QStringLiteral("2026-12-01 00:00:00"),
                                        QStringLiteral("2026-12-31 23:30:00")}));
    }
}

// Every kind of cell of a typed read keeps its type and value: whole numbers at their bounds,
// a big integer past a double's precision, an amount with cents, UTF-8 text, Null in each
// column, dates on a leap day and either side of a change of clocks.
TEST_F(DatumiDb, VrsteCelijaUSkupu) {
    ASSERT_NO_FATAL_FAILURE(postaviZone(kZone[0]));
    Shema::izvrsiDdl(db(), QStringLiteral("CREATE TABLE Proba_Vrste (Pv_Rb INTEGER, Pv_Broj "
                                          "INTEGER, Pv_Veliki BIGINT, Pv_Iznos DOUBLE PRECISION, "
                                          "Pv_Naziv VARCHAR(40), Pv_Datum DATETIME);"));
    struct Red {
        QVariant broj, veliki, iznos, naziv, datum;
    };
    const Red redovi[] = {
        {42, qlonglong(9007199254740993LL), 333.27, QStringLiteral("Čačak – ђурђевак €"),
         dtDatumi(2028, 2, 29, 23, 59, 59)},
        {std::numeric_limits<int>::min(), qlonglong(std::numeric_limits<qint64>::min() + 1), 0.01,
         QStringLiteral(""), dtDatumi(2026, 3, 29, 3, 0)},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {std::numeric_limits<int>::max(), qlonglong(std::numeric_limits<qint64>::max()),
         -1234567.89, QStringLiteral("A"), dtDatumi(2026, 10, 25, 2, 30)},
        {0, qlonglong(0), 3.333 * 99.99, QStringLiteral("Ž"), dtDatumi(2026, 12, 31)},
    };
    int rb = 0;
    for (const Red& r : redovi)
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Proba_Vrste VALUES (:rb, :b, :v, :i, :n, :d)"),
                    {{QStringLiteral("rb"), ++rb},
                     {QStringLiteral("b"), r.broj},
                     {QStringLiteral("v"), r.veliki},
                     {QStringLiteral("i"), r.iznos},
                     {QStringLiteral("n"), r.naziv},
                     {QStringLiteral("d"), r.datum}});
    const RecordSet rs = Sql::upit(
        db(), QStringLiteral("SELECT Pv_Broj, Pv_Veliki, Pv_Iznos, Pv_Naziv, Pv_Datum FROM "
                             "Proba_Vrste ORDER BY Pv_Rb"));
    ASSERT_EQ(rs.RecordCount(), int(std::size(redovi)));
    const int tipovi[] = {QMetaType::Int, QMetaType::LongLong, QMetaType::Double,
                          QMetaType::QString, QMetaType::QDateTime};
    RecordSet r = rs.Clone();
    for (const Red& o : redovi) {
        const QVariant ocekivano[] = {o.broj, o.veliki, o.iznos, o.naziv, o.datum};
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "red " << r.AbsolutePosition() << ", kolona " << k);
            const QVariant v = r.value(k);
            if (!ocekivano[k].isValid()) {
                EXPECT_FALSE(v.isValid()) << v.typeName();
                continue;
            }
            // PostgreSQL's driver gives a big integer that is not negative as an unsigned one.
            const bool bezZnaka = k == 1 && jePostgres() && v.typeId() == QMetaType::ULongLong;
            EXPECT_EQ(bezZnaka ? int(QMetaType::LongLong) : v.typeId(), tipovi[k]) << v.typeName();
            EXPECT_EQ(v, ocekivano[k]);
            if (k == 4) EXPECT_EQ(v.toDateTime().timeSpec(), Qt::LocalTime);
        }
        r.MoveNext();
    }
}

// A column of dates that hardly repeat (every value its own second, over midnights and both
// changes of clocks), with runs of the same value and, on SQLite, texts that are no date.
TEST_F(DatumiDb, DatumiKojiSeRetkoPonavljaju) {
    ASSERT_NO_FATAL_FAILURE(postaviZone(kZone[0]));
    QList<QDateTime> ocekivano;
    for (int k = 0; k < 1500; ++k) {
        const int sekund = (k * 86399 / 7) % 86400;
        const QDateTime d(QDate(2026, 1, 1).addDays(k / 4), QTime(0, 0).addSecs(sekund));
        ocekivano << d;
        if (k % 100 == 0) ocekivano << d << d << d.addSecs(1);  // a run, then one second on
    }
    Transakcija t(db());
    int rb = 0;
    for (const QDateTime& d : std::as_const(ocekivano))
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Proba_Datumi (Pd_Rb, Pd_Datum) VALUES (:rb, :d)"),
                    {{QStringLiteral("rb"), ++rb}, {QStringLiteral("d"), d}});
    const QString nisuDatumi[] = {QStringLiteral("2026-02-30 10:00:00"),
                                  QStringLiteral("2026-02-30 10:00:00"),
                                  QStringLiteral("nije datum"), QStringLiteral("2026-13-01")};
    if (!jePostgres())
        for (const QString& s : nisuDatumi) {
            Sql::izvrsi(
                db(), QStringLiteral("INSERT INTO Proba_Datumi (Pd_Rb, Pd_Datum) VALUES (:rb, :d)"),
                {{QStringLiteral("rb"), ++rb}, {QStringLiteral("d"), s}});
            ocekivano << QDateTime();
        }
    ocekivano << ocekivano.first();  // a valid date again after them
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Proba_Datumi (Pd_Rb, Pd_Datum) VALUES (:rb, :d)"),
                {{QStringLiteral("rb"), ++rb}, {QStringLiteral("d"), ocekivano.first()}});
    t.Potvrdi();

    RecordSet rs =
        Sql::upit(db(), QStringLiteral("SELECT Pd_Datum FROM Proba_Datumi ORDER BY Pd_Rb"));
    QList<QDateTime> procitano;
    for (; !rs.Eof(); rs.MoveNext()) procitano << rs.value(0).toDateTime();
    ASSERT_EQ(procitano.size(), ocekivano.size());
    for (qsizetype i = 0; i < procitano.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(procitano[i], ocekivano[i]);
        EXPECT_EQ(procitano[i].isValid(), ocekivano[i].isValid());
        if (!ocekivano[i].isValid()) continue;
        EXPECT_EQ(procitano[i].toString(u"yyyy-MM-dd HH:mm:ss"),
                  ocekivano[i].toString(u"yyyy-MM-dd HH:mm:ss"));
        if (HasFailure()) break;
    }
}

}  // namespace

// Random damage to the file of every import of the system. A table holds one entry per import:
// how to write a good file for a run and how to run the import on it. Each run damages the good
// file in a way a seeded generator picks (a field set to nan, inf, 1e300, -5, a text or a date
// that is none; bytes changed; the file cut short) and imports it. Afterwards either the whole
// document is there, every number of the tables the import writes finite and within what an
// amount holds, or nothing in those tables changed (their digest). The seeds are fixed; the
// count per import is printed (a larger one: ZOREL_OSTECENJA).
#include "core/DbfCitac.h"
#include "core/Modalno.h"
#include "core/ProveraUvoza.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/UvozSaIzborom.h"
#include "exchange/clsUvoz.h"
#include "finance/izvodi/UvozIzvoda.h"
#include "masterdata/artikli/AlatiRobe.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/knjige/clsKnjige.h"
#include "purchasing/ulazne/UvozStavki.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"
#include "sales/register/UvozIR.h"
#include "tests/retail/kasa/OtvorenaKasa.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/TestRukovalac.h"
#include "ui/dijalozi/Izbori.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// ---- Damage

// What a damaged field becomes.
QVariant ostecenje(int i) {
    // Cases 3 to 6 are real numbers and the rest are texts, except the default, which is a null. A
    // text file gets the value through toString, so there 1e300 is written as 1e+300 and the null
    // becomes an empty field. The seeds pick by case number, so reordering the cases changes what
    // every fixed seed does.
    switch (i) {
        case 0:
            return s("nan");
        case 1:
            return s("inf");
        case 2:
            return s("-inf");
        case 3:
            return 1e300;
        case 4:
            return -1e300;
        case 5:
            return -5.0;
        case 6:
            return 1e12;
        case 7:
            return s("abc");
        case 8:
            return s("12,5x");
        case 9:
            return s("");
        case 10:
            return s("31.02.2026");
        case 11:
            return s("2026-13-45 00:00:00");
        case 12:
            return s("9999999999999999");
        default:
            return QVariant();
    }
}
// Thirteen numbered cases and the default: broj(14) gives 0 to 13, and 13 falls through to the
// null. A new case needs this count raised, or the null is no longer drawn.
constexpr int kOstecenja = 14;

// The source of all the choices of one run. Each draw moves the generator on, so an added or
// removed draw changes everything picked after it under the same seed.
struct Generator {
    std::mt19937 g;
    // Gives 0 to n - 1. For n of 1 or less it gives 0 without drawing, which keeps the
    // distribution's range valid; a caller must still not index an empty list with that 0.
    int broj(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(g); }
};

// The file with a few bytes changed, or cut short.
void ostetiBajtove(const QString& put, Generator& g) {
    QFile f(put);
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArray b = f.readAll();
    f.close();
    if (b.isEmpty()) return;
    // Half of the runs cut the file to between 0 and size - 1 bytes, so at least one byte is lost
    // and an empty file is possible.
    if (g.broj(2) == 0) {
        b.truncate(g.broj(int(b.size())));
    } else {
        // One to eight bytes are replaced. A position can come up twice and a new byte can equal
        // the old one, so the file may even stay as it was; the test therefore goes by what the
        // import answers and does not expect a refusal.
        for (int i = 0, n = 1 + g.broj(8); i < n; ++i) b[g.broj(int(b.size()))] = char(g.broj(256));
    }
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(b);
}

// An SQLite file of the tests, open on a connection of its own for the call.
void uSqlite(const QString& put, const std::function<void(QSqlDatabase&)>& radnja) {
    // The name is fixed, so a call must not be made from inside another call's radnja: both would
    // use the same connection.
    const QString ime = s("ostecenje_uvoza");
    {
        // The inner block ends the life of d before removeDatabase, since Qt warns about a
        // connection still in use when a QSqlDatabase or a query on it is alive. For the same
        // reason radnja must not keep a query beyond its own call.
        QSqlDatabase d = QSqlDatabase::addDatabase(s("QSQLITE"), ime);
        d.setDatabaseName(put);
        if (d.open()) {
            // The test's own writes need no durability.
            QSqlQuery(d).exec(s("PRAGMA synchronous = OFF"));
            QSqlQuery(d).exec(s("PRAGMA journal_mode = MEMORY"));
            // Runs only when the file opened. A caller that needs to know this sets its result
            // beforehand, as prebroj does with -1.
            radnja(d);
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(ime);
}

// One to three fields of the file's tables set to damaged values.
void ostetiPolja(const QString& put, Generator& g) {
    uSqlite(put, [&](QSqlDatabase& d) {
        QSqlQuery q(d);
        QStringList tabele;
        // The names are sorted so that a seed picks the same table in each run, whatever order the
        // file holds them in.
        q.exec(s("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (q.next()) tabele << q.value(0).toString();
        // One to three rounds, each with its own table, column and row. Two rounds may hit the
        // same field, and then the later value stays.
        for (int i = 0, n = 1 + g.broj(3); i < n && !tabele.isEmpty(); ++i) {
            const QString t = tabele[g.broj(int(tabele.size()))];
            QStringList kolone;
            q.exec(s("PRAGMA table_info(\"") + t + s("\")"));
            while (q.next()) kolone << q.value(1).toString();
            QList<qint64> redovi;
            // The rowid finds a row without knowing the table's key, and it still works after an
            // earlier round has damaged the id column.
            q.exec(s("SELECT rowid FROM \"") + t + u'"');
            while (q.next()) redovi << q.value(0).toLongLong();
            // An empty table uses up the round, so a file with empty tables, such as the
            // bookshop's transfer, can come out undamaged. The import may then simply take it.
            if (kolone.isEmpty() || redovi.isEmpty()) continue;
            q.prepare(s("UPDATE \"") + t + s("\" SET \"") + kolone[g.broj(int(kolone.size()))] +
                      s("\" = ? WHERE rowid = ?"));
            // SQLite stores the value by the column's type. The text 9999999999999999 becomes a
            // number in an INTEGER column, while abc or nan stays a text even in a DOUBLE
            // PRECISION one, so the import meets texts where it expects numbers.
            q.addBindValue(ostecenje(g.broj(kOstecenja)));
            q.addBindValue(redovi[g.broj(int(redovi.size()))]);
            q.exec();
        }
    });
}

// A table of an SQLite exchange file: its columns with their types, and its rows.
struct TabelaFajla {
    const char* ime;
    // Goes as it is between the brackets of CREATE TABLE. The types may be left out, and SQLite
    // then keeps each value as it was bound.
    const char* kolone;
    // Each row gives a value for every column, in the order of kolone, because the INSERT names no
    // columns. An empty list makes an empty table.
    QList<QVariantList> redovi;
};

void pisiSqlite(const QString& put, const std::vector<TabelaFajla>& tabele) {
    // A file left at the path would already hold the tables, and CREATE TABLE would fail on them.
    QFile::remove(put);
    uSqlite(put, [&](QSqlDatabase& d) {
        QSqlQuery q(d);
        // One transaction for the whole file; otherwise SQLite commits after every statement,
        // which is slow over this many files.
        d.transaction();
        for (const TabelaFajla& t : tabele) {
            q.exec(s("CREATE TABLE ") + s(t.ime) + s(" (") + s(t.kolone) + u')');
            for (const QVariantList& r : t.redovi) {
                QStringList mesta;
                // The number of placeholders follows the row, so tables of different widths go
                // through the same code.
                for (int i = 0; i < r.size(); ++i) mesta << s("?");
                q.prepare(s("INSERT INTO ") + s(t.ime) + s(" VALUES (") + mesta.join(u',') + u')');
                for (const QVariant& v : r) q.addBindValue(v);
                q.exec();
            }
        }
        d.commit();
    });
}

// A count read from the damaged file as its own engine sees it; -1 when it cannot be read.
int prebroj(const QString& put, const char* sql) {
    // Stays -1 when the file does not open or the query fails, and the test then leaves the count
    // of lines out.
    int n = -1;
    uSqlite(put, [&](QSqlDatabase& d) {
        QSqlQuery q(d);
        if (q.exec(s(sql)) && q.next()) n = q.value(0).toInt();
    });
    return n;
}

QString datum(int n) {
    // The days wrap after 300 so that the dates stay within 2026: n = 0 gives 2026-01-01, n = 299
    // gives 2026-10-27 and n = 300 is the first of January again. An import that needs a new date
    // in each run cannot use this.
    return QDate(2026, 1, 1).addDays(n % 300).toString(Qt::ISODate) + s(" 00:00:00");
}

// ---- The formats

// What a run ended in, as the import tells it: refused (nothing may have changed), taken (the
// whole document is there), or either (an import that tells neither: whatever changed must be
// sound).
enum class Ishod { Odbijen, Primljen, Bilo };

// Declared ahead because the functions of Format take the fixture, while the fixture's definition
// comes after it.
class OstecenjeUvozaDb;

// One import of the system. With sqlite set, the test calls pisiFajl and then damages the finished
// file; otherwise it calls zapisi, may damage the records, and hands them to pisiTekst. The
// functions of the other way are left empty and must not be called, since an empty std::function
// throws.
struct Format {
    const char* ime;
    // SQLite files are damaged in their fields or bytes, text files in their records or bytes.
    bool sqlite;
    const char* nastavak;  // of the file's name
    // The good file of run n: an SQLite file written at the path, or text records.
    std::function<void(OstecenjeUvozaDb&, const QString& put, int n)> pisiFajl;
    // Kept apart from pisiTekst so that a field can be damaged between the two, before separators
    // and padding are put around it.
    std::function<QList<QStringList>(OstecenjeUvozaDb&, int n)> zapisi;
    std::function<void(OstecenjeUvozaDb&, const QList<QStringList>&, const QString& put)> pisiTekst;
    // Turns the import's own way of reporting into an Ishod. An answer of Odbijen demands an
    // unchanged digest and Primljen demands the whole document, so in doubt Bilo is the one to
    // give.
    std::function<Ishod(OstecenjeUvozaDb&, const QString& put)> uvezi;
    // Used twice: for the digest before and after, and for the check of the numbers. A table left
    // out here could be changed by a refused import without the test noticing.
    QStringList tabele;  // the tables the import writes
    // The documents (none: not counted) and lines of the database, and the lines a taken file
    // must have given (-1: not counted, the import skips lines by its rules).
    const char* dokumenti;
    // Runs in every round, even where the result is not compared, so it must be a valid query; an
    // import without lines to count gives SELECT 0.
    const char* stavke;
    std::function<int(OstecenjeUvozaDb&, const QString& put)> stavkiUFajlu;
    // Only lifts the demand that at least one damaged file is refused. A refusal that does happen
    // must still leave the tables unchanged.
    bool odbija = true;  // false: its rule leaves a bad row out rather than refuse the file
};

class OstecenjeUvozaDb : public test::LagerDb {
  public:
    using test::LagerDb::lager;
    void SetUp() override {
        // The base goes first: the folder, the database and the location used below come from it.
        LagerDb::SetUp();
        staroAccess = sesija().strAccessPath;
        staraKasa = sesija().strKasaUvozAccess;
        stariIzvodi = sesija().strHalkomIzvodi;
        sesija().strAccessPath = folder() + s("/");
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('D1', "
                 "'Dobavljac', '101202303') RETURNING Pl_Id"));
        // The only location, the supplier's (the cash register finds it by PIB).
        Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Pl_Id = :p, Zlg_Lokalni = -1 WHERE Zlg_Id = :z"),
                    {{s("p"), dobavljac}, {s("z"), lager}});
        // These two articles are the ones the files without article rows of their own refer to, by
        // the barcodes 8600012 and 8600013 given below and by the old code S1. Changing them here
        // means changing the files too.
        artikal = roba(s("A1"), 3, 100);
        drugi = roba(s("B1"), 3, 40);
        Sql::izvrsi(db(),
                    s("UPDATE Roba SET Rob_Bar_Kod = :b, Jm_Id = 750, Rob_Stara_Sifra = :s "
                      "WHERE Rob_Id = :r"),
                    {{s("b"), s("8600012")}, {s("s"), s("S1")}, {s("r"), artikal}});
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = :b, Jm_Id = 750 WHERE Rob_Id = :r"),
                    {{s("b"), s("8600013")}, {s("r"), drugi}});
        // The prices 99.99 and 40 are also those of the cash register's file.
        pozicija(artikal, 1e6, 50, 99.99);
        pozicija(drugi, 1e6, 20, 40);
        // The cash register, the firm's bank account, the banks and accounts of the statements.
        sesija().lngKasId =
            id(s("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa 1') RETURNING Kas_Id"));
        // The firm's legal person is read from the Komitenti row with id 1, the same id the
        // session was given above.
        const int firma = id(s("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1"));
        const int vrsta =
            id(s("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV, Vpl_Banka) VALUES "
                 "('Banke', -1) RETURNING Vpl_Id"));
        const int banka = id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Stara_Sifra, Vpl_Id) VALUES "
                               "('Banka 160', '160', :v) RETURNING Pl_Id"),
                             {{s("v"), vrsta}});
        // One account for the firm and one for the supplier. The Halkom files hold them as 18
        // digits without dashes: 160-0000000012345-67 is 160000000001234567 there.
        for (const auto& [pl, broj] : {std::pair{firma, s("160-0000000012345-67")},
                                       std::pair{dobavljac, s("160-0000000000000-99")}})
            Sql::izvrsi(db(),
                        s("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (:b, :p, "
                          ":n)"),
                        {{s("b"), banka}, {s("p"), pl}, {s("n"), broj}});
        sesija().strEBanking = s("HALKOM");
        sesija().strHalkomIzvodi = folder();
        // Answers the dialogs the imports open, by their object names, so that no run waits for a
        // user. The function holds the fixture's pointer, which is why TearDown takes it away.
        Modalno::postaviRukovaoca([this](QObject* o) {
            const QString ime = o->objectName();
            if (ime == QLatin1String("Izb_Fajla")) {
                izbori::fajla().Path = izabran;
                // An empty izabran counts as a cancelled choice, so an import that asks for a file
                // needs the path set beforehand.
                izbori::fajla().blnIzbor = !izabran.isEmpty();
            } else if (ime == QLatin1String("F_Zlg_Izbor")) {
                o->setProperty("Zlg_Id", lager);
            } else if (ime == QLatin1String("F_Slg_Izbor_Za_MLP_Po_Robi")) {
                o->setProperty("lngZlgId", lager);
            }
            // Dialogs of other names get the same 0, with nothing filled in.
            return 0;
        });
    }
    void TearDown() override {
        // The screen goes first, while the session's settings and the database it was opened on
        // are still there.
        kasa.reset();
        Modalno::postaviRukovaoca({});
        sesija().strAccessPath = staroAccess;
        sesija().strKasaUvozAccess = staraKasa;
        sesija().strEBanking.clear();
        sesija().strHalkomIzvodi = stariIzvodi;
        // The ids are set to zero and strEBanking is emptied, while the three paths return to what
        // SetUp found.
        sesija().lngKasId = 0;
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }

    int broj(const QString& sql) { return Sql::skalar(db(), sql).toInt(); }
    // Every number of the tables' rows finite and within what an amount holds; the first that
    // is not, else empty.
    QString nekonacan(const QStringList& tabele) {
        // Goes through all the rows of the tables and not just those of the last import. Nulls and
        // columns of types other than adDouble are passed over.
        for (const QString& t : tabele) {
            RecordSet r = Sql::upit(db(), s("SELECT * FROM ") + t);
            for (; !r.Eof(); r.MoveNext())
                for (int i = 0; i < r.FieldCount(); ++i) {
                    const QVariant v = r.value(i);
                    if (v.isNull() || r.definicija(i).tip != AdoTip::adDouble) continue;
                    const double d = v.toDouble();
                    // Both halves are needed: a comparison with nan is false, so nan would slip
                    // through the limit alone, while 1e300 is finite and only the limit catches
                    // it. The limit itself already counts as too large.
                    if (!std::isfinite(d) || std::fabs(d) >= ProveraUvoza::kNajveciIznos)
                        return t + u'.' + r.definicija(i).ime + u'=' + v.toString();
                }
        }
        return {};
    }
    // A new unposted incoming invoice for the item files.
    void noviUlazniRacun() {
        // Called from pisiTekst, so the header is written before the test takes its first digest
        // and does not count as a change made by the import. The ordinals run 1001, 1002 and so
        // on, a new one for each file.
        zur = id(s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok) VALUES (1, :z, "
                   ":n, 'R') RETURNING Zur_Id"),
                 {{s("z"), lager}, {s("n"), 1000 + ++ulaznih}});
    }

    test::TestRukovalac poruke;
    // izabran is the path the file dialog answers with; the other three hold the session's old
    // settings.
    QString staroAccess, staraKasa, stariIzvodi, izabran;
    int dobavljac = 0, artikal = 0, drugi = 0, zur = 0, ulaznih = 0;
    // Opened by the first run of the cash register and used by all its later runs.
    std::unique_ptr<F_Kasa_Bar_Kod> kasa;
};

// The rows the exchange files share: the article (file id 20, code X1) and the supplier.
QList<QVariantList> robaFajla() {
    // The values follow the columns of kRobaFajla below. Group 7 and unit 5 are the ids in
    // grupeFajla and jediniceFajla, and lines refer to the article by 20. These are ids of the
    // file, not of the database.
    return {{20, s("X1"), s("Artikal iz fajla"), s("860099"), 3, 13, 7, 5, 100.0}};
}
constexpr const char* kRobaFajla =
    "Rob_Id INTEGER, Rob_Sifra TEXT, Rob_NAZIV TEXT, Rob_Bar_Kod TEXT, Por_Id INTEGER, Tr_Id "
    "INTEGER, Grp_Id INTEGER, Jm_Id INTEGER, Rob_Cena DOUBLE PRECISION";
TabelaFajla grupeFajla() {
    return {"Grupe_Roba",
            "Grp_Id INTEGER, Grp_Red_Br INTEGER, Grp_NAZIV TEXT, Tr_Id INTEGER",
            {{7, 77, s("Grupa iz fajla"), 13}}};
}
TabelaFajla jediniceFajla() {
    return {"Jedinice_Mere",
            "Jm_Id INTEGER, Jm_NAZIV TEXT, Jm_Oznaka TEXT",
            {{5, s("komad"), s("kom")}}};
}
TabelaFajla partneriFajla() {
    return {"Pravna_Lica",
            "Pl_Id INTEGER, Pl_Sifra TEXT, Pl_Naziv TEXT, Pl_PIB TEXT, Mes_Id INTEGER, "
            "Pl_Datum_Osnivanja DATETIME, Pl_Osnivacki_Ulog DOUBLE PRECISION",
            {{10, s("P9"), s("Partner iz fajla"), s("909"), QVariant(), s("2001-02-03 00:00:00"),
              5000.0}}};
}

// The tables that come along with a document. They are in the digest so that a refused import that
// leaves a new article, group or partner behind fails the test, even when the document itself is
// gone.
const QStringList kTabeleRobe{s("Roba"),  s("Grupe_Roba"), s("Jedinice_Mere"), s("Pravna_Lica"),
                              s("Mesta"), s("Drzave"),     s("Knjige")};

// The exchange file of an internal receipt's kind: header, lines and the article's rows.
std::vector<TabelaFajla> internaFajla(const char* zaglavlje, const char* zKolone,
                                      const char* stavke, const char* sKolone, int n) {
    // The columns are passed in but the rows are fixed, so every caller must give three header
    // columns and seven line columns in this order: line id, header id, article, ordinal, quantity
    // and two prices. The second line's -1.0 belongs to the good file, so a negative quantity
    // alone is no damage here.
    return {{zaglavlje, zKolone, {{1, QString(s("IP-") + QString::number(n)), datum(n)}}},
            {stavke,
             sKolone,
             {{1, 1, 20, 1, 2.5, 50.0, 99.99},
              {2, 1, 20, 2, -1.0, 50.0, 99.99},
              {3, 1, 20, 3, 4.0, 12.25, 20.0}}},
            {"Roba", kRobaFajla, robaFajla()},
            grupeFajla(),
            jediniceFajla()};
}

Ishod uvozAccess(const std::function<int()>& f) {
    try {
        // A document's id or a count above zero means taken; zero and below count as a refusal,
        // the same as an exception.
        return f() > 0 ? Ishod::Primljen : Ishod::Odbijen;
    } catch (const std::exception& e) {
        // Prints why a file was refused when the variable is set, which helps to see that the
        // damage meets the check one expects.
        if (qEnvironmentVariableIsSet("ZOREL_OSTECENJA_RAZLOG")) std::printf("%s\n", e.what());
        return Ishod::Odbijen;
    }
}

// All four kinds of internal documents are counted in the receipt's lines, since a transfer or an
// internal dispatch note also comes in as an internal receipt.
const char* kInterneStavke = "SELECT COUNT(*) FROM Sint_Pri";

// The dBASE invoice file's fields.
const QVector<DbfCitac::PoljeDbf> kPoljaIR{
    {"FA_BD", 'C', 8},     {"FA_DAT_ZA", 'D', 8}, {"FA_DAT_VA", 'D', 8},  {"FA_DAT_PR", 'D', 8},
    {"FA_OTP", 'C', 6},    {"FA_KOPIB", 'C', 9},  {"FA_KOGRUPA", 'C', 2}, {"FA_KONAZ", 'C', 20},
    {"FA_ADRE", 'C', 20},  {"FA_POSTA", 'C', 5},  {"FA_GRAD", 'C', 12},   {"FS_SIF", 'C', 4},
    {"FS_SIFOLD", 'C', 4}, {"FS_NAZ", 'C', 20},   {"FS_KOL", 'N', 10, 3}, {"FS_VPC", 'N', 12, 2},
    {"FS_RAB", 'N', 6, 2}};

void pisiBajtove(const QString& put, const QByteArray& b) {
    QFile f(put);
    // Opened without the Text flag, so the line ends reach the file just as the caller wrote them.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(b);
}

QString razmak(int n) { return QString(n, u' '); }
// A statement line of the Halkom items file, its fields at their positions.
QString stavkaHalkom(const QStringList& p) {
    // The line is 240 characters long: the account at 0, the kind at 18, the amount at 90, the
    // text at 159 and the last field at 205, counted from zero. Cutting after padding keeps the
    // later fields in place: the damaged 2026-13-45 00:00:00 has 19 characters and loses its last
    // one in the account. The last field is not cut and may lengthen the line.
    return p.value(0).leftJustified(18).left(18) + p.value(1).leftJustified(2).left(2) +
           razmak(70) + p.value(2).rightJustified(15).left(15) + razmak(54) +
           p.value(3).leftJustified(36).left(36) + razmak(10) + p.value(4).leftJustified(35);
}

// The exchange files of documents (Access files): invoices, returns, internal receipts and
// transfers, goods receipts.
void formatiRazmene(std::vector<Format>& f) {
    using D = OstecenjeUvozaDb;
    // Shared by the first two formats, because a supplier's outgoing invoice also becomes an
    // incoming one here.
    const QStringList ulazni =
        QStringList{s("Zu_Rac"), s("Su_Rac"), s("UR_Troskovi"), s("Fizicka_Lica")} + kTabeleRobe;
    f.push_back(
        {"ulazni racun",
         true,
         ".mdb",
         [](D&, const QString& put, int n) {
             // The amounts agree with each other: 1 x 100 and 2.5 x 96 (100 less 4 percent) make
             // 340, and 18 percent of that is 61.2. A refusal then comes from the damage and not
             // from a sum that was off to begin with.
             pisiSqlite(
                 put,
                 {{"Zu_Rac",
                   "Zur_Id INTEGER, Pl_Id INTEGER, Fl_Id INTEGER, Zur_Ino INTEGER, Zur_Br_Dok "
                   "TEXT, Zur_Datum "
                   "DATETIME, Zur_Datum_Knjizenja DATETIME, Zur_Valuta DATETIME, Zur_Vrednost "
                   "DOUBLE PRECISION, Zur_Porez DOUBLE PRECISION, Zur_PDV INTEGER",
                   {{1, 10, QVariant(), 0, QString(s("F-") + QString::number(n)), datum(n),
                     datum(n), datum(n + 30), 340.0, 61.2, -1}}},
                  {"Su_Rac",
                   "Sur_Id INTEGER, Zur_Id INTEGER, Rob_Id INTEGER, Por_Id INTEGER, Sur_Red_Br "
                   "INTEGER, Sur_Kolicina DOUBLE PRECISION, Sur_Nab_Cen DOUBLE PRECISION, "
                   "Sur_Rabat DOUBLE PRECISION, Sur_Neto_Cen DOUBLE PRECISION, Sur_Prod_Cen "
                   "DOUBLE PRECISION, Sur_Vrednost DOUBLE PRECISION, Sur_Odbija_PDV INTEGER",
                   {{1, 1, 20, 3, 1, 1.0, 100.0, 0.0, 100.0, 150.0, 100.0, -1},
                    {2, 1, 20, 3, 2, 2.5, 100.0, 4.0, 96.0, 150.0, 240.0, -1}}},
                  {"Roba", kRobaFajla, robaFajla()},
                  grupeFajla(),
                  jediniceFajla(),
                  partneriFajla()});
         },
         {},
         {},
         [](D&, const QString& put) {
             return uvozAccess([&] { return clsUvoz().Access_UveziUlazniRacun(put, 1); });
         },
         ulazni,
         "SELECT COUNT(*) FROM Zu_Rac",
         "SELECT COUNT(*) FROM Su_Rac",
         [](D&, const QString& put) {
             // Counts the lines of the header with the lowest id, read from the damaged file after
             // the import. When the damage sets the Zur_Id of one line to -5, that line no longer
             // belongs to the invoice and only the other is expected.
             return prebroj(put,
                            "SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = (SELECT Zur_Id FROM "
                            "Zu_Rac ORDER BY Zur_Id LIMIT 1)");
         }});
    f.push_back(
        {"izlazni racun dobavljaca",
         true,
         ".mdb",
         [](D&, const QString& put, int n) {
             // The supplier is found through Komitenti: the invoice names Kom_Id 3, whose row
             // points to partner 10. The lines give 2 x 100 less 5 percent, which is 190, and 105,
             // together 295 with a tax of 53.1.
             pisiSqlite(
                 put, {{"Zi_Rac",
                        "Zir_Id INTEGER, Kom_Id INTEGER, Zir_Red_Br INTEGER, Zir_Br_Dok TEXT, "
                        "Zir_Datum DATETIME, Zir_Valuta DATETIME, Zir_Vrednost DOUBLE "
                        "PRECISION, Zir_Porez DOUBLE PRECISION",
                        {{1, 3, n, QString(s("IR-") + QString::number(n)), datum(n), datum(n + 15),
                          295.0, 53.1}}},
                       {"Si_Rac",
                        "Sir_Id INTEGER, Zir_Id INTEGER, Rob_Id INTEGER, Por_Id INTEGER, "
                        "Sir_Red_Br INTEGER, Sir_Kolicina DOUBLE PRECISION, Sir_Cena DOUBLE "
                        "PRECISION, Sir_Rabat DOUBLE PRECISION",
                        {{1, 1, 20, 3, 1, 2.0, 100.0, 5.0}, {2, 1, 20, 3, 2, 1.0, 105.0, 0.0}}},
                       {"Komitenti", "Kom_Id INTEGER, Pl_Id INTEGER", {{3, 10}}},
                       {"Roba", kRobaFajla, robaFajla()},
                       grupeFajla(),
                       jediniceFajla(),
                       partneriFajla()});
         },
         {},
         {},
         [](D&, const QString& put) {
             return uvozAccess([&] {
                 // The buyer is not this firm: imported on the user's word.
                 clsUvoz u;
                 u.blnPotvrdjeno = true;
                 return u.Access_UveziIzlazniRacun(put, 1);
             });
         },
         ulazni,
         "SELECT COUNT(*) FROM Zu_Rac",
         "SELECT COUNT(*) FROM Su_Rac",
         [](D&, const QString& put) {
             return prebroj(put,
                            "SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = (SELECT Zir_Id FROM "
                            "Zi_Rac ORDER BY Zir_Id LIMIT 1)");
         }});
    f.push_back(
        {"povratnica dobavljacu",
         true,
         ".mdb",
         [](D&, const QString& put, int n) {
             pisiSqlite(put,
                        {{"Zu_Pov",
                          "Zup_Id INTEGER, Pl_Id INTEGER, Zup_Br_Dok TEXT, Zup_Datum DATETIME, "
                          "Zup_Napomena TEXT",
                          {{1, 10, QString(s("PD-") + QString::number(n)), datum(n), s("Povrat")}}},
                         {"Su_Pov",
                          "Sup_Id INTEGER, Zup_Id INTEGER, Rob_Id INTEGER, Sup_Red_Br INTEGER, "
                          "Sup_Kolicina DOUBLE PRECISION, Sup_Cena DOUBLE PRECISION, "
                          "Sup_Prod_Cena DOUBLE PRECISION",
                          {{1, 1, 20, 1, 3.0, 50.0, 99.99}, {2, 1, 20, 2, 0.5, 50.0, 99.99}}},
                         {"Roba", kRobaFajla, robaFajla()},
                         grupeFajla(),
                         jediniceFajla(),
                         partneriFajla()});
         },
         {},
         {},
         [](D&, const QString& put) {
             // The importer object comes from uveziSaIzborom, so the lambda must call the import
             // on c and not on a clsUvoz of its own.
             return uvozAccess([&] {
                 return uveziSaIzborom(
                     [&](clsUvoz& c) { return c.Access_UveziPovratnicuDobavljacu(put); });
             });
         },
         QStringList{s("Zu_Pov"), s("Su_Pov")} + kTabeleRobe,
         "SELECT COUNT(*) FROM Zu_Pov",
         "SELECT COUNT(*) FROM Su_Pov",
         [](D&, const QString& put) {
             return prebroj(put,
                            "SELECT COUNT(*) FROM Su_Pov WHERE Zup_Id = (SELECT Zup_Id FROM "
                            "Zu_Pov ORDER BY Zup_Id LIMIT 1)");
         }});
    const QStringList interne = QStringList{s("Zint_Pri"), s("Sint_Pri")} + kTabeleRobe +
                                QStringList{s("Jezici"), s("Knjizevna_Pisma"), s("Oprema")};
    // What differs between the internal documents, so that one loop can make a Format of each. The
    // pointer to member names the import to run, and knjige adds the tables of books to the file.
    struct Interna {
        const char *ime, *zaglavlje, *zKolone, *stavke, *sKolone, *brojStavki;
        int (clsUvoz::*uvoz)(const QString&);
        bool knjige;
    };
    // The first three differ in their tables and column names only. The last one has the
    // prenosnica's layout again, but goes to another import and carries the books.
    const Interna vrste[] = {
        {"interna prijemnica", "Zint_Pri", "Zip_Id INTEGER, Zip_Br_Dok TEXT, Zip_Datum DATETIME",
         "Sint_Pri",
         "Sip_Id INTEGER, Zip_Id INTEGER, Rob_Id INTEGER, Sip_Red_Br INTEGER, Sip_Kolicina DOUBLE "
         "PRECISION, Sip_Cena DOUBLE PRECISION, Sip_Prod_Cena DOUBLE PRECISION",
         "SELECT COUNT(*) FROM Sint_Pri WHERE Zip_Id = (SELECT Zip_Id FROM Zint_Pri ORDER BY "
         "Zip_Id LIMIT 1)",
         &clsUvoz::Access_UveziInternuPrijemnicu, false},
        {"prenosnica", "Zag_Pren", "Zpren_Id INTEGER, Zpren_Br_Dok TEXT, Zpren_Datum DATETIME",
         "Stv_Pren",
         "Spren_Id INTEGER, Zpren_Id INTEGER, Rob_Id INTEGER, Spren_Red_Br INTEGER, "
         "Spren_Kolicina DOUBLE PRECISION, Spren_Pros_Cena DOUBLE PRECISION, Spren_Prod_Cena "
         "DOUBLE PRECISION",
         "SELECT COUNT(*) FROM Stv_Pren WHERE Zpren_Id = (SELECT Zpren_Id FROM Zag_Pren ORDER BY "
         "Zpren_Id LIMIT 1)",
         &clsUvoz::Access_UveziPrenosnicu, false},
        {"interna otpremnica", "Zint_Otp", "Zio_Id INTEGER, Zio_Br_Dok TEXT, Zio_Datum DATETIME",
         "Sint_Otp",
         "Sio_Id INTEGER, Zio_Id INTEGER, Rob_Id INTEGER, Sio_Red_Br INTEGER, Sio_Kolicina DOUBLE "
         "PRECISION, Sio_Cena DOUBLE PRECISION, Sio_Prod_Cena DOUBLE PRECISION",
         "SELECT COUNT(*) FROM Sint_Otp WHERE Zio_Id = (SELECT Zio_Id FROM Zint_Otp ORDER BY "
         "Zio_Id LIMIT 1)",
         &clsUvoz::Access_UveziInternuOtpremnicu, false},
        {"prenosnica za knjizaru", "Zag_Pren",
         "Zpren_Id INTEGER, Zpren_Br_Dok TEXT, Zpren_Datum DATETIME", "Stv_Pren",
         "Spren_Id INTEGER, Zpren_Id INTEGER, Rob_Id INTEGER, Spren_Red_Br INTEGER, "
         "Spren_Kolicina DOUBLE PRECISION, Spren_Pros_Cena DOUBLE PRECISION, Spren_Prod_Cena "
         "DOUBLE PRECISION",
         "SELECT COUNT(*) FROM Stv_Pren WHERE Zpren_Id = (SELECT Zpren_Id FROM Zag_Pren ORDER BY "
         "Zpren_Id LIMIT 1)",
         &clsUvoz::Access_UveziPrenosnicu_Za_Knjizaru, true},
    };
    for (const Interna& v : vrste)
        f.push_back(
            {v.ime,
             true,
             ".mdb",
             [v](D&, const QString& put, int n) {
                 // The lambdas hold v by value: vrste is local to this function, while they are
                 // called long after it has returned.
                 std::vector<TabelaFajla> t =
                     internaFajla(v.zaglavlje, v.zKolone, v.stavke, v.sKolone, n);
                 // The book has the article's id 20, language 4 and partner 10 as its publisher.
                 // Its two zero ids have no row in Knjizevna_Pisma and Oprema, which are there but
                 // empty, as are Mesta and Drzave.
                 if (v.knjige) {
                     t.push_back({"Knjige",
                                  "Knj_Id INTEGER, Kpis_Id INTEGER, Jz_Id INTEGER, Opr_Id "
                                  "INTEGER, Pl_Id_Izdavac INTEGER, Knj_Autor TEXT, Knj_Lokacija "
                                  "TEXT, Knj_Datum_Promene DATETIME, Knj_Rabat DOUBLE PRECISION",
                                  {{20, 0, 4, 0, 10, s("Autor"), s("Polica 3"), datum(n), 10.0}}});
                     t.push_back({"Jezici", "Jz_Id INTEGER, Jz_Naziv TEXT", {{4, s("Srpski")}}});
                     t.push_back({"Knjizevna_Pisma", "Kpis_Id INTEGER, Kpis_NAZIV TEXT", {}});
                     t.push_back({"Oprema", "Opr_Id INTEGER, Opr_NAZIV TEXT", {}});
                     t.push_back({"Mesta", "Mes_Id INTEGER, MES_NAZIV TEXT, Drz_Id INTEGER", {}});
                     t.push_back({"Drzave", "Drz_Id INTEGER, Drz_NAZIV TEXT", {}});
                     t.push_back(partneriFajla());
                 }
                 pisiSqlite(put, t);
             },
             {},
             {},
             [v](D&, const QString& put) {
                 // The import is called through the pointer to member on the object handed in, so
                 // the four kinds share this line.
                 return uvozAccess(
                     [&] { return uveziSaIzborom([&](clsUvoz& c) { return (c.*v.uvoz)(put); }); });
             },
             interne,
             "SELECT COUNT(*) FROM Zint_Pri",
             kInterneStavke,
             [v](D&, const QString& put) { return prebroj(put, v.brojStavki); }});
    f.push_back(
        {"prijemnica",
         true,
         ".mdb",
         [](D&, const QString& put, int n) {
             // Unlike the invoices, this file has no tables of groups and units, although its
             // article names group 7 and unit 5. The book row carries the article's id 20.
             pisiSqlite(put,
                        {{"Zu_Pri",
                          "Zup_Id INTEGER, Pl_Id INTEGER, Zup_Red_Br INTEGER, Zup_Br_Dok TEXT, "
                          "Zup_Datum DATETIME, Zup_Datum_Prijema DATETIME, Zup_PDV INTEGER, "
                          "Zup_Napomena TEXT",
                          {{1, 10, 100 + n, QString(s("PR-") + QString::number(n)), datum(n),
                            datum(n), -1, s("Napomena")}}},
                         {"Su_Pri",
                          "Sup_Id INTEGER, Zup_Id INTEGER, Rob_Id INTEGER, Sup_Red_Br INTEGER, "
                          "Sup_Kolicina DOUBLE PRECISION, Sup_Nab_Cen DOUBLE PRECISION, "
                          "Sup_Prod_Cen DOUBLE PRECISION, Sup_Rabat DOUBLE PRECISION, "
                          "Sup_Odbija_PDV INTEGER",
                          {{1, 1, 20, 1, 10.0, 40.0, 99.99, 5.0, -1},
                           {2, 1, 20, 2, 2.5, 42.0, 99.99, 0.0, -1}}},
                         {"Roba", kRobaFajla, robaFajla()},
                         {"Knjige",
                          "Knj_Id INTEGER, Knj_Naziv TEXT, Knj_Godina DOUBLE PRECISION, "
                          "Knj_Datum_Promene DATETIME, Knj_Rabat DOUBLE PRECISION, Knj_Popust "
                          "DOUBLE PRECISION",
                          {{20, s("Knjiga"), 2001.0, datum(n), 10.0, 5.0}}},
                         partneriFajla()});
         },
         {},
         {},
         [](D&, const QString& put) {
             return uvozAccess([&] { return clsUvoz().Access_UveziPrijemnicu(put, 1); });
         },
         QStringList{s("Zu_Pri"), s("Su_Pri")} + kTabeleRobe,
         "SELECT COUNT(*) FROM Zu_Pri",
         "SELECT COUNT(*) FROM Su_Pri",
         [](D&, const QString& put) {
             return prebroj(put,
                            "SELECT COUNT(*) FROM Su_Pri WHERE Zup_Id = (SELECT Zup_Id FROM "
                            "Zu_Pri ORDER BY Zup_Id LIMIT 1)");
         }});
}

// The cash register's sale, the dBASE invoices and the bank statement.
void formatiProdajeIIzvoda(std::vector<Format>& f) {
    using D = OstecenjeUvozaDb;
    // The cash register's sale: rung up on a new invoice of the screen.
    f.push_back({"kasa",
                 true,
                 ".mdb",
                 [](D&, const QString& put, int) {
                     // The barcodes are those SetUp gave to the two articles, and the PIB is the
                     // supplier's, by which the location is found.
                     pisiSqlite(
                         put,
                         {{"Racun",
                           "Barkod TEXT, Cena REAL, kol REAL, Pop REAL",
                           {{s("8600012"), 99.99, 3.333, 10.0}, {s("8600013"), 40.0, 2.0, 0.0}}},
                          {"Firma", "PIB TEXT", {{s("101202303")}}}});
                 },
                 {},
                 {},
                 [](D& t, const QString& put) {
                     // The screen's action takes no argument, so the path reaches the import
                     // through the session.
                     sesija().strKasaUvozAccess = put;
                     if (!t.kasa) t.kasa = test::OtvorenaKasa();
                     // Set to zero so that an id above zero afterwards can only come from this
                     // run; the screen is kept between runs and would still show the last invoice.
                     t.kasa->Zim_Id = 0;
                     // The messages of all runs pile up in one list, so only those added after
                     // this point are looked at.
                     const size_t pre = t.poruke.poruke.size();
                     t.kasa->findChild<QAction*>(s("mnuUvozIzAccessa"))->trigger();
                     // A refusal is the only message that names a row.
                     for (size_t i = pre; i < t.poruke.poruke.size(); ++i)
                         if (t.poruke.poruke[i].tekst.startsWith(s("Red ")) ||
                             t.poruke.poruke[i].tekst.startsWith(s("Zaglavlje")))
                             return Ishod::Odbijen;
                     return t.kasa->Zim_Id > 0 ? Ishod::Primljen : Ishod::Odbijen;
                 },
                 // The screen skips a row it cannot ring up, and stops at one while the invoice is
                 // empty: its lines are not counted.
                 {s("Zim_Rac"), s("Sim_Rac")},
                 "SELECT COUNT(*) FROM Zim_Rac",
                 "SELECT COUNT(*) FROM Sim_Rac",
                 [](D&, const QString&) { return -1; }});
    // The dBASE invoices: one invoice of two lines, its number new in each run.
    f.push_back(
        {"IR dBASE",
         false,
         ".dbf",
         {},
         [](D&, int n) {
             // Both records carry the same number and thus make one invoice. Their 17 values stand
             // in the order of kPoljaIR.
             const QString broj = s("F") + QString::number(n);
             const QString d = QDate(2026, 1, 1).addDays(n % 300).toString(s("yyyyMMdd"));
             return QList<QStringList>{
                 {broj, d, d, d, s("O1"), s("303"), s(""), s("Kupac"), s("Ulica 1"), s("34000"),
                  s("Kragujevac"), s("S1"), s("D1"), s("Vijak"), s("3"), s("12.5"), s("5")},
                 {broj, d, d, d, s("O1"), s("303"), s(""), s("Kupac"), s("Ulica 1"), s("34000"),
                  s("Kragujevac"), s("S7"), s("D7"), s("Novo"), s("1.25"), s("4"), s("0")}};
         },
         [](D&, const QList<QStringList>& z, const QString& put) {
             pisiBajtove(put,
                         DbfCitac::Napravi(kPoljaIR, QVector<QStringList>(z.begin(), z.end())));
         },
         [](D& t, const QString& put) {
             QFile f(put);
             f.open(QIODevice::ReadOnly);
             const DbfCitac::Rezultat r = DbfCitac::Procitaj(f.readAll());
             // A file that cannot be read as dBASE is refused before the import is called.
             if (!r.ok()) return Ishod::Odbijen;
             // A run to the end counts as Primljen. A stop after at least one finished invoice is
             // Bilo, where only the numbers are checked, and a stop before the first one is a
             // refusal that must leave no trace.
             const UvozIR::Rezultat u = UvozIR::Uvezi(r.redovi, t.lager);
             // A stop the import names keeps the invoices made before it.
             return u.doKraja ? Ishod::Primljen : u.racuna > 0 ? Ishod::Bilo : Ishod::Odbijen;
         },
         QStringList{s("Zi_Rac"), s("Si_Rac")} + kTabeleRobe,
         "SELECT COUNT(*) FROM Zi_Rac",
         "SELECT COUNT(*) FROM Si_Rac",
         [](D&, const QString& put) {
             QFile f(put);
             f.open(QIODevice::ReadOnly);
             const DbfCitac::Rezultat r = DbfCitac::Procitaj(f.readAll());
             // Every readable record is expected as a line; an unreadable file gives -1 and is not
             // counted.
             return r.ok() ? r.redovi.RecordCount() : -1;
         }});
    // The Halkom statement: the header file and the items file, its date new in each run;
    // lines of unknown accounts are skipped after the question.
    f.push_back(
        {"izvod Halkom",
         false,
         ".txt",
         {},
         [](D&, int n) {
             // The first record is the header, with account, date and statement number, and the
             // others are items. The date does not wrap here, so it stays new in a run of more
             // than 300 files as well.
             return QList<QStringList>{
                 {s("160000000001234567"), QDate(2026, 1, 1).addDays(n).toString(s("ddMMyyyy")),
                  s("042")},
                 {s("160000000000000099"), s("20"), s("000000000100025"), s("Uplata"), s("Dob")},
                 {s("160000000000000099"), s("10"), s("1999"), s("Isplata"), s("Dob")}};
         },
         [](D& t, const QList<QStringList>& z, const QString& put) {
             // The header goes into a second file whose name ends in _cov.txt. Its fields are not
             // padded: a damaged account abc moves the date and the number 15 places to the left.
             // Damage by bytes touches only the items file, since the test passes that path alone.
             const QStringList g = z.value(0);
             pisiBajtove(QString(put).replace(s(".txt"), s("_cov.txt")),
                         (s("  ") + g.value(0) + g.value(1) + razmak(116) + g.value(2)).toLatin1());
             QStringList l;
             for (int i = 1; i < z.size(); ++i) l << stavkaHalkom(z[i]);
             pisiBajtove(put, (l.join(s("\r\n")) + s("\r\n")).toLatin1());
             // The import asks for the file through the dialog, which the handler answers with
             // this path. Its result is at best Bilo, so documents and lines are not compared.
             t.izabran = put;
         },
         [](D&, const QString&) {
             // A refusal, or a stop before the statement was filled, leaves nothing.
             return izvodi::UvozHalkom() > 0 ? Ishod::Bilo : Ishod::Odbijen;
         },
         {s("Zag_Izv"), s("Stv_Izv"), s("Tekuci_Racuni"), s("Uplate")},
         "SELECT COUNT(*) FROM Zag_Izv",
         "SELECT COUNT(*) FROM Stv_Izv",
         [](D&, const QString&) { return -1; }});
}

// The item files of an incoming invoice, the articles' files and the books.
void formatiStavkiIRobe(std::vector<Format>& f) {
    using D = OstecenjeUvozaDb;
    // The barcode reader's file: items of a new incoming invoice.
    f.push_back({"bar-kodovi",
                 false,
                 ".csv",
                 {},
                 [](D&, int) {
                     return QList<QStringList>{{s("8600012"), s("2")}, {s("8600013"), s("1.5")}};
                 },
                 [](D& t, const QList<QStringList>& z, const QString& put) {
                     QStringList l;
                     // Nothing is quoted, so the damaged quantity 12,5x adds a field to its line:
                     // 8600012,12,5x.
                     for (const QStringList& r : z) l << r.join(u',');
                     pisiBajtove(put, l.join(u'\n').toLatin1() + "\n");
                     t.noviUlazniRacun();
                 },
                 [](D& t, const QString& put) {
                     return uvozUR::UvozBarKodova({t.zur, t.dobavljac, t.lager, true, false}, put)
                                ? Ishod::Primljen
                                : Ishod::Odbijen;
                 },
                 {s("Su_Rac"), s("Zu_Rac"), s("UR_Troskovi")},
                 nullptr,
                 "SELECT COUNT(*) FROM Su_Rac",
                 // One line per article found by its barcode (the same article twice is summed).
                 [](D&, const QString& put) {
                     // Works out anew what the import should have found: the barcode before the
                     // first comma, looked up in the database. A line without a comma counts as a
                     // barcode as a whole, because left(-1) gives the full text.
                     QFile f(put);
                     f.open(QIODevice::ReadOnly | QIODevice::Text);
                     QSet<int> artikli;
                     clsRoba roba;
                     for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
                         const QString b = ProveraUvoza::Tekst(l.left(l.indexOf(u',')));
                         if (!b.trimmed().isEmpty() && roba.DajRobIdPoBarkodu(b) > 0)
                             artikli.insert(roba.DajRobIdPoBarkodu(b));
                     }
                     return int(artikli.size());
                 }});
    // The article text file: items of a new incoming invoice, articles made as needed.
    f.push_back({"tekst stavki",
                 false,
                 ".txt",
                 {},
                 [](D&, int n) {
                     // The first line names an article that exists, by its barcode and old code.
                     // The second is new in each run, 7712 and T12 for n = 12, so the import has
                     // to make the article.
                     return QList<QStringList>{{s("8600012"), s("S1"), s("Postojeci"), s("")},
                                               {s("77") + QString::number(n),
                                                s("T") + QString::number(n), s("Novi"), s("")}};
                 },
                 [](D& t, const QList<QStringList>& z, const QString& put) {
                     QStringList l;
                     for (const QStringList& r : z) l << r.join(u';');
                     pisiBajtove(put, l.join(u'\n').toLatin1() + "\n");
                     t.noviUlazniRacun();
                 },
                 [](D& t, const QString& put) {
                     return uvozUR::UvozTeksta({t.zur, t.dobavljac, t.lager, true, false}, put)
                                ? Ishod::Primljen
                                : Ishod::Odbijen;
                 },
                 {s("Su_Rac"), s("Zu_Rac"), s("Roba"), s("Bar_Kodovi"), s("Jedinice_Mere")},
                 nullptr,
                 "SELECT COUNT(*) FROM Su_Rac",
                 [](D&, const QString&) { return -1; }});
    // The articles' text file: a group and its articles, their codes new in each run.
    f.push_back({"artikli tekst",
                 false,
                 ".txt",
                 {},
                 [](D&, int n) {
                     // Each run takes two codes, three apart from the next run's: 10 and 11 for n
                     // = 0, 13 and 14 for n = 1. The articles therefore never repeat, while the
                     // group's number runs from 50 to 89 and comes back after 40 runs.
                     const QString k = QString::number(10 + n * 3);
                     return QList<QStringList>{
                         {s("x"), s("Grupa artikala:"), QString::number(50 + n % 40), s("Grupa")},
                         {k, s("K") + k, s("Prvi"), s("1.234,50"), s("10.00")},
                         {QString::number(11 + n * 3), s("L") + k, s("Drugi"), s("860011"),
                          s("99.00"), s("0.00")}};
                 },
                 [](D&, const QList<QStringList>& z, const QString& put) {
                     QStringList l;
                     for (const QStringList& r : z) {
                         QString linija;
                         // Each field is quoted and followed by a comma, the last one too. A comma
                         // inside a value, as in 1.234,50 or the damaged 12,5x, does not split it.
                         for (const QString& p : r) linija += u'"' + p + s("\",");
                         l << linija;
                     }
                     pisiBajtove(put, l.join(s("\r\n")).toLatin1() + "\r\n");
                 },
                 [](D&, const QString& put) {
                     return AlatiRobe::UveziIzFajla(put).uspeh ? Ishod::Primljen : Ishod::Odbijen;
                 },
                 {s("Roba"), s("Grupe_Roba")},
                 nullptr,
                 "SELECT 0",
                 [](D&, const QString&) { return -1; }});
    // The workbook's rows: supplier code, name and euro price (a cell that is no price leaves
    // its row out).
    f.push_back({"radna sveska",
                 false,
                 ".txt",
                 {},
                 [](D&, int n) {
                     // The headings are a record like the others, so the damage can hit them as
                     // well. Code W1 is in every file, and for n = 1 it stands in both rows.
                     return QList<QStringList>{{s("Sifra"), s("Naziv"), s("Cena")},
                                               {s("W1"), s("Prvi"), s("2.5")},
                                               {s("W") + QString::number(n), s("Drugi"), s("3")}};
                 },
                 [](D&, const QList<QStringList>& z, const QString& put) {
                     QStringList l;
                     for (const QStringList& r : z) l << r.join(u'\t');
                     pisiBajtove(put, l.join(u'\n').toUtf8());
                 },
                 [](D&, const QString& put) {
                     QFile f(put);
                     f.open(QIODevice::ReadOnly);
                     // Stands in for the cells of a workbook: each line is a row, each tab ends a
                     // cell, and all cells are texts, the prices too.
                     std::vector<std::vector<QVariant>> list;
                     for (const QByteArray& l : f.readAll().split('\n')) {
                         std::vector<QVariant> r;
                         for (const QByteArray& c : l.split('\t'))
                             r.push_back(QString::fromUtf8(c));
                         list.push_back(r);
                     }
                     // The list holds the rows left out. A negative first entry means that the
                     // whole import was refused; an empty list or real row numbers mean that the
                     // remaining rows may have been written. The emptiness is tested first, since
                     // front() needs an element.
                     const QVector<int> izostavljeni =
                         clsRoba().UveziRedove(clsRoba::RedoviSveske(list), 0);
                     return !izostavljeni.isEmpty() && izostavljeni.front() < 0 ? Ishod::Odbijen
                                                                                : Ishod::Bilo;
                 },
                 {s("Roba")},
                 nullptr,
                 "SELECT 0",
                 [](D&, const QString&) { return -1; },
                 false});
    // The books' exchange file: the books and their co-publishers.
    f.push_back(
        {"knjige",
         true,
         ".mdb",
         [](D& t, const QString& put, int n) {
             // The columns have no types, so SQLite keeps the damaged values as they were bound.
             // The book and the publisher are given by their ids in the database, unlike the file
             // ids 20 and 10 elsewhere, and Izd_Id is new in each run.
             pisiSqlite(
                 put, {{"Knjige",
                        "Knj_Id, Knj_Naziv, Knj_Autor, Knj_Godina, Knj_Datum_Promene, "
                        "Knj_Rabat, Knj_Popust, Knj_Internet_Cena",
                        {{t.artikal, s("Knjiga"), s("Autor"), 2001, datum(n), 10.0, 5.0, 1200.5}}},
                       {"Izdavaci", "Izd_Id, Knj_Id, Pl_Id", {{500 + n, t.artikal, t.dobavljac}}}});
             t.izabran = put;
         },
         {},
         {},
         [](D& t, const QString&) {
             // UveziKnjige gives no result to look at here, so any message that appears during the
             // call is taken as a refusal.
             const size_t pre = t.poruke.poruke.size();
             clsKnjige().UveziKnjige();
             return t.poruke.poruke.size() > pre ? Ishod::Odbijen : Ishod::Bilo;
         },
         {s("Knjige"), s("Izdavaci")},
         nullptr,
         "SELECT 0",
         [](D&, const QString&) { return -1; }});
}

// The position in this list is part of the seed. A format put in the middle changes the damage of
// all those after it, while one added at the end leaves the others as they were.
std::vector<Format> formati() {
    std::vector<Format> f;
    formatiRazmene(f);
    formatiProdajeIIzvoda(f);
    formatiStavkiIRobe(f);
    return f;
}

// A text file as it is, for the message of a failure.
std::string sadrzaj(const QString& put) {
    QFile f(put);
    // Letters, digits and the listed separators stay readable and other bytes become codes, a line
    // feed %0A, so a damaged binary file does not spoil the output of the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toPercentEncoding(" ,;.\"").toStdString()
                                       : std::string();
}

// The damaged files of each import: 80 (1,280 in all) keep the run well within a minute on
// PostgreSQL on two cores; ZOREL_OSTECENJA gives another count for a longer run.
int brojOstecenja() {
    // An unset variable or one that is no number reads as 0, so these, zero and negative counts
    // all give 80.
    const int n = qEnvironmentVariableIntValue("ZOREL_OSTECENJA");
    return n > 0 ? n : 80;
}

// All runs share one database, and what a taken file wrote stays for the later ones. That is why
// the checks compare with the state just before each import, and why the files carry new numbers
// and dates.
TEST_F(OstecenjeUvozaDb, CeoDokumentIliNista) {
    const std::vector<Format> sviFormati = formati();
    const int n = brojOstecenja();
    QElapsedTimer sat;
    sat.start();
    int primljenih = 0, odbijenih = 0;
    for (size_t fi = 0; fi < sviFormati.size(); ++fi) {
        const Format& f = sviFormati[fi];
        const int odbijenihPre = odbijenih;
        const qint64 pocetak = sat.elapsed();
        for (int k = 0; k < n; ++k) {
            // The seed comes from the format's position and the run: format 3, run 7 gives 300016.
            // The seeds of two formats do not meet while the count stays below 100003.
            Generator g{std::mt19937(unsigned(fi * 100003 + k))};
            const QString put = folder() + s("/uvoz_") + QString::number(fi) + u'_' +
                                QString::number(k) + s(f.nastavak);
            // A quarter of the runs damage bytes and the rest damage fields. Damaged bytes mostly
            // test the reading of the file, damaged fields the checks of the values.
            const bool bajtovi = g.broj(4) == 0;
            if (f.sqlite) {
                f.pisiFajl(*this, put, k);
                bajtovi ? ostetiBajtove(put, g) : ostetiPolja(put, g);
            } else {
                QList<QStringList> z = f.zapisi(*this, k);
                // One or two fields are replaced while they are still records; the same field can
                // be picked twice.
                if (!bajtovi)
                    for (int i = 0, m = 1 + g.broj(2); i < m; ++i) {
                        QStringList& r = z[g.broj(int(z.size()))];
                        if (!r.isEmpty())
                            r[g.broj(int(r.size()))] = ostecenje(g.broj(kOstecenja)).toString();
                    }
                // Besides the file, this prepares what the import needs, such as the new invoice
                // or the dialog's path, so it must come before the digest below.
                f.pisiTekst(*this, z, put);
                if (bajtovi) ostetiBajtove(put, g);
            }
            const std::string opis = std::string(f.ime) + " #" + std::to_string(k);
            // Taken after all the preparation and right before the import, so a difference can
            // only come from the import.
            const QString pre = test::otisakTabela(db(), f.tabele);
            const int dokumenata = f.dokumenti ? broj(s(f.dokumenti)) : 0;
            const int stavki = broj(s(f.stavke));
            const Ishod ishod = f.uvezi(*this, put);
            const QString posle = test::otisakTabela(db(), f.tabele);
            if (ishod == Ishod::Odbijen) {
                ++odbijenih;
                // Together with the rows, this covers changes to rows that were there before,
                // which a count would miss.
                EXPECT_EQ(posle, pre) << opis << ": refused, yet written";
                continue;
            }
            ++primljenih;
            // The whole tables are read, so one bad number let in is reported again by every later
            // taken run that reads the same table; the first message names the file at fault.
            EXPECT_EQ(nekonacan(f.tabele), QString()) << opis;
            // After Bilo the import has not said how much it took, so there is nothing to compare
            // the counts with.
            if (ishod != Ishod::Primljen) continue;
            if (f.dokumenti) {
                EXPECT_GT(broj(s(f.dokumenti)), dokumenata) << opis << ": taken, no document";
            }
            const int uFajlu = f.stavkiUFajlu(*this, put);
            if (uFajlu >= 0) {
                // The difference must match exactly: fewer lines mean a document cut short, more
                // mean lines taken twice or from elsewhere.
                EXPECT_EQ(broj(s(f.stavke)) - stavki, uFajlu)
                    << opis << ": not the whole document of " << sadrzaj(put);
            }
        }
        // Each import takes some of the damaged files and refuses others.
        const int odbijeno = odbijenih - odbijenihPre;
        std::printf("[ OSTECENJA ] %-26s %3d primljeno, %3d odbijeno, %5lld ms\n", f.ime,
                    n - odbijeno, odbijeno, sat.elapsed() - pocetak);
        if (f.odbija) {
            // Shows that the damage reaches the import's checks; without a single refusal the
            // comparison of digests would never have run.
            EXPECT_GT(odbijeno, 0) << f.ime;
        }
        // At least one file must be taken, or an import that refuses everything would pass. With
        // the demand above, a strict import needs a count of two or more.
        EXPECT_LT(odbijeno, n) << f.ime;
    }
    std::printf(
        "[ OSTECENJA ] %d uvoza x %d ostecenih fajlova: %d primljeno, %d odbijeno, %lld ms\n",
        int(sviFormati.size()), n, primljenih, odbijenih, qint64(sat.elapsed()));
}

}  // namespace

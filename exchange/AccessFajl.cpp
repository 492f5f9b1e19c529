/*
 * Makes and fills single-file databases that bear the .mdb ending but are opened as SQLite, and
 * describes the main database's tables for code that copies rows. Sablon supplies an empty file
 * with the main database's tables; Veza copies it under a temporary name, takes rows through
 * DodajRed or UpisiRedAkoNema, and puts the file in its final place in Zavrsi. Closing before
 * Zavrsi discards the new file. Templates and table descriptions are both cached under the label
 * from oznakaBaze, so a new catalogue generation leads to fresh ones.
 */
#include "exchange/AccessFajl.h"

#include "core/Tajne.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/GeneracijaKataloga.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ui/admin/katalog/Katalog.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <utility>

namespace zorel::access {
namespace {

const QString kIzvor = QStringLiteral("Access");

// SQLite takes just an affinity from these names: REAL from DOUBLE PRECISION, NUMERIC from
// DATETIME. A type not listed, numeric ones included, falls to TEXT.
QString tipKolone(int adoTip) {
    switch (adoTip) {
        case AdoTip::adInteger:
        case AdoTip::adSmallInt:
        case AdoTip::adBigInt:
        case AdoTip::adTinyInt:
        case AdoTip::adBoolean:
            return QStringLiteral("INTEGER");
        case AdoTip::adDouble:
        case AdoTip::adCurrency:
            return QStringLiteral("DOUBLE PRECISION");
        case AdoTip::adDate:
        case AdoTip::adDBDate:
        case AdoTip::adDBTimeStamp:
            return QStringLiteral("DATETIME");
        default:
            return QStringLiteral("TEXT");
    }
}

// The database the program works on, with its catalogue's generation.
QString oznakaBaze() {
    // Serves as the cache key for templates and table descriptions. A change in any part, the
    // generation included, gives a new key, while entries under earlier keys stay in memory.
    const QSqlDatabase baza = modBaza::cnBaza();
    return baza.connectionName() + u'|' + baza.driverName() + u'|' + baza.hostName() + u'|' +
           QString::number(baza.port()) + u'|' + baza.databaseName() + u'|' +
           QString::number(Sql::generacijaKataloga());
}

// Every user table of the database with its columns, typed by the kinds the database gives.
void napraviSablon(const QString& putanja) {
    const QSqlDatabase baza = modBaza::cnBaza();
    const QString veza = QStringLiteral("sablon_") + QString::number(quintptr(&putanja));
    {
        // The inner block ends f and its queries before zatvori is called, since Qt wants no
        // QSqlDatabase or QSqlQuery still using a connection that is being removed.
        QSqlDatabase f =
            modBaza::otvori(veza, QStringLiteral("Provider=SQLite;Data Source=") + putanja, false);
        // One transaction for the whole schema; otherwise SQLite would commit each CREATE TABLE to
        // disk separately.
        Sql::izvrsi(f, QStringLiteral("BEGIN"));
        for (const katalog::Tabela& t : katalog::Tabele(baza)) {
            if (t.pogled) continue;
            // The columns' kinds as the database gives them, read without a row.
            const RecordSet prazan =
                Sql::upit(baza, QStringLiteral("SELECT * FROM ") + Dijalekt::navedi(t.ime) +
                                    QStringLiteral(" WHERE 1 = 0"));
            // Just names and types go into the template, without keys, defaults or NOT NULL, so
            // rows can be added in any order and with columns left out.
            QStringList defs;
            for (int i = 0; i < prazan.FieldCount(); ++i)
                defs << Dijalekt::navedi(prazan.definicija(i).ime) + QLatin1Char(' ') +
                            tipKolone(prazan.definicija(i).tip);
            // Past Sql::izvrsi: a table of the template leaves the database's catalogue as it
            // was known.
            QSqlQuery q(f);
            // A table without columns is passed over, because SQLite does not accept an empty
            // column list.
            if (!defs.isEmpty() &&
                !q.exec(QStringLiteral("CREATE TABLE ") + Dijalekt::navedi(t.ime) +
                        QStringLiteral(" (") + defs.join(QStringLiteral(", ")) + QLatin1Char(')')))
                throw Greska(kIzvor, QStringLiteral("[ablon se ne mo`e napraviti: ") + t.ime);
        }
        Sql::izvrsi(f, QStringLiteral("COMMIT"));
    }
    modBaza::zatvori(veza);
}

}  // namespace

// A Prenos.mdb placed in the exchange folder takes precedence over a generated template, and is
// then used whatever the main database's catalogue looks like.
QString Sablon() {
    const QString uFolderu = Folder() + QStringLiteral("Prenos.mdb");
    if (QFileInfo(uFolderu).isFile()) return uFolderu;
    static QMutex mutex;
    static QTemporaryDir folder;
    static QHash<QString, QString> napravljeni;
    // One per database while its catalogue stays.
    const QString kljuc = oznakaBaze();
    // Held through the build, so threads asking for the same template wait for one file instead of
    // each making it.
    QMutexLocker zakljucano(&mutex);
    auto it = napravljeni.constFind(kljuc);
    // The file is checked as well as the entry, since a temporary folder can be emptied while the
    // program runs.
    if (it != napravljeni.constEnd() && QFileInfo(*it).isFile()) return *it;
    if (!folder.isValid()) throw Greska(kIzvor, QStringLiteral("[ablon se ne mo`e napraviti."));
    const QString put = folder.filePath(
        QStringLiteral("Prenos_") + QString::number(napravljeni.size()) + QStringLiteral(".mdb"));
    QFile::remove(put);
    // The cache entry is made after the build succeeds, so a failed one is tried again at the next
    // call.
    try {
        napraviSablon(put);
    } catch (...) {
        QFile::remove(put);
        throw;
    }
    napravljeni.insert(kljuc, put);
    return put;
}

QString Folder() {
    // The separator is tested in the forward-slash form, so a setting with or without a final
    // separator gives one that callers can append a file name to directly.
    QString f = QDir::fromNativeSeparators(sesija().strAccessPath);
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return QDir::toNativeSeparators(f);
}

QString FajlDokumenta(const QString& prefiks, int redBr) {
    return Folder() + prefiks + QString::number(redBr) + QStringLiteral(".mdb");
}

Veza::Veza() {
    // The counter is atomic and gives each object its own connection name, so several files can be
    // open at once, also from different threads.
    static QAtomicInt broj;
    ime_ = QStringLiteral("conAccess_") + QString::number(++broj);
}

Veza::~Veza() { Zatvori(); }

void Veza::Otvori(const QString& putanja) {
    Zatvori();
    modBaza::otvori(ime_, QStringLiteral("Provider=SQLite;Data Source=") + putanja, false);
}

// Rows go into a file with .novi added to its name, so an existing file at putanja stays untouched
// until Zavrsi.
void Veza::NoviIzSablona(const QString& putanja) {
    Zatvori();
    const QString sablon = Sablon();
    const QString privremeni = putanja + QStringLiteral(".novi");
    // QFile::copy does not overwrite, so a file left from an interrupted run has to go first.
    if (QFileInfo::exists(privremeni) && !QFile::remove(privremeni))
        throw Greska(kIzvor, QStringLiteral("Fajl se ne mo`e obrisati: ") + privremeni);
    if (!QFile::copy(sablon, privremeni))
        throw Greska(kIzvor, QStringLiteral("[ablon se ne mo`e kopirati: ") + putanja);
    // The copy inherits the template's permissions; without this, a read-only template would give
    // a file that takes no rows.
    QFile(privremeni).setPermissions(QFile(privremeni).permissions() | QFileDevice::WriteOwner);
    // Set once the copy exists and before it is opened, so that Zatvori removes the file even when
    // opening throws.
    novi_ = putanja;
    privremeni_ = privremeni;
    modBaza::otvori(ime_, QStringLiteral("Provider=SQLite;Data Source=") + privremeni, false);
}

QString Veza::Zavrsi() {
    // With nothing pending, a finished file's path is given again; an object that has used Otvori
    // alone gives an empty string.
    if (privremeni_.isEmpty()) return novi_;
    const QString novi = novi_, privremeni = privremeni_;
    // The connection is closed first because Windows does not let an open SQLite file be deleted
    // or renamed.
    if (QSqlDatabase::contains(ime_)) modBaza::zatvori(ime_);
    privremeni_.clear();
    // QFile::rename does not replace an existing file, so the old one is removed beforehand. If
    // that fails, the old file stays and the new one is dropped.
    if (QFileInfo::exists(novi) && !QFile::remove(novi)) {
        QFile::remove(privremeni);
        throw Greska(kIzvor, QStringLiteral("Fajl se ne mo`e obrisati: ") + novi);
    }
    if (!QFile::rename(privremeni, novi)) {
        QFile::remove(privremeni);
        throw Greska(kIzvor, QStringLiteral("Fajl se ne mo`e upisati: ") + novi);
    }
    // Reopened under the same connection name, so db() goes on working, now on the finished file.
    Otvori(novi);
    return novi;
}

void Veza::Zatvori() {
    // Closing comes before the deletion for the same reason as in Zavrsi. An object that was never
    // opened passes through without effect.
    if (QSqlDatabase::contains(ime_)) modBaza::zatvori(ime_);
    // A new file left unfinished goes.
    if (!privremeni_.isEmpty()) QFile::remove(std::exchange(privremeni_, QString()));
}

// The false argument keeps Qt from opening the connection just because it was asked about; an
// unknown name gives an invalid object that reports itself as not open.
bool Veza::otvorena() const { return QSqlDatabase::database(ime_, false).isOpen(); }

QSqlDatabase Veza::db() const {
    const QSqlDatabase d = QSqlDatabase::database(ime_, false);
    if (!d.isOpen()) throw Greska(kIzvor, QStringLiteral("Veza sa fajlom nije otvorena."));
    return d;
}

// Gives the source's columns that the file's table has too, in the source's order and spelling. A
// missing table is first created from the source's own definitions.
QStringList Veza::kolone(const QString& tabela, const RecordSet& izvor) {
    const QSqlDatabase d = db();
    QStringList imaFajl = Sql::kolone(d, tabela);
    if (imaFajl.isEmpty()) {
        QStringList defs;
        for (int i = 0; i < izvor.FieldCount(); ++i) {
            const PoljeDefinicija& p = izvor.definicija(i);
            defs << Dijalekt::navedi(p.ime) + QLatin1Char(' ') + tipKolone(p.tip);
        }
        Sql::izvrsi(d, QStringLiteral("CREATE TABLE ") + Dijalekt::navedi(tabela) +
                           QStringLiteral(" (") + defs.join(QStringLiteral(", ")) +
                           QLatin1Char(')'));
        // The empty column list above was read before the table existed, so the known catalogue is
        // dropped before asking again.
        Sql::zaboraviKatalog();
        imaFajl = Sql::kolone(d, tabela);
    }
    QStringList obe;
    for (int i = 0; i < izvor.FieldCount(); ++i) {
        const QString& ime = izvor.definicija(i).ime;
        for (const QString& k : imaFajl)
            if (k.compare(ime, Qt::CaseInsensitive) == 0) {
                // The source's spelling is kept because DodajRed reads the values by these names.
                // A source column that the file lacks is left out without an error.
                obe << ime;
                break;
            }
    }
    return obe;
}

// Inserts the row on which izvor stands. Columns named in bez are skipped regardless of case, and
// when none remain, no row is written.
void Veza::DodajRed(const RecordSet& izvor, const QString& tabela, const QStringList& bez) {
    QStringList k = kolone(tabela, izvor);
    for (const QString& b : bez)
        k.removeIf([&](const QString& x) { return x.compare(b, Qt::CaseInsensitive) == 0; });
    if (k.isEmpty()) return;
    QStringList imena, mesta;
    Sql::Vezivanja v;
    for (int i = 0; i < k.size(); ++i) {
        // Parameters are numbered p0, p1 and so on, since a column's name may hold characters that
        // a placeholder cannot.
        const QString par = QStringLiteral("p") + QString::number(i);
        imena << Dijalekt::navedi(k[i]);
        mesta << QLatin1Char(':') + par;
        v.push_back({par, izvor.value(k[i])});
    }
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO ") + Dijalekt::navedi(tabela) + QStringLiteral(" (") +
                    imena.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    mesta.join(QStringLiteral(", ")) + QLatin1Char(')'),
                v);
}

void Veza::UpisiRedAkoNema(const RecordSet& izvor, const QString& tabela, const QString& kljuc,
                           qint64 vrednost) {
    if (!izvor.IsOpen() || izvor.RecordCount() == 0) return;
    // The move to the first row is made on a clone, not on the caller's record set.
    RecordSet prvi = izvor.Clone();
    prvi.MoveFirst();
    // The look-up needs both a key name and a positive value; otherwise the row is added without
    // checking for a duplicate.
    if (!kljuc.isEmpty() && vrednost > 0) {
        // Called for its side effect: it creates a missing table, on which the COUNT below would
        // fail.
        kolone(tabela, prvi);
        const QVariant ima = Sql::skalar(db(),
                                         QStringLiteral("SELECT COUNT(*) FROM ") +
                                             Dijalekt::navedi(tabela) + QStringLiteral(" WHERE ") +
                                             Dijalekt::navedi(kljuc) + QStringLiteral(" = :V"),
                                         {{QStringLiteral("V"), vrednost}});
        if (ima.toLongLong() > 0) return;
    }
    DodajRed(prvi, tabela);
}

// One snapshot of a database's catalogue, shared by the objects that read it. tabele and reference
// are complete before it is shared and then just read; opisi grows on demand under the mutex.
struct KatalogBaze::Podaci {
    QMutex mutex;
    QStringList tabele;
    QHash<QString, QVector<std::pair<QString, QString>>> reference;  // by lower-case name
    QHash<QString, Opis> opisi;
};

void KatalogBaze::procitaj() {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<Podaci>> procitani;
    const QString oznaka = oznakaBaze();
    QMutexLocker zakljucano(&mutex);
    // The entry is a null pointer until reading succeeds, so an exception leaves it null and the
    // next call reads again.
    std::shared_ptr<Podaci>& p = procitani[oznaka];
    if (!p) {
        auto novi = std::make_shared<Podaci>();
        const QSqlDatabase baza = modBaza::cnBaza();
        for (const katalog::Tabela& t : katalog::Tabele(baza))
            if (!t.pogled) novi->tabele << t.ime;
        if (Dijalekt::motor(baza) == Dijalekt::Motor::PostgreSQL) {
            // The single-column foreign keys straight from pg_catalog: information_schema's
            // joins take seconds on a schema of this size.
            RecordSet r = Sql::upit(
                baza, QStringLiteral(
                          "SELECT cl.relname, a.attname, fc.relname FROM pg_constraint c "
                          "JOIN pg_class cl ON cl.oid = c.conrelid JOIN pg_namespace n ON n.oid "
                          "= cl.relnamespace AND n.nspname = current_schema() JOIN pg_class fc "
                          "ON fc.oid = c.confrelid JOIN pg_attribute a ON a.attrelid = "
                          "c.conrelid AND a.attnum = c.conkey[1] WHERE c.contype = 'f' AND "
                          "array_length(c.conkey, 1) = 1 ORDER BY cl.relname, a.attname, "
                          "fc.relname"));
            for (; !r.Eof(); r.MoveNext())
                novi->reference[r.value(0).toString().toLower()].push_back(
                    {r.value(1).toString(), r.value(2).toString()});
        } else {
            // Keyed by the lower-case name of the referring table; each pair holds its column and
            // the table referred to, as in the branch above.
            for (const katalog::Referenca& r : katalog::Reference(baza))
                novi->reference[r.podredjena.toLower()].push_back({r.kolona, r.nadredjena});
        }
        p = novi;
    }
    podaci_ = p;
}

KatalogBaze::Opis KatalogBaze::opis(const QString& ime) {
    // Repeated at every request, so a long-lived object moves to a new snapshot once the database
    // or its catalogue generation changes.
    procitaj();
    Podaci& d = *podaci_;
    QMutexLocker zakljucano(&d.mutex);
    const QString k = ime.trimmed().toLower();
    auto it = d.opisi.constFind(k);
    if (it != d.opisi.constEnd()) return *it;
    // The name is matched trimmed and without regard to case; the description carries the
    // catalogue's spelling.
    QString tacno;
    for (const QString& t : d.tabele)
        if (t.toLower() == k) tacno = t;
    if (tacno.isEmpty()) throw Greska(kIzvor, QStringLiteral("Nema tabele ") + ime + u'.');
    Opis o;
    o.ime = tacno;
    int prvi = 0;
    for (const katalog::Kolona& c : katalog::Kolone(modBaza::cnBaza(), tacno)) {
        // Keeps the column with the lowest positive key position: for a key whose columns arrive
        // with positions 2 and 1, the second replaces the first. Of a composite key, just the
        // leading column is therefore reported.
        if (c.kljuc > 0 && (prvi == 0 || c.kljuc < prvi)) {
            prvi = c.kljuc;
            o.kljuc = c.ime;
        }
        if (c.identitet) o.numerisane << c.ime;
        // Columns that Tajne marks as secret are left out of this list, so copies made from it do
        // not carry them. The key and identity columns are recorded without this test.
        if (!Tajne::JeTajnaKolona(tacno, c.ime)) o.kolone << c.ime;
    }
    o.roditelji = d.reference.value(k);
    // Returned by value, so the caller's copy does not depend on the hash once the lock is
    // released.
    return *d.opisi.insert(k, o);
}

QString KatalogBaze::Tabela(const QString& ime) { return opis(ime).ime; }

QString KatalogBaze::Kljuc(const QString& tabela) {
    // The reference extends the life of the returned copy to the end of the method.
    const Opis& o = opis(tabela);
    if (o.kljuc.isEmpty())
        throw Greska(kIzvor, QStringLiteral("Tabela ") + o.ime + QStringLiteral(" nema klju~."));
    return o.kljuc;
}

QStringList KatalogBaze::Kolone(const QString& tabela) { return opis(tabela).kolone; }

QStringList KatalogBaze::Numerisane(const QString& tabela) { return opis(tabela).numerisane; }

QVector<std::pair<QString, QString>> KatalogBaze::Roditelji(const QString& tabela) {
    return opis(tabela).roditelji;
}

QStringList KatalogBaze::KorisnickeTabele() {
    // Without this call podaci_ could be unset or belong to an earlier generation.
    procitaj();
    return podaci_->tabele;
}

}  // namespace zorel::access

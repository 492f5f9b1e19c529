#include "tests/support/BazaTest.h"

#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace zorel::test {
namespace {
const QString kAdmin = QStringLiteral("test_admin");

QString serverPostgresa() { return qEnvironmentVariable("ZOREL_TEST_PG"); }

QSqlDatabase admin() {
    QSqlDatabase a = QSqlDatabase::database(kAdmin, false);
    if (a.isOpen()) return a;
    return modBaza::otvori(kAdmin, serverPostgresa(), false);
}
}  // namespace

QString BazaTest::postgresKonString(const QString& baza) {
    KonekcioniString k = KonekcioniString::parsiraj(serverPostgresa());
    k.baza = baza;
    return k.tekst();
}

void BazaTest::SetUp() {
    dir_ = std::make_unique<QTemporaryDir>();
    sesija() = Sesija{};
    sesija().strProgramPath = QCoreApplication::applicationDirPath();
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    postgres_ = !serverPostgresa().isEmpty();
    if (postgres_) {
        QSqlDatabase a = admin();
        const QString sablon = QStringLiteral("zorel_tpl_") + QString::fromLatin1(Shema::otisak());
        static int redni = 0;
        imeBaze_ = QStringLiteral("zt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++redni);
        Sql::skalar(a, QStringLiteral("SELECT pg_advisory_lock(7310002)"));
        try {
            if (!Sql::skalar(a, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :d"),
                             {{QStringLiteral("d"), sablon}})
                     .isValid()) {
                Sql::izvrsi(a, QStringLiteral("CREATE DATABASE ") + Dijalekt::navediTacno(sablon));
                modBaza::otvori(QStringLiteral("test_sablon"), postgresKonString(sablon));
                modBaza::zatvori(QStringLiteral("test_sablon"));
            }
            // A database of this name is a leftover of a run that died with the same process
            // id (a live process never shares it).
            obrisiBazu(a, imeBaze_);
            Sql::izvrsi(a, QStringLiteral("CREATE DATABASE ") + Dijalekt::navediTacno(imeBaze_) +
                               QStringLiteral(" TEMPLATE ") + Dijalekt::navediTacno(sablon) +
                               QStringLiteral(" STRATEGY FILE_COPY"));
        } catch (...) {
            Sql::skalar(a, QStringLiteral("SELECT pg_advisory_unlock(7310002)"));
            throw;
        }
        Sql::skalar(a, QStringLiteral("SELECT pg_advisory_unlock(7310002)"));
        konString_ = postgresKonString(imeBaze_);
    } else if (uFajlu()) {
        konString_ = QStringLiteral("Provider=SQLite;Data Source=") +
                     dir_->filePath(QStringLiteral("zorel.db"));
    } else {
        konString_ = QStringLiteral("Provider=SQLite;Data Source=:memory:");
    }
    sesija().strKonString = konString_;
    sesija().strKonekcija = konString_;
    sesija().strKonekcijaPocetna = konString_;
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString_);
    TestKuka::resetuj();
}

void obrisiBazu(const QSqlDatabase& db, const QString& ime) {
    const QString drop = QStringLiteral("DROP DATABASE IF EXISTS ") + Dijalekt::navediTacno(ime);
    try {
        Sql::izvrsi(db, drop + QStringLiteral(" WITH (FORCE)"));
    } catch (const std::exception&) {
        Sql::izvrsi(db, drop);
    }
}

void BazaTest::TearDown() {
    TestKuka::resetuj();
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QStringLiteral("ZaPrenos"));
    if (postgres_ && !imeBaze_.isEmpty()) {
        try {
            obrisiBazu(admin(), imeBaze_);
        } catch (...) {
        }
    }
    dir_.reset();
}

QSqlDatabase BazaTest::db() const { return modBaza::cnBaza(); }

void dodajFirmu(const QSqlDatabase& db, int komId) {
    if (Sql::skalar(db, QStringLiteral("SELECT COUNT(*) FROM Komitenti WHERE Kom_Id = :k"),
                    {{QStringLiteral("k"), komId}})
            .toInt() > 0)
        return;
    Sql::izvrsi(
        db,
        QStringLiteral("INSERT INTO Komitenti (Kom_Id, Pl_Id, Kom_Sifra, Kom_NAZIV, Kom_Aktivan) "
                       "VALUES (:k, 1, :s, :n, -1)"),
        {{QStringLiteral("k"), komId},
         {QStringLiteral("s"), QStringLiteral("F%1").arg(komId)},
         {QStringLiteral("n"), QStringLiteral("Firma %1").arg(komId)}});
    Dijalekt::uskladiIdentitet(db, QStringLiteral("Komitenti"), QStringLiteral("Kom_Id"));
}

QString otisakTabela(const QSqlDatabase& db, const QStringList& tabele) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& t : tabele) {
        RecordSet rs = Sql::upit(db, QStringLiteral("SELECT * FROM ") + Dijalekt::navedi(t) +
                                         QStringLiteral(" ORDER BY 1"));
        h.addData(t.toUtf8());
        for (; !rs.Eof(); rs.MoveNext())
            for (int i = 0; i < rs.FieldCount(); ++i) {
                h.addData(rs.value(i).toString().toUtf8());
                h.addData("|");
            }
    }
    return QString::fromLatin1(h.result().toHex());
}

}  // namespace zorel::test

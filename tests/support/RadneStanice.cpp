/*
 * Runs one test of the current executable in several child processes at once and checks the
 * numbers their documents got. pokreni starts the children with their task packed in an
 * environment variable, waits for the ready text from all of them and then writes a line to their
 * standard input. In the child, zadatak unpacks the variable, and otvoriIPocekaj prints the ready
 * text and blocks until that line comes. KrugoviBezPonavljanja calls pokreni for two rounds and
 * reads the database after each.
 */
#include "tests/support/RadneStanice.h"

#include "core/modBaza.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <vector>

namespace zorel::test::RadneStanice {
namespace {

const QByteArray kSpreman = "radna stanica: spremna";
constexpr int kRok = 120000;  // ms, only for a child that hangs

}  // namespace

std::optional<Zadatak> zadatak(const char* promenljiva) {
    // "<database>|<index>|<addition>"; the connection string has no '|'.
    const QStringList v = qEnvironmentVariable(promenljiva).split(QLatin1Char('|'));
    // An unset variable reads as an empty string, which splits into one part, so an ordinary run
    // gets nothing; a '|' inside the addition would make four parts and end the same way.
    if (v.size() != 3) return std::nullopt;
    return Zadatak{v[0], v[1].toInt(), v[2]};
}

void otvoriIPocekaj(const Zadatak& z) {
    sesija() = Sesija{};
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), z.konString, false);
    std::printf("%s\n", kSpreman.constData());
    // Output to a pipe is buffered in full: without the flush the parent would not see the ready
    // text while this process blocks in fgets.
    std::fflush(stdout);
    char kreni[16];
    ASSERT_TRUE(std::fgets(kreni, sizeof kreni, stdin));
}

testing::AssertionResult pokreni(int broj, const char* test, const char* promenljiva,
                                 const QString& konString, const QString& dodatak) {
    std::vector<std::unique_ptr<QProcess>> deca;
    const QDeadlineTimer rok(kRok);
    for (int i = 0; i < broj; ++i) {
        auto& p = *deca.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(promenljiva),
                   konString + QLatin1Char('|') + QString::number(i) + QLatin1Char('|') + dodatak);
        // The child opens the parent's database itself; no test database of its own.
        env.remove(QStringLiteral("ZOREL_TEST_PG"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
    }
    for (auto& p : deca) {
        // peek leaves the output in the buffer, so the readAll at the end still has the whole run
        // for the check and the failure text.
        while (!p->peek(p->bytesAvailable()).contains(kSpreman) &&
               p->state() != QProcess::NotRunning && !rok.hasExpired())
            p->waitForReadyRead(int(rok.remainingTime()));
        if (!p->peek(p->bytesAvailable()).contains(kSpreman))
            return testing::AssertionFailure() << "nije spremna: " << p->readAll().toStdString();
    }
    // Each child's go is written out before any child is waited for: a written text waits in
    // its buffer until the process is driven.
    for (auto& p : deca) p->write("kreni\n");
    for (auto& p : deca) {
        p->waitForBytesWritten(int(std::max<qint64>(1, rok.remainingTime())));
        p->closeWriteChannel();
    }
    for (auto& p : deca) {
        if (!p->waitForFinished(int(std::max<qint64>(1, rok.remainingTime()))))
            return testing::AssertionFailure() << "nije zavrsila: " << p->readAll().toStdString();
        const QByteArray izlaz = p->readAll();
        // The exit code is not enough: gtest also exits with 0 when the filter matches no test or
        // the test skips itself, and then the line for one passed test is missing.
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0 ||
            !izlaz.contains("[  PASSED  ] 1 test"))
            return testing::AssertionFailure() << izlaz.toStdString();
    }
    return testing::AssertionSuccess();
}

void KrugoviBezPonavljanja(const QSqlDatabase& db, const char* test, const char* promenljiva,
                           const QString& konString, int poKrugu, const QString& upit) {
    int ukupno = 0;
    for (const int stanica : {2, 4}) {
        SCOPED_TRACE(stanica);
        ASSERT_TRUE(
            pokreni(stanica, test, promenljiva, konString, QString::number(poKrugu / stanica)));
        // The count carries over: with poKrugu 8 the children add 4 each, then 2 each, and the
        // totals checked are 8 and 16. poKrugu must be divisible by 4, or the integer division
        // loses documents.
        ukupno += poKrugu;
        const RecordSet rs = Sql::upit(db, upit);
        EXPECT_EQ(rs.value(0).toInt(), ukupno);
        for (int k = 1; k + 2 < rs.FieldCount(); k += 3) {
            SCOPED_TRACE(k);
            EXPECT_EQ(rs.value(k).toInt(), ukupno);
            EXPECT_EQ(rs.value(k + 1).toInt(), 1);
            EXPECT_EQ(rs.value(k + 2).toInt(), ukupno);
        }
    }
}

}  // namespace zorel::test::RadneStanice

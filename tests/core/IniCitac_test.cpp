/*
 * Writes small ini files into a temporary directory and reads single keys back, checking section
 * and key lookup, quoting, encoding and the rereading of a changed file. The contents go out as
 * raw bytes, so line ends and code page reach the reader exactly as spelled in the test. Lookups
 * through citaj pass "?" as the default, which makes "?" mean not found and keeps it apart from a
 * key that is present but empty.
 */
#include "core/IniCitac.h"
#include "data/RecordSet.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace zorel {
namespace {

// Returns void because ASSERT_TRUE needs it; a failed open leaves only this helper, and the
// calling test goes on. Truncate lets a second call replace the whole content, and the QFile
// destructor flushes and closes before the caller reads.
void upisiIniCitac(const QString& put, const QByteArray& sadrzaj) {
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sadrzaj);
}

QString citaj(const QString& fajl, const char* sekcija, const char* kljuc) {
    return IniCitac::Citaj(fajl, QString::fromUtf8(sekcija), QString::fromUtf8(kljuc),
                           QStringLiteral("?"));
}

TEST(IniCitac, VrednostiPoPravilimaProfila) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fajl = dir.filePath(QStringLiteral("klijent.ini"));
    upisiIniCitac(fajl,
                  "[Baza]\r\n"
                  "  KonString = Provider=SQLite;Data Source=C:\\Zorel\\baza.db, stara  \r\n"
                  "Server=prvi\r\n"
                  "server=drugi\r\n"
                  "Navodnici=\"  u navodnicima  \"\r\n"
                  "Apostrofi='jednostruki'\r\n"
                  "Nepar=\"samo levi\r\n"
                  "Prazan=\r\n"
                  ";Ime=iz komentara\r\n"
                  "[BAZA]\n"
                  "Ime=iz druge sekcije\n"
                  "Server=treci\n"
                  "[ fiskal ]\n"
                  "Tip_Kase=ŠC\n"
                  "Dugacak=" +
                      QByteArray(300, 'x'));

    // The first match wins: Server is "prvi" despite a later "server" and a second [BAZA]. That
    // repeated section still counts for keys the first one lacks, such as Ime. A lone quote stays,
    // and 300 characters come back as 254.
    const struct {
        const char* sekcija;
        const char* kljuc;
        QString ocekivano;
    } slucajevi[] = {
        {"baza", "KONSTRING",
         QStringLiteral("Provider=SQLite;Data Source=C:\\Zorel\\baza.db, stara")},
        {"Baza", "Server", QStringLiteral("prvi")},
        {"Baza", "Navodnici", QStringLiteral("  u navodnicima  ")},
        {"Baza", "Apostrofi", QStringLiteral("jednostruki")},
        {"Baza", "Nepar", QStringLiteral("\"samo levi")},
        {"Baza", "Prazan", QString()},
        {"Baza", "Ime", QStringLiteral("iz druge sekcije")},
        {"Baza", ";Ime", QStringLiteral("?")},
        {"Fiskal", "Dugacak", QString(254, u'x')},
        {"Fiskal", "Tip_Kase", QStringLiteral("ŠC")},
        {"Fiskal", "Nema", QStringLiteral("?")},
        {"Nema", "Server", QStringLiteral("?")},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(citaj(fajl, s.sekcija, s.kljuc), s.ocekivano) << s.sekcija << "/" << s.kljuc;

    EXPECT_EQ(IniCitac::Citaj(dir.filePath(QStringLiteral("nema.ini")), QStringLiteral("Baza"),
                              QStringLiteral("Server"), QStringLiteral("pod")),
              QStringLiteral("pod"));
}

TEST(IniCitac, Windows1250KadaNijeUtf8) {
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("klijent.ini"));
    // These five bytes do not form valid UTF-8, so the reader has to fall back to Windows-1250,
    // where they are the five letters expected below.
    upisiIniCitac(fajl, "[Klijent]\nJezik=\x8a\x9e\xe8\xe6\xf0\n");
    EXPECT_EQ(citaj(fajl, "Klijent", "Jezik"), QStringLiteral("Šžčćđ"));
}

// Same size, so only the modification time tells the versions apart.
TEST(IniCitac, IzmenjenFajlSeCitaPonovo) {
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("klijent.ini"));
    upisiIniCitac(fajl, "[Baza]\nServer=staro\n");
    ASSERT_EQ(citaj(fajl, "Baza", "Server"), QStringLiteral("staro"));
    upisiIniCitac(fajl, "[Baza]\nServer=novoo\n");
    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Two writes in quick succession could carry the same file time, so it is moved a day ahead.
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(citaj(fajl, "Baza", "Server"), QStringLiteral("novoo"));
}

}  // namespace
}  // namespace zorel

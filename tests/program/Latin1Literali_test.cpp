// Source files are UTF-8: a literal with a letter beyond ASCII read as Latin-1 shows as mojibake
// ("FiziÄko lice"). No such literal reaches QString::fromLatin1 or QLatin1String, directly or
// through a helper of the file (or of a header it includes) that passes its text to them.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "data/Tekst.h"

namespace {

using zorel::s;

// Names of the helpers that hand their const char* to a Latin-1 reader:
// "QString s(const char* t) { return QString::fromLatin1(t); }" or the same as a lambda.
QSet<QString> latin1Pomocnici(const QString& tekst) {
    static const QRegularExpression pomocnik(
        s(R"((?:QString|auto)\s+(\w+)\s*(?:=\s*\[\]\s*)?\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*)"
          R"((?:->\s*QString\s*)?\{\s*return\s+(?:QString::fromLatin1|QLatin1String|)"
          R"(QLatin1StringView)\s*\(\s*\2\s*\))"));
    QSet<QString> imena;
    for (auto m = pomocnik.globalMatch(tekst); m.hasNext();) imena.insert(m.next().captured(1));
    return imena;
}

bool imaNeAscii(const QString& t) {
    for (const QChar z : t)
        if (z.unicode() > 127) return true;
    return false;
}

TEST(Latin1Literali, NijedanNeAsciiLiteralKrozLatin1) {
    QHash<QString, QString> tekstovi;  // path relative to the tree -> contents
    for (const char* folder : {"core", "data", "ui", "app", "masterdata", "stock", "ledger",
                               "sales", "purchasing", "finance", "production", "retail", "payroll",
                               "assets", "exchange", "reports", "tests", "bench"}) {
        QDirIterator it(s(ZOREL_IZVORI) + u'/' + s(folder), {s("*.cpp"), s("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            tekstovi.insert(QDir(s(ZOREL_IZVORI)).relativeFilePath(f.fileName()),
                            QString::fromUtf8(f.readAll()));
        }
    }
    ASSERT_GT(tekstovi.size(), 100);
    QHash<QString, QSet<QString>> pomocnici;
    for (auto i = tekstovi.cbegin(); i != tekstovi.cend(); ++i)
        pomocnici.insert(i.key(), latin1Pomocnici(i.value()));

    static const QRegularExpression ukljucenje(s(R"(#include\s+"([^"]+)\")"));
    int pomocnika = 0;
    QStringList nadjeno;
    for (auto i = tekstovi.cbegin(); i != tekstovi.cend(); ++i) {
        QSet<QString> imena = pomocnici.value(i.key());
        for (auto m = ukljucenje.globalMatch(i.value()); m.hasNext();)
            imena |= pomocnici.value(m.next().captured(1));
        pomocnika += int(imena.size());
        QStringList pozivi = {s("QString::fromLatin1"), s("QLatin1String"), s("QLatin1StringView"),
                              s("QLatin1Char")};
        for (const QString& ime : imena) pozivi << QRegularExpression::escape(ime);
        const QRegularExpression poziv(s(R"((?<![\w:])(?:)") + pozivi.join(u'|') +
                                       s(R"x()\s*\(\s*"((?:[^"\\\n]|\\.)*)")x"));
        for (auto m = poziv.globalMatch(i.value()); m.hasNext();) {
            const auto p = m.next();
            if (!imaNeAscii(p.captured(1))) continue;
            const qsizetype red = i.value().left(p.capturedStart()).count(u'\n') + 1;
            nadjeno << i.key() + u':' + QString::number(red) + u' ' + p.captured(0);
        }
    }
    EXPECT_GT(pomocnika, 0);  // the helpers are recognised at all
    EXPECT_TRUE(nadjeno.isEmpty()) << nadjeno.join(u'\n').toStdString();
}

// The scan itself: it finds a literal through a helper and a direct call, not a UTF-8 reader.
TEST(Latin1Literali, PrepoznajePomocnike) {
    const QString kod =
        s("QString s(const char* t) { return QString::fromLatin1(t); }\n"
          "const auto L = [](const char* x) { return QLatin1String(x); };\n"
          "QString u(const char* t) { return QString::fromUtf8(t); }\n");
    EXPECT_EQ(latin1Pomocnici(kod), (QSet<QString>{s("s"), s("L")}));
}

}  // namespace

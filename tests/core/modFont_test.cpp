/*
 * Pins the conversions between three spellings of the letters č, ć, ž, đ and š: Unicode, a code
 * that writes them with ASCII signs such as "~" and "{", and plain ASCII. Cyrillic has two forms,
 * one that still uses ASCII signs and one in real Cyrillic characters. The functions are free and
 * take a string, so the tests need no fixture and share only the letter table. Beside single
 * letters they cover round trips, letter pairs, stripping of leading signs and empty text.
 */
#include "data/modFont.h"

#include <gtest/gtest.h>

using namespace zorel::modFont;

namespace {

// One letter in all its spellings. The two plain columns differ for đ only: BezKvacica writes
// "dj", OcistiZaXml writes "d".
struct Slovo {
    const char16_t* unicode;
    const char* yu;
    const char* ascii;  // BezKvacica
    const char* xml;    // OcistiZaXml
    const char16_t* cirilica;
};

// Each lower-case sign lies 0x20 above its upper-case one in ASCII, just as letters do: "~" is
// 0x7E and "^" is 0x5E.
const Slovo slova[] = {
    {u"\u010D", "~", "c", "c", u"ч"},  {u"\u010C", "^", "C", "C", u"Ч"},
    {u"\u0107", "}", "c", "c", u"ћ"},  {u"\u0106", "]", "C", "C", u"Ћ"},
    {u"\u017E", "`", "z", "z", u"ж"},  {u"\u017D", "@", "Z", "Z", u"Ж"},
    {u"\u0111", "|", "dj", "d", u"ђ"}, {u"\u0110", "\\", "Dj", "D", u"Ђ"},
    {u"\u0161", "{", "s", "s", u"ш"},  {u"\u0160", "[", "S", "S", u"Ш"},
};

QString qs(const char16_t* t) { return QString::fromUtf16(t); }

}  // namespace

TEST(ModFontSlova, DesetSlovaUSvimOblicima) {
    for (const Slovo& s : slova) {
        SCOPED_TRACE(s.yu);
        const QString uni = qs(s.unicode), yu = QString::fromLatin1(s.yu);
        EXPECT_EQ(YuUWin(yu), uni);
        EXPECT_EQ(ZaPrikaz(yu), uni);
        EXPECT_EQ(WinUYu(uni), yu);
        EXPECT_EQ(UnicodeUWin(uni), uni);
        EXPECT_EQ(WinUUnicode(uni), uni);
        EXPECT_EQ(BezKvacica(yu), QString::fromLatin1(s.ascii));
        // BezKvacica replaces the signs only and passes a Unicode letter through, while
        // OcistiZaXml accepts both spellings.
        EXPECT_EQ(BezKvacica(uni), uni);
        EXPECT_EQ(OcistiZaXml(yu), QString::fromLatin1(s.xml));
        EXPECT_EQ(OcistiZaXml(uni), QString::fromLatin1(s.xml));
        EXPECT_EQ(LatinicaUCirilicuUnicode(yu), qs(s.cirilica));
    }
}

TEST(ModFontSlova, PovratniPut) {
    // A doubled backslash is one character, the sign for Đ. The text mixes the ten signs with
    // ordinary letters, digits and punctuation, which must survive the way there and back.
    const QString yu = QStringLiteral("~^}]`@|\\{[ Gre{ka, \\ur|evi}; a-z 0-9");
    const QString uni = YuUWin(yu);
    EXPECT_EQ(WinUYu(uni), yu);
    EXPECT_EQ(UnicodeUWin(WinUUnicode(uni)), uni);
    EXPECT_EQ(WinUUnicode(UnicodeUWin(uni)), uni);
    EXPECT_EQ(YuUWin(QStringLiteral("Gre{ka")), QStringLiteral("Gre\u0161ka"));
    // The conversion can't tell a sign from a letter code, so a real "@" turns into Ž. Text such
    // as a mail address must not go through it.
    EXPECT_EQ(YuUWin(QStringLiteral("pera@firma.rs")), QStringLiteral("pera\u017Dfirma.rs"));
}

TEST(ModFontAscii, BezKvacicaIOcistiZaXml) {
    EXPECT_EQ(BezKvacica(QStringLiteral("\\ur|evi}")), QStringLiteral("Djurdjevic"));
    EXPECT_EQ(OcistiZaXml(QStringLiteral("\\ur|evi}")), QStringLiteral("Durdevic"));
    EXPECT_EQ(OcistiZaXml(QStringLiteral("\u0110ur\u0111evi\u0107")), QStringLiteral("Durdevic"));
    // Markup signs and the comma are removed, not replaced, so the two blanks around "&" remain.
    // The next case shows the effect on a number: "1,5%" becomes "15%".
    EXPECT_EQ(OcistiZaXml(QStringLiteral("A & B, <C>")), QStringLiteral("A  B C"));
    EXPECT_EQ(OcistiZaXml(QStringLiteral("\"Mleko\" 1,5%")), QStringLiteral("Mleko 15%"));
}

TEST(ModFontCirilica, LatinicaUCirilicu) {
    // LJ, NJ and D with a ž sign each become one sign: Q, W and X. A pair with a small first and a
    // capital second letter stays as it is, as "nJ" does. The word plays no part, so "konjugacija"
    // is converted like any other.
    const struct {
        const char* ulaz;
        const char* izlaz;
    } slucajevi[] = {
        {"LJUBAV", "QUBAV"}, {"Ljubav", "Qubav"},
        {"NJIVA", "WIVA"},   {"Njiva", "Wiva"},
        {"D@EP", "XEP"},     {"D`ak", "Xak"},
        {"d`ep", "xep"},     {"konjugacija", "kowugacija"},
        {"polje", "poqe"},   {"d@ nJ lJ", "d@ nJ lJ"},
        {"NJNJLJ", "WWQ"},
    };
    for (const auto& s : slucajevi) {
        // A variable, not a temporary, because the function changes its argument as well as
        // returning the result; both are checked.
        QString t = QString::fromLatin1(s.ulaz);
        EXPECT_EQ(LatinicaUCirilicu(t), QString::fromLatin1(s.izlaz)) << s.ulaz;
        EXPECT_EQ(t, QString::fromLatin1(s.izlaz)) << s.ulaz;
    }
}

TEST(ModFontCirilica, UnicodeCirilica) {
    // The input spells the Cyrillic alphabet in order, one sign per letter, with Q, W and X for Љ,
    // Њ and Џ.
    const QString azbuka = LatinicaUCirilicuUnicode(
        QStringLiteral("ABVGD\\E@ZIJKLQMNWOPRST]UFHC^X[ abvgd|e`zijklqmnwoprst}ufhc~x{"));
    EXPECT_EQ(azbuka,
              QStringLiteral("АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ абвгдђежзијклљмнњопрстћуфхцчџш"));
    for (const QChar c : azbuka)  // no Latin look-alikes
        EXPECT_TRUE(c == u' ' || (c.unicode() >= 0x0400 && c.unicode() <= 0x045F))
            << int(c.unicode());
    EXPECT_EQ(LatinicaUCirilicuUnicode(QStringLiteral("Ljubav i D`ep, NJIVA")),
              QStringLiteral("Љубав и Џеп, ЊИВА"));
    // Digits and "Y" have no Cyrillic counterpart here and pass through unchanged.
    EXPECT_EQ(LatinicaUCirilicuUnicode(QStringLiteral("\\ur|evi} 2024 Y")),
              QStringLiteral("Ђурђевић 2024 Y"));
}

TEST(ModFontOstalo, SkiniVodeceZnakove) {
    // Only leading signs go, so "1000" keeps its zeros, and a text made up of nothing else becomes
    // empty. An empty sign strips nothing.
    const struct {
        const char* tekst;
        const char* znak;
        const char* izlaz;
    } slucajevi[] = {
        {"000120", "0", "120"}, {"0000", "0", ""}, {"1000", "0", "1000"},
        {"00", "", "00"},       {"", "0", ""},     {"  A", " ", "A"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(SkiniVodeceZnakove(QString::fromLatin1(s.tekst), QString::fromLatin1(s.znak)),
                  QString::fromLatin1(s.izlaz))
            << s.tekst << '/' << s.znak;
}

TEST(ModFontOstalo, PrazanTekst) {
    // Not const, since LatinicaUCirilicu writes to its argument. The check is isEmpty, so a null
    // and an empty string both pass.
    QString prazan;
    for (const QString& r : {UnicodeUWin(prazan), WinUUnicode(prazan), YuUWin(prazan),
                             WinUYu(prazan), BezKvacica(prazan), OcistiZaXml(prazan),
                             LatinicaUCirilicu(prazan), LatinicaUCirilicuUnicode(prazan),
                             SkiniVodeceZnakove(prazan, QStringLiteral("0")), ZaPrikaz(prazan)})
        EXPECT_TRUE(r.isEmpty());
}

// A source file stays within 1,500 lines and a function within 300, so that a file holds one
// idea and a long function reads as its named steps. A function is a block at namespace or class
// scope whose header has a parameter list; the lambdas inside it count as part of it, and the
// braced initializer of a table is not a function.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cctype>
#include <string>
#include <vector>

#include "data/Tekst.h"

namespace {

using zorel::s;

constexpr int kNajviseRedovaIzvora = 1500;
constexpr int kNajviseRedovaFunkcije = 300;

bool znakImena(char z) { return std::isalnum(static_cast<unsigned char>(z)) || z == '_'; }

// The identifier that ends just before `i`.
std::string imeIspred(const std::string& t, size_t i) {
    size_t k = i;
    while (k > 0 && znakImena(t[k - 1])) --k;
    return t.substr(k, i - k);
}

// The text with its comments, string, character and raw string literals and preprocessor lines
// turned to spaces; line breaks stay, so every position keeps its line.
std::string bezLiterala(const std::string& t) {
    std::string r = t;
    const auto isprazni = [&r](size_t od, size_t doKraja) {
        for (size_t j = od; j < doKraja && j < r.size(); ++j)
            if (r[j] != '\n') r[j] = ' ';
    };
    const size_t n = t.size();
    bool pocetakReda = true;  // only blanks since the last line break
    bool direktiva = false;   // in a preprocessor line (with its continuations)
    for (size_t i = 0; i < n;) {
        const char z = t[i];
        if (z == '\n') {
            if (i == 0 || t[i - 1] != '\\') direktiva = false;
            pocetakReda = true;
            ++i;
            continue;
        }
        if (z == '/' && i + 1 < n && (t[i + 1] == '/' || t[i + 1] == '*')) {
            size_t j = t[i + 1] == '/' ? t.find('\n', i) : t.find("*/", i + 2);
            j = j == std::string::npos ? n : (t[i + 1] == '/' ? j : j + 2);
            isprazni(i, j);
            i = j;
            continue;
        }
        const std::string prefiks = z == '"' || z == '\'' ? imeIspred(t, i) : std::string();
        const bool sirov = z == '"' && (prefiks == "R" || prefiks == "u8R" || prefiks == "uR" ||
                                        prefiks == "UR" || prefiks == "LR");
        // A quote opens a character literal unless it is a digit separator (1'000).
        const bool literal =
            z == '"' || (z == '\'' && (prefiks.empty() || prefiks == "u" || prefiks == "U" ||
                                       prefiks == "L" || prefiks == "u8"));
        if (literal) {
            size_t j;
            if (sirov) {
                const size_t zagrada = t.find('(', i);
                const std::string kraj =
                    ')' + t.substr(i + 1, zagrada == std::string::npos ? 0 : zagrada - i - 1) + '"';
                j = t.find(kraj, zagrada == std::string::npos ? i + 1 : zagrada);
                j = j == std::string::npos ? n : j + kraj.size();
            } else {
                j = i + 1;
                while (j < n && t[j] != z && t[j] != '\n') j += t[j] == '\\' ? 2 : 1;
                j = std::min(j + 1, n);
            }
            isprazni(i, j);
            pocetakReda = false;
            i = j;
            continue;
        }
        if (z == '#' && pocetakReda) direktiva = true;
        if (z != ' ' && z != '\t' && z != '\r') pocetakReda = false;
        if (direktiva) r[i] = ' ';
        ++i;
    }
    return r;
}

struct Funkcija {
    int red = 0;     // of its opening brace
    int redova = 0;  // from the opening to the closing brace's line
    QString zaglavlje;
};

// The functions of a source text.
std::vector<Funkcija> funkcijeIzvora(const std::string& izvor) {
    enum class Vrsta { Prostor, Klasa, Funkcija, Inicijalizator, Ostalo };
    struct Blok {
        Vrsta vrsta;
        int red;
        QString zaglavlje;
    };
    static const QRegularExpression prostor(s(R"((^|\s)(namespace\b|extern$))"));
    static const QRegularExpression klasa(s(R"(\b(class|struct|union|enum)\b[^()]*$)"));
    static const QRegularExpression funkcija(
        s(R"(\)\s*((const|volatile|noexcept|override|final|mutable|&|&&)\s*)*(->.*)?$)"));
    // A constructor's member initializer in braces: "X::X(int a) : b_{a}".
    static const QRegularExpression clanUBraci(s(R"(\)\s*(noexcept\s*)?:(?!:).*[\w>]$)"));
    static const QRegularExpression saInicijalizatorima(s(R"(\)\s*(noexcept\s*)?:(?!:))"));

    const std::string t = bezLiterala(izvor);
    std::vector<Blok> stek;
    std::vector<Funkcija> r;
    size_t poslednji = 0;               // just after the last ';', '{' or '}'
    bool posleInicijalizatora = false;  // a braced member initializer has just closed
    QString konstruktor;                // the header of the constructor it belongs to
    int red = 1;
    for (size_t i = 0; i < t.size(); ++i) {
        const char z = t[i];
        if (z == '\n') ++red;
        if (z != '{' && z != '}' && z != ';') continue;
        if (z == '{') {
            const QString h =
                QString::fromLatin1(t.data() + poslednji, qsizetype(i - poslednji)).simplified();
            Vrsta v;
            if (!stek.empty() && stek.back().vrsta != Vrsta::Prostor &&
                stek.back().vrsta != Vrsta::Klasa)
                v = Vrsta::Ostalo;
            else if (posleInicijalizatora && (h.isEmpty() || h.startsWith(u',')))
                v = !h.isEmpty() &&
                            (h.back().isLetterOrNumber() || h.back() == u'_' || h.back() == u'>')
                        ? Vrsta::Inicijalizator
                        : Vrsta::Funkcija;
            else if (prostor.match(h).hasMatch())
                v = Vrsta::Prostor;
            else if (klasa.match(h).hasMatch())
                v = Vrsta::Klasa;
            else if (clanUBraci.match(h).hasMatch())
                v = Vrsta::Inicijalizator;
            else if (funkcija.match(h).hasMatch() || saInicijalizatorima.match(h).hasMatch())
                v = Vrsta::Funkcija;
            else
                v = Vrsta::Ostalo;
            if (v == Vrsta::Inicijalizator && !posleInicijalizatora) konstruktor = h;
            stek.push_back({v, red, posleInicijalizatora ? konstruktor : h});
            posleInicijalizatora = false;
        } else if (z == '}') {
            if (!stek.empty()) {
                const Blok b = stek.back();
                stek.pop_back();
                if (b.vrsta == Vrsta::Funkcija) r.push_back({b.red, red - b.red + 1, b.zaglavlje});
                posleInicijalizatora = b.vrsta == Vrsta::Inicijalizator;
            }
        } else {
            posleInicijalizatora = false;
        }
        poslednji = i + 1;
    }
    return r;
}

int brojRedova(const QByteArray& tekst) {
    return int(tekst.count('\n')) + (tekst.isEmpty() || tekst.endsWith('\n') ? 0 : 1);
}

TEST(VelicinaIzvora, DatotekeIFunkcijeUGranicama) {
    const QDir koren(s(ZOREL_IZVORI));
    QStringList preduge;
    int izvora = 0, funkcija = 0;
    QDirIterator it(koren.path(), {s("*.cpp"), s("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString put = koren.relativeFilePath(it.next());
        // What a build generates (build*/, Testing/) and hidden folders are not the tree's.
        const QString prvi = put.section(u'/', 0, 0);
        if (prvi.startsWith(s("build")) || prvi == s("Testing") || put.startsWith(u'.') ||
            put.contains(s("/.")))
            continue;
        QFile f(koren.filePath(put));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << put.toStdString();
        const QByteArray tekst = f.readAll();
        ++izvora;
        const int redova = brojRedova(tekst);
        if (redova > kNajviseRedovaIzvora)
            preduge << put + s(": ") + QString::number(redova) + s(" lines");
        for (const Funkcija& fn : funkcijeIzvora(tekst.toStdString())) {
            ++funkcija;
            if (fn.redova > kNajviseRedovaFunkcije)
                preduge << put + u':' + QString::number(fn.red) + s(" ") + fn.zaglavlje.left(120) +
                               s(": ") + QString::number(fn.redova) + s(" lines");
        }
    }
    ASSERT_GT(izvora, 1000);
    ASSERT_GT(funkcija, 10000);  // the functions are recognised at all
    EXPECT_TRUE(preduge.isEmpty()) << "Over " << kNajviseRedovaIzvora << " lines a file or "
                                   << kNajviseRedovaFunkcije << " a function:\n"
                                   << preduge.join(u'\n').toStdString();
}

// The scan itself: braces in comments, literals and directives, tables and the lambdas of a
// function do not make functions; a constructor's body counts across braced initializers.
TEST(VelicinaIzvora, PrepoznajeFunkcije) {
    const std::string kod =
        "namespace a {\n"                        // 1
        "// } a brace in a comment {\n"          // 2
        "const char* const t = \"}{\";\n"        // 3
        "const Red tabela[] = {\n"               // 4
        "    {1, [](int x) { return x; }},\n"    // 5
        "};\n"                                   // 6
        "struct K : B {\n"                       // 7
        "    int m{0};\n"                        // 8
        "    K(int x) : B(x), m{x}, n{x} {\n"    // 9
        "        auto f = [](int y) {\n"         // 10
        "            return y;\n"                // 11
        "        };\n"                           // 12
        "    }\n"                                // 13
        "    void g() const {}\n"                // 14
        "};\n"                                   // 15
        "int f(int a) {\n"                       // 16
        "    const char z = '}';\n"              // 17
        "    const auto r = R\"x( } \" )x\";\n"  // 18
        "    /* { */ return 1'000 + u'{';\n"     // 19
        "}\n"                                    // 20
        "#define ZAGRADA {\\\n"                  // 21
        "  {\n"                                  // 22
        "auto h = [](int b) -> int {\n"          // 23
        "    return b;\n"                        // 24
        "};\n"                                   // 25
        "}  // namespace a\n";                   // 26
    QStringList nadjeno;
    for (const Funkcija& f : funkcijeIzvora(kod))
        nadjeno << QString::number(f.red) + u'+' + QString::number(f.redova) + u' ' + f.zaglavlje;
    EXPECT_EQ(nadjeno, (QStringList{s("9+5 K(int x) : B(x), m"), s("14+1 void g() const"),
                                    s("16+5 int f(int a)"), s("23+3 auto h = [](int b) -> int")}))
        << nadjeno.join(u'\n').toStdString();
    EXPECT_EQ(brojRedova("a\nb\n"), 2);
    EXPECT_EQ(brojRedova("a\nb"), 2);
}

}  // namespace

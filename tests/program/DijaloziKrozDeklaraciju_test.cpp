// Document dialogs bind their fields through their document's declaration: every *_Det.cpp of
// the document folders calls the kit (forma::) over a declaration, and sets or reads none of
// that declaration's controls by hand (a text, a date, a time, a check on the control itself).
// The dialogs not moved yet stand on a named list with the reason; one that binds leaves it.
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

// The dialogs that still move their fields by hand, with the reason.
const QHash<QString, QString>& izuzeti() {
    static const QHash<QString, QString> d{
        {s("purchasing/knjiga/F_Ur_Tip_Det.cpp"), s("a code-list card, no document")},
        {s("stock/lokacije/F_ZLG_Det.cpp"), s("a location card, no document")},
        {s("production/sifarnici/F_Operacije_Det.cpp"), s("a code-list card, no document")},
    };
    return d;
}

QString tekstFajla(const QString& put) {
    QFile f(put);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The text from `od` to the end of its block (a line starting with `kraj`).
QString teloBloka(const QString& tekst, qsizetype od, const QString& kraj) {
    const qsizetype k = tekst.indexOf(kraj, od);
    return tekst.mid(od, k < 0 ? -1 : k - od);
}

// The declarations of a source text: each span's (and each array's) bound controls, those of
// a function that makes one (a declaration per kind), and those of a function that gives one,
// the union of the declarations already known that its body names (the texts are read again
// until every such function is known).
void dodajDeklaracije(const QString& tekst, QHash<QString, QSet<QString>>& deklaracije) {
    static const QRegularExpression niz(s(R"(dokument::Polje<[\w:]+>\s+(k\w+)\[\]\s*=\s*\{)"));
    static const QRegularExpression kontrola(s(R"re(\.kontrola\s*=\s*"(\w+)")re"));
    static const QRegularExpression raspon(
        s(R"(std::span<const dokument::Polje<[\w:]+>>\s*(k\w+)\s*[({]\s*(k\w+)\s*[)}])"));
    static const QRegularExpression tvorac(
        s(R"(\nstd::vector<dokument::Polje<[\w:]+>>\s+(\w+)\s*\([^)]*\)\s*\{)"));
    static const QRegularExpression davalac(
        s(R"(\nstd::span<const dokument::Polje<[\w:]+>>\s+(?:\w+::)?(\w+)\s*\([^)]*\)\s*)"
          R"((?:const\s*)?\{)"));
    static const QRegularExpression ime(s(R"(\b\w+\b)"));
    QHash<QString, QSet<QString>> nizovi;
    for (auto m = niz.globalMatch(tekst); m.hasNext();) {
        const auto n = m.next();
        QSet<QString>& k = nizovi[n.captured(1)];
        for (auto c = kontrola.globalMatch(teloBloka(tekst, n.capturedEnd(), s("\n};")));
             c.hasNext();)
            k.insert(c.next().captured(1));
        deklaracije[n.captured(1)] += k;
    }
    for (auto m = raspon.globalMatch(tekst); m.hasNext();) {
        const auto r = m.next();
        deklaracije[r.captured(1)] += nizovi.value(r.captured(2));
    }
    for (auto m = tvorac.globalMatch(tekst); m.hasNext();) {
        const auto n = m.next();
        QSet<QString>& k = deklaracije[n.captured(1)];
        for (auto c = kontrola.globalMatch(teloBloka(tekst, n.capturedEnd(), s("\n}")));
             c.hasNext();)
            k.insert(c.next().captured(1));
    }
    for (auto m = davalac.globalMatch(tekst); m.hasNext();) {
        const auto d = m.next();
        QSet<QString> k;
        bool zna = false;
        const QString telo = teloBloka(tekst, d.capturedEnd(), s("\n}"));
        for (auto i = ime.globalMatch(telo); i.hasNext();) {
            const QString n = i.next().captured(0);
            if (n == d.captured(1) || !deklaracije.contains(n)) continue;
            k += deklaracije.value(n);
            zna = true;
        }
        if (zna) deklaracije[d.captured(1)] += k;
    }
}

// The declarations a dialog binds through the kit (the first known name in a forma:: call).
QSet<QString> vezaneDeklaracije(const QString& tekst,
                                const QHash<QString, QSet<QString>>& deklaracije) {
    static const QRegularExpression poziv(s(R"(\bforma::\w+\s*\(([^;]*))"));
    // A declaration by name, or the function that gives one.
    static const QRegularExpression ime(s(R"(\bk[A-Z]\w*\b|\b\w+(?=\s*\())"));
    QSet<QString> v;
    for (auto m = poziv.globalMatch(tekst); m.hasNext();)
        for (auto i = ime.globalMatch(m.next().captured(1)); i.hasNext();) {
            const QString k = i.next().captured(0);
            if (deklaracije.contains(k)) {
                v.insert(k);
                break;
            }
        }
    return v;
}

// The places where a text sets or reads one of `kontrole` on the control itself, as
// "line: text".
QStringList rucniPotezi(const QString& tekst, const QSet<QString>& kontrole) {
    QStringList nadjeno;
    for (const QString& k : kontrole) {
        const QRegularExpression potez(
            s(R"(\b)") + QRegularExpression::escape(k) +
            s(R"(\s*->\s*(setText|text|setPlainText|toPlainText|setDate|date|setDateTime|)"
              R"(dateTime|setTime|time|setChecked|isChecked|setCheckState|checkState|clear|)"
              R"(setValue|value)\s*\()"));
        for (auto m = potez.globalMatch(tekst); m.hasNext();) {
            const auto p = m.next();
            const qsizetype red = tekst.left(p.capturedStart()).count(u'\n') + 1;
            nadjeno << QString::number(red) + s(": ") + p.captured(0);
        }
    }
    nadjeno.sort();
    return nadjeno;
}

// Why a dialog fails the rule; empty when it binds through its declaration.
QString prekrsaj(const QString& tekst, const QHash<QString, QSet<QString>>& deklaracije) {
    const QSet<QString> vezane = vezaneDeklaracije(tekst, deklaracije);
    if (vezane.isEmpty()) return s("binds no declaration");
    QSet<QString> kontrole;
    for (const QString& d : vezane) kontrole += deklaracije.value(d);
    const QStringList potezi = rucniPotezi(tekst, kontrole);
    return potezi.isEmpty() ? QString() : s("moves by hand:\n  ") + potezi.join(s("\n  "));
}

TEST(DijaloziKrozDeklaraciju, SviDijaloziDokumenataVezuKrozDeklaraciju) {
    const QDir koren(s(ZOREL_IZVORI));
    QHash<QString, QSet<QString>> deklaracije;
    QStringList tekstovi;
    for (const char* folder :
         {"masterdata", "stock", "sales", "purchasing", "finance", "production", "retail"}) {
        QDirIterator it(koren.filePath(s(folder)), {s("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) tekstovi << tekstFajla(it.next());
    }
    // A function that gives another's declaration is known once that one is.
    for (int krug = 0; krug < 3; ++krug)
        for (const QString& t : tekstovi) dodajDeklaracije(t, deklaracije);
    ASSERT_GT(deklaracije.size(), 30);

    int dijaloga = 0;
    QSet<QString> vidjeni;
    QStringList greske;
    for (const char* folder : {"sales", "purchasing", "stock", "retail", "production", "finance"}) {
        QDirIterator it(koren.filePath(s(folder)), {s("*_Det.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString put = koren.relativeFilePath(it.next());
            ++dijaloga;
            vidjeni.insert(put);
            const QString zasto = prekrsaj(tekstFajla(koren.filePath(put)), deklaracije);
            const bool izuzet = izuzeti().contains(put);
            if (!izuzet && !zasto.isEmpty()) greske << put + s(": ") + zasto;
            // A dialog that binds leaves the list.
            if (izuzet && zasto.isEmpty()) greske << put + s(": binds now; take it off the list");
        }
    }
    EXPECT_GE(dijaloga, 50);
    EXPECT_TRUE(greske.isEmpty()) << greske.join(u'\n').toStdString();
    for (const QString& d : izuzeti().keys())
        EXPECT_TRUE(vidjeni.contains(d)) << "not a dialog any more: " << d.toStdString();
}

// The scan itself, over a small declaration and the dialog texts it accepts or refuses.
TEST(DijaloziKrozDeklaraciju, Provera) {
    QHash<QString, QSet<QString>> deklaracije;
    dodajDeklaracije(s("const dokument::Polje<Z> kPoljaZ[] = {\n"
                       "    {.kolona = \"Z_Red_Br\", .kontrola = \"txtRbr\"},\n"
                       "    {.kolona = \"Z_Datum\", .kontrola = \"dtpDatum\"},\n"
                       "    {.kolona = \"Z_PDV\", .kontrola = \"chkPDV\"},\n"
                       "    {.kolona = \"Z_Napomena\"},\n"
                       "};\n"
                       "const std::span<const dokument::Polje<Z>> kZ(kPoljaZ);\n"),
                     deklaracije);
    EXPECT_EQ(deklaracije.value(s("kZ")), (QSet<QString>{s("txtRbr"), s("dtpDatum"), s("chkPDV")}));

    struct Slucaj {
        const char* tekst;
        bool ispravan;
    };
    const Slucaj slucajevi[] = {
        {"forma::prikazi(*this, kZ, z);\nforma::procitaj(*this, kZ, z);", true},
        // A check of what is typed goes through the declaration.
        {"forma::procitaj(*this, kZ, z);\nif (forma::otkucano(*this, kZ, \"Z_Red_Br\") == x)",
         true},
        // Controls the declaration does not bind, and longer names, are the dialog's own.
        {"forma::prikazi(*this, kZ, z);\ntxtVrednost->setText(v);\ntxtRbrKalk->setText(v);", true},
        {"forma::prikazi(*this, kZ, z);\ntxtRbr->setEnabled(false);\nchkPDV->hide();", true},
        {"txtRbr->setText(QString::number(z.redBr));", false},
        {"forma::prikazi(*this, kZ, z);\nz.redBr = txtRbr->text().toInt();", false},
        {"forma::prikazi(*this, kZ, z);\ndtpDatum->setDate(Sat::danas());", false},
        {"forma::prikazi(*this, kZ, z);\nz.pdv = chkPDV -> isChecked();", false},
        {"forma::prikazi(*this, kZ, z);\ntxtRbr->clear();", false},
        // A kit call over no known declaration binds nothing.
        {"forma::prikazi(*this, kDrugi, z);", false},
        {"lblVrednost->setText(v);", false},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(prekrsaj(s(c.tekst), deklaracije).isEmpty(), c.ispravan) << c.tekst;
    EXPECT_EQ(
        rucniPotezi(s("a;\ntxtRbr->setText(x);\ndtpDatum->date();"), {s("txtRbr"), s("dtpDatum")}),
        (QStringList{s("2: txtRbr->setText("), s("3: dtpDatum->date(")}));

    // A declaration made per kind by a function, and given to a dialog by another function.
    const QString poVrsti =
        s("\nstd::vector<dokument::Polje<T>> napraviPolja(const V& v) {\n"
          "    std::vector<dokument::Polje<T>> p{{.kolona = \"T_Datum\", .kontrola = "
          "\"dtpDatum\"}};\n"
          "    if (v.x) p.push_back({.kolona = \"T_X\", .kontrola = \"chkX\"});\n"
          "    return p;\n}\n"
          "\nstd::span<const dokument::Polje<T>> Dijalog::polja() const {\n"
          "    return napraviPolja(v_);\n}\n");
    QHash<QString, QSet<QString>> vrste;
    for (int krug = 0; krug < 2; ++krug) dodajDeklaracije(poVrsti, vrste);
    EXPECT_EQ(vrste.value(s("polja")), (QSet<QString>{s("dtpDatum"), s("chkX")}));
    const Slucaj slucajeviVrsta[] = {
        {"forma::procitaj(*this, polja(), z, {\"txtRbr\"});", true},
        {"forma::procitaj(*this, polja(), z);\nchkX->setChecked(false);", false},
        {"forma::procitaj(*this, drugaPolja(), z);", false},
    };
    for (const Slucaj& c : slucajeviVrsta)
        EXPECT_EQ(prekrsaj(s(c.tekst), vrste).isEmpty(), c.ispravan) << c.tekst;
}

}  // namespace

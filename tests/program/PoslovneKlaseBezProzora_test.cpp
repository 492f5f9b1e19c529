// Business classes and procedures run headless: a cls* file or a procedures* file of a business
// folder or of core includes no Qt Widgets header and no header of ui/, except the headless
// ones listed here. Windows are the forms' and the print files' business; a class reaches the
// user through core's message handler or hands its list to the caller. Nor does a class, a
// procedure or a posting of a business folder open a window or ask a question: the screen asks
// before and passes the answer, or shows what the class gave back.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <initializer_list>

#include "data/Tekst.h"

namespace {

using zorel::s;

// Headers under ui/ that open no window, with the reason.
const QHash<QString, QString>& dozvoljeniUi() {
    static const QHash<QString, QString> d{
        {s("ui/admin/katalog/Katalog.h"),
         s("the database's own catalogue, read through QtSql; no widget")},
    };
    return d;
}

// A header of the widget modules: QtWidgets/..., QtPrintSupport/..., or a widget class.
bool jeWidgetZaglavlje(const QString& ukljucenje) {
    static const QRegularExpression modul(s(R"(^(QtWidgets|QtPrintSupport)(/|$))"));
    static const QRegularExpression klasa(s(R"(^Q\w*(Widget|Dialog|Edit|Button)$)"));
    static const QSet<QString> klase{s("QApplication"),    s("QMainWindow"),       s("QMessageBox"),
                                     s("QComboBox"),       s("QCheckBox"),         s("QSpinBox"),
                                     s("QDoubleSpinBox"),  s("QGroupBox"),         s("QLabel"),
                                     s("QTableView"),      s("QTreeView"),         s("QListView"),
                                     s("QHeaderView"),     s("QAbstractItemView"), s("QMenu"),
                                     s("QMenuBar"),        s("QToolBar"),          s("QStatusBar"),
                                     s("QScrollArea"),     s("QSplitter"),         s("QFrame"),
                                     s("QStyle"),          s("QCompleter"),        s("QBoxLayout"),
                                     s("QVBoxLayout"),     s("QHBoxLayout"),       s("QGridLayout"),
                                     s("QFormLayout"),     s("QStackedLayout"),    s("QPrinter"),
                                     s("QSystemTrayIcon"), s("QDialogButtonBox")};
    if (modul.match(ukljucenje).hasMatch()) return true;
    const QString ime = ukljucenje.section(u'/', -1).section(u'.', 0, 0);
    return klase.contains(ime) || klasa.match(ime).hasMatch();
}

// A business file: cls* or procedures* (.cpp, .h).
bool jePoslovniFajl(const QString& ime) {
    return ime.startsWith(s("cls")) || ime.startsWith(s("procedures"));
}

// The includes of one text that break the rule, as "line: text".
QStringList zabranjenaUkljucenja(const QString& tekst) {
    static const QRegularExpression ukljucenje(s(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"),
                                               QRegularExpression::MultilineOption);
    QStringList nadjeno;
    for (auto m = ukljucenje.globalMatch(tekst); m.hasNext();) {
        const auto p = m.next();
        const QString put = p.captured(1);
        const bool ui = put.startsWith(s("ui/")) && !dozvoljeniUi().contains(put);
        if (!ui && !jeWidgetZaglavlje(put)) continue;
        const qsizetype red = tekst.left(p.capturedStart()).count(u'\n') + 1;
        nadjeno << QString::number(red) + s(": ") + p.captured(0).trimmed();
    }
    return nadjeno;
}

// The sources (.cpp, .h) below the folders that `izbor` takes, by their path from the tree's
// root, with their texts; a file that cannot be read fails the test.
QMap<QString, QString> izvori(std::initializer_list<const char*> folderi,
                              bool (*izbor)(const QString&)) {
    QMap<QString, QString> v;
    for (const char* folder : folderi) {
        QDirIterator it(s(ZOREL_IZVORI) + u'/' + s(folder), {s("*.cpp"), s("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!izbor(it.fileName())) continue;
            QFile f(it.filePath());
            if (!f.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << f.fileName().toStdString();
                continue;
            }
            v.insert(QDir(s(ZOREL_IZVORI)).relativeFilePath(f.fileName()),
                     QString::fromUtf8(f.readAll()));
        }
    }
    return v;
}

TEST(PoslovneKlaseBezProzora, NijednoWidgetNiUiZaglavlje) {
    QSet<QString> upotrebljeni;
    QStringList nadjeno;
    const QMap<QString, QString> fajlovi =
        izvori({"core", "masterdata", "stock", "ledger", "sales", "purchasing", "finance",
                "production", "retail", "payroll", "assets", "exchange", "reports"},
               jePoslovniFajl);
    for (auto i = fajlovi.begin(); i != fajlovi.end(); ++i) {
        for (const QString& d : dozvoljeniUi().keys())
            if (i.value().contains(u'"' + d + u'"')) upotrebljeni.insert(d);
        for (const QString& n : zabranjenaUkljucenja(i.value())) nadjeno << i.key() + u':' + n;
    }
    EXPECT_GT(fajlovi.size(), 200);
    EXPECT_TRUE(nadjeno.isEmpty()) << nadjeno.join(u'\n').toStdString();
    // An exception nobody needs any more leaves the list.
    for (const QString& d : dozvoljeniUi().keys())
        EXPECT_TRUE(upotrebljeni.contains(d)) << d.toStdString();
}

// Business files that still open a window, with the reason.
const QHash<QString, QString>& dozvoljeniProzori() {
    static const QHash<QString, QString> d{
        {s("purchasing/ulazne/clsZur.cpp"),
         s("the invoice kind is chosen inside the calculation's write transaction; it moves with "
           "the postings that refuse what they cannot book")},
    };
    return d;
}

// A posting, a procedure or a class of a business folder; forms and their postings are not.
bool jePoslovniIzvor(const QString& ime) {
    if (ime.startsWith(s("F_")) || ime.startsWith(s("frm"))) return false;
    return jePoslovniFajl(ime) || ime.contains(s("Knjizenje"));
}

// The window calls of one text, as "line: text": a form made by name, a modal form, a chooser,
// a message box, the offer to open a voucher, or a message of a question kind (3 yes/no, 5
// yes/no/cancel). Comments do not count.
QStringList prozori(const QString& tekst) {
    static const QRegularExpression poziv(
        s(R"(Modalno::|NapraviFormu|PrikaziIzbor|izbori::Prikazi\b|QMessageBox|)"
          R"(FinansijskoKnjizenje::Odluci\b|PrikaziPoruku\(\s*[35]\s*,)"));
    static const QRegularExpression komentar(s(R"(//[^\n]*)"));
    QString bezKomentara = tekst;
    bezKomentara.replace(komentar, QString());
    QStringList nadjeno;
    for (auto m = poziv.globalMatch(bezKomentara); m.hasNext();) {
        const auto p = m.next();
        const qsizetype pocetak = bezKomentara.lastIndexOf(u'\n', p.capturedStart()) + 1;
        const qsizetype kraj = bezKomentara.indexOf(u'\n', p.capturedStart());
        const qsizetype red = bezKomentara.left(p.capturedStart()).count(u'\n') + 1;
        nadjeno << QString::number(red) + s(": ") +
                       bezKomentara.mid(pocetak, kraj < 0 ? -1 : kraj - pocetak).trimmed();
    }
    return nadjeno;
}

TEST(PoslovneKlaseBezProzora, NijedanProzorNiPitanje) {
    QSet<QString> upotrebljeni;
    QStringList nadjeno;
    const QMap<QString, QString> fajlovi =
        izvori({"stock", "ledger", "sales", "purchasing", "production", "finance", "retail",
                "exchange", "payroll", "masterdata"},
               jePoslovniIzvor);
    for (auto i = fajlovi.begin(); i != fajlovi.end(); ++i) {
        const QStringList uFajlu = prozori(i.value());
        if (uFajlu.isEmpty()) continue;
        if (dozvoljeniProzori().contains(i.key())) {
            upotrebljeni.insert(i.key());
            continue;
        }
        for (const QString& n : uFajlu) nadjeno << i.key() + u':' + n;
    }
    EXPECT_GT(fajlovi.size(), 300);
    EXPECT_TRUE(nadjeno.isEmpty()) << nadjeno.join(u'\n').toStdString();
    for (const QString& d : dozvoljeniProzori().keys())
        EXPECT_TRUE(upotrebljeni.contains(d)) << d.toStdString();
}

// The scan itself: what it refuses and what it lets through.
TEST(PoslovneKlaseBezProzora, Provera) {
    struct SlucajUkljucenja {
        const char* tekst;
        int zabranjenih;
    };
    const SlucajUkljucenja slucajevi[] = {
        {"#include <QWidget>", 1},
        {"#include <QtWidgets/QDialog>", 1},
        {"#include <QMessageBox>\n#include <QFileDialog>\n#include <QLineEdit>", 3},
        {"#include <QtPrintSupport/QPrinter>", 1},
        {"  #  include \"ui/dijalozi/Izbori.h\"", 1},
        {"#include \"ui/forma/modRs.h\"", 1},
        {"#include \"ui/admin/katalog/Katalog.h\"", 0},
        {"#include <QString>\n#include <QStringView>\n#include <QDateTime>", 0},
        {"#include \"core/Modalno.h\"\n#include \"data/Formatiranje.h\"", 0},
        {"#include \"masterdata/ui/x.h\"", 0},
        {"// #include <QWidget> in a comment line is not an include\n", 0},
    };
    for (const SlucajUkljucenja& c : slucajevi)
        EXPECT_EQ(zabranjenaUkljucenja(s(c.tekst)).size(), c.zabranjenih) << c.tekst;
    EXPECT_TRUE(jePoslovniFajl(s("clsZir_Knjizenje.cpp")));
    EXPECT_TRUE(jePoslovniFajl(s("procedures_stavke.cpp")));
    EXPECT_FALSE(jePoslovniFajl(s("F_Ir_Lista.cpp")));
    EXPECT_FALSE(jePoslovniFajl(s("StampaKalkulacijeIR.cpp")));
    EXPECT_TRUE(jePoslovniIzvor(s("FinansijskoKnjizenje.cpp")));
    EXPECT_TRUE(jePoslovniIzvor(s("clsZPS.h")));
    EXPECT_FALSE(jePoslovniIzvor(s("F_Zak_Lista_Knjizenje.cpp")));
    EXPECT_FALSE(jePoslovniIzvor(s("RegistarTrebovanja.cpp")));
    struct SlucajProzora {
        const char* tekst;
        int prozora;
    };
    const SlucajProzora prozoriSlucajevi[] = {
        {"Modalno::PrikaziModalno(f.get());", 1},
        {"std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(\"F_Zlg_Izbor\")));", 1},
        {"izbori::Prikazi(b);", 1},
        {"QMessageBox::question(nullptr, a, b);", 1},
        {"modOpsti::PrikaziPoruku(3, 3, naslov, pitanje)", 1},
        {"modOpsti::PrikaziPoruku(\n    5, 3, naslov,\n    pitanje)", 1},
        {"modOpsti::PrikaziPoruku(4, 4, naslov, greska);\nPrikaziPoruku(1, 1, a, b);", 0},
        {"modOpsti::PrikaziPoruku(13, 3, naslov, tekst);", 0},
        {"izbori::Prikazivanje x;\n// Modalno::PrikaziModalno(f) in a comment\n", 0},
        {"int a = 1;\nModalno::PrikaziModalno(f);  // the chooser", 1},
        {"modMetod::PrikaziIzbor(s(\"F_Komitenti_Izbor\"))", 1},
        {"FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);", 1},
        {"return FinansijskoKnjizenje::Odluka{};", 0},
    };
    for (const SlucajProzora& c : prozoriSlucajevi)
        EXPECT_EQ(prozori(s(c.tekst)).size(), c.prozora) << c.tekst;
    EXPECT_EQ(prozori(s("a;\nb;\n  izbori::Prikazi(o);\n")),
              QStringList{s("3: izbori::Prikazi(o);")});
}

}  // namespace

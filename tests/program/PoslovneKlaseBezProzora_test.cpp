// Business classes and procedures run headless: a cls* file or a procedures* file of a business
// folder or of core includes no Qt Widgets header and no header of ui/, except the headless
// ones listed here. Windows are the forms' and the print files' business; a class reaches the
// user through core's message, modal and choice handlers or hands its list to the caller.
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

TEST(PoslovneKlaseBezProzora, NijednoWidgetNiUiZaglavlje) {
    int fajlova = 0;
    QSet<QString> upotrebljeni;
    QStringList nadjeno;
    for (const char* folder :
         {"core", "masterdata", "stock", "ledger", "sales", "purchasing", "finance", "production",
          "retail", "payroll", "assets", "exchange", "reports"}) {
        QDirIterator it(s(ZOREL_IZVORI) + u'/' + s(folder), {s("*.cpp"), s("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!jePoslovniFajl(it.fileName())) continue;
            QFile f(it.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            const QString tekst = QString::fromUtf8(f.readAll());
            ++fajlova;
            for (const QString& d : dozvoljeniUi().keys())
                if (tekst.contains(u'"' + d + u'"')) upotrebljeni.insert(d);
            const QString put = QDir(s(ZOREL_IZVORI)).relativeFilePath(f.fileName());
            for (const QString& n : zabranjenaUkljucenja(tekst)) nadjeno << put + u':' + n;
        }
    }
    EXPECT_GT(fajlova, 200);
    EXPECT_TRUE(nadjeno.isEmpty()) << nadjeno.join(u'\n').toStdString();
    // An exception nobody needs any more leaves the list.
    for (const QString& d : dozvoljeniUi().keys())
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
}

}  // namespace

// Cells typed the Serbian way whatever the desktop: numbers with a comma or a point, dates
// dd.MM.yyyy or empty; what is no value of the field never reaches the set.
#include "ui/forma/UrednikCelija.h"

#include "tests/support/KucanjeUCeliju.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace zorel {
namespace {

RecordSet kursevi() {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Kurs"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Datum"), AdoTip::adDBTimeStamp, 8},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Aktivan"), AdoTip::adBoolean, 2}});
    rs.dodajRed(
        {1, 117.2345, QDateTime(QDate(2026, 5, 4), QTime(0, 0)), QStringLiteral("Evro"), true});
    rs.dodajRed({2, QVariant(), QVariant(), QVariant(), false});
    rs.zavrsiUcitavanje();
    return rs;
}

// The desktop's locale for the test, restored after it.
class Lokal : public ::testing::Test {
  protected:
    void TearDown() override { QLocale::setDefault(stari_); }
    QLocale stari_;
};

TEST(Unos, BrojeviIDatumi) {
    const std::pair<const char*, std::optional<double>> brojevi[] = {
        {"117,2345", 117.2345}, {"117.2345", 117.2345},
        {" -1,5 ", -1.5},       {"1.234,5", 1234.5},
        {"12", 12.0},           {"12x", std::nullopt},
        {"", std::nullopt},     {"1,2,3", std::nullopt},
        {"inf", std::nullopt},  {"1.234.5", std::nullopt},
    };
    for (const auto& [tekst, broj] : brojevi)
        EXPECT_EQ(unos::Broj(QString::fromLatin1(tekst)), broj) << tekst;
    const std::pair<const char*, QDate> datumi[] = {
        {"04.05.2026", QDate(2026, 5, 4)},
        {"4.5.2026", QDate(2026, 5, 4)},
        {"04.05.2026.", QDate(2026, 5, 4)},
        {"32.05.2026", QDate()},
        {"", QDate()},
        {"2026-05-04", QDate()},
    };
    for (const auto& [tekst, datum] : datumi)
        EXPECT_EQ(unos::Datum(QString::fromLatin1(tekst)), datum) << tekst;
}

// Whatever the desktop's decimal mark, typed text is read by the field's type; a text that is
// no value of the field is refused, told to the grid's owner, and the cell keeps its value.
TEST_F(Lokal, ModelCitaTekstPoTipuPolja) {
    struct Slucaj {
        int kolona;
        const char* tekst;
        bool prima;
        QVariant posle;
    };
    const QVariant kurs(117.2345), datum(QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
    const Slucaj slucajevi[] = {
        {1, "12x", false, kurs},
        {1, "117,5", true, 117.5},
        {1, "117.25", true, 117.25},
        {1, "", true, QVariant()},
        {0, "12,5", false, 1},
        {0, "7", true, qlonglong(7)},
        {2, "31.02.2026", false, datum},
        {2, "1.6.2026", true, QDateTime(QDate(2026, 6, 1), QTime(0, 0))},
        {2, "", true, QVariant()},
        {3, "12x", true, QStringLiteral("12x")},
    };
    for (const QLocale& desktop :
         {QLocale(QLocale::English, QLocale::UnitedStates), SrpskiLokal()}) {
        QLocale::setDefault(desktop);
        for (const Slucaj& s : slucajevi) {
            SCOPED_TRACE(testing::Message() << desktop.name().toStdString() << " " << s.kolona
                                            << " '" << s.tekst << "'");
            RecordSetModel m(kursevi());
            m.setIzmenljivaPolja({QStringLiteral("Id"), QStringLiteral("Kurs"),
                                  QStringLiteral("Datum"), QStringLiteral("Naziv")});
            int gresaka = 0;
            QObject::connect(&m, &RecordSetModel::greskaPodatka, [&](int red, int kolona) {
                EXPECT_EQ(red, 0);
                EXPECT_EQ(kolona, s.kolona);
                ++gresaka;
            });
            EXPECT_EQ(m.setData(m.index(0, s.kolona), QString::fromLatin1(s.tekst)), s.prima);
            EXPECT_EQ(gresaka, s.prima ? 0 : 1);  // a refused text is told once
            EXPECT_EQ(m.index(0, s.kolona).data(Qt::EditRole), s.posle);
            if (!s.posle.isValid()) {
                EXPECT_TRUE(m.recordSet().value(s.kolona).isNull());
            }
        }
    }
}

// The grid's editors: a number cell opens with all its decimals and takes only a number; an
// empty number or date cell still opens a number or date editor; a truth column is a check box.
TEST_F(Lokal, UredniciCelijaPoTipuKolone) {
    PostaviLokal();
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale().monthName(12), QStringLiteral("decembar"));
    EXPECT_EQ(QLocale().dayName(4), QStringLiteral("četvrtak"));

    RecordSetModel m(kursevi());
    m.setIzmenljivaPolja(
        {QStringLiteral("Kurs"), QStringLiteral("Datum"), QStringLiteral("Naziv")});
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&m);
    QTableView grid;
    grid.setModel(&proxy);
    UrednikCelija::postavi(&grid);
    grid.show();
    const auto urednik = [&](int red, int kolona) {
        const QModelIndex i = proxy.index(red, kolona);
        grid.setCurrentIndex(i);
        grid.edit(i);
        for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return static_cast<QLineEdit*>(nullptr);
    };
    const auto potvrdi = [&](QLineEdit* e) {
        QMetaObject::invokeMethod(grid.itemDelegate(), "commitData", Q_ARG(QWidget*, e));
        QMetaObject::invokeMethod(grid.itemDelegate(), "closeEditor", Q_ARG(QWidget*, e));
    };

    QLineEdit* e = urednik(0, 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text(), QStringLiteral("117,2345"));
    QString t = QStringLiteral("12x");
    int p = 0;
    EXPECT_EQ(e->validator()->validate(t, p), QValidator::Invalid);
    potvrdi(e);  // opened and saved unchanged: the rate keeps its decimals
    EXPECT_EQ(m.recordSet().value(1), QVariant(117.2345));

    e = urednik(1, 1);
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->validator());
    e->setText(QStringLiteral("0.5"));
    potvrdi(e);
    EXPECT_EQ(m.index(1, 1).data(Qt::EditRole), QVariant(0.5));

    e = urednik(0, 2);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text(), QStringLiteral("04.05.2026"));
    e->clear();
    potvrdi(e);
    EXPECT_TRUE(m.recordSet().value(2).isNull());

    // Truth values: a check box, no text.
    EXPECT_EQ(m.index(0, 4).data(Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_EQ(m.index(1, 4).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_EQ(m.index(0, 4).data().toString(), QString());
    EXPECT_FALSE(m.index(0, 1).data(Qt::CheckStateRole).isValid());
}

// Typed key by key into the grid's cells, under the program's locale: thousands points and the
// decimal comma as a field reads them; what is no value is refused with a message, the cell
// keeping its value, and a whole-number cell takes no letter.
TEST(UnosUCeliju, KucanoPoTasterima) {
    test::SrpskiLokalUTestu srpski;
    struct Slucaj {
        int kolona;
        const char* kucano;
        QVariant posle;  // invalid: the cell keeps its value, with a message
    };
    const Slucaj slucajevi[] = {
        {1, "1.234,50", 1234.5},
        {1, "1.234,5", 1234.5},
        {1, "-1.000,05", -1000.05},
        {1, "12.5", 12.5},
        {1, "117,2345", 117.2345},
        {1, "1.23,4", QVariant()},
        {1, "1.2345,6", QVariant()},
        {1, "1,2,3", QVariant()},  // the second comma is typed and refused on leaving
        {0, "3O", qlonglong(3)},   // the letter is not typed
        {0, "1.000", qlonglong(1000)},
        {2, "15031990", QDateTime(QDate(1990, 3, 15), QTime(0, 0))},
        {2, "15.3.90", QDateTime(QDate(1990, 3, 15), QTime(0, 0))},
        {2, "04.01.3112", QVariant()},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(testing::Message() << s.kolona << " '" << s.kucano << "'");
        test::TestRukovalac poruke;
        RecordSetModel m(kursevi());
        m.setIzmenljivaPolja(
            {QStringLiteral("Id"), QStringLiteral("Kurs"), QStringLiteral("Datum")});
        const QVariant bilo = m.index(0, s.kolona).data(Qt::EditRole);
        QTableView grid;
        grid.setModel(&m);
        UrednikCelija::postavi(&grid);
        grid.show();
        ASSERT_TRUE(test::KucajUCeliju(&grid, m.index(0, s.kolona), QLatin1String(s.kucano)));
        const QVariant posle = m.index(0, s.kolona).data(Qt::EditRole);
        if (s.posle.isValid()) {
            EXPECT_TRUE(poruke.poruke.empty());
            if (s.posle.typeId() == QMetaType::Double) {
                EXPECT_NEAR(posle.toDouble(), s.posle.toDouble(), 1e-9);
            } else {
                EXPECT_EQ(posle, s.posle);
            }
        } else {
            EXPECT_EQ(posle, bilo);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_TRUE(poruke.poruke[0].tekst.contains(QLatin1String(s.kucano)));
        }
    }
}

// Enter in a cell's editor commits the cell and only that: neither the dialog's default button
// nor a dialog that saves on Enter hears it; Enter on the grid itself still reaches the dialog.
TEST(UnosUCeliju, EnterNePritiskaDugmeDijaloga) {
    test::SrpskiLokalUTestu srpski;
    for (const bool podrazumevano : {true, false}) {
        SCOPED_TRACE(podrazumevano ? "default button" : "dialog's own Enter");
        struct Dijalog : QDialog {
            int enter = 0;
            bool sam = false;
            void keyPressEvent(QKeyEvent* e) override {
                if (sam && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
                    ++enter;
                    return;
                }
                QDialog::keyPressEvent(e);
            }
        } d;
        d.sam = !podrazumevano;
        RecordSetModel m(kursevi());
        m.setIzmenljivaPolja({QStringLiteral("Kurs"), QStringLiteral("Naziv")});
        auto* grid = new QTableView(&d);
        grid->setModel(&m);
        UrednikCelija::postavi(grid);
        auto* snimi = new QPushButton(QStringLiteral("Snimi"), &d);
        snimi->setDefault(podrazumevano);
        int pritisnuto = 0;
        QObject::connect(snimi, &QPushButton::clicked, [&] { ++pritisnuto; });
        auto* l = new QVBoxLayout(&d);
        l->addWidget(grid);
        l->addWidget(snimi);
        d.show();
        for (const auto& [kolona, kucano] : {std::pair{1, "1.234,56"}, std::pair{3, "Dinar"}}) {
            ASSERT_TRUE(test::KucajUCeliju(grid, m.index(0, kolona), QLatin1String(kucano)));
            EXPECT_EQ(pritisnuto + d.enter, 0) << kucano;
            EXPECT_TRUE(d.isVisible());
        }
        EXPECT_NEAR(m.index(0, 1).data(Qt::EditRole).toDouble(), 1234.56, 1e-9);
        EXPECT_EQ(m.index(0, 3).data(Qt::EditRole).toString(), QStringLiteral("Dinar"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(pritisnuto + d.enter, 1);
    }
}

// A form's whole-number box: keys that cannot make a whole number are not taken; what is read
// is the number typed or, after a message and with the focus back, none.
TEST(UnosCelogBroja, PoljeForme) {
    QLineEdit e;
    unos::SamoBroj(&e, true);
    QTest::keyClicks(&e, QStringLiteral("1a2,5.x"));
    EXPECT_EQ(e.text(), QStringLiteral("125"));
    const struct {
        const char* tekst;
        std::optional<int> broj;
    } slucajevi[] = {
        {"", 7},  // empty: the given default
        {" 42 ", 42},
        {"-15", -15},
        {"+3", 3},
        {"-", std::nullopt},
        {"99999999999", std::nullopt},  // beyond int: never read as another number
        {"1.000", std::nullopt},        // set from code past the filter
        {"2,5", std::nullopt},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tekst);
        test::TestRukovalac poruke;
        e.setText(QString::fromLatin1(c.tekst));
        EXPECT_EQ(unos::CeoBrojPolja(&e, QStringLiteral("Naslov"), 7), c.broj);
        ASSERT_EQ(poruke.poruke.size(), c.broj ? 0u : 1u);
        if (!c.broj) {
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Naslov"));
            EXPECT_EQ(poruke.poruke[0].tekst,
                      unos::PorukaBroja(QString::fromLatin1(c.tekst), true));
        }
    }
}

}  // namespace
}  // namespace zorel

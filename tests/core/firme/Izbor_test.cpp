#include "tests/core/firme/FirmeFormeTest.h"
#include "ui/firme/F_Komitenti_Izbor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace {

class KomitentiIzborDb : public test::FirmeFormeTest {};

TEST_F(KomitentiIzborDb, Izbor) {
    firma(QStringLiteral("00002"), QStringLiteral("Beta"));
    firma(QStringLiteral("00003"), QStringLiteral("Alfa"));
    {
        IzborOkvir f(F_Komitenti_Izbor());
        auto* grid = deo<QTableView>(&f, "Z_Grid");
        ASSERT_EQ(grid->model()->rowCount(), 3);
        EXPECT_FALSE(f.windowIcon().isNull());  // the standard look of the form set-up
        EXPECT_EQ(grid->model()->index(0, 0).data().toString(),
                  QStringLiteral("Alfa"));  // sorted by name
        deo<QLineEdit>(&f, "txtNaziv")->setText(QStringLiteral("et"));
        ASSERT_EQ(grid->model()->rowCount(), 1);
        klikni(&f, "cmdOdaberi");
        EXPECT_TRUE(f.property("blnIzbor").toBool());
        EXPECT_EQ(f.property("Kom_NAZIV").toString(), QStringLiteral("Beta"));
        EXPECT_EQ(f.result(), QDialog::Accepted);

        // Nothing to choose: "Odaberi" keeps the chooser open; "Odustani" gives 0.
        IzborOkvir prazan(F_Komitenti_Izbor());
        deo<QLineEdit>(&prazan, "txtNaziv")->setText(QStringLiteral("nema"));
        prazan.show();
        klikni(&prazan, "cmdOdaberi");
        EXPECT_TRUE(prazan.property("blnIzbor").toBool());
        EXPECT_TRUE(prazan.isVisible());
        klikni(&prazan, "cmdOdustani");
        EXPECT_FALSE(prazan.property("blnIzbor").toBool());
        EXPECT_EQ(prazan.property("Kom_Id").toInt(), 0);
        EXPECT_FALSE(prazan.isVisible());
    }
    // A firm added from the chooser (the detail form, through UslugeFirme) is listed, no
    // longer sorted by name.
    odgovor = [this](QObject* f) {
        EXPECT_EQ(f->objectName(), QStringLiteral("F_Komitenti_Det"));
        EXPECT_EQ(f->property("EditMod").toInt(), 2);
        firma(QStringLiteral("00004"), QStringLiteral("Aaa"));
        return 1;
    };
    IzborOkvir f(F_Komitenti_Izbor());
    klikni(&f, "Command1");
    auto* grid = deo<QTableView>(&f, "Z_Grid");
    ASSERT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(grid->model()->index(3, 0).data().toString(), QStringLiteral("Aaa"));
    EXPECT_EQ(prikazane, std::vector<QString>{QStringLiteral("F_Komitenti_Det")});
}

// The search box: the text anywhere in the name, letter case ignored, "*" and "%" for any text;
// an apostrophe is looked for as it stands.
TEST_F(KomitentiIzborDb, IzborPretraga) {
    firma(QStringLiteral("00002"), QStringLiteral("O'Neil"));
    firma(QStringLiteral("00003"), QStringLiteral("Alfa"));
    IzborOkvir f(F_Komitenti_Izbor());
    auto* grid = deo<QTableView>(&f, "Z_Grid");
    struct Slucaj {
        const char* tekst;
        std::vector<QString> nazivi;
    };
    const Slucaj slucajevi[] = {
        {"", {QStringLiteral("Alfa"), QStringLiteral("Moja firma"), QStringLiteral("O'Neil")}},
        {"O'N", {QStringLiteral("O'Neil")}},
        {"' or ''='", {}},
        {"m*f", {QStringLiteral("Moja firma")}},
        {"a%a", {QStringLiteral("Alfa"), QStringLiteral("Moja firma")}},
    };
    for (const Slucaj& s : slucajevi) {
        deo<QLineEdit>(&f, "txtNaziv")->setText(QLatin1String(s.tekst));
        std::vector<QString> nazivi;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            nazivi.push_back(grid->model()->index(r, 0).data().toString());
        EXPECT_EQ(nazivi, s.nazivi) << s.tekst;
    }
}

}  // namespace
